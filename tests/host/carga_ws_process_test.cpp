// ITCargaVexollPOSWS in the running service: clients built from its WSDL by zeep and gSOAP,
// the status before any load, a load followed while it runs, and a load asked for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <sstream>
#include <thread>

#include "core/config/cfg_banco_de_dados.h"
#include "core/db_fixture.h"
#include "core/functions.h"
#include "core/security/config_cipher.h"
#include "dataload/middleware_falso.h"
#include "host/parada_servico.h"
#include "host/service_process_support.h"
#include "support/gsoap_check.h"
#include "support/soap_encoding_schema.h"
#include "support/escala_tempo.h"
#include "support/test_support.h"
#include "support/texto_regex.h"

namespace vx::host {
namespace {

using namespace std::chrono_literals;
using testing::RunningService;

std::string ClienteCargaWs() { return VX_SOURCE_DIR + "/tests/fixtures/dataload/carga_ws_cliente.py"; }

// The SOAP-encoding schema the zeep client is handed, in a folder of its own.
const std::map<std::string, std::string>& AmbienteClienteCargaWs() {
  static const test::TempDir pasta;
  static const std::map<std::string, std::string> ambiente = [] {
    test::WriteFile(pasta / "soapenc.xsd", test::kSoapEncodingSchema);
    return std::map<std::string, std::string>{{"SOAPENC", pasta / "soapenc.xsd"}};
  }();
  return ambiente;
}

test::RunResult ChamaCargaWs(const RunningService& pServico, const std::vector<std::string>& pArgumentos,
                             std::chrono::seconds pLimite = 60s) {
  std::vector<std::string> argv{"/usr/bin/python3", ClienteCargaWs(), pServico.Url("/wsdl/ITCargaVexollPOSWS")};
  argv.insert(argv.end(), pArgumentos.begin(), pArgumentos.end());
  return test::Run(argv, pLimite, AmbienteClienteCargaWs());
}

TEST(CargaWsClientes, ZeepSeesNoLoadBeforeAnyAndGsoapAcceptsTheWsdl) {
  RunningService svc;
  ASSERT_TRUE(test::WaitForPort(svc.port, vx::test::kEsperaProcesso));
  const auto r = ChamaCargaWs(svc, {"vazio"});
  EXPECT_EQ(0, r.ExitCode) << r.Err;
  // The service has no POS database to reach: its data-load thread's first cycle, when it came
  // before the question, left a finished run with no tables and the reason as its critical error.
  const std::string semCarga = "['', '', '', '', '', False, False, False, 0, 0, 0]\nnil\n";
  if (r.Out != semCarga) {
    EXPECT_TRUE(test::RegexEncontra(r.Out, R"re(^\['', '', '[0-9/: ]+', '[0-9/: ]+', 'Carga não iniciada: não foi )re"
                                           R"re(possível conectar ao banco de dados do POS\..*', False, True, False, )re"
                                           R"re(0, 0, 0\]\nnil\n$)re"))
        << r.Out << r.Err;
  }

  test::TempDir d;
  const auto wsdl = test::Run({"curl", "-s", "-S", "--max-time", test::SegundosEscalados(10), svc.Url("/wsdl/ITCargaVexollPOSWS")});
  ASSERT_EQ(0, wsdl.ExitCode) << wsdl.Err;
  test::ExpectGsoapAccepts(wsdl.Out, d);
}

// The service on an older-schema database whose terminal is set up and paired with the
// scripted middleware: its first load brings pLinhas categories.
class CargaWsProcessoTest : public test::DbTest {
 protected:
  void SetUp() override {
    test::DbTest::SetUp();
    if (HasFatalFailure()) return;
    db = NewDatabase(false);
    const std::string porta = test::RegexTroca(mw.Endereco(), R"(.*:(\d+)/vx)", "$1");
    db->Exec("INSERT INTO ambiente (amb_id, amb_cnpjdainstalacao, amb_servidornome, amb_servidorporta, "
             "amb_servidortimeoutcarga, amb_numeroserie, amb_chavedobanco) VALUES (1, '11222333000181', '127.0.0.1', '" +
             porta + "', 3600, 'SERIE1', '" + core::TCfgBancodeDadosHelper::getChave("retaguarda", "matriz", "vx") +
             "');"
             "INSERT INTO filial (fil_id, fil_chave) VALUES (2, 'F1');"
             "INSERT INTO estoque (est_id, est_chave) VALUES (2, 'E1');"
             "INSERT INTO ecf (ecf_id, fil_id, ecf_estid, ecf_chave, ecf_numeroserie, ecf_nomecomputador) VALUES "
             "(2, 2, 2, 'ECF1', 'SERIE1', 'SERIE1')");
    mw.RespondeCom("TConexaoAPI/ConectaMiddleware", [](const std::string& corpo) {
      if (corpo.find(R"("TipoRetorno":"C")") == std::string::npos)
        return test::RespostaFalsa{R"({"result":{"SessaoID":7}})"};
      return test::RespostaFalsa{
          R"({"result":{"conteudo":{"livre":"{\"Config\":{\"BancodeDados\":{\"Host\":\"retaguarda\",\"Database\":\"matriz\",\"Usuario\":\"vx\"}}}"}}})"};
    });
  }
  void TearDown() override {
    svc.reset();
    db.reset();
    test::DbTest::TearDown();
  }
  std::string Zip(const std::string& pJSON) {
    test::TempDir pasta;
    test::WriteFile(pasta / "t.json", pJSON);
    const auto r = test::Run({"zip", "-q", "-j", pasta / "t.zip", pasta / "t.json"});
    EXPECT_EQ(0, r.ExitCode) << r.Err;
    return core::EncodeBase64(test::ReadFile(pasta / "t.zip"));
  }
  static std::string ComArquivo(int pQuantidade, const std::string& pBase64) {
    return R"({"result":{"controle":{"err":false,"cod":"","msg":""},"conteudo":{"livre":{"QtdeRegistros":)" +
           std::to_string(pQuantidade) + R"(,"Arquivo":{"Nome":"t.zip","Base64":")" + pBase64 + R"("}}}}})";
  }
  void Inicia(const std::string& pIniMais = "") {
    svc = std::make_unique<RunningService>(
        "[BancoDados]\nhost=" + test::ScratchDatabase::Host() + "\nportabanco=" + test::ScratchDatabase::Port() +
        "\ndatabase=" + db->Name() + "\nusuario=" + test::ScratchDatabase::User() +
        "\nsenha=" + core::CriptografaTextoSegur("irrelevante") + "\n" + pIniMais);
    ASSERT_TRUE(test::WaitForPort(svc->port, vx::test::kEsperaProcesso));
  }
  size_t Sessoes() const { return mw.Pedidos("TConexaoAPI/ConectaMiddleware").size(); }
  // The data queries' "Tipo", in the order asked, from the pDesde-th on.
  std::string Tipos(size_t pDesde = 0) const {
    std::string t;
    const auto pedidos = mw.Pedidos(test::kConsulta);
    for (size_t i = pDesde; i < pedidos.size(); ++i) {
      const auto m = test::RegexBusca(pedidos[i].Corpo, R"re("Tipo":(\d+))re");
      if (!m.empty()) t += (t.empty() ? "" : " ") + m[1];
    }
    return t;
  }

