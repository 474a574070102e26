#pragma once
// generated from the enumeration tables; edit the tables' source, not this file
// E-commerce and partner platform codes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"
#include "enums/enums_budgets.h"

namespace vx::enums {

// State of an e-commerce order on the sales platform, kept on the budget that the order became and in the log of state changes.
enum TEnumSituacaoEcommerce : uint8_t {
  TEnumSituacaoEcommerce_Nulo,
  TEnumSituacaoEcommerce_PagamentoEmAnalise,
  TEnumSituacaoEcommerce_PendentePagamento,
  TEnumSituacaoEcommerce_PagamentoAprovado,
  TEnumSituacaoEcommerce_PagamentoEfetivado,
  TEnumSituacaoEcommerce_ProdutoEnviado,
  TEnumSituacaoEcommerce_ProdutoEntregue,
  TEnumSituacaoEcommerce_PagamentoCancelado,
  TEnumSituacaoEcommerce_ProblemaNaEntrega,
  TEnumSituacaoEcommerce_Faturado,
  TEnumSituacaoEcommerce_Rejeitado,
  TEnumSituacaoEcommerce_ProntoParaRetirada,
  TEnumSituacaoEcommerce_RetiradoPeloCliente,
};

template <>
struct EnumInfo<TEnumSituacaoEcommerce> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoEcommerce";
  static constexpr std::array<TEnumSituacaoEcommerce, 13> kIdentifiers = {
      TEnumSituacaoEcommerce_Nulo,
      TEnumSituacaoEcommerce_PagamentoEmAnalise,
      TEnumSituacaoEcommerce_PendentePagamento,
      TEnumSituacaoEcommerce_PagamentoAprovado,
      TEnumSituacaoEcommerce_PagamentoEfetivado,
      TEnumSituacaoEcommerce_ProdutoEnviado,
      TEnumSituacaoEcommerce_ProdutoEntregue,
      TEnumSituacaoEcommerce_PagamentoCancelado,
      TEnumSituacaoEcommerce_ProblemaNaEntrega,
      TEnumSituacaoEcommerce_Faturado,
      TEnumSituacaoEcommerce_Rejeitado,
      TEnumSituacaoEcommerce_ProntoParaRetirada,
      TEnumSituacaoEcommerce_RetiradoPeloCliente,
  };
  static constexpr std::array<std::string_view, 13> kNames = {
      "TEnumSituacaoEcommerce_Nulo",
      "TEnumSituacaoEcommerce_PagamentoEmAnalise",
      "TEnumSituacaoEcommerce_PendentePagamento",
      "TEnumSituacaoEcommerce_PagamentoAprovado",
      "TEnumSituacaoEcommerce_PagamentoEfetivado",
      "TEnumSituacaoEcommerce_ProdutoEnviado",
      "TEnumSituacaoEcommerce_ProdutoEntregue",
      "TEnumSituacaoEcommerce_PagamentoCancelado",
      "TEnumSituacaoEcommerce_ProblemaNaEntrega",
      "TEnumSituacaoEcommerce_Faturado",
      "TEnumSituacaoEcommerce_Rejeitado",
      "TEnumSituacaoEcommerce_ProntoParaRetirada",
      "TEnumSituacaoEcommerce_RetiradoPeloCliente",
  };
};

// Order state of the WebStore platform used in order searches: awaiting payment, payment confirmed, order being picked, concluded and shipped, cancelled, delivered.
enum TEnumSearch_statusWebStore : uint8_t {
  TEnumSearch_statusWebStore_Null,
  TEnumSearch_statusWebStore_AguardandoPagamento,
  TEnumSearch_statusWebStore_PagamentoConfirmado,
  TEnumSearch_statusWebStore_PedidoEmSeparacao,
  TEnumSearch_statusWebStore_ConcluidoEnviado,
  TEnumSearch_statusWebStore_Cancelado,
  TEnumSearch_statusWebStore_Entregue,
};

