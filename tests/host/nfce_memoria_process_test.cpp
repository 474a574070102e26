// The memory ceiling of the running service holds for geraXMLNFCe, whose transaction document
// travels inside a text parameter and is parsed again: concurrent calls of the largest legal
// NFC-e (990 items) are all answered within the ceiling, and documents that cannot be an
// NFC-e (10,000 items) are refused quickly with a clear message, before their model is built;
// a stop among many calls makes the notes it had received. The service's memory is read from
// /proc. A settings file just written is opened a few times per note, not once per setting.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <iostream>
#include <map>
#include <tuple>
#include <mutex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "host/nfce_pedido.h"
#include "host/service_process_support.h"
#include "platform/soap/raw_connection.h"
#include "platform/soap/http_server_bridge.h"
#include "platform/xml_text.h"
#include "support/test_certificates.h"
#include "support/test_support.h"

using namespace std::chrono_literals;
using vx::host::testing::RunningService;
using vx::platform::soap::soaptest::RawConnection;
using vx::host::testing::Envelope;
using vx::host::testing::TransacaoComItens;
using vx::host::testing::ComEsquemas;

namespace {

// A field of /proc/<pid>/status, in KiB.
long StatusKiB(pid_t pPid, const std::string& pCampo) {
  std::ifstream status("/proc/" + std::to_string(pPid) + "/status");
  for (std::string linha; std::getline(status, linha);)
    if (linha.rfind(pCampo + ":", 0) == 0) return std::stol(linha.substr(pCampo.size() + 1));
  return -1;
}

struct Resposta {
  std::string texto;
};

// pVezes calls at once of one envelope; each answer's return (or fault) text.
std::vector<Resposta> Simultaneas(const RunningService& svc, const std::string& pArquivo, int pVezes) {
  std::vector<Resposta> respostas(pVezes);
  std::vector<std::thread> ts;
  for (int i = 0; i < pVezes; ++i)
    ts.emplace_back([&, i] {
      const auto r = vx::test::Run({"curl", "-s", "-S", "--max-time", vx::test::SegundosEscalados(120), "-H", "Content-Type: text/xml; charset=utf-8",
                                    "--data-binary", "@" + pArquivo, svc.Url("/soap/INFeWS")},
                                   150s);  // hang guard
      respostas[i].texto = r.Out.empty() ? r.Err : r.Out;
    });
  for (auto& t : ts) t.join();
  return respostas;
}

}  // namespace

TEST(NFCeMemoriaProcess, TheCeilingHoldsForNestedTransactionDocuments) {
  // Under the sanitizer, freed memory is not kept aside for checks: what is measured is then
  // what the service holds, with the sanitizer's own share (ignored by a plain build).
  const char* asan = std::getenv("ASAN_OPTIONS");
  vx::test::ScopedEnv semQuarentena(
      "ASAN_OPTIONS", std::string(asan ? asan : "") + ":quarantine_size_mb=0:thread_local_quarantine_size_kb=0");
  RunningService svc("[Sefaz]\ntpAmb=2\n");
  ASSERT_TRUE(ComEsquemas(svc));
  vx::test::TempDir d;
  const std::string pequena = d / "pequena.xml", legitima = d / "legitima.xml", enorme = d / "enorme.xml";
  vx::test::WriteFile(pequena, Envelope(TransacaoComItens(2)));
  vx::test::WriteFile(legitima, Envelope(TransacaoComItens(990)));
  vx::test::WriteFile(enorme, Envelope(TransacaoComItens(10000)));
  // The idle service, once it has made a note (its schemas and certificate read).
  const auto aquece = Simultaneas(svc, pequena, 1);
  ASSERT_NE(aquece[0].texto.find("&lt;infNFe "), std::string::npos) << aquece[0].texto.substr(0, 2000);
  const pid_t pid = svc.child->Pid();
  const long ocioso = StatusKiB(pid, "VmRSS");
  ASSERT_GT(ocioso, 0);
  // The budget bounds what the calls' work is counted at, not the pages the allocator keeps
  // beside it: measured, eight 990-item notes or four refused 10,000-item ones peak at 0.9 of
  // the budget above idle, plain or sanitized, which a busy machine can push past it. Twice the
  // budget still tells a bounded service from one that is not (over a gigabyte here before the
  // budget counted the document).
  const long teto = ocioso + 2 * static_cast<long>(vx::platform::soap::HttpServerBridge::kMemoryBudget / 1024);

  for (const auto& r : Simultaneas(svc, legitima, 8))
    EXPECT_NE(r.texto.find("&lt;infNFe "), std::string::npos) << r.texto.substr(0, 2000);
  const long picoLegitimas = StatusKiB(pid, "VmHWM");
  EXPECT_LE(picoLegitimas, teto) << "idle " << ocioso << " KiB";

  // The refusal is the item count's, which is read before any record is built.
  for (const auto& r : Simultaneas(svc, enorme, 4))
    EXPECT_NE(r.texto.find("A NFC-e não pode ter mais de 990 itens; o documento da transação tem 10000."),
              std::string::npos)
        << r.texto.substr(0, 2000);
  const long picoEnormes = StatusKiB(pid, "VmHWM");
  EXPECT_LE(picoEnormes, teto) << "idle " << ocioso << " KiB";
  std::cerr << "idle " << ocioso << " KiB, peak with 8 x 990 items " << picoLegitimas << " KiB, with 4 x 10000 items "
            << picoEnormes << " KiB\n";
}

