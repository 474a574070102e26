/*
 * Runs TZUZiDevice against real loopback TCP connections, with Listener holding the printer's end
 * inside the test process. Tests that exchange data or close the peer keep one order: the listener
 * supplies the port text, the device is activated, then Accept takes the connection, which gives
 * Send, Recv and CloseClient their descriptor. The cases cover chunked sending, reads by count and
 * by terminator, a refused connection, a peer that closes or stays silent, and how address and
 * port are taken from the port text.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "devices/channel/channel_test_support.h"
#include "devices/channel/device.h"
#include "devices/channel/tcp_socket.h"

namespace vx::devices {
namespace {

using test::TempDir;
using testing::LogEntries;
using Clock = std::chrono::steady_clock;

// A loopback listener on a free port, playing a network printer.
class Listener {
 public:
  Listener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The zeroed sin_port makes bind pick a free port, and getsockname reads back which one it
    // was.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 4);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~Listener() {
    CloseClient();
    if (fd_ >= 0) ::close(fd_);
  }
  std::string Port() const { return "TCP:127.0.0.1:" + std::to_string(port_); }
  int port() const { return port_; }
  // Polling first turns a device that never connects into a failure after one second, where a bare
  // accept would block the run. ASSERT_EQ returns from the function it stands in, so this has to
  // be void.
  void Accept() {
    pollfd p{fd_, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 1000), 1);
    client_ = ::accept(fd_, nullptr, nullptr);
  }
  // Without MSG_NOSIGNAL, a send to a closed connection would raise SIGPIPE and end the whole test
  // process.
  void Send(const std::string& s) { ::send(client_, s.data(), s.size(), MSG_NOSIGNAL); }
  // TCP may split one send into several pieces, so this gathers until count bytes are in. A second
  // of silence or a closed peer ends it early with what came; bytes beyond count are returned too,
  // so a surplus also fails the comparison.
  std::string Recv(size_t count) {
    std::string out;
    while (out.size() < count) {
      pollfd p{client_, POLLIN, 0};
      if (::poll(&p, 1, 1000) <= 0) break;
      char buf[4096];
      const ssize_t n = ::recv(client_, buf, sizeof buf, 0);
      if (n <= 0) break;
      out.append(buf, static_cast<size_t>(n));
    }
    return out;
  }
  void CloseClient() {
    if (client_ >= 0) ::close(client_);
    // Resetting to -1 keeps the destructor from closing the same descriptor number twice.
    client_ = -1;
  }
  void CloseListener() {
    ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1, client_ = -1, port_ = 0;
};

TEST(TcpChannelTest, SendsToTheListenerAndReadsItsAnswer) {
  TempDir dir;
  Listener printer;
  TZUZiDevice d;
  d.SetArqLOG(dir / "dev.log");
  d.SetPorta(printer.Port());
  ASSERT_TRUE(d.IsTCPPort());
  d.SetSendBytesCount(64);
  // The kernel completes the connection from the listen queue, so this can return on the same
  // thread before Accept runs.
  d.Ativar();
  printer.Accept();
  const std::string data(150, 'p');
  d.EnviaString(data);
  EXPECT_EQ(printer.Recv(150), data);
  const auto log = LogEntries(dir / "dev.log");
  // 150 bytes in chunks of 64 go out as 64 + 64 + 22; three equal log lines mean the last one also
  // shows the chunk setting, not its 22 bytes.
  EXPECT_EQ(std::count(log.begin(), log.end(), "  BytesToSend:64"), 3);

  printer.Send("ok\r\nrest");
  // The terminator is consumed but not returned, and the "rest" sent along with it must be kept
  // for the next read.
  EXPECT_EQ(d.LeString(500, 0, "\r\n"), "ok");
  EXPECT_EQ(d.LeString(500, 4, ""), "rest");
  d.EnviaByte('!');
  EXPECT_EQ(printer.Recv(1), "!");
}

TEST(TcpChannelTest, RefusedConnectionFailsAtOnce) {
  int port = 0;
  {
    // Leaving this scope closes the listener, so the port number is known but nobody listens on
    // it.
    Listener gone;
    port = gone.port();
  }
  TZUZiDevice d;
  d.SetPorta("TCP:127.0.0.1:" + std::to_string(port));
  const auto t0 = Clock::now();
  try {
    d.Ativar();
    FAIL() << "connected";
  } catch (const ESocketError& e) {
    EXPECT_EQ(e.Message(), "Erro de conexão com 127.0.0.1:" + std::to_string(port) + ": Conexão recusada");
  }
  // Hang guard: a refused connection is not retried until some time-out.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count(), 20000);
  EXPECT_FALSE(d.GetAtivo());
}

TEST(TcpChannelTest, PeerClosingMidReadFails) {
  Listener printer;
  TZUZiDevice d;
  d.SetPorta(printer.Port());
  d.Ativar();
  printer.Accept();
  std::thread closer([&] {
    // The pause lets the read below start waiting before the peer closes.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    printer.CloseClient();
  });
  const auto t0 = Clock::now();
  EXPECT_THROW(d.LeString(60000, 10, ""), ESocketError);
  closer.join();
  // Hang guard: the read ends when the peer closes, not at its minute-long time-out.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count(), 30000);
  // The closed connection keeps failing on later reads too.
  EXPECT_THROW(d.LeString(100, 0, ""), ESocketError);
}

TEST(TcpChannelTest, ReadTimeOutIsBounded) {
  Listener printer;
  TZUZiDevice d;
  d.SetPorta(printer.Port());
  d.Ativar();
  const auto t0 = Clock::now();
  // Accept is not called: the connection stays in the listen queue, and the peer never sends the
  // byte asked for.
  EXPECT_THROW(d.LeString(100, 1, ""), ESocketError);
  // Hang guard: the read never timed out.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count(), 20000);
}

// Without a port the default is 9100, the prefix matches in any case, and a port text is cut to
// five digits: 123456 becomes 12345.
TEST(TcpChannelTest, AddressAndPortFromThePortText) {
  struct Case {
    const char* porta;
    const char* linha;
  } cases[] = {
      {"TCP:127.0.0.1", "  IP:127.0.0.1, Porta:9100)"},
      {"tcp:127.0.0.1:4000", "  IP:127.0.0.1, Porta:4000)"},
      {"TCP:127.0.0.1:123456", "  IP:127.0.0.1, Porta:12345)"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    TZUZiDevice d;
    d.SetArqLOG(dir / "dev.log");
    d.SetTimeOutMilissegundos(200);
    d.SetPorta(c.porta);
    try {
      d.Ativar();  // whether something listens there does not matter
    } catch (const ESocketError&) {
    }
    // The address line is expected whether or not the connection succeeded, so the log is read
    // after both outcomes.
    const auto log = LogEntries(dir / "dev.log");
    EXPECT_NE(std::find(log.begin(), log.end(), c.linha), log.end()) << c.porta;
  }
}

}  // namespace
}  // namespace vx::devices
