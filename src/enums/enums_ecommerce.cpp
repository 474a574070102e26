// generated from tools/gen/enums data (tables/ecommerce.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_ecommerce.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// Each table pairs an enumerator with its outside value and serves both directions. The unnamed
// namespace keeps it private to this source file. The codes are text even where they look numeric:
// "0", "1" and "2" stand beside letters. Mind the letter "O" for ProblemaNaEntrega and the digit
// "0" for Rejeitado, and "E" for ProdutoEnviado against "N" for ProdutoEntregue.
constexpr auto kTEnumSituacaoEcommerce_code = std::to_array<Entry<::vx::enums::TEnumSituacaoEcommerce, std::string_view>>({
    {TEnumSituacaoEcommerce_Nulo, ""},
    {TEnumSituacaoEcommerce_PagamentoEmAnalise, "T"},
    {TEnumSituacaoEcommerce_PendentePagamento, "R"},
    {TEnumSituacaoEcommerce_PagamentoAprovado, "P"},
    {TEnumSituacaoEcommerce_PagamentoEfetivado, "F"},
    {TEnumSituacaoEcommerce_ProdutoEnviado, "E"},
    {TEnumSituacaoEcommerce_ProdutoEntregue, "N"},
    {TEnumSituacaoEcommerce_PagamentoCancelado, "C"},
    {TEnumSituacaoEcommerce_ProblemaNaEntrega, "O"},
    {TEnumSituacaoEcommerce_Faturado, "V"},
    {TEnumSituacaoEcommerce_Rejeitado, "0"},
    {TEnumSituacaoEcommerce_ProntoParaRetirada, "1"},
    {TEnumSituacaoEcommerce_RetiradoPeloCliente, "2"},
});
// Evaluated at compile time, so a table that no longer satisfies CoversAll stops the build instead
// of failing at run time.
static_assert(CoversAll(kTEnumSituacaoEcommerce_code));

// Display text, used in one direction only, by SituacaoEcommerce. PagamentoCancelado is shown as
// "Pedido cancelado", so the wording cannot be derived from the enumerator name.
constexpr auto kTEnumSituacaoEcommerce_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoEcommerce, std::string_view>>({
    {TEnumSituacaoEcommerce_Nulo, ""},
    {TEnumSituacaoEcommerce_PagamentoEmAnalise, "Pagamento em análise"},
    {TEnumSituacaoEcommerce_PendentePagamento, "Pendente de pagamento"},
    {TEnumSituacaoEcommerce_PagamentoAprovado, "Pagamento aprovado"},
    {TEnumSituacaoEcommerce_PagamentoEfetivado, "Pagamento efetivado"},
    {TEnumSituacaoEcommerce_ProdutoEnviado, "Produto enviado"},
    {TEnumSituacaoEcommerce_ProdutoEntregue, "Produto entregue"},
    {TEnumSituacaoEcommerce_PagamentoCancelado, "Pedido cancelado"},
    {TEnumSituacaoEcommerce_ProblemaNaEntrega, "Problema na entrega"},
    {TEnumSituacaoEcommerce_Faturado, "Faturado"},
    {TEnumSituacaoEcommerce_Rejeitado, "Rejeitado"},
    {TEnumSituacaoEcommerce_ProntoParaRetirada, "Pronto para retirada"},
    {TEnumSituacaoEcommerce_RetiradoPeloCliente, "Retirado pelo cliente"},
});
static_assert(CoversAll(kTEnumSituacaoEcommerce_desc));

// TEnumSearch_statusWebStore_Null has no row here, so it has no number and Search_statusWebStore
// ends in its Fail fallback for it.
constexpr auto kTEnumSearch_statusWebStore_int = std::to_array<Entry<::vx::enums::TEnumSearch_statusWebStore, int32_t>>({
    {TEnumSearch_statusWebStore_AguardandoPagamento, 1},
    {TEnumSearch_statusWebStore_PagamentoConfirmado, 2},
    {TEnumSearch_statusWebStore_PedidoEmSeparacao, 3},
    {TEnumSearch_statusWebStore_ConcluidoEnviado, 4},
    {TEnumSearch_statusWebStore_Cancelado, 5},
    {TEnumSearch_statusWebStore_Entregue, 6},
});
// CoversAll is replaced by a fixed count and an order check because Null is left out on purpose of
// this table. A new status needs a row here and a 7 in place of the 6.
static_assert(kTEnumSearch_statusWebStore_int.size() == 6 && InDeclarationOrder(kTEnumSearch_statusWebStore_int));

