#include "platform/soap/dispatcher.h"

#include <libxml/parser.h>
#include <libxml/threads.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "platform/openssl_memory.h"
#include "platform/soap/call_memory.h"
#include "platform/soap/caller_message.h"
#include "platform/soap/registry.h"
#include "platform/soap/soap_namespaces.h"
#include "platform/text.h"
#include "platform/xml_guard.h"
#include "platform/xml_room.h"
#include "platform/xml_text.h"

namespace vx::platform::soap {
namespace {

enum class SoapVersion { V11, V12 };
enum class FaultCode { Client, Server, VersionMismatch, MustUnderstand };

// A failure answered as a SOAP fault.
struct Fault {
  FaultCode Code;
  std::string Message;
  int Status = 0;  // the HTTP status when not the version's own for the code (503: no memory now)
};

// A call that could not be served for want of memory is refused as the server refuses it
// (503), never told that its request is bad.
constexpr int kSemMemoria = 503;

// Nesting deeper than this (counting reference hops) is refused: no real request comes
// near it, and a reference cycle would otherwise never end.
constexpr int kMaxDepth = 100;

// Bodies up to this size are parsed from where they lie (see Parse).
constexpr size_t kReadInPlace = 64 * 1024;

const char* Href(xmlNode* n) { return n->ns ? reinterpret_cast<const char*>(n->ns->href) : ""; }
const char* Name(xmlNode* n) { return reinterpret_cast<const char*>(n->name); }
bool Is(const xmlChar* a, std::string_view b) {
  return a && std::string_view(reinterpret_cast<const char*>(a)) == b;
}

// The attribute's value when it is plain text (always so without a DTD).
const char* AttrText(xmlAttr* a) {
  return a->children && a->children->type == XML_TEXT_NODE && !a->children->next
             ? reinterpret_cast<const char*>(a->children->content)
             : "";
}

xmlNode* FirstElement(xmlNode* n) {
  for (; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE) return n;
  return nullptr;
}

struct DocFree {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
struct CtxtFree {
  void operator()(xmlParserCtxt* c) const { xmlFreeParserCtxt(c); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocFree>;

// One parser context per thread, reused (see Dispatch), and the first message of its parse.
thread_local std::unique_ptr<xmlParserCtxt, CtxtFree> tCtxt;
thread_local std::string tFirstError;

// A SOAP message must not carry a DTD; refusing it as soon as it starts means no entity
// declaration is ever read, so neither external entities nor entity expansion can be abused.
void RejectDtd(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
  auto* ctxt = static_cast<xmlParserCtxt*>(ctx);
  ctxt->_private = reinterpret_cast<void*>(1);
  xmlStopParser(ctxt);
}

void InitLibxml() {
  static const bool done = [] {
    xmlInitParser();
    return true;
  }();
  (void)done;
}

// The first '<' or '&' of s[i, n), n when none. Texts between marks are most of a body, and
// are passed over eight bytes at a time: a word with neither byte is skipped whole.
size_t NextMarkupOrReference(const char* s, size_t i, size_t n) {
  constexpr uint64_t kUns = 0x0101010101010101ull, kAltos = 0x8080808080808080ull;
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, s + i, 8);
    const uint64_t menor = w ^ (kUns * '<'), e = w ^ (kUns * '&');  // a zero byte where found
    if ((((menor - kUns) & ~menor) | ((e - kUns) & ~e)) & kAltos) break;
  }
  while (i < n && s[i] != '<' && s[i] != '&') ++i;
  return i;
}

// Quotes, apostrophes and '>' written as references in an element's text are most of an
// escaped JSON parameter, and libxml2 takes every reference on a slow path of its own. In
// text they stand for themselves, so they are written plainly before the parse: the document
// read is the same. Only text inside the root element is touched (comments, character-data
// sections, instructions and attribute values are not), in bodies of one-byte units; from a
// "<!" that is none of these (a document type declaration, refused by the parse) on, nothing.
// An error the parse reports is the same too: a plain quote is as valid in text as its
// reference, and the lines do not move.
void PlainTextReferences(std::string& body) {
  using namespace std::string_view_literals;
  if (body.size() < 2 || body[0] == '\0' || body[1] == '\0' || body.starts_with("\xFF\xFE") ||
      body.starts_with("\xFE\xFF"))
    return;
  char* const s = body.data();
  const size_t n = body.size();
  const std::string_view all(s, n);
  size_t r = 0, w = 0;
  long depth = 0;
  auto move = [&](size_t end) {
    if (w != r) std::memmove(s + w, s + r, end - r);
    w += end - r;
    r = end;
  };
  // Compared in place, the marks' lengths known when compiling: a library call per mark cost
  // more than the comparison.
  auto at = [&](size_t p, std::string_view mark) {
    return n - p >= mark.size() && std::memcmp(s + p, mark.data(), mark.size()) == 0;
  };
  auto past = [&](std::string_view close, size_t from) {
    const size_t at = all.find(close, from);
    return at == std::string_view::npos ? n : at + close.size();
  };
  while (r < n) {
    const char c = s[r];
    if (c == '<') {
      size_t end;
      if (at(r, "<!--"sv)) {
        end = past("-->"sv, r + 4);
      } else if (at(r, "<![CDATA["sv)) {
        end = past("]]>"sv, r + 9);
      } else if (at(r, "<?"sv)) {
        end = past("?>"sv, r + 2);
      } else if (at(r, "<!"sv)) {
        end = n;
      } else {
        char quote = 0;
        size_t k = r + 1;
        for (; k < n; ++k) {
          const char t = s[k];
          if (quote) {
            if (t == quote) quote = 0;
          } else if (t == '"' || t == '\'') {
            quote = t;
          } else if (t == '>') {
            break;
          }
        }
        end = k < n ? k + 1 : n;
        if (s[r + 1 < n ? r + 1 : r] == '/') --depth;
        else if (k < n && s[k - 1] != '/') ++depth;
      }
      move(end);
      continue;
    }
    if (c == '&' && depth > 0) {
      char plain = 0;
      size_t length = 0;
      if (at(r, "&quot;"sv)) plain = '"', length = 6;
      else if (at(r, "&apos;"sv)) plain = '\'', length = 6;
      // "]]>" is not allowed in text.
      else if (at(r, "&gt;"sv) && !(w >= 2 && s[w - 1] == ']' && s[w - 2] == ']')) plain = '>', length = 4;
      if (plain) {
        s[w++] = plain;
        r += length;
        continue;
      }
    }
    // Up to the next markup or reference at once.
    move(NextMarkupOrReference(s, r + 1, n));
  }
  body.resize(w);
}

DocPtr Parse(std::string& body, const std::string& encoding) {
  if (body.size() > static_cast<size_t>(INT_MAX)) throw Fault{FaultCode::Client, "Requisição SOAP grande demais"};
  if (std::string refused = XmlGuard(body); !refused.empty())
    throw Fault{FaultCode::Client, "Requisição SOAP recusada: " + refused};
  PlainTextReferences(body);
  // One parser context per thread, reused: a new context per request takes libxml2's
  // process-wide dictionary lock several times, which serialised concurrent calls. With
  // NODICT the document does not share the context's dictionary, so no lock is taken per
  // request; the context is renewed once its dictionary has grown (names are outside text).
  auto& ctxt = tCtxt;
  thread_local int uses = 0;
  if (ctxt && (++uses > 10000 || xmlDictSize(ctxt->dict) > 20000)) ctxt.reset();
  const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA |
                      XML_PARSE_COMPACT | XML_PARSE_NODICT;
  const char* const charset = encoding.empty() ? nullptr : encoding.c_str();
  // A read that finds memory short under a cap waits for it, as the XML work's rooms do, and
  // is made again; the call is refused for memory once the wait is over.
  const auto until = std::chrono::steady_clock::now() + kEsperaPorMemoriaXml;
  for (;;) {
    ClearXmlError();
    if (!ctxt) {
      ctxt.reset(xmlNewParserCtxt());
      uses = 0;
    }
    if (!ctxt) {
      if (EsperaPorMemoriaXml(until)) continue;
      throw Fault{FaultCode::Server, "Memória insuficiente para ler a requisição", kSemMemoria};
    }
    ctxt->sax->internalSubset = &RejectDtd;
    // libxml2's messages stay off the standard error; the first one says what went wrong (the
    // last may only tell what followed from it).
    tFirstError.clear();
    ctxt->sax->serror = [](void*, auto* error) {
      if (tFirstError.empty() && error && error->message)
        tFirstError = "(linha " + std::to_string(error->line) + "): " + TrimRight(error->message);
    };
    ctxt->_private = nullptr;
    // The parser reads the received buffer in slices, dropping what it has consumed: reading
    // from memory would first copy the whole body into a buffer of libxml2's own.
    struct Reader {
      std::string_view rest;
    } reader{body};
    auto read = [](void* context, char* buffer, int length) -> int {
      auto& r = *static_cast<Reader*>(context);
      const size_t n = std::min(r.rest.size(), static_cast<size_t>(length));
      std::memcpy(buffer, r.rest.data(), n);
      r.rest.remove_prefix(n);
      return static_cast<int>(n);
    };
    // A short body is read in place at once: fed in slices, the parser grows its input after
    // each one, which cost a short call more than its copy does.
    DocPtr doc(body.size() <= kReadInPlace
                   ? xmlCtxtReadMemory(ctxt.get(), body.data(), static_cast<int>(body.size()), "request.xml", charset,
                                       options)
                   : xmlCtxtReadIO(ctxt.get(), read, nullptr, &reader, "request.xml", charset, options));
    if (ctxt->_private) throw Fault{FaultCode::Client, "Requisição SOAP inválida: DTD não é permitido"};
    // A limit of libxml2 (a text node over 10 MB, say) stops the parse with the document
    // still well-formed so far: what was read is not the request, so it is refused.
    if (!doc || !ctxt->wellFormed || ctxt->errNo != XML_ERR_OK) {
      if (XmlSemMemoria(ctxt.get())) {
        doc.reset();
        ctxt.reset();  // what it holds may be half made: a new one is made for the next read
        if (EsperaPorMemoriaXml(until)) continue;
        throw Fault{FaultCode::Server, "Memória insuficiente para ler a requisição", kSemMemoria};
      }
      std::string message = "Requisição SOAP inválida: XML malformado";
      if (!tFirstError.empty()) message += " " + tFirstError;
      throw Fault{FaultCode::Client, message};
    }
    if (doc->intSubset) throw Fault{FaultCode::Client, "Requisição SOAP inválida: DTD não é permitido"};
    return doc;
  }
}

// --- decoding ------------------------------------------------------------------------

class Decoder {
 public:
  explicit Decoder(xmlDoc* doc) : doc_(doc) {}

