// generated from the enumeration tables; edit the tables' source, not this file
#include "domain/enums_items.h"

#include "domain/enum_converter.h"

namespace vx::domain {

using namespace enumconv;

namespace {

// Used to read and to write, so each code has to belong to one enumerator. The codes are text,
// including the digit "2" of fpPromocaoPorPlano, which sits among letters.
constexpr Column<::vx::domain::TEnumFormadorPreco, std::string_view, 12> kTEnumFormadorPreco_code = {{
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

// Used for display and not searched by the reader. Each text repeats its code by hand, so a
// changed code has to be changed here too: fpKit is "K" above and "K - Kit" here.
constexpr Column<::vx::domain::TEnumFormadorPreco, std::string_view, 12> kTEnumFormadorPreco_desc = {{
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

// Numbering starts at 1, so 0 is not a valid formula use and a zero-initialised number can't be
// read back as one.
constexpr Column<::vx::domain::TEnumFormulaUso, int32_t, 5> kTEnumFormulaUso_int = {{
    {TEnumFormulaUsoDiversas, 1},
    {TEnumFormulaUsoServicoAdicionalImpressao, 2},
    {TEnumFormulaUsoServicoAdicionalNumero, 3},
    {TEnumFormulaUsoContaCorrenteImpressao, 4},
    {TEnumFormulaUsoServicoAdicionalCancelamento, 5},
}};

// The wording follows the meaning and not the order of the words in the enumerator, so match rows
// by the leading number: TEnumFormulaUsoServicoAdicionalNumero is 3 in both tables.
constexpr Column<::vx::domain::TEnumFormulaUso, std::string_view, 5> kTEnumFormulaUso_desc = {{
    {TEnumFormulaUsoDiversas, "1 - Diversas"},
    {TEnumFormulaUsoServicoAdicionalImpressao, "2 - Impressão de Serviço Adicional"},
    {TEnumFormulaUsoServicoAdicionalNumero, "3 - Numeração de Serviço Adicional"},
    {TEnumFormulaUsoContaCorrenteImpressao, "4 - Impressão de Conta Corrente"},
    {TEnumFormulaUsoServicoAdicionalCancelamento, "5 - Cancelamento de Serviço Adicional"},
}};

// Digits held as text, so they go through the text lookups and not the integer ones.
constexpr Column<::vx::domain::TEnumTipoProduto, std::string_view, 3> kTEnumTipoProduto_code = {{
    {tfMaterial, "0"},
    {tfServico, "1"},
    {tfTerceirizado, "2"},
}};

constexpr Column<::vx::domain::TEnumTipoProduto, std::string_view, 3> kTEnumTipoProduto_desc = {{
    {tfMaterial, "0 - Material"},
    {tfServico, "1 - Serviço"},
    {tfTerceirizado, "2 - Terceirizado"},
}};

// A separate coding from TEnumTipoProduto: a service is "S" here and "1" there, and this one has
// no outsourced kind but does have a null enumerator. Codes from one must not be passed to the
// reader of the other.
constexpr Column<::vx::domain::TEnumTipoProduto001, std::string_view, 3> kTEnumTipoProduto001_code = {{
    {tp001Material, "M"},
    {tp001Servico, "S"},
    {tp001Nulo, ""},
}};

constexpr Column<::vx::domain::TEnumTipoProduto001, std::string_view, 3> kTEnumTipoProduto001_desc = {{
    {tp001Material, "M - Material"},
    {tp001Servico, "S - Serviço"},
    {tp001Nulo, ""},
}};

// The letters follow the distinguishing word, as in "R" for CustoDeReposicao and "G" for
// CustoMedioGerencial, so they can't be taken from the first letter of the name. All six must stay
// distinct for reading to be unambiguous.
constexpr Column<::vx::domain::TEnumTipoValorProduto, std::string_view, 6> kTEnumTipoValorProduto_code = {{
    {TEnumTipoValorProduto_Venda, "V"},
    {TEnumTipoValorProduto_CustoDeReposicao, "R"},
    {TEnumTipoValorProduto_PrecoDeCompra, "C"},
    {TEnumTipoValorProduto_CustoMedioFiscal, "M"},
    {TEnumTipoValorProduto_CustoMedioGerencial, "G"},
    {TEnumTipoValorProduto_PrecoSimulado, "S"},
}};

// Keeps the same leading letters as the code table; a row added to one table needs its partner in
// the other, or the description falls back without an error.
constexpr Column<::vx::domain::TEnumTipoValorProduto, std::string_view, 6> kTEnumTipoValorProduto_desc = {{
    {TEnumTipoValorProduto_Venda, "V - Preço de venda"},
    {TEnumTipoValorProduto_CustoDeReposicao, "R - Custo de reposição"},
    {TEnumTipoValorProduto_PrecoDeCompra, "C - Preço de compra"},
    {TEnumTipoValorProduto_CustoMedioFiscal, "M - Custo Médio Fiscal"},
    {TEnumTipoValorProduto_CustoMedioGerencial, "G - Custo Médio Gerencial"},
    {TEnumTipoValorProduto_PrecoSimulado, "S - Preço Simulado"},
}};

// UltimaCompra is coded "C", not "U". The same letter means something else in other tables of this
// file, so a code has meaning only together with its enumeration.
constexpr Column<::vx::domain::TEnumVariacaoCustoTipo, std::string_view, 2> kTEnumVariacaoCustoTipo_code = {{
    {TEnumVariacaoCustoTipo_UltimaCompra, "C"},
    {TEnumVariacaoCustoTipo_Grade, "G"},
}};

constexpr Column<::vx::domain::TEnumVariacaoCustoTipo, std::string_view, 2> kTEnumVariacaoCustoTipo_desc = {{
    {TEnumVariacaoCustoTipo_UltimaCompra, "C - Última Compra"},
    {TEnumVariacaoCustoTipo_Grade, "G - Grade"},
}};

// leBaixa is coded "S", the counterpart of "N" for leNao, while "C" and "R" mark the two
// reservation steps. This enumeration has no description table.
constexpr Column<::vx::domain::TEnumLancaEstoque, std::string_view, 4> kTEnumLancaEstoque_code = {{
    {leBaixa, "S"},
    {leConfirmaReserva, "C"},
    {leNao, "N"},
    {leReserva, "R"},
}};

// Both numbers are meaningful, so 0 reads as TEnumTintometrico_SelfColor and can't be used to mean
// that nothing was set.
constexpr Column<::vx::domain::TEnumTintometrico, int32_t, 2> kTEnumTintometrico_int = {{
    {TEnumTintometrico_SelfColor, 0},
    {TEnumTintometrico_ShotColor, 1},
}};

// These descriptions carry no leading number, unlike those of the other integer-coded enumerations
// here, so the number can't be recovered from the text.
constexpr Column<::vx::domain::TEnumTintometrico, std::string_view, 2> kTEnumTintometrico_desc = {{
    {TEnumTintometrico_SelfColor, "SelfColor"},
    {TEnumTintometrico_ShotColor, "ShotColor"},
}};

// The plain item is "2", between the kit's header "1" and its component "3"; there is no "0" row.
constexpr Column<::vx::domain::TEnumSitKit, std::string_view, 3> kTEnumSitKit_code = {{
    {skHeader, "1"},
    {skNormal, "2"},
    {skItemKit, "3"},
}};

constexpr Column<::vx::domain::TEnumSitKit, std::string_view, 3> kTEnumSitKit_desc = {{
    {skHeader, "1 - Header"},
    {skNormal, "2 - Normal"},
    {skItemKit, "3 - Item kit"},
}};

// viNao is an ordinary row with the code "N" and doubles as the reader's fallback.
constexpr Column<::vx::domain::TEnumVinculoItem, std::string_view, 3> kTEnumVinculoItem_code = {{
    {viAberto, "A"},
    {viCompleto, "C"},
    {viNao, "N"},
}};

constexpr Column<::vx::domain::TEnumVinculoItem, std::string_view, 3> kTEnumVinculoItem_desc = {{
    {viAberto, "A - Aberto"},
    {viCompleto, "C - Completo"},
    {viNao, "N - Não é vínculo"},
}};

// Used for reading alone: there is a method from the number to the enumerator but none back, and
// no description table. Numbers outside 0 to 2 have no row.
constexpr Column<::vx::domain::TEnumRegraAbcXyz, int32_t, 3> kTEnumRegraAbcXyz_read = {{
    {TEnumRegraAbcXyz_NaoUsa, 0},
    {TEnumRegraAbcXyz_CustoxQuantidade, 1},
    {TEnumRegraAbcXyz_NumeroVendas, 2},
}};

// The letters match the initials of the descriptions, but the descriptions below do not include
// them.
constexpr Column<::vx::domain::TEnumSituacaoItem, std::string_view, 2> kTEnumSituacaoItem_code = {{
    {tfNormal, "N"},
    {tfCancelado, "C"},
}};

constexpr Column<::vx::domain::TEnumSituacaoItem, std::string_view, 2> kTEnumSituacaoItem_desc = {{
    {tfNormal, "Normal"},
    {tfCancelado, "Cancelado"},
}};

// Covers 1 to 9 without gaps, in the order of the rows. 0 is left out, so an unset number is not
// mistaken for an origin.
constexpr Column<::vx::domain::TEnumOrigemTipo, int32_t, 9> kTEnumOrigemTipo_int = {{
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

// The local variants have numbers of their own: a DAV is 2 and a local DAV is 7, so code that
// tests for one does not cover the other.
constexpr Column<::vx::domain::TEnumOrigemTipo, std::string_view, 9> kTEnumOrigemTipo_desc = {{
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

// Returns and sales are coded by sign, "-" and "+", and tvAmbas covers both with "A". The signs
// are text codes and not the start of a number.
constexpr Column<::vx::domain::TEnumTipoVenda, std::string_view, 4> kTEnumTipoVenda_code = {{
    {tvAmbas, "A"},
    {tvDevolucao, "-"},
    {tvVenda, "+"},
    {tvNulo, ""},
}};

constexpr Column<::vx::domain::TEnumTipoVenda, std::string_view, 4> kTEnumTipoVenda_desc = {{
    {tvAmbas, "A - Ambas"},
    {tvDevolucao, "- - Devolucação"},
    {tvVenda, "+ - Venda"},
    {tvNulo, ""},
}};

// The null enumerator has a row in both tables, so it can be written and described like the rest.
constexpr Column<::vx::domain::TEnumEntregaFutura, std::string_view, 4> kTEnumEntregaFutura_code = {{
    {efAberto, "A"},
    {efEncomenda, "E"},
    {efprocessado, "P"},
    {efNulo, ""},
}};

constexpr Column<::vx::domain::TEnumEntregaFutura, std::string_view, 4> kTEnumEntregaFutura_desc = {{
    {efAberto, "A - Aberto"},
    {efEncomenda, "E - Encomenda"},
    {efprocessado, "P - Processado"},
    {efNulo, ""},
}};

// "P" belongs to pnProcessando, not to pnAProcessar, which is "T"; swapping them would make
// waiting entries look as if they were already being handled.
constexpr Column<::vx::domain::TEnumPenAtu, std::string_view, 3> kTEnumPenAtu_code = {{
    {pnAProcessar, "T"},
    {pnProcessando, "P"},
    {pnNulo, ""},
}};

constexpr Column<::vx::domain::TEnumPenAtu, std::string_view, 3> kTEnumPenAtu_desc = {{
    {pnAProcessar, "T - A processar"},
    {pnProcessando, "P - Processando"},
    {pnNulo, ""},
}};

}  // namespace

std::string EnumsItems::FormadorPrecoToStr(::vx::domain::TEnumFormadorPreco pEnum) {
  return ToText(kTEnumFormadorPreco_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumFormadorPreco EnumsItems::FormadorPrecoFromStr(std::string_view pValor) {
  // Text without a row gives fpNulo, so an unknown code and the null enumerator look the same to
  // the caller.
  return FromText(kTEnumFormadorPreco_code, pValor, OrElse<::vx::domain::TEnumFormadorPreco>::Give(fpNulo));
}

std::string EnumsItems::FormadorPreco(::vx::domain::TEnumFormadorPreco pEnum) {
  return ToText(kTEnumFormadorPreco_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsItems::FormulaUsoToInt(::vx::domain::TEnumFormulaUso pEnum) {
  // Fails on an enumerator without a row instead of returning a number that could be stored as if
  // it were a formula use.
  return To(kTEnumFormulaUso_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::domain::TEnumFormulaUso EnumsItems::FormulaUsoFromInt(int32_t pValor) {
  // Accepts 1 to 5; 0 and 6, for instance, fail with Message::kValue.
  return From(kTEnumFormulaUso_int, pValor, OrElse<::vx::domain::TEnumFormulaUso>::Fail(Message::kValue));
}

std::string EnumsItems::FormulaUso(::vx::domain::TEnumFormulaUso pEnum) {
  // Unlike the conversion to a number, the description does not fail on a missing row, so it can
  // be displayed without handling an error.
  return ToText(kTEnumFormulaUso_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::TipoProdutoToStr(::vx::domain::TEnumTipoProduto pEnum) {
  return ToText(kTEnumTipoProduto_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumTipoProduto EnumsItems::TipoProdutoFromStr(std::string_view pValor) {
  // tfMaterial is the default, so any text other than the three codes counts as a material.
  // Callers that need to notice a bad code must check it beforehand.
  return FromText(kTEnumTipoProduto_code, pValor, OrElse<::vx::domain::TEnumTipoProduto>::Give(tfMaterial));
}

std::string EnumsItems::TipoProduto(::vx::domain::TEnumTipoProduto pEnum) {
  return ToText(kTEnumTipoProduto_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::TipoProduto001ToStr(::vx::domain::TEnumTipoProduto001 pEnum) {
  return ToText(kTEnumTipoProduto001_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumTipoProduto001 EnumsItems::TipoProduto001FromStr(std::string_view pValor) {
  // The fallback is tp001Nulo and not a material, so here an unknown kind stays distinguishable
  // from the two real ones.
  return FromText(kTEnumTipoProduto001_code, pValor, OrElse<::vx::domain::TEnumTipoProduto001>::Give(tp001Nulo));
}

std::string EnumsItems::TipoProduto001(::vx::domain::TEnumTipoProduto001 pEnum) {
  return ToText(kTEnumTipoProduto001_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::TipoValorProdutoToStr(::vx::domain::TEnumTipoValorProduto pEnum) {
  return ToText(kTEnumTipoValorProduto_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumTipoValorProduto EnumsItems::TipoValorProdutoFromStr(std::string_view pValor) {
  // Unlisted text selects the sale price: "X" reads as TEnumTipoValorProduto_Venda and would be
  // written back as "V".
  return FromText(kTEnumTipoValorProduto_code, pValor, OrElse<::vx::domain::TEnumTipoValorProduto>::Give(TEnumTipoValorProduto_Venda));
}

std::string EnumsItems::TipoValorProduto(::vx::domain::TEnumTipoValorProduto pEnum) {
  return ToText(kTEnumTipoValorProduto_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::VariacaoCustoTipoToStr(::vx::domain::TEnumVariacaoCustoTipo pEnum) {
  return ToText(kTEnumVariacaoCustoTipo_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumVariacaoCustoTipo EnumsItems::VariacaoCustoTipoFromStr(std::string_view pValor) {
  // Fails on unmatched text, since neither of the two cost sources serves as a default.
  return FromText(kTEnumVariacaoCustoTipo_code, pValor, OrElse<::vx::domain::TEnumVariacaoCustoTipo>::Fail(Message::kValue));
}

std::string EnumsItems::VariacaoCustoTipo(::vx::domain::TEnumVariacaoCustoTipo pEnum) {
  return ToText(kTEnumVariacaoCustoTipo_desc, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumLancaEstoque EnumsItems::LancaEstoqueFromStr(std::string_view pTipo) {
  // Strict on purpose of the lookup's Fail: a code outside S, C, N and R stops here and is never
  // taken for one of the stock movements.
  return FromText(kTEnumLancaEstoque_code, pTipo, OrElse<::vx::domain::TEnumLancaEstoque>::Fail(Message::kValue));
}

std::string EnumsItems::LancaEstoqueToStr(::vx::domain::TEnumLancaEstoque pTipo) {
  // More lenient than the reader: an enumerator without a row gives the fallback text and no
  // error.
  return ToText(kTEnumLancaEstoque_code, pTipo, OrElse<std::string_view>::Give(""));
}

int32_t EnumsItems::TintometricoToInt(::vx::domain::TEnumTintometrico pEnum) {
  // Reports Message::kIdentifier2, where the other integer conversions in this file report
  // kIdentifier1; code that looks at the message has to expect both.
  return To(kTEnumTintometrico_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier2));
}

::vx::domain::TEnumTintometrico EnumsItems::TintometricoFromInt(int32_t pValor) {
  return From(kTEnumTintometrico_int, pValor, OrElse<::vx::domain::TEnumTintometrico>::Fail(Message::kValue));
}

std::string EnumsItems::Tintometrico(::vx::domain::TEnumTintometrico pEnum) {
  // Fails on an enumerator without a row, while the other descriptions in this file return a
  // fallback text. A new enumerator therefore needs its description row before it is displayed.
  return ToText(kTEnumTintometrico_desc, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier2));
}

std::string EnumsItems::SitKitToStr(::vx::domain::TEnumSitKit pEnum) {
  return ToText(kTEnumSitKit_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumSitKit EnumsItems::SitKitFromStr(std::string_view pValor) {
  // Text outside "1", "2" and "3" fails; it is not treated as a normal item.
  return FromText(kTEnumSitKit_code, pValor, OrElse<::vx::domain::TEnumSitKit>::Fail(Message::kValue));
}

std::string EnumsItems::SitKit(::vx::domain::TEnumSitKit pEnum) {
  return ToText(kTEnumSitKit_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::VinculoItemToStr(::vx::domain::TEnumVinculoItem pEnum) {
  return ToText(kTEnumVinculoItem_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumVinculoItem EnumsItems::VinculoItemFromStr(std::string_view pValor) {
  // Unmatched text means the item has no link, so callers get viNao and no error.
  return FromText(kTEnumVinculoItem_code, pValor, OrElse<::vx::domain::TEnumVinculoItem>::Give(viNao));
}

std::string EnumsItems::VinculoItem(::vx::domain::TEnumVinculoItem pEnum) {
  return ToText(kTEnumVinculoItem_desc, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumRegraAbcXyz EnumsItems::RegraAbcXyzFromInt(int32_t pValor) {
  // An unknown number fails and does not fall back to TEnumRegraAbcXyz_NaoUsa, although 0 does
  // read as that.
  return From(kTEnumRegraAbcXyz_read, pValor, OrElse<::vx::domain::TEnumRegraAbcXyz>::Fail(Message::kValue));
}

std::string EnumsItems::SituacaoItemToStr(::vx::domain::TEnumSituacaoItem pEnum) {
  return ToText(kTEnumSituacaoItem_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumSituacaoItem EnumsItems::SituacaoItemFromStr(std::string_view pValor) {
  // The fallback is tfCancelado, so text counts as a normal item only when it matches the "N" row.
  // Changing this default would change how every unlisted code is treated.
  return FromText(kTEnumSituacaoItem_code, pValor, OrElse<::vx::domain::TEnumSituacaoItem>::Give(tfCancelado));
}

std::string EnumsItems::SituacaoItem(::vx::domain::TEnumSituacaoItem pEnum) {
  return ToText(kTEnumSituacaoItem_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsItems::OrigemTipoToInt(::vx::domain::TEnumOrigemTipo pEnum) {
  // Every listed origin has a number from 1 to 9, and an enumerator without one fails with
  // Message::kIdentifier1.
  return To(kTEnumOrigemTipo_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::domain::TEnumOrigemTipo EnumsItems::OrigemTipoFromInt(int32_t pValor) {
  // Fails outside 1 to 9, so the caller doesn't receive an origin that was not in the data.
  return From(kTEnumOrigemTipo_int, pValor, OrElse<::vx::domain::TEnumOrigemTipo>::Fail(Message::kValue));
}

std::string EnumsItems::OrigemTipo(::vx::domain::TEnumOrigemTipo pEnum) {
  return ToText(kTEnumOrigemTipo_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::TipoVendaToStr(::vx::domain::TEnumTipoVenda pEnum) {
  return ToText(kTEnumTipoVenda_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumTipoVenda EnumsItems::TipoVendaFromStr(std::string_view pValor) {
  // Unlisted text gives tvNulo and not tvAmbas, so an unknown code does not widen a selection to
  // both sales and returns.
  return FromText(kTEnumTipoVenda_code, pValor, OrElse<::vx::domain::TEnumTipoVenda>::Give(tvNulo));
}

std::string EnumsItems::TipoVenda(::vx::domain::TEnumTipoVenda pEnum) {
  return ToText(kTEnumTipoVenda_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::EntregaFuturaToStr(::vx::domain::TEnumEntregaFutura pEnum) {
  return ToText(kTEnumEntregaFutura_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumEntregaFutura EnumsItems::EntregaFuturaFromStr(std::string_view pValor) {
  // An unlisted code reads as efNulo, which keeps it apart from the open, ordered and processed
  // states.
  return FromText(kTEnumEntregaFutura_code, pValor, OrElse<::vx::domain::TEnumEntregaFutura>::Give(efNulo));
}

std::string EnumsItems::EntregaFutura(::vx::domain::TEnumEntregaFutura pEnum) {
  return ToText(kTEnumEntregaFutura_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsItems::PenAtuToStr(::vx::domain::TEnumPenAtu pEnum) {
  return ToText(kTEnumPenAtu_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumPenAtu EnumsItems::PenAtuFromStr(std::string_view pValor) {
  // Anything but "T" and "P" that has no row becomes pnNulo, so an unknown code does not count as
  // pending.
  return FromText(kTEnumPenAtu_code, pValor, OrElse<::vx::domain::TEnumPenAtu>::Give(pnNulo));
}

std::string EnumsItems::PenAtu(::vx::domain::TEnumPenAtu pEnum) {
  return ToText(kTEnumPenAtu_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::domain
