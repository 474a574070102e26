// One PayGo Web transaction's result collection (every named information code read once)
// through the binding, against the fake PGWebLib, side by side with a bare loop making the
// same library calls. Their ratio is the binding's overhead.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "payment/gateways/paygo/paygo_codigos.h"
#include "payment/gateways/paygoweb/pgweb_api.h"
#include "support/fake_vendor_library.h"

namespace {

namespace fs = std::filesystem;
using namespace vx::payment::gateways;

// The test kit's fake library, built once, with a script giving 20 results.
std::string BibliotecaPGWebBench() {
  // The lambda runs on the first call only, before either timed loop, and both benchmarks then
  // load the same library with the same script.
  static const std::string caminho = [] {
    // The process id keeps the folders of two simultaneous runs apart.
    const std::string pasta = fs::temp_directory_path() / ("vx-pgweb-bench-" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    const vx::test::FakeVendorLibrary biblioteca("PGWebLib.dll", "pgweblib.c", pasta);
    std::ostringstream script;
    script << "PW_iExecTransac 0\nPW_iGetResult.66 0 0004.0000.0082.0003\n";
    // Takes entries 5 to 24 of the code table, so that table must keep at least 25; i = 0 scripts
    // entry 5 with a value ending in 0.
    for (int i = 0; i < 20; ++i)
      script << "PW_iGetResult." << paygo::kPWINFONomeados[i + 5] << " 0 valor\\x0D\\x0A" << i << "\n";
    biblioteca.Script(script.str());
    return biblioteca.Path();
  }();
  return caminho;
}

void BM_PGWebColetaResultados(benchmark::State& state) {
  const std::string lib = BibliotecaPGWebBench();
  paygoweb::TZUZiTEFPGWebAPI api;
  api.SetPathLib(lib);
  api.SetDiretorioTrabalho(fs::path(lib).parent_path() / "trab");
  api.OnExibeMenu = [](const std::string&, const std::vector<std::string>&, int&, bool&) {};
  api.OnObtemCampo = [](const paygoweb::TZUZiTEFPGWebAPIDefinicaoCampo&, std::string&, bool&, bool&) {};
  api.OnExibeMensagem = [](const std::string&, paygoweb::TZUZiTEFPGWebAPITerminalMensagem, int) {};
  api.OnAguardaPinPad = [](paygoweb::TZUZiTEFPGWebAPIOperacaoPinPad, bool&) {};
  // Set by hand, since no initialisation call is made here.
  api.SetInicializada(true);
  for (auto _ : state) {
    api.ObterDadosDaTransacao();
    benchmark::DoNotOptimize(api.DadosDaTransacao().Count());
  }
  // The benchmark library may call this function several times while settling the iteration count,
  // so each call clears the file for the next.
  fs::remove(lib + ".calls");
}
BENCHMARK(BM_PGWebColetaResultados)->Unit(benchmark::kMicrosecond);

void BM_PGWebLacoNu(benchmark::State& state) {
  const std::string lib = BibliotecaPGWebBench();
  void* h = dlopen(lib.c_str(), RTLD_NOW);
  // The compiler cannot check this cast: the signature has to match the library's export.
  auto getResult = reinterpret_cast<int16_t (*)(int16_t, char*, uint32_t)>(dlsym(h, "PW_iGetResult"));
  // Allocated once outside the timed loop; its size must stay in step with the 10240 passed below.
  std::vector<char> buf(10240);
  for (auto _ : state) {
    int lidos = 0;
    // The ratio is fair only while this filter picks the codes the binding asks for. Each zero
    // return adds one to lidos.
    for (uint16_t c : paygo::kPWINFONomeados)
      if (c >= paygo::MIN_PWINFO && c <= paygo::MAX_PWINFO && c != paygo::PWINFO_PPINFO)
        lidos += getResult(static_cast<int16_t>(c), buf.data(), 10240) == 0;
    benchmark::DoNotOptimize(lidos);
  }
  dlclose(h);
  fs::remove(lib + ".calls");
}
BENCHMARK(BM_PGWebLacoNu)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
