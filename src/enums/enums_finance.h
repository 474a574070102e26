// generated from tools/gen/enums data (tables/finance.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
// Finance, current accounts and receivables.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"

namespace vx::enums {

// State of a customer current-account entry.
enum TEnumContaCorrenteStatus : uint8_t {
  // ccsAberto is 0, so a value-initialised status reads as open, and no enumerator here stands for
  // "not set". Inserting a state moves the ones below it: one put before ccsSuspensos changes that
  // from 3 to 4.
  ccsAberto,
  ccsFaturamento,
  ccsPagamento,
  ccsSuspensos,
};

// Generic code reaches the type's name, values and identifiers through the enum type alone, at
// compile time and without an object. The specialisation has to be seen before anything
// instantiates EnumInfo for this type; placing it right after the enum keeps that order.
template <>
struct EnumInfo<TEnumContaCorrenteStatus> {
  static constexpr std::string_view kTypeName = "TEnumContaCorrenteStatus";
  // The list follows the numeric order of the enum, so a position equals a value: kIdentifiers[2]
  // is ccsPagamento, which is 2.
  static constexpr auto kIdentifiers = std::to_array<TEnumContaCorrenteStatus>({
      ccsAberto,
      ccsFaturamento,
      ccsPagamento,
      ccsSuspensos,
  });
  // Paired with kIdentifiers by position: kNames[3] belongs to ccsSuspensos. The texts are the C++
  // identifiers themselves, not labels for users.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ccsAberto",
      "ccsFaturamento",
      "ccsPagamento",
      "ccsSuspensos",
  });
  // The fixed count catches a row missing from both lists, the equality one missing from a single
  // list. Only sizes are compared, so the pairing itself rests on both lists keeping the same
  // order. A new state changes the enum, both lists and this count together.
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  // Using a value as an index works only while the numbers start at 0 and have no gaps, here 0 to
  // 3. An explicit value on one enumerator, such as 10, would break that.
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of a current-account entry: contract, change given, receipts, deposits, reversals, supplier debit, global invoice, cheque receipt and so on; one letter each; the letter Y is not used.
enum TEnumContaCorrenteTipoLanc : uint8_t {
  tlContrato,
  tlTrocoRecebimento,
  tlRecebimentoCC,
  tlDepositoCC,
  // The kinds named Estorno are scattered: this one is 4, tlEstornoCCNoCanc 13,
  // tlEstornoFaturamentoCC 16 and tlEstornoParcContraLancCC 20. No numeric range selects them, so
  // code that treats them alike has to name each one.
  tlEstornoCC,
  tlDebitoFornecedor,
  tlFaturaClienteGlobal,
  tlRecebimentoCheque,
  tlRetiradaCC,
  tlCreditoComissao,
  tlValeCompra,
  tlDevolucaoVendaCC,
  // A kind of its own with value 12, apart from tlRecebimentoCC, which is 2; a test for one does
  // not match the other.
  tlRecebimentoCCMeioCC,
  tlEstornoCCNoCanc,
  tlFaturamentoOS,
  tlGeraCCCartaoProprio,
  tlEstornoFaturamentoCC,
  tlRecebimentoRec,
  tlDescRecebimentoRec,
  tlTrocoVenda,
  tlEstornoParcContraLancCC,
  tlVendaComCC,
  tlConciliacaoBanc,
  tlExportaCCC,
  tlLancamentoExtrato,
  // The null kind comes last, as 25, so a zeroed variable holds tlContrato and not tlNulo. "No
  // kind" has to be assigned explicitly.
  tlNulo,
};

