// generated from tools/gen/enums data (tables/budget_items.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_budget_items.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// Read in both directions: SituacaoItemOrcamentoToStr looks up the enumerator and
// SituacaoItemOrcamentoFromStr looks up the text. The codes must therefore stay distinct, or two
// states would share one text and could not both be read back. The letters are not always
// initials: O is soConcluido, T is soEmAndamento, and E is soVendido rather than one of the states
// whose names begin with Em.
constexpr auto kTEnumSituacaoItemOrc_code = std::to_array<Entry<::vx::enums::TEnumSituacaoItemOrc, std::string_view>>({
    {soCancelado, "C"},
    {soConcluido, "O"},
    {soEmAberto, "A"},
    {soEmAndamento, "T"},
    {soVendido, "E"},
    {soReservado, "R"},
});
// Evaluated at compile time, so a table that fails the check stops the build. The check is handed
// this table alone and compares nothing with the description table.
static_assert(CoversAll(kTEnumSituacaoItemOrc_code));

// Display texts, used only by SituacaoItemOrcamento. Each begins with the letter that the code
// table gives the same state, so a changed code has to be changed in both tables: soVendido is E
// there and "E - Faturado/Vendido" here.
constexpr auto kTEnumSituacaoItemOrc_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoItemOrc, std::string_view>>({
    {soCancelado, "C - Cancelado"},
    {soConcluido, "O - Concluído"},
    {soEmAberto, "A - Em aberto"},
    {soEmAndamento, "T - Em andamento"},
    {soVendido, "E - Faturado/Vendido"},
    {soReservado, "R - Reservado"},
});
static_assert(CoversAll(kTEnumSituacaoItemOrc_desc));

// A letter has a meaning only together with its enumeration. C is a contract here but a cancelled
// item in kTEnumSituacaoItemOrc_code, so a stored code must be read by the FromStr method of its
// own enumeration.
constexpr auto kTEnumTipoPagamentoItemOrc_code = std::to_array<Entry<::vx::enums::TEnumTipoPagamentoItemOrc, std::string_view>>({
    {tpContrato, "C"},
    {tpFaturamento, "F"},
    {tpNulo, ""},
});
static_assert(CoversAll(kTEnumTipoPagamentoItemOrc_code));

constexpr auto kTEnumTipoPagamentoItemOrc_desc = std::to_array<Entry<::vx::enums::TEnumTipoPagamentoItemOrc, std::string_view>>({
    {tpContrato, "C - Contrato"},
    {tpFaturamento, "F - Faturamento"},
    {tpNulo, ""},
});
static_assert(CoversAll(kTEnumTipoPagamentoItemOrc_desc));

// T is the afternoon here, while the same letter is an item in progress in
// kTEnumSituacaoItemOrc_code and a paint detail in kTEnumTipoDetalheItemOrc_code.
constexpr auto kTEnumPeriodoEntrega_code = std::to_array<Entry<::vx::enums::TEnumPeriodoEntrega, std::string_view>>({
    {peManha, "M"},
    {peTarde, "T"},
    {peNoite, "N"},
    {peNulo, ""},
});
static_assert(CoversAll(kTEnumPeriodoEntrega_code));

// Some texts hold accented letters. Encoded as UTF-8, "M - Manhã" has 9 characters but takes 10
// bytes, so code that pads or cuts these texts must not treat size() as a count of characters.
constexpr auto kTEnumPeriodoEntrega_desc = std::to_array<Entry<::vx::enums::TEnumPeriodoEntrega, std::string_view>>({
    {peManha, "M - Manhã"},
    {peTarde, "T - Tarde"},
    {peNoite, "N - Noite"},
    {peNulo, ""},
});
static_assert(CoversAll(kTEnumPeriodoEntrega_desc));

// The promotional case is E, not P. Q is a real value meaning any plan and must not be confused
// with poNulo, the value that PromocaoItemOrcFromStr falls back to.
constexpr auto kTEnumPromocaoItemOrc_code = std::to_array<Entry<::vx::enums::TEnumPromocaoItemOrc, std::string_view>>({
    {poNaoPromocional, "N"},
    {poPromocional, "E"},
    {poQualquer, "Q"},
    {poNulo, ""},
});
static_assert(CoversAll(kTEnumPromocaoItemOrc_code));

