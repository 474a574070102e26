#include "platform/xml_text.h"

#include <cstdint>

#include "platform/text_encoding.h"

namespace vx::platform {

namespace {

// The ASCII bytes written as they are, by table: answers are mostly these, and are copied a
// run at a time.
constexpr auto kXmlPlainAscii = [] {
  struct {
    bool plain[256] = {};
  } t;
  for (int b = 0x20; b < 0x80; ++b) t.plain[b] = b != '&' && b != '<' && b != '>' && b != '"';
  return t;
}();

}  // namespace

void AppendEscaped(std::string& out, std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    size_t run = i;
    // Two-byte characters (U+0080 to U+07FF, the accented letters) are written as they are too.
    while (run < text.size()) {
      const auto r = static_cast<uint8_t>(text[run]);
      if (kXmlPlainAscii.plain[r]) {
        ++run;
      } else if (r >= 0xC2 && r <= 0xDF && run + 1 < text.size() &&
                 (static_cast<uint8_t>(text[run + 1]) & 0xC0) == 0x80) {
        run += 2;
      } else {
        break;
      }
    }
    if (run > i) {
      out.append(text.data() + i, run - i);
      i = run;
      if (i == text.size()) break;
    }
    char c = text[i];
    auto b = static_cast<uint8_t>(c);
    if (b < 0x80) {
      switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\r': out += "&#13;"; break;
        case '\n': out += c; break;
        case '\t': out += c; break;
        default: out += b < 0x20 ? '?' : c;
      }
      ++i;
      continue;
    }
    char32_t cp = 0;
    size_t len = DecodeUtf8(text, i, cp);
    if (len == 0) {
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

}  // namespace vx::platform
