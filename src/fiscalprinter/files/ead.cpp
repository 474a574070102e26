#include "fiscalprinter/files/ead.h"

#include <fcntl.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <sstream>

#include "core/functions.h"
#include "core/security/security.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

// ---------------------------------------------------------------------------------------------
// Byte sources

struct TZUZiEAD::Fonte {
  virtual ~Fonte() = default;
  virtual std::int64_t Tamanho() = 0;
  // Reads up to n bytes at pos; answers how many were read.
  virtual std::size_t Ler(std::int64_t pos, char* buffer, std::size_t n) = 0;
  // Cuts the source to the size; only sources that can be changed support it.
  virtual void Truncar(std::int64_t) { throw EZUZiEADException("Conteúdo somente para leitura"); }
};

namespace {

using Fonte = TZUZiEAD::Fonte;

class FonteArquivo : public Fonte {
 public:
  FonteArquivo(const std::string& arquivo, bool escrita) {
    fd_ = ::open(arquivo.c_str(), (escrita ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (fd_ < 0)
      throw EZUZiEADException("Não foi possível abrir o arquivo \"" + arquivo + "\": " + std::strerror(errno));
  }
  ~FonteArquivo() override { ::close(fd_); }
  FonteArquivo(const FonteArquivo&) = delete;
  FonteArquivo& operator=(const FonteArquivo&) = delete;

  std::int64_t Tamanho() override {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) throw EZUZiEADException(std::string("Erro ao ler o arquivo: ") + std::strerror(errno));
    return st.st_size;
  }
  std::size_t Ler(std::int64_t pos, char* buffer, std::size_t n) override {
    for (;;) {
      const ssize_t lidos = ::pread(fd_, buffer, n, pos);
      if (lidos >= 0) return static_cast<std::size_t>(lidos);
      if (errno != EINTR) throw EZUZiEADException(std::string("Erro ao ler o arquivo: ") + std::strerror(errno));
    }
  }
  void Truncar(std::int64_t tamanho) override {
    if (::ftruncate(fd_, tamanho) != 0)
      throw EZUZiEADException(std::string("Erro ao gravar o arquivo: ") + std::strerror(errno));
  }
  // Writes everything at pos; answers the count written.
  std::size_t Gravar(std::int64_t pos, const std::string& bytes) {
    std::size_t feito = 0;
    while (feito < bytes.size()) {
      const ssize_t n = ::pwrite(fd_, bytes.data() + feito, bytes.size() - feito, pos + std::int64_t(feito));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      feito += static_cast<std::size_t>(n);
    }
    return feito;
  }

 private:
  int fd_ = -1;
};

class FonteTexto : public Fonte {
 public:
  explicit FonteTexto(std::string& texto) : texto_(texto) {}
  std::int64_t Tamanho() override { return static_cast<std::int64_t>(texto_.size()); }
  std::size_t Ler(std::int64_t pos, char* buffer, std::size_t n) override {
    if (pos < 0 || pos >= Tamanho()) return 0;
    const std::size_t k = std::min(n, texto_.size() - static_cast<std::size_t>(pos));
    std::memcpy(buffer, texto_.data() + pos, k);
    return k;
  }
  void Truncar(std::int64_t tamanho) override { texto_.resize(static_cast<std::size_t>(tamanho)); }

 private:
  std::string& texto_;
};

class FonteStream : public Fonte {
 public:
  explicit FonteStream(std::istream& in) : in_(in) {}
  std::int64_t Tamanho() override {
    in_.clear();
    in_.seekg(0, std::ios::end);
    const auto fim = in_.tellg();
    return fim < 0 ? 0 : static_cast<std::int64_t>(fim);
  }
  std::size_t Ler(std::int64_t pos, char* buffer, std::size_t n) override {
    in_.clear();
    in_.seekg(pos);
    in_.read(buffer, static_cast<std::streamsize>(n));
    const auto lidos = in_.gcount();
    in_.clear();
    return lidos < 0 ? 0 : static_cast<std::size_t>(lidos);
  }