template <>
struct EnumInfo<TEnumSearch_statusWebStore> {
  static constexpr std::string_view kTypeName = "TEnumSearch_statusWebStore";
  static constexpr std::array<TEnumSearch_statusWebStore, 7> kIdentifiers = {
      TEnumSearch_statusWebStore_Null,
      TEnumSearch_statusWebStore_AguardandoPagamento,
      TEnumSearch_statusWebStore_PagamentoConfirmado,
      TEnumSearch_statusWebStore_PedidoEmSeparacao,
      TEnumSearch_statusWebStore_ConcluidoEnviado,
      TEnumSearch_statusWebStore_Cancelado,
      TEnumSearch_statusWebStore_Entregue,
  };
  static constexpr std::array<std::string_view, 7> kNames = {
      "TEnumSearch_statusWebStore_Null",
      "TEnumSearch_statusWebStore_AguardandoPagamento",
      "TEnumSearch_statusWebStore_PagamentoConfirmado",
      "TEnumSearch_statusWebStore_PedidoEmSeparacao",
      "TEnumSearch_statusWebStore_ConcluidoEnviado",
      "TEnumSearch_statusWebStore_Cancelado",
      "TEnumSearch_statusWebStore_Entregue",
  };
};

// Assortment kind of a product on the Consistem platform: none, by colour, by colour and size, by selection.
enum TEnumTipoSortimentoConsistem : uint8_t {
  TEnumTipoSortimentoConsistem_Nenhuma,
  TEnumTipoSortimentoConsistem_Por_Cor,
  TEnumTipoSortimentoConsistem_Por_CoreTamanho,
  TEnumTipoSortimentoConsistem_Por_Selecao,
};

template <>
struct EnumInfo<TEnumTipoSortimentoConsistem> {
  static constexpr std::string_view kTypeName = "TEnumTipoSortimentoConsistem";
  static constexpr std::array<TEnumTipoSortimentoConsistem, 4> kIdentifiers = {
      TEnumTipoSortimentoConsistem_Nenhuma,
      TEnumTipoSortimentoConsistem_Por_Cor,
      TEnumTipoSortimentoConsistem_Por_CoreTamanho,
      TEnumTipoSortimentoConsistem_Por_Selecao,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "TEnumTipoSortimentoConsistem_Nenhuma",
      "TEnumTipoSortimentoConsistem_Por_Cor",
      "TEnumTipoSortimentoConsistem_Por_CoreTamanho",
      "TEnumTipoSortimentoConsistem_Por_Selecao",
  };
};

// Kind of surcharge of an order item on the Consistem platform: percentage or amount.
enum TEnumTipoAcrescimoItemConsistem : uint8_t {
  TEnumTipoAcrescimoItemConsistem_Percentual,
  TEnumTipoAcrescimoItemConsistem_Valor,
};

template <>
struct EnumInfo<TEnumTipoAcrescimoItemConsistem> {
  static constexpr std::string_view kTypeName = "TEnumTipoAcrescimoItemConsistem";
  static constexpr std::array<TEnumTipoAcrescimoItemConsistem, 2> kIdentifiers = {
      TEnumTipoAcrescimoItemConsistem_Percentual,
      TEnumTipoAcrescimoItemConsistem_Valor,
  };
  static constexpr std::array<std::string_view, 2> kNames = {
      "TEnumTipoAcrescimoItemConsistem_Percentual",
      "TEnumTipoAcrescimoItemConsistem_Valor",
  };
};

// Kind of discount of an order on the Consistem platform: percentage or amount.
enum TEnumTipoDescontoConsistem : uint8_t {
  TEnumTipoDescontoConsistem_Percentual,
  TEnumTipoDescontoConsistem_Valor,
};

