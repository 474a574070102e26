#pragma once
// generated from the enumeration tables; edit the tables' source, not this file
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
};

template <>
struct EnumInfo<TEnumModeloDocumento> {
  static constexpr std::string_view kTypeName = "TEnumModeloDocumento";
  static constexpr std::array<TEnumModeloDocumento, 10> kIdentifiers = {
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
  };
  static constexpr std::array<std::string_view, 10> kNames = {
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
  };
};

// Emission type of an electronic invoice: normal or one of the contingency modes.
enum TEnumTipoEmissao : uint8_t {
  TEnumTipoEmissao_Normal,
  TEnumTipoEmissao_SVCAN,
  TEnumTipoEmissao_SVCRS,
  TEnumTipoEmissao_OffLine,
};

template <>
struct EnumInfo<TEnumTipoEmissao> {
  static constexpr std::string_view kTypeName = "TEnumTipoEmissao";
  static constexpr std::array<TEnumTipoEmissao, 4> kIdentifiers = {
      TEnumTipoEmissao_Normal,
      TEnumTipoEmissao_SVCAN,
      TEnumTipoEmissao_SVCRS,
      TEnumTipoEmissao_OffLine,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "TEnumTipoEmissao_Normal",
      "TEnumTipoEmissao_SVCAN",
      "TEnumTipoEmissao_SVCRS",
      "TEnumTipoEmissao_OffLine",
  };
};

// Direction of a fiscal document: entry or exit.
enum TEnumTipoDocumentoFiscal : uint8_t {
  tpNaoInformado,
  tpEntrada,
  tpSaida,
};

template <>
struct EnumInfo<TEnumTipoDocumentoFiscal> {
  static constexpr std::string_view kTypeName = "TEnumTipoDocumentoFiscal";
  static constexpr std::array<TEnumTipoDocumentoFiscal, 3> kIdentifiers = {
      tpNaoInformado,
      tpEntrada,
      tpSaida,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "tpNaoInformado",
      "tpEntrada",
      "tpSaida",
  };
};

// Kind of identity document of a partner for tax purposes.
enum TEnumTipoDocumento : uint8_t {
  TEnumTipoDocumento_RG,
  TEnumTipoDocumento_IE,
};

template <>
struct EnumInfo<TEnumTipoDocumento> {
  static constexpr std::string_view kTypeName = "TEnumTipoDocumento";
  static constexpr std::array<TEnumTipoDocumento, 2> kIdentifiers = {
      TEnumTipoDocumento_RG,
      TEnumTipoDocumento_IE,
  };
  static constexpr std::array<std::string_view, 2> kNames = {
      "TEnumTipoDocumento_RG",
      "TEnumTipoDocumento_IE",
  };
};

// What an issued document is: an invoice, a bill or both.
enum TEnumTipoNota : uint8_t {
  tnAmbas,
  tnFatura,
  tnNotaFiscal,
};

template <>
struct EnumInfo<TEnumTipoNota> {
  static constexpr std::string_view kTypeName = "TEnumTipoNota";
  static constexpr std::array<TEnumTipoNota, 3> kIdentifiers = {
      tnAmbas,
      tnFatura,
      tnNotaFiscal,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "tnAmbas",
      "tnFatura",
      "tnNotaFiscal",
  };
};

// Special kind of an invoice.
enum TEnumTipoNFEspecial : uint8_t {
  tneAvulsa,
  tneImportada,
  tneNulo,
};

template <>
struct EnumInfo<TEnumTipoNFEspecial> {
  static constexpr std::string_view kTypeName = "TEnumTipoNFEspecial";
  static constexpr std::array<TEnumTipoNFEspecial, 3> kIdentifiers = {
      tneAvulsa,
      tneImportada,
      tneNulo,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "tneAvulsa",
      "tneImportada",
      "tneNulo",
  };
};

// Model of a referenced fiscal receipt, the model codes of the invoice layout.
enum TEnumModeloFiscalCFRef : uint8_t {
  cfRefMaqReg,
  cfRefPDV,
  cfRefECF,
};

template <>
struct EnumInfo<TEnumModeloFiscalCFRef> {
  static constexpr std::string_view kTypeName = "TEnumModeloFiscalCFRef";
  static constexpr std::array<TEnumModeloFiscalCFRef, 3> kIdentifiers = {
      cfRefMaqReg,
      cfRefPDV,
      cfRefECF,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "cfRefMaqReg",
      "cfRefPDV",
      "cfRefECF",
  };
};

