#pragma once
// A look at XML from outside before it is parsed, in one pass over its bytes and in linear
// time. libxml2 checks an element's attributes for duplicates pair by pair, so one element
// with a hundred thousand attributes costs seconds; and a parsed node costs well over a
// hundred bytes, so a document of tiny elements takes tens of times its size once parsed.
// No real message comes near either limit: the largest element of ours carries a handful
// of attributes, and a 990-item note with every item field filled has about 200,000 nodes.
#include <cstddef>
#include <string>
#include <string_view>

struct _xmlParserCtxt;

namespace vx::platform {

struct XmlLimits {
  size_t Attributes = 256;  // on one element, namespace declarations included
  size_t Nodes = 250000;    // elements, comments, processing instructions and CDATA sections
};

struct XmlShape {
  size_t Nodes = 0;   // counted up to the point of refusal
  std::string Fault;  // why the document is refused; empty when it may be parsed
};

// Reads the markup as UTF-8 or any single-byte code page, or as UTF-16 when the bytes say
// so (a byte-order mark, or a NUL beside the first character); four-byte and EBCDIC forms
// are refused, no message uses them. Whether the document is well-formed stays the
// parser's to say: the look never refuses what it cannot count.
XmlShape InspectXml(std::string_view xml, const XmlLimits& limits = {});

// Whether a libxml2 parse that failed did so for want of memory (an allocation of libxml2 that
// failed on this thread since ClearXmlError, the context's error, or the thread's last one):
// the document may well be good, and is never called malformed for it. ClearXmlError, called
// before the parse, clears the thread's last error and the failed allocation.
bool XmlSemMemoria(const _xmlParserCtxt* pCtxt = nullptr);
void ClearXmlError();

// The fault of InspectXml alone: empty when the document may be parsed.
inline std::string XmlGuard(std::string_view xml, const XmlLimits& limits = {}) {
  return InspectXml(xml, limits).Fault;
}

}  // namespace vx::platform
