// generated from tools/gen/config_records/middleware_config.tsv by tools/gen/config_records/generate.py; edit those, not this file
#include "core/config/middleware_config_campos.h"

#include "core/config/cfg_banco_de_dados.h"
#include "core/config/cfg_empresa.h"
#include "core/config/cfg_equipamentos.h"
#include "core/config/cfg_servicos.h"
#include "core/config/cfg_web_service.h"
#include "core/config/middleware_config.h"

namespace vx::core {

// Returns a shared pointer to the stored object itself, so a change made through the result is a
// change to this configuration. A pointer kept by a caller stays valid after SetObjBancodeDados,
// but then refers to the record that was replaced.
std::shared_ptr<TCfgBancodeDados> TCfgMiddlewareCampos::GetBancodeDados() {
  if (!FBancodeDados) FBancodeDados = std::make_shared<TCfgBancodeDados>();
  return FBancodeDados;
}

// After SetObjImportacao(nullptr) the next call builds a default record, so the result cannot be
// used to find out whether the section was cleared.
std::shared_ptr<TCfgImportacao> TCfgMiddlewareCampos::GetImportacao() {
  if (!FImportacao) FImportacao = std::make_shared<TCfgImportacao>();
  return FImportacao;
}

// The JSON table is bound to FImpCanSeg itself and not to this getter, so access through the table
// goes round the creation done here.
std::shared_ptr<TCfgImpCanSeg> TCfgMiddlewareCampos::GetImpCanSeg() {
  if (!FImpCanSeg) FImpCanSeg = std::make_shared<TCfgImpCanSeg>();
  return FImpCanSeg;
}

// Both company look-ups dereference this result without a null test. The list must also be kept in
// the field: a range loop over the dereferenced result may lose the returned temporary pointer
// before its first pass, and then only the field keeps the list alive.
std::shared_ptr<TVexollList<TCfgEmpresa>> TCfgMiddlewareCampos::GetListaCfgEmpresa() {
  if (!FListaCfgEmpresa) FListaCfgEmpresa = std::make_shared<TVexollList<TCfgEmpresa>>();
  return FListaCfgEmpresa;
}

// getCfgSAT loops over this result without a null test, so it depends on a list being made here
// when the field is empty.
std::shared_ptr<TVexollList<TCfgSAT>> TCfgMiddlewareCampos::GetListaCfgSAT() {
  if (!FListaCfgSAT) FListaCfgSAT = std::make_shared<TVexollList<TCfgSAT>>();
  return FListaCfgSAT;
}

std::shared_ptr<TCfgReplicacao> TCfgMiddlewareCampos::GetReplicacao() {
  if (!FReplicacao) FReplicacao = std::make_shared<TCfgReplicacao>();
  return FReplicacao;
}

// Because it may assign the field, a getter like this is not const and cannot be called on a const
// configuration; toJSON, which needs the company list, therefore takes a non-const reference.
std::shared_ptr<TCfgInutilizacao> TCfgMiddlewareCampos::GetInutilizacao() {
  if (!FInutilizacao) FInutilizacao = std::make_shared<TCfgInutilizacao>();
  return FInutilizacao;
}

// LerProxyDasEmpresas calls this before each pass to test Host, so once it has stored a company's
// proxy the next test sees that record and the loop ends.
std::shared_ptr<TCfgProxy> TCfgMiddlewareCampos::GetProxy() {
  if (!FProxy) FProxy = std::make_shared<TCfgProxy>();
  return FProxy;
}

// The NFe, CTe and MDFe print services have separate classes and fields, so a setting changed here
// does not reach the other two.
std::shared_ptr<TCfgServicoImpressaoNFe> TCfgMiddlewareCampos::GetServicoImpressaoNFe() {
  if (!FServicoImpressaoNFe) FServicoImpressaoNFe = std::make_shared<TCfgServicoImpressaoNFe>();
  return FServicoImpressaoNFe;
}

std::shared_ptr<TCfgServicoImpressaoCTe> TCfgMiddlewareCampos::GetServicoImpressaoCTe() {
  if (!FServicoImpressaoCTe) FServicoImpressaoCTe = std::make_shared<TCfgServicoImpressaoCTe>();
  return FServicoImpressaoCTe;
}

// The constructor has already called this once, so the test matters mainly after the setter has
// stored null.
std::shared_ptr<TCfgServicoImpressaoMDFe> TCfgMiddlewareCampos::GetServicoImpressaoMDFe() {
  if (!FServicoImpressaoMDFe) FServicoImpressaoMDFe = std::make_shared<TCfgServicoImpressaoMDFe>();
  return FServicoImpressaoMDFe;
}

// make_shared needs the complete class, while the header only declares it; the body therefore
// belongs here, where the cfg headers are included.
std::shared_ptr<TCfgServicoNFSe> TCfgMiddlewareCampos::GetServicoNFSe() {
  if (!FServicoNFSe) FServicoNFSe = std::make_shared<TCfgServicoNFSe>();
  return FServicoNFSe;
}

// This list is read from JSON by TImpressoraHelper::fromJSONArray, whereas the helpers of the
// company and SAT lists use ListaFromJSON.
std::shared_ptr<TVexollList<TImpressora>> TCfgMiddlewareCampos::GetListaImpressoraLocal() {
  if (!FListaImpressoraLocal) FListaImpressoraLocal = std::make_shared<TVexollList<TImpressora>>();
  return FListaImpressoraLocal;
}

// TCfgIntegracao is the class of many integrations, but each getter of that type fills a field of
// its own, so the records are separate objects.
std::shared_ptr<TCfgIntegracao> TCfgMiddlewareCampos::GetIntegracaoTabFis() {
  if (!FIntegracaoTabFis) FIntegracaoTabFis = std::make_shared<TCfgIntegracao>();
  return FIntegracaoTabFis;
}

std::shared_ptr<TCfgIntegracao> TCfgMiddlewareCampos::GetIntegracaoPosControle() {
  if (!FIntegracaoPosControle) FIntegracaoPosControle = std::make_shared<TCfgIntegracao>();
  return FIntegracaoPosControle;
}

// No hook touches this record during a read, so its content comes from the "IntegracaoSkyhub" key
// alone.
std::shared_ptr<TCfgIntegracao> TCfgMiddlewareCampos::GetIntegracaoSkyhub() {
  if (!FIntegracaoSkyhub) FIntegracaoSkyhub = std::make_shared<TCfgIntegracao>();
  return FIntegracaoSkyhub;
}

// If ListaTabelas is still blank after the record's own key has been read,
// LerIntegracaoZevuDoBanco changes this same object in place with values from the "Zevu" section.
std::shared_ptr<TCfgIntegracao> TCfgMiddlewareCampos::GetIntegracaoZevu() {
  if (!FIntegracaoZevu) FIntegracaoZevu = std::make_shared<TCfgIntegracao>();
  return FIntegracaoZevu;
}

// The class is TCfgIntegracaoArquivo, not TCfgIntegracao. The table entry replaces the usual read
// with LerImportaNfePropria, which stores its record through the setter.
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

// A different record from the one GetIntegracaoZevu returns. The "Zevu" key fills this one and can
// also supply the integration's tables, so renaming the key affects both.
std::shared_ptr<TCfgBancodeDadosZevu> TCfgMiddlewareCampos::GetZevu() {
  if (!FZevu) FZevu = std::make_shared<TCfgBancodeDadosZevu>();
  return FZevu;
}

// The search, manifest and download records share the class TCfgBuscaDFe but are three objects,
// each with its own JSON key.
std::shared_ptr<TCfgBuscaDFe> TCfgMiddlewareCampos::GetBuscaDFe() {
  if (!FBuscaDFe) FBuscaDFe = std::make_shared<TCfgBuscaDFe>();
  return FBuscaDFe;
}

std::shared_ptr<TCfgBuscaDFe> TCfgMiddlewareCampos::GetManifestaDFe() {
  if (!FManifestaDFe) FManifestaDFe = std::make_shared<TCfgBuscaDFe>();
  return FManifestaDFe;
}

// Storing one TCfgBuscaDFe through two of the setters would make both getters return the same
// object, and an edit through either would show in both.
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

// A further integration needs a field with its getter and setter, a table entry and a place in the
// reader's order, all from the generator's input, and also a call in the hand-written constructor.
std::shared_ptr<TCfgIntegracao> TCfgMiddlewareCampos::GetIntegracaoAutomaticaTIs() {
  if (!FIntegracaoAutomaticaTIs) FIntegracaoAutomaticaTIs = std::make_shared<TCfgIntegracao>();
  return FIntegracaoAutomaticaTIs;
}

// The table marks this record SoLeitura: it is read but not written, so writing a configuration
// and reading it back leaves the defaults here.
std::shared_ptr<TCfgDUIMP> TCfgMiddlewareCampos::GetDuimp() {
  if (!FDuimp) FDuimp = std::make_shared<TCfgDUIMP>();
  return FDuimp;
}

// The header declares this specialisation so that other sources use it, and makes it a friend so
// that it can name the protected fields.
template <>
const TTabelaJSON<TCfgMiddleware>& TabelaJSON<TCfgMiddleware>() {
  using R = TCfgMiddleware;
  using C = TCampoJSON<R>;
  // Built once, on the first call. The numbers at the end are zero-based positions in the entry
  // list. Position 35, the company proxy fall-back, comes after 7, the root proxy, which would
  // otherwise overwrite its result. Position 36, the Zevu fall-back, comes after 19, the
  // integration whose ListaTabelas it tests. Inserting an entry shifts the positions behind it, so
  // the order must be renumbered too. The ports 8080 and 9000 are defaults of the JSON read only;
  // a record made directly starts with both at 0.
  static const TTabelaJSON<R> tabela(
      {
          C::Inteiro("WebServicePorta", &R::WebServicePorta, 8080),
          C::Inteiro("WebServiceRESTFullPorta", &R::WebServiceRESTFullPorta, 9000),
          C::Objeto("BancodeDados", &R::FBancodeDados, &TCfgBancodeDadosHelper::fromJSON, &TCfgBancodeDadosHelper::toJSON),
          C::Objeto("Importacao", &R::FImportacao, &TCfgImportacaoHelper::fromJSON, &TCfgImportacaoHelper::toJSON),
          C::Objeto("ImpCanSeg", &R::FImpCanSeg, &TCfgImpCanSegHelper::fromJSON, &TCfgImpCanSegHelper::toJSON),
          C::Objeto("Replicacao", &R::FReplicacao, &TCfgReplicacaoHelper::fromJSON, &TCfgReplicacaoHelper::toJSON),
          C::Objeto("Inutilizacao", &R::FInutilizacao, &TCfgInutilizacaoHelper::fromJSON, &TCfgInutilizacaoHelper::toJSON),
          C::Objeto("Proxy", &R::FProxy, &TCfgProxyHelper::fromJSON, &TCfgProxyHelper::toJSON),
          C::Lista("ListaCfgEmpresa", &R::FListaCfgEmpresa, +[](const TJSONValue* a) { return TCfgEmpresaHelper::ListaFromJSON(a); }, +[](const TVexollList<TCfgEmpresa>& l) { return TCfgEmpresaHelper::ListaToJSON(l); }),
          C::Lista("ListaCfgSAT", &R::FListaCfgSAT, +[](const TJSONValue* a) { return TCfgSATHelper::ListaFromJSON(a); }, +[](const TVexollList<TCfgSAT>& l) { return TCfgSATHelper::ListaToJSON(l); }),
          C::Objeto("ServicoImpressaoNFe", &R::FServicoImpressaoNFe, &TCfgServicoImpressaoNFeHelper::fromJSON, &TCfgServicoImpressaoNFeHelper::toJSON),
          C::Objeto("ServicoImpressaoCTe", &R::FServicoImpressaoCTe, &TCfgServicoImpressaoCTeHelper::fromJSON, &TCfgServicoImpressaoCTeHelper::toJSON),
          C::Objeto("ServicoImpressaoMDFe", &R::FServicoImpressaoMDFe, &TCfgServicoImpressaoMDFeHelper::fromJSON, &TCfgServicoImpressaoMDFeHelper::toJSON),
          C::Objeto("ServicoNFSe", &R::FServicoNFSe, &TCfgServicoNFSeHelper::fromJSON, &TCfgServicoNFSeHelper::toJSON),
          C::Lista("ListaImpressoraLocal", &R::FListaImpressoraLocal, +[](const TJSONValue* a) { return TImpressoraHelper::fromJSONArray(a); }, +[](const TVexollList<TImpressora>& l) { return TImpressoraHelper::ListaToJSON(l); }),
          C::Objeto("IntegracaoTabFis", &R::FIntegracaoTabFis, &TCfgIntegracaoHelper::fromJSON, &TCfgIntegracaoHelper::toJSON),
          C::Objeto("IntegracaoPosControle", &R::FIntegracaoPosControle, &TCfgIntegracaoHelper::fromJSON, &TCfgIntegracaoHelper::toJSON),
          C::Objeto("IntegracaoSkyhub", &R::FIntegracaoSkyhub, &TCfgIntegracaoHelper::fromJSON, &TCfgIntegracaoHelper::toJSON),
          C::Objeto("ImportaNfePropria", &R::FIntegracaoImportaNfePropria, &TCfgIntegracaoArquivoHelper::fromJSON, &TCfgIntegracaoArquivoHelper::toJSON).ComLeitura(LerImportaNfePropria),
          C::Objeto("IntegracaoZevu", &R::FIntegracaoZevu, &TCfgIntegracaoHelper::fromJSON, &TCfgIntegracaoHelper::toJSON),
          C::Objeto("Zevu", &R::FZevu, &TCfgBancodeDadosZevuHelper::fromJSON, &TCfgBancodeDadosZevuHelper::toJSON),
          C::Flag("AtivaLimparLog", &R::AtivaLimparLog),
          C::Inteiro("ManterDiasLog", &R::ManterDiasLog),
          C::Objeto("BuscaDFe", &R::FBuscaDFe, &TCfgBuscaDFeHelper::fromJSON, &TCfgBuscaDFeHelper::toJSON),
          C::Objeto("ManifestaDFe", &R::FManifestaDFe, &TCfgBuscaDFeHelper::fromJSON, &TCfgBuscaDFeHelper::toJSON),
          C::Objeto("DownloadDFe", &R::FDownloadDFe, &TCfgBuscaDFeHelper::fromJSON, &TCfgBuscaDFeHelper::toJSON),
          C::Objeto("VerificacaoCanceladas", &R::FVerificacaoCanceladas, &TCfgVerificacaoCanceladasHelper::fromJSON, &TCfgVerificacaoCanceladasHelper::toJSON),
          C::Objeto("IntegracaoMercos", &R::FIntegracaoMercos, &TCfgIntegracaoHelper::fromJSON, &TCfgIntegracaoHelper::toJSON),
          C::Objeto("IntegracaoTarvo", &R::FIntegracaoTarvo, &TCfgIntegracaoHelper::fromJSON, &TCfgIntegracaoHelper::toJSON),
          C::Objeto("IntegracaoConsistem", &R::FIntegracaoConsistem, &TCfgIntegracaoHelper::fromJSON, &TCfgIntegracaoHelper::toJSON),
          C::Objeto("IntegracaoMagazord", &R::FIntegracaoMagazord, &TCfgIntegracaoHelper::fromJSON, &TCfgIntegracaoHelper::toJSON),
          C::Objeto("IntegracaoGIMPLUS", &R::FIntegracaoGIMPLUS, &TCfgIntegracaoHelper::fromJSON, &TCfgIntegracaoHelper::toJSON),
          C::Objeto("IntegracaoWebStore", &R::FIntegracaoWebStore, &TCfgIntegracaoHelper::fromJSON, &TCfgIntegracaoHelper::toJSON),
          C::Objeto("IntegracaoNotaMultiplasFiliais", &R::FIntegracaoNotaMultiplasFiliais, &TCfgIntegracaoHelper::fromJSON, &TCfgIntegracaoHelper::toJSON),
          C::Objeto("IntegracaoAutomaticaTIs", &R::FIntegracaoAutomaticaTIs, &TCfgIntegracaoHelper::fromJSON, &TCfgIntegracaoHelper::toJSON),
          C::Gancho("ListaCfgEmpresa", LerProxyDasEmpresas, nullptr).SoLeitura(),
          C::Gancho("Zevu", LerIntegracaoZevuDoBanco, nullptr).SoLeitura(),
          C::Objeto("Duimp", &R::FDuimp, &TCfgDUIMPHelper::fromJSON, &TCfgDUIMPHelper::toJSON).SoLeitura(),
      },
      // the reader's order
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 35, 9, 10, 11, 12, 13, 14, 15, 16, 20, 17, 19, 36, 18, 23, 24, 25, 26, 21, 22, 27, 28, 29, 30, 31, 32, 33, 34, 37});
  // All callers share this one table, so toJSON applies its CNPJ filter through the result of
  // ComEscrita and not by changing the entry here.
  return tabela;
}

}  // namespace vx::core
