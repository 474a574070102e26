#pragma once
// The Quattro family for the fake fiscal printer (support/fake_ecf.h).
#include <map>
#include <memory>
#include <string>

#include "support/fake_ecf.h"

namespace vx::test {

// Quattro's frames: ESC "." + the command text + "}", with no length, sequence or checksum and
// no acknowledgement. The code is the longest command number the printer knows at the start of
// the text ("5909", "271", "29A", "38N", "13|", "080", "089", "++"), else its first two
// characters; Campos holds the rest of the text. The answer, by Retorno: "0000" is ".+" +
// Campos[0] + "}" (".+0000}" without Campos); "=" is Campos[0] exactly as given (port states,
// the last part of a reading, answers of any shape); any other is an error, ".-" + Campos[0]
// (or "0001ERRO:" and six blanks) + Retorno (the three characters of the code) + "}". A corrupt
// answer lacks its "}".
std::unique_ptr<CodecFake> CodecQuattro();
// A free printer: version "01.00", printer 0001, CRO 2, CRZ 7, COO 123, serial QT1234, date
// 15/03/24 10:30, rates T01 18%, T02 12%, T03 7% and S04 5% of service (and an entry T00, which
// is no rate), forms DINHEIRO (01) and $CARTAO (02), non-fiscal kinds SANGRIA (11), SUPRIMENTO
// (12), a slot of dashes and RECEBIMENTO (14), CNPJ and state registration in the first user
// registration, drawer closed, paper fine, no rounding, no open document.
std::map<std::string, RespostaFake> PerfilQuattro();
// A success answer of `tamanho` characters: ".+" then `enchimento`, with each text of `campos`
// written from its position (counted from 1 in the whole answer, "}" not counted).
RespostaFake RespostaQuattro(const std::map<size_t, std::string>& campos, size_t tamanho, char enchimento = '0');
// The answer to "28": a state with "!", the flags Z (position 18) and X (124), the subtotal and
// the amount still to pay in hundredths.
RespostaFake EstadoQuattro(char flagZ, char flagX, const std::string& subtotal = "0", const std::string& aPagar = "0");
// An answer sent exactly as given.
RespostaFake BrutaQuattro(const std::string& texto);

}  // namespace vx::test
