// generated from the enumeration tables; edit the tables' source, not this file
#include "enums/enums_campaigns.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

constexpr Column<::vx::enums::TEnumCanalDeAplicacaoCampanha, std::string_view, 3> kTEnumCanalDeAplicacaoCampanha_code = {{
    {TEnumCanalDeAplicacaoCampanha_Todos, "T"},
    {TEnumCanalDeAplicacaoCampanha_Loja, "L"},
    {TEnumCanalDeAplicacaoCampanha_Omnichannel, "O"},
}};

constexpr Column<::vx::enums::TEnumCanalDeAplicacaoCampanha, std::string_view, 3> kTEnumCanalDeAplicacaoCampanha_desc = {{
    {TEnumCanalDeAplicacaoCampanha_Todos, "T - Todos"},
    {TEnumCanalDeAplicacaoCampanha_Loja, "L - Loja"},
    {TEnumCanalDeAplicacaoCampanha_Omnichannel, "O - Omnichannel"},
}};

constexpr Column<::vx::enums::TEnumRegraAcordoComercialCampanha, std::string_view, 2> kTEnumRegraAcordoComercialCampanha_code = {{
    {TEnumRegraAcordoComercialCampanha_MantemAcordo, "M"},
    {TEnumRegraAcordoComercialCampanha_AplicaMelhorPreco, "A"},
}};

constexpr Column<::vx::enums::TEnumRegraAcordoComercialCampanha, std::string_view, 2> kTEnumRegraAcordoComercialCampanha_desc = {{
    {TEnumRegraAcordoComercialCampanha_MantemAcordo, "M - Mantém Acordo"},
    {TEnumRegraAcordoComercialCampanha_AplicaMelhorPreco, "A - Aplica melhor preço para consumidor"},
}};

constexpr Column<::vx::enums::TEnumTipoAplicacaoCampanha, std::string_view, 2> kTEnumTipoAplicacaoCampanha_code = {{
    {TEnumTipoAplicacaoCampanha_Livre, "L"},
    {TEnumTipoAplicacaoCampanha_PorCupom, "P"},
}};

constexpr Column<::vx::enums::TEnumTipoAplicacaoCampanha, std::string_view, 2> kTEnumTipoAplicacaoCampanha_desc = {{
    {TEnumTipoAplicacaoCampanha_Livre, "L - Lives"},
    {TEnumTipoAplicacaoCampanha_PorCupom, "P - Por Cupom"},
}};

constexpr Column<::vx::enums::TEnumTipoDeGatilhoCampanha, std::string_view, 2> kTEnumTipoDeGatilhoCampanha_code = {{
    {TEnumTipoDeGatilhoCampanha_OpAtual, "O"},
    {TEnumTipoDeGatilhoCampanha_OpFutura, "F"},
}};

constexpr Column<::vx::enums::TEnumTipoDeGatilhoCampanha, std::string_view, 2> kTEnumTipoDeGatilhoCampanha_desc = {{
    {TEnumTipoDeGatilhoCampanha_OpAtual, "O - Para operação atual"},
    {TEnumTipoDeGatilhoCampanha_OpFutura, "F - Cupom para uso futuro"},
}};

constexpr Column<::vx::enums::TEnumTipoObrigatoriedadeGatilhoCampanha, std::string_view, 2> kTEnumTipoObrigatoriedadeGatilhoCampanha_code = {{
    {TEnumTipoObrigatoriedadeGatilhoCampanha_ApenasUm, "U"},
    {TEnumTipoObrigatoriedadeGatilhoCampanha_Todas, "T"},
}};

constexpr Column<::vx::enums::TEnumTipoObrigatoriedadeGatilhoCampanha, std::string_view, 2> kTEnumTipoObrigatoriedadeGatilhoCampanha_desc = {{
    {TEnumTipoObrigatoriedadeGatilhoCampanha_ApenasUm, "U - Apenas uma das regras aplicadas sobre os produtos"},
    {TEnumTipoObrigatoriedadeGatilhoCampanha_Todas, "T - Todas as regras aplicadas sobre os produtos"},
}};

constexpr Column<::vx::enums::TEnumTipoDescontoAplicadoCampanha, std::string_view, 3> kTEnumTipoDescontoAplicadoCampanha_code = {{
    {TEnumTipoDescontoAplicadoCampanha_PrecoFixo, "F"},
    {TEnumTipoDescontoAplicadoCampanha_Percentual, "P"},
    {TEnumTipoDescontoAplicadoCampanha_Valor, "V"},
}};

constexpr Column<::vx::enums::TEnumTipoDescontoAplicadoCampanha, std::string_view, 3> kTEnumTipoDescontoAplicadoCampanha_desc = {{
    {TEnumTipoDescontoAplicadoCampanha_PrecoFixo, "F - Preço Fixo por Produto"},
    {TEnumTipoDescontoAplicadoCampanha_Percentual, "P - Percentual"},
    {TEnumTipoDescontoAplicadoCampanha_Valor, "V - Valor"},
}};

