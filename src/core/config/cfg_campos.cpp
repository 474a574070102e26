// generated from the configuration record tables; edit their source, not this file
#include <memory>

#include "core/config/cfg_banco_de_dados.h"
#include "core/config/cfg_email.h"
#include "core/config/cfg_empresa.h"
#include "core/config/cfg_equipamentos.h"
#include "core/config/cfg_impressao.h"
#include "core/config/cfg_integracoes.h"
#include "core/config/cfg_servicos.h"
#include "core/config/cfg_web_service.h"
#include "core/config/middleware.h"
#include "core/config/middleware_config.h"
#include "core/config/middleware_device_remoto.h"
#include "core/config/middleware_ini.h"
#include "core/settings/ini_ws_local.h"

namespace vx::core {

// Creates the section on the first request and keeps it in the member, so callers share one object
// and see what others set in it. The result is never null. As a mere read can create the section,
// the method is not const, and callers on several threads have to serialise first calls
// themselves. The other getters here that return a shared pointer work the same way.
std::shared_ptr<TCfgCertificado> TCfgEmpresaCampos::GetCertificado() {
  if (!FCertificado) FCertificado = std::make_shared<TCfgCertificado>();
  return FCertificado;
}

std::shared_ptr<TCfgDUIMP> TCfgEmpresaCampos::GetDUIMP() {
  // A section that is already present is returned untouched, with the values it holds; only an
  // empty pointer leads to a new one.
  if (!FDUIMP) FDUIMP = std::make_shared<TCfgDUIMP>();
  return FDUIMP;
}

std::shared_ptr<TCfgWebService> TCfgEmpresaCampos::GetWebService() {
  if (!FWebService) FWebService = std::make_shared<TCfgWebService>();
  // Returned by value, so the caller becomes a further owner and the section stays alive even if
  // the record is destroyed first.
  return FWebService;
}

std::shared_ptr<TCfgImpressaoNFe> TCfgEmpresaCampos::GetImpressaoNFe() {
  if (!FImpressaoNFe) FImpressaoNFe = std::make_shared<TCfgImpressaoNFe>();
  return FImpressaoNFe;
}

std::shared_ptr<TCfgBoleto> TCfgEmpresaCampos::GetBoleto() {
  if (!FBoleto) FBoleto = std::make_shared<TCfgBoleto>();
  return FBoleto;
}

// Kept apart from GetWebService by type and by member, so filling one leaves the other as it was.
std::shared_ptr<TCfgWebServiceNFSe> TCfgEmpresaCampos::GetWebServiceNFSe() {
  if (!FWebServiceNFSe) FWebServiceNFSe = std::make_shared<TCfgWebServiceNFSe>();
  return FWebServiceNFSe;
}

// The NFS-e counterpart of GetImpressaoNFe, again with an object of its own.
std::shared_ptr<TCfgImpressaoNFSe> TCfgEmpresaCampos::GetImpressaoNFSe() {
  if (!FImpressaoNFSe) FImpressaoNFSe = std::make_shared<TCfgImpressaoNFSe>();
  return FImpressaoNFSe;
}

std::shared_ptr<TCfgDadosNFSe> TCfgEmpresaCampos::GetDadosNFSe() {
  if (!FDadosNFSe) FDadosNFSe = std::make_shared<TCfgDadosNFSe>();
  return FDadosNFSe;
}

std::shared_ptr<TCfgPosControle> TCfgEmpresaCampos::GetPosControle() {
  if (!FPosControle) FPosControle = std::make_shared<TCfgPosControle>();
  return FPosControle;
}

// Asking for one section does not create its neighbours; the members of sections nobody asked for
// stay as they were.
std::shared_ptr<TCfgImpressaoCTe> TCfgEmpresaCampos::GetImpressaoCTe() {
  if (!FImpressaoCTe) FImpressaoCTe = std::make_shared<TCfgImpressaoCTe>();
  return FImpressaoCTe;
}

std::shared_ptr<TCfgImpressaoMDFe> TCfgEmpresaCampos::GetImpressaoMDFe() {
  if (!FImpressaoMDFe) FImpressaoMDFe = std::make_shared<TCfgImpressaoMDFe>();
  return FImpressaoMDFe;
}

// CTe and MDFe have separate web service sections, so a value meant for both has to be set in
// both.
std::shared_ptr<TCfgWebServiceCTe> TCfgEmpresaCampos::GetWebServiceCTe() {
  if (!FWebServiceCTe) FWebServiceCTe = std::make_shared<TCfgWebServiceCTe>();
  return FWebServiceCTe;
}

std::shared_ptr<TCfgWebServiceMDFe> TCfgEmpresaCampos::GetWebServiceMDFe() {
  if (!FWebServiceMDFe) FWebServiceMDFe = std::make_shared<TCfgWebServiceMDFe>();
  return FWebServiceMDFe;
}

std::shared_ptr<TCfgManifestacao> TCfgEmpresaCampos::GetManifestacao() {
  if (!FManifestacao) FManifestacao = std::make_shared<TCfgManifestacao>();
  return FManifestacao;
}

// This is the company's own section. TCfgMiddlewareCampos::GetIntegracaoSkyhub returns another
// type from another record, and neither reflects changes to the other.
std::shared_ptr<TCfgSkyhub> TCfgEmpresaCampos::GetSkyhub() {
  if (!FSkyhub) FSkyhub = std::make_shared<TCfgSkyhub>();
  return FSkyhub;
}

// As with Skyhub, the middleware record has a section of its own for this name,
// GetIntegracaoMercos.
std::shared_ptr<TCfgIntegracaoMercos> TCfgEmpresaCampos::GetMercos() {
  if (!FMercos) FMercos = std::make_shared<TCfgIntegracaoMercos>();
  return FMercos;
}

std::shared_ptr<TCfgIntegracaoTarvo> TCfgEmpresaCampos::GetTarvo() {
  if (!FTarvo) FTarvo = std::make_shared<TCfgIntegracaoTarvo>();
  return FTarvo;
}

std::shared_ptr<TCfgWebServiceSAT> TCfgEmpresaCampos::GetWebServiceSAT() {
  if (!FWebServiceSAT) FWebServiceSAT = std::make_shared<TCfgWebServiceSAT>();
  return FWebServiceSAT;
}

std::shared_ptr<TCfgIntegracaoConsistem> TCfgEmpresaCampos::GetConsistem() {
  if (!FConsistem) FConsistem = std::make_shared<TCfgIntegracaoConsistem>();
  return FConsistem;
}

std::shared_ptr<TCfgIntegracaoMagazord> TCfgEmpresaCampos::GetMagazord() {
  if (!FMagazord) FMagazord = std::make_shared<TCfgIntegracaoMagazord>();
  return FMagazord;
}

std::shared_ptr<TCfgIntegracaoGIMPLUS> TCfgEmpresaCampos::GetGIMPLUS() {
  if (!FGIMPLUS) FGIMPLUS = std::make_shared<TCfgIntegracaoGIMPLUS>();
  return FGIMPLUS;
}

std::shared_ptr<TCfgIntegracaoFRAGA> TCfgEmpresaCampos::GetFRAGA() {
  if (!FFRAGA) FFRAGA = std::make_shared<TCfgIntegracaoFRAGA>();
  return FFRAGA;
}

std::shared_ptr<TCfgIntegracaoWebStore> TCfgEmpresaCampos::GetWebStore() {
  if (!FWebStore) FWebStore = std::make_shared<TCfgIntegracaoWebStore>();
  return FWebStore;
}

// The name starts with a small letter, unlike the getters around it, and callers have to spell it
// that way.
std::shared_ptr<TCfgIntegracaoDorvak> TCfgEmpresaCampos::getDorvak() {
  if (!FDorvak) FDorvak = std::make_shared<TCfgIntegracaoDorvak>();
  return FDorvak;
}

// Builds a new list at each call, in the order written here. The names are string literals, so
// renaming a field does not rename its property.
std::vector<TPropriedade> TCfgImportacaoCampos::PublishedProperties() const {
  return {{"Tempo", Tempo}, {"Ativada", Ativada}};
}

// NumerodeVias sits between the other two, so Ativada is at index 2 here but at index 1 in
// TCfgImportacaoCampos. Find a property by name, not by position.
std::vector<TPropriedade> TCfgImpCanSegCampos::PublishedProperties() const {
  return {{"Tempo", Tempo}, {"NumerodeVias", NumerodeVias}, {"Ativada", Ativada}};
}

// The section belongs to the NFS-e service record, not to the middleware record, so each such
// record has its own.
std::shared_ptr<TCfgServicoImpressaoNFSe> TCfgServicoNFSeCampos::GetImpressaoAutomatica() {
  if (!FImpressaoAutomatica) FImpressaoAutomatica = std::make_shared<TCfgServicoImpressaoNFSe>();
  return FImpressaoAutomatica;
}

// A fresh record has empty texts, so its Ativo() is false until host, database, user and password
// are set. A non-null result does not mean that a database is configured.
std::shared_ptr<TCfgBancodeDados> TCfgMiddlewareCampos::GetBancodeDados() {
  if (!FBancodeDados) FBancodeDados = std::make_shared<TCfgBancodeDados>();
  return FBancodeDados;
}

std::shared_ptr<TCfgImportacao> TCfgMiddlewareCampos::GetImportacao() {
  if (!FImportacao) FImportacao = std::make_shared<TCfgImportacao>();
  // Assigning to the returned pointer changes only the caller's copy; writing to the object it
  // points to does reach the record.
  return FImportacao;
}

std::shared_ptr<TCfgImpCanSeg> TCfgMiddlewareCampos::GetImpCanSeg() {
  if (!FImpCanSeg) FImpCanSeg = std::make_shared<TCfgImpCanSeg>();
  return FImpCanSeg;
}

// Hands out the list itself, not a copy, so companies added through the result stay in the record.
// Callers can go through it without a null test.
std::shared_ptr<TVexollList<TCfgEmpresa>> TCfgMiddlewareCampos::GetListaCfgEmpresa() {
  if (!FListaCfgEmpresa) FListaCfgEmpresa = std::make_shared<TVexollList<TCfgEmpresa>>();
  return FListaCfgEmpresa;
}

std::shared_ptr<TVexollList<TCfgSAT>> TCfgMiddlewareCampos::GetListaCfgSAT() {
  if (!FListaCfgSAT) FListaCfgSAT = std::make_shared<TVexollList<TCfgSAT>>();
  return FListaCfgSAT;
}

std::shared_ptr<TCfgReplicacao> TCfgMiddlewareCampos::GetReplicacao() {
  if (!FReplicacao) FReplicacao = std::make_shared<TCfgReplicacao>();
  return FReplicacao;
}

std::shared_ptr<TCfgInutilizacao> TCfgMiddlewareCampos::GetInutilizacao() {
  if (!FInutilizacao) FInutilizacao = std::make_shared<TCfgInutilizacao>();
  return FInutilizacao;
}

// The section exists as soon as someone asks for it, so its presence does not say that a proxy is
// in use; look at its values.
std::shared_ptr<TCfgProxy> TCfgMiddlewareCampos::GetProxy() {
  if (!FProxy) FProxy = std::make_shared<TCfgProxy>();
  return FProxy;
}

// The NFe, CTe and MDFe printing services each have a type and a member of their own, so settings
// for one document kind do not carry over.
std::shared_ptr<TCfgServicoImpressaoNFe> TCfgMiddlewareCampos::GetServicoImpressaoNFe() {
  if (!FServicoImpressaoNFe) FServicoImpressaoNFe = std::make_shared<TCfgServicoImpressaoNFe>();
  return FServicoImpressaoNFe;
}

std::shared_ptr<TCfgServicoImpressaoCTe> TCfgMiddlewareCampos::GetServicoImpressaoCTe() {
  if (!FServicoImpressaoCTe) FServicoImpressaoCTe = std::make_shared<TCfgServicoImpressaoCTe>();
  return FServicoImpressaoCTe;
}

std::shared_ptr<TCfgServicoImpressaoMDFe> TCfgMiddlewareCampos::GetServicoImpressaoMDFe() {
  if (!FServicoImpressaoMDFe) FServicoImpressaoMDFe = std::make_shared<TCfgServicoImpressaoMDFe>();
  return FServicoImpressaoMDFe;
}

std::shared_ptr<TCfgServicoNFSe> TCfgMiddlewareCampos::GetServicoNFSe() {
  if (!FServicoNFSe) FServicoNFSe = std::make_shared<TCfgServicoNFSe>();
  return FServicoNFSe;
}

std::shared_ptr<TVexollList<TImpressora>> TCfgMiddlewareCampos::GetListaImpressoraLocal() {
  if (!FListaImpressoraLocal) FListaImpressoraLocal = std::make_shared<TVexollList<TImpressora>>();
  return FListaImpressoraLocal;
}

// TCfgIntegracao serves many of the getters below, each with its own member, so changing one
// integration leaves the rest alone. A new getter must name its own member in the test, the
// assignment and the return; reusing another's would make two integrations share one section.
std::shared_ptr<TCfgIntegracao> TCfgMiddlewareCampos::GetIntegracaoTabFis() {
  if (!FIntegracaoTabFis) FIntegracaoTabFis = std::make_shared<TCfgIntegracao>();
  return FIntegracaoTabFis;
}

std::shared_ptr<TCfgIntegracao> TCfgMiddlewareCampos::GetIntegracaoPosControle() {
  if (!FIntegracaoPosControle) FIntegracaoPosControle = std::make_shared<TCfgIntegracao>();
  return FIntegracaoPosControle;
}

std::shared_ptr<TCfgIntegracao> TCfgMiddlewareCampos::GetIntegracaoSkyhub() {
  if (!FIntegracaoSkyhub) FIntegracaoSkyhub = std::make_shared<TCfgIntegracao>();
  return FIntegracaoSkyhub;
}

// Holds only the integration section; the connection values are a separate object, reached through
// GetZevu.
std::shared_ptr<TCfgIntegracao> TCfgMiddlewareCampos::GetIntegracaoZevu() {
  if (!FIntegracaoZevu) FIntegracaoZevu = std::make_shared<TCfgIntegracao>();
  return FIntegracaoZevu;
}

// The type differs from the TCfgIntegracao of the getters around it, so this section cannot be
// passed where one of theirs is expected without checking that the types are related.
std::shared_ptr<TCfgIntegracaoArquivo> TCfgMiddlewareCampos::GetIntegracaoImportaNfePropria() {
  if (!FIntegracaoImportaNfePropria) FIntegracaoImportaNfePropria = std::make_shared<TCfgIntegracaoArquivo>();
  return FIntegracaoImportaNfePropria;
}

std::shared_ptr<TCfgIntegracao> TCfgMiddlewareCampos::GetIntegracaoMercos() {
  if (!FIntegracaoMercos) FIntegracaoMercos = std::make_shared<TCfgIntegracao>();
  return FIntegracaoMercos;
}

std::shared_ptr<TCfgIntegracao> TCfgMiddlewareCampos::GetIntegracaoTarvo() {
  if (!FIntegracaoTarvo) FIntegracaoTarvo = std::make_shared<TCfgIntegracao>();
  return FIntegracaoTarvo;
}

// The class adds no fields to TCfgBancodeDados, but the type still matters: TabelaJSON is chosen
// by it, and this one gives the form with "Servidor" and without "Chave". Creating the base type
// here would lose that.
std::shared_ptr<TCfgBancodeDadosZevu> TCfgMiddlewareCampos::GetZevu() {
  if (!FZevu) FZevu = std::make_shared<TCfgBancodeDadosZevu>();
  return FZevu;
}

// Search, manifestation and download share the type TCfgBuscaDFe but not the object, so values set
// for one step do not apply to the next two.
std::shared_ptr<TCfgBuscaDFe> TCfgMiddlewareCampos::GetBuscaDFe() {
  if (!FBuscaDFe) FBuscaDFe = std::make_shared<TCfgBuscaDFe>();
  return FBuscaDFe;
}

std::shared_ptr<TCfgBuscaDFe> TCfgMiddlewareCampos::GetManifestaDFe() {
  if (!FManifestaDFe) FManifestaDFe = std::make_shared<TCfgBuscaDFe>();
  return FManifestaDFe;
}

std::shared_ptr<TCfgBuscaDFe> TCfgMiddlewareCampos::GetDownloadDFe() {
  if (!FDownloadDFe) FDownloadDFe = std::make_shared<TCfgBuscaDFe>();
  return FDownloadDFe;
}

std::shared_ptr<TCfgVerificacaoCanceladas> TCfgMiddlewareCampos::GetVerificacaoCanceladas() {
  if (!FVerificacaoCanceladas) FVerificacaoCanceladas = std::make_shared<TCfgVerificacaoCanceladas>();
  return FVerificacaoCanceladas;
}

std::shared_ptr<TCfgIntegracao> TCfgMiddlewareCampos::GetIntegracaoConsistem() {
  if (!FIntegracaoConsistem) FIntegracaoConsistem = std::make_shared<TCfgIntegracao>();
  return FIntegracaoConsistem;
}

std::shared_ptr<TCfgIntegracao> TCfgMiddlewareCampos::GetIntegracaoMagazord() {
  if (!FIntegracaoMagazord) FIntegracaoMagazord = std::make_shared<TCfgIntegracao>();
  return FIntegracaoMagazord;
}

std::shared_ptr<TCfgIntegracao> TCfgMiddlewareCampos::GetIntegracaoGIMPLUS() {
  if (!FIntegracaoGIMPLUS) FIntegracaoGIMPLUS = std::make_shared<TCfgIntegracao>();
  return FIntegracaoGIMPLUS;
}

std::shared_ptr<TCfgIntegracao> TCfgMiddlewareCampos::GetIntegracaoWebStore() {
  if (!FIntegracaoWebStore) FIntegracaoWebStore = std::make_shared<TCfgIntegracao>();
  return FIntegracaoWebStore;
}

std::shared_ptr<TCfgIntegracao> TCfgMiddlewareCampos::GetIntegracaoNotaMultiplasFiliais() {
  if (!FIntegracaoNotaMultiplasFiliais) FIntegracaoNotaMultiplasFiliais = std::make_shared<TCfgIntegracao>();
  return FIntegracaoNotaMultiplasFiliais;
}

std::shared_ptr<TCfgIntegracao> TCfgMiddlewareCampos::GetIntegracaoAutomaticaTIs() {
  if (!FIntegracaoAutomaticaTIs) FIntegracaoAutomaticaTIs = std::make_shared<TCfgIntegracao>();
  return FIntegracaoAutomaticaTIs;
}

// Same type as TCfgEmpresaCampos::GetDUIMP, but this object belongs to the middleware record. The
// names differ only in case, so check which record is at hand.
std::shared_ptr<TCfgDUIMP> TCfgMiddlewareCampos::GetDuimp() {
  if (!FDuimp) FDuimp = std::make_shared<TCfgDUIMP>();
  return FDuimp;
}

// Belongs to TIniMiddlewareCampos, a different record from the one that holds the sections above,
// and is created just as late.
std::shared_ptr<TIniGuardaLocal> TIniMiddlewareCampos::GetGuardaLocal() {
  if (!FGuardaLocal) FGuardaLocal = std::make_shared<TIniGuardaLocal>();
  return FGuardaLocal;
}

}  // namespace vx::core
