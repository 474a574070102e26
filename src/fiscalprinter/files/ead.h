#pragma once
// TZUZiEAD: digests and RSA signatures of files, texts and streams, and the "EAD" line that
// closes every fiscal text file the point of sale hands out: "EAD" followed by the
// upper-case hexadecimal RSA (PKCS #1 v1.5) signature over the MD5 of every byte before it.
//
// Byte strings (file contents, signatures, the single-byte string forms) are taken as they
// are; text (MD5FromString, string lists) is converted to Windows-1252 first.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "core/security/ead.h"
#include "platform/exception.h"

struct evp_pkey_st;

namespace vx::fiscalprinter {

class EZUZiEADException : public platform::Exception {
 public:
  using Exception::Exception;
  std::string ClassName() const override { return "EZUZiEADException"; }
};

// Environment variable holding the PEM private key used when no key is given; its default
// is the key built into the program (never logged).
inline constexpr const char* kVarChavePrivadaPadraoEAD = "VEXOLL_EAD_CHAVE_PRIVADA";
// The private key a signing uses when its key event yields nothing.
std::string ChavePrivadaPadraoEAD();

enum class TZUZiEADDgst { dgstMD2, dgstMD4, dgstMD5, dgstRMD160, dgstSHA, dgstSHA1, dgstSHA256, dgstSHA512 };
// outHexa: upper-case hexadecimal; outBase64: Base64 without line breaks; outBinary: raw bytes.
enum class TZUZiEADDgstOutput { outHexa, outBase64, outBinary };

using TZUZiEADGetChave = core::TZUZiEADGetChave;
// Bytes digested so far, bytes to digest.
using TZUZiEADOnProgress = std::function<void(std::int64_t Posicao, std::int64_t Total)>;
// A hook through which an owner signs a file instead.
using TZUZiEADCalc = std::function<void(const std::string& Arquivo)>;

class TZUZiEAD {
 public:
  TZUZiEAD();
  ~TZUZiEAD();
  TZUZiEAD(const TZUZiEAD&) = delete;
  TZUZiEAD& operator=(const TZUZiEAD&) = delete;

  int BufferSize() const { return fsBufferSize; }
  // Values below 1024 are stored as 1024.
  void SetBufferSize(int value);
  // The libcrypto version, as "MM.NN.FF.PPS" of its version number.
  std::string OpenSSL_Version();
  void SetOnGetChavePrivada(TZUZiEADGetChave handler) { fsOnGetChavePrivada = std::move(handler); }
  void SetOnGetChavePublica(TZUZiEADGetChave handler) { fsOnGetChavePublica = std::move(handler); }
  void SetOnProgress(TZUZiEADOnProgress handler) { fsOnProgress = std::move(handler); }

  // --- keys (PEM texts) ---
  // A new 1024-bit pair: public key as SubjectPublicKeyInfo, private key as PKCS #1.
  void GerarChaves(std::string& ChavePUB, std::string& ChavePRIV);
  void LerChavesArquivoPFX(const std::string& ArquivoPFX, const std::string& Senha, std::string& ChavePRIV,
                           std::string& ChavePUB);
  void LerChavesPFX(const std::string& PFXData, const std::string& Senha, std::string& ChavePRIV,
                    std::string& ChavePUB);
  void LerChavesPFX(std::istream& PFX, const std::string& Senha, std::string& ChavePRIV, std::string& ChavePUB);
  // The public key of the private key that OnGetChavePrivada yields; "" when it cannot be written.
  std::string CalcularChavePublica();
  // Modulus and public exponent of the public key that OnGetChavePublica yields, upper-case
  // hexadecimal without leading zeros.
  void CalcularModuloeExpoente(std::string& Modulo, std::string& Expoente);
  // Writes Diretorio/NomeSwHouse.xml (creating the folder); answers true.
  bool GerarXMLeECFc(const std::string& NomeSwHouse, const std::string& Diretorio);
  std::string GerarXMLeECFc(const std::string& NomeSwHouse);
  std::string ConverteXMLeECFcParaOpenSSL(const std::string& Arquivo);
  std::string ConverteChavePublicaParaOpenSSH();
  std::string ConverterChavePublicaDeOpenSSH(const std::string& ChaveOpenSSH);

  // --- digests and signatures ---
  std::string CalcularHashArquivo(const std::string& Arquivo, TZUZiEADDgst Digest = TZUZiEADDgst::dgstMD5,
                                  TZUZiEADDgstOutput OutputType = TZUZiEADDgstOutput::outHexa);
  std::string CalcularHash(const std::string& Conteudo, TZUZiEADDgst Digest = TZUZiEADDgst::dgstMD5,
                           TZUZiEADDgstOutput OutputType = TZUZiEADDgstOutput::outHexa);
  std::string CalcularHash(const std::vector<std::string>& Linhas, TZUZiEADDgst Digest = TZUZiEADDgst::dgstMD5,
                           TZUZiEADDgstOutput OutputType = TZUZiEADDgstOutput::outHexa);
  std::string CalcularHash(std::istream& Stream, TZUZiEADDgst Digest = TZUZiEADDgst::dgstMD5,
                           TZUZiEADDgstOutput OutputType = TZUZiEADDgstOutput::outHexa);
  std::string MD5FromFile(const std::string& Arquivo);
  std::string MD5FromString(const std::string& Texto);

