/*
 * Computes MD5 digests of text, files and streams, and builds the connection hash on top of them.
 * RetSenInt supplies a pass phrase for a company code, from the environment or the built-in table;
 * GeraHashConexao hashes a connection number followed by that phrase, and HashConfere recomputes
 * the value and compares. A hash therefore matches only if both calls see the same number and
 * phrase. TLbMD5 keeps the digest of its last completed run, and its hashing methods each start
 * afresh, so successive calls do not accumulate.
 */
#include "core/security/security.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <memory>
#include <random>

#include "platform/exception.h"
#include "platform/text_encoding.h"

namespace vx::core {

namespace {

// The built-in rows of the pass-phrase table, 8 x 8 characters each: the default row
// first, then rows 1 to 13. The back office carries the same values.
constexpr const char kLinhas[14][8][9] = {
    {"jkdRWsLr", "e6rr04WD", "SETU8SQS", "CH1gdr3A", "yxlM1AHq", "DUHOWRBb", "gIS7wlhx", "x336MCBl"},
    {"JyYnPe6y", "0wtSJD84", "yHW0x4WF", "b70GFrgG", "D9riYLxC", "05eZN9Yq", "22043E30", "zVNP26kg"},
    {"dF83KdHl", "1dx49O61", "n0WBlYku", "wxkYgbln", "nlLkzuBn", "g6AAo00e", "GZsBahBT", "T1xYm5jI"},
    {"W6XhfVj0", "6wE0ZNE9", "wdryZvUL", "bLyo4W7x", "9paCwJ8o", "MZboZZA3", "T9e3g4rp", "iMcWHCHz"},
    {"XHZzQnRs", "4xx1ypQ1", "3zPjTjJT", "NrUypFbo", "LP5CQ8sS", "b3wQcfYC", "XPXCbsCi", "NtqZRvj6"},
    {"VPN93kom", "mkMiiGxk", "1hJFWkEF", "D18ZTXBl", "NccjemCC", "GBotJ6bP", "LujYhjSR", "5KdFnLB1"},
    {"SG6kwaIU", "byK4Lb44", "FkVCEpNs", "xmqK3G0F", "LQexs4m4", "RCuBijWL", "h29qE5TQ", "jFuBd1Zw"},
    {"bLS3cgGW", "CJ2ZKeWY", "oKqxBhIN", "fIzHoA88", "Pd83CVmv", "Zw0oY9RK", "KICJIRv0", "YKIe6lK0"},
    {"ukJ83vuc", "rurJbQUq", "Btp7zxCZ", "jWKmEoZy", "NEFqcgRo", "3Htacssq", "eD6ZozMV", "gFA6ToNB"},
    {"YxKEsbul", "uZrBRFSS", "HkmXbzBQ", "W4pVXAZt", "T07wcTv7", "vA9DeYMl", "3SCaWriO", "SnAOCfm4"},
    {"Uyg9kfnr", "je3MlaBl", "85QV26EI", "WsbwIOCu", "mljCob0Y", "ZIP0EVdo", "3WmO2Lki", "vk8h1Z8o"},
    {"PRvoxC1x", "fjXzwE4h", "LH4fz4sk", "1XOXF3II", "NWzmKX9q", "fRulWtvh", "LL0rCsN0", "AuaIdUx5"},
    {"BPTQDPFd", "qI3TyPRq", "YvAr31k9", "svTSVLJ0", "45gze9wN", "VBvfSOqO", "Zbm4fMbv", "mrONgjGA"},
    {"rjLGECVg", "eLI4rQ9U", "2kYkGrme", "3H0Vzhr9", "9UTWHugF", "GqiekONv", "gyhtzfRt", "H9o5TguB"},
};

// Codes outside 1 to 13 fall back to row 0, so 14 and -1 both use the default row and the result
// is a valid index into kLinhas.
std::int32_t Linha(std::int32_t pCodigoEmpresa) {
  return pCodigoEmpresa >= 1 && pCodigoEmpresa <= 13 ? pCodigoEmpresa : 0;
}

// Takes the error number as a value, since building the message could itself change errno.
std::string ErroArquivo(const char* acao, const std::string& arquivo, int erro) {
  return std::string(acao) + " \"" + arquivo + "\": " + std::strerror(erro);
}

// The code points of UTF-8 text; a byte that does not start a valid sequence stands for itself.
// Longer overlong forms of non-ASCII characters are taken as the character they spell.
void AppendUtf16Le(const std::string& text, std::string& out) {
  auto put = [&out](std::uint32_t u) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
  };
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    std::size_t len = platform::DecodeUtf8(text, i, cp, platform::Utf8Rules::Shape);
    // ASCII also takes this branch, with the same result. A lone byte E9 becomes U+00E9, written
    // E9 00; surrogates and values above 10FFFF are likewise taken byte by byte.
    if (len == 0 || cp < 0x80 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      cp = static_cast<unsigned char>(text[i]);
      len = 1;
    }
    if (cp >= 0x10000) {
      // Splits into a surrogate pair: U+1F600 less 10000 is F600, whose top ten bits give D83D and
      // low ten DE00.
      cp -= 0x10000;
      put(0xD800 | (cp >> 10));
      put(0xDC00 | (cp & 0x3FF));
    } else {
      put(cp);
    }
    i += len;
  }
}

