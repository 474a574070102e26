/*
 * Checks the scan that counts an XML text's nodes and the attributes of each element ahead of any
 * parse, giving a fault text when a limit is crossed and an empty string otherwise. Small builders
 * make documents of an exact size, so rows can sit just at a limit and just past it. One test
 * covers what counts and in which encodings, the other that the scan's cost grows in step with the
 * size.
 */
#include "platform/xml_guard.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace vx::platform {
namespace {

// Gives a self-closed element; callers drop its first two characters, "<e", to append the
// attributes to a start tag of their own.
std::string Attributes(size_t n, char quote = '"') {
  std::string e = "<e";
  for (size_t i = 0; i < n; ++i) e += " a" + std::to_string(i) + "=" + quote + "v" + quote;
  return e + "/>";
}

// The root counts too: n copies of one element make n + 1 nodes, so limits.Nodes - 1 copies reach
// the limit exactly.
std::string Siblings(size_t n, const std::string& one = "<a/>") {
  std::string d = "<r>";
  for (size_t i = 0; i < n; ++i) d += one;
  return d + "</r>";
}

// Each character followed (little-endian) or preceded (big-endian) by a NUL.
std::string Wide(const std::string& ascii, bool big, bool bom) {
  std::string out = bom ? (big ? "\xFE\xFF" : "\xFF\xFE") : "";
  for (char c : ascii) {
    if (big) out += '\0';
    out += c;
    if (!big) out += '\0';
  }
  return out;
}

TEST(XmlGuard, RefusesOnlyWhatCrossesALimit) {
  // The default limits are 256 attributes and 250000 nodes; some rows and both fault texts repeat
  // them as literals and must follow if they change.
  const XmlLimits limits{};
  const std::string over = "XML com mais de 256 atributos num elemento";
  const std::string tooMany = "XML com mais de 250000 nós";
  struct Case {
    const char* what;
    std::string xml;
    std::string fault;
  };
  // How some rows add up: xmlns plus 256 others is 257 and refused; a plus 255 is 256 and
  // accepted; 1000 elements of 200 attributes hold 200,000, yet none passes 256. The UTF-32 row
  // gives its length, 4 characters of 4 bytes, because its NULs would cut the literal short.
  const Case cases[] = {
      {"attributes at the limit", "<r>" + Attributes(256) + "</r>", ""},
      {"one attribute over", "<r>" + Attributes(257) + "</r>", over},
      {"single quotes count alike", Attributes(257, '\''), over},
      {"namespace declarations count", "<e xmlns=\"u\"" + Attributes(256).substr(2), over},
      {"quotes and '>' inside a value are text", "<e a='x\"y>z'" + Attributes(255).substr(2), ""},
      {"attributes of many elements do not add up", Siblings(1000, Attributes(200)), ""},
      {"nodes at the limit", Siblings(limits.Nodes - 1), ""},
      {"one node over", Siblings(limits.Nodes), tooMany},
      {"comments are nodes", Siblings(limits.Nodes, "<!---->"), tooMany},
      {"processing instructions are nodes", Siblings(limits.Nodes, "<?p?>"), tooMany},
      {"CDATA sections are nodes", Siblings(limits.Nodes, "<![CDATA[<a b='1'>]]>"), tooMany},
      {"markup inside a comment is not", "<r><!--" + Attributes(300) + "--></r>", ""},
      {"markup inside CDATA is not", "<r><![CDATA[" + Attributes(300) + "]]></r>", ""},
      {"a document type's declarations are not",
       "<!DOCTYPE r [<!ATTLIST r " + std::string(300, 'x') + " CDATA '>'> <!ENTITY e \"]>\">]><r/>", ""},
      {"end tags are not nodes", "<r>" + std::string(300000, ' ') + "</a></a></a></r>", ""},
      {"malformed text is left to the parser", "<e a=\"unterminated", ""},
      {"a '<' inside a tag ends it", "<e a='1' <f" + Attributes(3).substr(2), ""},
      {"UTF-16 little-endian with a mark", Wide(Attributes(257), false, true), over},
      {"UTF-16 big-endian with a mark", Wide(Attributes(257), true, true), over},
      {"UTF-16 little-endian without", Wide(Attributes(257), false, false), over},
      {"UTF-16 big-endian without", Wide(Attributes(257), true, false), over},
      {"UTF-16 within the limit", Wide("<?xml version='1.0'?>" + Attributes(256), false, true), ""},
      {"a UTF-8 mark", "\xEF\xBB\xBF" + Attributes(257), over},
      {"UTF-32", std::string("<\0\0\0r\0\0\0/\0\0\0>\0\0\0", 16), "XML em codificação não suportada"},
      {"EBCDIC", "\x4C\x6F\xA7\x94\x93", "XML em codificação não suportada"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(XmlGuard(c.xml, limits), c.fault) << c.what;
  // Each of the 10 copies is an element and a comment, 20 nodes, and the root makes 21.
  EXPECT_EQ(InspectXml(Siblings(10, "<a><!--x--></a>")).Nodes, 21u);
}

// libxml2 spends seconds on one element with 120,000 attributes; the look takes time in
// proportion to the bytes, whatever they hold.
TEST(XmlGuard, TakesLinearTime) {
  // CPU time of this thread: a busy machine stretches the wall clock, not the work.
  auto time = [](const std::string& xml) {
    const double start = test::ThreadCpuSeconds();
    // Limits out of reach make the scan go through the whole text rather than stop at a refusal.
    const std::string fault = XmlGuard(xml, XmlLimits{SIZE_MAX, SIZE_MAX});
    EXPECT_EQ(fault, "");
    return test::ThreadCpuSeconds() - start;
  };
  const std::string flood = Attributes(120000);
  const double start = test::ThreadCpuSeconds();
  EXPECT_EQ(XmlGuard(flood), "XML com mais de 256 atributos num elemento");
  EXPECT_LT(test::ThreadCpuSeconds() - start, 0.05);
  // Bytes per second stay about the same from 1 to 16 times the size, for every kind of markup.
  for (const std::string& unit : {std::string("<a b='1' c=\"2\">x</a>"), std::string("<!-- - -- -->"),
                                  std::string("<![CDATA[ ]] ]]>"), std::string(" a=\"1\"")}) {
    const bool attributes = unit[0] == ' ';
    auto doc = [&](size_t n) {
      std::string d = attributes ? "<e" : "<r>";
      d.reserve(n * unit.size() + 8);
      for (size_t i = 0; i < n; ++i) d += unit;
      return d + (attributes ? "/>" : "</r>");
    };
    const double small = time(doc(50000)), large = time(doc(800000));
    // 16 times the size may take 64 times the CPU time plus 0.05 s: if small is 0.01 s the bound
    // is 0.69 s, while quadratic growth would need 2.56 s.
    EXPECT_LT(large, 16 * small * 4 + 0.05) << unit;
  }
}

}  // namespace
}  // namespace vx::platform
