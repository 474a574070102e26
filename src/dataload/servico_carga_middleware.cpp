// The middleware road of the load: a table asked for, its answer kept in a file, the waits and
// retries between attempts and the stop that ends them; the request's parameters.
#include <rapidjson/document.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/http/cliente_http.h"
#include "core/json/api_result.h"
#include "core/settings/format_settings.h"
#include "core/settings/log_writer.h"
#include "core/vexoll_exception.h"
#include "dataload/client_ws.h"
#include "dataload/falha_carga.h"
#include "dataload/registros_retorno.h"
#include "dataload/resposta_carga.h"
#include "dataload/servico_carga.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/situacao_importacao.h"
#include "dataload/tabelas_carga.h"
#include "enums/enums_database_load.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

// "Tabela: … - Origem: … - Tipo: … - Versão: …", the tail of every query failure text.
std::string RodapeConsultaCarga(int32_t pTipo, const std::string& pOrigem, int32_t pVersao) {
  return "Tabela: " + GetDescricaoTabela(pTipo) + " - Origem: " + pOrigem + " - Tipo: " + std::to_string(pTipo) +
         " - Versão: " + std::to_string(pVersao);
}

// Follows result, conteudo and livre one level at a time, and a missing or wrongly shaped level on
// the way gives null, as does text that does not parse. pArray picks the kind wanted: with true an
// object under livre gives null too, and with false an array does.
core::TJSONValuePtr ConteudoLivreCarga(const std::string& pJSON, bool pArray) {
  core::TJSONValuePtr json = TJSONUtil::ParseJSONText(pJSON);
  const core::TJSONValue* resultado = json ? TJSONUtil::GetObj(json.get(), "result") : nullptr;
  const core::TJSONValue* conteudo = resultado ? TJSONUtil::GetObj(resultado, "conteudo") : nullptr;
  const core::TJSONValue* livre = conteudo ? TJSONUtil::GetValue(conteudo, "livre") : nullptr;
  if (!livre || (pArray ? !TJSONUtil::IsArray(livre) : !TJSONUtil::IsObject(livre))) return nullptr;
  // livre points into the tree that json owns, and that tree dies when this function returns, so
  // the caller gets a copy of its own.
  return TJSONUtil::Clone(livre);
}

// The tables whose answers take long to build: their queries may wait longer.
bool TabelaGrandeCarga(const core::TJSONValue& pPedido) {
  // Matched against the "Tipo" that ConsultaDadosRetaguarda writes into its request. If that key
  // were renamed there, these tables would quietly fall back to the ordinary time-out.
  static constexpr int32_t kTabelasGrandes[] = {19, 21, 34, 40, 41, 42, 43, 46, 73, 77};
  const core::TJSONValue* tipo = TJSONUtil::IsObject(&pPedido) ? TJSONUtil::GetValue(&pPedido, "Tipo") : nullptr;
  // A request with no whole-number Tipo counts as an ordinary table.
  if (!tipo || !tipo->IsInt()) return false;
  for (int32_t t : kTabelasGrandes)
    if (tipo->GetInt() == t) return true;
  return false;
}

// Guards both the stop flag and the replaceable clock below. It is not recursive, so nothing may
// wait through that clock or call back into these functions while holding it.
std::mutex gTravaEsperaCarga;
std::condition_variable gSinalEsperaCarga;
// Stays true until InterrompeEsperasCarga(false). Until then new waits are refused and
// VerificaInterrupcaoCarga throws.
bool gEsperasInterrompidas = false;
// Empty means the real clock: EsperaNovaTentativaCarga then uses EsperaRealCarga.
TEsperaCarga gEsperaCarga;

// wait_for returns the flag's value when it ends, so the negation gives true for a wait that ran
// its full time and false for one cut short by the stop. The predicate also covers a stop set
// before the wait began and wake-ups without cause.
bool EsperaRealCarga(int64_t pSegundos) {
  std::unique_lock trava(gTravaEsperaCarga);
  return !gSinalEsperaCarga.wait_for(trava, std::chrono::seconds(pSegundos), [] { return gEsperasInterrompidas; });
}

