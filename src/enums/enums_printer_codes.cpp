// generated from tools/gen/enums data (tables/printer_codes.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_printer_codes.h"

#include <utility>

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// Converts printer and label enumerations to text codes, numbers and descriptions, and converts
// many of those codes back. Each enumeration has one or more constant tables pairing an enumerator
// with a value. The public methods pass a table, the input and an OrElse to the shared lookup
// helpers, and the OrElse decides what happens to an input that has no entry. Three conversions
// ask for a failure in that case, and the others shown here give a default. The selection lists
// are built from the same tables, so a list and its conversions agree. The tables are constants,
// so the calls need no particular order.
constexpr auto kTEnumModeloImpressora_name = std::to_array<Entry<::vx::enums::TEnumModeloImpressora, std::string_view>>({
    {miNenhuma, "Nenhuma"},
    {miDaruma, "Daruma"},
    {miEpson, "Epson"},
    {miBematech, "Bematech"},
    {miSweda, "Sweda"},
    {miEscVox, "EscVox"},
    {miDiebold, "Diebold"},
    {miEpsonP2, "EpsonP2"},
    {miCustomPos, "CustomPos"},
    {miPosStar, "PosStar"},
    {miZJiang, "ZJiang"},
    {miGPrinter, "GPrinter"},
    {miDatecs, "Datecs"},
    {miEscSunmi, "Sunmi"},
    {miExterno, "Externo"},
});
// The build stops here if CoversAll rejects the table, so a new model needs its name in the
// generator data as well. The name need not follow the identifier: miEscSunmi is stored as
// "Sunmi".
static_assert(CoversAll(kTEnumModeloImpressora_name));

// Holds the models offered for selection, which are the first five of the fifteen enumerators. A
// model left out, such as miEscVox, still has an entry in the name table, so it converts to text
// although the list does not offer it.
constexpr auto kTEnumModeloImpressora_list = std::to_array<::vx::enums::TEnumModeloImpressora>({
    miNenhuma,
    miDaruma,
    miEpson,
    miBematech,
    miSweda,
});
// std::to_array takes its length from the initializer, so an added or dropped model would
// otherwise compile unnoticed. This list leaves models out, so its length is checked rather than
// its coverage.
static_assert(kTEnumModeloImpressora_list.size() == 5);

// Read in both directions, by TipoComunicacaoImpressoraToStr and TipoComunicacaoImpressoraFromStr.
// The codes must therefore stay distinct: if two languages shared a letter, the reverse lookup
// could not recover both.
constexpr auto kTEnumTipoComunicacaoImpressora_code = std::to_array<Entry<::vx::enums::TEnumTipoComunicacaoImpressora, std::string_view>>({
    {TEnumTipoComunicacaoImpressora_Normal, "N"},
    {TEnumTipoComunicacaoImpressora_PPLA, "A"},
    {TEnumTipoComunicacaoImpressora_PPLB, "B"},
    {TEnumTipoComunicacaoImpressora_ZPLII, "Z"},
    {TEnumTipoComunicacaoImpressora_EPL2, "E"},
});
// Without this check, a language lacking a code would show up only at run time, as the fallback of
// a lookup.
static_assert(CoversAll(kTEnumTipoComunicacaoImpressora_code));

// Display text only. No method here looks it up in reverse, so a wording change does not affect
// how codes are read.
constexpr auto kTEnumTipoComunicacaoImpressora_desc = std::to_array<Entry<::vx::enums::TEnumTipoComunicacaoImpressora, std::string_view>>({
    {TEnumTipoComunicacaoImpressora_Normal, "Normal"},
    {TEnumTipoComunicacaoImpressora_PPLA, "PPLA"},
    {TEnumTipoComunicacaoImpressora_PPLB, "PPLB"},
    {TEnumTipoComunicacaoImpressora_ZPLII, "ZPLII"},
    {TEnumTipoComunicacaoImpressora_EPL2, "EPL2"},
});
static_assert(CoversAll(kTEnumTipoComunicacaoImpressora_desc));

