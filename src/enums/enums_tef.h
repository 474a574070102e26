// generated from tools/gen/enums data (tables/tef.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
// Card payment (TEF) states and operations.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"

namespace vx::enums {

// Outcome of a card-payment operation as the card-payment service reports it to the POS front end: the text is sent as the value "Retorno" of the JSON notification that the service posts to the POS callback address.
enum TEnumRetornoTEFWS : uint8_t {
  TEnumRetornoTEFWS_Aberto,
  TEnumRetornoTEFWS_NaoIniciado,
  TEnumRetornoTEFWS_OK,
  TEnumRetornoTEFWS_Cancelado,
};

template <>
struct EnumInfo<TEnumRetornoTEFWS> {
  static constexpr std::string_view kTypeName = "TEnumRetornoTEFWS";
  static constexpr auto kIdentifiers = std::to_array<TEnumRetornoTEFWS>({
      TEnumRetornoTEFWS_Aberto,
      TEnumRetornoTEFWS_NaoIniciado,
      TEnumRetornoTEFWS_OK,
      TEnumRetornoTEFWS_Cancelado,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumRetornoTEFWS_Aberto",
      "TEnumRetornoTEFWS_NaoIniciado",
      "TEnumRetornoTEFWS_OK",
      "TEnumRetornoTEFWS_Cancelado",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of a card-payment transaction: cancelled, successful, receipt printed, receipt printing failed.
enum TEnumSituacaoTEF : uint8_t {
  stCancelado,
  stSucesso,
  stImpressaoOk,
  stErroImpressao,
};

template <>
struct EnumInfo<TEnumSituacaoTEF> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoTEF";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoTEF>({
      stCancelado,
      stSucesso,
      stImpressaoOk,
      stErroImpressao,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "stCancelado",
      "stSucesso",
      "stImpressaoOk",
      "stErroImpressao",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of one card-payment item of a POS transaction.
enum TEnumSituacaoItemTEF : uint8_t {
  siAberto,
  siPago,
  siCancelado,
};

template <>
struct EnumInfo<TEnumSituacaoItemTEF> {
  static constexpr std::string_view kTypeName = "TEnumSituacaoItemTEF";
  static constexpr auto kIdentifiers = std::to_array<TEnumSituacaoItemTEF>({
      siAberto,
      siPago,
      siCancelado,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "siAberto",
      "siPago",
      "siCancelado",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of card operation of a card payment: credit, debit or gift card.
enum TEnumTipoOperacaoTEF : uint8_t {
  toCredito,
  toDebito,
  toValePresente,
  toNulo,
};

template <>
struct EnumInfo<TEnumTipoOperacaoTEF> {
  static constexpr std::string_view kTypeName = "TEnumTipoOperacaoTEF";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoOperacaoTEF>({
      toCredito,
      toDebito,
      toValePresente,
      toNulo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "toCredito",
      "toDebito",
      "toValePresente",
      "toNulo",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of collection that a card payment is booked to: bearers, banks, credit cards or fiscal printers.
enum TEnumTipoCobrancaTEF : uint8_t {
  tcPortadores,
  tcBancos,
  tcCartoesCredito,
  tcECFs,
};

template <>
struct EnumInfo<TEnumTipoCobrancaTEF> {
  static constexpr std::string_view kTypeName = "TEnumTipoCobrancaTEF";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoCobrancaTEF>({
      tcPortadores,
      tcBancos,
      tcCartoesCredito,
      tcECFs,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tcPortadores",
      "tcBancos",
      "tcCartoesCredito",
      "tcECFs",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsTef {
  static std::string TEnumRetornoTEFWSToStr(::vx::enums::TEnumRetornoTEFWS pEnum);
  static std::string SituacaoTEFToStr(::vx::enums::TEnumSituacaoTEF pEnum);
  static ::vx::enums::TEnumSituacaoTEF SituacaoTEFFromStr(std::string_view pValor);
  static std::string SituacaoTEF(::vx::enums::TEnumSituacaoTEF pEnum);
  static std::string SituacaoItemTEFToStr(::vx::enums::TEnumSituacaoItemTEF pEnum);
  static ::vx::enums::TEnumSituacaoItemTEF SituacaoItemTEFFromStr(std::string_view pValor);
  static std::string SituacaoItemTEF(::vx::enums::TEnumSituacaoItemTEF pEnum);
  static std::string TipoOperacaoTEFToStr(::vx::enums::TEnumTipoOperacaoTEF pEnum);
  static ::vx::enums::TEnumTipoOperacaoTEF TipoOperacaoTEFFromStr(std::string_view pValor);
  static std::string TipoOperacaoTEF(::vx::enums::TEnumTipoOperacaoTEF pEnum);
  static ::vx::enums::TEnumTipoOperacaoTEF TipoOperacaoTEFFromStrPosControle(std::string_view pValor);
  static std::string TipoCobrancaTEFToStr(::vx::enums::TEnumTipoCobrancaTEF pEnum);
  static ::vx::enums::TEnumTipoCobrancaTEF TipoCobrancaTEFFromStr(std::string_view pValor);
  static std::string TipoCobrancaTEF(::vx::enums::TEnumTipoCobrancaTEF pEnum);
};

}  // namespace vx::enums
