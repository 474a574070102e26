#pragma once
// The settings of an electronic-document component, in five groups: general options,
// web services (state, environment, proxy, the service table, time zone), certificate,
// files and folders, and the technical responsible. Several setters pass their value on
// to the component's signing facade at once, so facade and settings never disagree; a
// configuration without a component keeps the values only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "invoice/component/dfe_util.h"
#include "invoice/vocab/dfe_codigos.h"
#include "invoice/vocab/nfe_codigos.h"
#include "invoice/xml/signing/ssl_types.h"
#include "platform/datetime.h"

namespace vx::core {
class TIniFile;
}

namespace vx::invoice {

class TZUZiDFe;
class TDFeSSL;
class TConfiguracoes;

using core::TSSLLib;
using enum core::TSSLLib;
using enum core::TSSLType;

class TGeralConf {
 public:
  explicit TGeralConf(TConfiguracoes& AOwner) : fpConfiguracoes(AOwner) {}
  virtual ~TGeralConf() = default;
  TGeralConf(const TGeralConf&) = delete;
  TGeralConf& operator=(const TGeralConf&) = delete;

  virtual void GravarIni(core::TIniFile& AIni);
  virtual void LerIni(const core::TIniFile& AIni);

  static constexpr const char* kFormatoAlertaPadrao = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";

  TSSLLib SSLLib() const { return FSSLLib; }
  // Sets the three choices as a family (libCustom leaves them), then stores the family.
  void SetSSLLib(TSSLLib AValue);
  TSSLCryptLib SSLCryptLib() const { return FSSLCryptLib; }
  void SetSSLCryptLib(TSSLCryptLib AValue);
  TSSLHttpLib SSLHttpLib() const { return FSSLHttpLib; }
  void SetSSLHttpLib(TSSLHttpLib AValue);
  TSSLXmlSignLib SSLXmlSignLib() const { return FSSLXmlSignLib; }
  void SetSSLXmlSignLib(TSSLXmlSignLib AValue);

  TdfeTipoEmissao FormaEmissao() const { return FFormaEmissao; }
  void SetFormaEmissao(TdfeTipoEmissao AValue) { FFormaEmissao = AValue; }
  int32_t FormaEmissaoCodigo() const;

  // The stored template when it holds a placeholder, otherwise the default one.
  std::string FormatoAlerta() const;
  void SetFormatoAlerta(const std::string& AValue) { FFormatoAlerta = AValue; }

  bool Salvar = true;
  bool ExibirErroSchema = true;
  bool RetirarAcentos = true;
  bool RetirarEspacos = true;
  bool IdentarXML = false;
  bool ValidarDigest = true;

 protected:
  TConfiguracoes& fpConfiguracoes;

 private:
  void CalcSSLLib();

  TSSLLib FSSLLib = libNone;
  TSSLCryptLib FSSLCryptLib = cryNone;
  TSSLHttpLib FSSLHttpLib = httpNone;
  TSSLXmlSignLib FSSLXmlSignLib = xsNone;
  TdfeTipoEmissao FFormaEmissao = TdfeTipoEmissao::teNormal;
  std::string FFormatoAlerta = kFormatoAlertaPadrao;
  bool FCalcSSLLib = true;
};

class TGeralConfNFe : public TGeralConf {
 public:
  using TGeralConf::TGeralConf;
  void GravarIni(core::TIniFile& AIni) override;
  void LerIni(const core::TIniFile& AIni) override;

  TdfeModeloDF ModeloDF() const { return FModeloDF; }
  void SetModeloDF(TdfeModeloDF AValue);
  int32_t ModeloDFCodigo() const { return FModeloDFCodigo; }
  TdfeVersaoDF VersaoDF() const { return FVersaoDF; }
  void SetVersaoDF(TdfeVersaoDF AValue) { FVersaoDF = AValue; }
  const std::string& IdCSC() const { return FIdCSC; }
  // Kept as the six-digit number it holds (six zeros for a text that is no number).
  void SetIdCSC(const std::string& AValue);
  const std::string& CSC() const { return FCSC; }
  void SetCSC(const std::string& AValue);

