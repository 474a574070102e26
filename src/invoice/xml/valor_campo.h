#pragma once
// The value of one XML field: what the writer is given to format and what the reader
// gives back before the caller converts it to its member's type. It holds one of text,
// 32- or 64-bit integer, floating point, date-time or Boolean, and converts between them
// without looking at the process format settings, so a field's bytes never depend on the
// machine's locale: numbers are read and written with '.' ("1234.5"), and a text number
// may also use ',' as its one decimal separator.
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "invoice/xml/tipos_campo.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::invoice {

class TValorCampo {
 public:
  enum class Tipo { Texto, Inteiro, Inteiro64, Real, DataHora, Logico };

  TValorCampo() = default;
  TValorCampo(std::string v) : FTipo(Tipo::Texto), FTexto(std::move(v)) {}  // NOLINT: converts freely
  TValorCampo(std::string_view v) : TValorCampo(std::string(v)) {}           // NOLINT
  TValorCampo(const char* v) : TValorCampo(std::string(v ? v : "")) {}       // NOLINT
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  TValorCampo(T v)  // NOLINT
      : FTipo(sizeof(T) <= 4 && std::numeric_limits<T>::max() <= INT32_MAX ? Tipo::Inteiro : Tipo::Inteiro64),
        FInteiro(static_cast<int64_t>(v)) {}
  TValorCampo(double v) : FTipo(Tipo::Real), FReal(v) {}  // NOLINT
  TValorCampo(platform::TDateTime v) : FTipo(Tipo::DataHora), FReal(v.Value) {}  // NOLINT
  TValorCampo(platform::Currency v) : FTipo(Tipo::Real), FReal(v.ToDouble()) {}  // NOLINT
  TValorCampo(bool v) : FTipo(Tipo::Logico), FInteiro(v ? 1 : 0) {}  // NOLINT

  Tipo tipo() const { return FTipo; }

  // The value as plain text: integers in decimal, floating point in its shortest exact
  // form ("1234.5", "0.1"), a date-time as "dd/mm/yyyy" or "dd/mm/yyyy hh:nn:ss", a
  // Boolean as "True" or "False".
  std::string AsString() const;
  // False when the value is no number: a text that is not one (the empty text included),
  // a Boolean, or a floating-point value that is not finite.
  bool TryAsDouble(double& out) const;
  // False as TryAsDouble, and for a number that is not a whole number within range.
  bool TryAsInt64(int64_t& out) const;
  bool TryAsBoolean(bool& out) const;
  // Dates from a date-time or a number (days since 1899-12-30), or from the texts
  // "yyyy-mm-dd[Thh:nn:ss]" and "dd/mm/yyyy[ hh:nn:ss]"; raises EConvertError otherwise.
  platform::TDateTime AsDateTime() const;

  // The conversions a reader's caller makes; a value that does not convert gives 0.
  int32_t AsInteger() const;
  int64_t AsInt64() const;
  double AsFloat() const;
  platform::Currency AsCurrency() const;

 private:
  Tipo FTipo = Tipo::Texto;
  std::string FTexto;
  int64_t FInteiro = 0;
  double FReal = 0;
};

// The decimals of a decimal field kind (tcDe1 to tcDe10); -1 for any other kind.
int CasasDecimais(TdfeTipoCampo tipo);

// The shortest text that reads back as exactly `value`, with '.' and never an exponent
// ("1234.5", "-0.005", "100").
std::string FloatToShortText(double value);
// Reads an optional sign, digits and at most one decimal separator ('.' or ','), with
// blanks around allowed; false for anything else.
bool TryTextToFloat(std::string_view text, double& out);

}  // namespace vx::invoice
