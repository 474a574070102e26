/*
 * Tests the table-driven JSON reader and writer on three small records defined here. Each record
 * has a TabelaJSON specialisation listing its members, and both LerRegistro and GravarRegistro
 * work from that one list. TRegistro covers the kinds of field, TItem serves as the nested record,
 * and TOrdem covers a separate reading order, one-way members and hooks. Defaults belong to the
 * reading side: the writer puts out whatever the record holds.
 */
#include "core/json/json_campos.h"

#include <gtest/gtest.h>

#include "core/json_test_util.h"
#include "core/security/config_cipher.h"
#include "core/vexoll_list.h"
#include "enums/enumerador_invalido.h"
#include "enums/t_enum.h"
#include "support/test_support.h"

namespace vx::core {
namespace {

struct TItem {
  // A new item has 0 but the reader's default is 5, so the tests can tell an item that was read
  // from one that was merely created.
  int32_t N = 0;
};

struct TRegistro {
  std::string Texto, Linhas, Segredo;
  int32_t Inteiro = 0;
  int64_t Grande = 0;
  bool Flag = false;
  double Real = 0;
  platform::Currency Moeda;
  platform::TDateTime Data;
  enums::TEnumEmailCriptografia Criptografia = {};
  enums::TEnumModoEnvioNFSe ModoEnvio = {};
  // Three ways of holding a nested record: Item is written even when null, Opcional is then
  // written as null, and Guardado has its N shown as a member of the outer object.
  std::shared_ptr<TItem> Item, Opcional, Guardado;
  std::shared_ptr<TVexollList<TItem>> Itens;
  // Made on first use, like the records the configuration holds.
  std::shared_ptr<TItem> GetGuardado() {
    // Reading goes through this getter so that there is a record to fill. Writing must leave a
    // null Guardado null.
    if (!Guardado) Guardado = std::make_shared<TItem>();
    return Guardado;
  }
};

}  // namespace

// A specialisation has to stand in a namespace enclosing the template, so the unnamed namespace is
// closed around it. It must also come before the first use that would instantiate the template for
// TItem.
template <>
const TTabelaJSON<TItem>& TabelaJSON<TItem>() {
  static const TTabelaJSON<TItem> tabela({TCampoJSON<TItem>::Inteiro("N", &TItem::N, 5)});
  return tabela;
}

namespace {

std::shared_ptr<TVexollList<TItem>> ItensDe(const TJSONValue* pArray) {
  // Null in gives null out. Elements are read through TItem's own table, so one without N gets 5.
  if (!pArray) return nullptr;
  auto lista = std::make_shared<TVexollList<TItem>>();
  for (size_t i = 0; i < TJSONUtil::Count(pArray); ++i) lista->Add(LerRegistro<TItem>(TJSONUtil::Item(pArray, i)));
  return lista;
}

TJSONValuePtr ItensPara(const TVexollList<TItem>& pLista) {
  TJSONValuePtr j = TJSONUtil::NewJSONObjetList();
  // Each entry is dereferenced, so the list must not contain null pointers.
  for (const auto& item : pLista) TJSONUtil::Add(j.get(), GravarRegistro(*item));
  return j;
}

}  // namespace

template <>
const TTabelaJSON<TRegistro>& TabelaJSON<TRegistro>() {
  using R = TRegistro;
  using C = TCampoJSON<R>;
  // The order of the entries is the order of writing and, as no other is given, of reading too.
  // Currency keeps four decimals, so the raw default 600 means 0.06.
  static const TTabelaJSON<R> tabela({
      C::Texto("Texto", &R::Texto, "padrão"),
      C::Linhas("Linhas", &R::Linhas),
      C::Cifrado("Segredo", &R::Segredo, "sem"),
      C::Inteiro("Inteiro", &R::Inteiro, 7),
      C::Inteiro64("Grande", &R::Grande, -1),
      C::Flag("Flag", &R::Flag, true),
      C::Real("Real", &R::Real, 0.5),
      C::Moeda("Moeda", &R::Moeda, platform::Currency::FromRaw(600)),
      C::DataHora("Data", &R::Data, "dd/mm/yyyy hh:nn:ss"),
      C::Enumeracao("Criptografia", &R::Criptografia, enums::TEnum::EmailCriptografiaFromInt,
                    enums::TEnum::EmailCriptografiaToInt, 2),
      C::EnumeracaoTexto("ModoEnvio", &R::ModoEnvio, enums::TEnum::ModoEnvioNFSeFromStr,
                         enums::TEnum::ModoEnvioNFSeToStr),
      C::Objeto("Item", &R::Item, &TJSONHelper<TItem>::fromJSON, &TJSONHelper<TItem>::toJSON),
      C::ObjetoOpcional("Opcional", &R::Opcional, &TJSONHelper<TItem>::fromJSON, &TJSONHelper<TItem>::toJSON),
      C::Lista("Itens", &R::Itens, &ItensDe, &ItensPara),
      C::Inteiro("N", C::DoGuardado<&R::Guardado, &R::GetGuardado, &TItem::N>()),
  });
  return tabela;
}

namespace {

using test::ErrorOf;
using test::Json;
using test::Texto;

// The parsed JSON is a temporary that lives until the end of the full expression, which keeps the
// raw pointer valid during the read.
std::shared_ptr<TRegistro> Ler(const std::string& pJSON) { return LerRegistro<TRegistro>(Json(pJSON).get()); }

TEST(JSONCampos, NoObjectNoMemberOrAValueOfAnotherJsonTypeGivesTheDefaults) {
  const char* const entradas[] = {
      "", "null", "{}", R"({"Outro": 1})",
      R"({"Texto": 1, "Segredo": 2, "Inteiro": "3", "Grande": true, "Flag": "false", "Real": "1", "Moeda": [],)"
      R"( "Data": 5, "Criptografia": "1", "ModoEnvio": 1, "Item": [], "Opcional": "x", "Itens": {"N": 1}, "N": "9"})",
  };
  for (const char* entrada : entradas) {
    // The empty entry stands for a null pointer, which is a different case from the JSON text
    // null.
    const auto r = *entrada ? Ler(entrada) : LerRegistro<TRegistro>(nullptr);
    EXPECT_EQ(r->Texto, "padrão") << entrada;
    EXPECT_EQ(r->Segredo, "sem");  // taken as it stands, not deciphered
    EXPECT_EQ(r->Inteiro, 7);
    EXPECT_EQ(r->Grande, -1);
    EXPECT_TRUE(r->Flag);
    EXPECT_EQ(r->Real, 0.5);
    EXPECT_EQ(r->Moeda, platform::Currency::FromRaw(600));
    EXPECT_EQ(r->Data.Value, 0);
    EXPECT_EQ(r->Criptografia, enums::ecTLS);
    EXPECT_EQ(r->ModoEnvio, enums::TEnumModoEnvioNFSe_Automatico);
    ASSERT_TRUE(r->Item);
    EXPECT_EQ(r->Item->N, 5);  // the nested record's reader defaults
    // Reading creates the optional record even when its member is missing or of the wrong type;
    // null appears only on the writing side.
    EXPECT_EQ(r->Opcional->N, 5);
    ASSERT_TRUE(r->Itens);
    EXPECT_EQ(r->Itens->Count(), 0);
    // N is 0 here, not 5, because it is an entry of the outer table, which gives it no default;
    // TItem's table is not involved.
    EXPECT_EQ(r->GetGuardado()->N, 0);
  }
}

TEST(JSONCampos, ScalarsTriedAsNamedThenLowerThenUpperCaseNestedOnlyExactly) {
  // In the results, 7 for Inteiro and 5 for the item mean that the default was used. A value of
  // the wrong type does not end the search: with "Inteiro" holding text, the lower-case "inteiro"
  // still supplies 5.
  const struct {
    const char* Json;
    int32_t Inteiro, Item;
  } casos[] = {
      {R"({"Inteiro": 1, "Item": {"N": 1}})", 1, 1},
      {R"({"inteiro": 2, "item": {"N": 2}})", 2, 5},
      {R"({"INTEIRO": 3, "ITEM": {"N": 3}})", 3, 5},
      {R"({"InTeiro": 4})", 7, 5},
      {R"({"Inteiro": "x", "inteiro": 5})", 5, 5},
      {R"({"Item": 1, "Item": {"N": 6}})", 7, 5},  // the first of the name, whatever it holds
      {R"({"Item": {"n": 7}})", 7, 7},             // the nested record's own rules inside it
  };
  for (const auto& c : casos) {
    const auto r = Ler(c.Json);
    EXPECT_EQ(r->Inteiro, c.Inteiro) << c.Json;
    EXPECT_EQ(r->Item->N, c.Item) << c.Json;
  }
}

TEST(JSONCampos, WriterEmitsEveryMemberOnceInTableOrder) {
  TRegistro r;
  r.Texto = "ação";
  // The line break is stored as a backslash and the letter n. JSON then escapes the backslash,
  // which gives the doubled one in the expected text.
  r.Linhas = "um\r\ndois";
  r.Segredo = "s3nha";
  // This is 2^53 + 1, which a double cannot represent, so the digits come out right only if the
  // value stays an integer throughout.
  r.Grande = 9007199254740993;
  r.Real = 1.25;
  // With four decimals, raw 123456 is written as 12.3456.
  r.Moeda = platform::Currency::FromRaw(123456);
  r.Criptografia = enums::ecSSL;
  r.ModoEnvio = enums::TEnumModoEnvioNFSe_Unitario;
  r.Itens = std::make_shared<TVexollList<TItem>>();
  r.Itens->Add(std::make_shared<TItem>(TItem{3}));
  // Members never set appear with the record's own initial values, such as 0 for Inteiro and false
  // for Flag, and not with the reader's 7 and true.
  EXPECT_EQ(Texto(GravarRegistro(r)),
            R"({"Texto":"ação","Linhas":"um\\ndois","Segredo":")" + CriptografaTextoSegur("s3nha") +
                R"(","Inteiro":0,"Grande":9007199254740993,"Flag":false,"Real":1.25,"Moeda":12.3456,)"
                R"("Data":"30/12/1899 00:00:00","Criptografia":1,"ModoEnvio":"U","Item":{"N":0},"Opcional":null,)"
                R"("Itens":[{"N":3}],"N":0})");
  // Records not held are written as new ones would be, and are not made by writing.
  EXPECT_EQ(r.Item, nullptr);
  EXPECT_EQ(r.Guardado, nullptr);
}

