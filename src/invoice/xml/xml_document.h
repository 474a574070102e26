#pragma once
// A small object model over a libxml2 document, for the readers of event XML: the document
// owns its tree and the wrapper of the root element; every element wrapper owns the
// wrappers of its children, attributes and namespace declarations, built when it is. The
// free routines turn element contents into typed values. Parsing never goes to the network,
// loads external DTDs or substitutes external entities.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/seam.h"

typedef struct _xmlDoc xmlDoc;
typedef struct _xmlNode xmlNode;
typedef struct _xmlAttr xmlAttr;
typedef struct _xmlNs xmlNs;

namespace vx::invoice {

class EZUZiXmlException : public platform::Exception {
 public:
  using platform::Exception::Exception;
  std::string ClassName() const override { return "EZUZiXmlException"; }
};

// The ordinal is libxml2's node type number.
enum class TZUZiXmlNodeType : uint8_t {
  ntUnknown, ntElement, ntAttribute, ntText, ntCData, ntEntityRef, ntEntity, ntProcessingInstr, ntComment,
  ntDocument, ntDocType, ntDocFragment, ntNotation, ntHtmlDocument, ntDtd, ntElementDeclaration,
  ntAttributeDeclaration, ntEntityDeclaration, ntNamespaceDeclaration, ntXIncludeStart, ntXIncludeEnd,
  ntDocbDocument
};

// Each with the value of libxml2's save flag; a set is the sum of its members.
enum TSaveOption : uint32_t {
  xmlNone = 0, xmlFormat = 1, xmlNoDecl = 2, xmlNoEmpty = 4, xmlNoXHtml = 8, xmlXHtml = 16, xmlAsXml = 32,
  xmlAsHtml = 64, xmlWsNonSig = 128
};
using TSaveOptions = uint32_t;

enum class TZUZiTipoCampo : uint8_t {
  tcStr, tcInt, tcInt64, tcDat, tcDatHor, tcEsp, tcDe2, tcDe3, tcDe4, tcDe5, tcDe6, tcDe7, tcDe8, tcDe10, tcHor,
  tcDatCFe, tcHorCFe, tcDatVcto, tcDatHorCFe, tcBool, tcStrOrig, tcNumStr, tcDatUSA
};
enum class TZUZiTipoAmbiente : uint8_t { taProducao, taHomologacao };
enum class TZUZiTagAssinatura : uint8_t { taSempre, taNunca, taSomenteSeAssinada, taSomenteParaNaoAssinada };

class TZUZiXmlDocument;
class TZUZiXmlNode;
class TZUZiXmlAttribute;
class TZUZiXmlNamespace;

// Walks a list: MoveNext moves on while there is a next item, otherwise goes back to the
// start and answers false.
template <class List, class Item>
class TZUZiXMLListEnumerator {
 public:
  explicit TZUZiXMLListEnumerator(const List* AList) : FList(AList) {}
  bool MoveNext() {
    if (FIndex < static_cast<int>(FList->Count()) - 1) {
      ++FIndex;
      return true;
    }
    FIndex = -1;
    return false;
  }
  Item* GetCurrent() const { return FList->ItemAt(static_cast<size_t>(FIndex)); }

 private:
  int FIndex = -1;
  const List* FList;
};

using TZUZiXmlNodeArray = std::vector<TZUZiXmlNode*>;

class TZUZiXMLNodeList {
 public:
  explicit TZUZiXMLNodeList(TZUZiXmlNode* AParent) : FParent(AParent) {}
  TZUZiXmlNode* Parent() const { return FParent; }
  size_t Count() const { return FItems.size(); }
  TZUZiXmlNode* Items(size_t Index) const { return FItems.at(Index).get(); }
  TZUZiXmlNode* ItemAt(size_t Index) const { return Items(Index); }
  TZUZiXmlNode* Find(const std::string& Name) const;
  TZUZiXmlNode* FindAnyNs(const std::string& Name) const;
  TZUZiXmlNodeArray FindAll(const std::string& Name) const;
  TZUZiXmlNodeArray FindAllAnyNs(const std::string& Name) const;
  TZUZiXmlNode* Insert(std::unique_ptr<TZUZiXmlNode> Item);
  // Takes the node out of the list and out of the document.
  void Remove(TZUZiXmlNode* Item);
  TZUZiXMLListEnumerator<TZUZiXMLNodeList, TZUZiXmlNode> GetEnumerator() const {
    return TZUZiXMLListEnumerator<TZUZiXMLNodeList, TZUZiXmlNode>(this);
  }

