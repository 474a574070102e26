// generated from tools/gen/enums data (tables/invoice_codes.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_invoice_codes.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// This table only serves writing. Reading has its own table below, so a change to a version's code
// has to be made in both.
constexpr auto kTEnumVersaoNfe_code = std::to_array<Entry<::vx::enums::TEnumVersaoNfe, std::string_view>>({
    {vn310, "3.10"},
    {vn400, "4.00"},
    {vnNaoDefinido, ""},
});
static_assert(CoversAll(kTEnumVersaoNfe_code));

// vnNaoDefinido has no row here, so it can never be the result of a match. VersaoNfeFromStr
// reaches it through its fallback instead.
constexpr auto kTEnumVersaoNfe_VersaoNfeFromStr = std::to_array<Entry<::vx::enums::TEnumVersaoNfe, std::string_view>>({
    {vn310, "3.10"},
    {vn400, "4.00"},
});
// A full coverage check cannot hold for a table that leaves a member out on purpose, so the row
// count and the order are pinned instead.
static_assert(kTEnumVersaoNfe_VersaoNfeFromStr.size() == 2 && InDeclarationOrder(kTEnumVersaoNfe_VersaoNfeFromStr));

// The wording is for display and differs from the code: "Versão 3.1" here against "3.10" above.
// Neither text can be derived from the other by trimming.
constexpr auto kTEnumVersaoNfe_desc = std::to_array<Entry<::vx::enums::TEnumVersaoNfe, std::string_view>>({
    {vn310, "Versão 3.1"},
    {vn400, "Versão 4.0"},
    {vnNaoDefinido, ""},
});
static_assert(CoversAll(kTEnumVersaoNfe_desc));

// The raw number counts ten-thousandths, so version 3.10 is 31000 and 4.00 is 40000. Keeping the
// value as a whole number makes equality exact, which a reverse lookup needs; 3.1 has no exact
// binary floating-point form.
constexpr auto kTEnumVersaoNfe_float = std::to_array<Entry<::vx::enums::TEnumVersaoNfe, vx::platform::Currency>>({
    {vn310, vx::platform::Currency::FromRaw(31000)},
    {vn400, vx::platform::Currency::FromRaw(40000)},
});
static_assert(kTEnumVersaoNfe_float.size() == 2 && InDeclarationOrder(kTEnumVersaoNfe_float));

// Only vm300 has a row. vmNaoDefinido is left to the fallback of VersaoMDFeFromStr, the one method
// that uses this table.
constexpr auto kTEnumVersaoMDFe_code = std::to_array<Entry<::vx::enums::TEnumVersaoMDFe, std::string_view>>({
    {vm300, "3.00"},
});
static_assert(kTEnumVersaoMDFe_code.size() == 1 && InDeclarationOrder(kTEnumVersaoMDFe_code));

// Same scale as the NF-e versions: 30000 ten-thousandths are 3.00.
constexpr auto kTEnumVersaoMDFe_float = std::to_array<Entry<::vx::enums::TEnumVersaoMDFe, vx::platform::Currency>>({
    {vm300, vx::platform::Currency::FromRaw(30000)},
});
static_assert(kTEnumVersaoMDFe_float.size() == 1 && InDeclarationOrder(kTEnumVersaoMDFe_float));

// This enumeration has two numberings, and 1 means something different in each: production here,
// homologation in the _int table below. Reading a number with the wrong table would swap the test
// and the live environment without an error.
constexpr auto kTEnumAmbienteSEFAZ_codigo = std::to_array<Entry<::vx::enums::TEnumAmbienteSEFAZ, int32_t>>({
    {amProducao, 1},
    {amHomologacao, 2},
});
static_assert(CoversAll(kTEnumAmbienteSEFAZ_codigo));

// Zero-based counterpart of the table above, used by AmbienteSEFAZToInt, AmbienteSEFAZFromInt and
// the selection list.
constexpr auto kTEnumAmbienteSEFAZ_int = std::to_array<Entry<::vx::enums::TEnumAmbienteSEFAZ, int32_t>>({
    {amProducao, 0},
    {amHomologacao, 1},
});
static_assert(CoversAll(kTEnumAmbienteSEFAZ_int));

