// generated from tools/gen/enums data (tables/printer_codes.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
// Printer and label codes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"

namespace vx::enums {

// Model family of the receipt printer; the non-fiscal printer API converts the configured name with ModeloImpressoraFromStr to choose the printer driver.
enum TEnumModeloImpressora : uint8_t {
  // The first enumerator has the value 0, so a value-initialised variable holds miNenhuma.
  miNenhuma,
  miDaruma,
  miEpson,
  miBematech,
  miSweda,
  miEscVox,
  miDiebold,
  miEpsonP2,
  miCustomPos,
  miPosStar,
  miZJiang,
  miGPrinter,
  miDatecs,
  // The identifier and the text differ here: the name table stores "Sunmi", so taking the prefix
  // off the identifier does not give the configured name.
  miEscSunmi,
  miExterno,
};

// Describes the enum to code that is generic over enum types, since the language here offers no
// way to list enumerators. This specialization has to be visible before anything first uses
// EnumInfo for the type, so it directly follows the enum.
template <>
struct EnumInfo<TEnumModeloImpressora> {
  // The enum's name as text, for generic code that has to name the type. It has to be renamed
  // together with the enum.
  static constexpr std::string_view kTypeName = "TEnumModeloImpressora";
  // Lists the enumerators in declaration order. That order is a rule, not a convenience: the
  // checks below tie each position to the enumerator's value.
  static constexpr auto kIdentifiers = std::to_array<TEnumModeloImpressora>({
      miNenhuma,
      miDaruma,
      miEpson,
      miBematech,
      miSweda,
      miEscVox,
      miDiebold,
      miEpsonP2,
      miCustomPos,
      miPosStar,
      miZJiang,
      miGPrinter,
      miDatecs,
      miEscSunmi,
      miExterno,
  });
  // Source identifiers, not display text: position 13 holds "miEscSunmi", whereas the converters
  // give "Sunmi". Each name must stand at the same position as its enumerator above.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "miNenhuma",
      "miDaruma",
      "miEpson",
      "miBematech",
      "miSweda",
      "miEscVox",
      "miDiebold",
      "miEpsonP2",
      "miCustomPos",
      "miPosStar",
      "miZJiang",
      "miGPrinter",
      "miDatecs",
      "miEscSunmi",
      "miExterno",
  });
  // Both lengths come from the initializers, so this catches an enumerator added to one array and
  // forgotten in the other. It compares lengths only, so swapped names would still pass.
  static_assert(kIdentifiers.size() == 15 && kNames.size() == kIdentifiers.size());
  // Requires the values to run 0, 1, 2 and so on without gaps, so that a value can serve as an
  // index into both arrays. Giving an enumerator an explicit number would break that.
  static_assert(NumberedFromZero(kIdentifiers));
};

// Command language of a label printer.
enum TEnumTipoComunicacaoImpressora : uint8_t {
  // Also the value that an unknown code is read as, besides being the zero value.
  TEnumTipoComunicacaoImpressora_Normal,
  TEnumTipoComunicacaoImpressora_PPLA,
  TEnumTipoComunicacaoImpressora_PPLB,
  TEnumTipoComunicacaoImpressora_ZPLII,
  TEnumTipoComunicacaoImpressora_EPL2,
};

