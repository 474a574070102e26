// generated from tools/gen/enums data (tables/database_load.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
// Database, data load and middleware codes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"

namespace vx::enums {

// Kind of database server of a connection.
enum TEnumBancoDados : int8_t {
  // This is the zero value, so a zero-initialised TEnumBancoDados reads as bdOracle and not as
  // bdVazio. Code that wants to start from bdVazio has to assign it explicitly.
  bdOracle = 0,
  bdPostgreSQL = 1,
  bdODBC = 2,
  bdOraClient = 3,
  bdFirebird = 4,
  bdSQLServer = 5,
  // The one negative value, and the reason the underlying type is the signed int8_t: with an
  // unsigned type the compiler would reject -1 for this enumerator. A test such as "value >= 0"
  // separates it from the six numbered servers.
  bdVazio = -1,
};

// Explicit specialisation of the EnumInfo template for this enum. It has to be visible before any
// code uses EnumInfo<TEnumBancoDados>, which is why it sits directly below the enum in the same
// header. It holds constants only; static constexpr members are implicitly inline, so several
// source files can include the header without a separate definition.
template <>
struct EnumInfo<TEnumBancoDados> {
  // A view of a string literal, which lives for the whole program, so callers may keep the view
  // without copying the text.
  static constexpr std::string_view kTypeName = "TEnumBancoDados";
  // The enumerators in declaration order, with the length deduced by std::to_array. The index is
  // not the value here: bdVazio is at index 6 but has the value -1. Code that walks the array has
  // to read the element and must not cast the index to the enum.
  static constexpr auto kIdentifiers = std::to_array<TEnumBancoDados>({
      bdOracle,
      bdPostgreSQL,
      bdODBC,
      bdOraClient,
      bdFirebird,
      bdSQLServer,
      bdVazio,
  });
  // Runs parallel to kIdentifiers: the name at index i belongs to the enumerator at index i, so
  // index 5 gives bdSQLServer in both. The texts are the identifiers as spelled in the code, not
  // labels for a user.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "bdOracle",
      "bdPostgreSQL",
      "bdODBC",
      "bdOraClient",
      "bdFirebird",
      "bdSQLServer",
      "bdVazio",
  });
  // Pins both lengths at compile time, so an entry added to one array but not the other stops the
  // build, and so does a change to both without a new count. It compares lengths, not order or
  // spelling. An enumerator added to the enum alone does not trip it, because the count comes from
  // the arrays.
  static_assert(kIdentifiers.size() == 7 && kNames.size() == kIdentifiers.size());
};

// Source from which the checkout data factory loads its records: the database, XML or JSON.
enum TEnumTipoConexao : uint8_t {
  // The values are implicit and follow from position: tcBancoDados is 0, tcXML is 1, tcJSON is 2.
  // A new enumerator placed before tcJSON would move it to 3, so additions that must leave the
  // existing numbers alone belong at the end.
  tcBancoDados,
  tcXML,
  tcJSON,
};

