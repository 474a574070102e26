// The bound on the service's stop.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "host/parada_servico.h"

using namespace std::chrono_literals;

TEST(ParadaServico, WaitsForTheStopUpToItsBound) {
  struct Caso {
    std::chrono::milliseconds trabalho, limite;
    bool lanca, termina;
  };
  // The longer of the two is a minute, so that a generous bound still tells which one ended the wait.
  for (const Caso& c : {Caso{0ms, 60s, false, true}, Caso{100ms, 60s, false, true}, Caso{0ms, 60s, true, true},
                        Caso{60s, 300ms, false, false}}) {
    SCOPED_TRACE(c.trabalho.count());
    const auto inicio = std::chrono::steady_clock::now();
    const bool terminou = vx::host::ParaComLimite(
        [c] {
          std::this_thread::sleep_for(c.trabalho);
          if (c.lanca) throw std::runtime_error("falhou");
        },
        c.limite);
    const auto levou = std::chrono::steady_clock::now() - inicio;
    EXPECT_EQ(terminou, c.termina);
    EXPECT_GE(levou, std::min(c.trabalho, c.limite));
    EXPECT_LT(levou, std::min(c.trabalho, c.limite) + 20s);  // hang guard
  }
}
