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

class HttpServerBridge {
 public:
  static constexpr int kThreads = 32;                // workers serving calls
  static constexpr size_t kMaxBody = 64u << 20;      // larger bodies, in any transfer form, are answered 413
  static constexpr size_t kMaxHeader = 64u << 10;    // larger request heads are answered 431
  static constexpr int kMaxConnections = 4096;       // beyond these, new connections are closed at once
  static constexpr int kMaxPerPeer = 1024;           // a POS station opens a handful; this stops one peer taking all
  static constexpr std::chrono::seconds kHeaderTimeout{10};  // to receive a request's head, from its first byte
  static constexpr std::chrono::seconds kBodyTimeout{60};    // to receive its body (64 MiB from a slow link)
  static constexpr std::chrono::seconds kIdleTimeout{15};    // a keep-alive connection waiting for its next request
  static constexpr std::chrono::seconds kWriteTimeout{60};   // a client that does not read its answer
  static constexpr std::chrono::seconds kStopGrace{4};       // calls accepted before a stop finish within this

  // Port 0 picks a free port, which Port() then reports.
  explicit HttpServerBridge(int port);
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
  std::atomic<int> port_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vx::platform::soap
