#include "fiscalprinter/driver/numero_ecf.h"

#include <cmath>
#include <string>

#include "core/functions.h"
#include "fiscalprinter/driver/ecf_tipos.h"
#include "platform/exception.h"

namespace vx::fiscalprinter {
namespace {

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
  if (!core::TryDecimalToInt64(t, contagem)) {
    if (InteiroECFForaDoLimite(t)) RecusaValorECF(t);
    return false;
  }
  double valor = static_cast<double>(contagem);
  for (int32_t i = 0; i < casas; ++i) valor /= 10;
  ValorECFLimitado(valor, t);
  return true;
}

bool TryValorECF(std::string_view texto, int32_t casas, double& valor) {
  int64_t contagem = 0;
  if (!TryContagemECF(texto, casas, contagem)) return false;
  double potencia = 1;
  for (int32_t i = 0; i < casas; ++i) potencia *= 10;
  valor = static_cast<double>(contagem) / potencia;
  return true;
}

bool InteiroECFForaDoLimite(std::string_view texto) {
  const std::string_view t = SemBrancosAntes(texto);
  size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (i >= t.size()) return false;
  for (size_t k = i; k < t.size(); ++k)
    if (t[k] < '0' || t[k] > '9') return false;
  int64_t v = 0;
  return !core::TryDecimalToInt64(t, v);
}

}  // namespace vx::fiscalprinter
