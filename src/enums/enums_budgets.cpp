// generated from tools/gen/enums data (tables/budgets.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_budgets.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// These rows serve AprovacaoOrcPeloClienteToStr only; reading goes through a separate table. The
// codes mix a letter with digits: EmAberto gives "A", Reprovado "2" and Aprovado "1", so a code
// can't be worked out from the name. Being constexpr over string literals, the table needs no
// run-time initialisation and its views stay valid for the whole program.
constexpr auto kTEnumAprovacaoOrcPeloCliente_code = std::to_array<Entry<::vx::enums::TEnumAprovacaoOrcPeloCliente, std::string_view>>({
    {TEnumAprovacaoOrcPeloCliente_EmAberto, "A"},
    {TEnumAprovacaoOrcPeloCliente_Reprovado, "2"},
    {TEnumAprovacaoOrcPeloCliente_Aprovado, "1"},
});
// The check runs at compile time, so a table that stops satisfying CoversAll breaks the build
// instead of falling through to the run-time fallback of the lookup.
static_assert(CoversAll(kTEnumAprovacaoOrcPeloCliente_code));

// Reading has its own rows because Aprovado accepts two texts, "1" and the empty string. Writing
// still gives "1", so empty input comes back as "1" after a round trip through FromStr and ToStr.
constexpr auto kTEnumAprovacaoOrcPeloCliente_AprovacaoOrcPeloClienteFromStr = std::to_array<Entry<::vx::enums::TEnumAprovacaoOrcPeloCliente, std::string_view>>({
    {TEnumAprovacaoOrcPeloCliente_EmAberto, "A"},
    {TEnumAprovacaoOrcPeloCliente_Reprovado, "2"},
    {TEnumAprovacaoOrcPeloCliente_Aprovado, "1"},
    {TEnumAprovacaoOrcPeloCliente_Aprovado, ""},
});
// The extra row makes four entries for three enum values, so this table is checked by size and
// order, with alternatives switched on for the repeated Aprovado. Adding or dropping an accepted
// text changes the expected count as well.
static_assert(kTEnumAprovacaoOrcPeloCliente_AprovacaoOrcPeloClienteFromStr.size() == 4 && InDeclarationOrder(kTEnumAprovacaoOrcPeloCliente_AprovacaoOrcPeloClienteFromStr, /*alternatives=*/true));

constexpr auto kTEnumAprovacaoOrcPeloCliente_desc = std::to_array<Entry<::vx::enums::TEnumAprovacaoOrcPeloCliente, std::string_view>>({
    {TEnumAprovacaoOrcPeloCliente_EmAberto, "Em Aberto"},
    {TEnumAprovacaoOrcPeloCliente_Reprovado, "Reprovado"},
    {TEnumAprovacaoOrcPeloCliente_Aprovado, "Aprovado"},
});
static_assert(CoversAll(kTEnumAprovacaoOrcPeloCliente_desc));

// One table serves both SituacaoOrcToStr and SituacaoOrcFromStr, so each code must belong to a
// single value. The letters don't follow the names: "E" is Vendido and "O" is Concluido.
constexpr auto kTEnumSituacaoOrc_code = std::to_array<Entry<::vx::enums::TEnumSituacaoOrc, std::string_view>>({
    {TEnumSituacaoOrc_EmAberto, "A"},
    {TEnumSituacaoOrc_Vendido, "E"},
    {TEnumSituacaoOrc_Concluido, "O"},
    {TEnumSituacaoOrc_Cancelado, "C"},
});
static_assert(CoversAll(kTEnumSituacaoOrc_code));

// Labels for display, with no way back: SituacaoOrcFromStr searches the code table, so "Vendido"
// is not an accepted input while "E" is.
constexpr auto kTEnumSituacaoOrc_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoOrc, std::string_view>>({
    {TEnumSituacaoOrc_EmAberto, "Em aberto"},
    {TEnumSituacaoOrc_Vendido, "Vendido"},
    {TEnumSituacaoOrc_Concluido, "Concluído"},
    {TEnumSituacaoOrc_Cancelado, "Cancelado"},
});
static_assert(CoversAll(kTEnumSituacaoOrc_desc));

// Codes have meaning only within their own enum. Here "A" is Aprovado, whereas "A" in the client
// approval table is EmAberto, so text from one must not be passed to the reader of the other.
constexpr auto kTEnumSituacaoAprovacaoCredito_code = std::to_array<Entry<::vx::enums::TEnumSituacaoAprovacaoCredito, std::string_view>>({
    {TEnumAprovacaoCredito_EmAprovacao, "E"},
    {TEnumAprovacaoCredito_Reprovado, "R"},
    {TEnumAprovacaoCredito_Aprovado, "A"},
});
static_assert(CoversAll(kTEnumSituacaoAprovacaoCredito_code));

