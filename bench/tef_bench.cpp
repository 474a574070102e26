// A card payment (CRT) against the scripted client program answering at once: the time
// from the moment the client renames its answer into place to the moment the payment flow
// returns, side by side with EsperaSleep, the poll interval that bounds it from above when
// the answer is only found by polling. "latencia_ms" is the mean of that time; "razao" is
// it divided by EsperaSleep.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "payment/gateways/tefd_gateways.h"
#include "payment/tefd.h"
#include "payment/cliente_intpos.h"

namespace {

using namespace vx::payment;
namespace fs = std::filesystem;

void BM_CRTRespostaAteRetorno(benchmark::State& state) {
  const std::string raiz = fs::temp_directory_path() / ("vx-tef-bench-" + std::to_string(::getpid()));
  fs::create_directories(raiz);
  ::setenv("VEXOLL_UNIDADE_C", (raiz + "/c").c_str(), 1);
  {
    TZUZiTEFD tef;
    tef.SetPathBackup(raiz + "/backup");
    tef.SetEsperaSleep(static_cast<int32_t>(state.range(0)));
    tef.SetAutoFinalizarCupom(false);
    tef.OnExibeMsg = [](gateways::TZUZiTEFDOperacaoMensagem, const std::string&, int&) {};
    tef.OnComandaECF = [](gateways::TZUZiTEFDOperacaoECF, TZUZiTEFDResp&, int& r) { r = 1; };
    tef.OnComandaECFAbreVinculado = [](const std::string&, const std::string&, const vx::platform::Decimal&,
                                      int& r) { r = 1; };
    tef.OnComandaECFImprimeVia = [](gateways::TZUZiTEFDTipoRelatorio, int, const std::vector<std::string>&, int& r) {
      r = 1;
    };
    tef.OnInfoECF = [](gateways::TZUZiTEFDInfoECF pergunta, std::string& resposta) {
      resposta = pergunta == gateways::ineEstadoECF ? "V" : pergunta == gateways::ineSubTotal ? "1000,00" : "0";
    };
    vx::test::TClienteIntpos cliente(
        std::string(VX_SOURCE_DIR) + "/tests/fixtures/tef_cliente_intpos.py", *tef.Gateway(gateways::gpTefDial),
        R"({"CRT": {"campos": {"009-000": "0", "010-000": "REDE", "012-000": "1", "027-000": "F"}}})");
    if (!cliente.Inicia()) {
      state.SkipWithError("the client program did not start");
      return;
    }
    tef.Inicializar(gateways::gpTefDial);
    double total = 0;
    for (auto _ : state) {
      if (!tef.CRT(vx::platform::Decimal::DeInteiro(10), "01")) {
        state.SkipWithError("payment not approved");
        break;
      }
      const auto fim = std::chrono::system_clock::now().time_since_epoch();
      const auto renomeada = std::chrono::nanoseconds(std::stoll(cliente.Tempos().back()));
      const double segundos = std::chrono::duration<double>(fim - renomeada).count();
      state.SetIterationTime(segundos);
      total += segundos;
      tef.RespostasPendentes().Clear();
      for (const auto& f : fs::directory_iterator(tef.PathBackup())) fs::remove(f.path());
    }
    const double media = state.iterations() ? total / double(state.iterations()) : 0;
    state.counters["EsperaSleep_ms"] = double(state.range(0));
    state.counters["latencia_ms"] = media * 1000;
    state.counters["razao"] = media * 1000 / double(state.range(0));
  }
  fs::remove_all(raiz);
}
BENCHMARK(BM_CRTRespostaAteRetorno)->Arg(10)->Arg(100)->Arg(250)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
