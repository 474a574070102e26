/*
 * Tests users, branches and bank accounts: the JSON round trip, password masking, cloning, and the
 * trimming and padding done by setters. Users hold branch and code twice, as plain fields and
 * inside the key, and the getters with a Get prefix can recover them from the key. The cases show
 * which of the two sources each call relies on.
 */
#include <gtest/gtest.h>

#include "core/json/json_util.h"
#include "domain/dominio_test_util.h"
#include "domain/usuarios.h"

namespace vx::domain {
namespace {

using test::Json;
using test::Texto;

TEST(UsuariosTest, UserRoundTripKeepsEveryMemberInOrder) {
  test::EsperaIdaEVolta<TUsuarioHelper>(test::FixtureDominio("usuario.json"));
  test::EsperaIdaEVolta<TUsuarioIDHelper>(R"({"Codigo":12})");
}

TEST(UsuariosTest, PasswordIsMaskedWhereTheUserIsTraced) {
  auto u = TUsuarioHelper::fromJSON(Json(test::FixtureDominio("usuario.json")).get());
  ASSERT_TRUE(u);
  // Reading the real password first proves it was loaded, so its absence after masking cannot come
  // from an empty field.
  EXPECT_EQ(u->Senha(), "s3cr3t-9");
  core::TJSONValuePtr j = TUsuarioHelper::toJSON(u);
  // Masking changes the JSON tree in place, so it has to run after toJSON and before the text is
  // produced.
  core::TJSONUtil::MascaraSegredos(j.get());
  EXPECT_EQ(Texto(j).find("s3cr3t-9"), std::string::npos);
}

TEST(UsuariosTest, ActiveStateCloneAndKeyParts) {
  TUsuario u("001007");
  u.SetSigNat(-1);
  EXPECT_FALSE(u.RegistroAtivo());
  u.SetSigNat(0);
  EXPECT_TRUE(u.RegistroAtivo());

  u.SetFilial("001");
  u.SetCodigo("007");
  u.SetNome("Ana");
  u.SetSenha("pw");
  // Clone carries the key, name and password but leaves Filial and Codigo empty. GetFilial and
  // GetCodigo still answer, because they cut 001007 into 001 and 007.
  std::shared_ptr<TUsuario> c = u.Clone();
  EXPECT_EQ(c->Chave(), "001007");
  EXPECT_EQ(c->Filial(), "");
  EXPECT_EQ(c->Codigo(), "");
  EXPECT_EQ(c->Nome(), "Ana");
  EXPECT_EQ(c->Senha(), "pw");
  EXPECT_EQ(c->GetFilial(), "001");
  EXPECT_EQ(c->GetCodigo(), "007");
  // A key shorter than the branch has no code part and gives empty text.
  EXPECT_EQ(TUsuario("00").GetCodigo(), "");
  EXPECT_EQ(TUsuarioHelper::MontaChave("", "007"), "");
  EXPECT_EQ(TUsuarioHelper::ExtraiCodusuDaChave("001007"), "007");
}

TEST(UsuariosTest, SetterRulesOfBranchAndBankAccount) {
  struct Caso {
    const char* Valor;
    const char* DDD;
  };
  // A text longer than two characters is cut to its first two without trimming, so " 11" gives "
  // 1". A shorter one is only trimmed, so " 1" gives "1".
  for (const Caso& c : {Caso{"011", "01"}, Caso{" 1", "1"}, Caso{" 11", " 1"}}) {
    TFilial f;
    f.SetDDDFone(c.Valor);
    EXPECT_EQ(f.DDDFone(), c.DDD) << c.Valor;
  }
  TFilial f;
  f.SetNumFone(" 3333-4444 ");
  EXPECT_EQ(f.NumFone(), "3333-4444");

  TContaBancaria conta(7);
  EXPECT_EQ(conta.Chave(), "7");
  EXPECT_EQ(conta.CodigoGeracao(), "3");
  EXPECT_EQ(conta.LayoutRemessa(), enums::TEnumLayoutRemessa_400);
  // The bank code is trimmed and then padded with zeros to three characters. Longer codes such as
  // "1234" are not cut.
  conta.SetCodigoBanco(" 1 ");
  EXPECT_EQ(conta.CodigoBanco(), "001");
  conta.SetCodigoBanco("1234");
  EXPECT_EQ(conta.CodigoBanco(), "1234");
  // A capital X is calculated as "0" once its blanks are trimmed, but the lower-case x below
  // passes through unchanged.
  conta.SetDigitoContaCorrente(" X ");
  EXPECT_EQ(conta.DigitoContaCorrenteCalc(), "0");
  conta.SetDigitoContaCorrente("x");
  EXPECT_EQ(conta.DigitoContaCorrenteCalc(), "x");
}

}  // namespace
}  // namespace vx::domain
