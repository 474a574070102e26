/*
 * Tests the periodic load threads and the load on demand, first with a recorded load routine and
 * then against a scratch database. In the first fixture the registered routine notes its start
 * time and arguments under a mutex and can be held or made to throw, so a test steers a load from
 * outside and waits for counts on one condition variable. The second fixture goes through the
 * configuration path, from the environment row or ini file to the period, the service address and
 * the settings written back. Both shorten the static length of a second and restore it afterwards,
 * because it outlives a single test.
 */
#include "host/thread_carga.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/config/cfg_banco_de_dados.h"
#include "core/security/config_cipher.h"
#include "core/db_fixture.h"
#include "core/settings/ini_file.h"
#include "core/db/inicializador_ws_local.h"
#include "support/test_support.h"

namespace vx::host {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Loads are recorded instead of run; one second of the load period lasts 10 ms.
class ThreadCargaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::SetProgramFolderForTesting(dir.Path());
    TThreadProcedures::SetDuracaoSegundo(milliseconds(10));
    auto ini = std::make_shared<core::TIniWSLocal>();
    ini->IniGuardaLocal()->database = "vexollpos";
    core::TUWSLocal::GetInstance().SetIni(ini);
    ambiente->SetTimeOutCarga(5);
    ambiente->SetChaveParticipante("PART-1");
    ambiente->SetUsuario("operador");
    // Runs on the load thread, so all it touches is guarded by m. The load is recorded before the
    // hold, which lets a test see one that has started but not ended. The throw comes last, so a
    // failing load still counts in both cargas and soltas.
    RotinaCarga(tsCargaNovoPOS).Set([this](const auto& cfg, const std::string& usuario, const std::string& chave) {
      std::unique_lock lock(m);
      cargas.push_back(Clock::now());
      recebido = cfg->Database + "|" + usuario + "|" + chave;
      mudou.notify_all();
      mudou.wait(lock, [this] { return !segura; });
      ++soltas;
      mudou.notify_all();
      if (falha) throw std::runtime_error("carga falhou");
    });
  }
  void TearDown() override {
    // The registered lambda captures this fixture, so it must be dropped before the fixture is
    // destroyed. The load threads are locals of the test bodies and have already ended here.
    RotinaCarga(tsCargaNovoPOS).Reset();
    TThreadProcedures::SetDuracaoSegundo(milliseconds(1000));
    core::TUWSLocal::GetInstance().SetIni(nullptr);
    core::TUWSLocal::GetInstance().SetAcessoBancoDeDadosPOS(false);
    core::SetProgramFolderForTesting("");
  }
  // The default bound is a hang guard, stretched with the time scale; a short one given is the
  // time in which a load must not come.
  bool EsperaCargas(size_t n, std::optional<milliseconds> limite = std::nullopt) {
    // The predicate is checked before waiting, so a count already reached returns at once, and
    // later loads cannot make it miss because the test is "at least n".
    std::unique_lock lock(m);
    return mudou.wait_for(lock, limite ? *limite : test::Escalado(milliseconds(30000)),
                          [&] { return cargas.size() >= n; });
  }
  // A count here means the routine has left the hold, not that it has returned: the load thread
  // may still be busy for a moment.
  bool EsperaSoltas(size_t n) {
    std::unique_lock lock(m);
    return mudou.wait_for(lock, test::Escalado(milliseconds(30000)), [&] { return soltas >= n; });  // hang guard
  }
  // Needs no notify: setting the flag can only keep a waiter waiting, and it takes effect when a
  // load next checks the hold.
  void Segura() {
    std::lock_guard lock(m);
    segura = true;
  }
  void Libera() {
    std::lock_guard lock(m);
    segura = false;
    mudou.notify_all();
  }
  std::string Logs() const { return test::ReadLogs(dir.Path()); }

  test::TempDir dir;
  std::shared_ptr<core::TInicializadorWSLocal> ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  std::mutex m;
  std::condition_variable mudou;
  std::vector<Clock::time_point> cargas;
  std::string recebido;
  bool segura = false;
  size_t soltas = 0;  // loads that were let go past the hold
  bool falha = false;
};

