#pragma once
// The memory budget of the requests in flight (kMemoryBudget) and the connections waiting for
// their turn in it.
//
// Promises to the other parts:
// - Take never lets the weights held pass the budget (less kSmallReserve for a body of
//   kSmallBody or more); taking and giving take no lock unless someone waits.
// - A waiter that does not fit is queued, and asked to try again (RetryBudget) whenever some of
//   the budget is given back; one answered or closed leaves the queue (Forget). The queue holds
//   the waiter: nothing else is pending for it.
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

// Who waits for room in the budget.
class BudgetWaiter {
 public:
  // The budget has room again: take the share once more.
  virtual void RetryBudget() = 0;

 protected:
  ~BudgetWaiter() = default;
};

class MemoryBudget {
 public:
  // `stopping` tells whether the server stops, for what a wait cut short by the stop returns.
  explicit MemoryBudget(const std::atomic<bool>& stopping) : stopping_(stopping) {}

  // Takes `weight`; when it does not fit, and `waiter` is given, queues it for another try.
  bool Take(size_t weight, bool small, const std::shared_ptr<BudgetWaiter>& waiter = nullptr) {
    if (weight == 0) return true;
    const size_t room = kMemoryBudget - (small ? 0 : kSmallReserve);
    if (TryTake(weight, room)) return true;
    if (!waiter) return false;
    {
      std::lock_guard lock(waitingMutex_);
      waiting_.push_back(waiter);
      waiters_ = waiting_.size();
    }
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
  void Forget(BudgetWaiter* waiter);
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
  std::mutex waitingMutex_;
  std::deque<std::shared_ptr<BudgetWaiter>> waiting_;  // held here: nothing else is pending for them
  std::atomic<size_t> waiters_{0};                     // waiting_'s size
  std::mutex freedMutex_;
  std::condition_variable freed_;
  std::atomic<int64_t> stopAnswerBy_{kNever};
};

}  // namespace vx::platform::http
