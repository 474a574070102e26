// Cross-checks against data written by others: the IBGE state codes, and the code lists
// (xs:enumeration) of the official NF-e 4.00 schema.
#include <libxml/xmlregexp.h>

#include <filesystem>
#include <functional>
#include <set>

#include "enums/t_enum.h"
#include "enums/enum_test_support.h"
#include "enums/nfe_schema_support.h"

namespace vx::enums {
namespace {

using Codes = std::set<std::string>;

// The IBGE codes of the federation units, as the IBGE publishes them.
const std::vector<std::pair<int, std::string>> kIbge = {
    {11, "RO"}, {12, "AC"}, {13, "AM"}, {14, "RR"}, {15, "PA"}, {16, "AP"}, {17, "TO"},
    {21, "MA"}, {22, "PI"}, {23, "CE"}, {24, "RN"}, {25, "PB"}, {26, "PE"}, {27, "AL"},
    {28, "SE"}, {29, "BA"}, {31, "MG"}, {32, "ES"}, {33, "RJ"}, {35, "SP"}, {41, "PR"},
    {42, "SC"}, {43, "RS"}, {50, "MS"}, {51, "MT"}, {52, "GO"}, {53, "DF"},
};

// Goes from code to identifier to state letters, so an error in either converter shows as a wrong
// abbreviation.
TEST(EnumUF, FollowsTheIbgeStateCodes) {
  std::set<TEnumUF> vistos;
  for (const auto& [codigo, sigla] : kIbge) {
    TEnumUF uf = TEnum::UFFromCodigoIbge(codigo);
    EXPECT_EQ(TEnum::UFToSigla(uf), sigla) << codigo;
    vistos.insert(uf);
  }
  // The set holds distinct identifiers, so equal sizes mean that no identifier of TEnumUF is left
  // without an IBGE code.
  EXPECT_EQ(vistos.size(), EnumInfo<TEnumUF>::kIdentifiers.size());
  // These probe the gaps of the numbering, such as 18 after 17, 30 between 29 and 31 and 34
  // between 33 and 35, and a valid code with its sign turned.
  for (int codigo : {0, 10, 18, 30, 34, 54, 99, -11})
    EXPECT_THROW(TEnum::UFFromCodigoIbge(codigo), EEnumeradorInvalido) << codigo;
}

// The codes a converter gives over all identifiers, leaving out `except` and those it
// refuses.
template <typename E, typename R>
Codes CodesOf(R (*convert)(E), std::set<E> except = {}) {
  // Being a set, it drops codes that two identifiers share and compares without regard to
  // declaration order.
  Codes codes;
  for (E id : EnumInfo<E>::kIdentifiers) {
    // Leaves out identifiers such as ipNaoInformado, whose code -1 exists in the system but not in
    // the schema.
    if (except.count(id)) continue;
    // A refused identifier simply has no code. If the schema does list one for it, the comparison
    // of the sets reports the gap; other exception types still fail the test.
    try {
      // The branch must be chosen at compile time, because std::to_string does not accept the text
      // that some converters return.
      if constexpr (std::is_integral_v<R>)
        codes.insert(std::to_string(convert(id)));
      else
        codes.insert(convert(id));
    } catch (const EEnumeradorInvalido&) {
    }
  }
  return codes;
}

class NfeSchema : public ::testing::Test {
 protected:
  // A fatal failure here keeps GoogleTest from running the test body, so the tests can use docs_
  // without checking for null.
  void SetUp() override {
    auto folder = testing::NfeSchemaFolder();
    if (!std::filesystem::exists(folder / "leiauteNFe_v4.00.xsd")) GTEST_FAIL() << "no NF-e schemas in " << folder;
    for (const char* name : {"leiauteNFe_v4.00.xsd", "tiposBasico_v4.00.xsd"}) {
      docs_.push_back(testing::ReadXmlFile(folder / name));
      ASSERT_NE(docs_.back(), nullptr) << name;
    }
  }

  // The attribute values the XPath selects in either schema file.
  Codes Values(const std::string& xpath) const {
    // Several declarations matching one XPath give the union of their values, with repeats merged.
    Codes values;
    for (const auto& doc : docs_)
      for (auto& value : testing::XPathValues(doc.get(), xpath)) values.insert(std::move(value));
    return values;
  }

  // The second "//" reaches the list at any depth, so one form serves named simple types and
  // elements with an inline type.
  static std::string Enumeration(const std::string& step) { return "//" + step + "//xs:enumeration/@value"; }

