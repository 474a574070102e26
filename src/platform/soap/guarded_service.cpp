#include "platform/soap/guarded_service.h"

#include <exception>

#include "platform/exception.h"

namespace vx::platform::soap {

std::string GuardedService::LastError() const {
  std::lock_guard lock(mutex_);
  return lastError_;
}

void GuardedService::KeepCurrentError() {
  try {
    throw;
  } catch (const std::exception& e) {
    lastError_ = ReadableMessage(e);
  } catch (...) {
    lastError_ = "Erro desconhecido.";
  }
}

}  // namespace vx::platform::soap
