// generated from tools/gen/enums data (tables/purchasing.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_purchasing.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// Both directions read this one table: SituacaoCotacao searches it by text, SituacaoCotacaoToStr
// by enumerator. A code must therefore stay unique within the table, or a state written out could
// be read back as another. std::to_array takes the length from the rows, and the views point at
// string literals, which live as long as the program.
constexpr auto kTEnumSituacaoCotacao_code = std::to_array<Entry<::vx::enums::TEnumSituacaoCotacao, std::string_view>>({
    {TEnumSituacaoCotacao_Aberta, "A"},
    {TEnumSituacaoCotacao_Cancelada, "C"},
    {TEnumSituacaoCotacao_EnviadaFornecedor, "E"},
    {TEnumSituacaoCotacao_Finalizada, "F"},
});
// The compiler can evaluate this because the table is constexpr. The four rows match the
// enumerators 0 to 3; a state without a row would be written as an empty string by
// SituacaoCotacaoToStr.
static_assert(CoversAll(kTEnumSituacaoCotacao_code));

// The last state here is Recebida with "R", where the quotation itself ends with "F". "A", "C" and
// "E" occur in both tables but yield different enum types, so a code has a meaning only together
// with its table.
constexpr auto kTEnumSituacaoCotacaoFornecedor_code = std::to_array<Entry<::vx::enums::TEnumSituacaoCotacaoFornecedor, std::string_view>>({
    {TEnumSituacaoCotacaoFornecedor_Aberta, "A"},
    {TEnumSituacaoCotacaoFornecedor_Cancelada, "C"},
    {TEnumSituacaoCotacaoFornecedor_Enviada, "E"},
    {TEnumSituacaoCotacaoFornecedor_Recebida, "R"},
});
static_assert(CoversAll(kTEnumSituacaoCotacaoFornecedor_code));

// An item has no sent state, so "E" is a code of the quotation but not of its items.
constexpr auto kTEnumSituacaoItemCotacao_code = std::to_array<Entry<::vx::enums::TEnumSituacaoItemCotacao, std::string_view>>({
    {TEnumSituacaoItemCotacao_Aberta, "A"},
    {TEnumSituacaoItemCotacao_Cancelada, "C"},
    {TEnumSituacaoItemCotacao_Finalizada, "F"},
});
static_assert(CoversAll(kTEnumSituacaoItemCotacao_code));

// Same as the supplier's quotation table without "E": an item at a supplier goes by "A", "C" or
// "R".
constexpr auto kTEnumSituacaoItemFornecedor_code = std::to_array<Entry<::vx::enums::TEnumSituacaoItemFornecedor, std::string_view>>({
    {TEnumSituacaoItemFornecedor_Aberta, "A"},
    {TEnumSituacaoItemFornecedor_Cancelada, "C"},
    {TEnumSituacaoItemFornecedor_Recebida, "R"},
});
static_assert(CoversAll(kTEnumSituacaoItemFornecedor_code));

// "F" means False here, not Finalizada as in the quotation tables. The numeric values run the
// other way from a bool (True is 0, False is 1), so go through this table or compare with the
// enumerators.
constexpr auto kTEnumSituacaoItemFornecedorVencedor_code = std::to_array<Entry<::vx::enums::TEnumSituacaoItemFornecedorVencedor, std::string_view>>({
    {TEnumSituacaoItemFornecedorVencedor_True, "T"},
    {TEnumSituacaoItemFornecedorVencedor_False, "F"},
});
static_assert(CoversAll(kTEnumSituacaoItemFornecedorVencedor_code));

// "E" is Excel here, while the quotation tables use the same letter for a sent state.
constexpr auto kTEnumTipoExportacaoCotacaoFornecedor_code = std::to_array<Entry<::vx::enums::TEnumTipoExportacaoCotacaoFornecedor, std::string_view>>({
    {TEnumTipoExportacaoCotacaoFornecedor_JSON, "J"},
    {TEnumTipoExportacaoCotacaoFornecedor_Excel, "E"},
});
static_assert(CoversAll(kTEnumTipoExportacaoCotacaoFornecedor_code));