TEST(IntervaloCargaTest, PeriodInMillisecondsWithTheTenMinuteDefault) {
  EXPECT_EQ(300000, TThreadProcedures::IntervaloCarga(300));
  EXPECT_EQ(60000, TThreadProcedures::IntervaloCarga(60));
  EXPECT_EQ(600000, TThreadProcedures::IntervaloCarga(0));
  EXPECT_EQ(600000, TThreadProcedures::IntervaloCarga(-5));
  // 3000000 * 1000 is 3000000000, above the 32-bit limit of 2147483647. The int64_t operand keeps
  // the expected value itself from overflowing.
  EXPECT_EQ(int64_t{3000000} * 1000, TThreadProcedures::IntervaloCarga(3000000));  // 35 days: past 32 bits
}

TEST_F(ThreadCargaTest, FirstLoadAtOnceThenOnePeriodAfterEachLoad) {
  const auto inicio = Clock::now();
  TThreadServico t(tsCargaNovoPOS, 50, false);
  ASSERT_TRUE(EsperaCargas(3));
  t.Terminate();
  EXPECT_TRUE(t.WaitFor(milliseconds(30000)));  // hang guard
  std::lock_guard lock(m);
  // Hang guard only: that the first load does not wait a period is shown below, with a period of ten minutes.
  EXPECT_LT(cargas[0] - inicio, milliseconds(30000));
  // Only lower bounds are checked between loads: a busy machine can delay a load but must not
  // bring it forward. Five seconds of 10 ms each give the 50 ms.
  EXPECT_GE(cargas[1] - cargas[0], milliseconds(50));  // TimeOutCarga 5 "seconds"
  EXPECT_GE(cargas[2] - cargas[1], milliseconds(50));
  EXPECT_EQ("vexollpos|operador|PART-1", recebido);
  EXPECT_NE(std::string::npos,
            Logs().find("TThreadProcedures.IniciaCargaNovoPOS - TInicializadorWSLocal.DadosAmbiente.ChaveParticipante:"
                        "\\r\\nPART-1"));
}

TEST_F(ThreadCargaTest, APeriodChangedByTheLoadAppliesToTheNextWait) {
  ambiente->SetTimeOutCarga(0);  // 600 "seconds": 6 s here
  TThreadServico t(tsCargaNovoPOS, 50, false);
  ASSERT_TRUE(EsperaCargas(1));
  // The 300 ms lie well below the 6 s of the new period, so a second load within them would mean
  // that the period given to the constructor was still in use.
  EXPECT_FALSE(EsperaCargas(2, milliseconds(300)));
  // The interval is reported unscaled, 600 * 1000, although the wait itself is shortened.
  EXPECT_EQ(600000, t.Interval());
}

TEST_F(ThreadCargaTest, StoppingWhileWaitingEndsAtOnce) {
  ambiente->SetTimeOutCarga(600);
  auto t = std::make_unique<TThreadServico>(tsCargaNovoPOS, 600000, false);
  ASSERT_TRUE(EsperaCargas(1));
  const auto antes = Clock::now();
  t.reset();  // terminates and waits for the thread
  EXPECT_LT(Clock::now() - antes, milliseconds(30000));  // hang guard: the period is ten minutes
}

TEST_F(ThreadCargaTest, StoppingDuringALoadEndsWhenTheLoadFinishes) {
  // Set without the lock because no load thread exists yet.
  segura = true;
  TThreadServico t(tsCargaNovoPOS, 50, false);
  ASSERT_TRUE(EsperaCargas(1));
  t.Terminate();
  // Terminate only asks for the stop. While the routine is held, the thread cannot end, so this
  // wait has to time out.
  EXPECT_FALSE(t.WaitFor(milliseconds(100)));
  Libera();
  EXPECT_TRUE(t.WaitFor(milliseconds(30000)));  // hang guard
  std::lock_guard lock(m);
  EXPECT_EQ(1u, cargas.size());
}

TEST_F(ThreadCargaTest, AFailedLoadIsLoggedAndTheNextRunsAfterThePeriod) {
  falha = true;
  TThreadServico t(tsCargaNovoPOS, 50, false);
  // Waiting for the second load also ensures that the failure of the first has been dealt with
  // before the log is read.
  ASSERT_TRUE(EsperaCargas(2));
  EXPECT_NE(std::string::npos,
            Logs().find("TThreadProcedures.IniciaCargaNovoPOS - Erro na inicialização da Carga do novo POS\\r\\ncarga falhou"));
}

