#pragma once
// generated from tools/gen/tax_records/enums.tsv by tools/gen/tax_records/generate.py; do not edit
// The tax engine's own enumerations, which travel on the wire by their identifiers.
#include <cstdint>

#include "platform/soap/types.h"

namespace vx::tax {

enum TEnumComissaoSobre : uint8_t {
  csLiquidoAoVender,
  csBrutoAoVender,
  csAReceberNoVencimento,
  csRecebidoNoRecebimento,
  csAReceberNoRecebimento,
  csRecebidoNaCompensacao,
  csAReceberNacompensacao,
  csComissaoSobreMarkup,
  csMarkupNoMomentoDaVenda,
};
inline constexpr int TEnumComissaoSobreCount = 9;
VX_SOAP_ENUM(TEnumComissaoSobre, "VXUImpostosWSIntf", csLiquidoAoVender, csBrutoAoVender, csAReceberNoVencimento, csRecebidoNoRecebimento, csAReceberNoRecebimento, csRecebidoNaCompensacao, csAReceberNacompensacao, csComissaoSobreMarkup, csMarkupNoMomentoDaVenda)

enum TEnumFormulaComissao : uint8_t {
  fcVendedor,
  fcPlano,
  fcProduto,
  fcPlanoVendedor,
  fcVendedorProduto,
  fcPlanoProduto,
  fcVendedorPlanoProduto,
};
inline constexpr int TEnumFormulaComissaoCount = 7;
VX_SOAP_ENUM(TEnumFormulaComissao, "VXUImpostosWSIntf", fcVendedor, fcPlano, fcProduto, fcPlanoVendedor, fcVendedorProduto, fcPlanoProduto, fcVendedorPlanoProduto)

enum TEnumTipoProdutoServico : uint8_t {
  tpsProduto,
  tpsServico,
};
inline constexpr int TEnumTipoProdutoServicoCount = 2;
VX_SOAP_ENUM(TEnumTipoProdutoServico, "VXUImpostosWSIntf", tpsProduto, tpsServico)

enum TEnumTipoOperacao : uint8_t {
  toEntrada,
  toSaida,
};
inline constexpr int TEnumTipoOperacaoCount = 2;
VX_SOAP_ENUM(TEnumTipoOperacao, "VXUImpostosWSIntf", toEntrada, toSaida)

}  // namespace vx::tax
