// generated from tools/gen/enums data (tables/integration.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_integration.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// Short names for output; nothing in this source file reads them back. Most differ from the
// enumerator by the dropped Integracao part, as in TEnumTipoIntegracao_IntegracaoFraga, written
// "Fraga".
constexpr auto kTEnumTipoIntegracao_sigla = std::to_array<Entry<::vx::enums::TEnumTipoIntegracao, std::string_view>>({
    {TEnumTipoIntegracao_IntegracaoZevu, "Zevu"},
    {TEnumTipoIntegracao_PosControle, "PosControle"},
    {TEnumTipoIntegracao_ShyHub, "ShyHub"},
    {TEnumTipoIntegracao_IntegracaoMercos, "Mercos"},
    {TEnumTipoIntegracao_IntegracaoTarvo, "Tarvo"},
    {TEnumTipoIntegracao_IntegracaoConsistem, "Consistem"},
    {TEnumTipoIntegracao_IntegracaoMagazord, "Magazord"},
    {TEnumTipoIntegracao_IntegracaoGimplus, "Gimplus"},
    {TEnumTipoIntegracao_IntegracaoFraga, "Fraga"},
    {TEnumTipoIntegracao_IntegracaoWebStore, "WebStore"},
    {TEnumTipoIntegracao_Vexoli, "Vexoli"},
    {TEnumTipoIntegracao_Outros, ""},
});
// Stops the build if CoversAll rejects the table, so a new integration needs a row here and in the
// integer table below.
static_assert(CoversAll(kTEnumTipoIntegracao_sigla));

// The codes run from 0 to 9 and then jump to 98 and 99, so a code cannot be worked out from the
// row position: TEnumTipoIntegracao_Vexoli is the eleventh row but has the code 98. Both
// directions use this table, so every integer must stay unique.
constexpr auto kTEnumTipoIntegracao_int = std::to_array<Entry<::vx::enums::TEnumTipoIntegracao, int32_t>>({
    {TEnumTipoIntegracao_IntegracaoZevu, 0},
    {TEnumTipoIntegracao_PosControle, 1},
    {TEnumTipoIntegracao_ShyHub, 2},
    {TEnumTipoIntegracao_IntegracaoMercos, 3},
    {TEnumTipoIntegracao_IntegracaoTarvo, 4},
    {TEnumTipoIntegracao_IntegracaoConsistem, 5},
    {TEnumTipoIntegracao_IntegracaoMagazord, 6},
    {TEnumTipoIntegracao_IntegracaoGimplus, 7},
    {TEnumTipoIntegracao_IntegracaoFraga, 8},
    {TEnumTipoIntegracao_IntegracaoWebStore, 9},
    {TEnumTipoIntegracao_Vexoli, 98},
    {TEnumTipoIntegracao_Outros, 99},
});
static_assert(CoversAll(kTEnumTipoIntegracao_int));

// First of six tables that give one logical table of TEnumTabelaIntegracao its name in a given
// system. They share the same 31 rows in the same order, so a new enumerator means a new row in
// each of them and in the categoria table further down. "NaoDefinida" marks a logical table
// without a name in that system; here that holds for ProdutoItem, Grade and Estoque as well as for
// NaoDefinida itself. Stock is still reachable through AjusteEstoque, which is "vx_sal".
constexpr auto kTEnumTabelaIntegracao_vendaro = std::to_array<Entry<::vx::enums::TEnumTabelaIntegracao, std::string_view>>({
    {TEnumTabelaIntegracao_NaoDefinida, "NaoDefinida"},
    {TEnumTabelaIntegracao_Usuario, "vx_usu"},
    {TEnumTabelaIntegracao_Produto, "vx_pro"},
    {TEnumTabelaIntegracao_ProdutoItem, "NaoDefinida"},
    {TEnumTabelaIntegracao_Variacoes, "vx_gra"},
    {TEnumTabelaIntegracao_CategoriaProduto, "categorias"},
    {TEnumTabelaIntegracao_TabelaDePreco, "vx_tpr"},
    {TEnumTabelaIntegracao_PrecoProduto, "vx_pre"},
    {TEnumTabelaIntegracao_AjusteEstoque, "vx_sal"},
    {TEnumTabelaIntegracao_CondicaoDePagamento, "vx_pla"},
    {TEnumTabelaIntegracao_Cliente, "vx_cli"},
    {TEnumTabelaIntegracao_RedeCliente, "redes"},
    {TEnumTabelaIntegracao_SegmentoCliente, "segmentos"},
    {TEnumTabelaIntegracao_Transportador, "transportadoras"},
    {TEnumTabelaIntegracao_TitulosVencidos, "vx_rec"},
    {TEnumTabelaIntegracao_Pedidos, "vx_orc"},
    {TEnumTabelaIntegracao_StatusPedido, "pedidostatus"},
    {TEnumTabelaIntegracao_FaturamentoPedido, "vx_ven"},
    {TEnumTabelaIntegracao_ConfiguracaoICMSST, "vx_iuf"},
    {TEnumTabelaIntegracao_Marcas, "vx_mar"},
    {TEnumTabelaIntegracao_Derivacao, "derivacao"},
    {TEnumTabelaIntegracao_DerivacaoItem, "derivacaoitem"},
    {TEnumTabelaIntegracao_Grade, "NaoDefinida"},
    {TEnumTabelaIntegracao_Estoque, "NaoDefinida"},
    {TEnumTabelaIntegracao_Departamento, "vd_dep"},
    {TEnumTabelaIntegracao_Classe1, "vd_cl1"},
    {TEnumTabelaIntegracao_Classe2, "vd_cl2"},
    {TEnumTabelaIntegracao_Classe3, "vd_cl3"},
    {TEnumTabelaIntegracao_Classe4, "vd_cl4"},
    {TEnumTabelaIntegracao_Divisao, "vd_div"},
    {TEnumTabelaIntegracao_SubDivisao, "vd_sub"},
});
// A logical table without a counterpart still needs its "NaoDefinida" row; leaving the row out is
// not a way to say so, because the table has to cover the whole enumeration.
static_assert(CoversAll(kTEnumTabelaIntegracao_vendaro));

