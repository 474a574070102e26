#pragma once
// The threads that run the loop's handlers, and the spare threads lent to the loop while calls
// hold its own.
//
// A call runs on the loop's thread that read its request: handing it to another thread costs
// a wake-up on the way in and one on the way out, several times the cost of a short call. A
// call that holds its thread is seen by the watcher, which then lends the loop a spare
// thread, so that reading, writing and accepting go on and a long call never holds up the
// others; the spare goes back once the loop has threads free again. The loop has few threads
// of its own: with many, every event would wake an idle one.
//
// Promises to the other parts:
// - A thread seen in the same call at two looks is held; when no thread is free, spares are
//   lent (a few at a time for many held), made only where their stack leaves the memory
//   reserve its room (MemoryReserve::RoomFor), at most kThreads of them.
// - A spare no longer needed is taken back, and one parked kKeepParked ends, its stack and all.
// - Room for every spare is reserved at the start: a look allocates nothing but a new thread,
//   whose failure is waited out, so the watcher cannot fail for want of memory.
// - A runner's thread counts its calls (Runner::Enter, CallMark), which is what the looks see.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/http/limits.h"
#include "platform/http/own_stack_thread.h"

namespace boost::asio {
class io_context;
}

namespace vx::platform::http {

// A thread of the loop: one of its own (thread), or a spare (spare).
struct Runner {
  std::atomic<uint64_t> calls{0};  // odd while a call runs on the thread
  uint64_t seen = 0;               // the watcher's last look
  bool lent = false;               // guarded by the pool's mutex (spares only)
  bool retire = false;             // guarded by the pool's mutex (spares only)
  bool waiting = false;            // parked in its wait; guarded by the pool's mutex (spares only)
  Clock::time_point parkedSince;   // the watcher's (spares only)
  std::thread thread;              // the loop's own
  OwnStackThread spare;            // a spare's

  // The calling thread counts its calls in this runner from now on.
  void Enter();
  // The counter of the runner the calling thread entered; none on other threads.
  static std::atomic<uint64_t>* Current();
};

class SpareThreads {
 public:
  static constexpr auto kKeepParked = std::chrono::seconds(2);

  // `escaped` is set when an exception leaves one of the library's own steps on a spare.
  SpareThreads(boost::asio::io_context& io, std::atomic<bool>& escaped);
  ~SpareThreads();
  SpareThreads(const SpareThreads&) = delete;
  SpareThreads& operator=(const SpareThreads&) = delete;

  // Room for every spare, made at the start.
  void Reserve();
  // The watcher holds this while it looks; the spares wait on it to be lent.
  std::mutex& Mutex() { return mutex_; }
  // Waits for the next look; true once Quit was called.
  bool WaitForLook(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds next);
  // One look, with the lock held: sees which threads are held, lends spares when none is free,
  // takes back one no longer needed or ends one parked kKeepParked. Returns the threads free.
  int Look(std::vector<std::unique_ptr<Runner>>& loop, std::unique_lock<std::mutex>& lock, Clock::time_point now);
  // Wakes the spares and the watcher for good.
  void Quit();
  // Joins every spare (after Quit).
  void JoinAll();
  // Spares made now, those of them lent, and those parked in their wait. For tests and
  // diagnostics; they take the lock.
  size_t Count();
  size_t Lent();
  size_t Parked();

 private:
  void RunSpare(Runner& runner);
  void RetireOneParked(std::unique_lock<std::mutex>& lock, Clock::time_point now);

  boost::asio::io_context& io_;
  std::atomic<bool>& escaped_;
  std::mutex mutex_;
  std::condition_variable cv_;  // spares wait here to be lent; the watcher waits for its next look
  bool quit_ = false;           // guarded by mutex_
  std::vector<std::unique_ptr<Runner>> spares_;  // at most kThreads, made when first needed
};

}  // namespace vx::platform::http
