// generated from the configuration record tables; edit their source, not this file
#include "core/config/cfg_json_campos.h"

#include <rapidjson/document.h>

#include "core/config/cfg_banco_de_dados.h"
#include "core/config/cfg_email.h"
#include "core/config/cfg_empresa.h"
#include "core/config/cfg_equipamentos.h"
#include "core/config/cfg_impressao.h"
#include "core/config/cfg_integracoes.h"
#include "core/config/cfg_servicos.h"
#include "core/config/cfg_web_service.h"
#include "core/config/cfg_json_base.h"
#include "enums/t_enum.h"

namespace vx::core {

// Moves configuration records between memory and JSON, member by member: a Ler function fills a
// record and a Gravar function adds its members to an object, though two service records have only
// the reader. A reader passes a default with each lookup, so the defaults here, not those of the
// classes, decide what an absent member becomes. TCfgEmpresa is the root of the integration,
// printing and web service records and hands each nested object to that record's Helper. Names and
// the Cript, date and enum conversions must agree within a pair, or a saved value doesn't come
// back.
void LerTCfgEmpresa(TCfgEmpresa& r, const TJSONValue* pJSON) {
  r.Ativo = TJSONUtil::GetBool(pJSON, "Ativo", false);
  r.CNPJ = TJSONUtil::GetStr(pJSON, "CNPJ", "");
  r.Nome = TJSONUtil::GetStr(pJSON, "Nome", "");
  r.DANFEImpressora = TJSONUtil::GetStr(pJSON, "DANFEImpressora", "");
  r.PathSalvar = TJSONUtil::GetStr(pJSON, "PathSalvar", "");
  r.PathNumNot = TJSONUtil::GetStr(pJSON, "PathNumNot", "");
  // IdToken and Token go through GetCript here and SetCript in GravarTCfgEmpresa. Changing just
  // one side to the plain string calls would leave the stored form in the record, or put the bare
  // token in the JSON.
  r.IdToken = TJSONUtil::GetCript(pJSON, "IdToken", "");
  r.Token = TJSONUtil::GetCript(pJSON, "Token", "");
  // The default is true, unlike that of Ativo: a JSON without this member turns the option on, so
  // only an explicit false turns it off.
  r.NFeOffLineCheckout = TJSONUtil::GetBool(pJSON, "NFeOffLineCheckout", true);
  r.CodigoFilial = TJSONUtil::GetStr(pJSON, "CodigoFilial", "");
  // From here on each nested record is built by its Helper from what ObjetoExato finds under that
  // exact name, and the setter then puts it in r. The result of ObjetoExato isn't checked here, so
  // what a record looks like when its object is absent is settled in the Helper.
  r.SetObjCertificado(TCfgCertificadoHelper::fromJSON(ObjetoExato(pJSON, "Certificado")));
  r.SetObjWebService(TCfgWebServiceHelper::fromJSON(ObjetoExato(pJSON, "WebService")));
  r.SetObjWebServiceNFSe(TCfgWebServiceNFSeHelper::fromJSON(ObjetoExato(pJSON, "WebServiceNFSe")));
  r.SetObjWebServiceCTe(TCfgWebServiceCTeHelper::fromJSON(ObjetoExato(pJSON, "WebServiceCTe")));
  r.SetObjWebServiceMDFe(TCfgWebServiceMDFeHelper::fromJSON(ObjetoExato(pJSON, "WebServiceMDFe")));
  r.SetObjWebServiceSAT(TCfgWebServiceSATHelper::fromJSON(ObjetoExato(pJSON, "WebServiceSAT")));
  r.SetObjEmail(TCfgEmailHelper::fromJSON(ObjetoExato(pJSON, "Email")));
  r.SetObjImpressaoNFe(TCfgImpressaoNFeHelper::fromJSON(ObjetoExato(pJSON, "ImpressaoNFe")));
  r.SetObjImpressaoNFSe(TCfgImpressaoNFSeHelper::fromJSON(ObjetoExato(pJSON, "ImpressaoNFSe")));
  r.SetObjImpressaoCTe(TCfgImpressaoCTeHelper::fromJSON(ObjetoExato(pJSON, "ImpressaoCTe")));
  r.SetObjImpressaoMDFe(TCfgImpressaoMDFeHelper::fromJSON(ObjetoExato(pJSON, "ImpressaoMDFe")));
  r.SetObjBoleto(TCfgBoletoHelper::fromJSON(ObjetoExato(pJSON, "Boleto")));
  r.SetObjDadosNFSe(TCfgDadosNFSeHelper::fromJSON(ObjetoExato(pJSON, "DadosNFSe")));
  r.SetObjPosControle(TCfgPosControleHelper::fromJSON(ObjetoExato(pJSON, "PosControle")));
  r.SetObjManifestacao(TCfgManifestacaoHelper::fromJSON(ObjetoExato(pJSON, "Manifestacao")));
  r.SetObjSkyhub(TCfgSkyhubHelper::fromJSON(ObjetoExato(pJSON, "Skyhub")));
  r.SetObjMercos(TCfgIntegracaoMercosHelper::fromJSON(ObjetoExato(pJSON, "Mercos")));
  r.SetObjTarvo(TCfgIntegracaoTarvoHelper::fromJSON(ObjetoExato(pJSON, "Tarvo")));
  r.SetObjDorvak(TCfgIntegracaoDorvakHelper::fromJSON(ObjetoExato(pJSON, "Dorvak")));
  r.SetObjConsistem(TCfgIntegracaoConsistemHelper::fromJSON(ObjetoExato(pJSON, "Consistem")));
  // The Magazord and WebStore helpers spell their methods fromJson and toJson, while the other
  // helpers called here use fromJSON and toJSON.
  r.SetObjMagazord(TCfgIntegracaoMagazordHelper::fromJson(ObjetoExato(pJSON, "Magazord")));
  r.SetObjGIMPLUS(TCfgIntegracaoGIMPLUSHelper::fromJSON(ObjetoExato(pJSON, "GIMPLUS")));
  r.SetObjWebStore(TCfgIntegracaoWebStoreHelper::fromJson(ObjetoExato(pJSON, "WebStore")));
  r.SetObjFRAGA(TCfgIntegracaoFRAGAHelper::fromJSON(ObjetoExato(pJSON, "FRAGA")));
  r.ImpressoraSeparacao = TJSONUtil::GetStr(pJSON, "ImpressoraSeparacao", "");
  r.ModeloSeparacao = TJSONUtil::GetStr(pJSON, "ModeloSeparacao", "");
  r.ImpressoraDeclaracaoTransporte = TJSONUtil::GetStr(pJSON, "ImpressoraDeclaracaoTransporte", "");
  r.ModeloDeclaracaoTransporte = TJSONUtil::GetStr(pJSON, "ModeloDeclaracaoTransporte", "");
  r.ImpressoraComprovanteDeposito = TJSONUtil::GetStr(pJSON, "ImpressoraComprovanteDeposito", "");
  r.ModeloComprovanteDeposito = TJSONUtil::GetStr(pJSON, "ModeloComprovanteDeposito", "");
  // The six DUIMP members lie directly in the TCfgEmpresa object, not in a nested one: a URLAPI at
  // this level ends up in GetDUIMP()->URLAPI. No setter supplies that record as one does for the
  // others, so GetDUIMP() must already return an object when this runs.
  r.GetDUIMP()->URLAPI = TJSONUtil::GetStr(pJSON, "URLAPI", "");
  r.GetDUIMP()->URLDUIMP = TJSONUtil::GetStr(pJSON, "URLDUIMP", "");
  r.GetDUIMP()->URLDUIMPItem = TJSONUtil::GetStr(pJSON, "URLDUIMPItem", "");
  r.GetDUIMP()->URLDUIMPAutenticar = TJSONUtil::GetStr(pJSON, "URLDUIMPAutenticar", "");
  r.GetDUIMP()->CertificadoDUIMP = TJSONUtil::GetStr(pJSON, "CertificadoDUIMP", "");
  r.GetDUIMP()->PassphraseDUIMP = TJSONUtil::GetCript(pJSON, "PassphraseDUIMP", "");
}

// Takes r by non-const reference, as GravarTCfgServicoNFSe does, while the other writers take a
// const one; both of these reach sub-records through getters of r. pJSON has to be an object that
// can take members, such as the new one GravarRegistro passes. Members are found by name on
// reading, so their order here carries no meaning.
void GravarTCfgEmpresa(TCfgEmpresa& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "Ativo", TJSONUtil::SetBool(r.Ativo));
  TJSONUtil::Add(pJSON, "CNPJ", TJSONUtil::SetStr(r.CNPJ));
  TJSONUtil::Add(pJSON, "Nome", TJSONUtil::SetStr(r.Nome));
  TJSONUtil::Add(pJSON, "DANFEImpressora", TJSONUtil::SetStr(r.DANFEImpressora));
  TJSONUtil::Add(pJSON, "PathSalvar", TJSONUtil::SetStr(r.PathSalvar));
  TJSONUtil::Add(pJSON, "PathNumNot", TJSONUtil::SetStr(r.PathNumNot));
  TJSONUtil::Add(pJSON, "IdToken", TJSONUtil::SetCript(r.IdToken));
  TJSONUtil::Add(pJSON, "Token", TJSONUtil::SetCript(r.Token));
  TJSONUtil::Add(pJSON, "NFeOffLineCheckout", TJSONUtil::SetBool(r.NFeOffLineCheckout));
  TJSONUtil::Add(pJSON, "CodigoFilial", TJSONUtil::SetStr(r.CodigoFilial));
  // The sub-records are dereferenced with no test, so each getter has to return an object even if
  // the JSON that was read lacked that section. Email is the one exception.
  TJSONUtil::Add(pJSON, "Certificado", TCfgCertificadoHelper::toJSON(*r.GetCertificado()));
  TJSONUtil::Add(pJSON, "WebService", TCfgWebServiceHelper::toJSON(*r.GetWebService()));
  TJSONUtil::Add(pJSON, "WebServiceNFSe", TCfgWebServiceNFSeHelper::toJSON(*r.GetWebServiceNFSe()));
  TJSONUtil::Add(pJSON, "WebServiceCTe", TCfgWebServiceCTeHelper::toJSON(*r.GetWebServiceCTe()));
  TJSONUtil::Add(pJSON, "WebServiceMDFe", TCfgWebServiceMDFeHelper::toJSON(*r.GetWebServiceMDFe()));
  TJSONUtil::Add(pJSON, "WebServiceSAT", TCfgWebServiceSATHelper::toJSON(*r.GetWebServiceSAT()));
  // r.Email() may be null, and the member is then written as an explicit JSON null, so the name
  // Email is present either way. Dropping the test would dereference a null pointer for a
  // TCfgEmpresa that has no mail settings.
  TJSONUtil::Add(pJSON, "Email", r.Email() ? TCfgEmailHelper::toJSON(*r.Email()) : TJSONUtil::SetNull());
  TJSONUtil::Add(pJSON, "ImpressaoNFe", TCfgImpressaoNFeHelper::toJSON(*r.GetImpressaoNFe()));
  TJSONUtil::Add(pJSON, "ImpressaoNFSe", TCfgImpressaoNFSeHelper::toJSON(*r.GetImpressaoNFSe()));
  TJSONUtil::Add(pJSON, "ImpressaoCTe", TCfgImpressaoCTeHelper::toJSON(*r.GetImpressaoCTe()));
  TJSONUtil::Add(pJSON, "ImpressaoMDFe", TCfgImpressaoMDFeHelper::toJSON(*r.GetImpressaoMDFe()));
  TJSONUtil::Add(pJSON, "Boleto", TCfgBoletoHelper::toJSON(*r.GetBoleto()));
  TJSONUtil::Add(pJSON, "DadosNFSe", TCfgDadosNFSeHelper::toJSON(*r.GetDadosNFSe()));
  TJSONUtil::Add(pJSON, "PosControle", TCfgPosControleHelper::toJSON(*r.GetPosControle()));
  TJSONUtil::Add(pJSON, "Manifestacao", TCfgManifestacaoHelper::toJSON(*r.GetManifestacao()));
  TJSONUtil::Add(pJSON, "Skyhub", TCfgSkyhubHelper::toJSON(*r.GetSkyhub()));
  TJSONUtil::Add(pJSON, "Mercos", TCfgIntegracaoMercosHelper::toJSON(*r.GetMercos()));
  TJSONUtil::Add(pJSON, "Tarvo", TCfgIntegracaoTarvoHelper::toJSON(*r.GetTarvo()));
  TJSONUtil::Add(pJSON, "Dorvak", TCfgIntegracaoDorvakHelper::toJSON(*r.getDorvak()));
  TJSONUtil::Add(pJSON, "Consistem", TCfgIntegracaoConsistemHelper::toJSON(*r.GetConsistem()));
  TJSONUtil::Add(pJSON, "Magazord", TCfgIntegracaoMagazordHelper::toJson(*r.GetMagazord()));
  TJSONUtil::Add(pJSON, "GIMPLUS", TCfgIntegracaoGIMPLUSHelper::toJSON(*r.GetGIMPLUS()));
  TJSONUtil::Add(pJSON, "WebStore", TCfgIntegracaoWebStoreHelper::toJson(*r.GetWebStore()));
  TJSONUtil::Add(pJSON, "FRAGA", TCfgIntegracaoFRAGAHelper::toJSON(*r.GetFRAGA()));
  TJSONUtil::Add(pJSON, "ImpressoraSeparacao", TJSONUtil::SetStr(r.ImpressoraSeparacao));
  TJSONUtil::Add(pJSON, "ModeloSeparacao", TJSONUtil::SetStr(r.ModeloSeparacao));
  TJSONUtil::Add(pJSON, "ImpressoraDeclaracaoTransporte", TJSONUtil::SetStr(r.ImpressoraDeclaracaoTransporte));
  TJSONUtil::Add(pJSON, "ModeloDeclaracaoTransporte", TJSONUtil::SetStr(r.ModeloDeclaracaoTransporte));
  TJSONUtil::Add(pJSON, "ImpressoraComprovanteDeposito", TJSONUtil::SetStr(r.ImpressoraComprovanteDeposito));
  TJSONUtil::Add(pJSON, "ModeloComprovanteDeposito", TJSONUtil::SetStr(r.ModeloComprovanteDeposito));
  // Written flat to mirror LerTCfgEmpresa. If these six were wrapped in an object of their own,
  // the reader would look for them at this level, find none and fall back to its defaults.
  TJSONUtil::Add(pJSON, "URLAPI", TJSONUtil::SetStr(r.GetDUIMP()->URLAPI));
  TJSONUtil::Add(pJSON, "URLDUIMP", TJSONUtil::SetStr(r.GetDUIMP()->URLDUIMP));
  TJSONUtil::Add(pJSON, "URLDUIMPItem", TJSONUtil::SetStr(r.GetDUIMP()->URLDUIMPItem));
  TJSONUtil::Add(pJSON, "URLDUIMPAutenticar", TJSONUtil::SetStr(r.GetDUIMP()->URLDUIMPAutenticar));
  TJSONUtil::Add(pJSON, "CertificadoDUIMP", TJSONUtil::SetStr(r.GetDUIMP()->CertificadoDUIMP));
  TJSONUtil::Add(pJSON, "PassphraseDUIMP", TJSONUtil::SetCript(r.GetDUIMP()->PassphraseDUIMP));
}

