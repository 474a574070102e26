#include "platform/parada.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <thread>

namespace vx::platform {
namespace {

using namespace std::chrono_literals;
using Relogio = std::chrono::steady_clock;

long MsDesde(Relogio::time_point p) {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Relogio::now() - p).count());
}

// A wait in progress wakes when the stop is asked; asked, every wait and poll ends at once;
// cleared, they last their time again.
TEST(ParadaDoServico, AWaitEndsWhenTheStopIsAskedAndLastsItsTimeOtherwise) {
  const auto inicio = Relogio::now();
  EXPECT_TRUE(AguardaSemParada(50ms));
  EXPECT_GE(MsDesde(inicio), 50);

  bool completa = true;
  std::thread espera([&] { completa = AguardaSemParada(30s); });
  std::this_thread::sleep_for(100ms);
  const auto pedida = Relogio::now();
  PedeParada(true);
  espera.join();
  EXPECT_FALSE(completa);
  EXPECT_LT(MsDesde(pedida), 2000);
  EXPECT_TRUE(ParadaPedida());
  EXPECT_FALSE(AguardaSemParada(30s));
  pollfd p{DescritorDaParada(), POLLIN, 0};
  ASSERT_GE(p.fd, 0);
  EXPECT_EQ(::poll(&p, 1, 0), 1);

  PedeParada(false);
  EXPECT_FALSE(ParadaPedida());
  EXPECT_EQ(::poll(&p, 1, 0), 0);
  const auto depois = Relogio::now();
  EXPECT_TRUE(AguardaSemParada(50ms));
  EXPECT_GE(MsDesde(depois), 50);
}

}  // namespace
}  // namespace vx::platform