// Empty text reads as EmAprovacao here, the opposite leaning from the client approval table, where
// it reads as Aprovado. The value is then written back as "E".
constexpr auto kTEnumSituacaoAprovacaoCredito_SituacaoAprovacaoCreditoFromStr = std::to_array<Entry<::vx::enums::TEnumSituacaoAprovacaoCredito, std::string_view>>({
    {TEnumAprovacaoCredito_EmAprovacao, "E"},
    {TEnumAprovacaoCredito_EmAprovacao, ""},
    {TEnumAprovacaoCredito_Reprovado, "R"},
    {TEnumAprovacaoCredito_Aprovado, "A"},
});
// Four rows stand for three values because EmAprovacao appears twice; its two rows stay next to
// each other so that the order check holds.
static_assert(kTEnumSituacaoAprovacaoCredito_SituacaoAprovacaoCreditoFromStr.size() == 4 && InDeclarationOrder(kTEnumSituacaoAprovacaoCredito_SituacaoAprovacaoCreditoFromStr, /*alternatives=*/true));

constexpr auto kTEnumSituacaoAprovacaoCredito_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoAprovacaoCredito, std::string_view>>({
    {TEnumAprovacaoCredito_EmAprovacao, "Em Aprovação"},
    {TEnumAprovacaoCredito_Reprovado, "Reprovado"},
    {TEnumAprovacaoCredito_Aprovado, "Aprovado"},
});
static_assert(CoversAll(kTEnumSituacaoAprovacaoCredito_desc));

// Used in both directions for the log type. "A" is tlDAVAlteracao and "E" is tlDAVExclusao,
// unrelated to the same letters in the budget status and credit tables.
constexpr auto kTEnumTipoLogDAV_code = std::to_array<Entry<::vx::enums::TEnumTipoLogDAV, std::string_view>>({
    {tlDAVInclusao, "I"},
    {tlDAVAlteracao, "A"},
    {tlDAVExclusao, "E"},
});
static_assert(CoversAll(kTEnumTipoLogDAV_code));

// The labels repeat the code in front of the text, as in "I - Inclusão". Nothing ties the two
// tables together at compile time, so a changed code has to be changed in the label as well.
constexpr auto kTEnumTipoLogDAV_desc = std::to_array<Entry<::vx::enums::TEnumTipoLogDAV, std::string_view>>({
    {tlDAVInclusao, "I - Inclusão"},
    {tlDAVAlteracao, "A - Alteração"},
    {tlDAVExclusao, "E - Exclusao"},
});
static_assert(CoversAll(kTEnumTipoLogDAV_desc));

// NaoDefinido has a real code, "N", rather than empty text, so an undefined payment type stays
// visible once written.
constexpr auto kTEnumOrcamentoTipoPagamento_code = std::to_array<Entry<::vx::enums::TEnumOrcamentoTipoPagamento, std::string_view>>({
    {TEnumOrcamentoTipoPagamento_NaoDefinido, "N"},
    {TEnumOrcamentoTipoPagamento_Boleto, "B"},
    {TEnumOrcamentoTipoPagamento_ContaCorrente, "C"},
    {TEnumOrcamentoTipoPagamento_ParcelaEmAberto, "P"},
});
static_assert(CoversAll(kTEnumOrcamentoTipoPagamento_code));

constexpr auto kTEnumOrcamentoTipoPagamento_desc = std::to_array<Entry<::vx::enums::TEnumOrcamentoTipoPagamento, std::string_view>>({
    {TEnumOrcamentoTipoPagamento_NaoDefinido, "Não Definido"},
    {TEnumOrcamentoTipoPagamento_Boleto, "Boleto"},
    {TEnumOrcamentoTipoPagamento_ContaCorrente, "Conta Corrente"},
    {TEnumOrcamentoTipoPagamento_ParcelaEmAberto, "Parcela Em Aberto"},
});
static_assert(CoversAll(kTEnumOrcamentoTipoPagamento_desc));

