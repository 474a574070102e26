#include "invoice/xml/signing/dfe_openssl.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pkcs12.h>
#include <openssl/hmac.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <sys/random.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "core/functions.h"
#include "invoice/model/dfe_exception.h"
#include "platform/file_stamp.h"
#include "platform/openssl_memory.h"
#include "platform/text.h"

namespace vx::invoice {

namespace {

template <class T, void (*F)(T*)>
struct Liberar {
  void operator()(T* p) const { F(p); }
};
using BioPtr = std::unique_ptr<BIO, Liberar<BIO, BIO_free_all>>;
using Pkcs12Ptr = std::unique_ptr<PKCS12, Liberar<PKCS12, PKCS12_free>>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, Liberar<EVP_MD_CTX, EVP_MD_CTX_free>>;
using GeneralNamesPtr = std::unique_ptr<GENERAL_NAMES, Liberar<GENERAL_NAMES, GENERAL_NAMES_free>>;

void LiberarPilhaX509(STACK_OF(X509)* p) { sk_X509_pop_free(p, X509_free); }

// PFX files written by older tools (and by openssl -legacy) use RC2 and 3DES, which
// OpenSSL 3 keeps in its legacy provider; the default provider must then be named too. A
// provider that could not be loaded for want of memory is tried again by the next call:
// OpenSSL then serves only the providers loaded (the legacy one alone knows no digest nor
// random numbers), so one lost for good would fail every later certificate and signature.
// One that is not there (a system without the legacy module) is not looked for again.
void CarregarProvedores() {
  static std::atomic<bool> prontos{false};
  if (prontos.load(std::memory_order_acquire)) return;
  static std::mutex trava;
  static OSSL_PROVIDER* legado = nullptr;
  static OSSL_PROVIDER* padrao = nullptr;
  static bool semLegado = false;
  std::lock_guard lock(trava);
  if (prontos.load(std::memory_order_relaxed)) return;
  if (!legado && !semLegado) legado = OSSL_PROVIDER_load(nullptr, "legacy");
  const bool semMemoriaNoLegado = platform::OpenSSLAllocationFailed();
  if (!padrao) padrao = OSSL_PROVIDER_load(nullptr, "default");
  const bool semMemoria = platform::OpenSSLAllocationFailed();
  if (!legado && !semMemoriaNoLegado) semLegado = true;
  ERR_clear_error();
  if ((legado || semLegado) && padrao) {
    prontos.store(true, std::memory_order_release);
    return;
  }
  if (semMemoria) throw std::bad_alloc();
}

std::string LerBio(BIO* bio) {
  std::string out;
  char buf[1024];
  for (int n; (n = BIO_read(bio, buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  return out;
}

std::string NomeX509(const X509_NAME* nome) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  // Attributes separated by ", " in the certificate's order, values unescaped and as UTF-8
  // whatever their ASN.1 string type.
  X509_NAME_print_ex(bio.get(), nome, 0, XN_FLAG_SEP_CPLUS_SPC | ASN1_STRFLGS_UTF8_CONVERT);
  return LerBio(bio.get());
}

// A validity time as local time. ASN1_TIME_to_tm reads a UTCTime's two-digit year by the
// standard rule (50-99 are 19xx, 00-49 are 20xx).
platform::TDateTime DataLocal(const ASN1_TIME* tempo) {
  if (!tempo) return 0;
  std::tm utc{};
  if (ASN1_TIME_to_tm(tempo, &utc) != 1) return 0;
  const std::time_t t = timegm(&utc);
  std::tm local{};
  localtime_r(&t, &local);
  platform::TDateTime out = 0;
  platform::TryEncodeDateTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec, 0},
                              out);
  return out;
}

// The text of an ICP-Brasil otherName value: an OCTET STRING or any character string.
std::string ValorOtherName(const ASN1_TYPE* valor) {
  if (!valor) return "";
  switch (valor->type) {
    case V_ASN1_OCTET_STRING:
    case V_ASN1_UTF8STRING:
    case V_ASN1_PRINTABLESTRING:
    case V_ASN1_IA5STRING:
    case V_ASN1_VISIBLESTRING:
    case V_ASN1_T61STRING: {
      const ASN1_STRING* s = valor->value.asn1_string;
      std::string texto(reinterpret_cast<const char*>(ASN1_STRING_get0_data(s)),
                        static_cast<size_t>(ASN1_STRING_length(s)));
      const size_t zero = texto.find('\0');
      return zero == std::string::npos ? texto : texto.substr(0, zero);
    }
    default: return "";
  }
}

// CNPJ of a legal person (2.16.76.1.3.3), else the CPF inside the natural person's data
// (2.16.76.1.3.1: birth date in 8 digits, then the CPF), from the alternative names.
std::string CNPJDasExtensoes(X509* cert) {
  GeneralNamesPtr nomes(static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(cert, NID_subject_alt_name, nullptr, nullptr)));
  if (!nomes) return "";
  auto procurar = [&](const char* oid) -> std::string {
    for (int i = 0; i < sk_GENERAL_NAME_num(nomes.get()); ++i) {
      const GENERAL_NAME* g = sk_GENERAL_NAME_value(nomes.get(), i);
      if (g->type != GEN_OTHERNAME) continue;
      char texto[80];
      OBJ_obj2txt(texto, sizeof texto, g->d.otherName->type_id, 1);
      if (std::strcmp(texto, oid) == 0) return ValorOtherName(g->d.otherName->value);
    }
    return "";
  };
  std::string cnpj = platform::Trim(procurar("2.16.76.1.3.3").substr(0, 14));
  if (!cnpj.empty()) return cnpj;
  const std::string pf = procurar("2.16.76.1.3.1");
  return pf.size() > 8 ? platform::Trim(pf.substr(8, 11)) : "";
}

const EVP_MD* CarregarDigest(TSSLDgst Digest) {
  CarregarProvedores();
  const std::string nome = DigestName(Digest);
  const EVP_MD* md = EVP_get_digestbyname(nome.c_str());
  if (!md) throw EZUZiDFeException("Erro ao carregar Digest: " + nome + "\r\n" + GetLastOpenSSLError());
  return md;
}

bool ErroDeSenha(unsigned long e) {
  return ERR_GET_LIB(e) == ERR_LIB_PKCS12 &&
         (ERR_GET_REASON(e) == PKCS12_R_MAC_VERIFY_FAILURE || ERR_GET_REASON(e) == PKCS12_R_MAC_ABSENT);
}

bool ErroDeAlgoritmo(unsigned long e) {
  const int r = ERR_GET_REASON(e);
  return r == ERR_R_UNSUPPORTED || (ERR_GET_LIB(e) == ERR_LIB_EVP && r == EVP_R_UNSUPPORTED_ALGORITHM) ||
         (ERR_GET_LIB(e) == ERR_LIB_EVP && r == EVP_R_UNKNOWN_CIPHER);
}

// Where a piece of OpenSSL work starts: what is read of the queue afterwards is the work's own.
// A failed allocation met before it on the thread is not forgotten: a step that got over one
// (a digest left out, a cache not filled) can leave the later steps of the call failing for
// it, and the call is told then (the service forgets it as each call starts).
void ComecaTrabalho() { ERR_clear_error(); }

// An allocation of OpenSSL's that failed during the work, queued or not, is no verdict on the
// data it read (a certificate, a key): the call is told that memory ran short (std::bad_alloc,
// which the service answers as such).
void FalhaPorMemoria() {
  if (!platform::OpenSSLAllocationFailed()) return;
  platform::ForgetOpenSSLAllocationFailure();
  ERR_clear_error();
  throw std::bad_alloc();
}

// The errors OpenSSL queued on this thread, oldest first, the queue emptied; std::bad_alloc
// where memory ran short (see FalhaPorMemoria).
std::vector<unsigned long> ErrosOpenSSL() {
  std::vector<unsigned long> erros;
  bool semMemoria = false;
  for (unsigned long e; (e = ERR_get_error()) != 0;) {
    semMemoria = semMemoria || ERR_GET_REASON(e) == ERR_R_MALLOC_FAILURE;
    erros.push_back(e);
  }
  FalhaPorMemoria();
  if (semMemoria) throw std::bad_alloc();
  return erros;
}

std::string TextoErro(unsigned long e) {
  char buf[1024] = {};
  ERR_error_string_n(e, buf, sizeof buf);
  return "Error: " + std::to_string(e) + " - " + buf;
}

// Certificates read from PFX bytes, kept by the digest of the bytes and a keyed digest of
// the password: the same certificate file with the same password is not decrypted again on
// every note (its key derivation and decryption cost many times a signature), while other
// bytes or another password are read as before and a failure is never kept. The password
// itself is not kept, nor a plain digest of it that could be tried against guesses.
std::atomic<uint64_t> g_decifrados{0};

class TCachePFX {
 public:
  static TCachePFX& Instancia() {
    static TCachePFX c;
    return c;
  }

