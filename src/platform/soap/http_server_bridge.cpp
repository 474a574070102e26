#include "platform/soap/http_server_bridge.h"

// The one place that includes the HTTP library: it is large.
#include <malloc.h>
#include <sys/resource.h>

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
#include <map>
#include <new>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/exception.h"
#include "platform/soap/dispatcher.h"
#include "platform/soap/registry.h"
#include "platform/soap/wsdl_publisher.h"
#include "platform/text.h"
#include "platform/xml_guard.h"

namespace vx::platform::soap {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

// Bodies above this are worth giving back to the system once answered: glibc keeps freed
// large blocks in its arenas otherwise, and a few big calls would pin their peak for good.
constexpr size_t kTrimAfter = 4u << 20;
using Clock = std::chrono::steady_clock;
constexpr int64_t kNever = INT64_MAX;  // the deadline of a connection whose call is running

// After refusing a body, what the client still sends is read and dropped for this long so
// that it sees the refusal instead of a reset.
constexpr std::chrono::seconds kDrainTime{2};

// During a stop, what a connection has already received is read for at most this long (most
// of the stop's bound: on a busy machine hundreds of waiting calls take a while to read);
// one that shows nothing received yet is closed after the short while, since the bytes it
// has received may be on their way into its buffer.
constexpr std::chrono::milliseconds kStopRead{3000};
constexpr std::chrono::milliseconds kStopIdle{100};

// The answer to a call that found no memory. Made once when the server starts and written
// from there, since allocating may be what failed.
const std::string& OutOfMemoryAnswer() {
  static const std::string answer = [] {
    const std::string body =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/"
        "soap/envelope/\"><SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>"
        "Memória insuficiente</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    return "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/xml; charset=utf-8\r\nConnection: close\r\n"
           "Content-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
  }();
  return answer;
}

// The address clients used to reach us, for the links and the WSDL's service address.
// The Host header is taken only when it looks like a host name or address.
std::string BaseUrl(std::string_view host, const std::string& localAddr, int port) {
  bool plain = !host.empty() && host.size() <= 255;
  for (char c : host)
    if (!std::isalnum(static_cast<unsigned char>(c)) && !std::strchr(".-:[]_", c)) plain = false;
  if (plain) return "http://" + std::string(host);
  std::string local = localAddr.empty() || localAddr.find(':') != std::string::npos ? "localhost" : localAddr;
  return "http://" + local + ":" + std::to_string(port);
}

std::string_view View(beast::string_view s) { return {s.data(), s.size()}; }

void Reply(Response& res, http::status status, std::string body, const char* contentType) {
  res.result(status);
  res.body() = std::move(body);
  res.set(http::field::content_type, contentType);
}

// The fault for a failure that happens outside the dispatcher (it answers its own).
std::string InternalFault(const char* message) {
  return std::string(
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
             "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
             "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>") +
         message + "</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

void Route(Request& req, Response& res, const std::string& localAddr, int port) {
  std::string_view path = View(req.target());
  path = path.substr(0, path.find('?'));
  std::string_view rel = path;
  while (!rel.empty() && rel.front() == '/') rel.remove_prefix(1);
  const bool soap = req.method() == http::verb::post && StartsWithText(rel, "soap");
  try {
    if (soap) {
      HttpAnswer answer = Dispatch(std::string(path), std::string(req[http::field::content_type]),
                                   std::string(req["SOAPAction"]), std::move(req.body()));
      res.result(static_cast<unsigned>(answer.Status));
      res.body() = std::move(answer.Body);
      res.set(http::field::content_type, answer.ContentType);
      return;
    }
    const std::string base = BaseUrl(View(req[http::field::host]), localAddr, port);
    if (StartsWithText(rel, "wsdl")) {
      std::string_view rest = rel.substr(4);
      if (!rest.empty() && rest.front() == '/') {
        rest.remove_prefix(1);
        std::string name(rest.substr(0, rest.find('/')));
        if (!name.empty()) {
          if (Registry::Instance().Find(name))
            Reply(res, http::status::ok, Wsdl(name, base), "text/xml; charset=utf-8");
          else
            Reply(res, http::status::not_found, "Interface não registrada: " + name, "text/plain; charset=utf-8");
          return;
        }
      }
    }
    Reply(res, http::status::ok, ServiceListHtml(base), "text/html; charset=utf-8");
  } catch (const std::bad_alloc&) {
    // Out of memory: the call is refused in the caller's terms, and nothing is allocated
    // beyond a short fault.
    res.body().clear();
    res.body().shrink_to_fit();
    if (soap) Reply(res, http::status::service_unavailable, InternalFault("Memória insuficiente"), "text/xml; charset=utf-8");
    else Reply(res, http::status::service_unavailable, "", "text/plain; charset=utf-8");
  } catch (const std::exception& e) {
    if (soap) Reply(res, http::status::internal_server_error, InternalFault("Erro interno"), "text/xml; charset=utf-8");
    else Reply(res, http::status::internal_server_error, std::string("Erro interno: ") + e.what(), "text/plain; charset=utf-8");
  }
}

// Enough descriptors for the connection cap: the default soft limit (1024) would refuse
// connections well below it.
void RaiseDescriptorLimit() {
  rlimit lim{};
  if (getrlimit(RLIMIT_NOFILE, &lim) != 0) return;
  const rlim_t want = static_cast<rlim_t>(HttpServerBridge::kMaxConnections) + 1024;
  if (lim.rlim_cur != RLIM_INFINITY && lim.rlim_cur < want) {
    lim.rlim_cur = lim.rlim_max == RLIM_INFINITY ? want : std::min(want, lim.rlim_max);
    setrlimit(RLIMIT_NOFILE, &lim);
  }
}

}  // namespace

class Session;

struct HttpServerBridge::Impl {
  // Declared first so that they outlive every session, which unregisters in its destructor.
  std::mutex m;
  std::condition_variable cv;
  std::unordered_set<Session*> sessions;
  std::map<asio::ip::address, int> perPeer;
  std::atomic<bool> stopping{false};
  int port = 0;  // the bound port, set before the first request can arrive
  TimeLimits limits;

