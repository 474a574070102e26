// generated from tools/gen/enums data (tables/budget_items.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
// Budget items, deliveries and picking.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"

namespace vx::enums {

// State of a budget item: cancelled, concluded, open, in progress, invoiced or sold, reserved.
enum TEnumSituacaoItemOrc : uint8_t {
  // The enumerators have no explicit values, so they count up from 0 in this order, and inserting
  // one in the middle renumbers all that follow. The text codes do not depend on these numbers.
  soCancelado,
  soConcluido,
  soEmAberto,
  soEmAndamento,
  // Covers both invoiced and sold items; its code is E.
  soVendido,
  // The last value, 5. A new state added after it leaves the existing numbers as they are.
  soReservado,
};

// Makes the enumeration's name, values and identifier texts available at compile time. The
// specialization has to be declared before the first use that would instantiate EnumInfo for this
// type, which is why it directly follows the enumeration.
template <>
struct EnumInfo<TEnumSituacaoItemOrc> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoItemOrc";
  // Lists the enumerators in declaration order, since C++ offers no standard loop over an
  // enumeration here. The element type is given explicitly, and the array takes its size from the
  // list.
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoItemOrc>({
      soCancelado,
      soConcluido,
      soEmAberto,
      soEmAndamento,
      soVendido,
      soReservado,
  });
  // Runs parallel to kIdentifiers: the text at index 2, "soEmAberto", belongs to the enumerator at
  // index 2. These are the C++ identifiers, not the codes or descriptions that EnumsBudgetItems
  // returns.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "soCancelado",
      "soConcluido",
      "soEmAberto",
      "soEmAndamento",
      "soVendido",
      "soReservado",
  });
  // Both lists must have exactly 6 entries, so a new state needs the enumerator, an entry in each
  // list and a new number here. Only the sizes are compared: two names swapped inside kNames would
  // still pass.
  static_assert(kIdentifiers.size() == 6 && kNames.size() == kIdentifiers.size());
  // Checks the numbering as well as the count, because a list of the right length could still be
  // out of order. Here soCancelado is 0 and soReservado is 5.
  static_assert(NumberedFromZero(kIdentifiers));
};

// How a budget item is paid: by contract or by invoicing.
enum TEnumTipoPagamentoItemOrc : uint8_t {
  tpContrato,
  tpFaturamento,
  // The null member is the last one, with the value 2, so a zero-initialised variable holds
  // tpContrato and not tpNulo. Set tpNulo explicitly where no payment type is known.
  tpNulo,
};