// Three values share the empty code: NaoDefinido, Orcamento and ContaCorrente. Writing one of them
// loses which it was, and that is why this table is not the one used for reading.
constexpr auto kTEnumRecebimentoOrc_code = std::to_array<Entry<::vx::enums::TEnumRecebimentoOrc, std::string_view>>({
    {TEnumRecebimentoOrc_NaoDefinido, ""},
    {TEnumRecebimentoOrc_BancoBrasil, "1"},
    {TEnumRecebimentoOrc_Bradesco, "2"},
    {TEnumRecebimentoOrc_Banrisul, "3"},
    {TEnumRecebimentoOrc_HSBC, "4"},
    {TEnumRecebimentoOrc_Itau, "5"},
    {TEnumRecebimentoOrc_PagamentoDigital, "9"},
    {TEnumRecebimentoOrc_Amex, "A"},
    {TEnumRecebimentoOrc_Boleto, "B"},
    {TEnumRecebimentoOrc_PagSeguroCartao, "C"},
    {TEnumRecebimentoOrc_Dinners, "D"},
    {TEnumRecebimentoOrc_Elo, "E"},
    {TEnumRecebimentoOrc_HiperCard, "H"},
    {TEnumRecebimentoOrc_MasterCard, "M"},
    {TEnumRecebimentoOrc_Outros, "O"},
    {TEnumRecebimentoOrc_PagSeguroBoleto, "P"},
    {TEnumRecebimentoOrc_PagSeguro, "S"},
    {TEnumRecebimentoOrc_Aura, "U"},
    {TEnumRecebimentoOrc_Visa, "V"},
    {TEnumRecebimentoOrc_BoletoAPrazo, "W"},
    {TEnumRecebimentoOrc_Orcamento, ""},
    {TEnumRecebimentoOrc_Wix, "X"},
    {TEnumRecebimentoOrc_PayPal, "Y"},
    {TEnumRecebimentoOrc_ContaCorrente, ""},
});
static_assert(CoversAll(kTEnumRecebimentoOrc_code));

// Orcamento and ContaCorrente are left out, so empty text has a single match, NaoDefinido.
// ContaCorrente therefore becomes "" when written and NaoDefinido when read back. The other rows
// mirror the code table and have to be kept in step with it.
constexpr auto kTEnumRecebimentoOrc_RecebimentoOrcFromStr = std::to_array<Entry<::vx::enums::TEnumRecebimentoOrc, std::string_view>>({
    {TEnumRecebimentoOrc_NaoDefinido, ""},
    {TEnumRecebimentoOrc_BancoBrasil, "1"},
    {TEnumRecebimentoOrc_Bradesco, "2"},
    {TEnumRecebimentoOrc_Banrisul, "3"},
    {TEnumRecebimentoOrc_HSBC, "4"},
    {TEnumRecebimentoOrc_Itau, "5"},
    {TEnumRecebimentoOrc_PagamentoDigital, "9"},
    {TEnumRecebimentoOrc_Amex, "A"},
    {TEnumRecebimentoOrc_Boleto, "B"},
    {TEnumRecebimentoOrc_PagSeguroCartao, "C"},
    {TEnumRecebimentoOrc_Dinners, "D"},
    {TEnumRecebimentoOrc_Elo, "E"},
    {TEnumRecebimentoOrc_HiperCard, "H"},
    {TEnumRecebimentoOrc_MasterCard, "M"},
    {TEnumRecebimentoOrc_Outros, "O"},
    {TEnumRecebimentoOrc_PagSeguroBoleto, "P"},
    {TEnumRecebimentoOrc_PagSeguro, "S"},
    {TEnumRecebimentoOrc_Aura, "U"},
    {TEnumRecebimentoOrc_Visa, "V"},
    {TEnumRecebimentoOrc_BoletoAPrazo, "W"},
    {TEnumRecebimentoOrc_Wix, "X"},
    {TEnumRecebimentoOrc_PayPal, "Y"},
});
// The count is 22 against 24 rows in the code table, the two missing ones being Orcamento and
// ContaCorrente. The alternatives flag is not passed, as no value has a second accepted text here.
static_assert(kTEnumRecebimentoOrc_RecebimentoOrcFromStr.size() == 22 && InDeclarationOrder(kTEnumRecebimentoOrc_RecebimentoOrcFromStr));

