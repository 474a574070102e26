#include "transactions/xml_view.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>

#include "platform/soap/call_memory.h"
#include "platform/text.h"
#include "platform/xml_guard.h"

namespace vx::transactions {

// The index of one element's children: a run of the document's entries holding the element
// children in the element's namespace, sorted by a hash of the name and, among equal hashes,
// in document order, so the first of equal names is the first of its run.
struct TIndiceFilhos {
  uint32_t Inicio = 0;
  uint32_t Tamanho = 0;
  // False until built, and again once the element's children changed.
  bool Valido = false;
  // Two names of the same hash among the children: the element is walked instead.
  bool Colisao = false;
};

struct TEntradaIndice {
  uint32_t Hash;
  uint32_t Ordem;
  const xmlChar* Nome;
  xmlNode* No;
};

// Held by the document (xmlDoc::_private); each indexed element points at its own index
// (xmlNode::_private). A freed element's index stays here until the document goes, where
// nothing reaches it: a node made later starts without one.
struct TIndicesDoDocumento {
  std::deque<TIndiceFilhos> Indices;
  std::vector<TEntradaIndice> Entradas;
};

namespace {

const char* C(const xmlChar* s) { return reinterpret_cast<const char*>(s); }

bool MesmoNome(const xmlChar* pNome, std::string_view pProcurado) {
  return pNome && std::string_view(C(pNome)) == pProcurado;
}

// Below the root a child is looked up within its parent's namespace; no namespace on both
// sides counts as the same one.
bool MesmoNamespace(const xmlNs* a, const xmlNs* b) {
  if (a == b) return true;
  const xmlChar* ha = a ? a->href : nullptr;
  const xmlChar* hb = b ? b->href : nullptr;
  if (!ha || !*ha) return !hb || !*hb;
  return hb && xmlStrcasecmp(ha, hb) == 0;
}

bool EhFilho(const xmlNode* pPai, const xmlNode* pNo, std::string_view pNome) {
  return pNo->type == XML_ELEMENT_NODE && MesmoNome(pNo->name, pNome) && MesmoNamespace(pNo->ns, pPai->ns);
}

// Eight bytes at a time: names are short, and a look-up hashes its name every time.
uint32_t HashDoNome(const char* pNome, size_t pTamanho) {
  uint64_t h = pTamanho * 0x9e3779b97f4a7c15ull;
  for (; pTamanho >= 8; pNome += 8, pTamanho -= 8) {
    uint64_t palavra;
    std::memcpy(&palavra, pNome, 8);
    h = (h ^ palavra) * 0xff51afd7ed558ccdull;
    h ^= h >> 32;
  }
  uint64_t resto = 0;
  for (size_t i = 0; i < pTamanho; ++i) resto |= static_cast<uint64_t>(static_cast<unsigned char>(pNome[i])) << (8 * i);
  h = (h ^ resto) * 0xc4ceb9fe1a85ec53ull;
  return static_cast<uint32_t>(h >> 32);
}

bool AntesDe(const TEntradaIndice& a, const TEntradaIndice& b) {
  return a.Hash != b.Hash ? a.Hash < b.Hash : a.Ordem < b.Ordem;
}

void ConstroiIndice(TIndicesDoDocumento& pIndices, xmlNode* pPai, TIndiceFilhos& pIndice) {
  auto& e = pIndices.Entradas;
  const size_t inicio = e.size();
  uint32_t ordem = 0;
  for (xmlNode* n = pPai->children; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE && n->name && MesmoNamespace(n->ns, pPai->ns))
      e.push_back({HashDoNome(C(n->name), std::strlen(C(n->name))), ordem++, n->name, n});
  std::sort(e.begin() + static_cast<ptrdiff_t>(inicio), e.end(), AntesDe);
  pIndice.Colisao = false;
  for (size_t i = inicio + 1; i < e.size(); ++i)
    if (e[i].Hash == e[i - 1].Hash && !xmlStrEqual(e[i].Nome, e[i - 1].Nome)) pIndice.Colisao = true;
  if (pIndice.Colisao || e.size() - inicio > UINT32_MAX || inicio > UINT32_MAX) {
    pIndice.Colisao = true;
    e.resize(inicio);
  } else {
    pIndice.Inicio = static_cast<uint32_t>(inicio);
    pIndice.Tamanho = static_cast<uint32_t>(e.size() - inicio);
  }
  pIndice.Valido = true;
}

// The run of children named pNome, in document order.
struct TFaixa {
  const TEntradaIndice* Inicio = nullptr;
  const TEntradaIndice* Fim = nullptr;
  size_t Tamanho() const { return static_cast<size_t>(Fim - Inicio); }
};

// The children of pPai named pNome through pPai's index, built on first use. False when pPai
// keeps none (an element of a document not parsed here, or whose children's names collide):
// the caller walks the children.
bool BuscaNoIndice(xmlNode* pPai, std::string_view pNome, TFaixa& pFaixa) {
  auto* indices = pPai->doc ? static_cast<TIndicesDoDocumento*>(pPai->doc->_private) : nullptr;
  if (!indices) return false;
  auto* indice = static_cast<TIndiceFilhos*>(pPai->_private);
  if (!indice) {
    indice = &indices->Indices.emplace_back();
    pPai->_private = indice;
  }
  if (!indice->Valido) ConstroiIndice(*indices, pPai, *indice);
  if (indice->Colisao) return false;
  const uint32_t hash = HashDoNome(pNome.data(), pNome.size());
  const TEntradaIndice* ini = indices->Entradas.data() + indice->Inicio;
  const TEntradaIndice* fim = ini + indice->Tamanho;
  pFaixa.Inicio = std::lower_bound(ini, fim, TEntradaIndice{hash, 0, nullptr, nullptr}, AntesDe);
  pFaixa.Fim = pFaixa.Inicio;
  // Names of one hash are one name here, so the first tells for the run.
  if (pFaixa.Inicio != fim && pFaixa.Inicio->Hash == hash && MesmoNome(pFaixa.Inicio->Nome, pNome))
    pFaixa.Fim = std::upper_bound(pFaixa.Inicio, fim, TEntradaIndice{hash, UINT32_MAX, nullptr, nullptr}, AntesDe);
  return true;
}

// Drops pNo's index after its children changed.
void InvalidaIndice(xmlNode* pNo) {
  if (pNo && pNo->doc && pNo->doc->_private && pNo->_private) static_cast<TIndiceFilhos*>(pNo->_private)->Valido = false;
}

xmlNode* Filho(xmlNode* pPai, std::string_view pNome) {
  if (!pPai) return nullptr;
  if (TFaixa f; BuscaNoIndice(pPai, pNome, f)) return f.Tamanho() ? f.Inicio->No : nullptr;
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
  if (TFaixa f; BuscaNoIndice(FNo, pTag, f)) return static_cast<int>(f.Tamanho());
  int total = 0;
  for (const xmlNode* n = FNo->children; n; n = n->next)
    if (EhFilho(FNo, n, pTag)) ++total;
  return total;
}

std::vector<TXMLView> TXMLView::Itens(std::string_view pTag) const {
  std::vector<TXMLView> itens;
  for (xmlNode* n = ProximoItem(FNo, nullptr, pTag); n; n = ProximoItem(FNo, n, pTag)) itens.emplace_back(n);
  return itens;
}

xmlNode* TXMLView::ProximoItem(xmlNode* pPai, xmlNode* pDepois, std::string_view pTag) {
  if (!pPai) return nullptr;
  for (xmlNode* n = pDepois ? pDepois->next : pPai->children; n; n = n->next)
    if (EhFilho(pPai, n, pTag)) return n;
  return nullptr;
}

TXMLView TXMLView::Item(std::string_view pTag, int pIndice) const {
  if (FNo && pIndice >= 0) {
    if (TFaixa f; BuscaNoIndice(FNo, pTag, f)) {
      if (static_cast<size_t>(pIndice) < f.Tamanho()) return TXMLView(f.Inicio[pIndice].No);
    } else {
      int i = 0;
      for (xmlNode* n = FNo->children; n; n = n->next)
        if (EhFilho(FNo, n, pTag) && i++ == pIndice) return TXMLView(n);
    }
  }
  throw EXMLTransacao("Índice da lista fora dos limites");
}

void TXMLView::DefineTexto(std::string_view pNome, const std::string& pValor) {
  if (!FNo) throw EXMLTransacao("O elemento de \"" + std::string(pNome) + "\" não existe no documento");
  const std::string nome(pNome);
  xmlNode* n = Filho(FNo, pNome);
  if (!n) {
    n = xmlNewChild(FNo, FNo->ns, reinterpret_cast<const xmlChar*>(nome.c_str()), nullptr);
    InvalidaIndice(FNo);
  }
  if (!n) throw EXMLTransacao("Memória insuficiente para escrever o XML");
  while (xmlNode* c = n->children) {
    xmlUnlinkNode(c);
    xmlFreeNode(c);
  }
  InvalidaIndice(n);
  xmlAddChild(n, xmlNewText(reinterpret_cast<const xmlChar*>(pValor.c_str())));
}

void TXMLView::DefineAtributo(std::string_view pNome, const std::string& pValor) {
  if (!FNo) throw EXMLTransacao("O elemento de \"" + std::string(pNome) + "\" não existe no documento");
  const std::string nome(pNome);
  xmlSetProp(FNo, reinterpret_cast<const xmlChar*>(nome.c_str()), reinterpret_cast<const xmlChar*>(pValor.c_str()));
}

// --- TXMLDocumento -----------------------------------------------------------------------------

namespace {
// The room a read of a document of pNos nodes (as InspectXml counts them: the texts between
// them are nodes too) and pBytes bytes takes: the parser's copy of the text, the tree and its
// texts. Measured at their most: 108 KB for a 10-item transaction document, 11.7 MB for a
// 990-item one; this is a quarter as much again and a floor. A room larger than the work takes
// keeps others waiting for nothing under a cap.
size_t SalaDaLeitura(size_t pNos, size_t pBytes) { return (64u << 10) + 768 * pNos + 3 * pBytes; }
}  // namespace

TXMLDocumento::TXMLDocumento(const std::string& pTexto) {
  if (pTexto.size() > static_cast<size_t>(INT_MAX)) throw EXMLTransacao("Documento XML grande demais");
  const platform::XmlShape forma = platform::InspectXml(pTexto);
  if (!forma.Fault.empty()) throw EXMLTransacao(forma.Fault);
  // Inside a SOAP call the document came in a parameter: its parse takes its share of the
  // server's memory budget (the text is also held decoded and copied once).
  platform::soap::TakeCallMemory(forma.Nodes * platform::soap::kNestedParseNodeWeight + 2 * pTexto.size());
  FNos = forma.Nodes;
  InicializaLibxml();
  // Read in room of its own, taken whole before the read starts.
  FSala = std::make_unique<platform::XmlRoom>(SalaDaLeitura(forma.Nodes, pTexto.size()));
  const platform::XmlRoom::Inside naSala(*FSala);
  std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxt*)> ctxt(xmlNewParserCtxt(), xmlFreeParserCtxt);
  // Without memory to read it the document may well be good: never called malformed for it.
  if (!ctxt) throw std::bad_alloc();
  platform::ClearXmlError();
  TEstadoLeitura estado;
  ctxt->_private = &estado;
  ctxt->sax->internalSubset = &RecusaDoctype;
  ctxt->sax->serror = &GuardaErro;
  // COMPACT keeps a short text (most of a transaction's values) inside its node, without
  // an allocation of its own.
  const int opcoes = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT;
  FDoc = xmlCtxtReadMemory(ctxt.get(), pTexto.data(), static_cast<int>(pTexto.size()), nullptr, "UTF-8", opcoes);
  if (estado.Doctype) {
    if (FDoc) xmlFreeDoc(FDoc);
    throw EXMLTransacao("DOCTYPE não é permitido no XML");
  }
  // A limit of the parser (a text over its size limit) stops it with what was read still
  // well-formed: that is not the whole document, so it is refused as well.
  if (!FDoc || !ctxt->wellFormed || ctxt->errNo != XML_ERR_OK || !xmlDocGetRootElement(FDoc)) {
    if (FDoc) xmlFreeDoc(FDoc);
    FDoc = nullptr;
    if (platform::XmlSemMemoria(ctxt.get())) throw std::bad_alloc();
    throw EXMLTransacao(estado.PrimeiroErro.empty() ? "XML malformado" : "XML malformado " + estado.PrimeiroErro);
  }
  FIndices = std::make_unique<TIndicesDoDocumento>();
  FDoc->_private = FIndices.get();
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
