/*
 * Loads signing certificates and routes signing, verification and digest requests to exchangeable
 * back-ends. TDFeSSL holds the sources (PFX file, PFX bytes, URL, serial number) and the password;
 * a new non-empty source or a new password unloads the certificate, so the next use that needs one
 * loads it again. The crypt class picks the source, passes PFX content through SetDadosPFX, and
 * LerInfoCertificadoCarregado then supplies the TDadosCertificado that the Cert getters read. The
 * base classes answer unsupported work with an exception, so a crypt library and a signer must be
 * chosen before Assinar can succeed.
 */
#include "invoice/xml/signing/dfe_ssl.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <new>
#include <fstream>
#include <sstream>

#include "core/functions.h"
#include "invoice/model/dfe_exception.h"
#include "invoice/component/dfe_util.h"
#include "invoice/xml/signing/dfe_http.h"
#include "invoice/xml/signing/dfe_openssl.h"
#include "invoice/xml/signing/dfe_xmlsign_libxml2.h"
#include "platform/datetime.h"
#include "platform/text.h"
#include "validation/validador.h"

namespace vx::invoice {

namespace {

using core::TrazSomenteNumeros;

constexpr int CDiasRestantesBuscarNovoCeriticado = 15;

// Binary mode keeps the bytes as stored. A file that cannot be opened yields an empty string
// rather than an error, so callers have to check for its existence first.
std::string LerArquivo(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Hexadecimal and Base64 are text forms of the raw digest; any other choice hands the bytes back
// untouched.
std::string Formatar(const std::string& bytes, TSSLHashOutput Output) {
  switch (Output) {
    case outHexa: return platform::BytesToHex(bytes);
    case outBase64: return platform::Trim(core::EncodeBase64(bytes));
    default: return bytes;
  }
}

// The last line gets its CR LF too, so {"a", "b"} becomes the six bytes "a\r\nb\r\n" and a digest
// over the list covers that final break. An empty list gives an empty string, which CalcHash and
// ValidarHash refuse.
std::string JuntarLinhas(const std::vector<std::string>& linhas) {
  std::string out;
  for (const auto& l : linhas) out += l + "\r\n";
  return out;
}

// A signature by a certificate outside its validity is refused by the authority, and an
// off-line note reaches the customer before the authority sees it: such a certificate signs
// nothing. A date the certificate does not give is not checked.
void ExigeCertificadoNaValidade(const TDadosCertificado& d) {
  // One reading of the clock serves both comparisons. They are strict, so a certificate used at
  // the exact instant of either limit still passes.
  const platform::TDateTime agora = platform::Now();
  const std::string periodo = " (validade de " + platform::FormatDateTimeBR(d.DataInicioValidade) + " a " +
                              platform::FormatDateTimeBR(d.DataVenc) + ")";
  if (d.DataVenc > 0 && agora > d.DataVenc)
    throw EZUZiDFeException("Certificado digital vencido em " + platform::FormatDateTimeBR(d.DataVenc) + periodo +
                            "; o documento não foi assinado.");
  if (d.DataInicioValidade > 0 && agora < d.DataInicioValidade)
    throw EZUZiDFeException("Certificado digital ainda não válido: válido a partir de " +
                            platform::FormatDateTimeBR(d.DataInicioValidade) + periodo +
                            "; o documento não foi assinado.");
}

}  // namespace

// XORs each byte with the key, repeated as needed, so a second call with the same key restores the
// text: 'A' (0x41) under '1' (0x31) gives 0x70, and 0x70 under '1' gives 0x41 again. SetSenha and
// GetSenha rely on this symmetry. An empty key leaves the text as it is.
std::string StrCrypt(const std::string& AText, const std::string& AKey) {
  if (AText.empty() || AKey.empty()) return AText;
  std::string out = AText;
  for (size_t i = 0; i < out.size(); ++i) {
    const char k = AKey[i % AKey.size()];
    // A byte equal to its key byte would become NUL, so it is left alone; on the way back it again
    // equals the key byte and again stays. The round trip therefore holds for text without NUL
    // bytes.
    if (out[i] != k) out[i] = static_cast<char>(out[i] ^ k);
  }
  return out;
}

// The switch has no default, and a value outside the enumeration falls through to the empty
// string.
std::string DigestName(TSSLDgst Digest) {
  switch (Digest) {
    case dgstMD2: return "md2";
    case dgstMD4: return "md4";
    case dgstMD5: return "md5";
    case dgstRMD160: return "rmd160";
    case dgstSHA: return "sha";
    case dgstSHA1: return "sha1";
    case dgstSHA256: return "sha256";
    case dgstSHA512: return "sha512";
  }
  return "";
}

// --- TDadosCertificado ----------------------------------------------------------------------

void TDadosCertificado::Clear() { *this = TDadosCertificado(); }

void TDadosCertificado::SetSubjectName(const std::string& AValue) {
  // The same text returns before anything is cleared, so a CNPJ the back-end filled in afterwards
  // survives a repeated call.
  if (AValue == FSubjectName) return;
  FSubjectName = AValue;
  FRazaoSocial.clear();
  CNPJ.clear();
  const size_t cn = AValue.find("CN=");
  if (cn == std::string::npos) return;
  const size_t ini = cn + 3;
  // With "CN=EMPRESA LTDA:12345678000195,OU=X" the name ends at the colon, giving "EMPRESA LTDA".
  // Without any colon it ends at the comma, and without either it runs to the end of the text.
  size_t fim = AValue.find(':', ini);
  if (fim == std::string::npos) fim = AValue.find(',', ini);
  FRazaoSocial = AValue.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini);
  const size_t doisPontos = AValue.find(':', ini);
  if (doisPontos == std::string::npos) return;
  // Fourteen characters are enough for a CNPJ. A CPF is shorter, so the cut may include what
  // follows it, as in "12345678909,OU", and keeping only the digits leaves the eleven that count.
  // A number that passes neither check leaves CNPJ empty.
  const std::string numero = TrazSomenteNumeros(AValue.substr(doisPontos + 1, 14));
  if (ValidarCNPJ(numero) || ValidarCPF(numero)) CNPJ = numero;
}

void TDadosCertificado::SetIssuerName(const std::string& AValue) {
  if (AValue == FIssuerName) return;
  FIssuerName = AValue;
  FCertificadora.clear();
  const size_t cn = AValue.find("CN=");
  if (cn == std::string::npos) return;
  const size_t ini = cn + 3;
  // The authority's name stops before "RFB" when that appears, otherwise at the comma: "CN=AC
  // EXEMPLO RFB G5,O=Y" gives "AC EXEMPLO", with Trim dropping the space left before the cut.
  size_t fim = AValue.find("RFB", ini);
  if (fim == std::string::npos) fim = AValue.find(',', ini);
  FCertificadora = platform::Trim(AValue.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini));
}

