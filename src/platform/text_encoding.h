#pragma once
// Windows-1252 is the single-byte page of the log files, the device bytes and the
// single-byte SOAP texts; inside the program every text is UTF-8.
#include <string>
#include <string_view>

namespace vx::platform {

// UTF-8 to Windows-1252 bytes; a character the page cannot hold becomes '?'.
// Malformed UTF-8 bytes are taken as Windows-1252 characters of their own.
std::string Utf8ToAnsi(std::string_view utf8);
// Windows-1252 bytes to UTF-8; the five unassigned bytes map to U+FFFD's stand-in '?'.
std::string AnsiToUtf8(std::string_view ansi);
// The UTF-8 text as it survives a trip through Windows-1252.
inline std::string AnsiRoundTrip(std::string_view utf8) { return AnsiToUtf8(Utf8ToAnsi(utf8)); }
// Length of the well-formed UTF-8 sequence at text[i] (1 to 4) with its code point in cp;
// 0 when the bytes there are malformed, overlong, a surrogate or past U+10FFFF.
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& cp);
// True when every byte forms valid UTF-8.
bool IsValidUtf8(std::string_view text);

}  // namespace vx::platform
