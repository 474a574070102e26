// generated from tools/gen/enums data (tables/document_states.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_document_states.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// The same rows serve both directions: SituacaoDocEmitido goes from state to letter and
// SituacaoDocEmitidoFromStr from letter to state. A letter must therefore appear only once in the
// table, or reading it back would be ambiguous.
constexpr auto kTEnumSituacaoDocEmitido_code = std::to_array<Entry<::vx::enums::TEnumSituacaoDocEmitido, std::string_view>>({
    {tfCancelada, "C"},
    {tfAberta, "A"},
    {tfQuitada, "Q"},
    {tfIncompleta, "I"},
});
// Checked while compiling, so a state left without a row stops the build instead of reaching the
// fall-back of a converter at run time.
static_assert(CoversAll(kTEnumSituacaoDocEmitido_code));

// Letters have a meaning only within their own table. "C" is scVendaCanceladaNoECF here,
// tfCancelada above, and sgCancelada and ogCancelamento further down, so a stored letter must go
// to the converter of its own field.
constexpr auto kTEnumSituacaoCancelamento_code = std::to_array<Entry<::vx::enums::TEnumSituacaoCancelamento, std::string_view>>({
    {scVendaCanceladaNoECF, "C"},
    {scDevolucao, "D"},
    {scTransacaoCancelada, "T"},
    {scOutros, "O"},
    {scEstornado, "E"},
});
static_assert(CoversAll(kTEnumSituacaoCancelamento_code));

// Each label repeats the code of the table above, as in "D" and "D - Devolução", so a changed code
// has to be changed in both. Labels are for output only: no converter here reads one back.
constexpr auto kTEnumSituacaoCancelamento_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoCancelamento, std::string_view>>({
    {scVendaCanceladaNoECF, "C - Venda Cancelada no ECF"},
    {scDevolucao, "D - Devolução"},
    {scTransacaoCancelada, "T - Transação Cancelada"},
    {scOutros, "O - Outros"},
    {scEstornado, "E - Estornado"},
});
static_assert(CoversAll(kTEnumSituacaoCancelamento_desc));

// The codes are digits held as text, so they pass through the text converters and not the integer
// ones. ocNulo has a row as well because CoversAll checks the table as a whole.
constexpr auto kTEnumOrigemCancelamento_code = std::to_array<Entry<::vx::enums::TEnumOrigemCancelamento, std::string_view>>({
    {ocCheckout, "1"},
    {ocBackoffice, "2"},
    {ocNulo, ""},
});
static_assert(CoversAll(kTEnumOrigemCancelamento_code));

constexpr auto kTEnumOrigemCancelamento_desc = std::to_array<Entry<::vx::enums::TEnumOrigemCancelamento, std::string_view>>({
    {ocCheckout, "1 - Checkout"},
    {ocBackoffice, "2 - Backoffice"},
    {ocNulo, ""},
});
static_assert(CoversAll(kTEnumOrigemCancelamento_desc));

// The "0" is a character among letters, not a number. It marks the case where the check does not
// apply, whereas "D" is a real answer that stays in doubt.
constexpr auto kTEnumCancelamentoSefaz_code = std::to_array<Entry<::vx::enums::TEnumCancelamentoSefaz, std::string_view>>({
    {csNaoSeAplica, "0"},
    {csAutenticado, "A"},
    {csNaoAutenticado, "N"},
    {csDuvida, "D"},
});
static_assert(CoversAll(kTEnumCancelamentoSefaz_code));

constexpr auto kTEnumCancelamentoSefaz_desc = std::to_array<Entry<::vx::enums::TEnumCancelamentoSefaz, std::string_view>>({
    {csNaoSeAplica, "0 - Não se aplica"},
    {csAutenticado, "A - Autenticado"},
    {csNaoAutenticado, "N - Não autenticado"},
    {csDuvida, "D - Dúvida"},
});
static_assert(CoversAll(kTEnumCancelamentoSefaz_desc));