// The extensions carry no leading dot, so whoever builds a file name has to add it. Normal maps to
// "rtm", the one entry that is not the lower-case form of its description.
constexpr auto kTEnumTipoComunicacaoImpressora_ext = std::to_array<Entry<::vx::enums::TEnumTipoComunicacaoImpressora, std::string_view>>({
    {TEnumTipoComunicacaoImpressora_Normal, "rtm"},
    {TEnumTipoComunicacaoImpressora_PPLA, "ppla"},
    {TEnumTipoComunicacaoImpressora_PPLB, "pplb"},
    {TEnumTipoComunicacaoImpressora_ZPLII, "zplii"},
    {TEnumTipoComunicacaoImpressora_EPL2, "epl2"},
});
static_assert(CoversAll(kTEnumTipoComunicacaoImpressora_ext));

// The enumerators are numbered 0, 1 and 2, so the resolution has to come from this table:
// TEnumDPIImpressora_300 has the value 1 and maps to 300.
constexpr auto kTEnumDPIImpressora_int = std::to_array<Entry<::vx::enums::TEnumDPIImpressora, int32_t>>({
    {TEnumDPIImpressora_203, 203},
    {TEnumDPIImpressora_300, 300},
    {TEnumDPIImpressora_600, 600},
});
static_assert(CoversAll(kTEnumDPIImpressora_int));

// Each text repeats the number of the table above, so a changed resolution has to be changed in
// both tables.
constexpr auto kTEnumDPIImpressora_desc = std::to_array<Entry<::vx::enums::TEnumDPIImpressora, std::string_view>>({
    {TEnumDPIImpressora_203, "203 - DPI"},
    {TEnumDPIImpressora_300, "300 - DPI"},
    {TEnumDPIImpressora_600, "600 - DPI"},
});
static_assert(CoversAll(kTEnumDPIImpressora_desc));

// "D" belongs to Dots, so tenths of a millimetre use the digit "0" instead of their initial. The
// code is text: it is the character 0, not the number zero.
constexpr auto kTEnumUnidadeImpressora_code = std::to_array<Entry<::vx::enums::TEnumUnidadeImpressora, std::string_view>>({
    {TEnumUnidadeImpressora_Milimetros, "M"},
    {TEnumUnidadeImpressora_Polegadas, "P"},
    {TEnumUnidadeImpressora_Dots, "D"},
    {TEnumUnidadeImpressora_DecimoDeMilimetros, "0"},
});
static_assert(CoversAll(kTEnumUnidadeImpressora_code));

// The part before the dash is the code from the table above and has to stay equal to it, because
// users of the text see the two as one.
constexpr auto kTEnumUnidadeImpressora_desc = std::to_array<Entry<::vx::enums::TEnumUnidadeImpressora, std::string_view>>({
    {TEnumUnidadeImpressora_Milimetros, "M - Milimetros"},
    {TEnumUnidadeImpressora_Polegadas, "P - Polegadas"},
    {TEnumUnidadeImpressora_Dots, "D - Dots"},
    {TEnumUnidadeImpressora_DecimoDeMilimetros, "0 - Decimo De Milimetros"},
});
static_assert(CoversAll(kTEnumUnidadeImpressora_desc));

// Angles are stored as themselves, except that 0 already means Nulo. The unrotated label therefore
// uses 100, which is a marker and not an angle, so these numbers cannot go straight into rotation
// arithmetic.
constexpr auto kTEnumOrientacaoEtiqueta_int = std::to_array<Entry<::vx::enums::TEnumOrientacaoEtiqueta, int32_t>>({
    {TEnumOrientacaoEtiqueta_Nulo, 0},
    {TEnumOrientacaoEtiqueta_Normal, 100},
    {TEnumOrientacaoEtiqueta_270, 270},
    {TEnumOrientacaoEtiqueta_180, 180},
    {TEnumOrientacaoEtiqueta_90, 90},
});
static_assert(CoversAll(kTEnumOrientacaoEtiqueta_int));

// Rotations are described by the bare angle, with no degree sign, while Normal gets a word because
// its number, 100, would mislead a reader.
constexpr auto kTEnumOrientacaoEtiqueta_desc = std::to_array<Entry<::vx::enums::TEnumOrientacaoEtiqueta, std::string_view>>({
    {TEnumOrientacaoEtiqueta_Nulo, ""},
    {TEnumOrientacaoEtiqueta_Normal, "Normal"},
    {TEnumOrientacaoEtiqueta_270, "270"},
    {TEnumOrientacaoEtiqueta_180, "180"},
    {TEnumOrientacaoEtiqueta_90, "90"},
});
static_assert(CoversAll(kTEnumOrientacaoEtiqueta_desc));

