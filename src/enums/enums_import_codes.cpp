// generated from tools/gen/enums data (tables/import_codes.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_import_codes.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// Text written for each declaration kind, used only by TipoDIToStr. Reading goes through
// kTEnumTipoDI_TipoDIFromStr instead, because an enumerator has several accepted spellings there
// but just one written form here.
constexpr auto kTEnumTipoDI_code = std::to_array<Entry<::vx::enums::TEnumTipoDI, std::string_view>>({
    {tpDeclaracaoImportacao, "0"},
    {tpDeclaracaoImportacaoSimplificada, "1"},
});
// The build stops if CoversAll rejects the table, so a new enumerator needs its row in the same
// change.
static_assert(CoversAll(kTEnumTipoDI_code));

// Each enumerator has two rows: a single digit and the same digit with a leading zero. Reading
// "01" gives tpDeclaracaoImportacaoSimplificada, which TipoDIToStr then writes as "1", so the
// padded form does not survive a round trip.
constexpr auto kTEnumTipoDI_TipoDIFromStr = std::to_array<Entry<::vx::enums::TEnumTipoDI, std::string_view>>({
    {tpDeclaracaoImportacao, "0"},
    {tpDeclaracaoImportacao, "00"},
    {tpDeclaracaoImportacaoSimplificada, "1"},
    {tpDeclaracaoImportacaoSimplificada, "01"},
});
// Enumerators repeat in this reading table, so it is checked by row count and order, with the
// alternatives flag set, and not by CoversAll. Adding another spelling means raising the 4 as
// well.
static_assert(kTEnumTipoDI_TipoDIFromStr.size() == 4 && InDeclarationOrder(kTEnumTipoDI_TipoDIFromStr, /*alternatives=*/true));

// One table serves both directions, so each integer must stay unique: ViaTransporteDIToInt turns
// tiCourier into 11, and ViaTransporteDIFromInt turns 11 back into tiCourier.
constexpr auto kTEnumViaTransporteDI_int = std::to_array<Entry<::vx::enums::TEnumViaTransporteDI, int32_t>>({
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
});
static_assert(CoversAll(kTEnumViaTransporteDI_int));

// The number at the front of each text is part of the literal, not built from
// kTEnumViaTransporteDI_int. A code changed in one table must be changed in the other too;
// tiConduto, for instance, is 8 there and starts with "8 - " here.
constexpr auto kTEnumViaTransporteDI_desc = std::to_array<Entry<::vx::enums::TEnumViaTransporteDI, std::string_view>>({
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
});
static_assert(CoversAll(kTEnumViaTransporteDI_desc));

// The 0 of inNaoInformada is also the fallback of IntermediacaoDIToInt, so those two places belong
// together.
constexpr auto kTEnumIntermediacaoDI_int = std::to_array<Entry<::vx::enums::TEnumIntermediacaoDI, int32_t>>({
    {inNaoInformada, 0},
    {inContaPropria, 1},
    {inContaOrdem, 2},
    {inEncomenda, 3},
});
static_assert(CoversAll(kTEnumIntermediacaoDI_int));

// Used for output only: IntermediacaoDIFromInt reads the integer table, so rewording a text here
// does not change what can be read.
constexpr auto kTEnumIntermediacaoDI_desc = std::to_array<Entry<::vx::enums::TEnumIntermediacaoDI, std::string_view>>({
    {inNaoInformada, "0 - Não informada"},
    {inContaPropria, "1 - Importação por conta própria"},
    {inContaOrdem, "2 - Importação por conta e ordem"},
    {inEncomenda, "3 - Importação por encomenda"},
});
static_assert(CoversAll(kTEnumIntermediacaoDI_desc));

// Written by CadastroDIToStr and read by CadastroDIFromStr, so the two letters must stay distinct.
constexpr auto kTEnumCadastroDI_code = std::to_array<Entry<::vx::enums::TEnumCadastroDI, std::string_view>>({
    {caIncompleto, "I"},
    {caCompleto, "C"},
});
static_assert(CoversAll(kTEnumCadastroDI_code));

constexpr auto kTEnumCadastroDI_desc = std::to_array<Entry<::vx::enums::TEnumCadastroDI, std::string_view>>({
    {caIncompleto, "I - Incompleto"},
    {caCompleto, "C - Completo"},
});
static_assert(CoversAll(kTEnumCadastroDI_desc));

