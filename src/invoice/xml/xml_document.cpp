/*
 * Wraps a libxml2 tree in C++ objects that mirror it, and turns node text into typed values. A
 * load parses the bytes into an xmlDoc and then wraps the root, whose constructor wraps everything
 * below it. From then on each edit has to change both the libxml2 tree and the matching wrapper
 * list, or the two drift apart. The xmlDoc owns the attached nodes; a newly created node is loose
 * (FSolto) and belongs to its wrapper until it is attached. Wrappers hold bare pointers into the
 * tree, so they are dropped before the nodes they point to. The free routines at the end read tag
 * contents and dates and clean XML text by plain substitution.
 */
#include "invoice/xml/xml_document.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <cmath>
#include <istream>
#include <iterator>
#include <ostream>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "invoice/component/dfe_util.h"
#include "platform/text.h"
#include "platform/xml_guard.h"

namespace vx::invoice {

namespace {

// The pointer is borrowed from the string and is valid only while that string lives, which for a
// temporary means the end of the full expression.
const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }
// Null becomes an empty string, so optional libxml2 fields such as a namespace prefix can be
// passed straight in.
std::string S(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

// libxml2 ends its messages with a line break, which is cut so that the text fits in an exception.
std::string UltimoErro() {
  const xmlError* e = xmlGetLastError();
  std::string m = e && e->message ? e->message : "Erro desconhecido do libxml2";
  while (!m.empty() && (m.back() == '\n' || m.back() == '\r')) m.pop_back();
  return m;
}

// Silences libxml2's own error printing, since failures are reported through UltimoErro. Entity
// substitution and DTD loading are separate options and are not requested here.
constexpr int kOpcoesLeitura = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// Returns a document the caller must free, or null when the text does not parse. A given encoding
// overrides the one the XML declares; null lets libxml2 detect it. The previous error is cleared
// first so that an old failure is not taken for this one.
xmlDoc* Ler(const std::string& bytes, const char* encoding) {
  xmlInitParser();
  platform::ClearXmlError();
  xmlDoc* doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, encoding, kOpcoesLeitura);
  // Without memory to read it the document may well be good: never called malformed for it.
  if (!doc && platform::XmlSemMemoria()) throw std::bad_alloc();
  return doc;
}

std::string Dump(xmlNode* node) {
  std::unique_ptr<xmlBuffer, void (*)(xmlBuffer*)> buf(xmlBufferCreate(), xmlBufferFree);
  // The two zeros ask for no indentation level and no formatting, so no line breaks are added to
  // the node's text.
  xmlNodeDump(buf.get(), node->doc, node, 0, 0);
  return std::string(reinterpret_cast<const char*>(xmlBufferContent(buf.get())),
                     static_cast<size_t>(xmlBufferLength(buf.get())));
}

// Every node of the subtree that is in ns `de` moves to `para`.
void TrocarNs(xmlNode* n, xmlNs* de, xmlNs* para) {
  // Walks the siblings and recurses into the children, so callers pass the first child and handle
  // the element itself on their own. Attributes are read only on elements, because the other node
  // types do not have that field.
  for (; n; n = n->next) {
    if (n->ns == de) n->ns = para;
    if (n->type == XML_ELEMENT_NODE) {
      for (xmlAttr* a = n->properties; a; a = a->next)
        if (a->ns == de) a->ns = para;
      TrocarNs(n->children, de, para);
    }
  }
}

// Strict reading for parts of dates and times: empty text, or text that is not a 32-bit number,
// raises EConvertError.
int Numero(const std::string& s) {
  int32_t v = 0;
  if (s.empty() || !core::ApenasNumeros(s) || !core::TryStrToInt(s, v))
    throw platform::EConvertError("'" + s + "' não é um valor inteiro válido");
  return v;
}

// Sorts the letters Y, M and D by their first position in the mask: "dd/mm/yyyy" has D at 0, M at
// 3 and Y at 6, which gives "DMY". A mask without one of the three letters falls back to "YMD".
std::string OrdemDoFormato(const std::string& formato) {
  const std::string f = platform::UpperAscii(formato);
  const size_t y = f.find('Y'), m = f.find('M'), d = f.find('D');
  if (y == std::string::npos || m == std::string::npos || d == std::string::npos) return "YMD";
  std::string ordem = "YMD";
  std::sort(ordem.begin(), ordem.end(), [&](char a, char b) {
    auto pos = [&](char c) { return c == 'Y' ? y : (c == 'M' ? m : d); };
    return pos(a) < pos(b);
  });
  return ordem;
}

// Two readings with different failures. With inteiroComCasas the text must be an integer and
// anything else raises, the empty text included. Otherwise the text carries its own separator,
// `casas` is not used, and empty or unreadable text gives 0.
double LerDecimal(const std::string& conteudo, int casas, bool inteiroComCasas) {
  if (inteiroComCasas) {
    // An integer whose last `casas` digits are the decimals.
    std::string d = conteudo;
    const bool negativo = !d.empty() && d[0] == '-';
    if (negativo) d.erase(0, 1);
    if (d.empty() || !core::ApenasNumeros(d))
      throw platform::EConvertError("'" + conteudo + "' não é um valor inteiro válido");
    // Zeros on the left ensure there are enough digits to split. With two decimals, "5" becomes
    // "05", corte is 0 and the result is 0.05; "12345" has corte 3 and gives 123.45.
    if (d.size() < static_cast<size_t>(casas)) d.insert(0, static_cast<size_t>(casas) - d.size(), '0');
    const size_t corte = d.size() - static_cast<size_t>(casas);
    const double v = std::stod((corte == 0 ? std::string("0") : d.substr(0, corte)) + "." + d.substr(corte));
    return negativo ? -v : v;
  }
  if (conteudo.empty()) return 0;
  std::string t = SubstituirTexto(conteudo, ",", ".");
  // The last separator is the decimal one and the earlier ones are grouping: "1.234,56" becomes
  // "1.234.56" and then "1234.56". A lone separator therefore counts as decimal, so "1.234" is a
  // little over one.
  const size_t ultimo = t.rfind('.');
  if (ultimo != std::string::npos) {
    std::string antes = t.substr(0, ultimo);
    antes.erase(std::remove(antes.begin(), antes.end(), '.'), antes.end());
    t = antes + t.substr(ultimo);
  }
  try {
    size_t usado = 0;
    const double v = std::stod(t, &usado);
    // std::stod stops quietly at the first character it cannot use, so the consumed length is
    // compared to make "12abc" give 0 and not 12.
    return usado == t.size() ? v : 0;
  } catch (...) {
    return 0;
  }
}

// The arguments h, m and s are the offsets of the two-digit parts: 0, 3, 6 for "14:30:05" and 0,
// 2, 4 for "143005". Empty text gives 0 and missing seconds count as zero, but missing minutes
// raise through Numero.
platform::TDateTime LerHora(const std::string& c, size_t h, size_t m, size_t s) {
  if (c.empty()) return 0;
  const int hora = Numero(c.substr(h, 2));
  const int minuto = Numero(c.size() > m ? c.substr(m, 2) : "");
  int segundo = 0;
  const std::string seg = c.size() > s ? c.substr(s, 2) : "";
  if (core::ApenasNumeros(seg) && !seg.empty()) segundo = std::stoi(seg);
  return platform::EncodeTime(hora, minuto, segundo);
}

}  // namespace