// The list and the caller share ownership, so an item the caller still holds outlives a Clear of
// the list.
std::shared_ptr<TDadosCertificado> TListaCertificados::New() {
  FItems.push_back(std::make_shared<TDadosCertificado>());
  return FItems.back();
}

// --- TDFeSSLCryptClass ----------------------------------------------------------------------

void TDFeSSLCryptClass::NaoSuportado(const std::string& AOperacao) const {
  throw EZUZiDFeException("\"" + AOperacao + "\" não suportado em: " + ClassName());
}

std::string TDFeSSLCryptClass::GetCertPFXData() { return FpDFeSSL.DadosPFX(); }

void TDFeSSLCryptClass::Clear() {
  FpDadosCertificado.Clear();
  FpListaCertificados.Clear();
}

// Clear is virtual, so a derived back-end that overrides it has its own state released here too.
// Resetting the flag is what makes CarregarCertificadoSeNecessario load again.
void TDFeSSLCryptClass::DescarregarCertificado() {
  Clear();
  FpCertificadoLido = false;
}

void TDFeSSLCryptClass::CarregarCertificadoDeDadosPFX() {
  throw EZUZiDFeException("\"CarregarCertificadoDeDadosPFX\" não implementado em: " + ClassName());
}
void TDFeSSLCryptClass::CarregarCertificadoDeNumeroSerie() { NaoSuportado("CarregarCertificadoDeNumeroSerie"); }
// NaoSuportado is declared noreturn, which is why these bodies with a result type need no return
// statement.
std::string TDFeSSLCryptClass::CalcHash(const std::string&, TSSLDgst, bool) { NaoSuportado("CalcHash"); }
bool TDFeSSLCryptClass::ValidarHash(const std::string&, TSSLDgst, const std::string&, bool) {
  NaoSuportado("ValidarHash");
}
std::string TDFeSSLCryptClass::SelecionarCertificado() { NaoSuportado("SelecionarCertificado"); }
void TDFeSSLCryptClass::LerCertificadosStore() { NaoSuportado("LerCertificadosStore"); }
bool TDFeSSLCryptClass::CarregarCertificadoPublico(const std::string&) { NaoSuportado("CarregarCertificadoPublico"); }