template <>
struct EnumInfo<TEnumTipoPagamentoItemOrc> {
  static constexpr std::string_view kTypeName = "TEnumTipoPagamentoItemOrc";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoPagamentoItemOrc>({
      tpContrato,
      tpFaturamento,
      tpNulo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tpContrato",
      "tpFaturamento",
      "tpNulo",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  // Holds only while the enumerators keep their implicit values 0, 1 and 2 and are listed in that
  // order.
  static_assert(NumberedFromZero(kIdentifiers));
};

// Delivery period of a budget item: morning, afternoon, night.
enum TEnumPeriodoEntrega : uint8_t {
  peManha,
  peTarde,
  peNoite,
  // Has the value 3, after the real periods; zero-initialisation gives peManha, not this member.
  peNulo,
};

template <>
struct EnumInfo<TEnumPeriodoEntrega> {
  static constexpr std::string_view kTypeName = "TEnumPeriodoEntrega";
  static constexpr auto kIdentifiers = std::to_array<TEnumPeriodoEntrega>({
      peManha,
      peTarde,
      peNoite,
      peNulo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "peManha",
      "peTarde",
      "peNoite",
      "peNulo",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Promotion condition of a budget item with respect to the payment plan: not promotional in the plan, promotional in the plan, any plan.
enum TEnumPromocaoItemOrc : uint8_t {
  poNaoPromocional,
  poPromocional,
  // A definite answer, that any plan will do, as opposed to poNulo, which is the fallback for text
  // that is not recognised.
  poQualquer,
  poNulo,
};

template <>
struct EnumInfo<TEnumPromocaoItemOrc> {
  static constexpr std::string_view kTypeName = "TEnumPromocaoItemOrc";
  static constexpr auto kIdentifiers = std::to_array<TEnumPromocaoItemOrc>({
      poNaoPromocional,
      poPromocional,
      poQualquer,
      poNulo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "poNaoPromocional",
      "poPromocional",
      "poQualquer",
      "poNulo",
  });
  // The count of 4 includes poNulo; the null member is listed like the others.
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Picking state of a budget item in the stock replenishment flow: open, cancelled, to return, missing, ordered, delivered, not to be picked, picked.
enum TEnumSituacaoSeparacao : uint8_t {
  // The value 0 and also the fallback of SituacaoSeparacaoFromStr, so a zero-initialised variable
  // and an unrecognised code both look like an open picking.
  ssAberto,
  ssCancelado,
  ssDevolver,
  ssFalta,
  ssEncomendado,
  ssEntregue,
  ssNaoSeparar,
  // There is no null member after this one. The ssNulo declared further down belongs to
  // TEnumSituacaoSeparacaoOrc, despite sharing the ss prefix of this enumeration.
  ssSeparado,
};

template <>
struct EnumInfo<TEnumSituacaoSeparacao> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoSeparacao";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoSeparacao>({
      ssAberto,
      ssCancelado,
      ssDevolver,
      ssFalta,
      ssEncomendado,
      ssEntregue,
      ssNaoSeparar,
      ssSeparado,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ssAberto",
      "ssCancelado",
      "ssDevolver",
      "ssFalta",
      "ssEncomendado",
      "ssEntregue",
      "ssNaoSeparar",
      "ssSeparado",
  });
  // Eight states, with values 0 to 7; the literal has to follow when a state is added or removed.
  static_assert(kIdentifiers.size() == 8 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Picking state of a budget item as the budget sees it: open or processed.
enum TEnumSituacaoSeparacaoOrc : uint8_t {
  ssoAberto,
  ssoProcessado,
  // Begins with ss and not with sso like its siblings. These are unscoped enumerations, so every
  // enumerator lands directly in the namespace; a second ssNulo in TEnumSituacaoSeparacao would
  // not compile.
  ssNulo,
};

template <>
struct EnumInfo<TEnumSituacaoSeparacaoOrc> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoSeparacaoOrc";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoSeparacaoOrc>({
      ssoAberto,
      ssoProcessado,
      ssNulo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ssoAberto",
      "ssoProcessado",
      "ssNulo",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of an additional service sold with an item: open, cancelled, returned, sold.
enum TEnumSituacaoServicoAdicional : uint8_t {
  saAberto,
  saCancelado,
  saDevolvido,
  // Its value is 3 and its code is F, whereas a sold budget item has the code E.
  saVendido,
};

template <>
struct EnumInfo<TEnumSituacaoServicoAdicional> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoServicoAdicional";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoServicoAdicional>({
      saAberto,
      saCancelado,
      saDevolvido,
      saVendido,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "saAberto",
      "saCancelado",
      "saDevolvido",
      "saVendido",
  });
  // All four are real states. With no null member, an unknown service state can only be shown as
  // one of them.
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of detail that a budget item carries: a kit or a paint formula.
enum TEnumTipoDetalheItemOrc : uint8_t {
  tdKit,
  tdTinta,
  // Has the value 2, so zero-initialisation gives tdKit; an item without a detail needs this
  // member set explicitly.
  tdNulo,
};

template <>
struct EnumInfo<TEnumTipoDetalheItemOrc> {
  static constexpr std::string_view kTypeName = "TEnumTipoDetalheItemOrc";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoDetalheItemOrc>({
      tdKit,
      tdTinta,
      tdNulo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tdKit",
      "tdTinta",
      "tdNulo",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// How the goods of a sale reach the customer: the customer takes them, delivery from the warehouse or from the store, pick-up at the warehouse, at another store, future delivery, budget only, sale on order, not defined.
enum TEnumTipoEntrega : uint8_t {
  tfClienteLeva,
  tfDepositoEntrega,
  tfLojaEntrega,
  tfRetiraNoDeposito,
  tfEmOutraLoja,
  tfEntregaFutura,
  tfApenasOrcamento,
  tfVendaSobEncomenda,
  // Has the value 8 but the text code 9. The seven kinds after the first one and the first itself
  // have equal values and codes, which makes this last difference easy to miss.
  tfNaoDefinido,
};

template <>
struct EnumInfo<TEnumTipoEntrega> {
  static constexpr std::string_view kTypeName = "TEnumTipoEntrega";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoEntrega>({
      tfClienteLeva,
      tfDepositoEntrega,
      tfLojaEntrega,
      tfRetiraNoDeposito,
      tfEmOutraLoja,
      tfEntregaFutura,
      tfApenasOrcamento,
      tfVendaSobEncomenda,
      tfNaoDefinido,
  });
  // These texts must match the spelling of the enumerators exactly, and no check here compares the
  // two.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tfClienteLeva",
      "tfDepositoEntrega",
      "tfLojaEntrega",
      "tfRetiraNoDeposito",
      "tfEmOutraLoja",
      "tfEntregaFutura",
      "tfApenasOrcamento",
      "tfVendaSobEncomenda",
      "tfNaoDefinido",
  });
  // Nine kinds, although the codes reach the digit 9: the digit 8 is not used by any of them.
  static_assert(kIdentifiers.size() == 9 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The same delivery kinds for a budget item, with the same codes and descriptions; the identifiers begin with te instead of tf, and the pick-up at the warehouse is teRetiraDeposito.
enum TEnumTipoEntregaItemOrc : uint8_t {
  // The order matches TEnumTipoEntrega, so paired kinds also have equal numbers. They remain
  // separate types, and C++ does not convert one to the other implicitly;
  // TipoEntregaItemOrcFromTipoEntrega makes the change.
  teClienteLeva,
  teDepositoEntrega,
  teLojaEntrega,
  teRetiraDeposito,
  teEmOutraLoja,
  teEntregaFutura,
  teApenasOrcamento,
  teVendaSobEncomenda,
  teNaoDefinido,
};

template <>
struct EnumInfo<TEnumTipoEntregaItemOrc> {
  static constexpr std::string_view kTypeName = "TEnumTipoEntregaItemOrc";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoEntregaItemOrc>({
      teClienteLeva,
      teDepositoEntrega,
      teLojaEntrega,
      teRetiraDeposito,
      teEmOutraLoja,
      teEntregaFutura,
      teApenasOrcamento,
      teVendaSobEncomenda,
      teNaoDefinido,
  });
  // Replacing tf with te in a name does not always give the partner's name, because
  // tfRetiraNoDeposito is paired with teRetiraDeposito. Pair the kinds through the converter and
  // not through these texts.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "teClienteLeva",
      "teDepositoEntrega",
      "teLojaEntrega",
      "teRetiraDeposito",
      "teEmOutraLoja",
      "teEntregaFutura",
      "teApenasOrcamento",
      "teVendaSobEncomenda",
      "teNaoDefinido",
  });
  static_assert(kIdentifiers.size() == 9 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Assembly of a budget item: internal assembly, assembly on delivery, no assembly.
enum TEnumMontagemItemOrc : uint8_t {
  moInterna,
  moEntrega,
  // The absence of assembly is the last value, 2, while a zero-initialised variable means
  // moInterna. Set this member explicitly for items without assembly.
  moNenhuma,
};

template <>
struct EnumInfo<TEnumMontagemItemOrc> {
  static constexpr std::string_view kTypeName = "TEnumMontagemItemOrc";
  static constexpr auto kIdentifiers = std::to_array<TEnumMontagemItemOrc>({
      moInterna,
      moEntrega,
      moNenhuma,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "moInterna",
      "moEntrega",
      "moNenhuma",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of technical charge of a budget item: purchase or freight.
enum TEnumTipoTecnicoItemOrc : uint8_t {
  ttCompra,
  ttFrete,
  // The fallback of TipoTecnicoItemOrcFromStr. It has the value 2, so it is not what
  // zero-initialisation gives.
  ttNulo,
};

template <>
struct EnumInfo<TEnumTipoTecnicoItemOrc> {
  static constexpr std::string_view kTypeName = "TEnumTipoTecnicoItemOrc";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoTecnicoItemOrc>({
      ttCompra,
      ttFrete,
      ttNulo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ttCompra",
      "ttFrete",
      "ttNulo",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsBudgetItems {
  // The methods are static and the struct has no data, so no object is needed and no call depends
  // on an earlier one.
  static std::string SituacaoItemOrcamentoToStr(::vx::enums::TEnumSituacaoItemOrc pEnum);
  // The text is only read during the call and the result is a plain enumerator, so the caller's
  // buffer need not outlive the call.
  static ::vx::enums::TEnumSituacaoItemOrc SituacaoItemOrcamentoFromStr(std::string_view pValor);
  // Returns the description, not the code, although its name has no suffix to say so; use the
  // ToStr method for text that is to be read back.
  static std::string SituacaoItemOrcamento(::vx::enums::TEnumSituacaoItemOrc pEnum);
  static std::string TipoPagamentoItemOrcToStr(::vx::enums::TEnumTipoPagamentoItemOrc pEnum);
  static ::vx::enums::TEnumTipoPagamentoItemOrc TipoPagamentoItemOrcFromStr(std::string_view pValor);
  static std::string TipoPagamentoItemOrc(::vx::enums::TEnumTipoPagamentoItemOrc pEnum);
  static std::string PeriodoEntregaToStr(::vx::enums::TEnumPeriodoEntrega pEnum);
  static ::vx::enums::TEnumPeriodoEntrega PeriodoEntregaFromStr(std::string_view pValor);
  static std::string PeriodoEntrega(::vx::enums::TEnumPeriodoEntrega pEnum);
  static std::string PromocaoItemOrcToStr(::vx::enums::TEnumPromocaoItemOrc pEnum);
  static ::vx::enums::TEnumPromocaoItemOrc PromocaoItemOrcFromStr(std::string_view pValor);
  static std::string PromocaoItemOrc(::vx::enums::TEnumPromocaoItemOrc pEnum);
  static std::string SituacaoSeparacaoToStr(::vx::enums::TEnumSituacaoSeparacao pEnum);
  // Never reports a failure: text outside the table yields ssAberto. The readers of enumerations
  // with a null member return that member instead.
  static ::vx::enums::TEnumSituacaoSeparacao SituacaoSeparacaoFromStr(std::string_view pValor);
  static std::string SituacaoSeparacao(::vx::enums::TEnumSituacaoSeparacao pEnum);
  static std::string SituacaoSeparacaoOrcToStr(::vx::enums::TEnumSituacaoSeparacaoOrc pEnum);
  static ::vx::enums::TEnumSituacaoSeparacaoOrc SituacaoSeparacaoOrcFromStr(std::string_view pValor);
  static std::string SituacaoSeparacaoOrc(::vx::enums::TEnumSituacaoSeparacaoOrc pEnum);
  static std::string SituacaoServicoAdicionalToStr(::vx::enums::TEnumSituacaoServicoAdicional pEnum);
  static ::vx::enums::TEnumSituacaoServicoAdicional SituacaoServicoAdicionalFromStr(std::string_view pValor);
  static std::string SituacaoServicoAdicional(::vx::enums::TEnumSituacaoServicoAdicional pEnum);
  static std::string TipoDetalheItemOrcToStr(::vx::enums::TEnumTipoDetalheItemOrc pEnum);
  static ::vx::enums::TEnumTipoDetalheItemOrc TipoDetalheItemOrcFromStr(std::string_view pValor);
  static std::string TipoDetalheItemOrc(::vx::enums::TEnumTipoDetalheItemOrc pEnum);
  static std::string TipoEntregaToStr(::vx::enums::TEnumTipoEntrega pEnum);
  static ::vx::enums::TEnumTipoEntrega TipoEntregaFromStr(std::string_view pValor);
  static std::string TipoEntrega(::vx::enums::TEnumTipoEntrega pEnum);
  // The only converter here that goes from one enumeration to another without passing through
  // text.
  static ::vx::enums::TEnumTipoEntregaItemOrc TipoEntregaItemOrcFromTipoEntrega(::vx::enums::TEnumTipoEntrega pEnum);
  static std::string TipoEntregaItemOrcToStr(::vx::enums::TEnumTipoEntregaItemOrc pEnum);
  static ::vx::enums::TEnumTipoEntregaItemOrc TipoEntregaItemOrcFromStr(std::string_view pValor);
  static std::string TipoEntregaItemOrc(::vx::enums::TEnumTipoEntregaItemOrc pEnum);
  static std::string MontagemItemOrcToStr(::vx::enums::TEnumMontagemItemOrc pEnum);
  // Reads I, T and F; any text outside the table counts as no assembly.
  static ::vx::enums::TEnumMontagemItemOrc MontagemItemOrcFromStr(std::string_view pValor);
  static std::string MontagemItemOrc(::vx::enums::TEnumMontagemItemOrc pEnum);
  static std::string TipoTecnicoItemOrcToStr(::vx::enums::TEnumTipoTecnicoItemOrc pEnum);
  static ::vx::enums::TEnumTipoTecnicoItemOrc TipoTecnicoItemOrcFromStr(std::string_view pValor);
  static std::string TipoTecnicoItemOrc(::vx::enums::TEnumTipoTecnicoItemOrc pEnum);
};

}  // namespace vx::enums