// Unlike the number table, this one lists Null, so CoversAll can be applied. For the other six the
// text is the same number in digits: Cancelado is 5 there and "5" here, and the two tables must be
// changed together.
constexpr auto kTEnumSearch_statusWebStore_code = std::to_array<Entry<::vx::enums::TEnumSearch_statusWebStore, std::string_view>>({
    {TEnumSearch_statusWebStore_Null, ""},
    {TEnumSearch_statusWebStore_AguardandoPagamento, "1"},
    {TEnumSearch_statusWebStore_PagamentoConfirmado, "2"},
    {TEnumSearch_statusWebStore_PedidoEmSeparacao, "3"},
    {TEnumSearch_statusWebStore_ConcluidoEnviado, "4"},
    {TEnumSearch_statusWebStore_Cancelado, "5"},
    {TEnumSearch_statusWebStore_Entregue, "6"},
});
static_assert(CoversAll(kTEnumSearch_statusWebStore_code));

// The codes start at "1", which stands for Nenhuma, so "0" is not a known code.
constexpr auto kTEnumTipoSortimentoConsistem_code = std::to_array<Entry<::vx::enums::TEnumTipoSortimentoConsistem, std::string_view>>({
    {TEnumTipoSortimentoConsistem_Nenhuma, "1"},
    {TEnumTipoSortimentoConsistem_Por_Cor, "2"},
    {TEnumTipoSortimentoConsistem_Por_CoreTamanho, "3"},
    {TEnumTipoSortimentoConsistem_Por_Selecao, "4"},
});
static_assert(CoversAll(kTEnumTipoSortimentoConsistem_code));

// The code is repeated inside the description, as in "3 - Por Cor e Tamanho" for code "3". A
// changed code has to be changed in both tables, since nothing here compares them.
constexpr auto kTEnumTipoSortimentoConsistem_desc = std::to_array<Entry<::vx::enums::TEnumTipoSortimentoConsistem, std::string_view>>({
    {TEnumTipoSortimentoConsistem_Nenhuma, "1 - Nenhuma"},
    {TEnumTipoSortimentoConsistem_Por_Cor, "2 - Por Cor"},
    {TEnumTipoSortimentoConsistem_Por_CoreTamanho, "3 - Por Cor e Tamanho"},
    {TEnumTipoSortimentoConsistem_Por_Selecao, "4 - Por Seleção"},
});
static_assert(CoversAll(kTEnumTipoSortimentoConsistem_desc));

// Here the codes start at "0", in contrast to the assortment codes above: "1" is Valor here but
// Nenhuma there.
constexpr auto kTEnumTipoAcrescimoItemConsistem_code = std::to_array<Entry<::vx::enums::TEnumTipoAcrescimoItemConsistem, std::string_view>>({
    {TEnumTipoAcrescimoItemConsistem_Percentual, "0"},
    {TEnumTipoAcrescimoItemConsistem_Valor, "1"},
});
static_assert(CoversAll(kTEnumTipoAcrescimoItemConsistem_code));

// For display only; the whole text "1 - Valor" is not a code that
// TipoAcrescimoItemConsistemFromStr finds in its table.
constexpr auto kTEnumTipoAcrescimoItemConsistem_desc = std::to_array<Entry<::vx::enums::TEnumTipoAcrescimoItemConsistem, std::string_view>>({
    {TEnumTipoAcrescimoItemConsistem_Percentual, "0 - Percentual"},
    {TEnumTipoAcrescimoItemConsistem_Valor, "1 - Valor"},
});
static_assert(CoversAll(kTEnumTipoAcrescimoItemConsistem_desc));