void LerTCfgCertificado(TCfgCertificado& r, const TJSONValue* pJSON) {
  r.Caminho = TJSONUtil::GetStr(pJSON, "Caminho", "");
  r.Senha = TJSONUtil::GetCript(pJSON, "Senha", "");
  r.NumSerie = TJSONUtil::GetStr(pJSON, "NumSerie", "");
  // The default is the date value 0, not the current time, so a certificate whose JSON has no
  // DataVencimento carries that zero date. Code comparing it with today would otherwise take it
  // for a real expiry far in the past.
  r.DataVencimento = TJSONUtil::GetDateTime(pJSON, "DataVencimento", 0);
  r.CNPJ = TJSONUtil::GetStr(pJSON, "CNPJ", "");
}

void GravarTCfgCertificado(const TCfgCertificado& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "Caminho", TJSONUtil::SetStr(r.Caminho));
  TJSONUtil::Add(pJSON, "Senha", TJSONUtil::SetCript(r.Senha));
  // Written through the getter, unlike the other members, which come straight from their fields.
  // The JSON therefore holds what GetNumSerie() returns, and the next read stores that result in
  // the NumSerie field.
  TJSONUtil::Add(pJSON, "NumSerie", TJSONUtil::SetStr(r.GetNumSerie()));
  // The format is named only on writing; GetDateTime in the reader gets just the member name and
  // the default. A change to kFormatoDataHoraCfg must therefore stay within what GetDateTime can
  // parse, or saved dates are lost on the next read.
  TJSONUtil::Add(pJSON, "DataVencimento", TJSONUtil::SetDateTime(r.DataVencimento, kFormatoDataHoraCfg));
  TJSONUtil::Add(pJSON, "CNPJ", TJSONUtil::SetStr(r.CNPJ));
}

void LerTCfgWebService(TCfgWebService& r, const TJSONValue* pJSON) {
  r.UF = TJSONUtil::GetStr(pJSON, "UF", "");
  // Ambiente stays a plain number here and in the CTe and MDFe records, whereas TCfgWebServiceNFSe
  // turns its Ambiente into an enum. Nothing in this function checks the range, so users of the
  // record have to be ready for an unexpected number.
  r.Ambiente = TJSONUtil::GetInt(pJSON, "Ambiente", 0);
  r.ProcessamentoAssincronoNFe = TJSONUtil::GetBool(pJSON, "ProcessamentoAssincronoNFe", false);
  // The four limits have separate defaults and don't inherit from each other: a JSON holding only
  // TimeOutNFe 45 gives 45, 3, 60 and 120 for TimeOutNFe, TimeOutNFCe, TimeOutInutilizacao and
  // TimeOutWebService.
  r.TimeOutNFe = TJSONUtil::GetInt(pJSON, "TimeOutNFe", 30);
  r.TimeOutNFCe = TJSONUtil::GetInt(pJSON, "TimeOutNFCe", 3);
  r.TimeOutInutilizacao = TJSONUtil::GetInt(pJSON, "TimeOutInutilizacao", 60);
  r.TimeOutWebService = TJSONUtil::GetInt(pJSON, "TimeOutWebService", 120);
  // The three SVC members are read independently. With UtilizarSVCNFe false the record can still
  // carry hours and a start date, so those two values alone don't show that the option is on.
  r.UtilizarSVCNFe = TJSONUtil::GetBool(pJSON, "UtilizarSVCNFe", false);
  r.UtilizarSVCNFeHoras = TJSONUtil::GetInt(pJSON, "UtilizarSVCNFeHoras", 0);
  r.DataInicioSVCNFe = TJSONUtil::GetDateTime(pJSON, "DataInicioSVCNFe", 0);
}

// All ten members are written, even those that equal a reader default. Once a configuration has
// been saved its values are fixed in the JSON, and a later change of a default in
// LerTCfgWebService affects only objects that lack the member.
void GravarTCfgWebService(const TCfgWebService& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "UF", TJSONUtil::SetStr(r.UF));
  TJSONUtil::Add(pJSON, "Ambiente", TJSONUtil::SetInt(r.Ambiente));
  TJSONUtil::Add(pJSON, "ProcessamentoAssincronoNFe", TJSONUtil::SetBool(r.ProcessamentoAssincronoNFe));
  TJSONUtil::Add(pJSON, "TimeOutNFe", TJSONUtil::SetInt(r.TimeOutNFe));
  TJSONUtil::Add(pJSON, "TimeOutNFCe", TJSONUtil::SetInt(r.TimeOutNFCe));
  TJSONUtil::Add(pJSON, "TimeOutInutilizacao", TJSONUtil::SetInt(r.TimeOutInutilizacao));
  TJSONUtil::Add(pJSON, "TimeOutWebService", TJSONUtil::SetInt(r.TimeOutWebService));
  TJSONUtil::Add(pJSON, "UtilizarSVCNFe", TJSONUtil::SetBool(r.UtilizarSVCNFe));
  TJSONUtil::Add(pJSON, "UtilizarSVCNFeHoras", TJSONUtil::SetInt(r.UtilizarSVCNFeHoras));
  TJSONUtil::Add(pJSON, "DataInicioSVCNFe", TJSONUtil::SetDateTime(r.DataInicioSVCNFe, kFormatoDataHoraCfg));
}

void LerTCfgWebServiceNFSe(TCfgWebServiceNFSe& r, const TJSONValue* pJSON) {
  r.CodigoMunicipioIbge = TJSONUtil::GetStr(pJSON, "CodigoMunicipioIbge", "");
  // The default 0 also passes through AmbienteSEFAZFromInt, so that function decides which enum
  // value an absent member gives. It has to stay the inverse of AmbienteSEFAZToInt, which the
  // writer uses.
  r.Ambiente = enums::TEnum::AmbienteSEFAZFromInt(TJSONUtil::GetInt(pJSON, "Ambiente", 0));
  r.Usuario = TJSONUtil::GetStr(pJSON, "Usuario", "");
  r.Senha = TJSONUtil::GetStr(pJSON, "Senha", "");
  // ModoEnvio travels as text, while Ambiente in the same object travels as a number. The default
  // text goes through ModoEnvioNFSeFromStr like any other, so the mode of a JSON without this
  // member is chosen there.
  r.ModoEnvio = enums::TEnum::ModoEnvioNFSeFromStr(TJSONUtil::GetStr(pJSON, "ModoEnvio", ""));
  r.FraseSecr = TJSONUtil::GetStr(pJSON, "FraseSecr", "");
  r.ChaveAcesso = TJSONUtil::GetStr(pJSON, "ChaveAcesso", "");
  r.ChaveAutoriz = TJSONUtil::GetStr(pJSON, "ChaveAutoriz", "");
  r.FilialTabelaCST = TJSONUtil::GetStr(pJSON, "FilialTabelaCST", "");
}

