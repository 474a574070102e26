/*
 * Exercises the connection object against a real PostgreSQL server: connecting, wording of
 * failures, transactions and reconnecting. The DbTest cases make a scratch database, connect to it
 * and check through the database's own handle what the connection under test has committed. The
 * last two tests need no server: they compare the settings of a connection that was never opened
 * and call a DAO that has no transaction object. Failures are checked by message text, so changing
 * a message breaks these tests.
 */
#include "core/db/conexao_banco_dao.h"

#include <gtest/gtest.h>

#include "core/db_fixture.h"
#include "core/vexoll_exception.h"

namespace vx::core {
namespace {

using test::DbTest;
using test::ScratchDatabase;

// Gives the message of a failed connection, or "(connected)" when none was raised, so that an
// unexpected success shows up as a text mismatch. Only TVexollException is caught; another type
// would end the test. The password is left empty.
std::string FailureOf(enums::TEnumBancoDados tipo, const std::string& host, const std::string& database,
                      const std::string& user, const std::string& port) {
  try {
    TConexaoVexollPOSBancoDAO::Create(tipo, host, database, user, "", port);
  } catch (const TVexollException& e) {
    return e.Message();
  }
  return "(connected)";
}

TEST_F(DbTest, ConnectsAndReadsTheSchemaVersionOfEitherSchema) {
  for (bool novoPOS : {false, true}) {
    SCOPED_TRACE(novoPOS);
    auto db = NewDatabase(novoPOS);
    // An empty environment table reads as version 0 rather than as an error.
    EXPECT_EQ(0, Connect(db->Name())->VersaoAtualBancoDados());  // no environment row yet
    db->Exec(novoPOS ? "INSERT INTO Ambiente (AmbienteVersaoBase) VALUES (254)"
                     : "INSERT INTO ambiente (amb_versaobase) VALUES (254)");
    auto conn = Connect(db->Name());
    EXPECT_TRUE(conn->VerificaConexao());
    EXPECT_EQ(254, conn->VersaoAtualBancoDados());
    conn->Desconecta();
    EXPECT_FALSE(conn->VerificaConexao());
  }
}

TEST_F(DbTest, ConnectionFailuresAreWordedByCause) {
  auto db = NewDatabase();
  const std::string host = ScratchDatabase::Host(), port = ScratchDatabase::Port();
  // Supplies a port that refuses connections, which gives a server failure without stopping the
  // real server.
  const test::PortaRecusada ninguem;
  const std::string refused = FailureOf(enums::bdPostgreSQL, host, db->Name(), "vexollpos", std::to_string(ninguem.Porta()));
  EXPECT_EQ(0u, refused.rfind("Não foi possível conectar-se ao servidor!\r\nTipo: EDatabaseError\r\nMensagem: ", 0))
      << refused;
  EXPECT_NE(std::string::npos, refused.find("Connection refused")) << refused;

  EXPECT_EQ(0u, FailureOf(enums::bdPostgreSQL, host, "sem_base_x", "vexollpos", port)
                    .rfind("Base de dados sem_base_x não existe!\r\nTipo: EDatabaseError\r\nMensagem: ", 0));
  // A missing user is not a missing database.
  const std::string semUsuario = FailureOf(enums::bdPostgreSQL, host, db->Name(), "ninguem_x", port);
  // PostgreSQL says "does not exist" for a missing role as well as for a missing database, so
  // those words alone cannot decide the message. A missing role gets the general wording.
  EXPECT_EQ(0u, semUsuario.rfind("Erro de conexão com o banco de dados!", 0)) << semUsuario;
  EXPECT_NE(std::string::npos, semUsuario.find("role \"ninguem_x\" does not exist"));

  // These types are refused although the host, database and port are good.
  for (auto tipo : {enums::bdODBC, enums::bdOraClient, enums::bdVazio, enums::bdOracle})
    EXPECT_EQ("Tipo de banco de dados inválido!", FailureOf(tipo, host, db->Name(), "vexollpos", port)) << int(tipo);

  // The log holds the line break as the visible characters \r\n, not as a real break, so the
  // message stays on one log line.
  EXPECT_NE(std::string::npos, Logs().find("Erro ao efetuar conexão com o banco de dados: \\r\\nBase de dados sem_base_x"));
}

TEST_F(DbTest, AnEmptyPortMeansTheProvidersDefault) {
  std::shared_ptr<TDBConnection> conn;
  try {
    // The connection object is handed back through conn even when connecting throws, which lets
    // the port be checked with or without a server there.
    THelperConexaoUni::ConectaPassandoDados(conn, enums::bdPostgreSQL, "127.0.0.1", "x", "vexollpos", "", "");
  } catch (const TVexollException&) {  // whatever listens on 5432 here, if anything
  }
  ASSERT_TRUE(conn);
  EXPECT_EQ(5432, conn->Port);
  EXPECT_EQ("PostgreSQL", conn->ProviderName);
}

TEST_F(DbTest, TransactionsAreFlat) {
  auto db = NewDatabase();
  db->Exec("CREATE TABLE t (v integer)");
  auto conn = Connect(db->Name());
  // Inserts through the connection under test, so the row belongs to whatever transaction is open
  // on it.
  auto insere = [&](int v) {
    auto q = conn->NewQuery();
    q->SQL().Add("INSERT INTO t VALUES (:v)");
    q->Params().ParamByName("v").SetAsInteger(v);
    q->ExecSQL();
  };

  conn->Commit();  // nothing open: nothing happens
  conn->Rollback();
  conn->StartTransaction();
  insere(1);
  // Starts are not counted, so the single Commit below ends the transaction and makes both rows
  // visible.
  conn->StartTransaction();  // ignored: the outer work stays in one transaction
  insere(2);
  // The scratch database's handle is another session and cannot see uncommitted rows.
  EXPECT_EQ("0", db->Scalar("SELECT count(*) FROM t"));
  conn->Commit();
  EXPECT_FALSE(conn->InTransaction());
  EXPECT_EQ("2", db->Scalar("SELECT count(*) FROM t"));

  conn->StartTransaction();
  insere(3);
  conn->Rollback();
  EXPECT_EQ("2", db->Scalar("SELECT count(*) FROM t"));

  // The new transaction object works on the same connection: starting it shows on conn, and its
  // Commit covers a row inserted through conn.
  auto outra = conn->NewTransaction();
  outra->StartTransaction();
  EXPECT_TRUE(conn->InTransaction());
  insere(4);
  outra->Commit();
  EXPECT_EQ("3", db->Scalar("SELECT count(*) FROM t"));
}

TEST_F(DbTest, CommittingWorkTheDatabaseAbortedFailsInsteadOfPretending) {
  auto db = NewDatabase();
  db->Exec("CREATE TABLE t (v integer NOT NULL)");
  auto conn = Connect(db->Name());
  conn->StartTransaction();
  auto q = conn->NewQuery();
  q->SQL().Add("INSERT INTO t VALUES (1)");
  q->ExecSQL();
  q->SQL().Clear();
  q->SQL().Add("INSERT INTO t VALUES (NULL)");
  EXPECT_THROW(q->ExecSQL(), EDatabaseError);
  // After a failed statement PostgreSQL answers COMMIT by rolling back, without an error. Commit
  // has to turn that into an exception, or the caller would believe row 1 was stored. The
  // transaction is closed even though Commit throws.
  EXPECT_THROW(conn->Commit(), EDatabaseError);
  EXPECT_FALSE(conn->InTransaction());
  EXPECT_EQ("0", db->Scalar("SELECT count(*) FROM t"));
  q->SQL().Clear();
  q->SQL().Add("INSERT INTO t VALUES (2)");
  q->ExecSQL();  // the connection is usable again
  EXPECT_EQ("1", db->Scalar("SELECT count(*) FROM t"));
}

TEST_F(DbTest, ReconnectingKeepsTheConnectionUsable) {
  auto db = NewDatabase();
  auto conn = Connect(db->Name());
  conn->Reconecta();
  auto q = conn->NewQuery();
  q->SQL().Add("SELECT 7 AS n");
  q->Open();
  EXPECT_EQ(7, q->FieldByName("n").AsInteger());
}

TEST(ConexaoMudouTest, ComparesEveryValueThatNamesTheDatabase) {
  auto c = std::make_shared<TDBConnection>();
  c->Server = "srv";
  c->Database = "base";
  c->Username = "u";
  c->Password = "p";
  c->Port = 5432;
  // An empty port is no change against 5432, while 5433 is one. Each other row changes a single
  // value, so a comparison that is left out fails on its own row.
  struct Case {
    int tipo;
    std::string servidor, database, usuario, senha, porta;
    bool mudou;
  } cases[] = {
      {1, "srv", "base", "u", "p", "5432", false},
      {1, "srv", "base", "u", "p", "", false},
      {1, "outro", "base", "u", "p", "", true},
      {1, "srv", "outra", "u", "p", "", true},
      {1, "srv", "base", "v", "p", "", true},
      {1, "srv", "base", "u", "q", "", true},
      {1, "srv", "base", "u", "p", "5433", true},
      {4, "outro", "base", "u", "p", "", true},  // Firebird and SQL Server too
      {5, "srv", "outra", "u", "p", "", true},
  };
  for (const auto& k : cases)
    EXPECT_EQ(k.mudou, THelperConexaoUni::ConexaoMudou(c, k.tipo, k.servidor, k.database, k.usuario, k.senha, k.porta))
        << k.tipo << " " << k.servidor << " " << k.database << " " << k.usuario << " " << k.porta;

  // For type 0 the server member holds host, port and SID in one text, and Database stays empty.
  // The separate values must be matched against that text: an empty port agrees with 1521, and
  // 1522 does not.
  auto o = std::make_shared<TDBConnection>();
  o->Server = "h:1521:sid";
  o->Username = "u";
  o->Password = "p";
  EXPECT_FALSE(THelperConexaoUni::ConexaoMudou(o, 0, "h", "sid", "u", "p", ""));
  EXPECT_TRUE(THelperConexaoUni::ConexaoMudou(o, 0, "h", "sid", "u", "p", "1522"));
}

TEST(ConexaoBancoDAOTest, QueriesNeedTheConnectionAndItsTransactionObject) {
  // Builds the DAO by its constructor instead of Create, so there is no transaction object and no
  // server is contacted.
  struct SemConexao : TConexaoVexollPOSBancoDAO {
    SemConexao() : TConexaoVexollPOSBancoDAO(enums::bdPostgreSQL, "", "", "", "", "") {}
  } dao;
  try {
    dao.NewQuery();
    ADD_FAILURE();
  } catch (const TVexollException& e) {
    EXPECT_EQ("FTransacaoBancoDAO não instanciada em TConexaoDAO.NewQuery.", e.Message());
  }
  // With the connection set to null, the message names FConn instead of the transaction object.
  dao.SetConn(nullptr);
  try {
    dao.NewStoredProcedure();
    ADD_FAILURE();
  } catch (const TVexollException& e) {
    EXPECT_EQ("FConn não instanciada em TConexaoDAO.NewStoredProcedure.", e.Message());
  }
}

}  // namespace
}  // namespace vx::core
