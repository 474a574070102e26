// The Daruma documents against the fake printers of the three families: coupon, items,
// payments, cancellation, reports, tags, cheque, counters, readings, the last Z data and the
// file exports through the fake maker's library.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "fiscalprinter/drivers/daruma/daruma_serial.h"
#include "platform/datetime.h"
#include "platform/text.h"
#include "support/fake_vendor_library.h"
#include "support/test_support.h"
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter::testing {
namespace daruma_documentos {

// Expected parameters are written as readable text and turned into hexadecimal here, because
// Enviados renders the first field of a command that way. Both sides of a comparison are then
// plain strings such as "1BC8" or "1C46D2 30FF".
std::string HexDoc(const std::string& s) { return platform::BytesToHex(s); }
// The byte that ends variable-length text in the expected commands. It is kept apart from the text
// because a hexadecimal escape swallows the hex digits after it: inside one literal, FF followed
// by ARROZ would take the A as well.
const std::string kFFDoc = "\xFF";

// The tests share one pattern. Ativa builds a fake printer and a driver for a family, the number
// of commands received so far is noted, the driver is called, and Documentos of that number gives
// the resulting document commands in the order they were sent. Scripted replies have to be set
// before the driver call that reads them.
class DarumaDocumentos : public DarumaSerial {
 protected:
  // The commands since `desde` without the status requests and register reads.
  std::vector<std::string> Documentos(size_t desde) const {
    std::vector<std::string> r;
    for (const auto& e : Enviados(desde)) {
      // Enviados puts one space between code and parameter. Without a parameter find gives npos,
      // and substr then returns the whole entry as the code.
      const std::string codigo = e.substr(0, e.find(' '));
      // REG and 1D are dropped by prefix, 1BEB and 1BEF by exact code. A test that needs one of
      // these, such as the wait for the print end with 1D06, has to read Enviados instead.
      if (codigo.rfind("REG", 0) == 0 || codigo.rfind("1D", 0) == 0 || codigo == "1BEB" || codigo == "1BEF") continue;
      r.push_back(e);
    }
    return r;
  }
  // Takes no starting point, unlike Documentos, so it counts over everything Codigos returns. A
  // comparison adds 0 or 1 to the sum.
  size_t Quantos(const std::string& codigo) const {
    size_t n = 0;
    for (const auto& c : impressora->Codigos()) n += c == codigo;
    return n;
  }
};

TEST_F(DarumaDocumentos, ACouponOnEachFamily) {
  const std::string codigo14 = "7891" + std::string(10, ' ');
  struct Caso {
    DarumaFamilia familia;
    std::vector<std::string> esperados;
  };
  // The same sale of 1.5 at 2.00, paid with 3.00, is scaled differently by family. MACH1 sends
  // quantity 0001500 in thousandths and price 00000200 in cents. FS2000 sends the price first,
  // 0000002000, and both in thousandths. FS345 sends the price in thousandths and the quantity as
  // 0001,5 with a comma. The payment is 000000000300 cents on the three of them.
  const Caso casos[] = {
      {DarumaFamilia::MACH1,
       {"1C46C8 " + HexDoc(kFFDoc + kFFDoc + kFFDoc),
        "1C46CF " + HexDoc("01" "0001500" "00000200" + std::string(12, '0') + "18" + codigo14 + "UN " + "T" + "ARROZ" +
                           kFFDoc),
        "1C46CE " + HexDoc("1" + std::string(12, '0')), "1C46D1 " + HexDoc("01" "000000000300" + kFFDoc),
        "1C46D2 " + HexDoc("0" + kFFDoc)}},
      {DarumaFamilia::FS2000,
       {"1BC8", "1BCA " + HexDoc("01" "7891" + std::string(14, ' ') + "0000000000" "0000002000" "00001500" "UN" "ARROZ" + kFFDoc),
        "1BCE " + HexDoc("1" + std::string(12, '0')), "1BCF " + HexDoc("01" "000000000300" + kFFDoc),
        "1BD1 " + HexDoc(kFFDoc)}},
      {DarumaFamilia::FS345,
       {"1BC8", "1BE1 " + HexDoc("01" "7891" + std::string(9, ' ') + "000" "00000" "000002000" "0001,5" "UN" "ARROZ" + kFFDoc),
        "1BF1 " + HexDoc("1" + std::string(12, '0')), "1BF2 " + HexDoc("01" "000000000300" + kFFDoc),
        "1BF3 " + HexDoc(kFFDoc)}},
  };
  for (const auto& c : casos) {
    Ativa(c.familia);
    // Taken after activation, so that the commands of the activation itself stay out of the
    // comparison.
    const size_t antes = impressora->Comandos().size();
    driver->AbreCupom();
    driver->VendeItem("7891", "ARROZ", "01", 1.5_pdv, 2_pdv, 0_pdv, "UN", "%", "D", 0);
    driver->SubtotalizaCupom(0_pdv, "");
    driver->EfetuaPagamento("01", 3_pdv, "", false, 0);
    driver->FechaCupom("", 0);
    EXPECT_EQ(Documentos(antes), c.esperados);
    // Called by hand because Liga replaces the printer before the driver, and the old driver must
    // be shut down while its printer still exists. The framework calls TearDown once more after
    // the body, so it has to bear a second run.
    TearDown();
  }
}

TEST_F(DarumaDocumentos, ItemCommandsByModelAndFirmware) {
  const std::string cod13 = "7891" + std::string(9, ' ');
  // The fields shared by the two MACH1 item commands. The firmware cases below then differ just in
  // the command code and in the "T" before the description.
  const std::string mfd = "01" "0001500" "00000200" + std::string(12, '0') + "18" + "7891" + std::string(10, ' ') + "UN ";
  struct Caso {
    const char* nome;
    DarumaFamilia familia;
    std::map<std::string, std::string> perfil;
    double qtd, preco, desconto;
    const char* tipo;
    const char* da;
    std::string esperado;
  };
  // An entry in perfil replaces a reply of the family's profile: 1BC3 with 10033 turns the FS345
  // family into an FS-315. There the description is padded to 30 characters with no end byte, and
  // the first digit of the discount field is 0 for a discount and 1 for a surcharge. On the FS-345
  // a quantity of 1.2346 moves the sale to 1BDF and goes as 00001235, rounded to thousandths,
  // while 2 stays on 1BE1 as 000002.
  const Caso casos[] = {
      {"FS-700L 010000", DarumaFamilia::MACH1, {{"REG082", "010059"}, {"REG083", "010000"}}, 1.5, 2, 0, "%", "D",
       "1C46C9 " + HexDoc(mfd + "ARROZ" + kFFDoc)},
      {"FS-700L 010001", DarumaFamilia::MACH1, {{"REG082", "010059"}, {"REG083", "010001"}}, 1.5, 2, 0, "%", "D",
       "1C46CF " + HexDoc(mfd + "T" + "ARROZ" + kFFDoc)},
      {"FS-345 1.2346", DarumaFamilia::FS345, {}, 1.2346, 2, 0, "%", "D",
       "1BDF " + HexDoc("01" + cod13 + "00000" "0000002000" "00001235" "UN" "ARROZ" + kFFDoc)},
      {"FS-345 2", DarumaFamilia::FS345, {}, 2, 2, 0, "%", "D",
       "1BE1 " + HexDoc("01" + cod13 + "000" "00000" "000002000" "000002" "UN" "ARROZ" + kFFDoc)},
      {"FS-315 value discount", DarumaFamilia::FS345, {{"1BC3", "10033"}}, 1, 10, 1, "$", "D",
       "1BD7 " + HexDoc("01" + cod13 + "000" "01000" "000001000" "00001" "UN" "ARROZ" + std::string(25, ' '))},
      {"FS-315 value surcharge", DarumaFamilia::FS345, {{"1BC3", "10033"}}, 1, 10, 1, "$", "A",
       "1BD7 " + HexDoc("01" + cod13 + "000" "11000" "000001000" "00001" "UN" "ARROZ" + std::string(25, ' '))},
      {"FS-315 1.25", DarumaFamilia::FS345, {{"1BC3", "10033"}}, 1.25, 10, 0, "%", "D",
       "1BD7 " + HexDoc("01" + cod13 + "000" "00000" "000001000" "01,25" "UN" "ARROZ" + std::string(25, ' '))},
      {"FS-2000 percentage surcharge", DarumaFamilia::FS2000, {}, 1, 10, 5, "%", "A",
       "1BCA " + HexDoc("01" "7891" + std::string(14, ' ') + "2000000500" "0000010000" "00001000" "UN" "ARROZ" + kFFDoc)},
  };
  for (const auto& c : casos) {
    Ativa(c.familia, c.perfil);
    const size_t antes = impressora->Comandos().size();
    driver->VendeItem("7891", "ARROZ", "01", Pdv(c.qtd), Pdv(c.preco), Pdv(c.desconto), "UN", c.tipo, c.da, 0);
    EXPECT_EQ(Documentos(antes), std::vector<std::string>{c.esperado}) << c.nome;
    TearDown();
  }
  Ativa(DarumaFamilia::MACH1);
  const size_t antes = impressora->Comandos().size();
  EXPECT_EQ(ErroECF([&] { driver->VendeItem("1", "X", "01", 100000_pdv, 1_pdv, 0_pdv, "UN", "%", "D", 0); }),
            "EZUZiECFCMDInvalido: Quantidade deve ser inferior a 99999.");
  // The raw count is compared, not Documentos, so that even a status request sent before the
  // refusal would fail the test.
  EXPECT_EQ(impressora->Comandos().size(), antes);
  TearDown();
  // The FS-315's quantity has five characters: one with more decimals than they leave room for
  // is refused before anything goes, never sold rounded (12.345 went as 12,35).
  Ativa(DarumaFamilia::FS345, {{"1BC3", "10033"}});
  const size_t antes315 = impressora->Comandos().size();
  // Written out, 12,345 takes six characters, one more than the field holds; the 1.25 of the table
  // above fits exactly as 01,25.
  const std::string erro = ErroECF([&] { driver->VendeItem("1", "X", "01", 12.345_pdv, 1_pdv, 0_pdv, "UN", "%", "D", 0); });
  EXPECT_NE(erro.find("12.345 (mais casas decimais do que o campo tem)"), std::string::npos) << erro;
  EXPECT_EQ(impressora->Comandos().size(), antes315);
}

TEST_F(DarumaDocumentos, PaymentTrackingCancellationAndConsumer) {
  // Older printer: what was paid is the subtotal less what is still due.
  Ativa(DarumaFamilia::FS345);
  impressora->Responde("1BEF", Dados("\x1B\xEF" + std::string(25, '0') + "00000000001000"));
  driver->SubtotalizaCupom(0_pdv, "");
  driver->EfetuaPagamento("01", 4_pdv, "", false, 0);
  EXPECT_DOUBLE_EQ(driver->GetTotalPago(), 4);
  EXPECT_EQ(driver->GetEstado(), estPagamento);
  TearDown();

  // MFD: nothing to cancel is said before any cancel command.
  Ativa(DarumaFamilia::MACH1);
  // The reply "0" is used up by this one request. The later Responde sets a lasting "1", with
  // which the cancellation goes ahead.
  impressora->RespondeUmaVez("REG046", Dados("0"));
  EXPECT_EQ(ErroECF([&] { driver->CancelaCupom(0); }), "EZUZiECFCMDInvalido: Não existe documento para cancelar.");
  EXPECT_EQ(Quantos("1C46D3"), 0u);
  // The linked documents after the coupon go first, newest first.
  impressora->Responde("REG046", Dados("1"));
  // The coupon is 120 and the last document 122, so two linked documents have to go before it:
  // 122, then 121, and 1C46D3 for the coupon last. A 1C46D6 goes before and after each 1C46DA.
  impressora->Responde("REG050", Dados("000120"));
  impressora->Responde("REG026", Dados("000122"));
  size_t antes = impressora->Comandos().size();
  driver->CancelaCupom(0);
  const std::string ff3 = HexDoc("\xFF\xFF\xFF");
  EXPECT_EQ(Documentos(antes),
            (std::vector<std::string>{"1C46D6", "1C46DA " + HexDoc("000122") + ff3, "1C46D6", "1C46D6",
                                      "1C46DA " + HexDoc("000121") + ff3, "1C46D6", "1C46D3"}));

  // A refused consumer identification does not stop the closing, and is not taken as printed.
  driver->AbreCupom();
  driver->Consumidor().AtribuiConsumidor("12345678909", "JOSE", "RUA A");
  // The refusal holds for one request. FechaCupom must still send 1C46F0 first, write the refusal
  // to the log and go on to 1C46D2 without raising an error.
  impressora->RespondeUmaVez("1C46F0", Retorno("1600000"));
  antes = impressora->Comandos().size();
  log.clear();
  EXPECT_EQ(ErroECF([&] { driver->FechaCupom("OBRIGADO\nVOLTE", 0); }), "");
  // The opening is missing here because the count was taken after AbreCupom. The line break of the
  // message reaches the printer as CR LF.
  EXPECT_EQ(Documentos(antes), (std::vector<std::string>{
                                   "1C46F0 " + HexDoc("12345678909" + kFFDoc + "JOSE" + kFFDoc + "RUA A" + kFFDoc),
                                   "1C46D2 " + HexDoc("0OBRIGADO\r\nVOLTE" + kFFDoc)}));
  // The flag stays false so that the next closing sends the identification again; were it set
  // here, the consumer would be taken as printed although the printer refused it.
  EXPECT_FALSE(driver->Consumidor().Enviado());
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
    return l.find("Daruma: identificação do consumidor recusada") != std::string::npos;
  }));
  // A default reply, with neither return code nor data set, counts as accepted, and the flag then
  // changes to true.
  impressora->RespondeUmaVez("1C46F0", test::RespostaFake{});
  driver->FechaCupom("", 0);
  EXPECT_TRUE(driver->Consumidor().Enviado());
}

