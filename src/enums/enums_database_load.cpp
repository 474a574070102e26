// generated from tools/gen/enums data (tables/database_load.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_database_load.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// Converts a group of enums to and from integers, short text codes and display captions by looking
// them up in constexpr tables. The tables sit in the anonymous namespace, and the
// EnumsDatabaseLoad methods below pair one with a lookup helper and an OrElse policy for values
// that find no entry: Give supplies a substitute, Fail reports a Message. Where one table serves
// both directions, an edit to it changes reading and writing together; where reading has its own
// table, the two must be kept in step by hand. The static_asserts check the tables while
// compiling. Nothing here holds mutable state, so the methods can be called in any order.
constexpr auto kTEnumBancoDados_int = std::to_array<Entry<::vx::enums::TEnumBancoDados, int32_t>>({
    {bdOracle, 0},
    {bdPostgreSQL, 1},
    {bdODBC, 2},
    {bdOraClient, 3},
    {bdFirebird, 4},
    {bdSQLServer, 5},
    {bdVazio, -1},
});
// Compile-time guard on the table above: an enumerator left without an entry stops the build
// instead of surfacing at run time as the OrElse policy of the methods that use the table.
static_assert(CoversAll(kTEnumBancoDados_int));

// Used for writing only. Reading goes through the separate table below, so a spelling changed here
// must also be accepted there, or text written by BancoDadosToStr would read back as bdVazio.
constexpr auto kTEnumBancoDados_code = std::to_array<Entry<::vx::enums::TEnumBancoDados, std::string_view>>({
    {bdOracle, "ORA"},
    {bdPostgreSQL, "PG"},
    {bdODBC, "ODBC"},
    {bdOraClient, "OraClient"},
    {bdFirebird, "Firebird"},
    {bdSQLServer, "SQLServer"},
    {bdVazio, ""},
});
static_assert(CoversAll(kTEnumBancoDados_code));

// Accepts more spellings than are written. "ORA" and "Oracle" both read as bdOracle, but
// BancoDadosToStr writes bdOracle as "ORA", so a value that came in as "Oracle" goes out again as
// "ORA".
constexpr auto kTEnumBancoDados_BancoDadosFromStr = std::to_array<Entry<::vx::enums::TEnumBancoDados, std::string_view>>({
    {bdOracle, "ORA"},
    {bdOracle, "Oracle"},
    {bdPostgreSQL, "PG"},
    {bdPostgreSQL, "PostgreSQL"},
    {bdODBC, "ODBC"},
    {bdOraClient, "OraClient"},
    {bdFirebird, "Firebird"},
    {bdSQLServer, "SQLServer"},
    {bdVazio, ""},
});
// Enumerators repeat here, so the check is an exact count plus order: seven enumerators and two
// extra spellings make 9. The alternatives flag permits the repeated enumerators. Adding a
// spelling means raising the count and placing it beside its enumerator's other entries.
static_assert(kTEnumBancoDados_BancoDadosFromStr.size() == 9 && InDeclarationOrder(kTEnumBancoDados_BancoDadosFromStr, /*alternatives=*/true));

// Shared by BancoDados and BancoDadosGetList. "Nenhum" is a caption only: it is not among the
// spellings in the reading table, so BancoDadosFromStr reaches bdVazio for it through the
// fallback, not through a match.
constexpr auto kTEnumBancoDados_desc = std::to_array<Entry<::vx::enums::TEnumBancoDados, std::string_view>>({
    {bdOracle, "Oracle"},
    {bdPostgreSQL, "PostgreSQL"},
    {bdODBC, "ODBC"},
    {bdOraClient, "OraClient"},
    {bdFirebird, "Firebird"},
    {bdSQLServer, "SQLServer"},
    {bdVazio, "Nenhum"},
});
static_assert(CoversAll(kTEnumBancoDados_desc));

// Sets the order of BancoDadosGetList. bdVazio leads here although it closes the other tables, so
// the listed numbers run -1, 0, 1, 2, 3, 4, 5.
constexpr auto kTEnumBancoDados_list = std::to_array<::vx::enums::TEnumBancoDados>({
    bdVazio,
    bdOracle,
    bdPostgreSQL,
    bdODBC,
    bdOraClient,
    bdFirebird,
    bdSQLServer,
});
// Pins the number of choices only; a duplicate that replaced another enumerator would still count
// as 7. A new database type has to be added to the list as well as to the lookup tables.
static_assert(kTEnumBancoDados_list.size() == 7);

// Read in both directions, so the numbers must stay distinct for TipoConexaoFromInt to undo
// TipoConexaoToInt.
constexpr auto kTEnumTipoConexao_int = std::to_array<Entry<::vx::enums::TEnumTipoConexao, int32_t>>({
    {tcBancoDados, 0},
    {tcXML, 1},
    {tcJSON, 2},
});
static_assert(CoversAll(kTEnumTipoConexao_int));

