// generated from tools/gen/enums data (tables/ecommerce.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
// E-commerce and partner platform codes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/enums_budgets.h"
#include "enums/par_lista.h"

namespace vx::enums {

// State of an e-commerce order on the sales platform, kept on the budget that the order became and in the log of state changes.
enum TEnumSituacaoEcommerce : uint8_t {
  // No enumerator has an explicit value, so the language numbers them by position: Nulo is 0,
  // PagamentoEmAnalise 1, and RetiradoPeloCliente 12. An entry inserted between PendentePagamento
  // and PagamentoAprovado would move PagamentoAprovado from 3 to 4 and shift the rest with it.
  // With Nulo first, a value-initialised variable starts as Nulo.
  TEnumSituacaoEcommerce_Nulo,
  TEnumSituacaoEcommerce_PagamentoEmAnalise,
  TEnumSituacaoEcommerce_PendentePagamento,
  TEnumSituacaoEcommerce_PagamentoAprovado,
  TEnumSituacaoEcommerce_PagamentoEfetivado,
  TEnumSituacaoEcommerce_ProdutoEnviado,
  TEnumSituacaoEcommerce_ProdutoEntregue,
  // The numbers do not measure progress: PagamentoCancelado (7) follows ProdutoEntregue (6), and
  // ProntoParaRetirada (11) follows Rejeitado (10). Test states by equality, because comparing
  // them with < or > does not tell which order is further along.
  TEnumSituacaoEcommerce_PagamentoCancelado,
  TEnumSituacaoEcommerce_ProblemaNaEntrega,
  TEnumSituacaoEcommerce_Faturado,
  TEnumSituacaoEcommerce_Rejeitado,
  TEnumSituacaoEcommerce_ProntoParaRetirada,
  TEnumSituacaoEcommerce_RetiradoPeloCliente,
};

// Generic code reaches the texts and values of this enumeration through
// EnumInfo<TEnumSituacaoEcommerce>. The specialisation has to be declared before any use that
// would instantiate the template for this type, so it directly follows the enum. Its static
// constexpr members are implicitly inline, which lets several source files include the header
// without duplicate definitions.
template <>
struct EnumInfo<TEnumSituacaoEcommerce> {
  // The view points at a string literal, so it stays valid for the whole run and costs no
  // allocation. It is plain text: renaming the type does not change it.
  static constexpr std::string_view kTypeName = "TEnumSituacaoEcommerce";
  // The template argument fixes the element type, while the length comes from the list. The order
  // repeats the declaration, so the index equals the value: kIdentifiers[9] is
  // TEnumSituacaoEcommerce_Faturado, whose value is 9.
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoEcommerce>({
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
  });
  // Runs parallel to kIdentifiers: the text at index 9 spells the enumerator at index 9. The
  // std::string_view argument is needed because the bare literals would otherwise make an array of
  // const char*. These are source spellings, not the codes exchanged by the converters.
  static constexpr auto kNames = std::to_array<std::string_view>({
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
  });
  // Stops the build when an entry is added to one list alone, or when the literal 13 is not raised
  // with them. It compares lengths only, so two swapped names would still pass; the order has to
  // come right from the data.
  static_assert(kIdentifiers.size() == 13 && kNames.size() == kIdentifiers.size());
  // Evaluated during compilation on the identifiers alone, so a list that it rejects stops the
  // build of each source file that includes this header, before any code can index by enum value.
  static_assert(NumberedFromZero(kIdentifiers));
};

// Order state of the WebStore platform used in order searches: awaiting payment, payment confirmed, order being picked, concluded and shipped, cancelled, delivered.
enum TEnumSearch_statusWebStore : uint8_t {
  // Null takes 0, so the real states run from AguardandoPagamento (1) to Entregue (6). The enum is
  // unscoped and its enumerators land directly in vx::enums, where the long prefix keeps this
  // Cancelado apart from the one of Mercos.
  TEnumSearch_statusWebStore_Null,
  TEnumSearch_statusWebStore_AguardandoPagamento,
  TEnumSearch_statusWebStore_PagamentoConfirmado,
  TEnumSearch_statusWebStore_PedidoEmSeparacao,
  TEnumSearch_statusWebStore_ConcluidoEnviado,
  // Cancelado (5) sits between ConcluidoEnviado (4) and Entregue (6). A range test such as "at
  // least ConcluidoEnviado" would therefore take in cancelled orders as well; name the wanted
  // states one by one.
  TEnumSearch_statusWebStore_Cancelado,
  TEnumSearch_statusWebStore_Entregue,
};

template <>
struct EnumInfo<TEnumSearch_statusWebStore> {
  static constexpr std::string_view kTypeName = "TEnumSearch_statusWebStore";
  static constexpr auto kIdentifiers = std::to_array<TEnumSearch_statusWebStore>({
      TEnumSearch_statusWebStore_Null,
      TEnumSearch_statusWebStore_AguardandoPagamento,
      TEnumSearch_statusWebStore_PagamentoConfirmado,
      TEnumSearch_statusWebStore_PedidoEmSeparacao,
      TEnumSearch_statusWebStore_ConcluidoEnviado,
      TEnumSearch_statusWebStore_Cancelado,
      TEnumSearch_statusWebStore_Entregue,
  });
  // Each text carries the full prefix, so a comparison with the bare word "Cancelado" finds no
  // match here, while "TEnumSearch_statusWebStore_Cancelado" matches at index 5.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumSearch_statusWebStore_Null",
      "TEnumSearch_statusWebStore_AguardandoPagamento",
      "TEnumSearch_statusWebStore_PagamentoConfirmado",
      "TEnumSearch_statusWebStore_PedidoEmSeparacao",
      "TEnumSearch_statusWebStore_ConcluidoEnviado",
      "TEnumSearch_statusWebStore_Cancelado",
      "TEnumSearch_statusWebStore_Entregue",
  });
  static_assert(kIdentifiers.size() == 7 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Assortment kind of a product on the Consistem platform: none, by colour, by colour and size, by selection.
enum TEnumTipoSortimentoConsistem : uint8_t {
  // Nenhuma is 0, so a value-initialised variable means no assortment.
  TEnumTipoSortimentoConsistem_Nenhuma,
  TEnumTipoSortimentoConsistem_Por_Cor,
  // A value of its own (2), not a combination of flags: or-ing Por_Cor (1) with this one gives 3,
  // which is Por_Selecao. Code that asks whether colour matters has to test for both Por_Cor and
  // Por_CoreTamanho.
  TEnumTipoSortimentoConsistem_Por_CoreTamanho,
  TEnumTipoSortimentoConsistem_Por_Selecao,
};

template <>
struct EnumInfo<TEnumTipoSortimentoConsistem> {
  static constexpr std::string_view kTypeName = "TEnumTipoSortimentoConsistem";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoSortimentoConsistem>({
      TEnumTipoSortimentoConsistem_Nenhuma,
      TEnumTipoSortimentoConsistem_Por_Cor,
      TEnumTipoSortimentoConsistem_Por_CoreTamanho,
      TEnumTipoSortimentoConsistem_Por_Selecao,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoSortimentoConsistem_Nenhuma",
      "TEnumTipoSortimentoConsistem_Por_Cor",
      "TEnumTipoSortimentoConsistem_Por_CoreTamanho",
      "TEnumTipoSortimentoConsistem_Por_Selecao",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of surcharge of an order item on the Consistem platform: percentage or amount.
enum TEnumTipoAcrescimoItemConsistem : uint8_t {
  // There is no neutral member here: 0 is Percentual, so a zeroed variable reads as a percentage.
  // That an item has no surcharge cannot be expressed by this type.
  TEnumTipoAcrescimoItemConsistem_Percentual,
  TEnumTipoAcrescimoItemConsistem_Valor,
};

template <>
struct EnumInfo<TEnumTipoAcrescimoItemConsistem> {
  static constexpr std::string_view kTypeName = "TEnumTipoAcrescimoItemConsistem";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoAcrescimoItemConsistem>({
      TEnumTipoAcrescimoItemConsistem_Percentual,
      TEnumTipoAcrescimoItemConsistem_Valor,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoAcrescimoItemConsistem_Percentual",
      "TEnumTipoAcrescimoItemConsistem_Valor",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of discount of an order on the Consistem platform: percentage or amount.
enum TEnumTipoDescontoConsistem : uint8_t {
  // Has the same two meanings and numbers as the surcharge kind, yet is a distinct type. The
  // compiler refuses to pass one where the other is expected, and EnumInfo is selected by type, so
  // each enumeration keeps its own names.
  TEnumTipoDescontoConsistem_Percentual,
  TEnumTipoDescontoConsistem_Valor,
};

template <>
struct EnumInfo<TEnumTipoDescontoConsistem> {
  static constexpr std::string_view kTypeName = "TEnumTipoDescontoConsistem";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoDescontoConsistem>({
      TEnumTipoDescontoConsistem_Percentual,
      TEnumTipoDescontoConsistem_Valor,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoDescontoConsistem_Percentual",
      "TEnumTipoDescontoConsistem_Valor",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of discount of an order item on the Consistem platform: percentage or amount.
enum TEnumTipoDescontoItemConsistem : uint8_t {
  // Separate from the discount kind of the whole order, although Percentual is 0 and Valor is 1 in
  // both. Changing one enumeration therefore leaves the other untouched, and a value moves between
  // them only by an explicit cast.
  TEnumTipoDescontoItemConsistem_Percentual,
  TEnumTipoDescontoItemConsistem_Valor,
};

template <>
struct EnumInfo<TEnumTipoDescontoItemConsistem> {
  static constexpr std::string_view kTypeName = "TEnumTipoDescontoItemConsistem";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoDescontoItemConsistem>({
      TEnumTipoDescontoItemConsistem_Percentual,
      TEnumTipoDescontoItemConsistem_Valor,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoDescontoItemConsistem_Percentual",
      "TEnumTipoDescontoItemConsistem_Valor",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Order states of the Magazord platform that the integration acts on: invoice issued, in transport, delivered, returned to stock, invoice denied.
enum TEnumSituacaoPedidoMagazord : uint8_t {
  // No member stands for "unknown": 0 is already NotaFiscalEmitida. A variable left at zero would
  // look like an order with an issued invoice, so set it before it is read.
  TEnumSituacaoPedidoMagazord_NotaFiscalEmitida,
  TEnumSituacaoPedidoMagazord_Transporte,
  TEnumSituacaoPedidoMagazord_Entregue,
  // A return to stock has two values, this one (3) and DevolvidoEstoqueDepOutros (4). Code that
  // reacts to returned orders in general has to accept both.
  TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDep1,
  TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDepOutros,
  // Being last (5) does not make it the final stage of an order; it only follows the returns in
  // the list, so a "greater than Entregue" test mixes returned orders with denied invoices.
  TEnumSituacaoPedidoMagazord_NotaFiscalDenegada,
};

template <>
struct EnumInfo<TEnumSituacaoPedidoMagazord> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoPedidoMagazord";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoPedidoMagazord>({
      TEnumSituacaoPedidoMagazord_NotaFiscalEmitida,
      TEnumSituacaoPedidoMagazord_Transporte,
      TEnumSituacaoPedidoMagazord_Entregue,
      TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDep1,
      TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDepOutros,
      TEnumSituacaoPedidoMagazord_NotaFiscalDenegada,
  });
  // The two return states differ only in their endings, Dep1 at index 3 and DepOutros at index 4.
  // Keep them in that order, since a swap would leave the count unchanged and give each state the
  // other's name.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumSituacaoPedidoMagazord_NotaFiscalEmitida",
      "TEnumSituacaoPedidoMagazord_Transporte",
      "TEnumSituacaoPedidoMagazord_Entregue",
      "TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDep1",
      "TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDepOutros",
      "TEnumSituacaoPedidoMagazord_NotaFiscalDenegada",
  });
  static_assert(kIdentifiers.size() == 6 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of product derivation on the Magazord platform: colour, size, single, child colour.
enum TEnumTipoDerivacaoMagazord : uint8_t {
  // Cor (0) and CorFilha (3) are separate kinds and not neighbours, so a branch on Cor alone skips
  // child colours, and a range from Cor to CorFilha also takes in Tamanho and Unico.
  TEnumTipoDerivacaoMagazord_Cor,
  TEnumTipoDerivacaoMagazord_Tamanho,
  TEnumTipoDerivacaoMagazord_Unico,
  TEnumTipoDerivacaoMagazord_CorFilha,
};

template <>
struct EnumInfo<TEnumTipoDerivacaoMagazord> {
  static constexpr std::string_view kTypeName = "TEnumTipoDerivacaoMagazord";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoDerivacaoMagazord>({
      TEnumTipoDerivacaoMagazord_Cor,
      TEnumTipoDerivacaoMagazord_Tamanho,
      TEnumTipoDerivacaoMagazord_Unico,
      TEnumTipoDerivacaoMagazord_CorFilha,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoDerivacaoMagazord_Cor",
      "TEnumTipoDerivacaoMagazord_Tamanho",
      "TEnumTipoDerivacaoMagazord_Unico",
      "TEnumTipoDerivacaoMagazord_CorFilha",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of stock on the Magazord platform: physical, forecast, reserved, virtual.
enum TEnumTipoDoEstoqueMagazord : uint8_t {
  // Fisico is 0 and therefore the value of a zeroed variable. The numbers 0 to 3 are list
  // positions; use TipoDeEstoqueToInt for the platform's code instead of relying on the implicit
  // conversion to an integer, which yields the position.
  TEnumTipoDoEstoqueMagazord_Fisico,
  TEnumTipoDoEstoqueMagazord_Previsto,
  TEnumTipoDoEstoqueMagazord_Reservado,
  TEnumTipoDoEstoqueMagazord_Virtual,
};

template <>
struct EnumInfo<TEnumTipoDoEstoqueMagazord> {
  static constexpr std::string_view kTypeName = "TEnumTipoDoEstoqueMagazord";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoDoEstoqueMagazord>({
      TEnumTipoDoEstoqueMagazord_Fisico,
      TEnumTipoDoEstoqueMagazord_Previsto,
      TEnumTipoDoEstoqueMagazord_Reservado,
      TEnumTipoDoEstoqueMagazord_Virtual,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoDoEstoqueMagazord_Fisico",
      "TEnumTipoDoEstoqueMagazord_Previsto",
      "TEnumTipoDoEstoqueMagazord_Reservado",
      "TEnumTipoDoEstoqueMagazord_Virtual",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Order state on the Mercos platform: not defined, cancelled, budget, order.
enum TEnumSituacaoPedidoMercos : uint8_t {
  // NaoDefinido (0) keeps a missing state apart from Cancelado (1). Both come before Orcamento (2)
  // and Pedido (3), so a plain non-zero test lets cancelled orders through.
  TEnumSituacaoPedidoMercos_NaoDefinido,
  TEnumSituacaoPedidoMercos_Cancelado,
  TEnumSituacaoPedidoMercos_Orcamento,
  TEnumSituacaoPedidoMercos_Pedido,
};

template <>
struct EnumInfo<TEnumSituacaoPedidoMercos> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoPedidoMercos";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoPedidoMercos>({
      TEnumSituacaoPedidoMercos_NaoDefinido,
      TEnumSituacaoPedidoMercos_Cancelado,
      TEnumSituacaoPedidoMercos_Orcamento,
      TEnumSituacaoPedidoMercos_Pedido,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumSituacaoPedidoMercos_NaoDefinido",
      "TEnumSituacaoPedidoMercos_Cancelado",
      "TEnumSituacaoPedidoMercos_Orcamento",
      "TEnumSituacaoPedidoMercos_Pedido",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of a business-to-business order on the Mercos platform: not defined, open, concluded; integer codes, -1 for not defined.
enum TEnumStatusB2BMercos : uint8_t {
  // The position 0 held here is not the platform's code, which is -1. The underlying uint8_t
  // cannot hold -1 either: casting -1 to this type gives 255, which matches no enumerator. Go
  // through StatusB2BMercosFromInt and StatusB2BMercosToInt instead of casting.
  TEnumStatusB2BMercos_NaoDefinido,
  TEnumStatusB2BMercos_EmAberto,
  TEnumStatusB2BMercos_Concluido,
};

template <>
struct EnumInfo<TEnumStatusB2BMercos> {
  static constexpr std::string_view kTypeName = "TEnumStatusB2BMercos";
  static constexpr auto kIdentifiers = std::to_array<TEnumStatusB2BMercos>({
      TEnumStatusB2BMercos_NaoDefinido,
      TEnumStatusB2BMercos_EmAberto,
      TEnumStatusB2BMercos_Concluido,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumStatusB2BMercos_NaoDefinido",
      "TEnumStatusB2BMercos_EmAberto",
      "TEnumStatusB2BMercos_Concluido",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Invoicing state of an order on the Mercos platform: not defined, not invoiced, partly invoiced, invoiced.
enum TEnumStatusFaturamentoMercos : uint8_t {
  // NaoDefinido (0) and NaoFaturado (1) are different answers: no known state against known to be
  // not invoiced. Since NaoFaturado is non-zero, using the value as a condition does not tell
  // whether an order was invoiced.
  TEnumStatusFaturamentoMercos_NaoDefinido,
  TEnumStatusFaturamentoMercos_NaoFaturado,
  // Partial invoicing is a state of its own (2), so a comparison with Faturado (3) leaves out
  // orders that have been invoiced in part.
  TEnumStatusFaturamentoMercos_ParcialmenteFaturado,
  TEnumStatusFaturamentoMercos_Faturado,
};

template <>
struct EnumInfo<TEnumStatusFaturamentoMercos> {
  static constexpr std::string_view kTypeName = "TEnumStatusFaturamentoMercos";
  static constexpr auto kIdentifiers = std::to_array<TEnumStatusFaturamentoMercos>({
      TEnumStatusFaturamentoMercos_NaoDefinido,
      TEnumStatusFaturamentoMercos_NaoFaturado,
      TEnumStatusFaturamentoMercos_ParcialmenteFaturado,
      TEnumStatusFaturamentoMercos_Faturado,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumStatusFaturamentoMercos_NaoDefinido",
      "TEnumStatusFaturamentoMercos_NaoFaturado",
      "TEnumStatusFaturamentoMercos_ParcialmenteFaturado",
      "TEnumStatusFaturamentoMercos_Faturado",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of an extra field on the Mercos platform: free text, date, number, time, list, read-only.
enum TEnumTipoCampoExtraMercos : uint8_t {
  // An undefined kind occupies 0, ahead of the kinds listed above, so TextoLivre starts at 1 and
  // SomenteLeitura ends at 6.
  TEnumTipoCampoExtraMercos_NaoDefinido,
  TEnumTipoCampoExtraMercos_TextoLivre,
  TEnumTipoCampoExtraMercos_Data,
  TEnumTipoCampoExtraMercos_Numerico,
  TEnumTipoCampoExtraMercos_Hora,
  TEnumTipoCampoExtraMercos_Lista,
  // Read-only is one kind among the others, not an attribute added to them: a field holds either
  // Data or SomenteLeitura, so the value does not tell what sort of content a read-only field
  // shows.
  TEnumTipoCampoExtraMercos_SomenteLeitura,
};

template <>
struct EnumInfo<TEnumTipoCampoExtraMercos> {
  static constexpr std::string_view kTypeName = "TEnumTipoCampoExtraMercos";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoCampoExtraMercos>({
      TEnumTipoCampoExtraMercos_NaoDefinido,
      TEnumTipoCampoExtraMercos_TextoLivre,
      TEnumTipoCampoExtraMercos_Data,
      TEnumTipoCampoExtraMercos_Numerico,
      TEnumTipoCampoExtraMercos_Hora,
      TEnumTipoCampoExtraMercos_Lista,
      TEnumTipoCampoExtraMercos_SomenteLeitura,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoCampoExtraMercos_NaoDefinido",
      "TEnumTipoCampoExtraMercos_TextoLivre",
      "TEnumTipoCampoExtraMercos_Data",
      "TEnumTipoCampoExtraMercos_Numerico",
      "TEnumTipoCampoExtraMercos_Hora",
      "TEnumTipoCampoExtraMercos_Lista",
      "TEnumTipoCampoExtraMercos_SomenteLeitura",
  });
  static_assert(kIdentifiers.size() == 7 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsEcommerce {
  // The methods here are static and the struct has no data members, so no object is needed. Text
  // comes back as a std::string that the caller owns.
  static std::string SituacaoEcommerceToStr(::vx::enums::TEnumSituacaoEcommerce pEnum);
  // Takes a view, so the caller's text must stay alive during the call. The matching writer is
  // SituacaoEcommerceToStr; the text from the unsuffixed SituacaoEcommerce belongs to a separate
  // conversion.
  static ::vx::enums::TEnumSituacaoEcommerce SituacaoEcommerceFromStr(std::string_view pValor);
  static std::string SituacaoEcommerce(::vx::enums::TEnumSituacaoEcommerce pEnum);
  // Without a suffix this one returns a number, while SituacaoEcommerce returns text. The suffix
  // is no sure guide across enumerations, so check the return type before using a converter.
  static int32_t Search_statusWebStore(::vx::enums::TEnumSearch_statusWebStore pEnum);
  // Reads text even though the unsuffixed method yields an int32_t; that number has to be
  // formatted as text before it could be passed here.
  static ::vx::enums::TEnumSearch_statusWebStore Search_statusWebStoreFromStr(std::string_view pValor);
  static std::string Search_statusWebStoreToStr(::vx::enums::TEnumSearch_statusWebStore pEnum);
  static std::string TEnumTipoSortimentoConsistemToStr(::vx::enums::TEnumTipoSortimentoConsistem pEnum);
  static ::vx::enums::TEnumTipoSortimentoConsistem TEnumTipoSortimentoConsistemFromStr(std::string_view pValor);
  // This method bears the same name as the enumeration, so inside the struct the plain name means
  // the function. That is why the types in these signatures are written with the full
  // ::vx::enums:: qualification; dropping it here would break the declarations.
  static std::string TEnumTipoSortimentoConsistem(::vx::enums::TEnumTipoSortimentoConsistem pEnum);
  static std::string TipoAcrescimoItemConsistemToStr(::vx::enums::TEnumTipoAcrescimoItemConsistem pEnum);
  static ::vx::enums::TEnumTipoAcrescimoItemConsistem TipoAcrescimoItemConsistemFromStr(std::string_view pValor);
  // Returns text, whereas the unsuffixed methods of the two discount kinds below return an
  // int32_t. Code copied from one to the other has to change its result type.
  static std::string TipoAcrescimoItemConsistem(::vx::enums::TEnumTipoAcrescimoItemConsistem pEnum);
  static int32_t TipoDescontoConsistem(::vx::enums::TEnumTipoDescontoConsistem pEnum);
  static ::vx::enums::TEnumTipoDescontoConsistem TipoDescontoConsistemFromStr(std::string_view pValor);
  static std::string TipoDescontoConsistemToStr(::vx::enums::TEnumTipoDescontoConsistem pEnum);
  // Takes the item's discount kind only; passing the order's kind does not compile, so the two
  // cannot be mixed up by accident.
  static int32_t TipoDescontoItemConsistem(::vx::enums::TEnumTipoDescontoItemConsistem pEnum);
  static ::vx::enums::TEnumTipoDescontoItemConsistem TipoDescontoItemConsistemFromStr(std::string_view pValor);
  static std::string TipoDescontoItemConsistemToStr(::vx::enums::TEnumTipoDescontoItemConsistem pEnum);
  static int32_t SituacaoPedidoMagazord(::vx::enums::TEnumSituacaoPedidoMagazord pEnum);
  static ::vx::enums::TEnumSituacaoPedidoMagazord SituacaoPedidoMagazordFromStr(std::string_view pValor);
  static std::string SituacaoPedidoMagazordToStr(::vx::enums::TEnumSituacaoPedidoMagazord pEnum);
  static int32_t TipoDerivacaoMagazord(::vx::enums::TEnumTipoDerivacaoMagazord pEnum);
  static ::vx::enums::TEnumTipoDerivacaoMagazord TipoDerivacaoMagazordFromStr(std::string_view pValor);
  static std::string TipoDerivacaoMagazordToStr(::vx::enums::TEnumTipoDerivacaoMagazord pEnum);
  // Goes in one direction: the struct declares no reader for the stock kind. The name omits the
  // platform, and only the parameter type ties it to Magazord.
  static int32_t TipoDeEstoqueToInt(::vx::enums::TEnumTipoDoEstoqueMagazord pEnum);
  static std::string SituacaoPedidoMercosToStr(::vx::enums::TEnumSituacaoPedidoMercos pEnum);
  static ::vx::enums::TEnumSituacaoPedidoMercos SituacaoPedidoMercosFromStr(std::string_view pValor);
  static std::string SituacaoPedidoMercos(::vx::enums::TEnumSituacaoPedidoMercos pEnum);
  // The result is signed and wider than the enum because the code for NaoDefinido is -1, which the
  // uint8_t behind the enumeration cannot represent.
  static int32_t StatusB2BMercosToInt(::vx::enums::TEnumStatusB2BMercos pEnum);
  // Takes the integer code, not the enumerator's position; the two differ at least for
  // NaoDefinido, with code -1 and position 0.
  static ::vx::enums::TEnumStatusB2BMercos StatusB2BMercosFromInt(int32_t pValor);
  static std::string StatusB2BMercos(::vx::enums::TEnumStatusB2BMercos pEnum);
  static std::string StatusFaturamentoMercosToStr(::vx::enums::TEnumStatusFaturamentoMercos pEnum);
  static ::vx::enums::TEnumStatusFaturamentoMercos StatusFaturamentoMercosFromStr(std::string_view pValor);
  static std::string StatusFaturamentoMercos(::vx::enums::TEnumStatusFaturamentoMercos pEnum);
  // The three methods for extra fields follow the text pattern: this one and
  // TipoCampoExtraMercosFromStr are the two directions, and the unsuffixed method gives a further
  // text for the same value.
  static std::string TipoCampoExtraMercosToStr(::vx::enums::TEnumTipoCampoExtraMercos pEnum);
  static ::vx::enums::TEnumTipoCampoExtraMercos TipoCampoExtraMercosFromStr(std::string_view pValor);
  static std::string TipoCampoExtraMercos(::vx::enums::TEnumTipoCampoExtraMercos pEnum);
  // The receipt kind of a payment-method name reported by the Skyhub platform.
  static ::vx::enums::TEnumRecebimentoOrc RecebimentoFromSkyhub(std::string_view pValor);
  // The receipt kind of a payment-method name reported by the WebStore platform.
  static ::vx::enums::TEnumRecebimentoOrc RecebimentoFromWebStore(std::string_view pValor);
};

}  // namespace vx::enums