TEST_F(DarumaDocumentos, ReceiptsLinkedCouponsAndReportsPerFamily) {
  struct Caso {
    DarumaFamilia familia;
    std::vector<std::string> esperados;
  };
  const std::string valor = HexDoc("000000001000");
  // The nine calls below give nine commands on MACH1 but six on FS2000, where opening,
  // subtotalling and closing the non-fiscal receipt add no entry and 1BD9 carries item and amount
  // together. Linked-coupon lines and report lines share 1BD7 there. The document number "12" is
  // padded to 000012 on both families.
  const Caso casos[] = {
      {DarumaFamilia::MACH1,
       {"1C46DB " + HexDoc(kFFDoc + kFFDoc + kFFDoc), "1C46DC " + HexDoc("01" "00000001000" + std::string(12, '0')),
        "1C46DF " + HexDoc("1" + std::string(12, '0')), "1C46E1 " + HexDoc("01") + valor + HexDoc(kFFDoc),
        "1C46E2 " + HexDoc("FIM" + kFFDoc), "1C46D4 " + HexDoc("03" "01" "000012") + valor + HexDoc(kFFDoc + kFFDoc + kFFDoc),
        "1C46D5 " + HexDoc("LINHA\n" + kFFDoc), "1C46E6 " + HexDoc("01"), "1C46E7 " + HexDoc("TOTAL\n" + kFFDoc)}},
      {DarumaFamilia::FS2000,
       {"1BD9 " + HexDoc("01" + std::string(13, '0')) + valor + HexDoc(kFFDoc), "1BCF " + HexDoc("01") + valor + HexDoc(kFFDoc),
        "1BD5 " + HexDoc("C" "000012") + valor, "1BD7 " + HexDoc("LINHA\n"), "1BD6", "1BD7 " + HexDoc("TOTAL\n")}},
  };
  for (const auto& c : casos) {
    Ativa(c.familia);
    const size_t antes = impressora->Comandos().size();
    // The order matters to the expected lists: receipt, then its payment, then the linked coupon
    // on form "C", and the management report last.
    driver->AbreNaoFiscal("", "", "");
    driver->RegistraItemNaoFiscal("01", 10_pdv, "");
    driver->SubtotalizaNaoFiscal(0_pdv, "");
    driver->EfetuaPagamentoNaoFiscal("01", 10_pdv, "", false);
    driver->FechaNaoFiscal("FIM", 0);
    driver->AbreCupomVinculado("12", "C", "", 10_pdv);
    driver->LinhaCupomVinculado("LINHA\n");
    driver->AbreRelatorioGerencial(0);
    driver->LinhaRelatorioGerencial("TOTAL\n", 0);
    EXPECT_EQ(Documentos(antes), c.esperados);
    TearDown();
  }

  // An older printer looks the payment form and its linked-coupon kind up first.
  Ativa(DarumaFamilia::FS345);
  EXPECT_EQ(ErroECF([&] { driver->AbreCupomVinculado("12", "Z", "", 10_pdv); }),
            "EZUZiECFErro: Forma de Pagamento: Z não foi cadastrada.");
}

