/*
 * Checks how TInicializadorWSLocal fills its record from a PostgreSQL database, in both the old
 * and the NovoPOS schema. Seed stores the same data under either set of column names, so one set
 * of expected values serves both. The environment row is read first, and its fiscal regime and
 * serial number then decide which terminal row supplies the branch, stock and terminal fields. The
 * last fixture needs no database and covers values derived from the settings in the TUWSLocal
 * singleton.
 */
#include <gtest/gtest.h>

#include "core/config/cfg_banco_de_dados.h"
#include "core/db_fixture.h"
#include "core/db/inicializador_ws_local.h"

namespace vx::core {
namespace {

using test::DbTest;
using test::ScratchDatabase;

// A text as an SQL literal, for the set-up statements.
std::string Literal(const std::string& s) {
  // Doubling each single quote keeps it inside the literal: O'Brien becomes 'O''Brien'.
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("''") : std::string(1, c);
  return r + "'";
}

// One environment row and two terminals, in the schema NovoPOS names, replacing any rows.
void Seed(const ScratchDatabase& db, bool novoPOS, const std::string& servidor, const std::string& porta,
          int timeoutConsultas, int regime, const std::string& numeroSerie) {
  const auto q = Literal;
  // PostgreSQL folds unquoted names to lower case, so this statement fits both schemas, whose
  // table names differ only in case. Clearing the rows first lets a test seed the same database
  // repeatedly.
  db.Exec("TRUNCATE ecf, filial, estoque, ambiente");
  if (novoPOS) {
    // The serial number goes in three places: the environment row, the first terminal's serial and
    // the second terminal's computer name. A lookup by serial therefore gives ECF1 and one by
    // computer name gives ECF2.
    db.Exec("INSERT INTO Filial VALUES (10, 'FIL10', true), (11, 'FIL11', false);"
            "INSERT INTO Estoque VALUES (20, 'EST20'), (21, 'EST21');"
            "INSERT INTO ECF VALUES (1, 10, 20, 'ECF1', 30, 40, " + q(numeroSerie) + ", 'caixa-01'),"
            "                       (2, 11, 21, 'ECF2', 31, 41, 'OUTRA', " + q(numeroSerie) + ");"
            "INSERT INTO Ambiente (AmbienteServidorNome, AmbienteServidorPorta, AmbienteServidorTimeOutCarga, "
            "  AmbienteServidorTimeOutConsultas, AmbienteRegimeFiscal, AmbienteNumeroSerie, AmbienteCNPJInstalacao, "
            "  AmbienteChaveBanco, AmbienteBaseForcadaLaboratorio, AmbienteAutoAtendimento, AmbienteUltimaCarga) "
            "VALUES (" + q(servidor) + ", " + q(porta) + ", 300, " + std::to_string(timeoutConsultas) + ", " +
            std::to_string(regime) + ", " + q(numeroSerie) + ", '12345678000199', '54321', true, true, "
            "'2024-05-06 07:08:09')");
  } else {
    // The values and their order match the other branch; only the names of the environment columns
    // differ. Keep the two in step, since the tests expect the same results from both.
    db.Exec("INSERT INTO filial VALUES (10, 'FIL10', true), (11, 'FIL11', false);"
            "INSERT INTO estoque VALUES (20, 'EST20'), (21, 'EST21');"
            "INSERT INTO ecf VALUES (1, 10, 20, 'ECF1', 30, 40, " + q(numeroSerie) + ", 'caixa-01'),"
            "                       (2, 11, 21, 'ECF2', 31, 41, 'OUTRA', " + q(numeroSerie) + ");"
            "INSERT INTO ambiente (amb_servidornome, amb_servidorporta, amb_servidortimeoutcarga, "
            "  amb_servidortimeoutconsultas, amb_regimefiscal, amb_numeroserie, amb_cnpjdainstalacao, "
            "  amb_chavedobanco, amb_baseforcadalaboratorio, amb_autoatendimento, amb_ultimacarga) "
            "VALUES (" + q(servidor) + ", " + q(porta) + ", 300, " + std::to_string(timeoutConsultas) + ", " +
            std::to_string(regime) + ", " + q(numeroSerie) + ", '12345678000199', '54321', true, true, "
            "'2024-05-06 07:08:09')");
  }
}

class AmbienteTest : public DbTest {
 protected:
  TInicializadorWSLocal ambiente;  // a record of its own, not the process's
};

TEST_F(AmbienteTest, ReadsTheEnvironmentRowOfEitherSchema) {
  for (bool novoPOS : {false, true}) {
    SCOPED_TRACE(novoPOS);
    auto db = NewDatabase(novoPOS);
    Seed(*db, novoPOS, "mw", "8080", 30, 1, "SERIE-1");
    auto conn = Connect(db->Name());
    auto q = TInicializadorWSLocal::MontaQueryAmbiente(conn);
    q->Open();
    ambiente.InicializaDadosAmbiente(q);
    EXPECT_EQ("http://mw:8080/datasnap/rest/", ambiente.URL());
    // The stored 30 is raised to the minimum of 600, while the load timeout below keeps its stored
    // 300, having no such floor.
    EXPECT_EQ(600, ambiente.TimeOutConsulta());
    EXPECT_EQ(300, ambiente.TimeOutCarga());
    EXPECT_EQ(1, ambiente.RegimeFiscal());
    EXPECT_EQ("SERIE-1", ambiente.NumeroSerieAmbiente());
    EXPECT_EQ("12345678000199", ambiente.CNPJInstalacao());
    EXPECT_EQ("54321", ambiente.ChaveBanco());
    EXPECT_TRUE(ambiente.BaseForcadaLaboratorio());
    EXPECT_TRUE(ambiente.AutoAtendimento());
    EXPECT_EQ("06/05/2024 07:08:09", platform::FormatDateTimeBR(ambiente.UltimaCarga()));
    // Seed stores no first load, so the date stays at zero.
    EXPECT_EQ(0, ambiente.PrimeiraCarga().Value);
  }
}

TEST_F(AmbienteTest, UrlNeedsBothServerAndPortAndQueryTimeoutIsAtLeast600) {
  struct Case {
    std::string servidor, porta;
    int timeoutConsultas;
    std::string url;
    int64_t timeout;
  } cases[] = {
      {"mw", "8080", 30, "http://mw:8080/datasnap/rest/", 600},
      {"mw", "", 900, "anterior", 900},
      {"", "8080", 600, "anterior", 600},
  };
  auto db = NewDatabase();
  for (const auto& c : cases) {
    Seed(*db, false, c.servidor, c.porta, c.timeoutConsultas, 3, "S");
    // The record is shared by all the cases, so the URL is set again each time. Finding "anterior"
    // afterwards shows that a missing server or port leaves the URL alone instead of building half
    // of one.
    ambiente.SetURL("anterior");
    // The connection lives for one pass only. TRUNCATE needs an exclusive lock on its tables, so a
    // reader with a transaction still open from the previous case would block the next Seed.
    auto conn = Connect(db->Name());
    auto q = TInicializadorWSLocal::MontaQueryAmbiente(conn);
    q->Open();
    ambiente.InicializaDadosAmbiente(q);
    EXPECT_EQ(c.url, ambiente.URL()) << c.servidor << ":" << c.porta;
    EXPECT_EQ(c.timeout, ambiente.TimeOutConsulta());
  }
}

TEST_F(AmbienteTest, AnEmptyEnvironmentKeepsEveryField) {
  auto db = NewDatabase();
  ambiente.SetURL("u");
  ambiente.SetTimeOutCarga(42);
  auto conn = Connect(db->Name());
  auto q = TInicializadorWSLocal::MontaQueryAmbiente(conn);
  // Nothing was seeded, so the query opens without a row. That case and the null query below must
  // both leave the record as it was.
  q->Open();
  ambiente.InicializaDadosAmbiente(q);
  ambiente.InicializaDadosAmbiente(nullptr);
  EXPECT_EQ("u", ambiente.URL());
  EXPECT_EQ(42, ambiente.TimeOutCarga());
}

TEST_F(AmbienteTest, TerminalIsFoundBySerialOrComputerNameIgnoringCase) {
  // Regimes 1 and 2 keep a fiscal printer: the serial number names the terminal; any other
  // regime is electronic and names it by the computer. The second terminal carries the
  // same text as computer name, so the column used decides the row.
  struct Case {
    bool novoPOS;
    int regime;
    std::string gravado, procurado, ecf;
  } cases[] = {
      {false, 1, "ABC-123", "abc-123", "ECF1"},
      {false, 2, "ABC-123", "ABC-123", "ECF1"},
      {false, 3, "ABC-123", "abc-123", "ECF2"},
      {true, 1, "ABC-123", "Abc-123", "ECF1"},
      {true, 0, "ABC-123", "abc-123", "ECF2"},
      {false, 1, "O'Brien; DROP TABLE ecf; --", "o'brien; drop table ecf; --", "ECF1"},
      {true, 1, "x') OR ('1'='1", "x') OR ('1'='1", "ECF1"},
  };
  const auto antigo = NewDatabase(false);
  const auto novo = NewDatabase(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.procurado + " regime " + std::to_string(c.regime));
    // Both operands are const lvalues, so this binds a reference to one of the two databases and
    // the pointer is not copied.
    const auto& db = c.novoPOS ? novo : antigo;
    // The settings have to name the same schema and database that Seed fills, or the terminal
    // lookup would use the wrong column names.
    UseSettings(c.novoPOS, db->Name(), ScratchDatabase::Port());
    Seed(*db, c.novoPOS, "mw", "1", 600, c.regime, c.gravado);
    // Only the environment row changes; the terminals keep the text as seeded. "abc-123" then has
    // to find "ABC-123", which works only if case is ignored.
    if (c.procurado != c.gravado)
      db->Exec(c.novoPOS ? "UPDATE Ambiente SET AmbienteNumeroSerie = " + Literal(c.procurado)
                         : "UPDATE ambiente SET amb_numeroserie = " + Literal(c.procurado));
    // A new record for each case, so a terminal found earlier cannot make a failed lookup look
    // right.
    TInicializadorWSLocal a;
    // Set to true first, because only a terminal that was found turns it to false.
    a.SetBaseZerada(true);
    a.InicializaConfiguracaoAmbiente(Connect(db->Name()));
    EXPECT_EQ(c.ecf, a.CodECF());
    EXPECT_FALSE(a.BaseZerada());
    const bool primeiro = c.ecf == "ECF1";
    EXPECT_EQ(primeiro ? "FIL10" : "FIL11", a.CodFilial());
    EXPECT_EQ(primeiro ? 10 : 11, a.IDFilial());
    EXPECT_EQ(primeiro ? "EST20" : "EST21", a.CodEstoque());
    EXPECT_EQ(primeiro ? 20 : 21, a.IdEstoque());
    EXPECT_EQ(primeiro, a.ReplicaEstoque());
    EXPECT_EQ(primeiro ? 30 : 31, a.ECFTabPreID());
    EXPECT_EQ(primeiro ? 40 : 41, a.IdUnidadeDeNegocio());
    EXPECT_EQ(primeiro ? c.gravado : "OUTRA", a.EcfNumeroSerie());
    // Both rows are still there even when the serial number contains SQL of its own, so the text
    // was handled as a value.
    EXPECT_EQ("2", db->Scalar("SELECT count(*) FROM ecf"));
  }
}

TEST_F(AmbienteTest, AMissingTerminalLeavesTheTerminalFields) {
  auto db = NewDatabase();
  Seed(*db, false, "mw", "1", 600, 1, "SERIE");
  // Regime 1 searches by serial number, and the two terminals hold SERIE and OUTRA, so nothing
  // matches.
  db->Exec("UPDATE ambiente SET amb_numeroserie = 'NENHUM'");
  ambiente.SetBaseZerada(true);
  ambiente.SetCodECF("anterior");
  ambiente.InicializaConfiguracaoAmbiente(Connect(db->Name()));
  EXPECT_TRUE(ambiente.BaseZerada());
  EXPECT_EQ("anterior", ambiente.CodECF());
  // The environment part is still updated; only the fields that come from the terminal keep their
  // old values.
  EXPECT_EQ("NENHUM", ambiente.NumeroSerieAmbiente());
}

TEST_F(AmbienteTest, TerminalFailuresAreLoggedNotRaised) {
  auto db = NewDatabase();
  Seed(*db, false, "mw", "1", 600, 1, "SERIE");
  // Removes only the table of the second step, so the environment is read normally and the
  // terminal lookup fails.
  db->Exec("DROP TABLE ecf");
  ambiente.InicializaConfiguracaoAmbiente(Connect(db->Name()));
  EXPECT_EQ("SERIE", ambiente.NumeroSerieAmbiente());  // read before the failure
  // The log keeps a line break as the visible characters \r\n, hence the doubled backslashes in
  // the text searched for.
  const std::string log = Logs();
  EXPECT_NE(std::string::npos,
            log.find("ERRO [WS TInicializadorWSLocal TInicializadorWSLocal.InicializaConfiguracaoAmbiente]:\\r\\n"))
      << log;
  // Without the environment table the error reaches the caller.
  auto conn = Connect(db->Name());
  db->Exec("DROP TABLE ambiente");
  // Only the terminal step swallows its errors. A failure to read the environment is raised, since
  // nothing after it could work.
  EXPECT_THROW(ambiente.InicializaConfiguracaoAmbiente(conn), EDatabaseError);
}

TEST_F(AmbienteTest, DatabaseTestSetsTheFlagOrLogsAndKeepsIt) {
  // The returned text contains a real CR LF, while the same message in the log shows it escaped.
  EXPECT_EQ("ERRO [WS TInicializadorWSLocal M]:\r\nfalhou", TInicializadorWSLocal::TrataErro("M", "falhou"));
  EXPECT_NE(std::string::npos, Logs().find("ERRO [WS TInicializadorWSLocal M]:\\r\\nfalhou"));
  auto db = NewDatabase();
  ambiente.InicializaBancoDeDados();
  EXPECT_TRUE(ambiente.BaseFoiInicializada());

  // No database has this name, so the connection fails. The flag was set by the successful run
  // above and stays true: a failure is logged and does not clear it.
  UseSettings(false, "base_ausente_x", ScratchDatabase::Port());
  ambiente.InicializaBancoDeDados();
  EXPECT_TRUE(ambiente.BaseFoiInicializada());
  EXPECT_NE(std::string::npos,
            Logs().find("ERRO [WS TInicializadorWSLocal InicializaBancoDeDados]:\\r\\nBase de dados base_ausente_x não existe!"));
}

// Settings of their own, put back afterwards; no database needed.
class AmbienteSemBancoTest : public ::testing::Test {
 protected:
  // The singleton outlives the test, so settings left in it would reach whichever test runs next.
  void TearDown() override { TUWSLocal::GetInstance().SetIni(nullptr); }
  void UseSettings(bool novoPOS) {
    auto ini = std::make_shared<TIniWSLocal>();
    auto g = ini->IniGuardaLocal();
    g->NovoPOS = novoPOS;
    g->host = "h";
    g->porta = "5433";
    g->database = "base";
    g->usuario = "u";
    g->senha = "s";
    TUWSLocal::GetInstance().SetIni(ini);
  }
};

TEST_F(AmbienteSemBancoTest, DerivedValues) {
  TInicializadorWSLocal ambiente;
  for (int regime : {0, 1, 2, 3}) {
    ambiente.SetRegimeFiscal(regime);
    // Only 1 and 2 are printer regimes; every other number, zero included, counts as electronic.
    EXPECT_EQ(regime != 1 && regime != 2, ambiente.RegimeFiscalEletronico()) << regime;
  }
  UseSettings(true);
  // The function is static and takes NovoPOS from the singleton, so the settings have to be in
  // place before the call.
  EXPECT_EQ("P", TInicializadorWSLocal::CodigoConsultaRetaguarda());
  UseSettings(false);
  EXPECT_EQ("C", TInicializadorWSLocal::CodigoConsultaRetaguarda());
  EXPECT_EQ(TInicializadorWSLocal::GetDadosAmbiente(), TInicializadorWSLocal::GetDadosAmbiente());
}

TEST_F(AmbienteSemBancoTest, TheSettingsGiveThePOSDatabaseConfiguration) {
  UseSettings(false);
  const auto cfg = TUWSLocal::GetInstance().Ini()->BancodeDadosPOS();
  EXPECT_EQ(enums::bdPostgreSQL, cfg->Tipo);
  EXPECT_EQ("h", cfg->Host);
  EXPECT_EQ("5433", cfg->Porta);
  EXPECT_EQ("base", cfg->Database);
  EXPECT_EQ("u", cfg->Usuario);
  EXPECT_EQ("s", cfg->Senha);
  EXPECT_TRUE(cfg->Ativo());
  // A password of a single blank counts as missing, which is enough to make the configuration
  // inactive.
  cfg->Senha = " ";
  EXPECT_FALSE(cfg->Ativo());
  // The settings must therefore set the PostgreSQL type explicitly; a record left untouched would
  // name the other database.
  EXPECT_EQ(enums::bdOracle, TCfgBancodeDados().Tipo);  // a new record is all zero
}

}  // namespace
}  // namespace vx::core
