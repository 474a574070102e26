#pragma once
// The certificate back-end over OpenSSL's libcrypto: certificate and private key from PFX
// bytes, the certificate's data, digests and RSA signatures and their verification.
#include <cstdint>
#include <string>

#include "invoice/xml/signing/dfe_ssl.h"

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

namespace vx::invoice {

class TDFeOpenSSL : public TDFeSSLCryptClass {
 public:
  explicit TDFeOpenSSL(TDFeSSL& ADFeSSL);
  ~TDFeOpenSSL() override;

  std::string ClassName() const override { return "TDFeOpenSSL"; }
  // A file read before and unchanged since, with the same password, is not read again.
  void CarregarCertificadoDeArquivoPFX() override;
  void CarregarCertificadoDeDadosPFX() override;
  void Clear() override;
  std::string Versao() override;
  std::string CalcHash(const std::string& AData, TSSLDgst Digest, bool Assina) override;
  bool ValidarHash(const std::string& AData, TSSLDgst Digest, const std::string& Hash, bool Assinado) override;
  void DescarregarCertificado() override;
  bool CarregarCertificadoPublico(const std::string& DadosX509Base64) override;

  std::string OpenSSLVersion();
  bool OpenSSLOldVersion();

 private:
  // Empty when the PFX was read; otherwise why not (the password is never part of it).
  std::string LerPFXInfo(const std::string& APFXData);
  void GetCertInfo(X509* ACert);

  EVP_PKEY* FPrivKey = nullptr;
  X509* FCert = nullptr;
  std::string FVersion;
  bool FOldVersion = false;
};

// How many PFX the process has decrypted: what tells a certificate served from memory from
// one read again.
uint64_t PFXDecifrados();

// OpenSSL sets up much of a certificate's road once per process, at its first use (the
// decoders of keys and certificates, the tables of its algorithms' names), and a setup that
// failed for want of memory is not tried again: each later certificate was then unreadable, or
// each signature refused, for the life of the service. So the service runs the whole road once
// as it starts, while it has memory: a throwaway key and certificate, packed as a modern PFX
// and as a legacy one, read back and signed with in each digest. Once it has gone through,
// later calls do nothing; whether it has (not, where memory ran short even then).
bool PreparaOpenSSL();

// "Error: <code> - <text>" of the oldest error in this thread's OpenSSL queue, which is
// emptied.
std::string GetLastOpenSSLError();

}  // namespace vx::invoice
