#pragma once
// The base of the class-based back-office load: it queries the middleware for a table,
// unpacks the answer (Base64 → zip → JSON files of row arrays) and writes the rows into the
// POS database, keeping the load's own records (status, errors, failed rows and the load
// dates of the environment row). The driver and the table importers derive from it.
//
// Every operation catches its own failures, records them (TrataErro) and goes on with a
// neutral result; only structural failures (database or middleware unreachable) are raised
// again so that the run stops. Error and failed-row records go through a second connection
// (FDBErro), committed on their own, so a rollback of the row being loaded keeps them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/db/db_dataset.h"
#include "core/json/json_util.h"
#include "core/vexoll_list.h"
#include "core/vexoll_object.h"
#include "dataload/convencoes_carga.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::core {
class TAPIResult;
class TCfgBancodeDados;
class TConexaoVexollPOSBancoDAO;
}  // namespace vx::core

namespace vx::dataload {

class TArquivo;
class TRespostaArquivoCarga;
class TSituacaoImportacaoItem;
class TRetornoTituloBancarioNossoNumero;
class TNumeracaoEnderecosArquivo;

// Answer of the id-and-name lookup.
struct TDados {
  int64_t ID = 0;
  std::string Nome;
};

struct TDadosProduto {
  int64_t ID = 0;
  bool Ativo = false;
  std::string TipoProduto, Nome, Complemento, Unidade, TermoAssociado, ReferenciaBasica, Referencia, Observacao;
  bool UsaBalanca = false;
  bool UsoControlado = false;
  std::string DescricaoDetalhada, Descricao, Especificacao;
  bool ProdutoEncontrado = false;
  platform::Currency Preco;
};

struct TDadosParticipante {
  std::string RazaoSocial;
  std::string NomeFantasia;
};

// The documents of a participant's addresses that have one (the document and the second
// document), in the order the table keeps them: what its search text takes from them.
using TEnderecosParticipante = std::vector<std::pair<std::string, std::string>>;
// The search text's part of them: each address's documents and their masks, but for the
// addresses of the participant's own document pDocumento.
std::string DocumentosEnderecosParticipante(const TEnderecosParticipante& pEnderecos, const std::string& pDocumento);
// The part a company takes: each address's document after a blank.
std::string CNPJsEnderecosParticipante(const TEnderecosParticipante& pEnderecos);

// One column of a POS table as the database catalogue describes it.
struct TColunaCarga {
  std::string Nome;       // as the database keeps it
  std::string NomeUpper;  // for matching row members
  core::TFieldType Tipo = core::ftString;
  bool Obrigatoria = false;  // NOT NULL
  // "…InclusaoDataHora", "…AlteracaoDataHora", "…AtualizacaoDataHora": always the
  // database's current time.
  bool DataHoraBanco = false;
};

// A POS table's columns in column order, read once per table.
struct TEstruturaTabelaCarga {
  std::string Tabela;  // the table as the database keeps its name
  std::vector<TColunaCarga> Colunas;
  std::unordered_map<std::string, size_t> Indice;  // by upper-cased name
  // The column of that upper-cased name; none when the table has none.
  const TColunaCarga* Coluna(const std::string& pNomeUpper) const;
};

// The wait between two attempts of a timed-out query: pSegundos, or less when the server
// stops (then false). Tests put their own clock in its place; nullptr restores the real one.
using TEsperaCarga = std::function<bool(int64_t pSegundos)>;
void DefineEsperaCarga(TEsperaCarga pEspera);
// The server's stop (true) or start (false): a stop ends every retry wait under way and the
// ones to come, and a load under way stops at its next query or page (VerificaInterrupcaoCarga),
// until the next call with false.
void InterrompeEsperasCarga(bool pInterrompe = true);
// The failure of a load stopped by the server, raised once the server asked the loads to stop:
// a failure that ends the run, which keeps its last load's time, so the next run asks the same
// window again.
inline constexpr const char* kCargaInterrompida = "Carga interrompida: o serviço está sendo encerrado.";
void VerificaInterrupcaoCarga();

// Hands the memory a load run freed back to the system: the reading threads and the large
// answers leave free room in the allocator's pools that it would otherwise keep for good.
void DevolveMemoriaCarga();

// A row value as the statements bind it (canonical text, none for NULL), converted by the
// column's type: numbers read with '.' (a ',' is taken as the decimal too), money and
// floats rounded on the decimal to four places (halves to the even neighbour), dates
// "dd/mm/yyyy" or ISO. A nullable column takes NULL for an empty text or a zero number; a
// required date left empty is 0001-01-01.
std::optional<std::string> ValorColunaCarga(const TColunaCarga& pColuna, const std::string& pValor);
// The text of a row member a number column reads: a JSON number as the shortest decimal that
// reads back as the number parsed, which is the decimal the reply wrote (up to 15 significant
// digits); anything else as TJSONUtil::ValueText gives it.
std::string TextoNumeroCarga(const core::TJSONValue& pMembro);

// A run that could not start (no connection to the POS database, no thread or memory to be
// had, an internal error before its tables): unless a run is under way, the status the POS
// reads shows a finished run with no tables, pMotivo as its last and critical error.
void RegistraFalhaInicioCarga(const std::string& pMotivo);

class TServicoCargaClass : public core::TVexollObject {
 public:
  // Raises TVexollException "Dados de conexão com Banco da Dados do POS não inicializado.
  // [TServicoCarga]" without settings. Without In_DB a connection of its own is made;
  // the error connection is always its own.
  TServicoCargaClass(std::shared_ptr<core::TConexaoVexollPOSBancoDAO> In_DB,
                     std::shared_ptr<core::TCfgBancodeDados> In_BancodeDados,
                     const TConvencoesCarga& pConvencoes = kConvencoesCargaNovoPOS);
  ~TServicoCargaClass() override;
  TServicoCargaClass(const TServicoCargaClass&) = delete;
  TServicoCargaClass& operator=(const TServicoCargaClass&) = delete;

