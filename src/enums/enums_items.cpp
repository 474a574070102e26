// generated from the enumeration tables; edit the tables' source, not this file
#include "enums/enums_items.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

constexpr Column<::vx::enums::TEnumFormadorPreco, std::string_view, 12> kTEnumFormadorPreco_code = {{
    {fpPromocaoPorPlano, "2"},
    {fpDAV, "A"},
    {fpCambio, "C"},
    {fpDesconto, "D"},
    {fpPromocaoFechamento, "F"},
    {fpInformado, "I"},
    {fpKit, "K"},
    {fpNF, "N"},
    {fpPromocao, "P"},
    {fpFormulaSQL, "S"},
    {fpTabela, "T"},
    {fpNulo, ""},
}};

constexpr Column<::vx::enums::TEnumFormadorPreco, std::string_view, 12> kTEnumFormadorPreco_desc = {{
    {fpPromocaoPorPlano, "2 - Promoção por Plano"},
    {fpDAV, "A - DAV"},
    {fpCambio, "C - Câmbio"},
    {fpDesconto, "D - Desconto"},
    {fpPromocaoFechamento, "F - Promoção de Fechamento"},
    {fpInformado, "I - Informado"},
    {fpKit, "K - Kit"},
    {fpNF, "N - NF"},
    {fpPromocao, "P - Promoção"},
    {fpFormulaSQL, "S - Fórmula SQL"},
    {fpTabela, "T - Tabela"},
    {fpNulo, ""},
}};

constexpr Column<::vx::enums::TEnumFormulaUso, int32_t, 5> kTEnumFormulaUso_int = {{
    {TEnumFormulaUsoDiversas, 1},
    {TEnumFormulaUsoServicoAdicionalImpressao, 2},
    {TEnumFormulaUsoServicoAdicionalNumero, 3},
    {TEnumFormulaUsoContaCorrenteImpressao, 4},
    {TEnumFormulaUsoServicoAdicionalCancelamento, 5},
}};

constexpr Column<::vx::enums::TEnumFormulaUso, std::string_view, 5> kTEnumFormulaUso_desc = {{
    {TEnumFormulaUsoDiversas, "1 - Diversas"},
    {TEnumFormulaUsoServicoAdicionalImpressao, "2 - Impressão de Serviço Adicional"},
    {TEnumFormulaUsoServicoAdicionalNumero, "3 - Numeração de Serviço Adicional"},
    {TEnumFormulaUsoContaCorrenteImpressao, "4 - Impressão de Conta Corrente"},
    {TEnumFormulaUsoServicoAdicionalCancelamento, "5 - Cancelamento de Serviço Adicional"},
}};

constexpr Column<::vx::enums::TEnumTipoProduto, std::string_view, 3> kTEnumTipoProduto_code = {{
    {tfMaterial, "0"},
    {tfServico, "1"},
    {tfTerceirizado, "2"},
}};

constexpr Column<::vx::enums::TEnumTipoProduto, std::string_view, 3> kTEnumTipoProduto_desc = {{
    {tfMaterial, "0 - Material"},
    {tfServico, "1 - Serviço"},
    {tfTerceirizado, "2 - Terceirizado"},
}};

constexpr Column<::vx::enums::TEnumTipoProduto001, std::string_view, 3> kTEnumTipoProduto001_code = {{
    {tp001Material, "M"},
    {tp001Servico, "S"},
    {tp001Nulo, ""},
}};

constexpr Column<::vx::enums::TEnumTipoProduto001, std::string_view, 3> kTEnumTipoProduto001_desc = {{
    {tp001Material, "M - Material"},
    {tp001Servico, "S - Serviço"},
    {tp001Nulo, ""},
}};