TEST_F(DarumaDocumentos, ReportBlocksTimesAndPrintEnd) {
  Ativa(DarumaFamilia::MACH1);
  driver->SetColunas(1000);  // a wide printer: the text keeps its own lines
  // 700 characters in two lines. The text is cut at the line break, so the first block holds 500
  // characters with its LF and the second 200; each gets its own end byte.
  std::string texto = std::string(499, 'a') + "\n" + std::string(200, 'b');
  size_t antes = impressora->Comandos().size();
  driver->LinhaRelatorioGerencial(texto, 0);
  auto blocos = Documentos(antes);
  // An assertion that stops the test, because the next two lines index the blocks.
  ASSERT_EQ(blocos.size(), 2u);
  EXPECT_EQ(blocos[0], "1C46E7 " + HexDoc(std::string(499, 'a') + "\n" + kFFDoc));
  EXPECT_EQ(blocos[1], "1C46E7 " + HexDoc(std::string(200, 'b') + kFFDoc));

  // 20 LFs: 5 s and the print end is awaited; 12 LFs: 3 s and it is not.
  struct Caso {
    size_t lfs;
    int pausaMs;
    bool aguarda;
  };
  // The pauses lie between the limits. Four seconds pass just with the longer wait given to 20
  // line feeds, and two seconds pass with the wait given to 12; both exceed the timeout of 1 that
  // Liga sets, so a reply without error shows that the wait was extended.
  for (const Caso& c : {Caso{20, 4000, true}, Caso{12, 2000, false}}) {
    test::RespostaFake lento;
    lento.PausaMs = c.pausaMs;
    impressora->RespondeUmaVez("1C46E7", lento);
    antes = impressora->Comandos().size();
    EXPECT_EQ(ErroECF([&] { driver->LinhaRelatorioGerencial(std::string(c.lfs, '\n'), 0); }), "") << c.lfs;
    bool aguardou = false;
    // Read from Enviados because Documentos drops the codes that begin with 1D.
    for (const auto& e : Enviados(antes)) aguardou |= e == "1D06";
    EXPECT_EQ(aguardou, c.aguarda) << c.lfs;
  }
  TearDown();

  // Column wrap, and a bitmap in front of every block; a bar code takes the bitmap away.
  Ativa(DarumaFamilia::MACH1);
  antes = impressora->Comandos().size();
  // The new driver is back at its normal 48 columns, so 50 characters become 48, a line break and
  // 2. The expected ESC and "B2" are separate literals because B2 would otherwise be read as part
  // of the escape.
  driver->LinhaRelatorioGerencial(std::string(50, 'x'), 2);
  EXPECT_EQ(Documentos(antes), std::vector<std::string>{"1C46E7 " + HexDoc("\x1B" "B2" + std::string(48, 'x') + "\n" +
                                                                           "xx" + kFFDoc)});
  int32_t indice = 3;
  // The index is passed by reference and changed in place: 3 becomes 0 because the text holds a
  // bar code. An index of 6 is refused even with an empty text.
  driver->VerificarBmpTexto(indice, "a <ean13>789</ean13>");
  EXPECT_EQ(indice, 0);
  indice = 6;
  EXPECT_EQ(ErroECF([&] { driver->VerificarBmpTexto(indice, ""); }),
            "EZUZiECFErro: Indice do bitmap deve ser um valor entre 1 e 5, ou 0 para nenhum.");
}

