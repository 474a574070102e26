#pragma once
// generated from the enumeration tables; edit the tables' source, not this file
// Import declaration and federal goods codes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"

namespace vx::enums {

// Kind of import declaration: the ordinary or the simplified one.
enum TEnumTipoDI : uint8_t {
  tpDeclaracaoImportacao,
  tpDeclaracaoImportacaoSimplificada,
};

template <>
struct EnumInfo<TEnumTipoDI> {
  static constexpr std::string_view kTypeName = "TEnumTipoDI";
  static constexpr std::array<TEnumTipoDI, 2> kIdentifiers = {
      tpDeclaracaoImportacao,
      tpDeclaracaoImportacaoSimplificada,
  };
  static constexpr std::array<std::string_view, 2> kNames = {
      "tpDeclaracaoImportacao",
      "tpDeclaracaoImportacaoSimplificada",
  };
};

// International transport route of an import declaration; the invoice builder writes the integer.
enum TEnumViaTransporteDI : uint8_t {
  tiSemTransporte,
  tiMaritima,
  tiFluvial,
  tiLacustre,
  tiAerea,
  tiPostal,
  tiFerroviaria,
  tiRodoviaria,
  tiConduto,
  tiMeiosProprios,
  tiEntradaSaidaFicta,
  tiCourier,
  tiHandcarry,
};

template <>
struct EnumInfo<TEnumViaTransporteDI> {
  static constexpr std::string_view kTypeName = "TEnumViaTransporteDI";
  static constexpr std::array<TEnumViaTransporteDI, 13> kIdentifiers = {
      tiSemTransporte,
      tiMaritima,
      tiFluvial,
      tiLacustre,
      tiAerea,
      tiPostal,
      tiFerroviaria,
      tiRodoviaria,
      tiConduto,
      tiMeiosProprios,
      tiEntradaSaidaFicta,
      tiCourier,
      tiHandcarry,
  };
  static constexpr std::array<std::string_view, 13> kNames = {
      "tiSemTransporte",
      "tiMaritima",
      "tiFluvial",
      "tiLacustre",
      "tiAerea",
      "tiPostal",
      "tiFerroviaria",
      "tiRodoviaria",
      "tiConduto",
      "tiMeiosProprios",
      "tiEntradaSaidaFicta",
      "tiCourier",
      "tiHandcarry",
  };
};

// How an import was intermediated; the invoice builder writes the integer.
enum TEnumIntermediacaoDI : uint8_t {
  inNaoInformada,
  inContaPropria,
  inContaOrdem,
  inEncomenda,
};

template <>
struct EnumInfo<TEnumIntermediacaoDI> {
  static constexpr std::string_view kTypeName = "TEnumIntermediacaoDI";
  static constexpr std::array<TEnumIntermediacaoDI, 4> kIdentifiers = {
      inNaoInformada,
      inContaPropria,
      inContaOrdem,
      inEncomenda,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "inNaoInformada",
      "inContaPropria",
      "inContaOrdem",
      "inEncomenda",
  };
};

// Whether the registration of an import declaration is complete.
enum TEnumCadastroDI : uint8_t {
  caIncompleto,
  caCompleto,
};

template <>
struct EnumInfo<TEnumCadastroDI> {
  static constexpr std::string_view kTypeName = "TEnumCadastroDI";
  static constexpr std::array<TEnumCadastroDI, 2> kIdentifiers = {
      caIncompleto,
      caCompleto,
  };
  static constexpr std::array<std::string_view, 2> kNames = {
      "caIncompleto",
      "caCompleto",
  };
};

// Kind of import document of an issued document.
enum TEnumTipoDocumentoImportacao : uint8_t {
  tiDeclaracaoImportacao,
  tiDeclaracaoSimplificadaImportacao,
  tiDeclaracaoImportacaoNulo,
};

template <>
struct EnumInfo<TEnumTipoDocumentoImportacao> {
  static constexpr std::string_view kTypeName = "TEnumTipoDocumentoImportacao";
  static constexpr std::array<TEnumTipoDocumentoImportacao, 3> kIdentifiers = {
      tiDeclaracaoImportacao,
      tiDeclaracaoSimplificadaImportacao,
      tiDeclaracaoImportacaoNulo,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "tiDeclaracaoImportacao",
      "tiDeclaracaoSimplificadaImportacao",
      "tiDeclaracaoImportacaoNulo",
  };
};

// Whether the imported goods of an item are in transit or received.
enum TEnumSituacaoTransitoImportacao : uint8_t {
  tiImportacaoEmTransito,
  tiImportacaoRecebida,
  tiTransitoImportacaoNulo,
};

template <>
struct EnumInfo<TEnumSituacaoTransitoImportacao> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoTransitoImportacao";
  static constexpr std::array<TEnumSituacaoTransitoImportacao, 3> kIdentifiers = {
      tiImportacaoEmTransito,
      tiImportacaoRecebida,
      tiTransitoImportacaoNulo,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "tiImportacaoEmTransito",
      "tiImportacaoRecebida",
      "tiTransitoImportacaoNulo",
  };
};

// Tax of an import declaration.
enum TEnumDeclaracaoTipoTributo : uint8_t {
  TEnumDeclaracaoTipoTributo_II,
  TEnumDeclaracaoTipoTributo_IPI,
  TEnumDeclaracaoTipoTributo_PIS,
  TEnumDeclaracaoTipoTributo_COFINS,
  TEnumDeclaracaoTipoTributo_TAXAUTILIZACAO,
};