  std::string Chave(const std::string& APFX, const std::string& ASenha) const {
    const std::string pfx = DigestoPFX(APFX), senha = DigestoSenha(ASenha);
    return pfx.empty() || senha.empty() ? std::string() : pfx + senha;
  }
  static std::string DigestoPFX(const std::string& APFX) {
    unsigned char pfx[EVP_MAX_MD_SIZE];
    unsigned int nPfx = 0;
    if (EVP_Digest(APFX.data(), APFX.size(), pfx, &nPfx, EVP_sha256(), nullptr) != 1) return "";
    return std::string(reinterpret_cast<const char*>(pfx), nPfx);
  }
  std::string DigestoSenha(const std::string& ASenha) const {
    unsigned char senha[EVP_MAX_MD_SIZE];
    unsigned int nSenha = 0;
    if (!HMAC(EVP_sha256(), FSegredo, sizeof FSegredo, reinterpret_cast<const unsigned char*>(ASenha.data()),
              ASenha.size(), senha, &nSenha))
      return "";
    return std::string(reinterpret_cast<const char*>(senha), nSenha);
  }

  // A certificate file read before: while its stamp holds (the file not replaced nor
  // rewritten), its bytes are those whose digest was kept, and the key read from them with
  // the same password is served without the file being read again.
  bool ObterPorArquivo(const std::string& AArquivo, const std::string& ADigestoSenha, EVP_PKEY*& AKey,
                       X509*& ACert, TDadosCertificado& ADados) {
    std::string chave;
    {
      std::lock_guard lock(FTrava);
      auto it = FArquivos.find(AArquivo);
      if (it == FArquivos.end()) return false;
      if (!it->second.Selo.Unchanged(AArquivo)) {
        FArquivos.erase(it);
        return false;
      }
      chave = it->second.DigestoPFX + ADigestoSenha;
    }
    return !ADigestoSenha.empty() && Obter(chave, AKey, ACert, ADados);
  }
  // APFX read from AArquivo after its stamp ASelo was taken.
  void LembrarArquivo(const std::string& AArquivo, const platform::FileStamp& ASelo, const std::string& APFX) {
    const std::string digesto = DigestoPFX(APFX);
    if (digesto.empty()) return;
    std::lock_guard lock(FTrava);
    if (FArquivos.size() >= kMaxEntradas && !FArquivos.count(AArquivo)) FArquivos.erase(FArquivos.begin());
    FArquivos[AArquivo] = {ASelo, digesto};
  }

