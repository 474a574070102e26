// generated from the enumeration tables; edit the tables' source, not this file
#include "enums/enums_budget_items.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

constexpr Column<::vx::enums::TEnumSituacaoItemOrc, std::string_view, 6> kTEnumSituacaoItemOrc_code = {{
    {soCancelado, "C"},
    {soConcluido, "O"},
    {soEmAberto, "A"},
    {soEmAndamento, "T"},
    {soVendido, "E"},
    {soReservado, "R"},
}};

constexpr Column<::vx::enums::TEnumSituacaoItemOrc, std::string_view, 6> kTEnumSituacaoItemOrc_desc = {{
    {soCancelado, "C - Cancelado"},
    {soConcluido, "O - Concluído"},
    {soEmAberto, "A - Em aberto"},
    {soEmAndamento, "T - Em andamento"},
    {soVendido, "E - Faturado/Vendido"},
    {soReservado, "R - Reservado"},
}};

constexpr Column<::vx::enums::TEnumTipoPagamentoItemOrc, std::string_view, 3> kTEnumTipoPagamentoItemOrc_code = {{
    {tpContrato, "C"},
    {tpFaturamento, "F"},
    {tpNulo, ""},
}};

constexpr Column<::vx::enums::TEnumTipoPagamentoItemOrc, std::string_view, 3> kTEnumTipoPagamentoItemOrc_desc = {{
    {tpContrato, "C - Contrato"},
    {tpFaturamento, "F - Faturamento"},
    {tpNulo, ""},
}};

constexpr Column<::vx::enums::TEnumPeriodoEntrega, std::string_view, 4> kTEnumPeriodoEntrega_code = {{
    {peManha, "M"},
    {peTarde, "T"},
    {peNoite, "N"},
    {peNulo, ""},
}};

constexpr Column<::vx::enums::TEnumPeriodoEntrega, std::string_view, 4> kTEnumPeriodoEntrega_desc = {{
    {peManha, "M - Manhã"},
    {peTarde, "T - Tarde"},
    {peNoite, "N - Noite"},
    {peNulo, ""},
}};

constexpr Column<::vx::enums::TEnumPromocaoItemOrc, std::string_view, 4> kTEnumPromocaoItemOrc_code = {{
    {poNaoPromocional, "N"},
    {poPromocional, "E"},
    {poQualquer, "Q"},
    {poNulo, ""},
}};

constexpr Column<::vx::enums::TEnumPromocaoItemOrc, std::string_view, 4> kTEnumPromocaoItemOrc_desc = {{
    {poNaoPromocional, "N - Não Promocional no Plano"},
    {poPromocional, "E - Promocional no Plano"},
    {poQualquer, "Q - Qualquer Plano"},
    {poNulo, ""},
}};

constexpr Column<::vx::enums::TEnumSituacaoSeparacao, std::string_view, 8> kTEnumSituacaoSeparacao_code = {{
    {ssAberto, "A"},
    {ssCancelado, "C"},
    {ssDevolver, "D"},
    {ssFalta, "F"},
    {ssEncomendado, "O"},
    {ssEntregue, "E"},
    {ssNaoSeparar, "N"},
    {ssSeparado, "P"},
}};

constexpr Column<::vx::enums::TEnumSituacaoSeparacao, std::string_view, 8> kTEnumSituacaoSeparacao_desc = {{
    {ssAberto, "A - Aberto"},
    {ssCancelado, "C - Cancelado"},
    {ssDevolver, "D - Devolver"},
    {ssFalta, "F - Em Falta"},
    {ssEncomendado, "O - Encomendado"},
    {ssEntregue, "E - Entregue"},
    {ssNaoSeparar, "N - Não Separar"},
    {ssSeparado, "P - Separado"},
}};

constexpr Column<::vx::enums::TEnumSituacaoSeparacaoOrc, std::string_view, 3> kTEnumSituacaoSeparacaoOrc_code = {{
    {ssoAberto, "A"},
    {ssoProcessado, "P"},
    {ssNulo, ""},
}};

constexpr Column<::vx::enums::TEnumSituacaoSeparacaoOrc, std::string_view, 3> kTEnumSituacaoSeparacaoOrc_desc = {{
    {ssoAberto, "A - Aberto"},
    {ssoProcessado, "P - Processado"},
    {ssNulo, ""},
}};

constexpr Column<::vx::enums::TEnumSituacaoServicoAdicional, std::string_view, 4> kTEnumSituacaoServicoAdicional_code = {{
    {saAberto, "A"},
    {saCancelado, "C"},
    {saDevolvido, "D"},
    {saVendido, "F"},
}};

