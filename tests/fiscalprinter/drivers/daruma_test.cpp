/*
 * Checks the same kind of printer driver at frame, activation, answer-code and state level, with
 * the test fixture defined here. Liga builds a fake printer for the chosen family, points a new
 * driver at its port and hooks up the log, the paper notice and the operator prompt; Ativa then
 * opens the driver. A test scripts the fake's answers, calls the driver and reads back errors, log
 * lines and sent commands. TearDown closes the driver before asking the fake for protocol errors,
 * and must also run between two families within a test.
 */
#include "fiscalprinter/drivers/daruma.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

#include "core/operador.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "platform/text.h"
#include "support/fake_ecf.h"

namespace vx::fiscalprinter::testing {
namespace daruma_casos {

std::string HexDaruma(const std::string& bytes) { return platform::BytesToHex(bytes); }

TEST(DarumaQuadro, FramesCleaningRegistersAndTexts) {
  ComponenteTeste componente(false);
  DUVIvUZEDaruma driver(&componente);
  struct Caso {
    const char* nome;
    std::string cmd, quadro;
  };
  // The check byte is the exclusive-or of the bytes before it. For GS ACK that is 1D^06 = 1B, and
  // the frame ends there.
  const Caso quadros[] = {
      {"register 82: FS + exclusive-or", "\x1CR\xC8" "082", "1C52C8303832BC"},
      {"check byte 1Ch is followed by 00h", "\x1C" "AA", "1C41411C00"},
      {"check byte FS gets 00h", std::string("\x1C\x1C\x1C", 3), "1C1C1C1C00"},
      {"GS ACK: check byte, never 00h", "\x1D\x06", "1D061B"},
      {"ESC: CR and no check byte", "\x1B\xC3", "1BC30D"},
      {"GS ENQ: CR", "\x1D\x05", "1D050D"},
      {"empty", "", ""},
  };
  for (const auto& c : quadros) EXPECT_EQ(HexDaruma(driver.PreparaCmd(c.cmd)), c.quadro) << c.nome;

  // Just the first row has a colon followed later by a CR, so it alone survives.
  const std::pair<std::string, std::string> limpos[] = {
      {"xx::10043 texto\r", ":10043 texto\r"},
      {"\x06::10043", ""},
      {"\r:10043", ""},
      {"sem dois pontos\r", ""},
  };
  for (const auto& [bruto, limpo] : limpos) EXPECT_EQ(DUVIvUZEDaruma::LimpaRetorno(bruto), limpo) << bruto;
  EXPECT_EQ(DUVIvUZEDaruma::LimpaChr0(std::string("a\0b", 3)), "a b");

  EXPECT_EQ(DUVIvUZEDaruma::ErroEstendidoTexto(40), "Índice inválido");
  EXPECT_EQ(DUVIvUZEDaruma::ErroEstendidoTexto(184), "Parâmetro só pode ser \"A\" ou \"T\"");
  for (int c : {0, 181, 250, 302}) EXPECT_EQ(DUVIvUZEDaruma::ErroEstendidoTexto(c), "Erro não documentado") << c;
  EXPECT_EQ(DescricaoRetornoDaruma(9, 40), "Índice inválido");
  EXPECT_EQ(DescricaoRetornoDaruma(0, 2), "Erro não catalogado!");
}

// --- against the fake printers -----------------------------------------------------------------

enum class DarumaFamilia { MACH1, FS2000, FS345 };

class DarumaSerial : public ::testing::Test {
 protected:
  // Call TearDown before a second Liga: the assignment below destroys the previous fake, and its
  // Erros() would go unchecked.
  void Liga(DarumaFamilia f) {
    impressora = std::make_unique<test::ImpressoraFake>(
        test::CodecDaruma(f == DarumaFamilia::MACH1),
        f == DarumaFamilia::MACH1 ? test::PerfilDarumaMACH1()
                                  : f == DarumaFamilia::FS2000 ? test::PerfilDarumaFS2000() : test::PerfilDarumaFS345());
    driver = std::make_unique<DUVIvUZEDaruma>(&componente);
    componente.device.SetPorta(impressora->Porta());
    componente.driver = driver.get();
    // A short time-out and no delay after commands keep the tests quick, also where an answer is
    // meant to fail.
    driver->SetTimeOut(1);
    driver->SetIntervaloAposComando(0);
    driver->SetOnGravarLog([this](const std::string& linha, bool&) { log.push_back(linha); });
    driver->SetOnMsgPoucoPapel([this](DUVIvUZEClass&) { ++poucoPapel; });
    // Answers any operator question with orNao, so a failed command ends in its error instead of
    // waiting for a person or trying again on request.
    core::OperadorPergunta().Set(
        [](const std::string&, const std::string&, core::TOperadorBotoes) { return core::TOperadorResposta::orNao; });
  }
  void Ativa(DarumaFamilia f) {
    Liga(f);
    driver->Ativar();
  }
  void TearDown() override {
    // The prompt handler is reached through a free function and not through a fixture member, so
    // it would stay set for later tests unless it is reset here.
    core::OperadorPergunta().Reset();
    // The driver goes first: its callbacks write to log and poucoPapel through this, and log,
    // declared later, would be destroyed before the driver if the destructor did the work.
    driver.reset();
    // Liga may not have run yet, and then there is no fake to question.
    if (impressora) {
      EXPECT_EQ(impressora->Erros(), std::vector<std::string>{});
      // HasFailure covers the whole test so far, so once one family has failed the later ones
      // print their traffic too.
      if (HasFailure()) std::cerr << "wire:\n" << impressora->FioHex();
    }
  }
  template <class F>
  static std::string Erro(F&& f) {
    try {
      f();
      return "";
    } catch (const platform::Exception& e) {
      return e.ClassName() + ": " + e.Message();
    }
  }
  // Sets just the return digits and leaves the data fields at their defaults.
  static test::RespostaFake Retorno(const std::string& digitos) {
    test::RespostaFake r;
    r.Retorno = digitos;
    return r;
  }

