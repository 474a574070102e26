// generated from the enumeration tables; edit the tables' source, not this file
#include "domain/enums_budget_items.h"

#include "domain/enum_converter.h"

namespace vx::domain {

using namespace enumconv;

namespace {

// Converts budget-item enumerations to and from their short text codes, and to labels for display.
// Each enumeration has a code table and a label table. The ToStr and FromStr methods share the
// code table, so a listed value written by one is read back unchanged by the other, while the
// method without a suffix reads the label table. The tables are compile-time constants and the
// methods keep no state, so calls may come in any order. A lookup that finds no row ends in the
// fallback given to OrElse, which in these methods is a fixed value and never a failure.
constexpr Column<::vx::domain::TEnumSituacaoItemOrc, std::string_view, 6> kTEnumSituacaoItemOrc_code = {{
    {soCancelado, "C"},
    {soConcluido, "O"},
    {soEmAberto, "A"},
    {soEmAndamento, "T"},
    {soVendido, "E"},
    {soReservado, "R"},
}};

// Each label repeats the code in front of its text, and nothing ties the two tables together.
// Changing a letter in the code table therefore means changing it here too: soConcluido is "O"
// there and "O - Concluído" here.
constexpr Column<::vx::domain::TEnumSituacaoItemOrc, std::string_view, 6> kTEnumSituacaoItemOrc_desc = {{
    {soCancelado, "C - Cancelado"},
    {soConcluido, "O - Concluído"},
    {soEmAberto, "A - Em aberto"},
    {soEmAndamento, "T - Em andamento"},
    {soVendido, "E - Faturado/Vendido"},
    {soReservado, "R - Reservado"},
}};

// The last template argument is the row count and includes the tpNulo row. A new enumerator needs
// a row in both this table and the label table, with both counts raised; without a row, lookups
// for it end in the fallback.
constexpr Column<::vx::domain::TEnumTipoPagamentoItemOrc, std::string_view, 3> kTEnumTipoPagamentoItemOrc_code = {{
    {tpContrato, "C"},
    {tpFaturamento, "F"},
    {tpNulo, ""},
}};

constexpr Column<::vx::domain::TEnumTipoPagamentoItemOrc, std::string_view, 3> kTEnumTipoPagamentoItemOrc_desc = {{
    {tpContrato, "C - Contrato"},
    {tpFaturamento, "F - Faturamento"},
    {tpNulo, ""},
}};

// Codes are unique only within their own table. "T" is peTarde here but soEmAndamento in the item
// status table, so a code must go to the reader of the enumeration it was written from.
constexpr Column<::vx::domain::TEnumPeriodoEntrega, std::string_view, 4> kTEnumPeriodoEntrega_code = {{
    {peManha, "M"},
    {peTarde, "T"},
    {peNoite, "N"},
    {peNulo, ""},
}};

constexpr Column<::vx::domain::TEnumPeriodoEntrega, std::string_view, 4> kTEnumPeriodoEntrega_desc = {{
    {peManha, "M - Manhã"},
    {peTarde, "T - Tarde"},
    {peNoite, "N - Noite"},
    {peNulo, ""},
}};

// poQualquer has a code of its own, "Q", and is a different value from poNulo. Code that tests for
// a missing choice must not treat the two as one.
constexpr Column<::vx::domain::TEnumPromocaoItemOrc, std::string_view, 4> kTEnumPromocaoItemOrc_code = {{
    {poNaoPromocional, "N"},
    {poPromocional, "E"},
    {poQualquer, "Q"},
    {poNulo, ""},
}};

constexpr Column<::vx::domain::TEnumPromocaoItemOrc, std::string_view, 4> kTEnumPromocaoItemOrc_desc = {{
    {poNaoPromocional, "N - Não Promocional no Plano"},
    {poPromocional, "E - Promocional no Plano"},
    {poQualquer, "Q - Qualquer Plano"},
    {poNulo, ""},
}};

// Several letters are not the initial of their state: "E" belongs to ssEntregue, while
// ssEncomendado uses "O" and ssSeparado uses "P". This enumeration has no null row, unlike the Orc
// variant below.
constexpr Column<::vx::domain::TEnumSituacaoSeparacao, std::string_view, 8> kTEnumSituacaoSeparacao_code = {{
    {ssAberto, "A"},
    {ssCancelado, "C"},
    {ssDevolver, "D"},
    {ssFalta, "F"},
    {ssEncomendado, "O"},
    {ssEntregue, "E"},
    {ssNaoSeparar, "N"},
    {ssSeparado, "P"},
}};

constexpr Column<::vx::domain::TEnumSituacaoSeparacao, std::string_view, 8> kTEnumSituacaoSeparacao_desc = {{
    {ssAberto, "A - Aberto"},
    {ssCancelado, "C - Cancelado"},
    {ssDevolver, "D - Devolver"},
    {ssFalta, "F - Em Falta"},
    {ssEncomendado, "O - Encomendado"},
    {ssEntregue, "E - Entregue"},
    {ssNaoSeparar, "N - Não Separar"},
    {ssSeparado, "P - Separado"},
}};

// "P" means ssoProcessado here but ssSeparado in the table above, so the two separation codes are
// not interchangeable. ssNulo belongs to this enumeration even though its prefix matches the
// enumerators of the other one.
constexpr Column<::vx::domain::TEnumSituacaoSeparacaoOrc, std::string_view, 3> kTEnumSituacaoSeparacaoOrc_code = {{
    {ssoAberto, "A"},
    {ssoProcessado, "P"},
    {ssNulo, ""},
}};

constexpr Column<::vx::domain::TEnumSituacaoSeparacaoOrc, std::string_view, 3> kTEnumSituacaoSeparacaoOrc_desc = {{
    {ssoAberto, "A - Aberto"},
    {ssoProcessado, "P - Processado"},
    {ssNulo, ""},
}};

// saVendido is stored as "F", whereas the sold state of a budget item, soVendido, is stored as
// "E". Comparing raw codes between the two columns gives wrong matches; compare enumerators
// instead.
constexpr Column<::vx::domain::TEnumSituacaoServicoAdicional, std::string_view, 4> kTEnumSituacaoServicoAdicional_code = {{
    {saAberto, "A"},
    {saCancelado, "C"},
    {saDevolvido, "D"},
    {saVendido, "F"},
}};

constexpr Column<::vx::domain::TEnumSituacaoServicoAdicional, std::string_view, 4> kTEnumSituacaoServicoAdicional_desc = {{
    {saAberto, "A - Aberto"},
    {saCancelado, "C - Cancelado"},
    {saDevolvido, "D - Devolvido"},
    {saVendido, "F - Vendido"},
}};

constexpr Column<::vx::domain::TEnumTipoDetalheItemOrc, std::string_view, 3> kTEnumTipoDetalheItemOrc_code = {{
    {tdKit, "K"},
    {tdTinta, "T"},
    {tdNulo, ""},
}};

constexpr Column<::vx::domain::TEnumTipoDetalheItemOrc, std::string_view, 3> kTEnumTipoDetalheItemOrc_desc = {{
    {tdKit, "K - Kit"},
    {tdTinta, "T - Tinta"},
    {tdNulo, ""},
}};

// The codes are digit characters held as text, and they say nothing about the numeric values of
// the enumerators. The sequence jumps from "7" to "9", so "8" matches no row.
constexpr Column<::vx::domain::TEnumTipoEntrega, std::string_view, 9> kTEnumTipoEntrega_code = {{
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

constexpr Column<::vx::domain::TEnumTipoEntrega, std::string_view, 9> kTEnumTipoEntrega_desc = {{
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

// Pairs two enumerations that describe the same delivery choices. Each pair carries the same code
// in both code tables: tfRetiraNoDeposito and teRetiraDeposito are both "3". Keep that true when
// adding a row, or converting the enumerator and converting through text will disagree.
constexpr Column<::vx::domain::TEnumTipoEntrega, ::vx::domain::TEnumTipoEntregaItemOrc, 9> kTEnumTipoEntrega_item = {{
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

// Uses the same digits as the TEnumTipoEntrega codes, row for row, so a code written from one type
// can be read as the other: "4" is tfEmOutraLoja there and teEmOutraLoja here.
constexpr Column<::vx::domain::TEnumTipoEntregaItemOrc, std::string_view, 9> kTEnumTipoEntregaItemOrc_code = {{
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

constexpr Column<::vx::domain::TEnumTipoEntregaItemOrc, std::string_view, 9> kTEnumTipoEntregaItemOrc_desc = {{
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

// moNenhuma has a real code, "F", so the absence of assembly is written out as a value. The letter
// "T" stands for moEntrega, assembly at delivery.
constexpr Column<::vx::domain::TEnumMontagemItemOrc, std::string_view, 3> kTEnumMontagemItemOrc_code = {{
    {moInterna, "I"},
    {moEntrega, "T"},
    {moNenhuma, "F"},
}};

constexpr Column<::vx::domain::TEnumMontagemItemOrc, std::string_view, 3> kTEnumMontagemItemOrc_desc = {{
    {moInterna, "I - Montagem Interna"},
    {moEntrega, "T - Montagem na Entrega"},
    {moNenhuma, "F - Sem Montagem"},
}};

// The letters do not follow the names: "F" is ttCompra and "T" is ttFrete. The assembly table
// above uses the same two letters with other meanings.
constexpr Column<::vx::domain::TEnumTipoTecnicoItemOrc, std::string_view, 3> kTEnumTipoTecnicoItemOrc_code = {{
    {ttCompra, "F"},
    {ttFrete, "T"},
    {ttNulo, ""},
}};

constexpr Column<::vx::domain::TEnumTipoTecnicoItemOrc, std::string_view, 3> kTEnumTipoTecnicoItemOrc_desc = {{
    {ttCompra, "F - Compra"},
    {ttFrete, "T - Frete"},
    {ttNulo, ""},
}};

}  // namespace

// Looks up the enumerator in the code table, so soVendido gives "E". The result is a std::string,
// so the caller owns the text and does not depend on the table's views.
std::string EnumsBudgetItems::SituacaoItemOrcamentoToStr(::vx::domain::TEnumSituacaoItemOrc pEnum) {
  return ToText(kTEnumSituacaoItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumSituacaoItemOrc EnumsBudgetItems::SituacaoItemOrcamentoFromStr(std::string_view pValor) {
  // An unlisted code is read as soEmAberto without any signal. Reading "Z" and writing the result
  // back gives "A", so the original text is lost on such a round trip.
  return FromText(kTEnumSituacaoItemOrc_code, pValor, OrElse<::vx::domain::TEnumSituacaoItemOrc>::Give(soEmAberto));
}

// The result is for display only. Passing "R - Reservado" to the FromStr method matches no code
// and comes back as soEmAberto, not soReservado.
std::string EnumsBudgetItems::SituacaoItemOrcamento(::vx::domain::TEnumSituacaoItemOrc pEnum) {
  return ToText(kTEnumSituacaoItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::TipoPagamentoItemOrcToStr(::vx::domain::TEnumTipoPagamentoItemOrc pEnum) {
  return ToText(kTEnumTipoPagamentoItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumTipoPagamentoItemOrc EnumsBudgetItems::TipoPagamentoItemOrcFromStr(std::string_view pValor) {
  // An unlisted code such as "X" gives tpNulo, the same enumerator that has its own row, so the
  // caller cannot tell an unknown code from a deliberate null.
  return FromText(kTEnumTipoPagamentoItemOrc_code, pValor, OrElse<::vx::domain::TEnumTipoPagamentoItemOrc>::Give(tpNulo));
}

std::string EnumsBudgetItems::TipoPagamentoItemOrc(::vx::domain::TEnumTipoPagamentoItemOrc pEnum) {
  return ToText(kTEnumTipoPagamentoItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::PeriodoEntregaToStr(::vx::domain::TEnumPeriodoEntrega pEnum) {
  return ToText(kTEnumPeriodoEntrega_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumPeriodoEntrega EnumsBudgetItems::PeriodoEntregaFromStr(std::string_view pValor) {
  // "N" gives peNoite, while an unlisted code gives peNulo instead of picking a delivery period.
  return FromText(kTEnumPeriodoEntrega_code, pValor, OrElse<::vx::domain::TEnumPeriodoEntrega>::Give(peNulo));
}

std::string EnumsBudgetItems::PeriodoEntrega(::vx::domain::TEnumPeriodoEntrega pEnum) {
  return ToText(kTEnumPeriodoEntrega_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::PromocaoItemOrcToStr(::vx::domain::TEnumPromocaoItemOrc pEnum) {
  return ToText(kTEnumPromocaoItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumPromocaoItemOrc EnumsBudgetItems::PromocaoItemOrcFromStr(std::string_view pValor) {
  // The fallback is poNulo and not poQualquer, so an unknown code is never widened into a match
  // for any plan.
  return FromText(kTEnumPromocaoItemOrc_code, pValor, OrElse<::vx::domain::TEnumPromocaoItemOrc>::Give(poNulo));
}

std::string EnumsBudgetItems::PromocaoItemOrc(::vx::domain::TEnumPromocaoItemOrc pEnum) {
  return ToText(kTEnumPromocaoItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::SituacaoSeparacaoToStr(::vx::domain::TEnumSituacaoSeparacao pEnum) {
  return ToText(kTEnumSituacaoSeparacao_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumSituacaoSeparacao EnumsBudgetItems::SituacaoSeparacaoFromStr(std::string_view pValor) {
  // With no null enumerator to return, unlisted text becomes ssAberto. A caller that must tell an
  // unknown code from an open item has to check the text before calling.
  return FromText(kTEnumSituacaoSeparacao_code, pValor, OrElse<::vx::domain::TEnumSituacaoSeparacao>::Give(ssAberto));
}

std::string EnumsBudgetItems::SituacaoSeparacao(::vx::domain::TEnumSituacaoSeparacao pEnum) {
  return ToText(kTEnumSituacaoSeparacao_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::SituacaoSeparacaoOrcToStr(::vx::domain::TEnumSituacaoSeparacaoOrc pEnum) {
  return ToText(kTEnumSituacaoSeparacaoOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumSituacaoSeparacaoOrc EnumsBudgetItems::SituacaoSeparacaoOrcFromStr(std::string_view pValor) {
  // Falls back to ssNulo, where the item-level reader above falls back to its open state. The code
  // "D" shows the difference between the tables: ssDevolver there, no row and so ssNulo here.
  return FromText(kTEnumSituacaoSeparacaoOrc_code, pValor, OrElse<::vx::domain::TEnumSituacaoSeparacaoOrc>::Give(ssNulo));
}

std::string EnumsBudgetItems::SituacaoSeparacaoOrc(::vx::domain::TEnumSituacaoSeparacaoOrc pEnum) {
  return ToText(kTEnumSituacaoSeparacaoOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::SituacaoServicoAdicionalToStr(::vx::domain::TEnumSituacaoServicoAdicional pEnum) {
  return ToText(kTEnumSituacaoServicoAdicional_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumSituacaoServicoAdicional EnumsBudgetItems::SituacaoServicoAdicionalFromStr(std::string_view pValor) {
  // Unlisted codes count as open. "E", the sold code of a budget item, is not in this table and so
  // gives saAberto; only "F" gives saVendido.
  return FromText(kTEnumSituacaoServicoAdicional_code, pValor, OrElse<::vx::domain::TEnumSituacaoServicoAdicional>::Give(saAberto));
}

std::string EnumsBudgetItems::SituacaoServicoAdicional(::vx::domain::TEnumSituacaoServicoAdicional pEnum) {
  return ToText(kTEnumSituacaoServicoAdicional_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::TipoDetalheItemOrcToStr(::vx::domain::TEnumTipoDetalheItemOrc pEnum) {
  return ToText(kTEnumTipoDetalheItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumTipoDetalheItemOrc EnumsBudgetItems::TipoDetalheItemOrcFromStr(std::string_view pValor) {
  // Only "K" and "T" select a detail type; an unlisted code gives tdNulo, so callers should be
  // ready for that value.
  return FromText(kTEnumTipoDetalheItemOrc_code, pValor, OrElse<::vx::domain::TEnumTipoDetalheItemOrc>::Give(tdNulo));
}

std::string EnumsBudgetItems::TipoDetalheItemOrc(::vx::domain::TEnumTipoDetalheItemOrc pEnum) {
  return ToText(kTEnumTipoDetalheItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::TipoEntregaToStr(::vx::domain::TEnumTipoEntrega pEnum) {
  return ToText(kTEnumTipoEntrega_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumTipoEntrega EnumsBudgetItems::TipoEntregaFromStr(std::string_view pValor) {
  // The fallback is tfClienteLeva, not tfNaoDefinido, which comes only from "9". Reading "8"
  // therefore gives tfClienteLeva, and writing that back gives "0".
  return FromText(kTEnumTipoEntrega_code, pValor, OrElse<::vx::domain::TEnumTipoEntrega>::Give(tfClienteLeva));
}

std::string EnumsBudgetItems::TipoEntrega(::vx::domain::TEnumTipoEntrega pEnum) {
  return ToText(kTEnumTipoEntrega_desc, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumTipoEntregaItemOrc EnumsBudgetItems::TipoEntregaItemOrcFromTipoEntrega(::vx::domain::TEnumTipoEntrega pEnum) {
  // Converts enumerator to enumerator without passing through text. Its fallback is teNaoDefinido,
  // unlike the text readers on either side, which fall back to customer pickup.
  return To(kTEnumTipoEntrega_item, pEnum, OrElse<::vx::domain::TEnumTipoEntregaItemOrc>::Give(teNaoDefinido));
}

std::string EnumsBudgetItems::TipoEntregaItemOrcToStr(::vx::domain::TEnumTipoEntregaItemOrc pEnum) {
  return ToText(kTEnumTipoEntregaItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumTipoEntregaItemOrc EnumsBudgetItems::TipoEntregaItemOrcFromStr(std::string_view pValor) {
  // Shares its default with TipoEntregaFromStr, so both routes agree on unlisted text: "8" gives
  // teClienteLeva directly, and also through tfClienteLeva and the enumerator conversion.
  return FromText(kTEnumTipoEntregaItemOrc_code, pValor, OrElse<::vx::domain::TEnumTipoEntregaItemOrc>::Give(teClienteLeva));
}

std::string EnumsBudgetItems::TipoEntregaItemOrc(::vx::domain::TEnumTipoEntregaItemOrc pEnum) {
  return ToText(kTEnumTipoEntregaItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::MontagemItemOrcToStr(::vx::domain::TEnumMontagemItemOrc pEnum) {
  return ToText(kTEnumMontagemItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumMontagemItemOrc EnumsBudgetItems::MontagemItemOrcFromStr(std::string_view pValor) {
  // Unlisted codes are read as no assembly. Reading "X" gives moNenhuma, which is then written as
  // "F", so the unknown code turns into a definite one.
  return FromText(kTEnumMontagemItemOrc_code, pValor, OrElse<::vx::domain::TEnumMontagemItemOrc>::Give(moNenhuma));
}

std::string EnumsBudgetItems::MontagemItemOrc(::vx::domain::TEnumMontagemItemOrc pEnum) {
  return ToText(kTEnumMontagemItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::TipoTecnicoItemOrcToStr(::vx::domain::TEnumTipoTecnicoItemOrc pEnum) {
  return ToText(kTEnumTipoTecnicoItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumTipoTecnicoItemOrc EnumsBudgetItems::TipoTecnicoItemOrcFromStr(std::string_view pValor) {
  // "F" gives ttCompra and "T" gives ttFrete; other unlisted codes give ttNulo, so neither type is
  // assumed.
  return FromText(kTEnumTipoTecnicoItemOrc_code, pValor, OrElse<::vx::domain::TEnumTipoTecnicoItemOrc>::Give(ttNulo));
}

std::string EnumsBudgetItems::TipoTecnicoItemOrc(::vx::domain::TEnumTipoTecnicoItemOrc pEnum) {
  return ToText(kTEnumTipoTecnicoItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::domain
