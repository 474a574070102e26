#pragma once
// The one HTTP client of the service's outgoing requests (the callbacks to the POS, the
// middleware, the certificate download): the URL split, the time-outs and a total deadline,
// a proxy, basic or bearer authentication, and TLS that verifies the peer against the
// system's CA store (OpenSSL's default paths, so SSL_CERT_FILE and SSL_CERT_DIR hold).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/exception.h"

namespace vx::core {

// "scheme://host[:port]" and the path after it ("/" when there is none).
struct TUrlHttp {
  std::string Base;
  std::string Caminho;
};
// False when the text is not an http:// or https:// address with a host.
bool DivideUrlHttp(const std::string& pUrl, TUrlHttp& pPartes);

struct TPedidoHttp {
  std::string Metodo = "GET";  // "GET" or "POST"
  std::string Url;
  std::string Corpo;
  std::string ContentType;
  std::chrono::milliseconds Conexao{30000};
  // Each read and write; a peer that answers drop by drop is ended by Total.
  std::chrono::milliseconds Leitura{30000};
  // The whole request, from the connection to the last byte; zero leaves only the above.
  std::chrono::milliseconds Total{0};
  // Basic authentication when Usuario is set, otherwise a bearer token when set.
  std::string Usuario;
  std::string Senha;
  std::string TokenBearer;
  std::string ProxyHost;
  int32_t ProxyPorta = 0;
  std::string ProxyUsuario;
  std::string ProxySenha;
  bool SegueRedirecionamento = false;
  // When set, the answer's body goes here piece by piece instead of into TRespostaHttp::Corpo;
  // false ends the transfer (a failed request).
  std::function<bool(const char* pDados, std::size_t pTamanho)> Receptor;
  // Not 0: the request belongs to a group that another thread can end at once (EncerraGrupoHttp).
  int Grupo = 0;
};

// Why no answer came, for callers that tell the cases apart.
enum class THttpFalha { hfConexao, hfTempoConexao, hfLeitura, hfEscrita, hfCancelada, hfTls, hfOutra };

// A request that got no whole answer; the message is the transport error's name.
class EHttpTransporte : public platform::Exception {
 public:
  EHttpTransporte(THttpFalha pFalha, std::string pMensagem) : Exception(std::move(pMensagem)), FFalha(pFalha) {}
  std::string ClassName() const override { return "EHttpTransporte"; }
  THttpFalha Falha() const { return FFalha; }

 private:
  THttpFalha FFalha;
};

struct TRespostaHttp {
  int Status = 0;
  std::string Corpo;
};

// Sends the request and gives the answer, whatever its status. Throws platform::Exception for
// an address that is not http(s) ("Endereço inválido: <url>"), and EHttpTransporte when no
// answer comes (its message the transport's error name: "Connection", "Read",
// "SSLServerVerification"…).
TRespostaHttp ExecutaHttp(const TPedidoHttp& pPedido);

// Ends the requests of group pGrupo in flight and, until the group is opened again (pEncerra
// false), every one of that group sent after: each fails as a cancelled request (hfCancelada).
// A service that stops uses it, so that no peer's slow answer holds its stop.
void EncerraGrupoHttp(int pGrupo, bool pEncerra = true);

}  // namespace vx::core