  bool AtualizarXMLCancelado = false;
  TdfeVersaoQrCode VersaoQRCode = TdfeVersaoQrCode::veqr200;
  bool CamposFatObrigatorios = true;
  TForcarGeracaoTag ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtNunca;
  TForcarGeracaoTag ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtNunca;

 private:
  TdfeModeloDF FModeloDF = TdfeModeloDF::moNFe;
  int32_t FModeloDFCodigo = 55;
  TdfeVersaoDF FVersaoDF = TdfeVersaoDF::ve400;
  std::string FIdCSC;
  std::string FCSC;
};

class TWebServicesConf {
 public:
  explicit TWebServicesConf(TConfiguracoes& AOwner) : fpConfiguracoes(AOwner) {}
  virtual ~TWebServicesConf() = default;
  TWebServicesConf(const TWebServicesConf&) = delete;
  TWebServicesConf& operator=(const TWebServicesConf&) = delete;

  virtual void GravarIni(core::TIniFile& AIni);
  virtual void LerIni(const core::TIniFile& AIni);

  std::string ResourceName = "ZUZiServicos";
  TTimeZoneConf TimeZoneConf;
  bool Visualizar = false;
  TdfeTipoAmbiente Ambiente = TdfeTipoAmbiente::taHomologacao;
  int32_t AmbienteCodigo() const;
  int32_t AguardarConsultaRet = 0;
  bool AjustaAguardaConsultaRet = false;
  bool Salvar = false;
  // The lines of the service table.
  std::vector<std::string> Params;
  std::string QuebradeLinha = "|";

  const std::string& UF() const { return FUF; }
  int32_t UFCodigo() const { return FUFCodigo; }
  // One of the 27 abbreviations, exact letters; any other text changes nothing.
  void SetUF(const std::string& AValue);
  int32_t Tentativas() const { return FTentativas; }
  void SetTentativas(int32_t AValue) { FTentativas = AValue > 0 ? AValue : 5; }
  int32_t IntervaloTentativas() const { return FIntervaloTentativas; }
  void SetIntervaloTentativas(int32_t AValue) { FIntervaloTentativas = AValue > 1000 ? AValue : 1000; }
  TSSLType SSLType() const { return FSSLType; }
  void SetSSLType(TSSLType AValue);
  int32_t TimeOut() const { return FTimeOut; }
  void SetTimeOut(int32_t AValue);
  bool TimeOutPorThread() const { return FTimeOutPorThread; }
  void SetTimeOutPorThread(bool AValue);
  const std::string& ProxyHost() const { return FProxyHost; }
  void SetProxyHost(const std::string& AValue);
  const std::string& ProxyPort() const { return FProxyPort; }
  void SetProxyPort(const std::string& AValue);
  const std::string& ProxyUser() const { return FProxyUser; }
  void SetProxyUser(const std::string& AValue);
  const std::string& ProxyPass() const { return FProxyPass; }
  void SetProxyPass(const std::string& AValue);
  void SetParams(const std::vector<std::string>& AValue) { Params = AValue; }

  // Fills Params from the file named by Arquivos.IniServicos when it exists, otherwise
  // from the built-in table named ResourceName.
  virtual void LerParams();

 protected:
  TConfiguracoes& fpConfiguracoes;

 private:
  std::string FUF = "SP";
  int32_t FUFCodigo = 35;
  int32_t FTentativas = 5;
  int32_t FIntervaloTentativas = 1000;
  TSSLType FSSLType = LT_TLSv1_2;
  int32_t FTimeOut = 5000;
  bool FTimeOutPorThread = false;
  std::string FProxyHost, FProxyPort, FProxyUser, FProxyPass;
};

class TCertificadosConf {
 public:
  explicit TCertificadosConf(TConfiguracoes& AOwner) : fpConfiguracoes(AOwner) {}
  virtual ~TCertificadosConf() = default;
  TCertificadosConf(const TCertificadosConf&) = delete;
  TCertificadosConf& operator=(const TCertificadosConf&) = delete;

  virtual void GravarIni(core::TIniFile& AIni);
  virtual void LerIni(const core::TIniFile& AIni);