// --- lists ----------------------------------------------------------------------------------

TZUZiXmlNode* TZUZiXMLNodeList::Find(const std::string& Name) const {
  // Compares the full name, prefix included, among direct children only; the first match wins and
  // null means none. A child written as "ds:Signature" is not found as "Signature"; FindAnyNs
  // finds it.
  for (const auto& n : FItems)
    if (n->Name() == Name) return n.get();
  return nullptr;
}

TZUZiXmlNode* TZUZiXMLNodeList::FindAnyNs(const std::string& Name) const {
  for (const auto& n : FItems)
    if (n->LocalName() == Name) return n.get();
  return nullptr;
}

// The pointers returned are still owned by the list and dangle once their node is removed.
TZUZiXmlNodeArray TZUZiXMLNodeList::FindAll(const std::string& Name) const {
  TZUZiXmlNodeArray out;
  for (const auto& n : FItems)
    if (n->Name() == Name) out.push_back(n.get());
  return out;
}

TZUZiXmlNodeArray TZUZiXMLNodeList::FindAllAnyNs(const std::string& Name) const {
  TZUZiXmlNodeArray out;
  for (const auto& n : FItems)
    if (n->LocalName() == Name) out.push_back(n.get());
  return out;
}

// Takes ownership of the wrapper only; linking the node into the libxml2 tree is the caller's job.
// The returned pointer survives later insertions because each wrapper has its own heap allocation.
TZUZiXmlNode* TZUZiXMLNodeList::Insert(std::unique_ptr<TZUZiXmlNode> Item) {
  FItems.push_back(std::move(Item));
  return FItems.back().get();
}

// Removes the wrapper and destroys its libxml2 node, so Item and every pointer to something below
// it are dead afterwards.
void TZUZiXMLNodeList::Remove(TZUZiXmlNode* Item) {
  auto it = std::find_if(FItems.begin(), FItems.end(), [&](const auto& p) { return p.get() == Item; });
  if (it == FItems.end()) throw EZUZiXmlException("Item não se encontra na lista.");
  std::unique_ptr<TZUZiXmlNode> wrapper = std::move(*it);
  FItems.erase(it);
  xmlNode* node = wrapper->FXmlNode;
  const bool solto = wrapper->FSolto;
  // The wrapper and its descendants go before the node does. A loose node is freed by this very
  // destructor, which is why the unlink and free below are skipped for it.
  wrapper.reset();
  if (!solto) {
    xmlUnlinkNode(node);
    xmlFreeNode(node);
  }
}

TZUZiXmlAttribute* TZUZiXMLAttributeList::Items(const std::string& AName) const {
  for (const auto& a : FItems)
    if (a->Name() == AName) return a.get();
  return nullptr;
}

TZUZiXmlAttribute* TZUZiXMLAttributeList::Insert(std::unique_ptr<TZUZiXmlAttribute> Item) {
  FItems.push_back(std::move(Item));
  return FItems.back().get();
}

void TZUZiXMLAttributeList::Remove(TZUZiXmlAttribute* Item) {
  auto it = std::find_if(FItems.begin(), FItems.end(), [&](const auto& p) { return p.get() == Item; });
  if (it == FItems.end()) throw EZUZiXmlException("Item não se encontra na lista.");
  // The pointer is taken before the wrapper is erased, and xmlRemoveProp then both unlinks and
  // frees the attribute.
  xmlAttr* attr = (*it)->Internal();
  FItems.erase(it);
  xmlRemoveProp(attr);
}

// SetNamespace only declares the namespace on the element; the xmlSetNs call also puts the element
// in it, so its Name() then carries the prefix, if there is one.
TZUZiXmlNamespace* TZUZiXMLNamespaceList::Add(const std::string& ANamespace, const std::string& APrefix) {
  TZUZiXmlNamespace* ns = FParent->SetNamespace(ANamespace, APrefix);
  xmlSetNs(FParent->Internal(), ns->Internal());
  return ns;
}

