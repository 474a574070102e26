// The printing creators of the component factory: DANFE on the receipt printer, DANFE
// through a report template, the SAT component and its extract, configured from the
// current folder's "VexollWSLocal.ini", the company's printing record and the printers
// the spooler knows.
#include "printing/factory/zuzi_impressao_helper.h"

#include <filesystem>

#include "core/config/cfg_empresa.h"
#include "core/config/cfg_impressao.h"
#include "core/settings/log_writer.h"
#include "core/settings/paths.h"
#include "devices/posprinter/pos_printer.h"
#include "printing/escpos/danfe_escpos.h"
#include "printing/report/zuzi_nfe_fr.h"
#include "printing/sat/sat_extrato.h"
#include "printing/sat/zuzi_sat.h"
#include "support/cups_falso.h"
#include "support/test_support.h"

namespace vx::printing::test_fabrica {

using Helper = printing::TVexollZUZiHelper;

// The declaration order of the members matters. The folder exists before the current directory and
// HOME point to it, and the fake spooler has its port before CUPS_SERVER is built from it.
// Destruction runs in reverse, so the scoped settings go before the things they refer to.
class FabricaImpressaoTest : public ::testing::Test {
 protected:
  // The program folder is the current folder, as the host leaves it when it starts.
  void SetUp() override { core::SetProgramFolderForTesting(dir_.Path()); }
  // gtest calls this before it destroys the members, so the override is replaced while the folder
  // is still there.
  void TearDown() override { core::SetProgramFolderForTesting(""); }
  // Tests call this again between two creations and expect the second object to follow the new
  // text, so the helper must not hold on to settings from an earlier call.
  void Ini(const std::string& texto) { test::WriteFile(dir_ / "VexollWSLocal.ini", texto); }
  std::string Pasta(const std::string& relativo) const { return dir_ / relativo; }
  // Compares identity, not content: the cast brings the pointer to the base type used by the
  // invoice component, and both must then be the same object.
  bool EhDANFEDoComponente(const TZUZiDFeDANFeReport* danfe) const {
    return nfe_.DANFE().get() == static_cast<const invoice::TZUZiDFeDANFeReport*>(danfe);
  }

