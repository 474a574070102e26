// generated from tools/gen/enums data (tables/import_codes.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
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
  // Unscoped enumerators land directly in vx::enums, so each name must be unique across the
  // namespace. tpDeclaracaoImportacao here and tiDeclaracaoImportacao in
  // TEnumTipoDocumentoImportacao differ only by prefix, yet belong to different types.
  tpDeclaracaoImportacao,
  tpDeclaracaoImportacaoSimplificada,
};

// Specialising EnumInfo gives templates the type name, the enumerators and their names at compile
// time, which the language does not offer for a plain enum. The specialisations below follow the
// same layout.
template <>
struct EnumInfo<TEnumTipoDI> {
  static constexpr std::string_view kTypeName = "TEnumTipoDI";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoDI>({
      tpDeclaracaoImportacao,
      tpDeclaracaoImportacaoSimplificada,
  });
  // Entry i names entry i of kIdentifiers, so both lists must keep the same order.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tpDeclaracaoImportacao",
      "tpDeclaracaoImportacaoSimplificada",
  });
  // std::to_array takes each length from its list, and this check pins both to the expected count.
  // It reads the lists and not the enum, so a new enumerator has to be added to both lists and the
  // number raised.
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  // With values running from 0 without gaps, an enumerator's value is also its index:
  // tpDeclaracaoImportacaoSimplificada is 1, and kNames[1] holds its name.
  static_assert(NumberedFromZero(kIdentifiers));
};