 private:
  std::istream& in_;
};

// ---------------------------------------------------------------------------------------------
// Helpers

// The key a signing uses when no other is given.
constexpr const char* kChavePadrao =
    "-----BEGIN RSA PRIVATE KEY-----\r\n"
    "MIICXQIBAAKBgQCpnWxYzkIj/jZAubOq47Wem9VGWhMoq1mLG7WG+CtGHHskqAGr\r\n"
    "t53IgHVOWDNy/tOwAFsj9BCQEW8vlYBg3PmH2fNWsRdblgEYitv/9JFxKxaVxZiW\r\n"
    "e+pfkIPgB80NlPi6xkFPFoTwUyzkSF7w4nO2dY84hzrojWeE7T5A+I0URQIDAQAB\r\n"
    "AoGBAJxQln+pZs8hAwLXobtGLCVGXGF/tdRvRhCrsrn2kHsG2H5Jz3Bfwiv8Jx/S\r\n"
    "rWe3bYPwcA5Mac88Ignqb+vU+qk1p0zhSpVTSDch5ObFYjpUTskOwQ0Vrxxp6leT\r\n"
    "nA9Ist4wacFac8n+J0SO8zqAdxsZ7VUr0UHfPGzjM2A1oAHBAkEA38GDnTHlL0Ok\r\n"
    "D1YF84mNFSCBLQ2R1S6z/xgJBM/1AgfiLe1Iyop3CzD7rxI9qltFvPR9s1jRh8j/\r\n"
    "lfmd0VPBzQJBAMIOnepRhHt8SALcMcG4N0Tx8kHQN6nTjuk9pnsAIq8Xtbb9eXC9\r\n"
    "H4JIwCDS7ce92xiL4blmHRbnHBlo2p+FhFkCQQDSb+kcOgTVwsPVOI44UTFCoWNb\r\n"
    "v9tbp6TZUP2KbRp8YnWxw+wlsLvs5pCOQpWEVnrsDvT5a5sEHWFi53QpnqAxAkBx\r\n"
    "3Q2/jXFE25mNRBJV7ndPlv9kqn3ewema5beneF7hifHvmy8EfZPdaD6DhABNMRM7\r\n"
    "heg+VrI+3ABa0HFnJHqRAkBDXbD6IgdND2oIlEdWjJ8qC3PR8w2VQJyYX2jC0RVM\r\n"
    "j/Ky8CHM5xRhuMN2O66ATgpFdeKfZPM2m+wcGXGkgMSo\r\n"
    "-----END RSA PRIVATE KEY-----";

constexpr const char* kFalhaVerificacao =
    "Não foi possível verificar a assinatura do arquivo:\r\n"
    "\r\n"
    "Verifique se a chave informada é mesmo a chave correta antes de continuar.\r\n"
    "\r\n"
    "Verifique também se o arquivo foi assinado com a DLL de algum fabricante de impressoras fiscais, os "
    "fabricantes de impressoras fiscais criptografam o MD5 do arquivo antes de efetuar a criptografia para a "
    "assinatura EAD o que torna possível a verificação da assinatura somente utilizando o aplicativo eECFc, somente "
    "este aplicativo possui as rotinas de descriptografia para cada fabricante.";

std::atomic<bool>& OpenSSLIniciado() {
  static std::atomic<bool> flag{false};
  return flag;
}

const char* NomeDigest(TZUZiEADDgst d) {
  switch (d) {
    case TZUZiEADDgst::dgstMD2: return "md2";
    case TZUZiEADDgst::dgstMD4: return "md4";
    case TZUZiEADDgst::dgstMD5: return "md5";
    case TZUZiEADDgst::dgstRMD160: return "rmd160";
    case TZUZiEADDgst::dgstSHA: return "sha";
    case TZUZiEADDgst::dgstSHA1: return "sha1";
    case TZUZiEADDgst::dgstSHA256: return "sha256";
    case TZUZiEADDgst::dgstSHA512: return "sha512";
  }
  return "";
}

struct LiberaMd {
  void operator()(EVP_MD* md) const { EVP_MD_free(md); }
};
using MdPtr = std::unique_ptr<EVP_MD, LiberaMd>;
using CtxPtr = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
using BioPtr = std::unique_ptr<BIO, decltype(&BIO_free)>;
using BnPtr = std::unique_ptr<BIGNUM, decltype(&BN_free)>;

MdPtr CarregaDigest(TZUZiEADDgst d) {
  MdPtr md(EVP_MD_fetch(nullptr, NomeDigest(d), nullptr));
  if (!md) {
    ERR_clear_error();
    throw EZUZiEADException(std::string("Erro ao carregar Digest: ") + NomeDigest(d));
  }
  return md;
}

CtxPtr NovoContexto(const EVP_MD* md) {
  CtxPtr ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1)
    throw EZUZiEADException(std::string("Erro ao carregar Digest: ") + EVP_MD_get0_name(md));
  return ctx;
}

// Never asks for a pass phrase: an enciphered PEM simply does not read.
int SemSenha(char*, int, int, void*) { return 0; }

std::string LeBio(BIO* bio) {
  std::string out;
  char pedaco[1024];
  for (int n; (n = BIO_read(bio, pedaco, sizeof pedaco)) > 0;) out.append(pedaco, static_cast<std::size_t>(n));
  return out;
}

std::string PemPublica(EVP_PKEY* chave) {
  BioPtr bio(BIO_new(BIO_s_mem()), BIO_free);
  if (!bio || !chave || PEM_write_bio_PUBKEY(bio.get(), chave) != 1) {
    ERR_clear_error();
    return "";
  }
  return LeBio(bio.get());
}

std::string PemPrivadaPKCS1(EVP_PKEY* chave) {
  BioPtr bio(BIO_new(BIO_s_mem()), BIO_free);
  if (!bio || PEM_write_bio_PrivateKey_traditional(bio.get(), chave, nullptr, nullptr, 0, nullptr, nullptr) != 1) {
    ERR_clear_error();
    return "";
  }
  return LeBio(bio.get());
}

std::string Codifica(const unsigned char* dados, std::size_t n, TZUZiEADDgstOutput saida) {
  switch (saida) {
    case TZUZiEADDgstOutput::outHexa: return platform::BytesToHex(dados, n);
    case TZUZiEADDgstOutput::outBase64:
      return core::Trim(core::EncodeBase64(std::string_view(reinterpret_cast<const char*>(dados), n)));
    case TZUZiEADDgstOutput::outBinary: return std::string(reinterpret_cast<const char*>(dados), n);
  }
  return "";
}

std::string SemZerosAEsquerda(std::string hex) {
  const bool negativo = !hex.empty() && hex[0] == '-';
  const std::size_t inicio = negativo ? 1 : 0;
  std::size_t i = inicio;
  while (i + 1 < hex.size() && hex[i] == '0') ++i;
  return (negativo ? "-" : "") + hex.substr(i);
}

std::string BnHex(const BIGNUM* bn) {
  char* s = BN_bn2hex(bn);
  if (!s) return "";
  std::string out = SemZerosAEsquerda(s);
  OPENSSL_free(s);
  return out;
}

// Big-endian bytes of a hexadecimal number; an odd count gets a leading "0".
std::string HexParaBytesPar(std::string hex) {
  if (hex.size() % 2 != 0) hex.insert(0, 1, '0');
  std::string out;
  if (!platform::HexToBytes(hex, out)) throw EZUZiEADException("Erro: Modulo inválido");
  return out;
}

void BlocoSSH(std::string& out, const std::string& bytes) {
  const auto n = static_cast<std::uint32_t>(bytes.size());
  out += static_cast<char>(n >> 24);
  out += static_cast<char>(n >> 16);
  out += static_cast<char>(n >> 8);
  out += static_cast<char>(n);
  out += bytes;
}

// The text of the first <nome>...</nome> element, or "".
std::string ElementoXML(const std::string& xml, const std::string& nome) {
  const std::string abre = "<" + nome + ">";
  const std::size_t i = xml.find(abre);
  if (i == std::string::npos) return "";
  const std::size_t j = xml.find("</" + nome + ">", i + abre.size());
  if (j == std::string::npos) return "";
  return xml.substr(i + abre.size(), j - i - abre.size());
}

// Only what element content needs: quotes and line breaks of the name stay as they are in
// the file, where platform::Escaped would turn them into references.
std::string EscapaXML(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

// Lines saved as a file: each followed by CR LF, in Windows-1252.
std::string LinhasSalvas(const std::vector<std::string>& linhas) {
  std::string out;
  for (const auto& l : linhas) out += platform::Utf8ToAnsi(l) + "\r\n";
  return out;
}

void VerificaNomeArquivo(const std::string& arquivo) {
  if (core::Trim(arquivo).empty()) throw EZUZiEADException("Nome do arquivo não informado!");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(arquivo, ec))
    throw EZUZiEADException("Arquivo: " + arquivo + " não encontrado!");
}

std::string LeArquivoInteiro(const std::string& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  if (!in) throw EZUZiEADException("Arquivo: " + arquivo + " não encontrado!");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs on every way out of an operation: the key loaded for it does not survive it.
class ChaveDaOperacao {
 public:
  explicit ChaveDaOperacao(std::function<void()> libera) : libera_(std::move(libera)) {}
  ~ChaveDaOperacao() { libera_(); }
  ChaveDaOperacao(const ChaveDaOperacao&) = delete;
  ChaveDaOperacao& operator=(const ChaveDaOperacao&) = delete;

 private:
  std::function<void()> libera_;
};

}  // namespace

std::string ChavePrivadaPadraoEAD() {
  if (const char* v = std::getenv(kVarChavePrivadaPadraoEAD); v && *v) return v;
  return kChavePadrao;
}

void TZUZiEAD::TLiberaChave::operator()(evp_pkey_st* chave) const { EVP_PKEY_free(chave); }

// ---------------------------------------------------------------------------------------------
// Life cycle and settings

TZUZiEAD::TZUZiEAD() { InitOpenSSL(); }
TZUZiEAD::~TZUZiEAD() = default;

void TZUZiEAD::InitOpenSSL() {
  // libcrypto 3 prepares its tables on first use; the flag only records that we asked.
  if (!OpenSSLIniciado().exchange(true)) OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
}

void TZUZiEAD::FreeOpenSSL() { OpenSSLIniciado() = false; }

void TZUZiEAD::SetBufferSize(int value) { fsBufferSize = value < 1024 ? 1024 : value; }

std::string TZUZiEAD::OpenSSL_Version() {
  if (fsVersao.empty()) {
    const unsigned long numero = OpenSSL_version_num();
    if (numero > 0) {
      char hex[32];
      std::snprintf(hex, sizeof hex, "%09lX", numero);
      const std::string h = hex;
      fsVersao = h.substr(0, 2) + "." + h.substr(2, 2) + "." + h.substr(4, 2) + "." + h.substr(6);
    } else {
      const std::string texto = OpenSSL_version(OPENSSL_VERSION);
      const std::size_t a = texto.find(' ');
      const std::size_t b = a == std::string::npos ? a : texto.find(' ', a + 1);
      fsVersao = a == std::string::npos ? "" : core::Trim(texto.substr(a + 1, b == std::string::npos ? b : b - a - 1));
    }
    // Old when below 1.1.0, part by part.
    int partes[3] = {};
    std::sscanf(fsVersao.c_str(), "%d.%d.%d", &partes[0], &partes[1], &partes[2]);
    const int ref[3] = {1, 1, 0};
    fsVersaoEhAntiga = false;
    for (int i = 0; i < 3; ++i) {
      if (partes[i] != ref[i]) {
        fsVersaoEhAntiga = partes[i] < ref[i];
        break;
      }
    }
  }
  return fsVersao;
}

// ---------------------------------------------------------------------------------------------
// Keys

void TZUZiEAD::GetChavePrivada() {
  std::string chave;
  if (fsOnGetChavePrivada) fsOnGetChavePrivada(chave);
  if (chave.empty()) chave = ChavePrivadaPadraoEAD();
  LerChave(chave, true);
}

void TZUZiEAD::GetChavePublica() {
  std::string chave;
  if (fsOnGetChavePublica) fsOnGetChavePublica(chave);
  if (chave.empty())
    throw EZUZiEADException("Chave RSA Publica não especificada no evento: \"OnGetChavePublica\"");
  LerChave(chave, false);
}

void TZUZiEAD::LerChave(const std::string& Chave, bool Privada) {
  InitOpenSSL();
  if (Chave.find("<modulo>") != std::string::npos) {
    fsIsXMLeECFc = true;
    LerChaveModuloExpoente(ElementoXML(Chave, "modulo"), ElementoXML(Chave, "expoente_publico"));
    return;
  }
  fsIsXMLeECFc = false;
  std::string texto = core::Trim(Chave);
  for (std::size_t p; (p = texto.find("\r\n")) != std::string::npos;) texto.replace(p, 2, "\n");
  LiberaChave();
  ERR_clear_error();
  BioPtr bio(BIO_new_mem_buf(texto.c_str(), static_cast<int>(texto.size())), BIO_free);
  EVP_PKEY* chave = nullptr;
  if (bio)
    chave = Privada ? PEM_read_bio_PrivateKey(bio.get(), nullptr, SemSenha, nullptr)
                    : PEM_read_bio_PUBKEY(bio.get(), nullptr, SemSenha, nullptr);
  ERR_clear_error();
  if (!chave) throw EZUZiEADException("Erro ao ler a Chave");
  fsKey.reset(chave);
}

void TZUZiEAD::LerChaveModuloExpoente(const std::string& Modulo, const std::string& Expoente) {
  const std::string modulo = core::Trim(Modulo);
  const std::string expoente = core::Trim(Expoente);
  if (modulo.empty()) throw EZUZiEADException("Erro: Modulo não informada");
  if (expoente.empty()) throw EZUZiEADException("Erro: Expoente não informado");
  LiberaChave();
  auto le = [](const std::string& hex, const char* erro) {
    BIGNUM* bn = nullptr;
    if (BN_hex2bn(&bn, hex.c_str()) != static_cast<int>(hex.size()) || !bn || BN_is_negative(bn)) {
      BN_free(bn);
      throw EZUZiEADException(erro);
    }
    return BnPtr(bn, BN_free);
  };
  const BnPtr e = le(expoente, "Erro: Expoente inválido");
  const BnPtr n = le(modulo, "Erro: Modulo inválido");
  std::unique_ptr<OSSL_PARAM_BLD, decltype(&OSSL_PARAM_BLD_free)> bld(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
  OSSL_PARAM* params = nullptr;
  if (bld && OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) == 1 &&
      OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_E, e.get()) == 1)
    params = OSSL_PARAM_BLD_to_param(bld.get());
  std::unique_ptr<OSSL_PARAM, decltype(&OSSL_PARAM_free)> guarda(params, OSSL_PARAM_free);
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr),
                                                                  EVP_PKEY_CTX_free);
  EVP_PKEY* chave = nullptr;
  if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
      EVP_PKEY_fromdata(ctx.get(), &chave, EVP_PKEY_PUBLIC_KEY, params) != 1 || !chave) {
    ERR_clear_error();
    throw EZUZiEADException("Erro ao atribuir Chave lida");
  }
  fsKey.reset(chave);
}

