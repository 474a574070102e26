// The class-based load run over a scratch newer-schema database and the scripted middleware:
// the requests it sends, in order, and the marks it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "core/config/cfg_banco_de_dados.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/uws_local.h"
#include "core/vexoll_exception.h"
#include "dataload/carga_fixture.h"
#include "dataload/client_ws.h"
#include "dataload/sequencia_carga_dados.h"
#include "dataload/carga_participante.h"
#include "dataload/servico_carga_configuracao.h"
#include "dataload/servico_carga_pos.h"
#include "dataload/servico_carga_soap.h"
#include "dataload/situacao_importacao_remoto.h"
#include "platform/soap/caller_message.h"
#include "support/texto_regex.h"

namespace vx::dataload {
namespace {

// Returned by the machine-name hook that SetUp installs, so the terminal query carries it as
// str_ECF; the first-load test compares that request word for word.
constexpr const char* kMaquinaCargaPOS = "caixa-teste";
// Host, Database and Usuario here must stay equal to the three arguments SetUp gives getChave: the
// run compares the key stored in Ambiente with the one for this configuration, and a difference
// ends the run before any table is asked for.
constexpr const char* kConfigCargaPOS = R"({"Config":{"BancodeDados":{"Host":"retaguarda","Database":"matriz","Usuario":"vx"}}})";

// "S" or "C" for a session request, the "Tipo" of any other, in the order sent.
std::string TracoPedidosCargaPOS(const test::MiddlewareFalso& mw, size_t pDesde = 0) {
  // Requests that match neither pattern leave no mark. pDesde is an index into all the requests
  // recorded so far, so a test with several cases takes mw.Pedidos().size() before a run and reads
  // that run alone.
  std::string traco;
  const auto pedidos = mw.Pedidos();
  for (size_t i = pDesde; i < pedidos.size(); ++i) {
    const auto& p = pedidos[i];
    // The path picks the pattern: a session request yields its one-letter TipoRetorno, another
    // request the digits of its first "Tipo". The re delimiter is needed because the first pattern
    // itself holds a parenthesis followed by a quote, which would end a plain raw string.
    const auto m = test::RegexBusca(
        p.Corpo, p.Caminho == "TConexaoAPI/ConectaMiddleware" ? R"re("TipoRetorno":"(\w)")re" : R"re("Tipo":(\d+))re");
    if (!m.empty()) traco += (traco.empty() ? "" : " ") + m[1];
  }
  return traco;
}

// Runs the whole load against the scratch database and the scripted middleware. SetUp leaves a
// terminal that is registered, paired and answered, with no data in any table, and each test
// changes the part it is about. Hooks, registered steps, the import status and the environment
// data belong to the process, not to a service object, so whatever a test sets there has to be
// undone.
class CargaPOSTest : public CargaBaseTest<TServicoCargaPOS> {
 protected:
  void SetUp() override {
    CargaBaseTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // lines below would go on with a fixture that is not ready.
    if (HasFatalFailure()) return;
    // The run reloads the settings from the file: the same ones, on the newer schema.
    const std::string arquivoIni = dir.Path() + "/VexollWSLocal.ini";
    // The file is written from the settings in memory first and the section appended afterwards,
    // since writing it later would lose the appended lines. The leading line break keeps [Geral]
    // off the end of the last line written.
    core::TIniWSLocalHelper::GravarIni(*core::TUWSLocal::GetInstance().Ini(), arquivoIni);
    test::WriteFile(arquivoIni, test::ReadFile(arquivoIni) + "\r\n[Geral]\r\nNovoPOS=1\r\n");
    // The database test is replaced by one that does nothing; TearDown resets the hook so that
    // later tests in the process get the real one.
    core::TInicializadorWSLocal::TesteBancoDeDados().Set([] {});
    // The status is the process's: another test may have left a run marked.
    TSituacaoImportacao::ObterInstancia()->SetInicializouImportacao(false);
    TServicoCargaPOS::NomeMaquinaCarga().Set([] { return std::string(kMaquinaCargaPOS); });
    // The greedy prefix runs up to the last colon before the digits, so an address that ends in
    // ":45871/vx" gives "45871".
    const std::string porta = test::RegexTroca(mw.Endereco(), R"(.*:(\d+)/vx)", "$1");
    // Together these columns let a run through its entry checks: the installation CNPJ, the
    // address of the scripted middleware, and the key computed from the values of kConfigCargaPOS.
    // Base version 513 is the one for which the first-load test expects the extra request 530.
    db->Exec("UPDATE Ambiente SET AmbienteCNPJInstalacao = '11222333000181', AmbienteServidorNome = '127.0.0.1', "
             "AmbienteServidorPorta = '" + porta + "', AmbienteVersaoBase = 513, AmbienteChaveBanco = '" +
             core::TCfgBancodeDadosHelper::getChave("retaguarda", "matriz", "vx") + "'");
    // One path serves two requests. TipoRetorno "C" asks for the back office's configuration; any
    // other value gets session 7.
    mw.RespondeCom("TConexaoAPI/ConectaMiddleware", [](const std::string& corpo) {
      if (corpo.find(R"("TipoRetorno":"C")") == std::string::npos) return RespostaFalsa{R"({"result":{"SessaoID":7}})"};
      std::string livre = kConfigCargaPOS;
      // The configuration travels as a string inside the JSON answer, so its quotes are escaped:
      // {"Config" becomes {\"Config\". Left bare, the first of them would end the "livre" text.
      livre = test::RegexTroca(livre, "\"", "\\\"");
      return RespostaFalsa{R"({"result":{"conteudo":{"livre":")" + livre + R"("}}})"};
    });
    // With stock replication off the balance step does not run; tests that need that step call
    // Terminal again with true.
    Terminal(R"([{"Fil_ReplicaEstoque":false,"ECF_EstChave":"E1","ECF_Chave":"ECF1","Filial":"F1"}])");
    std::vector<std::string> horas;
    for (const char* hora : {"10", "11"})
      horas.push_back(Zip({{"i.json", std::string(R"([{"HoraDoServidor":"15-12-2026 )") + hora +
                                          R"(.00.00","Cfg_AtualizadoEm":"15-12-2026 09.00.00"}])"}}));
    // Both archives are built beforehand and copied into the handler, because horas is gone by the
    // time a request arrives. horaSeguinte is read at each request, so a test can move the clock
    // between two runs.
    mw.RespondeCom(kConsulta, [this, horas](const std::string& corpo) {
      // The comma after the 1 matters: without it the bar code request, "Tipo":19, would also be
      // taken for the time request.
      if (corpo.find("\"Tipo\":1,") != std::string::npos && !semHora)
        return RespostaFalsa{RespostaComArquivo(1, "i.zip", horas[horaSeguinte ? 1 : 0])};
      // This error answer is how the middleware says that a table has no rows. The run carries on
      // past it, so a test scripts just the tables it cares about.
      return RespostaFalsa{RespostaDeErro("", "Consulta sem dados")};
    });
  }
  // Substitutes go first because their lambdas may hold references to locals of a test that has
  // ended; dropping them here means no later run can call them. The participant key is cleared
  // because one left behind would turn the next test's run into a participant-only one.
  void TearDown() override {
    RemoveSubstitutos();
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetChaveParticipante("");
    core::TInicializadorWSLocal::TesteBancoDeDados().Reset();
    TServicoCargaPOS::NomeMaquinaCarga().Reset();
    TSituacaoImportacao::ObterInstancia()->SetInicializouImportacao(false);
    CargaBaseTest::TearDown();
  }
  // The back office's clock: 10:00, or 11:00 once set; no time at all with semHora.
  std::atomic<bool> horaSeguinte{false};
  // Atomic, like the flag above, because the test body writes them while the answering lambda
  // reads them, on whichever thread serves the request.
  std::atomic<bool> semHora{false};
  // Every step of the participant and product importers, and the re-import, in a stand-in
  // that hands its step to pEtapa (none: the re-import); RemoveSubstitutos takes them away.
  void RegistraSubstitutos(const std::function<void(const TEtapaCarga*, TServicoCargaPOS&)>& pEtapa) {
    // Capturing etapa by reference is sound because it names an element of kSequenciaCarga, not a
    // copy made by the loop; pEtapa is copied because the parameter ends with this call.
    // Configuration steps are skipped, so their real importers still run and still send requests.
    for (const auto& etapa : kSequenciaCarga)
      if (etapa.Objeto != ocConfiguracao)
        TServicoCargaPOS::RegistraEtapa(std::string(etapa.Operacao), [pEtapa, &etapa](TServicoCargaPOS& carga) {
          pEtapa(&etapa, carga);
          return true;
        });
    TServicoCargaPOS::RegistraEtapa("ImportaInconsistencias", [pEtapa](TServicoCargaPOS& carga) {
      pEtapa(nullptr, carga);
      return true;
    });
  }
  // Walks the same steps as RegistraSubstitutos and must keep the same condition, or a substitute
  // would stay registered. Calling it when nothing is registered is harmless, which TearDown
  // relies on.
  void RemoveSubstitutos() {
    for (const auto& etapa : kSequenciaCarga)
      if (etapa.Objeto != ocConfiguracao) TServicoCargaPOS::RegistraEtapa(std::string(etapa.Operacao), nullptr);
    TServicoCargaPOS::RegistraEtapa("ImportaInconsistencias", nullptr);
  }
  void Terminal(const std::string& resultado) {
    mw.Responde("TVendaroAPI/ConsultaRetaguarda", {{R"({"result":)" + resultado + "}"}});
  }
  // An empty mark comes back as the word 'null', so a test can tell a mark that was never set from
  // one that holds a date.
  std::string Ambiente(const std::string& coluna) {
    return db->Scalar("SELECT coalesce(to_char(" + coluna + ", 'YYYY-MM-DD HH24:MI:SS'), 'null') FROM Ambiente");
  }
};

// The expected start reads: session, terminal query 528, configuration for the pairing, time query
// 1, then the configuration importer's own session and its tables. Base version 513 puts request
// 530 before the tables; 512 goes straight to 64.
TEST_F(CargaPOSTest, FirstLoadAsksTerminalPairingTimeAndTablesInOrder) {
  struct {
    int versao;
    const char* inicio;
  } casos[] = {{513, "S 528 C 1 S 530 64 69 70 92 62"}, {512, "S 528 C 1 S 64 69 70 92 62"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.versao);
    db->Exec("UPDATE Ambiente SET AmbienteVersaoBase = " + std::to_string(c.versao) +
             ", AmbientePrimeiraCarga = NULL, AmbienteUltimaCarga = NULL, AmbienteUltimaCargaIncremental = NULL");
    mw.Responde("TConexaoAPI/ConectaMiddleware", {});
    TServicoCargaPOS carga(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS());
    try {
      EXPECT_TRUE(carga.IniciaImportacaoCarga("operador", ""));
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "\n" << Logs();
    }
    const std::string traco = TracoPedidosCargaPOS(mw);
    // The trace covers both cases, as nothing clears the recorded requests, so the start is
    // searched for anywhere rather than at position 0. The second case cannot match the first
    // one's requests, because there 530 stands between "S" and 64.
    EXPECT_NE(std::string::npos, traco.rfind(c.inicio)) << traco;
    const auto terminal = mw.Pedidos("TVendaroAPI/ConsultaRetaguarda").back().Corpo;
    EXPECT_NE(std::string::npos,
              terminal.find(R"("Dados":{"Origem":"P","Tipo":528,"Versao":1,"TamanhoBloco":0,"Parametros":[)"
                            R"({"Nome":"str_Numero","Valor":11},{"Nome":"str_ECF","Valor":"caixa-teste"},)"
                            R"({"Nome":"str_Usuario","Valor":"operador"}]})"))
        << terminal;
    // Both marks take the back office's time, 10:00 in the scripted answer, and not this machine's
    // clock. The incremental mark is empty again once the run is complete.
    EXPECT_EQ("2026-12-15 10:00:00", Ambiente("AmbientePrimeiraCarga"));
    EXPECT_EQ("2026-12-15 10:00:00", Ambiente("AmbienteUltimaCarga"));
    EXPECT_EQ("null", Ambiente("AmbienteUltimaCargaIncremental"));
    EXPECT_TRUE(TSituacaoImportacao::ObterInstancia()->FinalizouImportacao());
  }
}

// A first load through every importer (the participants bring their child tables) opens
// one middleware session for the orchestrator and one for each importer, however many tables
// each asks for. A session the middleware expires is opened again once by each holder; one it
// keeps refusing stops the run.
TEST_F(CargaPOSTest, ARunOpensOneMiddlewareSessionPerImporterAndRenewsAnExpiredOnce) {
  RegistraEtapasCargaParticipante();
  // Starting at 10 turns the counter into a count of the sessions opened: after four of them the
  // next id is 14.
  std::atomic<long long> proximaSessao{10};
  std::atomic<long long> expiradasAte{0};  // sessions below this id are expired
  std::atomic<bool> sempreExpira{false};
  mw.RespondeCom("TConexaoAPI/ConectaMiddleware", [&](const std::string& corpo) {
    if (corpo.find(R"("TipoRetorno":"C")") == std::string::npos)
      return RespostaFalsa{R"({"result":{"SessaoID":)" + std::to_string(proximaSessao++) + "}}"};
    return RespostaFalsa{R"({"result":{"conteudo":{"livre":")" + test::RegexTroca(kConfigCargaPOS, "\"", "\\\"") +
                         R"("}}})"};
  });
  const std::string hora = Zip({{"i.json", R"([{"HoraDoServidor":"15-12-2026 10.00.00"}])"}});
  const std::string participantes = Zip({{"p.json", R"([{"ParticipanteChave":"P1","ParticipanteRazaoSocial":"ANA"}])"}});
  mw.RespondeCom(kConsulta, [&](const std::string& corpo) {
    const auto id = test::RegexBusca(corpo, R"re("Id":(\d+))re");
    // Checked before the type, so an expired session is refused whatever it asks for. With
    // expiradasAte at 14, session 12 is refused and session 14 is answered.
    if (!id.empty() && (sempreExpira || std::stoll(id[1]) < expiradasAte))
      return RespostaFalsa{std::string(R"({"error":")") + kSessaoExpirada + R"("})"};
    const auto tipo = test::RegexBusca(corpo, R"re("Tipo":(\d+))re");
    if (!tipo.empty() && tipo[1] == "1") return RespostaFalsa{RespostaComArquivo(1, "i.zip", hora)};
    if (!tipo.empty() && tipo[1] == "34") {
      // Every session opened so far expires once the participants are answered.
      expiradasAte = proximaSessao.load();
      return RespostaFalsa{RespostaComArquivo(1, "p.zip", participantes)};
    }
    return RespostaFalsa{RespostaDeErro("", "Consulta sem dados")};
  });
  // Counts the "S" requests alone; the configuration request uses the same path and would inflate
  // the figure.
  const auto sessoes = [&] {
    size_t n = 0;
    for (const auto& p : mw.Pedidos("TConexaoAPI/ConectaMiddleware")) n += p.Corpo.find(R"("TipoRetorno":"S")") != std::string::npos;
    return n;
  };
  // With the three marks empty the run counts as a first load and goes through the whole sequence.
  db->Exec("UPDATE Ambiente SET AmbientePrimeiraCarga = NULL, AmbienteUltimaCarga = NULL, AmbienteUltimaCargaIncremental = NULL");
  {
    TServicoCargaPOS carga(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS());
    EXPECT_TRUE(carga.IniciaImportacaoCarga("operador", ""));
  }
  // Shows that the session limit below means something: more than 40 queries went out over at most
  // eight sessions.
  EXPECT_GT(mw.Pedidos(kConsulta).size(), 40u);
  EXPECT_EQ("1", db->Scalar("SELECT count(*) FROM Participante WHERE ParticipanteChave = 'P1'"));
  // Before the participants each of the four holders (the orchestrator and the configuration,
  // participant and product importers, whose stock step comes first) opened its session;
  // after them each opens at most one more, once its session expired.
  EXPECT_EQ(10 + 4, expiradasAte.load());
  EXPECT_LE(sessoes(), 4u + 4u);
  EXPECT_EQ("2026-12-15 10:00:00", Ambiente("AmbienteUltimaCarga"));

  sempreExpira = true;
  db->Exec("UPDATE Ambiente SET AmbienteUltimaCarga = '2026-12-14 10:00:00'");
  const size_t antes = sessoes();
  {
    TServicoCargaPOS carga(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS());
    EXPECT_THROW(carga.IniciaImportacaoCarga("operador", ""), std::exception);
  }
  // The terminal query takes another path and is still answered, so the time query is the first to
  // be refused. The orchestrator opens a second session, is refused again and gives up before any
  // importer has opened one: two sessions in all.
  EXPECT_EQ(antes + 2, sessoes()) << "the session opened, and once again when it expired";
  EXPECT_NE(std::string::npos, TSituacaoImportacao::ObterInstancia()->ErroCritico().find(kSessaoExpirada))
      << TSituacaoImportacao::ObterInstancia()->ErroCritico();
  EXPECT_EQ("2026-12-14 10:00:00", Ambiente("AmbienteUltimaCarga"));
}

