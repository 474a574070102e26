// The older schema's payment plans with their card plans, factors and branch plans, the SQL
// formulas the database runs for each plan, and the instalment rows kept in step with them.
#include <rapidjson/document.h>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/vexoll_exception.h"
#include "platform/decimal.h"
#include "dataload/falha_carga.h"
#include "dataload/legacy/financeiro_legado.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

// A plan's reference: the member added, the key member, the table with its key and id
// columns, and the id when nothing is found.
struct TReferenciaPlanoLegado {
  const char* Membro;
  const char* Chave;
  const char* Tabela;
  const char* ColunaChave;
  const char* ColunaId;
  int64_t Padrao;
};

// In the order the members are added; the nature comes by its own rule. The finance
// company has no row that stands for none: 0 is written as NULL.
constexpr TReferenciaPlanoLegado kReferenciasPlanoLegado[] = {
    {"pla_ct3id", "Pla_Ct3Chave", "categoria3", "ct3_chave", "ct3_id", 1},
    {"pla_ct2id", "Pla_Ct2Chave", "categoria2", "ct2_chave", "ct2_id", 1},
    {"pla_ct1id", "Pla_Ct1Chave", "categoria1", "ct1_chave", "ct1_id", 1},
    {"pla_cccid", "Pla_CCCChave", "contacorrente", "ccc_chave", "ccc_id", 1},
    {"pla_financeiraid", "Pla_FinanceiraChave", "financeira", "financ_chave", "financ_id", 0},
    {"pla_moeid", "Pla_MoeChave", "moeda", "moe_chave", "moe_id", 1},
    {"pla_natid", "Pla_NatChave", "natureza", "nat_chave", "nat_id", 1},
    {"pla_outmeiid", "Pla_OutMeiChave", "outrosmeios", "outmei_chave", "outmei_id", 1},
    {"pla_porentradaid", "Pla_PorEntradaChave", "portador", "por_chave", "por_id", 1},
    // The instalments are paid to the down payment's carrier.
    {"pla_porparcelasid", "Pla_PorEntradaChave", "portador", "por_chave", "por_id", 1},
};

// The instalment counts a plan offers: its range, or the single payment when both ends
// are 0 (none when the maximum is below the minimum).
constexpr const char* kFaixaParcelasPlanoLegado =
    "generate_series(CASE WHEN p.pla_qtdparcelasminimo = 0 AND p.pla_qtdparcelasmaximo = 0 THEN 1 ELSE "
    "p.pla_qtdparcelasminimo END, CASE WHEN p.pla_qtdparcelasminimo = 0 AND p.pla_qtdparcelasmaximo = 0 THEN 1 ELSE "
    "p.pla_qtdparcelasmaximo END)";

// A decimal member with four places, sent as a number or as a text ("1,0350" or "1.0350");
// 0 when absent or unreadable.
platform::Currency DecimalPlanoLegado(const core::TJSONValue& pLinha, const std::string& pMembro) {
  const core::TJSONValue* v = TJSONUtil::GetValue(&pLinha, pMembro);
  if (!v || !v->IsString()) return TJSONUtil::GetCurr(&pLinha, pMembro);
  const std::string texto = core::Trim(v->GetString());
  // Read as the decimal written, and rounded on it as every money value of the load.
  for (const std::string& forma : {texto, TrocaTextoCarga(texto, ",", ".")}) {
    const auto valor = platform::Decimal::Le(forma);
    if (!valor || !valor->Finito()) continue;
    if (const auto dinheiro = platform::Currency::FromDecimal(*valor)) return *dinheiro;
  }
  return platform::Currency();
}

}  // namespace

// ---- formulas ---------------------------------------------------------------------------

