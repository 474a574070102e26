#include "core/security.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "core/scratch.h"
#include "platform/exception.h"

namespace vx::core {
namespace {

bool IsDigest(const std::string& s) {
  return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
         });
}

TEST(Security, EveryCodeGivesTheDefaultRowForNow) {
  const std::string padrao = RetSenInt(0);
  EXPECT_EQ(64u, padrao.size());
  EXPECT_TRUE(
      std::all_of(padrao.begin(), padrao.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));
  for (int codigo : {-1, 1, 13, 14, 1000}) EXPECT_EQ(padrao, RetSenInt(codigo)) << codigo;
}

TEST(Security, PassPhraseComesFromTheEnvironmentWhenSet) {
  const std::string padrao = RetSenInt(0);
  {
    test::ScopedEnv env(kVarSenhaInterna, "abc123");
    EXPECT_EQ("abc123", RetSenInt(0));
  }
  {
    test::ScopedEnv env(kVarSenhaInterna, "");
    EXPECT_EQ(padrao, RetSenInt(0));
  }
}

TEST(Security, KeyedDigestIsMd5OfTextAndPassPhrase) {
  EXPECT_EQ("900150983CD24FB0D6963F7D28E17F72", MD5Hex("abc"));  // RFC 1321 test suite
  EXPECT_EQ(MD5Hex(RetSenInt(0)), MD5_WS(0, ""));
  EXPECT_EQ(MD5Hex("pedido 12" + RetSenInt(0)), MD5_WS(0, "pedido 12"));
  // The text's Windows-1252 bytes are hashed.
  EXPECT_EQ(MD5Hex("a\xE7\xE3o" + RetSenInt(0)), MD5_WS(0, "ação"));
  EXPECT_TRUE(IsDigest(MD5_WS(0, "x")));
}

TEST(Security, ConnectionCheck) {
  const std::int32_t conexao = Conecta();
  EXPECT_GE(conexao, 0);
  EXPECT_LE(conexao, 999999998);
  const std::string hash = GeraHashConexao(conexao);
  EXPECT_TRUE(IsDigest(hash));
  EXPECT_EQ(MD5Hex(std::to_string(conexao) + RetSenInt(0)), hash);
  EXPECT_NO_THROW(HashConfere(conexao, hash, 0));

  std::string outroFinal = hash;
  outroFinal[31] = outroFinal[31] == '0' ? '1' : '0';
  std::string minusculo = hash;
  for (auto& c : minusculo) c = char(std::tolower(static_cast<unsigned char>(c)));
  std::string outraFrase;
  {
    test::ScopedEnv env(kVarSenhaInterna, "OutraFrase");
    outraFrase = GeraHashConexao(conexao);
  }
  for (const std::string& errado : {outroFinal, minusculo, outraFrase, std::string()}) {
    try {
      HashConfere(conexao, errado, 0);
      ADD_FAILURE() << errado;
    } catch (const platform::Exception& e) {
      EXPECT_EQ("Hash de Conexão não Confere!", e.Message());
    }
  }
}

}  // namespace
}  // namespace vx::core
