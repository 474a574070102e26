// generated from tools/gen/enums data (tables/payment.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_payment.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// TipoMeioToStr and TipoMeioFromStr both search this one table, so each code must stay unique;
// with a duplicate, one of the two means could no longer be read back. The code does not follow
// from the enumerator's value: tmPosDebito has the value 8 and the code "1".
constexpr auto kTEnumTipoMeio_code = std::to_array<Entry<::vx::enums::TEnumTipoMeio, std::string_view>>({
    {tmQualquer, "Q"},
    {tmCheque, "H"},
    {tmOutros, "O"},
    {tmBoleto, "B"},
    {tmCarteiraCarne, "N"},
    {tmTEFs, "T"},
    {tmCartaoDebito, "D"},
    {tmCartaoCredito, "C"},
    {tmPosDebito, "1"},
    {tmPosCredito, "2"},
    {tmMoedaCorrente, "R"},
    {tmMoedaEstrangeira, "E"},
    {tmContaCorrente, "F"},
    {tmValeCompra, "V"},
    {tmPendencia, "9"},
    {tmFidelidade, "I"},
    {tmValePresenteViaTEF, "P"},
    {tmValePresenteNativo, "S"},
    {tmDepositoBancario, "3"},
    {tmPagamentoInstantaneo, "4"},
    {tmTransfBancario, "5"},
    {tmProgramaFidelidade, "6"},
});
// Evaluated by the compiler, at no cost at run time. CoversAll guards the tables that hold one row
// for each enumerator; those that leave one out or repeat one are checked by size and
// InDeclarationOrder instead.
static_assert(CoversAll(kTEnumTipoMeio_code));

// Output only: TipoMeio reads this table and no converter here parses its texts, so rewording a
// label does not affect what TipoMeioFromStr accepts.
constexpr auto kTEnumTipoMeio_desc = std::to_array<Entry<::vx::enums::TEnumTipoMeio, std::string_view>>({
    {tmQualquer, "Q - Qualquer"},
    {tmCheque, "H - Cheque"},
    {tmOutros, "O - Outros"},
    {tmBoleto, "B - Boleto"},
    {tmCarteiraCarne, "N - Carteira/Carnê"},
    {tmTEFs, "T - TEFs"},
    {tmCartaoDebito, "D - Cartão Débito"},
    {tmCartaoCredito, "C - Cartão Crédito"},
    {tmPosDebito, "1 - Débito via POS"},
    {tmPosCredito, "2 - Crédito via POS"},
    {tmMoedaCorrente, "R - Moeda Corrente"},
    {tmMoedaEstrangeira, "E - Moeda Estrangeira"},
    {tmContaCorrente, "F - Conta Corrente"},
    {tmValeCompra, "V - Vale Compra"},
    {tmPendencia, "P - Pendência"},
    {tmFidelidade, "I - Fidelidade"},
    {tmValePresenteViaTEF, "R - Vale Presente via TEF"},
    {tmValePresenteNativo, "S - Vale Presente Nativo"},
    {tmDepositoBancario, "3 - Depósito Bancário"},
    {tmPagamentoInstantaneo, "4 - Pagamento Instantâneo (PIX)"},
    {tmTransfBancario, "5 - Transferência bancária, Carteira Digital"},
    {tmProgramaFidelidade, "6 - Programa de fidelidade, Cashback, Crédito Virtual"},
});
static_assert(CoversAll(kTEnumTipoMeio_desc));

