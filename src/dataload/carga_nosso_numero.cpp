// The stock of bank-slip numbers that lets the terminal issue slips while it is offline, the
// same in both schemas (their statements come with the schema's conventions).
#include <rapidjson/document.h>

#include <algorithm>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/json/api_result.h"
#include "core/vexoll_exception.h"
#include "dataload/falha_carga.h"
#include "dataload/servico_carga.h"
#include "dataload/registros_retorno.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

// Name under which the import's status, its row failures and its conclusion are all recorded, so
// those records stay together only while they share it.
constexpr const char* kTabelaNossoNumero = "nossonumero";
constexpr const char* kMetodoListaNossoNumero = "TVendaroAPI/ListaNossoNumero";

// A whole number in a text; pPadrao when it is none.
int64_t InteiroNossoNumero(const core::TDBField& pCampo, int64_t pPadrao) {
  // A null field and a text that is no whole number both end in pPadrao, so callers choose a
  // default that leads to their own fallback.
  if (pCampo.IsNull()) return pPadrao;
  int64_t valor = 0;
  return core::TryStrToInt64(core::Trim(pCampo.AsString()), valor) ? valor : pPadrao;
}

// One row of the Portadores statement, filled by column position (0 to 7). Changing the column
// order of that statement in either schema means changing the reading loop in ImportaNossoNumero
// too.
struct TPortadorNossoNumero {
  int64_t Id = 0, FilialId = 0;
  std::string Banco, Agencia, DigitoAgencia, ContaCorrente, AgenciaFicticia;
  int32_t CodigoCarteira = 0;
};

}  // namespace

// The number of slips to keep in stock, looked up by the terminal's CodECF. With no CodECF, no row
// or a failed reading, which is recorded and not passed on, the default stands.
int32_t TServicoCargaClass::RetornaQtdePulmaoECF() {
  int64_t pulmao = kPulmaoNossoNumeroPadrao;
  try {
    FDB->StartTransaction();
    const std::string ecf = core::TInicializadorWSLocal::GetDadosAmbiente()->CodECF();
    if (!ecf.empty()) {
      auto q = FDB->NewQuery();
      q->SQL().SetText(std::string(FConvencoes.NossoNumero.Pulmao));
      q->Params().ParamByName("chave").SetAsString(ecf);
      q->Open();
      if (!q->Eof()) pulmao = InteiroNossoNumero(q->Fields(0), 0);
    }
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaQtdePulmaoECF", e);
  }
  // Brings unusable values back to the default and keeps the cast below within range. A null or a
  // text such as "abc" was read as 0 above, so it ends here as well.
  if (pulmao <= 0 || pulmao > INT32_MAX) pulmao = kPulmaoNossoNumeroPadrao;
  return static_cast<int32_t>(pulmao);
}

// True only when the first row found has a first column neither null nor empty. A failure is
// recorded and answered as false, so the caller passes over that portador and goes on with the
// next.
bool TServicoCargaClass::PlanosDoPortador(int64_t pPortadorId, int64_t pMultiploPlanoId) {
  try {
    FDB->StartTransaction();
    // The caller passes 0 for the plan when its own reading found none; every portador is then
    // refused and no number is requested.
    if (pPortadorId == 0 || pMultiploPlanoId == 0) return false;
    auto q = FDB->NewQuery();
    q->SQL().SetText(std::string(FConvencoes.NossoNumero.PlanosDoPortador));
    q->Params().ParamByName("multiplo").SetAsLargeInt(pMultiploPlanoId);
    q->Params().ParamByName("portador").SetAsLargeInt(pPortadorId);
    q->Open();
    return !q->Eof() && !q->Fields(0).IsNull() && !q->Fields(0).AsString().empty();
  } catch (const std::exception& e) {
    FalhaOperacao("PlanosDoPortador", e);
    return false;
  }
}