// One entry of the request's parameter list. The value is always text here, so dates have to be
// formatted before they come in.
core::TJSONValuePtr ParNomeValorCarga(const std::string& pNome, const std::string& pValor) {
  auto par = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(par.get(), "Nome", TJSONUtil::NewJSONString(pNome));
  TJSONUtil::Add(par.get(), "Valor", TJSONUtil::NewJSONString(pValor));
  return par;
}

}  // namespace

// Replaces the wait between attempts; an empty function brings the real clock back. A wait already
// running keeps the copy it took.
void DefineEsperaCarga(TEsperaCarga pEspera) {
  std::lock_guard trava(gTravaEsperaCarga);
  gEsperaCarga = std::move(pEspera);
}

// Sets or clears the stop. Passing false allows waits again and hands the same value to the HTTP
// group.
void InterrompeEsperasCarga(bool pInterrompe) {
  {
    // The inner block frees the mutex before the notification, so that a woken waiter can take it
    // at once, and before the HTTP group is told, so that no foreign code runs under this lock.
    std::lock_guard trava(gTravaEsperaCarga);
    gEsperasInterrompidas = pInterrompe;
  }
  gSinalEsperaCarga.notify_all();
  // A middleware slow to answer would hold the stop for as long as its time-out (minutes for
  // the large tables): its requests end with the stop.
  core::EncerraGrupoHttp(kGrupoHttpMiddleware, pInterrompe);
}

// The checkpoint that turns the stop into an exception. The flag is read under the lock and the
// throw happens after its release.
void VerificaInterrupcaoCarga() {
  bool interrompida;
  {
    std::lock_guard trava(gTravaEsperaCarga);
    interrompida = gEsperasInterrompidas;
  }
  if (interrompida) throw core::TVexollException(kCargaInterrompida);
}

namespace {
// Waits pSegundos through the clock in place; false when the server stopped meanwhile.
bool EsperaNovaTentativaCarga(int64_t pSegundos) {
  // Copied under the lock and called without it. A replaced clock may take long or call
  // DefineEsperaCarga itself, which would block forever on the mutex if it were still held.
  TEsperaCarga espera;
  {
    std::lock_guard trava(gTravaEsperaCarga);
    // Looked at before the length of the wait, so even a wait of zero seconds is refused once the
    // stop is set.
    if (gEsperasInterrompidas) return false;
    espera = gEsperaCarga;
  }
  if (espera) return espera(pSegundos);
  // A wait of zero or less counts as completed without going to the condition variable.
  return pSegundos <= 0 || EsperaRealCarga(pSegundos);
}
}  // namespace

// Gives the configured time-out, raised to the minimum for a large table but never lowered. Were
// the minimum 300, a setting of 60 would become 300 for such a table and one of 600 would stay
// 600. A null request gets the setting as it is.
int64_t TServicoCargaClass::TempoLimiteConsulta(const core::TJSONValue* pPedido) const {
  const int64_t tempo = core::TInicializadorWSLocal::GetDadosAmbiente()->TimeOutConsulta();
  if (tempo < FConvencoes.TempoMinimoTabelasGrandes && pPedido && TabelaGrandeCarga(*pPedido))
    return FConvencoes.TempoMinimoTabelasGrandes;
  return tempo;
}

// The road for answers kept in memory: with no place for a reply file, the whole text comes back
// as a string. The branch code plays no part in the request.
std::shared_ptr<core::TAPIResult> TServicoCargaClass::ConsultaMiddleware(const std::string& /*pCodFil*/,
                                                                         const std::string& pMetodo,
                                                                         bool pRetornoArray,
                                                                         const core::TJSONValue* pJSONObj) {
  return ConsultaMiddlewareResposta(pMetodo, pRetornoArray, pJSONObj, nullptr);
}