// Same labels as in the table before, without the leading character and dash. They are stored
// separately and not cut out of the longer text, so a renamed means has to be changed in both
// tables. Accented letters can take more than one byte: in UTF-8 "Carnê" has 5 letters and 6
// bytes, which matters when padding columns by size().
constexpr auto kTEnumTipoMeio_nome = std::to_array<Entry<::vx::enums::TEnumTipoMeio, std::string_view>>({
    {tmQualquer, "Qualquer"},
    {tmCheque, "Cheque"},
    {tmOutros, "Outros"},
    {tmBoleto, "Boleto"},
    {tmCarteiraCarne, "Carteira/Carnê"},
    {tmTEFs, "TEFs"},
    {tmCartaoDebito, "Cartão Débito"},
    {tmCartaoCredito, "Cartão Crédito"},
    {tmPosDebito, "Débito via POS"},
    {tmPosCredito, "Crédito via POS"},
    {tmMoedaCorrente, "Moeda Corrente"},
    {tmMoedaEstrangeira, "Moeda Estrangeira"},
    {tmContaCorrente, "Conta Corrente"},
    {tmValeCompra, "Vale Compra"},
    {tmPendencia, "Pendência"},
    {tmFidelidade, "Fidelidade"},
    {tmValePresenteViaTEF, "Vale Presente via TEF"},
    {tmValePresenteNativo, "Vale Presente Nativo"},
    {tmDepositoBancario, "Depósito Bancário"},
    {tmPagamentoInstantaneo, "Pagamento Instantâneo (PIX)"},
    {tmTransfBancario, "Transferência bancária, Carteira Digital"},
    {tmProgramaFidelidade, "Programa de fidelidade, Cashback, Crédito Virtual"},
});
static_assert(CoversAll(kTEnumTipoMeio_nome));

// Many means share one fiscal kind, so this table works in one direction only: tmTEFs,
// tmCartaoCredito and tmPosCredito all become tfCartaoCredito, and six means end in tfOutros.
// tfValeAlimentacao, tfValeRefeicao, tfValeCombustivel and tfSemPagamento are not the target of
// any row, so they cannot come out of TipoPagamentoFromTipoMeio.
constexpr auto kTEnumTipoMeio_pag = std::to_array<Entry<::vx::enums::TEnumTipoMeio, ::vx::enums::TEnumTipoPagamento>>({
    {tmQualquer, tfOutros},
    {tmCheque, tfCheque},
    {tmOutros, tfOutros},
    {tmBoleto, tfBoletoBancario},
    {tmCarteiraCarne, tfCreditoLoja},
    {tmTEFs, tfCartaoCredito},
    {tmCartaoDebito, tfCartaoDebito},
    {tmCartaoCredito, tfCartaoCredito},
    {tmPosDebito, tfCartaoDebito},
    {tmPosCredito, tfCartaoCredito},
    {tmMoedaCorrente, tfDinheiro},
    {tmMoedaEstrangeira, tfDinheiro},
    {tmContaCorrente, tfCreditoLoja},
    {tmValeCompra, tfValepresente},
    {tmPendencia, tfOutros},
    {tmFidelidade, tfOutros},
    {tmValePresenteViaTEF, tfOutros},
    {tmValePresenteNativo, tfOutros},
    {tmDepositoBancario, tfDepositoBancario},
    {tmPagamentoInstantaneo, tfPagamentoInstantaneo},
    {tmTransfBancario, tfTransfBancario},
    {tmProgramaFidelidade, tfProgramaFidelidade},
});
static_assert(CoversAll(kTEnumTipoMeio_pag));

// The codes are text of two characters, leading zero included, and have gaps, so they cannot be
// computed from the enumerator: tfCreditoLoja has the value 4 and the code "05", the next one has
// the value 5 and the code "10".
constexpr auto kTEnumTipoPagamento_code = std::to_array<Entry<::vx::enums::TEnumTipoPagamento, std::string_view>>({
    {tfDinheiro, "01"},
    {tfCheque, "02"},
    {tfCartaoCredito, "03"},
    {tfCartaoDebito, "04"},
    {tfCreditoLoja, "05"},
    {tfValeAlimentacao, "10"},
    {tfValeRefeicao, "11"},
    {tfValepresente, "12"},
    {tfValeCombustivel, "13"},
    {tfBoletoBancario, "15"},
    {tfDepositoBancario, "16"},
    {tfPagamentoInstantaneo, "17"},
    {tfTransfBancario, "18"},
    {tfProgramaFidelidade, "19"},
    {tfSemPagamento, "90"},
    {tfOutros, "99"},
});
static_assert(CoversAll(kTEnumTipoPagamento_code));