constexpr Column<::vx::enums::TEnumSituacaoServicoAdicional, std::string_view, 4> kTEnumSituacaoServicoAdicional_desc = {{
    {saAberto, "A - Aberto"},
    {saCancelado, "C - Cancelado"},
    {saDevolvido, "D - Devolvido"},
    {saVendido, "F - Vendido"},
}};

constexpr Column<::vx::enums::TEnumTipoDetalheItemOrc, std::string_view, 3> kTEnumTipoDetalheItemOrc_code = {{
    {tdKit, "K"},
    {tdTinta, "T"},
    {tdNulo, ""},
}};

constexpr Column<::vx::enums::TEnumTipoDetalheItemOrc, std::string_view, 3> kTEnumTipoDetalheItemOrc_desc = {{
    {tdKit, "K - Kit"},
    {tdTinta, "T - Tinta"},
    {tdNulo, ""},
}};

constexpr Column<::vx::enums::TEnumTipoEntrega, std::string_view, 9> kTEnumTipoEntrega_code = {{
    {tfClienteLeva, "0"},
    {tfDepositoEntrega, "1"},
    {tfLojaEntrega, "2"},
    {tfRetiraNoDeposito, "3"},
    {tfEmOutraLoja, "4"},
    {tfEntregaFutura, "5"},
    {tfApenasOrcamento, "6"},
    {tfVendaSobEncomenda, "7"},
    {tfNaoDefinido, "9"},
}};

constexpr Column<::vx::enums::TEnumTipoEntrega, std::string_view, 9> kTEnumTipoEntrega_desc = {{
    {tfClienteLeva, "0 - Cliente Leva"},
    {tfDepositoEntrega, "1 - Depósito Entrega"},
    {tfLojaEntrega, "2 - Loja Entrega"},
    {tfRetiraNoDeposito, "3 - Retira no Depósito"},
    {tfEmOutraLoja, "4 - Em Outra Loja"},
    {tfEntregaFutura, "5 - Entrega Futura"},
    {tfApenasOrcamento, "6 - Apenas Orçamento"},
    {tfVendaSobEncomenda, "7 - Venda Sob Encomenda"},
    {tfNaoDefinido, "9 - Não Definido"},
}};

constexpr Column<::vx::enums::TEnumTipoEntrega, ::vx::enums::TEnumTipoEntregaItemOrc, 9> kTEnumTipoEntrega_item = {{
    {tfClienteLeva, teClienteLeva},
    {tfDepositoEntrega, teDepositoEntrega},
    {tfLojaEntrega, teLojaEntrega},
    {tfRetiraNoDeposito, teRetiraDeposito},
    {tfEmOutraLoja, teEmOutraLoja},
    {tfEntregaFutura, teEntregaFutura},
    {tfApenasOrcamento, teApenasOrcamento},
    {tfVendaSobEncomenda, teVendaSobEncomenda},
    {tfNaoDefinido, teNaoDefinido},
}};

constexpr Column<::vx::enums::TEnumTipoEntregaItemOrc, std::string_view, 9> kTEnumTipoEntregaItemOrc_code = {{
    {teClienteLeva, "0"},
    {teDepositoEntrega, "1"},
    {teLojaEntrega, "2"},
    {teRetiraDeposito, "3"},
    {teEmOutraLoja, "4"},
    {teEntregaFutura, "5"},
    {teApenasOrcamento, "6"},
    {teVendaSobEncomenda, "7"},
    {teNaoDefinido, "9"},
}};

constexpr Column<::vx::enums::TEnumTipoEntregaItemOrc, std::string_view, 9> kTEnumTipoEntregaItemOrc_desc = {{
    {teClienteLeva, "0 - Cliente Leva"},
    {teDepositoEntrega, "1 - Depósito Entrega"},
    {teLojaEntrega, "2 - Loja Entrega"},
    {teRetiraDeposito, "3 - Retira no Depósito"},
    {teEmOutraLoja, "4 - Em Outra Loja"},
    {teEntregaFutura, "5 - Entrega Futura"},
    {teApenasOrcamento, "6 - Apenas Orçamento"},
    {teVendaSobEncomenda, "7 - Venda Sob Encomenda"},
    {teNaoDefinido, "9 - Não Definido"},
}};

