/*
 * Turns the text of a printer's answer into integers, scaled amounts, decimals and counter
 * strings. The Try readers and InteiroECFDef report text that is no number through false or a
 * default, while DecimalLidoECF, ContadorLidoECF and CampoFixoECF raise EZUZiECFSemResposta
 * through RespostaInvalida. Scaled amounts on both paths end in ValorECFLimitado, so one beyond
 * the money limit raises instead of being returned. Nothing is kept between calls.
 */
#include "fiscalprinter/driver/numero_ecf.h"

#include <cmath>
#include <string>

#include "platform/decimal.h"

#include "core/functions.h"
#include "fiscalprinter/driver/ecf_tipos.h"
#include "platform/exception.h"

namespace vx::fiscalprinter {
namespace {

// Strips only the space character, so a tab stays and reaches the reader. The result is a view
// into the caller's text, and all-blank text gives an empty view.
std::string_view SemBrancosAntes(std::string_view texto) {
  const size_t i = texto.find_first_not_of(' ');
  return i == std::string_view::npos ? std::string_view{} : texto.substr(i);
}

}  // namespace

bool TryInteiroECF(std::string_view texto, int32_t& valor) {
  return core::TryDecimalToInt(SemBrancosAntes(texto), valor);
}

bool TryInteiro64ECF(std::string_view texto, int64_t& valor) {
  return core::TryDecimalToInt64(SemBrancosAntes(texto), valor);
}

int32_t InteiroECF(std::string_view texto) {
  int32_t valor = 0;
  if (!TryInteiroECF(texto, valor))
    throw platform::EConvertError("'" + std::string(texto) + "' não é um valor inteiro válido");
  return valor;
}

int32_t InteiroECFDef(std::string_view texto, int32_t padrao) {
  int32_t valor = 0;
  return TryInteiroECF(texto, valor) ? valor : padrao;
}

bool ValorECFNoLimite(double valor) {
  // The money type's bound, 922337203685477.5807; a double holds it to within its last cent.
  constexpr double kLimite = 922337203685477.5807;
  // NaN and the infinities are outside the limit too; the bound itself still passes.
  return std::isfinite(valor) && std::fabs(valor) <= kLimite;
}

void RecusaValorECF(std::string_view lido) {
  throw EZUZiECFSemResposta("Resposta do ECF inválida: valor fora do limite (" + std::string(lido) + ")");
}

double ValorECFLimitado(double valor, std::string_view lido) {
  if (!ValorECFNoLimite(valor)) RecusaValorECF(lido);
  return valor;
}

bool TryContagemECF(std::string_view texto, int32_t casas, int64_t& contagem) {
  std::string_view t = SemBrancosAntes(texto);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  // A refusal by the 64-bit reader has two meanings: a digit string too long to hold raises,
  // anything else returns false for the caller to judge.
  if (!core::TryDecimalToInt64(t, contagem)) {
    if (InteiroECFForaDoLimite(t)) RecusaValorECF(t);
    return false;
  }
  // The scaled value serves only the limit check. With casas 2, "12345" is checked as 123.45 while
  // contagem stays 12345.
  double valor = static_cast<double>(contagem);
  for (int32_t i = 0; i < casas; ++i) valor /= 10;
  ValorECFLimitado(valor, t);
  return true;
}

bool TryValorECF(std::string_view texto, int32_t casas, double& valor) {
  int64_t contagem = 0;
  if (!TryContagemECF(texto, casas, contagem)) return false;
  // Building the power first leaves a single division, which rounds once instead of once per
  // decimal place.
  double potencia = 1;
  for (int32_t i = 0; i < casas; ++i) potencia *= 10;
  valor = static_cast<double>(contagem) / potencia;
  return true;
}

bool InteiroECFForaDoLimite(std::string_view texto) {
  const std::string_view t = SemBrancosAntes(texto);
  size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (i >= t.size()) return false;
  // Once the text is known to be digits only, a refusal by the reader below can only mean
  // overflow, as with "9223372036854775808". A trailing blank makes this false, so TryContagemECF
  // trims first.
  for (size_t k = i; k < t.size(); ++k)
    if (t[k] < '0' || t[k] > '9') return false;
  int64_t v = 0;
  return !core::TryDecimalToInt64(t, v);
}

namespace {

[[noreturn]] void RespostaInvalida(std::string_view campo, const std::string& motivo) {
  throw EZUZiECFSemResposta("Resposta do ECF inválida: '" + std::string(campo) + "' (" + motivo + ")");
}

std::string_view SemBrancos(std::string_view t) {
  t = SemBrancosAntes(t);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

}  // namespace

double NumeroLidoECF(std::string_view campo, const TFormaLidaECF& forma) {
  return DecimalLidoECF(campo, forma).ToDouble();
}

// One pass sorts the digits into inteiro and fracao while checking the separators, then a plain
// text is rebuilt for Decimal::Parse. With Milhar '.' and Separador ',', "1.234,56" becomes
// "1234.56".
platform::Decimal DecimalLidoECF(std::string_view campo, const TFormaLidaECF& forma) {
  const std::string_view t = SemBrancos(campo);
  if (t.empty()) {
    if (forma.BrancoZero) return platform::Decimal::DeInteiro(0);
    RespostaInvalida(campo, "sem número");
  }
  size_t i = 0;
  // Only '-' is taken as a sign; a '+' goes to the loop like any other character.
  const bool negativo = t[0] == '-';
  if (negativo) {
    if (!forma.Sinal) RespostaInvalida(campo, "sinal num campo sem sinal");
    ++i;
  }
  std::string inteiro, fracao;
  bool separado = false;
  size_t grupo = 0;  // digits since the last thousands separator (npos: none seen)
  bool milhares = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      (separado ? fracao : inteiro) += c;
      // Goes on counting inside the fraction, which is harmless because the group checks apply
      // only before the decimal separator.
      ++grupo;
    } else if (forma.Separador != '\0' && c == forma.Separador && !separado) {
      if (milhares && grupo != 3) RespostaInvalida(campo, "separador de milhar fora do lugar");
      separado = true;
    } else if (forma.Milhar != '\0' && c == forma.Milhar && !separado) {
      // The first group may have one to three digits and later ones exactly three: with '.' as
      // Milhar, "12.345.678" passes and "1234.567" does not.
      if (inteiro.empty() || (milhares && grupo != 3) || (!milhares && grupo > 3))
        RespostaInvalida(campo, "separador de milhar fora do lugar");
      milhares = true;
      grupo = 0;
    } else {
      RespostaInvalida(campo, "não é um número");
    }
  }
  // The last group has no separator after it to trigger the check, so "1.23" is caught here when
  // '.' is Milhar.
  if (milhares && !separado && grupo != 3) RespostaInvalida(campo, "separador de milhar fora do lugar");
  if (inteiro.empty() && fracao.empty()) RespostaInvalida(campo, "sem número");
  // Leading zeros count towards Digitos; the sign and the separators do not.
  if (forma.Digitos > 0 && inteiro.size() + fracao.size() > forma.Digitos)
    RespostaInvalida(campo, "mais dígitos do que o campo tem");
  // Exact up to the division: the count's digits and the field's power of ten.
  std::string texto = (negativo ? "-" : "") + (inteiro.empty() ? std::string("0") : inteiro);
  if (!fracao.empty()) texto += "." + fracao;
  platform::Decimal d = platform::Decimal::Parse(texto);
  // Implied decimals apply only when no separator was written: with Casas 2, "12345" gives 123.45,
  // while "123,45" already carries its own.
  if (!separado && forma.Casas > 0) d = d * platform::Decimal::DeInteiro(1, forma.Casas);
  ValorECFLimitado(d.ToDouble(), campo);
  return d;
}