  // Declared before the driver because the driver keeps a pointer to it and so must be destroyed
  // earlier.
  ComponenteTeste componente;
  std::unique_ptr<test::ImpressoraFake> impressora;
  std::unique_ptr<DUVIvUZEDaruma> driver;
  std::vector<std::string> log;
  int poucoPapel = 0;
};

TEST_F(DarumaSerial, ActivationNamesEachFamily) {
  struct Caso {
    DarumaFamilia familia;
    const char* subModelo;
    const char* versao;
    bool mfd;
    int32_t decQtd, decPreco;
  };
  for (const Caso& c : {Caso{DarumaFamilia::MACH1, "MACH1", "010101", true, 3, 2},
                        Caso{DarumaFamilia::FS2000, "FS-2000", "2000", false, 3, 3},
                        Caso{DarumaFamilia::FS345, "FS-345", "345", false, 3, 3}}) {
    Ativa(c.familia);
    EXPECT_EQ(driver->GetSubModeloECF(), c.subModelo);
    EXPECT_EQ(driver->GetNumVersao(), c.versao);
    EXPECT_EQ(driver->MFD(), c.mfd);
    EXPECT_EQ(driver->Termica(), c.mfd);
    EXPECT_EQ(driver->DecimaisQtd(), c.decQtd) << c.subModelo;
    EXPECT_EQ(driver->DecimaisPreco(), c.decPreco) << c.subModelo;
    EXPECT_EQ(driver->GetEstado(), estLivre) << c.subModelo;
    TearDown();
  }
  Liga(DarumaFamilia::FS345);
  // An empty RespostaFake gives the activation nothing to recognise the printer by.
  impressora->Responde("1BC3", test::RespostaFake{});
  EXPECT_EQ(Erro([&] { driver->Ativar(); }), "EZUZiECFNaoInicializado: Erro inicializando a impressora Daruma");
  EXPECT_FALSE(driver->Ativo());
}

TEST_F(DarumaSerial, AnswerCodesBecomeErrorsNoticesOrNothing) {
  const std::string cmd = "\x1C" "F\xC8";
  struct Caso {
    const char* retorno;
    std::string erro;
    int avisos;
  };
  // Digits are error (2), extended error (3) and notice (2): "0007200" has just the extended code
  // 072 and passes silently.
  const Caso casos[] = {
      {"1604000", "EZUZiECFSemResposta: Erro retornado pela Impressora: Daruma\r\n\r\nErro de sintaxe no comando\r\n"
                  "Erro estendido (040 -> Índice inválido)", 0},
      {"0000001", "", 1},
      {"2100000", "", 1},
      {"0007200", "", 0},  // carried out: raising would make the POS repeat it
      {"5000000", "EZUZiECFSemPapel: FIM DE PAPEL", 0},
      {"7700000", "EZUZiECFSemResposta: Erro retornado pela Impressora: Daruma\r\n\r\nErro retornado pelo ECF: 77", 0},
  };
  for (const auto& c : casos) {
    // A fresh driver each time: the paper-low notice shows at most once a second.
    Ativa(DarumaFamilia::MACH1);
    // Activation may have raised a notice already, so counting starts here.
    poucoPapel = 0;
    impressora->RespondeUmaVez("1C46C8", Retorno(c.retorno));
    EXPECT_EQ(Erro([&] { driver->EnviaComando(cmd); }), c.erro) << c.retorno;
    EXPECT_EQ(poucoPapel, c.avisos) << c.retorno;
    TearDown();
  }
}

TEST_F(DarumaSerial, BusyTenTimesFailsAfterTenPauses) {
  Ativa(DarumaFamilia::MACH1);
  impressora->Responde("1C46C8", Retorno("3500040"));
  log.clear();
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(Erro([&] { driver->EnviaComando("\x1C" "F\xC8"); }),
            "EZUZiECFTimeOut: Impressora Daruma não está respondendo");
  // At least 1000 ms for ten attempts, or 100 ms of pause each.
  EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1000));
  std::vector<std::string> falhas;
  for (size_t i = 0; i < log.size(); ++i) {
    if (log[i].rfind("Daruma: Falha no Envio do CMD. Tentativa: ", 0) != 0) continue;
    falhas.push_back(log[i].substr(0, log[i].find(" - Erro:")));
    EXPECT_EQ(i + 1 < log.size() ? log[i + 1] : "", "        Tentando novamente");
  }
  // Guards the access to falhas[9].
  ASSERT_EQ(falhas.size(), 10u);
  EXPECT_EQ(falhas[9], "Daruma: Falha no Envio do CMD. Tentativa: 10");
  EXPECT_EQ(impressora->Codigos().back(), "1C46C8");
}

