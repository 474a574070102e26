/*
 * Checks the emulated printer from its first activation to its tables, in a temporary program
 * folder where it prints to a text file and keeps its state file. A test either accepts the first
 * activation through AtivaNovo or writes a state file by hand before Ativar, which loads it; then
 * it calls the driver and looks at the bytes printed and at the file, read back by a separate INI
 * reader. Cria puts another driver on the same folder, which stands for a restart or for a printer
 * that goes off line.
 */
#include "fiscalprinter/drivers/nao_fiscal/nao_fiscal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "core/settings/paths.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "fiscalprinter/drivers/nao_fiscal_teste.h"
#include "platform/datetime.h"
#include "support/test_support.h"

namespace vx::fiscalprinter::testing {
namespace nao_fiscal_casos {

using core::TOperadorResposta;

// A printer that drops off line after `online` answers (never, when negative).
class NaoFiscalForaDeLinha : public DUVIvUZENaoFiscal {
 public:
  NaoFiscalForaDeLinha(IZUZiECFComponente* owner, int online) : DUVIvUZENaoFiscal(owner), online_(online) {}
  // Each call uses up one answer, so the count a test gives depends on how often the driver checks
  // the line; one more check in the activation would move the point of failure. Once at zero it
  // stays off line.
  bool EmLinha(int32_t) override {
    if (online_ < 0) return true;
    if (online_ == 0) return false;
    --online_;
    return true;
  }

 private:
  int online_;
};

// The emulation in a program folder of its own, printing to a ".txt" file port there.
class NaoFiscal : public ::testing::Test {
 protected:
  // Leaves the driver inactive, because several tests write the state file first and Ativar is
  // what loads it.
  void SetUp() override {
    core::SetProgramFolderForTesting(pasta.Path());
    componente.device.SetPorta(Impressao());
    Cria();
  }
  void TearDown() override {
    driver.reset();
    platform::TestClock().Reset();
    core::SetProgramFolderForTesting("");
  }
  void Cria(int online = -1) {
    // The old driver is destroyed before the new one is built, so two never work on the same
    // folder at once.
    driver.reset();
    driver = online < 0 ? std::make_unique<DUVIvUZENaoFiscal>(&componente)
                        : std::make_unique<NaoFiscalForaDeLinha>(&componente, online);
    componente.driver = driver.get();
    driver->SetIntervaloAposComando(0);
  }
  std::string Impressao() const { return pasta / "impressora.txt"; }
  std::string Arquivo(const std::string& nome = "ZUZiECF001.INI") const { return pasta / nome; }
  // A first activation, accepted.
  void AtivaNovo() {
    OperadorNaoFiscal operador(TOperadorResposta::orSim);
    driver->Ativar();
  }

