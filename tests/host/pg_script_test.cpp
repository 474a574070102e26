// The local PostgreSQL of scripts/pg: durable unless asked to be thrown away.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "support/test_support.h"

using namespace std::chrono_literals;

TEST(PgScript, TheDatabaseIsDurableUnlessThrownAway) {
  vx::test::TempDir pasta;
  const std::string porta = std::to_string(vx::test::FreePort());
  const std::string script = VX_SOURCE_DIR + "/scripts/pg";
  struct Para {
    std::vector<std::string> comando;
    ~Para() { vx::test::Run(comando, 60s); }
  } para{{script, "stop", pasta.Path()}};
  auto fsync = [&] {
    return vx::test::Run({"psql", "-h", "127.0.0.1", "-p", porta, "-U", "vexollpos", "-d", "postgres", "-tAc",
                          "show fsync"},
                         30s)
        .Out;
  };
  // The second start finds the cluster running without fsync, as an older script left it,
  // and must not keep it that way.
  struct Caso {
    std::vector<std::string> opcao;
    std::string fsync;
  };
  for (const Caso& c : {Caso{{"--throwaway"}, "off\n"}, Caso{{}, "on\n"}}) {
    std::vector<std::string> args{script, "start", pasta.Path(), porta};
    args.insert(args.end(), c.opcao.begin(), c.opcao.end());
    const auto r = vx::test::Run(args, 120s);
    ASSERT_EQ(r.ExitCode, 0) << r.Out << r.Err;
    EXPECT_EQ(fsync(), c.fsync) << (c.opcao.empty() ? "durable" : c.opcao[0]);
  }
  EXPECT_EQ(vx::test::Run({script, "start", pasta.Path(), porta, "--fast"}).ExitCode, 2);
}

namespace {

// A throw-away cluster of scripts/pg in a folder of its own (pg/, beside a run/ folder), stopped
// when the object goes.
struct BancoRodando {
  vx::test::TempDir pasta;
  std::string porta = std::to_string(vx::test::FreePort());
  std::string pg = pasta / "pg", run = pasta / "run";
  std::string script = VX_SOURCE_DIR + "/scripts/pg";

  BancoRodando() { ::chmod(pasta.Path().c_str(), 0755); }  // the unprivileged database user must reach it
  ~BancoRodando() { vx::test::Run({script, "stop", pg}, 60s); }
  bool Inicia() const { return vx::test::Run({script, "start", pg, porta, "--throwaway"}, 120s).ExitCode == 0; }
};

}  // namespace

// A start that finds its cluster running (a second run, a test's own start) leaves the
// running server's files alone: they come and go while it runs, and one gone under the start
// must not fail it. Files that vanish beside the cluster stand in for the server's own.
TEST(PgScript, AStartMeetingARunningClusterDoesNotWalkItsChangingFiles) {
  BancoRodando banco;
  ASSERT_TRUE(banco.Inicia());
  const std::filesystem::path mudando = std::filesystem::path(banco.pg) / "mudando";
  std::filesystem::create_directories(mudando);
  std::atomic<bool> fim{false};
  std::thread servidor([&] {
    while (!fim) {
      for (int i = 0; i < 200; ++i) vx::test::WriteFile(mudando / std::to_string(i), "x");
      for (int i = 0; i < 200; ++i) std::filesystem::remove(mudando / std::to_string(i));
    }
  });
  for (int i = 0; i < 3; ++i) {
    const auto r = vx::test::Run({banco.script, "start", banco.pg, banco.porta, "--throwaway"}, 120s);
    EXPECT_EQ(r.ExitCode, 0) << "start " << i << ": " << r.Out << r.Err;
  }
  fim = true;
  servidor.join();
}

