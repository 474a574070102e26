#pragma once
// What the fiscal printer benchmarks share: a driver made active on a fake printer with no
// pause after each command, the raw pseudo-terminal of another fake printer for the floor,
// the reading of an answer from it, and the median of the timings.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "fiscalprinter/component/ecf.h"
#include "fiscalprinter/registro.h"

namespace vx::bench {

using Clock = std::chrono::steady_clock;

inline double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Reads from fd into `buf` until `completo(buf)`; a silence of 2 s or a closed port ends the
// program with status 3, as a benchmark has nobody to report a hang to.
template <class Completo>
void LeAte(int fd, std::string& buf, Completo completo) {
  while (!completo(buf)) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 2000) <= 0) std::exit(3);
    char b[512];
    const ssize_t n = ::read(fd, b, sizeof b);
    if (n <= 0) std::exit(3);
    buf.append(b, static_cast<size_t>(n));
  }
}

// The port opened raw, as the floor writes and reads it by hand; -1 when it cannot be opened.
inline int AbrePortaCrua(const std::string& porta) {
  const int fd = ::open(porta.c_str(), O_RDWR | O_NOCTTY);
  if (fd < 0) return -1;
  termios t{};
  ::tcgetattr(fd, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(fd, TCSANOW, &t);
  return fd;
}

// Activates `ecf` as `modelo` on `porta` and gives its driver, with no pause after a command.
template <class Driver>
Driver& AtivaSemPausa(fiscalprinter::DUVIvUZE& ecf, fiscalprinter::DUVIvUZEModelo modelo, const std::string& porta) {
  fiscalprinter::RegistraFiscalPrinter();
  ecf.SetModelo(modelo);
  ecf.SetPorta(porta);
  ecf.SetExibeMensagem(false);
  ecf.Ativar();
  auto& driver = dynamic_cast<Driver&>(ecf.ECF());
  driver.SetIntervaloAposComando(0);
  return driver;
}

}  // namespace vx::bench
