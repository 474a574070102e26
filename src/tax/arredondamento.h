#pragma once
// The tax engine's roundings: ABNT NBR 5891 for tax amounts and shares, and the conversion
// of a real number into money.
#include "core/functions.h"
#include "platform/currency.h"

namespace vx::tax {

// ABNT NBR 5891 rounding lives with the shared conversions, which the transaction loaders
// use as well.
using core::kToleranciaABNT;
using core::RoundABNT;
inline double round2(double x) { return RoundABNT(x, 2); }
inline double round4(double x) { return RoundABNT(x, 4); }

// A real number as money: the nearest ten-thousandth, ties to even.
platform::Currency MoedaDeReal(double x);

}  // namespace vx::tax