TEST_F(DarumaDocumentos, TagsAndBarCodes) {
  // Liga without Ativar is enough, since translating tags sends nothing to the printer.
  Liga(DarumaFamilia::MACH1);
  EXPECT_EQ(HexDoc(driver->TraduzirTag("<n>") + "word" + driver->TraduzirTag("</n>")),
            "1B4701" + HexDoc("word") + "1B4700");
  // Tags with no translation, known or not, give an empty string, so the tag vanishes from the
  // printed text.
  const std::pair<const char*, const char*> tags[] = {{"<e>", "1B5701"}, {"</e>", "1B5700"}, {"<s>", "1B2D01"},
                                                      {"</s>", "1B2D00"}, {"<c>", "1B0F"},    {"</c>", "12"},
                                                      {"<i>", ""},        {"<xyz>", ""}};
  for (const auto& [tag, bytes] : tags) EXPECT_EQ(HexDoc(DarumaTraduzirTag(tag)), bytes) << tag;
  // Settings outside the printer's range are brought inside it: width 9 goes as 5, height 0 as 05
  // and height 120 as 99. The closing NUL is added as a character because a literal's own
  // terminator would be lost in the conversion to std::string.
  componente.barras.LarguraLinha = 9;
  componente.barras.Altura = 0;
  EXPECT_EQ(driver->TraduzirTagBloco("<code128>", "ABC"), std::string("\x1B" "b" "05" "5" "05" "00" "ABC") + '\0');
  componente.barras.Altura = 120;
  componente.barras.MostrarCodigo = true;
  EXPECT_EQ(driver->TraduzirTagBloco("<ean8>", "1234567"), std::string("\x1B" "b" "02" "5" "99" "01" "1234567") + '\0');
  // A block with no bar code command of its own returns its content unchanged.
  EXPECT_EQ(driver->TraduzirTagBloco("<qrcode>", "x"), "x");
  // The ESC/ECF layout: one byte a setting, and the height 50 when none is set.
  EXPECT_EQ(HexDoc(DarumaTraduzirTagBloco("<ean13>", "1", nullptr)), "1B620102320031001612");
}

