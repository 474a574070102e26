#pragma once
// The internal pass phrases, the keyed digest shared with the back office and the
// connection check that guards the cipher entry points.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "platform/text.h"

namespace vx::core {

// Environment variable that replaces the built-in default pass phrase (never logged).
inline constexpr const char* kVarSenhaInterna = "VEXOLL_SENHA_INTERNA";
// Rows 1 to 13 are replaced the same way by VEXOLL_SENHA_INTERNA_1 .. VEXOLL_SENHA_INTERNA_13.
std::string VarSenhaInterna(std::int32_t pCodigoEmpresa);

// The pass phrase of a company code: codes 1 to 13 select their rows, every other code the
// default row. Each row is its environment variable when set and non-empty, else the
// built-in phrase of that row.
std::string RetSenInt(std::int32_t pCodigoEmpresa);

// A new connection number, 0..999 999 998.
std::int32_t ConectaEmp(std::int32_t pCodigoEmpresa);
std::int32_t Conecta();

// MD5 of the number's decimal text followed by the company's pass phrase, upper-case hex.
std::string GeraHashConexao(std::int32_t pConexao, std::int32_t pCodigoEmpresa = 0);
// Raises "Hash de Conexão não Confere!" when pHash is not the connection's digest.
void HashConfere(std::int32_t pConexao, const std::string& pHash, std::int32_t pCodigoEmpresa);

// MD5 of the text's Windows-1252 bytes followed by the company's pass phrase, upper-case hex.
std::string MD5_WS(std::int32_t pCodigoEmpresa, const std::string& pTexto);

// Upper-case hexadecimal MD5 of raw bytes.
std::string MD5Hex(const std::string& bytes);

// MD5 of the text's Windows-1252 bytes, upper-case hex (what the fiscal signer's
// MD5FromString gives).
std::string MD5_String(const std::string& pTexto);
// MD5 of the file's bytes, upper-case hex; never raises: a failure gives "Erro: " and its message.
std::string MD5_Arquivo(const std::string& pArquivo);

// The MD5 hash component: each Hash* call replaces the digest that GetDigest copies out.
class TLbMD5 {
 public:
  void HashBuffer(const void* buffer, std::size_t size);
  // Reads the file in pieces; a file that cannot be opened or read raises.
  void HashFile(const std::string& fileName);
  // Reads 1024 bytes at a time from the stream's present position until a read gives nothing.
  void HashStream(std::istream& stream);
  // The text's Windows-1252 bytes.
  void HashStringA(const std::string& text);
  // The text's UTF-16LE bytes.
  void HashStringW(const std::string& text);
  void GetDigest(std::uint8_t (&digest)[16]) const;
  std::string DigestHex() const { return platform::BytesToHex(digest_, sizeof digest_); }

 private:
  std::uint8_t digest_[16] = {};
};

}  // namespace vx::core
