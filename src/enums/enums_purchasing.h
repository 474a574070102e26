// generated from tools/gen/enums data (tables/purchasing.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
// Purchasing, quotations and tasks.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"

namespace vx::enums {

// State of a purchase quotation: open, cancelled, sent to the suppliers, finalised.
enum TEnumSituacaoCotacao : uint8_t {
  // Values are implicit and count from 0, so inserting or moving an enumerator renumbers those
  // after it. The enum is unscoped: its names land directly in vx::enums, which is why each
  // carries the type name as a prefix. It also converts to an integer without a cast.
  TEnumSituacaoCotacao_Aberta,
  TEnumSituacaoCotacao_Cancelada,
  TEnumSituacaoCotacao_EnviadaFornecedor,
  TEnumSituacaoCotacao_Finalizada,
};

// A full specialization has to be declared before anything uses EnumInfo for this type, hence its
// place directly after the enum. It describes the C++ identifiers only; the one-letter codes are
// kept in tables next to the converters.
template <>
struct EnumInfo<TEnumSituacaoCotacao> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoCotacao";
  // Listed in declaration order, so each enumerator stands at the index equal to its value:
  // EnviadaFornecedor is 2 and sits at index 2. Static constexpr members are implicitly inline, so
  // the header can be included in many sources without duplicate definitions.
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoCotacao>({
      TEnumSituacaoCotacao_Aberta,
      TEnumSituacaoCotacao_Cancelada,
      TEnumSituacaoCotacao_EnviadaFornecedor,
      TEnumSituacaoCotacao_Finalizada,
  });
  // Runs parallel to kIdentifiers: entry i is the spelling of identifier i, with the full prefix.
  // These are not the texts the converters read or write; for Aberta the name is
  // "TEnumSituacaoCotacao_Aberta" and the code is "A".
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumSituacaoCotacao_Aberta",
      "TEnumSituacaoCotacao_Cancelada",
      "TEnumSituacaoCotacao_EnviadaFornecedor",
      "TEnumSituacaoCotacao_Finalizada",
  });
  // Ties both lists to the four enumerators. Adding a state means extending the enum, both lists
  // and this number together. Only lengths are compared, so the pairing of names and identifiers
  // rests on their order.
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  // Evaluated wherever the header is compiled. Giving an enumerator an explicit value, or listing
  // the identifiers in another order, would break the match between value and index.
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of a quotation at one supplier: open, cancelled, sent, answer received.
enum TEnumSituacaoCotacaoFornecedor : uint8_t {
  // Aberta, Cancelada and the sent state have the same numbers as in TEnumSituacaoCotacao, but 3
  // is Recebida here and Finalizada there. Do not carry a number from one enum to the other.
  TEnumSituacaoCotacaoFornecedor_Aberta,
  TEnumSituacaoCotacaoFornecedor_Cancelada,
  TEnumSituacaoCotacaoFornecedor_Enviada,
  TEnumSituacaoCotacaoFornecedor_Recebida,
};

template <>
struct EnumInfo<TEnumSituacaoCotacaoFornecedor> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoCotacaoFornecedor";
  // Recebida is the last entry, with value 3 at index 3.
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoCotacaoFornecedor>({
      TEnumSituacaoCotacaoFornecedor_Aberta,
      TEnumSituacaoCotacaoFornecedor_Cancelada,
      TEnumSituacaoCotacaoFornecedor_Enviada,
      TEnumSituacaoCotacaoFornecedor_Recebida,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumSituacaoCotacaoFornecedor_Aberta",
      "TEnumSituacaoCotacaoFornecedor_Cancelada",
      "TEnumSituacaoCotacaoFornecedor_Enviada",
      "TEnumSituacaoCotacaoFornecedor_Recebida",
  });
  // The 4 counts this enum's own states; it equals the number in the quotation's EnumInfo, but the
  // two change independently.
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of an item of a purchase quotation: open, cancelled, finalised.
enum TEnumSituacaoItemCotacao : uint8_t {
  // Finalizada is 2 here but 3 in TEnumSituacaoCotacao, because items have no sent state in
  // between. Convert between the two by name, not by number.
  TEnumSituacaoItemCotacao_Aberta,
  TEnumSituacaoItemCotacao_Cancelada,
  TEnumSituacaoItemCotacao_Finalizada,
};