template <>
struct EnumInfo<TEnumContaCorrenteTipoLanc> {
  static constexpr std::string_view kTypeName = "TEnumContaCorrenteTipoLanc";
  static constexpr auto kIdentifiers = std::to_array<TEnumContaCorrenteTipoLanc>({
      tlContrato,
      tlTrocoRecebimento,
      tlRecebimentoCC,
      tlDepositoCC,
      tlEstornoCC,
      tlDebitoFornecedor,
      tlFaturaClienteGlobal,
      tlRecebimentoCheque,
      tlRetiradaCC,
      tlCreditoComissao,
      tlValeCompra,
      tlDevolucaoVendaCC,
      tlRecebimentoCCMeioCC,
      tlEstornoCCNoCanc,
      tlFaturamentoOS,
      tlGeraCCCartaoProprio,
      tlEstornoFaturamentoCC,
      tlRecebimentoRec,
      tlDescRecebimentoRec,
      tlTrocoVenda,
      tlEstornoParcContraLancCC,
      tlVendaComCC,
      tlConciliacaoBanc,
      tlExportaCCC,
      tlLancamentoExtrato,
      tlNulo,
  });
  // With 26 rows a swapped pair is hard to spot, and the size check below would still pass; each
  // name must sit at the value of its enumerator, as "tlFaturamentoOS" does at 14.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tlContrato",
      "tlTrocoRecebimento",
      "tlRecebimentoCC",
      "tlDepositoCC",
      "tlEstornoCC",
      "tlDebitoFornecedor",
      "tlFaturaClienteGlobal",
      "tlRecebimentoCheque",
      "tlRetiradaCC",
      "tlCreditoComissao",
      "tlValeCompra",
      "tlDevolucaoVendaCC",
      "tlRecebimentoCCMeioCC",
      "tlEstornoCCNoCanc",
      "tlFaturamentoOS",
      "tlGeraCCCartaoProprio",
      "tlEstornoFaturamentoCC",
      "tlRecebimentoRec",
      "tlDescRecebimentoRec",
      "tlTrocoVenda",
      "tlEstornoParcContraLancCC",
      "tlVendaComCC",
      "tlConciliacaoBanc",
      "tlExportaCCC",
      "tlLancamentoExtrato",
      "tlNulo",
  });
  // 25 real kinds plus tlNulo make 26; loops over kIdentifiers therefore visit tlNulo too unless
  // they skip it.
  static_assert(kIdentifiers.size() == 26 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of a ledger account of the financial chart: managerial, cash or transfer account.
enum TEnumTipoConta : uint8_t {
  // The enumerators are unscoped and land directly in vx::enums, so the prefix is what keeps
  // ttfNulo apart from tlNulo and olNulo. Two enums here cannot share an enumerator name.
  ttfGerencial,
  ttfNumeraria,
  ttfMovimentacao,
  // Value 3, not 0: value-initialising the type yields ttfGerencial, a real account kind.
  ttfNulo,
};

template <>
struct EnumInfo<TEnumTipoConta> {
  static constexpr std::string_view kTypeName = "TEnumTipoConta";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoConta>({
      ttfGerencial,
      ttfNumeraria,
      ttfMovimentacao,
      ttfNulo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ttfGerencial",
      "ttfNumeraria",
      "ttfMovimentacao",
      "ttfNulo",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Where a financial entry was created: back office, checkout, or internal scripts.
enum TEnumOrigemLancamento : uint8_t {
  // Zero is a real origin, so an entry whose origin was merely zeroed looks like one made in the
  // back office; olNulo, 3, is the value for none.
  olBackoffice,
  olCheckout,
  olScripts,
  olNulo,
};

template <>
struct EnumInfo<TEnumOrigemLancamento> {
  static constexpr std::string_view kTypeName = "TEnumOrigemLancamento";
  static constexpr auto kIdentifiers = std::to_array<TEnumOrigemLancamento>({
      olBackoffice,
      olCheckout,
      olScripts,
      olNulo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "olBackoffice",
      "olCheckout",
      "olScripts",
      "olNulo",
  });
  // The count includes olNulo: three origins and the null value.
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of a stock entry.
enum TEnumSituacaoLancamento : uint8_t {
  // Cancelado is 0 and Normal is 1, so a zeroed entry state means cancelled. Set the state
  // explicitly when creating an entry. Used as a condition, the value is true for Normal only,
  // because an unscoped enum converts to an integer.
  TEnumSituacaoLancamento_Cancelado,
  TEnumSituacaoLancamento_Normal,
};

template <>
struct EnumInfo<TEnumSituacaoLancamento> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoLancamento";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoLancamento>({
      TEnumSituacaoLancamento_Cancelado,
      TEnumSituacaoLancamento_Normal,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumSituacaoLancamento_Cancelado",
      "TEnumSituacaoLancamento_Normal",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of a stock entry: adjustment or initial balance.
enum TEnumTipoLancamento : uint8_t {
  // Zero is an adjustment and 1 an initial balance; there is no null value, so an unset kind
  // cannot be told from an adjustment.
  TEnumTipoLancamento_Ajuste,
  TEnumTipoLancamento_Inicial,
};

template <>
struct EnumInfo<TEnumTipoLancamento> {
  static constexpr std::string_view kTypeName = "TEnumTipoLancamento";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoLancamento>({
      TEnumTipoLancamento_Ajuste,
      TEnumTipoLancamento_Inicial,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoLancamento_Ajuste",
      "TEnumTipoLancamento_Inicial",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of a receipt of a receivable.
enum TEnumSituacaoRecebimento : uint8_t {
  // The order is alphabetical and not a sequence of stages: paCancelado (1) and paEstornado (2)
  // lie between open and paid (3). Compare with == and not with < or >.
  paAberto,
  paCancelado,
  paEstornado,
  paPago,
};

template <>
struct EnumInfo<TEnumSituacaoRecebimento> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoRecebimento";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoRecebimento>({
      paAberto,
      paCancelado,
      paEstornado,
      paPago,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "paAberto",
      "paCancelado",
      "paEstornado",
      "paPago",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of a receipt that the store takes on behalf of another party.
enum TEnumStatusRecebimentoTerceiro : uint8_t {
  // Zero is the state still to be reversed, while rtAberto is 1. Unlike TEnumSituacaoRecebimento,
  // a value-initialised variable is therefore not open, so the starting state has to be given
  // explicitly.
  rtAEstornar,
  rtAberto,
  rtEstornado,
  rtPago,
};

template <>
struct EnumInfo<TEnumStatusRecebimentoTerceiro> {
  static constexpr std::string_view kTypeName = "TEnumStatusRecebimentoTerceiro";
  static constexpr auto kIdentifiers = std::to_array<TEnumStatusRecebimentoTerceiro>({
      rtAEstornar,
      rtAberto,
      rtEstornado,
      rtPago,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "rtAEstornar",
      "rtAberto",
      "rtEstornado",
      "rtPago",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Result of a customer credit analysis: open, approved within the credit limit, approved for this sale only, or refused.
enum TEnumSituacaoAnaliseCredito : uint8_t {
  TEnumSituacaoAnaliseCreditoAberto,
  // Approval has two values, this one (1) and TEnumSituacaoAnaliseCreditoAprovadoVenda (2). A
  // check for "approved" must accept both, and a plain non-zero test would also let Reprovado (3)
  // through.
  TEnumSituacaoAnaliseCreditoAprovadoLimite,
  TEnumSituacaoAnaliseCreditoAprovadoVenda,
  TEnumSituacaoAnaliseCreditoReprovado,
};

template <>
struct EnumInfo<TEnumSituacaoAnaliseCredito> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoAnaliseCredito";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoAnaliseCredito>({
      TEnumSituacaoAnaliseCreditoAberto,
      TEnumSituacaoAnaliseCreditoAprovadoLimite,
      TEnumSituacaoAnaliseCreditoAprovadoVenda,
      TEnumSituacaoAnaliseCreditoReprovado,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumSituacaoAnaliseCreditoAberto",
      "TEnumSituacaoAnaliseCreditoAprovadoLimite",
      "TEnumSituacaoAnaliseCreditoAprovadoVenda",
      "TEnumSituacaoAnaliseCreditoReprovado",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Basis on which a salesperson's commission is computed: net or gross at sale, receivable at due date or at receipt, received at receipt, cheque compensation date, on the markup.
enum TEnumComissaoSobre : uint8_t {
  // Zero is a real basis, net at sale, and the type has no null value; an unset setting cannot be
  // told from this choice.
  tfLiquidoAoVender,
  tfBrutoAoVender,
  // Due date (2) and receipt (4, tfAReceberNoRecebimento) are separate bases for the receivable
  // amount, with the received amount at receipt (3) between them.
  tfAReceberNoVencimento,
  tfRecebidoNoRecebimento,
  tfAReceberNoRecebimento,
  tfRecebidoDataCompensacaoCheque,
  tfAReceberDataCompensacaoCheque,
  tfSobreMarkup,
  tfMarkupNoMomentoDaVenda,
};

template <>
struct EnumInfo<TEnumComissaoSobre> {
  static constexpr std::string_view kTypeName = "TEnumComissaoSobre";
  static constexpr auto kIdentifiers = std::to_array<TEnumComissaoSobre>({
      tfLiquidoAoVender,
      tfBrutoAoVender,
      tfAReceberNoVencimento,
      tfRecebidoNoRecebimento,
      tfAReceberNoRecebimento,
      tfRecebidoDataCompensacaoCheque,
      tfAReceberDataCompensacaoCheque,
      tfSobreMarkup,
      tfMarkupNoMomentoDaVenda,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tfLiquidoAoVender",
      "tfBrutoAoVender",
      "tfAReceberNoVencimento",
      "tfRecebidoNoRecebimento",
      "tfAReceberNoRecebimento",
      "tfRecebidoDataCompensacaoCheque",
      "tfAReceberDataCompensacaoCheque",
      "tfSobreMarkup",
      "tfMarkupNoMomentoDaVenda",
  });
  // Nine bases numbered 0 to 8, so tfMarkupNoMomentoDaVenda, the last, is at index 8.
  static_assert(kIdentifiers.size() == 9 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsFinance {
  // Has the same signature as ContaCorrenteStatus below, so the compiler cannot notice when one is
  // called in place of the other. Passing a different enum type or a bare integer does fail to
  // compile.
  static std::string ContaCorrenteStatusToStr(::vx::enums::TEnumContaCorrenteStatus pEnum);
  // A std::string_view must not be built from a null char pointer, so callers holding a nullable C
  // string have to test it first. This applies to each converter here that takes text.
  static ::vx::enums::TEnumContaCorrenteStatus ContaCorrenteStatusFromStr(std::string_view pValor);
  static std::string ContaCorrenteStatus(::vx::enums::TEnumContaCorrenteStatus pEnum);
  static std::string ContaCorrenteTipoLancToStr(::vx::enums::TEnumContaCorrenteTipoLanc pEnum);
  static ::vx::enums::TEnumContaCorrenteTipoLanc ContaCorrenteTipoLancFromStr(std::string_view pValor);
  static std::string ContaCorrenteTipoLanc(::vx::enums::TEnumContaCorrenteTipoLanc pEnum);
  static std::string TipoContaToStr(::vx::enums::TEnumTipoConta pEnum);
  static ::vx::enums::TEnumTipoConta TipoContaFromStr(std::string_view pValor);
  static std::string TipoConta(::vx::enums::TEnumTipoConta pEnum);
  static std::string OrigemLancamentoToStr(::vx::enums::TEnumOrigemLancamento pEnum);
  static ::vx::enums::TEnumOrigemLancamento OrigemLancamentoFromStr(std::string_view pValor);
  static std::string OrigemLancamento(::vx::enums::TEnumOrigemLancamento pEnum);
  // Here the bare name parses text into the enum, whereas ContaCorrenteStatus, TipoConta and the
  // other bare names that return a string go the opposite way. No converter back to text is
  // declared for this type.
  static ::vx::enums::TEnumSituacaoLancamento SituacaoLancamento(std::string_view pValor);
  // Also a parser despite the bare name, and likewise without a counterpart that returns text.
  static ::vx::enums::TEnumTipoLancamento TipoLancamento(std::string_view pValor);
  static std::string SituacaoRecebimentoToStr(::vx::enums::TEnumSituacaoRecebimento pEnum);
  static ::vx::enums::TEnumSituacaoRecebimento SituacaoRecebimentoFromStr(std::string_view pValor);
  static std::string SituacaoRecebimento(::vx::enums::TEnumSituacaoRecebimento pEnum);
  static std::string StatusRecebimentoTerceiroToStr(::vx::enums::TEnumStatusRecebimentoTerceiro pEnum);
  static ::vx::enums::TEnumStatusRecebimentoTerceiro StatusRecebimentoTerceiroFromStr(std::string_view pValor);
  static std::string StatusRecebimentoTerceiro(::vx::enums::TEnumStatusRecebimentoTerceiro pEnum);
  static std::string SituacaoAnaliseCreditoToStr(::vx::enums::TEnumSituacaoAnaliseCredito pEnum);
  static ::vx::enums::TEnumSituacaoAnaliseCredito SituacaoAnaliseCreditoFromStr(std::string_view pValor);
  static std::string SituacaoAnaliseCredito(::vx::enums::TEnumSituacaoAnaliseCredito pEnum);
  // This type travels as an integer, not as text. The name is spelled with a lower-case "from",
  // unlike ComisaoSobreToInt, and callers have to match it exactly.
  static ::vx::enums::TEnumComissaoSobre ComisaoSobrefromInt(int32_t pValor);
  static int32_t ComisaoSobreToInt(::vx::enums::TEnumComissaoSobre pEnum);
};

}  // namespace vx::enums
