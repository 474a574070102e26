// generated from tools/gen/enums data (tables/document_states.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
// Issued-document, cancellation and guard states.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"

namespace vx::enums {

// Situation of an issued document.
enum TEnumSituacaoDocEmitido : uint8_t {
  // No enumerator has an explicit value, so they count up from 0: tfCancelada is 0, tfAberta 1,
  // tfQuitada 2 and tfIncompleta 3. A value-initialized variable of this type therefore reads as
  // tfCancelada, not as an unset state, and an enumerator inserted in the middle renumbers those
  // after it.
  tfCancelada,
  tfAberta,
  tfQuitada,
  tfIncompleta,
};

// Explicit specialization of EnumInfo, through which generic code can reach the name and values of
// the enumeration from its type alone. It must be declared before anything uses EnumInfo for this
// type, which is why it sits right below the enumeration.
template <>
struct EnumInfo<TEnumSituacaoDocEmitido> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoDocEmitido";
  // std::to_array takes the length from the list, so no size has to be kept by hand here. The
  // index of an entry equals its numeric value: tfQuitada is 2 and stands at index 2.
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoDocEmitido>({
      tfCancelada,
      tfAberta,
      tfQuitada,
      tfIncompleta,
  });
  // Runs parallel to kIdentifiers: index 1 is tfAberta there and "tfAberta" here. The entries are
  // the source identifiers, not text for the user, and they view string literals, so they stay
  // valid for the whole run.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tfCancelada",
      "tfAberta",
      "tfQuitada",
      "tfIncompleta",
  });
  // Stops the build when a row is added to or dropped from only one of the two lists, or from both
  // without changing the 4. Sizes say nothing about order, so the names must follow the sequence
  // of the identifiers.
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  // Checked at compile time on kIdentifiers, since the value of an enumerator doubles as its index
  // in both lists.
  static_assert(NumberedFromZero(kIdentifiers));
};

// Situation of a cancellation.
enum TEnumSituacaoCancelamento : uint8_t {
  // Value 0 is a real situation here too, so a zeroed field means scVendaCanceladaNoECF. This
  // enumeration has no member for "not set".
  scVendaCanceladaNoECF,
  scDevolucao,
  scTransacaoCancelada,
  scOutros,
  scEstornado,
};

