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

bool AguardaSemParada(std::chrono::milliseconds pTempo) {
  const auto fim = std::chrono::steady_clock::now() + pTempo;
  const int fd = Descritor();
  for (;;) {
    if (ParadaPedida()) return false;
    const auto agora = std::chrono::steady_clock::now();
    if (agora >= fim) return true;
    // Rounded up: a wait never ends before its time.
    const auto resta = std::chrono::ceil<std::chrono::milliseconds>(fim - agora);
    if (fd < 0) {
      std::this_thread::sleep_for(std::min(resta, std::chrono::milliseconds(50)));
      continue;
    }
    pollfd p{fd, POLLIN, 0};
    (void)::poll(&p, 1, static_cast<int>(std::min<std::int64_t>(resta.count(), 1 << 30)));
  }
}

}  // namespace vx::platform
