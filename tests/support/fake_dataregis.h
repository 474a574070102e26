#pragma once
// The DataRegis family for the fake fiscal printer (support/fake_ecf.h).
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/fake_ecf.h"

namespace vx::test {

// DataRegis frames: FE, sequence (1-250), command character, count of parameter bytes, the
// parameters and the low byte of the sum of command, count and parameters; the sum, the count
// and the sequence (one more than the last, or two more for a status request "R" after an ACK)
// are checked (a host that starts again may begin at 1). The code is the command's first
// characters as the printer tells its commands ("PS", "gSN", "iN", "Z01", "j00", "UA"...; one
// character otherwise); Campos holds the rest.
// The answer: Retorno "EOT" is EOT CR; "ECO" a BS answer echoing another command; a single
// other character that byte and CR; otherwise ("0000") BS CR and one data block per element of
// Campos (FE, sequence, the echoed command character, the block's number, the data, ETX, then
// CR, or SUB CR after the last), or ACK CR alone when Campos is empty, after which the host
// asks "R" and that answer's sixth byte is the error code. Stray EOT bytes from the host are
// ignored.
std::unique_ptr<CodecFake> CodecDataRegis();
// The status payload: state letter, paper ('N' low), drawer ('N' closed) and error code.
std::string StatusDataRegis(char estado, char erro = 'K', bool poucoPapel = false, bool gavetaAberta = false);
RespostaFake DadosDataRegis(const std::string& payload);
// `tamanho` blanks with texts laid at their positions (from 1).
std::string CamposDataRegis(size_t tamanho, const std::vector<std::pair<size_t, std::string>>& campos);
// Free printers of firmware 03 ("V0103") and 05 ("V0105"): printer 001, serial DR12345 (05)
// or 123456 (03), operator 42, rates 18% T and 5% S plus F, I and N (05: 123.45 sold at 18%,
// 7.00 in F), cash and card, units UN and KG (05), receipt kinds, date 15/03/24 10:30, COO
// 000123, subtotal 0.
std::map<std::string, RespostaFake> PerfilDataRegis03();
std::map<std::string, RespostaFake> PerfilDataRegis05();

}  // namespace vx::test