constexpr auto kTEnumPromocaoItemOrc_desc = std::to_array<Entry<::vx::enums::TEnumPromocaoItemOrc, std::string_view>>({
    {poNaoPromocional, "N - Não Promocional no Plano"},
    {poPromocional, "E - Promocional no Plano"},
    {poQualquer, "Q - Qualquer Plano"},
    {poNulo, ""},
});
static_assert(CoversAll(kTEnumPromocaoItemOrc_desc));

// Two letters are easy to misread: P is ssSeparado and O is ssEncomendado. In the item states O
// means concluded and E means sold, whereas E is ssEntregue here, so the two sets of codes cannot
// be exchanged.
constexpr auto kTEnumSituacaoSeparacao_code = std::to_array<Entry<::vx::enums::TEnumSituacaoSeparacao, std::string_view>>({
    {ssAberto, "A"},
    {ssCancelado, "C"},
    {ssDevolver, "D"},
    {ssFalta, "F"},
    {ssEncomendado, "O"},
    {ssEntregue, "E"},
    {ssNaoSeparar, "N"},
    {ssSeparado, "P"},
});
static_assert(CoversAll(kTEnumSituacaoSeparacao_code));

constexpr auto kTEnumSituacaoSeparacao_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoSeparacao, std::string_view>>({
    {ssAberto, "A - Aberto"},
    {ssCancelado, "C - Cancelado"},
    {ssDevolver, "D - Devolver"},
    {ssFalta, "F - Em Falta"},
    {ssEncomendado, "O - Encomendado"},
    {ssEntregue, "E - Entregue"},
    {ssNaoSeparar, "N - Não Separar"},
    {ssSeparado, "P - Separado"},
});
static_assert(CoversAll(kTEnumSituacaoSeparacao_desc));

// A is open both here and in kTEnumSituacaoSeparacao_code, but P differs:
// SituacaoSeparacaoOrcFromStr turns it into ssoProcessado, and SituacaoSeparacaoFromStr turns it
// into ssSeparado.
constexpr auto kTEnumSituacaoSeparacaoOrc_code = std::to_array<Entry<::vx::enums::TEnumSituacaoSeparacaoOrc, std::string_view>>({
    {ssoAberto, "A"},
    {ssoProcessado, "P"},
    {ssNulo, ""},
});
static_assert(CoversAll(kTEnumSituacaoSeparacaoOrc_code));

constexpr auto kTEnumSituacaoSeparacaoOrc_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoSeparacaoOrc, std::string_view>>({
    {ssoAberto, "A - Aberto"},
    {ssoProcessado, "P - Processado"},
    {ssNulo, ""},
});
static_assert(CoversAll(kTEnumSituacaoSeparacaoOrc_desc));

// The sold state is F here, while a sold item is E in kTEnumSituacaoItemOrc_code. D is a service
// already returned, whereas D in the picking states is ssDevolver, still to be returned.
constexpr auto kTEnumSituacaoServicoAdicional_code = std::to_array<Entry<::vx::enums::TEnumSituacaoServicoAdicional, std::string_view>>({
    {saAberto, "A"},
    {saCancelado, "C"},
    {saDevolvido, "D"},
    {saVendido, "F"},
});
static_assert(CoversAll(kTEnumSituacaoServicoAdicional_code));

constexpr auto kTEnumSituacaoServicoAdicional_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoServicoAdicional, std::string_view>>({
    {saAberto, "A - Aberto"},
    {saCancelado, "C - Cancelado"},
    {saDevolvido, "D - Devolvido"},
    {saVendido, "F - Vendido"},
});
static_assert(CoversAll(kTEnumSituacaoServicoAdicional_desc));

constexpr auto kTEnumTipoDetalheItemOrc_code = std::to_array<Entry<::vx::enums::TEnumTipoDetalheItemOrc, std::string_view>>({
    {tdKit, "K"},
    {tdTinta, "T"},
    {tdNulo, ""},
});
static_assert(CoversAll(kTEnumTipoDetalheItemOrc_code));

constexpr auto kTEnumTipoDetalheItemOrc_desc = std::to_array<Entry<::vx::enums::TEnumTipoDetalheItemOrc, std::string_view>>({
    {tdKit, "K - Kit"},
    {tdTinta, "T - Tinta"},
    {tdNulo, ""},
});
static_assert(CoversAll(kTEnumTipoDetalheItemOrc_desc));

