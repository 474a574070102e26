// Bytes the line brings before a scale's frame (a line end, a NUL, noise): every model read on
// a pseudo-terminal with 0 to 4 of them before its frame, and the Toledo 2090N and Marel frames
// read by the POS through the service (a complete reading and the callback mode) from a zeep client.
#include <filesystem>
#include <future>
#include <thread>

#include "core/settings/paths.h"
#include "devices/cliente_zeep.h"
#include "devices/registro.h"
#include "devices/scale/bal_modelos.h"
#include "devices/scale/balanca_porta.h"
#include "devices/scale/bytes_balanca.h"
#include "devices/scale/servico_bal_zeep.h"
#include "devices/scale/vexoll_bal_ws.h"
#include "platform/soap/http_server_bridge.h"
#include "platform/soap/registry.h"
#include "platform/text.h"
#include "support/callback_listener.h"
#include "support/pty_peer.h"
#include "support/test_support.h"

namespace vx::devices {
namespace {

using namespace std::chrono_literals;

// What may come before a frame: nothing, a NUL, a line end, and noise of three and four bytes.
const std::string kAntesDoQuadro[] = {"", std::string(1, '\0'), CR + LF, std::string("\0\xFE\x23", 3),
                                      std::string("\0\xFE\x23\x7E", 4)};

// How a model finds its frame in the answer. Marca: by a mark of the frame (its STX, a
// unit, a sign...), so bytes before it change nothing. Lugar: by the answer's first
// characters only, as its scale sends no mark; bytes before it may spoil the reading (0 or
// a code) but never make another weight of it.
enum class Achado { Marca, Lugar };

struct QuadroModelo {
  TZUZiBALModelo Modelo;
  std::string Pedido;  // empty: the scale sends by itself
  std::string Quadro;
  double Peso;
  Achado Como;
};

// One reading of a model whose answer is `antes` + its frame; the wire in hex beside it.
std::pair<double, std::string> LeComBytesAntes(const QuadroModelo& m, const std::string& antes) {
  const std::string resposta = antes + m.Quadro;
  // The models read by the generic reading take their field's place from the POS.
  auto posicoes = [&m](TZUZiBAL& bal) {
    if (m.Modelo != balGenerica && m.Modelo != balMarte) return;
    bal.SetPosIni(3);
    bal.SetPosFim(6);
  };
  if (m.Pedido.empty()) {
    test::PtyPeer peer;
    auto bal = testing::Balanca(m.Modelo, peer.slave());
    posicoes(*bal);
    bal->Ativar();
    peer.Write(resposta);
    return {bal->LePeso(1000), ">> " + platform::BytesToHex(resposta)};
  }
  test::ScriptedPtyDevice balanca(std::map<std::string, std::string>{{m.Pedido, resposta}});
  auto bal = testing::Balanca(m.Modelo, balanca.slave());
  posicoes(*bal);
  const double peso = bal->LePeso(1000);
  return {peso, balanca.WireHex()};
}

TEST(ZUZiBALQuadro, BytesBeforeTheFrameNeverMakeAnotherWeightOfIt) {
  // Weights whose every digit counts: a field that lost or gained a place reads another weight.
  const std::string lucas = "X 1,234 kg L 0,000 kg T 1,234 kg B \r";
  const std::string wt3000 = "ST,GS,+0001.234  kg";
  const std::string toledo2180 = "`1.234\r`1.234\r`1.234\r`1.234\r`1.234\r";
  // Format A: CR 21 places after the STX; bit 3 of the frame's ninth byte flags two decimals.
  const std::string toledoA = STX + "X012345(" + std::string(12, ' ') + CR;
  const QuadroModelo modelos[] = {
      {balGenerica, ENQ, "AB001234XY", 1.234, Achado::Lugar},
      {balFilizola, ENQ, STX + "01,234" + ETX, 1.234, Achado::Marca},
      {balToledo, ENQ, STX + "01,234" + CR, 1.234, Achado::Marca},
      {balToledo, ENQ, toledoA, 123.45, Achado::Marca},
      {balToledo2090, ENQ, "L1" + CR + STX + "0x00012345" + "00000" + CR, 12.345, Achado::Lugar},
      {balToledo2180, ENQ, toledo2180, 1.234, Achado::Marca},
      {balUrano, ENQ, "PESO L: 1,234kg", 1.234, Achado::Marca},
      {balLucasTec, ENQ, lucas + lucas + lucas + lucas, 1.234, Achado::Marca},
      {balMagna, "P", "\t 1,234 kg\r", 1.234, Achado::Marca},
      {balDigitron, ENQ, STX + "01234" + ETX, 12.34, Achado::Marca},
      {balMagellan, "W", STX + "01,234" + ETX, 1.234, Achado::Marca},
      // A long answer: the weight in characters 3 to 8, two decimals flagged in the ninth byte.
      {balMagellan, "W", "AB012345\x08" + std::string(12, ' '), 123.45, Achado::Lugar},
      {balUranoPOP, ENQ, "PESO L: 1,234kg", 1.234, Achado::Marca},
      {balLider, "", SOH + " 1.234E" + STX, 1.234, Achado::Marca},
      {balRinnert, ENQ, "+1,234" + ETX, 1.234, Achado::Marca},
      {balMuller, ENQ, "+1,234" + ETX, 1.234, Achado::Marca},
      {balSaturno, ENQ, "\xB0\xB1,\xB2\xB3\xB4" + CR, 1.234, Achado::Lugar},
      {balAFTS, ENQ, STX + "432,100", 1.234, Achado::Marca},
      {balLibratek, "", "ST,GS,  001.234\r\n", 1.234, Achado::Lugar},
      {balMicheletti, ENQ, STX + "AB001,234", 1.234, Achado::Lugar},
      {balAlfa, ENQ, "ABCD001234", 12.34, Achado::Lugar},
      {balToledo9091_8530_8540, ENQ, STX + "AB 001234", 1234, Achado::Marca},
      {balWeightechWT1000, ENQ, LF + "0" + std::string(17, ' ') + "001,234", 1.234, Achado::Marca},
      // The issue's frame: nine characters from the STX + 14.
      {balMarelCG62XL, ENQ, STX + std::string(13, 'A') + "1234.5678", 1234.5678, Achado::Marca},
      {balWeightechWT3000_ABS, ENQ, LF + "0      001,234  ", 1.234, Achado::Marca},
      // Weight 001234, tare 000000, status "a" (none of the codes) as the frame's third character.
      {balToledo2090N, ENQ, STX + "0a0001234000000" + ETX, 1.234, Achado::Marca},
      // Status "x" with no tare: unstable, whatever the weight.
      {balToledo2090N, ENQ, STX + "0x0001234000000" + ETX, -1, Achado::Marca},
      {balToledoBCS21, ENQ, STX + "S+01.234" + CR, 1.234, Achado::Marca},
      {balPrecision, "", STX + "S001234" + CR, 1.234, Achado::Marca},
      {balDigitron_UL, ENQ, "D0001234", 12.34, Achado::Lugar},
      {balLibratekWT3000IR, ENQ, wt3000, 1.234, Achado::Lugar},
      {balToledoTi420, ENQ, toledo2180, 1.234, Achado::Marca},
      {balWeightechWT27R_ETH, ENQ, "ST,kg,NT 01.234", 1.234, Achado::Lugar},
      {balCapital, ENQ, "E 1,234X\r", 1.234, Achado::Marca},
      {balMarte, ENQ + "D05", "AB001234XY", 1.234, Achado::Lugar},
      {balLenkeLK2500, "", STX + "0001234GS" + CR, 1.234, Achado::Marca},
      {balWeighTRUTest, "{RW}", "[1.234]", 1.234, Achado::Lugar},
      {balUranoUDC, EOT, "PESO L: 1,234kg", 1.234, Achado::Marca},
      {balSiciliano, ENQ, STX + "ABCD01,234XYZ" + ETX, 1.234, Achado::Marca},
      {balTrentin, ENQ, STX + "A0001234" + CR, 1.234, Achado::Marca},
      {balWeightechWT3000IR_ABS, ENQ, wt3000, 1.234, Achado::Lugar},
  };
  for (const QuadroModelo& m : modelos) {
    // A model's five readings at once, each on its own terminal.
    std::vector<std::future<std::pair<double, std::string>>> leituras;
    for (const std::string& antes : kAntesDoQuadro)
      leituras.push_back(std::async(std::launch::async, [&m, antes] { return LeComBytesAntes(m, antes); }));
    for (size_t i = 0; i < leituras.size(); ++i) {
      const auto [peso, fio] = leituras[i].get();
      const std::string antes = kAntesDoQuadro[i];
      SCOPED_TRACE(ModeloBALToStr(m.Modelo) + ", " + std::to_string(antes.size()) + " bytes before [" +
                   platform::BytesToHex(antes) + "]\n" + fio);
      if (antes.empty() || m.Como == Achado::Marca)
        EXPECT_DOUBLE_EQ(peso, m.Peso);
      else
        EXPECT_TRUE(peso == m.Peso || peso <= 0) << peso;
    }
  }
}

class ZUZiBALQuadroZeep : public testing::ServicoBALZeep {};

// The frames of the issue, as the POS reads them through the service's complete reading.
TEST_F(ZUZiBALQuadroZeep, TheCompleteReadingOfAFrameAfterOtherBytesIsItsWeight) {
  const std::string toledo2090N = STX + "0a0001234000000" + ETX;
  const std::string marel = STX + std::string(13, 'A') + "1234.5678";
  struct Leitura {
    TZUZiBALModelo Modelo;
    std::string Resposta, Peso;
  };
  const Leitura leituras[] = {
      {balToledo2090N, std::string(1, '\0') + toledo2090N, "1.234"},
      {balToledo2090N, CR + LF + toledo2090N, "1.234"},
      {balToledo2090N, std::string("\0\xFE\x23\x7E", 4) + toledo2090N, "1.234"},
      {balMarelCG62XL, std::string(1, '\0') + marel, "1234.5678"},
      {balMarelCG62XL, std::string(2, '\0') + marel, "1234.5678"},
      {balMarelCG62XL, std::string(4, '\0') + marel, "1234.5678"},
  };
  std::vector<std::unique_ptr<test::ScriptedPtyDevice>> balancas;
  std::vector<std::string> argumentos{Wsdl()};
  std::string esperado;
  for (const Leitura& l : leituras) {
    balancas.push_back(
        std::make_unique<test::ScriptedPtyDevice>(std::map<std::string, std::string>{{ENQ, l.Resposta}}));
    argumentos.push_back(ModeloBALToStr(l.Modelo) + "=" + balancas.back()->slave());
    esperado += ModeloBALToStr(l.Modelo) + " 1 " + l.Peso + "\n";
  }
  auto r = testing::RodaClienteZeep(dir_, testing::kLeiturasCompletasZeep, argumentos);
  EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  std::string fios;
  for (const auto& b : balancas) fios += b->WireHex() + "\n";
  EXPECT_EQ(r.Out, esperado) << fios;
}

// The callback mode as the POS starts it: the scale sends its 2090N frame by itself, each
// time after a line end, and the POS is posted the frame's weight.
TEST_F(ZUZiBALQuadroZeep, TheCallbackModePostsTheWeightOfFramesThatComeAfterALineEnd) {
  test::PtyPeer balanca;
  test::CallbackListener pos;
  // A reference weight above 0: no tare goes out, and only frames reach the terminal.
  const std::string corpo = R"PY(s = client.bind("IVexollBALWSservice", "IVexollBALWSPort")
print(s.BAL_AtivarComCallBack("balToledo2090N", cfg_device(sys.argv[2]), sys.argv[3], "0,500"))
)PY";
  auto r = testing::RodaClienteZeep(dir_, corpo, {Wsdl(), balanca.slave(), pos.Url()});
  EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  EXPECT_EQ(r.Out, "1\n");
  // The monitor reads every 200 ms; a frame every 150 ms until the POS is posted (a hang guard).
  for (int i = 0; i < test::Escalado(200) && pos.Posts().empty(); ++i) {
    balanca.Write(CR + LF + STX + "0a0001234000000" + ETX);
    std::this_thread::sleep_for(150ms);
  }
  const auto posts = pos.WaitFor(1, 5s);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].Body, "{\"Leitura\":\"1,234\"}");
}

