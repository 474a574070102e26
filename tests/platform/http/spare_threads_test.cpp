// The watcher's looks over the loop's threads: a loop thread held by a call is made up for by a
// spare; the spare is taken back once threads are free again, and one parked kKeepParked ends.
// The looks are given their time, so the two seconds are not waited for; they count from when
// the spare was taken back, not from when it was made.
#include "platform/http/spare_threads.h"

#include <gtest/gtest.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <chrono>
#include <thread>

namespace vx::platform::http {
namespace {

using namespace std::chrono_literals;

// Waits for a spare's thread to reach its wait; a hang is the fault.
bool Eventually(SpareThreads& pool, size_t parked) {
  for (auto until = Clock::now() + 10s; Clock::now() < until; std::this_thread::sleep_for(1ms))
    if (pool.Parked() == parked) return true;
  return false;
}

TEST(HttpSpareThreads, ASpareParkedTwoSecondsEnds) {
  // After how long parked a look finds the spare, and whether it is still there.
  const struct {
    Clock::duration parked;
    bool stays;
  } cases[] = {{0s, true}, {1999ms, true}, {2000ms, false}, {5s, false}};
  for (const auto& c : cases) {
    boost::asio::io_context io;
    auto work = boost::asio::make_work_guard(io);
    std::atomic<bool> escaped{false};
    SpareThreads pool(io, escaped);
    pool.Reserve();
    std::vector<std::unique_ptr<Runner>> loop;
    loop.push_back(std::make_unique<Runner>());
    Runner& own = *loop.front();
    const auto start = Clock::now();
    {
      std::unique_lock lock(pool.Mutex());
      own.calls = 1;  // a call runs on the loop's only thread...
      EXPECT_EQ(pool.Look(loop, lock, start), 1);
      EXPECT_EQ(pool.Look(loop, lock, start), 0);  // ...seen in it at two looks: held
    }
    ASSERT_EQ(pool.Count(), 1u);
    ASSERT_EQ(pool.Lent(), 1u) << "a spare is lent while the loop's thread is held";
    own.calls = 2;  // the call is over, long after the spare was made: it is parked from now
    const auto takenBack = start + 10s;
    {
      std::unique_lock lock(pool.Mutex());
      EXPECT_EQ(pool.Look(loop, lock, takenBack), 2);
    }
    ASSERT_EQ(pool.Lent(), 0u) << "the spare is taken back once threads are free";
    ASSERT_TRUE(Eventually(pool, 1)) << "the spare never parked";
    {
      std::unique_lock lock(pool.Mutex());
      pool.Look(loop, lock, takenBack + c.parked);
    }
    EXPECT_EQ(pool.Count(), c.stays ? 1u : 0u)
        << "parked " << std::chrono::duration_cast<std::chrono::milliseconds>(c.parked).count() << " ms";
    pool.Quit();
    pool.JoinAll();
    EXPECT_FALSE(escaped);
  }
}

}  // namespace
}  // namespace vx::platform::http
