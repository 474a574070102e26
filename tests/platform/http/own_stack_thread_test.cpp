// A thread on a stack of its own gives its stack back to the system when it is joined.
#include "platform/http/own_stack_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "support/address_space.h"

namespace vx::platform::http {
namespace {

TEST(HttpOwnStackThread, TheStackGoesBackWhenTheThreadIsJoined) {
  OwnStackThread thread;
  EXPECT_FALSE(thread.Mapped());
  std::atomic<bool> ran{false};
  const long before = test::AddressSpaceKiB();
  thread.Start([&] { ran = true; });
  EXPECT_TRUE(thread.Mapped());
  EXPECT_GE(test::AddressSpaceKiB() - before, static_cast<long>(ThreadStackSize() / 1024)) << "the stack is the thread's own mapping";
  thread.Join();
  EXPECT_TRUE(ran);
  EXPECT_FALSE(thread.Mapped());
  EXPECT_LT(test::AddressSpaceKiB() - before, static_cast<long>(ThreadStackSize() / 1024)) << "the stack was kept after the join";
  thread.Join();  // a second join does nothing
}

}  // namespace
}  // namespace vx::platform::http
