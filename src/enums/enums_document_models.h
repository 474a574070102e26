// generated from tools/gen/enums data (tables/document_models.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
// Document models and kinds.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"

namespace vx::enums {

// Model of a fiscal document.
enum TEnumModeloDocumento : uint8_t {
  // Numbering is implicit, from mdCupomFiscal at 0 to mdNotaManual at 9. A zero-initialised
  // variable therefore holds mdCupomFiscal, not mdVazio (6), so code that needs a blank model has
  // to assign it.
  mdCupomFiscal,
  mdNFCe,
  mdNFe,
  mdCFeSAT,
  mdNFSe,
  // These two special values sit inside the range, not at its end. A test such as value <
  // mdInvalido would leave out mdCTe, mdMDFe and mdNotaManual, which are 7 to 9, so compare with
  // named enumerators instead of ranges.
  mdInvalido,
  mdVazio,
  mdCTe,
  mdMDFe,
  mdNotaManual,
};

// Specialising the EnumInfo template lets generic code reach the type name, the enumerators and
// their spellings from the type alone. The specialisation has to be visible before the first use
// that would instantiate EnumInfo for this type.
template <>
struct EnumInfo<TEnumModeloDocumento> {
  static constexpr std::string_view kTypeName = "TEnumModeloDocumento";
  // to_array takes the length from the list, so no size is written here. Being constexpr, the
  // array can be checked by the static_asserts below, and as an implicitly inline member it needs
  // no definition in a source file.
  static constexpr auto kIdentifiers = std::to_array<TEnumModeloDocumento>({
      mdCupomFiscal,
      mdNFCe,
      mdNFe,
      mdCFeSAT,
      mdNFSe,
      mdInvalido,
      mdVazio,
      mdCTe,
      mdMDFe,
      mdNotaManual,
  });
  // Paired with kIdentifiers by position: kNames[3] is "mdCFeSAT" and kIdentifiers[3] is mdCFeSAT.
  // The order must be the same in both lists. The views point at string literals, which live as
  // long as the program, so they can be kept without copying.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "mdCupomFiscal",
      "mdNFCe",
      "mdNFe",
      "mdCFeSAT",
      "mdNFSe",
      "mdInvalido",
      "mdVazio",
      "mdCTe",
      "mdMDFe",
      "mdNotaManual",
  });
  // Comparing the two lengths catches an entry added to one list only. The literal 10 also catches
  // an entry dropped from both, which would leave the lengths equal.
  static_assert(kIdentifiers.size() == 10 && kNames.size() == kIdentifiers.size());
  // The value of an enumerator is also its index in both arrays: mdCTe is 7 and its spelling is
  // kNames[7]. An explicit number in the enum or a changed order in a list would break that link.
  static_assert(NumberedFromZero(kIdentifiers));
};

// Emission type of an electronic invoice: normal or one of the contingency modes.
enum TEnumTipoEmissao : uint8_t {
  // The normal type is 0, so a zero-initialised variable means normal emission and the contingency
  // types are 1 to 3. The enumerators carry the type name as a prefix because an unscoped enum
  // puts them straight into vx::enums, where a bare Normal could clash.
  TEnumTipoEmissao_Normal,
  TEnumTipoEmissao_SVCAN,
  TEnumTipoEmissao_SVCRS,
  TEnumTipoEmissao_OffLine,
};