// Asks the back office for pQuantidade numbers of one account. Null means the request failed or
// brought no usable content; the cause of a refusal or an exception is recorded here, so the
// caller only has to test the pointer.
std::shared_ptr<core::TVexollList<TRetornoTituloBancarioNossoNumero>> TServicoCargaClass::ListaNossoNumero(
    int32_t pQuantidade, const std::string& pCodigoBanco, const std::string& pNumeroAgencia,
    const std::string& pContaCorrente, int32_t pCodigoCarteira, const std::string& pDigitoAgencia,
    const std::string& pNumeroAgenciaFicticia) {
  try {
    auto pedido = TJSONUtil::NewJSONObjet();
    TJSONUtil::Add(pedido.get(), "Quantidade", TJSONUtil::SetInt(pQuantidade));
    TJSONUtil::Add(pedido.get(), "CodigoBanco", TJSONUtil::NewJSONString(pCodigoBanco));
    TJSONUtil::Add(pedido.get(), "NumeroAgencia", TJSONUtil::NewJSONString(pNumeroAgencia));
    TJSONUtil::Add(pedido.get(), "ContaCorrente", TJSONUtil::NewJSONString(pContaCorrente));
    TJSONUtil::Add(pedido.get(), "CodigoCarteira", TJSONUtil::SetInt(pCodigoCarteira));
    TJSONUtil::Add(pedido.get(), "DigitoAgencia", TJSONUtil::NewJSONString(pDigitoAgencia));
    TJSONUtil::Add(pedido.get(), "NumeroAgenciaFicticia", TJSONUtil::NewJSONString(pNumeroAgenciaFicticia));
    const auto resposta = ConsultaMiddleware("", kMetodoListaNossoNumero, true, pedido.get());
    if (resposta->Controle()->Err) {
      TSituacaoImportacao::ObterInstancia()->SetUltimoErro(
          TrataErro("ImportaTabela.ConsultaMiddleware", resposta->Controle()->Msg, ""));
      return nullptr;
    }
    // The content is taken only when it is free JSON; any other kind makes the cast give null,
    // which is answered like a missing content.
    const auto livre = std::dynamic_pointer_cast<core::TJSONLivre>(resposta->Conteudo()->Livre);
    if (!livre || !livre->JSON()) return nullptr;
    return TRetornoTituloBancarioNossoNumeroHelper::ListaFromJSONArray(livre->JSON());
  } catch (const std::exception& e) {
    FalhaOperacao("ListaNossoNumero", e);
    return nullptr;
  }
}

