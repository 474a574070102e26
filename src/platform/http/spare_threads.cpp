#include "platform/http/spare_threads.h"

#include <algorithm>
#include <array>
#include <boost/asio/io_context.hpp>

#include "platform/http/handler_memory.h"
#include "platform/http/memory_reserve.h"
#include "platform/soap/dispatcher.h"

namespace vx::platform::http {

namespace {
thread_local std::atomic<uint64_t>* tCallsOnThisThread = nullptr;
}  // namespace

void Runner::Enter() { tCallsOnThisThread = &calls; }

std::atomic<uint64_t>* Runner::Current() { return tCallsOnThisThread; }

SpareThreads::SpareThreads(boost::asio::io_context& io, std::atomic<bool>& escaped) : io_(io), escaped_(escaped) {}

SpareThreads::~SpareThreads() = default;

void SpareThreads::Reserve() { spares_.reserve(kThreads); }

bool SpareThreads::WaitForLook(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds next) {
  return cv_.wait_for(lock, next, [this] { return quit_; });
}

void SpareThreads::RunSpare(Runner& runner) {
  runner.Enter();
  // Made when the loop's threads are held, which may be when memory runs short: what the
  // thread needs for itself is made at once, while the room the watcher saw is there.
  ThreadBlock::MakeSpare();
  soap::PrepareCallThread();
  std::unique_lock lock(mutex_);
  for (;;) {
    runner.waiting = true;
    cv_.wait(lock, [&] { return quit_ || runner.retire || (runner.lent && !io_.stopped()); });
    runner.waiting = false;
    if (quit_ || runner.retire) return ThreadBlock::FreeSpare();
    lock.unlock();
    try {
      // Back to waiting when no longer lent, after the handler or the short wait at hand.
      while (!io_.stopped()) {
        {
          std::lock_guard l(mutex_);
          if (!runner.lent) break;
        }
        io_.run_one_for(std::chrono::milliseconds(20));
      }
    } catch (...) {
      escaped_ = true;
    }
    lock.lock();
  }
}

int SpareThreads::Look(std::vector<std::unique_ptr<Runner>>& loop, std::unique_lock<std::mutex>& lock,
                       Clock::time_point now) {
  int free = 0, held = 0;
  auto look = [&](Runner& r) {
    const uint64_t calls = r.calls.load(std::memory_order_relaxed);
    const bool inCall = (calls & 1) && calls == r.seen;
    r.seen = calls;
    ++(inCall ? held : free);
    return inCall;
  };
  for (auto& r : loop) look(*r);
  // Room for every spare was made at the start: nothing here allocates but a new thread,
  // whose failure (the address space or the threads used up) is waited out.
  std::array<Runner*, kThreads> parkedRoom;
  size_t parked = 0;
  Runner* idleSpare = nullptr;
  for (auto& r : spares_) {
    if (!r->lent) parkedRoom[parked++] = r.get();
    else if (!look(*r) && !(r->calls.load(std::memory_order_relaxed) & 1)) idleSpare = r.get();
  }
  if (free == 0) {
    // Many held at once (a burst of long calls) are made up for a few at a time.
    for (int lend = std::max(1, held / 4); lend > 0; --lend) {
      if (parked == 0 && spares_.size() < static_cast<size_t>(kThreads) && !MemoryReserve::Short() &&
          MemoryReserve::RoomFor(ThreadStackSize())) {
        try {
          // Into the room made for it first: a thread is never left without its owner.
          spares_.push_back(std::make_unique<Runner>());
          Runner* r = spares_.back().get();
          r->parkedSince = now;
          try {
            r->spare.Start([this, r] { RunSpare(*r); });
            parkedRoom[parked++] = r;
          } catch (...) {
            spares_.pop_back();
          }
        } catch (...) {
          // no memory or no thread to be had now: tried again at the next look
        }
      }
      if (parked == 0) break;
      Runner* r = parkedRoom[--parked];
      r->lent = true;
      r->seen = r->calls.load(std::memory_order_relaxed);
    }
    cv_.notify_all();
  } else if (free > 1 && idleSpare) {
    idleSpare->lent = false;
    idleSpare->parkedSince = now;
  } else if (free > 0) {
    RetireOneParked(lock, now);
  }
  return free;
}

// A spare parked since a burst of long calls ended goes: its stack holds address space that,
// under a cap, the calls after the burst need (a 990-item note's validation did not fit again
// while the spares made for the burst stayed). A new burst makes spares again.
void SpareThreads::RetireOneParked(std::unique_lock<std::mutex>& lock, Clock::time_point now) {
  for (auto it = spares_.begin(); it != spares_.end(); ++it) {
    Runner& r = **it;
    // Only one seen in its wait: one still finishing a call would hold the watcher up.
    if (r.lent || !r.waiting || now - r.parkedSince < kKeepParked) continue;
    std::unique_ptr<Runner> leaving = std::move(*it);
    spares_.erase(it);  // no allocation: the room was reserved at the start
    leaving->retire = true;
    cv_.notify_all();
    lock.unlock();
    leaving->spare.Join();  // it only has to wake and return
    lock.lock();
    return;
  }
}

void SpareThreads::Quit() {
  {
    std::lock_guard l(mutex_);
    quit_ = true;
  }
  cv_.notify_all();
}

void SpareThreads::JoinAll() {
  for (auto& r : spares_) r->spare.Join();
}

size_t SpareThreads::Count() {
  std::lock_guard l(mutex_);
  return spares_.size();
}

size_t SpareThreads::Lent() {
  std::lock_guard l(mutex_);
  return static_cast<size_t>(std::count_if(spares_.begin(), spares_.end(), [](const auto& r) { return r->lent; }));
}

size_t SpareThreads::Parked() {
  std::lock_guard l(mutex_);
  return static_cast<size_t>(
      std::count_if(spares_.begin(), spares_.end(), [](const auto& r) { return !r->lent && r->waiting; }));
}

}  // namespace vx::platform::http
