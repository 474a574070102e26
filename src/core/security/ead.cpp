/*
 * Hands the signing and checking of files with an EAD line to a signer made by a factory, and
 * supplies the keys that signer asks for. The TEAD constructor loads the key files it is given;
 * each later operation makes a new signer, which pulls the key text through a callback.
 * AssinaArquivoEAD is the outermost path: it takes the connection number stored earlier by
 * SetvConnectId, builds the matching hash and calls AdicionaRegistroEAD, which checks the hash,
 * signs a temporary copy and puts it in the target's place. The connection number is shared state
 * behind a mutex, and the factory must be filled before a signer is made.
 */
#include "core/security/ead.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "core/security/config_cipher.h"
#include "core/functions.h"
#include "core/settings/paths.h"
#include "core/security/security.h"
#include "core/temp_file.h"
#include "platform/exception.h"

namespace vx::core {

namespace {

constexpr const char* kChavePrivadaIlegivel = "Não foi possível ler a chave privada.";

// Function-local statics are built on first use, so the mutex and the string exist even for a
// caller that runs during static initialisation.
std::mutex& Guarda() {
  static std::mutex m;
  return m;
}

// Hands out a reference to the shared string, so the caller must hold Guarda() for as long as it
// uses it.
std::string& ConnectId() {
  static std::string valor;
  return valor;
}

// The error_code form does not throw: a path that cannot be examined counts as absent, and so does
// a directory.
bool ArquivoExiste(const std::string& arquivo) {
  std::error_code ec;
  return std::filesystem::is_regular_file(arquivo, ec);
}

std::string LeArquivo(const std::string& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  if (!in) throw platform::Exception("Não foi possível abrir o arquivo \"" + arquivo + "\"");
  std::ostringstream s;
  // For an empty file this sets the fail bit on s, not on in, so the result is "" and no error is
  // raised.
  s << in.rdbuf();
  if (in.bad()) throw platform::Exception("Não foi possível ler o arquivo \"" + arquivo + "\"");
  return s.str();
}

void CopiaArquivo(const std::string& origem, const std::string& destino) {
  const std::string conteudo = LeArquivo(origem);
  std::ofstream out(destino, std::ios::binary | std::ios::trunc);
  out.write(conteudo.data(), static_cast<std::streamsize>(conteudo.size()));
  // Closing flushes the buffered bytes, so the state is tested afterwards; a full disk may show up
  // only here.
  out.close();
  if (!out) throw platform::Exception("Não foi possível gravar o arquivo \"" + destino + "\"");
}

// A key file read as lines, each followed by CR LF.
std::string LinhasComCRLF(const std::string& texto) {
  std::string out;
  std::size_t i = 0;
  while (i < texto.size()) {
    const std::size_t fim = texto.find_first_of("\r\n", i);
    if (fim == std::string::npos) {
      out += texto.substr(i) + "\r\n";
      break;
    }
    out += texto.substr(i, fim - i) + "\r\n";
    // CR LF counts as one break, a lone CR or LF as one too. "a\nb" gives "a\r\nb\r\n"; text that
    // already ends in a break gains no extra empty line.
    i = fim + (texto.compare(fim, 2, "\r\n") == 0 ? 2 : 1);
  }
  return out;
}

// No pass phrase is ever asked for: an enciphered PEM simply does not read.
int SemSenha(char*, int, int, void*) { return 0; }

}  // namespace

platform::Seam<TFabricaZUZiEAD>& FabricaZUZiEAD() {
  static platform::Seam<TFabricaZUZiEAD> seam("Assinador EAD não disponível.");
  return seam;
}

std::unique_ptr<IZUZiEAD> NovoZUZiEAD() { return FabricaZUZiEAD().Call(); }

std::string ArquivoChavePrivada() { return GetPathAtual() + "/chvasn1.prv"; }
std::string ArquivoChavePublica() { return GetPathAtual() + "/chvasn1.pub"; }

void SetvConnectId(const std::string& value) {
  std::lock_guard lock(Guarda());
  ConnectId() = value;
}

// Returns a copy made under the lock, so a later SetvConnectId cannot change the string the caller
// holds.
std::string vConnectId() {
  std::lock_guard lock(Guarda());
  return ConnectId();
}

// Parses the PEM purely as a check: the key object is freed at once and the caller goes on using
// the text.
void ReadPrivateKey(const std::string& pPem) {
  // ERR_get_error takes the oldest entry of this thread's queue, so a leftover from an earlier
  // OpenSSL call would otherwise be reported as the reason.
  ERR_clear_error();
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pPem.data(), static_cast<int>(pPem.size())),
                                                 BIO_free);
  EVP_PKEY* chave = bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, SemSenha, nullptr) : nullptr;
  if (chave) {
    EVP_PKEY_free(chave);
    return;
  }
  char texto[256] = {};
  ERR_error_string_n(ERR_get_error(), texto, sizeof texto);
  ERR_clear_error();
  throw platform::Exception(std::string(kChavePrivadaIlegivel) + texto);
}

