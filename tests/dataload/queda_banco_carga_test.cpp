// Both load runs when the POS database goes away in the middle of a first load: the run
// still ends (the POS sees it finished, with its critical error), a new run can start, and
// once the database is back the next run loads every row again.
//
// The database is a cluster of the test's own, started with scripts/pg, so that stopping it
// takes nothing from the other tests.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <stdexcept>

#include "core/config/cfg_banco_de_dados.h"
#include "core/db/inicializador_ws_local.h"
#include "core/db_fixture.h"
#include "core/functions.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/uws_local.h"
#include "core/zip_files.h"
#include "dataload/carga_fixture.h"
#include "dataload/cluster_carga.h"
#include "dataload/carga_participante.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/middleware_falso.h"
#include "dataload/registros_retorno.h"
#include "dataload/sequencia_carga_dados.h"
#include "dataload/servico_carga_pos.h"
#include "dataload/servico_carga_soap.h"
#include "dataload/situacao_importacao.h"
#include "dataload/situacao_importacao_remoto.h"
#include "support/test_support.h"
#include "support/texto_regex.h"

namespace vx::dataload {
namespace {

using namespace std::chrono_literals;
using test::RespostaFalsa;

constexpr int kParticipantesQueda = 2500;
constexpr const char* kConfigQueda = R"({"Config":{"BancodeDados":{"Host":"retaguarda","Database":"matriz","Usuario":"vx"}}})";

using ClusterQueda = ClusterCarga;

// The participants in files of a thousand rows, under each schema's member names.
std::string ZipParticipantesQueda(bool pNovoPOS) {
  test::TempDir pasta;
  std::string json;
  for (int i = 0; i < kParticipantesQueda; ++i) {
    const std::string n = std::to_string(i);
    json += std::string(i % 1000 ? "," : "[") +
            (pNovoPOS ? R"({"ParticipanteChave":"P)" + n + R"(","ParticipanteRazaoSocial":"CLIENTE )" + n +
                            R"(","ParticipanteTipoPessoa":0,"ParticipanteAtivo":true})"
                      : R"({"Par_Chave":"P)" + n + R"(","Par_RazaoSocial":"CLIENTE )" + n + R"("})");
    if (i % 1000 == 999 || i + 1 == kParticipantesQueda) {
      const std::string arquivo = pasta.Path() + "/p" + std::to_string(i / 1000) + ".json";
      test::WriteFile(arquivo, json + "]");
      core::CompactFile(pasta.Path() + "/p.zip", arquivo);
      json.clear();
    }
  }
  return core::EncodeBase64(test::ReadFile(pasta.Path() + "/p.zip"));
}

std::string RespostaQueda(int pQuantidade, const std::string& pBase64) {
  return R"({"result":{"controle":{"err":false,"cod":"","msg":""},"conteudo":{"livre":{"QtdeRegistros":)" +
         std::to_string(pQuantidade) + R"(,"Arquivo":{"Nome":"t.zip","Base64":")" + pBase64 + R"("}}}}})";
}

