#pragma once
// An amount as a POS writes it on the wire: the shortest text of the test's number (10.1 is
// "10.1"), so a test states its amounts as numbers and the service reads them as decimals.
#include "platform/decimal.h"

namespace vx::payment {

inline platform::Decimal ValorPDV(double pValor) { return platform::Decimal::DeDouble(pValor); }

}  // namespace vx::payment
