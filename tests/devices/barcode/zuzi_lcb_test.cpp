// The serial barcode reader on a pseudo-terminal: how bytes become readings and codes, the
// prefixes, the bounded queue, and what activation accepts.
#include "devices/barcode/zuzi_lcb.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "devices/channel/device.h"
#include "support/pty_peer.h"
#include "support/test_support.h"

namespace vx::devices {
namespace {

using namespace std::chrono_literals;

// A reader polling a pseudo-terminal every 50 ms, with what each announced reading gave.
class LeitorPty {
 public:
  // Both texts are taken inside the callback, so a later reading cannot replace them before the
  // test looks.
  struct Evento {
    std::string Leitura, Codigo;
  };

  explicit LeitorPty(const std::string& sufixo = "#13") {
    leitor.SetPorta(peer.slave());
    leitor.SetSufixo(sufixo);
    leitor.SetIntervalo(50);
    leitor.SetOnLeCodigo([this](TZUZiLCB& l) {
      std::lock_guard lock(m_);
      eventos_.push_back({l.GetUltimaLeitura(), l.GetUltimoCodigo()});
      cv_.notify_all();
    });
  }
  // On a timeout this returns fewer than n events instead of failing, so callers check the size
  // before indexing; the copy is made under the lock the callback takes.
  std::vector<Evento> Espera(size_t n) {
    std::unique_lock lock(m_);
    cv_.wait_for(lock, test::Escalado(30s), [&] { return eventos_.size() >= n; });  // hang guard
    return eventos_;
  }

