#pragma once
// Reads an answer document by XPath 1.0, for the tests that call a service as the POS does.
// The expressions name elements by local-name() (E) and so need no prefixes.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <string>

namespace vx::test {

// The string value of the expression ("" when nothing matches); a text that is not
// well-formed XML fails the current test.
inline std::string XPath(const std::string& xml, const std::string& expr) {
  xmlDoc* doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "answer.xml", nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) {
    ADD_FAILURE() << "not well-formed XML:\n" << xml;
    return {};
  }
  xmlXPathContext* ctx = xmlXPathNewContext(doc);
  xmlXPathObject* r = xmlXPathEvalExpression(BAD_CAST("string(" + expr + ")").c_str(), ctx);
  std::string text = r && r->stringval ? reinterpret_cast<const char*>(r->stringval) : "";
  if (!r) ADD_FAILURE() << "bad XPath: " << expr;
  xmlXPathFreeObject(r);
  xmlXPathFreeContext(ctx);
  xmlFreeDoc(doc);
  return text;
}

// An element step by local name.
inline std::string E(const std::string& name) { return "*[local-name()='" + name + "']"; }

}  // namespace vx::test
