#include "platform/http/session.h"

// The one place that includes the HTTP library: it is large.
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cerrno>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/entrega_resposta.h"
#include "platform/http/answers.h"
#include "platform/http/handler_memory.h"
#include "platform/http/routes.h"
#include "platform/http/spare_threads.h"
#include "platform/soap/call_memory.h"
#include "platform/text.h"
#include "platform/xml_guard.h"

namespace vx::platform::http {

namespace beast = boost::beast;
namespace http = beast::http;
using Stream = beast::basic_stream<tcp, Executor, beast::unlimited_rate_policy>;
using soap::CallMemoryScope;
using soap::CallMemoryTake;
using soap::kServiceStopping;

namespace {

// Bodies above this are worth giving back to the system once answered: glibc keeps freed
// large blocks in its arenas otherwise, and a few big calls would pin their peak for good.
constexpr size_t kTrimAfter = 4u << 20;

// What a drain takes from the socket in one step before it lets the loop's other work run.
constexpr int kDrainSlices = 64;

// The POS's calls, head and body, are mostly well under this.
constexpr size_t kEverydayRequest = 4096;

}  // namespace

// One connection. Every step runs on the connection's strand. The call itself, which also
// sends as much of the answer as the socket takes at once (usually all of it), runs on the
// strand's thread, or, when it had to wait for its turn, on any of the loop's threads (see
// Turns::Call); the rest of the answer, and what follows it, goes on on the strand. Every step catches what it throws: a failed allocation is
// answered 503, anything else closes the connection, and the loop's thread goes on.
class Session : public std::enable_shared_from_this<Session>, public RoomWaiter {
 public:
  // The socket is taken only once the session is made: one that cannot be made for want of
  // memory leaves it with its caller, which still answers it.
  Session(Sessions& sessions, Socket&& socket, asio::ip::address peer)
      : sessions_(sessions), stream_(std::move(socket)), peer_(std::move(peer)) {
    beast::error_code ec;
    auto local = stream_.socket().local_endpoint(ec);
    try {
      if (!ec) localAddr_ = local.address().to_string();
    } catch (const std::bad_alloc&) {
      // the links then name the local host
    }
    // A send from a call never waits for a slow reader: what the socket does not take
    // now is left to the strand's asynchronous write, bounded by the write time-out.
    stream_.socket().non_blocking(true, ec);
  }
  ~Session() {
    Conta(entrega_, false);
    Release();
    sessions_.Unregister(this, peer_);
  }

  // Posted, never run in place: during a stop the first step may run the call itself, and the
  // listener taking in what the system accepted must not wait for each call in turn.
  void Start() {
    asio::post(stream_.get_executor(), InMemory(memory_, [self = shared_from_this()] { self->Guarded([&] { self->ReadHead(true); }); }));
  }

  // Closes the connection when its step has run out of time (checked again on the strand:
  // the step may have moved on since the sweep looked). One waiting for its turn in the
  // memory budget, or for the memory reserve, is answered 503 instead.
  void Expire() {
    asio::dispatch(stream_.get_executor(), InMemory(memory_, [self = shared_from_this()] {
      self->Guarded([&] {
        if (self->deadline_.load(std::memory_order_relaxed) > Clock::now().time_since_epoch().count()) return;
        if (self->waiting_ || self->waitingReserve_) return self->OutOfMemory();
        self->Close();
      });
    }));
  }
  int64_t DeadlineNow() const { return deadline_.load(std::memory_order_relaxed); }

  // A stop stops the connection's waiting for its peer: a pending read is cancelled and its
  // handler reads what has been received instead (ReadHeadNow, ReadBodyNow). One whose call
  // runs, or whose refusal is written, is left to finish; it then does the same. One waiting
  // for its turn in the memory budget, or for the memory reserve, is answered 503. `force`
  // closes whatever it is doing.
  void Stop(bool force) {
    asio::dispatch(stream_.get_executor(), InMemory(memory_, [self = shared_from_this(), force] {
      self->Guarded([&] {
        if (force) return self->Close();
        if (self->busy_) return;
        if (self->waiting_ || self->waitingReserve_) return self->Unavailable(StoppingAnswer());
        beast::error_code ec;
        self->stream_.socket().cancel(ec);
      });
    }));
  }

