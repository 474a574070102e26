#pragma once
// Numbers a printer answers, or that a printer or its vendor library writes to a file, are
// decimal: blanks before the number (fixed-width fields are padded), an optional sign and
// digits. "$1F", "x10" or "0x10" is no number, though the general reader of core would take it
// for a hexadecimal one. The reading is core's decimal-only reader.
#include <cstdint>
#include <string_view>

#include "platform/decimal.h"

namespace vx::fiscalprinter {

bool TryInteiroECF(std::string_view texto, int32_t& valor);
bool TryInteiro64ECF(std::string_view texto, int64_t& valor);
// EConvertError when the text is no number, as core's StrToInt raises it.
int32_t InteiroECF(std::string_view texto);
int32_t InteiroECFDef(std::string_view texto, int32_t padrao);

// An amount read from a printer, a library or a file is held and summed by the program as
// money, a 64-bit count of ten-thousandths: past what that holds (922337203685477.5807 either
// way) it would wrap or come out as another value. Such an amount is refused, naming what was
// read (EZUZiECFSemResposta "Resposta do ECF inválida: valor fora do limite (...)").
bool ValorECFNoLimite(double valor);
double ValorECFLimitado(double valor, std::string_view lido);
[[noreturn]] void RecusaValorECF(std::string_view lido);
// The one reader of an amount written as a count of 10^-casas (blanks around it, an optional sign,
// digits): the count divided. False when the text is no such number, so that each field decides
// what that is worth; digits past 64 bits or an amount past the money limit are a number the
// program cannot hold, refused as RecusaValorECF refuses it, never read as another value.
bool TryContagemECF(std::string_view texto, int32_t casas, int64_t& contagem);
bool TryValorECF(std::string_view texto, int32_t casas, double& valor);
// The digit text of an integer too long for 64 bits (blanks before it and a sign allowed):
// a number, though none the program can hold.
bool InteiroECFForaDoLimite(std::string_view texto);

// The shape of a number field in a printer's answer, as the family's protocol writes it.
struct TFormaLidaECF {
  int32_t Casas = 0;        // implied decimals of a count written without a separator (2: cents)
  bool Sinal = false;       // a '-' before the digits is the field's
  char Separador = '\0';    // the decimal separator the field may hold ('\0': none)
  char Milhar = '\0';       // a thousands separator it may hold, between groups of three digits
  size_t Digitos = 0;       // digits at most, decimals included (0: no bound but the money limit)
  bool BrancoZero = false;  // an all-blank field (a totaliser not yet used) is 0
};
// The one strict reader of a number a printer answers: blanks around it, then the field's shape
// and nothing else. A letter among the digits, a sign the field has no room for, a separator
// where the field writes none, more digits than it holds or no digit at all is no number: it
// raises EZUZiECFSemResposta "Resposta do ECF inválida: '<field>' (<why>)", never a number read
// from part of it. An amount past the money limit is refused as RecusaValorECF refuses it.
double NumeroLidoECF(std::string_view campo, const TFormaLidaECF& forma);
// The same number as the decimal the printer wrote, for a value that goes back to a printer (a
// rate, a subtotal): no double's reading of it ever decides a digit of what is sent.
platform::Decimal DecimalLidoECF(std::string_view campo, const TFormaLidaECF& forma);
// The same for a counter: its digits as the printer wrote them, blanks around them taken away;
// fewer than `minimo` digits (a field the printer fills with zeros) is no such counter either.
std::string ContadorLidoECF(std::string_view campo, size_t digitos, size_t minimo = 0);
// What follows a field cut from a fixed-position answer.
enum class TDepoisCampoECF {
  Fim,    // nothing: the field ends the answer
  Livre,  // positions of no field: blanks, never a digit
  Outro,  // another field, which may begin with anything
};
// A field of `largura` characters from position `inicio` (counting from 1) of an answer. An
// answer that ends before the field does, or that goes on with a digit where the field's number
// cannot (past the answer's last field, or into positions of no field), carries a number wider
// or narrower than the field: it raises as NumeroLidoECF raises a garbled field.
std::string CampoFixoECF(std::string_view resposta, size_t inicio, size_t largura, TDepoisCampoECF depois);

}  // namespace vx::fiscalprinter