constexpr auto kTEnumAmbienteSEFAZ_desc = std::to_array<Entry<::vx::enums::TEnumAmbienteSEFAZ, std::string_view>>({
    {amProducao, "Produção"},
    {amHomologacao, "Homologação"},
});
static_assert(CoversAll(kTEnumAmbienteSEFAZ_desc));

// The numbers start at 1, so a zeroed integer matches no purpose and is refused by
// FinalidadeNfeFromInt.
constexpr auto kTEnumFinalidadeNfe_int = std::to_array<Entry<::vx::enums::TEnumFinalidadeNfe, int32_t>>({
    {fnNormal, 1},
    {fnComplementar, 2},
    {fnAjuste, 3},
    {fnDevolucao, 4},
});
static_assert(kTEnumFinalidadeNfe_int.size() == 4 && InDeclarationOrder(kTEnumFinalidadeNfe_int));

// The leading digit repeats the number from the _int table. No assertion compares the two, so they
// have to be changed together.
constexpr auto kTEnumFinalidadeNfe_desc = std::to_array<Entry<::vx::enums::TEnumFinalidadeNfe, std::string_view>>({
    {fnNormal, "1 - Normal"},
    {fnComplementar, "2 - Complementar"},
    {fnAjuste, "3 - Ajuste"},
    {fnDevolucao, "4 - Devolução"},
});
static_assert(kTEnumFinalidadeNfe_desc.size() == 4 && InDeclarationOrder(kTEnumFinalidadeNfe_desc));

// "0" is a real answer, payment at sight, and must not be taken for a missing value. The missing
// case has its own member and row.
constexpr auto kTEnumIndicadorPagamento_code = std::to_array<Entry<::vx::enums::TEnumIndicadorPagamento, std::string_view>>({
    {TEnumIndicadorPagamento_NaoInformado, ""},
    {TEnumIndicadorPagamento_AVista, "0"},
    {TEnumIndicadorPagamento_APrazo, "1"},
});
static_assert(CoversAll(kTEnumIndicadorPagamento_code));

constexpr auto kTEnumIndicadorPagamento_desc = std::to_array<Entry<::vx::enums::TEnumIndicadorPagamento, std::string_view>>({
    {TEnumIndicadorPagamento_NaoInformado, "Não informado"},
    {TEnumIndicadorPagamento_AVista, "0 - Pagamento à Vista"},
    {TEnumIndicadorPagamento_APrazo, "1 - Pagamento à Prazo"},
});
static_assert(CoversAll(kTEnumIndicadorPagamento_desc));

// The numbers are not positions: they jump from 5 to 9, and -1 marks the uninformed case.
// ipOperacaoNaoPresencial is in the eighth row but converts to 9, so a cast cannot replace the
// lookup.
constexpr auto kTEnumIndicadorPresenca_int = std::to_array<Entry<::vx::enums::TEnumIndicadorPresenca, int32_t>>({
    {ipNaoInformado, -1},
    {ipNaoSeAplica, 0},
    {ipOperacaoPresencial, 1},
    {ipOperacaoPelaInternet, 2},
    {ipOperacaoPorTelefone, 3},
    {ipNFCeEmOperacaoEntregaADomicilio, 4},
    {ipOperacaoPresForaEstab, 5},
    {ipOperacaoNaoPresencial, 9},
});
static_assert(CoversAll(kTEnumIndicadorPresenca_int));

constexpr auto kTEnumIndicadorPresenca_desc = std::to_array<Entry<::vx::enums::TEnumIndicadorPresenca, std::string_view>>({
    {ipNaoInformado, "Não informado"},
    {ipNaoSeAplica, "0 – não se aplica (nf-e de ajuste/compl.)"},
    {ipOperacaoPresencial, "1 – operação presencial"},
    {ipOperacaoPelaInternet, "2 – operação pela Internet"},
    {ipOperacaoPorTelefone, "3 – operação por telefone"},
    {ipNFCeEmOperacaoEntregaADomicilio, "4 – NFC-e em operação com entrega a domicílio"},
    {ipOperacaoPresForaEstab, "5 – operação presencial fora do estabelecimento"},
    {ipOperacaoNaoPresencial, "9 – operação não presencial (outros)"},
});
static_assert(CoversAll(kTEnumIndicadorPresenca_desc));

