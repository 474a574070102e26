// generated from tools/gen/enums data (tables/device_codes.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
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
  // No enumerator has an explicit value, so the language counts from zero: None is 0, Even is 2
  // and Space is 4. A name inserted in the middle renumbers those after it, and a number kept from
  // before would then mean another parity.
  TEnumSerialParity_None,
  TEnumSerialParity_Odd,
  TEnumSerialParity_Even,
  TEnumSerialParity_Mark,
  TEnumSerialParity_Space,
};

// Generic code that takes the enumeration as a template argument reaches its lists through this
// specialization, without an object, because the data are static. It has to be declared before any
// use that would instantiate the template for this type.
template <>
struct EnumInfo<TEnumSerialParity> {
  // Spelled out as text because the name that typeid gives is up to the compiler.
  static constexpr std::string_view kTypeName = "TEnumSerialParity";
  // std::to_array takes the length from the entries, so size() follows the list. A static
  // constexpr member is implicitly inline, which lets several source files include this header
  // without duplicate definitions.
  static constexpr auto kIdentifiers = std::to_array<TEnumSerialParity>({
      TEnumSerialParity_None,
      TEnumSerialParity_Odd,
      TEnumSerialParity_Even,
      TEnumSerialParity_Mark,
      TEnumSerialParity_Space,
  });
  // Paired with kIdentifiers by position: kNames[2] belongs to kIdentifiers[2], the Even parity.
  // Both lists must keep the same order, since the length check below cannot notice two swapped
  // names. The views point at string literals, which live as long as the program.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumSerialParity_None",
      "TEnumSerialParity_Odd",
      "TEnumSerialParity_Even",
      "TEnumSerialParity_Mark",
      "TEnumSerialParity_Space",
  });
  // The fixed 5 catches an entry dropped from both lists at once, which comparing the two lengths
  // alone would let through.
  static_assert(kIdentifiers.size() == 5 && kNames.size() == kIdentifiers.size());
  // With value and position equal, the number of an enumerator can index the lists: Mark is 3 and
  // its name stands at kNames[3].
  static_assert(NumberedFromZero(kIdentifiers));
};

// Stop bits of a serial device.
enum TEnumSerialStop : uint8_t {
  // The numbers are not counts of stop bits: TEnumSerialStop_1 is 0, TEnumSerialStop_1eMeio is 1
  // and TEnumSerialStop_2 is 2. Cast to an integer, one stop bit would read as none.
  TEnumSerialStop_1,
  TEnumSerialStop_1eMeio,
  TEnumSerialStop_2,
};

