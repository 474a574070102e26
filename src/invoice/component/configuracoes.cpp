/*
 * Keeps the settings of the fiscal document component in groups (general, web services,
 * certificate, files) and applies the rules that tie them together. Many setters both store a
 * value and hand it to the owner's SSL object, reached through TConfiguracoes::SSL(); without an
 * owner the value is only stored. Default folders are worked out at first reading, and GetPath
 * turns the separation options into a directory that it also tries to create. TConfiguracoes
 * builds the groups through Create methods, which TConfiguracoesNFe replaces to supply its own
 * general and file groups.
 */
#include "invoice/component/configuracoes.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "core/functions.h"
#include "core/settings/paths.h"
#include "invoice/component/servicos_nfce.h"
#include "invoice/component/zuzi_dfe.h"
#include "invoice/model/dfe_exception.h"
#include "invoice/xml/signing/dfe_ssl.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::invoice {

namespace {

struct TUFCodigo {
  std::string_view UF;
  int32_t Codigo;
};

// The lookup order of the state abbreviations.
constexpr std::array<TUFCodigo, 27> kUFs = {{
    {"AC", 12}, {"AL", 27}, {"AP", 16}, {"AM", 13}, {"BA", 29}, {"CE", 23}, {"DF", 53},
    {"ES", 32}, {"GO", 52}, {"MA", 21}, {"MT", 51}, {"MS", 50}, {"MG", 31}, {"PA", 15},
    {"PB", 25}, {"PR", 41}, {"PE", 26}, {"PI", 22}, {"RJ", 33}, {"RN", 24}, {"RS", 43},
    {"RO", 11}, {"RR", 14}, {"SC", 42}, {"SP", 35}, {"SE", 28}, {"TO", 17},
}};

// One named library with the three choices it stands for. The table is read both ways: SetSSLLib
// goes from the name to the trio, CalcSSLLib from the trio to the name.
struct TFamilia {
  TSSLLib Lib;
  TSSLCryptLib Crypt;
  TSSLHttpLib Http;
  TSSLXmlSignLib XmlSign;
};

// In the order the family of three single choices is recognised.
constexpr std::array<TFamilia, 5> kFamilias = {{
    {libOpenSSL, cryOpenSSL, httpOpenSSL, xsLibXml2},
    {libNone, cryNone, httpNone, xsNone},
    {libCapicom, cryCapicom, httpWinINet, xsMsXmlCapicom},
    {libCapicomSoap, cryCapicom, httpIndy, xsMsXmlCapicom},
    {libWinCrypt, cryWinCrypt, httpWinHttp, xsLibXml2},
}};

// Reads the leading digits, so "65" gives 65; text that does not start with a number leaves the
// result at 0, without an error.
int32_t CodigoNumerico(const std::string& codigo) {
  int32_t n = 0;
  std::from_chars(codigo.data(), codigo.data() + codigo.size(), n);
  return n;
}

std::string ComBarraFinal(const std::string& pasta) { return core::AppendTrailingBackslash(pasta); }

}  // namespace

// --- general ------------------------------------------------------------------------------

void TGeralConf::SetSSLLib(TSSLLib AValue) {
  // While the flag is off, the three setters do not derive FSSLLib from a trio that is only half
  // changed. The requested value is stored at the end, even if it has no row in the table, as with
  // libCustom; the three single choices then stay as they were.
  FCalcSSLLib = false;
  for (const auto& f : kFamilias)
    if (f.Lib == AValue) {
      SetSSLCryptLib(f.Crypt);
      SetSSLHttpLib(f.Http);
      SetSSLXmlSignLib(f.XmlSign);
    }
  FCalcSSLLib = true;
  FSSLLib = AValue;
}

void TGeralConf::SetSSLCryptLib(TSSLCryptLib AValue) {
  if (auto* ssl = fpConfiguracoes.SSL()) ssl->SetSSLCryptLib(AValue);
  FSSLCryptLib = AValue;
  CalcSSLLib();
}

void TGeralConf::SetSSLHttpLib(TSSLHttpLib AValue) {
  if (auto* ssl = fpConfiguracoes.SSL()) ssl->SetSSLHttpLib(AValue);
  FSSLHttpLib = AValue;
  CalcSSLLib();
}

