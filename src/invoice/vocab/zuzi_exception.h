#pragma once
// The common error of the fiscal document components; the electronic-document errors
// derive from it.
#include <string>

#include "platform/exception.h"

namespace vx::invoice {

class EZUZiException : public platform::Exception {
 public:
  using platform::Exception::Exception;
  std::string ClassName() const override { return "EZUZiException"; }
};

}  // namespace vx::invoice
