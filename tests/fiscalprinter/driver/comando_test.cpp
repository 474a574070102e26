// The command cycle against a printer played on a pseudo-terminal.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "fiscalprinter/driver/driver_teste.h"
#include "platform/text_encoding.h"
#include "support/core/operador_roteiro.h"
#include "support/escala_tempo.h"
#include "support/pty_peer.h"
#include "support/test_support.h"

namespace vx::fiscalprinter {
namespace {

using testing::ComponenteTeste;
using testing::DriverTeste;
using testing::kGuardaDeTravaMs;
using testing::MsDesde;
using Relogio = std::chrono::steady_clock;

class ComandoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver.SetArqLOG(dir / "ecf.log");
    componente.device.SetPorta(peer.slave());
    driver.SetTimeOut(1);
    driver.SetRetentar(false);
    driver.Ativar();
  }
  // The log as the program wrote it, back in UTF-8.
  std::string Log() { return platform::AnsiToUtf8(test::ReadFile(dir / "ecf.log")); }
  // Answers the next command's frame with `resposta`, each piece after its pause.
  std::thread Impressora(std::vector<std::pair<int, std::string>> pedacos) {
    return std::thread([this, pedacos] {
      for (std::string b = peer.Read(1, static_cast<int>(kGuardaDeTravaMs)); !b.empty() && b != "\x03";
           b = peer.Read(1, static_cast<int>(kGuardaDeTravaMs))) {
      }
      for (const auto& [pausaMs, bytes] : pedacos) {
        std::this_thread::sleep_for(std::chrono::milliseconds(test::Escalado(pausaMs)));
        peer.Write(bytes);
      }
    });
  }

  test::TempDir dir;
  test::PtyPeer peer;
  ComponenteTeste componente;
  DriverTeste driver{&componente};
};

TEST_F(ComandoTest, AnAnswerGoesBackAndBothWaysAreLogged) {
  std::thread impressora = Impressora({{50, "\x02OK\x03"}});
  driver.SetComandoLOG("LeituraX");
  EXPECT_EQ(driver.EnviaComando("LX"), "OK");
  impressora.join();
  EXPECT_EQ(driver.ComandoEnviado(), "\x02LX\x03");
  EXPECT_EQ(driver.ComandoLOG(), "");  // emptied at the end of the command
  EXPECT_FALSE(driver.AguardandoResposta());
  const auto linhas = test::LogEntries(dir / "ecf.log");
  EXPECT_NE(std::find(linhas.begin(), linhas.end(), "LeituraX"), linhas.end());
  EXPECT_NE(std::find(linhas.begin(), linhas.end(), "                TX -> [STX]LX[ETX]"), linhas.end());
  EXPECT_NE(std::find(linhas.begin(), linhas.end(), "    RX <- [STX]OK[ETX]"), linhas.end());
}

// A silent printer: the time-out marker turns into EZUZiECFTimeOut about TimeOut seconds after
// the last byte, with what had arrived logged and the error block written as laid out.
TEST_F(ComandoTest, SilentPrinterTimesOutWithTheErrorBlock) {
  std::thread impressora = Impressora({{0, "\x02" "AB"}});
  const auto inicio = Relogio::now();
  EXPECT_EQ(test::ErrorOf<EZUZiECFTimeOut>([&] { driver.EnviaComando("LX"); }),
            "Impressora Teste não está respondendo");
  const auto ms = MsDesde(inicio);
  impressora.join();
  EXPECT_GE(ms, 900);
  EXPECT_LT(ms, kGuardaDeTravaMs);
  EXPECT_FALSE(driver.AguardandoResposta());
  EXPECT_EQ(driver.RespostaComando(), "\x02" "AB");
  const std::string log = Log();
  EXPECT_NE(log.find(" RespostaComando: [STX]AB\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find(" \r\n----------------- ERRO -----------------\r\nImpressora Teste não está respondendo\r\n"
                     "----------------------------------------\r\n\r\n"),
            std::string::npos)
      << log;
}