TEST(JSONCampos, WhatIsWrittenReadsBack) {
  TRegistro r;
  r.Texto = "t";
  r.Linhas = "a\r\nb";
  r.Segredo = "s3nha";
  r.Inteiro = -4;
  r.Flag = false;
  // A date-time is a number of days with the time as the fraction, so the two parts add up.
  // Milliseconds are zero because the table's format stops at seconds and would lose them.
  r.Data = platform::EncodeDate(2024, 2, 29).Value + platform::EncodeTime(13, 5, 9, 0).Value;
  r.Opcional = std::make_shared<TItem>(TItem{8});
  r.GetGuardado()->N = 11;
  const auto j = GravarRegistro(r);
  const auto lido = LerRegistro<TRegistro>(j.get());
  EXPECT_EQ(lido->Linhas, "a\r\nb");
  EXPECT_EQ(lido->Segredo, "s3nha");
  EXPECT_EQ(lido->Inteiro, -4);
  EXPECT_FALSE(lido->Flag);
  EXPECT_EQ(lido->Opcional->N, 8);
  EXPECT_EQ(lido->GetGuardado()->N, 11);
  // Writing the copy again and comparing the texts also covers the members not checked one by one.
  EXPECT_EQ(Texto(GravarRegistro(*lido)), Texto(j));
}

