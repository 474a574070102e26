#pragma once
// Numbers a printer answers, or that a printer or its vendor library writes to a file, are
// decimal: blanks before the number (fixed-width fields are padded), an optional sign and
// digits. "$1F", "x10" or "0x10" is no number, though the general reader of core would take it
// for a hexadecimal one. The reading is core's decimal-only reader.
#include <cstdint>
#include <string_view>

namespace vx::fiscalprinter {

bool TryInteiroECF(std::string_view texto, int32_t& valor);
bool TryInteiro64ECF(std::string_view texto, int64_t& valor);
// EConvertError when the text is no number, as core's StrToInt raises it.
int32_t InteiroECF(std::string_view texto);
int32_t InteiroECFDef(std::string_view texto, int32_t padrao);

}  // namespace vx::fiscalprinter