// Used for writing numbers. Up to bcCabal the number equals the enumerator's value; bcOutros
// breaks the pattern with the value 10 and the number 99, so a cast is no substitute for the
// lookup.
constexpr auto kTEnumBandeiraCartao_int = std::to_array<Entry<::vx::enums::TEnumBandeiraCartao, int32_t>>({
    {bcVazio, 0},
    {bcVisa, 1},
    {bcMastercard, 2},
    {bcAmericanExpress, 3},
    {bcSorocred, 4},
    {bcDinersClub, 5},
    {bcElo, 6},
    {bcHipercard, 7},
    {bcAura, 8},
    {bcCabal, 9},
    {bcOutros, 99},
});
static_assert(CoversAll(kTEnumBandeiraCartao_int));

// Used by BandeiraCartaoToStr. Some texts are shorter than the brand's name, such as "MASTER" and
// "AMEX", so do not compare them with the enumerator names in kNames.
constexpr auto kTEnumBandeiraCartao_code = std::to_array<Entry<::vx::enums::TEnumBandeiraCartao, std::string_view>>({
    {bcVazio, ""},
    {bcVisa, "VISA"},
    {bcMastercard, "MASTER"},
    {bcAmericanExpress, "AMEX"},
    {bcSorocred, "SOROCRED"},
    {bcDinersClub, "DINERS"},
    {bcElo, "ELO"},
    {bcHipercard, "HIPERCARD"},
    {bcAura, "AURA"},
    {bcCabal, "CABAL"},
    {bcOutros, "OUTRO"},
});
static_assert(CoversAll(kTEnumBandeiraCartao_code));

// Used for reading numbers. It repeats the writing table and adds 17 as a second number for
// bcOutros. Reading 17 gives bcOutros, and writing that gives 99, so the number does not survive a
// round trip. The extra row stays out of the writing table, where bcOutros needs a single answer.
constexpr auto kTEnumBandeiraCartao_BandeiraCartaoFromInt = std::to_array<Entry<::vx::enums::TEnumBandeiraCartao, int32_t>>({
    {bcVazio, 0},
    {bcVisa, 1},
    {bcMastercard, 2},
    {bcAmericanExpress, 3},
    {bcSorocred, 4},
    {bcDinersClub, 5},
    {bcElo, 6},
    {bcHipercard, 7},
    {bcAura, 8},
    {bcCabal, 9},
    {bcOutros, 99},
    {bcOutros, 17},
});
// The size is 12 for 11 brands because bcOutros has two rows; that repetition is also why
// alternatives is passed as true.
static_assert(kTEnumBandeiraCartao_BandeiraCartaoFromInt.size() == 12 && InDeclarationOrder(kTEnumBandeiraCartao_BandeiraCartaoFromInt, /*alternatives=*/true));

// ucNaoInformado has no row here or in the integer table below, so the three UsoCaixa converters
// treat it as having no counterpart.
constexpr auto kTEnumUsoCaixa_desc = std::to_array<Entry<::vx::enums::TEnumUsoCaixa, std::string_view>>({
    {ucSangria, "0 - Sangria"},
    {ucReforco, "1 - Reforço"},
    {ucRessarcimentoValeCompra, "2 - Ressarcimento de Vale Compra"},
});
// The size is spelled out as 3 against the 4 enumerators, so the gap is deliberate and a lost row
// still stops the build.
static_assert(kTEnumUsoCaixa_desc.size() == 3 && InDeclarationOrder(kTEnumUsoCaixa_desc));

