/*
 * Checks the fiscal printer driver by the bytes it sends and by what it makes of the answers. A
 * test scripts replies on a fake printer by command code, calls a driver method, and then compares
 * the recorded commands, the error text or the state read back. The fixture builds the fake first
 * and the driver on its port, then activates it, and activation settles whether the classic or the
 * MFD framing is in use. Replies that activation itself needs must therefore be scripted between
 * those two steps. The last part adds a fake of the maker's library, to which the driver lends the
 * port for the length of a call.
 */
#include "fiscalprinter/drivers/bematech/bematech.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <iostream>

#include "core/operador.h"
#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "devices/cheque/chq_modelos_banco.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "fiscalprinter/driver/impressora_fake_teste.h"
#include "platform/text.h"
#include "fiscalprinter/component/ecf.h"
#include "support/fake_ecf.h"
#include "support/fake_vendor_library.h"
#include "support/test_support.h"
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter::testing {
namespace bematech_casos {

using test::ImpressoraFake;
using test::RegistroBematech;
using test::RespostaFake;

// Frames hold NUL and control bytes, so comparing them as hex keeps a failure message readable.
std::string HexBema(const std::string& bytes) { return platform::BytesToHex(bytes); }

// Builds a canned answer from one data field, the two status values and the extended status as
// four hex digits. The defaults report no error, so a case names just the bits it wants raised.
RespostaFake DadosBema(const std::string& dados, uint16_t st1 = 0, uint16_t st2 = 0, const std::string& st3 = "0000") {
  RespostaFake r;
  r.Campos = {dados};
  r.StatusImpressora = st1;
  r.StatusFiscal = st2;
  r.Retorno = st3;
  return r;
}

// --- without a printer -------------------------------------------------------------------------

TEST(BematechQuadro, FramesTagsAndRegisterForms) {
  // The driver has no port here: framing, tags and register forms are worked out from the
  // arguments alone.
  ComponenteTeste componente(false);
  DEZOrUZODivurora driver(&componente);
  // A frame is 02h, a length with its low byte first, the command with its prefix, and a 16-bit
  // sum, low byte first too. The length counts the sum's two bytes: for 13h it is 0004h, from 1Bh,
  // 13h and the sum 002Eh. The 300-byte command gives 1 + 300 + 2 = 303 = 012Fh.
  struct Caso {
    const char* nome;
    std::string cmd, quadro;
  };
  const std::string longo(300, '\xFF');  // 1Bh + 300 x FFh = 12AEFh
  const Caso casos[] = {
      {"status request, classic", "\x13", "0204001B132E00"},
      {"own ESC: no second prefix", "\x1B\x1B", "0204001B1B3600"},
      {"own FS: no second prefix", "\x1C" "W", "0204001C577300"},
      {"sum above FFFFh keeps its low 16 bits", longo, "022F011B" + HexBema(longo) + "EF2A"},
      {"empty command, empty frame", "", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(HexBema(driver.PreparaCmd(c.cmd)), c.quadro) << c.nome;

  // The bytes of "</s>" end in a NUL, so the string is given its length of 3. The literal before
  // it is split because a hex escape would take the letter F as one more digit.
  const std::pair<const char*, std::string> tags[] = {
      {"<e>", "\x0E"}, {"</N>", "\x1B" "F"}, {"</s>", std::string("\x1B-\x00", 3)}, {"<c>", "\x1B\x0F"}, {"<x>", ""}};
  for (const auto& [tag, bytes] : tags) EXPECT_EQ(HexBema(driver.TraduzirTag(tag)), HexBema(bytes)) << tag;
  const devices::DUVIvUZEConfigBarras barras{true, 0, 0, 0};
  // The text is trimmed and filled with zeros to seven digits, and the byte 07h before them is
  // their count. The expected string needs its explicit length of 25 because of the NULs inside.
  EXPECT_EQ(HexBema(BematechTraduzirTagBloco("<ean8>", " 123 ", barras, false, "010000")),
            HexBema(std::string("\x1Dw\x02\x1Dh\x32\x1Dk\x84\x00\x00\x1DH\x02\x1Dk" "D\x07" "0000123", 25)));
  // The last argument decides whether a code is produced at all: "3100" yields nothing for the
  // same tag and text that "010001" accepts.
  EXPECT_EQ(BematechTraduzirTagBloco("<code39>", "AB", barras, false, "3100"), "");
  // The 18 bytes skipped are the settings and the header, the same amount that comes before the
  // seven digits above (25 - 7). The code 39 text gets its start and stop asterisks here.
  EXPECT_EQ(BematechTraduzirTagBloco("<code39>", "AB", barras, false, "010001").substr(18), "*AB*");
  // An unknown block tag leaves its text as it is, unlike the unknown simple tag above, which
  // turns into nothing.
  EXPECT_EQ(BematechTraduzirTagBloco("<xyz>", "AB", barras, false, ""), "AB");

  struct Registro {
    int n, bytes;
    bool bcd;
  };
  for (const Registro& r : {Registro{17, 1, false}, Registro{25, 171, true}, Registro{32, 1925, false},
                            Registro{99, 2, true}}) {
    // None of the expected forms has zero bytes, so a length that the function failed to write
    // would show.
    int32_t bytes = 0;
    bool bcd = false;
    BematechFormaRegistro(r.n, bytes, bcd);
    EXPECT_EQ(bytes, r.bytes) << r.n;
    EXPECT_EQ(bcd, r.bcd) << r.n;
  }
  // Each byte gives two digits, the high half first, and the leading zero is kept: 01h 23h 45h is
  // six digits, not five.
  EXPECT_EQ(BematechBCDParaDigitos("\x01\x23\x45"), "012345");
}

// --- against the fake printers -----------------------------------------------------------------

class BematechSerial : public ::testing::Test {
 protected:
  // A classic printer knows only the classic framing.
  void Liga(bool mfd) {
    // The fake has to exist before the driver is given its port. When a test calls this again, the
    // old fake is replaced at this line, so the driver talking to it must have been reset before.
    impressora = std::make_unique<ImpressoraFake>(test::CodecBematech(mfd),
                                                  mfd ? test::PerfilBematechMFD() : test::PerfilBematechClassico());
    driver = std::make_unique<DEZOrUZODivurora>(&componente);
    componente.device.SetPorta(impressora->Porta());
    // The component gets a bare pointer, and the fixture stays the owner of the driver.
    componente.driver = driver.get();
    // A short timeout keeps the cases with a silent printer quick. The serial reading test also
    // relies on it, with an answer that comes later than this.
    driver->SetTimeOut(1);
    driver->SetIntervaloAposComando(0);
    // Each question to the operator is recorded and answered with no, so a command that keeps
    // failing ends in its error instead of another round, and a test can tell whether anyone was
    // asked.
    core::OperadorPergunta().Set([this](const std::string& texto, const std::string&, core::TOperadorBotoes) {
      perguntas.push_back(texto);
      return core::TOperadorResposta::orNao;
    });
  }
  // Activates and checks that the driver recognised the framing the fake speaks. Tests that need a
  // scripted reply during activation call Liga and then Ativar themselves.
  void Ativa(bool mfd) {
    Liga(mfd);
    driver->Ativar();
    ASSERT_EQ(driver->Is25MFD(), mfd);
  }
  // Some tests end with the driver already reset, so this also runs with an empty driver pointer.
  void TearDown() override { EncerraNaFake(driver, impressora); }
  // The error of `f`, "" when it succeeds.
  template <class F>
  static std::string Erro(F&& f) {
    // Just the driver's own error type becomes text. A conversion error is not caught here, which
    // is why the tests that expect one use EXPECT_THROW.
    try {
      f();
      return "";
    } catch (const EZUZiECFErro& e) {
      return e.Message();
    }
  }
  // Code and data of the commands sent since `desde`, as "code:data", leaving out status
  // requests and register reads.
  std::vector<std::string> Enviados(size_t desde) const {
    // The argument is a count taken with Quantos before the action, which is also the index of the
    // first command after it. Leaving out polls and register reads keeps the expected lists to the
    // commands that make the printer act.
    std::vector<std::string> r;
    const auto cmds = impressora->Comandos();
    for (size_t i = desde; i < cmds.size(); ++i)
      if (cmds[i].Codigo != "13" && cmds[i].Codigo.rfind("23", 0) != 0) r.push_back(cmds[i].Codigo + ":" + cmds[i].Campos[0]);
    return r;
  }
  // Counts status requests and register reads too, so an unchanged number proves that nothing at
  // all was sent.
  size_t Quantos() const { return impressora->Comandos().size(); }

  // Members are destroyed in reverse order. The component comes first because the driver is built
  // on its address and must go before it.
  ComponenteTeste componente;
  std::unique_ptr<ImpressoraFake> impressora;
  std::unique_ptr<DEZOrUZODivurora> driver;
  std::vector<std::string> perguntas;
};

TEST_F(BematechSerial, ActivationOnAClassicOnlyPrinterFallsBackWithoutAQuestion) {
  // The serial number has to be scripted before activation, so this test cannot use Ativa.
  Liga(false);
  test::RespostaFake serie = DadosBema("5708000000001");
  impressora->Responde(RegistroBematech(0), serie);
  driver->Ativar();
  // The text after the macro is evaluated on failure alone, when the list has an entry to show.
  EXPECT_TRUE(perguntas.empty()) << perguntas[0];
  EXPECT_FALSE(driver->Is25MFD());
  const auto cmds = impressora->Comandos();
  // The MFD prefix 1Ch is tried first. The classic printer does not understand it, and the second
  // request, with 1Bh, is the one that settles the framing.
  ASSERT_GE(cmds.size(), 2u);
  EXPECT_EQ(cmds[0].Extensao + " " + cmds[0].Codigo, "1C 13");
  EXPECT_EQ(cmds[1].Extensao + " " + cmds[1].Codigo, "1B 13");
  EXPECT_EQ(driver->GetNumVersao(), "0310");
  EXPECT_EQ(driver->Colunas(), 40);
  EXPECT_FALSE(driver->MFD());
}

TEST_F(BematechSerial, AcknowledgementRetriesAndTheirQuestion) {
  Ativa(false);
  RespostaFake nak;
  nak.Recusa = true;
  RespostaFake mudo;
  mudo.Silencio = true;

  // Two refusals: two short waits and the command goes on, nobody asked.
  impressora->RespondeUmaVez("13", nak);
  // One-time replies queue up: two refusals, and then the fake's normal answer for the third try.
  impressora->RespondeUmaVez("13", nak);
  const size_t antes = Quantos();
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_EQ(Erro([&] { driver->EnviaComando("\x13"); }), "");
  // Two waits of 100 ms each add up to this floor. It is a lower bound, so a slow machine cannot
  // break it.
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(200));
  // Two refused sends and the accepted one, counted with the status requests because 13h is itself
  // one.
  EXPECT_EQ(Quantos() - antes, 3u);
  EXPECT_TRUE(perguntas.empty());

  struct Caso {
    RespostaFake r;
    std::string erro;
  };
  // A refusal and a silence differ in the acknowledgement byte alone: 21 is NAK, and 0 means that
  // nothing came.
  const Caso casos[] = {
      {nak, "Impressora Bematech não reconheceu o Comando\r\n (ACK = 21)"},
      {mudo, "Impressora Bematech não responde (ACK = 0)"},
  };
  for (const auto& c : casos) {
    perguntas.clear();
    // The third failure in a row brings the question. The fixture answers no, so the error is
    // raised after a single one.
    for (int i = 0; i < 3; ++i) impressora->RespondeUmaVez("13", c.r);
    EXPECT_EQ(Erro([&] { driver->EnviaComando("\x13"); }), c.erro);
    ASSERT_EQ(perguntas.size(), 1u) << c.erro;
    // The question starts with the very text the error will have, followed by the advice to the
    // operator.
    EXPECT_EQ(perguntas[0].rfind(c.erro + "\r\n\r\nSe o problema persistir", 0), 0u) << perguntas[0];
  }
}

TEST_F(BematechSerial, StatusBytesBecomeThePrintersTexts) {
  // The status 42h raises "Cupom aberto" for a cancel command but nothing for the status request
  // 13h, which has to be able to report an open coupon. On an MFD printer the extended code 0007
  // counts only when the first status has its error bit: with 01h it gives a text, with 0 the
  // command passes.
  struct Caso {
    bool mfd;
    std::string codigo, cmd;
    RespostaFake r;
    std::string erro;
  };
  const std::string prefixo = "Erro retornado pela Impressora: Bematech\r\n\r\n";
  const Caso casos[] = {
      {false, "09", "\x09", DadosBema("", 0x01, 0x01),
       prefixo + "Número de parâmetros de CMD inválido\r\nComando não executado\r\n"},
      {false, "13", "\x13", DadosBema("", 0x42), ""},
      {false, "0E", "\x0E", DadosBema("", 0x42), prefixo + "Cupom aberto\r\n"},
      {true, "0E", "\x0E", DadosBema("", 0x01, 0, "0007"), prefixo + "Cupom fiscal aberto\r\n"},
      {true, "0E", "\x0E", DadosBema("", 0, 0, "0007"), ""},
      // An extended status without a text leaves the error to the ST1 and ST2 bits.
      {true, "0E", "\x0E", DadosBema("", 0x04, 0, "00DB"), prefixo + "Comando inexistente\r\n"},
  };
  // One activation serves the cases of its family, and those of the other family are skipped.
  for (bool mfd : {false, true}) {
    Ativa(mfd);
    for (const auto& c : casos) {
      if (c.mfd != mfd) continue;
      impressora->RespondeUmaVez(c.codigo, c.r);
      EXPECT_EQ(Erro([&] { driver->EnviaComando(c.cmd); }), c.erro) << c.codigo << " " << c.r.Retorno;
    }
    // The next round replaces the fake first, so the driver still using its port has to go now.
    driver.reset();
  }
}

TEST_F(BematechSerial, AVariableMFDAnswerWaitsForItsFourStatusBytes) {
  Ativa(true);
  // A length of -1 stands for an answer whose size is not known beforehand. Two bytes are not yet
  // the end, and the four status bytes are. The strings carry their lengths because of the NULs.
  platform::TDateTime limite = platform::Now();
  driver->SetBytesResp(-1);
  std::string r("\x01\x00", 2);
  EXPECT_FALSE(driver->VerificaFimLeitura(r, limite));
  r += std::string("\x05\x00", 2);
  EXPECT_TRUE(driver->VerificaFimLeitura(r, limite));
  // Puts the length back, so that the commands sent while closing do not wait for an answer of
  // variable size.
  driver->SetBytesResp(0);
}

// Three commands can sell an item: 09 and 38 on a classic printer, and 3F, which an MFD printer
// uses for these cases and a classic one takes when there is a surcharge.
TEST_F(BematechSerial, ItemFormsAndTheirFields) {
  struct Caso {
    const char* nome;
    bool mfd;
    bool arredonda;
    double qtd, preco, valor;
    const char *tipo, *da;
    std::string esperado;
  };
  // In the 3F form the rate, a price of nine digits and a quantity of seven, both with three
  // decimals, come before ten digits of discount and ten of surcharge. The code and the
  // description each end in a NUL instead of being padded.
  const std::string zeros10(10, '0'), zeros20(20, '0'), nul(1, '\0');
  // In the classic forms the code fills 13 characters and the description 29, followed by the
  // rate. Padding is on the right, so a wrong width would shift the numbers behind it.
  const std::string classico = "7891" + std::string(9, ' ') + "ARROZ" + std::string(24, ' ') + "01";
  // Three at 3.33 make 9.99, and ten per cent of that is 0.999. A rounding printer discounts 1.00,
  // sent as 0000000100, and a truncating one 0.99. The discount goes as an amount, so the driver
  // has to reach the same cent as the printer.
  const Caso casos[] = {
      {"classic, whole quantity, 2 decimals", false, true, 2, 1.5, 0, "%", "D",
       "09:" + classico + "0002" "00000150" "0000"},
      {"classic, 3 decimals", false, true, 1.5, 1.255, 0, "$", "D",
       "38:" + classico + "0001500" "00001255" "00000000"},
      {"classic surcharge takes the department form", false, true, 1, 2, 0.5, "$", "A",
       "3F:01" "000002000" "0001000" + zeros10 + "0000000050" "01" + zeros20 + "UN7891" + nul + "ARROZ" + nul},
      {"10 % of 3 x 3.33, rounding printer", true, true, 3, 3.33, 10, "%", "D",
       "3F:01" "000003330" "0003000" "0000000100" + zeros10 + "01" + zeros20 + "UN7891" + nul + "ARROZ" + nul},
      // A rounding printer rounds the item total by ABNT NBR 5891 before taking the percentage.
      {"ABNT: a discarded 5 after an even digit goes", true, true, 1, 1.025, 100, "%", "D",
       "3F:01" "000001025" "0001000" "0000000102" + zeros10 + "01" + zeros20 + "UN7891" + nul + "ARROZ" + nul},
      {"ABNT: a discarded 5 after an odd digit rounds up", true, true, 1, 1.015, 100, "%", "D",
       "3F:01" "000001015" "0001000" "0000000102" + zeros10 + "01" + zeros20 + "UN7891" + nul + "ARROZ" + nul},
      {"ABNT: a discarded 51 rounds up", true, true, 1, 1.0251, 100, "%", "D",
       "3F:01" "000001025" "0001000" "0000000103" + zeros10 + "01" + zeros20 + "UN7891" + nul + "ARROZ" + nul},
      {"10 % of 3 x 3.33, truncating printer", true, false, 3, 3.33, 10, "%", "D",
       "3F:01" "000003330" "0003000" "0000000099" + zeros10 + "01" + zeros20 + "UN7891" + nul + "ARROZ" + nul},
      // The tie of 2.665 goes to the even cent on the POS's decimal (2.66 x 99 = 263.34), not up
      // with the double a hair above it (2.67 x 99 = 264.33).
      {"a tie of the total to the even cent, then cut", true, false, 1, 2.665, 99, "%", "D",
       "3F:01" "000002665" "0001000" "0000000263" + zeros10 + "01" + zeros20 + "UN7891" + nul + "ARROZ" + nul},
  };
  for (bool mfd : {false, true}) {
    for (bool arredonda : {true, false}) {
      Ativa(mfd);
      // Register 28 tells whether the printer rounds. The zero is built as a string of one byte,
      // because a literal holding just a NUL would convert to an empty string.
      impressora->Responde(RegistroBematech(28), DadosBema(arredonda ? "\x01" : std::string(1, '\0')));
      for (const auto& c : casos) {
        // A case runs under the printer and the rounding it names. The classic printer that
        // truncates has no case, so that round does no more than activate it.
        if (c.mfd != mfd || c.arredonda != arredonda) continue;
        const size_t antes = Quantos();
        // The description goes in with blanks around it and is expected without them.
        driver->VendeItem("7891", " ARROZ ", "01", Pdv(c.qtd), Pdv(c.preco), Pdv(c.valor), "UN", c.tipo, c.da, 0);
        std::vector<std::string> esperados{c.esperado};
        // The classic form sends the unit first on firmware 300 or later.
        if (c.esperado.rfind("09", 0) == 0 || c.esperado.rfind("38", 0) == 0) esperados.insert(esperados.begin(), "3E33:UN");
        EXPECT_EQ(Enviados(antes), esperados) << c.nome;
      }
      driver.reset();
    }
  }
}

TEST_F(BematechSerial, StateRatesAndTotals) {
  Ativa(true);
  // Register 17 with bits 0 and 1: payment is looked at first.
  impressora->Responde(RegistroBematech(17), DadosBema("\x03"));
  EXPECT_EQ(driver->GetEstado(), estPagamento);
  impressora->Responde(RegistroBematech(17), DadosBema(std::string(1, '\0')));
  impressora->Responde(RegistroBematech(27), DadosBema("140324"));  // movement of 14/03/2024
  // The movement day is still open at 01:30 of the next day, and at 02:00 the printer needs its Z
  // reduction. The two cases stand on either side of that limit.
  const std::pair<const char*, DUVIvUZEEstado> relogios[] = {{"150324013000", estLivre}, {"150324020000", estRequerZ}};
  for (const auto& [relogio, estado] : relogios) {
    impressora->Responde(RegistroBematech(23), DadosBema(relogio));
    EXPECT_EQ(driver->GetEstado(), estado) << relogio;
  }

  // One byte comes before the table, then 32 bytes hold 16 rates of four digits with two decimals:
  // 1800 is 18.00 and 0500 is 5.00.
  std::string aliquotas(1, '\0');
  aliquotas += test::BCDBematech("1800" "0000" "0500" + std::string(48, '0') + "0200", 32);
  impressora->Responde("1A", DadosBema(aliquotas));
  // One bit for each rate marks it as a service rate, and the first rate is the highest bit of the
  // first byte. So 40h marks the second rate and 01h in the second byte marks the sixteenth, which
  // gives the two letters S below.
  impressora->Responde(RegistroBematech(29), DadosBema("\x40\x01"));
  driver->CarregaAliquotas();
  auto lista = driver->GetAliquotas();
  ASSERT_EQ(lista->Count(), 16);
  std::string tipos;
  for (const auto& a : *lista) tipos += a->Tipo();
  EXPECT_EQ(tipos, "TSTTTTTTTTTTTTTS");
  EXPECT_EQ((*lista)[2]->Aliquota.ToDouble(), 5.0);
  // A rate of zero keeps its place in the list. Dropping it would shift the positions, and with
  // them the codes the printer knows.
  EXPECT_EQ((*lista)[1]->Aliquota.ToDouble(), 0.0);
  // "t5" reaches the lookup as "T05", which finds rate 05.
  const std::pair<std::string, std::string> codigos[] = {{"t5", "05"}, {"F", "FF"}, {"N", "NN"}, {"FS", "SF"},
                                                         {"T03", "03"}};
  for (const auto& [codigo, esperado] : codigos) {
    // The lookup rewrites its argument into the printer's own code, so it works on a copy.
    std::string c = codigo;
    driver->AchaICMSAliquota(c);
    EXPECT_EQ(c, esperado) << codigo;
  }

  EXPECT_EQ(driver->GetNumCupom(), "000123");
  // The first COO of the day: two past the last reduction's, unless fewer were issued.
  impressora->Responde(RegistroBematech(72), DadosBema("000000000120"));
  // The last reduction has number 120, so the day would start at 122. With the counter at 121 that
  // receipt does not exist yet, and 121 is returned, while at 130 the answer is 122.
  for (const auto& [atual, inicial] : {std::pair{"000121", "000121"}, std::pair{"000130", "000122"}}) {
    impressora->Responde("1E", DadosBema(test::BCDBematech(atual, 3)));
    EXPECT_EQ(driver->GetNumCOOInicial(), inicial) << atual;
  }
  impressora->Responde("1E", DadosBema(test::BCDBematech("000123", 3)));
  EXPECT_DOUBLE_EQ(driver->GetVendaBruta(), 23.45);
  // A failed reading of the last reduction is no licence to call the whole grand total a sale.
  impressora->RespondeUmaVez("3E37", DadosBema(std::string(308, '\0'), 0, 0x01, "0012"));
  EXPECT_NE(Erro([&] { driver->GetVendaBruta(); }), "");
}

TEST_F(BematechSerial, ItemAdjustmentsPaymentFormsAndCancelling) {
  Ativa(false);
  const size_t antes = Quantos();
  // Both functions belong to MFD printers. The classic one refuses them in the driver, and the
  // unchanged count below shows that the refusal costs no traffic.
  for (const auto& erro : {Erro([&] { driver->DescontoAcrescimoItemAnterior(1_pdv, "D", "$", 0); }),
                           Erro([&] { driver->CancelaDescontoAcrescimoItem(0, "A"); })})
    EXPECT_NE(erro.find("não implementada para a Impressora: Bematech"), std::string::npos) << erro;
  EXPECT_EQ(Quantos(), antes);
  // The printer gives the index of a programmed form as BCD, its digits 2 and 4.
  impressora->Responde("47", DadosBema(std::string("\x00\x05", 2)));
  // Reading the list here fixes its state before the new form is programmed. The lookup by index
  // further down then shows that the form was added to it.
  ASSERT_EQ(driver->GetFormasPagamentos()->Count(), 1);
  std::string forma = "Cheque";
  driver->ProgramaFormaPagamento(forma, false, "");
  // The name is padded to 16 characters.
  EXPECT_EQ(Enviados(antes).back(), "47:Cheque          ");
  // The two bytes 00h 05h read as the digits 0005, whose second and fourth make "05".
  ASSERT_NE(driver->AchaFPGIndice("05"), nullptr);
  EXPECT_TRUE(driver->AchaFPGIndice("05")->PermiteVinculado);
  // Cancelling a coupon still without items: a classic printer needs one sold first; then a
  // report that may have been open is closed.
  impressora->Responde(RegistroBematech(17), DadosBema("\x01"));
  const size_t cancela = Quantos();
  driver->CancelaCupom(0);
  EXPECT_EQ(Enviados(cancela), (std::vector<std::string>{"09:00000" + std::string(8, ' ') + "CUPOM SERA CANCELADO" +
                                                             std::string(9, ' ') + "NN" "0001" "00000001" "0000",
                                                         "0E:", "15:"}));
  driver.reset();

  Ativa(true);
  impressora->Responde(RegistroBematech(12), DadosBema("0004"));
  const size_t depois = Quantos();
  // Item 0 means the last one sold, which the driver reads from register 12. The reply 0004
  // becomes 004 in the command, followed by 1.50 as eight digits.
  driver->DescontoAcrescimoItemAnterior(1.5_pdv, "A", "$", 0);
  // The item is named here, so 2 goes out as 002. A kind other than "A" is sent as D, as the "X"
  // shows.
  driver->CancelaDescontoAcrescimoItem(2, "X");
  const auto enviados = Enviados(depois);
  ASSERT_GE(enviados.size(), 2u);
  // Counted from the end, so other commands sent before these two do not matter.
  EXPECT_EQ(enviados[enviados.size() - 2], "5D:A00400000150");
  EXPECT_EQ(enviados.back(), "72:D002");
}

TEST_F(BematechSerial, TheTaxDetailedItemAndItsCEST) {
  Ativa(true);
  impressora->Responde(RegistroBematech(12), DadosBema("0004"));
  const size_t antes = Quantos();
  // The values are chosen to differ from one another, so a field that lands in another's place
  // shows up in the position table below.
  driver->VendeItemEx("7891", "ARROZ", "01", 1.5_pdv, 2.25_pdv, 0.5_pdv, "UN", "$", "D", 0, "7890000000017", 3, 2, 'A',
                      "10063010", "5102", "info", 1.23_pdv, 0, "00", 3, 0_pdv, "", 0_pdv, 0_pdv, 0_pdv, 0_pdv, "", "", "",
                      "", " 3550308 ", 4, 0_pdv, 0_pdv, 0_pdv, 0_pdv, 0_pdv, 0_pdv, 7, "01", 0_pdv, 0_pdv, 0_pdv, 0_pdv,
                      0_pdv, "01", 0_pdv, 0_pdv, 0_pdv, 0_pdv, 0.76_pdv, "01.234.56");
  const auto enviados = Enviados(antes);
  ASSERT_EQ(enviados.size(), 2u);
  const std::string item = enviados[0].substr(3);
  EXPECT_EQ(enviados[0].substr(0, 3), "0A:");
  ASSERT_EQ(item.size(), 522u);
  struct Campo {
    size_t pos, n;
    std::string valor;
  };
  // Positions count from 0, and the last field ends at 507 + 15 = 522, the size checked above. The
  // record has no separators, so one field of the wrong width would shift those after it. The
  // blanks around the city code and the decimal points of the amounts are gone.
  const Campo campos[] = {
      {0, 14, "7891          "}, {14, 13, "7890000000017"}, {151, 7, "0001500"}, {158, 8, "00000225"},
      {166, 2, "A$"},           {168, 8, "00000050"},      {176, 12, "100630105102"}, {190, 1, "0"},
      {290, 9, "D35503083"},    {361, 2, "07"},            {382, 8, "00000123"},      {507, 15, "000000000000076"},
  };
  for (const auto& c : campos) EXPECT_EQ(item.substr(c.pos, c.n), c.valor) << c.pos;
  // The CEST goes in a command of its own after the sale, because it refers to the item by number.
  // Register 12 gives 004, and the dots are taken out of the code.
  EXPECT_EQ(enviados[1], "3E5F:C0040123456");
}

// --- non-fiscal documents, reports, readings ---------------------------------------------------

TEST_F(BematechSerial, ClassicNonFiscalReceiptIsHeldAndPrintedInOneCommand) {
  Liga(false);
  // The reply has one leading byte and then names of 16 characters. Position 33 is 1 + 2 x 16, the
  // third form, so the "03" used below is the card and the second form stays blank.
  std::string formas(1925, ' ');
  formas.replace(1, 16, "Dinheiro        ");
  formas.replace(33, 16, "Cartao          ");
  impressora->Responde(RegistroBematech(32), DadosBema(formas));
  driver->Ativar();
  struct Caso {
    const char* nome;
    platform::Decimal subtotal;
    std::vector<std::string> enviados;
    std::string erro;
  };
  // The subtotal adjustment is signed: 10.00 less 2.00 goes out as 800 cents together with the
  // name of the payment form, while 10.00 less 12.00 leaves nothing to print.
  const Caso casos[] = {
      {"10.00 less 2.00", -2_pdv, {"19:01" "00000000000800" "Cartao          "}, ""},
      // A receipt of no value would print nothing: the close says so instead of passing.
      {"10.00 less 12.00", -12_pdv, {}, "Erro. Parâmetros inválidos."},
  };
  for (const auto& c : casos) {
    const size_t antes = Quantos();
    driver->AbreNaoFiscal("", "", "");
    driver->RegistraItemNaoFiscal("01", 10_pdv, "");
    EXPECT_EQ(Erro([&] { driver->RegistraItemNaoFiscal("02", 1_pdv, ""); }),
              "Essa versão de ECF apenas permite o registro de 1 Item não Fiscal")
        << c.nome;
    driver->SubtotalizaNaoFiscal(c.subtotal, "");
    driver->EfetuaPagamentoNaoFiscal("03", 8_pdv, "", false);
    // The printer hears nothing before this point. Item, adjustment and payment are held by the
    // driver, and closing puts them into the single command 19.
    EXPECT_EQ(Erro([&] { driver->FechaNaoFiscal("", 0); }), c.erro) << c.nome;
    EXPECT_EQ(Enviados(antes), c.enviados) << c.nome;
    // Nothing stays held for the next receipt.
    EXPECT_EQ(Erro([&] { driver->RegistraItemNaoFiscal("01", 1_pdv, ""); }), "") << c.nome;
    // The check just above left an item held, and opening a receipt again drops it.
    driver->AbreNaoFiscal("", "", "");
  }
  // Needle impact: classic firmware 310, level held to 1..3.
  const size_t antes = Quantos();
  for (int nivel : {0, 2, 7}) driver->ImpactoAgulhas(nivel);
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"7C:1", "7C:2", "7C:3"}));
}

