#pragma once
// The Urano family for the fake fiscal printer (support/fake_ecf.h).
#include <map>
#include <memory>
#include <string>

#include "support/fake_ecf.h"

namespace vx::test {

// Urano's frames: ESC "f" and an ASCII command text ended by "XXXXX", with no length or
// checksum. The code is the command number: three digits for 030, 050, 081, 090, 100, 110,
// 111, 160, 161, 170, 200 and 271, "24" and the register's two digits for a register read,
// two digits otherwise (the serial fiscal-memory reading "16" is told from "160" by its
// length). Campos holds the text between the code and "XXXXX". The answer is one status byte,
// Retorno[0] ("0000" stands for "!", success; a state query's script gives the state byte),
// followed for a register read by Campos[0] cut or padded with blanks to 21 bytes (so a
// register the script leaves out reads blank) and for any other command by Campos[0] as it is
// (the serial reading's free text).
std::unique_ptr<CodecFake> CodecUrano();
// A free printer: version "01.00", printer 0001, CRO 2, COO 123, grand total 1234.56 of which
// 100.00 is not gross sales, rates 18% (T) and 5% (S), cash and card forms, one receipt kind,
// date 15/03/24 10:30:00.
std::map<std::string, RespostaFake> PerfilUrano();
// The answer of a register holding `texto`.
RespostaFake RegistroUrano(const std::string& texto);
// A bare status byte.
RespostaFake StatusUrano(char status);

}  // namespace vx::test