TEST_F(DarumaDocumentos, ChequeDrawerAndCut) {
  Ativa(DarumaFamilia::FS345);
  std::vector<DUVIvUZECHQEstado> estados;
  // Setting continuar to false at chqPosicione ends the cheque there. The list below therefore
  // stops at 1B6D, with neither the amount nor the note, while the second cheque, printed without
  // a handler, ends with both.
  driver->SetOnChequeEstado([&](DUVIvUZECHQEstado e, bool& continuar) {
    estados.push_back(e);
    if (e == chqPosicione) continuar = false;
  });
  size_t antes = impressora->Comandos().size();
  // The payee is trimmed, the cheque number padded to 001 and the date sent as day, month and
  // four-digit year.
  driver->ImprimeCheque("1", platform::Decimal::Parse("12.5"), " JOSE ", "SAO PAULO", platform::EncodeDate(2026, 12, 14), "");
  EXPECT_EQ(Documentos(antes), (std::vector<std::string>{"1BBE " + HexDoc("20"), "1B62 " + HexDoc("001"),
                                                         "1B63 " + HexDoc("SAO PAULO" + kFFDoc), "1B64 " + HexDoc("14122026"),
                                                         "1B66 " + HexDoc("JOSE" + kFFDoc), "1B6D " + HexDoc("E")}));
  EXPECT_EQ(estados, (std::vector<DUVIvUZECHQEstado>{chqIdle, chqPosicione}));

  driver->SetOnChequeEstado(nullptr);
  antes = impressora->Comandos().size();
  driver->ImprimeCheque("1", platform::Decimal::Parse("12.5"), "JOSE", "SP", platform::EncodeDate(2026, 12, 14), "PAGO");
  const auto cheque = Documentos(antes);
  // Just the last two commands are compared: 12.5 goes as 1250 cents in twelve digits, then the
  // note.
  EXPECT_EQ(std::vector<std::string>(cheque.end() - 2, cheque.end()),
            (std::vector<std::string>{"1B76 " + HexDoc("000000001250"), "1B74 " + HexDoc("PAGO" + kFFDoc)}));

  // The drawer tries both commands, whatever the first answers.
  impressora->RespondeUmaVez("1B70", Dados("E16"));
  antes = impressora->Comandos().size();
  EXPECT_EQ(ErroECF([&] { driver->AbreGaveta(); }), "");
  EXPECT_EQ(Documentos(antes), (std::vector<std::string>{"1B70 " + HexDoc("000"), "1BE6"}));
  antes = impressora->Comandos().size();
  driver->ImpactoAgulhas(3);
  // The field has 40 positions; the argument 3 appears as "2" in the fourteenth and the rest is
  // filled with X.
  EXPECT_EQ(Documentos(antes), std::vector<std::string>{"1BE4 " + HexDoc(std::string(13, 'X') + "2" + std::string(26, 'X'))});
  TearDown();

  Ativa(DarumaFamilia::MACH1, {{"REG113", "1"}});
  antes = impressora->Comandos().size();
  driver->CortaPapel(true);
  EXPECT_EQ(Documentos(antes), std::vector<std::string>{"1C4ECA 00"});
}