  // A call that waited for its turn and will not have it (the stop's grace is nearly over):
  // refused as the service stops, on the connection's strand.
  void RefuseTurn() {
    try {
      asio::dispatch(stream_.get_executor(), InMemory(memory_, [self = shared_from_this()] {
        self->Guarded([&] {
          self->busy_ = false;
          self->Unavailable(StoppingAnswer());
        });
      }));
    } catch (...) {
      if (SendNow(StoppingAnswer())) Close();
    }
  }

  // The memory budget has room again, or the reserve is held again: tries to take the body's
  // share, or to start the call, once more.
  void RoomAgain() override {
    asio::dispatch(stream_.get_executor(), InMemory(memory_, [self = shared_from_this()] {
      self->Guarded([&] {
        if (self->waiting_) return self->AdmitBody();
        if (self->waitingReserve_) {
          self->waitingReserve_ = false;
          self->Serve();
        }
      });
    }));
  }

 private:
  template <class F>
  void Guarded(F&& step) {
    try {
      step();
    } catch (const std::bad_alloc&) {
      RefuseForMemory();
    } catch (const std::system_error& e) {
      // A thread or a mapping that could not be made for want of room (a cap on the address
      // space leaves none for a new thread's stack) is memory that ran short too: the POS is
      // told so, not left with a closed connection.
      if (e.code() == std::errc::resource_unavailable_try_again || e.code() == std::errc::not_enough_memory)
        RefuseForMemory();
      else
        Close();
    } catch (...) {
      Close();
    }
    ThreadBlock::Keep();
  }

  void RefuseForMemory() {
    try {
      OutOfMemory();
    } catch (...) {
      Close();
    }
  }

  void ReadHead(bool first) {
    busy_ = false;
    // A read takes what the buffer has room for: with room for an everyday call's head and
    // body, one read takes the whole request instead of a read for the head and another for
    // the rest of the body.
    if (buffer_.capacity() < kEverydayRequest) buffer_.reserve(kEverydayRequest);
    parser_.emplace();
    parser_->header_limit(kMaxHeader);
    parser_->body_limit(kMaxBody);
    // A connection that already served a call waits for its next one at most the idle time;
    // a new one has the head's time. The head of a request that follows on a kept connection
    // shares its idle time, which bounds a slow sender just the same.
    if (sessions_.stopping) return ReadHeadNow(0);
    Deadline(first ? sessions_.limits.Header : sessions_.limits.Idle);
    http::async_read_header(stream_, buffer_, *parser_, InMemory(memory_, [self = shared_from_this()](beast::error_code ec, size_t n) {
      self->Guarded([&] { self->OnHead(ec, n); });
    }));
  }

  // During a stop: the head from what has been received, or the connection closes.
  void ReadHeadNow(size_t before) {
    beast::error_code ec;
    const size_t n = http::read_header(stream_.socket(), buffer_, *parser_, ec);
    if (ec == asio::error::would_block || ec == asio::error::try_again) return Close();
    OnHead(ec, before + n);
  }

  void OnHead(beast::error_code ec, size_t headBytes) {
    if (ec == asio::error::operation_aborted && sessions_.stopping) return ReadHeadNow(headBytes);
    // The parser holds the request line and the fields each to the limit; the head as a
    // whole is held to it here (and by the buffer's bound while it is read).
    if (!ec && headBytes > kMaxHeader) ec = http::error::header_limit;
    if (ec) return Refuse(ec);
    auto& req = parser_->get();
    if (const auto status = TransferCodingRefusal(req)) return Refuse(*status);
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
    body_ = length ? static_cast<size_t>(*length) : kMaxBody;
    Deadline(sessions_.limits.Body);
    AdmitBody();
  }

