#pragma once
// The HTTP server bridge: listens on the machine's loopback addresses, or where it is told
// to, and routes
//   POST "soap*"        -> the SOAP dispatcher
//   any method "wsdl*"  -> the WSDL of the interface named after "wsdl/" (the service
//                          list when none is named; 404 for an unknown one)
//   anything else       -> the HTML service list
// Connections are read and written by an event loop, so an idle, slow or keep-alive
// connection costs a socket, not a thread. A request read in full is served on the loop's
// thread that read it; at most kThreads calls run at once, and threads held by long calls
// are made up for by spare ones, so a long call never holds up the others.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

namespace vx::platform::soap {

// How long a connection may take at each step before it is closed. They are kept to
// within a fraction of the shortest one, not to the millisecond.
struct HttpTimeLimits {
  std::chrono::milliseconds Header{10000};  // to receive a new connection's first request head
  std::chrono::milliseconds Body{60000};    // to receive a body (16 MiB from a slow link), or a turn to
                                            // receive it while the memory budget is taken
  std::chrono::milliseconds Idle{15000};    // a kept connection waiting for (the head of) its next request
  std::chrono::milliseconds Write{60000};   // a client that does not read its answer
};

class HttpServerBridge {
 public:
  static constexpr int kThreads = 32;  // calls running at once
  // Larger bodies, in any transfer form, are answered 413. The largest request of the
  // interfaces is a POS transaction document carried as a text parameter, which libxml2
  // takes up to 10 MB: a 990-item note's document with every item field filled is 8.6 MB,
  // 11 MB once escaped in the envelope. 16 MiB holds that with room, and no more.
  static constexpr size_t kMaxBody = 16u << 20;
  // Larger request heads (request line and fields) are answered 431. Clients send well
  // under 1 KiB.
  static constexpr size_t kMaxHeader = 8u << 10;
  // What the requests in flight may take together, from the head read to the answer sent:
  // each weighs kBodyWeight times its body (the body, the parse's text, the decoded value
  // and the answer) and kNodeWeight for each node of its envelope, and a document the call
  // parses again from its parameters adds its own weight (call_memory.h). Beyond it a request waits
  // for its turn without being read (up to its body time), then is answered 503; a call
  // whose nodes do not fit is answered 503 at once. Measured (bench_large_body), a call
  // takes less than its weight, so eight of the largest at once stay under the budget
  // above the idle service.
  static constexpr size_t kMemoryBudget = 256u << 20;
  static constexpr size_t kBodyWeight = 4;
  static constexpr size_t kNodeWeight = 384;  // a parsed node and its text take about 340 bytes
  // Part of the budget only bodies under 1 MiB may take, so that a few large calls never
  // hold up the everyday small ones.
  static constexpr size_t kSmallBody = 1u << 20;
  static constexpr size_t kSmallReserve = 32u << 20;
  static constexpr int kMaxConnections = 4096;  // beyond these, new connections are closed at once
  static constexpr int kMaxPerPeer = 1024;      // a POS station opens a handful; this stops one peer taking all
  static constexpr std::chrono::seconds kStopGrace{4};  // calls received before a stop are answered within this

  using TimeLimits = HttpTimeLimits;

  // Port 0 picks a free port, which Port() then reports. `address` is where to listen:
  // empty for the loopback addresses (127.0.0.1, and ::1 where the machine has IPv6), "*"
  // for every address of the machine, or one IPv4 or IPv6 address.
  explicit HttpServerBridge(int port, TimeLimits limits = {}, std::string address = {});
  ~HttpServerBridge();
  HttpServerBridge(const HttpServerBridge&) = delete;
  HttpServerBridge& operator=(const HttpServerBridge&) = delete;

  // Starts listening; returns once connections are being accepted. When the port cannot
  // be bound it throws Exception with the listener's error and where ("Could not bind socket.
  // Address already in use (127.0.0.1:8081)") and leaves nothing running; an address that is none throws as well.
  // Does nothing when already active.
  void Activate();
  // Stops accepting and closes idle connections at once; requests already received, also
  // those not read yet and those of connections still waiting to be accepted, are answered
  // (within kStopGrace), half-sent ones are dropped; then every thread is joined. A call that
  // cannot be made in that time (it waits for its turn or for memory) is answered 503 with
  // kServiceStopping, which tells the POS to send it again.
  void Deactivate();
  bool Active() const;
  int Port() const;
  // Connections open now, for tests and diagnostics.
  int Connections() const;

 private:
  struct Impl;
  friend class Session;
  mutable std::mutex mutex_;
  const int requested_;
  const TimeLimits limits_;
  const std::string address_;
  std::atomic<int> port_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vx::platform::soap
