// generated from tools/gen/enums data (tables/invoice_codes.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
// Electronic invoice codes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"
#include "platform/currency.h"

namespace vx::enums {

// Layout version of the NF-e/NFC-e; the invoice builder writes the code.
enum TEnumVersaoNfe : uint8_t {
  // No enumerator has an initialiser, so the values follow position: vn310 is 0, vn400 is 1 and
  // vnNaoDefinido is 2. A value-initialised variable is therefore vn310, not the undefined member.
  // The values are not version numbers, so convert through the VersaoNfe functions of
  // EnumsInvoiceCodes instead of casting.
  vn310,
  vn400,
  vnNaoDefinido,
};

// An explicit specialisation has to be declared before anything instantiates EnumInfo for this
// type, which is why it directly follows the enum. The specialisations below keep the same member
// names, so generic code can read them all alike.
template <>
struct EnumInfo<TEnumVersaoNfe> {
  static constexpr std::string_view kTypeName = "TEnumVersaoNfe";
  // to_array deduces the length from the list, so the array itself never states how many members
  // are expected; the first assert below does.
  static constexpr auto kIdentifiers = std::to_array<TEnumVersaoNfe>({
      vn310,
      vn400,
      vnNaoDefinido,
  });
  // Parallel to kIdentifiers: index 1 is vn400 in one array and "vn400" in the other. The size
  // check compares lengths only, so two swapped names would still compile and the order has to be
  // kept in the data.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "vn310",
      "vn400",
      "vnNaoDefinido",
  });
  // The literal 3 catches a member left out of both lists, and the comparison catches one left out
  // of a single list. Adding a member means extending the enum, both arrays and this number
  // together.
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  // With values equal to positions, a member can serve as an index: kNames[vn400] reads element 1.
  // An initialiser such as vn400 = 5 would put that index past the end of a three-element array.
  static_assert(NumberedFromZero(kIdentifiers));
};

// Layout version of the MDF-e.
enum TEnumVersaoMDFe : uint8_t {
  // vm300 is 0 and vmNaoDefinido is 1, while 1 in TEnumVersaoNfe is vn400. Unscoped enumerators
  // convert silently to integers, so a stored number means nothing without knowing which of the
  // two enumerations it came from.
  vm300,
  vmNaoDefinido,
};

