#pragma once
// generated from the enumeration tables; edit the tables' source, not this file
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
  ccsAberto,
  ccsFaturamento,
  ccsPagamento,
  ccsSuspensos,
};

template <>
struct EnumInfo<TEnumContaCorrenteStatus> {
  static constexpr std::string_view kTypeName = "TEnumContaCorrenteStatus";
  static constexpr std::array<TEnumContaCorrenteStatus, 4> kIdentifiers = {
      ccsAberto,
      ccsFaturamento,
      ccsPagamento,
      ccsSuspensos,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "ccsAberto",
      "ccsFaturamento",
      "ccsPagamento",
      "ccsSuspensos",
  };
};

// Kind of a current-account entry: contract, change given, receipts, deposits, reversals, supplier debit, global invoice, cheque receipt and so on; one letter each; the letter Y is not used.
enum TEnumContaCorrenteTipoLanc : uint8_t {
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
};

template <>
struct EnumInfo<TEnumContaCorrenteTipoLanc> {
  static constexpr std::string_view kTypeName = "TEnumContaCorrenteTipoLanc";
  static constexpr std::array<TEnumContaCorrenteTipoLanc, 26> kIdentifiers = {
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
  };
  static constexpr std::array<std::string_view, 26> kNames = {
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
  };
};

// Kind of a ledger account of the financial chart: managerial, cash or transfer account.
enum TEnumTipoConta : uint8_t {
  ttfGerencial,
  ttfNumeraria,
  ttfMovimentacao,
  ttfNulo,
};

template <>
struct EnumInfo<TEnumTipoConta> {
  static constexpr std::string_view kTypeName = "TEnumTipoConta";
  static constexpr std::array<TEnumTipoConta, 4> kIdentifiers = {
      ttfGerencial,
      ttfNumeraria,
      ttfMovimentacao,
      ttfNulo,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "ttfGerencial",
      "ttfNumeraria",
      "ttfMovimentacao",
      "ttfNulo",
  };
};

// Where a financial entry was created: back office, checkout, or internal scripts.
enum TEnumOrigemLancamento : uint8_t {
  olBackoffice,
  olCheckout,
  olScripts,
  olNulo,
};

template <>
struct EnumInfo<TEnumOrigemLancamento> {
  static constexpr std::string_view kTypeName = "TEnumOrigemLancamento";
  static constexpr std::array<TEnumOrigemLancamento, 4> kIdentifiers = {
      olBackoffice,
      olCheckout,
      olScripts,
      olNulo,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "olBackoffice",
      "olCheckout",
      "olScripts",
      "olNulo",
  };
};

// State of a stock entry.
enum TEnumSituacaoLancamento : uint8_t {
  TEnumSituacaoLancamento_Cancelado,
  TEnumSituacaoLancamento_Normal,
};

template <>
struct EnumInfo<TEnumSituacaoLancamento> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoLancamento";
  static constexpr std::array<TEnumSituacaoLancamento, 2> kIdentifiers = {
      TEnumSituacaoLancamento_Cancelado,
      TEnumSituacaoLancamento_Normal,
  };
  static constexpr std::array<std::string_view, 2> kNames = {
      "TEnumSituacaoLancamento_Cancelado",
      "TEnumSituacaoLancamento_Normal",
  };
};

// Kind of a stock entry: adjustment or initial balance.
enum TEnumTipoLancamento : uint8_t {
  TEnumTipoLancamento_Ajuste,
  TEnumTipoLancamento_Inicial,
};

template <>
struct EnumInfo<TEnumTipoLancamento> {
  static constexpr std::string_view kTypeName = "TEnumTipoLancamento";
  static constexpr std::array<TEnumTipoLancamento, 2> kIdentifiers = {
      TEnumTipoLancamento_Ajuste,
      TEnumTipoLancamento_Inicial,
  };
  static constexpr std::array<std::string_view, 2> kNames = {
      "TEnumTipoLancamento_Ajuste",
      "TEnumTipoLancamento_Inicial",
  };
};

