#pragma once
// The field writers and readers that the Schalter driver's files share.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "platform/exception.h"

namespace vx::fiscalprinter {

// Blanks on the right to n, or the first n characters.
inline std::string SchTexto(const std::string& texto, size_t n) {
  std::string r = texto.substr(0, std::min(texto.size(), n));
  r.resize(n, ' ');
  return r;
}

// Zeros on the left to n; a longer text keeps its first n characters.
inline std::string SchZeros(const std::string& digitos, size_t n) {
  if (digitos.size() >= n) return digitos.substr(0, n);
  return std::string(n - digitos.size(), '0') + digitos;
}
inline std::string SchZeros(int64_t valor, size_t n) { return SchZeros(std::to_string(valor), n); }

// The value times 10 to `decimais`, rounded to the nearest integer with halves to even. A value
// whose count does not fit 64 bits (a number read past what a printer field holds, or none) is
// refused: converted it would come out as another number.
inline int64_t SchInteiro(double valor, int32_t decimais) {
  long double v = static_cast<long double>(valor);
  for (int32_t i = 0; i < decimais; ++i) v *= 10;
  // Cents from binary fractions land a hair off the half; the twelfth digit decides nothing.
  const long double arredondado = std::round(v * 1e6L) / 1e6L;
  const long double inteiro = std::nearbyintl(arredondado);
  if (!(std::fabs(inteiro) < 9.2e18L)) throw platform::EConvertError("Valor fora do limite: " + std::to_string(valor));
  return static_cast<int64_t>(inteiro);
}

// A number as a field of `n` digits holding it times 10 to `decimais`, zeros on the left; a
// value the field cannot hold is refused before anything is sent (ExigeValorNoCampo).
// The same from the POS's decimal, its digits never read through a double.
inline std::string SchCampo(const platform::Decimal& valor, int32_t decimais, size_t n) {
  return EscreveCampoECF(valor, devices::CampoNumerico("schalter", decimais, static_cast<int32_t>(n)));
}

// An amount as a field of `n` digits of hundredths.
inline std::string SchCentavos(const platform::Decimal& valor, size_t n) { return SchCampo(valor, 2, n); }

// `n` bytes from position `pos` (counted from 1); fewer when the answer is shorter.
inline std::string SchTrecho(const std::string& r, size_t pos, size_t n) {
  return pos >= 1 && pos - 1 < r.size() ? r.substr(pos - 1, n) : "";
}

// A field read as a number: "." and "," are the decimal separator, all but the last one are
// dropped (after every "." when `semPontos`); empty or unreadable is 0.
double SchNumero(const std::string& campo, bool semPontos = false);
// An amount: SchNumero without points, refused past the money limit.
double SchValor(const std::string& campo);
platform::Decimal SchValorDecimal(const std::string& campo);

// Fills a table that was just replaced; a failing query leaves it freed (the base reloads it
// when next needed) and raises.
template <class Lista, class F>
void SchCarrega(std::shared_ptr<Lista>& lista, F&& carrega) {
  try {
    carrega();
  } catch (...) {
    lista.reset();
    throw;
  }
}

// An answer's single-byte text split at its line breaks (CR LF, CR or LF), each line as text.
std::vector<std::string> SchLinhas(const std::string& texto);

}  // namespace vx::fiscalprinter
