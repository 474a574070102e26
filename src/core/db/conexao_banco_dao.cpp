/*
 * Opens database connections by kind and hands out queries, scripts and procedures on them, with
 * flat transactions on top. Creation runs Inicializa and then Conecta, which lets
 * THelperConexaoUni fill in and open the platform connection, makes the transaction object and has
 * the subclass check the schema version through NewQuery. NewQuery, NewScript and
 * NewStoredProcedure raise an error until the transaction object exists. They, the transaction
 * calls of TConexaoBancoDAO and its disconnecting calls first finish work left pending, because it
 * occupies the same connection.
 */
#include "core/db/conexao_banco_dao.h"

#include "core/functions.h"
#include "core/settings/log_writer.h"
#include "core/settings/uws_local.h"
#include "core/vexoll_exception.h"

namespace vx::core {

namespace {

// Matches no case in the numeric ConectaPassandoDados, so the provider stays empty there and the
// invalid-kind error is raised.
constexpr int kTipoInvalido = -1;

bool Contem(const std::string& texto, const char* parte) { return texto.find(parte) != std::string::npos; }

// Without loaded settings the answer is false, and the version is read with the older schema's
// names.
bool NovoPOS() {
  const auto ini = TUWSLocal::GetInstance().Ini();
  return ini && ini->IniGuardaLocal()->NovoPOS;
}

}  // namespace

// ---- TTransacaoBancoDAO ------------------------------------------------------------------

void TTransacaoBancoDAO::StartTransaction() {
  // TDBConnection raises an error on a second start, so this test is what turns a nested start
  // into a no-op.
  if (!FConn->InTransaction()) FConn->StartTransaction();
}

void TTransacaoBancoDAO::Commit() {
  if (FConn->InTransaction()) FConn->Commit();
}

void TTransacaoBancoDAO::Rollback() {
  if (FConn->InTransaction()) FConn->Rollback();
}

bool TTransacaoBancoDAO::InTransaction() const { return FConn && FConn->InTransaction(); }

// ---- TConexaoBancoDAO --------------------------------------------------------------------

TConexaoBancoDAO::TConexaoBancoDAO(enums::TEnumBancoDados pTipo, std::string pServidor, std::string pDatabase,
                                   std::string pUsuario, std::string pSenha, std::string pPorta)
    : FTipo(pTipo),
      FServidor(std::move(pServidor)),
      FDatabase(std::move(pDatabase)),
      FUsuario(std::move(pUsuario)),
      FSenha(std::move(pSenha)),
      FPorta(std::move(pPorta)),
      FConn(std::make_shared<TDBConnection>()) {}

// Desconecta can run pending work and so can throw. An exception leaving a destructor would end
// the program, hence the catch around both calls.
TConexaoBancoDAO::~TConexaoBancoDAO() {
  try {
    if (VerificaConexao()) Desconecta();
  } catch (...) {  // the object is going away; the server ends the session anyway
  }
}

void TConexaoBancoDAO::Inicializa() {
  try {
    Conecta();
  } catch (const std::exception& e) {
    RegistraLog(std::string("Erro ao efetuar conexão com o banco de dados: \r\n") + e.what());
    throw;
  }
}

void TConexaoBancoDAO::Conecta() {
  THelperConexaoUni::ConectaPassandoDados(FConn, FTipo, FServidor, FDatabase, FUsuario, FSenha, FPorta);
  // Must come before the version check: that check reads through NewQuery, which raises an error
  // while there is no transaction object.
  FTransacaoBancoDAO = std::make_shared<TTransacaoBancoDAO>(FConn);
  VerificaVersaoBanco();
}

void TConexaoBancoDAO::ConcluiPendencia() const {
  if (!FPendencia) return;
  // The work is taken out of the member before it runs because it may itself call NewQuery or a
  // transaction call, which come back here; with the member still set they would start it again
  // without end. If it throws, it is not retried, and the error reaches whoever asked for the
  // connection.
  const auto conclui = std::move(FPendencia);
  FPendencia = nullptr;
  conclui();
}

std::shared_ptr<TDBQuery> TConexaoBancoDAO::NewQuery() {
  ConcluiPendencia();
  if (!FConn) throw TVexollException("FConn não instanciada em TConexaoDAO.NewQuery.");
  if (!FTransacaoBancoDAO) throw TVexollException("FTransacaoBancoDAO não instanciada em TConexaoDAO.NewQuery.");
  return TFuncoesUniDAC::CriaQuery(nullptr, FConn);
}

std::shared_ptr<TDBScript> TConexaoBancoDAO::NewScript() {
  ConcluiPendencia();
  if (!FConn) throw TVexollException("FConn não instanciada em TConexaoDAO.NewQuery.");
  if (!FTransacaoBancoDAO) throw TVexollException("FTransacaoBancoDAO não instanciada em TConexaoDAO.NewQuery.");
  return TFuncoesUniDAC::CriaScript(nullptr, FConn);
}

std::shared_ptr<TDBStoredProc> TConexaoBancoDAO::NewStoredProcedure() {
  ConcluiPendencia();
  if (!FConn) throw TVexollException("FConn não instanciada em TConexaoDAO.NewStoredProcedure.");
  if (!FTransacaoBancoDAO)
    throw TVexollException("FTransacaoBancoDAO não instanciada em TConexaoDAO.NewStoredProcedure.");
  return TFuncoesUniDAC::CriaStoredProcedure(nullptr, FConn);
}

std::shared_ptr<TTransacaoBancoDAO> TConexaoBancoDAO::NewTransaction() {
  // Another handle on the same connection, not a separate transaction: a Commit through it ends
  // whatever is open there.
  return std::make_shared<TTransacaoBancoDAO>(FConn);
}

void TConexaoBancoDAO::StartTransaction() {
  ConcluiPendencia();
  if (FConn && !FConn->InTransaction()) FConn->StartTransaction();
}

void TConexaoBancoDAO::Commit() {
  ConcluiPendencia();
  if (FConn && FConn->InTransaction()) FConn->Commit();
}

void TConexaoBancoDAO::Rollback() {
  ConcluiPendencia();
  if (FConn && FConn->InTransaction()) FConn->Rollback();
}

bool TConexaoBancoDAO::InTransaction() const {
  // The pending work may use the connection and its transaction, so the state is read only after
  // it has ended.
  ConcluiPendencia();
  return FConn && FConn->InTransaction();
}

// Reopens with the values already stored in FConn and leaves the transaction object and the known
// schema version as they are. A transaction open at this point is lost, since
// TDBConnection::Disconnect rolls it back.
void TConexaoBancoDAO::Reconecta() {
  try {
    ConcluiPendencia();
    FConn->Disconnect();
    THelperConexaoUni::Conecta(FConn);
  } catch (const std::exception& e) {
    RegistraLog(std::string("Erro ao reconectar com o banco de dados: \r\n") + e.what());
    throw;
  }
}

void TConexaoBancoDAO::Desconecta() {
  ConcluiPendencia();
  if (FConn) FConn->Disconnect();
}

bool TConexaoBancoDAO::VerificaConexao() const { return FConn && FConn->Connected(); }

// ---- TConexaoVexollPOSBancoDAO -----------------------------------------------------------

std::shared_ptr<TConexaoVexollPOSBancoDAO> TConexaoVexollPOSBancoDAO::Create(
    enums::TEnumBancoDados pTipo, const std::string& pServidor, const std::string& pDatabase,
    const std::string& pUsuario, const std::string& pSenha, const std::string& pPorta) {
  // Uses new because the constructor is protected and make_shared could not reach it. Inicializa
  // is a separate step since it ends in VerificaVersaoBanco, a virtual that is still pure while
  // the base constructor runs.
  std::shared_ptr<TConexaoVexollPOSBancoDAO> r(
      new TConexaoVexollPOSBancoDAO(pTipo, pServidor, pDatabase, pUsuario, pSenha, pPorta));
  r->Inicializa();
  return r;
}

void TConexaoVexollPOSBancoDAO::VerificaVersaoBanco() {
  if (FVersaoBancoDados == 0) AtualizaVersaoBanco();
}

void TConexaoVexollPOSBancoDAO::AtualizaVersaoBanco() {
  // Reset first, so a query that fails leaves 0 and the next VerificaVersaoBanco reads again.
  FVersaoBancoDados = 0;
  auto q = NewQuery();
  if (NovoPOS()) {
    // The alias gives the newer column the older name, so one FieldByName below serves both
    // schemas.
    q->SQL().Add("SELECT AmbienteVersaoBase as amb_versaobase");
    q->SQL().Add("  FROM Ambiente");
  } else {
    q->SQL().Add("SELECT amb_versaobase ");
    q->SQL().Add("  FROM ambiente");
  }
  q->Open();
  FVersaoBancoDados = q->FieldByName("amb_versaobase").AsInteger();
  q->Close();
}

// ---- THelperConexaoUni -------------------------------------------------------------------

void THelperConexaoUni::ConectaPassandoDados(std::shared_ptr<TDBConnection>& pDB, enums::TEnumBancoDados pTipoBanco,
                                             const std::string& pServidor, const std::string& pDatabase,
                                             const std::string& pUsuario, const std::string& pSenha,
                                             const std::string& pPorta) {
  // Translates the enumeration into the numeric kinds, which have gaps: PostgreSQL is 1 and
  // Firebird is 4.
  int tipo = kTipoInvalido;
  switch (pTipoBanco) {
    case enums::bdOracle: tipo = 0; break;
    case enums::bdPostgreSQL: tipo = 1; break;
    case enums::bdFirebird: tipo = 4; break;
    case enums::bdSQLServer: tipo = 5; break;
    default: break;
  }
  ConectaPassandoDados(pDB, tipo, pServidor, pDatabase, pUsuario, pSenha, pPorta);
}

void THelperConexaoUni::ConectaPassandoDados(std::shared_ptr<TDBConnection>& pDB, int pTipoBanco,
                                             const std::string& pServidor, const std::string& pDatabase,
                                             const std::string& pUsuario, const std::string& pSenha,
                                             const std::string& pPorta) {
  // The pointer is taken by reference, so a connection made here also reaches the caller.
  if (!pDB) pDB = std::make_shared<TDBConnection>();
  pDB->LoginPrompt = false;
  pDB->SpecificOptions["Oracle.Direct"] = "True";
  std::string porta = pPorta;
  // An empty port gets the usual one of the database; for kind 1 that is 5432.
  if (porta.empty()) {
    switch (pTipoBanco) {
      case 0: porta = "1521"; break;
      case 1: porta = "5432"; break;
      case 4: porta = "3050"; break;
      case 5: porta = "1433"; break;
      default: break;
    }
  }
  // TDBConnection::Connect returns at once when a session is open, so without this the new values
  // would be stored but the old session kept.
  pDB->Disconnect();
  std::string provider;
  switch (pTipoBanco) {
    case 0:
      provider = "Oracle";
      // Oracle carries everything in Server: "srv", "1521" and "base" become "srv:1521:base".
      // Database is emptied because TextoConexao splits the server text only when there is no
      // database, and ConexaoMudou compares against this same joined form.
      pDB->Server = pServidor + ":" + porta + ":" + pDatabase;
      pDB->Database.clear();
      pDB->Port = 0;
      break;
    case 1: case 4: case 5:
      provider = pTipoBanco == 1 ? "PostgreSQL" : pTipoBanco == 4 ? "Interbase" : "SQL Server";
      pDB->Server = pServidor;
      pDB->Database = pDatabase;
      // A port that is not a number becomes 0, and the connection text then leaves the port out.
      pDB->Port = StrToIntDef(Trim(porta), 0);
      break;
    default: break;
  }
  // A kind this machine cannot serve (no database library for it) is as unusable as an
  // unknown one.
  if (provider.empty() || !TDBConnection::ProviderDisponivel(provider))
    throw TVexollException("Tipo de banco de dados inválido!");
  pDB->ProviderName = provider;
  pDB->Username = pUsuario;
  pDB->Password = pSenha;
  Conecta(pDB);
}

void THelperConexaoUni::Conecta(std::shared_ptr<TDBConnection>& pDB) {
  try {
    pDB->Connect();
  } catch (const EDatabaseError& e) {
    // Decided by the error's kind or, failing that, by its text. An unreachable server is tested
    // first; of the rest, whatever is not a missing database gets the general message with the
    // original text.
    const std::string m = e.Message();
    if (e.Kind() == EDatabaseError::dekServidorInacessivel || Contem(m, "Socket error on connect") ||
        Contem(m, "Invalid host"))
      throw TVexollException("Não foi possível conectar-se ao servidor!", e);
    if (e.Kind() != EDatabaseError::dekBaseInexistente && !Contem(m, "Invalid SID"))
      throw TVexollException("Erro de conexão com o banco de dados!" + m, e);
    throw TVexollException("Base de dados " + pDB->Database + " não existe!", e);
  }
}

void THelperConexaoUni::Desconecta(const std::shared_ptr<TDBConnection>& pDB) {
  if (pDB && pDB->Connected()) pDB->Disconnect();
}

bool THelperConexaoUni::VerificaConexao(const std::shared_ptr<TDBConnection>& pDB) {
  return pDB && pDB->Connected();
}

bool THelperConexaoUni::ConexaoMudou(const std::shared_ptr<TDBConnection>& pDB, int pTipoBanco,
                                     const std::string& pServidor, const std::string& pDatabase,
                                     const std::string& pUsuario, const std::string& pSenha,
                                     const std::string& pPorta) {
  if (!pDB) return true;
  if (pTipoBanco == 0) {
    // Rebuilds the joined form with the same default port, so an empty port and "1521" count as
    // equal.
    if (pDB->Server != pServidor + ":" + (pPorta.empty() ? "1521" : pPorta) + ":" + pDatabase) return true;
  } else if (pDB->Database != pDatabase || pDB->Server != pServidor) {
    // Every kind other than Oracle keeps the server and the database apart.
    return true;
  }
  if (pDB->Username != pUsuario || pDB->Password != pSenha) return true;
  // Compared as text after trimming, so 5432 matches " 5432 ". An empty port is not compared, and
  // Oracle's was already checked as part of Server.
  if (!pPorta.empty() && pTipoBanco != 0) return std::to_string(pDB->Port) != Trim(pPorta);
  return false;
}

// ---- TFuncoesUniDAC ----------------------------------------------------------------------

std::shared_ptr<TDBQuery> TFuncoesUniDAC::CriaQuery(const void*, const std::shared_ptr<TDBConnection>& pConn) {
  auto q = std::make_shared<TDBQuery>(pConn);
  q->CachedUpdates = false;
  q->ReadOnly = false;
  q->RequiredFieldsEnforced = false;
  // Options under a provider's prefix are set whatever the connection's kind is.
  q->SpecificOptions["PostgreSQL.ExtendedFieldsInfo"] = "False";
  q->SpecificOptions["PostgreSQL.UnknownAsString"] = "True";
  return q;
}

std::shared_ptr<TDBScript> TFuncoesUniDAC::CriaScript(const void*, const std::shared_ptr<TDBConnection>& pConn) {
  return std::make_shared<TDBScript>(pConn);
}

std::shared_ptr<TDBStoredProc> TFuncoesUniDAC::CriaStoredProcedure(const void*,
                                                                   const std::shared_ptr<TDBConnection>& pConn) {
  return std::make_shared<TDBStoredProc>(pConn);
}

// Goes by ProviderName, which ConectaPassandoDados sets before connecting, so it can be true on a
// closed connection. A null connection gives false.
bool TFuncoesUniDAC::IsOracle(const std::shared_ptr<TDBConnection>& pConn) {
  return pConn && UpperCase(pConn->ProviderName) == "ORACLE";
}

bool TFuncoesUniDAC::IsPostgreSQL(const std::shared_ptr<TDBConnection>& pConn) {
  return pConn && UpperCase(pConn->ProviderName) == "POSTGRESQL";
}

}  // namespace vx::core