// A stop that comes while many notes are being made: every call received before it gets its
// note, or, when it cannot be made, a refusal that says the service is stopping and the call
// can be repeated; never a valid document called malformed or a budget of nothing.
TEST(NFCeMemoriaProcess, AStopMakesTheNotesItHadReceived) {
  RunningService svc("[Sefaz]\ntpAmb=2\n");
  ASSERT_TRUE(ComEsquemas(svc));
  const std::string corpo = Envelope(TransacaoComItens(2));
  const std::string pedido = "POST /soap/INFeWS HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml; charset=utf-8\r\n"
                             "Content-Length: " + std::to_string(corpo.size()) + "\r\n\r\n" + corpo;
  std::vector<std::unique_ptr<RawConnection>> chamadas;
  const auto inicio = std::chrono::steady_clock::now();
  for (int i = 0; i < 80; ++i) {
    chamadas.push_back(std::make_unique<RawConnection>(svc.port));
    ASSERT_TRUE(chamadas.back()->Connected() && chamadas.back()->Send(pedido)) << i;
  }
  std::this_thread::sleep_until(inicio + 300ms);
  svc.child->Signal(SIGTERM);
  int notas = 0, recusadas = 0, fechadas = 0;
  for (auto& c : chamadas) {
    const std::string r = c->Receive();
    if (r.find("&lt;infNFe ") != std::string::npos) ++notas;
    else if (r.find("O serviço está sendo encerrado") != std::string::npos &&
             r.find("pode ser repetida") != std::string::npos)
      ++recusadas;
    else if (r.empty()) ++fechadas;
    else ADD_FAILURE() << r.substr(0, 2000);
  }
  EXPECT_EQ(svc.child->Wait(vx::test::kEsperaProcesso), 0) << svc.child->Err();
  // The stop's grace is the service's own and fixed: a machine so busy that calls already
  // running outlast it has them closed, and the service says so. Any other closing is a call
  // received and dropped.
  if (fechadas > 0) {
    EXPECT_NE(svc.child->Err().find("chamadas ainda em curso após"), std::string::npos)
        << fechadas << " calls closed unanswered with the grace not over:\n" << svc.child->Err();
  }
  std::cerr << notas << " notes, " << recusadas << " refused, " << fechadas
            << " closed still running at the grace's end as the service stopped\n";
}