TEST_F(DarumaDocumentos, CountersTotalsAndIdentification) {
  // FS-345: "2" at character 8 of status EF means the counter already names the next coupon.
  Ativa(DarumaFamilia::FS345);
  impressora->Responde("1BEF", Dados("\x1B\xEF" "0000" "2" "000124"));
  EXPECT_EQ(driver->GetNumCupom(), "000123");
  // Users 01 to 03 programmed, 04 free.
  for (int i = 0; i < 3; ++i) impressora->RespondeUmaVez("1BFB", Dados("JOSE"));
  impressora->RespondeUmaVez("1BFB", Dados("??"));
  EXPECT_EQ(driver->GetUsuarioAtual(), "03");
  TearDown();

  // FS-315: no totals in status F0, and none asked for.
  Ativa(DarumaFamilia::FS345, {{"1BC3", "10033"}});
  const size_t antes = impressora->Comandos().size();
  // The six getters run while the list is built, before the loop body, and the unchanged raw count
  // afterwards shows that they answered 0 without asking the printer.
  for (double t : {driver->GetTotalDescontos(), driver->GetTotalAcrescimos(), driver->GetTotalCancelamentos(),
                   driver->GetTotalIsencao(), driver->GetTotalNaoTributado(), driver->GetTotalSubstituicaoTributaria()})
    EXPECT_EQ(t, 0);
  EXPECT_EQ(impressora->Comandos().size(), antes);
  EXPECT_EQ(driver->GetCNPJ(), "");
  TearDown();

  // MFD: one register each.
  Ativa(DarumaFamilia::MACH1);
  // Gross sales are the difference of the two registers: 150000 less 100000 is 50000 cents, or
  // 500.00.
  impressora->Responde("REG001", Dados("150000"));
  impressora->Responde("REG002", Dados("100000"));
  EXPECT_DOUBLE_EQ(driver->GetVendaBruta(), 500);
  // The register is a row of 13-digit amounts. The 208 zeros fill the first sixteen; the next two,
  // 1.00 and 2.00, add up to the 3.00 of the first getter, and the last one gives the 4.00 of the
  // ISSQN getter.
  impressora->Responde("REG003", Dados(std::string(208, '0') + "0000000000100" "0000000000200" "0000000000000"
                                       "0000000000000" "0000000000000" "0000000000000" "0000000000400"));
  EXPECT_DOUBLE_EQ(driver->GetTotalSubstituicaoTributaria(), 3);
  EXPECT_DOUBLE_EQ(driver->GetTotalSubstituicaoTributariaISSQN(), 4);
  impressora->Responde("REG092", Dados("IM:  12345"));
  EXPECT_EQ(driver->GetIM(), "12345");
  impressora->Responde("REG027", Dados("000041"));
  // One more than the 41 of the register, and without its leading zeros.
  EXPECT_EQ(driver->GetNumCOOInicial(), "42");
  TearDown();

  // The same getter on each family.
  struct Caso {
    DarumaFamilia familia;
    const char* codigo;
    std::string dados;
    const char* gnf;
  };
  // The number is found by position: MACH1 has a register of its own, FS2000 puts it after 17
  // characters, and FS345 after 14, counting the two echoed code bytes.
  const Caso casos[] = {
      {DarumaFamilia::MACH1, "REG028", "000777", "000777"},
      {DarumaFamilia::FS2000, "1BED", std::string(17, ' ') + "000888", "000888"},
      {DarumaFamilia::FS345, "1BF4", "\x1B\xF4" + std::string(12, ' ') + "000999", "000999"},
  };
  for (const auto& c : casos) {
    Ativa(c.familia);
    impressora->Responde(c.codigo, Dados(c.dados));
    EXPECT_EQ(driver->GetNumGNF(), c.gnf) << c.codigo;
    TearDown();
  }
}

TEST_F(DarumaDocumentos, ReductionZRecoversOnlyFromAnOpenCoupon) {
  const auto quando = platform::EncodeDateTime({2026, 12, 14, 23, 10, 0, 0});
  // The parameter is the requested moment as ddmmyyhhmmss, here 14/12/26 23:10:00.
  const std::string z = "1C46EA " + HexDoc("141226231000");
  struct Caso {
    const char* nome;
    std::vector<std::string> retornos;  // of the reductions, in turn
    bool erroNoPapel;
    std::string erro;
    std::vector<std::string> esperados;
  };
  // Extended error 078 sits in the middle of the return 1007800. It leads to one coupon
  // cancellation and one more reduction; a second 078 goes to the caller with no third try. The
  // last case has 078 merely in the text of an exception, which must not be taken for the code and
  // so brings no cancellation.
  const Caso casos[] = {
      {"open coupon", {"1007800"}, false, "", {z, "1C46D3", z}},
      {"open coupon twice",
       {"1007800", "1007800"},
       false,
       "EZUZiECFSemResposta: Erro retornado pela Impressora: Daruma\r\n\r\nDocumento sendo emitido\r\nErro estendido "
       "(078 -> CF aberto)",
       {z, "1C46D3", z}},
      {"other extended error",
       {"1007900"},
       false,
       "EZUZiECFSemResposta: Erro retornado pela Impressora: Daruma\r\n\r\nDocumento sendo emitido\r\nErro estendido "
       "(079 -> CNF aberto)",
       {z}},
      {"078 in a message", {"5000000"}, true, "EZUZiECFSemResposta: bobina 078 trocada", {z}},
  };
  for (const auto& c : casos) {
    Ativa(DarumaFamilia::MACH1);
    if (c.erroNoPapel)
      driver->SetOnErrorSemPapel([](DUVIvUZEClass&) { throw EZUZiECFSemResposta("bobina 078 trocada"); });
    // Lets CancelaCupom find a document to cancel; with "0" it would refuse before sending 1C46D3.
    impressora->Responde("REG046", Dados("1"));
    for (const auto& r : c.retornos) impressora->RespondeUmaVez("1C46EA", Retorno(r));
    const size_t antes = impressora->Comandos().size();
    EXPECT_EQ(ErroECF([&] { driver->ReducaoZ(quando); }), c.erro) << c.nome;
    EXPECT_EQ(Documentos(antes), c.esperados) << c.nome;
    TearDown();
  }
}

