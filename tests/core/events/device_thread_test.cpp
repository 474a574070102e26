// The device-event thread and its timers: when ticks come, that every timer's handler runs
// on the one thread one at a time, and how disabling and releasing meet a tick in progress.
#include "core/events/device_thread.h"

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include "support/escala_tempo.h"

namespace vx::core {
namespace {

using namespace std::chrono_literals;
using Relogio = std::chrono::steady_clock;

TEST(ThreadTimer, FirstTickComesOneIntervalAfterEnablingAndAChangeRestartsTheWait) {
  // The restart must come before the first tick for the test to judge it: a machine that
  // held this thread past the interval (a tick before the restart) runs the case again.
  for (int tentativa = 0;; ++tentativa) {
    ASSERT_LT(tentativa, 20) << "the machine never let the restart come within the interval";
    std::promise<Relogio::time_point> tick;
    std::atomic<int> ticks{0};
    TThreadTimer timer([&] {
      if (ticks++ == 0) tick.set_value(Relogio::now());
    });
    EXPECT_EQ(timer.Interval(), 100);
    EXPECT_FALSE(timer.Enabled());
    timer.SetInterval(150);
    timer.SetEnabled(true);
    std::this_thread::sleep_for(100ms);
    timer.SetEnabled(true);  // the wait starts again from here
    const auto reinicio = Relogio::now();
    auto f = tick.get_future();
    // Hang guard: the timer never fired.
    ASSERT_EQ(f.wait_for(test::Escalado(30s)), std::future_status::ready);
    const auto em = f.get();
    if (em < reinicio) continue;
    EXPECT_GE(em - reinicio, 140ms);
    break;
  }
}

TEST(ThreadTimer, HandlersOfAllTimersRunOnTheOneThreadOneAtATime) {
  std::mutex m;
  std::set<std::thread::id> threads;
  std::atomic<int> dentro{0}, maximo{0}, ticks{0};
  auto handler = [&] {
    const int agora = ++dentro;
    maximo = std::max(maximo.load(), agora);
    {
      std::lock_guard lock(m);
      threads.insert(std::this_thread::get_id());
    }
    EXPECT_TRUE(NoThreadDeDispositivos());
    std::this_thread::sleep_for(5ms);
    --dentro;
    ++ticks;
  };
  std::vector<std::unique_ptr<TThreadTimer>> timers;
  for (int i = 0; i < 4; ++i) {
    timers.push_back(std::make_unique<TThreadTimer>(handler));
    timers.back()->SetInterval(10);
    timers.back()->SetEnabled(true);
  }
  std::thread::id sincronizado;
  SincronizaNoThreadDeDispositivos([&] { sincronizado = std::this_thread::get_id(); });
  std::this_thread::sleep_for(300ms);
  timers.clear();
  EXPECT_GT(ticks.load(), 8);
  EXPECT_EQ(maximo.load(), 1);
  ASSERT_EQ(threads.size(), 1u);
  EXPECT_EQ(*threads.begin(), sincronizado);
  EXPECT_NE(sincronizado, std::this_thread::get_id());
  EXPECT_FALSE(NoThreadDeDispositivos());
  EXPECT_THROW(SincronizaNoThreadDeDispositivos([] { throw std::runtime_error("x"); }), std::runtime_error);
}

TEST(ThreadTimer, DisablingStopsTicksAtOnceAndAReleaseWaitsForTheTickInProgress) {
  std::atomic<int> ticks{0};
  std::atomic<bool> dentro{false}, terminou{false};
  TThreadTimer parado([&] { ++ticks; });
  parado.SetInterval(20);
  parado.SetEnabled(true);
  parado.SetEnabled(false);
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(ticks.load(), 0);

  auto lento = std::make_unique<TThreadTimer>([&] {
    dentro = true;
    std::this_thread::sleep_for(200ms);
    terminou = true;
  });
  lento->SetInterval(10);
  lento->SetEnabled(true);
  while (!dentro) std::this_thread::sleep_for(1ms);
  lento.reset();
  EXPECT_TRUE(terminou.load());
}

TEST(ThreadTimer, ATimerReleasedInsideItsOwnTickDoesNotWaitForItself) {
  std::promise<void> feito;
  std::unique_ptr<TThreadTimer> timer;
  std::mutex m;
  {
    std::lock_guard lock(m);
    timer = std::make_unique<TThreadTimer>([&] {
      std::lock_guard lock(m);
      timer.reset();
      feito.set_value();
    });
    timer->SetInterval(10);
    timer->SetEnabled(true);
  }
  ASSERT_EQ(feito.get_future().wait_for(test::Escalado(2s)), std::future_status::ready);  // hang guard
  // The thread goes on serving other timers.
  std::promise<void> outro;
  std::atomic<bool> uma{false};
  TThreadTimer segundo([&] {
    if (!uma.exchange(true)) outro.set_value();
  });
  segundo.SetInterval(10);
  segundo.SetEnabled(true);
  EXPECT_EQ(outro.get_future().wait_for(test::Escalado(2s)), std::future_status::ready);  // hang guard
}

}  // namespace
}  // namespace vx::core