  // The memory budget (HttpServerBridge::kMemoryBudget) and the connections waiting for
  // their turn, each asked to try again whenever some of it is given back.
  std::mutex budgetMutex;
  size_t budgetUsed = 0;
  std::deque<std::shared_ptr<Session>> budgetWaiting;  // held here: nothing else is pending for them
  // Takes `weight`; when it does not fit, and `waiter` is given, queues it for another try.
  bool TakeBudget(size_t weight, bool small, const std::shared_ptr<Session>& waiter = nullptr) {
    if (weight == 0) return true;
    std::lock_guard lock(budgetMutex);
    const size_t room = kMemoryBudget - (small ? 0 : kSmallReserve);
    if (budgetUsed + weight <= room) {
      budgetUsed += weight;
      return true;
    }
    if (waiter) budgetWaiting.push_back(waiter);
    return false;
  }
  void GiveBudget(size_t weight);
  // A waiting connection that is answered or closed leaves the queue.
  void ForgetWaiter(Session* s) {
    std::shared_ptr<Session> gone;  // let go outside the lock
    std::lock_guard lock(budgetMutex);
    for (auto it = budgetWaiting.begin(); it != budgetWaiting.end(); ++it)
      if (it->get() == s) {
        gone = std::move(*it);
        budgetWaiting.erase(it);
        break;
      }
  }

