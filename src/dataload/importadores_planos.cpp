// The importers of payment plans, the cards they accept, their financing factors and the
// branches they are valid in, with the instalment rows the POS front end offers per plan.
#include <rapidjson/document.h>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/vexoll_exception.h"
#include "dataload/importadores_carga_dados.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/servico_carga_configuracao.h"

namespace vx::dataload {

using core::TJSONUtil;

namespace {

// The place of the down payment's carrier among the plan's references.
constexpr size_t kReferenciaPortadorEntrada = 8;

// Every inserted instalment row starts without a factor.
constexpr const char* kColunasParcelaPlano =
    "INSERT INTO ParcelaPlano (PlanoId, ParcelaPlanoParcelas, ParcelaPlanoDav, ParcelaPlanoFator, "
    "ParcelaPlanoFatorId) ";

}  // namespace

// ---- Plano ------------------------------------------------------------------------------

bool TServicoCargaConfiguracao::ImportaPlano() {
  // The preliminary step puts the plan that stands for the choice in order before any plan is
  // loaded: its instalment 1 is created, those above 1 are removed, and then the instalment's key
  // is updated. The last step relies on the first having made the row.
  return ImportaSimples("Plano", &TServicoCargaConfiguracao::ImportaArquivoPlano, [this] {
    CriaParcelaUmDoPlanoEscolha();
    ApagaParcelasDoPlanoEscolhaSuperiorAUm();
    AtualizaChaveParcelaPlanoEscolha();
    // The formula is read once per import and kept in the field, where ImportaArquivoPlano finds
    // it for every plan. If the field is empty, ExecutaFormulaSQL counts as successful and runs
    // nothing.
    FFormulaAtualizacaoPlano = LeFormulaSQL("UPDATE_PLANO");
  });
}

// Each plan passes through two functions: adapta changes the row before its write, and filhos
// handles the dependent records afterwards. Once all rows are through, ImportaParcelaPlano
// rebuilds the instalment rows of the front end from the plans now stored.
bool TServicoCargaConfiguracao::ImportaArquivoPlano(const TArquivo* pArquivo) {
  const TImportadorCarga& importador = Importador("Plano");
  const std::string cnpj = core::TInicializadorWSLocal::GetDadosAmbiente()->CNPJInstalacao();
  const auto adapta = [](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    // Nature "0" is the back office's "none".
    if (MembroTextoCarga(&pLinha, "PlanoNaturezaChave") == "0") {
      // Key and id change together: the key becomes empty and the id 1, the local record that
      // stands for none. Changing only one would leave them pointing at different natures.
      SubstituiMembroCarga(pLinha, "PlanoNaturezaChave", TJSONUtil::SetStr(""));
      SubstituiMembroCarga(pLinha, "PlanoNaturezaId", TJSONUtil::SetInt64(1));
    }
    // Instalments are paid to the down payment's carrier unless the row names their own.
    if (MembroTextoCarga(&pLinha, "PlanoPortadorParcelasChave").empty())
      SubstituiMembroCarga(pLinha, "PlanoPortadorParcelasId", TJSONUtil::SetInt64(pIds[kReferenciaPortadorEntrada]));
    // Every plan starts as valid here. ImportaPlanoFilial narrows this afterwards for the plans
    // limited to some branches, so it has to run after the plans.
    TJSONUtil::Add(&pLinha, "PlanoValidoNaFilial", TJSONUtil::SetBool(true));
    return true;
  };
  // A written plan's children follow it. A formula that failed leaves the row failed, so the
  // retry runs the formula again.
  const auto filhos = [&](core::TJSONValue& pLinha, bool pGravada) {
    // A row that was not written has no children to deal with; it stays failed and nothing more is
    // recorded here.
    if (!pGravada) return false;
    const std::string apelido = MembroTextoCarga(&pLinha, "PlanoApelido");
    try {
      TDados plano;
      // The children are tied to the local PlanoId, which is looked up by the back office key
      // after the write. An id of 0 means the plan was not found; the exception then leads to the
      // inconsistency below, before any child is touched.
      RetornaIDNome(&pLinha, "PlanoChave", plano, 0, "PlanoChave", "PlanoApelido", "PlanoId", "Plano");
      if (plano.ID == 0)
        throw core::TVexollException("Plano não localizado após a gravação (" + MembroTextoCarga(&pLinha, "PlanoChave") +
                                     ")");
      // The result is kept instead of returned at once, so the deactivation and the generation of
      // instalments still run when the formula fails. Only then does the failure decide the row's
      // outcome.
      const bool formula = ExecutaFormulaSQL(FFormulaAtualizacaoPlano, std::to_string(plano.ID), cnpj);
      DesativaRegistrosFilhosDoPlano(plano.ID);
      GeracaoDasParcelasDoPlano(plano.ID);
      if (formula) return true;
    } catch (const std::exception&) {
      // Recorded below.
    }
    // Reached both by an exception and by a formula that gave false. The failure is stored under
    // PlanoChave, with the plan's nickname only in the message.
    TrataInconsistencia(&pLinha, std::string(importador.Tabela),
                        "Erro no controle de registros filhos(detalhes) do plano de pagamento (" + apelido + ")", 'C',
                        "PlanoChave");
    return false;
  };
  bool resultado = false;
  try {
    resultado = ImportaArquivoTabela(importador, pArquivo, adapta, nullptr, filhos);
  } catch (const std::exception&) {
    // The instalment rows are rebuilt even when the import breaks off, because plans written
    // before the exception already need theirs. The bare throw then passes on the original
    // exception.
    ImportaParcelaPlano();
    throw;
  }
  ImportaParcelaPlano();
  return resultado;
}

// Replaces all instalment rows of the stored plans. The new rows start with factor 0, so the
// factors set by DefineFatorDaParcelaDoPlano are lost here and the plan factors have to be
// imported after the plans.
void TServicoCargaConfiguracao::ImportaParcelaPlano() {
  ExecutaRotina("ImportaParcelaPlano", "ParcelaPlano", [&] {
    auto apaga = FDB->NewQuery();
    apaga->SQL().SetText("DELETE FROM ParcelaPlano WHERE PlanoId IN (SELECT PlanoId FROM Plano)");
    apaga->ExecSQL();
    // Minimum and maximum 0 offer a single payment; a minimum above the maximum offers none.
    auto insere = FDB->NewQuery();
    // One row is made for each number from the minimum to the maximum, both included: 2 and 4 give
    // the rows 2, 3 and 4. The delete above must come first, or the plan would keep its old rows
    // beside the new ones.
    insere->SQL().SetText(
        std::string(kColunasParcelaPlano) +
        "SELECT p.PlanoId, n, false, 0, 0 FROM Plano p CROSS JOIN LATERAL generate_series(CASE WHEN "
        "p.PlanoQuantidadeParcelasMinimo = 0 AND p.PlanoQuantidadeParcelasMaximo = 0 THEN 1 ELSE "
        "p.PlanoQuantidadeParcelasMinimo END, CASE WHEN p.PlanoQuantidadeParcelasMinimo = 0 AND "
        "p.PlanoQuantidadeParcelasMaximo = 0 THEN 1 ELSE p.PlanoQuantidadeParcelasMaximo END) n ORDER BY p.PlanoId, n");
    insere->ExecSQL();
  });
}

// ---- PlanoCartao, PlanoFator, PlanoFilial -----------------------------------------------

bool TServicoCargaConfiguracao::ImportaPlanoCartao() {
  return ImportaSimples("PlanoCartao", &TServicoCargaConfiguracao::ImportaArquivoPlanoCartao);
}

bool TServicoCargaConfiguracao::ImportaArquivoPlanoCartao(const TArquivo* pArquivo) {
  const TImportadorCarga& importador = Importador("PlanoCartao");
  // The card is tested before the plan, so a row that lacks both is rejected with the card's
  // message only.
  return ImportaArquivoTabela(importador, pArquivo, [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    // Id 1 stands for none: the pair needs both; the card key names the row in both texts.
    const char* falta = pIds[0] == 1 ? " Chave do Cartão não localizada para Plano do Cartão ("
                        : pIds[1] == 1 ? " Chave do Plano não localizada para Plano do Cartão ("
                                       : nullptr;
    if (!falta) return true;
    RejeitaLinha(importador, pLinha, falta + MembroTextoCarga(&pLinha, "PlanoCartaoCartaoChave") + ")");
    return false;
  });
}

bool TServicoCargaConfiguracao::ImportaPlanoFator() {
  return ImportaSimples("PlanoFator", &TServicoCargaConfiguracao::ImportaArquivoPlanoFator);
}

bool TServicoCargaConfiguracao::ImportaArquivoPlanoFator(const TArquivo* pArquivo) {
  // The row's flag and the instalment row are settled separately. A factor of 1.05 without grace
  // makes the row active and reaches the instalment; the same factor with a grace of 30 is active
  // but leaves the instalment alone; a factor of 0 is inactive and does neither. The factor id is
  // passed as 0.
  return ImportaArquivoTabela(
      Importador("PlanoFator"), pArquivo, [this](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
        // Factor and grace are read as Currency, a decimal type, so the comparisons with zero are
        // exact; the factor becomes a double only when it is handed to the instalment.
        const platform::Currency fator = TJSONUtil::GetCurr(&pLinha, "PlanoFatorFator");
        const platform::Currency carencia = TJSONUtil::GetCurr(&pLinha, "PlanoFatorCarencia");
        TJSONUtil::Add(&pLinha, "PlanoFatorAtivo", TJSONUtil::SetBool(fator > platform::Currency()));
        // Only a factor without grace applies to the instalment row, whatever the write of
        // the factor row gives (the two tables are apart).
        if (fator > platform::Currency() && carencia == platform::Currency())
          DefineFatorDaParcelaDoPlano(pIds[0], static_cast<int32_t>(InteiroMembroCarga(pLinha, "PlanoFatorParcelas")),
                                      fator.ToDouble(), 0);
        return true;
      });
}

void TServicoCargaConfiguracao::DefineFatorDaParcelaDoPlano(int64_t pPlanoId, int32_t pParcelas, double pFator,
                                                            int64_t pFatorId) {
  // Only passes the values on to the base class, whose statement comes from the conventions of the
  // schema in use.
  AplicaFatorParcelaPlano(pPlanoId, pParcelas, pFator, pFatorId);
}

bool TServicoCargaConfiguracao::ImportaPlanoFilial() {
  // ImportaTabela is called directly, not through ImportaSimples, because each file handled must
  // be followed by a new calculation of which plans are valid here.
  return ImportaTabela(Importador("PlanoFilial"), [this](const TArquivo* a) {
    const bool resultado = ImportaArquivoPlanoFilial(a);
    const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    // Runs whatever the import gave, since rows written before a failure already change which
    // plans are valid. The branch and the business unit come from the environment, so both must be
    // set by then.
    TrataPlanosValidosNaFilial(ambiente->IdUnidadeDeNegocio(), ambiente->IDFilial());
    return resultado;
  });
}

bool TServicoCargaConfiguracao::ImportaArquivoPlanoFilial(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("PlanoFilial"), pArquivo);
}