// The number form and the text form of the discount type live in two tables. They have to agree:
// Valor is 1 here and "1" in the next table.
constexpr auto kTEnumTipoDescontoConsistem_int = std::to_array<Entry<::vx::enums::TEnumTipoDescontoConsistem, int32_t>>({
    {TEnumTipoDescontoConsistem_Percentual, 0},
    {TEnumTipoDescontoConsistem_Valor, 1},
});
static_assert(CoversAll(kTEnumTipoDescontoConsistem_int));

constexpr auto kTEnumTipoDescontoConsistem_code = std::to_array<Entry<::vx::enums::TEnumTipoDescontoConsistem, std::string_view>>({
    {TEnumTipoDescontoConsistem_Percentual, "0"},
    {TEnumTipoDescontoConsistem_Valor, "1"},
});
static_assert(CoversAll(kTEnumTipoDescontoConsistem_code));

// Same numbers as for TEnumTipoDescontoConsistem, but a type of its own. Separate tables let the
// discount of an item change without touching the other one.
constexpr auto kTEnumTipoDescontoItemConsistem_int = std::to_array<Entry<::vx::enums::TEnumTipoDescontoItemConsistem, int32_t>>({
    {TEnumTipoDescontoItemConsistem_Percentual, 0},
    {TEnumTipoDescontoItemConsistem_Valor, 1},
});
static_assert(CoversAll(kTEnumTipoDescontoItemConsistem_int));

constexpr auto kTEnumTipoDescontoItemConsistem_code = std::to_array<Entry<::vx::enums::TEnumTipoDescontoItemConsistem, std::string_view>>({
    {TEnumTipoDescontoItemConsistem_Percentual, "0"},
    {TEnumTipoDescontoItemConsistem_Valor, "1"},
});
static_assert(CoversAll(kTEnumTipoDescontoItemConsistem_code));

// The numbers have gaps (6 to 8, then 20, 21 and 28), so they have to be looked up and cannot be
// computed from the position of a row.
constexpr auto kTEnumSituacaoPedidoMagazord_int = std::to_array<Entry<::vx::enums::TEnumSituacaoPedidoMagazord, int32_t>>({
    {TEnumSituacaoPedidoMagazord_NotaFiscalEmitida, 6},
    {TEnumSituacaoPedidoMagazord_Transporte, 7},
    {TEnumSituacaoPedidoMagazord_Entregue, 8},
    {TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDep1, 20},
    {TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDepOutros, 21},
    {TEnumSituacaoPedidoMagazord_NotaFiscalDenegada, 28},
});
// Checks the enumerators, not the numbers: a wrong number in a row still compiles.
static_assert(CoversAll(kTEnumSituacaoPedidoMagazord_int));

// Text twin of the table above, used in both directions. DevolvidoEstoqueDep1 is 20 there and "20"
// here.
constexpr auto kTEnumSituacaoPedidoMagazord_code = std::to_array<Entry<::vx::enums::TEnumSituacaoPedidoMagazord, std::string_view>>({
    {TEnumSituacaoPedidoMagazord_NotaFiscalEmitida, "6"},
    {TEnumSituacaoPedidoMagazord_Transporte, "7"},
    {TEnumSituacaoPedidoMagazord_Entregue, "8"},
    {TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDep1, "20"},
    {TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDepOutros, "21"},
    {TEnumSituacaoPedidoMagazord_NotaFiscalDenegada, "28"},
});
static_assert(CoversAll(kTEnumSituacaoPedidoMagazord_code));

// Numbering starts at 1, so 0 belongs to no derivation type.
constexpr auto kTEnumTipoDerivacaoMagazord_int = std::to_array<Entry<::vx::enums::TEnumTipoDerivacaoMagazord, int32_t>>({
    {TEnumTipoDerivacaoMagazord_Cor, 1},
    {TEnumTipoDerivacaoMagazord_Tamanho, 2},
    {TEnumTipoDerivacaoMagazord_Unico, 3},
    {TEnumTipoDerivacaoMagazord_CorFilha, 4},
});
static_assert(CoversAll(kTEnumTipoDerivacaoMagazord_int));

