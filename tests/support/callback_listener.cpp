/*
 * Receives the POSTs that a test's sender makes to a loopback address, records them and answers as
 * the test has asked. Two sockets do the work: an httplib server that gives the normal, delayed,
 * held and failing answers, and a front door on the port that Url gives out. The door's thread
 * starts a thread for each connection, which reads one request and either closes it unanswered or
 * relays it to the server and copies the answer back. The records, the rules kept per path and the
 * door's state are shared under mutex_, and cv_ wakes whoever waits for a change in them.
 */
#include "support/callback_listener.h"

#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <vector>

#include "support/escala_tempo.h"
#include "support/test_support.h"

namespace vx::test {

CallbackListener::CallbackListener() : server_(std::make_unique<httplib::Server>()) {
  server_->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
    std::unique_lock lock(mutex_);
    const auto arrived = std::chrono::steady_clock::now();
    // Recorded before any of the waits below, so WaitFor sees a POST whose answer is still being
    // held back.
    posts_.push_back({req.path, req.body, req.get_header_value("Content-Type"), arrived});
    cv_.notify_all();
    // A delay shortened meanwhile, or the listener's end, lets the answer go sooner.
    while (!stopping_ && std::chrono::steady_clock::now() < arrived + delay_) cv_.wait_until(lock, arrived + delay_);
    while (!stopping_ && retidos_.count(req.path) && retidos_[req.path] == req.body) cv_.wait(lock);
    if (const auto f = falhas_.find(req.path); f != falhas_.end() && f->second.Body == req.body) {
      // The pause and status are copied out of the map entry before the wait, which releases
      // mutex_: Solta may erase the entry meanwhile.
      const auto ate = arrived + f->second.Pausa;
      const int status = f->second.Status;
      while (!stopping_ && std::chrono::steady_clock::now() < ate) cv_.wait_until(lock, ate);
      lock.unlock();
      res.status = status > 0 ? status : 500;
      res.set_content("erro", "text/plain");
      return;
    }
    lock.unlock();
    res.set_content("ok", "text/plain");
  });
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // A claimed port, not the kernel's: while nobody listens no other test's listener or outgoing
  // connection takes it, so the door opens again on the same address.
  front_port_ = FreePort();
  AbreFrente();
  front_thread_ = std::thread([this] { Frente(); });
}

// Publishes front_fd_ only once the socket listens, so a throw leaves it at -1 and Frente tries
// again. The constructor calls it before the door's thread exists; after that it runs under
// mutex_.
void CallbackListener::AbreFrente() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // SO_REUSEADDR lets the bind succeed while connections served earlier on this port still linger
  // in TIME_WAIT.
  const int um = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(front_port_));
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 64) != 0) {
    ::close(fd);
    throw std::runtime_error("callback listener: cannot listen on port " + std::to_string(front_port_));
  }
  socklen_t n = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
  front_port_ = ntohs(a.sin_port);
  front_fd_ = fd;
}

// One thread opens the door, closes it and accepts from it. Each turn compares the door with
// escuta_ and front_fechando_, and the 5 ms poll bounds how long a change goes unseen.
void CallbackListener::Frente() {
  for (;;) {
    int fd;
    {
      std::unique_lock lock(mutex_);
      if (stopping_) return;
      // The door follows what the test asked: closed while nobody listens, open again after.
      if ((!escuta_ || front_fechando_) && front_fd_ >= 0) {
        ::close(front_fd_);
        front_fd_ = -1;
        front_fechando_ = false;
        cv_.notify_all();
      }
      if (escuta_ && front_fd_ < 0) {
        try {
          AbreFrente();
        } catch (const std::exception&) {
          // The port not yet free again: tried at the next turn.
        }
        cv_.notify_all();
      }
      // Used outside the lock below. While this thread runs nobody else closes the door (NaoEscuta
      // only shuts it down), so the number cannot be closed and reused under poll or accept4.
      fd = front_fd_;
    }
    if (fd < 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      continue;
    }
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 5) <= 0) continue;
    const int c = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) continue;
    std::lock_guard lock(mutex_);
    conexoes_.push_back(c);
    atendentes_.emplace_back([this, c] {
      Atende(c);
      // Leaving conexoes_ and closing happen under one lock, so the destructor cannot shut down a
      // number that already belongs to another socket.
      std::lock_guard fim(mutex_);
      std::erase(conexoes_, c);
      ::close(c);
    });
  }
}

namespace {

// Tests pronto before each read, so bytes already in dados may be enough. False means that the
// peer closed or the read failed; what came until then stays in dados. There is no time limit.
bool LeAte(int fd, std::string& dados, const std::function<bool()>& pronto) {
  char buf[4096];
  while (!pronto()) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, -1) <= 0) return false;  // the listener's end shuts the sockets down
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return false;
    dados.append(buf, static_cast<size_t>(n));
  }
  return true;
}

// Gives up silently when the peer is gone; MSG_NOSIGNAL turns what would be a SIGPIPE into an
// error return.
void EscreveTudo(int fd, const std::string& dados) {
  size_t feito = 0;
  while (feito < dados.size()) {
    const ssize_t n = ::send(fd, dados.data() + feito, dados.size() - feito, MSG_NOSIGNAL);
    if (n <= 0) return;
    feito += static_cast<size_t>(n);
  }
}

}  // namespace

