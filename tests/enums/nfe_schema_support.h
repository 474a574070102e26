#pragma once
// The official NF-e schema files the converter tests check against, read with libxml2.
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vx::enums::testing {

using XmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// $VX_NFE_SCHEMAS, or the copy the project ships.
inline std::filesystem::path NfeSchemaFolder() {
  if (const char* env = std::getenv("VX_NFE_SCHEMAS")) return env;
  return std::filesystem::path(VX_SOURCE_DIR) / "schemas" / "nfe";
}

// Null when the file does not parse; nothing is fetched from the network.
inline XmlDocument ReadXmlFile(const std::filesystem::path& file) {
  return XmlDocument(xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET), xmlFreeDoc);
}

// The text of every node the XPath selects, in document order; "xs" names XML Schema.
inline std::vector<std::string> XPathValues(xmlDoc* doc, const std::string& xpath) {
  std::vector<std::string> values;
  std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> ctx(xmlXPathNewContext(doc), xmlXPathFreeContext);
  xmlXPathRegisterNs(ctx.get(), BAD_CAST "xs", BAD_CAST "http://www.w3.org/2001/XMLSchema");
  std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
      xmlXPathEvalExpression(BAD_CAST xpath.c_str(), ctx.get()), xmlXPathFreeObject);
  if (!result || !result->nodesetval) return values;
  for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
    xmlChar* text = xmlNodeGetContent(result->nodesetval->nodeTab[i]);
    values.emplace_back(reinterpret_cast<const char*>(text));
    xmlFree(text);
  }
  return values;
}

}  // namespace vx::enums::testing