// Used for writing only, which is why doNaoInformado can have a row here although reading never
// returns it.
constexpr auto kTEnumIdDestinoOperacao_code = std::to_array<Entry<::vx::enums::TEnumIdDestinoOperacao, std::string_view>>({
    {doNaoInformado, ""},
    {doOperacaoInterna, "1"},
    {doOperacaoInterestadual, "2"},
    {doOperacaoComExterior, "3"},
});
static_assert(CoversAll(kTEnumIdDestinoOperacao_code));

// Without a doNaoInformado row, text other than "1", "2" or "3" finds no match, and
// DestinoOperacaoFromStr fails instead of returning an uninformed destination.
constexpr auto kTEnumIdDestinoOperacao_DestinoOperacaoFromStr = std::to_array<Entry<::vx::enums::TEnumIdDestinoOperacao, std::string_view>>({
    {doOperacaoInterna, "1"},
    {doOperacaoInterestadual, "2"},
    {doOperacaoComExterior, "3"},
});
static_assert(kTEnumIdDestinoOperacao_DestinoOperacaoFromStr.size() == 3 && InDeclarationOrder(kTEnumIdDestinoOperacao_DestinoOperacaoFromStr));

constexpr auto kTEnumIdDestinoOperacao_desc = std::to_array<Entry<::vx::enums::TEnumIdDestinoOperacao, std::string_view>>({
    {doNaoInformado, "Não informado"},
    {doOperacaoInterna, "1 – Operação Interna"},
    {doOperacaoInterestadual, "2 – Operação Interestadual"},
    {doOperacaoComExterior, "3 – Operação com exterior"},
});
static_assert(CoversAll(kTEnumIdDestinoOperacao_desc));

// The codes skip from "4" to "9", so they are kept as explicit text rather than computed from the
// member's position. This one table serves both directions and the selection list.
constexpr auto kTEnumModalidadeFrete_code = std::to_array<Entry<::vx::enums::TEnumModalidadeFrete, std::string_view>>({
    {tfEmitente, "0"},
    {tfDestinatario, "1"},
    {tfTerceiro, "2"},
    {tfProprioEmitente, "3"},
    {tfProprioDestinatario, "4"},
    {tfSemFrete, "9"},
});
static_assert(CoversAll(kTEnumModalidadeFrete_code));

constexpr auto kTEnumModalidadeFrete_desc = std::to_array<Entry<::vx::enums::TEnumModalidadeFrete, std::string_view>>({
    {tfEmitente, "0- Contratação do Frete por conta do Remetente (CIF)"},
    {tfDestinatario, "1- Contratação do Frete por conta do Destinatário (FOB)"},
    {tfTerceiro, "2- Contratação do Frete por conta de Terceiros"},
    {tfProprioEmitente, "3- Transporte Próprio por conta do Remetente"},
    {tfProprioDestinatario, "4- Transporte Próprio por conta do Destinatário"},
    {tfSemFrete, "9- Sem frete"},
});
static_assert(CoversAll(kTEnumModalidadeFrete_desc));

// Each number must occur only once, because MensageriaDfeFromInt searches the same table
// backwards.
constexpr auto kTEnumMensageriaDfe_int = std::to_array<Entry<::vx::enums::TEnumMensageriaDfe, int32_t>>({
    {TEnumMensageriaDfe_VexollMiddleware, 0},
    {TEnumMensageriaDfe_EmiteNfe, 1},
    {TEnumMensageriaDfe_CTe, 2},
    {TEnumMensageriaDfe_MDFe, 3},
});
static_assert(CoversAll(kTEnumMensageriaDfe_int));

constexpr auto kTEnumMensageriaDfe_desc = std::to_array<Entry<::vx::enums::TEnumMensageriaDfe, std::string_view>>({
    {TEnumMensageriaDfe_VexollMiddleware, "Vexoli Middleware"},
    {TEnumMensageriaDfe_EmiteNfe, "Emite NF-e"},
    {TEnumMensageriaDfe_CTe, "Emite CT-e"},
    {TEnumMensageriaDfe_MDFe, "Emite MDF-e"},
});
static_assert(CoversAll(kTEnumMensageriaDfe_desc));

