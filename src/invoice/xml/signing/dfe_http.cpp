/*
 * Turns a URL and the facade's timeout and proxy settings into one GET, returns the body, and
 * reports a malformed URL or a failed request as EZUZiDFeException.
 */
#include "invoice/xml/signing/dfe_http.h"

#include "core/http/cliente_http.h"
#include "invoice/model/dfe_exception.h"
#include "platform/exception.h"

namespace vx::invoice {

std::string TDFeHttpOpenSSL::HTTPGet(const std::string& AURL) {
  // Cleared before the URL is checked, so a refused one does not leave the codes of an earlier
  // call.
  FpHTTPResultCode = 0;
  FpInternalErrorCode = 0;
  core::TUrlHttp partes;
  if (!core::DivideUrlHttp(AURL, partes)) throw EZUZiDFeException("URL inválida: " + AURL);
  core::TPedidoHttp pedido;
  pedido.Url = AURL;
  // Milliseconds, at least one second: 200 becomes 1000, 5000 stays.
  const auto prazo = std::chrono::milliseconds(std::max(1000, FpDFeSSL.TimeOut));
  pedido.Conexao = prazo;
  pedido.Leitura = prazo;
  // A certificate is a few kilobytes: a minute ends a peer that sends it drop by drop.
  pedido.Total = std::max<std::chrono::milliseconds>(prazo, std::chrono::minutes(1));
  pedido.SegueRedirecionamento = true;
  if (!FpDFeSSL.ProxyHost.empty()) {
    pedido.ProxyHost = FpDFeSSL.ProxyHost;
    pedido.ProxyPorta = FpDFeSSL.ProxyPort.empty() ? 8080 : std::stoi(FpDFeSSL.ProxyPort);
    pedido.ProxyUsuario = FpDFeSSL.ProxyUser;
    pedido.ProxySenha = FpDFeSSL.ProxyPass;
  }
  try {
    const core::TRespostaHttp resposta = core::ExecutaHttp(pedido);
    FpHTTPResultCode = resposta.Status;
    return resposta.Corpo;
  } catch (const platform::Exception& e) {
    // The HTTP status is still 0 here, as the throw came before its assignment.
    FpInternalErrorCode = -1;
    throw EZUZiDFeException("Erro ao baixar " + AURL + ": " + e.what());
  }
}

}  // namespace vx::invoice