  static std::string GetCodigoConsultaRetaguardaNovoPOS() { return "P"; }
  // Retries already made are compared with this, so a query makes up to 12 attempts.
  static int32_t GetNumeroMaximoTentativasConsultaMatriz() { return 10; }
  static constexpr int32_t kTamanhoBlocoConsulta = 1000;
  // Rows written per transaction by the block writer.
  static constexpr size_t kTamanhoBlocoGravacao = 1000;
  // The same for a table importer's answer file: each block costs a staging COPY, one
  // statement and a commit, which on files of thousands of rows weigh as much as the rows.
  static constexpr size_t kTamanhoBlocoArquivo = 5000;
  // The server-information query: never tracked in the load status.
  static constexpr int32_t kTabelaInicioCarga = 1;

  // ---- middleware and file road

  // The read time-out of a request, in seconds: the environment's query time-out, raised
  // for the large tables where the schema asks for it.
  int64_t TempoLimiteConsulta(const core::TJSONValue* pPedido) const;
  // One signed request; an error is recorded and raised again.
  std::shared_ptr<core::TAPIResult> ConsultaMiddleware(const std::string& pCodFil, const std::string& pMetodo,
                                                       bool pRetornoArray, const core::TJSONValue* pJSONObj);
  // The table query: none when the back office has no data, on a non-structural failure or
  // when no file came. Keeps the status item and writes its "C" status row.
  std::shared_ptr<TArquivo> ConsultaDadosRetaguarda(const std::string& pOrigem, int32_t pTipo,
                                                    const std::string& pDescricaoComplementarTabela,
                                                    core::TJSONValuePtr pParametros, int32_t pVersao);
  // The parameter list of a query; none when nothing is asked on a normal load.
  core::TJSONValuePtr MontaParametros(const std::string& pstr_Filial, const std::string& pstr_ECF,
                                      const std::string& pValor, const std::string& pNome,
                                      const std::string& pstr_Ativo, const std::string& pstr_Estoque,
                                      platform::TDateTime pdateHour_Fim, platform::TDateTime pdateHour_Inicio);
  // "result"/"conteudo"/"livre" of a reply text as a new array or object; none when missing.
  core::TJSONValuePtr GetConteudoLivreArray(const std::string& pJSON);
  core::TJSONValuePtr GetConteudoLivreObject(const std::string& pJSON);
  // Writes the answer's archive into a new temporary folder; pArqZip gets its path or stays
  // empty (nothing to read). Only the bare file name of the answer is used.
  void ResultDecodeBase64(const TArquivo* pArquivo, std::string& pArqZip);
  // The trimmed text of a file; empty for a blank name or a missing file.
  std::string GetFileToStrJSON(const std::string& pFileName);
  // Removes the unpacked files, the archive and its folder.
  void DeletaArquivos(const std::string& pArquivoZip, const std::vector<std::string>& pListArquivos);
  // The whole road for one answer: each unpacked file's row array handed to pAcao in
  // archive order. The temporary files are gone on return, also when pAcao or the reading
  // fails; a file that is not a JSON array raises (after the clean-up).
  void LeArquivosJSON(const TArquivo* pArquivo, const std::string& pContexto,
                      const std::function<void(core::TJSONValue& pLinhas)>& pAcao);

  // ---- row writing