 private:
  TZUZiXmlNode* FParent;
  std::vector<std::unique_ptr<TZUZiXmlNode>> FItems;
};

class TZUZiXMLAttributeList {
 public:
  explicit TZUZiXMLAttributeList(TZUZiXmlNode* AParent) : FParent(AParent) {}
  TZUZiXmlNode* Parent() const { return FParent; }
  size_t Count() const { return FItems.size(); }
  // The first attribute of that name, or none.
  TZUZiXmlAttribute* Items(const std::string& AName) const;
  TZUZiXmlAttribute* ItemAt(size_t Index) const { return FItems.at(Index).get(); }
  TZUZiXmlAttribute* Insert(std::unique_ptr<TZUZiXmlAttribute> Item);
  // Takes the attribute off the element.
  void Remove(TZUZiXmlAttribute* Item);
  TZUZiXMLListEnumerator<TZUZiXMLAttributeList, TZUZiXmlAttribute> GetEnumerator() const {
    return TZUZiXMLListEnumerator<TZUZiXMLAttributeList, TZUZiXmlAttribute>(this);
  }

 private:
  TZUZiXmlNode* FParent;
  std::vector<std::unique_ptr<TZUZiXmlAttribute>> FItems;
};

class TZUZiXMLNamespaceList {
 public:
  explicit TZUZiXMLNamespaceList(TZUZiXmlNode* AParent) : FParent(AParent) {}
  TZUZiXmlNode* Parent() const { return FParent; }
  size_t Count() const { return FItems.size(); }
  TZUZiXmlNamespace* Items(size_t Index) const { return FItems.at(Index).get(); }
  TZUZiXmlNamespace* ItemAt(size_t Index) const { return Items(Index); }
  // Declares the namespace on the element and puts the element into it.
  TZUZiXmlNamespace* Add(const std::string& ANamespace, const std::string& APrefix = "");
  TZUZiXmlNamespace* Insert(std::unique_ptr<TZUZiXmlNamespace> Item);
  // Takes the declaration out of the element.
  void Remove(TZUZiXmlNamespace* Item);
  TZUZiXMLListEnumerator<TZUZiXMLNamespaceList, TZUZiXmlNamespace> GetEnumerator() const {
    return TZUZiXMLListEnumerator<TZUZiXMLNamespaceList, TZUZiXmlNamespace>(this);
  }

 private:
  TZUZiXmlNode* FParent;
  std::vector<std::unique_ptr<TZUZiXmlNamespace>> FItems;
};

class TZUZiXmlAttribute {
 public:
  TZUZiXmlAttribute(TZUZiXmlNode* AParentNode, xmlAttr* AAttr) : FParentNode(AParentNode), xmlAttInternal(AAttr) {}
  TZUZiXmlNode* Node() const { return FParentNode; }
  std::string Name() const;
  void SetName(const std::string& AName);
  std::string Content() const;
  void SetContent(const std::string& AContent);
  xmlAttr* Internal() const { return xmlAttInternal; }

 private:
  TZUZiXmlNode* FParentNode;
  xmlAttr* xmlAttInternal;
};

class TZUZiXmlNamespace {
 public:
  TZUZiXmlNamespace(TZUZiXmlNode* AParentNode, xmlNs* ANs) : FParentNode(AParentNode), xmlNsInternal(ANs) {}
  TZUZiXmlNode* Node() const { return FParentNode; }
  std::string Prefixo() const;
  void SetPrefixo(const std::string& APrefixo);
  std::string Content() const;
  void SetContent(const std::string& AContent);
  xmlNs* Internal() const { return xmlNsInternal; }

 private:
  void ReplaceNamespace(const std::string& AHref, const std::string& APrefixo);
  TZUZiXmlNode* FParentNode;
  xmlNs* xmlNsInternal;
};

class TZUZiXmlNode {
 public:
  // Wraps the node and, for an element, its whole subtree.
  TZUZiXmlNode(TZUZiXmlDocument* xmlDoc, xmlNode* AXmlNode);
  ~TZUZiXmlNode();
  TZUZiXmlNode(const TZUZiXmlNode&) = delete;
  TZUZiXmlNode& operator=(const TZUZiXmlNode&) = delete;

