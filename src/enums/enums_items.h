#pragma once
// generated from the enumeration tables; edit the tables' source, not this file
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
};

template <>
struct EnumInfo<TEnumFormadorPreco> {
  static constexpr std::string_view kTypeName = "TEnumFormadorPreco";
  static constexpr std::array<TEnumFormadorPreco, 12> kIdentifiers = {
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
  };
  static constexpr std::array<std::string_view, 12> kNames = {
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
  };
};

// What a stored formula of the back office is used for: miscellaneous, printing or numbering or cancelling an additional service, printing a current-account statement; integer codes starting at 1.
enum TEnumFormulaUso : uint8_t {
  TEnumFormulaUsoDiversas,
  TEnumFormulaUsoServicoAdicionalImpressao,
  TEnumFormulaUsoServicoAdicionalNumero,
  TEnumFormulaUsoContaCorrenteImpressao,
  TEnumFormulaUsoServicoAdicionalCancelamento,
};

template <>
struct EnumInfo<TEnumFormulaUso> {
  static constexpr std::string_view kTypeName = "TEnumFormulaUso";
  static constexpr std::array<TEnumFormulaUso, 5> kIdentifiers = {
      TEnumFormulaUsoDiversas,
      TEnumFormulaUsoServicoAdicionalImpressao,
      TEnumFormulaUsoServicoAdicionalNumero,
      TEnumFormulaUsoContaCorrenteImpressao,
      TEnumFormulaUsoServicoAdicionalCancelamento,
  };
  static constexpr std::array<std::string_view, 5> kNames = {
      "TEnumFormulaUsoDiversas",
      "TEnumFormulaUsoServicoAdicionalImpressao",
      "TEnumFormulaUsoServicoAdicionalNumero",
      "TEnumFormulaUsoContaCorrenteImpressao",
      "TEnumFormulaUsoServicoAdicionalCancelamento",
  };
};

// Kind of a product: material, service or outsourced.
enum TEnumTipoProduto : uint8_t {
  tfMaterial,
  tfServico,
  tfTerceirizado,
};

template <>
struct EnumInfo<TEnumTipoProduto> {
  static constexpr std::string_view kTypeName = "TEnumTipoProduto";
  static constexpr std::array<TEnumTipoProduto, 3> kIdentifiers = {
      tfMaterial,
      tfServico,
      tfTerceirizado,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "tfMaterial",
      "tfServico",
      "tfTerceirizado",
  };
};

// Second product-kind code of an issued-document item, material or service, with letter codes.
enum TEnumTipoProduto001 : uint8_t {
  tp001Material,
  tp001Servico,
  tp001Nulo,
};

template <>
struct EnumInfo<TEnumTipoProduto001> {
  static constexpr std::string_view kTypeName = "TEnumTipoProduto001";
  static constexpr std::array<TEnumTipoProduto001, 3> kIdentifiers = {
      tp001Material,
      tp001Servico,
      tp001Nulo,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "tp001Material",
      "tp001Servico",
      "tp001Nulo",
  };
};

// Which value of a product a computation takes: sale price, replacement cost, purchase price, fiscal or managerial average cost, simulated price.
enum TEnumTipoValorProduto : uint8_t {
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
  static constexpr std::array<TEnumTipoValorProduto, 6> kIdentifiers = {
      TEnumTipoValorProduto_Venda,
      TEnumTipoValorProduto_CustoDeReposicao,
      TEnumTipoValorProduto_PrecoDeCompra,
      TEnumTipoValorProduto_CustoMedioFiscal,
      TEnumTipoValorProduto_CustoMedioGerencial,
      TEnumTipoValorProduto_PrecoSimulado,
  };
  static constexpr std::array<std::string_view, 6> kNames = {
      "TEnumTipoValorProduto_Venda",
      "TEnumTipoValorProduto_CustoDeReposicao",
      "TEnumTipoValorProduto_PrecoDeCompra",
      "TEnumTipoValorProduto_CustoMedioFiscal",
      "TEnumTipoValorProduto_CustoMedioGerencial",
      "TEnumTipoValorProduto_PrecoSimulado",
  };
};

// Basis of a cost variation: last purchase or the grid of the product.
enum TEnumVariacaoCustoTipo : uint8_t {
  TEnumVariacaoCustoTipo_UltimaCompra,
  TEnumVariacaoCustoTipo_Grade,
};

template <>
struct EnumInfo<TEnumVariacaoCustoTipo> {
  static constexpr std::string_view kTypeName = "TEnumVariacaoCustoTipo";
  static constexpr std::array<TEnumVariacaoCustoTipo, 2> kIdentifiers = {
      TEnumVariacaoCustoTipo_UltimaCompra,
      TEnumVariacaoCustoTipo_Grade,
  };
  static constexpr std::array<std::string_view, 2> kNames = {
      "TEnumVariacaoCustoTipo_UltimaCompra",
      "TEnumVariacaoCustoTipo_Grade",
  };
};