// The digits are characters and not enumerator values: Reprovado is 3 in the enum but is written
// "0", and Aprovado is 4 but is written "2". Casting the digit instead of using this table would
// turn "0" into Aberto and "2" into Entregue.
constexpr auto kTEnumSituacaoPedidoDeCompra_code = std::to_array<Entry<::vx::enums::TEnumSituacaoPedidoDeCompra, std::string_view>>({
    {TEnumSituacaoPedidoDeCompra_Aberto, "A"},
    {TEnumSituacaoPedidoDeCompra_Cancelado, "C"},
    {TEnumSituacaoPedidoDeCompra_Entregue, "E"},
    {TEnumSituacaoPedidoDeCompra_Reprovado, "0"},
    {TEnumSituacaoPedidoDeCompra_Aprovado, "2"},
});
static_assert(CoversAll(kTEnumSituacaoPedidoDeCompra_code));

// Text for display, built as code, " - " and label. The code is repeated by hand in each literal,
// so a changed code has to change here and in the _code table. Parsing does not search this table.
constexpr auto kTEnumSituacaoPedidoDeCompra_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoPedidoDeCompra, std::string_view>>({
    {TEnumSituacaoPedidoDeCompra_Aberto, "A - Aberto"},
    {TEnumSituacaoPedidoDeCompra_Cancelado, "C - Cancelado"},
    {TEnumSituacaoPedidoDeCompra_Entregue, "E - Entregue"},
    {TEnumSituacaoPedidoDeCompra_Reprovado, "0 - Reprovado"},
    {TEnumSituacaoPedidoDeCompra_Aprovado, "2 - Aprovado"},
});
// Checked apart from the _code table, since a new state could be given a code and still lack its
// description.
static_assert(CoversAll(kTEnumSituacaoPedidoDeCompra_desc));

// Items share "A", "C" and "E" with the order but have no refused or approved state, so "0" and
// "2" have no row here.
constexpr auto kTEnumSituacaoPedidoDeCompraItem_code = std::to_array<Entry<::vx::enums::TEnumSituacaoPedidoDeCompraItem, std::string_view>>({
    {TEnumSituacaoPedidoDeCompraItem_Aberto, "A"},
    {TEnumSituacaoPedidoDeCompraItem_Cancelado, "C"},
    {TEnumSituacaoPedidoDeCompraItem_Entregue, "E"},
});
static_assert(CoversAll(kTEnumSituacaoPedidoDeCompraItem_code));

constexpr auto kTEnumSituacaoPedidoDeCompraItem_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoPedidoDeCompraItem, std::string_view>>({
    {TEnumSituacaoPedidoDeCompraItem_Aberto, "A - Aberto"},
    {TEnumSituacaoPedidoDeCompraItem_Cancelado, "C - Cancelado"},
    {TEnumSituacaoPedidoDeCompraItem_Entregue, "E - Entregue"},
});
static_assert(CoversAll(kTEnumSituacaoPedidoDeCompraItem_desc));

// "P" matters twice: it is the code of PedidoReposicao, and that enumerator is also what
// OrigemIVOFromStr hands over as its fallback.
constexpr auto kTEnumSituacaoOrigemIVO_code = std::to_array<Entry<::vx::enums::TEnumSituacaoOrigemIVO, std::string_view>>({
    {TEnumSituacaoOrigemIVO_PedidoReposicao, "P"},
    {TEnumSituacaoOrigemIVO_Orcamento, "O"},
    {TEnumSituacaoOrigemIVO_Venda, "V"},
});
static_assert(CoversAll(kTEnumSituacaoOrigemIVO_code));

