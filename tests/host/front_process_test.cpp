// The service's HTTP front as a process: where it listens, and what a stop under load answers.
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <signal.h>

#include <memory>
#include <string>
#include <vector>

#include "host/service_process_support.h"
#include "platform/soap/raw_connection.h"
#include "support/test_support.h"

using namespace std::chrono_literals;
using vx::host::testing::ProgramFolder;
using vx::platform::soap::soaptest::RawConnection;

namespace {

std::string SobreRequest() {
  const std::string body =
      "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
      "<ns:Sobre xmlns:ns=\"urn:VXUConexaoLocalAPIIntf-IConexaoLocalAPI\"/></e:Body></e:Envelope>";
  // Content-Length is taken from the body's size in bytes, so the envelope can be edited without
  // breaking the request's framing.
  return "POST /soap/IConexaoLocalAPI HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

// False covers a refused connection, a failed send and a reply without SistemaVersao alike, so a
// negative check tells that no service answered there, not why.
bool Answers(int port, const std::string& address) {
  RawConnection c(port, address);
  return c.Connected() && c.Send(SobreRequest()) && c.Receive().find("SistemaVersao") != std::string::npos;
}

// This machine's IPv4 addresses other than loopback, and 127.0.0.2, which reaches the
// machine through loopback without being the address listened on.
std::vector<std::string> OtherAddresses() {
  // This entry goes in first, so the list is not empty even when getifaddrs fails or the machine
  // has no other interface up.
  std::vector<std::string> out{"127.0.0.2"};
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  for (ifaddrs* i = list; i; i = i->ifa_next) {
    // An interface can be listed with a null ifa_addr, so that test has to come before sa_family
    // is read. The AF_INET test is also what makes the sockaddr_in cast below valid.
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP))
      continue;
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr, text, sizeof text);
    out.push_back(text);
  }
  freeifaddrs(list);
  return out;
}

TEST(FrontProcess, ListensOnLoopbackUnlessTheIniNamesAnotherAddress) {
  const std::vector<std::string> others = OtherAddresses();
  // Three settings: no key, an empty key and "*". Only the last expects an answer on the other
  // addresses.
  for (const std::string& endereco : {std::string(), std::string("endereco=\r\n"), std::string("endereco=*\r\n")}) {
    const int port = vx::test::FreePort();
    // The endereco line has to stand before [Geral], or it would fall outside the [WebService]
    // section.
    ProgramFolder f("[WebService]\r\nporta=" + std::to_string(port) + "\r\n" + endereco + "[Geral]\r\nversao_beta=0\r\n");
    auto svc = f.Start();
    ASSERT_TRUE(vx::test::WaitForPort(port, vx::test::kEsperaProcesso)) << f.TodaysLog();
    EXPECT_TRUE(Answers(port, "127.0.0.1")) << endereco;
    const bool everywhere = endereco.find('*') != std::string::npos;
    // Comparing with the flag checks both directions: "*" must answer at each address, the other
    // two settings at none of them.
    for (const std::string& at : others) EXPECT_EQ(Answers(port, at), everywhere) << "\"" << endereco << "\" at " << at;
    svc->Signal(SIGTERM);
    EXPECT_EQ(svc->Wait(vx::test::kEsperaProcesso), 0);
  }
  // An address that is none stops the start with its reason.
  const int port = vx::test::FreePort();
  ProgramFolder f("[WebService]\r\nporta=" + std::to_string(port) + "\r\nendereco=loja\r\n[Geral]\r\nversao_beta=0\r\n");
  auto svc = f.Start();
  EXPECT_NE(svc->Wait(vx::test::kEsperaProcesso), 0);
  // The reason is accepted from either standard error or the day's log.
  const std::string said = svc->Err() + f.TodaysLog();
  EXPECT_NE(said.find("Endereço de escuta inválido: loja"), std::string::npos) << said;
}

// 500 calls sent in full, then SIGTERM: every one is answered before the service ends.
TEST(FrontProcess, StopAnswersEveryCallSentBeforeIt) {
  const int port = vx::test::FreePort();
  ProgramFolder f("[WebService]\r\nporta=" + std::to_string(port) + "\r\n[Geral]\r\nversao_beta=0\r\n");
  auto svc = f.Start();
  ASSERT_TRUE(vx::test::WaitForPort(port, vx::test::kEsperaProcesso)) << f.TodaysLog();
  ASSERT_TRUE(Answers(port, "127.0.0.1"));
  const std::string request = SobreRequest();
  // Holding the connections here keeps all 500 open across the signal; their replies are read only
  // afterwards.
  std::vector<std::unique_ptr<RawConnection>> calls;
  for (int i = 0; i < 500; ++i) {
    calls.push_back(std::make_unique<RawConnection>(port));
    ASSERT_TRUE(calls.back()->Connected() && calls.back()->Send(request)) << i;
  }
  svc->Signal(SIGTERM);
  int answered = 0;
  // Replies are counted rather than asserted one by one, so a failure shows how many of the 500
  // were lost.
  for (auto& c : calls)
    if (c->Receive().find("SistemaVersao") != std::string::npos) ++answered;
  EXPECT_EQ(answered, 500);
  EXPECT_EQ(svc->Wait(vx::test::kEsperaProcesso), 0);
}

}  // namespace