// Only TEnumTabelaIntegracao_Pedidos has a name here, "pedidos"; the other 30 rows say
// "NaoDefinida". Supporting another logical table means replacing the text in its existing row,
// not adding a row.
constexpr auto kTEnumTabelaIntegracao_consistem = std::to_array<Entry<::vx::enums::TEnumTabelaIntegracao, std::string_view>>({
    {TEnumTabelaIntegracao_NaoDefinida, "NaoDefinida"},
    {TEnumTabelaIntegracao_Usuario, "NaoDefinida"},
    {TEnumTabelaIntegracao_Produto, "NaoDefinida"},
    {TEnumTabelaIntegracao_ProdutoItem, "NaoDefinida"},
    {TEnumTabelaIntegracao_Variacoes, "NaoDefinida"},
    {TEnumTabelaIntegracao_CategoriaProduto, "NaoDefinida"},
    {TEnumTabelaIntegracao_TabelaDePreco, "NaoDefinida"},
    {TEnumTabelaIntegracao_PrecoProduto, "NaoDefinida"},
    {TEnumTabelaIntegracao_AjusteEstoque, "NaoDefinida"},
    {TEnumTabelaIntegracao_CondicaoDePagamento, "NaoDefinida"},
    {TEnumTabelaIntegracao_Cliente, "NaoDefinida"},
    {TEnumTabelaIntegracao_RedeCliente, "NaoDefinida"},
    {TEnumTabelaIntegracao_SegmentoCliente, "NaoDefinida"},
    {TEnumTabelaIntegracao_Transportador, "NaoDefinida"},
    {TEnumTabelaIntegracao_TitulosVencidos, "NaoDefinida"},
    {TEnumTabelaIntegracao_Pedidos, "pedidos"},
    {TEnumTabelaIntegracao_StatusPedido, "NaoDefinida"},
    {TEnumTabelaIntegracao_FaturamentoPedido, "NaoDefinida"},
    {TEnumTabelaIntegracao_ConfiguracaoICMSST, "NaoDefinida"},
    {TEnumTabelaIntegracao_Marcas, "NaoDefinida"},
    {TEnumTabelaIntegracao_Derivacao, "NaoDefinida"},
    {TEnumTabelaIntegracao_DerivacaoItem, "NaoDefinida"},
    {TEnumTabelaIntegracao_Grade, "NaoDefinida"},
    {TEnumTabelaIntegracao_Estoque, "NaoDefinida"},
    {TEnumTabelaIntegracao_Departamento, "NaoDefinida"},
    {TEnumTabelaIntegracao_Classe1, "NaoDefinida"},
    {TEnumTabelaIntegracao_Classe2, "NaoDefinida"},
    {TEnumTabelaIntegracao_Classe3, "NaoDefinida"},
    {TEnumTabelaIntegracao_Classe4, "NaoDefinida"},
    {TEnumTabelaIntegracao_Divisao, "NaoDefinida"},
    {TEnumTabelaIntegracao_SubDivisao, "NaoDefinida"},
});
// Keeps the mostly undefined table complete, so that a missing row cannot be mistaken for a
// deliberate "NaoDefinida".
static_assert(CoversAll(kTEnumTabelaIntegracao_consistem));

