#include "core/config/cfg_impressao.h"

#include "core/config/cfg_json_base.h"
#include "core/config/cfg_json_campos.h"
#include "core/settings/paths.h"

namespace vx::core {

std::string LayoutDANFEPadrao(enums::TEnumTipoImpressao pTipo) {
  return GetPathCompleto("Report") +
         (pTipo == enums::TEnumTipoImpressao_Paisagem ? "DANFePaisagem_Vexoll.fr3" : "DANFeRetrato_Vexoll.fr3");
}

std::shared_ptr<TCfgImpressaoNFe> TCfgImpressaoNFeHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgImpressaoNFe>(pJSON, LerTCfgImpressaoNFe);
}
TJSONValuePtr TCfgImpressaoNFeHelper::toJSON(const TCfgImpressaoNFe& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgImpressaoNFe);
}

std::shared_ptr<TCfgImpressaoNFSe> TCfgImpressaoNFSeHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgImpressaoNFSe>(pJSON, LerTCfgImpressaoNFSe);
}
TJSONValuePtr TCfgImpressaoNFSeHelper::toJSON(const TCfgImpressaoNFSe& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgImpressaoNFSe);
}

std::shared_ptr<TCfgImpressaoCTe> TCfgImpressaoCTeHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgImpressaoCTe>(pJSON, LerTCfgImpressaoCTe);
}
TJSONValuePtr TCfgImpressaoCTeHelper::toJSON(const TCfgImpressaoCTe& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgImpressaoCTe);
}

std::shared_ptr<TCfgImpressaoMDFe> TCfgImpressaoMDFeHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgImpressaoMDFe>(pJSON, LerTCfgImpressaoMDFe);
}
TJSONValuePtr TCfgImpressaoMDFeHelper::toJSON(const TCfgImpressaoMDFe& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgImpressaoMDFe);
}

std::shared_ptr<TCfgBoleto> TCfgBoletoHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgBoleto>(pJSON, LerTCfgBoleto);
}
TJSONValuePtr TCfgBoletoHelper::toJSON(const TCfgBoleto& pCfg) { return GravarRegistro(pCfg, GravarTCfgBoleto); }

}  // namespace vx::core