TEST_F(BematechSerial, ThermalReportChunksLinkedCouponFormsAndPrintedReadings) {
  Ativa(true);
  ASSERT_TRUE(driver->Termica());
  ASSERT_EQ(driver->Colunas(), 48);
  std::string texto;
  // The words are uneven to the 48 columns, so the text has to be wrapped, and it is long enough
  // to need more than two commands.
  for (int i = 0; texto.size() < 1300; ++i) texto += "palavra" + std::to_string(i % 10) + " ";
  texto.resize(1300);
  size_t antes = Quantos();
  driver->LinhaRelatorioGerencial(texto, 0);
  std::string junto;
  const auto blocos = Enviados(antes);
  ASSERT_GE(blocos.size(), 3u);
  for (const auto& b : blocos) {
    ASSERT_EQ(b.substr(0, 3), "14:");
    const std::string bloco = b.substr(3);
    // A block holds at most 620 bytes and ends with a line feed, so a line is never split between
    // two commands.
    EXPECT_LE(bloco.size(), 620u);
    EXPECT_EQ(bloco.back(), '\n');
    junto += bloco;
  }
  // Joined again, the blocks must give exactly the wrapped text, which shows that nothing was
  // lost, doubled or reordered at the cuts.
  EXPECT_EQ(junto, AjustaLinhas(texto, 48, 0));

  struct Caso {
    const char* nome;
    std::function<void()> f;
    std::vector<std::string> enviados;
  };
  // Numbers go out with a fixed width: coupon " 12" is trimmed and becomes 000012, and 1.50
  // becomes 14 digits of cents. The Z reduction sends no date when it is given 0. The application
  // command has two fields of 42 characters, with the second argument first.
  const Caso casos[] = {
      {"linked coupon of value 0: the short form", [&] { driver->AbreCupomVinculado("12", "02", "", 0_pdv); },
       {"42:Cartao          "}},
      {"linked coupon with a value: the full form", [&] { driver->AbreCupomVinculado(" 12", "02", "", 1.5_pdv); },
       {"42:Cartao          00000000000150000012"}},
      {"Z reduction on the printer's clock", [&] { driver->ReducaoZ(0); }, {"05:"}},
      {"fiscal memory by reductions", [&] { driver->LeituraMemoriaFiscal(1, 41, true); },
       {"08:000001000041i"}},
      {"rounding", [&] { driver->MudaArredondamento(false); }, {"27:" + std::string(1, '\0')}},
      {"application", [&] { driver->IdentificaPAF("PDV 1.0", "abc"); },
       {"3E40:abc" + std::string(39, ' ') + "PDV 1.0" + std::string(35, ' ')}},
  };
  for (const auto& c : casos) {
    antes = Quantos();
    c.f();
    EXPECT_EQ(Enviados(antes), c.enviados) << c.nome;
  }
  // A thermal printer has no needles, so the driver refuses instead of sending a command.
  EXPECT_EQ(Erro([&] { driver->ImpactoAgulhas(1); }),
            "Comando para aumentar o impacto das agulhas não disponível neste modelo de ECF.");

  // A report is open; a firmware without the cut command gets three empty lines instead.
  impressora->Responde(RegistroBematech(65), DadosBema("\x02"));
  // The status 04h means an unknown command. It is given once, so the cut is refused and the line
  // feeds that follow are accepted.
  impressora->RespondeUmaVez("14", DadosBema("", 0x04));
  antes = Quantos();
  // With a report open the cut travels as report text, under the same command 14 as a printed
  // line.
  driver->CortaPapel(false);
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"14:\x1Bw\n", "14:\n\n\n"}));
}