  // On a hit, the caller's own references to the key and certificate and the certificate's data.
  bool Obter(const std::string& AChave, EVP_PKEY*& AKey, X509*& ACert, TDadosCertificado& ADados) {
    if (AChave.empty()) return false;
    std::lock_guard lock(FTrava);
    auto it = FEntradas.find(AChave);
    if (it == FEntradas.end()) return false;
    EVP_PKEY_up_ref(it->second.Chave.get());
    X509_up_ref(it->second.Cert.get());
    AKey = it->second.Chave.get();
    ACert = it->second.Cert.get();
    ADados = it->second.Dados;
    it->second.Uso = ++FRelogio;
    return true;
  }

  void Guardar(const std::string& AChave, EVP_PKEY* AKey, X509* ACert, const TDadosCertificado& ADados) {
    if (AChave.empty() || !AKey || !ACert) return;
    std::lock_guard lock(FTrava);
    if (FEntradas.size() >= kMaxEntradas && !FEntradas.count(AChave)) {
      auto antiga = FEntradas.begin();
      for (auto it = FEntradas.begin(); it != FEntradas.end(); ++it)
        if (it->second.Uso < antiga->second.Uso) antiga = it;
      FEntradas.erase(antiga);
    }
    EVP_PKEY_up_ref(AKey);
    X509_up_ref(ACert);
    FEntradas[AChave] = {std::shared_ptr<EVP_PKEY>(AKey, EVP_PKEY_free), std::shared_ptr<X509>(ACert, X509_free),
                         ADados, ++FRelogio};
  }