constexpr auto kTEnumTipoDerivacaoMagazord_code = std::to_array<Entry<::vx::enums::TEnumTipoDerivacaoMagazord, std::string_view>>({
    {TEnumTipoDerivacaoMagazord_Cor, "1"},
    {TEnumTipoDerivacaoMagazord_Tamanho, "2"},
    {TEnumTipoDerivacaoMagazord_Unico, "3"},
    {TEnumTipoDerivacaoMagazord_CorFilha, "4"},
});
static_assert(CoversAll(kTEnumTipoDerivacaoMagazord_code));

// Has no text twin: TipoDeEstoqueToInt is its one user, and it only goes from enumerator to
// number.
constexpr auto kTEnumTipoDoEstoqueMagazord_int = std::to_array<Entry<::vx::enums::TEnumTipoDoEstoqueMagazord, int32_t>>({
    {TEnumTipoDoEstoqueMagazord_Fisico, 1},
    {TEnumTipoDoEstoqueMagazord_Previsto, 2},
    {TEnumTipoDoEstoqueMagazord_Reservado, 3},
    {TEnumTipoDoEstoqueMagazord_Virtual, 4},
});
static_assert(CoversAll(kTEnumTipoDoEstoqueMagazord_int));

// The undefined state has a code of its own, "-1", which leaves "0" free for the real state
// Cancelado.
constexpr auto kTEnumSituacaoPedidoMercos_code = std::to_array<Entry<::vx::enums::TEnumSituacaoPedidoMercos, std::string_view>>({
    {TEnumSituacaoPedidoMercos_NaoDefinido, "-1"},
    {TEnumSituacaoPedidoMercos_Cancelado, "0"},
    {TEnumSituacaoPedidoMercos_Orcamento, "1"},
    {TEnumSituacaoPedidoMercos_Pedido, "2"},
});
static_assert(CoversAll(kTEnumSituacaoPedidoMercos_code));

// These descriptions join code and text with " = ", where the assortment and surcharge tables
// above use " - ". Code that splits the text must not assume one separator for both.
constexpr auto kTEnumSituacaoPedidoMercos_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoPedidoMercos, std::string_view>>({
    {TEnumSituacaoPedidoMercos_NaoDefinido, "-1 = Não Definido"},
    {TEnumSituacaoPedidoMercos_Cancelado, "0 = Cancelado"},
    {TEnumSituacaoPedidoMercos_Orcamento, "1 = Orçamento"},
    {TEnumSituacaoPedidoMercos_Pedido, "2 = Pedido"},
});
static_assert(CoversAll(kTEnumSituacaoPedidoMercos_desc));

// Number 0 is skipped: the rows are -1, 1 and 2. An incoming 0 therefore finds no row and is read
// as NaoDefinido.
constexpr auto kTEnumStatusB2BMercos_int = std::to_array<Entry<::vx::enums::TEnumStatusB2BMercos, int32_t>>({
    {TEnumStatusB2BMercos_NaoDefinido, -1},
    {TEnumStatusB2BMercos_EmAberto, 1},
    {TEnumStatusB2BMercos_Concluido, 2},
});
static_assert(CoversAll(kTEnumStatusB2BMercos_int));

constexpr auto kTEnumStatusB2BMercos_desc = std::to_array<Entry<::vx::enums::TEnumStatusB2BMercos, std::string_view>>({
    {TEnumStatusB2BMercos_NaoDefinido, "-1 = Não Definido"},
    {TEnumStatusB2BMercos_EmAberto, "1 = Em aberto"},
    {TEnumStatusB2BMercos_Concluido, "2 = Concluído"},
});
static_assert(CoversAll(kTEnumStatusB2BMercos_desc));

// The same codes as in the order state table carry another meaning here: "2" is Faturado, while
// for TEnumSituacaoPedidoMercos it is Pedido.
constexpr auto kTEnumStatusFaturamentoMercos_code = std::to_array<Entry<::vx::enums::TEnumStatusFaturamentoMercos, std::string_view>>({
    {TEnumStatusFaturamentoMercos_NaoDefinido, "-1"},
    {TEnumStatusFaturamentoMercos_NaoFaturado, "0"},
    {TEnumStatusFaturamentoMercos_ParcialmenteFaturado, "1"},
    {TEnumStatusFaturamentoMercos_Faturado, "2"},
});
static_assert(CoversAll(kTEnumStatusFaturamentoMercos_code));