void GravarTCfgWebServiceNFSe(const TCfgWebServiceNFSe& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "CodigoMunicipioIbge", TJSONUtil::SetStr(r.CodigoMunicipioIbge));
  TJSONUtil::Add(pJSON, "Ambiente", TJSONUtil::SetInt(enums::TEnum::AmbienteSEFAZToInt(r.Ambiente)));
  TJSONUtil::Add(pJSON, "Usuario", TJSONUtil::SetStr(r.Usuario));
  TJSONUtil::Add(pJSON, "Senha", TJSONUtil::SetStr(r.Senha));
  // The enum goes out as the text that ModoEnvioNFSeFromStr must recognise on the next read. A new
  // mode needs its text in both conversions, or it is saved under a name the reader can't map
  // back.
  TJSONUtil::Add(pJSON, "ModoEnvio", TJSONUtil::SetStr(enums::TEnum::ModoEnvioNFSeToStr(r.ModoEnvio)));
  TJSONUtil::Add(pJSON, "FraseSecr", TJSONUtil::SetStr(r.FraseSecr));
  TJSONUtil::Add(pJSON, "ChaveAcesso", TJSONUtil::SetStr(r.ChaveAcesso));
  TJSONUtil::Add(pJSON, "ChaveAutoriz", TJSONUtil::SetStr(r.ChaveAutoriz));
  TJSONUtil::Add(pJSON, "FilialTabelaCST", TJSONUtil::SetStr(r.FilialTabelaCST));
}

// The value comes from this record's own object, which TCfgEmpresa nests as WebServiceCTe. It
// isn't copied from WebService, so setting Ambiente there leaves CTe as it was.
void LerTCfgWebServiceCTe(TCfgWebServiceCTe& r, const TJSONValue* pJSON) {
  r.Ambiente = TJSONUtil::GetInt(pJSON, "Ambiente", 0);
}

void GravarTCfgWebServiceCTe(const TCfgWebServiceCTe& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "Ambiente", TJSONUtil::SetInt(r.Ambiente));
}

// Like the CTe record, this one has an Ambiente of its own, nested as WebServiceMDFe, so each
// document type can be switched separately.
void LerTCfgWebServiceMDFe(TCfgWebServiceMDFe& r, const TJSONValue* pJSON) {
  r.Ambiente = TJSONUtil::GetInt(pJSON, "Ambiente", 0);
}

void GravarTCfgWebServiceMDFe(const TCfgWebServiceMDFe& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "Ambiente", TJSONUtil::SetInt(r.Ambiente));
}

void LerTCfgWebServiceSAT(TCfgWebServiceSAT& r, const TJSONValue* pJSON) {
  r.ChaveDeSeguranca = TJSONUtil::GetStr(pJSON, "ChaveDeSeguranca", "");
  // A SAT object without UF gets SP. The value isn't taken from the UF of TCfgWebService, so the
  // two can differ within one TCfgEmpresa.
  r.UF = TJSONUtil::GetStr(pJSON, "UF", "SP");
}

void GravarTCfgWebServiceSAT(const TCfgWebServiceSAT& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "ChaveDeSeguranca", TJSONUtil::SetStr(r.ChaveDeSeguranca));
  TJSONUtil::Add(pJSON, "UF", TJSONUtil::SetStr(r.UF));
}

void LerTCfgDadosNFSe(TCfgDadosNFSe& r, const TJSONValue* pJSON) {
  r.InscricaoMunicipal = TJSONUtil::GetStr(pJSON, "InscricaoMunicipal", "");
  r.NaturezaDaOperacao = TJSONUtil::GetStr(pJSON, "NaturezaDaOperacao", "");
  // This flag doesn't gate the next member: AtividadeEconomicaMunicipio is read and saved even
  // when the flag is false, so turning the option off and on again loses nothing.
  r.EnviaAtividadeEconomica = TJSONUtil::GetBool(pJSON, "EnviaAtividadeEconomica", false);
  r.AtividadeEconomicaMunicipio = TJSONUtil::GetStr(pJSON, "AtividadeEconomicaMunicipio", "");
  // The number in the JSON goes through RegTriEspNFSeFromInt, and 0 is what that function gets
  // when the member is absent. It must keep giving a usable value for 0.
  r.RegimeTributarioEspecial = enums::TEnum::RegTriEspNFSeFromInt(TJSONUtil::GetInt(pJSON, "RegimeTributarioEspecial", 0));
  r.CodigoTributacaoMunicipio = TJSONUtil::GetStr(pJSON, "CodigoTributacaoMunicipio", "");
}

void GravarTCfgDadosNFSe(const TCfgDadosNFSe& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "InscricaoMunicipal", TJSONUtil::SetStr(r.InscricaoMunicipal));
  TJSONUtil::Add(pJSON, "NaturezaDaOperacao", TJSONUtil::SetStr(r.NaturezaDaOperacao));
  TJSONUtil::Add(pJSON, "EnviaAtividadeEconomica", TJSONUtil::SetBool(r.EnviaAtividadeEconomica));
  TJSONUtil::Add(pJSON, "AtividadeEconomicaMunicipio", TJSONUtil::SetStr(r.AtividadeEconomicaMunicipio));
  // RegTriEspNFSeToInt has to undo the conversion in the reader. Renumbering the enum's integer
  // form would give a new meaning to configurations already saved.
  TJSONUtil::Add(pJSON, "RegimeTributarioEspecial", TJSONUtil::SetInt(enums::TEnum::RegTriEspNFSeToInt(r.RegimeTributarioEspecial)));
  TJSONUtil::Add(pJSON, "CodigoTributacaoMunicipio", TJSONUtil::SetStr(r.CodigoTributacaoMunicipio));
}

void LerTCfgManifestacao(TCfgManifestacao& r, const TJSONValue* pJSON) {
  // Off unless the JSON says otherwise, so automatic manifestation starts only after an explicit
  // true.
  r.ManifestaAutomaticamente = TJSONUtil::GetBool(pJSON, "ManifestaAutomaticamente", false);
}

void GravarTCfgManifestacao(const TCfgManifestacao& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "ManifestaAutomaticamente", TJSONUtil::SetBool(r.ManifestaAutomaticamente));
}

// Reads DUIMP settings from an object of their own. LerTCfgEmpresa doesn't call this and picks up
// the same six names from its own level, so a seventh member would have to be added in both
// places.
void LerTCfgDUIMP(TCfgDUIMP& r, const TJSONValue* pJSON) {
  r.URLAPI = TJSONUtil::GetStr(pJSON, "URLAPI", "");
  r.URLDUIMP = TJSONUtil::GetCript(pJSON, "URLDUIMP", "");
  r.URLDUIMPItem = TJSONUtil::GetStr(pJSON, "URLDUIMPItem", "");
  r.URLDUIMPAutenticar = TJSONUtil::GetStr(pJSON, "URLDUIMPAutenticar", "");
  r.CertificadoDUIMP = TJSONUtil::GetStr(pJSON, "CertificadoDUIMP", "");
  r.PassphraseDUIMP = TJSONUtil::GetCript(pJSON, "PassphraseDUIMP", "");
}

void GravarTCfgDUIMP(const TCfgDUIMP& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "URLAPI", TJSONUtil::SetStr(r.URLAPI));
  TJSONUtil::Add(pJSON, "URLDUIMP", TJSONUtil::SetCript(r.URLDUIMP));
  TJSONUtil::Add(pJSON, "URLDUIMPItem", TJSONUtil::SetStr(r.URLDUIMPItem));
  TJSONUtil::Add(pJSON, "URLDUIMPAutenticar", TJSONUtil::SetStr(r.URLDUIMPAutenticar));
  TJSONUtil::Add(pJSON, "CertificadoDUIMP", TJSONUtil::SetStr(r.CertificadoDUIMP));
  TJSONUtil::Add(pJSON, "PassphraseDUIMP", TJSONUtil::SetCript(r.PassphraseDUIMP));
}

void LerTCfgEmail(TCfgEmail& r, const TJSONValue* pJSON) {
  r.Host = TJSONUtil::GetStr(pJSON, "Host", "");
  r.Porta = TJSONUtil::GetInt(pJSON, "Porta", 0);
  // The mail record has two numeric enums with different defaults: this one takes 0 when the
  // member is absent, EnviaEmail takes 2.
  r.Criptografia = enums::TEnum::EmailCriptografiaFromInt(TJSONUtil::GetInt(pJSON, "Criptografia", 0));
  r.Usuario = TJSONUtil::GetStr(pJSON, "Usuario", "");
  // Senha is the one member of this record that uses GetCript; Usuario and the addresses are plain
  // strings. GravarTCfgEmail makes the same split with SetCript.
  r.Senha = TJSONUtil::GetCript(pJSON, "Senha", "");
  r.Endereco = TJSONUtil::GetStr(pJSON, "Endereco", "");
  r.Remetente = TJSONUtil::GetStr(pJSON, "Remetente", "");
  r.EmailCCO = TJSONUtil::GetStr(pJSON, "EmailCCO", "");
  r.AssuntoDFe = TJSONUtil::GetStr(pJSON, "AssuntoDFe", "");
  // The message bodies are read with an extra true argument, the subjects without it.
  // GravarTCfgEmail passes the same flag for the same members, and the two must match so that a
  // text goes through corresponding conversions in both directions.
  r.MensagemNFCe = TJSONUtil::GetStr(pJSON, "MensagemNFCe", "", true);
  r.MensagemNFe = TJSONUtil::GetStr(pJSON, "MensagemNFe", "", true);
  r.MensagemCCe = TJSONUtil::GetStr(pJSON, "MensagemCCe", "", true);
  r.MensagemSAT = TJSONUtil::GetStr(pJSON, "MensagemSAT", "", true);
  r.MensagemCTe = TJSONUtil::GetStr(pJSON, "MensagemCTe", "", true);
  r.MensagemMDFe = TJSONUtil::GetStr(pJSON, "MensagemMDFe", "", true);
  // The default is 2, not 0, so a JSON without EnviaEmail and one with EnviaEmail 0 are handed to
  // EnvioEmailFromInt as different numbers.
  r.EnviaEmail = enums::TEnum::EnvioEmailFromInt(TJSONUtil::GetInt(pJSON, "EnviaEmail", 2));
  r.EnvioUnico = TJSONUtil::GetBool(pJSON, "EnvioUnico", false);
  r.AssuntoCancelamentoDFe = TJSONUtil::GetStr(pJSON, "AssuntoCancelamentoDFe", "");
  // The cancellation texts are members of their own. An absent one takes the default given here
  // and not the matching issue text, so MensagemNFe never fills in for MensagemCancelamentoNFe.
  r.MensagemCancelamentoNFCe = TJSONUtil::GetStr(pJSON, "MensagemCancelamentoNFCe", "", true);
  r.MensagemCancelamentoNFe = TJSONUtil::GetStr(pJSON, "MensagemCancelamentoNFe", "", true);
  r.MensagemCancelamentoSAT = TJSONUtil::GetStr(pJSON, "MensagemCancelamentoSAT", "", true);
  r.MensagemCancelamentoCTe = TJSONUtil::GetStr(pJSON, "MensagemCancelamentoCTe", "", true);
  r.MensagemCancelamentoMDFe = TJSONUtil::GetStr(pJSON, "MensagemCancelamentoMDFe", "", true);
  r.AssuntoBoleto = TJSONUtil::GetStr(pJSON, "AssuntoBoleto", "");
  r.MensagemBoleto = TJSONUtil::GetStr(pJSON, "MensagemBoleto", "", true);
  r.AssuntoCotacao = TJSONUtil::GetStr(pJSON, "AssuntoCotacao", "");
  r.AssuntoCotacaoVencedora = TJSONUtil::GetStr(pJSON, "AssuntoCotacaoVencedora", "");
  r.MensagemCotacao = TJSONUtil::GetStr(pJSON, "MensagemCotacao", "", true);
  r.MensagemCotacaoVencedora = TJSONUtil::GetStr(pJSON, "MensagemCotacaoVencedora", "", true);
}