  asio::io_context io;
  // Keeps the threads running while nothing is pending (during a stop, once the acceptors
  // and the idle connections are closed).
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(io);
  struct Listener {
    explicit Listener(asio::io_context& io) : acceptor(asio::make_strand(io)), retry(acceptor.get_executor()) {}
    tcp::acceptor acceptor;
    asio::steady_timer retry;
  };
  std::vector<std::unique_ptr<Listener>> listeners;
  // Connections past their step's time are closed by one sweep a few times a second, not by
  // a timer per read and write: arming and cancelling one for each step cost more than
  // answering a short call.
  asio::steady_timer sweep{asio::make_strand(io)};
  std::chrono::milliseconds sweepEvery{1000};
  void Sweep();
  // A call runs on the loop's thread that read its request while few calls run there:
  // handing it to another thread costs a wake-up on the way in and one on the way out,
  // several times the cost of a short call. The loop keeps at least one thread free of
  // calls for reading, writing and accepting, so further calls go to the workers; a long
  // call thus never holds up the others. The loop has few threads: with many, every event
  // would wake an idle one.
  std::vector<std::thread> loopThreads;
  int inlineLimit = 1;
  std::atomic<int> inlineCalls{0};
  asio::thread_pool workers{kThreads};

  // On the session's strand, once its request is read in full.
  void Call(const std::shared_ptr<Session>& session);
  void Accept(Listener& listener);
  // Takes an accepted connection in, or closes it when over a cap.
  void Admit(tcp::socket socket);
  // Takes in the connections the system has already accepted for us, then stops listening:
  // their clients may have sent a whole request.
  void CloseListeners();
  void Unregister(Session* s, const asio::ip::address& peer) {
    std::lock_guard lock(m);
    sessions.erase(s);
    if (auto it = perPeer.find(peer); it != perPeer.end() && --it->second <= 0) perPeer.erase(it);
    cv.notify_all();
  }
};

// One connection. Every step runs on the connection's strand. The call itself, which also
// sends as much of the answer as the socket takes at once (usually all of it), runs on the
// strand's thread or on a worker (see Impl::Call); the rest of the answer, and what follows
// it, goes on on the strand. Every step catches what it throws: a failed allocation is
// answered 503, anything else closes the connection, and the loop's thread goes on.
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(HttpServerBridge::Impl& server, tcp::socket socket, asio::ip::address peer)
      : server_(server), stream_(std::move(socket)), peer_(std::move(peer)) {
    beast::error_code ec;
    auto local = stream_.socket().local_endpoint(ec);
    if (!ec) localAddr_ = local.address().to_string();
    // A send from a worker never waits for a slow reader: what the socket does not take
    // now is left to the strand's asynchronous write, bounded by the write time-out.
    stream_.socket().non_blocking(true, ec);
  }
  ~Session() {
    Release();
    server_.Unregister(this, peer_);
  }

