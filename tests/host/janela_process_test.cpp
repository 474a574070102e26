// The window modes as a user meets them: the real executable on a virtual X server, its
// buttons clicked through the X test extension.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "host/service_process_support.h"
#include "support/test_support.h"
#include "support/virtual_display.h"

using namespace std::chrono_literals;
using vx::host::testing::ProgramFolder;
using vx::test::Child;
using vx::test::VirtualDisplay;

namespace {

bool Accepts(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(fd);
  return ok;
}

bool WaitForClosed(int port, std::chrono::milliseconds timeout) {
  for (auto fim = std::chrono::steady_clock::now() + vx::test::Escalado(timeout); std::chrono::steady_clock::now() < fim;
       std::this_thread::sleep_for(50ms))
    if (!Accepts(port)) return true;
  return false;
}

std::string Sobre(int port) {
  const std::string corpo =
      "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><ns:Sobre "
      "xmlns:ns=\"urn:VXUConexaoLocalAPIIntf-IConexaoLocalAPI\"/></e:Body></e:Envelope>";
  return vx::test::Run({"curl", "-s", "--max-time", vx::test::SegundosEscalados(10), "-H", "Content-Type: text/xml", "--data-binary", corpo,
                        "http://127.0.0.1:" + std::to_string(port) + "/soap/IConexaoLocalAPI"},
                       20s)
      .Out;
}

const char* kTitulo = "Web Service VexoliWSLocal";

}  // namespace

TEST(WindowProcess, GuiStartsAndStopsWithItsButtonsAndIsSingleInstance) {
  VirtualDisplay x;
  ASSERT_FALSE(x.Display().empty()) << x.Error();
  const int port = vx::test::FreePort();
  ProgramFolder f("[WebService]\nporta=" + std::to_string(port) + "\n[Geral]\nversao_beta=0\n");
  auto env = f.Env();
  env["DISPLAY"] = x.Display();
  Child gui({f.exe, "GUI"}, env, "/");
  const std::string janela = x.Window(kTitulo);
  ASSERT_FALSE(janela.empty()) << gui.Err();
  std::this_thread::sleep_for(500ms);
  EXPECT_FALSE(Accepts(port));  // the window alone does not listen

  x.Click(janela, 115, 20);  // Iniciar
  ASSERT_TRUE(vx::test::WaitForPort(port, vx::test::kEsperaProcesso)) << f.TodaysLog();
  EXPECT_NE(Sobre(port).find(">6.7</SistemaVersao>"), std::string::npos);

  // A second copy on the same runtime folder says so in a box and does not listen.
  const int outraPorta = vx::test::FreePort();
  ProgramFolder outra("[WebService]\nporta=" + std::to_string(outraPorta) + "\n");
  Child segunda({outra.exe, "GUI"}, env, "/");
  std::string caixa;
  for (int i = 0; i < vx::test::Escalado(300) && caixa.empty(); ++i) {  // hang guard: half a minute and more, stretched
    // The search by process also names the root window first; the box is the last one.
    auto r = x.Xdotool({"search", "--onlyvisible", "--pid", std::to_string(segunda.Pid()), "--name", ""});
    std::string ultima = r.Out.substr(0, r.Out.find_last_not_of('\n') + 1);
    ultima = ultima.substr(ultima.find_last_of('\n') + 1);
    if (!ultima.empty() && x.Xdotool({"getwindowname", ultima}).Out.find(kTitulo) == std::string::npos &&
        r.Out.find('\n') != r.Out.rfind('\n'))
      caixa = ultima;
    else
      std::this_thread::sleep_for(100ms);
  }
  ASSERT_FALSE(caixa.empty()) << "no box from the second copy";
  EXPECT_TRUE(segunda.Running());  // waiting for its box to be closed
  EXPECT_FALSE(Accepts(outraPorta));
  // Its only button, "OK", sits at the lower right corner of the box.
  const std::string g = x.Xdotool({"getwindowgeometry", "--shell", caixa}).Out;
  const int largura = std::stoi(g.substr(g.find("WIDTH=") + 6)), altura = std::stoi(g.substr(g.find("HEIGHT=") + 7));
  x.Click(caixa, largura - 50, altura - 22);
  EXPECT_EQ(segunda.Wait(vx::test::kEsperaProcesso), 0) << segunda.Err();

  x.Click(janela, 199, 20);  // Parar
  EXPECT_TRUE(WaitForClosed(port, vx::test::kEsperaProcesso));
  EXPECT_TRUE(gui.Running());

  gui.Signal(SIGTERM);
  EXPECT_EQ(gui.Wait(vx::test::kEsperaProcesso), 0);
}

TEST(WindowProcess, TrayIconListensAtOnce) {
  VirtualDisplay x;
  ASSERT_FALSE(x.Display().empty()) << x.Error();
  const int port = vx::test::FreePort();
  ProgramFolder f("[WebService]\nporta=" + std::to_string(port) + "\n[Geral]\nversao_beta=0\n");
  auto env = f.Env();
  env["DISPLAY"] = x.Display();
  Child tray({f.exe, "TRAYICON"}, env, "/");
  ASSERT_TRUE(vx::test::WaitForPort(port, vx::test::kEsperaProcesso)) << tray.Err() << f.TodaysLog();
  EXPECT_NE(Sobre(port).find(">6.7</SistemaVersao>"), std::string::npos);
  tray.Signal(SIGTERM);
  EXPECT_EQ(tray.Wait(vx::test::kEsperaProcesso), 0) << tray.Err() << f.TodaysLog();
  EXPECT_TRUE(WaitForClosed(port, vx::test::kEsperaProcesso));
}
