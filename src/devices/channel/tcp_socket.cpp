/*
 * Opens a TCP connection to a host and port on a non-blocking descriptor and gives the base class
 * the error text, hang-up text and raw send it works with. Connect resolves the name and tries
 * each address in turn until one answers, the shared deadline passes or a stop is asked for.
 * Failures of resolving or connecting are recorded through SetError, not thrown.
 */
#include "devices/channel/tcp_socket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/parada.h"

namespace vx::devices {

TTCPClientSocket::~TTCPClientSocket() { CloseHandle(); }

void TTCPClientSocket::RaiseError(int code, const std::string& desc) { throw ESocketError(code, desc); }

std::string TTCPClientSocket::HangupDesc() const { return fPeer + ": Conexão encerrada pelo destino"; }

ssize_t TTCPClientSocket::RawWrite(const char* data, size_t size) {
  // MSG_NOSIGNAL turns a send to a closed peer into an EPIPE error, where SIGPIPE would end the
  // process by default.
  return ::send(fHandle, data, size, MSG_NOSIGNAL);
}

void TTCPClientSocket::CloseSocket() {
  ClearError();
  CloseHandle();
}

void TTCPClientSocket::Connect(const std::string& host, const std::string& port) {
  CloseSocket();
  fPeer = host + ":" + port;
  const std::string context = "Erro de conexão com " + fPeer;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  const int gai = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &list);
  if (gai != 0) {
    SetError(EHOSTUNREACH, context + ": " + (gai == EAI_SYSTEM ? DescreverErro(errno) : ::gai_strerror(gai)));
    return;
  }
  int lastErr = ECONNREFUSED;
  // One deadline serves all addresses: with 3000 ms, a first address that takes 2000 leaves 1000
  // for the next.
  const int64_t deadline = NowMs() + std::max(0, fConnectionTimeout);
  for (addrinfo* ai = list; ai != nullptr && fHandle < 0; ai = ai->ai_next) {
    const int fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai->ai_protocol);
    if (fd < 0) {
      lastErr = errno;
      continue;
    }
    int err = 0;
    if (::connect(fd, ai->ai_addr, ai->ai_addrlen) < 0) {
      err = errno;
      if (err == EINPROGRESS) {
        // The service's stop ends the wait for the peer as it ends every device wait.
        pollfd p[2] = {{fd, POLLOUT, 0}, {platform::DescritorDaParada(), POLLIN, 0}};
        int r;
        do {
          r = ::poll(p, p[1].fd >= 0 ? 2 : 1, static_cast<int>(std::max<int64_t>(0, deadline - NowMs())));
        } while (r < 0 && errno == EINTR);
        // A connection that already has a result takes precedence over a stop.
        if (p[0].revents == 0 && (p[1].revents != 0 || platform::ParadaPedida())) {
          ::close(fd);
          ::freeaddrinfo(list);
          SetInterrompida();
          return;
        }
        if (r == 0) {
          err = ETIMEDOUT;
        } else {
          // POLLOUT also reports a refused connection, so SO_ERROR tells the real outcome.
          socklen_t len = sizeof err;
          if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) < 0) err = errno;
        }
      }
    }
    if (err != 0) {
      ::close(fd);
      lastErr = err;
      continue;
    }
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // Setting fHandle ends the loop.
    fHandle = fd;
  }
  ::freeaddrinfo(list);
  if (fHandle < 0) SetError(lastErr, context + ": " + DescreverErro(lastErr));
}

}  // namespace vx::devices
