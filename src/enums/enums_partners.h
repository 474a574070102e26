// generated from tools/gen/enums data (tables/partners.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
// Partners and people.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"

namespace vx::enums {

// Kind of person of a partner: natural person, company, entity, special, micro-enterprise or branch.
enum TEnumTipoParceiro : uint8_t {
  // Zero is a real kind here, not a mark for "unset": a value-initialised TEnumTipoParceiro{}
  // equals TEnumTipoParceiro_Fisica, so code that has not loaded the kind yet must keep track of
  // that itself.
  TEnumTipoParceiro_Fisica,
  TEnumTipoParceiro_Juridica,
  TEnumTipoParceiro_Entidade,
  TEnumTipoParceiro_Especial,
  TEnumTipoParceiro_ME,
  TEnumTipoParceiro_Filial,
};

// Describes the enumeration above at compile time, keyed by its type: generic code that knows just
// a type T can read EnumInfo<T>::kIdentifiers and EnumInfo<T>::kNames. The specialisation must be
// declared before such code is instantiated for the type, so keep it next to the enumeration.
template <>
struct EnumInfo<TEnumTipoParceiro> {
  static constexpr std::string_view kTypeName = "TEnumTipoParceiro";
  // Listed in declaration order, so that position and value agree: TEnumTipoParceiro_Especial has
  // the value 3 and stands at index 3.
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoParceiro>({
      TEnumTipoParceiro_Fisica,
      TEnumTipoParceiro_Juridica,
      TEnumTipoParceiro_Entidade,
      TEnumTipoParceiro_Especial,
      TEnumTipoParceiro_ME,
      TEnumTipoParceiro_Filial,
  });
  // Runs parallel to kIdentifiers: the name at index i belongs to the enumerator at index i, so
  // index 4 is TEnumTipoParceiro_ME in both. Reorder both lists or neither.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoParceiro_Fisica",
      "TEnumTipoParceiro_Juridica",
      "TEnumTipoParceiro_Entidade",
      "TEnumTipoParceiro_Especial",
      "TEnumTipoParceiro_ME",
      "TEnumTipoParceiro_Filial",
  });
  // The literal 6 catches an entry dropped from both lists at once, the second half one dropped
  // from a single list. Neither notices two swapped names, or an enumerator appended to the
  // enumeration but not listed here, so a new kind has to change the enumeration, both lists and
  // this count together.
  static_assert(kIdentifiers.size() == 6 && kNames.size() == kIdentifiers.size());
  // Holds the numbering to 0, 1, 2 and so on without gaps, which is what lets a value serve as an
  // index into kNames.
  static_assert(NumberedFromZero(kIdentifiers));
};

// Detail of the kind of a partner that is a public body: state, federal or municipal government, or other.
enum TEnumDetTipoParceiro : uint8_t {
  dtpGovernoEst,
  dtpGovernoFed,
  dtpGovernoMun,
  dtpOutros,
  // The null member comes last, with the value 4, while zero is dtpGovernoEst. A zero-filled
  // variable therefore names a state government, and dtpNulo has to be assigned explicitly.
  dtpNulo,
};