template <>
struct EnumInfo<TEnumVersaoMDFe> {
  static constexpr std::string_view kTypeName = "TEnumVersaoMDFe";
  static constexpr auto kIdentifiers = std::to_array<TEnumVersaoMDFe>({
      vm300,
      vmNaoDefinido,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "vm300",
      "vmNaoDefinido",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Environment of the tax authority's services: production or homologation.
enum TEnumAmbienteSEFAZ : uint8_t {
  // There is no undefined member here, and amProducao is 0. A value-initialised or zero-filled
  // field therefore selects production, so code that wants homologation has to set amHomologacao
  // explicitly.
  amProducao,
  amHomologacao,
};

template <>
struct EnumInfo<TEnumAmbienteSEFAZ> {
  static constexpr std::string_view kTypeName = "TEnumAmbienteSEFAZ";
  static constexpr auto kIdentifiers = std::to_array<TEnumAmbienteSEFAZ>({
      amProducao,
      amHomologacao,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "amProducao",
      "amHomologacao",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Purpose of an invoice.
enum TEnumFinalidadeNfe : uint8_t {
  // fnNormal is 0, fnDevolucao is 3 and the undefined member comes last as 4. A zeroed variable
  // thus reads as a normal invoice; numbers from outside go through FinalidadeNfeFromInt, not a
  // cast.
  fnNormal,
  fnComplementar,
  fnAjuste,
  fnDevolucao,
  fnNaoDefinido,
};

template <>
struct EnumInfo<TEnumFinalidadeNfe> {
  static constexpr std::string_view kTypeName = "TEnumFinalidadeNfe";
  static constexpr auto kIdentifiers = std::to_array<TEnumFinalidadeNfe>({
      fnNormal,
      fnComplementar,
      fnAjuste,
      fnDevolucao,
      fnNaoDefinido,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "fnNormal",
      "fnComplementar",
      "fnAjuste",
      "fnDevolucao",
      "fnNaoDefinido",
  });
  static_assert(kIdentifiers.size() == 5 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Payment indicator of an invoice payment; the invoice builder writes the code.
enum TEnumIndicadorPagamento : uint8_t {
  // Here the "not informed" member comes first, so a value-initialised variable means no indicator
  // was given, unlike TEnumFinalidadeNfe, where zero is a real purpose. Unscoped enumerators land
  // directly in vx::enums, and the long prefix keeps them from clashing there.
  TEnumIndicadorPagamento_NaoInformado,
  TEnumIndicadorPagamento_AVista,
  TEnumIndicadorPagamento_APrazo,
};

template <>
struct EnumInfo<TEnumIndicadorPagamento> {
  static constexpr std::string_view kTypeName = "TEnumIndicadorPagamento";
  static constexpr auto kIdentifiers = std::to_array<TEnumIndicadorPagamento>({
      TEnumIndicadorPagamento_NaoInformado,
      TEnumIndicadorPagamento_AVista,
      TEnumIndicadorPagamento_APrazo,
  });
  // The names keep the whole enumerator spelling, prefix included, so "AVista" alone equals no
  // entry.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumIndicadorPagamento_NaoInformado",
      "TEnumIndicadorPagamento_AVista",
      "TEnumIndicadorPagamento_APrazo",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Presence of the buyer at the operation.
enum TEnumIndicadorPresenca : uint8_t {
  // ipNaoInformado (0) and ipNaoSeAplica (1) are separate states: no answer was given, or the
  // question does not apply. Code testing for a missing value must not treat them as one.
  ipNaoInformado,
  ipNaoSeAplica,
  ipOperacaoPresencial,
  ipOperacaoPelaInternet,
  ipOperacaoPorTelefone,
  ipNFCeEmOperacaoEntregaADomicilio,
  ipOperacaoPresForaEstab,
  ipOperacaoNaoPresencial,
};

template <>
struct EnumInfo<TEnumIndicadorPresenca> {
  static constexpr std::string_view kTypeName = "TEnumIndicadorPresenca";
  static constexpr auto kIdentifiers = std::to_array<TEnumIndicadorPresenca>({
      ipNaoInformado,
      ipNaoSeAplica,
      ipOperacaoPresencial,
      ipOperacaoPelaInternet,
      ipOperacaoPorTelefone,
      ipNFCeEmOperacaoEntregaADomicilio,
      ipOperacaoPresForaEstab,
      ipOperacaoNaoPresencial,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ipNaoInformado",
      "ipNaoSeAplica",
      "ipOperacaoPresencial",
      "ipOperacaoPelaInternet",
      "ipOperacaoPorTelefone",
      "ipNFCeEmOperacaoEntregaADomicilio",
      "ipOperacaoPresForaEstab",
      "ipOperacaoNaoPresencial",
  });
  static_assert(kIdentifiers.size() == 8 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Destination of the operation: internal, interstate or abroad.
enum TEnumIdDestinoOperacao : uint8_t {
  // Zero is again the "not informed" member, so the three real destinations hold 1 to 3.
  doNaoInformado,
  doOperacaoInterna,
  doOperacaoInterestadual,
  doOperacaoComExterior,
};

template <>
struct EnumInfo<TEnumIdDestinoOperacao> {
  static constexpr std::string_view kTypeName = "TEnumIdDestinoOperacao";
  static constexpr auto kIdentifiers = std::to_array<TEnumIdDestinoOperacao>({
      doNaoInformado,
      doOperacaoInterna,
      doOperacaoInterestadual,
      doOperacaoComExterior,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "doNaoInformado",
      "doOperacaoInterna",
      "doOperacaoInterestadual",
      "doOperacaoComExterior",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Freight modality.
enum TEnumModalidadeFrete : uint8_t {
  // No member stands for "unset": zero is tfEmitente, and having no freight is the explicit
  // tfSemFrete, value 5. The tf prefix is shared with other enumerations of this namespace, such
  // as tfMaterial and tfNormal, so a new name has to differ from those too.
  tfEmitente,
  tfDestinatario,
  tfTerceiro,
  tfProprioEmitente,
  tfProprioDestinatario,
  tfSemFrete,
};

template <>
struct EnumInfo<TEnumModalidadeFrete> {
  static constexpr std::string_view kTypeName = "TEnumModalidadeFrete";
  static constexpr auto kIdentifiers = std::to_array<TEnumModalidadeFrete>({
      tfEmitente,
      tfDestinatario,
      tfTerceiro,
      tfProprioEmitente,
      tfProprioDestinatario,
      tfSemFrete,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tfEmitente",
      "tfDestinatario",
      "tfTerceiro",
      "tfProprioEmitente",
      "tfProprioDestinatario",
      "tfSemFrete",
  });
  static_assert(kIdentifiers.size() == 6 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Channel through which electronic fiscal documents are sent.
enum TEnumMensageriaDfe : uint8_t {
  // Values run from 0 to 3 by position. Inserting a channel in the middle would renumber those
  // after it, which matters wherever the raw value rather than the MensageriaDfeToInt result is
  // kept.
  TEnumMensageriaDfe_VexollMiddleware,
  TEnumMensageriaDfe_EmiteNfe,
  TEnumMensageriaDfe_CTe,
  TEnumMensageriaDfe_MDFe,
};

template <>
struct EnumInfo<TEnumMensageriaDfe> {
  static constexpr std::string_view kTypeName = "TEnumMensageriaDfe";
  static constexpr auto kIdentifiers = std::to_array<TEnumMensageriaDfe>({
      TEnumMensageriaDfe_VexollMiddleware,
      TEnumMensageriaDfe_EmiteNfe,
      TEnumMensageriaDfe_CTe,
      TEnumMensageriaDfe_MDFe,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumMensageriaDfe_VexollMiddleware",
      "TEnumMensageriaDfe_EmiteNfe",
      "TEnumMensageriaDfe_CTe",
      "TEnumMensageriaDfe_MDFe",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Which authority a document is addressed to.
enum TEnumIdentificadorDestinatario : uint8_t {
  // These enumerators join type name and member without an underscore, unlike TEnumMensageriaDfe,
  // and kNames repeats that spelling exactly.
  TEnumIdentificadorDestinatarioSefaz,
  TEnumIdentificadorDestinatarioReceitaFederal,
};

template <>
struct EnumInfo<TEnumIdentificadorDestinatario> {
  static constexpr std::string_view kTypeName = "TEnumIdentificadorDestinatario";
  static constexpr auto kIdentifiers = std::to_array<TEnumIdentificadorDestinatario>({
      TEnumIdentificadorDestinatarioSefaz,
      TEnumIdentificadorDestinatarioReceitaFederal,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumIdentificadorDestinatarioSefaz",
      "TEnumIdentificadorDestinatarioReceitaFederal",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The 27 Brazilian states.
enum TEnumUF : uint8_t {
  // The order is that of the two-letter abbreviations, not of the full names: AM precedes AP, so
  // ufAmazonas comes before ufAmapa, and MG, MS, MT puts ufMinasGerais ahead of both Mato Grosso
  // states. Values run from ufAcre = 0 to ufTocantins = 26.
  ufAcre,
  ufAlagoas,
  ufAmazonas,
  ufAmapa,
  ufBahia,
  ufCeara,
  ufDistritoFederal,
  ufEspiritoSanto,
  ufGoias,
  ufMaranhao,
  ufMinasGerais,
  ufMatoGrossoDoSul,
  ufMatoGrosso,
  ufPara,
  ufParaiba,
  ufPernambuco,
  ufPiaui,
  ufParana,
  ufRioDeJaneiro,
  ufRioGrandeDoNorte,
  ufRondonia,
  ufRoraima,
  ufRioGrandeDoSul,
  ufSantaCatarina,
  ufSergipe,
  ufSaoPaulo,
  ufTocantins,
};

template <>
struct EnumInfo<TEnumUF> {
  static constexpr std::string_view kTypeName = "TEnumUF";
  static constexpr auto kIdentifiers = std::to_array<TEnumUF>({
      ufAcre,
      ufAlagoas,
      ufAmazonas,
      ufAmapa,
      ufBahia,
      ufCeara,
      ufDistritoFederal,
      ufEspiritoSanto,
      ufGoias,
      ufMaranhao,
      ufMinasGerais,
      ufMatoGrossoDoSul,
      ufMatoGrosso,
      ufPara,
      ufParaiba,
      ufPernambuco,
      ufPiaui,
      ufParana,
      ufRioDeJaneiro,
      ufRioGrandeDoNorte,
      ufRondonia,
      ufRoraima,
      ufRioGrandeDoSul,
      ufSantaCatarina,
      ufSergipe,
      ufSaoPaulo,
      ufTocantins,
  });
  // Identifier spellings without accents or spaces, not text for display; UFToSigla is the
  // converter for the abbreviation.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ufAcre",
      "ufAlagoas",
      "ufAmazonas",
      "ufAmapa",
      "ufBahia",
      "ufCeara",
      "ufDistritoFederal",
      "ufEspiritoSanto",
      "ufGoias",
      "ufMaranhao",
      "ufMinasGerais",
      "ufMatoGrossoDoSul",
      "ufMatoGrosso",
      "ufPara",
      "ufParaiba",
      "ufPernambuco",
      "ufPiaui",
      "ufParana",
      "ufRioDeJaneiro",
      "ufRioGrandeDoNorte",
      "ufRondonia",
      "ufRoraima",
      "ufRioGrandeDoSul",
      "ufSantaCatarina",
      "ufSergipe",
      "ufSaoPaulo",
      "ufTocantins",
  });
  // 27 counts the 26 states plus the Federal District.
  static_assert(kIdentifiers.size() == 27 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsInvoiceCodes {
  // Every function here is static and the struct holds no data, so no instance is needed. The From
  // functions return an enum by value, which keeps no reference to the text passed in.
  static std::string VersaoNfeToStr(::vx::enums::TEnumVersaoNfe pEnum);
  static ::vx::enums::TEnumVersaoNfe VersaoNfeFromStr(std::string_view pValor);
  static std::string VersaoNfe(::vx::enums::TEnumVersaoNfe pEnum);
  static vx::platform::Currency VersaoNfeToFloat(::vx::enums::TEnumVersaoNfe pEnum);
  static ::vx::enums::TEnumVersaoNfe VersaoNfeFromFloat(vx::platform::Currency pValor);
  // The MDF-e version is read from text but written as a Currency amount; no function in this
  // struct writes it as text or reads it from an amount.
  static ::vx::enums::TEnumVersaoMDFe VersaoMDFeFromStr(std::string_view pValor);
  static vx::platform::Currency VersaoMDFeToFloat(::vx::enums::TEnumVersaoMDFe pEnum);
  // Two integer conversions exist for the environment, Codigo and Int. Read a number back with the
  // From function of the pair that wrote it, since nothing in these signatures promises that both
  // use the same numbers.
  static int32_t AmbienteSEFAZToCodigo(::vx::enums::TEnumAmbienteSEFAZ pEnum);
  static ::vx::enums::TEnumAmbienteSEFAZ AmbienteSEFAZFromCodigo(int32_t pValor);
  static int32_t AmbienteSEFAZToInt(::vx::enums::TEnumAmbienteSEFAZ pEnum);
  static ::vx::enums::TEnumAmbienteSEFAZ AmbienteSEFAZFromInt(int32_t pValor);
  static std::string AmbienteSEFAZ(::vx::enums::TEnumAmbienteSEFAZ pEnum);
  // A new selection list that the caller owns.
  static TListaParLista AmbienteSEFAZGetList();
  static int32_t FinalidadeNfeToInt(::vx::enums::TEnumFinalidadeNfe pEnum);
  static ::vx::enums::TEnumFinalidadeNfe FinalidadeNfeFromInt(int32_t pValor);
  static std::string FinalidadeNfe(::vx::enums::TEnumFinalidadeNfe pEnum);
  static std::string IndicadorPagamentoToStr(::vx::enums::TEnumIndicadorPagamento pEnum);
  static ::vx::enums::TEnumIndicadorPagamento IndicadorPagamentoFromStr(std::string_view pValor);
  static std::string IndicadorPagamento(::vx::enums::TEnumIndicadorPagamento pEnum);
  static int32_t IndicadorPresencaToInt(::vx::enums::TEnumIndicadorPresenca pEnum);
  static ::vx::enums::TEnumIndicadorPresenca IndicadorPresencaFromInt(int32_t pValor);
  static std::string IndicadorPresenca(::vx::enums::TEnumIndicadorPresenca pEnum);
  static std::string DestinoOperacaoToStr(::vx::enums::TEnumIdDestinoOperacao pEnum);
  static ::vx::enums::TEnumIdDestinoOperacao DestinoOperacaoFromStr(std::string_view pValor);
  static std::string DestinoOperacao(::vx::enums::TEnumIdDestinoOperacao pEnum);
  static std::string ModalidadeFreteToStr(::vx::enums::TEnumModalidadeFrete pEnum);
  static ::vx::enums::TEnumModalidadeFrete ModalidadeFreteFromStr(std::string_view pValor);
  static std::string ModalidadeFrete(::vx::enums::TEnumModalidadeFrete pEnum);
  // A new selection list that the caller owns.
  static TListaParLista ModalidadeFreteGetList();
  static int32_t MensageriaDfeToInt(::vx::enums::TEnumMensageriaDfe pEnum);
  static ::vx::enums::TEnumMensageriaDfe MensageriaDfeFromInt(int32_t pValor);
  static std::string MensageriaDfe(::vx::enums::TEnumMensageriaDfe pEnum);
  static std::string TEnumIdentificadorDestinatarioToStr(::vx::enums::TEnumIdentificadorDestinatario pEnum);
  static ::vx::enums::TEnumIdentificadorDestinatario TEnumIdentificadorDestinatarioFromStr(std::string_view pValor);
  // This function has the same name as the enum and hides it inside the struct. That is why the
  // signatures spell the type as ::vx::enums::TEnumIdentificadorDestinatario; the bare name would
  // find the function here.
  static std::string TEnumIdentificadorDestinatario(::vx::enums::TEnumIdentificadorDestinatario pEnum);
  // This struct declares no inverse from the abbreviation to TEnumUF; the way back to a state is
  // UFFromCodigoIbge.
  static std::string UFToSigla(::vx::enums::TEnumUF pEnum);
  static ::vx::enums::TEnumUF UFFromCodigoIbge(int32_t pValor);
  // The IBGE number differs from the enumerator value: São Paulo is 35 for IBGE, while ufSaoPaulo
  // is 25 by position. Casting one to the other would select a wrong state or none.
  static int32_t UFToCodigoIbge(::vx::enums::TEnumUF pEnum);
  // The NFC-e QR-code version of a state; an unknown abbreviation gives the common version.
  static std::string VersaoQRCodeUF(std::string_view pUF);
};

}  // namespace vx::enums
