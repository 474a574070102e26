// generated from tools/gen/enums data (tables/items.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_items.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// Each row pairs a member with its stored code, and one table serves both directions:
// FormadorPrecoToStr looks up the member and FormadorPrecoFromStr looks up the code. Codes must
// stay unique, or two members would be written alike and could not be told apart when read. The
// views point at string literals, which live as long as the program.
constexpr auto kTEnumFormadorPreco_code = std::to_array<Entry<::vx::enums::TEnumFormadorPreco, std::string_view>>({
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
});
// Evaluated at compile time, so a table that fails the check stops the build instead of surfacing
// when a lookup misses.
static_assert(CoversAll(kTEnumFormadorPreco_code));

// Display text, used only by FormadorPreco. Most rows repeat the code in front, as in "K - Kit",
// so changing a code means changing it here as well as in the code table.
constexpr auto kTEnumFormadorPreco_desc = std::to_array<Entry<::vx::enums::TEnumFormadorPreco, std::string_view>>({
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
});
static_assert(CoversAll(kTEnumFormadorPreco_desc));

// Codes start at 1, so 0 has no row: FormulaUsoFromInt(0) takes the failure path, while 3 gives
// TEnumFormulaUsoServicoAdicionalNumero. The code has to be taken from this table and not assumed
// equal to the enumerator's own value.
constexpr auto kTEnumFormulaUso_int = std::to_array<Entry<::vx::enums::TEnumFormulaUso, int32_t>>({
    {TEnumFormulaUsoDiversas, 1},
    {TEnumFormulaUsoServicoAdicionalImpressao, 2},
    {TEnumFormulaUsoServicoAdicionalNumero, 3},
    {TEnumFormulaUsoContaCorrenteImpressao, 4},
    {TEnumFormulaUsoServicoAdicionalCancelamento, 5},
});
static_assert(CoversAll(kTEnumFormulaUso_int));

constexpr auto kTEnumFormulaUso_desc = std::to_array<Entry<::vx::enums::TEnumFormulaUso, std::string_view>>({
    {TEnumFormulaUsoDiversas, "1 - Diversas"},
    {TEnumFormulaUsoServicoAdicionalImpressao, "2 - Impressão de Serviço Adicional"},
    {TEnumFormulaUsoServicoAdicionalNumero, "3 - Numeração de Serviço Adicional"},
    {TEnumFormulaUsoContaCorrenteImpressao, "4 - Impressão de Conta Corrente"},
    {TEnumFormulaUsoServicoAdicionalCancelamento, "5 - Cancelamento de Serviço Adicional"},
});
static_assert(CoversAll(kTEnumFormulaUso_desc));

// Digits held as text, not integers. The same distinction between goods and services is coded with
// letters in the TipoProduto001 table below, so the two sets of codes are not interchangeable.
constexpr auto kTEnumTipoProduto_code = std::to_array<Entry<::vx::enums::TEnumTipoProduto, std::string_view>>({
    {tfMaterial, "0"},
    {tfServico, "1"},
    {tfTerceirizado, "2"},
});
static_assert(CoversAll(kTEnumTipoProduto_code));

constexpr auto kTEnumTipoProduto_desc = std::to_array<Entry<::vx::enums::TEnumTipoProduto, std::string_view>>({
    {tfMaterial, "0 - Material"},
    {tfServico, "1 - Serviço"},
    {tfTerceirizado, "2 - Terceirizado"},
});
static_assert(CoversAll(kTEnumTipoProduto_desc));

// "S" is a service here but has no row in the table above: TipoProdutoFromStr("S") would fall back
// to tfMaterial, while TipoProduto001FromStr("S") gives tp001Servico. Choose the converter by
// where the code was stored.
constexpr auto kTEnumTipoProduto001_code = std::to_array<Entry<::vx::enums::TEnumTipoProduto001, std::string_view>>({
    {tp001Material, "M"},
    {tp001Servico, "S"},
    {tp001Nulo, ""},
});
static_assert(CoversAll(kTEnumTipoProduto001_code));

constexpr auto kTEnumTipoProduto001_desc = std::to_array<Entry<::vx::enums::TEnumTipoProduto001, std::string_view>>({
    {tp001Material, "M - Material"},
    {tp001Servico, "S - Serviço"},
    {tp001Nulo, ""},
});
static_assert(CoversAll(kTEnumTipoProduto001_desc));

