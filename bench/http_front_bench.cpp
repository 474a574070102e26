// The HTTP front under load, against its floor: the same calls (Sobre, and Executa with
// TestaComunicacao) through the service's front, and a bare server on the same HTTP library
// answering a fixed 600-byte body, side by side in one run, at 1, 8 and 64 keep-alive
// clients on loopback. Prints p50, p99 and calls/s for each, and the ratios to the floor.
// Beside them, the CPU a call takes on the servers' side (the process's less the clients'
// threads' own), the call's own work (the same envelope handed to the SOAP dispatcher with no
// HTTP, timed alone on the servers' core), and what would be left of a call's CPU for its
// HTTP if the front were to serve 0.95 times the floor's calls where the servers' core is the
// bound (8 and 64 clients): the floor's server-side CPU a call over 0.95, less the call's own
// work, beside the floor's own, which is all HTTP. On loopback a sender's thread carries
// part of the receiving side's work, so the split between servers and clients is
// approximate, alike for the floor and the front.
// Usage: bench_http_front [seconds per measure, default 2] [Sobre|Executa] [clients]
// The floor is the better of two bare servers: Beast over Asio, and cpp-httplib (its own
// thread pool). With VX_BENCH_CPU_SERVERS and VX_BENCH_CPU_CLIENTS (a processor number each),
// the servers' threads run on the first and the clients' on the second, so that neither side
// takes the other's time.
//
// With "SituacaoDaImportacao" (and a row count, default 1,000,000), ITCargaVexollPOSWS's
// status polled by one keep-alive client while the older schema's writer loads that many
// rows of one table, beside the floor polled the same way during the same load; and the
// load's rows/s with and without the polling (the first argument is not used).
// Runs on the cluster of VX_TEST_PGHOST / VX_TEST_PGPORT.
#include <arpa/inet.h>
#include <httplib.h>
#include <sched.h>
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
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base_carga_bench.h"
#include "chamadas_bench.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/registros_retorno.h"
#include "host/registro.h"
#include "platform/soap/dispatcher.h"
#include "platform/soap/http_server_bridge.h"
#include "support/test_support.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using vx::test::ProcessCpuSeconds;
using vx::test::ThreadCpuSeconds;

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