// Stock goes under TEnumTabelaIntegracao_Estoque here, as "movimentar_estoque", while
// AjusteEstoque is undefined; the mercos and webstore tables do it the other way round. Code that
// works with several systems must therefore choose the enumerator per system. Spelling also
// differs between tables: DerivacaoItem is "derivacaoItem" here but "derivacaoitem" in the vendaro
// table, and Derivacao is "derivacoes" against "derivacao", so do not copy names from one table to
// another.
constexpr auto kTEnumTabelaIntegracao_magazord = std::to_array<Entry<::vx::enums::TEnumTabelaIntegracao, std::string_view>>({
    {TEnumTabelaIntegracao_NaoDefinida, "NaoDefinida"},
    {TEnumTabelaIntegracao_Usuario, "NaoDefinida"},
    {TEnumTabelaIntegracao_Produto, "produtos"},
    {TEnumTabelaIntegracao_ProdutoItem, "NaoDefinida"},
    {TEnumTabelaIntegracao_Variacoes, "variacoes"},
    {TEnumTabelaIntegracao_CategoriaProduto, "categorias"},
    {TEnumTabelaIntegracao_TabelaDePreco, "NaoDefinida"},
    {TEnumTabelaIntegracao_PrecoProduto, "produtos_tabela_preco"},
    {TEnumTabelaIntegracao_AjusteEstoque, "NaoDefinida"},
    {TEnumTabelaIntegracao_CondicaoDePagamento, "NaoDefinida"},
    {TEnumTabelaIntegracao_Cliente, "NaoDefinida"},
    {TEnumTabelaIntegracao_RedeCliente, "NaoDefinida"},
    {TEnumTabelaIntegracao_SegmentoCliente, "NaoDefinida"},
    {TEnumTabelaIntegracao_Transportador, "NaoDefinida"},
    {TEnumTabelaIntegracao_TitulosVencidos, "NaoDefinida"},
    {TEnumTabelaIntegracao_Pedidos, "pedidos"},
    {TEnumTabelaIntegracao_StatusPedido, "pedidostatus"},
    {TEnumTabelaIntegracao_FaturamentoPedido, "NaoDefinida"},
    {TEnumTabelaIntegracao_ConfiguracaoICMSST, "NaoDefinida"},
    {TEnumTabelaIntegracao_Marcas, "marcas"},
    {TEnumTabelaIntegracao_Derivacao, "derivacoes"},
    {TEnumTabelaIntegracao_DerivacaoItem, "derivacaoItem"},
    {TEnumTabelaIntegracao_Grade, "grade"},
    {TEnumTabelaIntegracao_Estoque, "movimentar_estoque"},
    {TEnumTabelaIntegracao_Departamento, "departamentos"},
    {TEnumTabelaIntegracao_Classe1, "classe1"},
    {TEnumTabelaIntegracao_Classe2, "classe2"},
    {TEnumTabelaIntegracao_Classe3, "classe3"},
    {TEnumTabelaIntegracao_Classe4, "classe4"},
    {TEnumTabelaIntegracao_Divisao, "divisao"},
    {TEnumTabelaIntegracao_SubDivisao, "subdivisao"},
});
// Departamento, the four Classe rows, Divisao and SubDivisao have names here and in the vendaro
// table only, so a change to those levels concerns these two tables first.
static_assert(CoversAll(kTEnumTabelaIntegracao_magazord));

