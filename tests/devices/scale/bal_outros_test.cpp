// The scales of the makers other than Toledo: each model's answers turned into weights and
// codes, the request each one puts on the wire and its reading loop on a pseudo-terminal,
// and one reading of every model through BAL_LePeso_Completo from a zeep client.
#include "devices/scale/bal_outros.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "core/settings/paths.h"
#include "devices/channel/device.h"
#include "devices/cliente_zeep.h"
#include "devices/registro.h"
#include "devices/scale/balanca_porta.h"
#include "devices/scale/bytes_balanca.h"
#include "devices/scale/vexoll_bal_ws.h"
#include "platform/soap/http_server_bridge.h"
#include "platform/soap/caller_message.h"
#include "platform/soap/registry.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "support/pty_peer.h"
#include "support/test_support.h"

namespace vx::devices {
namespace {

using namespace std::chrono_literals;



// A scale that sends its weight by itself, again and again, until it is released.
class BalancaFalante {
 public:
  explicit BalancaFalante(std::string quadro, std::chrono::milliseconds intervalo = 100ms)
      : quadro_(std::move(quadro)), thread_([this, intervalo] {
          while (!parar_) {
            peer_.Write(quadro_);
            std::this_thread::sleep_for(intervalo);
          }
        }) {}
  ~BalancaFalante() {
    parar_ = true;
    thread_.join();
  }
  const std::string& slave() const { return peer_.slave(); }
  test::PtyPeer& peer() { return peer_; }

