#pragma once
// The data-access layer: one connection object per database and thread, connected from
// its creation, handing out queries and flat transactions; the helpers that connect by
// database kind and translate connection failures; the query factories.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/db/db_dataset.h"
#include "enums/enums_database_load.h"

namespace vx::core {

class TTransacaoBancoDAO {
 public:
  explicit TTransacaoBancoDAO(std::shared_ptr<TDBConnection> pConn) : FConn(std::move(pConn)) {}
  // Starts a transaction unless one is already open on the connection.
  void StartTransaction();
  // Commits / rolls back when a transaction is open; nothing otherwise.
  void Commit();
  void Rollback();
  bool InTransaction() const;
  std::shared_ptr<TDBConnection> getConn() const { return FConn; }
  std::shared_ptr<TDBConnection> Conn() const { return FConn; }

 private:
  std::shared_ptr<TDBConnection> FConn;
};

// Holder of a database helper object that a connection may carry.
class TControlador {
 public:
  std::shared_ptr<void> FUtilBancoDAO;
};

class TConexaoBancoDAO {
 public:
  virtual ~TConexaoBancoDAO();
  TConexaoBancoDAO(const TConexaoBancoDAO&) = delete;
  TConexaoBancoDAO& operator=(const TConexaoBancoDAO&) = delete;

  // Connects with the stored values, makes the transaction object and checks the schema
  // version.
  virtual void Conecta();
  virtual void VerificaVersaoBanco() = 0;
  virtual void AtualizaVersaoBanco() = 0;
  virtual bool BaseDadosEmManutencao() = 0;

  // New objects on the connection, owned by the caller.
  std::shared_ptr<TDBQuery> NewQuery();
  std::shared_ptr<TDBScript> NewScript();
  std::shared_ptr<TDBStoredProc> NewStoredProcedure();
  std::shared_ptr<TTransacaoBancoDAO> NewTransaction();

  // Flat transactions: a StartTransaction while one is open is ignored, so the next
  // Commit or Rollback ends all the work since the first one. The data loads rely on this.
  void StartTransaction();
  void Commit();
  void Rollback();
  bool InTransaction() const;

  // Work still under way on the connection (a statement the server runs while its sender
  // goes on) that must end before anything else uses it: run once, by the next NewQuery,
  // transaction call or (dis)connection, before it. It may itself use the connection.
  void DefinePendencia(std::function<void()> pConclui) { FPendencia = std::move(pConclui); }
  void ConcluiPendencia() const;

  // Connects again; an error is logged and raised.
  void Reconecta();
  void Desconecta();
  bool VerificaConexao() const;
  int32_t VersaoAtualBancoDados() const { return FVersaoBancoDados; }

  enums::TEnumBancoDados Tipo() const { return FTipo; }
  const std::string& Servidor() const { return FServidor; }
  const std::string& Database() const { return FDatabase; }
  const std::string& Usuario() const { return FUsuario; }
  const std::string& Porta() const { return FPorta; }

  std::shared_ptr<TDBConnection> Conn() const { return FConn; }
  void SetConn(std::shared_ptr<TDBConnection> Value) { FConn = std::move(Value); }
  std::shared_ptr<TTransacaoBancoDAO> TransacaoBancoDAO() const { return FTransacaoBancoDAO; }
  void SetTransacaoBancoDAO(std::shared_ptr<TTransacaoBancoDAO> Value) { FTransacaoBancoDAO = std::move(Value); }
  std::shared_ptr<TControlador> Controlador() const { return FControlador; }
  void SetControlador(std::shared_ptr<TControlador> Value) { FControlador = std::move(Value); }

 protected:
  // Stores the values and makes the platform connection; Inicializa connects.
  TConexaoBancoDAO(enums::TEnumBancoDados pTipo, std::string pServidor, std::string pDatabase,
                   std::string pUsuario, std::string pSenha, std::string pPorta);
  // Conecta, logging a failure as "Erro ao efetuar conexão com o banco de dados: " before
  // raising it again. Called by the creating functions once the object is complete.
  void Inicializa();

