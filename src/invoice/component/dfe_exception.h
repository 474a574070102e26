#pragma once
// The error of the electronic-document components (configuration, certificate, signing,
// validation, notes): it carries its message and nothing else.
#include <string>

#include "platform/exception.h"

namespace vx::invoice {

class EZUZiDFeException : public platform::Exception {
 public:
  using platform::Exception::Exception;
  static EZUZiDFeException CreateDef(const std::string& Msg) { return EZUZiDFeException(Msg); }
  std::string ClassName() const override { return "EZUZiDFeException"; }
};

}  // namespace vx::invoice