void TZUZiEAD::GerarChaves(std::string& ChavePUB, std::string& ChavePRIV) {
  InitOpenSSL();
  // libcrypto seeds its generator from the operating system.
  LiberaChave();
  EVP_PKEY* chave = EVP_RSA_gen(1024);
  if (!chave) {
    ERR_clear_error();
    throw EZUZiEADException("Erro ao gerar par de Chaves RSA");
  }
  fsKey.reset(chave);
  ChavePRIV = PemPrivadaPKCS1(fsKey.get());
  ChavePUB = PemPublica(fsKey.get());
}

void TZUZiEAD::LerChavesArquivoPFX(const std::string& ArquivoPFX, const std::string& Senha, std::string& ChavePRIV,
                                   std::string& ChavePUB) {
  VerificaNomeArquivo(ArquivoPFX);
  LerChavesPFX(LeArquivoInteiro(ArquivoPFX), Senha, ChavePRIV, ChavePUB);
}

void TZUZiEAD::LerChavesPFX(std::istream& PFX, const std::string& Senha, std::string& ChavePRIV,
                            std::string& ChavePUB) {
  std::ostringstream s;
  s << PFX.rdbuf();
  LerChavesPFX(s.str(), Senha, ChavePRIV, ChavePUB);
}

void TZUZiEAD::LerChavesPFX(const std::string& PFXData, const std::string& Senha, std::string& ChavePRIV,
                            std::string& ChavePUB) {
  InitOpenSSL();
  LiberaChave();
  const auto* p = reinterpret_cast<const unsigned char*>(PFXData.data());
  std::unique_ptr<PKCS12, decltype(&PKCS12_free)> p12(d2i_PKCS12(nullptr, &p, static_cast<long>(PFXData.size())),
                                                      PKCS12_free);
  if (!p12) {
    ERR_clear_error();
    throw EZUZiEADException("Erro ao ler PFX");
  }
  EVP_PKEY* chave = nullptr;
  X509* certificado = nullptr;
  const std::string senha = platform::Utf8ToAnsi(Senha);
  const int ok = PKCS12_parse(p12.get(), senha.c_str(), &chave, &certificado, nullptr);
  X509_free(certificado);
  if (ok != 1 || !chave) {
    EVP_PKEY_free(chave);
    ERR_clear_error();
    throw EZUZiEADException("Erro ao interpretar PFX");
  }
  fsKey.reset(chave);
  ChavePRIV = PemPrivadaPKCS1(fsKey.get());
  ChavePUB = PemPublica(fsKey.get());
}

