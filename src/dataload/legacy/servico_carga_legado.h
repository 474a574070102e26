#pragma once
// The load of the older POS schema, whose columns carry a lower-case table prefix
// (carsta_tabela, amb_ultimacarga, pro_ativo): the load engine with that schema's
// conventions and the older operations' own argument order. Its importers write each table
// through ImportaArquivoJSON, the same frame and row writer as the newer schema's.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dataload/servico_carga.h"

namespace vx::dataload {

// The older schema's names and statements.
extern const TConvencoesCarga kConvencoesCargaLegado;

struct TEtapaCarga;
class TRegistrosInconsistentes;
struct TMapaLegado;

// The column map of the importer of operation pMetodo; raises for one without.
const TMapaLegado& MapaLegado(std::string_view pMetodo);

class TServicoCarga : public TServicoCargaClass {
 public:
  // ---- the run

  // One run: the terminal's setup, the pairing with the back office and the tables. False
  // when a prerequisite or the pairing failed or an error ended it; true also when another
  // run was under way (then nothing was done).
  bool IniciaImportacaoCarga(const std::string& pUsuario, const std::string& pChaveParticipante);
  void InicializaParametros();
  void ConsultaDadosECFFilial(const std::string& pUsuario);
  // cChaveRetorno: the key derived from the back office's settings, given before the
  // comparison.
  bool ChaveBancoRetaguardaValida(bool& bConsultaRealizada, std::string& cChaveRetorno);
  void IniciaCarga();

  // A table importer of the older schema: the table's name, the answer file and the query's
  // complementary description; gives the outcome of the last row.
  using TImportadorLegado =
      std::function<bool(TServicoCarga& pCarga, const std::string& pTabela, const TArquivo* pArquivo,
                         const std::string& pDescricao)>;
  // Registers the importer of a step of the sequence by its operation (the price tables'
  // rows under "ImportaPreco"); a step whose importer was never registered is passed over.
  // Empty removes it.
  static void RegistraImportador(const std::string& pOperacao, TImportadorLegado pImportador);
  static TImportadorLegado Importador(const std::string& pOperacao);
  // Registers a method of the load as the importer of an operation, or the column map of
  // that operation's name with no step of its own.
  using TImportaMetodoLegado = bool (TServicoCarga::*)(const std::string& pTabela, const TArquivo* pArquivo);
  static void RegistraImportadorMetodo(const std::string& pOperacao, TImportaMetodoLegado pImporta);
  static void RegistraImportadorMapeado(const std::string& pOperacao);

  // ---- failed rows

  // The active failed rows asked for again by their key and written by their table's
  // importer; a row written is deleted. Runs under the status's re-import flag.
  void ImportaInconsistencias();
  // Every failed row (inactive ones too), by table code: its table's name, its key value and
  // its error. None when there is none.
  std::shared_ptr<TRegistrosInconsistentes> ConsultaRegistrosInconsistentes();

  // ---- participants

