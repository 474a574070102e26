/*
 * Exercises price tables, payment plans, stock, lots, promotions and prices through JSON text,
 * composed keys and setters. Most cases parse a literal with Json, let a helper's fromJSON build
 * the object, then compare its getters or the text toJSON writes back. Keys link the cases: three
 * characters of branch followed by a code, joined by MontaChave and split again by the helpers and
 * objects. Each test builds its own objects, so no order among them is needed.
 */
#include <gtest/gtest.h>

#include "domain/dominio_test_util.h"
#include "domain/precos.h"
#include "platform/datetime.h"
#include "platform/exception.h"

namespace vx::domain {
namespace {

using test::Json;
using test::Texto;

TEST(PrecosTest, RoundTripsKeepEveryMemberInOrder) {
  // Key and members agree here (001 and 15). They have to, because a filled key overrides Filial
  // and Codigo on reading.
  test::EsperaIdaEVolta<TTabelaDePrecosHelper>(R"({"Chave":"00115","Filial":"001","Codigo":15,"Descricao":"Varejo"})");
  // With an empty key, branch and code come from their own members and the key stays empty when
  // written.
  test::EsperaIdaEVolta<TTabelaDePrecosHelper>(R"({"Chave":"","Filial":"002","Codigo":7,"Descricao":"Atacado"})");
  test::EsperaIdaEVolta<TPlanoDePagamentoHelper>(
      R"({"Chave":"001030","Filial":"001","Codigo":"030","Descricao":"30 dias"})");
  test::EsperaIdaEVolta<TEstoqueHelper>(R"({"Codigo":3,"Descricao":"Loja"})");
  test::EsperaIdaEVolta<TLoteHelper>(
      R"({"Filial":"001","Sequen":"0000000042","Numero":"L-7","Quantidade":12.5,"FilialFornecedor":"002",)"
      R"("CodigoFornecedor":"F9","CodigoExterno":"EXT"})");
}

TEST(PrecosTest, PriceTableCodeFromKeyAndItsFailure) {
  EXPECT_EQ(TTabelaDePrecosHelper::ExtraiCodigoDaChave("00115"), 15);
  // Blanks around the number after the three branch characters are tolerated.
  EXPECT_EQ(TTabelaDePrecosHelper::ExtraiCodigoDaChave("001 15 "), 15);
  // A key that ends after the branch yields code 0, not an exception.
  EXPECT_EQ(TTabelaDePrecosHelper::ExtraiCodigoDaChave("001"), 0);
  // The message as the back office has always shown it, its accents broken included.
  EXPECT_EQ(test::ErrorOf([] { TTabelaDePrecosHelper::ExtraiCodigoDaChave("001AB"); }),
            "N\xC3\x83\xC2\xA3o foi poss\xC3\x83vel extrair o C\xC3\x83\xC2\xB3"
            "digo da Chave da Tabela de Pre\xC3\x83\xC2\xA7o.");
  // Without a branch the whole key is empty, so a code is not left standing alone.
  EXPECT_EQ(TTabelaDePrecosHelper::MontaChave("", "15"), "");
  EXPECT_EQ(TPlanoDePagamentoHelper::MontaChave("001", "030"), "001030");
  // A plan's code is text, so "030" keeps its leading zero, whereas a price table's "00115"
  // becomes the number 15.
  EXPECT_EQ(TPlanoDePagamentoHelper::ExtraiCodigoDaChave("001030"), "030");
  EXPECT_EQ(TLoteHelper::MontaChave("", "42"), "");
}

TEST(PrecosTest, PriceTableReadTakesBranchAndCodeFromTheKeyFirst) {
  // The key 00215 splits into 002 and 15, which win over the contradicting 009 and 99.
  auto t = TTabelaDePrecosHelper::fromJSON(Json(R"({"Chave":"00215","Filial":"009","Codigo":99})").get());
  EXPECT_EQ(t->Filial(), "002");
  EXPECT_EQ(t->Codigo(), 15);
  // Reading turns the non-numeric tail "AB" into 0, while ExtraiCodigoDaChave throws for the same
  // kind of key.
  t = TTabelaDePrecosHelper::fromJSON(Json(R"({"Chave":"002AB"})").get());
  EXPECT_EQ(t->Codigo(), 0);
  t = TTabelaDePrecosHelper::fromJSON(Json(R"({"Filial":"009","Codigo":99})").get());
  EXPECT_EQ(t->Chave(), "");
  EXPECT_EQ(t->Filial(), "009");
  EXPECT_EQ(t->Codigo(), 99);

  TTabelaDePrecos nova("00115");
  EXPECT_EQ(nova.SigNat(), 1);
  EXPECT_EQ(nova.TipoTabelaPreco(), TEnumTipoTabelaPreco_Varejo);
  EXPECT_EQ(nova.TotalizaQuantidade(), "F");
  EXPECT_EQ(nova.Precos()->Count(), 0);
  // Only the negative sign is shown to deactivate the table: 1 is the default, and 0 still counts
  // as active.
  nova.SetSigNat(-1);
  EXPECT_FALSE(nova.RegistroAtivo());
  nova.SetSigNat(0);
  EXPECT_TRUE(nova.RegistroAtivo());
}

TEST(PrecosTest, ClonedPlanIsIndependentOfItsOriginal) {
  auto original = std::make_shared<TPlanoDePagamento>("001030");
  original->SetDescricao("30 dias");
  original->SetUsaDinheiro(true);
  original->SetUsaTEF(true);
  original->SetTipoDeCobranca(enums::tpCartoes);
  original->SetPlanoJuros(1.25);

  std::shared_ptr<TPlanoDePagamento> copia = original->Clone();
  EXPECT_NE(copia, original);
  EXPECT_EQ(copia->Chave(), "001030");
  EXPECT_TRUE(copia->UsaDinheiro());
  EXPECT_EQ(copia->UsaTEF(), original->UsaTEF());
  EXPECT_EQ(copia->TipoDeCobranca(), original->TipoDeCobranca());
  EXPECT_EQ(copia->PlanoJuros(), 1.25);

  // The text is too long for the usual small-string buffer, so the string allocates. Storage
  // shared with the original would show up once the copy is freed.
  copia->SetDescricao("alterado numa descrição bem mais longa que o texto curto de antes");
  copia.reset();  // freeing the copy
  EXPECT_EQ(original->Descricao(), "30 dias");
  EXPECT_EQ(original->Chave(), "001030");

  copia = original->Clone();
  original.reset();  // and the other way round: the copy outlives its original
  EXPECT_EQ(copia->Descricao(), "30 dias");
  EXPECT_EQ(copia->Chave(), "001030");
}

TEST(PrecosTest, LotPromotionStockAndPrice) {
  TLote lote("001042");
  // A short branch is padded with zeros to three characters, but the longer "0001" below is kept
  // whole, not cut.
  lote.SetFilial("1");
  EXPECT_EQ(lote.Filial(), "001");
  lote.SetFilial("0001");
  EXPECT_EQ(lote.Filial(), "0001");
  ASSERT_TRUE(lote.Produto());
  ASSERT_TRUE(lote.Fornecedor());
  auto grade = std::make_shared<TVexollObject>("001000123-2-3");
  // Produto and the product grid share one slot as seen from outside: after this call Produto
  // returns this very object.
  lote.SetGradeProduto(grade);
  EXPECT_EQ(lote.Produto(), grade);

  // The bare 3 in the array is skipped, so three elements give two lots.
  auto lotes = TLoteHelper::ListFromJSON(Json(R"({"Lotes":[{"Filial":"1","Sequen":"7"},3,{"Sequen":"8"}]})").get(),
                                         "Lotes");
  ASSERT_EQ(lotes->Count(), 2);
  EXPECT_EQ(lotes->Items(0)->Filial(), "001");
  // A missing member gives a null list, not an empty one, so callers must test the pointer before
  // using it.
  EXPECT_EQ(TLoteHelper::ListFromJSON(Json("{}").get(), "Lotes"), nullptr);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // check.
  EXPECT_EQ(Texto(TLoteHelper::ListToJSON(lotes)).rfind(R"([{"Filial":"001","Sequen":"7",)", 0), 0u);

  // The key is cut by position: 3 characters of branch, 10 of sequence, and the trailing XYZ is
  // ignored.
  TPromocao promocao("0010000000042XYZ");
  EXPECT_EQ(promocao.FilialPromocao(), "001");
  EXPECT_EQ(promocao.SequenciadorPromocao(), "0000000042");

  // The stock key is read from JSON but not written back, and the absent description is written as
  // empty text.
  auto estoque = TEstoqueHelper::fromJSON(Json(R"({"Chave":"E1","Codigo":3})").get());
  EXPECT_EQ(estoque->Chave(), "E1");
  EXPECT_EQ(Texto(TEstoqueHelper::toJSON(estoque)), R"({"Codigo":3,"Descricao":""})");

  // Taken before the price is built, so its inclusion date cannot be earlier. Equality is allowed
  // because the clock may not advance in between.
  const double antes = platform::Now().Value;
  TPreco preco;
  EXPECT_GE(preco.DataInclusao().Value, antes);
  EXPECT_TRUE(preco.Moeda());
  EXPECT_TRUE(preco.Produto());
}

}  // namespace
}  // namespace vx::domain
