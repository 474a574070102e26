// generated from tools/gen/enums data (tables/document_models.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_document_models.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// Table for writing the code. mdInvalido, mdVazio and mdNotaManual share "00", so a code cannot
// always be traced back to one model; reading uses a table of its own.
constexpr auto kTEnumModeloDocumento_code = std::to_array<Entry<::vx::enums::TEnumModeloDocumento, std::string_view>>({
    {mdCupomFiscal, "2D"},
    {mdNFCe, "65"},
    {mdNFe, "55"},
    {mdCFeSAT, "59"},
    {mdNFSe, "SE"},
    {mdInvalido, "00"},
    {mdVazio, "00"},
    {mdCTe, "57"},
    {mdMDFe, "58"},
    {mdNotaManual, "00"},
});
// The compiler evaluates the check, so a table that fails it stops the build instead of leaving a
// converter to its fallback at run time.
static_assert(CoversAll(kTEnumModeloDocumento_code));

// Table for reading, with several texts for one model. "00", which three models write, is settled
// here in favour of mdNotaManual, and "NM" reads as the same model. mdInvalido has no row because
// it is the answer for texts that are not found.
constexpr auto kTEnumModeloDocumento_ModeloDocumentoFromCodigo = std::to_array<Entry<::vx::enums::TEnumModeloDocumento, std::string_view>>({
    {mdCupomFiscal, "2D"},
    {mdNFCe, "65"},
    {mdNFe, "55"},
    {mdCFeSAT, "59"},
    {mdNFSe, "SE"},
    {mdVazio, "0"},
    {mdVazio, "1"},
    {mdVazio, ""},
    {mdCTe, "57"},
    {mdMDFe, "58"},
    {mdNotaManual, "00"},
    {mdNotaManual, "NM"},
});
// Repeated models are intended here, hence the alternatives flag. The fixed count of 12 guards
// against a lost row, which a coverage check would not see while the model still had another one.
static_assert(kTEnumModeloDocumento_ModeloDocumentoFromCodigo.size() == 12 && InDeclarationOrder(kTEnumModeloDocumento_ModeloDocumentoFromCodigo, /*alternatives=*/true));

// Where a description starts with a code, that prefix is typed by hand and not taken from the code
// table. mdNotaManual shows "NM" although its written code is "00"; the reading table accepts
// both.
constexpr auto kTEnumModeloDocumento_desc = std::to_array<Entry<::vx::enums::TEnumModeloDocumento, std::string_view>>({
    {mdCupomFiscal, "2D - Cupom Fiscal"},
    {mdNFCe, "65 - Nota Fiscal Eletrônica Consumidor"},
    {mdNFe, "55 - Nota Fiscal Eletrônica"},
    {mdCFeSAT, "59 - Nota Fiscal Eletrônica Consumidor SAT"},
    {mdNFSe, "SE - Nota Fiscal Eletrônica de Serviço"},
    {mdInvalido, ""},
    {mdVazio, ""},
    {mdCTe, ""},
    {mdMDFe, ""},
    {mdNotaManual, "NM - Nota Manual"},
});
static_assert(CoversAll(kTEnumModeloDocumento_desc));

// Short names of the document kinds, for output only: no function here reads them back. They
// differ from the enumerator names in places, such as "ECF" for mdCupomFiscal and "SAT" for
// mdCFeSAT.
constexpr auto kTEnumModeloDocumento_dfe = std::to_array<Entry<::vx::enums::TEnumModeloDocumento, std::string_view>>({
    {mdCupomFiscal, "ECF"},
    {mdNFCe, "NFCe"},
    {mdNFe, "NFe"},
    {mdCFeSAT, "SAT"},
    {mdNFSe, "NFSe"},
    {mdInvalido, ""},
    {mdVazio, ""},
    {mdCTe, "CTe"},
    {mdMDFe, "MDFe"},
    {mdNotaManual, ""},
});
static_assert(CoversAll(kTEnumModeloDocumento_dfe));

// Seven models count as fiscal. The invalid, the empty and the manual ones do not, so a manual
// note is a known model that still answers false.
constexpr auto kTEnumModeloDocumento_fiscal = std::to_array<Entry<::vx::enums::TEnumModeloDocumento, bool>>({
    {mdCupomFiscal, true},
    {mdNFCe, true},
    {mdNFe, true},
    {mdCFeSAT, true},
    {mdNFSe, true},
    {mdInvalido, false},
    {mdVazio, false},
    {mdCTe, true},
    {mdMDFe, true},
    {mdNotaManual, false},
});
static_assert(CoversAll(kTEnumModeloDocumento_fiscal));

