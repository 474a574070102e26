// A scale's weight is its whole frame. Each model's frame admits every weight its field can
// carry (Saturno's nine characters, the Weightech records without their LF, a Micheletti
// frame shorter than ten characters); a frame the line brings in pieces is read once it is
// whole, within the read's wait; a frame the wait ends on before it is whole is never a
// weight.
//
// The property runs over every model of the kit's fake scale read through the driver's own
// reading of one answer: the frames of weights at each field's edge and of the states, split
// at every byte into two reads, and split at seeded random places into up to five reads; each
// must read the frame's weight. Every first piece of a frame that the wait ends on must read
// 0 or a code (or the frame's own weight, when the piece holds the whole frame). The reference is the frame the fake writes from the scale's protocol, its weight a
// decimal (grams over 1000 for the kilogram fields). The five models that read their answers
// their own way (several answers ended by CR, what is waiting, the port's packet) meet the same
// property on pseudo-terminals, through their own reading. The POS's complete reading of the
// issue's frames runs over SOAP on pseudo-terminals, the scale sending its frame in two
// writes.
//
// VX_TEST_BALANCA_CASOS sets the random splits per model (default 200, and 20 for the five on
// pseudo-terminals), VX_TEST_BALANCA_SEMENTE the seed (default a fixed one).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <thread>

#include "devices/channel/device.h"
#include "devices/cliente_zeep.h"
#include "devices/scale/bal_modelos.h"
#include "devices/scale/balanca_porta.h"
#include "devices/scale/bytes_balanca.h"
#include "devices/scale/servico_bal_zeep.h"
#include "devices/scale/zuzi_bal.h"
#include "platform/decimal.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "support/escala_tempo.h"
#include "support/fake_balanca.h"
#include "support/paths.h"
#include "support/pty_peer.h"
#include "support/test_support.h"

namespace vx::devices {
namespace {

TZUZiBALModelo ModeloInteiro(const std::string& nome) {
  for (int32_t i = 0; i < kNumModelosBAL; ++i)
    if (ModeloBALToStr(static_cast<TZUZiBALModelo>(i)) == nome) return static_cast<TZUZiBALModelo>(i);
  throw std::invalid_argument("no scale model " + nome);
}

uint64_t AmbienteInteiro(const char* nome, uint64_t padrao) {
  const char* v = std::getenv(nome);
  return v && *v ? std::strtoull(v, nullptr, 10) : padrao;
}

double Kg(const char* texto) { return platform::Decimal::Parse(texto).ToDouble(); }

// A scale on a hook channel whose reads give the pieces in turn; once they are all given, a
// read fails as a read the wait ended on does.
class BalancaEmPedacos {
 public:
  explicit BalancaEmPedacos(TZUZiBALModelo modelo) : bal_(testing::Balanca(modelo, "DLL1")) {
    bal_->Device().SetHookEnviaString([](const std::string&) {});
    bal_->Device().SetHookLeString([this](int32_t, int32_t, std::string& parte) {
      if (pedacos_.empty()) throw platform::Exception("Tempo de leitura esgotado");
      parte = pedacos_.front();
      pedacos_.pop_front();
    });
    bal_->Ativar();
  }
  // One answer read as the driver reads it (its LeSerial), with the wait given.
  double Le(const std::vector<std::string>& pedacos, int32_t espera = 1000) {
    pedacos_.assign(pedacos.begin(), pedacos.end());
    bal_->BAL().LeSerial(espera);
    return bal_->UltimoPesoLido();
  }

