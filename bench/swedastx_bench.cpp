// A 200-line management report on the SwedaSTX driver against the fake printer answering at once:
// pieces of up to 1,190 characters, each followed by the print-end wait (a status query), side
// by side with the floor: the same frames written to a pseudo-terminal by hand, each block read
// back and acknowledged, with nothing of the driver between. IntervaloAposComando is 0.
// Usage: bench_swedastx [reports, default 20]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ecf_pty_bench.h"
#include "fiscalprinter/drivers/swedastx/swedastx.h"
#include "support/fake_swedastx.h"

namespace {

using vx::bench::Clock;
using vx::bench::Mediana;

// Reads from fd until `buf` holds `n` bytes, or an answer block (STX ... ETX + sum) when n is 0.
void Le(int fd, std::string& buf, size_t n) {
  vx::bench::LeAte(fd, buf, [n](const std::string& b) {
    if (n > 0) return b.size() >= n;
    const size_t etx = b.find('\x03', 1);
    return etx != std::string::npos && b.size() >= etx + 2;
  });
}

// The whole frames the host sent, in order, from the printer's wire record.
std::vector<std::string> QuadrosDoHost(const std::vector<vx::test::PedacoFio>& fio, size_t desde) {
  std::string host;
  for (size_t i = desde; i < fio.size(); ++i)
    if (fio[i].Recebido) host += fio[i].Bytes;
  std::vector<std::string> quadros;
  for (size_t stx; (stx = host.find('\x02')) != std::string::npos;) {
    const size_t etx = host.find('\x03', stx + 2);
    if (etx == std::string::npos || etx + 1 >= host.size()) break;
    quadros.push_back(host.substr(stx, etx + 2 - stx));
    host.erase(0, etx + 2);
  }
  return quadros;
}

}  // namespace

int main(int argc, char** argv) {
  const int voltas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  using namespace vx;

  test::ImpressoraFake impressora(test::CodecSwedaSTX(), test::PerfilSwedaSTX());
  fiscalprinter::DUVIvUZE ecf;
  auto& sweda = bench::AtivaSemPausa<fiscalprinter::DUVIvUZESwedaSTX>(ecf, fiscalprinter::ecfSwedaSTX, impressora.Porta());
  std::string relatorio;
  for (int i = 0; i < 200; ++i) relatorio += "LINHA " + std::to_string(i) + " " + std::string(30, '.') + "\n";

  test::ImpressoraFake piso(test::CodecSwedaSTX(), test::PerfilSwedaSTX());
  const int fd = bench::AbrePortaCrua(piso.Porta());
  if (fd < 0) return 2;

  std::vector<double> driver, chao;
  size_t quantos = 0;
  for (int v = 0; v < voltas; ++v) {
    const size_t desde = impressora.Fio().size();
    const auto t0 = Clock::now();
    sweda.LinhaRelatorioGerencial(relatorio, 0);
    driver.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());

    const auto quadros = QuadrosDoHost(impressora.Fio(), desde);
    quantos = quadros.size();
    const auto t1 = Clock::now();
    for (const auto& q : quadros) {
      if (::write(fd, q.data(), q.size()) != static_cast<ssize_t>(q.size())) return 3;
      std::string ack;
      Le(fd, ack, 1);
      std::string bloco = ack.substr(1);
      Le(fd, bloco, 0);
      if (::write(fd, "\x06", 1) != 1) return 3;
    }
    chao.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t1).count());
  }
  const double d = Mediana(driver), f = Mediana(chao);
  std::printf("%-28s %8s %12s %12s %8s\n", "case", "frames", "driver ms", "floor ms", "ratio");
  std::printf("%-28s %8zu %12.2f %12.2f %8.2f\n", "report 200 lines", quantos, d, f, d / f);
  ::close(fd);
  ecf.Desativar();
  return 0;
}