// Captions have no reading counterpart here, so their wording can change without affecting the
// integer conversion.
constexpr auto kTEnumTipoConexao_desc = std::to_array<Entry<::vx::enums::TEnumTipoConexao, std::string_view>>({
    {tcBancoDados, "Banco de Dados"},
    {tcXML, "XML"},
    {tcJSON, "JSON"},
});
static_assert(CoversAll(kTEnumTipoConexao_desc));

// Used for writing only; ArquivoBDTipoFromStr has a narrower table of its own.
constexpr auto kTEnumArquivoBDTipo_code = std::to_array<Entry<::vx::enums::TEnumArquivoBDTipo, std::string_view>>({
    {TEnumArquivoBDTipo_NaoDefinido, "N"},
    {TEnumArquivoBDTipo_RemessaCNAB, "R"},
});
static_assert(CoversAll(kTEnumArquivoBDTipo_code));

// Reading recognises just "R". The "N" that ArquivoBDTipoToStr writes for
// TEnumArquivoBDTipo_NaoDefinido has no entry here, so it ends in the Fail policy of
// ArquivoBDTipoFromStr.
constexpr auto kTEnumArquivoBDTipo_ArquivoBDTipoFromStr = std::to_array<Entry<::vx::enums::TEnumArquivoBDTipo, std::string_view>>({
    {TEnumArquivoBDTipo_RemessaCNAB, "R"},
});
// CoversAll cannot be used because one enumerator is left out on purpose of the table; the exact
// size keeps that partial coverage from changing unnoticed.
static_assert(kTEnumArquivoBDTipo_ArquivoBDTipoFromStr.size() == 1 && InDeclarationOrder(kTEnumArquivoBDTipo_ArquivoBDTipoFromStr));

// Each caption starts with the code letter from the writing table, so a changed code has to be
// changed in both places.
constexpr auto kTEnumArquivoBDTipo_desc = std::to_array<Entry<::vx::enums::TEnumArquivoBDTipo, std::string_view>>({
    {TEnumArquivoBDTipo_NaoDefinido, "N - Não definido"},
    {TEnumArquivoBDTipo_RemessaCNAB, "R - Remessa CNAB"},
});
static_assert(CoversAll(kTEnumArquivoBDTipo_desc));

