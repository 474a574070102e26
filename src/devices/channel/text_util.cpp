#include "devices/channel/text_util.h"

#include <cctype>
#include <limits>

namespace vx::devices::text {

bool TryStrToInt(const std::string& s, int32_t& out) {
  size_t i = 0;
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  if (i >= s.size()) return false;
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    v = v * 10 + (s[i] - '0');
    if (v > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) return false;
  }
  if (neg) v = -v;
  if (v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min()) return false;
  out = static_cast<int32_t>(v);
  return true;
}

char32_t LetraSemAcento(char32_t c) {
  static const char tabela[] =
      "AAAAAAACEEEEIIII"
      "DNOOOOO\0OUUUUY\0\0"
      "aaaaaaaceeeeiiii"
      "dnooooo\0ouuuuy\0y";
  if (c < 0xC0 || c > 0xFF) return c;
  const char b = tabela[c - 0xC0];
  return b ? static_cast<char32_t>(b) : c;
}

}  // namespace vx::devices::text
