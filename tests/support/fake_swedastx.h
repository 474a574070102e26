#pragma once
// The SwedaSTX printer for the fake fiscal printer (support/fake_ecf.h). A command is STX, a
// sequence byte (43 to 254, then 43), the text "NN|p|p", ETX and the 8-bit sum of all those
// bytes; the code is NN, or "34|" and the register for a register query ("34|A4"), and Campos
// the parameters. The printer acknowledges with ACK and sends its answer blocks one at a time,
// each after the host's ACK or NAK of the one before: STX, the command's sequence, its task NN,
// the type, the four-digit code, the data, ETX and the sum. Without Blocos the answer is one
// "+" block (a "-" block when Retorno is not "0000") with Campos[0] as its data, and a bad copy
// first when Corrompida is set. Blocos lists every block sent, in order: {type, code, data}
// and, optionally, "soma" (a wrong sum), "seq" (another sequence), "esc" (a filler character
// added to the data so that the sum byte is ESC) or "tarefa=NN" (another task). A ">" block
// carries one character ("0") before its data instead of the code.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/fake_ecf.h"

namespace vx::test {

std::unique_ptr<CodecFake> CodecSwedaSTX();
// A free printer of protocol version `versao`: registers I1 (the version at character 82),
// H2 (three price decimals), U2 (quantity decimals 3), R2 (a 48-column width: font 12 at 37,
// printable width 576), D4 and E4 (rates T 18,00 and 12,00, S 5,00), F1 (reports "GERAL" and
// "VENDAS"), F2, B4 and B2 (payment forms "DINHEIRO" and "CARTAO", the second with linked
// vouchers), C4 (receipts "SANGRIA" and "SUPRIMENTO"), L8 (no open linked vouchers), I8 (the clock 15/12/2026 10:30:00) and the
// status "34" (free, no document).
std::map<std::string, RespostaFake> PerfilSwedaSTX(char versao = 'E');
// The answer of a register or status query holding `dados`.
RespostaFake DadosSwedaSTX(const std::string& dados);
// The status answer's data: state letter, document letter and the five flag bytes.
std::string StatusSwedaSTX(char estado, char documento, unsigned char flags12 = 0, unsigned char flags13 = 0);
// An answer made of these blocks (see above).
RespostaFake BlocosSwedaSTX(std::vector<std::vector<std::string>> blocos);
// "code|field|field" of the commands from `desde` on, status and register queries ("34")
// left out.
std::vector<std::string> EnviadosSwedaSTX(const std::vector<ComandoFake>& cmds, size_t desde);
// The answer blocks on the wire, from chunk `desde` on, that do not carry the sequence of the
// host's frame before them (another frame came between a command and its answer), each as
// "chunk n: block seq s after frame seq f".
std::vector<std::string> IntercaladosSwedaSTX(const std::vector<PedacoFio>& fio, size_t desde);

}  // namespace vx::test
