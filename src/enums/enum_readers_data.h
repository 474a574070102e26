// generated from tools/gen/enums data (readers.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
// Keys of the readers that look for a key text inside their input.
#include <array>
#include <string_view>

#include "enums/enum_converter.h"
#include "enums/enums_budgets.h"
#include "enums/enums_payment.h"

namespace vx::enums::readers {

// Card brands, in the order they are looked for in a brand text.
inline constexpr auto kChavesBandeira = std::to_array<enumconv::Entry<TEnumBandeiraCartao, std::string_view>>({
    {bcVisa, "VISA"},
    {bcMastercard, "MASTER"},
    {bcAmericanExpress, "AMEX"},
    {bcAmericanExpress, "AMERICAN"},
    {bcAmericanExpress, "EXPRES"},
    {bcSorocred, "SOROCRED"},
    {bcDinersClub, "DINERS"},
    {bcElo, "ELO"},
    {bcHipercard, "HIPERCARD"},
    {bcAura, "AURA"},
    {bcCabal, "CABAL"},
});
// Eleven keys for nine brands, as American Express has three. The count notices an entry added or
// lost, but not a change of order, and FirstKeyIn stops at the first key found: "VISA ELO" gives
// bcVisa.
static_assert(kChavesBandeira.size() == 11);
// Given when no key occurs, as for an empty text or for "Visa", since this reader does not change
// the case.
inline constexpr TEnumBandeiraCartao kBandeiraSemChave = bcOutros;

// The rejected name follows the colon directly, with no space and in its received case: "abc" ends
// the message as "tratado:abc".
inline constexpr std::string_view kModeloImpressoraNaoTratado = "Modelo de impressora não tratado:";

// Payment-method names of the e-commerce platforms, upper case, in the order they are looked for.
inline constexpr auto kChavesSkyhub = std::to_array<enumconv::Entry<TEnumRecebimentoOrc, std::string_view>>({
    {TEnumRecebimentoOrc_BancoBrasil, "BRASIL"},
    {TEnumRecebimentoOrc_Bradesco, "BRADESCO"},
    {TEnumRecebimentoOrc_Banrisul, "BANRISUL"},
    {TEnumRecebimentoOrc_HSBC, "HSBC"},
    {TEnumRecebimentoOrc_Itau, "ITAU"},
    {TEnumRecebimentoOrc_PagamentoDigital, "PAGAMENTO DIGITAL"},
    {TEnumRecebimentoOrc_Amex, "AMEX"},
    {TEnumRecebimentoOrc_Boleto, "BOLETO"},
    {TEnumRecebimentoOrc_PagSeguroCartao, "PAGSEGURO"},
    {TEnumRecebimentoOrc_Dinners, "DINNERS"},
    {TEnumRecebimentoOrc_Elo, "ELO"},
    {TEnumRecebimentoOrc_HiperCard, "HIPERCARD"},
    {TEnumRecebimentoOrc_MasterCard, "MASTERCARD"},
    {TEnumRecebimentoOrc_Outros, "OUTROS"},
    {TEnumRecebimentoOrc_Aura, "AURA"},
    {TEnumRecebimentoOrc_Visa, "VISA"},
    {TEnumRecebimentoOrc_Wix, "WIZ"},
    {TEnumRecebimentoOrc_PayPal, "PAYPAL"},
});
// The input is upper-cased before the search, so keys must stay in capitals to be found. Order
// settles texts with two keys: "PagSeguro Boleto" gives the Boleto kind, because "BOLETO" comes
// before "PAGSEGURO".
static_assert(kChavesSkyhub.size() == 18);
// Keys match inside words too, so order matters. "CIELO" contains "ELO" and has to stay ahead of
// it, or such a text would be read as the Elo card. "Boleto Itau" gives Itau, because "ITAU" comes
// before "BOLETO".
inline constexpr auto kChavesWebStore = std::to_array<enumconv::Entry<TEnumRecebimentoOrc, std::string_view>>({
    {TEnumRecebimentoOrc_PagamentoDigital, "CIELO"},
    {TEnumRecebimentoOrc_PagamentoDigital, "DAFITI"},
    {TEnumRecebimentoOrc_PagamentoDigital, "DEPOSITO"},
    {TEnumRecebimentoOrc_Dinners, "DINERS"},
    {TEnumRecebimentoOrc_Itau, "ITAU"},
    {TEnumRecebimentoOrc_Itau, "ITAÚ SHOPLINE"},
    {TEnumRecebimentoOrc_PagamentoDigital, "KOIN"},
    {TEnumRecebimentoOrc_Outros, "MADEIRA MADEIRA"},
    {TEnumRecebimentoOrc_Outros, "MAGALU"},
    {TEnumRecebimentoOrc_Outros, "MERCADO LIVRE"},
    {TEnumRecebimentoOrc_PagamentoDigital, "MERCADO PAGO"},
    {TEnumRecebimentoOrc_Outros, "NETSHOES"},
    {TEnumRecebimentoOrc_Outros, "OLIST"},
    {TEnumRecebimentoOrc_Outros, "PAGARME"},
    {TEnumRecebimentoOrc_Outros, "PAGHIPER"},
    {TEnumRecebimentoOrc_Boleto, "BOLETO"},
    {TEnumRecebimentoOrc_Dinners, "DINNERS"},
    {TEnumRecebimentoOrc_Elo, "ELO"},
    {TEnumRecebimentoOrc_HiperCard, "HIPERCARD"},
    {TEnumRecebimentoOrc_MasterCard, "MASTERCARD"},
    {TEnumRecebimentoOrc_Outros, "PAGAMENTO NA ENTREGA"},
    {TEnumRecebimentoOrc_Outros, "OUTROS"},
    {TEnumRecebimentoOrc_PagSeguro, "PAGSEGURO"},
    {TEnumRecebimentoOrc_Aura, "AURA"},
    {TEnumRecebimentoOrc_Visa, "VISA"},
    {TEnumRecebimentoOrc_Wix, "WIZ"},
    {TEnumRecebimentoOrc_PayPal, "PAYPAL"},
    {TEnumRecebimentoOrc_Outros, "PEDIDO SEM CUSTO"},
    {TEnumRecebimentoOrc_PagamentoDigital, "REDECARD"},
    {TEnumRecebimentoOrc_Outros, "SHOPEE"},
    {TEnumRecebimentoOrc_Outros, "SKYHUB"},
    {TEnumRecebimentoOrc_PagamentoDigital, "STONE"},
    {TEnumRecebimentoOrc_Outros, "VIA"},
});
// "VIA" is short enough to turn up in ordinary wording, and being last lets a more specific key
// win: "Boleto via site" gives Boleto, not Outros. Keep it at the end when adding keys, and raise
// this count.
static_assert(kChavesWebStore.size() == 33);
// Shared by both payment-method readers. It differs from the Outros kind, which is given only when
// a key mapped to it is found; an empty name gives this one.
inline constexpr TEnumRecebimentoOrc kRecebimentoSemChave = TEnumRecebimentoOrc_NaoDefinido;

}  // namespace vx::enums::readers