  std::unique_ptr<test::ScratchDatabase> db;
  test::MiddlewareFalso mw;
  std::unique_ptr<RunningService> svc;
};

TEST_F(CargaWsProcessoTest, ALoadIsFollowedWhileItRunsAndALoadAskedForRunsForTheParticipant) {
  constexpr int kLinhas = 100000;
  std::string linhas = "[";
  for (int i = 0; i < kLinhas; ++i)
    linhas += std::string(i ? "," : "") + R"({"Ct1_Chave":"K)" + std::to_string(i) + R"(","Ct1_Nome":"Categoria )" +
              std::to_string(i) + R"(","Ct1_Ativa":true})";
  const std::string categorias = ComArquivo(kLinhas, Zip(linhas + "]"));
  const std::string hora = ComArquivo(1, Zip(R"([{"HoraDoServidor":"15-12-2026 10.00.00"}])"));
  // The categories are held until the request made during the load was answered, so that it
  // finds the load under way.
  std::promise<void> liberaCategorias;
  std::shared_future<void> categoriasLiberadas = liberaCategorias.get_future().share();
  struct Libera {
    std::promise<void>& p;
    ~Libera() {
      try {
        p.set_value();
      } catch (const std::future_error&) {
      }
    }
  } libera{liberaCategorias};
  mw.RespondeCom(test::kConsulta, [&, categoriasLiberadas](const std::string& corpo) {
    if (corpo.find("\"Tipo\":1,") != std::string::npos) return test::RespostaFalsa{hora};
    if (corpo.find("\"Tipo\":4,") != std::string::npos) {
      categoriasLiberadas.wait_for(test::Escalado(120s));  // hang guard only: the test lets them go long before
      return test::RespostaFalsa{categorias};
    }
    return test::RespostaFalsa{R"({"result":{"controle":{"err":true,"cod":"","msg":"Consulta sem dados"}}})"};
  });
  Inicia();
  test::Child acompanha({"/usr/bin/python3", ClienteCargaWs(), svc->Url("/wsdl/ITCargaVexollPOSWS"), "acompanha",
                         "categoria1", test::SegundosEscalados(240)},
                        AmbienteClienteCargaWs());
  // Hang guard: the load never asked for the categories.
  test::WaitUntil([&] { return Tipos().find("4") != std::string::npos; }, 60s);
  ASSERT_NE(std::string::npos, Tipos().find("4"))
      << Tipos() << svc->TodaysLog("vexoll-wslocal.log") << svc->TodaysLog("TServicoCarga.log");
  const size_t sessoes = Sessoes();
  const auto durante = ChamaCargaWs(*svc, {"inicia", "u", "", ""});
  liberaCategorias.set_value();
  EXPECT_EQ("True\n", durante.Out) << durante.Err;
  ASSERT_EQ(0, acompanha.Wait(300s)) << acompanha.Err();
  EXPECT_EQ("True True 0 100000\n", acompanha.Out());
  EXPECT_EQ(sessoes, Sessoes());  // the load asked for during the other ran none of its own
  EXPECT_EQ(std::to_string(kLinhas), db->Scalar("SELECT count(*) FROM categoria1 WHERE ct1_chave LIKE 'K%'"));

  const size_t antes = mw.Pedidos(test::kConsulta).size();
  const auto pedido = ChamaCargaWs(*svc, {"inicia", " u ", " K1 ", " 123 "});
  EXPECT_EQ("True\n", pedido.Out) << pedido.Err;
  // Hang guard: the load asked for never queried.
  test::WaitUntil([&] { return mw.Pedidos(test::kConsulta).size() != antes; }, 60s);
  std::this_thread::sleep_for(300ms);  // room for queries that must not come
  EXPECT_EQ("34", Tipos(antes));  // only the participant, asked for by its key
  const auto consulta = mw.Pedidos(test::kConsulta).back().Corpo;
  EXPECT_NE(std::string::npos, consulta.find(R"("Nome":"set_Clientes","Valor":"K1")")) << consulta;
}