void TServicoCargaConfiguracao::TrataPlanosValidosNaFilial(int64_t pUnidadeDeNegocioID, int64_t pFilialId) {
  // The order of the two ids changes here: this method takes the business unit first, the base
  // method the branch first. Both are int64_t, so the compiler would not notice a swap.
  AplicaValidadePlanosNaFilial(pFilialId, pUnidadeDeNegocioID);
}

// ---- the plans' rules, in either schema -----------------------------------------------------

void TServicoCargaClass::CriaParcelaUmDoPlanoEscolha() {
  // No plan id is given, so ExecutaComandoPlano binds no parameter; the statement has to find the
  // record by itself.
  ExecutaComandoPlano("CriaParcelaUmDoPlanoEscolha", FConvencoes.Plano.TabelaPlano, FConvencoes.Plano.CriaParcelaUm);
}

void TServicoCargaClass::ApagaParcelasDoPlanoEscolhaSuperiorAUm() {
  ExecutaComandoPlano("ApagaParcelasDoPlanoEscolhaSuperiorAUm", FConvencoes.Plano.TabelaPlano,
                      FConvencoes.Plano.ApagaParcelasEscolha);
}

void TServicoCargaClass::AtualizaChaveParcelaPlanoEscolha() {
  ExecutaComandoPlano("AtualizaChaveParcelaPlanoEscolha", FConvencoes.Plano.TabelaPlano,
                      FConvencoes.Plano.ChaveParcelaEscolha);
}

