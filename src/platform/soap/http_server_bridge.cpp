#include "platform/soap/http_server_bridge.h"

// The one place that includes the HTTP library: it is large.
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string_view>
#include <thread>

#include "platform/exception.h"
#include "platform/soap/dispatcher.h"
#include "platform/soap/registry.h"
#include "platform/soap/wsdl_publisher.h"
#include "platform/text.h"

namespace vx::platform::soap {
namespace {

// Exposes the listening socket so its backlog can be widened: the library's own backlog
// of 5 would make a burst of POS connections wait for SYN retries.
class Listener : public httplib::Server {
 public:
  socket_t Socket() const { return svr_sock_; }
};

// The address clients used to reach us, for the links and the WSDL's service address.
// The Host header is taken only when it looks like a host name or address.
std::string BaseUrl(const httplib::Request& req, int port) {
  std::string host = req.get_header_value("Host");
  bool plain = !host.empty() && host.size() <= 255;
  for (char c : host)
    if (!std::isalnum(static_cast<unsigned char>(c)) && !std::strchr(".-:[]_", c)) plain = false;
  if (plain) return "http://" + host;
  std::string local = req.local_addr.empty() || req.local_addr.find(':') != std::string::npos ? "localhost" : req.local_addr;
  return "http://" + local + ":" + std::to_string(port);
}

void Reply(httplib::Response& res, int status, std::string body, const char* contentType) {
  res.status = status;
  res.body = std::move(body);
  res.set_header("Content-Type", contentType);
}

void Route(const httplib::Request& req, httplib::Response& res, int port) {
  std::string_view rel = req.path;
  while (!rel.empty() && rel.front() == '/') rel.remove_prefix(1);
  if (req.method == "POST" && StartsWithText(rel, "soap")) {
    HttpAnswer answer = Dispatch(req.path, req.get_header_value("Content-Type"), req.get_header_value("SOAPAction"),
                                 req.body);
    res.status = answer.Status;
    res.body = std::move(answer.Body);
    res.set_header("Content-Type", answer.ContentType);
    return;
  }
  if (StartsWithText(rel, "wsdl")) {
    std::string_view rest = rel.substr(4);
    if (!rest.empty() && rest.front() == '/') {
      rest.remove_prefix(1);
      std::string name(rest.substr(0, rest.find('/')));
      if (!name.empty()) {
        if (Registry::Instance().Find(name))
          Reply(res, 200, Wsdl(name, BaseUrl(req, port)), "text/xml; charset=utf-8");
        else
          Reply(res, 404, "Interface não registrada: " + name, "text/plain; charset=utf-8");
        return;
      }
    }
  }
  Reply(res, 200, ServiceListHtml(BaseUrl(req, port)), "text/html; charset=utf-8");
}

}  // namespace

struct HttpServerBridge::Impl {
  Listener server;
  std::thread thread;
  int port = 0;  // the bound port, set before the first request can arrive
};

HttpServerBridge::HttpServerBridge(int port) : requested_(port), port_(port) {}

HttpServerBridge::~HttpServerBridge() { Deactivate(); }

void HttpServerBridge::Activate() {
  std::lock_guard lock(mutex_);
  if (impl_) return;
  // A client that hangs up while its answer is written must not end the process.
  std::signal(SIGPIPE, SIG_IGN);

  auto impl = std::make_unique<Impl>();
  Listener& server = impl->server;
  server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  server.set_keep_alive_max_count(1000);
  server.set_keep_alive_timeout(5);
  server.set_payload_max_length(kMaxBody);
  server.set_tcp_nodelay(true);
  // SO_REUSEADDR only: the library's default also sets SO_REUSEPORT, which would let a
  // second instance bind the same port instead of failing.
  server.set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  const int requested = requested_;
  auto handler = [state = impl.get()](const httplib::Request& req, httplib::Response& res) {
    Route(req, res, state->port);
  };
  server.Get(".*", handler);
  server.Post(".*", handler);
  server.Put(".*", handler);
  server.Patch(".*", handler);
  server.Delete(".*", handler);
  server.Options(".*", handler);
  server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr ep) {
    std::string message = "Erro interno";
    try {
      if (ep) std::rethrow_exception(ep);
    } catch (const std::exception& e) {
      message += ": " + std::string(e.what());
    } catch (...) {
    }
    Reply(res, 500, message, "text/plain; charset=utf-8");
  });

  errno = 0;
  int bound = requested;
  bool ok = requested == 0 ? (bound = server.bind_to_any_port("0.0.0.0")) > 0 : server.bind_to_port("0.0.0.0", requested);
  if (!ok) {
    int err = errno;
    char buf[256];
    const char* text = err ? strerror_r(err, buf, sizeof buf) : "Unknown error";
    throw Exception(std::string("Could not bind socket. ") + text);
  }
  ::listen(server.Socket(), SOMAXCONN);
  impl->port = bound;

  impl->thread = std::thread([&server] { server.listen_after_bind(); });
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!server.is_running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!server.is_running()) {
    server.stop();
    impl->thread.join();
    throw Exception("Could not start the HTTP listener on port " + std::to_string(bound));
  }
  port_ = bound;
  impl_ = std::move(impl);
}

void HttpServerBridge::Deactivate() {
  std::lock_guard lock(mutex_);
  if (!impl_) return;
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
  impl_.reset();
}

bool HttpServerBridge::Active() const {
  std::lock_guard lock(mutex_);
  return impl_ && impl_->server.is_running();
}

int HttpServerBridge::Port() const { return port_; }

}  // namespace vx::platform::soap