// The codes are digits held as text, not the numeric values of the enumerators. The two agree from
// tfClienteLeva (0) to tfVendaSobEncomenda (7), but tfNaoDefinido has the value 8 and the code 9.
// A cast or digit arithmetic would therefore go wrong on the last entry, so conversions must go
// through the table.
constexpr auto kTEnumTipoEntrega_code = std::to_array<Entry<::vx::enums::TEnumTipoEntrega, std::string_view>>({
    {tfClienteLeva, "0"},
    {tfDepositoEntrega, "1"},
    {tfLojaEntrega, "2"},
    {tfRetiraNoDeposito, "3"},
    {tfEmOutraLoja, "4"},
    {tfEntregaFutura, "5"},
    {tfApenasOrcamento, "6"},
    {tfVendaSobEncomenda, "7"},
    {tfNaoDefinido, "9"},
});
static_assert(CoversAll(kTEnumTipoEntrega_code));

constexpr auto kTEnumTipoEntrega_desc = std::to_array<Entry<::vx::enums::TEnumTipoEntrega, std::string_view>>({
    {tfClienteLeva, "0 - Cliente Leva"},
    {tfDepositoEntrega, "1 - Depósito Entrega"},
    {tfLojaEntrega, "2 - Loja Entrega"},
    {tfRetiraNoDeposito, "3 - Retira no Depósito"},
    {tfEmOutraLoja, "4 - Em Outra Loja"},
    {tfEntregaFutura, "5 - Entrega Futura"},
    {tfApenasOrcamento, "6 - Apenas Orçamento"},
    {tfVendaSobEncomenda, "7 - Venda Sob Encomenda"},
    {tfNaoDefinido, "9 - Não Definido"},
});
static_assert(CoversAll(kTEnumTipoEntrega_desc));

// Pairs each sale delivery kind with the item delivery kind that has the same code. The pairs are
// matched by name rather than by cast, so the result would stay right even if one enumeration were
// reordered. Only this direction has a table; nothing here leads from a te value back to a tf
// value.
constexpr auto kTEnumTipoEntrega_item = std::to_array<Entry<::vx::enums::TEnumTipoEntrega, ::vx::enums::TEnumTipoEntregaItemOrc>>({
    {tfClienteLeva, teClienteLeva},
    {tfDepositoEntrega, teDepositoEntrega},
    {tfLojaEntrega, teLojaEntrega},
    {tfRetiraNoDeposito, teRetiraDeposito},
    {tfEmOutraLoja, teEmOutraLoja},
    {tfEntregaFutura, teEntregaFutura},
    {tfApenasOrcamento, teApenasOrcamento},
    {tfVendaSobEncomenda, teVendaSobEncomenda},
    {tfNaoDefinido, teNaoDefinido},
});
static_assert(CoversAll(kTEnumTipoEntrega_item));

// Holds the same digits as kTEnumTipoEntrega_code for the paired kinds. A change to one table has
// to be made in the other, or a code would change its meaning when it passes from a sale to an
// item.
constexpr auto kTEnumTipoEntregaItemOrc_code = std::to_array<Entry<::vx::enums::TEnumTipoEntregaItemOrc, std::string_view>>({
    {teClienteLeva, "0"},
    {teDepositoEntrega, "1"},
    {teLojaEntrega, "2"},
    {teRetiraDeposito, "3"},
    {teEmOutraLoja, "4"},
    {teEntregaFutura, "5"},
    {teApenasOrcamento, "6"},
    {teVendaSobEncomenda, "7"},
    {teNaoDefinido, "9"},
});
static_assert(CoversAll(kTEnumTipoEntregaItemOrc_code));

// The enumeration is part of the Entry type, so the tf descriptions cannot be looked up with te
// values and the texts are repeated here.
constexpr auto kTEnumTipoEntregaItemOrc_desc = std::to_array<Entry<::vx::enums::TEnumTipoEntregaItemOrc, std::string_view>>({
    {teClienteLeva, "0 - Cliente Leva"},
    {teDepositoEntrega, "1 - Depósito Entrega"},
    {teLojaEntrega, "2 - Loja Entrega"},
    {teRetiraDeposito, "3 - Retira no Depósito"},
    {teEmOutraLoja, "4 - Em Outra Loja"},
    {teEntregaFutura, "5 - Entrega Futura"},
    {teApenasOrcamento, "6 - Apenas Orçamento"},
    {teVendaSobEncomenda, "7 - Venda Sob Encomenda"},
    {teNaoDefinido, "9 - Não Definido"},
});
static_assert(CoversAll(kTEnumTipoEntregaItemOrc_desc));