void GravarTCfgEmail(const TCfgEmail& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "Host", TJSONUtil::SetStr(r.Host));
  TJSONUtil::Add(pJSON, "Porta", TJSONUtil::SetInt(r.Porta));
  // Saved as the number from EmailCriptografiaToInt, not as a name, so the numbers have to stay
  // stable for configurations that already exist.
  TJSONUtil::Add(pJSON, "Criptografia", TJSONUtil::SetInt(enums::TEnum::EmailCriptografiaToInt(r.Criptografia)));
  TJSONUtil::Add(pJSON, "Usuario", TJSONUtil::SetStr(r.Usuario));
  TJSONUtil::Add(pJSON, "Senha", TJSONUtil::SetCript(r.Senha));
  TJSONUtil::Add(pJSON, "Endereco", TJSONUtil::SetStr(r.Endereco));
  TJSONUtil::Add(pJSON, "Remetente", TJSONUtil::SetStr(r.Remetente));
  TJSONUtil::Add(pJSON, "EmailCCO", TJSONUtil::SetStr(r.EmailCCO));
  TJSONUtil::Add(pJSON, "AssuntoDFe", TJSONUtil::SetStr(r.AssuntoDFe));
  // The true here answers the true in the reader's GetStr. A new message member needs the flag in
  // both functions, while a new subject, like the Assunto members, goes without it in both.
  TJSONUtil::Add(pJSON, "MensagemNFCe", TJSONUtil::SetStr(r.MensagemNFCe, true));
  TJSONUtil::Add(pJSON, "MensagemNFe", TJSONUtil::SetStr(r.MensagemNFe, true));
  TJSONUtil::Add(pJSON, "MensagemCCe", TJSONUtil::SetStr(r.MensagemCCe, true));
  TJSONUtil::Add(pJSON, "MensagemSAT", TJSONUtil::SetStr(r.MensagemSAT, true));
  TJSONUtil::Add(pJSON, "MensagemCTe", TJSONUtil::SetStr(r.MensagemCTe, true));
  TJSONUtil::Add(pJSON, "MensagemMDFe", TJSONUtil::SetStr(r.MensagemMDFe, true));
  TJSONUtil::Add(pJSON, "EnviaEmail", TJSONUtil::SetInt(enums::TEnum::EnvioEmailToInt(r.EnviaEmail)));
  TJSONUtil::Add(pJSON, "EnvioUnico", TJSONUtil::SetBool(r.EnvioUnico));
  TJSONUtil::Add(pJSON, "AssuntoCancelamentoDFe", TJSONUtil::SetStr(r.AssuntoCancelamentoDFe));
  TJSONUtil::Add(pJSON, "MensagemCancelamentoNFCe", TJSONUtil::SetStr(r.MensagemCancelamentoNFCe, true));
  TJSONUtil::Add(pJSON, "MensagemCancelamentoNFe", TJSONUtil::SetStr(r.MensagemCancelamentoNFe, true));
  TJSONUtil::Add(pJSON, "MensagemCancelamentoSAT", TJSONUtil::SetStr(r.MensagemCancelamentoSAT, true));
  TJSONUtil::Add(pJSON, "MensagemCancelamentoCTe", TJSONUtil::SetStr(r.MensagemCancelamentoCTe, true));
  TJSONUtil::Add(pJSON, "MensagemCancelamentoMDFe", TJSONUtil::SetStr(r.MensagemCancelamentoMDFe, true));
  TJSONUtil::Add(pJSON, "AssuntoBoleto", TJSONUtil::SetStr(r.AssuntoBoleto));
  TJSONUtil::Add(pJSON, "MensagemBoleto", TJSONUtil::SetStr(r.MensagemBoleto, true));
  TJSONUtil::Add(pJSON, "AssuntoCotacao", TJSONUtil::SetStr(r.AssuntoCotacao));
  TJSONUtil::Add(pJSON, "AssuntoCotacaoVencedora", TJSONUtil::SetStr(r.AssuntoCotacaoVencedora));
  TJSONUtil::Add(pJSON, "MensagemCotacao", TJSONUtil::SetStr(r.MensagemCotacao, true));
  // The quotation texts come as two subject and message pairs, one for the quotation and one for
  // the winning quotation, and are saved separately even when the wording is equal.
  TJSONUtil::Add(pJSON, "MensagemCotacaoVencedora", TJSONUtil::SetStr(r.MensagemCotacaoVencedora, true));
}

void LerTCfgImpressaoNFe(TCfgImpressaoNFe& r, const TJSONValue* pJSON) {
  // Has to be assigned before LayoutDANFE is read further down, because the default layout is
  // worked out from it.
  r.TipoImpressao = enums::TEnum::TipoImpressaoFromInt(TJSONUtil::GetInt(pJSON, "TipoImpressao", 0));
  r.LogoMarca = TJSONUtil::GetStr(pJSON, "LogoMarca", "");
  r.Impressora = TJSONUtil::GetStr(pJSON, "Impressora", "");
  r.ImpressoraOrdemSeparacao = TJSONUtil::GetStr(pJSON, "ImpressoraOrdemSeparacao", "");
  r.PathPDF = TJSONUtil::GetStr(pJSON, "PathPDF", "");
  // An absent member gives one copy, but an explicit 0 is kept as 0, since this function sets no
  // lower bound.
  r.NumeroVias = TJSONUtil::GetInt(pJSON, "NumeroVias", 1);
  // The margins are kept as text, not numbers. Code that lays out the page has to convert them and
  // to cope with text that isn't a number.
  r.MargemEsquerda = TJSONUtil::GetStr(pJSON, "MargemEsquerda", "");
  r.MargemSuperior = TJSONUtil::GetStr(pJSON, "MargemSuperior", "");
  r.MargemDireita = TJSONUtil::GetStr(pJSON, "MargemDireita", "");
  r.MargemInferior = TJSONUtil::GetStr(pJSON, "MargemInferior", "");
  r.UsaCodigoEan = TJSONUtil::GetBool(pJSON, "UsaCodigoEan", false);
  r.ImprimeTotalLiquido = TJSONUtil::GetBool(pJSON, "ImprimeTotalLiquido", false);
  r.WebSite = TJSONUtil::GetStr(pJSON, "WebSite", "");
  // Uses the DANFE conversion. The CTe record has a similar member, PosicaoReciboDacte, with
  // conversion functions of its own, and the two enums can't be swapped even though both travel as
  // integers.
  r.PosicaoReciboDanfe = enums::TEnum::PosicaoReciboDanfeFromInt(TJSONUtil::GetInt(pJSON, "PosicaoReciboDanfe", 0));
  r.ImprimeDetalhamentoEspecifico = TJSONUtil::GetBool(pJSON, "ImprimeDetalhamentoEspecifico", false);
  // The default depends on r.TipoImpressao as set at the top of this function; moved above that
  // line, it would be taken from the value the record had before the read. LayoutDANFEPadrao runs
  // on every read because arguments are evaluated before the call, but its result matters only
  // when the JSON has no LayoutDANFE.
  r.LayoutDANFE = TJSONUtil::GetStr(pJSON, "LayoutDANFE", LayoutDANFEPadrao(r.TipoImpressao));
  r.ImprimeLogoExpandida = TJSONUtil::GetBool(pJSON, "ImprimeLogoExpandida", false);
}

void GravarTCfgImpressaoNFe(const TCfgImpressaoNFe& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "TipoImpressao", TJSONUtil::SetInt(enums::TEnum::TipoImpressaoToInt(r.TipoImpressao)));
  TJSONUtil::Add(pJSON, "LogoMarca", TJSONUtil::SetStr(r.LogoMarca));
  TJSONUtil::Add(pJSON, "Impressora", TJSONUtil::SetStr(r.Impressora));
  TJSONUtil::Add(pJSON, "ImpressoraOrdemSeparacao", TJSONUtil::SetStr(r.ImpressoraOrdemSeparacao));
  TJSONUtil::Add(pJSON, "PathPDF", TJSONUtil::SetStr(r.PathPDF));
  TJSONUtil::Add(pJSON, "NumeroVias", TJSONUtil::SetInt(r.NumeroVias));
  TJSONUtil::Add(pJSON, "MargemEsquerda", TJSONUtil::SetStr(r.MargemEsquerda));
  TJSONUtil::Add(pJSON, "MargemSuperior", TJSONUtil::SetStr(r.MargemSuperior));
  TJSONUtil::Add(pJSON, "MargemDireita", TJSONUtil::SetStr(r.MargemDireita));
  TJSONUtil::Add(pJSON, "MargemInferior", TJSONUtil::SetStr(r.MargemInferior));
  TJSONUtil::Add(pJSON, "UsaCodigoEan", TJSONUtil::SetBool(r.UsaCodigoEan));
  TJSONUtil::Add(pJSON, "ImprimeTotalLiquido", TJSONUtil::SetBool(r.ImprimeTotalLiquido));
  TJSONUtil::Add(pJSON, "WebSite", TJSONUtil::SetStr(r.WebSite));
  TJSONUtil::Add(pJSON, "PosicaoReciboDanfe", TJSONUtil::SetInt(enums::TEnum::PosicaoReciboDanfeToInt(r.PosicaoReciboDanfe)));
  TJSONUtil::Add(pJSON, "ImprimeDetalhamentoEspecifico", TJSONUtil::SetBool(r.ImprimeDetalhamentoEspecifico));
  // The layout is saved even when it came from LayoutDANFEPadrao. From then on it counts as given:
  // changing TipoImpressao alone in a saved configuration leaves the old layout in force, and only
  // removing LayoutDANFE brings the derived default back.
  TJSONUtil::Add(pJSON, "LayoutDANFE", TJSONUtil::SetStr(r.LayoutDANFE));
  TJSONUtil::Add(pJSON, "ImprimeLogoExpandida", TJSONUtil::SetBool(r.ImprimeLogoExpandida));
}

void LerTCfgImpressaoNFSe(TCfgImpressaoNFSe& r, const TJSONValue* pJSON) {
  r.TipoImpressao = enums::TEnum::TipoImpressaoFromInt(TJSONUtil::GetInt(pJSON, "TipoImpressao", 0));
  // This record has two logos, one for the city hall and one for the service provider, in place of
  // the single LogoMarca of the other three print records. A LogoMarca member in this object is
  // ignored.
  r.LogoMarcaPrefeitura = TJSONUtil::GetStr(pJSON, "LogoMarcaPrefeitura", "");
  r.LogoMarcaPrestador = TJSONUtil::GetStr(pJSON, "LogoMarcaPrestador", "");
  r.Impressora = TJSONUtil::GetStr(pJSON, "Impressora", "");
  r.PathPDF = TJSONUtil::GetStr(pJSON, "PathPDF", "");
  r.NumeroVias = TJSONUtil::GetInt(pJSON, "NumeroVias", 1);
  r.MargemEsquerda = TJSONUtil::GetStr(pJSON, "MargemEsquerda", "");
  r.MargemSuperior = TJSONUtil::GetStr(pJSON, "MargemSuperior", "");
  r.MargemDireita = TJSONUtil::GetStr(pJSON, "MargemDireita", "");
  r.MargemInferior = TJSONUtil::GetStr(pJSON, "MargemInferior", "");
  r.WebSite = TJSONUtil::GetStr(pJSON, "WebSite", "");
  // Unlike LayoutDANFE in LerTCfgImpressaoNFe, this default is fixed and doesn't depend on
  // TipoImpressao, so the order of the lines in this function doesn't matter.
  r.LayoutDANFSE = TJSONUtil::GetStr(pJSON, "LayoutDANFSE", "");
  r.ImprimeCanhoto = TJSONUtil::GetBool(pJSON, "ImprimeCanhoto", false);
}