  Value Decode(xmlNode* node, int depth) {
    for (;;) {
      if (depth > kMaxDepth) throw Fault{FaultCode::Client, "Requisição SOAP inválida: estrutura aninhada demais"};
      if (++decoded_ > budget_)
        throw Fault{FaultCode::Client, "Requisição SOAP inválida: referências multiplicam o conteúdo demais"};
      std::string ref = Reference(node);
      if (ref.empty()) break;
      xmlNode* target = Resolve(ref);
      if (!target) throw Fault{FaultCode::Client, "Requisição SOAP inválida: referência \"" + ref + "\" não encontrada"};
      node = target;
      ++depth;
    }
    if (IsNil(node)) return Value::Nil();
    bool compound = false;
    for (xmlNode* c = node->children; c && !compound; c = c->next) compound = c->type == XML_ELEMENT_NODE;
    if (compound) {
      Value v = Value::Compound();
      for (xmlNode* c = node->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) v.Add(Name(c), Decode(c, depth + 1));
      return v;
    }
    // Sized first: a large text is copied once, without the regrowths of appending.
    size_t size = 0;
    for (xmlNode* c = node->children; c; c = c->next)
      if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content)
        size += std::strlen(reinterpret_cast<const char*>(c->content));
    std::string text;
    text.reserve(size);
    for (xmlNode* c = node->children; c; c = c->next)
      if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content)
        text += reinterpret_cast<const char*>(c->content);
    return Value::Scalar(std::move(text));
  }

