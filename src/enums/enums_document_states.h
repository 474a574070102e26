#pragma once
// generated from the enumeration tables; edit the tables' source, not this file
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
  tfCancelada,
  tfAberta,
  tfQuitada,
  tfIncompleta,
};

template <>
struct EnumInfo<TEnumSituacaoDocEmitido> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoDocEmitido";
  static constexpr std::array<TEnumSituacaoDocEmitido, 4> kIdentifiers = {
      tfCancelada,
      tfAberta,
      tfQuitada,
      tfIncompleta,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "tfCancelada",
      "tfAberta",
      "tfQuitada",
      "tfIncompleta",
  };
};

// Situation of a cancellation.
enum TEnumSituacaoCancelamento : uint8_t {
  scVendaCanceladaNoECF,
  scDevolucao,
  scTransacaoCancelada,
  scOutros,
  scEstornado,
};

template <>
struct EnumInfo<TEnumSituacaoCancelamento> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoCancelamento";
  static constexpr std::array<TEnumSituacaoCancelamento, 5> kIdentifiers = {
      scVendaCanceladaNoECF,
      scDevolucao,
      scTransacaoCancelada,
      scOutros,
      scEstornado,
  };
  static constexpr std::array<std::string_view, 5> kNames = {
      "scVendaCanceladaNoECF",
      "scDevolucao",
      "scTransacaoCancelada",
      "scOutros",
      "scEstornado",
  };
};

// Where a document was cancelled.
enum TEnumOrigemCancelamento : uint8_t {
  ocCheckout,
  ocBackoffice,
  ocNulo,
};

template <>
struct EnumInfo<TEnumOrigemCancelamento> {
  static constexpr std::string_view kTypeName = "TEnumOrigemCancelamento";
  static constexpr std::array<TEnumOrigemCancelamento, 3> kIdentifiers = {
      ocCheckout,
      ocBackoffice,
      ocNulo,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "ocCheckout",
      "ocBackoffice",
      "ocNulo",
  };
};

// State of a cancellation at the tax authority.
enum TEnumCancelamentoSefaz : uint8_t {
  csNaoSeAplica,
  csAutenticado,
  csNaoAutenticado,
  csDuvida,
};

template <>
struct EnumInfo<TEnumCancelamentoSefaz> {
  static constexpr std::string_view kTypeName = "TEnumCancelamentoSefaz";
  static constexpr std::array<TEnumCancelamentoSefaz, 4> kIdentifiers = {
      csNaoSeAplica,
      csAutenticado,
      csNaoAutenticado,
      csDuvida,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "csNaoSeAplica",
      "csAutenticado",
      "csNaoAutenticado",
      "csDuvida",
  };
};

// Transmission status of an electronic invoice as the back office keeps it.
enum TEnumFlagNfe : uint8_t {
  fnNaoEnviada,
  fnAutorizada,
  fnRejeitada,
  fnCancelada,
  fnInutilizada,
  fnEnviandoAoSefaz,
  fnDenegada,
  fnErroImportacao,
  fnNulo,
};

template <>
struct EnumInfo<TEnumFlagNfe> {
  static constexpr std::string_view kTypeName = "TEnumFlagNfe";
  static constexpr std::array<TEnumFlagNfe, 9> kIdentifiers = {
      fnNaoEnviada,
      fnAutorizada,
      fnRejeitada,
      fnCancelada,
      fnInutilizada,
      fnEnviandoAoSefaz,
      fnDenegada,
      fnErroImportacao,
      fnNulo,
  };
  static constexpr std::array<std::string_view, 9> kNames = {
      "fnNaoEnviada",
      "fnAutorizada",
      "fnRejeitada",
      "fnCancelada",
      "fnInutilizada",
      "fnEnviandoAoSefaz",
      "fnDenegada",
      "fnErroImportacao",
      "fnNulo",
  };
};

// State of an electronic document in the local store of signed documents and of its transmission.
enum TEnumSituacaoGuarda : uint8_t {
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
};

template <>
struct EnumInfo<TEnumSituacaoGuarda> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoGuarda";
  static constexpr std::array<TEnumSituacaoGuarda, 18> kIdentifiers = {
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
  };
  static constexpr std::array<std::string_view, 18> kNames = {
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
  };
};

// Kind of operation that put a document into the guard.
enum TEnumOperacaoGuarda : uint8_t {
  ogNaoDefinido,
  ogOutros,
  ogVenda,
  ogCancelamento,
};

template <>
struct EnumInfo<TEnumOperacaoGuarda> {
  static constexpr std::string_view kTypeName = "TEnumOperacaoGuarda";
  static constexpr std::array<TEnumOperacaoGuarda, 4> kIdentifiers = {
      ogNaoDefinido,
      ogOutros,
      ogVenda,
      ogCancelamento,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "ogNaoDefinido",
      "ogOutros",
      "ogVenda",
      "ogCancelamento",
  };
};

// Printing state of the reversal receipt of a document.
enum TEnumSitImpressaoEstorno : uint8_t {
  sieImpressa,
  siePendente,
  sieNulo,
};