TZUZiXmlNamespace* TZUZiXMLNamespaceList::Insert(std::unique_ptr<TZUZiXmlNamespace> Item) {
  FItems.push_back(std::move(Item));
  return FItems.back().get();
}

void TZUZiXMLNamespaceList::Remove(TZUZiXmlNamespace* Item) {
  auto it = std::find_if(FItems.begin(), FItems.end(), [&](const auto& p) { return p.get() == Item; });
  if (it == FItems.end()) throw EZUZiXmlException("Item não se encontra na lista.");
  xmlNs* ns = (*it)->Internal();
  FItems.erase(it);
  xmlNode* elemento = FParent->Internal();
  // Walking the links themselves, not the entries, lets the head and a middle entry be unlinked by
  // the same assignment.
  for (xmlNs** p = &elemento->nsDef; *p; p = &(*p)->next)
    if (*p == ns) {
      *p = ns->next;
      break;
    }
  // Nothing may keep pointing at the released declaration.
  if (elemento->ns == ns) elemento->ns = nullptr;
  for (xmlAttr* a = elemento->properties; a; a = a->next)
    if (a->ns == ns) a->ns = nullptr;
  // Descendants that used the declaration are left without a namespace.
  TrocarNs(elemento->children, ns, nullptr);
  ns->next = nullptr;
  xmlFreeNs(ns);
}

// --- attribute and namespace --------------------------------------------------------------

std::string TZUZiXmlAttribute::Name() const { return S(xmlAttInternal->name); }

// The value is copied first because removing the attribute frees it. libxml2 has no rename here,
// so a new attribute is set under the new name and normally goes to the end of the element's
// attributes.
void TZUZiXmlAttribute::SetName(const std::string& AName) {
  if (AName.empty()) throw EZUZiXmlException("O nome do atributo não pode ser vazio.");
  const std::string valor = Content();
  xmlNode* elemento = FParentNode->Internal();
  xmlRemoveProp(xmlAttInternal);
  xmlAttInternal = xmlSetProp(elemento, X(AName), X(valor));
}

// xmlGetNoNsProp returns an allocated copy, which is released once its text is in the string.
std::string TZUZiXmlAttribute::Content() const {
  xmlChar* v = xmlGetNoNsProp(FParentNode->Internal(), xmlAttInternal->name);
  std::string out = S(v);
  xmlFree(v);
  return out;
}

void TZUZiXmlAttribute::SetContent(const std::string& AContent) {
  xmlAttInternal = xmlSetProp(FParentNode->Internal(), xmlAttInternal->name, X(AContent));
}

std::string TZUZiXmlNamespace::Prefixo() const { return S(xmlNsInternal->prefix); }
std::string TZUZiXmlNamespace::Content() const { return S(xmlNsInternal->href); }
void TZUZiXmlNamespace::SetPrefixo(const std::string& APrefixo) { ReplaceNamespace(Content(), APrefixo); }
void TZUZiXmlNamespace::SetContent(const std::string& AContent) { ReplaceNamespace(AContent, Prefixo()); }

// Swaps in a new declaration at the old one's place in the list and repoints the element, its
// attributes and its descendants before freeing the old one. Skipping any of these would leave a
// pointer to released memory.
void TZUZiXmlNamespace::ReplaceNamespace(const std::string& AHref, const std::string& APrefixo) {
  // Created without an element on purpose: given one, xmlNewNs refuses a prefix the element
  // already declares, which is the case when only the address changes.
  xmlNs* novo = xmlNewNs(nullptr, X(AHref), APrefixo.empty() ? nullptr : X(APrefixo));
  if (!novo) throw EZUZiXmlException("Erro ao adicionar namespace");
  xmlNode* elemento = FParentNode->Internal();
  for (xmlNs** p = &elemento->nsDef; *p; p = &(*p)->next)
    if (*p == xmlNsInternal) {
      novo->next = xmlNsInternal->next;
      *p = novo;
      break;
    }
  if (elemento->ns == xmlNsInternal) elemento->ns = novo;
  for (xmlAttr* a = elemento->properties; a; a = a->next)
    if (a->ns == xmlNsInternal) a->ns = novo;
  TrocarNs(elemento->children, xmlNsInternal, novo);
  xmlNsInternal->next = nullptr;
  xmlFreeNs(xmlNsInternal);
  xmlNsInternal = novo;
}

// --- node ----------------------------------------------------------------------------------

TZUZiXmlNode::TZUZiXmlNode(TZUZiXmlDocument* xmlDoc, xmlNode* AXmlNode)
    : FXmlNode(AXmlNode),
      FXmlDoc(xmlDoc),
      FNamespaceList(std::make_unique<TZUZiXMLNamespaceList>(this)),
      FNodeList(std::make_unique<TZUZiXMLNodeList>(this)),
      FAttributeList(std::make_unique<TZUZiXMLAttributeList>(this)),
      FNamespaceEnumerator(FNamespaceList.get()),
      FChildEnumerator(FNodeList.get()),
      FAttributeEnumerator(FAttributeList.get()) {
  // Both pointers are checked before the node is read. The constructor then recurses, so wrapping
  // the root builds wrappers for the whole tree at once, one call level for each level of depth.
  if (!xmlDoc) throw EZUZiXmlException("XmlDocument não pode ser nulo.");
  if (!AXmlNode) throw EZUZiXmlException("XmlNode não pode ser nulo.");
  // Text, comments and CDATA get a wrapper with empty lists, since attributes and namespace
  // declarations exist only on elements.
  if (AXmlNode->type != XML_ELEMENT_NODE) return;
  for (xmlNode* c = AXmlNode->children; c; c = c->next)
    FNodeList->Insert(std::make_unique<TZUZiXmlNode>(xmlDoc, c));
  for (xmlAttr* a = AXmlNode->properties; a; a = a->next)
    FAttributeList->Insert(std::make_unique<TZUZiXmlAttribute>(this, a));
  for (xmlNs* n = AXmlNode->nsDef; n; n = n->next)
    FNamespaceList->Insert(std::make_unique<TZUZiXmlNamespace>(this, n));
}

