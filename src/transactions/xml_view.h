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
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/exception.h"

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

  // Writers: the text child (or attribute) is replaced, made when absent. Writing into an
  // absent element fails.
  void DefineTexto(std::string_view pNome, const std::string& pValor);
  void DefineAtributo(std::string_view pNome, const std::string& pValor);

 protected:
  xmlNode* FNo = nullptr;
};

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

 private:
  xmlDoc* FDoc = nullptr;
};

}  // namespace vx::transactions
