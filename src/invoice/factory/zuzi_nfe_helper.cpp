/*
 * Builds and configures the invoice component and the stand-alone signing object from stored
 * settings and a company's data. CreateTZUZiNFePadrao goes through CreateTZUZiNFeParans, which
 * wraps its arguments in a temporary company for CreateTZUZiNFeCfgEmpresa; that one takes a
 * component with defaults from ZUZiNFeNew and lays the company's settings over it with
 * ConfiguracaoTZUZiNFeCfgEmpresa. Layout version, environment and model must be set before the
 * schema folder is worked out from them. The state kept between calls is the mutex-guarded record
 * of when the program's folders were last made.
 */
#include "invoice/factory/zuzi_nfe_helper.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <sys/stat.h>

#include <filesystem>
#include <mutex>
#include <system_error>

#include "core/config/cfg_web_service.h"
#include "core/settings/log_writer.h"
#include "core/settings/paths.h"
#include "invoice/factory/conv_zuzi.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/file_stamp.h"
#include "platform/text.h"
#include "validation/validador.h"

namespace vx::invoice {

namespace {

// Completes the relative path through GetPathCompleto first. The error_code form of is_directory
// turns a missing or unreadable path into false instead of raising, so the schema search can go on
// to its next candidate.
bool PastaExiste(const std::string& pPastaRelativa) {
  std::error_code erro;
  return std::filesystem::is_directory(core::GetPathCompleto(pPastaRelativa), erro);
}

// The folder word for a model. A fiscal coupon, an invalid model and an empty one have no schema
// folder of their own here and share the NF-e word.
std::string PalavraModelo(enums::TEnumModeloDocumento pModelo) {
  switch (pModelo) {
    case enums::mdCupomFiscal:
    case enums::mdInvalido:
    case enums::mdVazio: return enums::TEnum::ModeloDocumentoToDFe(enums::mdNFe);
    default: return enums::TEnum::ModeloDocumentoToDFe(pModelo);
  }
}

// The NF-e, voiding, event and download folders follow the save folder as the files group
// reports it (trimmed, with its trailing separator).
void PastasDoSalvar(TArquivosConfNFe& pArquivos, const std::string& pPathSalvar) {
  pArquivos.SetPathSalvar(pPathSalvar);
  const std::string salvar = pArquivos.PathSalvar();
  pArquivos.PathNFe = salvar;
  pArquivos.PathInu = salvar;
  pArquivos.PathEvento = salvar;
  pArquivos.DownloadDFe.PathDownload = salvar;
}

// Takes the path as it stands, unlike PastaExiste, which completes it. Whatever makes stat fail, a
// missing folder included, counts as not a folder.
bool EhPasta(const std::string& pCaminho) {
  struct stat st {};
  return ::stat(pCaminho.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The program's folders are made once per program folder and day (the boleto PDFs have a
// folder per day) rather than by every component: some fifteen folder checks per call.
// They are made again when the day's folder is gone or an entry of the program folder was
// added, removed or renamed, so that a folder removed there comes back at the next call.
void CriaDiretoriosDoPrograma() {
  const std::string programa = core::GetPathAtual();
  // Doubles as the key of the day: its text changes with the date, so the first call of a new day
  // no longer matches feitasPara.
  const std::string doDia = core::IncludePathDate(devices::TVexollZUZiHelper::PathDefaultArquivos() + "Boleto/PDF");
  // The lock covers both statics and stays held while the folders are made, so a second thread
  // waits and then finds the work done instead of repeating it.
  static std::mutex trava;
  static std::string feitasPara;
  static platform::FileStamp carimbo;
  std::lock_guard lock(trava);
  // Three conditions must all hold to skip the work: same program folder and day, no change in the
  // program folder's entries, and the day's folder still there. On the first call feitasPara is
  // empty, so the folders are made.
  if (feitasPara == doDia && carimbo.Unchanged(programa) && EhPasta(doDia)) return;
  // Stamped before the folders are made: new ones change the folder, and the next call
  // makes them once more (each is there by then) and keeps that stamp.
  carimbo = platform::FileStamp::Of(programa);
  devices::TVexollZUZiHelper::CriaDiretorios();
  // Set after CriaDiretorios returns: if the first attempt of a day raises, the old key stays and
  // the next call tries again.
  feitasPara = doDia;
}

}  // namespace

std::unique_ptr<TDFeSSL> TVexollZUZiHelper::DFeSSLNew() {
  auto ssl = std::make_unique<TDFeSSL>();
  ConfiguracaoDFeSSL(*ssl);
  return ssl;
}

// Sets the three library choices one by one, without the family that ConfiguracaoGeralConfSSL
// applies first to a component's settings.
void TVexollZUZiHelper::ConfiguracaoDFeSSL(TDFeSSL& pDFeSSL) {
  // The stored ordinals go in unchecked; the facade decides what an unknown one gives.
  pDFeSSL.SSLType = static_cast<TSSLType>(GetSSLType());
  pDFeSSL.SetSSLCryptLib(static_cast<TSSLCryptLib>(GetSSLCryptLib()));
  pDFeSSL.SetSSLHttpLib(static_cast<TSSLHttpLib>(GetSSLHttpLib()));
  pDFeSSL.SetSSLXmlSignLib(static_cast<TSSLXmlSignLib>(GetSSLXmlSignLib()));
  // The caller may hand in an object that was already in use, so the certificate, password,
  // namespace and proxy of its earlier use are emptied too.
  pDFeSSL.SetArquivoPFX("");
  pDFeSSL.SetSenha("");
  pDFeSSL.NameSpaceURI.clear();
  pDFeSSL.ProxyHost.clear();
  pDFeSSL.ProxyPort.clear();
  pDFeSSL.ProxyUser.clear();
  pDFeSSL.ProxyPass.clear();
}

std::string TVexollZUZiHelper::PathSchemasTZUZiNFeVersaoDF(TdfeTipoAmbiente pAmbiente,
                                                           enums::TEnumModeloDocumento pModeloDF,
                                                           TdfeVersaoDF pVersao) {
  // Keeps just the digits of the version text: "4.00" becomes "400" and the folder name "ve400".
  std::string digitos;
  for (char c : VersaoDFToStr(pVersao))
    if (c >= '0' && c <= '9') digitos += c;
  const std::string versao = "ve" + digitos;
  const std::string semModelo = "Schemas/" + versao;

  std::string pasta = "Schemas/" + PalavraModelo(pModeloDF) + "/" + versao;
  // Search order for an NFC-e: its own folder, the NF-e folder, then the folder without a model
  // word. Other models go straight from their own folder to the last one. That last folder is not
  // checked, so a path comes back even when none of them exists.
  if (!PastaExiste(pasta)) {
    if (pModeloDF == enums::mdNFCe) {
      pasta = "Schemas/" + PalavraModelo(enums::mdNFe) + "/" + versao;
      if (!PastaExiste(pasta)) pasta = semModelo;
    } else {
      pasta = semModelo;
    }
  }
  // Checked against the folder already chosen, so an NFC-e that fell back to "Schemas/NFe/ve400"
  // looks for "Schemas/NFe/ve400_homologacao". Without such a folder the plain one serves both
  // environments.
  if (pAmbiente == TdfeTipoAmbiente::taHomologacao && PastaExiste(pasta + "_homologacao")) pasta += "_homologacao";
  return core::GetPathCompleto(pasta);
}

// Raising is switched off so that a bad registration is reported through the false answer of
// Validar and becomes a tfErro result. The state goes in as the complement, and all options must
// be set before Validar runs.
core::TRetorno TVexollZUZiHelper::ValidarInscEst(const std::string& pIE, const std::string& pUF) {
  validation::TZUZiValidador validador;
  validador.SetRaiseExcept(false);
  validador.SetAjustarTamanho(true);
  validador.SetPermiteVazio(true);
  validador.SetTipoDocto(validation::TZUZiValTipoDocto::docInscEst);
  validador.SetDocumento(pIE);
  validador.SetComplemento(pUF);
  core::TRetorno retorno;
  if (validador.Validar()) {
    retorno.Tipo = core::tfOk;
    retorno.Mensagem = validador.DoctoValidado();
  } else {
    retorno.Tipo = core::tfErro;
    retorno.Mensagem = validador.GetMsgErro();
  }
  return retorno;
}

TForcarGeracaoTag TVexollZUZiHelper::GetForcarGerarTagRejeicao938() {
  const double inicio = GetDataNT2018_005_vICMSSubstituto();
  // Now counts days with the time as fraction, so floor leaves today's date: 45000.75 becomes
  // 45000, and a start of 45000 is reached from midnight on. A start of 0 or below means no date
  // is configured and gives fgtNunca.
  const double hoje = std::floor(platform::Now());
  return inicio > 0 && hoje >= inicio ? TForcarGeracaoTag::fgtSempre : TForcarGeracaoTag::fgtNunca;
}

// Called both for a new component and on every re-configuration, so a later configuration call
// reads these settings afresh.
void TVexollZUZiHelper::AplicaOpcoesDaConfiguracao(TGeralConfNFe& pGeral) {
  pGeral.CamposFatObrigatorios = GetCamposFatObrigatorios();
  // A text the parser does not know gives whatever the parser answers for it.
  bool ok = false;
  pGeral.VersaoQRCode = StrToVersaoQrCode(ok, GetVersaoQRCode(""));
  pGeral.ForcarGerarTagRejeicao938 = GetForcarGerarTagRejeicao938();
}

std::unique_ptr<TZUZiNFe> TVexollZUZiHelper::ZUZiNFeNew(const std::string& pPathCertificado,
                                                        const std::string& pSenhaCertificado, const std::string& pCSC,
                                                        const std::string& pIdCSC, int32_t pIdCSRT,
                                                        const std::string& pCSRT) {
  // Comes before the component exists, so a failure to make the folders leaves nothing to release.
  CriaDiretoriosDoPrograma();
  auto nfe = std::make_unique<TZUZiNFe>();
  TConfiguracoesNFe& cfg = nfe->Configuracoes();

  TGeralConfNFe& geral = cfg.Geral();
  geral.ExibirErroSchema = true;
  geral.SetFormatoAlerta(TGeralConf::kFormatoAlertaPadrao);
  geral.RetirarAcentos = true;
  geral.ValidarDigest = false;
  geral.RetirarEspacos = false;

  TWebServicesConf& ws = cfg.WebServices();
  ws.Salvar = false;
  ws.AguardarConsultaRet = 2000;
  ws.SetIntervaloTentativas(100);
  // Milliseconds, so 30 seconds. It holds until SetWebServices replaces it with the company's own
  // time-out for the model.
  ws.SetTimeOut(30000);
  ws.SetTentativas(5);
  ws.AjustaAguardaConsultaRet = true;

  bool ok = false;
  // Must precede the schema folder below, which is named after geral.VersaoDF().
  // ConfiguracaoTZUZiNFeCfgEmpresa does not set the version again and relies on the one found in
  // the component.
  geral.SetVersaoDF(StrToVersaoDF(ok, "4.00"));

  TArquivosConfNFe& arquivos = cfg.Arquivos();
  // Saving and all sub-folder splitting start switched off; ConfiguracaoTZUZiNFeCfgEmpresa turns
  // them on once a company is known.
  arquivos.AdicionarLiteral = false;
  arquivos.Salvar = false;
  arquivos.SalvarEvento = false;
  arquivos.SepararPorCNPJ = false;
  arquivos.SepararPorModelo = false;
  arquivos.EmissaoPathNFe = false;
  arquivos.SetSepararPorAno(false);
  arquivos.SetSepararPorMes(false);
  arquivos.SetSepararPorDia(false);
  arquivos.SalvarApenasNFeProcessadas = true;

  ws.SetSSLType(static_cast<TSSLType>(GetSSLType()));
  AplicaOpcoesDaConfiguracao(geral);
  arquivos.DownloadDFe.SepararPorNome = false;
  arquivos.SetPathSchemas(PathSchemasTZUZiNFeVersaoDF(TdfeTipoAmbiente::taProducao, enums::mdNFe, geral.VersaoDF()));
  PastasDoSalvar(arquivos, PathDefaultArquivos());

  SetCertificado(&geral, &cfg.Certificados(), pPathCertificado, pSenhaCertificado);
  SetCSC(&geral, pCSC, pIdCSC);
  SetCSRT(&cfg.RespTec(), pIdCSRT, pCSRT);
  return nfe;
}

void TVexollZUZiHelper::ConfiguracaoTZUZiNFeCfgEmpresa(TZUZiNFe* ZUZiNFe, enums::TEnumModeloDocumento pModelo,
                                                       core::TCfgEmpresa* pCfgEmpresa, int32_t pIdCSRT,
                                                       const std::string& pCSRT) {
  // Both pointers are checked before the first setting is written, so a null argument leaves the
  // component as it was. With both null, the company's message is the one raised.
  if (!pCfgEmpresa) throw platform::Exception("Configurações da empresa não definidas!");
  if (!ZUZiNFe) throw platform::Exception("ZUZiNFe não informado!");
  TConfiguracoesNFe& cfg = ZUZiNFe->Configuracoes();
  TGeralConfNFe& geral = cfg.Geral();
  const auto certificado = pCfgEmpresa->GetCertificado();

  SetCertificado(&geral, &cfg.Certificados(), certificado->Caminho, certificado->Senha);
  SetCSC(&geral, pCfgEmpresa->Token, pCfgEmpresa->IdToken);
  // Sets the environment that the schema folder below reads back from cfg.WebServices(), so it
  // cannot move after SetPathSchemas.
  SetWebServices(&cfg.WebServices(), pCfgEmpresa, pModelo);
  SetCSRT(&cfg.RespTec(), pIdCSRT, pCSRT);

  geral.Salvar = false;
  // The converter raises for a model it has no pair for. The certificate, CSC, web-service and
  // CSRT settings have been replaced by then, so after such an error the component holds a mix of
  // old and new settings.
  geral.SetModeloDF(TConvZUZi::ConverteModeloDocFiscal(pModelo));

  TArquivosConfNFe& arquivos = cfg.Arquivos();
  arquivos.AdicionarLiteral = false;
  arquivos.Salvar = true;
  arquivos.SalvarEvento = true;
  arquivos.SepararPorCNPJ = true;
  arquivos.SepararPorModelo = true;
  arquivos.EmissaoPathNFe = true;
  arquivos.SetSepararPorAno(true);
  arquivos.SetSepararPorMes(true);
  arquivos.SetSepararPorDia(true);
  arquivos.SalvarApenasNFeProcessadas = true;

  AplicaOpcoesDaConfiguracao(geral);
  arquivos.DownloadDFe.SepararPorNome = false;
  // Replaces the production NF-e folder that ZUZiNFeNew chose. The model is read back from the
  // component and turned into the program's enumeration through its code, so the folder follows
  // what the component really holds.
  arquivos.SetPathSchemas(PathSchemasTZUZiNFeVersaoDF(
      cfg.WebServices().Ambiente, enums::TEnum::ModeloDocumentoFromCodigo(ModeloDFToStr(geral.ModeloDF())),
      geral.VersaoDF()));
  // A company without a save folder keeps the component's own: a bare separator would
  // name the file system's root.
  const std::string& salvar = pCfgEmpresa->PathSalvar;
  // Trim serves only to detect a blank folder: "   " passes an empty text, while any other text
  // gets its trailing separator and goes on untrimmed, to be trimmed by the files group.
  PastasDoSalvar(arquivos, platform::Trim(salvar).empty() ? std::string() : core::AppendTrailingBackslash(salvar));
  geral.RetirarAcentos = true;
}

std::unique_ptr<TZUZiNFe> TVexollZUZiHelper::CreateTZUZiNFeCfgEmpresa(enums::TEnumModeloDocumento pModelo,
                                                                      core::TCfgEmpresa* pCfgEmpresa, int32_t pIdCSRT,
                                                                      const std::string& pCSRT) {
  // Checked here as well as in ConfiguracaoTZUZiNFeCfgEmpresa because the certificate is read from
  // the company before that call.
  if (!pCfgEmpresa) throw platform::Exception("Configurações da empresa não definidas!");
  const auto certificado = pCfgEmpresa->GetCertificado();
  // Held until handed over: a step that raises releases the half-made component.
  auto nfe = ZUZiNFeNew(certificado->Caminho, certificado->Senha, pCfgEmpresa->Token, pCfgEmpresa->IdToken, pIdCSRT,
                        pCSRT);
  ConfiguracaoTZUZiNFeCfgEmpresa(nfe.get(), pModelo, pCfgEmpresa, pIdCSRT, pCSRT);
  return nfe;
}

std::unique_ptr<TZUZiNFe> TVexollZUZiHelper::CreateTZUZiNFeParans(
    enums::TEnumModeloDocumento pModelo, const std::string& pPathCertificado, const std::string& pSenhaCertificado,
    const std::string& pCSC, const std::string& pIdCSC, int32_t pIdCSRT, const std::string& pCSRT) {
  // The temporary company lives only for this call, whether it ends well or raises.
  core::TCfgEmpresa empresa;
  // SetWebServices hands this state to the component. The environment is not set here and stays at
  // the company object's default.
  empresa.GetWebService()->UF = "AM";
  empresa.GetCertificado()->Caminho = pPathCertificado;
  empresa.GetCertificado()->Senha = pSenhaCertificado;
  empresa.Token = pCSC;
  empresa.IdToken = pIdCSC;
  empresa.PathSalvar = PathDefaultArquivos();
  return CreateTZUZiNFeCfgEmpresa(pModelo, &empresa, pIdCSRT, pCSRT);
}

std::unique_ptr<TZUZiNFe> TVexollZUZiHelper::CreateTZUZiNFePadrao(enums::TEnumModeloDocumento pModelo) {
  return CreateTZUZiNFeParans(pModelo, "", "", "", "", 0, "");
}

// Checks both pointers before writing, so a null one changes nothing. The library choices are
// written each time a certificate is set, which is how a re-configured component picks up changed
// settings.
void TVexollZUZiHelper::SetCertificado(TGeralConf* pGeral, TCertificadosConf* pCertificados,
                                       const std::string& pPathCertificado, const std::string& pSenhaCertificado) {
  if (!pGeral) throw platform::Exception("Configurações Gerais não informado!");
  if (!pCertificados) throw platform::Exception("Configurações do Certificado não informado!");
  ConfiguracaoGeralConfSSL(pGeral);
  pCertificados->SetArquivoPFX(pPathCertificado);
  pCertificados->SetSenha(pSenhaCertificado);
}

// The stored ordinals are cast without a range check. Setting the family last would let its
// presets overwrite the three individual choices.
void TVexollZUZiHelper::ConfiguracaoGeralConfSSL(TGeralConf* pGeral) {
  if (!pGeral) throw platform::Exception("Configurações Gerais não informado!");
  // The family first (it presets the other three), then the stored choices replace them.
  pGeral->SetSSLLib(static_cast<TSSLLib>(GetSSLLib()));
  pGeral->SetSSLCryptLib(static_cast<TSSLCryptLib>(GetSSLCryptLib()));
  pGeral->SetSSLHttpLib(static_cast<TSSLHttpLib>(GetSSLHttpLib()));
  pGeral->SetSSLXmlSignLib(static_cast<TSSLXmlSignLib>(GetSSLXmlSignLib()));
}

void TVexollZUZiHelper::SetCSC(TGeralConfNFe* pGeral, const std::string& pCSC, const std::string& pIdCSC) {
  if (!pGeral) throw platform::Exception("Configurações Gerais da NFe não informado!");
  pGeral->SetCSC(pCSC);
  pGeral->SetIdCSC(pIdCSC);
}

void TVexollZUZiHelper::SetCSRT(TRespTecConf* pRespTec, int32_t pIdCSRT, const std::string& pCSRT) {
  if (!pRespTec) throw platform::Exception("Objeto de Configurações do Responsável Técnico não informado!");
  pRespTec->SetIdCSRT(pIdCSRT);
  pRespTec->SetCSRT(pCSRT);
}

// Overwrites the web-service settings named here and leaves the rest, such as the number of
// attempts, as ZUZiNFeNew set them.
void TVexollZUZiHelper::SetWebServices(TWebServicesConf* pWebServices, core::TCfgEmpresa* pCfgEmpresa,
                                       enums::TEnumModeloDocumento pModelo) {
  if (!pWebServices) throw platform::Exception("WebServices não informado!");
  if (!pCfgEmpresa) throw platform::Exception("Configurações da empresa não definidas!");
  const auto ws = pCfgEmpresa->GetWebService();
  pWebServices->SetUF(ws->UF);
  // Two steps: the stored number becomes the program's enumeration, then the component's code. The
  // second step raises for a value without a pair.
  pWebServices->Ambiente = TConvZUZi::ConverteAmbienteSEFAZ(enums::TEnum::AmbienteSEFAZFromInt(ws->Ambiente));
  pWebServices->Visualizar = false;
  // Only models other than NFC-e and NF-e have a fallback: a TimeOutWebService of 0 or less gives
  // 60 seconds, sent as 60000. The NFC-e and NF-e values go in as stored, so a 0 stays 0. The
  // 64-bit type keeps the product exact before clamping: 3000000 seconds make 3000000000, which is
  // cut to 2147483647.
  int64_t segundos = 0;
  if (pModelo == enums::mdNFCe)
    segundos = ws->TimeOutNFCe;
  else if (pModelo == enums::mdNFe)
    segundos = ws->TimeOutNFe;
  else
    segundos = ws->TimeOutWebService > 0 ? ws->TimeOutWebService : 60;
  // Seconds from the back office: a huge number must not wrap into a short or negative wait.
  pWebServices->SetTimeOut(static_cast<int32_t>(std::clamp<int64_t>(segundos * 1000, INT32_MIN, INT32_MAX)));
  pWebServices->TimeZoneConf.SetModoDeteccao(static_cast<TTimeZoneModoDeteccao>(GetTimeZoneModoDeteccao()));
  // Emptied so that a proxy from an earlier configuration of the same component does not survive.
  pWebServices->SetProxyHost("");
  pWebServices->SetProxyPort("");
  pWebServices->SetProxyUser("");
  pWebServices->SetProxyPass("");
  pWebServices->SetSSLType(static_cast<TSSLType>(GetSSLType()));
}

}  // namespace vx::invoice