  std::string CalcularAssinaturaArquivo(const std::string& Arquivo, TZUZiEADDgst Digest = TZUZiEADDgst::dgstMD5,
                                        TZUZiEADDgstOutput OutputType = TZUZiEADDgstOutput::outHexa);
  std::string CalcularAssinatura(const std::string& Conteudo, TZUZiEADDgst Digest = TZUZiEADDgst::dgstMD5,
                                 TZUZiEADDgstOutput OutputType = TZUZiEADDgstOutput::outHexa);
  std::string CalcularAssinatura(const std::vector<std::string>& Linhas, TZUZiEADDgst Digest = TZUZiEADDgst::dgstMD5,
                                 TZUZiEADDgstOutput OutputType = TZUZiEADDgstOutput::outHexa);
  std::string CalcularAssinatura(std::istream& Stream, TZUZiEADDgst Digest = TZUZiEADDgst::dgstMD5,
                                 TZUZiEADDgstOutput OutputType = TZUZiEADDgstOutput::outHexa);

  // True when Assinatura (raw bytes) signs the input under the public key; false otherwise.
  bool VerificarAssinaturaArquivo(const std::string& Arquivo, const std::string& Assinatura,
                                  TZUZiEADDgst Digest = TZUZiEADDgst::dgstMD5);
  bool VerificarAssinatura(const std::string& Conteudo, const std::string& Assinatura,
                           TZUZiEADDgst Digest = TZUZiEADDgst::dgstMD5);
  bool VerificarAssinatura(const std::vector<std::string>& Linhas, const std::string& Assinatura,
                           TZUZiEADDgst Digest = TZUZiEADDgst::dgstMD5);
  bool VerificarAssinatura(std::istream& Stream, const std::string& Assinatura,
                           TZUZiEADDgst Digest = TZUZiEADDgst::dgstMD5);

  // --- the EAD line ---
  // The EAD value (without "EAD") over every byte of the input.
  std::string CalcularEADArquivo(const std::string& Arquivo);
  std::string CalcularEAD(const std::string& Conteudo);
  std::string CalcularEAD(const std::vector<std::string>& Linhas);
  std::string CalcularEAD(std::istream& Stream);
  // Signs the file in place and answers the EAD line appended.
  std::string AssinarArquivoComEAD(const std::string& Arquivo, bool RemoveEADSeExistir = false);
  // The EAD line at the end, with the CR and LF that follow it, or "".
  std::string LeEADArquivo(const std::string& Arquivo);
  std::string LeEAD(std::istream& Stream);
  // Cut the EAD line (and what follows it) off the end; answer what was cut.
  std::string RemoveEADArquivo(const std::string& Arquivo);
  std::string RemoveEAD(std::string& Conteudo);
  // True for a valid EAD; raises otherwise.
  bool VerificarEADArquivo(const std::string& Arquivo);
  bool VerificarEAD(const std::string& Conteudo);
  // The last line is the EAD: it is taken out of Linhas, and the rest verified as saved.
  bool VerificarEAD(std::vector<std::string>& Linhas);
  // With an empty EAD text the stream's own EAD line is used.
  bool VerificarEAD(std::istream& Stream, const std::string& EAD);

  static void InitOpenSSL();
  static void FreeOpenSSL();

  struct Fonte;  // a byte source of known size (file, stream, memory)

 private:
  struct TLiberaChave {
    void operator()(evp_pkey_st* chave) const;
  };

  void GetChavePrivada();
  void GetChavePublica();
  void LerChave(const std::string& Chave, bool Privada);
  void LerChaveModuloExpoente(const std::string& Modulo, const std::string& Expoente);
  std::string InternalDigest(Fonte& fonte, TZUZiEADDgst Digest, bool Assinar, TZUZiEADDgstOutput OutputType);
  bool InternalVerify(Fonte& fonte, const std::string& Assinatura, TZUZiEADDgst Digest);
  std::string LeEADFonte(Fonte& fonte);
  bool VerificarEADFonte(Fonte& fonte, const std::string& EAD);
  void LiberaChave() { fsKey.reset(); }

  TZUZiEADGetChave fsOnGetChavePrivada;
  TZUZiEADGetChave fsOnGetChavePublica;
  TZUZiEADOnProgress fsOnProgress;
  std::unique_ptr<evp_pkey_st, TLiberaChave> fsKey;
  bool fsIsXMLeECFc = false;
  int fsBufferSize = 32768;
  std::string fsVersao;
  bool fsVersaoEhAntiga = false;
};

}  // namespace vx::fiscalprinter