// The digits skip 7: fnDenegada is "6" and fnErroImportacao is "8". A code must therefore be
// looked up here and not worked out from the position of the enumerator.
constexpr auto kTEnumFlagNfe_code = std::to_array<Entry<::vx::enums::TEnumFlagNfe, std::string_view>>({
    {fnNaoEnviada, "0"},
    {fnAutorizada, "1"},
    {fnRejeitada, "2"},
    {fnCancelada, "3"},
    {fnInutilizada, "4"},
    {fnEnviandoAoSefaz, "5"},
    {fnDenegada, "6"},
    {fnErroImportacao, "8"},
    {fnNulo, ""},
});
static_assert(CoversAll(kTEnumFlagNfe_code));

// Follows the codes above with the same gap at 7. The digit in front of each label is typed text,
// not built from the code table, so nothing but care keeps the two in step.
constexpr auto kTEnumFlagNfe_desc = std::to_array<Entry<::vx::enums::TEnumFlagNfe, std::string_view>>({
    {fnNaoEnviada, "0 - Não Enviada"},
    {fnAutorizada, "1 - Autorizada"},
    {fnRejeitada, "2 - Rejeitada"},
    {fnCancelada, "3 - Cancelada"},
    {fnInutilizada, "4 - Inutilizada"},
    {fnEnviandoAoSefaz, "5 - Enviando ao Sefaz"},
    {fnDenegada, "6 - Denegada"},
    {fnErroImportacao, "8 - Erro de Importação"},
    {fnNulo, ""},
});
static_assert(CoversAll(kTEnumFlagNfe_desc));

// Digits and letters are mixed, and similar states have different codes: "N" is not processed yet
// and "0" is waiting to be sent. The digits are not those of TEnumFlagNfe either: "2" is sent in
// contingency here but rejected there.
constexpr auto kTEnumSituacaoGuarda_code = std::to_array<Entry<::vx::enums::TEnumSituacaoGuarda, std::string_view>>({
    {sgNulo, ""},
    {sgNaoProcessado, "N"},
    {sgAEnviar, "0"},
    {sgEnviado, "1"},
    {sgEnviadoContingencia, "2"},
    {sgAguardandoVerificacao, "9"},
    {sgSefazInoperante, "I"},
    {sgErroValidacao, "V"},
    {sgErroEnvio, "E"},
    {sgDenegado, "D"},
    {sgCancelada, "C"},
    {sgInutilizada, "Z"},
    {sgInutilizacaoRejeitada, "Y"},
    {sgCancelamentoRejeitado, "X"},
    {sgResumoDFe, "R"},
    {sgAguardandoDownloadDFe, "M"},
    {sgEncerrado, "F"},
    {sgProcessamentoManifestacaoPendente, "P"},
});
static_assert(CoversAll(kTEnumSituacaoGuarda_code));

// Some labels say more or less than the enumerator: sgSefazInoperante shows only "I - Inoperante",
// and sgEncerrado shows "F - MDF-e encerrado". Match on the code or the enumerator, not on the
// wording.
constexpr auto kTEnumSituacaoGuarda_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoGuarda, std::string_view>>({
    {sgNulo, ""},
    {sgNaoProcessado, "N - Não Processado"},
    {sgAEnviar, "0 - A Enviar"},
    {sgEnviado, "1 - Enviado"},
    {sgEnviadoContingencia, "2 - Enviado em Contingência"},
    {sgAguardandoVerificacao, "9 - Nota Fiscal Aguardando Verificação de Status"},
    {sgSefazInoperante, "I - Inoperante"},
    {sgErroValidacao, "V - Erro de Validação"},
    {sgErroEnvio, "E - Erro de Envio"},
    {sgDenegado, "D - Denegado"},
    {sgCancelada, "C - Cancelado"},
    {sgInutilizada, "Z - Numeração Inutilizada"},
    {sgInutilizacaoRejeitada, "Y - Inutilização Rejeitada"},
    {sgCancelamentoRejeitado, "X - Cancelamento Rejeitado"},
    {sgResumoDFe, "R - Resumo do DF-e"},
    {sgAguardandoDownloadDFe, "M - DF-e Aguardando Download XML"},
    {sgEncerrado, "F - MDF-e encerrado"},
    {sgProcessamentoManifestacaoPendente, "P - Manifesto aguardando o processamento no SEFAZ"},
});
static_assert(CoversAll(kTEnumSituacaoGuarda_desc));

