/*
 * Opens sessions with the middleware over HTTP, sends it signed JSON and gives the reply back as
 * text, as a file or as a result envelope. The service calls all pass through EnviaClientWS, which
 * settles the session, builds the URL and the signed body, and leaves the actual post to a
 * callback that also reports an expired session. The Post methods turn transport failures into
 * messages, and the service calls log these with the method's name and throw them again. The
 * session id belongs to the caller and is updated in place, so the next call must be given the
 * same variable to reuse a renewed session.
 */
#include "dataload/client_ws.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string_view>
#include <vector>

#include "core/config/cfg_equipamentos.h"
#include "core/functions.h"
#include "core/http/cliente_http.h"
#include "core/security/security.h"
#include "core/settings/log_writer.h"
#include "core/settings/version_info.h"
#include "core/system_helpers.h"
#include "core/vexoll_exception.h"
#include "enums/t_enum.h"
#include "platform/datetime.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

constexpr const char* kClientWSMetodoConexao = "TConexaoAPI/ConectaMiddleware";
constexpr const char* kClientWSMetodoSobre = "TConexaoAPI/Sobre";

// A variable that is set but empty counts as unset, so the default applies.
std::string ValorOuPadraoClientWS(const char* pVariavel, const char* pPadrao) {
  if (const char* v = std::getenv(pVariavel); v && *v) return v;
  return pPadrao;
}

// Used both in the session-opening request and in the signature of later requests, so the two
// carry the same company code.
int32_t CodigoEmpresaClientWS() { return enums::TEnum::CodigoEmpresaToInt(enums::TEnumCodigoEmpresa_VEXOLL); }

// Logs before it throws, so the failure is recorded even if a caller swallows the exception. Being
// noreturn, it can end the catch block of a function that must return a value.
[[noreturn]] void FalhaServicoClientWS(const std::string& pMetodo, const std::string& pMensagem) {
  const std::string texto = "Erro ao executar serviço [" + pMetodo + "] : " + pMensagem;
  core::RegistraLog(texto);
  throw core::TVexollException(texto);
}

// Posts a signed body to the URL and tells whether the reply says the session expired.
using TEnvioClientWS = std::function<bool(const THTTPClienteWS& pWS, const std::string& pURL, const std::string& pCorpo)>;

// One request with the session renewal of an expired one. pNovaSessao tells whether the
// reply kept came through a session opened for it.
void EnviaClientWS(const std::string& pEnderecoWS, const std::string& pMetodo, const core::TCfgProxy* pCfgProxy,
                   int32_t pTimeOut, bool pForcaConexao, const core::TJSONValue* pDados, int64_t& pIdConexao,
                   bool& pNovaSessao, const TEnvioClientWS& pEnvia) {
  pNovaSessao = false;
  if (pForcaConexao || pIdConexao <= 0) {
    // The id is replaced only when Conecta returns; if the opening throws, the caller keeps the id
    // it had.
    pIdConexao = TClientWS::Conecta(pEnderecoWS, true, pCfgProxy, pTimeOut, pIdConexao);
    pNovaSessao = true;
  }
  const auto ws = TClientWS::GetWS(true, "", pCfgProxy, pTimeOut);
  const std::string url = TClientWS::GetURL(pEnderecoWS, pMetodo);
  // The body is built anew at each send because the session id lies inside the signed part: after
  // a renewal, both the id and the signature must change.
  const auto envia = [&] {
    return pEnvia(*ws, url, TJSONUtil::ToString(TClientWS::GetJParam(pDados, pIdConexao).get()));
  };
  // The send stands first in the condition, so it happens whether or not the session is new. With
  // an expired id 41, the request goes out with 41, Conecta gives 57, and it goes out once more
  // with 57. The second answer is not tested, and a session opened just above is not renewed,
  // which limits a call to two sends.
  if (envia() && !pNovaSessao) {
    pIdConexao = TClientWS::Conecta(pEnderecoWS, true, pCfgProxy, pTimeOut, pIdConexao);
    pNovaSessao = true;
    envia();
  }
}

