// The invoice side of the component factory: schema folders, the state-registration check,
// the signing object and the settings-driven choices of the invoice component.
#include "invoice/factory/zuzi_nfe_helper.h"

#include <cmath>
#include <filesystem>

#include "core/settings/paths.h"
#include "invoice/xml/signing/dfe_openssl.h"
#include "invoice/xml/signing/dfe_xmlsign_libxml2.h"
#include "platform/datetime.h"
#include "support/test_support.h"

namespace vx::invoice {
namespace {

// Starts with no schema folder at all, so the layout a test creates with Pasta is the whole of
// what the lookup can find. Settings go through Ini, and the lookup is called through Schemas.
class TVexollZUZiHelperNFeTest : public ::testing::Test {
 protected:
  void SetUp() override { core::SetProgramFolderForTesting(dir_.Path()); }
  // The program folder and the test clock are both process-wide. A fixed time left behind would
  // decide date checks in later tests.
  void TearDown() override {
    core::SetProgramFolderForTesting("");
    platform::TestClock().Reset();
  }
  void Ini(const std::string& texto) { test::WriteFile(dir_ / "VexollWSLocal.ini", texto); }
  // Creates missing parent folders too, and accepts a folder that is already there.
  void Pasta(const std::string& relativa) { std::filesystem::create_directories(dir_ / relativa); }
  // Fixes the layout version at ve400, leaving environment and model as what the folder tests
  // vary.
  std::string Schemas(TdfeTipoAmbiente ambiente, enums::TEnumModeloDocumento modelo) {
    return TVexollZUZiHelper::PathSchemasTZUZiNFeVersaoDF(ambiente, modelo, TdfeVersaoDF::ve400);
  }