constexpr Column<::vx::enums::TEnumTipoValorProduto, std::string_view, 6> kTEnumTipoValorProduto_code = {{
    {TEnumTipoValorProduto_Venda, "V"},
    {TEnumTipoValorProduto_CustoDeReposicao, "R"},
    {TEnumTipoValorProduto_PrecoDeCompra, "C"},
    {TEnumTipoValorProduto_CustoMedioFiscal, "M"},
    {TEnumTipoValorProduto_CustoMedioGerencial, "G"},
    {TEnumTipoValorProduto_PrecoSimulado, "S"},
}};

constexpr Column<::vx::enums::TEnumTipoValorProduto, std::string_view, 6> kTEnumTipoValorProduto_desc = {{
    {TEnumTipoValorProduto_Venda, "V - Preço de venda"},
    {TEnumTipoValorProduto_CustoDeReposicao, "R - Custo de reposição"},
    {TEnumTipoValorProduto_PrecoDeCompra, "C - Preço de compra"},
    {TEnumTipoValorProduto_CustoMedioFiscal, "M - Custo Médio Fiscal"},
    {TEnumTipoValorProduto_CustoMedioGerencial, "G - Custo Médio Gerencial"},
    {TEnumTipoValorProduto_PrecoSimulado, "S - Preço Simulado"},
}};

constexpr Column<::vx::enums::TEnumVariacaoCustoTipo, std::string_view, 2> kTEnumVariacaoCustoTipo_code = {{
    {TEnumVariacaoCustoTipo_UltimaCompra, "C"},
    {TEnumVariacaoCustoTipo_Grade, "G"},
}};

constexpr Column<::vx::enums::TEnumVariacaoCustoTipo, std::string_view, 2> kTEnumVariacaoCustoTipo_desc = {{
    {TEnumVariacaoCustoTipo_UltimaCompra, "C - Última Compra"},
    {TEnumVariacaoCustoTipo_Grade, "G - Grade"},
}};

constexpr Column<::vx::enums::TEnumLancaEstoque, std::string_view, 4> kTEnumLancaEstoque_code = {{
    {leBaixa, "S"},
    {leConfirmaReserva, "C"},
    {leNao, "N"},
    {leReserva, "R"},
}};

constexpr Column<::vx::enums::TEnumTintometrico, int32_t, 2> kTEnumTintometrico_int = {{
    {TEnumTintometrico_SelfColor, 0},
    {TEnumTintometrico_ShotColor, 1},
}};

constexpr Column<::vx::enums::TEnumTintometrico, std::string_view, 2> kTEnumTintometrico_desc = {{
    {TEnumTintometrico_SelfColor, "SelfColor"},
    {TEnumTintometrico_ShotColor, "ShotColor"},
}};

constexpr Column<::vx::enums::TEnumSitKit, std::string_view, 3> kTEnumSitKit_code = {{
    {skHeader, "1"},
    {skNormal, "2"},
    {skItemKit, "3"},
}};

constexpr Column<::vx::enums::TEnumSitKit, std::string_view, 3> kTEnumSitKit_desc = {{
    {skHeader, "1 - Header"},
    {skNormal, "2 - Normal"},
    {skItemKit, "3 - Item kit"},
}};

constexpr Column<::vx::enums::TEnumVinculoItem, std::string_view, 3> kTEnumVinculoItem_code = {{
    {viAberto, "A"},
    {viCompleto, "C"},
    {viNao, "N"},
}};

constexpr Column<::vx::enums::TEnumVinculoItem, std::string_view, 3> kTEnumVinculoItem_desc = {{
    {viAberto, "A - Aberto"},
    {viCompleto, "C - Completo"},
    {viNao, "N - Não é vínculo"},
}};

constexpr Column<::vx::enums::TEnumRegraAbcXyz, int32_t, 3> kTEnumRegraAbcXyz_read = {{
    {TEnumRegraAbcXyz_NaoUsa, 0},
    {TEnumRegraAbcXyz_CustoxQuantidade, 1},
    {TEnumRegraAbcXyz_NumeroVendas, 2},
}};

constexpr Column<::vx::enums::TEnumSituacaoItem, std::string_view, 2> kTEnumSituacaoItem_code = {{
    {tfNormal, "N"},
    {tfCancelado, "C"},
}};

