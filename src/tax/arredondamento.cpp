/*
 * Turns a real number into scaled integer money, throwing when the scaled value is not finite or
 * nears the int64_t limit.
 */
#include "tax/arredondamento.h"

#include <cmath>
#include <cstdint>

#include "platform/exception.h"

namespace vx::tax {

platform::Currency MoedaDeReal(double x) {
  const double escalado = x * platform::Currency::kScale;
  if (!std::isfinite(escalado) || std::fabs(escalado) >= 9.2e18)
    throw platform::EConvertError("Valor fora da faixa de moeda");
  return platform::Currency::FromRaw(static_cast<int64_t>(std::nearbyint(escalado)));
}

}  // namespace vx::tax
