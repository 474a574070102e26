#pragma once
// Card numbers for the tests that look for them in the logs.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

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
// a dump writes for line breaks, the semicolons a note joins its lines with, slashes, line breaks, as written, as character references, or as JSON escapes them at any depth): a card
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
    if (!std::strchr(" .-|;/\t\r\n", pTexto[i])) s += pTexto[i];
  }
  return s;
}

// The length of the separator that starts at p in a log's text, 0 when none does: what a person
// or a program may put between a card's groups (blanks, line breaks, ';', '|', '.', '-', '/'),
// as written, as the log escapes a line break ("\r", "\n"), as JSON escapes it at any depth
// ("\n", "\\n", "\u000A", "\/"), as an XML character reference, or as a Unicode blank or line
// break.
inline size_t SeparadorDeCartaoEm(std::string_view t, size_t p) {
  if (std::strchr(" \t\r\n\v\f;|./-", t[p]) && t[p] != '\0') return 1;
  if (t[p] == '\\') {
    size_t b = p;
    while (b < t.size() && t[b] == '\\') ++b;
    if (b < t.size() && std::strchr("nrtvf/", t[b]) && t[b] != '\0') return b + 1 - p;
    if (b + 5 <= t.size() && t[b] == 'u') return b + 5 - p;
    return 0;
  }
  if (t.compare(p, 2, "&#") == 0) {
    const size_t fim = t.find(';', p);
    return fim != std::string_view::npos && fim - p <= 10 ? fim + 1 - p : 0;
  }
  for (std::string_view u : {"\xC2\xA0", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"})
    if (t.compare(p, u.size(), u) == 0) return u.size();
  return 0;
}

// How many digits of pCartao in a row pTexto keeps, read across separators (SeparadorDeCartaoEm):
// the longest stretch of the number found among the digits of a run of digits and separators.
// A masked number keeps at most 6 (its first ones) and 4 (its last ones).
inline size_t DigitosDoCartaoEmClaro(std::string_view pTexto, std::string_view pCartao) {
  size_t maior = 0;
  std::string corrida;
  auto Fecha = [&] {
    // The longest common stretch of the run's digits and the number's.
    std::vector<size_t> anterior(pCartao.size() + 1), atual(pCartao.size() + 1);
    for (char d : corrida) {
      for (size_t j = 1; j <= pCartao.size(); ++j) {
        atual[j] = d == pCartao[j - 1] ? anterior[j - 1] + 1 : 0;
        maior = std::max(maior, atual[j]);
      }
      std::swap(anterior, atual);
    }
    corrida.clear();
  };
  for (size_t p = 0; p < pTexto.size();) {
    if (pTexto[p] >= '0' && pTexto[p] <= '9') {
      corrida += pTexto[p++];
    } else if (const size_t s = SeparadorDeCartaoEm(pTexto, p)) {
      p += s;
    } else {
      if (!corrida.empty()) Fecha();
      ++p;
    }
  }
  if (!corrida.empty()) Fecha();
  return maior;
}

}  // namespace vx::test
