// generated from tools/gen/enums data (tables/service_invoice.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
// Service invoice codes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"

namespace vx::enums {

// Reason for cancelling a service invoice.
enum TEnumMotivoCancelamentoNFSe : uint8_t {
  // Enumerators count from 0, while the codes of this enumeration start at 1: ErroDeEmissao is 0
  // in memory and 1 as a code. A zeroed variable therefore holds a real reason, not an empty
  // state.
  TEnumMotivoCancelamentoNFSe_ErroDeEmissao,
  TEnumMotivoCancelamentoNFSe_ServicoNaoConcluido,
  TEnumMotivoCancelamentoNFSe_RPSCanceladoNaEmissao,
};

// Compile-time description of the enum for generic code, which can reach the names and values
// through the type alone. The specialization has to stand before the first use of EnumInfo for
// this enum, so it follows the enum directly.
template <>
struct EnumInfo<TEnumMotivoCancelamentoNFSe> {
  static constexpr std::string_view kTypeName = "TEnumMotivoCancelamentoNFSe";
  // Lists the values in declaration order, since C++ offers no way to loop over an enum by itself.
  static constexpr auto kIdentifiers = std::to_array<TEnumMotivoCancelamentoNFSe>({
      TEnumMotivoCancelamentoNFSe_ErroDeEmissao,
      TEnumMotivoCancelamentoNFSe_ServicoNaoConcluido,
      TEnumMotivoCancelamentoNFSe_RPSCanceladoNaEmissao,
  });
  // Runs parallel to kIdentifiers: the text at an index names the enumerator at the same index, so
  // both arrays have to be edited in the same place.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumMotivoCancelamentoNFSe_ErroDeEmissao",
      "TEnumMotivoCancelamentoNFSe_ServicoNaoConcluido",
      "TEnumMotivoCancelamentoNFSe_RPSCanceladoNaEmissao",
  });
  // Catches an entry added to one array and forgotten in the other. The literal 3 also makes any
  // change in the count a deliberate edit.
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  // Guards the numbering of the enumerators at compile time; giving one an explicit value that
  // breaks it stops the build.
  static_assert(NumberedFromZero(kIdentifiers));
};

// How service invoices are sent to the municipality.
enum TEnumModoEnvioNFSe : uint8_t {
  // Number 0, so a zeroed variable means automatic sending, which is also what the text reader
  // falls back to.
  TEnumModoEnvioNFSe_Automatico,
  TEnumModoEnvioNFSe_LoteSincrono,
  TEnumModoEnvioNFSe_LoteAssincrono,
  TEnumModoEnvioNFSe_Unitario,
};

