#pragma once
// The answer field readers that the Mecaf driver's files share; positions count from 1 in
// the answer without STX and ETX.
#include <cstdint>
#include <string>

namespace vx::fiscalprinter {

// Decimal digits as an integer; 0 when the field is not one.
int32_t MecInteiroCampo(const std::string& campo);
// Decimal digits (up to 19, blanks around them allowed) holding cents, as an amount; 0 when
// unreadable.
double MecCentavosCampo(const std::string& campo);
// The same, false when the field is not such digits.
bool MecCentavosLidos(const std::string& campo, double& valor);
// Two characters at `pos` read as a hexadecimal byte; EConvertError when they are not one.
uint8_t MecByteHex(const std::string& r, size_t pos);

}  // namespace vx::fiscalprinter