constexpr Column<::vx::enums::TEnumTipoCodigoImpressoCupomDeDesconto, std::string_view, 2> kTEnumTipoCodigoImpressoCupomDeDesconto_code = {{
    {TEnumTipoCodigoImpressoCupomDeDesconto_Barras, "B"},
    {TEnumTipoCodigoImpressoCupomDeDesconto_QRCode, "Q"},
}};

constexpr Column<::vx::enums::TEnumTipoCodigoImpressoCupomDeDesconto, std::string_view, 2> kTEnumTipoCodigoImpressoCupomDeDesconto_desc = {{
    {TEnumTipoCodigoImpressoCupomDeDesconto_Barras, "B - Barras"},
    {TEnumTipoCodigoImpressoCupomDeDesconto_QRCode, "Q - QR-Code"},
}};

constexpr Column<::vx::enums::TEnumTipoBonus, std::string_view, 5> kTEnumTipoBonus_code = {{
    {tbBonusCliente, "C"},
    {tbBonusIndicador, "I"},
    {tbBonusVendedor, "V"},
    {tbBonusVendas, "X"},
    {tbBonusOutros, "O"},
}};

constexpr Column<::vx::enums::TEnumTipoBonus, std::string_view, 5> kTEnumTipoBonus_desc = {{
    {tbBonusCliente, "C - Bônus concedido como cliente"},
    {tbBonusIndicador, "I - Bônus concedido como indicador"},
    {tbBonusVendedor, "V - Bônus concedido como vendedor"},
    {tbBonusVendas, "X - Bônus referente à vendas"},
    {tbBonusOutros, "O - Outros"},
}};

constexpr Column<::vx::enums::TEnumStatusReservaFidelidade, std::string_view, 8> kTEnumStatusReservaFidelidade_code = {{
    {rfCancelamentoEmAndamento, "CA"},
    {rfCancelamentoRealizado, "CR"},
    {rfConfirmacaoEmAndamento, "AA"},
    {rfConfirmacaoRealizado, "AR"},
    {rfDevolucaoEmAndamento, "DA"},
    {rfDevolucaoRealizado, "DR"},
    {rfReservaEmAndamento, "RA"},
    {rfReservaRealizada, "RR"},
}};

constexpr Column<::vx::enums::TEnumStatusReservaFidelidade, std::string_view, 8> kTEnumStatusReservaFidelidade_desc = {{
    {rfCancelamentoEmAndamento, "Cancelamento da Reserva em andamento."},
    {rfCancelamentoRealizado, "Reserva cancelada com sucesso!"},
    {rfConfirmacaoEmAndamento, "Confirmação da Reserva em andamento."},
    {rfConfirmacaoRealizado, "Reserva confirmada com sucesso!"},
    {rfDevolucaoEmAndamento, "Devolução da venda em andamento."},
    {rfDevolucaoRealizado, "Devolução da venda confirmada com sucesso!"},
    {rfReservaEmAndamento, "Reserva de saldo em andamento."},
    {rfReservaRealizada, "Reserva de saldo realizada com sucesso."},
}};

}  // namespace