// Two statements run in order for the same plan: the first removes its instalments, the second
// generates them anew. In the reverse order the new ones would be deleted at once.
void TServicoCargaClass::GeracaoDasParcelasDoPlano(int64_t pIdPlano) {
  ExecutaComandoPlano("GeracaoDasParcelasDoPlano", FConvencoes.Plano.TabelaParcela, FConvencoes.Plano.ApagaParcelas,
                      pIdPlano, FConvencoes.Plano.GeraParcelas);
}

void TServicoCargaClass::DesativaRegistrosFilhosDoPlano(int64_t pIdPlano) {
  // Held by reference to the conventions, whose list must have at least three places; a schema
  // that needs fewer statements can leave a place empty.
  const auto& filhos = FConvencoes.Plano.DesativaFilhos;
  ExecutaComandoPlano("DesativaRegistrosFilhosDoPlano", FConvencoes.Plano.TabelaPlano, filhos[0], pIdPlano, filhos[1],
                      filhos[2]);
}

// Runs up to three statements in the order given, inside one call of ExecutaRotina, so an
// exception in one keeps the following ones from running.
void TServicoCargaClass::ExecutaComandoPlano(const char* pContexto, std::string_view pTabela,
                                             std::string_view pComando, int64_t pIdPlano, std::string_view pSegundo,
                                             std::string_view pTerceiro) {
  const std::string tabela(pTabela);
  ExecutaRotina(pContexto, tabela.c_str(), [&] {
    for (const std::string_view comando : {pComando, pSegundo, pTerceiro}) {
      // The second and third statements are optional: an empty text is passed over, which lets
      // callers with a single command use the same method.
      if (comando.empty()) continue;
      auto q = FDB->NewQuery();
      q->SQL().SetText(std::string(comando));
      // An id of 0 means the statements have no "plano" parameter. With any other id each
      // statement that runs must have it, because the binding is done for all of them.
      if (pIdPlano) q->Params().ParamByName("plano").SetAsLargeInt(pIdPlano);
      q->ExecSQL();
    }
  });
}