void TDFeSSLCryptClass::CarregarCertificadoDeArquivoPFX() {
  // A copy is needed: SetDadosPFX below empties the ArquivoPFX setting, and a later load then
  // works from the bytes held in memory.
  const std::string arquivo = FpDFeSSL.ArquivoPFX();
  if (!std::filesystem::is_regular_file(arquivo)) throw EZUZiDFeException("Arquivo: " + arquivo + " não encontrado");
  // A PFX holds a key and its short chain, a few kilobytes: a file many times that size is
  // no certificate, and reading it whole would take its size in memory, twice.
  constexpr std::uintmax_t kMaximoPFX = 1u << 20;
  // When the size query fails, file_size returns the largest possible value, which would look like
  // an oversized file; the !ec test, evaluated after the call, keeps that case from being reported
  // as one.
  if (std::error_code ec; std::filesystem::file_size(arquivo, ec) > kMaximoPFX && !ec)
    throw EZUZiDFeException("Arquivo: " + arquivo + " grande demais para um certificado (mais de 1 MiB)");
  // SetDadosPFX also unloads the current certificate, so it has to run before the bytes are
  // parsed, not after.
  FpDFeSSL.SetDadosPFX(LerArquivo(arquivo));
  CarregarCertificadoDeDadosPFX();
}

// Uses ArquivoPFX as a local copy of what the URL serves and downloads only when that copy is
// missing or near its expiry and not written today. The download must parse and, if a local CNPJ
// is known, belong to the same holder before it replaces the file.
void TDFeSSLCryptClass::CarregarCertificadoDeURLPFX() {
  // Both settings are copied up front because SetDadosPFX, reached by the file load and by the
  // download, clears them.
  const std::string arquivo = FpDFeSSL.ArquivoPFX();
  const std::string url = FpDFeSSL.URLPFX();
  std::string cnpjLocal;
  bool usarLocal = false;
  std::error_code ec;
  if (!arquivo.empty() && std::filesystem::is_regular_file(arquivo, ec)) {
    CarregarCertificadoDeArquivoPFX();
    LerInfoCertificadoCarregado();
    cnpjLocal = FpDadosCertificado.CNPJ;
    // Whole days are compared, so the hour of expiry does not matter. With 16 days left the local
    // file is used without a download; with 15 or fewer the age of the file decides.
    const double restantes = std::floor(FpDadosCertificado.DataVenc.Value) - std::floor(platform::Now().Value);
    if (restantes > CDiasRestantesBuscarNovoCeriticado) {
      usarLocal = true;
    } else {
      const auto escrito = std::filesystem::last_write_time(arquivo, ec);
      // This is the start of the current day on the file clock, not at local midnight. A file
      // written since then is kept even close to expiry, which avoids a second download on the
      // same day when the server has no newer certificate.
      const auto hoje = std::chrono::floor<std::chrono::days>(std::filesystem::file_time_type::clock::now());
      usarLocal = !ec && escrito >= hoje;
    }
  }
  if (usarLocal) return;

  // The flag is put back on success and on an exception alike, so the download does not change the
  // caller's setting.
  const bool usavaHTTP = FpDFeSSL.UseCertificateHTTP;
  FpDFeSSL.UseCertificateHTTP = false;
  std::string corpo;
  try {
    corpo = FpDFeSSL.SSLHttpClass().HTTPGet(url);
  } catch (...) {
    FpDFeSSL.UseCertificateHTTP = usavaHTTP;
    throw;
  }
  FpDFeSSL.UseCertificateHTTP = usavaHTTP;
  // Statuses 200, 201 and 202 are accepted. An empty body is refused separately below, since
  // SetDadosPFX would take it as clearing the setting.
  const int status = FpDFeSSL.HTTPResultCode();
  if (status < 200 || status > 202)
    throw EZUZiDFeException("Http erro " + std::to_string(status) + ", baixando Certificado de " + url);
  if (corpo.empty()) throw EZUZiDFeException("Certificado obtido de " + url + " é inválido");
  FpDFeSSL.SetDadosPFX(corpo);
  try {
    // SetDadosPFX returns early when the bytes equal those already held, for instance when the
    // server sends the same PFX as the local file, and then it unloads nothing. The explicit
    // unload covers that case.
    DescarregarCertificado();
    CarregarCertificadoDeDadosPFX();
    LerInfoCertificadoCarregado();
  } catch (const std::bad_alloc&) {
    throw;  // memory ran short: no verdict on the certificate
  } catch (const std::exception&) {
    throw EZUZiDFeException("Certificado obtido de " + url + " é inválido");
  }
  // The comparison comes before the file is touched, so a certificate of another holder never
  // overwrites the local copy. Without a CNPJ from the local file there is nothing to compare.
  if (!cnpjLocal.empty() && FpDadosCertificado.CNPJ != cnpjLocal)
    throw EZUZiDFeException("CNPJ do Certificado obtido de " + url + " é diferente do CNPJ atual");
  if (!arquivo.empty()) {
    std::filesystem::remove(arquivo, ec);
    std::ofstream(arquivo, std::ios::binary) << corpo;
  }
}