// The codes do not follow the names, so none can be derived from its enumerator. CODE93 is the
// letter "O" and CODE11 is the digit "1", two that are easily mistyped. All eleven differ, which
// the reverse lookup depends on.
constexpr auto kTEnumTipoCodBarraImpressora_code = std::to_array<Entry<::vx::enums::TEnumTipoCodBarraImpressora, std::string_view>>({
    {TEnumTipoCodBarraImpressora_EAN13, "F"},
    {TEnumTipoCodBarraImpressora_EAN8, "G"},
    {TEnumTipoCodBarraImpressora_STANDARD, "J"},
    {TEnumTipoCodBarraImpressora_INTERLEAVED, "D"},
    {TEnumTipoCodBarraImpressora_CODE128, "E"},
    {TEnumTipoCodBarraImpressora_CODE39, "A"},
    {TEnumTipoCodBarraImpressora_CODE93, "O"},
    {TEnumTipoCodBarraImpressora_UPCA, "B"},
    {TEnumTipoCodBarraImpressora_CODABAR, "I"},
    {TEnumTipoCodBarraImpressora_MSI, "K"},
    {TEnumTipoCodBarraImpressora_CODE11, "1"},
});
// A symbology added to the enum without a code stops the build here, before any label could be
// produced with the fallback text.
static_assert(CoversAll(kTEnumTipoCodBarraImpressora_code));

// These texts equal the enumerator names without their type prefix. They are descriptions, not
// codes: TipoCodBarraImpressoraFromStr reads the table above, so it expects "F" and not "EAN13".
constexpr auto kTEnumTipoCodBarraImpressora_desc = std::to_array<Entry<::vx::enums::TEnumTipoCodBarraImpressora, std::string_view>>({
    {TEnumTipoCodBarraImpressora_EAN13, "EAN13"},
    {TEnumTipoCodBarraImpressora_EAN8, "EAN8"},
    {TEnumTipoCodBarraImpressora_STANDARD, "STANDARD"},
    {TEnumTipoCodBarraImpressora_INTERLEAVED, "INTERLEAVED"},
    {TEnumTipoCodBarraImpressora_CODE128, "CODE128"},
    {TEnumTipoCodBarraImpressora_CODE39, "CODE39"},
    {TEnumTipoCodBarraImpressora_CODE93, "CODE93"},
    {TEnumTipoCodBarraImpressora_UPCA, "UPCA"},
    {TEnumTipoCodBarraImpressora_CODABAR, "CODABAR"},
    {TEnumTipoCodBarraImpressora_MSI, "MSI"},
    {TEnumTipoCodBarraImpressora_CODE11, "CODE11"},
});
static_assert(CoversAll(kTEnumTipoCodBarraImpressora_desc));

// The setting has three states rather than two, so "P" must not be folded into yes or no: it
// leaves the choice to a default decided elsewhere.
constexpr auto kTEnumExibeCodigoBarraEtiqueta_code = std::to_array<Entry<::vx::enums::TEnumExibeCodigoBarraEtiqueta, std::string_view>>({
    {TEnumExibeCodigoBarraEtiqueta_Padrao, "P"},
    {TEnumExibeCodigoBarraEtiqueta_Sim, "S"},
    {TEnumExibeCodigoBarraEtiqueta_Nao, "N"},
});
static_assert(CoversAll(kTEnumExibeCodigoBarraEtiqueta_code));

// The accented letters take more than one byte each in UTF-8, so the length of such a text in
// bytes is greater than its number of characters.
constexpr auto kTEnumExibeCodigoBarraEtiqueta_desc = std::to_array<Entry<::vx::enums::TEnumExibeCodigoBarraEtiqueta, std::string_view>>({
    {TEnumExibeCodigoBarraEtiqueta_Padrao, "P - Padrão"},
    {TEnumExibeCodigoBarraEtiqueta_Sim, "S - Sim"},
    {TEnumExibeCodigoBarraEtiqueta_Nao, "N - Não"},
});
static_assert(CoversAll(kTEnumExibeCodigoBarraEtiqueta_desc));