std::string EnviaTextoClientWS(const std::string& pEnderecoWS, const std::string& pMetodo,
                               const core::TCfgProxy* pCfgProxy, int32_t pTimeOut, bool pForcaConexao,
                               const core::TJSONValue* pDados, int64_t& pIdConexao, bool& pNovaSessao) {
  // Each send overwrites this text, so after a renewal the caller gets the second reply and not
  // the expiry notice.
  std::string retorno;
  EnviaClientWS(pEnderecoWS, pMetodo, pCfgProxy, pTimeOut, pForcaConexao, pDados, pIdConexao, pNovaSessao,
                [&](const THTTPClienteWS& pWS, const std::string& pURL, const std::string& pCorpo) {
                  int status = 0;
                  retorno = pWS.Post(pURL, pCorpo, status);
                  // Expiry is recognised by the reply's text alone; the HTTP status plays no part
                  // and is not passed on to the caller.
                  return retorno.find(kSessaoExpirada) != std::string::npos;
                });
  return retorno;
}

// The file holds the text, also across the pieces it is read in.
bool ArquivoContemClientWS(const std::string& pArquivo, std::string_view pTexto) {
  std::ifstream entrada(pArquivo, std::ios::binary);
  std::vector<char> pedaco(64 * 1024);
  std::string janela;
  // The last piece is usually shorter than the buffer, which makes read fail although bytes
  // arrived; the gcount test keeps that tail in the search. A file that cannot be opened yields no
  // bytes and so counts as not holding the text.
  while (entrada.read(pedaco.data(), static_cast<std::streamsize>(pedaco.size())) || entrada.gcount() > 0) {
    janela.append(pedaco.data(), static_cast<size_t>(entrada.gcount()));
    if (janela.find(pTexto) != std::string::npos) return true;
    // Keeps the last size - 1 characters, the most of a split match that can lie in this piece.
    // For a text of 5 characters and a window of 100, 96 are erased and 4 stay; a window shorter
    // than 4 is kept whole, as min makes the count 0.
    janela.erase(0, janela.size() - std::min(janela.size(), pTexto.size() - 1));
  }
  return false;
}

// The request with the link's settings.
core::TPedidoHttp PedidoClientWS(const THTTPClienteWS& pWS, const std::string& pURL, const std::string& pCorpo) {
  core::TPedidoHttp pedido;
  pedido.Metodo = "POST";
  pedido.Url = pURL;
  pedido.Corpo = pCorpo;
  pedido.ContentType = pWS.ContentType;
  pedido.Conexao = std::chrono::milliseconds(pWS.ConnectTimeOutMs);
  pedido.Leitura = std::chrono::milliseconds(pWS.ReadTimeOutMs);
  // The two ways to authenticate exclude each other: with basic authentication on, a token in
  // TokenJwt is not passed on.
  if (pWS.BasicAuthentication) {
    pedido.Usuario = pWS.Usuario;
    pedido.Senha = pWS.Senha;
  } else {
    pedido.TokenBearer = pWS.TokenJwt;
  }
  pedido.ProxyHost = pWS.ProxyHost;
  pedido.ProxyPorta = pWS.ProxyPort;
  pedido.ProxyUsuario = pWS.ProxyUsuario;
  pedido.ProxySenha = pWS.ProxySenha;
  pedido.Grupo = kGrupoHttpMiddleware;
  return pedido;
}

// The text of a request that got no whole reply. Each says "connection", which makes the load
// take it as the middleware being unreachable (the run stops and asks the same window next
// time) rather than as a table without data; a refused connection says so in the words the
// load looks for to ask whether the middleware is running.
std::string FalhaTransporteClientWS(const core::EHttpTransporte& pErro) {
  switch (pErro.Falha()) {
    case core::THttpFalha::hfConexao: return "Connection refused or unreachable (no connection to the middleware)";
    case core::THttpFalha::hfTempoConexao: return "Connection timed out (no connection to the middleware)";
    case core::THttpFalha::hfLeitura:
      return "Connection lost: the reply was cut, reset, incomplete or did not come in time (Read)";
    case core::THttpFalha::hfEscrita: return "Connection lost while sending the request (Write)";
    // Other kinds of failure keep the transport's own message behind the word the load looks for.
    default: return "Connection failed: " + pErro.Message();
  }
}

}  // namespace

