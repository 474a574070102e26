#pragma once
// The client side of the back-office middleware link: it opens sessions, posts signed JSON
// requests and turns the replies into result envelopes. It keeps nothing between calls:
// each caller holds its own session id (0 or less: none) and hands it in by reference.
#include <cstdint>
#include <memory>
#include <string>

#include "core/json/api_result.h"
#include "core/json/json_util.h"

namespace vx::core {
class TCfgProxy;
}

namespace vx::dataload {

// Environment variables that replace the middleware's built-in user and password (never logged).
inline constexpr const char* kVarUsuarioMiddleware = "VEXOLL_MIDDLEWARE_USUARIO";
inline constexpr const char* kVarSenhaMiddleware = "VEXOLL_MIDDLEWARE_SENHA";

// The text that the middleware puts in a reply when the session has expired.
inline constexpr const char* kSessaoExpirada = "ID de acesso expirado [Vexoli Middleware].";

// The group of every request to the middleware: the service's stop ends them all at once
// (core::EncerraGrupoHttp).
inline constexpr int kGrupoHttpMiddleware = 1;

// The settings of one HTTP client of the middleware link.
class THTTPClienteWS {
 public:
  std::string ContentType = "application/json;charset=UTF-8";
  bool BasicAuthentication = false;
  std::string Usuario;
  std::string Senha;
  std::string TokenJwt;
  int64_t ConnectTimeOutMs = 30000;
  int64_t ReadTimeOutMs = 600000;
  std::string ProxyHost;
  int32_t ProxyPort = 0;
  std::string ProxyUsuario;
  std::string ProxySenha;

  // Posts the body to the address and gives the reply body and status. A failure to connect,
  // send or receive raises its message.
  std::string Post(const std::string& pURL, const std::string& pCorpo, int& pStatus) const;
  // The same with the reply body written to the file pArquivo (made or emptied) as it
  // arrives, so that a reply of any size costs no memory.
  void Post(const std::string& pURL, const std::string& pCorpo, const std::string& pArquivo, int& pStatus) const;
};

class TClientWS {
 public:
  TClientWS() = delete;

  // Basic authentication with the middleware's user (default "vexoll") and password (default
  // "905718"); a JWT goes as a bearer token when basic authentication is off. Connects within
  // 30 s; reads within pTimeOut seconds, 600 s when pTimeOut is 0 or less.
  static std::unique_ptr<THTTPClienteWS> GetWS(bool pBasicAuthentication, const std::string& pTokenJwt,
                                               const core::TCfgProxy* pCfgProxy, int32_t pTimeOut);
  // The trimmed address, "/", the method path and, when given, "/" and the URL parameter;
  // no "/" is doubled.
  static std::string GetURL(const std::string& pEnderecoWS, const std::string& pMetodo,
                            const std::string& pURLParam = "");
  // The session-opening request: VersaoLayout, CodigoEmpresa, UserOS, DataSolicitacao,
  // NomeMaquina, VersaoBase, NomeSistema, VersaoSistema, TipoRetorno, in this order.
  static core::TJSONValuePtr GetJSONParametrosConexaoMiddleware(const std::string& pTipoRetorno);
  // Posts the session-opening request and gives the reply's HTTP status (0 when none came).
  static int ConectaMiddleware(const std::string& pEnderecoWS, const std::string& pTipoRetorno, std::string& pRetorno,
                               const core::TCfgProxy* pCfgProxy, int32_t pTimeOut);
  // pSessao while it is a session and no new one is asked for; otherwise a new session. A
  // reply that is not HTTP 200 or holds no session id > 0 fails the opening.
  static int64_t Conecta(const std::string& pEnderecoWS, bool pForcaConexao, const core::TCfgProxy* pCfgProxy,
                         int32_t pTimeOut, int64_t pSessao);
  // {"Parametros":{"Id":id,"Dados":data},"Assinatura":keyed MD5 of the letters and digits of
  // the "Parametros" JSON}. The data is copied.
  static core::TJSONValuePtr GetJParam(const core::TJSONValue* pDados, int64_t pIdConexao);
  // Sends one signed request and gives the reply text; opens a session first when asked or
  // when pIdConexao holds none, and renews an expired session once. pIdConexao ends holding
  // the session the request went with.
  static std::string _ExecutaServico(const std::string& pEnderecoWS, const std::string& pMetodo,
                                     const core::TCfgProxy* pCfgProxy, int32_t pTimeOut, bool pForcaConexao,
                                     const core::TJSONValue* pDados, int64_t& pIdConexao);
  // The same with the reply written to the file pArquivo as it arrives instead of given.
  static void _ExecutaServicoArquivo(const std::string& pEnderecoWS, const std::string& pMetodo,
                                     const core::TCfgProxy* pCfgProxy, int32_t pTimeOut, bool pForcaConexao,
                                     const core::TJSONValue* pDados, int64_t& pIdConexao,
                                     const std::string& pArquivo);
  // The same with the read time-out of 600 s, the reply turned into an envelope with its content.
  static std::shared_ptr<core::TAPIResult> ExecutaServico(const std::string& pEnderecoWS, const std::string& pMetodo,
                                                          const core::TCfgProxy* pCfgProxy, bool pForcaConexao,
                                                          const core::TJSONValue* pDados, int64_t& pIdConexao);
  // The envelope of a reply text: not JSON gives an error envelope, {"error": x} one with x;
  // a JSON value that is not an object raises.
  static std::shared_ptr<core::TAPIResult> TrataRetorno(const std::string& pRetorno, bool pLeConteudo);
  // An envelope with the error flag, code 0 and the message.
  static std::shared_ptr<core::TAPIResult> GetAPIResultErro(const std::string& pMensagem);
  static std::string GetConexaoErro(const std::string& pMsg, const std::string& pEnderecoWS,
                                    const std::string& pMetodo);
  // Posts {} to "TConexaoAPI/Sobre" and gives the reply's HTTP status.
  static int SobreMiddleware(const std::string& pEnderecoWS, const core::TCfgProxy* pCfgProxy, std::string& pRetorno,
                             int32_t pTimeOut);
  // The middleware's version information object (the reply's "result" when it has one);
  // none when the reply is empty. It is not read into the process's own version record,
  // whose values are this program's.
  static core::TJSONValuePtr Sobre(const std::string& pEnderecoWS, const core::TCfgProxy* pCfgProxy,
                                   int32_t pTimeOut);
};

}  // namespace vx::dataload