template <>
struct EnumInfo<TEnumTipoDescontoConsistem> {
  static constexpr std::string_view kTypeName = "TEnumTipoDescontoConsistem";
  static constexpr std::array<TEnumTipoDescontoConsistem, 2> kIdentifiers = {
      TEnumTipoDescontoConsistem_Percentual,
      TEnumTipoDescontoConsistem_Valor,
  };
  static constexpr std::array<std::string_view, 2> kNames = {
      "TEnumTipoDescontoConsistem_Percentual",
      "TEnumTipoDescontoConsistem_Valor",
  };
};

// Kind of discount of an order item on the Consistem platform: percentage or amount.
enum TEnumTipoDescontoItemConsistem : uint8_t {
  TEnumTipoDescontoItemConsistem_Percentual,
  TEnumTipoDescontoItemConsistem_Valor,
};

template <>
struct EnumInfo<TEnumTipoDescontoItemConsistem> {
  static constexpr std::string_view kTypeName = "TEnumTipoDescontoItemConsistem";
  static constexpr std::array<TEnumTipoDescontoItemConsistem, 2> kIdentifiers = {
      TEnumTipoDescontoItemConsistem_Percentual,
      TEnumTipoDescontoItemConsistem_Valor,
  };
  static constexpr std::array<std::string_view, 2> kNames = {
      "TEnumTipoDescontoItemConsistem_Percentual",
      "TEnumTipoDescontoItemConsistem_Valor",
  };
};

// Order states of the Magazord platform that the integration acts on: invoice issued, in transport, delivered, returned to stock, invoice denied.
enum TEnumSituacaoPedidoMagazord : uint8_t {
  TEnumSituacaoPedidoMagazord_NotaFiscalEmitida,
  TEnumSituacaoPedidoMagazord_Transporte,
  TEnumSituacaoPedidoMagazord_Entregue,
  TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDep1,
  TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDepOutros,
  TEnumSituacaoPedidoMagazord_NotaFiscalDenegada,
};

template <>
struct EnumInfo<TEnumSituacaoPedidoMagazord> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoPedidoMagazord";
  static constexpr std::array<TEnumSituacaoPedidoMagazord, 6> kIdentifiers = {
      TEnumSituacaoPedidoMagazord_NotaFiscalEmitida,
      TEnumSituacaoPedidoMagazord_Transporte,
      TEnumSituacaoPedidoMagazord_Entregue,
      TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDep1,
      TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDepOutros,
      TEnumSituacaoPedidoMagazord_NotaFiscalDenegada,
  };
  static constexpr std::array<std::string_view, 6> kNames = {
      "TEnumSituacaoPedidoMagazord_NotaFiscalEmitida",
      "TEnumSituacaoPedidoMagazord_Transporte",
      "TEnumSituacaoPedidoMagazord_Entregue",
      "TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDep1",
      "TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDepOutros",
      "TEnumSituacaoPedidoMagazord_NotaFiscalDenegada",
  };
};

// Kind of product derivation on the Magazord platform: colour, size, single, child colour.
enum TEnumTipoDerivacaoMagazord : uint8_t {
  TEnumTipoDerivacaoMagazord_Cor,
  TEnumTipoDerivacaoMagazord_Tamanho,
  TEnumTipoDerivacaoMagazord_Unico,
  TEnumTipoDerivacaoMagazord_CorFilha,
};

template <>
struct EnumInfo<TEnumTipoDerivacaoMagazord> {
  static constexpr std::string_view kTypeName = "TEnumTipoDerivacaoMagazord";
  static constexpr std::array<TEnumTipoDerivacaoMagazord, 4> kIdentifiers = {
      TEnumTipoDerivacaoMagazord_Cor,
      TEnumTipoDerivacaoMagazord_Tamanho,
      TEnumTipoDerivacaoMagazord_Unico,
      TEnumTipoDerivacaoMagazord_CorFilha,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "TEnumTipoDerivacaoMagazord_Cor",
      "TEnumTipoDerivacaoMagazord_Tamanho",
      "TEnumTipoDerivacaoMagazord_Unico",
      "TEnumTipoDerivacaoMagazord_CorFilha",
  };
};

