#pragma once
// What the Bematech driver's files share: its generated tables and the field writers.
#include <cstdint>
#include <string>

#include "platform/decimal.h"

namespace vx::fiscalprinter {

// One field of the extended item sale: its name, form (see the generator) and width.
struct TBematechCampoItemEx {
  const char* Campo;
  char Forma;
  int32_t Largura;
};

#include "fiscalprinter/drivers/bematech/bematech_tabelas.inc"

// Blanks on the right to the width; a longer text keeps its first characters.
std::string BemaTexto(const std::string& texto, size_t largura);
// Zeros on the left to the width; a longer text keeps its first characters.
std::string BemaZeros(const std::string& digitos, size_t largura);
// The POS's decimal times 10 to `decimais`, halves to even, in decimal digits (sign dropped), its
// digits never read through a double.
std::string BemaNumero(const platform::Decimal& valor, int32_t decimais, size_t largura);
// Decimal digits as a number divided by 10 to `decimais`; 0 when not a number; an amount past
// the money limit is refused (ValorECFLimitado).
double BemaDigitosValor(const std::string& digitos, int32_t decimais);

}  // namespace vx::fiscalprinter
