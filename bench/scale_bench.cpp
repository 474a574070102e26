// How long a stable weight takes to reach the POS in the scale's callback mode: from the
// fifth equal reading written on a pseudo-terminal to the JSON POST arriving at a loopback
// listener. The monitor polls every 200 ms, so a reading waits for the next poll: the
// monitor interval is the floor the latency is set against (its mean should sit near half
// of it, its worst near all of it). Prints each statistic and its ratio to it.
// Usage: bench_scale [weighings, default 10]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/config/middleware_device_remoto.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/uws_local.h"
#include "devices/scale/vexoll_bal_ws.h"
#include "latencias_bench.h"
#include "support/callback_listener.h"
#include "support/pty_peer.h"

int main(int argc, char** argv) {
  using namespace std::chrono;
  const int pesagens = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  constexpr double kIntervalo = 200.0;

  // The ini's defaults: a band of 0.009 and four equal readings after the first.
  auto ini = std::make_shared<vx::core::TIniWSLocal>();
  ini->IniGuardaLocal()->FaixaVariacaoPeso = 0.009;
  ini->IniGuardaLocal()->NumeroLeituraEstabilidadePeso = 4;
  ini->IniGuardaLocal()->TimeOutLeitura = 60;
  vx::core::TUWSLocal::GetInstance().SetIni(ini);

  vx::test::PtyPeer balanca;
  vx::test::CallbackListener pos;
  vx::devices::TVexollBALWS servico;
  auto cfg = std::make_shared<vx::core::TCfgDeviceRemoto>();
  cfg->Porta = balanca.slave();
  const auto escreve = [&](const std::string& bytes) {
    balanca.Write(bytes);
    return true;
  };

  // The last reading comes at a random moment of the poll, as a customer's goods settle.
  std::mt19937 sorteio(42);
  std::uniform_int_distribution<int> pausa(0, 199);
  std::vector<double> ms;
  for (int i = 0; i < pesagens; ++i) {
    if (servico.BAL_AtivarComCallBack(vx::devices::balToledo, cfg, pos.Url(), "0") != 1) {
      std::fprintf(stderr, "BAL_AtivarComCallBack: %s\n", servico.UltimoErro().c_str());
      return 1;
    }
    const std::string quadro = "\x02" "01," + std::to_string(100 + i) + "\r";
    for (int j = 0; j < 4; ++j) {
      if (!escreve(quadro)) return 1;
      std::this_thread::sleep_for(milliseconds(250));
    }
    std::this_thread::sleep_for(milliseconds(pausa(sorteio)));
    const auto quinta = steady_clock::now();
    if (!escreve(quadro)) return 1;
    const auto posts = pos.WaitFor(static_cast<size_t>(i + 1), seconds(5));
    if (posts.size() < static_cast<size_t>(i + 1)) {
      std::fprintf(stderr, "POST %d never came\n", i + 1);
      return 1;
    }
    ms.push_back(duration<double, std::milli>(posts.back().At - quinta).count());
    servico.BAL_Desativar();
    while (!balanca.ReadSome(0).empty()) {
    }
  }
  servico.BAL_Create();
  vx::core::TUWSLocal::GetInstance().SetIni(nullptr);

  std::printf("weighings: %d\n", pesagens);
  ImprimeLatencias(ms, kIntervalo, "monitor interval", "fifth reading to POST");
  return 0;
}
