#include "support/callback_listener.h"

#include <httplib.h>

#include "support/escala_tempo.h"

namespace vx::test {

CallbackListener::CallbackListener() : server_(std::make_unique<httplib::Server>()) {
  server_->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
    std::unique_lock lock(mutex_);
    const auto arrived = std::chrono::steady_clock::now();
    posts_.push_back({req.path, req.body, req.get_header_value("Content-Type"), arrived});
    cv_.notify_all();
    // A delay shortened meanwhile, or the listener's end, lets the answer go sooner.
    while (!stopping_ && std::chrono::steady_clock::now() < arrived + delay_) cv_.wait_until(lock, arrived + delay_);
    while (!stopping_ && retidos_.count(req.path) && retidos_[req.path] == req.body) cv_.wait(lock);
    if (const auto f = falhas_.find(req.path); f != falhas_.end() && f->second.Body == req.body) {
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
}

CallbackListener::~CallbackListener() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  cv_.notify_all();
  server_->stop();
  thread_.join();
}

std::string CallbackListener::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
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

void CallbackListener::Segura(const std::string& body, const std::string& path) {
  std::lock_guard lock(mutex_);
  retidos_[path] = body;
}

void CallbackListener::FalhaCom(const std::string& body, const std::string& path, int status,
                                std::chrono::milliseconds pausa) {
  std::lock_guard lock(mutex_);
  falhas_[path] = {body, status, pausa};
}

void CallbackListener::Solta(const std::string& path) {
  {
    std::lock_guard lock(mutex_);
    retidos_.erase(path);
    falhas_.erase(path);
  }
  cv_.notify_all();
}

}  // namespace vx::test
