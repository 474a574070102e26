// generated from tools/gen/enums data (tables/campaigns.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_campaigns.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// The code table serves both directions: CanalDeAplicacaoCampanhaToStr looks up the text by value
// and CanalDeAplicacaoCampanhaFromStr the value by text. Codes must therefore be unique within the
// table, or reading one back would be ambiguous. The views point to string literals, which live as
// long as the program.
constexpr auto kTEnumCanalDeAplicacaoCampanha_code = std::to_array<Entry<::vx::enums::TEnumCanalDeAplicacaoCampanha, std::string_view>>({
    {TEnumCanalDeAplicacaoCampanha_Todos, "T"},
    {TEnumCanalDeAplicacaoCampanha_Loja, "L"},
    {TEnumCanalDeAplicacaoCampanha_Omnichannel, "O"},
});
// The check runs at compile time on the finished table, so a table that fails it never reaches a
// running program. Each table has its own check, because the code and description tables are
// separate lists.
static_assert(CoversAll(kTEnumCanalDeAplicacaoCampanha_code));

// Used in one direction only, from value to text. The leading letter repeats the code of the table
// above, so a changed code has to be changed in both tables to keep them in agreement.
constexpr auto kTEnumCanalDeAplicacaoCampanha_desc = std::to_array<Entry<::vx::enums::TEnumCanalDeAplicacaoCampanha, std::string_view>>({
    {TEnumCanalDeAplicacaoCampanha_Todos, "T - Todos"},
    {TEnumCanalDeAplicacaoCampanha_Loja, "L - Loja"},
    {TEnumCanalDeAplicacaoCampanha_Omnichannel, "O - Omnichannel"},
});
static_assert(CoversAll(kTEnumCanalDeAplicacaoCampanha_desc));

// The letters have a meaning only within their own enumeration. "A" here is the better price,
// while in the loyalty table below the letter A begins the codes for confirmation.
constexpr auto kTEnumRegraAcordoComercialCampanha_code = std::to_array<Entry<::vx::enums::TEnumRegraAcordoComercialCampanha, std::string_view>>({
    {TEnumRegraAcordoComercialCampanha_MantemAcordo, "M"},
    {TEnumRegraAcordoComercialCampanha_AplicaMelhorPreco, "A"},
});
static_assert(CoversAll(kTEnumRegraAcordoComercialCampanha_code));

// The accented letters take more than one byte in UTF-8, so the length of the resulting
// std::string can exceed the number of visible characters. This matters when the text is cut or
// padded to a column width.
constexpr auto kTEnumRegraAcordoComercialCampanha_desc = std::to_array<Entry<::vx::enums::TEnumRegraAcordoComercialCampanha, std::string_view>>({
    {TEnumRegraAcordoComercialCampanha_MantemAcordo, "M - Mantém Acordo"},
    {TEnumRegraAcordoComercialCampanha_AplicaMelhorPreco, "A - Aplica melhor preço para consumidor"},
});
static_assert(CoversAll(kTEnumRegraAcordoComercialCampanha_desc));

// "L" means free application here but the store in the channel table, and "P" is the coupon here
// but a percentage in the discount table. A stored code must be read with the converter of its own
// field.
constexpr auto kTEnumTipoAplicacaoCampanha_code = std::to_array<Entry<::vx::enums::TEnumTipoAplicacaoCampanha, std::string_view>>({
    {TEnumTipoAplicacaoCampanha_Livre, "L"},
    {TEnumTipoAplicacaoCampanha_PorCupom, "P"},
});
static_assert(CoversAll(kTEnumTipoAplicacaoCampanha_code));

constexpr auto kTEnumTipoAplicacaoCampanha_desc = std::to_array<Entry<::vx::enums::TEnumTipoAplicacaoCampanha, std::string_view>>({
    {TEnumTipoAplicacaoCampanha_Livre, "L - Lives"},
    {TEnumTipoAplicacaoCampanha_PorCupom, "P - Por Cupom"},
});
static_assert(CoversAll(kTEnumTipoAplicacaoCampanha_desc));