  void Start() {
    asio::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->Guarded([&] { self->ReadHead(true); }); });
  }

  // Closes the connection when its step has run out of time (checked again on the strand:
  // the step may have moved on since the sweep looked). One waiting for its turn in the
  // memory budget is answered 503 instead.
  void Expire() {
    asio::dispatch(stream_.get_executor(), [self = shared_from_this()] {
      self->Guarded([&] {
        if (self->deadline_.load(std::memory_order_relaxed) > Clock::now().time_since_epoch().count()) return;
        if (self->waiting_) return self->OutOfMemory();
        self->Close();
      });
    });
  }
  int64_t DeadlineNow() const { return deadline_.load(std::memory_order_relaxed); }

  // A stop closes an idle connection at once (after kStopIdle). One that has received bytes
  // not read yet, or is receiving a body, has a short while to complete its request, which
  // is then answered; one whose call runs is left to answer it. `force` closes whatever it
  // is doing.
  void Stop(bool force) {
    asio::dispatch(stream_.get_executor(), [self = shared_from_this(), force] {
      self->Guarded([&] {
        if (force) return self->Close();
        if (self->busy_) return;
        if (self->waiting_) return self->OutOfMemory();
        self->Shorten(self->readingBody_ || self->Pending() ? kStopRead : kStopIdle);
      });
    });
  }

  // The memory budget has room again: tries to take the body's share once more.
  void RetryBudget() {
    asio::dispatch(stream_.get_executor(), [self = shared_from_this()] {
      self->Guarded([&] {
        if (self->waiting_) self->AdmitBody();
      });
    });
  }

 private:
  template <class F>
  void Guarded(F&& step) {
    try {
      step();
    } catch (const std::bad_alloc&) {
      try {
        OutOfMemory();
      } catch (...) {
        Close();
      }
    } catch (...) {
      Close();
    }
  }

  // Bytes of the connection not yet read, by us or by the system.
  bool Pending() {
    beast::error_code ec;
    return buffer_.size() > 0 || stream_.socket().available(ec) > 0;
  }

  void ReadHead(bool first) {
    busy_ = false;
    readingBody_ = false;
    parser_.emplace();
    parser_->header_limit(HttpServerBridge::kMaxHeader);
    parser_->body_limit(HttpServerBridge::kMaxBody);
    // A connection that already served a call waits for its next one at most the idle time;
    // a new one has the head's time. The head of a request that follows on a kept connection
    // shares its idle time, which bounds a slow sender just the same.
    if (server_.stopping) Deadline(Pending() ? kStopRead : kStopIdle);
    else Deadline(first ? server_.limits.Header : server_.limits.Idle);
    http::async_read_header(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, size_t n) {
      self->Guarded([&] { self->OnHead(ec, n); });
    });
  }

  void OnHead(beast::error_code ec, size_t headBytes) {
    // The parser holds the request line and the fields each to the limit; the head as a
    // whole is held to it here (and by the buffer's bound while it is read).
    if (!ec && headBytes > HttpServerBridge::kMaxHeader) ec = http::error::header_limit;
    if (ec) return Refuse(ec);
    auto& req = parser_->get();
    if (beast::iequals(req[http::field::expect], "100-continue")) {
      http::response<http::empty_body> cont{http::status::continue_, req.version()};
      beast::error_code wec;
      http::write(stream_.socket(), cont, wec);  // a few bytes into an empty socket buffer
      if (wec) return Close();
    }
    if (parser_->is_done()) return Serve();
    // The body's share of the memory budget is taken before any of it is read: a chunked
    // body may grow to the limit.
    const auto length = parser_->content_length();
    body_ = length ? static_cast<size_t>(*length) : HttpServerBridge::kMaxBody;
    readingBody_ = true;
    Deadline(server_.limits.Body);
    AdmitBody();
  }

  void AdmitBody() {
    const size_t weight = body_ * HttpServerBridge::kBodyWeight;
    waiting_ = !server_.TakeBudget(weight, body_ < HttpServerBridge::kSmallBody, shared_from_this());
    if (waiting_) return;  // not read, so the client is held back by its own socket
    held_ += weight;
    Deadline(server_.limits.Body);
    // Beast reserves a declared length at once; done here, a failure is answered 503.
    if (parser_->content_length()) parser_->get().body().reserve(body_);
    // A body that came with its head (a short call) is parsed at once: an asynchronous read
    // would complete through the loop's queue, a wake-up of another loop thread per call.
    if (parser_->content_length() && buffer_.size() >= body_) {
      beast::error_code ec;
      for (size_t used = 1; used > 0 && !ec && !parser_->is_done();) {
        used = parser_->put(buffer_.data(), ec);
        buffer_.consume(used);
      }
      if (ec == http::error::need_more) ec = {};
      if (ec || parser_->is_done()) return OnBody(ec);
    }
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, size_t) {
      self->Guarded([&] { self->OnBody(ec); });
    });
  }

  void OnBody(beast::error_code ec) {
    readingBody_ = false;
    if (ec) return Refuse(ec);
    Serve();
  }

  // A request that cannot be read: over a limit or malformed gets its status; a time-out,
  // a hang-up or a stop just closes.
  void Refuse(beast::error_code ec) {
    http::status status;
    if (ec == http::error::body_limit) status = http::status::payload_too_large;
    else if (ec == http::error::header_limit || ec == http::error::buffer_overflow)
      status = http::status::request_header_fields_too_large;
    else if (ec.category() == http::make_error_code(http::error::body_limit).category() && ec != http::error::end_of_stream &&
             ec != http::error::partial_message)
      status = http::status::bad_request;
    else return Close();
    parser_.reset();
    Release();
    buffer_.consume(buffer_.size());
    res_.emplace(status, 11);
    res_->set(http::field::content_type, "text/plain; charset=utf-8");
    res_->keep_alive(false);
    res_->prepare_payload();
    busy_ = true;  // the refusal is written even during a stop
    Deadline(server_.limits.Write);
    http::async_write(stream_, *res_, [self = shared_from_this()](beast::error_code, size_t) {
      self->Guarded([&] { self->Drain(); });
    });
  }

  // No memory for the request: what it holds is let go and the static 503 is written.
  void OutOfMemory() {
    StopWaiting();
    readingBody_ = false;
    if (serializer_) return Close();  // an answer is half written
    parser_.reset();
    res_.reset();
    Release();
    buffer_.consume(buffer_.size());
    buffer_.shrink_to_fit();
    busy_ = true;
    Deadline(server_.limits.Write);
    asio::async_write(stream_, asio::buffer(OutOfMemoryAnswer()), [self = shared_from_this()](beast::error_code, size_t) {
      self->Guarded([&] { self->Drain(); });
    });
  }

  // Reads and drops what the client still sends, for a bounded time, then closes.
  void Drain() {
    res_.reset();
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
    if (ec) return Close();
    Deadline(kDrainTime);
    DrainMore();
  }
  void DrainMore() {
    stream_.async_read_some(asio::buffer(scratch_), [self = shared_from_this()](beast::error_code ec, size_t) {
      if (ec) return self->Close();
      self->Guarded([&] { self->DrainMore(); });
    });
  }

  void Serve() {
    busy_ = true;
    deadline_ = kNever;
    server_.Call(shared_from_this());
  }

 public:
  // Serves the received request, on whichever thread has the call's turn.
  void Work() {
    try {
      Request req = parser_->release();
      parser_.reset();
      Response res{http::status::ok, req.version()};
      const bool largeRequest = req.body().size() >= kTrimAfter;  // the body is handed on by Route
      if (WeighNodes(req)) {
        Route(req, res, localAddr_, server_.port);
      } else {
        Reply(res, http::status::service_unavailable, InternalFault("Memória insuficiente"), "text/xml; charset=utf-8");
        req.keep_alive(false);
      }
      const bool large = largeRequest || res.body().size() >= kTrimAfter || held_ >= 4 * kTrimAfter;
      res.keep_alive(req.keep_alive());
      if (req.method() == http::verb::head) {
        res.content_length(res.body().size());
        res.body().clear();
      } else {
        res.prepare_payload();
      }
      { Request gone = std::move(req); }
      if (large) malloc_trim(0);
      Answer(std::move(res));
    } catch (...) {
      // Out of memory on the way (or anything else): answered on the strand, where the
      // connection's state lives. Should even that fail, the sweep closes the connection.
      Deadline(std::chrono::milliseconds(0));
      try {
        asio::dispatch(stream_.get_executor(), [self = shared_from_this()] {
          self->Guarded([&] {
            self->busy_ = false;
            self->OutOfMemory();
          });
        });
      } catch (...) {
      }
    }
  }

 private:
  // The nodes of a SOAP envelope are what its parse costs beyond the body: their share of
  // the memory budget is taken now, or the call is refused.
  bool WeighNodes(const Request& req) {
    std::string_view path = View(req.target());
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (req.method() != http::verb::post || !StartsWithText(path, "soap") || req.body().empty()) return true;
    const size_t weight = InspectXml(req.body()).Nodes * HttpServerBridge::kNodeWeight;
    if (!server_.TakeBudget(weight, req.body().size() < HttpServerBridge::kSmallBody)) return false;
    held_ += weight;
    return true;
  }

  // The answer goes out at once as far as the socket takes it. Close (on the strand, during
  // a forced stop) and this send exclude each other when the call runs off the strand.
  void Answer(Response res) {
    enum class Sent { All, Part, Failed };
    if (server_.stopping) res.keep_alive(false);
    res_.emplace(std::move(res));
    serializer_.emplace(*res_);
    Sent sent = Sent::Failed;
    {
      std::lock_guard lock(socketMutex_);
      if (!closed_) {
        beast::error_code ec;
        http::write(stream_.socket(), *serializer_, ec);
        if (!ec && serializer_->is_done()) sent = Sent::All;
        else if (!ec || ec == asio::error::would_block || ec == asio::error::try_again) sent = Sent::Part;
      }
    }
    asio::dispatch(stream_.get_executor(), [self = shared_from_this(), sent] {
      self->Guarded([&] {
        if (sent == Sent::All) return self->Answered(beast::error_code{});
        if (sent == Sent::Failed) return self->Answered(asio::error::broken_pipe);
        self->Deadline(self->server_.limits.Write);
        http::async_write(self->stream_, *self->serializer_,
                          [self](beast::error_code ec, size_t) { self->Guarded([&] { self->Answered(ec); }); });
      });
    });
  }

  void Answered(beast::error_code ec) {
    const bool keep = res_->keep_alive();
    serializer_.reset();
    res_.reset();
    Release();
    if (ec || !keep || server_.stopping) return Close();
    ReadHead(false);
  }

  void Release() {
    if (const size_t weight = held_.exchange(0)) server_.GiveBudget(weight);
  }

  void StopWaiting() {
    if (!waiting_) return;
    waiting_ = false;
    server_.ForgetWaiter(this);
  }

  void Close() {
    StopWaiting();
    std::lock_guard lock(socketMutex_);
    closed_ = true;
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ec);
    stream_.close();
  }

  template <class Duration>
  void Deadline(Duration d) {
    deadline_.store((Clock::now() + d).time_since_epoch().count(), std::memory_order_relaxed);
  }
  template <class Duration>
  void Shorten(Duration d) {
    const int64_t sooner = (Clock::now() + d).time_since_epoch().count();
    if (sooner < deadline_.load(std::memory_order_relaxed)) deadline_.store(sooner, std::memory_order_relaxed);
  }

  HttpServerBridge::Impl& server_;
  std::atomic<int64_t> deadline_{kNever};
  beast::tcp_stream stream_;
  asio::ip::address peer_;
  std::string localAddr_;
  // Bounded a little above the head's limit so that a long head meets that limit (431)
  // first; bodies pass through it in slices.
  beast::flat_buffer buffer_{HttpServerBridge::kMaxHeader + 4096};
  std::optional<http::request_parser<http::string_body>> parser_;
  std::optional<Response> res_;
  std::optional<http::serializer<false, http::string_body>> serializer_;
  std::mutex socketMutex_;
  bool closed_ = false;  // guarded by socketMutex_
  bool busy_ = false;
  bool readingBody_ = false;
  bool waiting_ = false;  // for the memory budget
  size_t body_ = 0;       // the body's size, or the limit for a chunked one
  std::atomic<size_t> held_{0};  // of the memory budget
  char scratch_[16384];
};

