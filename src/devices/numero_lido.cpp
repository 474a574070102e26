/*
 * Parses a device's numeric text in one pass: padding and sign are taken off, the rest is split
 * into integer and decimal digits, the counts are checked against the field's shape, and a
 * normalised text goes to Decimal::Parse. The first broken rule ends the reading with its reason.
 */
#include "devices/numero_lido.h"

namespace vx::devices {

namespace {

// Quotes the text as received, before blanks are trimmed, so the message shows the raw answer.
TNumeroLido RecusaLido(std::string_view texto, const std::string& porque) {
  TNumeroLido r;
  r.Motivo = "'" + std::string(texto) + "' não é um valor numérico válido (" + porque + ")";
  return r;
}

bool Digito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

TNumeroLido LeNumeroDispositivo(std::string_view texto, const TFormaNumeroLido& forma) {
  std::string_view t = texto;
  if (forma.Brancos) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  }
  if (t.empty()) return RecusaLido(texto, "vazio");
  bool negativo = false;
  if (t.front() == '-' || t.front() == '+') {
    if (!forma.Sinal) return RecusaLido(texto, "sinal que o campo não tem");
    negativo = t.front() == '-';
    t.remove_prefix(1);
  }
  std::string inteiros, casas;
  bool separado = false;
  // Only the first separator is accepted; a second one falls into the refusal like any foreign
  // character.
  for (const char c : t) {
    if (Digito(c)) {
      (separado ? casas : inteiros) += c;
    } else if (!separado && forma.Separadores.find(c) != std::string_view::npos && c != '\0') {
      separado = true;
    } else {
      return RecusaLido(texto, std::string("caractere '") + c + "' fora do campo");
    }
  }
  if (inteiros.empty() && casas.empty()) return RecusaLido(texto, "sem dígitos");
  if (separado && casas.empty()) return RecusaLido(texto, "separador sem decimais");
  if (forma.Casas >= 0 && casas.size() > static_cast<size_t>(forma.Casas))
    return RecusaLido(texto, "mais casas decimais do que o campo tem");
  // Leading integer zeros are free but decimals all count: "00012.50" has four significant digits
  // and "0.005" has three.
  const size_t zeros = inteiros.find_first_not_of('0');
  const size_t significativos = (zeros == std::string::npos ? 0 : inteiros.size() - zeros) + casas.size();
  if (forma.Digitos > 0 && significativos > static_cast<size_t>(forma.Digitos))
    return RecusaLido(texto, "mais dígitos do que o campo tem");
  TNumeroLido r;
  r.Lido = true;
  // Whatever separator the device used is rewritten as a dot, and ",5" becomes "0.5".
  r.Valor = platform::Decimal::Parse((negativo ? "-" : "") + (inteiros.empty() ? "0" : inteiros) +
                                     (casas.empty() ? "" : "." + casas));
  return r;
}

}  // namespace vx::devices