// F means no assembly and T means assembly on delivery, so F is the code for the absence of the
// service and not for a kind of it.
constexpr auto kTEnumMontagemItemOrc_code = std::to_array<Entry<::vx::enums::TEnumMontagemItemOrc, std::string_view>>({
    {moInterna, "I"},
    {moEntrega, "T"},
    {moNenhuma, "F"},
});
static_assert(CoversAll(kTEnumMontagemItemOrc_code));

constexpr auto kTEnumMontagemItemOrc_desc = std::to_array<Entry<::vx::enums::TEnumMontagemItemOrc, std::string_view>>({
    {moInterna, "I - Montagem Interna"},
    {moEntrega, "T - Montagem na Entrega"},
    {moNenhuma, "F - Sem Montagem"},
});
static_assert(CoversAll(kTEnumMontagemItemOrc_desc));

// The letters run against the names: F is the purchase (ttCompra) and T is the freight (ttFrete).
// Reading F as freight would swap the two charges.
constexpr auto kTEnumTipoTecnicoItemOrc_code = std::to_array<Entry<::vx::enums::TEnumTipoTecnicoItemOrc, std::string_view>>({
    {ttCompra, "F"},
    {ttFrete, "T"},
    {ttNulo, ""},
});
static_assert(CoversAll(kTEnumTipoTecnicoItemOrc_code));

constexpr auto kTEnumTipoTecnicoItemOrc_desc = std::to_array<Entry<::vx::enums::TEnumTipoTecnicoItemOrc, std::string_view>>({
    {ttCompra, "F - Compra"},
    {ttFrete, "T - Frete"},
    {ttNulo, ""},
});
static_assert(CoversAll(kTEnumTipoTecnicoItemOrc_desc));

}  // namespace

