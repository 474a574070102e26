#pragma once
// A single-byte text of the device services. It holds UTF-8 like every other text, but
// only characters that Windows-1252 can hold: on the wire any other character arrives
// as '?', which is what the POS clients of the single-byte SOAP texts expect.
#include <string>

#include "platform/text_encoding.h"

namespace vx::platform {

class AnsiString : public std::string {
 public:
  using std::string::string;
  AnsiString() = default;
  AnsiString(const std::string& s) : std::string(s) {}  // NOLINT: converts freely like a plain text
  AnsiString(std::string&& s) : std::string(std::move(s)) {}  // NOLINT
  // The text as it survives the trip through the single-byte page.
  static AnsiString FromWire(const std::string& utf8) { return AnsiString(AnsiRoundTrip(utf8)); }
  // A text that comes back unchanged is taken over rather than copied.
  static AnsiString FromWire(std::string&& utf8) {
    if (SurvivesAnsi(utf8)) return AnsiString(std::move(utf8));
    return AnsiString(AnsiRoundTrip(utf8));
  }
};

}  // namespace vx::platform