 private:
  // A few certificates serve an installation; more would only hold private keys in memory.
  static constexpr size_t kMaxEntradas = 8;
  struct TEntrada {
    std::shared_ptr<EVP_PKEY> Chave;
    std::shared_ptr<X509> Cert;
    TDadosCertificado Dados;
    uint64_t Uso = 0;
  };

  // The secret comes from the kernel rather than from OpenSSL's generator: the generator's
  // first use sets it up, and one set up while memory ran short failed every call after.
  TCachePFX() {
    for (size_t lidos = 0; lidos < sizeof FSegredo;) {
      const ssize_t n = ::getrandom(FSegredo + lidos, sizeof FSegredo - lidos, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw EZUZiDFeException("Erro ao gerar chave aleatória: " + std::string(std::strerror(errno)));
      lidos += static_cast<size_t>(n);
    }
  }

  struct TArquivo {
    platform::FileStamp Selo;
    std::string DigestoPFX;
  };

  unsigned char FSegredo[32] = {};
  std::mutex FTrava;
  std::map<std::string, TEntrada> FEntradas;
  std::map<std::string, TArquivo> FArquivos;
  uint64_t FRelogio = 0;
};

}  // namespace

uint64_t PFXDecifrados() { return g_decifrados.load(); }

std::string GetLastOpenSSLError() {
  const std::vector<unsigned long> erros = ErrosOpenSSL();
  return TextoErro(erros.empty() ? 0 : erros.front());
}

TDFeOpenSSL::TDFeOpenSSL(TDFeSSL& ADFeSSL) : TDFeSSLCryptClass(ADFeSSL) {
  CarregarProvedores();
  Clear();
}

TDFeOpenSSL::~TDFeOpenSSL() { DescarregarCertificado(); }

void TDFeOpenSSL::Clear() {
  TDFeSSLCryptClass::Clear();
  FVersion.clear();
  FOldVersion = false;
}

std::string TDFeOpenSSL::Versao() { return OpenSSLVersion(); }

std::string TDFeOpenSSL::OpenSSLVersion() {
  OpenSSLOldVersion();
  return OpenSSL_version(OPENSSL_VERSION);
}

bool TDFeOpenSSL::OpenSSLOldVersion() {
  if (FVersion.empty()) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%09lx", OpenSSL_version_num());
    const std::string h = hex;
    FVersion = h.substr(0, 2) + "." + h.substr(2, 2) + "." + h.substr(4, 2) + "." + h.substr(6);
    FOldVersion = OpenSSL_version_num() < 0x10100000L;
  }
  return FOldVersion;
}