// A numbering apart from the two-character model codes: NFC-e is 104 here and "65" there. The rows
// follow the declaration order and not the numbers, as 104 stands before 103, so the table must
// not be searched as if sorted by number.
constexpr auto kTEnumModeloDocumento_venda = std::to_array<Entry<::vx::enums::TEnumModeloDocumento, int32_t>>({
    {mdCupomFiscal, 102},
    {mdNFCe, 104},
    {mdNFe, 103},
    {mdCFeSAT, 105},
    {mdNotaManual, 106},
});
// Only five of the ten models have a number here, so the check is on count and order instead of
// full coverage.
static_assert(kTEnumModeloDocumento_venda.size() == 5 && InDeclarationOrder(kTEnumModeloDocumento_venda));

// The numbers have a gap: off-line emission is 8, not 3. Convert through this table, because a
// position in the list is not the code.
constexpr auto kTEnumTipoEmissao_int = std::to_array<Entry<::vx::enums::TEnumTipoEmissao, int32_t>>({
    {TEnumTipoEmissao_Normal, 0},
    {TEnumTipoEmissao_SVCAN, 1},
    {TEnumTipoEmissao_SVCRS, 2},
    {TEnumTipoEmissao_OffLine, 8},
});
static_assert(CoversAll(kTEnumTipoEmissao_int));

constexpr auto kTEnumTipoEmissao_desc = std::to_array<Entry<::vx::enums::TEnumTipoEmissao, std::string_view>>({
    {TEnumTipoEmissao_Normal, "Emissão Normal"},
    {TEnumTipoEmissao_SVCAN, "Contingência SVC-AN"},
    {TEnumTipoEmissao_SVCRS, "Contingência SVC-RS"},
    {TEnumTipoEmissao_OffLine, "Emissão Off-Line NFCe"},
});
static_assert(CoversAll(kTEnumTipoEmissao_desc));

// "Not informed" is -1 because 0 is already taken by a real value, the entry document. Code that
// tests for zero to find a missing type would catch tpEntrada.
constexpr auto kTEnumTipoDocumentoFiscal_int = std::to_array<Entry<::vx::enums::TEnumTipoDocumentoFiscal, int32_t>>({
    {tpNaoInformado, -1},
    {tpEntrada, 0},
    {tpSaida, 1},
});
static_assert(CoversAll(kTEnumTipoDocumentoFiscal_int));

// Signs stand for the direction of the goods: "+" for entry and "-" for exit. tpNaoInformado has
// no sign, so the table is partial on purpose and checked by count and order.
constexpr auto kTEnumTipoDocumentoFiscal_TipoDocumentoFiscalFromStr = std::to_array<Entry<::vx::enums::TEnumTipoDocumentoFiscal, std::string_view>>({
    {tpEntrada, "+"},
    {tpSaida, "-"},
});
static_assert(kTEnumTipoDocumentoFiscal_TipoDocumentoFiscalFromStr.size() == 2 && InDeclarationOrder(kTEnumTipoDocumentoFiscal_TipoDocumentoFiscalFromStr));

constexpr auto kTEnumTipoDocumentoFiscal_desc = std::to_array<Entry<::vx::enums::TEnumTipoDocumentoFiscal, std::string_view>>({
    {tpNaoInformado, ""},
    {tpEntrada, "0 - Entrada"},
    {tpSaida, "1 - Saída"},
});
static_assert(CoversAll(kTEnumTipoDocumentoFiscal_desc));

constexpr auto kTEnumTipoDocumento_code = std::to_array<Entry<::vx::enums::TEnumTipoDocumento, std::string_view>>({
    {TEnumTipoDocumento_RG, "RG"},
    {TEnumTipoDocumento_IE, "IE"},
});
static_assert(CoversAll(kTEnumTipoDocumento_code));

// A letter has meaning only together with its table: "A" is both kinds of note here, a loose note
// in the special types and a note with an earlier link in the natures.
constexpr auto kTEnumTipoNota_code = std::to_array<Entry<::vx::enums::TEnumTipoNota, std::string_view>>({
    {tnAmbas, "A"},
    {tnFatura, "F"},
    {tnNotaFiscal, "N"},
});
static_assert(CoversAll(kTEnumTipoNota_code));