bool TServicoCargaClass::ExecutaFormulaSQL(const std::string& pFormula, const std::string& pParametro1,
                                           const std::string& pParametro2) {
  // A blank formula means there is nothing to run and counts as success, so plans do not fail
  // where none is configured.
  if (core::Trim(pFormula).empty()) return true;
  const std::string tabela(FConvencoes.Plano.TabelaPlano);
  return ExecutaRotina("ExecutaFormulaSQL", tabela.c_str(), [&] {
    auto q = FDB->NewQuery();
    q->SQL().SetText(std::string(FConvencoes.Plano.ExecutaFormula));
    // The formula travels as a parameter of the statement that executes it, as do its two
    // arguments, so quotes inside it need no escaping here. The caller gives the plan's id and the
    // installation's CNPJ.
    q->Params().ParamByName("Formula").SetAsString(pFormula);
    q->Params().ParamByName("Parametro1").SetAsString(pParametro1);
    q->Params().ParamByName("Parametro2").SetAsString(pParametro2);
    q->Open();
    // No row and a null value both become an empty text, which the test below accepts as success.
    const std::string retorno = q->Eof() || q->Fields(0).IsNull() ? "" : q->Fields(0).AsString();
    q->Close();
    // The formula reports its own errors as text, not as a database error. "ERRO: x" is turned
    // into an exception so that it fails the routine like any other error; the prefix must match
    // exactly, capitals and colon included. Comparing five characters is also valid for a shorter
    // text.
    if (retorno.compare(0, 5, "ERRO:") == 0) throw core::TVexollException("Erro ao executar a formula.\r\n" + retorno);
  });
}

void TServicoCargaClass::AplicaFatorParcelaPlano(int64_t pPlanoId, int32_t pParcelas, double pFator,
                                                 int64_t pFatorId) {
  const std::string tabela(FConvencoes.Plano.TabelaParcela);
  // The routine runs under the name of the calling method, DefineFatorDaParcelaDoPlano, not under
  // this one, which matters when searching for its records.
  ExecutaRotina("DefineFatorDaParcelaDoPlano", tabela.c_str(), [&] {
    auto q = FDB->NewQuery();
    // The row is addressed by plan and number of instalments together; the factor and its id are
    // the values to store.
    q->SQL().SetText(std::string(FConvencoes.Plano.FatorParcela));
    q->Params().ParamByName("fator").SetAsFloat(pFator);
    q->Params().ParamByName("fatorid").SetAsLargeInt(pFatorId);
    q->Params().ParamByName("plano").SetAsLargeInt(pPlanoId);
    q->Params().ParamByName("parcelas").SetAsInteger(pParcelas);
    q->ExecSQL();
  });
}

void TServicoCargaClass::AplicaValidadePlanosNaFilial(int64_t pFilialId, int64_t pUnidadeDeNegocioID) {
  const std::string tabela(FConvencoes.Plano.TabelaPlano);
  ExecutaRotina("TrataPlanosValidosNaFilial", tabela.c_str(), [&] {
    // A plan limited to some branches is valid only in those; a plan limited to none keeps
    // its flag.
    auto limita = FDB->NewQuery();
    // The limiting statement must run before the releasing one. In the other order, the plans just
    // released for this branch would be switched off again.
    limita->SQL().SetText(std::string(FConvencoes.Plano.LimitaValidade));
    limita->ExecSQL();
    auto libera = FDB->NewQuery();
    libera->SQL().SetText(std::string(FConvencoes.Plano.LiberaValidade));
    // Only this statement depends on where the terminal stands: it takes the branch and the
    // business unit, while the limiting one above has no parameters.
    libera->Params().ParamByName("filial").SetAsLargeInt(pFilialId);
    libera->Params().ParamByName("unidade").SetAsLargeInt(pUnidadeDeNegocioID);
    libera->ExecSQL();
  });
}

}  // namespace vx::dataload
