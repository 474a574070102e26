#pragma once
// TDFeSSL: the one object through which the invoice side reaches certificates, digests and
// XML signatures. It keeps where the signing certificate comes from and its password, and
// owns a certificate back-end, an XML signer and an HTTP transport. On Linux the
// certificate back-end is always OpenSSL and the signer always libxml2: the Windows
// choices (CryptoAPI, MSXML) select them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "invoice/xml/signing/ssl_types.h"
#include "platform/datetime.h"

namespace vx::invoice {

class TDFeSSL;

class TDadosCertificado {
 public:
  void Clear();

  std::string NumeroSerie;
  std::string ThumbPrint;
  std::string DERBase64;
  platform::TDateTime DataVenc;
  platform::TDateTime DataInicioValidade;
  TSSLTipoCertificado Tipo = tpcDesconhecido;
  // The back-end may fill CNPJ from the alternative names when the subject has none.
  std::string CNPJ;

  const std::string& SubjectName() const { return FSubjectName; }
  // A different text recomputes RazaoSocial and CNPJ.
  void SetSubjectName(const std::string& AValue);
  const std::string& RazaoSocial() const { return FRazaoSocial; }
  const std::string& IssuerName() const { return FIssuerName; }
  // A different text recomputes Certificadora.
  void SetIssuerName(const std::string& AValue);
  const std::string& Certificadora() const { return FCertificadora; }

 private:
  std::string FSubjectName, FRazaoSocial, FIssuerName, FCertificadora;
};

class TListaCertificados {
 public:
  std::shared_ptr<TDadosCertificado> New();
  void Add(std::shared_ptr<TDadosCertificado> AItem) { FItems.push_back(std::move(AItem)); }
  size_t Count() const { return FItems.size(); }
  std::shared_ptr<TDadosCertificado>& operator[](size_t i) { return FItems.at(i); }
  void Clear() { FItems.clear(); }

 private:
  std::vector<std::shared_ptr<TDadosCertificado>> FItems;
};

// Base of every certificate back-end: what one cannot do it refuses by name.
class TDFeSSLCryptClass {
 public:
  explicit TDFeSSLCryptClass(TDFeSSL& ADFeSSL) : FpDFeSSL(ADFeSSL) {}
  virtual ~TDFeSSLCryptClass() = default;
  TDFeSSLCryptClass(const TDFeSSLCryptClass&) = delete;
  TDFeSSLCryptClass& operator=(const TDFeSSLCryptClass&) = delete;

  virtual std::string ClassName() const { return "TDFeSSLCryptClass"; }
  virtual std::string GetCertPFXData();
  virtual void CarregarCertificadoDeArquivoPFX();
  virtual void CarregarCertificadoDeURLPFX();
  virtual void CarregarCertificadoDeDadosPFX();
  virtual void CarregarCertificadoDeNumeroSerie();
  virtual void LerInfoCertificadoCarregado() {}
  virtual void Clear();
  virtual std::string Versao() { return ""; }
  // Raw digest of AData, or with Assina its signature by the loaded private key.
  virtual std::string CalcHash(const std::string& AData, TSSLDgst Digest, bool Assina);
  // With Assinado, whether Hash is a signature of AData by the loaded certificate;
  // otherwise whether Hash is exactly AData's digest.
  virtual bool ValidarHash(const std::string& AData, TSSLDgst Digest, const std::string& Hash, bool Assinado);
  virtual void DescarregarCertificado();
  virtual std::string SelecionarCertificado();
  virtual void LerCertificadosStore();
  virtual bool CarregarCertificadoPublico(const std::string& DadosX509Base64);

  // Unloads, loads from the first source set and reads the certificate's data.
  void CarregarCertificado();
  bool CertificadoLido() const { return FpCertificadoLido; }
  TDadosCertificado& DadosCertificado() { return FpDadosCertificado; }
  TListaCertificados& ListaCertificados() { return FpListaCertificados; }

 protected:
  [[noreturn]] void NaoSuportado(const std::string& AOperacao) const;

  TDadosCertificado FpDadosCertificado;
  TListaCertificados FpListaCertificados;
  TDFeSSL& FpDFeSSL;
  bool FpCertificadoLido = false;
};

// Base of every XML signer.
class TDFeSSLXmlSignClass {
 public:
  explicit TDFeSSLXmlSignClass(TDFeSSL& ADFeSSL) : FpDFeSSL(ADFeSSL) {}
  virtual ~TDFeSSLXmlSignClass() = default;
  TDFeSSLXmlSignClass(const TDFeSSLXmlSignClass&) = delete;
  TDFeSSLXmlSignClass& operator=(const TDFeSSLXmlSignClass&) = delete;

