/*
 * Exercises the local settings file from end to end: loading it, filling in defaults, enciphering
 * the password and writing it back. A test writes INI text into a temporary folder, loads it
 * through TIniWSLocalHelper or TInicializadorWSLocal, then checks the resulting record or the text
 * left on disk. The later tests also go through the TUWSLocal singleton and a replaceable database
 * check. Both outlive a single test, so the fixture's destructor puts them back.
 */
#include "core/settings/ini_ws_local.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/security/config_cipher.h"
#include "core/settings/ini_file.h"
#include "core/db/inicializador_ws_local.h"
#include "core/settings/paths.h"
#include "core/settings/uws_local.h"
#include "support/test_support.h"

namespace vx::core {
namespace {

// The program folder and the current folder both point at a fresh folder, and the
// singleton starts empty.
class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() : cwd(dir.Path()) { SetProgramFolderForTesting(dir.Path()); }
  ~SettingsTest() override {
    SetProgramFolderForTesting("");
    auto& uws = TUWSLocal::GetInstance();
    uws.SetIni(nullptr);
    uws.SetAcessoBancoDeDadosPOS(false);
    uws.SetDebug(false);
    uws.LimparMensagens();
    TInicializadorWSLocal::TesteBancoDeDados().Reset();
  }
  void WriteIni(const std::string& text) { test::WriteFile(ini, text); }
  // Goes to the file again on each call and bypasses the singleton, so a test can rewrite the file
  // and call this again. The returned pointer keeps the inner record alive after the outer
  // settings object is gone.
  std::shared_ptr<TIniGuardaLocal> Load() { return TIniWSLocalHelper::CarregarIni()->IniGuardaLocal(); }
  std::string Logs() { return test::ReadTree(dir / "Logs"); }

