#pragma once
// How a company's fiscal documents are printed: the DANFE of the NF-e, the DANFSE of the
// NFS-e, the DACTE of the CT-e, the DAMDFE of the MDF-e and the bank slips.
#include <memory>
#include <string>

#include "core/config/cfg_impressao_campos.h"
#include "core/json/json_util.h"

namespace vx::core {

class TCfgImpressaoNFe : public TCfgImpressaoNFeCampos {};
class TCfgImpressaoNFSe : public TCfgImpressaoNFSeCampos {};
class TCfgImpressaoCTe : public TCfgImpressaoCTeCampos {};
class TCfgImpressaoMDFe : public TCfgImpressaoMDFeCampos {};
class TCfgBoleto : public TCfgBoletoCampos {};

// The DANFE report template of an orientation: the Report folder under the program folder
// followed by "DANFeRetrato_Vexoll.fr3" or "DANFePaisagem_Vexoll.fr3".
std::string LayoutDANFEPadrao(enums::TEnumTipoImpressao pTipo);

// A "TipoImpressao" code other than 0 and 1 fails the read (EEnumeradorInvalido); receipt
// positions other than 1 and 2 read as the header.
class TCfgImpressaoNFeHelper {
 public:
  static std::shared_ptr<TCfgImpressaoNFe> fromJSON(const TJSONValue* pJSON);
  static TJSONValuePtr toJSON(const TCfgImpressaoNFe& pCfg);
};

class TCfgImpressaoNFSeHelper {
 public:
  static std::shared_ptr<TCfgImpressaoNFSe> fromJSON(const TJSONValue* pJSON);
  static TJSONValuePtr toJSON(const TCfgImpressaoNFSe& pCfg);
};

class TCfgImpressaoCTeHelper {
 public:
  static std::shared_ptr<TCfgImpressaoCTe> fromJSON(const TJSONValue* pJSON);
  static TJSONValuePtr toJSON(const TCfgImpressaoCTe& pCfg);
};

class TCfgImpressaoMDFeHelper {
 public:
  static std::shared_ptr<TCfgImpressaoMDFe> fromJSON(const TJSONValue* pJSON);
  static TJSONValuePtr toJSON(const TCfgImpressaoMDFe& pCfg);
};

class TCfgBoletoHelper {
 public:
  static std::shared_ptr<TCfgBoleto> fromJSON(const TJSONValue* pJSON);
  static TJSONValuePtr toJSON(const TCfgBoleto& pCfg);
};

}  // namespace vx::core