template <>
struct EnumInfo<TEnumSituacaoItemCotacao> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoItemCotacao";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoItemCotacao>({
      TEnumSituacaoItemCotacao_Aberta,
      TEnumSituacaoItemCotacao_Cancelada,
      TEnumSituacaoItemCotacao_Finalizada,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumSituacaoItemCotacao_Aberta",
      "TEnumSituacaoItemCotacao_Cancelada",
      "TEnumSituacaoItemCotacao_Finalizada",
  });
  // Three states, so both lists hold indexes 0 to 2.
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of a quotation item at one supplier: open, cancelled, answer received.
enum TEnumSituacaoItemFornecedor : uint8_t {
  // Recebida is 2 here and 3 in TEnumSituacaoCotacaoFornecedor, so the state of an item and that
  // of the supplier's quotation cannot be compared as numbers.
  TEnumSituacaoItemFornecedor_Aberta,
  TEnumSituacaoItemFornecedor_Cancelada,
  TEnumSituacaoItemFornecedor_Recebida,
};

template <>
struct EnumInfo<TEnumSituacaoItemFornecedor> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoItemFornecedor";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoItemFornecedor>({
      TEnumSituacaoItemFornecedor_Aberta,
      TEnumSituacaoItemFornecedor_Cancelada,
      TEnumSituacaoItemFornecedor_Recebida,
  });
  // The type name is part of each string, which keeps "TEnumSituacaoItemFornecedor_Aberta"
  // distinct from the Aberta of the other enums.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumSituacaoItemFornecedor_Aberta",
      "TEnumSituacaoItemFornecedor_Cancelada",
      "TEnumSituacaoItemFornecedor_Recebida",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Whether a supplier won a quotation item: the codes "T" and "F".
enum TEnumSituacaoItemFornecedorVencedor : uint8_t {
  // True is 0 and False is 1, the reverse of bool. As the enum converts to an integer without a
  // cast, if (value) would be taken for False, and a zero-initialised variable means True. Compare
  // with the enumerators explicitly.
  TEnumSituacaoItemFornecedorVencedor_True,
  TEnumSituacaoItemFornecedorVencedor_False,
};

