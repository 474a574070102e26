#pragma once
// The POS's decimal as a test writes it: 3.5_pdv is the decimal of the literal's own digits
// ("3.5"), as the SOAP text would bring it, never the double the literal would make.
#include <ostream>
#include <string>

#include "platform/decimal.h"

namespace vx {

inline platform::Decimal operator""_pdv(const char* texto) { return platform::Decimal::Parse(texto); }
// A case table's number as the POS would send it: the shortest decimal of the double the table
// wrote, the literal's own digits for every value a test writes.
inline platform::Decimal Pdv(double valor) { return platform::Decimal::DeDouble(valor); }
// An amount a component hands on, as a test records it: reais, a decimal comma and the cents,
// cut there ("10,00"); a digit past the cents shows the decimal's own text instead, so the test
// sees it.
inline std::string ReaisPDV(const platform::Decimal& valor) {
  if (!valor.Finito() || !(valor.Arredonda(2, platform::Decimal::Regra::Corta) == valor)) return valor.ToString();
  std::string digitos = *valor.DigitosEscalados(2, platform::Decimal::Regra::Corta);
  if (digitos.size() < 3) digitos.insert(0, 3 - digitos.size(), '0');
  const size_t inteiros = digitos.size() - 2;
  return (valor.Negativo() ? "-" : "") + digitos.substr(0, inteiros) + "," + digitos.substr(inteiros);
}

}  // namespace vx

namespace vx::platform {

// A failed comparison shows the decimal's text.
inline void PrintTo(const Decimal& valor, std::ostream* os) { *os << valor.ToString(); }

}  // namespace vx::platform
