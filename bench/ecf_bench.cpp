// Round trip of each command of an Epson sale against the fake Epson printer answering at
// once (pause 0), side by side with the floor: the same frame written to the pseudo-terminal
// and its acknowledgement and answer read back by hand, with nothing of the driver between.
// The driver's reading loop polls in slices of up to 100 ms; an answer that arrives must end
// the slice at once, so the ratio stays small and far from 100 ms a command.
// Usage: bench_ecf [round trips per command, default 200]
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fiscalprinter/component/ecf.h"
#include "fiscalprinter/drivers/epson.h"
#include "fiscalprinter/registro.h"
#include "support/fake_ecf.h"

namespace {

using Clock = std::chrono::steady_clock;
using vx::fiscalprinter::DUVIvUZEEpsonComando;

struct Comando {
  const char* codigo;
  std::vector<std::string> params;
};

// The sale: open, an item, subtotal, payment, close.
const std::vector<Comando> kVenda = {
    {"0A01", {"", ""}},
    {"0A02", {"7891234567895", "ARROZ TIPO 1 5KG", "2000", "UN", "2390", "F1"}},
    {"0A03", {}},
    {"0A05", {"01", "4780", ""}},
    {"0A06", {"", ""}},
};

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Reads from fd until `buf` holds a whole answer frame (STX ... ETX + 4 sum digits).
void LeResposta(int fd, std::string& buf) {
  for (;;) {
    const size_t etx = buf.rfind('\x03');
    if (!buf.empty() && etx != std::string::npos && buf.size() >= etx + 5 && buf.find('\x02') != std::string::npos)
      return;
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 2000) <= 0) std::exit(3);
    char b[512];
    const ssize_t n = ::read(fd, b, sizeof b);
    if (n <= 0) std::exit(3);
    buf.append(b, static_cast<size_t>(n));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int voltas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  using namespace vx;

  // The driver, through the component, on its own fake printer.
  test::ImpressoraFake impressora(test::CodecEpson(), test::PerfilEpsonSaudavel());
  fiscalprinter::RegistraFiscalPrinter();
  fiscalprinter::DUVIvUZE ecf;
  ecf.SetModelo(fiscalprinter::ecfEpson);
  ecf.SetPorta(impressora.Porta());
  ecf.SetExibeMensagem(false);
  ecf.Ativar();
  auto& epson = dynamic_cast<fiscalprinter::DUVIvUZEEpson&>(ecf.ECF());
  epson.SetIntervaloAposComando(0);

  // The floor on another fake printer: the raw port, the same frames.
  test::ImpressoraFake piso(test::CodecEpson(), test::PerfilEpsonSaudavel());
  const int fd = ::open(piso.Porta().c_str(), O_RDWR | O_NOCTTY);
  if (fd < 0) return 2;
  termios t{};
  ::tcgetattr(fd, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(fd, TCSANOW, &t);
  DUVIvUZEEpsonComando quadros;

  std::printf("%-6s %12s %12s %8s\n", "cmd", "driver us", "floor us", "ratio");
  for (const auto& c : kVenda) {
    std::vector<double> driver, chao;
    for (int i = 0; i < voltas; ++i) {
      auto& cmd = epson.EpsonComando();
      cmd.SetComando(c.codigo);
      for (const auto& p : c.params) cmd.AddParamString(p);
      const auto t0 = Clock::now();
      epson.EnviaComando("");
      driver.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());

      quadros.SetComando(c.codigo);
      for (const auto& p : c.params) quadros.AddParamString(p);
      const std::string frame = quadros.GetFrameEnvio();
      const auto t1 = Clock::now();
      if (::write(fd, frame.data(), frame.size()) != static_cast<ssize_t>(frame.size())) return 3;
      std::string resposta;
      LeResposta(fd, resposta);
      if (::write(fd, "\x06", 1) != 1) return 3;
      chao.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t1).count());
    }
    const double d = Mediana(driver), f = Mediana(chao);
    std::printf("%-6s %12.1f %12.1f %8.2f\n", c.codigo, d, f, d / f);
  }
  ::close(fd);
  ecf.Desativar();
  return 0;
}