// How an item of an issued document posts to stock: write-off, confirm a reservation, no posting, reserve.
enum TEnumLancaEstoque : uint8_t {
  leBaixa,
  leConfirmaReserva,
  leNao,
  leReserva,
};

template <>
struct EnumInfo<TEnumLancaEstoque> {
  static constexpr std::string_view kTypeName = "TEnumLancaEstoque";
  static constexpr std::array<TEnumLancaEstoque, 4> kIdentifiers = {
      leBaixa,
      leConfirmaReserva,
      leNao,
      leReserva,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "leBaixa",
      "leConfirmaReserva",
      "leNao",
      "leReserva",
  };
};

// Paint-tinting system that a product belongs to; integer codes 0 and 1 for the two systems.
enum TEnumTintometrico : uint8_t {
  TEnumTintometrico_Nenhum,
  TEnumTintometrico_SelfColor,
  TEnumTintometrico_ShotColor,
};

template <>
struct EnumInfo<TEnumTintometrico> {
  static constexpr std::string_view kTypeName = "TEnumTintometrico";
  static constexpr std::array<TEnumTintometrico, 3> kIdentifiers = {
      TEnumTintometrico_Nenhum,
      TEnumTintometrico_SelfColor,
      TEnumTintometrico_ShotColor,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "TEnumTintometrico_Nenhum",
      "TEnumTintometrico_SelfColor",
      "TEnumTintometrico_ShotColor",
  };
};

// Role of an item in a kit: the kit header, an ordinary item, or an item of a kit.
enum TEnumSitKit : uint8_t {
  skHeader,
  skNormal,
  skItemKit,
};

template <>
struct EnumInfo<TEnumSitKit> {
  static constexpr std::string_view kTypeName = "TEnumSitKit";
  static constexpr std::array<TEnumSitKit, 3> kIdentifiers = {
      skHeader,
      skNormal,
      skItemKit,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "skHeader",
      "skNormal",
      "skItemKit",
  };
};

// Link state of an issued-document item to another item: open link, complete link, not a link.
enum TEnumVinculoItem : uint8_t {
  viAberto,
  viCompleto,
  viNao,
};

template <>
struct EnumInfo<TEnumVinculoItem> {
  static constexpr std::string_view kTypeName = "TEnumVinculoItem";
  static constexpr std::array<TEnumVinculoItem, 3> kIdentifiers = {
      viAberto,
      viCompleto,
      viNao,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "viAberto",
      "viCompleto",
      "viNao",
  };
};

// Rule of the ABC/XYZ classification of products: not used, cost times quantity, number of sales.
enum TEnumRegraAbcXyz : uint8_t {
  TEnumRegraAbcXyz_NaoUsa,
  TEnumRegraAbcXyz_CustoxQuantidade,
  TEnumRegraAbcXyz_NumeroVendas,
};

template <>
struct EnumInfo<TEnumRegraAbcXyz> {
  static constexpr std::string_view kTypeName = "TEnumRegraAbcXyz";
  static constexpr std::array<TEnumRegraAbcXyz, 3> kIdentifiers = {
      TEnumRegraAbcXyz_NaoUsa,
      TEnumRegraAbcXyz_CustoxQuantidade,
      TEnumRegraAbcXyz_NumeroVendas,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "TEnumRegraAbcXyz_NaoUsa",
      "TEnumRegraAbcXyz_CustoxQuantidade",
      "TEnumRegraAbcXyz_NumeroVendas",
  };
};

// State of an item of an issued document: normal or cancelled.
enum TEnumSituacaoItem : uint8_t {
  tfNormal,
  tfCancelado,
};

template <>
struct EnumInfo<TEnumSituacaoItem> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoItem";
  static constexpr std::array<TEnumSituacaoItem, 2> kIdentifiers = {
      tfNormal,
      tfCancelado,
  };
  static constexpr std::array<std::string_view, 2> kNames = {
      "tfNormal",
      "tfCancelado",
  };
};

// Kind of origin of a sale: service order, pre-sale order, pre-sale, cash supply, purchase voucher, local service order and local DAV of the POS, tax id, sale; integer codes starting at 1.
enum TEnumOrigemTipo : uint8_t {
  TEnumOrigemTipoOS,
  TEnumOrigemTipoDAV,
  TEnumOrigemTipoPreVenda,
  TEnumOrigemTipoReforco,
  TEnumOrigemTipoValeCompra,
  TEnumOrigemTipoOSLocal,
  TEnumOrigemTipoDAVLocal,
  TEnumOrigemTipoCPF_CNPJ,
  TEnumOrigemTipoVenda,
};

