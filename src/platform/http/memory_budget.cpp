/*
 * Keeps count of the weight the requests in flight hold, and wakes those waiting for some of it.
 * Give lowers the count, then signals two kinds of waiter: threads blocked in TakeWaiting, through
 * the condition variable, and queued connections, through RoomAgain. StopBy shortens the blocked
 * waits only.
 */
#include "platform/http/memory_budget.h"

#include <algorithm>

namespace vx::platform::http {

void RoomWaiters::Add(const std::shared_ptr<RoomWaiter>& waiter) {
  std::lock_guard lock(mutex_);
  waiting_.push_back(waiter);
  count_ = waiting_.size();
}

void RoomWaiters::Forget(RoomWaiter* waiter) {
  std::shared_ptr<RoomWaiter> gone;  // let go outside the lock
  std::lock_guard lock(mutex_);
  for (auto it = waiting_.begin(); it != waiting_.end(); ++it)
    if (it->get() == waiter) {
      gone = std::move(*it);
      waiting_.erase(it);
      count_ = waiting_.size();
      break;
    }
}

void RoomWaiters::WakeAll() {
  if (count_.load() == 0) return;
  std::deque<std::shared_ptr<RoomWaiter>> waiting;
  {
    std::lock_guard lock(mutex_);
    // Emptied before the calls, so a RoomAgain that queues itself again finds the mutex free.
    waiting.swap(waiting_);
    count_ = 0;
  }
  for (auto& w : waiting) w->RoomAgain();
}

void MemoryBudget::Give(size_t weight) {
  size_t used = used_.load();
  // The clamp stops the count at zero rather than letting it wrap round.
  while (!used_.compare_exchange_weak(used, used - std::min(weight, used))) {
  }
  {
    // TakeWaiting holds this mutex from its failed try until it sleeps, so passing through it
    // keeps the notify out of that gap, where it would be lost.
    std::lock_guard freed(freedMutex_);
  }
  freed_.notify_all();
  waiting_.WakeAll();
}

soap::CallMemoryTake MemoryBudget::TakeWaiting(size_t weight, std::chrono::milliseconds wait) {
  // 224 MiB for a weight of 1 MiB or more, 256 MiB below that.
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

void MemoryBudget::StopBy(Clock::time_point by) {
  stopAnswerBy_ = by.time_since_epoch().count();
  {
    std::lock_guard freed(freedMutex_);
  }
  freed_.notify_all();
}

}  // namespace vx::platform::http