constexpr auto kTEnumTipoNFEspecial_code = std::to_array<Entry<::vx::enums::TEnumTipoNFEspecial, std::string_view>>({
    {tneAvulsa, "A"},
    {tneImportada, "I"},
    {tneNulo, ""},
});
static_assert(CoversAll(kTEnumTipoNFEspecial_code));

constexpr auto kTEnumTipoNFEspecial_desc = std::to_array<Entry<::vx::enums::TEnumTipoNFEspecial, std::string_view>>({
    {tneAvulsa, "A - Avulsa"},
    {tneImportada, "I - Importada"},
    {tneNulo, ""},
});
static_assert(CoversAll(kTEnumTipoNFEspecial_desc));

// "2D" is also the code of mdCupomFiscal in the model table. The two enumerations are separate
// types, so the text must go to the converter of the one that is wanted.
constexpr auto kTEnumModeloFiscalCFRef_code = std::to_array<Entry<::vx::enums::TEnumModeloFiscalCFRef, std::string_view>>({
    {cfRefMaqReg, "2B"},
    {cfRefPDV, "2C"},
    {cfRefECF, "2D"},
});
static_assert(CoversAll(kTEnumModeloFiscalCFRef_code));

// The separator in these texts is an en dash and not the hyphen used in most other descriptions,
// so code that splits on " - " finds nothing here.
constexpr auto kTEnumModeloFiscalCFRef_desc = std::to_array<Entry<::vx::enums::TEnumModeloFiscalCFRef, std::string_view>>({
    {cfRefMaqReg, "2B – Cupom fiscal emitido por máquina registradora (não ECF)"},
    {cfRefPDV, "2C – Cupom fiscal PDV"},
    {cfRefECF, "2D – Cupom Fiscal ECF"},
});
static_assert(CoversAll(kTEnumModeloFiscalCFRef_desc));

constexpr auto kTEnumModeloFiscalNFRef_int = std::to_array<Entry<::vx::enums::TEnumModeloFiscalNFRef, int32_t>>({
    {NFRefModelo11A, 1},
});
static_assert(CoversAll(kTEnumModeloFiscalNFRef_int));

constexpr auto kTEnumModeloFiscalNFRef_desc = std::to_array<Entry<::vx::enums::TEnumModeloFiscalNFRef, std::string_view>>({
    {NFRefModelo11A, "1 - Nota Fiscal modelo 1/1-A"},
});
static_assert(CoversAll(kTEnumModeloFiscalNFRef_desc));

// The letters are not always initials and cannot be guessed from the name: Compra is "P", while
// "C" is ConsumoInterno; DevolucaoCompra is "M" and Estorno is "B".
constexpr auto kTEnumTipoNatureza_code = std::to_array<Entry<::vx::enums::TEnumTipoNatureza, std::string_view>>({
    {TEnumTipoNatureza_Compra, "P"},
    {TEnumTipoNatureza_ConsumoInterno, "C"},
    {TEnumTipoNatureza_Devolucao, "D"},
    {TEnumTipoNatureza_DevolucaoCompra, "M"},
    {TEnumTipoNatureza_EntradaViaTransferencia, "E"},
    {TEnumTipoNatureza_NaoClassificado, "N"},
    {TEnumTipoNatureza_NotaComVinculoAnterior, "A"},
    {TEnumTipoNatureza_NotaComVinculoFuturo, "F"},
    {TEnumTipoNatureza_SaidaViaTransferencia, "S"},
    {TEnumTipoNatureza_Venda, "V"},
    {TEnumTipoNatureza_DevolucaoTransferencia, "R"},
    {TEnumTipoNatureza_ComplementarAjuste, "J"},
    {TEnumTipoNatureza_Estorno, "B"},
    {TEnumTipoNatureza_Sobra, "O"},
    {TEnumTipoNatureza_Importacao, "I"},
    {TEnumTipoNatureza_NaoInformado, ""},
});
static_assert(CoversAll(kTEnumTipoNatureza_code));