void TDFeOpenSSL::CarregarCertificadoDeArquivoPFX() {
  const std::string arquivo = FpDFeSSL.ArquivoPFX();
  TCachePFX& cache = TCachePFX::Instancia();
  std::string senha = FpDFeSSL.GetSenha();
  const std::string digestoSenha = cache.DigestoSenha(senha);
  OPENSSL_cleanse(senha.data(), senha.size());
  EVP_PKEY_free(FPrivKey);
  FPrivKey = nullptr;
  X509_free(FCert);
  FCert = nullptr;
  if (cache.ObterPorArquivo(arquivo, digestoSenha, FPrivKey, FCert, FpDadosCertificado)) return;
  // Stamped before it is read: a change made meanwhile is seen by the next call.
  const platform::FileStamp selo = platform::FileStamp::Of(arquivo);
  TDFeSSLCryptClass::CarregarCertificadoDeArquivoPFX();
  cache.LembrarArquivo(arquivo, selo, FpDFeSSL.DadosPFX());
}

void TDFeOpenSSL::CarregarCertificadoDeDadosPFX() {
  const std::string falha = LerPFXInfo(FpDFeSSL.DadosPFX());
  if (!falha.empty()) throw EZUZiDFeException("Erro ao ler informações do Certificado.\r\n" + falha);
}

std::string TDFeOpenSSL::LerPFXInfo(const std::string& APFXData) {
  EVP_PKEY_free(FPrivKey);
  FPrivKey = nullptr;
  X509_free(FCert);
  FCert = nullptr;
  ComecaTrabalho();

  std::string senha = FpDFeSSL.GetSenha();
  TCachePFX& cache = TCachePFX::Instancia();
  const std::string chave = cache.Chave(APFXData, senha);
  if (cache.Obter(chave, FPrivKey, FCert, FpDadosCertificado)) {
    OPENSSL_cleanse(senha.data(), senha.size());
    return "";
  }

  BioPtr bio(BIO_new_mem_buf(APFXData.data(), static_cast<int>(APFXData.size())));
  Pkcs12Ptr p12(d2i_PKCS12_bio(bio.get(), nullptr));
  if (!p12) {
    OPENSSL_cleanse(senha.data(), senha.size());
    return "Arquivo PFX inválido ou corrompido\r\n" + GetLastOpenSSLError();
  }
  STACK_OF(X509)* ca = nullptr;
  ++g_decifrados;
  const int ok = PKCS12_parse(p12.get(), senha.c_str(), &FPrivKey, &FCert, &ca);
  OPENSSL_cleanse(senha.data(), senha.size());
  LiberarPilhaX509(ca);
  if (ok > 0 && FCert) {
    GetCertInfo(FCert);
    // A key lost, or a name or digest of the certificate left out, for want of memory is no
    // certificate to keep nor to sign with.
    FalhaPorMemoria();
    // Only a certificate with its key is kept: one without would fail every later signature.
    if (FPrivKey) cache.Guardar(chave, FPrivKey, FCert, FpDadosCertificado);
    ERR_clear_error();
    return "";
  }
  // Tell a wrong password (the MAC does not verify) from the other causes.
  bool senhaErrada = false, algoritmo = false;
  const std::vector<unsigned long> erros = ErrosOpenSSL();
  for (unsigned long x : erros) {
    senhaErrada = senhaErrada || ErroDeSenha(x);
    algoritmo = algoritmo || ErroDeAlgoritmo(x);
  }
  const std::string texto = TextoErro(erros.empty() ? 0 : erros.front());
  if (senhaErrada) return "Provavelmente a senha está errada\r\n" + texto;
  if (algoritmo) return "Algoritmo do arquivo PFX não suportado\r\n" + texto;
  if (ok > 0) return "Certificado não encontrado no arquivo PFX\r\n" + texto;
  return "Falha ao interpretar o arquivo PFX\r\n" + texto;
}

