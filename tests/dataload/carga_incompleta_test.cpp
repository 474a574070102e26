// Both schemas' load runs when the middleware leaves a page of a table out of its answer:
// the table is not a success (its message, not concluded, the run's critical error), the
// last load's time stays, and the next run asks for the same window again and gets every row.
#include <gtest/gtest.h>

#include "dataload/carga_fixture.h"
#include "dataload/carga_participante.h"
#include "dataload/carga_produto.h"
#include "dataload/legacy/produto_legado.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/servico_carga_pos.h"
#include "dataload/servico_carga_soap.h"
#include "dataload/situacao_importacao_remoto.h"
#include "support/texto_regex.h"

namespace vx::dataload {
namespace {

constexpr int kLinhasIncompleta = 5000;

struct TabelaIncompleta {
  int Tipo;
  const char* Item;  // the status item's table name, in lower case
  const char* Contagem;  // the rows stored
};

template <class TServico, bool pNovoPOS>
class CargaIncompletaTest : public CargaPosteriorTest<TServico, pNovoPOS> {
 protected:
  using Base = CargaPosteriorTest<TServico, pNovoPOS>;
  void SetUp() override {
    Base::SetUp();
    if (this->HasFatalFailure()) return;
    // A price table and the products priced.
    this->db->Exec(pNovoPOS ? "INSERT INTO TabelaPreco (TabelaPrecoId, TabelaPrecoChave, TabelaPrecoNome) VALUES "
                              "(50, 'TA', 'VAREJO');"
                              "INSERT INTO Produto (ProdutoId, ProdutoChave) SELECT g + 100, 'X' || g "
                              "FROM generate_series(0, 4999) g"
                            : "INSERT INTO tabelapreco (tabpre_id, tabpre_chave, tabpre_nome, tabpre_ativa) VALUES "
                              "(50, 'TA', 'VAREJO', true);"
                              "INSERT INTO produto (pro_id, pro_chave) SELECT g + 100, 'X' || g "
                              "FROM generate_series(0, 4999) g");
    if (pNovoPOS) {
      RegistraEtapasCargaParticipante();
      RegistraEtapasCargaProduto();
    } else {
      RegistraImportadoresProdutoLegado();
    }
    this->mw.RespondeCom(kConsulta, [this](const std::string& corpo) {
      const auto m = test::RegexBusca(corpo, R"re("Tipo":(\d+))re");
      const int tipo = m.empty() ? 0 : std::stoi(m[1]);
      if (tipo == 1) return RespostaFalsa{RespostaComArquivo(1, "i.zip", this->hora)};
      if (tipo == tabela.Tipo) return RespostaFalsa{test::RespostaPaginada(corpo, Linhas(tipo), omite.exchange(0))};
      return RespostaFalsa{RespostaDeErro("", "Consulta sem dados")};
    });
  }
  void TearDown() override {
    if (pNovoPOS) RemoveEtapasCargaPOS();
    else RegistraImportadoresProdutoLegado(false);
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetPrimeiraCarga(0);
    Base::TearDown();
  }
  // The table's rows under the schema's member names.
  static std::vector<std::string> Linhas(int pTipo) {
    std::vector<std::string> linhas;
    for (int i = 0; i < kLinhasIncompleta; ++i) {
      const std::string n = std::to_string(i);
      if (pTipo == 34)
        linhas.push_back(pNovoPOS ? R"({"ParticipanteChave":"P)" + n + R"(","ParticipanteRazaoSocial":"CLIENTE )" + n +
                                        R"(","ParticipanteTipoPessoa":0,"ParticipanteAtivo":true})"
                                  : R"({"Par_Chave":"P)" + n + R"(","Par_RazaoSocial":"CLIENTE )" + n + R"("})");
      else
        linhas.push_back(pNovoPOS ? R"({"PrecoProdutoChave":"X)" + n + R"(","PrecoTabelaPrecoChave":"TA","PrecoPreco":1})"
                                  : R"({"Pre_ProChave":"X)" + n + R"(","Pre_TabPreChave":"TA","Pre_Preco":1})");
    }
    return linhas;
  }
  // The start of the window of each query of the table from the pDesde-th query on, in order.
  std::vector<std::string> Janelas(size_t pDesde) {
    std::vector<std::string> j;
    const auto pedidos = this->mw.Pedidos(kConsulta);
    for (size_t i = pDesde; i < pedidos.size(); ++i)
      if (const auto& p = pedidos[i]; p.Corpo.find("\"Tipo\":" + std::to_string(tabela.Tipo) + ",") != std::string::npos)
        j.push_back(test::RegexBusca(p.Corpo, R"re("dateHour_Inicio","Valor":"([^"]*)")re").at(1));
    return j;
  }

  void UmaPaginaDeixadaDeFora(const TabelaIncompleta& pTabela) {
    SCOPED_TRACE(pTabela.Item);
    tabela = pTabela;
    this->db->Exec(pNovoPOS ? "UPDATE Ambiente SET AmbienteUltimaCarga = '2026-12-14 10:00:00'"
                            : "UPDATE ambiente SET amb_ultimacarga = '2026-12-14 10:00:00'");
    omite = 3;
    const size_t desde = this->mw.Pedidos(kConsulta).size();
    this->Roda();
    // What the POS reads: the table short of its rows, not concluded, and the run's failure.
    const auto situacao = TCargaVexollPOSWS().SituacaoDaImportacao();
    ASSERT_TRUE(situacao);
    EXPECT_TRUE(situacao->FinalizouImportacao);
    EXPECT_NE(std::string::npos, situacao->ErroCritico.find("4000 de 5000")) << situacao->ErroCritico << this->Logs();
    std::shared_ptr<TSituacaoImportacaoItemRemoto> item;
    for (const auto& i : situacao->SituacaoImportacaoItens)
      if (core::LowerCase(i->Tabela) == pTabela.Item) item = i;
    ASSERT_TRUE(item);
    EXPECT_EQ(kLinhasIncompleta, item->TotalRegistrosImportar);
    EXPECT_FALSE(item->StatusConclusao);
    EXPECT_NE(std::string::npos, item->MensagemErro.find("4000 de 5000")) << item->MensagemErro;
    EXPECT_EQ("2026-12-14 10:00:00", this->UltimaCarga());
    EXPECT_EQ("4000", this->db->Scalar(pTabela.Contagem));

    // The next run asks for the same window again and gets every row.
    this->Roda();
    EXPECT_EQ("", TSituacaoImportacao::ObterInstancia()->ErroCritico()) << this->Logs();
    const auto janelas = Janelas(desde);
    ASSERT_EQ(2u, janelas.size());
    EXPECT_EQ(janelas[0], janelas[1]);
    EXPECT_EQ(std::to_string(kLinhasIncompleta), this->db->Scalar(pTabela.Contagem));
    const auto concluido = this->Item(pTabela.Item);
    ASSERT_TRUE(concluido);
    EXPECT_TRUE(concluido->StatusConclusao());
    EXPECT_EQ("", concluido->MensagemErro());
    EXPECT_EQ("2026-12-15 10:00:00", this->UltimaCarga());
  }

  TabelaIncompleta tabela{0, "", ""};
  std::atomic<int> omite{0};
};

using CargaIncompletaNovoTest = CargaIncompletaTest<TServicoCargaPOS, true>;
using CargaIncompletaLegadoTest = CargaIncompletaTest<TServicoCarga, false>;

TEST_F(CargaIncompletaNovoTest, APageLeftOutIsReportedAndTheNextRunAsksTheWindowAgain) {
  for (const TabelaIncompleta& t :
       {TabelaIncompleta{34, "participante", "SELECT count(*) FROM Participante WHERE ParticipanteChave LIKE 'P%'"},
        TabelaIncompleta{40, "preco", "SELECT count(*) FROM Preco WHERE PrecoTabelaPrecoId = 50"}})
    UmaPaginaDeixadaDeFora(t);
}

TEST_F(CargaIncompletaLegadoTest, APageLeftOutIsReportedAndTheNextRunAsksTheWindowAgain) {
  for (const TabelaIncompleta& t :
       {TabelaIncompleta{34, "participante", "SELECT count(*) FROM participante WHERE par_chave LIKE 'P%'"},
        TabelaIncompleta{40, "preco", "SELECT count(*) FROM preco WHERE pre_tabpreid = 50"}})
    UmaPaginaDeixadaDeFora(t);
}

}  // namespace
}  // namespace vx::dataload