std::string TZUZiEAD::CalcularChavePublica() {
  ChaveDaOperacao fim([this] { LiberaChave(); });
  GetChavePrivada();
  return PemPublica(fsKey.get());
}

void TZUZiEAD::CalcularModuloeExpoente(std::string& Modulo, std::string& Expoente) {
  ChaveDaOperacao fim([this] { LiberaChave(); });
  GetChavePublica();
  BIGNUM* n = nullptr;
  BIGNUM* e = nullptr;
  const bool ok = EVP_PKEY_get_base_id(fsKey.get()) == EVP_PKEY_RSA &&
                  EVP_PKEY_get_bn_param(fsKey.get(), OSSL_PKEY_PARAM_RSA_N, &n) == 1 &&
                  EVP_PKEY_get_bn_param(fsKey.get(), OSSL_PKEY_PARAM_RSA_E, &e) == 1;
  const BnPtr gn(n, BN_free), ge(e, BN_free);
  if (!ok) {
    ERR_clear_error();
    throw EZUZiEADException("Erro ao ler chave Publica RSA");
  }
  Modulo = BnHex(n);
  Expoente = BnHex(e);
}

std::string TZUZiEAD::GerarXMLeECFc(const std::string& NomeSwHouse) {
  std::string modulo, expoente;
  CalcularModuloeExpoente(modulo, expoente);
  return "<?xml version=\"1.0\"?>\r\n"
         "\r\n"
         "<empresa_desenvolvedora>\r\n"
         "  <nome>" +
         EscapaXML(NomeSwHouse) +
         "</nome>\r\n"
         "  <chave>\r\n"
         "    <modulo>" +
         modulo +
         "</modulo>\r\n"
         "    <expoente_publico>" +
         expoente +
         "</expoente_publico>\r\n"
         "  </chave>\r\n"
         "</empresa_desenvolvedora>\r\n";
}