// Gives the short code, the form that SituacaoItemOrcamentoFromStr reads back. The other
// enumerations follow the same pattern: the ToStr method gives the code, the FromStr method reads
// it, and the method without a suffix gives the description.
std::string EnumsBudgetItems::SituacaoItemOrcamentoToStr(::vx::enums::TEnumSituacaoItemOrc pEnum) {
  // The last argument is the fallback for a value that no entry lists. Such a value can exist
  // because the enumeration is based on uint8_t: a cast from 6 is valid C++, though the states end
  // at 5.
  return ToText(kTEnumSituacaoItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoItemOrc EnumsBudgetItems::SituacaoItemOrcamentoFromStr(std::string_view pValor) {
  // The fallback is a real state, so the caller cannot tell unrecognised text from a genuine A:
  // both arrive as soEmAberto. A caller that must detect bad input has to check the text before
  // this call.
  return FromText(kTEnumSituacaoItemOrc_code, pValor, OrElse<::vx::enums::TEnumSituacaoItemOrc>::Give(soEmAberto));
}

std::string EnumsBudgetItems::SituacaoItemOrcamento(::vx::enums::TEnumSituacaoItemOrc pEnum) {
  // Reads the description table, whose texts are not entries of the code table. The result is
  // meant for display and should not be handed to SituacaoItemOrcamentoFromStr.
  return ToText(kTEnumSituacaoItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::TipoPagamentoItemOrcToStr(::vx::enums::TEnumTipoPagamentoItemOrc pEnum) {
  return ToText(kTEnumTipoPagamentoItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoPagamentoItemOrc EnumsBudgetItems::TipoPagamentoItemOrcFromStr(std::string_view pValor) {
  // tpNulo is both an entry of the table and the fallback, so a result of tpNulo does not say
  // whether the text was recognised.
  return FromText(kTEnumTipoPagamentoItemOrc_code, pValor, OrElse<::vx::enums::TEnumTipoPagamentoItemOrc>::Give(tpNulo));
}

std::string EnumsBudgetItems::TipoPagamentoItemOrc(::vx::enums::TEnumTipoPagamentoItemOrc pEnum) {
  return ToText(kTEnumTipoPagamentoItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::PeriodoEntregaToStr(::vx::enums::TEnumPeriodoEntrega pEnum) {
  return ToText(kTEnumPeriodoEntrega_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumPeriodoEntrega EnumsBudgetItems::PeriodoEntregaFromStr(std::string_view pValor) {
  // Text that matches no period ends as peNulo, never as one of the three real periods.
  return FromText(kTEnumPeriodoEntrega_code, pValor, OrElse<::vx::enums::TEnumPeriodoEntrega>::Give(peNulo));
}

std::string EnumsBudgetItems::PeriodoEntrega(::vx::enums::TEnumPeriodoEntrega pEnum) {
  return ToText(kTEnumPeriodoEntrega_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::PromocaoItemOrcToStr(::vx::enums::TEnumPromocaoItemOrc pEnum) {
  return ToText(kTEnumPromocaoItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumPromocaoItemOrc EnumsBudgetItems::PromocaoItemOrcFromStr(std::string_view pValor) {
  // The fallback is poNulo and not poQualquer, so unrecognised text does not widen an item to any
  // plan.
  return FromText(kTEnumPromocaoItemOrc_code, pValor, OrElse<::vx::enums::TEnumPromocaoItemOrc>::Give(poNulo));
}

std::string EnumsBudgetItems::PromocaoItemOrc(::vx::enums::TEnumPromocaoItemOrc pEnum) {
  return ToText(kTEnumPromocaoItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::SituacaoSeparacaoToStr(::vx::enums::TEnumSituacaoSeparacao pEnum) {
  return ToText(kTEnumSituacaoSeparacao_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoSeparacao EnumsBudgetItems::SituacaoSeparacaoFromStr(std::string_view pValor) {
  // This enumeration has no null member, so the fallback is ssAberto: an unrecognised code makes
  // the item look as if its picking were still open.
  return FromText(kTEnumSituacaoSeparacao_code, pValor, OrElse<::vx::enums::TEnumSituacaoSeparacao>::Give(ssAberto));
}

std::string EnumsBudgetItems::SituacaoSeparacao(::vx::enums::TEnumSituacaoSeparacao pEnum) {
  return ToText(kTEnumSituacaoSeparacao_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::SituacaoSeparacaoOrcToStr(::vx::enums::TEnumSituacaoSeparacaoOrc pEnum) {
  return ToText(kTEnumSituacaoSeparacaoOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoSeparacaoOrc EnumsBudgetItems::SituacaoSeparacaoOrcFromStr(std::string_view pValor) {
  // Falls back to ssNulo, unlike SituacaoSeparacaoFromStr, which falls back to the open state. The
  // same unrecognised text thus gives a null state here and an open one there.
  return FromText(kTEnumSituacaoSeparacaoOrc_code, pValor, OrElse<::vx::enums::TEnumSituacaoSeparacaoOrc>::Give(ssNulo));
}

std::string EnumsBudgetItems::SituacaoSeparacaoOrc(::vx::enums::TEnumSituacaoSeparacaoOrc pEnum) {
  return ToText(kTEnumSituacaoSeparacaoOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::SituacaoServicoAdicionalToStr(::vx::enums::TEnumSituacaoServicoAdicional pEnum) {
  return ToText(kTEnumSituacaoServicoAdicional_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoServicoAdicional EnumsBudgetItems::SituacaoServicoAdicionalFromStr(std::string_view pValor) {
  // With no null member to use, unrecognised text becomes saAberto, the same result as the code A.
  return FromText(kTEnumSituacaoServicoAdicional_code, pValor, OrElse<::vx::enums::TEnumSituacaoServicoAdicional>::Give(saAberto));
}

std::string EnumsBudgetItems::SituacaoServicoAdicional(::vx::enums::TEnumSituacaoServicoAdicional pEnum) {
  return ToText(kTEnumSituacaoServicoAdicional_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::TipoDetalheItemOrcToStr(::vx::enums::TEnumTipoDetalheItemOrc pEnum) {
  return ToText(kTEnumTipoDetalheItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoDetalheItemOrc EnumsBudgetItems::TipoDetalheItemOrcFromStr(std::string_view pValor) {
  // tdNulo stands for no recognised detail, so callers should test for it before they treat the
  // item as a kit or a paint.
  return FromText(kTEnumTipoDetalheItemOrc_code, pValor, OrElse<::vx::enums::TEnumTipoDetalheItemOrc>::Give(tdNulo));
}

std::string EnumsBudgetItems::TipoDetalheItemOrc(::vx::enums::TEnumTipoDetalheItemOrc pEnum) {
  return ToText(kTEnumTipoDetalheItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::TipoEntregaToStr(::vx::enums::TEnumTipoEntrega pEnum) {
  return ToText(kTEnumTipoEntrega_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoEntrega EnumsBudgetItems::TipoEntregaFromStr(std::string_view pValor) {
  // The fallback is tfClienteLeva, not tfNaoDefinido. The text 8, which no entry uses, therefore
  // gives the same result as 0, while only 9 leads to tfNaoDefinido.
  return FromText(kTEnumTipoEntrega_code, pValor, OrElse<::vx::enums::TEnumTipoEntrega>::Give(tfClienteLeva));
}

std::string EnumsBudgetItems::TipoEntrega(::vx::enums::TEnumTipoEntrega pEnum) {
  return ToText(kTEnumTipoEntrega_desc, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoEntregaItemOrc EnumsBudgetItems::TipoEntregaItemOrcFromTipoEntrega(::vx::enums::TEnumTipoEntrega pEnum) {
  // Here an unlisted value becomes teNaoDefinido, unlike the text readers, which fall back to the
  // customer taking the goods. For a listed kind the code survives the change of type: the text 3
  // is read as tfRetiraNoDeposito, mapped to teRetiraDeposito and written as 3 again.
  return To(kTEnumTipoEntrega_item, pEnum, OrElse<::vx::enums::TEnumTipoEntregaItemOrc>::Give(teNaoDefinido));
}

std::string EnumsBudgetItems::TipoEntregaItemOrcToStr(::vx::enums::TEnumTipoEntregaItemOrc pEnum) {
  return ToText(kTEnumTipoEntregaItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoEntregaItemOrc EnumsBudgetItems::TipoEntregaItemOrcFromStr(std::string_view pValor) {
  // Uses the same fallback kind as TipoEntregaFromStr, so unrecognised text gives matching results
  // whether it is read as a sale or as an item delivery.
  return FromText(kTEnumTipoEntregaItemOrc_code, pValor, OrElse<::vx::enums::TEnumTipoEntregaItemOrc>::Give(teClienteLeva));
}

std::string EnumsBudgetItems::TipoEntregaItemOrc(::vx::enums::TEnumTipoEntregaItemOrc pEnum) {
  return ToText(kTEnumTipoEntregaItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::MontagemItemOrcToStr(::vx::enums::TEnumMontagemItemOrc pEnum) {
  return ToText(kTEnumMontagemItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumMontagemItemOrc EnumsBudgetItems::MontagemItemOrcFromStr(std::string_view pValor) {
  // Unrecognised text ends as moNenhuma, the same result as the code F, so it never adds an
  // assembly to an item.
  return FromText(kTEnumMontagemItemOrc_code, pValor, OrElse<::vx::enums::TEnumMontagemItemOrc>::Give(moNenhuma));
}

std::string EnumsBudgetItems::MontagemItemOrc(::vx::enums::TEnumMontagemItemOrc pEnum) {
  return ToText(kTEnumMontagemItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBudgetItems::TipoTecnicoItemOrcToStr(::vx::enums::TEnumTipoTecnicoItemOrc pEnum) {
  return ToText(kTEnumTipoTecnicoItemOrc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoTecnicoItemOrc EnumsBudgetItems::TipoTecnicoItemOrcFromStr(std::string_view pValor) {
  // ttNulo keeps unrecognised text apart from both real charges, purchase and freight.
  return FromText(kTEnumTipoTecnicoItemOrc_code, pValor, OrElse<::vx::enums::TEnumTipoTecnicoItemOrc>::Give(ttNulo));
}

std::string EnumsBudgetItems::TipoTecnicoItemOrc(::vx::enums::TEnumTipoTecnicoItemOrc pEnum) {
  return ToText(kTEnumTipoTecnicoItemOrc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