// Sends one request and gives back the parsed answer, never null. With pResposta the body goes to
// a file whose owner is handed to the caller; without it the body stays in memory. Failures are
// noted as the last error and rethrown, but an answer that itself reports an error is returned, so
// the caller still has to look at Controle()->Err.
std::shared_ptr<core::TAPIResult> TServicoCargaClass::ConsultaMiddlewareResposta(
    const std::string& pMetodo, bool pRetornoArray, const core::TJSONValue* pJSONObj,
    std::shared_ptr<TRespostaArquivoCarga>* pResposta) {
  try {
    const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    const std::string endereco = ambiente->URL();
    const auto tempo = static_cast<int32_t>(TempoLimiteConsulta(pJSONObj));
    std::string retorno, registro;
    if (pResposta) {
      auto resposta = std::make_shared<TRespostaArquivoCarga>(kPrefixoPastaCarga);
      TClientWS::_ExecutaServicoArquivo(endereco, pMetodo, nullptr, tempo, false, pJSONObj, FIdConexao,
                                        resposta->Caminho());
      // The log text comes from the start of the file plus its full size, and is built only when
      // details are being recorded.
      if (CargaRegistraDetalhes()) {
        uint64_t tamanho = 0;
        const std::string inicio = resposta->Inicio(core::kLimiteCorpoLog + 1, tamanho);
        registro = core::CorpoParaLog(inicio, static_cast<size_t>(tamanho));
      }
      retorno = resposta->LeTexto();
      *pResposta = std::move(resposta);
    } else {
      retorno = TClientWS::_ExecutaServico(endereco, pMetodo, nullptr, tempo, false, pJSONObj, FIdConexao);
      if (CargaRegistraDetalhes()) registro = core::CorpoParaLog(retorno);
    }
    if (CargaRegistraDetalhes())
      core::RegistraLogFile(kLogCarga, "Dados de retorno da consulta: \r\nURL: " + endereco + "\r\nMétodo: " +
                                           pMetodo + "\r\nRetorno: " + registro);
    // A null here becomes an exception, which is why callers such as ConsultaDadosRetaguarda use
    // the result without testing it.
    auto resultado = TClientWS::TrataRetorno(retorno, true);
    if (!resultado)
      throw core::TVexollException(std::string(kFalhaConsultaCarga) + "\r\nRetorno não reconhecido ou inválido.");
    // Livre is replaced by a tree read from the text in the kind the caller asked for. When the
    // answer holds the other kind, Livre ends up null and not half usable.
    core::TJSONValuePtr livre = ConteudoLivreCarga(retorno, pRetornoArray);
    resultado->Conteudo()->Livre = livre ? std::make_shared<core::TJSONLivre>(std::move(livre)) : nullptr;
    return resultado;
  } catch (const std::exception& e) {
    // The bare throw keeps the exception's own type, which ConsultaDadosRetaguarda needs when it
    // sorts failures with ErroImportacaoEstrutural and TipoFalhaCarga.
    const std::string texto = TrataErro("ConsultaMiddleware", e, "");
    TSituacaoImportacao::ObterInstancia()->SetUltimoErro(texto);
    throw;
  }
}

