// The security module's fiscal file signature, with this subsystem's signer installed.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/security/config_cipher.h"
#include "core/security/ead.h"
#include "core/settings/paths.h"
#include "core/security/security.h"
#include "fiscalprinter/registro.h"
#include "support/crypto_tools.h"

namespace vx::fiscalprinter {
namespace {

using test::SharedRsaKeys;

class AssinaturaEadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistraFiscalPrinter();
    core::SetProgramFolderForTesting(dir_.Path());
    test::WriteFile(core::ArquivoChavePrivada(),
                    core::EncryptStream(SharedRsaKeys().PrivatePem) + std::string(32, '\x07'));
    test::WriteFile(core::ArquivoChavePublica(), SharedRsaKeys().PublicPem);
  }
  void TearDown() override { core::SetProgramFolderForTesting(""); }

  std::string Adiciona(const std::string& origem, const std::string& chave, const std::string& destino) {
    const std::int32_t conexao = core::Conecta();
    return core::AdicionaRegistroEAD(std::to_string(conexao), core::GeraHashConexao(conexao), origem, chave,
                                     destino);
  }

  test::TempDir dir_;
};

TEST_F(AssinaturaEadTest, SignedCopyLeavesTheSourceAndReplacesTheTarget) {
  for (const std::string& conteudo : {std::string("N1 dados"), std::string("N1 dados\r\n")}) {
    test::WriteFile(dir_ / "origem.txt", conteudo);
    test::WriteFile(dir_ / "destino.txt", "anterior");
    EXPECT_EQ("", Adiciona(dir_ / "origem.txt", core::ArquivoChavePrivada(), dir_ / "destino.txt"));
    EXPECT_EQ(conteudo, test::ReadFile(dir_ / "origem.txt"));
    const std::string assinado = test::ReadFile(dir_ / "destino.txt");
    EXPECT_EQ("N1 dados\r\nEAD", assinado.substr(0, 13));
    EXPECT_EQ(13u + 256u, assinado.size());
    EXPECT_TRUE(test::OpensslAcceptsEad(dir_ / "destino.txt"));
    EXPECT_TRUE(core::TEAD("", core::ArquivoChavePublica()).VerificarEADArquivo(dir_ / "destino.txt"));
  }
}

TEST_F(AssinaturaEadTest, FailedSignatureKeepsTheOldTarget) {
  test::WriteFile(dir_ / "origem.txt", "dados\r\n");
  test::WriteFile(dir_ / "destino.txt", "anterior");
  EXPECT_EQ("Chave privada não informada.", Adiciona(dir_ / "origem.txt", "", dir_ / "destino.txt"));
  EXPECT_EQ("anterior", test::ReadFile(dir_ / "destino.txt"));
  EXPECT_NE("", Adiciona(dir_ / "falta.txt", core::ArquivoChavePrivada(), dir_ / "destino.txt"));
  EXPECT_EQ("anterior", test::ReadFile(dir_ / "destino.txt"));
  // Nothing but the files of the test remain.
  EXPECT_EQ(4, std::distance(std::filesystem::directory_iterator(dir_.Path()), {}));
}

TEST_F(AssinaturaEadTest, ReportFileIsSignedIntoItsTmpCopy) {
  test::WriteFile(dir_ / "lista.paf", "N9\r\n");
  core::SetvConnectId(std::to_string(core::Conecta()));
  core::AssinaArquivoEAD(dir_ / "lista.paf");
  EXPECT_EQ("N9\r\n", test::ReadFile(dir_ / "lista.paf"));
  EXPECT_TRUE(test::OpensslAcceptsEad(dir_ / "lista.tmp"));

  // A key file that does not decipher to a key: the failure is raised, no copy is made.
  test::WriteFile(core::ArquivoChavePrivada(), std::string(40, 'k'));
  std::filesystem::remove(dir_ / "lista.tmp");
  EXPECT_EQ(0u, test::ErrorOf<std::exception>([&] {
                  core::AssinaArquivoEAD(dir_ / "lista.paf");
                }).rfind("Não foi possível ler a chave privada.", 0));
  EXPECT_FALSE(test::FileExists(dir_ / "lista.tmp"));
}

TEST_F(AssinaturaEadTest, EadOfAFileWithoutWritingIt) {
  test::WriteFile(dir_ / "arquivo.txt", "dados\r\n");
  const core::TEAD ead(core::ArquivoChavePrivada(), core::ArquivoChavePublica());
  const std::string linha = ead.AssinarArquivoComEAD(dir_ / "arquivo.txt");
  EXPECT_EQ(linha, ead.CalcularEADArquivo(dir_ / "arquivo.txt"));
  EXPECT_EQ("dados\r\n", test::ReadFile(dir_ / "arquivo.txt"));  // the record was removed
  EXPECT_EQ(core::MD5_String("ação"), ead.MD5FromString("ação"));
}

}  // namespace
}  // namespace vx::fiscalprinter
