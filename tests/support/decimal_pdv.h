#pragma once
// The POS's decimal as a test writes it: 3.5_pdv is the decimal of the literal's own digits
// ("3.5"), as the SOAP text would bring it, never the double the literal would make.
#include "platform/decimal.h"

namespace vx {

inline platform::Decimal operator""_pdv(const char* texto) { return platform::Decimal::Parse(texto); }
// A case table's number as the POS would send it: the shortest decimal of the double the table
// wrote, the literal's own digits for every value a test writes.
inline platform::Decimal Pdv(double valor) { return platform::Decimal::DeDouble(valor); }

}  // namespace vx