constexpr Column<::vx::enums::TEnumSituacaoItem, std::string_view, 2> kTEnumSituacaoItem_desc = {{
    {tfNormal, "Normal"},
    {tfCancelado, "Cancelado"},
}};

constexpr Column<::vx::enums::TEnumOrigemTipo, int32_t, 9> kTEnumOrigemTipo_int = {{
    {TEnumOrigemTipoOS, 1},
    {TEnumOrigemTipoDAV, 2},
    {TEnumOrigemTipoPreVenda, 3},
    {TEnumOrigemTipoReforco, 4},
    {TEnumOrigemTipoValeCompra, 5},
    {TEnumOrigemTipoOSLocal, 6},
    {TEnumOrigemTipoDAVLocal, 7},
    {TEnumOrigemTipoCPF_CNPJ, 8},
    {TEnumOrigemTipoVenda, 9},
}};

constexpr Column<::vx::enums::TEnumOrigemTipo, std::string_view, 9> kTEnumOrigemTipo_desc = {{
    {TEnumOrigemTipoOS, "1 - OS"},
    {TEnumOrigemTipoDAV, "2 - DAV"},
    {TEnumOrigemTipoPreVenda, "3 - Pré-Venda"},
    {TEnumOrigemTipoReforco, "4 - Reforço"},
    {TEnumOrigemTipoValeCompra, "5 - Vale Compra"},
    {TEnumOrigemTipoOSLocal, "6 - O.S. Local (Vexoli PoS)"},
    {TEnumOrigemTipoDAVLocal, "7 - DAV Local (Vexoli PoS)"},
    {TEnumOrigemTipoCPF_CNPJ, "8 - CPF ou CNPJ"},
    {TEnumOrigemTipoVenda, "9 - Venda"},
}};

constexpr Column<::vx::enums::TEnumTipoVenda, std::string_view, 4> kTEnumTipoVenda_code = {{
    {tvAmbas, "A"},
    {tvDevolucao, "-"},
    {tvVenda, "+"},
    {tvNulo, ""},
}};

constexpr Column<::vx::enums::TEnumTipoVenda, std::string_view, 4> kTEnumTipoVenda_desc = {{
    {tvAmbas, "A - Ambas"},
    {tvDevolucao, "- - Devolucação"},
    {tvVenda, "+ - Venda"},
    {tvNulo, ""},
}};

constexpr Column<::vx::enums::TEnumEntregaFutura, std::string_view, 4> kTEnumEntregaFutura_code = {{
    {efAberto, "A"},
    {efEncomenda, "E"},
    {efprocessado, "P"},
    {efNulo, ""},
}};

constexpr Column<::vx::enums::TEnumEntregaFutura, std::string_view, 4> kTEnumEntregaFutura_desc = {{
    {efAberto, "A - Aberto"},
    {efEncomenda, "E - Encomenda"},
    {efprocessado, "P - Processado"},
    {efNulo, ""},
}};

constexpr Column<::vx::enums::TEnumPenAtu, std::string_view, 3> kTEnumPenAtu_code = {{
    {pnAProcessar, "T"},
    {pnProcessando, "P"},
    {pnNulo, ""},
}};

constexpr Column<::vx::enums::TEnumPenAtu, std::string_view, 3> kTEnumPenAtu_desc = {{
    {pnAProcessar, "T - A processar"},
    {pnProcessando, "P - Processando"},
    {pnNulo, ""},
}};

}  // namespace

