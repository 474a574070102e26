// The card-number finder: a run of digits, alone or in groups joined by the separators people,
// programs and dumps write between them (also escaped as a JSON string or an XML text writes
// them), read across those separators and checked with Luhn; the first 6 and last 4 digits
// stay. The track that follows a card number is masked whole here too. Where names are read
// (mascara_campos.cpp) the scan hands a number over to this finder: one right after letters,
// and one after a track 1's format code 'B'.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/settings/mascara_interno.h"

namespace vx::core::mascara {

namespace {

// The characters that may stand between the groups of a card number as people and programs
// write it: blanks, tabs, dots, hyphens, slashes and line breaks (vertical tab and form feed too),
// and what a dump or a note that joins lines writes for each line break (a bar, a semicolon).
bool SeparadorDeGrupo(char c) {
  return c == ' ' || c == '\t' || c == '.' || c == '-' || c == '|' || c == ';' || c == '/' || c == '\r' ||
         c == '\n' || c == '\v' || c == '\f';
}

// The length of the multi-byte blank or line break (UTF-8) that starts at p: the no-break space
// and the Unicode line breaks (NEL, LINE and PARAGRAPH SEPARATOR); 0 when none does.
size_t SeparadorLargo(std::string_view t, size_t p) {
  if (p + 1 < t.size() && t[p] == '\xC2' && (t[p + 1] == '\xA0' || t[p + 1] == '\x85')) return 2;
  if (p + 2 < t.size() && t[p] == '\xE2' && t[p + 1] == '\x80' && (t[p + 2] == '\xA8' || t[p + 2] == '\xA9'))
    return 3;
  return 0;
}

// The Luhn check of a number of `total` digits, given from the last one back.
template <class Digitos>
bool LuhnValido(size_t total, Digitos&& digitoDoFim) {
  int soma = 0;
  for (size_t i = 0; i < total; ++i) {
    int d = digitoDoFim(i);
    if (i % 2 == 1 && (d *= 2) > 9) d -= 9;
    soma += d;
  }
  return total >= 13 && total <= 19 && soma % 10 == 0;
}

// A separator written as a JSON "\\uXXXX" escape (its four hex digits).
bool SeparadorUnicode(std::string_view hex) {
  std::array<char, 4> h;
  for (size_t i = 0; i < 4; ++i) h[i] = Minuscula(hex[i]);
  const std::string_view v(h.data(), 4);
  return v == "000a" || v == "000d" || v == "0009" || v == "0020" || v == "000b" || v == "000c" || v == "007c" ||
         v == "003b" || v == "002f" || v == "002e" || v == "002d" || v == "00a0" || v == "0085" || v == "2028" ||
         v == "2029";
}

// A separator written as an XML character reference (what stands between "&#" and ';').
bool ReferenciaSeparadora(std::string_view ref) {
  static constexpr std::string_view kRefs[] = {"10", "13", "9",   "32",  "11",  "12",   "124",
                                               "59", "47", "46",  "45",  "160", "133", "8232", "8233"};
  for (std::string_view r : kRefs)
    if (ref == r) return true;
  if (ref.size() < 2 || (ref[0] != 'x' && ref[0] != 'X')) return false;
  std::array<char, 8> h{};
  const std::string_view hex = ref.substr(1);
  if (hex.size() > h.size()) return false;
  size_t n = 0;
  // Leading zeros ("&#x000A;") say the same.
  size_t i = 0;
  while (i + 1 < hex.size() && hex[i] == '0') ++i;
  for (; i < hex.size(); ++i) h[n++] = Minuscula(hex[i]);
  static constexpr std::string_view kHex[] = {"a",  "d",  "9",  "20", "b",  "c",    "7c",  "3b",
                                              "2f", "2e", "2d", "a0", "85", "2028", "2029"};
  const std::string_view v(h.data(), n);
  for (std::string_view x : kHex)
    if (v == x) return true;
  return false;
}

}  // namespace

// A card number written as one field's value: its digits (separators between groups left out)
// are 13 to 19 and pass the Luhn check.
bool NumeroDeCartao(std::string_view texto) {
  std::array<char, 20> digitos;
  size_t n = 0;
  for (char c : texto) {
    if (Digito(c)) {
      if (n == digitos.size()) return false;
      digitos[n++] = c;
    } else if (!SeparadorDeGrupo(c)) {
      return false;
    }
  }
  return LuhnValido(n, [&](size_t i) { return digitos[n - 1 - i] - '0'; });
}

// The card number with all but its first 6 and last 4 digits made '*'; separators stay.
void AnexaCartaoMascarado(std::string& out, std::string_view texto) {
  size_t total = 0;
  for (char c : texto) total += Digito(c);
  size_t n = 0;
  for (char c : texto) {
    if (!Digito(c)) {
      out += c;
      continue;
    }
    out += (n < 6 || n >= total - 4) ? c : '*';
    ++n;
  }
}

// A card field's value as this masker leaves it: some '*' and no more digits than a masked
// number shows (its first 6 and last 4). Masked again it stays as it is, so that a text masked
// before it reaches the log's writer reads the same.
bool CartaoJaMascarado(std::string_view valor) {
  if (valor.find('*') == std::string_view::npos) return false;
  return std::ranges::count_if(valor, [](char c) { return Digito(c); }) <= 10;
}

// The end of the separators between two groups that starts at p, or p when none does: a run
// of blanks, dots, hyphens and line breaks, the line breaks also as a JSON string or an XML
// text writes them ("\n", "&#10;"). The run is short, as between the groups of one number.
size_t TMascarador::FimDeSeparacao(size_t p) const {
  constexpr size_t kSeparacaoMaxima = 16;
  size_t k = p;
  while (k < t_.size() && k - p <= kSeparacaoMaxima) {
    if (SeparadorDeGrupo(t_[k])) {
      ++k;
    } else if (const size_t largo = SeparadorLargo(t_, k)) {
      k += largo;
    } else if (t_[k] == '\\') {
      // "\n", and "\\n" of a JSON string carried inside another one; "\u2028" and the like;
      // "\/", JSON's slash.
      size_t b = k;
      while (b < t_.size() && t_[b] == '\\') ++b;
      if (b < t_.size() &&
          (t_[b] == 'n' || t_[b] == 'r' || t_[b] == 't' || t_[b] == 'v' || t_[b] == 'f' || t_[b] == '/')) {
        k = b + 1;
      } else if (b + 5 <= t_.size() && t_[b] == 'u' && SeparadorUnicode(t_.substr(b + 1, 4))) {
        k = b + 5;
      } else {
        break;
      }
    } else if (t_[k] == '&' && t_.compare(k, 2, "&#") == 0) {
      const size_t fim = t_.find(';', k);
      if (fim == std::string_view::npos || fim - k > 8) break;
      const std::string_view ref = t_.substr(k + 2, fim - k - 2);
      if (!ReferenciaSeparadora(ref)) break;
      k = fim + 1;
    } else {
      break;
    }
  }
  return k - p <= kSeparacaoMaxima ? k : p;
}

// Whether at least 13 digits start at p, alone or in groups joined as a card's are: a
// look of bounded length.
bool TMascarador::NumeroLongoEm(size_t p) const {
  size_t k = p, n = 0;
  for (;;) {
    for (; k < t_.size() && Digito(t_[k]); ++k)
      if (++n >= 13) return true;
    const size_t s = FimDeSeparacao(k);
    if (s == k || s >= t_.size() || !Digito(t_[s])) return false;
    k = s;
  }
}

// A run of digits, with the groups that follow it after separators (FimDeSeparacao).
void TMascarador::Digitos() {
  // The groups looked at together: a card number is at most 19 digits in at most 5 groups,
  // and a few card numbers may stand side by side.
  constexpr size_t kGrupos = 16;
  std::array<std::pair<size_t, size_t>, kGrupos> grupos;
  size_t n = 0;
  const size_t inicio = i_;
  size_t fim = i_;
  size_t digitos = 0;
  for (;;) {
    const size_t g = fim;
    while (fim < t_.size() && Digito(t_[fim])) ++fim;
    grupos[n++] = {g, fim};
    digitos += fim - g;
    const size_t proximo = n < kGrupos ? FimDeSeparacao(fim) : fim;
    if (proximo == fim || proximo >= t_.size() || !Digito(t_[proximo])) break;
    fim = proximo;
  }
  auto Tamanho = [&](size_t g) { return grupos[g].second - grupos[g].first; };
  // Whether the `total` digits of the groups that end with `ate` are a card number's.
  auto Cartao = [&](size_t ate, size_t total) {
    return LuhnValido(total, [&](size_t i) {
      for (size_t g = ate;; --g) {
        if (i < Tamanho(g)) return t_[grupos[g].second - 1 - i] - '0';
        i -= Tamanho(g);
      }
    });
  };
  // Whether the number that ends the run is a card's: its track may follow.
  bool cartaoNoFim = false;
  if (digitos >= 13) {
    // From each group on, the longest card number of whole groups: one group alone, or
    // groups as cards are printed, starting with one of 3 to 8 digits (4-4-4-4, 5-7-5, 4-6-5,
    // 6-13), the last one perhaps shorter (so two grouped numbers side by side are two cards,
    // and a date or a CNPJ's first digits before a number are no part of it).
    for (size_t k = 0; k < n;) {
      size_t achado = n;
      if (Tamanho(k) >= 13 && Tamanho(k) <= 19 && Cartao(k, Tamanho(k))) achado = k;
      if (Tamanho(k) >= 3 && Tamanho(k) <= 8) {
        size_t total = Tamanho(k);
        for (size_t m = k + 1; m < n; ++m) {
          total += Tamanho(m);
          if (total > 19) break;
          if (total >= 13 && Cartao(m, total)) achado = m;
          // A shorter group only ends a number (13 digits in fours end with one).
          if (Tamanho(m) < 3) break;
        }
      }
      if (achado == n) {
        ++k;
        continue;
      }
      // The digits masked group by group; what stands between the groups stays as written.
      size_t total = 0;
      for (size_t g = k; g <= achado; ++g) total += Tamanho(g);
      size_t visto = 0;
      for (size_t g = k; g <= achado; ++g) {
        Copia(grupos[g].first);
        for (size_t p = grupos[g].first; p < grupos[g].second; ++p, ++visto)
          out_ += visto < 6 || visto >= total - 4 ? t_[p] : '*';
        copiado_ = grupos[g].second;
      }
      cartaoNoFim = achado + 1 == n;
      k = achado + 1;
    }
  }
  i_ = fim;
  if (cartaoNoFim) {
    Trilha();
  } else if (n == 1 && fim - inicio >= 16 && inicio > 0 && t_[inicio - 1] == '=' &&
             (inicio == 1 || !CharDeNome(t_[inicio - 2]))) {
    // A track's tail (expiry, service code, the issuer's data) written alone after '='.
    MascaraTudo(inicio, fim);
  }
}

// The characters [a, b) all become '*'.
void TMascarador::MascaraTudo(size_t a, size_t b) {
  Copia(a);
  out_.append(b - a, '*');
  copiado_ = b;
}

// The digits that start at p, masked whole; their end.
size_t TMascarador::MascaraDigitos(size_t p) {
  size_t k = p;
  while (k < t_.size() && Digito(t_[k])) ++k;
  MascaraTudo(p, k);
  return k;
}

// What follows a card number at i_ when it is the card's track: track 2 goes on after '='
// (or 'D') with expiry, service code and the issuer's data; track 1 after '^' with the
// holder's name, another '^' and the same data. All of it is masked.
void TMascarador::Trilha() {
  const size_t p = i_;
  if (p + 1 >= t_.size()) return;
  const char c = t_[p];
  if ((c == '=' || c == 'D' || c == 'd') && Digito(t_[p + 1])) {
    i_ = MascaraDigitos(p + 1);
    return;
  }
  if (c != '^') return;
  // The holder's name: at most 26 characters by the track's format, on the same line.
  size_t k = p + 1;
  while (k < t_.size() && k - p <= 27 && t_[k] != '^' && t_[k] != '\r' && t_[k] != '\n') ++k;
  if (k >= t_.size() || t_[k] != '^') return;
  MascaraTudo(p + 1, k);
  i_ = k + 1;
  if (i_ < t_.size() && Digito(t_[i_])) i_ = MascaraDigitos(i_);
}

}  // namespace vx::core::mascara