  // Writes one row by update-then-insert on the key members pCamposWhere (";"-separated);
  // false when it could not be written (then recorded as a failed row).
  bool ImportaJSON(const std::string& pTabela, const std::string& pAlias, const std::string& pCamposSetarNulo,
                   core::TJSONValue* pJSON, const std::string& pCamposWhere, const std::string& pCampoChave);
  // The same for many rows: blocks of rows in one transaction each (staged by COPY, then one
  // set-based update and one insert); a block that fails is written again row by row, so
  // only its bad rows are recorded. pAoGravar hears each row's outcome in row order, and the
  // load status's current row moves per row. Gives the number of rows written. The rows
  // are on disk when it returns; without pEsperaDisco the caller makes them so later, with
  // GravaBlocosEmDisco (or any commit that waits for the disk), so a table's files cost
  // one wait for the disk instead of one each.
  size_t ImportaJSONLista(const std::string& pTabela, const std::string& pAlias, const std::string& pCamposSetarNulo,
                          const std::vector<core::TJSONValue*>& pLinhas, const std::string& pCamposWhere,
                          const std::string& pCampoChave,
                          const std::function<void(size_t pIndice, bool pGravado)>& pAoGravar = nullptr,
                          size_t pTamanhoBloco = kTamanhoBlocoGravacao, bool pEsperaDisco = true);
  // The same, except that the last block may still be with the server when it returns, so
  // the caller prepares its next rows meanwhile. That block is committed and its rows are
  // reported (pAoGravar, which must outlive the call, as must the rows) when the connection
  // is next used, by the next write or at the latest by ConcluiBlocoAdiado; the count given
  // leaves them out. Its commit does not wait for the disk (GravaBlocosEmDisco does).
  size_t ImportaJSONListaAdiando(const std::string& pTabela, const std::string& pAlias,
                                 const std::string& pCamposSetarNulo, const std::vector<core::TJSONValue*>& pLinhas,
                                 const std::string& pCamposWhere, const std::string& pCampoChave,
                                 const std::function<void(size_t pIndice, bool pGravado)>& pAoGravar,
                                 size_t pTamanhoBloco = kTamanhoBlocoGravacao);
  // An answer file's rows, once prepared, handed to the writer by a table frame of either
  // schema (pTamanhoBloco kTamanhoBlocoArquivo, the disk waited for once per table). With
  // pAdia the file's last block may be left with the server (ImportaJSONListaAdiando), so the
  // next file is read and prepared while it is written; pAoGravar, kept with pLinhas for as
  // long as that block, hears each row and its place in pLinhas. Gives whether a block was
  // left behind (its rows not reported yet).
  using TAoGravarArquivo = std::function<void(core::TJSONValue& pLinha, size_t pIndice, bool pGravado)>;
  bool GravaLinhasArquivo(const std::string& pTabela, const std::string& pAlias, const std::string& pCamposSetarNulo,
                          std::vector<core::TJSONValue*> pLinhas, const std::string& pCamposWhere,
                          const std::string& pCampoChave, TAoGravarArquivo pAoGravar, bool pAdia);
  // Takes the answer of a block still with the server and reports its rows.
  void ConcluiBlocoAdiado();
  bool BlocoAdiado() const { return FBlocoAdiado != nullptr; }
  // The connection for a file's look-ups made before its rows are prepared, for look-ups whose
  // keys the block still with the server cannot hold (the caller keeps that block's keys
  // itself): while there is such a block, pLateral, a connection of the load's own made at the
  // first need and kept by the caller, so the server writes the block meanwhile; with none, or
  // when that connection cannot be had, the importer's (the block concluded first).
  core::TConexaoVexollPOSBancoDAO& ConexaoAoLadoDoBloco(
      std::optional<std::shared_ptr<core::TConexaoVexollPOSBancoDAO>>& pLateral);
  // Waits for the disk to hold every block committed so far (nothing to do when each did).
  void GravaBlocosEmDisco(const std::string& pTabela);
  // Binds the text pValor to the parameter pCampo of pComando by the column's type (nothing
  // when the table or the statement has no such name).
  void DefineParametros(core::TDBDataSet& pComando, const std::string& pValor, const std::string& pCampo);

  // ---- texts (no database)

  static std::string Acentua(const std::string& pTexto);
  // pEspeciais: a regular expression whose matches become blanks (ChrEspeciais, or empty).
  static std::string RetiraAcento(const std::string& pEspeciais, bool aUpper, const std::string& pTexto);
  static std::string ChrEspeciais();
  static std::string PrimeiraMaiuscula(const std::string& pTexto, bool pRestanteMinuscula, bool pIniciaisMaiusculas);
  // Nothing happens when pNome arrives empty.
  static void SeparaNomes(const std::string& pNomeCompleto, std::string& pNome, std::string& pSobrenome);
  static std::string SplitPalavras(const std::string& pTexto);
  static std::string SeparaTiposDeCaracteres(const std::string& pTexto);
  std::string MontaBuscaTransacao(const std::string& pParRazaoSocial, const std::string& pParNomeFantasia,
                                  const std::string& DocDocumentoParticipante, const std::string& pDocOsNumeroDeSerie,
                                  const std::string& pDocOsModelo, const std::string& pDocOsMarca,
                                  const std::string& pCupNumero, const std::string& pTrnValor,
                                  const std::string& pParTipoPessoa, const std::string& pParDocumento);
  static std::string RemoveTags(const std::string& pTexto);
  static std::string RemoveTagsComplementares(const std::string& pTexto);
  // "0" CPF, "1" CNPJ; any other type gives an empty text.
  static std::string DocumentoMascara(const std::string& pTipoPessoa, const std::string& pDocumento, bool pEstrangeiro);
  static std::string AlinhaDir(const std::string& aStr, int aTamanho, char aCaracter);
  static bool TemNumeros(const std::string& pTexto);

  // ---- row maintenance and lookups