template <>
struct EnumInfo<TEnumDetTipoParceiro> {
  static constexpr std::string_view kTypeName = "TEnumDetTipoParceiro";
  // dtpNulo is listed like the others, so a loop over this array visits it too; a caller that
  // offers the entries as choices has to skip it.
  static constexpr auto kIdentifiers = std::to_array<TEnumDetTipoParceiro>({
      dtpGovernoEst,
      dtpGovernoFed,
      dtpGovernoMun,
      dtpOutros,
      dtpNulo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "dtpGovernoEst",
      "dtpGovernoFed",
      "dtpGovernoMun",
      "dtpOutros",
      "dtpNulo",
  });
  static_assert(kIdentifiers.size() == 5 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Marital status of a partner; integer codes.
enum TEnumEstadoCivil : uint8_t {
  // Zero is the undefined status here, so a value-initialised TEnumEstadoCivil{} claims nothing
  // about the partner.
  ecIndefinido,
  ecSolteiro,
  ecCasado,
  ecViuvo,
  ecDivorciado,
  ecUniaoEstavel,
  ecSeparado,
};

template <>
struct EnumInfo<TEnumEstadoCivil> {
  static constexpr std::string_view kTypeName = "TEnumEstadoCivil";
  static constexpr auto kIdentifiers = std::to_array<TEnumEstadoCivil>({
      ecIndefinido,
      ecSolteiro,
      ecCasado,
      ecViuvo,
      ecDivorciado,
      ecUniaoEstavel,
      ecSeparado,
  });
  // These are the C++ spellings of the enumerators, prefix included, and not wording for a screen.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ecIndefinido",
      "ecSolteiro",
      "ecCasado",
      "ecViuvo",
      "ecDivorciado",
      "ecUniaoEstavel",
      "ecSeparado",
  });
  static_assert(kIdentifiers.size() == 7 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Sex of a partner; integer codes.
enum TEnumSexo : uint8_t {
  // The unknown case has the value zero, as in TEnumEstadoCivil, so a field that was never filled
  // in does not pass for either sex.
  sxNaoConhecido,
  sxMasculino,
  sxFeminino,
};

template <>
struct EnumInfo<TEnumSexo> {
  static constexpr std::string_view kTypeName = "TEnumSexo";
  static constexpr auto kIdentifiers = std::to_array<TEnumSexo>({
      sxNaoConhecido,
      sxMasculino,
      sxFeminino,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "sxNaoConhecido",
      "sxMasculino",
      "sxFeminino",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Whether a partner is blocked, and whether sales to it are still allowed; integer codes starting at 1.
enum TEnumParceiroDenegado : uint8_t {
  TEnumParceiroDenegado_Nao,
  TEnumParceiroDenegado_Sim,
  TEnumParceiroDenegado_PermiteVendas,
};

template <>
struct EnumInfo<TEnumParceiroDenegado> {
  static constexpr std::string_view kTypeName = "TEnumParceiroDenegado";
  static constexpr auto kIdentifiers = std::to_array<TEnumParceiroDenegado>({
      TEnumParceiroDenegado_Nao,
      TEnumParceiroDenegado_Sim,
      TEnumParceiroDenegado_PermiteVendas,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumParceiroDenegado_Nao",
      "TEnumParceiroDenegado_Sim",
      "TEnumParceiroDenegado_PermiteVendas",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  // Concerns the values of the enumerators, 0 to 2, and not the integer codes, which are said
  // above to start at 1.
  static_assert(NumberedFromZero(kIdentifiers));
};

// Relation that a partner has with the store: customer, branch, customer carrier, card company, supplier, sales indicator, brand, internal technician, driver, sales representative, carrier, external technician.
enum TEnumRelacaoParceiro : uint8_t {
  rpCliente,
  // Not interchangeable with TEnumTipoParceiro_Filial: this one has the value 1, that one 5. Both
  // enumerations are unscoped and convert silently to integers, so mixing them up in arithmetic or
  // in an int parameter still compiles.
  rpFilial,
  rpClienteTransportadora,
  rpCartoes,
  rpFornecedor,
  rpIndicadorVenda,
  rpMarca,
  rpTecInterno,
  rpMotorista,
  rpRepresentante,
  rpTransportador,
  rpTecExterno,
};

template <>
struct EnumInfo<TEnumRelacaoParceiro> {
  static constexpr std::string_view kTypeName = "TEnumRelacaoParceiro";
  static constexpr auto kIdentifiers = std::to_array<TEnumRelacaoParceiro>({
      rpCliente,
      rpFilial,
      rpClienteTransportadora,
      rpCartoes,
      rpFornecedor,
      rpIndicadorVenda,
      rpMarca,
      rpTecInterno,
      rpMotorista,
      rpRepresentante,
      rpTransportador,
      rpTecExterno,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "rpCliente",
      "rpFilial",
      "rpClienteTransportadora",
      "rpCartoes",
      "rpFornecedor",
      "rpIndicadorVenda",
      "rpMarca",
      "rpTecInterno",
      "rpMotorista",
      "rpRepresentante",
      "rpTransportador",
      "rpTecExterno",
  });
  // The highest value is 11, for rpTecExterno; the count is one more because the numbering starts
  // at 0.
  static_assert(kIdentifiers.size() == 12 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Trade kind of a branch for taxation: retail, or wholesale and equivalent to industry.
enum TEnumTipoComercio : uint8_t {
  // As the zero value this is also what a value-initialised TEnumTipoComercio{} holds, so a branch
  // whose trade kind was never set reads as retail.
  TEnumTipoComercio_Varejo,
  TEnumTipoComercio_Atacado,
};

template <>
struct EnumInfo<TEnumTipoComercio> {
  static constexpr std::string_view kTypeName = "TEnumTipoComercio";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoComercio>({
      TEnumTipoComercio_Varejo,
      TEnumTipoComercio_Atacado,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoComercio_Varejo",
      "TEnumTipoComercio_Atacado",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsPartners {
  // The converters are static and the struct has no data members, so they are called without an
  // object and share no state through it.
  static int32_t TipoParceiroToInt(::vx::enums::TEnumTipoParceiro pEnum);
  static ::vx::enums::TEnumTipoParceiro TipoParceiroFromInt(int32_t pValor);
  static std::string TipoParceiro(::vx::enums::TEnumTipoParceiro pEnum);
  static std::string DetTipoParceiroToStr(::vx::enums::TEnumDetTipoParceiro pEnum);
  // Takes a view and gives back a plain enumerator, so the result does not refer to the caller's
  // buffer, which need only live until the call returns.
  static ::vx::enums::TEnumDetTipoParceiro DetTipoParceiroFromStr(std::string_view pValor);
  static std::string DetTipoParceiro(::vx::enums::TEnumDetTipoParceiro pEnum);
  static int32_t EstadoCivilToInt(::vx::enums::TEnumEstadoCivil pEnum);
  static ::vx::enums::TEnumEstadoCivil EstadoCivilFromInt(int32_t pValor);
  static std::string EstadoCivil(::vx::enums::TEnumEstadoCivil pEnum);
  static int32_t SexoToInt(::vx::enums::TEnumSexo pEnum);
  static ::vx::enums::TEnumSexo SexoFromInt(int32_t pValor);
  static std::string Sexo(::vx::enums::TEnumSexo pEnum);
  static int32_t ParceiroDenegadoToInt(::vx::enums::TEnumParceiroDenegado pEnum);
  // Do not replace this with a cast: if the codes start at 1, as noted at the enumeration, casting
  // code 1 gives TEnumParceiroDenegado_Sim, because the enumerators start at 0.
  static ::vx::enums::TEnumParceiroDenegado ParceiroDenegadoFromInt(int32_t pValor);
  static std::string ParceiroDenegado(::vx::enums::TEnumParceiroDenegado pEnum);
  static std::string RelacaoParceiroToStr(::vx::enums::TEnumRelacaoParceiro pEnum);
  static ::vx::enums::TEnumRelacaoParceiro RelacaoParceiroFromStr(std::string_view pValor);
  static std::string RelacaoParceiro(::vx::enums::TEnumRelacaoParceiro pEnum);
  static std::string TipoComercioToStr(::vx::enums::TEnumTipoComercio pEnum);
  static ::vx::enums::TEnumTipoComercio TipoComercioFromStr(std::string_view pValor);
  static std::string TipoComercio(::vx::enums::TEnumTipoComercio pEnum);
};

}  // namespace vx::enums