// Here the numbers equal the enumerator values, 0 and 1. The lookup is still needed on the way in,
// because it rejects a number such as 2 that a plain cast would accept.
constexpr auto kTEnumTipoImpressao_int = std::to_array<Entry<::vx::enums::TEnumTipoImpressao, int32_t>>({
    {TEnumTipoImpressao_Retrato, 0},
    {TEnumTipoImpressao_Paisagem, 1},
});
static_assert(CoversAll(kTEnumTipoImpressao_int));

constexpr auto kTEnumTipoImpressao_desc = std::to_array<Entry<::vx::enums::TEnumTipoImpressao, std::string_view>>({
    {TEnumTipoImpressao_Retrato, "Retrato"},
    {TEnumTipoImpressao_Paisagem, "Paisagem"},
});
static_assert(CoversAll(kTEnumTipoImpressao_desc));

// The DANFE, DACTE and DAMDFE positions use the same numbers, 0 to 2, but each has its own enum
// type. An Entry is typed on its enum, so one table cannot serve all three.
constexpr auto kTEnumPosicaoReciboDanfe_int = std::to_array<Entry<::vx::enums::TEnumPosicaoReciboDanfe, int32_t>>({
    {TEnumPosicaoReciboDanfe_Cabecalho, 0},
    {TEnumPosicaoReciboDanfe_Rodape, 1},
    {TEnumPosicaoReciboDanfe_Esquerda, 2},
});
static_assert(CoversAll(kTEnumPosicaoReciboDanfe_int));

// The leading digit repeats the number stored in the table above, so the two change together.
constexpr auto kTEnumPosicaoReciboDanfe_desc = std::to_array<Entry<::vx::enums::TEnumPosicaoReciboDanfe, std::string_view>>({
    {TEnumPosicaoReciboDanfe_Cabecalho, "0 - Cabeçalho"},
    {TEnumPosicaoReciboDanfe_Rodape, "1 - Rodapé"},
    {TEnumPosicaoReciboDanfe_Esquerda, "2 - Esquerda"},
});
static_assert(CoversAll(kTEnumPosicaoReciboDanfe_desc));

// Carries the same numbers as the DANFE table. A change made for one document type does not reach
// the others, so a shared change has to be made in each.
constexpr auto kTEnumPosicaoReciboDacte_int = std::to_array<Entry<::vx::enums::TEnumPosicaoReciboDacte, int32_t>>({
    {TEnumPosicaoReciboDacte_Cabecalho, 0},
    {TEnumPosicaoReciboDacte_Rodape, 1},
    {TEnumPosicaoReciboDacte_Esquerda, 2},
});
static_assert(CoversAll(kTEnumPosicaoReciboDacte_int));

constexpr auto kTEnumPosicaoReciboDacte_desc = std::to_array<Entry<::vx::enums::TEnumPosicaoReciboDacte, std::string_view>>({
    {TEnumPosicaoReciboDacte_Cabecalho, "0 - Cabeçalho"},
    {TEnumPosicaoReciboDacte_Rodape, "1 - Rodapé"},
    {TEnumPosicaoReciboDacte_Esquerda, "2 - Esquerda"},
});
static_assert(CoversAll(kTEnumPosicaoReciboDacte_desc));

// Third of the parallel position tables, and typed separately, so passing a DACTE position to a
// DAMDFE conversion does not compile.
constexpr auto kTEnumPosicaoReciboDamdfe_int = std::to_array<Entry<::vx::enums::TEnumPosicaoReciboDamdfe, int32_t>>({
    {TEnumPosicaoReciboDamdfe_Cabecalho, 0},
    {TEnumPosicaoReciboDamdfe_Rodape, 1},
    {TEnumPosicaoReciboDamdfe_Esquerda, 2},
});
static_assert(CoversAll(kTEnumPosicaoReciboDamdfe_int));

constexpr auto kTEnumPosicaoReciboDamdfe_desc = std::to_array<Entry<::vx::enums::TEnumPosicaoReciboDamdfe, std::string_view>>({
    {TEnumPosicaoReciboDamdfe_Cabecalho, "0 - Cabeçalho"},
    {TEnumPosicaoReciboDamdfe_Rodape, "1 - Rodapé"},
    {TEnumPosicaoReciboDamdfe_Esquerda, "2 - Esquerda"},
});
static_assert(CoversAll(kTEnumPosicaoReciboDamdfe_desc));

