#include "host/parada_servico.h"

#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/settings/log_writer.h"
#include "host/servidor.h"

namespace vx::host {

namespace {

void RodaParada(const std::function<void()>& pParada) noexcept {
  try {
    pParada();
  } catch (...) {
    // The caller's routine reports its own errors; the stop is over either way.
  }
}

}  // namespace

bool ParaComLimite(std::function<void()> pParada, std::chrono::milliseconds pLimite) noexcept {
  struct Estado {
    std::mutex m;
    std::condition_variable cv;
    bool terminou = false;
  };
  std::shared_ptr<Estado> estado;
  std::thread t;
  try {
    estado = std::make_shared<Estado>();
    // A copy goes to the thread: should the thread not be made, the routine is still here.
    t = std::thread([estado, parada = pParada] {
      RodaParada(parada);
      std::lock_guard lock(estado->m);
      estado->terminou = true;
      estado->cv.notify_all();
    });
  } catch (...) {
    // No thread can be made (the address space or the threads are used up): the stop runs on
    // this thread, the one that has the signal, without its bound. A stop that ends answers
    // the calls it was waiting for; an exception here would abort the process instead.
    RodaParada(pParada);
    return true;
  }
  bool terminou;
  {
    std::unique_lock lock(estado->m);
    terminou = estado->cv.wait_for(lock, pLimite, [&] { return estado->terminou; });
  }
  try {
    if (terminou) t.join();
    else t.detach();
  } catch (...) {
  }
  return terminou;
}

int ParaServidorComLimite(TdmVexollWSLocal& pDm) noexcept {
  const bool parou = ParaComLimite(
      [&pDm] {
        try {
          pDm.pararServidor();
        } catch (const std::exception& e) {
          core::RegistraLog(std::string("TsrVexollWSlocal.ServiceStop\r\n") + e.what());
        }
      },
      kLimiteParadaServico);
  if (parou) return 0;
  try {
    core::RegistraLog("TsrVexollWSlocal.ServiceStop\r\nO servidor não parou em " +
                      std::to_string(kLimiteParadaServico.count()) + " segundos; o processo foi encerrado.");
  } catch (...) {
  }
  std::_Exit(1);
}

}  // namespace vx::host