// The load's status as the POS reads it once a load started at another time than pAntes
// ended: its start time, critical error, and the participants' failed rows, message and
// conclusion ("True"/"False").
struct FimDaCarga {
  std::string Hora, Erro, Falhas, Mensagem, Concluida;
};
FimDaCarga EsperaFimDaCarga(const RunningService& pServico, const std::string& pAntes) {
  // A hang guard only: a load of this test takes a few seconds alone, but a first load runs
  // every importer, which under the sanitizers on a busy machine takes tens of seconds; the
  // guard stretches with the run's time scale so that the load's speed never decides.
  const auto espera = std::chrono::duration_cast<std::chrono::seconds>(test::Escalado(120s));
  const auto r = ChamaCargaWs(pServico, {"apos", pAntes, std::to_string(espera.count()), "participante"}, 180s);
  EXPECT_EQ(0, r.ExitCode) << r.Err << pServico.TodaysLog("TServicoCarga.log");
  std::vector<std::string> linhas;
  std::istringstream texto(r.Out);
  for (std::string l; std::getline(texto, l);) linhas.push_back(l);
  linhas.resize(5);
  return {linhas[0], linhas[1], linhas[2], linhas[3], linhas[4]};
}

// A later load of the older schema whose participants' answer lacks one of its pages, as the
// POS follows it: the table is reported short of its rows and not concluded, the load keeps
// the last load's time, and the next load, asked for over SOAP, asks the same window again
// and gets every row.
TEST_F(CargaWsProcessoTest, ALoadShortOfTheRowsAnnouncedIsReportedAndTheNextAsksTheWindowAgain) {
  db->Exec("UPDATE ambiente SET amb_primeiracarga = '2026-12-01', amb_ultimacarga = '2026-12-14 10:00:00'");
  const std::string hora =
      ComArquivo(1, Zip(R"([{"HoraDoServidor":"15-12-2026 10.00.00","Cfg_AtualizadoEm":"01-12-2026 09.00.00"}])"));
  std::vector<std::string> participantes;
  for (int i = 0; i < 3000; ++i)
    participantes.push_back(R"({"Par_Chave":"P)" + std::to_string(i) + R"(","Par_RazaoSocial":"CLIENTE"})");
  std::atomic<int> omite{2};
  mw.RespondeCom(test::kConsulta, [&](const std::string& corpo) {
    if (corpo.find("\"Tipo\":1,") != std::string::npos) return test::RespostaFalsa{hora};
    if (corpo.find("\"Tipo\":34,") != std::string::npos)
      return test::RespostaFalsa{test::RespostaPaginada(corpo, participantes, omite.exchange(0))};
    return test::RespostaFalsa{R"({"result":{"controle":{"err":true,"cod":"","msg":"Consulta sem dados"}}})"};
  });
  const auto ultimaCarga = [&] {
    return db->Scalar("SELECT to_char(amb_ultimacarga, 'YYYY-MM-DD HH24:MI:SS') FROM ambiente");
  };
  const auto participantesGravados = [&] { return db->Scalar("SELECT count(*) FROM participante WHERE par_chave LIKE 'P%'"); };
  Inicia();

  const FimDaCarga curta = EsperaFimDaCarga(*svc, "");
  EXPECT_NE(std::string::npos, curta.Erro.find("2000 de 3000")) << curta.Erro;
  EXPECT_NE(std::string::npos, curta.Mensagem.find("2000 de 3000")) << curta.Mensagem;
  EXPECT_EQ("False", curta.Concluida);
  EXPECT_EQ(std::string::npos, curta.Mensagem.find("CONNECTION FAILED")) << curta.Mensagem;
  // The run closed its window; the participants hold theirs back.
  EXPECT_EQ("2026-12-15 10:00:00", ultimaCarga());
  EXPECT_EQ("2000", participantesGravados());

  std::this_thread::sleep_for(1100ms);  // the next load's start time differs from this one's
  EXPECT_EQ("True\n", ChamaCargaWs(*svc, {"inicia", "u", "", ""}).Out);
  const FimDaCarga seguinte = EsperaFimDaCarga(*svc, curta.Hora);
  EXPECT_EQ("", seguinte.Erro);
  EXPECT_EQ("", seguinte.Mensagem);
  EXPECT_EQ("True", seguinte.Concluida);
  EXPECT_EQ("3000", participantesGravados());
  EXPECT_EQ("2026-12-15 10:00:00", ultimaCarga());
  std::vector<std::string> janelas;
  for (const auto& p : mw.Pedidos(test::kConsulta))
    if (p.Corpo.find("\"Tipo\":34,") != std::string::npos)
      janelas.push_back(test::RegexBusca(p.Corpo, R"re("dateHour_Inicio","Valor":"([^"]*)")re").at(1));
  ASSERT_EQ(2u, janelas.size());
  EXPECT_EQ(janelas[0], janelas[1]);
}

// A load asked for while the POS database is down: the POS reads at once, in the load's status
// and its last error, that the run never happened and why.
TEST_F(CargaWsProcessoTest, ALoadAskedForWithTheDatabaseDownEndsCriticalWithTheReason) {
  svc = std::make_unique<RunningService>("[BancoDados]\nhost=127.0.0.1\nportabanco=1\ndatabase=" + db->Name() +
                                         "\nusuario=" + test::ScratchDatabase::User() +
                                         "\nsenha=" + core::CriptografaTextoSegur("irrelevante") + "\n");
  ASSERT_TRUE(test::WaitForPort(svc->port, vx::test::kEsperaProcesso));
  const auto inicio = std::chrono::steady_clock::now();
  const auto inicia = ChamaCargaWs(*svc, {"inicia", "u", "", ""});
  const FimDaCarga fim = EsperaFimDaCarga(*svc, "");
  // Told within seconds, not at the next cycle of the data-load thread.
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, test::Escalado(30s));
  EXPECT_NE(std::string::npos, fim.Erro.find("banco de dados do POS")) << inicia.Out << fim.Erro;
  const auto erro = ChamaCargaWs(*svc, {"erro"});
  EXPECT_NE(std::string::npos, erro.Out.find("banco de dados do POS")) << erro.Out << erro.Err;
}

// Later loads of the older schema on a database made by its scripts, run by the data-load
// thread and asked for over SOAP, followed as the POS follows them: the first rebuilds the
// product search texts of [Carga] DataHoraInicialRefazBusca and the pre-sale texts of a
// renamed participant; one whose participants' answer is cut by a reset connection stops with
// its critical error and keeps the last load's time; the next asks the same window again and,
// with the pre-sale texts failing, loads on with the failure counted in the participants.
TEST_F(CargaWsProcessoTest, LaterLoadsRebuildTextsStopOnALostConnectionAndCountAFailingHelper) {
  db->Exec("UPDATE ambiente SET amb_primeiracarga = '2026-12-01', amb_ultimacarga = '2026-12-14 10:00:00';"
           "INSERT INTO participante (par_id, par_chave, par_razaosocial, par_documento) VALUES (5, 'P1', 'ANA', '1');"
           "INSERT INTO cupom VALUES (1, 55); INSERT INTO transacao VALUES (10, 5, 50, 9.5, 1, 'antes');"
           "INSERT INTO documento VALUES (1, 10, '1', '', '', '');"
           "INSERT INTO produto (pro_id, pro_chave, pro_nome, pro_alteradoem) VALUES (7, 'R1', 'ARROZ', now())");
  const std::string hora =
      ComArquivo(1, Zip(R"([{"HoraDoServidor":"15-12-2026 10.00.00","Cfg_AtualizadoEm":"01-12-2026 09.00.00"}])"));
  const std::string participantes = ComArquivo(1, Zip(R"([{"Par_Chave":"P1","Par_RazaoSocial":"ANA MARIA",)"
                                                      R"("Par_Documento":"1"}])"));
  std::atomic<bool> reinicia{false};
  mw.RespondeCom(test::kConsulta, [&](const std::string& corpo) {
    if (corpo.find("\"Tipo\":1,") != std::string::npos) return test::RespostaFalsa{hora};
    if (corpo.find("\"Tipo\":34,") != std::string::npos) {
      test::RespostaFalsa r{participantes};
      if (reinicia) r.Falha = test::FalhaTransporte::Reinicia;
      return r;
    }
    return test::RespostaFalsa{R"({"result":{"controle":{"err":true,"cod":"","msg":"Consulta sem dados"}}})"};
  });
  const auto janelas = [&] {
    std::vector<std::string> j;
    for (const auto& p : mw.Pedidos(test::kConsulta))
      if (p.Corpo.find("\"Tipo\":34,") != std::string::npos)
        j.push_back(test::RegexBusca(p.Corpo, R"re("dateHour_Inicio","Valor":"([^"]*)")re").at(1));
    return j;
  };
  Inicia("[Carga]\nDataHoraInicialRefazBusca=01/01/2000 00:00:00\n");

  const FimDaCarga primeira = EsperaFimDaCarga(*svc, "");
  EXPECT_EQ("", primeira.Erro);
  EXPECT_EQ("2026-12-15 10:00:00", db->Scalar("SELECT to_char(amb_ultimacarga, 'YYYY-MM-DD HH24:MI:SS') FROM ambiente"));
  EXPECT_EQ(0u, db->Scalar("SELECT pro_busca FROM produto WHERE pro_chave = 'R1'").find("ARROZ FtsTodosFts"));
  EXPECT_EQ(0u, db->Scalar("SELECT trn_busca FROM transacao").find("ANA MARIA"));

  // The participants' answer cut: the load stops, its window kept.
  db->Exec("UPDATE ambiente SET amb_ultimacarga = '2026-12-14 10:00:00'");
  reinicia = true;
  std::this_thread::sleep_for(1100ms);  // the next load's start time differs from this one's
  EXPECT_EQ("True\n", ChamaCargaWs(*svc, {"inicia", "u", "", ""}).Out);
  const FimDaCarga cortada = EsperaFimDaCarga(*svc, primeira.Hora);
  EXPECT_NE(std::string::npos, cortada.Erro.find("Connection lost")) << cortada.Erro;
  EXPECT_EQ("2026-12-14 10:00:00", db->Scalar("SELECT to_char(amb_ultimacarga, 'YYYY-MM-DD HH24:MI:SS') FROM ambiente"));

  // The next load asks the same window; the pre-sale texts fail and are counted, the load ends.
  reinicia = false;
  db->Exec("DROP TABLE cupom");
  std::this_thread::sleep_for(1100ms);
  EXPECT_EQ("True\n", ChamaCargaWs(*svc, {"inicia", "u", "", ""}).Out);
  const FimDaCarga seguinte = EsperaFimDaCarga(*svc, cortada.Hora);
  EXPECT_EQ("", seguinte.Erro);
  EXPECT_EQ("1", seguinte.Falhas);
  EXPECT_NE(std::string::npos, seguinte.Mensagem.find("GravaBuscaDePreVenda")) << seguinte.Mensagem;
  const auto j = janelas();
  ASSERT_EQ(3u, j.size());
  EXPECT_EQ(j[1], j[2]);
  EXPECT_EQ("2026-12-15 10:00:00", db->Scalar("SELECT to_char(amb_ultimacarga, 'YYYY-MM-DD HH24:MI:SS') FROM ambiente"));
}

// A stop (SIGTERM) while the data-load thread runs an older-schema load from a slow
// middleware, whose whole sequence, or one table's answer, would take longer than the stop may:
// the load stops at its next query or page, or its query under way ends, the run is recorded as
// interrupted with its last load's time kept, the service ends with status 0 well within its
// stop's limit, and the next start loads every row.
TEST_F(CargaWsProcessoTest, AStopDuringALoadIsPromptAndTheNextStartLoadsEveryRow) {
  const std::string hora =
      ComArquivo(1, Zip(R"([{"HoraDoServidor":"15-12-2026 10.00.00","Cfg_AtualizadoEm":"01-12-2026 09.00.00"}])"));
  std::vector<std::string> participantes;
  for (int i = 0; i < 3000; ++i)
    participantes.push_back(R"({"Par_Chave":"P)" + std::to_string(i) + R"(","Par_RazaoSocial":"CLIENTE"})");
  struct Caso {
    const char* nome;
    std::chrono::milliseconds cada, participantes;  // each table's delay, and the participants'
    const char* aguarda;  // the query the stop comes after
  };
  std::atomic<bool> lento{false};
  std::atomic<const Caso*> caso{nullptr};
  mw.RespondeCom(test::kConsulta, [&](const std::string& corpo) {
    test::RespostaFalsa r{R"({"result":{"controle":{"err":true,"cod":"","msg":"Consulta sem dados"}}})"};
    if (corpo.find("\"Tipo\":1,") != std::string::npos) r.Corpo = hora;
    const bool tabelaParticipantes = corpo.find("\"Tipo\":34,") != std::string::npos;
    if (tabelaParticipantes) r.Corpo = test::RespostaPaginada(corpo, participantes);
    if (lento) r.Atraso = tabelaParticipantes ? caso.load()->participantes : caso.load()->cada;
    return r;
  });
  const auto ultimaCarga = [&] {
    return db->Scalar("SELECT to_char(amb_ultimacarga, 'YYYY-MM-DD HH24:MI:SS') FROM ambiente");
  };
  for (const Caso& c : {Caso{"some thirty tables of a later load, each slow", 1500ms, 1500ms, "\"Tipo\":"},
                        Caso{"the participants' answer a minute in the making", 0ms, 60s, "\"Tipo\":34,"}}) {
    SCOPED_TRACE(c.nome);
    db->Exec("UPDATE ambiente SET amb_primeiracarga = '2026-12-01', amb_ultimacarga = '2026-12-14 10:00:00';"
             "DELETE FROM participante WHERE par_chave LIKE 'P%'");
    caso = &c;
    lento = true;
    const size_t antes = mw.Pedidos(test::kConsulta).size();
    const auto perguntou = [&] {
      size_t n = 0;
      const auto pedidos = mw.Pedidos(test::kConsulta);
      for (size_t i = antes; i < pedidos.size(); ++i) n += pedidos[i].Corpo.find(c.aguarda) != std::string::npos;
      return n >= 3 || (n > 0 && c.participantes > c.cada);
    };
    Inicia();
    ASSERT_TRUE(test::WaitUntil(perguntou, 60s)) << svc->TodaysLog("TServicoCarga.log");  // hang guard

    const auto inicio = std::chrono::steady_clock::now();
    svc->child->Signal(SIGTERM);
    EXPECT_EQ(0, svc->child->Wait(kLimiteParadaServico + 30s)) << svc->child->Err();  // hang guard
    // A stop that waited for the slow answers would take 45 s or a minute; a prompt one takes a
    // second, or a few on a busy machine.
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, 20s);
    EXPECT_NE(std::string::npos, svc->TodaysLog("TServicoCarga.log").find("Carga interrompida"))
        << svc->TodaysLog("TServicoCarga.log");
    EXPECT_EQ(std::string::npos, svc->TodaysLog("vexoll-wslocal.log").find("não parou"));
    EXPECT_EQ("2026-12-14 10:00:00", ultimaCarga());

    lento = false;
    svc.reset();
    Inicia();
    const FimDaCarga fim = EsperaFimDaCarga(*svc, "");
    EXPECT_EQ("", fim.Erro);
    EXPECT_EQ("True", fim.Concluida);
    EXPECT_EQ("3000", db->Scalar("SELECT count(*) FROM participante WHERE par_chave LIKE 'P%'"));
    EXPECT_EQ("2026-12-15 10:00:00", ultimaCarga());
    svc.reset();
  }
}

// The newer schema's load run by the service's data-load thread: its first load goes through
// the orchestrator and its configuration, participant and product importers, each asking
// many tables, and opens one middleware session for each of them.
TEST(CargaWsNovoPOS, AFirstLoadOpensOneMiddlewareSessionPerImporter) {
  if (!test::ScratchDatabase::Available()) GTEST_FAIL() << test::ScratchDatabase::kNoClusterMessage;
  test::ScratchDatabase db("pos");
  test::MiddlewareFalso mw;
  const std::string porta = test::RegexTroca(mw.Endereco(), R"(.*:(\d+)/vx)", "$1");
  db.Exec("INSERT INTO Ambiente (AmbienteId, AmbienteCNPJInstalacao, AmbienteServidorNome, AmbienteServidorPorta, "
          "AmbienteServidorTimeOutCarga, AmbienteNumeroSerie, AmbienteVersaoBase, AmbienteChaveBanco) VALUES (1, "
          "'11222333000181', '127.0.0.1', '" + porta + "', 3600, 'SERIE1', 513, '" +
          core::TCfgBancodeDadosHelper::getChave("retaguarda", "matriz", "vx") + "');"
          "INSERT INTO Filial (FilialId, FilialChave) VALUES (2, 'F1');"
          "INSERT INTO Estoque (EstoqueId, EstoqueChave) VALUES (2, 'E1');"
          "INSERT INTO ECF (ECFId, FilialId, ECFEstoqueId, ECFChave, ECFNumeroSerie, ECFNomeComputador) VALUES "
          "(2, 2, 2, 'ECF1', 'SERIE1', 'SERIE1')");
  std::atomic<long long> sessao{10};
  mw.RespondeCom("TConexaoAPI/ConectaMiddleware", [&](const std::string& corpo) {
    if (corpo.find(R"("TipoRetorno":"C")") == std::string::npos)
      return test::RespostaFalsa{R"({"result":{"SessaoID":)" + std::to_string(sessao++) + "}}"};
    return test::RespostaFalsa{
        R"({"result":{"conteudo":{"livre":"{\"Config\":{\"BancodeDados\":{\"Host\":\"retaguarda\",\"Database\":\"matriz\",\"Usuario\":\"vx\"}}}"}}})"};
  });
  mw.Responde("TVendaroAPI/ConsultaRetaguarda",
              {{R"({"result":[{"Fil_ReplicaEstoque":false,"ECF_EstChave":"E1","ECF_Chave":"ECF1","Filial":"F1"}]})"}});
  const auto zip = [](const std::string& pJSON) {
    test::TempDir pasta;
    test::WriteFile(pasta / "t.json", pJSON);
    EXPECT_EQ(0, test::Run({"zip", "-q", "-j", pasta / "t.zip", pasta / "t.json"}).ExitCode);
    return core::EncodeBase64(test::ReadFile(pasta / "t.zip"));
  };
  const auto comArquivo = [](const std::string& pBase64) {
    return R"({"result":{"controle":{"err":false,"cod":"","msg":""},"conteudo":{"livre":{"QtdeRegistros":1,)"
           R"("Arquivo":{"Nome":"t.zip","Base64":")" + pBase64 + R"("}}}}})";
  };
  const std::string hora = comArquivo(zip(R"([{"HoraDoServidor":"15-12-2026 10.00.00"}])"));
  const std::string participantes = comArquivo(zip(R"([{"ParticipanteChave":"P1","ParticipanteRazaoSocial":"ANA"}])"));
  mw.RespondeCom(test::kConsulta, [&](const std::string& corpo) {
    if (corpo.find("\"Tipo\":1,") != std::string::npos) return test::RespostaFalsa{hora};
    if (corpo.find("\"Tipo\":34,") != std::string::npos) return test::RespostaFalsa{participantes};
    return test::RespostaFalsa{R"({"result":{"controle":{"err":true,"cod":"","msg":"Consulta sem dados"}}})"};
  });
  // Lines before a section go on the [Geral] section the helper writes last.
  RunningService svc("NovoPOS=1\n[BancoDados]\nhost=" + test::ScratchDatabase::Host() +
                     "\nportabanco=" + test::ScratchDatabase::Port() + "\ndatabase=" + db.Name() +
                     "\nusuario=" + test::ScratchDatabase::User() + "\nsenha=" +
                     core::CriptografaTextoSegur("irrelevante") + "\n");
  ASSERT_TRUE(test::WaitForPort(svc.port, vx::test::kEsperaProcesso));
  const FimDaCarga fim = EsperaFimDaCarga(svc, "");
  EXPECT_EQ("", fim.Erro);
  EXPECT_EQ("2026-12-15 10:00:00", db.Scalar("SELECT to_char(AmbienteUltimaCarga, 'YYYY-MM-DD HH24:MI:SS') FROM Ambiente"));
  EXPECT_EQ("1", db.Scalar("SELECT count(*) FROM Participante WHERE ParticipanteChave = 'P1'"));
  EXPECT_GT(mw.Pedidos(test::kConsulta).size(), 40u);
  size_t sessoes = 0;
  for (const auto& p : mw.Pedidos("TConexaoAPI/ConectaMiddleware"))
    sessoes += p.Corpo.find(R"("TipoRetorno":"S")") != std::string::npos;
  EXPECT_EQ(4u, sessoes) << "the orchestrator's and the configuration, participant and product importers'";
}

}  // namespace
}  // namespace vx::host