void GravarTCfgImpressaoNFSe(const TCfgImpressaoNFSe& r, TJSONValue* pJSON) {
  // TipoImpressao uses the same enum and the same integer form in all four print records, so a
  // change to TipoImpressaoToInt affects the saved form of each of them.
  TJSONUtil::Add(pJSON, "TipoImpressao", TJSONUtil::SetInt(enums::TEnum::TipoImpressaoToInt(r.TipoImpressao)));
  TJSONUtil::Add(pJSON, "LogoMarcaPrefeitura", TJSONUtil::SetStr(r.LogoMarcaPrefeitura));
  TJSONUtil::Add(pJSON, "LogoMarcaPrestador", TJSONUtil::SetStr(r.LogoMarcaPrestador));
  TJSONUtil::Add(pJSON, "Impressora", TJSONUtil::SetStr(r.Impressora));
  TJSONUtil::Add(pJSON, "PathPDF", TJSONUtil::SetStr(r.PathPDF));
  TJSONUtil::Add(pJSON, "NumeroVias", TJSONUtil::SetInt(r.NumeroVias));
  TJSONUtil::Add(pJSON, "MargemEsquerda", TJSONUtil::SetStr(r.MargemEsquerda));
  TJSONUtil::Add(pJSON, "MargemSuperior", TJSONUtil::SetStr(r.MargemSuperior));
  TJSONUtil::Add(pJSON, "MargemDireita", TJSONUtil::SetStr(r.MargemDireita));
  TJSONUtil::Add(pJSON, "MargemInferior", TJSONUtil::SetStr(r.MargemInferior));
  TJSONUtil::Add(pJSON, "WebSite", TJSONUtil::SetStr(r.WebSite));
  TJSONUtil::Add(pJSON, "LayoutDANFSE", TJSONUtil::SetStr(r.LayoutDANFSE));
  TJSONUtil::Add(pJSON, "ImprimeCanhoto", TJSONUtil::SetBool(r.ImprimeCanhoto));
}

void LerTCfgImpressaoCTe(TCfgImpressaoCTe& r, const TJSONValue* pJSON) {
  r.TipoImpressao = enums::TEnum::TipoImpressaoFromInt(TJSONUtil::GetInt(pJSON, "TipoImpressao", 0));
  r.LogoMarca = TJSONUtil::GetStr(pJSON, "LogoMarca", "");
  r.Impressora = TJSONUtil::GetStr(pJSON, "Impressora", "");
  r.PathPDF = TJSONUtil::GetStr(pJSON, "PathPDF", "");
  r.NumeroVias = TJSONUtil::GetInt(pJSON, "NumeroVias", 1);
  r.MargemEsquerda = TJSONUtil::GetStr(pJSON, "MargemEsquerda", "");
  r.MargemSuperior = TJSONUtil::GetStr(pJSON, "MargemSuperior", "");
  r.MargemDireita = TJSONUtil::GetStr(pJSON, "MargemDireita", "");
  r.MargemInferior = TJSONUtil::GetStr(pJSON, "MargemInferior", "");
  r.WebSite = TJSONUtil::GetStr(pJSON, "WebSite", "");
  // The default 0 goes through PosicaoReciboDacteFromInt, which settles the position for objects
  // without this member.
  r.PosicaoReciboDacte = enums::TEnum::PosicaoReciboDacteFromInt(TJSONUtil::GetInt(pJSON, "PosicaoReciboDacte", 0));
}

void GravarTCfgImpressaoCTe(const TCfgImpressaoCTe& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "TipoImpressao", TJSONUtil::SetInt(enums::TEnum::TipoImpressaoToInt(r.TipoImpressao)));
  TJSONUtil::Add(pJSON, "LogoMarca", TJSONUtil::SetStr(r.LogoMarca));
  TJSONUtil::Add(pJSON, "Impressora", TJSONUtil::SetStr(r.Impressora));
  TJSONUtil::Add(pJSON, "PathPDF", TJSONUtil::SetStr(r.PathPDF));
  TJSONUtil::Add(pJSON, "NumeroVias", TJSONUtil::SetInt(r.NumeroVias));
  TJSONUtil::Add(pJSON, "MargemEsquerda", TJSONUtil::SetStr(r.MargemEsquerda));
  TJSONUtil::Add(pJSON, "MargemSuperior", TJSONUtil::SetStr(r.MargemSuperior));
  TJSONUtil::Add(pJSON, "MargemDireita", TJSONUtil::SetStr(r.MargemDireita));
  TJSONUtil::Add(pJSON, "MargemInferior", TJSONUtil::SetStr(r.MargemInferior));
  TJSONUtil::Add(pJSON, "WebSite", TJSONUtil::SetStr(r.WebSite));
  // Must be undone by PosicaoReciboDacteFromInt in the reader; the DANFE pair of functions belongs
  // to another enum.
  TJSONUtil::Add(pJSON, "PosicaoReciboDacte", TJSONUtil::SetInt(enums::TEnum::PosicaoReciboDacteToInt(r.PosicaoReciboDacte)));
}

// Takes the same ten members as the start of LerTCfgImpressaoCTe and has no receipt position. The
// four print readers repeat their common lines and share no helper, so changing a common default,
// such as NumeroVias 1, means changing it for each record.
void LerTCfgImpressaoMDFe(TCfgImpressaoMDFe& r, const TJSONValue* pJSON) {
  r.TipoImpressao = enums::TEnum::TipoImpressaoFromInt(TJSONUtil::GetInt(pJSON, "TipoImpressao", 0));
  r.LogoMarca = TJSONUtil::GetStr(pJSON, "LogoMarca", "");
  r.Impressora = TJSONUtil::GetStr(pJSON, "Impressora", "");
  r.PathPDF = TJSONUtil::GetStr(pJSON, "PathPDF", "");
  r.NumeroVias = TJSONUtil::GetInt(pJSON, "NumeroVias", 1);
  r.MargemEsquerda = TJSONUtil::GetStr(pJSON, "MargemEsquerda", "");
  r.MargemSuperior = TJSONUtil::GetStr(pJSON, "MargemSuperior", "");
  r.MargemDireita = TJSONUtil::GetStr(pJSON, "MargemDireita", "");
  r.MargemInferior = TJSONUtil::GetStr(pJSON, "MargemInferior", "");
  r.WebSite = TJSONUtil::GetStr(pJSON, "WebSite", "");
}

// Each print record is saved with its own printer, path and margins. Nothing falls back to the
// settings of another document type, so a value meant for all of them has to be stored in every
// record.
void GravarTCfgImpressaoMDFe(const TCfgImpressaoMDFe& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "TipoImpressao", TJSONUtil::SetInt(enums::TEnum::TipoImpressaoToInt(r.TipoImpressao)));
  TJSONUtil::Add(pJSON, "LogoMarca", TJSONUtil::SetStr(r.LogoMarca));
  TJSONUtil::Add(pJSON, "Impressora", TJSONUtil::SetStr(r.Impressora));
  TJSONUtil::Add(pJSON, "PathPDF", TJSONUtil::SetStr(r.PathPDF));
  TJSONUtil::Add(pJSON, "NumeroVias", TJSONUtil::SetInt(r.NumeroVias));
  TJSONUtil::Add(pJSON, "MargemEsquerda", TJSONUtil::SetStr(r.MargemEsquerda));
  TJSONUtil::Add(pJSON, "MargemSuperior", TJSONUtil::SetStr(r.MargemSuperior));
  TJSONUtil::Add(pJSON, "MargemDireita", TJSONUtil::SetStr(r.MargemDireita));
  TJSONUtil::Add(pJSON, "MargemInferior", TJSONUtil::SetStr(r.MargemInferior));
  TJSONUtil::Add(pJSON, "WebSite", TJSONUtil::SetStr(r.WebSite));
}

void LerTCfgBoleto(TCfgBoleto& r, const TJSONValue* pJSON) {
  r.Impressora = TJSONUtil::GetStr(pJSON, "Impressora", "");
  // Colour is the default: an object without LogoColorido gives true, so only an explicit false
  // selects the other form.
  r.LogoColorido = TJSONUtil::GetBool(pJSON, "LogoColorido", true);
}

void GravarTCfgBoleto(const TCfgBoleto& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "Impressora", TJSONUtil::SetStr(r.Impressora));
  TJSONUtil::Add(pJSON, "LogoColorido", TJSONUtil::SetBool(r.LogoColorido));
}

void LerTImpressora(TImpressora& r, const TJSONValue* pJSON) {
  r.Nome = TJSONUtil::GetStr(pJSON, "Nome", "");
  // Tipo and Unidade travel as text while DPI travels as a number, so one object mixes both
  // styles. Each has to use the conversion of its own style here and in GravarTImpressora.
  r.Tipo = enums::TEnum::TipoComunicacaoImpressoraFromStr(TJSONUtil::GetStr(pJSON, "Tipo", ""));
  // Porta is text here, so it can hold a port name as well as a number; the Porta of the mail and
  // proxy records is an integer.
  r.Porta = TJSONUtil::GetStr(pJSON, "Porta", "");
  r.Velocidade = TJSONUtil::GetInt(pJSON, "Velocidade", 0);
  r.Temperatura = TJSONUtil::GetInt(pJSON, "Temperatura", 0);
  r.DPI = enums::TEnum::DPIImpressoraFromInt(TJSONUtil::GetInt(pJSON, "DPI", 0));
  r.Unidade = enums::TEnum::UnidadeImpressoraFromStr(TJSONUtil::GetStr(pJSON, "Unidade", ""));
  // A printer entry without Ativo counts as inactive, the opposite of TCfgSAT, where the default
  // is true.
  r.Ativo = TJSONUtil::GetBool(pJSON, "Ativo", false);
}

void GravarTImpressora(const TImpressora& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "Nome", TJSONUtil::SetStr(r.Nome));
  TJSONUtil::Add(pJSON, "Tipo", TJSONUtil::SetStr(enums::TEnum::TipoComunicacaoImpressoraToStr(r.Tipo)));
  TJSONUtil::Add(pJSON, "Porta", TJSONUtil::SetStr(r.Porta));
  TJSONUtil::Add(pJSON, "Velocidade", TJSONUtil::SetInt(r.Velocidade));
  TJSONUtil::Add(pJSON, "Temperatura", TJSONUtil::SetInt(r.Temperatura));
  // Written from the conversion function and not from the enum directly, so the JSON holds
  // whatever number DPIImpressoraFromInt expects back.
  TJSONUtil::Add(pJSON, "DPI", TJSONUtil::SetInt(enums::TEnum::DPIImpressoraToInt(r.DPI)));
  TJSONUtil::Add(pJSON, "Unidade", TJSONUtil::SetStr(enums::TEnum::UnidadeImpressoraToStr(r.Unidade)));
  TJSONUtil::Add(pJSON, "Ativo", TJSONUtil::SetBool(r.Ativo));
}

