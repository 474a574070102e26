#pragma once
// The NCR 7167/7197 family for the fake fiscal printer (support/fake_ecf.h).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/fake_ecf.h"

namespace vx::test {

// NCR's packets: SOH, sequence, code byte, parameter-block length, the block (each parameter
// ended by "\"), the byte sum from the sequence on; sum, length and the ending backslash are
// checked, and each packet must carry the sequence after the last one's (255 is followed by
// 1; a resend repeats it). Campos are the parameters; the code is the command in decimal,
// followed for the readings that a parameter selects (69, 70, 71, 72, 74, 76, 161, 162, 166,
// 220, 221, 225) by its parameters ("220|02", "161|1|01"). The printer acknowledges a packet
// (ACK; DC1 with OcupadoNoPacote, NAK with Recusa) and hands the answer out at each ENQ, after
// Ocupado DC1 replies: a data answer (SOH, sequence, code, 16-bit length low byte first, the
// fields, sum), each field zero-filled on the left to its width when it is all digits and
// blank-filled on the right otherwise; with Retorno "ccc/nnn" an error answer (CAN, two zero
// bytes, class, code); with Retorno "RAW" the bytes of Campos[0] as they are. SYN is answered
// SYN + the sequence of the last packet, or by a script entry "SYN" (its Campos[0]).
std::unique_ptr<CodecFake> CodecNCR();
// A free printer: status "63" 0, 48 columns with cheque printer and CMC-7 reader, clock
// 15/03/2024 10:30:00, movement date 15/03/24, COO 000123, two rates (5 % and 18 %, totals 500
// and 12345 as the printer writes them), payment form 01 "DINHEIRO", receipt 01 "SANGRIA".
std::map<std::string, RespostaFake> PerfilNCR();
RespostaFake CamposNCR(std::vector<std::string> campos);
// "ccc/nnn"
RespostaFake ErroNCR(const std::string& retorno);
// A data answer as the printer frames it.
std::string PacoteRespostaNCR(int seq, int codigo, const std::string& dados);
RespostaFake BrutaNCR(const std::string& bytes);

}  // namespace vx::test