  test::PtyPeer peer;
  TZUZiLCB leitor;

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::vector<Evento> eventos_;
};

TEST(ZUZiLCB, ByteNotationTurnsNumberedPiecesIntoBytesAndDropsTheComment) {
  EXPECT_EQ(ByteNotationToBytes("#13"), "\r");
  EXPECT_EQ(ByteNotationToBytes("#13,#10 | CR LF do leitor"), "\r\n");
  EXPECT_EQ(ByteNotationToBytes("]C1"), "]C1");
  // Pieces split at commas: #2 becomes byte 2, AB stays text, #3 becomes byte 3. The expected
  // literal is split after \x02 because a hex escape would otherwise take in A and B as digits.
  EXPECT_EQ(ByteNotationToBytes("#2,AB,#3"), "\x02" "AB\x03");
  EXPECT_EQ(ByteNotationToBytes(""), "");
}

TEST(ZUZiLCB, ReadingsAreCutAtTheSuffixAndCleanedIntoCodes) {
  struct Caso {
    const char* Nome;
    bool ExcluirSufixo;
    std::string PrefixoAExcluir;
    std::vector<std::string> Envios;  // a poll or more apart
    std::string Leitura, Codigo;
  };
  const std::vector<Caso> casos = {
      {"EAN-13 and CR", true, "", {"7891234567895\r"}, "7891234567895\r", "7891234567895"},
      {"suffix kept", false, "", {"7891234567895\r"}, "7891234567895\r", "7891234567895\r"},
      {"joined across polls", true, "", {"78912", "34\r"}, "7891234\r", "7891234"},
      {"prefix stripped", true, "]C1", {"]C1ABC\r"}, "]C1ABC\r", "ABC"},
      {"prefix absent", true, "]C1", {"XABC\r"}, "XABC\r", "XABC"},
  };
  for (const Caso& c : casos) {
    LeitorPty l;
    l.leitor.SetExcluirSufixo(c.ExcluirSufixo);
    l.leitor.SetPrefixoAExcluir(c.PrefixoAExcluir);
    l.leitor.Ativar();
    for (const std::string& envio : c.Envios) {
      l.peer.Write(envio);
      // Six polling intervals, so "78912" and "34\r" reach the reader in separate polls and must
      // be joined: no reading is announced until the suffix arrives.
      std::this_thread::sleep_for(300ms);
    }
    const auto eventos = l.Espera(1);
    ASSERT_EQ(eventos.size(), 1u) << c.Nome;
    // Prefix and suffix are removed from the code only; the reading keeps "]C1ABC\r" while the
    // code is "ABC".
    EXPECT_EQ(eventos[0].Leitura, c.Leitura) << c.Nome;
    EXPECT_EQ(eventos[0].Codigo, c.Codigo) << c.Nome;
  }
}

TEST(ZUZiLCB, APrefixToIncludeGoesOnTheNextReadingOnly) {
  LeitorPty l;
  l.leitor.Ativar();
  l.leitor.SetPrefixoAIncluir("X-");
  l.peer.Write("A\r");
  // The first reading must be finished before B is sent, so that the prefix is known to have been
  // used up by A.
  l.Espera(1);
  l.peer.Write("B\r");
  const auto eventos = l.Espera(2);
  ASSERT_EQ(eventos.size(), 2u);
  EXPECT_EQ(eventos[0].Codigo, "X-A");
  EXPECT_EQ(eventos[0].Leitura, "A\r");
  EXPECT_EQ(eventos[1].Codigo, "B");
  EXPECT_EQ(l.leitor.GetPrefixoAIncluir(), "");
}

TEST(ZUZiLCB, AFullQueueDropsItsOldestAndLerFilaCleansInOrder) {
  LeitorPty l;
  l.leitor.SetFilaMaxItens(3);
  l.leitor.SetUsarFila(true);
  int lidas = 0;
  l.leitor.SetOnLeFila([&](TZUZiLCB&) { ++lidas; });
  l.leitor.Ativar();
  for (const char* codigo : {"1\r", "2\r", "3\r", "4\r"}) {
    l.peer.Write(codigo);
    // The digit is also the number of events due by then, so each code is a reading of its own
    // before the next is written.
    l.Espera(static_cast<size_t>(codigo[0] - '0'));
  }
  EXPECT_EQ(l.leitor.FilaCount(), 3);
  // The queue holds raw readings with their suffix; LerFila removes it, turning "2\r" into "2".
  // With room for 3, the fourth reading pushed out "1\r".
  EXPECT_EQ(l.leitor.GetFila(), (std::deque<std::string>{"2\r", "3\r", "4\r"}));
  EXPECT_EQ(l.leitor.LerFila(), "2");
  EXPECT_EQ(l.leitor.LerFila(), "3");
  EXPECT_EQ(l.leitor.LerFila(), "4");
  EXPECT_EQ(l.leitor.GetUltimoCodigo(), "4");
  // An empty queue gives an empty string without calling the handler, so the count stays at the
  // three codes read.
  EXPECT_EQ(l.leitor.LerFila(), "");
  EXPECT_EQ(lidas, 3);
  // The queue survives a deactivation; switching it off empties it.
  l.leitor.AdicionaNaFila("5");
  l.leitor.Desativar();
  EXPECT_EQ(l.leitor.FilaCount(), 1);
  l.leitor.SetUsarFila(false);
  EXPECT_EQ(l.leitor.FilaCount(), 0);
}

TEST(ZUZiLCB, OnlySerialPortsActivateAndSendingNeedsAnActiveReader) {
  TZUZiLCB leitor;
  EXPECT_EQ(test::ErrorOf([&] { leitor.EnviarString("X"); }), "Componente ZUZiLCB não está ATIVO");
  EXPECT_EQ(test::ErrorOf([&] { leitor.LerString(); }), "Componente ZUZiLCB não está ATIVO");
  EXPECT_EQ(test::ErrorOf([&] { TZUZiLCB().SetUsarFila(true); }),
            "É necessário definir um Sufixo \r\npara manipular Filas... Ex: #13");

  leitor.SetPorta("LPT1");
  EXPECT_EQ(test::ErrorOf([&] { leitor.Ativar(); }),
            "O ZUZiLCB foi projetado para Leitores de\n Código de Barras ligados a Portas Seriais.");
  // The refused activation leaves the object inactive but usable, and the next attempts are made
  // on it.
  EXPECT_FALSE(leitor.GetAtivo());
  // "COM2" is a serial port: the check lets it through to the port itself (absent here).
  leitor.SetPorta("COM2");
  const std::string com2 = test::ErrorOf([&] { leitor.Ativar(); });
  EXPECT_EQ(com2.find("Leitores de"), std::string::npos) << com2;
  EXPECT_NE(com2.find("COM2"), std::string::npos) << com2;

  test::PtyPeer peer;
  leitor.SetPorta(peer.slave());
  leitor.Ativar();
  EXPECT_TRUE(leitor.GetAtivo());
  leitor.EnviarString("PING");
  EXPECT_EQ(peer.Read(4, 30000), "PING");  // hang guard
  peer.Write("PONG");
  // The text arrives with no suffix, and none was set on this reader; LerString returns it as it
  // came.
  EXPECT_EQ(leitor.LerString(), "PONG");
}

}  // namespace
}  // namespace vx::devices