// Each code is one less than the enumerator's value, because ucNaoInformado takes the value 0:
// ucSangria has the value 1 and the code 0. A cast in either direction would therefore pick the
// wrong purpose.
constexpr auto kTEnumUsoCaixa_int = std::to_array<Entry<::vx::enums::TEnumUsoCaixa, int32_t>>({
    {ucSangria, 0},
    {ucReforco, 1},
    {ucRessarcimentoValeCompra, 2},
});
static_assert(kTEnumUsoCaixa_int.size() == 3 && InDeclarationOrder(kTEnumUsoCaixa_int));

// The tenth origin uses the letter T, which keeps each code one character wide. Treat the codes as
// text, since parsing them as numbers would fail on that row.
constexpr auto kTEnumCaixaOrigem_code = std::to_array<Entry<::vx::enums::TEnumCaixaOrigem, std::string_view>>({
    {coVenda, "1"},
    {coRecebimento, "2"},
    {coSangria, "3"},
    {coReforco, "4"},
    {coDeposito, "5"},
    {coRetirada, "6"},
    {coRecebimentoDevolucao, "7"},
    {coDevolucaoVendas, "8"},
    {coDiferenca, "9"},
    {coRecebimentoTerceiro, "T"},
});
static_assert(CoversAll(kTEnumCaixaOrigem_code));

// The leading character of each label repeats the code from the table above. The assertion does
// not compare the two tables' texts, so a changed code has to be changed here as well.
constexpr auto kTEnumCaixaOrigem_desc = std::to_array<Entry<::vx::enums::TEnumCaixaOrigem, std::string_view>>({
    {coVenda, "1 - Venda"},
    {coRecebimento, "2 - Recebimento"},
    {coSangria, "3 - Sangria"},
    {coReforco, "4 - Reforço"},
    {coDeposito, "5 - Depósito"},
    {coRetirada, "6 - Retirada"},
    {coRecebimentoDevolucao, "7 - Recebimento de devolução"},
    {coDevolucaoVendas, "8 - Devolução de vendas"},
    {coDiferenca, "9 - Diferença"},
    {coRecebimentoTerceiro, "T - Recebimento de terceiro"},
});
static_assert(CoversAll(kTEnumCaixaOrigem_desc));

// Serves SolucaoPendenciaToStr only; reading goes through the shorter table that follows.
constexpr auto kTEnumSolucaoPendencia_code = std::to_array<Entry<::vx::enums::TEnumSolucaoPendencia, std::string_view>>({
    {spCancelamentoTransacao, "C"},
    {spFechamentoCaixa, "F"},
    {spRecebimentoPendencia, "R"},
    {spEstornoRecebimento, "E"},
    {spDesfazResolucao, "D"},
    {spDesfazEstorno, "X"},
    {spNaoDefinida, ""},
});
static_assert(CoversAll(kTEnumSolucaoPendencia_code));

// Same rows as the writing table without spNaoDefinida, so no text can be read as spNaoDefinida.
// Adding a solution means adding it to both tables.
constexpr auto kTEnumSolucaoPendencia_SolucaoPendenciaFromStr = std::to_array<Entry<::vx::enums::TEnumSolucaoPendencia, std::string_view>>({
    {spCancelamentoTransacao, "C"},
    {spFechamentoCaixa, "F"},
    {spRecebimentoPendencia, "R"},
    {spEstornoRecebimento, "E"},
    {spDesfazResolucao, "D"},
    {spDesfazEstorno, "X"},
});
// Six rows against seven enumerators, which is why CoversAll is not used for this table.
static_assert(kTEnumSolucaoPendencia_SolucaoPendenciaFromStr.size() == 6 && InDeclarationOrder(kTEnumSolucaoPendencia_SolucaoPendenciaFromStr));