void HttpServerBridge::Impl::GiveBudget(size_t weight) {
  std::deque<std::shared_ptr<Session>> waiting;
  {
    std::lock_guard lock(budgetMutex);
    budgetUsed -= std::min(weight, budgetUsed);
    waiting.swap(budgetWaiting);
  }
  for (auto& s : waiting) s->RetryBudget();
}

void HttpServerBridge::Impl::Call(const std::shared_ptr<Session>& session) {
  if (inlineCalls.fetch_add(1) < inlineLimit) {
    session->Work();
    --inlineCalls;
    return;
  }
  --inlineCalls;
  asio::post(workers, [session] { session->Work(); });
}

void HttpServerBridge::Impl::Sweep() {
  // During a stop the connections reading what they had received are watched closely.
  sweep.expires_after(stopping ? std::min(sweepEvery, std::chrono::milliseconds(50)) : sweepEvery);
  sweep.async_wait([this](beast::error_code ec) {
    if (ec) return;
    const int64_t now = Clock::now().time_since_epoch().count();
    std::vector<std::shared_ptr<Session>> late;
    try {
      std::lock_guard lock(m);
      for (Session* p : sessions)
        if (p->DeadlineNow() <= now)
          if (auto sp = p->weak_from_this().lock()) late.push_back(std::move(sp));
    } catch (const std::bad_alloc&) {
      // what was gathered is expired now, the rest on the next round
    }
    for (auto& sp : late) sp->Expire();
    Sweep();
  });
}

