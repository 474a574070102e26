#include "platform/soap/http_server_bridge.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <fstream>
#include <thread>

#include "platform/memoria_livre.h"
#include "platform/soap/dispatcher.h"
#include "platform/soap/envelope.h"
#include "platform/soap/raw_connection.h"
#include "platform/soap/xml_probe.h"
#include "support/escala_tempo.h"
#include "support/test_support.h"

namespace vx::platform::soap::soaptest {

namespace {

// Holds the calls that ask for it until the test opens it, so that "still running" is shown
// by an event rather than by how fast the machine is.
class Portao {
 public:
  // Closes the gate for the next held calls; the calls held before were let go.
  static void Fecha() {
    std::lock_guard<std::mutex> lock(m_);
    aberto_ = false;
    dentro_ = 0;
  }
  static void Abre() {
    {
      std::lock_guard<std::mutex> lock(m_);
      aberto_ = true;
    }
    cv_.notify_all();
  }
  static void Entra() {
    std::unique_lock<std::mutex> lock(m_);
    ++dentro_;
    cv_.notify_all();
    // Hang guard only: the test opens the gate long before.
    cv_.wait_for(lock, test::Escalado(std::chrono::seconds(120)), [] { return aberto_; });
  }
  // Hang guard: the held calls never reached the operation.
  static bool EsperaDentro(int n) {
    std::unique_lock<std::mutex> lock(m_);
    return cv_.wait_for(lock, test::Escalado(std::chrono::seconds(60)), [n] { return dentro_ >= n; });
  }
  static int Dentro() {
    std::lock_guard<std::mutex> lock(m_);
    return dentro_;
  }
  // Opens the gate when it goes, so that a failed assertion never leaves a call held.
  struct AbreAoSair {
    ~AbreAoSair() { Abre(); }
  };

 private:
  static inline std::mutex m_;
  static inline std::condition_variable cv_;
  static inline int dentro_ = 0;
  static inline bool aberto_ = false;
};

// The threads that ran what the server was given to prepare its threads with, and those that
// served Quem.
struct TThreads {
  static inline std::mutex m;
  static inline std::set<std::thread::id> preparadas, atenderam;
  static void Preparada() {
    std::lock_guard lock(m);
    preparadas.insert(std::this_thread::get_id());
  }
};

// A service of its own, so that its object is first made by the concurrent calls below.
class TConcorrente {
 public:
  static inline std::atomic<int> Feitos{0};
  TConcorrente() {
    ++Feitos;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // Waits pEsperaMs (a negative wait: until the gate opens) and tells which object answered.
  int64_t Quem(int32_t pEsperaMs) {
    {
      std::lock_guard lock(TThreads::m);
      TThreads::atenderam.insert(std::this_thread::get_id());
    }
    if (pEsperaMs < 0) Portao::Entra();
    else std::this_thread::sleep_for(std::chrono::milliseconds(pEsperaMs));
    return reinterpret_cast<int64_t>(this);
  }
};

std::shared_ptr<TConcorrente> ConcorrenteFactory() { return ProcessWide<TConcorrente>(); }

VX_SOAP_OPERATIONS(TConcorrente, OperacoesConcorrente) { VX_SOAP_OP(Quem, "pEsperaMs"); }

std::string QuemEnvelope(int ms) {
  return RawEnvelope(Soap::V11, "<c:Quem xmlns:c=\"urn:VXUConcorrenteIntf-IConcorrente\"><pEsperaMs>" +
                                    std::to_string(ms) + "</pEsperaMs></c:Quem>");
}

void RegisterServicos() {
  RegisterSoapTeste();
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterInterface<TConcorrente>("IConcorrente", "VXUConcorrenteIntf", &ConcorrenteFactory, {&OperacoesConcorrente});
    AlsoPrepareCallThread(&TThreads::Preparada);
  });
}

class HttpServerBridgeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterServicos();
    bridge_ = new HttpServerBridge(0);
    bridge_->Activate();
  }
  static void TearDownTestSuite() {
    delete bridge_;
    bridge_ = nullptr;
  }
  static int Port() { return bridge_->Port(); }
  static httplib::Client Client() {
    httplib::Client c("127.0.0.1", Port());
    c.set_read_timeout(test::Escalado(std::chrono::seconds(10)));  // hang guard
    return c;
  }
  static inline HttpServerBridge* bridge_ = nullptr;
};

