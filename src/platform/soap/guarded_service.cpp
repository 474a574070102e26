#include "platform/soap/guarded_service.h"

#include <exception>

namespace vx::platform::soap {

std::string GuardedService::LastError() const {
  std::lock_guard lock(mutex_);
  return lastError_;
}

void GuardedService::KeepCurrentError() {
  try {
    throw;
  } catch (const std::exception& e) {
    lastError_ = e.what();
  } catch (...) {
    lastError_ = "Erro desconhecido.";
  }
}

}  // namespace vx::platform::soap