// Mixes letters and digits: Digito11 is "D", while Digito10 is "0" and Digito7 is "7". With "D"
// taken by the eleventh digit, nothing can be worked out from the name, so the table is the only
// source for a code.
constexpr auto kTEnumGabaritoConteudo_code = std::to_array<Entry<::vx::enums::TEnumGabaritoConteudo, std::string_view>>({
    {TEnumGabaritoConteudo_NaoInformado, "N"},
    {TEnumGabaritoConteudo_ReferenciaBasica, "B"},
    {TEnumGabaritoConteudo_Referencia, "R"},
    {TEnumGabaritoConteudo_Valor, "V"},
    {TEnumGabaritoConteudo_Quantidade, "Q"},
    {TEnumGabaritoConteudo_Digito11, "D"},
    {TEnumGabaritoConteudo_Digito10, "0"},
    {TEnumGabaritoConteudo_Digito7, "7"},
    {TEnumGabaritoConteudo_Lote, "L"},
});
static_assert(CoversAll(kTEnumGabaritoConteudo_code));

// Every text starts with its code, so "0 - Dígito 10" belongs to "0". Reading the 10 as the code
// would miss, as the codes are single characters.
constexpr auto kTEnumGabaritoConteudo_desc = std::to_array<Entry<::vx::enums::TEnumGabaritoConteudo, std::string_view>>({
    {TEnumGabaritoConteudo_NaoInformado, "N - Não Informado"},
    {TEnumGabaritoConteudo_ReferenciaBasica, "B - Referência Básica"},
    {TEnumGabaritoConteudo_Referencia, "R - Referência"},
    {TEnumGabaritoConteudo_Valor, "V - Valor"},
    {TEnumGabaritoConteudo_Quantidade, "Q - Quantidade"},
    {TEnumGabaritoConteudo_Digito11, "D - Dígito 11"},
    {TEnumGabaritoConteudo_Digito10, "0 - Dígito 10"},
    {TEnumGabaritoConteudo_Digito7, "7 - Dígito 7"},
    {TEnumGabaritoConteudo_Lote, "L - Lote"},
});
static_assert(CoversAll(kTEnumGabaritoConteudo_desc));

// Pairs a port name with the printer it belongs to, port first. There is no enum behind these
// entries, so they are plain string pairs and the lookup helpers are not used. The punctuation is
// part of the port: all six names end in a colon.
constexpr auto kPortaVirtualImpressoraGetList = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"XPSPort:", "Microsoft XPS Document Writer"},
    {"PORTPROMPT:", "Microsoft Print to PDF"},
    {"SHRFAX:", "Microsoft Shared Fax"},
    {"PDF_REDIRECT_PORT:", "PDF reDirect Pro"},
    {"FOXIT_Reader:", "Foxit Reader PDF Printer"},
    {"nul:", "Send to Microsoft OneNote 16"},
});
// With no enum to compare against, a fixed count is what catches an entry lost or added by
// accident.
static_assert(kPortaVirtualImpressoraGetList.size() == 6);

}  // namespace

// Strict form of the name lookup: a model without an entry is reported through Fail instead of
// producing a text. ModeloImpressora reads the same table but gives a default, so the two differ
// only for such a value.
std::string EnumsPrinterCodes::ModeloImpressoraToStr(::vx::enums::TEnumModeloImpressora pModelo) {
  return ToText(kTEnumModeloImpressora_name, pModelo, OrElse<std::string_view>::Fail(Message::kIdentifier3));
}

// Lenient form, suited to display: miEpson gives "Epson" just as in ModeloImpressoraToStr, but an
// unlisted value does not fail.
std::string EnumsPrinterCodes::ModeloImpressora(::vx::enums::TEnumModeloImpressora pEnum) {
  return ToText(kTEnumModeloImpressora_name, pEnum, OrElse<std::string_view>::Give(""));
}

// The name table is passed twice, as code and as description, so miDaruma contributes "Daruma" in
// both roles. The short list chooses the models and their order, not EnumInfo.
TListaParLista EnumsPrinterCodes::ModeloImpressoraGetList() {
  return List(kTEnumModeloImpressora_list, kTEnumModeloImpressora_name, kTEnumModeloImpressora_name);
}

