#include "platform/soap/http_server_bridge.h"

// The one place that includes the HTTP library: it is large.
#include <malloc.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <algorithm>
#include <array>
#include <cctype>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/exception.h"
#include "platform/memoria_livre.h"
#include "platform/soap/call_memory.h"
#include "platform/soap/dispatcher.h"
#include "platform/soap/registry.h"
#include "platform/soap/wsdl_publisher.h"
#include "platform/text.h"
#include "platform/xml_guard.h"
#include "platform/xml_room.h"

namespace vx::platform::soap {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
// Every I/O object runs on a strand of the loop, named by its own type rather than through the
// type-erased executor: that one copies itself to the heap where the library lets no error
// through, so a failed allocation there would end the process instead of refusing a call.
using Executor = asio::strand<asio::io_context::executor_type>;
using Socket = asio::basic_stream_socket<tcp, Executor>;
using Acceptor = asio::basic_socket_acceptor<tcp, Executor>;
using Timer = asio::basic_waitable_timer<std::chrono::steady_clock, asio::wait_traits<std::chrono::steady_clock>, Executor>;
using Stream = beast::basic_stream<tcp, Executor, beast::unlimited_rate_policy>;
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

// The POS's calls, head and body, are mostly well under this.
constexpr size_t kEverydayRequest = 4096;

// How a stop ends, by construction rather than by timing:
// - the listeners go first: the connections the system has already accepted for us are taken
//   in, then nothing more comes (CloseListeners);
// - from then on a connection never waits for its peer: whatever it was waiting to read is
//   cancelled, and what the system has received for it is read at once, without blocking. A
//   request that bytes complete is served like any other; one they do not complete was not
//   sent in full and is dropped with its connection, as is a connection with nothing received
//   (a loopback peer's bytes are in our socket once its send has returned). A call running,
//   or waiting for its turn, is answered, and its connection then does the same;
// - so every connection ends on its own, in a bounded number of steps that do not depend on
//   how soon it gets a thread: the stop waits for the last one, then takes away the last work
//   (the sweep's timer and the guard that kept the threads running while idle), and the loop's
//   threads return from run() because nothing is left to run. The io_context is never
//   stopped with work queued. Only a call that never ends holds this up: after kStopGrace the
//   connections are closed by force, and after that, should threads still be held, the loop
//   is stopped; both are logged.
constexpr std::chrono::seconds kStopLastResort{2};

// Room kept aside in the address space for when it runs out. Some allocations cannot fail
// without ending the process (the I/O library makes a few where it does not let an error
// through), so the first failed allocation of the C++ runtime gives this room back and is
// tried again; from then on the server refuses new calls (503) until the room can be taken
// again, which the watcher tries. Address space only: nothing of it is ever touched.
class MemoryReserve {
 public:
  static void Install() {
    std::lock_guard lock(Mutex());
    if (installed_) return;
    installed_ = true;
    // Fixed, so that the C library does not raise them on its own: once a large block (a body
    // of many MiB) was freed, it would serve blocks below that size from its heap and keep up
    // to twice as much freed at the heap's top, where the reserve could never be taken again
    // under a cap on the address space, and the server would refuse every call for good.
    // Large blocks are mapped, and given back when freed; the heap's freed top goes back soon.
    mallopt(M_MMAP_THRESHOLD, kMapFrom);
    mallopt(M_TRIM_THRESHOLD, kTrimFrom);
    // Two heaps for every thread: the main one and one more, both made before any cap. The C
    // library otherwise makes a heap of its own for each new thread (up to eight per core),
    // each reserving 64 MiB of the address space that it keeps for the process's life: the
    // server's threads made under a cap, or the spares a held loop is lent, would take all of a
    // cap's room for good, and no note would fit again once the pressure was over. The main
    // heap alone is worse under a cap: what it maps when its break cannot grow is never given
    // back. Each thread keeps its own cache of small blocks, so the heaps' locks are taken for
    // the larger ones only. An operator's MALLOC_ARENA_MAX stands.
    if (!std::getenv("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, kArenas);
    Take();
    std::set_new_handler(&OnFailure);
  }
  // Whether the room was given back and not taken again yet.
  static bool Short() { return short_.load(std::memory_order_relaxed); }
  // Whether the address space has room for `bytes` more and the reserve besides (a new
  // thread's stack must not take the room the reserve needs to be taken again).
  static bool RoomFor(size_t bytes) {
    const size_t probe = bytes + 2 * kSize;
    void* p = ::mmap(nullptr, probe, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED && XmlRoom::ReleaseIdle())
      p = ::mmap(nullptr, probe, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return false;
    ::munmap(p, probe);
    return true;
  }
  // Takes the room again when it was given back and the address space has it, with twice as
  // much left beside it for the calls: a reserve that took the last room there is would make
  // every call fail, give it back, and be taken again at the next look, for good. What the C
  // library keeps freed is given back first when that is what holds it.
  static void Take() {
    if (block_.load()) return;
    void* p = TakeWithRoomBeside(kSize);
    if (!p && XmlRoom::ReleaseIdle()) p = TakeWithRoomBeside(kSize);
    if (!p && Clock::now() - lastTrim_ >= std::chrono::milliseconds(100)) {
      lastTrim_ = Clock::now();  // the watcher's alone
      DevolveMemoriaLivre();
      p = TakeWithRoomBeside(kSize);
    }
    if (p) Keep(p, kSize);
  }
  // With no call in flight the pressure is over, yet what the pressure made for good (the C
  // library's room for a thread's allocations, a heap kept by a block still in use) may hold
  // the address space the reserve had: the reserve is then as much of it as leaves the calls
  // twice as much, or none, and calls are served again rather than refused for good.
  static void TakeWhatFits() {
    if (block_.load()) return;
    XmlRoom::ReleaseIdle();  // the XML rooms kept for the next work go first
    for (size_t size = kSize / 2; size >= (256u << 10); size /= 2) {
      if (void* p = TakeWithRoomBeside(size)) return Keep(p, size);
    }
    short_ = false;
  }

 private:
  static constexpr size_t kSize = 4u << 20;  // many times what the runtime's small allocations take
  static constexpr int kMapFrom = 1 << 20;
  static constexpr int kTrimFrom = 4 << 20;
  static constexpr int kArenas = 2;
  // `size` of address space, taken only when twice as much more is there too.
  static void* TakeWithRoomBeside(size_t size) {
    void* p = ::mmap(nullptr, 3 * size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    ::munmap(static_cast<char*>(p) + size, 2 * size);
    return p;
  }
  static void Keep(void* p, size_t size) {
    size_.store(size);
    void* none = nullptr;
    if (block_.compare_exchange_strong(none, p)) short_ = false;
    else ::munmap(p, size);
  }
  static void OnFailure() {
    if (XmlRoom::ReleaseIdle()) return;  // the allocation is tried again
    if (void* p = block_.exchange(nullptr)) {
      short_ = true;
      ::munmap(p, size_.load());
      return;  // the allocation is tried again
    }
    throw std::bad_alloc();
  }
  static std::mutex& Mutex() {
    static std::mutex m;
    return m;
  }
  static inline std::atomic<void*> block_{nullptr};
  static inline std::atomic<size_t> size_{0};
  static inline std::atomic<bool> short_{false};
  static inline std::atomic<bool> installed_{false};
  static inline Clock::time_point lastTrim_{};
};

// What a new thread's stack takes of the address space.
size_t ThreadStackSize() {
  static const size_t size = [] {
    rlimit lim{};
    if (getrlimit(RLIMIT_STACK, &lim) != 0 || lim.rlim_cur == RLIM_INFINITY) return size_t{8} << 20;
    return static_cast<size_t>(lim.rlim_cur);
  }();
  return size;
}

// A thread on a stack of its own, given back to the system when the thread is joined. The C
// library keeps the stacks of ended threads for new ones (up to 40 MiB of them), which under a
// cap on the address space is room the calls after a burst of long ones could not have.
class OwnStackThread {
 public:
  OwnStackThread() = default;
  OwnStackThread(const OwnStackThread&) = delete;
  OwnStackThread& operator=(const OwnStackThread&) = delete;
  ~OwnStackThread() {
    if (joinable_) std::terminate();  // as std::thread: never left running unowned
    Unmap();
  }
  // Throws std::system_error when the stack or the thread cannot be had.
  void Start(std::function<void()> body) {
    body_ = std::move(body);
    const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    size_ = ThreadStackSize() + page;
    void* p = ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (p == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "thread stack");
    map_ = p;
    ::mprotect(map_, page, PROT_NONE);  // the guard below the stack
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstack(&attr, static_cast<char*>(map_) + page, size_ - page);
    const int rc = ::pthread_create(&id_, &attr, &OwnStackThread::Run, this);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
      Unmap();
      throw std::system_error(rc, std::generic_category(), "thread");
    }
    joinable_ = true;
  }
  void Join() {
    if (!joinable_) return;
    ::pthread_join(id_, nullptr);
    joinable_ = false;
    Unmap();
  }

 private:
  static void* Run(void* self) {
    static_cast<OwnStackThread*>(self)->body_();
    return nullptr;
  }
  void Unmap() {
    if (map_) ::munmap(std::exchange(map_, nullptr), size_);
  }
  std::function<void()> body_;
  pthread_t id_{};
  void* map_ = nullptr;
  size_t size_ = 0;
  bool joinable_ = false;
};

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

// The answer to a call refused because the service is stopping: it was not run, and the POS
// may send it again. Made once, as the one above.
const std::string& StoppingAnswer() {
  static const std::string answer = [] {
    const std::string body =
        std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/"
        "soap/envelope/\"><SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>") +
        kServiceStopping + "</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";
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

// Room for the asynchronous steps of one connection (or listener, or the sweep). The library
// makes an operation for each step, and another to hand its finished handler to the strand;
// made on the heap, a failure of the second could reach no one: it would leave the library's
// loop with the handler, and the connection would close without an answer (or the listener
// would stop taking connections). Taken from here, the hand-over takes the block the step's
// operation has just given back. Steps larger than a block, or more than the blocks at once,
// fall back to the heap (a failure when a step starts reaches its caller, which refuses).
class HandlerMemory {
 public:
  void* Allocate(size_t size) {
    if (size <= kBlock)
      for (Block& b : blocks_) {
        bool free = false;
        if (b.used.compare_exchange_strong(free, true, std::memory_order_acquire)) return b.data;
      }
    return ::operator new(size);
  }
  void Deallocate(void* p) {
    for (Block& b : blocks_)
      if (p == b.data) return b.used.store(false, std::memory_order_release);
    ::operator delete(p);
  }

 private:
  static constexpr size_t kBlock = 1024;  // a step's operation with its handlers, several times over
  struct Block {
    alignas(std::max_align_t) unsigned char data[kBlock];
    std::atomic<bool> used{false};
  };
  std::array<Block, 4> blocks_;  // a step, its hand-over, a refusal's write and a hand-over from a call
};

template <class T>
struct HandlerAllocator {
  using value_type = T;
  HandlerMemory* memory;
  explicit HandlerAllocator(HandlerMemory& m) noexcept : memory(&m) {}
  template <class U>
  HandlerAllocator(const HandlerAllocator<U>& other) noexcept : memory(other.memory) {}
  T* allocate(size_t n) { return static_cast<T*>(memory->Allocate(n * sizeof(T))); }
  void deallocate(T* p, size_t) noexcept { memory->Deallocate(p); }
  template <class U>
  bool operator==(const HandlerAllocator<U>& other) const noexcept {
    return memory == other.memory;
  }
};

// A handler whose steps take their memory from a HandlerMemory.
template <class F>
class WithMemory {
 public:
  using allocator_type = HandlerAllocator<char>;
  WithMemory(HandlerMemory& memory, F f) : memory_(&memory), f_(std::move(f)) {}
  allocator_type get_allocator() const noexcept { return allocator_type(*memory_); }
  template <class... Args>
  void operator()(Args&&... args) {
    f_(std::forward<Args>(args)...);
  }

 private:
  HandlerMemory* memory_;
  F f_;
};

template <class F>
WithMemory<std::decay_t<F>> InMemory(HandlerMemory& memory, F&& f) {
  return WithMemory<std::decay_t<F>>(memory, std::forward<F>(f));
}

// A strand schedules itself on the loop again after running its handlers, from a destructor,
// and when it takes a handler in while idle: the operation for that comes from the block each
// loop thread keeps for reuse, or from the heap when the thread has none, where a failure ends
// the process (in the destructor) or leaves the strand locked with its handlers (a connection
// that never hears from the server again). So a block is left there after each of our steps:
// one made now, or, when memory has run out, the spare the thread made while it was there.
class ThreadBlock {
 public:
  static void Keep() {
    namespace detail = asio::detail;
    using Info = detail::thread_info_base;
    Info* thread = detail::thread_context::thread_call_stack::top();
    if (!thread) return;
    try {
      // Takes the thread's block when it is as large, or makes one; and puts it back.
      void* block = Info::allocate(Info::default_tag(), thread, kSize);
      Info::deallocate(Info::default_tag(), thread, block, kSize);
    } catch (...) {
      // The thread has no block now.
      if (void* block = std::exchange(tSpare, nullptr)) Info::deallocate(Info::default_tag(), thread, block, kSize);
    }
    MakeSpare();
  }
  // Made as a loop thread starts, let go as it ends.
  static void MakeSpare() {
    if (tSpare) return;
    try {
      tSpare = asio::detail::thread_info_base::allocate(asio::detail::thread_info_base::default_tag(), nullptr, kSize);
    } catch (...) {
    }
  }
  static void FreeSpare() { ::operator delete(std::exchange(tSpare, nullptr)); }

 private:
  static constexpr size_t kSize = 1020;  // the largest block a thread keeps; many times what is asked
  // A plain pointer, not an object with a destructor: the first use of such a thread-local on a
  // thread registers its destructor with the C library, which allocates, and a failure there
  // ends the process (a spare loop thread is made when memory may have run out).
  static thread_local void* tSpare;
};
thread_local void* ThreadBlock::tSpare = nullptr;

class Session;

struct HttpServerBridge::Impl {
  // Declared first so that they outlive every session, which unregisters in its destructor.
  std::mutex m;
  std::condition_variable cv;
  std::unordered_set<Session*> sessions;
  std::map<asio::ip::address, int> perPeer;
  std::atomic<bool> stopping{false};
  size_t listenersClosed = 0;  // guarded by m, as the two below
  size_t loopsDone = 0;        // loop threads back from run()
  int port = 0;  // the bound port, set before the first request can arrive
  TimeLimits limits;

  // The memory budget (HttpServerBridge::kMemoryBudget) and the connections waiting for
  // their turn, each asked to try again whenever some of it is given back. Taking and giving
  // take no lock unless someone waits.
  std::atomic<size_t> budgetUsed{0};
  std::mutex budgetMutex;
  std::deque<std::shared_ptr<Session>> budgetWaiting;  // held here: nothing else is pending for them
  std::atomic<size_t> budgetWaiters{0};                // budgetWaiting's size
  bool TryTakeBudget(size_t weight, size_t room) {
    size_t used = budgetUsed.load();
    do {
      if (used + weight > room) return false;
    } while (!budgetUsed.compare_exchange_weak(used, used + weight));
    return true;
  }
  // Takes `weight`; when it does not fit, and `waiter` is given, queues it for another try.
  bool TakeBudget(size_t weight, bool small, const std::shared_ptr<Session>& waiter = nullptr) {
    if (weight == 0) return true;
    const size_t room = kMemoryBudget - (small ? 0 : kSmallReserve);
    if (TryTakeBudget(weight, room)) return true;
    if (!waiter) return false;
    {
      std::lock_guard lock(budgetMutex);
      budgetWaiting.push_back(waiter);
      budgetWaiters = budgetWaiting.size();
    }
    // What was given back before the waiter was seen in the queue is tried here.
    if (!TryTakeBudget(weight, room)) return false;
    ForgetWaiter(waiter.get());
    return true;
  }
  void GiveBudget(size_t weight);
  // For a call that needs more while it runs (a document inside its parameters): waits up to
  // `wait` for room, woken whenever some of the budget is given back.
  std::mutex budgetFreedMutex;
  std::condition_variable budgetFreed;
  // A stop does not end the wait: the calls it waits for give their share back as they end,
  // and a call received before the stop is made like any other. It only bounds it, so that the
  // call is still answered (refused as the service stops) before the stop gives up on it.
  std::atomic<int64_t> stopAnswerBy{kNever};
  CallMemoryTake TakeBudgetWaiting(size_t weight, std::chrono::milliseconds wait) {
    const size_t room = kMemoryBudget - (weight < kSmallBody ? 0 : kSmallReserve);
    if (weight > room) return CallMemoryTake::NoRoom;  // it could never fit
    const int64_t until = (Clock::now() + wait).time_since_epoch().count();
    std::unique_lock lock(budgetFreedMutex);
    for (;;) {
      if (TryTakeBudget(weight, room)) return CallMemoryTake::Taken;
      const int64_t by = std::min(until, stopAnswerBy.load());
      if (Clock::now().time_since_epoch().count() >= by)
        return stopping.load() ? CallMemoryTake::Stopping : CallMemoryTake::NoRoom;
      budgetFreed.wait_until(lock, Clock::time_point(Clock::duration(by)));
    }
  }
  // A waiting connection that is answered or closed leaves the queue.
  void ForgetWaiter(Session* s) {
    std::shared_ptr<Session> gone;  // let go outside the lock
    std::lock_guard lock(budgetMutex);
    for (auto it = budgetWaiting.begin(); it != budgetWaiting.end(); ++it)
      if (it->get() == s) {
        gone = std::move(*it);
        budgetWaiting.erase(it);
        budgetWaiters = budgetWaiting.size();
        break;
      }
  }

  asio::io_context io;
  // Keeps the threads running while nothing is pending (during a stop, once the acceptors
  // and the idle connections are closed).
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(io);
  struct Listener {
    explicit Listener(asio::io_context& io) : acceptor(asio::make_strand(io)), retry(acceptor.get_executor()) {}
    HandlerMemory memory;  // outlives the acceptor and the timer, which give back what their steps hold
    Acceptor acceptor;
    Timer retry;
    std::atomic<bool> lost{false};  // no memory was left to wait for the next connection
    // On the listener's strand: the number of the accept that waits now. One the watcher
    // replaced still takes its connection in, but leaves the waiting to the newer one.
    uint64_t turn = 0;
  };
  // An exception left one of the library's own steps, where no guard of ours sees it: the step's
  // handler is gone with it, and if that was a listener's accept, nothing waits for connections
  // any more. The watcher then has every listener wait again.
  std::atomic<bool> escaped{false};
  std::vector<std::unique_ptr<Listener>> listeners;
  // Connections past their step's time are closed by one sweep a few times a second, not by
  // a timer per read and write: arming and cancelling one for each step cost more than
  // answering a short call.
  HandlerMemory sweepMemory;
  Timer sweep{asio::make_strand(io)};
  std::chrono::milliseconds sweepEvery{1000};
  bool sweepOff = false;  // on the sweep's strand
  std::atomic<bool> sweepLost{false};  // no memory was left to arm the sweep's timer
  void Sweep();
  // What a failed allocation left undone in the loop, tried again from the watcher.
  void Recover();
  std::vector<std::shared_ptr<Session>> stopList;  // the stop's, with room for every connection
  // A call runs on the loop's thread that read its request: handing it to another thread
  // costs a wake-up on the way in and one on the way out, several times the cost of a short
  // call. A call that holds its thread is seen by a watcher, which then lends the loop a
  // spare thread, so that reading, writing and accepting go on and a long call never holds
  // up the others; the spare goes back once the loop has threads free again. The loop has
  // few threads of its own: with many, every event would wake an idle one.
  struct Runner {
    std::atomic<uint64_t> calls{0};  // odd while a call runs on the thread
    uint64_t seen = 0;               // the watcher's last look
    bool lent = false;               // guarded by runnersMutex (spares only)
    bool retire = false;             // guarded by runnersMutex (spares only)
    bool waiting = false;            // parked in its wait; guarded by runnersMutex (spares only)
    Clock::time_point parkedSince;   // the watcher's (spares only)
    std::thread thread;              // the loop's own
    OwnStackThread spare;            // a spare's
  };
  std::mutex runnersMutex;
  std::condition_variable runnersCv;  // spares wait here to be lent; the watcher waits for its next look
  bool quit = false;                  // guarded by runnersMutex
  std::vector<std::unique_ptr<Runner>> loop;    // the loop's own threads
  std::vector<std::unique_ptr<Runner>> spares;  // at most kThreads, made when first needed
  std::thread watcher;
  std::atomic<uint64_t> callsStarted{0};
  // What a large call freed goes back to the system once the calls stop coming for a moment
  // (kGiveBackQuiet, seen by the watcher): handed back after each, the next large note faulted
  // it all in again, about a third of its time. Under an address-space cap, or short of
  // memory, it goes back at once: the next call may need that room.
  static constexpr auto kGiveBackQuiet = std::chrono::milliseconds(100);
  std::atomic<bool> giveBackOwed{false};
  void GiveBackAfterLargeCall() {
    rlimit cap{};
    if (MemoryReserve::Short() || ::getrlimit(RLIMIT_AS, &cap) != 0 || cap.rlim_cur != RLIM_INFINITY)
      return DevolveMemoriaLivre();
    giveBackOwed.store(true, std::memory_order_relaxed);
  }
  void RunLoop(Runner& runner);
  void RunSpare(Runner& runner);
  void Watch();
  void RetireOneParkedSpare(std::unique_lock<std::mutex>& lock);

  // At most kThreads calls run at once; further ones wait here in their order.
  std::atomic<int> running{0};
  std::mutex queueMutex;
  std::deque<std::shared_ptr<Session>> queued;  // guarded by queueMutex
  std::atomic<size_t> queuedCount{0};
  void RunCall(const std::shared_ptr<Session>& session);
  void StartQueued();
  // Refuses the calls waiting for their turn (during a stop); whether there were none.
  bool RefuseQueued();

  // On the session's strand, once its request is read in full.
  void Call(const std::shared_ptr<Session>& session);
  void Accept(Listener& listener);
  void RefusePending(Listener& listener);
  // Takes an accepted connection in, or closes it when over a cap.
  void Admit(Socket socket);
  // Takes in the connections the system has already accepted for us, then stops listening:
  // their clients may have sent a whole request.
  void CloseListeners();
  void Unregister(Session* s, const asio::ip::address& peer) {
    std::lock_guard lock(m);
    if (sessions.erase(s) == 0) return;  // it was never taken in
    if (auto it = perPeer.find(peer); it != perPeer.end() && --it->second <= 0) perPeer.erase(it);
    cv.notify_all();
  }
};

// One connection. Every step runs on the connection's strand. The call itself, which also
// sends as much of the answer as the socket takes at once (usually all of it), runs on the
// strand's thread, or, when it had to wait for its turn, on any of the loop's threads (see
// Impl::Call); the rest of the answer, and what follows it, goes on on the strand. Every step catches what it throws: a failed allocation is
// answered 503, anything else closes the connection, and the loop's thread goes on.
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(HttpServerBridge::Impl& server, Socket socket, asio::ip::address peer)
      : server_(server), stream_(std::move(socket)), peer_(std::move(peer)) {
    beast::error_code ec;
    auto local = stream_.socket().local_endpoint(ec);
    if (!ec) localAddr_ = local.address().to_string();
    // A send from a call never waits for a slow reader: what the socket does not take
    // now is left to the strand's asynchronous write, bounded by the write time-out.
    stream_.socket().non_blocking(true, ec);
  }
  ~Session() {
    Release();
    server_.Unregister(this, peer_);
  }

  // Posted, never run in place: during a stop the first step may run the call itself, and the
  // listener taking in what the system accepted must not wait for each call in turn.
  void Start() {
    asio::post(stream_.get_executor(), InMemory(memory_, [self = shared_from_this()] { self->Guarded([&] { self->ReadHead(true); }); }));
  }

  // Closes the connection when its step has run out of time (checked again on the strand:
  // the step may have moved on since the sweep looked). One waiting for its turn in the
  // memory budget is answered 503 instead.
  void Expire() {
    asio::dispatch(stream_.get_executor(), InMemory(memory_, [self = shared_from_this()] {
      self->Guarded([&] {
        if (self->deadline_.load(std::memory_order_relaxed) > Clock::now().time_since_epoch().count()) return;
        if (self->waiting_) return self->OutOfMemory();
        self->Close();
      });
    }));
  }
  int64_t DeadlineNow() const { return deadline_.load(std::memory_order_relaxed); }

  // A stop stops the connection's waiting for its peer: a pending read is cancelled and its
  // handler reads what has been received instead (ReadHeadNow, ReadBodyNow). One whose call
  // runs, or whose refusal is written, is left to finish; it then does the same. One waiting
  // for its turn in the memory budget is answered 503. `force` closes whatever it is doing.
  void Stop(bool force) {
    asio::dispatch(stream_.get_executor(), InMemory(memory_, [self = shared_from_this(), force] {
      self->Guarded([&] {
        if (force) return self->Close();
        if (self->busy_) return;
        if (self->waiting_) return self->Unavailable(StoppingAnswer());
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

  // The memory budget has room again: tries to take the body's share once more.
  void RetryBudget() {
    asio::dispatch(stream_.get_executor(), InMemory(memory_, [self = shared_from_this()] {
      self->Guarded([&] {
        if (self->waiting_) self->AdmitBody();
      });
    }));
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
    ThreadBlock::Keep();
  }

  void ReadHead(bool first) {
    busy_ = false;
    // A read takes what the buffer has room for: with room for an everyday call's head and
    // body, one read takes the whole request instead of a read for the head and another for
    // the rest of the body.
    if (buffer_.capacity() < kEverydayRequest) buffer_.reserve(kEverydayRequest);
    parser_.emplace();
    parser_->header_limit(HttpServerBridge::kMaxHeader);
    parser_->body_limit(HttpServerBridge::kMaxBody);
    // A connection that already served a call waits for its next one at most the idle time;
    // a new one has the head's time. The head of a request that follows on a kept connection
    // shares its idle time, which bounds a slow sender just the same.
    if (server_.stopping) return ReadHeadNow(0);
    Deadline(first ? server_.limits.Header : server_.limits.Idle);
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
    if (ec == asio::error::operation_aborted && server_.stopping) return ReadHeadNow(headBytes);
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
    Deadline(server_.limits.Body);
    AdmitBody();
  }

  void AdmitBody() {
    const size_t weight = body_ * HttpServerBridge::kBodyWeight;
    // During a stop nothing waits for its turn.
    const bool stopping = server_.stopping;
    waiting_ = !server_.TakeBudget(weight, body_ < HttpServerBridge::kSmallBody, stopping ? nullptr : shared_from_this());
    if (waiting_ && stopping) return Unavailable(StoppingAnswer());
    if (waiting_) return;  // not read, so the client is held back by its own socket
    held_ += weight;
    Deadline(server_.limits.Body);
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
    if (ec == asio::error::operation_aborted && server_.stopping) return ReadBodyNow();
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
    Deadline(server_.limits.Write);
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
    stream_.async_read_some(asio::buffer(scratch_), InMemory(memory_, [self = shared_from_this()](beast::error_code ec, size_t) {
      if (ec) return self->Close();
      self->Guarded([&] { self->DrainMore(); });
    }));
  }

  void Serve() {
    // Short of memory, a call is not started: what it would allocate may be what ends the process.
    if (MemoryReserve::Short()) return server_.stopping ? Unavailable(StoppingAnswer()) : OutOfMemory();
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
        // A document the call parses again takes its share of the budget too, held with
        // the request's until the answer is sent.
        const CallMemoryScope memoria([this](size_t weight, std::chrono::milliseconds wait) {
          const CallMemoryTake taken = server_.TakeBudgetWaiting(weight, wait);
          if (taken == CallMemoryTake::Taken) held_ += weight;
          return taken;
        });
        Route(req, res, localAddr_, server_.port);
      } else {
        Reply(res, http::status::service_unavailable,
              InternalFault(server_.stopping ? kServiceStopping : "Memória insuficiente"), "text/xml; charset=utf-8");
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
      if (large) server_.GiveBackAfterLargeCall();
      Answer(std::move(res));
    } catch (...) {
      // Out of memory on the way (or anything else): answered on the strand, where the
      // connection's state lives. Should even that fail, the sweep closes the connection.
      Deadline(std::chrono::milliseconds(0));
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
    asio::dispatch(stream_.get_executor(), InMemory(memory_, [self = shared_from_this(), sent] {
      self->Guarded([&] {
        if (sent == Sent::All) return self->Answered(beast::error_code{});
        if (sent == Sent::Failed) return self->Answered(asio::error::broken_pipe);
        self->Deadline(self->server_.limits.Write);
        http::async_write(self->stream_, *self->serializer_,
                          InMemory(self->memory_, [self](beast::error_code ec, size_t) { self->Guarded([&] { self->Answered(ec); }); }));
      });
    }));
  }

  void Answered(beast::error_code ec) {
    const bool keep = res_->keep_alive();
    serializer_.reset();
    res_.reset();
    Release();
    if (ec || !keep) return Close();
    ReadHead(false);  // during a stop, only what has been received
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

  HttpServerBridge::Impl& server_;
  std::atomic<int64_t> deadline_{kNever};
  HandlerMemory memory_;  // outlives the stream, which gives back what its steps hold as it closes
  Stream stream_;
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
  bool waiting_ = false;  // for the memory budget
  size_t body_ = 0;       // the body's size, or the limit for a chunked one
  std::atomic<size_t> held_{0};  // of the memory budget
  char scratch_[16384];
};

void HttpServerBridge::Impl::GiveBudget(size_t weight) {
  std::deque<std::shared_ptr<Session>> waiting;
  {
    size_t used = budgetUsed.load();
    while (!budgetUsed.compare_exchange_weak(used, used - std::min(weight, used))) {
    }
    {
      std::lock_guard freed(budgetFreedMutex);
    }
    budgetFreed.notify_all();
    if (budgetWaiters.load() == 0) return;
    std::lock_guard lock(budgetMutex);
    waiting.swap(budgetWaiting);
    budgetWaiters = 0;
  }
  for (auto& s : waiting) s->RetryBudget();
}

namespace {
thread_local std::atomic<uint64_t>* tCallsOnThisThread = nullptr;
}  // namespace

void HttpServerBridge::Impl::Call(const std::shared_ptr<Session>& session) {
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

void HttpServerBridge::Impl::RunCall(const std::shared_ptr<Session>& session) {
  std::atomic<uint64_t>* calls = tCallsOnThisThread;
  if (calls) calls->fetch_add(1, std::memory_order_relaxed);
  callsStarted.fetch_add(1, std::memory_order_relaxed);
  session->Work();
  if (calls) calls->fetch_add(1, std::memory_order_relaxed);
  running.fetch_sub(1);
  if (queuedCount.load()) StartQueued();
}

void HttpServerBridge::Impl::StartQueued() {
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

bool HttpServerBridge::Impl::RefuseQueued() {
  std::deque<std::shared_ptr<Session>> refused;
  {
    std::lock_guard lock(queueMutex);
    refused.swap(queued);
    queuedCount = 0;
  }
  for (auto& session : refused) session->RefuseTurn();
  return refused.empty();
}

void HttpServerBridge::Impl::RunLoop(Runner& runner) {
  tCallsOnThisThread = &runner.calls;
  ThreadBlock::MakeSpare();  // while memory is there
  PrepareCallThread();
  // A handler that throws past its own guard ends run(); the loop goes on.
  for (;;) {
    try {
      io.run();
      break;
    } catch (...) {
      escaped = true;
    }
  }
  ThreadBlock::FreeSpare();
  std::lock_guard lock(m);
  ++loopsDone;
  cv.notify_all();
}

void HttpServerBridge::Impl::RunSpare(Runner& runner) {
  tCallsOnThisThread = &runner.calls;
  // Made when the loop's threads are held, which may be when memory runs short: what the
  // thread needs for itself is made at once, while the room the watcher saw is there.
  ThreadBlock::MakeSpare();
  PrepareCallThread();
  std::unique_lock lock(runnersMutex);
  for (;;) {
    runner.waiting = true;
    runnersCv.wait(lock, [&] { return quit || runner.retire || (runner.lent && !io.stopped()); });
    runner.waiting = false;
    if (quit || runner.retire) return ThreadBlock::FreeSpare();
    lock.unlock();
    try {
      // Back to waiting when no longer lent, after the handler or the short wait at hand.
      while (!io.stopped()) {
        {
          std::lock_guard l(runnersMutex);
          if (!runner.lent) break;
        }
        io.run_one_for(std::chrono::milliseconds(20));
      }
    } catch (...) {
      escaped = true;
    }
    lock.lock();
  }
}

// Looks every few milliseconds while calls come in, rarely when none do. A thread seen in
// the same call at two looks is held by it; the loop is then lent a spare thread so that one
// at least is free, and a spare that is no longer needed goes back.
void HttpServerBridge::Impl::Watch() {
  constexpr auto kBusyLook = std::chrono::milliseconds(2);
  constexpr auto kIdleLook = std::chrono::milliseconds(50);
  uint64_t startedSeen = callsStarted.load(std::memory_order_relaxed);
  Clock::time_point idleShortSince{};
  Clock::time_point quietSince = Clock::now();
  std::unique_lock lock(runnersMutex);
  auto next = kIdleLook;
  for (;;) {
    if (runnersCv.wait_for(lock, next, [this] { return quit; })) return;
    int free = 0, held = 0;
    auto look = [&](Runner& r) {
      const uint64_t now = r.calls.load(std::memory_order_relaxed);
      const bool inCall = (now & 1) && now == r.seen;
      r.seen = now;
      ++(inCall ? held : free);
      return inCall;
    };
    for (auto& r : loop) look(*r);
    // Room for every spare was made at the start: nothing here allocates but a new thread,
    // whose failure (the address space or the threads used up) is waited out.
    std::array<Runner*, kThreads> parkedRoom;
    size_t parked = 0;
    Runner* idleSpare = nullptr;
    for (auto& r : spares) {
      if (!r->lent) parkedRoom[parked++] = r.get();
      else if (!look(*r) && !(r->calls.load(std::memory_order_relaxed) & 1)) idleSpare = r.get();
    }
    if (free == 0) {
      // Many held at once (a burst of long calls) are made up for a few at a time.
      for (int lend = std::max(1, held / 4); lend > 0; --lend) {
        if (parked == 0 && spares.size() < static_cast<size_t>(kThreads) && !MemoryReserve::Short() &&
            MemoryReserve::RoomFor(ThreadStackSize())) {
          try {
            // Into the room made for it first: a thread is never left without its owner.
            spares.push_back(std::make_unique<Runner>());
            Runner* r = spares.back().get();
            r->parkedSince = Clock::now();
            try {
              r->spare.Start([this, r] { RunSpare(*r); });
              parkedRoom[parked++] = r;
            } catch (...) {
              spares.pop_back();
            }
          } catch (...) {
            // no memory or no thread to be had now: tried again at the next look
          }
        }
        if (parked == 0) break;
        Runner* r = parkedRoom[--parked];
        r->lent = true;
        r->seen = r->calls.load(std::memory_order_relaxed);
      }
      runnersCv.notify_all();
    } else if (free > 1 && idleSpare) {
      idleSpare->lent = false;
      idleSpare->parkedSince = Clock::now();
    } else if (free > 0) {
      RetireOneParkedSpare(lock);
    }
    MemoryReserve::Take();
    // Short with nothing in flight for a while: the pressure is over.
    if (!MemoryReserve::Short() || running.load() != 0 || budgetUsed.load() != 0) {
      idleShortSince = Clock::time_point{};
    } else if (idleShortSince == Clock::time_point{}) {
      idleShortSince = Clock::now();
    } else if (Clock::now() - idleShortSince >= std::chrono::milliseconds(500)) {
      MemoryReserve::TakeWhatFits();
      idleShortSince = Clock::time_point{};
    }
    Recover();
    const uint64_t started = callsStarted.load(std::memory_order_relaxed);
    if (started != startedSeen || running.load() != 0) {
      quietSince = Clock::now();
    } else if (Clock::now() - quietSince >= kGiveBackQuiet && giveBackOwed.exchange(false)) {
      DevolveMemoriaLivre();
    }
    next = started != startedSeen || free < static_cast<int>(loop.size()) ? kBusyLook : kIdleLook;
    startedSeen = started;
  }
}

// A spare parked since a burst of long calls ended goes: its stack holds address space that,
// under a cap, the calls after the burst need (a 990-item note's validation did not fit again
// while the spares made for the burst stayed). A new burst makes spares again.
void HttpServerBridge::Impl::RetireOneParkedSpare(std::unique_lock<std::mutex>& lock) {
  constexpr auto kKeepParked = std::chrono::seconds(2);
  const auto now = Clock::now();
  for (auto it = spares.begin(); it != spares.end(); ++it) {
    Runner& r = **it;
    // Only one seen in its wait: one still finishing a call would hold the watcher up.
    if (r.lent || !r.waiting || now - r.parkedSince < kKeepParked) continue;
    std::unique_ptr<Runner> leaving = std::move(*it);
    spares.erase(it);  // no allocation: the room was reserved at the start
    leaving->retire = true;
    runnersCv.notify_all();
    lock.unlock();
    leaving->spare.Join();  // it only has to wake and return
    lock.lock();
    return;
  }
}

void HttpServerBridge::Impl::Sweep() {
  if (sweepOff) return;
  try {
    sweep.expires_after(sweepEvery);
    sweep.async_wait(InMemory(sweepMemory, [this](beast::error_code ec) {
      if (ec || sweepOff) return;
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
      for (auto& sp : late) {
        try {
          sp->Expire();
        } catch (...) {
        }
      }
      Sweep();
      ThreadBlock::Keep();
    }));
  } catch (...) {
    sweepLost = true;  // armed again from the watcher
  }
}

namespace {

// A connection for which not even its session could be made: what its client sent is read
// and dropped (so that closing does not reset the connection), the static 503 is written, and
// the connection is closed. Nothing is allocated.
void RefuseNow(int fd) {
  char scratch[4096];
  auto drain = [&] {
    for (int i = 0; i < 64 && ::recv(fd, scratch, sizeof scratch, MSG_DONTWAIT) > 0; ++i) {
    }
  };
  drain();
  const std::string& answer = OutOfMemoryAnswer();
  for (size_t sent = 0; sent < answer.size();) {
    const ssize_t n = ::send(fd, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
  ::shutdown(fd, SHUT_WR);
  drain();
}

}  // namespace

void HttpServerBridge::Impl::Admit(Socket socket) {
  beast::error_code pec;
  auto peer = socket.remote_endpoint(pec).address();
  if (pec) {
    socket.close(pec);
    return;
  }
  socket.set_option(tcp::no_delay(true), pec);
  const int fd = socket.native_handle();
  std::shared_ptr<Session> session;
  bool taken = false;
  try {
    // Made before it is counted: a session that is not taken in leaves no count behind.
    session = std::make_shared<Session>(*this, std::move(socket), peer);
    std::lock_guard lock(m);
    auto it = perPeer.find(peer);
    const int fromPeer = it == perPeer.end() ? 0 : it->second;
    if (static_cast<int>(sessions.size()) < kMaxConnections && fromPeer < kMaxPerPeer) {
      sessions.insert(session.get());
      try {
        ++perPeer[peer];
      } catch (...) {
        sessions.erase(session.get());
        throw;
      }
      taken = true;
    }
  } catch (const std::bad_alloc&) {
    RefuseNow(fd);  // the socket, or the session holding it, closes it when it goes
    return;
  }
  if (!taken) return;  // over a cap: the session, never taken in, closes the connection as it goes
  try {
    session->Start();
  } catch (const std::bad_alloc&) {
    RefuseNow(fd);
  }
}

void HttpServerBridge::Impl::Accept(Listener& l) {
  const uint64_t turn = ++l.turn;
  l.acceptor.async_accept(asio::make_strand(io), InMemory(l.memory, [this, &l, turn](beast::error_code ec, Socket socket) {
    try {
      if (!ec) Admit(std::move(socket));
    } catch (...) {
      // out of memory: the connection is dropped, the listener goes on
    }
    if (turn != l.turn || ec == asio::error::operation_aborted || !l.acceptor.is_open()) return;
    try {
      if (ec) {
        // Out of descriptors and the like: wait a moment instead of spinning on the error.
        l.retry.expires_after(std::chrono::milliseconds(50));
        l.retry.async_wait(InMemory(l.memory, [this, &l, turn](beast::error_code wec) {
          if (wec || turn != l.turn) return;
          try {
            Accept(l);
          } catch (...) {
            l.lost = true;
          }
          ThreadBlock::Keep();
        }));
        return;
      }
      Accept(l);
    } catch (...) {
      // No memory to wait for the next connection: the watcher has it tried again.
      l.lost = true;
    }
    ThreadBlock::Keep();
  }));
}

// A listener that could not wait for connections for want of memory: what the system has
// accepted for it meanwhile is answered with the static 503 from here, without allocating, so
// that those clients do not wait on a connection no one reads.
void HttpServerBridge::Impl::RefusePending(Listener& l) {
  for (int i = 0; i < 64; ++i) {
    const int fd = ::accept4(l.acceptor.native_handle(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // none left (or none to be had)
    }
    RefuseNow(fd);
    ::close(fd);
  }
}

void HttpServerBridge::Impl::Recover() {
  // Whether an accept still waits is not known after an escape: it is cancelled, and a new one
  // takes over (the old one's handler sees it was replaced).
  const bool replace = escaped.exchange(false);
  for (auto& lp : listeners) {
    Listener& l = *lp;
    if (stopping) continue;
    const bool lost = l.lost.exchange(false);
    if (!lost && !replace) continue;
    if (lost) RefusePending(l);
    try {
      asio::post(l.acceptor.get_executor(), InMemory(l.memory, [this, &l, replace] {
        try {
          if (!l.acceptor.is_open()) return;
          if (replace) {
            beast::error_code ec;
            l.acceptor.cancel(ec);
          }
          Accept(l);
        } catch (...) {
          l.lost = true;
        }
        ThreadBlock::Keep();
      }));
    } catch (...) {
      l.lost = true;
    }
  }
  if (sweepLost.exchange(false)) {
    try {
      asio::post(sweep.get_executor(), InMemory(sweepMemory, [this] { Sweep(); }));
    } catch (...) {
      sweepLost = true;
    }
  }
  // A call that could not be handed to a thread waits in the queue: it is handed again.
  if (queuedCount.load() && running.load() < kThreads) {
    try {
      StartQueued();
    } catch (...) {
    }
  }
}

void HttpServerBridge::Impl::CloseListeners() {
  for (auto& lp : listeners) {
    Listener& l = *lp;
    auto close = [this, &l] {
      struct Closed {  // counted however the drain ends
        Impl& impl;
        ~Closed() {
          std::lock_guard lock(impl.m);
          ++impl.listenersClosed;
          impl.cv.notify_all();
        }
      } closed{*this};
      beast::error_code ec;
      l.acceptor.non_blocking(true, ec);
      while (!ec) {
        Socket socket(asio::make_strand(io));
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
    };
    // Without memory to hand the close to the listener's strand, tried again a few times;
    // then the stop goes on without it, and the listener closes with the server.
    for (int attempt = 0;; ++attempt) {
      try {
        asio::post(l.acceptor.get_executor(), close);
        break;
      } catch (...) {
        if (attempt == 20) {
          std::lock_guard lock(m);
          ++listenersClosed;
          cv.notify_all();
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
  }
}

HttpServerBridge::HttpServerBridge(int port, TimeLimits limits, std::string address)
    : requested_(port), limits_(limits), address_(std::move(address)), port_(port) {}

HttpServerBridge::~HttpServerBridge() { Deactivate(); }

namespace {

// The reactor keeps the state it made to watch a socket for the next socket once that one
// closes. An accepted connection's socket is registered inside the library's accept, where a
// failed allocation is no error handed to us but an exception that loses the listener's
// waiting (the watcher sets it going again, but connections wait meanwhile): states made now,
// while memory is there, let that many connections at once be taken in without allocating.
void WarmReactor(asio::io_context& io) {
  constexpr size_t kStates = 512;  // far more than a store's stations keep open
  std::vector<tcp::socket> sockets;
  sockets.reserve(kStates);
  for (size_t i = 0; i < kStates; ++i) {
    tcp::socket s(io);
    beast::error_code ec;
    s.open(tcp::v4(), ec);
    if (ec) break;  // out of descriptors: as many as there were
    sockets.push_back(std::move(s));
  }
}  // closed here, together: their states stay with the reactor

// Opens and binds a listener (it listens once the threads that serve it run); a v6 one takes
// v4 clients too when `both`.
beast::error_code Bind(Acceptor& acceptor, const tcp::endpoint& endpoint, bool both) {
  beast::error_code ec;
  acceptor.open(endpoint.protocol(), ec);
  if (!ec && endpoint.address().is_v6()) acceptor.set_option(asio::ip::v6_only(!both), ec);
  // SO_REUSEADDR only, never SO_REUSEPORT, which would let a second instance bind the same
  // port instead of failing.
  if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) acceptor.bind(endpoint, ec);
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
  (void)StoppingAnswer();
  MemoryReserve::Install();
  XmlRoom::Install();  // before the threads that parse run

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
  tcp::endpoint failed;  // where the last bind failed
  // With port 0 every address must get the same port: the first one's, tried again a few
  // times when another program holds it on the next address.
  for (int attempt = 0; attempt < 20; ++attempt) {
    impl = std::make_unique<Impl>();
    int port = requested_;
    bool retry = false;
    for (const Place& p : places) {
      auto listener = std::make_unique<Impl::Listener>(impl->io);
      ec = Bind(listener->acceptor, tcp::endpoint(p.address, static_cast<unsigned short>(port)), p.both);
      if (ec && p.optional && Unavailable(ec)) {
        ec.clear();
        continue;
      }
      if (ec) {
        failed = tcp::endpoint(p.address, static_cast<unsigned short>(port));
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
    // The address and port are named: the operator looks for whoever holds them.
    const std::string address = failed.address().to_string();
    throw Exception("Could not bind socket. " + ec.message() + " (" +
                    (failed.address().is_v6() ? "[" + address + "]" : address) + ":" +
                    std::to_string(failed.port()) + ")");
  }
  impl->port = impl->listeners.front()->acceptor.local_endpoint().port();
  impl->limits = limits_;
  WarmReactor(impl->io);
  // Every thread and the room the server keeps are made before it listens: a client that
  // finds the port open finds a server that needs no more threads to answer it.
  const auto shortest = std::min({limits_.Header, limits_.Body, limits_.Idle, limits_.Write});
  impl->sweepEvery = std::clamp(shortest / 8, std::chrono::milliseconds(20), std::chrono::milliseconds(1000));
  asio::post(impl->sweep.get_executor(), [impl = impl.get()] { impl->Sweep(); });
  const int loop = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u));
  for (int i = 0; i < loop; ++i) impl->loop.push_back(std::make_unique<Impl::Runner>());
  impl->spares.reserve(kThreads);
  impl->stopList.reserve(kMaxConnections);
  try {
    for (auto& r : impl->loop) r->thread = std::thread([impl = impl.get(), r = r.get()] { impl->RunLoop(*r); });
    impl->watcher = std::thread([impl = impl.get()] { impl->Watch(); });
    for (auto& l : impl->listeners) {
      beast::error_code lec;
      l->acceptor.listen(asio::socket_base::max_listen_connections, lec);
      if (lec) throw Exception("Could not bind socket. " + lec.message());
      asio::post(l->acceptor.get_executor(), [impl = impl.get(), l = l.get()] { impl->Accept(*l); });
    }
  } catch (...) {
    // No thread to be had, or no listening: nothing is left running, and the start fails with
    // the reason.
    impl->io.stop();
    for (auto& r : impl->loop)
      if (r->thread.joinable()) r->thread.join();
    if (impl->watcher.joinable()) {
      {
        std::lock_guard l(impl->runnersMutex);
        impl->quit = true;
      }
      impl->runnersCv.notify_all();
      impl->watcher.join();
    }
    throw;
  }
  port_ = impl->port;
  impl_ = std::move(impl);
}

void HttpServerBridge::Deactivate() {
  std::lock_guard lock(mutex_);
  if (!impl_) return;
  Impl& s = *impl_;
  // The order, and why it ends without a race, is told at kStopLastResort.
  s.stopping = true;
  // A call waiting for more of the budget waits no longer than leaves time to answer it
  // before the calls still running are closed.
  s.stopAnswerBy = (Clock::now() + kStopGrace - std::chrono::seconds(1)).time_since_epoch().count();
  {
    std::lock_guard freed(s.budgetFreedMutex);
  }
  s.budgetFreed.notify_all();
  s.CloseListeners();
  {
    std::unique_lock l(s.m);
    if (!s.cv.wait_for(l, kStopGrace, [&s] { return s.listenersClosed == s.listeners.size(); }))
      std::fprintf(stderr, "HTTP: os ouvintes não fecharam em %llds\n", static_cast<long long>(kStopGrace.count()));
  }
  // Nothing here may fail for want of memory: the list has room for every connection, and a
  // connection that cannot be told now is told again, or closed, after the grace.
  auto stopAll = [&s](bool force) {
    {
      std::lock_guard l(s.m);
      for (Session* p : s.sessions)
        if (s.stopList.size() < s.stopList.capacity())
          if (auto sp = p->weak_from_this().lock()) s.stopList.push_back(std::move(sp));
    }
    for (auto& sp : s.stopList) {
      try {
        sp->Stop(force);
      } catch (...) {
      }
    }
    s.stopList.clear();  // let go outside the lock: a session's last owner unregisters it
  };
  auto allClosed = [&s](auto bound) {
    std::unique_lock l(s.m);
    return s.cv.wait_for(l, bound, [&s] { return s.sessions.empty(); });
  };
  stopAll(false);
  // Calls still waiting for their turn when little of the grace is left will not be made in
  // time: they are refused as the service stops, so that the POS knows to send them again.
  if (!allClosed(kStopGrace - std::chrono::seconds(1)) && !s.RefuseQueued()) allClosed(std::chrono::seconds(1));
  if (!allClosed(std::chrono::milliseconds(0))) {
    std::fprintf(stderr, "HTTP: chamadas ainda em curso após %llds de parada; conexões fechadas\n",
                 static_cast<long long>(kStopGrace.count()));
    stopAll(true);
    allClosed(kStopLastResort);
  }
  // Nothing is left but the sweep's timer and the guard: without them run() returns.
  try {
    asio::post(s.sweep.get_executor(), [&s] {
      s.sweepOff = true;
      s.sweep.cancel();
    });
  } catch (...) {
    // the loop is stopped below, once its wait is over
  }
  s.keepRunning.reset();
  {
    std::unique_lock l(s.m);
    if (!s.cv.wait_for(l, kStopLastResort, [&s] { return s.loopsDone == s.loop.size(); })) {
      std::fprintf(stderr, "HTTP: o laço de eventos ainda tinha trabalho após a parada; interrompido\n");
      s.io.stop();
    }
  }
  for (auto& r : s.loop) r->thread.join();
  {
    std::lock_guard l(s.runnersMutex);
    s.quit = true;
  }
  s.runnersCv.notify_all();
  s.watcher.join();
  for (auto& r : s.spares) r->spare.Join();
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