  std::vector<testing::XmlDocument> docs_;
};

// Equality works both ways: a code the schema lacks fails, and so does a schema code that no
// identifier gives.
TEST_F(NfeSchema, CodeListsMatchTheConverters) {
  struct Check {
    const char* field;
    std::string xpath;
    Codes ours;
  };
  const std::vector<Check> equal = {
      {"tpAmb", Enumeration("xs:simpleType[@name='TAmb']"), CodesOf(&TEnum::AmbienteSEFAZToCodigo)},
      {"finNFe", Enumeration("xs:simpleType[@name='TFinNFe']"), CodesOf(&TEnum::FinalidadeNfeToInt)},
      {"indPres", Enumeration("xs:element[@name='indPres']"), CodesOf(&TEnum::IndicadorPresencaToInt, {ipNaoInformado})},
      {"idDest", Enumeration("xs:element[@name='idDest']"), CodesOf(&TEnum::DestinoOperacaoToStr, {doNaoInformado})},
      {"indPag", Enumeration("xs:element[@name='indPag']"),
       CodesOf(&TEnum::IndicadorPagamentoToStr, {TEnumIndicadorPagamento_NaoInformado})},
      {"modFrete", Enumeration("xs:element[@name='modFrete']"), CodesOf(&TEnum::ModalidadeFreteToStr)},
      {"tpNF", Enumeration("xs:element[@name='tpNF']"), CodesOf(&TEnum::TipoDocumentoFiscalToInt, {tpNaoInformado})},
      {"mod", Enumeration("xs:simpleType[@name='TMod']"),
       Codes{TEnum::ModeloDocumentoToCodigo(mdNFe), TEnum::ModeloDocumentoToCodigo(mdNFCe)}},
      {"refECF/mod", Enumeration("xs:element[@name='refECF']//xs:element[@name='mod']"),
       CodesOf(&TEnum::ModeloFiscalCFRefToStr)},
      {"orig", Enumeration("xs:simpleType[@name='Torig']"), CodesOf(&TEnum::OrigemProdutoToInt)},
      {"modBC", Enumeration("xs:element[@name='modBC']"), CodesOf(&TEnum::ModalidadeBCToInt)},
      {"modBCST", Enumeration("xs:element[@name='modBCST']"), CodesOf(&TEnum::ModalidadeBCSTToInt)},
  };
  for (const auto& check : equal) {
    Codes schema = Values(check.xpath);
    // Tells an XPath that selects nothing apart from a real difference between the lists.
    EXPECT_FALSE(schema.empty()) << check.field;
    EXPECT_EQ(check.ours, schema) << check.field;
  }

  // Lists where the schema knows more than the system uses.
  Codes crt = Values(Enumeration("xs:element[@name='CRT']"));
  // Here ours need only be a subset. An XPath without results would fail every lookup, so
  // emptiness needs no check of its own.
  for (const auto& code : CodesOf(&TEnum::RegimeTributarioToInt, {rtVazio})) EXPECT_TRUE(crt.count(code)) << code;
  Codes refNF = Values(Enumeration("xs:element[@name='refNF']//xs:element[@name='mod']"));
  // The converter gives the number 2, while the schema writes two digits, hence the added "0".
  EXPECT_TRUE(refNF.count("0" + std::to_string(TEnum::ModeloFiscalNFRefToInt(NFRefModelo11A))));
}

TEST_F(NfeSchema, StatesMatchTheSchemaAndTheIbge) {
  Codes siglas = Values(Enumeration("xs:simpleType[@name='TUf']"));
  siglas.erase("EX");  // abroad, not a state
  EXPECT_EQ(CodesOf(&TEnum::UFToSigla), siglas);

  // Checks the kIbge table itself against the schema, since the IBGE state test relies on it.
  Codes ibge;
  for (const auto& [codigo, sigla] : kIbge) ibge.insert(std::to_string(codigo));
  EXPECT_EQ(Values(Enumeration("xs:simpleType[@name='TCodUfIBGE']")), ibge);
}

TEST_F(NfeSchema, LayoutVersionMatchesThePattern) {
  Codes patterns = Values("//xs:simpleType[@name='TVerNFe']//xs:pattern/@value");
  // Must be fatal, because patterns.begin() is dereferenced next.
  ASSERT_EQ(patterns.size(), 1u);
  xmlRegexpPtr re = xmlRegexpCompile(BAD_CAST patterns.begin()->c_str());
  ASSERT_NE(re, nullptr);
  // xmlRegexpExec gives 1 for a match, 0 for none and a negative number for an error, so both
  // results are compared exactly.
  EXPECT_EQ(xmlRegexpExec(re, BAD_CAST TEnum::VersaoNfeToStr(vn400).c_str()), 1);
  EXPECT_EQ(xmlRegexpExec(re, BAD_CAST TEnum::VersaoNfeToStr(vn310).c_str()), 0);
  xmlRegFreeRegexp(re);
}

}  // namespace
}  // namespace vx::enums