// Names are kept in capitals because TabelaCargaPOSFromStrToInt matches with upperCase set. They
// cannot be derived from the enumerator names: TEnumTabelaCargaPOS_CartaoTaxas is matched as
// "CARTAOTAXA", without the final S. The position of an entry does not determine its number, which
// comes from the enumerator itself.
constexpr auto kTEnumTabelaCargaPOS_name = std::to_array<Entry<::vx::enums::TEnumTabelaCargaPOS, std::string_view>>({
    {TEnumTabelaCargaPOS_Participante, "PARTICIPANTE"},
    {TEnumTabelaCargaPOS_Endereco, "ENDERECO"},
    {TEnumTabelaCargaPOS_Fornecedor, "FORNECEDOR"},
    {TEnumTabelaCargaPOS_ParticipanteContaCorrente, "PARTICIPANTECONTACORRENTE"},
    {TEnumTabelaCargaPOS_ImpostoUF, "IMPOSTOUF"},
    {TEnumTabelaCargaPOS_AdicionalProduto, "ADICIONALPRODUTO"},
    {TEnumTabelaCargaPOS_Preco, "PRECO"},
    {TEnumTabelaCargaPOS_Produto, "PRODUTO"},
    {TEnumTabelaCargaPOS_EAN, "EAN"},
    {TEnumTabelaCargaPOS_Kit, "KIT"},
    {TEnumTabelaCargaPOS_Lote, "LOTE"},
    {TEnumTabelaCargaPOS_Saldo, "SALDO"},
    {TEnumTabelaCargaPOS_Promocao, "PROMOCAO"},
    {TEnumTabelaCargaPOS_PlanoFilial, "PLANOFILIAL"},
    {TEnumTabelaCargaPOS_ImpostoCidade, "IMPOSTOCIDADE"},
    {TEnumTabelaCargaPOS_TabelaPreco, "TABELAPRECO"},
    {TEnumTabelaCargaPOS_ECF, "ECF"},
    {TEnumTabelaCargaPOS_Transportadora, "TRANSPORTADORA"},
    {TEnumTabelaCargaPOS_Marca, "MARCA"},
    {TEnumTabelaCargaPOS_OsClasse1, "OSCLASSE1"},
    {TEnumTabelaCargaPOS_OsClasse2, "OSCLASSE2"},
    {TEnumTabelaCargaPOS_Classe1, "CLASSE1"},
    {TEnumTabelaCargaPOS_Classe2, "CLASSE2"},
    {TEnumTabelaCargaPOS_Classe3, "CLASSE3"},
    {TEnumTabelaCargaPOS_Classe4, "CLASSE4"},
    {TEnumTabelaCargaPOS_Categoria1, "CATEGORIA1"},
    {TEnumTabelaCargaPOS_Categoria2, "CATEGORIA2"},
    {TEnumTabelaCargaPOS_Categoria3, "CATEGORIA3"},
    {TEnumTabelaCargaPOS_Cidade, "CIDADE"},
    {TEnumTabelaCargaPOS_Pais, "PAIS"},
    {TEnumTabelaCargaPOS_UnidadeFederativa, "UNIDADEFEDERATIVA"},
    {TEnumTabelaCargaPOS_Usuario, "USUARIO"},
    {TEnumTabelaCargaPOS_Serie, "SERIE"},
    {TEnumTabelaCargaPOS_CFOP, "CFOP"},
    {TEnumTabelaCargaPOS_Natureza, "NATUREZA"},
    {TEnumTabelaCargaPOS_Portador, "PORTADOR"},
    {TEnumTabelaCargaPOS_Moeda, "MOEDA"},
    {TEnumTabelaCargaPOS_Cambio, "CAMBIO"},
    {TEnumTabelaCargaPOS_Departamento, "DEPARTAMENTO"},
    {TEnumTabelaCargaPOS_Cartao, "CARTAO"},
    {TEnumTabelaCargaPOS_ContaCorrente, "CONTACORRENTE"},
    {TEnumTabelaCargaPOS_Conta, "CONTA"},
    {TEnumTabelaCargaPOS_SangriaReforco, "SANGRIAREFORCO"},
    {TEnumTabelaCargaPOS_Estoque, "ESTOQUE"},
    {TEnumTabelaCargaPOS_Gabarito, "GABARITO"},
    {TEnumTabelaCargaPOS_Financeira, "FINANCEIRA"},
    {TEnumTabelaCargaPOS_Feriado, "FERIADO"},
    {TEnumTabelaCargaPOS_Filial, "FILIAL"},
    {TEnumTabelaCargaPOS_Medico, "MEDICO"},
    {TEnumTabelaCargaPOS_MotivoDevolucao, "MOTIVODEVOLUCAO"},
    {TEnumTabelaCargaPOS_Adicional, "ADICIONAL"},
    {TEnumTabelaCargaPOS_Concorrente, "CONCORRENTE"},
    {TEnumTabelaCargaPOS_MotivoPreco, "MOTIVOPRECO"},
    {TEnumTabelaCargaPOS_Omnichannel, "OMNICHANNEL"},
    {TEnumTabelaCargaPOS_CorrespondenteBancario, "CORRESPONDENTEBANCARIO"},
    {TEnumTabelaCargaPOS_TipoDeEntrega, "TIPODEENTREGA"},
    {TEnumTabelaCargaPOS_TipoDeEndereco, "TIPODEENDERECO"},
    {TEnumTabelaCargaPOS_ObservacaoFiscal, "OBSERVACAOFISCAL"},
    {TEnumTabelaCargaPOS_UnidadeNegocio, "UNIDADENEGOCIO"},
    {TEnumTabelaCargaPOS_GrupoImagem, "GRUPOIMAGEM"},
    {TEnumTabelaCargaPOS_Funcionalidade, "FUNCIONALIDADE"},
    {TEnumTabelaCargaPOS_OutrosMeios, "OUTROSMEIOS"},
    {TEnumTabelaCargaPOS_Periodo, "PERIODO"},
    {TEnumTabelaCargaPOS_OsSituacao, "OSSITUACAO"},
    {TEnumTabelaCargaPOS_OsFluxo, "OSFLUXO"},
    {TEnumTabelaCargaPOS_PlanoCartao, "PLANOCARTAO"},
    {TEnumTabelaCargaPOS_Fator, "FATOR"},
    {TEnumTabelaCargaPOS_Plano, "PLANO"},
    {TEnumTabelaCargaPOS_Indicador, "INDICADOR"},
    {TEnumTabelaCargaPOS_CartaoTaxas, "CARTAOTAXA"},
    {TEnumTabelaCargaPOS_Configuracao, "CONFIGURACAO"},
    {TEnumTabelaCargaPOS_SQL, "SQL"},
    {TEnumTabelaCargaPOS_ParametroSistema, "PARAMETROSISTEMA"},
    {TEnumTabelaCargaPOS_Credito, "CREDITO"},
    {TEnumTabelaCargaPOS_CampanhaPromocao, "CAMPANHAPROMOCAO"},
    {TEnumTabelaCargaPOS_CampanhaPromocaoGatilho, "CAMPANHAPROMOCAOGATILHO"},
    {TEnumTabelaCargaPOS_GatilhoProduto, "GATILHOPRODUTO"},
    {TEnumTabelaCargaPOS_GatilhoCliente, "GATILHOCLIENTE"},
    {TEnumTabelaCargaPOS_GatilhoAplicacao, "GATILHOAPLICACAO"},
    {TEnumTabelaCargaPOS_CupomDesconto, "CUPOMDESCONTO"},
    {TEnumTabelaCargaPOS_CupomDescontoUso, "CUPOMDESCONTOUSO"},
    {TEnumTabelaCargaPOS_Aliquota, "ALIQUOTA"},
    {TEnumTabelaCargaPOS_Chave, "CHAVE"},
    {TEnumTabelaCargaPOS_NumeracaoNota, "NUMERACAONOTA"},
    {TEnumTabelaCargaPOS_PlanoFator, "PLANOFATOR"},
    {TEnumTabelaCargaPOS_Fidelizacao, "FIDELIZACAO"},
    {TEnumTabelaCargaPOS_ProdutoFilial, "PRODUTOFILIAL"},
    {TEnumTabelaCargaPOS_UniaoDeGrades, "UNIAODEGRADES"},
    {TEnumTabelaCargaPOS_Exclusao, "EXCLUSAO"},
});
// Matters more here than for the small tables: a table name without an entry would make
// TabelaCargaPOSFromStrToInt return 0 without any error.
static_assert(CoversAll(kTEnumTabelaCargaPOS_name));