// tiDeclaracaoImportacaoNulo has its own row because the table must cover the whole enumeration.
// The same enumerator is the fallback when reading.
constexpr auto kTEnumTipoDocumentoImportacao_code = std::to_array<Entry<::vx::enums::TEnumTipoDocumentoImportacao, std::string_view>>({
    {tiDeclaracaoImportacao, "0"},
    {tiDeclaracaoSimplificadaImportacao, "1"},
    {tiDeclaracaoImportacaoNulo, ""},
});
static_assert(CoversAll(kTEnumTipoDocumentoImportacao_code));

constexpr auto kTEnumTipoDocumentoImportacao_desc = std::to_array<Entry<::vx::enums::TEnumTipoDocumentoImportacao, std::string_view>>({
    {tiDeclaracaoImportacao, "0 - Declaração de Importação"},
    {tiDeclaracaoSimplificadaImportacao, "1 - Declaração Simplificada de Importação"},
    {tiDeclaracaoImportacaoNulo, ""},
});
static_assert(CoversAll(kTEnumTipoDocumentoImportacao_desc));

// The codes run one ahead of the enumerator values: tiImportacaoEmTransito has the value 0 but is
// written "1". Convert through this table, never by casting.
constexpr auto kTEnumSituacaoTransitoImportacao_code = std::to_array<Entry<::vx::enums::TEnumSituacaoTransitoImportacao, std::string_view>>({
    {tiImportacaoEmTransito, "1"},
    {tiImportacaoRecebida, "2"},
    {tiTransitoImportacaoNulo, ""},
});
static_assert(CoversAll(kTEnumSituacaoTransitoImportacao_code));

constexpr auto kTEnumSituacaoTransitoImportacao_desc = std::to_array<Entry<::vx::enums::TEnumSituacaoTransitoImportacao, std::string_view>>({
    {tiImportacaoEmTransito, "1 - Importação em trânsito"},
    {tiImportacaoRecebida, "2 - Importação Recebida"},
    {tiTransitoImportacaoNulo, ""},
});
static_assert(CoversAll(kTEnumSituacaoTransitoImportacao_desc));

// The texts are not always the tail of the enumerator name:
// TEnumDeclaracaoTipoTributo_TAXAUTILIZACAO is written "TAXA_UTILIZACAO", with an underscore.
constexpr auto kTEnumDeclaracaoTipoTributo_code = std::to_array<Entry<::vx::enums::TEnumDeclaracaoTipoTributo, std::string_view>>({
    {TEnumDeclaracaoTipoTributo_II, "II"},
    {TEnumDeclaracaoTipoTributo_IPI, "IPI"},
    {TEnumDeclaracaoTipoTributo_PIS, "PIS"},
    {TEnumDeclaracaoTipoTributo_COFINS, "COFINS"},
    {TEnumDeclaracaoTipoTributo_TAXAUTILIZACAO, "TAXA_UTILIZACAO"},
});
static_assert(CoversAll(kTEnumDeclaracaoTipoTributo_code));

// The letters are not simply initials, since several names share one: "C" is the CPU, monitor and
// mouse set, so the CPU alone is "U"; "T" is the tablet, so the keyboard is "E". A new kind needs
// a letter not yet taken, or TipoMPBemFromStr could not tell the two apart.
constexpr auto kTEnumTipoMPBem_code = std::to_array<Entry<::vx::enums::TEnumTipoMPBem, std::string_view>>({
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
});
static_assert(CoversAll(kTEnumTipoMPBem_code));

}  // namespace