 private:
  test::PtyPeer peer_;
  std::string quadro_;
  std::atomic<bool> parar_{false};
  std::thread thread_;
};

struct Interpretacao {
  TZUZiBALModelo Modelo;
  std::string Resposta;
  double Peso;
};

TEST(ZUZiBALOutros, EachModelTurnsItsAnswerIntoAWeightOrACode) {
  const std::string wt3000 = "ST,GS,+0001.250  kg";
  const Interpretacao casos[] = {
      {balFilizola, STX + "01,250" + ETX, 1.25},
      {balFilizola, STX + " I " + CR, -1},
      {balFilizola, STX + "001250000000" + ETX, 1.25},  // a long field: its first six digits
      {balUrano, "PESO L: 1,250kg", 1.25},
      {balUrano, "PESO L:-1,250kg", -2},
      {balUrano, " xPESO L: 1,250kg", -1},  // a blank two places before PESO: unstable
      {balUranoUDC, "PESO L: 0,750kg", 0.75},
      {balLucasTec, "X 1,250 kg L 0,000 kg T 1,250 kg B ", 1.25},
      {balLucasTec, STX + "X 0 kg L 2,000 kg T 1,250 kg B ", -2},
      {balLucasTec, "X 1,250 kg L 0,000 kg T 1,250 kg", 0},
      {balMagna, "\t 1,250 kg\r", 1.25},
      {balMagna, "\t N kg\r", -2},
      {balDigitron, "", -9},
      {balDigitron, STX + "12345" + ETX, 123.45},
      {balDigitron, STX + "S" + ETX, -10},
      {balDigitron, STX + "X" + ETX, -9},
      {balDigitron_UL, "DEF@1234", 12.34},
      {balDigitron_UL, "ED12345", -9},  // each prefix once, in its order: the D stays
      {balMagellan, STX + "01.250" + ETX, 1.25},
      {balUranoPOP, "PESO L: 1,250kg", 1.25},
      {balUranoPOP, "TARA: 1,250kg", 0},
      {balUranoPOP, "xx001250 kg", 1.25},
      {balLider, SOH + " 1.250E" + STX, 1.25},
      {balLider, SOH + " 1.250I" + STX, -1},
      {balLider, SOH + " 9.999E" + STX + SOH + " 1.250E" + STX, 1.25},
      {balRinnert, "+1,250" + ETX, 1.25},
      {balRinnert, "+001,250" + ETX, 1.25},
      {balRinnert, "+I", -1},
      {balMuller, "+1,250" + ETX, 1.25},
      {balMuller, "+001,250" + ETX, 1250},  // no ETX within the field: only its digits
      // Its frame: two integer digits, a separator, three decimals and CR; the digits may come
      // with bit 7 set. Digits without that shape and end are no frame, so no weight.
      {balSaturno, "\xB0\xB1,\xB2\xB3\xB4" + CR, 1.234},
      {balSaturno, "\xB1\xB2\xB3\xB4", 0},
      {balSaturno, "\xB0\xB1,\xB2\xB5\xB0" + CR + LF, 1.25},
      {balSaturno, "01,250E000" + CR, 1.25},
      {balSaturno, "1,25E000", 0},
      {balAFTS, STX + "5432100", 12345},
      {balAFTS, STX + "052,100", 1.25},
      {balMicheletti, STX + "AB001,250", 1.25},
      {balAlfa, "ABCD000125", 1.25},
      {balAlfa, "ABCD01,250", 1.25},
      {balAlfa, "  I   ABCD", -1},
      // Only digits and blanks make its integer: a sign or a letter among them is no weight.
      {balAlfa, "ABCD-00125", 0},
      {balAlfa, "ABCD 0 125", 1.25},
      {balWeightechWT1000, LF + "0" + std::string(17, ' ') + "001,250", 1.25},
      {balWeightechWT1000, LF + "1" + std::string(17, ' ') + "001,250", -1},
      {balWeightechWT1000, LF + "0" + std::string(17, ' ') + "01,250", 0},
      {balWeightechWT3000_ABS, LF + "0      001,250  ", 1.25},
      {balMarelCG62XL, STX + std::string(13, 'x') + "    1,250", 1.25},
      {balMarelCG62XL, STX + std::string(13, 'x') + "     1250", 1250},
      {balMarelCG62XL, "", -9},
      {balPrecision, STX + "S001250" + CR, 1.25},
      {balPrecision, "S001250" + CR, 1.25},
      {balPrecision, STX + "A001250" + CR, -1},
      {balPrecision, STX + "h001250" + CR, -2},
      {balPrecision, STX + "G001250" + CR, 0},
      // The scale's digits are decimal: a "$" or "x" before them makes no weight.
      {balPrecision, STX + "S$01250" + CR, 0},
      {balPrecision, STX + "Sx01250" + CR, 0},
      {balLibratekWT3000IR, wt3000, 1.25},
      {balLibratekWT3000IR, "US,GS,+0001.250  kg", -1},
      {balLibratekWT3000IR, "XX,GS,+0001.250  kg", -9},
      {balWeightechWT27R_ETH, "ST,kg,NT 001250", 1250},
      {balWeightechWT27R_ETH, "ST, g,NT 001250", 1.25},
      {balWeightechWT27R_ETH, "ST,kg,NT 999999", -10},
      {balWeightechWT27R_ETH, "ST,kg,NT 01.250", 1.25},
      {balWeightechWT27R_ETH, "ST,kg,NT-001250", -2},
      {balWeightechWT27R_ETH, "IT,kg,NT 001250", -1},
      {balWeightechWT27R_ETH, "ST,kg,NT 01250", 0},
      {balCapital, "E 1,250X\r", 1.25},
      {balCapital, "xE 0,5X" + CR, 0.5},
      // Without its CR the weight's end is unknown: a digit after it would join it.
      {balCapital, "xE 0,5", 0},
      {balLenkeLK2500, STX + "0001250GS" + CR, 1.25},
      {balLenkeLK2500, STX + "0001250MP" + CR, -1},
      {balLenkeLK2500, STX + "0001250MN" + CR, -2},
      {balWeighTRUTest, "[1.250]", 1.25},
      {balWeighTRUTest, "abc", 0},
      {balSiciliano, STX + "ABCD01,250XYZ" + ETX, 1.25},
      {balSiciliano, STX + "ABC-01,250XYZ" + ETX, -2},
      {balSiciliano, STX + "ABC02,000XXXXX00,750" + ETX, 1.25},
      {balSiciliano, STX + "ABC01,000XXXXX02,000" + ETX, -2},  // a tare above the gross
      {balTrentin, STX + "A0001250" + CR, 1.25},
      {balTrentin, "xx001250\r", 1.25},
      {balTrentin, "x1250\r", 0},
      {balTrentin, STX + "AOVR" + CR, -10},
      {balWeightechWT3000IR_ABS, wt3000, 1.25},
      {balWeightechWT3000IR_ABS, "US,GS,+0001.250  kg", -1},
      {balWeightechWT3000IR_ABS, "OL,GS,-0001.250  kg", -2},
      {balWeightechWT3000IR_ABS, "OL,NT,+0001.250  kg", -10},
      {balWeightechWT3000IR_ABS, "ST,GS,+0001.250 kg", -9},  // 18 characters
      {balWeightechWT3000IR_ABS, "ST,XX,+0001.250  kg", -9},
      {balWeightechWT3000IR_ABS, "lixo\r\n" + wt3000 + CR + LF, 1.25},
  };
  for (const Interpretacao& c : casos) {
    TZUZiBAL bal;
    bal.SetModelo(c.Modelo);
    EXPECT_DOUBLE_EQ(bal.InterpretarRepostaPeso(c.Resposta), c.Peso)
        << ModeloBALToStr(c.Modelo) << " " << platform::BytesToHex(c.Resposta);
  }
}

// As the Toledo driver, Magellan keeps the divisor of a long answer flagged for two decimals.
TEST(ZUZiBALOutros, MagellanKeepsTheDivisorOfALongAnswerFlaggedForTwoDecimals) {
  TZUZiBAL bal;
  bal.SetModelo(balMagellan);
  // Characters 3 to 8 hold the weight; bit 3 of the ninth byte flags two decimals.
  const std::string duasCasas = "AB012345" + std::string(1, '\x08') + std::string(12, ' ');
  const std::string tresCasas = "AB012345" + std::string(1, '\x00') + std::string(12, ' ');
  EXPECT_DOUBLE_EQ(bal.InterpretarRepostaPeso(tresCasas), 12.345);
  EXPECT_DOUBLE_EQ(bal.InterpretarRepostaPeso(STX + "12345" + ETX), 12.345);
  EXPECT_DOUBLE_EQ(bal.InterpretarRepostaPeso(duasCasas), 123.45);
  EXPECT_DOUBLE_EQ(bal.InterpretarRepostaPeso(tresCasas), 123.45);
  EXPECT_DOUBLE_EQ(bal.InterpretarRepostaPeso(STX + "12345" + ETX), 123.45);
}

TEST(ZUZiBALOutros, TheWeightechRecordReaderKnowsItsFields) {
  using F = TFormatoFm1Fm2Fm9Util;
  EXPECT_TRUE(F::DetectarFormatoTransmissao("ST,TR,-0001.250  kg"));
  EXPECT_EQ(F::StatusPesagem("OL,TR,-0001.250  kg"), F::spSobrecargaNegativa);
  EXPECT_EQ(F::InformacaoPeso("ST,NT,+0001.250  kg"), F::ipPesoLiquido);
  EXPECT_EQ(F::SinalPeso("ST,NT,?0001.250  kg"), F::sipNaoDetectado);
  EXPECT_FALSE(F::DetectarFormatoTransmissao("ST,NT,?0001.250  kg"));
}

// The request each model puts on the wire, and its reading of the scale's answer.
TEST(ZUZiBALOutrosLeitura, EachModelAsksWithItsOwnRequest) {
  struct Caso {
    TZUZiBALModelo Modelo;
    std::string Pedido, Resposta;
    double Peso;
  };
  const std::string lucas = "X 1,250 kg L 0,000 kg T 1,250 kg B \r";
  const Caso casos[] = {
      {balUranoUDC, EOT, "PESO L: 1,250kg", 1.25},
      {balMagna, "P", "\t 1,250 kg\r", 1.25},
      {balMagellan, "W", STX + "01,250" + ETX, 1.25},
      {balMarte, ENQ + "D05", "X01250Y", 1.25},
      {balWeighTRUTest, "{RW}", "[1.250]", 1.25},
      {balFilizola, ENQ, STX + "01,250" + ETX, 1.25},
      {balDigitron, ENQ, STX + "00125" + ETX, 1.25},
      {balTrentin, ENQ, STX + "A0001250" + CR, 1.25},
      // LucasTec reads four lines: the last three agree, or the weight is unstable.
      {balLucasTec, ENQ, "X 9 kg L 0 kg T 9 kg B \r" + lucas + lucas + lucas, 1.25},
      {balLucasTec, ENQ, lucas + lucas + lucas + "X 9 kg L 0 kg T 9 kg B \r", -1},
  };
  for (const Caso& c : casos) {
    test::ScriptedPtyDevice balanca(std::map<std::string, std::string>{{c.Pedido, c.Resposta}});
    auto bal = testing::Balanca(c.Modelo, balanca.slave());
    bal->SetPosIni(2);
    bal->SetPosFim(5);
    EXPECT_DOUBLE_EQ(bal->LePeso(1000), c.Peso) << ModeloBALToStr(c.Modelo) << "\n" << balanca.WireHex();
    EXPECT_EQ(balanca.Received(), c.Pedido) << ModeloBALToStr(c.Modelo);
  }
}

// A LucasTec reading that fails keeps the error as the scale's last answer, which the POS
// reads with BAL_GetUltimaResposta in the scale's single-byte page: the program's own error
// as it is, a library's error as the operation's message (its detail logged). The channel is
// a library port whose reading raises what the case says.
TEST(ZUZiBALOutrosLeitura, ALucasTecReadingErrorIsTheLastAnswerAndNeverALibrarysText) {
  struct Caso {
    std::string nome;
    std::function<void()> falha;
    std::string resposta;  // UTF-8
    std::string detalhe;   // in the log; empty: nothing logged
  } casos[] = {
      {"the program's own error", [] { throw platform::Exception("Balança sem resposta"); }, "Balança sem resposta",
       ""},
      {"a library's error", [] { throw std::out_of_range("basic_string::substr: __pos (which is 9) > this->size()"); },
       "Erro interno ao executar BAL_LePeso; os detalhes foram registrados no log.",
       "std::out_of_range: basic_string::substr: __pos (which is 9)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto bal = testing::Balanca(balLucasTec, "DLL1");
    // Emptying the channel reads it too: the reading fails once the request is sent.
    bool pedido = false;
    bal->Device().SetHookEnviaString([&](const std::string&) { pedido = true; });
    bal->Device().SetHookLeString([&](int32_t, int32_t, std::string&) {
      if (pedido) c.falha();
    });
    std::vector<std::string> log;
    platform::soap::SetInternalErrorLog([&](const std::string& pTexto) { log.push_back(pTexto); });
    const std::string interface = "IVexollBALWS", operacao = "BAL_LePeso";
    {
      const platform::soap::CurrentOperation corrente(interface, operacao);  // as the dispatcher names it
      EXPECT_EQ(bal->LePeso(300), -9);
    }
    platform::soap::SetInternalErrorLog(nullptr);
    EXPECT_EQ(bal->UltimaResposta(), platform::Utf8ToAnsi(c.resposta));
    if (c.detalhe.empty()) {
      EXPECT_TRUE(log.empty()) << log.front();
    } else {
      ASSERT_EQ(log.size(), 1u);
      EXPECT_NE(log[0].find("IVexollBALWS.BAL_LePeso - erro interno:\r\n" + c.detalhe), std::string::npos) << log[0];
    }
  }
}

TEST(ZUZiBALOutrosLeitura, ModelsThatAskNothingEndWithTheChannelsResult) {
  for (const TZUZiBALModelo modelo : {balLider, balPrecision, balLenkeLK2500}) {
    test::ScriptedPtyDevice balanca(std::map<std::string, std::string>{{ENQ, STX + "S001250" + CR}});
    auto bal = testing::Balanca(modelo, balanca.slave());
    EXPECT_EQ(bal->LePeso(300), -9) << ModeloBALToStr(modelo);
    EXPECT_EQ(balanca.Received(), "") << ModeloBALToStr(modelo);
  }
}

TEST(ZUZiBALOutrosLeitura, TheWaitingModelsAskAgainWhileTheWeightIsUnstable) {
  struct Caso {
    TZUZiBALModelo Modelo;
    std::string Instavel, Estavel;
  };
  const Caso casos[] = {
      {balFilizola, STX + "I" + ETX, STX + "01,250" + ETX},
      {balUrano, " xPESO L: 1,250kg", "PESO L: 1,250kg"},
      {balRinnert, "+I", "+1,250" + ETX},
      {balMuller, "+I" + ETX, "+1,250" + ETX},
      {balWeightechWT1000, LF + "1" + std::string(24, ' '), LF + "0" + std::string(17, ' ') + "001,250"},
  };
  for (const Caso& c : casos) {
    test::PtyPeer peer;
    auto bal = testing::Balanca(c.Modelo, peer.slave());
    std::string pedidos;
    std::thread balanca([&] {
      for (const std::string& r : {c.Instavel, c.Instavel, c.Estavel}) {
        const std::string pedido = peer.Read(1, 30000);  // hang guard
        if (pedido.empty()) return;
        pedidos += pedido;
        peer.Write(r);
      }
    });
    EXPECT_DOUBLE_EQ(bal->LePeso(30000), 1.25) << ModeloBALToStr(c.Modelo);  // the bound: a hang guard
    balanca.join();
    EXPECT_EQ(pedidos, ENQ + ENQ + ENQ) << ModeloBALToStr(c.Modelo);
  }
}

TEST(ZUZiBALOutrosLeitura, LibratekListensWithoutAskingUntilAWeightOrTheDeadline) {
  {
    // Its own field positions hold when the component was given none.
    test::PtyPeer peer;
    auto bal = testing::Balanca(balLibratek, peer.slave());
    EXPECT_EQ(bal->PosIni(), 7);
    EXPECT_EQ(bal->PosFim(), 9);
    bal->Ativar();
    std::thread balanca([&] {
      peer.Write("US,GS,  001.250\r\n");
      std::this_thread::sleep_for(300ms);
      peer.Write("ST,GS,  001.250\r\n");
    });
    EXPECT_DOUBLE_EQ(bal->LePeso(30000), 1.25);  // the deadline: a hang guard, the weight ends the listening
    balanca.join();
    EXPECT_EQ(peer.ReadSome(100), "");
  }
  {
    // A code does not end the listening: the deadline does, with the last read's result.
    test::PtyPeer peer;
    auto bal = testing::Balanca(balLibratek, peer.slave());
    std::vector<std::string> log;
    bal->SetOnGravarLog([&](const std::string& linha, bool& tratado) {
      log.push_back(linha);
      tratado = true;
    });
    bal->Ativar();
    peer.Write("OL,GS,-001.250\r\n");
    const auto inicio = std::chrono::steady_clock::now();
    EXPECT_EQ(bal->LePeso(600), -9);
    EXPECT_GE(std::chrono::steady_clock::now() - inicio, 590ms);
    EXPECT_EQ(bal->UltimaResposta(), "");
    EXPECT_NE(std::find(log.begin(), log.end(), "              UltimoPesoLido: -2 , Resposta: -001,250"), log.end());
    EXPECT_EQ(peer.ReadSome(100), "");
  }
}

TEST(ZUZiBALOutrosLeitura, UranoPOPPausesBeforeItReads) {
  test::ScriptedPtyDevice balanca(std::map<std::string, std::string>{{ENQ, "PESO L: 1,250kg"}});
  auto bal = testing::Balanca(balUranoPOP, balanca.slave());
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_DOUBLE_EQ(bal->LePeso(5000), 1.25);  // room for a busy machine after the pause
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, 600ms);
}

TEST(ZUZiBALOutrosLeitura, WeighTRUTestReadsOnlyWhatComesWithin200ms) {
  test::PtyPeer peer;
  auto bal = testing::Balanca(balWeighTRUTest, peer.slave());
  // The weight comes only after the reading has given up: a reading that waited for it (up to
  // its minute-long time-out) would never see -9.
  std::mutex m;
  std::condition_variable cv;
  bool leu = false;
  std::thread balanca([&] {
    if (peer.Read(4, 30000) != "{RW}") return;
    std::unique_lock<std::mutex> lock(m);
    cv.wait_for(lock, test::Escalado(60s), [&] { return leu; });
    peer.Write("[1.250]");
  });
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_EQ(bal->LePeso(60000), -9);
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, 30s);  // hang guard
  {
    std::lock_guard<std::mutex> lock(m);
    leu = true;
  }
  cv.notify_all();
  balanca.join();
}

TEST(ZUZiBALOutrosLeitura, TrentinOnAChannelThatIsNotASerialPortFailsNamingIt) {
  test::TempDir dir;
  const std::string arquivo = dir / "balanca.txt";
  auto bal = testing::Balanca(balTrentin, arquivo);
  try {
    bal->LePeso(300);
    FAIL() << "read";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Balança Trentin: a porta \"" + arquivo + "\" não é uma porta serial aberta");
  }
  EXPECT_FALSE(bal->Ativo());
  EXPECT_EQ(std::filesystem::exists(arquivo) ? std::filesystem::file_size(arquivo) : 0u, 0u);
}