// Serves both directions; the digits are repeated at the start of the captions in the next table,
// so siErro is 2 here and "2-Erro na Importação" there.
constexpr auto kTEnumStatusImportacao_int = std::to_array<Entry<::vx::enums::TEnumStatusImportacao, int32_t>>({
    {siImportar, 0},
    {siOk, 1},
    {siErro, 2},
});
static_assert(CoversAll(kTEnumStatusImportacao_int));

constexpr auto kTEnumStatusImportacao_desc = std::to_array<Entry<::vx::enums::TEnumStatusImportacao, std::string_view>>({
    {siImportar, "0-A Importar"},
    {siOk, "1-Importado"},
    {siErro, "2-Erro na Importação"},
});
static_assert(CoversAll(kTEnumStatusImportacao_desc));

// Entry 0 is also what the two integer conversions fall back to, so renumbering
// TEnumTipoLogMiddleware_Operacao would mean revisiting the fallback in TipoLogMiddlewareToInt.
constexpr auto kTEnumTipoLogMiddleware_int = std::to_array<Entry<::vx::enums::TEnumTipoLogMiddleware, int32_t>>({
    {TEnumTipoLogMiddleware_Operacao, 0},
    {TEnumTipoLogMiddleware_Aviso, 1},
    {TEnumTipoLogMiddleware_Erro, 2},
});
static_assert(CoversAll(kTEnumTipoLogMiddleware_int));

constexpr auto kTEnumTipoLogMiddleware_desc = std::to_array<Entry<::vx::enums::TEnumTipoLogMiddleware, std::string_view>>({
    {TEnumTipoLogMiddleware_Operacao, "0 - Operação"},
    {TEnumTipoLogMiddleware_Aviso, "1 - Aviso"},
    {TEnumTipoLogMiddleware_Erro, "2 - Erro"},
});
static_assert(CoversAll(kTEnumTipoLogMiddleware_desc));

// The numbers 0 to 8 reappear as prefixes in the captions below and must be changed together with
// them.
constexpr auto kTEnumOrigemLogMiddleware_int = std::to_array<Entry<::vx::enums::TEnumOrigemLogMiddleware, int32_t>>({
    {TEnumOrigemLogMiddleware_Middleware, 0},
    {TEnumOrigemLogMiddleware_IntegracaoZevu, 1},
    {TEnumOrigemLogMiddleware_IntegracaoMercos, 2},
    {TEnumOrigemLogMiddleware_IntegracaoTarvo, 3},
    {TEnumOrigemLogMiddleware_IntegracaoConsistem, 4},
    {TEnumOrigemLogMiddleware_IntegracaoMagazord, 5},
    {TEnumOrigemLogMiddleware_IntegracaoGimplus, 6},
    {TEnumOrigemLogMiddleware_IntegracaoFraga, 7},
    {TEnumOrigemLogMiddleware_IntegracaoWebStore, 8},
});
static_assert(CoversAll(kTEnumOrigemLogMiddleware_int));

// The first caption is repeated as a literal fallback in OrigemLogMiddleware; if its wording
// changes, that literal must follow.
constexpr auto kTEnumOrigemLogMiddleware_desc = std::to_array<Entry<::vx::enums::TEnumOrigemLogMiddleware, std::string_view>>({
    {TEnumOrigemLogMiddleware_Middleware, "0 - Middleware"},
    {TEnumOrigemLogMiddleware_IntegracaoZevu, "1 - Integração Zevu"},
    {TEnumOrigemLogMiddleware_IntegracaoMercos, "2 - Integração Mercos"},
    {TEnumOrigemLogMiddleware_IntegracaoTarvo, "3 - Integração Tarvo"},
    {TEnumOrigemLogMiddleware_IntegracaoConsistem, "4 - Integração Consistem"},
    {TEnumOrigemLogMiddleware_IntegracaoMagazord, "5 - Integração Magazord"},
    {TEnumOrigemLogMiddleware_IntegracaoGimplus, "6 - Integração Gimplus"},
    {TEnumOrigemLogMiddleware_IntegracaoFraga, "7 - Integração Fraga"},
    {TEnumOrigemLogMiddleware_IntegracaoWebStore, "8 - Integração WebStore"},
});
static_assert(CoversAll(kTEnumOrigemLogMiddleware_desc));

