#pragma once
// An amount as the POS sends it: its own digits, never a double's reading of them.
#include <string_view>

#include "platform/decimal.h"

namespace vx::fiscalprinter {

inline platform::Decimal PDV(std::string_view texto) { return platform::Decimal::Parse(texto); }

}  // namespace vx::fiscalprinter
