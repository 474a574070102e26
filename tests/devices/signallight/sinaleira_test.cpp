// ISinaleira: the command each list of lamps makes, written to a FILE: port, and the
// refusals; the wire through a python3-zeep client.
#include "devices/signallight/sinaleira.h"

#include <atomic>
#include <filesystem>
#include <thread>

#include "core/config/middleware_device_remoto.h"
#include "core/settings/paths.h"
#include "devices/registro.h"
#include "platform/soap/http_server_bridge.h"
#include "platform/soap/registry.h"
#include "devices/cliente_zeep.h"
#include "support/test_support.h"

namespace vx::devices {
namespace {

using namespace enums;

// Each test gets a temporary folder as the program folder, which keeps its port files and logs
// apart from those of other tests.
class SinaleiraTest : public ::testing::Test {
 protected:
  void SetUp() override { core::SetProgramFolderForTesting(dir_.Path()); }
  // Runs before dir_ is destroyed, so the program folder does not go on naming a directory that is
  // gone.
  void TearDown() override { core::SetProgramFolderForTesting(""); }
  std::shared_ptr<core::TCfgDeviceRemoto> Cfg(const std::string& porta) {
    auto cfg = std::make_shared<core::TCfgDeviceRemoto>();
    cfg->Porta = porta;
    return cfg;
  }
  test::TempDir dir_;
};

TEST_F(SinaleiraTest, EachListOfLampsSendsItsCommandToThePort) {
  constexpr auto G = TEnumLampadaSinaleira_Verde, A = TEnumLampadaSinaleira_Amarela,
                 R = TEnumLampadaSinaleira_Vermelha, O = TEnumLampadaSinaleira_DesligarTodas;
  // Green, yellow and red add 1, 2 and 3 in the order they first appear, and a repeated lamp adds
  // nothing: red, green, red gives 31. Switching all off replaces what came before with 0, so
  // green then off gives 0, while off then green gives 01.
  const std::vector<std::pair<std::vector<TEnumLampadaSinaleira>, std::string>> casos = {
      {{G}, "1"},          {{G, R}, "13"},       {{R, G, R}, "31"}, {{G, O}, "0"},
      {{O, G}, "01"},      {{A, O, A, O}, "0"},  {{O, G, O}, "0"},  {{A, R, G}, "231"},
  };
  TSinaleira sinaleira;
  for (const auto& [lampadas, comando] : casos) {
    const std::string arquivo = dir_ / ("lampadas" + comando);
    // Several rows make the command 0 and so share a file name; a file left by an earlier row
    // could hide a write that did not happen.
    std::filesystem::remove(arquivo);
    ASSERT_EQ(sinaleira.SIN_Ativar(Cfg("FILE:" + arquivo)), 1) << sinaleira.SIN_GetUltimoErro();
    EXPECT_EQ(sinaleira.SIN_Sinaleira(lampadas), 1) << sinaleira.SIN_GetUltimoErro();
    // The port is deactivated before the file is read, so the comparison sees what a finished
    // session left behind.
    EXPECT_EQ(sinaleira.SIN_Desativar(), 1);
    EXPECT_EQ(test::ReadFile(arquivo), comando);
    EXPECT_EQ(ComandoSinaleira(lampadas), comando);
  }
}

TEST_F(SinaleiraTest, CommandsNeedAnActivationAndAtLeastOneLamp) {
  TSinaleira sinaleira;
  EXPECT_EQ(sinaleira.SIN_GetUltimoErro(), "");
  // Deactivating what was not activated counts as success and needs no guard in the caller.
  EXPECT_EQ(sinaleira.SIN_Desativar(), 1);
  EXPECT_EQ(sinaleira.SIN_Sinaleira({TEnumLampadaSinaleira_Verde}), -1);
  EXPECT_EQ(sinaleira.SIN_GetUltimoErro(), "É necessário ativar a sinaleira antes de enviar comandos.");
  ASSERT_EQ(sinaleira.SIN_Ativar(Cfg("FILE:" + (dir_ / "l"))), 1);
  // The device is active here, so the refusal is due to the empty list alone.
  EXPECT_EQ(sinaleira.SIN_Sinaleira({}), -1);
  EXPECT_EQ(sinaleira.SIN_GetUltimoErro(), "Deve ser enviado comando para a Sinaleira.");
  // A port made only of blanks is treated as missing, even though an earlier activation succeeded.
  EXPECT_EQ(sinaleira.SIN_Ativar(Cfg("   ")), -1);
  EXPECT_EQ(sinaleira.SIN_GetUltimoErro(), "Porta não informado!");
  EXPECT_NE(test::ReadLogs(dir_.Path()).find("SIN_Ativar: Porta não informado!"), std::string::npos);
}

TEST_F(SinaleiraTest, ConnectionThreadsAtOnceNeverMeetADeviceHalfBuiltOrFreed) {
  TSinaleira sinaleira;
  const std::string arquivo = dir_ / "l";
  std::vector<std::thread> threads;
  // Counts unexpected failures from four threads at once, hence the atomic.
  std::atomic<int> estranhos{0};
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 60; ++i) {
        int32_t r = 1;
        if ((i + t) % 3 == 0) r = sinaleira.SIN_Ativar(Cfg("FILE:" + arquivo));
        if ((i + t) % 3 == 1) r = sinaleira.SIN_Sinaleira({TEnumLampadaSinaleira_Verde});
        if ((i + t) % 3 == 2) r = sinaleira.SIN_Desativar();
        // A command may well find the device deactivated by another thread; that is the one
        // failure accepted here.
        if (r != 1 && sinaleira.SIN_GetUltimoErro() != "É necessário ativar a sinaleira antes de enviar comandos.")
          ++estranhos;
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(estranhos.load(), 0) << sinaleira.SIN_GetUltimoErro();
}

TEST_F(SinaleiraTest, TheRegisteredInterfaceWorksFromAZeepClient) {
  ASSERT_TRUE(std::filesystem::exists("/usr/bin/python3")) << "python3-zeep is needed (scripts/install-deps)";
  // The registry is shared by the whole process, so the interfaces are registered only if no
  // earlier test has done it.
  if (!platform::soap::Registry::Instance().Find("ISinaleira")) {
    RegistraLeitorSerial();
    RegistraSinaleira();
  }
  // Port 0 lets the system pick a free port; the address is built from Port() once the server is
  // active.
  platform::soap::HttpServerBridge servidor(0);
  servidor.Activate();
  // The first call comes before activation on purpose: its -1 and the error text show that
  // refusals reach the client as ordinary results.
  const std::string corpo = R"PY(s = client.bind("ISinaleiraservice", "ISinaleiraPort")
lampadas = client.get_type("{urn:VXUEnumeradores}ArrayOfTEnumLampadaSinaleira")
print(s.SIN_Sinaleira(lampadas(["TEnumLampadaSinaleira_Verde"])), s.SIN_GetUltimoErro())
cfg = cfg_device("FILE:" + sys.argv[2])
print(s.SIN_Ativar(cfg))
print(s.SIN_Sinaleira(lampadas(["TEnumLampadaSinaleira_Vermelha", "TEnumLampadaSinaleira_Verde",
                                "TEnumLampadaSinaleira_Vermelha"])))
print(s.SIN_Desativar())
)PY";
  const std::string wsdl = "http://127.0.0.1:" + std::to_string(servidor.Port()) + "/wsdl/ISinaleira";
  auto r = testing::RodaClienteZeep(dir_, corpo, {wsdl, dir_ / "lampadas"});
  EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  EXPECT_EQ(r.Out,
            "-1 É necessário ativar a sinaleira antes de enviar comandos.\n1\n"
            "1\n1\n");
  // Red, green, red sent by the client ends as 31 in the file, so the order of the list survives
  // the SOAP call.
  EXPECT_EQ(test::ReadFile(dir_ / "lampadas"), "31");
}

}  // namespace
}  // namespace vx::devices