// MD5 over pieces fed one after another.
class Md5 {
 public:
  // The context is owned by a member that is already built when the body runs, so it is freed even
  // if the start fails and this throws.
  Md5() : ctx_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    if (!ctx_ || EVP_DigestInit_ex(ctx_.get(), EVP_md5(), nullptr) != 1)
      throw platform::Exception("Falha ao iniciar o MD5");
  }
  void Update(const void* data, std::size_t size) {
    // Empty input is skipped, so a null pointer with size 0 does not reach OpenSSL.
    if (size > 0 && EVP_DigestUpdate(ctx_.get(), data, size) != 1) throw platform::Exception("Falha ao calcular o MD5");
  }
  void Final(std::uint8_t (&out)[16]) {
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(ctx_.get(), out, &len) != 1 || len != 16) throw platform::Exception("Falha ao calcular o MD5");
  }

 private:
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx_;
};

}  // namespace

// Code 5 gives the base name with "_5" appended; 0 or a code out of range gives the bare name.
std::string VarSenhaInterna(std::int32_t pCodigoEmpresa) {
  const std::int32_t linha = Linha(pCodigoEmpresa);
  return linha == 0 ? std::string(kVarSenhaInterna) : std::string(kVarSenhaInterna) + "_" + std::to_string(linha);
}

std::string RetSenInt(std::int32_t pCodigoEmpresa) {
  // The environment wins over the table; a variable that is set but empty counts as unset.
  if (const char* v = std::getenv(VarSenhaInterna(pCodigoEmpresa).c_str()); v && *v) return v;
  std::string s;
  // Joins the row's eight parts of 8 characters into a phrase of 64.
  for (const auto& part : kLinhas[Linha(pCodigoEmpresa)]) s += part;
  return s;
}

std::int32_t ConectaEmp(std::int32_t /*pCodigoEmpresa*/) {
  // One generator per thread, seeded on first use, so concurrent callers need no lock.
  thread_local std::mt19937 gerador{std::random_device{}()};
  // Both bounds are included, so the result is never negative. The company code has no influence
  // on it.
  return std::uniform_int_distribution<std::int32_t>(0, 999999998)(gerador);
}

std::int32_t Conecta() { return ConectaEmp(0); }

std::string MD5Hex(const std::string& bytes) {
  TLbMD5 md5;
  md5.HashBuffer(bytes.data(), bytes.size());
  return md5.DigestHex();
}

