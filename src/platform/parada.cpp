#include "platform/parada.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <thread>

namespace vx::platform {

namespace {

std::atomic<bool> gParando{false};

// Made at the first look, which a process makes long before memory may run short; an event
// descriptor that stays readable while the stop is asked wakes every poll at once.
int Descritor() {
  static const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  return fd;
}

}  // namespace

void PedeParada(bool pParando) {
  static std::mutex trava;
  std::lock_guard lock(trava);
  gParando.store(pParando);
  const int fd = Descritor();
  if (fd < 0) return;
  std::uint64_t valor = 1;
  if (pParando) {
    while (::write(fd, &valor, sizeof valor) < 0 && errno == EINTR) {
    }
  } else {
    while (::read(fd, &valor, sizeof valor) < 0 && errno == EINTR) {
    }
  }
}

bool ParadaPedida() { return gParando.load(); }

int DescritorDaParada() { return Descritor(); }

TFimEspera AguardaDescritorSemParada(int pDescritor, short pEventos, std::chrono::milliseconds pTempo) {
  const auto fim = std::chrono::steady_clock::now() + pTempo;
  const int fd = Descritor();
  for (;;) {
    const auto agora = std::chrono::steady_clock::now();
    // Rounded up: a wait never ends before its time. Without the stop's descriptor the stop is
    // looked at in short slices.
    auto resta = agora >= fim ? std::chrono::milliseconds(0)
                              : std::chrono::ceil<std::chrono::milliseconds>(fim - agora);
    if (fd < 0) resta = std::min(resta, std::chrono::milliseconds(50));
    pollfd p[2] = {{pDescritor, pEventos, 0}, {fd, POLLIN, 0}};
    const auto espera = ParadaPedida() ? std::chrono::milliseconds(0) : resta;
    const int n = ::poll(p, 2, static_cast<int>(std::min<std::int64_t>(espera.count(), 1 << 30)));
    if (n > 0 && p[0].revents != 0) return TFimEspera::Pronto;
    if (ParadaPedida()) return TFimEspera::Parada;
    if (agora >= fim) return TFimEspera::Tempo;
    // A descriptor poll refuses is not looked at again in a busy loop.
    if (n < 0 && errno != EINTR) std::this_thread::sleep_for(std::min(resta, std::chrono::milliseconds(50)));
  }
}

bool AguardaSemParada(std::chrono::milliseconds pTempo) {
  return AguardaDescritorSemParada(-1, 0, pTempo) != TFimEspera::Parada;
}

}  // namespace vx::platform
