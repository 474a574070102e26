#pragma once
// The Schalter family for the fake fiscal printer (support/fake_ecf.h).
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/fake_ecf.h"

namespace vx::test {

// Schalter's frames: ESC "f", the command and a checksum byte that brings the folded byte sum
// to 256 (checked: a frame ends where it does); ESC "n", a text and CR for a free line. The code
// is the hexadecimal of the command's first byte, followed for the table queries E1, E2, E3,
// E5 and E7 by their two-character index ("E105"); a text line is "6E". Campos holds the bytes
// after the code byte (the text of a line). The answer is one byte, Retorno read as a decimal
// code ("0000" is 00h, success), unless the command is a query with an answer layout: then it
// is ESC "f", the code byte, Campos[0] cut or padded with blanks to the layout and the
// checksum, or the one error byte when Retorno is not zero. A command without a layout whose
// script has Campos answers Campos[0] and EOT (a reading of free length).
std::unique_ptr<CodecFake> CodecSchalter();
// A free printer of firmware `versao` ("2.04", "3.10"): identification, status, summary,
// rates 18% (T) and 5% (S), cash and card forms (newer firmware), one receipt kind, user and
// X-reading data, no pending linked receipt.
std::map<std::string, RespostaFake> PerfilSchalter(const std::string& versao);
// The data of an answer of `bytes` bytes (what follows ESC "f" and the code byte, before the
// checksum) with the texts at their positions, counted from 1 in the whole answer.
std::string DadosSchalter(size_t bytes, const std::vector<std::pair<size_t, std::string>>& campos);

}  // namespace vx::test
