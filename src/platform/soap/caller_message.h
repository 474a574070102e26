#pragma once
// What a SOAP caller is told of an error. The program's own errors (platform::Exception and
// its kin) are written for the caller and pass as they are. Any other error comes from a
// library or the system (an index out of range, a failed allocation, a refused system call):
// its text means nothing to the POS and may show the program's insides, so the caller gets a
// plain message naming the operation, and the text goes to the log.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace vx::platform::soap {

// The caller's text for e, logging the detail of an error that is not the program's own.
std::string CallerMessage(const std::exception& e);
// The same for the error being handled (inside a catch block); for one that is not even a
// std::exception as well.
std::string CurrentCallerMessage();

// Names the operation running on this thread for the messages above while it lives, and
// gives the call a number of its own; the dispatcher sets it around every call.
class CurrentOperation {
 public:
  CurrentOperation(const std::string& pInterface, const std::string& pOperation);
  ~CurrentOperation();
  CurrentOperation(const CurrentOperation&) = delete;
  CurrentOperation& operator=(const CurrentOperation&) = delete;

 private:
  const std::string* FInterfaceBefore;
  const std::string* FOperationBefore;
  std::uint64_t FCallBefore;
};

// The number of the call running on this thread, no two calls alike; 0 outside a call. What a
// call reads many times over (a settings file) can be looked at once for the call.
std::uint64_t CurrentCallNumber();

// Where the detail of an error that is not the program's own is written: the general log,
// set when the modules are registered. Unset, the detail goes to standard error.
void SetInternalErrorLog(std::function<void(const std::string&)> pLog);

}  // namespace vx::platform::soap