void LerTCfgSAT(TCfgSAT& r, const TJSONValue* pJSON) {
  // Held as a number, so leading zeros can't be kept and the value has to fit an int; the NumSerie
  // of the certificate record is text.
  r.NumeroSerie = TJSONUtil::GetInt(pJSON, "NumeroSerie", 0);
  r.Ativo = TJSONUtil::GetBool(pJSON, "Ativo", true);
  r.CodigoAtivacao = TJSONUtil::GetStr(pJSON, "CodigoAtivacao", "");
  // The doubled backslashes are C++ escapes, so the default path is C:\SAT\SAT.dll. It applies
  // only when the member is absent, and nothing here checks that the library exists.
  r.LocalDLL = TJSONUtil::GetStr(pJSON, "LocalDLL", "C:\\SAT\\SAT.dll");
  // The default 2 goes through AcessoDLLFromInt, so an absent member isn't the same as an explicit
  // 0.
  r.AcessoDLL = enums::TEnum::AcessoDLLFromInt(TJSONUtil::GetInt(pJSON, "AcessoDLL", 2));
  // The default is built with FromRaw, so 600 is the raw content of the Currency value and not a
  // version number of 600.
  r.VersaoLayout = TJSONUtil::GetCurr(pJSON, "VersaoLayout", platform::Currency::FromRaw(600));
  r.UsaUTF8 = TJSONUtil::GetBool(pJSON, "UsaUTF8", true);
  // Read whatever UsaUTF8 says, so a record with UsaUTF8 false can still carry a code page, and
  // one with it true can have 0 here.
  r.PaginaCodigoUTF8 = TJSONUtil::GetInt(pJSON, "PaginaCodigoUTF8", 0);
  r.AssinaturaAC = TJSONUtil::GetStr(pJSON, "AssinaturaAC", "");
  r.TipoSAT = enums::TEnum::TipoSATFromInt(TJSONUtil::GetInt(pJSON, "TipoSAT", 0));
}

void GravarTCfgSAT(const TCfgSAT& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "NumeroSerie", TJSONUtil::SetInt(r.NumeroSerie));
  TJSONUtil::Add(pJSON, "Ativo", TJSONUtil::SetBool(r.Ativo));
  TJSONUtil::Add(pJSON, "CodigoAtivacao", TJSONUtil::SetStr(r.CodigoAtivacao));
  TJSONUtil::Add(pJSON, "LocalDLL", TJSONUtil::SetStr(r.LocalDLL));
  TJSONUtil::Add(pJSON, "AcessoDLL", TJSONUtil::SetInt(enums::TEnum::AcessoDLLToInt(r.AcessoDLL)));
  // SetCurr answers GetCurr in the reader. Changing one of them to an integer call would cut off
  // the decimals of the version.
  TJSONUtil::Add(pJSON, "VersaoLayout", TJSONUtil::SetCurr(r.VersaoLayout));
  TJSONUtil::Add(pJSON, "UsaUTF8", TJSONUtil::SetBool(r.UsaUTF8));
  TJSONUtil::Add(pJSON, "PaginaCodigoUTF8", TJSONUtil::SetInt(r.PaginaCodigoUTF8));
  TJSONUtil::Add(pJSON, "AssinaturaAC", TJSONUtil::SetStr(r.AssinaturaAC));
  TJSONUtil::Add(pJSON, "TipoSAT", TJSONUtil::SetInt(enums::TEnum::TipoSATToInt(r.TipoSAT)));
}

// No member says whether the proxy is in use. The record has just the host, port, user and
// password, so its users must judge from those values.
void LerTCfgProxy(TCfgProxy& r, const TJSONValue* pJSON) {
  r.Host = TJSONUtil::GetStr(pJSON, "Host", "");
  r.Porta = TJSONUtil::GetInt(pJSON, "Porta", 0);
  r.Usuario = TJSONUtil::GetStr(pJSON, "Usuario", "");
  r.Senha = TJSONUtil::GetCript(pJSON, "Senha", "");
}

void GravarTCfgProxy(const TCfgProxy& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "Host", TJSONUtil::SetStr(r.Host));
  TJSONUtil::Add(pJSON, "Porta", TJSONUtil::SetInt(r.Porta));
  TJSONUtil::Add(pJSON, "Usuario", TJSONUtil::SetStr(r.Usuario));
  // The password uses SetCript and the user name next to it SetStr, matching the calls in
  // LerTCfgProxy.
  TJSONUtil::Add(pJSON, "Senha", TJSONUtil::SetCript(r.Senha));
}

void LerTCfgPosControle(TCfgPosControle& r, const TJSONValue* pJSON) {
  r.OcpApimSubscriptionKey = TJSONUtil::GetCript(pJSON, "OcpApimSubscriptionKey", "");
  // Here the user name goes through GetCript too, along with the key and the password. In the
  // Magazord record Usuario is a plain string, so lines can't be copied between the two.
  r.Usuario = TJSONUtil::GetCript(pJSON, "Usuario", "");
  r.Senha = TJSONUtil::GetCript(pJSON, "Senha", "");
  // Gives 120 when the member is absent, replacing the 30 that a new record starts with. A record
  // created in code and one read from an empty object therefore wait for different times.
  r.TimeOut = TJSONUtil::GetInt(pJSON, "TimeOut", 120);
}

// Neither AuthToken_JWT nor AuthToken_DataHora is written, so a token held in the record is gone
// after a save and reload and has to be obtained again.
void GravarTCfgPosControle(const TCfgPosControle& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "OcpApimSubscriptionKey", TJSONUtil::SetCript(r.OcpApimSubscriptionKey));
  TJSONUtil::Add(pJSON, "Usuario", TJSONUtil::SetCript(r.Usuario));
  TJSONUtil::Add(pJSON, "Senha", TJSONUtil::SetCript(r.Senha));
  TJSONUtil::Add(pJSON, "TimeOut", TJSONUtil::SetInt(r.TimeOut));
}

void LerTCfgSkyhub(TCfgSkyhub& r, const TJSONValue* pJSON) {
  // All three strings of this record use GetCript, even the e-mail address; TimeOut alone is
  // stored plainly.
  r.Email = TJSONUtil::GetCript(pJSON, "Email", "");
  r.AccountmanagerKey = TJSONUtil::GetCript(pJSON, "AccountmanagerKey", "");
  r.ApiKey = TJSONUtil::GetCript(pJSON, "ApiKey", "");
  // The default is 10, against 120 in most of the integration readers. A Skyhub object without
  // TimeOut gets this short limit.
  r.TimeOut = TJSONUtil::GetInt(pJSON, "TimeOut", 10);
}

void GravarTCfgSkyhub(const TCfgSkyhub& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "Email", TJSONUtil::SetCript(r.Email));
  TJSONUtil::Add(pJSON, "AccountmanagerKey", TJSONUtil::SetCript(r.AccountmanagerKey));
  TJSONUtil::Add(pJSON, "ApiKey", TJSONUtil::SetCript(r.ApiKey));
  TJSONUtil::Add(pJSON, "TimeOut", TJSONUtil::SetInt(r.TimeOut));
}

void LerTCfgIntegracaoMercos(TCfgIntegracaoMercos& r, const TJSONValue* pJSON) {
  r.URLBase = TJSONUtil::GetStr(pJSON, "URLBase", "");
  // Both tokens go through GetCript while URLBase is plain, so the address can be read and edited
  // in the JSON but the tokens can't be typed in by hand as they are.
  r.ApplicationToken = TJSONUtil::GetCript(pJSON, "ApplicationToken", "");
  r.CompanyToken = TJSONUtil::GetCript(pJSON, "CompanyToken", "");
  r.TimeOut = TJSONUtil::GetInt(pJSON, "TimeOut", 120);
  // An absent start date becomes the date value 0, not today. Whatever reads this field has to
  // know 0 as the case where no start was configured.
  r.DataInicioDaSincronizacao = TJSONUtil::GetDateTime(pJSON, "DataInicioDaSincronizacao", 0);
}

void GravarTCfgIntegracaoMercos(const TCfgIntegracaoMercos& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "URLBase", TJSONUtil::SetStr(r.URLBase));
  TJSONUtil::Add(pJSON, "ApplicationToken", TJSONUtil::SetCript(r.ApplicationToken));
  TJSONUtil::Add(pJSON, "CompanyToken", TJSONUtil::SetCript(r.CompanyToken));
  TJSONUtil::Add(pJSON, "TimeOut", TJSONUtil::SetInt(r.TimeOut));
  // The time of day is saved along with the date, in the shared format, so a start in the middle
  // of a day survives the round trip to the second.
  TJSONUtil::Add(pJSON, "DataInicioDaSincronizacao", TJSONUtil::SetDateTime(r.DataInicioDaSincronizacao, kFormatoDataHoraCfg));
}

// Takes the Mercos members without CompanyToken and with the same defaults. The two records lie
// under different names in TCfgEmpresa, so equal member names such as URLBase don't collide.
void LerTCfgIntegracaoTarvo(TCfgIntegracaoTarvo& r, const TJSONValue* pJSON) {
  r.URLBase = TJSONUtil::GetStr(pJSON, "URLBase", "");
  r.ApplicationToken = TJSONUtil::GetCript(pJSON, "ApplicationToken", "");
  r.TimeOut = TJSONUtil::GetInt(pJSON, "TimeOut", 120);
  r.DataInicioDaSincronizacao = TJSONUtil::GetDateTime(pJSON, "DataInicioDaSincronizacao", 0);
}

// ApplicationToken has to stay on SetCript for as long as LerTCfgIntegracaoTarvo uses GetCript.
void GravarTCfgIntegracaoTarvo(const TCfgIntegracaoTarvo& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "URLBase", TJSONUtil::SetStr(r.URLBase));
  TJSONUtil::Add(pJSON, "ApplicationToken", TJSONUtil::SetCript(r.ApplicationToken));
  TJSONUtil::Add(pJSON, "TimeOut", TJSONUtil::SetInt(r.TimeOut));
  TJSONUtil::Add(pJSON, "DataInicioDaSincronizacao", TJSONUtil::SetDateTime(r.DataInicioDaSincronizacao, kFormatoDataHoraCfg));
}

void LerTCfgIntegracaoConsistem(TCfgIntegracaoConsistem& r, const TJSONValue* pJSON) {
  r.URLBase = TJSONUtil::GetStr(pJSON, "URLBase", "");
  // This record carries two addresses. URLComercial isn't derived from URLBase, so both need to be
  // given and a move to another host means changing both.
  r.URLComercial = TJSONUtil::GetStr(pJSON, "URLComercial", "");
  // Kept as text, so a company code such as 007 keeps its zeros; the Company member of the Dorvak
  // record is an integer.
  r.CodigoEmpresa = TJSONUtil::GetStr(pJSON, "CodigoEmpresa", "");
  r.ApplicationToken = TJSONUtil::GetCript(pJSON, "ApplicationToken", "");
  r.TimeOut = TJSONUtil::GetInt(pJSON, "TimeOut", 120);
  r.DataInicioDaSincronizacao = TJSONUtil::GetDateTime(pJSON, "DataInicioDaSincronizacao", 0);
}

void GravarTCfgIntegracaoConsistem(const TCfgIntegracaoConsistem& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "URLBase", TJSONUtil::SetStr(r.URLBase));
  TJSONUtil::Add(pJSON, "URLComercial", TJSONUtil::SetStr(r.URLComercial));
  TJSONUtil::Add(pJSON, "CodigoEmpresa", TJSONUtil::SetStr(r.CodigoEmpresa));
  TJSONUtil::Add(pJSON, "ApplicationToken", TJSONUtil::SetCript(r.ApplicationToken));
  TJSONUtil::Add(pJSON, "TimeOut", TJSONUtil::SetInt(r.TimeOut));
  TJSONUtil::Add(pJSON, "DataInicioDaSincronizacao", TJSONUtil::SetDateTime(r.DataInicioDaSincronizacao, kFormatoDataHoraCfg));
}

