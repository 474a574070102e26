// The scale component and its drivers on a pseudo-terminal: the answers of each model
// turned into weights and codes, the one exchange and the waiting loop, the monitor, the
// state LePeso leaves behind and price sending.
#include "devices/scale/zuzi_bal.h"

#include <chrono>
#include <future>
#include <thread>

#include "devices/channel/device.h"
#include "devices/scale/bal_toledo.h"
#include "devices/scale/balanca_porta.h"
#include "devices/scale/bytes_balanca.h"
#include "platform/text.h"
#include "support/pty_peer.h"
#include "support/test_support.h"

namespace vx::devices {
namespace {

using namespace std::chrono_literals;

using testing::Balanca;

// Peso holds a weight or one of the negative codes, so a single comparison covers both kinds of
// result.
struct Caso {
  TZUZiBALModelo Modelo;
  std::string Resposta;
  double Peso;
};

TEST(ZUZiBALDrivers, EachModelTurnsItsAnswerIntoAWeightOrACode) {
  // Alone, this frame gives -9. As a second line closed by CR it gives 12.345, and with one more
  // character before the CR the same digits give 123.45, so the length of the line decides how the
  // digits are read.
  const std::string frame2090 = STX + "?x?0012345abcde";  // 16 characters
  const Caso casos[] = {
      {balGenerica, "AB001234XY", 1.234},
      {balGenerica, "AB01,500XY", 1.5},
      {balGenerica, "ABI01234XY", -1},
      {balGenerica, "", 0},
      {balToledo, STX + "+III,III" + CR, -1},
      {balToledo, STX + "-001,234" + CR, 1.234},
      {balToledo, STX + "12345" + CR, 12.345},
      {balToledo, STX + " 12345" + ETX, 12.345},
      {balToledo, STX + "12,345 kg" + CR, 12.345},
      {balToledo, STX + "+SSS,SSS" + CR, -10},
      {balToledo, STX + "C12345" + CR, -11},
      {balToledo, STX + "E12345" + CR, -12},
      {balToledo, "", 0},
      {balToledo2090, frame2090, -9},
      {balToledo2090, "HEADER\r\n" + frame2090 + CR, 12.345},
      {balToledo2090, "HEADER\r" + frame2090 + "f" + CR, 123.45},
      // A negative weight answers the negative-weight code, never a code it could equal.
      // The second line ends with its line end: without it, the first 16 characters of a
      // 17-character frame would read another weight.
      {balToledo2090, "HEADER\n" + STX + "?r?0001000abcde" + CR, -2},
      {balToledo2090, "HEADER\n" + STX + "?S?0001000abcde" + LF, -10},
      {balToledo2090, "HEADER\n" + STX + "?r?0001000abcde", -9},
      {balToledo2090, "HEADER\n" + STX + "?x?0001000abc", -9},
      {balToledo2090N, STX + "Ax?123456000000" + ETX, -1},
      {balToledo2090N, STX + "As?001234000100" + ETX, 0},
      {balToledo2090N, STX + "Aq?001234000000" + ETX, 1.234},
      {balToledo2090N, STX + "Ar?001234000000" + ETX, -2},
      {balToledo2090N, STX + "Ay?001234000100" + ETX, -1},
      {balToledo9091_8530_8540, STX + "AB 001234", 1234},
      {balToledo9091_8530_8540, STX + "AB001234", 1234},
      {balToledo9091_8530_8540, "AB 001234", -9},
      {balToledoBCS21, STX + "S+01.500" + CR, 1.5},
      {balToledoBCS21, STX + "S-01.500" + CR, -2},
      {balToledoBCS21, STX + "D+01.500" + CR, -1},
      {balToledoBCS21, STX + "d-01.500" + CR, -1},
      {balToledo2180, "`1.002 kg", 1.002},
      {balToledo2180, "1.002 kg", 0},
  };
  // Each row gets its own component, because a Toledo driver keeps its divisor from one answer to
  // the next and an earlier row could change the result of a later one.
  for (const Caso& c : casos) {
    TZUZiBAL bal;
    bal.SetModelo(c.Modelo);
    // The expected values fit a PosFim that counts characters instead of naming the last one: six
    // characters of AB001234XY from the third on are 001234, which gives 1.234.
    if (c.Modelo == balGenerica) {
      bal.SetPosIni(3);
      bal.SetPosFim(6);
    }
    // The answer is printed as hex on failure because many rows hold control bytes such as STX and
    // CR.
    EXPECT_DOUBLE_EQ(bal.InterpretarRepostaPeso(c.Resposta), c.Peso)
        << ModeloBALToStr(c.Modelo) << " " << platform::BytesToHex(c.Resposta);
  }
  // A new component starts on the generic model. With no positions set, the answer that gives
  // 1.234 above gives 0 here.
  TZUZiBAL nova;
  EXPECT_EQ(nova.ModeloStr(), "Generica");
  EXPECT_EQ(nova.InterpretarRepostaPeso("AB001234XY"), 0);
}

// A scale flagged for two decimals stays so: the driver keeps the divisor for its later
// integer readings, whatever their format.
TEST(ZUZiBALDrivers, ToledoKeepsTheDivisorOfAnAnswerFlaggedForTwoDecimals) {
  TZUZiBAL bal;
  bal.SetModelo(balToledo);
  EXPECT_DOUBLE_EQ(bal.InterpretarRepostaPeso(STX + "12345" + CR), 12.345);
  // Format A (CR 21 places after the STX) with bit 3 of the ninth byte: two decimals.
  std::string formatoA = STX + "X012345" + "(" + std::string(12, ' ') + CR;
  // Guards the hand-built frame: STX at index 0, seven characters, the flag byte at index 8 and
  // twelve spaces put the CR at 21. The flag '(' is 0x28, with bit 3 set; the space used in its
  // place further down is 0x20, with bit 3 clear.
  ASSERT_EQ(formatoA[21], '\r');
  EXPECT_DOUBLE_EQ(bal.InterpretarRepostaPeso(formatoA), 123.45);
  // The cast is valid only because the model is balToledo, which makes BAL() a TZUZiBALToledo.
  // Protocolo tells which format the last answer was taken for.
  EXPECT_EQ(static_cast<TZUZiBALToledo&>(bal.BAL()).Protocolo(), "Protocolo A");
  // The same bytes gave 12.345 before the flagged answer: 12345 is now divided by 100 instead of
  // 1000.
  EXPECT_DOUBLE_EQ(bal.InterpretarRepostaPeso(STX + "12345" + CR), 123.45);
  EXPECT_EQ(static_cast<TZUZiBALToledo&>(bal.BAL()).Protocolo(), "Protocolo C");
  EXPECT_DOUBLE_EQ(bal.InterpretarRepostaPeso(STX + "12345" + ETX), 123.45);
  // Format A without the flag does not set it back.
  EXPECT_DOUBLE_EQ(bal.InterpretarRepostaPeso(STX + "X012345" + " " + std::string(12, ' ') + CR), 123.45);
  // A new driver starts with three decimals.
  TZUZiBAL outra;
  outra.SetModelo(balToledo);
  EXPECT_DOUBLE_EQ(outra.InterpretarRepostaPeso(STX + "12345" + CR), 12.345);
}

TEST(ZUZiBALDrivers, CorrigirRespostaPesoTurnsTheStatusFieldsIntoLetters) {
  EXPECT_EQ(CorrigirRespostaPeso(" +III,III "), "IIIII");
  EXPECT_EQ(CorrigirRespostaPeso("-III,III"), "NNNNN");
  EXPECT_EQ(CorrigirRespostaPeso("+SSS,SSS"), "SSSSS");
  EXPECT_EQ(CorrigirRespostaPeso("-001,234+"), "001,234");
  EXPECT_EQ(CorrigirRespostaPeso("   "), "");
}

TEST(ZUZiBALLeitura, OneExchangeAskingWithEnqAndTheFiveAnswersOfThe2180) {
  struct Leitura {
    TZUZiBALModelo Modelo;
    std::string Resposta;
    double Peso;
  };
  // For the 2180, an odd second answer still gives 1.0, while an odd last answer gives -1. The
  // position of the differing reading therefore matters, not just its presence.
  const Leitura leituras[] = {
      {balToledo, STX + "01,500" + CR, 1.5},
      {balToledo2180, "`1.000\r`1.002\r`1.000\r`1.000\r`1.000\r", 1.0},
      {balToledo2180, "`1.000\r`1.000\r`1.000\r`1.000\r`1.002\r", -1},
      {balToledoTi420, "`2.000\r`2.000\r`2.000\r`2.000\r`2.000\r", 2.0},
  };
  for (const Leitura& l : leituras) {
    // The scripted scale replies only to ENQ, so a weight can come back only if LePeso asked for
    // it.
    test::ScriptedPtyDevice balanca(std::map<std::string, std::string>{{ENQ, l.Resposta}});
    auto bal = Balanca(l.Modelo, balanca.slave());
    EXPECT_DOUBLE_EQ(bal->LePeso(1000), l.Peso) << ModeloBALToStr(l.Modelo) << "\n" << balanca.WireHex();
    // Exactly one ENQ is expected even where five answers are read: the model gathers them from a
    // single request.
    EXPECT_EQ(balanca.Received(), ENQ);
  }
}

TEST(ZUZiBALLeitura, TheGenericWaitGivesTheFirstAnswerASecondEvenWithAShortTimeOut) {
  test::PtyPeer peer;
  auto bal = Balanca(balGenerica, peer.slave());
  bal->SetPosIni(3);
  bal->SetPosFim(6);
  // The scale runs on its own thread because LePeso blocks the test thread until the answer
  // arrives.
  std::thread balanca([&] {
    if (peer.Read(1, 30000) != ENQ) return;  // hang guard
    // The 700 ms pause is longer than the 300 ms given to LePeso but shorter than the second the
    // generic model waits, so a wait that kept to the caller's time-out would miss the answer.
    std::this_thread::sleep_for(700ms);
    peer.Write("AB001234XY");
  });
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_DOUBLE_EQ(bal->LePeso(300), 1.234);
  // The clock starts before the ENQ can be sent, so a successful read cannot take less than the
  // pause. A shorter time would mean that the weight did not come from this answer.
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, 700ms);
  EXPECT_EQ(bal->UltimaResposta(), "AB001234XY");
  // The thread uses peer by reference, so it has to end before peer goes out of scope.
  balanca.join();
}

TEST(ZUZiBALLeitura, AReadTheChannelEndsWithAnErrorIsMinus9WithNoAnswer) {
  test::PtyPeer peer;
  auto bal = Balanca(balToledo, peer.slave());
  std::thread balanca([&] {
    // Closing only after the ENQ has arrived puts the failure in the read, not in opening the port
    // or in sending the request.
    if (peer.Read(1, 30000) == ENQ) peer.Close();  // hang guard
  });
  EXPECT_EQ(bal->LePeso(500), -9);
  balanca.join();
  // The failure code also replaces the last weight, so a caller that looks at UltimoPesoLido does
  // not find an older reading.
  EXPECT_EQ(bal->UltimoPesoLido(), -9);
  EXPECT_EQ(bal->UltimaResposta(), "");
}

TEST(ZUZiBALComponente, LePesoLeavesTheComponentAsItFoundItAlsoAfterARaise) {
  test::ScriptedPtyDevice balanca(std::map<std::string, std::string>{{ENQ, STX + "00,750" + CR}});
  auto bal = Balanca(balToledo, balanca.slave());
  // Monitoring is switched on but the component is not activated, so LePeso has to open the port
  // itself and then put both settings back.
  bal->SetMonitorarBalanca(true);
  EXPECT_DOUBLE_EQ(bal->LePeso(1000), 0.75);
  EXPECT_FALSE(bal->Ativo());
  EXPECT_TRUE(bal->MonitorarBalanca());

  // With a port that does not exist the raise comes from inside LePeso, after it may already have
  // changed the state; the two checks that follow must hold on that path too.
  bal->SetPorta("/dev/ttyS-balanca-inexistente");
  EXPECT_ANY_THROW(bal->LePeso(1000));
  EXPECT_FALSE(bal->Ativo());
  EXPECT_TRUE(bal->MonitorarBalanca());
}

TEST(ZUZiBALComponente, TheModelChangesOnlyWhileInactive) {
  test::PtyPeer peer;
  auto bal = Balanca(balToledo, peer.slave());
  // Set before the model changes and checked at the end: the positions have to survive the change
  // of driver.
  bal->SetPosIni(7);
  bal->Ativar();
  bal->SetModelo(balToledo);  // the same model: nothing to do
  // The active component must refuse the change with this exact text and still report the old
  // model afterwards.
  try {
    bal->SetModelo(balToledo2090);
    FAIL() << "a model change while active";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Não é possível mudar o Modelo com ZUZiBAL Ativo");
  }
  EXPECT_EQ(bal->ModeloStr(), "Toledo");
  bal->Desativar();
  bal->SetModelo(balToledo2090);
  EXPECT_EQ(bal->ModeloStr(), "Toledo 2090");
  EXPECT_EQ(bal->PosIni(), 7);
}

TEST(ZUZiBALComponente, AModelWithoutPriceSendingRefusesIt) {
  test::PtyPeer peer;
  for (const TZUZiBALModelo modelo : {balGenerica, balFilizola}) {
    try {
      Balanca(modelo, peer.slave())->EnviarPrecoKg(platform::Decimal::DeInteiro(1), 100);
      FAIL() << "price sent";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), "Modelo " + NomeModeloBAL(modelo) + " não possui essa funcionalidade");
    }
  }
  // One peer serves both models, so this single read shows that neither refusal was preceded by
  // bytes on the wire.
  EXPECT_EQ(peer.ReadSome(100), "");
}

