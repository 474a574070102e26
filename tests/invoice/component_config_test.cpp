// The invoice component's settings: the rules of the setters, what reaches the signing
// facade, and the folder layout of saved files.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/settings/ini_file.h"
#include "core/settings/paths.h"
#include "invoice/component/zuzi_nfe.h"
#include "platform/datetime.h"
#include "support/test_support.h"

namespace vx::invoice {
namespace {

// SetSSLLib writes three separate choices at once: cryptography, HTTP and XML signature. SSLLib is
// then worked out from the three as they stand, and the facade follows each setter with no further
// call.
TEST(ConfiguracaoNFe, LibraryFamiliesReachTheFacade) {
  TZUZiNFe nfe;
  auto& geral = nfe.Configuracoes().Geral();
  geral.SetSSLLib(libWinCrypt);
  EXPECT_EQ(geral.SSLCryptLib(), cryWinCrypt);
  EXPECT_EQ(geral.SSLHttpLib(), httpWinHttp);
  EXPECT_EQ(geral.SSLXmlSignLib(), xsLibXml2);
  EXPECT_EQ(geral.SSLLib(), libWinCrypt);
  EXPECT_EQ(nfe.SSL().SSLCryptLib(), cryWinCrypt);

  // With cryWinCrypt and httpWinHttp, xsMsXml no longer makes the WinCrypt family, so a single
  // choice changed is enough to read back libCustom.
  geral.SetSSLXmlSignLib(xsMsXml);
  EXPECT_EQ(geral.SSLLib(), libCustom);
  EXPECT_EQ(nfe.SSL().SSLXmlSignLib(), xsMsXml);

  // The family is set here one choice at a time and is still recognised, so the name depends on
  // the combination and not on SetSSLLib having been called.
  geral.SetSSLCryptLib(cryOpenSSL);
  geral.SetSSLHttpLib(httpOpenSSL);
  geral.SetSSLXmlSignLib(xsLibXml2);
  EXPECT_EQ(geral.SSLLib(), libOpenSSL);
}

TEST(ConfiguracaoNFe, SetterRules) {
  TZUZiNFe nfe;
  auto& cfg = nfe.Configuracoes();
  EXPECT_EQ(cfg.SessaoIni, "NFe");
  // The lookup messages of the service table quote this name, and the default table file is named
  // after it, so changing it changes both.
  EXPECT_EQ(cfg.WebServices().ResourceName, "ZUZiNFeServicos");

  // The identifier is kept as six digits: blanks trimmed, zeros put in front, and a longer number
  // cut to its first six. Text that is no number becomes zeros instead of an error.
  struct {
    std::string entrada, guardado;
  } ids[] = {{"1", "000001"}, {"abc", "000000"}, {"1234567", "123456"}, {" 42 ", "000042"}};
  for (const auto& c : ids) {
    cfg.Geral().SetIdCSC(c.entrada);
    EXPECT_EQ(cfg.Geral().IdCSC(), c.guardado) << c.entrada;
  }
  cfg.Geral().SetCSC("  TOKEN-123 ");
  EXPECT_EQ(cfg.Geral().CSC(), "TOKEN-123");
  cfg.Geral().SetModeloDF(TdfeModeloDF::moNFCe);
  EXPECT_EQ(cfg.Geral().ModeloDFCodigo(), 65);
  EXPECT_EQ(nfe.GetNomeModeloDFe(), "NFCe");

  auto& ws = cfg.WebServices();
  // State codes are matched in upper case only: "mt" is not taken and SP (35) is what reads back,
  // with no exception to tell the caller.
  ws.SetUF("mt");
  EXPECT_EQ(ws.UF(), "SP");
  EXPECT_EQ(ws.UFCodigo(), 35);
  ws.SetUF("MT");
  EXPECT_EQ(ws.UF(), "MT");
  EXPECT_EQ(ws.UFCodigo(), 51);
  // Values too low are not refused either: 0 attempts reads back as 5 and an interval of 100 as
  // 1000.
  ws.SetTentativas(0);
  EXPECT_EQ(ws.Tentativas(), 5);
  ws.SetIntervaloTentativas(100);
  EXPECT_EQ(ws.IntervaloTentativas(), 1000);
  // These are set on the configuration and read on the facade, which must hold them before a
  // connection is opened.
  ws.SetTimeOut(9000);
  ws.SetProxyHost("proxy.local");
  ws.SetSSLType(LT_TLSv1_3);
  EXPECT_EQ(nfe.SSL().TimeOut, 9000);
  EXPECT_EQ(nfe.SSL().ProxyHost, "proxy.local");
  EXPECT_EQ(nfe.SSL().SSLType, LT_TLSv1_3);

  // A day folder needs its month folder, so turning the day on turns the month on, and turning the
  // month off takes the day with it.
  auto& arq = cfg.Arquivos();
  arq.SetSepararPorDia(true);
  EXPECT_TRUE(arq.SepararPorMes());
  arq.SetSepararPorMes(false);
  EXPECT_FALSE(arq.SepararPorDia());

  // A format with neither %TAG% nor %MSG% would lose the alert's content, so the default takes its
  // place.
  cfg.Geral().SetFormatoAlerta("sem marcas");
  EXPECT_EQ(cfg.Geral().FormatoAlerta(), TGeralConf::kFormatoAlertaPadrao);
  cfg.Geral().SetFormatoAlerta("%TAG%: %MSG%");
  EXPECT_EQ(cfg.Geral().FormatoAlerta(), "%TAG%: %MSG%");

  // Inner blanks go as well as outer ones, and letters are raised, so a serial number pasted in
  // groups compares equal.
  cfg.Certificados().SetNumeroSerie(" 0a 1b ");
  EXPECT_EQ(cfg.Certificados().NumeroSerie(), "0A1B");
  EXPECT_EQ(nfe.SSL().NumeroSerie(), "0A1B");
}

TEST(ConfiguracaoNFe, PasswordKeptScrambledAndHandedPlainToTheFacade) {
  TZUZiNFe nfe;
  auto& cert = nfe.Configuracoes().Certificados();
  cert.SetSenha("s3nh@ çá");
  EXPECT_EQ(cert.Senha(), "s3nh@ çá");
  EXPECT_EQ(nfe.SSL().GetSenha(), "s3nh@ çá");
  // Setting the same password again must leave it readable: as StrCrypt undoes itself, scrambling
  // the kept text a second time would show here.
  cert.SetSenha("s3nh@ çá");
  EXPECT_EQ(cert.Senha(), "s3nh@ çá");
  // One function both scrambles and restores. In the case below, "X" (0x58) combined with the key
  // "a" (0x61) by exclusive or gives 0x39, which is "9".
  EXPECT_EQ(StrCrypt(StrCrypt("texto", "chave"), "chave"), "texto");
  // A byte equal to its key byte stays, so no zero byte ever appears.
  EXPECT_EQ(StrCrypt("aXa", "a"), "a9a");
}

TEST(ConfiguracaoNFe, DefaultFoldersAndSubFolders) {
  test::TempDir dir;
  // The override outlives the components, so it is set before they are built and taken back at the
  // end. The checks are EXPECT so that a failed one still reaches that last call.
  core::SetProgramFolderForTesting(dir.Path());
  {
    TZUZiNFe nfe;
    auto& arq = nfe.Configuracoes().Arquivos();
    EXPECT_EQ(arq.PathSalvar(), dir / "Docs/");
    EXPECT_EQ(arq.PathSchemas(), dir / "Schemas/");
    EXPECT_EQ(arq.IniServicos(), dir / "ZUZiNFeServicos.ini");
    // Outer blanks are trimmed and the closing slash is added, so later code can append a file
    // name directly.
    arq.SetPathSalvar("  " + dir / "saida" + "  ");
    EXPECT_EQ(arq.PathSalvar(), dir / "saida/");

    const platform::TDateTime data = platform::EncodeDate(2026, 3, 7);
    arq.SetSepararPorMes(true);
    // With no folder given, PathSalvar is the base. Asking for the path also creates the folder,
    // as the next check shows.
    EXPECT_EQ(arq.GetPath("", "", "", "", data), dir / "saida/202603");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "saida/202603"));

