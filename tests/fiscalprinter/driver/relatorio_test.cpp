// Reports in copies with pauses between them, and the wait window's states.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/settings/paths.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "support/core/operador_roteiro.h"
#include "support/test_support.h"
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter {
namespace {

using testing::ComponenteTeste;
using testing::DriverTeste;
using testing::kGuardaDeTravaMs;
using testing::MsDesde;
using Relogio = std::chrono::steady_clock;

// The texts painted in the pause after a copy ("Destaque a 1ª via…" follows the first).
int PausasAposAVia(const std::vector<std::string>& textos, int via) {
  const std::string marca = "Destaque a " + std::to_string(via) + "ª via";
  return static_cast<int>(std::count_if(textos.begin(), textos.end(),
                                        [&](const std::string& t) { return t.rfind(marca, 0) == 0; }));
}

class RelatorioTest : public ::testing::Test {
 protected:
  RelatorioTest() {
    driver.SetPausaRelatorio(1);
    driver.SetOnMsgAguarde([this](const std::string& t) { textos.push_back(t); });
  }
  ComponenteTeste componente{false};
  DriverTeste driver{&componente};
  std::vector<std::string> textos;
};

// Three copies, two pauses of the full time that sleep rather than spin, the report closed.
TEST_F(RelatorioTest, ManagerialReportInThreeCopies) {
  const auto inicio = Relogio::now();
  const double cpu = vx::test::ThreadCpuSeconds();
  driver.RelatorioGerencial({"linha 1", "linha 2"}, 3, 2);
  const auto ms = MsDesde(inicio);
  EXPECT_GE(ms, 1900);  // two pauses of a second were made
  EXPECT_LT(ms, kGuardaDeTravaMs);
  EXPECT_LT(vx::test::ThreadCpuSeconds() - cpu, 0.2);
  // A pause after each copy but the last.
  EXPECT_GT(PausasAposAVia(textos, 1), 0);
  EXPECT_GT(PausasAposAVia(textos, 2), 0);
  EXPECT_EQ(PausasAposAVia(textos, 3), 0);
  const std::string copia = "LinhaRelatorioGerencial linha 1\r\nlinha 2";
  EXPECT_EQ(componente.chamadas,
            (std::vector<std::string>{"FechaRelatorio", "AbreRelatorioGerencial 2", copia, "PulaLinhas 0", "CortaPapel",
                                      copia, "PulaLinhas 0", "CortaPapel", copia, "FechaRelatorio"}));
  EXPECT_EQ(textos.front(), "Imprimindo Relatório Gerencial  1ª Via ");
  EXPECT_NE(std::find(textos.begin(), textos.end(), "Destaque a 2ª via, <ENTER> proxima, 0 seg."), textos.end());
  EXPECT_EQ(textos[textos.size() - 2], "Fechando Relatório Gerencial");
  EXPECT_EQ(textos.back(), "");  // the window's end
  EXPECT_TRUE(driver.Retentar());
  EXPECT_EQ(driver.MsgAguarde(), "Aguardando a resposta da Impressora: %d segundos");
}

// Enter pressed in the operator's window while it counts a pause down starts the next copy at
// once: the pause is made longer than the hang guard, so only the key can end it in time.
TEST_F(RelatorioTest, EnterEndsAPauseEarly) {
  driver.SetPausaRelatorio(90);
  test::OperadorRoteiro operador;
  operador.AoPintar([](const std::string& texto, const core::TEventosJanelaAguarde& eventos) {
    if (texto.rfind("Destaque a ", 0) != 0) return;
    char tecla = 13;
    eventos.OnKeyPress(tecla);
  });
  const auto inicio = Relogio::now();
  driver.CupomVinculado("123", "01", "", 10_pdv, {"via"}, 2);
  EXPECT_LT(MsDesde(inicio), kGuardaDeTravaMs);
  EXPECT_EQ(componente.chamadas, (std::vector<std::string>{"AbreCupomVinculado 123", "LinhaCupomVinculado via",
                                                           "PulaLinhas 0", "CortaPapel", "LinhaCupomVinculado via",
                                                           "FechaRelatorio"}));
  EXPECT_EQ(textos.front(), "Imprimindo Cupom Vinculado  1ª Via ");
  const auto janelas = operador.Visto().janelas;
  ASSERT_FALSE(janelas.empty());
  EXPECT_EQ(janelas.front().rfind("exibir", 0), 0u);
  EXPECT_EQ(janelas.back(), "fechar");
}

// The window comes through the operator seam: the host's, or, with nobody there, one that
// shows nothing and writes each new text to the service log.
TEST_F(RelatorioTest, TheReportWindowIsTheOperatorsOrNobodysWhichLogs) {
  {
    test::OperadorRoteiro operador;
    driver.RelatorioGerencial({"x"}, 1, 1);
    const auto pintados = operador.Visto().Pintados();
    EXPECT_EQ(pintados, (std::vector<std::string>{"Imprimindo Relatório Gerencial  1ª Via ",
                                                  "Fechando Relatório Gerencial"}));
  }
  test::TempDir pasta;
  core::SetProgramFolderForTesting(pasta.Path());
  driver.RelatorioGerencial({"x"}, 1, 1);
  const std::string log = test::ReadLogs(pasta.Path());
  core::SetProgramFolderForTesting("");
  EXPECT_NE(log.find("Aguarde sem operador: Imprimindo Relatório Gerencial  1ª Via "), std::string::npos) << log;
  EXPECT_NE(log.find("Aguarde sem operador: Fechando Relatório Gerencial"), std::string::npos) << log;
}

// Without a window a new driver skips its first pause; every later one lasts the full time.
TEST_F(RelatorioTest, WithoutAWindowTheFirstPauseIsSkipped) {
  driver.SetExibeMensagem(false);
  driver.SetBloqueiaMouseTeclado(false);
  driver.SetMsgRelatorio("sem marcadores");
  const auto inicio = Relogio::now();
  driver.RelatorioGerencial({"x"}, 3, 1);
  EXPECT_GE(MsDesde(inicio), 900);  // the second pause was made
  EXPECT_LT(MsDesde(inicio), kGuardaDeTravaMs);
  EXPECT_EQ(PausasAposAVia(textos, 1), 0);  // the first one was not
  EXPECT_GT(PausasAposAVia(textos, 2), 0);
  EXPECT_EQ(std::count(textos.begin(), textos.end(), "sem marcadores"), 3);
  driver.SetMsgRelatorio("Via %d de %s");  // placeholders of the wrong kinds: shown as they are
  textos.clear();
  driver.RelatorioGerencial({"x"}, 1, 1);
  EXPECT_EQ(textos.front(), "Via %d de %s");
}

TEST_F(RelatorioTest, TheWindowRunsOneWorkAtATimeAndReportsItsError) {
  std::string interno;
  driver.FormMsgDoProcedure([&] {
    interno = test::ErrorOf<EZUZiECFErro>([&] { driver.FormMsgDoProcedure([] {}, 0); });
  }, 0);
  EXPECT_EQ(interno, "Erro. Chamada recurssiva de FormMsgDoProcedure");
  EXPECT_EQ(driver.FormMsgEstado(), fmsConcluido);
  EXPECT_EQ(test::ErrorOf<EZUZiECFErro>(
                [&] { driver.FormMsgDoProcedure([] { throw EZUZiECFSemPapel("FIM DE PAPEL"); }, 0); }),
            "FIM DE PAPEL");
  driver.FormMsgDoProcedure([] {}, 0);  // the window is gone after an error
}

}  // namespace
}  // namespace vx::fiscalprinter