// Tops up the stock of each portador in batches: settings and portadores are read first, then each
// shortfall is requested and inserted. A row that fails is undone alone and counted as an
// inconsistency; a failure outside the rows ends the run, keeping the batches already committed.
void TServicoCargaClass::ImportaNossoNumero() {
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  // While inconsistencies are being imported, the current table, its total and the query's start
  // time are left as they were.
  if (!situacao->ImportandoInconsistencia()) {
    situacao->SetTabelaAtual(kTabelaNossoNumero);
    situacao->SetDescricaoTabela("Nosso Número");
    const auto consulta = situacao->AtualizaSitucacaoTabela(kTabelaNossoNumero, 0, "", "", 0);
    consulta->AtualizaHoraInicioConsulta();
    situacao->SetTotalRegistros(0);
    // The import's status row below updates the table's row, which a fresh database lacks.
    try {
      auto q = FDB->NewQuery();
      q->SQL().SetText(std::string(FConvencoes.NossoNumero.StatusExiste));
      q->Open();
      const bool existe = !q->Eof();
      q.reset();
      if (!existe) GravaCargaStatus(*consulta, "C");
    } catch (const std::exception& e) {
      FalhaOperacao("ImportaNossoNumero", e, kTabelaNossoNumero);
    }
  }
  situacao->SetUltimoErro("");
  const auto item = situacao->AtualizaSitucacaoTabela(kTabelaNossoNumero, 0, "", "", 0);
  item->SetNumeroRegistrosImportados(0);
  item->SetNumeroInconsistencias(0);
  item->SetTotalRegistrosImportar(0);
  std::string estrutural;
  // Keeps a structural failure until the item has been closed below, with its original exception
  // beside the text.
  std::exception_ptr falhaEstrutural;
  try {
    item->AtualizaHoraInicioImportacao();
    const int32_t pulmao = RetornaQtdePulmaoECF();
    const bool filtroFilial = RetornaParametroCfgBooleano("FILTRO_BOLETO_POS");
    FDB->StartTransaction();
    // Branch 1 also stands in when the terminal's branch has no row, is null or is no number.
    int64_t filialTerminal = 1;
    {
      auto q = FDB->NewQuery();
      q->SQL().SetText(std::string(FConvencoes.NossoNumero.FilialTerminal));
      q->Open();
      if (!q->Eof()) filialTerminal = InteiroNossoNumero(q->Fields(0), 1);
    }
    int64_t planoMultiplo = 0;
    {
      auto q = FDB->NewQuery();
      q->SQL().SetText(std::string(FConvencoes.NossoNumero.PlanoMultiplo));
      q->Open();
      if (!q->Eof()) planoMultiplo = InteiroNossoNumero(q->Fields(0), 0);
    }
    // Held in memory so the transaction can be committed before the requests to the back office,
    // instead of staying open while they are answered.
    std::vector<TPortadorNossoNumero> portadores;
    {
      auto q = FDB->NewQuery();
      q->SQL().SetText(std::string(FConvencoes.NossoNumero.Portadores));
      for (q->Open(); !q->Eof(); q->Next()) {
        TPortadorNossoNumero p;
        p.Id = InteiroNossoNumero(q->Fields(0), 0);
        p.FilialId = InteiroNossoNumero(q->Fields(1), 0);
        p.Banco = q->Fields(2).AsString();
        p.Agencia = q->Fields(3).AsString();
        p.DigitoAgencia = q->Fields(4).AsString();
        p.ContaCorrente = q->Fields(5).AsString();
        p.CodigoCarteira = static_cast<int32_t>(InteiroNossoNumero(q->Fields(6), 0));
        p.AgenciaFicticia = q->Fields(7).AsString();
        portadores.push_back(std::move(p));
      }
    }
    if (FDB->InTransaction()) FDB->Commit();

    auto insere = FDB->NewQuery();
    insere->SQL().SetText(std::string(FConvencoes.NossoNumero.Insere));
    const auto savepoint = [this](const char* pComando) {
      auto s = FDB->NewQuery();
      s->SQL().SetText(std::string(pComando) + " vx_nosso_numero");
      s->ExecSQL();
    };
    for (const auto& portador : portadores) {
      // With the filter on, a terminal of branch 3 keeps the portadores of branches 3 and 1 and
      // passes over those of branch 2.
      if (filtroFilial && portador.FilialId != filialTerminal && portador.FilialId != 1) continue;
      if (!PlanosDoPortador(portador.Id, planoMultiplo)) continue;
      // Stays 0 when the statement gives no row or a null, so the whole buffer is then requested.
      int64_t estoque = 0;
      {
        auto q = FDB->NewQuery();
        q->SQL().SetText(std::string(FConvencoes.NossoNumero.Estoque));
        q->Params().ParamByName("portador").SetAsLargeInt(portador.Id);
        q->Open();
        if (!q->Eof()) estoque = InteiroNossoNumero(q->Fields(0), 0);
      }
      if (FDB->InTransaction()) FDB->Commit();
      // A buffer below five would give batches of nothing: a batch is at least one number.
      const int64_t lote = std::max<int64_t>(pulmao / 5, 1);
      int64_t faltam = pulmao - estoque;
      // Nothing is requested until more than one batch is missing. With a buffer of 100 the batch
      // is 20: a stock of 80 lacks 20 and is left alone, while 79 lacks 21 and is requested as 20
      // and then 1. A stock above the buffer gives a negative shortfall and stops here too.
      if (!(faltam > lote && faltam > 0)) continue;
      while (faltam > 0) {
        const int64_t pedido = std::min(lote, faltam);
        // Deducted before the answer is known, so the loop ends even when every request fails.
        // Numbers that did not come are not requested again in this run; a later one counts the
        // stock anew.
        faltam -= pedido;
        const auto lista = ListaNossoNumero(static_cast<int32_t>(pedido), portador.Banco, portador.Agencia,
                                            portador.ContaCorrente, portador.CodigoCarteira, portador.DigitoAgencia,
                                            portador.AgenciaFicticia);
        item->AtualizaHoraTerminoConsulta();
        if (!lista) continue;
        // The totals grow with each answer, since how many numbers will come is not known
        // beforehand.
        situacao->SetTotalRegistros(situacao->TotalRegistros() + static_cast<int64_t>(lista->Count()));
        item->SetTotalRegistrosImportar(item->TotalRegistrosImportar() + static_cast<int64_t>(lista->Count()));
        // Each batch is committed on its own: numbers the back office reserved are kept even
        // when a later batch or row fails.
        FDB->StartTransaction();
        for (int i = 0; i < lista->Count(); ++i) {
          const auto& numero = lista->Items(i);
          situacao->AtualizaRegistroAtual();
          try {
            // A failed statement leaves a PostgreSQL transaction refusing all others until it is
            // rolled back. Going back to this savepoint drops one row and lets the rest of the
            // batch be written.
            savepoint("SAVEPOINT");
            insere->Params().ParamByName("numero").SetAsString(numero->NossoNumero);
            insere->Params().ParamByName("inclusao").SetAsDateTime(platform::Now());
            insere->Params().ParamByName("assinatura").SetAsString("");
            insere->Params().ParamByName("portador").SetAsLargeInt(portador.Id);
            insere->Params().ParamByName("formatado").SetAsString(numero->NossoNumeroFormatado);
            insere->ExecSQL();
            // Released after each good row so that savepoints do not pile up over the batch.
            savepoint("RELEASE SAVEPOINT");
          } catch (const std::exception& e) {
            // Without an open transaction there is no savepoint to return to. An exception raised
            // here leaves the row loop and is handled by the outer catch.
            if (FDB->InTransaction()) savepoint("ROLLBACK TO SAVEPOINT");
            item->AtualizaNumeroInconsistencias();
            // The number is appended to the message so the record tells which row was refused.
            FalhaOperacao("ImportaNossoNumero",
                          core::TVexollException(std::string(e.what()) + " [NossoNumero " + numero->NossoNumero + "]"),
                          kTabelaNossoNumero);
            continue;
          }
          item->AtualizaNumeroRegistrosImportados();
        }
        FDB->Commit();
      }
    }
  } catch (const std::exception& e) {
    try {
      // Only the batch in progress is undone, as the earlier ones have their own commits.
      if (FDB->InTransaction()) FDB->Rollback();
    } catch (...) {  // the failure itself is the one recorded
    }
    situacao->SetUltimoErro(TrataErro("ImportaNossoNumero", e, kTabelaNossoNumero));
    if (ErroImportacaoEstrutural(e)) {
      estrutural = e.what();
      // Still the import's own failure: the handler around the rollback has already ended.
      falhaEstrutural = std::current_exception();
    }
  }
  // The item is closed on success and on failure alike, and told whether the failure was
  // structural, before that failure is handed on.
  EncerraItemImportacao(*item, kTabelaNossoNumero, estrutural.empty());
  if (!estrutural.empty()) LancaFalhaEstruturalCarga(falhaEstrutural, estrutural);
  situacao->AtualizaConclusaoTabela(kTabelaNossoNumero);
}