 private:
  std::unique_ptr<TZUZiBAL> bal_;
  std::deque<std::string> pedacos_;
};

// A frame cut at seeded places into at most five pieces.
std::vector<std::string> PedacosAleatorios(const std::string& bytes, std::mt19937_64& gerador) {
  std::vector<std::string> pedacos;
  for (size_t inicio = 0; inicio < bytes.size();) {
    const size_t n = pedacos.size() == 4 ? bytes.size() - inicio
                                         : std::uniform_int_distribution<size_t>(1, bytes.size() - inicio)(gerador);
    pedacos.push_back(bytes.substr(inicio, n));
    inicio += n;
  }
  return pedacos;
}

std::string DescrevePedacos(const std::vector<std::string>& pedacos) {
  std::string d;
  for (const std::string& p : pedacos) d += (d.empty() ? "[" : " | [") + platform::BytesToHex(p) + "]";
  return d;
}

// The models read through the driver's reading of one answer. LucasTec, Toledo 2180 and Ti420
// read several answers ended by CR; Weigh TRU-Test takes what is waiting; Trentin reads its
// port's packet: these five are read on pseudo-terminals (below).
bool LeUmaResposta(const std::string& modelo) {
  for (const char* fora : {"balLucasTec", "balToledo2180", "balToledoTi420", "balWeighTRUTest", "balTrentin"})
    if (modelo == fora) return false;
  return true;
}

// The frames of a model: weights at its field's edge and inside it, in every form the scale
// sends, and its states.
std::vector<test::QuadroBalanca> QuadrosDoModelo(const std::string& modelo) {
  const int64_t maior = test::MaiorPesoBalancaFalsa(modelo);
  std::vector<test::QuadroBalanca> quadros;
  for (const int64_t g : {int64_t{0}, int64_t{1}, int64_t{500}, int64_t{1234}, maior / 10, maior / 7, maior - 1, maior})
    for (const uint32_t v : {0u, 1u, 4u, 8u, 0x15u, 0x40u, 0x100u, 0x200u, 0x300u, 0x400u})
      quadros.push_back(test::QuadroPesoBalanca(modelo, g, v));
  for (const auto& e : test::QuadrosEstadoBalanca(modelo)) quadros.push_back(e);
  return quadros;
}

// A frame's piece that is a whole answer of its own: a Micheletti frame shorter than ten
// characters is read as it came, so the ten-character frame's first pieces of four characters
// or more are the answers of other weights.
bool PedacoEhRespostaInteira(const std::string& modelo, const std::string& pedaco) {
  return modelo == "balMicheletti" && pedaco.size() >= 4;
}

TEST(ZUZiBALQuadroInteiro, AFrameSplitAtEveryByteIsReadWhole) {
  for (const std::string& modelo : test::ModelosBalancaFalsa()) {
    if (!LeUmaResposta(modelo)) continue;
    SCOPED_TRACE(modelo);
    BalancaEmPedacos bal(ModeloInteiro(modelo));
    size_t falhas = 0;
    for (const auto& q : QuadrosDoModelo(modelo)) {
      for (size_t k = 1; k < q.Bytes.size() && falhas < 3; ++k) {
        const std::vector<std::string> pedacos{q.Bytes.substr(0, k), q.Bytes.substr(k)};
        const double lido = bal.Le(pedacos);
        if (lido != q.Peso) {
          ++falhas;
          ADD_FAILURE() << modelo << " read " << lido << " for " << q.Peso << " from " << DescrevePedacos(pedacos);
        }
      }
      if (falhas >= 3) break;
    }
  }
}

TEST(ZUZiBALQuadroInteiro, AFrameInSeededRandomPiecesIsReadWhole) {
  const uint64_t semente = AmbienteInteiro("VX_TEST_BALANCA_SEMENTE", 0x5CA1E5);
  const uint64_t casos = AmbienteInteiro("VX_TEST_BALANCA_CASOS", 200);
  for (const std::string& modelo : test::ModelosBalancaFalsa()) {
    if (!LeUmaResposta(modelo)) continue;
    BalancaEmPedacos bal(ModeloInteiro(modelo));
    std::mt19937_64 gerador(semente);
    const int64_t maior = test::MaiorPesoBalancaFalsa(modelo);
    for (uint64_t i = 0; i < casos; ++i) {
      const int64_t g = std::uniform_int_distribution<int64_t>(0, maior)(gerador);
      const auto q = test::QuadroPesoBalanca(modelo, g, static_cast<uint32_t>(gerador()));
      const std::vector<std::string> pedacos = PedacosAleatorios(q.Bytes, gerador);
      const double lido = bal.Le(pedacos);
      ASSERT_EQ(lido, q.Peso) << modelo << " from " << DescrevePedacos(pedacos) << ", seed " << semente;
    }
  }
}

TEST(ZUZiBALQuadroInteiro, AFrameTheWaitEndsOnBeforeItIsWholeIsNoWeight) {
  for (const std::string& modelo : test::ModelosBalancaFalsa()) {
    if (!LeUmaResposta(modelo)) continue;
    SCOPED_TRACE(modelo);
    BalancaEmPedacos bal(ModeloInteiro(modelo));
    size_t falhas = 0;
    for (const auto& q : QuadrosDoModelo(modelo)) {
      for (size_t k = 1; k < q.Bytes.size() && falhas < 3; ++k) {
        const std::string pedaco = q.Bytes.substr(0, k);
        if (PedacoEhRespostaInteira(modelo, pedaco)) continue;
        // A piece that already holds the whole frame (all but a line end after it) reads its
        // weight.
        const double lido = bal.Le({pedaco});
        if (!(lido == 0 || test::CodigoBalanca(lido) || lido == q.Peso)) {
          ++falhas;
          ADD_FAILURE() << modelo << " read " << lido << " from the piece [" << platform::BytesToHex(pedaco)
                        << "] of a frame of " << q.Peso;
        }
      }
      if (falhas >= 3) break;
    }
  }
}

// --- The models that read through a loop of their own -----------------------------------------
//
// LucasTec, Toledo 2180 and Ti420 read several answers ended by CR, Weigh TRU-Test takes what
// is waiting and Trentin reads its port's packet: each is read on a pseudo-terminal through its
// own reading (the driver's LeSerial on a serial port), the scale writing its pieces in separate
// writes a pause apart. A model that reads several answers gets each of them in the same pieces,
// an answer's last piece and the next one's first in one write, as a line brings them; the first
// piece a wait ends on comes after the model's other answers, whole. The pieces take real time,
// so the random splits default to 20 per model here (VX_TEST_BALANCA_CASOS sets both).

// The answers a model's reading takes for one weight.
size_t RespostasDaLeituraPropria(const std::string& modelo) {
  if (modelo == "balLucasTec") return 4;
  if (modelo == "balToledo2180" || modelo == "balToledoTi420") return 5;
  return 1;
}

// The pause between two writes of the scale: long enough for the reading to take the first
// piece on its own on an idle machine (on a busy one the pieces may come together, which only
// makes the case an easier one).
constexpr std::chrono::milliseconds kPausaEntrePedacosLinha{3};

class BalancaLinhaEmPedacos {
 public:
  explicit BalancaLinhaEmPedacos(const std::string& modelo)
      : respostas_(RespostasDaLeituraPropria(modelo)), bal_(testing::Balanca(ModeloInteiro(modelo), peer_.slave())) {
    bal_->Ativar();
  }
  // Every answer of one reading in the pieces given; the wait in milliseconds of each read.
  double Le(const std::vector<std::string>& pedacos, int32_t espera = 2000) {
    std::vector<std::string> escritas;
    for (size_t r = 0; r < respostas_; ++r)
      for (size_t i = 0; i < pedacos.size(); ++i)
        if (r > 0 && i == 0)
          escritas.back() += pedacos[i];
        else
          escritas.push_back(pedacos[i]);
    return Escreve(escritas, espera);
  }
  // The model's other answers whole, then the piece: the read's wait ends on it.
  double LePedaco(const std::string& quadro, const std::string& pedaco, int32_t espera = 10) {
    std::string tudo;
    for (size_t r = 1; r < respostas_; ++r) tudo += quadro;
    return Escreve({tudo + pedaco}, espera);
  }
  // After a reading that left pieces behind: they are let in and dropped.
  void Assenta() {
    std::this_thread::sleep_for(test::Escalado(std::chrono::milliseconds(20)));
    bal_->Device().Limpar();
  }
  size_t Respostas() const { return respostas_; }

