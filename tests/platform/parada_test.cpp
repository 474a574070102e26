#include "platform/parada.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <cstdint>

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

// A wait on a descriptor ends when it is ready (even with the stop asked: what it brought is
// taken), at its time, or at once when the stop is asked.
TEST(ParadaDoServico, AWaitOnADescriptorEndsReadyAtItsTimeOrAtTheStop) {
  const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  ASSERT_GE(fd, 0);
  auto inicio = Relogio::now();
  EXPECT_EQ(AguardaDescritorSemParada(fd, POLLIN, 50ms), TFimEspera::Tempo);
  EXPECT_GE(MsDesde(inicio), 50);

  std::thread sinal([&] {
    std::this_thread::sleep_for(100ms);
    const std::uint64_t um = 1;
    EXPECT_EQ(::write(fd, &um, sizeof um), static_cast<ssize_t>(sizeof um));
  });
  inicio = Relogio::now();
  EXPECT_EQ(AguardaDescritorSemParada(fd, POLLIN, 30s), TFimEspera::Pronto);
  EXPECT_LT(MsDesde(inicio), 10000);
  sinal.join();

  PedeParada(true);
  EXPECT_EQ(AguardaDescritorSemParada(fd, POLLIN, 30s), TFimEspera::Pronto);
  std::uint64_t valor = 0;
  EXPECT_EQ(::read(fd, &valor, sizeof valor), static_cast<ssize_t>(sizeof valor));
  inicio = Relogio::now();
  EXPECT_EQ(AguardaDescritorSemParada(fd, POLLIN, 30s), TFimEspera::Parada);
  EXPECT_EQ(AguardaDescritorSemParada(-1, 0, 30s), TFimEspera::Parada);
  EXPECT_LT(MsDesde(inicio), 2000);
  PedeParada(false);
  ::close(fd);
}

}  // namespace
}  // namespace vx::platform
