#include "core/events/callback_poster.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/exception.h"

namespace vx::core {

void TCallbackPoster::Post(const std::string& pEndereco, const std::string& pCorpo, const std::string& pContentType,
                           std::chrono::milliseconds pConexao, std::chrono::milliseconds pTotal) {
  // "scheme://host[:port]" and the path after it.
  const size_t esquema = pEndereco.find("://");
  const size_t barra = pEndereco.find('/', esquema == std::string::npos ? 0 : esquema + 3);
  const std::string base = barra == std::string::npos ? pEndereco : pEndereco.substr(0, barra);
  const std::string caminho = barra == std::string::npos ? "/" : pEndereco.substr(barra);

  httplib::Client cliente(base);
  if (!cliente.is_valid()) throw platform::Exception("Endereço de retorno inválido: \"" + pEndereco + "\".");
  const auto s = std::chrono::duration_cast<std::chrono::seconds>(pConexao);
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(pConexao - s);
  cliente.set_connection_timeout(s.count(), us.count());
  const auto ts = std::chrono::duration_cast<std::chrono::seconds>(pTotal);
  const auto tus = std::chrono::duration_cast<std::chrono::microseconds>(pTotal - ts);
  cliente.set_read_timeout(ts.count(), tus.count());
  cliente.set_write_timeout(ts.count(), tus.count());

  // The per-read limits alone would let a peer that answers drop by drop hold the thread for
  // ever: past the total the connection is shut from here, which ends the request.
  std::mutex m;
  std::condition_variable cv;
  bool terminado = false;
  std::thread vigia([&] {
    std::unique_lock lock(m);
    if (!cv.wait_for(lock, pTotal, [&] { return terminado; })) cliente.stop();
  });
  const httplib::Result resposta = cliente.Post(caminho, pCorpo, pContentType);
  {
    std::lock_guard lock(m);
    terminado = true;
  }
  cv.notify_all();
  vigia.join();
  if (!resposta)
    throw platform::Exception("Erro HTTP ao notificar " + pEndereco + ": " + httplib::to_string(resposta.error()));
}

}  // namespace vx::core