bool TServicoCarga::ImportaSQL(const std::string& pTabela, const TArquivo* pArquivo) {
  return ImportaArquivoJSON("ImportaSQL", pTabela, pArquivo, "sql", "SQL_Chave", "SQL_Chave", "",
                            [](core::TJSONValue& pLinha) {
    const std::string expressao = TrocaMarcasTextoCarga(MembroTextoCarga(&pLinha, "SQL_Expressao"));
    TJSONUtil::RemovePair(&pLinha, "SQL_Expressao");
    // As a plain string: the text cleaning would drop the tabs.
    TJSONUtil::Add(&pLinha, "SQL_Expressao", TJSONUtil::NewJSONString(expressao));
    TJSONUtil::Add(&pLinha, "SQL_Padrao", TJSONUtil::SetBool(false));
    return true;
  });
}

// ---- plans --------------------------------------------------------------------------------

bool TServicoCarga::ImportaPlano(const std::string& pTabela, const TArquivo* pArquivo) {
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  const std::string cnpj = core::TInicializadorWSLocal::GetDadosAmbiente()->CNPJInstalacao();
  const auto prepara = [&](core::TJSONValue& pLinha) {
    // Nature "0" is the back office's "none".
    const bool semNatureza = MembroTextoCarga(&pLinha, "Pla_NatChave") == "0";
    if (semNatureza) SubstituiMembroCarga(pLinha, "Pla_NatChave", TJSONUtil::SetStr(""));
    TJSONUtil::Add(&pLinha, "pla_lista", TJSONUtil::SetStr(RetornarLista(&pLinha, "Pla_Apelido", "Pla_Ativo")));
    for (const auto& r : kReferenciasPlanoLegado) {
      const int64_t id = semNatureza && std::string(r.Membro) == "pla_natid"
                             ? 1
                             : RetornaIDRelacional(&pLinha, r.Chave, r.Tabela, r.ColunaId, r.ColunaChave, r.Padrao);
      TJSONUtil::Add(&pLinha, r.Membro, TJSONUtil::SetInt64(id));
    }
    TJSONUtil::Add(&pLinha, "pla_validonafilial", TJSONUtil::SetBool(true));
  };
  // A written plan's children follow it. A formula that failed leaves the row failed, so the
  // retry runs the formula again; a structural failure is recorded with the row and then
  // stops the run.
  const auto filhos = [&](core::TJSONValue& pLinha) {
    std::string estrutural;
    std::exception_ptr falhaEstrutural;
    try {
      const TDados plano = RetornaIDNome(&pLinha, "Pla_Chave", "plano", "Pla_Id", "Pla_Apelido", "Pla_Chave", 0);
      if (plano.ID == 0)
        throw core::TVexollException("Plano não localizado após a gravação (" + MembroTextoCarga(&pLinha, "Pla_Chave") +
                                     ")");
      const bool formula = ExecutaFormulaSQL(FFormulaAtualizacaoPlano, std::to_string(plano.ID), cnpj);
      DesativaRegistrosFilhosDoPlano(plano.ID);
      GeracaoDasParcelasDoPlano(plano.ID);
      if (formula) return true;
    } catch (const std::exception& e) {
      if (ErroImportacaoEstrutural(e)) {
        estrutural = e.what();
        falhaEstrutural = std::current_exception();
      }
    }
    TrataInconsistencia(&pLinha, pTabela, "Pla_Chave", 'C',
                        "Erro no controle de registros filhos(detalhes) do plano de pagamento (" +
                            MembroTextoCarga(&pLinha, "Pla_Apelido") + ")");
    if (!estrutural.empty()) LancaFalhaEstruturalCarga(falhaEstrutural, estrutural);
    return false;
  };
  const auto rebuild = [this] { ImportaParcelaPlano(); };
  try {
    const bool resultado = ImportaArquivoLinhas(
        "ImportaPlano", pTabela, pArquivo, [&](core::TJSONValue& pLinhas, const TContaLinhaCarga& pConta) {
          bool ultima = false;
          for (auto& linha : pLinhas.GetArray()) {
            if (!situacao->ImportandoInconsistencia()) situacao->AtualizaRegistroAtual();
            if (!TJSONUtil::IsObject(&linha)) {
              pConta(ultima = false);
              continue;
            }
            prepara(linha);
            ultima = ImportaJSON(pTabela, "pla", "Pla_Chave", "Pla_Chave", &linha, "pla_financeiraid;");
            if (ultima) ultima = filhos(linha);
            pConta(ultima);
          }
          return ultima;
        });
    rebuild();
    return resultado;
  } catch (const std::exception&) {
    rebuild();
    throw;
  }
}