  // The order of declaration matters: cwd is built from dir.Path(), so dir has to exist first, and
  // destruction in reverse order ends cwd before dir.
  test::TempDir dir;
  test::ScopedCwd cwd;
  // A password in this variable takes the place of the built-in default, as
  // DatabasePasswordSetting shows, so a value inherited from the shell would break the tests that
  // expect the default.
  test::ScopedEnv noDbPassword{kVarSenhaBanco, nullptr};
  std::string ini = dir / "VexollWSLocal.ini";
};

TEST_F(SettingsTest, NoFileGivesTheConnectionDefaults) {
  const auto g = Load();
  EXPECT_EQ("localhost", g->host);
  EXPECT_EQ("vexollpos", g->database);
  EXPECT_EQ("vexollpos", g->usuario);
  EXPECT_EQ("m2rt9x5b@DBA", g->senha);
  EXPECT_EQ("5432", g->porta);
  // Without a file these three stay at zero. The 0.009 and 60 checked in DefaultsOfAnExistingFile
  // apply only once a file exists, even one that lacks the keys.
  EXPECT_EQ(0.0, g->FaixaVariacaoPeso);
  EXPECT_EQ(0, g->NumeroLeituraEstabilidadePeso);
  EXPECT_EQ(0, g->TimeOutLeitura);
  EXPECT_FALSE(g->VersaoBeta || g->NovoPOS || g->PermitirMultiplasInstancias);
  // Loading without a file still turns database access on, and must not create the file as a side
  // effect.
  TInicializadorWSLocal::CarregarIni();
  EXPECT_TRUE(TUWSLocal::GetInstance().AcessoBancoDeDadosPOS());
  EXPECT_FALSE(std::filesystem::exists(ini));
}

TEST_F(SettingsTest, ReadsEveryKey) {
  WriteIni("[Geral]\nNovoPOS=1\nversao_beta=1\ngerar_trace=2\npermitir_instancias=abc\n"
           "[BancoDados]\nhost=srv\nusuario=u\nportabanco=5433\n"
           "[Balanca]\nFaixaVariacaoPeso=0,02\nNumeroLeituraEstabilidadePeso=x\n"
           "[Carga]\nDataHoraInicialRefazBusca=01/02/2024 10:00:00\n");
  const auto g = Load();
  EXPECT_EQ("srv", g->host);
  EXPECT_EQ("pos", g->database);  // NovoPOS without a database key
  EXPECT_EQ("u", g->usuario);
  EXPECT_EQ("m2rt9x5b@DBA", g->senha);
  EXPECT_EQ("5433", g->porta);
  EXPECT_TRUE(g->NovoPOS);
  EXPECT_TRUE(g->VersaoBeta);
  // Flags are read as numbers: 2 is not zero and so counts as true, while "abc" is no number and
  // leaves the flag false.
  EXPECT_TRUE(g->GerarTrace);
  EXPECT_FALSE(g->PermitirMultiplasInstancias);
  EXPECT_DOUBLE_EQ(0.02, g->FaixaVariacaoPeso);
  // The unreadable "x" falls back to 4, and the reading timeout, absent from the text, to 60.
  EXPECT_EQ(4, g->NumeroLeituraEstabilidadePeso);
  EXPECT_EQ(60, g->TimeOutLeitura);
  const auto d = platform::DecodeDateTime(g->DataHoraInicialRefazBusca);
  EXPECT_EQ(2024, d.Year);
  // The date is read day first, so 01/02/2024 is the first of February.
  EXPECT_EQ(2, d.Month);
  EXPECT_EQ(10, d.Hour);
}

TEST_F(SettingsTest, DefaultsOfAnExistingFile) {
  struct Case { std::string text, database; double faixa; } cases[] = {
      {"[Geral]\nNovoPOS=0\n", "vexollpos", 0.009},
      {"[Geral]\nNovoPOS=1\n[BancoDados]\ndatabase=outro\n", "outro", 0.009},
      {"[Balanca]\nFaixaVariacaoPeso=0.02\n", "vexollpos", 0.009},  // '.' is no decimal separator
      {"[Balanca]\nFaixaVariacaoPeso=0,5\n", "vexollpos", 0.5},
  };
  for (const auto& c : cases) {
    WriteIni(c.text);
    const auto g = Load();
    EXPECT_EQ(c.database, g->database) << c.text;
    EXPECT_DOUBLE_EQ(c.faixa, g->FaixaVariacaoPeso) << c.text;
    EXPECT_EQ("localhost", g->host) << c.text;
    EXPECT_EQ(60, g->TimeOutLeitura) << c.text;
  }
}

TEST_F(SettingsTest, WriteAndReadBackWithThePasswordEnciphered) {
  // Saving merges into the existing file: "velho" is replaced, while the keys the record does not
  // know, url and extra, must survive.
  WriteIni("[Middleware]\nurl=http://bo\n[BancoDados]\nhost=velho\nextra=1\n");
  TIniWSLocal local;
  auto g = local.IniGuardaLocal();
  g->host = "db.local";
  g->database = "pos";
  g->usuario = "caixa";
  g->senha = "Senha Ç€ 123";
  g->porta = "6543";
  TIniWSLocalHelper::GravarIni(local);

  const std::string text = test::ReadFile(ini);
  // The search is case-sensitive on purpose: the key "senha" is in the file, so only the capital S
  // of the password's own text tells a leak from the key name.
  EXPECT_EQ(std::string::npos, text.find("Senha"));
  EXPECT_NE(std::string::npos, text.find("url=http://bo"));
  EXPECT_NE(std::string::npos, text.find("extra=1"));
  const TIniFile file(ini);
  // Comparing with a second encipherment works only because the same text gives the same result
  // each time.
  EXPECT_EQ(CriptografaTextoSegur("Senha Ç€ 123"), file.ReadString("BancoDados", "senha", ""));

  const auto back = Load();
  EXPECT_EQ("db.local", back->host);
  EXPECT_EQ("pos", back->database);
  EXPECT_EQ("caixa", back->usuario);
  EXPECT_EQ("Senha Ç€ 123", back->senha);
  EXPECT_EQ("6543", back->porta);
}

TEST_F(SettingsTest, UndecipherablePasswordGivesTheDefault) {
  for (const std::string senha : {"QUJD", "nao e base64!", "AAAA\n"}) {
    WriteIni("[BancoDados]\nsenha=" + senha + "\n");
    EXPECT_EQ("m2rt9x5b@DBA", Load()->senha) << senha;
  }
  const std::string logs = Logs();
  // The inputs have to produce two different failures between them, one about the format and one
  // about the Base64 characters.
  EXPECT_NE(std::string::npos, logs.find("Invalid file format"));
  EXPECT_NE(std::string::npos, logs.find("Invalid Base64 Character"));
  EXPECT_EQ(std::string::npos, logs.find("m2rt9x5b@DBA"));
}

TEST_F(SettingsTest, AnUndecipherablePasswordIsKeptAsStoredAcrossStarts) {
  WriteIni("[Middleware]\nurl=http://bo\n[BancoDados]\nhost=srv\n");
  // Inicializar runs this check, so an empty one lets the test go without a database.
  TInicializadorWSLocal::TesteBancoDeDados().Set([] {});
  TInicializadorWSLocal::CarregarGravarIni();  // every key present, so only the password could change
  for (const std::string senha : {"QUJD", "nao e base64!"}) {
    {
      // The password is changed through TIniFile because WriteIni would replace the whole file and
      // lose the keys just completed.
      TIniFile file(ini);
      file.WriteString("BancoDados", "senha", senha);
      file.UpdateFile();
    }
    const std::string antes = test::ReadFile(ini);
    TInicializadorWSLocal::Inicializar();
    TInicializadorWSLocal::CarregarGravarIni();
    TInicializadorWSLocal::CarregarGravarIni();
    // Three passes, two of which may write, leave the file identical: the default password is used
    // in memory but never replaces stored text that could not be deciphered.
    EXPECT_EQ(antes, test::ReadFile(ini)) << senha;
    EXPECT_EQ("m2rt9x5b@DBA", TUWSLocal::GetInstance().Ini()->IniGuardaLocal()->senha) << senha;
  }
  const std::string logs = Logs();
  std::size_t linhas = 0;
  for (auto p = logs.find("QUJD"); p != std::string::npos; p = logs.find("QUJD", p + 1)) ++linhas;
  EXPECT_EQ(0u, linhas);  // the stored text is not logged either
  std::size_t avisos = 0;
  for (auto p = logs.find("VEXOLL_SENHA_INTERNA"); p != std::string::npos;
       p = logs.find("VEXOLL_SENHA_INTERNA", p + 1))
    ++avisos;
  EXPECT_EQ(2u, avisos);  // once per stored text, however many times it is read

  // A password set on purpose replaces the stored text.
  auto local = TIniWSLocalHelper::CarregarIni();
  local->IniGuardaLocal()->senha = "nova";
  TIniWSLocalHelper::GravarIni(*local);
  EXPECT_EQ("nova", Load()->senha);
}

TEST_F(SettingsTest, DatabasePasswordSetting) {
  // Order of preference: a readable password in the file, then this variable, then the built-in
  // default. An empty key in the file counts as no password.
  test::ScopedEnv env(kVarSenhaBanco, "OutraSenha#1");
  EXPECT_EQ("OutraSenha#1", Load()->senha);  // no file
  WriteIni("[BancoDados]\nsenha=\n");
  EXPECT_EQ("OutraSenha#1", Load()->senha);
  WriteIni("[BancoDados]\nsenha=" + CriptografaTextoSegur("gravada") + "\n");
  EXPECT_EQ("gravada", Load()->senha);
}

TEST_F(SettingsTest, EmptyHostMakesInicializarWriteTheSettingsBack) {
  WriteIni("[Geral]\nversao_beta=1\n[BancoDados]\nhost=\n");
  bool testou = false;
  // The lambda refers to a local variable, which is gone by the time the fixture's destructor
  // resets the check.
  TInicializadorWSLocal::TesteBancoDeDados().Set([&] { testou = true; });
  TInicializadorWSLocal::Inicializar();
  EXPECT_TRUE(testou);
  EXPECT_FALSE(TUWSLocal::GetInstance().AcessoBancoDeDadosPOS());
  const TIniFile file(ini);
  // The fallback "x" separates a key that is present but empty from one that is missing.
  EXPECT_EQ("", file.ReadString("BancoDados", "host", "x"));
  EXPECT_EQ("vexollpos", file.ReadString("BancoDados", "database", ""));
  EXPECT_EQ("5432", file.ReadString("BancoDados", "portabanco", ""));
  EXPECT_EQ("1", file.ReadString("Geral", "versao_beta", ""));
  std::string senha, erro;
  EXPECT_TRUE(TryDescriptografaTextoSegur(file.ReadString("BancoDados", "senha", ""), senha, erro));
  EXPECT_EQ("m2rt9x5b@DBA", senha);
}

TEST_F(SettingsTest, InicializarRaisesFailuresAsPlainErrors) {
  TInicializadorWSLocal::TesteBancoDeDados().Set([] { throw EIniFileException("sem banco"); });
  try {
    TInicializadorWSLocal::Inicializar();
    ADD_FAILURE();
  } catch (const platform::Exception& e) {
    // The message survives but the class does not: the EIniFileException thrown by the check
    // arrives as the base Exception.
    EXPECT_EQ("sem banco", e.Message());
    EXPECT_EQ("Exception", e.ClassName());
  }
  // The settings are stored before the check runs, so they remain available after it fails.
  EXPECT_TRUE(TUWSLocal::GetInstance().Ini() != nullptr);
}

TEST_F(SettingsTest, CarregarGravarIniReplacesTheSettings) {
  WriteIni("[BancoDados]\nhost=a\n");
  TInicializadorWSLocal::CarregarGravarIni();
  const auto antes = TUWSLocal::GetInstance().Ini();
  EXPECT_EQ("a", antes->IniGuardaLocal()->host);
  // The file held only a host, so a stored password shows that the missing keys were written back.
  EXPECT_FALSE(TIniFile(ini).ReadString("BancoDados", "senha", "").empty());
  WriteIni("[BancoDados]\nhost=b\n");
  TInicializadorWSLocal::CarregarIni();
  EXPECT_EQ("b", TUWSLocal::GetInstance().Ini()->IniGuardaLocal()->host);
  EXPECT_EQ("a", antes->IniGuardaLocal()->host);  // a reader keeps the settings it holds
}

TEST_F(SettingsTest, MessageList) {
  auto& uws = TUWSLocal::GetInstance();
  uws.RegistraLog(tpDebug, "depuracao");
  // With the debug flag off, a single debug message is dropped. The flag does not filter a list
  // passed as a whole.
  EXPECT_EQ(0, uws.MensagemValidacaoList().Count());
  uws.RegistraLog(tpErro, "falha 1");
  uws.RegistraLog(tpAviso, "aviso");
  TMensagemValidacaoList outra;
  outra.AddNew(tpErro, "id", "falha 2");
  outra.AddNew(tpDebug, "id", "depuracao da lista");  // a list is taken whole
  uws.RegistraLog(outra);
  uws.RegistraLog(std::shared_ptr<TMensagemValidacao>());
  uws.SetDebug(true);
  uws.RegistraLog(tpDebug, "depuracao 2");
  const auto lista = uws.MensagemValidacaoList();
  // The five are falha 1, aviso, falha 2, the list's debug message and depuracao 2; the null
  // message adds nothing.
  ASSERT_EQ(5, lista.Count());
  // A message registered without a key uses its own text as the key.
  EXPECT_EQ("falha 1", lista[0]->Chave());
  EXPECT_EQ("falha 1", lista[0]->Mensagem());
  EXPECT_EQ("depuracao 2", lista[4]->Mensagem());
  EXPECT_TRUE(uws.IsExecucaoComErros());
  // Only the two error messages enter the report, joined by CR LF; the warning and the debug
  // messages are left out.
  EXPECT_EQ("falha 1\r\nfalha 2", uws.RelatorioDeErros());
  uws.LimparMensagens();
  EXPECT_FALSE(uws.IsExecucaoComErros());
  EXPECT_EQ("", uws.RelatorioDeErros());
}

}  // namespace
}  // namespace vx::core
