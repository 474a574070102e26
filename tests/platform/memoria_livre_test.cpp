// Memory handed back from several threads at once, as the HTTP front's workers and a load run
// do after their large work: each call returns, under the sanitizers as in the plain build.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/memoria_livre.h"

namespace vx::platform {
namespace {

TEST(MemoriaLivre, IsGivenBackFromManyThreadsAtOnceAsTheFirstThingTheProcessDoes) {
  // The first hand-back of the process is the one that found the C library's pools unmade
  // under AddressSanitizer: several threads made them together and one read them half made.
  for (int rodada = 0; rodada < 4; ++rodada) {
    std::atomic<bool> ja{false};
    std::atomic<int> feitas{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
      threads.emplace_back([&] {
        while (!ja.load()) std::this_thread::yield();
        DevolveMemoriaLivre();
        ++feitas;
      });
    ja = true;
    for (auto& t : threads) t.join();
    EXPECT_EQ(8, feitas.load());
  }
}

}  // namespace
}  // namespace vx::platform