  virtual std::string ClassName() const { return "TDFeSSLXmlSignClass"; }
  virtual std::string Assinar(const std::string& ConteudoXML, const std::string& docElement,
                              const std::string& infElement, const std::string& SignatureNode,
                              const std::string& SelectionNamespaces, const std::string& IdSignature,
                              const std::string& IdAttr, const std::string& IdSignatureValue);
  virtual bool Validar(const std::string& ConteudoXML, const std::string& ArqSchema, std::string& MsgErro);
  virtual bool VerificarAssinatura(const std::string& ConteudoXML, std::string& MsgErro,
                                   const std::string& infElement, const std::string& SignatureNode,
                                   const std::string& SelectionNamespaces, const std::string& IdSignature,
                                   const std::string& IdAttr);

 protected:
  TDFeSSL& FpDFeSSL;
};

// The HTTP transport; the facade uses it only to download a PFX from URLPFX.
class TDFeSSLHttpClass {
 public:
  explicit TDFeSSLHttpClass(TDFeSSL& ADFeSSL) : FpDFeSSL(ADFeSSL) {}
  virtual ~TDFeSSLHttpClass() = default;
  TDFeSSLHttpClass(const TDFeSSLHttpClass&) = delete;
  TDFeSSLHttpClass& operator=(const TDFeSSLHttpClass&) = delete;
  virtual std::string ClassName() const { return "TDFeSSLHttpClass"; }
  // The body of a GET; HTTPResultCode holds the status.
  virtual std::string HTTPGet(const std::string& AURL);
  int HTTPResultCode() const { return FpHTTPResultCode; }
  int InternalErrorCode() const { return FpInternalErrorCode; }

 protected:
  TDFeSSL& FpDFeSSL;
  int FpHTTPResultCode = 0;
  int FpInternalErrorCode = 0;
};

using TDFeSSLAntesDeAssinar =
    std::function<void(std::string& ConteudoXML, const std::string& docElement, const std::string& infElement,
                       const std::string& SignatureNode, const std::string& SelectionNamespaces,
                       const std::string& IdSignature)>;

class TDFeSSL {
 public:
  TDFeSSL();
  ~TDFeSSL();
  TDFeSSL(const TDFeSSL&) = delete;
  TDFeSSL& operator=(const TDFeSSL&) = delete;

  // --- certificate ---
  void CarregarCertificado();
  void CarregarCertificadoSeNecessario();
  void DescarregarCertificado();
  bool CertificadoLido() const;
  std::string CertNumeroSerie();
  platform::TDateTime CertDataVenc();
  std::string CertSubjectName();
  std::string CertRazaoSocial();
  std::string CertCNPJ();
  std::string CertIssuerName();
  std::string CertCertificadora();
  TSSLTipoCertificado CertTipo();
  TDadosCertificado& DadosCertificado() { return FSSLCryptClass->DadosCertificado(); }
  TListaCertificados& ListaCertificados() { return FSSLCryptClass->ListaCertificados(); }
  std::string SelecionarCertificado();
  void LerCertificadosStore();
  bool CarregarCertificadoPublico(const std::string& DadosX509Base64);
  // Raises when the document's CNPJ root differs from the certificate's (CPF certificates
  // and documents without 14 digits are not checked).
  void ValidarCNPJCertificado(const std::string& CNPJDocumento);

  // --- signing ---
  std::string Assinar(const std::string& ConteudoXML, const std::string& docElement, const std::string& infElement,
                      const std::string& SignatureNode = "", const std::string& SelectionNamespaces = "",
                      const std::string& IdSignature = "", const std::string& IdAttr = "",
                      const std::string& IdSignatureValue = "");
  bool Validar(const std::string& ConteudoXML, const std::string& ArqSchema, std::string& MsgErro);
  bool VerificarAssinatura(const std::string& ConteudoXML, std::string& MsgErro, const std::string& infElement = "",
                           const std::string& SignatureNode = "", const std::string& SelectionNamespaces = "",
                           const std::string& IdSignature = "", const std::string& IdAttr = "");