// While the settings file is new (just written by an installer or by the service's first use),
// each note's score of settings reads looked at it, and digested it, one by one: some 25 opens
// of the file per note. Each call now looks once.
TEST(NFCeLeiturasProcess, ASettingsFileJustWrittenIsOpenedAFewTimesPerNote) {
  RunningService svc("[Sefaz]\ntpAmb=2\n");
  ASSERT_TRUE(ComEsquemas(svc));
  vx::test::TempDir d;
  const std::string nota = d / "nota.xml";
  vx::test::WriteFile(nota, Envelope(TransacaoComItens(10)));
  const auto aquece = Simultaneas(svc, nota, 1);
  ASSERT_NE(aquece[0].texto.find("&lt;infNFe "), std::string::npos) << aquece[0].texto.substr(0, 2000);

  const std::string ini = svc.folder.dir / "VexollWSLocal.ini";
  vx::test::WriteFile(ini, "[Sefaz]\ntpAmb=2\n");
  const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(fd, 0);
  // Closes too: inotify merges an event into the unread one before it when the two are alike.
  ASSERT_GE(inotify_add_watch(fd, ini.c_str(), IN_OPEN | IN_CLOSE_NOWRITE), 0);
  constexpr int kNotas = 3;
  for (int i = 0; i < kNotas; ++i) {
    const auto r = Simultaneas(svc, nota, 1);
    ASSERT_NE(r[0].texto.find("&lt;infNFe "), std::string::npos) << r[0].texto.substr(0, 2000);
  }
  int aberturas = 0;
  alignas(inotify_event) char buf[4096];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
    for (ssize_t i = 0; i < n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(buf + i);
      if (e->mask & IN_OPEN) ++aberturas;
      i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
    }
  close(fd);
  // The changed file is read again by the first call.
  EXPECT_GE(aberturas, 1);
  EXPECT_LE(aberturas, 4 * kNotas);
  std::cerr << aberturas << " opens of the settings file over " << kNotas << " notes\n";
}

namespace {

std::string PedidoHttp(const std::string& pInterface, const std::string& pCorpo) {
  return "POST /soap/" + pInterface + " HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
         std::to_string(pCorpo.size()) + "\r\n\r\n" + pCorpo;
}

std::string EnvelopeDe(const std::string& pOperacao) {
  return "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>" + pOperacao +
         "</e:Body></e:Envelope>";
}

// What the POS sends under pressure, each with the text its normal answer carries.
struct Chamada {
  std::string nome, pedido, servida;
};

std::vector<Chamada> ChamadasDoPdv() {
  const std::string sobre = "<ns:Sobre xmlns:ns=\"urn:VXUConexaoLocalAPIIntf-IConexaoLocalAPI\"/>";
  std::string comentarios;
  for (int i = 0; i < 15; ++i) comentarios += "<!-- " + std::string(1u << 20, 'x') + " -->";
  return {
      {"Sobre", PedidoHttp("IConexaoLocalAPI", EnvelopeDe(sobre)), "SistemaVersao"},
      {"Executa",
       PedidoHttp("ISoapAPIIIntf", EnvelopeDe("<ns:Executa xmlns:ns=\"urn:VXUSoapAPIIIntf-ISoapAPIIIntf\"><pAPI>TNada</pAPI>"
                                          "<pComando>nada</pComando><pMetodo>GET</pMetodo><pParamIn>{}</pParamIn>"
                                          "</ns:Executa>")),
       "ExecutaResponse"},
      {"10 itens", PedidoHttp("INFeWS", Envelope(TransacaoComItens(10))), "&lt;infNFe "},
      {"990 itens", PedidoHttp("INFeWS", Envelope(TransacaoComItens(990))), "&lt;infNFe "},
      // 15 MB of a body: a Sobre after fifteen comments of 1 MB.
      {"15 MB", PedidoHttp("IConexaoLocalAPI", EnvelopeDe(comentarios + sobre)), "SistemaVersao"},
  };
}

enum class Fim { Servida, Recusada, Outra };

// One call on a connection of its own. The answer is read even when the send did not go in
// full: a refusal written before the body was read is followed by a reset when the service
// cannot read the rest (not even the connection's session could be made), and what a reset
// interrupts is the send, not the answer already received.
std::string Chama(int pPorta, const std::string& pPedido) {
  RawConnection conexao(pPorta);
  conexao.Send(pPedido);
  return conexao.Receive();
}

// The status line and the answer's return or fault text, for a failure's reader.
std::string Essencia(const std::string& pResposta) {
  if (pResposta.empty()) return "<closed>";
  std::string e = pResposta.substr(0, pResposta.find("\r\n"));
  for (const char* marca : {"<return", "<faultstring"}) {
    const size_t p = pResposta.find(marca);
    if (p != std::string::npos) return e + " " + pResposta.substr(p, 400);
  }
  return e;
}

// How the service ended, what it wrote and its log's last lines: a death under a cap leaves
// only these to tell its cause.
std::string Morte(RunningService& pSvc) {
  const std::string log = pSvc.TodaysLog("vexoll-wslocal.log");
  return pSvc.child->Ended() + "\nstderr: " + pSvc.child->Err() + "\nlog's end:\n" +
         log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
}

// A call is answered normally or refused for memory (503, or a text naming it); anything
// else (a verdict on its XML, a closed connection) is a fault.
Fim ClassificaChamada(const Chamada& pChamada, const std::string& pResposta) {
  if (pResposta.rfind("HTTP/1.1 200", 0) == 0 && pResposta.find(pChamada.servida) != std::string::npos)
    return Fim::Servida;
  if (pResposta.find("Memória insuficiente") != std::string::npos) return Fim::Recusada;
  return Fim::Outra;
}

}  // namespace