TEST_F(HttpServerBridgeTest, RoutesSoapWsdlAndTheServiceList) {
  ASSERT_TRUE(bridge_->Active());
  ASSERT_GT(Port(), 0);
  auto cli = Client();
  const std::string base = "http://127.0.0.1:" + std::to_string(Port());

  auto list = cli.Get("/");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->status, 200);
  EXPECT_EQ(list->get_header_value("Content-Type"), "text/html; charset=utf-8");
  EXPECT_NE(list->body.find("href=\"" + base + "/wsdl/ISoapTeste\""), std::string::npos);
  EXPECT_NE(list->body.find("href=\"" + base + "/wsdl/IConcorrente\""), std::string::npos);

  auto wsdl = cli.Get("/wsdl/ISoapTeste");
  ASSERT_TRUE(wsdl);
  EXPECT_EQ(wsdl->status, 200);
  EXPECT_EQ(wsdl->get_header_value("Content-Type"), "text/xml; charset=utf-8");
  XmlProbe w(wsdl->body);
  EXPECT_EQ(w.Text("/wsdl:definitions/@targetNamespace"), kTesteNs);
  EXPECT_EQ(w.Text("//soap:address/@location"), base + "/soap/ISoapTeste");

  auto unknown = cli.Get("/wsdl/INada");
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->status, 404);
  EXPECT_NE(unknown->body.find("INada"), std::string::npos);

  // Any method reaches the WSDL publisher; only POST reaches the dispatcher.
  auto postedWsdl = cli.Post("/wsdl/ISoapTeste", "", "text/plain");
  ASSERT_TRUE(postedWsdl);
  EXPECT_EQ(postedWsdl->body, wsdl->body);
  for (const char* path : {"/wsdl", "/soap/ISoapTeste", "/qualquer/coisa"}) {
    auto other = cli.Get(path);
    ASSERT_TRUE(other) << path;
    EXPECT_NE(other->body.find("/wsdl/ISoapTeste\""), std::string::npos) << path;
  }

  for (Soap v : {Soap::V11, Soap::V12}) {
    auto call = cli.Post("/soap/ISoapTeste", Envelope(v, "Soma", "<a>40</a><b>2</b>"), ContentType(v));
    ASSERT_TRUE(call);
    EXPECT_EQ(call->status, 200);
    EXPECT_EQ(call->get_header_value("Content-Type"), ContentType(v));
    EXPECT_EQ(XmlProbe(call->body).Text(Answer("Soma", "return")), "42");
  }
  auto fault = cli.Post("/soap", "<nada", "text/xml");
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->status, 500);
  EXPECT_NE(XmlProbe(fault->body).Text("//faultstring").find("XML malformado"), std::string::npos);
}

TEST_F(HttpServerBridgeTest, ConcurrentCallsShareOneObjectAndALongCallBlocksNoOne) {
  // The held call and the quick ones race to make the one object; the quick ones are waited for
  // once the held call is inside the operation, and the gate opens only after they are answered.
  Portao::Fecha();
  auto held = std::async(std::launch::async, [] { return Client().Post("/soap", QuemEnvelope(-1), "text/xml"); });
  std::vector<std::future<httplib::Result>> quick;
  for (int i = 0; i < 50; ++i)
    quick.push_back(std::async(std::launch::async, [] { return Client().Post("/soap", QuemEnvelope(0), "text/xml"); }));
  // Declared after the futures, so that a failed assertion opens the gate before they are waited for.
  std::optional<Portao::AbreAoSair> abre(std::in_place);
  ASSERT_TRUE(Portao::EsperaDentro(1));
  std::set<std::string> objects;
  for (auto& f : quick) {
    // Hang guard: a quick call queued behind the held one is never answered while it is held.
    ASSERT_EQ(f.wait_for(test::Escalado(std::chrono::seconds(60))), std::future_status::ready) << "quick calls waited for the held one";
    auto res = f.get();
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    objects.insert(XmlProbe(res->body).Text("//return"));
  }
  EXPECT_EQ(held.wait_for(std::chrono::seconds(0)), std::future_status::timeout) << "the held call ended before its gate opened";
  abre.reset();
  auto res = held.get();
  ASSERT_TRUE(res);
  objects.insert(XmlProbe(res->body).Text("//return"));
  EXPECT_EQ(objects.size(), 1u);
  EXPECT_EQ(TConcorrente::Feitos.load(), 1);
}