  TZUZiXmlDocument* Document() const { return FXmlDoc; }
  xmlNode* Internal() const { return FXmlNode; }
  TZUZiXMLNamespaceList& Namespaces() { return *FNamespaceList; }
  TZUZiXMLNodeList& Childrens() { return *FNodeList; }
  TZUZiXMLAttributeList& Attributes() { return *FAttributeList; }
  bool FloatIsIntString() const { return FFloatIsIntString; }
  void SetFloatIsIntString(bool AValue) { FFloatIsIntString = AValue; }

  std::string Name() const;
  void SetName(const std::string& AName);
  std::string LocalName() const;
  std::string Content() const;
  // A text holding "<![CDATA[...]]>" adds a CDATA child; any other is appended as text.
  void SetContent(const std::string& AContent);
  std::string OuterXml() const;
  std::string InnerXml() const;
  TZUZiXmlNodeType NodeType() const;

  TZUZiXmlNode* AddChild(const std::string& AName, const std::string& ANamespace = "",
                         const std::string& APrefix = "");
  TZUZiXmlNode* AppendChild(std::unique_ptr<TZUZiXmlNode> ANode);
  void ImportXml(const std::string& AXmlString);
  TZUZiXmlAttribute* SetAttribute(const std::string& AName, const std::string& AContent);
  TZUZiXmlNamespace* SetNamespace(const std::string& AHref, const std::string& APrefix = "");

  bool GetNextChild(TZUZiXmlNode*& ANode);
  bool GetNextAttribute(TZUZiXmlAttribute*& AAttribute);
  bool GetNextNamespace(TZUZiXmlNamespace*& ANamespace);

  std::string AsString() const { return Content(); }
  int32_t AsInteger() const;
  double AsDouble() const;
  platform::TDateTime AsDateTime(const std::string& Format = "") const;
  platform::TDateTime AsDate(const std::string& Format = "") const;
  platform::TDateTime AsTime(const std::string& Format = "") const;

 private:
  friend class TZUZiXmlDocument;
  friend class TZUZiXMLNodeList;
  xmlNode* FXmlNode;
  TZUZiXmlDocument* FXmlDoc;
  // True while the node belongs to no tree: the wrapper then frees it.
  bool FSolto = false;
  std::unique_ptr<TZUZiXMLNamespaceList> FNamespaceList;
  std::unique_ptr<TZUZiXMLNodeList> FNodeList;
  std::unique_ptr<TZUZiXMLAttributeList> FAttributeList;
  TZUZiXMLListEnumerator<TZUZiXMLNamespaceList, TZUZiXmlNamespace> FNamespaceEnumerator;
  TZUZiXMLListEnumerator<TZUZiXMLNodeList, TZUZiXmlNode> FChildEnumerator;
  TZUZiXMLListEnumerator<TZUZiXMLAttributeList, TZUZiXmlAttribute> FAttributeEnumerator;
  bool FFloatIsIntString = false;
};

class TZUZiXmlDocument {
 public:
  explicit TZUZiXmlDocument(const std::string& AName = "", const std::string& APrefix = "",
                            const std::string& ANamespace = "");
  ~TZUZiXmlDocument();
  TZUZiXmlDocument(const TZUZiXmlDocument&) = delete;
  TZUZiXmlDocument& operator=(const TZUZiXmlDocument&) = delete;

  void LoadFromXml(const std::string& AXmlDocument);
  void LoadFromFile(const std::string& AFilename);
  void LoadFromStream(std::istream& AStream);
  std::string Xml() const;
  void SaveToFile(const std::string& AFilename) const;
  void SaveToStream(std::ostream& AStream) const;

  std::unique_ptr<TZUZiXmlNode> CreateElement(const std::string& AName, const std::string& ANamespace = "",
                                              const std::string& APrefix = "");
  std::unique_ptr<TZUZiXmlNode> CreateCDATA(const std::string& AContent);
  TZUZiXmlNode* Root() const { return xmlRootElement.get(); }
  void SetRootElement(std::unique_ptr<TZUZiXmlNode> ARootNode);
  void Clear();