TEST(ZUZiBALComponente, TheMonitorReadsWhatTheScaleSendsByItselfWithoutAsking) {
  test::PtyPeer peer;
  auto bal = Balanca(balToledo, peer.slave());
  // The callback runs outside the test thread, so lidos is touched only under this mutex.
  std::mutex m;
  std::vector<std::pair<double, std::string>> lidos;
  bal->SetOnLePeso([&](TZUZiBAL&, double peso, const std::string& resposta) {
    std::lock_guard l(m);
    lidos.emplace_back(peso, resposta);
  });
  bal->SetMonitorarBalanca(true);
  bal->Ativar();
  peer.Write(STX + "02,250" + CR);
  // Polls up to 3000 times with 10 ms pauses, about 30 seconds, and leaves at the first reading.
  // The lock is released before each pause so that the callback can get in.
  for (int i = 0; i < 3000; ++i) {  // hang guard
    {
      std::lock_guard l(m);
      if (!lidos.empty()) break;
    }
    std::this_thread::sleep_for(10ms);
  }
  bal->Desativar();
  std::lock_guard l(m);
  // One answer on the wire must be reported exactly once.
  ASSERT_EQ(lidos.size(), 1u);
  EXPECT_DOUBLE_EQ(lidos[0].first, 2.25);
  EXPECT_EQ(lidos[0].second, STX + "02,250" + CR);
  EXPECT_EQ(peer.ReadSome(100), "");
}