constexpr auto kTEnumStatusFaturamentoMercos_desc = std::to_array<Entry<::vx::enums::TEnumStatusFaturamentoMercos, std::string_view>>({
    {TEnumStatusFaturamentoMercos_NaoDefinido, "-1 = Não Definido"},
    {TEnumStatusFaturamentoMercos_NaoFaturado, "0 = Não faturado"},
    {TEnumStatusFaturamentoMercos_ParcialmenteFaturado, "1 = Parcialmente faturado"},
    {TEnumStatusFaturamentoMercos_Faturado, "2 = Faturado"},
});
static_assert(CoversAll(kTEnumStatusFaturamentoMercos_desc));

// Codes run from "-1" to "5". "0" is TextoLivre, a real field type, so it must not be taken for a
// missing value.
constexpr auto kTEnumTipoCampoExtraMercos_code = std::to_array<Entry<::vx::enums::TEnumTipoCampoExtraMercos, std::string_view>>({
    {TEnumTipoCampoExtraMercos_NaoDefinido, "-1"},
    {TEnumTipoCampoExtraMercos_TextoLivre, "0"},
    {TEnumTipoCampoExtraMercos_Data, "1"},
    {TEnumTipoCampoExtraMercos_Numerico, "2"},
    {TEnumTipoCampoExtraMercos_Hora, "3"},
    {TEnumTipoCampoExtraMercos_Lista, "4"},
    {TEnumTipoCampoExtraMercos_SomenteLeitura, "5"},
});
static_assert(CoversAll(kTEnumTipoCampoExtraMercos_code));

// Capital letters differ from row to row ("1 = data", "4 = Lista"), so compare enumerators or
// codes, not these texts.
constexpr auto kTEnumTipoCampoExtraMercos_desc = std::to_array<Entry<::vx::enums::TEnumTipoCampoExtraMercos, std::string_view>>({
    {TEnumTipoCampoExtraMercos_NaoDefinido, "-1 = Não Definido"},
    {TEnumTipoCampoExtraMercos_TextoLivre, "0 = Texto livre"},
    {TEnumTipoCampoExtraMercos_Data, "1 = data"},
    {TEnumTipoCampoExtraMercos_Numerico, "2 = numérico"},
    {TEnumTipoCampoExtraMercos_Hora, "3 = hora"},
    {TEnumTipoCampoExtraMercos_Lista, "4 = Lista"},
    {TEnumTipoCampoExtraMercos_SomenteLeitura, "5 = Somente leitura"},
});
static_assert(CoversAll(kTEnumTipoCampoExtraMercos_desc));

}  // namespace

