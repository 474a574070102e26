#pragma once
// A network receipt printer that only listens: every connection on a loopback port is
// accepted and every byte it sends is kept, in arrival order.
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace vx::test {

class TcpSink {
 public:
  // Port 0 takes a free one.
  explicit TcpSink(int port = 0);
  ~TcpSink();
  TcpSink(const TcpSink&) = delete;
  TcpSink& operator=(const TcpSink&) = delete;

  int Port() const { return port_; }
  // The port text of the receipt printer: "TCP:127.0.0.1:<port>".
  std::string Porta() const { return "TCP:127.0.0.1:" + std::to_string(port_); }
  std::string Bytes() const;
  void Clear();
  // Waits until `count` bytes have arrived and nothing more for `quiet`, or `limit` passed.
  std::string WaitQuiet(std::chrono::milliseconds quiet = std::chrono::milliseconds(150),
                        std::chrono::milliseconds limit = std::chrono::seconds(5)) const;

 private:
  void Loop();
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex lock_;
  std::string bytes_;
  std::thread thread_;
};

}  // namespace vx::test
