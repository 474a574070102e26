#pragma once
// The memory budget of the requests in flight (kMemoryBudget) and the connections waiting for
// their turn in it.
//
// Promises to the other parts:
// - Take never lets the weights held pass the budget (less kSmallReserve for a body of
//   kSmallBody or more); taking and giving take no lock unless someone waits.
// - A waiter that does not fit is queued, and asked to try again (RoomAgain) whenever some of
//   the budget is given back; one answered or closed leaves the queue (Forget). The queue holds
//   the waiter: nothing else is pending for it. The queue (RoomWaiters) is the one way a
//   connection waits for memory of any kind: the sessions keep another for the reserve.
// - TakeWaiting, for a call that needs more while it runs, waits for room up to its wait; a
//   stop does not end the wait but bounds it (StopBy), so the call is still answered before
//   the stop gives up on it.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

#include "platform/http/limits.h"
#include "platform/soap/call_memory.h"

namespace vx::platform::http {

// Who waits for room (in the budget, or for the memory reserve).
class RoomWaiter {
 public:
  // There is room again: try once more.
  virtual void RoomAgain() = 0;

 protected:
  ~RoomWaiter() = default;
};

// The connections waiting for room of one kind, in their order. Adding and forgetting take a
// lock; a look at whether any waits takes none.
class RoomWaiters {
 public:
  void Add(const std::shared_ptr<RoomWaiter>& waiter);
  // One answered or closed leaves the queue.
  void Forget(RoomWaiter* waiter);
  // Every waiter is asked to try again (and leaves the queue: one that still finds no room
  // comes back).
  void WakeAll();
  bool Any() const { return count_.load() != 0; }

 private:
  std::mutex mutex_;
  std::deque<std::shared_ptr<RoomWaiter>> waiting_;  // held here: nothing else is pending for them
  std::atomic<size_t> count_{0};                     // waiting_'s size
};

class MemoryBudget {
 public:
  // `stopping` tells whether the server stops, for what a wait cut short by the stop returns.
  explicit MemoryBudget(const std::atomic<bool>& stopping) : stopping_(stopping) {}

  // Takes `weight`; when it does not fit, and `waiter` is given, queues it for another try.
  bool Take(size_t weight, bool small, const std::shared_ptr<RoomWaiter>& waiter = nullptr) {
    if (weight == 0) return true;
    const size_t room = kMemoryBudget - (small ? 0 : kSmallReserve);
    if (TryTake(weight, room)) return true;
    if (!waiter) return false;
    waiting_.Add(waiter);
    // What was given back before the waiter was seen in the queue is tried here.
    if (!TryTake(weight, room)) return false;
    Forget(waiter.get());
    return true;
  }
  void Give(size_t weight);
  // For a call that needs more while it runs (a document inside its parameters): waits up to
  // `wait` for room, woken whenever some of the budget is given back.
  soap::CallMemoryTake TakeWaiting(size_t weight, std::chrono::milliseconds wait);
  // A waiting connection that is answered or closed leaves the queue.
  void Forget(RoomWaiter* waiter) { waiting_.Forget(waiter); }
  // A stop: a call waiting for more of the budget waits no longer than `by`.
  void StopBy(Clock::time_point by);
  size_t Used() const { return used_.load(); }

 private:
  bool TryTake(size_t weight, size_t room) {
    size_t used = used_.load();
    do {
      if (used + weight > room) return false;
    } while (!used_.compare_exchange_weak(used, used + weight));
    return true;
  }

  const std::atomic<bool>& stopping_;
  std::atomic<size_t> used_{0};
  RoomWaiters waiting_;
  std::mutex freedMutex_;
  std::condition_variable freed_;
  std::atomic<int64_t> stopAnswerBy_{kNever};
};

}  // namespace vx::platform::http
