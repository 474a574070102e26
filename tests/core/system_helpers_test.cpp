/*
 * Runs the operating-system helpers against real processes, ports and files, with a fake CUPS
 * server standing in for the printers. The fixtures send the log to a temporary program folder,
 * because many helpers report a failure by a plain return value and leave the reason only in the
 * log. Time limits in the process tests are mostly guards against hanging, set far from the
 * expected duration. Environment variables are changed through scoped objects, so each test gives
 * them back.
 */
#include "core/system_helpers.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <sstream>
#include <thread>

#include "core/settings/paths.h"
#include "core/vexoll_exception.h"
#include "support/cups_falso.h"
#include "support/tcp_sink.h"
#include "support/test_support.h"

// POSIX leaves this declaration to the program; posix_spawnp below needs it to pass on the current
// environment.
extern char** environ;

namespace vx::core {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

using test::ScopedEnv;

// The log goes to a fresh program folder.
class SistemaTest : public ::testing::Test {
 protected:
  // The member dir is built before this body runs and destroyed after the destructor's body, so
  // the program folder setting is withdrawn before the temporary folder goes away.
  SistemaTest() { SetProgramFolderForTesting(dir.Path()); }
  ~SistemaTest() override { SetProgramFolderForTesting(""); }
  std::string Logs() const { return test::ReadLogs(dir.Path()); }
  test::TempDir dir;
};

TEST_F(SistemaTest, ToolsRunWithoutAShellAndTheirOutputIsCaptured) {
  // A shell would expand the substitutions and open the pipe; here the text must reach printf as
  // one untouched argument.
  EXPECT_EQ("$(id); `id` | x > y", TFuncoesWindows::GetSaidaComandoDOS({"printf", "%s", "$(id); `id` | x > y"}, ""));
  const std::string erro = TFuncoesWindows::GetSaidaComandoDOS({"ls", "/nao/existe"}, "");
  EXPECT_NE(std::string::npos, erro.find("/nao/existe"));  // standard error too
  // The path is made canonical because the temporary folder may be reached through a symbolic
  // link, which pwd resolves.
  EXPECT_EQ(std::filesystem::canonical(dir.Path()).string() + "\n", TFuncoesWindows::GetSaidaComandoDOS({"pwd"}, dir.Path()));
  // A program that cannot be started and an empty argument list both give empty text, not an
  // exception.
  EXPECT_EQ("", TFuncoesWindows::GetSaidaComandoDOS({"programa-que-nao-existe-x"}, ""));
  EXPECT_EQ("", TFuncoesWindows::GetSaidaComandoDOS({}, ""));
}

TEST_F(SistemaTest, AToolThatOutlivesItsLimitIsKilled) {
  const auto inicio = Clock::now();
  // Output written before the limit is kept. The exec turns the shell itself into sleep, so no
  // separate child is left holding the output open.
  EXPECT_EQ("a", TFuncoesWindows::GetSaidaComandoDOS({"sh", "-c", "printf a; exec sleep 60"}, "", milliseconds(300)));
  // Hang guard: the tool left to itself runs a minute.
  EXPECT_LT(Clock::now() - inicio, std::chrono::seconds(30));
}

TEST_F(SistemaTest, ADetachedProgramRunsOnWhileTheCallerGoesOn) {
  const std::string marca = dir.Path() + "/marca";
  // The program cannot finish before the test writes into the pipe, which it does only once the
  // caller has gone on: a caller that waited for the program would never return.
  const std::string portao = dir.Path() + "/portao";
  ASSERT_EQ(::mkfifo(portao.c_str(), 0600), 0);
  auto iniciou = std::async(std::launch::async, [&] {
    // After sh -c and its script, the first argument becomes $0 (the marker) and the second $1
    // (the pipe). The script writes to a .tmp name and then renames it, so the marker never
    // appears half written.
    return IniciaProgramaDesanexado(
        {"sh", "-c", "read x < \"$1\"; (ps -o sid= -p $$; echo $$) > \"$0.tmp\"; mv \"$0.tmp\" \"$0\"", marca,
         portao});
  });
  // Hang guard: the caller waiting for its program.
  ASSERT_EQ(iniciou.wait_for(test::Escalado(std::chrono::seconds(30))), std::future_status::ready) << "the caller waited for the program";
  ASSERT_TRUE(iniciou.get());
  EXPECT_FALSE(std::filesystem::exists(marca));
  // Opened without blocking, so that a program that died before reading fails the test.
  int fd = -1;
  // A write-only, non-blocking open of a pipe fails until some process has it open for reading, so
  // success means the script has reached its read.
  test::WaitUntil([&] { return (fd = ::open(portao.c_str(), O_WRONLY | O_NONBLOCK)) >= 0; }, milliseconds(30000));
  ASSERT_GE(fd, 0) << "the program never opened its gate";
  ASSERT_EQ(::write(fd, "vai\n", 4), 4);
  ::close(fd);
  test::WaitUntil([&] { return std::filesystem::exists(marca); }, milliseconds(30000));
  // A session of its own: the sid is the program's pid.
  std::istringstream linhas(test::ReadFile(marca));
  // The different starting values keep an empty marker file from passing the comparison.
  pid_t sid = 0, pid = -1;
  linhas >> sid >> pid;
  EXPECT_EQ(sid, pid);
  EXPECT_FALSE(IniciaProgramaDesanexado({dir.Path() + "/nao-existe"}));
  EXPECT_FALSE(IniciaProgramaDesanexado({}));
}

TEST(CaminhoWindows, TheDriveBecomesTheConfiguredRoot) {
  struct Caso {
    const char* raiz;
    const char* caminho;
    const char* esperado;
  } casos[] = {
      {nullptr, "C:\\TEF_DIAL\\req\\intpos.001", "/TEF_DIAL/req/intpos.001"},
      {"/srv/c/", "c:\\HiperTEF\\req\\IntPos.tmp", "/srv/c/HiperTEF/req/IntPos.tmp"},
      {"/srv/c", "C:", "/srv/c/"},
      {"/srv/c", "D:\\x", "D:/x"},
      {"/srv/c", "/ja/linux", "/ja/linux"},
      {"", "C:\\a", "/a"},
  };
  for (const auto& c : casos) {
    // A null raiz unsets the variable and an empty one sets it to nothing; both map C: to the root
    // "/". A trailing slash in the setting is not doubled, and paths on another drive only get
    // their backslashes turned.
    ScopedEnv raiz("VEXOLL_UNIDADE_C", c.raiz);
    EXPECT_EQ(CaminhoWindows(c.caminho), c.esperado) << c.caminho;
  }
}

TEST_F(SistemaTest, AnEmptyCommandIsLogged) {
  // A lone blank counts as no command at all.
  TFuncoesWindows::ExecutaComando({" "});
  TFuncoesWindows::ExecutaComando({"true"});
  // The log holds the line break as the visible characters \r\n, hence the doubled backslashes.
  EXPECT_NE(std::string::npos, Logs().find("Erro ao comando:  \\r\\nErro: Comando não informado!"));
}

TEST(SistemaNomesTest, MachineUserAndTemporaryFolder) {
  char host[256] = {};
  // Leaving out the last byte keeps the zero-filled buffer terminated even if the name is cut.
  gethostname(host, sizeof host - 1);
  // The helper returns at most the first 100 characters of the host name.
  EXPECT_EQ(std::string(host).substr(0, 100), TFuncoesWindows::NomeMaquina());
  EXPECT_EQ(getpwuid(geteuid())->pw_name, TFuncoesWindows::UsuarioWindows());
  {
    ScopedEnv tmp("TMPDIR", "/var/tmp");
    EXPECT_EQ("/var/tmp/", TFuncoesWindows::TempPath());
  }
  ScopedEnv tmp("TMPDIR", "");
  EXPECT_EQ("/tmp/", TFuncoesWindows::TempPath());
}

TEST(PortaEmUsoTest, TellsWhoListensOnAPort) {
  std::string exe, servico;
  // The form with output arguments throws on a blank port, while the shorter form returns the
  // message as its result.
  EXPECT_THROW(TFuncoesWindows::PortaEmUsoNoWindows(" ", exe, servico, "", ""), TVexollException);
  EXPECT_EQ("Porta não informada!", TFuncoesWindows::PortaEmUsoNoWindows("", "", ""));

  const int livre = test::FreePort();
  EXPECT_FALSE(TFuncoesWindows::PortaEmUsoNoWindows(std::to_string(livre), exe, servico, "", ""));

  {
    // This process's own listener is the service itself.
    test::TcpSink proprio;
    EXPECT_FALSE(TFuncoesWindows::PortaEmUsoNoWindows(std::to_string(proprio.Port()), exe, servico, "", ""));
  }

  const int porta = test::FreePort();
  test::Child socat({"socat", "TCP-LISTEN:" + std::to_string(porta) + ",bind=127.0.0.1,reuseaddr,fork", "OPEN:/dev/null"});
  ASSERT_TRUE(test::WaitForPort(porta, test::kEsperaProcesso));
  // The spaces do not hinder the lookup, yet the message checked below repeats the port exactly as
  // given.
  const std::string p = " " + std::to_string(porta) + " ";
  EXPECT_TRUE(TFuncoesWindows::PortaEmUsoNoWindows(p, exe, servico, "vexoll-wslocal", "vexoll-wslocal"));
  EXPECT_EQ("socat", exe);
  EXPECT_EQ("", servico);
  // A listener whose program name matches the given one is not a conflict; blanks around the name
  // and letter case are ignored.
  EXPECT_FALSE(TFuncoesWindows::PortaEmUsoNoWindows(p, exe, servico, " SOCAT ", ""));
  EXPECT_EQ("A porta \"" + p + "\" informada está em uso pelo aplicativo \"socat\"!",
            TFuncoesWindows::PortaEmUsoNoWindows(p, "vexoll-wslocal", ""));
}

// The pointers borrow the strings of argv, which must outlive the call and hold at least the
// program name. The closing null pointer ends the list.
pid_t Inicia(const std::vector<std::string>& argv) {
  std::vector<char*> a;
  for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
  a.push_back(nullptr);
  pid_t pid = -1;
  posix_spawnp(&pid, a[0], nullptr, nullptr, a.data(), environ);
  return pid;
}

TEST(KillProcessTest, AsksFirstThenKills) {
  const pid_t educado = Inicia({"sleep", "30"});
  const auto inicio = Clock::now();
  TFuncoesWindows::KillProcess(educado, std::chrono::seconds(60));
  // Hang guard: a process that ends at SIGTERM is not given the whole minute of grace.
  EXPECT_LT(Clock::now() - inicio, std::chrono::seconds(30));
  // Signal 0 only tests whether the process exists, and a dead child still waiting to be collected
  // would count as existing.
  EXPECT_NE(0, kill(educado, 0));  // reaped and gone

  // An ignored signal stays ignored across exec, so the sleep that takes over this pid also
  // outlasts SIGTERM and has to be killed.
  const pid_t teimoso = Inicia({"sh", "-c", "trap '' TERM; exec sleep 30"});
  std::this_thread::sleep_for(milliseconds(200));  // let it ignore SIGTERM
  TFuncoesWindows::KillProcess(teimoso, milliseconds(300));
  EXPECT_NE(0, kill(teimoso, 0));
}

class ImpressorasTest : public SistemaTest {
 protected:
  // Members are built in order, so the server must come before the variable that carries its port;
  // in reverse, the variable is restored before the server stops.
  test::CupsFalso cups;
  ScopedEnv servidor{"CUPS_SERVER", "127.0.0.1:" + std::to_string(cups.Porta())};
  ScopedEnv home{"HOME", dir.Path()};  // no personal lpoptions
};

TEST_F(ImpressorasTest, ListsAndChecksThePrintersCUPSKnows) {
  EXPECT_EQ((std::vector<std::string>{"PDF", "SemPorta", "TM-T20"}), TServicoSO::ConsultaImpressora());
  EXPECT_TRUE(TServicoSO::ImpressoraValida("TM-T20"));
  // Printer names are compared with letter case, so the lower-case spelling is unknown.
  EXPECT_FALSE(TServicoSO::ImpressoraValida("tm-t20"));
  EXPECT_FALSE(TServicoSO::ImpressoraValida(""));
  EXPECT_NE(std::string::npos, Logs().find("Impressora: \"tm-t20\" não localizada!"));
}

TEST_F(ImpressorasTest, PortOfAPrinter) {
  EXPECT_EQ("usb://EPSON/TM-T20?serial=1", TFuncoesWindows::PortaUtilizadaImpressora("TM-T20"));
  struct Case {
    std::string nome, mensagem;
  } cases[] = {
      {"", "Nome da Impressora não informado!"},
      {"Ausente", "Impressora \"Ausente\" não localizada!"},
      {"SemPorta", "Porta da Impressora \"SemPorta\" não localizada!"},
  };
  for (const auto& c : cases) {
    try {
      TFuncoesWindows::PortaUtilizadaImpressora(c.nome);
      ADD_FAILURE() << c.nome;
    } catch (const TVexollException& e) {
      EXPECT_EQ(c.mensagem, e.Message());
    }
  }
}

TEST_F(ImpressorasTest, VirtualPrintersAreRefused) {
  EXPECT_TRUE(TServicoSO::ImpressoraComPortaVirtual("PDF"));
  EXPECT_NE(std::string::npos, Logs().find("Impressora \"PDF\" está definida na porta Virtual \"cups-pdf:/ - CUPS-PDF\"."));
  EXPECT_FALSE(TServicoSO::ImpressoraComPortaVirtual("TM-T20"));
  // An unknown printer also yields false, so this result alone does not prove that a printer
  // exists; the log tells the cases apart.
  EXPECT_FALSE(TServicoSO::ImpressoraComPortaVirtual("Ausente"));
  EXPECT_NE(std::string::npos, Logs().find("Erro ao validar porta virtual da impressora: Ausente\\r\\n"));

  EXPECT_EQ("TM-T20", TServicoSO::GetNomeImpressoraValida("TM-T20", "PDF"));
  // A virtual first choice gives an empty name even though the second is valid; the second is used
  // only when the first is not found, as in the next check.
  EXPECT_EQ("", TServicoSO::GetNomeImpressoraValida("PDF", "TM-T20"));
  EXPECT_EQ("TM-T20", TServicoSO::GetNomeImpressoraValida("Ausente", "TM-T20"));
  EXPECT_NE(std::string::npos,
            Logs().find("Erro ao instalar impressora: Ausente\\r\\nImpressora \"Ausente\" não é uma impressora de rede!"));
  EXPECT_EQ("", TServicoSO::GetNomeImpressoraValida("", ""));
}

TEST_F(SistemaTest, WithoutACUPSServerThereAreNoPrinters) {
  const test::PortaRecusada semServidor;
  ScopedEnv servidor("CUPS_SERVER", "127.0.0.1:" + std::to_string(semServidor.Porta()));
  EXPECT_TRUE(TServicoSO::ConsultaImpressora().empty());
  EXPECT_FALSE(TServicoSO::ImpressoraValida("TM-T20"));
  EXPECT_FALSE(TServicoSO::InstalarImpressora(""));
  EXPECT_NE(std::string::npos, Logs().find("Erro ao instalar impressora: \\r\\nNome da impressora não informado!"));
}

}  // namespace
}  // namespace vx::core