// The 16 rows from Usuario to ConfiguracaoICMSST have names, apart from ProdutoItem and Variacoes
// in between, and the rows from Marcas on are undefined. Stock goes under AjusteEstoque as
// "ajustar_estoque". Clients, payment terms and overdue titles have plain plural names here, where
// the vendaro table has short "vx_" names such as "vx_cli".
constexpr auto kTEnumTabelaIntegracao_mercos = std::to_array<Entry<::vx::enums::TEnumTabelaIntegracao, std::string_view>>({
    {TEnumTabelaIntegracao_NaoDefinida, "NaoDefinida"},
    {TEnumTabelaIntegracao_Usuario, "usuarios"},
    {TEnumTabelaIntegracao_Produto, "produtos"},
    {TEnumTabelaIntegracao_ProdutoItem, "NaoDefinida"},
    {TEnumTabelaIntegracao_Variacoes, "NaoDefinida"},
    {TEnumTabelaIntegracao_CategoriaProduto, "categorias"},
    {TEnumTabelaIntegracao_TabelaDePreco, "tabelas_preco"},
    {TEnumTabelaIntegracao_PrecoProduto, "produtos_tabela_preco"},
    {TEnumTabelaIntegracao_AjusteEstoque, "ajustar_estoque"},
    {TEnumTabelaIntegracao_CondicaoDePagamento, "condicoes_pagamento"},
    {TEnumTabelaIntegracao_Cliente, "clientes"},
    {TEnumTabelaIntegracao_RedeCliente, "redes"},
    {TEnumTabelaIntegracao_SegmentoCliente, "segmentos"},
    {TEnumTabelaIntegracao_Transportador, "transportadoras"},
    {TEnumTabelaIntegracao_TitulosVencidos, "titulos_vencidos"},
    {TEnumTabelaIntegracao_Pedidos, "pedidos"},
    {TEnumTabelaIntegracao_StatusPedido, "pedidostatus"},
    {TEnumTabelaIntegracao_FaturamentoPedido, "faturamento"},
    {TEnumTabelaIntegracao_ConfiguracaoICMSST, "configuracoes_icms_st"},
    {TEnumTabelaIntegracao_Marcas, "NaoDefinida"},
    {TEnumTabelaIntegracao_Derivacao, "NaoDefinida"},
    {TEnumTabelaIntegracao_DerivacaoItem, "NaoDefinida"},
    {TEnumTabelaIntegracao_Grade, "NaoDefinida"},
    {TEnumTabelaIntegracao_Estoque, "NaoDefinida"},
    {TEnumTabelaIntegracao_Departamento, "NaoDefinida"},
    {TEnumTabelaIntegracao_Classe1, "NaoDefinida"},
    {TEnumTabelaIntegracao_Classe2, "NaoDefinida"},
    {TEnumTabelaIntegracao_Classe3, "NaoDefinida"},
    {TEnumTabelaIntegracao_Classe4, "NaoDefinida"},
    {TEnumTabelaIntegracao_Divisao, "NaoDefinida"},
    {TEnumTabelaIntegracao_SubDivisao, "NaoDefinida"},
});
// Checks that rows are present, not that names are right, so a wrong string in the table would
// still build.
static_assert(CoversAll(kTEnumTabelaIntegracao_mercos));

// Only TEnumTabelaIntegracao_PrecoProduto has a name, "produtos_tabela_preco", the same text as in
// the magazord, mercos and webstore tables. Orders are undefined here, unlike in the other five
// tables.
constexpr auto kTEnumTabelaIntegracao_tarvo = std::to_array<Entry<::vx::enums::TEnumTabelaIntegracao, std::string_view>>({
    {TEnumTabelaIntegracao_NaoDefinida, "NaoDefinida"},
    {TEnumTabelaIntegracao_Usuario, "NaoDefinida"},
    {TEnumTabelaIntegracao_Produto, "NaoDefinida"},
    {TEnumTabelaIntegracao_ProdutoItem, "NaoDefinida"},
    {TEnumTabelaIntegracao_Variacoes, "NaoDefinida"},
    {TEnumTabelaIntegracao_CategoriaProduto, "NaoDefinida"},
    {TEnumTabelaIntegracao_TabelaDePreco, "NaoDefinida"},
    {TEnumTabelaIntegracao_PrecoProduto, "produtos_tabela_preco"},
    {TEnumTabelaIntegracao_AjusteEstoque, "NaoDefinida"},
    {TEnumTabelaIntegracao_CondicaoDePagamento, "NaoDefinida"},
    {TEnumTabelaIntegracao_Cliente, "NaoDefinida"},
    {TEnumTabelaIntegracao_RedeCliente, "NaoDefinida"},
    {TEnumTabelaIntegracao_SegmentoCliente, "NaoDefinida"},
    {TEnumTabelaIntegracao_Transportador, "NaoDefinida"},
    {TEnumTabelaIntegracao_TitulosVencidos, "NaoDefinida"},
    {TEnumTabelaIntegracao_Pedidos, "NaoDefinida"},
    {TEnumTabelaIntegracao_StatusPedido, "NaoDefinida"},
    {TEnumTabelaIntegracao_FaturamentoPedido, "NaoDefinida"},
    {TEnumTabelaIntegracao_ConfiguracaoICMSST, "NaoDefinida"},
    {TEnumTabelaIntegracao_Marcas, "NaoDefinida"},
    {TEnumTabelaIntegracao_Derivacao, "NaoDefinida"},
    {TEnumTabelaIntegracao_DerivacaoItem, "NaoDefinida"},
    {TEnumTabelaIntegracao_Grade, "NaoDefinida"},
    {TEnumTabelaIntegracao_Estoque, "NaoDefinida"},
    {TEnumTabelaIntegracao_Departamento, "NaoDefinida"},
    {TEnumTabelaIntegracao_Classe1, "NaoDefinida"},
    {TEnumTabelaIntegracao_Classe2, "NaoDefinida"},
    {TEnumTabelaIntegracao_Classe3, "NaoDefinida"},
    {TEnumTabelaIntegracao_Classe4, "NaoDefinida"},
    {TEnumTabelaIntegracao_Divisao, "NaoDefinida"},
    {TEnumTabelaIntegracao_SubDivisao, "NaoDefinida"},
});
// The table stays complete even with a single named row, so enabling another logical table is a
// matter of changing one string.
static_assert(CoversAll(kTEnumTabelaIntegracao_tarvo));

