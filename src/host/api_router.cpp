/*
 * Turns a call, given as path pieces and a body text, into one JSON answer for the SOAP, POST and
 * GET entries alike. CallPOSTServerMethod does the work: it parses the body, picks a handler by
 * the API name, and the handler picks the operation by an enum value. A handler ends in one of
 * three ways: a text, an empty answer meaning that nobody served the method, or an exception whose
 * message becomes the error. The seam accessors hold what other subsystems plug in; handlers read
 * them at each call. Handlers borrow the parsed body and must not keep the pointer, since it is
 * freed before the answer is returned.
 */
#include "host/api_router.h"

#include <algorithm>
#include <string_view>

#include "core/functions.h"
#include "core/settings/log_writer.h"
#include "core/settings/mascara_log.h"
#include "core/vexoll_exception.h"
#include "host/conexao_local_api_json.h"

namespace vx::host {
namespace {

using core::TJSONUtil;
using core::TResponseInfo;
using core::TServerUtils;

constexpr const char* kLogRoteador = "TCallWebService.log";
// Serves twice: as the answer to a call nobody served, and as the text each seam below is built
// with.
constexpr const char* kNaoEncontrado = "Método não encontrado";
constexpr const char* kPoucosArgumentos = "Total de argumentos menor que o esperado";
constexpr const char* kNaoDisponivel = "API não disponível para o WSLocal.";

// Text made only of blanks counts as absent. A body of three spaces is therefore treated as no
// body, although it does not parse as JSON, and the call goes on with a null pointer.
bool Preenchido(const std::string& text) { return !core::Trim(text).empty(); }

// One entry of the router's log: the API and method lines, then the request, the answer
// and the message when there are any. The names are the caller's text: a line break in them
// is written escaped, so that it cannot start a line of its own.
void RegistraLogChamada(const std::string& api, const std::string& metodo, const std::string& requisicao,
                        const std::string& resposta, const std::string& mensagem) {
  std::string texto = "API: " + core::TextoParaLog(api) + "\r\n" + "Método: " + core::TextoParaLog(metodo) + "\r\n";
  // The request and the answer are written as they come, so callers must pass them through
  // ParaTrace first; only the names and the message are escaped here.
  if (Preenchido(requisicao)) texto += "Requisição: " + requisicao + "\r\n";
  if (Preenchido(resposta)) texto += "Resposta: " + resposta + "\r\n";
  if (Preenchido(mensagem)) texto += "Resposta: " + core::TextoParaLog(mensagem);
  core::RegistraLogFile(kLogRoteador, texto);
}

// A body that is not JSON: the trace shows its size and its first bytes (already masked), cut
// where a word that may name a secret begins, so that what follows it never reaches the log.
std::string TrechoParaTrace(const std::string& texto, std::size_t tamanhoRecebido) {
  constexpr std::size_t kInicio = 40;
  static constexpr std::string_view kPalavras[] = {"senha", "passw", "token", "segredo", "secret",
                                                   "csc",   "csrt",  "chave", "pin"};
  // A word cut by this limit, such as one starting at byte 38, is not recognised below, but its
  // value lies past the limit and is not shown either.
  std::string trecho = texto.substr(0, kInicio);
  const std::string minusculo = core::LowerCase(trecho);
  // npos is the largest size_t, so the minimum over the searches is the earliest word found, or
  // npos when there is none. With "login=ana&senha=123" the cut falls at 10 and the trace shows
  // "login=ana&***". The search ignores word limits: "pin" inside a longer word cuts too, which
  // only shortens the trace.
  std::size_t corte = std::string::npos;
  for (std::string_view palavra : kPalavras) corte = std::min(corte, minusculo.find(palavra));
  const bool mascarado = corte != std::string::npos;
  // The position was found in the lower-cased copy but cuts the original, so lower-casing must
  // keep every byte in its place.
  if (mascarado) trecho.resize(corte);
  // Line breaks and other control bytes become dots, so the excerpt stays on one line of the log.
  for (char& c : trecho)
    if (static_cast<unsigned char>(c) < 0x20) c = '.';
  return "corpo que não é JSON, " + std::to_string(tamanhoRecebido) + " bytes, início: \"" + trecho +
         (mascarado ? "***" : texto.size() > kInicio ? "..." : "") + "\"";
}

// The text as the trace shows it: a JSON text written compact with its secrets masked (JSON
// carried in its strings too), capped as every logged body.
std::string ParaTrace(const std::string& texto) {
  core::TJSONValuePtr json = TJSONUtil::ParseJSONText(texto);
  // Only the beginning that a log may keep is masked, so a huge body costs little; the full size
  // is passed apart because the excerpt no longer tells it.
  if (!json)
    return TrechoParaTrace(core::MascaraDadosSensiveis(std::string_view(texto).substr(0, core::InicioCorpoSeguro())),
                           texto.size());
  size_t tamanho = 0;
  // The text is written only up to the log's limit, while tamanho receives the size of the whole.
  const std::string inicio = TJSONUtil::ToString(json.get(), core::InicioCorpoSeguro(), tamanho);
  return core::CorpoSeguroParaLog(inicio, tamanho);
}

// Being noreturn, it lets the refusing handlers end without a return value. The exception is
// caught in CallPOSTServerMethod, which answers its message as the error.
[[noreturn]] void Recusa(const std::string& mensagem) { throw core::TVexollException(mensagem); }

// The two successful shapes of a handler's answer: a JSON object, whose ownership passes on here,
// and a plain text.
TResponseInfo Objeto(core::TJSONValuePtr json) { return TServerUtils::Result2JSON(std::move(json), false); }
TResponseInfo Texto(const std::string& texto) { return TServerUtils::Result2JSON(texto, false, false); }

}  // namespace

// The seam is a local static, built on the first call, so it exists even for code that registers a
// command while other globals are still being initialised. The reference is to the same object
// each time: what a subsystem sets is what GetResultSSLLocalAPI reads. The three accessors below
// work alike.
platform::Seam<TComandoJSON>& ComandoDadosCertificado() {
  static platform::Seam<TComandoJSON> seam(kNaoEncontrado);
  return seam;
}
platform::Seam<TComandoJSON>& ComandoArquivosPAFECF() {
  static platform::Seam<TComandoJSON> seam(kNaoEncontrado);
  return seam;
}
platform::Seam<TComandoJSON>& ComandoCalculaDescontoDaCampanha() {
  static platform::Seam<TComandoJSON> seam(kNaoEncontrado);
  return seam;
}
platform::Seam<printing::TFabricaImpressoraNaoFiscalAPI>& FabricaImpressoraNaoFiscalAPI() {
  static platform::Seam<printing::TFabricaImpressoraNaoFiscalAPI> seam(kNaoEncontrado);
  return seam;
}

TResponseInfo TEnderecadorDeWebServices::CallPOSTViaSoap(const std::string& pAPI, const std::string& pComando,
                                                         const std::string& pParamIn) {
  // The first two pieces are the fixed ones the dispatcher accepts, so a call from here always
  // passes its count and prefix checks and can fail only from the API name on.
  return CallPOSTServerMethod({"middleware", "rest", pAPI, pComando}, pParamIn);
}

TResponseInfo TEnderecadorDeWebServices::CallGETServerMethod(const core::TArguments& Argumentos) {
  // The empty body leaves the handlers with a null pointer, the same as a POST without a body.
  return CallPOSTServerMethod(Argumentos, "");
}

TResponseInfo TEnderecadorDeWebServices::CallPUTServerMethod(const core::TArguments&) { return {}; }

TResponseInfo TEnderecadorDeWebServices::CallDELETEServerMethod(const core::TArguments&) { return {}; }

TResponseInfo TEnderecadorDeWebServices::CallPOSTServerMethod(const core::TArguments& Argumentos,
                                                              const std::string& StrPost) {
  // A missing piece reads as empty text, so the names can be taken before the count is checked and
  // even a short request can be logged.
  auto argumento = [&](size_t i) { return i < Argumentos.size() ? Argumentos[i] : std::string(); };
  const std::string api = argumento(2), metodo = argumento(3);
  TResponseInfo resposta;
  bool encontrado = false;

  std::string erroJSON;
  // Owned here, outside the lambdas, because the handlers see it only through a raw pointer;
  // finaliza releases it on success and on failure.
  core::TJSONValuePtr corpo;
  if (!StrPost.empty()) corpo = TJSONUtil::ParseJSONText(StrPost, erroJSON);

  // The steps sit in a lambda so that its early returns leave only the lambda, and finaliza still
  // runs after each of them.
  auto atende = [&] {
    if (Argumentos.size() < 4) {
      RegistraLogChamada(api, metodo, "", "", kPoucosArgumentos);
      resposta = TServerUtils::Error2JSON(kPoucosArgumentos, false);
      return;
    }
    const std::string familia = core::UpperCase(argumento(0));
    // A wrong prefix sets no answer, which finaliza turns into not found. The comparison ignores
    // case: "DataSnap/Rest" passes.
    if ((familia != "DATASNAP" && familia != "MIDDLEWARE") || core::UpperCase(argumento(1)) != "REST") return;

    const bool trace = TServerUtils::GetGerarTrace();
    // Logged before the body is judged, so a malformed body shows in the trace even though the
    // call then fails.
    if (trace)
      RegistraLogChamada(api, metodo, Preenchido(StrPost) ? ParaTrace(StrPost) : "JSON não informado!", "", "");
    // A body that is not JSON is the caller's error, answered as such rather than read as no body.
    if (!corpo && Preenchido(StrPost)) throw core::TVexollException(erroJSON);

    const core::TJSONValue* dados = corpo.get();
    const std::string nome = core::UpperCase(api);
    // An empty text from a handler means the method is unknown or its subsystem is unset;
    // encontrado then stays false.
    auto atendeu = [&](TResponseInfo r) {
      resposta = std::move(r);
      encontrado = !resposta.Text.empty();
    };
    using E = EnumsServicosAPI;
    // The names differ, so at most one of these lines runs a handler. A name on none of them
    // leaves the answer empty and ends as not found; a new API needs its own line here.
    if (nome == "TCONEXAOAPI") atendeu(GetResultConexaoAPI(E::ServicosConexaoAPIFromStr(metodo), dados));
    if (nome == "TCONEXAOLOCALAPI") atendeu(GetResultConexaoLocalAPI(E::ServicosConexaoLocalAPIFromStr(metodo), dados));
    if (nome == "TFIDELIDADEAPI") atendeu(GetResultFidelidadeAPI(E::ServicosFidelidadeAPIFromStr(metodo), dados));
    if (nome == "TVEICULOAPI") atendeu(GetResultVeiculoAPI(E::ServicosVeiculoAPIFromStr(metodo), dados));
    if (nome == "TNFEAPI") atendeu(GetResultNFeAPI(E::ServicosNFeAPIFromStr(metodo), dados));
    if (nome == "TVENDAROAPI") atendeu(GetResultVendaroAPI(E::ServicosVendaroAPIFromStr(metodo), dados));
    if (nome == "TIMPRESSORANAOFISCALAPI")
      atendeu(GetResultImpressoraNaoFiscalAPI(E::ServicosImpressoraNaoFiscalAPIFromStr(metodo), dados));
    if (nome == "TNFELOCALAPI") atendeu(GetResultNFeLocalAPI(E::ServicosNFeLocalAPIFromStr(metodo), dados));
    if (nome == "TSSLAPI") atendeu(GetResultSSLAPI(E::ServicosSSLAPIFromStr(metodo), dados));
    if (nome == "TSSLLOCALAPI") atendeu(GetResultSSLLocalAPI(E::ServicosSSLLocalAPIFromStr(metodo), dados));
    if (nome == "TPAFAPI") atendeu(GetResultPAFAPI(E::ServicosPAFAPIFromStr(metodo), dados));
    if (nome == "TPAFLOCALAPI") atendeu(GetResultPAFLocalAPI(E::ServicosPafLocalAPIFromStr(metodo), dados));
    if (nome == "TVENDAROLOCALAPI") atendeu(GetResultVendaroLocalAPI(E::ServicosVendaroLocalAPIFromStr(metodo), dados));
    if (nome == "TMIDDLEWAREAPI") atendeu(GetResultMiddlewareAPI(E::ServicosMiddlewareAPIFromStr(metodo), dados));
    if (nome == "TCTEAPI") atendeu(GetResultCTeAPI(E::ServicosCTeAPIFromStr(metodo), dados));
    if (nome == "TMDFEAPI") atendeu(GetResultMDFeAPI(E::ServicosMDFeAPIFromStr(metodo), dados));
    // A handler that throws skips this line; the catch path below writes its own entry instead.
    if (trace) RegistraLogChamada(api, metodo, "", ParaTrace(resposta.Text), "");
  };

  // Whatever happens, a request nobody answered ends as not found.
  auto finaliza = [&] {
    corpo.reset();
    // The answer for too few arguments leaves encontrado false but already has a text, so it is
    // kept and not replaced by not found.
    if (!encontrado && resposta.Text.empty()) {
      RegistraLogChamada(api, metodo, "", "", kNaoEncontrado);
      resposta = TServerUtils::Error2JSON(kNaoEncontrado, false);
    }
  };

  // The message is copied out of the catch so that the clean-up, which may throw too, runs in a
  // try of its own. For TNFEAPI, Recusa throws, falha becomes "API não disponível para o WSLocal."
  // and that text is the error answered.
  std::string falha;
  try {
    atende();
    finaliza();
    return resposta;
  } catch (const std::exception& e) {
    falha = e.what();
  } catch (...) {
    falha = "Erro desconhecido.";
  }
  try {
    // The body still has to be released here. Any not-found answer this puts in resposta is
    // overwritten by the failure below.
    finaliza();
    RegistraLogChamada(api, metodo, "", "", "");
    resposta = TServerUtils::Error2JSON(falha, false);
  } catch (...) {
    // Reached when the clean-up or the log failed: the caller still gets the first failure, not
    // this second one.
    resposta = TServerUtils::Error2JSON(falha, false);
  }
  return resposta;
}

// --- the served APIs ---------------------------------------------------------------------------

TResponseInfo TEnderecadorDeWebServices::GetResultConexaoLocalAPI(TEnumServicos_TConexaoLocalAPI pMetodo,
                                                                  Corpo pParametros) {
  // A new object for each call, so nothing is carried from one request to the next.
  TConexaoLocalAPIJson api;
  switch (pMetodo) {
    case TConexaoLocalAPI_Sobre: return Objeto(api.Sobre(pParametros));
    case TConexaoLocalAPI_TestaComunicacao: return Objeto(api.TestaComunicacao(pParametros));
    default: return {};
  }
}

TResponseInfo TEnderecadorDeWebServices::GetResultSSLLocalAPI(TEnumServicos_TSSLLocalAPI pMetodo, Corpo pParametros) {
  // A local copy of the command is tested and then called, so both steps use the same one even if
  // the seam changes meanwhile.
  TComandoJSON comando = ComandoDadosCertificado().Get();
  if (pMetodo != TSSLLocalAPI_DadosCertificado || !comando) return {};
  return Objeto(comando(pParametros));
}

TResponseInfo TEnderecadorDeWebServices::GetResultPAFLocalAPI(TEnumServicos_TPafLocalAPI pMetodo, Corpo pParametros) {
  TComandoJSON comando = ComandoArquivosPAFECF().Get();
  if (pMetodo != TPafLocalAPI_ArquivosPAFECF || !comando) return {};
  return Objeto(comando(pParametros));
}

TResponseInfo TEnderecadorDeWebServices::GetResultVendaroLocalAPI(TEnumServicos_TVendaroLocalAPI pMetodo,
                                                                  Corpo pParametros) {
  // Checked before the seam, so a method other than the campaign discount is refused by name even
  // with no subsystem registered; only the served method can end as not found.
  if (pMetodo != TVendaroLocalAPI_CalculaDescontoDaCampanha)
    Recusa("Método \"" + EnumsServicosAPI::ServicosVendaroLocalAPIToStr(pMetodo) +
           "\" da API não disponível para o WSLocal.");
  TComandoJSON comando = ComandoCalculaDescontoDaCampanha().Get();
  if (!comando) return {};
  return Objeto(comando(pParametros));
}

TResponseInfo TEnderecadorDeWebServices::GetResultImpressoraNaoFiscalAPI(TEnumServicos_TImpressoraNaoFiscalAPI pMetodo,
                                                                         Corpo pParametros) {
  printing::TFabricaImpressoraNaoFiscalAPI fabrica = FabricaImpressoraNaoFiscalAPI().Get();
  // An unknown method or an unset factory returns before a printer object is built.
  if (pMetodo == TImpressoraNaoFiscalAPI_NaoEncontrado || !fabrica) return {};
  // The object lives for this one request and is destroyed on return, also when an operation
  // throws.
  std::unique_ptr<printing::IImpressoraNaoFiscalAPI> api = fabrica();
  if (!api) return {};
  switch (pMetodo) {
    case TImpressoraNaoFiscalAPI_InicializaImpressoraNaoFiscal:
      return Texto(api->InicializaImpressoraNaoFiscal(pParametros));
    case TImpressoraNaoFiscalAPI_Ativar: return Texto(api->Ativar());
    case TImpressoraNaoFiscalAPI_Desativar: return Texto(api->Desativar());
    case TImpressoraNaoFiscalAPI_imprimeTextoNaoFiscal:
      // This operation takes plain text, so the body's value is extracted first; the others with
      // an argument receive the parsed body itself.
      return Texto(api->imprimeTextoNaoFiscal(TJSONUtil::ValueText(pParametros)));
    case TImpressoraNaoFiscalAPI_imprimeDANFENFCe: return Texto(api->imprimeDANFENFCe(pParametros));
    case TImpressoraNaoFiscalAPI_imprimeDANFENM: return Texto(api->imprimeDANFENM(pParametros));
    case TImpressoraNaoFiscalAPI_imprimeEvento: return Texto(api->imprimeEvento(pParametros));
    case TImpressoraNaoFiscalAPI_CortarPapel: return Texto(api->CortarPapel());
    case TImpressoraNaoFiscalAPI_getAtivo: return Texto(api->getAtivo());
    case TImpressoraNaoFiscalAPI_SetvTroco: return Texto(api->SetvTroco(pParametros));
    case TImpressoraNaoFiscalAPI_ImprimirExtratoCFeSAT: return Texto(api->ImprimirExtratoCFeSAT(pParametros));
    case TImpressoraNaoFiscalAPI_ImprimirExtratoResumidoCFeSAT:
      return Texto(api->ImprimirExtratoResumidoCFeSAT(pParametros));
    case TImpressoraNaoFiscalAPI_ImprimirExtratoCancelamento:
      return Texto(api->ImprimirExtratoCancelamento(pParametros));
    case TImpressoraNaoFiscalAPI_AbrirGaveta: return Texto(api->AbrirGaveta());
    case TImpressoraNaoFiscalAPI_SetUsaCodigoEanImpressao: return Texto(api->SetUsaCodigoEanImpressao(pParametros));
    case TImpressoraNaoFiscalAPI_ImprimirCupomDeDesconto: return Texto(api->ImprimirCupomDeDesconto(pParametros));
    default: return {};
  }
}

// --- the refused APIs: whatever the method ---------------------------------------------------

TResponseInfo TEnderecadorDeWebServices::GetResultConexaoAPI(TEnumServicos_TConexaoAPI, Corpo) {
  Recusa(kNaoDisponivel);
}
TResponseInfo TEnderecadorDeWebServices::GetResultFidelidadeAPI(TEnumServicos_TFidelidadeAPI, Corpo) {
  // This refusal and the next name their API and begin with a blank, unlike kNaoDisponivel; the
  // caller receives the text exactly so.
  Recusa(" FidelidadeAPI - API não disponível para o WSLocal.");
}
TResponseInfo TEnderecadorDeWebServices::GetResultVeiculoAPI(TEnumServicos_TVeiculoAPI, Corpo) {
  Recusa(" VeiculoAPI - API não disponível para o WSLocal.");
}
TResponseInfo TEnderecadorDeWebServices::GetResultNFeAPI(TEnumServicos_TNFeAPI, Corpo) { Recusa(kNaoDisponivel); }
TResponseInfo TEnderecadorDeWebServices::GetResultVendaroAPI(TEnumServicos_TVendaroAPI, Corpo) {
  Recusa(kNaoDisponivel);
}
TResponseInfo TEnderecadorDeWebServices::GetResultNFeLocalAPI(TEnumServicos_TNFeLocalAPI, Corpo) {
  Recusa(kNaoDisponivel);
}
TResponseInfo TEnderecadorDeWebServices::GetResultSSLAPI(TEnumServicos_TSSLAPI, Corpo) { Recusa(kNaoDisponivel); }
TResponseInfo TEnderecadorDeWebServices::GetResultPAFAPI(TEnumServicos_TPAFAPI, Corpo) { Recusa(kNaoDisponivel); }
TResponseInfo TEnderecadorDeWebServices::GetResultMiddlewareAPI(TEnumServicos_TMiddlewareAPI, Corpo) {
  Recusa(kNaoDisponivel);
}
TResponseInfo TEnderecadorDeWebServices::GetResultCTeAPI(TEnumServicos_TCTeAPI, Corpo) { Recusa(kNaoDisponivel); }
TResponseInfo TEnderecadorDeWebServices::GetResultMDFeAPI(TEnumServicos_TMDFeAPI, Corpo) { Recusa(kNaoDisponivel); }

}  // namespace vx::host