// International transport route of an import declaration; the invoice builder writes the integer.
enum TEnumViaTransporteDI : uint8_t {
  // Position sets the value, as there are no initialisers: tiSemTransporte is 0 and tiHandcarry is
  // 12, the same numbers the integer table in the source file uses. Inserting a route in the
  // middle would shift the later values away from their codes.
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
  static constexpr auto kIdentifiers = std::to_array<TEnumViaTransporteDI>({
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
  });
  // The strings repeat the C++ identifiers, not the codes or descriptions that the converters
  // return.
  static constexpr auto kNames = std::to_array<std::string_view>({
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
  });
  // The 13 matches the values 0 to 12; a fourteenth route needs an entry in both lists and 14
  // here.
  static_assert(kIdentifiers.size() == 13 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// How an import was intermediated; the invoice builder writes the integer.
enum TEnumIntermediacaoDI : uint8_t {
  // Being first, this is what a value-initialised TEnumIntermediacaoDI holds, so an untouched
  // field means not informed.
  inNaoInformada,
  inContaPropria,
  inContaOrdem,
  inEncomenda,
};

template <>
struct EnumInfo<TEnumIntermediacaoDI> {
  static constexpr std::string_view kTypeName = "TEnumIntermediacaoDI";
  static constexpr auto kIdentifiers = std::to_array<TEnumIntermediacaoDI>({
      inNaoInformada,
      inContaPropria,
      inContaOrdem,
      inEncomenda,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "inNaoInformada",
      "inContaPropria",
      "inContaOrdem",
      "inEncomenda",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Whether the registration of an import declaration is complete.
enum TEnumCadastroDI : uint8_t {
  // A value-initialised TEnumCadastroDI is caIncompleto, which is also the fallback of
  // CadastroDIFromStr.
  caIncompleto,
  caCompleto,
};

template <>
struct EnumInfo<TEnumCadastroDI> {
  static constexpr std::string_view kTypeName = "TEnumCadastroDI";
  static constexpr auto kIdentifiers = std::to_array<TEnumCadastroDI>({
      caIncompleto,
      caCompleto,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "caIncompleto",
      "caCompleto",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of import document of an issued document.
enum TEnumTipoDocumentoImportacao : uint8_t {
  // This enumerator has the value 0, so value initialisation gives an ordinary declaration and not
  // the Nulo entry. Code that means no document must assign tiDeclaracaoImportacaoNulo itself.
  tiDeclaracaoImportacao,
  tiDeclaracaoSimplificadaImportacao,
  tiDeclaracaoImportacaoNulo,
};

template <>
struct EnumInfo<TEnumTipoDocumentoImportacao> {
  static constexpr std::string_view kTypeName = "TEnumTipoDocumentoImportacao";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoDocumentoImportacao>({
      tiDeclaracaoImportacao,
      tiDeclaracaoSimplificadaImportacao,
      tiDeclaracaoImportacaoNulo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tiDeclaracaoImportacao",
      "tiDeclaracaoSimplificadaImportacao",
      "tiDeclaracaoImportacaoNulo",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Whether the imported goods of an item are in transit or received.
enum TEnumSituacaoTransitoImportacao : uint8_t {
  tiImportacaoEmTransito,
  tiImportacaoRecebida,
  // Its value is 2, while the text code "2" stands for tiImportacaoRecebida. Do not mix the number
  // with the code.
  tiTransitoImportacaoNulo,
};

template <>
struct EnumInfo<TEnumSituacaoTransitoImportacao> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoTransitoImportacao";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoTransitoImportacao>({
      tiImportacaoEmTransito,
      tiImportacaoRecebida,
      tiTransitoImportacaoNulo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tiImportacaoEmTransito",
      "tiImportacaoRecebida",
      "tiTransitoImportacaoNulo",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Tax of an import declaration.
enum TEnumDeclaracaoTipoTributo : uint8_t {
  // The long prefix keeps short names such as II and PIS from clashing with others in the
  // namespace.
  TEnumDeclaracaoTipoTributo_II,
  TEnumDeclaracaoTipoTributo_IPI,
  TEnumDeclaracaoTipoTributo_PIS,
  TEnumDeclaracaoTipoTributo_COFINS,
  TEnumDeclaracaoTipoTributo_TAXAUTILIZACAO,
};

template <>
struct EnumInfo<TEnumDeclaracaoTipoTributo> {
  static constexpr std::string_view kTypeName = "TEnumDeclaracaoTipoTributo";
  static constexpr auto kIdentifiers = std::to_array<TEnumDeclaracaoTipoTributo>({
      TEnumDeclaracaoTipoTributo_II,
      TEnumDeclaracaoTipoTributo_IPI,
      TEnumDeclaracaoTipoTributo_PIS,
      TEnumDeclaracaoTipoTributo_COFINS,
      TEnumDeclaracaoTipoTributo_TAXAUTILIZACAO,
  });
  // These names keep the prefix, so they differ from the texts of TEnumDeclaracaoTipoTributoToStr,
  // which writes just "IPI" for TEnumDeclaracaoTipoTributo_IPI.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumDeclaracaoTipoTributo_II",
      "TEnumDeclaracaoTipoTributo_IPI",
      "TEnumDeclaracaoTipoTributo_PIS",
      "TEnumDeclaracaoTipoTributo_COFINS",
      "TEnumDeclaracaoTipoTributo_TAXAUTILIZACAO",
  });
  static_assert(kIdentifiers.size() == 5 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of computing goods for the federal taxes.
enum TEnumTipoMPBem : uint8_t {
  // Value 0 and the fallback of TipoMPBemFromStr, so a value-initialised field and an unlisted
  // letter look the same.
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
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoMPBem>({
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
  });
  // Twelve names in enum order; TEnumTipoMPBem_Tablet has the value 9, so its name must stay at
  // index 9.
  static constexpr auto kNames = std::to_array<std::string_view>({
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
  });
  static_assert(kIdentifiers.size() == 12 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsImportCodes {
  // All converters are static and keep no state, so no object is needed. ToStr and ToInt return
  // the code, FromStr and FromInt read it back, and a name without such a suffix returns the
  // description.
  static std::string TipoDIToStr(::vx::enums::TEnumTipoDI pEnum);
  // Accepts the code with or without a leading zero; other text is a failure.
  static ::vx::enums::TEnumTipoDI TipoDIFromStr(std::string_view pValor);
  // The only writing converter here that fails on an unlisted value; the others fall back to a
  // default.
  static int32_t ViaTransporteDIToInt(::vx::enums::TEnumViaTransporteDI pEnum);
  static ::vx::enums::TEnumViaTransporteDI ViaTransporteDIFromInt(int32_t pValor);
  static std::string ViaTransporteDI(::vx::enums::TEnumViaTransporteDI pEnum);
  static int32_t IntermediacaoDIToInt(::vx::enums::TEnumIntermediacaoDI pEnum);
  // Fails outside 0 to 3, although IntermediacaoDIToInt falls back to 0 in the other direction.
  static ::vx::enums::TEnumIntermediacaoDI IntermediacaoDIFromInt(int32_t pValor);
  static std::string IntermediacaoDI(::vx::enums::TEnumIntermediacaoDI pEnum);
  static std::string CadastroDIToStr(::vx::enums::TEnumCadastroDI pEnum);
  // Does not fail: unlisted text becomes caIncompleto.
  static ::vx::enums::TEnumCadastroDI CadastroDIFromStr(std::string_view pValor);
  static std::string CadastroDI(::vx::enums::TEnumCadastroDI pEnum);
  static std::string TipoDocumentoImportacaoToStr(::vx::enums::TEnumTipoDocumentoImportacao pEnum);
  // Does not fail: unlisted text becomes the Nulo enumerator, as it does in
  // SituacaoTransitoImportacaoFromStr.
  static ::vx::enums::TEnumTipoDocumentoImportacao TipoDocumentoImportacaoFromStr(std::string_view pValor);
  static std::string TipoDocumentoImportacao(::vx::enums::TEnumTipoDocumentoImportacao pEnum);
  static std::string SituacaoTransitoImportacaoToStr(::vx::enums::TEnumSituacaoTransitoImportacao pEnum);
  static ::vx::enums::TEnumSituacaoTransitoImportacao SituacaoTransitoImportacaoFromStr(std::string_view pValor);
  static std::string SituacaoTransitoImportacao(::vx::enums::TEnumSituacaoTransitoImportacao pEnum);
  static std::string TEnumDeclaracaoTipoTributoToStr(::vx::enums::TEnumDeclaracaoTipoTributo pEnum);
  // Fails on unlisted text, in contrast to TipoMPBemFromStr below, which falls back to
  // TEnumTipoMPBem_Vazio.
  static ::vx::enums::TEnumDeclaracaoTipoTributo TEnumDeclaracaoTipoTributoFromStr(std::string_view pValor);
  static std::string TipoMPBemToStr(::vx::enums::TEnumTipoMPBem pEnum);
  static ::vx::enums::TEnumTipoMPBem TipoMPBemFromStr(std::string_view pValor);
};

}  // namespace vx::enums