  // Sets pColunaAtivo false for one key (pValorChave), a list of keys (pValorInChave:
  // comma-separated values, each may be quoted with ') or the importer's own condition.
  // Values are bound; table and column names must be plain identifiers.
  void DesativaRegistrosTabela(const std::string& pTabela, const std::string& pColunaAtivo,
                               const std::string& pCondicaoEspecial, const std::string& pValorInChave,
                               const std::string& pValorChave, const std::string& pColunaChave);
  // Fetches and applies the back office's deletion log.
  bool ExcluiRegistros();
  bool ExcluiArquivoRegistros(const TArquivo* pArquivo);
  int64_t RetornaIDRelacional(const core::TJSONValue* pJSON, const std::string& pCampoChaveJSON, int64_t pIDDefault,
                              const std::string& pCampoChave, const std::string& pCampoRetorno,
                              const std::string& pTabela);
  void RetornaIDNome(const core::TJSONValue* pJSON, const std::string& pCampoChaveJSON, TDados& pDados,
                     int64_t pIDDefault, const std::string& pCampoChave, const std::string& pCampoNomeRetorno,
                     const std::string& pCampoIDRetorno, const std::string& pTabela);
  int64_t RetornaIDEndereco(const core::TJSONValue* pJSON, const std::string& pEndChave, int64_t pIDParticipante);

  // ---- a participant's addresses, credit answers and roles (the schema's statements)

  // The id for a new address of the participant: past its highest, 101 for its first.
  int64_t RetornaMaiorEndereco(int64_t pIDParticipante);
  // The city of that upper-cased name in that state; 0 when none (or a member is empty).
  int64_t RetornaIDCidadePeloNome(const core::TJSONValue* pJSON, const std::string& pEndCidade,
                                  const std::string& pEndUF);
  int64_t RetornaCodigoIBGE(int64_t pCidID);
  // The document stored for the address of the key in pEndChave; empty when none.
  std::string RetornaDocumentoEndereco(const core::TJSONValue* pJSON, const std::string& pEndChave,
                                       int64_t pIDParticipante);
  // Gives the address a terminal created (origin and local id) the back office's key.
  bool AtualizaEnderecoLocal(const std::string& pEndChave, int64_t pParID, int64_t pIdInclusao,
                             const std::string& pLocalInclusao);
  struct TIdsEnderecoCarga {
    int64_t Id, Cidade, CodigoIBGE;
  };
  // An address row of participant pParticipante and key pChave: its id (pNumeracao's), its
  // city (pCidade, the one its key found; else by name and state; else 1) and the city's IBGE
  // code; in a laboratory base the laboratory's own document is not overwritten.
  TIdsEnderecoCarga IdsEnderecoCarga(TNumeracaoEnderecosArquivo& pNumeracao, core::TJSONValue& pLinha,
                                     int64_t pParticipante, const std::string& pChave, int64_t pCidade,
                                     bool pLaboratorio);
  // Answers the pending request of the row's document; false when the statement failed.
  // pRespondida tells whether a request was pending. pNoArquivo: inside the transaction the
  // caller holds for the answer's file, behind a savepoint; else in a transaction of its own.
  bool AtualizaCredito(const core::TJSONValue* pJSON, bool* pRespondida, bool pNoArquivo);
  void AtualizaLimiteCreditoParticipante(const core::TJSONValue* pJSON, bool pNoArquivo);
  // Gives the participant a terminal created (origin and local id) the back office's key.
  bool AtualizaParticipanteLocal(const std::string& pParChave, int64_t pIdInclusao, const std::string& pLocalInclusao);
  // The carriers' and agents' search texts from their participants, for rows changed in this run.
  void UpdateTransportadora();
  void UpdateIndicador();
  // A participant's search text from its fields and its addresses' documents (TextoBuscaParticipante).
  std::string MontaBuscaParticipante(const std::string& pParRazaoSocial, const std::string& pParNomeFantasia,
                                     const std::string& pParDocumento, const std::string& pParDocumento2,
                                     const std::string& pParMatricula, const std::string& pParObservacao,
                                     const std::string& pParConjuge, const std::string& pParEmail,
                                     const std::string& pVinculoDocumento, const std::string& pVinculoInscricaoEstadual,
                                     bool pParAtivo, const std::string& pParID, const std::string& pParPlacas,
                                     const std::string& pCnpjs);
  // The documents of the participant's addresses other than pDocumento, with their masks.
  std::string DocumentosDoParticipante(const std::string& pParID, const std::string& pDocumento);
  // The documents of the participant's addresses, each after a blank.
  std::string CNPJsDoParticipante(const std::string& pParid);
  std::string RetornarLista(const core::TJSONValue* pJSON, const std::string& pNome, const std::string& pAtivo);
  std::string LeFormulaSQL(const std::string& pChave);
  std::string RetornaNomeDaEmpresa();

  // ---- payment plans' rules (the schema's statements)

  void CriaParcelaUmDoPlanoEscolha();
  void ApagaParcelasDoPlanoEscolhaSuperiorAUm();
  void AtualizaChaveParcelaPlanoEscolha();
  // Runs the back office's formula with the two texts bound; true when there is none or it
  // ran, false (rolled back and recorded) when it failed.
  bool ExecutaFormulaSQL(const std::string& pFormula, const std::string& pParametro1, const std::string& pParametro2);
  void DesativaRegistrosFilhosDoPlano(int64_t pIdPlano);
  // The plan's instalment rows above 0 made again from its range, without factors.
  void GeracaoDasParcelasDoPlano(int64_t pIdPlano);
  // The factor of a plan's row of pParcelas instalments; no row is created.
  void AplicaFatorParcelaPlano(int64_t pPlanoId, int32_t pParcelas, double pFator, int64_t pFatorId);
  // Plans limited to branches are valid only with an active branch plan of this branch and
  // business unit.
  void AplicaValidadePlanosNaFilial(int64_t pFilialId, int64_t pUnidadeDeNegocioID);