std::string THTTPClienteWS::Post(const std::string& pURL, const std::string& pCorpo, int& pStatus) const {
  // Cleared first, so that a caller catching the exception finds 0 and not a status from an
  // earlier request.
  pStatus = 0;
  try {
    core::TRespostaHttp resposta = core::ExecutaHttp(PedidoClientWS(*this, pURL, pCorpo));
    pStatus = resposta.Status;
    // The move is needed because returning a member of a local object would copy the whole reply
    // body.
    return std::move(resposta.Corpo);
  } catch (const core::EHttpTransporte& e) {
    throw platform::Exception(FalhaTransporteClientWS(e));
  }
}

void THTTPClienteWS::Post(const std::string& pURL, const std::string& pCorpo, const std::string& pArquivo,
                          int& pStatus) const {
  pStatus = 0;
  // Truncating matters when a request is repeated after a session renewal: the expiry reply from
  // the first send is wiped before the second one arrives.
  std::ofstream saida(pArquivo, std::ios::binary | std::ios::trunc);
  if (!saida) throw platform::Exception("Não foi possível gravar o arquivo " + pArquivo);
  core::TPedidoHttp pedido = PedidoClientWS(*this, pURL, pCorpo);
  // Hands the stream's state back to the HTTP layer after each piece, so a failed write, such as
  // on a full disk, is reported as false.
  pedido.Receptor = [&](const char* pDados, size_t pTamanho) {
    return static_cast<bool>(saida.write(pDados, static_cast<std::streamsize>(pTamanho)));
  };
  try {
    pStatus = core::ExecutaHttp(pedido).Status;
  } catch (const core::EHttpTransporte& e) {
    // A failed write can surface here as a transport error. Closing flushes what is left, and the
    // stream keeps its failed state, so the file's own problem is reported ahead of a misleading
    // message about the connection.
    saida.close();
    if (!saida) throw platform::Exception("Não foi possível gravar o arquivo " + pArquivo);
    throw platform::Exception(FalhaTransporteClientWS(e));
  }
  // The last bytes may still sit in the stream's buffer, so success is known only after the close.
  saida.close();
  if (!saida) throw platform::Exception("Não foi possível gravar o arquivo " + pArquivo);
}

std::unique_ptr<THTTPClienteWS> TClientWS::GetWS(bool pBasicAuthentication, const std::string& pTokenJwt,
                                                 const core::TCfgProxy* pCfgProxy, int32_t pTimeOut) {
  auto ws = std::make_unique<THTTPClienteWS>();
  ws->BasicAuthentication = pBasicAuthentication;
  // Without basic authentication, user and password stay empty and the environment variables are
  // not read.
  if (pBasicAuthentication) {
    ws->Usuario = ValorOuPadraoClientWS(kVarUsuarioMiddleware, "vexoll");
    ws->Senha = ValorOuPadraoClientWS(kVarSenhaMiddleware, "905718");
  }
  ws->TokenJwt = pTokenJwt;
  ws->ConnectTimeOutMs = 30000;
  // The value is widened to 64 bits before it is multiplied: 90 gives 90000 ms, and 3000000 gives
  // 3000000000 ms, which would overflow 32 bits.
  ws->ReadTimeOutMs = pTimeOut > 0 ? int64_t{pTimeOut} * 1000 : 600000;
  // A null configuration leaves the proxy host empty and the port 0, as the class sets them.
  if (pCfgProxy) {
    ws->ProxyHost = pCfgProxy->Host;
    ws->ProxyPort = pCfgProxy->Porta;
    ws->ProxyUsuario = pCfgProxy->Usuario;
    ws->ProxySenha = pCfgProxy->Senha;
  }
  return ws;
}