// Looks the enumerator up in the code table: ProdutoEnviado gives "E". A value without a row gets
// the Give text, so this direction does not use Fail.
std::string EnumsEcommerce::SituacaoEcommerceToStr(::vx::enums::TEnumSituacaoEcommerce pEnum) {
  return ToText(kTEnumSituacaoEcommerce_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoEcommerce EnumsEcommerce::SituacaoEcommerceFromStr(std::string_view pValor) {
  // Reading is stricter than writing. "P" gives PagamentoAprovado, while a text that is not in the
  // table, such as "X", ends in Fail with Message::kValue. Callers must be prepared for that when
  // the code comes from outside.
  return FromText(kTEnumSituacaoEcommerce_code, pValor, OrElse<::vx::enums::TEnumSituacaoEcommerce>::Fail(Message::kValue));
}

// Same lookup on the description table; the result is for display and is not accepted by
// SituacaoEcommerceFromStr.
std::string EnumsEcommerce::SituacaoEcommerce(::vx::enums::TEnumSituacaoEcommerce pEnum) {
  return ToText(kTEnumSituacaoEcommerce_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsEcommerce::Search_statusWebStore(::vx::enums::TEnumSearch_statusWebStore pEnum) {
  // Fail is used because no substitute number is defined: Null has no row and ends here with
  // Message::kIdentifier1. Callers that may hold Null should test for it first or use
  // Search_statusWebStoreToStr.
  return To(kTEnumSearch_statusWebStore_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumSearch_statusWebStore EnumsEcommerce::Search_statusWebStoreFromStr(std::string_view pValor) {
  // Works on the text table, so "3" gives PedidoEmSeparacao, while "7" has no row and ends in
  // Fail.
  return FromText(kTEnumSearch_statusWebStore_code, pValor, OrElse<::vx::enums::TEnumSearch_statusWebStore>::Fail(Message::kValue));
}

std::string EnumsEcommerce::Search_statusWebStoreToStr(::vx::enums::TEnumSearch_statusWebStore pEnum) {
  // Null is a listed row in this table, so it is converted here although the number form rejects
  // it.
  return ToText(kTEnumSearch_statusWebStore_code, pEnum, OrElse<std::string_view>::Give(""));
}

// Inverse of TEnumTipoSortimentoConsistemFromStr for the listed values: Por_Selecao gives "4", and
// "4" gives Por_Selecao again.
std::string EnumsEcommerce::TEnumTipoSortimentoConsistemToStr(::vx::enums::TEnumTipoSortimentoConsistem pEnum) {
  return ToText(kTEnumTipoSortimentoConsistem_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoSortimentoConsistem EnumsEcommerce::TEnumTipoSortimentoConsistemFromStr(std::string_view pValor) {
  // The full qualification of the type is required here. Inside EnumsEcommerce the plain name
  // TEnumTipoSortimentoConsistem finds the member function of that name, not the enumeration.
  return FromText(kTEnumTipoSortimentoConsistem_code, pValor, OrElse<::vx::enums::TEnumTipoSortimentoConsistem>::Fail(Message::kValue));
}

// This function is named like the enumeration it takes and hides it within the class, so the
// parameter type has to be written with its namespace.
std::string EnumsEcommerce::TEnumTipoSortimentoConsistem(::vx::enums::TEnumTipoSortimentoConsistem pEnum) {
  return ToText(kTEnumTipoSortimentoConsistem_desc, pEnum, OrElse<std::string_view>::Give(""));
}

// Gives the bare code, "0" for Percentual; the text with code and label comes from
// TipoAcrescimoItemConsistem.
std::string EnumsEcommerce::TipoAcrescimoItemConsistemToStr(::vx::enums::TEnumTipoAcrescimoItemConsistem pEnum) {
  return ToText(kTEnumTipoAcrescimoItemConsistem_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoAcrescimoItemConsistem EnumsEcommerce::TipoAcrescimoItemConsistemFromStr(std::string_view pValor) {
  // Only "0" and "1" have rows; other text ends in Fail instead of being taken as a percentage.
  return FromText(kTEnumTipoAcrescimoItemConsistem_code, pValor, OrElse<::vx::enums::TEnumTipoAcrescimoItemConsistem>::Fail(Message::kValue));
}

std::string EnumsEcommerce::TipoAcrescimoItemConsistem(::vx::enums::TEnumTipoAcrescimoItemConsistem pEnum) {
  return ToText(kTEnumTipoAcrescimoItemConsistem_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsEcommerce::TipoDescontoConsistem(::vx::enums::TEnumTipoDescontoConsistem pEnum) {
  // Number form of the discount type: Valor gives 1. A value without a row is reported with
  // Message::kIdentifier1, since a default of 0 would silently mean Percentual.
  return To(kTEnumTipoDescontoConsistem_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumTipoDescontoConsistem EnumsEcommerce::TipoDescontoConsistemFromStr(std::string_view pValor) {
  // Reads the text table, not the number table, so a changed code needs both to be updated to keep
  // this in step with TipoDescontoConsistem.
  return FromText(kTEnumTipoDescontoConsistem_code, pValor, OrElse<::vx::enums::TEnumTipoDescontoConsistem>::Fail(Message::kValue));
}

std::string EnumsEcommerce::TipoDescontoConsistemToStr(::vx::enums::TEnumTipoDescontoConsistem pEnum) {
  return ToText(kTEnumTipoDescontoConsistem_code, pEnum, OrElse<std::string_view>::Give(""));
}

// Takes its own enumeration and table, although the results match those of TipoDescontoConsistem
// at present.
int32_t EnumsEcommerce::TipoDescontoItemConsistem(::vx::enums::TEnumTipoDescontoItemConsistem pEnum) {
  return To(kTEnumTipoDescontoItemConsistem_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumTipoDescontoItemConsistem EnumsEcommerce::TipoDescontoItemConsistemFromStr(std::string_view pValor) {
  // An unlisted code fails with Message::kValue, the message of the reading direction; the number
  // form above uses Message::kIdentifier1.
  return FromText(kTEnumTipoDescontoItemConsistem_code, pValor, OrElse<::vx::enums::TEnumTipoDescontoItemConsistem>::Fail(Message::kValue));
}

std::string EnumsEcommerce::TipoDescontoItemConsistemToStr(::vx::enums::TEnumTipoDescontoItemConsistem pEnum) {
  return ToText(kTEnumTipoDescontoItemConsistem_code, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsEcommerce::SituacaoPedidoMagazord(::vx::enums::TEnumSituacaoPedidoMagazord pEnum) {
  // Returns the number from the table, for instance 28 for NotaFiscalDenegada. There is no neutral
  // number to fall back on, so an unlisted value fails.
  return To(kTEnumSituacaoPedidoMagazord_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumSituacaoPedidoMagazord EnumsEcommerce::SituacaoPedidoMagazordFromStr(std::string_view pValor) {
  // Just six codes are known. A code that lies between them, such as "9", has no row and ends in
  // Fail, so callers should expect this for other order states.
  return FromText(kTEnumSituacaoPedidoMagazord_code, pValor, OrElse<::vx::enums::TEnumSituacaoPedidoMagazord>::Fail(Message::kValue));
}

// Gives the same number as SituacaoPedidoMagazord in digits, but answers an unlisted value with
// the Give text where that one fails.
std::string EnumsEcommerce::SituacaoPedidoMagazordToStr(::vx::enums::TEnumSituacaoPedidoMagazord pEnum) {
  return ToText(kTEnumSituacaoPedidoMagazord_code, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsEcommerce::TipoDerivacaoMagazord(::vx::enums::TEnumTipoDerivacaoMagazord pEnum) {
  // CorFilha gives 4 and Cor gives 1; they are separate types with separate numbers.
  return To(kTEnumTipoDerivacaoMagazord_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumTipoDerivacaoMagazord EnumsEcommerce::TipoDerivacaoMagazordFromStr(std::string_view pValor) {
  // "0" and "5" lie just outside the table and both end in Fail.
  return FromText(kTEnumTipoDerivacaoMagazord_code, pValor, OrElse<::vx::enums::TEnumTipoDerivacaoMagazord>::Fail(Message::kValue));
}

std::string EnumsEcommerce::TipoDerivacaoMagazordToStr(::vx::enums::TEnumTipoDerivacaoMagazord pEnum) {
  return ToText(kTEnumTipoDerivacaoMagazord_code, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsEcommerce::TipoDeEstoqueToInt(::vx::enums::TEnumTipoDoEstoqueMagazord pEnum) {
  // One-way conversion: Virtual gives 4, and this table is not read back from a number anywhere in
  // this source file.
  return To(kTEnumTipoDoEstoqueMagazord_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

// NaoDefinido is written as "-1", so an undefined state can be stored and read back unchanged.
std::string EnumsEcommerce::SituacaoPedidoMercosToStr(::vx::enums::TEnumSituacaoPedidoMercos pEnum) {
  return ToText(kTEnumSituacaoPedidoMercos_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoPedidoMercos EnumsEcommerce::SituacaoPedidoMercosFromStr(std::string_view pValor) {
  // Unknown text does not fail here but becomes NaoDefinido. "-1" and an unlisted "9" thus give
  // the same result, and the caller cannot tell them apart; a check for unknown codes has to look
  // at the text before this call.
  return FromText(kTEnumSituacaoPedidoMercos_code, pValor, OrElse<::vx::enums::TEnumSituacaoPedidoMercos>::Give(TEnumSituacaoPedidoMercos_NaoDefinido));
}

// Shows the code as part of the text, as in "2 = Pedido"; use SituacaoPedidoMercosToStr where the
// bare code is needed.
std::string EnumsEcommerce::SituacaoPedidoMercos(::vx::enums::TEnumSituacaoPedidoMercos pEnum) {
  return ToText(kTEnumSituacaoPedidoMercos_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsEcommerce::StatusB2BMercosToInt(::vx::enums::TEnumStatusB2BMercos pEnum) {
  // The fallback -1 is also the number of NaoDefinido, so an unlisted value and an undefined one
  // give the same number.
  return To(kTEnumStatusB2BMercos_int, pEnum, OrElse<int32_t>::Give(-1));
}

::vx::enums::TEnumStatusB2BMercos EnumsEcommerce::StatusB2BMercosFromInt(int32_t pValor) {
  // Lenient like the text readers of this group: 0 or 3 gives NaoDefinido. Converting back then
  // yields -1, not the number that came in, so keep the original if it is still needed.
  return From(kTEnumStatusB2BMercos_int, pValor, OrElse<::vx::enums::TEnumStatusB2BMercos>::Give(TEnumStatusB2BMercos_NaoDefinido));
}

std::string EnumsEcommerce::StatusB2BMercos(::vx::enums::TEnumStatusB2BMercos pEnum) {
  return ToText(kTEnumStatusB2BMercos_desc, pEnum, OrElse<std::string_view>::Give(""));
}

// ParcialmenteFaturado gives "1"; the undefined state gives "-1" and not "0", which would mean
// NaoFaturado.
std::string EnumsEcommerce::StatusFaturamentoMercosToStr(::vx::enums::TEnumStatusFaturamentoMercos pEnum) {
  return ToText(kTEnumStatusFaturamentoMercos_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumStatusFaturamentoMercos EnumsEcommerce::StatusFaturamentoMercosFromStr(std::string_view pValor) {
  // An unlisted code turns into NaoDefinido rather than NaoFaturado, so an unknown status is not
  // mistaken for an order that still has to be invoiced.
  return FromText(kTEnumStatusFaturamentoMercos_code, pValor, OrElse<::vx::enums::TEnumStatusFaturamentoMercos>::Give(TEnumStatusFaturamentoMercos_NaoDefinido));
}

std::string EnumsEcommerce::StatusFaturamentoMercos(::vx::enums::TEnumStatusFaturamentoMercos pEnum) {
  return ToText(kTEnumStatusFaturamentoMercos_desc, pEnum, OrElse<std::string_view>::Give(""));
}

// Writes the code that TipoCampoExtraMercosFromStr reads: Lista gives "4", and "4" gives Lista.
std::string EnumsEcommerce::TipoCampoExtraMercosToStr(::vx::enums::TEnumTipoCampoExtraMercos pEnum) {
  return ToText(kTEnumTipoCampoExtraMercos_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoCampoExtraMercos EnumsEcommerce::TipoCampoExtraMercosFromStr(std::string_view pValor) {
  // A field type added on the other side, say "6", arrives as NaoDefinido without an error.
  // Callers that depend on the type must handle that value themselves.
  return FromText(kTEnumTipoCampoExtraMercos_code, pValor, OrElse<::vx::enums::TEnumTipoCampoExtraMercos>::Give(TEnumTipoCampoExtraMercos_NaoDefinido));
}

// Taken from the description table, so SomenteLeitura gives "5 = Somente leitura"; passing that
// text to TipoCampoExtraMercosFromStr yields NaoDefinido, because only the bare codes have rows
// there.
std::string EnumsEcommerce::TipoCampoExtraMercos(::vx::enums::TEnumTipoCampoExtraMercos pEnum) {
  return ToText(kTEnumTipoCampoExtraMercos_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
