/*
 * Checks the digest stage by stage: the table of pi digits, the block cipher, the absorbing of
 * data, the padding and the final enciphering. Data passes through InitLMD, UpdateLMD and
 * FinalizeLMD, and the tests read the context between calls to see what each one changed. HashLMD
 * and GenerateLMDKeyA are then checked as one-call forms.
 */
#include "core/security/lmd_digest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/text.h"

namespace vx::core {
namespace {

// Repeatable test data: steps of 37 cut to one byte, so i = 7 gives 1 + 259 = 260, stored as 4.
// The sequence repeats after 256 bytes.
std::vector<std::uint8_t> Bytes(std::size_t n, std::uint8_t seed = 1) {
  std::vector<std::uint8_t> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = std::uint8_t(seed + 37 * i);
  return v;
}

TEST(LmdDigest, PiTableIsTheFractionOfPi) {
  // The published Blowfish constants are the same hexadecimal digits of pi: the P-array
  // (72 bytes) followed by the start of the first S-box.
  EXPECT_EQ(platform::BytesToHex(Pi2048, 80),
            "243F6A8885A308D313198A2E03707344A4093822299F31D0082EFA98EC4E6C89452821E638D01377"
            "BE5466CF34E90C6CC0AC29B7C97C50DD3F84D5B5B54709179216D5D98979FB1BD1310BA698DFB5AC");
}

TEST(LmdDigest, LbcDecipheringUndoesEnciphering) {
  TKey128 key;
  std::memcpy(key, Bytes(16, 9).data(), 16);
  const auto plain = Bytes(16, 3);
  for (int rounds : {4, 8, 16}) {
    TLBCContext enc, dec;
    InitEncryptLBC(key, enc, rounds, true);
    // The direction is fixed when the context is set up and EncryptLBC runs either one, so both
    // contexts need the same key and rounds.
    InitEncryptLBC(key, dec, rounds, false);
    TLBCBlock block;
    std::memcpy(block, plain.data(), 16);
    EncryptLBC(enc, block);
    EXPECT_NE(0, std::memcmp(block, plain.data(), 16)) << rounds;
    EncryptLBC(dec, block);
    EXPECT_EQ(0, std::memcmp(block, plain.data(), 16)) << rounds;
  }
}

TEST(LmdDigest, LbcClampsRounds) {
  TKey128 key = {};
  struct Case { int asked, effective; } cases[] = {{0, 4}, {1, 4}, {17, 16}, {99, 16}};
  for (const auto& c : cases) {
    TLBCContext a, b;
    InitEncryptLBC(key, a, c.asked, true);
    InitEncryptLBC(key, b, c.effective, true);
    EXPECT_EQ(c.effective, a.Rounds);
    TLBCBlock x = {1, 2, 3}, y = {1, 2, 3};
    EncryptLBC(a, x);
    EncryptLBC(b, y);
    EXPECT_EQ(0, std::memcmp(x, y, 16)) << c.asked;
  }
}

TEST(LmdDigest, EightBytesTriggerOneKeyMix) {
  TLMDContext c;
  InitLMD(c);
  const auto data = Bytes(15);
  UpdateLMD(c, data.data(), 7);
  // Only key bytes 0..7 take data; the upper words change only through the mix.
  EXPECT_EQ(7, c.KeyIndex);
  // Key words take data low byte first: 1, 38, 75, 112 make 0x704B2601, and the XOR with
  // 0x55555555 gives 0x251E7354. The cast keeps the shift by 24 out of signed arithmetic.
  EXPECT_EQ(0x55555555u ^ (data[0] | data[1] << 8 | data[2] << 16 | std::uint32_t(data[3]) << 24), c.Key[0]);
  EXPECT_EQ(0x55555555u, c.Key[2]);
  EXPECT_EQ(0x55555555u, c.Key[3]);
  UpdateLMD(c, data.data() + 7, 1);
  EXPECT_EQ(0, c.KeyIndex);
  EXPECT_NE(0x55555555u, c.Key[2]);
  const std::uint32_t k2 = c.Key[2], k3 = c.Key[3];
  UpdateLMD(c, data.data() + 8, 7);
  EXPECT_EQ(k2, c.Key[2]);
  EXPECT_EQ(k3, c.Key[3]);
}

TEST(LmdDigest, DigestBytesTakeTheDataAndWrap) {
  TLMDContext c;
  InitLMD(c);
  const auto data = Bytes(300);
  UpdateLMD(c, data.data(), data.size());
  EXPECT_EQ(44, c.DigestIndex);
  for (std::size_t i = 0; i < 256; ++i) {
    std::uint8_t expected = Pi2048[i] ^ data[i];
    // 300 bytes go once round the 256-byte state and 44 further, so these positions are XORed
    // twice.
    if (i < 44) expected ^= data[i + 256];
    ASSERT_EQ(expected, c.Digest[i]) << i;
  }
}

TEST(LmdDigest, FinalisationPadsOneToEightBytes) {
  for (std::size_t n : {0, 1, 7, 8, 9, 15, 16}) {
    TLMDContext c;
    InitLMD(c);
    const auto data = Bytes(n);
    UpdateLMD(c, data.data(), n);
    // Taken just before padding, because from 8 bytes on a mix has already moved this word from
    // its starting value.
    const std::uint32_t k2 = c.Key[2];
    const std::uint8_t before = c.Digest[n];
    PadLMD(c);
    EXPECT_EQ(int(n + 8 - n % 8), c.DigestIndex) << n;  // 01 and 7 - n % 8 zeros
    EXPECT_EQ(before ^ 1, c.Digest[n]) << n;
    EXPECT_EQ(0, c.KeyIndex) << n;
    EXPECT_NE(k2, c.Key[2]) << n;  // the key mix always runs once more
  }
  // An input of 8 bytes ending like the padding is still padded with a full 8 bytes.
  std::uint8_t a[16], b[16];
  HashLMD(a, 16, "abc", 3);
  // The three-byte input pads to these same eight bytes; the further eight bytes of padding added
  // here keep the digests apart. The length is explicit because the text holds zeros.
  HashLMD(b, 16, "abc\x01\0\0\0\0", 8);
  EXPECT_NE(0, std::memcmp(a, b, 16));
}

TEST(LmdDigest, DigestIsThePaddedStateEncipheredWithTheKey) {
  const auto data = Bytes(21);
  TLMDContext c;
  InitLMD(c);
  UpdateLMD(c, data.data(), data.size());
  // Padding changes the context, so it runs on a copy and c reaches FinalizeLMD unpadded.
  TLMDContext padded = c;
  PadLMD(padded);
  std::uint8_t digest[256];
  FinalizeLMD(c, digest, sizeof digest);

  TKey128 key;
  for (int i = 0; i < 16; ++i) key[i] = std::uint8_t(padded.Key[i / 4] >> (8 * (i % 4)));
  TLBCContext dec;
  InitEncryptLBC(key, dec, 8, false);
  // Each 16-byte block is deciphered alone and in place; none depends on its neighbour.
  for (int i = 0; i < 16; ++i) EncryptLBC(dec, *reinterpret_cast<TLBCBlock*>(digest + 16 * i));
  EXPECT_EQ(0, std::memcmp(digest, padded.Digest, 256));
}

TEST(LmdDigest, WritesAtMost256Bytes) {
  std::uint8_t full[300];
  std::memset(full, 0xEE, sizeof full);
  HashLMD(full, sizeof full, "x", 1);
  for (int i = 256; i < 300; ++i) ASSERT_EQ(0xEE, full[i]);
  std::uint8_t key[16];
  // A shorter request yields the start of the full digest, and the text's terminator is not
  // hashed.
  GenerateLMDKeyA(key, 16, "x");
  EXPECT_EQ(0, std::memcmp(key, full, 16));
}

TEST(LmdDigest, KnownAnswer) {
  // Pinned from this implementation, on top of the checks above.
  std::uint8_t key[16];
  GenerateLMDKeyA(key, 16, "Vexoll");
  EXPECT_EQ("0A27F47A4CDA434B5C71BEF5EABA3EEC", platform::BytesToHex(key, 16));
}

}  // namespace
}  // namespace vx::core
