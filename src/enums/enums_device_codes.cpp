// generated from tools/gen/enums data (tables/device_codes.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_device_codes.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// Each entry pairs an enumerator with its one-letter code. SerialParityToStr and
// SerialParityFromStr both read this table, so a code changed here changes writing and parsing
// together. The codes have to stay distinct, or the parse could not tell two parities apart.
constexpr auto kTEnumSerialParity_code = std::to_array<Entry<::vx::enums::TEnumSerialParity, std::string_view>>({
    {TEnumSerialParity_None, "N"},
    {TEnumSerialParity_Odd, "O"},
    {TEnumSerialParity_Even, "E"},
    {TEnumSerialParity_Mark, "M"},
    {TEnumSerialParity_Space, "S"},
});
// Evaluated by the compiler, which is possible because the table is constexpr. A table that fails
// the check stops the build, so the error does not wait for a conversion at run time.
static_assert(CoversAll(kTEnumSerialParity_code));

// Descriptions go out through SerialParity and are not parsed back by any function here, so their
// wording can change without affecting SerialParityFromStr.
constexpr auto kTEnumSerialParity_desc = std::to_array<Entry<::vx::enums::TEnumSerialParity, std::string_view>>({
    {TEnumSerialParity_None, "None"},
    {TEnumSerialParity_Odd, "Odd"},
    {TEnumSerialParity_Even, "Even"},
    {TEnumSerialParity_Mark, "Mark"},
    {TEnumSerialParity_Space, "Space"},
});
static_assert(CoversAll(kTEnumSerialParity_desc));

// The codes are text and not numbers: one and a half stop bits is "1.5" with a point. A value
// written as "1,5" is a different text and matches none of the three entries.
constexpr auto kTEnumSerialStop_code = std::to_array<Entry<::vx::enums::TEnumSerialStop, std::string_view>>({
    {TEnumSerialStop_1, "1"},
    {TEnumSerialStop_1eMeio, "1.5"},
    {TEnumSerialStop_2, "2"},
});
static_assert(CoversAll(kTEnumSerialStop_code));

constexpr auto kTEnumSerialStop_desc = std::to_array<Entry<::vx::enums::TEnumSerialStop, std::string_view>>({
    {TEnumSerialStop_1, "1"},
    {TEnumSerialStop_1eMeio, "1/2"},
    {TEnumSerialStop_2, "2"},
});
static_assert(CoversAll(kTEnumSerialStop_desc));

// Initial letters of the four handshake kinds. They overlap in meaning with no other table: "N" is
// no handshake here but no parity in the parity table, so a code has to be parsed with the
// function of its own setting.
constexpr auto kTEnumHandShake_code = std::to_array<Entry<::vx::enums::TEnumHandShake, std::string_view>>({
    {TEnumHandShake_Nenhum, "N"},
    {TEnumHandShake_XON_XOFF, "X"},
    {TEnumHandShake_RTS_CTS, "R"},
    {TEnumHandShake_DTR_DSR, "D"},
});
static_assert(CoversAll(kTEnumHandShake_code));

constexpr auto kTEnumHandShake_desc = std::to_array<Entry<::vx::enums::TEnumHandShake, std::string_view>>({
    {TEnumHandShake_Nenhum, "Nenhum"},
    {TEnumHandShake_XON_XOFF, "XON/XOFF"},
    {TEnumHandShake_RTS_CTS, "RTS/CTS"},
    {TEnumHandShake_DTR_DSR, "DTR/DSR"},
});
static_assert(CoversAll(kTEnumHandShake_desc));

// The digits are strings, and turning all lamps off has the code "0" although it stands last.
// Lookups go by the content of an entry, so the order in the table need not follow the digits.
constexpr auto kTEnumLampadaSinaleira_code = std::to_array<Entry<::vx::enums::TEnumLampadaSinaleira, std::string_view>>({
    {TEnumLampadaSinaleira_Verde, "1"},
    {TEnumLampadaSinaleira_Amarela, "2"},
    {TEnumLampadaSinaleira_Vermelha, "3"},
    {TEnumLampadaSinaleira_DesligarTodas, "0"},
});
static_assert(CoversAll(kTEnumLampadaSinaleira_code));

