// generated from tools/gen/enums data (tables/budgets.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
// Budgets and pre-sale orders.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/enums_payment.h"
#include "enums/par_lista.h"

namespace vx::enums {

// Whether the customer has approved a budget.
enum TEnumAprovacaoOrcPeloCliente : uint8_t {
  // Without initialisers the values follow the written order: open is 0, refused 1, approved 2.
  // Approval must therefore be tested against TEnumAprovacaoOrcPeloCliente_Aprovado by name, since
  // a plain non-zero test would also accept a refused budget.
  TEnumAprovacaoOrcPeloCliente_EmAberto,
  TEnumAprovacaoOrcPeloCliente_Reprovado,
  TEnumAprovacaoOrcPeloCliente_Aprovado,
};

// This explicit specialisation ties the enumeration to tables that can be read at compile time.
// C++ requires it to be declared before the first use that would instantiate EnumInfo for this
// type, so it sits directly after the enumeration. Its data members are static constexpr and so
// implicitly inline, which lets several source files include the header without a separate
// definition.
template <>
struct EnumInfo<TEnumAprovacaoOrcPeloCliente> {
  // The type name is spelled out as text and the compiler does not compare it with the real type.
  // Renaming the enumeration means changing this string as well.
  static constexpr std::string_view kTypeName = "TEnumAprovacaoOrcPeloCliente";
  // std::to_array takes the length from the list, here 3. The entries keep the order of the
  // enumeration, so position and value agree: entry 2 is Aprovado, whose value is 2.
  static constexpr auto kIdentifiers = std::to_array<TEnumAprovacaoOrcPeloCliente>({
      TEnumAprovacaoOrcPeloCliente_EmAberto,
      TEnumAprovacaoOrcPeloCliente_Reprovado,
      TEnumAprovacaoOrcPeloCliente_Aprovado,
  });
  // Parallel to kIdentifiers: the name at a position belongs to the identifier at the same
  // position. The explicit std::string_view argument matters, because with deduction the literals
  // would become an array of plain const char pointers.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumAprovacaoOrcPeloCliente_EmAberto",
      "TEnumAprovacaoOrcPeloCliente_Reprovado",
      "TEnumAprovacaoOrcPeloCliente_Aprovado",
  });
  // The count is fixed here as a third opinion beside the two lists. Adding a fourth identifier
  // without a name gives 4 against 3 and stops the build; two names that have changed places keep
  // the count and pass, so their order needs care.
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  // Evaluated at compile time, so a list that does not satisfy the check stops the build. The
  // values run 0, 1, 2 without a gap, which is what makes a value usable as an index into both
  // arrays.
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of a budget or pre-sale order: open, sold, concluded, cancelled.
enum TEnumSituacaoOrc : uint8_t {
  // Zero is the open state, so a value-initialised TEnumSituacaoOrc reads as an open budget and
  // cannot be told apart from one set to open on purpose.
  TEnumSituacaoOrc_EmAberto,
  TEnumSituacaoOrc_Vendido,
  TEnumSituacaoOrc_Concluido,
  // Cancelled has the highest value, 3, although it is not a further step after concluded. A
  // comparison such as "at least Concluido" would let cancelled budgets through, so states are to
  // be compared by name.
  TEnumSituacaoOrc_Cancelado,
};

template <>
struct EnumInfo<TEnumSituacaoOrc> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoOrc";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoOrc>({
      TEnumSituacaoOrc_EmAberto,
      TEnumSituacaoOrc_Vendido,
      TEnumSituacaoOrc_Concluido,
      TEnumSituacaoOrc_Cancelado,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumSituacaoOrc_EmAberto",
      "TEnumSituacaoOrc_Vendido",
      "TEnumSituacaoOrc_Concluido",
      "TEnumSituacaoOrc_Cancelado",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of the credit approval of a budget: under approval, refused, approved.