// Each leading letter repeats the code from the table above. No check compares the two tables, so
// a changed letter has to be changed in both.
constexpr auto kTEnumTipoNatureza_desc = std::to_array<Entry<::vx::enums::TEnumTipoNatureza, std::string_view>>({
    {TEnumTipoNatureza_Compra, "P - Compra"},
    {TEnumTipoNatureza_ConsumoInterno, "C - Consumo interno"},
    {TEnumTipoNatureza_Devolucao, "D - Devolução"},
    {TEnumTipoNatureza_DevolucaoCompra, "M - Devolução de compra"},
    {TEnumTipoNatureza_EntradaViaTransferencia, "E - Entrada via transferência"},
    {TEnumTipoNatureza_NaoClassificado, "N - Não classificado"},
    {TEnumTipoNatureza_NotaComVinculoAnterior, "A - Nota com vínculo anterior"},
    {TEnumTipoNatureza_NotaComVinculoFuturo, "F - Nota com vínculo futuro"},
    {TEnumTipoNatureza_SaidaViaTransferencia, "S - Saida via transferência"},
    {TEnumTipoNatureza_Venda, "V - Venda"},
    {TEnumTipoNatureza_DevolucaoTransferencia, "R - Devolução de transferência"},
    {TEnumTipoNatureza_ComplementarAjuste, "J - Complementar/Ajuste"},
    {TEnumTipoNatureza_Estorno, "B - Estorno"},
    {TEnumTipoNatureza_Sobra, "O - Sobra"},
    {TEnumTipoNatureza_Importacao, "I - Importação"},
    {TEnumTipoNatureza_NaoInformado, ""},
});
static_assert(CoversAll(kTEnumTipoNatureza_desc));

// The codes are two-character texts, so the leading zero belongs to them: tiMaterialConsumo is
// "07". They run from "00" to "10" and then jump to "99", so a code is not the position in the
// list.
constexpr auto kTEnumTipoItem_code = std::to_array<Entry<::vx::enums::TEnumTipoItem, std::string_view>>({
    {tiMercadoriaRevenda, "00"},
    {tiMateriaPrima, "01"},
    {tiEmbalagem, "02"},
    {tiProdutoProcesso, "03"},
    {tiProdutoAcabado, "04"},
    {tiSubproduto, "05"},
    {tiProdutoIntermediario, "06"},
    {tiMaterialConsumo, "07"},
    {tiAtivoImobilizado, "08"},
    {tiServicos, "09"},
    {tiOutrosInsumos, "10"},
    {tiOutras, "99"},
});
static_assert(CoversAll(kTEnumTipoItem_code));

// Accented letters and the dash take more than one byte in UTF-8, so the length of such a text is
// not its number of characters; this matters when padding or cutting columns.
constexpr auto kTEnumTipoItem_desc = std::to_array<Entry<::vx::enums::TEnumTipoItem, std::string_view>>({
    {tiMercadoriaRevenda, "00 – Mercadoria para Revenda"},
    {tiMateriaPrima, "01 – Matéria-Prima"},
    {tiEmbalagem, "02 – Embalagem"},
    {tiProdutoProcesso, "03 – Produto em Processo"},
    {tiProdutoAcabado, "04 – Produto Acabado"},
    {tiSubproduto, "05 – Subproduto"},
    {tiProdutoIntermediario, "06 – Produto Intermediário"},
    {tiMaterialConsumo, "07 – Material de Uso e Consumo"},
    {tiAtivoImobilizado, "08 – Ativo Imobilizado"},
    {tiServicos, "09 – Serviços"},
    {tiOutrosInsumos, "10 – Outros Insumos"},
    {tiOutras, "99 – Outras"},
});
static_assert(CoversAll(kTEnumTipoItem_desc));

}  // namespace

