/*
 * Turns a decimal into field characters through a fixed order of steps: kind of value, money
 * limit, rounding, sign, field limit, digit count, and only then layout. The later checks
 * therefore judge the number that would really be sent. Field descriptions come from a constant
 * table, looked up by id or by family and size. ComMilhares works afterwards, on text that is
 * already written.
 */
#include "devices/numero_campo.h"

#include <stdexcept>

#include "core/settings/format_settings.h"

namespace vx::devices {

namespace {

using platform::Decimal;

// The id enumerators come from a separate include and are used as indexes here, so both lists must
// keep the same rows in the same order.
constexpr TCampoNumerico kCampos[] = {
#include "devices/campos_numericos.inc"
};

TNumeroEscrito Recusa(std::string motivo) {
  TNumeroEscrito r;
  r.Motivo = std::move(motivo);
  return r;
}

}  // namespace

const TCampoNumerico& CampoNumerico(TCampoId id) { return kCampos[static_cast<int32_t>(id)]; }

// Returned by value because the row may be a sized copy. The exact match gets a full pass of its
// own first, so a family's row for any size cannot win over a specific row placed after it.
TCampoNumerico CampoNumerico(std::string_view familia, int32_t casas, int32_t digitos) {
  for (const TCampoNumerico& c : kCampos)
    if (c.Familia == familia && c.Casas == casas && c.Digitos == digitos) return c;
  for (TCampoNumerico c : kCampos)
    if (c.Familia == familia && c.Casas < 0) {
      c.Casas = casas;
      c.Digitos = digitos;
      return c;
    }
  throw std::logic_error("no numeric field of " + std::string(familia) + " with " + std::to_string(digitos) +
                         " digits and " + std::to_string(casas) + " decimals");
}

// The limit is 9223372036854775807, the largest signed 64-bit integer, divided by 10^4.
const Decimal& LimiteMonetario() {
  static const Decimal limite = Decimal::Parse("922337203685477.5807");
  return limite;
}

// For example 12.3 in a field of two decimals gives the digits 1230 and Unidades 1230; Zeros with
// eight digits and no separator writes 00001230, Inteiro 1230, Fixo with a comma 12,30 and Curto
// 12,3.
TNumeroEscrito EscreveNumero(const Decimal& valor, const TCampoNumerico& campo) {
  // An unsized family row (Casas -1) passed directly ends here: a wrong description throws, while
  // a wrong value is only refused.
  if (campo.Casas < 0 || campo.Casas > 9 || campo.Digitos < 0 || (campo.Forma == TFormaCampo::Zeros && campo.Digitos == 0))
    throw std::logic_error("the numeric field " + std::string(campo.Nome) + " has no size");
  switch (valor.GetTipo()) {
    case Decimal::Tipo::Vazio: return Recusa("sem valor");
    case Decimal::Tipo::NaN: return Recusa("NaN não é um valor");
    case Decimal::Tipo::MaisInfinito:
    case Decimal::Tipo::MenosInfinito: return Recusa("infinito não é um valor");
    case Decimal::Tipo::Ilegivel: return Recusa("'" + valor.ToString() + "' não é um valor numérico válido");
    case Decimal::Tipo::Finito: break;
  }
  if (valor.Abs() > LimiteMonetario()) return Recusa("além do limite monetário");
  // Rounding comes before the digit count because it can add a digit: 99.996 rounded up to two
  // decimals is 100.00, five digits instead of four.
  const Decimal kept = valor.Arredonda(campo.Casas, campo.Regra);
  const bool negativo = kept.Negativo();
  if (negativo && campo.Sinal == TSinalCampo::Nenhum) return Recusa("o campo não tem sinal");
  if (!campo.Limite.empty()) {
    // "2147483647u": a count of the field's units (value times 10^Casas).
    const bool unidades = campo.Limite.back() == 'u';
    // With Casas 2, "2147483647u" becomes a limit of 21474836.47.
    const Decimal limite = unidades ? Decimal::Parse(campo.Limite.substr(0, campo.Limite.size() - 1)) *
                                          Decimal::DeInteiro(1, campo.Casas)
                                    : Decimal::Parse(campo.Limite);
    if (kept.Abs() > limite) return Recusa("além do limite do campo");
  }
  // Within the money limit and at most 4 decimals kept past it, the digits fit 64 bits; more
  // decimals than that are a field no device has.
  std::string digitos = *kept.DigitosEscalados(campo.Casas, Decimal::Regra::Corta);
  if (campo.Digitos > 0 && digitos.size() > static_cast<size_t>(campo.Digitos))
    return Recusa("mais dígitos do que o campo tem");
  // Any 18-digit number fits int64_t, so the std::stoll below cannot overflow.
  if (digitos.size() > 18) return Recusa("além do limite monetário");

  TNumeroEscrito r;
  r.Aceito = true;
  r.Unidades = std::stoll(digitos) * (negativo ? -1 : 1);
  const char sep = campo.Separador == 'P' ? core::ProcessFormatSettings().DecimalSeparator : campo.Separador;
  const size_t casas = static_cast<size_t>(campo.Casas);
  auto separa = [&](std::string d, bool curto) {
    // Leaves at least one integer digit: with two decimals "5" becomes "005", split into "0" and
    // "05".
    if (d.size() < casas + 1) d.insert(0, casas + 1 - d.size(), '0');
    std::string inteiro = d.substr(0, d.size() - casas), fracao = d.substr(d.size() - casas);
    if (inteiro.size() < static_cast<size_t>(campo.MinInteiros))
      inteiro.insert(0, static_cast<size_t>(campo.MinInteiros) - inteiro.size(), '0');
    if (curto)
      while (!fracao.empty() && fracao.back() == '0') fracao.pop_back();
    if (fracao.empty()) return inteiro;
    return sep == '\0' ? inteiro + fracao : inteiro + sep + fracao;
  };
  std::string texto;
  switch (campo.Forma) {
    case TFormaCampo::Zeros:
      // The subtraction cannot wrap: Digitos is above zero for this form and the digit count was
      // checked against it.
      texto = std::string(static_cast<size_t>(campo.Digitos) - digitos.size(), '0') + digitos;
      if (sep != '\0' && casas > 0) texto.insert(texto.size() - casas, 1, sep);
      break;
    case TFormaCampo::Inteiro: texto = digitos; break;
    case TFormaCampo::Fixo: texto = separa(digitos, false); break;
    case TFormaCampo::Curto: texto = separa(digitos, true); break;
  }
  r.Texto = negativo ? "-" + texto : texto;
  return r;
}

std::string ComMilhares(const std::string& escrito) {
  const size_t inicio = !escrito.empty() && escrito[0] == '-' ? 1 : 0;
  size_t fim = inicio;
  while (fim < escrito.size() && escrito[fim] >= '0' && escrito[fim] <= '9') ++fim;
  const char milhar = core::ProcessFormatSettings().ThousandSeparator;
  std::string r = escrito;
  // Goes from right to left so that an insertion does not move the positions still to be visited:
  // -1234567,89 becomes -1234.567,89 and then -1.234.567,89 with a dot as separator.
  for (size_t p = fim; p > inicio + 3; p -= 3) r.insert(p - 3, 1, milhar);
  return r;
}

}  // namespace vx::devices
