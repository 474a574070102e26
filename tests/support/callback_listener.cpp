#include "support/callback_listener.h"

#include <httplib.h>

namespace vx::test {

CallbackListener::CallbackListener() : server_(std::make_unique<httplib::Server>()) {
  server_->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
    std::chrono::milliseconds delay;
    {
      std::lock_guard lock(mutex_);
      posts_.push_back({req.path, req.body, req.get_header_value("Content-Type"), std::chrono::steady_clock::now()});
      delay = delay_;
    }
    cv_.notify_all();
    std::this_thread::sleep_for(delay);
    res.set_content("ok", "text/plain");
  });
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

CallbackListener::~CallbackListener() {
  server_->stop();
  thread_.join();
}

std::string CallbackListener::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<CallbackListener::Post> CallbackListener::WaitFor(size_t n, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  cv_.wait_for(lock, timeout, [&] { return posts_.size() >= n; });
  return posts_;
}

std::vector<CallbackListener::Post> CallbackListener::Posts() {
  std::lock_guard lock(mutex_);
  return posts_;
}

void CallbackListener::SetDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  delay_ = delay;
}

}  // namespace vx::test
