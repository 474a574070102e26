#pragma once
// The masker's fuzz target: a fuzzer's bytes make a card number (13 to 19 digits passing the
// Luhn check, in one of the groupings, split by the separators a POS or the service writes),
// the word before it (a secret's name the masker knows, in any case and form, or a plain
// word), the text it is logged in (a trace line, a SOAP body, an NF-e dump, a middleware
// exchange) and the text around it (the rest of the bytes, its digits made letters so that no
// digit of it is mistaken for the number's). The rule: no log line keeps more than 10 of the
// number's digits in a row, read across separators. Driven by libFuzzer (programs/mascara_fuzz)
// and by a seeded sample in the masker's tests.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/mascara_cartoes.h"

namespace vx::core::mascara_cartoes {

// The failure's text for the case these bytes make; empty when the rule holds.
inline std::string ConfereCasoDeFuzz(const uint8_t* pDados, size_t pTamanho) {
  size_t i = 0;
  auto byte = [&]() -> unsigned { return i < pTamanho ? pDados[i++] : 0u; };
  static const std::vector<std::string> prefixos = Prefixos();
  const int tamanho = 13 + static_cast<int>(byte() % 7);
  const auto agrupamento = static_cast<TAgrupamento>(byte() % 5);
  std::string sep = kSeparadores[byte() % std::size(kSeparadores)];
  if (byte() % 2) sep += kSeparadores[byte() % std::size(kSeparadores)];
  const unsigned alto = byte();
  const std::string& prefixo = prefixos[(alto << 8 | byte()) % prefixos.size()];
  const TLugar& lugar = kLugares[byte() % std::size(kLugares)];
  const TCasoDeCartao c = GeraCartao(byte, tamanho, agrupamento, sep);
  std::string antes, depois;
  bool primeiro = true;
  for (; i < pTamanho; ++i) {
    char ch = static_cast<char>(pDados[i]);
    if (pDados[i] == 0xFF && primeiro) {
      primeiro = false;
      continue;
    }
    if (ch >= '0' && ch <= '9') ch = static_cast<char>('a' + (ch - '0'));
    (primeiro ? antes : depois) += ch;
  }
  const std::string texto = antes + prefixo + c.Escrito + depois;
  const std::string log = lugar.Loga(texto);
  const size_t claro = test::DigitosDoCartaoEmClaro(log, c.Numero);
  if (claro <= 10) return {};
  return std::to_string(claro) + " digits of " + c.Numero + " (" + c.Forma + ") in clear in a " + lugar.Nome +
         ": " + texto + "\n" + log;
}

}  // namespace vx::core::mascara_cartoes