  std::string Name() const;
  TSaveOptions SaveOptions() const { return FSaveOptions; }
  void SetSaveOptions(TSaveOptions AValue) { FSaveOptions = AValue; }
  xmlDoc* Internal() const { return xmlDocInternal; }

 private:
  [[noreturn]] void RaizeExceptionTratandoNaoCarregamentoDLL() const;
  void Carregar(xmlDoc* ADoc);

  xmlDoc* xmlDocInternal = nullptr;
  std::unique_ptr<TZUZiXmlNode> xmlRootElement;
  TSaveOptions FSaveOptions = xmlFormat | xmlAsXml;
};

// --- free routines ------------------------------------------------------------------------

using TZUZiConteudo = std::variant<std::string, int32_t, int64_t, double, platform::TDateTime, bool>;
// Asked first by ObterConteudoTag: true when it produced the value itself.
using TObterConteudoTagProc = std::function<bool(const TZUZiXmlNode* ANode, TZUZiTipoCampo Tipo,
                                                 const std::string& AConteudo, TZUZiConteudo& AValor)>;
platform::Seam<TObterConteudoTagProc>& OnObterConteudoTag();

// The trimmed value of the attribute; empty without one.
std::string ObterConteudoTag(const TZUZiXmlAttribute* AAtt);
// The node's trimmed content as the kind's value; a missing node gives the kind's empty value.
TZUZiConteudo ObterConteudoTag(const TZUZiXmlNode* ANode, TZUZiTipoCampo Tipo);
std::string ObterConteudoTagCNPJCPF(TZUZiXmlNode* ANode);
// Year, month and day in the order given ("YMD", "DMY" or "MDY"); the UTC offset is not
// applied. Raises EConvertError for a text that is not a date.
platform::TDateTime LerDataHoraXml(const std::string& AValor, const std::string& AOrdem = "YMD");

// Fills the signature record's URI, DigestValue, SignatureValue and X509Certificate.
template <class TSignatureT>
void LerSignature(TZUZiXmlNode* ASignatureNode, TSignatureT& Signature);

std::string RemoverIdentacao(const std::string& aXML);
std::string XmlToStr(const std::string& aXML);
std::string StrToXml(const std::string& aXML);
std::string IncluirCDATA(const std::string& aXML);
std::string RemoverCDATA(const std::string& aXML);
std::string RemoverPrefixos(const std::string& aXML, const std::vector<std::string>& APrefixo);
std::string RemoverPrefixosDesnecessarios(const std::string& aXML);
std::string RemoverCaracteresDesnecessarios(const std::string& aXML);
std::string NormatizarBoolean(const std::string& aBool);
std::string TipoAmbienteToStr(TZUZiTipoAmbiente AValue);
TZUZiTipoAmbiente StrToTipoAmbiente(bool& ok, const std::string& AValue);

template <class TSignatureT>
void LerSignature(TZUZiXmlNode* ASignatureNode, TSignatureT& Signature) {
  if (!ASignatureNode) return;
  auto texto = [](TZUZiXmlNode* n) { return n ? n->Content() : std::string(); };
  TZUZiXmlNode* signedInfo = ASignatureNode->Childrens().FindAnyNs("SignedInfo");
  TZUZiXmlNode* reference = signedInfo ? signedInfo->Childrens().FindAnyNs("Reference") : nullptr;
  TZUZiXmlAttribute* uri = reference ? reference->Attributes().Items("URI") : nullptr;
  Signature.URI = uri ? uri->Content() : std::string();
  Signature.DigestValue = texto(reference ? reference->Childrens().FindAnyNs("DigestValue") : nullptr);
  Signature.SignatureValue = texto(ASignatureNode->Childrens().FindAnyNs("SignatureValue"));
  TZUZiXmlNode* keyInfo = ASignatureNode->Childrens().FindAnyNs("KeyInfo");
  TZUZiXmlNode* x509Data = keyInfo ? keyInfo->Childrens().FindAnyNs("X509Data") : nullptr;
  Signature.X509Certificate = texto(x509Data ? x509Data->Childrens().FindAnyNs("X509Certificate") : nullptr);
}

}  // namespace vx::invoice