  // --- digests ---
  std::string CalcHash(const std::string& AData, TSSLDgst Digest, TSSLHashOutput Output = outHexa,
                       bool Assina = false);
  // The lines as a text list saves them: each followed by CR LF.
  std::string CalcHash(const std::vector<std::string>& ALinhas, TSSLDgst Digest, TSSLHashOutput Output = outHexa,
                       bool Assina = false);
  std::string CalcHashArquivo(const std::string& NomeArquivo, TSSLDgst Digest, TSSLHashOutput Output = outHexa,
                              bool Assina = false);
  // Hash is raw bytes (a digest or a signature).
  bool ValidarHash(const std::string& AData, TSSLDgst Digest, const std::string& Hash, bool Assinado = false);
  bool ValidarHash(const std::vector<std::string>& ALinhas, TSSLDgst Digest, const std::string& Hash,
                   bool Assinado = false);
  std::string CalcHMAC(const std::string& AData, const std::string& AKey, TSSLDgst Digest);

  // --- shared by the signers ---
  std::string AdicionarSignatureElement(const std::string& ConteudoXML, bool AddX509Data,
                                        const std::string& docElement, const std::string& IdSignature = "",
                                        const std::string& IdAttr = "", const std::string& IdSignatureValue = "");
  std::string AjustarXMLAssinado(const std::string& ConteudoXML, const std::string& X509DER = "");
  static TSSLDgst GetSignDigestAlgorithm(const std::string& SignatureNode);

  // --- settings ---
  const std::string& ArquivoPFX() const { return FArquivoPFX; }
  void SetArquivoPFX(const std::string& AValue);
  const std::string& DadosPFX() const { return FDadosPFX; }
  void SetDadosPFX(const std::string& AValue);
  const std::string& URLPFX() const { return FURLPFX; }
  void SetURLPFX(const std::string& AValue);
  const std::string& NumeroSerie() const { return FNumeroSerie; }
  void SetNumeroSerie(const std::string& AValue);
  void SetSenha(const std::string& AValue);
  // The password unscrambled; back-ends read it only here.
  std::string GetSenha() const;

  TSSLCryptLib SSLCryptLib() const { return FSSLCryptLib; }
  void SetSSLCryptLib(TSSLCryptLib AValue);
  TSSLHttpLib SSLHttpLib() const { return FSSLHttpLib; }
  void SetSSLHttpLib(TSSLHttpLib AValue);
  TSSLXmlSignLib SSLXmlSignLib() const { return FSSLXmlSignLib; }
  void SetSSLXmlSignLib(TSSLXmlSignLib AValue);

  TDFeSSLCryptClass& SSLCryptClass() { return *FSSLCryptClass; }
  // None after a refused signer choice.
  TDFeSSLXmlSignClass* SSLXmlSignClass() { return FSSLXmlSignClass.get(); }
  TDFeSSLHttpClass& SSLHttpClass() { return *FSSLHttpClass; }
  int HTTPResultCode() const { return FSSLHttpClass->HTTPResultCode(); }
  int InternalErrorCode() const { return FSSLHttpClass->InternalErrorCode(); }

  std::string NameSpaceURI;
  std::string ProxyHost, ProxyPort, ProxyUser, ProxyPass;
  TSSLType SSLType = core::LT_TLSv1_2;
  TSSLDgst SSLDgst = dgstSHA1;
  TSSLStoreLocation StoreLocation = slCurrentUser;
  std::string StoreName = "My";
  int TimeOut = 5000;
  bool TimeOutPorThread = false;
  bool UseCertificateHTTP = true;
  // What replaces line breaks in the signed text; empty removes them.
  std::string QuebradeLinha;
  TDFeSSLAntesDeAssinar AntesDeAssinar;

 private:
  TDFeSSLXmlSignClass& Assinador();
  void CarregarSeSemSerie();

  std::string FArquivoPFX, FDadosPFX, FURLPFX, FNumeroSerie;
  std::string FSenha, FK;
  TSSLCryptLib FSSLCryptLib = cryNone;
  TSSLHttpLib FSSLHttpLib = httpNone;
  TSSLXmlSignLib FSSLXmlSignLib = xsNone;
  std::unique_ptr<TDFeSSLCryptClass> FSSLCryptClass;
  std::unique_ptr<TDFeSSLXmlSignClass> FSSLXmlSignClass;
  std::unique_ptr<TDFeSSLHttpClass> FSSLHttpClass;
};

// Bytes of the digest name as the back-ends know them ("sha1"...).
std::string DigestName(TSSLDgst Digest);

}  // namespace vx::invoice
