// The service as a process whose address space runs out soon after it starts: its threads and
// pools meet failed allocations and thread creations while POS stations keep calling. Each
// call is answered or refused ("Memória insuficiente"), the process stays up, and a stop
// then ends it with 0 after answering what it had received (or refusing it as it stops).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/service_process_support.h"
#include "platform/soap/raw_connection.h"
#include "support/test_support.h"

using namespace std::chrono_literals;
using vx::host::testing::RunningService;
using vx::platform::soap::soaptest::RawConnection;

namespace {

std::string PedidoSobreMantido() {
  const std::string body =
      "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
      "<ns:Sobre xmlns:ns=\"urn:VXUConexaoLocalAPIIntf-IConexaoLocalAPI\"/></e:Body></e:Envelope>";
  return "POST /soap/IConexaoLocalAPI HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

long TamanhoVirtualKiB(pid_t pPid) {
  std::ifstream status("/proc/" + std::to_string(pPid) + "/status");
  for (std::string linha; std::getline(status, linha);)
    if (linha.rfind("VmSize:", 0) == 0) return std::stol(linha.substr(7));
  return -1;
}

enum class Desfecho { Servida, Recusada, Outra };

Desfecho Classifica(const std::string& pResposta) {
  if (pResposta.find("SistemaVersao") != std::string::npos) return Desfecho::Servida;
  if (pResposta.rfind("HTTP/1.1 503", 0) == 0 && (pResposta.find("Memória insuficiente") != std::string::npos ||
                                                  pResposta.find("O serviço está sendo encerrado") != std::string::npos))
    return Desfecho::Recusada;
  return Desfecho::Outra;
}

}  // namespace

TEST(MemoriaEsgotadaProcess, CallsAreAnsweredOrRefusedAndTheStopEndsWithZero) {
  for (const long folgaMiB : {8L, 16L, 32L, 64L}) {
    SCOPED_TRACE("address space: its size + " + std::to_string(folgaMiB) + " MiB");
    RunningService svc;
    ASSERT_TRUE(vx::test::WaitForPort(svc.port, vx::test::kEsperaProcesso));
    // Capped at once: the service is still making what it makes after its start.
    const pid_t pid = svc.child->Pid();
    const long tamanho = TamanhoVirtualKiB(pid);
    ASSERT_GT(tamanho, 0);
    rlimit limite{};
    ASSERT_EQ(::prlimit(pid, RLIMIT_AS, nullptr, &limite), 0);
    limite.rlim_cur = static_cast<rlim_t>(tamanho + folgaMiB * 1024) * 1024;
    ASSERT_EQ(::prlimit(pid, RLIMIT_AS, &limite, nullptr), 0);

    // 8 stations on kept connections; a refusal closes its connection and the station opens another.
    const std::string pedido = PedidoSobreMantido();
    std::atomic<int> servidas{0}, recusadas{0}, outras{0};
    std::vector<std::string> estranhas(8);
    std::vector<std::unique_ptr<RawConnection>> conexoes(8);
    std::vector<std::thread> estacoes;
    const auto fim = std::chrono::steady_clock::now() + 1500ms;
    for (int i = 0; i < 8; ++i)
      estacoes.emplace_back([&, i] {
        while (std::chrono::steady_clock::now() < fim) {
          if (!conexoes[i]) conexoes[i] = std::make_unique<RawConnection>(svc.port);
          const std::string r = conexoes[i]->Send(pedido) ? conexoes[i]->Receive() : std::string();
          switch (Classifica(r)) {
            case Desfecho::Servida: ++servidas; break;
            case Desfecho::Recusada: ++recusadas; conexoes[i].reset(); break;
            case Desfecho::Outra:
              ++outras;
              estranhas[i] = r.empty() ? "<closed>" : r.substr(0, 300);
              conexoes[i].reset();
              break;
          }
        }
      });
    for (auto& t : estacoes) t.join();
    EXPECT_TRUE(svc.child->Running()) << svc.child->Err();
    EXPECT_EQ(outras, 0) << estranhas[0] << estranhas[1] << estranhas[2] << estranhas[3] << estranhas[4]
                         << estranhas[5] << estranhas[6] << estranhas[7];
    EXPECT_GT(servidas + recusadas, 0);
    if (outras > 0) {
      // What the service said of it, for the failure's reader.
      const std::string log = svc.TodaysLog("vexoll-wslocal.log");
      std::cerr << log.substr(log.size() > 4000 ? log.size() - 4000 : 0) << "\n" << svc.child->Err() << "\n";
    }

    // The pressure is over: the service answers again, never left refusing every call.
    const bool voltou = vx::test::WaitUntil(
        [&] {
          RawConnection c(svc.port);
          return c.Connected() && c.Send(pedido) && Classifica(c.Receive()) == Desfecho::Servida;
        },
        10s);
    EXPECT_TRUE(voltou) << "still refusing after the pressure";

    // One more call from each station, sent in full, then the stop: each is answered.
    for (auto& c : conexoes) {
      if (!c) c = std::make_unique<RawConnection>(svc.port);
      ASSERT_TRUE(c->Connected() && c->Send(pedido));
    }
    std::this_thread::sleep_for(200ms);
    svc.child->Signal(SIGTERM);
    for (auto& c : conexoes) {
      const std::string r = c->Receive();
      EXPECT_NE(Classifica(r), Desfecho::Outra) << (r.empty() ? "<closed>" : r.substr(0, 300));
    }
    EXPECT_EQ(svc.child->Wait(vx::test::kEsperaProcesso), 0) << svc.child->Err();
    std::cerr << folgaMiB << " MiB: " << servidas << " served, " << recusadas << " refused\n";
  }
}