void HttpServerBridge::Impl::Admit(tcp::socket socket) {
  beast::error_code pec;
  auto peer = socket.remote_endpoint(pec).address();
  std::shared_ptr<Session> session;
  if (!pec) {
    std::lock_guard lock(m);
    int& fromPeer = perPeer[peer];
    if (static_cast<int>(sessions.size()) < kMaxConnections && fromPeer < kMaxPerPeer) {
      socket.set_option(tcp::no_delay(true), pec);
      ++fromPeer;
      session = std::make_shared<Session>(*this, std::move(socket), peer);
      sessions.insert(session.get());
    } else if (fromPeer == 0) {
      perPeer.erase(peer);
    }
  }
  if (session) session->Start();
  else socket.close(pec);  // over a cap: the peer sees the connection closed
}

void HttpServerBridge::Impl::Accept(Listener& l) {
  l.acceptor.async_accept(asio::make_strand(io), [this, &l](beast::error_code ec, tcp::socket socket) {
    try {
      if (!ec) Admit(std::move(socket));
    } catch (...) {
      // out of memory: the connection is dropped, the listener goes on
    }
    if (ec == asio::error::operation_aborted || !l.acceptor.is_open()) return;
    if (ec) {
      // Out of descriptors and the like: wait a moment instead of spinning on the error.
      l.retry.expires_after(std::chrono::milliseconds(50));
      l.retry.async_wait([this, &l](beast::error_code wec) {
        if (!wec) Accept(l);
      });
      return;
    }
    Accept(l);
  });
}

