// The older schema's failed rows: the re-import that ends every run and the report the POS
// reads. The re-import asks the back office for each active failed row by its key, with the
// same key filters, windows and terminal filters as the newer schema's, and writes the
// answer with the older schema's importer of the table.
#include <algorithm>
#include <map>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/log_writer.h"
#include "core/vexoll_exception.h"
#include "dataload/legacy/mapas_legado_dados.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/reimportacao_carga_dados.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/situacao_importacao.h"
#include "dataload/tabelas_carga.h"

namespace vx::dataload {

namespace {

// The importer of an operation: a registered one, else the participant importers this
// service has of its own (they are called by the participant step, not registered).
TServicoCarga::TImportadorLegado ImportadorReimportacaoLegado(const std::string& pOperacao) {
  if (auto registrado = TServicoCarga::Importador(pOperacao)) return registrado;
  using TMembro = bool (TServicoCarga::*)(const std::string&, const TArquivo*);
  static const std::map<std::string, TMembro, std::less<>> membros{
      {"ImportaParticipante", &TServicoCarga::ImportaParticipante},
      {"ImportaEndereco", &TServicoCarga::ImportaEndereco},
      {"ImportaCredito", &TServicoCarga::ImportaCredito},
      {"ImportaParticipanteCCC", &TServicoCarga::ImportaParticipanteCCC}};
  if (const auto m = membros.find(pOperacao); m != membros.end())
    return [membro = m->second](TServicoCarga& pCarga, const std::string& pTabela, const TArquivo* pArquivo,
                                const std::string&) { return (pCarga.*membro)(pTabela, pArquivo); };
  const bool mapeada = std::any_of(kMapasLegado.begin(), kMapasLegado.end(),
                                   [&](const TMapaLegado& m) { return m.Metodo == pOperacao; });
  if (!mapeada) return nullptr;
  return [pOperacao](TServicoCarga& pCarga, const std::string& pTabela, const TArquivo* pArquivo,
                     const std::string&) { return pCarga.ImportaTabelaMapeada(pOperacao, pTabela, pArquivo); };
}

struct TFalhaLegado {
  int64_t Id;
  int32_t Tabela;
  std::string Valor;
};

}  // namespace

void TServicoCarga::ImportaInconsistencias() {
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  situacao->SetImportandoInconsistencia(true);
  struct TFimReimportacaoLegado {
    ~TFimReimportacaoLegado() { TSituacaoImportacao::ObterInstancia()->SetImportandoInconsistencia(false); }
  } fim;
  try {
    std::vector<TFalhaLegado> falhas;
    ExecutaNaTransacao(FDB, [&] {
      auto q = FDB->NewQuery();
      q->SQL().SetText(
          "SELECT carinc_id,carinc_tabela,carinc_campochave,carinc_valorchave \n  FROM cargainconsistencia \n WHERE "
          "carinc_tabela > 0 AND carinc_ativo = 'true' \n ORDER BY carinc_id");
      for (q->Open(); !q->Eof(); q->Next())
        falhas.push_back({q->Fields(0).AsLargeInt(), static_cast<int32_t>(q->Fields(1).AsLargeInt()),
                          q->Fields(3).AsString()});
      q->Close();
    });
    if (falhas.empty()) return;

    // One window for the whole walk: from 01/01/2000 00:00:01 to the back office's time.
    platform::TDateTime agora = 0;
    if (!core::TryStrToDateTime(RetornaDataHoraServidor(), agora) || agora <= 0) agora = platform::Now();
    const platform::TDateTime inicio(platform::EncodeDate(2000, 1, 1).Value + platform::EncodeTime(0, 0, 1).Value);
    const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();

    for (const TFalhaLegado& falha : falhas) {
      const TReimportacaoCarga* r = ReimportacaoDaTabela(falha.Tabela);
      if (!r) continue;
      // Without its key the query would bring the whole table: such a row stays in the report.
      if (!r->FiltroChave.empty() && core::Trim(falha.Valor).empty()) continue;
      const auto importador = ImportadorReimportacaoLegado(std::string(r->OperacaoLegado));
      if (!importador) continue;
      const auto filtro = [&](uint8_t pFiltro, const std::string& pValor) {
        return (r->Filtros & pFiltro) ? pValor : std::string();
      };
      auto parametros =
          MontaParametros(filtro(frFilial, ambiente->CodFilial()), filtro(frECF, ambiente->CodECF()),
                          r->Janela == jrNenhuma ? platform::TDateTime(0) : inicio,
                          r->Janela == jrInicioFim ? agora : platform::TDateTime(0),
                          filtro(frEstoque, ambiente->CodEstoque()), "", std::string(r->FiltroChave), falha.Valor);
      const auto arquivo =
          ConsultaDadosRetaguarda(GetCodigoConsultaRetaguarda(), falha.Tabela, "", std::move(parametros), 1);
      if (!arquivo) continue;
      constexpr int32_t kPlanoLegado = 36, kPlanoFilialLegado = 38, kSaldoLegado = 77;
      if (falha.Tabela == kPlanoLegado) FFormulaAtualizacaoPlano = LeFormulaSQL("UPDATE_PLANO");
      // The kit and trigger importers see the status's re-import flag: a row asked for again
      // deactivates nothing of its kit or campaign.
      const bool importado = importador(*this, core::LowerCase(GetNomeTabela(falha.Tabela)), arquivo.get(), "");
      if (falha.Tabela == kSaldoLegado)
        if (auto saldo = Importador("AtualizaSaldoProdutos")) saldo(*this, "saldo", nullptr, "");
      if (falha.Tabela == kPlanoFilialLegado)
        if (auto planos = Importador("TrataPlanosValidosNaFilial")) planos(*this, "planofilial", nullptr, "");
      if (!importado) continue;
      try {
        ExecutaNaTransacao(FDB, [&] {
          auto q = FDB->NewQuery();
          q->SQL().SetText("DELETE FROM cargainconsistencia WHERE carinc_id = " + std::to_string(falha.Id));
          q->ExecSQL();
        });
      } catch (const std::exception& e) {
        // The row stays for the next run; the failure is on record.
        FalhaOperacao("ExcluiRegistroCargaInconsistencia", e, GetNomeTabela(falha.Tabela));
      }
    }
  } catch (const std::exception& e) {
    FalhaOperacao("ImportaInconsistencias", e);
  }
}

std::shared_ptr<TRegistrosInconsistentes> LeRegistrosInconsistentes(core::TConexaoVexollPOSBancoDAO& pDB,
                                                                    const std::string& pSQL) {
  std::shared_ptr<TRegistrosInconsistentes> lista;
  try {
    pDB.StartTransaction();
    auto q = pDB.NewQuery();
    q->SQL().SetText(pSQL);
    for (q->Open(); !q->Eof(); q->Next()) {
      if (!lista) lista = std::make_shared<TRegistrosInconsistentes>();
      lista->RegistrosInconsistentesItens.Add(std::make_shared<TRegistrosInconsistentesItem>(
          GetNomeTabela(static_cast<int32_t>(q->Fields(0).AsLargeInt())), q->Fields(2).AsString(),
          q->Fields(1).AsString()));
    }
    q->Close();
    pDB.Commit();
  } catch (const std::exception& e) {
    try {
      pDB.Rollback();
    } catch (const std::exception&) {
      // A connection that is gone has nothing left to undo.
    }
    core::RegistraLogFile(kLogCarga, std::string("TCargaVexollPOSWS.ConsultaRegistrosInconsistentes\r\n") + e.what());
    if (TServicoCargaClass::ErroImportacaoEstrutural(e)) throw core::TVexollException(e.what());
  }
  return lista;
}

std::shared_ptr<TRegistrosInconsistentes> TServicoCarga::ConsultaRegistrosInconsistentes() {
  return LeRegistrosInconsistentes(
      *FDB, "SELECT carinc_tabela,carinc_valorchave,carinc_erro \n  FROM cargainconsistencia \n WHERE carinc_tabela > 0 "
            "\n ORDER BY carinc_tabela, carinc_id");
}

void RegistraReimportacaoLegado() {
  TServicoCarga::RegistraImportador("ImportaInconsistencias",
                                    [](TServicoCarga& pCarga, const std::string&, const TArquivo*, const std::string&) {
                                      pCarga.ImportaInconsistencias();
                                      return true;
                                    });
}

}  // namespace vx::dataload
