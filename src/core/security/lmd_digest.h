#pragma once
// The LMD digest and the LBC block cipher it runs. They turn the internal pass phrase
// into the key of the configuration-value cipher; the back office derives the same key,
// so every step here is fixed bit for bit.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vx::core {

using TLBCBlock = std::uint8_t[16];
using TKey128 = std::uint8_t[16];

// Digest state. The digest bytes start as the first 2048 bits of the fraction of pi;
// the key starts as four words 0x55555555 and only its first 8 bytes take data.
struct TLMDContext {
  std::int32_t DigestIndex = 0;
  std::uint8_t Digest[256] = {};
  std::int32_t KeyIndex = 0;
  std::uint32_t Key[4] = {};  // K0..K3, the key bytes read as little-endian words
};

// Block cipher state: 16 sub-keys of two words, the first Rounds of them used.
struct TLBCContext {
  std::uint8_t Encrypt = 0;
  std::int32_t Rounds = 0;
  std::uint32_t SubKeys[16][2] = {};
};

// The first 2048 bits of the fractional part of pi, most significant byte first.
extern const std::uint8_t Pi2048[256];

// The four-word mix of every LBC round and of the LMD key update.
void MixLMD(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c, std::uint32_t& d);

// Rounds are clamped to 4..16; deciphering runs the used sub-keys in reverse.
void InitEncryptLBC(const TKey128& key, TLBCContext& context, std::int32_t rounds, bool encrypt);
void EncryptLBC(const TLBCContext& context, TLBCBlock& block);

void InitLMD(TLMDContext& context);
void UpdateLMD(TLMDContext& context, const void* buf, std::size_t size);
// Feeds the 1 to 8 bytes of 01 00 .. padding that bring the key index back to 0.
void PadLMD(TLMDContext& context);
// Pads, enciphers the digest with the key and writes min(256, size) digest bytes.
void FinalizeLMD(TLMDContext& context, void* digest, std::size_t size);
void HashLMD(void* digest, std::size_t digestSize, const void* buf, std::size_t bufSize);

// The key of the configuration-value cipher from a pass phrase of single-byte characters.
void GenerateLMDKeyA(void* key, std::size_t keySize, std::string_view passPhrase);

}  // namespace vx::core