template <>
struct EnumInfo<TEnumSerialStop> {
  static constexpr std::string_view kTypeName = "TEnumSerialStop";
  static constexpr auto kIdentifiers = std::to_array<TEnumSerialStop>({
      TEnumSerialStop_1,
      TEnumSerialStop_1eMeio,
      TEnumSerialStop_2,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumSerialStop_1",
      "TEnumSerialStop_1eMeio",
      "TEnumSerialStop_2",
  });
  // This compares the two lists with each other and with a fixed count, not with the enumeration,
  // because the language offers no count of enumerators here. A new enumerator therefore needs an
  // entry in both lists and a higher count.
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Flow control of a serial device.
enum TEnumHandShake : uint8_t {
  // As the zero value, this is also what TEnumHandShake{} yields, so a value-initialized setting
  // means no flow control. XON/XOFF travels as characters within the data, while the other two
  // methods use separate control lines.
  TEnumHandShake_Nenhum,
  TEnumHandShake_XON_XOFF,
  TEnumHandShake_RTS_CTS,
  TEnumHandShake_DTR_DSR,
};

template <>
struct EnumInfo<TEnumHandShake> {
  static constexpr std::string_view kTypeName = "TEnumHandShake";
  static constexpr auto kIdentifiers = std::to_array<TEnumHandShake>({
      TEnumHandShake_Nenhum,
      TEnumHandShake_XON_XOFF,
      TEnumHandShake_RTS_CTS,
      TEnumHandShake_DTR_DSR,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumHandShake_Nenhum",
      "TEnumHandShake_XON_XOFF",
      "TEnumHandShake_RTS_CTS",
      "TEnumHandShake_DTR_DSR",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Lamp of the signal light; the signal-light service sends the code of the lamp to switch on, "0" switching all lamps off.
enum TEnumLampadaSinaleira : uint8_t {
  // The number of a lamp is not the code that the service expects. Verde is 0 here, while "0"
  // tells the service to switch everything off, and DesligarTodas is 3. Go through
  // LampadaSinaleiraToStr instead of sending the number.
  TEnumLampadaSinaleira_Verde,
  TEnumLampadaSinaleira_Amarela,
  TEnumLampadaSinaleira_Vermelha,
  TEnumLampadaSinaleira_DesligarTodas,
};

template <>
struct EnumInfo<TEnumLampadaSinaleira> {
  static constexpr std::string_view kTypeName = "TEnumLampadaSinaleira";
  // DesligarTodas is a command and not a lamp, so a loop over this list that means to offer lamps
  // meets it as the fourth entry.
  static constexpr auto kIdentifiers = std::to_array<TEnumLampadaSinaleira>({
      TEnumLampadaSinaleira_Verde,
      TEnumLampadaSinaleira_Amarela,
      TEnumLampadaSinaleira_Vermelha,
      TEnumLampadaSinaleira_DesligarTodas,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumLampadaSinaleira_Verde",
      "TEnumLampadaSinaleira_Amarela",
      "TEnumLampadaSinaleira_Vermelha",
      "TEnumLampadaSinaleira_DesligarTodas",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Calling convention of the SAT vendor library.
enum TEnumAcessoDLL : uint8_t {
  // The choice must match how the library was built. On 32-bit x86 the caller clears the stack
  // under cdecl and the called function does so under stdcall, so a mismatch corrupts the stack.
  adNenhum,
  adCdecl,
  adStdcall,
};

template <>
struct EnumInfo<TEnumAcessoDLL> {
  static constexpr std::string_view kTypeName = "TEnumAcessoDLL";
  static constexpr auto kIdentifiers = std::to_array<TEnumAcessoDLL>({
      adNenhum,
      adCdecl,
      adStdcall,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "adNenhum",
      "adCdecl",
      "adStdcall",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Encryption of the mail connection.
enum TEnumEmailCriptografia : uint8_t {
  // These enumerations are unscoped, so their names land directly in vx::enums and must be unique
  // there. Prefixes such as ec, es and ee keep short names of different enumerations apart.
  ecSemCriptografia,
  ecSSL,
  ecTLS,
};

template <>
struct EnumInfo<TEnumEmailCriptografia> {
  static constexpr std::string_view kTypeName = "TEnumEmailCriptografia";
  static constexpr auto kIdentifiers = std::to_array<TEnumEmailCriptografia>({
      ecSemCriptografia,
      ecSSL,
      ecTLS,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ecSemCriptografia",
      "ecSSL",
      "ecTLS",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Sending state of an e-mail.
enum TEnumEmailSituacao : uint8_t {
  // The values fall into three groups: 0 is pending, 1 is sent, and 2 to 7 are errors. A test for
  // "not sent" therefore also catches mail that is still waiting, and a test for esErroNoEnvio
  // alone misses the five more specific errors.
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
  static constexpr auto kIdentifiers = std::to_array<TEnumEmailSituacao>({
      esPendente,
      esEnviado,
      esErroNoEnvio,
      esErroEnvioMailTo,
      esErroEnvioCCList,
      esErroEnvioBCCList,
      esErroEnvioMailFrom,
      esErroEnvioOutros,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "esPendente",
      "esEnviado",
      "esErroNoEnvio",
      "esErroEnvioMailTo",
      "esErroEnvioCCList",
      "esErroEnvioBCCList",
      "esErroEnvioMailFrom",
      "esErroEnvioOutros",
  });
  static_assert(kIdentifiers.size() == 8 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Whether invoices are e-mailed.
enum TEnumEnvioEmail : uint8_t {
  // Three states, not a yes or no. An unscoped enumerator converts to bool by itself, so a bare
  // condition on the value is true for both eeEnviaManual (1) and eeEnviaAutomatico (2); compare
  // with the enumerator when the difference matters.
  eeNaoEnvia,
  eeEnviaManual,
  eeEnviaAutomatico,
};

template <>
struct EnumInfo<TEnumEnvioEmail> {
  static constexpr std::string_view kTypeName = "TEnumEnvioEmail";
  static constexpr auto kIdentifiers = std::to_array<TEnumEnvioEmail>({
      eeNaoEnvia,
      eeEnviaManual,
      eeEnviaAutomatico,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "eeNaoEnvia",
      "eeEnviaManual",
      "eeEnviaAutomatico",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of the digital certificate: a file or a token or card.
enum TEnumCertificadoTipo : uint8_t {
  // The digit in the name is not the value: A1 is 0 and A3 is 1.
  TEnumCertificadoTipo_A1,
  TEnumCertificadoTipo_A3,
};

template <>
struct EnumInfo<TEnumCertificadoTipo> {
  static constexpr std::string_view kTypeName = "TEnumCertificadoTipo";
  static constexpr auto kIdentifiers = std::to_array<TEnumCertificadoTipo>({
      TEnumCertificadoTipo_A1,
      TEnumCertificadoTipo_A3,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumCertificadoTipo_A1",
      "TEnumCertificadoTipo_A3",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The company that stands as the responsible developer of the software in the fiscal documents: the maker under its two brand spellings, or the second brand.
enum TEnumEmpresaResponsavel : uint8_t {
  // The two spellings are separate values, 0 and 1, so a comparison with one does not match the
  // other. Code that means the maker under either spelling has to test both.
  TEnumER_VexollSistemas,
  TEnumER_VexoliSistemas,
  TEnumER_Zevu,
};

template <>
struct EnumInfo<TEnumEmpresaResponsavel> {
  static constexpr std::string_view kTypeName = "TEnumEmpresaResponsavel";
  static constexpr auto kIdentifiers = std::to_array<TEnumEmpresaResponsavel>({
      TEnumER_VexollSistemas,
      TEnumER_VexoliSistemas,
      TEnumER_Zevu,
  });
  // The enumerators carry the prefix TEnumER_ and not the type name, so these texts cannot be
  // built from kTypeName plus a suffix.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumER_VexollSistemas",
      "TEnumER_VexoliSistemas",
      "TEnumER_Zevu",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Code of the company whose back office the store uses.
enum TEnumCodigoEmpresa : uint8_t {
  TEnumCodigoEmpresa_NaoDefinido,
  TEnumCodigoEmpresa_VEXOLL,
  // Partner numbers run one ahead of their suffix because two entries come before them: Parceiro01
  // is 2 and Parceiro13 is 14.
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
  static constexpr auto kIdentifiers = std::to_array<TEnumCodigoEmpresa>({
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
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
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
  });
  // The 15 is made up of the undefined entry, one named company and thirteen partners.
  static_assert(kIdentifiers.size() == 15 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsDeviceCodes {
  // The struct holds static functions and no data, so calls need no instance. The returned
  // std::string is the caller's own copy.
  static std::string SerialParityToStr(::vx::enums::TEnumSerialParity pEnum);
  // A std::string, a literal or a slice of a longer text can be passed without copying. A null
  // char pointer must not be, since building a string_view from one is undefined.
  static ::vx::enums::TEnumSerialParity SerialParityFromStr(std::string_view pValor);
  // It has the same parameter and return types as SerialParityToStr, so the compiler cannot notice
  // when one is called in place of the other.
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
  // Use this instead of a cast: the enumeration is stored in a uint8_t, so casting 256 would wrap
  // to 0 and pass for adNenhum.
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
  // This enumeration has integer converters only. EnumInfo supplies its identifiers as text, but
  // no function here returns a description.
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