  void AdmitBody() {
    const size_t weight = body_ * kBodyWeight;
    // During a stop nothing waits for its turn.
    const bool stopping = sessions_.stopping;
    waiting_ = !sessions_.budget.Take(weight, body_ < kSmallBody, stopping ? nullptr : shared_from_this());
    if (waiting_ && stopping) return Unavailable(StoppingAnswer());
    if (waiting_) return;  // not read, so the client is held back by its own socket
    held_ += weight;
    Deadline(sessions_.limits.Body);
    // Beast reserves a declared length at once; done here, a failure is answered 503.
    if (parser_->content_length()) parser_->get().body().reserve(body_);
    // A body that came with its head (a short call) is parsed at once: an asynchronous read
    // would complete through the loop's queue, a wake-up of another loop thread per call.
    // The head's read may have left part of it in the socket (it reads what the buffer has
    // room for): what is there is taken now, without waiting.
    if (parser_->content_length() && buffer_.size() < body_ && body_ <= buffer_.max_size()) {
      beast::error_code ec;
      const size_t n = stream_.socket().read_some(buffer_.prepare(body_ - buffer_.size()), ec);
      if (!ec) buffer_.commit(n);
    }
    if (parser_->content_length() && buffer_.size() >= body_) {
      beast::error_code ec;
      for (size_t used = 1; used > 0 && !ec && !parser_->is_done();) {
        used = parser_->put(buffer_.data(), ec);
        buffer_.consume(used);
      }
      if (ec == http::error::need_more) ec = {};
      if (ec || parser_->is_done()) return OnBody(ec);
    }
    if (stopping) return ReadBodyNow();
    http::async_read(stream_, buffer_, *parser_, InMemory(memory_, [self = shared_from_this()](beast::error_code ec, size_t) {
      self->Guarded([&] { self->OnBody(ec); });
    }));
  }

  // During a stop: the body from what has been received, or the connection closes.
  void ReadBodyNow() {
    beast::error_code ec;
    http::read(stream_.socket(), buffer_, *parser_, ec);
    if (ec == asio::error::would_block || ec == asio::error::try_again) return Close();
    OnBody(ec);
  }

  void OnBody(beast::error_code ec) {
    if (ec == asio::error::operation_aborted && sessions_.stopping) return ReadBodyNow();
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
    Refuse(status);
  }

  // The transfer codings of a request, which the parser reads as chunked only when chunked is
  // the last: a body whose codings do not end with chunked has no length to read it by (the
  // bytes that follow would be taken for the next request), so it is refused 400 before any of
  // it is read, and the connection closed; chunked after another coding, which the service does
  // not undo, is refused 501.
  static std::optional<http::status> TransferCodingRefusal(const Request::header_type& req) {
    std::vector<std::string> codings;
    const auto fields = req.equal_range(http::field::transfer_encoding);
    for (auto field = fields.first; field != fields.second; ++field)
      for (const auto coding : http::token_list{field->value()}) codings.emplace_back(coding);
    if (codings.empty() && req.count(http::field::transfer_encoding) == 0) return std::nullopt;
    if (codings.empty() || !beast::iequals(codings.back(), "chunked")) return http::status::bad_request;
    for (size_t i = 0; i + 1 < codings.size(); ++i)
      if (beast::iequals(codings[i], "chunked")) return http::status::bad_request;
    if (codings.size() > 1) return http::status::not_implemented;
    return std::nullopt;
  }

  void Refuse(http::status status) {
    parser_.reset();
    Release();
    buffer_.consume(buffer_.size());
    res_.emplace(status, 11);
    res_->set(http::field::content_type, "text/plain; charset=utf-8");
    res_->keep_alive(false);
    res_->prepare_payload();
    busy_ = true;  // the refusal is written even during a stop
    Deadline(sessions_.limits.Write);
    http::async_write(stream_, *res_, InMemory(memory_, [self = shared_from_this()](beast::error_code, size_t) {
      self->Guarded([&] { self->Drain(); });
    }));
  }

  // No memory for the request: what it holds is let go and the static 503 is written.
  void OutOfMemory() { Unavailable(OutOfMemoryAnswer()); }
  // The request is refused with one of the static 503 answers.
  void Unavailable(const std::string& answer) {
    StopWaiting();
    if (serializer_) return Close();  // an answer is half written
    parser_.reset();
    res_.reset();
    Release();
    buffer_.consume(buffer_.size());
    buffer_.shrink_to_fit();
    busy_ = true;
    Deadline(sessions_.limits.Write);
    try {
      asio::async_write(stream_, asio::buffer(answer), InMemory(memory_, [self = shared_from_this()](beast::error_code, size_t) {
        self->Guarded([&] { self->Drain(); });
      }));
    } catch (...) {
      // Not even the memory to wait for the socket: the answer goes as far as it takes now.
      SendNow(answer);
      Close();
    }
  }

