#pragma once
// Card amounts: the POS's decimal checked as money for a card transaction, and the one writer of
// every amount field a card gateway receives (its library's parameters, its request files, the
// backup lines read back at settlement). Each gateway's field is a row of the devices' field
// table, so an amount is never formatted twice in two ways.
#include <cstdint>
#include <optional>
#include <string>

#include "devices/numero_campo.h"
#include "platform/decimal.h"

namespace vx::payment::gateways {

// The largest amount a card transaction takes, exclusive: far below the end of the money's
// count, so no sum of a sale overflows either.
inline constexpr int64_t kLimiteReaisTEF = 1000000000000;

// Why the value is no amount of a sale's money ("" when it is): not a number, past the limit, or
// more decimals than cents. An empty value is none of these: it is zero, as the POS always had it.
std::string MotivoValorTEF(const platform::Decimal& pValor);

// The POS's amount as it wrote it, checked before anything starts: EZUZiTEFDErro
// "<pNome> inválido: <the POS's text>. Informe um valor em reais com no máximo duas casas
// decimais." for anything MotivoValorTEF refuses; with pTransacao, a negative amount (a refund of
// a refund) is refused too, "<pNome> inválido: <value in cents>. Informe um valor em reais maior ou
// igual a zero.". The value comes back exact (empty is zero).
platform::Decimal ValorTEFDoPDV(const platform::Decimal& pValor, const std::string& pNome, bool pTransacao);

// The amounts read from a gateway's answer, each as the decimal the gateway wrote, by the shape of
// its field. A field that is not that shape (a letter, a sign, two decimal separators, more digits
// than a card amount has) is no value: it comes back as an Ilegivel decimal of the field's text,
// so every comparison and sum with it fails and its refusal can name it. An empty field is zero,
// as an absent line always was.
//
// Whole units of 10^-pCasas as an integer ("1234" is 12.34 with two); the same units written as
// reais, with one decimal separator before exactly pCasas decimals and the other grouping the
// integer digits by three ("1.234,56"), read alike.
platform::Decimal LeValorCentavosTEF(const std::string& pTexto, int32_t pCasas = 2);
// Reais with a decimal comma or point and at most the cents ("12,50", "12.5", "1.234,56": with a
// comma, points group the integer digits by three); with pSinal a '-' or '+' may come first (an
// adjustment either way).
platform::Decimal LeValorReaisTEF(const std::string& pTexto, bool pSinal = false);
// The text a refused amount came as, for the reason that names it ("" when it is a value).
std::string TextoIlegivelTEF(const platform::Decimal& pValor);

// An amount the operator typed at a gateway's question ("12,50" or "12.50": digits, one decimal
// comma or point, at most two decimals); none when the text is not such an amount.
std::optional<platform::Decimal> ValorDigitadoTEF(const std::string& pTexto);

// An amount to the cent on the decimal, halves to the even (as every balance and comparison of
// card amounts has always been rounded).
platform::Decimal CentavosTEF(const platform::Decimal& pValor);

// A pPartes-th of the amount (pPartes above 0), to the cent with halves to the even (the ABNT
// rule the instalments are split by); not a number when the amount is none.
platform::Decimal ParteTEF(const platform::Decimal& pValor, int32_t pPartes);

// The amount's characters in the gateway's field. A value the field cannot hold is refused with
// EZUZiTEFDErro "Valor <value> fora do campo <field>: <why>", before anything is sent.
std::string EscreveValorTEF(const platform::Decimal& pValor, devices::TCampoId pCampo);
// The amount as the operator's messages and the logs show it: reais with the program's decimal
// separator and two decimals ("0.00"), with pMilhares its integer digits grouped by the program's
// thousands separator ("#,##0.00"). Never refused: a value no field holds shows as it is.
std::string TextoValorTEF(const platform::Decimal& pValor, bool pMilhares = false);
// A number of the sale the POS's events hand a gateway (a quantity, a discount, a unit price; never
// the card amount), in a field of the gateways' family row sized by its decimals (units of
// 10^-pCasas as an integer), by the same writer.
std::string EscreveValorTEF(const platform::Decimal& pValor, int32_t pCasas);

}  // namespace vx::payment::gateways
