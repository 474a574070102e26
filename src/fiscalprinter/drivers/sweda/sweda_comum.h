#pragma once
// What the Sweda driver's files share: slices of the printer's answers, number fields and
// the generated tables.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

#include "fiscalprinter/drivers/sweda/sweda.h"

namespace vx::fiscalprinter {

struct SwedaSubModelo {
  char Letra;
  const char* Nome;
};
struct SwedaCampoDef {
  const char* Campo;
  DUVIvUZESwedaVersao De, Ate;
  const char* Consulta;
  int32_t Posicao, Tamanho;
};
struct SwedaConsultaDef {
  const char* Tabela;
  DUVIvUZESwedaVersao De, Ate;
  const char* Consulta;
  int32_t Posicao, Tamanho;
  int32_t Bandeira;  // position of the entry's flag; 0 when the part is taken as it comes
  bool Totais12;     // twelve-digit totals, each to be preceded by "0000"
};

// `n` characters from position `p` (from 1); shorter or empty past the end.
inline std::string SwedaTrecho(const std::string& r, size_t p, size_t n = std::string::npos) {
  return p == 0 || r.size() < p ? std::string() : r.substr(p - 1, n);
}

// The text as a whole number (blanks around and a sign allowed); 0 when it is not one.
inline int64_t SwedaNumero(const std::string& texto) {
  size_t i = 0, f = texto.size();
  while (i < f && texto[i] == ' ') ++i;
  while (f > i && texto[f - 1] == ' ') --f;
  const bool negativo = i < f && texto[i] == '-';
  if (i < f && (texto[i] == '-' || texto[i] == '+')) ++i;
  if (i == f || f - i > 18) return 0;
  int64_t v = 0;
  for (size_t k = i; k < f; ++k) {
    if (texto[k] < '0' || texto[k] > '9') return 0;
    v = v * 10 + (texto[k] - '0');
  }
  return negativo ? -v : v;
}

// Cents as an amount rounded to 2 decimals.
inline double SwedaValor(const std::string& texto) { return static_cast<double>(SwedaNumero(texto)) / 100.0; }

inline std::string SwedaDigitos(int64_t v, int largura) {
  char b[32];
  std::snprintf(b, sizeof b, "%0*lld", largura, static_cast<long long>(v));
  return b;
}

// Blanks on the right to the width; a longer text keeps its first characters.
inline std::string SwedaPreenche(const std::string& texto, size_t largura) {
  std::string r = texto.substr(0, std::min(texto.size(), largura));
  r.resize(largura, ' ');
  return r;
}

inline void SwedaPausa(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

#include "fiscalprinter/drivers/sweda/sweda_tabelas.inc"

}  // namespace vx::fiscalprinter