std::string TClientWS::GetURL(const std::string& pEnderecoWS, const std::string& pMetodo,
                              const std::string& pURLParam) {
  // "host" and "host/" with the method "A/B" both give "host/A/B".
  std::string url = core::Trim(pEnderecoWS);
  if (url.empty() || url.back() != '/') url += '/';
  url += pMetodo;
  // A parameter of blanks alone counts as none; otherwise it is appended as given, without
  // trimming or escaping.
  if (!core::Trim(pURLParam).empty()) {
    if (url.back() != '/') url += '/';
    url += pURLParam;
  }
  return url;
}

core::TJSONValuePtr TClientWS::GetJSONParametrosConexaoMiddleware(const std::string& pTipoRetorno) {
  const auto sobre = core::TSobreVendaro::GetInstance();
  auto json = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(json.get(), "VersaoLayout", TJSONUtil::SetInt(2));
  TJSONUtil::Add(json.get(), "CodigoEmpresa", TJSONUtil::SetInt(CodigoEmpresaClientWS()));
  TJSONUtil::Add(json.get(), "UserOS", TJSONUtil::NewJSONString(core::TFuncoesWindows::UsuarioWindows()));
  TJSONUtil::Add(json.get(), "DataSolicitacao", TJSONUtil::NewJSONString(platform::FormatDateTimeBR(platform::Now())));
  TJSONUtil::Add(json.get(), "NomeMaquina", TJSONUtil::NewJSONString(core::TFuncoesWindows::NomeMaquina()));
  TJSONUtil::Add(json.get(), "VersaoBase", TJSONUtil::SetInt(sobre->BancoVersao()));
  TJSONUtil::Add(json.get(), "NomeSistema", TJSONUtil::NewJSONString("Vexoli Middleware"));
  TJSONUtil::Add(json.get(), "VersaoSistema", TJSONUtil::NewJSONString(sobre->SistemaVersao()));
  TJSONUtil::Add(json.get(), "TipoRetorno", TJSONUtil::NewJSONString(pTipoRetorno));
  return json;
}

int TClientWS::ConectaMiddleware(const std::string& pEnderecoWS, const std::string& pTipoRetorno,
                                 std::string& pRetorno, const core::TCfgProxy* pCfgProxy, int32_t pTimeOut) {
  // Built outside the try block so that the catch below can quote the request in its message.
  const std::string pedido = TJSONUtil::ToString(GetJSONParametrosConexaoMiddleware(pTipoRetorno).get());
  int status = 0;
  try {
    pRetorno = GetWS(true, "", pCfgProxy, pTimeOut)->Post(GetURL(pEnderecoWS, kClientWSMetodoConexao), pedido, status);
  } catch (const std::exception& e) {
    throw core::TVexollException(
        GetConexaoErro(std::string(e.what()) + " - JSON: " + pedido, pEnderecoWS, "TClientWS.ConectaMiddleware"));
  }
  return status;
}

int64_t TClientWS::Conecta(const std::string& pEnderecoWS, bool pForcaConexao, const core::TCfgProxy* pCfgProxy,
                           int32_t pTimeOut, int64_t pSessao) {
  // An existing id is returned without asking the middleware whether it still holds; an expiry
  // shows up in the reply to the next request.
  if (!pForcaConexao && pSessao > 0) return pSessao;
  std::string retorno;
  const int status = ConectaMiddleware(pEnderecoWS, "S", retorno, pCfgProxy, pTimeOut);
  std::string texto = core::Trim(retorno);
  // A request sent with no session would only be refused by the middleware, under a
  // message that hides why: the opening fails here and says what the middleware answered.
  const auto semSessao = [&] {
    return core::TVexollException(GetConexaoErro(
        "sessão não aberta (HTTP " + std::to_string(status) + (texto.empty() ? ", resposta vazia)" : ")"), pEnderecoWS,
        "TClientWS.Conecta"));
  };
  if (status != 200 || texto.empty()) throw semSessao();
  // Strips the JSON wrapper by plain text removal, so {"result":{"SessaoID":57}} becomes 57 and a
  // bare 57 passes unchanged. The match is exact: a reply with blanks between these tokens would
  // keep its wrapper.
  for (const char* envoltorio : {"{\"result\":{\"SessaoID\":", "}}"})
    for (size_t p; (p = texto.find(envoltorio)) != std::string::npos;) texto.erase(p, std::char_traits<char>::length(envoltorio));
  const int64_t sessao = core::StrToInt64(core::Trim(texto));
  if (sessao <= 0) throw semSessao();
  return sessao;
}

