// The invoice component as the factory builds it for the invoice generator: every setting
// the factory writes, checked field by field, and nothing left behind when a step raises.
#include <filesystem>

#include "core/settings/paths.h"
#include "invoice/component/zuzi_nfe.h"
#include "invoice/factory/zuzi_nfe_helper.h"
#include "invoice/xml/signing/dfe_openssl.h"
#include "invoice/xml/signing/dfe_xmlsign_libxml2.h"
#include "support/test_support.h"

namespace vx::invoice {
namespace {

// Gives a test its own temporary folder as both program folder and current directory, so the
// settings file, logs and folders made by the factory stay inside it. dir_ is declared before
// cwd_, which is built from its path and destroyed ahead of it.
class TVexollZUZiHelperComponenteTest : public ::testing::Test {
 protected:
  // Only the NF-e schema folder exists at the start. An NFC-e component therefore falls back to it
  // unless the test creates Schemas/NFCe/ve400 as well.
  void SetUp() override {
    core::SetProgramFolderForTesting(dir_.Path());
    std::filesystem::create_directories(dir_ / "Schemas/NFe/ve400");
  }
  // The program folder is process-wide state, so it is given back here, while dir_ still exists:
  // gtest calls TearDown before the fixture's members are destroyed.
  void TearDown() override { core::SetProgramFolderForTesting(""); }
  // Must run before the factory call whose settings it is meant to change. A later call in the
  // same test replaces the earlier settings.
  void Ini(const std::string& texto) { test::WriteFile(dir_ / "VexollWSLocal.ini", texto); }

