#pragma once
// The HTTP server bridge: listens on every interface of the machine and routes
//   POST "soap*"        -> the SOAP dispatcher
//   any method "wsdl*"  -> the WSDL of the interface named after "wsdl/" (the service
//                          list when none is named; 404 for an unknown one)
//   anything else       -> the HTML service list
// Each connection is served on a pool thread, so a long call never holds up the others.
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>

namespace vx::platform::soap {

class HttpServerBridge {
 public:
  static constexpr int kThreads = 32;
  static constexpr size_t kMaxBody = 64u << 20;  // larger bodies are answered 413

  // Port 0 picks a free port, which Port() then reports.
  explicit HttpServerBridge(int port);
  ~HttpServerBridge();
  HttpServerBridge(const HttpServerBridge&) = delete;
  HttpServerBridge& operator=(const HttpServerBridge&) = delete;

  // Starts listening; returns once connections are being accepted. When the port cannot
  // be bound it throws Exception with the listener's error ("Could not bind socket. Address
  // already in use") and leaves nothing running. Does nothing when already active.
  void Activate();
  // Stops accepting, lets the calls under way finish and joins every thread.
  void Deactivate();
  bool Active() const;
  int Port() const;

 private:
  struct Impl;
  mutable std::mutex mutex_;
  const int requested_;
  std::atomic<int> port_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vx::platform::soap
