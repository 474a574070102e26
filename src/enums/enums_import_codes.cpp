// generated from the enumeration tables; edit the tables' source, not this file
#include "enums/enums_import_codes.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

constexpr Column<::vx::enums::TEnumTipoDI, std::string_view, 2> kTEnumTipoDI_code = {{
    {tpDeclaracaoImportacao, "0"},
    {tpDeclaracaoImportacaoSimplificada, "1"},
}};

constexpr Column<::vx::enums::TEnumTipoDI, std::string_view, 4> kTEnumTipoDI_TipoDIFromStr = {{
    {tpDeclaracaoImportacao, "0"},
    {tpDeclaracaoImportacaoSimplificada, "1"},
    {tpDeclaracaoImportacao, "00"},
    {tpDeclaracaoImportacaoSimplificada, "01"},
}};

constexpr Column<::vx::enums::TEnumViaTransporteDI, int32_t, 13> kTEnumViaTransporteDI_int = {{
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

constexpr Column<::vx::enums::TEnumViaTransporteDI, std::string_view, 13> kTEnumViaTransporteDI_desc = {{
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

constexpr Column<::vx::enums::TEnumIntermediacaoDI, int32_t, 4> kTEnumIntermediacaoDI_int = {{
    {inNaoInformada, 0},
    {inContaPropria, 1},
    {inContaOrdem, 2},
    {inEncomenda, 3},
}};

constexpr Column<::vx::enums::TEnumIntermediacaoDI, std::string_view, 4> kTEnumIntermediacaoDI_desc = {{
    {inNaoInformada, "0 - Não informada"},
    {inContaPropria, "1 - Importação por conta própria"},
    {inContaOrdem, "2 - Importação por conta e ordem"},
    {inEncomenda, "3 - Importação por encomenda"},
}};

constexpr Column<::vx::enums::TEnumCadastroDI, std::string_view, 2> kTEnumCadastroDI_code = {{
    {caIncompleto, "I"},
    {caCompleto, "C"},
}};

constexpr Column<::vx::enums::TEnumCadastroDI, std::string_view, 2> kTEnumCadastroDI_desc = {{
    {caIncompleto, "I - Incompleto"},
    {caCompleto, "C - Completo"},
}};

constexpr Column<::vx::enums::TEnumTipoDocumentoImportacao, std::string_view, 3> kTEnumTipoDocumentoImportacao_code = {{
    {tiDeclaracaoImportacao, "0"},
    {tiDeclaracaoSimplificadaImportacao, "1"},
    {tiDeclaracaoImportacaoNulo, ""},
}};

constexpr Column<::vx::enums::TEnumTipoDocumentoImportacao, std::string_view, 3> kTEnumTipoDocumentoImportacao_desc = {{
    {tiDeclaracaoImportacao, "0 - Declaração de Importação"},
    {tiDeclaracaoSimplificadaImportacao, "1 - Declaração Simplificada de Importação"},
    {tiDeclaracaoImportacaoNulo, ""},
}};

constexpr Column<::vx::enums::TEnumSituacaoTransitoImportacao, std::string_view, 3> kTEnumSituacaoTransitoImportacao_code = {{
    {tiImportacaoEmTransito, "1"},
    {tiImportacaoRecebida, "2"},
    {tiTransitoImportacaoNulo, ""},
}};

constexpr Column<::vx::enums::TEnumSituacaoTransitoImportacao, std::string_view, 3> kTEnumSituacaoTransitoImportacao_desc = {{
    {tiImportacaoEmTransito, "1 - Importação em trânsito"},
    {tiImportacaoRecebida, "2 - Importação Recebida"},
    {tiTransitoImportacaoNulo, ""},
}};

constexpr Column<::vx::enums::TEnumDeclaracaoTipoTributo, std::string_view, 5> kTEnumDeclaracaoTipoTributo_code = {{
    {TEnumDeclaracaoTipoTributo_II, "II"},
    {TEnumDeclaracaoTipoTributo_IPI, "IPI"},
    {TEnumDeclaracaoTipoTributo_PIS, "PIS"},
    {TEnumDeclaracaoTipoTributo_COFINS, "COFINS"},
    {TEnumDeclaracaoTipoTributo_TAXAUTILIZACAO, "TAXA_UTILIZACAO"},
}};

constexpr Column<::vx::enums::TEnumTipoMPBem, std::string_view, 12> kTEnumTipoMPBem_code = {{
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

std::string EnumsImportCodes::TipoDIToStr(::vx::enums::TEnumTipoDI pEnum) {
  return ToText(kTEnumTipoDI_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoDI EnumsImportCodes::TipoDIFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoDI_TipoDIFromStr, pValor, OrElse<::vx::enums::TEnumTipoDI>::Fail(Message::kValue));
}

int32_t EnumsImportCodes::ViaTransporteDIToInt(::vx::enums::TEnumViaTransporteDI pEnum) {
  return To(kTEnumViaTransporteDI_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumViaTransporteDI EnumsImportCodes::ViaTransporteDIFromInt(int32_t pValor) {
  return From(kTEnumViaTransporteDI_int, pValor, OrElse<::vx::enums::TEnumViaTransporteDI>::Fail(Message::kValue));
}

std::string EnumsImportCodes::ViaTransporteDI(::vx::enums::TEnumViaTransporteDI pEnum) {
  return ToText(kTEnumViaTransporteDI_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsImportCodes::IntermediacaoDIToInt(::vx::enums::TEnumIntermediacaoDI pEnum) {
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
  return FromText(kTEnumCadastroDI_code, pValor, OrElse<::vx::enums::TEnumCadastroDI>::Give(caIncompleto));
}

std::string EnumsImportCodes::CadastroDI(::vx::enums::TEnumCadastroDI pEnum) {
  return ToText(kTEnumCadastroDI_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsImportCodes::TipoDocumentoImportacaoToStr(::vx::enums::TEnumTipoDocumentoImportacao pEnum) {
  return ToText(kTEnumTipoDocumentoImportacao_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoDocumentoImportacao EnumsImportCodes::TipoDocumentoImportacaoFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoDocumentoImportacao_code, pValor, OrElse<::vx::enums::TEnumTipoDocumentoImportacao>::Give(tiDeclaracaoImportacaoNulo));
}

std::string EnumsImportCodes::TipoDocumentoImportacao(::vx::enums::TEnumTipoDocumentoImportacao pEnum) {
  return ToText(kTEnumTipoDocumentoImportacao_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsImportCodes::SituacaoTransitoImportacaoToStr(::vx::enums::TEnumSituacaoTransitoImportacao pEnum) {
  return ToText(kTEnumSituacaoTransitoImportacao_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSituacaoTransitoImportacao EnumsImportCodes::SituacaoTransitoImportacaoFromStr(std::string_view pValor) {
  return FromText(kTEnumSituacaoTransitoImportacao_code, pValor, OrElse<::vx::enums::TEnumSituacaoTransitoImportacao>::Give(tiTransitoImportacaoNulo));
}

std::string EnumsImportCodes::SituacaoTransitoImportacao(::vx::enums::TEnumSituacaoTransitoImportacao pEnum) {
  return ToText(kTEnumSituacaoTransitoImportacao_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsImportCodes::TEnumDeclaracaoTipoTributoToStr(::vx::enums::TEnumDeclaracaoTipoTributo pEnum) {
  return ToText(kTEnumDeclaracaoTipoTributo_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumDeclaracaoTipoTributo EnumsImportCodes::TEnumDeclaracaoTipoTributoFromStr(std::string_view pValor) {
  return FromText(kTEnumDeclaracaoTipoTributo_code, pValor, OrElse<::vx::enums::TEnumDeclaracaoTipoTributo>::Fail(Message::kValue));
}

std::string EnumsImportCodes::TipoMPBemToStr(::vx::enums::TEnumTipoMPBem pEnum) {
  return ToText(kTEnumTipoMPBem_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoMPBem EnumsImportCodes::TipoMPBemFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoMPBem_code, pValor, OrElse<::vx::enums::TEnumTipoMPBem>::Give(TEnumTipoMPBem_Vazio));
}

}  // namespace vx::enums
