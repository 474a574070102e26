/*
 * Checks a fiscal printer driver in two ways: framing, tag and register helpers are compared with
 * literal bytes, and driver calls run against a fake printer attached to the component's port. In
 * the second kind a test activates the driver, sets the fake's answers, notes how many commands
 * have gone out, calls the driver and compares what was sent after that point or what came back.
 * The fixture shares the component, the fake, the driver and the recorded operator questions. The
 * fake has to be connected before activation, and a test that changes printers drops the driver
 * before its fake is replaced.
 */
#include "fiscalprinter/drivers/bematech.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

#include "core/operador.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "platform/text.h"
#include "support/fake_ecf.h"

namespace vx::fiscalprinter::testing {
namespace bematech_casos {

using test::ImpressoraFake;
using test::RegistroBematech;
using test::RespostaFake;

std::string HexBema(const std::string& bytes) { return platform::BytesToHex(bytes); }

// The defaults describe a successful answer. `st3` is the extended status as hex text, and the
// cases below show that it produces no error while both status words are zero.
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
  ComponenteTeste componente(false);
  DEZOrUZODivurora driver(&componente);
  struct Caso {
    const char* nome;
    std::string cmd, quadro;
  };
  // The length counts the payload plus two checksum bytes, low byte first: 1 + 300 + 2 = 303 =
  // 012Fh, sent as 2F 01. The checksum 12AEFh loses its top digit and goes out as EF 2A.
  const std::string longo(300, '\xFF');  // 1Bh + 300 x FFh = 12AEFh
  // In the first frame 02h is followed by length 4, for two payload and two checksum bytes, then
  // 1B 13 and their sum 002Eh, low byte first.
  const Caso casos[] = {
      {"status request, classic", "\x13", "0204001B132E00"},
      {"own ESC: no second prefix", "\x1B\x1B", "0204001B1B3600"},
      {"own FS: no second prefix", "\x1C" "W", "0204001C577300"},
      {"sum above FFFFh keeps its low 16 bits", longo, "022F011B" + HexBema(longo) + "EF2A"},
      {"empty command, empty frame", "", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(HexBema(driver.PreparaCmd(c.cmd)), c.quadro) << c.nome;

  // The "</N>" literal is split because F is a hex digit and would otherwise join the escape
  // before it. The "</s>" bytes end in NUL, so their length is given explicitly.
  const std::pair<const char*, std::string> tags[] = {
      {"<e>", "\x0E"}, {"</N>", "\x1B" "F"}, {"</s>", std::string("\x1B-\x00", 3)}, {"<c>", "\x1B\x0F"}, {"<x>", ""}};
  for (const auto& [tag, bytes] : tags) EXPECT_EQ(HexBema(driver.TraduzirTag(tag)), HexBema(bytes)) << tag;
  const devices::DUVIvUZEConfigBarras barras{true, 0, 0, 0};
  // " 123 " is trimmed and padded with zeros to seven digits, which matches the length byte 07h.
  // The zero settings in `barras` still give 2 and 32h in the first two commands, so zero selects
  // a default here.
  EXPECT_EQ(HexBema(BematechTraduzirTagBloco("<ean8>", " 123 ", barras, false, "010000")),
            HexBema(std::string("\x1Dw\x02\x1Dh\x32\x1Dk\x84\x00\x00\x1DH\x02\x1Dk" "D\x07" "0000123", 25)));
  // The last argument decides whether this code is produced: "3100" yields nothing, "010001"
  // yields the bars. The 18 bytes skipped on the next line are the commands ahead of the text, 3 +
  // 3 + 5 + 3 + 4 as in the string above, and the text itself gains an asterisk at each end.
  EXPECT_EQ(BematechTraduzirTagBloco("<code39>", "AB", barras, false, "3100"), "");
  EXPECT_EQ(BematechTraduzirTagBloco("<code39>", "AB", barras, false, "010001").substr(18), "*AB*");
  EXPECT_EQ(BematechTraduzirTagBloco("<xyz>", "AB", barras, false, ""), "AB");

  struct Registro {
    int n, bytes;
    bool bcd;
  };
  // Each entry pairs a register with the byte count and encoding its answer must have. A wrong
  // pair would make the driver wait for the wrong length or read packed digits as raw bytes.
  for (const Registro& r : {Registro{17, 1, false}, Registro{25, 171, true}, Registro{32, 1925, false},
                            Registro{99, 2, true}}) {
    int32_t bytes = 0;
    bool bcd = false;
    BematechFormaRegistro(r.n, bytes, bcd);
    EXPECT_EQ(bytes, r.bytes) << r.n;
    EXPECT_EQ(bcd, r.bcd) << r.n;
  }
  EXPECT_EQ(BematechBCDParaDigitos("\x01\x23\x45"), "012345");
}

// --- against the fake printers -----------------------------------------------------------------

class BematechSerial : public ::testing::Test {
 protected:
  // A classic printer knows only the classic framing.
  void Liga(bool mfd) {
    // Connects without activating, so that a test can set answers which activation itself will
    // read. `componente.driver` is a plain borrowed pointer; the fixture's unique_ptr keeps
    // ownership.
    impressora = std::make_unique<ImpressoraFake>(test::CodecBematech(mfd),
                                                  mfd ? test::PerfilBematechMFD() : test::PerfilBematechClassico());
    driver = std::make_unique<DEZOrUZODivurora>(&componente);
    componente.device.SetPorta(impressora->Porta());
    componente.driver = driver.get();
    driver->SetTimeOut(1);
    driver->SetIntervaloAposComando(0);
    // The operator always answers no, so a question ends the retries and the driver's error
    // reaches the test. The text is kept so that tests can count the questions and check their
    // wording.
    core::OperadorPergunta().Set([this](const std::string& texto, const std::string&, core::TOperadorBotoes) {
      perguntas.push_back(texto);
      return core::TOperadorResposta::orNao;
    });
  }
  void Ativa(bool mfd) {
    // The ASSERT below leaves only this helper when it fails; the calling test goes on running.
    Liga(mfd);
    driver->Ativar();
    ASSERT_EQ(driver->Is25MFD(), mfd);
  }
  void TearDown() override {
    // The handler captures `this`, so it has to be removed before the fixture is destroyed.
    core::OperadorPergunta().Reset();
    // The driver goes first, while the fake behind its port still exists. The fake's own list of
    // protocol errors must then be empty, which adds a check to each test of this fixture.
    driver.reset();
    if (impressora) {
      EXPECT_EQ(impressora->Erros(), std::vector<std::string>{});
      if (HasFailure()) std::cerr << "wire:\n" << impressora->FioHex();
    }
  }
  // The error of `f`, "" when it succeeds.
  template <class F>
  static std::string Erro(F&& f) {
    // Only the printer error type is turned into text. Any other exception passes through and
    // fails the test instead of looking like an expected message.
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
    // `desde` is a count taken earlier with Quantos(), used here as the index of the first new
    // command. Leaving out status and register traffic keeps the expectations independent of how
    // often the driver polls.
    std::vector<std::string> r;
    const auto cmds = impressora->Comandos();
    for (size_t i = desde; i < cmds.size(); ++i)
      if (cmds[i].Codigo != "13" && cmds[i].Codigo.rfind("23", 0) != 0) r.push_back(cmds[i].Codigo + ":" + cmds[i].Campos[0]);
    return r;
  }
  size_t Quantos() const { return impressora->Comandos().size(); }

  ComponenteTeste componente;
  std::unique_ptr<ImpressoraFake> impressora;
  std::unique_ptr<DEZOrUZODivurora> driver;
  std::vector<std::string> perguntas;
};

TEST_F(BematechSerial, ActivationOnAClassicOnlyPrinterFallsBackWithoutAQuestion) {
  Liga(false);
  test::RespostaFake serie = DadosBema("5708000000001");
  // This answer must be set before Ativar, which is why the test calls Liga rather than Ativa.
  impressora->Responde(RegistroBematech(0), serie);
  driver->Ativar();
  EXPECT_TRUE(perguntas.empty()) << perguntas[0];
  EXPECT_FALSE(driver->Is25MFD());
  // The first status request goes out behind 1Ch. A classic printer does not know that framing, so
  // the second one is repeated behind 1Bh, and Is25MFD stays false.
  const auto cmds = impressora->Comandos();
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
  // One-time answers queue up, so the first two attempts are refused and the third gets the normal
  // answer. That makes three commands and two waits, together at least 200 ms.
  impressora->RespondeUmaVez("13", nak);
  const size_t antes = Quantos();
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_EQ(Erro([&] { driver->EnviaComando("\x13"); }), "");
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(200));
  EXPECT_EQ(Quantos() - antes, 3u);
  EXPECT_TRUE(perguntas.empty());

  struct Caso {
    RespostaFake r;
    std::string erro;
  };
  const Caso casos[] = {
      {nak, "Impressora Bematech não reconheceu o Comando\r\n (ACK = 21)"},
      {mudo, "Impressora Bematech não responde (ACK = 0)"},
  };
  // Two refusals were absorbed above, so the third in a row is the one that brings the question.
  // With the answer no, the question's opening text comes back as the error. 21 is the NAK byte
  // received; 0 stands for no byte at all.
  for (const auto& c : casos) {
    perguntas.clear();
    for (int i = 0; i < 3; ++i) impressora->RespondeUmaVez("13", c.r);
    EXPECT_EQ(Erro([&] { driver->EnviaComando("\x13"); }), c.erro);
    ASSERT_EQ(perguntas.size(), 1u) << c.erro;
    EXPECT_EQ(perguntas[0].rfind(c.erro + "\r\n\r\nSe o problema persistir", 0), 0u) << perguntas[0];
  }
}

TEST_F(BematechSerial, StatusBytesBecomeThePrintersTexts) {
  // `codigo` is the hex name under which the fake files its answer, while `cmd` holds the raw
  // bytes given to the driver. Both must mean the same command, or the prepared answer is never
  // used.
  struct Caso {
    bool mfd;
    std::string codigo, cmd;
    RespostaFake r;
    std::string erro;
  };
  const std::string prefixo = "Erro retornado pela Impressora: Bematech\r\n\r\n";
  // The same ST1 value 42h is accepted for the status request 13 but is an error for 0E. On the
  // newer printer an extended status that has a text replaces the bit texts, yet 0007 alone, with
  // ST1 and ST2 at zero, is still a success.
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
  for (bool mfd : {false, true}) {
    Ativa(mfd);
    for (const auto& c : casos) {
      if (c.mfd != mfd) continue;
      impressora->RespondeUmaVez(c.codigo, c.r);
      EXPECT_EQ(Erro([&] { driver->EnviaComando(c.cmd); }), c.erro) << c.codigo << " " << c.r.Retorno;
    }
    // Ativa builds a new fake in the next round, so the driver using the old one's port has to go
    // first.
    driver.reset();
  }
}

TEST_F(BematechSerial, AVariableMFDAnswerWaitsForItsFourStatusBytes) {
  Ativa(true);
  platform::TDateTime limite = platform::Now();
  // With -1 the length of the answer is not known in advance. Two bytes are therefore no complete
  // answer, while four status bytes without any data already are.
  driver->SetBytesResp(-1);
  std::string r("\x01\x00", 2);
  EXPECT_FALSE(driver->VerificaFimLeitura(r, limite));
  r += std::string("\x05\x00", 2);
  EXPECT_TRUE(driver->VerificaFimLeitura(r, limite));
  driver->SetBytesResp(0);
}

TEST_F(BematechSerial, ItemFormsAndTheirFields) {
  // `valor` is a percentage or an amount according to `tipo`, and `da` chooses discount "D" or
  // surcharge "A". `mfd` and `arredonda` select the printer that the case runs on.
  struct Caso {
    const char* nome;
    bool mfd;
    bool arredonda;
    double qtd, preco, valor;
    const char *tipo, *da;
    std::string esperado;
  };
  // The classic form has fixed widths: 13 for the code, 29 for the description, 2 for the rate.
  // `nul` is a string of its own because a NUL inside a literal would cut the text short.
  const std::string zeros10(10, '0'), zeros20(20, '0'), nul(1, '\0');
  const std::string classico = "7891" + std::string(9, ' ') + "ARROZ" + std::string(24, ' ') + "01";
  // Form 09 carries a whole quantity and a price in cents: 2 at 1.50 is 0002 and 00000150. Form 38
  // has three decimals in both, so 1.5 at 1.255 is 0001500 and 00001255. In form 3F the discount
  // amount comes before the surcharge amount. Ten percent of 9.99 is 0.999, sent as 100 when
  // rounding and 99 when truncating. For 1.0251 the price field shows 1.025, but the total is
  // rounded from the full price and becomes 1.03.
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
  };
  for (bool mfd : {false, true}) {
    for (bool arredonda : {true, false}) {
      Ativa(mfd);
      // Register 28 tells the driver whether the printer rounds (01h) or truncates (00h). The
      // answer is set again for each new fake, before its first sale.
      impressora->Responde(RegistroBematech(28), DadosBema(arredonda ? "\x01" : std::string(1, '\0')));
      for (const auto& c : casos) {
        if (c.mfd != mfd || c.arredonda != arredonda) continue;
        const size_t antes = Quantos();
        driver->VendeItem("7891", " ARROZ ", "01", c.qtd, c.preco, c.valor, "UN", c.tipo, c.da, 0);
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
  // The day of 14/03 may run past midnight: at 01:30 on the 15th the printer is still free, and
  // from 02:00 exactly it needs its daily reduction.
  impressora->Responde(RegistroBematech(27), DadosBema("140324"));  // movement of 14/03/2024
  const std::pair<const char*, DUVIvUZEEstado> relogios[] = {{"150324013000", estLivre}, {"150324020000", estRequerZ}};
  for (const auto& [relogio, estado] : relogios) {
    impressora->Responde(RegistroBematech(23), DadosBema(relogio));
    EXPECT_EQ(driver->GetEstado(), estado) << relogio;
  }

  // One leading byte is followed by 16 rates of four packed digits, 64 digits in 32 bytes. Rates
  // of zero stay in the list, so that a position still matches the printer's index.
  std::string aliquotas(1, '\0');
  aliquotas += test::BCDBematech("1800" "0000" "0500" + std::string(48, '0') + "0200", 32);
  impressora->Responde("1A", DadosBema(aliquotas));
  // The bits mark the rates of type "S", highest bit first: 40h is the second bit and so rate 2,
  // and 01h in the second byte is rate 16.
  impressora->Responde(RegistroBematech(29), DadosBema("\x40\x01"));
  driver->CarregaAliquotas();
  auto lista = driver->GetAliquotas();
  ASSERT_EQ(lista->Count(), 16);
  std::string tipos;
  for (const auto& a : *lista) tipos += a->Tipo();
  EXPECT_EQ(tipos, "TSTTTTTTTTTTTTTS");
  EXPECT_EQ((*lista)[2]->Aliquota, 5.0);
  EXPECT_EQ((*lista)[1]->Aliquota, 0.0);
  // "t5" reaches the lookup as "T05", which finds rate 05.
  const std::pair<std::string, std::string> codigos[] = {{"t5", "05"}, {"F", "FF"}, {"N", "NN"}, {"FS", "SF"},
                                                         {"T03", "03"}};
  for (const auto& [codigo, esperado] : codigos) {
    // AchaICMSAliquota rewrites its argument, so it works on a copy and the original stays
    // available for the failure message.
    std::string c = codigo;
    driver->AchaICMSAliquota(c);
    EXPECT_EQ(c, esperado) << codigo;
  }

  EXPECT_EQ(driver->GetNumCupom(), "000123");
  // The first COO of the day: two past the last reduction's, unless fewer were issued.
  impressora->Responde(RegistroBematech(72), DadosBema("000000000120"));
  for (const auto& [atual, inicial] : {std::pair{"000121", "000121"}, std::pair{"000130", "000122"}}) {
    impressora->Responde("1E", DadosBema(test::BCDBematech(atual, 3)));
    EXPECT_EQ(driver->GetNumCOOInicial(), inicial) << atual;
  }
  // The loop left the counter at 130, so it is put back before the sales total is read.
  impressora->Responde("1E", DadosBema(test::BCDBematech("000123", 3)));
  EXPECT_DOUBLE_EQ(driver->GetVendaBruta(), 23.45);
  // A failed reading of the last reduction is no licence to call the whole grand total a sale.
  impressora->RespondeUmaVez("3E37", DadosBema(std::string(308, '\0'), 0, 0x01, "0012"));
  EXPECT_NE(Erro([&] { driver->GetVendaBruta(); }), "");
}

TEST_F(BematechSerial, ItemAdjustmentsPaymentFormsAndCancelling) {
  Ativa(false);
  // Both calls must fail before anything reaches the wire, so the command count has to stay the
  // same.
  const size_t antes = Quantos();
  for (const auto& erro : {Erro([&] { driver->DescontoAcrescimoItemAnterior(1, "D", "$", 0); }),
                           Erro([&] { driver->CancelaDescontoAcrescimoItem(0, "A"); })})
    EXPECT_NE(erro.find("não implementada para a Impressora: Bematech"), std::string::npos) << erro;
  EXPECT_EQ(Quantos(), antes);
  // The printer gives the index of a programmed form as BCD, its digits 2 and 4.
  impressora->Responde("47", DadosBema(std::string("\x00\x05", 2)));
  ASSERT_EQ(driver->GetFormasPagamentos()->Count(), 1);
  std::string forma = "Cheque";
  driver->ProgramaFormaPagamento(forma, false, "");
  EXPECT_EQ(Enviados(antes).back(), "47:Cheque          ");
  ASSERT_NE(driver->AchaFPGIndice("05"), nullptr);
  EXPECT_TRUE(driver->AchaFPGIndice("05")->PermiteVinculado);
  // Cancelling a coupon still without items: a classic printer needs one sold first.
  impressora->Responde(RegistroBematech(17), DadosBema("\x01"));
  const size_t cancela = Quantos();
  driver->CancelaCupom(0);
  // The placeholder item costs one cent: code 00000, rate NN, quantity 0001, price 00000001. It
  // must come before 0E, which then cancels the coupon.
  EXPECT_EQ(Enviados(cancela), (std::vector<std::string>{"09:00000" + std::string(8, ' ') + "CUPOM SERA CANCELADO" +
                                                             std::string(9, ' ') + "NN" "0001" "00000001" "0000",
                                                         "0E:"}));
  // Ativa(true) replaces the fake, so its command count starts afresh and `antes` no longer
  // applies.
  driver.reset();

  Ativa(true);
  // Register 12 supplies the item number when the caller passes 0: item 004 is adjusted by
  // 00000150, which is 1.50. An explicit 2 is kept as 002, and the type "X" goes out as "D".
  impressora->Responde(RegistroBematech(12), DadosBema("0004"));
  const size_t depois = Quantos();
  driver->DescontoAcrescimoItemAnterior(1.5, "A", "$", 0);
  driver->CancelaDescontoAcrescimoItem(2, "X");
  const auto enviados = Enviados(depois);
  ASSERT_GE(enviados.size(), 2u);
  EXPECT_EQ(enviados[enviados.size() - 2], "5D:A00400000150");
  EXPECT_EQ(enviados.back(), "72:D002");
}

TEST_F(BematechSerial, TheTaxDetailedItemAndItsCEST) {
  Ativa(true);
  impressora->Responde(RegistroBematech(12), DadosBema("0004"));
  const size_t antes = Quantos();
  driver->VendeItemEx("7891", "ARROZ", "01", 1.5, 2.25, 0.5, "UN", "$", "D", 0, "7890000000017", 3, 2, 'A',
                      "10063010", "5102", "info", 1.23, 0, "00", 3, 0, "", 0, 0, 0, 0, "", "", "", "", " 3550308 ", 4,
                      0, 0, 0, 0, 0, 0, 7, "01", 0, 0, 0, 0, 0, "01", 0, 0, 0, 0, 0.76, "01.234.56");
  const auto enviados = Enviados(antes);
  ASSERT_EQ(enviados.size(), 2u);
  // Drops the "0A:" prefix so that the positions below count from the start of the data.
  const std::string item = enviados[0].substr(3);
  EXPECT_EQ(enviados[0].substr(0, 3), "0A:");
  ASSERT_EQ(item.size(), 522u);
  struct Campo {
    size_t pos, n;
    std::string valor;
  };
  // The fields have no separators, so one wrong width would shift the fields after it. Samples
  // spread over the block catch that, and the last one, 507 + 15 = 522, ends exactly at its end.
  // Amounts are in cents: 2.25 is 00000225 and 0.76 ends in 076.
  const Campo campos[] = {
      {0, 14, "7891          "}, {14, 13, "7890000000017"}, {151, 7, "0001500"}, {158, 8, "00000225"},
      {166, 2, "A$"},           {168, 8, "00000050"},      {176, 12, "100630105102"}, {190, 1, "0"},
      {290, 9, "D35503083"},    {361, 2, "07"},            {382, 8, "00000123"},      {507, 15, "000000000000076"},
  };
  for (const auto& c : campos) EXPECT_EQ(item.substr(c.pos, c.n), c.valor) << c.pos;
  // The CEST follows in a command of its own, tied to item 004 from register 12, with the dots
  // removed: "01.234.56" becomes 0123456.
  EXPECT_EQ(enviados[1], "3E5F:C0040123456");
}

}  // namespace bematech_casos
}  // namespace vx::fiscalprinter::testing
