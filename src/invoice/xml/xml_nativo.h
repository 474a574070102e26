#pragma once
// Fiscal XML as the program holds it: UTF-8 text without its declaration.
#include <string>

namespace vx::invoice {

// A document whose declaration (within its first 50 characters) names UTF-8 loses the
// declaration; a byte that is no UTF-8 there stands for the Windows-1252 character of that
// code, so the result is always valid UTF-8. Any other text comes back unchanged.
std::string ConverteXMLtoNativeString(const std::string& AXML);

// The bytes of a document received or read from a file, as UTF-8 text: decoded by the
// encoding its declaration names (UTF-8 by ConverteXMLtoNativeString, any other name as
// Windows-1252); without a declaration, valid UTF-8 stays and anything else is taken as
// Windows-1252.
std::string XMLParaTextoNativo(const std::string& ABytes);

}  // namespace vx::invoice