 private:
  // "#id" of a SOAP 1.1 href or the id of a SOAP 1.2 ref; empty when the element holds its value.
  static std::string Reference(xmlNode* node) {
    for (xmlAttr* a = node->properties; a; a = a->next) {
      if (!a->ns && Is(a->name, "href")) {
        std::string_view v = AttrText(a);
        if (!v.empty() && v[0] == '#') return std::string(v.substr(1));
      } else if (a->ns && Is(a->name, "ref") && Is(a->ns->href, kEncoding12)) {
        return AttrText(a);
      }
    }
    return {};
  }

  static bool IsNil(xmlNode* node) {
    for (xmlAttr* a = node->properties; a; a = a->next) {
      if (!a->ns || !(Is(a->name, "nil") || Is(a->name, "null"))) continue;
      std::string_view ns = reinterpret_cast<const char*>(a->ns->href);
      if (ns != kXsi2001 && ns != kXsi1999 && ns != kXsi2000) continue;
      std::string_view v = AttrText(a);
      return v == "true" || v == "1";
    }
    return false;
  }

  xmlNode* Resolve(const std::string& id) {
    if (!indexed_) Index();
    auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : it->second;
  }

  // Multi-ref values may sit anywhere in the envelope: index every id once, and from then
  // on allow at most twice the document's elements to be decoded, so that references
  // shared many times over cannot blow a small request up.
  void Index() {
    indexed_ = true;
    size_t elements = 0;
    xmlNode* n = xmlDocGetRootElement(doc_);
    while (n) {
      if (n->type == XML_ELEMENT_NODE) {
        ++elements;
        for (xmlAttr* a = n->properties; a; a = a->next)
          if ((!a->ns && Is(a->name, "id")) || (a->ns && Is(a->name, "id") && Is(a->ns->href, kEncoding12)))
            ids_.emplace(AttrText(a), n);
        if (n->children) {
          n = n->children;
          continue;
        }
      }
      while (n && !n->next) n = n->parent && n->parent->type == XML_ELEMENT_NODE ? n->parent : nullptr;
      if (n) n = n->next;
    }
    budget_ = 2 * elements + 1000;
  }

