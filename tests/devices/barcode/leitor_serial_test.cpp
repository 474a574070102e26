// ILeitorSerial: codes read on a pseudo-terminal reach the POS's callback address as JSON,
// at once or one queued code per 300 ms; the operations' refusals; a dead callback address.
// The wire is checked with python3-zeep against the registered interface.
#include "devices/barcode/leitor_serial.h"

#include <atomic>
#include <filesystem>
#include <thread>

#include "core/config/middleware_device_remoto.h"
#include "core/settings/paths.h"
#include "devices/registro.h"
#include "platform/soap/http_server_bridge.h"
#include "platform/soap/registry.h"
#include "devices/cliente_zeep.h"
#include "support/callback_listener.h"
#include "support/pty_peer.h"
#include "support/test_support.h"

namespace vx::devices {
namespace {

using namespace std::chrono_literals;

const std::string kNaoAtivado = "Leitor Sérial não inicilizado utilize o método \"LSR_Ativar\" para ativação.";

std::string Json(const std::string& codigo, int itens) {
  return "{\"Leitura\":\"" + codigo + "\",\"NumeroDeItensNaFila\":" + std::to_string(itens) + "}";
}

class LeitorSerialTest : public ::testing::Test {
 protected:
  void SetUp() override { core::SetProgramFolderForTesting(dir_.Path()); }
  void TearDown() override {
    servico_.LSR_Desativar();
    core::SetProgramFolderForTesting("");
  }
  std::shared_ptr<core::TCfgDeviceRemoto> Cfg() {
    auto cfg = std::make_shared<core::TCfgDeviceRemoto>();
    cfg->Porta = peer_.slave();
    return cfg;
  }

