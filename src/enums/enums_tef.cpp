// generated from the enumeration tables; edit the tables' source, not this file
#include "enums/enums_tef.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

constexpr Column<::vx::enums::TEnumRetornoTEFWS, std::string_view, 4> kTEnumRetornoTEFWS_code = {{
    {TEnumRetornoTEFWS_Aberto, "Aberto"},
    {TEnumRetornoTEFWS_NaoIniciado, "NaoIniciado"},
    {TEnumRetornoTEFWS_OK, "OK"},
    {TEnumRetornoTEFWS_Cancelado, "Cancelado"},
}};

constexpr Column<::vx::enums::TEnumSituacaoTEF, std::string_view, 4> kTEnumSituacaoTEF_code = {{
    {stCancelado, "C"},
    {stSucesso, "S"},
    {stImpressaoOk, "M"},
    {stErroImpressao, "E"},
}};

constexpr Column<::vx::enums::TEnumSituacaoTEF, std::string_view, 4> kTEnumSituacaoTEF_desc = {{
    {stCancelado, "C - Cancelado"},
    {stSucesso, "S - Sucesso"},
    {stImpressaoOk, "M - Impressão Ok"},
    {stErroImpressao, "E - Erro na Impressão"},
}};

constexpr Column<::vx::enums::TEnumSituacaoItemTEF, std::string_view, 3> kTEnumSituacaoItemTEF_code = {{
    {siAberto, "A"},
    {siPago, "P"},
    {siCancelado, "C"},
}};

constexpr Column<::vx::enums::TEnumSituacaoItemTEF, std::string_view, 3> kTEnumSituacaoItemTEF_desc = {{
    {siAberto, "A - Aberto"},
    {siPago, "P - Pago"},
    {siCancelado, "C - Cancelado"},
}};

constexpr Column<::vx::enums::TEnumTipoOperacaoTEF, std::string_view, 4> kTEnumTipoOperacaoTEF_code = {{
    {toCredito, "C"},
    {toDebito, "D"},
    {toValePresente, "P"},
    {toNulo, ""},
}};

constexpr Column<::vx::enums::TEnumTipoOperacaoTEF, std::string_view, 4> kTEnumTipoOperacaoTEF_desc = {{
    {toCredito, "C - Crédito"},
    {toDebito, "D - Débito"},
    {toValePresente, "P - Vale Presente"},
    {toNulo, ""},
}};

constexpr Column<::vx::enums::TEnumTipoOperacaoTEF, std::string_view, 2> kTEnumTipoOperacaoTEF_TipoOperacaoTEFFromStrPosControle = {{
    {toDebito, "01"},
    {toCredito, "02"},
}};

constexpr Column<::vx::enums::TEnumTipoCobrancaTEF, std::string_view, 4> kTEnumTipoCobrancaTEF_code = {{
    {tcPortadores, "P"},
    {tcBancos, "B"},
    {tcCartoesCredito, "C"},
    {tcECFs, "E"},
}};

constexpr Column<::vx::enums::TEnumTipoCobrancaTEF, std::string_view, 4> kTEnumTipoCobrancaTEF_desc = {{
    {tcPortadores, "P - Portadores"},
    {tcBancos, "B - Bancos"},
    {tcCartoesCredito, "C - Cartões de Crédito"},
    {tcECFs, "E - ECFs"},
}};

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

std::string EnumsTef::SituacaoTEF(::vx::enums::TEnumSituacaoTEF pEnum) {
  return ToText(kTEnumSituacaoTEF_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsTef::SituacaoItemTEFToStr(::vx::enums::TEnumSituacaoItemTEF pEnum) {
  return ToText(kTEnumSituacaoItemTEF_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoItemTEF EnumsTef::SituacaoItemTEFFromStr(std::string_view pValor) {
  return FromText(kTEnumSituacaoItemTEF_code, pValor, OrElse<::vx::enums::TEnumSituacaoItemTEF>::Fail(Message::kOwnThenInput, "Situação do item de TEF inválida: "));
}

std::string EnumsTef::SituacaoItemTEF(::vx::enums::TEnumSituacaoItemTEF pEnum) {
  return ToText(kTEnumSituacaoItemTEF_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsTef::TipoOperacaoTEFToStr(::vx::enums::TEnumTipoOperacaoTEF pEnum) {
  return ToText(kTEnumTipoOperacaoTEF_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoOperacaoTEF EnumsTef::TipoOperacaoTEFFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoOperacaoTEF_code, pValor, OrElse<::vx::enums::TEnumTipoOperacaoTEF>::Give(toNulo));
}

std::string EnumsTef::TipoOperacaoTEF(::vx::enums::TEnumTipoOperacaoTEF pEnum) {
  return ToText(kTEnumTipoOperacaoTEF_desc, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoOperacaoTEF EnumsTef::TipoOperacaoTEFFromStrPosControle(std::string_view pValor) {
  return FromText(kTEnumTipoOperacaoTEF_TipoOperacaoTEFFromStrPosControle, pValor, OrElse<::vx::enums::TEnumTipoOperacaoTEF>::Give(toNulo));
}

std::string EnumsTef::TipoCobrancaTEFToStr(::vx::enums::TEnumTipoCobrancaTEF pEnum) {
  return ToText(kTEnumTipoCobrancaTEF_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoCobrancaTEF EnumsTef::TipoCobrancaTEFFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoCobrancaTEF_code, pValor, OrElse<::vx::enums::TEnumTipoCobrancaTEF>::Fail(Message::kOwnThenInput, "Tipo de cobrança de TEF não implementado: "));
}

std::string EnumsTef::TipoCobrancaTEF(::vx::enums::TEnumTipoCobrancaTEF pEnum) {
  return ToText(kTEnumTipoCobrancaTEF_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