// Two average costs sit side by side, "M" for the fiscal one and "G" for the managerial one. The
// letters have meaning only within this table; "G" is the grid in the cost variation table that
// follows.
constexpr auto kTEnumTipoValorProduto_code = std::to_array<Entry<::vx::enums::TEnumTipoValorProduto, std::string_view>>({
    {TEnumTipoValorProduto_Venda, "V"},
    {TEnumTipoValorProduto_CustoDeReposicao, "R"},
    {TEnumTipoValorProduto_PrecoDeCompra, "C"},
    {TEnumTipoValorProduto_CustoMedioFiscal, "M"},
    {TEnumTipoValorProduto_CustoMedioGerencial, "G"},
    {TEnumTipoValorProduto_PrecoSimulado, "S"},
});
static_assert(CoversAll(kTEnumTipoValorProduto_code));

constexpr auto kTEnumTipoValorProduto_desc = std::to_array<Entry<::vx::enums::TEnumTipoValorProduto, std::string_view>>({
    {TEnumTipoValorProduto_Venda, "V - Preço de venda"},
    {TEnumTipoValorProduto_CustoDeReposicao, "R - Custo de reposição"},
    {TEnumTipoValorProduto_PrecoDeCompra, "C - Preço de compra"},
    {TEnumTipoValorProduto_CustoMedioFiscal, "M - Custo Médio Fiscal"},
    {TEnumTipoValorProduto_CustoMedioGerencial, "G - Custo Médio Gerencial"},
    {TEnumTipoValorProduto_PrecoSimulado, "S - Preço Simulado"},
});
static_assert(CoversAll(kTEnumTipoValorProduto_desc));

// Only two codes are accepted, and VariacaoCustoTipoFromStr has no default member, so any new code
// needs a row here before data containing it can be read.
constexpr auto kTEnumVariacaoCustoTipo_code = std::to_array<Entry<::vx::enums::TEnumVariacaoCustoTipo, std::string_view>>({
    {TEnumVariacaoCustoTipo_UltimaCompra, "C"},
    {TEnumVariacaoCustoTipo_Grade, "G"},
});
static_assert(CoversAll(kTEnumVariacaoCustoTipo_code));

constexpr auto kTEnumVariacaoCustoTipo_desc = std::to_array<Entry<::vx::enums::TEnumVariacaoCustoTipo, std::string_view>>({
    {TEnumVariacaoCustoTipo_UltimaCompra, "C - Última Compra"},
    {TEnumVariacaoCustoTipo_Grade, "G - Grade"},
});
static_assert(CoversAll(kTEnumVariacaoCustoTipo_desc));

// "S" marks a stock write-off and "N" none, while "R" reserves and "C" confirms a reservation.
// There is no description table for this enumeration, so these letters are the only text it
// converts to.
constexpr auto kTEnumLancaEstoque_code = std::to_array<Entry<::vx::enums::TEnumLancaEstoque, std::string_view>>({
    {leBaixa, "S"},
    {leConfirmaReserva, "C"},
    {leNao, "N"},
    {leReserva, "R"},
});
static_assert(CoversAll(kTEnumLancaEstoque_code));

constexpr auto kTEnumTintometrico_int = std::to_array<Entry<::vx::enums::TEnumTintometrico, int32_t>>({
    {TEnumTintometrico_SelfColor, 0},
    {TEnumTintometrico_ShotColor, 1},
});
// This pair of tables is checked by an explicit count and by order rather than by CoversAll. A
// third member would need a row in both tables and the 2 changed in both asserts.
static_assert(kTEnumTintometrico_int.size() == 2 && InDeclarationOrder(kTEnumTintometrico_int));

// The descriptions carry no code in front, so the number has to come from TintometricoToInt if
// both are to be shown.
constexpr auto kTEnumTintometrico_desc = std::to_array<Entry<::vx::enums::TEnumTintometrico, std::string_view>>({
    {TEnumTintometrico_SelfColor, "SelfColor"},
    {TEnumTintometrico_ShotColor, "ShotColor"},
});
static_assert(kTEnumTintometrico_desc.size() == 2 && InDeclarationOrder(kTEnumTintometrico_desc));