bool TZUZiEAD::GerarXMLeECFc(const std::string& NomeSwHouse, const std::string& Diretorio) {
  // The name becomes a file of that folder, never a path out of it.
  if (NomeSwHouse.empty() || NomeSwHouse.find_first_of("/\\") != std::string::npos || NomeSwHouse == "." ||
      NomeSwHouse == "..")
    throw EZUZiEADException("Nome inválido para o arquivo: \"" + NomeSwHouse + "\"");
  const std::string xml = GerarXMLeECFc(NomeSwHouse);
  std::filesystem::path pasta(Diretorio.empty() ? std::string(".") : Diretorio);
  std::error_code ec;
  std::filesystem::create_directories(pasta, ec);
  const std::string arquivo = (pasta / (NomeSwHouse + ".xml")).string();
  std::ofstream out(arquivo, std::ios::binary | std::ios::trunc);
  out << xml;
  out.close();
  if (!out) throw EZUZiEADException("Não foi possível gravar o arquivo \"" + arquivo + "\"");
  return true;
}

std::string TZUZiEAD::ConverteXMLeECFcParaOpenSSL(const std::string& Arquivo) {
  VerificaNomeArquivo(Arquivo);
  LerChave(LeArquivoInteiro(Arquivo), false);
  return PemPublica(fsKey.get());
}

std::string TZUZiEAD::ConverteChavePublicaParaOpenSSH() {
  std::string modulo, expoente;
  CalcularModuloeExpoente(modulo, expoente);
  std::string blocos;
  BlocoSSH(blocos, "ssh-rsa");
  BlocoSSH(blocos, HexParaBytesPar(expoente));
  BlocoSSH(blocos, HexParaBytesPar("00" + modulo));
  return "ssh-rsa " + core::EncodeBase64(blocos);
}

std::string TZUZiEAD::ConverterChavePublicaDeOpenSSH(const std::string& ChaveOpenSSH) {
  const char* kInvalido = "Conteudo de chave Publica de OpenSSH inválido";
  const std::size_t a = ChaveOpenSSH.find(' ');
  const std::size_t inicio = a == std::string::npos ? 0 : a + 1;
  const std::size_t b = ChaveOpenSSH.find(' ', inicio);
  std::string blocos;
  try {
    blocos = core::DecodeBase64(ChaveOpenSSH.substr(inicio, b == std::string::npos ? b : b - inicio));
  } catch (const std::exception&) {
    throw EZUZiEADException(kInvalido);
  }
  std::size_t pos = 0;
  auto proximo = [&]() {
    if (blocos.size() - pos < 4) throw EZUZiEADException(kInvalido);
    const auto* p = reinterpret_cast<const unsigned char*>(blocos.data() + pos);
    const std::uint32_t n = std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
    pos += 4;
    if (blocos.size() - pos < n) throw EZUZiEADException(kInvalido);
    std::string bloco = blocos.substr(pos, n);
    pos += n;
    return bloco;
  };
  if (proximo() != "ssh-rsa") throw EZUZiEADException(kInvalido);
  const std::string expoente = proximo();
  const std::string modulo = proximo();
  LerChaveModuloExpoente(platform::BytesToHex(modulo.data(), modulo.size()),
                         platform::BytesToHex(expoente.data(), expoente.size()));
  return PemPublica(fsKey.get());
}

