#pragma once
// An index outside an owning list, with the message the POS has always read for it:
// "List index out of bounds (5)".
#include <cstdint>
#include <string>

#include "platform/exception.h"

namespace vx::platform {

class EListError : public Exception {
 public:
  using Exception::Exception;
  std::string ClassName() const override { return "EListError"; }
  static EListError ForIndex(int64_t index) {
    return EListError("List index out of bounds (" + std::to_string(index) + ")");
  }
};

}  // namespace vx::platform