// The order of the tests is the priority of the sources. URLPFX comes first because it may be set
// together with ArquivoPFX, which then serves as its local copy.
void TDFeSSLCryptClass::CarregarCertificado() {
  DescarregarCertificado();
  Clear();
  if (!FpDFeSSL.URLPFX().empty())
    CarregarCertificadoDeURLPFX();
  else if (!FpDFeSSL.DadosPFX().empty())
    CarregarCertificadoDeDadosPFX();
  else if (!FpDFeSSL.ArquivoPFX().empty())
    CarregarCertificadoDeArquivoPFX();
  else if (!FpDFeSSL.NumeroSerie().empty())
    CarregarCertificadoDeNumeroSerie();
  else
    throw EZUZiDFeException("DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !");
  LerInfoCertificadoCarregado();
  // Set only after the load and the reading of the data have both succeeded; an exception on the
  // way leaves the certificate marked as not loaded.
  FpCertificadoLido = true;
}

// --- TDFeSSLXmlSignClass / TDFeSSLHttpClass ---------------------------------------------------

std::string TDFeSSLXmlSignClass::Assinar(const std::string&, const std::string&, const std::string&,
                                         const std::string&, const std::string&, const std::string&,
                                         const std::string&, const std::string&) {
  throw EZUZiDFeException(ClassName() + ".Assinar, não implementado");
}

bool TDFeSSLXmlSignClass::Validar(const std::string&, const std::string&, std::string& MsgErro) {
  MsgErro.clear();
  throw EZUZiDFeException("\"Validar\" não suportado em: " + ClassName());
}

bool TDFeSSLXmlSignClass::VerificarAssinatura(const std::string&, std::string& MsgErro, const std::string&,
                                              const std::string&, const std::string&, const std::string&,
                                              const std::string&) {
  MsgErro.clear();
  throw EZUZiDFeException("\"ValidarAssinatura\" não suportado em: " + ClassName());
}

std::string TDFeSSLHttpClass::HTTPGet(const std::string&) {
  throw EZUZiDFeException("\"HTTPGet\" não suportado em: " + ClassName());
}

// --- TDFeSSL --------------------------------------------------------------------------------

TDFeSSL::TDFeSSL()
    : FSSLCryptClass(std::make_unique<TDFeSSLCryptClass>(*this)),
      FSSLXmlSignClass(std::make_unique<TDFeSSLXmlSignClass>(*this)),
      FSSLHttpClass(std::make_unique<TDFeSSLHttpClass>(*this)) {}

// A destructor that lets an exception out ends the program, so a failure while unloading is
// swallowed.
TDFeSSL::~TDFeSSL() {
  try {
    DescarregarCertificado();
  } catch (...) {
  }
}

void TDFeSSL::SetSSLCryptLib(TSSLCryptLib AValue) {
  if (AValue == FSSLCryptLib) return;
  // This refusal comes before the reset, so the current back-end and its certificate stay in use.
  if (AValue == cryCapicom)
    throw EZUZiDFeException("Suporte a libCapicom foi desativado por compilação {$DEFINE DFE_SEM_CAPICOM}");
  // The old back-end goes first, and its loaded certificate with it. The new one starts unloaded
  // and reads the same source settings when a certificate is next needed.
  FSSLCryptClass.reset();
  // CryptoAPI exists only on Windows: its choice is served by OpenSSL here.
  if (AValue == cryOpenSSL || AValue == cryWinCrypt)
    FSSLCryptClass = std::make_unique<TDFeOpenSSL>(*this);
  else
    FSSLCryptClass = std::make_unique<TDFeSSLCryptClass>(*this);
  FSSLCryptLib = AValue;
}

void TDFeSSL::SetSSLHttpLib(TSSLHttpLib AValue) {
  if (AValue == FSSLHttpLib) return;
  // One transport serves every choice here (WinINet, WinHTTP and Indy exist only on Windows).
  if (AValue == httpNone)
    FSSLHttpClass = std::make_unique<TDFeSSLHttpClass>(*this);
  else
    FSSLHttpClass = std::make_unique<TDFeHttpOpenSSL>(*this);
  FSSLHttpLib = AValue;
}

void TDFeSSL::SetSSLXmlSignLib(TSSLXmlSignLib AValue) {
  if (AValue == FSSLXmlSignLib) return;
  // The signer is released before the choice is examined, so a refused choice leaves none, and
  // Assinador then raises instead of following a null pointer.
  FSSLXmlSignClass.reset();
  switch (AValue) {
    case xsXmlSec:
      throw EZUZiDFeException(
          "Suporte a \"xsXmlSec\" foi desativado por compilação {$DEFINE DFE_SEM_OPENSSL} ou {$DEFINE DFE_SEM_XMLSEC}");
    case xsMsXmlCapicom:
      throw EZUZiDFeException(
          "Suporte a \"xsMsXmlCapicom\" disponível apenas em MSWINDOWS, e sem a diretiva de compilação {$DEFINE "
          "DFE_SEM_CAPICOM}");
    case xsMsXml:  // MSXML exists only on Windows: libxml2 signs here.
    case xsLibXml2: FSSLXmlSignClass = std::make_unique<TDFeSSLXmlSignLibXml2>(*this); break;
    default: FSSLXmlSignClass = std::make_unique<TDFeSSLXmlSignClass>(*this); break;
  }
  FSSLXmlSignLib = AValue;
}

