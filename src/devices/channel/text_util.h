#pragma once
// Number reading of the device layer; trims and case changes are platform/text.h.
#include <cstdint>
#include <string>

namespace vx::devices::text {

// Optional sign and decimal digits, inside the 32-bit range.
bool TryStrToInt(const std::string& s, int32_t& out);

}  // namespace vx::devices::text
