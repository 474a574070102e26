#include "platform/http/memory_budget.h"

#include <algorithm>

namespace vx::platform::http {

void MemoryBudget::Give(size_t weight) {
  std::deque<std::shared_ptr<BudgetWaiter>> waiting;
  {
    size_t used = used_.load();
    while (!used_.compare_exchange_weak(used, used - std::min(weight, used))) {
    }
    {
      std::lock_guard freed(freedMutex_);
    }
    freed_.notify_all();
    if (waiters_.load() == 0) return;
    std::lock_guard lock(waitingMutex_);
    waiting.swap(waiting_);
    waiters_ = 0;
  }
  for (auto& w : waiting) w->RetryBudget();
}

soap::CallMemoryTake MemoryBudget::TakeWaiting(size_t weight, std::chrono::milliseconds wait) {
  const size_t room = kMemoryBudget - (weight < kSmallBody ? 0 : kSmallReserve);
  if (weight > room) return soap::CallMemoryTake::NoRoom;  // it could never fit
  const int64_t until = (Clock::now() + wait).time_since_epoch().count();
  std::unique_lock lock(freedMutex_);
  for (;;) {
    if (TryTake(weight, room)) return soap::CallMemoryTake::Taken;
    const int64_t by = std::min(until, stopAnswerBy_.load());
    if (Clock::now().time_since_epoch().count() >= by)
      return stopping_.load() ? soap::CallMemoryTake::Stopping : soap::CallMemoryTake::NoRoom;
    freed_.wait_until(lock, Clock::time_point(Clock::duration(by)));
  }
}

void MemoryBudget::Forget(BudgetWaiter* waiter) {
  std::shared_ptr<BudgetWaiter> gone;  // let go outside the lock
  std::lock_guard lock(waitingMutex_);
  for (auto it = waiting_.begin(); it != waiting_.end(); ++it)
    if (it->get() == waiter) {
      gone = std::move(*it);
      waiting_.erase(it);
      waiters_ = waiting_.size();
      break;
    }
}

void MemoryBudget::StopBy(Clock::time_point by) {
  stopAnswerBy_ = by.time_since_epoch().count();
  {
    std::lock_guard freed(freedMutex_);
  }
  freed_.notify_all();
}

}  // namespace vx::platform::http
