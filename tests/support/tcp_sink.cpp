/*
 * Accepts loopback TCP connections on a thread of its own and gathers what they all send into one
 * buffer, without answering. The thread alone handles the accepted connections, while the buffer
 * is shared with callers under lock_. The destructor sets stop_, which the loop sees within about
 * 50 ms when idle, and closes the listening socket only after the join.
 */
#include "support/tcp_sink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "support/escala_tempo.h"

namespace vx::test {

TcpSink::TcpSink(int port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  const int um = 1;
  ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
  ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::listen(fd_, 16);
  // With port 0 the kernel picks a free one, so the real number is read back.
  socklen_t len = sizeof a;
  ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
  port_ = ntohs(a.sin_port);
  thread_ = std::thread([this] { Loop(); });
}

TcpSink::~TcpSink() {
  stop_ = true;
  thread_.join();
  ::close(fd_);
}

void TcpSink::Loop() {
  // Entry 0 stays the listening socket; connections follow from 1 on.
  std::vector<pollfd> fds{{fd_, POLLIN, 0}};
  char buf[65536];
  while (!stop_) {
    if (::poll(fds.data(), fds.size(), 50) <= 0) continue;
    // Goes backwards so that erasing an entry shifts only those already visited.
    for (size_t i = fds.size(); i-- > 1;) {
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        std::lock_guard g(lock_);
        bytes_.append(buf, static_cast<size_t>(n));
      } else {
        ::close(fds[i].fd);
        fds.erase(fds.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    if (fds[0].revents & POLLIN) {
      const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      // Added after the walk above, so it is first read after the next poll.
      if (c >= 0) fds.push_back({c, POLLIN, 0});
    }
  }
  for (size_t i = 1; i < fds.size(); ++i) ::close(fds[i].fd);
}

std::string TcpSink::Bytes() const {
  std::lock_guard g(lock_);
  return bytes_;
}

void TcpSink::Clear() {
  std::lock_guard g(lock_);
  bytes_.clear();
}

std::string TcpSink::WaitQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds limit) const {
  // A busy machine may pause the sender longer than `quiet`: both stretch with the kit's scale.
  quiet = Escalado(quiet);
  const auto fim = std::chrono::steady_clock::now() + Escalado(limit);
  std::string ultimo = Bytes();
  auto desde = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() < fim) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::string agora = Bytes();
    // Each change restarts the quiet time: with a quiet of 100 ms and the last bytes seen at 340,
    // the wait ends near 440. While nothing has come at all, it runs to the limit.
    if (agora != ultimo) {
      ultimo = std::move(agora);
      desde = std::chrono::steady_clock::now();
    } else if (!ultimo.empty() && std::chrono::steady_clock::now() - desde >= quiet) {
      break;
    }
  }
  return ultimo;
}

}  // namespace vx::test
