// Clients that nobody here wrote, built from the published WSDL: python3-zeep calls
// Sobre through both ports (SOAP 1.1 and SOAP 1.2), and gSOAP's wsdl2h and soapcpp2 accept
// the document.
#include <gtest/gtest.h>

#include "host/service_process_support.h"
#include "support/test_support.h"

using namespace std::chrono_literals;

using vx::host::testing::RunningService;
using vx::test::TempDir;
using vx::test::WriteFile;

// The Python script binds each port in turn and prints one line per reply, so the exact two-line
// output shows that both bindings answer and that the five fields decode alike.
TEST(IndependentClients, ZeepBuildsAClientFromTheWsdlAndCallsSobreOverSoap11AndSoap12) {
  RunningService svc;
  // The service runs in its own process, so no client may connect before its port opens.
  ASSERT_TRUE(vx::test::WaitForPort(svc.port, vx::test::kEsperaProcesso));
  TempDir d;
  WriteFile(d / "client.py",
            "import sys, zeep\n"
            "client = zeep.Client(sys.argv[1])\n"
            "for port in ('IConexaoLocalAPIPort', 'IConexaoLocalAPISoap12Port'):\n"
            "  r = client.bind('IConexaoLocalAPIservice', port).Sobre()\n"
            "  print(port, r.SistemaVersao, r.SistemaRelease, r.SistemaBuild, r.BancoVersao, r.BancoRelease)\n");
  auto r = vx::test::Run({"/usr/bin/python3", d / "client.py", svc.Url("/wsdl/IConexaoLocalAPI")}, 60s);
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Out, "IConexaoLocalAPIPort 6.7 8 1617 254 8\nIConexaoLocalAPISoap12Port 6.7 8 1617 254 8\n") << r.Err;
}

TEST(IndependentClients, GsoapAcceptsTheWsdl) {
  RunningService svc;
  ASSERT_TRUE(vx::test::WaitForPort(svc.port, vx::test::kEsperaProcesso));
  TempDir d;
  // With -s alone curl would hide its error text; -S keeps it for the message of the next check.
  auto get = vx::test::Run({"curl", "-s", "-S", "--max-time", vx::test::SegundosEscalados(10), "-o", d / "conexao.wsdl",
                  svc.Url("/wsdl/IConexaoLocalAPI")});
  ASSERT_EQ(get.ExitCode, 0) << get.Err;
  // Each tool reads the file the one before it wrote, which is why the steps before the last are
  // ASSERTs.
  auto h = vx::test::Run({"wsdl2h", "-o", d / "conexao.h", d / "conexao.wsdl"}, 60s, {}, d.Path());
  ASSERT_EQ(h.ExitCode, 0) << h.Out << h.Err;
  // -C asks for client code only, -L and -x leave out the library wrappers and the sample
  // messages, and -I finds gSOAP's own imports.
  auto c = vx::test::Run({"soapcpp2", "-C", "-L", "-x", "-I/usr/share/gsoap/import", "-d", d.Path(), d / "conexao.h"}, 60s, {},
               d.Path());
  EXPECT_EQ(c.ExitCode, 0) << c.Out << c.Err;
}
