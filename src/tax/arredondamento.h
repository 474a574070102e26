#pragma once
// The tax engine's roundings: ABNT NBR 5891 for tax amounts and shares, and the conversion
// of a real number into money.
#include "platform/currency.h"

namespace vx::tax {

// The tolerance every caller of the tax engine passes to RoundABNT.
inline constexpr double kToleranciaABNT = 0.00001;

// ABNT NBR 5891: x to pDigitos decimals. A discarded "50" followed by nothing rounds to
// the even digit; followed by any digit above the tolerance, or "51" and above, rounds
// away from zero. The sign of x is kept.
double RoundABNT(double x, int pDigitos, double pTolerancia = kToleranciaABNT);
inline double round2(double x) { return RoundABNT(x, 2); }
inline double round4(double x) { return RoundABNT(x, 4); }

// A real number as money: the nearest ten-thousandth, ties to even.
platform::Currency MoedaDeReal(double x);

}  // namespace vx::tax