  // ---- the loyalty record that stands for none (the schema's statements)

  void AtualizaNomeRegistroFidelizacaoChaveEscolha();
  void ControleAtivacaoFidelizacaoChaveEscolha();
  // Around one answer of the loyalty table: Nomeia names the record before the first row
  // (once), Conclui names it when no row did and sets its state after the last file; an
  // answer without an archive has no Conclui and leaves the record.
  struct TEscolhaFidelizacao {
    std::function<void()> Nomeia, Conclui;
  };
  TEscolhaFidelizacao EscolhaFidelizacao(const TArquivo* pArquivo);

  // ---- bank-slip numbers (the schema's statements)

  // Each qualifying carrier's stock topped up to the terminal's buffer.
  void ImportaNossoNumero();
  std::shared_ptr<core::TVexollList<TRetornoTituloBancarioNossoNumero>> ListaNossoNumero(
      int32_t pQuantidade, const std::string& pCodigoBanco, const std::string& pNumeroAgencia,
      const std::string& pContaCorrente, int32_t pCodigoCarteira, const std::string& pDigitoAgencia,
      const std::string& pNumeroAgenciaFicticia);
  // An active plan other than the multiple plan draws its instalments on the carrier.
  bool PlanosDoPortador(int64_t pPortadorId, int64_t pMultiploPlanoId);
  // The terminal's buffer of bank-slip numbers; 500 unless its row holds a positive number.
  int32_t RetornaQtdePulmaoECF();
  static constexpr int32_t kPulmaoNossoNumeroPadrao = 500;
  // Empties the stock of a carrier whose collection data changed (any one value; a stored
  // null compared as empty); errors are recorded under pContexto and the table pTabela.
  void EsvaziaEstoqueNossoNumero(const std::string& pContexto, const std::string& pTabela, const std::string& pChave,
                                 const std::string& pBanco, const std::string& pAgencia, const std::string& pDigito,
                                 const std::string& pConta, int64_t pCarteira, const std::string& pFicticia);
  bool RetornaParametroCfgBooleano(const std::string& pNomeParametro);
  static std::string MensagemDeNotificacao(int32_t pCodigoMensagem);

  // ---- bookkeeping

  // Logs and records one error; gives the formatted text (empty for an information text
  // that is not logged).
  std::string TrataErro(const std::string& pMetodo, const std::string& pErro, const std::string& pTabela);
  // The same for an error caught: its text is MensagemErro's.
  std::string TrataErro(const std::string& pMetodo, const std::exception& pErro, const std::string& pTabela);
  // The text of an error caught in pOperacao as the POS reads it in the load's status: the
  // program's own message, or for a library's error the operation's message, its detail logged.
  static std::string MensagemErro(const std::string& pOperacao, const std::exception& pErro);
  static bool ErroImportacaoEstrutural(const std::exception& pException);
  // Whether table pTabela (a status item's name) could not finish in this run (its answer did
  // not prove itself whole), or needs the rows of one that could not: such a table is never
  // concluded.
  static bool TabelaPendenteCarga(const std::string& pTabela);
  // Whether the runs before left table pTabela due: its step runs whatever its gate says
  // (the configuration unchanged, no product changed), until the table lands.
  static bool TabelaGuardadaCarga(int32_t pTabela);
  // Whether a table whose rows pTabela looks up was asked in this run: a run
  // that resumes an interrupted one loads pTabela again then, as its rows were written
  // against the rows that did not land.
  static bool NecessariaRefeitaCarga(int32_t pTabela);
  // After the run: nothing of it is held in memory any more, so that what is asked outside
  // a run (a table imported, one due) reads the database alone.
  static void DescartaPendenciasCarga();
  static bool ErroImportacaoEstrutural(const std::string& pMensagem);
  // Records one row that could not be loaded, or refreshes the record of the same key.
  void TrataInconsistencia(const core::TJSONValue* pJSON, const std::string& pTabela, const std::string& pErro,
                           char pTipo, const std::string& pCampoChave);
  // How many failed-row records this thread has written or refreshed so far: a retry of a
  // failed row that refreshed its record did not land the row.
  static uint64_t InconsistenciasRegistradas();
  void ExcluiRegistroCargaInconsistencia(int64_t pCargaInconsistenciaId);
  // Open queries owned by the caller; none on failure.
  std::shared_ptr<core::TDBQuery> RetornaQueryCargaInconsistencia();
  std::shared_ptr<core::TDBQuery> GetTabelasImportadas();
  // pTipo "C" (query) inserts the item's row; "I" (import) updates the table's rows.
  void GravaCargaStatus(const TSituacaoImportacaoItem& pItem, const std::string& pTipo);
  bool GetTabelaImportou(int32_t pTabela);
  int64_t GetQuantidadeParticipantesImportados();
  int64_t GetQuantidadeProdutosImportados();
  void GravaAcessoCommit();
  void GravaPrimeiraCarga(platform::TDateTime pDataHora);
  void GravaFimDaCarga();
  void GravaUltimaTabelaAtualizada(int32_t pTabela);
  void SetUltimaCargaIncremental(platform::TDateTime pData);
  platform::TDateTime GetUltimaCargaIncremental();
  void ZeraDataDaPrimeiraCarga();
  void ZeraTabelasCarga();
  platform::TDateTime GetDataDaUltimaCarga();
  platform::TDateTime GetDataParaInicioDaCarga();
  platform::TDateTime GetDataHoraAtual();
  platform::TDateTime GetDataHoraAtualConsulta();
  bool GetCargaEmAndamento();
  std::string RetornaDataHoraServidor();
  bool RetornaMudancaCFG();
  bool Laboratorio();