void TDFeOpenSSL::GetCertInfo(X509* ACert) {
  TDadosCertificado& d = FpDadosCertificado;
  d.Clear();
  const ASN1_INTEGER* serie = X509_get0_serialNumber(ACert);
  d.NumeroSerie = platform::BytesToHex(ASN1_STRING_get0_data(serie), static_cast<size_t>(ASN1_STRING_length(serie)));
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  X509_digest(ACert, EVP_sha1(), md, &len);
  d.ThumbPrint = platform::BytesToHex(md, len);
  d.SetSubjectName(NomeX509(X509_get_subject_name(ACert)));
  if (d.CNPJ.empty()) d.CNPJ = CNPJDasExtensoes(ACert);
  d.DataVenc = DataLocal(X509_get0_notAfter(ACert));
  d.DataInicioValidade = DataLocal(X509_get0_notBefore(ACert));
  d.SetIssuerName(NomeX509(X509_get_issuer_name(ACert)));
  unsigned char* der = nullptr;
  const int derLen = i2d_X509(ACert, &der);
  if (derLen > 0) {
    d.DERBase64 = core::EncodeBase64(std::string_view(reinterpret_cast<const char*>(der), static_cast<size_t>(derLen)));
    OPENSSL_free(der);
  }
  d.Tipo = tpcA1;
}

void TDFeOpenSSL::DescarregarCertificado() {
  EVP_PKEY_free(FPrivKey);
  FPrivKey = nullptr;
  X509_free(FCert);
  FCert = nullptr;
  TDFeSSLCryptClass::DescarregarCertificado();
}

bool TDFeOpenSSL::CarregarCertificadoPublico(const std::string& DadosX509Base64) {
  DescarregarCertificado();
  std::string der;
  try {
    der = core::DecodeBase64(platform::Trim(DadosX509Base64));
  } catch (const std::exception&) {
    return false;
  }
  ComecaTrabalho();
  const unsigned char* p = reinterpret_cast<const unsigned char*>(der.data());
  FCert = d2i_X509(nullptr, &p, static_cast<long>(der.size()));
  if (FCert) GetCertInfo(FCert);
  FalhaPorMemoria();
  ERR_clear_error();
  return FCert != nullptr;
}

std::string TDFeOpenSSL::CalcHash(const std::string& AData, TSSLDgst Digest, bool Assina) {
  if (Assina && !FPrivKey) FpDFeSSL.CarregarCertificado();
  ComecaTrabalho();
  const EVP_MD* md = CarregarDigest(Digest);
  MdCtxPtr ctx(EVP_MD_CTX_new());
  if (!ctx) throw std::bad_alloc();
  std::string out;
  if (Assina) {
    if (!FPrivKey) throw EZUZiDFeException("Chave privada do Certificado não carregada");
    size_t len = 0;
    if (EVP_DigestSignInit(ctx.get(), nullptr, md, nullptr, FPrivKey) != 1 ||
        EVP_DigestSignUpdate(ctx.get(), AData.data(), AData.size()) != 1 ||
        EVP_DigestSignFinal(ctx.get(), nullptr, &len) != 1)
      throw EZUZiDFeException("Erro ao assinar: " + GetLastOpenSSLError());
    out.resize(len);
    if (EVP_DigestSignFinal(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len) != 1)
      throw EZUZiDFeException("Erro ao assinar: " + GetLastOpenSSLError());
    out.resize(len);
    return out;
  }
  unsigned char buf[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 || EVP_DigestUpdate(ctx.get(), AData.data(), AData.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), buf, &len) != 1)
    throw EZUZiDFeException("Erro ao calcular Digest: " + GetLastOpenSSLError());
  return std::string(reinterpret_cast<const char*>(buf), len);
}

namespace {

using PkeyPtr = std::unique_ptr<EVP_PKEY, Liberar<EVP_PKEY, EVP_PKEY_free>>;
using X509Ptr = std::unique_ptr<X509, Liberar<X509, X509_free>>;

// A PFX of a throwaway key and certificate: modern (AES-256 and PBKDF2 keyed, a SHA-256 MAC) or
// legacy (RC2 and 3DES, a SHA-1 MAC), one iteration each; empty where OpenSSL could not make it.
std::string PfxDePreparo(EVP_PKEY* AChave, X509* ACert, bool ALegado) {
  const int nidCert = ALegado ? NID_pbe_WithSHA1And40BitRC2_CBC : NID_aes_256_cbc;
  const int nidChave = ALegado ? NID_pbe_WithSHA1And3_Key_TripleDES_CBC : NID_aes_256_cbc;
  Pkcs12Ptr p12(PKCS12_create("preparo", nullptr, AChave, ACert, nullptr, nidChave, nidCert, 1, -1, 0));
  if (!p12 || PKCS12_set_mac(p12.get(), "preparo", -1, nullptr, 0, 1, ALegado ? EVP_sha1() : EVP_sha256()) != 1)
    return "";
  unsigned char* der = nullptr;
  const int n = i2d_PKCS12(p12.get(), &der);
  if (n <= 0) return "";
  std::string pfx(reinterpret_cast<const char*>(der), static_cast<size_t>(n));
  OPENSSL_free(der);
  return pfx;
}

}  // namespace