template <>
struct EnumInfo<TEnumOrigemTipo> {
  static constexpr std::string_view kTypeName = "TEnumOrigemTipo";
  static constexpr std::array<TEnumOrigemTipo, 9> kIdentifiers = {
      TEnumOrigemTipoOS,
      TEnumOrigemTipoDAV,
      TEnumOrigemTipoPreVenda,
      TEnumOrigemTipoReforco,
      TEnumOrigemTipoValeCompra,
      TEnumOrigemTipoOSLocal,
      TEnumOrigemTipoDAVLocal,
      TEnumOrigemTipoCPF_CNPJ,
      TEnumOrigemTipoVenda,
  };
  static constexpr std::array<std::string_view, 9> kNames = {
      "TEnumOrigemTipoOS",
      "TEnumOrigemTipoDAV",
      "TEnumOrigemTipoPreVenda",
      "TEnumOrigemTipoReforco",
      "TEnumOrigemTipoValeCompra",
      "TEnumOrigemTipoOSLocal",
      "TEnumOrigemTipoDAVLocal",
      "TEnumOrigemTipoCPF_CNPJ",
      "TEnumOrigemTipoVenda",
  };
};

// Direction of an issued document: both, return, sale; the codes are the letter A and the signs "-" and "+".
enum TEnumTipoVenda : uint8_t {
  tvAmbas,
  tvDevolucao,
  tvVenda,
  tvNulo,
};

template <>
struct EnumInfo<TEnumTipoVenda> {
  static constexpr std::string_view kTypeName = "TEnumTipoVenda";
  static constexpr std::array<TEnumTipoVenda, 4> kIdentifiers = {
      tvAmbas,
      tvDevolucao,
      tvVenda,
      tvNulo,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "tvAmbas",
      "tvDevolucao",
      "tvVenda",
      "tvNulo",
  };
};

// Future-delivery state of an issued-document item: open, ordered, processed.
enum TEnumEntregaFutura : uint8_t {
  efAberto,
  efEncomenda,
  efprocessado,
  efNulo,
};

template <>
struct EnumInfo<TEnumEntregaFutura> {
  static constexpr std::string_view kTypeName = "TEnumEntregaFutura";
  static constexpr std::array<TEnumEntregaFutura, 4> kIdentifiers = {
      efAberto,
      efEncomenda,
      efprocessado,
      efNulo,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "efAberto",
      "efEncomenda",
      "efprocessado",
      "efNulo",
  };
};

// Pending-update state of an issued-document item: to be processed or being processed.
enum TEnumPenAtu : uint8_t {
  pnAProcessar,
  pnProcessando,
  pnNulo,
};

template <>
struct EnumInfo<TEnumPenAtu> {
  static constexpr std::string_view kTypeName = "TEnumPenAtu";
  static constexpr std::array<TEnumPenAtu, 3> kIdentifiers = {
      pnAProcessar,
      pnProcessando,
      pnNulo,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "pnAProcessar",
      "pnProcessando",
      "pnNulo",
  };
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsItems {
  static std::string FormadorPrecoToStr(::vx::enums::TEnumFormadorPreco pEnum);
  static ::vx::enums::TEnumFormadorPreco FormadorPrecoFromStr(std::string_view pValor);
  static std::string FormadorPreco(::vx::enums::TEnumFormadorPreco pEnum);
  static int32_t FormulaUsoToInt(::vx::enums::TEnumFormulaUso pEnum);
  static ::vx::enums::TEnumFormulaUso FormulaUsoFromInt(int32_t pValor);
  static std::string FormulaUso(::vx::enums::TEnumFormulaUso pEnum);
  static std::string TipoProdutoToStr(::vx::enums::TEnumTipoProduto pEnum);
  static ::vx::enums::TEnumTipoProduto TipoProdutoFromStr(std::string_view pValor);
  static std::string TipoProduto(::vx::enums::TEnumTipoProduto pEnum);
  static std::string TipoProduto001ToStr(::vx::enums::TEnumTipoProduto001 pEnum);
  static ::vx::enums::TEnumTipoProduto001 TipoProduto001FromStr(std::string_view pValor);
  static std::string TipoProduto001(::vx::enums::TEnumTipoProduto001 pEnum);
  static std::string TipoValorProdutoToStr(::vx::enums::TEnumTipoValorProduto pEnum);
  static ::vx::enums::TEnumTipoValorProduto TipoValorProdutoFromStr(std::string_view pValor);
  static std::string TipoValorProduto(::vx::enums::TEnumTipoValorProduto pEnum);
  static std::string VariacaoCustoTipoToStr(::vx::enums::TEnumVariacaoCustoTipo pEnum);
  static ::vx::enums::TEnumVariacaoCustoTipo VariacaoCustoTipoFromStr(std::string_view pValor);
  static std::string VariacaoCustoTipo(::vx::enums::TEnumVariacaoCustoTipo pEnum);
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
  static std::string PenAtu(::vx::enums::TEnumPenAtu pEnum);
};

}  // namespace vx::enums
