// The HTTP front under load, against its floor: the same calls (Sobre, and Executa with
// TestaComunicacao) through the service's front, and a bare server on the same HTTP library
// answering a fixed 600-byte body, side by side in one run, at 1, 8 and 64 keep-alive
// clients on loopback. Prints p50, p99 and calls/s for each, and the ratios to the floor.
// Usage: bench_http_front [seconds per measure, default 2] [Sobre|Executa] [clients]
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <utility>  // before Asio: 1.74's awaitable.hpp uses std::exchange without it
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "chamadas_bench.h"
#include "host/registro.h"
#include "platform/soap/http_server_bridge.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

// The floor: Beast over Asio, the same I/O thread count, no routing and no work.
class BareServer {
 public:
  BareServer() : acceptor_(io_, tcp::endpoint(asio::ip::address_v4::loopback(), 0)) {
    Accept();
    for (int i = 0; i < 4; ++i) threads_.emplace_back([this] { io_.run(); });
  }
  ~BareServer() {
    io_.stop();
    for (auto& t : threads_) t.join();
  }
  int Port() const { return acceptor_.local_endpoint().port(); }

 private:
  struct Conn : std::enable_shared_from_this<Conn> {
    explicit Conn(tcp::socket s) : stream(std::move(s)) {}
    beast::tcp_stream stream;
    beast::flat_buffer buffer;
    http::request<http::string_body> req;
    http::response<http::string_body> res;
    void Read() {
      req = {};
      http::async_read(stream, buffer, req, [self = shared_from_this()](beast::error_code ec, size_t) {
        if (ec) return;
        self->res = {http::status::ok, self->req.version()};
        self->res.set(http::field::content_type, "text/xml; charset=utf-8");
        self->res.body() = std::string(600, 'x');
        self->res.keep_alive(self->req.keep_alive());
        self->res.prepare_payload();
        http::async_write(self->stream, self->res, [self](beast::error_code wec, size_t) {
          if (!wec) self->Read();
        });
      });
    }
  };
  void Accept() {
    acceptor_.async_accept(asio::make_strand(io_), [this](beast::error_code ec, tcp::socket s) {
      if (ec) return;
      s.set_option(tcp::no_delay(true));
      std::make_shared<Conn>(std::move(s))->Read();
      Accept();
    });
  }
  asio::io_context io_;
  tcp::acceptor acceptor_;
  std::vector<std::thread> threads_;
};

// A keep-alive client on a plain socket: one request out, one answer (Content-Length) in.
class Client {
 public:
  explicit Client(int port) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ok_ = connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  }
  ~Client() { close(fd_); }
  bool Call(const std::string& request) {
    if (!ok_ || send(fd_, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
      return false;
    got_.clear();
    char buf[16384];
    for (;;) {
      size_t head = got_.find("\r\n\r\n");
      if (head != std::string::npos) {
        size_t cl = got_.find("Content-Length: ");
        if (cl == std::string::npos || cl > head) return false;
        size_t length = std::stoul(got_.substr(cl + 16));
        if (got_.size() >= head + 4 + length) return got_.compare(0, 12, "HTTP/1.1 200") == 0;
      }
      ssize_t n = recv(fd_, buf, sizeof buf, 0);
      if (n <= 0) return false;
      got_.append(buf, static_cast<size_t>(n));
    }
  }

 private:
  int fd_ = -1;
  bool ok_ = false;
  std::string got_;
};

struct Result {
  double p50 = 0, p99 = 0, rate = 0;
  long failures = 0;
};

Result Measure(int port, const std::string& request, int clients, double seconds) {
  std::mutex m;
  std::vector<double> all;
  std::atomic<long> failures{0};
  std::vector<std::thread> threads;
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  for (int c = 0; c < clients; ++c)
    threads.emplace_back([&] {
      Client client(port);
      std::vector<double> mine;
      while (Clock::now() < end) {
        auto t0 = Clock::now();
        if (!client.Call(request)) {
          ++failures;
          break;
        }
        mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
      }
      std::lock_guard lock(m);
      all.insert(all.end(), mine.begin(), mine.end());
    });
  for (auto& t : threads) t.join();
  Result r;
  r.failures = failures;
  if (all.empty()) return r;
  std::sort(all.begin(), all.end());
  r.p50 = all[all.size() / 2];
  r.p99 = all[std::min(all.size() - 1, all.size() * 99 / 100)];
  r.rate = static_cast<double>(all.size()) / seconds;
  return r;
}

std::string Post(const std::string& path, const std::string& body) {
  return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 2.0;
  vx::host::RegistraModulos();
  vx::platform::soap::HttpServerBridge front(0);
  front.Activate();
  BareServer floor;
  const std::string sobre = Post(
      "/soap/IConexaoLocalAPI",
      "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
      "<ns:Sobre xmlns:ns=\"urn:VXUConexaoLocalAPIIntf-IConexaoLocalAPI\"/></e:Body></e:Envelope>");
  const std::string executa = Post("/soap/ISoapAPIIIntf", vx::bench::TestaComunicacaoBody());
  const std::string bare = Post("/", std::string(200, 'x'));
  std::printf("%-8s %7s | %9s %9s %9s | %9s %9s %9s | %6s %6s %6s\n", "call", "clients", "p50 ms", "p99 ms", "calls/s",
              "floor p50", "floor p99", "floor c/s", "p50 x", "c/s x", "fails");
  const std::string onlyCall = argc > 2 ? argv[2] : "";
  const int onlyClients = argc > 3 ? std::atoi(argv[3]) : 0;
  for (const auto& [name, request] : {std::pair{"Sobre", sobre}, std::pair{"Executa", executa}})
    for (int clients : {1, 8, 64}) {
      if ((!onlyCall.empty() && onlyCall != name) || (onlyClients && onlyClients != clients)) continue;
      // One call first, so that what the front sets up once per process (the log's file, its
      // checks while new) is behind it by the time it is measured, after the floor.
      Client(front.Port()).Call(request);
      Result f = Measure(floor.Port(), bare, clients, seconds);
      Result s = Measure(front.Port(), request, clients, seconds);
      std::printf("%-8s %7d | %9.3f %9.3f %9.0f | %9.3f %9.3f %9.0f | %6.2f %6.2f %6ld\n", name, clients, s.p50, s.p99,
                  s.rate, f.p50, f.p99, f.rate, f.p50 > 0 ? s.p50 / f.p50 : 0, f.rate > 0 ? s.rate / f.rate : 0,
                  s.failures + f.failures);
    }
  front.Deactivate();
}