std::string EnumsCampaigns::CanalDeAplicacaoCampanhaToStr(::vx::enums::TEnumCanalDeAplicacaoCampanha pEnum) {
  return ToText(kTEnumCanalDeAplicacaoCampanha_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumCanalDeAplicacaoCampanha EnumsCampaigns::CanalDeAplicacaoCampanhaFromStr(std::string_view pValor) {
  return FromText(kTEnumCanalDeAplicacaoCampanha_code, pValor, OrElse<::vx::enums::TEnumCanalDeAplicacaoCampanha>::Give(TEnumCanalDeAplicacaoCampanha_Todos));
}

std::string EnumsCampaigns::CanalDeAplicacaoCampanha(::vx::enums::TEnumCanalDeAplicacaoCampanha pEnum) {
  return ToText(kTEnumCanalDeAplicacaoCampanha_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsCampaigns::RegraAcordoComercialCampanhaToStr(::vx::enums::TEnumRegraAcordoComercialCampanha pEnum) {
  return ToText(kTEnumRegraAcordoComercialCampanha_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumRegraAcordoComercialCampanha EnumsCampaigns::RegraAcordoComercialCampanhaFromStr(std::string_view pValor) {
  return FromText(kTEnumRegraAcordoComercialCampanha_code, pValor, OrElse<::vx::enums::TEnumRegraAcordoComercialCampanha>::Give(TEnumRegraAcordoComercialCampanha_AplicaMelhorPreco));
}

std::string EnumsCampaigns::RegraAcordoComercialCampanha(::vx::enums::TEnumRegraAcordoComercialCampanha pEnum) {
  return ToText(kTEnumRegraAcordoComercialCampanha_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsCampaigns::TipoAplicacaoCampanhaToStr(::vx::enums::TEnumTipoAplicacaoCampanha pEnum) {
  return ToText(kTEnumTipoAplicacaoCampanha_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoAplicacaoCampanha EnumsCampaigns::TipoAplicacaoCampanhaFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoAplicacaoCampanha_code, pValor, OrElse<::vx::enums::TEnumTipoAplicacaoCampanha>::Give(TEnumTipoAplicacaoCampanha_Livre));
}

std::string EnumsCampaigns::TipoAplicacaoCampanha(::vx::enums::TEnumTipoAplicacaoCampanha pEnum) {
  return ToText(kTEnumTipoAplicacaoCampanha_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsCampaigns::TipoDeGatilhoCampanhaToStr(::vx::enums::TEnumTipoDeGatilhoCampanha pEnum) {
  return ToText(kTEnumTipoDeGatilhoCampanha_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoDeGatilhoCampanha EnumsCampaigns::TipoDeGatilhoCampanhaFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoDeGatilhoCampanha_code, pValor, OrElse<::vx::enums::TEnumTipoDeGatilhoCampanha>::Give(TEnumTipoDeGatilhoCampanha_OpAtual));
}

std::string EnumsCampaigns::TipoDeGatilhoCampanha(::vx::enums::TEnumTipoDeGatilhoCampanha pEnum) {
  return ToText(kTEnumTipoDeGatilhoCampanha_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsCampaigns::TipoObrigatoriedadeGatilhoCampanhaToStr(::vx::enums::TEnumTipoObrigatoriedadeGatilhoCampanha pEnum) {
  return ToText(kTEnumTipoObrigatoriedadeGatilhoCampanha_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoObrigatoriedadeGatilhoCampanha EnumsCampaigns::TipoObrigatoriedadeGatilhoCampanhaFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoObrigatoriedadeGatilhoCampanha_code, pValor, OrElse<::vx::enums::TEnumTipoObrigatoriedadeGatilhoCampanha>::Give(TEnumTipoObrigatoriedadeGatilhoCampanha_ApenasUm));
}

std::string EnumsCampaigns::TipoObrigatoriedadeGatilhoCampanha(::vx::enums::TEnumTipoObrigatoriedadeGatilhoCampanha pEnum) {
  return ToText(kTEnumTipoObrigatoriedadeGatilhoCampanha_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsCampaigns::TipoDescontoAplicadoCampanhaToStr(::vx::enums::TEnumTipoDescontoAplicadoCampanha pEnum) {
  return ToText(kTEnumTipoDescontoAplicadoCampanha_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoDescontoAplicadoCampanha EnumsCampaigns::TipoDescontoAplicadoCampanhaFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoDescontoAplicadoCampanha_code, pValor, OrElse<::vx::enums::TEnumTipoDescontoAplicadoCampanha>::Give(TEnumTipoDescontoAplicadoCampanha_PrecoFixo));
}

std::string EnumsCampaigns::TipoDescontoAplicadoCampanha(::vx::enums::TEnumTipoDescontoAplicadoCampanha pEnum) {
  return ToText(kTEnumTipoDescontoAplicadoCampanha_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsCampaigns::TipoCodigoImpressoCupomDeDescontoToStr(::vx::enums::TEnumTipoCodigoImpressoCupomDeDesconto pEnum) {
  return ToText(kTEnumTipoCodigoImpressoCupomDeDesconto_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoCodigoImpressoCupomDeDesconto EnumsCampaigns::TipoCodigoImpressoCupomDeDescontoFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoCodigoImpressoCupomDeDesconto_code, pValor, OrElse<::vx::enums::TEnumTipoCodigoImpressoCupomDeDesconto>::Give(TEnumTipoCodigoImpressoCupomDeDesconto_QRCode));
}

std::string EnumsCampaigns::TipoCodigoImpressoCupomDeDesconto(::vx::enums::TEnumTipoCodigoImpressoCupomDeDesconto pEnum) {
  return ToText(kTEnumTipoCodigoImpressoCupomDeDesconto_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsCampaigns::TipoBonusToStr(::vx::enums::TEnumTipoBonus pEnum) {
  return ToText(kTEnumTipoBonus_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoBonus EnumsCampaigns::TipoBonusFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoBonus_code, pValor, OrElse<::vx::enums::TEnumTipoBonus>::Give(tbBonusOutros));
}

std::string EnumsCampaigns::TipoBonus(::vx::enums::TEnumTipoBonus pEnum) {
  return ToText(kTEnumTipoBonus_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsCampaigns::StatusReservaFidelidadeToStr(::vx::enums::TEnumStatusReservaFidelidade pEnum) {
  return ToText(kTEnumStatusReservaFidelidade_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumStatusReservaFidelidade EnumsCampaigns::StatusReservaFidelidadeFromStr(std::string_view pValor) {
  return FromText(kTEnumStatusReservaFidelidade_code, pValor, OrElse<::vx::enums::TEnumStatusReservaFidelidade>::Fail(Message::kValue));
}

std::string EnumsCampaigns::StatusReservaFidelidade(::vx::enums::TEnumStatusReservaFidelidade pEnum) {
  return ToText(kTEnumStatusReservaFidelidade_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
