#pragma once
// Root of every error the program raises: the message travels as UTF-8 text and
// ClassName() reports the concrete class, as error logs and wrapped errors show it.
#include <exception>
#include <string>

#include "platform/text.h"

namespace vx::platform {

class Exception : public std::exception {
 public:
  Exception() = default;
  explicit Exception(std::string message) : message_(std::move(message)) {}

  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const noexcept { return message_; }
  void SetMessage(std::string message) { message_ = std::move(message); }
  virtual std::string ClassName() const { return "Exception"; }

 private:
  std::string message_;
};

// Raised where a text does not convert to a number, date or Boolean.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
  std::string ClassName() const override { return "EConvertError"; }
};

// Class name of any exception caught as std::exception.
inline std::string ClassNameOf(const std::exception& e) {
  if (auto* x = dynamic_cast<const Exception*>(&e)) return x->ClassName();
  return "Exception";
}

// The whole message of an error as a caller is shown it: the program's own errors give their
// text past any NUL (what() ends there), with control bytes written readably.
inline std::string ReadableMessage(const std::exception& e) {
  if (auto* x = dynamic_cast<const Exception*>(&e)) return ShowControlBytes(x->Message());
  return ShowControlBytes(e.what());
}

}  // namespace vx::platform