  xmlDoc* doc_;
  bool indexed_ = false;
  std::unordered_map<std::string, xmlNode*> ids_;
  size_t decoded_ = 0;
  size_t budget_ = SIZE_MAX;
};

// --- encoding ------------------------------------------------------------------------

class Encoder {
 public:
  Encoder(std::string& out, const Operation& op, SoapVersion version) : out_(out), op_(op), version_(version) {}

  void Element(const std::string& name, const TypeInfo& type, const Value& value) {
    out_ += '<';
    out_ += name;
    if (value.IsNil()) {
      out_ += " xsi:nil=\"true\"/>";
      return;
    }
    switch (type.Kind) {
      case TypeKind::Class: {
        TypeAttr(type);
        out_ += '>';
        const auto& children = value.Children();
        for (size_t i = 0; i < type.Members.size(); ++i) {
          const MemberInfo& m = type.Members[i];
          Element(m.Name, m.Type(), i < children.size() ? children[i] : Value::Nil());
        }
        break;
      }
      case TypeKind::Array: {
        const TypeInfo& item = *type.Element();
        size_t n = value.Children().size();
        if (version_ == SoapVersion::V11) {
          out_ += " xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"";
          out_ += ItemTypeName(item);
          out_ += '[' + std::to_string(n) + "]\">";
        } else {
          out_ += " SOAP-ENC:itemType=\"";
          out_ += item.Kind == TypeKind::Array ? "xsd:anyType" : ItemTypeName(item);
          out_ += "\" SOAP-ENC:arraySize=\"" + std::to_string(n) + "\">";
        }
        for (const Value& child : value.Children()) Element("item", item, child);
        break;
      }
      default:
        TypeAttr(type);
        out_ += '>';
        AppendEscaped(out_, value.Text());
    }
    out_ += "</";
    out_ += name;
    out_ += '>';
  }

 private:
  // The prefix declared on the answer element for a class's or enumeration's namespace.
  std::string Prefix(const std::string& ns) {
    const auto& list = op_.AnswerNamespaces;
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] == ns) return "NS" + std::to_string(i + 2);
    return {};
  }

  std::string QName(const TypeInfo& type) {
    if (type.IsBuiltIn()) return "xsd:" + type.Name;
    std::string prefix = Prefix(type.Namespace);
    return (prefix.empty() ? "NSL" : prefix) + ":" + type.Name;
  }

  // SOAP 1.1 array type of the items: "xsd:int", or "xsd:int[]" for items that are arrays.
  std::string ItemTypeName(const TypeInfo& item) {
    if (item.Kind == TypeKind::Array) return ItemTypeName(*item.Element()) + "[]";
    return QName(item);
  }

  void TypeAttr(const TypeInfo& type) {
    if (!type.IsBuiltIn() && Prefix(type.Namespace).empty()) {
      out_ += " xmlns:NSL=\"";
      AppendEscaped(out_, type.Namespace);
      out_ += '"';
    }
    out_ += " xsi:type=\"";
    out_ += QName(type);
    out_ += '"';
  }

  std::string& out_;
  const Operation& op_;
  SoapVersion version_;
};