// Kind of stock on the Magazord platform: physical, forecast, reserved, virtual.
enum TEnumTipoDoEstoqueMagazord : uint8_t {
  TEnumTipoDoEstoqueMagazord_Fisico,
  TEnumTipoDoEstoqueMagazord_Previsto,
  TEnumTipoDoEstoqueMagazord_Reservado,
  TEnumTipoDoEstoqueMagazord_Virtual,
};

template <>
struct EnumInfo<TEnumTipoDoEstoqueMagazord> {
  static constexpr std::string_view kTypeName = "TEnumTipoDoEstoqueMagazord";
  static constexpr std::array<TEnumTipoDoEstoqueMagazord, 4> kIdentifiers = {
      TEnumTipoDoEstoqueMagazord_Fisico,
      TEnumTipoDoEstoqueMagazord_Previsto,
      TEnumTipoDoEstoqueMagazord_Reservado,
      TEnumTipoDoEstoqueMagazord_Virtual,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "TEnumTipoDoEstoqueMagazord_Fisico",
      "TEnumTipoDoEstoqueMagazord_Previsto",
      "TEnumTipoDoEstoqueMagazord_Reservado",
      "TEnumTipoDoEstoqueMagazord_Virtual",
  };
};

// Order state on the Mercos platform: not defined, cancelled, budget, order.
enum TEnumSituacaoPedidoMercos : uint8_t {
  TEnumSituacaoPedidoMercos_NaoDefinido,
  TEnumSituacaoPedidoMercos_Cancelado,
  TEnumSituacaoPedidoMercos_Orcamento,
  TEnumSituacaoPedidoMercos_Pedido,
};

template <>
struct EnumInfo<TEnumSituacaoPedidoMercos> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoPedidoMercos";
  static constexpr std::array<TEnumSituacaoPedidoMercos, 4> kIdentifiers = {
      TEnumSituacaoPedidoMercos_NaoDefinido,
      TEnumSituacaoPedidoMercos_Cancelado,
      TEnumSituacaoPedidoMercos_Orcamento,
      TEnumSituacaoPedidoMercos_Pedido,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "TEnumSituacaoPedidoMercos_NaoDefinido",
      "TEnumSituacaoPedidoMercos_Cancelado",
      "TEnumSituacaoPedidoMercos_Orcamento",
      "TEnumSituacaoPedidoMercos_Pedido",
  };
};

// State of a business-to-business order on the Mercos platform: not defined, open, concluded; integer codes, -1 for not defined.
enum TEnumStatusB2BMercos : uint8_t {
  TEnumStatusB2BMercos_NaoDefinido,
  TEnumStatusB2BMercos_EmAberto,
  TEnumStatusB2BMercos_Concluido,
};

template <>
struct EnumInfo<TEnumStatusB2BMercos> {
  static constexpr std::string_view kTypeName = "TEnumStatusB2BMercos";
  static constexpr std::array<TEnumStatusB2BMercos, 3> kIdentifiers = {
      TEnumStatusB2BMercos_NaoDefinido,
      TEnumStatusB2BMercos_EmAberto,
      TEnumStatusB2BMercos_Concluido,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "TEnumStatusB2BMercos_NaoDefinido",
      "TEnumStatusB2BMercos_EmAberto",
      "TEnumStatusB2BMercos_Concluido",
  };
};

// Invoicing state of an order on the Mercos platform: not defined, not invoiced, partly invoiced, invoiced.
enum TEnumStatusFaturamentoMercos : uint8_t {
  TEnumStatusFaturamentoMercos_NaoDefinido,
  TEnumStatusFaturamentoMercos_NaoFaturado,
  TEnumStatusFaturamentoMercos_ParcialmenteFaturado,
  TEnumStatusFaturamentoMercos_Faturado,
};

