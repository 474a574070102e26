// How long a code read on the serial barcode reader takes to reach the POS: from the CR
// written on a pseudo-terminal to the JSON POST arriving at a loopback listener, through
// the announce-mode service. The reader polls every 300 ms, so a code waits for the next
// poll: the polling interval is the floor the latency is set against (its mean should sit
// near half of it, its worst near all of it). Prints each statistic and its ratio to it.
// Usage: bench_barcode [readings, default 20]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/config/middleware_device_remoto.h"
#include "devices/barcode/leitor_serial.h"
#include "latencias_bench.h"
#include "support/callback_listener.h"
#include "support/pty_peer.h"

int main(int argc, char** argv) {
  using namespace std::chrono;
  const int leituras = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  constexpr double kIntervalo = 300.0;

  vx::test::PtyPeer leitor;
  vx::test::CallbackListener pos;
  vx::devices::TLeitorSerial servico;
  auto cfg = std::make_shared<vx::core::TCfgDeviceRemoto>();
  cfg->Porta = leitor.slave();
  if (servico.LSR_Ativar(cfg, "#13", pos.Url(), false) != 1) {
    std::fprintf(stderr, "LSR_Ativar: %s\n", servico.LSR_GetUltimoErro().c_str());
    return 1;
  }

  // Codes come at random moments of the poll, as a cashier's do.
  std::mt19937 sorteio(42);
  std::uniform_int_distribution<int> pausa(0, 299);
  std::vector<double> ms;
  for (int i = 0; i < leituras; ++i) {
    std::this_thread::sleep_for(milliseconds(pausa(sorteio)));
    const std::string codigo = "789" + std::to_string(1000000000 + i) + "\r";
    const auto cr = steady_clock::now();
    leitor.Write(codigo);
    const auto posts = pos.WaitFor(static_cast<size_t>(i + 1), seconds(5));
    if (posts.size() < static_cast<size_t>(i + 1)) {
      std::fprintf(stderr, "POST %d never came\n", i + 1);
      return 1;
    }
    ms.push_back(duration<double, std::milli>(posts.back().At - cr).count());
  }
  servico.LSR_Desativar();

  std::printf("readings: %d\n", leituras);
  ImprimeLatencias(ms, kIntervalo, "polling interval", "CR to POST");
  return 0;
}
