// generated from tools/gen/enums data (tables/integration.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
// Integration kinds and integration table names.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"

namespace vx::enums {

// Kind of integration with an outside platform or partner system: the second brand's system, the partner systems and e-commerce platforms whose settings the company configuration holds, the system's own platform and others.
enum TEnumTipoIntegracao : uint8_t {
  // No member has an explicit value, so the language numbers them by position: this one is 0 and
  // TEnumTipoIntegracao_Outros is 11. A member inserted in the middle would move every later one
  // up by one, and a number saved before the change would then stand for a different integration.
  TEnumTipoIntegracao_IntegracaoZevu,
  TEnumTipoIntegracao_PosControle,
  TEnumTipoIntegracao_ShyHub,
  TEnumTipoIntegracao_IntegracaoMercos,
  TEnumTipoIntegracao_IntegracaoTarvo,
  TEnumTipoIntegracao_IntegracaoConsistem,
  TEnumTipoIntegracao_IntegracaoMagazord,
  TEnumTipoIntegracao_IntegracaoGimplus,
  TEnumTipoIntegracao_IntegracaoFraga,
  TEnumTipoIntegracao_IntegracaoWebStore,
  TEnumTipoIntegracao_Vexoli,
  TEnumTipoIntegracao_Outros,
};

// The specialization lets generic code reach the lists through the enumeration type alone, as in
// EnumInfo<TEnumTipoIntegracao>::kIdentifiers. Everything in it is static and constexpr, so no
// object is created and the checks at the end run while compiling.
template <>
struct EnumInfo<TEnumTipoIntegracao> {
  // The language offers no portable way to get a type's name as written, so the text is kept by
  // hand beside the type and has to change together with it.
  static constexpr std::string_view kTypeName = "TEnumTipoIntegracao";
  // std::to_array takes the length from the list itself. A forgotten member therefore gives a
  // shorter array rather than an error at this point, which is why the length is pinned further
  // down.
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoIntegracao>({
      TEnumTipoIntegracao_IntegracaoZevu,
      TEnumTipoIntegracao_PosControle,
      TEnumTipoIntegracao_ShyHub,
      TEnumTipoIntegracao_IntegracaoMercos,
      TEnumTipoIntegracao_IntegracaoTarvo,
      TEnumTipoIntegracao_IntegracaoConsistem,
      TEnumTipoIntegracao_IntegracaoMagazord,
      TEnumTipoIntegracao_IntegracaoGimplus,
      TEnumTipoIntegracao_IntegracaoFraga,
      TEnumTipoIntegracao_IntegracaoWebStore,
      TEnumTipoIntegracao_Vexoli,
      TEnumTipoIntegracao_Outros,
  });
  // Position ties this list to kIdentifiers: the text at index i belongs to the identifier at
  // index i. Two swapped lines would still compile, because only the lengths are compared, so both
  // lists have to be edited in the same order. The views point at string literals, which live as
  // long as the program.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoIntegracao_IntegracaoZevu",
      "TEnumTipoIntegracao_PosControle",
      "TEnumTipoIntegracao_ShyHub",
      "TEnumTipoIntegracao_IntegracaoMercos",
      "TEnumTipoIntegracao_IntegracaoTarvo",
      "TEnumTipoIntegracao_IntegracaoConsistem",
      "TEnumTipoIntegracao_IntegracaoMagazord",
      "TEnumTipoIntegracao_IntegracaoGimplus",
      "TEnumTipoIntegracao_IntegracaoFraga",
      "TEnumTipoIntegracao_IntegracaoWebStore",
      "TEnumTipoIntegracao_Vexoli",
      "TEnumTipoIntegracao_Outros",
  });
  // The literal count catches a line lost from or repeated in both lists at once, which comparing
  // the two sizes alone would miss. It has to grow with the lists when a member is added.
  static_assert(kIdentifiers.size() == 12 && kNames.size() == kIdentifiers.size());
  // With the identifiers in numeric order from 0, a value is also its own index.
  // TEnumTipoIntegracao_ShyHub is 2, and kNames[2] holds its name.
  static_assert(NumberedFromZero(kIdentifiers));
};

