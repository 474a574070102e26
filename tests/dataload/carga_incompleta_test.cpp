// Both schemas' load runs when a table's answer does not prove itself whole (a page left out,
// a page repeated in place of another, a count absent or not a count): the table is not a
// success (its message, not concluded, the run's critical error naming it) while the other
// tables of the run are still asked and written, and the next run asks the table's window
// again and gets every row.
#include <gtest/gtest.h>

#include <new>
#include <system_error>

#include "dataload/carga_fixture.h"
#include "dataload/carga_participante.h"
#include "dataload/carga_produto.h"
#include "dataload/legacy/produto_legado.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/servico_carga_pos.h"
#include "dataload/servico_carga_soap.h"
#include "dataload/situacao_importacao_remoto.h"
#include "support/texto_regex.h"

namespace vx::dataload {
namespace {

constexpr int kLinhasIncompleta = 3000;

struct TabelaIncompleta {
  int Tipo;
  const char* Item;      // the status item's table name, in lower case
  const char* Contagem;  // the rows stored
};

// One way a table's answer fails to prove itself whole, and what the POS reads of it.
struct CasoIncompleto {
  const char* Nome;
  test::FalhaPaginas Falha;
  const char* Motivo;  // in the table's message and the run's critical error
};

// A page left out with the count matching (the check before), left out with the count absent,
// not a number or negative, and a page repeated in place of another with the count matching.
const CasoIncompleto kPaginaDeixadaDeFora{"page left out", {3, 0, ""}, "2000 de 3000"};
const CasoIncompleto kSemQuantidade{"count absent", {3, 0, "-"}, "QtdeRegistros"};
const CasoIncompleto kQuantidadeTexto{"count not a number", {3, 0, R"("abc")"}, "QtdeRegistros"};
const CasoIncompleto kQuantidadeNegativa{"count negative", {3, 0, "-5"}, "QtdeRegistros"};
const CasoIncompleto kPaginaRepetida{"page repeated for another", {3, 2, ""},
                                     "2000 de 3000 registros anunciados recebidos (1000 repetidos)"};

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
                              "FROM generate_series(0, 2999) g"
                            : "INSERT INTO tabelapreco (tabpre_id, tabpre_chave, tabpre_nome, tabpre_ativa) VALUES "
                              "(50, 'TA', 'VAREJO', true);"
                              "INSERT INTO produto (pro_id, pro_chave) SELECT g + 100, 'X' || g "
                              "FROM generate_series(0, 2999) g");
    if (pNovoPOS) {
      RegistraEtapasCargaParticipante();
      RegistraEtapasCargaProduto();
    } else {
      RegistraImportadoresProdutoLegado();
    }
    // The participants and the prices answer every row, the table of the case with its fault
    // while one is set.
    this->mw.RespondeCom(kConsulta, [this](const std::string& corpo) {
      const auto m = test::RegexBusca(corpo, R"re("Tipo":(\d+))re");
      const int tipo = m.empty() ? 0 : std::stoi(m[1]);
      std::lock_guard trava(falhaTrava);
      if (tipo == 1) return RespostaFalsa{RespostaComArquivo(1, "i.zip", horaServidor)};
      if (tipo == 34 || tipo == 40)
        return RespostaFalsa{
            test::RespostaPaginada(corpo, Linhas(tipo), tipo == tabela.Tipo ? falha : test::FalhaPaginas{})};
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
  // The start of the window of each query of a table from the pDesde-th query on, in order.
  std::vector<std::string> Janelas(int pTipo, size_t pDesde) {
    std::vector<std::string> j;
    const auto pedidos = this->mw.Pedidos(kConsulta);
    for (size_t i = pDesde; i < pedidos.size(); ++i)
      if (const auto& p = pedidos[i]; p.Corpo.find("\"Tipo\":" + std::to_string(pTipo) + ",") != std::string::npos)
        j.push_back(test::RegexBusca(p.Corpo, R"re("dateHour_Inicio","Valor":"([^"]*)")re").at(1));
    return j;
  }
  // One run with the back office's clock at pHora ("DD-MM-YYYY").
  void RodaEm(const std::string& pDia) {
    {
      std::lock_guard trava(falhaTrava);
      horaServidor = this->Zip({{"i.json", R"([{"HoraDoServidor":")" + pDia +
                                               R"( 10.00.00","Cfg_AtualizadoEm":"01-12-2026 09.00.00"}])"}});
    }
    this->Roda();
  }

  // The table of pTabela answers with the case's fault in one run, then whole in the next.
  void UmaRespostaQueNaoProvaOTodo(const TabelaIncompleta& pTabela, const TabelaIncompleta& pOutra,
                                   const CasoIncompleto& pCaso) {
    SCOPED_TRACE(std::string(pTabela.Item) + ": " + pCaso.Nome);
    this->db->Exec(pNovoPOS ? "UPDATE Ambiente SET AmbienteUltimaCarga = '2026-12-14 10:00:00';"
                              "DELETE FROM Participante WHERE ParticipanteChave LIKE 'P%';"
                              "DELETE FROM Preco WHERE PrecoTabelaPrecoId = 50"
                            : "UPDATE ambiente SET amb_ultimacarga = '2026-12-14 10:00:00';"
                              "DELETE FROM participante WHERE par_chave LIKE 'P%';"
                              "DELETE FROM preco WHERE pre_tabpreid = 50");
    {
      std::lock_guard trava(falhaTrava);
      tabela = pTabela;
      falha = pCaso.Falha;
    }
    const size_t desde = this->mw.Pedidos(kConsulta).size();
    RodaEm("15-12-2026");
    // What the POS reads: the table short of its rows, not concluded, named with the reason in
    // the run's critical error, and no failed connection.
    const auto situacao = TCargaVexollPOSWS().SituacaoDaImportacao();
    ASSERT_TRUE(situacao);
    EXPECT_TRUE(situacao->FinalizouImportacao);
    EXPECT_NE(std::string::npos, situacao->ErroCritico.find(pCaso.Motivo)) << situacao->ErroCritico << this->Logs();
    EXPECT_NE(std::string::npos, core::LowerCase(situacao->ErroCritico).find(pTabela.Item)) << situacao->ErroCritico;
    EXPECT_EQ(std::string::npos, situacao->ErroCritico.find("CONNECTION FAILED")) << situacao->ErroCritico;
    std::shared_ptr<TSituacaoImportacaoItemRemoto> item;
    for (const auto& i : situacao->SituacaoImportacaoItens)
      if (core::LowerCase(i->Tabela) == pTabela.Item) item = i;
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->StatusConclusao);
    EXPECT_NE(std::string::npos, item->MensagemErro.find(pCaso.Motivo)) << item->MensagemErro;
    EXPECT_EQ(std::string::npos, item->MensagemErro.find("CONNECTION FAILED")) << item->MensagemErro;
    // The other table of the run was still asked and written whole.
    EXPECT_EQ(std::to_string(kLinhasIncompleta), this->db->Scalar(pOutra.Contagem));
    EXPECT_GT(kLinhasIncompleta, std::stoi(this->db->Scalar(pTabela.Contagem)));

    // The next run, the middleware whole again: the table is asked from the window it could
    // not finish and gets every row; the other table's window moved on.
    {
      std::lock_guard trava(falhaTrava);
      falha = {};
    }
    RodaEm("16-12-2026");
    EXPECT_EQ("", TSituacaoImportacao::ObterInstancia()->ErroCritico()) << this->Logs();
    const auto janelas = Janelas(pTabela.Tipo, desde);
    ASSERT_EQ(2u, janelas.size());
    EXPECT_EQ(janelas[0], janelas[1]);
    const auto outras = Janelas(pOutra.Tipo, desde);
    ASSERT_EQ(2u, outras.size());
    EXPECT_NE(outras[0], outras[1]);
    EXPECT_EQ(std::to_string(kLinhasIncompleta), this->db->Scalar(pTabela.Contagem));
    const auto concluido = this->Item(pTabela.Item);
    ASSERT_TRUE(concluido);
    EXPECT_TRUE(concluido->StatusConclusao());
    EXPECT_EQ("", concluido->MensagemErro());
    EXPECT_EQ("2026-12-16 10:00:00", this->UltimaCarga());
  }
  // The participants' answer with each fault (the prices still arrive), then the prices' with
  // the check before (the participants still arrive).
  void Casos(const TabelaIncompleta& pParticipante, const TabelaIncompleta& pPreco,
             std::initializer_list<CasoIncompleto> pCasos) {
    for (const auto& caso : pCasos) UmaRespostaQueNaoProvaOTodo(pParticipante, pPreco, caso);
    UmaRespostaQueNaoProvaOTodo(pPreco, pParticipante, kPaginaDeixadaDeFora);
  }

  // A run that cannot read the back office's time (its query fails: here no data, under a
  // memory cap no thread to read the answer with) loads nothing: it is critical, never a clean
  // finish, and its window stays.
  void SemHoraDoServidor() {
    this->mw.RespondeCom(kConsulta,
                         [](const std::string&) { return RespostaFalsa{RespostaDeErro("", "Consulta sem dados")}; });
    this->Roda();
    const auto situacao = TSituacaoImportacao::ObterInstancia();
    EXPECT_TRUE(situacao->FinalizouImportacao());
    EXPECT_NE(std::string::npos, situacao->ErroCritico().find("data e hora do servidor")) << situacao->ErroCritico();
    EXPECT_EQ("2026-12-14 10:00:00", this->UltimaCarga());
  }

  std::mutex falhaTrava;
  TabelaIncompleta tabela{0, "", ""};
  test::FalhaPaginas falha;
  std::string horaServidor;
};

using CargaIncompletaNovoTest = CargaIncompletaTest<TServicoCargaPOS, true>;
using CargaIncompletaLegadoTest = CargaIncompletaTest<TServicoCarga, false>;

TEST_F(CargaIncompletaNovoTest, AnAnswerThatDoesNotProveItselfWholeHoldsBackOnlyItsOwnWindow) {
  Casos({34, "participante", "SELECT count(*) FROM Participante WHERE ParticipanteChave LIKE 'P%'"},
        {40, "preco", "SELECT count(*) FROM Preco WHERE PrecoTabelaPrecoId = 50"},
        {kSemQuantidade, kQuantidadeTexto, kQuantidadeNegativa, kPaginaRepetida});
}

TEST_F(CargaIncompletaLegadoTest, AnAnswerThatDoesNotProveItselfWholeHoldsBackOnlyItsOwnWindow) {
  // The count's reading is the same code on both schemas: its absence stands for its faults.
  Casos({34, "participante", "SELECT count(*) FROM participante WHERE par_chave LIKE 'P%'"},
        {40, "preco", "SELECT count(*) FROM preco WHERE pre_tabpreid = 50"}, {kSemQuantidade, kPaginaRepetida});
}

TEST_F(CargaIncompletaNovoTest, ARunWithoutTheServersTimeIsCritical) { SemHoraDoServidor(); }

TEST_F(CargaIncompletaLegadoTest, ARunWithoutTheServersTimeIsCritical) { SemHoraDoServidor(); }

TEST(CargaFalhaSistema, NoThreadOrMemoryIsAStructuralFailureWhateverItsText) {
  EXPECT_TRUE(TServicoCargaClass::ErroImportacaoEstrutural(
      std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again))));
  EXPECT_TRUE(TServicoCargaClass::ErroImportacaoEstrutural(std::bad_alloc()));
  EXPECT_FALSE(TServicoCargaClass::ErroImportacaoEstrutural(TCargaIncompleta("Resposta do middleware incompleta")));
}

}  // namespace
}  // namespace vx::dataload
