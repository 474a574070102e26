/*
 * Converts the text of one field to and from numbers, dates, times, flags and escaped bytes. The
 * setters here that write a value go through Define, which replaces the text and the type tag
 * together; the readers look at the text and ignore the tag. Date and time readers strip the text
 * to its digits, cut them by position, and let a missing piece travel on as -1 until it turns the
 * whole result into 0. QuantidadeParcelasTEF stands apart: it throws on a bad count instead of
 * falling back.
 */
#include "payment/gateways/informacao.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "core/functions.h"
#include "payment/gateways/valor_tef.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::payment::gateways {

namespace {

// Separators are dropped, so "25/12/2024" and "25122024" read alike. The plain range test also
// passes over the bytes of accented UTF-8 letters.
std::string SoDigitosInformacao(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c >= '0' && c <= '9') out += c;
  return out;
}

// The digits from 1-based position pInicio, pTamanho long, as a number; -1 when they are not there.
int TrechoInformacao(const std::string& pDigitos, std::size_t pInicio, std::size_t pTamanho) {
  // A year at position 5, 4 long, needs 5 - 1 + 4 = 8 digits. Since digits alone cannot make a
  // negative number, -1 is free to mean "missing".
  if (pDigitos.size() < pInicio - 1 + pTamanho) return -1;
  return DecimalTEF(pDigitos.substr(pInicio - 1, pTamanho), -1);
}

platform::TDateTime MontaDataHoraInformacao(int ano, int mes, int dia, int hora, int minuto, int segundo) {
  platform::DateParts partes;
  partes.Year = ano, partes.Month = mes, partes.Day = dia, partes.Hour = hora, partes.Minute = minuto,
  partes.Second = segundo;
  platform::TDateTime valor;
  // Hour, minute and second may be 0, while year, month and day start at 1; either way the -1 of a
  // missing piece is caught here. Upper limits, such as the days of the month, are left to
  // TryEncodeDateTime, whose refusal also gives 0.
  if (ano < 1 || mes < 1 || dia < 1 || hora < 0 || minuto < 0 || segundo < 0 ||
      !platform::TryEncodeDateTime(partes, valor))
    return 0;
  return valor;
}

int AnoAtualInformacao() { return platform::DecodeDateTime(platform::Now()).Year; }

// Formats with three fields leave d, e and f unused, which printf allows. The longest text asked
// for here has 14 digits, well inside the buffer.
std::string FormataInformacao(const char* formato, int a, int b, int c, int d = 0, int e = 0, int f = 0) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, formato, a, b, c, d, e, f);
  return buffer;
}

}  // namespace

int32_t DecimalTEF(const std::string& pTexto, int32_t pPadrao) {
  int32_t valor = 0;
  return core::TryDecimalToInt(platform::Trim(pTexto), valor) ? valor : pPadrao;
}

int64_t Decimal64TEF(const std::string& pTexto, int64_t pPadrao) {
  int64_t valor = 0;
  return core::TryDecimalToInt64(platform::Trim(pTexto), valor) ? valor : pPadrao;
}

void TZUZiInformacao::Define(std::string pInfo, TZUZiInformacaoTipo pTipo) {
  FInfo = std::move(pInfo);
  FTipo = pTipo;
}

void TZUZiInformacao::SetFloatDecimalDigits(int32_t pValor) { FFloatDecimalDigits = pValor < 0 ? -pValor : pValor; }

void TZUZiInformacao::SetAsString(const std::string& pValor) { Define(pValor, tiString); }

int32_t TZUZiInformacao::AsInteger() const {
  return DecimalTEF(FInfo, 0);
}

// The empty text written for 0 still reads back as 0 through AsInteger's fallback, so the value
// survives the round trip.
void TZUZiInformacao::SetAsInteger(int32_t pValor) { Define(pValor == 0 ? "" : std::to_string(pValor), tiInteger); }

int64_t TZUZiInformacao::AsInt64() const {
  return Decimal64TEF(FInfo, 0);
}

void TZUZiInformacao::SetAsInt64(int64_t pValor) { Define(pValor == 0 ? "" : std::to_string(pValor), tiInt64); }

int32_t QuantidadeParcelasTEF(const std::string& pTexto) {
  const std::string texto = platform::Trim(pTexto);
  if (texto.empty()) return 0;
  int64_t quantidade = -1;
  // "12" gives 12, while "100", "-1" and "2x" throw. The range test is what makes the later cast
  // to 32 bits lossless, and the message quotes at most 20 bytes of a long text.
  if (!core::TryDecimalToInt64(texto, quantidade) || quantidade < 0 || quantidade > kMaxParcelasTEF)
    throw std::invalid_argument("'" + (texto.size() > 20 ? texto.substr(0, 20) + "..." : texto) +
                                "' não é uma quantidade de parcelas válida (0 a " + std::to_string(kMaxParcelasTEF) +
                                ")");
  return static_cast<int32_t>(quantidade);
}

platform::Decimal TZUZiInformacao::AsValor() const { return LeValorCentavosTEF(FInfo, FFloatDecimalDigits); }

platform::TDateTime TZUZiInformacao::AsDate() const {
  std::string digitos = SoDigitosInformacao(FInfo);
  // The century goes in between month and year: with the current year 2025, "251224" becomes
  // "2512" + "20" + "24" = "25122024", and one set of positions serves both lengths.
  if (digitos.size() == 6)
    digitos = digitos.substr(0, 4) + std::to_string(AnoAtualInformacao()).substr(0, 2) + digitos.substr(4);
  return MontaDataHoraInformacao(TrechoInformacao(digitos, 5, 4), TrechoInformacao(digitos, 3, 2),
                                 TrechoInformacao(digitos, 1, 2), 0, 0, 0);
}