template <>
struct EnumInfo<TEnumStatusFaturamentoMercos> {
  static constexpr std::string_view kTypeName = "TEnumStatusFaturamentoMercos";
  static constexpr std::array<TEnumStatusFaturamentoMercos, 4> kIdentifiers = {
      TEnumStatusFaturamentoMercos_NaoDefinido,
      TEnumStatusFaturamentoMercos_NaoFaturado,
      TEnumStatusFaturamentoMercos_ParcialmenteFaturado,
      TEnumStatusFaturamentoMercos_Faturado,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "TEnumStatusFaturamentoMercos_NaoDefinido",
      "TEnumStatusFaturamentoMercos_NaoFaturado",
      "TEnumStatusFaturamentoMercos_ParcialmenteFaturado",
      "TEnumStatusFaturamentoMercos_Faturado",
  };
};

// Kind of an extra field on the Mercos platform: free text, date, number, time, list, read-only.
enum TEnumTipoCampoExtraMercos : uint8_t {
  TEnumTipoCampoExtraMercos_NaoDefinido,
  TEnumTipoCampoExtraMercos_TextoLivre,
  TEnumTipoCampoExtraMercos_Data,
  TEnumTipoCampoExtraMercos_Numerico,
  TEnumTipoCampoExtraMercos_Hora,
  TEnumTipoCampoExtraMercos_Lista,
  TEnumTipoCampoExtraMercos_SomenteLeitura,
};