// The address space capped the moment the service listens, at a few sizes; eight stations mix
// the everyday calls with bursts of the largest notes and bodies. Every call is answered or
// refused for memory, the process lives, once the pressure is over every kind of call is
// answered again, and a stop ends it with 0.
TEST(NFCeMemoriaProcess, AtAnyCapTheServiceLivesAndAnswersAgainOnceThePressureIsOver) {
  const std::vector<Chamada> chamadas = ChamadasDoPdv();
  // The sanitizer's own bookkeeping takes address space beside each allocation and dies when
  // it finds none, whatever the service does: under it (the sanitizer build's service, as
  // this program is) the largest cap is tried, with the sanitizer's share on top.
  const bool sanitizado = vx::test::Sanitizado();
  const long parteSanitizador = sanitizado ? 4 : 1;
  const std::vector<long> folgas = sanitizado ? std::vector<long>{128L} : std::vector<long>{16L, 64L, 128L};
  const char* asan = std::getenv("ASAN_OPTIONS");
  const vx::test::ScopedEnv opcoes(
      "ASAN_OPTIONS", std::string(asan ? asan : "") + ":quarantine_size_mb=0:thread_local_quarantine_size_kb=0");
  for (const long folgaMiB : folgas) {
    SCOPED_TRACE("address space: its size + " + std::to_string(folgaMiB) + " MiB");
    RunningService svc("[Sefaz]\ntpAmb=2\n");
    ASSERT_TRUE(ComEsquemas(svc));
    const pid_t pid = svc.child->Pid();
    rlimit limite{};
    ASSERT_EQ(::prlimit(pid, RLIMIT_AS, nullptr, &limite), 0);
    limite.rlim_cur = static_cast<rlim_t>(StatusKiB(pid, "VmSize") + parteSanitizador * folgaMiB * 1024) * 1024;
    ASSERT_EQ(::prlimit(pid, RLIMIT_AS, &limite, nullptr), 0);

    std::atomic<int> servidas{0}, recusadas{0}, outras{0};
    std::vector<std::string> estranhas(8);
    std::vector<std::thread> estacoes;
    const auto fim = std::chrono::steady_clock::now() + 6s;
    for (int i = 0; i < 8; ++i)
      estacoes.emplace_back([&, i] {
        for (unsigned n = static_cast<unsigned>(i); std::chrono::steady_clock::now() < fim; ++n) {
          // Mostly everyday calls; every few rounds a burst of the large ones.
          const Chamada& c = chamadas[n % 8 < 6 ? n % 3 : 3 + (n % 2)];
          const std::string r = Chama(svc.port, c.pedido);
          switch (ClassificaChamada(c, r)) {
            case Fim::Servida: ++servidas; break;
            case Fim::Recusada: ++recusadas; break;
            case Fim::Outra:
              ++outras;
              estranhas[i] = c.nome + ": " + Essencia(r);
              break;
          }
        }
      });
    for (auto& t : estacoes) t.join();
    ASSERT_TRUE(svc.child->Running()) << Morte(svc);
    EXPECT_EQ(outras, 0) << estranhas[0] << "\n" << estranhas[1] << "\n" << estranhas[2] << "\n" << estranhas[3] << "\n"
                         << estranhas[4] << "\n" << estranhas[5] << "\n" << estranhas[6] << "\n" << estranhas[7];

    // The pressure is over: each kind of call is answered again, notes included; the largest
    // note and the 15 MB body where the cap has room for them at all. The note's schema check
    // alone takes more than the few MiB a cap of +16 MiB leaves beside the server's own
    // reserve, and the body, read and parsed, is nearly that whole room: whether it fits after
    // the pressure is down to the last MiB the pressure's threads and heaps left (a busy
    // machine's run found it refused for a minute), noise, not the rule. The C library's room
    // for the threads' allocations (64 MiB of the address space for each heap it makes, kept
    // for good) would otherwise take a cap's whole room under pressure.
    for (const Chamada& c : chamadas) {
      if ((c.nome == "990 itens" || c.nome == "15 MB") && folgaMiB < 64) continue;
      std::string ultima;
      const bool voltou = vx::test::WaitUntil(
          [&] {
            ultima = Chama(svc.port, c.pedido);
            return ClassificaChamada(c, ultima) == Fim::Servida;
          },
          vx::test::Escalado(15s));
      EXPECT_TRUE(voltou) << c.nome << " still refused after the pressure: " << Essencia(ultima);
    }
    ASSERT_TRUE(svc.child->Running()) << Morte(svc);
    svc.child->Signal(SIGTERM);
    EXPECT_EQ(svc.child->Wait(vx::test::kEsperaProcesso), 0) << svc.child->Err();
    std::cerr << folgaMiB << " MiB: " << servidas << " served, " << recusadas << " refused\n";
  }
}