std::string EnumsDocumentModels::ModeloDocumentoToCodigo(::vx::enums::TEnumModeloDocumento pEnum) {
  // Writing and reading are not exact opposites: mdVazio becomes "00", and "00" read by
  // ModeloDocumentoFromCodigo becomes mdNotaManual.
  return ToText(kTEnumModeloDocumento_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumModeloDocumento EnumsDocumentModels::ModeloDocumentoFromCodigo(std::string_view pValor) {
  // An unknown code such as "99" gives mdInvalido and does not fail, so the caller has to check
  // for that value.
  return FromText(kTEnumModeloDocumento_ModeloDocumentoFromCodigo, pValor, OrElse<::vx::enums::TEnumModeloDocumento>::Give(mdInvalido));
}

std::string EnumsDocumentModels::ModeloDocumento(::vx::enums::TEnumModeloDocumento pEnum) {
  return ToText(kTEnumModeloDocumento_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsDocumentModels::ModeloDocumentoToDFe(::vx::enums::TEnumModeloDocumento pEnum) {
  return ToText(kTEnumModeloDocumento_dfe, pEnum, OrElse<std::string_view>::Give(""));
}

bool EnumsDocumentModels::ModeloDocumentoFiscal(::vx::enums::TEnumModeloDocumento pEnum) {
  // The fallback false means that a value outside the table is treated as not fiscal.
  return To(kTEnumModeloDocumento_fiscal, pEnum, OrElse<bool>::Give(false));
}

::vx::enums::TEnumModeloDocumento EnumsDocumentModels::ModeloDocumentoFromInt(int32_t pValor) {
  // Expects the numbers 102 to 106, not a model code: 103 gives mdNFe, while 55 is not in the
  // table and gives mdInvalido. No function here turns a model back into this number.
  return From(kTEnumModeloDocumento_venda, pValor, OrElse<::vx::enums::TEnumModeloDocumento>::Give(mdInvalido));
}

int32_t EnumsDocumentModels::TipoEmissaoToInt(::vx::enums::TEnumTipoEmissao pEnum) {
  return To(kTEnumTipoEmissao_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumTipoEmissao EnumsDocumentModels::TipoEmissaoFromInt(int32_t pValor) {
  // Unknown numbers read as normal emission, so 3 and 0 give the same result and the caller cannot
  // tell them apart.
  return From(kTEnumTipoEmissao_int, pValor, OrElse<::vx::enums::TEnumTipoEmissao>::Give(TEnumTipoEmissao_Normal));
}

std::string EnumsDocumentModels::TipoEmissao(::vx::enums::TEnumTipoEmissao pEnum) {
  // The fallback repeats the text of the normal row, in line with the two integer converters,
  // which also fall back to normal.
  return ToText(kTEnumTipoEmissao_desc, pEnum, OrElse<std::string_view>::Give("Emissão Normal"));
}

int32_t EnumsDocumentModels::TipoDocumentoFiscalToInt(::vx::enums::TEnumTipoDocumentoFiscal pEnum) {
  // Unlike the other integer writers here, this one fails with a message when the value has no
  // row, instead of putting a default number in its place.
  return To(kTEnumTipoDocumentoFiscal_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumTipoDocumentoFiscal EnumsDocumentModels::TipoDocumentoFiscalFromInt(int32_t pValor) {
  // Lenient where the text reader below is strict: 7 gives tpNaoInformado, the same result as -1.
  return From(kTEnumTipoDocumentoFiscal_int, pValor, OrElse<::vx::enums::TEnumTipoDocumentoFiscal>::Give(tpNaoInformado));
}

::vx::enums::TEnumTipoDocumentoFiscal EnumsDocumentModels::TipoDocumentoFiscalFromStr(std::string_view pValor) {
  // Accepts the signs only. A digit such as "0", which TipoEmissao-style integer codes use, has no
  // row and leads to the failure branch, as there is no neutral default.
  return FromText(kTEnumTipoDocumentoFiscal_TipoDocumentoFiscalFromStr, pValor, OrElse<::vx::enums::TEnumTipoDocumentoFiscal>::Fail(Message::kValue));
}

std::string EnumsDocumentModels::TipoDocumentoFiscal(::vx::enums::TEnumTipoDocumentoFiscal pEnum) {
  return ToText(kTEnumTipoDocumentoFiscal_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsDocumentModels::TipoDocumentoToStr(::vx::enums::TEnumTipoDocumento pEnum) {
  return ToText(kTEnumTipoDocumento_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoDocumento EnumsDocumentModels::TipoDocumentoFromStr(std::string_view pValor) {
  // RG doubles as the default, so a result of RG does not prove that the text was "RG".
  return FromText(kTEnumTipoDocumento_code, pValor, OrElse<::vx::enums::TEnumTipoDocumento>::Give(TEnumTipoDocumento_RG));
}

std::string EnumsDocumentModels::TipoNotaToStr(::vx::enums::TEnumTipoNota pTipo) {
  return ToText(kTEnumTipoNota_code, pTipo, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoNota EnumsDocumentModels::TipoNotaFromStr(std::string_view pTipo) {
  // With no neutral member to return, an unknown letter fails instead of being taken for one of
  // the three kinds.
  return FromText(kTEnumTipoNota_code, pTipo, OrElse<::vx::enums::TEnumTipoNota>::Fail(Message::kValue));
}

std::string EnumsDocumentModels::TipoNfEspecialToStr(::vx::enums::TEnumTipoNFEspecial pEnum) {
  return ToText(kTEnumTipoNFEspecial_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoNFEspecial EnumsDocumentModels::TipoNfEspecialFromStr(std::string_view pValor) {
  // tneNulo stands both for a note that is not special and for a letter that is not known.
  return FromText(kTEnumTipoNFEspecial_code, pValor, OrElse<::vx::enums::TEnumTipoNFEspecial>::Give(tneNulo));
}

std::string EnumsDocumentModels::TipoNfEspecial(::vx::enums::TEnumTipoNFEspecial pEnum) {
  return ToText(kTEnumTipoNFEspecial_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsDocumentModels::ModeloFiscalCFRefToStr(::vx::enums::TEnumModeloFiscalCFRef pEnum) {
  return ToText(kTEnumModeloFiscalCFRef_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumModeloFiscalCFRef EnumsDocumentModels::ModeloFiscalCFRefFromStr(std::string_view pValor) {
  // Only the three codes of the table are accepted; "65", valid as a document model, fails here.
  return FromText(kTEnumModeloFiscalCFRef_code, pValor, OrElse<::vx::enums::TEnumModeloFiscalCFRef>::Fail(Message::kValue));
}

std::string EnumsDocumentModels::ModeloFiscalCFRef(::vx::enums::TEnumModeloFiscalCFRef pEnum) {
  return ToText(kTEnumModeloFiscalCFRef_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsDocumentModels::ModeloFiscalNFRefToInt(::vx::enums::TEnumModeloFiscalNFRef pEnum) {
  return To(kTEnumModeloFiscalNFRef_int, pEnum, OrElse<int32_t>::Give(1));
}

::vx::enums::TEnumModeloFiscalNFRef EnumsDocumentModels::ModeloFiscalNFRefFromInt(int32_t pValor) {
  // The single row and the fallback name the same enumerator, so the result is NFRefModelo11A for
  // any number. A second model would need its own row and a fresh look at this default.
  return From(kTEnumModeloFiscalNFRef_int, pValor, OrElse<::vx::enums::TEnumModeloFiscalNFRef>::Give(NFRefModelo11A));
}

std::string EnumsDocumentModels::ModeloFiscalNFRef(::vx::enums::TEnumModeloFiscalNFRef pEnum) {
  return ToText(kTEnumModeloFiscalNFRef_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsDocumentModels::TipoNaturezaToStr(::vx::enums::TEnumTipoNatureza pEnum) {
  return ToText(kTEnumTipoNatureza_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoNatureza EnumsDocumentModels::TipoNaturezaFromStr(std::string_view pValor) {
  // An unknown letter gives NaoInformado, which is not the same as NaoClassificado: the latter is
  // a real code, "N".
  return FromText(kTEnumTipoNatureza_code, pValor, OrElse<::vx::enums::TEnumTipoNatureza>::Give(TEnumTipoNatureza_NaoInformado));
}

std::string EnumsDocumentModels::TipoNatureza(::vx::enums::TEnumTipoNatureza pEnum) {
  return ToText(kTEnumTipoNatureza_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsDocumentModels::TipoItemToStr(::vx::enums::TEnumTipoItem pEnum) {
  return ToText(kTEnumTipoItem_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoItem EnumsDocumentModels::TipoItemFromStr(std::string_view pValor) {
  // Strict, so a code in the gap, such as "11", fails and is not turned into tiOutras, which has
  // its own code "99".
  return FromText(kTEnumTipoItem_code, pValor, OrElse<::vx::enums::TEnumTipoItem>::Fail(Message::kValue));
}

std::string EnumsDocumentModels::TipoItem(::vx::enums::TEnumTipoItem pEnum) {
  // The text already includes the code, so a caller that puts TipoItemToStr in front of it would
  // show the code twice.
  return ToText(kTEnumTipoItem_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