// An ordinary item is "2", between the kit header "1" and the kit component "3". Treating the
// lowest code as the plain case would pick the header instead.
constexpr auto kTEnumSitKit_code = std::to_array<Entry<::vx::enums::TEnumSitKit, std::string_view>>({
    {skHeader, "1"},
    {skNormal, "2"},
    {skItemKit, "3"},
});
static_assert(CoversAll(kTEnumSitKit_code));

constexpr auto kTEnumSitKit_desc = std::to_array<Entry<::vx::enums::TEnumSitKit, std::string_view>>({
    {skHeader, "1 - Header"},
    {skNormal, "2 - Normal"},
    {skItemKit, "3 - Item kit"},
});
static_assert(CoversAll(kTEnumSitKit_desc));

// "N" means the item is not a link at all, and is also the member VinculoItemFromStr falls back
// to; "A" and "C" tell an open link from a completed one.
constexpr auto kTEnumVinculoItem_code = std::to_array<Entry<::vx::enums::TEnumVinculoItem, std::string_view>>({
    {viAberto, "A"},
    {viCompleto, "C"},
    {viNao, "N"},
});
static_assert(CoversAll(kTEnumVinculoItem_code));

constexpr auto kTEnumVinculoItem_desc = std::to_array<Entry<::vx::enums::TEnumVinculoItem, std::string_view>>({
    {viAberto, "A - Aberto"},
    {viCompleto, "C - Completo"},
    {viNao, "N - Não é vínculo"},
});
static_assert(CoversAll(kTEnumVinculoItem_desc));

// Used in one direction only, by RegraAbcXyzFromInt. Zero is a real row meaning that no rule is
// used, so it does not count as a missing value; 3 or -1 has no row and fails.
constexpr auto kTEnumRegraAbcXyz_read = std::to_array<Entry<::vx::enums::TEnumRegraAbcXyz, int32_t>>({
    {TEnumRegraAbcXyz_NaoUsa, 0},
    {TEnumRegraAbcXyz_CustoxQuantidade, 1},
    {TEnumRegraAbcXyz_NumeroVendas, 2},
});
static_assert(CoversAll(kTEnumRegraAbcXyz_read));

constexpr auto kTEnumSituacaoItem_code = std::to_array<Entry<::vx::enums::TEnumSituacaoItem, std::string_view>>({
    {tfNormal, "N"},
    {tfCancelado, "C"},
});
static_assert(CoversAll(kTEnumSituacaoItem_code));

// Plain words without the code in front, unlike most description tables here, so the letter cannot
// be recovered from the displayed text.
constexpr auto kTEnumSituacaoItem_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoItem, std::string_view>>({
    {tfNormal, "Normal"},
    {tfCancelado, "Cancelado"},
});
static_assert(CoversAll(kTEnumSituacaoItem_desc));

// Codes run from 1 to 9 without a gap. Orders and DAVs each appear twice, as 1 and 2 and again as
// 6 and 7 for the local variants, so code looking for either kind has to test both members.
constexpr auto kTEnumOrigemTipo_int = std::to_array<Entry<::vx::enums::TEnumOrigemTipo, int32_t>>({
    {TEnumOrigemTipoOS, 1},
    {TEnumOrigemTipoDAV, 2},
    {TEnumOrigemTipoPreVenda, 3},
    {TEnumOrigemTipoReforco, 4},
    {TEnumOrigemTipoValeCompra, 5},
    {TEnumOrigemTipoOSLocal, 6},
    {TEnumOrigemTipoDAVLocal, 7},
    {TEnumOrigemTipoCPF_CNPJ, 8},
    {TEnumOrigemTipoVenda, 9},
});
static_assert(CoversAll(kTEnumOrigemTipo_int));

constexpr auto kTEnumOrigemTipo_desc = std::to_array<Entry<::vx::enums::TEnumOrigemTipo, std::string_view>>({
    {TEnumOrigemTipoOS, "1 - OS"},
    {TEnumOrigemTipoDAV, "2 - DAV"},
    {TEnumOrigemTipoPreVenda, "3 - Pré-Venda"},
    {TEnumOrigemTipoReforco, "4 - Reforço"},
    {TEnumOrigemTipoValeCompra, "5 - Vale Compra"},
    {TEnumOrigemTipoOSLocal, "6 - O.S. Local (Vexoli PoS)"},
    {TEnumOrigemTipoDAVLocal, "7 - DAV Local (Vexoli PoS)"},
    {TEnumOrigemTipoCPF_CNPJ, "8 - CPF ou CNPJ"},
    {TEnumOrigemTipoVenda, "9 - Venda"},
});
static_assert(CoversAll(kTEnumOrigemTipo_desc));