// The text is converted from UTF-8 first, so an accented letter such as é is hashed as one byte,
// not two.
std::string MD5_String(const std::string& pTexto) { return MD5Hex(platform::Utf8ToAnsi(pTexto)); }

// Does not raise for a file that cannot be read: the message comes back in the digest's place, so
// callers must look for the "Erro: " prefix.
std::string MD5_Arquivo(const std::string& pArquivo) {
  try {
    TLbMD5 md5;
    md5.HashFile(pArquivo);
    return md5.DigestHex();
  } catch (const std::exception& e) {
    return std::string("Erro: ") + e.what();
  }
}

void TLbMD5::HashBuffer(const void* buffer, std::size_t size) {
  Md5 md5;
  md5.Update(buffer, size);
  md5.Final(digest_);
}

// digest_ is written only after the whole file has been read, so a failed read leaves the previous
// digest in place.
void TLbMD5::HashFile(const std::string& fileName) {
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw platform::Exception(ErroArquivo("Não foi possível abrir o arquivo", fileName, errno));
  Md5 md5;
  char buffer[32768];
  for (;;) {
    const ssize_t lidos = ::read(fd, buffer, sizeof buffer);
    if (lidos < 0) {
      // A signal interrupted the read before it delivered data; it is simply repeated.
      if (errno == EINTR) continue;
      // Saved before the close, which may overwrite errno.
      const int erro = errno;
      ::close(fd);
      throw platform::Exception(ErroArquivo("Não foi possível ler o arquivo", fileName, erro));
    }
    if (lidos == 0) break;
    md5.Update(buffer, static_cast<std::size_t>(lidos));
  }
  ::close(fd);
  md5.Final(digest_);
}

void TLbMD5::HashStream(std::istream& stream) {
  Md5 md5;
  char buffer[1024];
  for (;;) {
    stream.read(buffer, sizeof buffer);
    // The last, short read sets the fail bit but still delivers bytes, so the loop goes by the
    // count and not by the stream state. Hashing begins at the stream's current position.
    const std::streamsize lidos = stream.gcount();
    if (lidos <= 0) break;
    md5.Update(buffer, static_cast<std::size_t>(lidos));
  }
  md5.Final(digest_);
}

void TLbMD5::HashStringA(const std::string& text) {
  const std::string ansi = platform::Utf8ToAnsi(text);
  HashBuffer(ansi.data(), ansi.size());
}

// Hashes the UTF-16 little-endian bytes without a mark or terminator: "A" is fed as 41 00, where
// HashStringA feeds 41.
void TLbMD5::HashStringW(const std::string& text) {
  std::string utf16;
  AppendUtf16Le(text, utf16);
  HashBuffer(utf16.data(), utf16.size());
}

void TLbMD5::GetDigest(std::uint8_t (&digest)[16]) const { std::memcpy(digest, digest_, sizeof digest_); }

std::string GeraHashConexao(std::int32_t pConexao, std::int32_t pCodigoEmpresa) {
  // The number goes in as plain decimal digits directly followed by the phrase, with no separator;
  // connection 12 hashes "12" + phrase.
  return MD5Hex(std::to_string(pConexao) + platform::Utf8ToAnsi(RetSenInt(pCodigoEmpresa)));
}

void HashConfere(std::int32_t pConexao, const std::string& pHash, std::int32_t pCodigoEmpresa) {
  // An exact text comparison, so pHash must use the same letter case as DigestHex.
  if (pHash != GeraHashConexao(pConexao, pCodigoEmpresa))
    throw platform::Exception("Hash de Conexão não Confere!");
}

// Here the phrase follows the text, and the two are joined before the conversion to single bytes.
std::string MD5_WS(std::int32_t pCodigoEmpresa, const std::string& pTexto) {
  return MD5Hex(platform::Utf8ToAnsi(pTexto + RetSenInt(pCodigoEmpresa)));
}

}  // namespace vx::core
