// IVexollCHQWS through a client built from its WSDL (python3-zeep): every call builds the
// printer from the request, and no port stays open after it, failed or not.
#include "devices/cheque/vexoll_chq_ws.h"

#include <filesystem>

#include "core/settings/paths.h"
#include "devices/cliente_zeep.h"
#include "devices/registro.h"
#include "platform/soap/http_server_bridge.h"
#include "platform/soap/registry.h"
#include "support/fake_perto.h"
#include "support/test_support.h"

namespace vx::devices {
namespace {

// How many descriptors of this process refer to the file.
int DescritoresCHQ(const std::string& pArquivo) {
  // The links under /proc/self/fd name the resolved target, so the path is made canonical first; a
  // link in the temporary folder's path would otherwise hide an open descriptor.
  std::error_code erro;
  const auto alvo = std::filesystem::canonical(pArquivo, erro);
  int n = 0;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", erro)) {
    // The iterator's own descriptor is listed too, and an entry can vanish while the folder is
    // read, so a failed read goes into a code instead of an exception.
    std::error_code e;
    if (std::filesystem::read_symlink(fd.path(), e) == alvo) ++n;
  }
  return n;
}

TEST(VexollCHQWSZeep, EveryCallBuildsUsesAndClosesThePrinter) {
  ASSERT_TRUE(std::filesystem::exists("/usr/bin/python3")) << "python3-zeep is needed (scripts/install-deps)";
  // The registry is shared by the whole process, and another test may have registered the service
  // already.
  if (!platform::soap::Registry::Instance().Find("IVexollCHQWS")) RegistraVexollCHQWS();
  test::TempDir dir;
  core::SetProgramFolderForTesting(dir.Path());
  test::ImpressoraFake perto(test::CodecPerto());
  test::RespostaFake cmc7;
  cmc7.Campos = {"<23712345<0180001234>7890123456:"};
  perto.Responde("=", cmc7);
  // Port 0 lets the system choose a free port; servidor.Port() gives the chosen one for the WSDL
  // address.
  platform::soap::HttpServerBridge servidor(0);
  servidor.Activate();
  // Each print makes one line of the output compared below. sys.argv[2] is the FILE: port's path,
  // [3] the fake printer's terminal, and [4] and [5] the two log paths, so the argument list
  // further down has to keep this order.
  const std::string corpo = R"PY(s = client.bind("IVexollCHQWSservice", "IVexollCHQWSPort")
arquivo, perto = sys.argv[2], sys.argv[3]
cfg = cfg_device("FILE:" + arquivo)
def erro():
    return s.CHQ_GetUltimoErro("")["Buffer"]
def impresso():
    return open(arquivo, "rb").read()
print(s.CHQ_ImprimeCheque("chqImpressoraECF", cfg, "", "1", 1500.0, "Ana", "Itu", "05/03/2024", "", ""), erro())
print(s.CHQ_ImprimirVerso("chqBematech", cfg, "", "a b\nc"), impresso().hex())
print(s.CHQ_ImprimeCheque("chqMenno", cfg, "", "1", 1500.0, "Ana", "Itu", "05/03/2024", " ", ""),
      b"\x1b\xa405/03/2024\r" in impresso(), b"\x1b\xa90" in impresso())
print(s.CHQ_ImprimeCheque("chqMenno", cfg, "", "1", 1500.0, "Ana", "Itu", "05/03/2024", "10/04/2024", ""),
      b"\x1b\xa410/04/2024\r" in impresso(), b"\x1b\xa91" in impresso())
r = s.CHQ_ChequePronto("chqBematech", cfg, "", False)
print(r["return"], r["Buffer"])
r = s.CHQ_LeituraCMC7("chqPerto", cfg_device(perto), "", "", "", "", "", "", "")
print(r["return"], r["CMC7"], r["Banco"], r["Agencia"], r["Conta"], r["Cheque"], r["Comp"])
print(s.CHQ_LeituraCMC7("chqBematech", cfg, "", "", "", "", "", "", "")["return"], erro())
print(s.CHQ_ImprimirLinha("chqBematech", cfg, "", "linha"), erro(), impresso())
# The device's log: never an existing file the service did not make, always a new one.
for log in sys.argv[4:6]:
    c = cfg_device(perto)
    c.ArqLOG = log
    print(s.CHQ_LeituraCMC7("chqPerto", c, "", "", "", "", "", "", "")["return"])
)PY";
  const std::string wsdl = "http://127.0.0.1:" + std::to_string(servidor.Port()) + "/wsdl/IVexollCHQWS";
  // Both log paths lie in a second folder, apart from the program folder: segredo.txt exists
  // before the call, cheque.log does not.
  test::TempDir fora;
  test::WriteFile(fora / "segredo.txt", "segredo\n");
  auto r = testing::RodaClienteZeep(dir, corpo, {wsdl, dir / "cheque.prn", perto.Porta(), fora / "segredo.txt",
                                                 fora / "cheque.log"});
  EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  // In the second line the text "a b\nc" became two lines, each ten spaces in (20 in hex) and
  // ended by 0d0a. The CMC7 line is cut by position, with its marks counted as characters: after
  // the status 000 come 3, 4, 10, 6 and 3 characters, hence "<23", "7123", "45<0180001", "234>78"
  // and "901". The b'' at the end shows that a refused call leaves none of the earlier cheques'
  // bytes in the file.
  EXPECT_EQ(r.Out,
            "-1 Para Impressão de Cheque em Impressora Fiscal utilize o método \"TVexollECFWS.ECF_ImprimeCheque\".\n"
            "1 1b7701202020202020202020206120620d0a20202020202020202020630d0a1b7700\n"
            "1 True True\n"
            "1 True True\n"
            "1 True\n"
            "1 000<23712345<0180001234>7890123456: <23 7123 45<0180001 234>78 901\n"
            "-1 Apenas impressora PertoCheck lê CMC7\n"
            "-1 Apenas impressora Urano e Schalter realiza impressão por Linha, para impressão de texto no verso "
            "utilize o método CHQ_ImprimirVerso. b''\n"
            "1\n1\n")
      << perto.FioHex();
  // The call with this log path still answered 1: a log that is not written does not make the
  // reading fail.
  EXPECT_EQ(test::ReadFile(fora / "segredo.txt"), "segredo\n");
  EXPECT_FALSE(test::ReadFile(fora / "cheque.log").empty());
  // The server runs inside this process, so a port left open by a call would show among its
  // descriptors.
  EXPECT_EQ(DescritoresCHQ(dir / "cheque.prn"), 0);
  // The fake printer's own end of the terminal only.
  EXPECT_EQ(DescritoresCHQ(perto.Porta()), 1);
  core::SetProgramFolderForTesting("");
}