constexpr Column<::vx::enums::TEnumMontagemItemOrc, std::string_view, 3> kTEnumMontagemItemOrc_code = {{
    {moInterna, "I"},
    {moEntrega, "T"},
    {moNenhuma, "F"},
}};

constexpr Column<::vx::enums::TEnumMontagemItemOrc, std::string_view, 3> kTEnumMontagemItemOrc_desc = {{
    {moInterna, "I - Montagem Interna"},
    {moEntrega, "T - Montagem na Entrega"},
    {moNenhuma, "F - Sem Montagem"},
}};

constexpr Column<::vx::enums::TEnumTipoTecnicoItemOrc, std::string_view, 3> kTEnumTipoTecnicoItemOrc_code = {{
    {ttCompra, "F"},
    {ttFrete, "T"},
    {ttNulo, ""},
}};

constexpr Column<::vx::enums::TEnumTipoTecnicoItemOrc, std::string_view, 3> kTEnumTipoTecnicoItemOrc_desc = {{
    {ttCompra, "F - Compra"},
    {ttFrete, "T - Frete"},
    {ttNulo, ""},
}};

}  // namespace

std::string EnumsBudgetItems::SituacaoItemOrcamentoToStr(::vx::enums::TEnumSituacaoItemOrc pEnum) {
  return ToText(kTEnumSituacaoItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoItemOrc EnumsBudgetItems::SituacaoItemOrcamentoFromStr(std::string_view pValor) {
  return FromText(kTEnumSituacaoItemOrc_code, pValor, OrElse<::vx::enums::TEnumSituacaoItemOrc>::Give(soEmAberto));
}

std::string EnumsBudgetItems::SituacaoItemOrcamento(::vx::enums::TEnumSituacaoItemOrc pEnum) {
  return ToText(kTEnumSituacaoItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::TipoPagamentoItemOrcToStr(::vx::enums::TEnumTipoPagamentoItemOrc pEnum) {
  return ToText(kTEnumTipoPagamentoItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoPagamentoItemOrc EnumsBudgetItems::TipoPagamentoItemOrcFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoPagamentoItemOrc_code, pValor, OrElse<::vx::enums::TEnumTipoPagamentoItemOrc>::Give(tpNulo));
}

std::string EnumsBudgetItems::TipoPagamentoItemOrc(::vx::enums::TEnumTipoPagamentoItemOrc pEnum) {
  return ToText(kTEnumTipoPagamentoItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::PeriodoEntregaToStr(::vx::enums::TEnumPeriodoEntrega pEnum) {
  return ToText(kTEnumPeriodoEntrega_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumPeriodoEntrega EnumsBudgetItems::PeriodoEntregaFromStr(std::string_view pValor) {
  return FromText(kTEnumPeriodoEntrega_code, pValor, OrElse<::vx::enums::TEnumPeriodoEntrega>::Give(peNulo));
}

std::string EnumsBudgetItems::PeriodoEntrega(::vx::enums::TEnumPeriodoEntrega pEnum) {
  return ToText(kTEnumPeriodoEntrega_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::PromocaoItemOrcToStr(::vx::enums::TEnumPromocaoItemOrc pEnum) {
  return ToText(kTEnumPromocaoItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumPromocaoItemOrc EnumsBudgetItems::PromocaoItemOrcFromStr(std::string_view pValor) {
  return FromText(kTEnumPromocaoItemOrc_code, pValor, OrElse<::vx::enums::TEnumPromocaoItemOrc>::Give(poNulo));
}

std::string EnumsBudgetItems::PromocaoItemOrc(::vx::enums::TEnumPromocaoItemOrc pEnum) {
  return ToText(kTEnumPromocaoItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::SituacaoSeparacaoToStr(::vx::enums::TEnumSituacaoSeparacao pEnum) {
  return ToText(kTEnumSituacaoSeparacao_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoSeparacao EnumsBudgetItems::SituacaoSeparacaoFromStr(std::string_view pValor) {
  return FromText(kTEnumSituacaoSeparacao_code, pValor, OrElse<::vx::enums::TEnumSituacaoSeparacao>::Give(ssAberto));
}

std::string EnumsBudgetItems::SituacaoSeparacao(::vx::enums::TEnumSituacaoSeparacao pEnum) {
  return ToText(kTEnumSituacaoSeparacao_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::SituacaoSeparacaoOrcToStr(::vx::enums::TEnumSituacaoSeparacaoOrc pEnum) {
  return ToText(kTEnumSituacaoSeparacaoOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoSeparacaoOrc EnumsBudgetItems::SituacaoSeparacaoOrcFromStr(std::string_view pValor) {
  return FromText(kTEnumSituacaoSeparacaoOrc_code, pValor, OrElse<::vx::enums::TEnumSituacaoSeparacaoOrc>::Give(ssNulo));
}

std::string EnumsBudgetItems::SituacaoSeparacaoOrc(::vx::enums::TEnumSituacaoSeparacaoOrc pEnum) {
  return ToText(kTEnumSituacaoSeparacaoOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::SituacaoServicoAdicionalToStr(::vx::enums::TEnumSituacaoServicoAdicional pEnum) {
  return ToText(kTEnumSituacaoServicoAdicional_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoServicoAdicional EnumsBudgetItems::SituacaoServicoAdicionalFromStr(std::string_view pValor) {
  return FromText(kTEnumSituacaoServicoAdicional_code, pValor, OrElse<::vx::enums::TEnumSituacaoServicoAdicional>::Give(saAberto));
}

std::string EnumsBudgetItems::SituacaoServicoAdicional(::vx::enums::TEnumSituacaoServicoAdicional pEnum) {
  return ToText(kTEnumSituacaoServicoAdicional_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::TipoDetalheItemOrcToStr(::vx::enums::TEnumTipoDetalheItemOrc pEnum) {
  return ToText(kTEnumTipoDetalheItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoDetalheItemOrc EnumsBudgetItems::TipoDetalheItemOrcFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoDetalheItemOrc_code, pValor, OrElse<::vx::enums::TEnumTipoDetalheItemOrc>::Give(tdNulo));
}

std::string EnumsBudgetItems::TipoDetalheItemOrc(::vx::enums::TEnumTipoDetalheItemOrc pEnum) {
  return ToText(kTEnumTipoDetalheItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::TipoEntregaToStr(::vx::enums::TEnumTipoEntrega pEnum) {
  return ToText(kTEnumTipoEntrega_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoEntrega EnumsBudgetItems::TipoEntregaFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoEntrega_code, pValor, OrElse<::vx::enums::TEnumTipoEntrega>::Give(tfClienteLeva));
}

std::string EnumsBudgetItems::TipoEntrega(::vx::enums::TEnumTipoEntrega pEnum) {
  return ToText(kTEnumTipoEntrega_desc, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoEntregaItemOrc EnumsBudgetItems::TipoEntregaItemOrcFromTipoEntrega(::vx::enums::TEnumTipoEntrega pEnum) {
  return To(kTEnumTipoEntrega_item, pEnum, OrElse<::vx::enums::TEnumTipoEntregaItemOrc>::Give(teNaoDefinido));
}

std::string EnumsBudgetItems::TipoEntregaItemOrcToStr(::vx::enums::TEnumTipoEntregaItemOrc pEnum) {
  return ToText(kTEnumTipoEntregaItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoEntregaItemOrc EnumsBudgetItems::TipoEntregaItemOrcFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoEntregaItemOrc_code, pValor, OrElse<::vx::enums::TEnumTipoEntregaItemOrc>::Give(teClienteLeva));
}

std::string EnumsBudgetItems::TipoEntregaItemOrc(::vx::enums::TEnumTipoEntregaItemOrc pEnum) {
  return ToText(kTEnumTipoEntregaItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::MontagemItemOrcToStr(::vx::enums::TEnumMontagemItemOrc pEnum) {
  return ToText(kTEnumMontagemItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumMontagemItemOrc EnumsBudgetItems::MontagemItemOrcFromStr(std::string_view pValor) {
  return FromText(kTEnumMontagemItemOrc_code, pValor, OrElse<::vx::enums::TEnumMontagemItemOrc>::Give(moNenhuma));
}

std::string EnumsBudgetItems::MontagemItemOrc(::vx::enums::TEnumMontagemItemOrc pEnum) {
  return ToText(kTEnumMontagemItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::TipoTecnicoItemOrcToStr(::vx::enums::TEnumTipoTecnicoItemOrc pEnum) {
  return ToText(kTEnumTipoTecnicoItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoTecnicoItemOrc EnumsBudgetItems::TipoTecnicoItemOrcFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoTecnicoItemOrc_code, pValor, OrElse<::vx::enums::TEnumTipoTecnicoItemOrc>::Give(ttNulo));
}

std::string EnumsBudgetItems::TipoTecnicoItemOrc(::vx::enums::TEnumTipoTecnicoItemOrc pEnum) {
  return ToText(kTEnumTipoTecnicoItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
