// generated from tools/gen/enums data (tables/finance.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_finance.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// One table serves both directions: ContaCorrenteStatusToStr looks up the left side,
// ContaCorrenteStatusFromStr the right. Each code must therefore occur once, or reading it back
// would be ambiguous. The unnamed namespace keeps the tables private to this source file.
constexpr auto kTEnumContaCorrenteStatus_code = std::to_array<Entry<::vx::enums::TEnumContaCorrenteStatus, std::string_view>>({
    {ccsAberto, "A"},
    {ccsFaturamento, "F"},
    {ccsPagamento, "P"},
    {ccsSuspensos, "S"},
});
// Runs during compilation, so a table that CoversAll rejects stops the build instead of surfacing
// as a fallback value at run time.
static_assert(CoversAll(kTEnumContaCorrenteStatus_code));

// Used only to turn a value into display text. Each text repeats the letter from the code table,
// so a changed code has to be changed in both places. "F - Faturamento" cannot be read back,
// because the reader searches the code table.
constexpr auto kTEnumContaCorrenteStatus_desc = std::to_array<Entry<::vx::enums::TEnumContaCorrenteStatus, std::string_view>>({
    {ccsAberto, "A - Aberto"},
    {ccsFaturamento, "F - Faturamento"},
    {ccsPagamento, "P - Pagamento"},
    {ccsSuspensos, "S - Suspensos"},
});
static_assert(CoversAll(kTEnumContaCorrenteStatus_desc));

// The letters are assigned, not derived from the names: tlContrato is "A" and tlRetiradaCC is "I".
// "Y" has no entry, so reading it gives tlNulo through the fallback of
// ContaCorrenteTipoLancFromStr.
constexpr auto kTEnumContaCorrenteTipoLanc_code = std::to_array<Entry<::vx::enums::TEnumContaCorrenteTipoLanc, std::string_view>>({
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
});
static_assert(CoversAll(kTEnumContaCorrenteTipoLanc_code));

// Must list the same enumerators as the code table, with the same leading letters: tlValeCompra is
// "K" there and "K - Vale compra" here.
constexpr auto kTEnumContaCorrenteTipoLanc_desc = std::to_array<Entry<::vx::enums::TEnumContaCorrenteTipoLanc, std::string_view>>({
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
});
static_assert(CoversAll(kTEnumContaCorrenteTipoLanc_desc));

// The order of rows carries no meaning, since each row names its own enumerator and code.
constexpr auto kTEnumTipoConta_code = std::to_array<Entry<::vx::enums::TEnumTipoConta, std::string_view>>({
    {ttfGerencial, "G"},
    {ttfNumeraria, "N"},
    {ttfMovimentacao, "M"},
    {ttfNulo, ""},
});
static_assert(CoversAll(kTEnumTipoConta_code));

// The label of ttfMovimentacao reads "Transferência" although its letter stays "M", so the code
// cannot be worked out from the label's first word.
constexpr auto kTEnumTipoConta_desc = std::to_array<Entry<::vx::enums::TEnumTipoConta, std::string_view>>({
    {ttfGerencial, "G - Gerencial"},
    {ttfNumeraria, "N - Numerária"},
    {ttfMovimentacao, "M - Transferência"},
    {ttfNulo, ""},
});
static_assert(CoversAll(kTEnumTipoConta_desc));

// olScripts is stored as "I", after the second word of its label "Scripts Internos"; an "S" is not
// a known origin.
constexpr auto kTEnumOrigemLancamento_code = std::to_array<Entry<::vx::enums::TEnumOrigemLancamento, std::string_view>>({
    {olBackoffice, "B"},
    {olCheckout, "C"},
    {olScripts, "I"},
    {olNulo, ""},
});
static_assert(CoversAll(kTEnumOrigemLancamento_code));

constexpr auto kTEnumOrigemLancamento_desc = std::to_array<Entry<::vx::enums::TEnumOrigemLancamento, std::string_view>>({
    {olBackoffice, "B - Backoffice"},
    {olCheckout, "C - Checkout"},
    {olScripts, "I - Scripts Internos"},
    {olNulo, ""},
});
static_assert(CoversAll(kTEnumOrigemLancamento_desc));