void TZUZiInformacao::SetAsDate(platform::TDateTime pValor) {
  if (pValor == 0) return Define("", tiDate);
  const auto p = platform::DecodeDateTime(pValor);
  Define(FormataInformacao("%02d%02d%04d", p.Day, p.Month, p.Year), tiDate);
}

platform::TDateTime TZUZiInformacao::AsTime() const {
  const std::string digitos = SoDigitosInformacao(FInfo);
  const int hora = TrechoInformacao(digitos, 1, 2), minuto = TrechoInformacao(digitos, 3, 2),
            segundo = TrechoInformacao(digitos, 5, 2);
  // Seconds are required: "1230" has no third pair, so segundo is -1 and the result is 0.
  if (hora < 0 || minuto < 0 || segundo < 0 || hora > 23 || minuto > 59 || segundo > 59) return 0;
  return platform::EncodeTime(hora, minuto, segundo);
}

void TZUZiInformacao::SetAsTime(platform::TDateTime pValor) {
  // Only a value of exactly 0 clears the text; a date at midnight is not 0 and writes "000000".
  if (pValor == 0) return Define("", tiTime);
  const auto p = platform::DecodeDateTime(pValor);
  Define(FormataInformacao("%02d%02d%02d", p.Hour, p.Minute, p.Second), tiTime);
}

platform::TDateTime TZUZiInformacao::AsTimeStamp() const {
  const std::string digitos = SoDigitosInformacao(FInfo);
  // The time may be cut short here, unlike in AsTime: "2512" is 25 December at 00:00:00. Day and
  // month have no such allowance and give 0 when missing.
  const auto ouZero = [](int v) { return v < 0 ? 0 : v; };
  return MontaDataHoraInformacao(AnoAtualInformacao(), TrechoInformacao(digitos, 3, 2), TrechoInformacao(digitos, 1, 2),
                                 ouZero(TrechoInformacao(digitos, 5, 2)), ouZero(TrechoInformacao(digitos, 7, 2)),
                                 ouZero(TrechoInformacao(digitos, 9, 2)));
}

void TZUZiInformacao::SetAsTimeStamp(platform::TDateTime pValor) {
  if (pValor == 0) return Define("", tiDateTime);
  const auto p = platform::DecodeDateTime(pValor);
  Define(FormataInformacao("%02d%02d%02d%02d%02d", p.Day, p.Month, p.Hour, p.Minute, p.Second), tiDateTime);
}

platform::TDateTime TZUZiInformacao::AsTimeStampSQL() const {
  const std::string digitos = SoDigitosInformacao(FInfo);
  // All six parts must be there: "20241225" alone lacks an hour and reads as 0.
  return MontaDataHoraInformacao(TrechoInformacao(digitos, 1, 4), TrechoInformacao(digitos, 5, 2),
                                 TrechoInformacao(digitos, 7, 2), TrechoInformacao(digitos, 9, 2),
                                 TrechoInformacao(digitos, 11, 2), TrechoInformacao(digitos, 13, 2));
}

void TZUZiInformacao::SetAsTimeStampSQL(platform::TDateTime pValor) {
  if (pValor == 0) return Define("", tiDateTime);
  const auto p = platform::DecodeDateTime(pValor);
  // The tag is the same one SetAsTimeStamp writes, so Tipo() does not tell the two layouts apart;
  // the text must be read back with AsTimeStampSQL.
  Define(FormataInformacao("%04d%02d%02d%02d%02d%02d", p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second),
         tiDateTime);
}

bool TZUZiInformacao::AsBoolean() const { return FInfo == "1"; }

void TZUZiInformacao::SetAsBoolean(bool pValor) { Define(pValor ? "1" : "0", tiBoolean); }

std::string TZUZiInformacao::AsBinary() const {
  // Only the escaped bytes are single-byte characters: the rest is already the program's text.
  std::string texto;
  texto.reserve(FInfo.size());
  for (std::size_t i = 0; i < FInfo.size(); ++i) {
    // The length test guarantees both hex digits exist before they are read. A sequence with
    // anything else after "\x" is copied as it stands.
    if (FInfo[i] == '\\' && i + 3 < FInfo.size() && FInfo[i + 1] == 'x') {
      const int alto = platform::HexDigitValue(FInfo[i + 2]), baixo = platform::HexDigitValue(FInfo[i + 3]);
      if (alto >= 0 && baixo >= 0) {
        // For "\xE3", 14 * 16 + 3 = 227, the single byte that AnsiToUtf8 turns into "ã".
        texto += platform::AnsiToUtf8(std::string(1, static_cast<char>(alto * 16 + baixo)));
        // Three here and one from the loop pass over the four characters of the escape.
        i += 3;
        continue;
      }
    }
    texto += FInfo[i];
  }
  return texto;
}

void TZUZiInformacao::SetAsBinary(const std::string& pValor) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string texto;
  for (char c : platform::Utf8ToAnsi(pValor)) {
    // Where char is signed, byte 0xE3 would be negative and index outside kHex. Unsigned it is
    // 227, so the shift gives 14 ("E") and the mask 3 ("3"); a line feed becomes "\x0A".
    const auto b = static_cast<unsigned char>(c);
    if (b < 32 || b > 127) {
      texto += "\\x";
      texto += kHex[b >> 4];
      texto += kHex[b & 15];
    } else {
      texto += c;
    }
  }
  Define(texto, tiAnsiString);
}

}  // namespace vx::payment::gateways
