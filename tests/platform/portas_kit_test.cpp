// A port the kit hands to a test's own listener stays the test's: suites run many at once, and
// a port another suite's server or client was given by the kernel meanwhile made a service
// under test fail its start and the next call reach somebody else's server.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "support/test_support.h"

namespace vx::test {
namespace {

TEST(KitPortas, AFreePortIsOutsideTheKernelsRangeAndNoOtherTestProcessGetsIt) {
  // More than the ports there are to hand out.
  constexpr int kVoltas = 13000;
  int baixo = 0;
  std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> baixo;
  ASSERT_GT(baixo, 0);
  std::set<int> nossos;
  for (int i = 0; i < 50; ++i) {
    const int porta = FreePort();
    // Neither a port 0 bind nor an outgoing connection of another suite is given it.
    EXPECT_LT(porta, baixo);
    EXPECT_GE(porta, 1024);
    nossos.insert(porta);
  }
  EXPECT_EQ(nossos.size(), 50u);
  // Another test process takes none of them, though it goes round the whole range (a port
  // tried and found claimed moves it on).
  int canal[2];
  ASSERT_EQ(::pipe(canal), 0);
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    ::close(canal[0]);
    for (int i = 0; i < kVoltas; ++i) {
      const int porta = FreePort();
      if (::write(canal[1], &porta, sizeof porta) != sizeof porta) ::_exit(2);
    }
    ::_exit(0);
  }
  ::close(canal[1]);
  int porta = 0, lidas = 0;
  while (::read(canal[0], &porta, sizeof porta) == sizeof porta) {
    ++lidas;
    EXPECT_EQ(nossos.count(porta), 0u) << porta;
  }
  ::close(canal[0]);
  int estado = 0;
  ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
  EXPECT_EQ(lidas, kVoltas);
}

}  // namespace
}  // namespace vx::test
