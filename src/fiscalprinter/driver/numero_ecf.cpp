#include "fiscalprinter/driver/numero_ecf.h"

#include <string>

#include "core/functions.h"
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

}  // namespace vx::fiscalprinter
