// generated from tools/gen/enums data (tables/items.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
// Items, products, prices and stock.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"

namespace vx::enums {

// What formed the price of an item of an issued document: promotion by payment plan, pre-sale order, exchange rate, discount, closing promotion, typed-in price, kit, invoice, promotion, SQL formula, price table.
enum TEnumFormadorPreco : uint8_t {
  // No enumerator has an initialiser, so the values run from 0 in declaration order:
  // fpPromocaoPorPlano is 0 and fpNulo is 11. A value-initialised TEnumFormadorPreco is therefore
  // fpPromocaoPorPlano, and a variable meant to hold fpNulo must be given it explicitly.
  fpPromocaoPorPlano,
  fpDAV,
  fpCambio,
  fpDesconto,
  fpPromocaoFechamento,
  fpInformado,
  fpKit,
  fpNF,
  fpPromocao,
  fpFormulaSQL,
  fpTabela,
  // An ordinary entry of both arrays below, so a loop over kIdentifiers visits it along with the
  // eleven real sources. An enumerator inserted before it would move its value from 11 to 12.
  fpNulo,
};

// The specialisation follows its enumeration directly because it must be declared before anything
// would instantiate EnumInfo for that type. Its static constexpr members are implicitly inline, so
// several source files can include the header without duplicate definitions.
template <>
struct EnumInfo<TEnumFormadorPreco> {
  // Plain text that the compiler does not tie to the type, so a renamed enumeration needs this
  // string changed as well.
  static constexpr std::string_view kTypeName = "TEnumFormadorPreco";
  // The array size is deduced from the list, so only the assertion further down states how many
  // entries are expected. Order follows the declaration, which makes index and value equal: index
  // 6 holds fpKit, whose value is 6.
  static constexpr auto kIdentifiers = std::to_array<TEnumFormadorPreco>({
      fpPromocaoPorPlano,
      fpDAV,
      fpCambio,
      fpDesconto,
      fpPromocaoFechamento,
      fpInformado,
      fpKit,
      fpNF,
      fpPromocao,
      fpFormulaSQL,
      fpTabela,
      fpNulo,
  });
  // Runs parallel to kIdentifiers, so index 6 is "fpKit" here too. Naming std::string_view as the
  // element type turns each literal into a view with its length; the literals live as long as the
  // program, so the views can be kept without copying.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "fpPromocaoPorPlano",
      "fpDAV",
      "fpCambio",
      "fpDesconto",
      "fpPromocaoFechamento",
      "fpInformado",
      "fpKit",
      "fpNF",
      "fpPromocao",
      "fpFormulaSQL",
      "fpTabela",
      "fpNulo",
  });
  // The two halves catch different mistakes. An entry missing from one array breaks the equality,
  // while an entry missing from both leaves the sizes equal at 11 and is caught only by the
  // literal 12. A new enumerator needs that number raised too.
  static_assert(kIdentifiers.size() == 12 && kNames.size() == kIdentifiers.size());
  // Checked during compilation, so a violation stops the build. An initialiser such as fpDAV = 5
  // would break the unbroken run from 0 to 11 that this list has now.
  static_assert(NumberedFromZero(kIdentifiers));
};

// What a stored formula of the back office is used for: miscellaneous, printing or numbering or cancelling an additional service, printing a current-account statement; integer codes starting at 1.
enum TEnumFormulaUso : uint8_t {
  // Its value is 0 although the integer codes start at 1, so a cast does not produce the code.
  // Convert with FormulaUsoToInt and FormulaUsoFromInt.
  TEnumFormulaUsoDiversas,
  TEnumFormulaUsoServicoAdicionalImpressao,
  TEnumFormulaUsoServicoAdicionalNumero,
  TEnumFormulaUsoContaCorrenteImpressao,
  // The three ServicoAdicional uses are not adjacent: they have the values 1, 2 and 4, with
  // TEnumFormulaUsoContaCorrenteImpressao at 3 between them. A range test from 1 to 4 would take
  // that one in as well, so compare them one by one.
  TEnumFormulaUsoServicoAdicionalCancelamento,
};

