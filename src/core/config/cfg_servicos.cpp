#include "core/config/cfg_servicos.h"

#include <cstdlib>

#include "core/config/cfg_json_base.h"
#include "core/config/cfg_json_campos.h"

namespace vx::core {

namespace {
constexpr const char* kHostMonitorReplicacaoEmbutido = "replicacao.vexoll.com.br";
constexpr int32_t kPortaMonitorReplicacao = 8080;
}  // namespace

std::string HostMonitorReplicacaoPadrao() {
  if (const char* v = std::getenv(kVarHostMonitorReplicacao); v && *v) return v;
  return kHostMonitorReplicacaoEmbutido;
}

std::string TCfgReplicacao::GetHost() const { return UsaMonitor() ? HostMonitorReplicacaoPadrao() : FHost; }
int32_t TCfgReplicacao::GetPorta() const { return UsaMonitor() ? kPortaMonitorReplicacao : FPorta; }

std::shared_ptr<TCfgReplicacao> TCfgReplicacaoHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgReplicacao>(pJSON, LerTCfgReplicacao);
}
TJSONValuePtr TCfgReplicacaoHelper::toJSON(const TCfgReplicacao& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgReplicacao);
}

std::shared_ptr<TCfgImportacao> TCfgImportacaoHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgImportacao>(pJSON, LerTCfgImportacao);
}
TJSONValuePtr TCfgImportacaoHelper::toJSON(const TCfgImportacao& pCfg) { return TJSONUtil::ToJSONObject(pCfg); }

std::shared_ptr<TCfgImpCanSeg> TCfgImpCanSegHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgImpCanSeg>(pJSON, LerTCfgImpCanSeg);
}
TJSONValuePtr TCfgImpCanSegHelper::toJSON(const TCfgImpCanSeg& pCfg) { return TJSONUtil::ToJSONObject(pCfg); }

std::shared_ptr<TCfgInutilizacao> TCfgInutilizacaoHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgInutilizacao>(pJSON, LerTCfgInutilizacao);
}
TJSONValuePtr TCfgInutilizacaoHelper::toJSON(const TCfgInutilizacao& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgInutilizacao);
}

std::shared_ptr<TCfgServicoImpressaoNFe> TCfgServicoImpressaoNFeHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgServicoImpressaoNFe>(pJSON, LerTCfgServicoImpressaoNFe);
}
TJSONValuePtr TCfgServicoImpressaoNFeHelper::toJSON(const TCfgServicoImpressaoNFe& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgServicoImpressaoNFe);
}

std::shared_ptr<TCfgServicoImpressaoCTe> TCfgServicoImpressaoCTeHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgServicoImpressaoCTe>(pJSON, LerTCfgServicoImpressaoCTe);
}
TJSONValuePtr TCfgServicoImpressaoCTeHelper::toJSON(const TCfgServicoImpressaoCTe& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgServicoImpressaoCTe);
}

std::shared_ptr<TCfgServicoImpressaoMDFe> TCfgServicoImpressaoMDFeHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgServicoImpressaoMDFe>(pJSON, LerTCfgServicoImpressaoMDFe);
}
TJSONValuePtr TCfgServicoImpressaoMDFeHelper::toJSON(const TCfgServicoImpressaoMDFe& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgServicoImpressaoMDFe);
}

std::shared_ptr<TCfgServicoNFSe> TCfgServicoNFSeHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgServicoNFSe>(pJSON, LerTCfgServicoNFSe);
}
TJSONValuePtr TCfgServicoNFSeHelper::toJSON(TCfgServicoNFSe& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgServicoNFSe);
}

std::shared_ptr<TCfgIntegracao> TCfgIntegracaoHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgIntegracao>(pJSON, LerTCfgIntegracao);
}
TJSONValuePtr TCfgIntegracaoHelper::toJSON(const TCfgIntegracao& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgIntegracao);
}

std::shared_ptr<TCfgIntegracaoArquivo> TCfgIntegracaoArquivoHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgIntegracaoArquivo>(pJSON, LerTCfgIntegracaoArquivo);
}
TJSONValuePtr TCfgIntegracaoArquivoHelper::toJSON(const TCfgIntegracaoArquivo& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgIntegracaoArquivo);
}

std::shared_ptr<TCfgBuscaDFe> TCfgBuscaDFeHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgBuscaDFe>(pJSON, LerTCfgBuscaDFe);
}
TJSONValuePtr TCfgBuscaDFeHelper::toJSON(const TCfgBuscaDFe& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgBuscaDFe);
}

std::shared_ptr<TCfgVerificacaoCanceladas> TCfgVerificacaoCanceladasHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgVerificacaoCanceladas>(pJSON, LerTCfgVerificacaoCanceladas);
}
TJSONValuePtr TCfgVerificacaoCanceladasHelper::toJSON(const TCfgVerificacaoCanceladas& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgVerificacaoCanceladas);
}

}  // namespace vx::core