 private:
  double Escreve(const std::vector<std::string>& escritas, int32_t espera) {
    bal_->Device().Limpar();
    peer_.Write(escritas.front());
    std::thread linha([&] {
      for (size_t i = 1; i < escritas.size(); ++i) {
        std::this_thread::sleep_for(test::Escalado(kPausaEntrePedacosLinha));
        peer_.Write(escritas[i]);
      }
    });
    bal_->BAL().LeSerial(espera);
    linha.join();
    return bal_->UltimoPesoLido();
  }

  test::PtyPeer peer_;
  size_t respostas_;
  std::unique_ptr<TZUZiBAL> bal_;
};

// The model's frames, each once.
std::vector<test::QuadroBalanca> QuadrosDistintosDoModelo(const std::string& modelo) {
  std::vector<test::QuadroBalanca> distintos;
  for (const auto& q : QuadrosDoModelo(modelo))
    if (std::none_of(distintos.begin(), distintos.end(), [&](const auto& d) { return d.Bytes == q.Bytes; }))
      distintos.push_back(q);
  return distintos;
}

std::string DescrevePedacosLinha(const BalancaLinhaEmPedacos& bal, const std::vector<std::string>& pedacos) {
  return DescrevePedacos(pedacos) +
         (bal.Respostas() > 1 ? " (each of the " + std::to_string(bal.Respostas()) + " answers)" : std::string());
}

void LinhaPartidaEmCadaByte(const std::string& modelo) {
  BalancaLinhaEmPedacos bal(modelo);
  size_t falhas = 0;
  for (const auto& q : QuadrosDistintosDoModelo(modelo)) {
    for (size_t k = 1; k < q.Bytes.size() && falhas < 3; ++k) {
      const std::vector<std::string> pedacos{q.Bytes.substr(0, k), q.Bytes.substr(k)};
      const double lido = bal.Le(pedacos);
      if (lido != q.Peso) {
        ++falhas;
        ADD_FAILURE() << modelo << " read " << lido << " for " << q.Peso << " from "
                      << DescrevePedacosLinha(bal, pedacos);
        bal.Assenta();
      }
    }
    if (falhas >= 3) break;
  }
}

void LinhaEmPedacosAleatorios(const std::string& modelo) {
  const uint64_t semente = AmbienteInteiro("VX_TEST_BALANCA_SEMENTE", 0x5CA1E5);
  const uint64_t casos = AmbienteInteiro("VX_TEST_BALANCA_CASOS", 20);
  BalancaLinhaEmPedacos bal(modelo);
  std::mt19937_64 gerador(semente);
  const int64_t maior = test::MaiorPesoBalancaFalsa(modelo);
  for (uint64_t i = 0; i < casos; ++i) {
    const int64_t g = std::uniform_int_distribution<int64_t>(0, maior)(gerador);
    const auto q = test::QuadroPesoBalanca(modelo, g, static_cast<uint32_t>(gerador()));
    const std::vector<std::string> pedacos = PedacosAleatorios(q.Bytes, gerador);
    const double lido = bal.Le(pedacos);
    ASSERT_EQ(lido, q.Peso) << modelo << " from " << DescrevePedacosLinha(bal, pedacos) << ", seed " << semente;
  }
}

void LinhaTerminaNoPrimeiroPedaco(const std::string& modelo) {
  BalancaLinhaEmPedacos bal(modelo);
  size_t falhas = 0;
  for (const auto& q : QuadrosDistintosDoModelo(modelo)) {
    for (size_t k = 1; k < q.Bytes.size() && falhas < 3; ++k) {
      const std::string pedaco = q.Bytes.substr(0, k);
      const double lido = bal.LePedaco(q.Bytes, pedaco);
      if (!(lido == 0 || test::CodigoBalanca(lido))) {
        ++falhas;
        ADD_FAILURE() << modelo << " read " << lido << " from the piece [" << platform::BytesToHex(pedaco)
                      << "] of a frame of " << q.Peso
                      << (bal.Respostas() > 1 ? ", after " + std::to_string(bal.Respostas() - 1) + " whole answers"
                                              : std::string());
      }
    }
    if (falhas >= 3) break;
  }
}

// One suite per model, so that ctest runs them side by side.
#define VX_BAL_LEITURA_PROPRIA(Suite, modelo)                                               \
  TEST(Suite, AFrameSplitAtEveryByteIsReadWhole) { LinhaPartidaEmCadaByte(modelo); }        \
  TEST(Suite, AFrameInSeededRandomPiecesIsReadWhole) { LinhaEmPedacosAleatorios(modelo); } \
  TEST(Suite, AFrameTheWaitEndsOnBeforeItIsWholeIsNoWeight) { LinhaTerminaNoPrimeiroPedaco(modelo); }

VX_BAL_LEITURA_PROPRIA(ZUZiBALQuadroInteiroLucasTec, "balLucasTec")
VX_BAL_LEITURA_PROPRIA(ZUZiBALQuadroInteiroToledo2180, "balToledo2180")
VX_BAL_LEITURA_PROPRIA(ZUZiBALQuadroInteiroToledoTi420, "balToledoTi420")
VX_BAL_LEITURA_PROPRIA(ZUZiBALQuadroInteiroWeighTRUTest, "balWeighTRUTest")
VX_BAL_LEITURA_PROPRIA(ZUZiBALQuadroInteiroTrentin, "balTrentin")

#undef VX_BAL_LEITURA_PROPRIA

// Every model of the fake scale is read by one of the two properties.
TEST(ZUZiBALQuadroInteiro, EveryModelIsReadByAProperty) {
  const std::vector<std::string> proprias{"balLucasTec", "balToledo2180", "balToledoTi420", "balWeighTRUTest",
                                          "balTrentin"};
  for (const std::string& modelo : test::ModelosBalancaFalsa())
    EXPECT_NE(LeUmaResposta(modelo), std::find(proprias.begin(), proprias.end(), modelo) != proprias.end()) << modelo;
}

// The issue's frames, each read in one piece and in the pieces the line brought them in.
struct CasoInteiro {
  TZUZiBALModelo Modelo;
  std::vector<std::string> Pedacos;
  const char* Peso;  // the Part's reading of the whole frame, as a decimal
};

const CasoInteiro kCasosInteiros[] = {
    // Saturno reads its first nine characters: one to five integer digits.
    {balSaturno, {"150,000\r"}, "150"},
    {balSaturno, {"123,456\r"}, "123.456"},
    {balSaturno, {"1234,567\r"}, "1234.567"},
    {balSaturno, {"0,500\r"}, "0.5"},
    {balSaturno, {"12,5\r"}, "12.5"},
    {balSaturno, {"99999,999\r\n"}, "99999.999"},
    // Split frames are assembled.
    {balLibratekWT3000IR, {"ST,GS,+29", "81.326 kg\r\n"}, "2981.326"},
    {balRinnert, {"+316", ".627"}, "316.627"},
    {balToledoBCS21, {STX + "S+64", ".869\r"}, "64.869"},
    {balMuller, {"+84.400", ETX}, "84.4"},
    // The Weightech records without an LF, and a Micheletti frame of nine characters.
    {balWeightechWT1000, {"0" + std::string(17, ' ') + "001,234"}, "1.234"},
    {balWeightechWT3000_ABS, {"0      001,234  "}, "1.234"},
    {balMicheletti, {"ABC01,234"}, "1.234"},
};

TEST(ZUZiBALQuadroInteiro, TheIssuesFramesReadTheirWholeWeight) {
  for (const CasoInteiro& c : kCasosInteiros) {
    BalancaEmPedacos bal(c.Modelo);
    EXPECT_EQ(bal.Le(c.Pedacos), Kg(c.Peso)) << ModeloBALToStr(c.Modelo) << " " << DescrevePedacos(c.Pedacos);
  }
}

// The POS's complete reading of the same frames: each scale on its own pseudo-terminal sends
// its pieces in separate writes, a pause between them.
class ZUZiBALQuadroInteiroZeep : public testing::ServicoBALZeep {};

class BalancaPtyEmPedacos {
 public:
  explicit BalancaPtyEmPedacos(std::vector<std::string> pedacos,
                               std::chrono::milliseconds pausa = std::chrono::milliseconds(150))
      : pedacos_(std::move(pedacos)), pausa_(pausa), thread_([this] { Serve(); }) {}
  ~BalancaPtyEmPedacos() {
    stop_ = true;
    thread_.join();
  }
  const std::string& slave() const { return peer_.slave(); }