TEST_F(ThreadCargaTest, WithoutARegisteredLoadTheThreadSaysSo) {
  // The host's registration may have filled it in this process.
  const TRotinaCarga registrada = RotinaCarga(tsCargaPOS).Get();
  RotinaCarga(tsCargaPOS).Reset();
  // Declared before the thread so that it is destroyed after it: the real routine returns only
  // once the thread has ended, and so cannot be run by it.
  struct Restaura {
    TRotinaCarga rotina;
    ~Restaura() {
      if (rotina) RotinaCarga(tsCargaPOS).Set(rotina);
    }
  } restaura{registrada};
  TThreadServico t(tsCargaPOS, 50, false);
  test::WaitUntil([&] { return Logs().find("Nenhuma carga") != std::string::npos; }, milliseconds(30000));  // hang guard
  EXPECT_NE(std::string::npos, Logs().find("TThreadProcedures.IniciaCargaPOS - Nenhuma carga disponível para o POS."));
  std::lock_guard lock(m);
  // The routine recorded for tsCargaNovoPOS must not serve as a fallback for tsCargaPOS.
  EXPECT_TRUE(cargas.empty());
}

TEST_F(ThreadCargaTest, ASuspendedThreadWaitsForStart) {
  TThreadServico t(tsCargaNovoPOS, 50, true);
  EXPECT_FALSE(EsperaCargas(1, milliseconds(100)));
  t.Start();
  EXPECT_TRUE(EsperaCargas(1));
}

TEST_F(ThreadCargaTest, ALoadOnDemandRunsOneAtATimeAndTheStopWaitsForIt) {
  EXPECT_FALSE(IniciaCargaSobDemanda());  // no data-load thread
  // Suspended, the thread runs no load of its own: every load here is asked for.
  auto t = std::make_unique<TThreadServico>(tsCargaNovoPOS, 600000, true);
  segura = true;
  EXPECT_TRUE(IniciaCargaSobDemanda());
  ASSERT_TRUE(EsperaCargas(1));
  // Read without the lock: the only load is held, and it wrote this value before EsperaCargas saw
  // its count.
  EXPECT_EQ("vexollpos|operador|PART-1", recebido);
  EXPECT_TRUE(IniciaCargaSobDemanda());  // the load under way is the one asked for
  EXPECT_FALSE(EsperaCargas(2, milliseconds(100)));
  Libera();
  // The first load must be past the hold before Segura is called. Otherwise it could wake, find
  // the flag set again and stay held.
  ASSERT_TRUE(EsperaSoltas(1));
  Segura();
  // The worker is free once the first load has ended: asked again until the second one starts.
  for (int i = 0; i < 3000 && !EsperaCargas(2, milliseconds(10)); ++i) EXPECT_TRUE(IniciaCargaSobDemanda());
  // The loop above gives up after 3000 rounds of 10 ms, about 30 s, so a second load that never
  // starts fails here instead of hanging.
  ASSERT_TRUE(EsperaCargas(2));
  std::atomic<bool> parou{false};
  // The stop blocks until the held load ends. On this thread it would never let the test reach
  // Libera, hence a thread of its own.
  std::thread parada([&] {
    t.reset();
    parou = true;
  });
  std::this_thread::sleep_for(milliseconds(100));
  EXPECT_FALSE(parou);  // the stop waits for the load asked for
  Libera();
  parada.join();
  EXPECT_FALSE(IniciaCargaSobDemanda());
  std::lock_guard lock(m);
  // More than two requests were accepted, yet two loads ran: a request made during a load joins
  // it.
  EXPECT_EQ(2u, cargas.size());
}

// Registers no load routine: these tests look at the configuration read and the interval that
// follows from it. The base fixture is set up first and torn down last, around the changes made
// here.
class ThreadCargaBancoTest : public test::DbTest {
 protected:
  void SetUp() override {
    test::DbTest::SetUp();
    TThreadProcedures::SetDuracaoSegundo(milliseconds(10));
  }
  void TearDown() override {
    TThreadProcedures::SetDuracaoSegundo(milliseconds(1000));
    core::TUWSLocal::GetInstance().SetAcessoBancoDeDadosPOS(false);
    test::DbTest::TearDown();
  }
  std::shared_ptr<core::TInicializadorWSLocal> ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
};