void HttpServerBridge::Impl::CloseListeners() {
  for (auto& lp : listeners) {
    Listener& l = *lp;
    asio::post(l.acceptor.get_executor(), [this, &l] {
      beast::error_code ec;
      l.acceptor.non_blocking(true, ec);
      while (!ec) {
        tcp::socket socket(asio::make_strand(io));
        l.acceptor.accept(socket, ec);
        if (!ec) {
          try {
            Admit(std::move(socket));
          } catch (...) {
          }
        }
      }
      l.acceptor.close(ec);
      l.retry.cancel();
    });
  }
}

HttpServerBridge::HttpServerBridge(int port, TimeLimits limits, std::string address)
    : requested_(port), limits_(limits), address_(std::move(address)), port_(port) {}

HttpServerBridge::~HttpServerBridge() { Deactivate(); }

namespace {

// Opens, binds and starts a listener; a v6 one takes v4 clients too when `both`.
beast::error_code Listen(tcp::acceptor& acceptor, const tcp::endpoint& endpoint, bool both) {
  beast::error_code ec;
  acceptor.open(endpoint.protocol(), ec);
  if (!ec && endpoint.address().is_v6()) acceptor.set_option(asio::ip::v6_only(!both), ec);
  // SO_REUSEADDR only, never SO_REUSEPORT, which would let a second instance bind the same
  // port instead of failing.
  if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) acceptor.bind(endpoint, ec);
  if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    beast::error_code ignored;
    acceptor.close(ignored);
  }
  return ec;
}

// The machine has no IPv6 (or not that address): the listener is left out.
bool Unavailable(const beast::error_code& ec) {
  return ec == asio::error::address_family_not_supported || ec == boost::system::errc::address_not_available ||
         ec == asio::error::operation_not_supported;
}

}  // namespace