// With one code per enumerator, the same table can serve writing and reading, so no separate
// reading table is needed.
constexpr auto kTEnumConexaoMiddlewareTipoRetorno_code = std::to_array<Entry<::vx::enums::TEnumConexaoMiddlewareTipoRetorno, std::string_view>>({
    {TEnumConexaoMiddlewareTipoRetorno_Simples, "S"},
    {TEnumConexaoMiddlewareTipoRetorno_Completo, "C"},
});
static_assert(CoversAll(kTEnumConexaoMiddlewareTipoRetorno_code));

constexpr auto kTEnumConexaoMiddlewareTipoRetorno_desc = std::to_array<Entry<::vx::enums::TEnumConexaoMiddlewareTipoRetorno, std::string_view>>({
    {TEnumConexaoMiddlewareTipoRetorno_Simples, "S - Simples"},
    {TEnumConexaoMiddlewareTipoRetorno_Completo, "C - Completo"},
});
static_assert(CoversAll(kTEnumConexaoMiddlewareTipoRetorno_desc));

// The codes are text, including the signed "-2" and "-1", and are matched as text instead of being
// parsed as numbers. There is no "0" entry, so "0" reads as TEnumAPIResultCodNaoDefinido through
// the fallback.
constexpr auto kTEnumAPIResultCod_code = std::to_array<Entry<::vx::enums::TEnumAPIResultCod, std::string_view>>({
    {TEnumAPIResultCodNaoDefinido, ""},
    {TEnumAPIResultCodEventoNaoLocalizado, "-2"},
    {TEnumAPIResultCodGuardaNaoLocalizada, "-1"},
    {TEnumAPIResultCodNotaDenegada, "1"},
    {TEnumAPIResultCodPDVJaExiste, "2"},
    {TEnumAPIResultCodNotaNaoConstaNaSefaz, "3"},
    {TEnumAPIResultCodNotaJaInutilizada, "4"},
    {TEnumAPIResultCodNFeRejeicaoCadastral, "5"},
    {TEnumAPIResultCodNFeRejeicaoErro, "6"},
    {TEnumAPIResultCodNFeSefazOffline, "7"},
    {TEnumAPIResultCodConsultaSemDados, "8"},
});
static_assert(CoversAll(kTEnumAPIResultCod_code));

// Used from enum to text only; no method here turns a job name back into an enumerator.
constexpr auto kTEnumJobs_code = std::to_array<Entry<::vx::enums::TEnumJobs, std::string_view>>({
    {TEnumJobs_JobMaterializaCustoVenda, "JOB_MATERIALIZACUSTOVENDA"},
    {TEnumJobs_JobClassificaAbcXyz, "JOB_CLASSIFICAABCXYZ"},
});
static_assert(CoversAll(kTEnumJobs_code));

// Lower-case Portuguese verbs, used only for output by TipoOperacaoDAO.
constexpr auto kTEnumTipoOperacaoDAO_text = std::to_array<Entry<::vx::enums::TEnumTipoOperacaoDAO, std::string_view>>({
    {todInsert, "inserir"},
    {todUpdate, "atualizar"},
    {todDelete, "excluir"},
});
static_assert(CoversAll(kTEnumTipoOperacaoDAO_text));

// Serves both directions, so the type letters must stay distinct; two types sharing a letter could
// not be told apart when read.
constexpr auto kTEnumParamCfgSistemaTipo_code = std::to_array<Entry<::vx::enums::TEnumParamCfgSistemaTipo, std::string_view>>({
    {TEnumParamCfgSistemaTipo_NaoInformado, ""},
    {TEnumParamCfgSistemaTipo_Texto, "T"},
    {TEnumParamCfgSistemaTipo_Numerico, "N"},
    {TEnumParamCfgSistemaTipo_Inteiro, "I"},
    {TEnumParamCfgSistemaTipo_Booleano, "B"},
    {TEnumParamCfgSistemaTipo_Data, "D"},
});
static_assert(CoversAll(kTEnumParamCfgSistemaTipo_code));

// The captions carry the type letter as a prefix, except the one for
// TEnumParamCfgSistemaTipo_NaoInformado, which is plain text.
constexpr auto kTEnumParamCfgSistemaTipo_desc = std::to_array<Entry<::vx::enums::TEnumParamCfgSistemaTipo, std::string_view>>({
    {TEnumParamCfgSistemaTipo_NaoInformado, "Não informado"},
    {TEnumParamCfgSistemaTipo_Texto, "T - Texto"},
    {TEnumParamCfgSistemaTipo_Numerico, "N - Numérico"},
    {TEnumParamCfgSistemaTipo_Inteiro, "I - Inteiro"},
    {TEnumParamCfgSistemaTipo_Booleano, "B - Booleano"},
    {TEnumParamCfgSistemaTipo_Data, "D - Data"},
});
static_assert(CoversAll(kTEnumParamCfgSistemaTipo_desc));