// Ten-item notes from many stations at once, under a cap of the address space set the moment
// the service listens and with nothing else pressing on it: every note is signed. A note's XML
// work takes what it needs and shares the room with the calls beside it, a call that finds none
// free waits for it within a bound, so a cap that holds one note's work holds any number of
// stations in turn. Each row prints its share of notes signed; the whole table (more caps and
// stations) with VX_TEST_TABELA_MEMORIA=1.
TEST(NFCeMemoriaProcess, TenItemNotesAreSignedUnderSmallCapsWhateverTheStations) {
  const bool sanitizado = vx::test::Sanitizado();
  const long parteSanitizador = sanitizado ? 4 : 1;
  struct Linha {
    long folgaMiB;
    int estacoes;
  };
  std::vector<Linha> linhas = sanitizado ? std::vector<Linha>{{128, 8}, {128, 64}}
                                         : std::vector<Linha>{{4, 8}, {8, 8}, {16, 64}, {128, 64}};
  if (const char* t = std::getenv("VX_TEST_TABELA_MEMORIA"); t && std::string(t) == "1" && !sanitizado)
    linhas = {{4, 8}, {8, 8}, {16, 8}, {64, 8}, {128, 8}, {4, 64}, {8, 64}, {16, 64}, {64, 64}, {128, 64}};
  const char* asan = std::getenv("ASAN_OPTIONS");
  const vx::test::ScopedEnv opcoes(
      "ASAN_OPTIONS", std::string(asan ? asan : "") + ":quarantine_size_mb=0:thread_local_quarantine_size_kb=0");
  const Chamada nota{"10 itens", PedidoHttp("INFeWS", Envelope(TransacaoComItens(10))), "&lt;infNFe "};
  for (const Linha& l : linhas) {
    SCOPED_TRACE("address space: its size + " + std::to_string(l.folgaMiB) + " MiB, " + std::to_string(l.estacoes) +
                 " stations");
    RunningService svc("[Sefaz]\ntpAmb=2\n");
    ASSERT_TRUE(ComEsquemas(svc));
    const pid_t pid = svc.child->Pid();
    rlimit limite{};
    ASSERT_EQ(::prlimit(pid, RLIMIT_AS, nullptr, &limite), 0);
    limite.rlim_cur = static_cast<rlim_t>(StatusKiB(pid, "VmSize") + parteSanitizador * l.folgaMiB * 1024) * 1024;
    ASSERT_EQ(::prlimit(pid, RLIMIT_AS, &limite, nullptr), 0);

    // Each station sends its notes one after the other, all stations at once.
    const int porEstacao = l.estacoes > 8 ? 2 : 4;
    std::atomic<int> assinadas{0}, recusadas{0}, outras{0};
    std::string estranha, recusa;
    std::mutex trava;
    std::vector<std::thread> estacoes;
    for (int i = 0; i < l.estacoes; ++i)
      estacoes.emplace_back([&] {
        for (int n = 0; n < porEstacao; ++n) {
          RawConnection conexao(svc.port);
          const std::string r = conexao.Send(nota.pedido) ? conexao.Receive() : std::string();
          switch (ClassificaChamada(nota, r)) {
            case Fim::Servida: ++assinadas; break;
            case Fim::Recusada: {
              ++recusadas;
              std::lock_guard lock(trava);
              recusa = r.substr(r.find("<return") == std::string::npos ? 0 : r.find("<return"), 1500);
              break;
            }
            case Fim::Outra: {
              ++outras;
              std::lock_guard lock(trava);
              estranha = r.substr(r.find("<return") == std::string::npos ? 0 : r.find("<return"), 1500);
              break;
            }
          }
        }
      });
    for (auto& t : estacoes) t.join();
    const int total = l.estacoes * porEstacao;
    std::cerr << "+" << l.folgaMiB << " MiB x " << l.estacoes << " stations: " << assinadas << " of " << total
              << " signed (" << (100 * assinadas / total) << " %), " << recusadas << " refused, " << outras
              << " other\n";
    ASSERT_TRUE(svc.child->Running()) << Morte(svc);
    EXPECT_EQ(outras, 0) << estranha;
    EXPECT_EQ(assinadas, total) << "a refusal: " << recusa;
    svc.child->Signal(SIGTERM);
    EXPECT_EQ(svc.child->Wait(vx::test::kEsperaProcesso), 0) << svc.child->Err();
  }
}