  // Writes a static answer at once, without waiting and without allocating; whether all of it
  // went. For when nothing else can be done for the connection.
  bool SendNow(const std::string& answer) {
    std::lock_guard lock(socketMutex_);
    if (closed_) return false;
    for (size_t sent = 0; sent < answer.size();) {
      const ssize_t n = ::send(stream_.socket().native_handle(), answer.data() + sent, answer.size() - sent,
                               MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n <= 0) return false;
      sent += static_cast<size_t>(n);
    }
    return true;
  }

  // Reads and drops what the client still sends while it keeps sending (kDrainPause), then
  // closes. Closed with its body still coming, the connection is reset: the client's send fails
  // and most clients then never read the refusal that was written to them.
  void Drain() {
    res_.reset();
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
    if (ec) return Close();
    drainUntil_ = Clock::now() + std::max<Clock::duration>(kDrainPause, sessions_.limits.Body);
    Deadline(kDrainPause);
    DrainMore();
  }
  void DrainMore() {
    // What the socket holds is taken now, not a slice per turn of the loop: a busy loop comes
    // back to a connection seldom, and a large body taken slice by slice outlasts any bound.
    size_t got = 0;
    ssize_t n = 0;
    for (int i = 0; i < kDrainSlices; ++i) {
      n = ::recv(stream_.socket().native_handle(), scratch_, sizeof scratch_, MSG_DONTWAIT);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return Close();
    if (got) StillSending();
    stream_.async_read_some(asio::buffer(scratch_), InMemory(memory_, [self = shared_from_this()](beast::error_code ec, size_t more) {
      if (ec) return self->Close();
      self->Guarded([&] {
        if (more) self->StillSending();
        self->DrainMore();
      });
    }));
  }
  // During a stop the drain keeps the bound it had: a stop waits for no peer.
  void StillSending() {
    if (sessions_.stopping) return;
    DeadlineAt(std::min(Clock::now() + kDrainPause, drainUntil_));
  }

  void Serve() {
    // Short of memory, a call is not started: what it would allocate may be what ends the
    // process. It waits for the reserve to be held again (the calls running end and give back
    // what they took, and the watcher takes it), up to kReserveWait, then is answered 503:
    // under a cap the calls take the address space in turn rather than being turned away.
    if (MemoryReserve::Short()) {
      if (sessions_.stopping) return Unavailable(StoppingAnswer());
      // The room may be there already (a call has just ended): taken now.
      MemoryReserve::TakeFromCall();
    }
    if (MemoryReserve::Short()) {
      waitingReserve_ = true;
      Deadline(kReserveWait);
      sessions_.reserveWaiting.Add(shared_from_this());
      // Held again before the waiter was seen in the queue: not left waiting for the next time.
      if (MemoryReserve::Short()) return;
      StopWaiting();
      return Serve();
    }
    busy_ = true;
    deadline_ = kNever;
    sessions_.turns.Call(shared_from_this());
  }

 public:
  // Serves the received request, on whichever thread has the call's turn.
  void Work() {
    // What the call's code asked to be done once its caller has the answer.
    std::function<void(bool)> entrega;
    try {
      Request req = parser_->release();
      parser_.reset();
      Response res{http::status::ok, req.version()};
      const bool largeRequest = req.body().size() >= kTrimAfter;  // the body is handed on by Route
      if (WeighNodes(req)) {
        // A document the call parses again takes its share of the budget too, held with
        // the request's until the answer is sent.
        const CallMemoryScope memoria([this](size_t weight, std::chrono::milliseconds wait) {
          const CallMemoryTake taken = sessions_.budget.TakeWaiting(weight, wait);
          if (taken == CallMemoryTake::Taken) held_ += weight;
          return taken;
        });
        platform::IniciaChamadaEntregue();
        Route(req, res, localAddr_, sessions_.port);
        entrega = platform::TomaAoEntregar();
      } else {
        Reply(res, http::status::service_unavailable,
              InternalFault(sessions_.stopping ? kServiceStopping : "Memória insuficiente"), "text/xml; charset=utf-8");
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
      if (large) sessions_.giveBack.AfterLargeCall();
      Answer(std::move(res), std::move(entrega));
    } catch (...) {
      // The call is over on this thread, its answer another: what it asked is told no answer.
      if (auto nada = platform::TomaAoEntregar()) Conta(nada, false);
      if (entrega) Conta(entrega, false);
      // Out of memory on the way (or anything else): answered on the strand, where the
      // connection's state lives. Should even that fail, the sweep closes the connection; not
      // before: a sweep that came first would close it with the refusal still to be written.
      try {
        asio::dispatch(stream_.get_executor(), InMemory(memory_, [self = shared_from_this()] {
          self->Guarded([&] {
            self->busy_ = false;
            self->OutOfMemory();
          });
        }));
      } catch (...) {
        // No memory to go back to the strand: the answer is written from here, unless part
        // of another already went, and the sweep then closes the connection.
        if (!serializer_) SendNow(OutOfMemoryAnswer());
        Deadline(std::chrono::milliseconds(0));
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
    const size_t weight = InspectXml(req.body()).Nodes * kNodeWeight;
    if (!sessions_.budget.Take(weight, req.body().size() < kSmallBody)) return false;
    held_ += weight;
    return true;
  }

  // The answer goes out at once as far as the socket takes it. Close (on the strand, during
  // a forced stop) and this send exclude each other when the call runs off the strand.
  // Tells what a call asked for its answer whether the answer went out; never throws.
  static void Conta(std::function<void(bool)>& pEntrega, bool pEntregue) {
    if (auto e = std::exchange(pEntrega, nullptr)) {
      try {
        e(pEntregue);
      } catch (...) {
      }
    }
  }

  void Answer(Response res, std::function<void(bool)> entrega = {}) {
    enum class Sent { All, Part, Failed };
    if (sessions_.stopping) res.keep_alive(false);
    res_.emplace(std::move(res));
    serializer_.emplace(*res_);
    Sent sent = Sent::Failed;
    {
      std::lock_guard lock(socketMutex_);
      if (!closed_) {
        // A caller that hung up while the call ran (its wait ran out) will not read the answer,
        // though the socket may still take it: what the call asked for a heard answer is not done.
        if (entrega) {
          pollfd p{stream_.socket().native_handle(), POLLRDHUP, 0};
          if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR))) Conta(entrega, false);
        }
        beast::error_code ec;
        http::write(stream_.socket(), *serializer_, ec);
        if (!ec && serializer_->is_done()) sent = Sent::All;
        else if (!ec || ec == asio::error::would_block || ec == asio::error::try_again) sent = Sent::Part;
      }
    }
    // Written whole at once: done before anything else of the caller can come (its next
    // request may follow at once, on another connection).
    if (sent == Sent::All) Conta(entrega, true);
    if (sent == Sent::Part) entrega_ = std::move(entrega);
    Conta(entrega, false);
    asio::dispatch(stream_.get_executor(), InMemory(memory_, [self = shared_from_this(), sent] {
      self->Guarded([&] {
        if (sent == Sent::All) return self->Answered(beast::error_code{});
        if (sent == Sent::Failed) return self->Answered(asio::error::broken_pipe);
        self->Deadline(self->sessions_.limits.Write);
        http::async_write(self->stream_, *self->serializer_,
                          InMemory(self->memory_, [self](beast::error_code ec, size_t) { self->Guarded([&] { self->Answered(ec); }); }));
      });
    }));
  }

  void Answered(beast::error_code ec) {
    Conta(entrega_, !ec);
    const bool keep = res_->keep_alive();
    serializer_.reset();
    res_.reset();
    Release();
    // What the call took is given back: the calls waiting for the reserve start now if the
    // room is there.
    if (MemoryReserve::Short()) {
      MemoryReserve::TakeFromCall();
      if (!MemoryReserve::Short()) sessions_.ReserveHeld();
    }
    if (ec || !keep) return Close();
    ReadHead(false);  // during a stop, only what has been received
  }

  void Release() {
    if (const size_t weight = held_.exchange(0)) sessions_.budget.Give(weight);
  }

  void StopWaiting() {
    if (waitingReserve_) {
      waitingReserve_ = false;
      sessions_.reserveWaiting.Forget(this);
    }
    if (!waiting_) return;
    waiting_ = false;
    sessions_.budget.Forget(this);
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
    DeadlineAt(Clock::now() + d);
  }
  void DeadlineAt(Clock::time_point t) { deadline_.store(t.time_since_epoch().count(), std::memory_order_relaxed); }

  Sessions& sessions_;
  std::atomic<int64_t> deadline_{kNever};
  HandlerMemory memory_;  // outlives the stream, which gives back what its steps hold as it closes
  Stream stream_;
  asio::ip::address peer_;
  std::string localAddr_;
  // Bounded a little above the head's limit so that a long head meets that limit (431)
  // first; bodies pass through it in slices.
  beast::flat_buffer buffer_{kMaxHeader + 4096};
  std::optional<http::request_parser<http::string_body>> parser_;
  std::optional<Response> res_;
  std::optional<http::serializer<false, http::string_body>> serializer_;
  std::mutex socketMutex_;
  // What the answer being written asked to be done once it is out whole (on the strand).
  std::function<void(bool)> entrega_;
  bool closed_ = false;  // guarded by socketMutex_
  bool busy_ = false;
  bool waiting_ = false;  // for the memory budget
  bool waitingReserve_ = false;  // for the memory reserve to be held again
  size_t body_ = 0;       // the body's size, or the limit for a chunked one
  Clock::time_point drainUntil_{};  // the latest a drain may go on, however the client keeps sending
  std::atomic<size_t> held_{0};  // of the memory budget
  char scratch_[16384];
};
void Sessions::Unregister(Session* s, const asio::ip::address& peer) {
  std::lock_guard lock(m);
  if (all.erase(s) == 0) return;  // it was never taken in
  if (auto it = perPeer.find(peer); it != perPeer.end() && --it->second <= 0) perPeer.erase(it);
  cv.notify_all();
}

std::shared_ptr<Session> Sessions::Open(Socket& socket, const asio::ip::address& peer) {
  return std::make_shared<Session>(*this, std::move(socket), peer);
}

void Sessions::Start(const std::shared_ptr<Session>& session) { session->Start(); }

void Sessions::ExpireLate() {
  const int64_t now = Clock::now().time_since_epoch().count();
  std::vector<std::shared_ptr<Session>> late;
  try {
    std::lock_guard lock(m);
    for (Session* p : all)
      if (p->DeadlineNow() <= now)
        if (auto sp = p->weak_from_this().lock()) late.push_back(std::move(sp));
  } catch (const std::bad_alloc&) {
    // what was gathered is expired now, the rest on the next round
  }
  for (auto& sp : late) {
    try {
      sp->Expire();
    } catch (...) {
    }
  }
}

void Sessions::StopAll(bool force, std::vector<std::shared_ptr<Session>>& list) {
  {
    std::lock_guard l(m);
    for (Session* p : all)
      if (list.size() < list.capacity())
        if (auto sp = p->weak_from_this().lock()) list.push_back(std::move(sp));
  }
  for (auto& sp : list) {
    try {
      sp->Stop(force);
    } catch (...) {
    }
  }
  list.clear();  // let go outside the lock: a session's last owner unregisters it
}

void Turns::Call(const std::shared_ptr<Session>& session) {
  if (running.fetch_add(1) < kThreads) return RunCall(session);
  running.fetch_sub(1);
  {
    std::lock_guard lock(queueMutex);
    queued.push_back(session);
    queuedCount = queued.size();
  }
  // A call that ended meanwhile may have seen nothing queued yet: the room it left is taken here.
  StartQueued();
}

void Turns::RunCall(const std::shared_ptr<Session>& session) {
  std::atomic<uint64_t>* calls = Runner::Current();
  if (calls) calls->fetch_add(1, std::memory_order_relaxed);
  callsStarted.fetch_add(1, std::memory_order_relaxed);
  session->Work();
  if (calls) calls->fetch_add(1, std::memory_order_relaxed);
  running.fetch_sub(1);
  if (queuedCount.load()) StartQueued();
}

void Turns::StartQueued() {
  std::lock_guard lock(queueMutex);
  while (!queued.empty()) {
    if (running.fetch_add(1) >= kThreads) {
      running.fetch_sub(1);
      return;
    }
    // Posted, so that it runs off this connection's strand, on whichever thread is free.
    try {
      asio::post(io, [this, next = queued.front()] { RunCall(next); });
    } catch (...) {
      running.fetch_sub(1);  // no memory to hand it over: it keeps its place, handed again later
      return;
    }
    queued.pop_front();
    queuedCount = queued.size();
  }
}

bool Turns::RefuseQueued() {
  std::deque<std::shared_ptr<Session>> refused;
  {
    std::lock_guard lock(queueMutex);
    refused.swap(queued);
    queuedCount = 0;
  }
  for (auto& session : refused) session->RefuseTurn();
  return refused.empty();
}

}  // namespace vx::platform::http