// Each description repeats the code from the table above, as in "2 - Amarela" for "2". The two
// tables are separate data, so a changed code has to be changed in both.
constexpr auto kTEnumLampadaSinaleira_desc = std::to_array<Entry<::vx::enums::TEnumLampadaSinaleira, std::string_view>>({
    {TEnumLampadaSinaleira_Verde, "1 - Verde"},
    {TEnumLampadaSinaleira_Amarela, "2 - Amarela"},
    {TEnumLampadaSinaleira_Vermelha, "3 - Vermelha"},
    {TEnumLampadaSinaleira_DesligarTodas, "0 - Desligar todas"},
});
static_assert(CoversAll(kTEnumLampadaSinaleira_desc));

// Numbers for both directions: AcessoDLLToInt looks up the enumerator and AcessoDLLFromInt looks
// up the number. AcessoDLLGetList reads the table too, so a changed number also reaches the
// selection list.
constexpr auto kTEnumAcessoDLL_int = std::to_array<Entry<::vx::enums::TEnumAcessoDLL, int32_t>>({
    {adNenhum, 0},
    {adCdecl, 1},
    {adStdcall, 2},
});
static_assert(CoversAll(kTEnumAcessoDLL_int));

constexpr auto kTEnumAcessoDLL_desc = std::to_array<Entry<::vx::enums::TEnumAcessoDLL, std::string_view>>({
    {adNenhum, "Nenhum"},
    {adCdecl, "CDECL"},
    {adStdcall, "STDCALL"},
});
static_assert(CoversAll(kTEnumAcessoDLL_desc));

constexpr auto kTEnumEmailCriptografia_int = std::to_array<Entry<::vx::enums::TEnumEmailCriptografia, int32_t>>({
    {ecSemCriptografia, 0},
    {ecSSL, 1},
    {ecTLS, 2},
});
static_assert(CoversAll(kTEnumEmailCriptografia_int));

constexpr auto kTEnumEmailCriptografia_desc = std::to_array<Entry<::vx::enums::TEnumEmailCriptografia, std::string_view>>({
    {ecSemCriptografia, "0 - Sem criptografia"},
    {ecSSL, "1 - SSL"},
    {ecTLS, "2 - TLS"},
});
static_assert(CoversAll(kTEnumEmailCriptografia_desc));

// The letter is not always the initial of the identifier: a failed main recipient is "D", because
// "E" already stands for a sent mail, and the general sending error is "X". The eight letters are
// distinct, which the parse needs.
constexpr auto kTEnumEmailSituacao_code = std::to_array<Entry<::vx::enums::TEnumEmailSituacao, std::string_view>>({
    {esPendente, "P"},
    {esEnviado, "E"},
    {esErroNoEnvio, "X"},
    {esErroEnvioMailTo, "D"},
    {esErroEnvioCCList, "C"},
    {esErroEnvioBCCList, "B"},
    {esErroEnvioMailFrom, "F"},
    {esErroEnvioOutros, "O"},
});
static_assert(CoversAll(kTEnumEmailSituacao_code));

// Each text starts with the letter of the code table, so both have to be changed together. The
// accented characters depend on the file being saved in the encoding the compiler expects.
constexpr auto kTEnumEmailSituacao_desc = std::to_array<Entry<::vx::enums::TEnumEmailSituacao, std::string_view>>({
    {esPendente, "P - Envio pendente"},
    {esEnviado, "E - Enviado"},
    {esErroNoEnvio, "X - Erro no envio"},
    {esErroEnvioMailTo, "D - Destinatário inválido"},
    {esErroEnvioCCList, "C - Destinatário CC inválido"},
    {esErroEnvioBCCList, "B - Destinário BCC inválido"},
    {esErroEnvioMailFrom, "F - Remetente inválido"},
    {esErroEnvioOutros, "O - Outros erros no envio"},
});
static_assert(CoversAll(kTEnumEmailSituacao_desc));