// Each step of a run makes its importer, with its writer's connection and its error
// connection: the importers of one run take over the connections the one before left idle
// (each step with two of its own started and ended two server processes, most of the time of
// a table with no data), and the run closes them as it ends.
TEST_F(CargaPOSTest, TheImportersOfARunShareTheirDatabaseConnectionsWhichEndWithTheRun) {
  const auto cfg = core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS();
  // PostgreSQL runs one server process per connection, so two equal ids mean the same connection
  // was used again.
  const auto pid = [](core::TConexaoVexollPOSBancoDAO& pDB) {
    auto q = pDB.NewQuery();
    q->SQL().SetText("SELECT pg_backend_pid()");
    q->Open();
    return q->Fields(0).AsString();
  };
  std::set<std::string> pids;
  size_t etapas = 0;
  // The importer lives for the length of one step, as in a real run. Its two connections must
  // therefore outlive it and be handed to the next step's importer for the set of ids to stay
  // small.
  RegistraSubstitutos([&](const TEtapaCarga* pEtapa, TServicoCargaPOS&) {
    if (!pEtapa) return;
    TServicoCargaParticipante importador(nullptr, cfg);
    ++etapas;
    pids.insert(pid(*importador.DB()));
    pids.insert(pid(*importador.DBErro()));
  });
  db->Exec("UPDATE Ambiente SET AmbientePrimeiraCarga = NULL, AmbienteUltimaCarga = NULL, AmbienteUltimaCargaIncremental = NULL");
  {
    TServicoCargaPOS carga(nullptr, cfg);
    EXPECT_TRUE(carga.IniciaImportacaoCarga("operador", ""));
  }
  EXPECT_GT(etapas, 20u);
  // Two ids over more than twenty steps: one for the writer and one for the errors. They have to
  // be two, since both are open at once within an importer.
  EXPECT_EQ(2u, pids.size());
  // Outside a run an importer's connections are its own.
  std::set<std::string> fora;
  // The temporary importer lasts until the end of the statement, long enough for the query, and is
  // destroyed before the next turn. If its connection were kept for reuse outside a run, the
  // second turn would bring the same id and the set would hold one.
  for (int i = 0; i < 2; ++i) fora.insert(pid(*TServicoCargaParticipante(nullptr, cfg).DB()));
  EXPECT_EQ(2u, fora.size());
  std::string lista;
  for (const auto& p : pids) lista += (lista.empty() ? "" : ", ") + p;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The server takes a moment to drop a closed connection from pg_stat_activity, so the test polls
  // every 20 ms for up to 10 seconds instead of looking once.
  while (db->Scalar("SELECT count(*) FROM pg_stat_activity WHERE pid IN (" + lista + ")") != "0" &&
         std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ("0", db->Scalar("SELECT count(*) FROM pg_stat_activity WHERE pid IN (" + lista + ")"));
}

TEST_F(CargaPOSTest, EntryRefusesWithoutPrerequisitesOrPairing) {
  struct {
    const char* nome;
    const char* ambiente;  // SET of the environment row
    const char* terminal;  // the terminal query's "result"
    // A regular expression: (.|\s)* lets other log lines stand between the messages, and the four
    // backslashes before r and n match a backslash written out in the log, not a real line break.
    const char* log;       // what the load log holds, in order
    // Shows how far a refused run gets. With a foreign key it has to fetch the configuration to
    // compare, hence the final C; with an empty stored key there is nothing to compare and C is
    // never sent; with no installation CNPJ nothing is sent at all.
    const char* traco;     // the requests sent
  } casos[] = {
      // The terminal query needs the middleware's address, so without one the cycle ends on
      // its failure before the other checks.
      {"prerequisites", "AmbienteCNPJInstalacao = NULL", "[]",
       "CNPJ de Instalação não definido.(.|\\s)*"
       "ECF não localizado para o Terminal.(.|\\s)*Filial não definida ou não localizada para o CNPJ de Instalação.",
       ""},
      {"foreign key", "AmbienteChaveBanco = '00000'", R"([{"ECF_Chave":"A","Filial":"B"},{"ECF_Chave":"E2","Filial":"F2"}])",
       "Chave do banco de dados não é a mesma configurada no POS\\\\r\\\\nChavePOS=00000", "S 528 C"},
      {"empty key", "AmbienteChaveBanco = ''", R"([{"ECF_Chave":"E2","Filial":"F2"}])",
       "Não foi possível realizar a validação da chave do middleware da retaguarda!", "S 528"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    db->Exec(std::string("UPDATE Ambiente SET ") + c.ambiente);
    Terminal(c.terminal);
    const size_t desde = mw.Pedidos().size();
    // Left by an earlier run: only the terminal query's answer sets them.
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetCodECF("");
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetCodFilial("");
    TServicoCargaPOS carga(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS());
    try {
      // A refusal is reported by the return value, the log and the status. An exception here is a
      // failure, unlike the structural errors of the later tests.
      EXPECT_FALSE(carga.IniciaImportacaoCarga("operador", ""));
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    EXPECT_TRUE(test::RegexEncontra(Logs(), c.log)) << Logs();
    EXPECT_EQ(0u, mw.Pedidos(kConsulta).size());
    if (*c.traco) {
      EXPECT_EQ(c.traco, TracoPedidosCargaPOS(mw, desde));
      // The foreign key case answers two rows, A/B and then E2/F2, and E2 and F2 are what remains:
      // the last row wins.
      EXPECT_EQ("E2", core::TInicializadorWSLocal::GetDadosAmbiente()->CodECF());
      EXPECT_EQ("F2", core::TInicializadorWSLocal::GetDadosAmbiente()->CodFilial());
    } else {
      EXPECT_EQ("Filial não definida ou não localizada para o CNPJ de Instalação.",
                TSituacaoImportacao::ObterInstancia()->DescricaoTabela());
    }
    // The next case sets the database key and not the CNPJ, so the CNPJ has to be put back or that
    // case would stop on the first one's refusal.
    db->Exec("UPDATE Ambiente SET AmbienteCNPJInstalacao = '11222333000181'");
  }
}

TEST_F(CargaPOSTest, CyclesDuringARunSendNothing) {
  // A cycle while the status shows a run, and two cycles together: one run's requests.
  TSituacaoImportacao::ObterInstancia()->SetInicializouImportacao(true);
  // A cycle that finds a run under way returns true: for its caller this is not a failure, merely
  // nothing to do.
  EXPECT_TRUE(TServicoCargaPOS(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS())
                  .IniciaImportacaoCarga("operador", ""));
  EXPECT_TRUE(mw.Pedidos().empty());
  // Must be cleared by hand, since no real run stands behind it; otherwise both cycles below would
  // be turned away and the count would be 0.
  TSituacaoImportacao::ObterInstancia()->SetInicializouImportacao(false);
  // Each thread makes its own service object, so what keeps the second one out cannot be a member
  // of the object; it has to be shared by the process.
  const auto ciclo = [] {
    TServicoCargaPOS(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS())
        .IniciaImportacaoCarga("operador", "");
  };
  std::thread a(ciclo), b(ciclo);
  a.join();
  b.join();
  // A run sends the terminal query once, near its start, so counting these requests counts the
  // runs that got going.
  EXPECT_EQ(1u, mw.Pedidos("TVendaroAPI/ConsultaRetaguarda").size());
}

TEST_F(CargaPOSTest, GatesOfTheSequenceAndTheFirstLoadFilters) {
  struct {
    int produtos;
    bool replica;
    bool comProdutos;  // the steps of gate P ran
  } casos[] = {{0, false, false}, {3, true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.produtos);
    db->Exec("UPDATE Ambiente SET AmbientePrimeiraCarga = NULL, AmbienteUltimaCarga = NULL, "
             "AmbienteUltimaCargaIncremental = NULL");
    Terminal(std::string(R"([{"Fil_ReplicaEstoque":)") + (c.replica ? "true" : "false") +
             R"(,"ECF_EstChave":"E1","ECF_Chave":"ECF1","Filial":"F1"}])");
    std::vector<std::string> feitas;
    std::string filtroLote;
    for (const auto& etapa : kSequenciaCarga) {
      if (etapa.Objeto == ocConfiguracao) continue;
      // etapa and c are copied into the step, while feitas and filtroLote are shared by reference.
      // Those two are locals of this turn of the loop, which is why the steps are removed before
      // it ends.
      TServicoCargaPOS::RegistraEtapa(std::string(etapa.Operacao), [&, etapa, c](TServicoCargaPOS& carga) {
        feitas.emplace_back(etapa.Operacao);
        // Stands in for the product importer's own count. The steps for bar codes, kits, taxes and
        // branch products come later in the sequence and depend on it: 3 lets them run, 0 leaves
        // them out.
        if (etapa.Codigo == 41) carga.FQuantidadeProdutos = c.produtos;
        // The parameters are taken in the middle of the run, when carga already knows whether this
        // is a first load; asked for beforehand they might lack the filters.
        if (etapa.Codigo == 73) filtroLote = TJSONUtil::ToString(carga.ParametrosEtapa(carga, etapa).get());
        return true;
      });
    }
    TServicoCargaPOS carga(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS());
    EXPECT_TRUE(carga.IniciaImportacaoCarga("operador", ""));
    for (const auto& etapa : kSequenciaCarga)
      if (etapa.Objeto != ocConfiguracao) TServicoCargaPOS::RegistraEtapa(std::string(etapa.Operacao), nullptr);
    const auto fez = [&](const char* op) { return std::find(feitas.begin(), feitas.end(), op) != feitas.end(); };
    for (const char* sempre : {"ImportaParticipanteETabelasFilhas", "ImportaProduto", "ImportaAliquota",
                               "ImportaPromocao", "ImportaPrecoTabelaPreco", "ImportaLote", "ImportaCampanhaPromocao",
                               "ImportaCupomDescontoUso", "ImportaNossoNumero", "ImportaContaCorrente",
                               "ImportaAdicionalProduto"})
      EXPECT_TRUE(fez(sempre)) << sempre;
    for (const char* comProduto : {"ImportaEAN", "ImportaKit", "ImportaImpostoUF", "ImportaImpostoCidade",
                                   "ImportaProdutoFilial"})
      EXPECT_EQ(c.comProdutos, fez(comProduto)) << comProduto;
    EXPECT_EQ(c.replica, fez("ImportaSaldo"));
    // A first load has no grid-union step and asks only for active lots with stock.
    EXPECT_FALSE(fez("ImportaUniaoDeGrades"));
    EXPECT_NE(std::string::npos,
              filtroLote.find(R"({"Nome":"b_SometeComSaldo","Valor":"true"},{"Nome":"b_SometeAtivos","Valor":"true"})"))
        << filtroLote;
    // Looks at the step just before ImportaProduto: participants have to be in place before the
    // products. If ImportaProduto came first, the index would wrap round and at() would throw
    // instead of reading outside the vector.
    EXPECT_EQ("ImportaParticipanteETabelasFilhas", feitas.at(std::find(feitas.begin(), feitas.end(), "ImportaProduto") -
                                                             feitas.begin() - 1));
  }
}

TEST_F(CargaPOSTest, LaterRunsAskLotsBalancesAndPricesWithTheFiltersOfACompleteLoadOnly) {
  struct {
    const char* ultimaCarga;  // no complete run recorded: a complete load
    bool completa;
  } casos[] = {{"NULL", true}, {"'2026-12-14 10:00:00'", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ultimaCarga);
    // The first-load mark is set in both cases, so neither run is a first load; the last complete
    // run alone decides which filters are sent.
    db->Exec(std::string("UPDATE Ambiente SET AmbientePrimeiraCarga = '2026-12-01 10:00:00', AmbienteUltimaCarga = ") +
             c.ultimaCarga + ", AmbienteUltimaCargaIncremental = NULL");
    // Replication is on so that the balance step runs; without it filtros would hold two entries
    // instead of three.
    Terminal(R"([{"Fil_ReplicaEstoque":true,"ECF_EstChave":"E1","ECF_Chave":"ECF1","Filial":"F1"}])");
    std::map<int32_t, std::string> filtros;
    RegistraSubstitutos([&](const TEtapaCarga* etapa, TServicoCargaPOS& carga) {
      // One product is enough to open the steps that depend on the product count.
      if (etapa && etapa->Codigo == 41) carga.FQuantidadeProdutos = 1;
      if (etapa && (etapa->Codigo == 73 || etapa->Codigo == 77 || etapa->Codigo == 40))
        filtros[etapa->Codigo] = TJSONUtil::ToString(carga.ParametrosEtapa(carga, *etapa).get());
    });
    TServicoCargaPOS carga(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS());
    EXPECT_TRUE(carga.IniciaImportacaoCarga("operador", ""));
    // Needed before the loop below, which would pass without checking anything if no step had
    // recorded its filter.
    ASSERT_EQ(3u, filtros.size());
    // The closing bracket is part of the text searched for, which ties the pairs to the end of the
    // parameter list.
    const std::string saldoEAtivos = R"({"Nome":"b_SometeComSaldo","Valor":"true"},{"Nome":"b_SometeAtivos","Valor":"true"}])";
    const std::string precoEAtivos = R"({"Nome":"real_PrecoSuperior","Valor":0},{"Nome":"b_SometeAtivos","Valor":"true"}])";
    for (const auto& [codigo, filtro] : filtros) {
      SCOPED_TRACE(codigo);
      // The pairs close the list on a complete load; an incremental one has none of them.
      EXPECT_EQ(c.completa, filtro.find(codigo == 40 ? precoEAtivos : saldoEAtivos) != std::string::npos) << filtro;
      // The check above looks at one exact text; this one makes sure that an incremental load
      // carries none of these names anywhere in the list, even in another order.
      EXPECT_EQ(c.completa, filtro.find("b_Somete") != std::string::npos ||
                                filtro.find("real_PrecoSuperior") != std::string::npos)
          << filtro;
    }
    RemoveSubstitutos();
  }
}

TEST_F(CargaPOSTest, ParticipantOnlyAndTimelessRunsLeaveNoMark) {
  struct {
    const char* nome;
    // The spaces around P1 are deliberate: the request further down must carry the key without
    // them.
    const char* chaveParticipante;
    bool semHora;
    const char* feitas;        // the stand-in steps that ran, in order
    bool statusMantido;        // the status tables kept
  } casos[] = {
      {"participant only", " P1 ", false, "ImportaParticipanteETabelasFilhas ImportaInconsistencias", true},
      // A run with no back-office time loads nothing: it fails (critical), so no re-import.
      {"no back-office time", "", true, "", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // Both marks are set, so this is not a first load. The seeded status row for table 29 and the
    // error 'anterior' show afterwards whether the run cleared the status tables.
    db->Exec("UPDATE Ambiente SET AmbientePrimeiraCarga = '2026-12-01 10:00:00', "
             "AmbienteUltimaCarga = '2026-12-14 10:00:00', AmbienteUltimaCargaIncremental = NULL; "
             "DELETE FROM CargaStatus; DELETE FROM CargaErro; INSERT INTO CargaStatus (CargaStatusTabela) VALUES (29); "
             "INSERT INTO CargaErro (CargaErroErro) VALUES ('anterior')");
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetChaveParticipante(c.chaveParticipante);
    semHora = c.semHora;
    const size_t desde = mw.Pedidos().size();
    std::string feitas;
    RegistraSubstitutos([&](const TEtapaCarga* etapa, TServicoCargaPOS& carga) {
      feitas += (feitas.empty() ? "" : " ") + std::string(etapa ? etapa->Operacao : "ImportaInconsistencias");
      if (!etapa || etapa->Codigo != 34) return;
      // The participant step asks as its importer does, with what the run hands it.
      const auto a = carga.ArgumentosParticipante();
      carga.ConsultaDadosRetaguarda("P", 34, "", carga.MontaParametros("", "", a.Chave, "str_Cliente", a.StatusAtivo, "",
                                                                       a.Fim, a.Inicio), 1);
    });
    TServicoCargaPOS carga(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS());
    EXPECT_EQ(!c.semHora, carga.IniciaImportacaoCarga("operador", ""));
    RemoveSubstitutos();
    EXPECT_EQ(c.feitas, feitas);
    EXPECT_EQ(c.semHora, !TSituacaoImportacao::ObterInstancia()->ErroCritico().empty());
    const std::string traco = TracoPedidosCargaPOS(mw, desde);
    if (*c.chaveParticipante) {
      // There is no 1 in this trace: a participant-only run does not ask for the back office's
      // time, and so has no new date to record.
      EXPECT_EQ("S 528 C 34", traco);
      // The body is parsed and printed again, so the comparison does not depend on how the request
      // was spaced or escaped.
      const std::string pedido = TJSONUtil::ToString(Json(mw.Pedidos(kConsulta).back().Corpo).get());
      // A single participant is asked for from 1900 onwards, so the date of the last load does not
      // hide a record that has not changed since.
      EXPECT_NE(std::string::npos, pedido.find(R"({"Nome":"dateHour_Inicio","Valor":"01/01/1900 00:00:00"})")) << pedido;
      EXPECT_NE(std::string::npos, pedido.find(R"({"Nome":"str_Cliente","Valor":"P1"})")) << pedido;
    } else {
      EXPECT_EQ("S 528 C 1", traco);
    }
    EXPECT_EQ("2026-12-14 10:00:00", Ambiente("AmbienteUltimaCarga"));
    EXPECT_EQ("null", Ambiente("AmbienteUltimaCargaIncremental"));
    // "1|1" means both seeded rows survived. The run with no time has already emptied the tables
    // when it fails, hence "0|0".
    EXPECT_EQ(c.statusMantido ? "1|1" : "0|0",
              db->Scalar("SELECT (SELECT count(*) FROM CargaStatus WHERE CargaStatusTabela = 29) || '|' || "
                         "(SELECT count(*) FROM CargaErro WHERE CargaErroErro = 'anterior')"));
    EXPECT_TRUE(TSituacaoImportacao::ObterInstancia()->FinalizouImportacao());
  }
  semHora = false;
}

TEST_F(CargaPOSTest, StructuralErrorKeepsTheMarkAndTheNextCycleResumes) {
  db->Exec("UPDATE Ambiente SET AmbientePrimeiraCarga = NULL, AmbienteUltimaCarga = NULL, "
           "AmbienteUltimaCargaIncremental = NULL");
  std::vector<double> fins;
  bool falha = true;
  // Notes the end of the period being asked for, then fails while falha is set. The message is
  // treated as a lost connection, which stops the run instead of being logged as one table's
  // error.
  TServicoCargaPOS::RegistraEtapa("ImportaProduto", [&](TServicoCargaPOS& carga) -> bool {
    fins.push_back(carga.Configuracao().GetDataHoraAtualConsulta());
    if (falha) throw core::TVexollException("CONNECTION lost");
    return true;
  });
  const auto ciclo = [] {
    TServicoCargaPOS(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS())
        .IniciaImportacaoCarga("operador", "");
  };
  EXPECT_THROW(ciclo(), std::exception);
  EXPECT_EQ("CONNECTION lost", TSituacaoImportacao::ObterInstancia()->ErroCritico());
  // The stopped run leaves its own end time here, and this is what the next cycle resumes from.
  // AmbienteUltimaCarga does not move, as the load is not complete.
  EXPECT_EQ("2026-12-15 10:00:00", Ambiente("AmbienteUltimaCargaIncremental"));
  EXPECT_EQ("2000-01-01 00:00:01", Ambiente("AmbientePrimeiraCarga"));
  falha = false;
  // Moving the clock to 11:00 makes the resumed run tell-tale: if it took a new time instead of
  // the stored 10:00, the two entries of fins would differ.
  horaSeguinte = true;
  EXPECT_NO_THROW(ciclo());
  TServicoCargaPOS::RegistraEtapa("ImportaProduto", nullptr);
  ASSERT_EQ(2u, fins.size());
  EXPECT_EQ(fins[0], fins[1]);
  EXPECT_EQ("null", Ambiente("AmbienteUltimaCargaIncremental"));
  // The completed load is dated 10:00, the end of the period it really asked for, although it
  // finished after the clock showed 11:00. Changes made between the two are thus left for the next
  // run instead of being skipped.
  EXPECT_EQ("2026-12-15 10:00:00", Ambiente("AmbienteUltimaCarga"));
}

// The POS reads why a run stopped through the data-load service (its status and last error):
// the program's own message as it is, never a C++ library's text, which goes to the log.
TEST_F(CargaPOSTest, ARunStoppedByALibrarysErrorTellsThePosTheOperationsMessage) {
  struct Caso {
    std::string nome;
    std::function<void()> falha;
    std::string erro;
    // Compared with the start of the log entry, since the library's message goes on after the part
    // given here.
    std::string detalhe;  // in the general log; empty: nothing logged
  } casos[] = {
      {"the program's own error", [] { throw core::TVexollException("CONNECTION lost"); }, "CONNECTION lost", ""},
      {"a library's error", [] { throw std::out_of_range("vector::_M_range_check: __n (which is 2) >= this->size()"); },
       "Erro interno ao executar IniciaCarga; os detalhes foram registrados no log.",
       "TServicoCarga.IniciaCarga - erro interno:\r\nstd::out_of_range: vector::_M_range_check: __n (which is 2)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db->Exec("UPDATE Ambiente SET AmbientePrimeiraCarga = NULL, AmbienteUltimaCarga = NULL, "
             "AmbienteUltimaCargaIncremental = NULL");
    TServicoCargaPOS::RegistraEtapa("ImportaProduto", [&](TServicoCargaPOS&) -> bool {
      c.falha();
      return true;
    });
    std::mutex lock;
    std::vector<std::string> log;
    // The sink refers to log and lock, locals of this case, so it is taken away again before they
    // go out of scope. The lock covers entries written from another thread.
    platform::soap::SetInternalErrorLog([&](const std::string& pTexto) {
      std::lock_guard guarda(lock);
      log.push_back(pTexto);
    });
    // A structural error (the connection lost) is raised again; the run ends either way.
    try {
      TServicoCargaPOS(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS())
          .IniciaImportacaoCarga("operador", "");
    } catch (const std::exception&) {
    }
    platform::soap::SetInternalErrorLog(nullptr);
    TServicoCargaPOS::RegistraEtapa("ImportaProduto", nullptr);
    // A service object that took no part in the run, as the POS would use: it reads the outcome
    // from the process's status.
    TCargaVexollPOSWS servico;
    const auto situacao = servico.SituacaoDaImportacao();
    ASSERT_TRUE(situacao);
    EXPECT_EQ(situacao->ErroCritico, c.erro);
    const std::string ultimo = servico.getUltimoErro();
    // The last error begins with a heading that ends in "]:" and a line break. Those are four
    // characters, so the comparison starts four places after the match and covers the message
    // alone.
    EXPECT_EQ(ultimo.substr(ultimo.find("]:\r\n") + 4), c.erro) << ultimo;
    std::lock_guard guarda(lock);
    if (c.detalhe.empty()) {
      EXPECT_TRUE(log.empty()) << log.front();
    } else {
      ASSERT_EQ(log.size(), 1u);
      EXPECT_EQ(log[0].rfind(c.detalhe, 0), 0u) << log[0];
    }
  }
}

TEST_F(CargaPOSTest, TableFrameReadsEveryFileCountsAndStopsOnAStructuralError) {
  // The failure is raised by the database itself at row M3. Its text holds the words that mark an
  // error as structural, so the import stops instead of noting one bad row and going on.
  db->Exec("CREATE FUNCTION moeda_falha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
           "IF NEW.MoedaChave = 'M3' THEN RAISE EXCEPTION 'CONNECTION lost'; END IF; RETURN NEW; END $$");
  std::string dez = "[";
  for (int i = 1; i <= 10; ++i) dez += std::string(i > 1 ? "," : "") + R"({"MoedaChave":"M)" + std::to_string(i) + "\"}";
  dez += "]";
  struct {
    const char* nome;
    std::vector<std::pair<std::string, std::string>> arquivos;
    bool gatilho;
    bool resultado;
    // "3|0|true" is three rows imported, none failed and the times filled in. In the structural
    // case "0|0|false" stands beside M1 and M2 in the table: rows written before the failure stay,
    // but the table does not count as done.
    const char* status;  // imported|failed|times of the "I" row
    const char* gravadas;
    const char* erro;    // what the structural error the run gets holds, if any
  } casos[] = {
      {"two files", {{"a.json", R"([{"MoedaChave":"M1"},{"MoedaChave":"M2"}])"}, {"b.json", R"([{"MoedaChave":"M3"}])"}},
       false, true, "3|0|true", "M1,M2,M3", ""},
      {"empty", {{"a.json", "[]"}}, false, false, "0|0|true", "", ""},
      // The back office's single-byte page.
      {"Windows-1252", {{"a.json", "[{\"MoedaChave\":\"M1\",\"MoedaNome\":\"A\xC7\xC3O\"}]"}}, false, true,
       "1|0|true", "M1:AÇÃO", ""},
      // Cut short: the table is not marked imported, so a resumed load asks for it again.
      {"structural", {{"a.json", dez}}, true, false, "0|0|false", "M1,M2", "CONNECTION lost"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // The row with MoedaId 1 comes with the schema and is kept. Raising client_min_messages
    // silences the notice that DROP TRIGGER IF EXISTS gives when there is no trigger.
    db->Exec("SET client_min_messages = warning; DELETE FROM Moeda WHERE MoedaId > 1; DELETE FROM CargaStatus; "
             "DROP TRIGGER IF EXISTS falha ON Moeda");
    if (c.gatilho) db->Exec("CREATE TRIGGER falha BEFORE INSERT ON Moeda FOR EACH ROW EXECUTE FUNCTION moeda_falha()");
    // The counters live in the process's status, so without this the second case would start from
    // the first one's figures.
    TSituacaoImportacao::ObterInstancia()->LimpaItens();
    const std::string zip = Zip(c.arquivos);
    // The middleware announces the rows it sends.
    int linhas = 0;
    // Each row names MoedaChave once, so its occurrences give the row count: three for the two
    // files, none for "[]". The increment steps past a match so that the next search does not find
    // it again.
    for (const auto& arquivo : c.arquivos)
      for (size_t p = 0; (p = arquivo.second.find("MoedaChave", p)) != std::string::npos; ++p) ++linhas;
    mw.RespondeCom(kConsulta, [zip, linhas](const std::string&) {
      return RespostaFalsa{RespostaComArquivo(linhas, "m.zip", zip)};
    });
    std::string erro;
    bool resultado = false;
    try {
      resultado = servico->Configuracao().ImportaMoeda();
    } catch (const std::exception& e) {
      erro = e.what();
    }
    EXPECT_EQ(c.resultado, resultado);
    EXPECT_EQ(*c.erro == 0, erro.empty()) << erro;
    EXPECT_NE(std::string::npos, erro.find(c.erro)) << erro;
    EXPECT_EQ(c.status, StatusImportacao(29));
    // Gives the keys in order, with the name after a colon where there is one: "M1,M2,M3", or
    // "M1:AÇÃO" for the converted Windows-1252 text.
    EXPECT_EQ(c.gravadas, db->Scalar("SELECT coalesce(string_agg(MoedaChave || coalesce(':' || MoedaNome, ''), ',' "
                                     "ORDER BY MoedaChave), '') FROM Moeda WHERE MoedaId > 1"));
    EXPECT_TRUE(PastaTemporariaVazia());
  }
  // Re-importing leaves the status items, their counters and the status rows as they were.
  db->Exec("DROP TRIGGER falha ON Moeda");
  const std::string antes = StatusImportacao(29) + "|" + std::to_string(Item("Moeda")->NumeroRegistrosImportados());
  // While this flag is set, importing a row must leave the counters and the status row alone. It
  // is switched off straight afterwards because it, too, belongs to the process.
  TSituacaoImportacao::ObterInstancia()->SetImportandoInconsistencia(true);
  EXPECT_TRUE(servico->Configuracao().ImportaArquivoMoeda(Linhas(R"([{"MoedaChave":"M9"}])").get()));
  TSituacaoImportacao::ObterInstancia()->SetImportandoInconsistencia(false);
  EXPECT_EQ(antes, StatusImportacao(29) + "|" + std::to_string(Item("Moeda")->NumeroRegistrosImportados()));
}

// Uses no fixture: the two functions add pairs to a list in memory and need neither database nor
// middleware.
TEST(CargaPOSFiltros, LotBalanceAndPricePairs) {
  struct {
    bool completa;
    const char* esperado;
  } casos[] = {
      {true,
       R"([{"Nome":"b_SometeComSaldo","Valor":"true"},{"Nome":"b_SometeAtivos","Valor":"true"},)"
       R"({"Nome":"str_PreChave","Valor":" T1"},{"Nome":"real_PrecoSuperior","Valor":0},)"
       R"({"Nome":"b_SometeAtivos","Valor":"true"}])"},
      {false, R"([{"Nome":"str_PreChave","Valor":" T1"}])"},
  };
  for (const auto& c : casos) {
    auto lista = core::TJSONUtil::NewJSONObjetList();
    // Both calls add to the same list, so the result also shows their order and that
    // b_SometeAtivos is repeated, not merged. On an incremental load the lot filter adds nothing
    // and the price filter leaves just the table key, whose leading space is kept.
    TServicoCargaPOS::AdicionaParametrosFiltroLote(lista.get(), c.completa, c.completa);
    TServicoCargaPOS::AdicionaParametrosFiltroPreco(lista.get(), " T1", c.completa, c.completa);
    EXPECT_EQ(c.esperado, core::TJSONUtil::ToString(lista.get()));
  }
}

TEST_F(CargaPOSTest, TheProductStepsLoadProductsAndThenTheirBarCodes) {
  RegistraEtapasCargaParticipante();
  // The product below names class '0' at all four levels, so the existing class rows are given
  // that key for the importer to find.
  db->Exec("UPDATE Classe1 SET Classe1Chave = '0'; UPDATE Classe2 SET Classe2Chave = '0';"
           "UPDATE Classe3 SET Classe3Chave = '0'; UPDATE Classe4 SET Classe4Chave = '0'");
  const std::string hora = Zip({{"i.json", R"([{"HoraDoServidor":"15-12-2026 10.00.00"}])"}});
  const std::string produtos = Zip({{"p.json", R"([{"ProdutoChave":"P1","ProdutoNome":"arroz","ProdutoClasse1Chave":"0",
    "ProdutoClasse2Chave":"0","ProdutoClasse3Chave":"0","ProdutoClasse4Chave":"0"}])"}});
  const std::string eans = Zip({{"e.json", R"([{"EANChave":"E1","EANCodigo":"789","EANProdutoChave":"P1"}])"}});
  std::string pedidoProduto;
  mw.RespondeCom(kConsulta, [&](const std::string& corpo) {
    // The trailing comma keeps type 1 from matching 19, both of which this handler answers.
    const auto tipo = [&](int t) { return corpo.find("\"Tipo\":" + std::to_string(t) + ",") != std::string::npos; };
    if (tipo(1)) return RespostaFalsa{RespostaComArquivo(1, "i.zip", hora)};
    if (tipo(41)) {
      pedidoProduto = corpo;
      return RespostaFalsa{RespostaComArquivo(1, "p.zip", produtos)};
    }
    if (tipo(19)) return RespostaFalsa{RespostaComArquivo(1, "e.zip", eans)};
    return RespostaFalsa{RespostaDeErro("", "Consulta sem dados")};
  });
  TServicoCargaPOS carga(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS());
  carga.IniciaImportacaoCarga("operador", "");
  // One row here proves three things: the name was stored in capitals, the bar code was loaded,
  // and its product key P1 was turned into the ProdutoId of a product already in the table. With
  // the steps the other way round there would be no such product to point to.
  EXPECT_EQ("ARROZ|789", db->Scalar("SELECT ProdutoLista || '|' || EANCodigo FROM Produto JOIN EAN ON "
                                    "EANProdutoId = ProdutoId WHERE ProdutoChave = 'P1'"));
  EXPECT_NE(std::string::npos, pedidoProduto.find("dateHour_Inicio")) << pedidoProduto;
  // Set by the real product step from the one row it received; this count is also what let the bar
  // code step run.
  EXPECT_EQ(1, carga.FQuantidadeProdutos);
  RemoveSubstitutos();
  // Removed by its own name, as RemoveSubstitutos covers just the steps of kSequenciaCarga and the
  // re-import.
  TServicoCargaPOS::RegistraEtapa("AtualizaBuscaProdutos", nullptr);
}

TEST_F(CargaPOSTest, ProductTextsAreRebuiltBeforeTheSequenceOnlyFromAConfiguredDate) {
  RegistraEtapasCargaParticipante();
  // The middleware answers no products in this test, so a search text in this row can come from
  // nothing but the rebuild.
  db->Exec("INSERT INTO Produto (ProdutoChave, ProdutoNome, ProdutoAlteracaoDataHora) VALUES ('R1', 'ARROZ TIPO 1', now())");
  const std::string arquivoIni = dir.Path() + "/VexollWSLocal.ini";
  const std::string ini = test::ReadFile(arquivoIni);
  // No setting, "0" and a real date, in this order on purpose: once the text has been rebuilt it
  // stays in the row, so the cases that expect no rebuild have to come first.
  for (const std::string refaz : {"", "0", "01/01/2000 00:00:00"}) {
    SCOPED_TRACE(refaz);
    // Written from the text read before the loop, so the section of one case does not pile up on
    // that of the last.
    test::WriteFile(arquivoIni, ini + (refaz.empty() ? "" : "\r\n[Carga]\r\nDataHoraInicialRefazBusca=" + refaz + "\r\n"));
    // Set in memory as well as in the file, because the run reloads its settings from the file. A
    // length above 1 tells the date from both "" and "0", which stand for no rebuild.
    core::TUWSLocal::GetInstance().Ini()->IniGuardaLocal()->DataHoraInicialRefazBusca =
        refaz.size() > 1 ? platform::EncodeDate(2000, 1, 1) : platform::TDateTime(0);
    TServicoCargaPOS carga(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS());
    carga.IniciaImportacaoCarga("operador", "");
    // An untouched row has a null ProdutoBusca, and LIKE on null gives null; coalesce turns that
    // into false, so the answer is always 0 or 1.
    EXPECT_EQ(refaz.size() > 1 ? "1" : "0",
              db->Scalar("SELECT coalesce(ProdutoBusca LIKE '%FTSSTARTFTSARRO%', false)::int FROM Produto WHERE ProdutoChave = 'R1'"));
  }
  for (const auto& etapa : kSequenciaCarga)
    if (etapa.Objeto != ocConfiguracao) TServicoCargaPOS::RegistraEtapa(std::string(etapa.Operacao), nullptr);
  TServicoCargaPOS::RegistraEtapa("AtualizaBuscaProdutos", nullptr);
}

}  // namespace
}  // namespace vx::dataload