TEST_F(BematechSerial, SerialReadingsRaiseTheirTimeoutAndNameTheUser) {
  Liga(false);
  // The port is open but the driver was never activated: the user is "1".
  driver->AtivarPorta();
  // Two status bytes come first and 03h ends the text. The length of 9 is given because the string
  // starts with NULs.
  RespostaFake texto = DadosBema(std::string("\0\0L1\r\nL2\x03", 9));
  texto.PausaMs = 1500;  // beyond the 1 s the driver has by default
  impressora->Responde("08", texto);
  impressora->Responde("3E45", texto);
  // The old line must be gone afterwards: the reading replaces the list instead of adding to it.
  std::vector<std::string> linhas{"velha"};
  driver->LeituraMemoriaFiscalSerial(1, 41, linhas, false);
  ASSERT_FALSE(linhas.empty());
  EXPECT_EQ(linhas[0], "L1");
  const size_t antes = Quantos();
  driver->LeituraMFDSerial(100, 110, linhas, {});
  // C for a range of coupons, six digits for each end and the user "1" as the last digit.
  EXPECT_EQ(Enviados(antes), std::vector<std::string>{"3E45:C0001000001101"});
  // The longer timeout holds for the reading alone. Left in place, it would delay the detection of
  // a silent printer later on.
  EXPECT_EQ(driver->GetTimeOut(), 1);
}