template <>
struct EnumInfo<TEnumTipoCampoExtraMercos> {
  static constexpr std::string_view kTypeName = "TEnumTipoCampoExtraMercos";
  static constexpr std::array<TEnumTipoCampoExtraMercos, 7> kIdentifiers = {
      TEnumTipoCampoExtraMercos_NaoDefinido,
      TEnumTipoCampoExtraMercos_TextoLivre,
      TEnumTipoCampoExtraMercos_Data,
      TEnumTipoCampoExtraMercos_Numerico,
      TEnumTipoCampoExtraMercos_Hora,
      TEnumTipoCampoExtraMercos_Lista,
      TEnumTipoCampoExtraMercos_SomenteLeitura,
  };
  static constexpr std::array<std::string_view, 7> kNames = {
      "TEnumTipoCampoExtraMercos_NaoDefinido",
      "TEnumTipoCampoExtraMercos_TextoLivre",
      "TEnumTipoCampoExtraMercos_Data",
      "TEnumTipoCampoExtraMercos_Numerico",
      "TEnumTipoCampoExtraMercos_Hora",
      "TEnumTipoCampoExtraMercos_Lista",
      "TEnumTipoCampoExtraMercos_SomenteLeitura",
  };
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsEcommerce {
  static std::string SituacaoEcommerceToStr(::vx::enums::TEnumSituacaoEcommerce pEnum);
  static ::vx::enums::TEnumSituacaoEcommerce SituacaoEcommerceFromStr(std::string_view pValor);
  static std::string SituacaoEcommerce(::vx::enums::TEnumSituacaoEcommerce pEnum);
  static int32_t Search_statusWebStore(::vx::enums::TEnumSearch_statusWebStore pEnum);
  static ::vx::enums::TEnumSearch_statusWebStore Search_statusWebStoreFromStr(std::string_view pValor);
  static std::string Search_statusWebStoreToStr(::vx::enums::TEnumSearch_statusWebStore pEnum);
  static std::string TEnumTipoSortimentoConsistemToStr(::vx::enums::TEnumTipoSortimentoConsistem pEnum);
  static ::vx::enums::TEnumTipoSortimentoConsistem TEnumTipoSortimentoConsistemFromStr(std::string_view pValor);
  static std::string TEnumTipoSortimentoConsistem(::vx::enums::TEnumTipoSortimentoConsistem pEnum);
  static std::string TipoAcrescimoItemConsistemToStr(::vx::enums::TEnumTipoAcrescimoItemConsistem pEnum);
  static ::vx::enums::TEnumTipoAcrescimoItemConsistem TipoAcrescimoItemConsistemFromStr(std::string_view pValor);
  static std::string TipoAcrescimoItemConsistem(::vx::enums::TEnumTipoAcrescimoItemConsistem pEnum);
  static int32_t TipoDescontoConsistem(::vx::enums::TEnumTipoDescontoConsistem pEnum);
  static ::vx::enums::TEnumTipoDescontoConsistem TipoDescontoConsistemFromStr(std::string_view pValor);
  static std::string TipoDescontoConsistemToStr(::vx::enums::TEnumTipoDescontoConsistem pEnum);
  static int32_t TipoDescontoItemConsistem(::vx::enums::TEnumTipoDescontoItemConsistem pEnum);
  static ::vx::enums::TEnumTipoDescontoItemConsistem TipoDescontoItemConsistemFromStr(std::string_view pValor);
  static std::string TipoDescontoItemConsistemToStr(::vx::enums::TEnumTipoDescontoItemConsistem pEnum);
  static int32_t SituacaoPedidoMagazord(::vx::enums::TEnumSituacaoPedidoMagazord pEnum);
  static ::vx::enums::TEnumSituacaoPedidoMagazord SituacaoPedidoMagazordFromStr(std::string_view pValor);
  static std::string SituacaoPedidoMagazordToStr(::vx::enums::TEnumSituacaoPedidoMagazord pEnum);
  static int32_t TipoDerivacaoMagazord(::vx::enums::TEnumTipoDerivacaoMagazord pEnum);
  static ::vx::enums::TEnumTipoDerivacaoMagazord TipoDerivacaoMagazordFromStr(std::string_view pValor);
  static std::string TipoDerivacaoMagazordToStr(::vx::enums::TEnumTipoDerivacaoMagazord pEnum);
  static int32_t TipoDeEstoqueToInt(::vx::enums::TEnumTipoDoEstoqueMagazord pEnum);
  static std::string SituacaoPedidoMercosToStr(::vx::enums::TEnumSituacaoPedidoMercos pEnum);
  static ::vx::enums::TEnumSituacaoPedidoMercos SituacaoPedidoMercosFromStr(std::string_view pValor);
  static std::string SituacaoPedidoMercos(::vx::enums::TEnumSituacaoPedidoMercos pEnum);
  static int32_t StatusB2BMercosToInt(::vx::enums::TEnumStatusB2BMercos pEnum);
  static ::vx::enums::TEnumStatusB2BMercos StatusB2BMercosFromInt(int32_t pValor);
  static std::string StatusB2BMercos(::vx::enums::TEnumStatusB2BMercos pEnum);
  static std::string StatusFaturamentoMercosToStr(::vx::enums::TEnumStatusFaturamentoMercos pEnum);
  static ::vx::enums::TEnumStatusFaturamentoMercos StatusFaturamentoMercosFromStr(std::string_view pValor);
  static std::string StatusFaturamentoMercos(::vx::enums::TEnumStatusFaturamentoMercos pEnum);
  static std::string TipoCampoExtraMercosToStr(::vx::enums::TEnumTipoCampoExtraMercos pEnum);
  static ::vx::enums::TEnumTipoCampoExtraMercos TipoCampoExtraMercosFromStr(std::string_view pValor);
  static std::string TipoCampoExtraMercos(::vx::enums::TEnumTipoCampoExtraMercos pEnum);
  // The receipt kind of a payment-method name reported by the Skyhub platform.
  static ::vx::enums::TEnumRecebimentoOrc RecebimentoFromSkyhub(std::string_view pValor);
  // The receipt kind of a payment-method name reported by the WebStore platform.
  static ::vx::enums::TEnumRecebimentoOrc RecebimentoFromWebStore(std::string_view pValor);
};

}  // namespace vx::enums
