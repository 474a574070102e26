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

bool ParaComLimite(std::function<void()> pParada, std::chrono::milliseconds pLimite) {
  struct Estado {
    std::mutex m;
    std::condition_variable cv;
    bool terminou = false;
  };
  auto estado = std::make_shared<Estado>();
  std::thread t([estado, parada = std::move(pParada)] {
    try {
      parada();
    } catch (...) {
      // The caller's routine reports its own errors; the stop is over either way.
    }
    std::lock_guard lock(estado->m);
    estado->terminou = true;
    estado->cv.notify_all();
  });
  bool terminou;
  {
    std::unique_lock lock(estado->m);
    terminou = estado->cv.wait_for(lock, pLimite, [&] { return estado->terminou; });
  }
  if (terminou) t.join();
  else t.detach();
  return terminou;
}

int ParaServidorComLimite(TdmVexollWSLocal& pDm) {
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
  core::RegistraLog("TsrVexollWSlocal.ServiceStop\r\nO servidor não parou em " +
                    std::to_string(kLimiteParadaServico.count()) + " segundos; o processo foi encerrado.");
  std::_Exit(1);
}

}  // namespace vx::host
