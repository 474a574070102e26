#include "tax/comissao.h"

#include "core/functions.h"
#include "platform/exception.h"

namespace vx::tax {

void TComissao::SetComissaoSobre(int pOrdinal) {
  if (pOrdinal >= 0 && pOrdinal < TEnumComissaoSobreCount) FComissaoSobre = static_cast<TEnumComissaoSobre>(pOrdinal);
}

void TComissao::SetFormulaComissao(int pOrdinal) {
  if (pOrdinal >= 0 && pOrdinal < TEnumFormulaComissaoCount)
    FFormulaComissao = static_cast<TEnumFormulaComissao>(pOrdinal);
}

double TComissao::CalculaComissao(double pValorPropParcelas, double pValorPropEntrada, double pValorBrutoItem,
                                  double pValorLiqItem, double pValorCustoMarkup) const {
  double base = FComissaoSobre == csBrutoAoVender ? pValorBrutoItem : pValorLiqItem;
  if (FComissaoSobre == csComissaoSobreMarkup || FComissaoSobre == csMarkupNoMomentoDaVenda) base -= pValorCustoMarkup;

  // Rates equal at four decimals count as one plan rate; only really different rates are
  // weighted by the parts paid in instalments and as down payment.
  const double parcelas = core::RoundWithDec(4, PerComissaoParcelas);
  const double entrada = core::RoundWithDec(4, PerComissaoEntrada);
  double plano = PerComissaoEntrada;
  if (parcelas != 0 && entrada != parcelas) {
    // The POS expects this division by zero as an error; a float division would quietly
    // give an infinite commission.
    if (pValorLiqItem == 0) throw EZeroDivide("Floating point division by zero");
    plano = (pValorPropParcelas * PerComissaoParcelas / 100 + pValorPropEntrada * PerComissaoEntrada / 100) * 100 /
            pValorLiqItem;
  }

  double taxa = 0;
  switch (FFormulaComissao) {
    case fcVendedor: taxa = PerComissaoVendedor; break;
    case fcPlano: taxa = plano; break;
    case fcProduto: taxa = PerComissaoProduto; break;
    case fcPlanoVendedor: taxa = plano + PerComissaoVendedor; break;
    case fcVendedorProduto: taxa = PerComissaoProduto + PerComissaoVendedor; break;
    case fcPlanoProduto: taxa = plano + PerComissaoProduto; break;
    case fcVendedorPlanoProduto: taxa = PerComissaoProduto + (plano + PerComissaoVendedor); break;
  }
  return taxa * base / 100;
}

double TComissao::CalculaComissaoProSug(double pValorLiqItem) const {
  return pValorLiqItem * PerComissaoProdutoSugerido.ToDouble() / 100;
}

}  // namespace vx::tax