// A data table exchanged with an outside platform: users, products and their items and variations, categories, price tables and prices, stock adjustments, payment conditions, customers and their networks and segments, carriers, overdue titles, orders with their status and invoicing, ICMS ST settings, brands, derivations, grids, stock, and the product hierarchy.
enum TEnumTabelaIntegracao : uint8_t {
  // Being first makes this member 0, so a value-initialized TEnumTabelaIntegracao{} means that no
  // table is defined, not a real table. Keep it in first place.
  TEnumTabelaIntegracao_NaoDefinida,
  TEnumTabelaIntegracao_Usuario,
  TEnumTabelaIntegracao_Produto,
  TEnumTabelaIntegracao_ProdutoItem,
  TEnumTabelaIntegracao_Variacoes,
  TEnumTabelaIntegracao_CategoriaProduto,
  TEnumTabelaIntegracao_TabelaDePreco,
  TEnumTabelaIntegracao_PrecoProduto,
  TEnumTabelaIntegracao_AjusteEstoque,
  TEnumTabelaIntegracao_CondicaoDePagamento,
  TEnumTabelaIntegracao_Cliente,
  TEnumTabelaIntegracao_RedeCliente,
  TEnumTabelaIntegracao_SegmentoCliente,
  TEnumTabelaIntegracao_Transportador,
  TEnumTabelaIntegracao_TitulosVencidos,
  TEnumTabelaIntegracao_Pedidos,
  // Related tables are separate members with separate numbers: the orders are 15, their status 16
  // and their invoicing 17. Code that handles TEnumTabelaIntegracao_Pedidos does not cover the
  // other two by itself.
  TEnumTabelaIntegracao_StatusPedido,
  TEnumTabelaIntegracao_FaturamentoPedido,
  TEnumTabelaIntegracao_ConfiguracaoICMSST,
  TEnumTabelaIntegracao_Marcas,
  TEnumTabelaIntegracao_Derivacao,
  TEnumTabelaIntegracao_DerivacaoItem,
  TEnumTabelaIntegracao_Grade,
  TEnumTabelaIntegracao_Estoque,
  TEnumTabelaIntegracao_Departamento,
  TEnumTabelaIntegracao_Classe1,
  TEnumTabelaIntegracao_Classe2,
  TEnumTabelaIntegracao_Classe3,
  TEnumTabelaIntegracao_Classe4,
  TEnumTabelaIntegracao_Divisao,
  // The last of 31 members, with value 30. A new table added after it leaves the existing numbers
  // as they are; one added higher up does not.
  TEnumTabelaIntegracao_SubDivisao,
};

