#pragma once
// A scale component of a model on a port, inactive.
#include <memory>
#include <string>

#include "devices/scale/zuzi_bal.h"

namespace vx::devices::testing {

inline std::unique_ptr<TZUZiBAL> Balanca(TZUZiBALModelo modelo, const std::string& porta) {
  auto bal = std::make_unique<TZUZiBAL>();
  bal->SetModelo(modelo);
  bal->SetPorta(porta);
  return bal;
}

}  // namespace vx::devices::testing