// Reduces 18 storage states to the coarser invoice flag. Several states share a flag, as both
// sgErroValidacao and sgErroEnvio give fnRejeitada, so the table cannot be read backwards. Nine
// states give fnNulo, among them sgAEnviar, and no row gives fnEnviandoAoSefaz.
constexpr auto kTEnumSituacaoGuarda_flag = std::to_array<Entry<::vx::enums::TEnumSituacaoGuarda, ::vx::enums::TEnumFlagNfe>>({
    {sgNulo, fnNulo},
    {sgNaoProcessado, fnNulo},
    {sgAEnviar, fnNulo},
    {sgEnviado, fnAutorizada},
    {sgEnviadoContingencia, fnNaoEnviada},
    {sgAguardandoVerificacao, fnNulo},
    {sgSefazInoperante, fnNaoEnviada},
    {sgErroValidacao, fnRejeitada},
    {sgErroEnvio, fnRejeitada},
    {sgDenegado, fnDenegada},
    {sgCancelada, fnCancelada},
    {sgInutilizada, fnInutilizada},
    {sgInutilizacaoRejeitada, fnErroImportacao},
    {sgCancelamentoRejeitado, fnNulo},
    {sgResumoDFe, fnNulo},
    {sgAguardandoDownloadDFe, fnNulo},
    {sgEncerrado, fnNulo},
    {sgProcessamentoManifestacaoPendente, fnNulo},
});
// A state without a matching flag still needs its own fnNulo row. That makes each new storage
// state force a decision about its flag.
static_assert(CoversAll(kTEnumSituacaoGuarda_flag));

// There is no label table for the operations, so they convert only to and from their letters.
constexpr auto kTEnumOperacaoGuarda_code = std::to_array<Entry<::vx::enums::TEnumOperacaoGuarda, std::string_view>>({
    {ogNaoDefinido, "N"},
    {ogOutros, "O"},
    {ogVenda, "V"},
    {ogCancelamento, "C"},
});
static_assert(CoversAll(kTEnumOperacaoGuarda_code));

// "I" and "P" stand for printed and pending here, but for sgSefazInoperante and
// sgProcessamentoManifestacaoPendente in the storage table.
constexpr auto kTEnumSitImpressaoEstorno_code = std::to_array<Entry<::vx::enums::TEnumSitImpressaoEstorno, std::string_view>>({
    {sieImpressa, "I"},
    {siePendente, "P"},
    {sieNulo, ""},
});
static_assert(CoversAll(kTEnumSitImpressaoEstorno_code));

constexpr auto kTEnumSitImpressaoEstorno_desc = std::to_array<Entry<::vx::enums::TEnumSitImpressaoEstorno, std::string_view>>({
    {sieImpressa, "I - Impressa"},
    {siePendente, "P - Pendente para Impressão"},
    {sieNulo, ""},
});
static_assert(CoversAll(kTEnumSitImpressaoEstorno_desc));

// The long enumerator names have no effect on the codes, which are single letters. This table also
// serves both directions, and both fail on a value that has no row.
constexpr auto kTEnumSituacaoNotaMultiplasFiliais_code = std::to_array<Entry<::vx::enums::TEnumSituacaoNotaMultiplasFiliais, std::string_view>>({
    {TEnumSituacaoNotaMultiplasFiliais_Aberta, "A"},
    {TEnumSituacaoNotaMultiplasFiliais_Pendente, "P"},
    {TEnumSituacaoNotaMultiplasFiliais_Finalizado, "F"},
});
static_assert(CoversAll(kTEnumSituacaoNotaMultiplasFiliais_code));

