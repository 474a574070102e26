/*
 * Runs table-driven checks on how core's exceptions, keyed records, lists and validation messages
 * behave towards their callers. Exceptions are built through their constructor forms and read back
 * through the getters. Records go into lists, which find them through the virtual key getter, so a
 * subclass that computes its key takes part in lookups too. Validation messages are numbered by
 * their list, stamped from a replaceable clock and then joined into one text. That clock is shared
 * state: the test that sets it resets it before checking the results.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/mensagem_validacao.h"
#include "core/vexoll_exception.h"
#include "core/vexoll_list.h"
#include "core/vexoll_object.h"
#include "platform/datetime.h"

namespace vx::core {
namespace {

// --- TVexollException ----------------------------------------------------------------------

struct ExceptionCase {
  // Printed by SCOPED_TRACE, so that a failure names the argument list. The letters stand for the
  // arguments of the call in the same row.
  const char* form;
  // A factory rather than a finished exception: the call inside each lambda is what picks the
  // overload, and the exception is made in the loop, under the trace of its row.
  std::function<TVexollException()> make;
  const char* error;
  // 400 in the rows whose form takes no status, the default constructor included.
  int16_t status;
  const char* title;
  const char* unit;
  int32_t code;
  TEnumMessageType type;
};

// The forms differ by argument types alone, so a new overload can silently take over an existing
// call. A leading number is the status and a number after the texts is the code: (404, "falha")
// gives status 404 and code 0, while ("falha", 7) gives status 400 and code 7. Two texts mean
// title, then error, so a lone text has to land in the error and leave the title empty.
TEST(VexollExceptionTest, EveryFormSetsItsFields) {
  const auto E = TEnumMessageType_Error;
  const auto W = TEnumMessageType_Warning;
  const auto D = TEnumMessageType_Default;
  const ExceptionCase cases[] = {
      {"()", [] { return TVexollException(); }, "", 400, "", "", 0, D},
      {"(E)", [] { return TVexollException("falha"); }, "falha", 400, "", "", 0, D},
      {"(E,C)", [] { return TVexollException("falha", 7); }, "falha", 400, "", "", 7, D},
      {"(E,C,T)", [] { return TVexollException("falha", 7, TEnumMessageType_Error); }, "falha", 400, "", "", 7, E},
      {"(Ti,E)", [] { return TVexollException("Título", "falha"); }, "falha", 400, "Título", "", 0, D},
      {"(Ti,E,U)", [] { return TVexollException("Título", "falha", "UVenda"); }, "falha", 400, "Título", "UVenda", 0, D},
      {"(Ti,E,U,C)", [] { return TVexollException("Título", "falha", "UVenda", 7); }, "falha", 400, "Título",
       "UVenda", 7, D},
      {"(Ti,E,U,C,T)", [] { return TVexollException("Título", "falha", "UVenda", 7, TEnumMessageType_Warning); },
       "falha", 400, "Título", "UVenda", 7, W},
      {"(Ti,E,C)", [] { return TVexollException("Título", "falha", 7); }, "falha", 400, "Título", "", 7, D},
      {"(Ti,E,C,T)", [] { return TVexollException("Título", "falha", 7, TEnumMessageType_Error); }, "falha", 400,
       "Título", "", 7, E},
      {"(S,E)", [] { return TVexollException(404, "falha"); }, "falha", 404, "", "", 0, D},
      {"(S,E,C)", [] { return TVexollException(404, "falha", 7); }, "falha", 404, "", "", 7, D},
      {"(S,E,C,T)", [] { return TVexollException(404, "falha", 7, TEnumMessageType_Warning); }, "falha", 404, "", "",
       7, W},
      {"(S,Ti,E)", [] { return TVexollException(500, "Título", "falha"); }, "falha", 500, "Título", "", 0, D},
      {"(S,Ti,E,U)", [] { return TVexollException(500, "Título", "falha", "UVenda"); }, "falha", 500, "Título",
       "UVenda", 0, D},
      {"(S,Ti,E,U,C)", [] { return TVexollException(500, "Título", "falha", "UVenda", 7); }, "falha", 500, "Título",
       "UVenda", 7, D},
      {"(S,Ti,E,U,C,T)",
       [] { return TVexollException(500, "Título", "falha", "UVenda", 7, TEnumMessageType_Error); }, "falha", 500,
       "Título", "UVenda", 7, E},
      {"(S,Ti,E,C)", [] { return TVexollException(500, "Título", "falha", 7); }, "falha", 500, "Título", "", 7, D},
      {"(S,Ti,E,C,T)", [] { return TVexollException(500, "Título", "falha", 7, TEnumMessageType_Warning); }, "falha",
       500, "Título", "", 7, W},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    const TVexollException e = c.make();
    // Error, Message and what() agree for these plain forms. The form that wraps another exception
    // breaks that equality and has its own test.
    EXPECT_EQ(e.Error(), c.error);
    EXPECT_EQ(e.Message(), c.error);
    EXPECT_STREQ(e.what(), c.error);
    EXPECT_EQ(e.Status(), c.status);
    EXPECT_EQ(e.Title(), c.title);
    EXPECT_EQ(e.Unit(), c.unit);
    EXPECT_EQ(e.Code(), c.code);
    EXPECT_EQ(e.Type(), c.type);
  }
}

// The wrapping form puts its result in Message alone: outer text, class name and inner text,
// joined by CR LF. Error stays empty and the status is 0, not the 400 of the other forms, so code
// that reads Error() from such an exception gets nothing.
TEST(VexollExceptionTest, WrappingFormCarriesTheInnerClassAndMessage) {
  const TVexollException fromConvert("Falha ao ler", platform::EConvertError("'x' inválido"));
  EXPECT_EQ(fromConvert.Message(), "Falha ao ler\r\nTipo: EConvertError\r\nMensagem: 'x' inválido");
  EXPECT_EQ(fromConvert.Error(), "");
  EXPECT_EQ(fromConvert.Status(), 0);
  const TVexollException fromOwn("Externo", TVexollException("interno"));
  EXPECT_EQ(fromOwn.Message(), "Externo\r\nTipo: TVexollException\r\nMensagem: interno");
  // An exception from outside the platform hierarchy is reported under the generic name
  // "Exception", not under its C++ type name.
  EXPECT_EQ(TVexollException("x", std::runtime_error("r")).Message(), "x\r\nTipo: Exception\r\nMensagem: r");
}

// Handlers that know only the platform base still see the derived class name and the text. The
// catch is by reference, since catching by value would slice off the derived part.
TEST(VexollExceptionTest, IsAPlatformException) {
  try {
    throw TVexollException(422, "inválido");
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.ClassName(), "TVexollException");
    EXPECT_EQ(e.Message(), "inválido");
  }
}

// --- TVexollObject and TVexollList -----------------------------------------------------------

TEST(VexollObjectTest, KeyRule) {
  // The placeholder key is stored as an empty key, with or without blanks around it. Other keys
  // stay exactly as given: " 001 " keeps its blanks, and neither the lower-case spelling nor the
  // one with a trailing 2 counts as the placeholder.
  const std::pair<const char*, const char*> cases[] = {{"  CHECKOUT:ESCOLHA  ", ""},  {"CHECKOUT:ESCOLHA", ""},
                                                       {" 001 ", " 001 "},           {"checkout:escolha", "checkout:escolha"},
                                                       {"CHECKOUT:ESCOLHA2", "CHECKOUT:ESCOLHA2"}, {"", ""}};
  for (const auto& [given, stored] : cases) {
    TVexollObject made(given);
    EXPECT_EQ(made.Chave(), stored) << given;
    EXPECT_FALSE(made.OwnsObjects());
    // Starts from another key, so that an empty result proves the setter cleared the old value.
    // Constructor and setter must apply the same rule.
    TVexollObject set("antes");
    set.SetChave(given);
    EXPECT_EQ(set.GetChave(), stored) << given;
  }
}

// A record whose key is made from its own fields, as some records do.
class Composto : public TVexollObject {
 public:
  Composto(std::string filial, std::string codigo) : filial_(std::move(filial)), codigo_(std::move(codigo)) {}
  // Computed on demand from the two fields: "1" and "20" give "1|20". Nothing is passed to the
  // base, so a list that read the base's stored key instead of this getter would not find the
  // record.
  std::string GetChave() const override { return filial_ + "|" + codigo_; }

 private:
  std::string filial_, codigo_;
};

// A text key must match exactly, while a numeric key is compared by value. So 2 finds " 2 " at
// index 4, but "2" finds nothing. The first match wins: 1 returns "1" at index 1, although "01" at
// index 2 has the same value. Zero matches neither the non-numeric keys "A" and "x" nor the null
// entry.
TEST(VexollListTest, GetObjectByKeyComparesLikeVariants) {
  TVexollList<TVexollObject> list;
  const char* keys[] = {"A", "1", "01", "x", " 2 "};
  for (const char* k : keys) list.Add(std::make_shared<TVexollObject>(k));
  list.Add(nullptr);  // a hole in the list does not stop the lookups
  struct Case {
    TVexollKey key;
    int index;  // -1: none
  };
  const Case cases[] = {{"A", 0}, {"a", -1}, {1, 1}, {"1", 1}, {"01", 2}, {int64_t{2}, 4}, {"2", -1},
                        {3, -1},  {"", -1}, {0, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key.ToString());
    auto found = list.GetObjectByKey(c.key);
    // Compares pointers: the lookup must hand back the very object held at that index, not an
    // equal one.
    EXPECT_EQ(found, c.index < 0 ? nullptr : list[c.index]);
    EXPECT_EQ(list.Exists(c.key), c.index >= 0);
    EXPECT_EQ(list.GetPelaChave(c.key), found);
  }
}

TEST(VexollListTest, LookupUsesTheRecordsOwnKey) {
  TVexollList<Composto> list;
  list.Add(std::make_shared<Composto>("1", "10"));
  auto second = std::make_shared<Composto>("1", "20");
  // The key text given to Add does not replace the record's own key, which the lookup below uses.
  // The return value is the index of the new item.
  EXPECT_EQ(list.Add(second, "ignored"), 1);
  std::shared_ptr<Composto> found = list.GetPelaChave("1|20");
  EXPECT_EQ(found, second);
}

// The contents go from [a, b] through the insertion to [b, a, b]. Remove(b) takes out the first of
// the two and returns its index 0, leaving [a, b]. Extract(a) then returns the object itself and
// leaves [b], so a second removal of a reports -1 instead of raising.
TEST(VexollListTest, ListOperations) {
  TVexollList<TVexollObject> list;
  EXPECT_TRUE(list.OwnsObjects());
  auto a = std::make_shared<TVexollObject>("a"), b = std::make_shared<TVexollObject>("b");
  EXPECT_EQ(list.Add(a), 0);
  EXPECT_EQ(list.Add(b), 1);
  list.Insert(0, b);
  EXPECT_EQ(list.IndexOf(a), 1);
  EXPECT_EQ(list.Remove(b), 0);
  EXPECT_EQ(list.Extract(a), a);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.First(), b);
  EXPECT_EQ(list.Remove(a), -1);
  // With one item left, index 1 is just past the end and -1 just before the start. Both raise a
  // platform exception.
  EXPECT_THROW(list.Items(1), platform::Exception);
  EXPECT_THROW(list.Delete(-1), platform::Exception);
  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  TVexollList<TVexollObject> borrowed(false);
  EXPECT_FALSE(borrowed.OwnsObjects());
}

// --- validation messages ---------------------------------------------------------------------

platform::TDateTime FixedNow() { return 45800.5; }

TEST(MensagemValidacaoTest, TipoToString) {
  // The last row casts a value with no named kind: it must give an empty text, not fail.
  const std::pair<TEnumTipMsg, const char*> cases[] = {
      {tpErro, "Erro"}, {tpAviso, "Aviso"}, {tpInfo, "Informativo"}, {tpDebug, "Debug"},
      {static_cast<TEnumTipMsg>(9), ""}};
  for (const auto& [tipo, text] : cases) EXPECT_EQ(TMensagemValidacao::TipoToString(tipo), text);
}

TEST(MensagemValidacaoTest, NewAddAndMerge) {
  // The clock stays fixed until the Reset below, so messages made in between carry 45800.5.
  // Resetting before the checks keeps the fixed time from reaching later tests.
  platform::TestClock().Set(&FixedNow);
  TMensagemValidacaoList list;
  // Takes keys "1" to "4", which is why the message made by New below gets "5". As New leaves the
  // list as it was, the next code is still 5 afterwards.
  for (int i = 0; i < 4; ++i) list.AddNew(tpErro, "", "m" + std::to_string(i));
  auto fresh = list.New(tpAviso, "Campo", "texto");
  platform::TestClock().Reset();
  EXPECT_EQ(fresh->Chave(), "5");
  EXPECT_EQ(fresh->Tipo(), tpAviso);
  EXPECT_EQ(fresh->Identificacao(), "Campo");
  EXPECT_EQ(fresh->Mensagem(), "texto");
  EXPECT_DOUBLE_EQ(fresh->DataHora(), 45800.5);
  EXPECT_EQ(list.Count(), 4);  // New does not add
  EXPECT_EQ(list[0]->Chave(), "1");
  EXPECT_EQ(list.GetProximoCodigo(), 5);

  // A null message is refused with -1 and leaves no hole, unlike TVexollList, which accepts a null
  // entry.
  EXPECT_EQ(list.Add(nullptr), -1);
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Add(fresh), 4);

  TMensagemValidacaoList other;
  other.SetOwnsObjects(false);
  other.Merge(list);
  EXPECT_EQ(other.Count(), 5);
  EXPECT_EQ(other[4], fresh);  // the same message objects
  // Merging a list into itself adds its five items once, giving ten. A loop that ran to the
  // growing end of the list would not stop.
  other.Merge(other);
  EXPECT_EQ(other.Count(), 10);
}

// Sets just the kind, identification and text; key and time are left at their defaults, as the
// expected texts show neither.
std::shared_ptr<TMensagemValidacao> Msg(TEnumTipMsg tipo, const std::string& ident, const std::string& texto) {
  auto m = std::make_shared<TMensagemValidacao>();
  m->SetTipo(tipo);
  m->SetIdentificacao(ident);
  m->SetMensagem(texto);
  return m;
}

// The limit is applied in the order the messages were added, and grouping by kind comes after.
// With limit 1, an information added before an error is shown and the error falls under "Mais
// (1)", although errors lead the groups. Without kind headings the identification goes before the
// text, as in "Campo obrigatório"; with headings it is left out, so "X" does not appear. The exact
// line breaks are part of the expected text, including the leading one when there are no errors.
TEST(MensagemValidacaoTest, GetAllMessages) {
  using Msgs = std::vector<std::shared_ptr<TMensagemValidacao>>;
  struct Case {
    const char* name;
    Msgs msgs;
    int limit;
    bool showKind;
    std::string expected;
  };
  const Case cases[] = {
      {"limit cuts three errors",
       {Msg(tpErro, "", "e1"), Msg(tpErro, "", "e2"), Msg(tpErro, "", "e3")}, 2, false,
       "e1\r\ne2\r\n\r\nMais (1) mensagens..."},
      {"one warning with its kind", {Msg(tpAviso, "", "w1")}, 10, true, "\r\nAviso: \r\nw1"},
      {"groups in order errors, warnings, debug, information",
       {Msg(tpInfo, "", "i"), Msg(tpDebug, "", "d"), Msg(tpAviso, "", "w"), Msg(tpErro, "Campo", "obrigatório")}, 999,
       false, "Campo obrigatório\r\n\r\nw\r\n\r\nd\r\n\r\ni\r\n"},
      {"kind headings join texts",
       {Msg(tpErro, "X", "e1"), Msg(tpInfo, "", "i1"), Msg(tpErro, "", "e2")}, 999, true,
       "Erro: \r\ne1\r\ne2\r\nInformativo: \r\ni1"},
      {"messages of every kind count towards the limit",
       {Msg(tpInfo, "", "i"), Msg(tpErro, "", "e")}, 1, false, "\r\ni\r\n\r\nMais (1) mensagens..."},
      {"limit zero", {Msg(tpErro, "", "e1"), Msg(tpErro, "", "e2")}, 0, false, "\r\nMais (2) mensagens..."},
      {"no messages", {}, 5, true, ""},
  };
  for (const auto& c : cases) {
    TMensagemValidacaoList list;
    for (const auto& m : c.msgs) list.Add(m);
    EXPECT_EQ(list.GetAllMessages(c.limit, c.showKind), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace vx::core
