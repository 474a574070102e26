/*
 * Supplies the internal pass phrase and the MD5 digests keyed with it. A caller takes a number
 * from ConectaEmp, gets its digest from GeraHashConexao and presents both to HashConfere, which
 * computes the digest again and raises on a mismatch. MD5_WS keys a text in the same way.
 */
#include "core/security.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <random>

#include "platform/exception.h"
#include "platform/text_encoding.h"

namespace vx::core {

namespace {

// The default row, as an 8 x 8 table like the other rows that come with the security module.
constexpr const char kLinhaPadrao[8][9] = {"jkdRWsLr", "e6rr04WD", "SETU8SQS", "CH1gdr3A",
                                           "yxlM1AHq", "DUHOWRBb", "gIS7wlhx", "x336MCBl"};

std::string LinhaPadrao() {
  // Read on each call, so a digest made before the variable changes no longer matches afterwards.
  if (const char* v = std::getenv(kVarSenhaInterna); v && *v) return v;
  std::string s;
  for (const auto& part : kLinhaPadrao) s += part;
  return s;
}

}  // namespace

std::string RetSenInt(std::int32_t /*pCodigoEmpresa*/) { return LinhaPadrao(); }

std::int32_t ConectaEmp(std::int32_t /*pCodigoEmpresa*/) {
  // Each thread seeds its own generator, so calls need no lock; both bounds of the distribution
  // can occur.
  thread_local std::mt19937 gerador{std::random_device{}()};
  return std::uniform_int_distribution<std::int32_t>(0, 999999998)(gerador);
}

std::int32_t Conecta() { return ConectaEmp(0); }

std::string MD5Hex(const std::string& bytes) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), md, &len, EVP_md5(), nullptr);
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(2 * len);
  for (unsigned int i = 0; i < len; ++i) {
    // High nibble first: 0xAF gives "AF", and the 16 bytes of an MD5 give 32 characters.
    out += kHex[md[i] >> 4];
    out += kHex[md[i] & 15];
  }
  return out;
}

std::string GeraHashConexao(std::int32_t pConexao, std::int32_t pCodigoEmpresa) {
  return MD5Hex(std::to_string(pConexao) + platform::Utf8ToAnsi(RetSenInt(pCodigoEmpresa)));
}

void HashConfere(std::int32_t pConexao, const std::string& pHash, std::int32_t pCodigoEmpresa) {
  // The comparison is exact, so the same digest in lower-case hex is refused.
  if (pHash != GeraHashConexao(pConexao, pCodigoEmpresa))
    throw platform::Exception("Hash de Conexão não Confere!");
}

std::string MD5_WS(std::int32_t pCodigoEmpresa, const std::string& pTexto) {
  return MD5Hex(platform::Utf8ToAnsi(pTexto + RetSenInt(pCodigoEmpresa)));
}

}  // namespace vx::core
