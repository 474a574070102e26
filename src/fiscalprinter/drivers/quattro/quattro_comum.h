#pragma once
// The field writers and readers that the Quattro driver's files share.
#include <cstddef>
#include <string>
#include <vector>

#include "fiscalprinter/drivers/mecaf/mecaf_comum.h"

namespace vx::fiscalprinter {

// An answer's field of hundredths as an amount, rounded to cents; 0 when it is no number.
double QtValorCampo(const std::string& campo);
// The same as the exact decimal.
platform::Decimal QtDecimalCampo(const std::string& campo);
// The text in the printer's single-byte page, padded with blanks or cut to `n`.
std::string QtTextoAnsi(const std::string& texto, size_t n);
// The built-in cheque formats, in search order: the bank's three digits, then its format.
std::vector<std::string> QtModelosChequePadrao();

}  // namespace vx::fiscalprinter
