// generated from tools/gen/enums data (tables/tef.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_tef.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// Each entry pairs a member with its outgoing text. This enumeration has a single table and no
// FromStr function, so the text is only ever produced here and not read back.
constexpr auto kTEnumRetornoTEFWS_code = std::to_array<Entry<::vx::enums::TEnumRetornoTEFWS, std::string_view>>({
    {TEnumRetornoTEFWS_Aberto, "Aberto"},
    {TEnumRetornoTEFWS_NaoIniciado, "NaoIniciado"},
    {TEnumRetornoTEFWS_OK, "OK"},
    {TEnumRetornoTEFWS_Cancelado, "Cancelado"},
});
// Checked during compilation: a member without an entry in the table stops the build instead of
// showing up at run time.
static_assert(CoversAll(kTEnumRetornoTEFWS_code));

// The letters are distinct, so the same table serves both directions. Printed is "M" and a
// printing error is "E"; the letter cannot be guessed from the member name.
constexpr auto kTEnumSituacaoTEF_code = std::to_array<Entry<::vx::enums::TEnumSituacaoTEF, std::string_view>>({
    {stCancelado, "C"},
    {stSucesso, "S"},
    {stImpressaoOk, "M"},
    {stErroImpressao, "E"},
});
static_assert(CoversAll(kTEnumSituacaoTEF_code));

// Separate display text that begins with the code letter. A changed letter in the code table has
// to be changed here too, since no assertion compares the two tables.
constexpr auto kTEnumSituacaoTEF_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoTEF, std::string_view>>({
    {stCancelado, "C - Cancelado"},
    {stSucesso, "S - Sucesso"},
    {stImpressaoOk, "M - Impressão Ok"},
    {stErroImpressao, "E - Erro na Impressão"},
});
static_assert(CoversAll(kTEnumSituacaoTEF_desc));

constexpr auto kTEnumSituacaoItemTEF_code = std::to_array<Entry<::vx::enums::TEnumSituacaoItemTEF, std::string_view>>({
    {siAberto, "A"},
    {siPago, "P"},
    {siCancelado, "C"},
});
static_assert(CoversAll(kTEnumSituacaoItemTEF_code));

constexpr auto kTEnumSituacaoItemTEF_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoItemTEF, std::string_view>>({
    {siAberto, "A - Aberto"},
    {siPago, "P - Pago"},
    {siCancelado, "C - Cancelado"},
});
static_assert(CoversAll(kTEnumSituacaoItemTEF_desc));

// Letters have a meaning only within their table: "C" is credit here, cancelled in the two state
// tables and credit cards in the collection table. Always pair a stored letter with the right
// converter.
constexpr auto kTEnumTipoOperacaoTEF_code = std::to_array<Entry<::vx::enums::TEnumTipoOperacaoTEF, std::string_view>>({
    {toCredito, "C"},
    {toDebito, "D"},
    {toValePresente, "P"},
    {toNulo, ""},
});
static_assert(CoversAll(kTEnumTipoOperacaoTEF_code));

constexpr auto kTEnumTipoOperacaoTEF_desc = std::to_array<Entry<::vx::enums::TEnumTipoOperacaoTEF, std::string_view>>({
    {toCredito, "C - Crédito"},
    {toDebito, "D - Débito"},
    {toValePresente, "P - Vale Presente"},
    {toNulo, ""},
});
static_assert(CoversAll(kTEnumTipoOperacaoTEF_desc));

// Input table for a second coding, with entries for credit and debit only. The rows follow the
// enumeration and not the codes, so "02" comes before "01".
constexpr auto kTEnumTipoOperacaoTEF_TipoOperacaoTEFFromStrPosControle = std::to_array<Entry<::vx::enums::TEnumTipoOperacaoTEF, std::string_view>>({
    {toCredito, "02"},
    {toDebito, "01"},
});
// CoversAll would reject this table because toValePresente and toNulo have no row. The assertion
// fixes the size at 2 and the row order instead.
static_assert(kTEnumTipoOperacaoTEF_TipoOperacaoTEFFromStrPosControle.size() == 2 && InDeclarationOrder(kTEnumTipoOperacaoTEF_TipoOperacaoTEFFromStrPosControle));

constexpr auto kTEnumTipoCobrancaTEF_code = std::to_array<Entry<::vx::enums::TEnumTipoCobrancaTEF, std::string_view>>({
    {tcPortadores, "P"},
    {tcBancos, "B"},
    {tcCartoesCredito, "C"},
    {tcECFs, "E"},
});
static_assert(CoversAll(kTEnumTipoCobrancaTEF_code));