// A cap of a few MiB above the service, four connections pressing on it with the largest notes
// and bodies, and eight stations making small calls (Sobre, ten-item notes) one after the other:
// no small call waits longer than the bound for its answer, second by second, while the pressure
// lasts and once it is over; a refused one carries the 503 that names memory (or, for a note whose
// XML work found no room, the note's own answer that names it, "**ABORTE** ... Memória
// insuficiente para executar geraXMLNFCe."); and a second after the pressure every small call is
// served. Each second's answers and longest wait are printed.
// The pressure lasts VX_TEST_SEGUNDOS_PRESSAO seconds (8 by default).
TEST(NFCeMemoriaProcess, UnderPressureNoSmallCallWaitsForMemoryPastTheBound) {
  const std::vector<Chamada> chamadas = ChamadasDoPdv();
  const Chamada& sobre = chamadas[0];
  const Chamada& dezItens = chamadas[2];
  const bool sanitizado = vx::test::Sanitizado();
  const long parteSanitizador = sanitizado ? 4 : 1;
  const std::vector<long> folgas = sanitizado ? std::vector<long>{128L} : std::vector<long>{4L, 8L};
  const char* segundosEnv = std::getenv("VX_TEST_SEGUNDOS_PRESSAO");
  const auto pressao = std::chrono::seconds(segundosEnv ? std::stoi(segundosEnv) : 8);
  // A small call's own work, on a machine the pressure keeps busy, and a second of waiting for
  // memory at most; the fault was waits of ten seconds and more.
  const auto limite = vx::test::Escalado(std::chrono::milliseconds(2500));
  const char* asan = std::getenv("ASAN_OPTIONS");
  const vx::test::ScopedEnv opcoes(
      "ASAN_OPTIONS", std::string(asan ? asan : "") + ":quarantine_size_mb=0:thread_local_quarantine_size_kb=0");
  for (const long folgaMiB : folgas) {
    SCOPED_TRACE("address space: its size + " + std::to_string(folgaMiB) + " MiB");
    RunningService svc("[Sefaz]\ntpAmb=2\n");
    ASSERT_TRUE(ComEsquemas(svc));
    // One of each small call before the cap: what they make once (the schemas' parse) is made.
    ASSERT_EQ(ClassificaChamada(sobre, Chama(svc.port, sobre.pedido)), Fim::Servida);
    ASSERT_EQ(ClassificaChamada(dezItens, Chama(svc.port, dezItens.pedido)), Fim::Servida);
    const pid_t pid = svc.child->Pid();
    rlimit cap{};
    ASSERT_EQ(::prlimit(pid, RLIMIT_AS, nullptr, &cap), 0);
    cap.rlim_cur = static_cast<rlim_t>(StatusKiB(pid, "VmSize") + parteSanitizador * folgaMiB * 1024) * 1024;
    ASSERT_EQ(::prlimit(pid, RLIMIT_AS, &cap, nullptr), 0);

    using Relogio = std::chrono::steady_clock;
    const auto inicio = Relogio::now();
    const auto fimPressao = inicio + pressao;
    const auto fim = fimPressao + 3s;
    struct Resultado {
      double Inicio, Espera;  // seconds since the start, seconds to the answer
      Fim Como;
      bool PelaMemoria;  // a refusal as the rule has it
      std::string Essencia;
    };
    std::mutex trava;
    std::vector<Resultado> resultados;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
      threads.emplace_back([&, i] {
        for (unsigned n = static_cast<unsigned>(i); Relogio::now() < fimPressao; ++n)
          Chama(svc.port, chamadas[3 + n % 2].pedido);
      });
    for (int i = 0; i < 8; ++i)
      threads.emplace_back([&, i] {
        for (unsigned n = static_cast<unsigned>(i); Relogio::now() < fim; ++n) {
          const Chamada& c = n % 2 ? dezItens : sobre;
          const auto antes = Relogio::now();
          const std::string r = Chama(svc.port, c.pedido);
          const auto depois = Relogio::now();
          Resultado res{std::chrono::duration<double>(antes - inicio).count(),
                        std::chrono::duration<double>(depois - antes).count(), ClassificaChamada(c, r),
                        (r.rfind("HTTP/1.1 503", 0) == 0 && r.find("Memória insuficiente") != std::string::npos) ||
                            (r.rfind("HTTP/1.1 200", 0) == 0 &&
                             r.find("**ABORTE** Erro ao gerar XML para Sefaz: Memória insuficiente para executar") !=
                                 std::string::npos),
                        c.nome + ": " + Essencia(r)};
          std::lock_guard lock(trava);
          resultados.push_back(std::move(res));
        }
      });
    for (auto& t : threads) t.join();
    ASSERT_TRUE(svc.child->Running()) << Morte(svc);

    // Second by second: the answers the stations got and the longest wait.
    const double depoisDaPressao = std::chrono::duration<double>(fimPressao - inicio).count() + 1;
    std::map<int, std::tuple<int, int, double>> porSegundo;
    int lentas = 0, estranhas = 0, recusadasDepois = 0;
    for (const Resultado& r : resultados) {
      auto& [servidas, recusadas, maior] = porSegundo[static_cast<int>(r.Inicio)];
      (r.Como == Fim::Servida ? servidas : recusadas) += 1;
      maior = std::max(maior, r.Espera);
      if (r.Espera > std::chrono::duration<double>(limite).count() && ++lentas <= 5)
        ADD_FAILURE() << "waited " << r.Espera << " s from " << r.Inicio << " s: " << r.Essencia;
      if ((r.Como == Fim::Outra || (r.Como == Fim::Recusada && !r.PelaMemoria)) && ++estranhas <= 5)
        ADD_FAILURE() << "neither served nor refused with the memory 503, at " << r.Inicio << " s: " << r.Essencia;
      if (r.Inicio >= depoisDaPressao && r.Como != Fim::Servida && ++recusadasDepois <= 5)
        ADD_FAILURE() << "refused after the pressure, at " << r.Inicio << " s: " << r.Essencia;
    }
    std::cerr << "+" << folgaMiB << " MiB, second: served/refused, longest wait\n";
    for (const auto& [segundo, linha] : porSegundo)
      std::cerr << "  " << segundo << ": " << std::get<0>(linha) << "/" << std::get<1>(linha) << ", "
                << std::get<2>(linha) << " s\n";
    EXPECT_EQ(lentas, 0) << "calls that waited past " << std::chrono::duration<double>(limite).count() << " s";
    EXPECT_EQ(estranhas, 0);
    EXPECT_EQ(recusadasDepois, 0);
    // Every second has its answers: none passes with the stations waiting.
    for (int s = 0; s < static_cast<int>(depoisDaPressao) + 2; ++s)
      EXPECT_TRUE(porSegundo.count(s)) << "no small call started in second " << s << ": the stations were waiting";
    svc.child->Signal(SIGTERM);
    EXPECT_EQ(svc.child->Wait(vx::test::kEsperaProcesso), 0) << svc.child->Err();
  }
}
