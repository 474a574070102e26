/*
 * Drives the DUVIvUZESchalter driver against a scripted fake printer and compares what goes over
 * the port, what the driver makes of the answers and which errors it raises. The fixture builds a
 * fake for one firmware version, points the driver at its port and, through Ativa, activates it. A
 * test scripts an answer first, either as a lasting one (Responde) or for one command
 * (RespondeUmaVez), then notes how many commands were sent, calls the driver and looks at the
 * commands after that mark. The first two tests need no fake, since they check the number
 * conversion and the framing alone.
 */
#include "fiscalprinter/drivers/schalter/schalter.h"
#include "fiscalprinter/drivers/schalter/schalter_comum.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <utility>

#include "core/operador.h"
#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "fiscalprinter/driver/impressora_fake_teste.h"
#include "platform/text.h"
#include "support/fake_schalter.h"
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter::testing {
namespace schalter_casos {

using test::DadosSchalter;
using test::ImpressoraFake;
using test::RespostaFake;

std::string HexSch(const std::string& bytes) { return platform::BytesToHex(bytes); }

// An answer that carries a return code and no data, for commands that are refused or merely
// acknowledged.
RespostaFake CodigoSch(const std::string& codigo) {
  RespostaFake r;
  r.Retorno = codigo;
  return r;
}
RespostaFake DadosSch(const std::string& dados) {
  RespostaFake r;
  r.Campos = {dados};
  return r;
}

// The count of hundredths the families write and read: halves to even, and a value whose count
// does not fit 64 bits refused rather than converted into another number.
TEST(SchalterQuadro, CountsOfHundredthsFitSixtyFourBits) {
  // 12.345 in hundredths is 1234.5, a tie that goes to the even 1234; in the same way -0.5 goes to
  // 0 and not to -1.
  EXPECT_EQ(SchInteiro(12.345, 2), 1234);
  EXPECT_EQ(SchInteiro(-0.5, 0), 0);
  // The count is odd and above 2^53, where doubles are spaced by 2, so a multiplication carried
  // out in plain double could not give it.
  EXPECT_EQ(SchInteiro(92233720368547.75, 2), 9223372036854775);
  // The first value stands for 9223372036854775808 hundredths, one more than a signed 64-bit
  // integer holds. NaN is listed apart because it compares false with both limits.
  for (double fora : {92233720368547758.08, -1e300, std::nan("")})
    EXPECT_THROW(SchInteiro(fora, 2), platform::EConvertError) << fora;
}

TEST(SchalterQuadro, FramesAndChecksums) {
  ComponenteTeste componente;
  DUVIvUZESchalter driver(&componente);
  // A common command becomes 1Bh, 66h, its bytes and a check byte that brings the sum to a
  // multiple of 256. For DF 20 20 the sum is 416, which leaves 160, so the check byte is 96 = 60h.
  // The text line beginning with "n" has neither 66h nor a check byte and ends in 0Dh, and an
  // empty command stays empty.
  const std::pair<std::string, std::string> casos[] = {
      {"\xDF  ", "1B66DF202060"},
      {"nLINHA 1", "1B6E4C494E48412031" "0D"},
      {"\x7F", "1B667F00"},  // 1Bh + 66h + 7Fh folds to 256
      {"\x80", "1B6680FF"},  // ... and 1Bh + 66h + 80h to 1
      {"", ""},
  };
  for (const auto& [cmd, quadro] : casos) EXPECT_EQ(HexSch(driver.PreparaCmd(cmd)), quadro) << HexSch(cmd);
  EXPECT_EQ(driver.Colunas(), 48);
  EXPECT_EQ(driver.RFDID(), "SC");
  // Parity and handshake are set on the component's device although nothing here activates the
  // driver.
  EXPECT_EQ(componente.device.GetParity(), devices::pEven);
  EXPECT_EQ(componente.device.GetHandShake(), devices::hsRTS_CTS);
}

// Holds one driver and one fake printer for each test, together with the questions the driver puts
// to the operator and the answer it gets back.
class SchalterSerial : public ::testing::Test {
 protected:
  // Connects everything without activating, so that a test can still change the port or the
  // answers that activation depends on. Time-out, pause and retries are cut down to keep provoked
  // failures short.
  void Liga(const std::string& versao) {
    impressora = std::make_unique<ImpressoraFake>(test::CodecSchalter(), test::PerfilSchalter(versao));
    driver = std::make_unique<DUVIvUZESchalter>(&componente);
    componente.device.SetPorta(impressora->Porta());
    componente.driver = driver.get();
    driver->SetTimeOut(1);
    driver->SetIntervaloAposComando(0);
    driver->SetRetentar(false);
    driver->SetLinhasEntreCupons(5);
    driver->SetOperador("CAIXA1");
    // The handler stands in for the operator: it records each question and returns whatever
    // `resposta` holds at that moment, so a test can change the answer between calls.
    core::OperadorPergunta().Set([this](const std::string& texto, const std::string&, core::TOperadorBotoes) {
      perguntas.push_back(texto);
      return resposta;
    });
  }
  void Ativa(const std::string& versao) {
    Liga(versao);
    driver->Ativar();
  }
  void TearDown() override { EncerraNaFake(driver, impressora); }
  // "code:hex of the data" of the commands since `desde`, leaving out status and summary
  // queries, which the waits and the state reads add.
  std::vector<std::string> Enviados(size_t desde) const {
    // Table reads such as E2 stay in the list, and a test that causes them has to drop them
    // itself. The data is appended byte for byte, zeros included, so an expected text with a zero
    // byte needs an explicit length.
    std::vector<std::string> r;
    const auto cmds = impressora->Comandos();
    for (size_t i = desde; i < cmds.size(); ++i)
      if (cmds[i].Codigo != "DF" && cmds[i].Codigo != "E0" && cmds[i].Codigo != "E4")
        r.push_back(cmds[i].Codigo + ":" + cmds[i].Campos[0]);
    return r;
  }
  // Taken before a call, this count is the mark from which Enviados lists the new commands.
  size_t Quantos() const { return impressora->Comandos().size(); }

  // Members are destroyed in reverse order, so the driver goes before the fake and the component
  // it points to.
  ComponenteTeste componente;
  std::unique_ptr<ImpressoraFake> impressora;
  std::unique_ptr<DUVIvUZESchalter> driver;
  std::vector<std::string> perguntas;
  core::TOperadorResposta resposta = core::TOperadorResposta::orSim;
};

TEST_F(SchalterSerial, AnswerCodesFramedAnswersAndPaper) {
  Ativa("3.10");
  EXPECT_EQ(componente.device.GetParity(), devices::pEven);
  EXPECT_EQ(driver->GetNumSerie(), "SC01234567");
  EXPECT_EQ(driver->GetNumVersao(), "3,10");
  const std::string prefixo = "EZUZiECFSemResposta: Erro retornado pela Impressora: Schalter\n\n";
  // A copy of the profile's own good answer with only the check spoiled, so the error can come
  // from nothing else.
  RespostaFake corrompida = test::PerfilSchalter("3.10")["E0"];
  corrompida.Corrompida = true;
  struct Caso {
    std::string codigo;
    RespostaFake r;
    std::string erro;
  };
  // A known code brings its own message, while 200 falls back to the general text with the number
  // in it. Code 27 is 1Bh, the ESC byte itself, and code 0 is success.
  const Caso casos[] = {
      {"E0", corrompida, prefixo + "CheckSum do Retorno não é válido."},
      {"E0", CodigoSch("65"), prefixo + "Comando não permitido com a Impressora EM VENDA."},
      {"E0", CodigoSch("73"), prefixo + "Valor Total de Pagamentos\u201a inferior ao Total da Venda  Erro:(73)"},
      {"E0", CodigoSch("200"), prefixo + "Erro na impressora Schalter (200)"},
      {"EC", CodigoSch("27"), prefixo + "CheckSum do Retorno não é válido."},
      {"EC", CodigoSch("0"), ""},
  };
  for (const auto& c : casos) {
    impressora->RespondeUmaVez(c.codigo, c.r);
    // A lone ESC is an answer where a status byte is awaited, and the start of one elsewhere.
    EXPECT_EQ(ErroECF([&] { c.codigo == "EC" ? driver->PulaLinhas(1) : (void)driver->GetSubTotal(); }), c.erro);
  }
  // The plain reading after all those errors shows that none of them leaves the driver unusable.
  EXPECT_EQ(driver->GetSubTotal().ToDouble(), 0);
  EXPECT_EQ(driver->GetGrandeTotal(), 12345.67);

  // Paper near its end where 73 bytes were awaited: the reading ends at once, nothing waits
  // for the printing, and the paper event raises with nobody handling it.
  impressora->RespondeUmaVez("E0", CodigoSch("81"));
  const size_t antes = Quantos();
  driver->SetAguardaImpressao(true);
  // Waiting for the 73 bytes or for the printing would last the minute's time-out.
  driver->SetTimeOut(60);
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_EQ(ErroECF([&] { driver->GetSubTotal(); }), "EZUZiECFSemPapel: FIM DE PAPEL");
  EXPECT_LT(MsDesde(inicio), kGuardaDeTravaMs);
  driver->SetTimeOut(1);
  // One command more and no other: neither a retry nor a status poll followed the paper code.
  EXPECT_EQ(impressora->Codigos().size(), antes + 1);
  bool avisado = false;
  driver->SetOnErrorSemPapel([&](DUVIvUZEClass&) { avisado = true; });
  impressora->RespondeUmaVez("E0", CodigoSch("81"));
  // With a handler set the same answer raises nothing, and the awaited length ends at the single
  // byte that came.
  EXPECT_EQ(ErroECF([&] { driver->GetSubTotal(); }), "");
  EXPECT_TRUE(avisado);
  EXPECT_EQ(driver->BytesResp(), 1);
}

TEST_F(SchalterSerial, ActivationNeedsASerialPortAndASerialNumber) {
  Liga("3.10");
  componente.device.SetPorta("LPT1");
  EXPECT_EQ(ErroECF([&] { driver->Ativar(); }),
            "EZUZiECFErro: A impressora: Schalter requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  componente.device.SetPorta(impressora->Porta());
  // This answer has a version but no serial number, and it is given once: the first activation
  // fails and leaves the driver inactive, and the next one reads the profile's full answer and
  // succeeds.
  impressora->RespondeUmaVez("E4", DadosSch(DadosSchalter(53, {{31, "3.10"}})));
  EXPECT_EQ(ErroECF([&] { driver->Ativar(); }), "EZUZiECFNaoInicializado: Erro inicializando a impressora Schalter");
  EXPECT_FALSE(driver->Ativo());
  driver->Ativar();
  EXPECT_TRUE(driver->Ativo());
  EXPECT_EQ(driver->GetEstado(), estLivre);
}

TEST_F(SchalterSerial, AVersionThatTimesOutCountsAsOldForThatCallOnly) {
  Ativa("3.10");
  RespostaFake mudo;
  mudo.Silencio = true;
  driver->SetRetentar(false);
  impressora->RespondeUmaVez("E4", mudo);
  EXPECT_EQ(driver->GetNumVersao(), "2,04");
  EXPECT_EQ(driver->GetNumVersao(), "3,10");
  EXPECT_EQ(driver->GetNumVersao(), "3,10");
  // One E4 belongs to the activation, one to the silent try and one to the good reading. The third
  // call sends nothing, so a version that was read is kept, while the 2,04 assumed after the
  // time-out is not.
  EXPECT_EQ(impressora->Codigos(), (std::vector<std::string>{"E4", "E4", "E4"}));
}

TEST_F(SchalterSerial, ItemsByFirmware) {
  struct Caso {
    std::string versao;
    double qtd, preco, desconto;
    std::string tipo, flag;
    std::vector<std::string> enviados;  // or the error
  };
  // The D0 fields up to the quantity: the code in 13 columns after four blanks, then the
  // description in 62 after one more.
  const std::string d0 = "D0:" + std::string(4, ' ') + "7891         " + " " + "ARROZ" + std::string(57, ' ');
  // The digit before the nine-digit price tells its decimals: 2000000150 is 1.50 and 3000001255 is
  // 1.255. Firmware "3" gets the older D6, with the total worked out by the driver (2 x 1234.50 =
  // 2469.00, sent as 0000246900), and "3.1" already gets D0. A 10% discount on 2 x 5.00 goes as a
  // second command worth 1.00. The quantity limit of 99999 is itself accepted.
  const Caso casos[] = {
      {"3.10", 99999, 1, 0, "%", "D", {d0 + "0099999xUN" + std::string(9, ' ') + "2000000100T00"}},
      {"3.10", 99999.001, 1, 0, "%", "D", {"EZUZiECFCMDInvalido: Quantidade deve ser inferior a 99999."}},
      {"3.10", 1.5, 1.5, 0, "%", "D", {d0 + "00001,5xUN" + std::string(9, ' ') + "2000000150T00"}},
      {"3.10", 1, 1.255, 0, "%", "D", {d0 + "0000001xUN" + std::string(9, ' ') + "3000001255T00"}},
      {"3.1", 1, 1, 0, "%", "D", {d0 + "0000001xUN" + std::string(9, ' ') + "2000000100T00"}},
      {"3", 2, 1234.5, 0, "%", "D",
       {"D6:7891      ARROZ" + std::string(43, ' ') + "     2,00  1.234,50" + "0000246900" + "T00"}},
      {"3.10", 2, 5, 10, "%", "D",
       {d0 + "0000002xUN" + std::string(9, ' ') + "2000000500T00",
        "D3:" + std::string("\x03 \x00", 3) + std::string(65, ' ') + "000000100"}},
      {"3.10", 1, 5, 1, "$", "A", {"EZUZiECFCMDInvalido: ECF Schalter não permite Acréscimo por Item"}},
  };
  for (const auto& c : casos) {
    Ativa(c.versao);
    const size_t antes = Quantos();
    const std::string erro = ErroECF([&] {
      driver->VendeItem("7891", "ARROZ", "T00", Pdv(c.qtd), Pdv(c.preco), Pdv(c.desconto), "UN", c.tipo, c.flag, 0);
    });
    if (!erro.empty()) {
      EXPECT_EQ(std::vector<std::string>{erro}, c.enviados) << c.qtd;
      // The refusal comes before anything is sent, so no item is left half registered.
      EXPECT_EQ(Quantos(), antes);
    } else {
      EXPECT_EQ(Enviados(antes), c.enviados) << c.versao << " " << c.qtd << " " << c.preco;
    }
    // The driver is dropped before the fake whose port it uses; Ativa then builds a new pair.
    driver.reset();
    impressora.reset();
  }
}

TEST_F(SchalterSerial, CancellingInPaymentPaysTheRestInCashFirst) {
  Ativa("3.10");
  driver->SubtotalizaCupom(0_pdv, "");
  driver->EfetuaPagamento("01", 10_pdv, "", false, 0);
  EXPECT_EQ(driver->GetEstado(), estPagamento);
  // A lasting answer, as the state may be read several times during the cancellation. The total of
  // 30,00 less the 10 already paid leaves the 20.00 that goes out as 0000002000.
  impressora->Responde("E0", DadosSch(DadosSchalter(73, {{8, "1"}, {9, "000125"}, {31, "30,00"}})));
  const size_t antes = Quantos();
  driver->CancelaCupom(0);
  const std::string op = "CAIXA1  ";
  std::vector<std::string> esperados{"D5:" + std::string("\x00\x01\x00", 3) + std::string(10, ' ') + "00" + "0000002000",
                                     "6E:" + std::string("CUPOM SERA CANCELADO") + std::string(28, ' '),
                                     "06:  " + op, "C7:  " + op, "EC:105"};
  auto enviados = Enviados(antes);
  // The payment-form table is read to find the cash form.
  std::erase_if(enviados, [](const std::string& e) { return e.rfind("E2", 0) == 0; });
  EXPECT_EQ(enviados, esperados);
  EXPECT_FALSE(driver->EmPagamento());
  EXPECT_EQ(driver->GetTotalPago(), 0);

  const size_t depois = Quantos();
  // Zero lines stands for the number set between coupons: the 5 from Liga appears in 105, sent as
  // three digits and not as one byte.
  driver->PulaLinhas(0);
  EXPECT_EQ(Enviados(depois), std::vector<std::string>{"EC:105"});
  EXPECT_EQ(HexSch(impressora->Comandos().back().Campos[0]), "313035");
}

TEST_F(SchalterSerial, CountersTaxCodesAndRateTable) {
  Ativa("3.10");
  EXPECT_EQ(driver->GetNumCupom(), "000124");
  EXPECT_EQ(driver->GetNumECF(), "0001");
  EXPECT_EQ(driver->GetNumCRZ(), "0010");
  EXPECT_EQ(driver->GetNumCRO(), "0002");
  EXPECT_EQ(driver->GetVendaBruta(), 1234.56);
  EXPECT_EQ(driver->GetCNPJ(), "12.345.678/0001-90");
  EXPECT_EQ(driver->GetNumLoja(), "0007");
  EXPECT_EQ(core::FormatDateTime("dd/mm/yyyy hh:nn:ss", driver->GetDataHora()), "15/03/2024 10:30:00");
  EXPECT_EQ(core::FormatDateTime("dd/mm/yyyy", driver->GetDataMovimento()), "14/03/2024");

  // An unreadable Z counter raises; the X-reading cache goes with a Z reduction.
  driver->ReducaoZ(0);
  impressora->RespondeUmaVez("12", DadosSch(DadosSchalter(748, {{4, "0001"}})));
  // The number reported is one less than the one in the answer: 0001 gives 0000.
  EXPECT_EQ(driver->GetNumCRZ(), "0000");
  driver->ReducaoZ(0);
  impressora->RespondeUmaVez("12", DadosSch(DadosSchalter(748, {{4, "ABCD"}})));
  EXPECT_NE(ErroECF([&] { driver->GetNumCRZ(); }), "");

  // The lookup returns no rate for "F" but still rewrites the caller's text with the printer's
  // code, which depends on the firmware: 12 for 2.04 and 16 for 3.10.
  for (const auto& [versao, codigo] : {std::pair<std::string, std::string>{"2.04", "12"}, {"3.10", "16"}}) {
    driver.reset();
    impressora.reset();
    Ativa(versao);
    std::string aliquota = "F";
    EXPECT_EQ(driver->AchaICMSAliquota(aliquota), nullptr);
    EXPECT_EQ(aliquota, codigo);
  }

  // Sixteen rates fill the table.
  for (int n = 2; n <= 15; ++n) {
    char codigo[8];
    std::snprintf(codigo, sizeof codigo, "E1%02d", n);
    impressora->Responde(codigo, DadosSch(DadosSchalter(42, {{4, "T"}, {5, "07,00"}})));
  }
  EXPECT_EQ(ErroECF([&] { driver->ProgramaAliquota(platform::Decimal::Parse("12"), 'T', ""); }),
            "EZUZiECFErro: Não há espaço para programar novas Aliquotas");
}

TEST_F(SchalterSerial, ProgrammingRatesAndReceiptKinds) {
  Ativa("3.10");
  // A rate of 00,00 marks a position as free, so here the whole table is.
  for (int n = 0; n <= 15; ++n) {
    char codigo[8];
    std::snprintf(codigo, sizeof codigo, "E1%02d", n);
    impressora->Responde(codigo, DadosSch(DadosSchalter(42, {{4, "T"}, {5, "00,00"}})));
  }
  const size_t antes = Quantos();
  driver->ProgramaAliquota(platform::Decimal::Parse("18"), 't', "");
  // The table is read first, then the rate goes to the first free position.
  EXPECT_EQ(Quantos() - antes, 17u);
  // Fio holds the traffic of both directions; keeping only what the fake received leaves the
  // driver's last frame.
  std::string ultimo;
  for (const auto& p : impressora->Fio())
    if (p.Recebido) ultimo = HexSch(p.Bytes);
  // After 1Bh, 66h and the command 22h come position "00", the letter made upper case and "1800"
  // for 18%. The bytes before the check add up to 544, which leaves 32, and 256 - 32 = 224 = E0h.
  EXPECT_EQ(ultimo, "1B662230305431383030E0");

  impressora->Responde("E203", DadosSch(DadosSchalter(48, {{4, "S"}, {5, "S"}, {6, "TICKET"}})));
  struct Caso {
    std::string tipo;
    core::TOperadorResposta resposta;
    std::string enviado, erro;
    size_t perguntas;
  };
  // V03 points at the payment form scripted just above and asks one question, and No stops the
  // programming. V00 and the empty type ask nothing, so the No prepared for them has no effect.
  const Caso casos[] = {
      {"V03", core::TOperadorResposta::orSim, "NNNNS03", "", 1},
      {"V03", core::TOperadorResposta::orNao, "", "EZUZiECFErro: Programaçao de Comprovante não Fiscal cancelada", 1},
      {"", core::TOperadorResposta::orNao, "SSSNN-1", "", 0},
      {"V00", core::TOperadorResposta::orNao, "NNNNS00", "", 0},
  };
  for (const auto& c : casos) {
    perguntas.clear();
    resposta = c.resposta;
    const size_t inicio = Quantos();
    std::string descricao = "TROCO";
    EXPECT_EQ(ErroECF([&] { driver->ProgramaComprovanteNaoFiscal(descricao, c.tipo, ""); }), c.erro) << c.tipo;
    EXPECT_EQ(perguntas.size(), c.perguntas) << c.tipo;
    const auto enviados = Enviados(inicio);
    if (c.enviado.empty()) {
      // Table reads may come before the refusal; what must not appear is the programming command
      // 23.
      EXPECT_TRUE(enviados.empty() || enviados.back().rfind("23:", 0) != 0);
    } else {
      ASSERT_FALSE(enviados.empty());
      EXPECT_EQ(enviados.back(), "23:01" + std::string("TROCO") + std::string(15 + 20, ' ') + c.enviado) << c.tipo;
    }
  }
}

TEST_F(SchalterSerial, RefusedConsumerIdentificationOnOpening) {
  Ativa("3.10");
  componente.device.SetTimeOut(1);
  driver->Consumidor().AtribuiConsumidor("12345678901", "", "");
  // The printer refuses the identification but its coupon can be read: the coupon is open.
  impressora->RespondeUmaVez("05", CodigoSch("136"));
  EXPECT_EQ(ErroECF([&] { driver->AbreCupom(); }), "");
  // The wait for the coupon must leave the device's own time-out as it was.
  EXPECT_EQ(componente.device.GetTimeOut(), 1);
  const auto cmds = impressora->Comandos();
  bool cpf = false;
  for (const auto& c : cmds)
    if (c.Codigo == "05") cpf = c.Campos[0] == "  " + std::string(18, ' ') + "12345678901";
  EXPECT_TRUE(cpf);

  // Nor can its coupon be read: after the device's time-out the identification's error stands.
  impressora->RespondeUmaVez("05", CodigoSch("136"));
  // Lasting, so that each further reading of the coupon fails too and only the time-out ends the
  // wait.
  impressora->Responde("E0", CodigoSch("2"));
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_EQ(ErroECF([&] { driver->AbreCupom(); }),
            "EZUZiECFSemResposta: Erro retornado pela Impressora: Schalter\n\nParâmetros de Venda de Produtos errados (136)");
  EXPECT_LT(MsDesde(inicio), kGuardaDeTravaMs);
}

TEST_F(SchalterSerial, FiscalMemoryReturnedAsTextEndsAtEOT) {
  Ativa("3.10");
  RespostaFake texto;
  texto.Campos = {"LEITURA\nDA MEMORIA\nFIM"};
  impressora->Responde("15", texto);
  std::vector<std::string> linhas;
  driver->LeituraMemoriaFiscalSerial(1, 3, linhas, false);
  // The closing 04h byte is not stripped: it stays at the end of the last line.
  EXPECT_EQ(linhas, (std::vector<std::string>{"LEITURA", "DA MEMORIA", "FIM\x04"}));
  // The range goes as two four-digit numbers, 0001 and 0003, after a 04h byte and twelve zeros.
  EXPECT_EQ(HexSch(impressora->Comandos().back().Campos[0]), HexSch("\x04" + std::string(12, '0') + "00010003"));
}

}  // namespace schalter_casos
}  // namespace vx::fiscalprinter::testing