  test::TempDir dir_;
  test::PtyPeer peer_;
  test::CallbackListener pos_;
  TLeitorSerial servico_;
};

TEST_F(LeitorSerialTest, QueueModePostsOneQueuedCodePer300msWithTheCountStillWaiting) {
  ASSERT_EQ(servico_.LSR_Ativar(Cfg(), "#13", pos_.Url(), true), 1);
  // The POS holds its answer to the first code until the next three are queued together.
  pos_.SetDelay(60s);
  ASSERT_EQ(servico_.LSR_AdicionaCodigoNaFila("A"), 1);
  ASSERT_EQ(pos_.WaitFor(1, 30s).size(), 1u);  // hang guard
  for (const char* codigo : {"111", "222", "333"}) ASSERT_EQ(servico_.LSR_AdicionaCodigoNaFila(codigo), 1);
  pos_.SetDelay(0ms);
  const auto posts = pos_.WaitFor(4, 30s);
  ASSERT_EQ(posts.size(), 4u);
  EXPECT_EQ(posts[0].Body, Json("A", 0));
  EXPECT_EQ(posts[1].Body, Json("111", 2));
  EXPECT_EQ(posts[2].Body, Json("222", 1));
  EXPECT_EQ(posts[3].Body, Json("333", 0));
  for (size_t i = 2; i < posts.size(); ++i) EXPECT_GE(posts[i].At - posts[i - 1].At, 280ms);

  // A prefix goes on the next code read, and only on it.
  ASSERT_EQ(servico_.LSR_AdicionaPrefixo("P-"), 1);
  peer_.Write("444\r");
  ASSERT_EQ(pos_.WaitFor(5, 30s).size(), 5u);
  peer_.Write("555\r");
  const auto depois = pos_.WaitFor(6, 30s);
  ASSERT_EQ(depois.size(), 6u);
  EXPECT_EQ(depois[4].Body, Json("P-444", 0));
  EXPECT_EQ(depois[5].Body, Json("555", 0));
}

TEST_F(LeitorSerialTest, ADeadCallbackAddressLosesTheReadingAndLeavesTheHttpErrorAsLastError) {
  const test::PortaRecusada ninguem;
  const std::string morto = "http://127.0.0.1:" + std::to_string(ninguem.Porta()) + "/leitura";
  ASSERT_EQ(servico_.LSR_Ativar(Cfg(), "#13", morto, false), 1);
  peer_.Write("7891234567895\r");
  test::WaitUntil([&] { return !servico_.LSR_GetUltimoErro().empty(); }, 30s);
  const std::string erro = servico_.LSR_GetUltimoErro();
  EXPECT_NE(erro.find(morto), std::string::npos) << erro;
  EXPECT_EQ(servico_.LSR_LeituraDeCodigoPelaSerial(), -1);
  EXPECT_NE(test::ReadLogs(dir_.Path()).find("LSR_LeituraDeCodigoPelaSerial: " + erro), std::string::npos);
}

TEST_F(LeitorSerialTest, DeactivatingWhileAHandlerPostsWaitsForItAndLeavesNothingRunning) {
  ASSERT_EQ(servico_.LSR_Ativar(Cfg(), "#13", pos_.Url(), false), 1);
  // The POS holds its answer until the test lets it go, a while after the deactivation began:
  // a deactivation that did not wait returns before (a busy machine can only make this pass
  // wrongly, never fail).
  pos_.SetDelay(60s);
  peer_.Write("1\r");
  ASSERT_EQ(pos_.WaitFor(1, 30s).size(), 1u);  // hang guard
  std::atomic<bool> solto{false};
  std::thread solta([&] {
    std::this_thread::sleep_for(300ms);
    solto = true;
    pos_.SetDelay(0ms);
  });
  EXPECT_EQ(servico_.LSR_Desativar(), 1);
  EXPECT_TRUE(solto) << "the deactivation did not wait for the handler";
  solta.join();
  peer_.Write("2\r");
  std::this_thread::sleep_for(700ms);
  EXPECT_EQ(pos_.Posts().size(), 1u);
  EXPECT_EQ(servico_.LSR_AdicionaPrefixo("P"), -1);
  EXPECT_EQ(servico_.LSR_GetUltimoErro(), kNaoAtivado);
}

// The registered interface through a client built from its WSDL.
TEST(LeitorSerialZeep, TheRegisteredInterfaceWorksFromAZeepClient) {
  ASSERT_TRUE(std::filesystem::exists("/usr/bin/python3")) << "python3-zeep is needed (scripts/install-deps)";
  if (!platform::soap::Registry::Instance().Find("ILeitorSerial")) {
    RegistraLeitorSerial();
    RegistraSinaleira();
  }
  test::TempDir dir;
  core::SetProgramFolderForTesting(dir.Path());
  test::PtyPeer peer;
  test::CallbackListener pos;
  platform::soap::HttpServerBridge servidor(0);
  servidor.Activate();
  const std::string corpo = R"PY(s = client.bind("ILeitorSerialservice", "ILeitorSerialPort")
print(s.LSR_AdicionaCodigoNaFila("1"), s.LSR_GetUltimoErro())
print(s.LSR_LeituraDeCodigoPelaSerial(), s.LSR_GetUltimoErro())
cfg = cfg_device(sys.argv[2])
print(s.LSR_Ativar(cfg, "#13", sys.argv[3], False))
print(s.LSR_AdicionaPrefixo("P-"), s.LSR_GetUltimoErro())
print(s.LSR_AdicionaCodigoNaFila("   "), s.LSR_GetUltimoErro())
print(s.LSR_ConfirmacaoDaLeitura())
)PY";
  const std::string wsdl = "http://127.0.0.1:" + std::to_string(servidor.Port()) + "/wsdl/ILeitorSerial";
  auto r = testing::RodaClienteZeep(dir, corpo, {wsdl, peer.slave(), pos.Url()});
  EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  EXPECT_EQ(r.Out, "-1 " + kNaoAtivado + "\n-1 " + kNaoAtivado +
                       "\n1\n"
                       "-1 Leitor Sérial não inicilizado para utilização do Prefixo utilizr o método \"LSR_Ativar\" "
                       "para ativação do leitor.\n"
                       "-1 Não enviado código para inclusão do valor na Fila.\n1\n");
  peer.Write("7891234567895\r");
  const auto posts = pos.WaitFor(1, 30s);  // hang guard
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].Body, Json("7891234567895", 1));
  EXPECT_EQ(posts[0].ContentType, "application/json;charset=UTF-8");
  platform::soap::ProcessWide<TLeitorSerial>()->LSR_Desativar();
  core::SetProgramFolderForTesting("");
}

}  // namespace
}  // namespace vx::devices