// A Toledo scale that once flagged two decimals keeps them for the POS's later readings on the
// same activation: its frames in format C are then read with two decimals.
TEST_F(ZUZiBALQuadroZeep, AToledoFlaggedForTwoDecimalsKeepsThemForTheNextReadings) {
  test::PtyPeer peer;
  const std::string respostas[] = {STX + "12345" + CR, STX + "X012345(" + std::string(12, ' ') + CR,
                                   STX + "12345" + CR};
  std::thread balanca([&] {
    for (const std::string& r : respostas) {
      if (peer.Read(1, 30000) != ENQ) return;  // hang guard
      peer.Write(r);
    }
  });
  const std::string corpo = R"PY(s = client.bind("IVexollBALWSservice", "IVexollBALWSPort")
s.BAL_SetModelo("balToledo")
s.BAL_SetPorta(sys.argv[2])
print(s.BAL_Ativar(), s.BAL_LePeso(3000), s.BAL_LePeso(3000), s.BAL_LePeso(3000), s.BAL_Desativar())
)PY";
  auto r = testing::RodaClienteZeep(dir_, corpo, {Wsdl(), peer.slave()});
  balanca.join();
  EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  EXPECT_EQ(r.Out, "1 12.345 123.45 123.45 1\n");
}

}  // namespace
}  // namespace vx::devices
