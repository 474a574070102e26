// The commission of an item: the plan cases of the rule, one row each.
#include <gtest/gtest.h>

#include "support/test_support.h"
#include "tax/comissao.h"

namespace vx::tax {
namespace {

// Computes commissions with TComissao and compares them with figures worked out by hand. PlanCases
// walks a table, setting the formula, the base and the rates of a new rule for each row before
// CalculaComissao; the other tests cover ordinals outside the enumerations, the suggested product
// rate and a zero net value. A row holds percentages first, then amounts, then the expected
// result.
struct CasoComissao {
  const char* Nome;
  TEnumFormulaComissao Formula;
  TEnumComissaoSobre Sobre;
  double Vendedor, Entrada, Parcelas, Produto;
  // The amounts put instalments before the down payment, the reverse of the rates above, and
  // follow the argument order of CalculaComissao.
  double PropParcelas, PropEntrada, Bruto, Liquido, Markup;
  double Esperado;
};

TEST(Comissao, PlanCases) {
  // Different plan rates apply to their own parts: 2 % of 100 plus 4 % of 100 is 6. With no
  // instalment rate, the down payment rate covers the whole net value: 2.5 % of 200 is 5, not
  // 1.25. Markup rows pay on net less markup: 10 % of 200 - 150 is 5.
  const CasoComissao casos[] = {
      {"vendedor sobre o liquido", fcVendedor, csLiquidoAoVender, 5, 0, 0, 0, 0, 0, 250, 200, 0, 10},
      {"vendedor sobre o bruto", fcVendedor, csBrutoAoVender, 5, 0, 0, 0, 0, 0, 250, 200, 0, 12.5},
      {"sobre o markup", fcVendedor, csComissaoSobreMarkup, 10, 0, 0, 0, 0, 0, 250, 200, 150, 5},
      {"markup no momento da venda", fcVendedor, csMarkupNoMomentoDaVenda, 10, 0, 0, 0, 0, 0, 250, 200, 150, 5},
      {"outra base vale o liquido", fcVendedor, csRecebidoNaCompensacao, 5, 0, 0, 0, 0, 0, 250, 200, 0, 10},
      {"plano com taxas diferentes", fcPlano, csLiquidoAoVender, 0, 2, 4, 0, 100, 100, 200, 200, 0, 6},
      {"plano com taxas iguais em quatro casas", fcPlano, csLiquidoAoVender, 0, 3.00001, 3.00002, 0, 100, 100, 200, 200,
       0, 3.00001 * 200 / 100},
      {"plano sem taxa de parcelas", fcPlano, csLiquidoAoVender, 0, 2.5, 0, 0, 150, 50, 200, 200, 0, 5},
      {"produto", fcProduto, csLiquidoAoVender, 5, 2, 0, 1.5, 0, 0, 200, 200, 0, 3},
      {"plano e vendedor", fcPlanoVendedor, csLiquidoAoVender, 5, 2, 4, 0, 100, 100, 200, 200, 0, 16},
      {"vendedor e produto", fcVendedorProduto, csLiquidoAoVender, 5, 2, 4, 1.5, 100, 100, 200, 200, 0, 13},
      {"plano e produto", fcPlanoProduto, csLiquidoAoVender, 5, 2, 4, 1.5, 100, 100, 200, 200, 0, 9},
      {"os tres somados", fcVendedorPlanoProduto, csLiquidoAoVender, 5, 2, 4, 1.5, 100, 100, 200, 200, 0, 19},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nome);
    TComissao regra;
    regra.SetFormulaComissao(c.Formula);
    regra.SetComissaoSobre(c.Sobre);
    regra.PerComissaoVendedor = c.Vendedor;
    regra.PerComissaoEntrada = c.Entrada;
    regra.PerComissaoParcelas = c.Parcelas;
    regra.PerComissaoProduto = c.Produto;
    EXPECT_DOUBLE_EQ(regra.CalculaComissao(c.PropParcelas, c.PropEntrada, c.Bruto, c.Liquido, c.Markup), c.Esperado);
  }
}

TEST(Comissao, ANewRuleAndOrdinalsOutsideTheEnumerations) {
  TComissao regra;
  EXPECT_EQ(regra.ComissaoSobre(), csLiquidoAoVender);
  EXPECT_EQ(regra.FormulaComissao(), fcVendedor);
  regra.SetComissaoSobre(8);
  regra.SetFormulaComissao(6);
  // One past the last ordinal, and -1 below, are ignored: the values set just before stay in
  // place.
  regra.SetComissaoSobre(9);
  regra.SetFormulaComissao(-1);
  EXPECT_EQ(regra.ComissaoSobre(), csMarkupNoMomentoDaVenda);
  EXPECT_EQ(regra.FormulaComissao(), fcVendedorPlanoProduto);
}

TEST(Comissao, SuggestedProductAndAZeroNetValue) {
  TComissao regra;
  regra.PerComissaoProdutoSugerido = platform::Currency::Parse("2.5");
  EXPECT_DOUBLE_EQ(regra.CalculaComissaoProSug(80), 2);
  // The formula is still the default seller one, yet two different plan rates with a zero net
  // value raise the division error.
  regra.PerComissaoEntrada = 2;
  regra.PerComissaoParcelas = 4;
  EXPECT_EQ(test::ErrorOf<EZeroDivide>([&] { regra.CalculaComissao(0, 0, 0, 0, 0); }),
            "Floating point division by zero");
}

}  // namespace
}  // namespace vx::tax