// ---------------------------------------------------------------------------------------------
// Digests and signatures

std::string TZUZiEAD::InternalDigest(Fonte& fonte, TZUZiEADDgst Digest, bool Assinar,
                                     TZUZiEADDgstOutput OutputType) {
  InitOpenSSL();
  ChaveDaOperacao fim([this] { LiberaChave(); });
  if (Assinar) GetChavePrivada();
  const MdPtr md = CarregaDigest(Digest);
  const CtxPtr ctx = NovoContexto(md.get());
  const std::int64_t tamanho = fonte.Tamanho();
  std::string buffer(static_cast<std::size_t>(fsBufferSize), '\0');
  std::int64_t posicao = 0;
  if (fsOnProgress) fsOnProgress(0, tamanho);
  while (posicao < tamanho) {
    const std::size_t lidos = fonte.Ler(posicao, buffer.data(), buffer.size());
    if (lidos == 0) break;
    EVP_DigestUpdate(ctx.get(), buffer.data(), lidos);
    posicao += static_cast<std::int64_t>(lidos);
    if (fsOnProgress) fsOnProgress(posicao, tamanho);
  }
  if (Assinar) {
    std::string assinatura(static_cast<std::size_t>(EVP_PKEY_get_size(fsKey.get())), '\0');
    unsigned int n = 0;
    if (EVP_SignFinal(ctx.get(), reinterpret_cast<unsigned char*>(assinatura.data()), &n, fsKey.get()) != 1) {
      ERR_clear_error();
      throw EZUZiEADException("Erro ao calcular a assinatura");
    }
    return Codifica(reinterpret_cast<const unsigned char*>(assinatura.data()), n, OutputType);
  }
  unsigned char resumo[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  if (EVP_DigestFinal_ex(ctx.get(), resumo, &n) != 1) {
    ERR_clear_error();
    throw EZUZiEADException(std::string("Erro ao carregar Digest: ") + NomeDigest(Digest));
  }
  return Codifica(resumo, n, OutputType);
}

bool TZUZiEAD::InternalVerify(Fonte& fonte, const std::string& Assinatura, TZUZiEADDgst Digest) {
  InitOpenSSL();
  ChaveDaOperacao fim([this] { LiberaChave(); });
  GetChavePublica();
  const MdPtr md = CarregaDigest(Digest);
  const CtxPtr ctx = NovoContexto(md.get());
  const std::int64_t tamanho = fonte.Tamanho();
  std::string buffer(static_cast<std::size_t>(fsBufferSize), '\0');
  std::int64_t posicao = 0;
  if (fsOnProgress) fsOnProgress(0, tamanho);
  while (posicao < tamanho) {
    const std::size_t lidos = fonte.Ler(posicao, buffer.data(), buffer.size());
    if (lidos == 0) break;
    EVP_DigestUpdate(ctx.get(), buffer.data(), lidos);
    posicao += static_cast<std::int64_t>(lidos);
    if (fsOnProgress) fsOnProgress(posicao, tamanho);
  }
  const int r = EVP_VerifyFinal(ctx.get(), reinterpret_cast<const unsigned char*>(Assinatura.data()),
                                static_cast<unsigned int>(Assinatura.size()), fsKey.get());
  ERR_clear_error();
  return r == 1;
}

std::string TZUZiEAD::CalcularHashArquivo(const std::string& Arquivo, TZUZiEADDgst Digest,
                                          TZUZiEADDgstOutput OutputType) {
  VerificaNomeArquivo(Arquivo);
  FonteArquivo fonte(Arquivo, false);
  return InternalDigest(fonte, Digest, false, OutputType);
}

std::string TZUZiEAD::CalcularHash(const std::string& Conteudo, TZUZiEADDgst Digest, TZUZiEADDgstOutput OutputType) {
  std::string copia = Conteudo;
  FonteTexto fonte(copia);
  return InternalDigest(fonte, Digest, false, OutputType);
}

std::string TZUZiEAD::CalcularHash(const std::vector<std::string>& Linhas, TZUZiEADDgst Digest,
                                   TZUZiEADDgstOutput OutputType) {
  return CalcularHash(LinhasSalvas(Linhas), Digest, OutputType);
}

std::string TZUZiEAD::CalcularHash(std::istream& Stream, TZUZiEADDgst Digest, TZUZiEADDgstOutput OutputType) {
  FonteStream fonte(Stream);
  return InternalDigest(fonte, Digest, false, OutputType);
}

std::string TZUZiEAD::MD5FromFile(const std::string& Arquivo) {
  return CalcularHashArquivo(Arquivo, TZUZiEADDgst::dgstMD5, TZUZiEADDgstOutput::outHexa);
}

std::string TZUZiEAD::MD5FromString(const std::string& Texto) {
  return CalcularHash(platform::Utf8ToAnsi(Texto), TZUZiEADDgst::dgstMD5, TZUZiEADDgstOutput::outHexa);
}

std::string TZUZiEAD::CalcularAssinaturaArquivo(const std::string& Arquivo, TZUZiEADDgst Digest,
                                                TZUZiEADDgstOutput OutputType) {
  VerificaNomeArquivo(Arquivo);
  FonteArquivo fonte(Arquivo, false);
  return InternalDigest(fonte, Digest, true, OutputType);
}

std::string TZUZiEAD::CalcularAssinatura(const std::string& Conteudo, TZUZiEADDgst Digest,
                                         TZUZiEADDgstOutput OutputType) {
  std::string copia = Conteudo;
  FonteTexto fonte(copia);
  return InternalDigest(fonte, Digest, true, OutputType);
}

std::string TZUZiEAD::CalcularAssinatura(const std::vector<std::string>& Linhas, TZUZiEADDgst Digest,
                                         TZUZiEADDgstOutput OutputType) {
  return CalcularAssinatura(LinhasSalvas(Linhas), Digest, OutputType);
}

std::string TZUZiEAD::CalcularAssinatura(std::istream& Stream, TZUZiEADDgst Digest, TZUZiEADDgstOutput OutputType) {
  FonteStream fonte(Stream);
  return InternalDigest(fonte, Digest, true, OutputType);
}

bool TZUZiEAD::VerificarAssinaturaArquivo(const std::string& Arquivo, const std::string& Assinatura,
                                          TZUZiEADDgst Digest) {
  VerificaNomeArquivo(Arquivo);
  FonteArquivo fonte(Arquivo, false);
  return InternalVerify(fonte, Assinatura, Digest);
}

bool TZUZiEAD::VerificarAssinatura(const std::string& Conteudo, const std::string& Assinatura, TZUZiEADDgst Digest) {
  std::string copia = Conteudo;
  FonteTexto fonte(copia);
  return InternalVerify(fonte, Assinatura, Digest);
}

bool TZUZiEAD::VerificarAssinatura(const std::vector<std::string>& Linhas, const std::string& Assinatura,
                                   TZUZiEADDgst Digest) {
  return VerificarAssinatura(LinhasSalvas(Linhas), Assinatura, Digest);
}

bool TZUZiEAD::VerificarAssinatura(std::istream& Stream, const std::string& Assinatura, TZUZiEADDgst Digest) {
  FonteStream fonte(Stream);
  return InternalVerify(fonte, Assinatura, Digest);
}

// ---------------------------------------------------------------------------------------------
// The EAD line

std::string TZUZiEAD::CalcularEADArquivo(const std::string& Arquivo) {
  return CalcularAssinaturaArquivo(Arquivo, TZUZiEADDgst::dgstMD5, TZUZiEADDgstOutput::outHexa);
}

std::string TZUZiEAD::CalcularEAD(const std::string& Conteudo) {
  return CalcularAssinatura(Conteudo, TZUZiEADDgst::dgstMD5, TZUZiEADDgstOutput::outHexa);
}

std::string TZUZiEAD::CalcularEAD(const std::vector<std::string>& Linhas) {
  return CalcularAssinatura(Linhas, TZUZiEADDgst::dgstMD5, TZUZiEADDgstOutput::outHexa);
}

std::string TZUZiEAD::CalcularEAD(std::istream& Stream) {
  return CalcularAssinatura(Stream, TZUZiEADDgst::dgstMD5, TZUZiEADDgstOutput::outHexa);
}

std::string TZUZiEAD::LeEADFonte(Fonte& fonte) {
  // An EAD line is "EAD" and 256 digits: the 259 bytes before the trailing line breaks.
  constexpr std::int64_t kTamanhoLinha = 259;
  std::int64_t pos = fonte.Tamanho() - 1;
  std::string cauda;
  for (char c; pos >= 0 && fonte.Ler(pos, &c, 1) == 1 && (c == '\r' || c == '\n'); --pos) cauda.insert(0, 1, c);
  const std::int64_t fimDados = pos + 1;
  if (fimDados < kTamanhoLinha) return "";
  std::string texto(static_cast<std::size_t>(kTamanhoLinha), '\0');
  texto.resize(fonte.Ler(fimDados - kTamanhoLinha, texto.data(), texto.size()));
  if (const std::size_t zero = texto.find('\0'); zero != std::string::npos) texto.resize(zero);
  const std::string linha = core::UpperCase(core::Trim(texto)) + cauda;
  return linha.rfind("EAD", 0) == 0 ? linha : "";
}

std::string TZUZiEAD::AssinarArquivoComEAD(const std::string& Arquivo, bool RemoveEADSeExistir) {
  FonteArquivo arquivo(Arquivo, true);
  if (RemoveEADSeExistir) {
    const std::string ead = LeEADFonte(arquivo);
    if (!ead.empty()) arquivo.Truncar(arquivo.Tamanho() - static_cast<std::int64_t>(ead.size()));
  }
  const std::int64_t tamanho = arquivo.Tamanho();
  char ultimo = 0;
  if (tamanho == 0 || arquivo.Ler(tamanho - 1, &ultimo, 1) != 1 || ultimo != '\n') {
    if (arquivo.Gravar(tamanho, "\r\n") == 0) throw EZUZiEADException("Erro ao gravar LineBreak");
  }
  const std::string linha = "EAD" + InternalDigest(arquivo, TZUZiEADDgst::dgstMD5, true, TZUZiEADDgstOutput::outHexa);
  if (arquivo.Gravar(arquivo.Tamanho(), linha) != linha.size()) throw EZUZiEADException("Erro ao gravar EAD");
  return linha;
}

std::string TZUZiEAD::LeEADArquivo(const std::string& Arquivo) {
  VerificaNomeArquivo(Arquivo);
  FonteArquivo fonte(Arquivo, false);
  return LeEADFonte(fonte);
}

std::string TZUZiEAD::LeEAD(std::istream& Stream) {
  FonteStream fonte(Stream);
  return LeEADFonte(fonte);
}

std::string TZUZiEAD::RemoveEADArquivo(const std::string& Arquivo) {
  VerificaNomeArquivo(Arquivo);
  FonteArquivo fonte(Arquivo, true);
  const std::string ead = LeEADFonte(fonte);
  if (!ead.empty()) fonte.Truncar(fonte.Tamanho() - static_cast<std::int64_t>(ead.size()));
  return ead;
}

std::string TZUZiEAD::RemoveEAD(std::string& Conteudo) {
  FonteTexto fonte(Conteudo);
  const std::string ead = LeEADFonte(fonte);
  if (!ead.empty()) fonte.Truncar(fonte.Tamanho() - static_cast<std::int64_t>(ead.size()));
  return ead;
}

bool TZUZiEAD::VerificarEADFonte(Fonte& fonte, const std::string& EAD) {
  InitOpenSSL();
  std::string ead = core::Trim(EAD);
  std::int64_t limite = fonte.Tamanho();
  if (ead.empty()) {
    const std::string linha = LeEADFonte(fonte);
    limite -= static_cast<std::int64_t>(linha.size());
    ead = core::Trim(linha);
  }
  if (core::UpperCase(ead.substr(0, 3)) == "EAD") ead.erase(0, 3);
  if (ead.empty()) throw EZUZiEADException("Registro EAD não informado ou não existe no final do Arquivo");
  if (ead.size() != 256) throw EZUZiEADException("EAD deve conter 256 caracteres");
  std::string assinatura;
  const bool hexValido = platform::HexToBytes(ead, assinatura);

  ChaveDaOperacao fim([this] { LiberaChave(); });
  GetChavePublica();
  const MdPtr md = CarregaDigest(TZUZiEADDgst::dgstMD5);
  const CtxPtr ctx = NovoContexto(md.get());
  std::string buffer(static_cast<std::size_t>(fsBufferSize), '\0');
  std::int64_t posicao = 0;
  if (fsOnProgress) fsOnProgress(0, limite);
  while (posicao < limite) {
    const auto pedido = static_cast<std::size_t>(std::min<std::int64_t>(fsBufferSize, limite - posicao));
    const std::size_t lidos = fonte.Ler(posicao, buffer.data(), pedido);
    if (lidos == 0) break;
    EVP_DigestUpdate(ctx.get(), buffer.data(), lidos);
    posicao += static_cast<std::int64_t>(lidos);
    if (fsOnProgress) fsOnProgress(posicao, limite);
  }
  if (!hexValido) throw EZUZiEADException(kFalhaVerificacao);

  const auto* sig = reinterpret_cast<const unsigned char*>(assinatura.data());
  if (EVP_VerifyFinal(ctx.get(), sig, static_cast<unsigned int>(assinatura.size()), fsKey.get()) == 1) return true;
  ERR_clear_error();

  // Fiscal printer makers sign a block that carries the MD5 somewhere inside it.
  unsigned char resumo[EVP_MAX_MD_SIZE];
  unsigned int nResumo = 0;
  if (EVP_DigestFinal_ex(ctx.get(), resumo, &nResumo) != 1 || nResumo != 16)
    throw EZUZiEADException("Erro ao calcular MD5 do arquivo sem EAD");
  if (EVP_PKEY_get_base_id(fsKey.get()) != EVP_PKEY_RSA) throw EZUZiEADException("Erro ao ler chave Publica RSA");
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> pctx(EVP_PKEY_CTX_new(fsKey.get(), nullptr),
                                                                   EVP_PKEY_CTX_free);
  unsigned char bloco[1024];
  std::size_t nBloco = sizeof bloco;
  if (!pctx || EVP_PKEY_verify_recover_init(pctx.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(pctx.get(), RSA_NO_PADDING) != 1 ||
      EVP_PKEY_verify_recover(pctx.get(), bloco, &nBloco, sig, assinatura.size()) != 1 || nBloco != 128) {
    ERR_clear_error();
    throw EZUZiEADException("Erro ao descriptografar EAD");
  }
  const std::string_view decifrado(reinterpret_cast<const char*>(bloco), nBloco);
  if (decifrado.find(std::string_view(reinterpret_cast<const char*>(resumo), 16)) != std::string_view::npos)
    return true;
  throw EZUZiEADException(kFalhaVerificacao);
}

bool TZUZiEAD::VerificarEADArquivo(const std::string& Arquivo) {
  VerificaNomeArquivo(Arquivo);
  FonteArquivo fonte(Arquivo, false);
  return VerificarEADFonte(fonte, "");
}

bool TZUZiEAD::VerificarEAD(const std::string& Conteudo) {
  std::string copia = Conteudo;
  FonteTexto fonte(copia);
  return VerificarEADFonte(fonte, "");
}

bool TZUZiEAD::VerificarEAD(std::vector<std::string>& Linhas) {
  if (Linhas.empty()) throw EZUZiEADException("Conteudo Informado é vazio");
  const std::string ead = Linhas.back();
  Linhas.pop_back();
  std::string conteudo = LinhasSalvas(Linhas);
  FonteTexto fonte(conteudo);
  return VerificarEADFonte(fonte, ead);
}

bool TZUZiEAD::VerificarEAD(std::istream& Stream, const std::string& EAD) {
  FonteStream fonte(Stream);
  return VerificarEADFonte(fonte, EAD);
}

}  // namespace vx::fiscalprinter
