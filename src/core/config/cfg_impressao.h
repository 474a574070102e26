#pragma once
// How a company's fiscal documents are printed: the DANFE of the NF-e, the DANFSE of the
// NFS-e, the DACTE of the CT-e, the DAMDFE of the MDF-e and the bank slips.
#include <memory>
#include <string>

#include "core/config/cfg_impressao_campos.h"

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
class TCfgImpressaoNFeHelper : public TJSONHelper<TCfgImpressaoNFe> {};
class TCfgImpressaoNFSeHelper : public TJSONHelper<TCfgImpressaoNFSe> {};
class TCfgImpressaoCTeHelper : public TJSONHelper<TCfgImpressaoCTe> {};
class TCfgImpressaoMDFeHelper : public TJSONHelper<TCfgImpressaoMDFe> {};
class TCfgBoletoHelper : public TJSONHelper<TCfgBoleto> {};

}  // namespace vx::core