// The same three values that have an empty code have an empty label too, so a screen or report
// using this text shows nothing for them.
constexpr auto kTEnumRecebimentoOrc_desc = std::to_array<Entry<::vx::enums::TEnumRecebimentoOrc, std::string_view>>({
    {TEnumRecebimentoOrc_NaoDefinido, ""},
    {TEnumRecebimentoOrc_BancoBrasil, "Banco Brasil"},
    {TEnumRecebimentoOrc_Bradesco, "Bradesco"},
    {TEnumRecebimentoOrc_Banrisul, "Banrisul"},
    {TEnumRecebimentoOrc_HSBC, "HSBC"},
    {TEnumRecebimentoOrc_Itau, "Itau"},
    {TEnumRecebimentoOrc_PagamentoDigital, "Pagamento Digital"},
    {TEnumRecebimentoOrc_Amex, "Amex"},
    {TEnumRecebimentoOrc_Boleto, "Boleto"},
    {TEnumRecebimentoOrc_PagSeguroCartao, "PagSeguro Cartão"},
    {TEnumRecebimentoOrc_Dinners, "Dinners"},
    {TEnumRecebimentoOrc_Elo, "Elo"},
    {TEnumRecebimentoOrc_HiperCard, "HiperCard"},
    {TEnumRecebimentoOrc_MasterCard, "MasterCard"},
    {TEnumRecebimentoOrc_Outros, "Outros"},
    {TEnumRecebimentoOrc_PagSeguroBoleto, "PagSeguro Boleto"},
    {TEnumRecebimentoOrc_PagSeguro, "PagSeguro"},
    {TEnumRecebimentoOrc_Aura, "Aura"},
    {TEnumRecebimentoOrc_Visa, "Visa"},
    {TEnumRecebimentoOrc_BoletoAPrazo, "Boleto a Prazo"},
    {TEnumRecebimentoOrc_Orcamento, ""},
    {TEnumRecebimentoOrc_Wix, "Wix Pagamentos"},
    {TEnumRecebimentoOrc_PayPal, "PayPal"},
    {TEnumRecebimentoOrc_ContaCorrente, ""},
});
static_assert(CoversAll(kTEnumRecebimentoOrc_desc));

// Maps a payment method to a card brand. Seven rows carry a brand: Amex, Dinners, Elo, HiperCard,
// MasterCard, Aura and Visa. The rest give bcVazio, including PagSeguroCartao, whose row names no
// particular brand.
constexpr auto kTEnumRecebimentoOrc_bandeira = std::to_array<Entry<::vx::enums::TEnumRecebimentoOrc, ::vx::enums::TEnumBandeiraCartao>>({
    {TEnumRecebimentoOrc_NaoDefinido, bcVazio},
    {TEnumRecebimentoOrc_BancoBrasil, bcVazio},
    {TEnumRecebimentoOrc_Bradesco, bcVazio},
    {TEnumRecebimentoOrc_Banrisul, bcVazio},
    {TEnumRecebimentoOrc_HSBC, bcVazio},
    {TEnumRecebimentoOrc_Itau, bcVazio},
    {TEnumRecebimentoOrc_PagamentoDigital, bcVazio},
    {TEnumRecebimentoOrc_Amex, bcAmericanExpress},
    {TEnumRecebimentoOrc_Boleto, bcVazio},
    {TEnumRecebimentoOrc_PagSeguroCartao, bcVazio},
    {TEnumRecebimentoOrc_Dinners, bcDinersClub},
    {TEnumRecebimentoOrc_Elo, bcElo},
    {TEnumRecebimentoOrc_HiperCard, bcHipercard},
    {TEnumRecebimentoOrc_MasterCard, bcMastercard},
    {TEnumRecebimentoOrc_Outros, bcVazio},
    {TEnumRecebimentoOrc_PagSeguroBoleto, bcVazio},
    {TEnumRecebimentoOrc_PagSeguro, bcVazio},
    {TEnumRecebimentoOrc_Aura, bcAura},
    {TEnumRecebimentoOrc_Visa, bcVisa},
    {TEnumRecebimentoOrc_BoletoAPrazo, bcVazio},
    {TEnumRecebimentoOrc_Orcamento, bcVazio},
    {TEnumRecebimentoOrc_Wix, bcVazio},
    {TEnumRecebimentoOrc_PayPal, bcVazio},
    {TEnumRecebimentoOrc_ContaCorrente, bcVazio},
});
static_assert(CoversAll(kTEnumRecebimentoOrc_bandeira));

// tpDAVNulo stands for the absence of an order type and has the empty code, which lets one table
// serve both writing and reading without an extra row.
constexpr auto kTEnumTipoPedido_code = std::to_array<Entry<::vx::enums::TEnumTipoPedido, std::string_view>>({
    {tpDAV, "O"},
    {tpDAVOS, "S"},
    {tpPrevenda, "P"},
    {tpDAVNulo, ""},
});
static_assert(CoversAll(kTEnumTipoPedido_code));

