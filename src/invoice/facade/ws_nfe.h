#pragma once
// TWSNFe: the invoice road. A POS transaction XML (plain or Base64) is read, its first
// electronic document built into a signed NFC-e/NF-e, and the XML (or a "**ABORTE** " text)
// answered. A facade made for one call is used once and dropped.
#include <cstdint>
#include <memory>
#include <string>

#include "enums/t_enum.h"
#include "invoice/component/zuzi_nfe.h"
#include "platform/datetime.h"

namespace vx::invoice {

class TWSNFe {
 public:
  TWSNFe();
  ~TWSNFe();
  TWSNFe(const TWSNFe&) = delete;
  TWSNFe& operator=(const TWSNFe&) = delete;

  // A new NFC-e component with the defaults, state "AM", no waiting between attempts.
  static std::unique_ptr<TZUZiNFe> InicializaTZUZiNFe();

  // [Sefaz] tpAmb: true for homologation (a value above 1). The first call without a value
  // writes 2 when [Geral] versao_beta is on, 1 otherwise, and answers accordingly.
  static bool getHomologacao();
  static bool getVersaoBeta();

  // The facade's own NF-e component (see the constructor), made when first needed.
  TZUZiNFe& Componente();

  std::string GetXMLNFCe(const std::string& pXMLTransacao, const std::string& pMotivoContingencia,
                         enums::TEnumEmpresaResponsavel pEmpresaResponsavel, bool pGeravIcmsSubstituto,
                         bool pGeraInfRespTec, const std::string& pCSRT, int32_t pIdCSRT, const std::string& pIdCSC,
                         const std::string& pCSC, const std::string& pSenhaCertificado,
                         const std::string& pPathCertificado, const platform::TXSDateTime& pDataEmissao,
                         const platform::TXSDateTime& pDataContingencia);

 private:
  std::unique_ptr<TZUZiNFe> ZUZiNFe;
};

}  // namespace vx::invoice