std::string_view EnvelopeNs(SoapVersion v) { return v == SoapVersion::V11 ? kEnvelope11 : kEnvelope12; }
std::string_view EncodingNs(SoapVersion v) { return v == SoapVersion::V11 ? kEncoding11 : kEncoding12; }
std::string ContentTypeFor(SoapVersion v) {
  return v == SoapVersion::V11 ? "text/xml; charset=utf-8" : "application/soap+xml; charset=utf-8";
}

void OpenEnvelope(std::string& out, SoapVersion v) {
  out += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"";
  out += EnvelopeNs(v);
  out += "\" xmlns:xsd=\"";
  out += kXsdNamespace;
  out += "\" xmlns:xsi=\"";
  out += kXsi2001;
  out += "\" xmlns:SOAP-ENC=\"";
  out += EncodingNs(v);
  out += "\"><SOAP-ENV:Body>";
}
constexpr std::string_view kCloseEnvelope = "</SOAP-ENV:Body></SOAP-ENV:Envelope>";

HttpAnswer FaultAnswer(SoapVersion v, const Fault& fault) {
  std::string out;
  out.reserve(512 + fault.Message.size());
  OpenEnvelope(out, v);
  out += "<SOAP-ENV:Fault>";
  if (v == SoapVersion::V11) {
    out += "<faultcode>SOAP-ENV:";
    out += fault.Code == FaultCode::Client           ? "Client"
           : fault.Code == FaultCode::Server         ? "Server"
           : fault.Code == FaultCode::MustUnderstand ? "MustUnderstand"
                                                     : "VersionMismatch";
    out += "</faultcode><faultstring>";
    AppendEscaped(out, fault.Message);
    out += "</faultstring>";
  } else {
    out += "<SOAP-ENV:Code><SOAP-ENV:Value>SOAP-ENV:";
    out += fault.Code == FaultCode::Client           ? "Sender"
           : fault.Code == FaultCode::Server         ? "Receiver"
           : fault.Code == FaultCode::MustUnderstand ? "MustUnderstand"
                                                     : "VersionMismatch";
    out += "</SOAP-ENV:Value></SOAP-ENV:Code><SOAP-ENV:Reason><SOAP-ENV:Text xml:lang=\"pt-BR\">";
    AppendEscaped(out, fault.Message);
    out += "</SOAP-ENV:Text></SOAP-ENV:Reason>";
  }
  out += "</SOAP-ENV:Fault>";
  out += kCloseEnvelope;
  // SOAP 1.2's HTTP binding answers a sender fault 400; every other fault, and every
  // SOAP 1.1 fault, is 500.
  const int status = fault.Status ? fault.Status : v == SoapVersion::V12 && fault.Code == FaultCode::Client ? 400 : 500;
  return HttpAnswer{status, ContentTypeFor(v), std::move(out)};
}

// A parameter of the content type ("charset", "action"), without quotes; empty when absent.
std::string ContentTypeParam(const std::string& contentType, std::string_view key) {
  size_t pos = 0;
  while ((pos = contentType.find(';', pos)) != std::string::npos) {
    ++pos;
    while (pos < contentType.size() && contentType[pos] == ' ') ++pos;
    if (contentType.size() - pos > key.size() && SameText(std::string_view(contentType).substr(pos, key.size()), key) &&
        contentType[pos + key.size()] == '=') {
      size_t start = pos + key.size() + 1;
      size_t end = contentType.find(';', start);
      std::string value = contentType.substr(start, end == std::string::npos ? std::string::npos : end - start);
      while (!value.empty() && value.back() == ' ') value.pop_back();
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
      return value;
    }
  }
  return {};
}

// The encodings a request may come in, by the names it may give them.
struct KnownEncoding {
  const char* Name;  // as libxml2 knows it
  std::initializer_list<std::string_view> Aliases;
};
const KnownEncoding kEncodings[] = {
    {"UTF-8", {"utf-8", "utf8"}},
    {"UTF-16", {"utf-16", "utf-16le", "utf-16be", "utf16"}},
    {"ISO-8859-1", {"iso-8859-1", "iso_8859-1", "iso8859-1", "latin1", "l1"}},
    {"ISO-8859-15", {"iso-8859-15", "iso_8859-15", "iso8859-15", "latin-9", "latin9"}},
    {"WINDOWS-1252", {"windows-1252", "cp1252"}},
    {"US-ASCII", {"us-ascii", "ascii"}},
};

