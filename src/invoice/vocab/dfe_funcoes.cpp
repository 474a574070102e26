/*
 * Converts federative-unit abbreviations and numeric codes both ways by a linear scan of two
 * tables paired by index.
 */
#include "invoice/vocab/dfe_funcoes.h"

namespace vx::invoice {

int32_t UFtoCUF(std::string_view UF) {
  for (std::size_t i = 0; i < DFeUF.size(); ++i)
    if (DFeUF[i] == UF) return DFeUFCodigo[i];
  return -1;
}

std::string CUFtoUF(int32_t cUF) {
  for (std::size_t i = 0; i < DFeUFCodigo.size(); ++i)
    if (DFeUFCodigo[i] == cUF) return std::string(DFeUF[i]);
  return {};
}

}  // namespace vx::invoice