// State of a receipt of a receivable.
enum TEnumSituacaoRecebimento : uint8_t {
  paAberto,
  paCancelado,
  paEstornado,
  paPago,
};

template <>
struct EnumInfo<TEnumSituacaoRecebimento> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoRecebimento";
  static constexpr std::array<TEnumSituacaoRecebimento, 4> kIdentifiers = {
      paAberto,
      paCancelado,
      paEstornado,
      paPago,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "paAberto",
      "paCancelado",
      "paEstornado",
      "paPago",
  };
};

// State of a receipt that the store takes on behalf of another party.
enum TEnumStatusRecebimentoTerceiro : uint8_t {
  rtAEstornar,
  rtAberto,
  rtEstornado,
  rtPago,
};

template <>
struct EnumInfo<TEnumStatusRecebimentoTerceiro> {
  static constexpr std::string_view kTypeName = "TEnumStatusRecebimentoTerceiro";
  static constexpr std::array<TEnumStatusRecebimentoTerceiro, 4> kIdentifiers = {
      rtAEstornar,
      rtAberto,
      rtEstornado,
      rtPago,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "rtAEstornar",
      "rtAberto",
      "rtEstornado",
      "rtPago",
  };
};

// Result of a customer credit analysis: open, approved within the credit limit, approved for this sale only, or refused.
enum TEnumSituacaoAnaliseCredito : uint8_t {
  TEnumSituacaoAnaliseCreditoAberto,
  TEnumSituacaoAnaliseCreditoAprovadoLimite,
  TEnumSituacaoAnaliseCreditoAprovadoVenda,
  TEnumSituacaoAnaliseCreditoReprovado,
};

template <>
struct EnumInfo<TEnumSituacaoAnaliseCredito> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoAnaliseCredito";
  static constexpr std::array<TEnumSituacaoAnaliseCredito, 4> kIdentifiers = {
      TEnumSituacaoAnaliseCreditoAberto,
      TEnumSituacaoAnaliseCreditoAprovadoLimite,
      TEnumSituacaoAnaliseCreditoAprovadoVenda,
      TEnumSituacaoAnaliseCreditoReprovado,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "TEnumSituacaoAnaliseCreditoAberto",
      "TEnumSituacaoAnaliseCreditoAprovadoLimite",
      "TEnumSituacaoAnaliseCreditoAprovadoVenda",
      "TEnumSituacaoAnaliseCreditoReprovado",
  };
};

// Basis on which a salesperson's commission is computed: net or gross at sale, receivable at due date or at receipt, received at receipt, cheque compensation date, on the markup.
enum TEnumComissaoSobre : uint8_t {
  tfLiquidoAoVender,
  tfBrutoAoVender,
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
  static constexpr std::array<TEnumComissaoSobre, 9> kIdentifiers = {
      tfLiquidoAoVender,
      tfBrutoAoVender,
      tfAReceberNoVencimento,
      tfRecebidoNoRecebimento,
      tfAReceberNoRecebimento,
      tfRecebidoDataCompensacaoCheque,
      tfAReceberDataCompensacaoCheque,
      tfSobreMarkup,
      tfMarkupNoMomentoDaVenda,
  };
  static constexpr std::array<std::string_view, 9> kNames = {
      "tfLiquidoAoVender",
      "tfBrutoAoVender",
      "tfAReceberNoVencimento",
      "tfRecebidoNoRecebimento",
      "tfAReceberNoRecebimento",
      "tfRecebidoDataCompensacaoCheque",
      "tfAReceberDataCompensacaoCheque",
      "tfSobreMarkup",
      "tfMarkupNoMomentoDaVenda",
  };
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsFinance {
  static std::string ContaCorrenteStatusToStr(::vx::enums::TEnumContaCorrenteStatus pEnum);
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
  static ::vx::enums::TEnumSituacaoLancamento SituacaoLancamento(std::string_view pValor);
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
  static ::vx::enums::TEnumComissaoSobre ComisaoSobrefromInt(int32_t pValor);
  static int32_t ComisaoSobreToInt(::vx::enums::TEnumComissaoSobre pEnum);
};

}  // namespace vx::enums
