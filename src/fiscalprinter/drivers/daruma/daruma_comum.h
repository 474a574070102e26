#pragma once
// What the Daruma driver's files share: slices of the printer's answers and table texts.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <string>
#include <thread>

#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"

namespace vx::fiscalprinter {

// The number in `n` characters from position `p` (from 1); 0 when they are not a number.
inline int32_t DarumaNumero(const std::string& r, size_t p, size_t n) {
  if (r.size() < p || p == 0) return 0;
  const std::string s = r.substr(p - 1, n);
  if (s.empty() || s.size() > 9) return 0;
  for (char c : s)
    if (c < '0' || c > '9') return 0;
  return std::stoi(s);
}

inline std::string DarumaDigitos(int32_t v, int largura) {
  char b[16];
  std::snprintf(b, sizeof b, "%0*d", largura, v);
  return b;
}

// The hexadecimal digit at position `p` (from 1); 255 when there is none.
inline int32_t DarumaFlagHex(const std::string& r, size_t p) {
  if (r.size() < p || p == 0) return 255;
  const char c = r[p - 1];
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 255;
}

inline void DarumaPausa(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// `n` characters from position `p` (from 1); shorter or empty past the end.
inline std::string DarumaTrecho(const std::string& r, size_t p, size_t n = std::string::npos) {
  return p == 0 || r.size() < p ? std::string() : r.substr(p - 1, n);
}

// Entry `n` (from 1) of width `w` of a table text.
inline std::string DarumaEntrada(const std::string& tabela, int32_t n, size_t w) {
  return DarumaTrecho(tabela, static_cast<size_t>(n - 1) * w + 1, w);
}

// Blanks on the right to the width; a longer text keeps its first characters.
inline std::string DarumaCampo(const std::string& texto, size_t largura) {
  std::string r = texto.substr(0, std::min(texto.size(), largura));
  r.resize(largura, ' ');
  return r;
}

// Digits as hundredths, rounded to cents; 0 when the text is not a number.
// The printer writes no sign.
inline double DarumaCentesimos(const std::string& texto) {
  const size_t i = texto.find_first_not_of(' ');
  if (i == std::string::npos || texto[i] == '-' || texto[i] == '+') return 0;
  return NumeroLidoECF(texto, {.Casas = 2, .BrancoZero = true});
}

// A value times 10 to `decimais`, rounded (ties to even), as `largura` digits with zeros on the
// left; a longer number keeps its first digits. From the POS's decimal, its digits never read
// through a double.
inline std::string DarumaValor(const platform::Decimal& valor, int decimais, size_t largura) {
  return EscreveCampoECF(valor, devices::CampoNumerico("daruma", decimais, static_cast<int32_t>(largura)));
}

// The code page's form feed (FFh) that ends a text field of the printer.
constexpr char kDarumaFF = '\xFF';

// Blanks removed on the right.
inline std::string DarumaSemBrancosDireita(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Every LF as CR LF.
inline std::string DarumaCRLF(const std::string& texto) {
  std::string r;
  for (char c : texto) {
    if (c == '\n') r += '\r';
    r += c;
  }
  return r;
}

}  // namespace vx::fiscalprinter