    // A new component is needed, since the first one has already answered a path with the month as
    // its only level.
    TZUZiNFe outro;
    auto& a2 = outro.Configuracoes().Arquivos();
    a2.SepararPorCNPJ = true;
    a2.SepararPorModelo = true;
    a2.AdicionarLiteral = true;
    a2.SetSepararPorAno(true);
    a2.SetSepararPorDia(true);
    a2.PathNFe = dir / "nfe";
    // The levels come out as CNPJ without punctuation, model (65 is NFCe), year, month, day and
    // the literal. With a year level the month is "03", where alone it was "202603".
    EXPECT_EQ(a2.GetPathNFe("11.222.333/0001-81", "", 65, data), dir / "nfe/11222333000181/NFCe/2026/03/07/NFCe");
    // The order is fixed by the first call.
    a2.SepararPorCNPJ = false;
    // The CNPJ level stays although its switch is now off, while the model is still worked out per
    // call: 55 gives NFe in both places.
    EXPECT_EQ(a2.GetPathNFe("11222333000181", "", 55, data), dir / "nfe/11222333000181/NFe/2026/03/07/NFe");
  }
  core::SetProgramFolderForTesting("");
}

TEST(ConfiguracaoNFe, IniFormRoundTripsWithoutSecrets) {
  test::TempDir dir;
  TZUZiNFe nfe;
  auto& cfg = nfe.Configuracoes();
  cfg.Geral().SetSSLLib(libOpenSSL);
  cfg.Geral().SetModeloDF(TdfeModeloDF::moNFCe);
  cfg.Geral().SetIdCSC("7");
  cfg.Geral().SetCSC("CSC-SECRETO");
  cfg.Geral().VersaoQRCode = TdfeVersaoQrCode::veqr300;
  cfg.WebServices().SetUF("RS");
  cfg.WebServices().SetProxyHost("proxy");
  cfg.WebServices().SetProxyPass("proxy-secreta");
  cfg.WebServices().TimeZoneConf.SetModoDeteccao(tzPorUF);
  cfg.Certificados().SetArquivoPFX("/cert.pfx");
  cfg.Certificados().SetSenha("senha-secreta");
  cfg.Arquivos().SetSepararPorDia(true);
  cfg.RespTec().SetIdCSRT(3);
  cfg.RespTec().SetCSRT("CSRT-SECRETO");
  {
    core::TIniFile ini(dir / "cfg.ini");
    cfg.GravarIni(ini);
    ini.UpdateFile();
  }
  // The secrets set above hold "secret" or "SECRET" in their text, so these searches find a leaked
  // value; "Senha" finds a password key written even without its value.
  const std::string texto = test::ReadFile(dir / "cfg.ini");
  for (const char* segredo : {"secret", "SECRET", "Senha"}) EXPECT_EQ(texto.find(segredo), std::string::npos) << segredo;

  // Read into a new component, so that what it holds can have come only from the file or from its
  // defaults.
  TZUZiNFe lido;
  lido.Configuracoes().LerIni(core::TIniFile(dir / "cfg.ini"));
  auto& c2 = lido.Configuracoes();
  EXPECT_EQ(c2.Geral().SSLLib(), libOpenSSL);
  EXPECT_EQ(lido.SSL().SSLCryptLib(), cryOpenSSL);
  EXPECT_EQ(c2.Geral().ModeloDF(), TdfeModeloDF::moNFCe);
  EXPECT_EQ(c2.Geral().IdCSC(), "000007");
  // The CSC was not written, so it must be entered again after a load.
  EXPECT_EQ(c2.Geral().CSC(), "");
  EXPECT_EQ(c2.Geral().VersaoQRCode, TdfeVersaoQrCode::veqr300);
  EXPECT_EQ(c2.WebServices().UFCodigo(), 43);
  EXPECT_EQ(c2.WebServices().TimeZoneConf.ModoDeteccao(), tzPorUF);
  EXPECT_EQ(lido.SSL().ProxyHost, "proxy");
  EXPECT_EQ(c2.Certificados().ArquivoPFX(), "/cert.pfx");
  // Only the day was turned on before saving; the month comes back by the setter's rule.
  EXPECT_TRUE(c2.Arquivos().SepararPorMes());
  EXPECT_EQ(c2.RespTec().IdCSRT(), 3);
}

}  // namespace
}  // namespace vx::invoice
