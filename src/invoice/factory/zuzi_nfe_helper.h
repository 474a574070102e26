#pragma once
// The component factory as the invoice subsystem sees it: the device layer's creators and
// settings readers, plus the invoice component with its certificate, security code (CSC),
// technical-responsible code (CSRT), web-service and folder settings, the stand-alone
// signing object, the schema folder and the state-registration check.
//
// The security settings of the settings file go into the components as stored; choices
// that exist only on Windows (the CryptoAPI back-end, the MSXML signer, the WinHTTP
// transport) are served by the OpenSSL back-end and the libxml2 signer and validator,
// and a choice no back-end can honour fails with the signing facade's message when used.
#include <cstdint>
#include <memory>
#include <string>

#include "core/config/cfg_empresa.h"
#include "core/retorno.h"
#include "devices/factory/zuzi_helper.h"
#include "invoice/component/configuracoes.h"
#include "invoice/component/zuzi_nfe.h"
#include "invoice/vocab/dfe_codigos.h"
#include "invoice/vocab/nfe_codigos.h"
#include "invoice/xml/signing/dfe_ssl.h"

namespace vx::invoice {

class TVexollZUZiHelper : public devices::TVexollZUZiHelper {
 public:
  // A new component with this service's defaults, the certificate, the CSC and the CSRT;
  // production NF-e schemas and the "Arquivos" folder until a company says otherwise.
  static std::unique_ptr<TZUZiNFe> ZUZiNFeNew(const std::string& pPathCertificado,
                                              const std::string& pSenhaCertificado, const std::string& pCSC,
                                              const std::string& pIdCSC, int32_t pIdCSRT, const std::string& pCSRT);
  // Re-configures a component for a company and a document model: certificate, CSC, web
  // services, CSRT, model, saving in dated sub-folders of the company's save folder.
  static void ConfiguracaoTZUZiNFeCfgEmpresa(TZUZiNFe* ZUZiNFe, enums::TEnumModeloDocumento pModelo,
                                             core::TCfgEmpresa* pCfgEmpresa, int32_t pIdCSRT,
                                             const std::string& pCSRT);
  static std::unique_ptr<TZUZiNFe> CreateTZUZiNFeCfgEmpresa(enums::TEnumModeloDocumento pModelo,
                                                            core::TCfgEmpresa* pCfgEmpresa, int32_t pIdCSRT,
                                                            const std::string& pCSRT);
  // Through a temporary company of the state "AM" in production, saving under "Arquivos".
  static std::unique_ptr<TZUZiNFe> CreateTZUZiNFeParans(enums::TEnumModeloDocumento pModelo,
                                                        const std::string& pPathCertificado,
                                                        const std::string& pSenhaCertificado, const std::string& pCSC,
                                                        const std::string& pIdCSC, int32_t pIdCSRT,
                                                        const std::string& pCSRT);
  // CreateTZUZiNFeParans without certificate, CSC or CSRT.
  static std::unique_ptr<TZUZiNFe> CreateTZUZiNFePadrao(enums::TEnumModeloDocumento pModelo);

  // The library choices of the settings file, then the PFX file and its password.
  static void SetCertificado(TGeralConf* pGeral, TCertificadosConf* pCertificados,
                             const std::string& pPathCertificado, const std::string& pSenhaCertificado);
  // The library family of the settings file, then its three stored choices over the
  // family's presets.
  static void ConfiguracaoGeralConfSSL(TGeralConf* pGeral);
  static void SetCSC(TGeralConfNFe* pGeral, const std::string& pCSC, const std::string& pIdCSC);
  static void SetCSRT(TRespTecConf* pRespTec, int32_t pIdCSRT, const std::string& pCSRT);
  // State, environment, the model's time-out, time-zone mode, no proxy and the TLS choice.
  static void SetWebServices(TWebServicesConf* pWebServices, core::TCfgEmpresa* pCfgEmpresa,
                             enums::TEnumModeloDocumento pModelo);

  // The stand-alone signing object with the library and TLS choices of the settings file
  // and no certificate.
  static std::unique_ptr<TDFeSSL> DFeSSLNew();
  static void ConfiguracaoDFeSSL(TDFeSSL& pDFeSSL);

  // The schema folder for the environment, model and layout version, with a trailing
  // separator: "Schemas/<NFCe|NFe>/ve<digits>" below the program folder, an NFC-e falling
  // back to the NF-e folder and then to "Schemas/ve<digits>"; in homologation the
  // "_homologacao" form of the chosen folder when it exists.
  static std::string PathSchemasTZUZiNFeVersaoDF(TdfeTipoAmbiente pAmbiente, enums::TEnumModeloDocumento pModeloDF,
                                                 TdfeVersaoDF pVersao);

  // A state registration checked for the state: tfOk with the registration as the
  // validator leaves it (an empty one is accepted), or tfErro with the validator's message.
  static core::TRetorno ValidarInscEst(const std::string& pIE, const std::string& pUF);

  // The rejection-938 tag choice: always once the configured start date is reached.
  static TForcarGeracaoTag GetForcarGerarTagRejeicao938();

 private:
  // The writer options every component takes from the settings file.
  static void AplicaOpcoesDaConfiguracao(TGeralConfNFe& pGeral);
};

}  // namespace vx::invoice
