// generated from the enumeration tables; edit the tables' source, not this file
#include "domain/enums_import_codes.h"

#include "domain/enum_converter.h"

namespace vx::domain {

using namespace enumconv;

namespace {

// Used for writing, with one code per enumerator; reading has its own table because it accepts
// more spellings. The number in the type is the row count and has to change together with the
// rows.
constexpr Column<::vx::domain::TEnumTipoDI, std::string_view, 2> kTEnumTipoDI_code = {{
    {tpDeclaracaoImportacao, "0"},
    {tpDeclaracaoImportacaoSimplificada, "1"},
}};

// Accepts one-digit and two-digit forms, so "1" and "01" both read as
// tpDeclaracaoImportacaoSimplificada. Each enumerator appears twice here, which is why writing
// goes through kTEnumTipoDI_code: a value read from "01" is written back as "1".
constexpr Column<::vx::domain::TEnumTipoDI, std::string_view, 4> kTEnumTipoDI_TipoDIFromStr = {{
    {tpDeclaracaoImportacao, "0"},
    {tpDeclaracaoImportacaoSimplificada, "1"},
    {tpDeclaracaoImportacao, "00"},
    {tpDeclaracaoImportacaoSimplificada, "01"},
}};

// Looked up in both directions, so neither an enumerator nor a number may appear twice. The
// numbers are spelled out, which keeps them independent of the enumerators' own underlying values.
constexpr Column<::vx::domain::TEnumViaTransporteDI, int32_t, 13> kTEnumViaTransporteDI_int = {{
    {tiSemTransporte, 0},
    {tiMaritima, 1},
    {tiFluvial, 2},
    {tiLacustre, 3},
    {tiAerea, 4},
    {tiPostal, 5},
    {tiFerroviaria, 6},
    {tiRodoviaria, 7},
    {tiConduto, 8},
    {tiMeiosProprios, 9},
    {tiEntradaSaidaFicta, 10},
    {tiCourier, 11},
    {tiHandcarry, 12},
}};

// The number is typed into the text by hand and has to agree with the int table: tiCourier is 11
// there and "11 - Courier" here. A new enumerator needs a row in both.
constexpr Column<::vx::domain::TEnumViaTransporteDI, std::string_view, 13> kTEnumViaTransporteDI_desc = {{
    {tiSemTransporte, "0 - Sem Via de Transporte"},
    {tiMaritima, "1 - Marítima"},
    {tiFluvial, "2 - Fluvial"},
    {tiLacustre, "3 - Lacustre"},
    {tiAerea, "4 - Aérea"},
    {tiPostal, "5 - Postal"},
    {tiFerroviaria, "6 - Ferroviária"},
    {tiRodoviaria, "7 - Rodoviária"},
    {tiConduto, "8 - Conduto / Rede Transmissão"},
    {tiMeiosProprios, "9 - Meios Próprios"},
    {tiEntradaSaidaFicta, "10 - Entrada / Saída ficta"},
    {tiCourier, "11 - Courier"},
    {tiHandcarry, "12 - Handcarry (NT 2013/005 v 1.10)"},
}};

// 0 is a regular row, so reading 0 yields inNaoInformada, while a number such as 4 has no row and
// takes the caller's fallback.
constexpr Column<::vx::domain::TEnumIntermediacaoDI, int32_t, 4> kTEnumIntermediacaoDI_int = {{
    {inNaoInformada, 0},
    {inContaPropria, 1},
    {inContaOrdem, 2},
    {inEncomenda, 3},
}};

constexpr Column<::vx::domain::TEnumIntermediacaoDI, std::string_view, 4> kTEnumIntermediacaoDI_desc = {{
    {inNaoInformada, "0 - Não informada"},
    {inContaPropria, "1 - Importação por conta própria"},
    {inContaOrdem, "2 - Importação por conta e ordem"},
    {inEncomenda, "3 - Importação por encomenda"},
}};

// Shared by the writer and the reader, so changing a letter changes what is accepted as well as
// what is produced.
constexpr Column<::vx::domain::TEnumCadastroDI, std::string_view, 2> kTEnumCadastroDI_code = {{
    {caIncompleto, "I"},
    {caCompleto, "C"},
}};

constexpr Column<::vx::domain::TEnumCadastroDI, std::string_view, 2> kTEnumCadastroDI_desc = {{
    {caIncompleto, "I - Incompleto"},
    {caCompleto, "C - Completo"},
}};

// The codes are digits held as text, not integers. tiDeclaracaoImportacaoNulo has its own row, and
// it is also what the reader falls back to.
constexpr Column<::vx::domain::TEnumTipoDocumentoImportacao, std::string_view, 3> kTEnumTipoDocumentoImportacao_code = {{
    {tiDeclaracaoImportacao, "0"},
    {tiDeclaracaoSimplificadaImportacao, "1"},
    {tiDeclaracaoImportacaoNulo, ""},
}};

constexpr Column<::vx::domain::TEnumTipoDocumentoImportacao, std::string_view, 3> kTEnumTipoDocumentoImportacao_desc = {{
    {tiDeclaracaoImportacao, "0 - Declaração de Importação"},
    {tiDeclaracaoSimplificadaImportacao, "1 - Declaração Simplificada de Importação"},
    {tiDeclaracaoImportacaoNulo, ""},
}};

// Codes start at "1", so "0" matches no row and reads as tiTransitoImportacaoNulo.
constexpr Column<::vx::domain::TEnumSituacaoTransitoImportacao, std::string_view, 3> kTEnumSituacaoTransitoImportacao_code = {{
    {tiImportacaoEmTransito, "1"},
    {tiImportacaoRecebida, "2"},
    {tiTransitoImportacaoNulo, ""},
}};

constexpr Column<::vx::domain::TEnumSituacaoTransitoImportacao, std::string_view, 3> kTEnumSituacaoTransitoImportacao_desc = {{
    {tiImportacaoEmTransito, "1 - Importação em trânsito"},
    {tiImportacaoRecebida, "2 - Importação Recebida"},
    {tiTransitoImportacaoNulo, ""},
}};

// Codes are whole words and are not always the enumerator's suffix:
// TEnumDeclaracaoTipoTributo_TAXAUTILIZACAO is written with an underscore, as "TAXA_UTILIZACAO".
constexpr Column<::vx::domain::TEnumDeclaracaoTipoTributo, std::string_view, 5> kTEnumDeclaracaoTipoTributo_code = {{
    {TEnumDeclaracaoTipoTributo_II, "II"},
    {TEnumDeclaracaoTipoTributo_IPI, "IPI"},
    {TEnumDeclaracaoTipoTributo_PIS, "PIS"},
    {TEnumDeclaracaoTipoTributo_COFINS, "COFINS"},
    {TEnumDeclaracaoTipoTributo_TAXAUTILIZACAO, "TAXA_UTILIZACAO"},
}};

// The letters can't be derived from the names: CPU is "U", Modem is "D", Mouse is "O" and Teclado
// is "E", while "C" stands for the set of CPU, monitor and mouse. A new row needs a letter not yet
// taken, since the reader searches this same table.
constexpr Column<::vx::domain::TEnumTipoMPBem, std::string_view, 12> kTEnumTipoMPBem_code = {{
    {TEnumTipoMPBem_Vazio, ""},
    {TEnumTipoMPBem_Conj_CPU_Monitor_Mouse, "C"},
    {TEnumTipoMPBem_CPU, "U"},
    {TEnumTipoMPBem_Modem, "D"},
    {TEnumTipoMPBem_Monitor, "M"},
    {TEnumTipoMPBem_Mouse, "O"},
    {TEnumTipoMPBem_Notebooks, "N"},
    {TEnumTipoMPBem_Roteadores, "R"},
    {TEnumTipoMPBem_Smartphones, "S"},
    {TEnumTipoMPBem_Tablet, "T"},
    {TEnumTipoMPBem_Teclado, "E"},
    {TEnumTipoMPBem_AllinOne, "A"},
}};

}  // namespace

std::string EnumsImportCodes::TipoDIToStr(::vx::domain::TEnumTipoDI pEnum) {
  // An enumerator without a row gives the fallback text instead of failing, so a missing row goes
  // unnoticed here.
  return ToText(kTEnumTipoDI_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumTipoDI EnumsImportCodes::TipoDIFromStr(std::string_view pValor) {
  // Searches the wider table, so "00" is accepted as well as "0". Text outside the four listed
  // forms fails with Message::kValue; there is no default type to fall back on.
  return FromText(kTEnumTipoDI_TipoDIFromStr, pValor, OrElse<::vx::domain::TEnumTipoDI>::Fail(Message::kValue));
}

int32_t EnumsImportCodes::ViaTransporteDIToInt(::vx::domain::TEnumViaTransporteDI pEnum) {
  // Fails for an enumerator without a row, because every small number from 0 to 12 is already a
  // real transport route and could not signal a miss.
  return To(kTEnumViaTransporteDI_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::domain::TEnumViaTransporteDI EnumsImportCodes::ViaTransporteDIFromInt(int32_t pValor) {
  // Numbers outside 0 to 12 fail instead of being turned into tiSemTransporte.
  return From(kTEnumViaTransporteDI_int, pValor, OrElse<::vx::domain::TEnumViaTransporteDI>::Fail(Message::kValue));
}

std::string EnumsImportCodes::ViaTransporteDI(::vx::domain::TEnumViaTransporteDI pEnum) {
  return ToText(kTEnumViaTransporteDI_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsImportCodes::IntermediacaoDIToInt(::vx::domain::TEnumIntermediacaoDI pEnum) {
  // The fallback 0 is also the number of inNaoInformada, so a caller can't tell an enumerator
  // without a row from that one. Reading is stricter and fails on an unlisted number.
  return To(kTEnumIntermediacaoDI_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::domain::TEnumIntermediacaoDI EnumsImportCodes::IntermediacaoDIFromInt(int32_t pValor) {
  return From(kTEnumIntermediacaoDI_int, pValor, OrElse<::vx::domain::TEnumIntermediacaoDI>::Fail(Message::kValue));
}

std::string EnumsImportCodes::IntermediacaoDI(::vx::domain::TEnumIntermediacaoDI pEnum) {
  return ToText(kTEnumIntermediacaoDI_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsImportCodes::CadastroDIToStr(::vx::domain::TEnumCadastroDI pEnum) {
  return ToText(kTEnumCadastroDI_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumCadastroDI EnumsImportCodes::CadastroDIFromStr(std::string_view pValor) {
  // Unmatched text becomes caIncompleto without an error, so reading "X" and writing the result
  // gives "I"; the original text is not kept.
  return FromText(kTEnumCadastroDI_code, pValor, OrElse<::vx::domain::TEnumCadastroDI>::Give(caIncompleto));
}

std::string EnumsImportCodes::CadastroDI(::vx::domain::TEnumCadastroDI pEnum) {
  return ToText(kTEnumCadastroDI_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsImportCodes::TipoDocumentoImportacaoToStr(::vx::domain::TEnumTipoDocumentoImportacao pEnum) {
  return ToText(kTEnumTipoDocumentoImportacao_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumTipoDocumentoImportacao EnumsImportCodes::TipoDocumentoImportacaoFromStr(std::string_view pValor) {
  // Unknown codes end up as tiDeclaracaoImportacaoNulo, so callers that must tell a bad code from
  // a missing one have to check the text first.
  return FromText(kTEnumTipoDocumentoImportacao_code, pValor, OrElse<::vx::domain::TEnumTipoDocumentoImportacao>::Give(tiDeclaracaoImportacaoNulo));
}

std::string EnumsImportCodes::TipoDocumentoImportacao(::vx::domain::TEnumTipoDocumentoImportacao pEnum) {
  return ToText(kTEnumTipoDocumentoImportacao_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsImportCodes::SituacaoTransitoImportacaoToStr(::vx::domain::TEnumSituacaoTransitoImportacao pEnum) {
  return ToText(kTEnumSituacaoTransitoImportacao_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumSituacaoTransitoImportacao EnumsImportCodes::SituacaoTransitoImportacaoFromStr(std::string_view pValor) {
  // Does not fail on an unlisted code; "3", for example, becomes tiTransitoImportacaoNulo.
  return FromText(kTEnumSituacaoTransitoImportacao_code, pValor, OrElse<::vx::domain::TEnumSituacaoTransitoImportacao>::Give(tiTransitoImportacaoNulo));
}

std::string EnumsImportCodes::SituacaoTransitoImportacao(::vx::domain::TEnumSituacaoTransitoImportacao pEnum) {
  return ToText(kTEnumSituacaoTransitoImportacao_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsImportCodes::TEnumDeclaracaoTipoTributoToStr(::vx::domain::TEnumDeclaracaoTipoTributo pEnum) {
  return ToText(kTEnumDeclaracaoTipoTributo_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumDeclaracaoTipoTributo EnumsImportCodes::TEnumDeclaracaoTipoTributoFromStr(std::string_view pValor) {
  // There is no null enumerator in this table to stand for an unknown tax, so unmatched text fails
  // with Message::kValue.
  return FromText(kTEnumDeclaracaoTipoTributo_code, pValor, OrElse<::vx::domain::TEnumDeclaracaoTipoTributo>::Fail(Message::kValue));
}

std::string EnumsImportCodes::TipoMPBemToStr(::vx::domain::TEnumTipoMPBem pEnum) {
  return ToText(kTEnumTipoMPBem_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::domain::TEnumTipoMPBem EnumsImportCodes::TipoMPBemFromStr(std::string_view pValor) {
  // An unlisted letter gives TEnumTipoMPBem_Vazio, the same result as that enumerator's own row.
  return FromText(kTEnumTipoMPBem_code, pValor, OrElse<::vx::domain::TEnumTipoMPBem>::Give(TEnumTipoMPBem_Vazio));
}

}  // namespace vx::domain
