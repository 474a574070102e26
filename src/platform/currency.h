#pragma once
// Money: a 64-bit count of ten-thousandths, so sums of amounts stay exact.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vx::platform {

class Decimal;

class Currency {
 public:
  static constexpr int64_t kScale = 10000;

  constexpr Currency() = default;
  static constexpr Currency FromRaw(int64_t tenThousandths) { Currency c; c.raw_ = tenThousandths; return c; }
  // Rounds to the nearest ten-thousandth, halves away from zero.
  static Currency FromDouble(double value);
  static constexpr Currency FromInt(int64_t units) { return FromRaw(units * kScale); }
  // Parses "-1234.5678" with '.' as the decimal separator (at most 4 decimals kept,
  // the fifth rounds half away from zero). Throws EConvertError on anything else.
  static Currency Parse(std::string_view text);
  // The exact decimal to the nearest ten-thousandth, halves to the even neighbour, as money
  // read from a peer's text is kept; nullopt when it is no finite number or past the range.
  static std::optional<Currency> FromDecimal(const Decimal& value);

  constexpr int64_t Raw() const { return raw_; }
  double ToDouble() const { return static_cast<double>(raw_) / kScale; }
  // Shortest decimal form with '.', e.g. "-999999999.9999", "12.5", "0".
  std::string ToString() const;

  constexpr auto operator<=>(const Currency&) const = default;
  constexpr Currency operator+(Currency o) const { return FromRaw(raw_ + o.raw_); }
  constexpr Currency operator-(Currency o) const { return FromRaw(raw_ - o.raw_); }
  constexpr Currency operator-() const { return FromRaw(-raw_); }
  Currency& operator+=(Currency o) { raw_ += o.raw_; return *this; }
  Currency& operator-=(Currency o) { raw_ -= o.raw_; return *this; }

 private:
  int64_t raw_ = 0;
};

}  // namespace vx::platform
