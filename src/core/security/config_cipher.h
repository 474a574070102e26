#pragma once
// The configuration-value cipher: AES in ECB mode with a key derived by the LMD digest
// from the internal pass phrase, a framed last block and Base64 text. The back office
// enciphers with the same routine, so values must decipher on either side.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/exception.h"

namespace vx::core {

// "Invalid file format" (no whole block, a bad count byte) and "Invalid Base64 Character".
class ECipherException : public platform::Exception {
 public:
  using Exception::Exception;
  std::string ClassName() const override { return "ECipherException"; }
};

enum class TLbKeySizeRDL { ks128, ks192, ks256 };

// The ciphertext size of n plaintext bytes: 16 * (n / 16 + 1).
std::size_t OutBufSizeNeeded(std::size_t n);

// The framed ECB transform of raw bytes; keySize is 16, 24 or 32.
std::string RDLEncryptStream(std::string_view in, const std::uint8_t* key, int keySize, bool encrypt);
// RFC 4648 Base64 without line breaks; decoding rejects anything that is not Base64.
std::string LbEncodeBase64A(std::string_view bytes);
std::string LbDecodeBase64A(std::string_view text);
// Single-byte text through the framed transform and Base64 (and back).
std::string RDLEncryptStringExA(std::string_view in, const std::uint8_t* key, int keySize, bool encrypt);

// The cipher component, ECB only: the one mode the system and the back office use.
class TLbRijndael {
 public:
  TLbKeySizeRDL KeySize() const { return keySize_; }
  void SetKeySize(TLbKeySizeRDL value);
  // The key from the single-byte characters of the pass phrase.
  void GenerateKey(std::string_view passPhrase);
  // Single-byte text to Base64 ciphertext and back.
  std::string EncryptStringA(std::string_view text) const;
  std::string DecryptStringA(std::string_view base64) const;
  // Raw bytes to raw ciphertext and back.
  std::string EncryptStream(std::string_view bytes) const;
  std::string DecryptStream(std::string_view cipherBytes) const;

 private:
  TLbKeySizeRDL keySize_ = TLbKeySizeRDL::ks128;
  int keySizeBytes_ = 16;
  std::uint8_t key_[32] = {};
};

// Raw ciphertext (a key file's content) to bytes with the internal pass phrase's key.
std::string DecryptStream(std::string_view cipherBytes);
std::string EncryptStream(std::string_view bytes);

// The guarded entry points: the text is UTF-8, the bytes ciphered are its Windows-1252
// bytes. A wrong connection digest or a cipher failure returns its message as the result.
std::string CriptografaStr(std::int32_t pConexao, const std::string& pHash, const std::string& pTexto);
std::string DescriptografaStr(std::int32_t pConexao, const std::string& pHash, const std::string& pTexto);

// What the rest of the system calls: "" gives "". A value that cannot be handled gives ""
// and an entry in the general log; the failure's message is never handed out as the value.
std::string CriptografaTextoSegur(const std::string& pTexto);
std::string DescriptografaTextoSegur(const std::string& pTexto);
// For callers that report the failure themselves; nothing is logged.
bool TryDescriptografaTextoSegur(const std::string& pTexto, std::string& out, std::string& erro);

}  // namespace vx::core