// Used by the two integer converters of this enum. There is no description table beside it, so a
// display text for these modes has to come from the caller.
constexpr auto kTEnumEnvioEmail_int = std::to_array<Entry<::vx::enums::TEnumEnvioEmail, int32_t>>({
    {eeNaoEnvia, 0},
    {eeEnviaManual, 1},
    {eeEnviaAutomatico, 2},
});
static_assert(CoversAll(kTEnumEnvioEmail_int));

constexpr auto kTEnumCertificadoTipo_code = std::to_array<Entry<::vx::enums::TEnumCertificadoTipo, std::string_view>>({
    {TEnumCertificadoTipo_A1, "A1"},
    {TEnumCertificadoTipo_A3, "A3"},
});
static_assert(CoversAll(kTEnumCertificadoTipo_code));

// Repeats the texts of the code table, yet stays a table of its own because CertificadoTipo reads
// it while CertificadoTipoFromStr reads the codes. A description can thus become longer without
// changing what is parsed.
constexpr auto kTEnumCertificadoTipo_desc = std::to_array<Entry<::vx::enums::TEnumCertificadoTipo, std::string_view>>({
    {TEnumCertificadoTipo_A1, "A1"},
    {TEnumCertificadoTipo_A3, "A3"},
});
static_assert(CoversAll(kTEnumCertificadoTipo_desc));

// The codes are lower case, unlike the letter codes of the other tables in this file, and the
// parse for them is called without the upperCase option.
constexpr auto kTEnumEmpresaResponsavel_code = std::to_array<Entry<::vx::enums::TEnumEmpresaResponsavel, std::string_view>>({
    {TEnumER_VexollSistemas, "vexoll"},
    {TEnumER_VexoliSistemas, "vexoli"},
    {TEnumER_Zevu, "zevu"},
});
static_assert(CoversAll(kTEnumEmpresaResponsavel_code));

constexpr auto kTEnumEmpresaResponsavel_desc = std::to_array<Entry<::vx::enums::TEnumEmpresaResponsavel, std::string_view>>({
    {TEnumER_VexollSistemas, "Vexoll Sistemas"},
    {TEnumER_VexoliSistemas, "Vexoli Sistemas"},
    {TEnumER_Zevu, "Zevu"},
});
static_assert(CoversAll(kTEnumEmpresaResponsavel_desc));

// Covers -1 to 13 without a gap, fifteen entries in all. The -1 serves two purposes: it is the
// number of TEnumCodigoEmpresa_NaoDefinido and also the fallback of CodigoEmpresaToInt, so that
// result does not show which case occurred.
constexpr auto kTEnumCodigoEmpresa_int = std::to_array<Entry<::vx::enums::TEnumCodigoEmpresa, int32_t>>({
    {TEnumCodigoEmpresa_NaoDefinido, -1},
    {TEnumCodigoEmpresa_VEXOLL, 0},
    {TEnumCodigoEmpresa_Parceiro01, 1},
    {TEnumCodigoEmpresa_Parceiro02, 2},
    {TEnumCodigoEmpresa_Parceiro03, 3},
    {TEnumCodigoEmpresa_Parceiro04, 4},
    {TEnumCodigoEmpresa_Parceiro05, 5},
    {TEnumCodigoEmpresa_Parceiro06, 6},
    {TEnumCodigoEmpresa_Parceiro07, 7},
    {TEnumCodigoEmpresa_Parceiro08, 8},
    {TEnumCodigoEmpresa_Parceiro09, 9},
    {TEnumCodigoEmpresa_Parceiro10, 10},
    {TEnumCodigoEmpresa_Parceiro11, 11},
    {TEnumCodigoEmpresa_Parceiro12, 12},
    {TEnumCodigoEmpresa_Parceiro13, 13},
});
static_assert(CoversAll(kTEnumCodigoEmpresa_int));

