// A scale's frame is found by its start mark or, where it has none (or the line may bring the
// mark alone), by its shape: what the line brings before or after a frame never makes another
// weight of it. The POS's complete readings of frames with a digit before or after them, and a
// property over every model of the kit's fake scale: seeded random bytes (digits, separators,
// line ends, marks, noise) before and after a frame, and bytes that hold no frame; the reading
// is the frame's weight, or 0 or a code, never another number.
//
// VX_TEST_BALANCA_CASOS sets the random cases per model (default 300), VX_TEST_BALANCA_SEMENTE
// the seed (default a fixed one); VX_TEST_BALANCA_RUIDO the longest noise (default 8 bytes).
#include <cstdlib>
#include <filesystem>
#include <random>
#include <regex>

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
#include "support/fake_balanca.h"
#include "support/pty_peer.h"
#include "support/test_support.h"

namespace vx::devices {
namespace {

TZUZiBALModelo ModeloPorNomeForma(const std::string& nome) {
  for (int32_t i = 0; i < kNumModelosBAL; ++i)
    if (ModeloBALToStr(static_cast<TZUZiBALModelo>(i)) == nome) return static_cast<TZUZiBALModelo>(i);
  throw std::invalid_argument("no scale model " + nome);
}

std::vector<std::string> DivideForma(const std::string& texto, char separador) {
  std::vector<std::string> partes{""};
  for (const char c : texto)
    if (c == separador)
      partes.emplace_back();
    else
      partes.back() += c;
  return partes;
}

uint64_t AmbienteForma(const char* nome, uint64_t padrao) {
  const char* v = std::getenv(nome);
  return v && *v ? std::strtoull(v, nullptr, 10) : padrao;
}

class ZUZiBALFormaZeep : public testing::ServicoBALZeep {};

// The POS reads each scale once through BAL_LePeso_Completo; each scale answers its request
// with a digit (or a previous frame's remains) before or after its frame.
TEST_F(ZUZiBALFormaZeep, BytesAroundAFrameNeverMakeAnotherWeight) {
  const auto saturno = test::QuadroPesoBalanca("balSaturno", 1234);
  const auto michel = test::QuadroPesoBalanca("balMicheletti", 1234);
  const auto tru = test::QuadroPesoBalanca("balWeighTRUTest", 12345);
  ASSERT_EQ(saturno.Bytes, "01,234\r");
  ASSERT_EQ(tru.Bytes, "[0012.345]");
  struct CasoForma {
    std::string Modelo, Pedido, Resposta;
    double Peso;  // the frame's weight; a reading may also refuse the answer (0 or a code)
  };
  const CasoForma casos[] = {
      // Digits before Saturno's field are its own: the scale's nine characters are one number.
      {"balSaturno", saturno.Pedido, "7" + saturno.Bytes, 701.234},
      {"balSaturno", saturno.Pedido, "77" + saturno.Bytes, 7701.234},
      {"balSaturno", saturno.Pedido, "\x02" + saturno.Bytes, 1.234},
      {"balSaturno", saturno.Pedido, saturno.Bytes + "7", 1.234},
      {"balWeighTRUTest", tru.Pedido, "7" + tru.Bytes, 12.345},
      {"balWeighTRUTest", tru.Pedido, tru.Bytes + "7", 12.345},
      {"balMicheletti", michel.Pedido, "7777777777" + michel.Bytes, 1.234},
      {"balMicheletti", michel.Pedido, michel.Bytes + "7", 1.234},
      // A normal weighing of each stays what it was.
      {"balSaturno", saturno.Pedido, saturno.Bytes, 1.234},
      {"balWeighTRUTest", tru.Pedido, tru.Bytes, 12.345},
      {"balMicheletti", michel.Pedido, michel.Bytes, 1.234},
  };
  std::vector<std::unique_ptr<test::ScriptedPtyDevice>> balancas;
  std::vector<std::string> argumentos{Wsdl()};
  for (const CasoForma& c : casos) {
    balancas.push_back(
        std::make_unique<test::ScriptedPtyDevice>(std::map<std::string, std::string>{{c.Pedido, c.Resposta}}));
    argumentos.push_back(c.Modelo + "=" + balancas.back()->slave());
  }
  auto r = testing::RodaClienteZeep(dir_, testing::kLeiturasCompletasZeep, argumentos);
  ASSERT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  const auto linhas = DivideForma(r.Out, '\n');
  ASSERT_GE(linhas.size(), std::size(casos)) << r.Out;
  for (size_t i = 0; i < std::size(casos); ++i) {
    const CasoForma& c = casos[i];
    SCOPED_TRACE(c.Modelo + " answering [" + platform::BytesToHex(c.Resposta) + "]\n" + balancas[i]->WireHex());
    const auto campos = DivideForma(linhas[i], ' ');
    ASSERT_EQ(campos.size(), 3u) << linhas[i];
    EXPECT_EQ(campos[1], "1") << linhas[i];
    const double peso = std::strtod(campos[2].c_str(), nullptr);
    const bool normal = c.Resposta == test::QuadroPesoBalanca(c.Modelo, c.Modelo == "balWeighTRUTest" ? 12345 : 1234).Bytes;
    if (normal)
      EXPECT_DOUBLE_EQ(peso, c.Peso);
    else
      EXPECT_TRUE(peso == c.Peso || peso == 0 || test::CodigoBalanca(peso)) << "another weight: " << peso;
  }
}

// One reading of an answer, as every answer the scale sends is read (the component's door to
// its driver's interpretation), on a scale of the model that nobody activated.
class LeitorModeloForma {
 public:
  explicit LeitorModeloForma(const std::string& modelo) : bal_(testing::Balanca(ModeloPorNomeForma(modelo), "")) {}
  // A reading turns what the interpretation raises into -9, as the driver's LeSerial does.
  double Le(const std::string& resposta) {
    try {
      return bal_->InterpretarRepostaPeso(resposta);
    } catch (const std::exception&) {
      return -9;
    }
  }