TEST_F(DarumaSerial, RegistersAndState) {
  Ativa(DarumaFamilia::MACH1);
  // Taken before the refused registers, to show that neither 0 nor 579 reaches the printer.
  const size_t antes = impressora->Comandos().size();
  for (const char* r : {"0", "579"})
    EXPECT_EQ(Erro([&] { driver->RetornaInfoECF(r); }),
              std::string("EZUZiECFErro: Não existe nenhum Informação com o Registrador: ") + r + "(" + r + ")");
  EXPECT_EQ(impressora->Comandos().size(), antes);
  impressora->Responde("REG007", [] {
    test::RespostaFake r;
    r.Campos = {std::string(" a\0b ", 5)};
    return r;
  }());
  EXPECT_EQ(driver->RetornaInfoECF("7"), "a b");

  const std::pair<const char*, DUVIvUZEEstado> flags[] = {
      {"0004", estRequerZ}, {"0008", estBloqueada}, {"0000", estLivre}, {"000X", estDesconhecido}};
  // The answer is replaced on each pass, and GetEstado asks the printer again each time, so no
  // state is carried over from the row before.
  for (const auto& [flag, estado] : flags) {
    impressora->Responde("1D06", [&] {
      test::RespostaFake r;
      r.Campos = {flag};
      return r;
    }());
    EXPECT_EQ(driver->GetEstado(), estado) << flag;
  }
  TearDown();

  Ativa(DarumaFamilia::FS2000);
  impressora->Responde("1BEB", [] {
    test::RespostaFake r;
    r.Campos = {"000006"};
    return r;
  }());
  EXPECT_EQ(driver->GetEstado(), estDesconhecido);
  TearDown();

  Ativa(DarumaFamilia::FS345);
  driver->SetEmPagamento(true);
  const size_t enviados = impressora->Comandos().size();
  EXPECT_EQ(driver->GetEstado(), estPagamento);
  // No new command: the payment flag alone settles the state.
  EXPECT_EQ(impressora->Comandos().size(), enviados);
}

}  // namespace daruma_casos
}  // namespace vx::fiscalprinter::testing
