// Both load runs against a middleware whose connection fails while a table's answer is on its
// way: the run stops as for an error reply (its critical error set, the last load's time
// kept) and the next run asks for the same window again.
#include <gtest/gtest.h>

#include "dataload/carga_fixture.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/servico_carga_pos.h"
#include "support/texto_regex.h"

namespace vx::dataload {
namespace {

using test::FalhaTransporte;

// A failure of the middleware while the deletion log (the first table a later load asks for)
// comes: pFalha on its reply, or (pRecusa) no middleware listening any more once the
// server-time queries were answered, or (pZipQuebrado) an answer whose archive is not one.
struct CasoFalha {
  const char* Nome;
  FalhaTransporte Falha = FalhaTransporte::Nenhuma;
  bool Recusa = false;
  bool ZipQuebrado = false;
  int Status = 200;
};
const CasoFalha kCasosFalha[] = {
    {"reiniciada", FalhaTransporte::Reinicia},
    {"fechada nos cabeçalhos", FalhaTransporte::FechaNoCabecalho},
    {"fechada no corpo", FalhaTransporte::FechaNoCorpo},
    {"corpo menor que o seu tamanho", FalhaTransporte::CorpoCurto},
    {"zip quebrado", FalhaTransporte::Nenhuma, false, true},
    // A refused request never reaches the middleware: only the next run's is seen.
    {"recusada", FalhaTransporte::Nenhuma, true},
    // What the run already handled, for comparison.
    {"HTTP 500", FalhaTransporte::Nenhuma, false, false, 500},
};

// pNovoPOS: the class-based run on the newer schema, else the older schema's run.
template <class TServico, bool pNovoPOS>
class FalhasTransporteTest : public CargaPosteriorTest<TServico, pNovoPOS> {
 protected:
  using Base = CargaPosteriorTest<TServico, pNovoPOS>;
  using Base::hora;
  using Base::Roda;
  using Base::UltimaCarga;
  void SetUp() override {
    Base::SetUp();
    if (this->HasFatalFailure()) return;
    this->mw.RespondeCom(kConsulta, [this](const std::string& corpo) {
      const auto tipo = test::RegexBusca(corpo, R"re("Tipo":(\d+))re");
      if (!tipo.empty() && tipo[1] == "1") {
        RespostaFalsa r{RespostaComArquivo(1, "i.zip", hora)};
        const CasoFalha* c = caso;
        r.DepoisRecusa = c && c->Recusa && ++horas == 2;
        return r;
      }
      const CasoFalha* c = caso;
      if (c && !tipo.empty() && tipo[1] == "802") {
        RespostaFalsa r{RespostaComArquivo(1, "e.zip", c->ZipQuebrado ? core::EncodeBase64("isto não é um zip") : hora)};
        r.Falha = c->Falha;
        r.Status = c->Status;
        if (r.Status != 200) r.Corpo = "<html>Internal Server Error</html>";
        return r;
      }
      return RespostaFalsa{RespostaDeErro("", "Consulta sem dados")};
    });
  }
  // The window start of each deletion-log query so far.
  std::vector<std::string> Janelas() {
    std::vector<std::string> janelas;
    for (const auto& p : this->mw.Pedidos(kConsulta))
      if (p.Corpo.find("\"Tipo\":802,") != std::string::npos) {
        const auto m = test::RegexBusca(p.Corpo, R"re("dateHour_Inicio","Valor":"([^"]*)")re");
        janelas.push_back(m.empty() ? "(none)" : m[1]);
      }
    return janelas;
  }

  void FalhaEDepoisRetoma() {
    std::string janela;  // the window every run asks, the last load being the same
    for (const auto& c : kCasosFalha) {
      SCOPED_TRACE(c.Nome);
      this->db->Exec(pNovoPOS ? "UPDATE Ambiente SET AmbienteUltimaCarga = '2026-12-14 10:00:00', "
                                "AmbienteUltimaCargaIncremental = NULL; TRUNCATE CargaStatus"
                              : "UPDATE ambiente SET amb_ultimacarga = '2026-12-14 10:00:00'; TRUNCATE cargastatus");
      const size_t antes = Janelas().size();
      caso = &c;
      horas = 0;
      Roda();
      ASSERT_EQ(antes + (c.Recusa ? 0 : 1), Janelas().size()) << "the failing table was asked";
      if (janela.empty()) janela = Janelas().back();
      EXPECT_NE("", TSituacaoImportacao::ObterInstancia()->ErroCritico());
      EXPECT_TRUE(TSituacaoImportacao::ObterInstancia()->FinalizouImportacao());
      EXPECT_EQ("2026-12-14 10:00:00", UltimaCarga());

      caso = nullptr;
      this->mw.Reabre();
      Roda();
      const auto janelas = Janelas();
      ASSERT_EQ(antes + (c.Recusa ? 1 : 2), janelas.size()) << "the next run asked the table again";
      EXPECT_EQ(janela, janelas.back());
      EXPECT_EQ("", TSituacaoImportacao::ObterInstancia()->ErroCritico());
      EXPECT_EQ("2026-12-15 10:00:00", UltimaCarga());
    }
  }

  std::atomic<const CasoFalha*> caso{nullptr};
  std::atomic<int> horas{0};
};

using FalhasTransporteNovoTest = FalhasTransporteTest<TServicoCargaPOS, true>;
using FalhasTransporteLegadoTest = FalhasTransporteTest<TServicoCarga, false>;

TEST_F(FalhasTransporteNovoTest, ATableWhoseAnswerFailsStopsTheRunAndTheNextAsksTheSameWindow) {
  FalhaEDepoisRetoma();
}

TEST_F(FalhasTransporteLegadoTest, ATableWhoseAnswerFailsStopsTheRunAndTheNextAsksTheSameWindow) {
  FalhaEDepoisRetoma();
}

}  // namespace
}  // namespace vx::dataload
