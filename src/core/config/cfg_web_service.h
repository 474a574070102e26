#pragma once
// What the fiscal components need to reach the tax authorities, per company: the digital
// certificate, the NF-e/NFC-e web-service settings with their contingency (SVC) windows, the
// NFS-e web service and company data, the CT-e, MDF-e and SAT web services, the automatic
// DF-e manifestation switch and the DUIMP access settings.
#include <cstdint>
#include <memory>
#include <string>

#include "core/config/cfg_web_service_campos.h"

namespace vx::core {

class TCfgCertificado : public TCfgCertificadoCampos {
 public:
  // NumSerie as stored (untrimmed) when it holds more than blanks; otherwise "0000000000".
  std::string GetNumSerie() const;
  // DataVencimento as a short date of the process settings; "00/00/0000" when it is 0.
  std::string GetDataVencimentoStr() const;
  std::string DataVencimentoStr() const { return GetDataVencimentoStr(); }
};

class TCfgWebService : public TCfgWebServiceCampos {
 public:
  // The contingency windows: whole hours left until DataInicio + Horas, plus one; 0 once the
  // window has ended (so a window of 0 hours or a start of 0 is never active).
  int32_t HorasRestantesSVCNFe() const;
  int32_t HorasRestantesSVCCTe() const;
  int32_t HorasRestantesSVCMDFe() const;
  // The switch is on and hours are left.
  bool AtivarSVCNFe() const;
  bool AtivarSVCCTe() const;
  bool AtivarSVCMDFe() const;
};

class TCfgWebServiceNFSe : public TCfgWebServiceNFSeCampos {};
class TCfgWebServiceCTe : public TCfgWebServiceCTeCampos {};
class TCfgWebServiceMDFe : public TCfgWebServiceMDFeCampos {};
class TCfgWebServiceSAT : public TCfgWebServiceSATCampos {};
class TCfgDadosNFSe : public TCfgDadosNFSeCampos {};
class TCfgManifestacao : public TCfgManifestacaoCampos {};
class TCfgDUIMP : public TCfgDUIMPCampos {};

// Readers give a new record (the reader's defaults when there is no object); writers a new
// JSON object. Enumeration codes outside their tables fail the read (EEnumeradorInvalido).
class TCfgCertificadoHelper : public TJSONHelper<TCfgCertificado> {};
class TCfgWebServiceHelper : public TJSONHelper<TCfgWebService> {};
class TCfgWebServiceNFSeHelper : public TJSONHelper<TCfgWebServiceNFSe> {};
class TCfgWebServiceCTeHelper : public TJSONHelper<TCfgWebServiceCTe> {};
class TCfgWebServiceMDFeHelper : public TJSONHelper<TCfgWebServiceMDFe> {};
class TCfgWebServiceSATHelper : public TJSONHelper<TCfgWebServiceSAT> {};
class TCfgDadosNFSeHelper : public TJSONHelper<TCfgDadosNFSe> {};
class TCfgManifestacaoHelper : public TJSONHelper<TCfgManifestacao> {};
// The stand-alone DUIMP object of the root configuration ("URLDUIMP" enciphered there).
class TCfgDUIMPHelper : public TJSONHelper<TCfgDUIMP> {};

}  // namespace vx::core