// The codes are letters, while the descriptions below start with "1" and "2". Those digits are
// display text only and are not accepted when reading.
constexpr auto kTEnumIdentificadorDestinatario_code = std::to_array<Entry<::vx::enums::TEnumIdentificadorDestinatario, std::string_view>>({
    {TEnumIdentificadorDestinatarioSefaz, "S"},
    {TEnumIdentificadorDestinatarioReceitaFederal, "R"},
});
static_assert(CoversAll(kTEnumIdentificadorDestinatario_code));

constexpr auto kTEnumIdentificadorDestinatario_desc = std::to_array<Entry<::vx::enums::TEnumIdentificadorDestinatario, std::string_view>>({
    {TEnumIdentificadorDestinatarioSefaz, "1 - Sefaz"},
    {TEnumIdentificadorDestinatarioReceitaFederal, "2 - Receita Federal"},
});
static_assert(CoversAll(kTEnumIdentificadorDestinatario_desc));

// There are 27 rows, the 26 states and the Federal District, in alphabetical order of
// abbreviation. The rows go from AP to BA because the member order follows the abbreviations, not
// the full names.
constexpr auto kTEnumUF_sigla = std::to_array<Entry<::vx::enums::TEnumUF, std::string_view>>({
    {ufAcre, "AC"},
    {ufAlagoas, "AL"},
    {ufAmazonas, "AM"},
    {ufAmapa, "AP"},
    {ufBahia, "BA"},
    {ufCeara, "CE"},
    {ufDistritoFederal, "DF"},
    {ufEspiritoSanto, "ES"},
    {ufGoias, "GO"},
    {ufMaranhao, "MA"},
    {ufMinasGerais, "MG"},
    {ufMatoGrossoDoSul, "MS"},
    {ufMatoGrosso, "MT"},
    {ufPara, "PA"},
    {ufParaiba, "PB"},
    {ufPernambuco, "PE"},
    {ufPiaui, "PI"},
    {ufParana, "PR"},
    {ufRioDeJaneiro, "RJ"},
    {ufRioGrandeDoNorte, "RN"},
    {ufRondonia, "RO"},
    {ufRoraima, "RR"},
    {ufRioGrandeDoSul, "RS"},
    {ufSantaCatarina, "SC"},
    {ufSergipe, "SE"},
    {ufSaoPaulo, "SP"},
    {ufTocantins, "TO"},
});
static_assert(CoversAll(kTEnumUF_sigla));

// The rows follow the enumeration, not the number: the list begins 12, 27, 13. A search by code
// therefore cannot assume sorted numbers. The codes are all different, so each one leads back to a
// single state.
constexpr auto kTEnumUF_ibge = std::to_array<Entry<::vx::enums::TEnumUF, int32_t>>({
    {ufAcre, 12},
    {ufAlagoas, 27},
    {ufAmazonas, 13},
    {ufAmapa, 16},
    {ufBahia, 29},
    {ufCeara, 23},
    {ufDistritoFederal, 53},
    {ufEspiritoSanto, 32},
    {ufGoias, 52},
    {ufMaranhao, 21},
    {ufMinasGerais, 31},
    {ufMatoGrossoDoSul, 50},
    {ufMatoGrosso, 51},
    {ufPara, 15},
    {ufParaiba, 25},
    {ufPernambuco, 26},
    {ufPiaui, 22},
    {ufParana, 41},
    {ufRioDeJaneiro, 33},
    {ufRioGrandeDoNorte, 24},
    {ufRondonia, 11},
    {ufRoraima, 14},
    {ufRioGrandeDoSul, 43},
    {ufSantaCatarina, 42},
    {ufSergipe, 28},
    {ufSaoPaulo, 35},
    {ufTocantins, 17},
});
static_assert(CoversAll(kTEnumUF_ibge));

}  // namespace

