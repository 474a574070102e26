#pragma once
// generated from the enumeration tables; edit the tables' source, not this file
// Device, e-mail, certificate and company codes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"

namespace vx::enums {

// Parity of a serial device.
enum TEnumSerialParity : uint8_t {
  TEnumSerialParity_None,
  TEnumSerialParity_Odd,
  TEnumSerialParity_Even,
  TEnumSerialParity_Mark,
  TEnumSerialParity_Space,
};

template <>
struct EnumInfo<TEnumSerialParity> {
  static constexpr std::string_view kTypeName = "TEnumSerialParity";
  static constexpr std::array<TEnumSerialParity, 5> kIdentifiers = {
      TEnumSerialParity_None,
      TEnumSerialParity_Odd,
      TEnumSerialParity_Even,
      TEnumSerialParity_Mark,
      TEnumSerialParity_Space,
  };
  static constexpr std::array<std::string_view, 5> kNames = {
      "TEnumSerialParity_None",
      "TEnumSerialParity_Odd",
      "TEnumSerialParity_Even",
      "TEnumSerialParity_Mark",
      "TEnumSerialParity_Space",
  };
};

// Stop bits of a serial device.
enum TEnumSerialStop : uint8_t {
  TEnumSerialStop_1,
  TEnumSerialStop_1eMeio,
  TEnumSerialStop_2,
};

template <>
struct EnumInfo<TEnumSerialStop> {
  static constexpr std::string_view kTypeName = "TEnumSerialStop";
  static constexpr std::array<TEnumSerialStop, 3> kIdentifiers = {
      TEnumSerialStop_1,
      TEnumSerialStop_1eMeio,
      TEnumSerialStop_2,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "TEnumSerialStop_1",
      "TEnumSerialStop_1eMeio",
      "TEnumSerialStop_2",
  };
};

// Flow control of a serial device.
enum TEnumHandShake : uint8_t {
  TEnumHandShake_Nenhum,
  TEnumHandShake_XON_XOFF,
  TEnumHandShake_RTS_CTS,
  TEnumHandShake_DTR_DSR,
};

template <>
struct EnumInfo<TEnumHandShake> {
  static constexpr std::string_view kTypeName = "TEnumHandShake";
  static constexpr std::array<TEnumHandShake, 4> kIdentifiers = {
      TEnumHandShake_Nenhum,
      TEnumHandShake_XON_XOFF,
      TEnumHandShake_RTS_CTS,
      TEnumHandShake_DTR_DSR,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "TEnumHandShake_Nenhum",
      "TEnumHandShake_XON_XOFF",
      "TEnumHandShake_RTS_CTS",
      "TEnumHandShake_DTR_DSR",
  };
};

// Lamp of the signal light; the signal-light service sends the code of the lamp to switch on, "0" switching all lamps off.
enum TEnumLampadaSinaleira : uint8_t {
  TEnumLampadaSinaleira_Verde,
  TEnumLampadaSinaleira_Amarela,
  TEnumLampadaSinaleira_Vermelha,
  TEnumLampadaSinaleira_DesligarTodas,
};

template <>
struct EnumInfo<TEnumLampadaSinaleira> {
  static constexpr std::string_view kTypeName = "TEnumLampadaSinaleira";
  static constexpr std::array<TEnumLampadaSinaleira, 4> kIdentifiers = {
      TEnumLampadaSinaleira_Verde,
      TEnumLampadaSinaleira_Amarela,
      TEnumLampadaSinaleira_Vermelha,
      TEnumLampadaSinaleira_DesligarTodas,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "TEnumLampadaSinaleira_Verde",
      "TEnumLampadaSinaleira_Amarela",
      "TEnumLampadaSinaleira_Vermelha",
      "TEnumLampadaSinaleira_DesligarTodas",
  };
};

// Calling convention of the SAT vendor library.
enum TEnumAcessoDLL : uint8_t {
  adNenhum,
  adCdecl,
  adStdcall,
};

template <>
struct EnumInfo<TEnumAcessoDLL> {
  static constexpr std::string_view kTypeName = "TEnumAcessoDLL";
  static constexpr std::array<TEnumAcessoDLL, 3> kIdentifiers = {
      adNenhum,
      adCdecl,
      adStdcall,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "adNenhum",
      "adCdecl",
      "adStdcall",
  };
};

// Encryption of the mail connection.
enum TEnumEmailCriptografia : uint8_t {
  ecSemCriptografia,
  ecSSL,
  ecTLS,
};

template <>
struct EnumInfo<TEnumEmailCriptografia> {
  static constexpr std::string_view kTypeName = "TEnumEmailCriptografia";
  static constexpr std::array<TEnumEmailCriptografia, 3> kIdentifiers = {
      ecSemCriptografia,
      ecSSL,
      ecTLS,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "ecSemCriptografia",
      "ecSSL",
      "ecTLS",
  };
};

// Sending state of an e-mail.
enum TEnumEmailSituacao : uint8_t {
  esPendente,
  esEnviado,
  esErroNoEnvio,
  esErroEnvioMailTo,
  esErroEnvioCCList,
  esErroEnvioBCCList,
  esErroEnvioMailFrom,
  esErroEnvioOutros,
};

template <>
struct EnumInfo<TEnumEmailSituacao> {
  static constexpr std::string_view kTypeName = "TEnumEmailSituacao";
  static constexpr std::array<TEnumEmailSituacao, 8> kIdentifiers = {
      esPendente,
      esEnviado,
      esErroNoEnvio,
      esErroEnvioMailTo,
      esErroEnvioCCList,
      esErroEnvioBCCList,
      esErroEnvioMailFrom,
      esErroEnvioOutros,
  };
  static constexpr std::array<std::string_view, 8> kNames = {
      "esPendente",
      "esEnviado",
      "esErroNoEnvio",
      "esErroEnvioMailTo",
      "esErroEnvioCCList",
      "esErroEnvioBCCList",
      "esErroEnvioMailFrom",
      "esErroEnvioOutros",
  };
};

// Whether invoices are e-mailed.
enum TEnumEnvioEmail : uint8_t {
  eeNaoEnvia,
  eeEnviaManual,
  eeEnviaAutomatico,
};

template <>
struct EnumInfo<TEnumEnvioEmail> {
  static constexpr std::string_view kTypeName = "TEnumEnvioEmail";
  static constexpr std::array<TEnumEnvioEmail, 3> kIdentifiers = {
      eeNaoEnvia,
      eeEnviaManual,
      eeEnviaAutomatico,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "eeNaoEnvia",
      "eeEnviaManual",
      "eeEnviaAutomatico",
  };
};

// Kind of the digital certificate: a file or a token or card.
enum TEnumCertificadoTipo : uint8_t {
  TEnumCertificadoTipo_A1,
  TEnumCertificadoTipo_A3,
};

template <>
struct EnumInfo<TEnumCertificadoTipo> {
  static constexpr std::string_view kTypeName = "TEnumCertificadoTipo";
  static constexpr std::array<TEnumCertificadoTipo, 2> kIdentifiers = {
      TEnumCertificadoTipo_A1,
      TEnumCertificadoTipo_A3,
  };
  static constexpr std::array<std::string_view, 2> kNames = {
      "TEnumCertificadoTipo_A1",
      "TEnumCertificadoTipo_A3",
  };
};

// The company that stands as the responsible developer of the software in the fiscal documents: the maker under its two brand spellings, or the second brand.
enum TEnumEmpresaResponsavel : uint8_t {
  TEnumER_VexollSistemas,
  TEnumER_VexoliSistemas,
  TEnumER_Zevu,
};

template <>
struct EnumInfo<TEnumEmpresaResponsavel> {
  static constexpr std::string_view kTypeName = "TEnumEmpresaResponsavel";
  static constexpr std::array<TEnumEmpresaResponsavel, 3> kIdentifiers = {
      TEnumER_VexollSistemas,
      TEnumER_VexoliSistemas,
      TEnumER_Zevu,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "TEnumER_VexollSistemas",
      "TEnumER_VexoliSistemas",
      "TEnumER_Zevu",
  };
};

// Code of the company whose back office the store uses.
enum TEnumCodigoEmpresa : uint8_t {
  TEnumCodigoEmpresa_NaoDefinido,
  TEnumCodigoEmpresa_VEXOLL,
  TEnumCodigoEmpresa_Parceiro01,
  TEnumCodigoEmpresa_Parceiro02,
  TEnumCodigoEmpresa_Parceiro03,
  TEnumCodigoEmpresa_Parceiro04,
  TEnumCodigoEmpresa_Parceiro05,
  TEnumCodigoEmpresa_Parceiro06,
  TEnumCodigoEmpresa_Parceiro07,
  TEnumCodigoEmpresa_Parceiro08,
  TEnumCodigoEmpresa_Parceiro09,
  TEnumCodigoEmpresa_Parceiro10,
  TEnumCodigoEmpresa_Parceiro11,
  TEnumCodigoEmpresa_Parceiro12,
  TEnumCodigoEmpresa_Parceiro13,
};

template <>
struct EnumInfo<TEnumCodigoEmpresa> {
  static constexpr std::string_view kTypeName = "TEnumCodigoEmpresa";
  static constexpr std::array<TEnumCodigoEmpresa, 15> kIdentifiers = {
      TEnumCodigoEmpresa_NaoDefinido,
      TEnumCodigoEmpresa_VEXOLL,
      TEnumCodigoEmpresa_Parceiro01,
      TEnumCodigoEmpresa_Parceiro02,
      TEnumCodigoEmpresa_Parceiro03,
      TEnumCodigoEmpresa_Parceiro04,
      TEnumCodigoEmpresa_Parceiro05,
      TEnumCodigoEmpresa_Parceiro06,
      TEnumCodigoEmpresa_Parceiro07,
      TEnumCodigoEmpresa_Parceiro08,
      TEnumCodigoEmpresa_Parceiro09,
      TEnumCodigoEmpresa_Parceiro10,
      TEnumCodigoEmpresa_Parceiro11,
      TEnumCodigoEmpresa_Parceiro12,
      TEnumCodigoEmpresa_Parceiro13,
  };
  static constexpr std::array<std::string_view, 15> kNames = {
      "TEnumCodigoEmpresa_NaoDefinido",
      "TEnumCodigoEmpresa_VEXOLL",
      "TEnumCodigoEmpresa_Parceiro01",
      "TEnumCodigoEmpresa_Parceiro02",
      "TEnumCodigoEmpresa_Parceiro03",
      "TEnumCodigoEmpresa_Parceiro04",
      "TEnumCodigoEmpresa_Parceiro05",
      "TEnumCodigoEmpresa_Parceiro06",
      "TEnumCodigoEmpresa_Parceiro07",
      "TEnumCodigoEmpresa_Parceiro08",
      "TEnumCodigoEmpresa_Parceiro09",
      "TEnumCodigoEmpresa_Parceiro10",
      "TEnumCodigoEmpresa_Parceiro11",
      "TEnumCodigoEmpresa_Parceiro12",
      "TEnumCodigoEmpresa_Parceiro13",
  };
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsDeviceCodes {
  static std::string SerialParityToStr(::vx::enums::TEnumSerialParity pEnum);
  static ::vx::enums::TEnumSerialParity SerialParityFromStr(std::string_view pValor);
  static std::string SerialParity(::vx::enums::TEnumSerialParity pEnum);
  static std::string SerialStopToStr(::vx::enums::TEnumSerialStop pEnum);
  static ::vx::enums::TEnumSerialStop SerialStopFromStr(std::string_view pValor);
  static std::string SerialStop(::vx::enums::TEnumSerialStop pEnum);
  static std::string HandShakeToStr(::vx::enums::TEnumHandShake pEnum);
  static ::vx::enums::TEnumHandShake HandShakeFromStr(std::string_view pValor);
  static std::string HandShake(::vx::enums::TEnumHandShake pEnum);
  static std::string LampadaSinaleiraToStr(::vx::enums::TEnumLampadaSinaleira pEnum);
  static ::vx::enums::TEnumLampadaSinaleira LampadaSinaleiraFromStr(std::string_view pValor);
  static std::string LampadaSinaleira(::vx::enums::TEnumLampadaSinaleira pEnum);
  static int32_t AcessoDLLToInt(::vx::enums::TEnumAcessoDLL pEnum);
  static ::vx::enums::TEnumAcessoDLL AcessoDLLFromInt(int32_t pValor);
  static std::string AcessoDLL(::vx::enums::TEnumAcessoDLL pEnum);
  // A new selection list that the caller owns.
  static TListaParLista AcessoDLLGetList();
  static int32_t EmailCriptografiaToInt(::vx::enums::TEnumEmailCriptografia pEnum);
  static ::vx::enums::TEnumEmailCriptografia EmailCriptografiaFromInt(int32_t pValor);
  static std::string EmailCriptografia(::vx::enums::TEnumEmailCriptografia pEnum);
  static std::string EmailSituacaoToStr(::vx::enums::TEnumEmailSituacao pEnum);
  static ::vx::enums::TEnumEmailSituacao EmailSituacaoFromStr(std::string_view pValor);
  static std::string EmailSituacao(::vx::enums::TEnumEmailSituacao pEnum);
  static int32_t EnvioEmailToInt(::vx::enums::TEnumEnvioEmail pEnum);
  static ::vx::enums::TEnumEnvioEmail EnvioEmailFromInt(int32_t pValor);
  static std::string CertificadoTipoToStr(::vx::enums::TEnumCertificadoTipo pEnum);
  static ::vx::enums::TEnumCertificadoTipo CertificadoTipoFromStr(std::string_view pValor);
  static std::string CertificadoTipo(::vx::enums::TEnumCertificadoTipo pEnum);
  static std::string EmpresaResponsavelToStr(::vx::enums::TEnumEmpresaResponsavel pEnum);
  static ::vx::enums::TEnumEmpresaResponsavel EmpresaResponsavelFromStr(std::string_view pValor);
  static std::string EmpresaResponsavel(::vx::enums::TEnumEmpresaResponsavel pEnum);
  static int32_t CodigoEmpresaToInt(::vx::enums::TEnumCodigoEmpresa pEnum);
  static ::vx::enums::TEnumCodigoEmpresa CodigoEmpresaFromInt(int32_t pValor);
  static std::string CodigoEmpresa(::vx::enums::TEnumCodigoEmpresa pEnum);
};

}  // namespace vx::enums
