/*
 * Chooses the DANFE report template by orientation; any value other than Paisagem gets the
 * portrait file.
 */
#include "core/config/cfg_impressao.h"

#include "core/settings/paths.h"

namespace vx::core {

std::string LayoutDANFEPadrao(enums::TEnumTipoImpressao pTipo) {
  // The file name is appended without a separator, so the folder text must already end in one.
  return GetPathCompleto("Report") +
         (pTipo == enums::TEnumTipoImpressao_Paisagem ? "DANFePaisagem_Vexoll.fr3" : "DANFeRetrato_Vexoll.fr3");
}

}  // namespace vx::core
