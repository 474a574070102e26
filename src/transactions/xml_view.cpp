#include "transactions/xml_view.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <cstring>
#include <memory>

#include "platform/text.h"
#include "platform/xml_guard.h"

namespace vx::transactions {

namespace {

const char* C(const xmlChar* s) { return reinterpret_cast<const char*>(s); }

bool MesmoNome(const xmlChar* pNome, std::string_view pProcurado) {
  return pNome && std::strncmp(C(pNome), pProcurado.data(), pProcurado.size()) == 0 && pNome[pProcurado.size()] == 0;
}

// Below the root a child is looked up within its parent's namespace; no namespace on both
// sides counts as the same one.
bool MesmoNamespace(const xmlNs* a, const xmlNs* b) {
  const xmlChar* ha = a ? a->href : nullptr;
  const xmlChar* hb = b ? b->href : nullptr;
  if (!ha || !*ha) return !hb || !*hb;
  return hb && xmlStrcasecmp(ha, hb) == 0;
}

bool EhFilho(const xmlNode* pPai, const xmlNode* pNo, std::string_view pNome) {
  return pNo->type == XML_ELEMENT_NODE && MesmoNome(pNo->name, pNome) && MesmoNamespace(pNo->ns, pPai->ns);
}

xmlNode* Filho(xmlNode* pPai, std::string_view pNome) {
  if (!pPai) return nullptr;
  for (xmlNode* n = pPai->children; n; n = n->next)
    if (EhFilho(pPai, n, pNome)) return n;
  return nullptr;
}

std::string Conteudo(const xmlNode* pNo) {
  std::unique_ptr<xmlChar, decltype(xmlFree)> s(xmlNodeGetContent(pNo), xmlFree);
  return s ? C(s.get()) : "";
}

std::string Serializa(xmlNode* pNo) {
  std::unique_ptr<xmlBuffer, void (*)(xmlBuffer*)> buf(xmlBufferCreate(), xmlBufferFree);
  if (!buf) throw EXMLTransacao("Memória insuficiente para escrever o XML");
  xmlNodeDump(buf.get(), pNo->doc, pNo, 0, 0);
  return std::string(C(xmlBufferContent(buf.get())), static_cast<size_t>(xmlBufferLength(buf.get())));
}

void InicializaLibxml() {
  static const bool feito = [] {
    xmlInitParser();
    return true;
  }();
  (void)feito;
}

// What one parse learns through the parser's callbacks.
struct TEstadoLeitura {
  bool Doctype = false;
  std::string PrimeiroErro;
};

// Refused as soon as it starts, so no entity declaration is ever read.
void RecusaDoctype(void* pCtx, const xmlChar*, const xmlChar*, const xmlChar*) {
  auto* ctxt = static_cast<xmlParserCtxt*>(pCtx);
  static_cast<TEstadoLeitura*>(ctxt->_private)->Doctype = true;
  xmlStopParser(ctxt);
}

// The first message says what went wrong; the later ones may only tell what followed from it.
void GuardaErro(void* pCtx, xmlError* pErro) {
  auto* ctxt = static_cast<xmlParserCtxt*>(pCtx);
  auto* estado = static_cast<TEstadoLeitura*>(ctxt->_private);
  if (estado->PrimeiroErro.empty() && pErro && pErro->message)
    estado->PrimeiroErro = "(linha " + std::to_string(pErro->line) + "): " + platform::TrimRight(pErro->message);
}

}  // namespace

// --- TXMLView ----------------------------------------------------------------------------------

std::string TXMLView::Nome() const { return FNo ? C(FNo->name) : ""; }

std::string TXMLView::XML() const { return FNo ? Serializa(FNo) : ""; }

std::string TXMLView::Atributo(std::string_view pNome) const {
  if (!FNo) return "";
  if (pNome == "xmlns") {
    for (const xmlNs* ns = FNo->nsDef; ns; ns = ns->next)
      if (!ns->prefix) return ns->href ? C(ns->href) : "";
    return "";
  }
  for (const xmlAttr* a = FNo->properties; a; a = a->next)
    if (MesmoNome(a->name, pNome)) return Conteudo(reinterpret_cast<const xmlNode*>(a));
  return "";
}

std::string TXMLView::Texto(std::string_view pNome) const {
  const xmlNode* n = Filho(FNo, pNome);
  if (!n || !n->children) return "";
  const xmlNode* unico = n->children;
  if (unico->next || (unico->type != XML_TEXT_NODE && unico->type != XML_CDATA_SECTION_NODE))
    throw EXMLTransacao("O elemento \"" + std::string(pNome) + "\" não contém apenas texto");
  return unico->content ? C(unico->content) : "";
}

TXMLView TXMLView::Elemento(std::string_view pNome) const { return TXMLView(Filho(FNo, pNome)); }

int TXMLView::ContaItens(std::string_view pTag) const {
  if (!FNo) return 0;
  int total = 0;
  for (const xmlNode* n = FNo->children; n; n = n->next)
    if (EhFilho(FNo, n, pTag)) ++total;
  return total;
}

std::vector<TXMLView> TXMLView::Itens(std::string_view pTag) const {
  std::vector<TXMLView> itens;
  if (FNo)
    for (xmlNode* n = FNo->children; n; n = n->next)
      if (EhFilho(FNo, n, pTag)) itens.emplace_back(n);
  return itens;
}

TXMLView TXMLView::Item(std::string_view pTag, int pIndice) const {
  if (FNo && pIndice >= 0) {
    int i = 0;
    for (xmlNode* n = FNo->children; n; n = n->next)
      if (EhFilho(FNo, n, pTag) && i++ == pIndice) return TXMLView(n);
  }
  throw EXMLTransacao("Índice da lista fora dos limites");
}

void TXMLView::DefineTexto(std::string_view pNome, const std::string& pValor) {
  if (!FNo) throw EXMLTransacao("O elemento de \"" + std::string(pNome) + "\" não existe no documento");
  const std::string nome(pNome);
  xmlNode* n = Filho(FNo, pNome);
  if (!n) n = xmlNewChild(FNo, FNo->ns, reinterpret_cast<const xmlChar*>(nome.c_str()), nullptr);
  if (!n) throw EXMLTransacao("Memória insuficiente para escrever o XML");
  while (xmlNode* c = n->children) {
    xmlUnlinkNode(c);
    xmlFreeNode(c);
  }
  xmlAddChild(n, xmlNewText(reinterpret_cast<const xmlChar*>(pValor.c_str())));
}

void TXMLView::DefineAtributo(std::string_view pNome, const std::string& pValor) {
  if (!FNo) throw EXMLTransacao("O elemento de \"" + std::string(pNome) + "\" não existe no documento");
  const std::string nome(pNome);
  xmlSetProp(FNo, reinterpret_cast<const xmlChar*>(nome.c_str()), reinterpret_cast<const xmlChar*>(pValor.c_str()));
}

// --- TXMLDocumento -----------------------------------------------------------------------------

TXMLDocumento::TXMLDocumento(const std::string& pTexto) {
  if (pTexto.size() > static_cast<size_t>(INT_MAX)) throw EXMLTransacao("Documento XML grande demais");
  if (std::string recusa = platform::XmlGuard(pTexto); !recusa.empty()) throw EXMLTransacao(recusa);
  InicializaLibxml();
  std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxt*)> ctxt(xmlNewParserCtxt(), xmlFreeParserCtxt);
  if (!ctxt) throw EXMLTransacao("Memória insuficiente para ler o XML");
  TEstadoLeitura estado;
  ctxt->_private = &estado;
  ctxt->sax->internalSubset = &RecusaDoctype;
  ctxt->sax->serror = &GuardaErro;
  const int opcoes = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  FDoc = xmlCtxtReadMemory(ctxt.get(), pTexto.data(), static_cast<int>(pTexto.size()), nullptr, "UTF-8", opcoes);
  if (estado.Doctype) {
    if (FDoc) xmlFreeDoc(FDoc);
    throw EXMLTransacao("DOCTYPE não é permitido no XML");
  }
  // A limit of the parser (a text over its size limit) stops it with what was read still
  // well-formed: that is not the whole document, so it is refused as well.
  if (!FDoc || !ctxt->wellFormed || ctxt->errNo != XML_ERR_OK || !xmlDocGetRootElement(FDoc)) {
    if (FDoc) xmlFreeDoc(FDoc);
    throw EXMLTransacao(estado.PrimeiroErro.empty() ? "XML malformado" : "XML malformado " + estado.PrimeiroErro);
  }
}

TXMLDocumento::~TXMLDocumento() {
  if (FDoc) xmlFreeDoc(FDoc);
}

TXMLView TXMLDocumento::Raiz() const { return TXMLView(xmlDocGetRootElement(FDoc)); }

std::string TXMLDocumento::XML() const {
  xmlChar* mem = nullptr;
  int tamanho = 0;
  xmlDocDumpMemoryEnc(FDoc, &mem, &tamanho, "UTF-8");
  std::unique_ptr<xmlChar, decltype(xmlFree)> guarda(mem, xmlFree);
  return mem ? std::string(C(mem), static_cast<size_t>(tamanho)) : "";
}

}  // namespace vx::transactions