TEST(ZUZiBALComponente, LePesoWaitsForAMonitorReadInProgressBeforeItAsks) {
  test::PtyPeer peer;
  // The 2180 needs five answers for one weight, so a single answer is enough to hold the monitor
  // in the middle of a read.
  auto bal = Balanca(balToledo2180, peer.slave());
  std::mutex m;
  std::vector<double> monitor;
  bal->SetOnLePeso([&](TZUZiBAL&, double peso, const std::string&) {
    std::lock_guard l(m);
    monitor.push_back(peso);
  });
  bal->SetMonitorarBalanca(true);
  bal->Ativar();
  // The monitor's read starts with the first of five answers and waits for the rest.
  peer.Write("`1.000\r");
  // Gives the monitor time to take the first answer before LePeso starts; otherwise LePeso could
  // get in first.
  std::this_thread::sleep_for(250ms);
  // LePeso blocks until it is answered, so it runs apart while the test thread goes on playing the
  // scale.
  auto leitura = std::async(std::launch::async, [&] { return bal->LePeso(30000); });
  // Nothing is asked while the monitor still reads.
  EXPECT_EQ(peer.ReadSome(100), "");
  // These four complete the monitor's five and end its read; only then may the ENQ of LePeso
  // appear.
  peer.Write("`1.000\r`1.000\r`1.000\r`1.000\r");
  ASSERT_EQ(peer.Read(1, 30000), ENQ);  // hang guard
  peer.Write("`2.000\r`2.000\r`2.000\r`2.000\r`2.000\r");
  // The two reads are given different weights, 1.0 and 2.0, so answers that reached the wrong
  // reader would show.
  EXPECT_DOUBLE_EQ(leitura.get(), 2.0);
  bal->Desativar();
  std::lock_guard l(m);
  // The monitor may report again before Desativar, so only its first reading is fixed.
  ASSERT_GE(monitor.size(), 1u);
  EXPECT_DOUBLE_EQ(monitor[0], 1.0);
}