TEST_F(BematechSerial, LastReductionFromTheMFDDigitMap) {
  Ativa(true);
  std::string aliquotas(1, '\0');
  // Two rates are programmed here. The reduction map below has totals by position and no
  // percentages, so it needs this table to tell which rate each total belongs to.
  aliquotas += test::BCDBematech("1800" "0700" + std::string(56, '0'), 32);
  impressora->Responde("1A", DadosBema(aliquotas));
  // Receipt kinds 01 and 03 (02 unprogrammed), after withdrawal and supply.
  std::string cnfs(31 * 3, '\0');
  cnfs.replace(12, 19, "Conta              ");
  cnfs.replace(62 + 12, 19, "Taxa               ");
  impressora->Responde(RegistroBematech(33), DadosBema(cnfs));
  // The reply is 621 packed bytes, handled here as 1242 digits. Positions in the map count from 1,
  // hence the subtraction in the helper. Totals are 14 digits wide, so the second rate stands at
  // 319 + 14 = 333.
  std::string d(1242, '0');
  auto poe = [&](int pos, const std::string& v) { d.replace(static_cast<size_t>(pos - 1), v.size(), v); };
  poe(7, "0042");                      // CRZ
  poe(319, "00000000001000");          // first rate: 10.00
  poe(333, "00000000000250");          // second rate: 2.50
  poe(739, "00000000012345");          // kind 03: fifth value of T
  poe(57, "0007");                     // kind 03: fifth counter of C
  poe(1103, "00000000000500");         // withdrawal
  poe(1237, "140324");
  impressora->Responde("58", DadosBema(test::BCDBematech(d, 621)));
  const std::string texto = driver->GetDadosUltimaReducaoZ();
  const auto& rz = driver->DadosReducaoZClass();
  // The returned text is what the parsed record renders, so the checks on the record below cover
  // the text's source too.
  EXPECT_EQ(texto, rz.MontaDadosReducaoZ());
  EXPECT_EQ(rz.CRZ, 42);
  ASSERT_GE(rz.TodasAliquotas->Count(), 2);
  EXPECT_DOUBLE_EQ((*rz.TodasAliquotas)[0]->Total, 10.0);
  EXPECT_DOUBLE_EQ((*rz.TodasAliquotas)[1]->Total, 2.5);
  std::map<std::string, std::pair<double, int32_t>> tipos;
  // Collected by index, so the checks do not depend on the order of the list.
  for (const auto& c : *rz.TotalizadoresNaoFiscais) tipos[c->Indice] = {c->Total, c->Contador};
  EXPECT_DOUBLE_EQ(tipos["03"].first, 123.45);
  EXPECT_EQ(tipos["03"].second, 7);
  EXPECT_DOUBLE_EQ(tipos["SA"].first, 5.0);
  EXPECT_EQ(core::FormatDateTime("dd/mm/yyyy", rz.DataDoMovimento()), "14/03/2024");
  const auto cmds = impressora->Comandos();
  // An MFD printer is read with 58. The classic one in the next test answers the same question
  // through 3E37, with another map.
  EXPECT_EQ(cmds.back().Codigo, "58");
}