// The signs are text codes, "+" for a sale and "-" for a return, and are not applied to any amount
// here. "A" covers both kinds.
constexpr auto kTEnumTipoVenda_code = std::to_array<Entry<::vx::enums::TEnumTipoVenda, std::string_view>>({
    {tvAmbas, "A"},
    {tvDevolucao, "-"},
    {tvVenda, "+"},
    {tvNulo, ""},
});
static_assert(CoversAll(kTEnumTipoVenda_code));

constexpr auto kTEnumTipoVenda_desc = std::to_array<Entry<::vx::enums::TEnumTipoVenda, std::string_view>>({
    {tvAmbas, "A - Ambas"},
    {tvDevolucao, "- - Devolucação"},
    {tvVenda, "+ - Venda"},
    {tvNulo, ""},
});
static_assert(CoversAll(kTEnumTipoVenda_desc));

// "P" means processed here, but processing still under way in the PenAtu table below, so the same
// letter reports different progress in the two fields.
constexpr auto kTEnumEntregaFutura_code = std::to_array<Entry<::vx::enums::TEnumEntregaFutura, std::string_view>>({
    {efAberto, "A"},
    {efEncomenda, "E"},
    {efprocessado, "P"},
    {efNulo, ""},
});
static_assert(CoversAll(kTEnumEntregaFutura_code));

constexpr auto kTEnumEntregaFutura_desc = std::to_array<Entry<::vx::enums::TEnumEntregaFutura, std::string_view>>({
    {efAberto, "A - Aberto"},
    {efEncomenda, "E - Encomenda"},
    {efprocessado, "P - Processado"},
    {efNulo, ""},
});
static_assert(CoversAll(kTEnumEntregaFutura_desc));

// Work still to be done is "T", not the initial of its description; "P" means it has started.
constexpr auto kTEnumPenAtu_code = std::to_array<Entry<::vx::enums::TEnumPenAtu, std::string_view>>({
    {pnAProcessar, "T"},
    {pnProcessando, "P"},
    {pnNulo, ""},
});
static_assert(CoversAll(kTEnumPenAtu_code));

constexpr auto kTEnumPenAtu_desc = std::to_array<Entry<::vx::enums::TEnumPenAtu, std::string_view>>({
    {pnAProcessar, "T - A processar"},
    {pnProcessando, "P - Processando"},
    {pnNulo, ""},
});
static_assert(CoversAll(kTEnumPenAtu_desc));

}  // namespace

