#pragma once
// The fiscal file signature (EAD) of the security module: the key files beside the
// executable, the connection check and the copy-then-sign step. The signing itself is the
// fiscal printer subsystem's EAD signer, which sits above core and is reached through the
// factory it fills in here.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/seam.h"

namespace vx::core {

// A key event of the EAD signer: sets Chave to a PEM key text (or a developer key XML).
using TZUZiEADGetChave = std::function<void(std::string& Chave)>;

// What the security module uses of the EAD signer.
class IZUZiEAD {
 public:
  virtual ~IZUZiEAD() = default;
  virtual void SetOnGetChavePrivada(TZUZiEADGetChave handler) = 0;
  virtual void SetOnGetChavePublica(TZUZiEADGetChave handler) = 0;
  // Signs the file in place and answers the EAD line appended ("EAD" + hexadecimal).
  virtual std::string AssinarArquivoComEAD(const std::string& arquivo, bool removeEADSeExistir) = 0;
  // The hexadecimal signature of the file as it is, without "EAD".
  virtual std::string CalcularEADArquivo(const std::string& arquivo) = 0;
  // Cuts the EAD line off the file; answers what was cut.
  virtual std::string RemoveEADArquivo(const std::string& arquivo) = 0;
  virtual bool VerificarEADArquivo(const std::string& arquivo) = 0;
  virtual std::string MD5FromString(const std::string& texto) = 0;
};

using TFabricaZUZiEAD = std::function<std::unique_ptr<IZUZiEAD>()>;
// Filled by the fiscal printer subsystem when the modules are registered.
platform::Seam<TFabricaZUZiEAD>& FabricaZUZiEAD();
// A new signer; raises "Assinador EAD não disponível." while the factory is unset.
std::unique_ptr<IZUZiEAD> NovoZUZiEAD();

// The key files in the program folder: "chvasn1.prv" (enciphered PEM private key followed
// by 32 bytes that are not read) and "chvasn1.pub" (plain PEM public key).
std::string ArquivoChavePrivada();
std::string ArquivoChavePublica();

// The connection number (decimal text) that the next AssinaArquivoEAD uses.
void SetvConnectId(const std::string& value);
std::string vConnectId();

// The deciphered text of a private-key file; raises "Não foi possível ler a chave privada."
// followed by the reason when the file gives no PEM private key.
std::string DescriptografaChavePrivada(const std::string& pArquivoChavePrivada);
// Raises "Não foi possível ler a chave privada." + OpenSSL's first error unless pPem holds a
// PEM private key.
void ReadPrivateKey(const std::string& pPem);

// One signing operation with the keys of the given files (either path may be empty).
class TEAD {
 public:
  // Raises "Arquivo de chave privada não encontrado." / "Arquivo de chave publica não
  // encontrado." for a named file that does not exist.
  TEAD(const std::string& pArquivoChavePrivada, const std::string& pArquivoChavePublica);

  // Raise "Chave privada não informada." / "Chave publica não informada." when not loaded.
  std::string GetChavePrivada() const;
  std::string GetChavePublica() const;

  // Signs the file in place, replacing an EAD line it already has; answers the line.
  std::string AssinarArquivoComEAD(const std::string& pArquivo) const;
  // Removes the file's EAD line and answers "EAD" + the signature of what remains.
  std::string CalcularEADArquivo(const std::string& pArquivo) const;
  bool VerificarEADArquivo(const std::string& pArquivo) const;
  void RemoveEADArquivo(const std::string& pArquivo) const;
  std::string MD5FromString(const std::string& pTexto) const;

 private:
  std::string FChavePrivada;
  std::string FChavePublica;
};

// Signs a copy of pArquivoOrigem as pArquivoDestino with the key of pArquivoChavePrivada,
// after the connection check. The source is never changed, and the target is replaced only
// by a complete signed copy. Answers "" on success, else the failure's message.
std::string AdicionaRegistroEAD(const std::string& pConexao, const std::string& pHashConexao,
                                const std::string& pArquivoOrigem, const std::string& pArquivoChavePrivada,
                                const std::string& pArquivoDestino);

// Signs a copy of the file under the same name with extension ".tmp", with the key file
// beside the executable and the connection number of vConnectId. Raises when vConnectId is
// not a decimal number and when the signature fails.
void AssinaArquivoEAD(const std::string& pArquivo);

}  // namespace vx::core