std::string EnumsPrinterCodes::TipoComunicacaoImpressoraToStr(::vx::enums::TEnumTipoComunicacaoImpressora pEnum) {
  return ToText(kTEnumTipoComunicacaoImpressora_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoComunicacaoImpressora EnumsPrinterCodes::TipoComunicacaoImpressoraFromStr(std::string_view pValor) {
  // An unrecognised code counts as Normal, so a bad setting cannot be told apart from a stored
  // "N". Traced: "Z" finds ZPLII, while "X" has no entry and gives Normal.
  return FromText(kTEnumTipoComunicacaoImpressora_code, pValor, OrElse<::vx::enums::TEnumTipoComunicacaoImpressora>::Give(TEnumTipoComunicacaoImpressora_Normal));
}

std::string EnumsPrinterCodes::TipoComunicacaoImpressora(::vx::enums::TEnumTipoComunicacaoImpressora pEnum) {
  return ToText(kTEnumTipoComunicacaoImpressora_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPrinterCodes::TipoComunicacaoImpressoraFileExt(::vx::enums::TEnumTipoComunicacaoImpressora pEnum) {
  return ToText(kTEnumTipoComunicacaoImpressora_ext, pEnum, OrElse<std::string_view>::Give(""));
}

TListaParLista EnumsPrinterCodes::TipoComunicacaoImpressoraGetList() {
  // Takes the enumerators from EnumInfo, so every language is offered, in declaration order, and a
  // new one appears without a change here.
  return List(EnumInfo<::vx::enums::TEnumTipoComunicacaoImpressora>::kIdentifiers, kTEnumTipoComunicacaoImpressora_code, kTEnumTipoComunicacaoImpressora_desc);
}

int32_t EnumsPrinterCodes::DPIImpressoraToInt(::vx::enums::TEnumDPIImpressora pEnum) {
  // The fallback of 203 matches that of DPIImpressoraFromInt, so both directions settle on the
  // same resolution.
  return To(kTEnumDPIImpressora_int, pEnum, OrElse<int32_t>::Give(203));
}

::vx::enums::TEnumDPIImpressora EnumsPrinterCodes::DPIImpressoraFromInt(int32_t pValor) {
  // Needs an exact match and does not round: 300 gives TEnumDPIImpressora_300, but 299 gives
  // TEnumDPIImpressora_203.
  return From(kTEnumDPIImpressora_int, pValor, OrElse<::vx::enums::TEnumDPIImpressora>::Give(TEnumDPIImpressora_203));
}

std::string EnumsPrinterCodes::DPIImpressora(::vx::enums::TEnumDPIImpressora pEnum) {
  return ToText(kTEnumDPIImpressora_desc, pEnum, OrElse<std::string_view>::Give(""));
}

TListaParLista EnumsPrinterCodes::DPIImpressoraGetList() {
  return List(EnumInfo<::vx::enums::TEnumDPIImpressora>::kIdentifiers, kTEnumDPIImpressora_int, kTEnumDPIImpressora_desc);
}

std::string EnumsPrinterCodes::UnidadeImpressoraToStr(::vx::enums::TEnumUnidadeImpressora pEnum) {
  return ToText(kTEnumUnidadeImpressora_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumUnidadeImpressora EnumsPrinterCodes::UnidadeImpressoraFromStr(std::string_view pValor) {
  // Falls back to millimetres, so an unknown code changes the scale of a layout without any error.
  // "D" gives Dots and "0" gives tenths of a millimetre.
  return FromText(kTEnumUnidadeImpressora_code, pValor, OrElse<::vx::enums::TEnumUnidadeImpressora>::Give(TEnumUnidadeImpressora_Milimetros));
}

std::string EnumsPrinterCodes::UnidadeImpressora(::vx::enums::TEnumUnidadeImpressora pEnum) {
  return ToText(kTEnumUnidadeImpressora_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsPrinterCodes::OrientacaoEtiquetaToInt(::vx::enums::TEnumOrientacaoEtiqueta pEnum) {
  // The fallback 0 is also the number of Nulo, so an out-of-range value reads back as Nulo through
  // OrientacaoEtiquetaFromInt.
  return To(kTEnumOrientacaoEtiqueta_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumOrientacaoEtiqueta EnumsPrinterCodes::OrientacaoEtiquetaFromInt(int32_t pValor) {
  // Only 0, 90, 100, 180 and 270 match. Equivalent angles are not reduced: 360 has no entry and
  // gives Nulo, not Normal.
  return From(kTEnumOrientacaoEtiqueta_int, pValor, OrElse<::vx::enums::TEnumOrientacaoEtiqueta>::Give(TEnumOrientacaoEtiqueta_Nulo));
}

std::string EnumsPrinterCodes::OrientacaoEtiqueta(::vx::enums::TEnumOrientacaoEtiqueta pEnum) {
  return ToText(kTEnumOrientacaoEtiqueta_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPrinterCodes::TipoCodBarraImpressoraToStr(::vx::enums::TEnumTipoCodBarraImpressora pEnum) {
  return ToText(kTEnumTipoCodBarraImpressora_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoCodBarraImpressora EnumsPrinterCodes::TipoCodBarraImpressoraFromStr(std::string_view pValor) {
  // The fallback is STANDARD, which is not the first enumerator. An unknown "Z" therefore gives
  // STANDARD, whereas a zero-initialised value would mean EAN13.
  return FromText(kTEnumTipoCodBarraImpressora_code, pValor, OrElse<::vx::enums::TEnumTipoCodBarraImpressora>::Give(TEnumTipoCodBarraImpressora_STANDARD));
}

std::string EnumsPrinterCodes::TipoCodBarraImpressora(::vx::enums::TEnumTipoCodBarraImpressora pEnum) {
  return ToText(kTEnumTipoCodBarraImpressora_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPrinterCodes::ExibeCodigoBarraEtiquetaToStr(::vx::enums::TEnumExibeCodigoBarraEtiqueta pEnum) {
  return ToText(kTEnumExibeCodigoBarraEtiqueta_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumExibeCodigoBarraEtiqueta EnumsPrinterCodes::ExibeCodigoBarraEtiquetaFromStr(std::string_view pValor) {
  // An unknown code becomes Padrao, so it neither forces the text on nor off.
  return FromText(kTEnumExibeCodigoBarraEtiqueta_code, pValor, OrElse<::vx::enums::TEnumExibeCodigoBarraEtiqueta>::Give(TEnumExibeCodigoBarraEtiqueta_Padrao));
}

std::string EnumsPrinterCodes::ExibeCodigoBarraEtiqueta(::vx::enums::TEnumExibeCodigoBarraEtiqueta pEnum) {
  return ToText(kTEnumExibeCodigoBarraEtiqueta_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsPrinterCodes::TipoImpressaoToInt(::vx::enums::TEnumTipoImpressao pEnum) {
  // Fails for a value outside the enum rather than guessing an orientation, unlike the position
  // conversions below, which give 0.
  return To(kTEnumTipoImpressao_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier2));
}

::vx::enums::TEnumTipoImpressao EnumsPrinterCodes::TipoImpressaoFromInt(int32_t pValor) {
  // Accepts just 0 and 1. It reports kValue, since the bad input is a number here, while
  // TipoImpressaoToInt reports kIdentifier2 for a bad enumerator.
  return From(kTEnumTipoImpressao_int, pValor, OrElse<::vx::enums::TEnumTipoImpressao>::Fail(Message::kValue));
}

std::string EnumsPrinterCodes::TipoImpressao(::vx::enums::TEnumTipoImpressao pEnum) {
  return ToText(kTEnumTipoImpressao_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsPrinterCodes::PosicaoReciboDanfeToInt(::vx::enums::TEnumPosicaoReciboDanfe pEnum) {
  return To(kTEnumPosicaoReciboDanfe_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumPosicaoReciboDanfe EnumsPrinterCodes::PosicaoReciboDanfeFromInt(int32_t pValor) {
  // A number outside 0 to 2 places the receipt at the top: 2 gives Esquerda, and 3 gives
  // Cabecalho.
  return From(kTEnumPosicaoReciboDanfe_int, pValor, OrElse<::vx::enums::TEnumPosicaoReciboDanfe>::Give(TEnumPosicaoReciboDanfe_Cabecalho));
}

std::string EnumsPrinterCodes::PosicaoReciboDanfe(::vx::enums::TEnumPosicaoReciboDanfe pEnum) {
  return ToText(kTEnumPosicaoReciboDanfe_desc, pEnum, OrElse<std::string_view>::Give(""));
}

TListaParLista EnumsPrinterCodes::PosicaoReciboDanfeGetList() {
  // Uses the number table for the codes, so the values offered are the ones
  // PosicaoReciboDanfeFromInt reads back.
  return List(EnumInfo<::vx::enums::TEnumPosicaoReciboDanfe>::kIdentifiers, kTEnumPosicaoReciboDanfe_int, kTEnumPosicaoReciboDanfe_desc);
}

int32_t EnumsPrinterCodes::PosicaoReciboDacteToInt(::vx::enums::TEnumPosicaoReciboDacte pEnum) {
  return To(kTEnumPosicaoReciboDacte_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumPosicaoReciboDacte EnumsPrinterCodes::PosicaoReciboDacteFromInt(int32_t pValor) {
  // Same rule as for the DANFE, kept separate because the result type differs: -1 or 3 gives
  // Cabecalho.
  return From(kTEnumPosicaoReciboDacte_int, pValor, OrElse<::vx::enums::TEnumPosicaoReciboDacte>::Give(TEnumPosicaoReciboDacte_Cabecalho));
}

std::string EnumsPrinterCodes::PosicaoReciboDacte(::vx::enums::TEnumPosicaoReciboDacte pEnum) {
  return ToText(kTEnumPosicaoReciboDacte_desc, pEnum, OrElse<std::string_view>::Give(""));
}

TListaParLista EnumsPrinterCodes::PosicaoReciboDacteGetList() {
  return List(EnumInfo<::vx::enums::TEnumPosicaoReciboDacte>::kIdentifiers, kTEnumPosicaoReciboDacte_int, kTEnumPosicaoReciboDacte_desc);
}

int32_t EnumsPrinterCodes::PosicaoReciboDamdfeToInt(::vx::enums::TEnumPosicaoReciboDamdfe pEnum) {
  return To(kTEnumPosicaoReciboDamdfe_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumPosicaoReciboDamdfe EnumsPrinterCodes::PosicaoReciboDamdfeFromInt(int32_t pValor) {
  // An unknown number again means Cabecalho, which agrees with the 0 that PosicaoReciboDamdfeToInt
  // falls back to.
  return From(kTEnumPosicaoReciboDamdfe_int, pValor, OrElse<::vx::enums::TEnumPosicaoReciboDamdfe>::Give(TEnumPosicaoReciboDamdfe_Cabecalho));
}

std::string EnumsPrinterCodes::PosicaoReciboDamdfe(::vx::enums::TEnumPosicaoReciboDamdfe pEnum) {
  return ToText(kTEnumPosicaoReciboDamdfe_desc, pEnum, OrElse<std::string_view>::Give(""));
}

TListaParLista EnumsPrinterCodes::PosicaoReciboDamdfeGetList() {
  return List(EnumInfo<::vx::enums::TEnumPosicaoReciboDamdfe>::kIdentifiers, kTEnumPosicaoReciboDamdfe_int, kTEnumPosicaoReciboDamdfe_desc);
}

std::string EnumsPrinterCodes::GabaritoConteudoToStr(::vx::enums::TEnumGabaritoConteudo pEnum) {
  return ToText(kTEnumGabaritoConteudo_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumGabaritoConteudo EnumsPrinterCodes::GabaritoConteudoFromStr(std::string_view pValor) {
  // An unknown code gives NaoInformado, so a bad template position is treated as unspecified
  // instead of stopping the conversion. "7" gives Digito7, while "1" has no entry.
  return FromText(kTEnumGabaritoConteudo_code, pValor, OrElse<::vx::enums::TEnumGabaritoConteudo>::Give(TEnumGabaritoConteudo_NaoInformado));
}

std::string EnumsPrinterCodes::GabaritoConteudo(::vx::enums::TEnumGabaritoConteudo pEnum) {
  return ToText(kTEnumGabaritoConteudo_desc, pEnum, OrElse<std::string_view>::Give(""));
}

TListaParLista EnumsPrinterCodes::PortaVirtualImpressoraGetList() {
  TListaParLista list;
  // The bindings refer to the constant table, so nothing is copied until the two strings are built
  // for the new pair. The entries keep the order of the table.
  for (const auto& [valor, descricao] : kPortaVirtualImpressoraGetList)
    list.push_back(std::make_shared<TParLista>(std::string(valor), std::string(descricao)));
  // Each call builds fresh TParLista objects, so changing the returned list does not affect the
  // table or a later call.
  return list;
}

}  // namespace vx::enums
