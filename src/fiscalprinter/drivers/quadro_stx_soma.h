#pragma once
// What the drivers of the STX-framed families share: the byte sums that close their frames
// (16 bits for Yanco and ICash, the low byte for NCR and SwedaSTX), and the text of the retry
// question after a missing or refused acknowledgement.
#include <cstdint>
#include <string>

namespace vx::fiscalprinter {

inline uint32_t SomaBytes(const std::string& bytes) {
  uint32_t soma = 0;
  for (unsigned char b : bytes) soma += b;
  return soma;
}

// The sum of the bytes modulo 65,536, as two bytes, high byte first.
inline std::string SomaAltaBaixa(const std::string& bytes) {
  const uint32_t soma = SomaBytes(bytes);
  return std::string{static_cast<char>((soma >> 8) & 0xFF), static_cast<char>(soma & 0xFF)};
}

// The sum of the bytes modulo 256.
inline uint8_t SomaBaixa(const std::string& bytes) { return static_cast<uint8_t>(SomaBytes(bytes) & 0xFF); }

inline std::string TextoRetentarACK(const std::string& falha) {
  return falha +
         "\r\n\r\nSe o problema persistir, verifique os cabos, ou\r\n"
         "experimente desligar a impressora durante 5 seg,\r\n"
         "liga-la novamente, e repetir a operação...";
}

}  // namespace vx::fiscalprinter