template <>
struct EnumInfo<TEnumTipoEmissao> {
  // This is a plain literal, not derived from the type, so it has to follow if the type is
  // renamed.
  static constexpr std::string_view kTypeName = "TEnumTipoEmissao";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoEmissao>({
      TEnumTipoEmissao_Normal,
      TEnumTipoEmissao_SVCAN,
      TEnumTipoEmissao_SVCRS,
      TEnumTipoEmissao_OffLine,
  });
  // The spellings keep the whole prefix. A search in this list finds "TEnumTipoEmissao_SVCAN" but
  // not "SVCAN".
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoEmissao_Normal",
      "TEnumTipoEmissao_SVCAN",
      "TEnumTipoEmissao_SVCRS",
      "TEnumTipoEmissao_OffLine",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Direction of a fiscal document: entry or exit.
enum TEnumTipoDocumentoFiscal : uint8_t {
  // Here the value for a direction not given comes first, so a zero-initialised variable reads as
  // not informed instead of as an entry. tpEntrada is 1 and tpSaida is 2.
  tpNaoInformado,
  tpEntrada,
  tpSaida,
};

template <>
struct EnumInfo<TEnumTipoDocumentoFiscal> {
  static constexpr std::string_view kTypeName = "TEnumTipoDocumentoFiscal";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoDocumentoFiscal>({
      tpNaoInformado,
      tpEntrada,
      tpSaida,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tpNaoInformado",
      "tpEntrada",
      "tpSaida",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of identity document of a partner for tax purposes.
enum TEnumTipoDocumento : uint8_t {
  // There is no enumerator for a missing kind, and a zeroed variable reads as
  // TEnumTipoDocumento_RG. A caller that may have no document has to track that separately.
  TEnumTipoDocumento_RG,
  TEnumTipoDocumento_IE,
};

template <>
struct EnumInfo<TEnumTipoDocumento> {
  static constexpr std::string_view kTypeName = "TEnumTipoDocumento";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoDocumento>({
      TEnumTipoDocumento_RG,
      TEnumTipoDocumento_IE,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoDocumento_RG",
      "TEnumTipoDocumento_IE",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// What an issued document is: an invoice, a bill or both.
enum TEnumTipoNota : uint8_t {
  // The values are not bit flags: tnFatura is 1 and tnNotaFiscal is 2, but combining them gives 3,
  // which is no enumerator, while tnAmbas is 0. Code that selects invoices has to accept both
  // tnNotaFiscal and tnAmbas by name.
  tnAmbas,
  tnFatura,
  tnNotaFiscal,
};

template <>
struct EnumInfo<TEnumTipoNota> {
  static constexpr std::string_view kTypeName = "TEnumTipoNota";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoNota>({
      tnAmbas,
      tnFatura,
      tnNotaFiscal,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tnAmbas",
      "tnFatura",
      "tnNotaFiscal",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Special kind of an invoice.
enum TEnumTipoNFEspecial : uint8_t {
  // tneNulo comes last with the value 2, so a zeroed variable holds tneAvulsa. The null kind must
  // be set explicitly.
  tneAvulsa,
  tneImportada,
  tneNulo,
};

template <>
struct EnumInfo<TEnumTipoNFEspecial> {
  static constexpr std::string_view kTypeName = "TEnumTipoNFEspecial";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoNFEspecial>({
      tneAvulsa,
      tneImportada,
      tneNulo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tneAvulsa",
      "tneImportada",
      "tneNulo",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Model of a referenced fiscal receipt, the model codes of the invoice layout.
enum TEnumModeloFiscalCFRef : uint8_t {
  // The values 0 to 2 are only positions. The converters of this type exchange text, so use
  // ModeloFiscalCFRefToStr for output and not a cast to a number.
  cfRefMaqReg,
  cfRefPDV,
  cfRefECF,
};

template <>
struct EnumInfo<TEnumModeloFiscalCFRef> {
  static constexpr std::string_view kTypeName = "TEnumModeloFiscalCFRef";
  static constexpr auto kIdentifiers = std::to_array<TEnumModeloFiscalCFRef>({
      cfRefMaqReg,
      cfRefPDV,
      cfRefECF,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "cfRefMaqReg",
      "cfRefPDV",
      "cfRefECF",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Model of a referenced paper invoice; the builder of the electronic invoice writes its integer.
enum TEnumModeloFiscalNFRef : uint8_t {
  // With a single enumerator, 0 is the one named value. The type can still hold any uint8_t
  // through a cast, so a number read from outside belongs in ModeloFiscalNFRefFromInt.
  NFRefModelo11A,
};

template <>
struct EnumInfo<TEnumModeloFiscalNFRef> {
  static constexpr std::string_view kTypeName = "TEnumModeloFiscalNFRef";
  // A list of one still gives a std::array, of length 1; the trailing comma adds no element.
  // Generic code can loop over it just as it does for the longer enumerations.
  static constexpr auto kIdentifiers = std::to_array<TEnumModeloFiscalNFRef>({
      NFRefModelo11A,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "NFRefModelo11A",
  });
  static_assert(kIdentifiers.size() == 1 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of a fiscal nature of operation.
enum TEnumTipoNatureza : uint8_t {
  // A zeroed variable reads as a purchase. The unclassified kind (5) and the kind not informed
  // (15) are two separate values, so a test for one does not cover the other.
  TEnumTipoNatureza_Compra,
  TEnumTipoNatureza_ConsumoInterno,
  TEnumTipoNatureza_Devolucao,
  TEnumTipoNatureza_DevolucaoCompra,
  TEnumTipoNatureza_EntradaViaTransferencia,
  TEnumTipoNatureza_NaoClassificado,
  TEnumTipoNatureza_NotaComVinculoAnterior,
  TEnumTipoNatureza_NotaComVinculoFuturo,
  TEnumTipoNatureza_SaidaViaTransferencia,
  TEnumTipoNatureza_Venda,
  // Related kinds are not next to each other: the returns are at 2, 3 and here at 10. Group them
  // by naming each one, since a range from 2 to 10 would also take in sales and transfers.
  TEnumTipoNatureza_DevolucaoTransferencia,
  TEnumTipoNatureza_ComplementarAjuste,
  TEnumTipoNatureza_Estorno,
  TEnumTipoNatureza_Sobra,
  TEnumTipoNatureza_Importacao,
  TEnumTipoNatureza_NaoInformado,
};

template <>
struct EnumInfo<TEnumTipoNatureza> {
  static constexpr std::string_view kTypeName = "TEnumTipoNatureza";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoNatureza>({
      TEnumTipoNatureza_Compra,
      TEnumTipoNatureza_ConsumoInterno,
      TEnumTipoNatureza_Devolucao,
      TEnumTipoNatureza_DevolucaoCompra,
      TEnumTipoNatureza_EntradaViaTransferencia,
      TEnumTipoNatureza_NaoClassificado,
      TEnumTipoNatureza_NotaComVinculoAnterior,
      TEnumTipoNatureza_NotaComVinculoFuturo,
      TEnumTipoNatureza_SaidaViaTransferencia,
      TEnumTipoNatureza_Venda,
      TEnumTipoNatureza_DevolucaoTransferencia,
      TEnumTipoNatureza_ComplementarAjuste,
      TEnumTipoNatureza_Estorno,
      TEnumTipoNatureza_Sobra,
      TEnumTipoNatureza_Importacao,
      TEnumTipoNatureza_NaoInformado,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoNatureza_Compra",
      "TEnumTipoNatureza_ConsumoInterno",
      "TEnumTipoNatureza_Devolucao",
      "TEnumTipoNatureza_DevolucaoCompra",
      "TEnumTipoNatureza_EntradaViaTransferencia",
      "TEnumTipoNatureza_NaoClassificado",
      "TEnumTipoNatureza_NotaComVinculoAnterior",
      "TEnumTipoNatureza_NotaComVinculoFuturo",
      "TEnumTipoNatureza_SaidaViaTransferencia",
      "TEnumTipoNatureza_Venda",
      "TEnumTipoNatureza_DevolucaoTransferencia",
      "TEnumTipoNatureza_ComplementarAjuste",
      "TEnumTipoNatureza_Estorno",
      "TEnumTipoNatureza_Sobra",
      "TEnumTipoNatureza_Importacao",
      "TEnumTipoNatureza_NaoInformado",
  });
  // The count is 16 while the highest value is 15, because numbering starts at 0.
  static_assert(kIdentifiers.size() == 16 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of item in the sense of the fiscal bookkeeping.
enum TEnumTipoItem : uint8_t {
  // Values run from 0 for tiMercadoriaRevenda to 11 for tiOutras. Inserting a kind in the middle
  // would renumber those after it, which matters wherever the raw number has been kept.
  tiMercadoriaRevenda,
  tiMateriaPrima,
  tiEmbalagem,
  tiProdutoProcesso,
  tiProdutoAcabado,
  tiSubproduto,
  tiProdutoIntermediario,
  tiMaterialConsumo,
  tiAtivoImobilizado,
  tiServicos,
  tiOutrosInsumos,
  tiOutras,
};

template <>
struct EnumInfo<TEnumTipoItem> {
  static constexpr std::string_view kTypeName = "TEnumTipoItem";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoItem>({
      tiMercadoriaRevenda,
      tiMateriaPrima,
      tiEmbalagem,
      tiProdutoProcesso,
      tiProdutoAcabado,
      tiSubproduto,
      tiProdutoIntermediario,
      tiMaterialConsumo,
      tiAtivoImobilizado,
      tiServicos,
      tiOutrosInsumos,
      tiOutras,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tiMercadoriaRevenda",
      "tiMateriaPrima",
      "tiEmbalagem",
      "tiProdutoProcesso",
      "tiProdutoAcabado",
      "tiSubproduto",
      "tiProdutoIntermediario",
      "tiMaterialConsumo",
      "tiAtivoImobilizado",
      "tiServicos",
      "tiOutrosInsumos",
      "tiOutras",
  });
  static_assert(kIdentifiers.size() == 12 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsDocumentModels {
  // The struct has no data and its methods are static, so they are called without an object. The
  // leading :: makes lookup of the enum types start at global scope, so a member of the same name
  // cannot be picked instead.
  static std::string ModeloDocumentoToCodigo(::vx::enums::TEnumModeloDocumento pEnum);
  static ::vx::enums::TEnumModeloDocumento ModeloDocumentoFromCodigo(std::string_view pValor);
  static std::string ModeloDocumento(::vx::enums::TEnumModeloDocumento pEnum);
  static std::string ModeloDocumentoToDFe(::vx::enums::TEnumModeloDocumento pEnum);
  static bool ModeloDocumentoFiscal(::vx::enums::TEnumModeloDocumento pEnum);
  // The parameter is wider than the uint8_t behind the enum, so the converter sees the whole
  // number. A direct cast of 300 would wrap to 44 before anything could reject it.
  static ::vx::enums::TEnumModeloDocumento ModeloDocumentoFromInt(int32_t pValor);
  static int32_t TipoEmissaoToInt(::vx::enums::TEnumTipoEmissao pEnum);
  static ::vx::enums::TEnumTipoEmissao TipoEmissaoFromInt(int32_t pValor);
  static std::string TipoEmissao(::vx::enums::TEnumTipoEmissao pEnum);
  // The contingency emission type of a document model in a state; an unknown state gives the model's fall-back.
  static ::vx::enums::TEnumTipoEmissao TipoEmissaoContingenciaFromModeloUF(::vx::enums::TEnumModeloDocumento pModelo, std::string_view pUF);
  // Hours within which a document of the model may still be cancelled in the state.
  static double PrazoCancelamentoFromModeloUF(::vx::enums::TEnumModeloDocumento pModelo, std::string_view pUF);
  static int32_t TipoDocumentoFiscalToInt(::vx::enums::TEnumTipoDocumentoFiscal pEnum);
  static ::vx::enums::TEnumTipoDocumentoFiscal TipoDocumentoFiscalFromInt(int32_t pValor);
  // The direction can be read from a number or from text, while TipoDocumentoFiscalToInt writes
  // the number.
  static ::vx::enums::TEnumTipoDocumentoFiscal TipoDocumentoFiscalFromStr(std::string_view pValor);
  static std::string TipoDocumentoFiscal(::vx::enums::TEnumTipoDocumentoFiscal pEnum);
  static std::string TipoDocumentoToStr(::vx::enums::TEnumTipoDocumento pEnum);
  // The string_view parameter takes a literal, a std::string or part of a buffer without a copy.
  // The enumerator comes back by value and keeps no link to that text.
  static ::vx::enums::TEnumTipoDocumento TipoDocumentoFromStr(std::string_view pValor);
  static std::string TipoNotaToStr(::vx::enums::TEnumTipoNota pTipo);
  static ::vx::enums::TEnumTipoNota TipoNotaFromStr(std::string_view pTipo);
  static std::string TipoNfEspecialToStr(::vx::enums::TEnumTipoNFEspecial pEnum);
  static ::vx::enums::TEnumTipoNFEspecial TipoNfEspecialFromStr(std::string_view pValor);
  static std::string TipoNfEspecial(::vx::enums::TEnumTipoNFEspecial pEnum);
  static std::string ModeloFiscalCFRefToStr(::vx::enums::TEnumModeloFiscalCFRef pEnum);
  static ::vx::enums::TEnumModeloFiscalCFRef ModeloFiscalCFRefFromStr(std::string_view pValor);
  static std::string ModeloFiscalCFRef(::vx::enums::TEnumModeloFiscalCFRef pEnum);
  // This type is exchanged as a number, unlike TEnumModeloFiscalCFRef just above, whose pair works
  // in text. The two references are not interchangeable although their names are alike.
  static int32_t ModeloFiscalNFRefToInt(::vx::enums::TEnumModeloFiscalNFRef pEnum);
  static ::vx::enums::TEnumModeloFiscalNFRef ModeloFiscalNFRefFromInt(int32_t pValor);
  static std::string ModeloFiscalNFRef(::vx::enums::TEnumModeloFiscalNFRef pEnum);
  static std::string TipoNaturezaToStr(::vx::enums::TEnumTipoNatureza pEnum);
  static ::vx::enums::TEnumTipoNatureza TipoNaturezaFromStr(std::string_view pValor);
  static std::string TipoNatureza(::vx::enums::TEnumTipoNatureza pEnum);
  static std::string TipoItemToStr(::vx::enums::TEnumTipoItem pEnum);
  static ::vx::enums::TEnumTipoItem TipoItemFromStr(std::string_view pValor);
  // By signature this has the same shape as TipoItemToStr, so the compiler will not notice if one
  // is called in place of the other.
  static std::string TipoItem(::vx::enums::TEnumTipoItem pEnum);
};

}  // namespace vx::enums