void CallbackListener::Atende(int c) {
  // One request after another on the sender's connection, each to the server on a connection
  // of its own; the sender's connection closes after each answer (the server says so).
  std::string dados;
  size_t fim = 0, tamanho = 0;
  const bool cabecalho = LeAte(c, dados, [&] {
    fim = dados.find("\r\n\r\n");
    return fim != std::string::npos;
  });
  if (!cabecalho) return;
  std::string cab = dados.substr(0, fim + 4);
  // Lowered byte for byte, cab keeps its length, so a position found in it is valid in dados too.
  for (char& ch : cab) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (const size_t p = cab.find("content-length:"); p != std::string::npos)
    tamanho = std::strtoul(cab.c_str() + p + 15, nullptr, 10);
  if (!LeAte(c, dados, [&] { return dados.size() >= fim + 4 + tamanho; })) return;
  const std::string body = dados.substr(fim + 4, tamanho);
  // For "POST /leitura HTTP/1.1" the spaces are at 4 and 13, which gives the 8 characters of
  // "/leitura".
  const size_t sp1 = dados.find(' '), sp2 = dados.find(' ', sp1 + 1);
  const std::string path = sp1 == std::string::npos ? "" : dados.substr(sp1 + 1, sp2 - sp1 - 1);
  {
    std::lock_guard lock(mutex_);
    if (const auto f = fechados_.find(path); f != fechados_.end() && f->second == body) {
      // This request never reaches the server's handler, so it is recorded here, with an empty
      // content type.
      posts_.push_back({path, body, "", std::chrono::steady_clock::now()});
      cv_.notify_all();
      return;
    }
  }
  // To the server: the request as it came, asking it to close after its answer.
  std::string pedido = dados.substr(0, fim) + "\r\nConnection: close\r\n\r\n" + body;
  if (const size_t p = cab.find("\r\nconnection:"); p != std::string::npos) {
    // Cuts the sender's own Connection field out, from the line break before it to the one that
    // ends it. When it is the last field, e equals fim and nothing follows it.
    const size_t e = dados.find("\r\n", p + 2);
    pedido = dados.substr(0, p) + dados.substr(e, fim - e) + "\r\nConnection: close\r\n\r\n" + body;
  }
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port_));
  if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
    EscreveTudo(s, pedido);
    std::string resposta;
    LeAte(s, resposta, [] { return false; });  // until the server closes
    EscreveTudo(c, resposta);
  }
  ::close(s);
}

// The order matters. stopping_ frees the handlers that hold answers; joining the door's thread
// first means that no further connection or thread is added; shutting the connections down wakes
// the threads blocked reading them. They are joined without mutex_, because each takes it at its
// end.
CallbackListener::~CallbackListener() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  cv_.notify_all();
  front_thread_.join();
  if (front_fd_ >= 0) ::close(front_fd_);
  std::vector<std::thread> atendentes;
  {
    std::lock_guard lock(mutex_);
    for (const int c : conexoes_) ::shutdown(c, SHUT_RDWR);
    atendentes.swap(atendentes_);
  }
  server_->stop();
  for (auto& t : atendentes) t.join();
  thread_.join();
}

std::string CallbackListener::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(front_port_) + path;
}

std::vector<CallbackListener::Post> CallbackListener::WaitFor(size_t n, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  cv_.wait_for(lock, Escalado(timeout), [&] { return posts_.size() >= n; });
  return posts_;
}

std::vector<CallbackListener::Post> CallbackListener::Posts() {
  std::lock_guard lock(mutex_);
  return posts_;
}

void CallbackListener::SetDelay(std::chrono::milliseconds delay) {
  {
    std::lock_guard lock(mutex_);
    delay_ = delay;
  }
  cv_.notify_all();
}

// One body is held per path: a second call for the same path replaces the first. FalhaCom and
// FechaSemResposta work the same way.
void CallbackListener::Segura(const std::string& body, const std::string& path) {
  std::lock_guard lock(mutex_);
  retidos_[path] = body;
}

void CallbackListener::FalhaCom(const std::string& body, const std::string& path, int status,
                                std::chrono::milliseconds pausa) {
  std::lock_guard lock(mutex_);
  falhas_[path] = {body, status, pausa};
}

void CallbackListener::FechaSemResposta(const std::string& body, const std::string& path) {
  std::lock_guard lock(mutex_);
  fechados_[path] = body;
}

void CallbackListener::NaoEscuta() {
  std::unique_lock lock(mutex_);
  escuta_ = false;
  // Refused from now on: a listening socket shut down takes no more connections (and wakes the
  // door's thread, which closes it).
  if (front_fd_ >= 0) {
    ::shutdown(front_fd_, SHUT_RDWR);
    front_fechando_ = true;
  }
  // Returns only after Frente has closed the socket, or when the listener is ending.
  cv_.wait(lock, [this] { return front_fd_ < 0 || stopping_; });
}

void CallbackListener::Escuta() {
  std::unique_lock lock(mutex_);
  escuta_ = true;
  // A shut-down door that is not yet closed does not count as open. Frente swallows failed
  // attempts to listen, so a lasting failure shows only here, after 30 seconds.
  if (!cv_.wait_for(lock, std::chrono::seconds(30), [this] { return (front_fd_ >= 0 && !front_fechando_) || stopping_; }))
    throw std::runtime_error("callback listener: cannot listen again on port " + std::to_string(front_port_));
}

// Clears all three kinds of rule for the path. A POST held by Segura then gets the normal answer,
// but one already in its FalhaCom pause still fails, having copied its status.
void CallbackListener::Solta(const std::string& path) {
  {
    std::lock_guard lock(mutex_);
    retidos_.erase(path);
    falhas_.erase(path);
    fechados_.erase(path);
  }
  cv_.notify_all();
}

}  // namespace vx::test