// Same layout as the specialisation for TEnumBancoDados, with a second compile-time check that can
// be made here because the values have no gaps and no negative number.
template <>
struct EnumInfo<TEnumTipoConexao> {
  static constexpr std::string_view kTypeName = "TEnumTipoConexao";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoConexao>({
      tcBancoDados,
      tcXML,
      tcJSON,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tcBancoDados",
      "tcXML",
      "tcJSON",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  // Holds for this enum because index and value agree: element 0 has the value 0, element 1 the
  // value 1, element 2 the value 2. The check is applied to the enums of this header with implicit
  // values, and left out for TEnumBancoDados and TEnumTabelaCargaPOS, whose explicit numbers do
  // not follow the position. It has to stand after kIdentifiers, since a static_assert in a class
  // sees only the members declared above it.
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of a file kept in the database.
enum TEnumArquivoBDTipo : uint8_t {
  // Being first, this is also what a zero-initialised variable holds, so a field that nobody has
  // set reads as TEnumArquivoBDTipo_NaoDefinido.
  TEnumArquivoBDTipo_NaoDefinido,
  // The enumerators are unscoped and land directly in vx::enums. The long type prefix keeps them
  // from colliding with enumerators of the other enums in that namespace.
  TEnumArquivoBDTipo_RemessaCNAB,
};

// Describes an enum of two values; both arrays and the literal 2 in the length check have to grow
// together when a kind is added.
template <>
struct EnumInfo<TEnumArquivoBDTipo> {
  static constexpr std::string_view kTypeName = "TEnumArquivoBDTipo";
  static constexpr auto kIdentifiers = std::to_array<TEnumArquivoBDTipo>({
      TEnumArquivoBDTipo_NaoDefinido,
      TEnumArquivoBDTipo_RemessaCNAB,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumArquivoBDTipo_NaoDefinido",
      "TEnumArquivoBDTipo_RemessaCNAB",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The back-office tables of the data load, each with its fixed table code: the code names the table on the wire of the data load and in the load's status and inconsistency tables.
enum TEnumTabelaCargaPOS : uint16_t {
  // The numbers are explicit and the list is not sorted by them: 34 comes first, then 21, then 24.
  // Position therefore carries no meaning, and reordering the lines changes no code, whereas
  // changing a number changes which table it names. There is no enumerator for 0, so a
  // zero-initialised TEnumTabelaCargaPOS matches none of the tables listed here.
  TEnumTabelaCargaPOS_Participante = 34,
  TEnumTabelaCargaPOS_Endereco = 21,
  TEnumTabelaCargaPOS_Fornecedor = 24,
  TEnumTabelaCargaPOS_ParticipanteContaCorrente = 35,
  TEnumTabelaCargaPOS_ImpostoUF = 26,
  TEnumTabelaCargaPOS_AdicionalProduto = 80,
  TEnumTabelaCargaPOS_Preco = 40,
  TEnumTabelaCargaPOS_Produto = 41,
  TEnumTabelaCargaPOS_EAN = 19,
  TEnumTabelaCargaPOS_Kit = 28,
  TEnumTabelaCargaPOS_Lote = 73,
  TEnumTabelaCargaPOS_Saldo = 77,
  TEnumTabelaCargaPOS_Promocao = 43,
  TEnumTabelaCargaPOS_PlanoFilial = 38,
  TEnumTabelaCargaPOS_ImpostoCidade = 25,
  TEnumTabelaCargaPOS_TabelaPreco = 46,
  TEnumTabelaCargaPOS_ECF = 20,
  TEnumTabelaCargaPOS_Transportadora = 48,
  TEnumTabelaCargaPOS_Marca = 63,
  TEnumTabelaCargaPOS_OsClasse1 = 86,
  TEnumTabelaCargaPOS_OsClasse2 = 87,
  TEnumTabelaCargaPOS_Classe1 = 11,
  TEnumTabelaCargaPOS_Classe2 = 12,
  TEnumTabelaCargaPOS_Classe3 = 13,
  TEnumTabelaCargaPOS_Classe4 = 14,
  TEnumTabelaCargaPOS_Categoria1 = 4,
  TEnumTabelaCargaPOS_Categoria2 = 5,
  TEnumTabelaCargaPOS_Categoria3 = 6,
  TEnumTabelaCargaPOS_Cidade = 10,
  TEnumTabelaCargaPOS_Pais = 33,
  TEnumTabelaCargaPOS_UnidadeFederativa = 49,
  TEnumTabelaCargaPOS_Usuario = 51,
  TEnumTabelaCargaPOS_Serie = 45,
  TEnumTabelaCargaPOS_CFOP = 76,
  TEnumTabelaCargaPOS_Natureza = 30,
  TEnumTabelaCargaPOS_Portador = 39,
  TEnumTabelaCargaPOS_Moeda = 29,
  TEnumTabelaCargaPOS_Cambio = 61,
  TEnumTabelaCargaPOS_Departamento = 18,
  TEnumTabelaCargaPOS_Cartao = 2,
  TEnumTabelaCargaPOS_ContaCorrente = 17,
  TEnumTabelaCargaPOS_Conta = 16,
  TEnumTabelaCargaPOS_SangriaReforco = 44,
  TEnumTabelaCargaPOS_Estoque = 22,
  TEnumTabelaCargaPOS_Gabarito = 62,
  TEnumTabelaCargaPOS_Financeira = 84,
  TEnumTabelaCargaPOS_Feriado = 66,
  TEnumTabelaCargaPOS_Filial = 23,
  TEnumTabelaCargaPOS_Medico = 56,
  TEnumTabelaCargaPOS_MotivoDevolucao = 55,
  TEnumTabelaCargaPOS_Adicional = 78,
  TEnumTabelaCargaPOS_Concorrente = 72,
  TEnumTabelaCargaPOS_MotivoPreco = 71,
  TEnumTabelaCargaPOS_Omnichannel = 91,
  TEnumTabelaCargaPOS_CorrespondenteBancario = 65,
  TEnumTabelaCargaPOS_TipoDeEntrega = 82,
  TEnumTabelaCargaPOS_TipoDeEndereco = 79,
  TEnumTabelaCargaPOS_ObservacaoFiscal = 31,
  TEnumTabelaCargaPOS_UnidadeNegocio = 50,
  TEnumTabelaCargaPOS_GrupoImagem = 60,
  TEnumTabelaCargaPOS_Funcionalidade = 70,
  TEnumTabelaCargaPOS_OutrosMeios = 32,
  TEnumTabelaCargaPOS_Periodo = 93,
  TEnumTabelaCargaPOS_OsSituacao = 88,
  TEnumTabelaCargaPOS_OsFluxo = 89,
  TEnumTabelaCargaPOS_PlanoCartao = 37,
  // Shares the number 83 with TEnumTabelaCargaPOS_PlanoFator further down. To the compiler the two
  // are one value under two names: they compare equal, and a switch that lists both as cases does
  // not compile.
  TEnumTabelaCargaPOS_Fator = 83,
  TEnumTabelaCargaPOS_Plano = 36,
  TEnumTabelaCargaPOS_Indicador = 27,
  TEnumTabelaCargaPOS_CartaoTaxas = 3,
  TEnumTabelaCargaPOS_Configuracao = 15,
  TEnumTabelaCargaPOS_SQL = 69,
  TEnumTabelaCargaPOS_ParametroSistema = 92,
  TEnumTabelaCargaPOS_Credito = 85,
  // The codes from 900 to 906 do not fit in eight bits, nor do 530, 802 and 803. That is why this
  // enum uses uint16_t while the other unsigned enums of the header use uint8_t.
  TEnumTabelaCargaPOS_CampanhaPromocao = 900,
  TEnumTabelaCargaPOS_CampanhaPromocaoGatilho = 901,
  TEnumTabelaCargaPOS_GatilhoProduto = 902,
  TEnumTabelaCargaPOS_GatilhoCliente = 903,
  TEnumTabelaCargaPOS_GatilhoAplicacao = 904,
  TEnumTabelaCargaPOS_CupomDesconto = 905,
  TEnumTabelaCargaPOS_CupomDescontoUso = 906,
  TEnumTabelaCargaPOS_Aliquota = 75,
  TEnumTabelaCargaPOS_Chave = 64,
  TEnumTabelaCargaPOS_NumeracaoNota = 530,
  // Second name for the number 83, after TEnumTabelaCargaPOS_Fator. Once stored as a number,
  // nothing tells which of the two names was used, so code that reads 83 back cannot distinguish
  // them.
  TEnumTabelaCargaPOS_PlanoFator = 83,
  TEnumTabelaCargaPOS_Fidelizacao = 81,
  TEnumTabelaCargaPOS_ProdutoFilial = 42,
  // Stands before 802 in the list; the lists in EnumInfo below keep this declaration order and not
  // the numeric one.
  TEnumTabelaCargaPOS_UniaoDeGrades = 803,
  TEnumTabelaCargaPOS_Exclusao = 802,
};

// Makes the table codes listable at compile time. Because the numbers have gaps, a loop from the
// lowest to the highest code would pass through values without an enumerator; a loop over
// kIdentifiers visits just the declared ones.
template <>
struct EnumInfo<TEnumTabelaCargaPOS> {
  static constexpr std::string_view kTypeName = "TEnumTabelaCargaPOS";
  // Contains 89 entries but 88 distinct values, since 83 appears at index 66 as Fator and again at
  // index 84 as PlanoFator. A search by value from the front stops at index 66, and a loop that
  // does work for each table meets the number 83 twice.
  static constexpr auto kIdentifiers = std::to_array<TEnumTabelaCargaPOS>({
      TEnumTabelaCargaPOS_Participante,
      TEnumTabelaCargaPOS_Endereco,
      TEnumTabelaCargaPOS_Fornecedor,
      TEnumTabelaCargaPOS_ParticipanteContaCorrente,
      TEnumTabelaCargaPOS_ImpostoUF,
      TEnumTabelaCargaPOS_AdicionalProduto,
      TEnumTabelaCargaPOS_Preco,
      TEnumTabelaCargaPOS_Produto,
      TEnumTabelaCargaPOS_EAN,
      TEnumTabelaCargaPOS_Kit,
      TEnumTabelaCargaPOS_Lote,
      TEnumTabelaCargaPOS_Saldo,
      TEnumTabelaCargaPOS_Promocao,
      TEnumTabelaCargaPOS_PlanoFilial,
      TEnumTabelaCargaPOS_ImpostoCidade,
      TEnumTabelaCargaPOS_TabelaPreco,
      TEnumTabelaCargaPOS_ECF,
      TEnumTabelaCargaPOS_Transportadora,
      TEnumTabelaCargaPOS_Marca,
      TEnumTabelaCargaPOS_OsClasse1,
      TEnumTabelaCargaPOS_OsClasse2,
      TEnumTabelaCargaPOS_Classe1,
      TEnumTabelaCargaPOS_Classe2,
      TEnumTabelaCargaPOS_Classe3,
      TEnumTabelaCargaPOS_Classe4,
      TEnumTabelaCargaPOS_Categoria1,
      TEnumTabelaCargaPOS_Categoria2,
      TEnumTabelaCargaPOS_Categoria3,
      TEnumTabelaCargaPOS_Cidade,
      TEnumTabelaCargaPOS_Pais,
      TEnumTabelaCargaPOS_UnidadeFederativa,
      TEnumTabelaCargaPOS_Usuario,
      TEnumTabelaCargaPOS_Serie,
      TEnumTabelaCargaPOS_CFOP,
      TEnumTabelaCargaPOS_Natureza,
      TEnumTabelaCargaPOS_Portador,
      TEnumTabelaCargaPOS_Moeda,
      TEnumTabelaCargaPOS_Cambio,
      TEnumTabelaCargaPOS_Departamento,
      TEnumTabelaCargaPOS_Cartao,
      TEnumTabelaCargaPOS_ContaCorrente,
      TEnumTabelaCargaPOS_Conta,
      TEnumTabelaCargaPOS_SangriaReforco,
      TEnumTabelaCargaPOS_Estoque,
      TEnumTabelaCargaPOS_Gabarito,
      TEnumTabelaCargaPOS_Financeira,
      TEnumTabelaCargaPOS_Feriado,
      TEnumTabelaCargaPOS_Filial,
      TEnumTabelaCargaPOS_Medico,
      TEnumTabelaCargaPOS_MotivoDevolucao,
      TEnumTabelaCargaPOS_Adicional,
      TEnumTabelaCargaPOS_Concorrente,
      TEnumTabelaCargaPOS_MotivoPreco,
      TEnumTabelaCargaPOS_Omnichannel,
      TEnumTabelaCargaPOS_CorrespondenteBancario,
      TEnumTabelaCargaPOS_TipoDeEntrega,
      TEnumTabelaCargaPOS_TipoDeEndereco,
      TEnumTabelaCargaPOS_ObservacaoFiscal,
      TEnumTabelaCargaPOS_UnidadeNegocio,
      TEnumTabelaCargaPOS_GrupoImagem,
      TEnumTabelaCargaPOS_Funcionalidade,
      TEnumTabelaCargaPOS_OutrosMeios,
      TEnumTabelaCargaPOS_Periodo,
      TEnumTabelaCargaPOS_OsSituacao,
      TEnumTabelaCargaPOS_OsFluxo,
      TEnumTabelaCargaPOS_PlanoCartao,
      TEnumTabelaCargaPOS_Fator,
      TEnumTabelaCargaPOS_Plano,
      TEnumTabelaCargaPOS_Indicador,
      TEnumTabelaCargaPOS_CartaoTaxas,
      TEnumTabelaCargaPOS_Configuracao,
      TEnumTabelaCargaPOS_SQL,
      TEnumTabelaCargaPOS_ParametroSistema,
      TEnumTabelaCargaPOS_Credito,
      TEnumTabelaCargaPOS_CampanhaPromocao,
      TEnumTabelaCargaPOS_CampanhaPromocaoGatilho,
      TEnumTabelaCargaPOS_GatilhoProduto,
      TEnumTabelaCargaPOS_GatilhoCliente,
      TEnumTabelaCargaPOS_GatilhoAplicacao,
      TEnumTabelaCargaPOS_CupomDesconto,
      TEnumTabelaCargaPOS_CupomDescontoUso,
      TEnumTabelaCargaPOS_Aliquota,
      TEnumTabelaCargaPOS_Chave,
      TEnumTabelaCargaPOS_NumeracaoNota,
      TEnumTabelaCargaPOS_PlanoFator,
      TEnumTabelaCargaPOS_Fidelizacao,
      TEnumTabelaCargaPOS_ProdutoFilial,
      TEnumTabelaCargaPOS_UniaoDeGrades,
      TEnumTabelaCargaPOS_Exclusao,
  });
  // Index by index the counterpart of kIdentifiers. For the number 83 there are two names, at
  // index 66 and index 84, so a forward lookup from value to name yields
  // TEnumTabelaCargaPOS_Fator. The reverse lookup by name is unambiguous, because each name occurs
  // once.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTabelaCargaPOS_Participante",
      "TEnumTabelaCargaPOS_Endereco",
      "TEnumTabelaCargaPOS_Fornecedor",
      "TEnumTabelaCargaPOS_ParticipanteContaCorrente",
      "TEnumTabelaCargaPOS_ImpostoUF",
      "TEnumTabelaCargaPOS_AdicionalProduto",
      "TEnumTabelaCargaPOS_Preco",
      "TEnumTabelaCargaPOS_Produto",
      "TEnumTabelaCargaPOS_EAN",
      "TEnumTabelaCargaPOS_Kit",
      "TEnumTabelaCargaPOS_Lote",
      "TEnumTabelaCargaPOS_Saldo",
      "TEnumTabelaCargaPOS_Promocao",
      "TEnumTabelaCargaPOS_PlanoFilial",
      "TEnumTabelaCargaPOS_ImpostoCidade",
      "TEnumTabelaCargaPOS_TabelaPreco",
      "TEnumTabelaCargaPOS_ECF",
      "TEnumTabelaCargaPOS_Transportadora",
      "TEnumTabelaCargaPOS_Marca",
      "TEnumTabelaCargaPOS_OsClasse1",
      "TEnumTabelaCargaPOS_OsClasse2",
      "TEnumTabelaCargaPOS_Classe1",
      "TEnumTabelaCargaPOS_Classe2",
      "TEnumTabelaCargaPOS_Classe3",
      "TEnumTabelaCargaPOS_Classe4",
      "TEnumTabelaCargaPOS_Categoria1",
      "TEnumTabelaCargaPOS_Categoria2",
      "TEnumTabelaCargaPOS_Categoria3",
      "TEnumTabelaCargaPOS_Cidade",
      "TEnumTabelaCargaPOS_Pais",
      "TEnumTabelaCargaPOS_UnidadeFederativa",
      "TEnumTabelaCargaPOS_Usuario",
      "TEnumTabelaCargaPOS_Serie",
      "TEnumTabelaCargaPOS_CFOP",
      "TEnumTabelaCargaPOS_Natureza",
      "TEnumTabelaCargaPOS_Portador",
      "TEnumTabelaCargaPOS_Moeda",
      "TEnumTabelaCargaPOS_Cambio",
      "TEnumTabelaCargaPOS_Departamento",
      "TEnumTabelaCargaPOS_Cartao",
      "TEnumTabelaCargaPOS_ContaCorrente",
      "TEnumTabelaCargaPOS_Conta",
      "TEnumTabelaCargaPOS_SangriaReforco",
      "TEnumTabelaCargaPOS_Estoque",
      "TEnumTabelaCargaPOS_Gabarito",
      "TEnumTabelaCargaPOS_Financeira",
      "TEnumTabelaCargaPOS_Feriado",
      "TEnumTabelaCargaPOS_Filial",
      "TEnumTabelaCargaPOS_Medico",
      "TEnumTabelaCargaPOS_MotivoDevolucao",
      "TEnumTabelaCargaPOS_Adicional",
      "TEnumTabelaCargaPOS_Concorrente",
      "TEnumTabelaCargaPOS_MotivoPreco",
      "TEnumTabelaCargaPOS_Omnichannel",
      "TEnumTabelaCargaPOS_CorrespondenteBancario",
      "TEnumTabelaCargaPOS_TipoDeEntrega",
      "TEnumTabelaCargaPOS_TipoDeEndereco",
      "TEnumTabelaCargaPOS_ObservacaoFiscal",
      "TEnumTabelaCargaPOS_UnidadeNegocio",
      "TEnumTabelaCargaPOS_GrupoImagem",
      "TEnumTabelaCargaPOS_Funcionalidade",
      "TEnumTabelaCargaPOS_OutrosMeios",
      "TEnumTabelaCargaPOS_Periodo",
      "TEnumTabelaCargaPOS_OsSituacao",
      "TEnumTabelaCargaPOS_OsFluxo",
      "TEnumTabelaCargaPOS_PlanoCartao",
      "TEnumTabelaCargaPOS_Fator",
      "TEnumTabelaCargaPOS_Plano",
      "TEnumTabelaCargaPOS_Indicador",
      "TEnumTabelaCargaPOS_CartaoTaxas",
      "TEnumTabelaCargaPOS_Configuracao",
      "TEnumTabelaCargaPOS_SQL",
      "TEnumTabelaCargaPOS_ParametroSistema",
      "TEnumTabelaCargaPOS_Credito",
      "TEnumTabelaCargaPOS_CampanhaPromocao",
      "TEnumTabelaCargaPOS_CampanhaPromocaoGatilho",
      "TEnumTabelaCargaPOS_GatilhoProduto",
      "TEnumTabelaCargaPOS_GatilhoCliente",
      "TEnumTabelaCargaPOS_GatilhoAplicacao",
      "TEnumTabelaCargaPOS_CupomDesconto",
      "TEnumTabelaCargaPOS_CupomDescontoUso",
      "TEnumTabelaCargaPOS_Aliquota",
      "TEnumTabelaCargaPOS_Chave",
      "TEnumTabelaCargaPOS_NumeracaoNota",
      "TEnumTabelaCargaPOS_PlanoFator",
      "TEnumTabelaCargaPOS_Fidelizacao",
      "TEnumTabelaCargaPOS_ProdutoFilial",
      "TEnumTabelaCargaPOS_UniaoDeGrades",
      "TEnumTabelaCargaPOS_Exclusao",
  });
  // Counts entries, not distinct numbers, so the shared code 83 counts twice towards the 89. The
  // numbering check of the other specialisations cannot stand here: index 0 already holds 34.
  static_assert(kIdentifiers.size() == 89 && kNames.size() == kIdentifiers.size());
};

// Import state of a record of the data load.
enum TEnumStatusImportacao : uint8_t {
  // Value 0, so a record whose state was zero-initialised counts as siImportar; siOk is 1 and
  // siErro is 2, and both have to be set explicitly.
  siImportar,
  siOk,
  siErro,
};

// Ties the three import states to their names. Since index and value agree, kNames can be indexed
// directly with a valid state: siErro is 2 and kNames[2] is "siErro".
template <>
struct EnumInfo<TEnumStatusImportacao> {
  static constexpr std::string_view kTypeName = "TEnumStatusImportacao";
  static constexpr auto kIdentifiers = std::to_array<TEnumStatusImportacao>({
      siImportar,
      siOk,
      siErro,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "siImportar",
      "siOk",
      "siErro",
  });
  // A fourth state would need an entry in each array and the literal raised to 4 before the header
  // compiles again.
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of an entry of the middleware log.
enum TEnumTipoLogMiddleware : uint8_t {
  // The values run from 0 to 2 in the order listed. With TEnumTipoLogMiddleware_Operacao at 0, an
  // entry whose kind was left zero-initialised looks like an ordinary operation and not like a
  // warning or an error.
  TEnumTipoLogMiddleware_Operacao,
  TEnumTipoLogMiddleware_Aviso,
  TEnumTipoLogMiddleware_Erro,
};

// Lookup data for the kinds of log entry. A number taken from outside has to be checked against
// kNames.size() before it is used as an index, because an enum variable can hold any value of its
// uint8_t type.
template <>
struct EnumInfo<TEnumTipoLogMiddleware> {
  static constexpr std::string_view kTypeName = "TEnumTipoLogMiddleware";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoLogMiddleware>({
      TEnumTipoLogMiddleware_Operacao,
      TEnumTipoLogMiddleware_Aviso,
      TEnumTipoLogMiddleware_Erro,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoLogMiddleware_Operacao",
      "TEnumTipoLogMiddleware_Aviso",
      "TEnumTipoLogMiddleware_Erro",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Origin of an entry of the middleware log: the middleware itself or one of its integrations with outside platforms.
enum TEnumOrigemLogMiddleware : uint8_t {
  // The middleware itself is 0 and the integrations follow as 1 to 8 in the order listed. A new
  // integration added at the end takes 9 and leaves the numbers of the existing origins as they
  // are; one inserted in the middle renumbers those after it.
  TEnumOrigemLogMiddleware_Middleware,
  TEnumOrigemLogMiddleware_IntegracaoZevu,
  TEnumOrigemLogMiddleware_IntegracaoMercos,
  TEnumOrigemLogMiddleware_IntegracaoTarvo,
  TEnumOrigemLogMiddleware_IntegracaoConsistem,
  TEnumOrigemLogMiddleware_IntegracaoMagazord,
  TEnumOrigemLogMiddleware_IntegracaoGimplus,
  TEnumOrigemLogMiddleware_IntegracaoFraga,
  TEnumOrigemLogMiddleware_IntegracaoWebStore,
};

// Lists nine origins. The middleware's own entry is at index 0, so a loop meant for the
// integrations alone starts at index 1.
template <>
struct EnumInfo<TEnumOrigemLogMiddleware> {
  static constexpr std::string_view kTypeName = "TEnumOrigemLogMiddleware";
  static constexpr auto kIdentifiers = std::to_array<TEnumOrigemLogMiddleware>({
      TEnumOrigemLogMiddleware_Middleware,
      TEnumOrigemLogMiddleware_IntegracaoZevu,
      TEnumOrigemLogMiddleware_IntegracaoMercos,
      TEnumOrigemLogMiddleware_IntegracaoTarvo,
      TEnumOrigemLogMiddleware_IntegracaoConsistem,
      TEnumOrigemLogMiddleware_IntegracaoMagazord,
      TEnumOrigemLogMiddleware_IntegracaoGimplus,
      TEnumOrigemLogMiddleware_IntegracaoFraga,
      TEnumOrigemLogMiddleware_IntegracaoWebStore,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumOrigemLogMiddleware_Middleware",
      "TEnumOrigemLogMiddleware_IntegracaoZevu",
      "TEnumOrigemLogMiddleware_IntegracaoMercos",
      "TEnumOrigemLogMiddleware_IntegracaoTarvo",
      "TEnumOrigemLogMiddleware_IntegracaoConsistem",
      "TEnumOrigemLogMiddleware_IntegracaoMagazord",
      "TEnumOrigemLogMiddleware_IntegracaoGimplus",
      "TEnumOrigemLogMiddleware_IntegracaoFraga",
      "TEnumOrigemLogMiddleware_IntegracaoWebStore",
  });
  static_assert(kIdentifiers.size() == 9 && kNames.size() == kIdentifiers.size());
  // Catches an array order that differs from the enum's: swapping two origins in kIdentifiers
  // keeps the length at 9 but breaks the match between index and value. The names have no such
  // check, so their order has to be compared by eye.
  static_assert(NumberedFromZero(kIdentifiers));
};

// How much a middleware session returns.
enum TEnumConexaoMiddlewareTipoRetorno : uint8_t {
  // The zero value, so a zero-initialised setting asks for the simple return; the complete one has
  // to be chosen explicitly.
  TEnumConexaoMiddlewareTipoRetorno_Simples,
  TEnumConexaoMiddlewareTipoRetorno_Completo,
};

// With two values, 0 and 1, this enum converts implicitly to bool, as unscoped enums do. Comparing
// against the enumerator keeps such code correct if a third value is ever added.
template <>
struct EnumInfo<TEnumConexaoMiddlewareTipoRetorno> {
  static constexpr std::string_view kTypeName = "TEnumConexaoMiddlewareTipoRetorno";
  static constexpr auto kIdentifiers = std::to_array<TEnumConexaoMiddlewareTipoRetorno>({
      TEnumConexaoMiddlewareTipoRetorno_Simples,
      TEnumConexaoMiddlewareTipoRetorno_Completo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumConexaoMiddlewareTipoRetorno_Simples",
      "TEnumConexaoMiddlewareTipoRetorno_Completo",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Result code of an API call: the code member of the result envelope of the local JSON API.
enum TEnumAPIResultCod : uint8_t {
  // Zero stands for an undefined result and not for success. A test such as "code == 0" therefore
  // says that no specific code was set, and by itself says nothing about whether the call
  // succeeded.
  TEnumAPIResultCodNaoDefinido,
  TEnumAPIResultCodEventoNaoLocalizado,
  TEnumAPIResultCodGuardaNaoLocalizada,
  TEnumAPIResultCodNotaDenegada,
  TEnumAPIResultCodPDVJaExiste,
  TEnumAPIResultCodNotaNaoConstaNaSefaz,
  TEnumAPIResultCodNotaJaInutilizada,
  TEnumAPIResultCodNFeRejeicaoCadastral,
  TEnumAPIResultCodNFeRejeicaoErro,
  TEnumAPIResultCodNFeSefazOffline,
  // Has the value 10, the highest of the eleven codes. Appending after it leaves the codes from 0
  // to 10 unchanged.
  TEnumAPIResultCodConsultaSemDados,
};

// Connects the result codes with their identifiers. The names in this enum have no underscore
// between the type name and the rest, so code that splits a name at an underscore gets nothing
// useful here.
template <>
struct EnumInfo<TEnumAPIResultCod> {
  static constexpr std::string_view kTypeName = "TEnumAPIResultCod";
  static constexpr auto kIdentifiers = std::to_array<TEnumAPIResultCod>({
      TEnumAPIResultCodNaoDefinido,
      TEnumAPIResultCodEventoNaoLocalizado,
      TEnumAPIResultCodGuardaNaoLocalizada,
      TEnumAPIResultCodNotaDenegada,
      TEnumAPIResultCodPDVJaExiste,
      TEnumAPIResultCodNotaNaoConstaNaSefaz,
      TEnumAPIResultCodNotaJaInutilizada,
      TEnumAPIResultCodNFeRejeicaoCadastral,
      TEnumAPIResultCodNFeRejeicaoErro,
      TEnumAPIResultCodNFeSefazOffline,
      TEnumAPIResultCodConsultaSemDados,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumAPIResultCodNaoDefinido",
      "TEnumAPIResultCodEventoNaoLocalizado",
      "TEnumAPIResultCodGuardaNaoLocalizada",
      "TEnumAPIResultCodNotaDenegada",
      "TEnumAPIResultCodPDVJaExiste",
      "TEnumAPIResultCodNotaNaoConstaNaSefaz",
      "TEnumAPIResultCodNotaJaInutilizada",
      "TEnumAPIResultCodNFeRejeicaoCadastral",
      "TEnumAPIResultCodNFeRejeicaoErro",
      "TEnumAPIResultCodNFeSefazOffline",
      "TEnumAPIResultCodConsultaSemDados",
  });
  static_assert(kIdentifiers.size() == 11 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Scheduled back-office jobs.
enum TEnumJobs : uint8_t {
  // Zero is a real job here, since the enum has no undefined value. A zero-initialised TEnumJobs
  // therefore names this job, and "no job" has to be represented outside the enum, for instance
  // with std::optional.
  TEnumJobs_JobMaterializaCustoVenda,
  TEnumJobs_JobClassificaAbcXyz,
};

// Both jobs can be listed through kIdentifiers, so code that walks the array picks up a job added
// later without a change of its own.
template <>
struct EnumInfo<TEnumJobs> {
  static constexpr std::string_view kTypeName = "TEnumJobs";
  static constexpr auto kIdentifiers = std::to_array<TEnumJobs>({
      TEnumJobs_JobMaterializaCustoVenda,
      TEnumJobs_JobClassificaAbcXyz,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumJobs_JobMaterializaCustoVenda",
      "TEnumJobs_JobClassificaAbcXyz",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of change to apply to a stored record.
enum TEnumTipoOperacaoDAO : uint8_t {
  // Zero is the insert, so an operation left zero-initialised would be taken for todInsert. There
  // is no neutral value, and the caller has to set the operation before the record is handled.
  todInsert,
  todUpdate,
  todDelete,
};

// The three operations are numbered 0, 1 and 2, which lets a valid operation serve directly as an
// index into an array of three handlers.
template <>
struct EnumInfo<TEnumTipoOperacaoDAO> {
  static constexpr std::string_view kTypeName = "TEnumTipoOperacaoDAO";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoOperacaoDAO>({
      todInsert,
      todUpdate,
      todDelete,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "todInsert",
      "todUpdate",
      "todDelete",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Value type of a system configuration parameter of the data load.
enum TEnumParamCfgSistemaTipo : uint8_t {
  // Takes the value 0, so a parameter whose type has not been filled in reads as
  // TEnumParamCfgSistemaTipo_NaoInformado and not as text.
  TEnumParamCfgSistemaTipo_NaoInformado,
  TEnumParamCfgSistemaTipo_Texto,
  // Kept apart from TEnumParamCfgSistemaTipo_Inteiro: the two have the values 2 and 3, so code
  // that accepts any number has to test for both.
  TEnumParamCfgSistemaTipo_Numerico,
  TEnumParamCfgSistemaTipo_Inteiro,
  TEnumParamCfgSistemaTipo_Booleano,
  TEnumParamCfgSistemaTipo_Data,
};

// Holds six entries including the one for a type not given; a list of the usable types has to
// leave out index 0.
template <>
struct EnumInfo<TEnumParamCfgSistemaTipo> {
  static constexpr std::string_view kTypeName = "TEnumParamCfgSistemaTipo";
  static constexpr auto kIdentifiers = std::to_array<TEnumParamCfgSistemaTipo>({
      TEnumParamCfgSistemaTipo_NaoInformado,
      TEnumParamCfgSistemaTipo_Texto,
      TEnumParamCfgSistemaTipo_Numerico,
      TEnumParamCfgSistemaTipo_Inteiro,
      TEnumParamCfgSistemaTipo_Booleano,
      TEnumParamCfgSistemaTipo_Data,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumParamCfgSistemaTipo_NaoInformado",
      "TEnumParamCfgSistemaTipo_Texto",
      "TEnumParamCfgSistemaTipo_Numerico",
      "TEnumParamCfgSistemaTipo_Inteiro",
      "TEnumParamCfgSistemaTipo_Booleano",
      "TEnumParamCfgSistemaTipo_Data",
  });
  static_assert(kIdentifiers.size() == 6 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of stock operation in the Magazord platform.
enum TEnumTipoDaOperacaoMagazord : uint8_t {
  // The adjustment is 0, the entry 1 and the exit 2. Without a neutral value, a zero-initialised
  // variable counts as an adjustment.
  TEnumTipoDaOperacaoMagazord_Ajuste,
  TEnumTipoDaOperacaoMagazord_Entrada,
  TEnumTipoDaOperacaoMagazord_Saida,
};

// Lists the three stock operations. The converter struct below offers a conversion to an integer
// for this enum, while its identifiers are available here.
template <>
struct EnumInfo<TEnumTipoDaOperacaoMagazord> {
  static constexpr std::string_view kTypeName = "TEnumTipoDaOperacaoMagazord";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoDaOperacaoMagazord>({
      TEnumTipoDaOperacaoMagazord_Ajuste,
      TEnumTipoDaOperacaoMagazord_Entrada,
      TEnumTipoDaOperacaoMagazord_Saida,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoDaOperacaoMagazord_Ajuste",
      "TEnumTipoDaOperacaoMagazord_Entrada",
      "TEnumTipoDaOperacaoMagazord_Saida",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Channel from which a pre-sale order came: app, site or home.
enum TEnumSistemaOrigem : uint8_t {
  // The short prefix "op" is all that separates these names from others in vx::enums, because the
  // enumerators are unscoped. A second enum in the same namespace could not declare opApp, opSite
  // or opHome again.
  opApp,
  opSite,
  opHome,
};

// Last of the specialisations. The channels are 0, 1 and 2, so an order without a set channel
// reads as opApp if its field was zero-initialised.
template <>
struct EnumInfo<TEnumSistemaOrigem> {
  static constexpr std::string_view kTypeName = "TEnumSistemaOrigem";
  static constexpr auto kIdentifiers = std::to_array<TEnumSistemaOrigem>({
      opApp,
      opSite,
      opHome,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "opApp",
      "opSite",
      "opHome",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsDatabaseLoad {
  // The functions of this struct are static, so they are called without an object and share no
  // state through one. The int32_t result has room for the -1 of bdVazio as well as for 0 to 5, so
  // callers have to keep the number in a signed type.
  static int32_t BancoDadosToInt(::vx::enums::TEnumBancoDados pEnum);
  static ::vx::enums::TEnumBancoDados BancoDadosFromInt(int32_t pValor);
  static std::string BancoDadosToStr(::vx::enums::TEnumBancoDados pEnum);
  // The text is passed as a view and the result is a plain enum value, so nothing returned refers
  // to the caller's buffer. The view needs no terminating zero, which lets callers pass part of a
  // longer string.
  static ::vx::enums::TEnumBancoDados BancoDadosFromStr(std::string_view pValor);
  static std::string BancoDados(::vx::enums::TEnumBancoDados pEnum);
  // A new selection list that the caller owns.
  static TListaParLista BancoDadosGetList();
  static int32_t TipoConexaoToInt(::vx::enums::TEnumTipoConexao pEnum);
  static ::vx::enums::TEnumTipoConexao TipoConexaoFromInt(int32_t pValor);
  // Returns a std::string by value, which belongs to the caller. This enum is converted to and
  // from a number here, and to text in one direction; there is no parse from text for it in this
  // struct.
  static std::string TipoConexao(::vx::enums::TEnumTipoConexao pEnum);
  static std::string ArquivoBDTipoToStr(::vx::enums::TEnumArquivoBDTipo pEnum);
  // This enum is exchanged as text and not as a number: the struct pairs this parse with
  // ArquivoBDTipoToStr and offers no integer conversion.
  static ::vx::enums::TEnumArquivoBDTipo ArquivoBDTipoFromStr(std::string_view pValor);
  static std::string ArquivoBDTipo(::vx::enums::TEnumArquivoBDTipo pEnum);
  // The int32_t result can hold the whole range of uint16_t, so no table code is cut off. Fator
  // and PlanoFator go in as the same value and cannot give different numbers.
  static int32_t TabelaCargaPOSToInt(::vx::enums::TEnumTabelaCargaPOS pEnum);
  // Unchecked: any integer becomes the uint16_t value with that number.
  static ::vx::enums::TEnumTabelaCargaPOS TabelaCargaPOSFromInt(int32_t pValor);
  // Goes from text straight to a number and not to the enum. A caller that needs a
  // TEnumTabelaCargaPOS has to pass the result on through TabelaCargaPOSFromInt, which accepts
  // numbers without an enumerator, so a check against the known tables is left to the caller.
  static int32_t TabelaCargaPOSFromStrToInt(std::string_view pValor);
  static int32_t StatusImportacaoToInt(::vx::enums::TEnumStatusImportacao pEnum);
  static ::vx::enums::TEnumStatusImportacao StatusImportacaoFromInt(int32_t pValor);
  static std::string StatusImportacao(::vx::enums::TEnumStatusImportacao pEnum);
  static int32_t TipoLogMiddlewareToInt(::vx::enums::TEnumTipoLogMiddleware pEnum);
  static ::vx::enums::TEnumTipoLogMiddleware TipoLogMiddlewareFromInt(int32_t pValor);
  static std::string TipoLogMiddleware(::vx::enums::TEnumTipoLogMiddleware pEnum);
  static int32_t OrigemLogMiddlewareToInt(::vx::enums::TEnumOrigemLogMiddleware pEnum);
  static ::vx::enums::TEnumOrigemLogMiddleware OrigemLogMiddlewareFromInt(int32_t pValor);
  static std::string OrigemLogMiddleware(::vx::enums::TEnumOrigemLogMiddleware pEnum);
  // The session's return kind has text converters in both directions and a third function for its
  // plain name; callers that store it keep text, not a number.
  static std::string ConexaoMiddlewareTipoRetornoToStr(::vx::enums::TEnumConexaoMiddlewareTipoRetorno pEnum);
  static ::vx::enums::TEnumConexaoMiddlewareTipoRetorno ConexaoMiddlewareTipoRetornoFromStr(std::string_view pValor);
  static std::string ConexaoMiddlewareTipoRetorno(::vx::enums::TEnumConexaoMiddlewareTipoRetorno pEnum);
  static std::string APIResultCodToStr(::vx::enums::TEnumAPIResultCod pEnum);
  static ::vx::enums::TEnumAPIResultCod APIResultCodFromStr(std::string_view pValor);
  // One-way conversion: a job can be turned into text, but this struct has no function that turns
  // the text back into a TEnumJobs.
  static std::string JobsToStr(::vx::enums::TEnumJobs pEnum);
  static std::string TipoOperacaoDAO(::vx::enums::TEnumTipoOperacaoDAO pEnum);
  static std::string ParamCfgSistemaTipoToStr(::vx::enums::TEnumParamCfgSistemaTipo pEnum);
  static ::vx::enums::TEnumParamCfgSistemaTipo ParamCfgSistemaTipoFromStr(std::string_view pValor);
  static std::string ParamCfgSistemaTipo(::vx::enums::TEnumParamCfgSistemaTipo pEnum);
  // The function name leaves out the platform suffix of the enum it takes. The parameter type
  // shows which operations are meant, and the conversion runs in one direction.
  static int32_t TipoDaOperacaoToInt(::vx::enums::TEnumTipoDaOperacaoMagazord pEnum);
  static std::string SistemaOrigemToStr(::vx::enums::TEnumSistemaOrigem pEnum);
  static ::vx::enums::TEnumSistemaOrigem SistemaOrigemFromStr(std::string_view pValor);
  static std::string SistemaOrigem(::vx::enums::TEnumSistemaOrigem pEnum);
};

}  // namespace vx::enums