// Model of a referenced paper invoice; the builder of the electronic invoice writes its integer.
enum TEnumModeloFiscalNFRef : uint8_t {
  NFRefModelo11A,
};

template <>
struct EnumInfo<TEnumModeloFiscalNFRef> {
  static constexpr std::string_view kTypeName = "TEnumModeloFiscalNFRef";
  static constexpr std::array<TEnumModeloFiscalNFRef, 1> kIdentifiers = {
      NFRefModelo11A,
  };
  static constexpr std::array<std::string_view, 1> kNames = {
      "NFRefModelo11A",
  };
};

// Kind of a fiscal nature of operation.
enum TEnumTipoNatureza : uint8_t {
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
};

template <>
struct EnumInfo<TEnumTipoNatureza> {
  static constexpr std::string_view kTypeName = "TEnumTipoNatureza";
  static constexpr std::array<TEnumTipoNatureza, 16> kIdentifiers = {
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
  };
  static constexpr std::array<std::string_view, 16> kNames = {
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
  };
};

// Kind of item in the sense of the fiscal bookkeeping.
enum TEnumTipoItem : uint8_t {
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
  static constexpr std::array<TEnumTipoItem, 12> kIdentifiers = {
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
  static constexpr std::array<std::string_view, 12> kNames = {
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
  };
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsDocumentModels {
  static std::string ModeloDocumentoToCodigo(::vx::enums::TEnumModeloDocumento pEnum);
  static ::vx::enums::TEnumModeloDocumento ModeloDocumentoFromCodigo(std::string_view pValor);
  static std::string ModeloDocumento(::vx::enums::TEnumModeloDocumento pEnum);
  static std::string ModeloDocumentoToDFe(::vx::enums::TEnumModeloDocumento pEnum);
  static bool ModeloDocumentoFiscal(::vx::enums::TEnumModeloDocumento pEnum);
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
  static ::vx::enums::TEnumTipoDocumentoFiscal TipoDocumentoFiscalFromStr(std::string_view pValor);
  static std::string TipoDocumentoFiscal(::vx::enums::TEnumTipoDocumentoFiscal pEnum);
  static std::string TipoDocumentoToStr(::vx::enums::TEnumTipoDocumento pEnum);
  static ::vx::enums::TEnumTipoDocumento TipoDocumentoFromStr(std::string_view pValor);
  static std::string TipoNotaToStr(::vx::enums::TEnumTipoNota pTipo);
  static ::vx::enums::TEnumTipoNota TipoNotaFromStr(std::string_view pTipo);
  static std::string TipoNfEspecialToStr(::vx::enums::TEnumTipoNFEspecial pEnum);
  static ::vx::enums::TEnumTipoNFEspecial TipoNfEspecialFromStr(std::string_view pValor);
  static std::string TipoNfEspecial(::vx::enums::TEnumTipoNFEspecial pEnum);
  static std::string ModeloFiscalCFRefToStr(::vx::enums::TEnumModeloFiscalCFRef pEnum);
  static ::vx::enums::TEnumModeloFiscalCFRef ModeloFiscalCFRefFromStr(std::string_view pValor);
  static std::string ModeloFiscalCFRef(::vx::enums::TEnumModeloFiscalCFRef pEnum);
  static int32_t ModeloFiscalNFRefToInt(::vx::enums::TEnumModeloFiscalNFRef pEnum);
  static ::vx::enums::TEnumModeloFiscalNFRef ModeloFiscalNFRefFromInt(int32_t pValor);
  static std::string ModeloFiscalNFRef(::vx::enums::TEnumModeloFiscalNFRef pEnum);
  static std::string TipoNaturezaToStr(::vx::enums::TEnumTipoNatureza pEnum);
  static ::vx::enums::TEnumTipoNatureza TipoNaturezaFromStr(std::string_view pValor);
  static std::string TipoNatureza(::vx::enums::TEnumTipoNatureza pEnum);
  static std::string TipoItemToStr(::vx::enums::TEnumTipoItem pEnum);
  static ::vx::enums::TEnumTipoItem TipoItemFromStr(std::string_view pValor);
  static std::string TipoItem(::vx::enums::TEnumTipoItem pEnum);
};

}  // namespace vx::enums