// Labels carry the code as a prefix, so "S - DAV-OS" has to agree with the "S" given to tpDAVOS in
// the code table.
constexpr auto kTEnumTipoPedido_desc = std::to_array<Entry<::vx::enums::TEnumTipoPedido, std::string_view>>({
    {tpDAV, "O - DAV"},
    {tpDAVOS, "S - DAV-OS"},
    {tpPrevenda, "P - Pré-Venda"},
    {tpDAVNulo, ""},
});
static_assert(CoversAll(kTEnumTipoPedido_desc));

// Full upper-case names with accents. Where the literals are encoded as UTF-8, "ORÇAMENTO" takes
// more bytes than it has letters, which matters to code that pads or cuts by std::string length.
constexpr auto kTEnumTipoPedido_paf = std::to_array<Entry<::vx::enums::TEnumTipoPedido, std::string_view>>({
    {tpDAV, "ORÇAMENTO"},
    {tpDAVOS, "ORDEM DE SERVIÇO"},
    {tpPrevenda, "PRÉ-VENDA"},
    {tpDAVNulo, ""},
});
static_assert(CoversAll(kTEnumTipoPedido_paf));

// The short counterpart of the table above. Each non-empty label is unaccented and exactly nine
// characters long: "ORDEM DE SERVIÇO" becomes "ORD. SERV". A new label that breaks this pattern
// would change the width of the text callers receive.
constexpr auto kTEnumTipoPedido_pafimp = std::to_array<Entry<::vx::enums::TEnumTipoPedido, std::string_view>>({
    {tpDAV, "ORCAMENTO"},
    {tpDAVOS, "ORD. SERV"},
    {tpPrevenda, "PRE-VENDA"},
    {tpDAVNulo, ""},
});
static_assert(CoversAll(kTEnumTipoPedido_pafimp));

// NaoDefinido owns the empty code, so absent input has a row of its own and does not depend on the
// fallback in OrigemRequisicaoExternaFromStr.
constexpr auto kTEnumOrigemRequisicaoExterna_code = std::to_array<Entry<::vx::enums::TEnumOrigemRequisicaoExterna, std::string_view>>({
    {TEnumOrigemRequisicaoExterna_NaoDefinido, ""},
    {TEnumOrigemRequisicaoExterna_Mobile, "M"},
    {TEnumOrigemRequisicaoExterna_Internet, "I"},
    {TEnumOrigemRequisicaoExterna_Outros, "O"},
});
static_assert(CoversAll(kTEnumOrigemRequisicaoExterna_code));

// Here NaoDefinido has a visible label although its code is empty, and that label has no "X - "
// style prefix as the other three do.
constexpr auto kTEnumOrigemRequisicaoExterna_desc = std::to_array<Entry<::vx::enums::TEnumOrigemRequisicaoExterna, std::string_view>>({
    {TEnumOrigemRequisicaoExterna_NaoDefinido, "Não definido"},
    {TEnumOrigemRequisicaoExterna_Mobile, "M - Mobile"},
    {TEnumOrigemRequisicaoExterna_Internet, "I - Internet"},
    {TEnumOrigemRequisicaoExterna_Outros, "O - Outros"},
});
static_assert(CoversAll(kTEnumOrigemRequisicaoExterna_desc));

// Bare upper-case names without accents or code prefix, for instance "NAO DEFINIDO" where the
// label table has "Não definido". The two texts are not interchangeable for a caller that compares
// strings.
constexpr auto kTEnumOrigemRequisicaoExterna_nome = std::to_array<Entry<::vx::enums::TEnumOrigemRequisicaoExterna, std::string_view>>({
    {TEnumOrigemRequisicaoExterna_NaoDefinido, "NAO DEFINIDO"},
    {TEnumOrigemRequisicaoExterna_Mobile, "MOBILE"},
    {TEnumOrigemRequisicaoExterna_Internet, "INTERNET"},
    {TEnumOrigemRequisicaoExterna_Outros, "OUTROS"},
});
static_assert(CoversAll(kTEnumOrigemRequisicaoExterna_nome));

// Write-only rows. NaoDefinido is written as empty text, but the reading table below has no row
// for it.
constexpr auto kTEnumStatusRequisicaoExterna_code = std::to_array<Entry<::vx::enums::TEnumStatusRequisicaoExterna, std::string_view>>({
    {TEnumStatusRequisicaoExterna_NaoDefinido, ""},
    {TEnumStatusRequisicaoExterna_Recebida, "R"},
    {TEnumStatusRequisicaoExterna_Atendida, "A"},
    {TEnumStatusRequisicaoExterna_Denegada, "D"},
});
static_assert(CoversAll(kTEnumStatusRequisicaoExterna_code));

