#pragma once
// The POS's callback address on loopback: records every POST (body, content type, arrival
// time) and answers 200, or after a pause when asked to.
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace vx::test {

class CallbackListener {
 public:
  struct Post {
    std::string Path, Body, ContentType;
    std::chrono::steady_clock::time_point At;
  };

  CallbackListener();
  ~CallbackListener();
  CallbackListener(const CallbackListener&) = delete;
  CallbackListener& operator=(const CallbackListener&) = delete;

  std::string Url(const std::string& path = "/leitura") const;
  // Waits until `n` POSTs came (at most timeout); answers those that came.
  std::vector<Post> WaitFor(size_t n, std::chrono::milliseconds timeout);
  std::vector<Post> Posts();
  // Each answer waits this long after its POST came first (those held now included).
  void SetDelay(std::chrono::milliseconds delay);
  // The POSTs to `path` with this body are kept unanswered (recorded as they come) until
  // Solta(path): the sender stays inside its notification, as a POS that has not read it.
  void Segura(const std::string& body, const std::string& path);
  void Solta(const std::string& path);
  // The POSTs to `path` with this body fail as a POS's address fails, until Solta(path): they
  // are answered with `status` after `pausa` (a pause past the sender's bound is no answer).
  void FalhaCom(const std::string& body, const std::string& path, int status,
                std::chrono::milliseconds pausa = std::chrono::milliseconds(0));
  // The POSTs to `path` with this body are read whole and their connection closed with no
  // answer at all, until Solta(path): a POS program that dies while it takes the notification.
  void FechaSemResposta(const std::string& body, const std::string& path);
  // Nobody listens at the address until Escuta(): a connection is refused, as when the POS's
  // program is closed. (The address stays the same.)
  void NaoEscuta();
  void Escuta();

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<Post> posts_;
  std::chrono::milliseconds delay_{0};
  std::map<std::string, std::string> retidos_;  // path → body held
  struct Falha {
    std::string Body;
    int Status;
    std::chrono::milliseconds Pausa;
  };
  std::map<std::string, Falha> falhas_;  // path → how its POSTs of that body fail
  std::map<std::string, std::string> fechados_;  // path → body whose connection is closed unanswered
  bool stopping_ = false;
  // The address the sender is given: a door of our own in front of the server, which can close
  // a connection unanswered or stop listening, which the server cannot. Each request goes to the
  // server on a connection of its own.
  int front_port_ = 0;
  int front_fd_ = -1;  // -1 while nobody listens
  bool escuta_ = true;
  bool front_fechando_ = false;  // shut down, not yet closed by the door's thread
  std::thread front_thread_;
  std::vector<std::thread> atendentes_;
  std::vector<int> conexoes_;  // the senders' connections being served
  void AbreFrente();
  void Frente();
  void Atende(int fd);
};

}  // namespace vx::test