  // One answer file through the import frame of table pTabela (importer pMetodo): the last
  // error cleared, the table's status item (unless failed rows are being retried) with its
  // import times, each JSON file's rows handed to pLinhas with the count of a row's outcome,
  // and, on every path, the status row "I" and the temporary files removed. pLinhas gives the
  // file's result; an error ends the table (recorded, raised again when structural).
  using TContaLinhaCarga = std::function<void(bool pGravada)>;
  bool ImportaArquivoLinhas(const std::string& pMetodo, const std::string& pTabela, const TArquivo* pArquivo,
                            const std::function<bool(core::TJSONValue& pLinhas, const TContaLinhaCarga& pConta)>& pLinhas,
                            const std::function<void()>& pPosEtapa = nullptr);
  // Ends a table's import in the status: the end time, the item's counts and last error, and
  // the table's import status row, unless a failure that stops the run cut the import short
  // (pConcluida false): the table then does not count as imported, and a resumed load asks
  // for it again.
  void EncerraItemImportacao(TSituacaoImportacaoItem& pItem, const std::string& pTabela, bool pConcluida = true);

  std::shared_ptr<core::TConexaoVexollPOSBancoDAO> DB() const { return FDB; }
  std::shared_ptr<core::TConexaoVexollPOSBancoDAO> DBErro() const { return FDBErro; }
  // The settings a side connection of the load is made with.
  const core::TCfgBancodeDados& BancodeDados() const { return *FBancodeDados; }
  bool GravarLogJSON() const { return FGravarLogJSON; }
  void SetGravarLogJSON(bool v) { FGravarLogJSON = v; }
  bool EPrimeiraCarga() const { return FEPrimeiraCarga; }
  void SetEPrimeiraCarga(bool v) { FEPrimeiraCarga = v; }
  bool CargaCompleta() const { return FCargaCompleta; }
  void SetCargaCompleta(bool v) { FCargaCompleta = v; }
  int64_t IdConexao() const { return FIdConexao; }
  // The middleware session this object's requests go with (0: one is opened by the first).
  void SetIdConexao(int64_t v) { FIdConexao = v; }
  const std::string& FormulaAtualizacaoPlano() const { return FFormulaAtualizacaoPlano; }
  void SetFormulaAtualizacaoPlano(const std::string& v) { FFormulaAtualizacaoPlano = v; }
  // pImporta with pDescricao as the complementary description of its files' status items,
  // cleared after it, then pAoFim, whether pImporta returned or raised (a price table's
  // prices, whose copies are then concluded).
  bool ImportaComDescricaoArquivo(const std::string& pDescricao, const std::function<bool()>& pImporta,
                                  const std::function<void()>& pAoFim);

 protected:
  // The table's columns, read from the catalogue when the table changes.
  const TEstruturaTabelaCarga& EstruturaTabela(const std::string& pTabela);
  // The last rows of the server-information query (table 1); none when no file came.
  core::TJSONValuePtr LeInicioCarga();
  // ConsultaMiddleware; with pResposta, the reply is kept in a file of its own (the answer's
  // archive left there), which pResposta then holds.
  std::shared_ptr<core::TAPIResult> ConsultaMiddlewareResposta(const std::string& pMetodo, bool pRetornoArray,
                                                               const core::TJSONValue* pJSONObj,
                                                               std::shared_ptr<TRespostaArquivoCarga>* pResposta);
  // Records a caught failure with its context, keeps it as the status's last error, and
  // raises it again when structural. Called only from inside the handler of that failure.
  void FalhaOperacao(const std::string& pContexto, const std::exception& pErro, const std::string& pTabela = "");

  // ---- the frame of a run, the same in both schemas' runs; what a schema does its own way
  // comes in as a hook. pServico names the run in its log lines.