 private:
  std::unique_ptr<TZUZiBAL> bal_;
};

// The bytes before and after a frame that are no noise but part of the frame as the Part reads
// it: digits before a Saturno field (its nine characters are one number); anything
// before a Weightech record sent without its LF (the record is then the whole answer, and an
// LF before it would start another one); anything after a Micheletti frame shorter than ten
// characters (its first ten are the frame).
bool RuidoFazParteDoQuadro(const std::string& modelo, const std::string& antes, const std::string& quadro,
                           const std::string& depois) {
  if (modelo == "balSaturno") {
    // Noise that holds a frame of its own (digits, a separator, digits, a line end) is a
    // weighing the line brought.
    static const std::regex kQuadroNoRuido("[0-9\\xB0-\\xB9][.,][0-9\\xB0-\\xB9][^\\r\\n]*[\\r\\n]");
    if (std::regex_search(antes, kQuadroNoRuido) || std::regex_search(depois, kQuadroNoRuido)) return true;
    // After the noise's last line end, a digit starts a frame of its own that the frame's
    // line end closes ("7E" before it is the weight 7 and its status).
    const size_t fim = antes.find_last_of("\r\n]");
    for (size_t i = fim == std::string::npos ? 0 : fim + 1; i < antes.size(); ++i) {
      const auto c = static_cast<unsigned char>(antes[i]);
      if ((c >= '0' && c <= '9') || (c >= 0xB0 && c <= 0xB9)) return true;
    }
    return false;
  }
  if ((modelo == "balWeightechWT1000" || modelo == "balWeightechWT3000_ABS") && quadro[0] != '\n')
    return !antes.empty();
  if (modelo == "balMicheletti" && quadro.size() < 10) return !depois.empty();
  return false;
}

// The invariant: the frame's weight (or code), or 0, or a code; never another number.
::testing::AssertionResult PesoOuRecusaForma(double lido, double verdadeiro) {
  if (lido == verdadeiro || lido == 0 || test::CodigoBalanca(lido)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "read " << lido << " from a frame of " << verdadeiro;
}

std::string DescreveCasoForma(const std::string& modelo, const std::string& antes, const std::string& quadro,
                 const std::string& depois, uint64_t semente) {
  return modelo + ": [" + platform::BytesToHex(antes) + "] + frame [" + platform::BytesToHex(quadro) + "] + [" +
         platform::BytesToHex(depois) + "], seed " + std::to_string(semente);
}

TEST(ZUZiBALFormaQuadro, NoiseAroundAFrameIsTheFramesWeightOrARefusal) {
  const uint64_t semente = AmbienteForma("VX_TEST_BALANCA_SEMENTE", 0x5CA1E5);
  const uint64_t casos = AmbienteForma("VX_TEST_BALANCA_CASOS", 300);
  const size_t ruido = AmbienteForma("VX_TEST_BALANCA_RUIDO", 8);
  const std::string& alfabeto = test::AlfabetoRuidoBalanca();
  const std::vector<std::string> curtos = test::RuidosAte(alfabeto, 2);
  for (const std::string& modelo : test::ModelosBalancaFalsa()) {
    LeitorModeloForma leitor(modelo);
    std::mt19937_64 gerador(semente);
    const int64_t maior = test::MaiorPesoBalancaFalsa(modelo);
    // The frames of a few weights whose every digit counts, and the states.
    std::vector<test::QuadroBalanca> quadros;
    for (const int64_t g : {int64_t{0}, int64_t{1234}, maior, maior / 7})
      for (uint32_t v = 0; v < 4; ++v) quadros.push_back(test::QuadroPesoBalanca(modelo, g, v * 0x15));
    for (const auto& e : test::QuadrosEstadoBalanca(modelo)) quadros.push_back(e);
    // A model stops at its third failure: each is printed with its case and seed.
    size_t falhas = 0;
    auto confere = [&](const std::string& antes, const test::QuadroBalanca& q, const std::string& depois) {
      if (RuidoFazParteDoQuadro(modelo, antes, q.Bytes, depois)) return true;
      const double lido = leitor.Le(antes + q.Bytes + depois);
      const auto r = antes.empty() && depois.empty()
                         ? (lido == q.Peso ? ::testing::AssertionSuccess()
                                           : ::testing::AssertionFailure() << "read " << lido << " for " << q.Peso)
                         : PesoOuRecusaForma(lido, q.Peso);
      if (!r) {
        ++falhas;
        ADD_FAILURE() << r.message() << "\n" << DescreveCasoForma(modelo, antes, q.Bytes, depois, semente);
      }
      return falhas < 3;
    };
    // Exhaustive to two bytes on either side, one byte on both.
    for (const auto& q : quadros) {
      for (const std::string& r : curtos) {
        bool segue = confere(r, q, "") && confere("", q, r);
        if (r.size() == 1)
          for (const char c : alfabeto) segue = segue && confere(r, q, std::string(1, c));
        if (!segue) break;
      }
      if (falhas >= 3) break;
    }
    // Seeded random weights, forms and noise beyond.
    for (uint64_t i = 0; i < casos && falhas < 3; ++i) {
      const int64_t g = std::uniform_int_distribution<int64_t>(0, maior)(gerador);
      const auto q = test::QuadroPesoBalanca(modelo, g, static_cast<uint32_t>(gerador()));
      confere(test::RuidoAleatorio(gerador, alfabeto, ruido), q, test::RuidoAleatorio(gerador, alfabeto, ruido));
    }
  }
}

// Bytes that hold no frame of the model (no frame's end among them for the scales that end
// their frames, too few or too many for the fixed ones) are never a weight.
TEST(ZUZiBALFormaQuadro, BytesThatHoldNoFrameAreNoWeight) {
  const uint64_t semente = AmbienteForma("VX_TEST_BALANCA_SEMENTE", 0x5CA1E5);
  const uint64_t casos = AmbienteForma("VX_TEST_BALANCA_CASOS", 300);
  const size_t ruido = AmbienteForma("VX_TEST_BALANCA_RUIDO", 8);
  struct SemQuadro {
    std::string Modelo;
    std::string Alfabeto;  // what the noise is drawn from: the model's frame cannot end in it
  };
  // Saturno ends its frames with CR or LF (or the texts "[CR]", "[LF]", whose "]" is left out); Weigh
  // TRU-Test with "]". Micheletti's frame is its first ten characters, or the whole answer
  // when shorter: noise of more than ten.
  const SemQuadro modelos[] = {
      {"balSaturno", "0123456789,.\x02\x03[EIOUNS- \xB0\xB5\xFE"},
      {"balWeighTRUTest", "0123456789,.\r\n\x02\x03[EIOU- \xB5\xFE"},
      {"balMicheletti", std::string("0123456789,.\r\n\x02\x03[]EIOU- \xB5\xFE\0", 25)},
  };
  for (const SemQuadro& m : modelos) {
    LeitorModeloForma leitor(m.Modelo);
    std::mt19937_64 gerador(semente);
    for (const std::string& r : test::RuidosAte(m.Alfabeto.substr(0, 10) + ",\r]", 3)) {
      if (m.Modelo != "balMicheletti" && (r.find(m.Modelo == "balSaturno" ? '\r' : ']') != std::string::npos))
        continue;
      const double lido = leitor.Le(r);
      ASSERT_TRUE(lido == 0 || test::CodigoBalanca(lido)) << m.Modelo << " read " << lido << " from ["
                                                           << platform::BytesToHex(r) << "]";
    }
    for (uint64_t i = 0; i < casos; ++i) {
      std::string r = test::RuidoAleatorio(gerador, m.Alfabeto, ruido + 12);
      if (m.Modelo == "balMicheletti" && r.size() <= 10) r.append(11 - r.size(), '0');
      const double lido = leitor.Le(r);
      ASSERT_TRUE(lido == 0 || test::CodigoBalanca(lido))
          << m.Modelo << " read " << lido << " from [" << platform::BytesToHex(r) << "], seed " << semente;
    }
  }
}

// The same property as the POS meets it: seeded random bytes around the frame of every model
// that answers a request, read through BAL_LePeso_Completo from a zeep client, each scale on
// its own pseudo-terminal. The scales that read several answers per weight (LucasTec, Toledo
// 2180 and Ti420) and those that talk by themselves are left to the reading above.
// VX_TEST_BALANCA_CASOS_SOAP sets the readings per model (default 1).
TEST_F(ZUZiBALFormaZeep, SeededNoiseAroundEveryModelsFrameThroughTheCompleteReading) {
  const uint64_t semente = AmbienteForma("VX_TEST_BALANCA_SEMENTE", 0x5CA1E5);
  const uint64_t casos = AmbienteForma("VX_TEST_BALANCA_CASOS_SOAP", 1);
  const size_t ruido = AmbienteForma("VX_TEST_BALANCA_RUIDO", 8);
  std::mt19937_64 gerador(semente);
  struct Leitura {
    std::string Modelo, Resposta;
    test::QuadroBalanca Quadro;
    std::string Antes, Depois;
  };
  std::vector<Leitura> leituras;
  for (const std::string& modelo : test::ModelosBalancaFalsa()) {
    if (modelo == "balLucasTec" || modelo == "balToledo2180" || modelo == "balToledoTi420") continue;
    for (uint64_t i = 0; i < casos; ++i) {
      const int64_t g = std::uniform_int_distribution<int64_t>(0, test::MaiorPesoBalancaFalsa(modelo))(gerador);
      const auto q = test::QuadroPesoBalanca(modelo, g, static_cast<uint32_t>(gerador()));
      if (q.Pedido.empty()) break;
      const std::string antes = test::RuidoAleatorio(gerador, test::AlfabetoRuidoBalanca(), ruido);
      const std::string depois = test::RuidoAleatorio(gerador, test::AlfabetoRuidoBalanca(), ruido);
      if (RuidoFazParteDoQuadro(modelo, antes, q.Bytes, depois)) continue;
      leituras.push_back({modelo, antes + q.Bytes + depois, q, antes, depois});
    }
  }
  std::vector<std::unique_ptr<test::ScriptedPtyDevice>> balancas;
  std::vector<std::string> argumentos{Wsdl()};
  for (const Leitura& l : leituras) {
    balancas.push_back(std::make_unique<test::ScriptedPtyDevice>(
        std::map<std::string, std::string>{{l.Quadro.Pedido, l.Resposta}}));
    argumentos.push_back(l.Modelo + "=" + balancas.back()->slave());
  }
  auto r = testing::RodaClienteZeep(dir_, testing::kLeiturasCompletasZeep, argumentos);
  ASSERT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  const auto linhas = DivideForma(r.Out, '\n');
  ASSERT_GE(linhas.size(), leituras.size()) << r.Out;
  for (size_t i = 0; i < leituras.size(); ++i) {
    const Leitura& l = leituras[i];
    const auto campos = DivideForma(linhas[i], ' ');
    ASSERT_EQ(campos.size(), 3u) << linhas[i];
    const double peso = std::strtod(campos[2].c_str(), nullptr);
    EXPECT_TRUE(campos[1] == "1" && PesoOuRecusaForma(peso, l.Quadro.Peso))
        << linhas[i] << "\n" << DescreveCasoForma(l.Modelo, l.Antes, l.Quadro.Bytes, l.Depois, semente) << "\n"
        << balancas[i]->WireHex();
  }
}

}  // namespace
}  // namespace vx::devices