// The only table in which TEnumTabelaIntegracao_ProdutoItem has a name, "produtosItem"; the others
// leave it undefined. Categories are undefined here although products, variations and price lists
// have names, so a caller cannot assume that a named product table comes with a named category
// table.
constexpr auto kTEnumTabelaIntegracao_webstore = std::to_array<Entry<::vx::enums::TEnumTabelaIntegracao, std::string_view>>({
    {TEnumTabelaIntegracao_NaoDefinida, "NaoDefinida"},
    {TEnumTabelaIntegracao_Usuario, "NaoDefinida"},
    {TEnumTabelaIntegracao_Produto, "produtos"},
    {TEnumTabelaIntegracao_ProdutoItem, "produtosItem"},
    {TEnumTabelaIntegracao_Variacoes, "variacoes"},
    {TEnumTabelaIntegracao_CategoriaProduto, "NaoDefinida"},
    {TEnumTabelaIntegracao_TabelaDePreco, "tabelas_preco"},
    {TEnumTabelaIntegracao_PrecoProduto, "produtos_tabela_preco"},
    {TEnumTabelaIntegracao_AjusteEstoque, "ajustar_estoque"},
    {TEnumTabelaIntegracao_CondicaoDePagamento, "NaoDefinida"},
    {TEnumTabelaIntegracao_Cliente, "NaoDefinida"},
    {TEnumTabelaIntegracao_RedeCliente, "NaoDefinida"},
    {TEnumTabelaIntegracao_SegmentoCliente, "NaoDefinida"},
    {TEnumTabelaIntegracao_Transportador, "NaoDefinida"},
    {TEnumTabelaIntegracao_TitulosVencidos, "NaoDefinida"},
    {TEnumTabelaIntegracao_Pedidos, "pedidos"},
    {TEnumTabelaIntegracao_StatusPedido, "pedidostatus"},
    {TEnumTabelaIntegracao_FaturamentoPedido, "NaoDefinida"},
    {TEnumTabelaIntegracao_ConfiguracaoICMSST, "NaoDefinida"},
    {TEnumTabelaIntegracao_Marcas, "NaoDefinida"},
    {TEnumTabelaIntegracao_Derivacao, "NaoDefinida"},
    {TEnumTabelaIntegracao_DerivacaoItem, "NaoDefinida"},
    {TEnumTabelaIntegracao_Grade, "NaoDefinida"},
    {TEnumTabelaIntegracao_Estoque, "NaoDefinida"},
    {TEnumTabelaIntegracao_Departamento, "NaoDefinida"},
    {TEnumTabelaIntegracao_Classe1, "NaoDefinida"},
    {TEnumTabelaIntegracao_Classe2, "NaoDefinida"},
    {TEnumTabelaIntegracao_Classe3, "NaoDefinida"},
    {TEnumTabelaIntegracao_Classe4, "NaoDefinida"},
    {TEnumTabelaIntegracao_Divisao, "NaoDefinida"},
    {TEnumTabelaIntegracao_SubDivisao, "NaoDefinida"},
});
// Last of the six name tables; an enumerator added to TEnumTabelaIntegracao has to pass this check
// in each of them.
static_assert(CoversAll(kTEnumTabelaIntegracao_webstore));

// Reading table for the category levels alone, so the other enumerators cannot result from a
// lookup here. The texts are display labels with a space, "Classe 1", not the table name "classe1"
// of the magazord table; passing a table name to CategoriasMagazordFromStr does not match a row.
constexpr auto kTEnumTabelaIntegracao_CategoriasMagazordFromStr = std::to_array<Entry<::vx::enums::TEnumTabelaIntegracao, std::string_view>>({
    {TEnumTabelaIntegracao_Departamento, "Departamento"},
    {TEnumTabelaIntegracao_Classe1, "Classe 1"},
    {TEnumTabelaIntegracao_Classe2, "Classe 2"},
    {TEnumTabelaIntegracao_Classe3, "Classe 3"},
    {TEnumTabelaIntegracao_Classe4, "Classe 4"},
});
// The table is partial on purpose, so CoversAll does not apply. The row count is pinned at 5 and
// the rows must follow the enum order; unlike the TipoDI reading table, no alternatives are
// allowed, as each level has one spelling.
static_assert(kTEnumTabelaIntegracao_CategoriasMagazordFromStr.size() == 5 && InDeclarationOrder(kTEnumTabelaIntegracao_CategoriasMagazordFromStr));

