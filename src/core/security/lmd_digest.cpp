/*
 * Derives key bytes from a pass phrase through a 256-byte digest that is enciphered with a key
 * drawn from the same input. UpdateLMD folds each input byte into both the digest and the running
 * key; FinalizeLMD pads, expands the running key into LBC sub-keys and enciphers the digest in
 * place. The calls must run as InitLMD, then UpdateLMD as often as needed, then FinalizeLMD, which
 * is what HashLMD does. The context carries all state between them, so separate contexts do not
 * affect each other.
 */
#include "core/security/lmd_digest.h"

#include <algorithm>
#include <cstring>

namespace vx::core {

const std::uint8_t Pi2048[256] = {
    0x24, 0x3F, 0x6A, 0x88, 0x85, 0xA3, 0x08, 0xD3, 0x13, 0x19, 0x8A, 0x2E, 0x03, 0x70, 0x73, 0x44,
    0xA4, 0x09, 0x38, 0x22, 0x29, 0x9F, 0x31, 0xD0, 0x08, 0x2E, 0xFA, 0x98, 0xEC, 0x4E, 0x6C, 0x89,
    0x45, 0x28, 0x21, 0xE6, 0x38, 0xD0, 0x13, 0x77, 0xBE, 0x54, 0x66, 0xCF, 0x34, 0xE9, 0x0C, 0x6C,
    0xC0, 0xAC, 0x29, 0xB7, 0xC9, 0x7C, 0x50, 0xDD, 0x3F, 0x84, 0xD5, 0xB5, 0xB5, 0x47, 0x09, 0x17,
    0x92, 0x16, 0xD5, 0xD9, 0x89, 0x79, 0xFB, 0x1B, 0xD1, 0x31, 0x0B, 0xA6, 0x98, 0xDF, 0xB5, 0xAC,
    0x2F, 0xFD, 0x72, 0xDB, 0xD0, 0x1A, 0xDF, 0xB7, 0xB8, 0xE1, 0xAF, 0xED, 0x6A, 0x26, 0x7E, 0x96,
    0xBA, 0x7C, 0x90, 0x45, 0xF1, 0x2C, 0x7F, 0x99, 0x24, 0xA1, 0x99, 0x47, 0xB3, 0x91, 0x6C, 0xF7,
    0x08, 0x01, 0xF2, 0xE2, 0x85, 0x8E, 0xFC, 0x16, 0x63, 0x69, 0x20, 0xD8, 0x71, 0x57, 0x4E, 0x69,
    0xA4, 0x58, 0xFE, 0xA3, 0xF4, 0x93, 0x3D, 0x7E, 0x0D, 0x95, 0x74, 0x8F, 0x72, 0x8E, 0xB6, 0x58,
    0x71, 0x8B, 0xCD, 0x58, 0x82, 0x15, 0x4A, 0xEE, 0x7B, 0x54, 0xA4, 0x1D, 0xC2, 0x5A, 0x59, 0xB5,
    0x9C, 0x30, 0xD5, 0x39, 0x2A, 0xF2, 0x60, 0x13, 0xC5, 0xD1, 0xB0, 0x23, 0x28, 0x60, 0x85, 0xF0,
    0xCA, 0x41, 0x79, 0x18, 0xB8, 0xDB, 0x38, 0xEF, 0x8E, 0x79, 0xDC, 0xB0, 0x60, 0x3A, 0x18, 0x0E,
    0x6C, 0x9E, 0x0E, 0x8B, 0xB0, 0x1E, 0x8A, 0x3E, 0xD7, 0x15, 0x77, 0xC1, 0xBD, 0x31, 0x4B, 0x27,
    0x78, 0xAF, 0x2F, 0xDA, 0x55, 0x60, 0x5C, 0x60, 0xE6, 0x55, 0x25, 0xF3, 0xAA, 0x55, 0xAB, 0x94,
    0x57, 0x48, 0x98, 0x62, 0x63, 0xE8, 0x14, 0x40, 0x55, 0xCA, 0x39, 0x6A, 0x2A, 0xAB, 0x10, 0xB6,
    0xB4, 0xCC, 0x5C, 0x34, 0x11, 0x41, 0xE8, 0xCE, 0xA1, 0x54, 0x86, 0xAF, 0x7C, 0x72, 0xE9, 0x93,
};

namespace {

// One salt for each group of eight expanded words: 4 salts x 8 words fill the 16 sub-keys of two
// words.
constexpr std::uint32_t kBCSalts[4] = {0x55555555u, 0xAAAAAAAAu, 0x33333333u, 0xCCCCCCCCu};

// Built byte by byte, so the result is the same on a host of either byte order. The cast comes
// before the shift because a promoted int could overflow at 24 bits.
std::uint32_t ReadLE(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

void WriteLE(std::uint8_t* p, std::uint32_t v) {
  p[0] = std::uint8_t(v);
  p[1] = std::uint8_t(v >> 8);
  p[2] = std::uint8_t(v >> 16);
  p[3] = std::uint8_t(v >> 24);
}

// The seeding mix of the ISAAC generator.
void MixIsaac(std::uint32_t (&w)[8]) {
  // The names are references into w, so the mix changes the caller's array in place.
  auto& [a, b, c, d, e, f, g, h] = w;
  a ^= b << 11; d += a; b += c;
  b ^= c >> 2;  e += b; c += d;
  c ^= d << 8;  f += c; d += e;
  d ^= e >> 16; g += d; e += f;
  e ^= f << 10; h += e; f += g;
  f ^= g >> 4;  a += f; g += h;
  g ^= h << 8;  b += g; h += a;
  h ^= a >> 9;  c += h; a += b;
}

// Index 5 lands in word 1, shifted by 8 bits, which agrees with the byte order WriteLE uses when
// the key is written out.
void KeyByteXor(TLMDContext& context, int index, std::uint8_t x) {
  context.Key[index / 4] ^= std::uint32_t(x) << (8 * (index % 4));
}

}  // namespace

// The statements must stay in this order, since each reads words the previous ones changed. The
// additions wrap modulo 2^32, and that wrap is part of the result.
void MixLMD(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c, std::uint32_t& d) {
  a += d; d += a; a ^= a >> 7;
  b += a; a += b; b ^= b << 13;
  c += b; b += c; c ^= c >> 17;
  d += c; c += d; d ^= d << 9;
  a += d; d += a; a ^= a >> 3;
  b += a; a += b; b ^= b << 7;
  // Shifting d, not c, is what the other side computes too.
  c += b; b += c; c ^= d >> 15;
  d += c; c += d; d ^= d << 11;
}

void InitEncryptLBC(const TKey128& key, TLBCContext& context, std::int32_t rounds, bool encrypt) {
  context.Encrypt = encrypt ? 1 : 0;
  context.Rounds = std::clamp<std::int32_t>(rounds, 4, 16);
  const std::uint32_t k0 = ReadLE(key), k1 = ReadLE(key + 4), k2 = ReadLE(key + 8), k3 = ReadLE(key + 12);
  std::uint32_t words[32];
  for (int s = 0; s < 4; ++s) {
    const std::uint32_t salt = kBCSalts[s];
    // The key words sit at the even places and the salt at the odd ones, so the four passes start
    // from different states and give different sub-keys for one key.
    std::uint32_t w[8] = {k0, salt, k1, salt, k2, salt, k3, salt};
    for (int i = 0; i < 8; ++i) MixIsaac(w);
    std::copy(std::begin(w), std::end(w), words + 8 * s);
  }
  for (int i = 0; i < 16; ++i) {
    context.SubKeys[i][0] = words[2 * i];
    context.SubKeys[i][1] = words[2 * i + 1];
  }
  // Only the used part is reversed: with 8 rounds sub-keys 0 to 7 change places and 8 to 15 stay
  // unread. It needs the clamped count, so it follows the clamp.
  if (!encrypt) std::reverse(context.SubKeys, context.SubKeys + context.Rounds);
}

// A Feistel network: each round xors one half with a mix of the other half and the sub-key, then
// the halves change roles. The mix itself is never inverted, so deciphering is this same routine
// with the sub-keys reversed.
void EncryptLBC(const TLBCContext& context, TLBCBlock& block) {
  std::uint32_t r0 = ReadLE(block), r1 = ReadLE(block + 4);
  std::uint32_t l0 = ReadLE(block + 8), l1 = ReadLE(block + 12);
  for (int k = 0; k < context.Rounds; ++k) {
    std::uint32_t a = r0, b = context.SubKeys[k][0], c = r1, d = context.SubKeys[k][1];
    MixLMD(a, b, c, d);
    std::swap(a, c);
    std::swap(b, d);
    MixLMD(a, b, c, d);
    const std::uint32_t n0 = l0 ^ a ^ b, n1 = l1 ^ c ^ d;
    l0 = r0;
    l1 = r1;
    r0 = n0;
    r1 = n1;
  }
  // The halves are written back in exchanged places (r was read from the front, l is written
  // there), which is what lets the reversed sub-keys undo the rounds.
  WriteLE(block, l0);
  WriteLE(block + 4, l1);
  WriteLE(block + 8, r0);
  WriteLE(block + 12, r1);
}

void InitLMD(TLMDContext& context) {
  context.DigestIndex = 0;
  std::memcpy(context.Digest, Pi2048, sizeof context.Digest);
  context.KeyIndex = 0;
  std::fill(std::begin(context.Key), std::end(context.Key), 0x55555555u);
}

// Both indices live in the context, so feeding "ab" then "c" equals feeding "abc". Past 256 bytes
// the digest index wraps and byte 256 is xored into position 0 again.
void UpdateLMD(TLMDContext& context, const void* buf, std::size_t size) {
  const auto* p = static_cast<const std::uint8_t*>(buf);
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t x = p[i];
    context.Digest[context.DigestIndex] ^= x;
    context.DigestIndex = (context.DigestIndex + 1) % 256;
    KeyByteXor(context, context.KeyIndex, x);
    if (++context.KeyIndex == 8) {
      // The words are loaded in reverse order and stored back straight, so data from the first two
      // words also reaches the last two, which take no input directly.
      std::uint32_t a = context.Key[3], b = context.Key[2], c = context.Key[1], d = context.Key[0];
      for (int n = 0; n < 4; ++n) MixLMD(a, b, c, d);
      context.Key[0] = a;
      context.Key[1] = b;
      context.Key[2] = c;
      context.Key[3] = d;
      context.KeyIndex = 0;
    }
  }
}

// KeyIndex is 0 to 7 here. After 10 bytes it is 2, so six bytes follow: 01 and five zeros. Input
// of a multiple of 8 bytes, empty included, gets a full eight.
void PadLMD(TLMDContext& context) {
  static constexpr std::uint8_t kPad[8] = {1, 0, 0, 0, 0, 0, 0, 0};
  UpdateLMD(context, kPad, std::size_t(8 - context.KeyIndex));
}

void FinalizeLMD(TLMDContext& context, void* digest, std::size_t size) {
  // Padding has to come first: it triggers the last key mix, without which trailing bytes would
  // not be mixed through the key.
  PadLMD(context);
  TKey128 key;
  for (int i = 0; i < 4; ++i) WriteLE(key + 4 * i, context.Key[i]);
  TLBCContext lbc;
  InitEncryptLBC(key, lbc, 8, true);
  for (int i = 0; i < 16; ++i) {
    auto& block = *reinterpret_cast<TLBCBlock*>(context.Digest + 16 * i);
    EncryptLBC(lbc, block);
  }
  // A 16-byte request gets just the first enciphered block; for a size above 256 the bytes beyond
  // 256 are left untouched.
  std::memcpy(digest, context.Digest, std::min<std::size_t>(size, sizeof context.Digest));
}

void HashLMD(void* digest, std::size_t digestSize, const void* buf, std::size_t bufSize) {
  TLMDContext context;
  InitLMD(context);
  UpdateLMD(context, buf, bufSize);
  FinalizeLMD(context, digest, digestSize);
}

void GenerateLMDKeyA(void* key, std::size_t keySize, std::string_view passPhrase) {
  HashLMD(key, keySize, passPhrase.data(), passPhrase.size());
}

}  // namespace vx::core