// Signing, schema validation and signature verification all reach the signer through here, which
// keeps the null check in one place.
TDFeSSLXmlSignClass& TDFeSSL::Assinador() {
  if (!FSSLXmlSignClass)
    throw EZUZiDFeException("Nenhum assinador XML disponível: a escolha de SSLXmlSignLib foi recusada");
  return *FSSLXmlSignClass;
}

// URLPFX is deliberately left out of the clearing, because the pair of file and URL is a valid
// combination; the PFX bytes and the serial number are not compatible with it. An empty value
// clears only this setting and leaves a loaded certificate in place.
void TDFeSSL::SetArquivoPFX(const std::string& AValue) {
  if (AValue == FArquivoPFX) return;
  FArquivoPFX = AValue;
  if (AValue.empty()) return;
  FNumeroSerie.clear();
  FDadosPFX.clear();
  DescarregarCertificado();
}

// Bytes in memory exclude every other source, so all three are cleared. The loaders call this
// while loading, which means that the settings they started from are gone afterwards.
void TDFeSSL::SetDadosPFX(const std::string& AValue) {
  if (AValue == FDadosPFX) return;
  FDadosPFX = AValue;
  if (AValue.empty()) return;
  FArquivoPFX.clear();
  FURLPFX.clear();
  FNumeroSerie.clear();
  DescarregarCertificado();
}

// ArquivoPFX is kept, since CarregarCertificadoDeURLPFX uses it as the place for the local copy.
void TDFeSSL::SetURLPFX(const std::string& AValue) {
  if (AValue == FURLPFX) return;
  FURLPFX = AValue;
  if (AValue.empty()) return;
  FNumeroSerie.clear();
  FDadosPFX.clear();
  DescarregarCertificado();
}

void TDFeSSL::SetNumeroSerie(const std::string& AValue) {
  // Normalised before the comparison, so "1a 2b" and "1A2B" count as the same serial number and
  // the second spelling does not unload the certificate.
  const std::string valor = platform::Trim(platform::UpperAscii(SubstituirTexto(AValue, " ", "")));
  if (valor == FNumeroSerie) return;
  FNumeroSerie = valor;
  if (valor.empty()) return;
  FArquivoPFX.clear();
  FDadosPFX.clear();
  FURLPFX.clear();
  DescarregarCertificado();
}

void TDFeSSL::SetSenha(const std::string& AValue) {
  // The given password is scrambled with the current key and compared with the stored form, so
  // setting the same one again keeps the certificate loaded. The test on FK is needed because
  // before the first call there is no key to compare with.
  if (!FK.empty() && StrCrypt(AValue, FK) == FSenha) return;
  // A fresh key from the time of day ("hhnnsszzz"), so the password never sits in memory
  // as given.
  const auto agora = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(agora);
  std::tm local{};
  localtime_r(&t, &local);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(agora.time_since_epoch()).count() % 1000;
  char chave[16];
  // Nine digits and the terminator fit the buffer: 14:05:09 and 42 milliseconds gives "140509042".
  std::snprintf(chave, sizeof chave, "%02d%02d%02d%03d", local.tm_hour, local.tm_min, local.tm_sec,
                static_cast<int>(ms));
  // Key and scrambled password have to change together; GetSenha can undo FSenha only with the key
  // it was made with.
  FK = chave;
  FSenha = StrCrypt(AValue, FK);
  DescarregarCertificado();
}

std::string TDFeSSL::GetSenha() const { return StrCrypt(FSenha, FK); }

void TDFeSSL::CarregarCertificado() { FSSLCryptClass->CarregarCertificado(); }

void TDFeSSL::CarregarCertificadoSeNecessario() {
  if (!CertificadoLido()) CarregarCertificado();
}

void TDFeSSL::DescarregarCertificado() {
  // The pointer is null while SetSSLCryptLib swaps back-ends, and stays null if building the new
  // one throws; the destructor can still run in that state.
  if (FSSLCryptClass) FSSLCryptClass->DescarregarCertificado();
}

bool TDFeSSL::CertificadoLido() const { return FSSLCryptClass && FSSLCryptClass->CertificadoLido(); }

