/*
 * Checks the path from SQL text to typed values, first without a server and then against a scratch
 * database. TSqlAdd collects lines and sets parameters on a shared query, while the query owns the
 * text, the parameters and the rows. Parameters come from the placeholders in the text, so the
 * text has to be in the query before a value is set. In the DbTest cases the database is created
 * before connecting, since NewDatabase supplies the name and points the settings at it. Reads go
 * through fields after Open, where a null comes back as zero or empty text.
 */
#include "core/db/db_dataset.h"

#include <gtest/gtest.h>

#include "core/db_fixture.h"
#include "core/db/query_dao.h"
#include "core/db/sql_add.h"
#include "core/vexoll_exception.h"

namespace vx::core {
namespace {

using platform::Currency;
using platform::EncodeDate;
using platform::EncodeDateTime;
using test::DbTest;

// The names come back once per occurrence, not once per name: a appears twice in the first case,
// so it is listed twice and numbered :p1 and :p3. Whatever is not a placeholder must survive
// unchanged, including the slice 1:2, the assignment := and :9, which starts with a digit.
TEST(ParametrosSQLTest, FindsPlaceholdersOutsideQuotesCommentsAndCasts) {
  struct Case {
    std::string sql;
    std::vector<std::string> nomes;
    std::string posicional;
  } cases[] = {
      {"SELECT :a, :B_2 FROM t WHERE x = :a", {"a", "B_2", "a"}, "SELECT :p1, :p2 FROM t WHERE x = :p3"},
      {"SELECT ':x', \":y\", v::text, :z", {"z"}, "SELECT ':x', \":y\", v::text, :p1"},
      {"SELECT 'it''s :no' || :sim", {"sim"}, "SELECT 'it''s :no' || :p1"},
      {"SELECT 1 -- :comentario\n, :depois /* :bloco */", {"depois"}, "SELECT 1 -- :comentario\n, :p1 /* :bloco */"},
      {"SELECT $$ :corpo $$, $f$ :x $f$, :fora", {"fora"}, "SELECT $$ :corpo $$, $f$ :x $f$, :p1"},
      {"SELECT a[1:2], x := 1, :9", {}, "SELECT a[1:2], x := 1, :9"},
  };
  for (const auto& c : cases) {
    std::string posicional;
    EXPECT_EQ(c.nomes, ParametrosSQL(c.sql, &posicional)) << c.sql;
    EXPECT_EQ(c.posicional, posicional) << c.sql;
  }
}

TEST(ParametrosSQLTest, ScriptsSplitAtSemicolonsOutsideQuotes) {
  // The empty command between the two semicolons is dropped and blanks around each piece are
  // trimmed. The third piece keeps its last semicolon because that one sits inside a line comment,
  // and the ones between the $$ marks do not split either.
  EXPECT_EQ((std::vector<std::string>{"CREATE TABLE a (x text)", "INSERT INTO a VALUES (';')",
                                      "DO $$ BEGIN PERFORM 1; END $$ -- fim;"}),
            SeparaComandosSQL("CREATE TABLE a (x text);\n INSERT INTO a VALUES (';');;\n"
                              "DO $$ BEGIN PERFORM 1; END $$ -- fim; \n"));
}

TEST(FormatSQLTest, FormatsTheProgramsOwnPieces) {
  EXPECT_EQ("LIMIT 10 OFFSET 5", FormatSQL("LIMIT %d OFFSET %d", {int64_t{10}, int64_t{5}}));
  // A minus in the width pads on the right, so ab becomes four characters, and a doubled percent
  // sign yields one.
  EXPECT_EQ("x = 1.50 AND y = 'ab  ' 100%", FormatSQL("x = %.2f AND y = '%-4s' 100%%", {1.5, std::string("ab")}));
  EXPECT_EQ("FF", FormatSQL("%x", {int64_t{255}}));
  // Too few arguments throw, and so does text given for %d, even when the text is a number.
  EXPECT_THROW(FormatSQL("%d %d", {int64_t{1}}), TVexollException);
  EXPECT_THROW(FormatSQL("%d", {std::string("1")}), TVexollException);
}

TEST(SqlAddTest, LineListStaysApartUntilMoved) {
  auto q = std::make_shared<TDBQuery>();
  q->SQL().Add("SELECT antigo");
  // With true the lines are kept in a list of their own. Construction also empties the query,
  // which is why the old SELECT is gone before anything is moved.
  TSqlAdd sql(q, true);
  EXPECT_EQ(0, q->SQL().Count());
  sql.Add("SELECT :a");
  // The false condition drops this line, so WHERE is missing from the moved text below.
  sql.Add(" WHERE x", false);
  sql.Add(" FROM %s LIMIT %d", true, "t", 3);
  EXPECT_EQ(0, q->SQL().Count());
  sql.MoveToQuery();
  EXPECT_EQ("SELECT :a\n FROM t LIMIT 3\n", q->SQL().Text());
  // The parameter a exists in the query now that the text has been moved there.
  EXPECT_EQ(1, q->Params().Count());
  sql.ClearSQL();
  EXPECT_EQ(0, q->SQL().Count());

  // With false there is no separate list: a line reaches the query at once and MoveToQuery is not
  // needed.
  TSqlAdd direto(q, false);
  direto.Add("SELECT 1");
  EXPECT_EQ("SELECT 1\n", q->SQL().Text());
}

TEST(SqlAddTest, StoredProceduresRefuseLines) {
  auto sp = std::make_shared<TDBStoredProc>();
  TSqlAdd sql(sp, "calcula");
  EXPECT_EQ("calcula", sp->StoredProcName);
  // Each action must throw. If one returns normally, ADD_FAILURE records it and the loop still
  // tries the others.
  for (auto acao : std::vector<std::function<void()>>{[&] { sql.Add("x"); }, [&] { sql.MoveToQuery(); },
                                                      [&] { sql.Clipbrd("m"); }}) {
    try {
      acao();
      ADD_FAILURE();
    } catch (const TVexollException& e) {
      EXPECT_EQ("Método não permitido para TUniStoredProc.", e.Message());
    }
  }
  auto q = std::make_shared<TDBQuery>();
  // The same call on a query must not throw; an exception escaping here would fail the test.
  TSqlAdd(q, false).Clipbrd("nada");
}

// The third argument of SetParam turns a zero or empty value into null. Without it the value is
// kept, as the false given to b shows.
TEST(SqlAddTest, SetParamTypesOrNullsOnlyNamedParameters) {
  auto q = std::make_shared<TDBQuery>();
  TSqlAdd sql(q, false);
  sql.Add("SELECT :i, :s, :c, :d, :f, :b, :dt");
  sql.SetParam("ausente", 5);  // nothing to set
  sql.SetParam("i", 0, true);
  sql.SetParam("s", "", true);
  sql.SetParam("c", Currency::FromRaw(0), true);
  sql.SetParam("f", 0.00004, true);  // rounds to 0 at four decimals
  sql.SetParam("b", false);
  sql.SetParam("dt", TDate{EncodeDate(2024, 2, 29)});
  auto& p = q->Params();
  // Seven placeholders, seven parameters: setting the unknown name ausente added none.
  EXPECT_EQ(7, p.Count());
  for (const char* n : {"i", "s", "c", "f"}) EXPECT_TRUE(p.ParamByName(n).IsNull()) << n;
  // A parameter set to null still carries the type of the value it was given.
  EXPECT_EQ(ftInteger, p.ParamByName("i").DataType);
  EXPECT_EQ(ftCurrency, p.ParamByName("c").DataType);
  EXPECT_EQ("false", *p.ParamByName("b").Texto());
  EXPECT_EQ(ftDate, p.ParamByName("dt").DataType);
  EXPECT_EQ("2024-02-29", *p.ParamByName("dt").Texto());
  // One ten-thousandth is the smallest step at four decimals, so it does not round to zero and the
  // parameter is no longer null.
  sql.SetParam("f", 0.0001, true);
  EXPECT_FALSE(p.ParamByName("f").IsNull());
  sql.SetParam("i", 7, true);
  // Clears the value but keeps the parameter, which can still be found by name afterwards.
  sql.ClearValueParam();
  EXPECT_TRUE(p.ParamByName("i").IsNull());
}

// The kind held by the variant picks the parameter type. Small integers widen to ftInteger, but
// 4000000000 is above the 32-bit signed maximum of 2147483647 and so becomes ftLargeint. A double
// is taken as currency, which rounds 1.23456 to 1.2346.
TEST(SqlAddTest, VariantsAreDispatchedByKind) {
  auto q = std::make_shared<TDBQuery>();
  TSqlAdd sql(q, false);
  sql.Add("SELECT :v");
  // Taken once after Add has created the parameter; the loop changes its type and value in place,
  // so the reference sees each case.
  auto& p = q->Params().ParamByName("v");
  struct Case {
    TVariant valor;
    TFieldType tipo;
    std::string texto;
  } cases[] = {
      {int16_t{-3}, ftInteger, "-3"},
      {uint8_t{200}, ftInteger, "200"},
      {uint32_t{4000000000u}, ftLargeint, "4000000000"},
      {int64_t{1} << 40, ftLargeint, "1099511627776"},
      {1.23456, ftCurrency, "1.2346"},
      {Currency::FromRaw(15000), ftCurrency, "1.5000"},
      {platform::TDateTime(EncodeDate(2020, 1, 2)), ftDateTime, "2020-01-02 00:00:00.000"},
      {true, ftBoolean, "true"},
      {std::string("abc"), ftString, "abc"},
  };
  for (const auto& c : cases) {
    sql.SetParam("v", c.valor, false);
    EXPECT_EQ(c.tipo, p.DataType) << c.texto;
    EXPECT_EQ(c.texto, p.AsString());
  }
  sql.SetParam("v", TVariant(std::string()), false);  // a text always nulls when empty
  EXPECT_TRUE(p.IsNull());
}

// A variant with no value leaves the earlier 5 in place even though the null flag is true. The
// fixture is needed for its log folder, where the message is looked up.
TEST_F(DbTest, VariantWithoutValueIsLoggedAndSetsNothing) {
  auto q = std::make_shared<TDBQuery>();
  TSqlAdd sql(q, false);
  sql.Add("SELECT :v");
  sql.SetParam("v", 5);
  sql.SetParam("v", TVariant(nullptr), true);
  EXPECT_EQ("5", q->Params().ParamByName("v").AsString());
  EXPECT_NE(std::string::npos, Logs().find("Tipo de \"Variant\" não esperado \"Campo: v\" - \"Valor: \""));
}

TEST_F(DbTest, ValuesRoundTripThroughTheirColumnTypes) {
  auto db = NewDatabase();
  db->Exec(
      "CREATE TABLE v (i integer, g bigint, s varchar(50), t text, n numeric(15,4), f double precision, "
      "d date, h time, dt timestamp, b boolean, y bytea, e varchar(5))");
  auto conn = Connect(db->Name());
  auto q = conn->NewQuery();
  TSqlAdd sql(q, false);
  sql.Add("INSERT INTO v VALUES (:i, :g, :s, :t, :n, :f, :d, :h, :dt, :b, :y, :e)");
  sql.SetParam("i", -42);
  // This is 2^53 + 1, which a double cannot represent, so a detour through floating point on the
  // way in or out would change it.
  sql.SetParam("g", int64_t{9007199254740993});
  // Quotes, a semicolon and a comment mark must travel as data. The row count at the end shows
  // that the table still exists.
  sql.SetParam("s", "ação 'aspas' ; DROP TABLE v; --");
  sql.SetParam("t", std::string(3000, 'x'));
  sql.SetParam("n", Currency::Parse("12345678901.2345"));
  sql.SetParam("f", 0.1);
  sql.SetParam("d", TDate{EncodeDate(1999, 12, 31)});
  q->Params().ParamByName("h").SetAsString("13:14:15.250");
  sql.SetParam("dt", EncodeDateTime({2024, 2, 29, 23, 59, 58, 123}));
  sql.SetParam("b", true);
  sql.SetParam("y", std::vector<uint8_t>{0, 1, 255, 'a'});
  sql.SetParam("e", "", true);
  q->ExecSQL();
  EXPECT_EQ(1, q->RowsAffected());

  // The same query is reused, so the INSERT text has to go before the SELECT is added.
  sql.ClearSQL();
  sql.Add("SELECT * FROM v");
  q->Open();
  ASSERT_EQ(1, q->RecordCount());
  // The column was created as i and is found as I, so the lookup ignores case.
  EXPECT_EQ(-42, q->FieldByName("I").AsInteger());
  EXPECT_EQ(ftLargeint, q->FieldByName("g").DataType);
  EXPECT_EQ(9007199254740993, q->FieldByName("g").AsLargeInt());
  EXPECT_EQ("ação 'aspas' ; DROP TABLE v; --", q->FieldByName("s").AsString());
  EXPECT_EQ(3000u, q->FieldByName("t").AsString().size());
  EXPECT_EQ(ftBCD, q->FieldByName("n").DataType);
  EXPECT_EQ(Currency::Parse("12345678901.2345"), q->FieldByName("n").AsCurrency());
  // Field text uses the decimal comma, unlike parameter text, which uses a point.
  EXPECT_EQ("12345678901,2345", q->FieldByName("n").AsString());
  EXPECT_DOUBLE_EQ(0.1, q->FieldByName("f").AsFloat());
  EXPECT_EQ("0,1", q->FieldByName("f").AsString());
  EXPECT_EQ("31/12/1999", q->FieldByName("d").AsString());
  EXPECT_EQ(ftTime, q->FieldByName("h").DataType);
  EXPECT_EQ("13:14:15", q->FieldByName("h").AsString());
  const auto dt = platform::DecodeDateTime(q->FieldByName("dt").AsDateTime());
  EXPECT_EQ((std::vector<int>{2024, 2, 29, 23, 59, 58, 123}),
            (std::vector<int>{dt.Year, dt.Month, dt.Day, dt.Hour, dt.Minute, dt.Second, dt.Millisecond}));
  EXPECT_TRUE(q->FieldByName("b").AsBoolean());
  EXPECT_EQ("True", q->FieldByName("b").AsString());
  // The literal is split because the hex escape would otherwise take the following a as another
  // digit. The length of 4 is explicit because the first byte is zero and would end the string.
  EXPECT_EQ(std::string("\0\1\xff" "a", 4), q->FieldByName("y").AsBytes());
  EXPECT_TRUE(q->FieldByName("e").IsNull());
  EXPECT_EQ(0, q->FieldByName("e").AsInteger());
  EXPECT_EQ(1, std::stoi(db->Scalar("SELECT count(*) FROM v")));
  EXPECT_THROW(q->FieldByName("nenhum"), EDatabaseError);
}

TEST_F(DbTest, TheCursorWalksTheRowsAndNullsReadAsZero) {
  auto db = NewDatabase();
  auto conn = Connect(db->Name());
  auto q = conn->NewQuery();
  q->SQL().Add("SELECT x, NULL::int AS z, '1 day'::interval AS i FROM generate_series(1, 3) x ORDER BY x");
  q->Open();
  std::vector<int> lidos;
  for (; !q->Eof(); q->Next()) lidos.push_back(q->FieldByName("x").AsInteger());
  EXPECT_EQ((std::vector<int>{1, 2, 3}), lidos);
  // The loop has run past the last row, yet the fields can still be read. The interval arrives as
  // text.
  EXPECT_EQ("1 day", q->FieldByName("i").AsString());
  q->First();
  EXPECT_EQ(1, q->Fields(0).AsInteger());
  EXPECT_TRUE(q->FieldByName("z").IsNull());
  EXPECT_EQ(0, q->FieldByName("z").AsInteger());

  q->SQL().Clear();
  q->SQL().Add("SELECT 1 AS x WHERE false");
  q->Open();
  EXPECT_TRUE(q->IsEmpty());
  EXPECT_TRUE(q->Eof());
  // With no rows the column is still known, and it reads as zero or empty text instead of
  // throwing.
  EXPECT_EQ(0, q->FieldByName("x").AsInteger());
  EXPECT_EQ("", q->FieldByName("x").AsString());
}

TEST_F(DbTest, SqlErrorsReachTheCallerAsDatabaseErrors) {
  auto db = NewDatabase();
  auto conn = Connect(db->Name());
  auto q = conn->NewQuery();
  q->SQL().Add("SELECT nada FROM tabela_que_nao_existe");
  try {
    q->Open();
    ADD_FAILURE();
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string::npos, e.Message().find("tabela_que_nao_existe")) << e.Message();
  }
  // A failed Open must leave the query closed, so a caller that catches the error does not find it
  // active.
  EXPECT_FALSE(q->Active());
}

TEST_F(DbTest, RequiredFollowsTheColumnWhenExtendedInfoIsOn) {
  auto db = NewDatabase();
  db->Exec("CREATE TABLE r (obrigatoria integer NOT NULL, opcional integer)");
  auto conn = Connect(db->Name());
  auto q = conn->NewQuery();
  // The condition matches no row, but the result still describes both columns, which is enough for
  // Required.
  q->SQL().Add("SELECT * FROM r WHERE 1=2");
  q->Open();
  EXPECT_FALSE(q->FieldByName("obrigatoria").Required());  // the factory's queries leave it off
  q->SpecificOptions["PostgreSQL.ExtendedFieldsInfo"] = "True";
  // The option takes effect at the next Open, so the query is opened again before the flag is
  // read.
  q->Open();
  EXPECT_TRUE(q->FieldByName("obrigatoria").Required());
  EXPECT_FALSE(q->FieldByName("opcional").Required());
}

TEST_F(DbTest, ScriptsAndStoredProceduresRun) {
  auto db = NewDatabase();
  auto conn = Connect(db->Name());
  auto script = conn->NewScript();
  script->SQL().Add("CREATE TABLE s (x text);");
  // The semicolon inside the quotes must not end the command, or the stored text would not be a;b.
  script->SQL().Add("INSERT INTO s VALUES ('a;b');");
  script->SQL().Add("CREATE FUNCTION dobro(v integer, OUT resultado integer) AS $$ SELECT v * 2 $$ LANGUAGE sql;");
  script->Execute();
  EXPECT_EQ("a;b", db->Scalar("SELECT x FROM s"));

  auto sp = conn->NewStoredProcedure();
  TSqlAdd sql(sp, "dobro");
  // A procedure has no SQL text to take parameters from, so they are declared by hand, and before
  // SetParam, which skips names it does not find.
  sql.NewParamIntegerIn("v");
  sql.NewParamIntegerOut("resultado");
  sql.SetParam("v", 21);
  sp->ExecProc();
  EXPECT_EQ(42, sp->Params().ParamByName("resultado").AsLargeInt());
}

// A reader that fills its list with one record per row.
class TChavesDAO : public TListDAO {
 public:
  using TListDAO::TListDAO;
  // The query and its text are put in place before the base method is called, because that call
  // works on FQuery.
  void AbreQuery() override {
    FQuery = Conn()->NewQuery();
    FQuery->SQL().Add("SELECT 'k' || x AS chave FROM generate_series(1, 3) x ORDER BY x");
    TListDAO::AbreQuery();
  }
  void ProcessaQuery() override {
    // Adds one object per row in cursor order, so an empty result leaves the list empty.
    for (First(); !Eof(); Next())
      FList->Add(std::make_shared<TVexollObject>(Query()->FieldByName("chave").AsString()));
  }
};

TEST_F(DbTest, ListReadersOpenProcessAndClose) {
  auto db = NewDatabase();
  auto dao = TQueryDAO::Cria<TChavesDAO>(Connect(db->Name()));
  // This one call runs the whole cycle. Afterwards the query is closed but the list stays filled,
  // with k3 at index 2 because items count from zero.
  EXPECT_TRUE(dao->destruirLista());
  EXPECT_FALSE(dao->Query()->Active());
  ASSERT_EQ(3, dao->List()->Count());
  EXPECT_EQ("k3", dao->List()->Items(2)->Chave());
}

}  // namespace
}  // namespace vx::core
