/*
 * Filters and pads text, reads numbers and dates, converts Base64 and rounds decimals. The integer
 * readers meet in ParseInteger, which holds the syntax and range checks; the functions built on it
 * differ in what they do with a refusal. The Try forms return false and leave the output as it
 * was, StrToInt and StrToInt64 raise, and Str2IntDef, Str2Int64 and Str2Bool first give empty text
 * a default.
 */
#include "core/functions.h"

#include <cmath>
#include <limits>

#include "core/settings/format_settings.h"
#include "core/security/security.h"
#include "platform/exception.h"
#include "platform/text_encoding.h"

namespace vx::core {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

[[noreturn]] void InvalidInteger(const std::string& text) {
  throw platform::EConvertError("'" + text + "' não é um valor inteiro válido");
}

// Reads an integer: leading blanks, a sign, decimal digits or hexadecimal after '$'/"0x"/'x',
// and nothing after the digits; false when the text is not such a number or leaves the range.
bool ParseInteger(const std::string& text, int64_t min, int64_t max, int64_t& value) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) return false;
  unsigned __int128 acc = 0;
  // One above max, because the negative side reaches one further: for int32_t, 2147483648 is
  // allowed after '-' and refused below without it. Checking at each digit also keeps the
  // accumulator from overflowing on a long text.
  const unsigned __int128 limit = static_cast<unsigned __int128>(max) + 1;
  for (; i < text.size(); ++i) {
    char c = text[i];
    const int d = base == 16 ? platform::HexDigitValue(c) : IsDigit(c) ? c - '0' : -1;
    if (d < 0) return false;
    acc = acc * static_cast<unsigned>(base) + static_cast<unsigned>(d);
    if (acc > limit) return false;
  }
  if (negative) {
    if (acc > static_cast<unsigned __int128>(-(min + 1)) + 1) return false;
    // Lowered by one before the cast and again after the negation, since the magnitude of the
    // lowest int64_t, 9223372036854775808, does not fit in a positive one.
    value = acc == 0 ? 0 : -static_cast<int64_t>(acc - 1) - 1;
  } else {
    if (acc > static_cast<unsigned __int128>(max)) return false;
    value = static_cast<int64_t>(acc);
  }
  return true;
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

// --- texts -------------------------------------------------------------------------------

size_t Utf8Length(std::string_view s) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so "ção", five bytes
  // long, gives 3.
  size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::string LPad(const std::string& expressao, char caractere, int quantidade) {
  std::string t = Trim(expressao);
  auto len = static_cast<int64_t>(Utf8Length(t));
  // The comparison is signed, so a zero or negative quantity also ends here. LPad(" 42 ", '0', 5)
  // lacks three characters and gives "00042".
  if (len >= quantidade) return t;
  return std::string(static_cast<size_t>(quantidade - len), caractere) + t;
}

std::string TrazSomenteNumeros(const std::string& pString) {
  std::string out;
  for (char c : pString)
    if (IsDigit(c)) out += c;
  return out;
}

std::string LetrasENumeros(const std::string& pString) {
  std::string out;
  for (char c : pString)
    if (IsDigit(c) || IsLetter(c)) out += c;
  return out;
}

bool ApenasNumeros(const std::string& pString) {
  for (char c : pString)
    if (!IsDigit(c)) return false;
  return true;
}

bool IsCharEspec(unsigned char c) {
  if (c == ' ' || c == '-' || c == '.' || c == ':' || IsDigit(static_cast<char>(c)) || IsLetter(static_cast<char>(c)))
    return false;
  // À Á Â Ã Ä Ç È É Ì Í Ñ Ò Ó Ô Õ Ö Ù Ú Ü, and the same 0x20 higher in lower case.
  static constexpr unsigned char kAccented[] = {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC7, 0xC8, 0xC9, 0xCC, 0xCD,
                                                0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD9, 0xDA, 0xDC};
  for (unsigned char a : kAccented)
    if (c == a || c == a + 0x20) return false;
  return true;
}

