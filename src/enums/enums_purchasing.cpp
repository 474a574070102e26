// generated from the enumeration tables; edit the tables' source, not this file
#include "enums/enums_purchasing.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

constexpr Column<::vx::enums::TEnumSituacaoCotacao, std::string_view, 4> kTEnumSituacaoCotacao_code = {{
    {TEnumSituacaoCotacao_Aberta, "A"},
    {TEnumSituacaoCotacao_Cancelada, "C"},
    {TEnumSituacaoCotacao_EnviadaFornecedor, "E"},
    {TEnumSituacaoCotacao_Finalizada, "F"},
}};

constexpr Column<::vx::enums::TEnumSituacaoCotacaoFornecedor, std::string_view, 4> kTEnumSituacaoCotacaoFornecedor_code = {{
    {TEnumSituacaoCotacaoFornecedor_Aberta, "A"},
    {TEnumSituacaoCotacaoFornecedor_Cancelada, "C"},
    {TEnumSituacaoCotacaoFornecedor_Enviada, "E"},
    {TEnumSituacaoCotacaoFornecedor_Recebida, "R"},
}};

constexpr Column<::vx::enums::TEnumSituacaoItemCotacao, std::string_view, 3> kTEnumSituacaoItemCotacao_code = {{
    {TEnumSituacaoItemCotacao_Aberta, "A"},
    {TEnumSituacaoItemCotacao_Cancelada, "C"},
    {TEnumSituacaoItemCotacao_Finalizada, "F"},
}};

constexpr Column<::vx::enums::TEnumSituacaoItemFornecedor, std::string_view, 3> kTEnumSituacaoItemFornecedor_code = {{
    {TEnumSituacaoItemFornecedor_Aberta, "A"},
    {TEnumSituacaoItemFornecedor_Cancelada, "C"},
    {TEnumSituacaoItemFornecedor_Recebida, "R"},
}};

constexpr Column<::vx::enums::TEnumSituacaoItemFornecedorVencedor, std::string_view, 2> kTEnumSituacaoItemFornecedorVencedor_code = {{
    {TEnumSituacaoItemFornecedorVencedor_True, "T"},
    {TEnumSituacaoItemFornecedorVencedor_False, "F"},
}};

constexpr Column<::vx::enums::TEnumTipoExportacaoCotacaoFornecedor, std::string_view, 2> kTEnumTipoExportacaoCotacaoFornecedor_code = {{
    {TEnumTipoExportacaoCotacaoFornecedor_JSON, "J"},
    {TEnumTipoExportacaoCotacaoFornecedor_Excel, "E"},
}};

constexpr Column<::vx::enums::TEnumSituacaoPedidoDeCompra, std::string_view, 5> kTEnumSituacaoPedidoDeCompra_code = {{
    {TEnumSituacaoPedidoDeCompra_Aberto, "A"},
    {TEnumSituacaoPedidoDeCompra_Cancelado, "C"},
    {TEnumSituacaoPedidoDeCompra_Entregue, "E"},
    {TEnumSituacaoPedidoDeCompra_Reprovado, "0"},
    {TEnumSituacaoPedidoDeCompra_Aprovado, "2"},
}};

constexpr Column<::vx::enums::TEnumSituacaoPedidoDeCompra, std::string_view, 5> kTEnumSituacaoPedidoDeCompra_desc = {{
    {TEnumSituacaoPedidoDeCompra_Aberto, "A - Aberto"},
    {TEnumSituacaoPedidoDeCompra_Cancelado, "C - Cancelado"},
    {TEnumSituacaoPedidoDeCompra_Entregue, "E - Entregue"},
    {TEnumSituacaoPedidoDeCompra_Reprovado, "0 - Reprovado"},
    {TEnumSituacaoPedidoDeCompra_Aprovado, "2 - Aprovado"},
}};

constexpr Column<::vx::enums::TEnumSituacaoPedidoDeCompraItem, std::string_view, 3> kTEnumSituacaoPedidoDeCompraItem_code = {{
    {TEnumSituacaoPedidoDeCompraItem_Aberto, "A"},
    {TEnumSituacaoPedidoDeCompraItem_Cancelado, "C"},
    {TEnumSituacaoPedidoDeCompraItem_Entregue, "E"},
}};

constexpr Column<::vx::enums::TEnumSituacaoPedidoDeCompraItem, std::string_view, 3> kTEnumSituacaoPedidoDeCompraItem_desc = {{
    {TEnumSituacaoPedidoDeCompraItem_Aberto, "A - Aberto"},
    {TEnumSituacaoPedidoDeCompraItem_Cancelado, "C - Cancelado"},
    {TEnumSituacaoPedidoDeCompraItem_Entregue, "E - Entregue"},
}};

constexpr Column<::vx::enums::TEnumSituacaoOrigemIVO, std::string_view, 3> kTEnumSituacaoOrigemIVO_code = {{
    {TEnumSituacaoOrigemIVO_PedidoReposicao, "P"},
    {TEnumSituacaoOrigemIVO_Orcamento, "O"},
    {TEnumSituacaoOrigemIVO_Venda, "V"},
}};

