// The service as a process: started from its own folder, talked to over loopback HTTP
// and stopped by signals, the way the POS machine runs it.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "host/service_process_support.h"
#include "platform/text_encoding.h"
#include "support/test_support.h"
#include "support/texto_regex.h"

using namespace std::chrono_literals;
using vx::host::testing::ProgramFolder;
using vx::test::Child;
using vx::test::ReadFile;

namespace {

const char* kNs = "urn:VXUConexaoLocalAPIIntf-IConexaoLocalAPI";

std::string IniWithPort(int port, const std::string& extra = "") {
  return "[WebService]\r\nporta=" + std::to_string(port) + "\r\n[Geral]\r\nversao_beta=0\r\n" + extra;
}

vx::test::RunResult Curl(const std::vector<std::string>& args) {
  std::vector<std::string> argv{"curl", "-s", "-S", "--max-time", vx::test::SegundosEscalados(10), "-w", "\n%{http_code}"};
  argv.insert(argv.end(), args.begin(), args.end());
  return vx::test::Run(argv, vx::test::kEsperaProcesso);
}

std::string SobreEnvelope(bool soap12) {
  std::string env = soap12 ? "http://www.w3.org/2003/05/soap-envelope" : "http://schemas.xmlsoap.org/soap/envelope/";
  return std::string("<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"") + env + "\"><e:Body><ns:Sobre xmlns:ns=\"" +
         kNs + "\"/></e:Body></e:Envelope>";
}

vx::test::RunResult PostSobre(int port, bool soap12) {
  std::string type = soap12 ? "Content-Type: application/soap+xml; charset=utf-8" : "Content-Type: text/xml; charset=utf-8";
  return Curl({"-H", type, "--data-binary", SobreEnvelope(soap12),
               "http://127.0.0.1:" + std::to_string(port) + "/soap/IConexaoLocalAPI"});
}

std::string Element(const std::string& xml, const std::string& name) {
  const auto m = vx::test::RegexBusca(xml, "<(?:\\w+:)?" + name + "(?:\\s[^>]*)?>([^<]*)</(?:\\w+:)?" + name + ">");
  return m.empty() ? "<missing>" : m[1];
}

}  // namespace

TEST(ServiceProcess, FirstStartCreatesIniAndListensOnDefaultPortThenFallsBackOnBadPort) {
  // The default port is the machine's, not the run's.
  const vx::test::PortaFixaReservada padrao(8081);
  for (const std::string& ini : {std::string(), std::string("[WebService]\nporta=abc\n")}) {
    ProgramFolder f(ini);
    auto svc = f.Start();
    ASSERT_TRUE(vx::test::WaitForPort(8081, vx::test::kEsperaProcesso)) << f.TodaysLog();
    auto r = PostSobre(8081, false);
    EXPECT_EQ(Element(r.Out, "SistemaVersao"), "6.7");
    svc->Signal(SIGTERM);
    EXPECT_EQ(svc->Wait(vx::test::kEsperaProcesso), 0);
    std::string written = ReadFile(f.dir / "VexollWSLocal.ini");
    if (ini.empty()) {
      EXPECT_NE(written.find("[WebService]"), std::string::npos) << written;
      EXPECT_NE(written.find("porta=8081"), std::string::npos) << written;
      EXPECT_NE(written.find("[Geral]"), std::string::npos) << written;
      EXPECT_NE(written.find("versao_beta=0"), std::string::npos) << written;
    }
    std::string log = f.TodaysLog();
    EXPECT_NE(log.find("Iniciando Servidor!"), std::string::npos);
    EXPECT_NE(log.find("Abrindo ini: " + f.dir.Path() + "/VexollWSLocal.ini"), std::string::npos) << log;
    EXPECT_NE(log.find("Servidor Desativado!"), std::string::npos);
  }
}

TEST(ServiceProcess, ServesSobreWsdlAndServiceListOnConfiguredPort) {
  int port = vx::test::FreePort();
  ProgramFolder f(IniWithPort(port));
  auto svc = f.Start("qualquer-coisa");  // an unknown argument is service mode
  ASSERT_TRUE(vx::test::WaitForPort(port, vx::test::kEsperaProcesso)) << f.TodaysLog();
  std::string base = "http://127.0.0.1:" + std::to_string(port);

  for (bool soap12 : {false, true}) {
    auto r = PostSobre(port, soap12);
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_NE(r.Out.find(soap12 ? "http://www.w3.org/2003/05/soap-envelope" : "http://schemas.xmlsoap.org/soap/envelope/"),
              std::string::npos)
        << r.Out;
    EXPECT_NE(r.Out.find("SobreResponse"), std::string::npos) << r.Out;
    EXPECT_EQ(Element(r.Out, "SistemaVersao"), "6.7");
    EXPECT_EQ(Element(r.Out, "SistemaRelease"), "8");
    EXPECT_EQ(Element(r.Out, "SistemaBuild"), "1617");
    EXPECT_EQ(Element(r.Out, "BancoVersao"), "254");
    EXPECT_EQ(Element(r.Out, "BancoRelease"), "8");
  }

  auto list = Curl({base + "/"});
  EXPECT_NE(list.Out.find("/wsdl/IConexaoLocalAPI"), std::string::npos) << list.Out;
  auto wsdl = Curl({base + "/wsdl/IConexaoLocalAPI"});
  EXPECT_NE(wsdl.Out.find(std::string("targetNamespace=\"") + kNs + "\""), std::string::npos) << wsdl.Out;

  svc->Signal(SIGINT);
  EXPECT_EQ(svc->Wait(vx::test::kEsperaProcesso), 0);
  EXPECT_NE(f.TodaysLog().find("Servidor Desativado!"), std::string::npos);
}

// A stop is not held up by a client that sends its request a byte at a time; SIGHUP stops
// the service as SIGTERM does.
TEST(ServiceProcess, StopsPromptlyWithASlowClientConnected) {
  for (int sig : {SIGTERM, SIGHUP}) {
    int port = vx::test::FreePort();
    ProgramFolder f(IniWithPort(port));
    auto svc = f.Start();
    ASSERT_TRUE(vx::test::WaitForPort(port, vx::test::kEsperaProcesso));
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(send(fd, "POST /soap HTTP/1.1\r\nHo", 23, MSG_NOSIGNAL), 23);
    std::this_thread::sleep_for(200ms);
    auto start = std::chrono::steady_clock::now();
    svc->Signal(sig);
    EXPECT_EQ(svc->Wait(vx::test::kEsperaProcesso), 0) << sig;
    // Hang guard: the slow client is not waited for.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s) << sig;
    EXPECT_NE(f.TodaysLog().find("Servidor Desativado!"), std::string::npos) << sig;
    close(fd);
  }
}

TEST(ServiceProcess, BadRequestsGetFaultsAndTheNextCallIsServed) {
  int port = vx::test::FreePort();
  ProgramFolder f(IniWithPort(port));
  auto svc = f.Start();
  ASSERT_TRUE(vx::test::WaitForPort(port, vx::test::kEsperaProcesso));
  std::string url = "http://127.0.0.1:" + std::to_string(port) + "/soap/IConexaoLocalAPI";
  for (const std::string& body : {std::string("<not xml"), std::string("<a/>"),
                                  SobreEnvelope(false).replace(SobreEnvelope(false).find("Sobre"), 5, "Nada")}) {
    auto r = Curl({"-H", "Content-Type: text/xml", "--data-binary", body, url});
    EXPECT_NE(r.Out.find("Fault"), std::string::npos) << body << " -> " << r.Out;
    EXPECT_EQ(Element(PostSobre(port, false).Out, "SistemaBuild"), "1617");
  }
  EXPECT_TRUE(svc->Running());
}

TEST(ServiceProcess, FiftyConcurrentCallsAllSucceed) {
  int port = vx::test::FreePort();
  ProgramFolder f(IniWithPort(port));
  auto svc = f.Start();
  ASSERT_TRUE(vx::test::WaitForPort(port, vx::test::kEsperaProcesso));
  std::atomic<int> ok{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 50; ++i)
    threads.emplace_back([&, i] {
      if (Element(PostSobre(port, i % 2 == 0).Out, "BancoVersao") == "254") ++ok;
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(ok, 50);
}

TEST(ServiceProcess, PortInUseFailsTheStartWithTheListenersError) {
  int port = vx::test::FreePort();
  ProgramFolder first(IniWithPort(port));
  auto running = first.Start();
  ASSERT_TRUE(vx::test::WaitForPort(port, vx::test::kEsperaProcesso));

  ProgramFolder second(IniWithPort(port));
  auto r = vx::test::Run({second.exe}, vx::test::kEsperaProcesso, second.Env(), "/");
  EXPECT_NE(r.ExitCode, 0);
  std::string log = second.TodaysLog();
  EXPECT_NE(log.find("TsrVexollWSlocal.ServiceStart"), std::string::npos) << log;
  // Which address and port: the operator finds who holds them.
  const std::string onde = "already in use (127.0.0.1:" + std::to_string(port) + ")";
  EXPECT_NE(log.find(onde), std::string::npos) << log;
  EXPECT_NE(r.Err.find(onde), std::string::npos) << r.Err;
}

TEST(ServiceProcess, APortOutOfRangeFailsTheStartNamingTheValue) {
  for (const std::string porta : {"80810", "0", "-5", "65536", "0000099999"}) {
    ProgramFolder f("[WebService]\nporta=" + porta + "\n[Geral]\nversao_beta=0\n");
    auto r = vx::test::Run({f.exe}, vx::test::kEsperaProcesso, f.Env(), "/");
    EXPECT_EQ(r.ExitCode, 1) << porta;
    const std::string texto = "Porta inválida em [WebService] porta: " + porta + " (deve estar entre 1 e 65535).";
    EXPECT_NE(r.Err.find(texto), std::string::npos) << porta << ": " << r.Err;
    EXPECT_NE(f.TodaysLog().find(vx::platform::Utf8ToAnsi(texto)), std::string::npos) << porta;  // a single-byte log
  }
}

TEST(ServiceProcess, AnUnwritableProgramFolderFailsTheStartSayingWhy) {
  // No ini and a folder that refuses the new file: the start cannot write its defaults.
  ProgramFolder f;
  std::filesystem::create_directory(f.dir / "Logs");
  auto env = f.Env();
  std::vector<std::string> argv{f.exe};
  if (::geteuid() == 0) {  // root writes anywhere: run as nobody, who can still use Logs/
    ::chown((f.dir / "Logs").c_str(), 65534, 65534);
    ::chown(f.runtime.Path().c_str(), 65534, 65534);
    argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", f.exe};
  }
  ::chmod(f.dir.Path().c_str(), 0555);
  auto r = vx::test::Run(argv, vx::test::kEsperaProcesso, env, "/");
  ::chmod(f.dir.Path().c_str(), 0755);
  EXPECT_EQ(r.ExitCode, 1) << r.Out << r.Err;
  EXPECT_NE(r.Err.find("Unable to write to " + f.dir.Path() + "/VexollWSLocal.ini"), std::string::npos) << r.Err;
}

// The customer's settings are never replaced by defaults: an ini that is there but cannot be
// read (root's 0600, as "sudo mv" or a umask of 077 leaves it, for a service that runs as
// another user; a folder in its place, which not even root reads) stops the start, saying
// which file and why, and is left as it was.
TEST(ServiceProcess, AnIniThatCannotBeReadStopsTheStartAndIsKept) {
  const int port = vx::test::FreePort();
  const std::string texto =
      IniWithPort(port, "[WebService]\r\nendereco=127.0.0.1\r\n[BancoDados]\r\nhost=pdv\r\n[Sefaz]\r\nUF=SP\r\n");
  struct Caso {
    const char* nome;
    bool pasta;  // a folder in the ini's place
    const char* motivo;
  };
  for (const Caso& c : {Caso{"root's 0600", false, "Permission denied"}, Caso{"a folder", true, "Is a directory"}}) {
    SCOPED_TRACE(c.nome);
    ProgramFolder f;
    const std::string ini = f.dir / "VexollWSLocal.ini";
    std::vector<std::string> argv{f.exe};
    if (c.pasta) {
      std::filesystem::create_directory(ini);
      vx::test::WriteFile(ini + "/dentro", "x");
    } else {
      vx::test::WriteFile(ini, texto);
      ::chmod(ini.c_str(), 0600);
      // The folder is the service's, the ini root's: root reads anything, so the service runs as nobody.
      ASSERT_EQ(::geteuid(), 0u) << "the service must run as another user than the ini's: run the tests as root";
      for (const std::string& p : {f.dir.Path(), f.runtime.Path()}) ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
      argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", f.exe};
    }
    const auto r = vx::test::Run(argv, vx::test::kEsperaProcesso, f.Env(), "/");
    EXPECT_EQ(r.ExitCode, 1) << r.Out << r.Err;
    const std::string motivo = "Unable to read " + ini + ": " + c.motivo;
    EXPECT_NE(r.Err.find(motivo), std::string::npos) << r.Err;
    EXPECT_NE(f.TodaysLog().find(motivo), std::string::npos) << f.TodaysLog();
    EXPECT_FALSE(vx::test::WaitForPort(port, 200ms));
    if (c.pasta) {
      EXPECT_TRUE(std::filesystem::is_directory(ini));
      EXPECT_EQ(ReadFile(ini + "/dentro"), "x");
    } else {
      EXPECT_EQ(ReadFile(ini), texto);
      struct stat st {};
      ASSERT_EQ(::stat(ini.c_str(), &st), 0);
      EXPECT_EQ(st.st_uid, 0u);
    }
  }
}

TEST(ServiceProcess, AReadOnlyProgramFolderWithAWritableIniStarts) {
  int port = vx::test::FreePort();
  ProgramFolder f("[WebService]\nporta=" + std::to_string(port) + "\n");  // no [Geral]: the start writes it
  std::filesystem::create_directory(f.dir / "Logs");
  std::vector<std::string> argv{f.exe};
  if (::geteuid() == 0) {
    for (const std::string& p : {f.dir / "Logs", f.dir / "VexollWSLocal.ini", f.runtime.Path()})
      ::chown(p.c_str(), 65534, 65534);
    argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", f.exe};
  }
  ::chmod((f.dir / "VexollWSLocal.ini").c_str(), 0666);
  ::chmod(f.dir.Path().c_str(), 0555);
  Child svc(argv, f.Env(), "/");
  const bool ouviu = vx::test::WaitForPort(port, vx::test::kEsperaProcesso);
  svc.Signal(SIGTERM);
  const int rc = svc.Wait(vx::test::kEsperaProcesso);
  ::chmod(f.dir.Path().c_str(), 0755);
  ASSERT_TRUE(ouviu) << svc.Err();
  EXPECT_EQ(rc, 0);
  EXPECT_NE(ReadFile(f.dir / "VexollWSLocal.ini").find("versao_beta=0"), std::string::npos);
}

TEST(ServiceProcess, VersionShowsTheVersionText) {
  ProgramFolder f;
  for (const char* arg : {"VERSION", "version"}) {
    auto r = vx::test::Run({f.exe, arg}, vx::test::kEsperaProcesso, f.Env(), "/");
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_NE(r.Out.find("Versão: 6.7r08 (254)"), std::string::npos) << r.Out << r.Err;
    EXPECT_EQ(r.Out.find("Informação"), std::string::npos) << r.Out;  // the box title is for the window
  }
}

// A switch the program does not know lists the ones it knows and ends with an error; nothing
// is started and nothing is written into the program folder.
TEST(ServiceProcess, AnUnknownSwitchListsTheSwitchesAndStartsNothing) {
  const std::vector<std::string> casos[] = {{"--help"}, {"-h"}, {"/foo"}, {"GUI", "--verbose"}, {"--dir", "/x", "-v"}};
  for (const auto& args : casos) {
    SCOPED_TRACE(args.back());
    ProgramFolder f;
    std::vector<std::string> argv{f.exe};
    argv.insert(argv.end(), args.begin(), args.end());
    const auto r = vx::test::Run(argv, vx::test::kEsperaProcesso, f.Env(), f.dir.Path());  // hang guard
    EXPECT_EQ(r.ExitCode, 2) << r.Out << r.Err;
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err.rfind("vexoll-wslocal: opção desconhecida: " + args.back() + "\n", 0), 0u) << r.Err;
    for (const char* conhecida : {"GUI", "TRAYICON", "VERSION", "/install", "/uninstall", "/layout", "--dir", "--root",
                                  "/silent"})
      EXPECT_NE(r.Err.find(conhecida), std::string::npos) << conhecida;
    EXPECT_FALSE(std::filesystem::exists(f.dir / "VexollWSLocal.ini"));
    EXPECT_FALSE(std::filesystem::exists(f.dir / "Logs"));
  }
  // The words and switches it knows keep their meaning: "version" still answers its text.
  ProgramFolder f;
  const auto r = vx::test::Run({f.exe, "version"}, vx::test::kEsperaProcesso, f.Env(), "/");
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
}

TEST(ServiceProcess, SecondWindowInstanceIsRefusedUnlessMultipleInstancesAreAllowed) {
  int port = vx::test::FreePort();
  ProgramFolder first(IniWithPort(port));
  auto running = first.Start("GUI");  // headless: serves at once
  ASSERT_TRUE(vx::test::WaitForPort(port, vx::test::kEsperaProcesso));

  ProgramFolder second(IniWithPort(vx::test::FreePort()));
  auto env = first.Env();  // the same runtime folder, so the same lock
  auto r = vx::test::Run({second.exe, "gui"}, vx::test::kEsperaProcesso, env, "/");
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_NE(r.Err.find("Este programa já está em execução!"), std::string::npos) << r.Err << r.Out;

  // Service mode and VERSION never look at the lock.
  auto v = vx::test::Run({second.exe, "VERSION"}, vx::test::kEsperaProcesso, env, "/");
  EXPECT_NE(v.Out.find("Versão:"), std::string::npos);

  int port3 = vx::test::FreePort();
  ProgramFolder third(IniWithPort(port3, "permitir_instancias=1\r\n"));
  Child both({third.exe, "TrayIcon"}, env, "/");
  EXPECT_TRUE(vx::test::WaitForPort(port3, vx::test::kEsperaProcesso)) << both.Err();
  both.Signal(SIGTERM);
  EXPECT_EQ(both.Wait(vx::test::kEsperaProcesso), 0);
}

// The ini the service writes the database password into is closed to others, whatever mode it
// had: at the start (the data-load thread writes its settings back) and when the POS sets the
// connection over SOAP.
TEST(ServiceProcess, TheIniTakesTheDatabasePasswordForItsOwnerAlone) {
  auto modo = [](const std::string& arquivo) {
    struct stat st {};
    EXPECT_EQ(::stat(arquivo.c_str(), &st), 0) << arquivo;
    return st.st_mode & 07777;
  };
  int port = vx::test::FreePort();
  ProgramFolder f(IniWithPort(port));
  const std::string ini = f.dir / "VexollWSLocal.ini";
  ASSERT_EQ(::chmod(ini.c_str(), 0644), 0);
  auto svc = f.Start();
  ASSERT_TRUE(vx::test::WaitForPort(port, vx::test::kEsperaProcesso));
  // The data-load thread writes them once the listener is up.
  vx::test::WaitUntil([&] { return ReadFile(ini).find("senha=") != std::string::npos; }, 20s);
  EXPECT_NE(ReadFile(ini).find("senha="), std::string::npos);
  EXPECT_EQ(modo(ini), 0600u);

  ASSERT_EQ(::chmod(ini.c_str(), 0644), 0);
  const std::string corpo =
      "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
      "<ns:ConfiguraConexaoVexollPOS xmlns:ns=\"urn:VXUCargaVexollPOSWSIntf-ITCargaVexollPOSWS\"><pServidor>db</pServidor>"
      "<pDatabase>pos</pDatabase><pUsuario>u</pUsuario><pSenha>s3gr3d0</pSenha><pPorta>5432</pPorta>"
      "</ns:ConfiguraConexaoVexollPOS></e:Body></e:Envelope>";
  const auto r = Curl({"-H", "Content-Type: text/xml; charset=utf-8", "--data-binary", corpo,
                       "http://127.0.0.1:" + std::to_string(port) + "/soap/ITCargaVexollPOSWS"});
  EXPECT_NE(r.Out.find(">true<"), std::string::npos) << r.Out;
  EXPECT_NE(ReadFile(ini).find("host=db"), std::string::npos);
  EXPECT_EQ(ReadFile(ini).find("s3gr3d0"), std::string::npos);
  EXPECT_EQ(modo(ini), 0600u);
  svc->Signal(SIGTERM);
  EXPECT_EQ(svc->Wait(vx::test::kEsperaProcesso), 0);
}

namespace {

// The POS setting the database connection, as it does at installation.
std::string ConfiguraConexao(int port, const std::string& servidor) {
  const std::string corpo =
      "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
      "<ns:ConfiguraConexaoVexollPOS xmlns:ns=\"urn:VXUCargaVexollPOSWSIntf-ITCargaVexollPOSWS\"><pServidor>" +
      servidor +
      "</pServidor><pDatabase>pos</pDatabase><pUsuario>u</pUsuario><pSenha>s3gr3d0</pSenha><pPorta>5433</pPorta>"
      "</ns:ConfiguraConexaoVexollPOS></e:Body></e:Envelope>";
  return Curl({"-H", "Content-Type: text/xml; charset=utf-8", "--data-binary", corpo,
               "http://127.0.0.1:" + std::to_string(port) + "/soap/ITCargaVexollPOSWS"})
      .Out;
}

// A program folder whose ini is a link into a folder of its own (a managed or shared folder).
struct IniNoCompartilhamento {
  ProgramFolder f;
  std::string ini = f.dir / "VexollWSLocal.ini";
  std::string pasta = f.dir / "compartilhada";
  std::string alvo = pasta + "/loja.ini";

  IniNoCompartilhamento() {
    std::filesystem::create_directory(pasta);
    EXPECT_EQ(::symlink(alvo.c_str(), ini.c_str()), 0);
  }
  void ConfereLink() const {
    EXPECT_TRUE(std::filesystem::is_symlink(ini));
    EXPECT_EQ(std::filesystem::read_symlink(ini).string(), alvo);
  }
};

}  // namespace

// A link whose target is away (the share not mounted yet) is the customer's ini all the same:
// the start stops as for an unreadable one and the link stays. With the target there, the start
// and the POS's settings go into the target, and the link stays a link.
TEST(ServiceProcess, AnIniBehindALinkIsTheCustomersFileAtTheStartAndAtEachSave) {
  {
    SCOPED_TRACE("the target is away");
    IniNoCompartilhamento c;
    const auto r = vx::test::Run({c.f.exe}, vx::test::kEsperaProcesso, c.f.Env(), "/");
    EXPECT_EQ(r.ExitCode, 1) << r.Out << r.Err;
    const std::string motivo = "Unable to read " + c.ini + ": No such file or directory (link to " + c.alvo + ")";
    EXPECT_NE(r.Err.find(motivo), std::string::npos) << r.Err;
    EXPECT_NE(c.f.TodaysLog().find(motivo), std::string::npos) << c.f.TodaysLog();
    c.ConfereLink();
    EXPECT_FALSE(std::filesystem::exists(c.alvo));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(c.pasta), {}), 0);
  }
  SCOPED_TRACE("the target is there");
  IniNoCompartilhamento c;
  const int port = vx::test::FreePort();
  // No [Geral]: the start writes it.
  vx::test::WriteFile(c.alvo, "[WebService]\r\nporta=" + std::to_string(port) + "\r\n[Sefaz]\r\ntpAmb=2\r\n");
  auto svc = c.f.Start();
  ASSERT_TRUE(vx::test::WaitForPort(port, vx::test::kEsperaProcesso)) << c.f.TodaysLog();
  // The data-load thread writes the connection once the listener is up.
  vx::test::WaitUntil([&] { return ReadFile(c.alvo).find("senha=") != std::string::npos; }, 20s);
  c.ConfereLink();
  std::string texto = ReadFile(c.alvo);
  for (const char* k : {"tpAmb=2", "versao_beta=0", "senha="}) EXPECT_NE(texto.find(k), std::string::npos) << k;