// Used by TipoComunicacaoImpressoraGetList, so what is listed here decides which languages a user
// is offered.
template <>
struct EnumInfo<TEnumTipoComunicacaoImpressora> {
  static constexpr std::string_view kTypeName = "TEnumTipoComunicacaoImpressora";
  // The order here is also the order in which the languages are handed to the selection list.
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoComunicacaoImpressora>({
      TEnumTipoComunicacaoImpressora_Normal,
      TEnumTipoComunicacaoImpressora_PPLA,
      TEnumTipoComunicacaoImpressora_PPLB,
      TEnumTipoComunicacaoImpressora_ZPLII,
      TEnumTipoComunicacaoImpressora_EPL2,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoComunicacaoImpressora_Normal",
      "TEnumTipoComunicacaoImpressora_PPLA",
      "TEnumTipoComunicacaoImpressora_PPLB",
      "TEnumTipoComunicacaoImpressora_ZPLII",
      "TEnumTipoComunicacaoImpressora_EPL2",
  });
  // The fixed count makes a new language a conscious change: the literal 5 has to move along with
  // both arrays.
  static_assert(kIdentifiers.size() == 5 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Resolution of a label printer.
enum TEnumDPIImpressora : uint8_t {
  // The number in the name is not the value: this enumerator is 0, and the next two are 1 and 2.
  // Use DPIImpressoraToInt to get the dots per inch, because a cast would give 0 here.
  TEnumDPIImpressora_203,
  TEnumDPIImpressora_300,
  TEnumDPIImpressora_600,
};

// Feeds DPIImpressoraGetList, which takes its enumerators from here and its numbers and texts from
// the converter tables.
template <>
struct EnumInfo<TEnumDPIImpressora> {
  static constexpr std::string_view kTypeName = "TEnumDPIImpressora";
  static constexpr auto kIdentifiers = std::to_array<TEnumDPIImpressora>({
      TEnumDPIImpressora_203,
      TEnumDPIImpressora_300,
      TEnumDPIImpressora_600,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumDPIImpressora_203",
      "TEnumDPIImpressora_300",
      "TEnumDPIImpressora_600",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  // Holds for the positions 0 to 2, not for the resolutions. Numbering the enumerators 203, 300
  // and 600 would fail this check.
  static_assert(NumberedFromZero(kIdentifiers));
};

// Measuring unit of a label layout.
enum TEnumUnidadeImpressora : uint8_t {
  // Zero value and fallback of UnidadeImpressoraFromStr, so an unset unit and an unreadable one
  // both mean millimetres.
  TEnumUnidadeImpressora_Milimetros,
  TEnumUnidadeImpressora_Polegadas,
  TEnumUnidadeImpressora_Dots,
  // Its code is "0" although its value is 3, so code and value must not be interchanged.
  TEnumUnidadeImpressora_DecimoDeMilimetros,
};

// No selection list is built for the units, so these arrays matter to generic code and not to the
// converters declared below.
template <>
struct EnumInfo<TEnumUnidadeImpressora> {
  static constexpr std::string_view kTypeName = "TEnumUnidadeImpressora";
  static constexpr auto kIdentifiers = std::to_array<TEnumUnidadeImpressora>({
      TEnumUnidadeImpressora_Milimetros,
      TEnumUnidadeImpressora_Polegadas,
      TEnumUnidadeImpressora_Dots,
      TEnumUnidadeImpressora_DecimoDeMilimetros,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumUnidadeImpressora_Milimetros",
      "TEnumUnidadeImpressora_Polegadas",
      "TEnumUnidadeImpressora_Dots",
      "TEnumUnidadeImpressora_DecimoDeMilimetros",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Rotation of a label.
enum TEnumOrientacaoEtiqueta : uint8_t {
  // Means that no orientation was given, which is distinct from Normal, an explicit choice of no
  // rotation.
  TEnumOrientacaoEtiqueta_Nulo,
  TEnumOrientacaoEtiqueta_Normal,
  // The angles are declared from largest to smallest, so 270 has the value 2, 180 the value 3 and
  // 90 the value 4. Comparing two enumerators does not compare their angles.
  TEnumOrientacaoEtiqueta_270,
  TEnumOrientacaoEtiqueta_180,
  TEnumOrientacaoEtiqueta_90,
};

// The positions follow the declaration, not the angle: index 2 is the 270 rotation.
template <>
struct EnumInfo<TEnumOrientacaoEtiqueta> {
  static constexpr std::string_view kTypeName = "TEnumOrientacaoEtiqueta";
  static constexpr auto kIdentifiers = std::to_array<TEnumOrientacaoEtiqueta>({
      TEnumOrientacaoEtiqueta_Nulo,
      TEnumOrientacaoEtiqueta_Normal,
      TEnumOrientacaoEtiqueta_270,
      TEnumOrientacaoEtiqueta_180,
      TEnumOrientacaoEtiqueta_90,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumOrientacaoEtiqueta_Nulo",
      "TEnumOrientacaoEtiqueta_Normal",
      "TEnumOrientacaoEtiqueta_270",
      "TEnumOrientacaoEtiqueta_180",
      "TEnumOrientacaoEtiqueta_90",
  });
  static_assert(kIdentifiers.size() == 5 && kNames.size() == kIdentifiers.size());
  // Checks the values 0 to 4 only. The numbers that callers store, such as 270, come from
  // OrientacaoEtiquetaToInt.
  static_assert(NumberedFromZero(kIdentifiers));
};

// Barcode symbology of a label printer, with the one-letter code of the printer language.
enum TEnumTipoCodBarraImpressora : uint8_t {
  TEnumTipoCodBarraImpressora_EAN13,
  TEnumTipoCodBarraImpressora_EAN8,
  // The fallback for an unknown barcode code, although it has the value 2 and is not the zero
  // value.
  TEnumTipoCodBarraImpressora_STANDARD,
  TEnumTipoCodBarraImpressora_INTERLEAVED,
  TEnumTipoCodBarraImpressora_CODE128,
  TEnumTipoCodBarraImpressora_CODE39,
  TEnumTipoCodBarraImpressora_CODE93,
  TEnumTipoCodBarraImpressora_UPCA,
  TEnumTipoCodBarraImpressora_CODABAR,
  TEnumTipoCodBarraImpressora_MSI,
  TEnumTipoCodBarraImpressora_CODE11,
};

// Holds the largest label list, with eleven symbologies, so the paired arrays are easiest to
// misalign here. Insert a symbology at the same place in both.
template <>
struct EnumInfo<TEnumTipoCodBarraImpressora> {
  static constexpr std::string_view kTypeName = "TEnumTipoCodBarraImpressora";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoCodBarraImpressora>({
      TEnumTipoCodBarraImpressora_EAN13,
      TEnumTipoCodBarraImpressora_EAN8,
      TEnumTipoCodBarraImpressora_STANDARD,
      TEnumTipoCodBarraImpressora_INTERLEAVED,
      TEnumTipoCodBarraImpressora_CODE128,
      TEnumTipoCodBarraImpressora_CODE39,
      TEnumTipoCodBarraImpressora_CODE93,
      TEnumTipoCodBarraImpressora_UPCA,
      TEnumTipoCodBarraImpressora_CODABAR,
      TEnumTipoCodBarraImpressora_MSI,
      TEnumTipoCodBarraImpressora_CODE11,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoCodBarraImpressora_EAN13",
      "TEnumTipoCodBarraImpressora_EAN8",
      "TEnumTipoCodBarraImpressora_STANDARD",
      "TEnumTipoCodBarraImpressora_INTERLEAVED",
      "TEnumTipoCodBarraImpressora_CODE128",
      "TEnumTipoCodBarraImpressora_CODE39",
      "TEnumTipoCodBarraImpressora_CODE93",
      "TEnumTipoCodBarraImpressora_UPCA",
      "TEnumTipoCodBarraImpressora_CODABAR",
      "TEnumTipoCodBarraImpressora_MSI",
      "TEnumTipoCodBarraImpressora_CODE11",
  });
  // A missing entry in either array fails here, but a swapped pair of names does not, because only
  // the lengths are compared.
  static_assert(kIdentifiers.size() == 11 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Whether a label shows the barcode text.
enum TEnumExibeCodigoBarraEtiqueta : uint8_t {
  // As the zero value, it makes an unset option defer to the default instead of meaning no.
  TEnumExibeCodigoBarraEtiqueta_Padrao,
  TEnumExibeCodigoBarraEtiqueta_Sim,
  TEnumExibeCodigoBarraEtiqueta_Nao,
};

// The positions 0 to 2 stand for default, yes and no, so an index must not be read as a Boolean.
template <>
struct EnumInfo<TEnumExibeCodigoBarraEtiqueta> {
  static constexpr std::string_view kTypeName = "TEnumExibeCodigoBarraEtiqueta";
  static constexpr auto kIdentifiers = std::to_array<TEnumExibeCodigoBarraEtiqueta>({
      TEnumExibeCodigoBarraEtiqueta_Padrao,
      TEnumExibeCodigoBarraEtiqueta_Sim,
      TEnumExibeCodigoBarraEtiqueta_Nao,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumExibeCodigoBarraEtiqueta_Padrao",
      "TEnumExibeCodigoBarraEtiqueta_Sim",
      "TEnumExibeCodigoBarraEtiqueta_Nao",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Page orientation of a printed fiscal document.
enum TEnumTipoImpressao : uint8_t {
  // Value 0, which is also its stored number. For this enum the two agree.
  TEnumTipoImpressao_Retrato,
  TEnumTipoImpressao_Paisagem,
};

// The smallest description here, with two entries. An orientation added to the enum must go into
// both arrays and raise the count checked below.
template <>
struct EnumInfo<TEnumTipoImpressao> {
  static constexpr std::string_view kTypeName = "TEnumTipoImpressao";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoImpressao>({
      TEnumTipoImpressao_Retrato,
      TEnumTipoImpressao_Paisagem,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoImpressao_Retrato",
      "TEnumTipoImpressao_Paisagem",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Position of the delivery receipt on the printed DANFE.
enum TEnumPosicaoReciboDanfe : uint8_t {
  // Top of the page, the value 0, and the position used for any number the converters do not know.
  TEnumPosicaoReciboDanfe_Cabecalho,
  TEnumPosicaoReciboDanfe_Rodape,
  TEnumPosicaoReciboDanfe_Esquerda,
};

// Supplies the enumerators for PosicaoReciboDanfeGetList, so the order here sets the order of the
// choices.
template <>
struct EnumInfo<TEnumPosicaoReciboDanfe> {
  static constexpr std::string_view kTypeName = "TEnumPosicaoReciboDanfe";
  static constexpr auto kIdentifiers = std::to_array<TEnumPosicaoReciboDanfe>({
      TEnumPosicaoReciboDanfe_Cabecalho,
      TEnumPosicaoReciboDanfe_Rodape,
      TEnumPosicaoReciboDanfe_Esquerda,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumPosicaoReciboDanfe_Cabecalho",
      "TEnumPosicaoReciboDanfe_Rodape",
      "TEnumPosicaoReciboDanfe_Esquerda",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Position of the delivery receipt on the printed DACTE.
enum TEnumPosicaoReciboDacte : uint8_t {
  // Has the same value as its DANFE counterpart but a different type, so neither converts to the
  // other without a cast.
  TEnumPosicaoReciboDacte_Cabecalho,
  TEnumPosicaoReciboDacte_Rodape,
  TEnumPosicaoReciboDacte_Esquerda,
};

// Kept in line with this enum alone. Adding a position to the DANFE enum has no effect on the
// DACTE choices.
template <>
struct EnumInfo<TEnumPosicaoReciboDacte> {
  static constexpr std::string_view kTypeName = "TEnumPosicaoReciboDacte";
  static constexpr auto kIdentifiers = std::to_array<TEnumPosicaoReciboDacte>({
      TEnumPosicaoReciboDacte_Cabecalho,
      TEnumPosicaoReciboDacte_Rodape,
      TEnumPosicaoReciboDacte_Esquerda,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumPosicaoReciboDacte_Cabecalho",
      "TEnumPosicaoReciboDacte_Rodape",
      "TEnumPosicaoReciboDacte_Esquerda",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Position of the delivery receipt on the printed DAMDFE.
enum TEnumPosicaoReciboDamdfe : uint8_t {
  // The long prefix is needed because unscoped enumerators join the surrounding namespace, where
  // three plain Cabecalho names would clash.
  TEnumPosicaoReciboDamdfe_Cabecalho,
  TEnumPosicaoReciboDamdfe_Rodape,
  TEnumPosicaoReciboDamdfe_Esquerda,
};

// Supplies PosicaoReciboDamdfeGetList in the same way as the two descriptions above, but for its
// own type.
template <>
struct EnumInfo<TEnumPosicaoReciboDamdfe> {
  static constexpr std::string_view kTypeName = "TEnumPosicaoReciboDamdfe";
  static constexpr auto kIdentifiers = std::to_array<TEnumPosicaoReciboDamdfe>({
      TEnumPosicaoReciboDamdfe_Cabecalho,
      TEnumPosicaoReciboDamdfe_Rodape,
      TEnumPosicaoReciboDamdfe_Esquerda,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumPosicaoReciboDamdfe_Cabecalho",
      "TEnumPosicaoReciboDamdfe_Rodape",
      "TEnumPosicaoReciboDamdfe_Esquerda",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// What a position of a barcode template holds.
enum TEnumGabaritoConteudo : uint8_t {
  // Zero value, so a template position that was never set reads as unspecified.
  TEnumGabaritoConteudo_NaoInformado,
  TEnumGabaritoConteudo_ReferenciaBasica,
  TEnumGabaritoConteudo_Referencia,
  TEnumGabaritoConteudo_Valor,
  TEnumGabaritoConteudo_Quantidade,
  // Its code is "D" and its value is 5. The 11 in the name is neither of them.
  TEnumGabaritoConteudo_Digito11,
  TEnumGabaritoConteudo_Digito10,
  TEnumGabaritoConteudo_Digito7,
  TEnumGabaritoConteudo_Lote,
};

// Covers the nine kinds of content. The converters do not build a selection list from it.
template <>
struct EnumInfo<TEnumGabaritoConteudo> {
  static constexpr std::string_view kTypeName = "TEnumGabaritoConteudo";
  static constexpr auto kIdentifiers = std::to_array<TEnumGabaritoConteudo>({
      TEnumGabaritoConteudo_NaoInformado,
      TEnumGabaritoConteudo_ReferenciaBasica,
      TEnumGabaritoConteudo_Referencia,
      TEnumGabaritoConteudo_Valor,
      TEnumGabaritoConteudo_Quantidade,
      TEnumGabaritoConteudo_Digito11,
      TEnumGabaritoConteudo_Digito10,
      TEnumGabaritoConteudo_Digito7,
      TEnumGabaritoConteudo_Lote,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumGabaritoConteudo_NaoInformado",
      "TEnumGabaritoConteudo_ReferenciaBasica",
      "TEnumGabaritoConteudo_Referencia",
      "TEnumGabaritoConteudo_Valor",
      "TEnumGabaritoConteudo_Quantidade",
      "TEnumGabaritoConteudo_Digito11",
      "TEnumGabaritoConteudo_Digito10",
      "TEnumGabaritoConteudo_Digito7",
      "TEnumGabaritoConteudo_Lote",
  });
  static_assert(kIdentifiers.size() == 9 && kNames.size() == kIdentifiers.size());
  // Reordering the enum without reordering both arrays fails here, which keeps names from drifting
  // away from their values.
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsPrinterCodes {
  // Fails for a value that is not a declared model. Use it where a wrong model must not pass
  // unnoticed.
  static std::string ModeloImpressoraToStr(::vx::enums::TEnumModeloImpressora pModelo);
  // Does not fail for an undeclared value, so it suits display. Declared models give the same text
  // as ModeloImpressoraToStr.
  static std::string ModeloImpressora(::vx::enums::TEnumModeloImpressora pEnum);
  // The model of a configured name, whatever the case of its ASCII letters.
  static ::vx::enums::TEnumModeloImpressora ModeloImpressoraFromStr(std::string_view pModelo);
  // A new selection list that the caller owns.
  static TListaParLista ModeloImpressoraGetList();
  // Gives the one-letter code to store, such as "A" for PPLA, and not the description.
  static std::string TipoComunicacaoImpressoraToStr(::vx::enums::TEnumTipoComunicacaoImpressora pEnum);
  // Expects the code, not the description: "B" gives PPLB, but "PPLB" has no entry and gives
  // Normal.
  static ::vx::enums::TEnumTipoComunicacaoImpressora TipoComunicacaoImpressoraFromStr(std::string_view pValor);
  static std::string TipoComunicacaoImpressora(::vx::enums::TEnumTipoComunicacaoImpressora pEnum);
  // Without a dot, for example "zplii". Normal gives "rtm".
  static std::string TipoComunicacaoImpressoraFileExt(::vx::enums::TEnumTipoComunicacaoImpressora pEnum);
  // A new selection list that the caller owns.
  static TListaParLista TipoComunicacaoImpressoraGetList();
  // Returns dots per inch, for example 600 for the enumerator whose value is 2.
  static int32_t DPIImpressoraToInt(::vx::enums::TEnumDPIImpressora pEnum);
  // Takes dots per inch. Any number other than 203, 300 or 600 gives the 203 resolution.
  static ::vx::enums::TEnumDPIImpressora DPIImpressoraFromInt(int32_t pValor);
  static std::string DPIImpressora(::vx::enums::TEnumDPIImpressora pEnum);
  // A new selection list that the caller owns.
  static TListaParLista DPIImpressoraGetList();
  static std::string UnidadeImpressoraToStr(::vx::enums::TEnumUnidadeImpressora pEnum);
  // Reads back what UnidadeImpressoraToStr produces. An unknown code means millimetres.
  static ::vx::enums::TEnumUnidadeImpressora UnidadeImpressoraFromStr(std::string_view pValor);
  static std::string UnidadeImpressora(::vx::enums::TEnumUnidadeImpressora pEnum);
  // Returns the stored number, which is an angle only for 90, 180 and 270. Normal gives 100 and
  // Nulo gives 0.
  static int32_t OrientacaoEtiquetaToInt(::vx::enums::TEnumOrientacaoEtiqueta pEnum);
  static ::vx::enums::TEnumOrientacaoEtiqueta OrientacaoEtiquetaFromInt(int32_t pValor);
  static std::string OrientacaoEtiqueta(::vx::enums::TEnumOrientacaoEtiqueta pEnum);
  static std::string TipoCodBarraImpressoraToStr(::vx::enums::TEnumTipoCodBarraImpressora pEnum);
  // Falls back to STANDARD, so a caller that must detect a wrong code has to check it beforehand.
  static ::vx::enums::TEnumTipoCodBarraImpressora TipoCodBarraImpressoraFromStr(std::string_view pValor);
  static std::string TipoCodBarraImpressora(::vx::enums::TEnumTipoCodBarraImpressora pEnum);
  static std::string ExibeCodigoBarraEtiquetaToStr(::vx::enums::TEnumExibeCodigoBarraEtiqueta pEnum);
  // Reads "P", "S" or "N". Anything without an entry counts as Padrao.
  static ::vx::enums::TEnumExibeCodigoBarraEtiqueta ExibeCodigoBarraEtiquetaFromStr(std::string_view pValor);
  static std::string ExibeCodigoBarraEtiqueta(::vx::enums::TEnumExibeCodigoBarraEtiqueta pEnum);
  // Fails on an undeclared value, so callers must be ready for an error, unlike with the other
  // conversions to numbers here.
  static int32_t TipoImpressaoToInt(::vx::enums::TEnumTipoImpressao pEnum);
  // The only conversion from a number here that fails: 1 gives Paisagem, and 2 is an error instead
  // of a default.
  static ::vx::enums::TEnumTipoImpressao TipoImpressaoFromInt(int32_t pValor);
  static std::string TipoImpressao(::vx::enums::TEnumTipoImpressao pEnum);
  // Gives 0 to 2, and 0 for an undeclared value, which reads back as Cabecalho.
  static int32_t PosicaoReciboDanfeToInt(::vx::enums::TEnumPosicaoReciboDanfe pEnum);
  static ::vx::enums::TEnumPosicaoReciboDanfe PosicaoReciboDanfeFromInt(int32_t pValor);
  static std::string PosicaoReciboDanfe(::vx::enums::TEnumPosicaoReciboDanfe pEnum);
  // A new selection list that the caller owns.
  static TListaParLista PosicaoReciboDanfeGetList();
  static int32_t PosicaoReciboDacteToInt(::vx::enums::TEnumPosicaoReciboDacte pEnum);
  // Takes the number as stored. Values outside 0 to 2 give Cabecalho without an error.
  static ::vx::enums::TEnumPosicaoReciboDacte PosicaoReciboDacteFromInt(int32_t pValor);
  static std::string PosicaoReciboDacte(::vx::enums::TEnumPosicaoReciboDacte pEnum);
  // A new selection list that the caller owns.
  static TListaParLista PosicaoReciboDacteGetList();
  static int32_t PosicaoReciboDamdfeToInt(::vx::enums::TEnumPosicaoReciboDamdfe pEnum);
  static ::vx::enums::TEnumPosicaoReciboDamdfe PosicaoReciboDamdfeFromInt(int32_t pValor);
  // The text starts with the stored number, as in "1 - Rodapé", so it is for display and not for
  // storage.
  static std::string PosicaoReciboDamdfe(::vx::enums::TEnumPosicaoReciboDamdfe pEnum);
  // A new selection list that the caller owns.
  static TListaParLista PosicaoReciboDamdfeGetList();
  static std::string GabaritoConteudoToStr(::vx::enums::TEnumGabaritoConteudo pEnum);
  // Takes one code at a time, for example "Q" for Quantidade, so a caller has to split a whole
  // template into its positions first.
  static ::vx::enums::TEnumGabaritoConteudo GabaritoConteudoFromStr(std::string_view pValor);
  static std::string GabaritoConteudo(::vx::enums::TEnumGabaritoConteudo pEnum);
  // The (port, printer) pairs of the printers that are not physical devices; a new list the caller owns.
  static TListaParLista PortaVirtualImpressoraGetList();
};

}  // namespace vx::enums