// Unlike the enum's own values, the names held here are C++ identifiers, not the codes or
// descriptions that the converters return.
template <>
struct EnumInfo<TEnumModoEnvioNFSe> {
  static constexpr std::string_view kTypeName = "TEnumModoEnvioNFSe";
  static constexpr auto kIdentifiers = std::to_array<TEnumModoEnvioNFSe>({
      TEnumModoEnvioNFSe_Automatico,
      TEnumModoEnvioNFSe_LoteSincrono,
      TEnumModoEnvioNFSe_LoteAssincrono,
      TEnumModoEnvioNFSe_Unitario,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumModoEnvioNFSe_Automatico",
      "TEnumModoEnvioNFSe_LoteSincrono",
      "TEnumModoEnvioNFSe_LoteAssincrono",
      "TEnumModoEnvioNFSe_Unitario",
  });
  // Four values and four names; the sizes are compared, but the spelling and order of the names
  // are not.
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Service-tax situation of an item.
enum TEnumSitTributISSQN : uint8_t {
  // Number 0 is Isenta, a real situation. The neutral value is Nula at the end, number 4, so a
  // variable of this type has to be set to Nula explicitly; zeroing it would mean Isenta.
  TEnumSitTributISSQN_Isenta,
  TEnumSitTributISSQN_Normal,
  TEnumSitTributISSQN_Retida,
  TEnumSitTributISSQN_Substituta,
  TEnumSitTributISSQN_Nula,
};

// Nula is listed like any other value, so code that walks the identifiers meets it as the last
// entry and has to handle its blank code.
template <>
struct EnumInfo<TEnumSitTributISSQN> {
  static constexpr std::string_view kTypeName = "TEnumSitTributISSQN";
  static constexpr auto kIdentifiers = std::to_array<TEnumSitTributISSQN>({
      TEnumSitTributISSQN_Isenta,
      TEnumSitTributISSQN_Normal,
      TEnumSitTributISSQN_Retida,
      TEnumSitTributISSQN_Substituta,
      TEnumSitTributISSQN_Nula,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumSitTributISSQN_Isenta",
      "TEnumSitTributISSQN_Normal",
      "TEnumSitTributISSQN_Retida",
      "TEnumSitTributISSQN_Substituta",
      "TEnumSitTributISSQN_Nula",
  });
  static_assert(kIdentifiers.size() == 5 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Who withholds the service tax.
enum TEnumResponsavelRetencao : uint8_t {
  // Nenhum is 0, so a zeroed variable means that nobody is named, in line with the fallback of the
  // Zevu reader.
  TEnumResponsavelRetencao_Nenhum,
  TEnumResponsavelRetencao_Tomador,
  TEnumResponsavelRetencao_Prestador,
};

template <>
struct EnumInfo<TEnumResponsavelRetencao> {
  static constexpr std::string_view kTypeName = "TEnumResponsavelRetencao";
  // The arrays are static constexpr members and thus implicitly inline, so including this header
  // in several source files does not create duplicate definitions.
  static constexpr auto kIdentifiers = std::to_array<TEnumResponsavelRetencao>({
      TEnumResponsavelRetencao_Nenhum,
      TEnumResponsavelRetencao_Tomador,
      TEnumResponsavelRetencao_Prestador,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumResponsavelRetencao_Nenhum",
      "TEnumResponsavelRetencao_Tomador",
      "TEnumResponsavelRetencao_Prestador",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Liability of the service tax.
enum TEnumExigibilidadeISS : uint8_t {
  // Nulo is the unset state and takes number 0, which moves the others up: Exigivel is 1 here,
  // while its written code is "0". Use the converters, not a cast, to get a code.
  TEnumExigibilidadeISS_Nulo,
  TEnumExigibilidadeISS_Exigivel,
  TEnumExigibilidadeISS_NaoIncidencia,
  TEnumExigibilidadeISS_Isencao,
  TEnumExigibilidadeISS_Exportacao,
  TEnumExigibilidadeISS_Imunidade,
  TEnumExigibilidadeISS_SuspensaDecisaoJudicial,
  TEnumExigibilidadeISS_SuspensaProcessoAdministrativo,
  TEnumExigibilidadeISS_ISSFixo,
};

// The set holds one entry per enumerator. Extra spellings accepted when reading, such as "9" for
// Nulo, belong to the conversion tables and do not appear here.
template <>
struct EnumInfo<TEnumExigibilidadeISS> {
  static constexpr std::string_view kTypeName = "TEnumExigibilidadeISS";
  static constexpr auto kIdentifiers = std::to_array<TEnumExigibilidadeISS>({
      TEnumExigibilidadeISS_Nulo,
      TEnumExigibilidadeISS_Exigivel,
      TEnumExigibilidadeISS_NaoIncidencia,
      TEnumExigibilidadeISS_Isencao,
      TEnumExigibilidadeISS_Exportacao,
      TEnumExigibilidadeISS_Imunidade,
      TEnumExigibilidadeISS_SuspensaDecisaoJudicial,
      TEnumExigibilidadeISS_SuspensaProcessoAdministrativo,
      TEnumExigibilidadeISS_ISSFixo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumExigibilidadeISS_Nulo",
      "TEnumExigibilidadeISS_Exigivel",
      "TEnumExigibilidadeISS_NaoIncidencia",
      "TEnumExigibilidadeISS_Isencao",
      "TEnumExigibilidadeISS_Exportacao",
      "TEnumExigibilidadeISS_Imunidade",
      "TEnumExigibilidadeISS_SuspensaDecisaoJudicial",
      "TEnumExigibilidadeISS_SuspensaProcessoAdministrativo",
      "TEnumExigibilidadeISS_ISSFixo",
  });
  // Nine counts Nulo as well as the eight values that have a digit as their code.
  static_assert(kIdentifiers.size() == 9 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Nature of the operation of a service invoice.
enum TEnumNaturezaOuOperacaoDaNFSe : uint8_t {
  // Unset state with number 0, so a zeroed variable is blank and not SemDeducao, whose code is
  // "0".
  TEnumNaturezaOuOperacaoDaNFSe_Nulo,
  TEnumNaturezaOuOperacaoDaNFSe_SemDeducao,
  TEnumNaturezaOuOperacaoDaNFSe_ComDeducaoMateriais,
  TEnumNaturezaOuOperacaoDaNFSe_ImuneIsenta,
  TEnumNaturezaOuOperacaoDaNFSe_DevolucaoSimplesRemessa,
  TEnumNaturezaOuOperacaoDaNFSe_Intermediacao,
};

// Same layout as the other specializations, so a template written against kTypeName, kIdentifiers
// and kNames works for this enum without changes.
template <>
struct EnumInfo<TEnumNaturezaOuOperacaoDaNFSe> {
  static constexpr std::string_view kTypeName = "TEnumNaturezaOuOperacaoDaNFSe";
  static constexpr auto kIdentifiers = std::to_array<TEnumNaturezaOuOperacaoDaNFSe>({
      TEnumNaturezaOuOperacaoDaNFSe_Nulo,
      TEnumNaturezaOuOperacaoDaNFSe_SemDeducao,
      TEnumNaturezaOuOperacaoDaNFSe_ComDeducaoMateriais,
      TEnumNaturezaOuOperacaoDaNFSe_ImuneIsenta,
      TEnumNaturezaOuOperacaoDaNFSe_DevolucaoSimplesRemessa,
      TEnumNaturezaOuOperacaoDaNFSe_Intermediacao,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumNaturezaOuOperacaoDaNFSe_Nulo",
      "TEnumNaturezaOuOperacaoDaNFSe_SemDeducao",
      "TEnumNaturezaOuOperacaoDaNFSe_ComDeducaoMateriais",
      "TEnumNaturezaOuOperacaoDaNFSe_ImuneIsenta",
      "TEnumNaturezaOuOperacaoDaNFSe_DevolucaoSimplesRemessa",
      "TEnumNaturezaOuOperacaoDaNFSe_Intermediacao",
  });
  static_assert(kIdentifiers.size() == 6 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Taxation of a service.
enum TEnumTipoDeTributacaoServico : uint8_t {
  // Nulo as number 0 keeps an unset value apart from IsentaISS, which is number 1 and is written
  // as "0".
  TEnumTipoDeTributacaoServico_Nulo,
  TEnumTipoDeTributacaoServico_IsentaISS,
  TEnumTipoDeTributacaoServico_NaoIncidencianoMunic,
  TEnumTipoDeTributacaoServico_Imune,
  TEnumTipoDeTributacaoServico_ExigibilidadeSusp,
  TEnumTipoDeTributacaoServico_NaoTributavel,
  TEnumTipoDeTributacaoServico_Tributavel,
  TEnumTipoDeTributacaoServico_TributavelFixo,
  TEnumTipoDeTributacaoServico_TributavelSN,
  TEnumTipoDeTributacaoServico_MEI,
};

// Inserting a value in the middle of the enum shifts the numbers of those after it, so both arrays
// need the new entry at that same position.
template <>
struct EnumInfo<TEnumTipoDeTributacaoServico> {
  static constexpr std::string_view kTypeName = "TEnumTipoDeTributacaoServico";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoDeTributacaoServico>({
      TEnumTipoDeTributacaoServico_Nulo,
      TEnumTipoDeTributacaoServico_IsentaISS,
      TEnumTipoDeTributacaoServico_NaoIncidencianoMunic,
      TEnumTipoDeTributacaoServico_Imune,
      TEnumTipoDeTributacaoServico_ExigibilidadeSusp,
      TEnumTipoDeTributacaoServico_NaoTributavel,
      TEnumTipoDeTributacaoServico_Tributavel,
      TEnumTipoDeTributacaoServico_TributavelFixo,
      TEnumTipoDeTributacaoServico_TributavelSN,
      TEnumTipoDeTributacaoServico_MEI,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoDeTributacaoServico_Nulo",
      "TEnumTipoDeTributacaoServico_IsentaISS",
      "TEnumTipoDeTributacaoServico_NaoIncidencianoMunic",
      "TEnumTipoDeTributacaoServico_Imune",
      "TEnumTipoDeTributacaoServico_ExigibilidadeSusp",
      "TEnumTipoDeTributacaoServico_NaoTributavel",
      "TEnumTipoDeTributacaoServico_Tributavel",
      "TEnumTipoDeTributacaoServico_TributavelFixo",
      "TEnumTipoDeTributacaoServico_TributavelSN",
      "TEnumTipoDeTributacaoServico_MEI",
  });
  // Ten covers Nulo and the nine coded values from IsentaISS to MEI.
  static_assert(kIdentifiers.size() == 10 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Special tax regime of the company for service invoices.
enum TEnumRegTriEspNFSe : uint8_t {
  // Nenhum is both the zero value and a regular code, 0, so this enum has no separate unset state.
  TEnumRegTriEspNFSe_Nenhum,
  TEnumRegTriEspNFSe_MicroempresaMunicipal,
  TEnumRegTriEspNFSe_Estimativa,
  TEnumRegTriEspNFSe_SociedadeProfissionais,
  TEnumRegTriEspNFSe_Cooperativa,
  TEnumRegTriEspNFSe_MicroempresarioIndividual,
  TEnumRegTriEspNFSe_MicroempresarioEmpresaPP,
  TEnumRegTriEspNFSe_LucroReal,
  TEnumRegTriEspNFSe_LucroPresumido,
  TEnumRegTriEspNFSe_SimplesNacional,
};

// The order of kIdentifiers matters beyond lookups for this enum, because RegTriEspNFSeGetList
// passes that array on to build its list.
template <>
struct EnumInfo<TEnumRegTriEspNFSe> {
  static constexpr std::string_view kTypeName = "TEnumRegTriEspNFSe";
  static constexpr auto kIdentifiers = std::to_array<TEnumRegTriEspNFSe>({
      TEnumRegTriEspNFSe_Nenhum,
      TEnumRegTriEspNFSe_MicroempresaMunicipal,
      TEnumRegTriEspNFSe_Estimativa,
      TEnumRegTriEspNFSe_SociedadeProfissionais,
      TEnumRegTriEspNFSe_Cooperativa,
      TEnumRegTriEspNFSe_MicroempresarioIndividual,
      TEnumRegTriEspNFSe_MicroempresarioEmpresaPP,
      TEnumRegTriEspNFSe_LucroReal,
      TEnumRegTriEspNFSe_LucroPresumido,
      TEnumRegTriEspNFSe_SimplesNacional,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumRegTriEspNFSe_Nenhum",
      "TEnumRegTriEspNFSe_MicroempresaMunicipal",
      "TEnumRegTriEspNFSe_Estimativa",
      "TEnumRegTriEspNFSe_SociedadeProfissionais",
      "TEnumRegTriEspNFSe_Cooperativa",
      "TEnumRegTriEspNFSe_MicroempresarioIndividual",
      "TEnumRegTriEspNFSe_MicroempresarioEmpresaPP",
      "TEnumRegTriEspNFSe_LucroReal",
      "TEnumRegTriEspNFSe_LucroPresumido",
      "TEnumRegTriEspNFSe_SimplesNacional",
  });
  static_assert(kIdentifiers.size() == 10 && kNames.size() == kIdentifiers.size());
  // For this enum the numbers also happen to equal the codes, but the check looks at the
  // identifiers and not at the conversion table.
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsServiceInvoice {
  // Expects one of the declared reasons and returns 1 to 3; any other value of the uint8_t base
  // fails.
  static int32_t MotivoCancelamentoNFSeToInt(::vx::enums::TEnumMotivoCancelamentoNFSe pEnum);
  // Accepts 1 to 3. Callers with a number that may be absent have to deal with 0 first, since it
  // has no reason assigned.
  static ::vx::enums::TEnumMotivoCancelamentoNFSe MotivoCancelamentoNFSeFromInt(int32_t pValor);
  // The method named after the enum without a suffix returns the description. This holds for each
  // enumeration in this struct.
  static std::string MotivoCancelamentoNFSe(::vx::enums::TEnumMotivoCancelamentoNFSe pEnum);
  static std::string ModoEnvioNFSeToStr(::vx::enums::TEnumModoEnvioNFSe pEnum);
  // Lenient: unknown text yields Automatico, so a caller that must detect bad input has to check
  // the text itself.
  static ::vx::enums::TEnumModoEnvioNFSe ModoEnvioNFSeFromStr(std::string_view pValor);
  static std::string ModoEnvioNFSe(::vx::enums::TEnumModoEnvioNFSe pEnum);
  // Returns "" for Nula and for values outside the enum, so an empty result does not prove that
  // the input was Nula.
  static std::string SitTributISSQNToStr(::vx::enums::TEnumSitTributISSQN pEnum);
  static ::vx::enums::TEnumSitTributISSQN SitTributISSQNFromStr(std::string_view pValor);
  static std::string SitTributISSQN(::vx::enums::TEnumSitTributISSQN pEnum);
  // Reads digits, "1" for Retida and "2" for Normal. The letters taken by SitTributISSQNFromStr
  // are not listed for it and give Nula.
  static ::vx::enums::TEnumSitTributISSQN SitTributISSQNFromStr_Zevu(std::string_view pValor);
  static std::string ResponsavelRetencaoToStr(::vx::enums::TEnumResponsavelRetencao pEnum);
  static std::string ResponsavelRetencao(::vx::enums::TEnumResponsavelRetencao pEnum);
  // There is no reader without the suffix for this enum. This one still accepts what
  // ResponsavelRetencaoToStr writes, including the "" of Nenhum.
  static ::vx::enums::TEnumResponsavelRetencao ResponsavelRetencaoFromStr_Zevu(std::string_view pValor);
  static std::string ExigibilidadeISSToStr(::vx::enums::TEnumExigibilidadeISS pEnum);
  // Fails on unknown text, in contrast to the SitTributISSQN readers. The empty text is valid and
  // gives Nulo.
  static ::vx::enums::TEnumExigibilidadeISS ExigibilidadeISSFromStr(std::string_view pValor);
  static std::string ExigibilidadeISS(::vx::enums::TEnumExigibilidadeISS pEnum);
  // Takes the same kind of text as ExigibilidadeISSFromStr but assigns the digits differently, so
  // the caller must know which set its input uses: "1" gives Exigivel here and NaoIncidencia
  // there.
  static ::vx::enums::TEnumExigibilidadeISS ExigibilidadeISSFromStrZevu(std::string_view pValor);
  static std::string NaturezaOuOperacaoDaNFSeToStr(::vx::enums::TEnumNaturezaOuOperacaoDaNFSe pEnum);
  // Accepts "", "999" and "0" to "4"; other text fails.
  static ::vx::enums::TEnumNaturezaOuOperacaoDaNFSe NaturezaOuOperacaoDaNFSeFromStr(std::string_view pValor);
  static std::string NaturezaOuOperacaoDaNFSe(::vx::enums::TEnumNaturezaOuOperacaoDaNFSe pEnum);
  static std::string TipoDeTributacaoServicoToStr(::vx::enums::TEnumTipoDeTributacaoServico pEnum);
  static ::vx::enums::TEnumTipoDeTributacaoServico TipoDeTributacaoServicoFromStr(std::string_view pValor);
  static std::string TipoDeTributacaoServico(::vx::enums::TEnumTipoDeTributacaoServico pEnum);
  // There is no writer for this code set: the result can be written only with the digits of
  // TipoDeTributacaoServicoToStr.
  static ::vx::enums::TEnumTipoDeTributacaoServico TipoDeTributacaoServicoFromStrZevu(std::string_view pValor);
  static int32_t RegTriEspNFSeToInt(::vx::enums::TEnumRegTriEspNFSe pEnum);
  // Accepts 0 to 9. The parameter is wider than the enum's uint8_t base, and going through the
  // table rather than a cast keeps 256 from wrapping round to Nenhum.
  static ::vx::enums::TEnumRegTriEspNFSe RegTriEspNFSeFromInt(int32_t pValor);
  static std::string RegTriEspNFSe(::vx::enums::TEnumRegTriEspNFSe pEnum);
  // A new selection list that the caller owns.
  static TListaParLista RegTriEspNFSeGetList();
};

}  // namespace vx::enums
