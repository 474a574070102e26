// generated from tools/gen/config_records/cfg_web_service.tsv by tools/gen/config_records/generate.py; edit those, not this file
#pragma once
// The fields of the records in declaration order, with the values of a new record, and
// the tables of their JSON forms.
#include <cstdint>
#include <string>

#include "core/json/json_campos.h"
#include "enums/enums_invoice_codes.h"
#include "enums/enums_service_invoice.h"
#include "platform/datetime.h"

namespace vx::core {

// Names are enough here because the tables are returned by reference. The full classes derive from
// the field classes below, so they can be defined only after them.
class TCfgCertificado;
class TCfgWebService;
class TCfgWebServiceNFSe;
class TCfgWebServiceCTe;
class TCfgWebServiceMDFe;
class TCfgWebServiceSAT;
class TCfgDadosNFSe;
class TCfgManifestacao;
class TCfgDUIMP;

class TCfgCertificadoCampos {
 public:
  std::string Caminho;
  // The raw text, possibly blank; TCfgCertificado::GetNumSerie is what puts ten zeros in place of
  // a blank one.
  std::string NumSerie;
  std::string Senha;
  // A Value of 0 counts as no date and is shown as "00/00/0000".
  platform::TDateTime DataVencimento;
  std::string CNPJ;
};

// Each contingency window is a trio of switch, length in hours and start. It is active while the
// switch is on and start plus length lies ahead of now: 24 hours from 08:00 run out at 08:00 the
// next day, and at that exact moment the window is already closed.
class TCfgWebServiceCampos {
 public:
  std::string UF;
  // A plain integer, unlike the enumeration of the same name in TCfgWebServiceNFSeCampos, so no
  // code table checks it when it is read.
  int32_t Ambiente = 0;
  bool ProcessamentoAssincronoNFe = false;
  bool ProcessamentoAssincronoCTe = false;
  bool ProcessamentoAssincronoMDFe = false;
  // This value and the other nonzero timeouts are repeated in the JSON table; keep the two places
  // equal.
  int32_t TimeOutNFe = 30;
  int32_t TimeOutNFCe = 3;
  int32_t TimeOutInutilizacao = 60;
  bool UtilizarSVCNFe = false;
  int32_t UtilizarSVCNFeHoras = 0;
  platform::TDateTime DataInicioSVCNFe;
  bool UtilizarSVCCTe = false;
  int32_t UtilizarSVCCTeHoras = 0;
  platform::TDateTime DataInicioSVCCTe;
  bool UtilizarSVCMDFe = false;
  int32_t UtilizarSVCMDFeHoras = 0;
  platform::TDateTime DataInicioSVCMDFe;
  int32_t TimeOutWebService = 120;
};

class TCfgWebServiceNFSeCampos {
 public:
  std::string CodigoMunicipioIbge;
  std::string Senha;
  // Empty braces give the enumeration's zero value, whether or not an enumerator has that code.
  enums::TEnumAmbienteSEFAZ Ambiente = {};
  std::string Usuario;
  enums::TEnumModoEnvioNFSe ModoEnvio = {};
  std::string FraseSecr;
  std::string ChaveAcesso;
  std::string ChaveAutoriz;
  std::string FilialTabelaCST;
};

class TCfgWebServiceCTeCampos {
 public:
  int32_t Ambiente = 0;
};

// Ambiente must keep the same name and type as in TCfgWebServiceCTeCampos, since one template
// builds the tables of both records.
class TCfgWebServiceMDFeCampos {
 public:
  int32_t Ambiente = 0;
};

class TCfgWebServiceSATCampos {
 public:
  std::string ChaveDeSeguranca;
  std::string UF;
};

class TCfgDadosNFSeCampos {
 public:
  std::string AtividadeEconomicaMunicipio;
  std::string NaturezaDaOperacao;
  enums::TEnumRegTriEspNFSe RegimeTributarioEspecial = {};
  bool EnviaAtividadeEconomica = false;
  std::string CodigoTributacaoMunicipio;
  std::string InscricaoMunicipal;
};

class TCfgManifestacaoCampos {
 public:
  bool ManifestaAutomaticamente = false;
};

class TCfgDUIMPCampos {
 public:
  std::string CertificadoDUIMP;
  std::string PassphraseDUIMP;
  std::string URLDUIMP;
  std::string URLDUIMPItem;
  std::string URLAPI;
  std::string URLDUIMPAutenticar;
};

// The tables of the records' JSON forms (cfg_web_service_campos.cpp).
template <> const TTabelaJSON<TCfgCertificado>& TabelaJSON<TCfgCertificado>();
template <> const TTabelaJSON<TCfgWebService>& TabelaJSON<TCfgWebService>();
template <> const TTabelaJSON<TCfgWebServiceNFSe>& TabelaJSON<TCfgWebServiceNFSe>();
template <> const TTabelaJSON<TCfgWebServiceCTe>& TabelaJSON<TCfgWebServiceCTe>();
template <> const TTabelaJSON<TCfgWebServiceMDFe>& TabelaJSON<TCfgWebServiceMDFe>();
template <> const TTabelaJSON<TCfgWebServiceSAT>& TabelaJSON<TCfgWebServiceSAT>();
template <> const TTabelaJSON<TCfgDadosNFSe>& TabelaJSON<TCfgDadosNFSe>();
template <> const TTabelaJSON<TCfgManifestacao>& TabelaJSON<TCfgManifestacao>();
template <> const TTabelaJSON<TCfgDUIMP>& TabelaJSON<TCfgDUIMP>();

}  // namespace vx::core