// Runs the schema's EsvaziaEstoque statement for one account in a transaction of its own. A
// failure is recorded under the caller's pContexto and pTabela and goes no further, so the caller
// is not told of it.
void TServicoCargaClass::EsvaziaEstoqueNossoNumero(const std::string& pContexto, const std::string& pTabela,
                                                   const std::string& pChave, const std::string& pBanco,
                                                   const std::string& pAgencia, const std::string& pDigito,
                                                   const std::string& pConta, int64_t pCarteira,
                                                   const std::string& pFicticia) {
  try {
    ExecutaNaTransacao(FDB, [&] {
      auto q = FDB->NewQuery();
      q->SQL().SetText(std::string(FConvencoes.NossoNumero.EsvaziaEstoque));
      q->Params().ParamByName("chave").SetAsString(pChave);
      q->Params().ParamByName("banco").SetAsString(pBanco);
      q->Params().ParamByName("agencia").SetAsString(pAgencia);
      q->Params().ParamByName("digito").SetAsString(pDigito);
      q->Params().ParamByName("conta").SetAsString(pConta);
      q->Params().ParamByName("carteira").SetAsLargeInt(pCarteira);
      q->Params().ParamByName("ficticia").SetAsString(pFicticia);
      q->ExecSQL();
    });
  } catch (const std::exception& e) {
    FalhaOperacao(pContexto, e, pTabela);
  }
}

}  // namespace vx::dataload