// Writing counterpart of the reading table above, with a row for every enumerator. The labels of
// Departamento and Classe 1 to 4 are spelled exactly as there, so these five survive a round trip:
// TEnumTabelaIntegracao_Classe2 is written "Classe 2" and read back as the same enumerator. A
// label changed in one table must be changed in the other.
constexpr auto kTEnumTabelaIntegracao_categoria = std::to_array<Entry<::vx::enums::TEnumTabelaIntegracao, std::string_view>>({
    {TEnumTabelaIntegracao_NaoDefinida, ""},
    {TEnumTabelaIntegracao_Usuario, ""},
    {TEnumTabelaIntegracao_Produto, ""},
    {TEnumTabelaIntegracao_ProdutoItem, ""},
    {TEnumTabelaIntegracao_Variacoes, ""},
    {TEnumTabelaIntegracao_CategoriaProduto, ""},
    {TEnumTabelaIntegracao_TabelaDePreco, ""},
    {TEnumTabelaIntegracao_PrecoProduto, ""},
    {TEnumTabelaIntegracao_AjusteEstoque, ""},
    {TEnumTabelaIntegracao_CondicaoDePagamento, ""},
    {TEnumTabelaIntegracao_Cliente, ""},
    {TEnumTabelaIntegracao_RedeCliente, ""},
    {TEnumTabelaIntegracao_SegmentoCliente, ""},
    {TEnumTabelaIntegracao_Transportador, ""},
    {TEnumTabelaIntegracao_TitulosVencidos, ""},
    {TEnumTabelaIntegracao_Pedidos, ""},
    {TEnumTabelaIntegracao_StatusPedido, ""},
    {TEnumTabelaIntegracao_FaturamentoPedido, ""},
    {TEnumTabelaIntegracao_ConfiguracaoICMSST, ""},
    {TEnumTabelaIntegracao_Marcas, ""},
    {TEnumTabelaIntegracao_Derivacao, ""},
    {TEnumTabelaIntegracao_DerivacaoItem, ""},
    {TEnumTabelaIntegracao_Grade, ""},
    {TEnumTabelaIntegracao_Estoque, ""},
    {TEnumTabelaIntegracao_Departamento, "Departamento"},
    {TEnumTabelaIntegracao_Classe1, "Classe 1"},
    {TEnumTabelaIntegracao_Classe2, "Classe 2"},
    {TEnumTabelaIntegracao_Classe3, "Classe 3"},
    {TEnumTabelaIntegracao_Classe4, "Classe 4"},
    {TEnumTabelaIntegracao_Divisao, ""},
    {TEnumTabelaIntegracao_SubDivisao, ""},
});
// A new enumerator needs a row here even if it is not a category level; the partial reading table
// above needs one only if it is.
static_assert(CoversAll(kTEnumTabelaIntegracao_categoria));

// Used for writing and reading, so the seven letters must stay distinct. They are the first
// letters of the names so far; a new origin starting with C, D, R, E, M, O or P would need another
// letter.
constexpr auto kTEnumOrigemConsultaRetaguarda_code = std::to_array<Entry<::vx::enums::TEnumOrigemConsultaRetaguarda, std::string_view>>({
    {cdCheckout, "C"},
    {cdDecisor, "D"},
    {cdRetaguarda, "R"},
    {cdExportacao, "E"},
    {cdMarketplace, "M"},
    {cdO2O, "O"},
    {cdPOS, "P"},
});
static_assert(CoversAll(kTEnumOrigemConsultaRetaguarda_code));

// The letter before the dash is typed into each literal, not taken from the code table, so both
// must be kept in step: cdPOS is "P" there and "P - POS" here. These texts are not read back.
constexpr auto kTEnumOrigemConsultaRetaguarda_desc = std::to_array<Entry<::vx::enums::TEnumOrigemConsultaRetaguarda, std::string_view>>({
    {cdCheckout, "C - Checkout"},
    {cdDecisor, "D - Decisor"},
    {cdRetaguarda, "R - Retaguarda"},
    {cdExportacao, "E - Exportação"},
    {cdMarketplace, "M - Marketplace"},
    {cdO2O, "O - O2O"},
    {cdPOS, "P - POS"},
});
static_assert(CoversAll(kTEnumOrigemConsultaRetaguarda_desc));

