#pragma once
// A cpp-httplib server (plain or TLS) listening on a loopback port of its own until the
// object goes, for the tests of the service's outgoing requests.
#include <httplib.h>

#include <chrono>
#include <thread>
#include <utility>

#include "support/test_support.h"

namespace vx::test {

template <class Servidor>
class ServidorEmEscuta {
 public:
  template <class... A>
  explicit ServidorEmEscuta(A&&... a) : servidor_(std::forward<A>(a)...) {}
  ServidorEmEscuta(const ServidorEmEscuta&) = delete;
  ServidorEmEscuta& operator=(const ServidorEmEscuta&) = delete;
  ~ServidorEmEscuta() {
    servidor_.stop();
    if (fio_.joinable()) fio_.join();
  }
  Servidor* operator->() { return &servidor_; }
  // Starts listening (after the handlers are set) and gives the port.
  int Inicia() {
    porta_ = servidor_.bind_to_any_port("127.0.0.1");
    fio_ = std::thread([this] { servidor_.listen_after_bind(); });
    WaitForPort(porta_, std::chrono::seconds(30));  // hang guard
    return porta_;
  }
  int Porta() const { return porta_; }

 private:
  Servidor servidor_;
  std::thread fio_;
  int porta_ = 0;
};

}  // namespace vx::test