// Used for writing only. 0 is both the number of TEnumTipoDaOperacaoMagazord_Ajuste and the
// fallback of TipoDaOperacaoToInt.
constexpr auto kTEnumTipoDaOperacaoMagazord_int = std::to_array<Entry<::vx::enums::TEnumTipoDaOperacaoMagazord, int32_t>>({
    {TEnumTipoDaOperacaoMagazord_Ajuste, 0},
    {TEnumTipoDaOperacaoMagazord_Entrada, 1},
    {TEnumTipoDaOperacaoMagazord_Saida, 2},
});
static_assert(CoversAll(kTEnumTipoDaOperacaoMagazord_int));

// Shared by SistemaOrigemToStr and SistemaOrigemFromStr; the letters also open the captions in the
// next table.
constexpr auto kTEnumSistemaOrigem_code = std::to_array<Entry<::vx::enums::TEnumSistemaOrigem, std::string_view>>({
    {opApp, "A"},
    {opSite, "S"},
    {opHome, "H"},
});
static_assert(CoversAll(kTEnumSistemaOrigem_code));

constexpr auto kTEnumSistemaOrigem_desc = std::to_array<Entry<::vx::enums::TEnumSistemaOrigem, std::string_view>>({
    {opApp, "A - App"},
    {opSite, "S - Site"},
    {opHome, "H - Home"},
});
static_assert(CoversAll(kTEnumSistemaOrigem_desc));

}  // namespace

