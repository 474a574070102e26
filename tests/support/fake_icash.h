#pragma once
// The ICash family for the fake fiscal printer (support/fake_ecf.h).
#include <map>
#include <memory>
#include <string>

#include "support/fake_ecf.h"

namespace vx::test {

// ICash's frames: STX, the command text, ETX and the 16-bit sum of STX..ETX, high byte first.
// The code is the text's first two characters, five for a register read ("67089"); Campos
// holds the rest. Acknowledgement ACK, refusal NAK; the host acknowledges each answer with
// ACK, or asks for it again with NAK. The answer is ST1 + ST2 + STX + "00" + Campos[0] + ETX
// + sum, or ST1 + ST2 alone when there is no payload; Retorno gives ST1 and ST2 ("0000" stands
// for "0" and a blank: free, no error). The report readings "650" and "660" answer Campos[0] +
// FF + ST1 + ST2.
std::unique_ptr<CodecFake> CodecICash();
// A free printer: version "01.02" (67089), clock 15/03/2024 10:30:00 (67081), drawer closed
// and paper fine (67082), 18% T and 5% S, forms "DINHEIRO" and "CARTAO", receipts "SANGRIA"
// and "FUNDO DE CAIXA".
std::map<std::string, RespostaFake> PerfilICash();
// An answer with the payload and the two status bytes.
RespostaFake RespostaICash(const std::string& payload, char st1 = '0', char st2 = ' ');

}  // namespace vx::test
