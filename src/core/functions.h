#pragma once
// Small routines every subsystem shares: text filling and filtering, conversions with fixed
// separators, decimal rounding, digests and Base64. None of them keeps state or logs.
// Conversion failures raise platform::EConvertError.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/currency.h"
#include "platform/datetime.h"
#include "platform/text.h"

namespace vx::core {

// --- texts ---------------------------------------------------------------------------------

// Without the control characters and blanks (every byte up to ' ') at the ends.
using platform::Trim;
using platform::TrimLeft;
using platform::TrimRight;
// ASCII letters only; other characters stay as they are.
inline std::string UpperCase(std::string_view s) { return platform::UpperAscii(s); }
inline std::string LowerCase(std::string_view s) { return platform::LowerAscii(s); }
// Number of characters of a UTF-8 text.
size_t Utf8Length(std::string_view s);

// The trimmed text preceded by as many `caractere` as it lacks to reach `quantidade`
// characters; a longer text is never cut.
std::string LPad(const std::string& expressao, char caractere, int quantidade);
// Keeps '0'-'9'.
std::string TrazSomenteNumeros(const std::string& pString);
// Keeps '0'-'9', 'A'-'Z' and 'a'-'z'.
std::string LetrasENumeros(const std::string& pString);
// True when every character is a digit (also for the empty text).
bool ApenasNumeros(const std::string& pString);
// True when the Windows-1252 character is outside the plain set: blank, '-', '.', ':',
// digits, ASCII letters and the accented letters ÀÁÂÃÄÇÈÉÌÍÑÒÓÔÕÖÙÚÜ and their lower case.
bool IsCharEspec(unsigned char c);
// The text keeping only the characters of the plain set (a character that Windows-1252
// cannot hold is special as well).
std::string RemoveCaracteresEspeciais(const std::string& entrada);
// Every CR LF, CR and LF becomes pQuebraLinha; a text that is not blank ends with it.
std::string SubstituiQuebraLinha(const std::string& pConteudo, const std::string& pQuebraLinha);
// Collapses every run of ';' into one.
std::string RemoverExcessoPontoVirgula(const std::string& str);
// True when the name's extension (with its point) occurs in the list, both upper-cased.
bool VerificaExtensaoArquivo(const std::string& pNomeArquivo, const std::string& pListaExtensoes);

inline int iif(bool condicao, int verdadeiro, int falso) { return condicao ? verdadeiro : falso; }
inline std::string iif(bool condicao, const std::string& verdadeiro, const std::string& falso) {
  return condicao ? verdadeiro : falso;
}
template <class T>
T iif(bool condicao, T verdadeiro, T falso) {
  return condicao ? verdadeiro : falso;
}

// MD5 of the text's UTF-8 bytes as 32 upper-case hexadecimal digits.
std::string MD5(const std::string& texto);
// RFC 4648 Base64 with '=' fill and no line breaks.
std::string EncodeBase64(std::string_view bytes);
// Line breaks and blanks are skipped; any other character outside the alphabet raises.
std::string DecodeBase64(std::string_view text);

// --- integers ------------------------------------------------------------------------------

// Decimal, or hexadecimal after '$' or "0x"; blanks before the number are allowed, nothing
// after it.
bool TryStrToInt(const std::string& text, int32_t& value);
bool TryStrToInt64(const std::string& text, int64_t& value);
int32_t StrToInt(const std::string& text);
int64_t StrToInt64(const std::string& text);
int32_t StrToIntDef(const std::string& text, int32_t def);
// Decimal only, for numbers that come from outside (libraries, devices, files): an optional
// sign and one or more digits, nothing else (no blanks, no hexadecimal prefix).
bool TryDecimalToInt(std::string_view text, int32_t& value);
bool TryDecimalToInt64(std::string_view text, int64_t& value);
// "true"/"false" in any case, or a number (zero is false).
bool TryStrToBool(const std::string& text, bool& value);

// --- conversions with fixed separators -----------------------------------------------------

// Empty text: 0. Otherwise '.' is the decimal point and ',' groups thousands ("1,234.5").
platform::Currency Str2Curr(const std::string& pValor);
// Empty text: Default. Any other text must be an integer.
int32_t Str2IntDef(const std::string& valor, int32_t Default);
int32_t Str2Int(const std::string& valor);
int64_t Str2Int64(const std::string& valor);
// Empty text: false.
bool Str2Bool(const std::string& valor);
// Reads "yyyy-mm-dd[Thh:nn:ss...]" by position; separators and any zone suffix are not
// examined. A blank text gives 0; an impossible date raises.
platform::TDateTime XMLDate2DateTime(const std::string& dataXML);
// XMLDate2DateTime when the first four characters form a non-zero integer, otherwise the
// text read with the process format settings.
platform::TDateTime Str2DateTime(const std::string& valor);

// X cut toward zero to Dec decimals.
double TruncWithDec(int Dec, double X);
// X rounded to Dec decimals, halves to even after lifting the fraction by 1e-11, so a
// fraction stored a hair below a half (2.675) goes up.
double RoundWithDec(int Dec, double X);

// The tolerance the callers of RoundABNT pass.
inline constexpr double kToleranciaABNT = 0.00001;
// ABNT NBR 5891: x to pDigitos decimals. A discarded "50" followed by nothing rounds to
// the even digit; followed by any digit above the tolerance, or "51" and above, rounds
// away from zero. The sign of x is kept.
double RoundABNT(double x, int pDigitos, double pTolerancia = kToleranciaABNT);

}  // namespace vx::core