// The first enumerator gets "O" and the second "F", from the words after "Op" in one case and from
// "Op" itself in the other. The letters cannot be computed from the enumerator names, hence the
// explicit table.
constexpr auto kTEnumTipoDeGatilhoCampanha_code = std::to_array<Entry<::vx::enums::TEnumTipoDeGatilhoCampanha, std::string_view>>({
    {TEnumTipoDeGatilhoCampanha_OpAtual, "O"},
    {TEnumTipoDeGatilhoCampanha_OpFutura, "F"},
});
static_assert(CoversAll(kTEnumTipoDeGatilhoCampanha_code));

// The second text describes the coupon that is handed out for later use, where the enumerator name
// speaks only of a future operation.
constexpr auto kTEnumTipoDeGatilhoCampanha_desc = std::to_array<Entry<::vx::enums::TEnumTipoDeGatilhoCampanha, std::string_view>>({
    {TEnumTipoDeGatilhoCampanha_OpAtual, "O - Para operação atual"},
    {TEnumTipoDeGatilhoCampanha_OpFutura, "F - Cupom para uso futuro"},
});
static_assert(CoversAll(kTEnumTipoDeGatilhoCampanha_desc));

// "U" is for a single rule and "T" for all of them. "T" also occurs in the channel table, where it
// selects all channels.
constexpr auto kTEnumTipoObrigatoriedadeGatilhoCampanha_code = std::to_array<Entry<::vx::enums::TEnumTipoObrigatoriedadeGatilhoCampanha, std::string_view>>({
    {TEnumTipoObrigatoriedadeGatilhoCampanha_ApenasUm, "U"},
    {TEnumTipoObrigatoriedadeGatilhoCampanha_Todas, "T"},
});
static_assert(CoversAll(kTEnumTipoObrigatoriedadeGatilhoCampanha_code));

// The descriptions say what the short codes leave open: the rules are those applied to the
// products, and the choice is between one of them and all of them.
constexpr auto kTEnumTipoObrigatoriedadeGatilhoCampanha_desc = std::to_array<Entry<::vx::enums::TEnumTipoObrigatoriedadeGatilhoCampanha, std::string_view>>({
    {TEnumTipoObrigatoriedadeGatilhoCampanha_ApenasUm, "U - Apenas uma das regras aplicadas sobre os produtos"},
    {TEnumTipoObrigatoriedadeGatilhoCampanha_Todas, "T - Todas as regras aplicadas sobre os produtos"},
});
static_assert(CoversAll(kTEnumTipoObrigatoriedadeGatilhoCampanha_desc));

// The code decides how a discount figure is to be understood: with "F" it is a price, with "P" a
// percentage and with "V" an amount. The same number 10 thus has three different meanings
// depending on this letter.
constexpr auto kTEnumTipoDescontoAplicadoCampanha_code = std::to_array<Entry<::vx::enums::TEnumTipoDescontoAplicadoCampanha, std::string_view>>({
    {TEnumTipoDescontoAplicadoCampanha_PrecoFixo, "F"},
    {TEnumTipoDescontoAplicadoCampanha_Percentual, "P"},
    {TEnumTipoDescontoAplicadoCampanha_Valor, "V"},
});
static_assert(CoversAll(kTEnumTipoDescontoAplicadoCampanha_code));

constexpr auto kTEnumTipoDescontoAplicadoCampanha_desc = std::to_array<Entry<::vx::enums::TEnumTipoDescontoAplicadoCampanha, std::string_view>>({
    {TEnumTipoDescontoAplicadoCampanha_PrecoFixo, "F - Preço Fixo por Produto"},
    {TEnumTipoDescontoAplicadoCampanha_Percentual, "P - Percentual"},
    {TEnumTipoDescontoAplicadoCampanha_Valor, "V - Valor"},
});
static_assert(CoversAll(kTEnumTipoDescontoAplicadoCampanha_desc));

// Two codes for the printed symbol. Reading an unknown one does not lead to the first row but to
// the QR code, as the reading function below shows.
constexpr auto kTEnumTipoCodigoImpressoCupomDeDesconto_code = std::to_array<Entry<::vx::enums::TEnumTipoCodigoImpressoCupomDeDesconto, std::string_view>>({
    {TEnumTipoCodigoImpressoCupomDeDesconto_Barras, "B"},
    {TEnumTipoCodigoImpressoCupomDeDesconto_QRCode, "Q"},
});
static_assert(CoversAll(kTEnumTipoCodigoImpressoCupomDeDesconto_code));