  const std::string& DadosPFX() const { return FDadosPFX; }
  void SetDadosPFX(const std::string& AValue);
  // The password unscrambled.
  std::string Senha() const { return StrCrypt(FSenha, FK); }
  // Kept scrambled under a key made from the time of day; the facade gets it plain.
  void SetSenha(const std::string& AValue);
  const std::string& NumeroSerie() const { return FNumeroSerie; }
  void SetNumeroSerie(const std::string& AValue);
  const std::string& ArquivoPFX() const { return FArquivoPFX; }
  void SetArquivoPFX(const std::string& AValue);
  const std::string& URLPFX() const { return FURLPFX; }
  void SetURLPFX(const std::string& AValue);
  bool VerificarValidade = true;

 protected:
  TConfiguracoes& fpConfiguracoes;

 private:
  std::string FDadosPFX, FSenha, FK, FNumeroSerie, FArquivoPFX, FURLPFX;
};

enum class TTagOrdenacaoPath : uint8_t { opNenhum, opCNPJ, opModelo, opData, opLiteral, opIE };

struct TOrdenacaoPathItem {
  TTagOrdenacaoPath Item = TTagOrdenacaoPath::opNenhum;
};

struct TDownloadConf {
  std::string PathDownload;
  bool SepararPorNome = false;
};

class TArquivosConf {
 public:
  explicit TArquivosConf(TConfiguracoes& AOwner) : fpConfiguracoes(AOwner) {}
  virtual ~TArquivosConf() = default;
  TArquivosConf(const TArquivosConf&) = delete;
  TArquivosConf& operator=(const TArquivosConf&) = delete;

  virtual void GravarIni(core::TIniFile& AIni);
  virtual void LerIni(const core::TIniFile& AIni);

  // Empty means the program folder + "Docs"; read back trimmed with a trailing '/'.
  std::string PathSalvar();
  void SetPathSalvar(const std::string& AValue) { FPathSalvar = AValue; }
  // Empty means the program folder + "Schemas"; read back trimmed with a trailing '/'.
  std::string PathSchemas();
  void SetPathSchemas(const std::string& AValue) { FPathSchemas = AValue; }
  // Empty means the program folder + the service table's name + ".ini".
  std::string IniServicos();
  void SetIniServicos(const std::string& AValue) { FIniServicos = AValue; }

  bool Salvar = true;
  bool AdicionarLiteral = false;
  bool SepararPorCNPJ = false;
  bool SepararPorIE = false;
  bool SepararPorModelo = false;
  // Filled by the first GetPath from the switches and kept.
  std::vector<TOrdenacaoPathItem> OrdenacaoPath;
  TDownloadConf DownloadDFe;

  bool SepararPorAno() const { return FSepararPorAno; }
  void SetSepararPorAno(bool AValue) { FSepararPorAno = AValue; }
  bool SepararPorMes() const { return FSepararPorMes; }
  void SetSepararPorMes(bool AValue);
  bool SepararPorDia() const { return FSepararPorDia; }
  void SetSepararPorDia(bool AValue);

  // The folder of a file under APath (PathSalvar when empty) with the sub-folders the
  // switches ask for, created when missing.
  virtual std::string GetPath(const std::string& APath, const std::string& ALiteral, const std::string& CNPJ = "",
                              const std::string& IE = "", platform::TDateTime Data = 0,
                              const std::string& ModeloDescr = "");

 protected:
  TConfiguracoes& fpConfiguracoes;

 private:
  std::string PastaPadrao(std::string& AValor, const std::string& ASubPasta);

  std::string FPathSalvar, FPathSchemas, FIniServicos;
  bool FSepararPorAno = false;
  bool FSepararPorMes = false;
  bool FSepararPorDia = false;
};

class TArquivosConfNFe : public TArquivosConf {
 public:
  using TArquivosConf::TArquivosConf;
  void GravarIni(core::TIniFile& AIni) override;
  void LerIni(const core::TIniFile& AIni) override;

  bool EmissaoPathNFe = false;
  bool SalvarEvento = false;
  bool SalvarApenasNFeProcessadas = false;
  bool NormatizarMunicipios = false;
  std::string PathNFe, PathInu, PathEvento, PathArquivoMunicipios;

