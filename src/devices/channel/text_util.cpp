/*
 * Reads decimal integers through core and strips Latin-1 accents by table.
 */
#include "devices/channel/text_util.h"

#include "core/functions.h"

namespace vx::devices::text {

bool TryStrToInt(const std::string& s, int32_t& out) { return core::TryDecimalToInt(s, out); }

char32_t LetraSemAcento(char32_t c) {
  static const char tabela[] =
      "AAAAAAACEEEEIIII"
      "DNOOOOO\0OUUUUY\0\0"
      "aaaaaaaceeeeiiii"
      "dnooooo\0ouuuuy\0y";
  if (c < 0xC0 || c > 0xFF) return c;
  // U+00E9 gives index 41, an 'e'; a zero entry returns c.
  const char b = tabela[c - 0xC0];
  return b ? static_cast<char32_t>(b) : c;
}

}  // namespace vx::devices::text