void TGeralConf::SetSSLXmlSignLib(TSSLXmlSignLib AValue) {
  if (auto* ssl = fpConfiguracoes.SSL()) ssl->SetSSLXmlSignLib(AValue);
  FSSLXmlSignLib = AValue;
  CalcSSLLib();
}

// Finds the name for the current trio: cryOpenSSL, httpOpenSSL and xsLibXml2 give libOpenSSL, but
// with httpWinHttp in the middle no row matches and the result is libCustom.
void TGeralConf::CalcSSLLib() {
  if (!FCalcSSLLib) return;
  FSSLLib = libCustom;
  for (const auto& f : kFamilias)
    if (f.Crypt == FSSLCryptLib && f.Http == FSSLHttpLib && f.XmlSign == FSSLXmlSignLib) {
      FSSLLib = f.Lib;
      return;
    }
}

int32_t TGeralConf::FormaEmissaoCodigo() const { return CodigoNumerico(TpEmisToStr(FFormaEmissao)); }

std::string TGeralConf::FormatoAlerta() const {
  static constexpr std::array<std::string_view, 5> kMarcas = {"%TAGNIVEL%", "%TAG%", "%ID%", "%MSG%",
                                                                 "%DESCRICAO%"};
  // A custom format is accepted if it holds at least one of the marks: "Erro: %MSG%" is used as it
  // is, while plain "Erro" would show nothing of the alert and gives way to the default.
  for (auto marca : kMarcas)
    if (FFormatoAlerta.find(marca) != std::string::npos) return FFormatoAlerta;
  return kFormatoAlertaPadrao;
}

void TGeralConfNFe::SetModeloDF(TdfeModeloDF AValue) {
  FModeloDF = AValue;
  // The numeric code is stored beside the model, so the model must change through this setter or
  // the two would disagree.
  FModeloDFCodigo = CodigoNumerico(ModeloDFToStr(AValue));
}

// Normalises the identifier to zero-padded digits: "1" and " 1 " both become "000001". Empty or
// non-numeric text becomes "000000".
void TGeralConfNFe::SetIdCSC(const std::string& AValue) {
  if (AValue == FIdCSC) return;
  const std::string t = platform::Trim(AValue);
  long long n = 0;
  const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), n);
  // The whole text must be a number: from_chars would accept the 12 of "12x", so the end position
  // is checked as well.
  if (erro != std::errc() || fim != t.data() + t.size()) n = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%06lld", n);
  FIdCSC = std::string(buf).substr(0, 6);
}

void TGeralConfNFe::SetCSC(const std::string& AValue) {
  if (AValue == FCSC) return;
  FCSC = platform::Trim(AValue);
}

// --- web services -------------------------------------------------------------------------

int32_t TWebServicesConf::AmbienteCodigo() const { return CodigoNumerico(TpAmbToStr(Ambiente)); }

// The match is exact, capitals included: "AM" sets code 13, while "am" or an unknown abbreviation
// leaves both the state and its code as they were.
void TWebServicesConf::SetUF(const std::string& AValue) {
  for (const auto& uf : kUFs)
    if (uf.UF == AValue) {
      FUF = AValue;
      FUFCodigo = uf.Codigo;
      return;
    }
}

void TWebServicesConf::SetSSLType(TSSLType AValue) {
  // An unchanged value returns before the SSL object is touched, here and in the setters below, so
  // repeating a value does not push it there again. The three library setters of TGeralConf, by
  // contrast, forward each call.
  if (AValue == FSSLType) return;
  FSSLType = AValue;
  if (auto* ssl = fpConfiguracoes.SSL()) ssl->SSLType = AValue;
}

void TWebServicesConf::SetTimeOut(int32_t AValue) {
  if (AValue == FTimeOut) return;
  FTimeOut = AValue;
  if (auto* ssl = fpConfiguracoes.SSL()) ssl->TimeOut = AValue;
}

void TWebServicesConf::SetTimeOutPorThread(bool AValue) {
  if (AValue == FTimeOutPorThread) return;
  FTimeOutPorThread = AValue;
  if (auto* ssl = fpConfiguracoes.SSL()) ssl->TimeOutPorThread = AValue;
}

void TWebServicesConf::SetProxyHost(const std::string& AValue) {
  if (AValue == FProxyHost) return;
  FProxyHost = AValue;
  if (auto* ssl = fpConfiguracoes.SSL()) ssl->ProxyHost = AValue;
}