// Goes by the serial number rather than by CertificadoLido, so data already present, whichever
// call filled it in, is returned without loading from the configured source. It may raise if a
// load is needed and no source is set.
void TDFeSSL::CarregarSeSemSerie() {
  if (DadosCertificado().NumeroSerie.empty()) CarregarCertificadoSeNecessario();
}

std::string TDFeSSL::CertNumeroSerie() {
  CarregarSeSemSerie();
  return DadosCertificado().NumeroSerie;
}
platform::TDateTime TDFeSSL::CertDataVenc() {
  CarregarSeSemSerie();
  return DadosCertificado().DataVenc;
}
std::string TDFeSSL::CertSubjectName() {
  CarregarSeSemSerie();
  return DadosCertificado().SubjectName();
}
std::string TDFeSSL::CertRazaoSocial() {
  CarregarSeSemSerie();
  return DadosCertificado().RazaoSocial();
}
std::string TDFeSSL::CertCNPJ() {
  CarregarSeSemSerie();
  return DadosCertificado().CNPJ;
}
std::string TDFeSSL::CertIssuerName() {
  CarregarSeSemSerie();
  return DadosCertificado().IssuerName();
}
std::string TDFeSSL::CertCertificadora() {
  CarregarSeSemSerie();
  return DadosCertificado().Certificadora();
}
TSSLTipoCertificado TDFeSSL::CertTipo() {
  CarregarSeSemSerie();
  return DadosCertificado().Tipo;
}

std::string TDFeSSL::SelecionarCertificado() {
  const std::string serie = FSSLCryptClass->SelecionarCertificado();
  if (!serie.empty()) CarregarCertificado();
  return serie;
}

void TDFeSSL::LerCertificadosStore() { FSSLCryptClass->LerCertificadosStore(); }

bool TDFeSSL::CarregarCertificadoPublico(const std::string& DadosX509Base64) {
  // Unloading comes before the empty check, so a call with no data still leaves no certificate
  // loaded.
  DescarregarCertificado();
  if (DadosX509Base64.empty()) return false;
  return FSSLCryptClass->CarregarCertificadoPublico(DadosX509Base64);
}

