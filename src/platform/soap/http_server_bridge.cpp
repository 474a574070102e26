#include "platform/soap/http_server_bridge.h"

// The front: where to listen, the start and the stop. The parts it ties are under
// platform/http/, each with what it promises the others.
#include <csignal>
#include <vector>

#include "platform/exception.h"
#include "platform/http/answers.h"
#include "platform/http/memory_reserve.h"
#include "platform/http/server.h"
#include "platform/text.h"
#include "platform/xml_room.h"

namespace vx::platform::soap {

namespace asio = boost::asio;
using http::tcp;

struct HttpServerBridge::Impl : http::Server {};

HttpServerBridge::HttpServerBridge(int port, TimeLimits limits, std::string address)
    : requested_(port), limits_(limits), address_(std::move(address)), port_(port) {}

HttpServerBridge::~HttpServerBridge() { Deactivate(); }

void HttpServerBridge::Activate() {
  std::lock_guard lock(mutex_);
  if (impl_) return;
  // A client that hangs up while its answer is written must not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  http::RaiseDescriptorLimit();
  (void)http::OutOfMemoryAnswer();  // made now, while memory is there
  (void)http::StoppingAnswer();
  http::MemoryReserve::Install();
  XmlRoom::Install();  // before the threads that parse run

  // Where to listen: (address, optional, both families).
  struct Place {
    asio::ip::address address;
    bool optional;
    bool both;
  };
  std::vector<Place> places;
  const std::string where = TrimChars(address_, " \t");
  if (where.empty()) {
    places = {{asio::ip::address_v4::loopback(), false, false}, {asio::ip::address_v6::loopback(), true, false}};
  } else if (where == "*") {
    places = {{asio::ip::address_v6::any(), true, true}, {asio::ip::address_v4::any(), false, false}};
  } else {
    boost::system::error_code ec;
    std::string literal = where.size() > 2 && where.front() == '[' && where.back() == ']' ? where.substr(1, where.size() - 2) : where;
    auto address = asio::ip::make_address(literal, ec);
    if (ec) throw Exception("Endereço de escuta inválido: " + where);
    places = {{address, false, false}};
  }

  std::unique_ptr<Impl> impl;
  boost::system::error_code ec;
  tcp::endpoint failed;  // where the last bind failed
  // With port 0 every address must get the same port: the first one's, tried again a few
  // times when another program holds it on the next address.
  for (int attempt = 0; attempt < 20; ++attempt) {
    impl = std::make_unique<Impl>();
    int port = requested_;
    bool retry = false;
    for (const Place& p : places) {
      auto listener = std::make_unique<Impl::Listener>(impl->io);
      ec = http::Bind(listener->acceptor, tcp::endpoint(p.address, static_cast<unsigned short>(port)), p.both);
      if (ec && p.optional && http::AddressUnavailable(ec)) {
        ec.clear();
        continue;
      }
      if (ec) {
        failed = tcp::endpoint(p.address, static_cast<unsigned short>(port));
        retry = requested_ == 0 && !impl->listeners.empty() && ec == asio::error::address_in_use;
        break;
      }
      port = listener->acceptor.local_endpoint().port();
      impl->listeners.push_back(std::move(listener));
      if (p.both) break;  // every address of both families is taken
    }
    if (!ec || !retry) break;
  }
  if (ec) {
    // The address and port are named: the operator looks for whoever holds them.
    const std::string address = failed.address().to_string();
    throw Exception("Could not bind socket. " + ec.message() + " (" +
                    (failed.address().is_v6() ? "[" + address + "]" : address) + ":" +
                    std::to_string(failed.port()) + ")");
  }
  impl->Start(limits_);
  port_ = impl->sessions.port;
  impl_ = std::move(impl);
}

void HttpServerBridge::Deactivate() {
  std::lock_guard lock(mutex_);
  if (!impl_) return;
  impl_->Stop();
  impl_.reset();
}

bool HttpServerBridge::Active() const {
  std::lock_guard lock(mutex_);
  return impl_ && !impl_->sessions.stopping;
}

int HttpServerBridge::Port() const { return port_; }

int HttpServerBridge::Connections() const {
  std::lock_guard lock(mutex_);
  if (!impl_) return 0;
  std::lock_guard l(impl_->sessions.m);
  return static_cast<int>(impl_->sessions.all.size());
}

}  // namespace vx::platform::soap