  test::TempDir dir_;
  test::ScopedCwd cwd_{dir_.Path()};
  test::CupsFalso cups_;
  // Porta() is read in this initializer, so cups_ has to stay declared above.
  test::ScopedEnv servidor_{"CUPS_SERVER", "127.0.0.1:" + std::to_string(cups_.Porta())};
  test::ScopedEnv home_{"HOME", dir_.Path()};  // no personal lpoptions
  invoice::TZUZiNFe nfe_;
  std::shared_ptr<devices::TZUZiPosPrinter> bobina_ = std::make_shared<devices::TZUZiPosPrinter>();
};

// The first half depends on no settings file having been written yet, so the Ini call must stay
// after the default checks.
TEST_F(FabricaImpressaoTest, SemArquivoDeConfiguracaoOsRecibosSaemComOPadrao) {
  auto danfe = Helper::ZUZiNFeDANFeESCPOSNew(&nfe_, bobina_);
  EXPECT_TRUE(EhDANFEDoComponente(danfe.get()));
  EXPECT_EQ(danfe->PosPrinter(), bobina_);
  EXPECT_TRUE(danfe->ImprimeEmUmaLinha());
  EXPECT_EQ(danfe->TipoDANFE(), invoice::TdfeTipoImpressao::tiNFCe);
  EXPECT_FALSE(danfe->MostraPreview);
  EXPECT_TRUE(danfe->MostraStatus);
  // The doubles are compared exactly, so the margins have to hold these very values; one computed
  // with a rounding error would fail. The order is bottom, top, left, right.
  EXPECT_EQ((std::vector<double>{danfe->MargemInferior, danfe->MargemSuperior, danfe->MargemEsquerda,
                                 danfe->MargemDireita}),
            (std::vector<double>{0.8, 0.8, 0.6, 0.51}));
  EXPECT_EQ(danfe->CasasDecimais().Formato, TDetFormato::tdetMascara);
  EXPECT_EQ(danfe->CasasDecimais().MaskqCom, "###,###,###,##0.00##");
  EXPECT_EQ(danfe->CasasDecimais().MaskvUnCom, "###,###,###,##0.00##");
  EXPECT_EQ(danfe->ExibeInforAdicProduto, TinfAdcProd::infDescricao);
  EXPECT_EQ(danfe->NumCopias(), 1);
  EXPECT_TRUE(danfe->UsaSeparadorPathPDF);
  EXPECT_EQ(danfe->PathPDF(), Pasta("Arquivos/PDF/"));
  // Joined flags fail as one, without saying which of them was false.
  EXPECT_TRUE(danfe->ImprimeTotalLiquido && danfe->ExibeResumoRodape && danfe->ViaConsumidor &&
              danfe->ImprimeDescAcrescItem);
  EXPECT_FALSE(danfe->NFeCancelada);
  EXPECT_EQ(danfe->ImprimeTributos, TdfeTributos::trbSeparadamente);
  EXPECT_EQ(danfe->Sistema, "Vexoli Vendaro");
  EXPECT_EQ(danfe->Site, kSiteVexoli);

  auto extrato = Helper::ZUZiSATExtratoESCPOSNew(bobina_);
  EXPECT_EQ(extrato->PosPrinter(), bobina_);
  EXPECT_TRUE(extrato->ImprimeEmUmaLinha);
  EXPECT_TRUE(extrato->ImprimeQRCode);
  // The extract's masks have no thousands groups, unlike the DANFE's, and the unit value allows
  // one optional decimal fewer than the quantity.
  EXPECT_EQ(extrato->CasasDecimais().MaskqCom, "0.00##");
  EXPECT_EQ(extrato->CasasDecimais().MaskvUnCom, "0.00#");

  // The settings file turns the one-line items off for both.
  Ini("[Impressao]\nImprimeEmUmaLinha=0\n");
  // Both objects are created anew, because the setting is checked on creation and not on the
  // objects made earlier.
  EXPECT_FALSE(Helper::ZUZiNFeDANFeESCPOSNew(&nfe_, bobina_)->ImprimeEmUmaLinha());
  EXPECT_FALSE(Helper::ZUZiSATExtratoESCPOSNew(bobina_)->ImprimeEmUmaLinha);
}

TEST_F(FabricaImpressaoTest, OsCreditosSeguemAEmpresaResponsavelMenosNoExtrato) {
  Ini("[GuardaLocal]\nSistema=zevu\n");
  auto escpos = Helper::ZUZiNFeDANFeESCPOSNew(&nfe_, bobina_);
  EXPECT_EQ(escpos->Sistema, "Zevu Sistemas");
  EXPECT_EQ(escpos->Site, kSiteZevu);
  auto fr = Helper::ZUZiNFeDANFCEFRNewParans(&nfe_, "", true, false);
  // The report DANFE carries the credit and the site together in Sistema, whereas the receipt
  // DANFE keeps them in two fields.
  EXPECT_EQ(fr->Sistema, "Desenvolvido por: Zevu Sistemas - " + std::string(kSiteZevu));
  // Created while the file still says "zevu", which is what proves that the extract ignores the
  // setting.
  auto extrato = Helper::ZUZiSATExtratoESCPOSNew(bobina_);
  EXPECT_EQ(extrato->Sistema, "Vexoli Vendaro");
  EXPECT_EQ(extrato->Site, kSiteVexoli);

  Ini("[GuardaLocal]\nSistema=vexoli\n");
  EXPECT_EQ(Helper::ZUZiNFeDANFCEFRNewParans(&nfe_, "", true, false)->Sistema, "Vexoli Vendaro");
}

// The report DANFE's template and printer: the spooler knows "TM-T20" (on USB) and "PDF"
// (on a virtual port).
TEST_F(FabricaImpressaoTest, DANFEDeRelatorioEscolheModeloEImpressora) {
  struct Caso {
    const char* nome;
    const char* ini;
    const char* modeloCriado;  // made in "Report/" before the call
    const char* impressora;
    // When false, neither the requested name nor the company's printer is used, and the template
    // is chosen as if no name had been given.
    bool setImpressora;
    bool notaManual;
    // Any non-null text, even an empty one, takes the path with an explicit company.
    const char* impressoraEmpresa;  // none: the temporary company of NewParans
    const char* modeloEsperado;
    const char* impressoraEsperada;
  };
  // A configured template wins if its file exists, whatever the printer. Otherwise notaManual
  // picks DANFeNM or DANFeNFCe, and the ending is _A4 when a non-blank name is requested with
  // setImpressora on, else _Vexoli. The ending follows the requested name, not the printer found:
  // "Sumiu" gives _A4 even when no printer results. The printer itself is the requested one if the
  // spooler knows it on a real port, then the company's, then none.
  const Caso casos[] = {
      {"sem nome nem modelo", "", nullptr, "", true, false, nullptr, "DANFeNFCe_Vexoli.fr3", ""},
      {"modelo configurado existe", "[Sefaz]\nFileNameReportNFCe=Loja.fr3\n", "Loja.fr3", "TM-T20", true, false,
       nullptr, "Loja.fr3", "TM-T20"},
      {"modelo configurado existe sem nome", "[Sefaz]\nFileNameReportNFCe=Loja.fr3\n", "Loja.fr3", "", true, false,
       nullptr, "Loja.fr3", ""},
      {"modelo manual falta", "[Sefaz]\nFileNameReportNM=Falta.fr3\n", nullptr, "TM-T20", true, true, nullptr,
       "DANFeNM_A4.fr3", "TM-T20"},
      {"manual sem nome", "", nullptr, " ", true, true, nullptr, "DANFeNM_Vexoli.fr3", ""},
      {"nome com A4", "", nullptr, "TM-T20", true, false, nullptr, "DANFeNFCe_A4.fr3", "TM-T20"},
      {"desconhecida cai na da empresa", "", nullptr, "Sumiu", true, false, "TM-T20", "DANFeNFCe_A4.fr3", "TM-T20"},
      {"nenhuma conhecida", "", nullptr, "Sumiu", true, false, "Outra", "DANFeNFCe_A4.fr3", ""},
      {"porta virtual", "", nullptr, "PDF", true, false, "", "DANFeNFCe_A4.fr3", ""},
      {"sem definir impressora", "", nullptr, "TM-T20", false, false, "TM-T20", "DANFeNFCe_Vexoli.fr3", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Ini(c.ini);
    // A template left by an earlier row could satisfy a later one. remove_all accepts a folder
    // that does not exist, as in the first round.
    std::filesystem::remove_all(dir_ / "Report");
    if (c.modeloCriado) {
      // The helper makes this folder as well, but only during the call, and the template must
      // already be there when it looks.
      std::filesystem::create_directories(dir_ / "Report");
      test::WriteFile(dir_ / (std::string("Report/") + c.modeloCriado), "<modelo/>");
    }
    std::shared_ptr<TZUZiNFeDANFCEFR> danfe;
    if (c.impressoraEmpresa) {
      // The company is destroyed at the end of this block, so the checks below read a DANFE that
      // has outlived it.
      core::TCfgEmpresa empresa;
      empresa.GetImpressaoNFe()->Impressora = c.impressoraEmpresa;
      danfe = Helper::ZUZiNFeDANFCEFRNew(&nfe_, &empresa, c.impressora, c.setImpressora, c.notaManual);
    } else {
      danfe = Helper::ZUZiNFeDANFCEFRNewParans(&nfe_, c.impressora, c.setImpressora, c.notaManual);
    }
    // Only the configured template is ever created here, so a default path is expected even though
    // no such file exists.
    EXPECT_EQ(danfe->FastFile(), Pasta(std::string("Report/") + c.modeloEsperado));
    EXPECT_EQ(danfe->Impressora, c.impressoraEsperada);
    // nfe_ is shared by all rows, so each creation must replace the DANFE that the previous row
    // installed.
    EXPECT_TRUE(EhDANFEDoComponente(danfe.get()));
  }
}

TEST_F(FabricaImpressaoTest, DANFEDeRelatorioSegueORegistroDeImpressaoDaEmpresa) {
  // The temporary company gives the baseline. The second half sets the opposite values, so
  // defaults alone cannot make it pass.
  auto temporaria = Helper::ZUZiNFeDANFCEFRNewParans(&nfe_, "", false, false);
  EXPECT_EQ(temporaria->NumCopias(), 1);
  EXPECT_TRUE(temporaria->ImprimeTotalLiquido);
  EXPECT_FALSE(temporaria->ExpandeLogoMarca || temporaria->ImprimeCodigoEan);
  EXPECT_EQ(temporaria->Site, "");
  EXPECT_EQ(temporaria->PathPDF(), Pasta("PDF/"));
  EXPECT_EQ(temporaria->TipoDANFE(), invoice::TdfeTipoImpressao::tiRetrato);
  EXPECT_FALSE(temporaria->MostraSetup || temporaria->MostraPreview || temporaria->MostraStatus);
  EXPECT_FALSE(temporaria->dmDanfe().IncorporarBackgroundPdf || temporaria->dmDanfe().IncorporarFontesPdf);
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "Report"));  // the folders are made