template <>
struct EnumInfo<TEnumSitImpressaoEstorno> {
  static constexpr std::string_view kTypeName = "TEnumSitImpressaoEstorno";
  static constexpr std::array<TEnumSitImpressaoEstorno, 3> kIdentifiers = {
      sieImpressa,
      siePendente,
      sieNulo,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "sieImpressa",
      "siePendente",
      "sieNulo",
  };
};

// State of an invoice that spans several branches.
enum TEnumSituacaoNotaMultiplasFiliais : uint8_t {
  TEnumSituacaoNotaMultiplasFiliais_Aberta,
  TEnumSituacaoNotaMultiplasFiliais_Pendente,
  TEnumSituacaoNotaMultiplasFiliais_Finalizado,
};

template <>
struct EnumInfo<TEnumSituacaoNotaMultiplasFiliais> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoNotaMultiplasFiliais";
  static constexpr std::array<TEnumSituacaoNotaMultiplasFiliais, 3> kIdentifiers = {
      TEnumSituacaoNotaMultiplasFiliais_Aberta,
      TEnumSituacaoNotaMultiplasFiliais_Pendente,
      TEnumSituacaoNotaMultiplasFiliais_Finalizado,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "TEnumSituacaoNotaMultiplasFiliais_Aberta",
      "TEnumSituacaoNotaMultiplasFiliais_Pendente",
      "TEnumSituacaoNotaMultiplasFiliais_Finalizado",
  };
};

// Link state of a SAT fiscal receipt.
enum TEnumSituacaoDocumentoSAT : uint8_t {
  TEnumSituacaoDocumentoSAT_NaoDefinido,
  TEnumSituacaoDocumentoSAT_NaoVinculado,
  TEnumSituacaoDocumentoSAT_Vinculado,
  TEnumSituacaoDocumentoSAT_VinculadoComDifergencia,
};

template <>
struct EnumInfo<TEnumSituacaoDocumentoSAT> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoDocumentoSAT";
  static constexpr std::array<TEnumSituacaoDocumentoSAT, 4> kIdentifiers = {
      TEnumSituacaoDocumentoSAT_NaoDefinido,
      TEnumSituacaoDocumentoSAT_NaoVinculado,
      TEnumSituacaoDocumentoSAT_Vinculado,
      TEnumSituacaoDocumentoSAT_VinculadoComDifergencia,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "TEnumSituacaoDocumentoSAT_NaoDefinido",
      "TEnumSituacaoDocumentoSAT_NaoVinculado",
      "TEnumSituacaoDocumentoSAT_Vinculado",
      "TEnumSituacaoDocumentoSAT_VinculadoComDifergencia",
  };
};

// Kind of SAT equipment configured for the terminal.
enum TEnumTipoSAT : uint8_t {
  tsAparelhoSAT,
  tsEmuladorOffline,
  tsSDKTanca,
};

template <>
struct EnumInfo<TEnumTipoSAT> {
  static constexpr std::string_view kTypeName = "TEnumTipoSAT";
  static constexpr std::array<TEnumTipoSAT, 3> kIdentifiers = {
      tsAparelhoSAT,
      tsEmuladorOffline,
      tsSDKTanca,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "tsAparelhoSAT",
      "tsEmuladorOffline",
      "tsSDKTanca",
  };
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsDocumentStates {
  static std::string SituacaoDocEmitido(::vx::enums::TEnumSituacaoDocEmitido pEnum);
  static ::vx::enums::TEnumSituacaoDocEmitido SituacaoDocEmitidoFromStr(std::string_view pSituacao);
  static std::string SituacaoCancelamentoToStr(::vx::enums::TEnumSituacaoCancelamento pEnum);
  static ::vx::enums::TEnumSituacaoCancelamento SituacaoCancelamentoFromStr(std::string_view pValor);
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
  static ::vx::enums::TEnumFlagNfe FlagNfeFromSituacaoGuarda(::vx::enums::TEnumSituacaoGuarda pEnum);
  static std::string OperacaoGuardaToStr(::vx::enums::TEnumOperacaoGuarda pEnum);
  static ::vx::enums::TEnumOperacaoGuarda OperacaoGuardaFromStr(std::string_view pValor);
  static std::string SitImpressaoEstornoToStr(::vx::enums::TEnumSitImpressaoEstorno pEnum);
  static ::vx::enums::TEnumSitImpressaoEstorno SitImpressaoEstornoFromStr(std::string_view pValor);
  static std::string SitImpressaoEstorno(::vx::enums::TEnumSitImpressaoEstorno pEnum);
  static std::string SituacaoNotaMultiplasFiliais(::vx::enums::TEnumSituacaoNotaMultiplasFiliais pEnum);
  static ::vx::enums::TEnumSituacaoNotaMultiplasFiliais SituacaoNotaMultiplasFiliaisFromStr(std::string_view pValor);
  static int32_t SituacaoDocumentoSATToInt(::vx::enums::TEnumSituacaoDocumentoSAT pEnum);
  static ::vx::enums::TEnumSituacaoDocumentoSAT SituacaoDocumentoSATFromInt(int32_t pValor);
  static std::string SituacaoDocumentoSAT(::vx::enums::TEnumSituacaoDocumentoSAT pEnum);
  static int32_t TipoSATToInt(::vx::enums::TEnumTipoSAT pEnum);
  static ::vx::enums::TEnumTipoSAT TipoSATFromInt(int32_t pValor);
};

}  // namespace vx::enums