void TServicoCarga::ImportaParcelaPlano() {
  // Rebuilding every plan's rows from nothing would take the factors of the plans this run
  // did not bring: rows still in range keep their factor and id.
  ExecutaRotina("ImportaParcelaPlano", "", [&] {
    auto apaga = FDB->NewQuery();
    apaga->SQL().SetText(
        std::string("DELETE FROM parcelaplano pp USING plano p WHERE pp.pla_id = p.pla_id AND NOT EXISTS (SELECT 1 "
                    "FROM ") +
        kFaixaParcelasPlanoLegado + " n WHERE n = pp.parpla_parcelas)");
    apaga->ExecSQL();
    auto insere = FDB->NewQuery();
    insere->SQL().SetText(
        std::string("INSERT INTO parcelaplano (parpla_parcelas, parpla_dav, pla_id, parpla_fator, parpla_fatorid) "
                    "SELECT n, false, p.pla_id, 0, 0 FROM plano p CROSS JOIN LATERAL ") +
        kFaixaParcelasPlanoLegado +
        " n WHERE NOT EXISTS (SELECT 1 FROM parcelaplano pp WHERE pp.pla_id = p.pla_id AND pp.parpla_parcelas = n) "
        "ORDER BY p.pla_id, n");
    insere->ExecSQL();
    // The choice plan's single payment is row 1, also when its plan came again.
    auto chave = FDB->NewQuery();
    chave->SQL().SetText(
        "UPDATE parcelaplano SET ParPla_Id = 1 WHERE Pla_Id = 1 AND ParPla_Parcelas = 1 AND ParPla_Id <> 1 AND NOT "
        "EXISTS (SELECT 1 FROM parcelaplano WHERE ParPla_Id = 1)");
    chave->ExecSQL();
  });
}

// ---- card plans, factors, branch plans ----------------------------------------------------

bool TServicoCarga::ImportaPlanoCartao(const std::string& pTabela, const TArquivo* pArquivo) {
  return ImportaArquivoJSON("ImportaPlanoCartao", pTabela, pArquivo, "placar", "PlaCar_PlaChave",
                            "placar_carid;placar_plaid", "", [&](core::TJSONValue& pLinha) {
    const int64_t cartao = RetornaIDRelacional(&pLinha, "PlaCar_CarChave", "cartao", "car_id", "car_chave", 1);
    const int64_t plano = RetornaIDRelacional(&pLinha, "PlaCar_PlaChave", "plano", "pla_id", "pla_chave", 1);
    // Id 1 stands for none: the pair needs both; the card key names the row in both texts.
    const char* falta = cartao == 1 ? " Chave do Cartão não localizada para Plano do Cartão ("
                        : plano == 1 ? " Chave do Plano não localizada para Plano do Cartão ("
                                     : nullptr;
    if (falta) {
      TrataInconsistencia(&pLinha, pTabela, "PlaCar_PlaChave", 'R',
                          MensagemDeNotificacao(1) + falta + MembroTextoCarga(&pLinha, "PlaCar_CarChave") + ")");
      return false;
    }
    TJSONUtil::Add(&pLinha, "placar_carid", TJSONUtil::SetInt64(cartao));
    TJSONUtil::Add(&pLinha, "placar_plaid", TJSONUtil::SetInt64(plano));
    return true;
  });
}

