#include "invoice/facade/nfe_ws.h"

#include <mutex>

#include "core/functions.h"
#include "core/settings/ini_file.h"
#include "core/vexoll_exception.h"
#include "devices/factory/zuzi_helper.h"
#include "invoice/facade/params_fiscais_tabela.h"
#include "invoice/facade/ws_nfe.h"
#include "platform/exception.h"
#include "platform/soap/caller_message.h"
#include "platform/soap/operations.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::invoice {

namespace {

// SetEmpresaResponsavel rewrites the settings file that other calls read.
std::mutex g_empresaLock;

platform::AnsiString Erro(const std::string& pOperacao, const std::string& pMensagem) {
  return platform::AnsiString::FromWire("ERRO [WS " + pOperacao + "]:\r\n" + pMensagem);
}

const TLinhaFiscal* LinhaDaUF(const std::string& pUF) {
  for (const auto& l : ARRAY_PERMISSOES)
    if (platform::SameText(l.UF, pUF)) return &l;
  return nullptr;
}

}  // namespace

bool TParamsFiscais::ConsultaRegraUF(const std::string& pUF, const std::string& pChave) {
  const TLinhaFiscal* linha = LinhaDaUF(pUF);
  if (!linha) return false;
  for (const auto& c : CHAVES_FISCAIS)
    if (platform::SameText(c.Chave, pChave))
      return ((c.Contingencia ? linha->pContingencias : linha->pModelos) >> c.Bit) & 1;
  throw core::TVexollException("Chave desconhecida.");
}

std::string TParamsFiscais::ConsultaFormaEmissaoCFe(const std::string& pUF) {
  const TLinhaFiscal* linha = LinhaDaUF(pUF);
  if (!linha) return "";
  if (linha->pModeloPadraoCFe & (1 << 2)) return (linha->pContingenciaPadraoCFe & 1) ? "65.0" : "65.1";
  if (linha->pModeloPadraoCFe & (1 << 3)) return "59.0";
  return "";
}

platform::AnsiString TNFeWS::geraXMLNFCe(const platform::AnsiString& pXMLTransacao,
                                         const platform::TXSDateTime& pDataContingencia,
                                         const platform::TXSDateTime& pDataAtual,
                                         const platform::AnsiString& pMotivoContingencia,
                                         const platform::AnsiString& pPathCertificado,
                                         const platform::AnsiString& pSenhaCertificado,
                                         const platform::AnsiString& pCSC, const platform::AnsiString& pIdCSC,
                                         int32_t pIdCSRT, const std::string& pCSRT, bool pGeraInfRespTec,
                                         bool pGeravIcmsSubstituto) {
  try {
    TWSNFe facade;
    const platform::TXSDateTime contingencia =
        pMotivoContingencia.empty() ? platform::TXSDateTime() : pDataContingencia;
    return platform::AnsiString::FromWire(facade.GetXMLNFCe(
        pXMLTransacao, pMotivoContingencia, devices::TVexollZUZiHelper::GetEmpresaResponsavel(), pGeravIcmsSubstituto,
        pGeraInfRespTec, pCSRT, pIdCSRT, pIdCSC, pCSC, pSenhaCertificado, pPathCertificado, pDataAtual,
        contingencia));
  } catch (const platform::Exception& e) {
    return Erro("geraXMLNFCe", e.Message());
  } catch (const std::exception& e) {
    return Erro("geraXMLNFCe", platform::soap::CallerMessage(e));
  }
}

platform::AnsiString TNFeWS::geraXMLBase64(const platform::AnsiString& pXMLTransacao,
                                           const platform::TXSDateTime& pDataContingencia,
                                           const platform::TXSDateTime& pDataAtual,
                                           const platform::AnsiString& pMotivoContingencia,
                                           const platform::AnsiString& pPathCertificado,
                                           const platform::AnsiString& pSenhaCertificado,
                                           const platform::AnsiString& pCSC, const platform::AnsiString& pIdCSC,
                                           int32_t pIdCSRT, const std::string& pCSRT, bool pGeraInfRespTec,
                                           bool pGeravIcmsSubstituto) {
  // The plain answer travels as single-byte text: its Base64 carries the same bytes.
  return core::EncodeBase64(platform::Utf8ToAnsi(geraXMLNFCe(pXMLTransacao, pDataContingencia, pDataAtual,
                                                             pMotivoContingencia, pPathCertificado, pSenhaCertificado,
                                                             pCSC, pIdCSC, pIdCSRT, pCSRT, pGeraInfRespTec,
                                                             pGeravIcmsSubstituto)));
}

platform::AnsiString TNFeWS::ParametrosFiscais(const platform::AnsiString& pUF, const platform::AnsiString& pChave) {
  try {
    return TParamsFiscais::ConsultaRegraUF(pUF, pChave) ? "T" : "F";
  } catch (const platform::Exception& e) {
    return Erro("ParametrosFiscais", e.Message());
  }
}

platform::AnsiString TNFeWS::ConsultaFormaEmissaoCFe(const platform::AnsiString& pUF) {
  try {
    return TParamsFiscais::ConsultaFormaEmissaoCFe(pUF);
  } catch (const platform::Exception& e) {
    return Erro("ConsultaFormaEmissaoCFe", e.Message());
  }
}

void TNFeWS::SetEmpresaResponsavel(const std::string& pEmpresaResponsavel) {
  bool conhecida = false;
  for (auto e : enums::EnumInfo<enums::TEnumEmpresaResponsavel>::kIdentifiers)
    conhecida = conhecida || enums::TEnum::EmpresaResponsavelToStr(e) == pEmpresaResponsavel;
  if (!conhecida) throw core::TVexollException("Empresa responsável desconhecida: " + pEmpresaResponsavel);
  std::lock_guard lock(g_empresaLock);
  core::TIniFile ini(devices::TVexollZUZiHelper::ArquivoConfiguracao());
  ini.WriteString("GuardaLocal", "Sistema", pEmpresaResponsavel);
  ini.UpdateFile();
}

std::shared_ptr<TNFeWS> NFeWSFactory() { return platform::soap::ProcessWide<TNFeWS>(); }

namespace {

constexpr const char* kParametrosNFCe =
    "pXMLTransacao, pDataContingencia, pDataAtual, pMotivoContingencia, pPathCertificado, pSenhaCertificado, pCSC, "
    "pIdCSC, pIdCSRT, pCSRT, pGeraInfRespTec, pGeravIcmsSubstituto";

VX_SOAP_OPERATIONS(TNFeWS, OperacoesNFeWS) {
  VX_SOAP_OP(geraXMLNFCe, kParametrosNFCe);
  VX_SOAP_OP(geraXMLBase64, kParametrosNFCe);
  VX_SOAP_OP(ParametrosFiscais, "pUF, pChave");
  VX_SOAP_OP(SetEmpresaResponsavel, "pEmpresaResponsavel");
}

}  // namespace

void RegistraNFeWS() {
  platform::soap::RegisterInterface<TNFeWS>("INFeWS", "VXUNFeWSIntf", &NFeWSFactory, {&OperacoesNFeWS});
}

}  // namespace vx::invoice