// This gives the table enumeration the same set of members as the other specializations, so one
// template can handle them all without knowing the concrete type.
template <>
struct EnumInfo<TEnumTabelaIntegracao> {
  static constexpr std::string_view kTypeName = "TEnumTabelaIntegracao";
  // The order must repeat the declaration above exactly, starting with
  // TEnumTabelaIntegracao_NaoDefinida, or the numbering check below stops the build.
  static constexpr auto kIdentifiers = std::to_array<TEnumTabelaIntegracao>({
      TEnumTabelaIntegracao_NaoDefinida,
      TEnumTabelaIntegracao_Usuario,
      TEnumTabelaIntegracao_Produto,
      TEnumTabelaIntegracao_ProdutoItem,
      TEnumTabelaIntegracao_Variacoes,
      TEnumTabelaIntegracao_CategoriaProduto,
      TEnumTabelaIntegracao_TabelaDePreco,
      TEnumTabelaIntegracao_PrecoProduto,
      TEnumTabelaIntegracao_AjusteEstoque,
      TEnumTabelaIntegracao_CondicaoDePagamento,
      TEnumTabelaIntegracao_Cliente,
      TEnumTabelaIntegracao_RedeCliente,
      TEnumTabelaIntegracao_SegmentoCliente,
      TEnumTabelaIntegracao_Transportador,
      TEnumTabelaIntegracao_TitulosVencidos,
      TEnumTabelaIntegracao_Pedidos,
      TEnumTabelaIntegracao_StatusPedido,
      TEnumTabelaIntegracao_FaturamentoPedido,
      TEnumTabelaIntegracao_ConfiguracaoICMSST,
      TEnumTabelaIntegracao_Marcas,
      TEnumTabelaIntegracao_Derivacao,
      TEnumTabelaIntegracao_DerivacaoItem,
      TEnumTabelaIntegracao_Grade,
      TEnumTabelaIntegracao_Estoque,
      TEnumTabelaIntegracao_Departamento,
      TEnumTabelaIntegracao_Classe1,
      TEnumTabelaIntegracao_Classe2,
      TEnumTabelaIntegracao_Classe3,
      TEnumTabelaIntegracao_Classe4,
      TEnumTabelaIntegracao_Divisao,
      TEnumTabelaIntegracao_SubDivisao,
  });
  // These are the C++ identifiers as text, not the names a platform gives its tables; those come
  // from the TabelaIntegracaoTo... converters of EnumsIntegration.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTabelaIntegracao_NaoDefinida",
      "TEnumTabelaIntegracao_Usuario",
      "TEnumTabelaIntegracao_Produto",
      "TEnumTabelaIntegracao_ProdutoItem",
      "TEnumTabelaIntegracao_Variacoes",
      "TEnumTabelaIntegracao_CategoriaProduto",
      "TEnumTabelaIntegracao_TabelaDePreco",
      "TEnumTabelaIntegracao_PrecoProduto",
      "TEnumTabelaIntegracao_AjusteEstoque",
      "TEnumTabelaIntegracao_CondicaoDePagamento",
      "TEnumTabelaIntegracao_Cliente",
      "TEnumTabelaIntegracao_RedeCliente",
      "TEnumTabelaIntegracao_SegmentoCliente",
      "TEnumTabelaIntegracao_Transportador",
      "TEnumTabelaIntegracao_TitulosVencidos",
      "TEnumTabelaIntegracao_Pedidos",
      "TEnumTabelaIntegracao_StatusPedido",
      "TEnumTabelaIntegracao_FaturamentoPedido",
      "TEnumTabelaIntegracao_ConfiguracaoICMSST",
      "TEnumTabelaIntegracao_Marcas",
      "TEnumTabelaIntegracao_Derivacao",
      "TEnumTabelaIntegracao_DerivacaoItem",
      "TEnumTabelaIntegracao_Grade",
      "TEnumTabelaIntegracao_Estoque",
      "TEnumTabelaIntegracao_Departamento",
      "TEnumTabelaIntegracao_Classe1",
      "TEnumTabelaIntegracao_Classe2",
      "TEnumTabelaIntegracao_Classe3",
      "TEnumTabelaIntegracao_Classe4",
      "TEnumTabelaIntegracao_Divisao",
      "TEnumTabelaIntegracao_SubDivisao",
  });
  // In a list this long a dropped line is easy to overlook, and here it becomes a compile error
  // instead of a shifted name at run time.
  static_assert(kIdentifiers.size() == 31 && kNames.size() == kIdentifiers.size());
  // Index and value agree across the whole list: TEnumTabelaIntegracao_Estoque is 23 and sits at
  // index 23 of both arrays.
  static_assert(NumberedFromZero(kIdentifiers));
};

// Origin of a query to the back office: checkout, decision tool, the back office itself, export, marketplace, online-to-offline, POS.
enum TEnumOrigemConsultaRetaguarda : uint8_t {
  // The enumeration is unscoped, so this short name lands directly in vx::enums and must not clash
  // with a member of another enumeration there. Value 0 is a real origin, so a zeroed variable
  // reads as checkout and not as unknown.
  cdCheckout,
  cdDecisor,
  cdRetaguarda,
  cdExportacao,
  cdMarketplace,
  cdO2O,
  cdPOS,
};

