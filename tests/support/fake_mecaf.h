#pragma once
// The Mecaf family for the fake fiscal printer (support/fake_ecf.h).
#include <map>
#include <memory>
#include <string>

#include "support/fake_ecf.h"

namespace vx::test {

// Mecaf's text frames: STX ESC "$" text ETX, no checksum. The code is "34M" and the two digits
// for a register query ("34M47"), the first three characters of "011", "150", "151", "160",
// "240" and "260", else the first two ("08" for "08S..."); Campos holds the rest of the text.
// The answer is STX, the sign, "0000", then Campos[0] when given (a register's or query's data,
// from character 6) or the two-digit code, and ETX. Retorno "0000" is "+" with code 00;
// otherwise it is the sign and the code as sent ("-22", "+01", "-" alone, "?05"). A corrupt
// answer lacks its ETX.
std::unique_ptr<CodecFake> CodecMecaf();
// A free printer of firmware `versao` (7 characters, "V301.00" an older model, "V510.00" a newer
// one): rates T00 18% and T01 5% of service, forms DINHEIRO (00) and CARTAO (01), receipt kind
// SANGRIA (16), counters, identity, clock, fiscal day 14/03/24, no open coupon.
std::map<std::string, RespostaFake> PerfilMecaf(const std::string& versao);
// A register's or query's answer data.
RespostaFake DadosMecaf(const std::string& dados);

}  // namespace vx::test