  core::TCfgEmpresa empresa;
  // Changes made through this record belong to the company, and the creator called further down
  // sees them.
  auto impressao = empresa.GetImpressaoNFe();
  impressao->NumeroVias = 3;
  impressao->ImprimeTotalLiquido = false;
  impressao->ImprimeLogoExpandida = true;
  impressao->UsaCodigoEan = true;
  impressao->WebSite = "www.loja.com.br";
  // Given without a final slash; the DANFE is expected to return the path with one.
  impressao->PathPDF = Pasta("Notas");
  auto danfe = Helper::ZUZiNFeDANFCEFRNew(&nfe_, &empresa, "", false, false);
  EXPECT_EQ(danfe->NumCopias(), 3);
  EXPECT_FALSE(danfe->ImprimeTotalLiquido);
  EXPECT_TRUE(danfe->ExpandeLogoMarca && danfe->ImprimeCodigoEan);
  EXPECT_EQ(danfe->Site, "www.loja.com.br");
  EXPECT_EQ(danfe->PathPDF(), Pasta("Notas/"));
  EXPECT_TRUE(EhDANFEDoComponente(danfe.get()));
}

TEST_F(FabricaImpressaoTest, ConfiguracaoDoDANFEDeRelatorioConfereEAnotaAsImpressoras) {
  core::TCfgEmpresa empresa;
  TZUZiNFeDANFCEFR danfe;
  // Each call passes one null and one valid argument, so each message can be tied to its own
  // check.
  EXPECT_EQ(test::ErrorOf([&] { Helper::ConfiguracaoTZUZiNFeDANFCEFR(nullptr, &empresa, "", true, false); }),
            "ZUZiNFeDANFCEFR não informado!");
  EXPECT_EQ(test::ErrorOf([&] { Helper::ConfiguracaoTZUZiNFeDANFCEFR(&danfe, nullptr, "", true, false); }),
            "Configurações da empresa não definidas!");

  // A creator whose configuration fails leaves the invoice component's DANFE as it was.
  auto anterior = Helper::ZUZiNFeDANFCEFRNewParans(&nfe_, "", false, false);
  EXPECT_EQ(test::ErrorOf([&] { Helper::ZUZiNFeDANFCEFRNew(&nfe_, nullptr, "", true, false); }),
            "Configurações da empresa não definidas!");
  EXPECT_TRUE(EhDANFEDoComponente(anterior.get()));

  empresa.GetImpressaoNFe()->Impressora = "TM-T20";
  // The spooler does not know "Balcao", so the company's "TM-T20" is taken. This DANFE was never
  // attached to an invoice component, so the configuration works on its own.
  Helper::ConfiguracaoTZUZiNFeDANFCEFR(&danfe, &empresa, "Balcao", true, false);
  EXPECT_EQ(danfe.Impressora, "TM-T20");
  // The log must name both the requested printer and the company's, so that a fallback can be
  // traced afterwards.
  const std::string logs = test::ReadLogs(dir_.Path());
  EXPECT_NE(logs.find("TVexollZUZiHelper.ConfiguracaoTZUZiNFeDANFCEFR - Impressora: \"Balcao\""), std::string::npos)
      << logs;
  EXPECT_NE(logs.find("TVexollZUZiHelper.ConfiguracaoTZUZiNFeDANFCEFR - Impressora Empresa: \"TM-T20\""),
            std::string::npos)
      << logs;
}

