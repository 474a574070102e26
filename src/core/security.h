#pragma once
// The internal pass phrases, the keyed digest shared with the back office and the
// connection check that guards the cipher entry points.
#include <cstdint>
#include <string>

namespace vx::core {

// Environment variable that replaces the built-in default pass phrase (never logged).
inline constexpr const char* kVarSenhaInterna = "VEXOLL_SENHA_INTERNA";

// The pass phrase of a company code. Every code selects the default row for now: the
// value of VEXOLL_SENHA_INTERNA when set and non-empty, else the built-in phrase.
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

}  // namespace vx::core