void HttpServerBridge::Activate() {
  std::lock_guard lock(mutex_);
  if (impl_) return;
  // A client that hangs up while its answer is written must not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  RaiseDescriptorLimit();
  (void)OutOfMemoryAnswer();  // made now, while memory is there

  // Where to listen: (address, optional, both families).
  struct Place {
    asio::ip::address address;
    bool optional;
    bool both;
  };
  std::vector<Place> places;
  const std::string where = TrimChars(address_, " \t");
  if (where.empty()) {
    places = {{asio::ip::address_v4::loopback(), false, false}, {asio::ip::address_v6::loopback(), true, false}};
  } else if (where == "*") {
    places = {{asio::ip::address_v6::any(), true, true}, {asio::ip::address_v4::any(), false, false}};
  } else {
    beast::error_code ec;
    std::string literal = where.size() > 2 && where.front() == '[' && where.back() == ']' ? where.substr(1, where.size() - 2) : where;
    auto address = asio::ip::make_address(literal, ec);
    if (ec) throw Exception("Endereço de escuta inválido: " + where);
    places = {{address, false, false}};
  }

  std::unique_ptr<Impl> impl;
  beast::error_code ec;
  // With port 0 every address must get the same port: the first one's, tried again a few
  // times when another program holds it on the next address.
  for (int attempt = 0; attempt < 20; ++attempt) {
    impl = std::make_unique<Impl>();
    int port = requested_;
    bool retry = false;
    for (const Place& p : places) {
      auto listener = std::make_unique<Impl::Listener>(impl->io);
      ec = Listen(listener->acceptor, tcp::endpoint(p.address, static_cast<unsigned short>(port)), p.both);
      if (ec && p.optional && Unavailable(ec)) {
        ec.clear();
        continue;
      }
      if (ec) {
        retry = requested_ == 0 && !impl->listeners.empty() && ec == asio::error::address_in_use;
        break;
      }
      port = listener->acceptor.local_endpoint().port();
      impl->listeners.push_back(std::move(listener));
      if (p.both) break;  // every address of both families is taken
    }
    if (!ec || !retry) break;
  }
  if (ec) {
    impl->workers.join();
    throw Exception("Could not bind socket. " + ec.message());
  }
  impl->port = impl->listeners.front()->acceptor.local_endpoint().port();
  impl->limits = limits_;
  const auto shortest = std::min({limits_.Header, limits_.Body, limits_.Idle, limits_.Write});
  impl->sweepEvery = std::clamp(shortest / 8, std::chrono::milliseconds(20), std::chrono::milliseconds(1000));
  for (auto& l : impl->listeners) impl->Accept(*l);
  asio::post(impl->sweep.get_executor(), [impl = impl.get()] { impl->Sweep(); });
  const int loop = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u));
  impl->inlineLimit = loop - 1;
  for (int i = 0; i < loop; ++i)
    impl->loopThreads.emplace_back([io = &impl->io] {
      // A handler that throws past its own guard ends run(); the loop goes on.
      for (;;) {
        try {
          io->run();
          return;
        } catch (...) {
        }
      }
    });
  port_ = impl->port;
  impl_ = std::move(impl);
}

void HttpServerBridge::Deactivate() {
  std::lock_guard lock(mutex_);
  if (!impl_) return;
  Impl& s = *impl_;
  s.stopping = true;
  s.CloseListeners();
  auto stopAll = [&s](bool force) {
    std::vector<std::shared_ptr<Session>> live;
    {
      std::lock_guard l(s.m);
      for (Session* p : s.sessions)
        if (auto sp = p->weak_from_this().lock()) live.push_back(std::move(sp));
    }
    for (auto& sp : live) sp->Stop(force);
  };
  stopAll(false);
  {
    std::unique_lock l(s.m);
    s.cv.wait_for(l, kStopGrace, [&s] { return s.sessions.empty(); });
  }
  asio::post(s.sweep.get_executor(), [&s] { s.sweep.cancel(); });
  stopAll(true);
  {
    std::unique_lock l(s.m);
    s.cv.wait_for(l, std::chrono::seconds(1), [&s] { return s.sessions.empty(); });
  }
  s.io.stop();
  for (auto& t : s.loopThreads) t.join();
  s.workers.join();
  impl_.reset();
}

bool HttpServerBridge::Active() const {
  std::lock_guard lock(mutex_);
  return impl_ && !impl_->stopping;
}

int HttpServerBridge::Port() const { return port_; }

int HttpServerBridge::Connections() const {
  std::lock_guard lock(mutex_);
  if (!impl_) return 0;
  std::lock_guard l(impl_->m);
  return static_cast<int>(impl_->sessions.size());
}

}  // namespace vx::platform::soap
