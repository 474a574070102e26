#pragma once
// Small text helpers of the device layer (ASCII case rules, as the port and tag texts are ASCII).
#include <cstdint>
#include <string>

namespace vx::devices::text {

std::string Trim(const std::string& s);
std::string UpperAscii(std::string s);
std::string LowerAscii(std::string s);
bool StartsWithNoCase(const std::string& s, const std::string& prefix);
bool EqualsNoCase(const std::string& a, const std::string& b);
// Optional sign and decimal digits, inside the 32-bit range.
bool TryStrToInt(const std::string& s, int32_t& out);

}  // namespace vx::devices::text
