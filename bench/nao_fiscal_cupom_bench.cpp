// A 300-item coupon of the emulated fiscal printer to a ".txt" file port: the time of an item
// over the first and the last 50 items, side by side with the floor, one save of the state file
// when it holds no item and when it holds the 300. An item writes its own keys only, so its
// cost may grow only by what the save of the grown file grows.
// The saves end with fsync, so on a disk its latency dominates; a tmpfs folder shows the growth.
// Usage: bench_nao_fiscal_cupom [saves timed per point, default 20] [folder, default the temp folder]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/operador.h"
#include "core/settings/paths.h"
#include "fiscalprinter/component/ecf.h"
#include "fiscalprinter/drivers/nao_fiscal/nao_fiscal.h"
#include "fiscalprinter/registro.h"
#include "support/decimal_pdv.h"

namespace {

using Clock = std::chrono::steady_clock;

double Micros(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::micro>(b - a).count();
}

// Medians keep a stray pause of the machine out of the figures.
double Mediana(const std::vector<double>& v, size_t de, size_t ate) {
  std::vector<double> t(v.begin() + static_cast<long>(de), v.begin() + static_cast<long>(ate));
  std::sort(t.begin(), t.end());
  return t[t.size() / 2];
}

double MedianaGravacao(vx::fiscalprinter::DUVIvUZENaoFiscal& nf, int vezes) {
  std::vector<double> t;
  for (int i = 0; i < vezes; ++i) {
    const auto a = Clock::now();
    nf.GravaArqINI();
    t.push_back(Micros(a, Clock::now()));
  }
  return Mediana(t, 0, t.size());
}

}  // namespace

int main(int argc, char** argv) {
  namespace fp = vx::fiscalprinter;
  using vx::operator""_pdv;
  const int vezes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const std::filesystem::path pasta =
      (argc > 2 ? std::filesystem::path(argv[2]) : std::filesystem::temp_directory_path()) /
      ("vx-bench-nf-" + std::to_string(::getpid()));
  // The printer stays in the temp folder: a port under /dev is taken for a device.
  const std::filesystem::path papel =
      std::filesystem::temp_directory_path() / ("vx-bench-nf-" + std::to_string(::getpid()) + ".txt");
  std::filesystem::create_directories(pasta);
  vx::core::SetProgramFolderForTesting(pasta.string());
  fp::RegistraFiscalPrinter();
  vx::core::OperadorPergunta().Set(
      [](const std::string&, const std::string&, vx::core::TOperadorBotoes) { return vx::core::TOperadorResposta::orSim; });
  {
    fp::DUVIvUZE ecf;
    ecf.SetModelo(fp::ecfNaoFiscal);
    ecf.SetPorta(papel.string());
    ecf.SetExibeMensagem(false);
    ecf.Ativar();
    auto& nf = dynamic_cast<fp::DUVIvUZENaoFiscal&>(ecf.ECF());
    nf.SetIntervaloAposComando(0);
    nf.GetEstado();
    nf.AbreCupom();
    const double gravaVazio = MedianaGravacao(nf, vezes);

    constexpr int kItens = 300;
    std::vector<double> item;
    for (int i = 0; i < kItens; ++i) {
      const auto a = Clock::now();
      nf.VendeItem(std::to_string(7891000000000 + i), "PRODUTO " + std::to_string(i), "01", 1_pdv, 1.5_pdv, 0_pdv, "UN", "%",
                   "D", 0);
      item.push_back(Micros(a, Clock::now()));
    }
    const double gravaCheio = MedianaGravacao(nf, vezes);
    const double primeiros = Mediana(item, 0, 50), ultimos = Mediana(item, kItens - 50, kItens);
    std::printf("item, first 50        %10.1f us\n", primeiros);
    std::printf("item, last 50         %10.1f us\n", ultimos);
    std::printf("save, no item         %10.1f us\n", gravaVazio);
    std::printf("save, 300 items       %10.1f us\n", gravaCheio);
    std::printf("item growth           %10.1f us\n", ultimos - primeiros);
    std::printf("save growth (floor)   %10.1f us\n", gravaCheio - gravaVazio);
    std::printf("ratio item/save growth %9.2f\n", (ultimos - primeiros) / (gravaCheio - gravaVazio));
    ecf.Desativar();
  }
  vx::core::OperadorPergunta().Reset();
  std::filesystem::remove_all(pasta);
  std::filesystem::remove(papel);
  return 0;
}