  // The folder of the invoice files of a model (0: the component's, 55 or 65).
  std::string GetPathNFe(const std::string& CNPJ = "", const std::string& IE = "", int32_t Modelo = 0,
                         platform::TDateTime Data = 0);
};

class TRespTecConf {
 public:
  explicit TRespTecConf(TConfiguracoes& AOwner) : fpConfiguracoes(AOwner) {}
  virtual ~TRespTecConf() = default;
  TRespTecConf(const TRespTecConf&) = delete;
  TRespTecConf& operator=(const TRespTecConf&) = delete;

  virtual void GravarIni(core::TIniFile& AIni);
  virtual void LerIni(const core::TIniFile& AIni);

  int32_t IdCSRT() const { return FIdCSRT; }
  void SetIdCSRT(int32_t AValue) { FIdCSRT = AValue; }
  const std::string& CSRT() const { return FCSRT; }
  void SetCSRT(const std::string& AValue) { FCSRT = AValue; }

 protected:
  TConfiguracoes& fpConfiguracoes;

 private:
  int32_t FIdCSRT = 0;
  std::string FCSRT;
};

class TConfiguracoes {
 public:
  // AOwner: the component whose facade the setters reach, or none.
  explicit TConfiguracoes(TZUZiDFe* AOwner);
  static std::unique_ptr<TConfiguracoes> CreateNomearSessao(TZUZiDFe* AOwner, const std::string& aSessaoIni);
  virtual ~TConfiguracoes();
  TConfiguracoes(const TConfiguracoes&) = delete;
  TConfiguracoes& operator=(const TConfiguracoes&) = delete;

  TZUZiDFe* Owner() const { return FOwner; }
  // The owner's signing facade, or none without an owner.
  TDFeSSL* SSL() const;

  TGeralConf& Geral() { return *FPGeral; }
  TWebServicesConf& WebServices() { return *FPWebServices; }
  TCertificadosConf& Certificados() { return *FPCertificados; }
  TArquivosConf& Arquivos() { return *FPArquivos; }
  TRespTecConf& RespTec() { return *FPRespTec; }
  // The settings as ini keys, each group in turn. Passwords are never written: the
  // certificate's and the proxy's are given through their setters only.
  virtual void GravarIni(core::TIniFile& AIni);
  virtual void LerIni(const core::TIniFile& AIni);
  std::string SessaoIni;
  std::string ChaveCryptINI;

 protected:
  struct SemGrupos {};
  // For a derived kind: the groups are made by its own constructor through CriarGrupos, so
  // that its overrides of the Create operations are the ones called.
  TConfiguracoes(TZUZiDFe* AOwner, SemGrupos);
  void CriarGrupos();

  virtual std::unique_ptr<TGeralConf> CreateGeralConf();
  virtual std::unique_ptr<TWebServicesConf> CreateWebServicesConf();
  virtual std::unique_ptr<TCertificadosConf> CreateCertificadosConf();
  virtual std::unique_ptr<TArquivosConf> CreateArquivosConf();
  virtual std::unique_ptr<TRespTecConf> CreateRespTecConf();

 private:
  TZUZiDFe* FOwner;
  std::unique_ptr<TGeralConf> FPGeral;
  std::unique_ptr<TWebServicesConf> FPWebServices;
  std::unique_ptr<TCertificadosConf> FPCertificados;
  std::unique_ptr<TArquivosConf> FPArquivos;
  std::unique_ptr<TRespTecConf> FPRespTec;
};

class TConfiguracoesNFe : public TConfiguracoes {
 public:
  // SessaoIni "NFe" and the service table "ZUZiNFeServicos".
  explicit TConfiguracoesNFe(TZUZiDFe* AOwner);

  TGeralConfNFe& Geral() { return static_cast<TGeralConfNFe&>(TConfiguracoes::Geral()); }
  TArquivosConfNFe& Arquivos() { return static_cast<TArquivosConfNFe&>(TConfiguracoes::Arquivos()); }

 protected:
  std::unique_ptr<TGeralConf> CreateGeralConf() override;
  std::unique_ptr<TArquivosConf> CreateArquivosConf() override;
};

}  // namespace vx::invoice