TEST(JSONCampos, ReadFailuresFailTheWholeRead) {
  // A value of the right JSON type that does not fit raises an error, unlike a value of another
  // type, which gives the default.
  EXPECT_THROW(Ler(R"({"Criptografia": 3})"), enums::EEnumeradorInvalido);
  EXPECT_EQ(ErrorOf([] { Ler(R"({"Inteiro": 1.5})"); }), "Erro ao acessar o valor do parametro \"Inteiro\"");
  // 1e20 exceeds a 32-bit integer, and the message names the nested member N, not the Item around
  // it.
  EXPECT_EQ(ErrorOf([] { Ler(R"({"Item": {"N": 1e20}})"); }), "Erro ao acessar o valor do parametro \"N\"");
  // A value that is no object fails at the first member read.
  EXPECT_EQ(ErrorOf([] { Ler("[1]"); }), "Erro ao acessar o valor do parametro \"Texto\"");
}

// A form whose reader visits its members in another order, with defaults worked out from the
// members read before, a member only read, one only written and a hook.
struct TOrdem {
  int32_t A = 0, B = 0;
  std::string Rastro;
};

}  // namespace

template <>
const TTabelaJSON<TOrdem>& TabelaJSON<TOrdem>() {
  using R = TOrdem;
  using C = TCampoJSON<R>;
  // The second list gives the reading order as positions in the first: Antigo, B, A, Copia,
  // Rastro. Position 3, Dobro, is left out and has no setter. With only "Antigo": 4 present, B
  // becomes 4, keeps it as its own default, and A then becomes 4 * 10 = 40. Adding or moving an
  // entry means renumbering this list.
  static const TTabelaJSON<R> tabela(
      {
          C::Inteiro("A", &R::A, [](const R& r, const TJSONValue*) { return r.B * 10; }),
          C::Inteiro("B", &R::B, [](const R& r, const TJSONValue*) { return r.B; }),
          C::Inteiro("Antigo", &R::B).SoLeitura(),
          C::Inteiro("Dobro", {[](const R& r) { return r.A * 2; }, nullptr}),
          C::Inteiro("Copia", &R::B).SoEscrita(),
          C::Gancho(
              "Rastro", [](R& r, const TJSONValue* j) { r.Rastro = TJSONUtil::GetStr(j, "Rastro") + "+"; },
              [](const R& r) { return TJSONUtil::SetStr(r.Rastro); }),
      },
      {2, 1, 0, 4, 5});
  return tabela;
}