// What a large call frees goes back to the system once the calls stop coming for a moment, not
// after each: the next large note faulted all of it in again. A call held in flight keeps the
// server from being quiet meanwhile.
TEST_F(HttpServerBridgeTest, LargeCallsGiveTheirMemoryBackOnceTheCallsStop) {
  Portao::Fecha();
  auto held = std::async(std::launch::async, [] {
    // Held through the whole burst of large calls, which a busy machine stretches past one
    // call's guard.
    auto cli = Client();
    cli.set_read_timeout(test::Escalado(std::chrono::seconds(120)));
    return cli.Post("/soap", QuemEnvelope(-1), "text/xml");
  });
  std::optional<Portao::AbreAoSair> abre(std::in_place);
  ASSERT_TRUE(Portao::EsperaDentro(1));
  const unsigned long antes = DevolucoesMemoriaLivre();
  // Bodies past what is worth giving back (4 MiB).
  const std::string grande =
      Envelope(Soap::V11, "Soma", "<a>2</a><b>3</b><!--" + std::string(size_t{5} << 20, 'x') + "-->");
  auto cli = Client();
  for (int i = 0; i < 4; ++i) {
    auto res = cli.Post("/soap/ISoapTeste", grande, "text/xml");
    ASSERT_TRUE(res) << i;
    EXPECT_EQ(XmlProbe(res->body).Text("//return"), "5");
  }
  EXPECT_EQ(DevolucoesMemoriaLivre(), antes) << "given back while calls were still coming";
  abre.reset();
  ASSERT_TRUE(held.get());
  // Hang guard: given back once nothing has run for a moment.
  const auto limite = std::chrono::steady_clock::now() + test::Escalado(std::chrono::seconds(10));
  while (DevolucoesMemoriaLivre() == antes && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(DevolucoesMemoriaLivre(), antes + 1);
}

TEST_F(HttpServerBridgeTest, KeepAliveServesSeveralRequestsOnOneConnection) {
  RawConnection c(Port());
  ASSERT_TRUE(c.Connected());
  std::string body = Envelope(Soap::V11, "Soma", "<a>1</a><b>1</b>");
  std::string request = "POST /soap/ISoapTeste HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\n\r\n" + body;
  std::string first;
  for (int i = 0; i < 3; ++i) {
    c.Send(request);
    std::string answer = c.Receive();
    EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
    EXPECT_NE(answer.find("<return xsi:type=\"xsd:int\">2</return>"), std::string::npos);
    if (i == 0) first = answer;
    else EXPECT_EQ(answer, first);
  }
  // Requests sent back to back, read together: each is answered in turn, byte for byte as
  // when sent one at a time.
  c.Send(request + request + request);
  std::string all;
  char buf[4096];
  while (all.size() < 3 * first.size()) {
    const ssize_t n = recv(c.Fd(), buf, sizeof buf, 0);
    if (n <= 0) break;
    all.append(buf, static_cast<size_t>(n));
  }
  EXPECT_EQ(all, first + first + first);
}

TEST_F(HttpServerBridgeTest, BadRequestsAreAnsweredAndTheServerGoesOn) {
  {
    RawConnection c(Port());
    std::string huge(HttpServerBridge::kMaxBody + 1, 'x');
    c.Send("POST /soap HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml\r\nContent-Length: " +
           std::to_string(huge.size()) + "\r\n\r\n");
    c.Send(huge);
    EXPECT_EQ(c.Receive().rfind("HTTP/1.1 413", 0), 0u);
  }
  {
    RawConnection c(Port());
    c.Send("\x01\x02 nonsense\r\n\r\n");
    std::string answer = c.Receive();
    EXPECT_TRUE(answer.empty() || answer.rfind("HTTP/1.1 400", 0) == 0) << answer;
  }
  {
    RawConnection c(Port());  // hangs up halfway through a body
    c.Send("POST /soap HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\n<e:Envelope");
  }
  auto ok = Client().Post("/soap/ISoapTeste", Envelope(Soap::V11, "Soma", "<a>2</a><b>3</b>"), "text/xml");
  ASSERT_TRUE(ok);
  EXPECT_EQ(XmlProbe(ok->body).Text("//return"), "5");
}

// A body is read by its transfer codings only when chunked is the last of them: otherwise its
// length is unknown, and the request is refused 400 at once, before any of it is read, and the
// connection closed (what was sent after the head is never taken for a request). Chunked after a
// coding the service does not undo is refused 501. The codings are read case-blind, across
// header lines.
TEST_F(HttpServerBridgeTest, ABodyWhoseCodingsDoNotEndWithChunkedIsRefusedAtOnce) {
  const std::string corpo = Envelope(Soap::V11, "Soma", "<a>2</a><b>3</b>");
  std::ostringstream tamanho;
  tamanho << std::hex << corpo.size();
  const std::string emPedacos = tamanho.str() + "\r\n" + corpo + "\r\n0\r\n\r\n";
  const struct {
    std::string Campos;
    const char* Status;
  } casos[] = {
      {"Transfer-Encoding: chunked, identity\r\n", "400"},
      {"Transfer-Encoding: identity\r\n", "400"},
      {"Transfer-Encoding: gzip\r\n", "400"},
      {"Transfer-Encoding: chunked, chunked\r\n", "400"},
      {"Transfer-Encoding: chunked\r\nTransfer-Encoding: identity\r\n", "400"},
      {"Transfer-Encoding: \r\n", "400"},
      {"Transfer-Encoding: gzip, chunked\r\n", "501"},
      {"Transfer-Encoding: identity\r\nTransfer-Encoding: chunked\r\n", "501"},
      {"Transfer-Encoding: chunked\r\n", "200"},
      {"Transfer-Encoding: CHUNKED\r\n", "200"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Campos);
    RawConnection conexao(Port());
    ASSERT_TRUE(conexao.Connected());
    ASSERT_TRUE(conexao.Send("POST /soap/ISoapTeste HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml\r\n" + c.Campos +
                             "\r\n" + emPedacos));
    const std::string resposta = conexao.Receive();
    EXPECT_EQ(resposta.substr(0, 12), std::string("HTTP/1.1 ") + c.Status) << resposta;
    if (std::string(c.Status) == "200") {
      EXPECT_EQ(XmlProbe(resposta.substr(resposta.find("\r\n\r\n") + 4)).Text("//return"), "5");
    } else {
      // Nothing more: the bytes after the head were no request of their own.
      EXPECT_EQ(conexao.Receive(), "");
    }
  }
}

TEST_F(HttpServerBridgeTest, PortInUseFailsWithTheListenersErrorAndLeavesNothingRunning) {
  HttpServerBridge second(Port());
  try {
    second.Activate();
    FAIL() << "a second listener took the port";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Could not bind socket. Address already in use (127.0.0.1:" + std::to_string(Port()) + ")");
  }
  EXPECT_FALSE(second.Active());
  second.Deactivate();  // harmless when nothing runs
  EXPECT_TRUE(bridge_->Active());
}

std::string SomaRequest(int a, int b) {
  std::string body = Envelope(Soap::V11, "Soma", "<a>" + std::to_string(a) + "</a><b>" + std::to_string(b) + "</b>");
  return "POST /soap/ISoapTeste HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string QuemRequest(int ms) {
  std::string body = QuemEnvelope(ms);
  return "POST /soap HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\n\r\n" + body;
}

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

TEST_F(HttpServerBridgeTest, SlowAndIdleConnectionsCostNoWorker) {
  const std::string head = "POST /soap/ISoapTeste HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml\r\n";
  std::vector<std::unique_ptr<RawConnection>> dripping, idle;
  for (int i = 0; i < 200; ++i) {
    dripping.push_back(std::make_unique<RawConnection>(Port()));
    ASSERT_TRUE(dripping.back()->Connected());
    dripping.back()->Send(head.substr(0, 1));
    idle.push_back(std::make_unique<RawConnection>(Port()));
    ASSERT_TRUE(idle.back()->Connected());
    idle.back()->Send(SomaRequest(i, 1));
    ASSERT_NE(idle.back()->Receive().find(">" + std::to_string(i + 1) + "</return>"), std::string::npos);
  }
  std::atomic<bool> done{false};
  std::thread drip([&] {
    for (size_t next = 1; !done && next < head.size(); ++next) {
      for (auto& c : dripping) c->Send(head.substr(next, 1));
      for (int i = 0; i < 20 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  for (int i = 0; i < 20; ++i) {
    auto start = std::chrono::steady_clock::now();
    auto res = Client().Post("/soap/ISoapTeste", Envelope(Soap::V11, "Soma", "<a>2</a><b>" + std::to_string(i) + "</b>"),
                             "text/xml");
    auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(res) << i;
    EXPECT_EQ(XmlProbe(res->body).Text("//return"), std::to_string(2 + i));
    // Hang guard: the dripping connections take minutes to send their heads.
    EXPECT_LT(took, std::chrono::seconds(15)) << "call " << i << " waited behind slow or idle connections";
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
  done = true;
  drip.join();
}

// A call that holds the thread that read it must not leave a later connection's request
// read and unanswered: alone, and with every thread the loop may lend to calls taken.
TEST_F(HttpServerBridgeTest, AfterLongCallsANewConnectionIsStillAnswered) {
  auto quick = [](int i) {
    RawConnection c(Port());
    timeval tv{static_cast<time_t>(test::Escalado(30000) / 1000), 0};  // hang guard: a hang is the fault
    setsockopt(c.Fd(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    c.Send(SomaRequest(i, 1));
    return c.Receive().find(">" + std::to_string(i + 1) + "</return>") != std::string::npos;
  };
  for (int longCalls : {1, 2, 4, 8}) {
    for (int round = 0; round < 5; ++round) {
      std::vector<std::unique_ptr<RawConnection>> held;
      for (int i = 0; i < longCalls; ++i) {
        held.push_back(std::make_unique<RawConnection>(Port()));
        held.back()->Send(QuemRequest(15));
      }
      for (auto& c : held) ASSERT_EQ(c->Receive().rfind("HTTP/1.1 200", 0), 0u);
      // The same connection goes on too.
      held.front()->Send(SomaRequest(round, 1));
      ASSERT_NE(held.front()->Receive().find(">" + std::to_string(round + 1) + "</return>"), std::string::npos);
      ASSERT_TRUE(quick(round)) << longCalls << " long calls, round " << round;
    }
    // A request that arrives while the long calls are held: answered before they are let go.
    Portao::Fecha();
    std::vector<std::unique_ptr<RawConnection>> held;
    {
      Portao::AbreAoSair abre;
      for (int i = 0; i < longCalls; ++i) {
        held.push_back(std::make_unique<RawConnection>(Port()));
        held.back()->Send(QuemRequest(-1));
      }
      ASSERT_TRUE(Portao::EsperaDentro(longCalls));
      ASSERT_TRUE(quick(100)) << "a quick call waited for " << longCalls << " held ones";
    }
    for (auto& c : held) ASSERT_EQ(c->Receive().rfind("HTTP/1.1 200", 0), 0u);
  }
}

// Every thread that serves a call has first run what the server was given to prepare its
// threads with, the spare threads made while the others are held by long calls too: what
// other modules keep per thread is made as the thread starts, while memory is there.
TEST_F(HttpServerBridgeTest, EveryThreadThatServesACallWasPreparedFirst) {
  {
    std::lock_guard lock(TThreads::m);
    TThreads::atenderam.clear();
  }
  constexpr int kHeld = 8;  // more than the loop's threads
  Portao::Fecha();
  std::vector<std::unique_ptr<RawConnection>> held;
  {
    Portao::AbreAoSair abre;
    for (int i = 0; i < kHeld; ++i) {
      held.push_back(std::make_unique<RawConnection>(Port()));
      ASSERT_TRUE(held.back()->Send(QuemRequest(-1)));
    }
    ASSERT_TRUE(Portao::EsperaDentro(kHeld));
    RawConnection quick(Port());
    timeval tv{static_cast<time_t>(test::Escalado(30000) / 1000), 0};  // hang guard: a hang is the fault
    setsockopt(quick.Fd(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ASSERT_TRUE(quick.Send(QuemRequest(0)));
    ASSERT_EQ(quick.Receive().rfind("HTTP/1.1 200", 0), 0u);
  }
  for (auto& c : held) ASSERT_EQ(c->Receive().rfind("HTTP/1.1 200", 0), 0u);
  std::lock_guard lock(TThreads::m);
  EXPECT_GT(TThreads::atenderam.size(), static_cast<size_t>(kHeld)) << "the calls were not on threads of their own";
  for (const std::thread::id& id : TThreads::atenderam)
    EXPECT_EQ(TThreads::preparadas.count(id), 1u) << "a thread served a call before it was prepared";
}

long StatusOfThisProcess(const std::string& pCampo) {
  std::ifstream status("/proc/self/status");
  for (std::string linha; std::getline(status, linha);)
    if (linha.rfind(pCampo + ":", 0) == 0) return std::stol(linha.substr(pCampo.size() + 1));
  return -1;
}

// The mappings of this process the size of a thread's stack (its guard page is a mapping of its
// own): what the threads' stacks hold of the address space, whatever else the allocator maps
// meanwhile.
long StacksOfThisProcess(long pPilhaKiB) {
  std::ifstream maps("/proc/self/maps");
  long n = 0;
  for (std::string linha; std::getline(maps, linha);) {
    unsigned long inicio = 0, fim = 0;
    char permissoes[5] = {};
    if (std::sscanf(linha.c_str(), "%lx-%lx %4s", &inicio, &fim, permissoes) == 3 &&
        std::string(permissoes) == "rw-p" && fim - inicio == static_cast<unsigned long>(pPilhaKiB) * 1024)
      ++n;
  }
  return n;
}

// The threads made for a burst of long calls go once it is over, and their stacks with them:
// each holds a stack's worth of address space, which under a cap the calls after the burst need.
TEST_F(HttpServerBridgeTest, TheThreadsMadeForABurstOfLongCallsGoOnceItIsOver) {
  constexpr int kHeld = 8;  // more than the loop's threads
  Portao::Fecha();
  std::vector<std::unique_ptr<RawConnection>> held;
  rlimit pilha{};
  ASSERT_EQ(::getrlimit(RLIMIT_STACK, &pilha), 0);
  const long pilhaKiB = pilha.rlim_cur == RLIM_INFINITY ? 8192 : static_cast<long>(pilha.rlim_cur / 1024);
  long durante = 0, pilhasDurante = 0;
  {
    Portao::AbreAoSair abre;
    for (int i = 0; i < kHeld; ++i) {
      held.push_back(std::make_unique<RawConnection>(Port()));
      ASSERT_TRUE(held.back()->Send(QuemRequest(-1)));
    }
    ASSERT_TRUE(Portao::EsperaDentro(kHeld));
    durante = StatusOfThisProcess("Threads");
    pilhasDurante = StacksOfThisProcess(pilhaKiB);
  }
  for (auto& c : held) ASSERT_EQ(c->Receive().rfind("HTTP/1.1 200", 0), 0u);
  long depois = durante;
  // Hang guard only: they go a couple of seconds after they were last needed.
  EXPECT_TRUE(test::WaitUntil([&] { return (depois = StatusOfThisProcess("Threads")) <= durante - 4; }, std::chrono::seconds(30)))
      << durante << " threads while the calls were held, " << depois << " after";
  // Counted as mappings, not as the process's size: a sanitizer's allocator maps more of its
  // own meanwhile. A stack goes when its ended thread is joined, a moment after the thread.
  long pilhasDepois = pilhasDurante;
  EXPECT_TRUE(test::WaitUntil([&] { return (pilhasDepois = StacksOfThisProcess(pilhaKiB)) <= pilhasDurante - 4; },
                              std::chrono::seconds(30)))
      << pilhasDurante << " stacks while the calls were held, " << pilhasDepois
      << " after: the stacks of the threads that went were kept";
  // A new burst has threads made for it again.
  Portao::Fecha();
  held.clear();
  {
    Portao::AbreAoSair abre;
    for (int i = 0; i < kHeld; ++i) {
      held.push_back(std::make_unique<RawConnection>(Port()));
      ASSERT_TRUE(held.back()->Send(QuemRequest(-1)));
    }
    ASSERT_TRUE(Portao::EsperaDentro(kHeld));
  }
  for (auto& c : held) ASSERT_EQ(c->Receive().rfind("HTTP/1.1 200", 0), 0u);
}

// Calls beyond those that may run at once wait for their turn, in order, and are all answered;
// the connections keep being accepted and read meanwhile.
TEST_F(HttpServerBridgeTest, CallsBeyondTheRunningBoundWaitTheirTurn) {
  using namespace std::chrono;
  constexpr int kCalls = HttpServerBridge::kThreads + 2;
  Portao::Fecha();
  std::vector<std::unique_ptr<RawConnection>> held;
  std::optional<RawConnection> late;
  {
    Portao::AbreAoSair abre;
    for (int i = 0; i < kCalls; ++i) {
      held.push_back(std::make_unique<RawConnection>(Port()));
      ASSERT_TRUE(held.back()->Send(QuemRequest(-1)));
    }
    late.emplace(Port());
    ASSERT_TRUE(late->Connected());
    ASSERT_TRUE(Portao::EsperaDentro(HttpServerBridge::kThreads));
    // The calls beyond the bound had time to start, had they been let in (a busy machine can only
    // make this pass wrongly, never fail).
    std::this_thread::sleep_for(milliseconds(300));
    EXPECT_EQ(Portao::Dentro(), HttpServerBridge::kThreads) << "more than " << HttpServerBridge::kThreads
                                                            << " calls ran at once";
  }
  for (auto& c : held) ASSERT_EQ(c->Receive().rfind("HTTP/1.1 200", 0), 0u);
  late->Send(SomaRequest(5, 1));
  EXPECT_NE(late->Receive().find(">6</return>"), std::string::npos);
}

TEST_F(HttpServerBridgeTest, ChunkedBodyOverTheLimitIsRefusedBeforeItIsBuffered) {
  RawConnection c(Port());
  ASSERT_TRUE(c.Connected());
  timeval tv{10, 0};
  setsockopt(c.Fd(), SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  c.Send("POST /soap HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml\r\nTransfer-Encoding: chunked\r\n\r\n");
  const std::string chunk = "100000\r\n" + std::string(1u << 20, 'x') + "\r\n";
  const long before = ResidentKb();
  long peak = before;
  size_t sent = 0;
  std::string answer;
  char buf[4096];
  while (sent < 4 * HttpServerBridge::kMaxBody) {
    if (send(c.Fd(), chunk.data(), chunk.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(chunk.size())) break;
    sent += 1u << 20;
    peak = std::max(peak, ResidentKb());
    ssize_t n = recv(c.Fd(), buf, sizeof buf, MSG_DONTWAIT);
    if (n > 0) {
      answer.assign(buf, static_cast<size_t>(n));
      break;
    }
  }
  if (answer.empty()) answer = c.Receive();
  EXPECT_EQ(answer.rfind("HTTP/1.1 413", 0), 0u) << answer;
  EXPECT_LT(sent, HttpServerBridge::kMaxBody + (32u << 20)) << "the body was read far past the limit";
  // Under AddressSanitizer (linked in, though this file is not instrumented) the quarantine
  // keeps freed blocks resident.
  if (!vx::test::Sanitizado()) {
    EXPECT_LT(peak - before, 200 * 1024) << "KiB held while the body was refused";
  }
  auto ok = Client().Post("/soap/ISoapTeste", Envelope(Soap::V11, "Soma", "<a>2</a><b>3</b>"), "text/xml");
  ASSERT_TRUE(ok);
  EXPECT_EQ(XmlProbe(ok->body).Text("//return"), "5");
}

// Stopped once the requests are on the server's side, and at once, while most connections
// still wait in the listener's queue: the listener takes those in without running their calls
// one after another.
TEST_F(HttpServerBridgeTest, StopIsPromptClosesSlowAndIdleConnectionsAndAnswersEveryReceivedCall) {
  for (int settleMs : {200, 0}) {
    SCOPED_TRACE("stopped " + std::to_string(settleMs) + " ms after the requests");
    HttpServerBridge bridge(0);
    bridge.Activate();
    RawConnection slow(bridge.Port());
    slow.Send("POST /soap HTTP/1.1\r\nHo");
    RawConnection idle(bridge.Port());
    idle.Send(QuemRequest(0));
    ASSERT_EQ(idle.Receive().rfind("HTTP/1.1 200", 0), 0u);
    std::vector<std::unique_ptr<RawConnection>> calls;
    for (int i = 0; i < 50; ++i) {
      calls.push_back(std::make_unique<RawConnection>(bridge.Port()));
      calls.back()->Send(QuemRequest(300));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    auto start = std::chrono::steady_clock::now();
    auto stop = std::async(std::launch::async, [&] { bridge.Deactivate(); });
    for (auto& c : calls) {
      std::string answer = c->Receive();
      EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
      EXPECT_FALSE(XmlProbe(answer.substr(answer.find("\r\n\r\n") + 4)).Text("//return").empty());
    }
    stop.get();
    // Hang guard: the slow and idle connections are not waited for.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_FALSE(bridge.Active());
    EXPECT_EQ(slow.Receive(), "");
    EXPECT_EQ(idle.Receive(), "");
  }
}

// Each step has its time; a client that drips its head does not earn more of it, and a call
// that runs longer than every limit is still answered.
TEST(HttpServerBridgeTimeLimits, EachStepClosesWhenItsTimeRunsOut) {
  RegisterServicos();
  using std::chrono::milliseconds;
  HttpServerBridge bridge(0, HttpTimeLimits{milliseconds(400), milliseconds(400), milliseconds(400), milliseconds(400)});
  bridge.Activate();
  // Closed by the server: the read ends with nothing, well before the client's own time-out.
  auto closedSoon = [](RawConnection& c) {
    auto start = std::chrono::steady_clock::now();
    char b;
    const ssize_t n = recv(c.Fd(), &b, 1, 0);
    const bool closed = n == 0 || (n < 0 && errno == ECONNRESET);
    return closed && std::chrono::steady_clock::now() - start < std::chrono::seconds(5);
  };
  const std::string soma = SomaRequest(1, 2);
  {
    RawConnection silent(bridge.Port());
    EXPECT_TRUE(closedSoon(silent)) << "no request at all";
  }
  {
    RawConnection halfHead(bridge.Port());
    halfHead.Send(soma.substr(0, 20));
    EXPECT_TRUE(closedSoon(halfHead)) << "half a head";
  }
  {
    RawConnection halfBody(bridge.Port());
    halfBody.Send(soma.substr(0, soma.size() - 10));
    EXPECT_TRUE(closedSoon(halfBody)) << "half a body";
  }
  {
    RawConnection drip(bridge.Port());
    auto start = std::chrono::steady_clock::now();
    size_t sent = 0;
    char b;
    while (sent < soma.size() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
      drip.Send(soma.substr(sent++, 1));
      std::this_thread::sleep_for(milliseconds(50));
      const ssize_t n = recv(drip.Fd(), &b, 1, MSG_DONTWAIT);
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) break;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "a dripped head kept its connection";
  }
  {
    RawConnection kept(bridge.Port());
    kept.Send(QuemRequest(900));
    EXPECT_EQ(kept.Receive().rfind("HTTP/1.1 200", 0), 0u) << "a call longer than the limits";
    kept.Send(soma);
    EXPECT_NE(kept.Receive().find(">3</return>"), std::string::npos);
    EXPECT_TRUE(closedSoon(kept)) << "idle after its answers";
  }
  bridge.Deactivate();
}

TEST(HttpServerBridgeLifecycle, StopsAndStartsAgainOnTheSamePort) {
  RegisterSoapTeste();
  HttpServerBridge bridge(0);
  EXPECT_FALSE(bridge.Active());
  bridge.Activate();
  int port = bridge.Port();
  {
    httplib::Client cli("127.0.0.1", port);
    EXPECT_TRUE(cli.Get("/"));
  }
  bridge.Deactivate();
  EXPECT_FALSE(bridge.Active());
  EXPECT_FALSE(RawConnection(port).Connected());

  HttpServerBridge again(port);
  again.Activate();
  EXPECT_TRUE(again.Active());
  EXPECT_EQ(again.Port(), port);
  httplib::Client cli("127.0.0.1", port);
  auto res = cli.Post("/soap/ISoapTeste", Envelope(Soap::V12, "Soma", "<a>1</a><b>2</b>"), ContentType(Soap::V12));
  ASSERT_TRUE(res);
  EXPECT_EQ(XmlProbe(res->body).Text(Answer("Soma", "return")), "3");
  again.Deactivate();
}

}  // namespace
}  // namespace vx::platform::soap::soaptest
