/*
 * Pins down how database settings are read from and written to JSON, and how their key is derived.
 * The expected key comes from running the external md5sum tool, so the helper is measured against
 * an independent digest. The JSON tests compare whole output strings, which fixes field names and
 * order as well as values, and they cover two forms: one with an encrypted password and a key, the
 * other with a plain password and none.
 */
#include "core/config/cfg_banco_de_dados.h"

#include <gtest/gtest.h>

#include <cctype>

#include "core/cfg_test_util.h"
#include "core/security/config_cipher.h"
#include "core/security/security.h"
#include "platform/text_encoding.h"
#include "support/test_support.h"

namespace vx::core {
namespace {

using test::Json;
using test::Texto;

// The key as md5sum computes it over the Windows-1252 bytes of the text and the pass phrase.
std::string ChavePorMd5sum(const std::string& pTexto) {
  const auto r = test::Run({"md5sum"}, test::kLimiteFerramenta, {}, "",
                           platform::Utf8ToAnsi(pTexto + RetSenInt(0)));
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  std::string digitos;
  // The first 32 characters are the hexadecimal digest, and the file name after it is cut off.
  // Only decimal digits are kept, so a digest rich in letters could give fewer than five.
  for (char c : r.Out.substr(0, 32))
    if (std::isdigit(static_cast<unsigned char>(c))) digitos += c;
  return digitos.substr(0, 5);
}

TEST(CfgBancodeDados, KeyIsTheFirstFiveDigitsOfTheKeyedDigest) {
  const std::string esperada = ChavePorMd5sum("srvdbusr");
  // An empty expectation would mean the tool run gave nothing usable, so the test stops before
  // comparing.
  ASSERT_FALSE(esperada.empty());
  EXPECT_EQ(TCfgBancodeDadosHelper::getChave(" srv ", "db", "usr"), esperada);
  EXPECT_EQ(TCfgBancodeDadosHelper::getChave("srv", " db", "usr "), esperada);
  EXPECT_EQ(TCfgBancodeDadosHelper::getChave("srvd", "b", "usr"), esperada);  // parts joined without separator
  EXPECT_EQ(TCfgBancodeDadosHelper::getChave("s", "", "rvdbusr"), esperada);
  // With all parts blank the key is empty, although a digest of the pass phrase alone would still
  // exist.
  EXPECT_EQ(TCfgBancodeDadosHelper::getChave("", "", ""), "");
  EXPECT_EQ(TCfgBancodeDadosHelper::getChave(" ", "  ", "\t"), "");
  // The accented host matters: ç and ã take two bytes each in UTF-8 but one in Windows-1252, so a
  // digest over the wrong encoding would differ.
  for (const char* host : {"192.168.0.10", "localhost", "servidor-ção"}) {
    const std::string chave = TCfgBancodeDadosHelper::getChave(host, "retaguarda", "postgres");
    EXPECT_EQ(chave, ChavePorMd5sum(std::string(host) + "retaguarda" + "postgres")) << host;
    EXPECT_LE(chave.size(), 5u);
    for (char c : chave) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)));
  }
}

TEST(CfgBancodeDados, JsonFormWithKey) {
  auto sem = TCfgBancodeDadosHelper::fromJSON(Json(R"({"Host": "h", "Database": "d", "Usuario": "u", "Senha": ")" +
                                                   CriptografaTextoSegur("p") + "\"}")
                                                  .get());
  // The input has no Tipo, which reads as bdVazio and keeps the settings inactive; setting a type
  // is all it takes to activate them. The unknown type 9 below also falls back to bdVazio.
  EXPECT_EQ(sem->Tipo, enums::bdVazio);
  EXPECT_EQ(sem->Senha, "p");
  EXPECT_FALSE(sem->Ativo());
  sem->Tipo = enums::bdPostgreSQL;
  EXPECT_TRUE(sem->GetAtivo());
  EXPECT_EQ(TCfgBancodeDadosHelper::fromJSON(Json(R"({"Tipo": 9})").get())->Tipo, enums::bdVazio);
  EXPECT_EQ(TCfgBancodeDadosHelper::fromJSON(Json(R"({"Tipo": 4})").get())->Tipo, enums::bdFirebird);

  // Chave is computed on writing from host, database and user. Comparing the password as text
  // requires the encryption to give the same output for the same input.
  const auto j = TCfgBancodeDadosHelper::toJSON(*sem);
  EXPECT_EQ(Texto(j), R"({"Tipo":1,"Host":"h","Porta":"","Database":"d","Usuario":"u","Senha":")" +
                          CriptografaTextoSegur("p") + R"(","Chave":")" +
                          TCfgBancodeDadosHelper::getChave("h", "d", "u") + "\"}");
  EXPECT_EQ(Texto(TCfgBancodeDadosHelper::toJSON(*TCfgBancodeDadosHelper::fromJSON(j.get()))), Texto(j));
  EXPECT_EQ(Texto(TCfgBancodeDadosHelper::toJSON(TCfgBancodeDados())),
            R"({"Tipo":0,"Host":"","Porta":"","Database":"","Usuario":"","Senha":"","Chave":""})");
}

TEST(CfgBancodeDados, SecondBrandForm) {
  const struct {
    const char* Json;
    const char* Host;
  } casos[] = {
      {R"({"Servidor": "srv"})", "srv"},
      {R"({"Servidor": "srv", "Host": "h"})", "h"},
  };
  // Servidor serves as the host only when Host is absent; with both present, Host wins.
  for (const auto& c : casos) EXPECT_EQ(TCfgBancodeDadosZevuHelper::fromJSON(Json(c.Json).get())->Host, c.Host);
  // Both spellings are given to show that only "DataBase" is read in this form; the last check
  // confirms that "Database" alone leaves the field empty.
  auto z = TCfgBancodeDadosZevuHelper::fromJSON(
      Json(R"({"Tipo": 1, "Host": "h", "Database": "nao", "DataBase": "zevu", "Usuario": "u", "Senha": "plana"})").get());
  EXPECT_EQ(z->Database, "zevu");
  EXPECT_EQ(z->Senha, "plana");
  // The host is written under both names, so a reader of either one finds it.
  EXPECT_EQ(Texto(TCfgBancodeDadosZevuHelper::toJSON(*z)),
            R"({"Tipo":1,"Servidor":"h","Host":"h","DataBase":"zevu","Porta":"","Usuario":"u","Senha":"plana"})");
  EXPECT_EQ(TCfgBancodeDadosZevuHelper::fromJSON(Json(R"({"Database": "x"})").get())->Database, "");
}

}  // namespace
}  // namespace vx::core