  test::TempDir pasta;
  ComponenteTeste componente;
  std::unique_ptr<DUVIvUZENaoFiscal> driver;
};

TEST_F(NaoFiscal, FirstActivationAsksAndWritesANewStateFile) {
  struct Caso {
    const char* nome;
    std::optional<TOperadorResposta> resposta;
  };
  // No, cancel and no answer at all end the same way: an error, an inactive driver and no file, so
  // the question comes again at the next attempt.
  for (const Caso& c : {Caso{"no", TOperadorResposta::orNao}, Caso{"cancel", TOperadorResposta::orCancela},
                        Caso{"nobody at the machine", std::nullopt}}) {
    OperadorNaoFiscal operador(c.resposta);
    EXPECT_EQ(test::ErrorOf([&] { driver->Ativar(); }), "Uso indevido do emulador") << c.nome;
    EXPECT_FALSE(driver->Ativo()) << c.nome;
    EXPECT_FALSE(test::FileExists(Arquivo())) << c.nome;
  }

  OperadorNaoFiscal operador(TOperadorResposta::orSim);
  driver->Ativar();
  ASSERT_EQ(operador.Perguntas().size(), 1u);
  EXPECT_EQ(operador.Botoes(), core::TOperadorBotoes::obSimNaoCancela);
  EXPECT_EQ(operador.Perguntas()[0],
            "Este Emulador destina-se EXCLUSIVAMENTE para auxiliar no desenvolvimento de aplicativos para as "
            "impressoras fiscais. \r\n\r\nUsar o emulador para fins comerciais sem a devida impressão do Cupom "
            "Fiscal ou Nota Fiscal pode caracterizar crime de Sonegação Fiscal.\r\n\r\nContinua com o uso do "
            "Emulador ?");
  // The printer is reset and put in condensed print.
  EXPECT_EQ(test::ReadFile(Impressao()), "\x1B@\x0F");

  const IniNaoFiscal ini = IniNaoFiscal::Le(Arquivo());
  // The exact list, in file order: a new file has one payment form and three rates, and no
  // sections for the items or payments of a coupon.
  EXPECT_EQ(ini.Secoes, (std::vector<std::string>{"Variaveis", "Cabecalho", "Cabecalho_Item", "Impressora",
                                                  "Forma_Pagamento00", "Aliquota00", "Aliquota01", "Aliquota02"}));
  const std::map<std::string, std::string> fpg00 = {{"Indice", "01"}, {"Descricao", "DINHEIRO"}, {"TotalDia", "0"}};
  EXPECT_EQ(ini.Valores.at("Forma_Pagamento00"), fpg00);
  EXPECT_EQ(ini.Valor("Aliquota00", "Descricao") + ini.Valor("Aliquota01", "Descricao") +
                ini.Valor("Aliquota02", "Descricao"),
            "FFNNII");
  struct Chave {
    const char* secao;
    const char* chave;
    std::string valor;
  };
  // SIM records the accepted warning, and with it later activations do not ask. Estado 1 is what
  // the first GetEstado turns into free. Commands are stored in the # notation, so the reset ESC @
  // is #27,#64.
  for (const Chave& k : {Chave{"Variaveis", "Aviso_Legal", "SIM"}, Chave{"Variaveis", "Estado", "1"},
                         Chave{"Variaveis", "NumECF", "001"}, Chave{"Variaveis", "CNPJ", "01.234.567/0001-22"},
                         Chave{"Impressora", "Colunas", "48"}, Chave{"Impressora", "Comando_Abrir_Gaveta", ""},
                         Chave{"Impressora", "Comando_Incializacao", "#27,#64"},
                         Chave{"Impressora", "Comando_Fim_Expandido", "#20"},
                         Chave{"Impressora", "Comando_Ativar_Condensado", "#15"},
                         Chave{"Cabecalho", "LIN000", "Nome da Empresa"},
                         Chave{"Cabecalho_Item", "LIN002", std::string(48, '-')}})
    EXPECT_EQ(ini.Valor(k.secao, k.chave), k.valor) << k.secao << " " << k.chave;
  // Number, date, time and a blank, which a reader of the file trims.
  const std::string serie = driver->GetNumSerie();
  EXPECT_EQ(serie.size(), 21u) << serie;
  EXPECT_EQ(serie.rfind("ZUZI01NF", 0), 0u) << serie;
  EXPECT_EQ(ini.Valor("Variaveis", "NumSerie") + " ", serie);
  // Only the state file and its recovery file beside the printer's output: no temporary file left.
  std::set<std::string> nomes;
  for (const auto& e : std::filesystem::directory_iterator(pasta.Path())) nomes.insert(e.path().filename().string());
  // The log folder may or may not be there; erasing a missing name does nothing.
  nomes.erase("Logs");
  EXPECT_EQ(nomes, (std::set<std::string>{"ZUZiECF001.BUF", "ZUZiECF001.INI", "impressora.txt"}));
}

TEST_F(NaoFiscal, LegalWarningAndFileNames) {
  struct Caso {
    const char* nome;
    int tag;
    std::string nomeArqINI;     // set on the driver when not empty
    std::string arquivo;        // the state file present before the activation
    std::string conteudo;
    int perguntas;              // over two activations
    std::string numECF;
  };
  // A stored NAO asks at both activations, even though the first is answered yes. Tags 0 and 1
  // both give file 001. With tag 12 the number is 012, unless the file has its own NumECF, which
  // wins: 077.
  const Caso casos[] = {
      {"a refused warning asks again", 0, "", "ZUZiECF001.INI", "[Variaveis]\r\nAviso_Legal=NAO\r\n", 2, "001"},
      {"without the key it never asks", 1, "", "ZUZiECF001.INI", "[Variaveis]\r\nEstado=2\r\n", 0, "001"},
      {"the device tag numbers the file", 12, "", "ZUZiECF012.INI", "[Variaveis]\r\n", 0, "012"},
      {"a chosen path and its number", 12, "loja/caixa.ini", "loja/caixa.ini", "[Variaveis]\r\nNumECF=077\r\n", 0,
       "077"},
  };
  for (const Caso& c : casos) {
    std::filesystem::remove_all(pasta.Path());
    std::filesystem::create_directories(pasta / "loja");
    test::WriteFile(pasta / c.arquivo, c.conteudo);
    componente.device.SetTag(c.tag);
    Cria();
    if (!c.nomeArqINI.empty()) driver->SetNomeArqINI(pasta / c.nomeArqINI);
    OperadorNaoFiscal operador(TOperadorResposta::orSim);
    for (int vez = 0; vez < 2; ++vez) {
      driver->Ativar();
      driver->Desativar();
    }
    EXPECT_EQ(static_cast<int>(operador.Perguntas().size()), c.perguntas) << c.nome;
    EXPECT_EQ(driver->GetNumECF(), c.numECF) << c.nome;
    EXPECT_EQ(driver->GetNomeArqINI(), pasta / c.arquivo) << c.nome;
    // A chosen or numbered file is used in place of the default one, not beside it.
    if (c.arquivo != "ZUZiECF001.INI") {
      EXPECT_FALSE(test::FileExists(Arquivo())) << c.nome;
    }
  }
}

TEST_F(NaoFiscal, PrinterCommandsInByteNotation) {
  struct Caso {
    const char* texto;
    std::string bytes;
  };
  // Items are separated by commas. A # and a number give one byte, of which the low eight bits
  // count: 999 - 3 x 256 = 231, or E7, and -1 gives FF. What is not a number stays as text, #x
  // included, and blanks around the whole are dropped.
  for (const Caso& c : {Caso{"#27,v,#150", "\x1Bv\x96"}, Caso{"#999", "\xE7"}, Caso{"#x", "#x"},
                        Caso{"  #27,#64  ", "\x1B@"}, Caso{"", ""}, Caso{"#-1", "\xFF"}})
    EXPECT_EQ(DUVIvUZENaoFiscal::NotacaoParaBytes(c.texto), c.bytes) << c.texto;
  // The way back writes each byte as a number, so v returns as #118: a round trip keeps the bytes
  // but not the spelling.
  EXPECT_EQ(DUVIvUZENaoFiscal::BytesParaNotacao("\x1Bv\x96"), "#27,#118,#150");

  // Edited in the file, loaded at the next activation; a missing key takes the default.
  test::WriteFile(Arquivo(), "[Impressora]\r\nComando_Abrir_Gaveta=#27,v,#150\r\nComando_Corta_Papel_Parcial=\r\n"
                             "Comando_Incializacao=#27,#64,#27,#116,#2\r\n");
  driver->Ativar();
  EXPECT_EQ(driver->GavetaCmd(), "\x1Bv\x96");
  EXPECT_EQ(driver->CortaPapelCompletoCmd(), "\x1Bw");
  // A key that is present and empty stays empty; the default is for a missing key, like the full
  // cut above.
  EXPECT_EQ(driver->CortaPapelParcialCmd(), "");
  // The five bytes from the file replace the default reset; the condensed print command is not in
  // the file, so its default still follows.
  EXPECT_EQ(test::ReadFile(Impressao()), std::string("\x1B@\x1Bt\x02\x0F"));
}

TEST_F(NaoFiscal, ActivationPrintsWhatAnInterruptedDocumentLeft) {
  AtivaNovo();
  driver->Desativar();
  test::WriteFile(pasta / "ZUZiECF001.BUF", "CUPOM 000012\r\n1 CAFE 2,50\r\n");
  driver->Ativar();
  // The literal is split because C is a hexadecimal digit: in one piece, \x0FC would be read as a
  // single escape.
  EXPECT_EQ(test::ReadFile(Impressao()), "\x1B@\x0F" "CUPOM 000012\r\n1 CAFE 2,50\r\n");
  // The file is emptied once printed, not removed. Text left in it would come out again at the
  // next activation, which the last check rules out; that check also shows that an activation
  // starts the print file over.
  EXPECT_EQ(test::ReadFile(pasta / "ZUZiECF001.BUF"), "");
  driver->Desativar();
  driver->Ativar();
  EXPECT_EQ(test::ReadFile(Impressao()), "\x1B@\x0F");
}

TEST_F(NaoFiscal, APrinterOffLineFailsAtActivationAndAfterASend) {
  AtivaNovo();
  driver->Desativar();
  Cria(0);
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(test::ErrorOf([&] { driver->Ativar(); }), "Impressora: NaoFiscal não está pronta.");
  EXPECT_FALSE(driver->Ativo());

  // On line for the activation's check and its reset, then gone: the wait ends at the time-out.
  Cria(2);
  driver->SetTimeOut(1);
  driver->Ativar();
  // The activation has spent both answers, so the check that follows the send finds the printer
  // gone.
  EXPECT_EQ(test::ErrorOf([&] { driver->ImprimePorta(std::string("x\n")); }),
            "Impressora: NaoFiscal não está pronta.");
  EXPECT_FALSE(driver->AguardandoResposta());
  EXPECT_LT(MsDesde(t0), kGuardaDeTravaMs);
}

TEST_F(NaoFiscal, TheDayChangeAsksForReadingsAndSavesOnlyWhenTheStateChanges) {
  platform::TestClock().Set([] { return platform::EncodeDate(2024, 3, 15) + platform::EncodeTime(9, 30, 0); });
  struct Caso {
    int estado;
    const char* dia;
    DUVIvUZEEstado depois;
    bool grava;
  };
  // With an older day, states 2, 3 and 4 ask for a Z, while 6, blocked, asks for an X. 7 and 8
  // already are those two requests, so nothing changes and nothing is saved. With today's day, 2
  // and 6 stay as they are. 0 and 1 become free, 1 even with the older day.
  const Caso casos[] = {
      {2, "14/03/2024", estRequerZ, true},  {3, "01/01/2024", estRequerZ, true},
      {4, "14/03/2024", estRequerZ, true},  {6, "14/03/2024", estRequerX, true},
      {8, "14/03/2024", estRequerX, false}, {7, "14/03/2024", estRequerZ, false},
      {2, "15/03/2024", estLivre, false},   {6, "15/03/2024", estBloqueada, false},
      {0, "15/03/2024", estLivre, true},    {1, "14/03/2024", estLivre, true},
  };
  for (const Caso& c : casos) {
    const std::string nome = std::to_string(c.estado) + " " + c.dia;
    Cria();
    test::WriteFile(Arquivo(), "[Variaveis]\r\nEstado=" + std::to_string(c.estado) + "\r\nDiaMovimento=" + c.dia +
                                   "\r\n");
    driver->Ativar();
    // Taken after Ativar, so a save made by the activation does not count; the one under test is
    // made by GetEstado.
    struct stat antes {};
    ::stat(Arquivo().c_str(), &antes);
    EXPECT_EQ(driver->GetEstado(), c.depois) << nome;
    struct stat depois {};
    ::stat(Arquivo().c_str(), &depois);
    // A save is a new file renamed over the old one.
    EXPECT_EQ(antes.st_ino != depois.st_ino, c.grava) << nome;
    const IniNaoFiscal ini = IniNaoFiscal::Le(Arquivo());
    // Without a save the file still has the state written above. The number in the file is the
    // enumerator's value, so reordering DUVIvUZEEstado would change the meaning of existing files.
    EXPECT_EQ(ini.Valor("Variaveis", "Estado"), std::to_string(c.grava ? static_cast<int>(c.depois) : c.estado))
        << nome;
    EXPECT_EQ(ini.Valor("Variaveis", "DiaMovimento"), c.dia) << nome;
    driver->Desativar();
  }
}

TEST_F(NaoFiscal, AStateFileIsLoadedAndSavedBackWhole) {
  test::WriteFile(Arquivo(),
                  "[Variaveis]\r\nEstado=3\r\nNumCupom=41\r\nGrandeTotal=1234,5\r\nDiaMovimento=14/03/2024\r\n"
                  "HorarioVerao=0\r\nOperador=Ana\r\n[Cabecalho]\r\nLIN000=Loja\r\nLIN001=Rua\r\nLIN003=perdida\r\n"
                  "[Item_Cupom000]\r\nDescricao=CAFE\r\nQtd=0\r\nValorUnit=2,5\r\nPosAliq=3\r\n"
                  "[Item_Cupom001]\r\nDescricao=PAO\r\nQtd=2\r\n"
                  "[Pagamento_Cupom00]\r\nPosFPG=0\r\nValorPago=10\r\n[Pagamento_Cupom01]\r\nPosFPG=0\r\n"
                  "ValorPago=-2,5\r\n[Pagamento_Cupom02]\r\nValorPago=9\r\n[CNF_Cupom00]\r\nPosCNF=0\r\nValor=5\r\n"
                  "[Aliquota00]\r\nDescricao=FF\r\n[Aliquota01]\r\nDescricao=NN\r\n[Aliquota02]\r\nDescricao=II\r\n"
                  "TotalDia=7,25\r\n");
  driver->Ativar();
  EXPECT_EQ(driver->GetNumCupom(), "000041");
  EXPECT_EQ(driver->GetGrandeTotal(), 1234.5);
  // The item with quantity 0 keeps its place in the count, so PAO is item 2.
  EXPECT_EQ(driver->GetNumUltimoItem(), 2);
  EXPECT_EQ(driver->GetTotalIsencao(), 7.25);
  EXPECT_EQ(driver->Operador(), "Ana");
  EXPECT_EQ(platform::FormatDateTimeBR(driver->GetDataMovimento()), "14/03/2024 00:00:00");
  // Reading stops at the first missing line.
  EXPECT_EQ(driver->GetCliche(), DUVIvUZENaoFiscal::Centraliza("Loja", 48) + "\r\n" +
                                     DUVIvUZENaoFiscal::Centraliza("Rua", 48) + "\r\n");
  // Called for its save: the checks below compare what was loaded with what is written back.
  driver->MudaHorarioVerao(true);
  const IniNaoFiscal ini = IniNaoFiscal::Le(Arquivo());
  // Pagamento_Cupom02 is gone: it has no PosFPG, so it was not loaded and the save drops it.
  // Sections the file did not have, such as Impressora, are not added.
  EXPECT_EQ(ini.Secoes, (std::vector<std::string>{"Variaveis", "Cabecalho", "Item_Cupom000", "Item_Cupom001",
                                                  "Pagamento_Cupom00", "Pagamento_Cupom01", "CNF_Cupom00",
                                                  "Aliquota00", "Aliquota01", "Aliquota02"}));
  // LIN003 was not loaded, yet the save leaves it in the file.
  EXPECT_EQ(ini.Valor("Pagamento_Cupom01", "ValorPago") + " " + ini.Valor("CNF_Cupom00", "Valor") + " " +
                ini.Valor("Aliquota02", "TotalDia") + " " + ini.Valor("Variaveis", "GrandeTotal") + " " +
                ini.Valor("Variaveis", "HorarioVerao") + " " + ini.Valor("Cabecalho", "LIN003"),
            "-2,5 5 7,25 1234,5 1 perdida");
  EXPECT_EQ(ini.Valor("Item_Cupom000", "ValorUnit"), "2,5");  // item sections are left as they are
}

TEST_F(NaoFiscal, RawCommandsAreFittedToTheWidth) {
  AtivaNovo();
  struct Caso {
    std::string comando;
    std::string impresso;
  };
  // The width is 48 columns, so 60 letters give lines of 48 and 12. A final line feed is added
  // when missing and not doubled, and an empty command sends a lone one. Tags take no columns: 46
  // letters and a closing tag are 50 characters and stay on one line. After 47 letters the tag
  // stays and the text behind it moves down.
  const Caso casos[] = {
      {std::string(60, 'a'), std::string(48, 'a') + "\n" + std::string(12, 'a') + "\n"},
      {"um\r\ndois\n", "um\ndois\n"},
      {"", "\n"},
      {std::string(46, 'b') + "</b>", std::string(46, 'b') + "</b>\n"},
      {std::string(47, 'c') + "<b>cc", std::string(47, 'c') + "<b>\ncc\n"},
  };
  // The print file is not emptied between cases, so the expected text grows with them after the
  // activation's three bytes.
  std::string esperado = "\x1B@\x0F";
  for (const Caso& c : casos) {
    EXPECT_EQ(driver->EnviaComando_ECF(c.comando), c.impresso) << c.comando;
    EXPECT_EQ(driver->ComandoEnviado(), c.impresso);
    esperado += c.impresso;
  }
  EXPECT_EQ(test::ReadFile(Impressao()), esperado);
}

TEST_F(NaoFiscal, TablesProgrammingAndRateCodes) {
  AtivaNovo();
  auto aliquotas = [&] {
    std::string r;
    for (const auto& a : *driver->GetAliquotas()) r += a->AsString() + ";";
    return r;
  };
  auto formas = [&] {
    std::string r;
    for (const auto& f : *driver->GetFormasPagamentos()) r += f->Indice + " " + f->Descricao + ";";
    return r;
  };
  EXPECT_EQ(aliquotas(), "1|01|0|T|0|;2|02|0|T|0|;3|03|0|T|0|;");
  EXPECT_EQ(formas(), "01 DINHEIRO;");

  driver->ProgramaAliquota(platform::Decimal::Parse("18"), 'T', "");
  // The same percentage and type again adds nothing. The type is part of the match: 18 as a
  // service rate is an entry of its own, and s counts as S.
  driver->ProgramaAliquota(platform::Decimal::Parse("18"), 'T', "");
  driver->ProgramaAliquota(platform::Decimal::Parse("18"), 'S', "");
  driver->ProgramaAliquota(platform::Decimal::Parse("18"), 's', "");  // the service rate just programmed, not another
  driver->ProgramaAliquota(platform::Decimal::Parse("7.5"), 'T', "");
  EXPECT_EQ(aliquotas(), "1|01|0|T|0|;2|02|0|T|0|;3|03|0|T|0|;4|04|18|T|0|;5|05|18|S|0|;6|06|7,5|T|0|;");
  IniNaoFiscal ini = IniNaoFiscal::Le(Arquivo());
  EXPECT_EQ(ini.Valor("Aliquota03", "Descricao") + " " + ini.Valor("Aliquota04", "ISS") + " " +
                ini.Valor("Aliquota05", "Descricao"),
            "18 1 7,5");
  // The reader's answer for a section that does not exist: five calls added three entries, so the
  // last section is Aliquota05.
  EXPECT_EQ(ini.Valor("Aliquota06", "Descricao"), "<sem seção>");

  std::string cartao = "Cartao";
  driver->ProgramaFormaPagamento(cartao, false, "");
  // The caller's string is changed: the description is padded to 20 places, here 6 letters and 14
  // blanks.
  EXPECT_EQ(cartao, "Cartao" + std::string(14, ' '));
  std::string deNovo = "  CARTAO  ";
  driver->ProgramaFormaPagamento(deNovo, true, "");
  // Case and outer blanks do not count, so this is the form 02 already there; nothing is added and
  // the string is left as it was.
  EXPECT_EQ(deNovo, "  CARTAO  ");
  EXPECT_EQ(formas(), "01 DINHEIRO;02 Cartao              ;");
  EXPECT_EQ(IniNaoFiscal::Le(Arquivo()).Valor("Forma_Pagamento01", "Indice"), "02");

  std::string vale = "Vale";
  driver->ProgramaComprovanteNaoFiscal(vale, "v", "");
  ASSERT_EQ(driver->GetComprovantesNaoFiscais()->Count(), 1);
  EXPECT_TRUE((*driver->GetComprovantesNaoFiscais())[0]->PermiteVinculado);
  // These lookups return a position counted from 0, not the index: 01 is at 0 and 02 at 1. The
  // text must match whole, so 2 without its zero is not found and gives -1.
  EXPECT_EQ(driver->AchaCNFIndiceNaoFiscal("01"), 0);
  EXPECT_EQ(driver->AchaFPGIndiceNaoFiscal("02"), 1);
  EXPECT_EQ(driver->AchaFPGIndiceNaoFiscal("2"), -1);

  struct Codigo {
    const char* texto;
    const char* depois;
    bool registro;
  };
  // The text is rewritten in place. FF, F1 and F become 01, NN 02 and II 03, with no record
  // returned. T and a number name an entry: T4 is 04, while T9 is past the six and just gets its
  // zero. 18S is found by percentage and type, as entry 05.
  for (const Codigo& c : {Codigo{"FF", "01", false}, Codigo{"F1", "01", false}, Codigo{"F", "01", false},
                          Codigo{"NN", "02", false}, Codigo{"II", "03", false}, Codigo{"T9", "T09", false},
                          Codigo{"T4", "04", true}, Codigo{"18S", "05", true}}) {
    std::string texto = c.texto;
    const auto registro = driver->AchaICMSAliquota(texto);
    EXPECT_EQ(texto, c.depois) << c.texto;
    EXPECT_EQ(registro != nullptr, c.registro) << c.texto;
  }
}

TEST_F(NaoFiscal, LookupsByDescriptionCreateWhatIsMissing) {
  AtivaNovo();
  // What a withdrawal by the form "CHEQUE" looks up.
  const auto cheque = driver->AchaFPGDescricao("CHEQUE", false, true, false);
  ASSERT_NE(cheque, nullptr);
  EXPECT_EQ(cheque->Indice + "|" + cheque->Descricao + "|", "02|CHEQUE" + std::string(14, ' ') + "|");
  // The same record, not an equal one: the second lookup ignores case and creates nothing.
  EXPECT_EQ(driver->AchaFPGDescricao("cheque", false, true, false), cheque);
  // Non-fiscal receipts are numbered apart from payment forms, so this first one is 01.
  const auto sangria = driver->AchaCNFDescricao("SANGRIA", false, true);
  ASSERT_NE(sangria, nullptr);
  EXPECT_EQ(sangria->Indice, "01");
  const IniNaoFiscal ini = IniNaoFiscal::Le(Arquivo());
  EXPECT_EQ(ini.Valor("Forma_Pagamento01", "Descricao"), "CHEQUE");  // configparser trims the blanks
  EXPECT_EQ(ini.Valor("Comprovante_nao_Fiscal00", "Indice"), "01");
}

TEST_F(NaoFiscal, AFailedSaveOrAFullTableChangesNothing) {
  AtivaNovo();
  driver->GetAliquotas();
  // Past 100 entries the section numbers would repeat: refused before anything changes.
  for (int i = 1; i <= 97; ++i) driver->ProgramaAliquota(platform::Decimal::DeInteiro(i), 'T', "");
  EXPECT_EQ(driver->GetAliquotas()->Count(), 100);
  EXPECT_EQ(test::ErrorOf([&] { driver->ProgramaAliquota(platform::Decimal::Parse("98"), 'T', ""); }),
            "Limite de 100 alíquotas do emulador atingido.");
  EXPECT_EQ(driver->GetAliquotas()->Count(), 100);
  EXPECT_EQ(IniNaoFiscal::Le(Arquivo()).Valor("Aliquota99", "Descricao"), "97");

  // The folder gone, the save fails: the error goes on and the tables are as before.
  std::filesystem::remove_all(pasta.Path());
  std::string pix = "PIX";
  EXPECT_NE(test::ErrorOf([&] { driver->ProgramaFormaPagamento(pix, true, ""); }), "(no error)");
  // The form that could not be saved is not left in memory.
  EXPECT_EQ(driver->AchaFPGIndiceNaoFiscal("02"), -1);
  driver->CarregaFormasPagamento();
  EXPECT_EQ(driver->GetFormasPagamentos()->Count(), 1);
  EXPECT_NE(test::ErrorOf([&] { driver->MudaHorarioVerao(true); }), "(no error)");
  EXPECT_FALSE(driver->GetHorarioVerao());
}

TEST_F(NaoFiscal, GettersOfTheEmulatedPrinter) {
  AtivaNovo();
  EXPECT_EQ(driver->GetNumVersao(), "0.9.0a");
  EXPECT_EQ(driver->GetSubModeloECF(), "BETA");
  EXPECT_EQ(driver->GetIE(), "012.345.678.90");
  EXPECT_EQ(driver->GetCNPJ(), "01.234.567/0001-22");
  EXPECT_EQ(driver->GetNumCupom() + driver->GetNumCRO() + driver->GetUsuarioAtual(), "0000000010001");
  EXPECT_EQ(platform::FormatDateTimeBR(driver->GetDataHoraSB()), "19/07/2004 08:07:00");
  // The 15 letters leave 33 of the 48 columns, and centring puts the odd blank on the right: 16
  // before, 17 after.
  EXPECT_EQ(driver->GetCliche().substr(0, 50),
            std::string(16, ' ') + "Nome da Empresa" + std::string(17, ' ') + "\r\n");
  EXPECT_EQ(driver->GetTotalIsencao(), 0);
  driver->MudaHorarioVerao(true);
  EXPECT_EQ(IniNaoFiscal::Le(Arquivo()).Valor("Variaveis", "HorarioVerao"), "1");
}

}  // namespace nao_fiscal_casos
}  // namespace vx::fiscalprinter::testing
