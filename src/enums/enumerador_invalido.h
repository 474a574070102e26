#pragma once
// The one error of the enumeration converters: a code, integer or identifier that the
// enumeration's table does not know. It carries only its message.
#include "platform/exception.h"

namespace vx::enums {

class EEnumeradorInvalido : public vx::platform::Exception {
 public:
  using Exception::Exception;
  std::string ClassName() const override { return "EEnumeradorInvalido"; }
};

}  // namespace vx::enums
