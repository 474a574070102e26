/*
 * Makes text fit for XML content or a double-quoted attribute value. AppendEscaped walks the input
 * once, settling ASCII bytes itself and asking Utf8Length about the others. Bytes that form no
 * UTF-8 character are read as Windows-1252, so the output stays valid UTF-8.
 */
#include "platform/soap/xml_text.h"

#include <cstdint>

#include "platform/text_encoding.h"

namespace vx::platform::soap {
namespace {

// Length of the well-formed UTF-8 sequence at text[i], 0 when malformed.
size_t Utf8Length(std::string_view text, size_t i, uint32_t& cp) {
  auto b = static_cast<uint8_t>(text[i]);
  size_t len;
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) { len = 2; cp = b & 0x1F; }
  else if ((b & 0xF0) == 0xE0) { len = 3; cp = b & 0x0F; }
  else if ((b & 0xF8) == 0xF0) { len = 4; cp = b & 0x07; }
  else return 0;
  if (i + len > text.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    auto c = static_cast<uint8_t>(text[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  // Smallest code point for each length, indexed by len: C0 AF decodes to 0x2F, below 0x80, and is
  // refused as overlong.
  static constexpr uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

void AppendEscaped(std::string& out, std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    auto b = static_cast<uint8_t>(c);
    if (b < 0x80) {
      switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        // A parser reads a raw carriage return as a line feed; only the character reference brings
        // it back.
        case '\r': out += "&#13;"; break;
        case '\n': out += c; break;
        case '\t': out += c; break;
        default: out += b < 0x20 ? '?' : c;
      }
      ++i;
      continue;
    }
    uint32_t cp = 0;
    size_t len = Utf8Length(text, i, cp);
    if (len == 0) {
      // Just one byte is converted, so reading resumes at the next: E9 20 gives é, then a space.
      out += AnsiToUtf8(text.substr(i, 1));
      ++i;
    } else if (cp == 0xFFFE || cp == 0xFFFF) {  // not XML characters either
      out += '?';
      i += len;
    } else {
      out.append(text.data() + i, len);
      i += len;
    }
  }
}

std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  AppendEscaped(out, text);
  return out;
}

}  // namespace vx::platform::soap