// Two of these labels hold accented letters. In UTF-8, "ç" and "ã" take two bytes each, so size()
// of the text is larger than the number of characters shown.
constexpr auto kTEnumSituacaoOrigemIVO_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoOrigemIVO, std::string_view>>({
    {TEnumSituacaoOrigemIVO_PedidoReposicao, "P - Pedido de Reposição"},
    {TEnumSituacaoOrigemIVO_Orcamento, "O - Orçamento"},
    {TEnumSituacaoOrigemIVO_Venda, "V - Venda"},
});
static_assert(CoversAll(kTEnumSituacaoOrigemIVO_desc));

constexpr auto kTEnumClassificacaoDeTipoDeTarefa_code = std::to_array<Entry<::vx::enums::TEnumClassificacaoDeTipoDeTarefa, std::string_view>>({
    {TEnumClassificacaoDeTipoDeTarefa_Ambos, "A"},
    {TEnumClassificacaoDeTipoDeTarefa_Suporte, "S"},
    {TEnumClassificacaoDeTipoDeTarefa_Workflow, "W"},
});
static_assert(CoversAll(kTEnumClassificacaoDeTipoDeTarefa_code));

// Unlike the purchase order descriptions, these carry no code prefix. The label is spelled
// "WorkFlow" with a capital F, which differs from the enumerator name, so a comparison with the
// text must use this spelling.
constexpr auto kTEnumClassificacaoDeTipoDeTarefa_desc = std::to_array<Entry<::vx::enums::TEnumClassificacaoDeTipoDeTarefa, std::string_view>>({
    {TEnumClassificacaoDeTipoDeTarefa_Ambos, "Ambos"},
    {TEnumClassificacaoDeTipoDeTarefa_Suporte, "Suporte"},
    {TEnumClassificacaoDeTipoDeTarefa_Workflow, "WorkFlow"},
});
static_assert(CoversAll(kTEnumClassificacaoDeTipoDeTarefa_desc));

// The codes are not simply initials: "A" is AFaturar, so ADefinir uses "D"; "C" is Contrato, so
// Cortesia uses "S". Reading "A" as ADefinir or "C" as Cortesia would mix up how a task is
// charged.
constexpr auto kTEnumCobrancaDeTarefa_code = std::to_array<Entry<::vx::enums::TEnumCobrancaDeTarefa, std::string_view>>({
    {TEnumCobrancaDeTarefa_ADefinir, "D"},
    {TEnumCobrancaDeTarefa_AFaturar, "A"},
    {TEnumCobrancaDeTarefa_Contrato, "C"},
    {TEnumCobrancaDeTarefa_Cortesia, "S"},
    {TEnumCobrancaDeTarefa_Faturado, "F"},
    {TEnumCobrancaDeTarefa_Revenda, "R"},
});
static_assert(CoversAll(kTEnumCobrancaDeTarefa_code));

// Plain labels without the code, so the letter cannot be recovered from the text;
// CobrancaDeTarefaToStr supplies it.
constexpr auto kTEnumCobrancaDeTarefa_desc = std::to_array<Entry<::vx::enums::TEnumCobrancaDeTarefa, std::string_view>>({
    {TEnumCobrancaDeTarefa_ADefinir, "A Definir"},
    {TEnumCobrancaDeTarefa_AFaturar, "A Faturar"},
    {TEnumCobrancaDeTarefa_Contrato, "Contrato"},
    {TEnumCobrancaDeTarefa_Cortesia, "Cortesia"},
    {TEnumCobrancaDeTarefa_Faturado, "Faturado"},
    {TEnumCobrancaDeTarefa_Revenda, "Revenda"},
});
static_assert(CoversAll(kTEnumCobrancaDeTarefa_desc));

}  // namespace

