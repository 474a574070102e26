/*
 * Checks the Epson driver in three settings: on its own, where frames, answers and tags are
 * compared byte by byte; over a serial port, against ImpressoraFake; and through a library made by
 * FakeVendorLibrary. A command is prepared with SetComando and the AddParam calls, EnviaComando
 * sends it, and EpsonResposta then holds the parsed answer. Two fixtures tie the driver to a
 * ComponenteTeste, whose device gives it the port. A typical test queues the fake's answers,
 * activates the driver, and compares the codes, fields or calls that the fake recorded.
 */
#include "fiscalprinter/drivers/epson/epson.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "core/functions.h"
#include "core/operador.h"
#include "fiscalprinter/component/ecf.h"
#include "fiscalprinter/registro.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "platform/text.h"
#include "support/fake_ecf.h"
#include "support/fake_vendor_library.h"
#include "support/test_support.h"
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter::testing {
namespace {

using test::ImpressoraFake;
using test::RespostaFake;

std::string Hex(const std::string& bytes) { return platform::BytesToHex(bytes); }
// EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that returns a
// value. On bad hex the test is marked failed and goes on with whatever was decoded.
std::string Bytes(const std::string& hex) {
  std::string b;
  EXPECT_TRUE(platform::HexToBytes(hex, b)) << hex;
  return b;
}

TEST(EpsonRegistro, AStandInGivesBackTheDriverItReplaced) {
  RegistraFiscalPrinter();
  const TFabricaDriverECF epson = RegistraDriverECF(ecfEpson, [](IZUZiECFComponente* owner) {
    return std::make_unique<DUVIvUZEClass>(owner);
  });
  ASSERT_TRUE(epson);
  ComponenteTeste componente(false);
  EXPECT_NE(dynamic_cast<DUVIvUZEEpson*>(epson(&componente).get()), nullptr);
  const TFabricaDriverECF substituto = RegistraDriverECF(ecfEpson, epson);
  ASSERT_TRUE(substituto);
  EXPECT_EQ(dynamic_cast<DUVIvUZEEpson*>(substituto(&componente).get()), nullptr);
  EXPECT_FALSE(RegistraDriverECF(ecfECFVirtual, nullptr));
}

// --- frames, without a printer -----------------------------------------------------------------

TEST(EpsonQuadro, CommandFramesAndAnswerFields) {
  ComponenteTeste componente(false);
  DUVIvUZEEpson driver(&componente);
  auto& cmd = driver.EpsonComando();
  struct Caso {
    const char* nome;
    std::function<std::string()> monta;
    std::string esperado;
  };
  // The cases share one command object and run in this order. Each begins with SetComando, which
  // drops the previous parameters and advances the sequence. In the first frame the 02h inside the
  // code 0A02 goes as 1B 02, FS (1Ch) precedes the extension 0000, and ETX closes it. The checksum
  // is the sum of the bytes from STX to ETX, escapes included: 02+82+0A+1B+02+1C+00+00+03 = CAh,
  // written as the text 00CA. In the second, the last 03 of the five bytes is the ETX itself.
  const Caso casos[] = {
      {"first frame of a new driver", [&] { cmd.SetComando("0A02"); return cmd.GetFrameEnvio(); },
       "02820A1B021C0000" "03" + Hex("00CA")},
      {"parameter byte 03h is escaped", [&] { cmd.SetComando("0001"); cmd.AddParamString("a\x03"); return cmd.GetFrameEnvio().substr(7, 5); },
       "1C611B0303"},
      {"numbers, flags, dates", [&] {
         // The library text carries no STX, sequence or checksum, just code, extension and fields
         // joined by '|'. With two decimals 0.125 becomes 12.5 and then 12; with none, 3.5 becomes
         // 4. True goes as S and the date as day, month, year.
         cmd.SetComando("0A02");
         cmd.AddParamDouble(2, 0.125_pdv);  // ties go to the even integer
         cmd.AddParamDouble(0, 3.5_pdv);
         cmd.AddParamBool(true);
         cmd.AddParamDateTime('D', platform::EncodeDate(2024, 2, 9));
         return cmd.GetFrameEnvioDLL(); },
       Hex("0A02|0000|12|4|S|09022024")},
      {"library text: '|' inside a field goes as '/'", [&] {
         cmd.SetComando("0A02");
         cmd.AddParamString("12|34");
         cmd.AddParamString("\x1C");
         return cmd.GetFrameEnvioDLL(); },
       Hex("0A02|0000|12/34|\x1C")},
  };
  for (const auto& c : casos) EXPECT_EQ(Hex(c.monta()), c.esperado) << c.nome;

  // The sequence runs to 255 and goes on at 129.
  while (cmd.Seq() != 255) cmd.SetComando("0001");
  cmd.SetComando("0001");
  EXPECT_EQ(cmd.Seq(), 129);
  // The code needs four hex digits and the extension is checked too; both are refused when set,
  // before a frame can be built.
  EXPECT_THROW(cmd.SetComando("0A0"), EZUZiECFErro);
  EXPECT_THROW(cmd.SetExtensao("X"), EZUZiECFErro);

  // An answer field holding 1Bh 1Ch keeps the FS as data; an empty fifth field goes.
  auto& r = driver.EpsonResposta();
  // After STX and the sequence 83h come printer status 0080, fiscal status 0001, then 0A02, and
  // only then the return code 0000. Retorno must therefore take the fourth field and not the
  // third.
  std::string q = Bytes("02830080" "1C" "0001" "1C" "0A02" "1C" "0000" "1C" "1C" "61" "1B1C" "62" "1C" "63" "03");
  r.SetResposta(q + EpsonCheckSum(q));
  EXPECT_EQ(r.Seq(), 0x83);
  EXPECT_EQ(r.StatusPrinter(), 0x80);
  EXPECT_EQ(r.StatusFiscal(), 1);
  EXPECT_EQ(r.Retorno(), "0000");
  // The literal is split after \x1C because the hex escape would otherwise swallow the b as
  // another digit.
  EXPECT_EQ(r.Params(), (std::vector<std::string>{"a\x1C" "b", "c"}));

  // A malformed answer and the message it must raise.
  struct Ruim {
    std::string quadro;
    const char* erro;
  };
  // The order of the checks shows here. The first frame also has a wrong checksum, since X
  // replaced the STX after it was computed, yet the STX error is the one reported. With only two
  // characters after the ETX, the ETX is not where the four checksum digits require it. The last
  // frame has a correct checksum but too few fields; its length is given as 6 because it contains
  // zero bytes.
  const Ruim ruins[] = {
      {"X" + q.substr(1) + EpsonCheckSum(q), "Resposta inválida. Não inicia com STX (02)"},
      {q + "00", "Resposta inválida. Não finaliza com ETX (03)"},
      {q + "0000", "Resposta inválida. CheckSum da Resposta não está correto."},
      {std::string("\x02\x83\x00\x1C\x00\x03", 6) + EpsonCheckSum(std::string("\x02\x83\x00\x1C\x00\x03", 6)),
       "Resposta Incompleta"},
  };
  for (const auto& c : ruins) {
    try {
      r.SetResposta(c.quadro);
      ADD_FAILURE() << c.erro;
    } catch (const EZUZiECFErro& e) {
      EXPECT_EQ(e.Message(), c.erro);
    }
  }
  // The same frame with the wrong checksum that was refused above is accepted once checking is
  // off.
  driver.SetVerificaChecksum(false);
  EXPECT_NO_THROW(r.SetResposta(q + "0000"));

  // A library answer: status, "|:|", fields.
  r.SetResposta("00000000008000010a02|:|7|x|");
  EXPECT_EQ(r.Retorno(), "0A02");
  EXPECT_EQ(r.StatusPrinter(), 0x80);
  EXPECT_EQ(r.Params(), (std::vector<std::string>{"7", "x"}));
  EXPECT_EQ(r.GetDescRetorno(), "Operação não permitida após registro de pagamentos.s");
}

TEST(EpsonQuadro, RawCommandTextAndReturnCodeTexts) {
  ComponenteTeste componente(false);
  DUVIvUZEEpson driver(&componente);
  // PreparaCmd takes the whole command as one text. Without an extension it fills in 0000;
  // otherwise FS separates code, extension and parameters.
  driver.PreparaCmd("0802");
  EXPECT_EQ(Hex(driver.EpsonComando().GetFrameEnvioDLL()), Hex("0802|0000"));
  // Split after each \x1C, since the digits and the A that follow would be read as part of the
  // escape.
  driver.PreparaCmd("0E01\x1C" "0002\x1C" "A");
  EXPECT_EQ(driver.EpsonComando().GetFrameEnvioDLL(), "0E01|0002|A");
  EXPECT_THROW(driver.PreparaCmd(""), EZUZiECFErro);
  EXPECT_EQ(DescricaoRetornoEpson(0, 0), "");
  EXPECT_EQ(DescricaoRetornoEpson(0x01, 0x09), "Exceço de intervenções.");
  EXPECT_EQ(DescricaoRetornoEpson(0x01, 0x04), "Erro desconhecido.");  // not listed: never success
}

TEST(EpsonTags, AttributesBelongToEachDriver) {
  ComponenteTeste c1(false), c2(false);
  DUVIvUZEEpson a(&c1), b(&c2);
  struct Caso {
    DUVIvUZEEpson* driver;
    const char* tag;
    std::string esperado;
  };
  // Order matters, because each tag changes the attributes its driver holds. On driver a, 01h plus
  // 04h gives 05h, closing the first leaves 04h, and closing the last sends 20h. Driver b, touched
  // in between, still answers with 04h alone. An unknown tag gives no bytes, and tag names ignore
  // case.
  const Caso casos[] = {
      {&a, "<n>", "\x1B\x01"}, {&a, "<e>", "\x1B\x05"},
      {&b, "<e>", "\x1B\x04"},  // the other driver's bold stays its own
      {&a, "</n>", "\x1B\x04"}, {&a, "</e>", "\x1B\x20"}, {&a, "<b>", ""}, {&a, "<S>", "\x1B\x02"},
  };
  for (const auto& c : casos) EXPECT_EQ(Hex(c.driver->TraduzirTag(c.tag)), Hex(c.esperado)) << c.tag;

  // Sizes outside the range are adjusted rather than refused. Here the second value 0 becomes 20h
  // and the third value 9 becomes 6; in the next call 300 becomes FFh and 1 becomes 2. The flag
  // shows as the digit 2 when true and 0 when false.
  c1.barras = {true, 0, 9, 0};
  EXPECT_EQ(Hex(a.TraduzirTagBloco("<ean13>", "789")), Hex(std::string("\x1B\x80" "C\x20\x06" "20789", 10)));
  // The text gets the prefix {B and a closing zero byte, so the expected string needs its explicit
  // length of 12.
  EXPECT_EQ(Hex(EpsonTraduzirTagBloco("<code128>", "12", {false, 300, 1, 0}, true)),
            Hex(std::string("\x1B\x80I\xFF\x02" "00{B12\0", 12)));
  EXPECT_EQ(Hex(a.TraduzirTagBloco("<qrcode>", "abc")), Hex(std::string("\x1B@\xB1\x03\x00" "2\x03" "0abc", 11)));
  // An unknown block tag leaves the content as it was, without the tag.
  EXPECT_EQ(a.TraduzirTagBloco("<xyz>", "abc"), "abc");
}

// --- against the fake printer ------------------------------------------------------------------

class EpsonSerial : public ::testing::Test {
 protected:
  void SetUp() override {
    driver = std::make_unique<DUVIvUZEEpson>(&componente);
    componente.device.SetPorta(impressora.Porta());
    // A raw pointer; the fixture's unique_ptr keeps the ownership.
    componente.driver = driver.get();
    // Short waits keep the tests with a silent printer quick.
    driver->SetTimeOut(1);
    driver->SetIntervaloAposComando(0);
  }
  void TearDown() override {
    // The operator's question handler is shared beyond this fixture, and a test may have set one
    // that captures its own locals. It must go before the next test runs.
    core::OperadorPergunta().Reset();
    // The driver is destroyed before the fake's errors are read, so the port is no longer in use
    // by then.
    driver.reset();
    EXPECT_EQ(impressora.Erros(), std::vector<std::string>{});
    if (HasFailure()) std::cerr << "wire:\n" << impressora.FioHex();
  }
  // Sends a command of no parameters; the error text, empty on success.
  std::string Envia(const std::string& codigo) {
    try {
      // Advances the sequence, so each call of Envia sends a new frame, unlike a retry inside
      // EnviaComando.
      driver->EpsonComando().SetComando(codigo);
      driver->EnviaComando("");
      return "";
    } catch (const EZUZiECFErro& e) {
      return e.ClassName() + ": " + e.Message();
    }
  }
  // What the driver sent after its last frame, once `n` bytes of it reached the printer.
  std::string DepoisDoQuadro(size_t n) const {
    // Rebuilding the frame does not advance the sequence, so these are the bytes that were sent.
    const std::string frame = driver->EpsonComando().GetFrameEnvio();
    std::string depois;
    // The driver may return before its last byte has reached the fake, so the wire is read again
    // up to 100 times, 10 ms apart. On running out it returns what did arrive, and the comparison
    // in the caller fails.
    for (int i = 0; i < 100; ++i) {
      const std::string r = Recebido();
      // Searches from the end, as a retry sends the same frame more than once and only the bytes
      // after the last copy count.
      const size_t p = r.rfind(frame);
      depois = p == std::string::npos ? "" : r.substr(p + frame.size());
      if (depois.size() >= n) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return depois;
  }
  std::string Recebido() const {
    std::string r;
    // The wire log mixes both directions; Recebido marks what the printer received, that is, what
    // the driver sent.
    for (const auto& p : impressora.Fio())
      if (p.Recebido) r += p.Bytes;
    return r;
  }

  ComponenteTeste componente;
  ImpressoraFake impressora{test::CodecEpson(), test::PerfilEpsonSaudavel()};
  std::unique_ptr<DUVIvUZEEpson> driver;
};

TEST_F(EpsonSerial, ActivationIdentifiesThePrinter) {
  driver->Ativar();
  // The order matters as well as the set: the library tests script their identification answers
  // line by line in this same sequence.
  EXPECT_EQ(impressora.Codigos(), (std::vector<std::string>{"0905", "0585", "090A", "0402"}));
  EXPECT_EQ(driver->Colunas(), 56);
  EXPECT_EQ(driver->DecimaisQtd(), 3);
  EXPECT_EQ(driver->DecimaisPreco(), 2);
  EXPECT_FALSE(driver->IsFBIII());
  EXPECT_EQ(driver->GetSubModeloECF(), "TM-T81 FBII");
  // No speed was set in this test, so 38400 is where the driver starts by itself.
  EXPECT_EQ(impressora.Comandos().front().Linha.Baud, 38400);
}

TEST_F(EpsonSerial, AnswersBehindBusyForeignOrCorruptBlocksAreTaken) {
  driver->Ativar();
  struct Caso {
    const char* nome;
    RespostaFake resposta;
    bool semChecksum;
    std::string enviadoPeloDriver;  // what the driver must have sent after the frame
  };
  // Starts from an ordinary answer with the field 42 and lets each case spoil one thing, so the
  // same field is expected in every case.
  auto resposta = [](auto ajuste) {
    RespostaFake r;
    r.Campos = {"42"};
    ajuste(r);
    return r;
  };
  // 06h acknowledges a block and 15h asks for it again. Two busy blocks earn no byte of their own,
  // so a single 06h is sent. A block of another sequence is acknowledged and skipped, giving two.
  // A corrupt copy gets 15h and its repetition 06h; with checking off the first copy is taken at
  // once.
  const Caso casos[] = {
      {"two busy blocks", resposta([](RespostaFake& r) { r.Ocupado = 2; }), false, "\x06"},
      {"a block of another sequence", resposta([](RespostaFake& r) { r.SequenciaEstranha = true; }), false, "\x06\x06"},
      {"a corrupt first copy", resposta([](RespostaFake& r) { r.Corrompida = true; }), false, "\x15\x06"},
      {"a corrupt copy, checksum not checked", resposta([](RespostaFake& r) { r.Corrompida = true; }), true, "\x06"},
      {"a slow printer", resposta([](RespostaFake& r) { r.PausaMs = 300; }), false, "\x06"},
  };
  for (const auto& c : casos) {
    // Set for every case, so the one without checking does not affect those after it.
    driver->SetVerificaChecksum(!c.semChecksum);
    // Applies to one command only; after it the fake goes back to its normal answers.
    impressora.RespondeUmaVez("0903", c.resposta);
    EXPECT_EQ(Envia("0903"), "") << c.nome;
    EXPECT_EQ(driver->EpsonResposta().Params(), std::vector<std::string>{"42"}) << c.nome;
    EXPECT_EQ(Hex(DepoisDoQuadro(c.enviadoPeloDriver.size())), Hex(c.enviadoPeloDriver)) << c.nome;
  }
}

TEST_F(EpsonSerial, ReturnCodesBecomeThePrintersErrors) {
  driver->Ativar();
  struct Caso {
    const char* retorno;
    std::string erro;
  };
  // A code is an error even when it has no text of its own: 0104 is reported as unknown instead of
  // passing as success. 0304 alone gets the separate out-of-paper class, while 0305, low paper,
  // stays a general refusal.
  const Caso casos[] = {
      {"0101", "EZUZiECFSemResposta: Erro retornado pela Impressora: Epson\r\n\r\nErro: 0101 - Comando inválido para estado atual."},
      {"0305", "EZUZiECFSemResposta: Erro retornado pela Impressora: Epson\r\n\r\nErro: 0305 - Pouco papel disponível."},
      {"0104", "EZUZiECFSemResposta: Erro retornado pela Impressora: Epson\r\n\r\nErro: 0104 - Erro desconhecido."},
      {"0304", "EZUZiECFSemPapel: FIM DE PAPEL"},
      {"0000", ""},
  };
  for (const auto& c : casos) {
    RespostaFake r;
    r.Retorno = c.retorno;
    impressora.RespondeUmaVez("0A01", r);
    EXPECT_EQ(Envia("0A01"), c.erro) << c.retorno;
  }
}

TEST_F(EpsonSerial, NoAcknowledgementAsksTheOperatorAndRetriesTheSameFrame) {
  driver->Ativar();
  // Silence means that not even the acknowledgement of the frame arrives.
  RespostaFake mudo;
  mudo.Silencio = true;
  impressora.RespondeUmaVez("0001", mudo);
  EXPECT_EQ(Envia("0001"), "EZUZiECFSemResposta: Impressora Epson não responde (ACK = 0)");  // nobody there: No

  std::vector<std::string> perguntas;
  core::OperadorPergunta().Set([&](const std::string& texto, const std::string&, core::TOperadorBotoes) {
    perguntas.push_back(texto);
    return core::TOperadorResposta::orSim;
  });
  // Silent once, so the operator's single Yes is enough and the second attempt is answered.
  impressora.RespondeUmaVez("0001", mudo);
  EXPECT_EQ(Envia("0001"), "");
  ASSERT_EQ(perguntas.size(), 1u);
  // rfind at position 0 returning 0 means that the question starts with this text; the rest is
  // left free.
  EXPECT_EQ(perguntas[0].rfind("Impressora Epson não responde (ACK = 0)\r\n\r\nSe o problema persistir", 0), 0u);
  const auto cmds = impressora.Comandos();
  ASSERT_GE(cmds.size(), 2u);
  // An equal sequence proves that the frame was repeated and not prepared again, which would have
  // advanced it.
  EXPECT_EQ(cmds[cmds.size() - 1].Seq, cmds[cmds.size() - 2].Seq);
}

TEST_F(EpsonSerial, ActivationSwitchesSpeedOnlyBetween38400And115200) {
  RespostaFake mudo;
  mudo.Silencio = true;
  // Only the first 0905 is ignored. The driver must then repeat it at 115200 and keep that speed,
  // as GetVelocidade shows at the end.
  impressora.RespondeUmaVez("0905", mudo);
  driver->SetVelocidade(38400);
  driver->Ativar();
  const auto cmds = impressora.Comandos();
  ASSERT_GE(cmds.size(), 2u);
  EXPECT_EQ(cmds[0].Codigo + "@" + std::to_string(cmds[0].Linha.Baud), "0905@38400");
  EXPECT_EQ(cmds[1].Codigo + "@" + std::to_string(cmds[1].Linha.Baud), "0905@115200");
  EXPECT_TRUE(driver->Ativo());
  EXPECT_EQ(driver->GetVelocidade(), 115200);
}

TEST_F(EpsonSerial, ActivationAt9600GivesUpAtOnce) {
  RespostaFake mudo;
  mudo.Silencio = true;
  // Responde stays in force, unlike RespondeUmaVez. The single 0905 recorded below therefore means
  // that the driver gave up, not that a later attempt was answered.
  impressora.Responde("0905", mudo);
  driver->SetVelocidade(9600);
  try {
    driver->Ativar();
    FAIL();
  } catch (const EZUZiECFNaoInicializado& e) {
    EXPECT_EQ(e.Message(), "Erro inicializando a impressora Epson\r\nImpressora Epson não responde (ACK = 0)");
  }
  EXPECT_EQ(impressora.Codigos(), std::vector<std::string>{"0905"});
  EXPECT_FALSE(driver->Ativo());
}

TEST(EpsonPorta, OnlySerialOrLibraryPorts) {
  ComponenteTeste componente;
  // The port name is rejected by Ativar, not by the setter, so the message is expected there.
  componente.device.SetPorta("LPT1");
  DUVIvUZEEpson driver(&componente);
  try {
    driver.Ativar();
    FAIL();
  } catch (const EZUZiECFErro& e) {
    EXPECT_EQ(e.Message(), "A impressora: Epson requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
  }
}

// --- through the maker's library ---------------------------------------------------------------

const char* const kStatusOK = "00000000000000000000";

// Runs the driver through a fake library. There is no SetUp: a test must call Prepara before
// Roteiro, because Prepara creates the library. Members are destroyed in reverse order, so the
// driver goes first and the folder holding the library last.
class EpsonBiblioteca : public ::testing::Test {
 protected:
  // The names in omitir are left out of the fake's entry points.
  void Prepara(const std::vector<std::string>& omitir = {}) {
    biblioteca = std::make_unique<test::FakeVendorLibrary>("InterfaceEpson.dll", "interface_epson.c", pasta.Path(), omitir);
    componente.device.SetPorta("DLL");
    // Differs from the 19200 given to the driver below, so the recorded opening call shows which
    // of the two is used.
    componente.device.SetBaud(9600);
    driver = std::make_unique<DUVIvUZEEpson>(&componente);
    componente.driver = driver.get();
    driver->SetPathDLL(pasta.Path());
    driver->SetVelocidade(19200);
  }
  // Identification answers, then the given lines.
  void Roteiro(const std::vector<std::string>& mais) {
    std::string s;
    // One answer for each identification command, in the order 0905, 0585, 090A, 0402. The single
    // S, in fifth place, is what makes ImprimeCheque true, and the FBIII in the last answer makes
    // IsFBIII true.
    for (const char* r : {"56", "3|2", "N|N|N|N|S|N|N|N|N|N|N|N|N|N|N", "EP1|MFD1|x|TM-T900F\\sFBIII|y|01.02"})
      s += std::string("EPSON_Send_From_FileEXX 0 ") + kStatusOK + r + "\n";
    for (const auto& l : mais) s += l + "\n";
    biblioteca->Script(s);
  }
  test::TempDir pasta;
  ComponenteTeste componente;
  std::unique_ptr<test::FakeVendorLibrary> biblioteca;
  std::unique_ptr<DUVIvUZEEpson> driver;
};

TEST_F(EpsonBiblioteca, ActivationOpensTheLibraryPortAndCommandsGoAsText) {
  Prepara();
  // The second line fails with 1 and has a nonzero code in its first eight digits. The driver then
  // reports a sending error and does not look for a return code.
  Roteiro({std::string("EPSON_Send_From_FileEXX 0 ") + kStatusOK + "7",
           "EPSON_Send_From_FileEXX 1 00000001000000000000"});
  driver->Ativar();
  EXPECT_TRUE(driver->UsarDLL());
  EXPECT_TRUE(driver->IsFBIII());
  EXPECT_TRUE(driver->ImprimeCheque());
  EXPECT_EQ(driver->PaginaDeCodigo(), 852);
  driver->EpsonComando().SetComando("0A02");
  driver->EpsonComando().AddParamString("1|2");
  driver->EnviaComando("");
  EXPECT_EQ(driver->EpsonResposta().Params(), std::vector<std::string>{"7"});
  driver->EpsonComando().SetComando("0A03");
  try {
    driver->EnviaComando("");
    ADD_FAILURE();
  } catch (const EZUZiECFSemResposta& e) {
    EXPECT_EQ(e.Message(), "Erro ao enviar comandos para a Impressora Epson ");
  }
  driver->Desativar();
  // Read after Desativar, because closing the port is part of the expected list. The field 1|2 was
  // sent as 1/2, since '|' separates fields in this text, and the port DLL without a number opens
  // as 0.
  EXPECT_EQ(biblioteca->TakeCalls(),
            (std::vector<std::string>{"EPSON_Serial_Abrir_Porta(19200,0)", "EPSON_Config_Habilita_EAD(0)",
                                      "EPSON_Send_From_FileEXX(0905|0000)", "EPSON_Send_From_FileEXX(0585|0000)",
                                      "EPSON_Send_From_FileEXX(090A|0000)", "EPSON_Send_From_FileEXX(0402|0000)",
                                      "EPSON_Send_From_FileEXX(0A02|0000|1/2)", "EPSON_Send_From_FileEXX(0A03|0000)",
                                      "EPSON_Serial_Fechar_Porta()"}));
}

TEST_F(EpsonBiblioteca, AFailedCallWithoutALibraryCodeStillReadsTheAnswer) {
  Prepara();
  // The call returns 5 but the first eight digits are zero, so the return code 0101 in the last
  // four is what the error must carry.
  Roteiro({std::string("EPSON_Send_From_FileEXX 5 0000000000000000") + "0101"});
  driver->Ativar();
  driver->EpsonComando().SetComando("0A02");
  try {
    driver->EnviaComando("");
    ADD_FAILURE();
  } catch (const EZUZiECFSemResposta& e) {
    EXPECT_EQ(e.Message(), "Erro retornado pela Impressora: Epson\r\n\r\nErro: 0101 - Comando inválido para estado atual.");
  }
}

TEST_F(EpsonBiblioteca, AMissingEntryPointIsNamed) {
  Prepara({"EPSON_Send_From_FileEXX"});
  try {
    driver->Ativar();
    FAIL();
  } catch (const EZUZiECFErro& e) {
    EXPECT_EQ(e.Message(), "Erro ao carregar a função:EPSON_Send_From_FileEXX de: InterfaceEpson.dll");
  }
  EXPECT_FALSE(driver->Ativo());
}

TEST_F(EpsonBiblioteca, PortOpenFailureNamesTheCall) {
  Prepara();
  biblioteca->Script("EPSON_Serial_Abrir_Porta 3\n");
  // The digits after DLL become the port number, here 4.
  componente.device.SetPorta("DLL4");
  try {
    driver->Ativar();
    FAIL();
  } catch (const EZUZiECFErro& e) {
    EXPECT_EQ(e.Message(), "Erro: 3 ao abrir a Porta com:\r\nEPSON_Serial_Abrir_Porta(19200, 4)");
  }
}

// --- state, counters, tables, documents, readings and files ------------------------------------

RespostaFake EpsonCampos(std::vector<std::string> campos, uint16_t fiscal = 0, const char* retorno = "0000") {
  RespostaFake r;
  r.Campos = std::move(campos);
  r.StatusFiscal = fiscal;
  r.Retorno = retorno;
  return r;
}

TEST_F(EpsonSerial, StateFollowsTheFiscalWordAndTheAnswers) {
  // Before activation the state is known without asking the printer, so no command may appear on
  // the wire.
  EXPECT_EQ(driver->GetEstado(), estNaoInicializada);
  EXPECT_TRUE(impressora.Codigos().empty());
  driver->Ativar();
  struct Caso {
    uint16_t fiscal;
    std::string campo0, campo10;
    DUVIvUZEEstado esperado;
  };
  // The last digit of the fiscal word picks the kind of document. With 1, field 10 of the 0A0A
  // answer tells sale (1) from payment (2). With 0, the first field of 0810 decides: 0 free, 2
  // blocked, 4 Z required. 4000h lacks a bit that C000h has and gives unknown, as does the
  // unlisted digit 5.
  const Caso casos[] = {
      {0xC001, "0", "1", estVenda},        {0xC001, "0", "2", estPagamento}, {0xC000, "4", "", estRequerZ},
      {0xC000, "0", "", estLivre},         {0xC005, "0", "", estDesconhecido}, {0x4000, "0", "", estDesconhecido},
      {0xC008, "0", "", estNaoFiscal},     {0xC002, "0", "", estRelatorio},  {0xC000, "2", "", estBloqueada},
  };
  for (const auto& c : casos) {
    impressora.RespondeUmaVez("0810", EpsonCampos({c.campo0}, c.fiscal));
    // Eleven fields, because the driver reads the one at index 10.
    std::vector<std::string> a0a(11, "0");
    a0a[10] = c.campo10;
    impressora.RespondeUmaVez("0A0A", EpsonCampos(a0a));
    EXPECT_EQ(driver->GetEstado(), c.esperado) << std::hex << c.fiscal << " " << c.campo0 << " " << c.campo10;
  }
}

TEST_F(EpsonSerial, CountersComeFromOneCachedAnswerUntilADocumentChanges) {
  driver->Ativar();
  auto quantos = [&] {
    // Kept in a variable so that begin and end come from the same vector.
    const auto c = impressora.Codigos();
    return std::count(c.begin(), c.end(), "0907");
  };
  EXPECT_EQ(driver->GetNumCupom(), "000123");
  EXPECT_EQ(driver->GetNumCRZ(), "0012");
  EXPECT_EQ(quantos(), 1);
  // The sale drops the cached 0907 answer. The next read asks once more, although the fake still
  // reports the same number.
  driver->VendeItem("1", "A", "T01", 1_pdv, 1_pdv, 0_pdv, "UN", "%", "D", 0);
  EXPECT_EQ(driver->GetNumCupom(), "000123");
  EXPECT_EQ(quantos(), 2);
}

TEST_F(EpsonSerial, TablesOfRatesAndPaymentForms) {
  driver->Ativar();
  driver->CarregaAliquotas();
  auto aliquotas = driver->GetAliquotas();
  ASSERT_EQ(aliquotas->Count(), 2);
  EXPECT_EQ((*aliquotas)[1]->Indice, "S01");
  EXPECT_EQ((*aliquotas)[1]->Tipo(), 'S');
  EXPECT_DOUBLE_EQ((*aliquotas)[0]->Aliquota.ToDouble(), 18.0);
  struct CasoAliquota {
    std::string entrada, saida;
  };
  // Only the first entry names its type; the others take it from there. AchaICMSAliquota rewrites
  // its argument: 18 is looked up in the loaded table and becomes T01, and codes already in table
  // form stay as they are.
  for (const auto& c : {CasoAliquota{"SN", "NS"}, {"F", "F"}, {"18", "T01"}, {"T01", "T01"}, {"S01", "S01"}}) {
    std::string codigo = c.entrada;
    driver->AchaICMSAliquota(codigo);
    EXPECT_EQ(codigo, c.saida) << c.entrada;
  }
  driver->ProgramaAliquota(platform::Decimal::Parse("18.5"), 'T', "");
  const auto cmds = impressora.Comandos();
  const auto programa = std::find_if(cmds.begin(), cmds.end(), [](const auto& c) { return c.Codigo == "0540"; });
  ASSERT_NE(programa, cmds.end());
  EXPECT_EQ(programa->Extensao, "0000");
  // The rate goes without a decimal point, in hundredths: 18.5 becomes 1850.
  EXPECT_EQ(programa->Campos, std::vector<std::string>{"1850"});

  // Forms 1-3 are taken: the next free number from 2 is 4; with 2-20 taken there is none.
  std::string descricao = "CHEQUE";
  driver->ProgramaFormaPagamento(descricao, true, "");
  const auto forma = impressora.Comandos().back();
  EXPECT_EQ(forma.Codigo + forma.Extensao, "050C0001");
  EXPECT_EQ(forma.Campos, (std::vector<std::string>{"4", "CHEQUE"}));
  // Makes the printer report twenty forms, which fills the table and leaves no number free.
  impressora.RespondeUmaVez("0901", EpsonCampos({"20"}));
  driver->CarregaFormasPagamento();
  EXPECT_EQ(driver->GetFormasPagamentos()->Count(), 20);
  try {
    driver->ProgramaFormaPagamento(descricao, false, "");
    ADD_FAILURE();
  } catch (const EZUZiECFErro& e) {
    EXPECT_EQ(e.Message(), "Não há espaço para programar novas Formas de Pagamento");
  }
  // A printer refusing every number stops after its twenty.
  impressora.Responde("050D", EpsonCampos({}, 0, "090C"));
  driver->CarregaFormasPagamento();
  const auto c = impressora.Codigos();
  // The window is one code longer than the twenty expected, so a twenty-first 050D would be
  // counted and fail the test.
  EXPECT_EQ(std::count(c.end() - 21, c.end(), "050D"), 20);
  EXPECT_EQ(driver->GetFormasPagamentos()->Count(), 0);
}

TEST_F(EpsonSerial, ReductionZKeepsToThePrinterClockAndRecovers) {
  driver->Ativar();
  const platform::TDateTime dezMinutos = platform::EncodeDate(2024, 3, 15) + platform::EncodeTime(12, 10, 0);
  driver->ReducaoZ(dezMinutos);
  auto z = impressora.Comandos().back();
  EXPECT_EQ(z.Codigo + z.Extensao, "08010001");
  // 12:10:00 was asked for but 12:05:00 is sent: the time is limited and not passed on as given.
  EXPECT_EQ(z.Campos, (std::vector<std::string>{"15032024", "120500"}));

  // Refused once. The driver must send 0A18, the command CancelaCupom also uses, and then repeat
  // the Z. A date of 0 goes as empty date and time fields.
  impressora.RespondeUmaVez("0801", EpsonCampos({}, 0, "0102"));
  driver->ReducaoZ(0);
  auto codigos = impressora.Codigos();
  EXPECT_EQ(std::vector<std::string>(codigos.end() - 3, codigos.end()),
            (std::vector<std::string>{"0801", "0A18", "0801"}));
  EXPECT_EQ(impressora.Comandos().back().Campos, (std::vector<std::string>{"", ""}));

  // A Z emitted at 00:10 closed the day before.
  std::vector<std::string> dados(27, "0");
  dados[22] = "16032024";
  dados[23] = "001000";
  dados[25] = "1800";
  dados[26] = "000000005000";
  impressora.Responde("090D", EpsonCampos(dados));
  impressora.RespondeUmaVez("080A", EpsonCampos({"16032024", "235959", "16032024", "001000", "1", "", "", "1"}));
  driver->GetDadosUltimaReducaoZ();
  const auto& rz = driver->DadosReducaoZClass();
  // The record keeps the date part of 23:59:59.999 of the day before.
  EXPECT_EQ(platform::FormatDateTimeBR(rz.DataDoMovimento()), "15/03/2024 00:00:00");
  ASSERT_EQ(rz.ICMS->Count(), 1);
  EXPECT_DOUBLE_EQ((*rz.ICMS)[0]->Total, 50.0);
}

TEST_F(EpsonSerial, RefusalsThatUsedToPassSilentlyOrLoopAreRaised) {
  driver->Ativar();
  // The reading as lines: the refused next part is told, not a truncated list.
  impressora.RespondeUmaVez("0802", EpsonCampos({"X", "S", "LINHA 1"}));
  impressora.RespondeUmaVez("0802", EpsonCampos({}, 0, "0101"));
  std::vector<std::string> linhas;
  EXPECT_THROW(driver->LeituraXSerial(linhas), EZUZiECFSemResposta);
  impressora.RespondeUmaVez("0802", EpsonCampos({"X", "N", "A", "B"}));
  driver->LeituraXSerial(linhas);
  // The lines are replaced, not appended: nothing of the failed reading is left.
  EXPECT_EQ(linhas, (std::vector<std::string>{"A", "B"}));

  // The cancellation asks for the linked receipts' reversal once, then gives the refusal.
  impressora.Responde("0A18", EpsonCampos({}, 0, "0A15"));
  try {
    driver->CancelaCupom(0);
    ADD_FAILURE();
  } catch (const EZUZiECFSemResposta& e) {
    EXPECT_NE(e.Message().find("0A15"), std::string::npos) << e.Message();
  }
  const auto c = impressora.Codigos();
  EXPECT_EQ(std::count(c.begin(), c.end(), "0A18"), 2);
}

TEST_F(EpsonSerial, ChequeLayoutsComeFromTheFileOrTheDefault) {
  // Queued before Ativar because the driver learns during activation whether the cheque unit
  // exists.
  impressora.RespondeUmaVez("090A", EpsonCampos({"N", "N", "N", "N", "S", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N"}));
  driver->Ativar();
  test::TempDir pasta;
  struct Caso {
    std::string arquivo, banco;
    std::vector<std::string> ee18, ee1a;
  };
  const std::string dat = pasta.Path() + "/poscheque.dat";
  // The fifteen numbers of a bank's line are split: the first nine go to EE1A and the last six to
  // EE18, each after a leading 01. Bank 1 matches the entry 001. Bank 237 has no entry and gets
  // the same default as a missing file.
  const Caso casos[] = {
      {"", "1", {"01", "240", "150", "840", "205", "840", "247"},
       {"01", "840", "290", "500", "330", "14", "19", "37", "840", "476"}},
      {"001=100,200,300,400,01,02,03,500,600,700,800,900,910,920,930\n", "1",
       {"01", "700", "800", "900", "910", "920", "930"},
       {"01", "100", "200", "300", "400", "01", "02", "03", "500", "600"}},
      {"001=100,200,300,400,01,02,03,500,600,700,800,900,910,920,930\n", "237",
       {"01", "240", "150", "840", "205", "840", "247"},
       {"01", "840", "290", "500", "330", "14", "19", "37", "840", "476"}},
  };
  for (const auto& c : casos) {
    // Removes the previous case's layout, as an empty arquivo must mean that no file exists.
    std::remove(dat.c_str());
    if (!c.arquivo.empty()) test::WriteFile(dat, c.arquivo);
    driver->SetArquivoPosCheque(dat);
    driver->ImprimeCheque(c.banco, platform::Decimal::Parse("12.5"), "FULANO", "CIDADE", platform::EncodeDate(2024, 3, 15), "");
    const auto cmds = impressora.Comandos();
    ASSERT_GE(cmds.size(), 4u);
    // The cheque ends with four commands: the two layouts, the data, and one more. The amount 12.5
    // goes in hundredths as 1250.
    const auto& ee18 = cmds[cmds.size() - 4];
    const auto& ee1a = cmds[cmds.size() - 3];
    EXPECT_EQ(ee18.Codigo + ee18.Extensao, "EE180000");
    EXPECT_EQ(ee18.Campos, c.ee18) << c.banco;
    EXPECT_EQ(ee1a.Codigo + ee1a.Extensao, "EE1A0001");
    EXPECT_EQ(ee1a.Campos, c.ee1a) << c.banco;
    EXPECT_EQ(cmds[cmds.size() - 2].Campos,
              (std::vector<std::string>{"01", "1250", "FULANO", "CIDADE", "", "", "15032024"}));
  }
}

TEST_F(EpsonSerial, WithoutAChequeUnitTheChequeIsRefused) {
  driver->Ativar();
  const size_t antes = impressora.Comandos().size();
  try {
    driver->ImprimeCheque("1", platform::Decimal::Parse("1"), "A", "B", 0, "");
    ADD_FAILURE();
  } catch (const EZUZiECFCMDInvalido& e) {
    EXPECT_EQ(e.Message(), "Rotina de Impressão de Cheques não implementada para Impressora Epson ");
  }
  EXPECT_THROW(driver->LeituraCMC7(), EZUZiECFCMDInvalido);
  // The refusal comes before anything is sent, so the command count must not move.
  EXPECT_EQ(impressora.Comandos().size(), antes);
}

TEST_F(EpsonSerial, FiscalFilesByReductionCounterGoThroughTheLibraryAndBack) {
  test::TempDir pasta;
  test::FakeVendorLibrary biblioteca("InterfaceEpson.dll", "interface_epson.c", pasta.Path());
  biblioteca.Script("EPSON_Obter_Dados_MF_MFD 0 CONTEUDO\\sCTP\\x0A\n");
  driver->SetPathDLL(pasta.Path());
  driver->Ativar();
  const std::string alvo = pasta.Path() + "/arquivo.txt";
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the last acknowledgement reaches the wire
  const size_t antes = impressora.Fio().size();
  // A range by tpcCOO is refused before the serial port or the library is touched, as the
  // unchanged wire and empty call list show.
  EXPECT_THROW(driver->ArquivoMFD_DLL(1, 12, alvo, {docTodos}, finMF, tpcCOO), EZUZiECFErro);
  EXPECT_EQ(impressora.Fio().size(), antes);
  EXPECT_TRUE(biblioteca.TakeCalls().empty());

  driver->ArquivoMFD_DLL(1, 12, alvo, {docTodos}, finMF, tpcCRZ);
  const auto chamadas = biblioteca.TakeCalls();
  ASSERT_GE(chamadas.size(), 3u);
  const std::string porta = core::TrazSomenteNumeros(impressora.Porta());
  // The library gets the speed of the serial connection and only the digits of the port name.
  EXPECT_EQ(chamadas[0], "EPSON_Serial_Abrir_Porta(38400," + porta + ")");
  // The counters 1 and 12 are padded to four digits. The library writes under a name of its own in
  // the folder, and the content must then be found in alvo.
  EXPECT_EQ(chamadas[2], "EPSON_Obter_Dados_MF_MFD(0001,0012,1,0,1,0," + pasta.Path() + "/ZUZi)");
  EXPECT_EQ(chamadas[3], "EPSON_Serial_Fechar_Porta()");
  EXPECT_EQ(test::ReadFile(alvo), "CONTEUDO CTP\n");
  // After the library closes the port, the driver must have it back: it is still active and a
  // plain command works.
  EXPECT_TRUE(driver->Ativo());
  EXPECT_EQ(Envia("0001"), "");
}

TEST(EpsonArquivos, DocumentSelectionAndLibraryPaths) {
  struct Caso {
    DUVIvUZETipoDocumentoSet docs;
    int32_t esperado;
  };
  // An empty set means all documents, like docTodos alone, but docTodos beside a specific type
  // gives way to it: with docLX the result is 8, not 65535.
  for (const auto& c : {Caso{{docTodos}, 65535}, {{}, 65535}, {{docCF, docRZ}, 3}, {{docTodos, docLX}, 8},
                        {{docCNFCancelamento, docSangria}, 128}})
    EXPECT_EQ(DUVIvUZEEpson::DocumentosToNum(c.docs), c.esperado);
  // Single backslashes are doubled. A path that already contains a doubled one is left whole, even
  // where another stands single, and a path without any does not change.
  EXPECT_EQ(DUVIvUZEEpson::AjustarPathParaDLL(R"(C:\Dados\ZUZi)"), R"(C:\\Dados\\ZUZi)");
  EXPECT_EQ(DUVIvUZEEpson::AjustarPathParaDLL(R"(C:\\Dados\x)"), R"(C:\\Dados\x)");
  EXPECT_EQ(DUVIvUZEEpson::AjustarPathParaDLL("/tmp/ZUZi"), "/tmp/ZUZi");
  // Packs two results into one number: 3256 stands for 3 and 256, and 11000 below for 11 and 0.
  EXPECT_EQ(DUVIvUZEEpson::FinalidadeParaTipo(finSPED) * 1000 + DUVIvUZEEpson::FinalidadeParaSintegra(finSPED), 3256);
  EXPECT_EQ(DUVIvUZEEpson::FinalidadeParaTipo(finNFPTDM) * 1000 + DUVIvUZEEpson::FinalidadeParaSintegra(finNFPTDM),
            11000);
}

}  // namespace
}  // namespace vx::fiscalprinter::testing
