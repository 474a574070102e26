/*
 * Parses a document once into a libxml2 tree and answers XPath questions about it until the object
 * is destroyed. Each question builds a Query, which holds the context and the result, copies the
 * answer into standard types and frees both on return. A parse or an expression that fails is
 * recorded as a test failure, after which the methods give empty or zero values instead of
 * stopping the test.
 */
#include "platform/soap/xml_probe.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

namespace vx::platform::soap::soaptest {
namespace {

xmlDoc* D(void* p) { return static_cast<xmlDoc*>(p); }

struct Query {
  xmlXPathContextPtr ctx = nullptr;
  xmlXPathObjectPtr result = nullptr;
  Query(xmlDoc* doc, const std::string& expr) {
    ctx = xmlXPathNewContext(doc);
    // XPath does not see the prefixes a document declares, so each one an expression uses is bound
    // here; matching goes by namespace URI.
    const char* ns[][2] = {{"env11", "http://schemas.xmlsoap.org/soap/envelope/"},
                           {"env12", "http://www.w3.org/2003/05/soap-envelope"},
                           {"enc11", "http://schemas.xmlsoap.org/soap/encoding/"},
                           {"enc12", "http://www.w3.org/2003/05/soap-encoding"},
                           {"xsi", "http://www.w3.org/2001/XMLSchema-instance"},
                           {"wsdl", "http://schemas.xmlsoap.org/wsdl/"},
                           {"soap", "http://schemas.xmlsoap.org/wsdl/soap/"},
                           {"soap12", "http://schemas.xmlsoap.org/wsdl/soap12/"},
                           {"xs", "http://www.w3.org/2001/XMLSchema"},
                           {"t", "urn:VXUSoapTesteIntf-ISoapTeste"}};
    for (auto& p : ns) xmlXPathRegisterNs(ctx, BAD_CAST p[0], BAD_CAST p[1]);
    result = xmlXPathEvalExpression(BAD_CAST expr.c_str(), ctx);
    EXPECT_NE(result, nullptr) << "bad XPath: " << expr;
  }
  ~Query() {
    if (result) xmlXPathFreeObject(result);
    if (ctx) xmlXPathFreeContext(ctx);
  }
};

}  // namespace

XmlProbe::XmlProbe(const std::string& xml) {
  doc_ = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "answer.xml", nullptr,
                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  EXPECT_NE(doc_, nullptr) << "not well-formed XML:\n" << xml;
}

XmlProbe::~XmlProbe() {
  if (doc_) xmlFreeDoc(D(doc_));
}

std::string XmlProbe::Text(const std::string& xpath) const {
  if (!doc_) return {};
  // string() takes the first match in document order and gives "" for none.
  Query q(D(doc_), "string(" + xpath + ")");
  if (!q.result || !q.result->stringval) return {};
  return reinterpret_cast<const char*>(q.result->stringval);
}

double XmlProbe::Number(const std::string& xpath) const {
  if (!doc_) return 0;
  Query q(D(doc_), xpath);
  // A node set is converted through its first node's text, and an empty one gives NaN; the 0 is
  // for a failed expression.
  return q.result ? xmlXPathCastToNumber(q.result) : 0;
}

std::vector<std::string> XmlProbe::ChildNames(const std::string& xpath) const {
  std::vector<std::string> names;
  if (!doc_) return names;
  Query q(D(doc_), xpath);
  if (!q.result || q.result->type != XPATH_NODESET || !q.result->nodesetval || q.result->nodesetval->nodeNr == 0)
    return names;
  // An element's name carries no prefix here, and text or comments between elements are skipped.
  for (xmlNode* c = q.result->nodesetval->nodeTab[0]->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) names.emplace_back(reinterpret_cast<const char*>(c->name));
  return names;
}

}  // namespace vx::platform::soap::soaptest