// The other floor: cpp-httplib answering the same fixed body from its thread pool.
class BareHttplib {
 public:
  BareHttplib() {
    // A thread for each of the most clients measured, which keep their connections for good.
    server_.new_task_queue = [] { return new httplib::ThreadPool(72); };
    server_.set_keep_alive_max_count(1 << 30);
    server_.set_keep_alive_timeout(60);
    server_.Post("/", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(600, 'x'), "text/xml; charset=utf-8");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~BareHttplib() {
    server_.stop();
    thread_.join();
  }
  int Port() const { return port_; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// Keeps the calling thread (and the threads it starts afterwards) on the processor named by
// the variable, when it is set.
void PinTo(const char* variable) {
  const char* cpu = std::getenv(variable);
  if (!cpu || !*cpu) return;
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(std::atoi(cpu), &set);
  sched_setaffinity(0, sizeof set, &set);
}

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
  double cpuPerCall = 0;        // µs of the process's CPU (server and clients) per call
  double serverCpuPerCall = 0;  // the same less the clients' threads' own
};

Result Measure(int port, const std::string& request, int clients, double seconds) {
  std::mutex m;
  std::vector<double> all;
  std::atomic<long> failures{0};
  std::vector<std::thread> threads;
  double clientsCpu = 0;  // under m
  const double cpu0 = ProcessCpuSeconds();
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  for (int c = 0; c < clients; ++c)
    threads.emplace_back([&] {
      const double mineCpu0 = ThreadCpuSeconds();
      PinTo("VX_BENCH_CPU_CLIENTS");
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
      clientsCpu += ThreadCpuSeconds() - mineCpu0;
    });
  for (auto& t : threads) t.join();
  const double cpu = ProcessCpuSeconds() - cpu0;
  Result r;
  r.failures = failures;
  if (all.empty()) return r;
  r.cpuPerCall = cpu * 1e6 / static_cast<double>(all.size());
  r.serverCpuPerCall = (cpu - clientsCpu) * 1e6 / static_cast<double>(all.size());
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

// The status polled during a load of pLinhas category rows into the older schema, and the
// writer's rate with and without the polling, in one run beside the floor.
void SituacaoDuranteCarga(int frontPort, int floorPort, int pLinhas) {
  vx::bench::BasePOS base("vxbench_situacao_" + std::to_string(::getpid()), "vexollpos");
  vx::bench::Executa(base.Conn, "INSERT INTO ambiente (amb_id) VALUES (1)");
  const auto cfg = vx::bench::ConfiguraCarga(base.Nome, false);
  vx::core::TUWSLocal::GetInstance().Ini()->IniGuardaLocal()->VersaoBeta = false;
  const std::string base64 = vx::bench::ArquivoBench("categorias", pLinhas, [](int i) {
    const std::string n = std::to_string(i);
    return R"({"Ct1_Chave":"K)" + n + R"(","Ct1_Nome":"Categoria )" + n + R"(","Ct1_Ativa":true})";
  });
  // Rows per second of one load into an empty table.
  const auto carga = [&] {
    vx::bench::Executa(base.Conn, "TRUNCATE categoria1; TRUNCATE cargastatus");
    vx::dataload::TServicoCarga servico(nullptr, cfg);
    servico.SetGravarLogJSON(false);
    vx::dataload::TArquivo arquivo;
    arquivo.Nome = "categorias.zip";
    arquivo.Base64 = base64;
    const auto inicio = Clock::now();
    servico.ImportaTabelaMapeada("ImportaCategoria1", "categoria1", &arquivo);
    return pLinhas / vx::bench::Segundos(inicio);
  };
  const std::string situacao = Post(
      "/soap/ITCargaVexollPOSWS",
      "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
      "<ns:SituacaoDaImportacao xmlns:ns=\"urn:VXUCargaVexollPOSWSIntf-ITCargaVexollPOSWS\"/></e:Body></e:Envelope>");
  const std::string bare = Post("/", std::string(200, 'x'));
  Client(frontPort).Call(situacao);

  carga();  // the first load warms the database's caches and the writer's
  const double semConsultas = carga();
  // The latencies of one client polling pPorta while a load runs; the load's rows/s.
  struct TConsultas {
    std::vector<double> ms;
    long falhas = 0;
    double linhas = 0;
    double p(double q) const { return ms[std::min(ms.size() - 1, static_cast<size_t>(ms.size() * q))]; }
  };
  const auto duranteCarga = [&](int pPorta, const std::string& pPedido) {
    TConsultas c;
    std::atomic<bool> fim{false};
    std::thread escritor([&] {
      c.linhas = carga();
      fim = true;
    });
    Client client(pPorta);
    while (!fim) {
      const auto t0 = Clock::now();
      if (!client.Call(pPedido)) ++c.falhas;
      c.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    escritor.join();
    std::sort(c.ms.begin(), c.ms.end());
    return c;
  };
  const TConsultas s = duranteCarga(frontPort, situacao);
  const TConsultas f = duranteCarga(floorPort, bare);
  std::printf("during a load of %d rows, 1 keep-alive client polling:\n", pLinhas);
  std::printf("  SituacaoDaImportacao: %zu calls, p50 %.3f ms, p99 %.3f ms, %ld failures\n", s.ms.size(), s.p(0.5),
              s.p(0.99), s.falhas);
  std::printf("  floor (bare server):  %zu calls, p50 %.3f ms, p99 %.3f ms, %ld failures\n", f.ms.size(), f.p(0.5),
              f.p(0.99), f.falhas);
  std::printf("  ratio to the floor: p50 %.2f x, p99 %.2f x\n", s.p(0.5) / f.p(0.5), s.p(0.99) / f.p(0.99));
  const double comConsultas = s.linhas;
  std::printf("load: %.0f rows/s without polling, %.0f rows/s with the status polled (%.2f x), %.0f rows/s with the "
              "floor polled (%.2f x)\n",
              semConsultas, comConsultas, comConsultas / semConsultas, f.linhas, f.linhas / semConsultas);
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 2.0;
  PinTo("VX_BENCH_CPU_SERVERS");  // the servers' threads are started from here
  vx::host::RegistraModulos();
  vx::platform::soap::HttpServerBridge front(0);
  front.Activate();
  BareServer floor;
  BareHttplib floorHttplib;
  if (argc > 2 && std::string(argv[2]) == "SituacaoDaImportacao") {
    SituacaoDuranteCarga(front.Port(), floor.Port(), argc > 3 ? std::atoi(argv[3]) : 1000000);
    front.Deactivate();
    return 0;
  }
  struct Chamada {
    const char* name;
    std::string path, body;
  };
  const Chamada chamadas[] = {
      {"Sobre", "/soap/IConexaoLocalAPI",
       "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
       "<ns:Sobre xmlns:ns=\"urn:VXUConexaoLocalAPIIntf-IConexaoLocalAPI\"/></e:Body></e:Envelope>"},
      {"Executa", "/soap/ISoapAPIIIntf", vx::bench::TestaComunicacaoBody()}};
  const std::string bare = Post("/", std::string(200, 'x'));
  std::printf("%-8s %7s | %9s %9s %9s | %9s %9s %9s | %6s %6s %6s | %s | %s\n", "call", "clients", "p50 ms", "p99 ms",
              "calls/s", "floor p50", "floor p99", "floor c/s", "p50 x", "c/s x", "fails",
              "CPU us/call (process), call / floor, floor",
              "server CPU us/call: call / floor; call's own work; left for HTTP at 0.95 x");
  const std::string onlyCall = argc > 2 ? argv[2] : "";
  const int onlyClients = argc > 3 ? std::atoi(argv[3]) : 0;
  vx::platform::soap::PrepareCallThread();
  for (const Chamada& c : chamadas) {
    if (!onlyCall.empty() && onlyCall != c.name) continue;
    const std::string request = Post(c.path, c.body);
    // The call's own work: the dispatcher alone, on this thread (the servers' core), after
    // a first call that sets up what the process keeps.
    const auto despacha = [&] {
      return vx::platform::soap::Dispatch(c.path, "text/xml; charset=utf-8", "", c.body).Status;
    };
    despacha();
    constexpr int kDespachos = 2000;
    // The process's CPU, not the thread's: a call's log entries are partly written by
    // another thread.
    const double cpuDespacho0 = ProcessCpuSeconds();
    int recusados = 0;
    for (int i = 0; i < kDespachos; ++i) recusados += despacha() != 200;
    if (recusados) std::printf("%s: %d of %d dispatched calls not answered 200\n", c.name, recusados, kDespachos);
    const double trabalho = (ProcessCpuSeconds() - cpuDespacho0) * 1e6 / kDespachos;
    for (int clients : {1, 8, 64}) {
      if (onlyClients && onlyClients != clients) continue;
      // One call first, so that what the front sets up once per process (the log's file, its
      // checks while new) is behind it by the time it is measured, after the floor.
      Client(front.Port()).Call(request);
      Result f = Measure(floor.Port(), bare, clients, seconds);
      const Result h = Measure(floorHttplib.Port(), bare, clients, seconds);
      const bool httplibBetter = h.rate > f.rate;
      if (httplibBetter) f = h;
      Result s = Measure(front.Port(), request, clients, seconds);
      std::printf("%-8s %7d | %9.3f %9.3f %9.0f | %9.3f %9.3f %9.0f | %6.2f %6.2f %6ld | %.1f / %.1f, %s | %.1f / %.1f; "
                  "%.1f; %.1f\n",
                  c.name, clients, s.p50, s.p99, s.rate, f.p50, f.p99, f.rate, f.p50 > 0 ? s.p50 / f.p50 : 0,
                  f.rate > 0 ? s.rate / f.rate : 0, s.failures + f.failures, s.cpuPerCall, f.cpuPerCall,
                  httplibBetter ? "cpp-httplib" : "Beast", s.serverCpuPerCall, f.serverCpuPerCall, trabalho,
                  f.serverCpuPerCall / 0.95 - trabalho);
    }
  }
  front.Deactivate();
}