// Each byte moves the deadline: an answer trickling in for longer than the time-out is read
// whole; one gap longer than the time-out ends the read. The trickle's gaps are a fifth of
// its time-out, so that a slow machine does not turn them into the silence.
TEST_F(ComandoTest, TheDeadlineSlidesWithEveryByte) {
  struct Caso {
    int timeOut, pausaMs;
    bool completa;
  } casos[] = {{2, 400, true}, {1, 1500, false}};
  for (const auto& c : casos) {
    driver.SetTimeOut(c.timeOut);
    std::vector<std::pair<int, std::string>> pedacos;
    for (char ch : std::string("\x02" "ABCDEFG")) pedacos.emplace_back(c.completa ? c.pausaMs : 100, std::string(1, ch));
    pedacos.emplace_back(c.pausaMs, "\x03");
    std::thread impressora = Impressora(pedacos);
    if (c.completa) {
      EXPECT_EQ(driver.EnviaComando("LX"), "ABCDEFG");
    } else {
      EXPECT_EQ(test::ErrorOf<EZUZiECFTimeOut>([&] { driver.EnviaComando("LX"); }),
                "Impressora Teste não está respondendo");
    }
    impressora.join();
  }
}

// Two threads: the second command is refused with the busy text while the first waits, and
// the first one completes with its own answer.
TEST_F(ComandoTest, ASecondCommandWhileOneWaitsIsRefused) {
  // The printer answers the first command only once the second one was refused.
  driver.SetTimeOut(60);
  std::string primeira;
  std::thread a([&] { primeira = driver.EnviaComando("A"); });
  EXPECT_EQ(peer.Read(3, static_cast<int>(kGuardaDeTravaMs)), "\x02" "A\x03");
  ASSERT_TRUE(driver.AguardandoResposta());
  std::string erro;
  std::thread b([&] { erro = test::ErrorOf<EZUZiECFOcupado>([&] { driver.EnviaComando("B"); }); });
  b.join();
  peer.Write("\x02PRIMEIRO\x03");
  a.join();
  EXPECT_EQ(erro, "Componente ZUZiECF ocupado\r\nAguardando resposta do comando anterior");
  EXPECT_EQ(primeira, "PRIMEIRO");
  EXPECT_EQ(driver.ComandoEnviado(), "\x02" "A\x03");
  EXPECT_EQ(peer.Read(16, 200), "");  // nothing of the refused command reached the printer
}

// The same refusal when a handler re-enters on the command's own thread.
TEST_F(ComandoTest, ReentryFromAHandlerIsRefused) {
  std::string erro;
  driver.SetOnAguardandoRespostaChange([&](DUVIvUZEClass& d) {
    if (d.AguardandoResposta()) erro = test::ErrorOf<EZUZiECFOcupado>([&] { d.EnviaComando("B"); });
  });
  std::thread impressora = Impressora({{50, "\x02OK\x03"}});
  EXPECT_EQ(driver.EnviaComando("A"), "OK");
  impressora.join();
  EXPECT_EQ(erro, "Componente ZUZiECF ocupado\r\nAguardando resposta do comando anterior");
}

// With Retentar and no handler nobody can answer a dialog: the question is logged and taken
// as "do not retry"; a handler that retries keeps the read waiting a further time-out.
TEST_F(ComandoTest, RetryQuestionWithoutHandlerAnswersNoAndIsLogged) {
  driver.SetRetentar(true);
  auto inicio = Relogio::now();
  EXPECT_EQ(test::ErrorOf<EZUZiECFTimeOut>([&] { driver.EnviaComando("LX"); }), "Impressora Teste não está respondendo");
  EXPECT_LT(MsDesde(inicio), kGuardaDeTravaMs);  // a retry for ever would hang
  EXPECT_NE(Log().find("A impressora Teste não está repondendo.\r\n\r\nDeseja tentar novamente ?"), std::string::npos);
  EXPECT_EQ(peer.Read(16, 200), "\x02LX\x03");

  int perguntas = 0;
  driver.SetOnMsgRetentar([&](const std::string& msg, const std::string& situacao, bool& r) {
    EXPECT_EQ(msg, "A impressora Teste não está repondendo.");
    EXPECT_EQ(situacao, "LerResposta");
    r = ++perguntas < 2;
  });
  inicio = Relogio::now();
  EXPECT_THROW(driver.EnviaComando("LX"), EZUZiECFTimeOut);
  EXPECT_EQ(perguntas, 2);
  EXPECT_GE(MsDesde(inicio), 1900);
}