constexpr auto kTEnumCodigoEmpresa_desc = std::to_array<Entry<::vx::enums::TEnumCodigoEmpresa, std::string_view>>({
    {TEnumCodigoEmpresa_NaoDefinido, "-1 - Não Definido"},
    {TEnumCodigoEmpresa_VEXOLL, "0 - VEXOLI"},
    {TEnumCodigoEmpresa_Parceiro01, "1 - PARCEIRO 01"},
    {TEnumCodigoEmpresa_Parceiro02, "2 - PARCEIRO 02"},
    {TEnumCodigoEmpresa_Parceiro03, "3 - PARCEIRO 03"},
    {TEnumCodigoEmpresa_Parceiro04, "4 - PARCEIRO 04"},
    {TEnumCodigoEmpresa_Parceiro05, "5 - PARCEIRO 05"},
    {TEnumCodigoEmpresa_Parceiro06, "6 - PARCEIRO 06"},
    {TEnumCodigoEmpresa_Parceiro07, "7 - PARCEIRO 07"},
    {TEnumCodigoEmpresa_Parceiro08, "8 - PARCEIRO 08"},
    {TEnumCodigoEmpresa_Parceiro09, "9 - PARCEIRO 09"},
    {TEnumCodigoEmpresa_Parceiro10, "10 - PARCEIRO 10"},
    {TEnumCodigoEmpresa_Parceiro11, "11 - PARCEIRO 11"},
    {TEnumCodigoEmpresa_Parceiro12, "12 - PARCEIRO 12"},
    {TEnumCodigoEmpresa_Parceiro13, "13 - PARCEIRO 13"},
});
static_assert(CoversAll(kTEnumCodigoEmpresa_desc));

}  // namespace