  // The participants and, when any came, their child tables. With a key, or a document of a
  // CPF's or a CNPJ's length, that one participant, and no table is concluded.
  void ImportaParticipanteETabelasFilhas(const std::string& pStatusAtivoParticipante,
                                         const std::string& pChaveParticipante,
                                         platform::TDateTime pDataParaInicioDaCarga, platform::TDateTime pDataHoraAtual,
                                         const std::string& pDocumentoParticipante);
  bool ImportaParticipante(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaEndereco(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaCredito(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaParticipanteCCC(const std::string& pTabela, const TArquivo* pArquivo);
  // A table importer's own step on a row of a column map, given the ids its lookups found
  // (in the map's order) before they are added to the row; false refuses the row (the step
  // records why).
  using TPreparoMapeado = std::function<bool(core::TJSONValue& pLinha, const std::vector<int64_t>& pIds)>;
  // The tables of a column map (lists, brands, participant-keyed roles, the company's and the
  // places' tables), with the importer's own step.
  bool ImportaTabelaMapeada(const std::string& pMetodo, const std::string& pTabela, const TArquivo* pArquivo,
                            const TPreparoMapeado& pPreparo = nullptr);
  // What else an importer adds to the flow of its column map. AntesDosIds is the importer's
  // own step above. With Gemeo, the refusals are those of the newer schema's importer
  // Importa<Gemeo>, lookup by lookup in the map's order: a required id not found refuses the
  // row with that importer's message, under the member of the lookup when that importer
  // names one, else under the map's failed-row key. Preparo runs on a row after its ids and
  // list text are added (pIds: the ids, in the map's order) and refuses it by giving false
  // (after recording why); InicioArquivo sees each JSON file's rows before any of them;
  // AposGravacao hears each row handed to the writer.
  struct TRegrasMapeadas {
    TPreparoMapeado AntesDosIds;
    std::string_view Gemeo;
    TPreparoMapeado Preparo;
    std::function<void(const std::vector<core::TJSONValue*>& pLinhas)> InicioArquivo;
    std::function<void(core::TJSONValue& pLinha, bool pGravada)> AposGravacao;
  };
  bool ImportaTabelaMapeada(const std::string& pMetodo, const std::string& pTabela, const TArquivo* pArquivo,
                            const TRegrasMapeadas& pRegras);

  std::string RetornaChaveConsumidorFinal();
  // The participants the terminal made, given the back office's keys: each of pLinhas that
  // says where its participant was first made (Par_LocalInclusao, Par_IdInclusao), in one
  // statement before the rows are prepared; row by row (AtualizaParticipanteLocal, each
  // failure recorded) when the statement fails or a key cannot go in its list.
  // pLugaresAnteriores: the places of the file before, which this call replaces by its own.
  void AtualizaParticipantesLocais(const std::vector<core::TJSONValue*>& pLinhas,
                                   std::set<std::pair<int64_t, std::string>>& pLugaresAnteriores);
  bool IdentificacaoDoParceiroAlterada(const core::TJSONValue* pJSON);
  void UpdateParticipante();

  // ---- company, branches, terminals and users

  // The company configuration, branches, fiscal printers, series and fiscal tables.
  bool ImportaConfiguracao(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaFilial(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaECF(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaSerie(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaNatureza(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaParametroCfgSistema(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaUsuario(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaUnidadeFederativa(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaCidade(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaPeriodo(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaFuncionalidade(const std::string& pTabela, const TArquivo* pArquivo);

  // Gives one address the laboratory's company tax id as its document; false when it failed.
  bool AtualizaEnderecoFilialLaboratorio(int64_t pEndId, int64_t pParId);
  // The last document number of a local series; 0 when none or on error.
  int64_t UltimoDocumentoSerie(const std::string& pSerieChave);
  // The company name of the system parameter, else of the configuration row.
  std::string RetornaNomeDaEmpresa();
  // Stamps the back office's top-level user on local user 2, with level 8.
  void TrataChaveUsuarioVexoll(const std::string& pUsuChave);
  // Whether a user of that permission text and level holds the named permission.
  bool Permite(const std::string& pPermissao, const std::string& pUsuPermissoes, const std::string& pUsuNivel);
  TDadosParticipante RetornaDadosParticipante(const std::string& pChavePar);
  // ---- means of payment, plans and the other references

  bool ImportaPortador(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaCartao(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaConta(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaSangriaReforco(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaCambio(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaFidelizacao(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaOsFluxo(const std::string& pTabela, const TArquivo* pArquivo);
  // Empties the bank-slip number stock of a carrier whose collection data changed.
  void ControleDePulmaoNaMudancaDeDadosDeCobranca(const std::string& pPorChave, const std::string& pPorBanco,
                                                  const std::string& pPorAgencia,
                                                  const std::string& pPorDigitoAgencia,
                                                  const std::string& pPorContaCorrente, int64_t pPorCodigoCarteira,
                                                  const std::string& pPorAgenciaFicticia);

  bool ImportaSQL(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaPlano(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaPlanoCartao(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaPlanoFator(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaPlanoFilial(const std::string& pTabela, const TArquivo* pArquivo);
  // Every plan's instalment rows brought to its range: rows in range keep their id and
  // factor, missing ones are added without a factor, the others go.
  void ImportaParcelaPlano();
  void DefineFatorDaParcelaDoPlano(int32_t pParcelas, int64_t pPlanoId, int64_t pFatorId, double pFator);
  void TrataPlanosValidosNaFilial(int64_t pFilialId, int64_t pUnidadeDeNegocioID);

  // ---- search texts

  std::string MontaBuscaUsuario(const std::string& pUsuApelido, const std::string& pUsuParNome,
                                const std::string& pUsuParSobrenome, const std::string& pUsuMatricula,
                                const std::string& pUsuFilId, bool pUsuAtivo, bool pPermiteVender);
  // The texts of the participant's pre-sale orders; a failure undoes them alone, is recorded
  // and counted as a failed row of the participants (false).
  bool GravaBuscaDePreVenda(const std::string& pParChave);
  // The search texts of the products changed since pDataInicio, rebuilt a page of ids at a
  // time (each committed), before a run's table sequence.
  void AtualizaBuscaProdutos(platform::TDateTime pDataInicio);

  // Run counters and filters.
  int32_t FQtdParticipantes = 0;
  int32_t FQtdProdutos = 0;
  int32_t FQtdConfiguracao = 0;
  std::string FStatusAtivoParticipante;
  std::string FStatusAtivoProduto;

  TServicoCarga(std::shared_ptr<core::TConexaoVexollPOSBancoDAO> In_DB,
                std::shared_ptr<core::TCfgBancodeDados> In_BancodeDados);

  static std::string GetCodigoConsultaRetaguarda() { return "C"; }

  // The parameters of a query, in the older order: nothing asked on a normal load gives none.
  core::TJSONValuePtr MontaParametros(const std::string& pstr_Filial, const std::string& pstr_ECF,
                                      platform::TDateTime pdateHour_Inicio, platform::TDateTime pdateHour_Fim,
                                      const std::string& pstr_Estoque, const std::string& pstr_Ativo,
                                      const std::string& pNome, const std::string& pValor);

  // amb_ultimacarga becomes the run's start time (the back office's), amb_ultimacargafim the
  // database's current time; on a first load, then amb_primeiracarga the start time too.
  void GravaFimDaCarga(platform::TDateTime pDataHora);

  // One row by update-then-insert on the key columns pCamposWhere (";"-separated); false when
  // it could not be written.
  bool ImportaJSON(const std::string& pTabela, const std::string& pAlias, const std::string& pCampoChave,
                   const std::string& pCamposWhere, core::TJSONValue* pJSON, const std::string& pCamposSetarNulo);
  void TrataInconsistencia(const core::TJSONValue* pJSON, const std::string& pTabela, const std::string& pCampoChave,
                           char pTipo, const std::string& pErro);

  // A row before it is written (its preparation); false refuses it (the preparation records
  // why, with TrataInconsistencia of kind "R").
  using TPreparoLinha = std::function<bool(core::TJSONValue& pLinha)>;
  // The frame of every older-schema table importer: the answer file's rows prepared and
  // written into pTabela, counted in its status item, the status row "I" written and the
  // temporary files removed; pPosEtapa after the last file, unless an error ended the
  // table. Gives the outcome of the last row. pInicioArquivo sees each JSON file's object
  // rows before they are prepared; pAposGravacao hears each row handed to the writer, with
  // its outcome.
  bool ImportaArquivoJSON(const std::string& pMetodo, const std::string& pTabela, const TArquivo* pArquivo,
                          const std::string& pAlias, const std::string& pCampoChave, const std::string& pCamposWhere,
                          const std::string& pCamposSetarNulo, const TPreparoLinha& pPreparo = nullptr,
                          const std::function<void()>& pPosEtapa = nullptr,
                          const std::function<void(const std::vector<core::TJSONValue*>&)>& pInicioArquivo = nullptr,
                          const std::function<void(core::TJSONValue&, bool)>& pAposGravacao = nullptr);

  // The deletion pass over the back office's deletion records ("exclusao", 802).
  bool ExcluiRegistros(const std::string& pTabela, const TArquivo* pArquivo);
  // Sets pColunaAtivo false for one key or a list of keys (comma-separated, each may be
  // quoted), and the importer's own condition; both a key and a list is refused.
  void DesativaRegistrosTabela(const std::string& pTabela, const std::string& pColunaAtivo,
                               const std::string& pColunaChave, const std::string& pValorChave,
                               const std::string& pValorInChave, const std::string& pCondicaoEspecial);
  int64_t RetornaIDRelacional(const core::TJSONValue* pJSON, const std::string& pCampoChaveJSON,
                              const std::string& pTabela, const std::string& pCampoRetorno,
                              const std::string& pCampoChave, int64_t pIDDefault);
  TDados RetornaIDNome(const core::TJSONValue* pJSON, const std::string& pCampoChaveJSON, const std::string& pTabela,
                       const std::string& pCampoIDRetorno, const std::string& pCampoNomeRetorno,
                       const std::string& pCampoChave, int64_t pIDDefault);

 private:
  bool EtapaLiberada(const TEtapaCarga& pEtapa) const;
  // One step of the sequence: its query (or queries) and its importer.
  void ExecutaEtapa(const TEtapaCarga& pEtapa, platform::TDateTime pAgora);
  // Asks for table pCodigo and hands a file to the importer of pOperacao as pTabela; the
  // item pTabela is concluded unless pConclui is false. Gives whether a file came.
  bool EtapaLegado(const std::string& pOperacao, int32_t pCodigo, const std::string& pTabela,
                   core::TJSONValuePtr pParametros, const std::string& pDescricao = "", bool pConclui = true,
                   const std::function<void()>& pAntes = nullptr, const std::function<void()>& pDepois = nullptr);
  void EtapaPreco();
  // The run's work inside its frame: one participant, or the full run's marks and sequence.
  void CargaLegado();

  // The status item the frame counts the rows of pTabela in; none while failed rows are
  // imported again.
  std::shared_ptr<TSituacaoImportacaoItem> ItemDaTabelaLegado(const std::string& pTabela) const;
  // The row a preparation refuses is counted as failed only, not as imported.
  bool FRecusaSoInconsistencia = false;
  // The row a preparation accepts counts as failed also when it is written.
  bool FFalhaMesmoGravada = false;

 public:
  // For the preparation of ImportaArquivoJSON that is refusing a row: count it as failed
  // only, not as imported.
  void RecusaSemImportar() { FRecusaSoInconsistencia = true; }
  // For the preparation that accepts a row whose work outside it failed: the row is written
  // and counted as failed.
  void FalhaMesmoGravada() { FFalhaMesmoGravada = true; }
};

// The importers of the company, branch, terminal and fiscal tables, and of the users,
// places and other reference tables.
void RegistraImportadoresLegadoEmpresa();
void RegistraImportadoresLegadoUsuarios();

// The failed-row report of either schema from pSQL, whose rows give the table code, the key
// value and the error. A failure is logged; a structural one is raised again, any other ends
// the reading with the list so far (none when empty).
std::shared_ptr<TRegistrosInconsistentes> LeRegistrosInconsistentes(core::TConexaoVexollPOSBancoDAO& pDB,
                                                                    const std::string& pSQL);

// Registers the re-import of failed rows that ends every run ("ImportaInconsistencias").
void RegistraReimportacaoLegado();

}  // namespace vx::dataload