core::TJSONValuePtr TClientWS::GetJParam(const core::TJSONValue* pDados, int64_t pIdConexao) {
  auto parametros = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(parametros.get(), "Id", TJSONUtil::SetInt64(pIdConexao));
  // Without data the member is still there, as a JSON null, so the signed text has the same two
  // members in either case.
  TJSONUtil::Add(parametros.get(), "Dados", pDados ? TJSONUtil::Clone(pDados) : TJSONUtil::SetNull());
  // The signature covers the serialized text, so the order in which Id and Dados were added
  // counts: {"Id":57,"Dados":null} is signed as Id57Dadosnull. It must be computed before the
  // object is moved into the envelope below, which leaves the pointer empty.
  const std::string assinatura =
      core::MD5_WS(CodigoEmpresaClientWS(), core::LetrasENumeros(TJSONUtil::ToString(parametros.get())));
  auto envelope = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(envelope.get(), "Parametros", std::move(parametros));
  TJSONUtil::Add(envelope.get(), "Assinatura", TJSONUtil::NewJSONString(assinatura));
  return envelope;
}

std::string TClientWS::_ExecutaServico(const std::string& pEnderecoWS, const std::string& pMetodo,
                                       const core::TCfgProxy* pCfgProxy, int32_t pTimeOut, bool pForcaConexao,
                                       const core::TJSONValue* pDados, int64_t& pIdConexao) {
  try {
    // EnviaTextoClientWS needs this variable, but the answer goes unused here: the single renewal
    // has already taken place inside the call.
    bool novaSessao = false;
    return EnviaTextoClientWS(pEnderecoWS, pMetodo, pCfgProxy, pTimeOut, pForcaConexao, pDados, pIdConexao,
                              novaSessao);
  } catch (const std::exception& e) {
    FalhaServicoClientWS(pMetodo, e.what());
  }
}

void TClientWS::_ExecutaServicoArquivo(const std::string& pEnderecoWS, const std::string& pMetodo,
                                       const core::TCfgProxy* pCfgProxy, int32_t pTimeOut, bool pForcaConexao,
                                       const core::TJSONValue* pDados, int64_t& pIdConexao,
                                       const std::string& pArquivo) {
  try {
    bool novaSessao = false;
    EnviaClientWS(pEnderecoWS, pMetodo, pCfgProxy, pTimeOut, pForcaConexao, pDados, pIdConexao, novaSessao,
                  [&](const THTTPClienteWS& pWS, const std::string& pURL, const std::string& pCorpo) {
                    int status = 0;
                    pWS.Post(pURL, pCorpo, pArquivo, status);
                    // Post has closed the file by now, so the search reads the complete reply from
                    // disk. If Post throws instead, the file is not removed and may hold part of a
                    // reply, so its presence proves nothing to a caller.
                    return ArquivoContemClientWS(pArquivo, kSessaoExpirada);
                  });
  } catch (const std::exception& e) {
    FalhaServicoClientWS(pMetodo, e.what());
  }
}

std::shared_ptr<core::TAPIResult> TClientWS::ExecutaServico(const std::string& pEnderecoWS,
                                                            const std::string& pMetodo,
                                                            const core::TCfgProxy* pCfgProxy, bool pForcaConexao,
                                                            const core::TJSONValue* pDados, int64_t& pIdConexao) {
  try {
    bool forca = pForcaConexao;
    // Runs at most twice. If the first reply came through the old session and its message shows
    // the expiry, forca makes the second pass open a session; novaSessao is then true, and that
    // result is returned whatever it says.
    for (;;) {
      bool novaSessao = false;
      const std::string retorno =
          EnviaTextoClientWS(pEnderecoWS, pMetodo, pCfgProxy, 0, forca, pDados, pIdConexao, novaSessao);
      auto resultado = TrataRetorno(retorno, true);
      // The renewal above looks at the raw reply; this one catches an expiry that only the
      // envelope's message shows, and still sends at most once more.
      if (novaSessao || resultado->Controle()->Msg.find(kSessaoExpirada) == std::string::npos) return resultado;
      forca = true;
    }
  } catch (const std::exception& e) {
    FalhaServicoClientWS(pMetodo, e.what());
  }
}