int32_t EnumsDatabaseLoad::BancoDadosToInt(::vx::enums::TEnumBancoDados pEnum) {
  // bdVazio is an ordinary entry and yields -1. Fail applies only to a value outside the table,
  // for example one produced by a cast, so -1 keeps a single meaning.
  return To(kTEnumBancoDados_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumBancoDados EnumsDatabaseLoad::BancoDadosFromInt(int32_t pValor) {
  // 3 gives bdOraClient. Both -1, by its entry, and an unlisted number such as 9, by the fallback,
  // give bdVazio, so callers cannot tell an explicit "none" from an unknown number.
  return From(kTEnumBancoDados_int, pValor, OrElse<::vx::enums::TEnumBancoDados>::Give(bdVazio));
}

std::string EnumsDatabaseLoad::BancoDadosToStr(::vx::enums::TEnumBancoDados pEnum) {
  // Writes the short form, such as "PG" for bdPostgreSQL, which BancoDadosFromStr accepts back.
  return ToText(kTEnumBancoDados_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumBancoDados EnumsDatabaseLoad::BancoDadosFromStr(std::string_view pValor) {
  // Uses the wider reading table, so "PG" and "PostgreSQL" give the same enumerator. Unrecognised
  // text becomes bdVazio instead of failing, so callers that need a real database type must test
  // for it.
  return FromText(kTEnumBancoDados_BancoDadosFromStr, pValor, OrElse<::vx::enums::TEnumBancoDados>::Give(bdVazio));
}

// Returns the caption for display, not the stored code: bdOracle gives "Oracle" here but "ORA"
// from BancoDadosToStr.
std::string EnumsDatabaseLoad::BancoDados(::vx::enums::TEnumBancoDados pEnum) {
  return ToText(kTEnumBancoDados_desc, pEnum, OrElse<std::string_view>::Give(""));
}

TListaParLista EnumsDatabaseLoad::BancoDadosGetList() {
  // Combines three tables: the list gives the choices and their order, the other two supply the
  // number and caption of each. The first choice is therefore -1 with "Nenhum", followed by 0 with
  // "Oracle".
  return List(kTEnumBancoDados_list, kTEnumBancoDados_int, kTEnumBancoDados_desc);
}

int32_t EnumsDatabaseLoad::TipoConexaoToInt(::vx::enums::TEnumTipoConexao pEnum) {
  return To(kTEnumTipoConexao_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumTipoConexao EnumsDatabaseLoad::TipoConexaoFromInt(int32_t pValor) {
  // This enum has no neutral member to fall back on, so a number outside 0 to 2 fails instead of
  // being taken for some connection type.
  return From(kTEnumTipoConexao_int, pValor, OrElse<::vx::enums::TEnumTipoConexao>::Fail(Message::kValue));
}

std::string EnumsDatabaseLoad::TipoConexao(::vx::enums::TEnumTipoConexao pEnum) {
  // Stricter than BancoDados: a value without a caption fails here instead of yielding a
  // substitute text.
  return ToText(kTEnumTipoConexao_desc, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier1));
}

std::string EnumsDatabaseLoad::ArquivoBDTipoToStr(::vx::enums::TEnumArquivoBDTipo pEnum) {
  return ToText(kTEnumArquivoBDTipo_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumArquivoBDTipo EnumsDatabaseLoad::ArquivoBDTipoFromStr(std::string_view pValor) {
  // Reads through the one-entry table, so anything but "R" is reported with Message::kValue.
  // Callers must deal with an undefined type before calling.
  return FromText(kTEnumArquivoBDTipo_ArquivoBDTipoFromStr, pValor, OrElse<::vx::enums::TEnumArquivoBDTipo>::Fail(Message::kValue));
}

std::string EnumsDatabaseLoad::ArquivoBDTipo(::vx::enums::TEnumArquivoBDTipo pEnum) {
  return ToText(kTEnumArquivoBDTipo_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsDatabaseLoad::TabelaCargaPOSToInt(::vx::enums::TEnumTabelaCargaPOS pEnum) {
  // Bypasses the name table: the number is the enumerator's underlying value, so reordering or
  // inserting enumerators in the enum changes the numbers this returns.
  return static_cast<int32_t>(pEnum);
}

::vx::enums::TEnumTabelaCargaPOS EnumsDatabaseLoad::TabelaCargaPOSFromInt(int32_t pValor) {
  // Mirrors the cast in TabelaCargaPOSToInt and does not consult the name table. The step through
  // uint16_t keeps the low 16 bits, so 65537 would arrive as 1; pass numbers that came from
  // TabelaCargaPOSToInt.
  return static_cast<::vx::enums::TEnumTabelaCargaPOS>(static_cast<uint16_t>(pValor));
}

int32_t EnumsDatabaseLoad::TabelaCargaPOSFromStrToInt(std::string_view pValor) {
  // Uses MatchText directly because the result is a number, not an enumerator, and because the
  // match needs the upperCase option that suits the capitalised names.
  auto id = MatchText(kTEnumTabelaCargaPOS_name, pValor, TextMatch{.upperCase = true});
  // The match is tested before it is dereferenced. A name that is not in the table yields 0, while
  // a found one yields the same number as TabelaCargaPOSToInt.
  return id ? static_cast<int32_t>(*id) : 0;
}

int32_t EnumsDatabaseLoad::StatusImportacaoToInt(::vx::enums::TEnumStatusImportacao pEnum) {
  // The three import-status methods share the Fail policy and Message::kIdentifier3, so an unknown
  // status is never replaced by a valid one such as siOk.
  return To(kTEnumStatusImportacao_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier3));
}

::vx::enums::TEnumStatusImportacao EnumsDatabaseLoad::StatusImportacaoFromInt(int32_t pValor) {
  // Accepts 0, 1 and 2; a number such as 3 fails here, whereas TipoLogMiddlewareFromInt would
  // substitute a default for it.
  return From(kTEnumStatusImportacao_int, pValor, OrElse<::vx::enums::TEnumStatusImportacao>::Fail(Message::kIdentifier3));
}

std::string EnumsDatabaseLoad::StatusImportacao(::vx::enums::TEnumStatusImportacao pEnum) {
  return ToText(kTEnumStatusImportacao_desc, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier3));
}

int32_t EnumsDatabaseLoad::TipoLogMiddlewareToInt(::vx::enums::TEnumTipoLogMiddleware pEnum) {
  // Falls back to the number of TEnumTipoLogMiddleware_Operacao, matching the default used in the
  // opposite direction.
  return To(kTEnumTipoLogMiddleware_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumTipoLogMiddleware EnumsDatabaseLoad::TipoLogMiddlewareFromInt(int32_t pValor) {
  // An unknown number is treated as an ordinary operation entry: 2 gives
  // TEnumTipoLogMiddleware_Erro, but 7 gives TEnumTipoLogMiddleware_Operacao.
  return From(kTEnumTipoLogMiddleware_int, pValor, OrElse<::vx::enums::TEnumTipoLogMiddleware>::Give(TEnumTipoLogMiddleware_Operacao));
}

std::string EnumsDatabaseLoad::TipoLogMiddleware(::vx::enums::TEnumTipoLogMiddleware pEnum) {
  return ToText(kTEnumTipoLogMiddleware_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsDatabaseLoad::OrigemLogMiddlewareToInt(::vx::enums::TEnumOrigemLogMiddleware pEnum) {
  return To(kTEnumOrigemLogMiddleware_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumOrigemLogMiddleware EnumsDatabaseLoad::OrigemLogMiddlewareFromInt(int32_t pValor) {
  // Numbers outside 0 to 8 are attributed to the middleware itself, the same origin that the 0
  // fallback of OrigemLogMiddlewareToInt stands for.
  return From(kTEnumOrigemLogMiddleware_int, pValor, OrElse<::vx::enums::TEnumOrigemLogMiddleware>::Give(TEnumOrigemLogMiddleware_Middleware));
}

std::string EnumsDatabaseLoad::OrigemLogMiddleware(::vx::enums::TEnumOrigemLogMiddleware pEnum) {
  // The fallback is the caption of entry 0, so an unknown origin is shown in the same way as the
  // number conversions treat it.
  return ToText(kTEnumOrigemLogMiddleware_desc, pEnum, OrElse<std::string_view>::Give("0 - Middleware"));
}

std::string EnumsDatabaseLoad::ConexaoMiddlewareTipoRetornoToStr(::vx::enums::TEnumConexaoMiddlewareTipoRetorno pEnum) {
  return ToText(kTEnumConexaoMiddlewareTipoRetorno_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumConexaoMiddlewareTipoRetorno EnumsDatabaseLoad::ConexaoMiddlewareTipoRetornoFromStr(std::string_view pValor) {
  // Only "C" selects the complete return; "S" matches its own entry, and an unlisted code such as
  // "X" also ends as TEnumConexaoMiddlewareTipoRetorno_Simples.
  return FromText(kTEnumConexaoMiddlewareTipoRetorno_code, pValor, OrElse<::vx::enums::TEnumConexaoMiddlewareTipoRetorno>::Give(TEnumConexaoMiddlewareTipoRetorno_Simples));
}

std::string EnumsDatabaseLoad::ConexaoMiddlewareTipoRetorno(::vx::enums::TEnumConexaoMiddlewareTipoRetorno pEnum) {
  return ToText(kTEnumConexaoMiddlewareTipoRetorno_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsDatabaseLoad::APIResultCodToStr(::vx::enums::TEnumAPIResultCod pEnum) {
  return ToText(kTEnumAPIResultCod_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumAPIResultCod EnumsDatabaseLoad::APIResultCodFromStr(std::string_view pValor) {
  // "7" gives TEnumAPIResultCodNFeSefazOffline. An unlisted code such as "9" becomes
  // TEnumAPIResultCodNaoDefinido without an error, so a newly introduced code stays unnoticed
  // until it is added to the table.
  return FromText(kTEnumAPIResultCod_code, pValor, OrElse<::vx::enums::TEnumAPIResultCod>::Give(TEnumAPIResultCodNaoDefinido));
}

std::string EnumsDatabaseLoad::JobsToStr(::vx::enums::TEnumJobs pEnum) {
  return ToText(kTEnumJobs_code, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsDatabaseLoad::TipoOperacaoDAO(::vx::enums::TEnumTipoOperacaoDAO pEnum) {
  return ToText(kTEnumTipoOperacaoDAO_text, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsDatabaseLoad::ParamCfgSistemaTipoToStr(::vx::enums::TEnumParamCfgSistemaTipo pEnum) {
  return ToText(kTEnumParamCfgSistemaTipo_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumParamCfgSistemaTipo EnumsDatabaseLoad::ParamCfgSistemaTipoFromStr(std::string_view pValor) {
  // An unlisted letter reads as TEnumParamCfgSistemaTipo_NaoInformado, so a caller sees an unknown
  // type as one that was not given.
  return FromText(kTEnumParamCfgSistemaTipo_code, pValor, OrElse<::vx::enums::TEnumParamCfgSistemaTipo>::Give(TEnumParamCfgSistemaTipo_NaoInformado));
}

std::string EnumsDatabaseLoad::ParamCfgSistemaTipo(::vx::enums::TEnumParamCfgSistemaTipo pEnum) {
  return ToText(kTEnumParamCfgSistemaTipo_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsDatabaseLoad::TipoDaOperacaoToInt(::vx::enums::TEnumTipoDaOperacaoMagazord pEnum) {
  // Because the fallback 0 equals the number for TEnumTipoDaOperacaoMagazord_Ajuste, a value
  // outside the table cannot be told apart from an adjustment in the result.
  return To(kTEnumTipoDaOperacaoMagazord_int, pEnum, OrElse<int32_t>::Give(0));
}

std::string EnumsDatabaseLoad::SistemaOrigemToStr(::vx::enums::TEnumSistemaOrigem pEnum) {
  return ToText(kTEnumSistemaOrigem_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSistemaOrigem EnumsDatabaseLoad::SistemaOrigemFromStr(std::string_view pValor) {
  // Reading is stricter than writing: "A", "S" and "H" are accepted and an unlisted code fails
  // with Message::kValue, since no member of this enum stands for an unknown origin.
  return FromText(kTEnumSistemaOrigem_code, pValor, OrElse<::vx::enums::TEnumSistemaOrigem>::Fail(Message::kValue));
}

std::string EnumsDatabaseLoad::SistemaOrigem(::vx::enums::TEnumSistemaOrigem pEnum) {
  // Like SistemaOrigemToStr, substitutes a text for a value outside the table instead of failing;
  // for opApp the caption is "A - App", where the code is just "A".
  return ToText(kTEnumSistemaOrigem_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