void TDFeSSL::ValidarCNPJCertificado(const std::string& CNPJDocumento) {
  const std::string doc = TrazSomenteNumeros(CNPJDocumento);
  // Tested before CertCNPJ, which may load the certificate: a document of another length costs no
  // load and raises no load error.
  if (doc.size() != 14) return;
  // Certificates of natural persons (11-digit CPF) issue too and are not compared.
  const std::string cert = TrazSomenteNumeros(CertCNPJ());
  if (cert.size() != 14) return;
  const std::string erro = validation::ValidarCNPJ(doc);
  if (!erro.empty()) throw EZUZiDFeException("Erro CNPJ Documento: " + erro);
  // Only the first eight digits, the root shared by a company's establishments, have to agree: a
  // certificate for 12345678000195 may sign for any document number that starts with 12345678.
  if (doc.substr(0, 8) != cert.substr(0, 8))
    throw EZUZiDFeException("O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
}

std::string TDFeSSL::Assinar(const std::string& ConteudoXML, const std::string& docElement,
                             const std::string& infElement, const std::string& SignatureNode,
                             const std::string& SelectionNamespaces, const std::string& IdSignature,
                             const std::string& IdAttr, const std::string& IdSignatureValue) {
  // Remembered from the input because the signer may drop or rewrite the declaration; it is put
  // back at the end. It stays empty, and nothing is restored, when XmlDeclaraUTF8 rejects the
  // input.
  const std::string declaracao = XmlDeclaraUTF8(ConteudoXML) ? ObterDeclaracaoXML(ConteudoXML) : "";
  if (AntesDeAssinar) {
    // The hook works on a copy. If it changes the text, the result is returned as the finished
    // document, with no certificate loaded, no validity check and no signer called; if it leaves
    // the text alone, normal signing goes on with the original.
    std::string copia = ConteudoXML;
    AntesDeAssinar(copia, docElement, infElement, SignatureNode, SelectionNamespaces, IdSignature);
    if (copia != ConteudoXML) return copia;
  }
  CarregarCertificadoSeNecessario();
  // Has to follow the load, since the dates come from the certificate data that loading fills in.
  ExigeCertificadoNaValidade(DadosCertificado());
  std::string assinado = Assinador().Assinar(ConteudoXML, docElement, infElement, SignatureNode, SelectionNamespaces,
                                             IdSignature, IdAttr, IdSignatureValue);
  if (!declaracao.empty()) {
    // A missing declaration is put in front and a different one is replaced where it stands, so
    // the result carries exactly the one the caller sent.
    const std::string atual = ObterDeclaracaoXML(assinado);
    if (atual.empty())
      assinado = declaracao + assinado;
    else if (atual != declaracao)
      assinado.replace(assinado.find(atual), atual.size(), declaracao);
  }
  return assinado;
}

bool TDFeSSL::Validar(const std::string& ConteudoXML, const std::string& ArqSchema, std::string& MsgErro) {
  MsgErro.clear();
  // The schema path is checked before the signer is asked for, so a wrong path is reported even
  // when no signer is available.
  if (ArqSchema.empty()) throw EZUZiDFeException("Arquivo de Schema não especificado");
  if (!std::filesystem::is_regular_file(ArqSchema))
    throw EZUZiDFeException("Arquivo \r\n" + ArqSchema + "\r\nNão encontrado");
  return Assinador().Validar(ConteudoXML, ArqSchema, MsgErro);
}

bool TDFeSSL::VerificarAssinatura(const std::string& ConteudoXML, std::string& MsgErro, const std::string& infElement,
                                  const std::string& SignatureNode, const std::string& SelectionNamespaces,
                                  const std::string& IdSignature, const std::string& IdAttr) {
  MsgErro.clear();
  return Assinador().VerificarAssinatura(ConteudoXML, MsgErro, infElement, SignatureNode, SelectionNamespaces,
                                         IdSignature, IdAttr);
}

std::string TDFeSSL::CalcHash(const std::string& AData, TSSLDgst Digest, TSSLHashOutput Output, bool Assina) {
  // Empty input is refused here and not by CalcHMAC, which calls the back-end directly.
  if (AData.empty()) throw EZUZiDFeException("Stream vazio");
  return Formatar(FSSLCryptClass->CalcHash(AData, Digest, Assina), Output);
}

std::string TDFeSSL::CalcHash(const std::vector<std::string>& ALinhas, TSSLDgst Digest, TSSLHashOutput Output,
                              bool Assina) {
  return CalcHash(JuntarLinhas(ALinhas), Digest, Output, Assina);
}

std::string TDFeSSL::CalcHashArquivo(const std::string& NomeArquivo, TSSLDgst Digest, TSSLHashOutput Output,
                                     bool Assina) {
  // Opened in binary so that line endings enter the digest as stored. A file that cannot be opened
  // and an empty one raise different messages, the latter from CalcHash.
  std::ifstream in(NomeArquivo, std::ios::binary);
  if (!in) throw EZUZiDFeException("Stream inválido");
  std::ostringstream s;
  s << in.rdbuf();
  return CalcHash(s.str(), Digest, Output, Assina);
}

bool TDFeSSL::ValidarHash(const std::string& AData, TSSLDgst Digest, const std::string& Hash, bool Assinado) {
  if (AData.empty()) throw EZUZiDFeException("Stream vazio");
  if (Hash.empty()) throw EZUZiDFeException("Hash vazio");
  return FSSLCryptClass->ValidarHash(AData, Digest, Hash, Assinado);
}

bool TDFeSSL::ValidarHash(const std::vector<std::string>& ALinhas, TSSLDgst Digest, const std::string& Hash,
                          bool Assinado) {
  return ValidarHash(JuntarLinhas(ALinhas), Digest, Hash, Assinado);
}

// The standard HMAC construction over the back-end's raw digests, so the result is bytes and not
// hexadecimal. Empty data is allowed, because the inner digest always covers at least the key
// block.
std::string TDFeSSL::CalcHMAC(const std::string& AData, const std::string& AKey, TSSLDgst Digest) {
  // The block size belongs to the digest: 128 bytes for SHA-512, 16 for MD2 and 64 for the others.
  // A wrong size would still give a result, but one that no other implementation matches.
  const size_t bloco = Digest == dgstSHA512 ? 128 : (Digest == dgstMD2 ? 16 : 64);
  // A key longer than the block is replaced by its digest, then padded with zeros: under SHA-256 a
  // 100-byte key becomes 32 bytes plus 32 zeros, while a 3-byte key just gets 61 zeros. A key of
  // exactly 64 bytes is used as it is.
  std::string chave = AKey.size() > bloco ? FSSLCryptClass->CalcHash(AKey, Digest, false) : AKey;
  chave.resize(bloco, '\0');
  std::string ipad(bloco, '\x36'), opad(bloco, '\x5c');
  for (size_t i = 0; i < bloco; ++i) {
    ipad[i] = static_cast<char>(ipad[i] ^ chave[i]);
    opad[i] = static_cast<char>(opad[i] ^ chave[i]);
  }
  return FSSLCryptClass->CalcHash(opad + FSSLCryptClass->CalcHash(ipad + AData, Digest, false), Digest, false);
}

std::string TDFeSSL::AdicionarSignatureElement(const std::string& ConteudoXML, bool AddX509Data,
                                               const std::string& docElement, const std::string& IdSignature,
                                               const std::string& IdAttr, const std::string& IdSignatureValue) {
  const std::string uri = EncontrarURI(ConteudoXML, docElement, IdAttr);
  const std::string fecha = "</" + docElement + ">";
  // The last closing tag is taken, so the signature becomes the final child of that element. With
  // docElement "NFe" the search for "</NFe>" does not stop at "</infNFe>".
  const size_t p = ConteudoXML.rfind(fecha);
  if (p == std::string::npos) throw EZUZiDFeException("Não encontrei final do elemento: " + fecha);
  // The algorithm written into the element is the current SSLDgst setting, so that has to be set
  // before this call.
  return ConteudoXML.substr(0, p) + SignatureElement(uri, AddX509Data, IdSignature, SSLDgst, IdSignatureValue) +
         ConteudoXML.substr(p);
}

std::string TDFeSSL::AjustarXMLAssinado(const std::string& ConteudoXML, const std::string& X509DER) {
  std::string xml = ConteudoXML;
  if (!XmlDeclaraUTF8(xml)) xml = RemoverDeclaracaoXML(xml);
  xml = SubstituirTexto(SubstituirTexto(xml, "\n", ""), "\r", "");
  // The certificate searches start at the last SignatureValue, so a signature earlier in the
  // document keeps its own.
  const size_t sv = xml.rfind("<SignatureValue>");
  if (sv != std::string::npos) {
    if (!X509DER.empty()) {
      const size_t abre = xml.find("<X509Data>", sv);
      const size_t fecha = xml.rfind("</X509Data>");
      if (abre != std::string::npos && fecha != std::string::npos && fecha > abre) {
        // Everything between the X509Data tags gives way to the one certificate passed in; 10 is
        // the length of "<X509Data>". If that pair is missing, the block is built inside KeyInfo,
        // whose opening tag is 9 characters long.
        xml = xml.substr(0, abre + 10) + "<X509Certificate>" + X509DER + "</X509Certificate>" + xml.substr(fecha);
      } else {
        const size_t ki = xml.find("<KeyInfo>", sv);
        const size_t kf = xml.rfind("</KeyInfo>");
        if (ki != std::string::npos && kf != std::string::npos && kf > ki)
          xml = xml.substr(0, ki + 9) + "<X509Data><X509Certificate>" + X509DER + "</X509Certificate></X509Data>" +
                xml.substr(kf);
      }
    } else {
      // With no certificate given, only the last one present is kept: of A, B and C the text from
      // the start of A up to the start of C is erased. With a single certificate both positions
      // coincide and nothing is removed.
      const size_t primeiro = xml.find("<X509Certificate>", sv);
      const size_t ultimo = xml.rfind("<X509Certificate>");
      if (primeiro != std::string::npos && ultimo > primeiro) xml.erase(primeiro, ultimo - primeiro);
    }
  }
  const size_t ini = xml.rfind("<SignatureValue>");
  if (ini != std::string::npos) {
    const size_t fim = xml.find("</KeyInfo>", ini);
    // Spaces are removed only from the signature value up to the end of KeyInfo. The document
    // content before it has to stay as it is, because removing spaces there would change what was
    // signed.
    if (fim != std::string::npos) xml = xml.substr(0, ini) + SubstituirTexto(xml.substr(ini, fim - ini), " ", "") + xml.substr(fim);
  }
  return xml;
}

TSSLDgst TDFeSSL::GetSignDigestAlgorithm(const std::string& SignatureNode) {
  // Returns what follows ns up to the next double quote, searching from "<SignatureMethod" on, so
  // the canonicalization method that precedes it is not considered. An empty string means that the
  // element or the namespace was not found.
  auto resto = [&](const std::string& ns) -> std::string {
    const size_t m = SignatureNode.find("<SignatureMethod");
    if (m == std::string::npos) return "";
    const size_t p = SignatureNode.find(ns, m);
    if (p == std::string::npos) return "";
    const size_t fim = SignatureNode.find('"', p + ns.size());
    return SignatureNode.substr(p + ns.size(), fim == std::string::npos ? std::string::npos : fim - p - ns.size());
  };
  std::string nome = resto("http://www.w3.org/2000/09/xmldsig#");
  if (nome.empty()) nome = resto("http://www.w3.org/2001/04/xmldsig-more#");
  if (nome.empty()) throw EZUZiDFeException("Não foi possivel recuperar o \"Digest Algorithm\" do XML");
  // Names are compared in lower case, while the error below shows the name as it was written in
  // the XML.
  const std::string baixo = platform::LowerAscii(nome);
  if (baixo == "rsa-sha1") return dgstSHA1;
  if (baixo == "rsa-sha256") return dgstSHA256;
  if (baixo == "rsa-sha512") return dgstSHA512;
  throw EZUZiDFeException("Digest Algorithm \"" + nome + "\" não suportado");
}

}  // namespace vx::invoice
