/*
 * Covers products, units of measure and packagings: what JSON reading keeps or drops, how display
 * codes and keys are computed, and which validation messages appear. Products come either from the
 * Produto helper, which goes through fromJSON, or from a constructor followed by setters, because
 * the two paths do not treat every value alike. Packagings depend on a unit object and a
 * conversion factor, and their keys also depend on the format settings in force.
 */
#include <gtest/gtest.h>

#include "core/settings/format_settings.h"
#include "domain/dominio_test_util.h"
#include "domain/produtos.h"
#include "enums/t_enum.h"

namespace vx::domain {
namespace {

using test::Json;
using test::Texto;

// The parsed JSON is a temporary released at the end of the return statement, so the product must
// hold its own values and no pointers into the tree.
std::shared_ptr<TProdutoServico> Produto(const std::string& pJSON) {
  return TProdutoServicoHelper::fromJSON(Json(pJSON).get());
}

TEST(ProdutosTest, RoundTripsKeepEveryMemberInOrder) {
  test::EsperaIdaEVolta<TProdutoServicoHelper>(test::FixtureDominio("produto.json"));
  test::EsperaIdaEVolta<TMedidaHelper>(R"({"Chave":"KG","UniMed":"KG","Desmed":"Quilograma","Medati":true})");
  test::EsperaIdaEVolta<TEmbalagemHelper>(
      R"({"FatconEmb":6,"Medida":{"Chave":"CX","UniMed":"CX","Desmed":"Caixa","Medati":false}})");
}

TEST(ProdutosTest, EanAndNcmReadOnlyWhenValid) {
  struct Caso {
    const char* Ean;
    const char* Lido;
  };
  // Worked check digit: weights 1 and 3 alternate over 789100031550 and sum to 73, so the last
  // digit must be 80 - 73 = 7. The ending 8 therefore empties the field.
  const Caso casos[] = {
      {"7891000315507", "7891000315507"},  // right check digit
      {"7891000315508", ""},               // wrong check digit
      {"78910003155A7", ""},               // a letter
      {"   ", ""},
  };
  for (const Caso& c : casos) {
    TProdutoServico p("001000123");
    p.SetCodEan(c.Ean);
    p.SetCodEanTrib(c.Ean);
    EXPECT_EQ(p.CodEan(), c.Lido) << c.Ean;
    EXPECT_EQ(p.CodEanTrib(), c.Lido) << c.Ean;
  }
  // The seven-digit NCM is lost somewhere between reading and writing JSON, whereas the setter
  // below keeps even the two digits of "22".
  auto p = Produto(R"({"CodEan":"7891000315508","CodNcm":"2203000"})");
  const std::string escrito = Texto(TProdutoServicoHelper::toJSON(p));
  EXPECT_NE(escrito.find(R"("CodEan":"")"), std::string::npos);
  EXPECT_NE(escrito.find(R"("CodNcm":"")"), std::string::npos);
  p->SetCodNcm("22030000");
  EXPECT_EQ(p->CodNcm(), "22030000");
  p->SetCodNcm("22");
  EXPECT_EQ(p->CodNcm(), "22");
}

TEST(ProdutosTest, ServiceCodeFormatting) {
  struct Caso {
    const char* Codigo;
    const char* Formatado;
  };
  // The dot goes before the last two digits and the part ahead of it is padded to two, so 101
  // becomes 01.01. Codes of two digits or fewer, the empty one included, stay as they are.
  for (const Caso& c : {Caso{"1401", "14.01"}, Caso{"101", "01.01"}, Caso{"10101", "101.01"}, Caso{"14", "14"},
                        Caso{"", ""}}) {
    TProdutoServico p;
    p.SetCodSrv(c.Codigo);
    EXPECT_EQ(p.GetCodSrvFormatado(), c.Formatado) << c.Codigo;
  }
}

TEST(ProdutosTest, ComputedKeys) {
  // With no key of its own, the product composes one: branch 001, code 000123, then colour 2 and
  // size 3, each behind a hyphen.
  TProdutoServico semChave;
  semChave.SetFilmat("001");
  semChave.SetCodmat("000123");
  semChave.SetCodcor(2);
  semChave.SetCodtam(3);
  EXPECT_EQ(semChave.GradeProdutoServicoChave(), "001000123-2-3");
  EXPECT_EQ(semChave.ProdutoServicoChave(), "001000123");
  EXPECT_EQ(semChave.DivisaoChave(), "2");
  EXPECT_EQ(semChave.SubDivisaoChave(), "3");

  // Once set, the alternative key replaces the values composed from the fields, and its hyphens
  // separate product, division and subdivision.
  semChave.SetChaveAlternativa("00012345-7-9");
  EXPECT_EQ(semChave.ProdutoServicoChave(), "00012345");
  EXPECT_EQ(semChave.DivisaoChave(), "7");
  EXPECT_EQ(semChave.SubDivisaoChave(), "9");
  // With a single hyphen the last part is taken as the subdivision, and the division is empty.
  semChave.SetChaveAlternativa("00012345-7");
  EXPECT_EQ(semChave.DivisaoChave(), "");
  EXPECT_EQ(semChave.SubDivisaoChave(), "7");

  TProdutoServico comChave("001000999");
  EXPECT_EQ(comChave.GradeProdutoServicoChave(), "001000999");
  EXPECT_FALSE(comChave.ItemEhVeiculo());
  // A non-zero CodMdv is what turns the item into a vehicle here.
  comChave.SetCodMdv(4);
  EXPECT_TRUE(comChave.ItemEhVeiculo());
}

TEST(ProdutosTest, ClassesReadFromNumbersOrTexts) {
  // Digits in quotes and plain numbers both read as integers, and a text that is no number gives
  // 0.
  auto p = Produto(R"({"Classe1":"12","Classe2":"x","Classe3":7,"CodFps":"01"})");
  EXPECT_EQ(p->Classe1(), 12);
  EXPECT_EQ(p->Classe2(), 0);
  EXPECT_EQ(p->Classe3(), 7);
  EXPECT_EQ(p->CodFps(), enums::tiMateriaPrima);
  // An absent item type reads the same as the code "99".
  EXPECT_EQ(Produto("{}")->CodFps(), enums::TEnum::TipoItemFromStr("99"));
  EXPECT_EQ(Produto("{}")->OrigemProduto(), enums::TEnumOrigemProduto_0_Nacional);
}

TEST(ProdutosTest, AddEmbalagemOncePerUnitAndFactor) {
  // The packaging key writes its factor with the current decimal separator, so the settings are
  // reloaded before "CX1,5" is expected.
  core::RecarregaFormatSettings();
  auto un = std::make_shared<TMedida>("UN");
  auto cx = std::make_shared<TMedida>("CX");
  TProdutoServico p("001000123");
  p.SetMedida(un);
  p.addEmbalagem(cx, 12);
  // Same unit and factor as the line above, so nothing is added. The calls with the product's own
  // unit and with null add nothing either, but factor 1.5 makes a second CX packaging.
  p.addEmbalagem(cx, 12);
  p.addEmbalagem(un, 6);
  p.addEmbalagem(nullptr, 6);
  p.addEmbalagem(cx, 1.5);
  ASSERT_EQ(p.EmbalagemList()->Count(), 2);
  EXPECT_EQ(p.EmbalagemList()->Items(0)->Chave(), "CX12");
  EXPECT_EQ(p.EmbalagemList()->Items(0)->Medida(), cx);
  EXPECT_EQ(p.EmbalagemList()->Items(1)->Chave(), "CX1,5");
}

TEST(ProdutosTest, UnitAndPackagingValidation) {
  TMedida m("UN");
  m.SetDesmed("UN");
  auto msgs = m.Validar();
  ASSERT_TRUE(msgs);
  ASSERT_EQ(msgs->Count(), 1);
  EXPECT_EQ(msgs->Items(0)->Mensagem(), "A descrição da Unidade de Medida deve ser diferente da sigla.");
  EXPECT_EQ(msgs->Items(0)->Identificacao(), "(Sigla) Unidade de medida: UN/Descrição: UN");
  m.SetDesmed("Unidade");
  // A valid unit returns a null list, while a valid packaging at the end of this test returns an
  // empty one. Callers have to handle both.
  EXPECT_EQ(m.Validar(), nullptr);

  TEmbalagem e("CX0", 0, std::make_shared<TMedida>("CX"));
  msgs = e.Validar();
  ASSERT_EQ(msgs->Count(), 1);
  EXPECT_EQ(msgs->Items(0)->Mensagem(), "Fator de Conversão deve ser maior que zero.");
  EXPECT_EQ(msgs->Items(0)->Identificacao(), "Embalagem CX");
  e.SetFatconEmb(2);
  ASSERT_TRUE(e.Validar());
  EXPECT_EQ(e.Validar()->Count(), 0);
}

}  // namespace
}  // namespace vx::domain