template <class TServico, bool pNovoPOS>
class QuedaBancoCargaTest : public test::DbTest {
 protected:
  void SetUp() override {
    test::DbTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NO_THROW(cluster.Inicia());
    UseSettings(pNovoPOS, banco, cluster.Porta());
    core::TUWSLocal::GetInstance().Ini()->IniGuardaLocal()->host = "127.0.0.1";
    const std::string arquivoIni = dir.Path() + "/VexollWSLocal.ini";
    core::TIniWSLocalHelper::GravarIni(*core::TUWSLocal::GetInstance().Ini(), arquivoIni);
    if (pNovoPOS) test::WriteFile(arquivoIni, test::ReadFile(arquivoIni) + "\r\n[Geral]\r\nNovoPOS=1\r\n");
    core::TInicializadorWSLocal::TesteBancoDeDados().Set([] {});
    auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    ambiente->SetURL(mw.Endereco());
    ambiente->SetCodECF("");
    ambiente->SetCodFilial("");
    ambiente->SetTimeOutConsulta(0);
    ambiente->SetTimeOutCarga(0);
    ambiente->SetUltimaCarga(0);
    ambiente->SetPrimeiraCarga(0);
    const auto situacao = TSituacaoImportacao::ObterInstancia();
    situacao->SetInicializouImportacao(false);
    situacao->SetImportandoInconsistencia(false);
    TServicoCargaPOS::NomeMaquinaCarga().Set([] { return std::string("caixa-queda"); });
    if (pNovoPOS) {
      RegistraEtapasCargaParticipante();
    } else {
      // Only a table with an importer is asked for: the numbering table shows a first load.
      TServicoCarga::RegistraImportador("ImportaNumeracaoNota", [](TServicoCarga&, const std::string&, const TArquivo*,
                                                                   const std::string&) { return true; });
    }

    // A terminal never loaded.
    const std::string porta = test::RegexTroca(mw.Endereco(), R"(.*:(\d+)/vx)", "$1");
    const std::string chave = core::TCfgBancodeDadosHelper::getChave("retaguarda", "matriz", "vx");
    Sql(pNovoPOS ? "INSERT INTO Ambiente (AmbienteId, AmbienteCNPJInstalacao, AmbienteServidorNome, "
                   "AmbienteServidorPorta, AmbienteVersaoBase, AmbienteChaveBanco) VALUES (1, '11222333000181', "
                   "'127.0.0.1', '" + porta + "', 512, '" + chave + "')"
                 : "INSERT INTO ambiente (amb_id, amb_cnpjdainstalacao, amb_servidornome, amb_servidorporta, "
                   "amb_versaobase, amb_chavedobanco) VALUES (1, '11222333000181', '127.0.0.1', '" + porta +
                   "', 513, '" + chave + "')");

    mw.Sessoes({7});
    mw.RespondeCom("TConexaoAPI/ConectaMiddleware", [](const std::string& corpo) {
      if (corpo.find(R"("TipoRetorno":"C")") == std::string::npos) return RespostaFalsa{R"({"result":{"SessaoID":7}})"};
      return RespostaFalsa{R"({"result":{"conteudo":{"livre":")" + test::RegexTroca(kConfigQueda, "\"", "\\\"") +
                           R"("}}})"};
    });
    mw.Responde("TVendaroAPI/ConsultaRetaguarda",
                {{R"({"result":[{"Fil_ReplicaEstoque":false,"ECF_EstChave":"E1","ECF_Chave":"ECF1","Filial":"F1"}]})"}});
    test::TempDir zip;
    const std::string i = zip.Path() + "/i.json";
    test::WriteFile(i, R"([{"HoraDoServidor":"15-12-2026 10.00.00","Cfg_AtualizadoEm":"15-12-2026 09.00.00"}])");
    core::CompactFile(zip.Path() + "/i.zip", i);
    const std::string hora = core::EncodeBase64(test::ReadFile(zip.Path() + "/i.zip"));
    const std::string participantes = ZipParticipantesQueda(pNovoPOS);
    mw.RespondeCom(test::kConsulta, [this, hora, participantes](const std::string& corpo) {
      const auto tipo = test::RegexBusca(corpo, R"re("Tipo":(\d+))re");
      if (!tipo.empty() && tipo[1] == "1") return RespostaFalsa{RespostaQueda(1, hora)};
      if (!tipo.empty() && tipo[1] == "34") {
        ++paginas;
        // The database goes away while the participants' page is on its way.
        if (derruba.exchange(false)) cluster.Para();
        return RespostaFalsa{RespostaQueda(kParticipantesQueda, participantes)};
      }
      return RespostaFalsa{R"({"result":{"controle":{"err":true,"cod":"","msg":"Consulta sem dados"}}})"};
    });
  }
  void TearDown() override {
    if (pNovoPOS) {
      RemoveEtapasCargaPOS();
    } else {
      TServicoCarga::RegistraImportador("ImportaNumeracaoNota", nullptr);
    }
    core::TInicializadorWSLocal::TesteBancoDeDados().Reset();
    TServicoCargaPOS::NomeMaquinaCarga().Reset();
    auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    ambiente->SetURL("");
    ambiente->SetPrimeiraCarga(0);
    ambiente->SetUltimaCarga(0);
    TSituacaoImportacao::ObterInstancia()->SetInicializouImportacao(false);
    TSituacaoImportacao::ObterInstancia()->LimpaItens();
    cluster.Para();
    test::DbTest::TearDown();
  }
  std::string Sql(const std::string& pSql) { return cluster.Sql(banco, pSql); }
  // One cycle of the data-load thread.
  void Roda() {
    TServico carga(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS());
    try {
      carga.IniciaImportacaoCarga("operador", "");
    } catch (const std::exception&) {  // a run that stops raises its failure to the thread
    }
  }

  void QuedaNaPrimeiraCargaEDepoisCargaCompleta() {
    derruba = true;
    Roda();
    ASSERT_EQ(1, paginas.load()) << "the run reached the participants" << Logs();
    // What the POS reads of the run: it ended, and says why.
    const auto situacao = TCargaVexollPOSWS().SituacaoDaImportacao();
    ASSERT_TRUE(situacao);
    EXPECT_FALSE(situacao->InicializouImportacao);
    EXPECT_TRUE(situacao->FinalizouImportacao);
    EXPECT_NE("", situacao->HoraFimCarga);
    EXPECT_NE("", situacao->ErroCritico);

    // The database back: the next run takes place and loads every participant.
    ASSERT_NO_THROW(cluster.Inicia());
    Roda();
    EXPECT_EQ(2, paginas.load()) << "a new run asked for the participants again" << Logs();
    EXPECT_EQ("", TSituacaoImportacao::ObterInstancia()->ErroCritico()) << Logs();
    EXPECT_EQ(std::to_string(kParticipantesQueda),
              Sql(pNovoPOS ? "SELECT count(*) FROM Participante WHERE ParticipanteChave LIKE 'P%'"
                           : "SELECT count(*) FROM participante WHERE par_chave LIKE 'P%'"));
    EXPECT_EQ("2026-12-15 10:00:00",
              Sql(std::string("SELECT to_char(") + (pNovoPOS ? "AmbienteUltimaCarga" : "amb_ultimacarga") +
                  ", 'YYYY-MM-DD HH24:MI:SS') FROM ambiente"));
    // On the older schema a first load the second time too: it is recorded now, and both
    // runs asked for the numbering table, which only a first load does, and neither for the
    // deletions of a later load.
    if (!pNovoPOS) {
      EXPECT_EQ("2026-12-15 10:00:00",
                Sql("SELECT to_char(amb_primeiracarga, 'YYYY-MM-DD HH24:MI:SS') FROM ambiente"));
      int numeracao = 0, exclusoes = 0;
      for (const auto& p : mw.Pedidos(test::kConsulta)) {
        numeracao += p.Corpo.find("\"Tipo\":530,") != std::string::npos;
        exclusoes += p.Corpo.find("\"Tipo\":802,") != std::string::npos;
      }
      EXPECT_EQ(2, numeracao);
      EXPECT_EQ(0, exclusoes);
    }
  }

  const std::string banco = pNovoPOS ? "pos" : "vexollpos";
  ClusterQueda cluster;
  test::TempDir tmp;
  test::ScopedEnv tmpdir{"TMPDIR", tmp.Path().c_str()};
  test::ScopedEnv frase{"VEXOLL_SENHA_INTERNA", "frase-de-teste"};
  test::MiddlewareFalso mw;
  std::atomic<bool> derruba{false};
  std::atomic<int> paginas{0};
};

using QuedaBancoCargaNovoTest = QuedaBancoCargaTest<TServicoCargaPOS, true>;
using QuedaBancoCargaLegadoTest = QuedaBancoCargaTest<TServicoCarga, false>;

TEST_F(QuedaBancoCargaNovoTest, ADatabaseLostInAFirstLoadEndsTheRunAndTheNextLoadsEveryRow) {
  QuedaNaPrimeiraCargaEDepoisCargaCompleta();
}

TEST_F(QuedaBancoCargaLegadoTest, ADatabaseLostInAFirstLoadEndsTheRunAndTheNextLoadsEveryRow) {
  QuedaNaPrimeiraCargaEDepoisCargaCompleta();
}

}  // namespace
}  // namespace vx::dataload
