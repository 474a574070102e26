#pragma once
// The commission rule of an item: the seller's, the payment plan's and the product's
// percentages, the base they apply to and the formula that adds them.
#include <string>

#include "platform/currency.h"
#include "platform/exception.h"
#include "tax/impostos_enums.h"

namespace vx::tax {

// An arithmetic division by zero.
class EZeroDivide : public platform::Exception {
 public:
  using platform::Exception::Exception;
  std::string ClassName() const override { return "EZeroDivide"; }
};

class TComissao {
 public:
  double PerComissaoEntrada = 0;
  double PerComissaoVendedor = 0;
  double PerComissaoProduto = 0;
  double PerComissaoParcelas = 0;
  platform::Currency PerComissaoProdutoSugerido;

  TEnumComissaoSobre ComissaoSobre() const { return FComissaoSobre; }
  TEnumFormulaComissao FormulaComissao() const { return FFormulaComissao; }
  // An ordinal outside the enumeration leaves the value as it was.
  void SetComissaoSobre(int pOrdinal);
  void SetFormulaComissao(int pOrdinal);

  // The item's commission, unrounded. pValorLiqItem of 0 with a plan whose
  // instalment and down-payment rates differ raises EZeroDivide.
  double CalculaComissao(double pValorPropParcelas, double pValorPropEntrada, double pValorBrutoItem,
                         double pValorLiqItem, double pValorCustoMarkup) const;
  // The commission of a suggested product, unrounded.
  double CalculaComissaoProSug(double pValorLiqItem) const;

 private:
  TEnumComissaoSobre FComissaoSobre = csLiquidoAoVender;
  TEnumFormulaComissao FFormulaComissao = fcVendedor;
};

}  // namespace vx::tax