TEST_F(DarumaDocumentos, ReadingsAndTheLastReductionData) {
  // The result has one flag for each of 31 positions. The last thirteen are "1" here although
  // neither of the two requested kinds accounts for them.
  EXPECT_EQ(DUVIvUZEDaruma::DocumentosToStr({docRZ, docCF}), "101" + std::string(15, '0') + std::string(13, '1'));
  EXPECT_EQ(DUVIvUZEDaruma::DocumentosToStr({docTodos}), std::string(31, '1'));

  Ativa(DarumaFamilia::MACH1);
  // Five characters a rate: 01800 becomes 01T1800 and 10500 becomes 02S0500, the first digit
  // choosing T or S and the position giving the number in front.
  impressora->Responde("REG125", Dados("0180010500"));
  const std::string rz = driver->GetDadosUltimaReducaoZ();
  for (const char* linha :
       {"DataMovimento = 14/12/26\r\n", "DataHoraEmissao = 14/12/26 23:15:00\r\n", "NumCOO = 000123\r\n",
        "NumCRZ = 000012\r\n", "NumCCF = 000045\r\n", "GrandeTotal = 1500,00\r\n", "VendaBruta = 500,00\r\n",
        "01T1800 = 300,00\r\n", "02S0500 = 200,00\r\n", "TotalSubstituicaoTributaria = 3,00\r\n"})
    EXPECT_NE(rz.find(linha), std::string::npos) << linha << "\n" << rz;

  // Text read back ends at FF CR and loses the printer's control sequences.
  test::RespostaFake leitura;
  leitura.Campos = {"LEITURA X\r\n\x1B\x47\x31" "TOTAL\x1B\x47\x30\r\nFIM\xFF"};
  impressora->RespondeUmaVez("1C46EB", leitura);
  std::vector<std::string> linhas;
  driver->LeituraXSerial(linhas);
  EXPECT_EQ(linhas, (std::vector<std::string>{"LEITURA X", "TOTAL", "FIM"}));
  size_t antes = impressora->Comandos().size();
  driver->LeituraMemoriaFiscal(10, 20, true);
  EXPECT_EQ(Documentos(antes), std::vector<std::string>{"1C46E9 " + HexDoc("2" "000010" "000020")});
  std::string resposta;
  EXPECT_EQ(ErroECF([&] { driver->DecodificaTexto('V', "x", resposta); }),
            "EZUZiECFErro: Versão do Firmeware da Impressora não suporta este comando ! ");
  TearDown();

  struct Caso {
    const char* versao;
    std::string erro;
  };
  // With REG082 at 010060, firmware 010000 is refused before a command goes and 010001 sends one.
  for (const Caso& c : {Caso{"010000", "EZUZiECFErro: Versão do Firmeware da Impressora não suporta este comando ! "},
                        Caso{"010001", ""}}) {
    Ativa(DarumaFamilia::MACH1, {{"REG082", "010060"}, {"REG083", c.versao}});
    antes = impressora->Comandos().size();
    EXPECT_EQ(ErroECF([&] { driver->DecodificaTexto('C', "abc", resposta); }), c.erro) << c.versao;
    EXPECT_EQ(Documentos(antes).size(), c.erro.empty() ? 1u : 0u) << c.versao;
    TearDown();
  }

  Ativa(DarumaFamilia::FS345);
  antes = impressora->Comandos().size();
  // Starts with a line in it, so that the empty result shows the list was cleared and not just
  // left alone.
  linhas = {"x"};
  driver->LeituraXSerial(linhas);
  EXPECT_TRUE(linhas.empty());
  EXPECT_EQ(impressora->Comandos().size(), antes);
}

