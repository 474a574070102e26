#include "validation/calc_digito.h"

namespace vx::validation {
namespace {

using F = TZUZiCalcDigFormula;

TEST(CalcDigito, DefaultsAndCalculoPadrao) {
  TZUZiCalcDigito c;
  EXPECT_EQ(c.MultiplicadorInicial(), 2);
  EXPECT_EQ(c.MultiplicadorFinal(), 9);
  EXPECT_EQ(c.MultiplicadorAtual(), 0);
  EXPECT_EQ(c.FormulaDigito(), F::frModulo11);

  c.SetMultiplicadorInicial(5);
  c.SetMultiplicadorFinal(1);
  c.SetMultiplicadorAtual(3);
  c.SetFormulaDigito(F::frModulo10);
  c.SetDocumento("987");
  c.CalculoPadrao();
  EXPECT_EQ(c.MultiplicadorInicial(), 2);
  EXPECT_EQ(c.MultiplicadorFinal(), 9);
  EXPECT_EQ(c.MultiplicadorAtual(), 0);
  EXPECT_EQ(c.FormulaDigito(), F::frModulo11);
  EXPECT_EQ(c.Documento(), "987");
}

TEST(CalcDigito, Cases) {
  struct {
    const char* doc;
    int inicial, final_, atual;
    F formula;
    int soma, modulo, digito;
  } casos[] = {
      {"123", 2, 9, 0, F::frModulo11, 16, 5, 6},
      {"", 2, 9, 0, F::frModulo11, 0, 0, 0},
      // weights wrap from 9 back to 2 after eight characters
      {"111111111", 2, 9, 0, F::frModulo11, 46, 2, 9},
      // a starting weight inside the range is used, one outside is not
      {"11", 2, 9, 9, F::frModulo11, 11, 0, 0},
      {"11", 2, 9, 10, F::frModulo11, 5, 5, 6},
      // remainder 1 gives 0
      {"5", 2, 9, 0, F::frModulo11, 10, 10, 1},
      {"6", 2, 9, 0, F::frModulo11, 12, 1, 0},
      // a falling cycle: weights 2, 1, 2, 1... with digit sums is Luhn
      {"7992739871", 2, 1, 0, F::frModulo10, 67, 7, 3},
      {"0", 2, 1, 0, F::frModulo10, 0, 0, 0},
      // PIS: 11 minus the remainder, 10 and 11 become 0
      {"1", 2, 9, 0, F::frModulo10PIS, 2, 2, 9},
      {"6", 2, 9, 0, F::frModulo10PIS, 12, 1, 0},
      {"", 2, 9, 0, F::frModulo10PIS, 0, 0, 0},
      // letters weigh by their distance from '0' (A = 17)
      {"A", 2, 9, 0, F::frModulo11, 34, 1, 0},
      {"B1", 2, 9, 0, F::frModulo11, 56, 1, 0},
  };
  for (const auto& t : casos) {
    SCOPED_TRACE(t.doc);
    TZUZiCalcDigito c;
    c.SetDocumento(t.doc);
    c.SetMultiplicadorInicial(t.inicial);
    c.SetMultiplicadorFinal(t.final_);
    c.SetMultiplicadorAtual(t.atual);
    c.SetFormulaDigito(t.formula);
    c.Calcular();
    EXPECT_EQ(c.SomaDigitos(), t.soma);
    EXPECT_EQ(c.ModuloFinal(), t.modulo);
    EXPECT_EQ(c.DigitoFinal(), t.digito);
  }
}

}  // namespace
}  // namespace vx::validation
