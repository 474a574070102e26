#pragma once
// generated from the enumeration tables; edit the tables' source, not this file
// Fiscal printer program and Bloco X codes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"

namespace vx::enums {

// A functionality of the fiscal-printer program that the back office switches on per state: each code names a requirement whose setting the program consults.
enum TEnumFuncionalidadePAFECF : uint8_t {
  fpNaoDefinida,
  fpExigePAFECF,
  fpEmitirDAVNaoFiscal,
  fpEmitirPreVenda,
  fpRegistrarNotaManual,
  fpGerarEspelhoMFD,
  fpGerarVendasIdentificadas,
  fpGerarArquivo1704,
  fpBloquearNFNaoManualECFForaFuncionamento,
  fpGerarLeituraMFD,
  fpGerarFiscoReducaoZ,
  fpBloquearFiscoReducaoZ,
  fpGerarFiscoEstoque,
  fpGerarAutoRegistrosPAFECF,
  fpPermitirTrocoTEF,
};

template <>
struct EnumInfo<TEnumFuncionalidadePAFECF> {
  static constexpr std::string_view kTypeName = "TEnumFuncionalidadePAFECF";
  static constexpr std::array<TEnumFuncionalidadePAFECF, 15> kIdentifiers = {
      fpNaoDefinida,
      fpExigePAFECF,
      fpEmitirDAVNaoFiscal,
      fpEmitirPreVenda,
      fpRegistrarNotaManual,
      fpGerarEspelhoMFD,
      fpGerarVendasIdentificadas,
      fpGerarArquivo1704,
      fpBloquearNFNaoManualECFForaFuncionamento,
      fpGerarLeituraMFD,
      fpGerarFiscoReducaoZ,
      fpBloquearFiscoReducaoZ,
      fpGerarFiscoEstoque,
      fpGerarAutoRegistrosPAFECF,
      fpPermitirTrocoTEF,
  };
  static constexpr std::array<std::string_view, 15> kNames = {
      "fpNaoDefinida",
      "fpExigePAFECF",
      "fpEmitirDAVNaoFiscal",
      "fpEmitirPreVenda",
      "fpRegistrarNotaManual",
      "fpGerarEspelhoMFD",
      "fpGerarVendasIdentificadas",
      "fpGerarArquivo1704",
      "fpBloquearNFNaoManualECFForaFuncionamento",
      "fpGerarLeituraMFD",
      "fpGerarFiscoReducaoZ",
      "fpBloquearFiscoReducaoZ",
      "fpGerarFiscoEstoque",
      "fpGerarAutoRegistrosPAFECF",
      "fpPermitirTrocoTEF",
  };
};

// Requirement profile of the fiscal-printer program, by letter.
enum TEnumPerfil : uint8_t {
  pPerfil_NaoDefinido,
  pPerfil_T,
  pPerfil_V,
  pPerfil_W,
};

template <>
struct EnumInfo<TEnumPerfil> {
  static constexpr std::string_view kTypeName = "TEnumPerfil";
  static constexpr std::array<TEnumPerfil, 4> kIdentifiers = {
      pPerfil_NaoDefinido,
      pPerfil_T,
      pPerfil_V,
      pPerfil_W,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "pPerfil_NaoDefinido",
      "pPerfil_T",
      "pPerfil_V",
      "pPerfil_W",
  };
};

// How a requirement applies to a profile.
enum TEnumRequisitoPerfil : uint8_t {
  rpNulo,
  rpExigido,
  rpExigidoUF,
  rpNaoExigido,
  rpAceito,
  rpNaoAceito,
  rpNaoDefinido,
  rpNaoExistenteER,
};

template <>
struct EnumInfo<TEnumRequisitoPerfil> {
  static constexpr std::string_view kTypeName = "TEnumRequisitoPerfil";
  static constexpr std::array<TEnumRequisitoPerfil, 8> kIdentifiers = {
      rpNulo,
      rpExigido,
      rpExigidoUF,
      rpNaoExigido,
      rpAceito,
      rpNaoAceito,
      rpNaoDefinido,
      rpNaoExistenteER,
  };
  static constexpr std::array<std::string_view, 8> kNames = {
      "rpNulo",
      "rpExigido",
      "rpExigidoUF",
      "rpNaoExigido",
      "rpAceito",
      "rpNaoAceito",
      "rpNaoDefinido",
      "rpNaoExistenteER",
  };
};

// Result code of an operation of the state's fiscal-file reception service.
enum TEnumCodigoOperacaoBlocoX : uint8_t {
  TEnumCodigoOperacaoBlocoX_NaoDefinido,
  TEnumCodigoOperacaoBlocoX_Ok,
  TEnumCodigoOperacaoBlocoX_XMLInvalido,
  TEnumCodigoOperacaoBlocoX_ReciboNaoEncontrado,
  TEnumCodigoOperacaoBlocoX_NaoPossuiPermissao,
  TEnumCodigoOperacaoBlocoX_ErroInesperado,
};

template <>
struct EnumInfo<TEnumCodigoOperacaoBlocoX> {
  static constexpr std::string_view kTypeName = "TEnumCodigoOperacaoBlocoX";
  static constexpr std::array<TEnumCodigoOperacaoBlocoX, 6> kIdentifiers = {
      TEnumCodigoOperacaoBlocoX_NaoDefinido,
      TEnumCodigoOperacaoBlocoX_Ok,
      TEnumCodigoOperacaoBlocoX_XMLInvalido,
      TEnumCodigoOperacaoBlocoX_ReciboNaoEncontrado,
      TEnumCodigoOperacaoBlocoX_NaoPossuiPermissao,
      TEnumCodigoOperacaoBlocoX_ErroInesperado,
  };
  static constexpr std::array<std::string_view, 6> kNames = {
      "TEnumCodigoOperacaoBlocoX_NaoDefinido",
      "TEnumCodigoOperacaoBlocoX_Ok",
      "TEnumCodigoOperacaoBlocoX_XMLInvalido",
      "TEnumCodigoOperacaoBlocoX_ReciboNaoEncontrado",
      "TEnumCodigoOperacaoBlocoX_NaoPossuiPermissao",
      "TEnumCodigoOperacaoBlocoX_ErroInesperado",
  };
};

// Processing state of a file sent to the Bloco X service.
enum TEnumCodigoProcessamentoBlocoX : uint8_t {
  TEnumCodigoProcessamentoBlocoX_NaoDefinido,
  TEnumCodigoProcessamentoBlocoX_Aguardando,
  TEnumCodigoProcessamentoBlocoX_Sucesso,
  TEnumCodigoProcessamentoBlocoX_Erro,
  TEnumCodigoProcessamentoBlocoX_Cancelado,
};

template <>
struct EnumInfo<TEnumCodigoProcessamentoBlocoX> {
  static constexpr std::string_view kTypeName = "TEnumCodigoProcessamentoBlocoX";
  static constexpr std::array<TEnumCodigoProcessamentoBlocoX, 5> kIdentifiers = {
      TEnumCodigoProcessamentoBlocoX_NaoDefinido,
      TEnumCodigoProcessamentoBlocoX_Aguardando,
      TEnumCodigoProcessamentoBlocoX_Sucesso,
      TEnumCodigoProcessamentoBlocoX_Erro,
      TEnumCodigoProcessamentoBlocoX_Cancelado,
  };
  static constexpr std::array<std::string_view, 5> kNames = {
      "TEnumCodigoProcessamentoBlocoX_NaoDefinido",
      "TEnumCodigoProcessamentoBlocoX_Aguardando",
      "TEnumCodigoProcessamentoBlocoX_Sucesso",
      "TEnumCodigoProcessamentoBlocoX_Erro",
      "TEnumCodigoProcessamentoBlocoX_Cancelado",
  };
};

// Whether a fiscal printer rounds or truncates item totals.
enum TEnumECFArredondaTrunca : uint8_t {
  TEnumECFArredondaTruncaNulo,
  TEnumECFArredondaTruncaArredonda,
  TEnumECFArredondaTruncaTrunca,
};

template <>
struct EnumInfo<TEnumECFArredondaTrunca> {
  static constexpr std::string_view kTypeName = "TEnumECFArredondaTrunca";
  static constexpr std::array<TEnumECFArredondaTrunca, 3> kIdentifiers = {
      TEnumECFArredondaTruncaNulo,
      TEnumECFArredondaTruncaArredonda,
      TEnumECFArredondaTruncaTrunca,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "TEnumECFArredondaTruncaNulo",
      "TEnumECFArredondaTruncaArredonda",
      "TEnumECFArredondaTruncaTrunca",
  };
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsFiscalPrinter {
  static std::string FuncionalidadePAFECFToStr(::vx::enums::TEnumFuncionalidadePAFECF pEnum);
  static ::vx::enums::TEnumFuncionalidadePAFECF FuncionalidadePAFECFFromStr(std::string_view pValor);
  static std::string FuncionalidadePAFECF(::vx::enums::TEnumFuncionalidadePAFECF pEnum);
  // A new selection list that the caller owns.
  static TListaParLista FuncionalidadePAFECFGetList();
  static std::string PerfilToStr(::vx::enums::TEnumPerfil pEnum);
  static ::vx::enums::TEnumPerfil PerfilFromStr(std::string_view pValor);
  static std::string RequisitoPerfilToStr(::vx::enums::TEnumRequisitoPerfil pEnum);
  static ::vx::enums::TEnumRequisitoPerfil RequisitoPerfilFromStr(std::string_view pValor);
  static int32_t CodigoOperacaoBlocoXToInt(::vx::enums::TEnumCodigoOperacaoBlocoX pEnum);
  static ::vx::enums::TEnumCodigoOperacaoBlocoX CodigoOperacaoBlocoXFromInt(int32_t pValor);
  static std::string CodigoOperacaoBlocoX(::vx::enums::TEnumCodigoOperacaoBlocoX pEnum);
  static int32_t CodigoProcessamentoBlocoXToInt(::vx::enums::TEnumCodigoProcessamentoBlocoX pEnum);
  static ::vx::enums::TEnumCodigoProcessamentoBlocoX CodigoProcessamentoBlocoXFromInt(int32_t pValor);
  static std::string CodigoProcessamentoBlocoX(::vx::enums::TEnumCodigoProcessamentoBlocoX pEnum);
  static std::string ECFArredondaTruncaToStr(::vx::enums::TEnumECFArredondaTrunca pEnum);
  static ::vx::enums::TEnumECFArredondaTrunca ECFArredondaTruncaFromStr(std::string_view pValor);
  static std::string ECFArredondaTrunca(::vx::enums::TEnumECFArredondaTrunca pEnum);
};

}  // namespace vx::enums
