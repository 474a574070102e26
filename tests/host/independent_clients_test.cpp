// Clients that nobody here wrote, built from the published WSDL: python3-zeep calls
// Sobre, and gSOAP's wsdl2h and soapcpp2 accept the document.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "support/test_support.h"

using namespace std::chrono_literals;

using vx::test::TempDir;
using vx::test::WriteFile;

namespace {

struct RunningService {
  TempDir dir, runtime;
  int port = vx::test::FreePort();
  std::unique_ptr<vx::test::Child> child;

  RunningService() {
    std::string exe = dir / "vexoll-wslocal";
    std::filesystem::copy_file(VX_EXECUTABLE, exe);
    WriteFile(dir / "VexollWSLocal.ini", "[WebService]\nporta=" + std::to_string(port) + "\n[Geral]\nversao_beta=0\n");
    child = std::make_unique<vx::test::Child>(std::vector<std::string>{exe},
                                              std::map<std::string, std::string>{{"XDG_RUNTIME_DIR", runtime.Path()}});
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }
};

}  // namespace

TEST(IndependentClients, ZeepBuildsAClientFromTheWsdlAndCallsSobre) {
  RunningService svc;
  ASSERT_TRUE(vx::test::WaitForPort(svc.port, 10s));
  TempDir d;
  WriteFile(d / "client.py",
            "import sys, zeep\n"
            "client = zeep.Client(sys.argv[1])\n"
            "r = client.service.Sobre()\n"
            "print(r.SistemaVersao, r.SistemaRelease, r.SistemaBuild, r.BancoVersao, r.BancoRelease)\n");
  auto r = vx::test::Run({"/usr/bin/python3", d / "client.py", svc.Base() + "/wsdl/IConexaoLocalAPI"}, 60s);
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Out, "6.7 8 1617 254 8\n") << r.Err;
}

TEST(IndependentClients, GsoapAcceptsTheWsdl) {
  RunningService svc;
  ASSERT_TRUE(vx::test::WaitForPort(svc.port, 10s));
  TempDir d;
  auto get = vx::test::Run({"curl", "-s", "-S", "--max-time", "10", "-o", d / "conexao.wsdl",
                  svc.Base() + "/wsdl/IConexaoLocalAPI"});
  ASSERT_EQ(get.ExitCode, 0) << get.Err;
  auto h = vx::test::Run({"wsdl2h", "-o", d / "conexao.h", d / "conexao.wsdl"}, 60s, {}, d.Path());
  ASSERT_EQ(h.ExitCode, 0) << h.Out << h.Err;
  auto c = vx::test::Run({"soapcpp2", "-C", "-L", "-x", "-I/usr/share/gsoap/import", "-d", d.Path(), d / "conexao.h"}, 60s, {},
               d.Path());
  EXPECT_EQ(c.ExitCode, 0) << c.Out << c.Err;
}