std::string EnumsItems::FormadorPrecoToStr(::vx::enums::TEnumFormadorPreco pEnum) {
  return ToText(kTEnumFormadorPreco_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumFormadorPreco EnumsItems::FormadorPrecoFromStr(std::string_view pValor) {
  return FromText(kTEnumFormadorPreco_code, pValor, OrElse<::vx::enums::TEnumFormadorPreco>::Give(fpNulo));
}

std::string EnumsItems::FormadorPreco(::vx::enums::TEnumFormadorPreco pEnum) {
  return ToText(kTEnumFormadorPreco_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsItems::FormulaUsoToInt(::vx::enums::TEnumFormulaUso pEnum) {
  return To(kTEnumFormulaUso_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumFormulaUso EnumsItems::FormulaUsoFromInt(int32_t pValor) {
  return From(kTEnumFormulaUso_int, pValor, OrElse<::vx::enums::TEnumFormulaUso>::Fail(Message::kValue));
}

std::string EnumsItems::FormulaUso(::vx::enums::TEnumFormulaUso pEnum) {
  return ToText(kTEnumFormulaUso_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::TipoProdutoToStr(::vx::enums::TEnumTipoProduto pEnum) {
  return ToText(kTEnumTipoProduto_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoProduto EnumsItems::TipoProdutoFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoProduto_code, pValor, OrElse<::vx::enums::TEnumTipoProduto>::Give(tfMaterial));
}

std::string EnumsItems::TipoProduto(::vx::enums::TEnumTipoProduto pEnum) {
  return ToText(kTEnumTipoProduto_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::TipoProduto001ToStr(::vx::enums::TEnumTipoProduto001 pEnum) {
  return ToText(kTEnumTipoProduto001_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoProduto001 EnumsItems::TipoProduto001FromStr(std::string_view pValor) {
  return FromText(kTEnumTipoProduto001_code, pValor, OrElse<::vx::enums::TEnumTipoProduto001>::Give(tp001Nulo));
}

std::string EnumsItems::TipoProduto001(::vx::enums::TEnumTipoProduto001 pEnum) {
  return ToText(kTEnumTipoProduto001_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::TipoValorProdutoToStr(::vx::enums::TEnumTipoValorProduto pEnum) {
  return ToText(kTEnumTipoValorProduto_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoValorProduto EnumsItems::TipoValorProdutoFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoValorProduto_code, pValor, OrElse<::vx::enums::TEnumTipoValorProduto>::Give(TEnumTipoValorProduto_Venda));
}

std::string EnumsItems::TipoValorProduto(::vx::enums::TEnumTipoValorProduto pEnum) {
  return ToText(kTEnumTipoValorProduto_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::VariacaoCustoTipoToStr(::vx::enums::TEnumVariacaoCustoTipo pEnum) {
  return ToText(kTEnumVariacaoCustoTipo_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumVariacaoCustoTipo EnumsItems::VariacaoCustoTipoFromStr(std::string_view pValor) {
  return FromText(kTEnumVariacaoCustoTipo_code, pValor, OrElse<::vx::enums::TEnumVariacaoCustoTipo>::Fail(Message::kValue));
}

std::string EnumsItems::VariacaoCustoTipo(::vx::enums::TEnumVariacaoCustoTipo pEnum) {
  return ToText(kTEnumVariacaoCustoTipo_desc, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumLancaEstoque EnumsItems::LancaEstoqueFromStr(std::string_view pTipo) {
  return FromText(kTEnumLancaEstoque_code, pTipo, OrElse<::vx::enums::TEnumLancaEstoque>::Fail(Message::kValue));
}

std::string EnumsItems::LancaEstoqueToStr(::vx::enums::TEnumLancaEstoque pTipo) {
  return ToText(kTEnumLancaEstoque_code, pTipo, OrElse<std::string_view>::Give(""));
}

int32_t EnumsItems::TintometricoToInt(::vx::enums::TEnumTintometrico pEnum) {
  return To(kTEnumTintometrico_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier2));
}

::vx::enums::TEnumTintometrico EnumsItems::TintometricoFromInt(int32_t pValor) {
  return From(kTEnumTintometrico_int, pValor, OrElse<::vx::enums::TEnumTintometrico>::Fail(Message::kValue));
}

std::string EnumsItems::Tintometrico(::vx::enums::TEnumTintometrico pEnum) {
  return ToText(kTEnumTintometrico_desc, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier2));
}

std::string EnumsItems::SitKitToStr(::vx::enums::TEnumSitKit pEnum) {
  return ToText(kTEnumSitKit_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSitKit EnumsItems::SitKitFromStr(std::string_view pValor) {
  return FromText(kTEnumSitKit_code, pValor, OrElse<::vx::enums::TEnumSitKit>::Fail(Message::kValue));
}

std::string EnumsItems::SitKit(::vx::enums::TEnumSitKit pEnum) {
  return ToText(kTEnumSitKit_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::VinculoItemToStr(::vx::enums::TEnumVinculoItem pEnum) {
  return ToText(kTEnumVinculoItem_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumVinculoItem EnumsItems::VinculoItemFromStr(std::string_view pValor) {
  return FromText(kTEnumVinculoItem_code, pValor, OrElse<::vx::enums::TEnumVinculoItem>::Give(viNao));
}

std::string EnumsItems::VinculoItem(::vx::enums::TEnumVinculoItem pEnum) {
  return ToText(kTEnumVinculoItem_desc, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumRegraAbcXyz EnumsItems::RegraAbcXyzFromInt(int32_t pValor) {
  return From(kTEnumRegraAbcXyz_read, pValor, OrElse<::vx::enums::TEnumRegraAbcXyz>::Fail(Message::kValue));
}

std::string EnumsItems::SituacaoItemToStr(::vx::enums::TEnumSituacaoItem pEnum) {
  return ToText(kTEnumSituacaoItem_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoItem EnumsItems::SituacaoItemFromStr(std::string_view pValor) {
  return FromText(kTEnumSituacaoItem_code, pValor, OrElse<::vx::enums::TEnumSituacaoItem>::Give(tfCancelado));
}

std::string EnumsItems::SituacaoItem(::vx::enums::TEnumSituacaoItem pEnum) {
  return ToText(kTEnumSituacaoItem_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsItems::OrigemTipoToInt(::vx::enums::TEnumOrigemTipo pEnum) {
  return To(kTEnumOrigemTipo_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumOrigemTipo EnumsItems::OrigemTipoFromInt(int32_t pValor) {
  return From(kTEnumOrigemTipo_int, pValor, OrElse<::vx::enums::TEnumOrigemTipo>::Fail(Message::kValue));
}

std::string EnumsItems::OrigemTipo(::vx::enums::TEnumOrigemTipo pEnum) {
  return ToText(kTEnumOrigemTipo_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::TipoVendaToStr(::vx::enums::TEnumTipoVenda pEnum) {
  return ToText(kTEnumTipoVenda_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoVenda EnumsItems::TipoVendaFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoVenda_code, pValor, OrElse<::vx::enums::TEnumTipoVenda>::Give(tvNulo));
}

std::string EnumsItems::TipoVenda(::vx::enums::TEnumTipoVenda pEnum) {
  return ToText(kTEnumTipoVenda_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::EntregaFuturaToStr(::vx::enums::TEnumEntregaFutura pEnum) {
  return ToText(kTEnumEntregaFutura_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumEntregaFutura EnumsItems::EntregaFuturaFromStr(std::string_view pValor) {
  return FromText(kTEnumEntregaFutura_code, pValor, OrElse<::vx::enums::TEnumEntregaFutura>::Give(efNulo));
}

std::string EnumsItems::EntregaFutura(::vx::enums::TEnumEntregaFutura pEnum) {
  return ToText(kTEnumEntregaFutura_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::PenAtuToStr(::vx::enums::TEnumPenAtu pEnum) {
  return ToText(kTEnumPenAtu_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumPenAtu EnumsItems::PenAtuFromStr(std::string_view pValor) {
  return FromText(kTEnumPenAtu_code, pValor, OrElse<::vx::enums::TEnumPenAtu>::Give(pnNulo));
}

std::string EnumsItems::PenAtu(::vx::enums::TEnumPenAtu pEnum) {
  return ToText(kTEnumPenAtu_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