std::shared_ptr<core::TAPIResult> TClientWS::TrataRetorno(const std::string& pRetorno, bool pLeConteudo) {
  try {
    const core::TJSONValuePtr json = TJSONUtil::ParseJSONText(pRetorno);
    // Unparseable text becomes an error envelope and does not throw, so callers must look at the
    // Err flag as well as catch exceptions.
    if (!json) return GetAPIResultErro("Retorno não é um JSON válido. [TClientWS.TrataRetorno].");
    if (!TJSONUtil::IsObject(json.get())) throw platform::Exception("O retorno não é um objeto JSON.");
    // Tested before the envelope is read, so an "error" member wins over anything else in the
    // object.
    if (const core::TJSONValue* erro = TJSONUtil::GetValue(json.get(), "error"))
      return GetAPIResultErro(TJSONUtil::ValueText(erro));
    return core::TAPIResultHelper::fromJSON(json.get(), pLeConteudo);
  } catch (const std::exception& e) {
    // Also catches the exception thrown above for a value that is not an object, so it too is
    // logged and gets the suffix naming this method.
    const std::string texto = std::string(e.what()) + " [TClientWS.TrataRetorno]";
    core::RegistraLog(texto);
    throw core::TVexollException(texto);
  }
}

std::shared_ptr<core::TAPIResult> TClientWS::GetAPIResultErro(const std::string& pMensagem) {
  auto resultado = std::make_shared<core::TAPIResult>();
  resultado->Controle()->Err = true;
  resultado->Controle()->Cod = enums::TEnumAPIResultCodNaoDefinido;
  resultado->Controle()->Msg = pMensagem;
  return resultado;
}

std::string TClientWS::GetConexaoErro(const std::string& pMsg, const std::string& pEnderecoWS,
                                      const std::string& pMetodo) {
  return "Erro ao realizar conexão com o Middleware: " + pMsg + " [" + pMetodo + "]. Endereço WS: " + pEnderecoWS;
}

int TClientWS::SobreMiddleware(const std::string& pEnderecoWS, const core::TCfgProxy* pCfgProxy,
                               std::string& pRetorno, int32_t pTimeOut) {
  int status = 0;
  try {
    // The body is a bare {}, with neither session id nor signature, so this call works without
    // opening a session.
    pRetorno = GetWS(true, "", pCfgProxy, pTimeOut)->Post(GetURL(pEnderecoWS, kClientWSMetodoSobre), "{}", status);
  } catch (const std::exception& e) {
    FalhaServicoClientWS(kClientWSMetodoSobre, e.what());
  }
  return status;
}

core::TJSONValuePtr TClientWS::Sobre(const std::string& pEnderecoWS, const core::TCfgProxy* pCfgProxy,
                                     int32_t pTimeOut) {
  std::string retorno;
  // The HTTP status is dropped here; the outcome rests on the reply's text alone.
  SobreMiddleware(pEnderecoWS, pCfgProxy, retorno, pTimeOut);
  if (core::Trim(retorno).empty()) return nullptr;
  core::TJSONValuePtr json = TJSONUtil::ParseJSONText(retorno);
  if (!TJSONUtil::IsObject(json.get())) FalhaServicoClientWS(kClientWSMetodoSobre, "Retorno não é um JSON válido.");
  // The pointer leads into json, which is freed on return, so the inner object must be cloned.
  if (const core::TJSONValue* resultado = TJSONUtil::GetObj(json.get(), "result")) return TJSONUtil::Clone(resultado);
  return json;
}

}  // namespace vx::dataload
