#pragma once
// INFeWS: the POS turns its transaction into a signed NFC-e/NF-e (geraXMLNFCe, or
// geraXMLBase64 for the same answer in Base64), asks which fiscal documents a state permits
// (ParametrosFiscais) and names the responsible developer of its invoices
// (SetEmpresaResponsavel). The service keeps no state: every invoice call has its own facade.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ansi_string.h"
#include "platform/datetime.h"

namespace vx::invoice {

class TParamsFiscais {
 public:
  TParamsFiscais() = delete;
  // Whether the state permits what the key names; false for a state without a row. An
  // unknown key on a state with a row raises TVexollException "Chave desconhecida.".
  static bool ConsultaRegraUF(const std::string& pUF, const std::string& pChave);
  // "65.0"/"65.1", "59.0" or "" after the state's default consumer receipt.
  static std::string ConsultaFormaEmissaoCFe(const std::string& pUF);
};

class TNFeWS {
 public:
  // pDataAtual and pDataContingencia with a zone are the instants they name, written on the
  // emitter state's clock; without one they are that clock's wall time.
  platform::AnsiString geraXMLNFCe(const platform::AnsiString& pXMLTransacao,
                                   const platform::TXSDateTime& pDataContingencia,
                                   const platform::TXSDateTime& pDataAtual,
                                   const platform::AnsiString& pMotivoContingencia,
                                   const platform::AnsiString& pPathCertificado,
                                   const platform::AnsiString& pSenhaCertificado, const platform::AnsiString& pCSC,
                                   const platform::AnsiString& pIdCSC, int32_t pIdCSRT, const std::string& pCSRT,
                                   bool pGeraInfRespTec, bool pGeravIcmsSubstituto);
  // The Base64 of the bytes geraXMLNFCe's answer is in the Windows code page.
  platform::AnsiString geraXMLBase64(const platform::AnsiString& pXMLTransacao,
                                     const platform::TXSDateTime& pDataContingencia,
                                     const platform::TXSDateTime& pDataAtual,
                                     const platform::AnsiString& pMotivoContingencia,
                                     const platform::AnsiString& pPathCertificado,
                                     const platform::AnsiString& pSenhaCertificado, const platform::AnsiString& pCSC,
                                     const platform::AnsiString& pIdCSC, int32_t pIdCSRT, const std::string& pCSRT,
                                     bool pGeraInfRespTec, bool pGeravIcmsSubstituto);
  platform::AnsiString ParametrosFiscais(const platform::AnsiString& pUF, const platform::AnsiString& pChave);
  // Only the words that name a responsible company ("vexoll", "vexoli", "zevu") are written
  // to [GuardaLocal] Sistema; any other text is refused with an error.
  void SetEmpresaResponsavel(const std::string& pEmpresaResponsavel);
  // Not part of INFeWS.
  platform::AnsiString ConsultaFormaEmissaoCFe(const platform::AnsiString& pUF);
};

std::shared_ptr<TNFeWS> NFeWSFactory();
// Registers INFeWS with the SOAP registry.
void RegistraNFeWS();

}  // namespace vx::invoice
