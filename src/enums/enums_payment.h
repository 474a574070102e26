#pragma once
// generated from the enumeration tables; edit the tables' source, not this file
// Means of payment, payment kinds and card brands.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"

namespace vx::enums {

// Means of payment as the cash register counts and posts it.
enum TEnumTipoMeio : uint8_t {
  tmQualquer,
  tmCheque,
  tmOutros,
  tmBoleto,
  tmCarteiraCarne,
  tmTEFs,
  tmCartaoDebito,
  tmCartaoCredito,
  tmPosDebito,
  tmPosCredito,
  tmMoedaCorrente,
  tmMoedaEstrangeira,
  tmContaCorrente,
  tmValeCompra,
  tmPendencia,
  tmFidelidade,
  tmValePresenteViaTEF,
  tmValePresenteNativo,
  tmDepositoBancario,
  tmPagamentoInstantaneo,
  tmTransfBancario,
  tmProgramaFidelidade,
};

template <>
struct EnumInfo<TEnumTipoMeio> {
  static constexpr std::string_view kTypeName = "TEnumTipoMeio";
  static constexpr std::array<TEnumTipoMeio, 22> kIdentifiers = {
      tmQualquer,
      tmCheque,
      tmOutros,
      tmBoleto,
      tmCarteiraCarne,
      tmTEFs,
      tmCartaoDebito,
      tmCartaoCredito,
      tmPosDebito,
      tmPosCredito,
      tmMoedaCorrente,
      tmMoedaEstrangeira,
      tmContaCorrente,
      tmValeCompra,
      tmPendencia,
      tmFidelidade,
      tmValePresenteViaTEF,
      tmValePresenteNativo,
      tmDepositoBancario,
      tmPagamentoInstantaneo,
      tmTransfBancario,
      tmProgramaFidelidade,
  };
  static constexpr std::array<std::string_view, 22> kNames = {
      "tmQualquer",
      "tmCheque",
      "tmOutros",
      "tmBoleto",
      "tmCarteiraCarne",
      "tmTEFs",
      "tmCartaoDebito",
      "tmCartaoCredito",
      "tmPosDebito",
      "tmPosCredito",
      "tmMoedaCorrente",
      "tmMoedaEstrangeira",
      "tmContaCorrente",
      "tmValeCompra",
      "tmPendencia",
      "tmFidelidade",
      "tmValePresenteViaTEF",
      "tmValePresenteNativo",
      "tmDepositoBancario",
      "tmPagamentoInstantaneo",
      "tmTransfBancario",
      "tmProgramaFidelidade",
  };
};

// Fiscal kind of a payment.
enum TEnumTipoPagamento : uint8_t {
  tfDinheiro,
  tfCheque,
  tfCartaoCredito,
  tfCartaoDebito,
  tfCreditoLoja,
  tfValeAlimentacao,
  tfValeRefeicao,
  tfValepresente,
  tfValeCombustivel,
  tfBoletoBancario,
  tfDepositoBancario,
  tfPagamentoInstantaneo,
  tfTransfBancario,
  tfProgramaFidelidade,
  tfSemPagamento,
  tfOutros,
};

template <>
struct EnumInfo<TEnumTipoPagamento> {
  static constexpr std::string_view kTypeName = "TEnumTipoPagamento";
  static constexpr std::array<TEnumTipoPagamento, 16> kIdentifiers = {
      tfDinheiro,
      tfCheque,
      tfCartaoCredito,
      tfCartaoDebito,
      tfCreditoLoja,
      tfValeAlimentacao,
      tfValeRefeicao,
      tfValepresente,
      tfValeCombustivel,
      tfBoletoBancario,
      tfDepositoBancario,
      tfPagamentoInstantaneo,
      tfTransfBancario,
      tfProgramaFidelidade,
      tfSemPagamento,
      tfOutros,
  };
  static constexpr std::array<std::string_view, 16> kNames = {
      "tfDinheiro",
      "tfCheque",
      "tfCartaoCredito",
      "tfCartaoDebito",
      "tfCreditoLoja",
      "tfValeAlimentacao",
      "tfValeRefeicao",
      "tfValepresente",
      "tfValeCombustivel",
      "tfBoletoBancario",
      "tfDepositoBancario",
      "tfPagamentoInstantaneo",
      "tfTransfBancario",
      "tfProgramaFidelidade",
      "tfSemPagamento",
      "tfOutros",
  };
};

// Card brand of a card payment.
enum TEnumBandeiraCartao : uint8_t {
  bcVazio,
  bcVisa,
  bcMastercard,
  bcAmericanExpress,
  bcSorocred,
  bcDinersClub,
  bcElo,
  bcHipercard,
  bcAura,
  bcCabal,
  bcOutros,
};

template <>
struct EnumInfo<TEnumBandeiraCartao> {
  static constexpr std::string_view kTypeName = "TEnumBandeiraCartao";
  static constexpr std::array<TEnumBandeiraCartao, 11> kIdentifiers = {
      bcVazio,
      bcVisa,
      bcMastercard,
      bcAmericanExpress,
      bcSorocred,
      bcDinersClub,
      bcElo,
      bcHipercard,
      bcAura,
      bcCabal,
      bcOutros,
  };
  static constexpr std::array<std::string_view, 11> kNames = {
      "bcVazio",
      "bcVisa",
      "bcMastercard",
      "bcAmericanExpress",
      "bcSorocred",
      "bcDinersClub",
      "bcElo",
      "bcHipercard",
      "bcAura",
      "bcCabal",
      "bcOutros",
  };
};

// Purpose of a cash withdrawal or cash supply; the POS transaction document carries the integer code.
enum TEnumUsoCaixa : uint8_t {
  ucNaoInformado,
  ucSangria,
  ucReforco,
  ucRessarcimentoValeCompra,
};

template <>
struct EnumInfo<TEnumUsoCaixa> {
  static constexpr std::string_view kTypeName = "TEnumUsoCaixa";
  static constexpr std::array<TEnumUsoCaixa, 4> kIdentifiers = {
      ucNaoInformado,
      ucSangria,
      ucReforco,
      ucRessarcimentoValeCompra,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "ucNaoInformado",
      "ucSangria",
      "ucReforco",
      "ucRessarcimentoValeCompra",
  };
};

// Origin of an amount in the cash summary: sale, receipt, withdrawal, supply, deposit and so on; read from the POS transaction document.
enum TEnumCaixaOrigem : uint8_t {
  coVenda,
  coRecebimento,
  coSangria,
  coReforco,
  coDeposito,
  coRetirada,
  coRecebimentoDevolucao,
  coDevolucaoVendas,
  coDiferenca,
  coRecebimentoTerceiro,
};

template <>
struct EnumInfo<TEnumCaixaOrigem> {
  static constexpr std::string_view kTypeName = "TEnumCaixaOrigem";
  static constexpr std::array<TEnumCaixaOrigem, 10> kIdentifiers = {
      coVenda,
      coRecebimento,
      coSangria,
      coReforco,
      coDeposito,
      coRetirada,
      coRecebimentoDevolucao,
      coDevolucaoVendas,
      coDiferenca,
      coRecebimentoTerceiro,
  };
  static constexpr std::array<std::string_view, 10> kNames = {
      "coVenda",
      "coRecebimento",
      "coSangria",
      "coReforco",
      "coDeposito",
      "coRetirada",
      "coRecebimentoDevolucao",
      "coDevolucaoVendas",
      "coDiferenca",
      "coRecebimentoTerceiro",
  };
};

// How a pending payment of a POS transaction was resolved; read from the POS transaction document.
enum TEnumSolucaoPendencia : uint8_t {
  spCancelamentoTransacao,
  spFechamentoCaixa,
  spRecebimentoPendencia,
  spEstornoRecebimento,
  spDesfazResolucao,
  spDesfazEstorno,
  spNaoDefinida,
};

template <>
struct EnumInfo<TEnumSolucaoPendencia> {
  static constexpr std::string_view kTypeName = "TEnumSolucaoPendencia";
  static constexpr std::array<TEnumSolucaoPendencia, 7> kIdentifiers = {
      spCancelamentoTransacao,
      spFechamentoCaixa,
      spRecebimentoPendencia,
      spEstornoRecebimento,
      spDesfazResolucao,
      spDesfazEstorno,
      spNaoDefinida,
  };
  static constexpr std::array<std::string_view, 7> kNames = {
      "spCancelamentoTransacao",
      "spFechamentoCaixa",
      "spRecebimentoPendencia",
      "spEstornoRecebimento",
      "spDesfazResolucao",
      "spDesfazEstorno",
      "spNaoDefinida",
  };
};

// Kind of a bearer of receivables, and kind of collection of a payment plan.
enum TEnumTipoPortador : uint8_t {
  tpBancos,
  tpCartoes,
  tpECF,
  tpLimites,
  tpOutros,
  tpPortadores,
};

template <>
struct EnumInfo<TEnumTipoPortador> {
  static constexpr std::string_view kTypeName = "TEnumTipoPortador";
  static constexpr std::array<TEnumTipoPortador, 6> kIdentifiers = {
      tpBancos,
      tpCartoes,
      tpECF,
      tpLimites,
      tpOutros,
      tpPortadores,
  };
  static constexpr std::array<std::string_view, 6> kNames = {
      "tpBancos",
      "tpCartoes",
      "tpECF",
      "tpLimites",
      "tpOutros",
      "tpPortadores",
  };
};

// Flag of a financial entry of the cash register that tells confirmed and open supplies and withdrawals apart.
enum TEnumFlagFinanceiro : uint8_t {
  tfReforcoConfirmado,
  tfReforcoEmAberto,
  tfReforcoSangria,
  ttfSimples,
};

template <>
struct EnumInfo<TEnumFlagFinanceiro> {
  static constexpr std::string_view kTypeName = "TEnumFlagFinanceiro";
  static constexpr std::array<TEnumFlagFinanceiro, 4> kIdentifiers = {
      tfReforcoConfirmado,
      tfReforcoEmAberto,
      tfReforcoSangria,
      ttfSimples,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "tfReforcoConfirmado",
      "tfReforcoEmAberto",
      "tfReforcoSangria",
      "ttfSimples",
  };
};

// Whether a card payment went through the integrated card-payment service or through a separate, non-integrated POS terminal.
enum TEnumTipoIntegracaoPagamento : uint8_t {
  tiVazio,
  tiIntegradoTEF,
  tiNaoIntegradoPOS,
};

template <>
struct EnumInfo<TEnumTipoIntegracaoPagamento> {
  static constexpr std::string_view kTypeName = "TEnumTipoIntegracaoPagamento";
  static constexpr std::array<TEnumTipoIntegracaoPagamento, 3> kIdentifiers = {
      tiVazio,
      tiIntegradoTEF,
      tiNaoIntegradoPOS,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "tiVazio",
      "tiIntegradoTEF",
      "tiNaoIntegradoPOS",
  };
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsPayment {
  static std::string TipoMeioToStr(::vx::enums::TEnumTipoMeio pEnum);
  static ::vx::enums::TEnumTipoMeio TipoMeioFromStr(std::string_view pValor);
  static std::string TipoMeio(::vx::enums::TEnumTipoMeio pEnum);
  static std::string TipoMeioDescricao(::vx::enums::TEnumTipoMeio pEnum);
  static ::vx::enums::TEnumTipoPagamento TipoPagamentoFromTipoMeio(::vx::enums::TEnumTipoMeio pEnum);
  static std::string TipoPagamentoToStr(::vx::enums::TEnumTipoPagamento pEnum);
  static ::vx::enums::TEnumTipoPagamento TipoPagamentoFromStr(std::string_view pValor);
  static int32_t BandeiraCartaoToInt(::vx::enums::TEnumBandeiraCartao pEnum);
  static std::string BandeiraCartaoToStr(::vx::enums::TEnumBandeiraCartao pEnum);
  // The brand named anywhere in the brand text of a card transaction.
  static ::vx::enums::TEnumBandeiraCartao BandeiraCartaoFromStr(std::string_view pDescricao);
  static ::vx::enums::TEnumBandeiraCartao BandeiraCartaoFromInt(int32_t pValor);
  static std::string UsoCaixa(::vx::enums::TEnumUsoCaixa pEnum);
  static ::vx::enums::TEnumUsoCaixa UsoCaixaFromInt(int32_t pValor);
  static int32_t UsoCaixaToInt(::vx::enums::TEnumUsoCaixa pEnum);
  static std::string CaixaOrigemToStr(::vx::enums::TEnumCaixaOrigem pEnum);
  static ::vx::enums::TEnumCaixaOrigem CaixaOrigemFromStr(std::string_view pValor);
  static std::string CaixaOrigem(::vx::enums::TEnumCaixaOrigem pEnum);
  static std::string SolucaoPendenciaToStr(::vx::enums::TEnumSolucaoPendencia pEnum);
  static ::vx::enums::TEnumSolucaoPendencia SolucaoPendenciaFromStr(std::string_view pValor);
  static std::string SolucaoPendencia(::vx::enums::TEnumSolucaoPendencia pEnum);
  static std::string TipoPortadorToStr(::vx::enums::TEnumTipoPortador pEnum);
  static ::vx::enums::TEnumTipoPortador TipoPortadorFromStr(std::string_view pValor);
  static std::string TipoPortador(::vx::enums::TEnumTipoPortador pEnum);
  static std::string FlagFinanceiroToStr(::vx::enums::TEnumFlagFinanceiro pEnum);
  static ::vx::enums::TEnumFlagFinanceiro FlagFinanceiroFromStr(std::string_view pValor);
  static std::string FlagFinanceiro(::vx::enums::TEnumFlagFinanceiro pEnum);
  static int32_t TipoIntegracaoPagamentoToInt(::vx::enums::TEnumTipoIntegracaoPagamento pEnum);
  static ::vx::enums::TEnumTipoIntegracaoPagamento TipoIntegracaoPagamentoFromInt(int32_t pValor);
};

}  // namespace vx::enums