std::string RemoveCaracteresEspeciais(const std::string& entrada) {
  // IsCharEspec judges one Windows-1252 byte at a time; in UTF-8 an accented letter takes two
  // bytes, which would be judged apart.
  std::string ansi = platform::Utf8ToAnsi(entrada);
  std::string kept;
  for (char c : ansi)
    if (!IsCharEspec(static_cast<unsigned char>(c))) kept += c;
  return platform::AnsiToUtf8(kept);
}

std::string SubstituiQuebraLinha(const std::string& pConteudo, const std::string& pQuebraLinha) {
  std::string result = pConteudo;
  if (!Trim(result).empty()) {
    // Two passes: all breaks become LF first, and only then pQuebraLinha. A replacement that
    // itself holds CR or LF is thus never converted again, and CR LF counts as one break.
    std::string lf;
    for (size_t i = 0; i < result.size(); ++i) {
      if (result[i] == '\r') {
        if (i + 1 < result.size() && result[i + 1] == '\n') ++i;
        lf += '\n';
      } else {
        lf += result[i];
      }
    }
    result.clear();
    for (char c : lf) {
      if (c == '\n') result += pQuebraLinha;
      else result += c;
    }
  }
  // A text that already ended in a break gets no second one here.
  if (!Trim(result).empty() && !std::string_view(result).ends_with(pQuebraLinha)) result += pQuebraLinha;
  return result;
}

std::string RemoverExcessoPontoVirgula(const std::string& str) {
  std::string out;
  for (char c : str)
    if (!(c == ';' && !out.empty() && out.back() == ';')) out += c;
  return out;
}

bool VerificaExtensaoArquivo(const std::string& pNomeArquivo, const std::string& pListaExtensoes) {
  // Searching for the slash too keeps a point in a directory name from counting: in "a.b/file" the
  // last match is '/', so there is no extension.
  size_t dot = pNomeArquivo.find_last_of("./");
  if (dot == std::string::npos || pNomeArquivo[dot] != '.') return false;
  return UpperCase(pListaExtensoes).find(UpperCase(pNomeArquivo.substr(dot))) != std::string::npos;
}

std::string MD5(const std::string& texto) { return MD5Hex(texto); }

std::string EncodeBase64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // Three bytes fill 24 bits, cut into four 6-bit indexes. Without the unsigned char casts, a
    // byte from 0x80 up could spread its sign over the other bits.
    uint32_t v = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                 static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                 static_cast<unsigned char>(bytes[i + 2]);
    out += kBase64[v >> 18];
    out += kBase64[(v >> 12) & 63];
    out += kBase64[(v >> 6) & 63];
    out += kBase64[v & 63];
  }
  // One leftover byte gives two characters and "==", two give three and "=". For "M" (0x4D) the
  // indexes are 19 and 16, hence "TQ==".
  size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t v = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    if (rest == 2) v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    out += kBase64[v >> 18];
    out += kBase64[(v >> 12) & 63];
    out += rest == 2 ? kBase64[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string DecodeBase64(std::string_view text) {
  std::string out;
  uint32_t acc = 0;
  int bits = 0;
  bool padding = false;
  for (char c : text) {
    if (c == '\r' || c == '\n' || c == ' ' || c == '\t') continue;
    if (c == '=') {
      padding = true;
      continue;
    }
    const char* p = c ? std::char_traits<char>::find(kBase64, 64, c) : nullptr;
    if (!p || padding) throw platform::EConvertError("Texto Base64 inválido");
    // `bits` counts the bits not yet written; older ones run off the top of the unsigned
    // accumulator. Over "TQ==" it goes to 6, then 12, then 4 once a byte is written, and those
    // last 4 are dropped.
    acc = acc << 6 | static_cast<uint32_t>(p - kBase64);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & 0xFF);
    }
  }
  return out;
}

// --- integers ----------------------------------------------------------------------------

bool TryStrToInt(const std::string& text, int32_t& value) {
  int64_t v = 0;
  if (!ParseInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), v)) return false;
  value = static_cast<int32_t>(v);
  return true;
}