  test::TempDir dir_;
  test::ScopedCwd cwd_{dir_.Path()};
};

constexpr auto kProducao = TdfeTipoAmbiente::taProducao;
constexpr auto kHomologacao = TdfeTipoAmbiente::taHomologacao;

// Both folders exist, so a model that took the first one found would fail one of the checks.
TEST_F(TVexollZUZiHelperNFeTest, PastaDeSchemasDoModeloQuandoExiste) {
  Pasta("Schemas/NFCe/ve400");
  Pasta("Schemas/NFe/ve400");
  EXPECT_EQ(Schemas(kProducao, enums::mdNFCe), dir_ / "Schemas/NFCe/ve400/");
  EXPECT_EQ(Schemas(kProducao, enums::mdNFe), dir_ / "Schemas/NFe/ve400/");
  // The models without schemas of their own take the NF-e word.
  EXPECT_EQ(Schemas(kProducao, enums::mdCupomFiscal), dir_ / "Schemas/NFe/ve400/");
}

TEST_F(TVexollZUZiHelperNFeTest, SoSchemasVe400ServeOsDoisModelos) {
  Pasta("Schemas/ve400");
  EXPECT_EQ(Schemas(kProducao, enums::mdNFCe), dir_ / "Schemas/ve400/");
  EXPECT_EQ(Schemas(kProducao, enums::mdNFe), dir_ / "Schemas/ve400/");
}

TEST_F(TVexollZUZiHelperNFeTest, NFCeSemPastaPropriaUsaADaNFe) {
  Pasta("Schemas/NFe/ve400");
  EXPECT_EQ(Schemas(kProducao, enums::mdNFCe), dir_ / "Schemas/NFe/ve400/");
}

// Schemas/ve400 was not created here: it is the last resort and is returned whether or not it
// exists. Unlike the NFC-e, the NF-e does not borrow the other model's folder.
TEST_F(TVexollZUZiHelperNFeTest, NFeSemPastaPropriaNaoUsaADaNFCe) {
  Pasta("Schemas/NFCe/ve400");
  EXPECT_EQ(Schemas(kProducao, enums::mdNFe), dir_ / "Schemas/ve400/");
}

// The model's folder is chosen first, and only then is its _homologacao form looked for.
// Production ignores that form even when it is on disk.
TEST_F(TVexollZUZiHelperNFeTest, HomologacaoUsaAPastaHomologacaoQuandoExiste) {
  Pasta("Schemas/NFCe/ve400");
  Pasta("Schemas/NFCe/ve400_homologacao");
  EXPECT_EQ(Schemas(kHomologacao, enums::mdNFCe), dir_ / "Schemas/NFCe/ve400_homologacao/");
  EXPECT_EQ(Schemas(kProducao, enums::mdNFCe), dir_ / "Schemas/NFCe/ve400/");
  // Without the homologation form of the chosen folder, the folder itself.
  EXPECT_EQ(Schemas(kHomologacao, enums::mdNFe), dir_ / "Schemas/ve400/");
}

// An empty registration and ISENTO both pass. In 110042490114 the weighted sum of the first eleven
// digits is 125, which leaves 4 when divided by 11, the last digit; ending in 5 it is refused.
TEST_F(TVexollZUZiHelperNFeTest, ValidarInscEst) {
  struct Caso {
    const char* IE;
    const char* UF;
    core::TEnumRetorno Tipo;
  };
  // 110.042.490.114 is the São Paulo registration of the state's own examples.
  for (const Caso& caso : {Caso{"", "SP", core::tfOk}, Caso{"110.042.490.114", "SP", core::tfOk},
                           Caso{"ISENTO", "SP", core::tfOk}, Caso{"110042490115", "SP", core::tfErro}}) {
    const core::TRetorno retorno = TVexollZUZiHelper::ValidarInscEst(caso.IE, caso.UF);
    EXPECT_EQ(retorno.Tipo, caso.Tipo) << caso.IE << ": " << retorno.Mensagem;
    if (caso.Tipo == core::tfErro) {
      EXPECT_FALSE(retorno.Mensagem.empty());
    }
  }
  EXPECT_EQ(TVexollZUZiHelper::ValidarInscEst("", "SP").Mensagem, "");
  // On success Mensagem carries the registration itself, reduced to its digits, and not an error
  // text.
  EXPECT_EQ(TVexollZUZiHelper::ValidarInscEst("110.042.490.114", "SP").Mensagem, "110042490114");
}

TEST_F(TVexollZUZiHelperNFeTest, ObjetoDeAssinaturaSemArquivoDeConfiguracaoUsaOpenSSLELibXml2) {
  // The stored defaults name the CryptoAPI back-end and the MSXML signer: both are served
  // by their Linux counterparts.
  const auto ssl = TVexollZUZiHelper::DFeSSLNew();
  EXPECT_EQ(ssl->SSLCryptLib(), cryWinCrypt);
  EXPECT_EQ(ssl->SSLHttpLib(), httpWinHttp);
  EXPECT_EQ(ssl->SSLXmlSignLib(), xsMsXml);
  EXPECT_EQ(ssl->SSLType, core::LT_all);
  EXPECT_NE(dynamic_cast<TDFeOpenSSL*>(&ssl->SSLCryptClass()), nullptr);
  EXPECT_NE(dynamic_cast<TDFeSSLXmlSignLibXml2*>(ssl->SSLXmlSignClass()), nullptr);
  EXPECT_EQ(ssl->ArquivoPFX(), "");
  EXPECT_EQ(ssl->GetSenha(), "");
}

// Setting 1 selects xsXmlSec. Creation raises rather than turning quietly to the libxml2 signer
// that serves the default choice.
TEST_F(TVexollZUZiHelperNFeTest, ObjetoDeAssinaturaComEscolhaSemSuporteFalhaComAMensagemDaFachada) {
  Ini("[Sefaz]\nsslxmlsignlib=1\n");
  EXPECT_EQ(test::ErrorOf([] { TVexollZUZiHelper::DFeSSLNew(); }),
            "Suporte a \"xsXmlSec\" foi desativado por compilação {$DEFINE DFE_SEM_OPENSSL} ou {$DEFINE "
            "DFE_SEM_XMLSEC}");
}

TEST_F(TVexollZUZiHelperNFeTest, TagRejeicao938APartirDaDataConfigurada) {
  // An afternoon hour is used so that the same-day case proves the configured date counts from the
  // start of its day.
  const platform::TDateTime agora = platform::EncodeDate(2024, 3, 10) + platform::EncodeTime(15, 30, 0);
  // The value is captured by copy because the clock keeps the function after this test's locals
  // are gone, until TearDown resets it.
  platform::TestClock().Set([agora] { return agora; });
  EXPECT_EQ(TVexollZUZiHelper::GetForcarGerarTagRejeicao938(), TForcarGeracaoTag::fgtNunca);
  // Dates are read day first. 10/03/2024 is the clock's own day and already counts, while
  // 11/03/2024 is tomorrow and does not; read month first, the former would be in October and give
  // fgtNunca. Text that is not a date also gives fgtNunca.
  const std::pair<const char*, TForcarGeracaoTag> casos[] = {
      {"10/03/2024", TForcarGeracaoTag::fgtSempre},
      {"11/03/2024", TForcarGeracaoTag::fgtNunca},
      {"01/01/2019", TForcarGeracaoTag::fgtSempre},
      {"não é data", TForcarGeracaoTag::fgtNunca},
  };
  for (const auto& [data, esperado] : casos) {
    // The file is rewritten on each turn, so the function must read the setting again on each
    // call.
    Ini(std::string("[Sefaz]\nnt_2018_005_vicmssubstituto=") + data + "\n");
    EXPECT_EQ(TVexollZUZiHelper::GetForcarGerarTagRejeicao938(), esperado) << data;
  }
}

}  // namespace
}  // namespace vx::invoice