bool TServicoCarga::ImportaPlanoFator(const std::string& pTabela, const TArquivo* pArquivo) {
  return ImportaArquivoJSON("ImportaPlanoFator", pTabela, pArquivo, "plafat", "PlaFat_Chave", "PlaFat_Chave", "",
                            [this](core::TJSONValue& pLinha) {
    const int64_t plano = RetornaIDRelacional(&pLinha, "PlaFat_PlaChave", "plano", "pla_id", "pla_chave", 1);
    TJSONUtil::Add(&pLinha, "plafat_plaid", TJSONUtil::SetInt64(plano));
    const platform::Currency fator = DecimalPlanoLegado(pLinha, "PlaFat_Fator");
    const platform::Currency carencia = DecimalPlanoLegado(pLinha, "PlaFat_Carencia");
    TJSONUtil::Add(&pLinha, "PlaFat_Ativo", TJSONUtil::SetBool(fator > platform::Currency()));
    // Only a factor without grace applies to the instalment row, whatever the write of the
    // factor row gives (the two tables are apart).
    if (fator > platform::Currency() && carencia == platform::Currency())
      DefineFatorDaParcelaDoPlano(static_cast<int32_t>(InteiroMembroCarga(pLinha, "PlaFat_Parcelas")), plano, 0,
                                  fator.ToDouble());
    return true;
  });
}

void TServicoCarga::DefineFatorDaParcelaDoPlano(int32_t pParcelas, int64_t pPlanoId, int64_t pFatorId,
                                                double pFator) {
  AplicaFatorParcelaPlano(pPlanoId, pParcelas, pFator, pFatorId);
}

bool TServicoCarga::ImportaPlanoFilial(const std::string& pTabela, const TArquivo* pArquivo) {
  return ImportaTabelaMapeada("ImportaPlanoFilial", pTabela, pArquivo);
}

void TServicoCarga::TrataPlanosValidosNaFilial(int64_t pFilialId, int64_t pUnidadeDeNegocioID) {
  AplicaValidadePlanosNaFilial(pFilialId, pUnidadeDeNegocioID);
}

// ---- registration -------------------------------------------------------------------------

void RegistraImportadoresPlanoLegado() {
  using TImporta = bool (TServicoCarga::*)(const std::string&, const TArquivo*);
  const std::pair<const char*, TImporta> importadores[] = {
      {"ImportaSQL", &TServicoCarga::ImportaSQL},
      {"ImportaPlano", &TServicoCarga::ImportaPlano},
      {"ImportaPlanoCartao", &TServicoCarga::ImportaPlanoCartao},
      {"ImportaPlanoFator", &TServicoCarga::ImportaPlanoFator},
      {"ImportaPlanoFilial", &TServicoCarga::ImportaPlanoFilial},
  };
  for (const auto& [nome, importa] : importadores)
    TServicoCarga::RegistraImportador(nome, [importa = importa](TServicoCarga& pCarga, const std::string& pTabela,
                                                                const TArquivo* pArquivo, const std::string&) {
      return (pCarga.*importa)(pTabela, pArquivo);
    });
  TServicoCarga::RegistraImportador(
      "PreparaPlanoEscolha", [](TServicoCarga& pCarga, const std::string&, const TArquivo*, const std::string&) {
        pCarga.CriaParcelaUmDoPlanoEscolha();
        pCarga.ApagaParcelasDoPlanoEscolhaSuperiorAUm();
        pCarga.AtualizaChaveParcelaPlanoEscolha();
        return true;
      });
  TServicoCarga::RegistraImportador(
      "TrataPlanosValidosNaFilial", [](TServicoCarga& pCarga, const std::string&, const TArquivo*, const std::string&) {
        const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
        pCarga.TrataPlanosValidosNaFilial(ambiente->IDFilial(), ambiente->IdUnidadeDeNegocio());
        return true;
      });
}

}  // namespace vx::dataload
