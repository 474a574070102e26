// The bound on the service's stop.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "host/parada_servico.h"
#include "host/service_process_support.h"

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

// With the address space nearly used up the stop cannot make its thread: it stops on the
// thread that has the signal and ends with status 0, never aborting.
TEST(ParadaServico, AStopWithoutRoomForAThreadStillEndsCleanly) {
  vx::host::testing::RunningService s;
  ASSERT_TRUE(vx::test::WaitForPort(s.port, vx::test::kEsperaProcesso)) << s.child->Err();
  // The start is over once the data-load thread runs.
  vx::test::WaitUntil(  // hang guard
      [&] { return s.TodaysLog("vexoll-wslocal.log").find("TThreadProcedures.IniciaCarga") != std::string::npos; }, 60s);
  // What the process has mapped now, and 2 MiB more: no room for a thread's 8 MiB stack.
  long kb = 0;
  std::ifstream status("/proc/" + std::to_string(s.child->Pid()) + "/status");
  for (std::string linha; std::getline(status, linha);)
    if (linha.rfind("VmSize:", 0) == 0) kb = std::stol(linha.substr(7));
  ASSERT_GT(kb, 0);
  const rlimit limite{static_cast<rlim_t>(kb + 2048) * 1024, static_cast<rlim_t>(kb + 2048) * 1024};
  ASSERT_EQ(::prlimit(s.child->Pid(), RLIMIT_AS, &limite, nullptr), 0);
  s.child->Signal(SIGTERM);
  EXPECT_EQ(s.child->Wait(vx::host::kLimiteParadaServico + 30s), 0) << s.child->Err();  // hang guard
  EXPECT_EQ(s.child->Err().find("terminate called"), std::string::npos) << s.child->Err();
  EXPECT_NE(s.TodaysLog("vexoll-wslocal.log").find("Servidor Desativado!"), std::string::npos);
}
