#pragma once
// The frame of the device services, whose operations never fail towards the SOAP caller:
// each runs under the service's one lock, and an error ends it with the operation's
// failure answer (-1 unless the operation names another) and leaves the error's message
// as the service's last error. Only the next failure overwrites that message: a success
// does not clear it and reading it does not either.
//
//   class TVexollECFWS : public platform::soap::GuardedService { ... };
//
//   int32_t TVexollECFWS::ECF_LeituraX() {
//     return Guarded([&] {
//       Componente().LeituraX();
//       return 1;
//     });
//   }
//   DUVIvUZEModelo TVexollECFWS::ECF_GetModelo() {
//     return Guarded([&] { return Componente().Modelo(); }, ecfNenhum);
//   }
//
// A body answers the service's other codes (0 for a negative search, -3 for an index out
// of range) by returning them; only an error is a failure.
#include <concepts>
#include <cstdint>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>

namespace vx::platform::soap {

class GuardedService {
 public:
  GuardedService(const GuardedService&) = delete;
  GuardedService& operator=(const GuardedService&) = delete;

  // The message of the last failure; empty before the first.
  std::string LastError() const;

 protected:
  GuardedService() = default;
  ~GuardedService() = default;

  // Runs body() under the lock and answers what it returns; on an error answers failure.
  template <class F>
  std::invoke_result_t<F&> Guarded(F&& body, std::type_identity_t<std::invoke_result_t<F&>> failure) {
    std::lock_guard lock(mutex_);
    try {
      return body();
    } catch (...) {
      KeepCurrentError();
      return failure;
    }
  }
  // The same for the usual result code, failing with -1.
  template <class F>
    requires std::same_as<std::invoke_result_t<F&>, int32_t>
  int32_t Guarded(F&& body) {
    return Guarded(std::forward<F>(body), -1);
  }

  // The lock, for the service's work outside its operations. It may be taken again by the
  // thread that holds it: an operation may call another of its own service.
  std::recursive_mutex& Lock() const { return mutex_; }

 private:
  // Keeps the message of the exception being handled.
  void KeepCurrentError();

  mutable std::recursive_mutex mutex_;
  std::string lastError_;
};

}  // namespace vx::platform::soap
