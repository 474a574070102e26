/*
 * Enciphers configuration values and streams with AES under a key derived from the internal pass
 * phrase. NewCipher sets up a TLbRijndael whose string methods put Base64 around RDLEncryptStream,
 * while its stream methods call it directly. The text entry points go through Transforma, which
 * checks the connection hash first and converts between UTF-8 and the ANSI bytes the cipher works
 * on. They differ in how they report failure: as the result text, as a log entry with an empty
 * result, or as false with a message.
 */
#include "core/security/config_cipher.h"

#include <openssl/evp.h>

#include <cstring>
#include <memory>

#include "core/functions.h"
#include "core/security/lmd_digest.h"
#include "core/settings/log_writer.h"
#include "core/security/security.h"
#include "platform/text_encoding.h"

namespace vx::core {

namespace {

constexpr const char* kFormatoInvalido = "Invalid file format";
constexpr const char* kBase64Invalido = "Invalid Base64 Character";

const EVP_CIPHER* CipherFor(int keySize) {
  switch (keySize) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default: throw ECipherException("Invalid key size");
  }
}

// Whole blocks through AES-ECB without padding.
void AesBlocks(const std::uint8_t* key, int keySize, bool encrypt, const std::uint8_t* in, std::size_t size,
               std::uint8_t* out) {
  // There are no whole blocks to process when fewer than 16 bytes are enciphered or a single block
  // is deciphered.
  if (size == 0) return;
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int len = 0;
  // ECB takes no IV, hence the nullptr. With padding off the update call yields every whole block,
  // so no final call is made; a size that is not a multiple of 16 leaves len short of it and
  // raises.
  if (!ctx || EVP_CipherInit_ex(ctx.get(), CipherFor(keySize), nullptr, key, nullptr, encrypt ? 1 : 0) != 1 ||
      EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 ||
      EVP_CipherUpdate(ctx.get(), out, &len, in, static_cast<int>(size)) != 1 ||
      static_cast<std::size_t>(len) != size)
    throw ECipherException("AES failure");
}

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

std::string PassPhraseAnsi() { return platform::Utf8ToAnsi(RetSenInt(0)); }

TLbRijndael NewCipher() {
  TLbRijndael cipher;
  cipher.SetKeySize(TLbKeySizeRDL::ks128);
  cipher.GenerateKey(PassPhraseAnsi());
  return cipher;
}

// The guarded path; raises what the C-style entry points turn into their result text.
std::string Transforma(std::int32_t pConexao, const std::string& pHash, const std::string& pTexto, bool encrypt) {
  HashConfere(pConexao, pHash, 0);
  const TLbRijndael cipher = NewCipher();
  if (encrypt) return cipher.EncryptStringA(platform::Utf8ToAnsi(pTexto));
  return platform::AnsiToUtf8(cipher.DecryptStringA(platform::Utf8ToAnsi(pTexto)));
}

// An empty text succeeds as empty without reaching the cipher. Otherwise a new connection number
// is drawn and hashed here, so that the check in Transforma passes. out is assigned only on
// success, so after a failure it is empty and erro holds the message.
bool TryTransforma(const std::string& pTexto, bool encrypt, std::string& out, std::string& erro) {
  out.clear();
  erro.clear();
  if (pTexto.empty()) return true;
  try {
    const std::int32_t conexao = ConectaEmp(0);
    out = Transforma(conexao, GeraHashConexao(conexao, 0), pTexto, encrypt);
    return true;
  } catch (const std::exception& e) {
    erro = e.what();
    return false;
  }
}

}  // namespace

// Rounds down to whole blocks and adds one, which is there even when n is a multiple of 16: 0
// gives 16, while 16 and 20 both give 32.
std::size_t OutBufSizeNeeded(std::size_t n) { return (n & ~std::size_t(15)) + 16; }

std::string RDLEncryptStream(std::string_view in, const std::uint8_t* key, int keySize, bool encrypt) {
  const auto* src = reinterpret_cast<const std::uint8_t*>(in.data());
  if (encrypt) {
    const std::size_t whole = in.size() / 16 * 16;
    std::string out(OutBufSizeNeeded(in.size()), '\0');
    auto* dst = reinterpret_cast<std::uint8_t*>(out.data());
    AesBlocks(key, keySize, true, src, whole, dst);
    // The last block carries the 0..15 remaining bytes and their count in its last byte.
    std::uint8_t last[16] = {};
    // For 20 bytes whole is 16 and rest is 4, so the last block holds 4 data bytes, 11 zeros and
    // the count 4.
    const std::size_t rest = in.size() - whole;
    std::memcpy(last, src + whole, rest);
    last[15] = static_cast<std::uint8_t>(rest);
    AesBlocks(key, keySize, true, last, 16, dst + whole);
    return out;
  }
  if (in.size() < 16) throw ECipherException(kFormatoInvalido);
  const std::size_t blocks = in.size() / 16;
  // The last block is deciphered apart because its count decides how much of it is kept: 32 cipher
  // bytes with a count of 4 give 16 + 4 = 20 bytes.
  std::string out((blocks - 1) * 16, '\0');
  AesBlocks(key, keySize, false, src, out.size(), reinterpret_cast<std::uint8_t*>(out.data()));
  std::uint8_t last[16];
  AesBlocks(key, keySize, false, src + out.size(), 16, last);
  // A count above 15 comes only from a wrong key or damaged data: never copy past the block.
  if (last[15] > 15) throw ECipherException(kFormatoInvalido);
  out.append(reinterpret_cast<const char*>(last), last[15]);
  return out;
}

