/*
 * Length, cutting and padding here count UTF-8 characters, while the ASCII filters look at single
 * bytes and so drop or refuse accented letters. Deslocamento turns a character count into a byte
 * offset, and Inicio and Trecho cut at the offsets it gives. Those offsets stop at the end of the
 * text, so asking for too much yields a shorter or empty result. Both paddings hand a text that is
 * already long enough to Inicio.
 */
#include "validation/texto_documento.h"

namespace vx::validation::texto {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so a byte that fails this test begins a
// character.
bool EhContinuacao(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset at which the n-th character (0-based) begins, or s.size().
size_t Deslocamento(std::string_view s, size_t n) {
  size_t i = 0;
  while (i < s.size() && n > 0) {
    ++i;
    while (i < s.size() && EhContinuacao(static_cast<unsigned char>(s[i]))) ++i;
    --n;
  }
  return i;
}

bool EhDigito(char c) { return c >= '0' && c <= '9'; }
bool EhLetraDigito(char c) { return EhDigito(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

size_t Comprimento(std::string_view s) {
  size_t n = 0;
  for (char c : s) {
    if (!EhContinuacao(static_cast<unsigned char>(c))) ++n;
  }
  return n;
}

std::string Inicio(std::string_view s, size_t n) { return std::string(s.substr(0, Deslocamento(s, n))); }

std::string Trecho(std::string_view s, size_t de, size_t n) {
  // Position 0 is read as 1; without this, de - 1 would wrap around to the largest size_t.
  if (de < 1) de = 1;
  const size_t a = Deslocamento(s, de - 1);
  const std::string_view resto = s.substr(a);
  return std::string(resto.substr(0, Deslocamento(resto, n)));
}

std::string PadLeft(std::string_view s, size_t n, char c) {
  const size_t len = Comprimento(s);
  if (len >= n) return Inicio(s, n);
  return std::string(n - len, c) + std::string(s);
}

std::string PadRight(std::string_view s, size_t n, char c) {
  const size_t len = Comprimento(s);
  if (len >= n) return Inicio(s, n);
  return std::string(s) + std::string(n - len, c);
}

bool ApenasDigitos(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!EhDigito(c)) return false;
  }
  return true;
}

bool ApenasLetrasDigitos(std::string_view s) {
  for (char c : s) {
    if (!EhLetraDigito(c)) return false;
  }
  return true;
}

std::string SoDigitos(std::string_view s) {
  std::string r;
  for (char c : s) {
    if (EhDigito(c)) r += c;
  }
  return r;
}

std::string SoLetrasDigitos(std::string_view s) {
  std::string r;
  for (char c : s) {
    if (EhLetraDigito(c)) r += c;
  }
  return r;
}

// The lead byte gives its low bits and each continuation byte adds six more: C3 A7 becomes (3 <<
// 6) | 0x27 = 0xE7, which is ç.
std::u32string Caracteres(std::string_view s) {
  std::u32string r;
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = c;
    if (c >= 0xF0 && c < 0xF8) {
      extra = 3;
      cp = c & 0x07;
    } else if (c >= 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if (c >= 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    }
    size_t j = i + 1;
    for (int k = 0; k < extra && j < s.size() && EhContinuacao(static_cast<unsigned char>(s[j])); ++k, ++j) {
      cp = (cp << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
    }
    if (extra > 0 && j - i != static_cast<size_t>(extra) + 1) cp = c;  // malformed: keep the byte
    r += cp;
    i = j;
  }
  return r;
}

}  // namespace vx::validation::texto