void LerTCfgIntegracaoMagazord(TCfgIntegracaoMagazord& r, const TJSONValue* pJSON) {
  r.URLBase = TJSONUtil::GetStr(pJSON, "URLBase", "");
  r.Usuario = TJSONUtil::GetStr(pJSON, "Usuario", "");
  // Only Senha goes through GetCript here; Usuario is a plain string on both sides.
  r.Senha = TJSONUtil::GetCript(pJSON, "Senha", "");
  r.IdFilial = TJSONUtil::GetStr(pJSON, "IdFilial", "");
  // Read as 64 bits and then narrowed to the 32-bit field, with no range check. The value 120
  // passes unchanged, but 4294967416, which is 2 to the power 32 plus 120, would also end up as
  // 120.
  r.TimeOut = static_cast<int32_t>(TJSONUtil::GetInt64(pJSON, "TimeOut", 120));
  r.DataInicioDaSincronizacao = TJSONUtil::GetDateTime(pJSON, "DataInicioDaSincronizacao", 0);
  r.BuscarCategoriaEm = TJSONUtil::GetStr(pJSON, "BuscarCategoriaEm", "");
}

void GravarTCfgIntegracaoMagazord(const TCfgIntegracaoMagazord& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "URLBase", TJSONUtil::SetStr(r.URLBase));
  TJSONUtil::Add(pJSON, "Usuario", TJSONUtil::SetStr(r.Usuario));
  TJSONUtil::Add(pJSON, "Senha", TJSONUtil::SetCript(r.Senha));
  TJSONUtil::Add(pJSON, "IdFilial", TJSONUtil::SetStr(r.IdFilial));
  // SetInt is enough because the field has 32 bits; the reader's GetInt64 covers that whole range,
  // so a saved value comes back unchanged.
  TJSONUtil::Add(pJSON, "TimeOut", TJSONUtil::SetInt(r.TimeOut));
  TJSONUtil::Add(pJSON, "DataInicioDaSincronizacao", TJSONUtil::SetDateTime(r.DataInicioDaSincronizacao, kFormatoDataHoraCfg));
  TJSONUtil::Add(pJSON, "BuscarCategoriaEm", TJSONUtil::SetStr(r.BuscarCategoriaEm));
}

// Sets only the address, the limit and the client identification. The AuthToken_ members keep what
// they had, so reading into a record already in use doesn't clear its tokens.
void LerTCfgIntegracaoGIMPLUS(TCfgIntegracaoGIMPLUS& r, const TJSONValue* pJSON) {
  r.URLBase = TJSONUtil::GetStr(pJSON, "URLBase", "");
  r.TimeOut = TJSONUtil::GetInt(pJSON, "TimeOut", 120);
  r.ClientID = TJSONUtil::GetStr(pJSON, "ClientID", "");
  r.ClientSecret = TJSONUtil::GetStr(pJSON, "ClientSecret", "");
}

// Saves what is needed to log in but not the result of a login: the access token, the refresh
// token and their times are left out, so a reloaded record has to log in again.
void GravarTCfgIntegracaoGIMPLUS(const TCfgIntegracaoGIMPLUS& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "URLBase", TJSONUtil::SetStr(r.URLBase));
  TJSONUtil::Add(pJSON, "TimeOut", TJSONUtil::SetInt(r.TimeOut));
  TJSONUtil::Add(pJSON, "ClientID", TJSONUtil::SetStr(r.ClientID));
  TJSONUtil::Add(pJSON, "ClientSecret", TJSONUtil::SetStr(r.ClientSecret));
}

void LerTCfgIntegracaoFRAGA(TCfgIntegracaoFRAGA& r, const TJSONValue* pJSON) {
  r.URLBase = TJSONUtil::GetStr(pJSON, "URLBase", "");
  r.URLLogin = TJSONUtil::GetStr(pJSON, "URLLogin", "");
  // The default is 0, whereas the other integration readers give 10 or 120. An object without
  // TimeOut therefore yields 0, and the code making the request has to know what to do with it.
  r.TimeOut = TJSONUtil::GetInt(pJSON, "TimeOut", 0);
  r.GrantType = TJSONUtil::GetStr(pJSON, "GrantType", "");
  r.ClientID = TJSONUtil::GetStr(pJSON, "ClientID", "");
  r.ClientSecret = TJSONUtil::GetStr(pJSON, "ClientSecret", "");
}

// Access_Token, Expires_In, Token_Type and Scope are left out, so the JSON has the login data
// alone and saving in the middle of a session doesn't keep that session.
void GravarTCfgIntegracaoFRAGA(const TCfgIntegracaoFRAGA& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "URLBase", TJSONUtil::SetStr(r.URLBase));
  TJSONUtil::Add(pJSON, "URLLogin", TJSONUtil::SetStr(r.URLLogin));
  TJSONUtil::Add(pJSON, "TimeOut", TJSONUtil::SetInt(r.TimeOut));
  TJSONUtil::Add(pJSON, "GrantType", TJSONUtil::SetStr(r.GrantType));
  TJSONUtil::Add(pJSON, "ClientID", TJSONUtil::SetStr(r.ClientID));
  TJSONUtil::Add(pJSON, "ClientSecret", TJSONUtil::SetStr(r.ClientSecret));
}

void LerTCfgIntegracaoWebStore(TCfgIntegracaoWebStore& r, const TJSONValue* pJSON) {
  r.URLBase = TJSONUtil::GetStr(pJSON, "URLBase", "");
  r.AcessKey = TJSONUtil::GetStr(pJSON, "AcessKey", "");
  r.AcessSecret = TJSONUtil::GetStr(pJSON, "AcessSecret", "");
  r.StoreToken = TJSONUtil::GetStr(pJSON, "StoreToken", "");
  // Narrowed from 64 to 32 bits without a check, as in LerTCfgIntegracaoMagazord, so only values
  // that fit an int32_t arrive as written.
  r.TimeOut = static_cast<int32_t>(TJSONUtil::GetInt64(pJSON, "TimeOut", 120));
  r.DataInicioDaSincronizacao = TJSONUtil::GetDateTime(pJSON, "DataInicioDaSincronizacao", 0);
}

void GravarTCfgIntegracaoWebStore(const TCfgIntegracaoWebStore& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "URLBase", TJSONUtil::SetStr(r.URLBase));
  // AcessKey and AcessSecret are written from the two Padrao functions and not from r. What the
  // record holds in these fields doesn't reach the JSON, and after a save and reload it has the
  // Padrao values; StoreToken and the rest do come from r.
  TJSONUtil::Add(pJSON, "AcessKey", TJSONUtil::SetStr(WebStoreAcessKeyPadrao()));
  TJSONUtil::Add(pJSON, "AcessSecret", TJSONUtil::SetStr(WebStoreAcessSecretPadrao()));
  TJSONUtil::Add(pJSON, "StoreToken", TJSONUtil::SetStr(r.StoreToken));
  TJSONUtil::Add(pJSON, "TimeOut", TJSONUtil::SetInt(r.TimeOut));
  TJSONUtil::Add(pJSON, "DataInicioDaSincronizacao", TJSONUtil::SetDateTime(r.DataInicioDaSincronizacao, kFormatoDataHoraCfg));
}

void LerTCfgIntegracaoDorvak(TCfgIntegracaoDorvak& r, const TJSONValue* pJSON) {
  r.URL = TJSONUtil::GetStr(pJSON, "URL", "");
  r.UserName = TJSONUtil::GetStr(pJSON, "UserName", "");
  r.Password = TJSONUtil::GetStr(pJSON, "Password", "");
  // An absent Company gives 1, although a new record starts with 0, so a record that was read and
  // one that was only created can point to different companies.
  r.Company = TJSONUtil::GetInt(pJSON, "Company", 1);
  // False by default, so limiting the integration to updates of existing registrations takes an
  // explicit true.
  r.SomenteAtualizarCadastros = TJSONUtil::GetBool(pJSON, "SomenteAtualizarCadastros", false);
}

void GravarTCfgIntegracaoDorvak(const TCfgIntegracaoDorvak& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "URL", TJSONUtil::SetStr(r.URL));
  TJSONUtil::Add(pJSON, "UserName", TJSONUtil::SetStr(r.UserName));
  TJSONUtil::Add(pJSON, "Password", TJSONUtil::SetStr(r.Password));
  TJSONUtil::Add(pJSON, "Company", TJSONUtil::SetInt(r.Company));
  TJSONUtil::Add(pJSON, "SomenteAtualizarCadastros", TJSONUtil::SetBool(r.SomenteAtualizarCadastros));
}

void LerTCfgBancodeDados(TCfgBancodeDados& r, const TJSONValue* pJSON) {
  // The default is -1 and not 0, which keeps an absent Tipo apart from a stored 0.
  // BancoDadosFromInt receives the -1 and has to accept it.
  r.Tipo = enums::TEnum::BancoDadosFromInt(TJSONUtil::GetInt(pJSON, "Tipo", -1));
  r.Host = TJSONUtil::GetStr(pJSON, "Host", "");
  // The port is text here, unlike in the mail, proxy and replication records, so it goes through
  // GetStr and SetStr.
  r.Porta = TJSONUtil::GetStr(pJSON, "Porta", "");
  r.Database = TJSONUtil::GetStr(pJSON, "Database", "");
  r.Usuario = TJSONUtil::GetStr(pJSON, "Usuario", "");
  r.Senha = TJSONUtil::GetCript(pJSON, "Senha", "");
}

void GravarTCfgBancodeDados(const TCfgBancodeDados& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "Tipo", TJSONUtil::SetInt(enums::TEnum::BancoDadosToInt(r.Tipo)));
  TJSONUtil::Add(pJSON, "Host", TJSONUtil::SetStr(r.Host));
  TJSONUtil::Add(pJSON, "Porta", TJSONUtil::SetStr(r.Porta));
  TJSONUtil::Add(pJSON, "Database", TJSONUtil::SetStr(r.Database));
  TJSONUtil::Add(pJSON, "Usuario", TJSONUtil::SetStr(r.Usuario));
  TJSONUtil::Add(pJSON, "Senha", TJSONUtil::SetCript(r.Senha));
  // Chave is worked out afresh on each write and isn't read by LerTCfgBancodeDados, so editing it
  // in the JSON changes nothing in the record. It is made from Host, Database and Usuario; Tipo
  // and Porta aren't passed in, so two connections that differ only in those give getChave the
  // same input.
  TJSONUtil::Add(pJSON, "Chave", TJSONUtil::SetStr(TCfgBancodeDadosHelper::getChave(r.Host, r.Database, r.Usuario)));
}