// Has no description table or writer beside it: this table is used only by SituacaoLancamento,
// which turns text into the enum.
constexpr auto kTEnumSituacaoLancamento_read = std::to_array<Entry<::vx::enums::TEnumSituacaoLancamento, std::string_view>>({
    {TEnumSituacaoLancamento_Cancelado, "C"},
    {TEnumSituacaoLancamento_Normal, "N"},
});
static_assert(CoversAll(kTEnumSituacaoLancamento_read));

// "A" means Ajuste here but Aberto in several other tables, so a letter has a meaning only
// together with its enumeration.
constexpr auto kTEnumTipoLancamento_read = std::to_array<Entry<::vx::enums::TEnumTipoLancamento, std::string_view>>({
    {TEnumTipoLancamento_Ajuste, "A"},
    {TEnumTipoLancamento_Inicial, "I"},
});
static_assert(CoversAll(kTEnumTipoLancamento_read));

// A reversed receipt is "X" here, while the third-party receipts below use "E". The two sets of
// codes are not interchangeable, even though "A" and "P" mean the same in both.
constexpr auto kTEnumSituacaoRecebimento_code = std::to_array<Entry<::vx::enums::TEnumSituacaoRecebimento, std::string_view>>({
    {paAberto, "A"},
    {paCancelado, "C"},
    {paEstornado, "X"},
    {paPago, "P"},
});
static_assert(CoversAll(kTEnumSituacaoRecebimento_code));

constexpr auto kTEnumSituacaoRecebimento_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoRecebimento, std::string_view>>({
    {paAberto, "A - Aberto"},
    {paCancelado, "C - Cancelado"},
    {paEstornado, "X - Estornado"},
    {paPago, "P - Pago"},
});
static_assert(CoversAll(kTEnumSituacaoRecebimento_desc));

// Separates a receipt still to be reversed, "S", from one already reversed, "E". Reading "X", the
// reversal code of the other receipt table, fails here.
constexpr auto kTEnumStatusRecebimentoTerceiro_code = std::to_array<Entry<::vx::enums::TEnumStatusRecebimentoTerceiro, std::string_view>>({
    {rtAEstornar, "S"},
    {rtAberto, "A"},
    {rtEstornado, "E"},
    {rtPago, "P"},
});
static_assert(CoversAll(kTEnumStatusRecebimentoTerceiro_code));

constexpr auto kTEnumStatusRecebimentoTerceiro_desc = std::to_array<Entry<::vx::enums::TEnumStatusRecebimentoTerceiro, std::string_view>>({
    {rtAEstornar, "S - A Estornar"},
    {rtAberto, "A - Aberto"},
    {rtEstornado, "E - Estornado"},
    {rtPago, "P - Pago"},
});
static_assert(CoversAll(kTEnumStatusRecebimentoTerceiro_desc));

// The two approvals are the characters "1" and "2", not integers, and they differ in scope: within
// the limit, or for this sale alone. A check for "approved" has to accept both.
constexpr auto kTEnumSituacaoAnaliseCredito_code = std::to_array<Entry<::vx::enums::TEnumSituacaoAnaliseCredito, std::string_view>>({
    {TEnumSituacaoAnaliseCreditoAberto, "A"},
    {TEnumSituacaoAnaliseCreditoAprovadoLimite, "1"},
    {TEnumSituacaoAnaliseCreditoAprovadoVenda, "2"},
    {TEnumSituacaoAnaliseCreditoReprovado, "R"},
});
static_assert(CoversAll(kTEnumSituacaoAnaliseCredito_code));

constexpr auto kTEnumSituacaoAnaliseCredito_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoAnaliseCredito, std::string_view>>({
    {TEnumSituacaoAnaliseCreditoAberto, "A - Aberto"},
    {TEnumSituacaoAnaliseCreditoAprovadoLimite, "1 - Aprovado dentro do limite"},
    {TEnumSituacaoAnaliseCreditoAprovadoVenda, "2 - Aprovado somente para esta venda"},
    {TEnumSituacaoAnaliseCreditoReprovado, "R - Reprovado"},
});
static_assert(CoversAll(kTEnumSituacaoAnaliseCredito_desc));

