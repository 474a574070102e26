// generated from the enumeration tables; edit the tables' source, not this file
#include "domain/enums_finance.h"

#include "domain/enum_converter.h"

namespace vx::domain {

using namespace enumconv;

namespace {

// Converts finance enumerations to and from stored codes, and most of them to labels for display.
// The ToStr and FromStr methods of an enumeration share one code table, so both directions stay in
// step, while labels come from a separate table. Two enumerations can only be read from text, and
// the commission basis uses integers. Writers of text fall back to a fixed value, but readers
// differ: those whose enumeration has a null member return it for an unlisted code, and the others
// go to Fail. The tables are constant and no state is kept between calls.
constexpr Column<::vx::domain::TEnumContaCorrenteStatus, std::string_view, 4> kTEnumContaCorrenteStatus_code = {{
    {ccsAberto, "A"},
    {ccsFaturamento, "F"},
    {ccsPagamento, "P"},
    {ccsSuspensos, "S"},
}};

constexpr Column<::vx::domain::TEnumContaCorrenteStatus, std::string_view, 4> kTEnumContaCorrenteStatus_desc = {{
    {ccsAberto, "A - Aberto"},
    {ccsFaturamento, "F - Faturamento"},
    {ccsPagamento, "P - Pagamento"},
    {ccsSuspensos, "S - Suspensos"},
}};

// The 26 rows are 25 letters and tlNulo; "Y" is not assigned. Many letters are not initials, and
// near neighbours in meaning sit far apart: change given on a receipt is "B", change given on a
// sale is "T".
constexpr Column<::vx::domain::TEnumContaCorrenteTipoLanc, std::string_view, 26> kTEnumContaCorrenteTipoLanc_code = {{
    {tlContrato, "A"},
    {tlTrocoRecebimento, "B"},
    {tlRecebimentoCC, "C"},
    {tlDepositoCC, "D"},
    {tlEstornoCC, "E"},
    {tlDebitoFornecedor, "F"},
    {tlFaturaClienteGlobal, "G"},
    {tlRecebimentoCheque, "H"},
    {tlRetiradaCC, "I"},
    {tlCreditoComissao, "J"},
    {tlValeCompra, "K"},
    {tlDevolucaoVendaCC, "L"},
    {tlRecebimentoCCMeioCC, "M"},
    {tlEstornoCCNoCanc, "N"},
    {tlFaturamentoOS, "O"},
    {tlGeraCCCartaoProprio, "P"},
    {tlEstornoFaturamentoCC, "Q"},
    {tlRecebimentoRec, "R"},
    {tlDescRecebimentoRec, "S"},
    {tlTrocoVenda, "T"},
    {tlEstornoParcContraLancCC, "U"},
    {tlVendaComCC, "V"},
    {tlConciliacaoBanc, "W"},
    {tlExportaCCC, "X"},
    {tlLancamentoExtrato, "Z"},
    {tlNulo, ""},
}};

// These texts are for display and some are abbreviated, so they should not be parsed or compared.
// A change to a letter in the code table has to be repeated here by hand.
constexpr Column<::vx::domain::TEnumContaCorrenteTipoLanc, std::string_view, 26> kTEnumContaCorrenteTipoLanc_desc = {{
    {tlContrato, "A - Contrato"},
    {tlTrocoRecebimento, "B - Troco no recebimento"},
    {tlRecebimentoCC, "C - Recebimento de C/C"},
    {tlDepositoCC, "D - Depósito na C/C"},
    {tlEstornoCC, "E - Estorno de C/C"},
    {tlDebitoFornecedor, "F - Débito para o fornecedor"},
    {tlFaturaClienteGlobal, "G - Fatura cliente global"},
    {tlRecebimentoCheque, "H - Recebimento de Cheque"},
    {tlRetiradaCC, "I - Retirada de C/C"},
    {tlCreditoComissao, "J - Credita comissão"},
    {tlValeCompra, "K - Vale compra"},
    {tlDevolucaoVendaCC, "L - Devolução de venda em C/C"},
    {tlRecebimentoCCMeioCC, "M  - Receb. de C/C com o meio C/C"},
    {tlEstornoCCNoCanc, "N - Estorno de C/C no cancelamento"},
    {tlFaturamentoOS, "O - Faturamento referente a OS"},
    {tlGeraCCCartaoProprio, "P - Gera C/C cartão próprio"},
    {tlEstornoFaturamentoCC, "Q - Estorno de faturamento de C/C"},
    {tlRecebimentoRec, "R - Recebimento de REC"},
    {tlDescRecebimentoRec, "S - Desconto no recebimento de C/C"},
    {tlTrocoVenda, "T - Troco na venda"},
    {tlEstornoParcContraLancCC, "U - Estorno parc. contra lanc. C/C"},
    {tlVendaComCC, "V - Venda com C/C"},
    {tlConciliacaoBanc, "W - Conciliação banc./Gerar cred."},
    {tlExportaCCC, "X - Exporta CCC"},
    {tlLancamentoExtrato, "Z - Lançamento extrato"},
    {tlNulo, ""},
}};

constexpr Column<::vx::domain::TEnumTipoConta, std::string_view, 4> kTEnumTipoConta_code = {{
    {ttfGerencial, "G"},
    {ttfNumeraria, "N"},
    {ttfMovimentacao, "M"},
    {ttfNulo, ""},
}};

// The wording does not always follow the enumerator: ttfMovimentacao is shown as "M -
// Transferência". Search by enumerator or code, not by label, when tracing a value.
constexpr Column<::vx::domain::TEnumTipoConta, std::string_view, 4> kTEnumTipoConta_desc = {{
    {ttfGerencial, "G - Gerencial"},
    {ttfNumeraria, "N - Numerária"},
    {ttfMovimentacao, "M - Transferência"},
    {ttfNulo, ""},
}};

// olScripts uses "I", which matches the second word of its label, "Scripts Internos"; "C" is
// olCheckout.
constexpr Column<::vx::domain::TEnumOrigemLancamento, std::string_view, 4> kTEnumOrigemLancamento_code = {{
    {olBackoffice, "B"},
    {olCheckout, "C"},
    {olScripts, "I"},
    {olNulo, ""},
}};

constexpr Column<::vx::domain::TEnumOrigemLancamento, std::string_view, 4> kTEnumOrigemLancamento_desc = {{
    {olBackoffice, "B - Backoffice"},
    {olCheckout, "C - Checkout"},
    {olScripts, "I - Scripts Internos"},
    {olNulo, ""},
}};

// Used only for reading: this enumeration has no writer or label method here. A new state needs
// just this row and a higher row count.
constexpr Column<::vx::domain::TEnumSituacaoLancamento, std::string_view, 2> kTEnumSituacaoLancamento_read = {{
    {TEnumSituacaoLancamento_Cancelado, "C"},
    {TEnumSituacaoLancamento_Normal, "N"},
}};

// Also read-only. "A" means an adjustment here, although the same letter means open in several
// other tables of this group.
constexpr Column<::vx::domain::TEnumTipoLancamento, std::string_view, 2> kTEnumTipoLancamento_read = {{
    {TEnumTipoLancamento_Ajuste, "A"},
    {TEnumTipoLancamento_Inicial, "I"},
}};

// paEstornado is "X" in this table, while "C" is paCancelado. Third-party receipts below store
// their reversed state as "E", so codes from the two must not be mixed.
constexpr Column<::vx::domain::TEnumSituacaoRecebimento, std::string_view, 4> kTEnumSituacaoRecebimento_code = {{
    {paAberto, "A"},
    {paCancelado, "C"},
    {paEstornado, "X"},
    {paPago, "P"},
}};

constexpr Column<::vx::domain::TEnumSituacaoRecebimento, std::string_view, 4> kTEnumSituacaoRecebimento_desc = {{
    {paAberto, "A - Aberto"},
    {paCancelado, "C - Cancelado"},
    {paEstornado, "X - Estornado"},
    {paPago, "P - Pago"},
}};

// Keeps a pending reversal apart from a finished one: rtAEstornar is "S" and rtEstornado is "E".
// There is no cancelled state, so "C" matches no row.
constexpr Column<::vx::domain::TEnumStatusRecebimentoTerceiro, std::string_view, 4> kTEnumStatusRecebimentoTerceiro_code = {{
    {rtAEstornar, "S"},
    {rtAberto, "A"},
    {rtEstornado, "E"},
    {rtPago, "P"},
}};

constexpr Column<::vx::domain::TEnumStatusRecebimentoTerceiro, std::string_view, 4> kTEnumStatusRecebimentoTerceiro_desc = {{
    {rtAEstornar, "S - A Estornar"},
    {rtAberto, "A - Aberto"},
    {rtEstornado, "E - Estornado"},
    {rtPago, "P - Pago"},
}};

// Approval has two codes, "1" within the limit and "2" for this sale only, so a test for approval
// must accept both. They are text characters, mixed with the letters "A" and "R".
constexpr Column<::vx::domain::TEnumSituacaoAnaliseCredito, std::string_view, 4> kTEnumSituacaoAnaliseCredito_code = {{
    {TEnumSituacaoAnaliseCreditoAberto, "A"},
    {TEnumSituacaoAnaliseCreditoAprovadoLimite, "1"},
    {TEnumSituacaoAnaliseCreditoAprovadoVenda, "2"},
    {TEnumSituacaoAnaliseCreditoReprovado, "R"},
}};

constexpr Column<::vx::domain::TEnumSituacaoAnaliseCredito, std::string_view, 4> kTEnumSituacaoAnaliseCredito_desc = {{
    {TEnumSituacaoAnaliseCreditoAberto, "A - Aberto"},
    {TEnumSituacaoAnaliseCreditoAprovadoLimite, "1 - Aprovado dentro do limite"},
    {TEnumSituacaoAnaliseCreditoAprovadoVenda, "2 - Aprovado somente para esta venda"},
    {TEnumSituacaoAnaliseCreditoReprovado, "R - Reprovado"},
}};

// One table serves both directions, with the integers 0 to 8 each used once. The numbers are
// written out, so they do not depend on the order or numeric values of the enumerators; changing
// one changes the meaning of integers already stored.
constexpr Column<::vx::domain::TEnumComissaoSobre, int32_t, 9> kTEnumComissaoSobre_int = {{
    {tfLiquidoAoVender, 0},
    {tfBrutoAoVender, 1},
    {tfAReceberNoVencimento, 2},
    {tfRecebidoNoRecebimento, 3},
    {tfAReceberNoRecebimento, 4},
    {tfRecebidoDataCompensacaoCheque, 5},
    {tfAReceberDataCompensacaoCheque, 6},
    {tfSobreMarkup, 7},
    {tfMarkupNoMomentoDaVenda, 8},
}};

}  // namespace

std::string EnumsFinance::ContaCorrenteStatusToStr(::vx::domain::TEnumContaCorrenteStatus pEnum) {
  return ToText(kTEnumContaCorrenteStatus_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumContaCorrenteStatus EnumsFinance::ContaCorrenteStatusFromStr(std::string_view pValor) {
  // No member of this enumeration means unknown, so an unlisted code goes to Fail and no status is
  // put in its place. The writer above differs: it gives a fixed text for an unlisted enumerator.
  return FromText(kTEnumContaCorrenteStatus_code, pValor, OrElse<::vx::domain::TEnumContaCorrenteStatus>::Fail(Message::kValue));
}

std::string EnumsFinance::ContaCorrenteStatus(::vx::domain::TEnumContaCorrenteStatus pEnum) {
  return ToText(kTEnumContaCorrenteStatus_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsFinance::ContaCorrenteTipoLancToStr(::vx::domain::TEnumContaCorrenteTipoLanc pEnum) {
  return ToText(kTEnumContaCorrenteTipoLanc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumContaCorrenteTipoLanc EnumsFinance::ContaCorrenteTipoLancFromStr(std::string_view pValor) {
  // "V" gives tlVendaComCC. An unlisted code such as "Y" gives tlNulo, so a caller that needs a
  // known entry type must test for that value itself.
  return FromText(kTEnumContaCorrenteTipoLanc_code, pValor, OrElse<::vx::domain::TEnumContaCorrenteTipoLanc>::Give(tlNulo));
}

// Reads the label table, whose texts are not codes. Feeding a result back to
// ContaCorrenteTipoLancFromStr would give tlNulo for a label such as "V - Venda com C/C".
std::string EnumsFinance::ContaCorrenteTipoLanc(::vx::domain::TEnumContaCorrenteTipoLanc pEnum) {
  return ToText(kTEnumContaCorrenteTipoLanc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsFinance::TipoContaToStr(::vx::domain::TEnumTipoConta pEnum) {
  return ToText(kTEnumTipoConta_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumTipoConta EnumsFinance::TipoContaFromStr(std::string_view pValor) {
  // An unlisted code gives ttfNulo, which also has its own row, so the result alone does not show
  // whether the text was recognised.
  return FromText(kTEnumTipoConta_code, pValor, OrElse<::vx::domain::TEnumTipoConta>::Give(ttfNulo));
}

std::string EnumsFinance::TipoConta(::vx::domain::TEnumTipoConta pEnum) {
  return ToText(kTEnumTipoConta_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsFinance::OrigemLancamentoToStr(::vx::domain::TEnumOrigemLancamento pEnum) {
  return ToText(kTEnumOrigemLancamento_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumOrigemLancamento EnumsFinance::OrigemLancamentoFromStr(std::string_view pValor) {
  // "B", "C" and "I" select an origin; an unlisted code gives olNulo and is not reported.
  return FromText(kTEnumOrigemLancamento_code, pValor, OrElse<::vx::domain::TEnumOrigemLancamento>::Give(olNulo));
}

std::string EnumsFinance::OrigemLancamento(::vx::domain::TEnumOrigemLancamento pEnum) {
  return ToText(kTEnumOrigemLancamento_desc, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumSituacaoLancamento EnumsFinance::SituacaoLancamento(std::string_view pValor) {
  // Takes text, although its name has the form that elsewhere in this class returns a label. Only
  // "C" and "N" are accepted; other text goes to Fail.
  return FromText(kTEnumSituacaoLancamento_read, pValor, OrElse<::vx::domain::TEnumSituacaoLancamento>::Fail(Message::kIdentifier1));
}

::vx::domain::TEnumTipoLancamento EnumsFinance::TipoLancamento(std::string_view pValor) {
  // Reads text as well, accepting "A" and "I". The failure uses the same message kind as the entry
  // status reader, so the message kind alone does not tell which of the two lookups missed.
  return FromText(kTEnumTipoLancamento_read, pValor, OrElse<::vx::domain::TEnumTipoLancamento>::Fail(Message::kIdentifier1));
}

std::string EnumsFinance::SituacaoRecebimentoToStr(::vx::domain::TEnumSituacaoRecebimento pEnum) {
  return ToText(kTEnumSituacaoRecebimento_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumSituacaoRecebimento EnumsFinance::SituacaoRecebimentoFromStr(std::string_view pValor) {
  // The only reader here that supplies its own message text, passed along with Message::kOwn. "E"
  // is not a code in this table, so it ends in that failure although third-party receipts accept
  // it.
  return FromText(kTEnumSituacaoRecebimento_code, pValor, OrElse<::vx::domain::TEnumSituacaoRecebimento>::Fail(Message::kOwn, "Situacao de recebimento desconhecida."));
}

std::string EnumsFinance::SituacaoRecebimento(::vx::domain::TEnumSituacaoRecebimento pEnum) {
  return ToText(kTEnumSituacaoRecebimento_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsFinance::StatusRecebimentoTerceiroToStr(::vx::domain::TEnumStatusRecebimentoTerceiro pEnum) {
  return ToText(kTEnumStatusRecebimentoTerceiro_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumStatusRecebimentoTerceiro EnumsFinance::StatusRecebimentoTerceiroFromStr(std::string_view pValor) {
  // "S" gives rtAEstornar and "E" gives rtEstornado. "X", the reversed code of ordinary receipts,
  // has no row here and goes to Fail.
  return FromText(kTEnumStatusRecebimentoTerceiro_code, pValor, OrElse<::vx::domain::TEnumStatusRecebimentoTerceiro>::Fail(Message::kValue));
}

std::string EnumsFinance::StatusRecebimentoTerceiro(::vx::domain::TEnumStatusRecebimentoTerceiro pEnum) {
  return ToText(kTEnumStatusRecebimentoTerceiro_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsFinance::SituacaoAnaliseCreditoToStr(::vx::domain::TEnumSituacaoAnaliseCredito pEnum) {
  return ToText(kTEnumSituacaoAnaliseCredito_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumSituacaoAnaliseCredito EnumsFinance::SituacaoAnaliseCreditoFromStr(std::string_view pValor) {
  // An unlisted code goes to Fail, so it is never taken as approved, rejected or open. "1" gives
  // the approval within the limit and "2" the approval for one sale.
  return FromText(kTEnumSituacaoAnaliseCredito_code, pValor, OrElse<::vx::domain::TEnumSituacaoAnaliseCredito>::Fail(Message::kValue));
}

std::string EnumsFinance::SituacaoAnaliseCredito(::vx::domain::TEnumSituacaoAnaliseCredito pEnum) {
  return ToText(kTEnumSituacaoAnaliseCredito_desc, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumComissaoSobre EnumsFinance::ComisaoSobrefromInt(int32_t pValor) {
  // Searches the integer column, so 7 gives tfSobreMarkup. Values outside 0 to 8, such as -1 or 9,
  // match no row and go to Fail; the number is not cast to the enumeration.
  return From(kTEnumComissaoSobre_int, pValor, OrElse<::vx::domain::TEnumComissaoSobre>::Fail(Message::kValue));
}

// The reverse lookup on the same table, so tfSobreMarkup gives 7 again. Unlike the text writers it
// has no default, since 0 already means tfLiquidoAoVender and would look like a valid result. It
// fails with a different message kind from the reader.
int32_t EnumsFinance::ComisaoSobreToInt(::vx::domain::TEnumComissaoSobre pEnum) {
  return To(kTEnumComissaoSobre_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

}  // namespace vx::domain
