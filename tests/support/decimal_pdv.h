#pragma once
// The POS's amounts as the tests write them: `10.50_dec` is the decimal of the literal's own
// characters (never a double's reading of them), as the service hands it to the component.
#include "platform/decimal.h"

inline vx::platform::Decimal operator""_dec(const char* literal) { return vx::platform::Decimal::Parse(literal); }