// The encoding of a name ("UTF-16" for either byte order); a fault for one we do not take,
// which libxml2 would otherwise pass over and read the bytes as UTF-8.
std::string Canonical(const std::string& name) {
  const std::string lower = LowerAscii(name);
  for (const auto& e : kEncodings)
    for (std::string_view alias : e.Aliases)
      if (lower == alias) return e.Name;
  throw Fault{FaultCode::Client, "Requisição SOAP recusada: codificação não suportada \"" + name.substr(0, 40) + "\""};
}

// The encoding named by the XML declaration, if any; the declaration is ASCII in every
// form we read, one byte of each unit in UTF-16.
std::string DeclarationEncoding(std::string_view body, int unit, int offset) {
  std::string decl;
  for (size_t i = static_cast<size_t>(offset); i < body.size() && decl.size() < 200; i += static_cast<size_t>(unit)) {
    decl += body[i];
    if (decl.back() == '>') break;
  }
  if (!decl.starts_with("<?xml") || decl.back() != '>') return {};
  size_t at = decl.find("encoding");
  if (at == std::string::npos) return {};
  at = decl.find_first_of("\"'", at);
  if (at == std::string::npos) return {};
  const size_t end = decl.find(decl[at], at + 1);
  return end == std::string::npos ? std::string() : decl.substr(at + 1, end - at - 1);
}

// The encoding to read the body in (empty: libxml2 tells it from the byte-order mark, or
// it is UTF-8). The content type's charset, the XML declaration and the bytes themselves
// must agree: read with one while written in another, a request would be taken for what
// it does not say.
std::string ReadEncoding(const std::string& contentType, std::string_view body) {
  const std::string charset = ContentTypeParam(contentType, "charset");
  const std::string header = charset.empty() ? std::string() : Canonical(charset);
  // UTF-16 shows in the first two bytes: a byte-order mark, or a NUL beside the first
  // (ASCII) character.
  const bool bom16 = body.starts_with("\xFF\xFE") || body.starts_with("\xFE\xFF");
  const bool little = body.size() >= 2 && body[0] != '\0' && body[1] == '\0';
  const bool big = body.size() >= 2 && body[0] == '\0' && body[1] != '\0';
  const bool wide = bom16 || little || big;
  const bool bom8 = body.starts_with("\xEF\xBB\xBF");
  std::string declared = wide ? DeclarationEncoding(body, 2, bom16 ? 2 + (body[0] == '\xFE') : big)
                              : DeclarationEncoding(body, 1, bom8 ? 3 : 0);
  if (!declared.empty()) declared = Canonical(declared);
  const std::string bytes = wide ? "UTF-16" : bom8 ? "UTF-8" : "";
  for (const std::string* said : {&header, static_cast<const std::string*>(&declared)}) {
    const bool clash = !said->empty() && (bytes.empty() ? *said == "UTF-16" : *said != bytes);
    if (clash)
      throw Fault{FaultCode::Client, "Requisição SOAP recusada: a codificação " + *said +
                                         " não corresponde aos bytes da mensagem"};
  }
  if (!header.empty() && !declared.empty() && header != declared)
    throw Fault{FaultCode::Client, "Requisição SOAP recusada: o tipo de conteúdo diz " + header +
                                       " e a declaração XML diz " + declared};
  if (wide) return bom16 ? std::string() : little ? "UTF-16LE" : "UTF-16BE";
  return header == "UTF-8" ? std::string() : header;
}

