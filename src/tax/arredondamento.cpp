#include "tax/arredondamento.h"

#include <cmath>
#include <cstdint>

#include "platform/exception.h"

namespace vx::tax {

double RoundABNT(double x, int pDigitos, double pTolerancia) {
  const double ax = std::fabs(x);
  const double dezenas = std::trunc(ax / 10);
  const double y = ax - dezenas * 10;  // below 10: what the digits decide
  const double escala = std::pow(10.0, pDigitos);
  // m rounded to nine decimals, held as a count of billionths so that the digits after
  // the kept ones are read exactly and not through another binary fraction.
  constexpr int64_t kBilhao = 1000000000;
  const auto m = static_cast<int64_t>(std::llround(y * escala * 1e9));
  int64_t k = m / kBilhao;
  const int64_t resto = m % kBilhao;
  const int64_t descartados = resto / (kBilhao / 100);  // the first two discarded digits
  if (descartados >= 51) {
    ++k;
  } else if (descartados == 50) {
    const double seguintes = static_cast<double>(resto % (kBilhao / 10)) / (kBilhao / 10);
    if (k % 2 != 0 || seguintes > pTolerancia) ++k;
  }
  const double r = dezenas * 10 + static_cast<double>(k) / escala;
  return x < 0 ? -r : r;
}

platform::Currency MoedaDeReal(double x) {
  const double escalado = x * platform::Currency::kScale;
  if (!std::isfinite(escalado) || std::fabs(escalado) >= 9.2e18)
    throw platform::EConvertError("Valor fora da faixa de moeda");
  return platform::Currency::FromRaw(static_cast<int64_t>(std::nearbyint(escalado)));
}

}  // namespace vx::tax