TEST_F(DarumaDocumentos, FileExportsThroughTheLibrary) {
  // Declared before the library that is built inside it, so that the folder is removed after the
  // library object is gone.
  test::TempDir pasta;
  test::FakeVendorLibrary biblioteca("DarumaFrameWork.dll", "daruma_framework.c", pasta.Path());
  Ativa(DarumaFamilia::MACH1);
  driver->SetPathDLL(pasta.Path());
  const std::string dir = pasta.Path() + "/";
  const auto dia = platform::EncodeDate(2026, 12, 14);
  struct Caso {
    const char* nome;
    const char* script;
    const char* fixo;
    std::function<void(const std::string&)> exporta;
    const char* chamada;
  };
  const Caso casos[] = {
      {"journal mirror by COO", "rGerarEspelhoMFD_ECF_Daruma 1 Espelho_MFD.txt\n", "Espelho_MFD.txt",
       [&](const std::string& a) { driver->EspelhoMFD_DLL(1, 5, a, {}); },
       "rGerarEspelhoMFD_ECF_Daruma(2,000001,000005)"},
      {"MF by dates", "rGerarRelatorio_ECF_Daruma 1 ATO_MF_DATA.TXT\n", "ATO_MF_DATA.TXT",
       [&](const std::string& a) { driver->ArquivoMFD_DLL(dia, dia, a, {}, finMF); },
       "rGerarRelatorio_ECF_Daruma(MF,DATAM,14122026,14122026)"},
      {"TDM by CRZ", "rGerarRelatorio_ECF_Daruma 1 ATO_TDM_CRZ.TXT\n", "ATO_TDM_CRZ.TXT",
       [&](const std::string& a) { driver->ArquivoMFD_DLL(3, 4, a, {}, finTDM, tpcCRZ); },
       "rGerarRelatorio_ECF_Daruma(TDM,CRZ,000003,000004)"},
  };
  for (const auto& c : casos) {
    biblioteca.Script(c.script);
    // Taking the calls also empties the record, so a call from the previous case cannot satisfy
    // the search below.
    biblioteca.TakeCalls();
    const std::string pedido = dir + "pedido.txt";
    EXPECT_EQ(ErroECF([&] { c.exporta(pedido); }), "") << c.nome;
    // The requested file exists and the fixed name is gone, which shows that the driver moved the
    // library's output to the path asked for.
    EXPECT_TRUE(std::filesystem::exists(pedido)) << c.nome;
    EXPECT_FALSE(std::filesystem::exists(dir + c.fixo)) << c.nome;
    const auto chamadas = biblioteca.TakeCalls();
    EXPECT_NE(std::find(chamadas.begin(), chamadas.end(), c.chamada), chamadas.end()) << c.nome;
    // The driver must be active again, or still, once the library has finished.
    EXPECT_TRUE(driver->Ativo()) << c.nome;
    // Removed so that the next case has to produce the file itself.
    std::filesystem::remove(pedido);
  }

  // The promotional bitmap: position and file checked first, then loaded through the library.
  biblioteca.Script("");
  biblioteca.TakeCalls();
  const std::string bmp = dir + "logo.bmp";
  // The temporary stream closes at the end of this statement, so the file is complete when the
  // driver checks it.
  std::ofstream(bmp) << "BM";
  const std::pair<int32_t, std::string> bitmaps[] = {
      {0, "EZUZiECFErro: Posição do Bitmap dever ser um número entre 1 e 5."},
      {3, ""},
  };
  for (const auto& [indice, erro] : bitmaps)
    EXPECT_EQ(ErroECF([&] { driver->ProgramarBitmapPromocional(indice, bmp, alCentro); }), erro) << indice;
  const auto carga = biblioteca.TakeCalls();
  EXPECT_NE(std::find(carga.begin(), carga.end(), "eCarregarBitmapPromocional_ECF_Daruma(" + bmp + ",03,000)"),
            carga.end());

  // Argument errors come before the library is loaded.
  biblioteca.TakeCalls();
  // Whole numbers with tpcCOO ask for a range of documents, which finSPED does not accept. The
  // empty call list shows that the refusal came first.
  EXPECT_EQ(ErroECF([&] { driver->ArquivoMFD_DLL(1, 2, dir + "x.txt", {}, finSPED, tpcCOO); }),
            "EZUZiECFErro: Finalidades SINTEGRA e SPED somente podem ser utilizadas por DATA DE MOVIMENTO");
  EXPECT_EQ(biblioteca.TakeCalls(), std::vector<std::string>{});

  // A file the library did not write is named, with the mode.
  biblioteca.Script("");
  // With an empty script the library still returns 1, its success code, so the error comes from
  // the missing file and not from the return value.
  EXPECT_EQ(ErroECF([&] { driver->ArquivoMFD_DLL(dia, dia, dir + "sped.txt", {}, finSPED); }),
            "EZUZiECFErro: Erro na execução de xrGerarRelatorio_ECF_Daruma.\r\nCod: 1 Operação realizada com "
            "sucesso.\r\nModo: On-Line\r\nArquivo: \"SPED_DRM.TXT\" não gerado");
  // Off line the library reads the memory files of the folder.
  driver->Desativar();
  biblioteca.Script("rGerarRelatorioOffline_ECF_Daruma 1 SINTEGRA.TXT\n");
  biblioteca.TakeCalls();
  EXPECT_EQ(ErroECF([&] { driver->ArquivoMFD_DLL(dia, dia, dir + "SINTEGRA.TXT", {}, finSintegra); }), "");
  EXPECT_TRUE(std::filesystem::exists(dir + "SINTEGRA.TXT"));
  const auto chamadas = biblioteca.TakeCalls();
  const std::string offline = "rGerarRelatorioOffline_ECF_Daruma(SINTEGRA,DATAM,14122026,14122026," + dir +
                              "Daruma.mf," + dir + "Daruma.mfd," + dir + "Daruma.inf)";
  EXPECT_NE(std::find(chamadas.begin(), chamadas.end(), offline), chamadas.end());
  EXPECT_FALSE(driver->Ativo());
}

}  // namespace daruma_documentos
}  // namespace vx::fiscalprinter::testing