  test::TempDir dir_;
  test::ScopedCwd cwd_{dir_.Path()};
};

// No settings file is written, so what the arguments do not supply comes from the factory's
// defaults. The argument values differ from one another, so two swapped parameters would fail a
// check.
TEST_F(TVexollZUZiHelperComponenteTest, NFCeCriadaPorParametrosLevaCadaAjusteDaFabrica) {
  // After the model come the certificate path, its password, the CSC, the CSC id, the CSRT id and
  // the CSRT token, as the checks on geral, Certificados and RespTec below show.
  const auto nfe = TVexollZUZiHelper::CreateTZUZiNFeParans(enums::mdNFCe, "/certs/loja.pfx", "senha-secreta",
                                                           "CSC-SEGREDO", "7", 3, "CSRT-TOKEN");
  // An assertion that stops the test, because the next line dereferences the component.
  ASSERT_NE(nfe, nullptr);
  TConfiguracoesNFe& cfg = nfe->Configuracoes();

  TGeralConfNFe& geral = cfg.Geral();
  EXPECT_EQ(geral.ModeloDF(), TdfeModeloDF::moNFCe);
  // 65 is the fiscal model number of the NFC-e; an NF-e is model 55.
  EXPECT_EQ(geral.ModeloDFCodigo(), 65);
  EXPECT_EQ(geral.VersaoDF(), TdfeVersaoDF::ve400);
  EXPECT_FALSE(geral.Salvar);
  EXPECT_TRUE(geral.ExibirErroSchema);
  EXPECT_EQ(geral.FormatoAlerta(), "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
  EXPECT_TRUE(geral.RetirarAcentos);
  EXPECT_FALSE(geral.ValidarDigest);
  EXPECT_FALSE(geral.RetirarEspacos);
  EXPECT_TRUE(geral.CamposFatObrigatorios);
  EXPECT_EQ(geral.VersaoQRCode, TdfeVersaoQrCode::veqr200);
  // Without a configured date the tag is not forced.
  // EscolhasDoArquivoDeConfiguracaoChegamAoComponente shows the opposite with a date in the past.
  EXPECT_EQ(geral.ForcarGerarTagRejeicao938, TForcarGeracaoTag::fgtNunca);
  EXPECT_EQ(geral.CSC(), "CSC-SEGREDO");
  // The id is padded with zeros to six digits: "7" becomes "000007".
  EXPECT_EQ(geral.IdCSC(), "000007");
  // The stored choices, the Windows ones served by OpenSSL and libxml2; the MSXML signer
  // is not the one of the CryptoAPI family, so the family reads as custom.
  EXPECT_EQ(geral.SSLLib(), libCustom);
  EXPECT_EQ(geral.SSLCryptLib(), cryWinCrypt);
  EXPECT_EQ(geral.SSLHttpLib(), httpWinHttp);
  EXPECT_EQ(geral.SSLXmlSignLib(), xsMsXml);
  // The stored choices above still name Windows libraries, so only the type of the object behind
  // them shows what does the work. The pointer form of dynamic_cast yields null for another class,
  // which fails the check instead of throwing.
  EXPECT_NE(dynamic_cast<TDFeOpenSSL*>(&nfe->SSL().SSLCryptClass()), nullptr);
  EXPECT_NE(dynamic_cast<TDFeSSLXmlSignLibXml2*>(nfe->SSL().SSLXmlSignClass()), nullptr);

  TWebServicesConf& ws = cfg.WebServices();
  // No argument names a state, so this is the factory's own choice; 13 is the IBGE code of
  // Amazonas.
  EXPECT_EQ(ws.UF(), "AM");
  EXPECT_EQ(ws.UFCodigo(), 13);
  EXPECT_EQ(ws.Ambiente, TdfeTipoAmbiente::taProducao);
  // The NFC-e gets 3000 where the NF-e test below gets 30000. The SSL object holds a timeout of
  // its own, so the value is checked there too.
  EXPECT_EQ(ws.TimeOut(), 3000);
  EXPECT_EQ(nfe->SSL().TimeOut, 3000);
  EXPECT_FALSE(ws.Salvar);
  EXPECT_FALSE(ws.Visualizar);
  EXPECT_EQ(ws.AguardarConsultaRet, 2000);
  EXPECT_TRUE(ws.AjustaAguardaConsultaRet);
  EXPECT_EQ(ws.Tentativas(), 5);
  // The group keeps at least a second between attempts.
  EXPECT_EQ(ws.IntervaloTentativas(), 1000);
  EXPECT_EQ(ws.SSLType(), LT_all);
  EXPECT_EQ(ws.TimeZoneConf.ModoDeteccao(), tzPorUF);
  EXPECT_EQ(ws.ProxyHost(), "");
  EXPECT_EQ(ws.ProxyPort(), "");
  EXPECT_EQ(ws.ProxyUser(), "");
  EXPECT_EQ(ws.ProxyPass(), "");

  TArquivosConfNFe& arquivos = cfg.Arquivos();
  EXPECT_FALSE(arquivos.AdicionarLiteral);
  // Saving is switched separately in each group: on here, while the Salvar of the general and web
  // service groups was checked as off.
  EXPECT_TRUE(arquivos.Salvar);
  EXPECT_TRUE(arquivos.SalvarEvento);
  EXPECT_TRUE(arquivos.SepararPorCNPJ);
  EXPECT_TRUE(arquivos.SepararPorModelo);
  EXPECT_TRUE(arquivos.EmissaoPathNFe);
  EXPECT_TRUE(arquivos.SepararPorAno());
  EXPECT_TRUE(arquivos.SepararPorMes());
  EXPECT_TRUE(arquivos.SepararPorDia());
  EXPECT_TRUE(arquivos.SalvarApenasNFeProcessadas);
  EXPECT_FALSE(arquivos.DownloadDFe.SepararPorNome);
  // The five destinations share one folder, and the expected text ends with a slash.
  EXPECT_EQ(arquivos.PathSalvar(), dir_ / "Arquivos/");
  EXPECT_EQ(arquivos.PathNFe, dir_ / "Arquivos/");
  EXPECT_EQ(arquivos.PathInu, dir_ / "Arquivos/");
  EXPECT_EQ(arquivos.PathEvento, dir_ / "Arquivos/");
  EXPECT_EQ(arquivos.DownloadDFe.PathDownload, dir_ / "Arquivos/");
  // No NFC-e folder: the NF-e one.
  EXPECT_EQ(arquivos.PathSchemas(), dir_ / "Schemas/NFe/ve400/");

  EXPECT_EQ(cfg.Certificados().ArquivoPFX(), "/certs/loja.pfx");
  EXPECT_EQ(cfg.Certificados().Senha(), "senha-secreta");
  // The certificate is held by the configuration and by the SSL object; a value that stopped at
  // the configuration would leave the object that signs without it.
  EXPECT_EQ(nfe->SSL().ArquivoPFX(), "/certs/loja.pfx");
  EXPECT_EQ(nfe->SSL().GetSenha(), "senha-secreta");
  EXPECT_EQ(cfg.RespTec().IdCSRT(), 3);
  EXPECT_EQ(cfg.RespTec().CSRT(), "CSRT-TOKEN");

  // The folders the components write to are there, and no secret reached a log.
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "Arquivos"));
  // Read after the component is complete, so log lines written during its construction are
  // included. The searched texts are distinctive enough that a hit can only come from the
  // arguments.
  const std::string logs = test::ReadLogs(dir_.Path());
  EXPECT_EQ(logs.find("senha-secreta"), std::string::npos);
  EXPECT_EQ(logs.find("CSC-SEGREDO"), std::string::npos);
}

TEST_F(TVexollZUZiHelperComponenteTest, TempoLimiteEPastaDeSchemasPorModelo) {
  // Added beside the NF-e folder of SetUp, so the NFC-e now finds its own folder and the NF-e must
  // keep choosing the other.
  std::filesystem::create_directories(dir_ / "Schemas/NFCe/ve400");
  const auto nfce = TVexollZUZiHelper::CreateTZUZiNFePadrao(enums::mdNFCe);
  EXPECT_EQ(nfce->Configuracoes().Arquivos().PathSchemas(), dir_ / "Schemas/NFCe/ve400/");
  const auto nfe = TVexollZUZiHelper::CreateTZUZiNFePadrao(enums::mdNFe);
  EXPECT_EQ(nfe->Configuracoes().Geral().ModeloDF(), TdfeModeloDF::moNFe);
  EXPECT_EQ(nfe->Configuracoes().WebServices().TimeOut(), 30000);
  EXPECT_EQ(nfe->Configuracoes().Arquivos().PathSchemas(), dir_ / "Schemas/NFe/ve400/");
  EXPECT_EQ(nfe->Configuracoes().Certificados().ArquivoPFX(), "");
  EXPECT_EQ(nfe->Configuracoes().RespTec().IdCSRT(), 0);

  core::TCfgEmpresa empresa;
  empresa.GetWebService()->UF = "SP";
  // 1 selects homologation here, the reverse of tpAmb in the NF-e layout, where 1 is production.
  // The last test shows that 2 is refused.
  empresa.GetWebService()->Ambiente = 1;
  // A zero does not reach the component as a timeout: for the SAT model the result is 60000.
  empresa.GetWebService()->TimeOutWebService = 0;
  const auto sat = TVexollZUZiHelper::CreateTZUZiNFeCfgEmpresa(enums::mdCFeSAT, &empresa, 0, "");
  EXPECT_EQ(sat->Configuracoes().WebServices().TimeOut(), 60000);
  EXPECT_EQ(sat->Configuracoes().WebServices().Ambiente, TdfeTipoAmbiente::taHomologacao);
  EXPECT_EQ(sat->Configuracoes().WebServices().UF(), "SP");
  // The SAT model has no counterpart of its own in this component, which is set up as NFC-e.
  EXPECT_EQ(sat->Configuracoes().Geral().ModeloDF(), TdfeModeloDF::moNFCe);
  // A company without a save folder keeps the component's own instead of the root folder.
  EXPECT_EQ(sat->Configuracoes().Arquivos().PathSalvar(), dir_ / "Docs/");
  // The same company object is changed and passed again, so the factory must read the folder on
  // this call. The slash is added: "xml" becomes "xml/", for saved documents and events alike.
  empresa.PathSalvar = dir_ / "xml";
  const auto comPasta = TVexollZUZiHelper::CreateTZUZiNFeCfgEmpresa(enums::mdNFCe, &empresa, 0, "");
  EXPECT_EQ(comPasta->Configuracoes().Arquivos().PathSalvar(), dir_ / "xml/");
  EXPECT_EQ(comPasta->Configuracoes().Arquivos().PathEvento, dir_ / "xml/");
}

TEST_F(TVexollZUZiHelperComponenteTest, EscolhasDoArquivoDeConfiguracaoChegamAoComponente) {
  // Most keys move a setting away from the value checked in the first test: versao_qrcode=1 gives
  // veqr100 instead of veqr200, timezone=0 gives tzSistema instead of tzPorUF, and ssltype=5 gives
  // LT_TLSv1_2 instead of LT_all.
  Ini("[Sefaz]\nssllib=1\nssltype=5\ntimezone=0\nversao_qrcode=1\ncampos_fat_obrigatorios=0\n"
      "nt_2018_005_vicmssubstituto=01/01/2019\n");
  const auto nfe = TVexollZUZiHelper::CreateTZUZiNFePadrao(enums::mdNFCe);
  TConfiguracoesNFe& cfg = nfe->Configuracoes();
  EXPECT_EQ(cfg.Geral().SSLCryptLib(), cryWinCrypt);  // the stored choice still replaces the family's
  EXPECT_EQ(cfg.WebServices().SSLType(), LT_TLSv1_2);
  EXPECT_EQ(cfg.WebServices().TimeZoneConf.ModoDeteccao(), tzSistema);
  EXPECT_EQ(cfg.Geral().VersaoQRCode, TdfeVersaoQrCode::veqr100);
  EXPECT_FALSE(cfg.Geral().CamposFatObrigatorios);
  EXPECT_EQ(cfg.Geral().ForcarGerarTagRejeicao938, TForcarGeracaoTag::fgtSempre);
}

// A null object is answered with a message naming what is missing, and ErrorOf hands back that
// text for comparison.
TEST_F(TVexollZUZiHelperComponenteTest, ObjetosQueFaltamSaoRecusados) {
  EXPECT_EQ(test::ErrorOf([] { TVexollZUZiHelper::CreateTZUZiNFeCfgEmpresa(enums::mdNFCe, nullptr, 0, ""); }),
            "Configurações da empresa não definidas!");
  core::TCfgEmpresa empresa;
  // The company is valid here, so the message can only be about the missing component.
  EXPECT_EQ(test::ErrorOf([&] {
              TVexollZUZiHelper::ConfiguracaoTZUZiNFeCfgEmpresa(nullptr, enums::mdNFCe, &empresa, 0, "");
            }),
            "ZUZiNFe não informado!");
  // Both pointers are null, and the message about the general settings is the one that must come
  // out.
  EXPECT_EQ(test::ErrorOf([] { TVexollZUZiHelper::SetCertificado(nullptr, nullptr, "", ""); }),
            "Configurações Gerais não informado!");
  EXPECT_EQ(test::ErrorOf([] { TVexollZUZiHelper::SetCSC(nullptr, "", ""); }),
            "Configurações Gerais da NFe não informado!");
  EXPECT_EQ(test::ErrorOf([] { TVexollZUZiHelper::SetCSRT(nullptr, 0, ""); }),
            "Objeto de Configurações do Responsável Técnico não informado!");
  EXPECT_EQ(test::ErrorOf([&] { TVexollZUZiHelper::SetWebServices(nullptr, &empresa, enums::mdNFCe); }),
            "WebServices não informado!");
}

TEST_F(TVexollZUZiHelperComponenteTest, PassoQueFalhaLiberaOComponenteEAEmpresaTemporaria) {
  // A signer no back-end serves: the component built so far and the temporary company go
  // (the sanitizer run shows nothing left), and the caller gets the facade's message.
  Ini("[Sefaz]\nsslxmlsignlib=1\n");
  EXPECT_EQ(test::ErrorOf([] { TVexollZUZiHelper::CreateTZUZiNFeParans(enums::mdNFCe, "", "", "", "", 0, ""); }),
            "Suporte a \"xsXmlSec\" foi desativado por compilação {$DEFINE DFE_SEM_OPENSSL} ou {$DEFINE "
            "DFE_SEM_XMLSEC}");
  core::TCfgEmpresa empresa;
  empresa.GetWebService()->Ambiente = 2;
  // Rewriting the file removes the signer choice. Otherwise its error could come out in place of
  // the one for environment 2.
  Ini("");
  EXPECT_EQ(test::ErrorOf([&] { TVexollZUZiHelper::CreateTZUZiNFeCfgEmpresa(enums::mdNFCe, &empresa, 0, ""); }),
            "Opção inválida para TEnumAmbienteSEFAZ.");
}

}  // namespace
}  // namespace vx::invoice
