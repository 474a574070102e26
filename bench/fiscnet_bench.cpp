// A 40-line management report and a receipt of 20 items through the FiscNET driver against
// the fake FiscNET printer answering at once, side by side with the floor: the very frames the
// driver sent, written to another fake printer's pseudo-terminal and each answer read back by
// hand, with nothing of the driver between. The pause after each command is 0 in both.
// Usage: bench_fiscnet [runs per scenario, default 30]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ecf_pty_bench.h"
#include "fiscalprinter/drivers/fiscnet/fiscnet.h"
#include "support/fake_fiscnet.h"
#include "support/decimal_pdv.h"

namespace {

using vx::bench::Clock;
using vx::bench::Mediana;

// Reads until the answer's closing brace.
void LeRespostaFN(int fd) {
  std::string buf;
  vx::bench::LeAte(fd, buf, [](const std::string& b) { return !b.empty() && b.back() == '}'; });
}

}  // namespace

int main(int argc, char** argv) {
  const int voltas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
  using namespace vx;

  test::ImpressoraFake impressora(test::CodecFiscNET(), test::PerfilFiscNET());
  fiscalprinter::DUVIvUZE ecf;
  auto& fn = bench::AtivaSemPausa<fiscalprinter::DUVIvUZEFiscNET>(ecf, fiscalprinter::ecfFiscNET, impressora.Porta());

  std::string relatorio;
  for (int i = 0; i < 40; ++i) relatorio += "LINHA " + std::to_string(i) + " DO RELATORIO GERENCIAL DE TESTE\n";
  const std::vector<std::pair<const char*, std::function<void()>>> cenarios = {
      {"report40",
       [&] {
         fn.AbreRelatorioGerencial(1);
         fn.LinhaRelatorioGerencial(relatorio, 0);
         fn.FechaRelatorio();
       }},
      {"receipt20",
       [&] {
         fn.AbreCupom();
         for (int i = 0; i < 20; ++i)
           fn.VendeItem(std::to_string(7891000 + i), "PRODUTO DE TESTE", "1", 1.5_pdv, 2.99_pdv, 0_pdv, "UN", "%", "D", -1);
         fn.SubtotalizaCupom(0_pdv, "");
         fn.EfetuaPagamento("1", 89.7_pdv, "", false, 0);
         fn.FechaCupom("OBRIGADO PELA PREFERENCIA", 0);
       }},
  };

  // The floor on another fake printer: the raw port.
  test::ImpressoraFake piso(test::CodecFiscNET(), test::PerfilFiscNET());
  const int fd = bench::AbrePortaCrua(piso.Porta());
  if (fd < 0) return 2;

  std::printf("%-10s %8s %12s %12s %8s\n", "scenario", "frames", "driver ms", "floor ms", "ratio");
  for (const auto& [nome, roda] : cenarios) {
    std::vector<double> driver, chao;
    std::vector<std::string> quadros;
    for (int i = 0; i < voltas; ++i) {
      const size_t antes = impressora.Comandos().size();
      const auto t0 = Clock::now();
      roda();
      driver.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
      if (quadros.empty()) {
        const auto cmds = impressora.Comandos();
        for (size_t k = antes; k < cmds.size(); ++k) quadros.push_back(cmds[k].Extensao);
      }
    }
    for (int i = 0; i < voltas; ++i) {
      const auto t1 = Clock::now();
      for (const std::string& q : quadros) {
        if (::write(fd, q.data(), q.size()) != static_cast<ssize_t>(q.size())) return 3;
        LeRespostaFN(fd);
      }
      chao.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t1).count());
    }
    const double d = Mediana(driver), f = Mediana(chao);
    std::printf("%-10s %8zu %12.2f %12.2f %8.2f\n", nome, quadros.size(), d, f, d / f);
  }
  ::close(fd);
  ecf.Desativar();
  return 0;
}
