#include "platform/xml_guard.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <cstring>

#include "platform/xml_room.h"

namespace vx::platform {
namespace {

// The document as a sequence of code units: bytes, or 16-bit units in either order. Markup
// characters are ASCII in both, and a byte of a multi-byte UTF-8 sequence never is.
struct Bytes {
  std::string_view s;
  size_t Size() const { return s.size(); }
  unsigned At(size_t i) const { return static_cast<unsigned char>(s[i]); }
  size_t Find(unsigned c, size_t from) const {
    if (from >= s.size()) return s.size();
    const void* p = std::memchr(s.data() + from, static_cast<int>(c), s.size() - from);
    return p ? static_cast<size_t>(static_cast<const char*>(p) - s.data()) : s.size();
  }
};

struct Utf16 {
  std::string_view s;
  bool bigEndian;
  size_t Size() const { return s.size() / 2; }
  unsigned At(size_t i) const {
    const unsigned a = static_cast<unsigned char>(s[2 * i]), b = static_cast<unsigned char>(s[2 * i + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  }
  size_t Find(unsigned c, size_t from) const {
    const size_t n = Size();
    while (from < n && At(from) != c) ++from;
    return from;
  }
};

template <class Units>
XmlShape Scan(const Units& u, size_t i, const XmlLimits& limits) {
  XmlShape shape;
  const size_t n = u.Size();
  auto at = [&](size_t pos, std::string_view literal) {
    if (pos + literal.size() > n) return false;
    for (size_t k = 0; k < literal.size(); ++k)
      if (u.At(pos + k) != static_cast<unsigned char>(literal[k])) return false;
    return true;
  };
  // Just past the next `literal` from `pos` (the end when there is none). Each position is
  // looked at once per character of the literal, so the search stays linear.
  auto past = [&](size_t pos, std::string_view literal) {
    for (size_t p = u.Find(static_cast<unsigned char>(literal[0]), pos); p < n;
         p = u.Find(static_cast<unsigned char>(literal[0]), p + 1))
      if (at(p, literal)) return p + literal.size();
    return n;
  };
  auto node = [&] {
    if (++shape.Nodes <= limits.Nodes) return true;
    shape.Fault = "XML com mais de " + std::to_string(limits.Nodes) + " nós";
    return false;
  };

  while ((i = u.Find('<', i)) < n && ++i < n) {
    const unsigned c = u.At(i);
    if (c == '/') {  // an end tag
      i = u.Find('>', i);
    } else if (c == '?') {
      if (!node()) return shape;
      i = past(i, "?>");
    } else if (c == '!') {
      if (at(i, "!--")) {
        if (!node()) return shape;
        i = past(i + 3, "-->");
      } else if (at(i, "![CDATA[")) {
        if (!node()) return shape;
        i = past(i + 8, "]]>");
      } else {
        // A document type declaration, through its quoted texts and internal subset: what
        // it declares is not markup of the document.
        unsigned quote = 0;
        int depth = 0;
        for (; i < n; ++i) {
          const unsigned d = u.At(i);
          if (quote) {
            if (d == quote) quote = 0;
          } else if (d == '"' || d == '\'') {
            quote = d;
          } else if (d == '[') {
            ++depth;
          } else if (d == ']') {
            --depth;
          } else if (d == '>' && depth <= 0) {
            ++i;
            break;
          }
        }
      }
    } else {
      // A start tag: every attribute has exactly one quoted value.
      if (!node()) return shape;
      size_t attributes = 0;
      for (; i < n; ++i) {
        const unsigned d = u.At(i);
        if (d == '"' || d == '\'') {
          if (++attributes > limits.Attributes) {
            shape.Fault = "XML com mais de " + std::to_string(limits.Attributes) + " atributos num elemento";
            return shape;
          }
          i = u.Find(d, i + 1);
          if (i >= n) break;
        } else if (d == '>') {
          ++i;
          break;
        } else if (d == '<') {
          break;  // not well-formed: the parser tells
        }
      }
    }
  }
  return shape;
}

bool Starts(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

XmlShape InspectXml(std::string_view xml, const XmlLimits& limits) {
  using namespace std::string_view_literals;
  // The forms libxml2 tells from the first bytes.
  for (std::string_view wide : {"\xFF\xFE\0\0"sv, "\0\0\xFE\xFF"sv, "\0\0\0<"sv, "<\0\0\0"sv, "\0\0<\0"sv, "\0<\0\0"sv,
                                "\x4C\x6F\xA7\x94"sv})
    if (Starts(xml, wide)) return XmlShape{0, "XML em codificação não suportada"};
  if (Starts(xml, "\xFF\xFE")) return Scan(Utf16{xml, false}, 1, limits);
  if (Starts(xml, "\xFE\xFF")) return Scan(Utf16{xml, true}, 1, limits);
  if (xml.size() >= 2 && xml[0] != '\0' && xml[1] == '\0') return Scan(Utf16{xml, false}, 0, limits);
  if (xml.size() >= 2 && xml[0] == '\0' && xml[1] != '\0') return Scan(Utf16{xml, true}, 0, limits);
  return Scan(Bytes{xml}, 0, limits);
}

bool XmlSemMemoria(const _xmlParserCtxt* pCtxt) {
  // libxml2 writes a message for every error it reports: an error without one is an error
  // whose message there was no memory for (and an allocation that failed quietly before it,
  // a name the dictionary could not keep, reads as a fault of the document).
  auto semMemoria = [](const xmlError* e) {
    return e && e->code != XML_ERR_OK && (e->code == XML_ERR_NO_MEMORY || !e->message);
  };
  if (XmlAllocationFailed()) return true;
  if (pCtxt && (pCtxt->errNo == XML_ERR_NO_MEMORY || semMemoria(&pCtxt->lastError))) return true;
  return semMemoria(xmlGetLastError());
}

void ClearXmlError() {
  XmlRoom::Install();
  xmlResetLastError();
  ForgetXmlAllocationFailure();
}

}  // namespace vx::platform