// The codes are text, not numbers, and jump from "4" to "99" for the import error. The enumerator
// values play no part in the conversion, so compare with the enumerator or with this text, not
// with a cast.
constexpr auto kTEnumStatusVericacaoCargaWebStore_code = std::to_array<Entry<::vx::enums::TEnumStatusVericacaoCargaWebStore, std::string_view>>({
    {TEnumStatusVericacaoCargaWebStore_AguardandoImportacao, "1"},
    {TEnumStatusVericacaoCargaWebStore_ImportacaoEmAdamento, "2"},
    {TEnumStatusVericacaoCargaWebStore_ImportacaoConcluida, "3"},
    {TEnumStatusVericacaoCargaWebStore_ImportacaoCancelada, "4"},
    {TEnumStatusVericacaoCargaWebStore_ErroImportacao, "99"},
});
static_assert(CoversAll(kTEnumStatusVericacaoCargaWebStore_code));

// The row for "1" is left out because the fallback of StatusVericacaoCargaWebStoreFromStr already
// gives TEnumStatusVericacaoCargaWebStore_AguardandoImportacao. Reading "1" therefore still
// returns the right status, but only as long as that fallback stays the same.
constexpr auto kTEnumStatusVericacaoCargaWebStore_read = std::to_array<Entry<::vx::enums::TEnumStatusVericacaoCargaWebStore, std::string_view>>({
    {TEnumStatusVericacaoCargaWebStore_ImportacaoEmAdamento, "2"},
    {TEnumStatusVericacaoCargaWebStore_ImportacaoConcluida, "3"},
    {TEnumStatusVericacaoCargaWebStore_ImportacaoCancelada, "4"},
    {TEnumStatusVericacaoCargaWebStore_ErroImportacao, "99"},
});
// Four rows against five in the writing table, hence the fixed count in place of CoversAll. Adding
// a status means extending both tables and this number.
static_assert(kTEnumStatusVericacaoCargaWebStore_read.size() == 4 && InDeclarationOrder(kTEnumStatusVericacaoCargaWebStore_read));

}  // namespace