// The second column is int32_t, so this table is used with To and From instead of ToText and
// FromText. The undefined state is -1, which is why the column has to be signed.
constexpr auto kTEnumSituacaoDocumentoSAT_int = std::to_array<Entry<::vx::enums::TEnumSituacaoDocumentoSAT, int32_t>>({
    {TEnumSituacaoDocumentoSAT_NaoDefinido, -1},
    {TEnumSituacaoDocumentoSAT_NaoVinculado, 0},
    {TEnumSituacaoDocumentoSAT_Vinculado, 1},
    {TEnumSituacaoDocumentoSAT_VinculadoComDifergencia, 2},
});
static_assert(CoversAll(kTEnumSituacaoDocumentoSAT_int));

// These labels use " = " between number and text where the other label tables use " - ". Code that
// splits a label must not assume one separator for all of them.
constexpr auto kTEnumSituacaoDocumentoSAT_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoDocumentoSAT, std::string_view>>({
    {TEnumSituacaoDocumentoSAT_NaoDefinido, "-1 = Não Definido"},
    {TEnumSituacaoDocumentoSAT_NaoVinculado, "0 = Não Vinculado"},
    {TEnumSituacaoDocumentoSAT_Vinculado, "1 = Vinculado"},
    {TEnumSituacaoDocumentoSAT_VinculadoComDifergencia, "2 = Vinculado com Divergência"},
});
static_assert(CoversAll(kTEnumSituacaoDocumentoSAT_desc));

// No enumerator stands for an unknown kind of device, so the converters of this table have nothing
// neutral to return and fail instead.
constexpr auto kTEnumTipoSAT_int = std::to_array<Entry<::vx::enums::TEnumTipoSAT, int32_t>>({
    {tsAparelhoSAT, 0},
    {tsEmuladorOffline, 1},
    {tsSDKTanca, 2},
});
static_assert(CoversAll(kTEnumTipoSAT_int));

}  // namespace

