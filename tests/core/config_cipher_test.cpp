/*
 * Pins down the cipher for configuration values: its block framing, Base64 form, key derivation,
 * error messages and character set. Text passes through Windows-1252 bytes, framed 16-byte AES
 * blocks and Base64, and the tests enter at different depths to check each layer. The openssl
 * program serves as an independent check of the AES step. Stored values depend on all of this, so
 * a change in framing or key makes existing ciphertext unreadable.
 */
#include "core/security/config_cipher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/security/lmd_digest.h"
#include "core/settings/log_writer.h"
#include "core/settings/paths.h"
#include "core/security/security.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "support/test_support.h"

namespace vx::core {
namespace {

// Derives the AES key apart from the cipher class, from the ANSI bytes of the same pass phrase.
// The length is given explicitly because a key may contain zero bytes.
std::string KeyOfPassPhrase() {
  std::uint8_t key[16];
  GenerateLMDKeyA(key, 16, platform::Utf8ToAnsi(RetSenInt(0)));
  return std::string(reinterpret_cast<char*>(key), 16);
}

// `openssl enc -aes-128-ecb -nopad` over the bytes, run without a shell.
std::string OpensslAes(const std::string& bytes, const std::string& key, bool encrypt) {
  test::TempDir dir;
  test::WriteFile(dir / "in", bytes);
  const std::string hexKey = platform::BytesToHex(key, false), in = dir / "in", out = dir / "out";
  const test::RunResult r = test::Run(
      {"openssl", "enc", encrypt ? "-e" : "-d", "-aes-128-ecb", "-nopad", "-K", hexKey, "-in", in, "-out", out});
  // With -nopad the input must already be whole blocks. The text returned on failure matches no
  // expected value, so the comparison reports it.
  if (r.ExitCode != 0) return "openssl failed";
  return test::ReadFile(out);
}

// Uses the guarded entry point because it returns the error message as its result, where
// DescriptografaTextoSegur gives an empty text.
std::string Decifra(const std::string& base64) {
  const std::int32_t conexao = Conecta();
  return DescriptografaStr(conexao, GeraHashConexao(conexao), base64);
}

TEST(ConfigCipher, EmptyTextStaysEmpty) {
  EXPECT_EQ("", CriptografaTextoSegur(""));
  EXPECT_EQ("", DescriptografaTextoSegur(""));
  // Below the entry points an empty input is still one framed block.
  EXPECT_EQ(24u, LbEncodeBase64A(EncryptStream("")).size());
  const std::int32_t conexao = Conecta();
  EXPECT_EQ(24u, CriptografaStr(conexao, GeraHashConexao(conexao), "").size());
}

TEST(ConfigCipher, CiphertextLengths) {
  // The last byte of the stream is a count, so a full block always needs another: 15 bytes fit in
  // 16, but 16 bytes take 32. Base64 turns each started group of 3 bytes into 4 characters, so 32
  // bytes give 44.
  struct Case { std::size_t plain, bytes, chars; } cases[] = {
      {1, 16, 24}, {15, 16, 24}, {16, 32, 44}, {31, 32, 44}, {32, 48, 64}, {47, 48, 64}};
  for (const auto& c : cases) {
    const std::string text(c.plain, 'a');
    EXPECT_EQ(c.bytes, EncryptStream(text).size()) << c.plain;
    EXPECT_EQ(c.bytes, OutBufSizeNeeded(c.plain)) << c.plain;
    const std::string b64 = CriptografaTextoSegur(text);
    EXPECT_EQ(c.chars, b64.size()) << c.plain;
    EXPECT_EQ(std::string::npos, b64.find_first_of("\r\n")) << c.plain;
    EXPECT_EQ(text, DescriptografaTextoSegur(b64)) << c.plain;
  }
}

TEST(ConfigCipher, AesLayerMatchesOpensslBothWays) {
  const std::string key = KeyOfPassPhrase();
  // A frame is the text, zeros up to the last byte, then the number of text bytes in the last
  // block: "senha" has 5, so ten zeros and a 5 follow.
  struct Case { std::string plain, framed; } cases[] = {
      // 16 bytes: the last block is fifteen zeros and a zero count.
      {"0123456789abcdef", "0123456789abcdef" + std::string(16, '\0')},
      {"senha", "senha" + std::string(10, '\0') + "\x05"},
      {"", std::string(16, '\0')},
  };
  for (const auto& c : cases) {
    const std::string ours = EncryptStream(c.plain);
    EXPECT_EQ(ours, OpensslAes(c.framed, key, true)) << c.plain;
    EXPECT_EQ(c.framed, OpensslAes(ours, key, false)) << c.plain;
    EXPECT_EQ(c.plain, DecryptStream(OpensslAes(c.framed, key, true))) << c.plain;
  }
}

TEST(ConfigCipher, StreamFormIgnoresBytesPastTheLastBlock) {
  // The length is explicit because the text starts and ends with a zero byte. Its 13 bytes make
  // one block, and the 4 bytes of "tail" do not fill another.
  const std::string plain("\x00\x01\xFF\x80 binary \x00", 13);
  const std::string cipher = EncryptStream(plain);
  EXPECT_EQ(plain, DecryptStream(cipher));
  EXPECT_EQ(plain, DecryptStream(cipher + "tail"));
}

TEST(ConfigCipher, BadCiphertextGivesTheCipherMessages) {
  const std::string good = CriptografaTextoSegur("segredo");
  std::string withBreak = good;
  withBreak.insert(8, "\r\n");
  std::string plain(15, 'x');
  plain.push_back('\xC8');  // count byte 200
  // Sixteen bytes encipher to two blocks. Keeping only the first makes its last byte, 200, the
  // count, which is more than a block can hold.
  std::string overflowingCount = EncryptStream(plain);
  overflowingCount.resize(16);
  // Position 4 starts the second Base64 group, so even "=" is out of place there.
  auto withCharAt4 = [&](char ch) {
    std::string s = good;
    s[4] = ch;
    return s;
  };
  struct Case { std::string input, message; } cases[] = {
      {"QUJD", "Invalid file format"},                          // 3 bytes, no whole block
      {good.substr(0, 20), "Invalid file format"},              // 15 bytes
      {good.substr(0, 23), "Invalid file format"},              // not whole Base64 groups
      {LbEncodeBase64A(overflowingCount), "Invalid file format"},
      {withBreak, "Invalid Base64 Character"},
      {withCharAt4(' '), "Invalid Base64 Character"},
      {withCharAt4('-'), "Invalid Base64 Character"},
      {withCharAt4('='), "Invalid Base64 Character"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.message, Decifra(c.input)) << c.input;
    // The output starts as "x" to show that a failure clears it instead of leaving the old value.
    std::string out = "x", erro;
    EXPECT_FALSE(TryDescriptografaTextoSegur(c.input, out, erro)) << c.input;
    EXPECT_EQ(c.message, erro);
    EXPECT_EQ("", out);
    EXPECT_EQ("", DescriptografaTextoSegur(c.input)) << c.input;
  }
}

TEST(ConfigCipher, FailureIsLoggedWithoutTheValue) {
  test::TempDir dir;
  SetProgramFolderForTesting(dir.Path());
  EXPECT_EQ("", DescriptografaTextoSegur("QUJD"));
  // The folder is reset before the log is read, so a failed check cannot leave later tests writing
  // there.
  SetProgramFolderForTesting("");
  const std::string log = test::ReadTree(dir.Path());
  EXPECT_NE(std::string::npos, log.find("Invalid file format"));
  EXPECT_EQ(std::string::npos, log.find(RetSenInt(0)));
}

TEST(ConfigCipher, GuardedEntryPointsCheckTheConnectionDigest) {
  const std::int32_t conexao = Conecta();
  const std::string hash = GeraHashConexao(conexao);
  const std::string cifrado = CriptografaStr(conexao, hash, "valor");
  EXPECT_EQ("valor", DescriptografaStr(conexao, hash, cifrado));
  EXPECT_EQ(cifrado, CriptografaTextoSegur("valor"));
  // A digest mismatch comes back as ordinary result text, not as an exception, so a caller has to
  // compare the result to notice it.
  EXPECT_EQ("Hash de Conexão não Confere!", CriptografaStr(conexao + 1, hash, "valor"));
  EXPECT_EQ("Hash de Conexão não Confere!", DescriptografaStr(conexao, hash + "0", cifrado));
}

TEST(ConfigCipher, CiphersTheWindows1252Bytes) {
  const std::string texto = "Ação São João € ü";
  const std::string cifrado = CriptografaTextoSegur(texto);
  EXPECT_EQ(cifrado, CriptografaTextoSegur(texto));  // no salt: same text, same ciphertext
  EXPECT_NE(cifrado, CriptografaTextoSegur("Acao Sao Joao E u"));
  EXPECT_EQ(texto, DescriptografaTextoSegur(cifrado));
  TLbRijndael cipher;
  cipher.GenerateKey(platform::Utf8ToAnsi(RetSenInt(0)));
  EXPECT_EQ(platform::Utf8ToAnsi(texto), cipher.DecryptStringA(cifrado));
  // One byte for each of the 17 characters, the euro sign included; in UTF-8 the text would be
  // longer.
  EXPECT_EQ(17u, cipher.DecryptStringA(cifrado).size());
  // A character the page cannot hold does not survive.
  EXPECT_EQ("senha ?? ok", DescriptografaTextoSegur(CriptografaTextoSegur("senha 日本 ok")));
}

TEST(ConfigCipher, PassPhraseSettingChangesTheKey) {
  const std::string comPadrao = CriptografaTextoSegur("valor");
  // The variable is set after the first value was enciphered. The second call already uses the new
  // phrase, so the key is not kept from the first call.
  test::ScopedEnv env(kVarSenhaInterna, "OutraFraseDeSenhaInterna0123456789abcdefghijklmnopqrstuvwxyzABCD");
  const std::string comOutra = CriptografaTextoSegur("valor");
  EXPECT_NE(comPadrao, comOutra);
  EXPECT_EQ("valor", DescriptografaTextoSegur(comOutra));
  EXPECT_NE("valor", DescriptografaTextoSegur(comPadrao));
}

}  // namespace
}  // namespace vx::core