namespace {

TEST(JSONCampos, ReaderOrderOnlyReadOnlyWrittenAndHooks) {
  const struct {
    const char* Json;
    int32_t A, B;
  } casos[] = {
      {R"({"B": 3})", 30, 3},
      {R"({"Antigo": 4})", 40, 4},
      {R"({"Antigo": 4, "B": 5})", 50, 5},  // "B" is read after "Antigo"
      {R"({"A": 1, "Dobro": 9, "Copia": 9})", 1, 0},  // neither "Dobro" nor "Copia" is read
  };
  for (const auto& c : casos) {
    const auto r = LerRegistro<TOrdem>(Json(c.Json).get());
    EXPECT_EQ(r->A, c.A) << c.Json;
    EXPECT_EQ(r->B, c.B) << c.Json;
    // The hook runs even though the member is absent: an empty text plus the "+" it appends.
    EXPECT_EQ(r->Rastro, "+");
  }
  TOrdem o;
  o.A = 2;
  o.B = 3;
  o.Rastro = "r";
  // Antigo is missing because it is only read. Dobro is worked out as 2 * 2, and Copia repeats B.
  EXPECT_EQ(Texto(GravarRegistro(o)), R"({"A":2,"B":3,"Dobro":4,"Copia":3,"Rastro":"r"})");
  // Only the writer of B is replaced. Copia still gives 3, as it takes the field itself and not
  // what was written for "B".
  const auto outra = TabelaJSON<TOrdem>().ComEscrita("B", [](const TOrdem&) { return TJSONUtil::SetStr("b"); });
  EXPECT_EQ(Texto(GravarRegistro(o, outra)), R"({"A":2,"B":"b","Dobro":4,"Copia":3,"Rastro":"r"})");
}

}  // namespace
}  // namespace vx::core
