#pragma once
// The Sweda printer for the fake fiscal printer (support/fake_ecf.h). A command is ESC "."
// text "}" with no checksum and no acknowledgement; the code is the text's first two
// characters, three for the information queries ("271", "29H"), "++" for the next-block
// request, and Campos holds the rest of the text. An answer is Campos[0] followed by "}"
// (Campos[0] is the whole answer: ".+...", ".-..." or a status report ".-P..."); without
// Campos it is the success answer ".+0000}". An answer with Blocos hands them out one per
// "++" as ".+0000" + text + "}", then ".]}".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/fake_ecf.h"

namespace vx::test {

std::unique_ptr<CodecFake> CodecSweda();
// Takes the first ESC "." … "}" frame out of `entrada` (dropping what comes before it) and
// gives its text; false while there is none. A frame without the "." comes back with `erro`.
// The Quattro printers frame their commands alike.
bool ExtraiEscPonto(std::string& entrada, std::string& texto, std::string& erro);

// An information answer of query `consulta` (".+C" for "27x", ".+T" for "29x", its last
// character at position 7) with each text at its position (from 1), blanks elsewhere, at
// least `tamanho` characters long.
std::string InfoSweda(const std::string& consulta, const std::map<int, std::string>& campos, size_t tamanho = 0);
RespostaFake DadosSweda(const std::string& resposta);

// The "28" status answer: the status letter at position 7 (first generation) or 10, the
// transaction name after it, "!" at position 60 with the fields around it.
struct StatusSwedaFake {
  bool PrimeiraGeracao = false;
  char Letra = 'C';
  std::string Transacao = "";
  long long SubTotal = 0, Devido = 0, Recebido = 0;  // cents
  std::string Data = "151226", Hora = "1430";
  char Verao = 'N', FlagX = ' ', FlagZ = ' ';
  std::string Item = "000";
  bool SemExclamacao = false;
};
std::string StatusSweda(const StatusSwedaFake& s);

// A free printer of model letter `letra` with firmware `versao` ("27G"; on letters 'G' and
// later also "27H"): its identification, status, counters (COO 1234, CRZ 0123), rates T01
// 18,00 and S02 5,00 and the payment forms "Dinheiro" and "Cheque", in the layout of its
// generation.
std::map<std::string, RespostaFake> PerfilSweda(char letra, const std::string& versao);

}  // namespace vx::test
