/*
 * Converts money between its raw count of ten-thousandths and doubles, exact decimals and text.
 * Each way in checks the range before it makes a raw value, but halves differ: FromDouble and
 * Parse round them away from zero, FromDecimal to the even neighbour. Parse works in integers,
 * except that exponent forms go through FromDouble. Those two raise EConvertError on bad input,
 * while FromDecimal returns nullopt.
 */
#include "platform/currency.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/decimal.h"
#include "platform/exception.h"

namespace vx::platform {

Currency Currency::FromDouble(double value) {
  double scaled = value * kScale;
  // The bound lies just under the int64 limit of about 9.223e18, so llround cannot overflow; NaN
  // and infinities fail the first test.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18)
    throw EConvertError("Valor fora da faixa de moeda");
  return FromRaw(static_cast<int64_t>(std::llround(scaled)));
}

std::optional<Currency> Currency::FromDecimal(const Decimal& value) {
  const std::optional<std::string> digitos = value.DigitosEscalados(4, Decimal::Regra::MetadePar);
  if (!digitos) return std::nullopt;
  uint64_t bruto = 0;
  const auto [fim, erro] = std::from_chars(digitos->data(), digitos->data() + digitos->size(), bruto);
  if (erro != std::errc() || fim != digitos->data() + digitos->size()) return std::nullopt;
  const bool negativo = value.Negativo() && bruto != 0;
  constexpr uint64_t kMaximo = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  // The negative side reaches one unit further than the positive one, and the unsigned 0 - bruto
  // below yields that lowest value without overflow.
  if (bruto > kMaximo + (negativo ? 1 : 0)) return std::nullopt;
  return FromRaw(negativo ? static_cast<int64_t>(0 - bruto) : static_cast<int64_t>(bruto));
}

Currency Currency::Parse(std::string_view text) {
  auto fail = [&]() -> Currency {
    throw EConvertError("'" + std::string(text) + "' não é um valor monetário válido");
  };
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  unsigned __int128 units = 0;
  int digits = 0, decimals = 0;
  bool roundUp = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
    units = units * 10 + static_cast<unsigned>(text[i] - '0');
    // Checked at each digit so that a long run of digits cannot wrap units; the exact limit is
    // tested on raw further down.
    if (units > static_cast<unsigned __int128>(std::numeric_limits<int64_t>::max() / kScale) + 1) return fail();
  }
  int64_t frac = 0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++decimals) {
      // "1.23456" keeps 2345 and the 6 sets roundUp, giving raw 12346; digits after the fifth are
      // read but have no effect.
      if (decimals < 4) frac = frac * 10 + (text[i] - '0');
      else if (decimals == 4) roundUp = text[i] >= '5';
    }
  }
  if (digits + decimals == 0) return fail();
  // Exponent forms ("1E3") come from some SOAP clients' double writers.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::string whole(text);
    char* end = nullptr;
    double d = std::strtod(whole.c_str(), &end);
    if (end != whole.c_str() + whole.size()) return fail();
    return FromDouble(d);
  }
  if (i != text.size()) return fail();
  for (int k = decimals; k < 4; ++k) frac *= 10;
  // The rounding unit may carry into the whole part: "0.99995" gives 9999 + 1 = 10000, which is 1.
  unsigned __int128 raw = units * kScale + static_cast<unsigned __int128>(frac) + (roundUp ? 1 : 0);
  if (raw > static_cast<unsigned __int128>(std::numeric_limits<int64_t>::max())) return fail();
  auto r = static_cast<int64_t>(raw);
  return FromRaw(negative ? -r : r);
}

std::string Currency::ToString() const {
  // The magnitude is taken in unsigned arithmetic because the lowest int64 has no positive
  // counterpart.
  unsigned long long a = raw_ < 0 ? 0ULL - static_cast<unsigned long long>(raw_) : static_cast<unsigned long long>(raw_);
  std::string s = std::to_string(a / kScale);
  unsigned long long f = a % kScale;
  if (f != 0) {
    std::string fs = std::to_string(f);
    // Leading zeros of the fraction must be restored: raw 500 gives "500", then "0500", and ends
    // as "0.05".
    fs.insert(0, 4 - fs.size(), '0');
    while (!fs.empty() && fs.back() == '0') fs.pop_back();
    s += "." + fs;
  }
  return raw_ < 0 ? "-" + s : s;
}

}  // namespace vx::platform
