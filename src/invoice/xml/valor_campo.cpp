/*
 * Converts one XML field value between text, integer, floating point, date-time and Boolean, using
 * std::to_chars and std::from_chars, which ignore the locale. Each As or TryAs method switches on
 * the stored kind and reads the one member that kind uses; integers and Booleans share the integer
 * member, floating point and dates share the double. The TryAs methods report failure. The numeric
 * As methods build on them and turn failure into 0, while the date conversion raises instead.
 */
#include "invoice/xml/valor_campo.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/exception.h"
#include "platform/text.h"

namespace vx::invoice {

using platform::TDateTime;

// Fixed format without a precision gives the fewest digits that still read back as the same
// double. Non-finite values have no digits and return early as words, and "-0" is folded into "0"
// so that a negative zero never shows its sign.
std::string FloatToShortText(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-INF" : "INF");
  char buf[400];  // the longest fixed form of a double is about 330 characters
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  std::string s(buf, r.ptr);
  if (s == "-0") s = "0";
  return s;
}

int CasasDecimais(TdfeTipoCampo tipo) {
  switch (tipo) {
    case tcDe1: return 1;
    case tcDe2: return 2;
    case tcDe3: return 3;
    case tcDe4: return 4;
    case tcDe5: return 5;
    case tcDe6: return 6;
    case tcDe7: return 7;
    case tcDe8: return 8;
    case tcDe10: return 10;
    default: return -1;
  }
}

bool TryTextToFloat(std::string_view text, double& out) {
  size_t b = 0, e = text.size();
  while (b < e && platform::IsBlank(text[b])) ++b;
  while (e > b && platform::IsBlank(text[e - 1])) --e;
  const std::string_view t = text.substr(b, e - b);
  size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  // The digits with '.' for the separator, in place for a field's usual length.
  char local[64];
  std::string longo;
  // At most one character is stored for each character of the trimmed text, so a buffer of that
  // size is enough; only texts over 64 characters use the heap.
  char* digits = local;
  if (t.size() > sizeof local) {
    longo.resize(t.size());
    digits = longo.data();
  }
  size_t n = 0;
  int separators = 0;
  bool anyDigit = false;
  for (; i < t.size(); ++i) {
    char c = t[i];
    if (c >= '0' && c <= '9') {
      digits[n++] = c;
      // The post-increment admits the first separator only, so "1234,5" becomes "1234.5" while
      // "1.234,5" is refused at its comma.
      anyDigit = true;
    } else if ((c == '.' || c == ',') && separators++ == 0) {
      digits[n++] = '.';
    } else {
      return false;
    }
  }
  // Stops "", "+" and "." here, which pass the loop without a single digit.
  if (!anyDigit) return false;
  double v = 0;
  auto r = std::from_chars(digits, digits + n, v, std::chars_format::fixed);
  if (r.ec != std::errc() || r.ptr != digits + n || !std::isfinite(v)) return false;
  out = negative ? -v : v;
  return true;
}

namespace {

bool ParseDigits(std::string_view s, int& out) {
  if (s.empty()) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

// "yyyy-mm-dd[Thh:nn:ss]" or "dd/mm/yyyy[ hh:nn:ss]"; the time may stop after the minutes.
bool TryTextToDateTime(const std::string& text, TDateTime& out) {
  std::string t = platform::Trim(text);
  platform::DateParts p;
  p.Hour = p.Minute = p.Second = 0;
  std::string_view v(t);
  std::string_view time;
  if (v.size() >= 10 && v[4] == '-' && v[7] == '-') {
    if (!ParseDigits(v.substr(0, 4), p.Year) || !ParseDigits(v.substr(5, 2), p.Month) ||
        !ParseDigits(v.substr(8, 2), p.Day))
      return false;
  } else if (v.size() >= 10 && v[2] == '/' && v[5] == '/') {
    if (!ParseDigits(v.substr(0, 2), p.Day) || !ParseDigits(v.substr(3, 2), p.Month) ||
        !ParseDigits(v.substr(6, 4), p.Year))
      return false;
  } else {
    return false;
  }
  if (v.size() > 10) {
    if (v[10] != 'T' && v[10] != ' ') return false;
    time = v.substr(11);
    if (time.size() < 5 || time[2] != ':' || !ParseDigits(time.substr(0, 2), p.Hour) ||
        !ParseDigits(time.substr(3, 2), p.Minute))
      return false;
    if (time.size() > 5 && (time.size() != 8 || time[5] != ':' || !ParseDigits(time.substr(6, 2), p.Second)))
      return false;
  }
  // The digits are only checked for form above; whether the day and month exist is left to the
  // encoder, whose failure becomes the result.
  return platform::TryEncodeDateTime(p, out);
}

}  // namespace

std::string TValorCampo::AsString() const {
  switch (FTipo) {
    case Tipo::Texto: return FTexto;
    case Tipo::Inteiro:
    case Tipo::Inteiro64: return std::to_string(FInteiro);
    case Tipo::Real: return FloatToShortText(FReal);
    case Tipo::Logico: return FInteiro ? "True" : "False";
    case Tipo::DataHora: {
      std::string s = platform::FormatDateTimeBR(FReal);
      // A time of exactly midnight is dropped, so "31/01/2024 00:00:00" comes out as "31/01/2024".
      return s.ends_with(" 00:00:00") ? s.substr(0, 10) : s;
    }
  }
  return {};
}

bool TValorCampo::TryAsDouble(double& out) const {
  switch (FTipo) {
    case Tipo::Texto: return TryTextToFloat(FTexto, out);
    case Tipo::Inteiro:
    case Tipo::Inteiro64: out = static_cast<double>(FInteiro); return true;
    case Tipo::Real:
    case Tipo::DataHora:
      if (!std::isfinite(FReal)) return false;
      out = FReal;
      return true;
    case Tipo::Logico: return false;
  }
  return false;
}

bool TValorCampo::TryAsInt64(int64_t& out) const {
  if (FTipo == Tipo::Inteiro || FTipo == Tipo::Inteiro64) {
    out = FInteiro;
    return true;
  }
  if (FTipo == Tipo::Texto) {
    // Whole decimal numbers only: "12", "-5", "+7", blanks around.
    std::string t = platform::Trim(FTexto);
    const char* b = t.data();
    const char* e = b + t.size();
    // std::from_chars takes a minus sign but not a plus, so the plus is skipped by hand.
    if (b != e && *b == '+') ++b;
    int64_t v = 0;
    auto r = std::from_chars(b, e, v);
    if (b == e || r.ec != std::errc() || r.ptr != e) return false;
    out = v;
    return true;
  }
  double d = 0;
  // The bound stays under 2^63 (about 9.223e18), beyond which the cast to int64_t would be
  // undefined.
  if (!TryAsDouble(d) || d != std::trunc(d) || std::fabs(d) >= 9.2e18) return false;
  out = static_cast<int64_t>(d);
  return true;
}

// A Boolean answers directly, and text is first compared with "true" and "false" in any case.
// Everything else goes through the number, so "0" gives false, "2" gives true and "abc" fails.
bool TValorCampo::TryAsBoolean(bool& out) const {
  if (FTipo == Tipo::Logico) {
    out = FInteiro != 0;
    return true;
  }
  if (FTipo == Tipo::Texto) {
    std::string t = platform::Trim(FTexto);
    if (platform::SameText(t, "true") || platform::SameText(t, "false")) {
      out = platform::SameText(t, "true");
      return true;
    }
  }
  double d = 0;
  if (!TryAsDouble(d)) return false;
  out = d != 0;
  return true;
}

TDateTime TValorCampo::AsDateTime() const {
  TDateTime d;
  switch (FTipo) {
    case Tipo::DataHora:
    case Tipo::Real:
      if (std::isfinite(FReal)) return FReal;
      break;
    case Tipo::Inteiro:
    case Tipo::Inteiro64: return static_cast<double>(FInteiro);
    case Tipo::Texto:
      if (TryTextToDateTime(FTexto, d)) return d;
      break;
    case Tipo::Logico: break;
  }
  throw platform::EConvertError("'" + AsString() + "' não é uma data e hora válida");
}

int32_t TValorCampo::AsInteger() const {
  int64_t v = AsInt64();
  // A value outside 32 bits gives 0 instead of wrapping: 3000000000 returns 0.
  return v < INT32_MIN || v > INT32_MAX ? 0 : static_cast<int32_t>(v);
}

int64_t TValorCampo::AsInt64() const {
  int64_t v = 0;
  // The exact path runs first because a double cannot hold every integer above 2^53. Only values
  // with a fraction, or text that is no plain integer, go on to the double and lose their decimals
  // toward zero: "-12.7" gives -12.
  if (TryAsInt64(v)) return v;
  double d = 0;
  if (!TryAsDouble(d) || std::fabs(d) >= 9.2e18) return 0;
  return static_cast<int64_t>(std::trunc(d));
}

double TValorCampo::AsFloat() const {
  double d = 0;
  return TryAsDouble(d) ? d : 0;
}

platform::Currency TValorCampo::AsCurrency() const {
  // Integers skip the double so that no digits are lost on the way; other kinds go through AsFloat
  // and give a default Currency from 9e14 upward.
  if (FTipo == Tipo::Inteiro || FTipo == Tipo::Inteiro64) return platform::Currency::FromInt(FInteiro);
  double d = AsFloat();
  return std::fabs(d) < 9e14 ? platform::Currency::FromDouble(d) : platform::Currency();
}

}  // namespace vx::invoice
