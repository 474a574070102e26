#pragma once
// What the Yanco and ICash drivers share: the 16-bit byte sum that closes their frames, and
// the text of the retry question after a missing or refused acknowledgement.
#include <cstdint>
#include <string>

namespace vx::fiscalprinter {

// The sum of the bytes modulo 65,536, as two bytes, high byte first.
inline std::string SomaAltaBaixa(const std::string& bytes) {
  uint32_t soma = 0;
  for (unsigned char b : bytes) soma += b;
  return std::string{static_cast<char>((soma >> 8) & 0xFF), static_cast<char>(soma & 0xFF)};
}

inline std::string TextoRetentarACK(const std::string& falha) {
  return falha +
         "\r\n\r\nSe o problema persistir, verifique os cabos, ou\r\n"
         "experimente desligar a impressora durante 5 seg,\r\n"
         "liga-la novamente, e repetir a operação...";
}

}  // namespace vx::fiscalprinter