template <>
struct EnumInfo<TEnumSituacaoCancelamento> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoCancelamento";
  // Must list the enumerators in the order of their declaration, with scEstornado last at index 4,
  // so that a value can serve as an index.
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoCancelamento>({
      scVendaCanceladaNoECF,
      scDevolucao,
      scTransacaoCancelada,
      scOutros,
      scEstornado,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "scVendaCanceladaNoECF",
      "scDevolucao",
      "scTransacaoCancelada",
      "scOutros",
      "scEstornado",
  });
  // The literal 5 changes together with both lists when a situation is added.
  static_assert(kIdentifiers.size() == 5 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Where a document was cancelled.
enum TEnumOrigemCancelamento : uint8_t {
  ocCheckout,
  ocBackoffice,
  // The null member is the last one, with value 2, so zeroed storage gives ocCheckout. Code that
  // means "no origin" has to assign ocNulo explicitly.
  ocNulo,
};

template <>
struct EnumInfo<TEnumOrigemCancelamento> {
  static constexpr std::string_view kTypeName = "TEnumOrigemCancelamento";
  static constexpr auto kIdentifiers = std::to_array<TEnumOrigemCancelamento>({
      ocCheckout,
      ocBackoffice,
      ocNulo,
  });
  // ocNulo has a row like the others, so its name can be found at index 2 without a special case.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ocCheckout",
      "ocBackoffice",
      "ocNulo",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of a cancellation at the tax authority.
enum TEnumCancelamentoSefaz : uint8_t {
  // Here the neutral member comes first: a zeroed value means csNaoSeAplica, unlike
  // TEnumOrigemCancelamento, where 0 is a real origin.
  csNaoSeAplica,
  csAutenticado,
  csNaoAutenticado,
  csDuvida,
};

template <>
struct EnumInfo<TEnumCancelamentoSefaz> {
  static constexpr std::string_view kTypeName = "TEnumCancelamentoSefaz";
  static constexpr auto kIdentifiers = std::to_array<TEnumCancelamentoSefaz>({
      csNaoSeAplica,
      csAutenticado,
      csNaoAutenticado,
      csDuvida,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "csNaoSeAplica",
      "csAutenticado",
      "csNaoAutenticado",
      "csDuvida",
  });
  // Both lists hold four rows, csNaoSeAplica included.
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Transmission status of an electronic invoice as the back office keeps it.
enum TEnumFlagNfe : uint8_t {
  // A value-initialized flag is fnNaoEnviada (0), which is distinct from fnNulo (8) at the other
  // end of the list.
  fnNaoEnviada,
  fnAutorizada,
  fnRejeitada,
  fnCancelada,
  fnInutilizada,
  fnEnviandoAoSefaz,
  fnDenegada,
  fnErroImportacao,
  // Being last, fnNulo moves up by one when a flag is added in front of it, so its number should
  // not be written out as a literal elsewhere.
  fnNulo,
};

template <>
struct EnumInfo<TEnumFlagNfe> {
  static constexpr std::string_view kTypeName = "TEnumFlagNfe";
  static constexpr auto kIdentifiers = std::to_array<TEnumFlagNfe>({
      fnNaoEnviada,
      fnAutorizada,
      fnRejeitada,
      fnCancelada,
      fnInutilizada,
      fnEnviandoAoSefaz,
      fnDenegada,
      fnErroImportacao,
      fnNulo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "fnNaoEnviada",
      "fnAutorizada",
      "fnRejeitada",
      "fnCancelada",
      "fnInutilizada",
      "fnEnviandoAoSefaz",
      "fnDenegada",
      "fnErroImportacao",
      "fnNulo",
  });
  // The count of 9 includes fnNulo.
  static_assert(kIdentifiers.size() == 9 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of an electronic document in the local store of signed documents and of its transmission.
enum TEnumSituacaoGuarda : uint8_t {
  // In contrast to TEnumFlagNfe, the null member is the first one, so a value-initialized guard
  // state is sgNulo. The numeric values of the two enumerations do not correspond: 3 is sgEnviado
  // here and fnCancelada there. Use FlagNfeFromSituacaoGuarda instead of a cast.
  sgNulo,
  sgNaoProcessado,
  sgAEnviar,
  sgEnviado,
  sgEnviadoContingencia,
  sgAguardandoVerificacao,
  sgSefazInoperante,
  sgErroValidacao,
  sgErroEnvio,
  sgDenegado,
  sgCancelada,
  sgInutilizada,
  sgInutilizacaoRejeitada,
  sgCancelamentoRejeitado,
  sgResumoDFe,
  sgAguardandoDownloadDFe,
  sgEncerrado,
  // Last of 18 enumerators, with value 17. Appending new states after it keeps the existing
  // numbers unchanged.
  sgProcessamentoManifestacaoPendente,
};

template <>
struct EnumInfo<TEnumSituacaoGuarda> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoGuarda";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoGuarda>({
      sgNulo,
      sgNaoProcessado,
      sgAEnviar,
      sgEnviado,
      sgEnviadoContingencia,
      sgAguardandoVerificacao,
      sgSefazInoperante,
      sgErroValidacao,
      sgErroEnvio,
      sgDenegado,
      sgCancelada,
      sgInutilizada,
      sgInutilizacaoRejeitada,
      sgCancelamentoRejeitado,
      sgResumoDFe,
      sgAguardandoDownloadDFe,
      sgEncerrado,
      sgProcessamentoManifestacaoPendente,
  });
  // With 18 rows a swapped pair is easy to miss, and the size check below cannot notice it. As a
  // sample, index 10 must be sgCancelada in both lists.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "sgNulo",
      "sgNaoProcessado",
      "sgAEnviar",
      "sgEnviado",
      "sgEnviadoContingencia",
      "sgAguardandoVerificacao",
      "sgSefazInoperante",
      "sgErroValidacao",
      "sgErroEnvio",
      "sgDenegado",
      "sgCancelada",
      "sgInutilizada",
      "sgInutilizacaoRejeitada",
      "sgCancelamentoRejeitado",
      "sgResumoDFe",
      "sgAguardandoDownloadDFe",
      "sgEncerrado",
      "sgProcessamentoManifestacaoPendente",
  });
  static_assert(kIdentifiers.size() == 18 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of operation that put a document into the guard.
enum TEnumOperacaoGuarda : uint8_t {
  // ogNaoDefinido is 0, so a zeroed field reads as undefined and not as one of the real
  // operations.
  ogNaoDefinido,
  ogOutros,
  ogVenda,
  ogCancelamento,
};

template <>
struct EnumInfo<TEnumOperacaoGuarda> {
  static constexpr std::string_view kTypeName = "TEnumOperacaoGuarda";
  static constexpr auto kIdentifiers = std::to_array<TEnumOperacaoGuarda>({
      ogNaoDefinido,
      ogOutros,
      ogVenda,
      ogCancelamento,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ogNaoDefinido",
      "ogOutros",
      "ogVenda",
      "ogCancelamento",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Printing state of the reversal receipt of a document.
enum TEnumSitImpressaoEstorno : uint8_t {
  sieImpressa,
  siePendente,
  // Null member at the end, with value 2; a zeroed field reads as sieImpressa, that is, as already
  // printed.
  sieNulo,
};

template <>
struct EnumInfo<TEnumSitImpressaoEstorno> {
  static constexpr std::string_view kTypeName = "TEnumSitImpressaoEstorno";
  static constexpr auto kIdentifiers = std::to_array<TEnumSitImpressaoEstorno>({
      sieImpressa,
      siePendente,
      sieNulo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "sieImpressa",
      "siePendente",
      "sieNulo",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of an invoice that spans several branches.
enum TEnumSituacaoNotaMultiplasFiliais : uint8_t {
  // The enumerators are unscoped and land directly in vx::enums, where names must be unique. The
  // type name as prefix keeps words as common as Aberta or Pendente from colliding.
  TEnumSituacaoNotaMultiplasFiliais_Aberta,
  TEnumSituacaoNotaMultiplasFiliais_Pendente,
  TEnumSituacaoNotaMultiplasFiliais_Finalizado,
};

template <>
struct EnumInfo<TEnumSituacaoNotaMultiplasFiliais> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoNotaMultiplasFiliais";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoNotaMultiplasFiliais>({
      TEnumSituacaoNotaMultiplasFiliais_Aberta,
      TEnumSituacaoNotaMultiplasFiliais_Pendente,
      TEnumSituacaoNotaMultiplasFiliais_Finalizado,
  });
  // The prefix belongs to the identifier, so it is part of the name text as well.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumSituacaoNotaMultiplasFiliais_Aberta",
      "TEnumSituacaoNotaMultiplasFiliais_Pendente",
      "TEnumSituacaoNotaMultiplasFiliais_Finalizado",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Link state of a SAT fiscal receipt.
enum TEnumSituacaoDocumentoSAT : uint8_t {
  // Zero is the undefined state, so value-initialized storage does not claim a link.
  TEnumSituacaoDocumentoSAT_NaoDefinido,
  TEnumSituacaoDocumentoSAT_NaoVinculado,
  TEnumSituacaoDocumentoSAT_Vinculado,
  // The same spelling appears in kIdentifiers and, as text, in kNames; a rename has to change all
  // three places together.
  TEnumSituacaoDocumentoSAT_VinculadoComDifergencia,
};

template <>
struct EnumInfo<TEnumSituacaoDocumentoSAT> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoDocumentoSAT";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoDocumentoSAT>({
      TEnumSituacaoDocumentoSAT_NaoDefinido,
      TEnumSituacaoDocumentoSAT_NaoVinculado,
      TEnumSituacaoDocumentoSAT_Vinculado,
      TEnumSituacaoDocumentoSAT_VinculadoComDifergencia,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumSituacaoDocumentoSAT_NaoDefinido",
      "TEnumSituacaoDocumentoSAT_NaoVinculado",
      "TEnumSituacaoDocumentoSAT_Vinculado",
      "TEnumSituacaoDocumentoSAT_VinculadoComDifergencia",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of SAT equipment configured for the terminal.
enum TEnumTipoSAT : uint8_t {
  // Zero selects tsAparelhoSAT; there is no undefined member to tell a missing setting from that
  // choice.
  tsAparelhoSAT,
  tsEmuladorOffline,
  tsSDKTanca,
};

template <>
struct EnumInfo<TEnumTipoSAT> {
  static constexpr std::string_view kTypeName = "TEnumTipoSAT";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoSAT>({
      tsAparelhoSAT,
      tsEmuladorOffline,
      tsSDKTanca,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tsAparelhoSAT",
      "tsEmuladorOffline",
      "tsSDKTanca",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsDocumentStates {
  // The converters are static, so no object is needed. Those that give text return a std::string
  // of their own, which the caller may keep.
  static std::string SituacaoDocEmitido(::vx::enums::TEnumSituacaoDocEmitido pEnum);
  // Text comes in as a std::string_view, which need not be null-terminated and has to stay valid
  // during the call.
  static ::vx::enums::TEnumSituacaoDocEmitido SituacaoDocEmitidoFromStr(std::string_view pSituacao);
  static std::string SituacaoCancelamentoToStr(::vx::enums::TEnumSituacaoCancelamento pEnum);
  static ::vx::enums::TEnumSituacaoCancelamento SituacaoCancelamentoFromStr(std::string_view pValor);
  // Has the same parameter as SituacaoCancelamentoToStr but a separate result; FromStr is the
  // counterpart of the ToStr form, so do not swap the two.
  static std::string SituacaoCancelamento(::vx::enums::TEnumSituacaoCancelamento pEnum);
  static std::string OrigemCancelamentoToStr(::vx::enums::TEnumOrigemCancelamento pEnum);
  static ::vx::enums::TEnumOrigemCancelamento OrigemCancelamentoFromStr(std::string_view pValor);
  static std::string OrigemCancelamento(::vx::enums::TEnumOrigemCancelamento pEnum);
  static std::string CancelamentoSefazToStr(::vx::enums::TEnumCancelamentoSefaz pEnum);
  static ::vx::enums::TEnumCancelamentoSefaz CancelamentoSefazFromStr(std::string_view pValor);
  static std::string CancelamentoSefaz(::vx::enums::TEnumCancelamentoSefaz pEnum);
  static std::string FlagNfeToStr(::vx::enums::TEnumFlagNfe pEnum);
  static ::vx::enums::TEnumFlagNfe FlagNfeFromStr(std::string_view pValor);
  static std::string FlagNfe(::vx::enums::TEnumFlagNfe pEnum);
  static std::string SituacaoGuardaToStr(::vx::enums::TEnumSituacaoGuarda pEnum);
  static ::vx::enums::TEnumSituacaoGuarda SituacaoGuardaFromStr(std::string_view pValor);
  static std::string SituacaoGuarda(::vx::enums::TEnumSituacaoGuarda pEnum);
  // Goes from 18 guard states to 9 flags, so several states must share a flag or have none of
  // their own. The guard state cannot be recovered from the flag.
  static ::vx::enums::TEnumFlagNfe FlagNfeFromSituacaoGuarda(::vx::enums::TEnumSituacaoGuarda pEnum);
  static std::string OperacaoGuardaToStr(::vx::enums::TEnumOperacaoGuarda pEnum);
  static ::vx::enums::TEnumOperacaoGuarda OperacaoGuardaFromStr(std::string_view pValor);
  static std::string SitImpressaoEstornoToStr(::vx::enums::TEnumSitImpressaoEstorno pEnum);
  static ::vx::enums::TEnumSitImpressaoEstorno SitImpressaoEstornoFromStr(std::string_view pValor);
  static std::string SitImpressaoEstorno(::vx::enums::TEnumSitImpressaoEstorno pEnum);
  static std::string SituacaoNotaMultiplasFiliais(::vx::enums::TEnumSituacaoNotaMultiplasFiliais pEnum);
  static ::vx::enums::TEnumSituacaoNotaMultiplasFiliais SituacaoNotaMultiplasFiliaisFromStr(std::string_view pValor);
  // This enumeration and TEnumTipoSAT are exchanged as int32_t instead of text.
  static int32_t SituacaoDocumentoSATToInt(::vx::enums::TEnumSituacaoDocumentoSAT pEnum);
  static ::vx::enums::TEnumSituacaoDocumentoSAT SituacaoDocumentoSATFromInt(int32_t pValor);
  static std::string SituacaoDocumentoSAT(::vx::enums::TEnumSituacaoDocumentoSAT pEnum);
  static int32_t TipoSATToInt(::vx::enums::TEnumTipoSAT pEnum);
  // An int32_t can hold far more values than the three enumerators, so use this converter rather
  // than a cast on a stored number.
  static ::vx::enums::TEnumTipoSAT TipoSATFromInt(int32_t pValor);
};

}  // namespace vx::enums
