// IVexollBALWS: single and complete readings of a scale on a pseudo-terminal, and the
// callback mode, whose monitor reads what the scale sends by itself and posts the first
// stable weight (or "ERRO" after the read time-out) to a loopback listener. [Balanca]
// settings come from the program folder's ini. The wire is checked with python3-zeep.
#include "devices/scale/vexoll_bal_ws.h"

#include <filesystem>
#include <future>
#include <thread>

#include "core/config/middleware_device_remoto.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/paths.h"
#include "core/settings/uws_local.h"
#include "devices/cliente_zeep.h"
#include "devices/scale/bytes_balanca.h"
#include "devices/registro.h"
#include "platform/soap/http_server_bridge.h"
#include "platform/soap/registry.h"
#include "support/callback_listener.h"
#include "support/pty_peer.h"
#include "support/test_support.h"

namespace vx::devices {
namespace {

using namespace std::chrono_literals;

// Toledo frames as the scale sends them by itself.
std::string Quadro(const std::string& peso) { return STX + peso + CR; }
const std::string kInstavel = Quadro("+III,III");

std::shared_ptr<core::TCfgDeviceRemoto> Cfg(const std::string& porta, int32_t timeOut = 1) {
  auto cfg = std::make_shared<core::TCfgDeviceRemoto>();
  cfg->Porta = porta;
  cfg->TimeOut = timeOut;
  return cfg;
}

class VexollBALWSTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::SetProgramFolderForTesting(dir_.Path());
    Configura(30);
  }
  void TearDown() override {
    servico_.reset();
    core::TUWSLocal::GetInstance().SetIni(nullptr);
    core::SetProgramFolderForTesting("");
  }
  // A new service reading [Balanca] with this read time-out (seconds).
  void Configura(int timeOutLeitura) {
    servico_.reset();
    test::WriteFile(dir_ / "VexollWSLocal.ini", "[Balanca]\nFaixaVariacaoPeso=0,009\nNumeroLeituraEstabilidadePeso=4\n"
                                                "TimeOutLeitura=" + std::to_string(timeOutLeitura) + "\n");
    core::TUWSLocal::GetInstance().SetIni(core::TIniWSLocalHelper::CarregarIni(dir_ / "VexollWSLocal.ini"));
    servico_ = std::make_unique<TVexollBALWS>();
  }
  std::string UltimoErro() {
    platform::AnsiString erro;
    servico_->BAL_GetUltimoErro(erro);
    return erro;
  }
  // After a notification the scale is kept, inactive, with its last reading.
  void DesativadaComUltimoPeso(double esperado) {
    EXPECT_EQ(servico_->BAL_GetAtivo(), 0);
    double peso = 0;
    EXPECT_EQ(servico_->BAL_GetUltimoPesoLido(peso), 1);
    EXPECT_DOUBLE_EQ(peso, esperado);
  }
  // What the scale receives while the service activates it: the terminal's side is read
  // from before, as the port is opened again (and emptied) right after the tare.
  std::future<std::string> Tara() {
    return std::async(std::launch::async, [this] { return peer_.ReadSome(600); });
  }
  // Each frame on its own monitor tick (every 200 ms): on a busy machine a tick can come late,
  // and two frames read at once would be one reading. `lidos` is false once nothing reads the port.
  void Envia(const std::vector<std::string>& quadros, bool lidos = true) {
    for (const std::string& q : quadros) {
      peer_.Write(q);
      if (lidos) {
        EXPECT_TRUE(peer_.WaitTaken(5000)) << "the scale's frame was not read";
      }
      std::this_thread::sleep_for(260ms);
    }
  }

  test::TempDir dir_;
  test::PtyPeer peer_;
  test::CallbackListener pos_;
  std::unique_ptr<TVexollBALWS> servico_;
};