std::string ContadorLidoECF(std::string_view campo, size_t digitos, size_t minimo) {
  const std::string_view t = SemBrancos(campo);
  if (t.empty()) RespostaInvalida(campo, "sem número");
  for (char c : t)
    if (c < '0' || c > '9') RespostaInvalida(campo, "não é um número");
  // A digitos of 0 lifts the upper bound. Leading zeros count as digits and are kept in the
  // result.
  if (digitos > 0 && t.size() > digitos) RespostaInvalida(campo, "mais dígitos do que o campo tem");
  if (t.size() < minimo) RespostaInvalida(campo, "menos dígitos do que o campo tem");
  return std::string(t);
}

std::string CampoFixoECF(std::string_view resposta, size_t inicio, size_t largura, TDepoisCampoECF depois) {
  const size_t de = inicio > 0 ? inicio - 1 : 0;
  // The test keeps substr from throwing std::out_of_range, so an answer that is too short raises
  // the driver's own error below.
  const std::string_view campo = de < resposta.size() ? resposta.substr(de, largura) : std::string_view{};
  if (campo.size() < largura) RespostaInvalida(campo, "menos dígitos do que o campo tem");
  const size_t fim = de + largura;
  if (depois == TDepoisCampoECF::Fim && resposta.size() > fim)
    RespostaInvalida(resposta.substr(de), "mais dígitos do que o campo tem");
  // With inicio 3 and largura 4 the field is indexes 2 to 5, and a digit at index 6 means the
  // number overran it. For Outro nothing is checked, since the next field may begin with a digit.
  if (depois == TDepoisCampoECF::Livre && resposta.size() > fim && resposta[fim] >= '0' && resposta[fim] <= '9')
    RespostaInvalida(resposta.substr(de, largura + 1), "mais dígitos do que o campo tem");
  return std::string(campo);
}

}  // namespace vx::fiscalprinter
