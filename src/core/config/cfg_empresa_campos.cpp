// generated from tools/gen/config_records/cfg_empresa.tsv by tools/gen/config_records/generate.py; edit those, not this file
#include "core/config/cfg_empresa_campos.h"

#include "core/config/cfg_email.h"
#include "core/config/cfg_empresa.h"
#include "core/config/cfg_impressao.h"
#include "core/config/cfg_integracoes.h"
#include "core/config/cfg_web_service.h"

namespace vx::core {

// The getters below share this pattern: test the field, make and store a record if it is null,
// return the shared pointer. The caller gets the same object the company holds, so edits through
// it change the company. After a SetObj... call, pointers handed out earlier still refer to the
// old record. The constructor has already run nearly all of these getters, so creation here
// matters mainly after a setter was given null.
std::shared_ptr<TCfgCertificado> TCfgEmpresaCampos::GetCertificado() {
  // make_shared needs the complete type, which is why this file includes the record headers while
  // its own header only declares the classes.
  if (!FCertificado) FCertificado = std::make_shared<TCfgCertificado>();
  return FCertificado;
}

// The constructor does not call this one, so FDUIMP stays null in a new company until something
// asks for it. A mere look through this getter therefore changes the company from holding no DUIMP
// record to holding a default one.
std::shared_ptr<TCfgDUIMP> TCfgEmpresaCampos::GetDUIMP() {
  if (!FDUIMP) FDUIMP = std::make_shared<TCfgDUIMP>();
  return FDUIMP;
}

std::shared_ptr<TCfgWebService> TCfgEmpresaCampos::GetWebService() {
  if (!FWebService) FWebService = std::make_shared<TCfgWebService>();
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

// FFilialTabelaCST has the same type but is a separate pointer: this getter neither reads it nor
// falls back on it when FWebServiceNFSe is null.
std::shared_ptr<TCfgWebServiceNFSe> TCfgEmpresaCampos::GetWebServiceNFSe() {
  if (!FWebServiceNFSe) FWebServiceNFSe = std::make_shared<TCfgWebServiceNFSe>();
  return FWebServiceNFSe;
}

std::shared_ptr<TCfgImpressaoNFSe> TCfgEmpresaCampos::GetImpressaoNFSe() {
  if (!FImpressaoNFSe) FImpressaoNFSe = std::make_shared<TCfgImpressaoNFSe>();
  return FImpressaoNFSe;
}

// InscricaoMunicipal in this record is one half of the test in GetEmissaoNFSeAtivo, so an edit
// through the returned pointer can change that answer at once.
std::shared_ptr<TCfgDadosNFSe> TCfgEmpresaCampos::GetDadosNFSe() {
  if (!FDadosNFSe) FDadosNFSe = std::make_shared<TCfgDadosNFSe>();
  return FDadosNFSe;
}

std::shared_ptr<TCfgPosControle> TCfgEmpresaCampos::GetPosControle() {
  if (!FPosControle) FPosControle = std::make_shared<TCfgPosControle>();
  return FPosControle;
}

// A new record starts from its own defaults; nothing is copied from FImpressaoNFe.
std::shared_ptr<TCfgImpressaoCTe> TCfgEmpresaCampos::GetImpressaoCTe() {
  if (!FImpressaoCTe) FImpressaoCTe = std::make_shared<TCfgImpressaoCTe>();
  return FImpressaoCTe;
}

std::shared_ptr<TCfgImpressaoMDFe> TCfgEmpresaCampos::GetImpressaoMDFe() {
  if (!FImpressaoMDFe) FImpressaoMDFe = std::make_shared<TCfgImpressaoMDFe>();
  return FImpressaoMDFe;
}

// The CTe, MDFe and SAT services have their own record types and take no settings from FWebService
// when they are created.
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

// A non-null integration record does not mean that the partner is in use, because the constructor
// creates one for every company.
std::shared_ptr<TCfgSkyhub> TCfgEmpresaCampos::GetSkyhub() {
  if (!FSkyhub) FSkyhub = std::make_shared<TCfgSkyhub>();
  return FSkyhub;
}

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

// The field is the usual F prefix on a name that itself begins with F.
std::shared_ptr<TCfgIntegracaoFRAGA> TCfgEmpresaCampos::GetFRAGA() {
  if (!FFRAGA) FFRAGA = std::make_shared<TCfgIntegracaoFRAGA>();
  return FFRAGA;
}

std::shared_ptr<TCfgIntegracaoWebStore> TCfgEmpresaCampos::GetWebStore() {
  if (!FWebStore) FWebStore = std::make_shared<TCfgIntegracaoWebStore>();
  return FWebStore;
}

// Spelled with a lower-case g, unlike the other getters; the constructor relies on this spelling.
std::shared_ptr<TCfgIntegracaoDorvak> TCfgEmpresaCampos::getDorvak() {
  if (!FDorvak) FDorvak = std::make_shared<TCfgIntegracaoDorvak>();
  return FDorvak;
}

// Ties the company's JSON keys to its fields. Sub-records are reached through the protected F...
// pointers, which the friend declaration in the header allows, and each row names the helper
// functions that convert its record. Email alone uses ObjetoOpcional, as it may be missing. The
// DUIMP values have no object of their own: six keys sit directly in the company and are mapped
// onto FDUIMP, with GetDUIMP named beside it. FilialTabelaCST has no row. Renaming the "CNPJ" key
// would leave that field empty, and ListaFromJSON would then drop the companies.
template <>
const TTabelaJSON<TCfgEmpresa>& TabelaJSON<TCfgEmpresa>() {
  using R = TCfgEmpresa;
  using C = TCampoJSON<R>;
  // Initialised once, on the first call. The true in the NFeOffLineCheckout row matches that
  // field's initial value in the header, so the two should change together. The Magazord and
  // WebStore helpers spell their functions fromJson and toJson, so their rows cannot be copied
  // from the others unchanged.
  static const TTabelaJSON<R> tabela(
      {
          C::Flag("Ativo", &R::Ativo),
          C::Texto("CNPJ", &R::CNPJ),
          C::Texto("Nome", &R::Nome),
          C::Texto("DANFEImpressora", &R::DANFEImpressora),
          C::Texto("PathSalvar", &R::PathSalvar),
          C::Texto("PathNumNot", &R::PathNumNot),
          C::Cifrado("IdToken", &R::IdToken),
          C::Cifrado("Token", &R::Token),
          C::Flag("NFeOffLineCheckout", &R::NFeOffLineCheckout, true),
          C::Texto("CodigoFilial", &R::CodigoFilial),
          C::Objeto("Certificado", &R::FCertificado, &TCfgCertificadoHelper::fromJSON, &TCfgCertificadoHelper::toJSON),
          C::Objeto("WebService", &R::FWebService, &TCfgWebServiceHelper::fromJSON, &TCfgWebServiceHelper::toJSON),
          C::Objeto("WebServiceNFSe", &R::FWebServiceNFSe, &TCfgWebServiceNFSeHelper::fromJSON, &TCfgWebServiceNFSeHelper::toJSON),
          C::Objeto("WebServiceCTe", &R::FWebServiceCTe, &TCfgWebServiceCTeHelper::fromJSON, &TCfgWebServiceCTeHelper::toJSON),
          C::Objeto("WebServiceMDFe", &R::FWebServiceMDFe, &TCfgWebServiceMDFeHelper::fromJSON, &TCfgWebServiceMDFeHelper::toJSON),
          C::Objeto("WebServiceSAT", &R::FWebServiceSAT, &TCfgWebServiceSATHelper::fromJSON, &TCfgWebServiceSATHelper::toJSON),
          C::ObjetoOpcional("Email", &R::FEmail, &TCfgEmailHelper::fromJSON, &TCfgEmailHelper::toJSON),
          C::Objeto("ImpressaoNFe", &R::FImpressaoNFe, &TCfgImpressaoNFeHelper::fromJSON, &TCfgImpressaoNFeHelper::toJSON),
          C::Objeto("ImpressaoNFSe", &R::FImpressaoNFSe, &TCfgImpressaoNFSeHelper::fromJSON, &TCfgImpressaoNFSeHelper::toJSON),
          C::Objeto("ImpressaoCTe", &R::FImpressaoCTe, &TCfgImpressaoCTeHelper::fromJSON, &TCfgImpressaoCTeHelper::toJSON),
          C::Objeto("ImpressaoMDFe", &R::FImpressaoMDFe, &TCfgImpressaoMDFeHelper::fromJSON, &TCfgImpressaoMDFeHelper::toJSON),
          C::Objeto("Boleto", &R::FBoleto, &TCfgBoletoHelper::fromJSON, &TCfgBoletoHelper::toJSON),
          C::Objeto("DadosNFSe", &R::FDadosNFSe, &TCfgDadosNFSeHelper::fromJSON, &TCfgDadosNFSeHelper::toJSON),
          C::Objeto("PosControle", &R::FPosControle, &TCfgPosControleHelper::fromJSON, &TCfgPosControleHelper::toJSON),
          C::Objeto("Manifestacao", &R::FManifestacao, &TCfgManifestacaoHelper::fromJSON, &TCfgManifestacaoHelper::toJSON),
          C::Objeto("Skyhub", &R::FSkyhub, &TCfgSkyhubHelper::fromJSON, &TCfgSkyhubHelper::toJSON),
          C::Objeto("Mercos", &R::FMercos, &TCfgIntegracaoMercosHelper::fromJSON, &TCfgIntegracaoMercosHelper::toJSON),
          C::Objeto("Tarvo", &R::FTarvo, &TCfgIntegracaoTarvoHelper::fromJSON, &TCfgIntegracaoTarvoHelper::toJSON),
          C::Objeto("Dorvak", &R::FDorvak, &TCfgIntegracaoDorvakHelper::fromJSON, &TCfgIntegracaoDorvakHelper::toJSON),
          C::Objeto("Consistem", &R::FConsistem, &TCfgIntegracaoConsistemHelper::fromJSON, &TCfgIntegracaoConsistemHelper::toJSON),
          C::Objeto("Magazord", &R::FMagazord, &TCfgIntegracaoMagazordHelper::fromJson, &TCfgIntegracaoMagazordHelper::toJson),
          C::Objeto("GIMPLUS", &R::FGIMPLUS, &TCfgIntegracaoGIMPLUSHelper::fromJSON, &TCfgIntegracaoGIMPLUSHelper::toJSON),
          C::Objeto("WebStore", &R::FWebStore, &TCfgIntegracaoWebStoreHelper::fromJson, &TCfgIntegracaoWebStoreHelper::toJson),
          C::Objeto("FRAGA", &R::FFRAGA, &TCfgIntegracaoFRAGAHelper::fromJSON, &TCfgIntegracaoFRAGAHelper::toJSON),
          C::Texto("ImpressoraSeparacao", &R::ImpressoraSeparacao),
          C::Texto("ModeloSeparacao", &R::ModeloSeparacao),
          C::Texto("ImpressoraDeclaracaoTransporte", &R::ImpressoraDeclaracaoTransporte),
          C::Texto("ModeloDeclaracaoTransporte", &R::ModeloDeclaracaoTransporte),
          C::Texto("ImpressoraComprovanteDeposito", &R::ImpressoraComprovanteDeposito),
          C::Texto("ModeloComprovanteDeposito", &R::ModeloComprovanteDeposito),
          C::Texto("URLAPI", C::DoGuardado<&R::FDUIMP, &R::GetDUIMP, &TCfgDUIMP::URLAPI>()),
          C::Texto("URLDUIMP", C::DoGuardado<&R::FDUIMP, &R::GetDUIMP, &TCfgDUIMP::URLDUIMP>()),
          C::Texto("URLDUIMPItem", C::DoGuardado<&R::FDUIMP, &R::GetDUIMP, &TCfgDUIMP::URLDUIMPItem>()),
          C::Texto("URLDUIMPAutenticar", C::DoGuardado<&R::FDUIMP, &R::GetDUIMP, &TCfgDUIMP::URLDUIMPAutenticar>()),
          C::Texto("CertificadoDUIMP", C::DoGuardado<&R::FDUIMP, &R::GetDUIMP, &TCfgDUIMP::CertificadoDUIMP>()),
          C::Cifrado("PassphraseDUIMP", C::DoGuardado<&R::FDUIMP, &R::GetDUIMP, &TCfgDUIMP::PassphraseDUIMP>()),
      });
  // The table outlives the call because it is static, so callers may keep the reference.
  return tabela;
}

}  // namespace vx::core