std::string LastSegment(const std::string& path) {
  size_t end = path.find_last_not_of('/');
  if (end == std::string::npos) return {};
  size_t start = path.find_last_of('/', end);
  return path.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

std::shared_ptr<const Interface> FindInterface(const Registry& registry, const std::string& elementNs,
                                               const std::string& path, const std::string& soapAction,
                                               const std::string& contentType) {
  if (!elementNs.empty())
    if (auto found = registry.FindByNamespace(elementNs)) return found;
  if (auto found = registry.Find(LastSegment(path))) return found;
  std::string action = soapAction.empty() ? ContentTypeParam(contentType, "action") : soapAction;
  if (action.size() >= 2 && action.front() == '"' && action.back() == '"') action = action.substr(1, action.size() - 2);
  if (size_t hash = action.find('#'); hash != std::string::npos) action.resize(hash);
  if (!action.empty())
    if (auto found = registry.FindByNamespace(action)) return found;
  return nullptr;
}

// The service understands no header entry: one addressed to it (no role, or the next or
// the ultimate receiver) and marked mustUnderstand gets the MustUnderstand fault.
void RefuseMandatoryHeaders(xmlNode* header, std::string_view envNs) {
  const std::string ns(envNs);
  const auto ns_ = reinterpret_cast<const xmlChar*>(ns.c_str());
  auto prop = [&](xmlNode* n, const char* name) {
    std::string value;
    if (xmlChar* v = xmlGetNsProp(n, reinterpret_cast<const xmlChar*>(name), ns_)) {
      value = reinterpret_cast<const char*>(v);
      xmlFree(v);
    }
    return value;
  };
  for (xmlNode* n = FirstElement(header->children); n; n = FirstElement(n->next)) {
    const std::string must = prop(n, "mustUnderstand");
    if (must != "1" && must != "true") continue;
    const std::string role = envNs == kEnvelope11 ? prop(n, "actor") : prop(n, "role");
    if (!role.empty() && role != "http://schemas.xmlsoap.org/soap/actor/next" &&
        role != "http://www.w3.org/2003/05/soap-envelope/role/next" &&
        role != "http://www.w3.org/2003/05/soap-envelope/role/ultimateReceiver")
      continue;
    std::string name = reinterpret_cast<const char*>(n->name);
    if (std::string_view href = Href(n); !href.empty()) name = "{" + std::string(href) + "}" + name;
    throw Fault{FaultCode::MustUnderstand, "Cabeçalho SOAP não compreendido: " + name};
  }
}

HttpAnswer Run(const Registry& registry, const std::string& path, const std::string& contentType,
               const std::string& soapAction, std::string& body, SoapVersion& version) {
  DocPtr doc = Parse(body, ReadEncoding(contentType, body));
  // The document holds what the call needs: a large body is not kept beside it.
  std::string().swap(body);
  xmlNode* root = xmlDocGetRootElement(doc.get());
  if (!root || !Is(root->name, "Envelope"))
    throw Fault{FaultCode::Client, "Requisição SOAP inválida: o elemento raiz não é um Envelope"};
  std::string_view envNs = Href(root);
  if (envNs == kEnvelope11) {
    version = SoapVersion::V11;
  } else if (envNs == kEnvelope12) {
    version = SoapVersion::V12;
  } else {
    throw Fault{FaultCode::VersionMismatch, "Versão de envelope SOAP não suportada: \"" + std::string(envNs) + "\""};
  }
  xmlNode* soapBody = nullptr;
  for (xmlNode* n = FirstElement(root->children); n && !soapBody; n = FirstElement(n->next)) {
    if (Is(n->name, "Body") && Href(n) == envNs) soapBody = n;
    if (Is(n->name, "Header") && Href(n) == envNs) RefuseMandatoryHeaders(n, envNs);
  }
  if (!soapBody) throw Fault{FaultCode::Client, "Requisição SOAP inválida: envelope sem Body"};
  xmlNode* call = FirstElement(soapBody->children);
  if (!call) throw Fault{FaultCode::Client, "Requisição SOAP inválida: Body vazio"};

  std::string callNs = Href(call);
  auto intf = FindInterface(registry, callNs, path, soapAction, contentType);
  if (!intf)
    throw Fault{FaultCode::Client, callNs.empty() ? "Nenhuma interface registrada atende a requisição"
                                                  : "Nenhuma interface registrada no namespace \"" + callNs + "\""};
  const Operation* op = intf->FindOperation(Name(call));
  if (!op)
    throw Fault{FaultCode::Client,
                "Operação \"" + std::string(Name(call)) + "\" não encontrada na interface " + intf->Name};

  Value request = Decoder(doc.get()).Decode(call, 0);
  doc.reset();  // the names and texts now live in the request

  std::vector<Value> answer;
  const CurrentOperation current(intf->Name, op->Name);
  try {
    std::shared_ptr<void> object = intf->Factory();
    if (!object) throw Exception("Objeto da interface " + intf->Name + " indisponível");
    answer = op->Invoke(object.get(), request);
  } catch (const EInvalidRequest& e) {
    throw Fault{FaultCode::Client, e.Message()};
  } catch (const std::exception& e) {
    const bool memoria = dynamic_cast<const std::bad_alloc*>(&e) || dynamic_cast<const ECallMemory*>(&e);
    throw Fault{FaultCode::Server, CallerMessage(e), memoria ? kSemMemoria : 0};
  }

  std::string out;
  out.reserve(1024);
  OpenEnvelope(out, version);
  out += "<NS1:";
  out += op->Name;
  out += "Response xmlns:NS1=\"";
  AppendEscaped(out, intf->Namespace);
  out += '"';
  for (size_t i = 0; i < op->AnswerNamespaces.size(); ++i) {
    out += " xmlns:NS" + std::to_string(i + 2) + "=\"";
    AppendEscaped(out, op->AnswerNamespaces[i]);
    out += '"';
  }
  out += " SOAP-ENV:encodingStyle=\"";
  out += EncodingNs(version);
  out += "\">";
  Encoder encoder(out, *op, version);
  size_t k = 0;
  if (op->Result && k < answer.size()) encoder.Element("return", *op->Result, answer[k++]);
  for (const ParamInfo& p : op->Params)
    if (p.Dir != ParamDir::In && k < answer.size()) encoder.Element(p.Name, *p.Type, answer[k++]);
  out += "</NS1:";
  out += op->Name;
  out += "Response>";
  out += kCloseEnvelope;
  return HttpAnswer{200, ContentTypeFor(version), std::move(out)};
}

// A fixed table: a thread starting while memory runs short reads it without allocating.
constexpr size_t kMaxPreparers = 8;
std::array<std::atomic<void (*)()>, kMaxPreparers> gPreparers{};
std::mutex gPreparersMutex;

}  // namespace