::vx::enums::TEnumSituacaoCotacao EnumsPurchasing::SituacaoCotacao(std::string_view pTipo) {
  // "E" finds the third row and gives TEnumSituacaoCotacao_EnviadaFornecedor. For text without a
  // row the Fail fallback applies with kIdentifier2, so no state is substituted. The argument of
  // OrElse is the result type, here the enum.
  return FromText(kTEnumSituacaoCotacao_code, pTipo, OrElse<::vx::enums::TEnumSituacaoCotacao>::Fail(Message::kIdentifier2));
}

std::string EnumsPurchasing::SituacaoCotacaoToStr(::vx::enums::TEnumSituacaoCotacao pEnum) {
  // Writing has a milder fallback than reading: a value outside the table, such as a cast 9,
  // becomes "" and no message is involved. The result is a std::string, so the caller owns its
  // text.
  return ToText(kTEnumSituacaoCotacao_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoCotacaoFornecedor EnumsPurchasing::SituacaoCotacaoFornecedor(std::string_view pTipo) {
  // "R" gives Recebida here, though the same letter has no row in the quotation table.
  return FromText(kTEnumSituacaoCotacaoFornecedor_code, pTipo, OrElse<::vx::enums::TEnumSituacaoCotacaoFornecedor>::Fail(Message::kIdentifier2));
}

std::string EnumsPurchasing::SituacaoCotacaoFornecedorToStr(::vx::enums::TEnumSituacaoCotacaoFornecedor pEnum) {
  return ToText(kTEnumSituacaoCotacaoFornecedor_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoItemCotacao EnumsPurchasing::SituacaoItemCotacao(std::string_view pTipo) {
  // Accepts "A", "C" and "F"; an "E" taken from a quotation goes to the Fail fallback.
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
  // "T" gives the enumerator with value 0 and "F" the one with value 1, so test the result against
  // the enumerators, not for being nonzero.
  return FromText(kTEnumSituacaoItemFornecedorVencedor_code, pTipo, OrElse<::vx::enums::TEnumSituacaoItemFornecedorVencedor>::Fail(Message::kIdentifier2));
}

std::string EnumsPurchasing::SituacaoItemFornecedorVencedorToStr(::vx::enums::TEnumSituacaoItemFornecedorVencedor pEnum) {
  return ToText(kTEnumSituacaoItemFornecedorVencedor_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoExportacaoCotacaoFornecedor EnumsPurchasing::TipoExportacaoCotacaoFornecedor(std::string_view pTipo) {
  return FromText(kTEnumTipoExportacaoCotacaoFornecedor_code, pTipo, OrElse<::vx::enums::TEnumTipoExportacaoCotacaoFornecedor>::Fail(Message::kIdentifier2));
}

std::string EnumsPurchasing::TipoExportacaoCotacaoFornecedorToStr(::vx::enums::TEnumTipoExportacaoCotacaoFornecedor pEnum) {
  // JSON becomes "J" and Excel "E": a code, not a file extension.
  return ToText(kTEnumTipoExportacaoCotacaoFornecedor_code, pEnum, OrElse<std::string_view>::Give(""));
}

// From here on the naming changes: ToStr still gives the code, but parsing is done by FromStr, and
// the name without a suffix returns the description instead of reading text.
std::string EnumsPurchasing::SituacaoPedidoDeCompraToStr(::vx::enums::TEnumSituacaoPedidoDeCompra pEnum) {
  return ToText(kTEnumSituacaoPedidoDeCompra_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoPedidoDeCompra EnumsPurchasing::SituacaoPedidoDeCompraFromStr(std::string_view pValor) {
  // Searches the code table, so it expects "2" and not "2 - Aprovado". These FromStr methods
  // report with kValue where the earlier parsers use kIdentifier2.
  return FromText(kTEnumSituacaoPedidoDeCompra_code, pValor, OrElse<::vx::enums::TEnumSituacaoPedidoDeCompra>::Fail(Message::kValue));
}

// For display only: Aprovado gives "2 - Aprovado". To get text that SituacaoPedidoDeCompraFromStr
// can read, use SituacaoPedidoDeCompraToStr.
std::string EnumsPurchasing::SituacaoPedidoDeCompra(::vx::enums::TEnumSituacaoPedidoDeCompra pEnum) {
  return ToText(kTEnumSituacaoPedidoDeCompra_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPurchasing::SituacaoPedidoDeCompraItemToStr(::vx::enums::TEnumSituacaoPedidoDeCompraItem pEnum) {
  return ToText(kTEnumSituacaoPedidoDeCompraItem_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoPedidoDeCompraItem EnumsPurchasing::SituacaoPedidoDeCompraItemFromStr(std::string_view pValor) {
  // "0" and "2" fail here although they are valid for the order, because the item table has no
  // such rows.
  return FromText(kTEnumSituacaoPedidoDeCompraItem_code, pValor, OrElse<::vx::enums::TEnumSituacaoPedidoDeCompraItem>::Fail(Message::kValue));
}

std::string EnumsPurchasing::SituacaoPedidoDeCompraItem(::vx::enums::TEnumSituacaoPedidoDeCompraItem pEnum) {
  return ToText(kTEnumSituacaoPedidoDeCompraItem_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPurchasing::OrigemIVOToStr(::vx::enums::TEnumSituacaoOrigemIVO pEnum) {
  return ToText(kTEnumSituacaoOrigemIVO_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoOrigemIVO EnumsPurchasing::OrigemIVOFromStr(std::string_view pValor) {
  // The one parser here that gives a default instead of failing: text without a row becomes
  // PedidoReposicao. The caller cannot tell that case from a real "P", so check the text
  // beforehand if the difference matters.
  return FromText(kTEnumSituacaoOrigemIVO_code, pValor, OrElse<::vx::enums::TEnumSituacaoOrigemIVO>::Give(TEnumSituacaoOrigemIVO_PedidoReposicao));
}

std::string EnumsPurchasing::OrigemIVO(::vx::enums::TEnumSituacaoOrigemIVO pEnum) {
  return ToText(kTEnumSituacaoOrigemIVO_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPurchasing::ClassificacaoDeTipoDeTarefaToStr(::vx::enums::TEnumClassificacaoDeTipoDeTarefa pEnum) {
  return ToText(kTEnumClassificacaoDeTipoDeTarefa_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumClassificacaoDeTipoDeTarefa EnumsPurchasing::ClassificacaoDeTipoDeTarefaFromStr(std::string_view pValor) {
  // "A" is Ambos here; the charging table gives the same letter to AFaturar.
  return FromText(kTEnumClassificacaoDeTipoDeTarefa_code, pValor, OrElse<::vx::enums::TEnumClassificacaoDeTipoDeTarefa>::Fail(Message::kValue));
}

std::string EnumsPurchasing::ClassificacaoDeTipoDeTarefa(::vx::enums::TEnumClassificacaoDeTipoDeTarefa pEnum) {
  return ToText(kTEnumClassificacaoDeTipoDeTarefa_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPurchasing::CobrancaDeTarefaToStr(::vx::enums::TEnumCobrancaDeTarefa pEnum) {
  return ToText(kTEnumCobrancaDeTarefa_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumCobrancaDeTarefa EnumsPurchasing::CobrancaDeTarefaFromStr(std::string_view pValor) {
  // "S" gives Cortesia and "D" gives ADefinir; text outside the six codes goes to the Fail
  // fallback with kValue.
  return FromText(kTEnumCobrancaDeTarefa_code, pValor, OrElse<::vx::enums::TEnumCobrancaDeTarefa>::Fail(Message::kValue));
}

std::string EnumsPurchasing::CobrancaDeTarefa(::vx::enums::TEnumCobrancaDeTarefa pEnum) {
  // Reads the _desc table, so AFaturar gives "A Faturar" where CobrancaDeTarefaToStr gives "A".
  return ToText(kTEnumCobrancaDeTarefa_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
