#pragma once
// The FiscNET family for the fake fiscal printer (support/fake_ecf.h).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/fake_ecf.h"

namespace vx::test {

// FiscNET's text frames {counter;Name;parameters;length}: the length must count the bytes from
// "{" to the parameters' end, and each counter must follow the last (1 after 250; 1 also starts
// a new driver). The code is the command name, followed for a register read (LeInteiro,
// LeMoeda, LeTexto, LeIndicador, LeData, LeHora) by "|" and the register ("LeTexto|Marca");
// Seq is the counter, Extensao the whole frame and Campos the parameters as sent
// (NomeTexto="Marca"). The answer is {counter;return code;values;length}: the counter the
// command carried (another one for SequenciaEstranha), Retorno read as a number ("0000" is 0),
// Campos joined by blanks in the wire form the script wrote them; Retorno "bruta" sends Campos[0]
// as the whole answer, whatever it holds. A corrupt answer lacks its "}".
std::unique_ptr<CodecFake> CodecFiscNET();
// A free printer of that brand and model, firmware "01.02.03", store 3, printer 7, COO 42,
// rounding register 2 (it rounds), no application text, last document a receipt; every rate it
// is asked for is 18% ICMS coded 1, every payment form "Dinheiro" coded 1.
std::map<std::string, RespostaFake> PerfilFiscNET(const std::string& marca = "ELGIN",
                                                  const std::string& modelo = "ELGIN FIT");
// An answer carrying these values (wire form, e.g. ValorInteiro=12, ValorTexto="a").
RespostaFake ValoresFiscNET(std::vector<std::string> valores);
// An error answer: the code, "NomeErro" and "Circunstancia".
RespostaFake ErroFiscNET(int codigo, const std::string& nome, const std::string& circunstancia = "");
// A text value in wire form: Name="value" with the protocol's escapes.
std::string TextoFiscNET(const std::string& nome, const std::string& valor);

}  // namespace vx::test
