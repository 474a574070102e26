// The ini form of the component settings. Enumerations travel as ordinals; reading takes the
// current value as default and goes through the setters. Secrets (the certificate and proxy
// passwords, the CSC and the CSRT) are left out both ways: a scrambled copy in a text file
// is a copy in the clear.
#include "core/functions.h"
#include "core/settings/ini_file.h"
#include "invoice/component/configuracoes.h"

namespace vx::invoice {

namespace {

// Section for the values that do not depend on SessaoIni: libraries, state, time zone and
// certificate. Configurations with different SessaoIni texts that use one file share these, and
// the proxy section too, while the rest of their keys stay apart by section.
constexpr const char* kDFe = "DFe";
constexpr const char* kProxy = "Proxy";

// The ordinal is what lands in the file, so the order of the enumerators is part of the file
// format: inserting one in the middle gives a new meaning to numbers already saved. New ones
// belong at the end.
template <class E>
void GravarEnum(core::TIniFile& ini, const std::string& secao, const char* chave, E valor) {
  ini.WriteInteger(secao, chave, static_cast<int>(valor));
}

// E is deduced from atual, so the result has the type of the field or setter it goes to and the
// calls need no template argument.
template <class E>
E LerEnum(const core::TIniFile& ini, const std::string& secao, const char* chave, E atual) {
  return static_cast<E>(ini.ReadInteger(secao, chave, static_cast<int>(atual)));
}

}  // namespace

// The calls are virtual, so a configuration built with the NFe groups writes their extra keys
// through this same function. A new group has to be added both here and in LerIni.
void TConfiguracoes::GravarIni(core::TIniFile& AIni) {
  FPGeral->GravarIni(AIni);
  FPWebServices->GravarIni(AIni);
  FPCertificados->GravarIni(AIni);
  FPArquivos->GravarIni(AIni);
  FPRespTec->GravarIni(AIni);
}

// Geral goes first, so the library choices are set by the time the time-out, proxy and certificate
// setters of the later groups run. A file may hold just some of the keys; the settings without one
// stay as they are.
void TConfiguracoes::LerIni(const core::TIniFile& AIni) {
  FPGeral->LerIni(AIni);
  FPWebServices->LerIni(AIni);
  FPCertificados->LerIni(AIni);
  FPArquivos->LerIni(AIni);
  FPRespTec->LerIni(AIni);
}

// Works in two stages: the libraries go to the shared section in any case, the rest needs a
// session name. FSSLLib has no key of its own, and LerIni restores the three separate choices
// instead.
void TGeralConf::GravarIni(core::TIniFile& AIni) {
  GravarEnum(AIni, kDFe, "SSLCryptLib", FSSLCryptLib);
  GravarEnum(AIni, kDFe, "SSLHttpLib", FSSLHttpLib);
  GravarEnum(AIni, kDFe, "SSLXmlSignLib", FSSLXmlSignLib);
  const std::string& s = fpConfiguracoes.SessaoIni;
  // Without a session name there is no section for the remaining keys, so the function ends here
  // with the shared ones written.
  if (s.empty()) return;
  GravarEnum(AIni, s, "FormaEmissao", FFormaEmissao);
  // Three groups have a switch called Salvar and write to the same section, hence the distinct
  // keys SalvarGer, SalvarWS and SalvarArq. Under one common key the last group written would
  // overwrite the others.
  AIni.WriteBool(s, "SalvarGer", Salvar);
  AIni.WriteBool(s, "ExibirErroSchema", ExibirErroSchema);
  // Takes the getter and not the field: a stored template without a placeholder is written as the
  // default one, and reading the file back then stores that default.
  AIni.WriteString(s, "FormatoAlerta", FormatoAlerta());
  AIni.WriteBool(s, "RetirarAcentos", RetirarAcentos);
  AIni.WriteBool(s, "RetirarEspacos", RetirarEspacos);
  AIni.WriteBool(s, "IdentarXML", IdentarXML);
  AIni.WriteBool(s, "ValidarDigest", ValidarDigest);
}

void TGeralConf::LerIni(const core::TIniFile& AIni) {
  SetSSLCryptLib(LerEnum(AIni, kDFe, "SSLCryptLib", FSSLCryptLib));
  SetSSLHttpLib(LerEnum(AIni, kDFe, "SSLHttpLib", FSSLHttpLib));
  SetSSLXmlSignLib(LerEnum(AIni, kDFe, "SSLXmlSignLib", FSSLXmlSignLib));
  const std::string& s = fpConfiguracoes.SessaoIni;
  if (s.empty()) return;
  SetFormaEmissao(LerEnum(AIni, s, "FormaEmissao", FFormaEmissao));
  Salvar = AIni.ReadBool(s, "SalvarGer", Salvar);
  ExibirErroSchema = AIni.ReadBool(s, "ExibirErroSchema", ExibirErroSchema);
  SetFormatoAlerta(AIni.ReadString(s, "FormatoAlerta", FFormatoAlerta));
  RetirarAcentos = AIni.ReadBool(s, "RetirarAcentos", RetirarAcentos);
  RetirarEspacos = AIni.ReadBool(s, "RetirarEspacos", RetirarEspacos);
  IdentarXML = AIni.ReadBool(s, "IdentarXML", IdentarXML);
  ValidarDigest = AIni.ReadBool(s, "ValidarDigest", ValidarDigest);
}

// The base version runs first and makes its own session test. The test is needed again below,
// because the early return in the base does not end this function.
void TGeralConfNFe::GravarIni(core::TIniFile& AIni) {
  TGeralConf::GravarIni(AIni);
  const std::string& s = fpConfiguracoes.SessaoIni;
  if (s.empty()) return;
  AIni.WriteString(s, "IdCSC", FIdCSC);
  GravarEnum(AIni, s, "ModeloDF", FModeloDF);
  GravarEnum(AIni, s, "VersaoDF", FVersaoDF);
  AIni.WriteBool(s, "AtualizarXMLCancelado", AtualizarXMLCancelado);
  GravarEnum(AIni, s, "VersaoQRCode", VersaoQRCode);
  AIni.WriteBool(s, "CamposFatObrigatorios", CamposFatObrigatorios);
  // The key differs from the field name. LerIni asks for the same text, so the two must change
  // together, and a rename would leave the value in files already saved unread.
  GravarEnum(AIni, s, "TagNT2018005", ForcarGerarTagRejeicao938);
  GravarEnum(AIni, s, "ForcarGerarTagRejeicao906", ForcarGerarTagRejeicao906);
}

void TGeralConfNFe::LerIni(const core::TIniFile& AIni) {
  TGeralConf::LerIni(AIni);
  const std::string& s = fpConfiguracoes.SessaoIni;
  if (s.empty()) return;
  // Goes through the setter so that a number typed into the file by hand gets the same six-digit
  // form as one set from code, for instance 7 becoming 000007.
  SetIdCSC(AIni.ReadString(s, "IdCSC", FIdCSC));
  // FModeloDFCodigo has no key: the model is saved once, as the enumerator, and the numeric code
  // is left to the setter.
  SetModeloDF(LerEnum(AIni, s, "ModeloDF", FModeloDF));
  SetVersaoDF(LerEnum(AIni, s, "VersaoDF", FVersaoDF));
  AtualizarXMLCancelado = AIni.ReadBool(s, "AtualizarXMLCancelado", AtualizarXMLCancelado);
  VersaoQRCode = LerEnum(AIni, s, "VersaoQRCode", VersaoQRCode);
  CamposFatObrigatorios = AIni.ReadBool(s, "CamposFatObrigatorios", CamposFatObrigatorios);
  ForcarGerarTagRejeicao938 = LerEnum(AIni, s, "TagNT2018005", ForcarGerarTagRejeicao938);
  ForcarGerarTagRejeicao906 = LerEnum(AIni, s, "ForcarGerarTagRejeicao906", ForcarGerarTagRejeicao906);
}

// State, time zone and proxy come before the session test, so they are saved for a configuration
// without a SessaoIni as well. ResourceName and Params get no key; the service table is filled by
// LerParams, not from this file.
void TWebServicesConf::GravarIni(core::TIniFile& AIni) {
  AIni.WriteString(kDFe, "UF", FUF);
  GravarEnum(AIni, kDFe, "TimeZone.Modo", TimeZoneConf.ModoDeteccao());
  AIni.WriteString(kDFe, "TimeZone.Str", TimeZoneConf.TimeZoneStr());
  AIni.WriteString(kProxy, "Servidor", FProxyHost);
  AIni.WriteString(kProxy, "Porta", FProxyPort);
  AIni.WriteString(kProxy, "Usuario", FProxyUser);
  const std::string& s = fpConfiguracoes.SessaoIni;
  if (s.empty()) return;
  GravarEnum(AIni, s, "Ambiente", Ambiente);
  AIni.WriteBool(s, "SalvarWS", Salvar);
  AIni.WriteInteger(s, "Timeout", FTimeOut);
  AIni.WriteBool(s, "TimeoutPorThread", FTimeOutPorThread);
  AIni.WriteBool(s, "Visualizar", Visualizar);
  AIni.WriteBool(s, "AjustaAguardaConsultaRet", AjustaAguardaConsultaRet);
  AIni.WriteInteger(s, "AguardarConsultaRet", AguardarConsultaRet);
  AIni.WriteInteger(s, "IntervaloTentativas", FIntervaloTentativas);
  AIni.WriteInteger(s, "Tentativas", FTentativas);
  GravarEnum(AIni, s, "SSLType", FSSLType);
  AIni.WriteString(s, "QuebradeLinha", QuebradeLinha);
}

void TWebServicesConf::LerIni(const core::TIniFile& AIni) {
  // The setter ignores a text that is no known abbreviation, so a mistyped state in the file
  // leaves the previous one in force. The numeric code is not saved.
  SetUF(AIni.ReadString(kDFe, "UF", FUF));
  // The mode must be set before the text. SetModoDeteccao clears the text for the modes other than
  // tzManual and fills an empty one with the system offset for tzManual; the saved text then
  // replaces that. In the opposite order a text saved with another mode would be wiped. The
  // default of the next line is also read after this call, so a file without TimeZone.Str keeps
  // what the mode left.
  TimeZoneConf.SetModoDeteccao(LerEnum(AIni, kDFe, "TimeZone.Modo", TimeZoneConf.ModoDeteccao()));
  TimeZoneConf.SetTimeZoneStr(AIni.ReadString(kDFe, "TimeZone.Str", TimeZoneConf.TimeZoneStr()));
  SetProxyHost(AIni.ReadString(kProxy, "Servidor", FProxyHost));
  SetProxyPort(AIni.ReadString(kProxy, "Porta", FProxyPort));
  SetProxyUser(AIni.ReadString(kProxy, "Usuario", FProxyUser));
  const std::string& s = fpConfiguracoes.SessaoIni;
  if (s.empty()) return;
  Ambiente = LerEnum(AIni, s, "Ambiente", Ambiente);
  Salvar = AIni.ReadBool(s, "SalvarWS", Salvar);
  SetTimeOut(AIni.ReadInteger(s, "Timeout", FTimeOut));
  SetTimeOutPorThread(AIni.ReadBool(s, "TimeoutPorThread", FTimeOutPorThread));
  Visualizar = AIni.ReadBool(s, "Visualizar", Visualizar);
  AjustaAguardaConsultaRet = AIni.ReadBool(s, "AjustaAguardaConsultaRet", AjustaAguardaConsultaRet);
  AguardarConsultaRet = AIni.ReadInteger(s, "AguardarConsultaRet", AguardarConsultaRet);
  // The setters bring odd numbers from the file back into range: an interval of 200 becomes 1000,
  // and a count of 0 or below becomes 5.
  SetIntervaloTentativas(AIni.ReadInteger(s, "IntervaloTentativas", FIntervaloTentativas));
  SetTentativas(AIni.ReadInteger(s, "Tentativas", FTentativas));
  SetSSLType(LerEnum(AIni, s, "SSLType", FSSLType));
  QuebradeLinha = AIni.ReadString(s, "QuebradeLinha", QuebradeLinha);
}

// There is no session test here: the certificate settings go to the shared section whatever
// SessaoIni holds.
void TCertificadosConf::GravarIni(core::TIniFile& AIni) {
  AIni.WriteString(kDFe, "URLPFX", FURLPFX);
  AIni.WriteString(kDFe, "ArquivoPFX", FArquivoPFX);
  // The certificate data is binary, which a line of an ini file cannot hold, so it travels as
  // Base64.
  AIni.WriteString(kDFe, "DadosPFX", core::EncodeBase64(FDadosPFX));
  AIni.WriteString(kDFe, "NumeroSerie", FNumeroSerie);
  AIni.WriteBool(kDFe, "VerificarValidade", VerificarValidade);
}

void TCertificadosConf::LerIni(const core::TIniFile& AIni) {
  SetURLPFX(AIni.ReadString(kDFe, "URLPFX", FURLPFX));
  SetArquivoPFX(AIni.ReadString(kDFe, "ArquivoPFX", FArquivoPFX));
  // Tested for presence because the default passed here is an empty text and not the current data:
  // without the test, a file lacking the key would replace a loaded certificate with nothing.
  if (AIni.ValueExists(kDFe, "DadosPFX")) SetDadosPFX(core::DecodeBase64(AIni.ReadString(kDFe, "DadosPFX", "")));
  SetNumeroSerie(AIni.ReadString(kDFe, "NumeroSerie", FNumeroSerie));
  VerificarValidade = AIni.ReadBool(kDFe, "VerificarValidade", VerificarValidade);
}

void TArquivosConf::GravarIni(core::TIniFile& AIni) {
  const std::string& s = fpConfiguracoes.SessaoIni;
  if (s.empty()) return;
  // Writes the stored fields, not the getters, so a path left empty stays empty in the file and
  // the default folder is still worked out where the file is read.
  AIni.WriteString(s, "PathSalvar", FPathSalvar);
  AIni.WriteString(s, "PathSchemas", FPathSchemas);
  AIni.WriteString(s, "IniServicos", FIniServicos);
  AIni.WriteBool(s, "SalvarArq", Salvar);
  AIni.WriteBool(s, "AdicionarLiteral", AdicionarLiteral);
  AIni.WriteBool(s, "SepararPorCNPJ", SepararPorCNPJ);
  AIni.WriteBool(s, "SepararPorIE", SepararPorIE);
  AIni.WriteBool(s, "SepararPorModelo", SepararPorModelo);
  AIni.WriteBool(s, "SepararPorAno", FSepararPorAno);
  AIni.WriteBool(s, "SepararPorMes", FSepararPorMes);
  AIni.WriteBool(s, "SepararPorDia", FSepararPorDia);
  // The Download prefix keeps the members of the nested struct apart from the group's own keys in
  // the same section.
  AIni.WriteString(s, "Download.PathDownload", DownloadDFe.PathDownload);
  AIni.WriteBool(s, "Download.SepararPorNome", DownloadDFe.SepararPorNome);
}

void TArquivosConf::LerIni(const core::TIniFile& AIni) {
  const std::string& s = fpConfiguracoes.SessaoIni;
  if (s.empty()) return;
  // Plain assignments are enough for the paths: trimming and the trailing slash belong to the
  // getters, not to the stored value.
  FPathSalvar = AIni.ReadString(s, "PathSalvar", FPathSalvar);
  FPathSchemas = AIni.ReadString(s, "PathSchemas", FPathSchemas);
  FIniServicos = AIni.ReadString(s, "IniServicos", FIniServicos);
  Salvar = AIni.ReadBool(s, "SalvarArq", Salvar);
  AdicionarLiteral = AIni.ReadBool(s, "AdicionarLiteral", AdicionarLiteral);
  SepararPorCNPJ = AIni.ReadBool(s, "SepararPorCNPJ", SepararPorCNPJ);
  SepararPorIE = AIni.ReadBool(s, "SepararPorIE", SepararPorIE);
  SepararPorModelo = AIni.ReadBool(s, "SepararPorModelo", SepararPorModelo);
  SetSepararPorAno(AIni.ReadBool(s, "SepararPorAno", FSepararPorAno));
  SetSepararPorMes(AIni.ReadBool(s, "SepararPorMes", FSepararPorMes));
  SetSepararPorDia(AIni.ReadBool(s, "SepararPorDia", FSepararPorDia));
  DownloadDFe.PathDownload = AIni.ReadString(s, "Download.PathDownload", DownloadDFe.PathDownload);
  DownloadDFe.SepararPorNome = AIni.ReadBool(s, "Download.SepararPorNome", DownloadDFe.SepararPorNome);
}

// These keys share the session section with those of the base and of the other groups, so a new
// key must not repeat a name used by one of them.
void TArquivosConfNFe::GravarIni(core::TIniFile& AIni) {
  TArquivosConf::GravarIni(AIni);
  const std::string& s = fpConfiguracoes.SessaoIni;
  if (s.empty()) return;
  AIni.WriteBool(s, "SalvarEvento", SalvarEvento);
  AIni.WriteBool(s, "SalvarApenasNFeProcessadas", SalvarApenasNFeProcessadas);
  AIni.WriteBool(s, "EmissaoPathNFe", EmissaoPathNFe);
  AIni.WriteBool(s, "NormatizarMunicipios", NormatizarMunicipios);
  AIni.WriteString(s, "PathNFe", PathNFe);
  AIni.WriteString(s, "PathInu", PathInu);
  AIni.WriteString(s, "PathEvento", PathEvento);
  AIni.WriteString(s, "PathArquivoMunicipios", PathArquivoMunicipios);
}

void TArquivosConfNFe::LerIni(const core::TIniFile& AIni) {
  TArquivosConf::LerIni(AIni);
  const std::string& s = fpConfiguracoes.SessaoIni;
  if (s.empty()) return;
  SalvarEvento = AIni.ReadBool(s, "SalvarEvento", SalvarEvento);
  SalvarApenasNFeProcessadas = AIni.ReadBool(s, "SalvarApenasNFeProcessadas", SalvarApenasNFeProcessadas);
  EmissaoPathNFe = AIni.ReadBool(s, "EmissaoPathNFe", EmissaoPathNFe);
  NormatizarMunicipios = AIni.ReadBool(s, "NormatizarMunicipios", NormatizarMunicipios);
  PathNFe = AIni.ReadString(s, "PathNFe", PathNFe);
  PathInu = AIni.ReadString(s, "PathInu", PathInu);
  PathEvento = AIni.ReadString(s, "PathEvento", PathEvento);
  PathArquivoMunicipios = AIni.ReadString(s, "PathArquivoMunicipios", PathArquivoMunicipios);
}

// The one key of this group depends on the session, so without a SessaoIni the group leaves no
// trace in the file.
void TRespTecConf::GravarIni(core::TIniFile& AIni) {
  const std::string& s = fpConfiguracoes.SessaoIni;
  if (!s.empty()) AIni.WriteInteger(s, "IdCSRT", FIdCSRT);
}

void TRespTecConf::LerIni(const core::TIniFile& AIni) {
  const std::string& s = fpConfiguracoes.SessaoIni;
  if (!s.empty()) SetIdCSRT(AIni.ReadInteger(s, "IdCSRT", FIdCSRT));
}

}  // namespace vx::invoice