  // The run's parameters: the environment reset and read again and the middleware session
  // forgotten; pZera then resets the run's counters and filters with the active-only filter
  // text ("true" for a terminal with no last load recorded, else empty). A failure is
  // recorded under "InicializaParametros" before the counters are touched.
  void InicializaParametrosCarga(const std::function<void(const std::string& pStatusAtivo)>& pZera);
  // The pairing check: the POS database's key against the key derived from the back office's
  // settings (pChave, given before the comparison). pRegistra hears each value read: the
  // stored key, the reply and the derived key. bConsultaRealizada: the settings were read.
  bool ChaveBancoRetaguardaValidaCarga(bool& bConsultaRealizada, std::string& pChave,
                                       const std::function<void(const char* pNome, const std::string& pValor)>& pRegistra);
  struct TEntradaCarga {
    const char* Servico;
    std::function<void()> InicializaParametros;
    // The terminal and branch data, when the schema's run asks for them.
    std::function<void()> ConsultaTerminal;
    // The product search texts rebuilt from [Carga] DataHoraInicialRefazBusca.
    std::function<void(platform::TDateTime pDesde)> AtualizaBusca;
    // True when the POS database is paired with the back office; else the status text and
    // the log entry that say why not.
    std::function<bool(std::string& pStatus, std::string& pLog)> Pareamento;
    std::function<void()> IniciaCarga;
  };
  // The entry of one run (IniciaImportacaoCarga): true at once when a run holds pTrava or is
  // under way; else the parameters, terminal data, search texts, prerequisites and pairing,
  // and the run when all hold (true). False when one fails or an error was handled.
  bool EntradaCarga(std::mutex& pTrava, const std::string& pChaveParticipante, const TEntradaCarga& pEntrada);
  // The run itself (IniciaCarga) between its guard and its end: pPrepara resets the run's
  // state before the status is replaced, pCarga loads; an error it raises ends the run as
  // failed (kept as the critical error, a first load's mark undone) and is raised again after
  // the end. pReimporta, the re-import of failed rows, follows a run that did not fail.
  void ExecutaCarga(const char* pServico, const std::function<void()>& pPrepara, const std::function<void()>& pCarga,
                    const std::function<void()>& pReimporta);
  // A participant side table's statements: with pNoArquivo inside the transaction the caller
  // holds for the answer's file, behind a savepoint; else in a transaction of their own.
  void ExecutaParticipanteCarga(bool pNoArquivo, const std::function<void()>& pAcao);
  // A role's search texts (pComando), recorded under pOperacao when they fail.
  void CopiaBuscaPapelCarga(const char* pOperacao, std::string_view pComando);
  // Runs pAcao in a transaction of pDB: committed when it returns, rolled back when it raises
  // (the failure goes on to the caller).
  void ExecutaNaTransacao(const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB,
                          const std::function<void()>& pAcao);
  // A helper's statements in the load connection's transaction (opened when none is), behind
  // a savepoint: a failure undoes them alone and leaves the transaction usable for what
  // follows, where PostgreSQL would refuse every later statement and the commit. The failure
  // is recorded under pContexto and counted as a failed row of table pTabela's status item
  // (raised again when structural). False when it failed.
  bool ExecutaContido(const std::string& pContexto, const std::string& pTabela, const std::function<void()>& pAcao);
  // pAcao in a transaction of the load's connection; a failure is rolled back and recorded
  // under pContexto (raised again when structural). False when it failed.
  bool ExecutaRotina(const char* pContexto, const char* pTabela, const std::function<void()>& pAcao);
  // Up to three statements of the plans' rules in one routine, the plan's id (when not 0)
  // bound to each.
  void ExecutaComandoPlano(const char* pContexto, std::string_view pTabela, std::string_view pComando,
                           int64_t pIdPlano = 0, std::string_view pSegundo = {}, std::string_view pTerceiro = {});
  // ---- tables that could not finish (their answer did not prove itself whole): each holds
  // back its own window, kept across runs, while the run goes on with the other tables.

  // The run starts: the windows held back by the runs before are read.
  void IniciaPendenciasCarga();
  // A query of table pTabela: the window start in pParametros ("dateHour_Inicio") is moved
  // back to the start the table held back, when that is earlier; the start asked is given
  // (empty: the query asks no window).
  std::string JanelaPendenteCarga(int32_t pTabela, core::TJSONValue* pParametros);
  // Table pTabela could not finish the window from pInicio, for pMotivo. It is held at once
  // (with the tables that look its rows up), on the error connection: a run stopped before its
  // end (the middleware or the database gone) leaves it due for the run that resumes.
  void RegistraPendenciaCarga(int32_t pTabela, const std::string& pInicio, const std::string& pMotivo);
  // Table pTabela refused a row (kind "R"): when a table it looks up could not finish in this
  // run or is due, the tables that look pTabela's rows up are held with it, as they were
  // written against rows that were refused.
  void RegistraRecusaCarga(int32_t pTabela);
  // Writes table pTabela's held start (the earlier of pInicio and the one the runs before
  // held) through pDB, in a transaction of its own.
  void GravaPendenciaCarga(const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB, int32_t pTabela,
                           platform::TDateTime pInicio, const std::string& pMotivo);
  // A step that rewrites rows from table pTabela's rows (the prices copied onto the
  // products) begins: it is recorded as due, from pInicio (0: whole), before its first write,
  // and only the run's clean end lets it go. True when a run before left it due (it was
  // interrupted, or the table did not land): the step is then redone whole, every row of it
  // rewritten whatever it finds written already.
  bool IniciaEtapaDerivadaCarga(int32_t pTabela, platform::TDateTime pInicio, const std::string& pMotivo);
  // The run's window closes: the tables that could not finish, and those that need their
  // rows, keep their window's start; the others asked in this run let theirs go.
  void GravaPendenciasCarga();
  // Why a run stops when the back office's time cannot be read: no window to ask, no table
  // loaded; the last error recorded (what went wrong with the time query) follows.
  static std::string SemDataHoraServidorCarga();
  // The run's end: each table that could not finish is not concluded and says why, and the
  // run's critical error names them all. Empty when every table finished.
  static std::string EncerraPendenciasCarga();


