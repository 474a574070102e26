// The emulated printer's documents printed to a ".txt" file port with the clock fixed: golden
// captures of a coupon, a cancellation and an X reading, the refusals that print nothing, and
// the state file read back by configparser.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "core/settings/ini_file.h"
#include "core/settings/paths.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "fiscalprinter/drivers/nao_fiscal/nao_fiscal.h"
#include "fiscalprinter/drivers/nao_fiscal_teste.h"
#include "platform/datetime.h"
#include "support/test_support.h"
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter::testing {
namespace nao_fiscal_documentos {

// Dates count in days with the time of day as a fraction, so this value plus or minus 1 is the
// same hour a day later or earlier.
const platform::TDateTime kDocHoje = platform::EncodeDate(2024, 3, 15) + platform::EncodeTime(9, 30, 0);

// Each test starts with an active, free printer, an 18 % rate and an empty print file. The members
// are public because the case tables below hold lambdas that take the fixture and call its
// helpers.
class NaoFiscalDocs : public ::testing::Test {
 public:
  void SetUp() override {
    agora = kDocHoje;
    // The lambda reads agora at every call, so a test moves the day just by assigning to it. It
    // holds the fixture's address, which is why TearDown resets the clock.
    platform::TestClock().Set([this] { return agora; });
    core::SetProgramFolderForTesting(pasta.Path());
    componente.device.SetPorta(Impressao());
    driver = std::make_unique<DUVIvUZENaoFiscal>(&componente);
    componente.driver = driver.get();
    driver->SetIntervaloAposComando(0);
    // A new state file makes Ativar ask whether to go on with the emulator, and without a yes the
    // activation fails.
    OperadorNaoFiscal operador(core::TOperadorResposta::orSim);
    driver->Ativar();
    driver->ProgramaAliquota(platform::Decimal::Parse("18"), 'T', "");  // entry 04
    driver->GetEstado();                    // a new file's unknown state becomes free
    // Ativar has printed its reset bytes by now; emptying the file keeps them out of the first
    // capture.
    test::WriteFile(Impressao(), "");
  }
  // The driver goes first, while the folder and the clock it works with are still in place.
  void TearDown() override {
    driver.reset();
    platform::TestClock().Reset();
    core::SetProgramFolderForTesting("");
  }
  std::string Impressao() const { return pasta / "impressora.txt"; }
  std::string Arquivo() const { return pasta / "ZUZiECF001.INI"; }
  std::string Golden(const std::string& nome) const {
    return test::ReadFile(VX_SOURCE_DIR + "/tests/fixtures/nao_fiscal/" + nome);
  }
  // The printed bytes since the last call.
  std::string Impresso() {
    std::string r = test::ReadFile(Impressao());
    // Emptying the file makes each capture start where the last one ended, so tests also call this
    // with the result unused, to drop what their preparation printed.
    test::WriteFile(Impressao(), "");
    return r;
  }
  void Vende(double qtd, double preco, const std::string& aliquota = "04") {
    driver->VendeItem("1", "PRODUTO", aliquota, Pdv(qtd), Pdv(preco), 0_pdv, "UN", "%", "D", 0);
  }
  // A coupon with one item of 12,00, and the same sub-totalled.
  void Aberto() {
    driver->AbreCupom();
    Vende(1, 12);
  }
  // The sub-total ends the sale of items and lets payments in, here with 12,00 to pay.
  void EmPagamento() {
    Aberto();
    driver->SubtotalizaCupom(0_pdv, "");
  }
  // Another activation on a new state file in the same folder.
  void Recomeca() {
    // The order matters: the old driver is destroyed before its files are removed, and both are
    // gone before SetUp activates again. A state file left behind would carry its coupon and
    // totals over, and text left in the .BUF file would be printed by the next activation. SetUp
    // also puts agora back to kDocHoje.
    TearDown();
    std::filesystem::remove(Arquivo());
    std::filesystem::remove(pasta / "ZUZiECF001.BUF");
    SetUp();
  }
  // A closed coupon of `total` paid with form `forma`.
  void CupomFechado(double total, const std::string& forma = "01") {
    driver->AbreCupom();
    Vende(1, total);
    driver->SubtotalizaCupom(0_pdv, "");
    driver->EfetuaPagamento(forma, platform::Decimal::DeDouble(total), "", false, 0);
    driver->FechaCupom("", 0);
  }

  platform::TDateTime agora = kDocHoje;
  test::TempDir pasta;
  // The driver is given a pointer to this component, so it is declared before the driver and
  // destroyed after it.
  ComponenteTeste componente;
  std::unique_ptr<DUVIvUZENaoFiscal> driver;
};

TEST(NaoFiscalMascara, StuffMascaraItemFillsOneLetterAndKeepsTheRest) {
  struct Caso {
    const char* linha;
    const char* mascara;
    char letra;
    const char* valor;
    bool direita;
    const char* esperado;
  };
  // The mask gives the length of the result and the letter marks the places to fill; the other
  // places keep the line's own characters, or blanks past its end. Filled from the left, a long
  // value loses its tail: ABC in two places gives AB. Filled from the right it loses its head:
  // 1.234,50 in five places gives 34,50. The places need not be together, as I-I-I shows.
  for (const Caso& c : {Caso{"IIIxCC", "IIIxCC", 'I', "7", false, "7  xCC"},
                        Caso{"7  xCC", "IIIxCC", 'C', "ABC", false, "7  xAB"},
                        Caso{"TTTTT", "TTTTT", 'T', "12,50", true, "12,50"},
                        Caso{"TTTTT", "TTTTT", 'T', "1.234,50", true, "34,50"},
                        Caso{"TTTTT", "TTTTT", 'T', "9,90", true, " 9,90"},
                        Caso{"ab", "IIxyz", 'I', "1", false, "1    "},
                        Caso{"abcd", "xyIII", 'I', "1", true, "ab  1"},
                        Caso{"abcdefg", "xxxx", 'Q', "9", false, "abcd"},
                        Caso{"ab", "xxxx", 'Q', "9", true, "ab  "},
                        Caso{"line", "", 'I', "1", false, ""},
                        Caso{"I-I-I", "I-I-I", 'I', "12", false, "1-2- "}})
    EXPECT_EQ(StuffMascaraItem(c.linha, c.mascara, c.letra, c.valor, c.direita), c.esperado)
        << c.linha << " " << c.mascara << " " << c.letra << " " << c.valor;
}

TEST_F(NaoFiscalDocs, ASaleAndItsCancellationPrintTheGoldenCaptures) {
  driver->AbreCupom();
  Vende(3, 1.5);
  driver->SubtotalizaCupom(0_pdv, "");
  driver->EfetuaPagamento("01", 4.5_pdv, "", false, 0);
  driver->FechaCupom("", 0);
  EXPECT_EQ(Impresso(), Golden("cupom.txt"));
  EXPECT_EQ(driver->GetNumCupom(), "000001");
  EXPECT_EQ(driver->GetGrandeTotal(), 4.5);

  // The coupon is already closed, so this cancels the last one issued. It prints a document of its
  // own, which takes the next number, 000002.
  driver->CancelaCupom(0);
  EXPECT_EQ(Impresso(), Golden("cancelamento.txt"));
  EXPECT_EQ(driver->GetNumCupom(), "000002");
  const IniNaoFiscal ini = IniNaoFiscal::Le(Arquivo());
  // Sections count from 00 and entries from 01, so Aliquota03 is rate entry 04. The day totals of
  // the rate and of the form go back to zero, while the grand total below keeps the 4,5 of the
  // sale.
  EXPECT_EQ(ini.Valor("Aliquota03", "TotalDia"), "0");
  EXPECT_EQ(ini.Valor("Forma_Pagamento00", "TotalDia"), "0");
  EXPECT_EQ(ini.Valor("Variaveis", "CuponsCancelados"), "1");
  EXPECT_EQ(ini.Valor("Variaveis", "GrandeTotal"), "4,5");
  EXPECT_EQ(driver->GetEstado(), estLivre);
}

// The item line prints the POS's price and quantity through the one number writer: a price of
// mills with a tie goes to the even mill on its decimal (0.0125 as 0,012), not up with the double
// a hair above it; a fractional quantity with its three decimals, the rate with two.
TEST_F(NaoFiscalDocs, TheItemLinePrintsTheDecimalsThePOSSent) {
  driver->AbreCupom();
  Impresso();
  Vende(1.5, 0.0125);
  const std::string linha = Impresso();
  EXPECT_NE(linha.find("1,500"), std::string::npos) << linha;
  EXPECT_NE(linha.find("0,012"), std::string::npos) << linha;
  EXPECT_EQ(linha.find("0,013"), std::string::npos) << linha;
}

TEST_F(NaoFiscalDocs, PaymentsAddUpAndGiveChangeFromTheFirstForm) {
  driver->AbreCupom();
  Vende(1, 12);
  driver->SubtotalizaCupom(0_pdv, "");
  Impresso();
  driver->EfetuaPagamento("01", 5_pdv, "", false, 0);
  EXPECT_EQ(Impresso().find("SOMA"), std::string::npos);
  driver->EfetuaPagamento("01", 10_pdv, "", false, 0);
  const std::string segundo = Impresso();
  EXPECT_NE(segundo.find("SOMA  R$" + std::string(35, ' ') + "15,00\r\n"), std::string::npos) << segundo;
  // 15,00 - 12,00. The sum above fills 48 columns (8 + 35 + 5), but the change is in expanded
  // print and fills half of them, 24 (9 + 11 + 4). The \x14 after it is the #20 that a new state
  // file has as Comando_Fim_Expandido.
  EXPECT_NE(segundo.find("\x0ETROCO  R$" + std::string(11, ' ') + "3,00\x14\r\n"), std::string::npos) << segundo;
  const IniNaoFiscal ini = IniNaoFiscal::Le(Arquivo());
  // The change is taken off the form's total: 5 + 10 - 3 = 12, the value of the coupon.
  EXPECT_EQ(ini.Valor("Forma_Pagamento00", "TotalDia"), "12");
  // The change is kept as a payment of its own with a negative value, after the 5 in section 00
  // and the 10 in section 01.
  EXPECT_EQ(ini.Valor("Pagamento_Cupom02", "ValorPago"), "-3");
  driver->FechaCupom("", 0);
  EXPECT_EQ(driver->GetEstado(), estLivre);
}

// The receipt's subtotal, payments and change are exact sums of the POS's decimals. Past 2^46
// a double holds cents only to 1/64: 70368744177664 + 0,10 came out ,09 and the total printed
// another amount than the items'. A total past 2^53 cents, which the POS would read back as
// another number, is refused before its item prints.
TEST_F(NaoFiscalDocs, TheReceiptsTotalsAreExactSumsOfThePOSsDecimals) {
  using platform::Decimal;
  driver->AbreCupom();
  // The first price is 2^46; four times 0,10 and four times 0,70 add 3,20, so the items make
  // 70368744177667,20.
  for (const char* preco : {"70368744177664", "0.1", "0.7", "0.1", "0.7", "0.1", "0.7", "0.1", "0.7"})
    driver->VendeItem("1", "PRODUTO", "04", 1_pdv, Decimal::Parse(preco), 0_pdv, "UN", "%", "D", 0);
  Impresso();
  // The printed subtotal is the sum before this discount of 0,10, and the state file keeps the sum
  // after it, ending in 667,1.
  driver->SubtotalizaCupom(Decimal::Parse("-0.1"), "");
  std::string impresso = Impresso();
  EXPECT_NE(impresso.find("SUBTOTAL   R$" + std::string(14, ' ') + "70.368.744.177.667,20\r\n"), std::string::npos)
      << impresso;
  EXPECT_EQ(IniNaoFiscal::Le(Arquivo()).Valor("Variaveis", "SubTotal"), "70368744177667,1");
  // This is 0,10 short of the total, so a second payment is still taken. Its 0,30 brings the sum
  // to an end of 667,30, which is 0,20 over.
  driver->EfetuaPagamento("01", Decimal::Parse("70368744177667"), "", false, 0);
  driver->EfetuaPagamento("01", Decimal::Parse("0.3"), "", false, 0);
  impresso = Impresso();
  EXPECT_NE(impresso.find("70.368.744.177.667,30\r\n"), std::string::npos) << impresso;
  EXPECT_NE(impresso.find("TROCO  R$" + std::string(11, ' ') + "0,20"), std::string::npos) << impresso;
  EXPECT_EQ(IniNaoFiscal::Le(Arquivo()).Valor("Pagamento_Cupom02", "ValorPago"), "-0,2");
  driver->FechaCupom("", 0);
  EXPECT_EQ(driver->GetEstado(), estLivre);

  // The last amount of cents below 2^53 is taken; a cent more is refused, nothing printed.
  Recomeca();
  driver->AbreCupom();
  // The cent of the next item brings this to 90071992547409,92, exactly 2^53 cents, and that is
  // still accepted.
  driver->VendeItem("1", "PRODUTO", "04", 1_pdv, Decimal::Parse("90071992547409.91"), 0_pdv, "UN", "%", "D", 0);
  driver->VendeItem("1", "PRODUTO", "04", 1_pdv, Decimal::Parse("0.01"), 0_pdv, "UN", "%", "D", 0);
  Impresso();
  const std::string arquivo = test::ReadFile(Arquivo());
  EXPECT_EQ(test::ErrorOf([&] {
              driver->VendeItem("1", "PRODUTO", "04", 1_pdv, Decimal::Parse("0.01"), 0_pdv, "UN", "%", "D", 0);
            }),
            "Valor fora da faixa da impressora: 90071992547409.93 (total do cupom além de 2^53 centavos)");
  EXPECT_EQ(Impresso(), "");
  EXPECT_EQ(test::ReadFile(Arquivo()), arquivo);
  EXPECT_EQ(driver->GetSubTotal(), platform::Decimal::Parse("90071992547409.92"));
}

TEST_F(NaoFiscalDocs, RefusalsPrintNothingAndLeaveTheStateFile) {
  struct Caso {
    const char* nome;
    // Brings the printer to the state the case needs, and may print and save on the way; chamada
    // is the one call that must fail.
    std::function<void(NaoFiscalDocs&)> antes;
    std::function<void(DUVIvUZENaoFiscal&)> chamada;
    std::string mensagem;
  };
  auto nada = [](NaoFiscalDocs&) {};
  auto aberto = [](NaoFiscalDocs& t) { t.Aberto(); };
  auto emPagamento = [](NaoFiscalDocs& t) { t.EmPagamento(); };
  const std::vector<Caso> casos = {
      {"item outside a coupon", nada, [](DUVIvUZENaoFiscal& d) { d.VendeItem("1", "P", "04", 1_pdv, 1_pdv, 0_pdv, "UN", "%", "D", 0); },
       "O Estado da Impressora nao é \"VENDA\" Cupom não Aberto"},
      {"discount of 100%", aberto,
       [](DUVIvUZENaoFiscal& d) { d.VendeItem("1", "P", "04", 1_pdv, 1_pdv, 100_pdv, "UN", "%", "D", 0); },
       "DESCONTO maior do que 99,99%"},
      {"rate 7 of six", [](NaoFiscalDocs& t) {
         // These two become entries 05 and 06. The code 7 is refused although a 7 % rate exists,
         // since six entries have no seventh.
         t.driver->ProgramaAliquota(platform::Decimal::Parse("7"), 'T', "");
         t.driver->ProgramaAliquota(platform::Decimal::Parse("12"), 'T', "");
         t.Aberto();
       },
       [](DUVIvUZENaoFiscal& d) { d.VendeItem("1", "P", "7", 1_pdv, 1_pdv, 0_pdv, "UN", "%", "D", 0); }, "Aliquota 7 Inválida"},
      {"item cancelled twice", [](NaoFiscalDocs& t) {
         t.Aberto();
         t.Vende(1, 2);
         t.driver->CancelaItemVendido(2);
       },
       [](DUVIvUZENaoFiscal& d) { d.CancelaItemVendido(2); }, "Item (002) já foi cancelado."},
      {"payment past the total", [](NaoFiscalDocs& t) {
         t.EmPagamento();
         // Reaches the 12,00 exactly. A payment may go past the total, but once the total is
         // reached no other is taken.
         t.driver->EfetuaPagamento("01", 12_pdv, "", false, 0);
       },
       [](DUVIvUZENaoFiscal& d) { d.EfetuaPagamento("01", 1_pdv, "", false, 0); },
       "Total pago já foi atingido Cupom deve ser encerrado"},
      {"payment of zero", emPagamento, [](DUVIvUZENaoFiscal& d) { d.EfetuaPagamento("01", 0_pdv, "", false, 0); },
       "Erro. Parâmetros inválidos."},
      {"close short of the total", [](NaoFiscalDocs& t) {
         t.EmPagamento();
         t.driver->EfetuaPagamento("01", 11.99_pdv, "", false, 0);
       },
       [](DUVIvUZENaoFiscal& d) { d.FechaCupom("", 0); }, "Total Pago é inferior ao Total do Cupom"},
      {"second Z of the day", [](NaoFiscalDocs& t) { t.driver->ReducaoZ(platform::TDateTime()); },
       [](DUVIvUZENaoFiscal& d) { d.ReducaoZ(platform::TDateTime()); }, "Dia já foi fechado. Redução Z já emitida"},
      {"linked coupon on an unused form", [](NaoFiscalDocs& t) {
         // The description is passed by reference and may come back padded, so it needs a
         // variable. The new form is 02, and paying the coupon with it leaves form 01 unused.
         std::string cartao = "CARTAO";
         t.driver->ProgramaFormaPagamento(cartao, true, "");
         t.CupomFechado(10, "02");
       },
       [](DUVIvUZENaoFiscal& d) { d.AbreCupomVinculado("1", "01", "", 10_pdv); },
       "Forma de Pagamento: DINHEIRO não foi utilizada no Cupom anterior"},
      {"cancel with nothing sold", nada, [](DUVIvUZENaoFiscal& d) { d.CancelaCupom(0); },
       "Último Documento não é Cupom"},
      {"clock set back", [](NaoFiscalDocs& t) { t.agora = kDocHoje - 1; }, [](DUVIvUZENaoFiscal& d) { d.AbreCupom(); },
       "Erro ! A Data da Impressora: 15/03/2024‚ maior do que a Data atual: 14/03/2024"},
      {"non-fiscal entry of zero", [](NaoFiscalDocs& t) { t.driver->AbreNaoFiscal("", "", ""); },
       [](DUVIvUZENaoFiscal& d) { d.RegistraItemNaoFiscal("01", 0_pdv, ""); }, "Erro. Parâmetros inválidos."},
  };
  for (const Caso& c : casos) {
    Recomeca();
    c.antes(*this);
    Impresso();
    // GetEstado can save a change of state, so it is called before the file is read. In the other
    // order that save would look like one made by the refused call.
    const DUVIvUZEEstado estado = driver->GetEstado();
    const std::string arquivo = test::ReadFile(Arquivo());
    EXPECT_EQ(test::ErrorOf([&] { c.chamada(*driver); }), c.mensagem) << c.nome;
    EXPECT_EQ(Impresso(), "") << c.nome;
    EXPECT_EQ(test::ReadFile(Arquivo()), arquivo) << c.nome;
    EXPECT_EQ(driver->GetEstado(), estado) << c.nome;
  }
}

TEST_F(NaoFiscalDocs, AFailedSaveAfterPrintingIsReportedAndTheStateGoesBack) {
  struct Caso {
    const char* nome;
    std::function<void(NaoFiscalDocs&)> antes;
    std::function<void(DUVIvUZENaoFiscal&)> chamada;
  };
  auto aberto = [](NaoFiscalDocs& t) { t.Aberto(); };
  auto emPagamento = [](NaoFiscalDocs& t) { t.EmPagamento(); };
  auto naoFiscal = [](NaoFiscalDocs& t) {
    std::string vale = "VALE";
    t.driver->ProgramaComprovanteNaoFiscal(vale, "", "");
    t.driver->AbreNaoFiscal("", "", "");
  };
  const std::vector<Caso> casos = {
      {"sale", aberto, [](DUVIvUZENaoFiscal& d) { d.VendeItem("2", "P", "04", 1_pdv, 3_pdv, 0_pdv, "UN", "%", "D", 0); }},
      {"item cancel", aberto, [](DUVIvUZENaoFiscal& d) { d.CancelaItemVendido(1); }},
      {"sub-total", aberto, [](DUVIvUZENaoFiscal& d) { d.SubtotalizaCupom(-1_pdv, ""); }},
      {"payment", emPagamento, [](DUVIvUZENaoFiscal& d) { d.EfetuaPagamento("01", 5_pdv, "", false, 0); }},
      {"close", [](NaoFiscalDocs& t) {
         t.EmPagamento();
         t.driver->EfetuaPagamento("01", 12_pdv, "", false, 0);
       },
       [](DUVIvUZENaoFiscal& d) { d.FechaCupom("", 0); }},
      {"non-fiscal entry", naoFiscal, [](DUVIvUZENaoFiscal& d) { d.RegistraItemNaoFiscal("01", 5_pdv, ""); }},
      {"report close", [](NaoFiscalDocs& t) { t.driver->AbreRelatorioGerencial(0); },
       [](DUVIvUZENaoFiscal& d) { d.FechaRelatorio(); }},
  };
  for (const Caso& c : casos) {
    Recomeca();
    c.antes(*this);
    // What a failed call has to put back, joined in one string: sub-total, amount paid, last item
    // and state.
    auto estado = [&] {
      return std::to_string(driver->GetSubTotal().ToDouble()) + " " + std::to_string(driver->GetTotalPago()) + " " +
             std::to_string(driver->GetNumUltimoItem()) + " " + std::to_string(static_cast<int>(driver->GetEstado()));
    };
    // Taken while the state file can still be replaced, because GetEstado itself may have a change
    // to save.
    const std::string antes = estado();
    // The state file turned into a folder: the save cannot replace it.
    std::filesystem::remove(Arquivo());
    std::filesystem::create_directory(Arquivo());
    // The text of the error depends on the failed save, so the test asks only that there is one.
    EXPECT_NE(test::ErrorOf([&] { c.chamada(*driver); }), "(no error)") << c.nome;
    EXPECT_EQ(estado(), antes) << c.nome;
    std::filesystem::remove(Arquivo());
  }
}

TEST_F(NaoFiscalDocs, ReadingsShowTheDayTotalsAndTheZClearsThem) {
  // FF 10,00, NN 20,00, II 30,00 and 18 % 40,00.
  driver->AbreCupom();
  // Each rate entry gets a different value, so a total shown under the wrong rate would change the
  // capture. Together they make the 100,00 paid below.
  for (const auto& [aliquota, valor] : std::vector<std::pair<std::string, double>>{
           {"01", 10}, {"02", 20}, {"03", 30}, {"04", 40}})
    Vende(1, valor, aliquota);
  driver->SubtotalizaCupom(0_pdv, "");
  driver->EfetuaPagamento("01", 100_pdv, "", false, 0);
  driver->FechaCupom("", 0);
  Impresso();
  driver->LeituraX();
  EXPECT_EQ(Impresso(), Golden("leitura_x.txt"));

  driver->ReducaoZ(platform::TDateTime());
  const std::string z = Impresso();
  EXPECT_NE(z.find("T O T A L   R$" + std::string(28, ' ') + "100,00"), std::string::npos) << z;
  // The Z of the current day blocks the printer. Once the date changes it asks for an X reading,
  // and that reading frees it.
  EXPECT_EQ(driver->GetEstado(), estBloqueada);
  agora = kDocHoje + 1;
  EXPECT_EQ(driver->GetEstado(), estRequerX);
  driver->LeituraX();
  const std::string x = Impresso();
  // The day's total starts again from zero while the overall one keeps the 100,00.
  EXPECT_NE(x.find("T O T A L   R$" + std::string(30, ' ') + "0,00"), std::string::npos) << x;
  EXPECT_NE(x.find("Totalizador Geral:" + std::string(24, ' ') + "100,00"), std::string::npos) << x;
  EXPECT_EQ(driver->GetEstado(), estLivre);
}

TEST_F(NaoFiscalDocs, ReportsLinkedCouponsReceiptsDrawerAndCut) {
  // A report while a Z is pending leaves the Z pending.
  agora = kDocHoje + 1;
  // The movement day is still the 15th and the clock is at the 16th. The steps below need this
  // state, so the test stops here without it.
  ASSERT_EQ(driver->GetEstado(), estRequerZ);
  driver->AbreRelatorioGerencial(0);
  driver->LinhaRelatorioGerencial("um\ndois", 0);
  driver->FechaRelatorio();
  EXPECT_NE(Impresso().find("um\r\ndois\r\n"), std::string::npos);
  EXPECT_EQ(driver->GetEstado(), estRequerZ);
  // With no report open the call prints nothing and raises no error.
  driver->FechaRelatorio();
  EXPECT_EQ(Impresso(), "");
  // This Z is for the day before, so it leaves the printer free; a Z for the current day would
  // leave it blocked.
  driver->ReducaoZ(platform::TDateTime());
  EXPECT_EQ(driver->GetEstado(), estLivre);

  CupomFechado(10);
  Impresso();
  // Form 01 paid the coupon just closed, as a linked coupon requires. The document number is
  // padded with zeros to six digits, so 123 is printed as 000123.
  driver->AbreCupomVinculado("123", "01", "", 10_pdv);
  const std::string vinculado = Impresso();
  EXPECT_NE(vinculado.find("COO do documento de compra:" + std::string(15, ' ') + "000123"), std::string::npos)
      << vinculado;
  EXPECT_EQ(driver->GetEstado(), estRelatorio);
  driver->FechaRelatorio();

  std::string vale = "VALE";
  driver->ProgramaComprovanteNaoFiscal(vale, "", "");
  driver->AbreNaoFiscal("", "", "");
  driver->RegistraItemNaoFiscal("01", 7_pdv, "");
  // A non-fiscal receipt goes through the same sub-total, payment and close as a coupon, but its
  // value is added to the day total of its own section.
  driver->SubtotalizaCupom(0_pdv, "");
  driver->EfetuaPagamento("01", 7_pdv, "", false, 0);
  driver->FechaCupom("", 0);
  EXPECT_EQ(IniNaoFiscal::Le(Arquivo()).Valor("Comprovante_nao_Fiscal00", "TotalDia"), "7");
  Impresso();

  // A new file stores no drawer command; without the key the default goes out.
  driver->Desativar();
  {
    // Edited while the driver is inactive, because Ativar is what loads the file.
    core::TIniFile ini(Arquivo());
    ini.EraseSection("Impressora");
    ini.UpdateFile();
  }
  driver->SetGavetaCmd("");
  driver->Ativar();
  Impresso();
  driver->AbreGaveta();
  EXPECT_EQ(Impresso(), "\x1Bv\x96");
  // With the command empty the partial cut sends a default, ESC m.
  driver->SetCortaPapelParcialCmd("");
  driver->CortaPapel(true);
  EXPECT_EQ(Impresso(), "\x1Bm");
}

}  // namespace nao_fiscal_documentos
}  // namespace vx::fiscalprinter::testing