TEST_F(VexollBALWSTest, AFreshServiceWantsAModelBeforeItLooksAtThePort) {
  EXPECT_EQ(servico_->BAL_Ativar(), -1);
  EXPECT_EQ(UltimoErro(), "Modelo não informado!");
  EXPECT_EQ(servico_->BAL_GetAtivo(), -1);
  EXPECT_EQ(UltimoErro(), "BAL não ativado: utilize o método \"BAL_Ativar\" para ativação.");
  EXPECT_EQ(servico_->BAL_SetModelo(balToledo), 1);
  EXPECT_EQ(servico_->BAL_Ativar(), -1);
  EXPECT_EQ(UltimoErro(), "Porta não informado!");
  EXPECT_EQ(servico_->BAL_Create(), 1);
  EXPECT_EQ(UltimoErro(), "");
}

TEST_F(VexollBALWSTest, AnOverloadIsPassedOnAsTheWeightOfBothReadings) {
  test::ScriptedPtyDevice balanca(std::map<std::string, std::string>{{ENQ, Quadro("+SSS,SSS")}});
  ASSERT_EQ(servico_->BAL_SetModelo(balToledo), 1);
  ASSERT_EQ(servico_->BAL_SetPorta(balanca.slave()), 1);
  ASSERT_EQ(servico_->BAL_Ativar(), 1) << UltimoErro();
  EXPECT_EQ(servico_->BAL_GetAtivo(), 1);
  EXPECT_EQ(servico_->BAL_LePeso(1000), -10);
  platform::AnsiString modelo;
  EXPECT_EQ(servico_->BAL_GetModeloStr(modelo), 1);
  EXPECT_EQ(modelo, "Toledo");
  ASSERT_EQ(servico_->BAL_Desativar(), 1);

  double peso = 0;
  EXPECT_EQ(servico_->BAL_LePeso_Completo(balToledo, Cfg(balanca.slave(), 3000), peso), 1) << UltimoErro();
  EXPECT_EQ(peso, -10);
  EXPECT_EQ(servico_->BAL_GetAtivo(), -1);
}

// The configured TimeOut is the reading's milliseconds: 20 is no 20 s of waiting on a silent
// scale, and 3000 waits for an answer 600 ms late.
TEST_F(VexollBALWSTest, TheCompleteReadingTakesTheConfiguredTimeOutAsMilliseconds) {
  double peso = 0;
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_EQ(servico_->BAL_LePeso_Completo(balToledo, Cfg(peer_.slave(), 20), peso), 1) << UltimoErro();
  EXPECT_EQ(peso, -9);
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, 10s);  // seconds would be 20 s
  EXPECT_EQ(peer_.Read(1, 1000), ENQ);

  std::thread balanca([&] {
    if (peer_.Read(1, 30000) != ENQ) return;  // hang guard
    std::this_thread::sleep_for(600ms);
    peer_.Write(Quadro("01,500"));
  });
  EXPECT_EQ(servico_->BAL_LePeso_Completo(balToledo, Cfg(peer_.slave(), 3000), peso), 1) << UltimoErro();
  EXPECT_DOUBLE_EQ(peso, 1.5);
  balanca.join();
}

// A Toledo 2090 answers ENQ with a line and a frame of 16 characters: STX, two characters,
// the status third ("x" a weight, "r" negative, "s" overload), a fourth one, the weight in
// characters 5 to 11 (thousandths) and five more. A frame whose weight field holds no number
// is a failed reading, never 0 kg; a negative weight is the negative-weight code.
TEST_F(VexollBALWSTest, AToledo2090FrameWithoutAWeightIsAFailedReadingAndANegativeOneIsItsCode) {
  struct Caso {
    std::string Status, Campo;
    double Peso;
  };
  const Caso casos[] = {{"x", "0012345", 12.345}, {"x", "       ", -9}, {"x", "ABCDEFG", -9},
                        {"X", "0 1 2  ", -9},     {"r", "0012345", -2}, {"r", "       ", -9},
                        {"s", "0012345", -10},    {"s", "ABCDEFG", -9}};
  for (const Caso& c : casos) {
    const std::string quadro = STX + "0" + c.Status + "0" + c.Campo + "00000";
    ASSERT_EQ(quadro.size(), 16u);
    test::ScriptedPtyDevice balanca(std::map<std::string, std::string>{{ENQ, "L1" + CR + quadro + CR}});
    double peso = 0;
    EXPECT_EQ(servico_->BAL_LePeso_Completo(balToledo2090, Cfg(balanca.slave(), 3000), peso), 1) << UltimoErro();
    EXPECT_EQ(peso, c.Peso) << c.Status << " [" << c.Campo << "] " << balanca.WireHex();
  }
}