void AlsoPrepareCallThread(void (*prepare)()) {
  std::lock_guard lock(gPreparersMutex);
  for (auto& slot : gPreparers) {
    void (*given)() = slot.load(std::memory_order_relaxed);
    if (given == prepare) return;
    if (!given) return slot.store(prepare, std::memory_order_release);
  }
  throw std::length_error("Too many call-thread preparers");
}

void PrepareCallThread() {
  // Used here, each registers its destructor with the C library, which allocates for it; a
  // failure there ends the process, so it is done while the thread has memory, not at its
  // first call.
  (void)tCtxt.get();
  (void)tFirstError.size();
  // libxml2 allocates its state for a thread at the thread's first use of it, and a thread
  // that could not get it would read through a null pointer. The library is set up first:
  // threads starting together would otherwise each make its process-wide lock, one of them lost.
  InitLibxml();
  (void)xmlGetGlobalState();
  for (auto& slot : gPreparers)
    if (void (*prepare)() = slot.load(std::memory_order_acquire)) prepare();
}

HttpAnswer Dispatch(const Registry& registry, const std::string& path, const std::string& contentType,
                    const std::string& soapAction, std::string body) {
  InitLibxml();
  // A failed OpenSSL allocation is this call's to tell, not one a call before it met and got over.
  ForgetOpenSSLAllocationFailure();
  // Until the envelope says otherwise, the content type tells the version a fault must use.
  SoapVersion version = contentType.find("application/soap+xml") != std::string::npos ? SoapVersion::V12 : SoapVersion::V11;
  try {
    return Run(registry, path, contentType, soapAction, body, version);
  } catch (const Fault& f) {
    return FaultAnswer(version, f);
  } catch (const std::bad_alloc&) {
    return FaultAnswer(version, Fault{FaultCode::Server, "Memória insuficiente", kSemMemoria});
  } catch (const std::exception& e) {
    // Writing the answer failed (an enumeration value out of range, say): the service's fault.
    return FaultAnswer(version, Fault{FaultCode::Server, CallerMessage(e)});
  } catch (...) {
    return FaultAnswer(version, Fault{FaultCode::Server, "Erro desconhecido ao atender a requisição SOAP"});
  }
}

HttpAnswer Dispatch(const std::string& path, const std::string& contentType, const std::string& soapAction,
                    std::string body) {
  return Dispatch(Registry::Instance(), path, contentType, soapAction, std::move(body));
}

}  // namespace vx::platform::soap
