#pragma once
// A loopback connection that sends raw bytes, for what HTTP clients would not send.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "support/escala_tempo.h"

namespace vx::platform::soap::soaptest {

class RawConnection {
 public:
  // `address` is an IPv4 or IPv6 address in text.
  explicit RawConnection(int port, const std::string& address = "127.0.0.1") {
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (address.find(':') == std::string::npos) {
      auto* a = reinterpret_cast<sockaddr_in*>(&storage);
      a->sin_family = AF_INET;
      a->sin_port = htons(static_cast<uint16_t>(port));
      inet_pton(AF_INET, address.c_str(), &a->sin_addr);
      length = sizeof *a;
    } else {
      auto* a = reinterpret_cast<sockaddr_in6*>(&storage);
      a->sin6_family = AF_INET6;
      a->sin6_port = htons(static_cast<uint16_t>(port));
      inet_pton(AF_INET6, address.c_str(), &a->sin6_addr);
      length = sizeof *a;
    }
    fd_ = socket(storage.ss_family, SOCK_STREAM, 0);
    // Generous, and stretched with the time scale: a sanitizer build under load reads large
    // bodies slowly.
    timeval tv{static_cast<time_t>(test::Escalado(30000) / 1000), 0};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    // A service that neither reads a body nor closes its connection fails the send, not the run.
    setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&storage), length) == 0;
  }
  ~RawConnection() { close(fd_); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;
  bool Connected() const { return connected_; }
  int Fd() const { return fd_; }
  // Sends everything (false when the peer is gone).
  bool Send(const std::string& data) {
    for (size_t sent = 0; sent < data.size();) {
      ssize_t n = send(fd_, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<size_t>(n);
    }
    return true;
  }
  // One response: the head, and as much body as Content-Length announces.
  std::string Receive() {
    std::string got;
    char buf[4096];
    for (;;) {
      size_t head = got.find("\r\n\r\n");
      if (head != std::string::npos) {
        size_t cl = got.find("Content-Length: ");
        size_t length = cl != std::string::npos && cl < head ? std::stoul(got.substr(cl + 16)) : 0;
        if (got.size() >= head + 4 + length) return got.substr(0, head + 4 + length);
      }
      ssize_t n = recv(fd_, buf, sizeof buf, 0);
      if (n <= 0) return got;
      got.append(buf, static_cast<size_t>(n));
    }
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

}  // namespace vx::platform::soap::soaptest