TZUZiXmlNode::~TZUZiXmlNode() {
  // Attached nodes belong to the document and are left alone. The child wrappers are destroyed
  // after this line, when a loose parent has already freed their nodes; they are not loose
  // themselves, so they do not touch them.
  if (FSolto && FXmlNode) xmlFreeNode(FXmlNode);
}

std::string TZUZiXmlNode::Name() const {
  const std::string nome = S(FXmlNode->name);
  if (FXmlNode->ns && FXmlNode->ns->prefix) return S(FXmlNode->ns->prefix) + ":" + nome;
  return nome;
}

// Changes the name but not the namespace link: an element in a namespace with prefix "ds" renamed
// to "X" reads back as "ds:X".
void TZUZiXmlNode::SetName(const std::string& AName) {
  if (AName.empty()) throw EZUZiXmlException("O nome do nó não pode ser vazio.");
  xmlNodeSetName(FXmlNode, X(AName));
}

// Cuts at the colon of the full name, so it works both for a prefix that comes from a namespace
// and for one written into the tag name itself.
std::string TZUZiXmlNode::LocalName() const {
  const std::string nome = Name();
  const size_t p = nome.find(':');
  return p == std::string::npos ? nome : nome.substr(p + 1);
}

// Joins the text of all descendants: <a>x<b>y</b></a> gives "xy".
std::string TZUZiXmlNode::Content() const {
  xmlChar* c = xmlNodeGetContent(FXmlNode);
  std::string out = S(c);
  xmlFree(c);
  return out;
}

// Adds to what the node already holds: "a" and then "b" leaves "ab". Plain text goes in raw and is
// escaped when the document is written.
void TZUZiXmlNode::SetContent(const std::string& AContent) {
  if (AContent.find("CDATA") != std::string::npos) {
    const size_t ini = AContent.find("<![CDATA[");
    // The text between the markers is put in a CDATA node: for "<![CDATA[a<b]]>" ini is 0, de is 9
    // and fim is 12, leaving "a<b". Text that mentions CDATA without the opening marker is taken
    // from its start.
    const size_t fim = AContent.find("]]>", ini == std::string::npos ? 0 : ini);
    const size_t de = ini == std::string::npos ? 0 : ini + 9;
    AppendChild(FXmlDoc->CreateCDATA(AContent.substr(de, fim == std::string::npos ? std::string::npos : fim - de)));
    return;
  }
  xmlNodeAddContent(FXmlNode, X(AContent));
  // A new text node gets its wrapper; text merged into a wrapped one already has it.
  xmlNode* ultimo = FXmlNode->last;
  if (ultimo && (FNodeList->Count() == 0 || FNodeList->Items(FNodeList->Count() - 1)->FXmlNode != ultimo))
    FNodeList->Insert(std::make_unique<TZUZiXmlNode>(FXmlDoc, ultimo));
}

std::string TZUZiXmlNode::OuterXml() const { return Dump(FXmlNode); }

std::string TZUZiXmlNode::InnerXml() const {
  std::string out;
  for (xmlNode* c = FXmlNode->children; c; c = c->next) out += Dump(c);
  return out;
}

TZUZiXmlNodeType TZUZiXmlNode::NodeType() const {
  const int t = static_cast<int>(FXmlNode->type);
  // The cast relies on TZUZiXmlNodeType using the same numbers as libxml2's xmlElementType;
  // anything outside 1 to 21 becomes ntUnknown.
  return t >= 1 && t <= 21 ? static_cast<TZUZiXmlNodeType>(t) : TZUZiXmlNodeType::ntUnknown;
}

TZUZiXmlNode* TZUZiXmlNode::AddChild(const std::string& AName, const std::string& ANamespace,
                                     const std::string& APrefix) {
  return AppendChild(FXmlDoc->CreateElement(AName, ANamespace, APrefix));
}

// Ownership moves to the tree once xmlAddChild succeeds. On failure the node is still loose and is
// freed with its wrapper, and the caller gets null.
TZUZiXmlNode* TZUZiXmlNode::AppendChild(std::unique_ptr<TZUZiXmlNode> ANode) {
  if (!ANode || !ANode->FXmlNode) return nullptr;
  xmlNode* adicionado = xmlAddChild(FXmlNode, ANode->FXmlNode);
  if (!adicionado) return nullptr;
  ANode->FSolto = false;
  // When libxml2 merges two text nodes it frees the one passed in, so the old pointer must be
  // dropped. The existing wrapper of the merged text is returned if there is one; otherwise this
  // wrapper is pointed at the merged node.
  if (adicionado != ANode->FXmlNode) {
    // Merged into the text node before it, which libxml2 keeps.
    ANode->FXmlNode = nullptr;
    if (FNodeList->Count() > 0 && FNodeList->Items(FNodeList->Count() - 1)->FXmlNode == adicionado)
      return FNodeList->Items(FNodeList->Count() - 1);
    ANode->FXmlNode = adicionado;
  }
  ANode->FXmlDoc = FXmlDoc;
  return FNodeList->Insert(std::move(ANode));
}