TEST_F(VexollBALWSTest, TheTareGoesOnlyToToledoModelsAndOnlyFromZero) {
  struct Caso {
    TZUZiBALModelo Modelo;
    std::string Anterior, Enviado;
  };
  const Caso casos[] = {{balToledo, "0", "T"}, {balToledoBCS21, "0.000", "T"}, {balGenerica, "0", ""},
                        {balToledo, "1.250", ""}};
  for (const Caso& c : casos) {
    auto enviado = Tara();
    EXPECT_EQ(servico_->BAL_AtivarComCallBack(c.Modelo, Cfg(peer_.slave()), pos_.Url(), c.Anterior), 1)
        << UltimoErro();
    EXPECT_EQ(enviado.get(), c.Enviado) << ModeloBALToStr(c.Modelo) << " " << c.Anterior;
    EXPECT_EQ(servico_->BAL_GetMonitoraBalanca(), 1);
    EXPECT_EQ(servico_->BAL_Desativar(), 1);
  }
  EXPECT_EQ(servico_->BAL_AtivarComCallBack(balToledo, Cfg(peer_.slave()), pos_.Url(), "1.2x"), -1);
  EXPECT_EQ(servico_->BAL_GetAtivo(), -1);
}

TEST_F(VexollBALWSTest, FiveEqualReadingsInARowArePostedOnceAndUnstableOnesDoNotBreakTheRun) {
  auto tara = Tara();
  ASSERT_EQ(servico_->BAL_AtivarComCallBack(balToledo, Cfg(peer_.slave()), pos_.Url(), "0"), 1) << UltimoErro();
  EXPECT_EQ(tara.get(), "T");
  const std::string p1234 = Quadro("01,234"), p1236 = Quadro("01,236");
  Envia({p1234, p1234, p1236, p1234, kInstavel, p1234, p1234, kInstavel, p1234});
  EXPECT_TRUE(pos_.Posts().empty());
  Envia({p1234});
  const auto posts = pos_.WaitFor(1, 30s);  // hang guard
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].Body, "{\"Leitura\":\"1,234\"}");
  EXPECT_EQ(posts[0].ContentType, "application/json;charset=UTF-8");
  Envia({p1234, p1234}, false);
  EXPECT_EQ(pos_.Posts().size(), 1u);
  DesativadaComUltimoPeso(1.234);
}

TEST_F(VexollBALWSTest, OnlyAWeightBeyondTheReferenceAndItsBandIsPosted) {
  for (const std::string anterior : {"2.000", "2,000"}) {
    test::CallbackListener pos;
    ASSERT_EQ(servico_->BAL_AtivarComCallBack(balToledo, Cfg(peer_.slave()), pos.Url(), anterior), 1);
    Envia(std::vector<std::string>(6, Quadro("02,005")));
    EXPECT_TRUE(pos.Posts().empty()) << anterior;
    Envia(std::vector<std::string>(5, Quadro("02,100")));
    const auto posts = pos.WaitFor(1, 30s);  // hang guard
    ASSERT_EQ(posts.size(), 1u) << anterior;
    EXPECT_EQ(posts[0].Body, "{\"Leitura\":\"2,100\"}");
  }
}