 private:
  void Serve() {
    // Each request is answered with the frame in its pieces.
    while (!stop_) {
      if (peer_.ReadSome(10).empty()) continue;
      for (size_t i = 0; i < pedacos_.size() && !stop_; ++i) {
        if (i) std::this_thread::sleep_for(test::Escalado(pausa_));
        peer_.Write(pedacos_[i]);
      }
    }
  }

  test::PtyPeer peer_;
  std::vector<std::string> pedacos_;
  std::chrono::milliseconds pausa_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Each case's scale on its own pseudo-terminal, read through BAL_LePeso_Completo: every
// reading answers 1 and the case's weight.
void LeiturasCompletasEmPedacos(const std::string& wsdl, test::TempDir& dir, const std::vector<CasoInteiro>& casos,
                                std::chrono::milliseconds pausa = std::chrono::milliseconds(150)) {
  std::vector<std::unique_ptr<BalancaPtyEmPedacos>> balancas;
  std::vector<std::string> argumentos{wsdl};
  for (const CasoInteiro& c : casos) {
    balancas.push_back(std::make_unique<BalancaPtyEmPedacos>(c.Pedacos, pausa));
    argumentos.push_back(ModeloBALToStr(c.Modelo) + "=" + balancas.back()->slave());
  }
  auto r = testing::RodaClienteZeep(dir, testing::kLeiturasCompletasZeep, argumentos);
  ASSERT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  std::vector<std::string> linhas{""};
  for (const char ch : r.Out)
    if (ch == '\n')
      linhas.emplace_back();
    else
      linhas.back().push_back(ch);
  ASSERT_GE(linhas.size(), casos.size()) << r.Out;
  for (size_t i = 0; i < casos.size(); ++i) {
    const CasoInteiro& c = casos[i];
    const std::string esperado = ModeloBALToStr(c.Modelo) + " 1 ";
    ASSERT_EQ(linhas[i].rfind(esperado, 0), 0u) << linhas[i];
    EXPECT_EQ(std::strtod(linhas[i].c_str() + esperado.size(), nullptr), Kg(c.Peso))
        << linhas[i] << " from " << DescrevePedacos(c.Pedacos);
  }
}

TEST_F(ZUZiBALQuadroInteiroZeep, TheCompleteReadingReadsTheWholeFrame) {
  LeiturasCompletasEmPedacos(Wsdl(), dir_, {std::begin(kCasosInteiros), std::end(kCasosInteiros)});
}

// Weigh TRU-Test and Trentin read what came 200 ms after their request: the frame's rest comes
// after that, and is read within the reading's wait.
TEST_F(ZUZiBALQuadroInteiroZeep, TheModelsThatTakeWhatCameReadTheRestOfTheFrame) {
  LeiturasCompletasEmPedacos(Wsdl(), dir_,
                             {{balWeighTRUTest, {"[12", ".345]"}, "12.345"},
                              {balWeighTRUTest, {"[", "0012.345]"}, "12.345"},
                              {balTrentin, {STX + "A00", "12345" + CR}, "12.345"},
                              {balTrentin, {STX, "A0012345" + CR}, "12.345"}},
                             std::chrono::milliseconds(500));
}

// A garbled number in a frame (an exponent, a sign the field lacks) is read by the devices'
// strict number reader: the model's reading of a field that is no number (its status letter,
// 0 or a code), never the number a lenient reader would make of it.
const CasoInteiro kCasosEstritos[] = {
    {balLibratekWT3000IR, {"ST,GS,+001.5E+2  kg"}, "-9"},
    {balWeightechWT3000IR_ABS, {"ST,GS,+001.5E+2  kg"}, "0"},
    {balCapital, {"E 1.5e2X\r"}, "0"},
    {balFilizola, {STX + "1.5e2" + ETX}, "0"},
    {balMarelCG62XL, {STX + std::string(13, 'x') + "0001.5e02"}, "-9"},
    {balToledo9091_8530_8540, {STX + "AB -00123"}, "-9"},
    {balLider, {SOH + " 1e2E" + STX}, "0"},
    {balSaturno, {"1,5e2\r"}, "0"},
};

TEST(ZUZiBALLeituraEstrita, AGarbledNumberIsNeverAWeight) {
  for (const CasoInteiro& c : kCasosEstritos) {
    BalancaEmPedacos bal(c.Modelo);
    EXPECT_EQ(bal.Le(c.Pedacos), Kg(c.Peso)) << ModeloBALToStr(c.Modelo) << " " << DescrevePedacos(c.Pedacos);
  }
}

// Lider talks by itself (the pseudo-terminal's scale answers requests): left to the reading above.
TEST_F(ZUZiBALQuadroInteiroZeep, TheCompleteReadingOfAGarbledNumberIsNoWeight) {
  std::vector<CasoInteiro> casos;
  for (const CasoInteiro& c : kCasosEstritos)
    if (c.Modelo != balLider) casos.push_back(c);
  LeiturasCompletasEmPedacos(Wsdl(), dir_, casos);
}

// The Toledo price per kilogram as the POS wrote it: the price in cents, rounded to a whole
// number on the decimal (halves to the even cent, as the program rounds), in six digits, or
// refused with nothing sent. The reference works on the price as a count of 10^-casas units.
struct PrecoGerado {
  int64_t Unidades;
  int32_t Casas;
};

std::string TextoPreco(const PrecoGerado& p) {
  std::string d = std::to_string(p.Unidades < 0 ? -p.Unidades : p.Unidades);
  if (p.Casas > 0) {
    if (d.size() <= static_cast<size_t>(p.Casas)) d.insert(0, static_cast<size_t>(p.Casas) + 1 - d.size(), '0');
    d.insert(d.size() - static_cast<size_t>(p.Casas), 1, '.');
  }
  return (p.Unidades < 0 ? "-" : "") + d;
}

// The command the scale must get, or "" for a refusal.
std::string ComandoPrecoEsperado(const PrecoGerado& p) {
  if (p.Unidades < 0) return "";
  int64_t centavos = p.Unidades;
  for (int32_t c = p.Casas; c < 2; ++c) centavos *= 10;
  if (p.Casas > 2) {
    int64_t divisor = 1;
    for (int32_t c = 2; c < p.Casas; ++c) divisor *= 10;
    const int64_t resto = p.Unidades % divisor;
    centavos = p.Unidades / divisor;
    if (resto * 2 > divisor || (resto * 2 == divisor && centavos % 2 == 1)) ++centavos;
  }
  if (centavos > 999999) return "";
  char texto[24];
  std::snprintf(texto, sizeof texto, "%06lld", static_cast<long long>(centavos));
  return STX + texto + ETX;
}

TEST(ZUZiBALPrecoDecimal, ThePriceIsRoundedOnTheDecimalOrRefusedBeforeItsFirstByte) {
  const uint64_t semente = AmbienteInteiro("VX_TEST_BALANCA_SEMENTE", 0x5CA1E5);
  const uint64_t casos = AmbienteInteiro("VX_TEST_BALANCA_CASOS_PRECO", 6);
  std::vector<PrecoGerado> precos = {
      // Ties of a cent, each way, and the binary double's own ties (0.015 is 0.01499…).
      {5, 3}, {15, 3}, {25, 3}, {35, 3}, {2675, 3}, {12345, 3}, {150, 4}, {250, 4}, {1, 4}, {14, 3}, {16, 3},
      // The field's edge: 9 999.99 is the largest price, 9 999.995 rounds past it.
      {999999, 2}, {1000000, 2}, {9999994, 3}, {9999995, 3}, {9999, 0}, {10000, 0}, {0, 0},
      // Many digits: a double holds 9 999.994999999999 as 9 999.995.
      {9999994999999999, 12}, {-1, 2}};
  std::mt19937_64 gerador(semente);
  for (uint64_t i = 0; i < casos; ++i) {
    const int32_t c = std::uniform_int_distribution<int32_t>(0, 6)(gerador);
    int64_t maior = 1;
    for (int32_t k = 0; k < c + 4; ++k) maior *= 10;
    precos.push_back({std::uniform_int_distribution<int64_t>(0, maior * 2)(gerador), c});
  }
  for (const PrecoGerado& p : precos) {
    const std::string texto = TextoPreco(p), esperado = ComandoPrecoEsperado(p);
    SCOPED_TRACE(texto + ", seed " + std::to_string(semente));
    auto bal = testing::Balanca(balToledo, "DLL1");
    std::string enviado;
    bal->Device().SetHookEnviaString([&](const std::string& b) { enviado += b; });
    // The scale acknowledges the command it got (and has nothing to give before it).
    bal->Device().SetHookLeString([&](int32_t, int32_t, std::string& parte) {
      if (!enviado.empty()) parte = "\x06";
    });
    bool aceito = false;
    try {
      aceito = bal->EnviarPrecoKg(platform::Decimal::Parse(texto), 100);
    } catch (const std::exception& e) {
      EXPECT_EQ(esperado, "") << e.what();
      EXPECT_NE(std::string(e.what()).find("Preço por quilo fora do que a balança aceita"), std::string::npos);
    }
    EXPECT_EQ(platform::BytesToHex(enviado), platform::BytesToHex(esperado));
    EXPECT_EQ(aceito, !esperado.empty());
  }
}

// The scale drivers write no number of their own and read none by another reader: every
// number for a device goes through the one writer (devices/numero_campo.h), every number of an
// answer through the one reader (devices/numero_lido.h). A new formatting or reading in a
// driver fails here, naming its file and line. (The drivers' log lines write their reading in
// the general float format, FloatToStr, which reaches no device.)
TEST(ZUZiBALFonte, TheDriversFormatAndReadNumbersOnlyThroughTheOneWriterAndReader) {
  const std::regex proibido(
      R"((FormatFloat|FormatCurr|std::round|llround|lround|snprintf|sprintf|std::to_string|StrToFloat|StrToInt(?:64)?|StrToCurr|TryDecimalToInt(?:64)?|strto[dlf]|std::sto[dilf])\s*\()");
  size_t arquivos = 0;
  for (const auto& entrada : std::filesystem::directory_iterator(VX_SOURCE_DIR + "/src/devices/scale")) {
    const std::string nome = entrada.path().filename().string();
    if (entrada.path().extension() != ".cpp" || nome == "vexoll_bal_ws.cpp") continue;
    ++arquivos;
    std::ifstream fonte(entrada.path());
    std::string linha;
    for (int n = 1; std::getline(fonte, linha); ++n)
      EXPECT_FALSE(std::regex_search(linha, proibido)) << nome << ":" << n << ": " << linha;
  }
  EXPECT_GE(arquivos, 4u);
  // The service writes its weights through the writer too (its log of the port's settings
  // aside).
  std::ifstream servico(VX_SOURCE_DIR + "/src/devices/scale/vexoll_bal_ws.cpp");
  std::string linha;
  for (int n = 1; std::getline(servico, linha); ++n)
    EXPECT_EQ(linha.find("FormatFloat("), std::string::npos) << "vexoll_bal_ws.cpp:" << n << ": " << linha;
}

}  // namespace
}  // namespace vx::devices