bool PreparaOpenSSL() {
  static std::atomic<bool> preparado{false};
  static std::mutex trava;
  if (preparado.load(std::memory_order_acquire)) return true;
  std::lock_guard lock(trava);
  if (preparado.load(std::memory_order_relaxed)) return true;
  try {
    CarregarProvedores();
    PkeyPtr chave(EVP_RSA_gen(1024));
    X509Ptr cert(X509_new());
    if (!chave || !cert) throw std::bad_alloc();
    X509_NAME* nome = X509_get_subject_name(cert.get());
    if (X509_set_version(cert.get(), 2) != 1 || ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1) != 1 ||
        !X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0) ||
        !X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600) || X509_set_pubkey(cert.get(), chave.get()) != 1 ||
        X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("preparo"), -1,
                                   -1, 0) != 1 ||
        X509_set_issuer_name(cert.get(), nome) != 1 || X509_sign(cert.get(), chave.get(), EVP_sha256()) <= 0)
      throw std::bad_alloc();
    for (const bool legado : {false, true}) {
      const std::string pfx = PfxDePreparo(chave.get(), cert.get(), legado);
      if (pfx.empty()) throw std::bad_alloc();
      TDFeSSL ssl;
      ssl.SetSSLCryptLib(cryOpenSSL);
      ssl.SetSSLXmlSignLib(xsLibXml2);
      ssl.SetDadosPFX(pfx);
      ssl.SetSenha("preparo");
      ssl.CarregarCertificado();
      for (const TSSLDgst d : {dgstMD5, dgstSHA1, dgstSHA256, dgstSHA512}) {
        const std::string assinatura = ssl.CalcHash("preparo", d, outBinary, true);
        if (!ssl.ValidarHash("preparo", d, assinatura, true)) throw std::bad_alloc();
      }
      ssl.Assinar("<a xmlns=\"urn:preparo\"><b Id=\"p\">preparo</b></a>", "a", "b");
    }
  } catch (const std::bad_alloc&) {
    ERR_clear_error();
    platform::ForgetOpenSSLAllocationFailure();
    return false;  // the next call tries again
  } catch (const std::exception&) {
    // Not for want of memory: what a road meets later is told to its call then.
  }
  ERR_clear_error();
  platform::ForgetOpenSSLAllocationFailure();
  preparado.store(true, std::memory_order_release);
  return true;
}

bool TDFeOpenSSL::ValidarHash(const std::string& AData, TSSLDgst Digest, const std::string& Hash, bool Assinado) {
  if (Assinado && !FCert) FpDFeSSL.CarregarCertificado();
  const EVP_MD* md = CarregarDigest(Digest);
  if (!Assinado) return CalcHash(AData, Digest, false) == Hash;
  if (!FCert) return false;
  ComecaTrabalho();
  MdCtxPtr ctx(EVP_MD_CTX_new());
  if (!ctx) throw std::bad_alloc();
  EVP_PKEY* chave = X509_get0_pubkey(FCert);
  const bool ok = chave && EVP_DigestVerifyInit(ctx.get(), nullptr, md, nullptr, chave) == 1 &&
                  EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(Hash.data()), Hash.size(),
                                   reinterpret_cast<const unsigned char*>(AData.data()), AData.size()) == 1;
  // A signature that could not be checked for want of memory is not a false one.
  if (!ok) FalhaPorMemoria();
  ERR_clear_error();
  return ok;
}

}  // namespace vx::invoice