// The entry exists for the type, not for its short member prefix, so generic code finds it in the
// same way as for the longer-named enumerations.
template <>
struct EnumInfo<TEnumOrigemConsultaRetaguarda> {
  static constexpr std::string_view kTypeName = "TEnumOrigemConsultaRetaguarda";
  static constexpr auto kIdentifiers = std::to_array<TEnumOrigemConsultaRetaguarda>({
      cdCheckout,
      cdDecisor,
      cdRetaguarda,
      cdExportacao,
      cdMarketplace,
      cdO2O,
      cdPOS,
  });
  // The texts keep the cd prefix because they mirror the identifiers. They are not wording for a
  // screen.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "cdCheckout",
      "cdDecisor",
      "cdRetaguarda",
      "cdExportacao",
      "cdMarketplace",
      "cdO2O",
      "cdPOS",
  });
  // Seven members, numbered 0 for cdCheckout to 6 for cdPOS.
  static_assert(kIdentifiers.size() == 7 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// State of the check of a data load from the WebStore platform: waiting for import, import under way, import concluded, import cancelled, import error.
enum TEnumStatusVericacaoCargaWebStore : uint8_t {
  // Value 0 is the waiting state, so a zeroed status reads as a load not yet imported. There is no
  // separate member for an unknown state.
  TEnumStatusVericacaoCargaWebStore_AguardandoImportacao,
  TEnumStatusVericacaoCargaWebStore_ImportacaoEmAdamento,
  TEnumStatusVericacaoCargaWebStore_ImportacaoConcluida,
  TEnumStatusVericacaoCargaWebStore_ImportacaoCancelada,
  TEnumStatusVericacaoCargaWebStore_ErroImportacao,
};

template <>
struct EnumInfo<TEnumStatusVericacaoCargaWebStore> {
  static constexpr std::string_view kTypeName = "TEnumStatusVericacaoCargaWebStore";
  static constexpr auto kIdentifiers = std::to_array<TEnumStatusVericacaoCargaWebStore>({
      TEnumStatusVericacaoCargaWebStore_AguardandoImportacao,
      TEnumStatusVericacaoCargaWebStore_ImportacaoEmAdamento,
      TEnumStatusVericacaoCargaWebStore_ImportacaoConcluida,
      TEnumStatusVericacaoCargaWebStore_ImportacaoCancelada,
      TEnumStatusVericacaoCargaWebStore_ErroImportacao,
  });
  // Each text repeats its identifier letter for letter, including forms such as EmAdamento, so a
  // search by name has to use exactly that spelling.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumStatusVericacaoCargaWebStore_AguardandoImportacao",
      "TEnumStatusVericacaoCargaWebStore_ImportacaoEmAdamento",
      "TEnumStatusVericacaoCargaWebStore_ImportacaoConcluida",
      "TEnumStatusVericacaoCargaWebStore_ImportacaoCancelada",
      "TEnumStatusVericacaoCargaWebStore_ErroImportacao",
  });
  static_assert(kIdentifiers.size() == 5 && kNames.size() == kIdentifiers.size());
  // The check guards the order of the states: TEnumStatusVericacaoCargaWebStore_ErroImportacao
  // must stay at index 4, its own value.
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsIntegration {
  // All the converters are static, so they are called through the type name and share no state
  // between calls. For this enumeration only the number form is declared in both directions; the
  // text form goes out only.
  static std::string TipoIntegracaoSiglaToStr(::vx::enums::TEnumTipoIntegracao pEnum);
  static int32_t TipoIntegracaoToInt(::vx::enums::TEnumTipoIntegracao pEnum);
  // The parameter is an int32_t while the enumeration is stored in a uint8_t, so a caller can pass
  // numbers that match no member. A plain cast would let them through, which is a reason to
  // convert here.
  static ::vx::enums::TEnumTipoIntegracao TipoIntegracaoFromInt(int32_t pValor);
  // The same member is turned into text by a separate converter for each platform. Pick the one of
  // the platform being addressed, and do not reuse a text obtained for another.
  static std::string TabelaIntegracaoToVendaro(::vx::enums::TEnumTabelaIntegracao pEnum);
  static std::string TabelaIntegracaoToConsistem(::vx::enums::TEnumTabelaIntegracao pEnum);
  static std::string TabelaIntegracaoToMagazord(::vx::enums::TEnumTabelaIntegracao pEnum);
  static std::string TabelaIntegracaoToMercos(::vx::enums::TEnumTabelaIntegracao pEnum);
  static std::string TabelaIntegracaoToTarvo(::vx::enums::TEnumTabelaIntegracao pEnum);
  static std::string TabelaIntegracaoToWebStore(::vx::enums::TEnumTabelaIntegracao pEnum);
  // Categories have no enumeration of their own. They are expressed as members of
  // TEnumTabelaIntegracao, so the result fits wherever a table is expected.
  static ::vx::enums::TEnumTabelaIntegracao CategoriasMagazordFromStr(std::string_view pValor);
  static std::string CategoriasMagazordToStr(::vx::enums::TEnumTabelaIntegracao pEnum);
  static std::string OrigemConsultaRetaguardaToStr(::vx::enums::TEnumOrigemConsultaRetaguarda pEnum);
  static ::vx::enums::TEnumOrigemConsultaRetaguarda OrigemConsultaRetaguardaFromStr(std::string_view pValor);
  // Two converters turn this enumeration into text, this one and OrigemConsultaRetaguardaToStr.
  // Only the ToStr form has a FromStr partner by name, so use that pair for text that must be read
  // back.
  static std::string OrigemConsultaRetaguarda(::vx::enums::TEnumOrigemConsultaRetaguarda pEnum);
  static std::string StatusVericacaoCargaWebStore(::vx::enums::TEnumStatusVericacaoCargaWebStore pEnum);
  static ::vx::enums::TEnumStatusVericacaoCargaWebStore StatusVericacaoCargaWebStoreFromStr(std::string_view pValor);
};

}  // namespace vx::enums