// One reading of each model through the registered service, from a client built from its
// WSDL: the scales that are asked answer their request; the others talk by themselves.
TEST(ZUZiBALOutrosZeep, EveryModelReadsThroughTheCompleteReading) {
  ASSERT_TRUE(std::filesystem::exists("/usr/bin/python3")) << "python3-zeep is needed (scripts/install-deps)";
  if (!platform::soap::Registry::Instance().Find("IVexollBALWS")) RegistraVexollBALWS();
  const std::string wt3000 = "ST,GS,+0001.250  kg";
  const std::string lucas = "X 1,250 kg L 0,000 kg T 1,250 kg B \r";
  struct Pedida {
    TZUZiBALModelo Modelo;
    std::string Pedido, Resposta;
  };
  const Pedida pedidas[] = {
      {balFilizola, ENQ, STX + "01,250" + ETX},
      {balUrano, ENQ, "PESO L: 1,250kg"},
      {balUranoUDC, EOT, "PESO L: 1,250kg"},
      {balLucasTec, ENQ, lucas + lucas + lucas + lucas},
      {balMagna, "P", "\t 1,250 kg\r"},
      {balDigitron, ENQ, STX + "00125" + ETX},
      {balMagellan, "W", STX + "01,250" + ETX},
      {balUranoPOP, ENQ, "PESO L: 1,250kg"},
      {balRinnert, ENQ, "+1,250" + ETX},
      {balMuller, ENQ, "+1,250" + ETX},
      {balSaturno, ENQ, "\xB0\xB1,\xB2\xB5\xB0" + CR},
      {balAFTS, ENQ, STX + "052,100"},
      {balMicheletti, ENQ, STX + "AB001,250"},
      {balAlfa, ENQ, "ABCD000125"},
      {balWeightechWT1000, ENQ, LF + "0" + std::string(17, ' ') + "001,250"},
      {balMarelCG62XL, ENQ, STX + std::string(13, 'x') + "    1,250"},
      {balWeightechWT3000_ABS, ENQ, LF + "0      001,250  "},
      {balDigitron_UL, ENQ, "D0000125"},
      {balLibratekWT3000IR, ENQ, wt3000},
      {balWeightechWT27R_ETH, ENQ, "ST,kg,NT 01.250"},
      {balCapital, ENQ, "E 1,250X\r"},
      // Through the service no weight field positions are given: the generic reading is 0.
      {balMarte, ENQ + "D05", "X01250Y"},
      {balWeighTRUTest, "{RW}", "[1.250]"},
      {balSiciliano, ENQ, STX + "ABCD01,250XYZ" + ETX},
      {balTrentin, ENQ, STX + "A0001250" + CR},
      {balWeightechWT3000IR_ABS, ENQ, wt3000},
  };
  struct Falante {
    TZUZiBALModelo Modelo;
    std::string Quadro;
  };
  const Falante falantes[] = {
      {balLider, SOH + " 1.250E" + STX},
      {balLibratek, "ST,GS,  001.250\r\n"},
      {balPrecision, STX + "S001250" + CR},
      {balLenkeLK2500, STX + "0001250GS" + CR},
  };
  std::vector<std::unique_ptr<test::ScriptedPtyDevice>> balancas;
  std::vector<std::unique_ptr<BalancaFalante>> faladoras;
  std::vector<std::string> argumentos;
  std::string esperado;
  for (const Pedida& p : pedidas) {
    balancas.push_back(std::make_unique<test::ScriptedPtyDevice>(std::map<std::string, std::string>{{p.Pedido, p.Resposta}}));
    argumentos.push_back(ModeloBALToStr(p.Modelo) + "=" + balancas.back()->slave());
    esperado += ModeloBALToStr(p.Modelo) + (p.Modelo == balMarte ? " 1 0.0\n" : " 1 1.25\n");
  }
  for (const Falante& f : falantes) {
    faladoras.push_back(std::make_unique<BalancaFalante>(f.Quadro));
    argumentos.push_back(ModeloBALToStr(f.Modelo) + "=" + faladoras.back()->slave());
    esperado += ModeloBALToStr(f.Modelo) + " 1 1.25\n";
  }
  test::TempDir dir;
  core::SetProgramFolderForTesting(dir.Path());
  platform::soap::HttpServerBridge servidor(0);
  servidor.Activate();
  argumentos.insert(argumentos.begin(), "http://127.0.0.1:" + std::to_string(servidor.Port()) + "/wsdl/IVexollBALWS");
  auto r = testing::RodaClienteZeep(dir, testing::kLeiturasCompletasZeep, argumentos);
  EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  EXPECT_EQ(r.Out, esperado);
  for (size_t i = 0; i < std::size(pedidas); ++i)
    EXPECT_EQ(balancas[i]->Received(), pedidas[i].Pedido) << ModeloBALToStr(pedidas[i].Modelo);
  // The process-wide service goes back to how the other tests find it.
  const auto servico = platform::soap::ProcessWide<TVexollBALWS>();
  servico->BAL_Create();
  servico->BAL_SetModelo(balNenhum);
  core::SetProgramFolderForTesting("");
}

}  // namespace
}  // namespace vx::devices