template <>
struct EnumInfo<TEnumDeclaracaoTipoTributo> {
  static constexpr std::string_view kTypeName = "TEnumDeclaracaoTipoTributo";
  static constexpr std::array<TEnumDeclaracaoTipoTributo, 5> kIdentifiers = {
      TEnumDeclaracaoTipoTributo_II,
      TEnumDeclaracaoTipoTributo_IPI,
      TEnumDeclaracaoTipoTributo_PIS,
      TEnumDeclaracaoTipoTributo_COFINS,
      TEnumDeclaracaoTipoTributo_TAXAUTILIZACAO,
  };
  static constexpr std::array<std::string_view, 5> kNames = {
      "TEnumDeclaracaoTipoTributo_II",
      "TEnumDeclaracaoTipoTributo_IPI",
      "TEnumDeclaracaoTipoTributo_PIS",
      "TEnumDeclaracaoTipoTributo_COFINS",
      "TEnumDeclaracaoTipoTributo_TAXAUTILIZACAO",
  };
};

// Kind of computing goods for the federal taxes.
enum TEnumTipoMPBem : uint8_t {
  TEnumTipoMPBem_Vazio,
  TEnumTipoMPBem_Conj_CPU_Monitor_Mouse,
  TEnumTipoMPBem_CPU,
  TEnumTipoMPBem_Modem,
  TEnumTipoMPBem_Monitor,
  TEnumTipoMPBem_Mouse,
  TEnumTipoMPBem_Notebooks,
  TEnumTipoMPBem_Roteadores,
  TEnumTipoMPBem_Smartphones,
  TEnumTipoMPBem_Tablet,
  TEnumTipoMPBem_Teclado,
  TEnumTipoMPBem_AllinOne,
};

template <>
struct EnumInfo<TEnumTipoMPBem> {
  static constexpr std::string_view kTypeName = "TEnumTipoMPBem";
  static constexpr std::array<TEnumTipoMPBem, 12> kIdentifiers = {
      TEnumTipoMPBem_Vazio,
      TEnumTipoMPBem_Conj_CPU_Monitor_Mouse,
      TEnumTipoMPBem_CPU,
      TEnumTipoMPBem_Modem,
      TEnumTipoMPBem_Monitor,
      TEnumTipoMPBem_Mouse,
      TEnumTipoMPBem_Notebooks,
      TEnumTipoMPBem_Roteadores,
      TEnumTipoMPBem_Smartphones,
      TEnumTipoMPBem_Tablet,
      TEnumTipoMPBem_Teclado,
      TEnumTipoMPBem_AllinOne,
  };
  static constexpr std::array<std::string_view, 12> kNames = {
      "TEnumTipoMPBem_Vazio",
      "TEnumTipoMPBem_Conj_CPU_Monitor_Mouse",
      "TEnumTipoMPBem_CPU",
      "TEnumTipoMPBem_Modem",
      "TEnumTipoMPBem_Monitor",
      "TEnumTipoMPBem_Mouse",
      "TEnumTipoMPBem_Notebooks",
      "TEnumTipoMPBem_Roteadores",
      "TEnumTipoMPBem_Smartphones",
      "TEnumTipoMPBem_Tablet",
      "TEnumTipoMPBem_Teclado",
      "TEnumTipoMPBem_AllinOne",
  };
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsImportCodes {
  static std::string TipoDIToStr(::vx::enums::TEnumTipoDI pEnum);
  static ::vx::enums::TEnumTipoDI TipoDIFromStr(std::string_view pValor);
  static int32_t ViaTransporteDIToInt(::vx::enums::TEnumViaTransporteDI pEnum);
  static ::vx::enums::TEnumViaTransporteDI ViaTransporteDIFromInt(int32_t pValor);
  static std::string ViaTransporteDI(::vx::enums::TEnumViaTransporteDI pEnum);
  static int32_t IntermediacaoDIToInt(::vx::enums::TEnumIntermediacaoDI pEnum);
  static ::vx::enums::TEnumIntermediacaoDI IntermediacaoDIFromInt(int32_t pValor);
  static std::string IntermediacaoDI(::vx::enums::TEnumIntermediacaoDI pEnum);
  static std::string CadastroDIToStr(::vx::enums::TEnumCadastroDI pEnum);
  static ::vx::enums::TEnumCadastroDI CadastroDIFromStr(std::string_view pValor);
  static std::string CadastroDI(::vx::enums::TEnumCadastroDI pEnum);
  static std::string TipoDocumentoImportacaoToStr(::vx::enums::TEnumTipoDocumentoImportacao pEnum);
  static ::vx::enums::TEnumTipoDocumentoImportacao TipoDocumentoImportacaoFromStr(std::string_view pValor);
  static std::string TipoDocumentoImportacao(::vx::enums::TEnumTipoDocumentoImportacao pEnum);
  static std::string SituacaoTransitoImportacaoToStr(::vx::enums::TEnumSituacaoTransitoImportacao pEnum);
  static ::vx::enums::TEnumSituacaoTransitoImportacao SituacaoTransitoImportacaoFromStr(std::string_view pValor);
  static std::string SituacaoTransitoImportacao(::vx::enums::TEnumSituacaoTransitoImportacao pEnum);
  static std::string TEnumDeclaracaoTipoTributoToStr(::vx::enums::TEnumDeclaracaoTipoTributo pEnum);
  static ::vx::enums::TEnumDeclaracaoTipoTributo TEnumDeclaracaoTipoTributoFromStr(std::string_view pValor);
  static std::string TipoMPBemToStr(::vx::enums::TEnumTipoMPBem pEnum);
  static ::vx::enums::TEnumTipoMPBem TipoMPBemFromStr(std::string_view pValor);
};

}  // namespace vx::enums