void LerTCfgReplicacao(TCfgReplicacao& r, const TJSONValue* pJSON) {
  // Host and Porta go through setters, and the writer uses the matching getters, while the
  // remaining members are assigned directly. Keep to the setters here so that whatever they do
  // also applies to values coming from JSON.
  r.SetHost(TJSONUtil::GetStr(pJSON, "Host", ""));
  r.SetPorta(TJSONUtil::GetInt(pJSON, "Porta", 0));
  r.Tempo = TJSONUtil::GetInt(pJSON, "Tempo", 0);
  // The value of Ativada serves as the default for AtivaReplicacaoMatriz. An object with only
  // Ativada true gives true; with Ativada true and AtivaReplicacaoMatriz false the second one wins
  // and the result is false; with neither it is false. Without the inner lookup, objects that have
  // only Ativada would lose their setting.
  r.AtivaReplicacaoMatriz = TJSONUtil::GetBool(pJSON, "AtivaReplicacaoMatriz", TJSONUtil::GetBool(pJSON, "Ativada", false));
  r.AtivaReplicacaoVexollMonitor = TJSONUtil::GetBool(pJSON, "AtivaReplicacaoVexollMonitor", false);
  r.ConfigurarServidorMidMatrizCentralizador = TJSONUtil::GetBool(pJSON, "ConfigurarServidorMidMatrizCentralizador", false);
}

void GravarTCfgReplicacao(const TCfgReplicacao& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "Host", TJSONUtil::SetStr(r.GetHost()));
  TJSONUtil::Add(pJSON, "Porta", TJSONUtil::SetInt(r.GetPorta()));
  TJSONUtil::Add(pJSON, "Tempo", TJSONUtil::SetInt(r.Tempo));
  // Only this name is written, not Ativada. After one read and save, a setting that came from
  // Ativada is found under AtivaReplicacaoMatriz.
  TJSONUtil::Add(pJSON, "AtivaReplicacaoMatriz", TJSONUtil::SetBool(r.AtivaReplicacaoMatriz));
  TJSONUtil::Add(pJSON, "AtivaReplicacaoVexollMonitor", TJSONUtil::SetBool(r.AtivaReplicacaoVexollMonitor));
  TJSONUtil::Add(pJSON, "ConfigurarServidorMidMatrizCentralizador", TJSONUtil::SetBool(r.ConfigurarServidorMidMatrizCentralizador));
}

// This record and TCfgImpCanSeg are only read here and have no Gravar function beside them, so a
// member added to either needs a line in the reader alone.
void LerTCfgImportacao(TCfgImportacao& r, const TJSONValue* pJSON) {
  r.Tempo = TJSONUtil::GetInt(pJSON, "Tempo", 0);
  r.Ativada = TJSONUtil::GetBool(pJSON, "Ativada", false);
}

void LerTCfgImpCanSeg(TCfgImpCanSeg& r, const TJSONValue* pJSON) {
  r.Tempo = TJSONUtil::GetInt(pJSON, "Tempo", 0);
  // The default is 0 copies, whereas the NumeroVias of the print records starts at 1. The name is
  // also spelled differently, so the two members aren't interchangeable.
  r.NumerodeVias = TJSONUtil::GetInt(pJSON, "NumerodeVias", 0);
  r.Ativada = TJSONUtil::GetBool(pJSON, "Ativada", false);
}

void LerTCfgInutilizacao(TCfgInutilizacao& r, const TJSONValue* pJSON) {
  // On by default and with a Tempo of 3600, unlike the other timed services in this file, which
  // start switched off. Leaving the object empty therefore enables this service.
  r.Ativada = TJSONUtil::GetBool(pJSON, "Ativada", true);
  r.Tempo = TJSONUtil::GetInt(pJSON, "Tempo", 3600);
}

void GravarTCfgInutilizacao(const TCfgInutilizacao& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "Ativada", TJSONUtil::SetBool(r.Ativada));
  TJSONUtil::Add(pJSON, "Tempo", TJSONUtil::SetInt(r.Tempo));
}

void LerTCfgServicoImpressaoNFe(TCfgServicoImpressaoNFe& r, const TJSONValue* pJSON) {
  // The flag and the interval are read separately. An object with only Ativado true gives an
  // active service with Tempo 0, so the code that schedules it has to handle 0.
  r.Ativado = TJSONUtil::GetBool(pJSON, "Ativado", false);
  r.Tempo = TJSONUtil::GetInt(pJSON, "Tempo", 0);
}

void GravarTCfgServicoImpressaoNFe(const TCfgServicoImpressaoNFe& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "Ativado", TJSONUtil::SetBool(r.Ativado));
  TJSONUtil::Add(pJSON, "Tempo", TJSONUtil::SetInt(r.Tempo));
}

// Has the members and defaults of the NFe print service but a type of its own, so CTe printing can
// be switched and timed separately.
void LerTCfgServicoImpressaoCTe(TCfgServicoImpressaoCTe& r, const TJSONValue* pJSON) {
  r.Ativado = TJSONUtil::GetBool(pJSON, "Ativado", false);
  r.Tempo = TJSONUtil::GetInt(pJSON, "Tempo", 0);
}

void GravarTCfgServicoImpressaoCTe(const TCfgServicoImpressaoCTe& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "Ativado", TJSONUtil::SetBool(r.Ativado));
  TJSONUtil::Add(pJSON, "Tempo", TJSONUtil::SetInt(r.Tempo));
}

// Follows the NFe and CTe print services; a default changed in one of the three doesn't carry over
// to the others.
void LerTCfgServicoImpressaoMDFe(TCfgServicoImpressaoMDFe& r, const TJSONValue* pJSON) {
  r.Ativado = TJSONUtil::GetBool(pJSON, "Ativado", false);
  r.Tempo = TJSONUtil::GetInt(pJSON, "Tempo", 0);
}

void GravarTCfgServicoImpressaoMDFe(const TCfgServicoImpressaoMDFe& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "Ativado", TJSONUtil::SetBool(r.Ativado));
  TJSONUtil::Add(pJSON, "Tempo", TJSONUtil::SetInt(r.Tempo));
}

void LerTCfgServicoNFSe(TCfgServicoNFSe& r, const TJSONValue* pJSON) {
  r.Ativado = TJSONUtil::GetBool(pJSON, "Ativado", false);
  r.Tempo = TJSONUtil::GetInt(pJSON, "Tempo", 0);
  // The settings of automatic printing belong to a sub-record but lie flat in this object, told
  // apart by the prefix ImpressaoAutomatica. Plain Ativado and Tempo are those of the NFSe service
  // itself. GetImpressaoAutomatica() has to return an object, since its result is used unchecked.
  r.GetImpressaoAutomatica()->Ativado = TJSONUtil::GetBool(pJSON, "ImpressaoAutomaticaAtivado", false);
  r.GetImpressaoAutomatica()->Tempo = TJSONUtil::GetInt(pJSON, "ImpressaoAutomaticaTempo", 0);
}

void GravarTCfgServicoNFSe(TCfgServicoNFSe& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "Ativado", TJSONUtil::SetBool(r.Ativado));
  TJSONUtil::Add(pJSON, "Tempo", TJSONUtil::SetInt(r.Tempo));
  // The prefix keeps these two apart from Ativado and Tempo above. Without it, the object would
  // have the same name twice and the reader couldn't tell the service from its printing.
  TJSONUtil::Add(pJSON, "ImpressaoAutomaticaAtivado", TJSONUtil::SetBool(r.GetImpressaoAutomatica()->Ativado));
  TJSONUtil::Add(pJSON, "ImpressaoAutomaticaTempo", TJSONUtil::SetInt(r.GetImpressaoAutomatica()->Tempo));
}

void LerTCfgIntegracao(TCfgIntegracao& r, const TJSONValue* pJSON) {
  r.Ativada = TJSONUtil::GetBool(pJSON, "Ativada", false);
  // The default of 120 applies even when Ativada is false, so an integration that is switched on
  // later with no Tempo still has an interval other than 0.
  r.Tempo = TJSONUtil::GetInt(pJSON, "Tempo", 120);
  // An absent member gives -1, which stays distinct from a stored 0. The field is a plain integer
  // with no enum conversion, so users of the record have to expect -1.
  r.TipoTabelasIntegracao = TJSONUtil::GetInt(pJSON, "TipoTabelasIntegracao", -1);
  r.ListaTabelas = TJSONUtil::GetStr(pJSON, "ListaTabelas", "");
  r.MovimentacaoApenasDiaAnterior = TJSONUtil::GetBool(pJSON, "MovimentacaoApenasDiaAnterior", false);
}

void GravarTCfgIntegracao(const TCfgIntegracao& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "Ativada", TJSONUtil::SetBool(r.Ativada));
  TJSONUtil::Add(pJSON, "Tempo", TJSONUtil::SetInt(r.Tempo));
  // A -1 that came from the reader's default is written out as -1, so after a save the member is
  // present and gives the same result on the next read.
  TJSONUtil::Add(pJSON, "TipoTabelasIntegracao", TJSONUtil::SetInt(r.TipoTabelasIntegracao));
  TJSONUtil::Add(pJSON, "ListaTabelas", TJSONUtil::SetStr(r.ListaTabelas));
  TJSONUtil::Add(pJSON, "MovimentacaoApenasDiaAnterior", TJSONUtil::SetBool(r.MovimentacaoApenasDiaAnterior));
}

void LerTCfgIntegracaoArquivo(TCfgIntegracaoArquivo& r, const TJSONValue* pJSON) {
  r.Ativada = TJSONUtil::GetBool(pJSON, "Ativada", false);
  r.Tempo = TJSONUtil::GetInt(pJSON, "Tempo", 120);
  // Nothing here checks Path, not even when Ativada is true, so an active integration can come
  // without a usable folder and the code that uses it has to check.
  r.Path = TJSONUtil::GetStr(pJSON, "Path", "");
}

void GravarTCfgIntegracaoArquivo(const TCfgIntegracaoArquivo& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "Ativada", TJSONUtil::SetBool(r.Ativada));
  TJSONUtil::Add(pJSON, "Tempo", TJSONUtil::SetInt(r.Tempo));
  TJSONUtil::Add(pJSON, "Path", TJSONUtil::SetStr(r.Path));
}

void LerTCfgBuscaDFe(TCfgBuscaDFe& r, const TJSONValue* pJSON) {
  // The flag is called Ativada here but Ativado in the printing and NFSe services. A member with
  // the wrong ending is ignored, and the service stays off without an error from this function.
  r.Ativada = TJSONUtil::GetBool(pJSON, "Ativada", false);
  r.Tempo = TJSONUtil::GetInt(pJSON, "Tempo", 0);
}

void GravarTCfgBuscaDFe(const TCfgBuscaDFe& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "Ativada", TJSONUtil::SetBool(r.Ativada));
  TJSONUtil::Add(pJSON, "Tempo", TJSONUtil::SetInt(r.Tempo));
}

// Same two members and defaults as TCfgBuscaDFe, in a type and object of its own, so the check for
// cancelled documents has its own switch and interval.
void LerTCfgVerificacaoCanceladas(TCfgVerificacaoCanceladas& r, const TJSONValue* pJSON) {
  r.Ativada = TJSONUtil::GetBool(pJSON, "Ativada", false);
  r.Tempo = TJSONUtil::GetInt(pJSON, "Tempo", 0);
}

// Tempo is saved even when Ativada is false, so the interval is still there when the check is
// switched on again.
void GravarTCfgVerificacaoCanceladas(const TCfgVerificacaoCanceladas& r, TJSONValue* pJSON) {
  TJSONUtil::Add(pJSON, "Ativada", TJSONUtil::SetBool(r.Ativada));
  TJSONUtil::Add(pJSON, "Tempo", TJSONUtil::SetInt(r.Tempo));
}

}  // namespace vx::core
