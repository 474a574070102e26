// Reports in copies with pauses between them, and the wait window's states.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "fiscalprinter/driver/driver_teste.h"
#include "support/test_support.h"

namespace vx::fiscalprinter {
namespace {

using testing::ComponenteTeste;
using testing::DriverTeste;
using Relogio = std::chrono::steady_clock;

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
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Relogio::now() - inicio).count();
  EXPECT_GE(ms, 1900);
  EXPECT_LE(ms, 3000);
  EXPECT_LT(vx::test::ThreadCpuSeconds() - cpu, 0.2);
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

TEST_F(RelatorioTest, EnterEndsAPauseEarly) {
  driver.SetPausaRelatorio(5);
  std::thread enter;
  componente.acoes["CortaPapel"] = [&] {
    enter = std::thread([this] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      char tecla = 13;
      driver.FormMsgKeyPress(tecla);
    });
  };
  const auto inicio = Relogio::now();
  driver.CupomVinculado("123", "01", "", 10, {"via"}, 2);
  enter.join();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Relogio::now() - inicio).count();
  EXPECT_LT(ms, 2000);
  EXPECT_EQ(componente.chamadas, (std::vector<std::string>{"AbreCupomVinculado 123", "LinhaCupomVinculado via",
                                                           "PulaLinhas 0", "CortaPapel", "LinhaCupomVinculado via",
                                                           "FechaRelatorio"}));
  EXPECT_EQ(textos.front(), "Imprimindo Cupom Vinculado  1ª Via ");
}

// Without a window a new driver skips its first pause; every later one lasts the full time.
TEST_F(RelatorioTest, WithoutAWindowTheFirstPauseIsSkipped) {
  driver.SetExibeMensagem(false);
  driver.SetBloqueiaMouseTeclado(false);
  driver.SetMsgRelatorio("sem marcadores");
  const auto inicio = Relogio::now();
  driver.RelatorioGerencial({"x"}, 3, 1);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Relogio::now() - inicio).count();
  EXPECT_GE(ms, 900);
  EXPECT_LT(ms, 1800);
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