// The third argument decides what happens when the member has no row: with Give, the call passes a
// substitute text instead of a failure. A value cast from an arbitrary integer is how a caller
// could get there.
std::string EnumsItems::FormadorPrecoToStr(::vx::enums::TEnumFormadorPreco pEnum) {
  return ToText(kTEnumFormadorPreco_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumFormadorPreco EnumsItems::FormadorPrecoFromStr(std::string_view pValor) {
  // Text that matches no row becomes fpNulo, so an unknown code cannot be told from a missing one.
  // Writing the result back stores the code of fpNulo and loses the original text.
  return FromText(kTEnumFormadorPreco_code, pValor, OrElse<::vx::enums::TEnumFormadorPreco>::Give(fpNulo));
}

std::string EnumsItems::FormadorPreco(::vx::enums::TEnumFormadorPreco pEnum) {
  return ToText(kTEnumFormadorPreco_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsItems::FormulaUsoToInt(::vx::enums::TEnumFormulaUso pEnum) {
  // Unlike the text converters above, an integer has no substitute here: a member without a row is
  // passed on as a failure with kIdentifier1.
  return To(kTEnumFormulaUso_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumFormulaUso EnumsItems::FormulaUsoFromInt(int32_t pValor) {
  // There is no neutral member to fall back on, so a number outside 1 to 5 fails instead of being
  // read as some use. Callers must be ready for that with stored or imported numbers.
  return From(kTEnumFormulaUso_int, pValor, OrElse<::vx::enums::TEnumFormulaUso>::Fail(Message::kValue));
}

std::string EnumsItems::FormulaUso(::vx::enums::TEnumFormulaUso pEnum) {
  return ToText(kTEnumFormulaUso_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::TipoProdutoToStr(::vx::enums::TEnumTipoProduto pEnum) {
  return ToText(kTEnumTipoProduto_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoProduto EnumsItems::TipoProdutoFromStr(std::string_view pValor) {
  // An unknown code is read as material, a real product type. For example, "7" gives tfMaterial,
  // which TipoProdutoToStr then writes as "0", so a read and write cycle can change stored data.
  return FromText(kTEnumTipoProduto_code, pValor, OrElse<::vx::enums::TEnumTipoProduto>::Give(tfMaterial));
}

std::string EnumsItems::TipoProduto(::vx::enums::TEnumTipoProduto pEnum) {
  return ToText(kTEnumTipoProduto_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::TipoProduto001ToStr(::vx::enums::TEnumTipoProduto001 pEnum) {
  return ToText(kTEnumTipoProduto001_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoProduto001 EnumsItems::TipoProduto001FromStr(std::string_view pValor) {
  // Here the fallback is the null member, so an unrecognised code stays distinguishable from both
  // goods and services, unlike in TipoProdutoFromStr.
  return FromText(kTEnumTipoProduto001_code, pValor, OrElse<::vx::enums::TEnumTipoProduto001>::Give(tp001Nulo));
}

std::string EnumsItems::TipoProduto001(::vx::enums::TEnumTipoProduto001 pEnum) {
  return ToText(kTEnumTipoProduto001_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::TipoValorProdutoToStr(::vx::enums::TEnumTipoValorProduto pEnum) {
  return ToText(kTEnumTipoValorProduto_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoValorProduto EnumsItems::TipoValorProdutoFromStr(std::string_view pValor) {
  // Unknown text selects the sale price: "X" would give TEnumTipoValorProduto_Venda and be written
  // back as "V". Callers that need to detect a bad code have to check the text beforehand.
  return FromText(kTEnumTipoValorProduto_code, pValor, OrElse<::vx::enums::TEnumTipoValorProduto>::Give(TEnumTipoValorProduto_Venda));
}

std::string EnumsItems::TipoValorProduto(::vx::enums::TEnumTipoValorProduto pEnum) {
  return ToText(kTEnumTipoValorProduto_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::VariacaoCustoTipoToStr(::vx::enums::TEnumVariacaoCustoTipo pEnum) {
  return ToText(kTEnumVariacaoCustoTipo_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumVariacaoCustoTipo EnumsItems::VariacaoCustoTipoFromStr(std::string_view pValor) {
  // Fails on an unknown code, although the opposite direction above passes a substitute text.
  // Reading is strict here and writing is lenient.
  return FromText(kTEnumVariacaoCustoTipo_code, pValor, OrElse<::vx::enums::TEnumVariacaoCustoTipo>::Fail(Message::kValue));
}

std::string EnumsItems::VariacaoCustoTipo(::vx::enums::TEnumVariacaoCustoTipo pEnum) {
  return ToText(kTEnumVariacaoCustoTipo_desc, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumLancaEstoque EnumsItems::LancaEstoqueFromStr(std::string_view pTipo) {
  // No default is offered, so an unknown letter is never turned into a stock movement or into the
  // absence of one.
  return FromText(kTEnumLancaEstoque_code, pTipo, OrElse<::vx::enums::TEnumLancaEstoque>::Fail(Message::kValue));
}

std::string EnumsItems::LancaEstoqueToStr(::vx::enums::TEnumLancaEstoque pTipo) {
  return ToText(kTEnumLancaEstoque_code, pTipo, OrElse<std::string_view>::Give(""));
}

int32_t EnumsItems::TintometricoToInt(::vx::enums::TEnumTintometrico pEnum) {
  return To(kTEnumTintometrico_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier2));
}

::vx::enums::TEnumTintometrico EnumsItems::TintometricoFromInt(int32_t pValor) {
  // Accepts 0 and 1 only; zero is TEnumTintometrico_SelfColor, not an unset value.
  return From(kTEnumTintometrico_int, pValor, OrElse<::vx::enums::TEnumTintometrico>::Fail(Message::kValue));
}

std::string EnumsItems::Tintometrico(::vx::enums::TEnumTintometrico pEnum) {
  // The only description function in this group that fails for a member without a row; the others
  // pass a substitute text. Display code calling it needs the same care as a call to
  // TintometricoToInt, which reports the same message.
  return ToText(kTEnumTintometrico_desc, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier2));
}

std::string EnumsItems::SitKitToStr(::vx::enums::TEnumSitKit pEnum) {
  return ToText(kTEnumSitKit_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSitKit EnumsItems::SitKitFromStr(std::string_view pValor) {
  // Text outside "1" to "3" fails, so a row with a damaged kit code is not quietly handled as a
  // normal item.
  return FromText(kTEnumSitKit_code, pValor, OrElse<::vx::enums::TEnumSitKit>::Fail(Message::kValue));
}

std::string EnumsItems::SitKit(::vx::enums::TEnumSitKit pEnum) {
  return ToText(kTEnumSitKit_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::VinculoItemToStr(::vx::enums::TEnumVinculoItem pEnum) {
  return ToText(kTEnumVinculoItem_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumVinculoItem EnumsItems::VinculoItemFromStr(std::string_view pValor) {
  // Unknown text is read as "not a link", the same result as "N", so the item is treated as
  // standing on its own.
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
  // The fallback is tfCancelado, not the normal state: only a matching "N" yields tfNormal. An
  // item with an unexpected code is therefore read as cancelled, and code that totals active items
  // would leave it out.
  return FromText(kTEnumSituacaoItem_code, pValor, OrElse<::vx::enums::TEnumSituacaoItem>::Give(tfCancelado));
}

std::string EnumsItems::SituacaoItem(::vx::enums::TEnumSituacaoItem pEnum) {
  return ToText(kTEnumSituacaoItem_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsItems::OrigemTipoToInt(::vx::enums::TEnumOrigemTipo pEnum) {
  return To(kTEnumOrigemTipo_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumOrigemTipo EnumsItems::OrigemTipoFromInt(int32_t pValor) {
  // Numbers outside 1 to 9 fail, and so does 0, so a field that was never filled must be tested
  // before calling this.
  return From(kTEnumOrigemTipo_int, pValor, OrElse<::vx::enums::TEnumOrigemTipo>::Fail(Message::kValue));
}

std::string EnumsItems::OrigemTipo(::vx::enums::TEnumOrigemTipo pEnum) {
  return ToText(kTEnumOrigemTipo_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::TipoVendaToStr(::vx::enums::TEnumTipoVenda pEnum) {
  return ToText(kTEnumTipoVenda_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoVenda EnumsItems::TipoVendaFromStr(std::string_view pValor) {
  // The fallback is tvNulo and not tvAmbas, so unknown text does not widen a selection to sales
  // and returns alike.
  return FromText(kTEnumTipoVenda_code, pValor, OrElse<::vx::enums::TEnumTipoVenda>::Give(tvNulo));
}

std::string EnumsItems::TipoVenda(::vx::enums::TEnumTipoVenda pEnum) {
  return ToText(kTEnumTipoVenda_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::EntregaFuturaToStr(::vx::enums::TEnumEntregaFutura pEnum) {
  return ToText(kTEnumEntregaFutura_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumEntregaFutura EnumsItems::EntregaFuturaFromStr(std::string_view pValor) {
  // Unmatched text gives efNulo, leaving the item outside the open, ordered and processed states.
  return FromText(kTEnumEntregaFutura_code, pValor, OrElse<::vx::enums::TEnumEntregaFutura>::Give(efNulo));
}

std::string EnumsItems::EntregaFutura(::vx::enums::TEnumEntregaFutura pEnum) {
  return ToText(kTEnumEntregaFutura_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::PenAtuToStr(::vx::enums::TEnumPenAtu pEnum) {
  return ToText(kTEnumPenAtu_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumPenAtu EnumsItems::PenAtuFromStr(std::string_view pValor) {
  // Unmatched text gives pnNulo, which is neither waiting nor running. A mistyped code therefore
  // would not be picked up by code that looks for pnAProcessar.
  return FromText(kTEnumPenAtu_code, pValor, OrElse<::vx::enums::TEnumPenAtu>::Give(pnNulo));
}

std::string EnumsItems::PenAtu(::vx::enums::TEnumPenAtu pEnum) {
  // Reads the description table, so the result starts with the code, as in "T - A processar". It
  // is not accepted text for PenAtuFromStr, whose table holds only the bare code.
  return ToText(kTEnumPenAtu_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