// The surrounding element lets the fragment hold several top-level elements, which a document may
// not. Only elements are taken: "<x/>t<y/>" adds x and y and drops the text between them.
void TZUZiXmlNode::ImportXml(const std::string& AXmlString) {
  if (AXmlString.empty()) return;
  std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> temp(Ler("<a>" + AXmlString + "</a>", "UTF-8"), xmlFreeDoc);
  if (!temp) throw EZUZiXmlException(UltimoErro());
  for (xmlNode* c = xmlDocGetRootElement(temp.get())->children; c; c = c->next) {
    if (c->type != XML_ELEMENT_NODE) continue;
    // A deep copy into this document is needed because the temporary one, with all its nodes, is
    // freed on return.
    xmlNode* copia = xmlDocCopyNode(c, FXmlDoc->Internal(), 1);
    if (!copia) throw EZUZiXmlException(UltimoErro());
    xmlAddChild(FXmlNode, copia);
    FNodeList->Insert(std::make_unique<TZUZiXmlNode>(FXmlDoc, copia));
  }
}

// For an existing name, xmlSetProp updates the attribute in place and returns it, so its wrapper
// is looked up first; a second wrapper for the same attribute would be left dangling by a removal.
TZUZiXmlAttribute* TZUZiXmlNode::SetAttribute(const std::string& AName, const std::string& AContent) {
  xmlAttr* attr = xmlSetProp(FXmlNode, X(AName), X(AContent));
  if (!attr) throw EZUZiXmlException("Erro ao adicionar atributo");
  for (size_t i = 0; i < FAttributeList->Count(); ++i)
    if (FAttributeList->ItemAt(i)->Internal() == attr) return FAttributeList->ItemAt(i);
  return FAttributeList->Insert(std::make_unique<TZUZiXmlAttribute>(this, attr));
}

// Declares the namespace on the element without moving the element into it. A blank prefix makes
// it the default declaration. libxml2 returns null when this element already declares the prefix,
// and that raises.
TZUZiXmlNamespace* TZUZiXmlNode::SetNamespace(const std::string& AHref, const std::string& APrefix) {
  if (platform::Trim(AHref).empty()) throw EZUZiXmlException("Erro Namespace não pode ser vazio ou nulo");
  xmlNs* ns = xmlNewNs(FXmlNode, X(AHref), platform::Trim(APrefix).empty() ? nullptr : X(APrefix));
  if (!ns) throw EZUZiXmlException("Erro ao adicionar namespace");
  return FNamespaceList->Insert(std::make_unique<TZUZiXmlNamespace>(this, ns));
}

// The position is kept in the node and not by the caller, so two loops over the same node's
// children would advance each other. The attribute and namespace versions work the same way, each
// with its own enumerator.
bool TZUZiXmlNode::GetNextChild(TZUZiXmlNode*& ANode) {
  const bool ok = FChildEnumerator.MoveNext();
  ANode = ok ? FChildEnumerator.GetCurrent() : nullptr;
  return ok;
}

bool TZUZiXmlNode::GetNextAttribute(TZUZiXmlAttribute*& AAttribute) {
  const bool ok = FAttributeEnumerator.MoveNext();
  AAttribute = ok ? FAttributeEnumerator.GetCurrent() : nullptr;
  return ok;
}

bool TZUZiXmlNode::GetNextNamespace(TZUZiXmlNamespace*& ANamespace) {
  const bool ok = FNamespaceEnumerator.MoveNext();
  ANamespace = ok ? FNamespaceEnumerator.GetCurrent() : nullptr;
  return ok;
}

int32_t TZUZiXmlNode::AsInteger() const { return core::StrToInt(Content()); }
double TZUZiXmlNode::AsDouble() const { return core::StrToFloat(Content()); }
// Format supplies only the order of day, month and year; separators and the time are worked out
// from the text.
platform::TDateTime TZUZiXmlNode::AsDateTime(const std::string& Format) const {
  return LerDataHoraXml(Content(), OrdemDoFormato(Format));
}
// A date-time counts days, with the time as the fraction: 45000.75 splits into the date 45000 here
// and 0.75, which is 18:00, in AsTime.
platform::TDateTime TZUZiXmlNode::AsDate(const std::string& Format) const {
  return std::floor(AsDateTime(Format).Value);
}
platform::TDateTime TZUZiXmlNode::AsTime(const std::string& Format) const {
  const double v = AsDateTime(Format).Value;
  return v - std::floor(v);
}

// --- document -------------------------------------------------------------------------------

TZUZiXmlDocument::TZUZiXmlDocument(const std::string& AName, const std::string& APrefix,
                                   const std::string& ANamespace) {
  // An empty name leaves the document without a root, to be filled by a load or by SetRootElement.
  xmlInitParser();
  xmlDocInternal = xmlNewDoc(X("1.0"));
  if (!AName.empty()) {
    xmlNode* raiz = xmlNewDocNode(xmlDocInternal, nullptr, X(AName), nullptr);
    xmlDocSetRootElement(xmlDocInternal, raiz);
    xmlRootElement = std::make_unique<TZUZiXmlNode>(this, raiz);
    if (!ANamespace.empty()) xmlRootElement->SetNamespace(ANamespace, APrefix);
  }
}

TZUZiXmlDocument::~TZUZiXmlDocument() {
  xmlRootElement.reset();
  xmlFreeDoc(xmlDocInternal);
}

void TZUZiXmlDocument::RaizeExceptionTratandoNaoCarregamentoDLL() const { throw EZUZiXmlException(UltimoErro()); }