std::string LbEncodeBase64A(std::string_view bytes) { return EncodeBase64(bytes); }

std::string LbDecodeBase64A(std::string_view text) {
  const std::size_t n = text.size();
  std::size_t padding = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const char c = text[i];
    if (c < '+' || c > 'z') throw ECipherException(kBase64Invalido);
    if (c == '=') {
      // Padding only closes the text: "x=" or "==" at its very end.
      const bool fim = i + 1 == n || (i + 2 == n && text[n - 1] == '=');
      if (!fim) throw ECipherException(kBase64Invalido);
      ++padding;
    } else if (Base64Value(c) < 0) {
      throw ECipherException(kBase64Invalido);
    }
  }
  // Checked after the characters, so a text with both faults reports the bad character. It also
  // means that a text with padding has at least one full group when the resize below shortens the
  // output.
  if (n % 4 != 0) throw ECipherException(kFormatoInvalido);
  std::string out;
  out.reserve(n / 4 * 3);
  for (std::size_t i = 0; i < n; i += 4) {
    std::uint32_t v = 0;
    // Each '=' adds six zero bits, so a group still fills 24 bits and yields three bytes.
    for (std::size_t j = 0; j < 4; ++j) v = v << 6 | (text[i + j] == '=' ? 0 : Base64Value(text[i + j]));
    out += static_cast<char>(v >> 16);
    out += static_cast<char>((v >> 8) & 255);
    out += static_cast<char>(v & 255);
  }
  // Drops the zero bytes that stand for padding: "TWE=" gives three bytes, of which the first two,
  // "Ma", are kept.
  out.resize(out.size() - padding);
  return out;
}

std::string RDLEncryptStringExA(std::string_view in, const std::uint8_t* key, int keySize, bool encrypt) {
  if (encrypt) return LbEncodeBase64A(RDLEncryptStream(in, key, keySize, true));
  return RDLEncryptStream(LbDecodeBase64A(in), key, keySize, false);
}

// Leaves key_ as it is, so GenerateKey has to come afterwards, as in NewCipher; it fills only the
// number of bytes set here.
void TLbRijndael::SetKeySize(TLbKeySizeRDL value) {
  keySize_ = value;
  keySizeBytes_ = value == TLbKeySizeRDL::ks128 ? 16 : value == TLbKeySizeRDL::ks192 ? 24 : 32;
}

void TLbRijndael::GenerateKey(std::string_view passPhrase) {
  GenerateLMDKeyA(key_, static_cast<std::size_t>(keySizeBytes_), passPhrase);
}

std::string TLbRijndael::EncryptStringA(std::string_view text) const {
  return RDLEncryptStringExA(text, key_, keySizeBytes_, true);
}

std::string TLbRijndael::DecryptStringA(std::string_view base64) const {
  return RDLEncryptStringExA(base64, key_, keySizeBytes_, false);
}

std::string TLbRijndael::EncryptStream(std::string_view bytes) const {
  return RDLEncryptStream(bytes, key_, keySizeBytes_, true);
}

std::string TLbRijndael::DecryptStream(std::string_view cipherBytes) const {
  return RDLEncryptStream(cipherBytes, key_, keySizeBytes_, false);
}

// Raw bytes in and out, with no connection hash and no text conversion; exceptions reach the
// caller.
std::string DecryptStream(std::string_view cipherBytes) { return NewCipher().DecryptStream(cipherBytes); }

std::string EncryptStream(std::string_view bytes) { return NewCipher().EncryptStream(bytes); }

// The message of a failure is returned where the cipher text would be. An empty pTexto is
// enciphered too, as one block with a count of 0.
std::string CriptografaStr(std::int32_t pConexao, const std::string& pHash, const std::string& pTexto) {
  try {
    return Transforma(pConexao, pHash, pTexto, true);
  } catch (const std::exception& e) {
    return e.what();
  }
}

// An empty pTexto fails here, because it decodes to fewer than 16 bytes, and the answer is the
// text "Invalid file format".
std::string DescriptografaStr(std::int32_t pConexao, const std::string& pHash, const std::string& pTexto) {
  try {
    return Transforma(pConexao, pHash, pTexto, false);
  } catch (const std::exception& e) {
    return e.what();
  }
}

// Cipher text has at least one block, so an empty result for a non-empty pTexto means that it
// failed.
std::string CriptografaTextoSegur(const std::string& pTexto) {
  std::string out, erro;
  if (!TryTransforma(pTexto, true, out, erro)) RegistraLog("Erro ao cifrar valor: " + erro);
  return out;
}

// An empty result is ambiguous here: the text may have failed to decipher or may hold an
// enciphered empty value. TryDescriptografaTextoSegur tells the two apart.
std::string DescriptografaTextoSegur(const std::string& pTexto) {
  std::string out, erro;
  if (!TryTransforma(pTexto, false, out, erro))
    RegistraLog("Erro ao decifrar valor: " + erro + ". O valor foi descartado.");
  return out;
}

bool TryDescriptografaTextoSegur(const std::string& pTexto, std::string& out, std::string& erro) {
  return TryTransforma(pTexto, false, out, erro);
}

}  // namespace vx::core