// Despite the plain name this returns the code letter, not a label: tfQuitada gives "Q". For most
// other types in this source the name without ToStr returns the descriptive text.
std::string EnumsDocumentStates::SituacaoDocEmitido(::vx::enums::TEnumSituacaoDocEmitido pEnum) {
  // The table holds string_view entries, but the method returns a std::string, so the caller owns
  // its result. The Give value is used for an enum value that has no row, such as a number cast to
  // the type.
  return ToText(kTEnumSituacaoDocEmitido_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoDocEmitido EnumsDocumentStates::SituacaoDocEmitidoFromStr(std::string_view pSituacao) {
  // Fails with Message::kValue on an unknown letter, because none of the four states could be
  // assumed without changing what the document is.
  return FromText(kTEnumSituacaoDocEmitido_code, pSituacao, OrElse<::vx::enums::TEnumSituacaoDocEmitido>::Fail(Message::kValue));
}

std::string EnumsDocumentStates::SituacaoCancelamentoToStr(::vx::enums::TEnumSituacaoCancelamento pEnum) {
  return ToText(kTEnumSituacaoCancelamento_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoCancelamento EnumsDocumentStates::SituacaoCancelamentoFromStr(std::string_view pValor) {
  // An unknown letter becomes scEstornado instead of an error. Reading "X" and writing the result
  // back gives "E", so the original text is lost and cannot be told from a real "E".
  return FromText(kTEnumSituacaoCancelamento_code, pValor, OrElse<::vx::enums::TEnumSituacaoCancelamento>::Give(scEstornado));
}

std::string EnumsDocumentStates::SituacaoCancelamento(::vx::enums::TEnumSituacaoCancelamento pEnum) {
  // Reads the label table, so scOutros gives "O - Outros" where SituacaoCancelamentoToStr gives
  // "O". Only the latter can be passed to SituacaoCancelamentoFromStr.
  return ToText(kTEnumSituacaoCancelamento_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsDocumentStates::OrigemCancelamentoToStr(::vx::enums::TEnumOrigemCancelamento pEnum) {
  return ToText(kTEnumOrigemCancelamento_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumOrigemCancelamento EnumsDocumentStates::OrigemCancelamentoFromStr(std::string_view pValor) {
  // Text that matches neither origin gives ocNulo, so a caller that must reject bad input has to
  // check for ocNulo itself.
  return FromText(kTEnumOrigemCancelamento_code, pValor, OrElse<::vx::enums::TEnumOrigemCancelamento>::Give(ocNulo));
}

std::string EnumsDocumentStates::OrigemCancelamento(::vx::enums::TEnumOrigemCancelamento pEnum) {
  return ToText(kTEnumOrigemCancelamento_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsDocumentStates::CancelamentoSefazToStr(::vx::enums::TEnumCancelamentoSefaz pEnum) {
  return ToText(kTEnumCancelamentoSefaz_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumCancelamentoSefaz EnumsDocumentStates::CancelamentoSefazFromStr(std::string_view pValor) {
  // Unknown text reads as csNaoSeAplica, the same result as a stored "0". It does not become
  // csDuvida, which only "D" gives.
  return FromText(kTEnumCancelamentoSefaz_code, pValor, OrElse<::vx::enums::TEnumCancelamentoSefaz>::Give(csNaoSeAplica));
}

std::string EnumsDocumentStates::CancelamentoSefaz(::vx::enums::TEnumCancelamentoSefaz pEnum) {
  return ToText(kTEnumCancelamentoSefaz_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsDocumentStates::FlagNfeToStr(::vx::enums::TEnumFlagNfe pEnum) {
  return ToText(kTEnumFlagNfe_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumFlagNfe EnumsDocumentStates::FlagNfeFromStr(std::string_view pValor) {
  // A digit without a row is not an error: "7" falls in the gap of the table and gives fnNulo.
  return FromText(kTEnumFlagNfe_code, pValor, OrElse<::vx::enums::TEnumFlagNfe>::Give(fnNulo));
}

std::string EnumsDocumentStates::FlagNfe(::vx::enums::TEnumFlagNfe pEnum) {
  return ToText(kTEnumFlagNfe_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsDocumentStates::SituacaoGuardaToStr(::vx::enums::TEnumSituacaoGuarda pEnum) {
  return ToText(kTEnumSituacaoGuarda_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoGuarda EnumsDocumentStates::SituacaoGuardaFromStr(std::string_view pValor) {
  // Unrecognised codes give sgNulo, which FlagNfeFromSituacaoGuarda then turns into fnNulo, so a
  // bad code passes through both steps without an error.
  return FromText(kTEnumSituacaoGuarda_code, pValor, OrElse<::vx::enums::TEnumSituacaoGuarda>::Give(sgNulo));
}

std::string EnumsDocumentStates::SituacaoGuarda(::vx::enums::TEnumSituacaoGuarda pEnum) {
  return ToText(kTEnumSituacaoGuarda_desc, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumFlagNfe EnumsDocumentStates::FlagNfeFromSituacaoGuarda(::vx::enums::TEnumSituacaoGuarda pEnum) {
  // Maps enum to enum, so the result still needs FlagNfeToStr for storage. A stored "2" reads as
  // sgEnviadoContingencia, maps to fnNaoEnviada and is written as "0". Copying the character
  // across would have meant rejected.
  return To(kTEnumSituacaoGuarda_flag, pEnum, OrElse<::vx::enums::TEnumFlagNfe>::Give(fnNulo));
}

std::string EnumsDocumentStates::OperacaoGuardaToStr(::vx::enums::TEnumOperacaoGuarda pEnum) {
  return ToText(kTEnumOperacaoGuarda_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumOperacaoGuarda EnumsDocumentStates::OperacaoGuardaFromStr(std::string_view pValor) {
  // Unknown text becomes ogOutros and not ogNaoDefinido, which comes only from "N". Reading "X"
  // and writing it back therefore gives "O".
  return FromText(kTEnumOperacaoGuarda_code, pValor, OrElse<::vx::enums::TEnumOperacaoGuarda>::Give(ogOutros));
}

std::string EnumsDocumentStates::SitImpressaoEstornoToStr(::vx::enums::TEnumSitImpressaoEstorno pEnum) {
  return ToText(kTEnumSitImpressaoEstorno_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSitImpressaoEstorno EnumsDocumentStates::SitImpressaoEstornoFromStr(std::string_view pValor) {
  // Anything other than the listed codes gives sieNulo, so unknown text is not taken as pending
  // and does not look like a reversal still to be printed.
  return FromText(kTEnumSitImpressaoEstorno_code, pValor, OrElse<::vx::enums::TEnumSitImpressaoEstorno>::Give(sieNulo));
}

std::string EnumsDocumentStates::SitImpressaoEstorno(::vx::enums::TEnumSitImpressaoEstorno pEnum) {
  return ToText(kTEnumSitImpressaoEstorno_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsDocumentStates::SituacaoNotaMultiplasFiliais(::vx::enums::TEnumSituacaoNotaMultiplasFiliais pEnum) {
  // Returns the code letter, as there is no label table. Unlike the other text converters here it
  // fails on a value without a row instead of giving a fall-back text.
  return ToText(kTEnumSituacaoNotaMultiplasFiliais_code, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumSituacaoNotaMultiplasFiliais EnumsDocumentStates::SituacaoNotaMultiplasFiliaisFromStr(std::string_view pValor) {
  // Uses Message::kIdentifier1 as its counterpart above does, whereas SituacaoDocEmitidoFromStr
  // reports an unknown letter with Message::kValue.
  return FromText(kTEnumSituacaoNotaMultiplasFiliais_code, pValor, OrElse<::vx::enums::TEnumSituacaoNotaMultiplasFiliais>::Fail(Message::kIdentifier1));
}

int32_t EnumsDocumentStates::SituacaoDocumentoSATToInt(::vx::enums::TEnumSituacaoDocumentoSAT pEnum) {
  // The fall-back -1 is also the number of TEnumSituacaoDocumentoSAT_NaoDefinido, so a value
  // without a row is written as undefined.
  return To(kTEnumSituacaoDocumentoSAT_int, pEnum, OrElse<int32_t>::Give(-1));
}

::vx::enums::TEnumSituacaoDocumentoSAT EnumsDocumentStates::SituacaoDocumentoSATFromInt(int32_t pValor) {
  // Mirrors the fall-back of the opposite direction: 5 has no row, gives the undefined state and
  // is written back as -1. After reading, a stored 5 and a stored -1 look the same.
  return From(kTEnumSituacaoDocumentoSAT_int, pValor, OrElse<::vx::enums::TEnumSituacaoDocumentoSAT>::Give(TEnumSituacaoDocumentoSAT_NaoDefinido));
}

std::string EnumsDocumentStates::SituacaoDocumentoSAT(::vx::enums::TEnumSituacaoDocumentoSAT pEnum) {
  // The fall-back repeats the label of the undefined row, so the text agrees with the -1 from
  // SituacaoDocumentoSATToInt. If that label changes in the table, this literal has to change too.
  return ToText(kTEnumSituacaoDocumentoSAT_desc, pEnum, OrElse<std::string_view>::Give("-1 = Não Definido"));
}

int32_t EnumsDocumentStates::TipoSATToInt(::vx::enums::TEnumTipoSAT pEnum) {
  // Fails instead of returning a default because 0, 1 and 2 are all real kinds, and any of them
  // would name a wrong device.
  return To(kTEnumTipoSAT_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumTipoSAT EnumsDocumentStates::TipoSATFromInt(int32_t pValor) {
  // An unlisted number such as 3 fails here with Message::kValue, while the opposite direction
  // uses Message::kIdentifier1. Callers have to be ready for a failure when the number comes from
  // stored settings.
  return From(kTEnumTipoSAT_int, pValor, OrElse<::vx::enums::TEnumTipoSAT>::Fail(Message::kValue));
}

}  // namespace vx::enums