enum TEnumSituacaoAprovacaoCredito : uint8_t {
  // The enumerators carry the prefix TEnumAprovacaoCredito, without the "Situacao" of the type
  // name. Code that searches for the enumerators by the name of their type will not find them.
  TEnumAprovacaoCredito_EmAprovacao,
  TEnumAprovacaoCredito_Reprovado,
  TEnumAprovacaoCredito_Aprovado,
};

template <>
struct EnumInfo<TEnumSituacaoAprovacaoCredito> {
  // Holds the name of the type, not the prefix of its enumerators; the two differ for this
  // enumeration, so one cannot be derived from the other.
  static constexpr std::string_view kTypeName = "TEnumSituacaoAprovacaoCredito";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoAprovacaoCredito>({
      TEnumAprovacaoCredito_EmAprovacao,
      TEnumAprovacaoCredito_Reprovado,
      TEnumAprovacaoCredito_Aprovado,
  });
  // These strings repeat the enumerators letter by letter, with their shorter prefix. Position 0
  // pairs with EmAprovacao, 1 with Reprovado and 2 with Aprovado, the same order of refusal before
  // approval as in TEnumAprovacaoOrcPeloCliente.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumAprovacaoCredito_EmAprovacao",
      "TEnumAprovacaoCredito_Reprovado",
      "TEnumAprovacaoCredito_Aprovado",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of a change-log entry of a budget: inclusion, change, deletion.
enum TEnumTipoLogDAV : uint8_t {
  // The enumeration is unscoped, so its enumerators become names of the namespace vx::enums
  // itself. The prefix tlDAV is what keeps them from clashing with enumerators of the other
  // enumerations there.
  tlDAVInclusao,
  tlDAVAlteracao,
  tlDAVExclusao,
};

template <>
struct EnumInfo<TEnumTipoLogDAV> {
  static constexpr std::string_view kTypeName = "TEnumTipoLogDAV";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoLogDAV>({
      tlDAVInclusao,
      tlDAVAlteracao,
      tlDAVExclusao,
  });
  // The text is the bare enumerator with its short prefix. Unlike the longer names elsewhere in
  // this header, it does not reveal the type, which has to be taken from kTypeName.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tlDAVInclusao",
      "tlDAVAlteracao",
      "tlDAVExclusao",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// How a telesales budget is to be paid: not defined, bank title, current account, open instalment.
enum TEnumOrcamentoTipoPagamento : uint8_t {
  // Zero is kept for "not defined", so a value-initialised variable does not claim a way of
  // payment that nobody chose.
  TEnumOrcamentoTipoPagamento_NaoDefinido,
  TEnumOrcamentoTipoPagamento_Boleto,
  // TEnumRecebimentoOrc also has a ContaCorrente, with the value 23 instead of 2. Casting between
  // the two enumerations through a number is therefore wrong: the 2 from here would read as
  // TEnumRecebimentoOrc_Bradesco there.
  TEnumOrcamentoTipoPagamento_ContaCorrente,
  TEnumOrcamentoTipoPagamento_ParcelaEmAberto,
};

template <>
struct EnumInfo<TEnumOrcamentoTipoPagamento> {
  static constexpr std::string_view kTypeName = "TEnumOrcamentoTipoPagamento";
  static constexpr auto kIdentifiers = std::to_array<TEnumOrcamentoTipoPagamento>({
      TEnumOrcamentoTipoPagamento_NaoDefinido,
      TEnumOrcamentoTipoPagamento_Boleto,
      TEnumOrcamentoTipoPagamento_ContaCorrente,
      TEnumOrcamentoTipoPagamento_ParcelaEmAberto,
  });
  // All four entries are names of enumerators, NaoDefinido included, so code that lists the
  // choices from this table also gets the undefined one and has to skip position 0 if it is not
  // wanted.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumOrcamentoTipoPagamento_NaoDefinido",
      "TEnumOrcamentoTipoPagamento_Boleto",
      "TEnumOrcamentoTipoPagamento_ContaCorrente",
      "TEnumOrcamentoTipoPagamento_ParcelaEmAberto",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// How a payment of a budget is received: banks, payment intermediaries, card brands, bank titles, marketplaces' payment services.
enum TEnumRecebimentoOrc : uint8_t {
  // The values run from 0 for "not defined" to 23 for ContaCorrente, in an order that is neither
  // alphabetical nor grouped by kind. No range of numbers stands for "the cards" or "the banks";
  // such groups have to be listed by name.
  TEnumRecebimentoOrc_NaoDefinido,
  TEnumRecebimentoOrc_BancoBrasil,
  TEnumRecebimentoOrc_Bradesco,
  TEnumRecebimentoOrc_Banrisul,
  TEnumRecebimentoOrc_HSBC,
  TEnumRecebimentoOrc_Itau,
  TEnumRecebimentoOrc_PagamentoDigital,
  TEnumRecebimentoOrc_Amex,
  // Boleto (8) and BoletoAPrazo (19) are separate values, as is PagSeguroBoleto (15). A test for
  // bank titles that names just one of them misses the others.
  TEnumRecebimentoOrc_Boleto,
  TEnumRecebimentoOrc_PagSeguroCartao,
  TEnumRecebimentoOrc_Dinners,
  TEnumRecebimentoOrc_Elo,
  TEnumRecebimentoOrc_HiperCard,
  TEnumRecebimentoOrc_MasterCard,
  // "Others" is 14 and lies in the middle of the list, so it is not an end marker: nine further
  // values follow it.
  TEnumRecebimentoOrc_Outros,
  TEnumRecebimentoOrc_PagSeguroBoleto,
  // PagSeguro without a suffix is 16, next to PagSeguroBoleto at 15 but away from PagSeguroCartao
  // at 9. Treating the service as a whole takes all three names.
  TEnumRecebimentoOrc_PagSeguro,
  TEnumRecebimentoOrc_Aura,
  TEnumRecebimentoOrc_Visa,
  TEnumRecebimentoOrc_BoletoAPrazo,
  TEnumRecebimentoOrc_Orcamento,
  TEnumRecebimentoOrc_Wix,
  TEnumRecebimentoOrc_PayPal,
  // The last value, 23. A new entry placed after it leaves the existing numbers alone, while one
  // inserted higher up would shift each value below it by one and change the meaning of numbers
  // already kept outside the program.
  TEnumRecebimentoOrc_ContaCorrente,
};

template <>
struct EnumInfo<TEnumRecebimentoOrc> {
  static constexpr std::string_view kTypeName = "TEnumRecebimentoOrc";
  // The list repeats the enumeration in the same order. For example, position 18 holds Visa, whose
  // value is 18; moving one entry would break that match for its neighbours too.
  static constexpr auto kIdentifiers = std::to_array<TEnumRecebimentoOrc>({
      TEnumRecebimentoOrc_NaoDefinido,
      TEnumRecebimentoOrc_BancoBrasil,
      TEnumRecebimentoOrc_Bradesco,
      TEnumRecebimentoOrc_Banrisul,
      TEnumRecebimentoOrc_HSBC,
      TEnumRecebimentoOrc_Itau,
      TEnumRecebimentoOrc_PagamentoDigital,
      TEnumRecebimentoOrc_Amex,
      TEnumRecebimentoOrc_Boleto,
      TEnumRecebimentoOrc_PagSeguroCartao,
      TEnumRecebimentoOrc_Dinners,
      TEnumRecebimentoOrc_Elo,
      TEnumRecebimentoOrc_HiperCard,
      TEnumRecebimentoOrc_MasterCard,
      TEnumRecebimentoOrc_Outros,
      TEnumRecebimentoOrc_PagSeguroBoleto,
      TEnumRecebimentoOrc_PagSeguro,
      TEnumRecebimentoOrc_Aura,
      TEnumRecebimentoOrc_Visa,
      TEnumRecebimentoOrc_BoletoAPrazo,
      TEnumRecebimentoOrc_Orcamento,
      TEnumRecebimentoOrc_Wix,
      TEnumRecebimentoOrc_PayPal,
      TEnumRecebimentoOrc_ContaCorrente,
  });
  // With 24 entries a swapped pair is easy to overlook, and the size check cannot see it. Compare
  // position by position with kIdentifiers after a change, for instance Wix at 21 and PayPal at
  // 22.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumRecebimentoOrc_NaoDefinido",
      "TEnumRecebimentoOrc_BancoBrasil",
      "TEnumRecebimentoOrc_Bradesco",
      "TEnumRecebimentoOrc_Banrisul",
      "TEnumRecebimentoOrc_HSBC",
      "TEnumRecebimentoOrc_Itau",
      "TEnumRecebimentoOrc_PagamentoDigital",
      "TEnumRecebimentoOrc_Amex",
      "TEnumRecebimentoOrc_Boleto",
      "TEnumRecebimentoOrc_PagSeguroCartao",
      "TEnumRecebimentoOrc_Dinners",
      "TEnumRecebimentoOrc_Elo",
      "TEnumRecebimentoOrc_HiperCard",
      "TEnumRecebimentoOrc_MasterCard",
      "TEnumRecebimentoOrc_Outros",
      "TEnumRecebimentoOrc_PagSeguroBoleto",
      "TEnumRecebimentoOrc_PagSeguro",
      "TEnumRecebimentoOrc_Aura",
      "TEnumRecebimentoOrc_Visa",
      "TEnumRecebimentoOrc_BoletoAPrazo",
      "TEnumRecebimentoOrc_Orcamento",
      "TEnumRecebimentoOrc_Wix",
      "TEnumRecebimentoOrc_PayPal",
      "TEnumRecebimentoOrc_ContaCorrente",
  });
  // The 24 counts the undefined entry as well, so there are 23 real ways of receiving a payment.
  static_assert(kIdentifiers.size() == 24 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of a pre-sale order: DAV, DAV for a service order, pre-sale.
enum TEnumTipoPedido : uint8_t {
  // Zero is an ordinary DAV here, not an empty value. A value-initialised TEnumTipoPedido is thus
  // a valid-looking DAV order, so variables of this type should be set explicitly.
  tpDAV,
  tpDAVOS,
  tpPrevenda,
  // The null kind stands last, at 3, unlike the NaoDefinido entries of other enumerations in this
  // header, which are 0. Testing for zero does not find it; compare with tpDAVNulo.
  tpDAVNulo,
};

template <>
struct EnumInfo<TEnumTipoPedido> {
  static constexpr std::string_view kTypeName = "TEnumTipoPedido";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoPedido>({
      tpDAV,
      tpDAVOS,
      tpPrevenda,
      tpDAVNulo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tpDAV",
      "tpDAVOS",
      "tpPrevenda",
      "tpDAVNulo",
  });
  // Four, because tpDAVNulo is listed among the identifiers and names like the three real kinds.
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Channel of an external request that created or changed a budget or budget item: mobile, internet, others.
enum TEnumOrigemRequisicaoExterna : uint8_t {
  // "Not defined" (0) means that no channel is given, while Outros (3) is a channel outside the
  // named ones. The two are distinct values and should not be merged.
  TEnumOrigemRequisicaoExterna_NaoDefinido,
  TEnumOrigemRequisicaoExterna_Mobile,
  TEnumOrigemRequisicaoExterna_Internet,
  TEnumOrigemRequisicaoExterna_Outros,
};

template <>
struct EnumInfo<TEnumOrigemRequisicaoExterna> {
  static constexpr std::string_view kTypeName = "TEnumOrigemRequisicaoExterna";
  static constexpr auto kIdentifiers = std::to_array<TEnumOrigemRequisicaoExterna>({
      TEnumOrigemRequisicaoExterna_NaoDefinido,
      TEnumOrigemRequisicaoExterna_Mobile,
      TEnumOrigemRequisicaoExterna_Internet,
      TEnumOrigemRequisicaoExterna_Outros,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumOrigemRequisicaoExterna_NaoDefinido",
      "TEnumOrigemRequisicaoExterna_Mobile",
      "TEnumOrigemRequisicaoExterna_Internet",
      "TEnumOrigemRequisicaoExterna_Outros",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of an external request: received, attended, refused.
enum TEnumStatusRequisicaoExterna : uint8_t {
  // Zero comes before the first real state, so a value-initialised status does not pass for a
  // request that has been received, which is 1.
  TEnumStatusRequisicaoExterna_NaoDefinido,
  TEnumStatusRequisicaoExterna_Recebida,
  TEnumStatusRequisicaoExterna_Atendida,
  // Attended (2) and refused (3) are neighbouring values, so a test for "greater than received"
  // covers both outcomes and says nothing about which of them it was.
  TEnumStatusRequisicaoExterna_Denegada,
};

template <>
struct EnumInfo<TEnumStatusRequisicaoExterna> {
  static constexpr std::string_view kTypeName = "TEnumStatusRequisicaoExterna";
  static constexpr auto kIdentifiers = std::to_array<TEnumStatusRequisicaoExterna>({
      TEnumStatusRequisicaoExterna_NaoDefinido,
      TEnumStatusRequisicaoExterna_Recebida,
      TEnumStatusRequisicaoExterna_Atendida,
      TEnumStatusRequisicaoExterna_Denegada,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumStatusRequisicaoExterna_NaoDefinido",
      "TEnumStatusRequisicaoExterna_Recebida",
      "TEnumStatusRequisicaoExterna_Atendida",
      "TEnumStatusRequisicaoExterna_Denegada",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of a delivery manifest that groups budgets for delivery: open, cancelled, delivered, closed.
enum TEnumSituacaoRomaneio : uint8_t {
  srAberto,
  // Cancelled is 1 and lies between open and delivered, whereas in TEnumSituacaoOrc it comes last.
  // The numbers do not measure the progress of a manifest: "greater than open" includes cancelled
  // ones.
  srCancelado,
  srEntregue,
  srFechado,
};

template <>
struct EnumInfo<TEnumSituacaoRomaneio> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoRomaneio";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoRomaneio>({
      srAberto,
      srCancelado,
      srEntregue,
      srFechado,
  });
  // Strings for the short sr names, in value order: position 2 is srEntregue and position 3
  // srFechado.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "srAberto",
      "srCancelado",
      "srEntregue",
      "srFechado",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsBudgets {
  // All members of this struct are static functions, so they are called through the type and no
  // object is needed. Each text result is a std::string returned by value, which the caller owns.
  static std::string AprovacaoOrcPeloClienteToStr(::vx::enums::TEnumAprovacaoOrcPeloCliente pEnum);
  // The argument is a view, so the caller's characters have to stay alive during the call. The
  // result is a plain enumeration value and keeps no link to that text.
  static ::vx::enums::TEnumAprovacaoOrcPeloCliente AprovacaoOrcPeloClienteFromStr(std::string_view pValor);
  // Has the same signature as AprovacaoOrcPeloClienteToStr, so the compiler does not notice when
  // one is called in place of the other. The same pairing of names repeats for the other
  // enumerations below.
  static std::string AprovacaoOrcPeloCliente(::vx::enums::TEnumAprovacaoOrcPeloCliente pEnum);
  static std::string SituacaoOrcToStr(::vx::enums::TEnumSituacaoOrc pEnum);
  static ::vx::enums::TEnumSituacaoOrc SituacaoOrcFromStr(std::string_view pValor);
  static std::string SituacaoOrc(::vx::enums::TEnumSituacaoOrc pEnum);
  static std::string SituacaoAprovacaoCreditoToStr(::vx::enums::TEnumSituacaoAprovacaoCredito pEnum);
  static ::vx::enums::TEnumSituacaoAprovacaoCredito SituacaoAprovacaoCreditoFromStr(std::string_view pValor);
  static std::string SituacaoAprovacaoCredito(::vx::enums::TEnumSituacaoAprovacaoCredito pEnum);
  static std::string TipoLogDAVToStr(::vx::enums::TEnumTipoLogDAV pEnum);
  static ::vx::enums::TEnumTipoLogDAV TipoLogDAVFromStr(std::string_view pValor);
  static std::string TipoLogDAV(::vx::enums::TEnumTipoLogDAV pEnum);
  static std::string OrcamentoTipoPagamentoToStr(::vx::enums::TEnumOrcamentoTipoPagamento pEnum);
  static ::vx::enums::TEnumOrcamentoTipoPagamento OrcamentoTipoPagamentoFromStr(std::string_view pValor);
  static std::string OrcamentoTipoPagamento(::vx::enums::TEnumOrcamentoTipoPagamento pEnum);
  static std::string RecebimentoOrcToStr(::vx::enums::TEnumRecebimentoOrc pEnum);
  static ::vx::enums::TEnumRecebimentoOrc RecebimentoOrcFromStr(std::string_view pValor);
  static std::string RecebimentoOrc(::vx::enums::TEnumRecebimentoOrc pEnum);
  // The only converter here that leads to another enumeration. TEnumBandeiraCartao is not declared
  // in this header and has to come in through an include, so that dependency cannot be dropped
  // while this declaration stays.
  static ::vx::enums::TEnumBandeiraCartao RecebimentoOrcToBandeira(::vx::enums::TEnumRecebimentoOrc pEnum);
  static std::string TipoPedidoToStr(::vx::enums::TEnumTipoPedido pEnum);
  static ::vx::enums::TEnumTipoPedido TipoPedidoFromStr(std::string_view pValor);
  static std::string TipoPedido(::vx::enums::TEnumTipoPedido pEnum);
  // Together with TipoPedidoToStr, TipoPedido and TipoPedidoImpressaoPAFECF this makes four
  // functions from the same enumeration to text. Only the name tells them apart, so check which
  // text a caller needs before exchanging them.
  static std::string TipoPedidoPAFECF(::vx::enums::TEnumTipoPedido pEnum);
  static std::string TipoPedidoImpressaoPAFECF(::vx::enums::TEnumTipoPedido pEnum);
  static std::string OrigemRequisicaoExternaToStr(::vx::enums::TEnumOrigemRequisicaoExterna pEnum);
  static ::vx::enums::TEnumOrigemRequisicaoExterna OrigemRequisicaoExternaFromStr(std::string_view pValor);
  static std::string OrigemRequisicaoExterna(::vx::enums::TEnumOrigemRequisicaoExterna pEnum);
  // A further text for the same enumeration, beside OrigemRequisicaoExterna and
  // OrigemRequisicaoExternaToStr; the three accept the same argument and are not interchangeable
  // by type.
  static std::string OrigemRequisicaoExternaDesc(::vx::enums::TEnumOrigemRequisicaoExterna pEnum);
  static std::string StatusRequisicaoExternaToStr(::vx::enums::TEnumStatusRequisicaoExterna pEnum);
  static ::vx::enums::TEnumStatusRequisicaoExterna StatusRequisicaoExternaFromStr(std::string_view pValor);
  static std::string StatusRequisicaoExterna(::vx::enums::TEnumStatusRequisicaoExterna pEnum);
  static std::string SituacaoRomaneioToStr(::vx::enums::TEnumSituacaoRomaneio pEnum);
  static ::vx::enums::TEnumSituacaoRomaneio SituacaoRomaneioFromStr(std::string_view pValor);
  static std::string SituacaoRomaneio(::vx::enums::TEnumSituacaoRomaneio pEnum);
};

}  // namespace vx::enums