constexpr Column<::vx::enums::TEnumSituacaoOrigemIVO, std::string_view, 3> kTEnumSituacaoOrigemIVO_desc = {{
    {TEnumSituacaoOrigemIVO_PedidoReposicao, "P - Pedido de Reposição"},
    {TEnumSituacaoOrigemIVO_Orcamento, "O - Orçamento"},
    {TEnumSituacaoOrigemIVO_Venda, "V - Venda"},
}};

constexpr Column<::vx::enums::TEnumClassificacaoDeTipoDeTarefa, std::string_view, 3> kTEnumClassificacaoDeTipoDeTarefa_code = {{
    {TEnumClassificacaoDeTipoDeTarefa_Ambos, "A"},
    {TEnumClassificacaoDeTipoDeTarefa_Suporte, "S"},
    {TEnumClassificacaoDeTipoDeTarefa_Workflow, "W"},
}};

constexpr Column<::vx::enums::TEnumClassificacaoDeTipoDeTarefa, std::string_view, 3> kTEnumClassificacaoDeTipoDeTarefa_desc = {{
    {TEnumClassificacaoDeTipoDeTarefa_Ambos, "Ambos"},
    {TEnumClassificacaoDeTipoDeTarefa_Suporte, "Suporte"},
    {TEnumClassificacaoDeTipoDeTarefa_Workflow, "WorkFlow"},
}};

constexpr Column<::vx::enums::TEnumCobrancaDeTarefa, std::string_view, 6> kTEnumCobrancaDeTarefa_code = {{
    {TEnumCobrancaDeTarefa_ADefinir, "D"},
    {TEnumCobrancaDeTarefa_AFaturar, "A"},
    {TEnumCobrancaDeTarefa_Contrato, "C"},
    {TEnumCobrancaDeTarefa_Cortesia, "S"},
    {TEnumCobrancaDeTarefa_Faturado, "F"},
    {TEnumCobrancaDeTarefa_Revenda, "R"},
}};

constexpr Column<::vx::enums::TEnumCobrancaDeTarefa, std::string_view, 6> kTEnumCobrancaDeTarefa_desc = {{
    {TEnumCobrancaDeTarefa_ADefinir, "A Definir"},
    {TEnumCobrancaDeTarefa_AFaturar, "A Faturar"},
    {TEnumCobrancaDeTarefa_Contrato, "Contrato"},
    {TEnumCobrancaDeTarefa_Cortesia, "Cortesia"},
    {TEnumCobrancaDeTarefa_Faturado, "Faturado"},
    {TEnumCobrancaDeTarefa_Revenda, "Revenda"},
}};

}  // namespace

::vx::enums::TEnumSituacaoCotacao EnumsPurchasing::SituacaoCotacao(std::string_view pTipo) {
  return FromText(kTEnumSituacaoCotacao_code, pTipo, OrElse<::vx::enums::TEnumSituacaoCotacao>::Fail(Message::kIdentifier2));
}

