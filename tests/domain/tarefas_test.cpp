/*
 * Checks the starting state of tasks, formulas and credit requests, and the key, length limit and
 * JSON form of the fiscal printer record. The printer cases go through TECFHelper, so they show
 * that rules applied by a setter hold for values read from JSON too.
 */
#include <gtest/gtest.h>

#include "domain/pagamentos.h"
#include "domain/tarefas.h"
#include "dominio_test_util.h"

namespace vx::domain {
namespace {

TEST(TarefasTest, ANewTaskHasItsDefaultsAndItsTypeIsForBoth) {
  TTarefa t("001T1");
  EXPECT_EQ(t.Prioridade(), 9);
  EXPECT_EQ(t.Cobranca(), enums::TEnumCobrancaDeTarefa_ADefinir);
  EXPECT_EQ(t.ClassificacaoDoTipo(), enums::TEnumClassificacaoDeTipoDeTarefa_Workflow);
  ASSERT_TRUE(t.Tipo());
  EXPECT_EQ(t.Tipo()->ClassificacaoDoTipo(), enums::TEnumClassificacaoDeTipoDeTarefa_Ambos);
  // Calling the getter twice must return the same object, not a new type on each call.
  EXPECT_EQ(t.Tipo(), t.Tipo());
}

TEST(TarefasTest, FiscalPrinterBrandKeepsTwentyCharactersAlsoFromJSON) {
  const std::string marca25 = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  TECF e;
  e.SetMarca(marca25);
  // The 25 letters are cut after the twentieth, T, with no error raised.
  EXPECT_EQ(e.Marca(), "ABCDEFGHIJKLMNOPQRST");
  auto lido = TECFHelper::fromJSON(test::Json(R"({"Marca":")" + marca25 + R"("})").get());
  ASSERT_TRUE(lido);
  EXPECT_EQ(lido->Marca(), "ABCDEFGHIJKLMNOPQRST");
}

TEST(TarefasTest, FiscalPrinterKeyAndListNamedExactly) {
  // An empty branch empties the whole key, even when a number is given.
  EXPECT_EQ(TECFHelper::MontaChave("", "003"), "");
  EXPECT_EQ(TECFHelper::MontaChave("001", "003"), "001003");
  auto j = test::Json(R"({"ecfs":[{"Chave":"001003","Numero":"003"}]})");
  // Member names are matched with case, so "ECFs" does not find "ecfs", and the result is null,
  // not an empty list.
  EXPECT_FALSE(TECFHelper::ListaFromJSON(j.get(), "ECFs"));
  auto lista = TECFHelper::ListaFromJSON(j.get(), "ecfs");
  ASSERT_TRUE(lista);
  ASSERT_EQ(lista->Count(), 1);
  EXPECT_EQ((*lista)[0]->Chave(), "001003");
  EXPECT_EQ((*lista)[0]->Numero(), "003");
}

TEST(TarefasTest, FiscalPrinterRoundTrip) {
  test::EsperaIdaEVolta<TECFHelper>(
      R"({"Filial":"001","Numero":"003","Portador":{"Codigo":3,"TipoPortador":"C","Descricao":"Cartões"},)"
      R"("EmHomologacao":true,"NumeroFabricacao":"BE0123","Tipo":"ECF-IF","Marca":"DARUMA","Modelo":"FS700",)"
      R"("VersaoSoftware":"01.03","DataSoftware":"05/03/2026 10:20:30","CodigoModelo":"12","CodigoFabricante":"7",)"
      R"("MFAdicional":"A","ArredondaTrunca":"T"})");
}

TEST(TarefasTest, FormulaHoldsItsAuthoriserAndCreditRequestNoPartner) {
  TFormula f;
  // The formula creates its authoriser itself, while a credit request starts with a null partner
  // that must be set or tested before use.
  EXPECT_TRUE(f.Autorizador());
  TSolicitaCredito s;
  EXPECT_FALSE(s.Parceiro());
}

}  // namespace
}  // namespace vx::domain
