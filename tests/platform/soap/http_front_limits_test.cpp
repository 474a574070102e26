// The front's limits as a client meets them: the head's size, the memory budget, a failed
// allocation, a stop under load, and where it listens.
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <fstream>
#include <future>
#include <thread>

#include "platform/exception.h"
#include "platform/soap/envelope.h"
#include "platform/soap/http_server_bridge.h"
#include "platform/soap/raw_connection.h"
#include "platform/soap/xml_probe.h"
#include "support/address_space.h"
#include "support/escala_tempo.h"

namespace vx::platform::soap::soaptest {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string SomaBody(int a, int b) {
  return Envelope(Soap::V11, "Soma", "<a>" + std::to_string(a) + "</a><b>" + std::to_string(b) + "</b>");
}

// A request head of exactly `size` bytes, padded by a field of its own.
std::string HeadOfSize(size_t size, size_t contentLength) {
  std::string head = "POST /soap/ISoapTeste HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml\r\nContent-Length: " +
                     std::to_string(contentLength) + "\r\nX-Pad: ";
  head += std::string(size - head.size() - 4, 'p');
  return head + "\r\n\r\n";
}

bool Status(const std::string& answer, int status) {
  return answer.rfind("HTTP/1.1 " + std::to_string(status) + " ", 0) == 0;
}

TEST(HttpFrontLimits, TheHeadLimitIsOneValueAnsweredWith431) {
  RegisterSoapTeste();
  HttpServerBridge bridge(0);
  bridge.Activate();
  const std::string body = SomaBody(2, 3);
  for (size_t size : {size_t{1000}, HttpServerBridge::kMaxHeader - 1, HttpServerBridge::kMaxHeader,
                      HttpServerBridge::kMaxHeader + 1, HttpServerBridge::kMaxHeader + 100, 3 * HttpServerBridge::kMaxHeader}) {
    RawConnection c(bridge.Port());
    c.Send(HeadOfSize(size, body.size()) + body);
    const std::string answer = c.Receive();
    if (size <= HttpServerBridge::kMaxHeader)
      EXPECT_NE(answer.find(">5</return>"), std::string::npos) << size << " bytes: " << answer;
    else
      EXPECT_TRUE(Status(answer, 431)) << size << " bytes: " << answer;
  }
}

// A service of its own whose call takes the time it is told.
class TLento {
 public:
  int32_t Espera(int32_t pMs) {
    std::this_thread::sleep_for(std::chrono::milliseconds(pMs));
    return pMs;
  }
};
std::shared_ptr<TLento> LentoFactory() { return ProcessWide<TLento>(); }
VX_SOAP_OPERATIONS(TLento, OperacoesLento) { VX_SOAP_OP(Espera, "pMs"); }

void RegisterLento() {
  RegisterSoapTeste();
  static std::once_flag once;
  std::call_once(once, [] { RegisterInterface<TLento>("ILento", "VXULentoIntf", &LentoFactory, {&OperacoesLento}); });
}

// A call of Espera whose body is padded with comments to `size` bytes.
std::string EsperaRequest(int ms, size_t size) {
  std::string body = RawEnvelope(Soap::V11, "<l:Espera xmlns:l=\"urn:VXULentoIntf-ILento\"><pMs>" + std::to_string(ms) +
                                                "</pMs></l:Espera>");
  const size_t at = body.find("<e:Body>");
  std::string padding;
  while (body.size() + padding.size() < size) {
    const size_t room = size - body.size() - padding.size();
    padding += room > (1u << 20) ? "<!--" + std::string((1u << 20) - 7, ' ') + "-->" : std::string(room, ' ');
  }
  body.insert(at, padding);
  return "POST /soap/ILento HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Large bodies take the budget's share before they are read: beyond it a request waits for
// a turn, unread, and gets 503 when its body time runs out; small calls go on meanwhile, and
// a waiting request goes on once a share is given back.
TEST(HttpFrontLimits, RequestsBeyondTheMemoryBudgetWaitTheirTurnOr503) {
  RegisterLento();
  // Every time here stretches with the kit's scale: on a busy machine the large calls start
  // late and one after another, and their end must still fall after the body time or before it.
  HttpTimeLimits limits;
  limits.Body = test::Escalado(2s);
  HttpServerBridge bridge(0, limits);
  bridge.Activate();
  const size_t large = HttpServerBridge::kMaxBody;
  const size_t fits = (HttpServerBridge::kMemoryBudget - HttpServerBridge::kSmallReserve) /
                      (large * HttpServerBridge::kBodyWeight);
  ASSERT_GE(fits, 1u);
  const std::string head = "POST /soap/ISoapTeste HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml\r\nContent-Length: " +
                           std::to_string(large) + "\r\n\r\n";
  auto smallCall = [&] {
    RawConnection c(bridge.Port());
    const std::string body = SomaBody(20, 22);
    c.Send("POST /soap/ISoapTeste HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    return c.Receive().find(">42</return>") != std::string::npos;
  };
  // `fits` large calls run for `ms`; one more large request comes meanwhile.
  auto round = [&](int ms, const std::string& more) {
    std::vector<std::unique_ptr<RawConnection>> running;
    std::vector<std::thread> senders;
    for (size_t i = 0; i < fits; ++i) {
      running.push_back(std::make_unique<RawConnection>(bridge.Port()));
      senders.emplace_back([c = running.back().get(), ms, large] { c->Send(EsperaRequest(ms, large)); });
    }
    for (auto& t : senders) t.join();
    std::this_thread::sleep_for(test::Escalado(300ms));
    RawConnection waiting(bridge.Port());
    std::thread sender([&] { waiting.Send(head + more); });
    std::this_thread::sleep_for(test::Escalado(100ms));
    const auto start = Clock::now();
    EXPECT_TRUE(smallCall()) << "a small call waited behind the large ones";
    // Behind the large calls it would wait about three seconds more; room for a busy machine.
    EXPECT_LT(Clock::now() - start, test::Escalado(2s));
    std::string answer = waiting.Receive();
    sender.join();
    for (auto& c : running) EXPECT_NE(c->Receive().find(">" + std::to_string(ms) + "</return>"), std::string::npos);
    return answer;
  };
  // The large calls outlast the waiting request's body time: it is refused, unread.
  const std::string refused = round(test::Escalado(3500), "<");
  EXPECT_TRUE(Status(refused, 503)) << refused;
  EXPECT_NE(refused.find("Memória insuficiente"), std::string::npos) << refused;
  // They end within it: the waiting request is read and answered (its junk body gets a fault).
  const std::string served = round(test::Escalado(500), "<" + std::string(large - 1, ' '));
  EXPECT_TRUE(Status(served, 500)) << served;
  EXPECT_NE(served.find("XML malformado"), std::string::npos) << served;
  EXPECT_TRUE(smallCall());
}

// A body refused before it was read is still read and dropped for as long as its client keeps
// sending it, so that the client sends it to the end and reads the refusal: a client whose send
// fails on a reset mostly gives up without reading. A large body from a slow link, or to a busy
// service, takes many of the drain's pauses; here it takes twice a pause and a sweep, in slices
// much less than a pause apart. Once the client stops sending, the connection is closed after
// a pause.
TEST(HttpFrontLimits, AClientSendingARefusedBodyToItsEndReadsTheRefusal) {
  RegisterSoapTeste();
  HttpServerBridge bridge(0);
  bridge.Activate();
  RawConnection c(bridge.Port());
  const size_t length = HttpServerBridge::kMaxBody + 1;  // answered 413 from its head
  ASSERT_TRUE(c.Send("POST /soap/ISoapTeste HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml\r\nContent-Length: " +
                     std::to_string(length) + "\r\n\r\n"));
  const std::string slice(32u << 10, ' ');
  const size_t slices = (length + slice.size() - 1) / slice.size();
  const std::chrono::milliseconds taking = 2 * (HttpServerBridge::kDrainPause + 1s);
  const auto start = Clock::now();
  for (size_t i = 0, sent = 0; sent < length; ++i) {
    std::this_thread::sleep_until(start + taking * i / slices);
    const size_t n = std::min(slice.size(), length - sent);
    ASSERT_TRUE(c.Send(slice.substr(0, n)))
        << "reset after " << sent << " bytes of the body, "
        << std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count() << " ms";
    sent += n;
  }
  const std::string answer = c.Receive();
  EXPECT_TRUE(Status(answer, 413)) << answer;
  const auto sentAll = Clock::now();
  while (bridge.Connections() > 0 && Clock::now() - sentAll < test::Escalado(HttpServerBridge::kDrainPause + 5s))
    std::this_thread::sleep_for(20ms);
  EXPECT_EQ(bridge.Connections(), 0) << "the connection was kept after its client stopped sending";

  // However long it keeps sending, it is read no longer than the body time.
  HttpTimeLimits limits;
  limits.Body = HttpServerBridge::kDrainPause + 1s;
  HttpServerBridge brief(0, limits);
  brief.Activate();
  RawConnection endless(brief.Port());
  ASSERT_TRUE(endless.Send("POST /soap/ISoapTeste HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml\r\nContent-Length: " +
                           std::to_string(length) + "\r\n\r\n"));
  const auto from = Clock::now();
  while (endless.Send(slice) && Clock::now() - from < test::Escalado(limits.Body + 10s))
    std::this_thread::sleep_for(10ms);
  const auto readFor = Clock::now() - from;
  EXPECT_GE(readFor, limits.Body - 200ms);
  EXPECT_LT(readFor, test::Escalado(limits.Body + HttpServerBridge::kDrainPause + 2s));
  EXPECT_TRUE(Status(endless.Receive(), 413));
}

// Beast reserves a declared body at once. With the address space nearly used up, that
// reservation fails: the request is answered 503 and the service goes on serving. The
// server is a program of its own (programs/front_oom_server) whose address space is limited.
TEST(HttpFrontOutOfMemory, AFailedAllocationIsAnswered503AndTheServiceGoesOn) {
  int toParent[2], toChild[2];
  ASSERT_EQ(pipe(toParent), 0);
  ASSERT_EQ(pipe(toChild), 0);
  const std::string server = vx::test::BinaryDir() + "/tests/front_oom_server";
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Every thread allocates from the one arena that grows with the address space: with
    // an arena of its own, a thread may find the room in address space reserved earlier.
    setenv("MALLOC_ARENA_MAX", "1", 1);
    // Under AddressSanitizer a failed malloc returns null (and the server throws) instead
    // of ending the process.
    const char* asan = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":allocator_may_return_null=1").c_str(), 1);
    const int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    close(toParent[0]);
    close(toChild[1]);
    execl(server.c_str(), "front_oom_server", std::to_string(toParent[1]).c_str(), std::to_string(toChild[0]).c_str(),
          nullptr);
    _exit(127);
  }
  close(toParent[1]);
  close(toChild[0]);
  int port = 0;
  ASSERT_EQ(read(toParent[0], &port, sizeof port), static_cast<ssize_t>(sizeof port)) << "the server did not start";
  for (int round = 0; round < 3; ++round) {
    RawConnection c(port);
    c.Send("POST /soap/ISoapTeste HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml\r\nContent-Length: " +
           std::to_string(HttpServerBridge::kMaxBody - 1) + "\r\n\r\n<");
    const std::string answer = c.Receive();
    EXPECT_TRUE(Status(answer, 503)) << "round " << round << ": " << answer;
    EXPECT_NE(answer.find("Memória insuficiente"), std::string::npos) << answer;
  }
  // Every loop thread still serves.
  for (int i = 0; i < 20; ++i) {
    RawConnection c(port);
    const std::string body = SomaBody(i, 1);
    c.Send("POST /soap/ISoapTeste HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    EXPECT_NE(c.Receive().find(">" + std::to_string(i + 1) + "</return>"), std::string::npos) << i;
  }
  (void)!write(toChild[1], "x", 1);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the server process ended with " << status;
  close(toParent[0]);
  close(toChild[1]);
}

// In a child of its own (the reserve is the process's): a call held running, the reserve given
// back as by a failed allocation, and the address space capped so that the whole reserve can
// no longer be taken again. A call read meanwhile waits for the reserve instead of being
// refused: once the held call ends, the reserve is what fits and the waiting call is served.
// Exit 0 when both calls are served, 1 + what went wrong otherwise.
int ReserveGivenBackChild() {
  RegisterLento();
  HttpServerBridge bridge(0);
  bridge.Activate();
  const int port = bridge.Port();
  RawConnection held(port);
  if (!held.Send(EsperaRequest(test::Escalado(1500), 0))) return 2;
  std::this_thread::sleep_for(test::Escalado(300ms));  // it runs
  std::get_new_handler()();  // what the runtime does on a failed allocation
  // Less than three times the reserve beside what is mapped: it cannot be taken whole again.
  rlimit cap{};
  ::getrlimit(RLIMIT_AS, &cap);
  const rlim_t before = cap.rlim_cur;
  cap.rlim_cur = static_cast<rlim_t>(test::AddressSpaceKiB() + 11 * 1024) * 1024;
  if (::setrlimit(RLIMIT_AS, &cap) != 0) return 3;
  RawConnection c(port);
  const std::string body = SomaBody(2, 3);
  c.Send("POST /soap/ISoapTeste HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
  const std::string answer = c.Receive();
  const std::string heldAnswer = held.Receive();
  cap.rlim_cur = before;
  ::setrlimit(RLIMIT_AS, &cap);
  bridge.Deactivate();
  if (answer.find(">5</return>") == std::string::npos) {
    std::fprintf(stderr, "the call read while the reserve was given back: %s\n", answer.substr(0, 600).c_str());
    return 4;
  }
  if (!Status(heldAnswer, 200)) {
    std::fprintf(stderr, "the held call: %s\n", heldAnswer.substr(0, 600).c_str());
    return 5;
  }
  return 0;
}

TEST(HttpFrontOutOfMemory, ACallReadWhileTheReserveIsGivenBackWaitsForItInsteadOfBeingRefused) {
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) ::_exit(ReserveGivenBackChild());
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Every request sent in full before the stop is answered, whether its connection was
// accepted, read or still waiting in the system's queue.
TEST(HttpFrontStop, EveryFullySentRequestIsAnswered) {
  RegisterSoapTeste();
  for (int round = 0; round < 3; ++round) {
    HttpServerBridge bridge(0);
    bridge.Activate();
    constexpr int kCalls = 500;
    std::vector<std::unique_ptr<RawConnection>> calls;
    for (int i = 0; i < kCalls; ++i) {
      calls.push_back(std::make_unique<RawConnection>(bridge.Port()));
      const std::string body = SomaBody(i, round);
      ASSERT_TRUE(calls.back()->Send("POST /soap/ISoapTeste HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                                     std::to_string(body.size()) + "\r\n\r\n" + body));
    }
    RawConnection half(bridge.Port());
    half.Send("POST /soap/ISoapTeste HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n<e:Envel");
    const auto start = Clock::now();
    auto stop = std::async(std::launch::async, [&] { bridge.Deactivate(); });
    int answered = 0;
    for (int i = 0; i < kCalls; ++i) {
      const std::string answer = calls[i]->Receive();
      if (answer.find(">" + std::to_string(i + round) + "</return>") != std::string::npos) ++answered;
      else ADD_FAILURE() << "round " << round << ", call " << i << ": " << answer;
    }
    EXPECT_EQ(answered, kCalls) << "round " << round;
    stop.get();
    // Well within the 15 s a stop that waited for the half-sent request's idle connection would take.
    EXPECT_LT(Clock::now() - start, HttpServerBridge::kStopGrace + 6s);
    EXPECT_EQ(half.Receive(), "") << "a half-sent request is dropped";
    EXPECT_FALSE(RawConnection(bridge.Port()).Connected());
  }
}

std::string SomaRequestAt(int a, int b) {
  const std::string body = SomaBody(a, b);
  return "POST /soap/ISoapTeste HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
         body;
}

// The stop comes while calls hold more threads than the loop has, and requests wait in every
// state: not accepted yet, accepted and not read, their head read and their body just come,
// a kept connection's second request. Each is answered, however long the held calls keep
// them waiting; the half-sent request and the idle connection are closed unanswered.
TEST(HttpFrontStop, RequestsInEveryStateAreAnsweredBehindHeldCalls) {
  RegisterLento();
  HttpServerBridge bridge(0);
  bridge.Activate();
  const int port = bridge.Port();
  constexpr int kHeldMs = 1500;
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int i = 0; i < 8; ++i) {
    held.push_back(std::make_unique<RawConnection>(port));
    ASSERT_TRUE(held.back()->Send(EsperaRequest(kHeldMs, 0)));
  }
  RawConnection kept(port);
  ASSERT_TRUE(kept.Send(SomaRequestAt(1, 1)));
  ASSERT_NE(kept.Receive().find(">2</return>"), std::string::npos);
  RawConnection split(port);
  const std::string splitRequest = SomaRequestAt(2, 2);
  const size_t headEnd = splitRequest.find("\r\n\r\n") + 4;
  ASSERT_TRUE(split.Send(splitRequest.substr(0, headEnd)));
  RawConnection idle(port);
  RawConnection half(port);
  ASSERT_TRUE(half.Send(splitRequest.substr(0, headEnd + 10)));
  std::this_thread::sleep_for(200ms);  // the held calls run, the split head is read
  ASSERT_TRUE(split.Send(splitRequest.substr(headEnd)));
  ASSERT_TRUE(kept.Send(SomaRequestAt(3, 3)));
  std::vector<std::unique_ptr<RawConnection>> waiting;
  for (int i = 0; i < 100; ++i) {
    waiting.push_back(std::make_unique<RawConnection>(port));
    ASSERT_TRUE(waiting.back()->Send(SomaRequestAt(i, 1000)));
  }
  const auto start = Clock::now();
  auto stop = std::async(std::launch::async, [&] { bridge.Deactivate(); });
  for (auto& c : held) EXPECT_NE(c->Receive().find(">" + std::to_string(kHeldMs) + "</return>"), std::string::npos);
  EXPECT_NE(kept.Receive().find(">6</return>"), std::string::npos) << "a kept connection's second request";
  EXPECT_NE(split.Receive().find(">4</return>"), std::string::npos) << "a request whose body came after its head";
  for (int i = 0; i < 100; ++i)
    EXPECT_NE(waiting[i]->Receive().find(">" + std::to_string(i + 1000) + "</return>"), std::string::npos) << i;
  stop.get();
  // Well within the 15 s a stop that waited for the idle connection would take.
  EXPECT_LT(Clock::now() - start, HttpServerBridge::kStopGrace + 6s);
  EXPECT_EQ(half.Receive(), "") << "a half-sent request is dropped";
  EXPECT_EQ(idle.Receive(), "");
}

// The machine's addresses that are not loopback (link-local ones need a scope and are left out).
std::vector<std::string> OtherAddresses() {
  std::vector<std::string> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  for (ifaddrs* i = list; i; i = i->ifa_next) {
    if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP)) continue;
    char text[INET6_ADDRSTRLEN] = {};
    if (i->ifa_addr->sa_family == AF_INET) {
      inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr, text, sizeof text);
    } else if (i->ifa_addr->sa_family == AF_INET6) {
      const in6_addr& a = reinterpret_cast<sockaddr_in6*>(i->ifa_addr)->sin6_addr;
      if (IN6_IS_ADDR_LINKLOCAL(&a)) continue;
      inet_ntop(AF_INET6, &a, text, sizeof text);
    } else {
      continue;
    }
    out.push_back(text);
  }
  freeifaddrs(list);
  return out;
}

