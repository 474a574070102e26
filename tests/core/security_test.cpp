/*
 * Covers the choice of a pass phrase by code, the MD5 digests built on it and the connection check
 * that uses them. A code selects a pass phrase, which an environment variable can override; the
 * keyed digest hashes the text followed by that phrase, and the connection check compares such a
 * digest with the one it is given. Changing the variable thus changes later digests, which is why
 * overrides live in small blocks.
 */
#include "core/security/security.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/exception.h"
#include "platform/text.h"
#include "support/test_support.h"

namespace vx::core {
namespace {

bool IsDigest(const std::string& s) {
  return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
         });
}

bool IsPassPhrase(const std::string& s) {
  return s.size() == 64 &&
         std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

TEST(Security, CodesOneToThirteenSelectTheirRowsAndEveryOtherCodeTheDefault) {
  const std::string padrao = RetSenInt(0);
  EXPECT_TRUE(IsPassPhrase(padrao));
  for (int codigo : {-1, 14, 1000}) EXPECT_EQ(padrao, RetSenInt(codigo)) << codigo;
  std::set<std::string> linhas{padrao};
  for (int codigo = 1; codigo <= 13; ++codigo) {
    EXPECT_TRUE(IsPassPhrase(RetSenInt(codigo))) << codigo;
    linhas.insert(RetSenInt(codigo));
  }
  // The set drops duplicates, so 14 entries prove that the default and the 13 rows all differ.
  EXPECT_EQ(14u, linhas.size());
}

TEST(Security, EachRowComesFromItsSettingWhenSet) {
  // Both values are read before the overrides, to be compared again once the variables are empty.
  const std::string padrao = RetSenInt(0);
  const std::string linha13 = RetSenInt(13);
  EXPECT_EQ("VEXOLL_SENHA_INTERNA", VarSenhaInterna(0));
  EXPECT_EQ("VEXOLL_SENHA_INTERNA", VarSenhaInterna(14));
  EXPECT_EQ("VEXOLL_SENHA_INTERNA_13", VarSenhaInterna(13));
  {
    test::ScopedEnv env(kVarSenhaInterna, "abc123");
    test::ScopedEnv env13("VEXOLL_SENHA_INTERNA_13", "linha13");
    EXPECT_EQ("abc123", RetSenInt(0));
    EXPECT_EQ("abc123", RetSenInt(-1));
    EXPECT_EQ("linha13", RetSenInt(13));
  }
  {
    // An empty variable counts as unset, so the original phrases return.
    test::ScopedEnv env(kVarSenhaInterna, "");
    test::ScopedEnv env13("VEXOLL_SENHA_INTERNA_13", "");
    EXPECT_EQ(padrao, RetSenInt(0));
    EXPECT_EQ(linha13, RetSenInt(13));
  }
}

TEST(Security, KeyedDigestIsMd5OfTextAndPassPhrase) {
  EXPECT_EQ("900150983CD24FB0D6963F7D28E17F72", MD5Hex("abc"));  // RFC 1321 test suite
  EXPECT_EQ(MD5Hex(RetSenInt(0)), MD5_WS(0, ""));
  EXPECT_EQ(MD5Hex("pedido 12" + RetSenInt(0)), MD5_WS(0, "pedido 12"));
  // The text's Windows-1252 bytes are hashed.
  EXPECT_EQ(MD5Hex("a\xE7\xE3o" + RetSenInt(0)), MD5_WS(0, "ação"));
  EXPECT_TRUE(IsDigest(MD5_WS(0, "x")));
  EXPECT_EQ(MD5Hex("x" + RetSenInt(5)), MD5_WS(5, "x"));
}

TEST(Security, TextDigestsHashTheWindows1252Bytes) {
  EXPECT_EQ("D41D8CD98F00B204E9800998ECF8427E", MD5_String(""));
  EXPECT_EQ(MD5Hex("a\xE7\xE3o"), MD5_String("ação"));
  TLbMD5 md5;
  md5.HashStringA("ação");
  EXPECT_EQ(MD5Hex("a\xE7\xE3o"), md5.DigestHex());
  md5.HashStringW("aç€");
  // The wide digest covers UTF-16 little-endian bytes: "a" is 61 00, "ç" is E7 00 and "€" (U+20AC)
  // is AC 20. The length 6 is explicit because the zero bytes would otherwise end the string.
  EXPECT_EQ(MD5Hex(std::string("a\0\xE7\0\xAC\x20", 6)), md5.DigestHex());
  std::uint8_t digest[16];
  md5.GetDigest(digest);
  EXPECT_EQ(md5.DigestHex(), platform::BytesToHex(digest, sizeof digest));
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
  // Swapping the last character for another hexadecimal digit keeps the value a well-formed
  // digest, so only the comparison can refuse it.
  outroFinal[31] = outroFinal[31] == '0' ? '1' : '0';
  const std::string minusculo = platform::LowerAscii(hash);
  std::string outraFrase;
  {
    // This digest is right for the same number under another phrase; it no longer matches once the
    // variable is restored.
    test::ScopedEnv env(kVarSenhaInterna, "OutraFrase");
    outraFrase = GeraHashConexao(conexao);
  }
  for (const std::string& errado : {outroFinal, minusculo, outraFrase, std::string()}) {
    try {
      HashConfere(conexao, errado, 0);
      // Reached only if no exception was thrown, so a wrong digest that is accepted fails the
      // test.
      ADD_FAILURE() << errado;
    } catch (const platform::Exception& e) {
      EXPECT_EQ("Hash de Conexão não Confere!", e.Message());
    }
  }
}

}  // namespace
}  // namespace vx::core
