#pragma once
// The class-based load run into the newer POS schema: it checks the terminal's setup and
// that the POS database belongs to the back office the middleware serves, fetches the
// terminal and branch data, decides the kind of run (first, complete, resumed or
// incremental) and walks the table steps of kSequenciaCarga with their gates. The steps of
// the participant and product importers are found by name among the registered ones.
#include <functional>
#include <memory>
#include <string>

#include "dataload/servico_carga.h"
#include "platform/seam.h"

namespace vx::dataload {

class TServicoCargaConfiguracao;
struct TEtapaCarga;

class TServicoCargaPOS : public TServicoCargaClass {
 public:
  TServicoCargaPOS(std::shared_ptr<core::TConexaoVexollPOSBancoDAO> In_DB,
                   std::shared_ptr<core::TCfgBancodeDados> In_BancodeDados);
  ~TServicoCargaPOS() override;

  // True when a run was already under way (nothing done) or the run took place.
  bool IniciaImportacaoCarga(const std::string& pUsuario, const std::string& pChaveParticipante);
  void InicializaParametros();
  void ConsultaDadosECFFilial(const std::string& pUsuario);
  bool ChaveBancoRetaguardaValida(bool& bConsultaRealizada);
  void IniciaCarga();
  // Asks the back office again for each active failed row, one at a time in id order, and
  // deletes the ones now written; meanwhile no progress is reported.
  void ImportaInconsistencias();
  // True when the importer wrote the answer for that key.
  bool ImportaInconsistenciasTabela(int32_t pCodigoTabela, const std::string& pValorChave);

  // Append the lot, balance and price filter pairs to a query's parameter array.
  static void AdicionaParametrosFiltroLote(core::TJSONValue* pParametros, bool pApenasLotesComSaldo,
                                           bool pApenasRegistrosAtivos);
  static void AdicionaParametrosFiltroSaldos(core::TJSONValue* pParametros, bool pApenasComSaldo,
                                             bool pApenasRegistrosAtivos);
  static void AdicionaParametrosFiltroPreco(core::TJSONValue* pParametros, const std::string& pChaveTabelaPreco,
                                            bool pApenasPrecoSuperior, bool pApenasRegistrosAtivos);

  // The parameters a step of the sequence asks with, built on the importer that runs it
  // (its window and its first or complete load) with this run's filters.
  core::TJSONValuePtr ParametrosEtapa(TServicoCargaClass& pImportador, const TEtapaCarga& pEtapa) const;
  // The same with the products' active filter pStatusAtivoProduto.
  static core::TJSONValuePtr ParametrosEtapa(TServicoCargaClass& pImportador, const TEtapaCarga& pEtapa,
                                             const std::string& pStatusAtivoProduto);

  // What the participant step asks for in this run: the status text, the participant key and
  // the window. A participant-only run asks for that one participant from 01/01/1900 00:00:00
  // with no end; a full run for the whole changed table over the run's window.
  struct TArgumentosParticipante {
    std::string StatusAtivo;
    std::string Chave;
    platform::TDateTime Inicio;
    platform::TDateTime Fim;
  };
  TArgumentosParticipante ArgumentosParticipante();

  // A step of another importer: it gets the orchestrator and answers the step's result.
  using TEtapaRegistrada = std::function<bool(TServicoCargaPOS& pCarga)>;
  // Registers the step named pOperacao (an operation of kSequenciaCarga); a step never
  // registered is passed over.
  static void RegistraEtapa(const std::string& pOperacao, TEtapaRegistrada pEtapa);

  // The machine name sent with the terminal query; the host name unless filled.
  static platform::Seam<std::string()>& NomeMaquinaCarga();

  TServicoCargaConfiguracao& Configuracao() { return *FServicoCargaConfiguracao; }
  // Counters of the run kept for the participant and product importers.
  int64_t FQuantidadeParticipantes = 0;
  int64_t FQuantidadeProdutos = 0;
  std::string FStatusAtivoParticipante;
  std::string FStatusAtivoProduto;
  int32_t FQuantidadeConfiguracoes = 0;
  // The middleware sessions of the run's participant and product importers: a step makes its
  // importer anew, which goes on with the session its kind already holds, so that a run
  // opens one session per importer, not one per table.
  int64_t FSessaoParticipante = 0;
  int64_t FSessaoProduto = 0;

 private:
  // The importers' flags follow the orchestrator's.
  void DefineTipoDeCarga(bool pPrimeiraCarga, bool pCargaCompleta);
  bool EtapaLiberada(const TEtapaCarga& pEtapa) const;
  void ExecutaEtapa(const TEtapaCarga& pEtapa);

  std::unique_ptr<TServicoCargaConfiguracao> FServicoCargaConfiguracao;
  // The run under way loads the environment's one participant.
  bool FApenasParticipante = false;
};

// While it lives, pImportador goes on with the middleware session pSessao holds (a run's
// session of that importer kind), and pSessao follows the session the importer ends with,
// also when a step fails.
class TSessaoImportadorCarga {
 public:
  TSessaoImportadorCarga(TServicoCargaClass& pImportador, int64_t& pSessao) : FImportador(pImportador), FSessao(pSessao) {
    FImportador.SetIdConexao(FSessao);
  }
  ~TSessaoImportadorCarga() { FSessao = FImportador.IdConexao(); }
  TSessaoImportadorCarga(const TSessaoImportadorCarga&) = delete;
  TSessaoImportadorCarga& operator=(const TSessaoImportadorCarga&) = delete;

 private:
  TServicoCargaClass& FImportador;
  int64_t& FSessao;
};

// The terminal and branch data of this machine and the user pUsuario, asked with the origin
// pOrigem, put in the environment; a failure is recorded by pServico and raised with the
// middleware failure text.
void ConsultaTerminalCarga(TServicoCargaClass& pServico, int64_t& pIdConexao, const std::string& pUsuario,
                           const std::string& pOrigem);
// Resets the environment record and reads it again from pDB (the run's parameters); true
// when a last load is recorded.
bool InicializaAmbienteCarga(const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB);
// Shows and logs (pLog) each prerequisite of a run the environment lacks, in order.
void RegistraFaltasCarga(const std::function<void(const std::string&)>& pLog);
// Whether a step of the sequence runs, by its gate: the configuration steps and products of
// the run so far, and whether it is a first load.
bool EtapaLiberadaCarga(const TEtapaCarga& pEtapa, int64_t pConfiguracoes, int64_t pProdutos, bool pPrimeiraCarga);
// The balance, lot and price filter pairs that a step's filters (TFiltroCarga) name, appended
// to pParametros (made when none): with pCompleta (a first or complete load) only active rows,
// lots and balances with stock and prices above zero; else every changed row.
void AdicionaFiltrosProdutoCarga(core::TJSONValuePtr& pParametros, uint16_t pFiltros, bool pCompleta);
// Asks the middleware for its settings (pRetorno: the reply) and derives from them the key of
// the back office's database (pChave); false when the reply carries no settings.
bool ChaveBancoRetaguardaCarga(std::string& pRetorno, std::string& pChave);

}  // namespace vx::dataload