bool TryStrToInt64(const std::string& text, int64_t& value) {
  return ParseInteger(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), value);
}

int32_t StrToInt(const std::string& text) {
  int32_t v = 0;
  if (!TryStrToInt(text, v)) InvalidInteger(text);
  return v;
}

int64_t StrToInt64(const std::string& text) {
  int64_t v = 0;
  if (!TryStrToInt64(text, v)) InvalidInteger(text);
  return v;
}

int32_t StrToIntDef(const std::string& text, int32_t def) {
  int32_t v = 0;
  return TryStrToInt(text, v) ? v : def;
}

bool TryDecimalToInt64(std::string_view text, int64_t& value) {
  // A lone sign or an empty text fails here; the digit test then stops "$10", "0x10" and " 10",
  // which ParseInteger would accept.
  std::size_t i = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
  if (i >= text.size()) return false;
  for (std::size_t j = i; j < text.size(); ++j)
    if (!IsDigit(text[j])) return false;
  // The digits alone go to the general reader, which keeps the range checks.
  return ParseInteger(std::string(text), std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                      value);
}

bool TryDecimalToInt(std::string_view text, int32_t& value) {
  int64_t v = 0;
  if (!TryDecimalToInt64(text, v) || v < std::numeric_limits<int32_t>::min() ||
      v > std::numeric_limits<int32_t>::max())
    return false;
  value = static_cast<int32_t>(v);
  return true;
}

bool TryStrToBool(const std::string& text, bool& value) {
  double d = 0;
  if (TryStrToFloat(text, d)) {
    value = d != 0;
    return true;
  }
  std::string u = UpperCase(text);
  if (u == "TRUE" || u == "FALSE") {
    value = u == "TRUE";
    return true;
  }
  return false;
}

// --- conversions with fixed separators ---------------------------------------------------

platform::Currency Str2Curr(const std::string& pValor) {
  if (pValor.empty()) return {};
  auto fail = [&]() -> platform::Currency {
    throw platform::EConvertError("'" + pValor + "' não é um valor monetário válido");
  };
  std::string t = Trim(pValor);
  size_t i = 0;
  std::string norm;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) norm += t[i++];
  size_t intEnd = t.find_first_not_of("0123456789,", i);
  if (intEnd == std::string::npos) intEnd = t.size();
  std::string_view intPart(t.data() + i, intEnd - i);
  if (intPart.find(',') != std::string_view::npos) {
    // Thousands groups only: 1 to 3 digits, then groups of exactly three.
    size_t first = intPart.find(',');
    if (first == 0 || first > 3) return fail();
    // Each step covers a comma and its three digits. "1,234" passes with one step; "12,34" fails
    // because the group runs past the end, and "1,2345" because the second step finds '5' where a
    // comma must be.
    for (size_t pos = first; pos < intPart.size(); pos += 4) {
      if (intPart[pos] != ',' || pos + 4 > intPart.size()) return fail();
      for (size_t k = 1; k <= 3; ++k)
        if (!IsDigit(intPart[pos + k])) return fail();
    }
  }
  for (char c : intPart)
    if (c != ',') norm += c;
  norm += t.substr(intEnd);
  // What follows the whole part is left to Parse; its error is replaced by one quoting the text as
  // the caller gave it.
  try {
    return platform::Currency::Parse(norm);
  } catch (const platform::EConvertError&) {
    return fail();
  }
}

int32_t Str2IntDef(const std::string& valor, int32_t Default) {
  // Unlike StrToIntDef, malformed text raises here; only an empty text gives the default.
  if (valor.empty()) return Default;
  return StrToInt(valor);
}

int32_t Str2Int(const std::string& valor) { return Str2IntDef(valor, 0); }

int64_t Str2Int64(const std::string& valor) {
  if (valor.empty()) return 0;
  return StrToInt64(valor);
}