std::string EnumsImportCodes::TipoDIToStr(::vx::enums::TEnumTipoDI pEnum) {
  // The enumeration has a fixed uint8_t base, so pEnum can hold a number that no enumerator has,
  // such as 7 after a cast. The fallback text covers that case.
  return ToText(kTEnumTipoDI_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoDI EnumsImportCodes::TipoDIFromStr(std::string_view pValor) {
  // Neither kind would be a neutral default, so text outside the four spellings, such as "2", is
  // handed to Fail and not read as one of them.
  return FromText(kTEnumTipoDI_TipoDIFromStr, pValor, OrElse<::vx::enums::TEnumTipoDI>::Fail(Message::kValue));
}

int32_t EnumsImportCodes::ViaTransporteDIToInt(::vx::enums::TEnumViaTransporteDI pEnum) {
  // A default of 0 would look like tiSemTransporte, a real route, so an unlisted value is treated
  // as a failure here.
  return To(kTEnumViaTransporteDI_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumViaTransporteDI EnumsImportCodes::ViaTransporteDIFromInt(int32_t pValor) {
  // The table accepts 0 to 12; 13 or -1 takes the failure path.
  return From(kTEnumViaTransporteDI_int, pValor, OrElse<::vx::enums::TEnumViaTransporteDI>::Fail(Message::kValue));
}

std::string EnumsImportCodes::ViaTransporteDI(::vx::enums::TEnumViaTransporteDI pEnum) {
  // Unlike ViaTransporteDIToInt, the description has a fallback text, so showing an unlisted value
  // does not ask for a failure.
  return ToText(kTEnumViaTransporteDI_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsImportCodes::IntermediacaoDIToInt(::vx::enums::TEnumIntermediacaoDI pEnum) {
  // An unlisted value, such as 9 after a cast, becomes 0 and so reads back as inNaoInformada.
  return To(kTEnumIntermediacaoDI_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumIntermediacaoDI EnumsImportCodes::IntermediacaoDIFromInt(int32_t pValor) {
  return From(kTEnumIntermediacaoDI_int, pValor, OrElse<::vx::enums::TEnumIntermediacaoDI>::Fail(Message::kValue));
}

std::string EnumsImportCodes::IntermediacaoDI(::vx::enums::TEnumIntermediacaoDI pEnum) {
  return ToText(kTEnumIntermediacaoDI_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsImportCodes::CadastroDIToStr(::vx::enums::TEnumCadastroDI pEnum) {
  return ToText(kTEnumCadastroDI_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumCadastroDI EnumsImportCodes::CadastroDIFromStr(std::string_view pValor) {
  // Text that is not listed counts as caIncompleto, so a declaration is not taken as complete by
  // default. The caller cannot tell such text from a real "I".
  return FromText(kTEnumCadastroDI_code, pValor, OrElse<::vx::enums::TEnumCadastroDI>::Give(caIncompleto));
}

std::string EnumsImportCodes::CadastroDI(::vx::enums::TEnumCadastroDI pEnum) {
  return ToText(kTEnumCadastroDI_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsImportCodes::TipoDocumentoImportacaoToStr(::vx::enums::TEnumTipoDocumentoImportacao pEnum) {
  return ToText(kTEnumTipoDocumentoImportacao_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoDocumentoImportacao EnumsImportCodes::TipoDocumentoImportacaoFromStr(std::string_view pValor) {
  // Unlisted text, such as "2", gives tiDeclaracaoImportacaoNulo without an error, so a caller
  // that must reject bad codes has to check for that enumerator.
  return FromText(kTEnumTipoDocumentoImportacao_code, pValor, OrElse<::vx::enums::TEnumTipoDocumentoImportacao>::Give(tiDeclaracaoImportacaoNulo));
}

std::string EnumsImportCodes::TipoDocumentoImportacao(::vx::enums::TEnumTipoDocumentoImportacao pEnum) {
  return ToText(kTEnumTipoDocumentoImportacao_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsImportCodes::SituacaoTransitoImportacaoToStr(::vx::enums::TEnumSituacaoTransitoImportacao pEnum) {
  return ToText(kTEnumSituacaoTransitoImportacao_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoTransitoImportacao EnumsImportCodes::SituacaoTransitoImportacaoFromStr(std::string_view pValor) {
  // "1" and "2" give the two real states; a text such as "3" ends as tiTransitoImportacaoNulo
  // through the fallback.
  return FromText(kTEnumSituacaoTransitoImportacao_code, pValor, OrElse<::vx::enums::TEnumSituacaoTransitoImportacao>::Give(tiTransitoImportacaoNulo));
}

std::string EnumsImportCodes::SituacaoTransitoImportacao(::vx::enums::TEnumSituacaoTransitoImportacao pEnum) {
  return ToText(kTEnumSituacaoTransitoImportacao_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsImportCodes::TEnumDeclaracaoTipoTributoToStr(::vx::enums::TEnumDeclaracaoTipoTributo pEnum) {
  return ToText(kTEnumDeclaracaoTipoTributo_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumDeclaracaoTipoTributo EnumsImportCodes::TEnumDeclaracaoTipoTributoFromStr(std::string_view pValor) {
  // The enumeration has no enumerator for an absent tax, so unlisted text is a failure and not a
  // default.
  return FromText(kTEnumDeclaracaoTipoTributo_code, pValor, OrElse<::vx::enums::TEnumDeclaracaoTipoTributo>::Fail(Message::kValue));
}

std::string EnumsImportCodes::TipoMPBemToStr(::vx::enums::TEnumTipoMPBem pEnum) {
  return ToText(kTEnumTipoMPBem_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoMPBem EnumsImportCodes::TipoMPBemFromStr(std::string_view pValor) {
  // An unlisted letter, such as "X", is read as TEnumTipoMPBem_Vazio and raises no error.
  return FromText(kTEnumTipoMPBem_code, pValor, OrElse<::vx::enums::TEnumTipoMPBem>::Give(TEnumTipoMPBem_Vazio));
}

}  // namespace vx::enums
