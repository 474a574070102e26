#pragma once
// Reads a document the code under test produced, with libxml2 and XPath 1.0.
#include <memory>
#include <string>
#include <vector>

namespace vx::platform::soap::soaptest {

class XmlProbe {
 public:
  // Fails the current test when the text is not well-formed XML.
  explicit XmlProbe(const std::string& xml);
  ~XmlProbe();
  XmlProbe(const XmlProbe&) = delete;
  XmlProbe& operator=(const XmlProbe&) = delete;

  bool Ok() const { return doc_ != nullptr; }
  // Prefixes usable in expressions: env11, env12, enc11, enc12, xsi, wsdl, soap, xs, t (the test interface).
  // String value of the expression (string(...) applied), "" when nothing matches.
  std::string Text(const std::string& xpath) const;
  double Number(const std::string& xpath) const;
  // Local names of the element children of the first node matched.
  std::vector<std::string> ChildNames(const std::string& xpath) const;

 private:
  void* doc_ = nullptr;
};

}  // namespace vx::platform::soap::soaptest