std::string EnumsIntegration::TipoIntegracaoSiglaToStr(::vx::enums::TEnumTipoIntegracao pEnum) {
  // An unlisted value gets the fallback text and does not fail, so a log or a screen can show it
  // without handling an error.
  return ToText(kTEnumTipoIntegracao_sigla, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsIntegration::TipoIntegracaoToInt(::vx::enums::TEnumTipoIntegracao pEnum) {
  // 99 is also the code of TEnumTipoIntegracao_Outros, so an unlisted value is stored as if it
  // were that entry. If the code of Outros changes in the table, this literal must change with it.
  return To(kTEnumTipoIntegracao_int, pEnum, OrElse<int32_t>::Give(99));
}

::vx::enums::TEnumTipoIntegracao EnumsIntegration::TipoIntegracaoFromInt(int32_t pValor) {
  // Mirrors TipoIntegracaoToInt: an unlisted number such as 50 becomes TEnumTipoIntegracao_Outros,
  // and writing that back gives 99. The original number is lost, so keep it separately if it
  // matters.
  return From(kTEnumTipoIntegracao_int, pValor, OrElse<::vx::enums::TEnumTipoIntegracao>::Give(TEnumTipoIntegracao_Outros));
}

std::string EnumsIntegration::TabelaIntegracaoToVendaro(::vx::enums::TEnumTabelaIntegracao pEnum) {
  // The fallback is the same text that undefined rows carry, so the caller has one case to check.
  // It is a non-empty string: compare with "NaoDefinida" before using the result as a table name,
  // as testing for an empty result would miss it.
  return ToText(kTEnumTabelaIntegracao_vendaro, pEnum, OrElse<std::string_view>::Give("NaoDefinida"));
}

std::string EnumsIntegration::TabelaIntegracaoToConsistem(::vx::enums::TEnumTabelaIntegracao pEnum) {
  // Gives "pedidos" for TEnumTabelaIntegracao_Pedidos and "NaoDefinida" for everything else,
  // whether the value is listed or not.
  return ToText(kTEnumTabelaIntegracao_consistem, pEnum, OrElse<std::string_view>::Give("NaoDefinida"));
}

std::string EnumsIntegration::TabelaIntegracaoToMagazord(::vx::enums::TEnumTabelaIntegracao pEnum) {
  // For stock, pass TEnumTabelaIntegracao_Estoque; AjusteEstoque returns "NaoDefinida" here.
  return ToText(kTEnumTabelaIntegracao_magazord, pEnum, OrElse<std::string_view>::Give("NaoDefinida"));
}

std::string EnumsIntegration::TabelaIntegracaoToMercos(::vx::enums::TEnumTabelaIntegracao pEnum) {
  // For stock, pass TEnumTabelaIntegracao_AjusteEstoque; Estoque returns "NaoDefinida" here.
  return ToText(kTEnumTabelaIntegracao_mercos, pEnum, OrElse<std::string_view>::Give("NaoDefinida"));
}

std::string EnumsIntegration::TabelaIntegracaoToTarvo(::vx::enums::TEnumTabelaIntegracao pEnum) {
  // Gives a usable name for TEnumTabelaIntegracao_PrecoProduto only; any other argument returns
  // "NaoDefinida".
  return ToText(kTEnumTabelaIntegracao_tarvo, pEnum, OrElse<std::string_view>::Give("NaoDefinida"));
}

std::string EnumsIntegration::TabelaIntegracaoToWebStore(::vx::enums::TEnumTabelaIntegracao pEnum) {
  // Pass TEnumTabelaIntegracao_AjusteEstoque for stock, as with TabelaIntegracaoToMercos.
  // TEnumTabelaIntegracao_CategoriaProduto returns "NaoDefinida", so a category step has to be
  // skipped for this system.
  return ToText(kTEnumTabelaIntegracao_webstore, pEnum, OrElse<std::string_view>::Give("NaoDefinida"));
}

::vx::enums::TEnumTabelaIntegracao EnumsIntegration::CategoriasMagazordFromStr(std::string_view pValor) {
  // Fails on text that is not one of the five labels; even "Divisao", which is a level in the
  // enum, has no row. Message::kOwnFormat goes with a message of its own, whose wording narrows
  // the enumeration to categories, where the other failing readers use kValue. Keep exactly one %s
  // if the wording changes, since the format is built around a single value.
  return FromText(kTEnumTabelaIntegracao_CategoriasMagazordFromStr, pValor, OrElse<::vx::enums::TEnumTabelaIntegracao>::Fail(Message::kOwnFormat, "Valor de Enumerador \"%s\" inválido para TEnumTabelaIntegracao_Categoria."));
}

std::string EnumsIntegration::CategoriasMagazordToStr(::vx::enums::TEnumTabelaIntegracao pEnum) {
  // Takes the whole TEnumTabelaIntegracao, but only Departamento and Classe 1 to 4 give text that
  // CategoriasMagazordFromStr accepts again.
  return ToText(kTEnumTabelaIntegracao_categoria, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsIntegration::OrigemConsultaRetaguardaToStr(::vx::enums::TEnumOrigemConsultaRetaguarda pEnum) {
  // Returns the bare letter, for instance "M" for cdMarketplace; OrigemConsultaRetaguarda returns
  // the longer form with the name.
  return ToText(kTEnumOrigemConsultaRetaguarda_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumOrigemConsultaRetaguarda EnumsIntegration::OrigemConsultaRetaguardaFromStr(std::string_view pValor) {
  // Expects the bare letter: "R" gives cdRetaguarda, but the description "R - Retaguarda" has no
  // row in the code table. Unlisted text fails, as no origin would serve as a neutral default.
  return FromText(kTEnumOrigemConsultaRetaguarda_code, pValor, OrElse<::vx::enums::TEnumOrigemConsultaRetaguarda>::Fail(Message::kValue));
}

std::string EnumsIntegration::OrigemConsultaRetaguarda(::vx::enums::TEnumOrigemConsultaRetaguarda pEnum) {
  // For display; do not store the result, since OrigemConsultaRetaguardaFromStr reads the code
  // table and not these texts.
  return ToText(kTEnumOrigemConsultaRetaguarda_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsIntegration::StatusVericacaoCargaWebStore(::vx::enums::TEnumStatusVericacaoCargaWebStore pEnum) {
  // Despite the missing ToStr suffix this returns the code, such as "3" for a finished import, and
  // not a description as OrigemConsultaRetaguarda does.
  return ToText(kTEnumStatusVericacaoCargaWebStore_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumStatusVericacaoCargaWebStore EnumsIntegration::StatusVericacaoCargaWebStoreFromStr(std::string_view pValor) {
  // Covers both a real "1" and unlisted text: "1" and "7" each give
  // TEnumStatusVericacaoCargaWebStore_AguardandoImportacao. An unexpected status therefore looks
  // like a load still waiting, not like an error, and a caller that polls until the import ends
  // should limit its attempts.
  return FromText(kTEnumStatusVericacaoCargaWebStore_read, pValor, OrElse<::vx::enums::TEnumStatusVericacaoCargaWebStore>::Give(TEnumStatusVericacaoCargaWebStore_AguardandoImportacao));
}

}  // namespace vx::enums