  EXPECT_NE(ConfiguraConexao(port, "db").find(">true<"), std::string::npos);
  c.ConfereLink();
  texto = ReadFile(c.alvo);
  for (const char* k : {"tpAmb=2", "host=db", "portabanco=5433"}) EXPECT_NE(texto.find(k), std::string::npos) << k;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(c.pasta), {}), 1);  // no temporary file left

  // The share goes away while the service runs: the save is refused and makes no file there.
  std::filesystem::rename(c.pasta, c.pasta + ".fora");
  std::filesystem::create_directory(c.pasta);
  EXPECT_NE(ConfiguraConexao(port, "outro").find(">false<"), std::string::npos);
  c.ConfereLink();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(c.pasta), {}), 0);
  EXPECT_EQ(ReadFile(c.pasta + ".fora/loja.ini"), texto);
  svc->Signal(SIGTERM);
  EXPECT_EQ(svc->Wait(vx::test::kEsperaProcesso), 0);
}

// The process is killed in the middle of a settings save made through a link: before the new
// text replaces the target (the old settings are there whole) and once it has, as the target's
// folder is synced (the new ones are). The link stays a link. strace, attached to the running
// service, kills it at the system call, which does not run.
TEST(ServiceProcess, ASaveKilledHalfWayLeavesTheOldSettingsOrTheNewWhole) {
  struct Ponto {
    const char* nome;
    const char* chamadas;  // the system calls strace kills at
    bool naPasta;          // only those on the target's folder (else the first one, the save's own)
    bool novo;             // the new settings are expected
  } pontos[] = {{"renaming over the target", "rename,renameat,renameat2", false, false},
                {"syncing the target's folder", "fsync", true, true}};
  for (const Ponto& p : pontos) {
    SCOPED_TRACE(p.nome);
    IniNoCompartilhamento c;
    const int port = vx::test::FreePort();
    vx::test::WriteFile(c.alvo, IniWithPort(port, "[Sefaz]\r\ntpAmb=2\r\n"));
    auto env = c.f.Env();
    env["ASAN_OPTIONS"] = std::string(std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "") +
                          ":detect_leaks=0";  // the leak check cannot run under a tracer
    Child svc({c.f.exe}, env, "/");
    ASSERT_TRUE(vx::test::WaitForPort(port, vx::test::kEsperaProcesso)) << c.f.TodaysLog();
    vx::test::WaitUntil([&] { return ReadFile(c.alvo).find("senha=") != std::string::npos; }, 20s);
    const std::string antes = ReadFile(c.alvo);
    ASSERT_NE(antes.find("senha="), std::string::npos);

    std::vector<std::string> argv{"strace", "-f", "-p", std::to_string(svc.Pid()), "-e",
                                  std::string("trace=") + p.chamadas, "-e",
                                  std::string("inject=") + p.chamadas + ":error=EIO:signal=SIGKILL"};
    if (p.naPasta) argv.insert(argv.end(), {"-P", c.pasta});
    Child strace(argv);
    ASSERT_TRUE(vx::test::WaitUntil([&] { return strace.Err().find("attached") != std::string::npos; }, 20s))
        << strace.Err();
    std::this_thread::sleep_for(std::chrono::milliseconds(vx::test::Escalado(300)));  // every thread
    ConfiguraConexao(port, "db");
    const int rc = svc.Wait(vx::test::kEsperaProcesso);
    strace.Signal(SIGINT);
    strace.Wait(vx::test::kEsperaProcesso);
    EXPECT_EQ(rc, -1) << "not killed at the save: " << strace.Err();
    c.ConfereLink();
    const std::string depois = ReadFile(c.alvo);
    if (!p.novo) {
      EXPECT_EQ(depois, antes);
    } else {
      // Whole: every line the save keeps and writes, ending where a save ends.
      for (const char* k : {"tpAmb=2", "versao_beta=0", "host=db", "database=pos", "usuario=u", "portabanco=5433\r\n"})
        EXPECT_NE(depois.find(k), std::string::npos) << k << " in " << depois;
      EXPECT_EQ(depois.substr(depois.size() - 2), "\r\n");
      std::istringstream linhas(antes);
      for (std::string l; std::getline(linhas, l);)
        if (vx::test::RegexBusca(l, "^(host|database|usuario|senha|portabanco)=").empty()) {
          EXPECT_NE(depois.find(l + "\n"), std::string::npos) << l;
        }
    }
    if (svc.Running()) svc.Signal(SIGKILL);
    // The copy a save killed before its rename leaves beside the target holds the whole text,
    // the enciphered password too: it has the target's mode while it is there, and the next
    // start takes it away.
    std::vector<std::string> copias;
    for (const auto& e : std::filesystem::directory_iterator(c.pasta))
      if (e.path().filename() != "loja.ini") copias.push_back(e.path());
    EXPECT_EQ(copias.size(), p.novo ? 0u : 1u);
    struct stat alvo {};
    ASSERT_EQ(::stat(c.alvo.c_str(), &alvo), 0);
    for (const auto& copia : copias) {
      struct stat st {};
      ASSERT_EQ(::stat(copia.c_str(), &st), 0) << copia;
      EXPECT_EQ(st.st_mode & 07777, alvo.st_mode & 07777) << copia;
      EXPECT_EQ(copia.rfind(c.alvo + ".", 0), 0u) << copia;
    }
    Child denovo({c.f.exe}, c.f.Env(), "/");
    ASSERT_TRUE(vx::test::WaitForPort(port, vx::test::kEsperaProcesso)) << c.f.TodaysLog();
    for (const auto& copia : copias) EXPECT_FALSE(std::filesystem::exists(copia)) << copia;
    c.ConfereLink();
    denovo.Signal(SIGTERM);
    EXPECT_EQ(denovo.Wait(vx::test::kEsperaProcesso), 0);
  }
}