TEST_F(BematechSerial, ClassicLastReductionAndCheque) {
  Ativa(false);
  // The classic map has 616 digits in 308 bytes, and its positions count from 1 as well, but the
  // fields stand elsewhere.
  std::string d(616, '0');
  auto poe = [&](int pos, const std::string& v) { d.replace(static_cast<size_t>(pos - 1), v.size(), v); };
  poe(3, "000000000000123456");  // grand total 1234.56
  poe(113, "00000000000990");    // first rate
  poe(379, "00000000000300");    // withdrawal, the first kind
  poe(569, "000321");
  poe(583, "150324");
  impressora->Responde("3E37", DadosBema(test::BCDBematech(d, 308)));
  driver->GetDadosUltimaReducaoZ();
  const auto& rz = driver->DadosReducaoZClass();
  EXPECT_DOUBLE_EQ(rz.ValorGrandeTotal, 1234.56);
  EXPECT_EQ(rz.COO, 321);
  ASSERT_GE(rz.TotalizadoresNaoFiscais->Count(), 1);
  EXPECT_EQ((*rz.TotalizadoresNaoFiscais)[0]->Indice, "SA");
  EXPECT_DOUBLE_EQ((*rz.TotalizadoresNaoFiscais)[0]->Total, 3.0);
  ASSERT_GE(rz.TodasAliquotas->Count(), 1);
  EXPECT_DOUBLE_EQ((*rz.TodasAliquotas)[0]->Total, 9.9);
  EXPECT_EQ(core::FormatDateTime("dd/mm/yyyy", rz.DataDoMovimento()), "15/03/2024");
  // A classic printer's movement date must be a date.
  poe(583, "993324");
  // The earlier reply was packed before the date changed, so it has to be scripted again.
  impressora->Responde("3E37", DadosBema(test::BCDBematech(d, 308)));
  EXPECT_THROW(driver->GetDadosUltimaReducaoZ(), platform::EConvertError);

  const size_t antes = Quantos();
  // The amount goes out without its sign, in 14 digits of cents. The name is padded on the right
  // to 45 characters, and the city is trimmed and padded on the left to 27.
  driver->ImprimeCheque("1", platform::Decimal::Parse("-12.5"), "Fulano", "  Sao Paulo ", platform::EncodeDate(2024, 3, 14), "obs");
  const auto enviados = Enviados(antes);
  ASSERT_EQ(enviados.size(), 1u);
  const auto modelo = devices::TZUZiCHQModelos().AchaModeloBanco("001");
  ASSERT_TRUE(modelo.has_value());
  // The print positions for the bank go as raw bytes. They come from the model table, where bank
  // "1" is found as "001", so a change in the table does not break the test.
  const std::string layout{static_cast<char>(modelo->fsColunaValor), static_cast<char>(modelo->fsColunaExtenso1)};
  EXPECT_EQ(enviados[0].substr(0, 3 + 14 + 45 + 27 + 8 + 2),
            "39:00000000001250Fulano" + std::string(39, ' ') + std::string(18, ' ') + "Sao Paulo" "14032024" + layout);
  EXPECT_EQ(enviados[0].substr(enviados[0].size() - 3), "obs");
  // A bank that is not a number fails in the conversion and raises that error, not the driver's
  // own.
  EXPECT_THROW(driver->ImprimeCheque("abc", platform::Decimal::Parse("1"), "", "", 0, ""), platform::EConvertError);
}

