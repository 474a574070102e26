#pragma once
// Small text rules shared by the parts of the NF-e writer.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/currency.h"
#include "platform/text.h"

namespace vx::invoice::nfew {

inline std::string SoNumeros(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

inline bool EstaVazio(std::string_view s) { return platform::Trim(s).empty(); }

// "ISENTO" stays as it is; any other state registration keeps only its digits.
inline std::string IEouIsento(const std::string& IE) { return platform::Trim(IE) == "ISENTO" ? "ISENTO" : SoNumeros(IE); }

// "Any > 0": a negative value counts as not set.
inline bool AlgumPositivo(std::initializer_list<platform::Currency> valores) {
  for (auto v : valores)
    if (v.ToDouble() > 0) return true;
  return false;
}
inline bool TodosNaoPositivos(std::initializer_list<platform::Currency> valores) { return !AlgumPositivo(valores); }
inline bool TodosZero(std::initializer_list<platform::Currency> valores) {
  for (auto v : valores)
    if (v.ToDouble() != 0) return false;
  return true;
}

inline const std::string kMsgOcorrencias = "Número de ocorrências maior que o máximo permitido - Máximo ";
inline const std::string kMsgInvalido = "Conteúdo inválido";

}  // namespace vx::invoice::nfew
