// generated from tools/gen/enums data (tables/fiscal_printer.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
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
  // The undefined value is first, so it is 0 and a value-initialised variable starts as undefined
  // and not as a real functionality.
  fpNaoDefinida,
  fpExigePAFECF,
  fpEmitirDAVNaoFiscal,
  fpEmitirPreVenda,
  fpRegistrarNotaManual,
  fpGerarEspelhoMFD,
  fpGerarVendasIdentificadas,
  fpGerarArquivo1704,
  // Concerns invoices that are not manual while the printer is out of operation;
  // fpRegistrarNotaManual is the separate switch for manual ones.
  fpBloquearNFNaoManualECFForaFuncionamento,
  fpGerarLeituraMFD,
  // Generating and sending the file is one switch (10); blocking the program while transmissions
  // are pending is another, fpBloquearFiscoReducaoZ (11). Testing one says nothing about the
  // other.
  fpGerarFiscoReducaoZ,
  fpBloquearFiscoReducaoZ,
  fpGerarFiscoEstoque,
  fpGerarAutoRegistrosPAFECF,
  fpPermitirTrocoTEF,
};

// Besides describing the type, this specialisation feeds FuncionalidadePAFECFGetList, which takes
// its enumerators from kIdentifiers. A change to the list there changes what the selection list is
// built from.
template <>
struct EnumInfo<TEnumFuncionalidadePAFECF> {
  static constexpr std::string_view kTypeName = "TEnumFuncionalidadePAFECF";
  // Each position equals the enumerator's value, for example fpGerarLeituraMFD at 9. Enumerators
  // are listed complete, the undefined one included.
  static constexpr auto kIdentifiers = std::to_array<TEnumFuncionalidadePAFECF>({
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
  });
  // These are C++ identifiers and not the codes used by the converters: fpExigePAFECF appears here
  // under its own name, while its code is "EXIGEPAF". Text from one set cannot be looked up in the
  // other.
  static constexpr auto kNames = std::to_array<std::string_view>({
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
  });
  // Fourteen functionalities plus fpNaoDefinida. Since to_array takes its length from the braces,
  // a forgotten row shortens the array without any error of its own, and this comparison is what
  // stops the build.
  static_assert(kIdentifiers.size() == 15 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Requirement profile of the fiscal-printer program, by letter.
enum TEnumPerfil : uint8_t {
  // Value 0 stands for no profile, so the type can be tested as a condition: T, V and W are 1 to 3
  // and therefore true.
  pPerfil_NaoDefinido,
  pPerfil_T,
  pPerfil_V,
  pPerfil_W,
};

template <>
struct EnumInfo<TEnumPerfil> {
  static constexpr std::string_view kTypeName = "TEnumPerfil";
  static constexpr auto kIdentifiers = std::to_array<TEnumPerfil>({
      pPerfil_NaoDefinido,
      pPerfil_T,
      pPerfil_V,
      pPerfil_W,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "pPerfil_NaoDefinido",
      "pPerfil_T",
      "pPerfil_V",
      "pPerfil_W",
  });
  // Both lists need a new row, and this count a new number, when a profile letter is added; the
  // code table in the converters needs one as well.
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// How a requirement applies to a profile.
enum TEnumRequisitoPerfil : uint8_t {
  // rpNulo (0) is also the result for unrecognised text, while rpNaoDefinido (6) is reached
  // through a code of its own. Code that handles "undefined" has to decide about both.
  rpNulo,
  rpExigido,
  // Separate from rpExigido: a check for a required requirement that names only rpExigido misses
  // this value.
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
  static constexpr auto kIdentifiers = std::to_array<TEnumRequisitoPerfil>({
      rpNulo,
      rpExigido,
      rpExigidoUF,
      rpNaoExigido,
      rpAceito,
      rpNaoAceito,
      rpNaoDefinido,
      rpNaoExistenteER,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "rpNulo",
      "rpExigido",
      "rpExigidoUF",
      "rpNaoExigido",
      "rpAceito",
      "rpNaoAceito",
      "rpNaoDefinido",
      "rpNaoExistenteER",
  });
  // Eight values, 0 to 7, counting both rpNulo and rpNaoDefinido.
  static_assert(kIdentifiers.size() == 8 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Result code of an operation of the state's fiscal-file reception service.
enum TEnumCodigoOperacaoBlocoX : uint8_t {
  // Position 0 is the undefined value, not success: TEnumCodigoOperacaoBlocoX_Ok is 1. Testing the
  // enum against 0 as if it were the service's code would take an undefined result for a good one.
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
  static constexpr auto kIdentifiers = std::to_array<TEnumCodigoOperacaoBlocoX>({
      TEnumCodigoOperacaoBlocoX_NaoDefinido,
      TEnumCodigoOperacaoBlocoX_Ok,
      TEnumCodigoOperacaoBlocoX_XMLInvalido,
      TEnumCodigoOperacaoBlocoX_ReciboNaoEncontrado,
      TEnumCodigoOperacaoBlocoX_NaoPossuiPermissao,
      TEnumCodigoOperacaoBlocoX_ErroInesperado,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumCodigoOperacaoBlocoX_NaoDefinido",
      "TEnumCodigoOperacaoBlocoX_Ok",
      "TEnumCodigoOperacaoBlocoX_XMLInvalido",
      "TEnumCodigoOperacaoBlocoX_ReciboNaoEncontrado",
      "TEnumCodigoOperacaoBlocoX_NaoPossuiPermissao",
      "TEnumCodigoOperacaoBlocoX_ErroInesperado",
  });
  static_assert(kIdentifiers.size() == 6 && kNames.size() == kIdentifiers.size());
  // Concerns the enumerator values 0 to 5 and not the service codes, which have gaps and go up to
  // 9999; those live in the converter's table.
  static_assert(NumberedFromZero(kIdentifiers));
};

// Processing state of a file sent to the Bloco X service.
enum TEnumCodigoProcessamentoBlocoX : uint8_t {
  // An undefined state is 0 here but -1 as an integer code, so go through the Int converters
  // whenever the number leaves or enters the program.
  TEnumCodigoProcessamentoBlocoX_NaoDefinido,
  TEnumCodigoProcessamentoBlocoX_Aguardando,
  TEnumCodigoProcessamentoBlocoX_Sucesso,
  TEnumCodigoProcessamentoBlocoX_Erro,
  TEnumCodigoProcessamentoBlocoX_Cancelado,
};

template <>
struct EnumInfo<TEnumCodigoProcessamentoBlocoX> {
  static constexpr std::string_view kTypeName = "TEnumCodigoProcessamentoBlocoX";
  static constexpr auto kIdentifiers = std::to_array<TEnumCodigoProcessamentoBlocoX>({
      TEnumCodigoProcessamentoBlocoX_NaoDefinido,
      TEnumCodigoProcessamentoBlocoX_Aguardando,
      TEnumCodigoProcessamentoBlocoX_Sucesso,
      TEnumCodigoProcessamentoBlocoX_Erro,
      TEnumCodigoProcessamentoBlocoX_Cancelado,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumCodigoProcessamentoBlocoX_NaoDefinido",
      "TEnumCodigoProcessamentoBlocoX_Aguardando",
      "TEnumCodigoProcessamentoBlocoX_Sucesso",
      "TEnumCodigoProcessamentoBlocoX_Erro",
      "TEnumCodigoProcessamentoBlocoX_Cancelado",
  });
  // Four processing states and the undefined one; Erro and Cancelado are distinct, so a check for
  // failure may need both.
  static_assert(kIdentifiers.size() == 5 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Whether a fiscal printer rounds or truncates item totals.
enum TEnumECFArredondaTrunca : uint8_t {
  // Value 0 marks that no choice was made, so code that rounds or truncates has to handle three
  // cases and not two.
  TEnumECFArredondaTruncaNulo,
  TEnumECFArredondaTruncaArredonda,
  TEnumECFArredondaTruncaTrunca,
};

template <>
struct EnumInfo<TEnumECFArredondaTrunca> {
  static constexpr std::string_view kTypeName = "TEnumECFArredondaTrunca";
  static constexpr auto kIdentifiers = std::to_array<TEnumECFArredondaTrunca>({
      TEnumECFArredondaTruncaNulo,
      TEnumECFArredondaTruncaArredonda,
      TEnumECFArredondaTruncaTrunca,
  });
  // Full identifiers, not the letters "A" and "T" that ECFArredondaTruncaToStr gives.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumECFArredondaTruncaNulo",
      "TEnumECFArredondaTruncaArredonda",
      "TEnumECFArredondaTruncaTrunca",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsFiscalPrinter {
  static std::string FuncionalidadePAFECFToStr(::vx::enums::TEnumFuncionalidadePAFECF pEnum);
  // Returns fpNaoDefinida for text it does not know. The other FromStr and FromInt converters here
  // have a neutral result too, except ECFArredondaTruncaFromStr.
  static ::vx::enums::TEnumFuncionalidadePAFECF FuncionalidadePAFECFFromStr(std::string_view pValor);
  static std::string FuncionalidadePAFECF(::vx::enums::TEnumFuncionalidadePAFECF pEnum);
  // A new selection list that the caller owns.
  static TListaParLista FuncionalidadePAFECFGetList();
  // Gives the one-letter code; this type has no separate description converter, and neither has
  // TEnumRequisitoPerfil.
  static std::string PerfilToStr(::vx::enums::TEnumPerfil pEnum);
  static ::vx::enums::TEnumPerfil PerfilFromStr(std::string_view pValor);
  static std::string RequisitoPerfilToStr(::vx::enums::TEnumRequisitoPerfil pEnum);
  static ::vx::enums::TEnumRequisitoPerfil RequisitoPerfilFromStr(std::string_view pValor);
  static int32_t CodigoOperacaoBlocoXToInt(::vx::enums::TEnumCodigoOperacaoBlocoX pEnum);
  // Takes the service's number, not the enumerator's: 0 gives Ok and 9999 gives ErroInesperado.
  static ::vx::enums::TEnumCodigoOperacaoBlocoX CodigoOperacaoBlocoXFromInt(int32_t pValor);
  static std::string CodigoOperacaoBlocoX(::vx::enums::TEnumCodigoOperacaoBlocoX pEnum);
  // Inverse of CodigoProcessamentoBlocoXFromInt for the five states: Erro gives 2, and 2 gives
  // Erro again.
  static int32_t CodigoProcessamentoBlocoXToInt(::vx::enums::TEnumCodigoProcessamentoBlocoX pEnum);
  static ::vx::enums::TEnumCodigoProcessamentoBlocoX CodigoProcessamentoBlocoXFromInt(int32_t pValor);
  static std::string CodigoProcessamentoBlocoX(::vx::enums::TEnumCodigoProcessamentoBlocoX pEnum);
  static std::string ECFArredondaTruncaToStr(::vx::enums::TEnumECFArredondaTrunca pEnum);
  // Stricter than its neighbours: text without a matching row takes the failure path, so check or
  // handle outside input before relying on the result.
  static ::vx::enums::TEnumECFArredondaTrunca ECFArredondaTruncaFromStr(std::string_view pValor);
  static std::string ECFArredondaTrunca(::vx::enums::TEnumECFArredondaTrunca pEnum);
};

}  // namespace vx::enums