  enums::TEnumBancoDados FTipo;
  std::string FServidor;
  std::string FDatabase;
  std::string FUsuario;
  std::string FSenha;
  std::string FPorta;
  std::shared_ptr<TDBConnection> FConn;
  std::shared_ptr<TTransacaoBancoDAO> FTransacaoBancoDAO;
  int32_t FVersaoBancoDados = 0;
  std::shared_ptr<TControlador> FControlador;

 private:
  mutable std::function<void()> FPendencia;
};

// The local POS database, whose environment table holds the schema version.
class TConexaoVexollPOSBancoDAO : public TConexaoBancoDAO {
 public:
  // A connected object; the connection error (already logged) is raised otherwise.
  static std::shared_ptr<TConexaoVexollPOSBancoDAO> Create(enums::TEnumBancoDados pTipo, const std::string& pServidor,
                                                           const std::string& pDatabase, const std::string& pUsuario,
                                                           const std::string& pSenha, const std::string& pPorta);

  // Reads the version only while it is 0.
  void VerificaVersaoBanco() override;
  // Reads amb_versaobase (AmbienteVersaoBase in the newer schema); 0 without a row.
  void AtualizaVersaoBanco() override;
  bool BaseDadosEmManutencao() override { return false; }

 protected:
  using TConexaoBancoDAO::TConexaoBancoDAO;
};

class THelperConexaoUni {
 public:
  // bdOracle, bdPostgreSQL, bdFirebird and bdSQLServer; any other kind is invalid.
  static void ConectaPassandoDados(std::shared_ptr<TDBConnection>& pDB, enums::TEnumBancoDados pTipoBanco,
                                   const std::string& pServidor, const std::string& pDatabase,
                                   const std::string& pUsuario, const std::string& pSenha, const std::string& pPorta);
  // Kinds 0 (Oracle), 1 (PostgreSQL), 4 (Firebird) and 5 (SQL Server). Another kind, or
  // one whose database library is not installed, raises "Tipo de banco de dados inválido!".
  static void ConectaPassandoDados(std::shared_ptr<TDBConnection>& pDB, int pTipoBanco, const std::string& pServidor,
                                   const std::string& pDatabase, const std::string& pUsuario,
                                   const std::string& pSenha, const std::string& pPorta);
  // Connects, raising TVexollException "Não foi possível conectar-se ao servidor!",
  // "Erro de conexão com o banco de dados!" + the error, or "Base de dados <nome> não
  // existe!", each followed by the inner error's class and message.
  static void Conecta(std::shared_ptr<TDBConnection>& pDB);
  static void Desconecta(const std::shared_ptr<TDBConnection>& pDB);
  static bool VerificaConexao(const std::shared_ptr<TDBConnection>& pDB);
  // Whether the values differ from the connection's (server and database for every kind).
  static bool ConexaoMudou(const std::shared_ptr<TDBConnection>& pDB, int pTipoBanco, const std::string& pServidor,
                           const std::string& pDatabase, const std::string& pUsuario, const std::string& pSenha,
                           const std::string& pPorta);
};

class TFuncoesUniDAC {
 public:
  // A query without cached updates, read-only fields or required-field checks, and without
  // the extended field information. pOwner is not used: the caller owns the query.
  static std::shared_ptr<TDBQuery> CriaQuery(const void* pOwner, const std::shared_ptr<TDBConnection>& pConn);
  static std::shared_ptr<TDBScript> CriaScript(const void* pOwner, const std::shared_ptr<TDBConnection>& pConn);
  static std::shared_ptr<TDBStoredProc> CriaStoredProcedure(const void* pOwner,
                                                            const std::shared_ptr<TDBConnection>& pConn);
  static bool IsOracle(const std::shared_ptr<TDBConnection>& pConn);
  static bool IsPostgreSQL(const std::shared_ptr<TDBConnection>& pConn);
};

}  // namespace vx::core