bool HasIpv6Loopback() {
  const int fd = socket(AF_INET6, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_in6 a{};
  a.sin6_family = AF_INET6;
  a.sin6_addr = in6addr_loopback;
  const bool ok = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(fd);
  return ok;
}

bool Answers(int port, const std::string& address) {
  RawConnection c(port, address);
  if (!c.Connected()) return false;
  const std::string body = SomaBody(1, 1);
  c.Send("POST /soap/ISoapTeste HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
  return c.Receive().find(">2</return>") != std::string::npos;
}

TEST(HttpFrontListening, LoopbackByDefaultElsewhereWhenTold) {
  RegisterSoapTeste();
  // 127.0.0.2 reaches this machine through loopback too, but is not the address listened on.
  std::vector<std::string> others = OtherAddresses();
  others.push_back("127.0.0.2");
  const bool v6 = HasIpv6Loopback();
  struct Case {
    std::string address;
    std::vector<std::string> reached;  // among 127.0.0.1, ::1 and the others
  };
  std::vector<Case> cases = {
      {"", v6 ? std::vector<std::string>{"127.0.0.1", "::1"} : std::vector<std::string>{"127.0.0.1"}},
      {"127.0.0.2", {"127.0.0.2"}},
      {" 127.0.0.1 ", {"127.0.0.1"}},
  };
  std::vector<std::string> all = others;
  all.push_back("127.0.0.1");
  if (v6) all.push_back("::1");
  cases.push_back({"*", all});
  if (v6) cases.push_back({"[::1]", {"::1"}});
  for (const Case& c : cases) {
    HttpServerBridge bridge(0, {}, c.address);
    bridge.Activate();
    std::vector<std::string> probe = others;
    probe.push_back("127.0.0.1");
    if (v6) probe.push_back("::1");
    for (const std::string& at : probe) {
      const bool expected = std::find(c.reached.begin(), c.reached.end(), at) != c.reached.end();
      EXPECT_EQ(Answers(bridge.Port(), at), expected) << "listening on \"" << c.address << "\", reached at " << at;
    }
  }
  HttpServerBridge wrong(0, {}, "rede-da-loja");
  try {
    wrong.Activate();
    ADD_FAILURE() << "listened on no address";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Endereço de escuta inválido: rede-da-loja");
  }
  EXPECT_FALSE(wrong.Active());
}

}  // namespace
}  // namespace vx::platform::soap::soaptest
