#pragma once
// The HTTP server bridge: listens on every interface of the machine and routes
//   POST "soap*"        -> the SOAP dispatcher
//   any method "wsdl*"  -> the WSDL of the interface named after "wsdl/" (the service
//                          list when none is named; 404 for an unknown one)
//   anything else       -> the HTML service list
// Connections are read and written by an event loop, so an idle, slow or keep-alive
// connection costs a socket, not a thread. A request read in full is served on the loop's
// thread that read it; at most kThreads calls run at once and the loop keeps threads of its
// own beyond those, so a long call never holds up the others.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>

namespace vx::platform::soap {

// How long a connection may take at each step before it is closed. They are kept to
// within a fraction of the shortest one, not to the millisecond.
struct HttpTimeLimits {
  std::chrono::milliseconds Header{10000};  // to receive a new connection's first request head
  std::chrono::milliseconds Body{60000};    // to receive a body (64 MiB from a slow link)
  std::chrono::milliseconds Idle{15000};    // a kept connection waiting for (the head of) its next request
  std::chrono::milliseconds Write{60000};   // a client that does not read its answer
};

class HttpServerBridge {
 public:
  static constexpr int kThreads = 32;                // workers serving calls
  static constexpr size_t kMaxBody = 64u << 20;      // larger bodies, in any transfer form, are answered 413
  static constexpr size_t kMaxHeader = 64u << 10;    // larger request heads are answered 431
  static constexpr int kMaxConnections = 4096;       // beyond these, new connections are closed at once
  static constexpr int kMaxPerPeer = 1024;           // a POS station opens a handful; this stops one peer taking all
  static constexpr std::chrono::seconds kStopGrace{4};       // calls accepted before a stop finish within this

  using TimeLimits = HttpTimeLimits;

  // Port 0 picks a free port, which Port() then reports.
  explicit HttpServerBridge(int port, TimeLimits limits = {});
  ~HttpServerBridge();
  HttpServerBridge(const HttpServerBridge&) = delete;
  HttpServerBridge& operator=(const HttpServerBridge&) = delete;

  // Starts listening; returns once connections are being accepted. When the port cannot
  // be bound it throws Exception with the listener's error ("Could not bind socket. Address
  // already in use") and leaves nothing running. Does nothing when already active.
  void Activate();
  // Stops accepting and closes idle and half-received connections at once; requests already
  // received are answered (within kStopGrace), then every thread is joined.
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
  std::atomic<int> port_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vx::platform::soap