// --- through the maker's library ---------------------------------------------------------------

class BematechBiblioteca : public BematechSerial {
 protected:
  // The printer is activated before the library is set up, so the tests start with the driver
  // holding the port.
  void Prepara() {
    Ativa(false);
    biblioteca = std::make_unique<test::FakeVendorLibrary>("Bemafi32.dll", "bemafi32.c", pasta.Path());
    driver->SetPathDLL(pasta.Path());
    // The keys come from the program's settings.
    core::SetProgramFolderForTesting(programa.Path());
    test::WriteFile(programa.Path() + "/VexollWSLocal.ini",
                    "[Bematech]\nChavePublica=" + std::string(256, 'A') + "\nChavePrivada=" + std::string(256, 'B') + "\n");
  }
  // The driver is closed first, and the program folder is put back after it so that the next test
  // does not read these settings.
  void TearDown() override {
    BematechSerial::TearDown();
    core::SetProgramFolderForTesting("");
  }
  test::TempDir programa;
  std::string Arquivo(const std::string& nome) const { return pasta.Path() + "/" + nome; }
  // Declared before the library, so the folder is still there when the library object is
  // destroyed.
  test::TempDir pasta;
  std::unique_ptr<test::FakeVendorLibrary> biblioteca;
};

TEST_F(BematechBiblioteca, ExportsHandThePortOverAndTakeItBack) {
  Prepara();
  // The library calls carry this user, so it is read beforehand to build the expected texts.
  const std::string usuario = driver->GetProp();
  const std::string arq = Arquivo("mfd.txt");
  // No settings file yet: the first open asks for it, the second finds it.
  biblioteca->Script("Bematech_FI_VersaoDll 1 6,1,2,0\nBematech_FI_AbrePortaSerial -4\nBematech_FI_AbrePortaSerial 1\n");
  // The driver has to close its port, let the library open it, run the export and then open the
  // port again.
  driver->ArquivoMFD_DLL(1, 12, arq, {}, finMF, tpcCRZ);
  EXPECT_TRUE(driver->Ativo());
  const auto chamadas = biblioteca->TakeCalls();
  // The reduction numbers go as four digits with Z as the kind of range. The two values 256 match
  // the lengths of the keys written in Prepara.
  const std::string esperada =
      "Bematech_FI_ArquivoMFDPath(," + arq + ",0001,0012,Z," + usuario + ",0,256,256,1)";
  EXPECT_NE(std::find(chamadas.begin(), chamadas.end(), esperada), chamadas.end()) << ::testing::PrintToString(chamadas);
  EXPECT_EQ(std::count(chamadas.begin(), chamadas.end(), "Bematech_FI_AbrePortaSerial()"), 2);
  const std::string ini = pasta.Path() + "/BemaFI32.INI";
  // Python's own INI reader checks the settings file, so the test does not lean on the program's
  // code. The line with optionxform keeps the case of the names, which that reader would otherwise
  // lower.
  const std::string py = "import configparser,sys\nc=configparser.ConfigParser()\nc.optionxform=str\nc.read(sys.argv[1])\n"
                         "s=c['Sistema']\nprint(s['Porta'],s['ControlePorta'],s['Path'],s['ProtocoloUnico'])\n";
  EXPECT_EQ(test::Run({"/usr/bin/python3", "-c", py, ini}).Out,
            impressora->Porta() + " 1 " + pasta.Path() + " 0\n");

  struct Caso {
    const char* nome;
    std::string script;
    std::function<void()> f;
    std::string erro;
    std::string chamada;  // one of the calls, when not empty
  };
  // The Sintegra limit goes by calendar month: 31 January to 1 February is just two days and is
  // still refused. The "no file made" case shows that a success code is not enough, as the driver
  // also looks for the file.
  const Caso casos[] = {
      {"old library", "Bematech_FI_VersaoDll 1 6,1,1,5\n", [&] { driver->ArquivoMF_Binario_DLL(arq); },
       "A versão de Bemafi32.dll é: 6.1.1.5\r\nVocê deve atualizar para no mímimo: 6.1.1.6", ""},
      {"printer off", "Bematech_FI_DownloadMF -6\n", [&] { driver->ArquivoMF_Binario_DLL(arq); },
       "Erro ao executar xBematech_FI_ArquivoMF.\r\nCod.: -6 - Impressora Desligada ou Desconectada",
       "Bematech_FI_DownloadMF(" + arq + ")"},
      {"Sintegra over two months", "",
       [&] { driver->ArquivoMFD_DLL(platform::EncodeDate(2024, 1, 31), platform::EncodeDate(2024, 2, 1), arq, {},
                                    finSintegra); },
       "Permitido somente o período de um mês.", ""},
      {"no file made", "Bematech_FI_EspelhoMFD 1 sem-arquivo\n", [&] { driver->EspelhoMFD_DLL(5, 7, arq, {}); },
       "Erro na execução de Bematech_FI_EspelhoMFD.\r\nArquivo: \"" + arq + "\" não gerado",
       "Bematech_FI_EspelhoMFD(" + arq + ",000005,000007,C," + usuario + ",256,256)"},
      // The NFP purposes by dates make their file like every other purpose.
      {"NFP by dates", "",
       [&] { driver->ArquivoMFD_DLL(platform::EncodeDate(2024, 3, 1), platform::EncodeDate(2024, 3, 2), arq, {},
                                    finNFP); },
       "", "Bematech_FI_ArquivoMFDPath(," + arq + ",01/03/2024,02/03/2024,D," + usuario + ",2,256,256,1)"},
      {"CAT 52 over three days", "",
       [&] { driver->PafMF_GerarCAT52(platform::EncodeDate(2024, 3, 30), platform::EncodeDate(2024, 4, 1),
                                      pasta.Path(), ""); },
       "", "Bematech_FI_GeraRegistrosCAT52MFD(" + pasta.Path() + "/download.mfd,01/04/2024)"},
  };
  for (const auto& c : casos) {
    biblioteca->Script(c.script);
    EXPECT_EQ(Erro(c.f), c.erro) << c.nome;
    // The port must be back with the driver after a failure as well, or the next sale would find
    // the printer closed.
    EXPECT_TRUE(driver->Ativo()) << c.nome;
    const auto feitas = biblioteca->TakeCalls();
    if (!c.chamada.empty()) {
      EXPECT_NE(std::find(feitas.begin(), feitas.end(), c.chamada), feitas.end())
          << c.nome << ": " << ::testing::PrintToString(feitas);
    }
    // The library takes a single date for this record, so the driver calls it once for each day.
    // The range crosses the end of March to show that the days are counted as dates.
    if (std::string(c.nome) == "CAT 52 over three days") {
      std::vector<std::string> dias;
      for (const auto& f : feitas)
        if (f.rfind("Bematech_FI_GeraRegistrosCAT52MFD(", 0) == 0) dias.push_back(f.substr(f.size() - 11, 10));
      EXPECT_EQ(dias, (std::vector<std::string>{"30/03/2024", "31/03/2024", "01/04/2024"}));
    }
  }
  // A code without a known meaning is reported by its number alone, with no dash left hanging.
  EXPECT_EQ(DEZOrUZODivurora::AnalisarRetornoDll(-27), "Cod.: -27");
  EXPECT_EQ(DEZOrUZODivurora::AnalisarRetornoDll(-6), "Cod.: -6 - Impressora Desligada ou Desconectada");
}

}  // namespace bematech_casos
}  // namespace vx::fiscalprinter::testing
