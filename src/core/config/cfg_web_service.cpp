#include "core/config/cfg_web_service.h"

#include <cmath>

#include "core/config/cfg_json_base.h"
#include "core/config/cfg_json_campos.h"
#include "core/settings/format_settings.h"
#include "core/functions.h"

namespace vx::core {

namespace {

constexpr int64_t kMsPorDia = 86'400'000;
constexpr int64_t kMsPorHora = 3'600'000;

// Counted in whole milliseconds, so a window that ends exactly now has ended.
int32_t HorasRestantes(platform::TDateTime pInicio, int32_t pHoras) {
  const int64_t inicio = std::llround(pInicio.Value * kMsPorDia);
  const int64_t fim = inicio + static_cast<int64_t>(pHoras) * 60 * 60'000;
  const int64_t agora = std::llround(platform::Now().Value * kMsPorDia);
  if (agora >= fim) return 0;
  return static_cast<int32_t>((fim - agora) / kMsPorHora + 1);
}

}  // namespace

std::string TCfgCertificado::GetNumSerie() const { return Trim(NumSerie).empty() ? "0000000000" : NumSerie; }

std::string TCfgCertificado::GetDataVencimentoStr() const {
  if (DataVencimento.Value == 0) return "00/00/0000";
  return FormatDateTime(GetProcessFormatSettings().ShortDateFormat, DataVencimento);
}

int32_t TCfgWebService::HorasRestantesSVCNFe() const { return HorasRestantes(DataInicioSVCNFe, UtilizarSVCNFeHoras); }
int32_t TCfgWebService::HorasRestantesSVCCTe() const { return HorasRestantes(DataInicioSVCCTe, UtilizarSVCCTeHoras); }
int32_t TCfgWebService::HorasRestantesSVCMDFe() const {
  return HorasRestantes(DataInicioSVCMDFe, UtilizarSVCMDFeHoras);
}
bool TCfgWebService::AtivarSVCNFe() const { return UtilizarSVCNFe && HorasRestantesSVCNFe() > 0; }
bool TCfgWebService::AtivarSVCCTe() const { return UtilizarSVCCTe && HorasRestantesSVCCTe() > 0; }
bool TCfgWebService::AtivarSVCMDFe() const { return UtilizarSVCMDFe && HorasRestantesSVCMDFe() > 0; }

std::shared_ptr<TCfgCertificado> TCfgCertificadoHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgCertificado>(pJSON, LerTCfgCertificado);
}
TJSONValuePtr TCfgCertificadoHelper::toJSON(const TCfgCertificado& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgCertificado);
}

std::shared_ptr<TCfgWebService> TCfgWebServiceHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgWebService>(pJSON, LerTCfgWebService);
}
TJSONValuePtr TCfgWebServiceHelper::toJSON(const TCfgWebService& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgWebService);
}

std::shared_ptr<TCfgWebServiceNFSe> TCfgWebServiceNFSeHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgWebServiceNFSe>(pJSON, LerTCfgWebServiceNFSe);
}
TJSONValuePtr TCfgWebServiceNFSeHelper::toJSON(const TCfgWebServiceNFSe& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgWebServiceNFSe);
}

std::shared_ptr<TCfgWebServiceCTe> TCfgWebServiceCTeHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgWebServiceCTe>(pJSON, LerTCfgWebServiceCTe);
}
TJSONValuePtr TCfgWebServiceCTeHelper::toJSON(const TCfgWebServiceCTe& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgWebServiceCTe);
}

std::shared_ptr<TCfgWebServiceMDFe> TCfgWebServiceMDFeHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgWebServiceMDFe>(pJSON, LerTCfgWebServiceMDFe);
}
TJSONValuePtr TCfgWebServiceMDFeHelper::toJSON(const TCfgWebServiceMDFe& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgWebServiceMDFe);
}

std::shared_ptr<TCfgWebServiceSAT> TCfgWebServiceSATHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgWebServiceSAT>(pJSON, LerTCfgWebServiceSAT);
}
TJSONValuePtr TCfgWebServiceSATHelper::toJSON(const TCfgWebServiceSAT& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgWebServiceSAT);
}

std::shared_ptr<TCfgDadosNFSe> TCfgDadosNFSeHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgDadosNFSe>(pJSON, LerTCfgDadosNFSe);
}
TJSONValuePtr TCfgDadosNFSeHelper::toJSON(const TCfgDadosNFSe& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgDadosNFSe);
}

std::shared_ptr<TCfgManifestacao> TCfgManifestacaoHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgManifestacao>(pJSON, LerTCfgManifestacao);
}
TJSONValuePtr TCfgManifestacaoHelper::toJSON(const TCfgManifestacao& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgManifestacao);
}

std::shared_ptr<TCfgDUIMP> TCfgDUIMPHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgDUIMP>(pJSON, LerTCfgDUIMP);
}
TJSONValuePtr TCfgDUIMPHelper::toJSON(const TCfgDUIMP& pCfg) { return GravarRegistro(pCfg, GravarTCfgDUIMP); }

}  // namespace vx::core
