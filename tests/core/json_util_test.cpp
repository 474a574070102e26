/*
 * Checks the JSON helpers from member lookup and typed getters, through setters and text cleaning,
 * to parsing, writing, cloning and the masking of secrets. Many tests are tables: a small JSON
 * text is parsed, one helper is called, often with a default that a right answer could not be
 * mistaken for, and the result is compared. String handling is also compared with rapidjson run
 * directly on the same bytes. The out-of-memory test works differently: it starts its own binary
 * again, and that child forks a process for each trial, so a filled heap or a crash stays out of
 * the test run.
 */
#include "core/json/json_util.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/functions.h"
#include "core/json_test_util.h"
#include "core/settings/paths.h"
#include "platform/exception.h"
#include "support/address_space.h"
#include "support/test_support.h"

namespace vx::core {
namespace {

using platform::Currency;
using platform::EncodeDate;
using platform::EncodeTime;
using platform::TDateTime;

using test::ErrorOf;
using test::Json;
using test::Texto;

// Builds the message the getters throw. The suffix is there for GetObj, whose message ends in a
// full stop.
std::string AccessError(const std::string& key, const std::string& suffix = "") {
  return "Erro ao acessar o valor do parametro \"" + key + "\"" + suffix;
}

TEST(JSONUtilTest, KeyIsFoundAsGivenThenLowerThenUpperCaseOnlyWhenTheTypeFits) {
  struct Case {
    const char* json;
    const char* key;
    int32_t expected;
  };
  // The name is tried as given, then lower, then upper case. Asking for "nome" therefore never
  // tries "Nome" and gives -1, and "NoMe" is out of reach of all three. With Id and id holding
  // texts, the search goes on to ID and gives 5. Among equal names the first one counts, even when
  // its type does not fit, so {"a":"x","a":8} gives -1. 2.0 is accepted as a whole number.
  const Case cases[] = {
      {R"({"Nome":1})", "Nome", 1},     {R"({"Nome":1})", "nome", -1},
      {R"({"nome":2})", "Nome", 2},     {R"({"NOME":3})", "Nome", 3},
      {R"({"NoMe":4})", "Nome", -1},    {R"({"Id":"x","id":"y","ID":5})", "Id", 5},
      {R"({"Nome":"10"})", "Nome", -1}, {R"({"a":7,"a":8})", "a", 7},
      {R"({"a":"x","a":8})", "a", -1},  {R"({"Nome":null})", "Nome", -1},
      {R"({"Nome":2.0})", "Nome", 2},   {R"({"Nome":-2147483648})", "Nome", -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(TJSONUtil::GetInt(Json(c.json).get(), c.key, -1), c.expected) << c.json;
  // No object at all gives the default, unlike a value of the wrong kind, which throws.
  EXPECT_EQ(TJSONUtil::GetInt(nullptr, "x", 9), 9);
}

TEST(JSONUtilTest, NumbersThatDoNotFitTheTypeAreAccessErrors) {
  // A member that is not a number gives the default, but a number that would lose something
  // throws: 1.5 has a fraction, and 3000000000 is above the int32 limit of 2147483647.
  for (const char* json : {R"({"n":1.5})", R"({"n":3000000000})", R"({"n":1e300})"})
    EXPECT_EQ(ErrorOf([&] { TJSONUtil::GetInt(Json(json).get(), "n", 0); }), AccessError("n")) << json;
  EXPECT_EQ(TJSONUtil::GetInt64(Json(R"({"n":-99999999999999})").get(), "n"), -99999999999999);
  // This is 2 to the 64th less 1, which fits an unsigned 64-bit integer but not int64_t.
  EXPECT_EQ(ErrorOf([&] { TJSONUtil::GetInt64(Json(R"({"n":18446744073709551615})").get(), "n"); }), AccessError("n"));
  EXPECT_DOUBLE_EQ(TJSONUtil::GetDoub(Json(R"({"n":1.25})").get(), "n"), 1.25);
}

TEST(JSONUtilTest, AValueThatIsNoObjectGivesEachGetterItsAccessError) {
  TJSONValuePtr array = Json("[1]");
  EXPECT_EQ(ErrorOf([&] { TJSONUtil::GetStr(array.get(), "Nome"); }), AccessError("Nome"));
  EXPECT_EQ(ErrorOf([&] { TJSONUtil::GetBool(array.get(), "Ok"); }), AccessError("Ok"));
  EXPECT_EQ(ErrorOf([&] { TJSONUtil::GetObj(array.get(), "Dados"); }), AccessError("Dados", "."));
  // GetValue has no default to fall back on, so here a null object is an access error, while
  // GetInt and GetDateTime return their default for it.
  EXPECT_EQ(ErrorOf([&] { TJSONUtil::GetValue(nullptr, "Dados"); }), AccessError("Dados"));
}

TEST(JSONUtilTest, MoneyIsTheNumberInTenThousandthsRounded) {
  struct Case {
    const char* json;
    int64_t raw;
  };
  // 1.23456 is 12345.6 ten-thousandths and rounds to 12346. The text "10" is not converted, so the
  // default of raw 77 comes back; 77 can be told apart from both 0 and 100000.
  const Case cases[] = {{R"({"v":1.23456})", 12346},
                        {R"({"v":-999999999.9999})", -9999999999999},
                        {R"({"v":10})", 100000},
                        {R"({"v":"10"})", 77}};
  for (const auto& c : cases)
    EXPECT_EQ(TJSONUtil::GetCurr(Json(c.json).get(), "v", Currency::FromRaw(77)).Raw(), c.raw) << c.json;
}

TEST(JSONUtilTest, BooleanLooksForTrueUnderTheThreeKeysBeforeFalse) {
  struct Case {
    const char* json;
    bool def;
    bool expected;
  };
  // A true under one of the three spellings wins over a false under an earlier one, so the second
  // case gives true. A text "true" or a number 1 is no boolean and gives the default, which is why
  // the defaults differ between the cases.
  const Case cases[] = {{R"({"ativo":true})", false, true},
                        {R"({"Ativo":false,"ativo":true})", false, true},
                        {R"({"Ativo":false})", true, false},
                        {R"({"Ativo":"true"})", false, false},
                        {R"({"Ativo":1})", true, true}};
  for (const auto& c : cases) EXPECT_EQ(TJSONUtil::GetBool(Json(c.json).get(), "Ativo", c.def), c.expected) << c.json;
}

TEST(JSONUtilTest, TextsAreCleanedToTheValidCharacters) {
  TJSONValuePtr json = Json(R"({"t":"a\tb ção € 日 \\n fim","q":"linha\\nnova"})");
  // The tab and € are dropped, so the two spaces around € end up side by side, while 日 becomes
  // "?". The backslash and n are two ordinary characters here and stay.
  EXPECT_EQ(TJSONUtil::GetStr(json.get(), "t"), "ab ção  ? \\n fim");
  // The last argument turns a written-out backslash and n into a real CR LF.
  EXPECT_EQ(TJSONUtil::GetStr(json.get(), "q", "", true), "linha\r\nnova");
  // The default is cleaned as well: its tab is gone.
  EXPECT_EQ(TJSONUtil::GetStr(json.get(), "ausente", "x\ty"), "xy");
  EXPECT_EQ(TJSONUtil::GetStr(Json(R"({"t":5})").get(), "t", "def"), "def");
}

TEST(JSONUtilTest, ValidCharacterSet) {
  const std::string set = TJSONUtil::GetCaracteresValidos();
  // 163 is a count of characters; the accented letters take two bytes each, which is why the next
  // check needs four bytes for two letters.
  EXPECT_EQ(Utf8Length(set), 163u);
  EXPECT_EQ(set.substr(0, 4), "ÁÀ");
  EXPECT_NE(set.find("UVXWYZ"), std::string::npos);
  EXPECT_EQ(set.substr(set.size() - 5), "\\\\fim");
  // Cleaning must leave the set itself unchanged, or one of its own characters would count as
  // invalid.
  EXPECT_EQ(TJSONUtil::LimpaString(set), set);
  // The literal is split after \x01 because a hex escape goes on as long as hex digits follow and
  // would take in the c. Here 日 is dropped, where GetStr above gave "?"; CR and LF are kept.
  EXPECT_EQ(TJSONUtil::LimpaString("a\tb\x01"
                                   "c\r\n€日é"),
            "abc\r\né");
  // Read as Windows-1252, E9 is é and 80 is €, and € is dropped as before.
  EXPECT_EQ(TJSONUtil::LimpaString("\xE9\x80"), "é");  // stray Windows-1252 bytes
  // Two-byte letters next to C1 controls, a stray lead byte and a cut one.
  EXPECT_EQ(TJSONUtil::LimpaString("x\xC2\x80y\xC3\xA9\xC2\x9Fz\xC3(\xC3"), "xyéz\xC3\x83(\xC3\x83");
}

TEST(JSONUtilTest, DateTimeReadsTheProcessFormatThenTheXmlForm) {
  const TDateTime def = EncodeDate(2001, 2, 3);
  struct Case {
    const char* value;
    TDateTime def;
    TDateTime expected;
  };
  // The default steers the reading: 2015-11-25 is read as an XML date when the default is 0, but
  // gives the default when that is another date. Empty text, words and month 13 give the default
  // as well.
  const Case cases[] = {
      {"25/11/2015 07:59:59", 0, EncodeDate(2015, 11, 25) + EncodeTime(7, 59, 59)},
      {"2015-11-25", 0, EncodeDate(2015, 11, 25)},
      {"2015-11-25T10:20:30", 0, EncodeDate(2015, 11, 25) + EncodeTime(10, 20, 30)},
      {"", def, def},
      {"nada", def, def},
      {"2015-13-45", def, def},
      {"2015-11-25", def, def},  // only a zero result looks at the XML form
  };
  for (const auto& c : cases) {
    TJSONValuePtr json = TJSONUtil::NewJSONObjet();
    TJSONUtil::Add(json.get(), "d", TJSONUtil::NewJSONString(c.value));
    EXPECT_DOUBLE_EQ(TJSONUtil::GetDateTime(json.get(), "d", c.def), c.expected) << c.value;
  }
  EXPECT_DOUBLE_EQ(TJSONUtil::GetDateTime(nullptr, "d", def), def);
}

TEST(JSONUtilTest, ObjectsListsAndAnyValues) {
  TJSONValuePtr json = Json(R"({"o":"x","O":{"a":1},"l":["a\tb",2,true,null,{}],"v":null})");
  // "o" holds a text, which is no object, so the search goes on to "O" and finds one.
  ASSERT_NE(TJSONUtil::GetObj(json.get(), "o"), nullptr);
  EXPECT_EQ(TJSONUtil::GetInt(TJSONUtil::GetObj(json.get(), "o"), "a"), 1);
  EXPECT_EQ(TJSONUtil::GetObj(json.get(), "l"), nullptr);
  // Items become cleaned texts, and null and an object become empty ones, so the list keeps its
  // length and positions.
  EXPECT_EQ(TJSONUtil::GetStrList(json.get(), "l"), (std::vector<std::string>{"ab", "2", "true", "", ""}));
  // Neither the text under "o" nor the object under "O" is a list, so there is no result at all,
  // which differs from an empty list.
  EXPECT_FALSE(TJSONUtil::GetStrList(json.get(), "o"));
  // GetValue does not look at the type, so it stops at the text under "o" that GetObj passed over.
  const TJSONValue* v = TJSONUtil::GetValue(json.get(), "o");
  EXPECT_EQ(TJSONUtil::ValueText(v), "x");
  // A member holding JSON null is present and gives a value; a missing member gives nullptr.
  EXPECT_TRUE(TJSONUtil::GetValue(json.get(), "v"));
  EXPECT_EQ(TJSONUtil::GetValue(json.get(), "nada"), nullptr);
}

TEST(JSONUtilTest, SettersFollowTheNullAndLineBreakOptions) {
  struct Case {
    TJSONValuePtr value;
    const char* text;
  };
  // SetStr's second argument writes a line break as a backslash and n, and its third turns a blank
  // text into null; the numbers have a flag that turns zero into null. With its flag a zero date
  // becomes 0000-00-00 00:00:00 whatever the format, and other dates still follow the format.
  // SetStrList cleans its items, while GetJSONArrayFromStringList leaves the tab in.
  Case cases[] = {
      {TJSONUtil::SetStr("a\tb\r\nc", true), R"("ab\\nc")"},
      {TJSONUtil::SetStr("a\r\nc"), R"("a\r\nc")"},
      {TJSONUtil::SetStr("  ", false, true), "null"},
      {TJSONUtil::SetStr("", false, false), R"("")"},
      {TJSONUtil::SetStr("日", false, false), R"("?")"},
      {TJSONUtil::SetInt(0, true), "null"},
      {TJSONUtil::SetInt(0), "0"},
      {TJSONUtil::SetInt64(-99999999999999), "-99999999999999"},
      {TJSONUtil::SetCurr(Currency(), false), "0"},
      {TJSONUtil::SetCurr(Currency(), true), "null"},
      {TJSONUtil::SetCurr(Currency::FromRaw(-9999999999999)), "-999999999.9999"},
      {TJSONUtil::SetCurr(Currency::FromRaw(12500)), "1.25"},
      {TJSONUtil::SetDoub(0.1), "0.1"},
      {TJSONUtil::SetBool(false), "false"},
      {TJSONUtil::SetDateTime(0, "DD/MM/YYYY HH:NN:SS"), R"("30/12/1899 00:00:00")"},
      {TJSONUtil::SetDateTime(0, "DD/MM/YYYY", true), R"("0000-00-00 00:00:00")"},
      {TJSONUtil::SetDateTime(EncodeDate(2015, 11, 25) + EncodeTime(7, 59, 59), "dd/mm/yyyy hh:nn:ss", true),
       R"("25/11/2015 07:59:59")"},
      {TJSONUtil::SetStrList({"a\r\nb", "c\td"}, true), R"(["a\r\nb","cd"])"},
      {TJSONUtil::GetJSONArrayFromStringList({"a\td"}), R"(["a\td"])"},
      {TJSONUtil::SetObj(nullptr), "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(Texto(c.value), c.text);
  // JSON has no way to write NaN, so it is refused before it can get into a tree.
  EXPECT_THROW(TJSONUtil::SetDoub(std::nan("")), platform::Exception);
}

TEST(JSONUtilTest, EncipheredMembersTravelAsCipherText) {
  test::TempDir dir;  // a deciphering failure logs, so the log goes to a folder of our own
  SetProgramFolderForTesting(dir.Path());
  TJSONValuePtr json = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(json.get(), "Senha", TJSONUtil::SetCript("segredo ação"));
  EXPECT_NE(TJSONUtil::ValueText(TJSONUtil::GetValue(json.get(), "Senha")), "segredo ação");
  // The member is "Senha", and asking for "senha" tries senha and SENHA, so it is not found and
  // the default comes back.
  EXPECT_EQ(TJSONUtil::GetCript(json.get(), "senha", "x"), "x");
  EXPECT_EQ(TJSONUtil::GetCript(json.get(), "Senha", "x"), "segredo ação");
  // A member that is there but cannot be deciphered gives an empty text, not the default, so a
  // caller can tell it from a missing one.
  EXPECT_EQ(TJSONUtil::GetCript(Json(R"({"Senha":"!!"})").get(), "Senha", "x"), "");
  // Done while dir still exists, so that later tests do not log to this folder.
  SetProgramFolderForTesting("");
}

TEST(JSONUtilTest, ParsingKeepsOrderAndDuplicatesAndRefusesWhatIsNotJson) {
  EXPECT_EQ(Texto(Json(R"( {"b":1,"a":2,"b":3} )")), R"({"b":1,"a":2,"b":3})");
  EXPECT_EQ(Texto(Json(R"({"t":"ação"})")), R"({"t":"ação"})");
  // ParseJSONValue gives one "?" for each letter outside ASCII, not for each byte: ç and ã take
  // four bytes and become two marks.
  EXPECT_EQ(Texto(TJSONUtil::ParseJSONValue(R"({"t":"ação"})")), R"({"t":"a??o"})");
  // An empty text, an open object, a missing value, a trailing comma, text after the root, an
  // unknown word and a lead byte C3 without its second byte.
  for (std::string bad : {"", "{", "{\"a\":}", "[1,]", "{} x", "nulo", "\"\xC3\x28\""})
    EXPECT_FALSE(TJSONUtil::ParseJSONText(bad)) << bad;
  std::string erro;
  EXPECT_FALSE(TJSONUtil::ParseJSONText("{\"a\":}", erro));
  // The position counts from 0: in {"a":} the brace standing where the value belongs is character
  // 5.
  EXPECT_EQ(erro, "JSON inválido na posição 5.");
  // Nesting this deep must come back as an error and not use up the stack; 300 levels still pass.
  EXPECT_FALSE(TJSONUtil::ParseJSONText(std::string(100000, '['), erro));
  EXPECT_TRUE(TJSONUtil::ParseJSONText(std::string(300, '[') + std::string(300, ']')));
}

TEST(JSONUtilTest, TextForms) {
  TJSONValuePtr json = Json(R"({"t":"ação\n","n":2.50,"i":8,"b":true,"z":null})");
  EXPECT_EQ(TJSONUtil::ToString(json.get()), R"({"t":"ação\n","n":2.5,"i":8,"b":true,"z":null})");
  // ToJSON escapes what is not ASCII and ToString keeps it as UTF-8; both shorten 2.50 to 2.5.
  EXPECT_EQ(TJSONUtil::ToJSON(json.get()), R"({"t":"a\u00E7\u00E3o\n","n":2.5,"i":8,"b":true,"z":null})");
  EXPECT_EQ(TJSONUtil::ValueText(TJSONUtil::GetValue(json.get(), "n")), "2.5");
  EXPECT_EQ(TJSONUtil::ValueText(TJSONUtil::GetValue(json.get(), "b")), "true");
  EXPECT_EQ(TJSONUtil::ValueText(TJSONUtil::GetValue(json.get(), "z")), "");
  EXPECT_EQ(TJSONUtil::ValueText(json.get()), "");
  // A number or boolean alone reads as the writer writes it, at the limits of each kind.
  for (const char* valor : {"0", "-1", "8", "2147483647", "-2147483648", "4294967295", "9223372036854775807",
                            "-9223372036854775808", "18446744073709551615", "1e3", "-0.5", "false"}) {
    // The value is wrapped in an array and v is kept, because item points into the tree that v
    // owns.
    const TJSONValuePtr v = Json(std::string("[") + valor + "]");
    const TJSONValue* item = TJSONUtil::Item(v.get(), 0);
    EXPECT_EQ(TJSONUtil::ToString(item), TJSONUtil::ValueText(item)) << valor;
  }
}

// Both forms at once are the two forms as ToString and ToJSON give them, under a limit too.
TEST(JSONUtilTest, BothTextFormsAtOnceAreTheTwoFormsWrittenApart) {
  const std::string emoji = "\xF0\x9F\x98\x80", euro = "\xE2\x82\xAC";
  TJSONValuePtr invalido = TJSONUtil::NewJSONObjet();
  // Invalid on purpose: C3 is followed by a space, and E9 ends the text with no byte after it.
  TJSONUtil::Add(invalido.get(), "t", TJSONUtil::NewJSONString("a\xC3 b\xE9"));
  TJSONValuePtr longo = TJSONUtil::NewJSONObjet();
  // The plain form is 6 bytes of opening, 40 letters, 2 bytes of ç and 2 of closing, 50 in all.
  // Escaping ç takes 6 bytes and makes it 54, so the limit of 52 used below cuts the second form
  // and not the first.
  TJSONUtil::Add(longo.get(), "t", TJSONUtil::NewJSONString(std::string(40, 'x') + "\xC3\xA7"));
  const std::vector<std::pair<TJSONValuePtr, size_t>> casos = [&] {
    std::vector<std::pair<TJSONValuePtr, size_t>> v;
    v.emplace_back(Json(R"({"t":"ação\n\u0001","n":2.50,"ç":[true,null]})"), SIZE_MAX);
    v.emplace_back(Json("{\"t\":\"" + euro + emoji + "\u00ff\"}"), SIZE_MAX);
    v.emplace_back(Json(R"({"a":1})"), 3);                       // the plain form already cut
    v.emplace_back(TJSONUtil::Clone(longo.get()), 52);           // only the escaped form past the limit
    v.emplace_back(TJSONUtil::Clone(invalido.get()), SIZE_MAX);  // not UTF-8
    v.emplace_back(nullptr, 10);
    return v;
  }();
  for (const auto& [valor, limite] : casos) {
    std::string texto, json;
    // The sizes start at 99 so that one the call left unset would show.
    size_t tamanhoTexto = 99, tamanhoJSON = 99, esperadoTexto = 0, esperadoJSON = 0;
    TJSONUtil::ToStringEToJSON(valor.get(), limite, texto, tamanhoTexto, json, tamanhoJSON);
    // This call and the next fill the expected sizes, so they have to come before the size
    // comparisons.
    EXPECT_EQ(texto, TJSONUtil::ToString(valor.get(), limite, esperadoTexto));
    EXPECT_EQ(json, TJSONUtil::ToJSON(valor.get(), limite, esperadoJSON)) << texto;
    EXPECT_EQ(tamanhoTexto, esperadoTexto);
    EXPECT_EQ(tamanhoJSON, esperadoJSON) << texto;
  }
}

TEST(JSONUtilTest, AddRemovePairAndEmptiness) {
  TJSONValuePtr json = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(json.get(), "a", TJSONUtil::SetInt(1));
  TJSONUtil::Add(json.get(), "A", TJSONUtil::SetInt(2));
  TJSONUtil::Add(json.get(), "a", TJSONUtil::SetInt(3));
  TJSONUtil::Add(json.get(), "b", TJSONUtil::SetInt(4));
  // An empty name and, on the next line, a null value are left out without an error, while a
  // repeated name is kept as a second pair.
  TJSONUtil::Add(json.get(), "", TJSONUtil::SetInt(5));
  TJSONUtil::Add(json.get(), "c", nullptr);
  EXPECT_EQ(Texto(json), R"({"a":1,"A":2,"a":3,"b":4})");
  TJSONUtil::RemovePair(json.get(), "a");  // the first "a", then the next "a", then "A"
  EXPECT_EQ(Texto(json), R"({"b":4})");
  TJSONUtil::RemovePair(json.get(), "x");
  EXPECT_EQ(Texto(json), R"({"b":4})");

  TJSONUtil::AddArrayStr(json.get(), "l", {"x", "y"});
  // A null target is ignored, so callers need not check it first.
  TJSONUtil::AddArrayStr(nullptr, "l", {"x"});
  EXPECT_EQ(Texto(json), R"({"b":4,"l":["x","y"]})");
  TJSONValuePtr array = TJSONUtil::NewJSONObjetList();
  // The object moves into the array, so from here on it is reached through Item and not through
  // json.
  TJSONUtil::Add(array.get(), std::move(json));
  EXPECT_EQ(TJSONUtil::Count(array.get()), 1u);
  EXPECT_TRUE(TJSONUtil::IsObject(TJSONUtil::Item(array.get(), 0)));
  EXPECT_EQ(TJSONUtil::Item(array.get(), 1), nullptr);

  struct Case {
    const char* json;
    bool empty;
  };
  // JSON null and "" count as empty, but {}, [], a space and 0 do not.
  for (const Case& c : {Case{"null", true}, Case{R"("")", true}, Case{"{}", false}, Case{"[]", false},
                        Case{R"(" ")", false}, Case{"0", false}})
    EXPECT_EQ(TJSONUtil::Vazio(Json(c.json).get()), c.empty) << c.json;
  EXPECT_TRUE(TJSONUtil::Vazio(nullptr));
}

TEST(JSONUtilTest, ClonesAreIndependent) {
  TJSONValuePtr json = Json(R"({"a":{"b":[1,"x"]}})");
  TJSONValuePtr copy = TJSONUtil::Clone(json.get());
  // The original is changed and then freed before the copy is read, so a clone that shared nodes
  // would show it.
  TJSONUtil::RemovePair(json.get(), "a");
  json.reset();
  EXPECT_EQ(Texto(copy), R"({"a":{"b":[1,"x"]}})");
}

TEST(JSONUtilTest, PropertyWalkAndMaskedSecrets) {
  struct Registro : IPublishedProperties {
    std::vector<TPropriedade> PublishedProperties() const override {
      // The type held by a property decides how it is written: the date is a plain double here and
      // stays a number, and the text is cleaned of its tab.
      return {
          {"Codigo", int32_t{7}}, {"Valor", 12.5}, {"Data", 42005.5}, {"Ativo", true}, {"Nome", std::string("a\tb")}};
    }
  };
  EXPECT_EQ(Texto(TJSONUtil::ToJSONObject(Registro())),
            R"({"Codigo":7,"Valor":12.5,"Data":42005.5,"Ativo":true,"Nome":"ab"})");

  TJSONValuePtr json = Json(
      R"({"Dados":{"PathCertificado":"c.pfx","SenhaCertificado":"abc","TOKEN":12,"L":[{"password":"p"}]},"Id":1})");
  // Works on the tree in place and goes down into objects and arrays. The number 12 is masked as
  // well and becomes a text.
  TJSONUtil::MascaraSegredos(json.get());
  EXPECT_EQ(
      Texto(json),
      R"({"Dados":{"PathCertificado":"c.pfx","SenhaCertificado":"***","TOKEN":"***","L":[{"password":"***"}]},"Id":1})");
}

TEST(JSONUtilTest, SecretMemberNames) {
  // Case does not matter. Names such as senha and token count anywhere in a name, but csc, pin and
  // csrt only as the whole name, so IdCSC and PinPad stay readable. Chave needs Privada somewhere
  // after it: ChaveDeAcessoPrivada is secret, PrivadaChave is not.
  struct Case { const char* nome; bool segredo; } cases[] = {
      {"senha", true},        {"SenhaCertificado", true}, {"password", true},     {"passwd", true},
      {"DbPasswd", true},     {"TOKEN", true},            {"TokenCSC", true},     {"accessToken", true},
      {"segredo", true},      {"ClientSecret", true},     {"secretKey", true},    {"CSC", true},
      {"csc", true},          {"Pin", true},              {"PIN", true},          {"CSRT", true},
      {"csrt", true},         {"ChavePrivada", true},     {"chaveprivadapem", true},
      {"ChaveDeAcessoPrivada", true}, {"NumeroCartao", true}, {"CMC7", true},     {"Agencia", true},
      {"CartaoChave", false}, {"BandeiraCartao", false}, {"ContaDestino", false},
      {"PinPad", false},      {"IdCSC", false},           {"hashCSRT", false},    {"Chave", false},
      {"ChaveAcesso", false}, {"PrivadaChave", false},    {"Codigo", false},      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(TJSONUtil::NomeDeSegredo(c.nome), c.segredo) << c.nome;

  // A null under a secret name stays null, so the masked text still shows that nothing was set.
  TJSONValuePtr json = Json(R"({"CSC":"123456","IdCSC":1,"Pin":"0000","L":[{"ChavePrivadaPem":"k"}],"CSRT":null})");
  TJSONUtil::MascaraSegredos(json.get());
  EXPECT_EQ(Texto(json), R"({"CSC":"***","IdCSC":1,"Pin":"***","L":[{"ChavePrivadaPem":"***"}],"CSRT":null})");
}

// What is done with a tree under the cap: made, written (made before), or read (its text made
// before).
enum class FaseJSON { Feita, Escrita, Lida };

// A tree of 200 pairs, with the heap full but for pBuracos small blocks here and there, under a
// cap. Exit 0 when the step came out whole or memory was refused (std::bad_alloc); 3 when it
// came out wrong.
int ArvoreComOHeapCheio(size_t pBuracos, FaseJSON pFase) {
  // Short texts, kept inside their strings and values: what the heap is asked for is the
  // tree's own arrays and blocks, and the writer's and reader's stacks.
  const std::string valor(10, 'x');
  // Makes a new tree on each call: once before the cap as a starting point and, for Feita, again
  // under it.
  const auto faz = [&] {
    TJSONValuePtr arvore = TJSONUtil::NewJSONObjet();
    for (int i = 0; i < 200; ++i) TJSONUtil::Add(arvore.get(), "chave" + std::to_string(i), TJSONUtil::SetStr(valor));
    return arvore;
  };
  // The first use's own making (the table of valid characters), and what the step starts from,
  // before the cap.
  TJSONValuePtr feita = faz();
  // Serves as the expected result for Escrita and as the input for Lida, so it has to be made
  // while memory is still free.
  std::string texto = TJSONUtil::ToJSON(feita.get());
  TJSONUtil::ParseJSONText(texto);
  std::string escrito;
  escrito.reserve(texto.size() + 1);
  // Exit 2 means the heap could not be filled as asked. The caller accepts only 0, so a trial that
  // was not set up does not pass.
  if (!test::FillHeapUnderCap(1u << 20, pBuracos, 64)) return 2;
  try {
    switch (pFase) {
      case FaseJSON::Feita:
        // chave199 is the last pair added, so finding it shows that the tree was not cut short.
        return TJSONUtil::GetStr(faz().get(), "chave199") == valor ? 0 : 3;
      case FaseJSON::Escrita:
        escrito = TJSONUtil::ToJSON(feita.get());
        return escrito == texto ? 0 : 3;
      case FaseJSON::Lida: {
        TJSONValuePtr lida = TJSONUtil::ParseJSONText(texto);
        // A null result counts as wrong: running out of memory has to arrive as std::bad_alloc,
        // not as a claim that the text is bad JSON.
        return lida && TJSONUtil::GetStr(lida.get(), "chave199") == valor ? 0 : 3;
      }
    }
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 4;
}

// A JSON tree that runs out of memory while it is made, written or read is refused for memory,
// never a crash: the JSON library writes through the block it is given, so a null one ended
// the service under memory pressure. Each step, at every amount of small room left from none to
// more than a tree of pairs takes.
TEST(JSONUtilTest, ATreeThatRunsOutOfMemoryIsRefusedNeverACrash) {
  const char* const kFilho = "VX_TESTE_JSON_SEM_MEMORIA";
  // The variable marks the child, which comes into this same test through the filter below and
  // does the trials instead of starting another child.
  if (std::getenv(kFilho)) {
    std::string falhas;
    // Three steps with 0 to 600 holes in steps of 3 make 603 trials, so the allocation that fails
    // falls in many different places.
    for (const FaseJSON fase : {FaseJSON::Feita, FaseJSON::Escrita, FaseJSON::Lida})
      for (size_t buracos = 0; buracos <= 600; buracos += 3) {
        const pid_t neto = ::fork();
        // _exit ends the copy at once, without the exit handlers and buffered output it inherited
        // from its parent.
        if (neto == 0) ::_exit(ArvoreComOHeapCheio(buracos, fase));
        int status = 0;
        ::waitpid(neto, &status, 0);
        // A process ended by a signal has no exit code, so both tests are needed. The raw status
        // goes into the list: exit code 3 shows there as 768 on Linux.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
          falhas += " " + std::string(fase == FaseJSON::Feita ? "made" : fase == FaseJSON::Escrita ? "written" : "read") +
                    "/" + std::to_string(buracos) + ":" + std::to_string(status);
      }
    if (!falhas.empty()) std::fprintf(stderr, "\nstep/holes:status of the failures:%s\n", falhas.c_str());
    ::_exit(falhas.empty() ? 0 : 1);
  }
  const char* asan = std::getenv("ASAN_OPTIONS");
  // The options are added after those already set. Under AddressSanitizer a refused allocation
  // would otherwise end the process, and freed blocks would wait in quarantine instead of becoming
  // the holes the trials need.
  test::Child filho({"/proc/self/exe", "--gtest_filter=JSONUtilTest.ATreeThatRunsOutOfMemory*"},
                    {{kFilho, "1"},
                     {"ASAN_OPTIONS", std::string(asan ? asan : "") +
                                          ":allocator_may_return_null=1:quarantine_size_mb=0:thread_local_quarantine_size_kb=0"}});
  // The child's error output is added to the message because it lists the failed steps.
  EXPECT_EQ(filho.Wait(std::chrono::seconds(120)), 0) << filho.Ended() << "\n" << filho.Err();
}

// Strings are written and read as the JSON library itself writes and reads them: every byte
// value, escapes, characters of each length, text that is not UTF-8, and a cut.
TEST(JSONUtilTest, StringsAreWrittenAndReadAsTheLibraryDoes) {
  using Documento = rapidjson::GenericDocument<rapidjson::UTF8<char>, rapidjson::CrtAllocator, rapidjson::CrtAllocator>;
  // The reference: an object of one pair written by rapidjson alone. Lengths are passed along so
  // that a zero byte does not end the text.
  auto comoBiblioteca = [](const std::string& chave, const std::string& texto) {
    rapidjson::StringBuffer saida;
    rapidjson::Writer<rapidjson::StringBuffer> escritor(saida);
    escritor.StartObject();
    escritor.Key(chave.data(), static_cast<rapidjson::SizeType>(chave.size()));
    escritor.String(texto.data(), static_cast<rapidjson::SizeType>(texto.size()));
    escritor.EndObject();
    return std::string(saida.GetString(), saida.GetSize());
  };
  // Covers quotes, backslashes, control characters, characters of two, three and four bytes, and
  // long plain runs on both sides of an escape.
  std::vector<std::string> textos = {"", "a\"b\\c/d\x7F", "\t\b\f\n\r\x01\x1F", "ação €\xF0\x9F\x98\x80",
                                     std::string(700, 'x') + "\"" + std::string(600, 'y')};
  // Bytes from 80 up stand alone between two ASCII letters here, so those texts are not valid
  // UTF-8.
  for (int b = 0; b < 256; ++b) textos.push_back("x" + std::string(1, static_cast<char>(b)) + "y");
  for (const std::string& t : textos) {
    // Add leaves out a pair with an empty name, so the empty text needs another key.
    const std::string chave = t.empty() ? "k" : t;
    TJSONValuePtr json = TJSONUtil::NewJSONObjet();
    TJSONUtil::Add(json.get(), chave, TJSONUtil::NewJSONString(t));
    const std::string esperado = comoBiblioteca(chave, t);
    EXPECT_EQ(TJSONUtil::ToString(json.get()), esperado) << t;
    size_t tamanho = 0;
    // The cut counts bytes and may fall inside a character, while tamanho still gives the full
    // length.
    EXPECT_EQ(TJSONUtil::ToString(json.get(), 7, tamanho), esperado.substr(0, 7)) << t;
    EXPECT_EQ(tamanho, esperado.size());

    // Read back, or refused at the same place, as the library's parser with its encoding check.
    const std::string corpo = "{\"k\":\"" + t + "\"}";
    Documento referencia;
    // The text was put between the quotes unescaped, so many bodies are broken on purpose: a quote
    // ends the string early, and control characters and stray bytes are errors. Both parsers must
    // agree on these too.
    referencia.Parse<rapidjson::kParseFullPrecisionFlag | rapidjson::kParseValidateEncodingFlag |
                     rapidjson::kParseIterativeFlag>(corpo.data(), corpo.size());
    std::string erro;
    TJSONValuePtr lido = TJSONUtil::ParseJSONText(corpo, erro);
    // Must be an ASSERT, because the code below reads referencia["k"], which exists only if that
    // parse succeeded.
    ASSERT_EQ(!lido, referencia.HasParseError()) << t;
    if (lido)
      EXPECT_EQ(TJSONUtil::ValueText(TJSONUtil::GetValue(lido.get(), "k")),
                std::string(referencia["k"].GetString(), referencia["k"].GetStringLength()));
    else
      EXPECT_EQ(erro, "JSON inválido na posição " + std::to_string(referencia.GetErrorOffset()) + ".");
  }
  // Deep but within the limit, and past it with the brackets inside strings not counted.
  EXPECT_TRUE(TJSONUtil::ParseJSONText(std::string(512, '[') + std::string(512, ']')));
  // One level more than the 512 just accepted, which fixes the limit exactly.
  EXPECT_FALSE(TJSONUtil::ParseJSONText(std::string(513, '[') + std::string(513, ']')));
  EXPECT_TRUE(TJSONUtil::ParseJSONText("[\"" + std::string(600, '[') + "\"]"));
  // Objects and arrays mixed, with bytes one bit away from the brackets around, at every
  // alignment: one level past the limit is always seen.
  for (size_t recuo = 0; recuo < 9; ++recuo)
    for (int niveis : {512, 513}) {
      std::string abre, fecha;
      for (int k = 0; k < niveis; ++k) {
        // DB is "[" with its top bit set, and ";" is one bit away from "{", so a bracket count
        // that compares bytes loosely would go wrong here. DB BB and C3 BB are valid UTF-8, so the
        // depth is the one reason left to refuse the text.
        abre += k % 3 == 0 ? "{\"\xDB\xBB;\":" : k % 3 == 1 ? "[" : "[\"\xC3\xBB\",";
        // Closing brackets go in at the front, so they come out in the reverse order of the
        // opening ones.
        fecha.insert(0, k % 3 == 0 ? "}" : "]");
      }
      // The spaces shift the brackets by 0 to 8 bytes, which would expose a scan that reads
      // several bytes at a time and misses one at a block edge.
      EXPECT_EQ(!!TJSONUtil::ParseJSONText(std::string(recuo, ' ') + abre + "0" + fecha), niveis == 512) << recuo;
    }
}

}  // namespace
}  // namespace vx::core