// A value without an entry, for example one made by casting an arbitrary integer, does not raise
// an error here but gives the fallback text. Callers that must notice such a value have to check
// it before the call.
std::string EnumsDeviceCodes::SerialParityToStr(::vx::enums::TEnumSerialParity pEnum) {
  return ToText(kTEnumSerialParity_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSerialParity EnumsDeviceCodes::SerialParityFromStr(std::string_view pValor) {
  // Text that matches no code becomes TEnumSerialParity_None, so a mistyped setting cannot be told
  // from a real "N" afterwards. The upperCase option goes with a table whose codes are capitals;
  // new codes should be capitals too.
  return FromText(kTEnumSerialParity_code, pValor, OrElse<::vx::enums::TEnumSerialParity>::Give(TEnumSerialParity_None), TextMatch{.upperCase = true});
}

std::string EnumsDeviceCodes::SerialParity(::vx::enums::TEnumSerialParity pEnum) {
  return ToText(kTEnumSerialParity_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsDeviceCodes::SerialStopToStr(::vx::enums::TEnumSerialStop pEnum) {
  return ToText(kTEnumSerialStop_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSerialStop EnumsDeviceCodes::SerialStopFromStr(std::string_view pValor) {
  // Falls back to one stop bit: "2" gives TEnumSerialStop_2, while "3" has no entry and gives
  // TEnumSerialStop_1. Writing that result back yields "1", so the original text is lost.
  return FromText(kTEnumSerialStop_code, pValor, OrElse<::vx::enums::TEnumSerialStop>::Give(TEnumSerialStop_1), TextMatch{.upperCase = true});
}

std::string EnumsDeviceCodes::SerialStop(::vx::enums::TEnumSerialStop pEnum) {
  return ToText(kTEnumSerialStop_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsDeviceCodes::HandShakeToStr(::vx::enums::TEnumHandShake pEnum) {
  return ToText(kTEnumHandShake_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumHandShake EnumsDeviceCodes::HandShakeFromStr(std::string_view pValor) {
  // Unmatched text switches the handshake to TEnumHandShake_Nenhum without an error, in line with
  // the other two serial settings, which also fall back to a default.
  return FromText(kTEnumHandShake_code, pValor, OrElse<::vx::enums::TEnumHandShake>::Give(TEnumHandShake_Nenhum), TextMatch{.upperCase = true});
}

std::string EnumsDeviceCodes::HandShake(::vx::enums::TEnumHandShake pEnum) {
  return ToText(kTEnumHandShake_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsDeviceCodes::LampadaSinaleiraToStr(::vx::enums::TEnumLampadaSinaleira pEnum) {
  return ToText(kTEnumLampadaSinaleira_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumLampadaSinaleira EnumsDeviceCodes::LampadaSinaleiraFromStr(std::string_view pValor) {
  // Fails on unmatched text where the serial parsers fall back. All four entries are real lamp
  // commands, so a default would switch lamps on or off in response to a code that asked for
  // something else.
  return FromText(kTEnumLampadaSinaleira_code, pValor, OrElse<::vx::enums::TEnumLampadaSinaleira>::Fail(Message::kValue));
}

std::string EnumsDeviceCodes::LampadaSinaleira(::vx::enums::TEnumLampadaSinaleira pEnum) {
  return ToText(kTEnumLampadaSinaleira_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsDeviceCodes::AcessoDLLToInt(::vx::enums::TEnumAcessoDLL pEnum) {
  // The strict side of this enum: a value outside the table fails with kIdentifier1, whereas
  // AcessoDLLFromInt and AcessoDLL accept unmatched input and use a fallback.
  return To(kTEnumAcessoDLL_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumAcessoDLL EnumsDeviceCodes::AcessoDLLFromInt(int32_t pValor) {
  // Numbers other than 0, 1 and 2 give adNenhum. A stored 7 therefore reads as no access and
  // becomes 0 when it is written back through AcessoDLLToInt.
  return From(kTEnumAcessoDLL_int, pValor, OrElse<::vx::enums::TEnumAcessoDLL>::Give(adNenhum));
}

std::string EnumsDeviceCodes::AcessoDLL(::vx::enums::TEnumAcessoDLL pEnum) {
  return ToText(kTEnumAcessoDLL_desc, pEnum, OrElse<std::string_view>::Give(""));
}

TListaParLista EnumsDeviceCodes::AcessoDLLGetList() {
  // Combines three sources: the enumerators from EnumInfo, their numbers and their descriptions.
  // For adCdecl these are 1 and "CDECL". A new kind of access thus has to be added to all three;
  // the list is returned by value and belongs to the caller.
  return List(EnumInfo<::vx::enums::TEnumAcessoDLL>::kIdentifiers, kTEnumAcessoDLL_int, kTEnumAcessoDLL_desc);
}

int32_t EnumsDeviceCodes::EmailCriptografiaToInt(::vx::enums::TEnumEmailCriptografia pEnum) {
  return To(kTEnumEmailCriptografia_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier2));
}

::vx::enums::TEnumEmailCriptografia EnumsDeviceCodes::EmailCriptografiaFromInt(int32_t pValor) {
  // An unknown number fails and does not fall back to 0, which would mean sending without
  // encryption. Callers that read the number from a setting have to be ready for the failure.
  return From(kTEnumEmailCriptografia_int, pValor, OrElse<::vx::enums::TEnumEmailCriptografia>::Fail(Message::kValue));
}

std::string EnumsDeviceCodes::EmailCriptografia(::vx::enums::TEnumEmailCriptografia pEnum) {
  // Fails with the same message as EmailCriptografiaToInt, so both outward conversions treat a
  // value without an entry alike. A display routine cannot count on getting a text back for such a
  // value.
  return ToText(kTEnumEmailCriptografia_desc, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier2));
}

std::string EnumsDeviceCodes::EmailSituacaoToStr(::vx::enums::TEnumEmailSituacao pEnum) {
  return ToText(kTEnumEmailSituacao_code, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier2));
}

::vx::enums::TEnumEmailSituacao EnumsDeviceCodes::EmailSituacaoFromStr(std::string_view pValor) {
  // None of the eight states is neutral, so text without a match fails and is not turned into a
  // pending or sent mail. The call leaves out the upperCase option, and the codes in the table are
  // capitals.
  return FromText(kTEnumEmailSituacao_code, pValor, OrElse<::vx::enums::TEnumEmailSituacao>::Fail(Message::kValue));
}

std::string EnumsDeviceCodes::EmailSituacao(::vx::enums::TEnumEmailSituacao pEnum) {
  return ToText(kTEnumEmailSituacao_desc, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier2));
}

int32_t EnumsDeviceCodes::EnvioEmailToInt(::vx::enums::TEnumEnvioEmail pEnum) {
  return To(kTEnumEnvioEmail_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumEnvioEmail EnumsDeviceCodes::EnvioEmailFromInt(int32_t pValor) {
  // Falls back to eeNaoEnvia, so an unknown number leads to no mail being sent, neither by hand
  // nor automatically. The opposite direction, EnvioEmailToInt, fails on an unknown value.
  return From(kTEnumEnvioEmail_int, pValor, OrElse<::vx::enums::TEnumEnvioEmail>::Give(eeNaoEnvia));
}

std::string EnumsDeviceCodes::CertificadoTipoToStr(::vx::enums::TEnumCertificadoTipo pEnum) {
  return ToText(kTEnumCertificadoTipo_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumCertificadoTipo EnumsDeviceCodes::CertificadoTipoFromStr(std::string_view pValor) {
  // Combines the upperCase option with a strict result: "A1" and "A3" are the two codes with an
  // entry, and a text such as "A2" fails with kValue because there is no default certificate type.
  return FromText(kTEnumCertificadoTipo_code, pValor, OrElse<::vx::enums::TEnumCertificadoTipo>::Fail(Message::kValue), TextMatch{.upperCase = true});
}

std::string EnumsDeviceCodes::CertificadoTipo(::vx::enums::TEnumCertificadoTipo pEnum) {
  return ToText(kTEnumCertificadoTipo_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsDeviceCodes::EmpresaResponsavelToStr(::vx::enums::TEnumEmpresaResponsavel pEnum) {
  return ToText(kTEnumEmpresaResponsavel_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumEmpresaResponsavel EnumsDeviceCodes::EmpresaResponsavelFromStr(std::string_view pValor) {
  // Unmatched text gives the first entry of the table, so the caller always receives one of the
  // listed companies and cannot see from the result that the text was unknown.
  return FromText(kTEnumEmpresaResponsavel_code, pValor, OrElse<::vx::enums::TEnumEmpresaResponsavel>::Give(TEnumER_VexollSistemas));
}

std::string EnumsDeviceCodes::EmpresaResponsavel(::vx::enums::TEnumEmpresaResponsavel pEnum) {
  return ToText(kTEnumEmpresaResponsavel_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsDeviceCodes::CodigoEmpresaToInt(::vx::enums::TEnumCodigoEmpresa pEnum) {
  return To(kTEnumCodigoEmpresa_int, pEnum, OrElse<int32_t>::Give(-1));
}

::vx::enums::TEnumCodigoEmpresa EnumsDeviceCodes::CodigoEmpresaFromInt(int32_t pValor) {
  // Numbers outside -1 to 13 give TEnumCodigoEmpresa_NaoDefinido. For example, 14 has no entry, so
  // it becomes NaoDefinido and goes back out as -1, not as 14.
  return From(kTEnumCodigoEmpresa_int, pValor, OrElse<::vx::enums::TEnumCodigoEmpresa>::Give(TEnumCodigoEmpresa_NaoDefinido));
}

std::string EnumsDeviceCodes::CodigoEmpresa(::vx::enums::TEnumCodigoEmpresa pEnum) {
  // The undefined company has an entry of its own and yields its description; the fallback text
  // applies to values that are not in the table.
  return ToText(kTEnumCodigoEmpresa_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