// Only the three real statuses can be read. Empty text matches nothing here and ends in the
// failure branch of StatusRequisicaoExternaFromStr, unlike the request origin, where it reads as
// NaoDefinido.
constexpr auto kTEnumStatusRequisicaoExterna_StatusRequisicaoExternaFromStr = std::to_array<Entry<::vx::enums::TEnumStatusRequisicaoExterna, std::string_view>>({
    {TEnumStatusRequisicaoExterna_Recebida, "R"},
    {TEnumStatusRequisicaoExterna_Atendida, "A"},
    {TEnumStatusRequisicaoExterna_Denegada, "D"},
});
// Three rows for an enum of four values, so the size is checked explicitly; the absent value is
// NaoDefinido.
static_assert(kTEnumStatusRequisicaoExterna_StatusRequisicaoExternaFromStr.size() == 3 && InDeclarationOrder(kTEnumStatusRequisicaoExterna_StatusRequisicaoExternaFromStr));

// NaoDefinido has an empty label, whereas the request origin shows "Não definido" for its
// undefined value.
constexpr auto kTEnumStatusRequisicaoExterna_desc = std::to_array<Entry<::vx::enums::TEnumStatusRequisicaoExterna, std::string_view>>({
    {TEnumStatusRequisicaoExterna_NaoDefinido, ""},
    {TEnumStatusRequisicaoExterna_Recebida, "R - Recebida"},
    {TEnumStatusRequisicaoExterna_Atendida, "A - Atendida"},
    {TEnumStatusRequisicaoExterna_Denegada, "D - Denegada"},
});
static_assert(CoversAll(kTEnumStatusRequisicaoExterna_desc));

// Each code is the initial of its name and serves both directions. "E" is srEntregue here but
// Vendido in the budget status table.
constexpr auto kTEnumSituacaoRomaneio_code = std::to_array<Entry<::vx::enums::TEnumSituacaoRomaneio, std::string_view>>({
    {srAberto, "A"},
    {srCancelado, "C"},
    {srEntregue, "E"},
    {srFechado, "F"},
});
static_assert(CoversAll(kTEnumSituacaoRomaneio_code));

constexpr auto kTEnumSituacaoRomaneio_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoRomaneio, std::string_view>>({
    {srAberto, "Aberto"},
    {srCancelado, "Cancelado"},
    {srEntregue, "Entregue"},
    {srFechado, "Fechado"},
});
static_assert(CoversAll(kTEnumSituacaoRomaneio_desc));

}  // namespace