TEST_F(VexollBALWSTest, WithoutAStableWeightOneErroIsPostedAfterTwiceTheReadTimeOut) {
  Configura(1);
  const auto inicio = std::chrono::steady_clock::now();
  ASSERT_EQ(servico_->BAL_AtivarComCallBack(balToledo, Cfg(peer_.slave()), pos_.Url(), "1"), 1);
  Envia({Quadro("00,500")});
  auto posts = pos_.WaitFor(1, 30s);  // hang guard
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].Body, "{\"Leitura\":\"ERRO\"}");
  EXPECT_GE(posts[0].At - inicio, 1900ms);
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(pos_.Posts().size(), 1u);
  DesativadaComUltimoPeso(0.5);
}

TEST_F(VexollBALWSTest, ANewCallbackRunLeavesNoStaleErroOfTheEarlierOne) {
  Configura(1);
  ASSERT_EQ(servico_->BAL_AtivarComCallBack(balToledo, Cfg(peer_.slave()), pos_.Url("/um"), "1"), 1);
  std::this_thread::sleep_for(1200ms);
  const auto segunda = std::chrono::steady_clock::now();
  ASSERT_EQ(servico_->BAL_AtivarComCallBack(balToledo, Cfg(peer_.slave()), pos_.Url("/dois"), "1"), 1);
  const auto posts = pos_.WaitFor(1, 30s);  // hang guard
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].Path, "/dois");
  EXPECT_GE(posts[0].At - segunda, 1900ms);

  // BAL_Create ends a run as well: its scale is released and its timer posts nothing.
  ASSERT_EQ(servico_->BAL_AtivarComCallBack(balToledo, Cfg(peer_.slave()), pos_.Url("/tres"), "1"), 1);
  ASSERT_EQ(servico_->BAL_Create(), 1);
  EXPECT_EQ(pos_.WaitFor(2, 2500ms).size(), 1u);
  EXPECT_EQ(servico_->BAL_GetAtivo(), -1);
}

// The registered interface through a client built from its WSDL.
TEST(VexollBALWSZeep, TheRegisteredInterfaceWorksFromAZeepClient) {
  ASSERT_TRUE(std::filesystem::exists("/usr/bin/python3")) << "python3-zeep is needed (scripts/install-deps)";
  if (!platform::soap::Registry::Instance().Find("IVexollBALWS")) RegistraVexollBALWS();
  test::TempDir dir;
  core::SetProgramFolderForTesting(dir.Path());
  test::ScriptedPtyDevice balanca(std::map<std::string, std::string>{{ENQ, Quadro("+SSS,SSS")}});
  // A Toledo 2090 frame whose weight field is blank: a failed reading, not 0 kg.
  test::ScriptedPtyDevice toledo2090(
      std::map<std::string, std::string>{{ENQ, "L1" + CR + STX + "0x0" + std::string(7, ' ') + "00000" + CR}});
  platform::soap::HttpServerBridge servidor(0);
  servidor.Activate();
  const std::string corpo = R"PY(s = client.bind("IVexollBALWSservice", "IVexollBALWSPort")
print(s.BAL_Create(), s.BAL_Ativar(), s.BAL_GetUltimoErro("")["Buffer"], s.BAL_GetModelo())
cfg = cfg_device(sys.argv[2])
cfg.TimeOut = 3000
r = s.BAL_LePeso_Completo("balToledo", cfg, 0)
print(r["return"], r["PesoLido"], s.BAL_GetModelo(), s.BAL_LePeso(100))
cfg.Porta = sys.argv[3]
r = s.BAL_LePeso_Completo("balToledo2090", cfg, 0)
print(r["return"], r["PesoLido"])
)PY";
  const std::string wsdl = "http://127.0.0.1:" + std::to_string(servidor.Port()) + "/wsdl/IVexollBALWS";
  auto r = testing::RodaClienteZeep(dir, corpo, {wsdl, balanca.slave(), toledo2090.slave()});
  EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  EXPECT_EQ(r.Out, "1 -1 Modelo não informado! balNenhum\n1 -10.0 balToledo -1.0\n1 -9.0\n")
      << balanca.WireHex() << toledo2090.WireHex();
  platform::soap::ProcessWide<TVexollBALWS>()->BAL_Create();
  core::SetProgramFolderForTesting("");
}

}  // namespace
}  // namespace vx::devices
