// Round trip of each command of an Epson sale against the fake Epson printer answering at
// once (pause 0), side by side with the floor: the same frame written to the pseudo-terminal
// and its acknowledgement and answer read back by hand, with nothing of the driver between.
// The driver's reading loop polls in slices of up to 100 ms; an answer that arrives must end
// the slice at once, so the ratio stays small and far from 100 ms a command.
// Usage: bench_ecf [round trips per command, default 200]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ecf_pty_bench.h"
#include "fiscalprinter/drivers/epson/epson.h"
#include "support/fake_ecf.h"

namespace {

using vx::bench::Clock;
using vx::bench::Mediana;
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

// Reads from fd until `buf` holds a whole answer frame (STX ... ETX + 4 sum digits).
void LeResposta(int fd, std::string& buf) {
  vx::bench::LeAte(fd, buf, [](const std::string& b) {
    const size_t etx = b.rfind('\x03');
    return !b.empty() && etx != std::string::npos && b.size() >= etx + 5 && b.find('\x02') != std::string::npos;
  });
}

}  // namespace

int main(int argc, char** argv) {
  const int voltas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  using namespace vx;

  // The driver, through the component, on its own fake printer.
  test::ImpressoraFake impressora(test::CodecEpson(), test::PerfilEpsonSaudavel());
  fiscalprinter::DUVIvUZE ecf;
  auto& epson = bench::AtivaSemPausa<fiscalprinter::DUVIvUZEEpson>(ecf, fiscalprinter::ecfEpson, impressora.Porta());

  // The floor on another fake printer: the raw port, the same frames.
  test::ImpressoraFake piso(test::CodecEpson(), test::PerfilEpsonSaudavel());
  const int fd = bench::AbrePortaCrua(piso.Porta());
  if (fd < 0) return 2;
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
