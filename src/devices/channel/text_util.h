#pragma once
// Number reading of the device layer; trims and case changes are platform/text.h.
#include <cstdint>
#include <string>

namespace vx::devices::text {

// Optional sign and decimal digits, inside the 32-bit range (core's decimal-only reader).
bool TryStrToInt(const std::string& s, int32_t& out);

// The plain letter of an accented Latin-1 letter (U+00C0..U+00FF); any other character
// as it is, and so are the letters with no plain form (Æ, ×, ß…).
char32_t LetraSemAcento(char32_t c);

}  // namespace vx::devices::text