// Asks the back office for one table and returns its archive. Null means no archive: there was no
// data, or the failure was one that lets the load go on to the next table, already noted as the
// last error. Structural failures and the stop are thrown. pParametros is consumed by the call.
std::shared_ptr<TArquivo> TServicoCargaClass::ConsultaDadosRetaguarda(const std::string& pOrigem, int32_t pTipo,
                                                                      const std::string& pDescricaoComplementarTabela,
                                                                      core::TJSONValuePtr pParametros,
                                                                      int32_t pVersao) {
  // A stop asked for meanwhile ends the run before anything more is asked of the back office.
  VerificaInterrupcaoCarga();
  const std::string tabela = GetNomeTabela(pTipo);
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  // When false, item stays null and neither a status row nor a pending window is written. That
  // holds for kTabelaInicioCarga and for a run over inconsistencies.
  const bool rastreia = pTipo != kTabelaInicioCarga && !situacao->ImportandoInconsistencia();
  std::shared_ptr<TSituacaoImportacaoItem> item;
  if (rastreia) {
    situacao->SetTabelaAtual(tabela);
    situacao->SetDescricaoTabela(GetDescricaoTabela(pTipo) + pDescricaoComplementarTabela);
    item = situacao->AtualizaSitucacaoTabela(tabela, 0, pDescricaoComplementarTabela, "", 0);
    item->AtualizaHoraInicioConsulta();
    situacao->SetTotalRegistros(0);
  }
  // The retries counted are this query's: a query that gave up leaves none for the next.
  FTentativaAtual = 0;
  // A table that could not finish an earlier window is asked from that window's start.
  const std::string inicioJanela = rastreia ? JanelaPendenteCarga(pTipo, pParametros.get()) : std::string();
  // Taken after JanelaPendenteCarga has received the parameters and before they are moved into the
  // request further down, which leaves the pointer empty. The error text needs them later.
  const std::string parametrosTexto = pParametros ? TJSONUtil::ToString(pParametros.get()) : "";
  auto dados = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(dados.get(), "Origem", TJSONUtil::NewJSONString(pOrigem));
  TJSONUtil::Add(dados.get(), "Tipo", TJSONUtil::SetInt(pTipo));
  TJSONUtil::Add(dados.get(), "Versao", TJSONUtil::SetInt(pVersao));
  TJSONUtil::Add(dados.get(), "TamanhoBloco", TJSONUtil::SetInt(kTamanhoBlocoConsulta));
  if (pParametros) TJSONUtil::Add(dados.get(), "Parametros", std::move(pParametros));

  std::shared_ptr<TArquivo> resultado;
  // Captured by reference in fechaConsulta, so the row gets the count as it stands when the query
  // closes.
  int32_t quantidade = 0;
  // A query that failed for good writes no status row: a row of no rows to import would
  // count the table as imported, and the run that resumes the load would pass it over.
  const auto fechaConsulta = [&](bool pGrava) {
    // item exists only for a tracked query; without this return the next line would use a null
    // pointer.
    if (!rastreia) return;
    item->AtualizaHoraTerminoConsulta();
    item->SetTotalRegistrosImportar(quantidade);
    if (pGrava) GravaCargaStatus(*item, "C");
  };
  try {
    // Each pass is one attempt. Success and "no data" leave by break, a time-out reported in the
    // answer waits and continues, and the rest throws. An exception from the request itself goes
    // straight to the catch and is not retried.
    for (;;) {
      // The archive stays in the reply's file until it is unpacked.
      std::shared_ptr<TRespostaArquivoCarga> arquivoResposta;
      const auto resposta =
          ConsultaMiddlewareResposta("TVendaroAPI/ConsultaDadosRetaguarda", false, dados.get(), &arquivoResposta);
      const auto controle = resposta->Controle();
      if (!controle->Err) {
        FTentativaAtual = 0;
        if (auto livre = std::dynamic_pointer_cast<core::TJSONLivre>(resposta->Conteudo()->Livre)) {
          if (auto retorno = TDadosConsultaRetaguardaHelper::fromJSON(livre->JSON())) {
            resultado = retorno->Arquivo;
            quantidade = retorno->QtdeRegistros;
            // The file is read against the count: rows that did not come are told there.
            if (resultado) {
              resultado->QtdeRegistros = quantidade;
              resultado->QtdeRegistrosFalha = retorno->QtdeRegistrosFalha;
              // 0 goes with an archive whose query is not tracked, which has an empty window start
              // too.
              resultado->Tabela = rastreia ? pTipo : 0;
              resultado->InicioJanela = inicioJanela;
            } else if (rastreia && (!retorno->QtdeRegistrosFalha.empty() || quantidade > 0)) {
              // Rows announced, or a count that is none, and no file: nothing proves the
              // table whole.
              const std::string motivo = MotivoRespostaIncompleta(retorno->QtdeRegistrosFalha, quantidade, 0, 0);
              // Registered before the throw, because the catch below leaves out TCargaIncompleta
              // when it registers pending windows; this keeps one failure from being registered
              // twice.
              RegistraPendenciaCarga(pTipo, inicioJanela, motivo);
              throw TCargaIncompleta(motivo);
            }
          }
        }
        // When the archive was cut out of the text, Base64 holds only the marker. The field is
        // emptied and the reply file moves into the result, which keeps the file alive after this
        // pass ends. Otherwise Base64 already has the archive and the file is let go here.
        if (resultado && arquivoResposta && arquivoResposta->Recortado() &&
            resultado->Base64 == arquivoResposta->Marca()) {
          resultado->Base64.clear();
          resultado->Resposta = std::move(arquivoResposta);
        }
        if (pTipo != kTabelaInicioCarga) {
          GravaUltimaTabelaAtualizada(pTipo);
          if (!situacao->ImportandoInconsistencia()) situacao->SetTotalRegistros(quantidade);
        }
        break;
      }
      const std::string mensagem = controle->Msg;
      const std::string minusculas = core::LowerCase(mensagem);
      // No data is recognised by code or by message text, whatever its case. It is no failure: the
      // break leads to the normal close, with a null result and a row counting 0.
      if (controle->Cod == enums::TEnumAPIResultCodConsultaSemDados ||
          minusculas.find("sem dados") != std::string::npos) {
        situacao->SetUltimoErro(TrataErro("ImportaTabela.ConsultaMiddleware", mensagem, tabela));
        break;
      }
      const bool expirou = minusculas.find("timed out") != std::string::npos;
      // The pause between attempts is the configured time-out in seconds, without the higher
      // minimum of the large tables.
      const auto espera = core::TInicializadorWSLocal::GetDadosAmbiente()->TimeOutConsulta();
      // The counter is compared before it grows: with a maximum of 3 it passes at 0, 1, 2 and 3,
      // so up to four more requests follow the first.
      if (expirou && FTentativaAtual <= GetNumeroMaximoTentativasConsultaMatriz()) {
        core::RegistraLogFile(kLogCarga, std::string(kFalhaConsultaCarga) + "\r\n" +
                                             RodapeConsultaCarga(pTipo, pOrigem, pVersao) + "\r\nErro: " + mensagem +
                                             "\r\nUma nova tentativa de conexão será realizada em (" +
                                             std::to_string(espera) +
                                             ") segundos, caso o problema persista verifique a configuração de "
                                             "TimeOut da consulta a retaguarda no POS.");
        ++FTentativaAtual;
        // A server that stops meanwhile ends the query as one without retries left.
        if (EsperaNovaTentativaCarga(espera)) continue;
      }
      std::string texto = std::string(kFalhaConsultaCarga) + "\r\n";
      if (expirou) texto += "Verifique a configuração de TimeOut para Consulta a Retaguarda do POS.\r\n";
      texto += RodapeConsultaCarga(pTipo, pOrigem, pVersao) + "\r\nErro: " + mensagem;
      core::RegistraLogFile(kLogCarga, texto);
      // Caught just below, where it is decided whether the caller gets null or an exception.
      throw core::TVexollException(texto);
    }
  } catch (const std::exception& e) {
    // A query ended by the server's stop fails as the stop, not as the middleware.
    VerificaInterrupcaoCarga();
    std::string contexto = "Origem: " + pOrigem + "Tipo: " + std::to_string(pTipo) + "Versao: " + std::to_string(pVersao);
    if (!core::Trim(pDescricaoComplementarTabela).empty())
      contexto += "Descricao Complementar: " + pDescricaoComplementarTabela;
    contexto += "\r\n";
    if (!parametrosTexto.empty()) contexto += "Parametros: " + parametrosTexto + "\r\n";
    situacao->SetUltimoErro(
        TrataErro("ConsultaDadosRetaguarda", contexto + MensagemErro("ConsultaDadosRetaguarda", e), tabela));
    // The failure may have come after the archive was already set, for instance while the last
    // updated table was being written. Both are reset so that the row closes with 0 and no partial
    // answer gets out.
    resultado = nullptr;
    quantidade = 0;
    fechaConsulta(!ErroImportacaoEstrutural(e));
    if (!ErroImportacaoEstrutural(e)) {
      // Nothing came that proves the table whole: it holds back its window like a short one.
      if (rastreia && !dynamic_cast<const TCargaIncompleta*>(&e))
        RegistraPendenciaCarga(pTipo, inicioJanela,
                               "Consulta não realizada: " + MensagemErro("ConsultaDadosRetaguarda", e));
      return nullptr;
    }
    const std::string mensagem = e.what();
    // Told of the middleware only when the middleware or the network failed: the database's
    // own refused connection is the database's.
    const auto tipo = TipoFalhaCarga(e);
    if ((tipo == TTipoFalhaCarga::tfRede || tipo == TTipoFalhaCarga::tfMiddleware) &&
        core::LowerCase(mensagem).find("connection refused") != std::string::npos)
      throw core::TVexollException(std::string(kFalhaConsultaCarga) +
                                   "\r\nVerifique a configuração do Middleware Matriz no POS.\r\nVerifique se o "
                                   "Middleware Matriz está ativo.\r\n" +
                                   RodapeConsultaCarga(pTipo, pOrigem, pVersao) + "\r\nErro: " + mensagem);
    throw;
  }
  // Outside the try on purpose of order: a failure to write the row reaches the caller directly
  // and is not taken for a failed query.
  fechaConsulta(true);
  return resultado;
}