// Takes ownership of ADoc. A null document raises before anything is released, so a failed parse
// keeps the previous content; on success, pointers to earlier nodes are dead.
void TZUZiXmlDocument::Carregar(xmlDoc* ADoc) {
  if (!ADoc) RaizeExceptionTratandoNaoCarregamentoDLL();
  xmlRootElement.reset();
  xmlFreeDoc(xmlDocInternal);
  xmlDocInternal = ADoc;
  xmlNode* raiz = xmlDocGetRootElement(ADoc);
  if (!raiz) throw EZUZiXmlException(UltimoErro());
  xmlRootElement = std::make_unique<TZUZiXmlNode>(this, raiz);
}

// The string is read as UTF-8 whatever its declaration says, while files and streams pass no
// encoding and let libxml2 detect it.
void TZUZiXmlDocument::LoadFromXml(const std::string& AXmlDocument) { Carregar(Ler(AXmlDocument, "UTF-8")); }

void TZUZiXmlDocument::LoadFromFile(const std::string& AFilename) {
  xmlInitParser();
  platform::ClearXmlError();
  Carregar(xmlReadFile(AFilename.c_str(), nullptr, kOpcoesLeitura));
}

void TZUZiXmlDocument::LoadFromStream(std::istream& AStream) {
  const std::string bytes((std::istreambuf_iterator<char>(AStream)), std::istreambuf_iterator<char>());
  Carregar(Ler(bytes, nullptr));
}

std::string TZUZiXmlDocument::Xml() const {
  std::unique_ptr<xmlBuffer, void (*)(xmlBuffer*)> buf(xmlBufferCreate(), xmlBufferFree);
  xmlSaveCtxt* ctx = xmlSaveToBuffer(buf.get(), "UTF-8", static_cast<int>(FSaveOptions));
  if (!ctx) throw EZUZiXmlException(UltimoErro());
  const long r = xmlSaveDoc(ctx, xmlDocInternal);
  // Closing flushes the rest into the buffer, so it must come before the buffer is read, and
  // before the error check so that the context is also released on failure.
  xmlSaveClose(ctx);
  if (r < 0) throw EZUZiXmlException(UltimoErro());
  return std::string(reinterpret_cast<const char*>(xmlBufferContent(buf.get())),
                     static_cast<size_t>(xmlBufferLength(buf.get())));
}

void TZUZiXmlDocument::SaveToFile(const std::string& AFilename) const {
  xmlSaveCtxt* ctx = xmlSaveToFilename(AFilename.c_str(), "UTF-8", static_cast<int>(FSaveOptions));
  if (!ctx) throw EZUZiXmlException(UltimoErro());
  const long r = xmlSaveDoc(ctx, xmlDocInternal);
  // The close runs first in the condition, so the context is released even when saving failed. Its
  // result counts because the last bytes are written only at that point, and a write error may
  // first show there.
  if (xmlSaveClose(ctx) < 0 || r < 0) throw EZUZiXmlException(UltimoErro());
}

void TZUZiXmlDocument::SaveToStream(std::ostream& AStream) const { AStream << Xml(); }

// The element is not in the tree until AppendChild or SetRootElement takes it. It must not outlive
// this document, because libxml2 consults the node's document when freeing it.
std::unique_ptr<TZUZiXmlNode> TZUZiXmlDocument::CreateElement(const std::string& AName, const std::string& ANamespace,
                                                              const std::string& APrefix) {
  auto node = std::make_unique<TZUZiXmlNode>(this, xmlNewDocNode(xmlDocInternal, nullptr, X(AName), nullptr));
  // Marked loose before the namespace is declared, so that the node is freed if SetNamespace
  // raises.
  node->FSolto = true;
  if (!ANamespace.empty()) node->SetNamespace(ANamespace, APrefix);
  return node;
}

std::unique_ptr<TZUZiXmlNode> TZUZiXmlDocument::CreateCDATA(const std::string& AContent) {
  auto node = std::make_unique<TZUZiXmlNode>(
      this, xmlNewCDataBlock(xmlDocInternal, X(AContent), static_cast<int>(AContent.size())));
  node->FSolto = true;
  return node;
}

void TZUZiXmlDocument::SetRootElement(std::unique_ptr<TZUZiXmlNode> ARootNode) {
  xmlRootElement.reset();
  if (!ARootNode) return;
  // libxml2 hands back the former root, which is no longer part of the document and has to be
  // freed here. The comparison below avoids freeing the node just installed when it was already
  // the root.
  xmlNode* anterior = xmlDocSetRootElement(xmlDocInternal, ARootNode->FXmlNode);
  ARootNode->FSolto = false;
  if (anterior && anterior != ARootNode->FXmlNode) {
    xmlUnlinkNode(anterior);
    xmlFreeNode(anterior);
  }
  xmlRootElement = std::move(ARootNode);
}

// Keeps the document itself, ready for a new root. The unlink is needed because xmlFreeNode does
// not detach the node from the document that points to it.
void TZUZiXmlDocument::Clear() {
  xmlRootElement.reset();
  if (xmlNode* raiz = xmlDocGetRootElement(xmlDocInternal)) {
    xmlUnlinkNode(raiz);
    xmlFreeNode(raiz);
  }
}

std::string TZUZiXmlDocument::Name() const { return xmlDocInternal && xmlDocInternal->name ? xmlDocInternal->name : ""; }

// --- free routines -------------------------------------------------------------------------

platform::Seam<TObterConteudoTagProc>& OnObterConteudoTag() {
  // A single hook shared by the whole process, created on first use.
  static platform::Seam<TObterConteudoTagProc> seam("OnObterConteudoTag não definido");
  return seam;
}

std::string ObterConteudoTag(const TZUZiXmlAttribute* AAtt) { return AAtt ? platform::Trim(AAtt->Content()) : ""; }

