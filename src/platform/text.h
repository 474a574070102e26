#pragma once
// The text helpers every module shares. Case changes and comparisons touch ASCII letters
// only: accented letters in UTF-8 are left as they are, as the legacy system did with its
// ANSI case functions on the texts these helpers see (codes, keys, names of settings).
#include <cstddef>
#include <string>
#include <string_view>

namespace vx::platform {

// A blank is any byte up to and including the space (control characters too).
inline bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
// Trims only the characters in `chars`.
std::string TrimChars(std::string_view s, std::string_view chars);

inline char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
inline char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
std::string UpperAscii(std::string_view s);
std::string LowerAscii(std::string_view s);
// Equal when they differ only in the case of ASCII letters.
bool SameText(std::string_view a, std::string_view b);
bool StartsWithText(std::string_view s, std::string_view prefix);

// Two hex digits a byte, upper case unless asked otherwise.
std::string BytesToHex(const void* data, std::size_t size, bool upper = true);
inline std::string BytesToHex(std::string_view bytes, bool upper = true) {
  return BytesToHex(bytes.data(), bytes.size(), upper);
}
// The value of one hex digit of either case, or -1.
int HexDigitValue(char c);
// Hex pairs of either case back to bytes; false (and `out` untouched) on an odd length
// or a character that is not a hex digit.
bool HexToBytes(std::string_view hex, std::string& out);

// The text with each control byte but tab, line feed and carriage return written as its two
// hex digits between angle brackets ("<00>", "<16>"), so that a message carrying a device's
// raw answer is read whole: a NUL no longer ends it and no byte vanishes. Applying it again
// changes nothing.
std::string ShowControlBytes(std::string_view text);

}  // namespace vx::platform