bool Str2Bool(const std::string& valor) {
  if (valor.empty()) return false;
  bool v = false;
  if (!TryStrToBool(valor, v)) throw platform::EConvertError("'" + valor + "' não é um valor booleano válido");
  return v;
}

platform::TDateTime XMLDate2DateTime(const std::string& dataXML) {
  if (Trim(dataXML).empty()) return 0;
  platform::DateParts p{0, 0, 0, 0, 0, 0, 0};
  auto part = [&](size_t from, size_t count) { return StrToInt(dataXML.substr(from - 1, count)); };
  if (dataXML.size() >= 10) {
    p.Year = part(1, 4);
    p.Month = part(6, 2);
    p.Day = part(9, 2);
  }
  // The time is read only when the text reaches the seconds, 19 characters: "2024-03-15T10:20"
  // keeps just its date.
  if (dataXML.size() > 18) {
    p.Hour = part(12, 2);
    p.Minute = part(15, 2);
    p.Second = part(18, 2);
  }
  return platform::EncodeDateTime(p);
}

platform::TDateTime Str2DateTime(const std::string& valor) {
  int32_t head = 0;
  // "2024-03-15" begins with 2024 and is read by position; "15/03/2024" begins with "15/0", which
  // is no integer, and goes to StrToDateTime.
  if (TryStrToInt(valor.substr(0, 4), head) && head != 0) return XMLDate2DateTime(valor);
  return StrToDateTime(valor);
}

double TruncWithDec(int Dec, double X) {
  double scale = std::pow(10.0, Dec);
  double whole = std::trunc(X);
  // Only the fraction is scaled, so a large whole part costs it no digits: 1.239 to 2 decimals
  // gives 23.9, cut to 23, then 1.23.
  double product = (X - whole) * scale;
  return whole + std::trunc(product) / scale;
}

double RoundWithDec(int Dec, double X) {
  double scale = std::pow(10.0, Dec);
  double whole = std::trunc(X);
  const double product = ((X - whole) + 0.00000000001) * scale;  // held as a double before rounding
  // For 2.675 to 2 decimals the lifted product is about 67.500000001, which rounds to 68 and gives
  // 2.68; nearbyint follows the current rounding mode, by default to nearest.
  return whole + std::nearbyint(product) / scale;
}

double RoundABNT(double x, int pDigitos, double pTolerancia) {
  const double ax = std::fabs(x);
  // The tens are set aside so that m stays small and keeps more digits of its fraction. For zero
  // or more decimals they add an even amount at the scale of k, so the parity test below still
  // holds for the full number.
  const double dezenas = std::trunc(ax / 10);
  const double y = ax - dezenas * 10;  // below 10: what the digits decide
  const double escala = std::pow(10.0, pDigitos);
  // m rounded to nine decimals: its whole part k, and its fraction held as a count of
  // billionths so that the digits after the kept ones are read exactly and not through
  // another binary fraction. Split this way, ten and more kept digits stay in range.
  constexpr int64_t kBilhao = 1000000000;
  const double m = y * escala;
  double k = std::trunc(m);
  // Rounding to billionths can reach a full unit, as when binary error leaves m a hair below a
  // whole number; the carry then goes to k.
  int64_t resto = std::llround((m - k) * 1e9);
  if (resto >= kBilhao) {
    k += 1;
    resto -= kBilhao;
  }
  const int64_t descartados = resto / (kBilhao / 100);  // the first two discarded digits
  if (descartados >= 51) {
    k += 1;
  } else if (descartados == 50) {
    // The digits after the first discarded one, as a fraction. To 2 decimals, 2.345 leaves k at
    // 234 with nothing following and stays 2.34, 2.355 has odd k and gives 2.36, and 2.34501
    // yields 0.01, above the default tolerance, so 2.35.
    const double seguintes = static_cast<double>(resto % (kBilhao / 10)) / (kBilhao / 10);
    if (std::fmod(k, 2) != 0 || seguintes > pTolerancia) k += 1;
  }
  const double r = dezenas * 10 + k / escala;
  return x < 0 ? -r : r;
}

}  // namespace vx::core
