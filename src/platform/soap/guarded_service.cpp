/*
 * Keeps and hands out the service's last failure message.
 */
#include "platform/soap/guarded_service.h"

#include <exception>

#include "platform/soap/caller_message.h"

namespace vx::platform::soap {

std::string GuardedService::LastError() const {
  std::lock_guard lock(mutex_);
  return lastError_;
}

// Takes no lock itself: Guarded calls it while handling the exception, mutex_ held.
void GuardedService::KeepCurrentError() { lastError_ = CurrentCallerMessage(); }

}  // namespace vx::platform::soap
