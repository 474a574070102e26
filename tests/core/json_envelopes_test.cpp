// The envelopes and answer forms of the local JSON API, and the SOAP bridge in front of it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "core/json/api_result.h"
#include "core/security/config_cipher.h"
#include "core/json_test_util.h"
#include "core/json/param_json.h"
#include "core/settings/paths.h"
#include "core/json/server_utils.h"
#include "core/json/soap_api.h"
#include "core/settings/version_info.h"
#include "core/vexoll_exception.h"
#include "support/test_support.h"

namespace vx::core {
namespace {

using platform::AnsiString;
using platform::Currency;

using test::Json;
using test::Texto;

// A program folder of its own for the ini and the logs.
class JsonSettingsTest : public ::testing::Test {
 protected:
  // gtest builds the fixture's members before SetUp and destroys them after TearDown, so the
  // process-wide program folder points at dir_ while the test body runs and is changed again
  // before dir_ goes.
  void SetUp() override { SetProgramFolderForTesting(dir_.Path()); }
  void TearDown() override { SetProgramFolderForTesting(""); }
  // The text is the whole ini, so a second call in one test replaces the first. A test that has
  // not called it yet runs with no ini in its folder.
  void Ini(const std::string& text) { test::WriteFile(dir_ / "VexollWSLocal.ini", text); }
  test::TempDir dir_;
};

TEST(ParamJSONTest, ReadsTheEnvelopeWithKeyCaseVariants) {
  // The parsed value is a temporary that dies at the end of this statement, so p must keep its own
  // data. One key comes in lower case and the other in upper case, and both are still found.
  auto p = TParamJSONHelper::fromJSON(Json(R"({"parametros":{"dados":{}},"ASSINATURA":"sig"})").get());
  EXPECT_EQ(TJSONUtil::ToString(p->Dados()), "{}");
  EXPECT_EQ(p->Assinatura, "sig");
  // A missing Id does not stop fromJSON; it is refused when Id() is called. FAIL() is reached if
  // nothing was thrown.
  try {
    p->Id();
    FAIL();
  } catch (const TVexollException& e) {
    EXPECT_EQ(e.Message(), "Parâmetro Id inválido.");
  }

  TJSONValuePtr request = Json(R"({"Parametros":{"Id":7,"Dados":[1,2]}})");
  auto q = TParamJSONHelper::fromJSON(request.get());
  request.reset();  // the envelope keeps what it read
  EXPECT_EQ(q->Id(), 7);
  EXPECT_EQ(TJSONUtil::ToString(q->Dados()), "[1,2]");
}

TEST(ParamJSONTest, Refusals) {
  struct Case {
    const char* json;  // null: no value at all
    const char* message;
  };
  // nullptr is no value at all, while "null" is a parsed JSON null; both get the same message, as
  // do an empty text and a Parametros that is a text. An array has no members to look up, so it
  // gets the access error naming the key.
  const Case cases[] = {{nullptr, "Parâmetros não informados."},
                        {"null", "Parâmetros não informados."},
                        {R"("")", "Parâmetros não informados."},
                        {R"({"Parametros":"x"})", "Parâmetros não informados."},
                        {"[1]", "Erro ao acessar o valor do parametro \"Parametros\"."}};
  for (const auto& c : cases) {
    TJSONValuePtr json = c.json ? Json(c.json) : nullptr;
    try {
      TParamJSONHelper::fromJSON(json.get());
      // Unlike FAIL, ADD_FAILURE does not leave the function, so the remaining cases still run.
      ADD_FAILURE() << (c.json ? c.json : "none");
    } catch (const TVexollException& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  // The envelope itself is accepted here. The missing Dados and the negative Id are refused when
  // they are read, so a caller must expect the getters to throw too.
  auto semDados = TParamJSONHelper::fromJSON(Json(R"({"Parametros":{"Id":-1}})").get());
  EXPECT_THROW(semDados->Dados(), TVexollException);
  EXPECT_THROW(semDados->Id(), TVexollException);
}

TEST(APIResultTest, WritesControlAndContentInTheirOrder) {
  auto result = std::make_shared<TAPIResult>();
  // The second argument decides whether "conteudo" is written. The zero date comes out as
  // 30/12/1899 because that is day 0 of TDateTime.
  EXPECT_EQ(Texto(TAPIResultHelper::toJSON(result, true)),
            R"({"controle":{"err":false,"cod":"","msg":""},)"
            R"("conteudo":{"int":0,"str":"","curr":0,"bool":false,"date":"30/12/1899 00:00:00"}})");
  result->Controle()->Err = true;
  // The code travels as text, not as a number: this one is written as "-2".
  result->Controle()->Cod = enums::TEnumAPIResultCodEventoNaoLocalizado;
  result->Controle()->Msg = "falhou";
  // Currency counts ten-thousandths, so raw 12345 is written as 1.2345. "livre" had no member in
  // the first text and appears once it is set.
  result->Conteudo()->Curr = Currency::FromRaw(12345);
  result->Conteudo()->Livre = std::make_shared<TJSONLivre>(Json(R"({"x":1})"));
  EXPECT_EQ(Texto(TAPIResultHelper::toJSON(result, false)), R"({"controle":{"err":true,"cod":"-2","msg":"falhou"}})");
  EXPECT_EQ(Texto(TConteudoHelper::toJSON(result->Conteudo(), true)),
            R"({"int":0,"str":"","curr":1.2345,"bool":false,"date":"30/12/1899 00:00:00","livre":{"x":1}})");
  // Clearing the control does not leave a null behind: the next Controle() makes a new one, so Err
  // is false again although it was set to true above.
  result->SetObjControle(nullptr);
  EXPECT_FALSE(result->Controle()->Err);  // made anew
}

TEST(APIResultTest, ReadsAnswersWithAndWithoutControl) {
  // The control is found inside "result", the text "1" becomes the enum value, and the **ABORTE**
  // mark is cut out of the message.
  auto a = TAPIResultHelper::fromJSON(
      Json(R"({"result":{"controle":{"err":true,"cod":"1","msg":"x**ABORTE**"}}})").get(), true);
  EXPECT_TRUE(a->Controle()->Err);
  EXPECT_EQ(a->Controle()->Cod, enums::TEnumAPIResultCodNotaDenegada);
  EXPECT_EQ(a->Controle()->Msg, "x");

  // With no control in the answer, the second argument becomes Err and the JSON text of the value
  // becomes Msg. That is why the quotes stay, and cutting the mark leaves the two spaces that
  // stood around it.
  auto b = TAPIResultHelper::fromJSON(Json(R"({"result":"falha **ABORTE** grave"})").get(), true);
  EXPECT_TRUE(b->Controle()->Err);
  EXPECT_EQ(b->Controle()->Msg, R"("falha  grave")");
  EXPECT_EQ(b->Controle()->Cod, enums::TEnumAPIResultCodNaoDefinido);

  auto c = TAPIResultHelper::fromJSON(Json(R"({"ok":1})").get(), false);
  EXPECT_FALSE(c->Controle()->Err);
  EXPECT_EQ(c->Controle()->Msg, R"({"ok":1})");

  // No answer at all still gives a result whose control can be read, with Err taken from the
  // argument.
  auto none = TAPIResultHelper::fromJSON(nullptr, true);
  EXPECT_TRUE(none->Controle()->Err);
}

TEST(APIResultTest, ContentAndItsFreeObjectOutliveTheAnswer) {
  TJSONValuePtr answer =
      Json(R"({"controle":{"err":false,"cod":"8","msg":""},)"
            R"("conteudo":{"int":5,"str":"s","curr":2.5,"bool":true,"date":"25/11/2015 07:59:59","livre":{"k":[1]}}})");
  auto r = TAPIResultHelper::fromJSON(answer.get(), true);
  // The source tree is freed before the fields are read, so whatever still pointed into it,
  // "livre" above all, would be read after its memory was gone.
  answer.reset();
  EXPECT_EQ(r->Controle()->Cod, enums::TEnumAPIResultCodConsultaSemDados);
  EXPECT_EQ(r->Conteudo()->Int, 5);
  EXPECT_EQ(r->Conteudo()->Str, "s");
  // 2.5 times 10000 is the raw 25000.
  EXPECT_EQ(r->Conteudo()->Curr.Raw(), 25000);
  EXPECT_TRUE(r->Conteudo()->Bool);
  EXPECT_EQ(platform::FormatDateTimeBR(r->Conteudo()->Date), "25/11/2015 07:59:59");
  auto livre = std::dynamic_pointer_cast<TJSONLivre>(r->Conteudo()->Livre);
  // The cast gives null if Livre holds another type; ASSERT stops the test before the dereference
  // below.
  ASSERT_TRUE(livre);
  EXPECT_EQ(TJSONUtil::ToString(livre->JSON()), R"({"k":[1]})");

  EXPECT_EQ(Texto(TAPIResultHelper::getConteudoLivreFromString(R"({"result":{"conteudo":{"livre":{"a":"ção"}}}})")),
            R"({"a":"ção"})");
  // A missing "livre", text that is not JSON and a root that is no object give null instead of an
  // exception.
  for (const char* t : {R"({"result":{"conteudo":{}}})", "not json", R"([1])"})
    EXPECT_FALSE(TAPIResultHelper::getConteudoLivreFromString(t)) << t;
}

TEST(ServerUtilsTest, AnswerForms) {
  struct Case {
    TResponseInfo info;
    const char* text;
    bool serveFile;
  };
  TResultErro erro{404, R"(diz "não" \ fim)"};
  // The argument types pick the overload: int32_t, int64_t, bool, text, date, JSON value or
  // TResultErro. For a text, the first flag says it is already JSON and goes in unquoted, as [1,2]
  // does; the second says it is a file to serve, and then Text is the bare path with no envelope.
  // Error texts lose the tab, and a TResultErro is written without "result", its 404 as text.
  Case cases[] = {
      {TServerUtils::Error2JSON("Falhou\tfeio", false), R"({"error":"Falhoufeio"})", false},
      {TServerUtils::Result2JSON(int32_t{-5}, true), R"({"result":-5})", true},
      {TServerUtils::Result2JSON(int64_t{99999999999}, false), R"({"result":99999999999})", false},
      {TServerUtils::Result2JSON(true, false), R"({"result":true})", false},
      {TServerUtils::Result2JSON("OK", false, false), R"({"result":"OK"})", false},
      {TServerUtils::Result2JSON("[1,2]", true, false), R"({"result":[1,2]})", false},
      {TServerUtils::Result2JSON("/tmp/a.pdf", false, true), "/tmp/a.pdf", true},
      {TServerUtils::Result2JSON(platform::EncodeDate(2015, 11, 25), "dd/mm/yyyy", false), R"({"result":"25/11/2015"})",
       false},
      {TServerUtils::Result2JSON(Json(R"({"a":1})"), false), R"({"result":{"a":1}})", false},
      {TServerUtils::Result2JSON(erro, false), R"({"STATUS":"404","MENSAGEM":"diz \"não\" \\ fim"})", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.info.Text, c.text);
    EXPECT_EQ(c.info.ServeFile, c.serveFile) << c.text;
  }
}

TEST(ServerUtilsTest, RestPathsAndFormParameters) {
  EXPECT_EQ(TServerUtils::ParseRESTURL("/datasnap/rest/TConexaoLocalAPI/Sobre"),
            (TArguments{"datasnap", "rest", "TConexaoLocalAPI", "Sobre"}));
  // Escapes are decoded after the path is split: %C3%A7 gives ç and %20 a space. The cut escape in
  // c%2 stays as it came.
  EXPECT_EQ(TServerUtils::ParseRESTURL("/a/%C3%A7%20b/c%2"), (TArguments{"a", "ç b", "c%2"}));
  EXPECT_TRUE(TServerUtils::ParseRESTURL("semBarra").empty());
  // The list starts with the first path segment, and "rest" is dropped. A parameter is cut at its
  // first "=", so c=x=y gives x=y, one without "=" is kept whole, and the 300 letters of d are cut
  // to 255.
  EXPECT_EQ(TServerUtils::ParseWebFormsParams({"a=1", "b", "c=x=y", "d=" + std::string(300, 'z')}, "/datasnap/rest"),
            (TArguments{"datasnap", "1", "b", "x=y", std::string(255, 'z')}));
  EXPECT_EQ(TServerUtils::ParseWebFormsParams({}, "/raiz"), (TArguments{"raiz"}));
}

TEST_F(JsonSettingsTest, TraceSwitchIsReadOnEveryCall) {
  // No ini has been written yet, so a missing file reads as off.
  EXPECT_FALSE(TServerUtils::GetGerarTrace());
  Ini("[Middleware]\ngerar_trace=1\n");
  EXPECT_TRUE(TServerUtils::GetGerarTrace());
  // A value such as "sim" is not taken as on.
  Ini("[Middleware]\ngerar_trace=sim\n");
  EXPECT_FALSE(TServerUtils::GetGerarTrace());
}

// Kept in memory, the switch still follows the file: a rewrite that keeps the size and an
// old modification time is seen through the change time.
TEST_F(JsonSettingsTest, TraceSwitchFollowsTheIniEvenWhenItKeepsItsTimes) {
  namespace fs = std::filesystem;
  const fs::path ini = dir_ / "VexollWSLocal.ini";
  Ini("[Middleware]\ngerar_trace=1\n");
  const auto old = fs::file_time_type::clock::now() - std::chrono::seconds(30);
  fs::last_write_time(ini, old);
  EXPECT_TRUE(TServerUtils::GetGerarTrace());
  // The second read may come from the copy in memory, which the rewrite below has to make stale.
  EXPECT_TRUE(TServerUtils::GetGerarTrace());
  // Gives the file system's clock time to move on, so that the rewrite gets a change time
  // different from the first one.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  Ini("[Middleware]\ngerar_trace=0\n");
  // Size and modification time are now as before, since 1 and 0 are both one byte. Setting the
  // modification time does not set back the change time, so that alone tells the files apart.
  fs::last_write_time(ini, old);
  EXPECT_FALSE(TServerUtils::GetGerarTrace());
}

// The switch is read on every call from a shared copy that looks at the file at most once a
// second once the file has settled: a change made long after the last one still applies within
// a second, on every thread reading it, none of them waiting on another.
TEST_F(JsonSettingsTest, AChangedTraceSwitchAppliesWithinASecond) {
  using namespace std::chrono;
  Ini("[Middleware]\ngerar_trace=1\n");
  // ASSERT may leave the test here because no thread has been started yet.
  ASSERT_TRUE(TServerUtils::GetGerarTrace());
  std::atomic<bool> fim{false};
  std::atomic<long> desligados{0};
  std::vector<std::thread> leitores;
  for (int i = 0; i < 4; ++i)
    leitores.emplace_back([&] {
      while (!fim) {
        // Counts the reads that found the switch off, which must stay at zero until the ini
        // changes.
        desligados += TServerUtils::GetGerarTrace() ? 0 : 1;
        std::this_thread::yield();  // a busy machine still runs the thread that waits
      }
    });
  std::this_thread::sleep_for(milliseconds(2200));  // the file has settled: looked at once a second
  // This has to be an EXPECT: an early return would destroy threads not yet joined, and
  // std::thread ends the process for that.
  EXPECT_EQ(desligados.load(), 0);
  const auto mudou = steady_clock::now();
  Ini("[Middleware]\ngerar_trace=0\n");
  // The 30 seconds are a way out, so a change that is never seen fails the checks below instead of
  // hanging.
  while (TServerUtils::GetGerarTrace() && steady_clock::now() - mudou < seconds(30))
    std::this_thread::sleep_for(milliseconds(5));
  const auto aplicou = steady_clock::now() - mudou;
  // Must come before the joins, or the readers would loop for ever.
  fim = true;
  for (auto& t : leitores) t.join();
  EXPECT_FALSE(TServerUtils::GetGerarTrace());
  // The file is looked at once a second; the bound leaves a busy machine room to wake the thread
  // and still fails a switch read only at start or much less often.
  EXPECT_LE(duration_cast<milliseconds>(aplicou).count(), 5000);
}

TEST_F(JsonSettingsTest, ApiUsersComeFromTheSettingsAndEmptySlotsNeverMatch) {
  EXPECT_FALSE(TServerUtils::ValidarUsuario("", ""));
  // The password is stored enciphered and compared with the clear text given. Slot 1 is left out,
  // so a gap does not hide slot 2, and usuario3 has no senha3, so it is refused even with an empty
  // password. Name and password both depend on case.
  Ini(std::string("[UsuariosAPI]\nusuario2=pdv\nsenha2=") + CriptografaTextoSegur("s3nha") + "\nusuario3=semsenha\n");
  EXPECT_TRUE(TServerUtils::ValidarUsuario("pdv", "s3nha"));
  EXPECT_FALSE(TServerUtils::ValidarUsuario("PDV", "s3nha"));
  EXPECT_FALSE(TServerUtils::ValidarUsuario("pdv", "S3nha"));
  EXPECT_FALSE(TServerUtils::ValidarUsuario("semsenha", ""));
  EXPECT_FALSE(TServerUtils::ValidarUsuario("", ""));
}

TEST(SoapAPITest, ExecutaChecksItsArgumentsAndAlwaysAnswersJson) {
  std::vector<std::string> seen;
  // Takes the place of the code that runs a command. It notes its arguments before it throws or
  // returns, so seen holds the latest call whatever its outcome.
  TSoapAPIImpl impl([&](const std::string& api, const std::string& comando, const std::string& corpo) {
    seen = {api, comando, corpo};
    if (comando == "Falha") throw TVexollException("deu errado");
    if (comando == "Vazio") return TResponseInfo{};
    return TResponseInfo{R"({"result":"ação 日"})", false};
  });
  struct Case {
    const char *api, *comando, *metodo;
    const char* answer;
  };
  // The arguments are checked in the order API, command, method, and the first one missing is
  // named. "post" passes in lower case, an exception becomes an error answer, an empty Text stays
  // empty, and 日 comes out as "?" while ação is kept.
  const Case cases[] = {
      {"", "", "", R"({"error":"Informe pAPI."})"},
      {"A", "", "POST", R"({"error":"Informe pComando."})"},
      {"A", "B", "", R"({"error":"Informe pMetodo."})"},
      {"A", "B", "GET", R"({"error":"Método GET não suportado."})"},
      {"A", "B", "post", R"({"result":"ação ?"})"},
      {"A", "Falha", "POST", R"({"error":"deu errado"})"},
      {"A", "Vazio", "POST", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(impl.Executa(c.api, c.comando, c.metodo, "{}"), c.answer) << c.api << "/" << c.comando << "/" << c.metodo;
  EXPECT_EQ(seen, (std::vector<std::string>{"A", "Vazio", "{}"}));
  EXPECT_EQ(TSoapAPIImpl::ErroExecucao("x"), R"({"error":"x"})");
}

TEST(VersionJSONTest, WritesTheSevenValuesInOrder) {
  EXPECT_EQ(Texto(TSobreVendaroHelper::toJSON(TSobreVendaro::GetInstance())),
            R"({"SistemaVersao":"6.7","SistemaRelease":8,"SistemaBuild":1617,"BancoVersao":254,)"
            R"("BancoRelease":8,"PreparacaoMinima":230004,"DescricaoVersao":"6.7r08"})");
  EXPECT_FALSE(TSobreVendaroHelper::fromJSON(nullptr));
  // fromJSON replaces the process-wide values, so it reads back what toJSON wrote.
  auto again = TSobreVendaroHelper::fromJSON(TSobreVendaroHelper::toJSON(nullptr).get());
  EXPECT_EQ(again->SistemaBuild(), 1617);
  EXPECT_EQ(again->DescricaoVersao(), "6.7r08");
}

}  // namespace
}  // namespace vx::core
