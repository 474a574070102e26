/*
 * Trims, folds case, compares and converts to and from hex, working byte by byte with no locale.
 * The text functions build on the one-character helpers of the header, so multi-byte UTF-8
 * sequences pass through case folding intact. Results are new strings, and the inputs are only
 * read.
 */
#include "platform/text.h"

#include <cstdint>

namespace vx::platform {

std::string TrimLeft(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size() && IsBlank(s[b])) ++b;
  return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
  std::size_t e = s.size();
  while (e > 0 && IsBlank(s[e - 1])) --e;
  return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s) {
  // The second loop stops at b, so an all-blank text gives an empty string and e - b cannot wrap
  // around.
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

std::string TrimChars(std::string_view s, std::string_view chars) {
  const auto first = s.find_first_not_of(chars);
  // An empty text, or one made up wholly of trimmed characters, ends here; substr would throw on
  // npos.
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(chars);
  return std::string(s.substr(first, last - first + 1));
}

std::string UpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = UpperAscii(c);
  return out;
}

std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

bool SameText(std::string_view a, std::string_view b) {
  // Folding ASCII case keeps the length, so unequal sizes settle the answer and b[i] below stays
  // in range.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  return true;
}

bool StartsWithText(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && SameText(s.substr(0, prefix.size()), prefix);
}

std::string BytesToHex(const void* data, std::size_t size, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  const auto* p = static_cast<const std::uint8_t*>(data);
  std::string out;
  out.reserve(2 * size);
  for (std::size_t i = 0; i < size; ++i) {
    out += digits[p[i] >> 4];
    out += digits[p[i] & 15];
  }
  return out;
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool HexToBytes(std::string_view hex, std::string& out) {
  if (hex.size() % 2 != 0) return false;
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int hi = HexDigitValue(hex[i]), lo = HexDigitValue(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    // High digit first: "4a" gives 4 and 10, and 4 << 4 | 10 is 0x4A.
    bytes += static_cast<char>(hi << 4 | lo);
  }
  // Assigned only once every pair has passed, so hex may even be a view of out.
  out = std::move(bytes);
  return true;
}

std::string ShowControlBytes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Compared unsigned, since UTF-8 bytes from 0x80 up would be negative in a signed char and
    // count as control bytes.
    if ((u >= 0x20 && u != 0x7F) || c == '\t' || c == '\n' || c == '\r') {
      out += c;
      continue;
    }
    out += '<';
    out += BytesToHex(&c, 1);
    out += '>';
  }
  return out;
}

}  // namespace vx::platform
