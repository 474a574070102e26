#pragma once
// The errors of the card payment layer; the gateways derive theirs from EZUZiTEFErro.
#include <string>

#include "platform/exception.h"

namespace vx::payment::gateways {

class EZUZiTEFErro : public platform::Exception {
 public:
  using Exception::Exception;
  std::string ClassName() const override { return "EZUZiTEFErro"; }
};

// A request or answer file that cannot be read, written or removed.
class EZUZiTEFArquivo : public EZUZiTEFErro {
 public:
  using EZUZiTEFErro::EZUZiTEFErro;
  std::string ClassName() const override { return "EZUZiTEFArquivo"; }
};

}  // namespace vx::payment::gateways
