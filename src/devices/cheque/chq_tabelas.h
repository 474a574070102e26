// generated from tools/gen/cheque data (modelos.tsv, extenso.tsv, bancos.tsv, perto_status.tsv); edit the data and run tools/gen/cheque/generate.py, not this file
#pragma once
// The cheque printer's tables: its models, the words of the amount in words, the built-in
// bank layout rows and the PertoCheck status texts.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vx::devices {

// In enumeration order: the order is the value the POS sends.
enum class TZUZiCHQModelo : int32_t { chqNenhuma, chqImpressoraECF, chqImpressoraComum, chqBematech, chqChronos, chqSchalter, chqPerto, chqSotomaq, chqUrano, chqElgin, chqMenno };
using enum TZUZiCHQModelo;
inline constexpr int32_t kNumModelosCHQ = 11;

// The driver's display name; the first model's outside the table.
std::string NomeModeloCHQ(TZUZiCHQModelo pModelo);
// The enumerator's own name ("chqPerto"); the first one's outside the table.
std::string ModeloCHQToStr(TZUZiCHQModelo pModelo);

// The words of one language.
struct TPalavrasExtenso {
  const char* Zero;
  const char* Conjuncao;
  const char* Preposicao;
  std::array<const char*, 3> MilharSin;  // billions, millions, thousands
  std::array<const char*, 3> MilharPlu;
  std::array<const char*, 9> Unidade;    // 1-9
  std::array<const char*, 10> Dez;       // 10-19
  std::array<const char*, 8> Dezenas;    // 20-90
  std::array<const char*, 10> Centenas;  // exactly one hundred, then 100-900
  // Unit singular and plural, fraction singular and plural, per format.
  std::array<const char*, 4> Padrao;
  std::array<const char*, 4> Dolar;
  std::array<const char*, 4> Quilo;
};
// Portuguese, Spanish, English.
extern const std::array<TPalavrasExtenso, 3> kPalavrasExtenso;

// A built-in layout row: the bank and its value in the layout file's notation.
struct TLinhaBancoCHQ {
  const char* Banco;
  const char* Valor;
};
extern const std::array<TLinhaBancoCHQ, 90> kBancosCHQ;

// The PertoCheck status text of a three-digit code; empty for a code not listed.
std::string TextoStatusPerto(const std::string& pCodigo);

}  // namespace vx::devices