template <>
struct EnumInfo<TEnumFormulaUso> {
  static constexpr std::string_view kTypeName = "TEnumFormulaUso";
  static constexpr auto kIdentifiers = std::to_array<TEnumFormulaUso>({
      TEnumFormulaUsoDiversas,
      TEnumFormulaUsoServicoAdicionalImpressao,
      TEnumFormulaUsoServicoAdicionalNumero,
      TEnumFormulaUsoContaCorrenteImpressao,
      TEnumFormulaUsoServicoAdicionalCancelamento,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumFormulaUsoDiversas",
      "TEnumFormulaUsoServicoAdicionalImpressao",
      "TEnumFormulaUsoServicoAdicionalNumero",
      "TEnumFormulaUsoContaCorrenteImpressao",
      "TEnumFormulaUsoServicoAdicionalCancelamento",
  });
  static_assert(kIdentifiers.size() == 5 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of a product: material, service or outsourced.
enum TEnumTipoProduto : uint8_t {
  // The enumerations are unscoped, so their enumerators share the namespace vx::enums and each
  // name must be unique there. The prefix tf does not identify the type: TEnumSituacaoItem uses it
  // too, and tfNormal has the same value 0 as tfMaterial.
  tfMaterial,
  tfServico,
  tfTerceirizado,
};

template <>
struct EnumInfo<TEnumTipoProduto> {
  static constexpr std::string_view kTypeName = "TEnumTipoProduto";
  // Being a constexpr array, this can drive loops at run time as well as compile-time checks, for
  // example to fill a selection list in declaration order.
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoProduto>({
      tfMaterial,
      tfServico,
      tfTerceirizado,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tfMaterial",
      "tfServico",
      "tfTerceirizado",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Second product-kind code of an issued-document item, material or service, with letter codes.
enum TEnumTipoProduto001 : uint8_t {
  tp001Material,
  tp001Servico,
  // Has the value 2, which in TEnumTipoProduto belongs to tfTerceirizado. The first two values of
  // both enumerations line up, but a cast from one to the other would turn an outsourced product
  // into tp001Nulo.
  tp001Nulo,
};

template <>
struct EnumInfo<TEnumTipoProduto001> {
  static constexpr std::string_view kTypeName = "TEnumTipoProduto001";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoProduto001>({
      tp001Material,
      tp001Servico,
      tp001Nulo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tp001Material",
      "tp001Servico",
      "tp001Nulo",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Which value of a product a computation takes: sale price, replacement cost, purchase price, fiscal or managerial average cost, simulated price.
enum TEnumTipoValorProduto : uint8_t {
  // Value 0, so a value-initialised TEnumTipoValorProduto selects the sale price. There is no null
  // enumerator that would reveal a forgotten choice.
  TEnumTipoValorProduto_Venda,
  TEnumTipoValorProduto_CustoDeReposicao,
  TEnumTipoValorProduto_PrecoDeCompra,
  TEnumTipoValorProduto_CustoMedioFiscal,
  TEnumTipoValorProduto_CustoMedioGerencial,
  TEnumTipoValorProduto_PrecoSimulado,
};

template <>
struct EnumInfo<TEnumTipoValorProduto> {
  static constexpr std::string_view kTypeName = "TEnumTipoValorProduto";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoValorProduto>({
      TEnumTipoValorProduto_Venda,
      TEnumTipoValorProduto_CustoDeReposicao,
      TEnumTipoValorProduto_PrecoDeCompra,
      TEnumTipoValorProduto_CustoMedioFiscal,
      TEnumTipoValorProduto_CustoMedioGerencial,
      TEnumTipoValorProduto_PrecoSimulado,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoValorProduto_Venda",
      "TEnumTipoValorProduto_CustoDeReposicao",
      "TEnumTipoValorProduto_PrecoDeCompra",
      "TEnumTipoValorProduto_CustoMedioFiscal",
      "TEnumTipoValorProduto_CustoMedioGerencial",
      "TEnumTipoValorProduto_PrecoSimulado",
  });
  // With six entries the valid indexes are 0 to 5. Check a number from outside against that range
  // before using it as an index into either array.
  static_assert(kIdentifiers.size() == 6 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Basis of a cost variation: last purchase or the grid of the product.
enum TEnumVariacaoCustoTipo : uint8_t {
  // Neither of the two values means "not set", so a caller that needs that state has to keep it
  // outside the enumeration, for instance in a std::optional.
  TEnumVariacaoCustoTipo_UltimaCompra,
  TEnumVariacaoCustoTipo_Grade,
};

template <>
struct EnumInfo<TEnumVariacaoCustoTipo> {
  static constexpr std::string_view kTypeName = "TEnumVariacaoCustoTipo";
  static constexpr auto kIdentifiers = std::to_array<TEnumVariacaoCustoTipo>({
      TEnumVariacaoCustoTipo_UltimaCompra,
      TEnumVariacaoCustoTipo_Grade,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumVariacaoCustoTipo_UltimaCompra",
      "TEnumVariacaoCustoTipo_Grade",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// How an item of an issued document posts to stock: write-off, confirm a reservation, no posting, reserve.
enum TEnumLancaEstoque : uint8_t {
  leBaixa,
  leConfirmaReserva,
  // Compare with leNao by name instead of testing for truth: leNao is 2 and converts to true,
  // while leBaixa, which does write off stock, is 0 and converts to false.
  leNao,
  leReserva,
};

template <>
struct EnumInfo<TEnumLancaEstoque> {
  static constexpr std::string_view kTypeName = "TEnumLancaEstoque";
  static constexpr auto kIdentifiers = std::to_array<TEnumLancaEstoque>({
      leBaixa,
      leConfirmaReserva,
      leNao,
      leReserva,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "leBaixa",
      "leConfirmaReserva",
      "leNao",
      "leReserva",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Paint-tinting system that a product belongs to; integer codes 0 and 1 for the two systems.
enum TEnumTintometrico : uint8_t {
  // Takes the value 0 and so pushes the two systems to 1 and 2, while their integer codes are 0
  // and 1. Casting code 0 would give TEnumTintometrico_Nenhum instead of a system, so use
  // TintometricoFromInt and TintometricoToInt.
  TEnumTintometrico_Nenhum,
  TEnumTintometrico_SelfColor,
  TEnumTintometrico_ShotColor,
};

template <>
struct EnumInfo<TEnumTintometrico> {
  static constexpr std::string_view kTypeName = "TEnumTintometrico";
  static constexpr auto kIdentifiers = std::to_array<TEnumTintometrico>({
      TEnumTintometrico_Nenhum,
      TEnumTintometrico_SelfColor,
      TEnumTintometrico_ShotColor,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTintometrico_Nenhum",
      "TEnumTintometrico_SelfColor",
      "TEnumTintometrico_ShotColor",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Role of an item in a kit: the kit header, an ordinary item, or an item of a kit.
enum TEnumSitKit : uint8_t {
  skHeader,
  // The ordinary item has the value 1, not 0. A zero-filled field therefore reads as skHeader, and
  // an item outside a kit must be set to skNormal explicitly.
  skNormal,
  skItemKit,
};

template <>
struct EnumInfo<TEnumSitKit> {
  static constexpr std::string_view kTypeName = "TEnumSitKit";
  static constexpr auto kIdentifiers = std::to_array<TEnumSitKit>({
      skHeader,
      skNormal,
      skItemKit,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "skHeader",
      "skNormal",
      "skItemKit",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Link state of an issued-document item to another item: open link, complete link, not a link.
enum TEnumVinculoItem : uint8_t {
  viAberto,
  viCompleto,
  // Value 2, so it converts to true just as viCompleto does, and a zero-filled field reads as
  // viAberto. Whether an item is linked has to be tested with a comparison against viNao.
  viNao,
};

template <>
struct EnumInfo<TEnumVinculoItem> {
  static constexpr std::string_view kTypeName = "TEnumVinculoItem";
  static constexpr auto kIdentifiers = std::to_array<TEnumVinculoItem>({
      viAberto,
      viCompleto,
      viNao,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "viAberto",
      "viCompleto",
      "viNao",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Rule of the ABC/XYZ classification of products: not used, cost times quantity, number of sales.
enum TEnumRegraAbcXyz : uint8_t {
  // Here the "not used" case is 0, unlike leNao and viNao, so a value-initialised rule means that
  // no classification applies.
  TEnumRegraAbcXyz_NaoUsa,
  TEnumRegraAbcXyz_CustoxQuantidade,
  TEnumRegraAbcXyz_NumeroVendas,
};

template <>
struct EnumInfo<TEnumRegraAbcXyz> {
  static constexpr std::string_view kTypeName = "TEnumRegraAbcXyz";
  static constexpr auto kIdentifiers = std::to_array<TEnumRegraAbcXyz>({
      TEnumRegraAbcXyz_NaoUsa,
      TEnumRegraAbcXyz_CustoxQuantidade,
      TEnumRegraAbcXyz_NumeroVendas,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumRegraAbcXyz_NaoUsa",
      "TEnumRegraAbcXyz_CustoxQuantidade",
      "TEnumRegraAbcXyz_NumeroVendas",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of an item of an issued document: normal or cancelled.
enum TEnumSituacaoItem : uint8_t {
  // Shares the value 0 with tfMaterial, as tfCancelado shares 1 with tfServico. The bare number
  // does not tell an item state from a product kind, so keep variables in their own enumeration
  // type.
  tfNormal,
  tfCancelado,
};

template <>
struct EnumInfo<TEnumSituacaoItem> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoItem";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoItem>({
      tfNormal,
      tfCancelado,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tfNormal",
      "tfCancelado",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of origin of a sale: service order, pre-sale order, pre-sale, cash supply, purchase voucher, local service order and local DAV of the POS, tax id, sale; integer codes starting at 1.
enum TEnumOrigemTipo : uint8_t {
  // Starts at 0 while the integer codes start at 1. A stored 1 that is cast directly becomes
  // TEnumOrigemTipoDAV, so convert with OrigemTipoFromInt.
  TEnumOrigemTipoOS,
  TEnumOrigemTipoDAV,
  TEnumOrigemTipoPreVenda,
  TEnumOrigemTipoReforco,
  TEnumOrigemTipoValeCompra,
  // The local variants are separate values: service orders are 0 and 5, pre-sale orders 1 and 6. A
  // check meant to cover both kinds of service order must name TEnumOrigemTipoOS and
  // TEnumOrigemTipoOSLocal.
  TEnumOrigemTipoOSLocal,
  TEnumOrigemTipoDAVLocal,
  TEnumOrigemTipoCPF_CNPJ,
  TEnumOrigemTipoVenda,
};

template <>
struct EnumInfo<TEnumOrigemTipo> {
  static constexpr std::string_view kTypeName = "TEnumOrigemTipo";
  static constexpr auto kIdentifiers = std::to_array<TEnumOrigemTipo>({
      TEnumOrigemTipoOS,
      TEnumOrigemTipoDAV,
      TEnumOrigemTipoPreVenda,
      TEnumOrigemTipoReforco,
      TEnumOrigemTipoValeCompra,
      TEnumOrigemTipoOSLocal,
      TEnumOrigemTipoDAVLocal,
      TEnumOrigemTipoCPF_CNPJ,
      TEnumOrigemTipoVenda,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumOrigemTipoOS",
      "TEnumOrigemTipoDAV",
      "TEnumOrigemTipoPreVenda",
      "TEnumOrigemTipoReforco",
      "TEnumOrigemTipoValeCompra",
      "TEnumOrigemTipoOSLocal",
      "TEnumOrigemTipoDAVLocal",
      "TEnumOrigemTipoCPF_CNPJ",
      "TEnumOrigemTipoVenda",
  });
  static_assert(kIdentifiers.size() == 9 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Direction of an issued document: both, return, sale; the codes are the letter A and the signs "-" and "+".
enum TEnumTipoVenda : uint8_t {
  // As value 0 this is what a value-initialised TEnumTipoVenda holds, so a direction that was not
  // filled in reads as both, not as tvNulo, which is 3.
  tvAmbas,
  tvDevolucao,
  tvVenda,
  tvNulo,
};

template <>
struct EnumInfo<TEnumTipoVenda> {
  static constexpr std::string_view kTypeName = "TEnumTipoVenda";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoVenda>({
      tvAmbas,
      tvDevolucao,
      tvVenda,
      tvNulo,
  });
  // These are the identifiers, not the codes: a return is "tvDevolucao" here but has the code "-".
  // Stored values go through TipoVendaToStr and TipoVendaFromStr.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tvAmbas",
      "tvDevolucao",
      "tvVenda",
      "tvNulo",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Future-delivery state of an issued-document item: open, ordered, processed.
enum TEnumEntregaFutura : uint8_t {
  efAberto,
  efEncomenda,
  // Spelled with a small p, unlike its neighbours. C++ is case-sensitive, so code must use exactly
  // this form.
  efprocessado,
  efNulo,
};

template <>
struct EnumInfo<TEnumEntregaFutura> {
  static constexpr std::string_view kTypeName = "TEnumEntregaFutura";
  static constexpr auto kIdentifiers = std::to_array<TEnumEntregaFutura>({
      efAberto,
      efEncomenda,
      efprocessado,
      efNulo,
  });
  // The third string repeats the small p of efprocessado, so a search by name has to use the same
  // spelling or compare without regard to case.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "efAberto",
      "efEncomenda",
      "efprocessado",
      "efNulo",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Pending-update state of an issued-document item: to be processed or being processed.
enum TEnumPenAtu : uint8_t {
  // Value 0, so a zero-filled field counts as waiting to be processed. An item with nothing
  // pending must not be left at the default; pnNulo is 2.
  pnAProcessar,
  pnProcessando,
  pnNulo,
};

template <>
struct EnumInfo<TEnumPenAtu> {
  static constexpr std::string_view kTypeName = "TEnumPenAtu";
  static constexpr auto kIdentifiers = std::to_array<TEnumPenAtu>({
      pnAProcessar,
      pnProcessando,
      pnNulo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "pnAProcessar",
      "pnProcessando",
      "pnNulo",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsItems {
  // All members are static and the struct has no data, so calls need no object and share no state
  // through it. Texts come back as std::string by value, so the caller owns them.
  static std::string FormadorPrecoToStr(::vx::enums::TEnumFormadorPreco pEnum);
  // The view need not end in a zero byte, so part of a larger buffer can be passed without a copy.
  // It must not be built from a null char pointer, which std::string_view does not allow.
  static ::vx::enums::TEnumFormadorPreco FormadorPrecoFromStr(std::string_view pValor);
  static std::string FormadorPreco(::vx::enums::TEnumFormadorPreco pEnum);
  static int32_t FormulaUsoToInt(::vx::enums::TEnumFormulaUso pEnum);
  static ::vx::enums::TEnumFormulaUso FormulaUsoFromInt(int32_t pValor);
  static std::string FormulaUso(::vx::enums::TEnumFormulaUso pEnum);
  static std::string TipoProdutoToStr(::vx::enums::TEnumTipoProduto pEnum);
  static ::vx::enums::TEnumTipoProduto TipoProdutoFromStr(std::string_view pValor);
  static std::string TipoProduto(::vx::enums::TEnumTipoProduto pEnum);
  // The two product-kind enumerations have separate converters, and C++ does not convert one
  // enumeration to another implicitly. Passing tp001Material to TipoProdutoToStr therefore fails
  // to compile.
  static std::string TipoProduto001ToStr(::vx::enums::TEnumTipoProduto001 pEnum);
  static ::vx::enums::TEnumTipoProduto001 TipoProduto001FromStr(std::string_view pValor);
  static std::string TipoProduto001(::vx::enums::TEnumTipoProduto001 pEnum);
  static std::string TipoValorProdutoToStr(::vx::enums::TEnumTipoValorProduto pEnum);
  static ::vx::enums::TEnumTipoValorProduto TipoValorProdutoFromStr(std::string_view pValor);
  static std::string TipoValorProduto(::vx::enums::TEnumTipoValorProduto pEnum);
  static std::string VariacaoCustoTipoToStr(::vx::enums::TEnumVariacaoCustoTipo pEnum);
  static ::vx::enums::TEnumVariacaoCustoTipo VariacaoCustoTipoFromStr(std::string_view pValor);
  static std::string VariacaoCustoTipo(::vx::enums::TEnumVariacaoCustoTipo pEnum);
  // This enumeration has only the two code conversions and no method that gives a description,
  // unlike most of its neighbours.
  static ::vx::enums::TEnumLancaEstoque LancaEstoqueFromStr(std::string_view pTipo);
  static std::string LancaEstoqueToStr(::vx::enums::TEnumLancaEstoque pTipo);
  static int32_t TintometricoToInt(::vx::enums::TEnumTintometrico pEnum);
  static ::vx::enums::TEnumTintometrico TintometricoFromInt(int32_t pValor);
  static std::string Tintometrico(::vx::enums::TEnumTintometrico pEnum);
  static std::string SitKitToStr(::vx::enums::TEnumSitKit pEnum);
  static ::vx::enums::TEnumSitKit SitKitFromStr(std::string_view pValor);
  static std::string SitKit(::vx::enums::TEnumSitKit pEnum);
  static std::string VinculoItemToStr(::vx::enums::TEnumVinculoItem pEnum);
  static ::vx::enums::TEnumVinculoItem VinculoItemFromStr(std::string_view pValor);
  static std::string VinculoItem(::vx::enums::TEnumVinculoItem pEnum);
  // Declared in the reading direction only. Code that needs the identifier as text can take it
  // from EnumInfo<TEnumRegraAbcXyz>::kNames, where the index equals the enumerator's value.
  static ::vx::enums::TEnumRegraAbcXyz RegraAbcXyzFromInt(int32_t pValor);
  static std::string SituacaoItemToStr(::vx::enums::TEnumSituacaoItem pEnum);
  static ::vx::enums::TEnumSituacaoItem SituacaoItemFromStr(std::string_view pValor);
  static std::string SituacaoItem(::vx::enums::TEnumSituacaoItem pEnum);
  static int32_t OrigemTipoToInt(::vx::enums::TEnumOrigemTipo pEnum);
  static ::vx::enums::TEnumOrigemTipo OrigemTipoFromInt(int32_t pValor);
  static std::string OrigemTipo(::vx::enums::TEnumOrigemTipo pEnum);
  static std::string TipoVendaToStr(::vx::enums::TEnumTipoVenda pEnum);
  static ::vx::enums::TEnumTipoVenda TipoVendaFromStr(std::string_view pValor);
  static std::string TipoVenda(::vx::enums::TEnumTipoVenda pEnum);
  static std::string EntregaFuturaToStr(::vx::enums::TEnumEntregaFutura pEnum);
  static ::vx::enums::TEnumEntregaFutura EntregaFuturaFromStr(std::string_view pValor);
  static std::string EntregaFutura(::vx::enums::TEnumEntregaFutura pEnum);
  static std::string PenAtuToStr(::vx::enums::TEnumPenAtu pEnum);
  static ::vx::enums::TEnumPenAtu PenAtuFromStr(std::string_view pValor);
  // The method without a suffix returns text for display; use PenAtuToStr for the code that
  // PenAtuFromStr reads back.
  static std::string PenAtu(::vx::enums::TEnumPenAtu pEnum);
};

}  // namespace vx::enums
