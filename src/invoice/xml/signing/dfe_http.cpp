#include "invoice/xml/signing/dfe_http.h"

#include <httplib.h>

#include "invoice/model/dfe_exception.h"

namespace vx::invoice {

std::string TDFeHttpOpenSSL::HTTPGet(const std::string& AURL) {
  FpHTTPResultCode = 0;
  FpInternalErrorCode = 0;
  // "scheme://host[:port]" and the path that follows it.
  const size_t esquema = AURL.find("://");
  if (esquema == std::string::npos) throw EZUZiDFeException("URL inválida: " + AURL);
  const size_t barra = AURL.find('/', esquema + 3);
  const std::string base = barra == std::string::npos ? AURL : AURL.substr(0, barra);
  const std::string caminho = barra == std::string::npos ? "/" : AURL.substr(barra);

  httplib::Client cliente(base);
  const int segundos = std::max(1, FpDFeSSL.TimeOut / 1000);
  cliente.set_connection_timeout(segundos);
  cliente.set_read_timeout(segundos);
  cliente.set_write_timeout(segundos);
  cliente.set_follow_location(true);
  if (!FpDFeSSL.ProxyHost.empty()) {
    cliente.set_proxy(FpDFeSSL.ProxyHost, FpDFeSSL.ProxyPort.empty() ? 8080 : std::stoi(FpDFeSSL.ProxyPort));
    if (!FpDFeSSL.ProxyUser.empty()) cliente.set_proxy_basic_auth(FpDFeSSL.ProxyUser, FpDFeSSL.ProxyPass);
  }
  const httplib::Result resposta = cliente.Get(caminho);
  if (!resposta) {
    FpInternalErrorCode = static_cast<int>(resposta.error());
    throw EZUZiDFeException("Erro ao baixar " + AURL + ": " + httplib::to_string(resposta.error()));
  }
  FpHTTPResultCode = resposta->status;
  return resposta->body;
}

}  // namespace vx::invoice
