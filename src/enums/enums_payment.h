// generated from tools/gen/enums data (tables/payment.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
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
  // Zero value, and so the content of a value-initialised TEnumTipoMeio{}.
  // TipoPagamentoFromTipoMeio maps it to tfOutros, just like tmOutros, though the two keep
  // separate codes, "Q" and "O".
  tmQualquer,
  tmCheque,
  tmOutros,
  tmBoleto,
  tmCarteiraCarne,
  // Says neither debit nor credit, but its fiscal kind is tfCartaoCredito; where the difference
  // matters, use tmCartaoDebito or tmCartaoCredito.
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
  // Not the same as tmProgramaFidelidade: this one has the code "I" and the fiscal kind tfOutros,
  // that one the code "6" and tfProgramaFidelidade.
  tmFidelidade,
  tmValePresenteViaTEF,
  tmValePresenteNativo,
  tmDepositoBancario,
  tmPagamentoInstantaneo,
  tmTransfBancario,
  tmProgramaFidelidade,
};

// Gives generic code the enumerators and their spellings by type. The codes and labels are not
// here; they are in the conversion tables behind EnumsPayment.
template <>
struct EnumInfo<TEnumTipoMeio> {
  static constexpr std::string_view kTypeName = "TEnumTipoMeio";
  // The order follows the enumeration and not the codes: tmPagamentoInstantaneo stands at index 19
  // because its value is 19, while its code is "4".
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoMeio>({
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
  });
  // Pairs with kIdentifiers by position. The compiler checks the lengths but cannot compare a
  // spelling with its enumerator, so insert a new name at the same position in both lists.
  static constexpr auto kNames = std::to_array<std::string_view>({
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
  });
  // A new means changes this count, both lists and the enumeration, and it also needs a row in
  // each of the four TipoMeio tables, including the one that picks its fiscal kind.
  static_assert(kIdentifiers.size() == 22 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Fiscal kind of a payment.
enum TEnumTipoPagamento : uint8_t {
  // Cash is the zero value, so a TEnumTipoPagamento that was never assigned but zeroed reads as a
  // cash payment.
  tfDinheiro,
  tfCheque,
  tfCartaoCredito,
  tfCartaoDebito,
  tfCreditoLoja,
  // No means of payment maps to this kind. It arises from reading the code "10" or from direct
  // assignment.
  tfValeAlimentacao,
  tfValeRefeicao,
  tfValepresente,
  tfValeCombustivel,
  tfBoletoBancario,
  tfDepositoBancario,
  tfPagamentoInstantaneo,
  tfTransfBancario,
  tfProgramaFidelidade,
  // Means that there is no payment, which differs from an unknown one: only the code "90" reads as
  // this kind, while unrecognised codes become tfOutros.
  tfSemPagamento,
  // Catch-all of both TipoPagamentoFromStr and TipoPagamentoFromTipoMeio. Its value is 15 but its
  // code is "99", so the value must not be sent as the code.
  tfOutros,
};

template <>
struct EnumInfo<TEnumTipoPagamento> {
  static constexpr std::string_view kTypeName = "TEnumTipoPagamento";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoPagamento>({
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
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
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
  });
  static_assert(kIdentifiers.size() == 16 && kNames.size() == kIdentifiers.size());
  // Because the values are consecutive, adding a kind in the middle shifts those after it. The
  // text codes stay as they are, but numbers stored from a cast would change their meaning.
  static_assert(NumberedFromZero(kIdentifiers));
};

// Card brand of a card payment.
enum TEnumBandeiraCartao : uint8_t {
  // Zero value with the number 0, so a zeroed field and the number 0 agree on "no brand".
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
  // Stands for brands without an enumerator. Its value is 10, its written number 99, and the
  // number 17 is read as this brand too.
  bcOutros,
};

template <>
struct EnumInfo<TEnumBandeiraCartao> {
  static constexpr std::string_view kTypeName = "TEnumBandeiraCartao";
  static constexpr auto kIdentifiers = std::to_array<TEnumBandeiraCartao>({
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
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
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
  });
  // Counts brands, not numbers: the reading table in the converters has 12 rows because bcOutros
  // appears there twice.
  static_assert(kIdentifiers.size() == 11 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Purpose of a cash withdrawal or cash supply; the POS transaction document carries the integer code.
enum TEnumUsoCaixa : uint8_t {
  // Marks a purpose that was not given. It has neither a number nor a label, so passing it to
  // UsoCaixaToInt or UsoCaixa ends in their failure branch.
  ucNaoInformado,
  // Has the value 1 but the number 0, and the next two are shifted in the same way, so convert
  // with UsoCaixaToInt and UsoCaixaFromInt and not by a cast.
  ucSangria,
  ucReforco,
  ucRessarcimentoValeCompra,
};

template <>
struct EnumInfo<TEnumUsoCaixa> {
  static constexpr std::string_view kTypeName = "TEnumUsoCaixa";
  // Includes ucNaoInformado, so a loop over this array must skip the first entry before asking for
  // labels.
  static constexpr auto kIdentifiers = std::to_array<TEnumUsoCaixa>({
      ucNaoInformado,
      ucSangria,
      ucReforco,
      ucRessarcimentoValeCompra,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ucNaoInformado",
      "ucSangria",
      "ucReforco",
      "ucRessarcimentoValeCompra",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Origin of an amount in the cash summary: sale, receipt, withdrawal, supply, deposit and so on; read from the POS transaction document.
enum TEnumCaixaOrigem : uint8_t {
  // Both the zero value and the fallback of CaixaOrigemFromStr, so coVenda can mean a sale, an
  // unset field or an unrecognised code.
  coVenda,
  coRecebimento,
  coSangria,
  coReforco,
  coDeposito,
  coRetirada,
  coRecebimentoDevolucao,
  coDevolucaoVendas,
  coDiferenca,
  // The only origin whose code is a letter, "T"; the nine before it use "1" to "9", each one more
  // than the enumerator's value.
  coRecebimentoTerceiro,
};

template <>
struct EnumInfo<TEnumCaixaOrigem> {
  static constexpr std::string_view kTypeName = "TEnumCaixaOrigem";
  static constexpr auto kIdentifiers = std::to_array<TEnumCaixaOrigem>({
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
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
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
  });
  static_assert(kIdentifiers.size() == 10 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// How a pending payment of a POS transaction was resolved; read from the POS transaction document.
enum TEnumSolucaoPendencia : uint8_t {
  // A real resolution holds the zero value, so initialise a variable to spNaoDefinida explicitly;
  // zeroing it would claim that the transaction was cancelled.
  spCancelamentoTransacao,
  spFechamentoCaixa,
  spRecebimentoPendencia,
  spEstornoRecebimento,
  spDesfazResolucao,
  spDesfazEstorno,
  // For use in memory and for writing. SolucaoPendenciaFromStr has no text that leads to it, so it
  // has to be assigned by the caller.
  spNaoDefinida,
};

template <>
struct EnumInfo<TEnumSolucaoPendencia> {
  static constexpr std::string_view kTypeName = "TEnumSolucaoPendencia";
  static constexpr auto kIdentifiers = std::to_array<TEnumSolucaoPendencia>({
      spCancelamentoTransacao,
      spFechamentoCaixa,
      spRecebimentoPendencia,
      spEstornoRecebimento,
      spDesfazResolucao,
      spDesfazEstorno,
      spNaoDefinida,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "spCancelamentoTransacao",
      "spFechamentoCaixa",
      "spRecebimentoPendencia",
      "spEstornoRecebimento",
      "spDesfazResolucao",
      "spDesfazEstorno",
      "spNaoDefinida",
  });
  static_assert(kIdentifiers.size() == 7 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of a bearer of receivables, and kind of collection of a payment plan.
enum TEnumTipoPortador : uint8_t {
  // No member stands for "not set", and zero is tpBancos, so a missing kind needs separate
  // handling.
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
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoPortador>({
      tpBancos,
      tpCartoes,
      tpECF,
      tpLimites,
      tpOutros,
      tpPortadores,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tpBancos",
      "tpCartoes",
      "tpECF",
      "tpLimites",
      "tpOutros",
      "tpPortadores",
  });
  static_assert(kIdentifiers.size() == 6 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Flag of a financial entry of the cash register that tells confirmed and open supplies and withdrawals apart.
enum TEnumFlagFinanceiro : uint8_t {
  // Shares the prefix tf with TEnumTipoPagamento. Both enumerations are unscoped and put their
  // names into the same namespace, so a new name here must not repeat one from there.
  tfReforcoConfirmado,
  tfReforcoEmAberto,
  tfReforcoSangria,
  // Last in the list, yet the default for unknown text. A zeroed variable holds
  // tfReforcoConfirmado instead, so the two ways of having no flag give different results.
  ttfSimples,
};

template <>
struct EnumInfo<TEnumFlagFinanceiro> {
  static constexpr std::string_view kTypeName = "TEnumFlagFinanceiro";
  static constexpr auto kIdentifiers = std::to_array<TEnumFlagFinanceiro>({
      tfReforcoConfirmado,
      tfReforcoEmAberto,
      tfReforcoSangria,
      ttfSimples,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tfReforcoConfirmado",
      "tfReforcoEmAberto",
      "tfReforcoSangria",
      "ttfSimples",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Whether a card payment went through the integrated card-payment service or through a separate, non-integrated POS terminal.
enum TEnumTipoIntegracaoPagamento : uint8_t {
  // Neither integrated nor separate, with the number 0; it keeps an unset field distinct from the
  // two real cases.
  tiVazio,
  tiIntegradoTEF,
  tiNaoIntegradoPOS,
};

template <>
struct EnumInfo<TEnumTipoIntegracaoPagamento> {
  static constexpr std::string_view kTypeName = "TEnumTipoIntegracaoPagamento";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoIntegracaoPagamento>({
      tiVazio,
      tiIntegradoTEF,
      tiNaoIntegradoPOS,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tiVazio",
      "tiIntegradoTEF",
      "tiNaoIntegradoPOS",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsPayment {
  // Groups stateless static functions. For most enumerations a name ending in ToStr or ToInt gives
  // the code, its FromStr or FromInt partner reads it, and the bare name gives a label for people,
  // which cannot be read back.
  static std::string TipoMeioToStr(::vx::enums::TEnumTipoMeio pEnum);
  static ::vx::enums::TEnumTipoMeio TipoMeioFromStr(std::string_view pValor);
  static std::string TipoMeio(::vx::enums::TEnumTipoMeio pEnum);
  static std::string TipoMeioDescricao(::vx::enums::TEnumTipoMeio pEnum);
  // Not reversible, since several means share a fiscal kind. Keep the TEnumTipoMeio itself if the
  // exact means is needed later.
  static ::vx::enums::TEnumTipoPagamento TipoPagamentoFromTipoMeio(::vx::enums::TEnumTipoMeio pEnum);
  static std::string TipoPagamentoToStr(::vx::enums::TEnumTipoPagamento pEnum);
  // Does not fail on an unknown code but returns tfOutros, whereas TipoMeioFromStr takes a failure
  // branch.
  static ::vx::enums::TEnumTipoPagamento TipoPagamentoFromStr(std::string_view pValor);
  static int32_t BandeiraCartaoToInt(::vx::enums::TEnumBandeiraCartao pEnum);
  static std::string BandeiraCartaoToStr(::vx::enums::TEnumBandeiraCartao pEnum);
  // The brand named anywhere in the brand text of a card transaction.
  static ::vx::enums::TEnumBandeiraCartao BandeiraCartaoFromStr(std::string_view pDescricao);
  // Takes the numeric code only, and numbers without a row end in the failure branch, so check
  // input from outside or be ready to handle that.
  static ::vx::enums::TEnumBandeiraCartao BandeiraCartaoFromInt(int32_t pValor);
  static std::string UsoCaixa(::vx::enums::TEnumUsoCaixa pEnum);
  static ::vx::enums::TEnumUsoCaixa UsoCaixaFromInt(int32_t pValor);
  static int32_t UsoCaixaToInt(::vx::enums::TEnumUsoCaixa pEnum);
  static std::string CaixaOrigemToStr(::vx::enums::TEnumCaixaOrigem pEnum);
  // Unknown text yields coVenda without any signal to the caller.
  static ::vx::enums::TEnumCaixaOrigem CaixaOrigemFromStr(std::string_view pValor);
  static std::string CaixaOrigem(::vx::enums::TEnumCaixaOrigem pEnum);
  static std::string SolucaoPendenciaToStr(::vx::enums::TEnumSolucaoPendencia pEnum);
  // Has a failure branch for text outside the six known codes, so decide beforehand what an
  // undecided solution should become.
  static ::vx::enums::TEnumSolucaoPendencia SolucaoPendenciaFromStr(std::string_view pValor);
  static std::string SolucaoPendencia(::vx::enums::TEnumSolucaoPendencia pEnum);
  static std::string TipoPortadorToStr(::vx::enums::TEnumTipoPortador pEnum);
  static ::vx::enums::TEnumTipoPortador TipoPortadorFromStr(std::string_view pValor);
  static std::string TipoPortador(::vx::enums::TEnumTipoPortador pEnum);
  static std::string FlagFinanceiroToStr(::vx::enums::TEnumFlagFinanceiro pEnum);
  // Unknown text yields ttfSimples, so the call itself does not report a bad flag.
  static ::vx::enums::TEnumFlagFinanceiro FlagFinanceiroFromStr(std::string_view pValor);
  static std::string FlagFinanceiro(::vx::enums::TEnumFlagFinanceiro pEnum);
  static int32_t TipoIntegracaoPagamentoToInt(::vx::enums::TEnumTipoIntegracaoPagamento pEnum);
  static ::vx::enums::TEnumTipoIntegracaoPagamento TipoIntegracaoPagamentoFromInt(int32_t pValor);
};

}  // namespace vx::enums
