/*
 * Checks how key files are read and how signing fails. A private key file holds an enciphered PEM
 * text followed by 32 trailing bytes, and the fixture builds one from a shared RSA key. TEAD loads
 * keys from paths, and the signing functions also depend on process-wide state: the connection id
 * and the program folder. The last test therefore sets these in a fixed order and puts the folder
 * back.
 */
#include "core/security/ead.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/security/config_cipher.h"
#include "core/settings/paths.h"
#include "core/security/security.h"
#include "platform/exception.h"
#include "support/crypto_tools.h"
#include "support/test_support.h"

namespace vx::core {
namespace {

using test::ErrorOf;

// A PEM private key made by openssl and the key file that carries it enciphered.
class KeyFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pem_ = test::SharedRsaKeys().PrivatePem;
    // A fatal failure in SetUp keeps the test body from running, so no test works with an empty
    // key.
    ASSERT_FALSE(pem_.empty());
    test::WriteFile(ArquivoChave(), EncryptStream(pem_) + std::string(32, '\x5A'));
  }
  std::string ArquivoChave() const { return dir_ / "chvasn1.prv"; }

  test::TempDir dir_;
  std::string pem_;
};

TEST_F(KeyFileTest, KeyFileDeciphersToThePemKey) {
  EXPECT_EQ(pem_, DescriptografaChavePrivada(ArquivoChave()));
  EXPECT_EQ(pem_, TEAD(ArquivoChave(), "").GetChavePrivada());
}

// Each file fails at a different point: no content, nothing before the trailing bytes, deciphered
// text that is not a key, and a key that has lost its end. All must report the same opening words.
TEST_F(KeyFileTest, UnreadableKeyFilesFail) {
  const struct {
    const char* nome;
    std::string conteudo;
  } casos[] = {
      {"vazio", ""},
      {"so_cauda", std::string(32, 'x')},
      {"sem_pem", EncryptStream("isto nao e uma chave") + std::string(32, 'x')},
      {"sem_cauda", EncryptStream(pem_)},  // its last two blocks are taken for the trailing bytes
  };
  for (const auto& c : casos) {
    test::WriteFile(dir_ / c.nome, c.conteudo);
    const std::string erro = ErrorOf<std::exception>([&] { DescriptografaChavePrivada(dir_ / c.nome); });
    // A result of 0 from rfind with start 0 means the message begins with this text; what follows
    // it may vary.
    EXPECT_EQ(0u, erro.rfind("Não foi possível ler a chave privada.", 0)) << c.nome << ": " << erro;
  }
}

TEST(Ead, KeyFilesAreCheckedAndLoaded) {
  test::TempDir dir;
  EXPECT_EQ("Arquivo de chave privada não encontrado.", ErrorOf<std::exception>([&] { TEAD(dir / "falta.prv", ""); }));
  EXPECT_EQ("Arquivo de chave publica não encontrado.", ErrorOf<std::exception>([&] { TEAD("", dir / "falta.pub"); }));

  // A path of blanks counts as no path, so construction succeeds and the error comes when a key is
  // asked for.
  const TEAD vazio(" ", "");
  EXPECT_EQ("Chave privada não informada.", ErrorOf<std::exception>([&] { vazio.GetChavePrivada(); }));
  EXPECT_EQ("Chave publica não informada.", ErrorOf<std::exception>([&] { vazio.GetChavePublica(); }));

  test::WriteFile(dir / "chave.pub", "linha1\nlinha2\r\nlinha3");
  // Mixed line ends become CRLF, and the last line gains one although the file had none.
  EXPECT_EQ("linha1\r\nlinha2\r\nlinha3\r\n", TEAD("", dir / "chave.pub").GetChavePublica());
}

TEST(Ead, KeyFilesLiveInTheProgramFolder) {
  EXPECT_EQ("chvasn1.prv", std::filesystem::path(ArquivoChavePrivada()).filename());
  EXPECT_EQ("chvasn1.pub", std::filesystem::path(ArquivoChavePublica()).filename());
}

// AdicionaRegistroEAD returns its error as text instead of throwing. The cases fail at successive
// stages, and after each one both files must hold their old content.
TEST(Ead, FailedSigningLeavesTheTargetAndReportsTheFailure) {
  test::TempDir dir;
  test::WriteFile(dir / "origem.txt", "dados\r\n");
  test::WriteFile(dir / "destino.txt", "versao anterior");
  const std::int32_t conexao = Conecta();
  const std::string hash = GeraHashConexao(conexao);
  std::string hashErrado = hash;
  // Changes one character and is sure to differ: an A becomes B, anything else becomes A.
  hashErrado[5] = hashErrado[5] == 'A' ? 'B' : 'A';

  const struct {
    std::string conexao, hash, chave, esperado;
  } casos[] = {
      {std::to_string(conexao), hashErrado, "", "Hash de Conexão não Confere!"},
      {std::to_string(conexao), hash, dir / "falta.prv", "Arquivo de chave privada não encontrado."},
      // No signer is installed in this program.
      {std::to_string(conexao), hash, "", "Assinador EAD não disponível."},
  };
  for (const auto& c : casos) {
    // The first case has a wrong hash and no key path, and the hash is what gets reported, so it
    // is checked before signing is tried.
    EXPECT_EQ(c.esperado, AdicionaRegistroEAD(c.conexao, c.hash, dir / "origem.txt", c.chave, dir / "destino.txt"));
    EXPECT_EQ("versao anterior", test::ReadFile(dir / "destino.txt"));
    EXPECT_EQ("dados\r\n", test::ReadFile(dir / "origem.txt"));
  }
  EXPECT_EQ(2, std::distance(std::filesystem::directory_iterator(dir.Path()), {}));  // no leftovers

  // AssinaArquivoEAD takes the connection from this process-wide id, and text that is not a number
  // fails in conversion.
  SetvConnectId("abc");
  EXPECT_THROW(AssinaArquivoEAD(dir / "origem.txt"), platform::EConvertError);
  // A valid id again, so that the next failure comes from the absent key file and not from the
  // conversion.
  SetvConnectId(std::to_string(conexao));
  // No key file in the program folder.
  SetProgramFolderForTesting(dir.Path());
  EXPECT_EQ("Arquivo de chave privada não encontrado.",
            ErrorOf<std::exception>([&] { AssinaArquivoEAD(dir / "origem.txt"); }));
  SetProgramFolderForTesting("");
  EXPECT_FALSE(test::FileExists(dir / "origem.tmp"));
}

}  // namespace
}  // namespace vx::core
