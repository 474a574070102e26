#pragma once
// The XML signer over libxml2: inclusive Canonical XML 1.0 of the signed element in its
// document (inherited namespaces included), digest and RSA signature by the facade's
// certificate back-end, schema validation with each schema compiled once per process (and
// again when the schema file or a file it includes changes), and verification. Documents
// are parsed without network access, without loading external DTDs and without
// substituting entities.
#include <cstdint>
#include <string>
#include <string_view>

#include "invoice/xml/signing/dfe_ssl.h"

typedef struct _xmlDoc xmlDoc;
typedef struct _xmlNode xmlNode;

namespace vx::invoice {

class TDFeSSLXmlSignLibXml2 : public TDFeSSLXmlSignClass {
 public:
  explicit TDFeSSLXmlSignLibXml2(TDFeSSL& ADFeSSL);

  std::string ClassName() const override { return "TDFeSSLXmlSignLibXml2"; }
  std::string Assinar(const std::string& ConteudoXML, const std::string& docElement, const std::string& infElement,
                      const std::string& SignatureNode, const std::string& SelectionNamespaces,
                      const std::string& IdSignature, const std::string& IdAttr,
                      const std::string& IdSignatureValue) override;
  bool Validar(const std::string& ConteudoXML, const std::string& ArqSchema, std::string& MsgErro) override;
  bool VerificarAssinatura(const std::string& ConteudoXML, std::string& MsgErro, const std::string& infElement,
                           const std::string& SignatureNode, const std::string& SelectionNamespaces,
                           const std::string& IdSignature, const std::string& IdAttr) override;

 private:
  bool AssinarSemArvore(const std::string& xml, const std::string& docElement, const std::string& uri,
                        const std::string& IdSignature, const std::string& IdAttr,
                        const std::string& IdSignatureValue, std::string& assinado);
};

// Parses UTF-8 text safely (no network, no entity substitution, no external DTD); none on
// failure, with libxml2's error available to TentaPegarMensagemErroDetalhada.
xmlDoc* LibXmlParseSeguro(const std::string& AXml);
// Canonical XML 1.0 (inclusive, no comments) of the node as part of its document, or of the
// whole document for none; AExcluir (a descendant) is left out, as the enveloped transform does.
std::string CanonC14n(xmlDoc* ADoc, xmlNode* ANode, xmlNode* AExcluir = nullptr);
// The start node when it matches, else the first match below it in document order.
xmlNode* LibXmlLookUpNode(xmlNode* AStart, const std::string& AName, const std::string& ANamespace = "");
// Whether the text (an XML declaration naming UTF-8 and one element) is already as libxml2
// writes the document it parses to (start and end tags for empty elements, no line breaks
// added): a conservative reading that answers false for anything it does not know. The
// signer then inserts the signature into the text rather than writing the whole document
// again.
bool TextoComoSerializado(std::string_view ATexto);
// The canonical form (inclusive Canonical XML 1.0, as CanonC14n gives it) of the element
// whose attribute AIdAttr is AId, read from a text TextoComoSerializado accepts, whose names
// carry no prefix and whose only namespace declarations are default ones, none below the
// element; false (and nothing written) for any other text. It lets a note be signed
// without a tree.
bool CanonC14nTextual(std::string_view ATexto, std::string_view AIdAttr, std::string_view AId, std::string& ACanonico);
// How many schema compilations the process has made: what tells a schema served from
// memory from one read again.
uint64_t SchemasCompilados();
// The current message followed by libxml2's last error: " --> code - message".
std::string TentaPegarMensagemErroDetalhada(const std::string& AMsg);

}  // namespace vx::invoice