constexpr auto kTEnumTipoCodigoImpressoCupomDeDesconto_desc = std::to_array<Entry<::vx::enums::TEnumTipoCodigoImpressoCupomDeDesconto, std::string_view>>({
    {TEnumTipoCodigoImpressoCupomDeDesconto_Barras, "B - Barras"},
    {TEnumTipoCodigoImpressoCupomDeDesconto_QRCode, "Q - QR-Code"},
});
static_assert(CoversAll(kTEnumTipoCodigoImpressoCupomDeDesconto_desc));

// Sales use "X" because "V" already belongs to the salesperson. Giving both the same letter would
// make the code impossible to read back.
constexpr auto kTEnumTipoBonus_code = std::to_array<Entry<::vx::enums::TEnumTipoBonus, std::string_view>>({
    {tbBonusCliente, "C"},
    {tbBonusIndicador, "I"},
    {tbBonusVendedor, "V"},
    {tbBonusVendas, "X"},
    {tbBonusOutros, "O"},
});
static_assert(CoversAll(kTEnumTipoBonus_code));

// Here too the leading letter matches the code table, including the "X" for sales, which does not
// occur as an initial in the text after it.
constexpr auto kTEnumTipoBonus_desc = std::to_array<Entry<::vx::enums::TEnumTipoBonus, std::string_view>>({
    {tbBonusCliente, "C - Bônus concedido como cliente"},
    {tbBonusIndicador, "I - Bônus concedido como indicador"},
    {tbBonusVendedor, "V - Bônus concedido como vendedor"},
    {tbBonusVendas, "X - Bônus referente à vendas"},
    {tbBonusOutros, "O - Outros"},
});
static_assert(CoversAll(kTEnumTipoBonus_desc));

// The first letter is the operation: C cancellation, A confirmation, D return, R reservation. The
// second is A for in progress and R for done. Confirmation takes A since C is already used by
// cancellation. The order of the letters matters: "AR" is a confirmation that is done, "RA" a
// reservation still in progress.
constexpr auto kTEnumStatusReservaFidelidade_code = std::to_array<Entry<::vx::enums::TEnumStatusReservaFidelidade, std::string_view>>({
    {rfCancelamentoEmAndamento, "CA"},
    {rfCancelamentoRealizado, "CR"},
    {rfConfirmacaoEmAndamento, "AA"},
    {rfConfirmacaoRealizado, "AR"},
    {rfDevolucaoEmAndamento, "DA"},
    {rfDevolucaoRealizado, "DR"},
    {rfReservaEmAndamento, "RA"},
    {rfReservaRealizada, "RR"},
});
static_assert(CoversAll(kTEnumStatusReservaFidelidade_code));

// Whole sentences without the leading code that the other description tables carry. The code can
// therefore not be taken from the start of this text; use StatusReservaFidelidadeToStr when it is
// needed.
constexpr auto kTEnumStatusReservaFidelidade_desc = std::to_array<Entry<::vx::enums::TEnumStatusReservaFidelidade, std::string_view>>({
    {rfCancelamentoEmAndamento, "Cancelamento da Reserva em andamento."},
    {rfCancelamentoRealizado, "Reserva cancelada com sucesso!"},
    {rfConfirmacaoEmAndamento, "Confirmação da Reserva em andamento."},
    {rfConfirmacaoRealizado, "Reserva confirmada com sucesso!"},
    {rfDevolucaoEmAndamento, "Devolução da venda em andamento."},
    {rfDevolucaoRealizado, "Devolução da venda confirmada com sucesso!"},
    {rfReservaEmAndamento, "Reserva de saldo em andamento."},
    {rfReservaRealizada, "Reserva de saldo realizada com sucesso."},
});
static_assert(CoversAll(kTEnumStatusReservaFidelidade_desc));

}  // namespace