// A PertoCheck that leaves the echoed code out of its answers: its status and fields reach the
// driver one character off, the unlock's answer is no answer, and the call is refused. The POS
// gets none of the shifted fields, whatever it sent in them.
TEST(VexollCHQWSZeep, ARefusedMagneticReadLeavesEveryOutputFieldEmpty) {
  ASSERT_TRUE(std::filesystem::exists("/usr/bin/python3")) << "python3-zeep is needed (scripts/install-deps)";
  if (!platform::soap::Registry::Instance().Find("IVexollCHQWS")) RegistraVexollCHQWS();
  test::TempDir dir;
  core::SetProgramFolderForTesting(dir.Path());
  test::ImpressoraFake perto(test::CodecPerto(true));
  test::RespostaFake cmc7;
  cmc7.Campos = {"0012340001234560654321018"};
  perto.Responde("=", cmc7);
  platform::soap::HttpServerBridge servidor(0);
  servidor.Activate();
  // The six "x" go in the output fields, so a value merely handed back would show. The `or ""`
  // makes a missing value and an empty text count the same.
  const std::string corpo = R"PY(s = client.bind("IVexollCHQWSservice", "IVexollCHQWSPort")
r = s.CHQ_LeituraCMC7("chqPerto", cfg_device(sys.argv[2]), "", "x", "x", "x", "x", "x", "x")
print(r["return"], [r[k] or "" for k in ("CMC7", "Banco", "Agencia", "Conta", "Cheque", "Comp")])
print(s.CHQ_GetUltimoErro("")["Buffer"])
)PY";
  const std::string wsdl = "http://127.0.0.1:" + std::to_string(servidor.Port()) + "/wsdl/IVexollCHQWS";
  auto r = testing::RodaClienteZeep(dir, corpo, {wsdl, perto.Porta()});
  EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  // Six empty texts, one for each "x" sent, and the error text is still there for the separate
  // call that asks for it.
  EXPECT_EQ(r.Out, "-1 ['', '', '', '', '', '']\nResposta da PertoCheck inválida\n") << perto.FioHex();
  core::SetProgramFolderForTesting("");
}

}  // namespace
}  // namespace vx::devices
