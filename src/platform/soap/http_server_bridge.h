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
#include <memory>
#include <mutex>
#include <string>

#include "platform/http/limits.h"

namespace vx::platform::soap {

using HttpTimeLimits = http::TimeLimits;

class HttpServerBridge {
 public:
  // The front's numbers; what each holds to is told in platform/http/limits.h.
  static constexpr int kThreads = http::kThreads;
  static constexpr size_t kMaxBody = http::kMaxBody;
  static constexpr size_t kMaxHeader = http::kMaxHeader;
  static constexpr size_t kMemoryBudget = http::kMemoryBudget;
  static constexpr size_t kBodyWeight = http::kBodyWeight;
  static constexpr size_t kNodeWeight = http::kNodeWeight;
  static constexpr size_t kSmallBody = http::kSmallBody;
  static constexpr size_t kSmallReserve = http::kSmallReserve;
  static constexpr int kMaxConnections = http::kMaxConnections;
  static constexpr int kMaxPerPeer = http::kMaxPerPeer;
  static constexpr std::chrono::seconds kStopGrace = http::kStopGrace;
  static constexpr std::chrono::seconds kDrainPause = http::kDrainPause;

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
  mutable std::mutex mutex_;
  const int requested_;
  const TimeLimits limits_;
  const std::string address_;
  std::atomic<int> port_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vx::platform::soap