// A file of 1232 bytes leaves 1200 to decipher; one of 32 bytes or fewer leaves an empty
// ciphertext.
std::string DescriptografaChavePrivada(const std::string& pArquivoChavePrivada) {
  const std::string conteudo = LeArquivo(pArquivoChavePrivada);
  // The last 32 bytes are not part of the ciphertext.
  const std::string cifrado = conteudo.size() > 32 ? conteudo.substr(0, conteudo.size() - 32) : std::string();
  std::string pem;
  try {
    pem = DecryptStream(cifrado);
  } catch (const ECipherException& e) {
    throw platform::Exception(std::string(kChavePrivadaIlegivel) + e.what());
  }
  // Deciphering can succeed and still give bytes that are no key, so the text is parsed before it
  // is handed out.
  ReadPrivateKey(pem);
  return pem;
}

// A blank path skips that key, and the matching getter raises once the key is wanted. The private
// key is deciphered and parsed here; the public key only has its line ends normalised.
TEAD::TEAD(const std::string& pArquivoChavePrivada, const std::string& pArquivoChavePublica) {
  if (!Trim(pArquivoChavePrivada).empty()) {
    if (!ArquivoExiste(pArquivoChavePrivada))
      throw platform::Exception("Arquivo de chave privada não encontrado.");
    FChavePrivada = DescriptografaChavePrivada(pArquivoChavePrivada);
  }
  if (!Trim(pArquivoChavePublica).empty()) {
    if (!ArquivoExiste(pArquivoChavePublica)) throw platform::Exception("Arquivo de chave publica não encontrado.");
    FChavePublica = LinhasComCRLF(LeArquivo(pArquivoChavePublica));
  }
}

std::string TEAD::GetChavePrivada() const {
  if (Trim(FChavePrivada).empty()) throw platform::Exception("Chave privada não informada.");
  return FChavePrivada;
}

std::string TEAD::GetChavePublica() const {
  if (Trim(FChavePublica).empty()) throw platform::Exception("Chave publica não informada.");
  return FChavePublica;
}

std::string TEAD::AssinarArquivoComEAD(const std::string& pArquivo) const {
  auto ead = NovoZUZiEAD();
  // The callback holds this, which is sound because the signer is local and is destroyed before
  // the method returns.
  ead->SetOnGetChavePrivada([this](std::string& chave) { chave = GetChavePrivada(); });
  return ead->AssinarArquivoComEAD(pArquivo, true);
}

std::string TEAD::CalcularEADArquivo(const std::string& pArquivo) const {
  // Although the method is const, the file on disk changes: its old line must go first so that the
  // signature covers the content alone.
  RemoveEADArquivo(pArquivo);
  auto ead = NovoZUZiEAD();
  ead->SetOnGetChavePrivada([this](std::string& chave) { chave = GetChavePrivada(); });
  return "EAD" + ead->CalcularEADArquivo(pArquivo);
}

bool TEAD::VerificarEADArquivo(const std::string& pArquivo) const {
  auto ead = NovoZUZiEAD();
  ead->SetOnGetChavePublica([this](std::string& chave) { chave = GetChavePublica(); });
  return ead->VerificarEADArquivo(pArquivo);
}

void TEAD::RemoveEADArquivo(const std::string& pArquivo) const { NovoZUZiEAD()->RemoveEADArquivo(pArquivo); }

std::string TEAD::MD5FromString(const std::string& pTexto) const { return NovoZUZiEAD()->MD5FromString(pTexto); }

std::string AdicionaRegistroEAD(const std::string& pConexao, const std::string& pHashConexao,
                                const std::string& pArquivoOrigem, const std::string& pArquivoChavePrivada,
                                const std::string& pArquivoDestino) {
  try {
    // Runs before a file is touched; a number that does not convert or a hash that differs ends in
    // the catch below and becomes the returned message.
    HashConfere(StrToInt(pConexao), pHashConexao, 0);
    const TEAD ead(pArquivoChavePrivada, "");
    // The target is replaced only by a complete signed copy, so a failure keeps the old one.
    TArquivoTemporario copia(CriaArquivoTemporarioAoLado(pArquivoDestino));
    CopiaArquivo(pArquivoOrigem, copia.Nome());
    ead.AssinarArquivoComEAD(copia.Nome());
    SubstituiArquivo(copia.Nome(), pArquivoDestino);
    // Reached only after the replacement succeeded; an earlier exception skips it, and the guard
    // still holds the copy when it is destroyed.
    copia.Liberar();
    return "";
  } catch (const std::exception& e) {
    return e.what();
  }
}

void AssinaArquivoEAD(const std::string& pArquivo) {
  const std::int32_t conexao = StrToInt(vConnectId());
  // The text and the hash both come from the converted number, so the check in AdicionaRegistroEAD
  // compares like with like. For "movto.txt" the signed copy is "movto.tmp".
  const std::string erro = AdicionaRegistroEAD(std::to_string(conexao), GeraHashConexao(conexao), pArquivo,
                                               ArquivoChavePrivada(), ChangeFileExt(pArquivo, ".tmp"));
  if (!erro.empty()) throw platform::Exception(erro);
}

}  // namespace vx::core