void TWebServicesConf::SetProxyPort(const std::string& AValue) {
  if (AValue == FProxyPort) return;
  FProxyPort = AValue;
  if (auto* ssl = fpConfiguracoes.SSL()) ssl->ProxyPort = AValue;
}

void TWebServicesConf::SetProxyUser(const std::string& AValue) {
  if (AValue == FProxyUser) return;
  FProxyUser = AValue;
  if (auto* ssl = fpConfiguracoes.SSL()) ssl->ProxyUser = AValue;
}

void TWebServicesConf::SetProxyPass(const std::string& AValue) {
  if (AValue == FProxyPass) return;
  FProxyPass = AValue;
  if (auto* ssl = fpConfiguracoes.SSL()) ssl->ProxyPass = AValue;
}

// Loads the service table into Params, one entry per line. An existing file named by IniServicos
// wins over the built-in table, which is used only when the resource name matches, whatever its
// case; otherwise an exception is thrown.
void TWebServicesConf::LerParams() {
  const std::string arquivo = platform::Trim(fpConfiguracoes.Arquivos().IniServicos());
  std::string texto;
  if (!arquivo.empty() && std::filesystem::is_regular_file(arquivo)) {
    std::ifstream in(arquivo, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    texto = s.str();
    // A table saved by a Windows editor is in the Windows code page.
    if (!platform::IsValidUtf8(texto)) texto = platform::AnsiToUtf8(texto);
  } else if (platform::SameText(ResourceName, "ZUZiNFeServicos")) {
    texto = kZUZiNFeServicos;
  } else {
    throw platform::Exception("Resource " + ResourceName + " not found");
  }
  // Cleared only once a source has been found, so the exception above leaves the previous table in
  // place.
  Params.clear();
  std::size_t inicio = 0;
  // Accepts both line endings: "a\r\nb" gives "a" and "b". Blank lines in the middle are kept, and
  // a final line break adds no empty entry.
  while (inicio < texto.size()) {
    auto fim = texto.find('\n', inicio);
    if (fim == std::string::npos) fim = texto.size();
    std::string linha = texto.substr(inicio, fim - inicio);
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    Params.push_back(std::move(linha));
    inicio = fim + 1;
  }
}

// --- certificate --------------------------------------------------------------------------

void TCertificadosConf::SetDadosPFX(const std::string& AValue) {
  if (AValue == FDadosPFX) return;
  FDadosPFX = AValue;
  if (auto* ssl = fpConfiguracoes.SSL()) ssl->SetDadosPFX(AValue);
}

void TCertificadosConf::SetSenha(const std::string& AValue) {
  // FSenha holds the output of StrCrypt, so the new value goes through it with the current key
  // before the two are compared. An empty FK means that no password was set yet.
  if (!FK.empty() && StrCrypt(AValue, FK) == FSenha) return;
  const auto p = platform::DecodeDateTime(platform::Now());
  char chave[16];
  std::snprintf(chave, sizeof chave, "%02d%02d%02d%03d", p.Hour, p.Minute, p.Second, p.Millisecond);
  FK = chave;
  FSenha = StrCrypt(AValue, FK);
  if (auto* ssl = fpConfiguracoes.SSL()) ssl->SetSenha(AValue);
}

// Spaces are removed and letters raised, so "12 ab 3f" is stored, and handed to the SSL object, as
// "12AB3F".
void TCertificadosConf::SetNumeroSerie(const std::string& AValue) {
  if (AValue == FNumeroSerie) return;
  std::string semBrancos;
  for (char c : AValue)
    if (c != ' ') semBrancos += c;
  FNumeroSerie = platform::Trim(platform::UpperAscii(semBrancos));
  if (auto* ssl = fpConfiguracoes.SSL()) ssl->SetNumeroSerie(FNumeroSerie);
}

void TCertificadosConf::SetArquivoPFX(const std::string& AValue) {
  if (AValue == FArquivoPFX) return;
  FArquivoPFX = AValue;
  if (auto* ssl = fpConfiguracoes.SSL()) ssl->SetArquivoPFX(AValue);
}

void TCertificadosConf::SetURLPFX(const std::string& AValue) {
  if (AValue == FURLPFX) return;
  FURLPFX = AValue;
  if (auto* ssl = fpConfiguracoes.SSL()) ssl->SetURLPFX(AValue);
}

// --- files --------------------------------------------------------------------------------

std::string TArquivosConf::PastaPadrao(std::string& AValor, const std::string& ASubPasta) {
  // AValor refers to the field itself, so the default is fixed at the first reading and a later
  // change of the current folder does not move it.
  if (AValor.empty() && fpConfiguracoes.Owner()) AValor = ComBarraFinal(core::GetPathAtual()) + ASubPasta;
  AValor = ComBarraFinal(platform::Trim(AValor));
  return AValor;
}

std::string TArquivosConf::PathSalvar() { return PastaPadrao(FPathSalvar, "Docs"); }

std::string TArquivosConf::PathSchemas() { return PastaPadrao(FPathSchemas, "Schemas"); }

std::string TArquivosConf::IniServicos() {
  // The name is built from ResourceName and then kept, so ResourceName has to be set before the
  // first reading.
  if (FIniServicos.empty() && fpConfiguracoes.Owner())
    FIniServicos = ComBarraFinal(core::GetPathAtual()) + fpConfiguracoes.WebServices().ResourceName + ".ini";
  return FIniServicos;
}

// Day folders exist only inside month folders. This setter and the next keep that rule: turning
// the month off turns the day off, and turning the day on turns the month on.
void TArquivosConf::SetSepararPorMes(bool AValue) {
  FSepararPorMes = AValue;
  if (!AValue) FSepararPorDia = false;
}

void TArquivosConf::SetSepararPorDia(bool AValue) {
  FSepararPorDia = AValue;
  if (AValue) FSepararPorMes = true;
}

std::string TArquivosConf::GetPath(const std::string& APath, const std::string& ALiteral, const std::string& CNPJ,
                                   const std::string& IE, platform::TDateTime Data,
                                   const std::string& ModeloDescr) {
  using enum TTagOrdenacaoPath;
  std::string dir = APath.empty() ? PathSalvar() : APath;

  // The order is derived from the options only while the list is empty, and is then kept for later
  // calls. The options must therefore be set before the first call; a list filled by the caller is
  // followed as given.
  if (OrdenacaoPath.empty()) {
    if (SepararPorCNPJ) OrdenacaoPath.push_back({opCNPJ});
    if (SepararPorIE) OrdenacaoPath.push_back({opIE});
    if (SepararPorModelo) OrdenacaoPath.push_back({opModelo});
    if (FSepararPorAno || FSepararPorMes || FSepararPorDia) OrdenacaoPath.push_back({opData});
    if (AdicionarLiteral) OrdenacaoPath.push_back({opLiteral});
  }

  auto acrescentar = [&dir](const std::string& sub) { dir = ComBarraFinal(dir) + sub; };
  for (const auto& item : OrdenacaoPath) {
    switch (item.Item) {
      case opCNPJ: {
        // Without digits in the given CNPJ, the one of the certificate is used; if that is empty
        // too, this level is left out.
        std::string doc = core::TrazSomenteNumeros(CNPJ);
        if (doc.empty())
          if (auto* ssl = fpConfiguracoes.SSL()) doc = core::TrazSomenteNumeros(ssl->CertCNPJ());
        if (!doc.empty()) acrescentar(doc);
        break;
      }
      case opIE: {
        const std::string ie = core::TrazSomenteNumeros(IE);
        if (!ie.empty()) acrescentar(ie);
        break;
      }
      case opModelo: {
        std::string modelo = ModeloDescr;
        if (modelo.empty() && fpConfiguracoes.Owner()) modelo = fpConfiguracoes.Owner()->GetNomeModeloDFe();
        acrescentar(modelo);
        break;
      }
      case opData: {
        // A date of zero stands for the present moment.
        const auto p = platform::DecodeDateTime(Data == 0 ? platform::Now() : Data);
        char buf[16];
        if (FSepararPorAno) {
          std::snprintf(buf, sizeof buf, "%04d", p.Year);
          acrescentar(buf);
        }
        if (FSepararPorMes) {
          // The month carries the year only when the year has no folder of its own: month 7 of
          // 2030 gives 2030 and then 07, or the single folder 203007.
          if (FSepararPorAno)
            std::snprintf(buf, sizeof buf, "%02d", p.Month);
          else
            std::snprintf(buf, sizeof buf, "%04d%02d", p.Year, p.Month);
          acrescentar(buf);
          if (FSepararPorDia) {
            std::snprintf(buf, sizeof buf, "%02d", p.Day);
            acrescentar(buf);
          }
        }
        break;
      }
      case opLiteral:
        // Avoids a doubled folder: GetPathNFe passes the same name as model and literal, so a path
        // that already ends in NFe does not get a second NFe.
        if (!ALiteral.empty() && !dir.ends_with(ALiteral)) acrescentar(ALiteral);
        break;
      case opNenhum: break;
    }
  }

  // With the error code overloads a failure does not throw: the path is returned even if the
  // folder could not be created, and the caller learns of it when using it.
  std::error_code ec;
  if (!dir.empty() && !std::filesystem::exists(dir, ec)) std::filesystem::create_directories(dir, ec);
  return dir;
}

// Model 65 gives NFCe and any other number except 0 gives NFe; 0 asks the owner for its current
// model, or falls back to NFe without one.
std::string TArquivosConfNFe::GetPathNFe(const std::string& CNPJ, const std::string& IE, int32_t Modelo,
                                         platform::TDateTime Data) {
  std::string nome;
  if (Modelo == 0)
    nome = fpConfiguracoes.Owner() ? fpConfiguracoes.Owner()->GetNomeModeloDFe() : "NFe";
  else
    nome = Modelo == 65 ? "NFCe" : "NFe";
  return GetPath(PathNFe, nome, CNPJ, IE, Data, nome);
}

// --- configuration ------------------------------------------------------------------------

TConfiguracoes::TConfiguracoes(TZUZiDFe* AOwner, SemGrupos) : FOwner(AOwner) {}

TConfiguracoes::TConfiguracoes(TZUZiDFe* AOwner) : FOwner(AOwner) { CriarGrupos(); }

std::unique_ptr<TConfiguracoes> TConfiguracoes::CreateNomearSessao(TZUZiDFe* AOwner, const std::string& aSessaoIni) {
  auto c = std::make_unique<TConfiguracoes>(AOwner);
  c->SessaoIni = aSessaoIni;
  return c;
}

TConfiguracoes::~TConfiguracoes() = default;

void TConfiguracoes::CriarGrupos() {
  FPGeral = CreateGeralConf();
  FPWebServices = CreateWebServicesConf();
  FPCertificados = CreateCertificadosConf();
  FPArquivos = CreateArquivosConf();
  FPRespTec = CreateRespTecConf();
}

// The object belongs to the owner, not to the configuration. Null means no owner, which is why
// each setter tests the pointer.
TDFeSSL* TConfiguracoes::SSL() const { return FOwner ? &FOwner->SSL() : nullptr; }

std::unique_ptr<TGeralConf> TConfiguracoes::CreateGeralConf() { return std::make_unique<TGeralConf>(*this); }
std::unique_ptr<TWebServicesConf> TConfiguracoes::CreateWebServicesConf() {
  return std::make_unique<TWebServicesConf>(*this);
}
std::unique_ptr<TCertificadosConf> TConfiguracoes::CreateCertificadosConf() {
  return std::make_unique<TCertificadosConf>(*this);
}
std::unique_ptr<TArquivosConf> TConfiguracoes::CreateArquivosConf() { return std::make_unique<TArquivosConf>(*this); }
std::unique_ptr<TRespTecConf> TConfiguracoes::CreateRespTecConf() { return std::make_unique<TRespTecConf>(*this); }

// The base is built without groups because, inside its constructor, the virtual Create methods
// would still be the base's own. Called from here, CriarGrupos reaches the versions of this class.
TConfiguracoesNFe::TConfiguracoesNFe(TZUZiDFe* AOwner) : TConfiguracoes(AOwner, SemGrupos{}) {
  CriarGrupos();
  SessaoIni = "NFe";
  // Must follow CriarGrupos, which creates the group written to here. The name is the one
  // LerParams accepts for the built-in table.
  WebServices().ResourceName = "ZUZiNFeServicos";
}

std::unique_ptr<TGeralConf> TConfiguracoesNFe::CreateGeralConf() { return std::make_unique<TGeralConfNFe>(*this); }
std::unique_ptr<TArquivosConf> TConfiguracoesNFe::CreateArquivosConf() {
  return std::make_unique<TArquivosConfNFe>(*this);
}

}  // namespace vx::invoice
