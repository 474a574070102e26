// The fiscal payment kinds and the card-brand codes against the official NF-e 4.00
// schema. The current release only constrains tPag and tBand to two digits; the earlier
// release of the same layout (prod_leiauteNFe_v4.00.xsd) still enumerates and names
// them, so the codes are checked against both: the pattern for every code, and the
// enumerated code of each name for the names both know.
#include <libxml/xmlregexp.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "enums/t_enum.h"
#include "enums/enum_test_support.h"
#include "enums/nfe_schema_support.h"
#include "platform/text.h"
#include "support/texto_regex.h"

namespace vx::enums {
namespace {

using testing::NameOf;
using Doc = testing::XmlDocument;

// A name as the schema documents it ("Cartão de Crédito") or as an identifier spells it
// after its prefix ("CartaoCredito"), reduced to lower-case ASCII letters without
// connecting words.
std::string Comparable(const std::string& name) {
  static const std::map<std::string, char> kAccents = {
      {"á", 'a'}, {"à", 'a'}, {"â", 'a'}, {"ã", 'a'}, {"é", 'e'}, {"ê", 'e'}, {"í", 'i'},
      {"ó", 'o'}, {"ô", 'o'}, {"õ", 'o'}, {"ú", 'u'}, {"ç", 'c'},
  };
  std::string ascii;
  for (std::size_t i = 0; i < name.size();) {
    bool replaced = false;
    for (const auto& [accented, plain] : kAccents)
      if (name.compare(i, accented.size(), accented) == 0) {
        ascii += plain;
        i += accented.size();
        replaced = true;
        break;
      }
    if (!replaced) ascii += name[i++];
  }
  std::string out;
  for (const auto& m : test::RegexTodos(ascii, "[A-Za-z]+")) {
    const std::string w = platform::LowerAscii(m[0]);
    if (w != "de" && w != "da" && w != "do") out += w;
  }
  return out;
}

template <typename E>
std::string ComparableName(E id) {
  return Comparable(NameOf(id).substr(2));  // after the "tf" or "bc" prefix
}

// "01-Dinheiro;02-Cheque;...;99 - Outros" and "tPag=90 (Sem Pagamento)" as code -> name.
std::map<std::string, std::string> DocumentedNames(const std::string& text) {
  std::map<std::string, std::string> names;
  for (const auto& m : test::RegexTodos(text, "(\\d{2}) ?(?:-|\xE2\x80\x93|=) ?\\(?([^;()]+?)\\)?\\s*(?:[;,.]|$)"))
    names[m[1]] = m[2];
  return names;
}

std::string TwoDigits(int32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", code);
  return text;
}

class PaymentSchema : public ::testing::Test {
 protected:
  void SetUp() override {
    auto folder = testing::NfeSchemaFolder();
    for (const char* name : {"leiauteNFe_v4.00.xsd", "prod_leiauteNFe_v4.00.xsd"})
      if (!std::filesystem::exists(folder / name)) GTEST_FAIL() << "no " << name << " in " << folder;
    current_ = testing::ReadXmlFile(folder / "leiauteNFe_v4.00.xsd");
    earlier_ = testing::ReadXmlFile(folder / "prod_leiauteNFe_v4.00.xsd");
    ASSERT_NE(current_, nullptr);
    ASSERT_NE(earlier_, nullptr);
  }

  static std::vector<std::string> Values(const Doc& doc, const std::string& xpath) {
    return testing::XPathValues(doc.get(), xpath);
  }

  // Whether every code fits the one pattern the current release gives the field.
  void ExpectPatternFits(const std::string& field, const std::set<std::string>& codes) const {
    auto patterns = Values(current_, "//xs:element[@name='" + field + "']//xs:pattern/@value");
    ASSERT_EQ(patterns.size(), 1u) << field;
    xmlRegexpPtr re = xmlRegexpCompile(BAD_CAST patterns.front().c_str());
    ASSERT_NE(re, nullptr) << patterns.front();
    for (const auto& code : codes) EXPECT_EQ(xmlRegexpExec(re, BAD_CAST code.c_str()), 1) << field << " " << code;
    xmlRegFreeRegexp(re);
  }

  std::set<std::string> Enumerated(const std::string& field) const {
    auto values = Values(earlier_, "//xs:element[@name='" + field + "']//xs:enumeration/@value");
    return {values.begin(), values.end()};
  }

  std::map<std::string, std::string> Documented(const Doc& doc, const std::string& xpath) const {
    std::map<std::string, std::string> names;
    for (const auto& text : Values(doc, xpath)) names.merge(DocumentedNames(text));
    return names;
  }

  Doc current_{nullptr, xmlFreeDoc};
  Doc earlier_{nullptr, xmlFreeDoc};
};

TEST_F(PaymentSchema, PaymentKindsAreTheTPagCodes) {
  std::set<std::string> ours;
  for (auto kind : EnumInfo<TEnumTipoPagamento>::kIdentifiers) ours.insert(TEnum::TipoPagamentoToStr(kind));
  ExpectPatternFits("tPag", ours);

  auto names = Documented(earlier_, "//xs:element[@name='tPag']/xs:annotation/xs:documentation");
  std::set<std::string> documented;
  for (const auto& [code, name] : names) documented.insert(code);
  ASSERT_EQ(documented, Enumerated("tPag"));
  // The current release names the code of "no payment" in the note on vPag.
  names.merge(Documented(current_, "//xs:element[@name='vPag']/xs:annotation/xs:documentation"));

  std::size_t matched = 0;
  for (const auto& [code, name] : names) {
    auto kind = TEnum::TipoPagamentoFromStr(code);
    if (!ours.count(code)) {
      // A kind the system does not pay with: it is read as "others".
      EXPECT_EQ(kind, tfOutros) << code << " " << name;
      continue;
    }
    EXPECT_EQ(ComparableName(kind), Comparable(name)) << code;
    ++matched;
  }
  // Of the earlier release's kinds only the trade bill (duplicata mercantil) is none of ours.
  EXPECT_GE(matched, documented.size() - 1);
}

TEST_F(PaymentSchema, CardBrandCodesAreTheTBandCodes) {
  std::set<std::string> ours;
  for (auto brand : EnumInfo<TEnumBandeiraCartao>::kIdentifiers)
    if (brand != bcVazio) ours.insert(TwoDigits(TEnum::BandeiraCartaoToInt(brand)));
  ExpectPatternFits("tBand", ours);
  EXPECT_EQ(ours, Enumerated("tBand"));

  auto names = Documented(earlier_, "//xs:element[@name='tBand']/xs:annotation/xs:documentation");
  ASSERT_EQ(names.size(), ours.size());
  for (const auto& [code, name] : names) {
    auto brand = TEnum::BandeiraCartaoFromInt(std::stoi(code));
    EXPECT_EQ(ComparableName(brand), Comparable(name)) << code;
    // A card transaction that reports the brand by that name, in capitals, gives it too.
    const std::string upper = platform::UpperAscii(name);
    EXPECT_EQ(TEnum::BandeiraCartaoFromStr(upper), brand) << name;
  }
}

}  // namespace
}  // namespace vx::enums
