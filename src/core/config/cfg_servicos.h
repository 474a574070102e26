#pragma once
// The back office's periodic services as the root configuration switches them: replication,
// data import, the print run, number disablement, automatic printing, the NFS-e service, the
// table integrations, the import of own NF-e files, the DF-e services and the check for
// cancelled documents. Note the spellings: "Ativado" in the automatic-printing records and the
// NFS-e service, "Ativada" everywhere else.
#include <cstdint>
#include <memory>
#include <string>

#include "core/config/cfg_servicos_campos.h"

namespace vx::core {

// The host of the maker's replication monitor service: the setting
// VEXOLL_HOST_MONITOR_REPLICACAO (environment), else the built-in host.
inline constexpr const char* kVarHostMonitorReplicacao = "VEXOLL_HOST_MONITOR_REPLICACAO";
std::string HostMonitorReplicacaoPadrao();

class TCfgReplicacao : public TCfgReplicacaoCampos {
 public:
  // Replicating to the monitor without a central head-office server goes to the monitor's
  // host and port 8080; otherwise to the host and port given.
  std::string GetHost() const;
  int32_t GetPorta() const;
  int32_t GetTempo() const { return Tempo; }
  bool Ativada() const { return AtivaReplicacaoVexollMonitor || AtivaReplicacaoMatriz; }
  void SetHost(const std::string& Value) { FHost = Value; }
  void SetPorta(int32_t Value) { FPorta = Value; }
  void SetTempo(int32_t Value) { Tempo = Value; }
  void SetAtivaReplicacaoMatriz(bool Value) { AtivaReplicacaoMatriz = Value; }
  void SetAtivaReplicacaoVexollMonitor(bool Value) { AtivaReplicacaoVexollMonitor = Value; }
  void SetConfigurarServidorMidMatrizCentralizador(bool Value) { ConfigurarServidorMidMatrizCentralizador = Value; }

 private:
  bool UsaMonitor() const { return AtivaReplicacaoVexollMonitor && !ConfigurarServidorMidMatrizCentralizador; }
};

class TCfgImportacao : public TCfgImportacaoCampos {};
class TCfgImpCanSeg : public TCfgImpCanSegCampos {};
class TCfgInutilizacao : public TCfgInutilizacaoCampos {};
class TCfgServicoImpressaoNFe : public TCfgServicoImpressaoNFeCampos {};
class TCfgServicoImpressaoCTe : public TCfgServicoImpressaoCTeCampos {};
class TCfgServicoImpressaoMDFe : public TCfgServicoImpressaoMDFeCampos {};
class TCfgServicoImpressaoNFSe : public TCfgServicoImpressaoNFSeCampos {};

class TCfgServicoNFSe : public TCfgServicoNFSeCampos {
 public:
  TCfgServicoNFSe() { GetImpressaoAutomatica(); }
};

class TCfgIntegracao : public TCfgIntegracaoCampos {};
class TCfgIntegracaoArquivo : public TCfgIntegracaoArquivoCampos {};
class TCfgBuscaDFe : public TCfgBuscaDFeCampos {};
class TCfgVerificacaoCanceladas : public TCfgVerificacaoCanceladasCampos {};

// "Ativada" only gives the default of "AtivaReplicacaoMatriz" and is not written; the
// writer writes the host and port in effect.
class TCfgReplicacaoHelper : public TJSONHelper<TCfgReplicacao> {};
class TCfgImportacaoHelper : public TJSONHelper<TCfgImportacao> {};
class TCfgImpCanSegHelper : public TJSONHelper<TCfgImpCanSeg> {};
class TCfgInutilizacaoHelper : public TJSONHelper<TCfgInutilizacao> {};
class TCfgServicoImpressaoNFeHelper : public TJSONHelper<TCfgServicoImpressaoNFe> {};
class TCfgServicoImpressaoCTeHelper : public TJSONHelper<TCfgServicoImpressaoCTe> {};
class TCfgServicoImpressaoMDFeHelper : public TJSONHelper<TCfgServicoImpressaoMDFe> {};
// The automatic-printing record travels flat: "ImpressaoAutomaticaAtivado", "...Tempo".
class TCfgServicoNFSeHelper : public TJSONHelper<TCfgServicoNFSe> {};
class TCfgIntegracaoHelper : public TJSONHelper<TCfgIntegracao> {};
class TCfgIntegracaoArquivoHelper : public TJSONHelper<TCfgIntegracaoArquivo> {};
class TCfgBuscaDFeHelper : public TJSONHelper<TCfgBuscaDFe> {};
class TCfgVerificacaoCanceladasHelper : public TJSONHelper<TCfgVerificacaoCanceladas> {};

}  // namespace vx::core
