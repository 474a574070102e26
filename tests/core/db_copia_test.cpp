#include "core/db/db_copia.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/db_dataset.h"
#include "core/db_fixture.h"

namespace vx::core {
namespace {

using test::DbTest;

std::string PrimeiroValorCopia(const std::shared_ptr<TDBConnection>& pConn, const std::string& pSQL) {
  TDBQuery q(pConn);
  q.SQL().SetText(pSQL);
  q.Open();
  return q.Fields(0).IsNull() ? "<null>" : q.Fields(0).AsString();
}

TEST_F(DbTest, RowsMadeIntoCopyTextLandAsTheyWere) {
  auto db = NewDatabase();
  db->Exec("CREATE TABLE copiada (n integer, t text)");
  auto dao = Connect(db->Name());
  auto conn = dao->Conn();
  std::vector<TLinhaCopia> linhas = {
      {"1", "tab\there"}, {"2", "line\nfeed\rreturn"}, {"3", "back\\slash \\N"}, {"4", std::nullopt}, {"5", ""},
      {"6", "a\x01\x0d\x0e\x1f\x7f\xc3\xa7\xc3\xa3o longer than a word \x1b"}};
  // Each character that is escaped, at every place of a text of several words.
  for (const char especial : {'\\', '\t', '\n', '\r'})
    for (size_t lugar = 0; lugar < 20; ++lugar) {
      std::string t = "abcdefghijklmnopqrst";
      t[lugar] = especial;
      linhas.push_back({std::to_string(linhas.size() + 1), t});
    }
  std::vector<const TLinhaCopia*> ponteiros;
  for (const auto& l : linhas) ponteiros.push_back(&l);
  // A text made again in the storage of a longer one is the same.
  std::string reusado(100000, 'x');
  TextoCopia(ponteiros, 2, reusado);
  EXPECT_EQ(TextoCopia(ponteiros, 2), reusado);
  CopiaTexto(*conn, "copiada", {"n", "t"}, reusado);
  for (const auto& l : linhas)
    EXPECT_EQ(l[1].value_or("<null>"), PrimeiroValorCopia(conn, "SELECT t FROM copiada WHERE n = " + *l[0])) << *l[0];

  const std::string erro = test::ErrorOf<EDatabaseError>(
      [&] { CopiaTexto(*conn, "copiada", {"n", "t"}, TextoCopia(ponteiros, 2) + "x\ty\n"); });
  EXPECT_NE(std::string::npos, erro.find("integer")) << erro;
  EXPECT_EQ(std::to_string(linhas.size()), PrimeiroValorCopia(conn, "SELECT count(*) FROM copiada"));
}

TEST_F(DbTest, AStatementSentWithoutWaitingRunsWhileTheCallerWorksAndReportsItsFailure) {
  auto db = NewDatabase();
  db->Exec("CREATE TABLE registro (v integer)");
  auto dao = Connect(db->Name());
  auto conn = dao->Conn();
  auto outraDao = Connect(db->Name());
  auto outra = outraDao->Conn();
  // A name met again in the session is prepared again with the new text.
  PreparaComando(*conn, "vx_registra", "INSERT INTO registro VALUES (0)");
  PreparaComando(*conn, "vx_registra",
                 "INSERT INTO registro SELECT 10 / $1::integer FROM pg_advisory_xact_lock_shared(4711)");

  // The statement waits for a lock the other connection holds until the send has returned:
  // a send that waited for the server would fail at the lock's timeout.
  outra->StartTransaction();
  TDBQuery trava(outra);
  trava.SQL().SetText("SELECT 1 FROM pg_advisory_xact_lock(4711)");
  trava.Open();
  TDBQuery limite(conn);
  limite.SQL().SetText("SET lock_timeout = '20s'");
  limite.ExecSQL();
  EnviaComando(*conn, "vx_registra", {"2"});
  EXPECT_EQ("<null>", PrimeiroValorCopia(outra, "SELECT string_agg(v::text, ',') FROM registro"));
  outra->Rollback();
  AguardaComando(*conn);
  EXPECT_EQ("5", PrimeiroValorCopia(conn, "SELECT string_agg(v::text, ',') FROM registro"));

  EnviaComando(*conn, "vx_registra", {"0"});
  const std::string erro = test::ErrorOf<EDatabaseError>([&] { AguardaComando(*conn); });
  EXPECT_NE(std::string::npos, erro.find("division by zero")) << erro;
  // Nothing is due any more: the connection serves the next statement.
  AguardaComando(*conn);
  EXPECT_EQ("5", PrimeiroValorCopia(conn, "SELECT string_agg(v::text, ',') FROM registro"));
}

// Inside a transaction too: a refused PREPARE would abort the transaction and its work.
TEST_F(DbTest, ANameMetAgainInsideATransactionIsPreparedAgainAndTheTransactionGoesOn) {
  auto db = NewDatabase();
  db->Exec("CREATE TABLE registro (v integer)");
  auto dao = Connect(db->Name());
  auto conn = dao->Conn();
  PreparaComando(*conn, "vx_registra", "INSERT INTO registro VALUES (1)");
  conn->StartTransaction();
  TDBQuery antes(conn);
  antes.SQL().SetText("INSERT INTO registro VALUES (2)");
  antes.ExecSQL();
  PreparaComando(*conn, "vx_registra", "INSERT INTO registro VALUES (3)");
  PreparaComando(*conn, "vx_novo", "INSERT INTO registro VALUES (4)");
  EnviaComando(*conn, "vx_registra", {});
  AguardaComando(*conn);
  EnviaComando(*conn, "vx_novo", {});
  AguardaComando(*conn);
  conn->Commit();
  EXPECT_EQ("2,3,4", PrimeiroValorCopia(conn, "SELECT string_agg(v::text, ',' ORDER BY v) FROM registro"));
}

// Texts that a text form would have to quote or split on, and none at all.
TEST_F(DbTest, TextsSentAsABinaryArrayArriveAsTheyWere) {
  auto db = NewDatabase();
  db->Exec("CREATE TABLE textos (n integer, t text)");
  auto dao = Connect(db->Name());
  auto conn = dao->Conn();
  PreparaComando(*conn, "vx_textos",
                 "INSERT INTO textos SELECT $1::integer, t FROM unnest($2::text[]) t "
                 "UNION ALL SELECT $1::integer, cardinality($2::text[])::text");
  const std::vector<std::string> textos = {
      "", "Preço \"à vista\", {1,2}", "a\x1f" "b\tc\nd\\e NULL", std::string(70000, 'x'), "NULL"};
  const std::vector<std::vector<std::string_view>> casos = {{}, {textos[0]}, {textos.begin(), textos.end()}};
  for (size_t c = 0; c < casos.size(); ++c) {
    EnviaComando(*conn, "vx_textos", {std::to_string(c), ArrayTextoBinario(casos[c])}, {false, true});
    AguardaComando(*conn);
    TDBQuery q(conn);
    q.SQL().SetText("SELECT t FROM textos WHERE n = " + std::to_string(c) + " ORDER BY ctid");
    std::vector<std::string> chegados;
    for (q.Open(); !q.Eof(); q.Next()) chegados.push_back(q.Fields(0).AsString());
    std::vector<std::string> esperados(casos[c].begin(), casos[c].end());
    esperados.push_back(std::to_string(casos[c].size()));
    EXPECT_EQ(chegados, esperados) << c;
  }
}

TEST_F(DbTest, AQuerySentWithoutWaitingGivesItsFirstValueAndStatementsSentWithTheirCommitEndTheTransaction) {
  auto db = NewDatabase();
  db->Exec("CREATE TABLE enviada (v integer)");
  auto dao = Connect(db->Name());
  auto conn = dao->Conn();
  const struct {
    const char* Consulta;
    std::vector<std::string> Valores;
    std::optional<std::string> Esperado;
  } kConsultasEnviadas[] = {
      {"SELECT string_agg(g::text, ',') FROM generate_series(1, $1::integer) g", {"3"}, "1,2,3"},
      {"SELECT $1 || $2", {"it's ", "\"quoted\""}, "it's \"quoted\""},
      {"SELECT 1 WHERE false", {}, std::nullopt},
      {"SELECT NULL::text", {}, std::nullopt},
  };
  for (const auto& c : kConsultasEnviadas) {
    EnviaConsulta(*conn, c.Consulta, c.Valores);
    EXPECT_EQ(c.Esperado, AguardaValor(*conn)) << c.Consulta;
  }
  EnviaConsulta(*conn, "SELECT 1 / $1::integer", {"0"});
  EXPECT_NE(std::string::npos, test::ErrorOf<EDatabaseError>([&] { AguardaValor(*conn); }).find("division by zero"));

  // Statements and their COMMIT in one text: the transaction is over once their answer is
  // taken; a refused statement skips the commit and leaves the transaction to roll back.
  auto outraDao = Connect(db->Name());
  auto outra = outraDao->Conn();
  for (const char* valor : {"1 / 0", "7"}) {
    conn->StartTransaction();
    EnviaComandos(*conn, std::string("INSERT INTO enviada VALUES (") + valor + "); COMMIT");
    if (std::string(valor) == "7") {
      AguardaComando(*conn);
      conn->ConcluiTransacaoEnviada();
    } else {
      EXPECT_THROW(AguardaComando(*conn), EDatabaseError);
      EXPECT_THROW(conn->ConcluiTransacaoEnviada(), EDatabaseError);
      EXPECT_TRUE(conn->InTransaction());
      conn->Rollback();
    }
    EXPECT_FALSE(conn->InTransaction()) << valor;
  }
  EXPECT_EQ("7", PrimeiroValorCopia(outra, "SELECT string_agg(v::text, ',') FROM enviada"));
}

TEST_F(DbTest, ACopySentWithItsTransactionAndStatementsReturnsBeforeTheServerEndsIt) {
  auto db = NewDatabase();
  db->Exec("CREATE TABLE origem (n integer, t text)");
  db->Exec("CREATE TABLE destino (n integer, t text)");
  auto dao = Connect(db->Name());
  auto conn = dao->Conn();
  auto outraDao = Connect(db->Name());
  auto outra = outraDao->Conn();
  const std::vector<TLinhaCopia> linhas = {{"1", "tab\there"}, {"2", std::nullopt}};
  std::vector<const TLinhaCopia*> ponteiros;
  for (const auto& l : linhas) ponteiros.push_back(&l);
  // The statement after the copy waits for a lock the other connection holds until the call
  // has returned: a call that waited for the server to end would fail at the lock's timeout.
  const std::string depois =
      "SET LOCAL lock_timeout = '20s'; INSERT INTO destino SELECT n, t FROM origem; COMMIT";
  const struct {
    std::string Texto;
    const char* Erro;  // none: written
  } kCopiasEnviadas[] = {
      {TextoCopia(ponteiros, 2), nullptr},
      {TextoCopia(ponteiros, 2) + "x\ty\n", "integer"},
  };
  for (const auto& c : kCopiasEnviadas) {
    outra->StartTransaction();
    TDBQuery trava(outra);
    trava.SQL().SetText("LOCK TABLE destino IN ACCESS EXCLUSIVE MODE");
    trava.ExecSQL();
    conn->IniciaTransacaoEnviada();
    EnviaCopiaTexto(*conn, "BEGIN", "origem", {"n", "t"}, c.Texto, depois);
    outra->Rollback();
    if (!c.Erro) {
      AguardaComando(*conn);
      conn->ConcluiTransacaoEnviada();
    } else {
      const std::string erro = test::ErrorOf<EDatabaseError>([&] { AguardaComando(*conn); });
      EXPECT_NE(std::string::npos, erro.find(c.Erro)) << erro;
      EXPECT_THROW(conn->ConcluiTransacaoEnviada(), EDatabaseError);
      conn->Rollback();
    }
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ("1:tab\there,2:<null>",
              PrimeiroValorCopia(outra, "SELECT string_agg(n || ':' || coalesce(t, '<null>'), ',' ORDER BY n) "
                                        "FROM destino"));
  }

  // A copy that cannot open leaves nothing due: the connection serves the next statement.
  const std::string erro =
      test::ErrorOf<EDatabaseError>([&] { EnviaCopiaTexto(*conn, "", "ausente", {"n"}, "1\n", depois); });
  EXPECT_NE(std::string::npos, erro.find("ausente")) << erro;
  EXPECT_EQ("2", PrimeiroValorCopia(conn, "SELECT count(*) FROM destino"));
}

}  // namespace
}  // namespace vx::core
