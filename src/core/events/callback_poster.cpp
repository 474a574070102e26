/*
 * Sends one callback through the shared HTTP client: it checks the address, fills a POST request
 * and returns the answer's status, and an exception from the exchange is raised again with the
 * address in its message.
 */
#include "core/events/callback_poster.h"

#include "core/http/cliente_http.h"
#include "platform/exception.h"

namespace vx::core {

int TCallbackPoster::Post(const std::string& pEndereco, const std::string& pCorpo, const std::string& pContentType,
                           std::chrono::milliseconds pConexao, std::chrono::milliseconds pTotal) {
  TUrlHttp partes;
  if (!DivideUrlHttp(pEndereco, partes))
    throw platform::Exception("Endereço de retorno inválido: \"" + pEndereco + "\".");
  TPedidoHttp pedido;
  pedido.Metodo = "POST";
  pedido.Url = pEndereco;
  pedido.Corpo = pCorpo;
  pedido.ContentType = pContentType;
  pedido.Conexao = pConexao;
  // A single read may last as long as the total allows.
  pedido.Leitura = pTotal;
  pedido.Total = pTotal;
  try {
    return ExecutaHttp(pedido).Status;
  } catch (const platform::Exception& e) {
    throw platform::Exception("Erro HTTP ao notificar " + pEndereco + ": " + e.what());
  }
}

}  // namespace vx::core