TEST_F(FabricaImpressaoTest, SATGuardaEmArquivosELogaNaPastaDoDia) {
  auto sat = Helper::ZUZiSATNew();
  const std::string arquivos = Pasta("Arquivos");
  EXPECT_TRUE(std::filesystem::is_directory(arquivos));
  auto& cfg = sat->ConfigArquivos();
  // The save flags are off although the folders are set and the separation options are on; the two
  // groups are independent.
  EXPECT_FALSE(cfg.SalvarCFe || cfg.SalvarCFeCanc || cfg.SalvarEnvio);
  EXPECT_TRUE(cfg.SepararPorCNPJ && cfg.SepararPorModelo && cfg.SepararPorAno && cfg.SepararPorMes() &&
              cfg.SepararPorDia());
  // All three folders are the same path, without a final slash.
  EXPECT_EQ((std::vector<std::string>{cfg.PastaEnvio(), cfg.PastaCFeVenda(), cfg.PastaCFeCancelamento()}),
            (std::vector<std::string>(3, arquivos)));
  // The expected path comes from the same function that the program uses, so the next check ties
  // it to the test folder: rfind from position 0 matches only at the start of the text.
  EXPECT_EQ(sat->ArqLOG, core::GetDiretorioLogs("", true) + "ZUZiSAT.log");
  EXPECT_EQ(sat->ArqLOG.rfind(Pasta("Logs/"), 0), 0u);
}

}  // namespace vx::printing::test_fabrica
