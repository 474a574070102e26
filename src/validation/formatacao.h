#pragma once
// Document numbers with their customary punctuation. Nothing here validates and
// nothing fails: any text comes out in its mask. In a mask each '*' takes one
// character of the value and every other character is copied.
#include <string>

namespace vx::validation {

std::string FormatarCPF(const std::string& AValue);
std::string FormatarCNPJ(const std::string& AValue);
std::string FormatarCAEPF(const std::string& AValue);
std::string FormatarCNPJouCPF(const std::string& AValue);
std::string FormatarPlaca(const std::string& AValue);
std::string FormatarCheque(const std::string& AValue);
std::string FormatarPIS(const std::string& AValue);
std::string FormatarCEP(const std::string& AValue);
std::string FormatarCEP(int AValue);
std::string FormatarSUFRAMA(const std::string& AValue);
std::string FormatarIE(const std::string& AValue, const std::string& UF);
std::string MascaraIE(const std::string& AValue, const std::string& UF);
std::string FormatarFone(const std::string& AValue, const std::string& DDDPadrao = "");
// Fills the mask from the right; places left over take '0'.
std::string FormatarMascaraNumerica(const std::string& ANumValue, const std::string& Mascara);
// Fills the mask from the left while the operator types.
std::string FormatarMascaraDinamica(const std::string& ANumValue, const std::string& Mascara);
// The characters of the value that the mask does not supply.
std::string RemoverMascara(const std::string& AValue, const std::string& Mascara);

}  // namespace vx::validation
