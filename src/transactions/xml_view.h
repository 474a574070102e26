#pragma once
// The read view of one element of a parsed transaction document, and the parsed document.
//
// Every value of the document is text. Children and attributes are found by name: the
// first of equal names wins, children by their local name within the namespace of their
// parent (namespace names compared without regard to case, so a default namespace on the
// root reads as no namespace), attributes by their local name alone. Whatever is read and
// absent reads as empty: an attribute or text child as "", a structured child as an empty
// view, a list as no items. A text child must hold nothing or one text node; one holding
// elements (or several nodes) fails with EXMLTransacao.
//
// The typed views (transactions/xml_views.h, generated) derive from TXMLView; a child whose
// element type has no table yet is handed out as a plain TXMLView.
//
// A look-up by name costs a search in an index of the element's children, built the first
// time the element is asked for a child, so reading stays linear in fields and items however
// long the element; a list is walked once through Lista(). Building an index changes the
// document's bookkeeping, so a document and its views are used by one thread at a time.
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/exception.h"
#include "platform/xml_room.h"

typedef struct _xmlDoc xmlDoc;
typedef struct _xmlNode xmlNode;

namespace vx::transactions {

// A text child that holds more than text, or a list index out of range.
class EXMLTransacao : public platform::Exception {
 public:
  using platform::Exception::Exception;
  std::string ClassName() const override { return "EXMLTransacao"; }
};

class TXMLView {
 public:
  TXMLView() = default;
  explicit TXMLView(xmlNode* pNo) : FNo(pNo) {}

  // False for the empty view an absent element gives.
  bool Presente() const { return FNo != nullptr; }
  xmlNode* No() const { return FNo; }
  // The element's local name ("" when absent).
  std::string Nome() const;
  // The element serialised as the document holds it now; "" when absent.
  std::string XML() const;

  // The lookups the typed accessors are made of; usable directly on an untyped view.
  std::string Atributo(std::string_view pNome) const;
  std::string Texto(std::string_view pNome) const;
  TXMLView Elemento(std::string_view pNome) const;
  // The children named pTag, in document order; other children are ignored.
  int ContaItens(std::string_view pTag) const;
  TXMLView Item(std::string_view pTag, int pIndice) const;
  // All of them at once, for a walk over a long list.
  std::vector<TXMLView> Itens(std::string_view pTag) const;
  // The child named pTag that follows pDepois among pPai's children (the first one when
  // pDepois is null); null when there is none. The step of a walk over a list.
  static xmlNode* ProximoItem(xmlNode* pPai, xmlNode* pDepois, std::string_view pTag);

  // Writers: the text child (or attribute) is replaced, made when absent. Writing into an
  // absent element fails.
  void DefineTexto(std::string_view pNome, const std::string& pValor);
  void DefineAtributo(std::string_view pNome, const std::string& pValor);

 protected:
  xmlNode* FNo = nullptr;
};

// The children named Tag of one element as views of type V, in document order, found as the
// walk goes: one pass over the children for the whole list.
template <class V>
class TListaXML {
 public:
  class Iterador {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = V;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = V;

    Iterador() = default;
    Iterador(xmlNode* pPai, xmlNode* pNo, std::string_view pTag) : FPai(pPai), FNo(pNo), FTag(pTag) {}
    V operator*() const { return V(TXMLView(FNo)); }
    Iterador& operator++() {
      FNo = TXMLView::ProximoItem(FPai, FNo, FTag);
      return *this;
    }
    Iterador operator++(int) {
      Iterador antes = *this;
      ++*this;
      return antes;
    }
    bool operator==(const Iterador& pOutro) const { return FNo == pOutro.FNo; }

   private:
    xmlNode* FPai = nullptr;
    xmlNode* FNo = nullptr;
    std::string_view FTag;
  };

  // pTag must outlive the list (the generated views pass literals).
  TListaXML(const TXMLView& pPai, std::string_view pTag) : FPai(pPai.No()), FTag(pTag) {}
  Iterador begin() const { return Iterador(FPai, TXMLView::ProximoItem(FPai, nullptr, FTag), FTag); }
  Iterador end() const { return Iterador(FPai, nullptr, FTag); }
  bool empty() const { return begin() == end(); }

 private:
  xmlNode* FPai;
  std::string_view FTag;
};

struct TIndicesDoDocumento;

// A parsed document. Parsing never reaches the network, loads no DTD and expands no
// entity; a document that declares a DOCTYPE (and so could declare entities) is refused.
class TXMLDocumento {
 public:
  // Parses UTF-8 text, whatever encoding its declaration names (the text arrives decoded).
  // Raises EXMLTransacao with the parser's message when the text is not well-formed XML or
  // carries a DOCTYPE.
  explicit TXMLDocumento(const std::string& pTexto);
  ~TXMLDocumento();
  TXMLDocumento(const TXMLDocumento&) = delete;
  TXMLDocumento& operator=(const TXMLDocumento&) = delete;

  TXMLView Raiz() const;
  // The whole document as text.
  std::string XML() const;
  // Its elements, comments, processing instructions and CDATA sections, counted before the
  // parse: what the records built from it weigh.
  size_t Nos() const { return FNos; }

 private:
  // The room the document was read in (libxml2 does not survive an allocation failing
  // midway through a read); it goes after the document.
  std::unique_ptr<platform::XmlRoom> FSala;
  xmlDoc* FDoc = nullptr;
  size_t FNos = 0;
  // The children indexes of the elements looked up so far; the views reach them through the
  // document.
  std::unique_ptr<TIndicesDoDocumento> FIndices;
};

}  // namespace vx::transactions
