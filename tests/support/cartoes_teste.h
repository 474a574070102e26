#pragma once
// Card numbers for the tests that look for them in the logs.
#include <cstring>
#include <string>
#include <string_view>

namespace vx::test {

// The number with its Luhn check digit appended.
inline std::string ComDigitoLuhn(const std::string& pBase) {
  int soma = 0;
  for (size_t i = 0; i < pBase.size(); ++i) {
    int d = pBase[pBase.size() - 1 - i] - '0';
    if (i % 2 == 0 && (d *= 2) > 9) d -= 9;
    soma += d;
  }
  return pBase + static_cast<char>('0' + (10 - soma % 10) % 10);
}

// pTexto without anything that may stand between a card's groups (blanks, dots, hyphens, bars
// a dump writes for line breaks, line breaks, as written, as character references, or as JSON escapes them at any depth): a card
// number left in clear in any grouping is then its digits in a row.
inline std::string SemSeparadores(std::string_view pTexto) {
  std::string s;
  for (size_t i = 0; i < pTexto.size(); ++i) {
    size_t b = i;
    while (b < pTexto.size() && pTexto[b] == '\\') ++b;
    if (b > i && b < pTexto.size() && std::strchr("nrt", pTexto[b])) {
      i = b;
      continue;
    }
    if (pTexto.compare(i, 2, "&#") == 0 && pTexto.find(';', i) != std::string_view::npos) {
      i = pTexto.find(';', i);
      continue;
    }
    if (!std::strchr(" .-|\t\r\n", pTexto[i])) s += pTexto[i];
  }
  return s;
}

}  // namespace vx::test