// The no-paper override covers one command; with port control the port is closed after each
// command and opened again before the next.
TEST_F(ComandoTest, OverridesLastOneCommandAndPortControlReopensThePort) {
  driver.SetIgnorarErroSemPapel(true);
  driver.SetControlePorta(true);
  for (int i = 0; i < 2; ++i) {
    std::thread impressora = Impressora({{0, "\x02OK\x03"}});
    EXPECT_EQ(driver.EnviaComando("A"), "OK");
    impressora.join();
    EXPECT_FALSE(componente.device.GetAtivo());
  }
  EXPECT_FALSE(driver.IgnorarErroSemPapel());
  EXPECT_EQ(test::ErrorOf<EZUZiECFSemPapel>([&] { driver.DoOnErrorSemPapel(); }), "FIM DE PAPEL");
  const auto linhas = test::LogEntries(dir / "ecf.log");
  EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "   Desativando a porta: " + peer.slave()), 2);
  EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "   Ativando a porta: " + peer.slave()), 1);
}

// Each line of the text goes out as one command of the printer's width.
TEST_F(ComandoTest, TextIsPrintedOneLinePerCommand) {
  driver.fpTermica = true;
  struct Caso {
    std::string texto;
    std::vector<std::string> linhas;
  } casos[] = {
      {"", {std::string(48, ' ')}},
      {std::string(100, 'x'), {std::string(48, 'x'), std::string(48, 'x'), std::string(4, 'x') + std::string(44, ' ')}},
      {"a\r\nb\n", {"a" + std::string(47, ' '), "b" + std::string(47, ' ')}},
  };
  for (const auto& c : casos) {
    std::vector<std::string> recebidas;
    std::thread impressora([&] {
      for (size_t i = 0; i < c.linhas.size(); ++i) {
        std::string quadro = peer.Read(1 + 2 + 48, static_cast<int>(kGuardaDeTravaMs));
        recebidas.push_back(quadro.size() > 3 ? quadro.substr(2, quadro.size() - 3) : quadro);  // STX P ... ETX
        peer.Write("\x02\x03");
      }
    });
    driver.ImprimirLinhaALinha(c.texto, "P");
    impressora.join();
    EXPECT_EQ(recebidas, c.linhas) << c.texto;
    EXPECT_EQ(peer.Read(64, 100), "");
  }
  EXPECT_EQ(driver.GetTimeOut(), 1);  // raised to 6 s for each line only
}

// A window put in place by the host (through the operator seam) shows the wait texts: "working" while bytes arrive, the
// seconds left during a silence, and an empty text when the read ends.
TEST_F(ComandoTest, TheHostsWindowShowsTheWaitTexts) {
  std::vector<std::string> avisos;
  auto operador = std::make_unique<test::OperadorRoteiro>();
  driver.SetTimeOut(3);
  driver.SetTempoInicioMsg(0);
  driver.SetOnMsgAguarde([&](const std::string& t) { avisos.push_back(t); });
  std::thread impressora = Impressora({{200, "\x02"}, {200, "A"}, {1600, "B\x03"}});
  EXPECT_EQ(driver.EnviaComando("X"), "AB");
  impressora.join();
  const auto pintados = operador->Visto().Pintados();
  operador.reset();
  EXPECT_EQ(pintados.front(), "Impressora está trabalhando");
  EXPECT_NE(std::find(pintados.begin(), pintados.end(), "Aguardando a resposta da Impressora: 1 segundos"),
            pintados.end());
  EXPECT_EQ(avisos.back(), "");
}

}  // namespace
}  // namespace vx::fiscalprinter
