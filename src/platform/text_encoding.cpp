#include "platform/text_encoding.h"

#include <cstdint>
#include <cstring>

namespace vx::platform {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves unassigned.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int AnsiByteFor(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == cp && cp != 0) return 0x80 + i;
  return -1;
}

}  // namespace

size_t DecodeUtf8(std::string_view text, size_t i, char32_t& cp, Utf8Rules rules) {
  auto b = static_cast<uint8_t>(text[i]);
  size_t len;
  if (b < 0x80) { cp = b; return 1; }
  // C0 and C1 can only start overlong forms, F5 and above only values past U+10FFFF.
  if (b >= 0xC2 && b <= 0xDF) { len = 2; cp = b & 0x1F; }
  else if (b >= 0xE0 && b <= 0xEF) { len = 3; cp = b & 0x0F; }
  else if (b >= 0xF0 && b <= 0xF4) { len = 4; cp = b & 0x07; }
  else return 0;
  if (i + len > text.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    auto c = static_cast<uint8_t>(text[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  if (rules == Utf8Rules::Shape) return len;
  static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

char32_t NextUtf8(std::string_view text, size_t& i, Utf8Rules rules, bool* stray) {
  char32_t cp = 0;
  const size_t len = DecodeUtf8(text, i, cp, rules);
  if (stray) *stray = len == 0;
  if (len == 0) {
    cp = static_cast<uint8_t>(text[i]);
    ++i;
  } else {
    i += len;
  }
  return cp;
}

std::u32string Utf8ToCodePoints(std::string_view text, Utf8Rules rules) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) out += NextUtf8(text, i, rules);
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string CodePointsToUtf8(std::u32string_view cps) {
  std::string out;
  out.reserve(cps.size());
  for (char32_t cp : cps) AppendUtf8(out, cp);
  return out;
}

// Both conversions write into a buffer sized beforehand: appending byte by byte cost more
// than the conversion itself on the log's and the services' texts.
std::string Utf8ToAnsi(std::string_view utf8) {
  std::string out;
  AppendUtf8AsAnsi(out, utf8);
  return out;
}

void AppendUtf8AsAnsi(std::string& out, std::string_view utf8) {
  const size_t inicio = out.size();
  out.resize(inicio + utf8.size());  // one byte for each character, never more
  char* o = out.data() + inicio;
  for (size_t i = 0; i < utf8.size();) {
    // ASCII, most of any text, is copied eight bytes at a time.
    uint64_t word;
    if (i + 8 <= utf8.size() && (std::memcpy(&word, utf8.data() + i, 8), (word & 0x8080808080808080ull) == 0)) {
      std::memcpy(o, &word, 8);
      o += 8;
      i += 8;
      continue;
    }
    const auto b = static_cast<uint8_t>(utf8[i]);
    if (b < 0x80) {
      *o++ = utf8[i++];
      continue;
    }
    // U+00A0 to U+00FF, the accented letters of most texts, are the page's byte as they are.
    if ((b == 0xC3 || b == 0xC2) && i + 1 < utf8.size()) {
      const auto c = static_cast<uint8_t>(utf8[i + 1]);
      if ((c & 0xC0) == 0x80 && (b == 0xC3 || c >= 0xA0)) {
        *o++ = static_cast<char>(((b & 0x1Fu) << 6) | (c & 0x3Fu));
        i += 2;
        continue;
      }
    }
    char32_t cp;
    size_t len = DecodeUtf8(utf8, i, cp);
    if (len == 0) {  // a stray byte: keep it as the single-byte character it already is
      *o++ = utf8[i++];
      continue;
    }
    const int ansi = AnsiByteFor(cp);
    *o++ = ansi < 0 ? '?' : static_cast<char>(ansi);
    i += len;
  }
  out.resize(static_cast<size_t>(o - out.data()));
}

std::string AnsiToUtf8(std::string_view ansi) {
  auto codePoint = [](uint8_t b) -> char32_t {
    if (b >= 0x80 && b < 0xA0) return kHigh[b - 0x80] ? kHigh[b - 0x80] : U'?';
    return b;
  };
  size_t size = 0;
  for (char ch : ansi) {
    const char32_t cp = codePoint(static_cast<uint8_t>(ch));
    size += cp < 0x80 ? 1 : cp < 0x800 ? 2 : 3;
  }
  std::string out(size, '\0');
  char* o = out.data();
  for (char ch : ansi) {
    const char32_t cp = codePoint(static_cast<uint8_t>(ch));
    if (cp < 0x80) {
      *o++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
      *o++ = static_cast<char>(0xC0 | (cp >> 6));
      *o++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      *o++ = static_cast<char>(0xE0 | (cp >> 12));
      *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::string AnsiRoundTrip(std::string_view utf8) {
  // Most texts hold only characters the page has, and come back unchanged: they are only read.
  if (SurvivesAnsi(utf8)) return std::string(utf8);
  return AnsiToUtf8(Utf8ToAnsi(utf8));
}

bool SurvivesAnsi(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    // ASCII, most of any text, is passed over eight bytes at a time.
    uint64_t word;
    if (i + 8 <= utf8.size() && (std::memcpy(&word, utf8.data() + i, 8), (word & 0x8080808080808080ull) == 0)) {
      i += 8;
      continue;
    }
    const auto b = static_cast<uint8_t>(utf8[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    // U+00A0 to U+00FF, the accented letters of most texts, are the page's as they are.
    if ((b == 0xC3 || b == 0xC2) && i + 1 < utf8.size()) {
      const auto c = static_cast<uint8_t>(utf8[i + 1]);
      if ((c & 0xC0) == 0x80 && (b == 0xC3 || c >= 0xA0)) {
        i += 2;
        continue;
      }
    }
    char32_t cp;
    const size_t len = DecodeUtf8(utf8, i, cp);
    if (len == 0 || AnsiByteFor(cp) < 0) return false;
    i += len;
  }
  return true;
}

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    // Runs of ASCII, eight bytes at a time.
    uint64_t w = 0;
    while (i + 8 <= text.size() && (std::memcpy(&w, text.data() + i, 8), (w & 0x8080808080808080ull) == 0)) i += 8;
    if (i < text.size() && static_cast<uint8_t>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    if (i >= text.size()) break;
    // Two bytes from C2 on are always a character of their own (U+0080 to U+07FF).
    const auto b = static_cast<uint8_t>(text[i]);
    if (b >= 0xC2 && b <= 0xDF && i + 1 < text.size() && (static_cast<uint8_t>(text[i + 1]) & 0xC0) == 0x80) {
      i += 2;
      continue;
    }
    char32_t cp;
    size_t len = DecodeUtf8(text, i, cp);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

}  // namespace vx::platform