// A null node reads as empty content, which gives "", 0, a zero date or false according to the
// kind. A hook that returns true replaces the built-in conversion; if it returns false, its value
// is ignored and the switch decides.
TZUZiConteudo ObterConteudoTag(const TZUZiXmlNode* ANode, TZUZiTipoCampo Tipo) {
  const std::string conteudo = ANode ? platform::Trim(ANode->Content()) : "";
  const bool inteiroComCasas = ANode && ANode->FloatIsIntString();
  if (const TObterConteudoTagProc gancho = OnObterConteudoTag().Get()) {
    TZUZiConteudo valor;
    if (gancho(ANode, Tipo, conteudo, valor)) return valor;
  }
  using T = TZUZiTipoCampo;
  switch (Tipo) {
    case T::tcStr:
    case T::tcEsp:
    case T::tcStrOrig:
    case T::tcNumStr: return conteudo;
    case T::tcInt: {
      int32_t v = 0;
      const std::string d = core::TrazSomenteNumeros(conteudo);
      // Content without digits, or with too many for the type, gives 0 and raises nothing, unlike
      // the dates and times below.
      return d.empty() || !core::TryStrToInt(d, v) ? int32_t{0} : v;
    }
    case T::tcInt64: {
      int64_t v = 0;
      const std::string d = core::TrazSomenteNumeros(conteudo);
      return d.empty() || !core::TryStrToInt64(d, v) ? int64_t{0} : v;
    }
    case T::tcDe2: return LerDecimal(conteudo, 2, inteiroComCasas);
    case T::tcDe3: return LerDecimal(conteudo, 3, inteiroComCasas);
    case T::tcDe4: return LerDecimal(conteudo, 4, inteiroComCasas);
    case T::tcDe5: return LerDecimal(conteudo, 5, inteiroComCasas);
    case T::tcDe6: return LerDecimal(conteudo, 6, inteiroComCasas);
    case T::tcDe7: return LerDecimal(conteudo, 7, inteiroComCasas);
    case T::tcDe8: return LerDecimal(conteudo, 8, inteiroComCasas);
    case T::tcDe10: return LerDecimal(conteudo, 10, inteiroComCasas);
    case T::tcHor: return LerHora(conteudo, 0, 3, 6);
    case T::tcHorCFe: return LerHora(conteudo, 0, 2, 4);
    case T::tcDat:
    case T::tcDatHor:
    case T::tcDatCFe:
    case T::tcDatHorCFe: return conteudo.empty() ? platform::TDateTime(0) : LerDataHoraXml(conteudo, "YMD");
    // The order decides between readings of the same text: "03/04/2024" is 3 April here and 4
    // March for tcDatUSA.
    case T::tcDatVcto: return conteudo.empty() ? platform::TDateTime(0) : LerDataHoraXml(conteudo, "DMY");
    case T::tcDatUSA: return conteudo.empty() ? platform::TDateTime(0) : LerDataHoraXml(conteudo, "MDY");
    case T::tcBool: return !conteudo.empty() && platform::LowerAscii(conteudo) == "true";
  }
  throw platform::Exception("Node <" + (ANode ? ANode->Name() : std::string()) + "> com conteúdo inválido. " +
                            conteudo);
}

// An empty CNPJ counts as absent, so the CPF is then tried. Both are looked up among the direct
// children and without a prefix.
std::string ObterConteudoTagCNPJCPF(TZUZiXmlNode* ANode) {
  if (!ANode) return "";
  TZUZiXmlNode* cnpj = ANode->Childrens().Find("CNPJ");
  std::string valor = cnpj ? platform::Trim(cnpj->Content()) : "";
  if (valor.empty()) {
    TZUZiXmlNode* cpf = ANode->Childrens().Find("CPF");
    valor = cpf ? platform::Trim(cpf->Content()) : "";
  }
  return valor;
}