// The lookup goes from enum to code, and a value with no row, such as a number cast to the enum
// type, gives empty text instead of an error. That text would be read back as Aprovado by
// AprovacaoOrcPeloClienteFromStr.
std::string EnumsBudgets::AprovacaoOrcPeloClienteToStr(::vx::enums::TEnumAprovacaoOrcPeloCliente pEnum) {
  return ToText(kTEnumAprovacaoOrcPeloCliente_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumAprovacaoOrcPeloCliente EnumsBudgets::AprovacaoOrcPeloClienteFromStr(std::string_view pValor) {
  // Text outside the four accepted rows takes the Fail route with Message::kValue and does not
  // become a default status. "2" gives Reprovado, while "3" fails.
  return FromText(kTEnumAprovacaoOrcPeloCliente_AprovacaoOrcPeloClienteFromStr, pValor, OrElse<::vx::enums::TEnumAprovacaoOrcPeloCliente>::Fail(Message::kValue));
}

// Gives the display label, not the code: Aprovado yields "Aprovado" here and "1" from
// AprovacaoOrcPeloClienteToStr. Use the ToStr form for text that must be read back.
std::string EnumsBudgets::AprovacaoOrcPeloCliente(::vx::enums::TEnumAprovacaoOrcPeloCliente pEnum) {
  return ToText(kTEnumAprovacaoOrcPeloCliente_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgets::SituacaoOrcToStr(::vx::enums::TEnumSituacaoOrc pEnum) {
  return ToText(kTEnumSituacaoOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoOrc EnumsBudgets::SituacaoOrcFromStr(std::string_view pValor) {
  // Searches the same rows that SituacaoOrcToStr writes from, so "E" becomes Vendido and is
  // written as "E" again. There is no row for empty text, so it fails like an unknown code.
  return FromText(kTEnumSituacaoOrc_code, pValor, OrElse<::vx::enums::TEnumSituacaoOrc>::Fail(Message::kValue));
}

std::string EnumsBudgets::SituacaoOrc(::vx::enums::TEnumSituacaoOrc pEnum) {
  return ToText(kTEnumSituacaoOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgets::SituacaoAprovacaoCreditoToStr(::vx::enums::TEnumSituacaoAprovacaoCredito pEnum) {
  return ToText(kTEnumSituacaoAprovacaoCredito_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoAprovacaoCredito EnumsBudgets::SituacaoAprovacaoCreditoFromStr(std::string_view pValor) {
  // The dedicated table is needed for its empty-text row; with the plain code table, empty input
  // would fail instead of giving EmAprovacao.
  return FromText(kTEnumSituacaoAprovacaoCredito_SituacaoAprovacaoCreditoFromStr, pValor, OrElse<::vx::enums::TEnumSituacaoAprovacaoCredito>::Fail(Message::kValue));
}

std::string EnumsBudgets::SituacaoAprovacaoCredito(::vx::enums::TEnumSituacaoAprovacaoCredito pEnum) {
  return ToText(kTEnumSituacaoAprovacaoCredito_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgets::TipoLogDAVToStr(::vx::enums::TEnumTipoLogDAV pEnum) {
  return ToText(kTEnumTipoLogDAV_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoLogDAV EnumsBudgets::TipoLogDAVFromStr(std::string_view pValor) {
  // Strict reading: "I", "A" and "E" are the accepted codes, and other text, empty included, fails
  // with Message::kValue. The longer labels such as "I - Inclusão" are not rows of this table.
  return FromText(kTEnumTipoLogDAV_code, pValor, OrElse<::vx::enums::TEnumTipoLogDAV>::Fail(Message::kValue));
}

std::string EnumsBudgets::TipoLogDAV(::vx::enums::TEnumTipoLogDAV pEnum) {
  return ToText(kTEnumTipoLogDAV_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgets::OrcamentoTipoPagamentoToStr(::vx::enums::TEnumOrcamentoTipoPagamento pEnum) {
  return ToText(kTEnumOrcamentoTipoPagamento_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumOrcamentoTipoPagamento EnumsBudgets::OrcamentoTipoPagamentoFromStr(std::string_view pValor) {
  // Unknown text is accepted and becomes NaoDefinido, so a caller can't tell it from a genuine
  // "N". The original text is lost: "Z" reads as NaoDefinido and is then written as "N".
  return FromText(kTEnumOrcamentoTipoPagamento_code, pValor, OrElse<::vx::enums::TEnumOrcamentoTipoPagamento>::Give(TEnumOrcamentoTipoPagamento_NaoDefinido));
}

std::string EnumsBudgets::OrcamentoTipoPagamento(::vx::enums::TEnumOrcamentoTipoPagamento pEnum) {
  return ToText(kTEnumOrcamentoTipoPagamento_desc, pEnum, OrElse<std::string_view>::Give(""));
}

// Empty text can mean NaoDefinido, Orcamento, ContaCorrente or a value without a row. Code that
// needs to tell these apart has to keep the enum and not this string.
std::string EnumsBudgets::RecebimentoOrcToStr(::vx::enums::TEnumRecebimentoOrc pEnum) {
  return ToText(kTEnumRecebimentoOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumRecebimentoOrc EnumsBudgets::RecebimentoOrcFromStr(std::string_view pValor) {
  // Never fails on content: a code without a row gives NaoDefinido, the same result as empty text.
  // For example "V" gives Visa, while "7" gives NaoDefinido and would be written back as "".
  return FromText(kTEnumRecebimentoOrc_RecebimentoOrcFromStr, pValor, OrElse<::vx::enums::TEnumRecebimentoOrc>::Give(TEnumRecebimentoOrc_NaoDefinido));
}

// An empty result is normal for three of the listed values, so it should not be taken as a sign of
// an invalid enum.
std::string EnumsBudgets::RecebimentoOrc(::vx::enums::TEnumRecebimentoOrc pEnum) {
  return ToText(kTEnumRecebimentoOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumBandeiraCartao EnumsBudgets::RecebimentoOrcToBandeira(::vx::enums::TEnumRecebimentoOrc pEnum) {
  // Uses To rather than ToText because the result is another enum, not a string. A value without a
  // row gives bcVazio, as do the methods with no brand. Chained with the reader, "V" becomes Visa
  // and then bcVisa, while "B" becomes Boleto and then bcVazio.
  return To(kTEnumRecebimentoOrc_bandeira, pEnum, OrElse<::vx::enums::TEnumBandeiraCartao>::Give(bcVazio));
}

// An empty result covers both tpDAVNulo and a value without a row; TipoPedidoFromStr turns it into
// tpDAVNulo in either case.
std::string EnumsBudgets::TipoPedidoToStr(::vx::enums::TEnumTipoPedido pEnum) {
  return ToText(kTEnumTipoPedido_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoPedido EnumsBudgets::TipoPedidoFromStr(std::string_view pValor) {
  // Callers have to test for tpDAVNulo, because that is the one signal for empty and for
  // unrecognised text alike; no error is raised for "X".
  return FromText(kTEnumTipoPedido_code, pValor, OrElse<::vx::enums::TEnumTipoPedido>::Give(tpDAVNulo));
}

std::string EnumsBudgets::TipoPedido(::vx::enums::TEnumTipoPedido pEnum) {
  return ToText(kTEnumTipoPedido_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgets::TipoPedidoPAFECF(::vx::enums::TEnumTipoPedido pEnum) {
  return ToText(kTEnumTipoPedido_paf, pEnum, OrElse<std::string_view>::Give(""));
}

// Same lookup as TipoPedidoPAFECF but over the nine-character labels: tpPrevenda gives "PRE-VENDA"
// here and "PRÉ-VENDA" there.
std::string EnumsBudgets::TipoPedidoImpressaoPAFECF(::vx::enums::TEnumTipoPedido pEnum) {
  return ToText(kTEnumTipoPedido_pafimp, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgets::OrigemRequisicaoExternaToStr(::vx::enums::TEnumOrigemRequisicaoExterna pEnum) {
  return ToText(kTEnumOrigemRequisicaoExterna_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumOrigemRequisicaoExterna EnumsBudgets::OrigemRequisicaoExternaFromStr(std::string_view pValor) {
  // The fallback equals the value of the empty-text row, so "" and an unknown code such as "Z"
  // both end as NaoDefinido, and both are written back as "".
  return FromText(kTEnumOrigemRequisicaoExterna_code, pValor, OrElse<::vx::enums::TEnumOrigemRequisicaoExterna>::Give(TEnumOrigemRequisicaoExterna_NaoDefinido));
}

std::string EnumsBudgets::OrigemRequisicaoExterna(::vx::enums::TEnumOrigemRequisicaoExterna pEnum) {
  return ToText(kTEnumOrigemRequisicaoExterna_desc, pEnum, OrElse<std::string_view>::Give(""));
}

// Despite the Desc ending, this reads the bare-name table: Mobile gives "MOBILE", while
// OrigemRequisicaoExterna gives "M - Mobile".
std::string EnumsBudgets::OrigemRequisicaoExternaDesc(::vx::enums::TEnumOrigemRequisicaoExterna pEnum) {
  return ToText(kTEnumOrigemRequisicaoExterna_nome, pEnum, OrElse<std::string_view>::Give(""));
}

// NaoDefinido is written as empty text, which StatusRequisicaoExternaFromStr does not accept, so a
// caller that reads the text back has to deal with the empty case before calling it.
std::string EnumsBudgets::StatusRequisicaoExternaToStr(::vx::enums::TEnumStatusRequisicaoExterna pEnum) {
  return ToText(kTEnumStatusRequisicaoExterna_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumStatusRequisicaoExterna EnumsBudgets::StatusRequisicaoExternaFromStr(std::string_view pValor) {
  // A status must be one of "R", "A" or "D"; anything else fails with Message::kValue. NaoDefinido
  // is therefore never returned from here.
  return FromText(kTEnumStatusRequisicaoExterna_StatusRequisicaoExternaFromStr, pValor, OrElse<::vx::enums::TEnumStatusRequisicaoExterna>::Fail(Message::kValue));
}

std::string EnumsBudgets::StatusRequisicaoExterna(::vx::enums::TEnumStatusRequisicaoExterna pEnum) {
  return ToText(kTEnumStatusRequisicaoExterna_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgets::SituacaoRomaneioToStr(::vx::enums::TEnumSituacaoRomaneio pEnum) {
  return ToText(kTEnumSituacaoRomaneio_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoRomaneio EnumsBudgets::SituacaoRomaneioFromStr(std::string_view pValor) {
  // Reads from the rows that SituacaoRomaneioToStr writes, so the four codes survive a round trip.
  // Empty text has no row and fails, which matters because ToStr gives empty text for a value it
  // doesn't list.
  return FromText(kTEnumSituacaoRomaneio_code, pValor, OrElse<::vx::enums::TEnumSituacaoRomaneio>::Fail(Message::kValue));
}

// Returns a label for people to read: srFechado gives "Fechado", which SituacaoRomaneioFromStr has
// no row for; its code is "F".
std::string EnumsBudgets::SituacaoRomaneio(::vx::enums::TEnumSituacaoRomaneio pEnum) {
  return ToText(kTEnumSituacaoRomaneio_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