// All three members have a row, so the fallback is only for a value outside the enumeration, such
// as a number cast to it.
std::string EnumsInvoiceCodes::VersaoNfeToStr(::vx::enums::TEnumVersaoNfe pEnum) {
  return ToText(kTEnumVersaoNfe_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumVersaoNfe EnumsInvoiceCodes::VersaoNfeFromStr(std::string_view pValor) {
  // Prefix matching is requested here, while IndicadorPagamentoFromStr keeps the default match. An
  // unknown version raises no error, so the caller has to test the result for vnNaoDefinido.
  return FromText(kTEnumVersaoNfe_VersaoNfeFromStr, pValor, OrElse<::vx::enums::TEnumVersaoNfe>::Give(vnNaoDefinido), TextMatch{.prefix = true});
}

std::string EnumsInvoiceCodes::VersaoNfe(::vx::enums::TEnumVersaoNfe pEnum) {
  return ToText(kTEnumVersaoNfe_desc, pEnum, OrElse<std::string_view>::Give(""));
}

// vnNaoDefinido has no number, so passing it fails, although VersaoNfeToStr accepts it. Check the
// version before asking for its number.
vx::platform::Currency EnumsInvoiceCodes::VersaoNfeToFloat(::vx::enums::TEnumVersaoNfe pEnum) {
  return To(kTEnumVersaoNfe_float, pEnum, OrElse<vx::platform::Currency>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumVersaoNfe EnumsInvoiceCodes::VersaoNfeFromFloat(vx::platform::Currency pValor) {
  // Raw 40000 gives vn400, while raw 35000 matches no row and gives vnNaoDefinido. Feeding that
  // result back into VersaoNfeToFloat fails, so the pair is only reversible for known versions.
  return From(kTEnumVersaoNfe_float, pValor, OrElse<::vx::enums::TEnumVersaoNfe>::Give(vnNaoDefinido));
}

::vx::enums::TEnumVersaoMDFe EnumsInvoiceCodes::VersaoMDFeFromStr(std::string_view pValor) {
  // As with the NF-e version, unmatched text gives the undefined member and no error.
  return FromText(kTEnumVersaoMDFe_code, pValor, OrElse<::vx::enums::TEnumVersaoMDFe>::Give(vmNaoDefinido), TextMatch{.prefix = true});
}

// Only vm300 can be converted. The vmNaoDefinido that VersaoMDFeFromStr may return ends in the
// failure.
vx::platform::Currency EnumsInvoiceCodes::VersaoMDFeToFloat(::vx::enums::TEnumVersaoMDFe pEnum) {
  return To(kTEnumVersaoMDFe_float, pEnum, OrElse<vx::platform::Currency>::Fail(Message::kIdentifier1));
}

int32_t EnumsInvoiceCodes::AmbienteSEFAZToCodigo(::vx::enums::TEnumAmbienteSEFAZ pEnum) {
  return To(kTEnumAmbienteSEFAZ_codigo, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier3));
}

::vx::enums::TEnumAmbienteSEFAZ EnumsInvoiceCodes::AmbienteSEFAZFromCodigo(int32_t pValor) {
  // An unknown code counts as production: 2 gives amHomologacao, but 0 and 3 both give amProducao.
  // Code that must reject a bad number has to check it before the call.
  return From(kTEnumAmbienteSEFAZ_codigo, pValor, OrElse<::vx::enums::TEnumAmbienteSEFAZ>::Give(amProducao));
}

int32_t EnumsInvoiceCodes::AmbienteSEFAZToInt(::vx::enums::TEnumAmbienteSEFAZ pEnum) {
  return To(kTEnumAmbienteSEFAZ_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier3));
}

::vx::enums::TEnumAmbienteSEFAZ EnumsInvoiceCodes::AmbienteSEFAZFromInt(int32_t pValor) {
  // Stricter than AmbienteSEFAZFromCodigo: 0 and 1 are accepted, and 2 fails rather than falling
  // back to an environment.
  return From(kTEnumAmbienteSEFAZ_int, pValor, OrElse<::vx::enums::TEnumAmbienteSEFAZ>::Fail(Message::kIdentifier3));
}

std::string EnumsInvoiceCodes::AmbienteSEFAZ(::vx::enums::TEnumAmbienteSEFAZ pEnum) {
  return ToText(kTEnumAmbienteSEFAZ_desc, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier3));
}

// The list is built from the zero-based numbers, so a choice made from it has to be read back with
// AmbienteSEFAZFromInt. AmbienteSEFAZFromCodigo would turn 1, homologation in this list, into
// production.
TListaParLista EnumsInvoiceCodes::AmbienteSEFAZGetList() {
  return List(EnumInfo<::vx::enums::TEnumAmbienteSEFAZ>::kIdentifiers, kTEnumAmbienteSEFAZ_int, kTEnumAmbienteSEFAZ_desc);
}

int32_t EnumsInvoiceCodes::FinalidadeNfeToInt(::vx::enums::TEnumFinalidadeNfe pEnum) {
  // The message says "não definida" when a member has no row, while the reverse method says
  // "inválida" for a bad number, so the text shows which direction failed.
  return To(kTEnumFinalidadeNfe_int, pEnum, OrElse<int32_t>::Fail(Message::kOwn, "Finalidade de NF-e não definida"));
}

::vx::enums::TEnumFinalidadeNfe EnumsInvoiceCodes::FinalidadeNfeFromInt(int32_t pValor) {
  // Accepts 1 to 4; 0 or 5 fails with the message given here.
  return From(kTEnumFinalidadeNfe_int, pValor, OrElse<::vx::enums::TEnumFinalidadeNfe>::Fail(Message::kOwn, "Finalidade de NF-e inválida"));
}

std::string EnumsInvoiceCodes::FinalidadeNfe(::vx::enums::TEnumFinalidadeNfe pEnum) {
  return ToText(kTEnumFinalidadeNfe_desc, pEnum, OrElse<std::string_view>::Fail(Message::kOwn, "Finalidade de NF-e não definida"));
}

std::string EnumsInvoiceCodes::IndicadorPagamentoToStr(::vx::enums::TEnumIndicadorPagamento pEnum) {
  return ToText(kTEnumIndicadorPagamento_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumIndicadorPagamento EnumsInvoiceCodes::IndicadorPagamentoFromStr(std::string_view pValor) {
  // Reads the table that IndicadorPagamentoToStr writes from, so the uninformed member can be read
  // back too. Other text, such as "2", fails.
  return FromText(kTEnumIndicadorPagamento_code, pValor, OrElse<::vx::enums::TEnumIndicadorPagamento>::Fail(Message::kValue));
}

std::string EnumsInvoiceCodes::IndicadorPagamento(::vx::enums::TEnumIndicadorPagamento pEnum) {
  return ToText(kTEnumIndicadorPagamento_desc, pEnum, OrElse<std::string_view>::Give(""));
}

// The fallback -1 is also the number of ipNaoInformado, so a value outside the enumeration cannot
// be told apart from an uninformed one.
int32_t EnumsInvoiceCodes::IndicadorPresencaToInt(::vx::enums::TEnumIndicadorPresenca pEnum) {
  return To(kTEnumIndicadorPresenca_int, pEnum, OrElse<int32_t>::Give(-1));
}

::vx::enums::TEnumIndicadorPresenca EnumsInvoiceCodes::IndicadorPresencaFromInt(int32_t pValor) {
  // The gap is absorbed silently: 6, 7 and 8 have no row and give ipNaoInformado, which converts
  // back to -1 and not to the number received.
  return From(kTEnumIndicadorPresenca_int, pValor, OrElse<::vx::enums::TEnumIndicadorPresenca>::Give(ipNaoInformado));
}

std::string EnumsInvoiceCodes::IndicadorPresenca(::vx::enums::TEnumIndicadorPresenca pEnum) {
  return ToText(kTEnumIndicadorPresenca_desc, pEnum, OrElse<std::string_view>::Give("Não informado"));
}

std::string EnumsInvoiceCodes::DestinoOperacaoToStr(::vx::enums::TEnumIdDestinoOperacao pEnum) {
  return ToText(kTEnumIdDestinoOperacao_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumIdDestinoOperacao EnumsInvoiceCodes::DestinoOperacaoFromStr(std::string_view pValor) {
  // Writing tolerates a missing destination, but reading does not, so a caller with optional text
  // has to handle its absence first.
  return FromText(kTEnumIdDestinoOperacao_DestinoOperacaoFromStr, pValor, OrElse<::vx::enums::TEnumIdDestinoOperacao>::Fail(Message::kValue));
}

std::string EnumsInvoiceCodes::DestinoOperacao(::vx::enums::TEnumIdDestinoOperacao pEnum) {
  return ToText(kTEnumIdDestinoOperacao_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsInvoiceCodes::ModalidadeFreteToStr(::vx::enums::TEnumModalidadeFrete pEnum) {
  // The fallback is the code of tfSemFrete, so an unexpected value is written as no freight.
  return ToText(kTEnumModalidadeFrete_code, pEnum, OrElse<std::string_view>::Give("9"));
}

::vx::enums::TEnumModalidadeFrete EnumsInvoiceCodes::ModalidadeFreteFromStr(std::string_view pValor) {
  // Unknown text becomes tfSemFrete without an error: "5" is read as tfSemFrete and would be
  // written again as "9".
  return FromText(kTEnumModalidadeFrete_code, pValor, OrElse<::vx::enums::TEnumModalidadeFrete>::Give(tfSemFrete));
}

std::string EnumsInvoiceCodes::ModalidadeFrete(::vx::enums::TEnumModalidadeFrete pEnum) {
  return ToText(kTEnumModalidadeFrete_desc, pEnum, OrElse<std::string_view>::Give(""));
}

// The entries carry the text codes, unlike the environment list, which carries numbers. Read a
// choice back with ModalidadeFreteFromStr.
TListaParLista EnumsInvoiceCodes::ModalidadeFreteGetList() {
  return List(EnumInfo<::vx::enums::TEnumModalidadeFrete>::kIdentifiers, kTEnumModalidadeFrete_code, kTEnumModalidadeFrete_desc);
}

int32_t EnumsInvoiceCodes::MensageriaDfeToInt(::vx::enums::TEnumMensageriaDfe pEnum) {
  // The three methods for this enumeration share one message, so an error text alone does not show
  // which conversion failed.
  return To(kTEnumMensageriaDfe_int, pEnum, OrElse<int32_t>::Fail(Message::kOwn, "Mensageria para Documento Fiscal Eletrônico inválida."));
}

::vx::enums::TEnumMensageriaDfe EnumsInvoiceCodes::MensageriaDfeFromInt(int32_t pValor) {
  return From(kTEnumMensageriaDfe_int, pValor, OrElse<::vx::enums::TEnumMensageriaDfe>::Fail(Message::kOwn, "Mensageria para Documento Fiscal Eletrônico inválida."));
}

std::string EnumsInvoiceCodes::MensageriaDfe(::vx::enums::TEnumMensageriaDfe pEnum) {
  return ToText(kTEnumMensageriaDfe_desc, pEnum, OrElse<std::string_view>::Fail(Message::kOwn, "Mensageria para Documento Fiscal Eletrônico inválida."));
}

std::string EnumsInvoiceCodes::TEnumIdentificadorDestinatarioToStr(::vx::enums::TEnumIdentificadorDestinatario pEnum) {
  return ToText(kTEnumIdentificadorDestinatario_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumIdentificadorDestinatario EnumsInvoiceCodes::TEnumIdentificadorDestinatarioFromStr(std::string_view pValor) {
  // Only "S" and "R" match. Text taken from the start of a description, such as "1", fails.
  return FromText(kTEnumIdentificadorDestinatario_code, pValor, OrElse<::vx::enums::TEnumIdentificadorDestinatario>::Fail(Message::kValue));
}

// The method has the same name as the enumeration, so inside the class the bare name means the
// method. The ::vx::enums:: prefix on the types here is what still reaches the enumeration.
std::string EnumsInvoiceCodes::TEnumIdentificadorDestinatario(::vx::enums::TEnumIdentificadorDestinatario pEnum) {
  return ToText(kTEnumIdentificadorDestinatario_desc, pEnum, OrElse<std::string_view>::Give(""));
}

// Every state has an abbreviation, so this fails only for a value outside the enumeration.
std::string EnumsInvoiceCodes::UFToSigla(::vx::enums::TEnumUF pEnum) {
  return ToText(kTEnumUF_sigla, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumUF EnumsInvoiceCodes::UFFromCodigoIbge(int32_t pValor) {
  // 35 gives ufSaoPaulo, and 99 fails. There is no undefined state to fall back to, so an unknown
  // code has to be an error.
  return From(kTEnumUF_ibge, pValor, OrElse<::vx::enums::TEnumUF>::Fail(Message::kValue));
}

// Uses the same table as UFFromCodigoIbge, so a state converted to its code and back is unchanged.
int32_t EnumsInvoiceCodes::UFToCodigoIbge(::vx::enums::TEnumUF pEnum) {
  return To(kTEnumUF_ibge, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

}  // namespace vx::enums
