#pragma once
// Numbers, texts and files as the driver base and the model drivers prepare them for a
// printer: rounding, the printer's line cuts and the replacement of a file by its new bytes.
// The component uses them too; they sit here so that a model driver needs nothing above
// the driver base.
#include <cstdint>
#include <string>
#include <vector>

#include "devices/numero_campo.h"
#include "platform/decimal.h"

namespace vx::fiscalprinter {

// The field's characters for the value through the one number writer; a value the field cannot
// hold raises EZUZiECFCMDInvalido "Valor fora da faixa da impressora: <value>" (the value in
// the program's number format). A driver builds every field of an operation before its first
// byte, so a refusal leaves the printer as it was. There is no double form: a value a driver
// reads back (an answer, a running total, a stored rate) goes to a field as the decimal it was
// read as.
std::string EscreveCampoECF(const platform::Decimal& valor, const devices::TCampoNumerico& campo);
// The same, answering the value times 10^Casas (signed) rather than its characters.
int64_t UnidadesCampoECF(const platform::Decimal& valor, const devices::TCampoNumerico& campo);

// Rounding to `casas` decimals of the decimal the double carries (its shortest form), ties to the
// even neighbour. It serves only the readings the component returns to the POS as doubles (the
// service's contract gives them so); nothing written to a device goes through it.
double ArredondaPar(double valor, int32_t casas);
// Roundings on the decimal itself, for every value that goes on to a field (a double's reading of
// it never decides a digit). TruncFix: rounded to 9 decimals (away from zero), then cut toward
// zero; past what 64 bits count it is refused as ExigeValorNoCampo refuses it.
// The POS's decimal as an operation takes it: a text that is no number raises the parser's
// EConvertError; empty text raises EZUZiECFCMDInvalido "Valor inválido para <nome>: vazio". NaN
// and the infinities come through, for each operation to refuse with its own message. A decimal
// no double carries (more significant digits than it keeps) raises "Valor fora da faixa da
// impressora: <value> (<why>)": past the money limit, more decimals or more digits than a field has.
const platform::Decimal& ValorDoPDV(const platform::Decimal& valor, const char* nome);
// Whether the decimal has at most `casas` decimals: a field of that many would hold it exactly,
// with nothing rounded away.
bool CabeEmCasas(const platform::Decimal& valor, int32_t casas);
// The same as a check: a value with more decimals raises EZUZiECFCMDInvalido "Valor fora da
// faixa da impressora: <value> (mais casas decimais do que o campo tem)", for a field whose
// rounding would bill another amount than the POS's.
void ExigeCasas(const platform::Decimal& valor, int32_t casas);
platform::Decimal ArredondaPar(const platform::Decimal& valor, int32_t casas);
platform::Decimal ArredondaLongeDoZero(const platform::Decimal& valor, int32_t casas);
int64_t TruncFix(const platform::Decimal& valor);
// A NaN or an infinity is no amount: the printer would get "nan" or "inf" as digits. Raises
// EZUZiECFCMDInvalido "Valor inválido para <nome>: NaN" (or "INF", "-INF", "vazio"); a text that
// is no number raises the parser's EConvertError.
void ExigeValorFinito(const platform::Decimal& valor, const char* nome);
// The one check of every number a driver writes into a printer's field, before anything is
// sent: the value times 10 to `casas`, rounded half to even, must fit the field's `digitos`
// digits (its magnitude: a sign is the command's business), and be an amount the program holds
// (the money limit, 922337203685477.5807 either way). `digitos` 0 is a field of free width,
// bounded by the money limit alone. A value the field cannot hold, NaN or infinite included,
// would otherwise be cut, wrap or overflow into another price: it raises EZUZiECFCMDInvalido
// "Valor fora da faixa da impressora: <value> (<why>)", the value as the POS wrote it.
void ExigeValorNoCampo(const platform::Decimal& valor, int32_t casas, int32_t digitos);
// The same for a field bounded by a count rather than by digits (a binary integer of the printer).
void ExigeValorAte(const platform::Decimal& valor, int32_t casas, int64_t maximo);
// The value in the program's number format, as core::FloatToStr writes a double (15 significant
// digits, the process's decimal separator, an exponent past its range; "NAN", "INF", "-INF"): the
// POS's decimal named in a log or a printer's text just as the double that carried it was. It is
// core::FloatToStr's own decimal form, which the cheque printers' messages share.
std::string TextoDoValor(const platform::Decimal& valor);
// A whole number as a decimal, for comparisons and sums with the POS's values.
inline platform::Decimal DecimalECF(int64_t unidades, int32_t casas = 0) { return platform::Decimal::DeInteiro(unidades, casas); }
// a / b (finite, b not zero) to 18 decimals, cut, with a final 1 past them when the cut dropped
// anything: every rounding to 9 decimals or fewer (a field's, ties included) reads it as it would
// read the exact quotient. NaN when either is no number or b is zero.
platform::Decimal QuocienteECF(const platform::Decimal& a, const platform::Decimal& b);

// Cuts a single-byte text into lines of `Colunas` characters, every line ended by LF, at most
// `NumMaxLinhas` lines (0: no limit). A cut never falls right after "<" or "</"; the line then
// runs up to two characters longer. An empty text gives one LF.
std::string AjustaLinhas(const std::string& Texto, int32_t Colunas, int32_t NumMaxLinhas);
// Every occurrence of each sequence deleted, the longest sequences first (equal lengths in the
// order given), so that a longer sequence goes whole before a shorter one it begins with.
std::string RemoveStrings(const std::string& Texto, const std::vector<std::string>& Sequencias);
// Every `de` of the text replaced by `para`, left to right.
std::string SubstituiTexto(const std::string& texto, const std::string& de, const std::string& para);
// A note that must print as one line: right-trimmed, without CR or LF.
std::string UmaLinha(const std::string& texto);

// Writes the bytes as the file the caller names: into a new file beside it, which then
// replaces the old one whole. A folder or a device under that name is refused; every error
// names the file.
void GravaArquivoAoLado(const std::string& Arquivo, const std::string& Conteudo);

}  // namespace vx::fiscalprinter