// Pairs each basis with an explicit number from 0 to 8, so the stored number depends on this table
// and not on where the enumerator is declared.
constexpr auto kTEnumComissaoSobre_int = std::to_array<Entry<::vx::enums::TEnumComissaoSobre, int32_t>>({
    {tfLiquidoAoVender, 0},
    {tfBrutoAoVender, 1},
    {tfAReceberNoVencimento, 2},
    {tfRecebidoNoRecebimento, 3},
    {tfAReceberNoRecebimento, 4},
    {tfRecebidoDataCompensacaoCheque, 5},
    {tfAReceberDataCompensacaoCheque, 6},
    {tfSobreMarkup, 7},
    {tfMarkupNoMomentoDaVenda, 8},
});
static_assert(CoversAll(kTEnumComissaoSobre_int));

}  // namespace

std::string EnumsFinance::ContaCorrenteStatusToStr(::vx::enums::TEnumContaCorrenteStatus pEnum) {
  // ccsPagamento gives "P". The fallback is reached only by a value with no row, such as one made
  // by a cast; it then yields the given text instead of an error.
  return ToText(kTEnumContaCorrenteStatus_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumContaCorrenteStatus EnumsFinance::ContaCorrenteStatusFromStr(std::string_view pValor) {
  // Reading is stricter than writing: "F" gives ccsFaturamento, but an unlisted code such as "X"
  // takes the Fail path, because this enumeration's table has no neutral member to return.
  return FromText(kTEnumContaCorrenteStatus_code, pValor, OrElse<::vx::enums::TEnumContaCorrenteStatus>::Fail(Message::kValue));
}

std::string EnumsFinance::ContaCorrenteStatus(::vx::enums::TEnumContaCorrenteStatus pEnum) {
  return ToText(kTEnumContaCorrenteStatus_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsFinance::ContaCorrenteTipoLancToStr(::vx::enums::TEnumContaCorrenteTipoLanc pEnum) {
  return ToText(kTEnumContaCorrenteTipoLanc_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumContaCorrenteTipoLanc EnumsFinance::ContaCorrenteTipoLancFromStr(std::string_view pValor) {
  // Unknown codes do not fail here; they become tlNulo. A caller that must tell a bad code from an
  // absent one has to check the text itself before calling.
  return FromText(kTEnumContaCorrenteTipoLanc_code, pValor, OrElse<::vx::enums::TEnumContaCorrenteTipoLanc>::Give(tlNulo));
}

std::string EnumsFinance::ContaCorrenteTipoLanc(::vx::enums::TEnumContaCorrenteTipoLanc pEnum) {
  return ToText(kTEnumContaCorrenteTipoLanc_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsFinance::TipoContaToStr(::vx::enums::TEnumTipoConta pEnum) {
  return ToText(kTEnumTipoConta_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoConta EnumsFinance::TipoContaFromStr(std::string_view pValor) {
  // "G" gives ttfGerencial, while an unlisted letter such as "X" quietly becomes ttfNulo, so
  // callers should be ready for that value.
  return FromText(kTEnumTipoConta_code, pValor, OrElse<::vx::enums::TEnumTipoConta>::Give(ttfNulo));
}

std::string EnumsFinance::TipoConta(::vx::enums::TEnumTipoConta pEnum) {
  return ToText(kTEnumTipoConta_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsFinance::OrigemLancamentoToStr(::vx::enums::TEnumOrigemLancamento pEnum) {
  return ToText(kTEnumOrigemLancamento_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumOrigemLancamento EnumsFinance::OrigemLancamentoFromStr(std::string_view pValor) {
  // Falls back to olNulo in the same lenient way: "C" gives olCheckout and "S" gives olNulo.
  return FromText(kTEnumOrigemLancamento_code, pValor, OrElse<::vx::enums::TEnumOrigemLancamento>::Give(olNulo));
}

std::string EnumsFinance::OrigemLancamento(::vx::enums::TEnumOrigemLancamento pEnum) {
  return ToText(kTEnumOrigemLancamento_desc, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoLancamento EnumsFinance::SituacaoLancamento(std::string_view pValor) {
  // Despite having no suffix, this method reads a code instead of returning a description: "N"
  // gives Normal and "C" Cancelado. Other text takes the Fail path with Message::kIdentifier1,
  // where most readers here use Message::kValue.
  return FromText(kTEnumSituacaoLancamento_read, pValor, OrElse<::vx::enums::TEnumSituacaoLancamento>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumTipoLancamento EnumsFinance::TipoLancamento(std::string_view pValor) {
  // Accepts "A" and "I" only; any other text fails, since neither Ajuste nor Inicial could stand
  // in for an unknown kind.
  return FromText(kTEnumTipoLancamento_read, pValor, OrElse<::vx::enums::TEnumTipoLancamento>::Fail(Message::kIdentifier1));
}

std::string EnumsFinance::SituacaoRecebimentoToStr(::vx::enums::TEnumSituacaoRecebimento pEnum) {
  return ToText(kTEnumSituacaoRecebimento_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoRecebimento EnumsFinance::SituacaoRecebimentoFromStr(std::string_view pValor) {
  // Message::kOwn goes with a text supplied right here, so an unknown code such as "E" is reported
  // with this sentence instead of one of the shared messages.
  return FromText(kTEnumSituacaoRecebimento_code, pValor, OrElse<::vx::enums::TEnumSituacaoRecebimento>::Fail(Message::kOwn, "Situacao de recebimento desconhecida."));
}

std::string EnumsFinance::SituacaoRecebimento(::vx::enums::TEnumSituacaoRecebimento pEnum) {
  return ToText(kTEnumSituacaoRecebimento_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsFinance::StatusRecebimentoTerceiroToStr(::vx::enums::TEnumStatusRecebimentoTerceiro pEnum) {
  return ToText(kTEnumStatusRecebimentoTerceiro_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumStatusRecebimentoTerceiro EnumsFinance::StatusRecebimentoTerceiroFromStr(std::string_view pValor) {
  // "S" gives rtAEstornar and "E" gives rtEstornado; a code outside the four rows fails instead of
  // being taken for an open receipt.
  return FromText(kTEnumStatusRecebimentoTerceiro_code, pValor, OrElse<::vx::enums::TEnumStatusRecebimentoTerceiro>::Fail(Message::kValue));
}

std::string EnumsFinance::StatusRecebimentoTerceiro(::vx::enums::TEnumStatusRecebimentoTerceiro pEnum) {
  return ToText(kTEnumStatusRecebimentoTerceiro_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsFinance::SituacaoAnaliseCreditoToStr(::vx::enums::TEnumSituacaoAnaliseCredito pEnum) {
  return ToText(kTEnumSituacaoAnaliseCredito_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoAnaliseCredito EnumsFinance::SituacaoAnaliseCreditoFromStr(std::string_view pValor) {
  // Expects the bare code: "2" gives the approval for one sale, whereas the full description "2 -
  // Aprovado somente para esta venda" has no row in this table and fails.
  return FromText(kTEnumSituacaoAnaliseCredito_code, pValor, OrElse<::vx::enums::TEnumSituacaoAnaliseCredito>::Fail(Message::kValue));
}

std::string EnumsFinance::SituacaoAnaliseCredito(::vx::enums::TEnumSituacaoAnaliseCredito pEnum) {
  return ToText(kTEnumSituacaoAnaliseCredito_desc, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumComissaoSobre EnumsFinance::ComisaoSobrefromInt(int32_t pValor) {
  // Uses From instead of FromText because the key is an integer. 7 gives tfSobreMarkup; 9 or -1
  // has no row and fails.
  return From(kTEnumComissaoSobre_int, pValor, OrElse<::vx::enums::TEnumComissaoSobre>::Fail(Message::kValue));
}

int32_t EnumsFinance::ComisaoSobreToInt(::vx::enums::TEnumComissaoSobre pEnum) {
  // Fails where the text writers fall back to a given text: 0 already means tfLiquidoAoVender, so
  // returning it for a value without a row would pass for a real commission basis.
  return To(kTEnumComissaoSobre_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

}  // namespace vx::enums
