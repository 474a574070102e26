// The kit's hang guards stretch with the run's time scale: a slow but correct run on a busy
// machine under the sanitizers is never failed by a bound an idle machine needs.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/escala_tempo.h"
#include "support/test_support.h"

namespace vx::test {
namespace {

using namespace std::chrono_literals;
using RelogioEspera = std::chrono::steady_clock;

// Each wait is given 100 ms for what never comes: it must last the stretched bound.
TEST(KitEsperas, EachHangGuardLastsItsBoundStretchedByTheTimeScale) {
  const std::vector<std::pair<const char*, std::function<bool()>>> esperas{
      {"WaitUntil", [] { return !WaitUntil([] { return false; }, 100ms); }},
      {"WaitForPort", [] { return !WaitForPort(PortaRecusada().Porta(), 100ms); }},
      {"Run", [] { return vx::test::Run({"sleep", "30"}, 100ms).ExitCode == -1; }},
      {"Child::Wait", [] { return Child({"sleep", "30"}).Wait(100ms) == -1; }},
  };
  for (const auto& [nome, espera] : esperas) {
    const auto inicio = RelogioEspera::now();
    EXPECT_TRUE(espera()) << nome << ": ended before its bound";
    EXPECT_GE(RelogioEspera::now() - inicio, Escalado(100ms)) << nome << " at scale " << EscalaTempo();
  }
  EXPECT_EQ(SegundosEscalados(10), std::to_string(static_cast<long>(std::ceil(10 * EscalaTempo() - 1e-9))));
}

// The run's own scale may be 1 on an idle machine: the waits are tried again at a scale of 3.
TEST(KitEsperasEscaladas, StretchAtAScaleOfThree) {
  const std::string programa = std::filesystem::read_symlink("/proc/self/exe");
  const auto r = vx::test::Run({programa, "--gtest_filter=KitEsperas.*"}, 60s, {{"VX_TEST_ESCALA_TEMPO", "3"}});
  EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  EXPECT_NE(r.Out.find("[  PASSED  ] 1 test."), std::string::npos) << r.Out;
}

}  // namespace
}  // namespace vx::test