TEST(ZUZiBALComponente, IntervaloZeroStopsTheMonitor) {
  test::PtyPeer peer;
  auto bal = Balanca(balToledo, peer.slave());
  int lidos = 0;
  bal->SetOnLePeso([&](TZUZiBAL&, double, const std::string&) { ++lidos; });
  bal->SetMonitorarBalanca(true);
  // Monitoring stays switched on, so the zero interval alone must keep the callback from being
  // called.
  bal->SetIntervalo(0);
  bal->Ativar();
  peer.Write(STX + "02,250" + CR);
  std::this_thread::sleep_for(400ms);
  bal->Desativar();
  EXPECT_EQ(lidos, 0);
}

TEST(ZUZiBALPreco, ToledoSendsThePriceInCentsAndWantsAnAck) {
  // 12.5 becomes 1250 cents, padded with zeros to six digits between STX and ETX.
  const std::string comando = STX + "001250" + ETX;
  struct Resposta {
    std::map<std::string, std::string> Roteiro;
    bool Aceito;
  };
  // The three scripts answer with ACK (0x06), with NAK (0x15) and not at all; only ACK counts as
  // accepted.
  const Resposta respostas[] = {{{{comando, "\x06"}}, true}, {{{comando, "\x15"}}, false}, {{}, false}};
  for (const Resposta& r : respostas) {
    test::ScriptedPtyDevice balanca(r.Roteiro);
    auto bal = Balanca(balToledo, balanca.slave());
    // Two seconds for the scripted answer, which comes at once: room for a busy machine.
    EXPECT_EQ(bal->EnviarPrecoKg(platform::Decimal::Parse("12.5"), 2000), r.Aceito) << balanca.WireHex();
    // The command has to go out in full in all three cases, so a false result means that the scale
    // did not accept it, not that nothing was sent.
    EXPECT_EQ(balanca.WaitFor(comando.size(), 30000), comando);  // hang guard
    EXPECT_FALSE(bal->Ativo());
  }
}

TEST(ZUZiBALPreco, APriceOutsideSixDigitsIsRefusedAndNothingIsSent) {
  // Six digits of cents end at 9999.99. 10000 needs seven, and 9999.995 and 9999.996 get there by
  // rounding to 10000.00, so the limit has to hold for the rounded price.
  for (const char* preco : {"10000", "9999.996", "9999.995", "-0.01", "NaN", "INF", ""}) {
    test::PtyPeer peer;
    auto bal = Balanca(balToledo, peer.slave());
    try {
      // The check below looks for the refusal's own text, so an exception from value() would fail
      // the test instead of passing for a refusal.
      bal->EnviarPrecoKg(platform::Decimal::Le(preco).value(), 300);
      FAIL() << preco;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find("Preço por quilo fora do que a balança aceita"), std::string::npos);
    }
    EXPECT_EQ(peer.ReadSome(200), "");
    EXPECT_FALSE(bal->Ativo());
  }
}

}  // namespace
}  // namespace vx::devices
