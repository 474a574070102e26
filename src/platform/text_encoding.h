#pragma once
// Windows-1252 is the single-byte page of the log files, the device bytes and the
// single-byte SOAP texts; inside the program every text is UTF-8.
#include <string>
#include <string_view>

namespace vx::platform {

// UTF-8 to Windows-1252 bytes; a character the page cannot hold becomes '?'.
// Malformed UTF-8 bytes are taken as Windows-1252 characters of their own.
std::string Utf8ToAnsi(std::string_view utf8);
// The same, appended to out.
void AppendUtf8AsAnsi(std::string& out, std::string_view utf8);
// Windows-1252 bytes to UTF-8; the five unassigned bytes map to U+FFFD's stand-in '?'.
std::string AnsiToUtf8(std::string_view ansi);
// The UTF-8 text as it survives a trip through Windows-1252.
std::string AnsiRoundTrip(std::string_view utf8);
// True when the text comes back unchanged from a trip through Windows-1252.
bool SurvivesAnsi(std::string_view utf8);

// How much of UTF-8's rules a sequence must keep to be read as one character.
enum class Utf8Rules {
  Strict,  // shortest form only, no surrogate halves, nothing past U+10FFFF
  Shape,   // only the byte pattern: a lead byte C2..F4 and its continuation bytes
};

// Length of the UTF-8 sequence at text[i] (1 to 4) with its code point in cp; 0 when the
// bytes there do not form one under `rules`.
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& cp, Utf8Rules rules = Utf8Rules::Strict);
// The character at text[i], with i moved past it. A byte that starts no sequence under
// `rules` stands for itself (its value is the code point) and sets *stray when given.
char32_t NextUtf8(std::string_view text, size_t& i, Utf8Rules rules = Utf8Rules::Strict, bool* stray = nullptr);
// The characters of the text, read as NextUtf8 reads them.
std::u32string Utf8ToCodePoints(std::string_view text, Utf8Rules rules = Utf8Rules::Strict);
// Appends the UTF-8 bytes of cp.
void AppendUtf8(std::string& out, char32_t cp);
std::string CodePointsToUtf8(std::u32string_view cps);
// True when every byte forms valid UTF-8.
bool IsValidUtf8(std::string_view text);

}  // namespace vx::platform