constexpr auto kTEnumSolucaoPendencia_desc = std::to_array<Entry<::vx::enums::TEnumSolucaoPendencia, std::string_view>>({
    {spCancelamentoTransacao, "C - Cancelamento da Transação"},
    {spFechamentoCaixa, "F - Fechamento de caixa"},
    {spRecebimentoPendencia, "R - Recebimento de pendência"},
    {spEstornoRecebimento, "E - Estorno de recebimento"},
    {spDesfazResolucao, "D - Desfaz resolução"},
    {spDesfazEstorno, "X - Desfaz Estorno"},
    {spNaoDefinida, ""},
});
static_assert(CoversAll(kTEnumSolucaoPendencia_desc));

// Searched in both directions, by TipoPortadorToStr and TipoPortadorFromStr, so the letters must
// differ from each other. Letters are not shared across enumerations: "C" is tpCartoes here and
// tmCartaoCredito among the means of payment.
constexpr auto kTEnumTipoPortador_code = std::to_array<Entry<::vx::enums::TEnumTipoPortador, std::string_view>>({
    {tpBancos, "B"},
    {tpCartoes, "C"},
    {tpECF, "E"},
    {tpLimites, "L"},
    {tpOutros, "O"},
    {tpPortadores, "P"},
});
static_assert(CoversAll(kTEnumTipoPortador_code));

constexpr auto kTEnumTipoPortador_desc = std::to_array<Entry<::vx::enums::TEnumTipoPortador, std::string_view>>({
    {tpBancos, "B - Bancos"},
    {tpCartoes, "C - Cartões de Crédito"},
    {tpECF, "E - ECFs"},
    {tpLimites, "L - Limites C/C"},
    {tpOutros, "O - Outros"},
    {tpPortadores, "P - Portadores"},
});
static_assert(CoversAll(kTEnumTipoPortador_desc));

// Serves both directions. "S" gives ttfSimples, which is also what FlagFinanceiroFromStr falls
// back to, so a result of ttfSimples does not prove that "S" was read.
constexpr auto kTEnumFlagFinanceiro_code = std::to_array<Entry<::vx::enums::TEnumFlagFinanceiro, std::string_view>>({
    {tfReforcoConfirmado, "R"},
    {tfReforcoEmAberto, "A"},
    {tfReforcoSangria, "I"},
    {ttfSimples, "S"},
});
static_assert(CoversAll(kTEnumFlagFinanceiro_code));

// The words "Positivo" and "Negativo" are label text only; no converter here applies a sign to an
// amount.
constexpr auto kTEnumFlagFinanceiro_desc = std::to_array<Entry<::vx::enums::TEnumFlagFinanceiro, std::string_view>>({
    {tfReforcoConfirmado, "R - Reforço Confirmado"},
    {tfReforcoEmAberto, "A - Reforço em Aberto(Positivo)"},
    {tfReforcoSangria, "I - Reforço Sangria(Negativo)"},
    {ttfSimples, "S - Simples(Não Identificada)"},
});
static_assert(CoversAll(kTEnumFlagFinanceiro_desc));

// Numbers and enumerator values coincide here, yet the lookup still matters when reading: a cast
// would turn 7 into a TEnumTipoIntegracaoPagamento that no enumerator names, while the table has
// no row for it and the fallback applies.
constexpr auto kTEnumTipoIntegracaoPagamento_int = std::to_array<Entry<::vx::enums::TEnumTipoIntegracaoPagamento, int32_t>>({
    {tiVazio, 0},
    {tiIntegradoTEF, 1},
    {tiNaoIntegradoPOS, 2},
});
static_assert(CoversAll(kTEnumTipoIntegracaoPagamento_int));

}  // namespace

