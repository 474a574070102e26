// generated from tools/gen/config_records/middleware_config.tsv by tools/gen/config_records/generate.py; edit those, not this file
#pragma once
// The fields of the records in declaration order, with the values of a new record, and
// the tables of their JSON forms.
#include <cstdint>
#include <memory>
#include <utility>

#include "core/json/json_campos.h"
#include "core/vexoll_list.h"

namespace vx::core {

class TCfgMiddleware;
class TCfgBancodeDados;
class TCfgBancodeDadosZevu;
class TCfgBuscaDFe;
class TCfgDUIMP;
class TCfgEmpresa;
class TCfgImpCanSeg;
class TCfgImportacao;
class TCfgIntegracao;
class TCfgIntegracaoArquivo;
class TCfgInutilizacao;
class TCfgProxy;
class TCfgReplicacao;
class TCfgSAT;
class TCfgServicoImpressaoCTe;
class TCfgServicoImpressaoMDFe;
class TCfgServicoImpressaoNFe;
class TCfgServicoNFSe;
class TCfgVerificacaoCanceladas;
class TImpressora;

class TCfgMiddlewareCampos {
 public:
  int32_t WebServicePorta = 0;
  int32_t Id = 0;
  bool SomenteLocal = false;
  bool AtivaLimparLog = false;
  int32_t ManterDiasLog = 0;
  int32_t WebServiceRESTFullPorta = 0;
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgBancodeDados> GetBancodeDados();
  void SetObjBancodeDados(std::shared_ptr<TCfgBancodeDados> Value) { FBancodeDados = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgImportacao> GetImportacao();
  void SetObjImportacao(std::shared_ptr<TCfgImportacao> Value) { FImportacao = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgImpCanSeg> GetImpCanSeg();
  void SetObjImpCanSeg(std::shared_ptr<TCfgImpCanSeg> Value) { FImpCanSeg = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TVexollList<TCfgEmpresa>> GetListaCfgEmpresa();
  void SetObjListaCfgEmpresa(std::shared_ptr<TVexollList<TCfgEmpresa>> Value) { FListaCfgEmpresa = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TVexollList<TCfgSAT>> GetListaCfgSAT();
  void SetObjListaCfgSAT(std::shared_ptr<TVexollList<TCfgSAT>> Value) { FListaCfgSAT = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgReplicacao> GetReplicacao();
  void SetObjReplicacao(std::shared_ptr<TCfgReplicacao> Value) { FReplicacao = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgInutilizacao> GetInutilizacao();
  void SetObjInutilizacao(std::shared_ptr<TCfgInutilizacao> Value) { FInutilizacao = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgProxy> GetProxy();
  void SetObjProxy(std::shared_ptr<TCfgProxy> Value) { FProxy = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgServicoImpressaoNFe> GetServicoImpressaoNFe();
  void SetObjServicoImpressaoNFe(std::shared_ptr<TCfgServicoImpressaoNFe> Value) { FServicoImpressaoNFe = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgServicoImpressaoCTe> GetServicoImpressaoCTe();
  void SetObjServicoImpressaoCTe(std::shared_ptr<TCfgServicoImpressaoCTe> Value) { FServicoImpressaoCTe = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgServicoImpressaoMDFe> GetServicoImpressaoMDFe();
  void SetObjServicoImpressaoMDFe(std::shared_ptr<TCfgServicoImpressaoMDFe> Value) { FServicoImpressaoMDFe = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgServicoNFSe> GetServicoNFSe();
  void SetObjServicoNFSe(std::shared_ptr<TCfgServicoNFSe> Value) { FServicoNFSe = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TVexollList<TImpressora>> GetListaImpressoraLocal();
  void SetObjListaImpressoraLocal(std::shared_ptr<TVexollList<TImpressora>> Value) { FListaImpressoraLocal = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracao> GetIntegracaoTabFis();
  void SetObjIntegracaoTabFis(std::shared_ptr<TCfgIntegracao> Value) { FIntegracaoTabFis = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracao> GetIntegracaoPosControle();
  void SetObjIntegracaoPosControle(std::shared_ptr<TCfgIntegracao> Value) { FIntegracaoPosControle = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracao> GetIntegracaoSkyhub();
  void SetObjIntegracaoSkyhub(std::shared_ptr<TCfgIntegracao> Value) { FIntegracaoSkyhub = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracao> GetIntegracaoZevu();
  void SetObjIntegracaoZevu(std::shared_ptr<TCfgIntegracao> Value) { FIntegracaoZevu = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracaoArquivo> GetIntegracaoImportaNfePropria();
  void SetObjIntegracaoImportaNfePropria(std::shared_ptr<TCfgIntegracaoArquivo> Value) { FIntegracaoImportaNfePropria = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracao> GetIntegracaoMercos();
  void SetObjIntegracaoMercos(std::shared_ptr<TCfgIntegracao> Value) { FIntegracaoMercos = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracao> GetIntegracaoTarvo();
  void SetObjIntegracaoTarvo(std::shared_ptr<TCfgIntegracao> Value) { FIntegracaoTarvo = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgBancodeDadosZevu> GetZevu();
  void SetObjZevu(std::shared_ptr<TCfgBancodeDadosZevu> Value) { FZevu = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgBuscaDFe> GetBuscaDFe();
  void SetObjBuscaDFe(std::shared_ptr<TCfgBuscaDFe> Value) { FBuscaDFe = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgBuscaDFe> GetManifestaDFe();
  void SetObjManifestaDFe(std::shared_ptr<TCfgBuscaDFe> Value) { FManifestaDFe = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgBuscaDFe> GetDownloadDFe();
  void SetObjDownloadDFe(std::shared_ptr<TCfgBuscaDFe> Value) { FDownloadDFe = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgVerificacaoCanceladas> GetVerificacaoCanceladas();
  void SetObjVerificacaoCanceladas(std::shared_ptr<TCfgVerificacaoCanceladas> Value) { FVerificacaoCanceladas = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracao> GetIntegracaoConsistem();
  void SetObjIntegracaoConsistem(std::shared_ptr<TCfgIntegracao> Value) { FIntegracaoConsistem = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracao> GetIntegracaoMagazord();
  void SetObjIntegracaoMagazord(std::shared_ptr<TCfgIntegracao> Value) { FIntegracaoMagazord = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracao> GetIntegracaoGIMPLUS();
  void SetObjIntegracaoGIMPLUS(std::shared_ptr<TCfgIntegracao> Value) { FIntegracaoGIMPLUS = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracao> GetIntegracaoWebStore();
  void SetObjIntegracaoWebStore(std::shared_ptr<TCfgIntegracao> Value) { FIntegracaoWebStore = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracao> GetIntegracaoNotaMultiplasFiliais();
  void SetObjIntegracaoNotaMultiplasFiliais(std::shared_ptr<TCfgIntegracao> Value) { FIntegracaoNotaMultiplasFiliais = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracao> GetIntegracaoAutomaticaTIs();
  void SetObjIntegracaoAutomaticaTIs(std::shared_ptr<TCfgIntegracao> Value) { FIntegracaoAutomaticaTIs = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgDUIMP> GetDuimp();
  void SetObjDuimp(std::shared_ptr<TCfgDUIMP> Value) { FDuimp = std::move(Value); }

 protected:
  // The record's JSON table reaches these too.
  friend const TTabelaJSON<TCfgMiddleware>& TabelaJSON<TCfgMiddleware>();
  std::shared_ptr<TCfgBancodeDados> FBancodeDados;
  std::shared_ptr<TCfgImportacao> FImportacao;
  std::shared_ptr<TCfgImpCanSeg> FImpCanSeg;
  std::shared_ptr<TVexollList<TCfgEmpresa>> FListaCfgEmpresa;
  std::shared_ptr<TVexollList<TCfgSAT>> FListaCfgSAT;
  std::shared_ptr<TCfgReplicacao> FReplicacao;
  std::shared_ptr<TCfgInutilizacao> FInutilizacao;
  std::shared_ptr<TCfgProxy> FProxy;
  std::shared_ptr<TCfgServicoImpressaoNFe> FServicoImpressaoNFe;
  std::shared_ptr<TCfgServicoImpressaoCTe> FServicoImpressaoCTe;
  std::shared_ptr<TCfgServicoImpressaoMDFe> FServicoImpressaoMDFe;
  std::shared_ptr<TCfgServicoNFSe> FServicoNFSe;
  std::shared_ptr<TVexollList<TImpressora>> FListaImpressoraLocal;
  std::shared_ptr<TCfgIntegracao> FIntegracaoTabFis;
  std::shared_ptr<TCfgIntegracao> FIntegracaoPosControle;
  std::shared_ptr<TCfgIntegracao> FIntegracaoSkyhub;
  std::shared_ptr<TCfgIntegracao> FIntegracaoZevu;
  std::shared_ptr<TCfgIntegracaoArquivo> FIntegracaoImportaNfePropria;
  std::shared_ptr<TCfgIntegracao> FIntegracaoMercos;
  std::shared_ptr<TCfgIntegracao> FIntegracaoTarvo;
  std::shared_ptr<TCfgBancodeDadosZevu> FZevu;
  std::shared_ptr<TCfgBuscaDFe> FBuscaDFe;
  std::shared_ptr<TCfgBuscaDFe> FManifestaDFe;
  std::shared_ptr<TCfgBuscaDFe> FDownloadDFe;
  std::shared_ptr<TCfgVerificacaoCanceladas> FVerificacaoCanceladas;
  std::shared_ptr<TCfgIntegracao> FIntegracaoConsistem;
  std::shared_ptr<TCfgIntegracao> FIntegracaoMagazord;
  std::shared_ptr<TCfgIntegracao> FIntegracaoGIMPLUS;
  std::shared_ptr<TCfgIntegracao> FIntegracaoWebStore;
  std::shared_ptr<TCfgIntegracao> FIntegracaoNotaMultiplasFiliais;
  std::shared_ptr<TCfgIntegracao> FIntegracaoAutomaticaTIs;
  std::shared_ptr<TCfgDUIMP> FDuimp;
};

// The tables of the records' JSON forms (middleware_config_campos.cpp).
template <> const TTabelaJSON<TCfgMiddleware>& TabelaJSON<TCfgMiddleware>();

// Members of the JSON forms written by hand, in the records' own module.
void LerProxyDasEmpresas(TCfgMiddleware& r, const TJSONValue* pJSON);
void LerIntegracaoZevuDoBanco(TCfgMiddleware& r, const TJSONValue* pJSON);
void LerImportaNfePropria(TCfgMiddleware& r, const TJSONValue* pJSON);

}  // namespace vx::core