// scripts/run gives the service the database it starts: the port (and address) reach the
// ini's [BancoDados], whatever the ini said before, and the data load reaches that database.
TEST(PgScript, RunGivesTheServiceTheDatabaseItStarts) {
  vx::test::TempDir pasta, runtime;
  const std::string porta = std::to_string(vx::test::FreePort());
  const int portaWs = vx::test::FreePort();
  const std::string run = pasta / "run", pg = pasta / "pg";
  std::filesystem::create_directories(run);
  // The unprivileged database user must reach its folder.
  ::chmod(pasta.Path().c_str(), 0755);
  vx::test::WriteFile(run + "/VexollWSLocal.ini", "[WebService]\r\nporta=" + std::to_string(portaWs) +
                                                      "\r\n[BancoDados]\r\nhost=localhost\r\nportabanco=5432\r\n"
                                                      "[Geral]\r\nversao_beta=0\r\n");
  const std::string build = std::filesystem::path(VX_EXECUTABLE).parent_path().parent_path().parent_path();
  vx::test::Child script({VX_SOURCE_DIR + "/scripts/run"},
                         {{"NO_BUILD", "1"}, {"BUILD_DIR", build}, {"RUN_DIR", run}, {"PG_DIR", pg}, {"PG_PORT", porta},
                          {"DISPLAY", ""}, {"XDG_RUNTIME_DIR", runtime.Path()}});
  struct Para {
    std::vector<std::string> comando;
    ~Para() { vx::test::Run(comando, 60s); }
  } para{{VX_SOURCE_DIR + "/scripts/pg", "stop", pg}};
  ASSERT_TRUE(vx::test::WaitForPort(portaWs, 180s)) << script.Err();  // hang guard: the cluster is made first
  const std::string ini = vx::test::ReadFile(run + "/VexollWSLocal.ini");
  EXPECT_NE(ini.find("[BancoDados]\r\nhost=127.0.0.1\r\nportabanco=" + porta + "\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("porta=" + std::to_string(portaWs) + "\r\n"), std::string::npos) << ini;
  // The load has run once (it checks the terminal's settings), and the settings of the POS
  // database were read without an error.
  const std::string achou = "ECF não localizado para o Terminal.";
  std::string logs;
  vx::test::WaitUntil([&] { return (logs = vx::test::ReadLogs(run)).find(achou) != std::string::npos; }, 60s);  // hang guard
  EXPECT_NE(logs.find(achou), std::string::npos) << logs;
  EXPECT_EQ(logs.find("Erro na inicialização das configurações da base do POS"), std::string::npos) << logs;
  script.Signal(SIGTERM);
  EXPECT_EQ(script.Wait(60s), 0) << script.Err();
}

// A run stops only the database it started: a cluster that was running before (another run's)
// is still running when this run ends, for --help (which starts nothing) as for a program that
// ends at once. A checkout's own default folder is named after the checkout, and the cluster a
// run started there is stopped when it ends.
TEST(PgScript, RunStopsOnlyTheDatabaseItStarted) {
  BancoRodando banco;
  ASSERT_TRUE(banco.Inicia());
  vx::test::TempDir runtime;
  const auto& [pasta, porta, pg, run, script] = banco;
  auto rodando = [&](const std::string& pasta) { return vx::test::Run({script, "status", pasta}, 60s).ExitCode == 0; };
  ASSERT_TRUE(rodando(pg));

  const std::string build = std::filesystem::path(VX_EXECUTABLE).parent_path().parent_path().parent_path();
  const std::map<std::string, std::string> env{{"NO_BUILD", "1"}, {"BUILD_DIR", build}, {"RUN_DIR", run},
                                               {"PG_DIR", pg}, {"PG_PORT", porta}, {"DISPLAY", ""},
                                               {"XDG_RUNTIME_DIR", runtime.Path()}};
  auto roda = [&](const std::string& raiz, std::map<std::string, std::string> e, const std::string& arg) {
    return vx::test::Run({raiz + "/scripts/run", arg}, 180s, e);
  };
  const auto ajuda = roda(VX_SOURCE_DIR, env, "--help");
  EXPECT_EQ(ajuda.ExitCode, 0) << ajuda.Err;
  EXPECT_NE(ajuda.Out.find("PG_PORT"), std::string::npos) << ajuda.Out;
  EXPECT_TRUE(rodando(pg)) << "--help stopped a running database";
  EXPECT_FALSE(std::filesystem::exists(run)) << "--help laid out the program";

  const auto errada = roda(VX_SOURCE_DIR, env, "/nao-existe");
  EXPECT_EQ(errada.ExitCode, 2) << errada.Out << errada.Err;
  EXPECT_TRUE(rodando(pg)) << "a run stopped the database another one started";

  // Another checkout (a copy of the scripts and schema), with the folder left to its default.
  const std::string copia = pasta / "outra copia";
  std::filesystem::create_directories(copia);
  for (const char* d : {"scripts", "db"})
    std::filesystem::copy(VX_SOURCE_DIR + "/" + d, copia + "/" + d, std::filesystem::copy_options::recursive);
  auto semPasta = env;
  semPasta.erase("PG_DIR");
  semPasta["PG_PORT"] = std::to_string(vx::test::FreePort());
  const auto hash = vx::test::Run({"/bin/sh", "-c", "printf '%s' \"$1\" | sha256sum | cut -c1-12", "sh", copia});
  const std::string propria = "/var/tmp/vexoll-wslocal-pg-" + hash.Out.substr(0, 12);
  struct Remove {
    std::string pasta;
    ~Remove() { std::filesystem::remove_all(pasta); }
  } remove{propria};
  const auto outra = roda(copia, semPasta, "/nao-existe");
  EXPECT_EQ(outra.ExitCode, 2) << outra.Out << outra.Err;
  EXPECT_TRUE(std::filesystem::exists(propria + "/data/PG_VERSION")) << propria;
  EXPECT_FALSE(rodando(propria));
  EXPECT_TRUE(rodando(pg));
}

// A cluster that runs is never restarted by another run: a run that asks for another port on
// its folder is refused, naming the folder and the port it runs on, and the first run's
// database and ini are left as they were. A database that cannot start (its port taken) names
// the server's log.
TEST(PgScript, ARunNeverRestartsARunningDatabaseAndNamesWhatFailed) {
  BancoRodando banco;
  ASSERT_TRUE(banco.Inicia());
  vx::test::TempDir runtime;
  const auto& [pasta, porta, pg, run, script] = banco;
  std::filesystem::create_directories(run);
  const std::string ini = "[WebService]\r\nporta=1\r\n[BancoDados]\r\nhost=127.0.0.1\r\nportabanco=" + porta + "\r\n";
  vx::test::WriteFile(run + "/VexollWSLocal.ini", ini);
  auto responde = [&] {
    return vx::test::Run({"psql", "-h", "127.0.0.1", "-p", porta, "-U", "vexollpos", "-d", "pos", "-tAc", "select 7"},
                         30s)
        .Out;
  };
  const std::string build = std::filesystem::path(VX_EXECUTABLE).parent_path().parent_path().parent_path();
  const std::string outraPorta = std::to_string(vx::test::FreePort());
  auto roda = [&](const std::string& pastaPg, const std::string& portaPg) {
    return vx::test::Run({VX_SOURCE_DIR + "/scripts/run"}, 180s,
                         {{"NO_BUILD", "1"}, {"BUILD_DIR", build}, {"RUN_DIR", run}, {"PG_DIR", pastaPg},
                          {"PG_PORT", portaPg}, {"DISPLAY", ""}, {"XDG_RUNTIME_DIR", runtime.Path()}});
  };
  const auto r = roda(pg, outraPorta);
  EXPECT_NE(r.ExitCode, 0) << r.Out << r.Err;
  EXPECT_NE(r.Err.find(pg), std::string::npos) << r.Err;
  EXPECT_NE(r.Err.find("port " + porta), std::string::npos) << r.Err;
  EXPECT_EQ(responde(), "7\n");
  EXPECT_EQ(vx::test::ReadFile(run + "/VexollWSLocal.ini"), ini);

  // A fresh folder whose port something else holds: the database does not start.
  const std::string pg2 = pasta / "pg2";
  struct Para2 {
    std::vector<std::string> comando;
    ~Para2() { vx::test::Run(comando, 60s); }
  } para2{{script, "stop", pg2}};
  const auto ocupada = roda(pg2, porta);
  EXPECT_NE(ocupada.ExitCode, 0) << ocupada.Out << ocupada.Err;
  EXPECT_NE(ocupada.Err.find(pg2 + "/server.log"), std::string::npos) << ocupada.Err;
  EXPECT_EQ(responde(), "7\n");
  EXPECT_EQ(vx::test::ReadFile(run + "/VexollWSLocal.ini"), ini);
}
