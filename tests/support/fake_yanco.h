#pragma once
// The Yanco family for the fake fiscal printer (support/fake_ecf.h).
#include <map>
#include <memory>
#include <string>

#include "support/fake_ecf.h"

namespace vx::test {

// Yanco's frames: STX, a four-digit sequence (0001-9999, then 0001 again; a new host starts
// at 0001), the command text, ETX and the 16-bit sum of STX..ETX, high byte first. The code is
// the text's first two characters, five for a "34" register read ("34071"); Campos holds the
// rest. Acknowledgement DC4, refusal NAK. The answer is STX + the command's sequence + "00" +
// Campos[0] ("00", success, when there is none) + ETX + sum; Retorno "EE" gives the answer the
// next sequence instead of the command's.
std::unique_ptr<CodecFake> CodecYanco();
// A free printer: activation ("1F" answers "ZUZI"), state "25" (day open, nothing open, paper
// fine, fiscal day 15/03/24), clock 15/03/24 10:30, serial "YC12345678" and version "01"
// ("2D"), the "2E" tables (18% in position 1, forms "DINHEIRO" and "CARTAO", CRO 0002, CRZ
// 0010), subtotal 15.50 and grand total 1234.56.
std::map<std::string, RespostaFake> PerfilYanco();
// The 16-bit byte sum of Yanco's (and ICash's) frames, high byte first.
std::string Soma16Fake(const std::string& bytes);
// Takes the first frame STX .. ETX + its two sum bytes out of `entrada` (dropping what comes
// before the STX), ETX looked for from `inicioETX` on: false while none is whole; the frame
// without its sum goes to `quadro`, and `erro` tells a wrong sum.
bool ExtraiQuadroSoma16(std::string& entrada, size_t inicioETX, std::string& quadro, std::string& erro);
// An answer whose payload is `payload`.
RespostaFake PayloadYanco(const std::string& payload);
// The payload of the state command with character 3 (day), 11 (document) set.
std::string StatusYanco(char dia, char documento);

}  // namespace vx::test