std::string EnumsCampaigns::CanalDeAplicacaoCampanhaToStr(::vx::enums::TEnumCanalDeAplicacaoCampanha pEnum) {
  // The enumeration is stored in a uint8_t and can hold a number without an enumerator, for
  // example 200 after a cast. The Give argument supplies the text for a value that has no row, so
  // such a value does not need a check by the caller.
  return ToText(kTEnumCanalDeAplicacaoCampanha_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumCanalDeAplicacaoCampanha EnumsCampaigns::CanalDeAplicacaoCampanhaFromStr(std::string_view pValor) {
  return FromText(kTEnumCanalDeAplicacaoCampanha_code, pValor, OrElse<::vx::enums::TEnumCanalDeAplicacaoCampanha>::Give(TEnumCanalDeAplicacaoCampanha_Todos));
}

std::string EnumsCampaigns::CanalDeAplicacaoCampanha(::vx::enums::TEnumCanalDeAplicacaoCampanha pEnum) {
  // Differs from the ToStr function only in the table it reads: Loja gives "L - Loja" here and "L"
  // there. This longer text is for display and is not what the FromStr function looks up.
  return ToText(kTEnumCanalDeAplicacaoCampanha_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsCampaigns::RegraAcordoComercialCampanhaToStr(::vx::enums::TEnumRegraAcordoComercialCampanha pEnum) {
  return ToText(kTEnumRegraAcordoComercialCampanha_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumRegraAcordoComercialCampanha EnumsCampaigns::RegraAcordoComercialCampanhaFromStr(std::string_view pValor) {
  // The fallback is the second enumerator, with the value 1, not the zero value. An unknown code
  // therefore lets the better price win over the agreement, whereas a value-initialised variable
  // would keep the agreement.
  return FromText(kTEnumRegraAcordoComercialCampanha_code, pValor, OrElse<::vx::enums::TEnumRegraAcordoComercialCampanha>::Give(TEnumRegraAcordoComercialCampanha_AplicaMelhorPreco));
}

std::string EnumsCampaigns::RegraAcordoComercialCampanha(::vx::enums::TEnumRegraAcordoComercialCampanha pEnum) {
  return ToText(kTEnumRegraAcordoComercialCampanha_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsCampaigns::TipoAplicacaoCampanhaToStr(::vx::enums::TEnumTipoAplicacaoCampanha pEnum) {
  return ToText(kTEnumTipoAplicacaoCampanha_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoAplicacaoCampanha EnumsCampaigns::TipoAplicacaoCampanhaFromStr(std::string_view pValor) {
  // An unknown code means free application, so the campaign is then not tied to a coupon.
  return FromText(kTEnumTipoAplicacaoCampanha_code, pValor, OrElse<::vx::enums::TEnumTipoAplicacaoCampanha>::Give(TEnumTipoAplicacaoCampanha_Livre));
}

std::string EnumsCampaigns::TipoAplicacaoCampanha(::vx::enums::TEnumTipoAplicacaoCampanha pEnum) {
  return ToText(kTEnumTipoAplicacaoCampanha_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsCampaigns::TipoDeGatilhoCampanhaToStr(::vx::enums::TEnumTipoDeGatilhoCampanha pEnum) {
  return ToText(kTEnumTipoDeGatilhoCampanha_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoDeGatilhoCampanha EnumsCampaigns::TipoDeGatilhoCampanhaFromStr(std::string_view pValor) {
  // Without a matching code the trigger counts for the current operation rather than for a later
  // coupon.
  return FromText(kTEnumTipoDeGatilhoCampanha_code, pValor, OrElse<::vx::enums::TEnumTipoDeGatilhoCampanha>::Give(TEnumTipoDeGatilhoCampanha_OpAtual));
}

std::string EnumsCampaigns::TipoDeGatilhoCampanha(::vx::enums::TEnumTipoDeGatilhoCampanha pEnum) {
  return ToText(kTEnumTipoDeGatilhoCampanha_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsCampaigns::TipoObrigatoriedadeGatilhoCampanhaToStr(::vx::enums::TEnumTipoObrigatoriedadeGatilhoCampanha pEnum) {
  return ToText(kTEnumTipoObrigatoriedadeGatilhoCampanha_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoObrigatoriedadeGatilhoCampanha EnumsCampaigns::TipoObrigatoriedadeGatilhoCampanhaFromStr(std::string_view pValor) {
  // The fallback is the less strict rule: with an unknown code one fulfilled rule is enough, where
  // "T" would ask for all of them.
  return FromText(kTEnumTipoObrigatoriedadeGatilhoCampanha_code, pValor, OrElse<::vx::enums::TEnumTipoObrigatoriedadeGatilhoCampanha>::Give(TEnumTipoObrigatoriedadeGatilhoCampanha_ApenasUm));
}

std::string EnumsCampaigns::TipoObrigatoriedadeGatilhoCampanha(::vx::enums::TEnumTipoObrigatoriedadeGatilhoCampanha pEnum) {
  return ToText(kTEnumTipoObrigatoriedadeGatilhoCampanha_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsCampaigns::TipoDescontoAplicadoCampanhaToStr(::vx::enums::TEnumTipoDescontoAplicadoCampanha pEnum) {
  return ToText(kTEnumTipoDescontoAplicadoCampanha_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoDescontoAplicadoCampanha EnumsCampaigns::TipoDescontoAplicadoCampanhaFromStr(std::string_view pValor) {
  // An unknown code is taken as a fixed price, so the figure stored beside it would be read as a
  // price per product and not as a percentage or amount.
  return FromText(kTEnumTipoDescontoAplicadoCampanha_code, pValor, OrElse<::vx::enums::TEnumTipoDescontoAplicadoCampanha>::Give(TEnumTipoDescontoAplicadoCampanha_PrecoFixo));
}

std::string EnumsCampaigns::TipoDescontoAplicadoCampanha(::vx::enums::TEnumTipoDescontoAplicadoCampanha pEnum) {
  return ToText(kTEnumTipoDescontoAplicadoCampanha_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsCampaigns::TipoCodigoImpressoCupomDeDescontoToStr(::vx::enums::TEnumTipoCodigoImpressoCupomDeDesconto pEnum) {
  return ToText(kTEnumTipoCodigoImpressoCupomDeDesconto_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoCodigoImpressoCupomDeDesconto EnumsCampaigns::TipoCodigoImpressoCupomDeDescontoFromStr(std::string_view pValor) {
  // The fallback is QRCode, value 1, and so again differs from the zero value, which is Barras.
  // Reading an unknown code and leaving a variable value-initialised lead to different symbols.
  return FromText(kTEnumTipoCodigoImpressoCupomDeDesconto_code, pValor, OrElse<::vx::enums::TEnumTipoCodigoImpressoCupomDeDesconto>::Give(TEnumTipoCodigoImpressoCupomDeDesconto_QRCode));
}

std::string EnumsCampaigns::TipoCodigoImpressoCupomDeDesconto(::vx::enums::TEnumTipoCodigoImpressoCupomDeDesconto pEnum) {
  return ToText(kTEnumTipoCodigoImpressoCupomDeDesconto_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsCampaigns::TipoBonusToStr(::vx::enums::TEnumTipoBonus pEnum) {
  return ToText(kTEnumTipoBonus_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoBonus EnumsCampaigns::TipoBonusFromStr(std::string_view pValor) {
  // Unknown codes end in the neutral kind tbBonusOutros, so they are not credited to a customer,
  // salesperson or other specific origin. "O" gives the same result.
  return FromText(kTEnumTipoBonus_code, pValor, OrElse<::vx::enums::TEnumTipoBonus>::Give(tbBonusOutros));
}

std::string EnumsCampaigns::TipoBonus(::vx::enums::TEnumTipoBonus pEnum) {
  return ToText(kTEnumTipoBonus_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsCampaigns::StatusReservaFidelidadeToStr(::vx::enums::TEnumStatusReservaFidelidade pEnum) {
  // Writes the two-letter code, for example "DR" for rfDevolucaoRealizado. Both letters are needed
  // to read it back, so a field that stores it must hold two characters.
  return ToText(kTEnumStatusReservaFidelidade_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumStatusReservaFidelidade EnumsCampaigns::StatusReservaFidelidadeFromStr(std::string_view pValor) {
  // The one reading function in this file that uses Fail instead of Give. No status is put in
  // place of an unknown code, since a guessed step could make an unfinished reservation look
  // completed; callers must be ready for the failure.
  return FromText(kTEnumStatusReservaFidelidade_code, pValor, OrElse<::vx::enums::TEnumStatusReservaFidelidade>::Fail(Message::kValue));
}

std::string EnumsCampaigns::StatusReservaFidelidade(::vx::enums::TEnumStatusReservaFidelidade pEnum) {
  // Gives the sentence for the user, so its wording may be changed in the data without affecting
  // stored codes, which come from the other table.
  return ToText(kTEnumStatusReservaFidelidade_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