// Builds the Nome/Valor list of a query, or null when there is nothing to restrict. Once there is
// a list, it always opens with both dates.
core::TJSONValuePtr TServicoCargaClass::MontaParametros(const std::string& pstr_Filial, const std::string& pstr_ECF,
                                                        const std::string& pValor, const std::string& pNome,
                                                        const std::string& pstr_Ativo,
                                                        const std::string& pstr_Estoque,
                                                        platform::TDateTime pdateHour_Fim,
                                                        platform::TDateTime pdateHour_Inicio) {
  try {
    // A first or complete load counts by itself, so it sends an explicit window even with no other
    // filter.
    const bool algum = FEPrimeiraCarga || FCargaCompleta || pdateHour_Inicio > 0 || pdateHour_Fim > 0 ||
                       !pstr_Filial.empty() || !pstr_ECF.empty() || !pstr_Estoque.empty() || !pstr_Ativo.empty() ||
                       !pNome.empty();
    if (!algum) return nullptr;
    // A date of 0 or less means unset. The start then becomes 1900-01-01 and the end 730 days from
    // now, as a TDateTime counts in days.
    const platform::TDateTime inicio =
        pdateHour_Inicio > 0 ? pdateHour_Inicio : platform::TDateTime(platform::EncodeDate(1900, 1, 1));
    const platform::TDateTime fim = pdateHour_Fim > 0 ? pdateHour_Fim : platform::TDateTime(platform::Now() + 730);
    auto lista = TJSONUtil::NewJSONObjetList();
    TJSONUtil::Add(lista.get(), ParNomeValorCarga("dateHour_Inicio", platform::FormatDateTimeBR(inicio)));
    TJSONUtil::Add(lista.get(), ParNomeValorCarga("dateHour_Fim", platform::FormatDateTimeBR(fim)));
    if (!pstr_Filial.empty()) TJSONUtil::Add(lista.get(), ParNomeValorCarga("str_Filial", pstr_Filial));
    if (!pstr_ECF.empty()) TJSONUtil::Add(lista.get(), ParNomeValorCarga("str_ECF", pstr_ECF));
    if (!pstr_Estoque.empty()) TJSONUtil::Add(lista.get(), ParNomeValorCarga("str_Estoque", pstr_Estoque));
    if (!pstr_Ativo.empty()) TJSONUtil::Add(lista.get(), ParNomeValorCarga("str_Ativo", pstr_Ativo));
    // A name without a value is left out, though the name alone was enough to create the list;
    // such a request carries just the dates and the other filters given.
    if (!pNome.empty() && !pValor.empty()) TJSONUtil::Add(lista.get(), ParNomeValorCarga(pNome, pValor));
    return lista;
  } catch (const std::exception& e) {
    FalhaOperacao("MontaParametros", e);
    return nullptr;
  }
}

// An object under livre gives null here, the same as a missing one; GetConteudoLivreObject is its
// counterpart.
core::TJSONValuePtr TServicoCargaClass::GetConteudoLivreArray(const std::string& pJSON) {
  try {
    return ConteudoLivreCarga(pJSON, true);
  } catch (const std::exception& e) {
    FalhaOperacao("GetConteudoLivreArray", e);
    return nullptr;
  }
}

core::TJSONValuePtr TServicoCargaClass::GetConteudoLivreObject(const std::string& pJSON) {
  try {
    return ConteudoLivreCarga(pJSON, false);
  } catch (const std::exception& e) {
    FalhaOperacao("GetConteudoLivreObject", e);
    return nullptr;
  }
}

}  // namespace vx::dataload