constexpr auto kTEnumTipoCobrancaTEF_desc = std::to_array<Entry<::vx::enums::TEnumTipoCobrancaTEF, std::string_view>>({
    {tcPortadores, "P - Portadores"},
    {tcBancos, "B - Bancos"},
    {tcCartoesCredito, "C - Cartões de Crédito"},
    {tcECFs, "E - ECFs"},
});
static_assert(CoversAll(kTEnumTipoCobrancaTEF_desc));

}  // namespace

std::string EnumsTef::TEnumRetornoTEFWSToStr(::vx::enums::TEnumRetornoTEFWS pEnum) {
  return ToText(kTEnumRetornoTEFWS_code, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsTef::SituacaoTEFToStr(::vx::enums::TEnumSituacaoTEF pEnum) {
  return ToText(kTEnumSituacaoTEF_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoTEF EnumsTef::SituacaoTEFFromStr(std::string_view pValor) {
  return FromText(kTEnumSituacaoTEF_code, pValor, OrElse<::vx::enums::TEnumSituacaoTEF>::Give(stSucesso));
}

// Uses the description table, so stSucesso gives "S - Sucesso" while SituacaoTEFToStr gives "S".
std::string EnumsTef::SituacaoTEF(::vx::enums::TEnumSituacaoTEF pEnum) {
  return ToText(kTEnumSituacaoTEF_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsTef::SituacaoItemTEFToStr(::vx::enums::TEnumSituacaoItemTEF pEnum) {
  return ToText(kTEnumSituacaoItemTEF_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoItemTEF EnumsTef::SituacaoItemTEFFromStr(std::string_view pValor) {
  // An unknown state is an error here and is not replaced by a default. The message ends in a
  // colon and a space because the rejected input is appended: "X" gives "Situação do item de TEF
  // inválida: X".
  return FromText(kTEnumSituacaoItemTEF_code, pValor, OrElse<::vx::enums::TEnumSituacaoItemTEF>::Fail(Message::kOwnThenInput, "Situação do item de TEF inválida: "));
}

std::string EnumsTef::SituacaoItemTEF(::vx::enums::TEnumSituacaoItemTEF pEnum) {
  return ToText(kTEnumSituacaoItemTEF_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsTef::TipoOperacaoTEFToStr(::vx::enums::TEnumTipoOperacaoTEF pEnum) {
  return ToText(kTEnumTipoOperacaoTEF_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoOperacaoTEF EnumsTef::TipoOperacaoTEFFromStr(std::string_view pValor) {
  // Unknown text becomes toNulo without an error, so callers that need a real operation have to
  // test for toNulo themselves.
  return FromText(kTEnumTipoOperacaoTEF_code, pValor, OrElse<::vx::enums::TEnumTipoOperacaoTEF>::Give(toNulo));
}

std::string EnumsTef::TipoOperacaoTEF(::vx::enums::TEnumTipoOperacaoTEF pEnum) {
  return ToText(kTEnumTipoOperacaoTEF_desc, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoOperacaoTEF EnumsTef::TipoOperacaoTEFFromStrPosControle(std::string_view pValor) {
  // Reads the two-digit coding: "01" gives toDebito and "02" gives toCredito. Anything else gives
  // toNulo, including "C" and "D", which belong to the other table.
  return FromText(kTEnumTipoOperacaoTEF_TipoOperacaoTEFFromStrPosControle, pValor, OrElse<::vx::enums::TEnumTipoOperacaoTEF>::Give(toNulo));
}

std::string EnumsTef::TipoCobrancaTEFToStr(::vx::enums::TEnumTipoCobrancaTEF pEnum) {
  return ToText(kTEnumTipoCobrancaTEF_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoCobrancaTEF EnumsTef::TipoCobrancaTEFFromStr(std::string_view pValor) {
  // Fails on an unknown letter, unlike the operation converters above, which fall back to toNulo.
  // Callers have to be ready for that failure when the text comes from outside.
  return FromText(kTEnumTipoCobrancaTEF_code, pValor, OrElse<::vx::enums::TEnumTipoCobrancaTEF>::Fail(Message::kOwnThenInput, "Tipo de cobrança de TEF não implementado: "));
}

std::string EnumsTef::TipoCobrancaTEF(::vx::enums::TEnumTipoCobrancaTEF pEnum) {
  return ToText(kTEnumTipoCobrancaTEF_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