std::string EnumsPurchasing::SituacaoCotacaoToStr(::vx::enums::TEnumSituacaoCotacao pEnum) {
  return ToText(kTEnumSituacaoCotacao_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoCotacaoFornecedor EnumsPurchasing::SituacaoCotacaoFornecedor(std::string_view pTipo) {
  return FromText(kTEnumSituacaoCotacaoFornecedor_code, pTipo, OrElse<::vx::enums::TEnumSituacaoCotacaoFornecedor>::Fail(Message::kIdentifier2));
}

std::string EnumsPurchasing::SituacaoCotacaoFornecedorToStr(::vx::enums::TEnumSituacaoCotacaoFornecedor pEnum) {
  return ToText(kTEnumSituacaoCotacaoFornecedor_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoItemCotacao EnumsPurchasing::SituacaoItemCotacao(std::string_view pTipo) {
  return FromText(kTEnumSituacaoItemCotacao_code, pTipo, OrElse<::vx::enums::TEnumSituacaoItemCotacao>::Fail(Message::kIdentifier2));
}

std::string EnumsPurchasing::SituacaoItemCotacaoToStr(::vx::enums::TEnumSituacaoItemCotacao pEnum) {
  return ToText(kTEnumSituacaoItemCotacao_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoItemFornecedor EnumsPurchasing::SituacaoItemFornecedor(std::string_view pTipo) {
  return FromText(kTEnumSituacaoItemFornecedor_code, pTipo, OrElse<::vx::enums::TEnumSituacaoItemFornecedor>::Fail(Message::kIdentifier2));
}

std::string EnumsPurchasing::SituacaoItemFornecedorToStr(::vx::enums::TEnumSituacaoItemFornecedor pEnum) {
  return ToText(kTEnumSituacaoItemFornecedor_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoItemFornecedorVencedor EnumsPurchasing::SituacaoItemFornecedorVencedor(std::string_view pTipo) {
  return FromText(kTEnumSituacaoItemFornecedorVencedor_code, pTipo, OrElse<::vx::enums::TEnumSituacaoItemFornecedorVencedor>::Fail(Message::kIdentifier2));
}

std::string EnumsPurchasing::SituacaoItemFornecedorVencedorToStr(::vx::enums::TEnumSituacaoItemFornecedorVencedor pEnum) {
  return ToText(kTEnumSituacaoItemFornecedorVencedor_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoExportacaoCotacaoFornecedor EnumsPurchasing::TipoExportacaoCotacaoFornecedor(std::string_view pTipo) {
  return FromText(kTEnumTipoExportacaoCotacaoFornecedor_code, pTipo, OrElse<::vx::enums::TEnumTipoExportacaoCotacaoFornecedor>::Fail(Message::kIdentifier2));
}

std::string EnumsPurchasing::TipoExportacaoCotacaoFornecedorToStr(::vx::enums::TEnumTipoExportacaoCotacaoFornecedor pEnum) {
  return ToText(kTEnumTipoExportacaoCotacaoFornecedor_code, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPurchasing::SituacaoPedidoDeCompraToStr(::vx::enums::TEnumSituacaoPedidoDeCompra pEnum) {
  return ToText(kTEnumSituacaoPedidoDeCompra_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoPedidoDeCompra EnumsPurchasing::SituacaoPedidoDeCompraFromStr(std::string_view pValor) {
  return FromText(kTEnumSituacaoPedidoDeCompra_code, pValor, OrElse<::vx::enums::TEnumSituacaoPedidoDeCompra>::Fail(Message::kValue));
}

std::string EnumsPurchasing::SituacaoPedidoDeCompra(::vx::enums::TEnumSituacaoPedidoDeCompra pEnum) {
  return ToText(kTEnumSituacaoPedidoDeCompra_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPurchasing::SituacaoPedidoDeCompraItemToStr(::vx::enums::TEnumSituacaoPedidoDeCompraItem pEnum) {
  return ToText(kTEnumSituacaoPedidoDeCompraItem_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoPedidoDeCompraItem EnumsPurchasing::SituacaoPedidoDeCompraItemFromStr(std::string_view pValor) {
  return FromText(kTEnumSituacaoPedidoDeCompraItem_code, pValor, OrElse<::vx::enums::TEnumSituacaoPedidoDeCompraItem>::Fail(Message::kValue));
}

std::string EnumsPurchasing::SituacaoPedidoDeCompraItem(::vx::enums::TEnumSituacaoPedidoDeCompraItem pEnum) {
  return ToText(kTEnumSituacaoPedidoDeCompraItem_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPurchasing::OrigemIVOToStr(::vx::enums::TEnumSituacaoOrigemIVO pEnum) {
  return ToText(kTEnumSituacaoOrigemIVO_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoOrigemIVO EnumsPurchasing::OrigemIVOFromStr(std::string_view pValor) {
  return FromText(kTEnumSituacaoOrigemIVO_code, pValor, OrElse<::vx::enums::TEnumSituacaoOrigemIVO>::Give(TEnumSituacaoOrigemIVO_PedidoReposicao));
}

std::string EnumsPurchasing::OrigemIVO(::vx::enums::TEnumSituacaoOrigemIVO pEnum) {
  return ToText(kTEnumSituacaoOrigemIVO_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPurchasing::ClassificacaoDeTipoDeTarefaToStr(::vx::enums::TEnumClassificacaoDeTipoDeTarefa pEnum) {
  return ToText(kTEnumClassificacaoDeTipoDeTarefa_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumClassificacaoDeTipoDeTarefa EnumsPurchasing::ClassificacaoDeTipoDeTarefaFromStr(std::string_view pValor) {
  return FromText(kTEnumClassificacaoDeTipoDeTarefa_code, pValor, OrElse<::vx::enums::TEnumClassificacaoDeTipoDeTarefa>::Fail(Message::kValue));
}

std::string EnumsPurchasing::ClassificacaoDeTipoDeTarefa(::vx::enums::TEnumClassificacaoDeTipoDeTarefa pEnum) {
  return ToText(kTEnumClassificacaoDeTipoDeTarefa_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPurchasing::CobrancaDeTarefaToStr(::vx::enums::TEnumCobrancaDeTarefa pEnum) {
  return ToText(kTEnumCobrancaDeTarefa_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumCobrancaDeTarefa EnumsPurchasing::CobrancaDeTarefaFromStr(std::string_view pValor) {
  return FromText(kTEnumCobrancaDeTarefa_code, pValor, OrElse<::vx::enums::TEnumCobrancaDeTarefa>::Fail(Message::kValue));
}

std::string EnumsPurchasing::CobrancaDeTarefa(::vx::enums::TEnumCobrancaDeTarefa pEnum) {
  return ToText(kTEnumCobrancaDeTarefa_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