template <>
struct EnumInfo<TEnumSituacaoItemFornecedorVencedor> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoItemFornecedorVencedor";
  // True comes first because the list follows the numeric values; swapping the entries would put
  // value 1 at index 0.
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoItemFornecedorVencedor>({
      TEnumSituacaoItemFornecedorVencedor_True,
      TEnumSituacaoItemFornecedorVencedor_False,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumSituacaoItemFornecedorVencedor_True",
      "TEnumSituacaoItemFornecedorVencedor_False",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Format in which a quotation is exported for a supplier: JSON or a spreadsheet.
enum TEnumTipoExportacaoCotacaoFornecedor : uint8_t {
  // A zero-initialised value means JSON, so a forgotten assignment looks like a deliberate choice
  // of that format.
  TEnumTipoExportacaoCotacaoFornecedor_JSON,
  TEnumTipoExportacaoCotacaoFornecedor_Excel,
};

template <>
struct EnumInfo<TEnumTipoExportacaoCotacaoFornecedor> {
  static constexpr std::string_view kTypeName = "TEnumTipoExportacaoCotacaoFornecedor";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoExportacaoCotacaoFornecedor>({
      TEnumTipoExportacaoCotacaoFornecedor_JSON,
      TEnumTipoExportacaoCotacaoFornecedor_Excel,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoExportacaoCotacaoFornecedor_JSON",
      "TEnumTipoExportacaoCotacaoFornecedor_Excel",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of a purchase order: open, cancelled, delivered, refused, approved.
enum TEnumSituacaoPedidoDeCompra : uint8_t {
  // Reprovado is 3 and Aprovado 4, while their codes are "0" and "2". Numbers and codes are
  // separate schemes, and SituacaoPedidoDeCompraToStr and SituacaoPedidoDeCompraFromStr translate
  // between them.
  TEnumSituacaoPedidoDeCompra_Aberto,
  TEnumSituacaoPedidoDeCompra_Cancelado,
  TEnumSituacaoPedidoDeCompra_Entregue,
  TEnumSituacaoPedidoDeCompra_Reprovado,
  TEnumSituacaoPedidoDeCompra_Aprovado,
};

template <>
struct EnumInfo<TEnumSituacaoPedidoDeCompra> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoPedidoDeCompra";
  // The order is that of the values and not of the codes: "0" belongs to index 3 and "2" to index
  // 4.
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoPedidoDeCompra>({
      TEnumSituacaoPedidoDeCompra_Aberto,
      TEnumSituacaoPedidoDeCompra_Cancelado,
      TEnumSituacaoPedidoDeCompra_Entregue,
      TEnumSituacaoPedidoDeCompra_Reprovado,
      TEnumSituacaoPedidoDeCompra_Aprovado,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumSituacaoPedidoDeCompra_Aberto",
      "TEnumSituacaoPedidoDeCompra_Cancelado",
      "TEnumSituacaoPedidoDeCompra_Entregue",
      "TEnumSituacaoPedidoDeCompra_Reprovado",
      "TEnumSituacaoPedidoDeCompra_Aprovado",
  });
  // Five states here against three for an order item, so an index valid for this type can be out
  // of range for the item's lists.
  static_assert(kIdentifiers.size() == 5 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of an item of a purchase order: open, cancelled, delivered.
enum TEnumSituacaoPedidoDeCompraItem : uint8_t {
  // The three values equal the first three of TEnumSituacaoPedidoDeCompra, but the types are
  // distinct and one does not convert implicitly to the other.
  TEnumSituacaoPedidoDeCompraItem_Aberto,
  TEnumSituacaoPedidoDeCompraItem_Cancelado,
  TEnumSituacaoPedidoDeCompraItem_Entregue,
};

template <>
struct EnumInfo<TEnumSituacaoPedidoDeCompraItem> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoPedidoDeCompraItem";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoPedidoDeCompraItem>({
      TEnumSituacaoPedidoDeCompraItem_Aberto,
      TEnumSituacaoPedidoDeCompraItem_Cancelado,
      TEnumSituacaoPedidoDeCompraItem_Entregue,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumSituacaoPedidoDeCompraItem_Aberto",
      "TEnumSituacaoPedidoDeCompraItem_Cancelado",
      "TEnumSituacaoPedidoDeCompraItem_Entregue",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Origin of a stock replenishment requirement: a replenishment order, a budget, or a sale.
enum TEnumSituacaoOrigemIVO : uint8_t {
  // Zero is PedidoReposicao, so a zero-initialised value coincides with the default
  // OrigemIVOFromStr gives for unknown text.
  TEnumSituacaoOrigemIVO_PedidoReposicao,
  TEnumSituacaoOrigemIVO_Orcamento,
  TEnumSituacaoOrigemIVO_Venda,
};

template <>
struct EnumInfo<TEnumSituacaoOrigemIVO> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoOrigemIVO";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoOrigemIVO>({
      TEnumSituacaoOrigemIVO_PedidoReposicao,
      TEnumSituacaoOrigemIVO_Orcamento,
      TEnumSituacaoOrigemIVO_Venda,
  });
  // Identifier spellings without accents; the readable labels such as "O - Orçamento" come from
  // OrigemIVO.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumSituacaoOrigemIVO_PedidoReposicao",
      "TEnumSituacaoOrigemIVO_Orcamento",
      "TEnumSituacaoOrigemIVO_Venda",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Classification of a task and of a task kind: both, support, workflow.
enum TEnumClassificacaoDeTipoDeTarefa : uint8_t {
  // Ambos is 0, an ordinary value and not a combination of flags: Suporte is 1 and Workflow is 2,
  // so a bit test does not find the kinds that Ambos includes. Check for Ambos separately.
  TEnumClassificacaoDeTipoDeTarefa_Ambos,
  TEnumClassificacaoDeTipoDeTarefa_Suporte,
  TEnumClassificacaoDeTipoDeTarefa_Workflow,
};

template <>
struct EnumInfo<TEnumClassificacaoDeTipoDeTarefa> {
  static constexpr std::string_view kTypeName = "TEnumClassificacaoDeTipoDeTarefa";
  static constexpr auto kIdentifiers = std::to_array<TEnumClassificacaoDeTipoDeTarefa>({
      TEnumClassificacaoDeTipoDeTarefa_Ambos,
      TEnumClassificacaoDeTipoDeTarefa_Suporte,
      TEnumClassificacaoDeTipoDeTarefa_Workflow,
  });
  // "Workflow" has a small f here, in contrast to the label "WorkFlow" returned by
  // ClassificacaoDeTipoDeTarefa.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumClassificacaoDeTipoDeTarefa_Ambos",
      "TEnumClassificacaoDeTipoDeTarefa_Suporte",
      "TEnumClassificacaoDeTipoDeTarefa_Workflow",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// How a task is charged: to be defined, to be invoiced, contract, courtesy, invoiced, resale.
enum TEnumCobrancaDeTarefa : uint8_t {
  // ADefinir is 0, so a zero-initialised value reads as not yet defined. AFaturar (1) and Faturado
  // (4) are different states with similar names: the first is still to be invoiced, the second
  // already is.
  TEnumCobrancaDeTarefa_ADefinir,
  TEnumCobrancaDeTarefa_AFaturar,
  TEnumCobrancaDeTarefa_Contrato,
  TEnumCobrancaDeTarefa_Cortesia,
  TEnumCobrancaDeTarefa_Faturado,
  TEnumCobrancaDeTarefa_Revenda,
};

template <>
struct EnumInfo<TEnumCobrancaDeTarefa> {
  static constexpr std::string_view kTypeName = "TEnumCobrancaDeTarefa";
  static constexpr auto kIdentifiers = std::to_array<TEnumCobrancaDeTarefa>({
      TEnumCobrancaDeTarefa_ADefinir,
      TEnumCobrancaDeTarefa_AFaturar,
      TEnumCobrancaDeTarefa_Contrato,
      TEnumCobrancaDeTarefa_Cortesia,
      TEnumCobrancaDeTarefa_Faturado,
      TEnumCobrancaDeTarefa_Revenda,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumCobrancaDeTarefa_ADefinir",
      "TEnumCobrancaDeTarefa_AFaturar",
      "TEnumCobrancaDeTarefa_Contrato",
      "TEnumCobrancaDeTarefa_Cortesia",
      "TEnumCobrancaDeTarefa_Faturado",
      "TEnumCobrancaDeTarefa_Revenda",
  });
  // Six is the count for this enum; a new way of charging also needs a row in both the code and
  // the description table of the converters.
  static_assert(kIdentifiers.size() == 6 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsPurchasing {
  // All members are static and the struct holds no data, so calls need no instance and no set-up.
  // For the quotation types the bare name parses a code and ToStr writes it. The text is a
  // string_view, which must not be built from a null pointer.
  static ::vx::enums::TEnumSituacaoCotacao SituacaoCotacao(std::string_view pTipo);
  static std::string SituacaoCotacaoToStr(::vx::enums::TEnumSituacaoCotacao pEnum);
  static ::vx::enums::TEnumSituacaoCotacaoFornecedor SituacaoCotacaoFornecedor(std::string_view pTipo);
  static std::string SituacaoCotacaoFornecedorToStr(::vx::enums::TEnumSituacaoCotacaoFornecedor pEnum);
  static ::vx::enums::TEnumSituacaoItemCotacao SituacaoItemCotacao(std::string_view pTipo);
  static std::string SituacaoItemCotacaoToStr(::vx::enums::TEnumSituacaoItemCotacao pEnum);
  static ::vx::enums::TEnumSituacaoItemFornecedor SituacaoItemFornecedor(std::string_view pTipo);
  static std::string SituacaoItemFornecedorToStr(::vx::enums::TEnumSituacaoItemFornecedor pEnum);
  static ::vx::enums::TEnumSituacaoItemFornecedorVencedor SituacaoItemFornecedorVencedor(std::string_view pTipo);
  static std::string SituacaoItemFornecedorVencedorToStr(::vx::enums::TEnumSituacaoItemFornecedorVencedor pEnum);
  static ::vx::enums::TEnumTipoExportacaoCotacaoFornecedor TipoExportacaoCotacaoFornecedor(std::string_view pTipo);
  static std::string TipoExportacaoCotacaoFornecedorToStr(::vx::enums::TEnumTipoExportacaoCotacaoFornecedor pEnum);
  // For the order, origin and task types there are three methods each: ToStr gives the code,
  // FromStr reads it, and the bare name returns the description. The bare name thus takes an
  // enumerator here, but text in the quotation methods above.
  static std::string SituacaoPedidoDeCompraToStr(::vx::enums::TEnumSituacaoPedidoDeCompra pEnum);
  static ::vx::enums::TEnumSituacaoPedidoDeCompra SituacaoPedidoDeCompraFromStr(std::string_view pValor);
  static std::string SituacaoPedidoDeCompra(::vx::enums::TEnumSituacaoPedidoDeCompra pEnum);
  static std::string SituacaoPedidoDeCompraItemToStr(::vx::enums::TEnumSituacaoPedidoDeCompraItem pEnum);
  static ::vx::enums::TEnumSituacaoPedidoDeCompraItem SituacaoPedidoDeCompraItemFromStr(std::string_view pValor);
  static std::string SituacaoPedidoDeCompraItem(::vx::enums::TEnumSituacaoPedidoDeCompraItem pEnum);
  static std::string OrigemIVOToStr(::vx::enums::TEnumSituacaoOrigemIVO pEnum);
  // Returns PedidoReposicao for unknown text, while the other parsers use a Fail fallback; a
  // normal return is no proof that the input was a valid code.
  static ::vx::enums::TEnumSituacaoOrigemIVO OrigemIVOFromStr(std::string_view pValor);
  static std::string OrigemIVO(::vx::enums::TEnumSituacaoOrigemIVO pEnum);
  static std::string ClassificacaoDeTipoDeTarefaToStr(::vx::enums::TEnumClassificacaoDeTipoDeTarefa pEnum);
  static ::vx::enums::TEnumClassificacaoDeTipoDeTarefa ClassificacaoDeTipoDeTarefaFromStr(std::string_view pValor);
  static std::string ClassificacaoDeTipoDeTarefa(::vx::enums::TEnumClassificacaoDeTipoDeTarefa pEnum);
  static std::string CobrancaDeTarefaToStr(::vx::enums::TEnumCobrancaDeTarefa pEnum);
  static ::vx::enums::TEnumCobrancaDeTarefa CobrancaDeTarefaFromStr(std::string_view pValor);
  // Meant for showing, not for reading back: CobrancaDeTarefaFromStr looks for "D", not for "A
  // Definir".
  static std::string CobrancaDeTarefa(::vx::enums::TEnumCobrancaDeTarefa pEnum);
};

}  // namespace vx::enums