// All 22 means have a row, so the fallback is reached only by a value that no enumerator names.
// Such values are possible because the underlying type is uint8_t and a cast can store, say, 200.
std::string EnumsPayment::TipoMeioToStr(::vx::enums::TEnumTipoMeio pEnum) {
  // The tables hold views of string literals, which live for the whole program; the caller
  // receives a std::string of its own.
  return ToText(kTEnumTipoMeio_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoMeio EnumsPayment::TipoMeioFromStr(std::string_view pValor) {
  // Reading is stricter than writing: text without a row takes the Fail branch with
  // Message::kValue and is not turned into tmQualquer or tmOutros.
  return FromText(kTEnumTipoMeio_code, pValor, OrElse<::vx::enums::TEnumTipoMeio>::Fail(Message::kValue));
}

std::string EnumsPayment::TipoMeio(::vx::enums::TEnumTipoMeio pEnum) {
  return ToText(kTEnumTipoMeio_desc, pEnum, OrElse<std::string_view>::Give(""));
}

// Differs from TipoMeio only in the table it searches, the one whose labels have no leading
// character.
std::string EnumsPayment::TipoMeioDescricao(::vx::enums::TEnumTipoMeio pEnum) {
  return ToText(kTEnumTipoMeio_nome, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoPagamento EnumsPayment::TipoPagamentoFromTipoMeio(::vx::enums::TEnumTipoMeio pEnum) {
  // Feeds TipoPagamentoToStr when the fiscal code of a means is needed: tmPosDebito gives
  // tfCartaoDebito, which gives "04". The fallback tfOutros is also a regular result, so the
  // caller cannot tell the two cases apart.
  return To(kTEnumTipoMeio_pag, pEnum, OrElse<::vx::enums::TEnumTipoPagamento>::Give(tfOutros));
}

std::string EnumsPayment::TipoPagamentoToStr(::vx::enums::TEnumTipoPagamento pEnum) {
  return ToText(kTEnumTipoPagamento_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoPagamento EnumsPayment::TipoPagamentoFromStr(std::string_view pValor) {
  // Accepts unknown codes, unlike TipoMeioFromStr, and this loses information: "14" has no row, so
  // it becomes tfOutros, and writing that back gives "99". Keep the original text if it must be
  // passed on unchanged.
  return FromText(kTEnumTipoPagamento_code, pValor, OrElse<::vx::enums::TEnumTipoPagamento>::Give(tfOutros));
}

int32_t EnumsPayment::BandeiraCartaoToInt(::vx::enums::TEnumBandeiraCartao pEnum) {
  // A number has no neutral fallback here, since 0 already stands for bcVazio, so a value without
  // a row takes the Fail branch.
  return To(kTEnumBandeiraCartao_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

std::string EnumsPayment::BandeiraCartaoToStr(::vx::enums::TEnumBandeiraCartao pEnum) {
  return ToText(kTEnumBandeiraCartao_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumBandeiraCartao EnumsPayment::BandeiraCartaoFromInt(int32_t pValor) {
  // Searches the reading table with its extra row, so both 99 and 17 give bcOutros. Other numbers
  // without a row, such as 10, take the Fail branch and do not become bcOutros.
  return From(kTEnumBandeiraCartao_BandeiraCartaoFromInt, pValor, OrElse<::vx::enums::TEnumBandeiraCartao>::Fail(Message::kValue));
}

std::string EnumsPayment::UsoCaixa(::vx::enums::TEnumUsoCaixa pEnum) {
  // Takes the Fail branch even though it only produces a label, unlike the other label functions
  // here. An ordinary enumerator can trigger it: ucNaoInformado has no row, so callers must test
  // for it first.
  return ToText(kTEnumUsoCaixa_desc, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier2));
}

::vx::enums::TEnumUsoCaixa EnumsPayment::UsoCaixaFromInt(int32_t pValor) {
  // Accepts 0, 1 and 2. Zero means ucSangria and not ucNaoInformado, so a number that defaulted to
  // 0 reads as a withdrawal.
  return From(kTEnumUsoCaixa_int, pValor, OrElse<::vx::enums::TEnumUsoCaixa>::Fail(Message::kValue));
}

int32_t EnumsPayment::UsoCaixaToInt(::vx::enums::TEnumUsoCaixa pEnum) {
  // Subject to the same condition as UsoCaixa: ucNaoInformado has no number and takes the Fail
  // branch.
  return To(kTEnumUsoCaixa_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier2));
}

std::string EnumsPayment::CaixaOrigemToStr(::vx::enums::TEnumCaixaOrigem pEnum) {
  return ToText(kTEnumCaixaOrigem_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumCaixaOrigem EnumsPayment::CaixaOrigemFromStr(std::string_view pValor) {
  // Unknown text counts as a sale: "0" has no row, gives coVenda, and would be written back as
  // "1". A caller that must notice a bad origin has to check the text before this call.
  return FromText(kTEnumCaixaOrigem_code, pValor, OrElse<::vx::enums::TEnumCaixaOrigem>::Give(coVenda));
}

std::string EnumsPayment::CaixaOrigem(::vx::enums::TEnumCaixaOrigem pEnum) {
  return ToText(kTEnumCaixaOrigem_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPayment::SolucaoPendenciaToStr(::vx::enums::TEnumSolucaoPendencia pEnum) {
  // Uses the seven-row table, so spNaoDefinida can be written although SolucaoPendenciaFromStr
  // cannot produce it.
  return ToText(kTEnumSolucaoPendencia_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSolucaoPendencia EnumsPayment::SolucaoPendenciaFromStr(std::string_view pValor) {
  // Text outside the six rows takes the Fail branch. A caller that may hold an undecided solution
  // has to handle that case itself and assign spNaoDefinida directly.
  return FromText(kTEnumSolucaoPendencia_SolucaoPendenciaFromStr, pValor, OrElse<::vx::enums::TEnumSolucaoPendencia>::Fail(Message::kValue));
}

std::string EnumsPayment::SolucaoPendencia(::vx::enums::TEnumSolucaoPendencia pEnum) {
  return ToText(kTEnumSolucaoPendencia_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPayment::TipoPortadorToStr(::vx::enums::TEnumTipoPortador pEnum) {
  return ToText(kTEnumTipoPortador_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoPortador EnumsPayment::TipoPortadorFromStr(std::string_view pValor) {
  // An unknown letter takes the Fail branch; tpOutros is given only for its own code "O".
  return FromText(kTEnumTipoPortador_code, pValor, OrElse<::vx::enums::TEnumTipoPortador>::Fail(Message::kValue));
}

std::string EnumsPayment::TipoPortador(::vx::enums::TEnumTipoPortador pEnum) {
  return ToText(kTEnumTipoPortador_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPayment::FlagFinanceiroToStr(::vx::enums::TEnumFlagFinanceiro pEnum) {
  return ToText(kTEnumFlagFinanceiro_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumFlagFinanceiro EnumsPayment::FlagFinanceiroFromStr(std::string_view pValor) {
  // Unknown text becomes ttfSimples, whose label reads "Não Identificada", so an unrecognised flag
  // is not taken for a supply or a withdrawal.
  return FromText(kTEnumFlagFinanceiro_code, pValor, OrElse<::vx::enums::TEnumFlagFinanceiro>::Give(ttfSimples));
}

std::string EnumsPayment::FlagFinanceiro(::vx::enums::TEnumFlagFinanceiro pEnum) {
  return ToText(kTEnumFlagFinanceiro_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsPayment::TipoIntegracaoPagamentoToInt(::vx::enums::TEnumTipoIntegracaoPagamento pEnum) {
  // The three enumerators all have a number, so only a value from outside the enumeration, such as
  // a cast 3, reaches the Fail branch.
  return To(kTEnumTipoIntegracaoPagamento_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumTipoIntegracaoPagamento EnumsPayment::TipoIntegracaoPagamentoFromInt(int32_t pValor) {
  // Only 0, 1 and 2 are accepted. Zero is a valid input that gives tiVazio, so an empty
  // integration kind is not treated as a failure.
  return From(kTEnumTipoIntegracaoPagamento_int, pValor, OrElse<::vx::enums::TEnumTipoIntegracaoPagamento>::Fail(Message::kValue));
}

}  // namespace vx::enums