  // Runs an UPDATE of the single environment row; with pTransacao in its own transaction.
  void AtualizaAmbiente(const std::string& pOperacao, const std::string& pSet,
                        const std::optional<std::string>& pValor, bool pTransacao);

  const TConvencoesCarga& FConvencoes;

  std::string FTabelaAnterior;
  std::shared_ptr<TEstruturaTabelaCarga> FEstruturaTabela;
  std::shared_ptr<core::TConexaoVexollPOSBancoDAO> FDB;
  std::shared_ptr<core::TConexaoVexollPOSBancoDAO> FDBErro;
  bool FConexaoInterna = false;
  std::shared_ptr<core::TCfgBancodeDados> FBancodeDados;
  bool FGravarLogJSON = true;
  bool FEPrimeiraCarga = false;
  bool FCargaCompleta = false;
  int32_t FTentativaAtual = 0;
  int64_t FIdConexao = 0;
  std::string FFormulaAtualizacaoPlano;
  platform::TDateTime FDataHoraAtual;
  // The complementary description of the status item of the file being imported (a price
  // table's prices have an item each).
  std::string FDescricaoComplementarArquivo;
  // Runs on the reading thread with each file's rows (a non-empty list) once they are parsed,
  // before the file before is done with: an importer starts there, off the writing thread,
  // what the rows will need. It must not raise; LeArquivosJSON takes it as it is on entry.
  std::function<void(core::TJSONValue& pLinhas)> FAoLerArquivo;

 private:
  struct TLinhaPreparada;
  struct TRegrasGravacao;
  // Converts a row for the writer; false when it has no key members (RegistraLinhaSemChave
  // records it).
  bool PreparaLinha(const TEstruturaTabelaCarga& pEstrutura, TRegrasGravacao& pRegras, core::TJSONValue& pJSON,
                    TLinhaPreparada& pLinha);
  void RegistraLinhaSemChave(const core::TJSONValue& pJSON, const std::string& pTabela,
                             const std::string& pCampoChave);
  bool GravaLinha(const std::string& pTabela, const TLinhaPreparada& pLinha, const core::TJSONValue& pJSON,
                  const std::string& pCampoChave);
  // A block in two steps, so the next rows are prepared while the server writes: IniciaBloco
  // stages the rows (pTextoCopia, their COPY text) and sends the statement without waiting;
  // TerminaBloco takes its answer and commits. False (rolled back) when the block is refused.
  bool IniciaBloco(const std::vector<const TLinhaPreparada*>& pBloco, const std::string& pTextoCopia,
                   bool pEsperaDisco, std::string& pTemporaria);
  bool TerminaBloco(const std::string& pTemporaria);
  struct TBlocoAdiado;
  size_t GravaListaCarga(const std::string& pTabela, const std::string& pAlias, const std::string& pCamposSetarNulo,
                         const std::vector<core::TJSONValue*>& pLinhas, const std::string& pCamposWhere,
                         const std::string& pCampoChave, const std::function<void(size_t, bool)>& pAoGravar,
                         size_t pTamanhoBloco, bool pEsperaDisco, bool pAdia);
  // Rolls the block back, its rows unreported (left by a failure, or by an object going away).
  void DescartaBlocoAdiado();
  // A refused block written again row by row, each row reported.
  void GravaBlocoLinhaALinha(TBlocoAdiado& pBloco);
  // The block sent last, while its answer is not taken.
  std::shared_ptr<TBlocoAdiado> FBlocoAdiado;
  // What the blocks answered leave for the next ones to reuse.
  struct TReservaLinhas;
  std::shared_ptr<TReservaLinhas> FReservaLinhas;
  // Takes any answer still due, rolls the block back and forgets its staging table.
  void DesfazBloco(const std::string& pTemporaria);
  // Counts pLinhas rows committed by blocks into the current table and has the database
  // gather its statistics again when the rows written since the last time reach four times
  // the rows it then knew: the planner of a table loaded from empty sees it growing, and
  // the blocks' statement finds the rows it updates through the key's index instead of
  // reading the whole table.
  void AcompanhaCrescimento(size_t pLinhas);
  // A lookup's first row as texts; none when there is none. The statement is kept
  // prepared for the next call with the same text.
  std::optional<std::vector<std::optional<std::string>>> ConsultaLinhaCarga(
      const std::string& pSQL, const std::vector<std::optional<std::string>>& pValores);
  std::map<std::string, std::shared_ptr<core::TDBQuery>> FConsultasPreparadas;
  // Staging tables of this connection, by table and column set.
  std::map<std::string, std::string> FTabelasTemporarias;
  // Per table: the rows its statistics last counted, and the rows blocks wrote since.
  struct TCrescimentoCarga {
    double Conhecidas = 0;
    int64_t Gravadas = 0;
  };
  std::map<std::string, TCrescimentoCarga> FCrescimento;
  // A block was committed without waiting for the disk, and no commit that waits came after.
  bool FBlocosSemEspera = false;
};

}  // namespace vx::dataload