// Normalises the text to three date parts separated by '/', reads them in the order AOrdem gives,
// and adds the time. AOrdem must hold the letters Y, M and D. Invalid parts raise EConvertError.
platform::TDateTime LerDataHoraXml(const std::string& AValor, const std::string& AOrdem) {
  std::string s = platform::UpperAscii(platform::Trim(AValor));
  static const std::pair<const char*, const char*> meses[] = {
      {"JAN", "01"}, {"FEB", "02"}, {"FEV", "02"}, {"MAR", "03"}, {"APR", "04"}, {"ABR", "04"},
      {"MAY", "05"}, {"MAI", "05"}, {"JUN", "06"}, {"JUL", "07"}, {"AUG", "08"}, {"AGO", "08"},
      {"SEP", "09"}, {"SET", "09"}, {"OCT", "10"}, {"OUT", "10"}, {"NOV", "11"}, {"DEC", "12"},
      {"DEZ", "12"}};
  // Must run before the search for 'T' below, because OCT, OUT and SET contain that letter:
  // "05-OCT-2024" becomes "05-10-2024" and is not cut in the month.
  for (const auto& [nome, numero] : meses) s = SubstituirTexto(s, nome, numero);
  s = SubstituirTexto(s, "Z", "");
  size_t corte = s.find('T');
  if (corte == std::string::npos) corte = s.find(' ');
  std::string data = corte == std::string::npos ? s : s.substr(0, corte);
  std::string hora = corte == std::string::npos ? "" : s.substr(corte + 1);
  // Ten characters cover a full date and drop a zone glued to it: "2024-01-31-03:00" leaves
  // "2024/01/31".
  data = SubstituirTexto(data.substr(0, 10), "-", "/");
  // Compact forms get separators: "20240131" becomes "2024/01/31" and "202401" becomes "2024/01",
  // which the line after next completes with the first day of the month.
  if (data.size() == 8 && core::ApenasNumeros(data)) data = data.substr(0, 4) + "/" + data.substr(4, 2) + "/" + data.substr(6);
  if (data.size() == 6 && core::ApenasNumeros(data)) data = data.substr(0, 4) + "/" + data.substr(4, 2);
  if (data.size() == 6 || data.size() == 7) data += "/01";
  std::vector<std::string> partes;
  // The loop also runs at the end of the text, so a trailing '/' yields an empty part, which
  // Numero refuses.
  for (size_t i = 0, p; i <= data.size(); i = p + 1) {
    p = data.find('/', i);
    if (p == std::string::npos) p = data.size();
    partes.push_back(data.substr(i, p - i));
  }
  if (partes.size() != 3) throw platform::EConvertError("'" + AValor + "' não é uma data válida");
  int ano = 0, mes = 0, dia = 0;
  for (size_t i = 0; i < 3; ++i) {
    const char campo = AOrdem[i];
    // Year "0000" stands for no date and returns 0 at once; with the year first, "0000-00-00"
    // never reaches the checks on month and day.
    if (campo == 'Y' && partes[i] == "0000") return 0;
    const int v = Numero(partes[i]);
    (campo == 'Y' ? ano : campo == 'M' ? mes : dia) = v;
  }
  // The zone is discarded, not applied: "10:20:30-03:00" stays 10:20:30. A fraction of a second is
  // dropped next.
  const size_t fuso = hora.find_first_of("-+ ");
  if (fuso != std::string::npos) hora = hora.substr(0, fuso);
  const size_t fracao = hora.find('.');
  if (fracao != std::string::npos) hora = hora.substr(0, fracao);
  int h = 0, mi = 0, se = 0;
  if (!hora.empty()) {
    std::vector<std::string> t;
    for (size_t i = 0, p; i <= hora.size(); i = p + 1) {
      p = hora.find(':', i);
      if (p == std::string::npos) p = hora.size();
      t.push_back(hora.substr(i, p - i));
    }
    h = Numero(t[0]);
    if (t.size() > 1) mi = Numero(t[1]);
    if (t.size() > 2) se = Numero(t[2]);
  }
  return platform::EncodeDate(ano, mes, dia).Value + platform::EncodeTime(h, mi, se).Value;
}

std::string RemoverIdentacao(const std::string& aXML) {
  std::string s = SubstituirTexto(SubstituirTexto(aXML, "\r", ""), "\n", "");
  // Repeats until a pass changes nothing, since one substitution may take only one blank from a
  // run. Blanks at the edges of a value go too: "<a> x </a>" becomes "<a>x</a>".
  for (std::string antes; antes != s;) {
    antes = s;
    s = SubstituirTexto(SubstituirTexto(s, " <", "<"), "> ", ">");
  }
  return s;
}

// Only the angle brackets are escaped; '&' and quotes stay as they are.
std::string XmlToStr(const std::string& aXML) { return SubstituirTexto(SubstituirTexto(aXML, "<", "&lt;"), ">", "&gt;"); }

std::string StrToXml(const std::string& aXML) {
  return SubstituirTexto(SubstituirTexto(SubstituirTexto(aXML, "&lt;", "<"), "&gt;", ">"), "&quot;", "\"");
}

std::string IncluirCDATA(const std::string& aXML) { return "<![CDATA[" + aXML + "]]>"; }
std::string RemoverCDATA(const std::string& aXML) { return SubstituirTexto(SubstituirTexto(aXML, "<![CDATA[", ""), "]]>", ""); }

// Works on the text of tags only, so xmlns declarations and prefixed attributes stay. Each prefix
// must include its colon: "m:" turns "<m:a>" into "<a>", whereas a bare "m" would also cut "<mod>"
// to "<od>".
std::string RemoverPrefixos(const std::string& aXML, const std::vector<std::string>& APrefixo) {
  std::string s = aXML;
  for (const auto& p : APrefixo) s = SubstituirTexto(SubstituirTexto(s, "<" + p, "<"), "</" + p, "</");
  return s;
}

std::string RemoverPrefixosDesnecessarios(const std::string& aXML) {
  return RemoverPrefixos(aXML, {"ns1:", "ns2:", "ns3:", "ns4:", "ns5:", "tc:", "ii:", "p1:", "nfse:", "m:"});
}

std::string RemoverCaracteresDesnecessarios(const std::string& aXML) {
  // Line breaks go first so that a br tag split by one is still recognised in the next step.
  std::string s = SubstituirTexto(aXML, "\n", "");
  s = SubstituirTexto(SubstituirTexto(s, "<br >", ";"), "<br>", ";");
  for (const char* r : {"&#xD;", "&#xd;", "&amp;lt;", "&amp;gt;", "&#13;", "\t", "\n", "\r"}) s = SubstituirTexto(s, r, "");
  return s;
}

std::string NormatizarBoolean(const std::string& aBool) {
  // Anything but "true" in any case gives "False", "1" included.
  return platform::LowerAscii(aBool) == "true" ? "True" : "False";
}

std::string TipoAmbienteToStr(TZUZiTipoAmbiente AValue) {
  return AValue == TZUZiTipoAmbiente::taHomologacao ? "2" : "1";
}

TZUZiTipoAmbiente StrToTipoAmbiente(bool& ok, const std::string& AValue) {
  // Callers must look at ok: an unknown value still returns taProducao, the same result as "1".
  ok = AValue == "1" || AValue == "2";
  return AValue == "2" ? TZUZiTipoAmbiente::taHomologacao : TZUZiTipoAmbiente::taProducao;
}

}  // namespace vx::invoice