TEST_F(ThreadCargaBancoTest, TheEnvironmentRowGivesThePeriod) {
  auto db = NewDatabase();
  db->Exec("INSERT INTO ambiente (amb_servidortimeoutcarga, amb_servidornome, amb_servidorporta) "
           "VALUES (300, 'mw', '8080')");
  // Starts from the opposite value, so the true expected below can only come from the
  // configuration read.
  ambiente->SetBaseDeDadosPOSValida(false);
  TThreadProcedures::CarregaConfiguracoesServicosPOSWSLocal();
  EXPECT_EQ(300, ambiente->TimeOutCarga());
  EXPECT_TRUE(ambiente->BaseDeDadosPOSValida());
  EXPECT_EQ("http://mw:8080/datasnap/rest/", ambiente->URL());
  EXPECT_EQ(300000, TThreadProcedures::AtivarCargaNovoPOS()->Interval());
}

TEST_F(ThreadCargaBancoTest, AnUnreadableDatabaseGivesSixtySecondsAndTheLogText) {
  auto db = NewDatabase();
  // Both causes must end in the same 60 seconds and invalid flag; only the last line of the log
  // text differs.
  for (bool configurado : {true, false}) {
    UseSettings(false, "base_ausente_x", test::ScratchDatabase::Port());
    core::TUWSLocal::GetInstance().SetAcessoBancoDeDadosPOS(configurado);
    // Set again on each pass, so the second cannot succeed on what the first left behind.
    ambiente->SetTimeOutCarga(300);
    ambiente->SetBaseDeDadosPOSValida(true);
    TThreadProcedures::CarregaConfiguracoesServicosPOSWSLocal();
    EXPECT_EQ(60, ambiente->TimeOutCarga());
    EXPECT_FALSE(ambiente->BaseDeDadosPOSValida());
    const std::string texto =
        "TdmVexollWSLocal.CarregaConfiguracoesServicosPOSWSLocal:\\r\\nErro na inicialização das configurações da base "
        "do POS, verifique a versão/release do POS e realize a atualização.\\r\\nEm caso de persistência do erro entre "
        "em contato com o suporte técnico.\\r\\n";
    // The log of the first pass is still there on the second, but the differing endings keep its
    // entry from matching.
    EXPECT_NE(std::string::npos, Logs().find(texto + (configurado ? "Base de dados base_ausente_x não existe!"
                                                                   : "Banco de Dados não configurado.")));
  }
  EXPECT_EQ(60000, TThreadProcedures::AtivarCargaPOS()->Interval());
}

TEST_F(ThreadCargaBancoTest, StartingWritesTheDatabaseSettingsBack) {
  auto db = NewDatabase();
  test::ScopedCwd cwd(dir.Path());
  test::ScopedEnv semSenha(core::kVarSenhaBanco, nullptr);
  // The user and password keys are left out on purpose: the values found for them afterwards were
  // supplied by the program, not by this file.
  test::WriteFile(dir / "VexollWSLocal.ini", "[WebService]\nporta=8081\n[BancoDados]\nhost=" +
                                                 test::ScratchDatabase::Host() + "\ndatabase=" + db->Name() +
                                                 "\nportabanco=" + test::ScratchDatabase::Port() + "\n");
  auto thread = InicializaThreadCarga(false);
  ASSERT_TRUE(thread);
  EXPECT_TRUE(ambiente->BaseDeDadosPOSValida());
  thread->Terminate();
  // The thread is gone before the ini file is read, so it cannot change the file during the
  // checks.
  thread.reset();
  const core::TIniFile ini(dir / "VexollWSLocal.ini");
  EXPECT_EQ(test::ScratchDatabase::Host(), ini.ReadString("BancoDados", "host", ""));
  EXPECT_EQ(db->Name(), ini.ReadString("BancoDados", "database", ""));
  EXPECT_EQ("vexollpos", ini.ReadString("BancoDados", "usuario", ""));
  EXPECT_EQ(test::ScratchDatabase::Port(), ini.ReadString("BancoDados", "portabanco", ""));
  const std::string cifrada = ini.ReadString("BancoDados", "senha", "");
  EXPECT_NE("m2rt9x5b@DBA", cifrada);
  std::string senha, erro;
  // The stored password is checked by decrypting it, which does not tie the test to one particular
  // encrypted text.
  EXPECT_TRUE(core::TryDescriptografaTextoSegur(cifrada, senha, erro));
  EXPECT_EQ("m2rt9x5b@DBA", senha);
  // A key outside the database section has to survive the rewrite.
  EXPECT_EQ("8081", ini.ReadString("WebService", "porta", ""));
}

}  // namespace
}  // namespace vx::host
