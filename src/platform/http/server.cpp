#include "platform/http/server.h"

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <cerrno>
#include <cstdio>
#include <functional>

#include "platform/http/answers.h"
#include "platform/http/memory_reserve.h"
#include "platform/exception.h"
#include "platform/memoria_livre.h"
#include "platform/soap/dispatcher.h"

namespace vx::platform::http {

namespace {

// How a stop ends, by construction rather than by timing:
// - the listeners go first: the connections the system has already accepted for us are taken
//   in, then nothing more comes (CloseListeners);
// - from then on a connection never waits for its peer: whatever it was waiting to read is
//   cancelled, and what the system has received for it is read at once, without blocking. A
//   request that bytes complete is served like any other; one they do not complete was not
//   sent in full and is dropped with its connection, as is a connection with nothing received
//   (a loopback peer's bytes are in our socket once its send has returned). A call running,
//   or waiting for its turn, is answered, and its connection then does the same;
// - so every connection ends on its own, in a bounded number of steps that do not depend on
//   how soon it gets a thread: the stop waits for the last one, then takes away the last work
//   (the sweep's timer and the guard that kept the threads running while idle), and the loop's
//   threads return from run() because nothing is left to run. The io_context is never
//   stopped with work queued. Only a call that never ends holds this up: after kStopGrace the
//   connections are closed by force, and after that, should threads still be held, the loop
//   is stopped; both are logged.
constexpr std::chrono::seconds kStopLastResort{2};

// A connection for which not even its session could be made: what its client sent is read
// and dropped (so that closing does not reset the connection), the static 503 is written, and
// the connection is closed. Nothing is allocated.
void RefuseNow(int fd) {
  char scratch[4096];
  auto drain = [&] {
    for (int i = 0; i < 64 && ::recv(fd, scratch, sizeof scratch, MSG_DONTWAIT) > 0; ++i) {
    }
  };
  drain();
  const std::string& answer = OutOfMemoryAnswer();
  for (size_t sent = 0; sent < answer.size();) {
    const ssize_t n = ::send(fd, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
  ::shutdown(fd, SHUT_WR);
  drain();
}

// The reactor keeps the state it made to watch a socket for the next socket once that one
// closes. An accepted connection's socket is registered inside the library's accept, where a
// failed allocation is no error handed to us but an exception that loses the listener's
// waiting (the watcher sets it going again, but connections wait meanwhile): states made now,
// while memory is there, let that many connections at once be taken in without allocating.
void WarmReactor(asio::io_context& io) {
  constexpr size_t kStates = 512;  // far more than a store's stations keep open
  std::vector<tcp::socket> sockets;
  sockets.reserve(kStates);
  for (size_t i = 0; i < kStates; ++i) {
    tcp::socket s(io);
    boost::system::error_code ec;
    s.open(tcp::v4(), ec);
    if (ec) break;  // out of descriptors: as many as there were
    sockets.push_back(std::move(s));
  }
}  // closed here, together: their states stay with the reactor

}  // namespace

boost::system::error_code Bind(Acceptor& acceptor, const tcp::endpoint& endpoint, bool both) {
  boost::system::error_code ec;
  acceptor.open(endpoint.protocol(), ec);
  if (!ec && endpoint.address().is_v6()) acceptor.set_option(asio::ip::v6_only(!both), ec);
  // SO_REUSEADDR only, never SO_REUSEPORT, which would let a second instance bind the same
  // port instead of failing.
  if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) acceptor.bind(endpoint, ec);
  if (ec) {
    boost::system::error_code ignored;
    acceptor.close(ignored);
  }
  return ec;
}

bool AddressUnavailable(const boost::system::error_code& ec) {
  return ec == asio::error::address_family_not_supported || ec == boost::system::errc::address_not_available ||
         ec == asio::error::operation_not_supported;
}

void RaiseDescriptorLimit() {
  rlimit lim{};
  if (getrlimit(RLIMIT_NOFILE, &lim) != 0) return;
  const rlim_t want = static_cast<rlim_t>(kMaxConnections) + 1024;
  if (lim.rlim_cur != RLIM_INFINITY && lim.rlim_cur < want) {
    lim.rlim_cur = lim.rlim_max == RLIM_INFINITY ? want : std::min(want, lim.rlim_max);
    setrlimit(RLIMIT_NOFILE, &lim);
  }
}

void Server::RunLoop(Runner& runner) {
  runner.Enter();
  ThreadBlock::MakeSpare();  // while memory is there
  soap::PrepareCallThread();
  // A handler that throws past its own guard ends run(); the loop goes on.
  for (;;) {
    try {
      io.run();
      break;
    } catch (...) {
      escaped = true;
    }
  }
  ThreadBlock::FreeSpare();
  std::lock_guard lock(sessions.m);
  ++loopsDone;
  sessions.cv.notify_all();
}

// Looks every few milliseconds while calls come in, rarely when none do. A thread seen in
// the same call at two looks is held by it; the loop is then lent a spare thread so that one
// at least is free, and a spare that is no longer needed goes back.
void Server::Watch() {
  constexpr auto kBusyLook = std::chrono::milliseconds(2);
  constexpr auto kIdleLook = std::chrono::milliseconds(50);
  // How long no call may have run, the reserve given back, before the pressure is taken to be
  // over: a few looks, so that a call ending and the next starting are not taken for it.
  constexpr auto kShortQuiet = std::chrono::milliseconds(100);
  uint64_t startedSeen = turns.callsStarted.load(std::memory_order_relaxed);
  Clock::time_point idleShortSince{};
  Clock::time_point quietSince = Clock::now();
  std::unique_lock lock(spares.Mutex());
  auto next = kIdleLook;
  for (;;) {
    if (spares.WaitForLook(lock, next)) return;
    const int free = spares.Look(loop, lock, Clock::now());
    MemoryReserve::Take();
    // Short with no call running for a while: the pressure is over. No call starts while the
    // reserve is given back (they wait for it, holding the budget for their bodies), so under
    // steady load this comes as soon as the calls that ran end: the reserve is then what fits,
    // and the calls waiting start.
    if (!MemoryReserve::Short() || turns.running.load() != 0) {
      idleShortSince = Clock::time_point{};
    } else if (idleShortSince == Clock::time_point{}) {
      idleShortSince = Clock::now();
    } else if (Clock::now() - idleShortSince >= kShortQuiet) {
      MemoryReserve::TakeWhatFits();
      idleShortSince = Clock::time_point{};
    }
    if (!MemoryReserve::Short()) sessions.ReserveHeld();
    Recover();
    const uint64_t started = turns.callsStarted.load(std::memory_order_relaxed);
    if (started != startedSeen || turns.running.load() != 0) {
      quietSince = Clock::now();
    } else if (Clock::now() - quietSince >= GiveBack::kQuiet) {
      sessions.giveBack.Quiet();
    }
    next = started != startedSeen || free < static_cast<int>(loop.size()) || sessions.reserveWaiting.Any() ? kBusyLook
                                                                                                         : kIdleLook;
    startedSeen = started;
  }
}

void Server::Sweep() {
  if (sweepOff) return;
  try {
    sweep.expires_after(sweepEvery);
    sweep.async_wait(InMemory(sweepMemory, [this](boost::system::error_code ec) {
      if (ec || sweepOff) return;
      sessions.ExpireLate();
      Sweep();
      ThreadBlock::Keep();
    }));
  } catch (...) {
    sweepLost = true;  // armed again from the watcher
  }
}

void Server::Admit(Socket socket) {
  boost::system::error_code pec;
  auto peer = socket.remote_endpoint(pec).address();
  if (pec) {
    socket.close(pec);
    return;
  }
  socket.set_option(tcp::no_delay(true), pec);
  const int fd = socket.native_handle();
  std::shared_ptr<Session> session;
  bool taken = false;
  try {
    // Made before it is counted: a session that is not taken in leaves no count behind.
    session = sessions.Open(socket, peer);
    std::lock_guard lock(sessions.m);
    auto it = sessions.perPeer.find(peer);
    const int fromPeer = it == sessions.perPeer.end() ? 0 : it->second;
    if (static_cast<int>(sessions.all.size()) < kMaxConnections && fromPeer < kMaxPerPeer) {
      sessions.all.insert(session.get());
      try {
        ++sessions.perPeer[peer];
      } catch (...) {
        sessions.all.erase(session.get());
        throw;
      }
      taken = true;
    }
  } catch (const std::bad_alloc&) {
    // The socket, or the session holding it, is open until this returns, and closes it then:
    // the refusal goes to this client and no other.
    RefuseNow(fd);
    return;
  }
  if (!taken) return;  // over a cap: the session, never taken in, closes the connection as it goes
  try {
    Sessions::Start(session);
  } catch (const std::bad_alloc&) {
    RefuseNow(fd);
  }
}

void Server::Accept(Listener& l) {
  const uint64_t turn = ++l.turn;
  l.acceptor.async_accept(asio::make_strand(io), InMemory(l.memory, [this, &l, turn](boost::system::error_code ec, Socket socket) {
    try {
      if (!ec) Admit(std::move(socket));
    } catch (...) {
      // out of memory: the connection is dropped, the listener goes on
    }
    if (turn != l.turn || ec == asio::error::operation_aborted || !l.acceptor.is_open()) return;
    try {
      if (ec) {
        // Out of descriptors and the like: wait a moment instead of spinning on the error.
        l.retry.expires_after(std::chrono::milliseconds(50));
        l.retry.async_wait(InMemory(l.memory, [this, &l, turn](boost::system::error_code wec) {
          if (wec || turn != l.turn) return;
          try {
            Accept(l);
          } catch (...) {
            l.lost = true;
          }
          ThreadBlock::Keep();
        }));
        return;
      }
      Accept(l);
    } catch (...) {
      // No memory to wait for the next connection: the watcher has it tried again.
      l.lost = true;
    }
    ThreadBlock::Keep();
  }));
}

// A listener that could not wait for connections for want of memory: what the system has
// accepted for it meanwhile is answered with the static 503 from here, without allocating, so
// that those clients do not wait on a connection no one reads.
void Server::RefusePending(Listener& l) {
  for (int i = 0; i < 64; ++i) {
    const int fd = ::accept4(l.acceptor.native_handle(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // none left (or none to be had)
    }
    RefuseNow(fd);
    ::close(fd);
  }
}

void Server::Recover() {
  // Whether an accept still waits is not known after an escape: it is cancelled, and a new one
  // takes over (the old one's handler sees it was replaced).
  const bool replace = escaped.exchange(false);
  for (auto& lp : listeners) {
    Listener& l = *lp;
    if (sessions.stopping) continue;
    const bool lost = l.lost.exchange(false);
    if (!lost && !replace) continue;
    if (lost) RefusePending(l);
    try {
      asio::post(l.acceptor.get_executor(), InMemory(l.memory, [this, &l, replace] {
        try {
          if (!l.acceptor.is_open()) return;
          if (replace) {
            boost::system::error_code ec;
            l.acceptor.cancel(ec);
          }
          Accept(l);
        } catch (...) {
          l.lost = true;
        }
        ThreadBlock::Keep();
      }));
    } catch (...) {
      l.lost = true;
    }
  }
  if (sweepLost.exchange(false)) {
    try {
      asio::post(sweep.get_executor(), InMemory(sweepMemory, [this] { Sweep(); }));
    } catch (...) {
      sweepLost = true;
    }
  }
  // A call that could not be handed to a thread waits in the queue: it is handed again.
  if (turns.queuedCount.load() && turns.running.load() < kThreads) {
    try {
      turns.StartQueued();
    } catch (...) {
    }
  }
}

void Server::CloseListeners() {
  for (auto& lp : listeners) {
    Listener& l = *lp;
    auto close = [this, &l] {
      struct Closed {  // counted however the drain ends
        Server& server;
        ~Closed() {
          std::lock_guard lock(server.sessions.m);
          ++server.listenersClosed;
          server.sessions.cv.notify_all();
        }
      } closed{*this};
      boost::system::error_code ec;
      l.acceptor.non_blocking(true, ec);
      while (!ec) {
        Socket socket(asio::make_strand(io));
        l.acceptor.accept(socket, ec);
        if (!ec) {
          try {
            Admit(std::move(socket));
          } catch (...) {
          }
        }
      }
      l.acceptor.close(ec);
      l.retry.cancel();
    };
    // Without memory to hand the close to the listener's strand, tried again a few times;
    // then the stop goes on without it, and the listener closes with the server.
    for (int attempt = 0;; ++attempt) {
      try {
        asio::post(l.acceptor.get_executor(), close);
        break;
      } catch (...) {
        if (attempt == 20) {
          std::lock_guard lock(sessions.m);
          ++listenersClosed;
          sessions.cv.notify_all();
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
  }
}

void Server::Start(const TimeLimits& limits) {
  sessions.port = listeners.front()->acceptor.local_endpoint().port();
  sessions.limits = limits;
  WarmReactor(io);
  // Every thread and the room the server keeps are made before it listens: a client that
  // finds the port open finds a server that needs no more threads to answer it.
  const auto shortest = std::min({limits.Header, limits.Body, limits.Idle, limits.Write});
  sweepEvery = std::clamp(shortest / 8, std::chrono::milliseconds(20), std::chrono::milliseconds(1000));
  asio::post(sweep.get_executor(), [this] { Sweep(); });
  const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u));
  for (int i = 0; i < threads; ++i) loop.push_back(std::make_unique<Runner>());
  spares.Reserve();
  stopList.reserve(kMaxConnections);
  try {
    for (auto& r : loop) r->thread = std::thread([this, r = r.get()] { RunLoop(*r); });
    watcher = std::thread([this] { Watch(); });
    for (auto& l : listeners) {
      boost::system::error_code lec;
      l->acceptor.listen(asio::socket_base::max_listen_connections, lec);
      if (lec) throw Exception("Could not bind socket. " + lec.message());
      asio::post(l->acceptor.get_executor(), [this, l = l.get()] { Accept(*l); });
    }
  } catch (...) {
    // No thread to be had, or no listening: nothing is left running, and the start fails with
    // the reason.
    io.stop();
    for (auto& r : loop)
      if (r->thread.joinable()) r->thread.join();
    if (watcher.joinable()) {
      spares.Quit();
      watcher.join();
    }
    throw;
  }
}

void Server::Stop() {
  // The order, and why it ends without a race, is told at kStopLastResort.
  sessions.stopping = true;
  // A call waiting for more of the budget waits no longer than leaves time to answer it
  // before the calls still running are closed.
  sessions.budget.StopBy(Clock::now() + kStopGrace - std::chrono::seconds(1));
  CloseListeners();
  {
    std::unique_lock l(sessions.m);
    if (!sessions.cv.wait_for(l, kStopGrace, [this] { return listenersClosed == listeners.size(); }))
      std::fprintf(stderr, "HTTP: os ouvintes não fecharam em %llds\n", static_cast<long long>(kStopGrace.count()));
  }
  // Nothing here may fail for want of memory: the list has room for every connection, and a
  // connection that cannot be told now is told again, or closed, after the grace.
  auto allClosed = [this](auto bound) {
    std::unique_lock l(sessions.m);
    return sessions.cv.wait_for(l, bound, [this] { return sessions.all.empty(); });
  };
  sessions.StopAll(false, stopList);
  // Calls still waiting for their turn when little of the grace is left will not be made in
  // time: they are refused as the service stops, so that the POS knows to send them again.
  if (!allClosed(kStopGrace - std::chrono::seconds(1)) && !turns.RefuseQueued()) allClosed(std::chrono::seconds(1));
  if (!allClosed(std::chrono::milliseconds(0))) {
    std::fprintf(stderr, "HTTP: chamadas ainda em curso após %llds de parada; conexões fechadas\n",
                 static_cast<long long>(kStopGrace.count()));
    sessions.StopAll(true, stopList);
    allClosed(kStopLastResort);
  }
  // Nothing is left but the sweep's timer and the guard: without them run() returns.
  try {
    asio::post(sweep.get_executor(), [this] {
      sweepOff = true;
      sweep.cancel();
    });
  } catch (...) {
    // the loop is stopped below, once its wait is over
  }
  keepRunning.reset();
  {
    std::unique_lock l(sessions.m);
    if (!sessions.cv.wait_for(l, kStopLastResort, [this] { return loopsDone == loop.size(); })) {
      std::fprintf(stderr, "HTTP: o laço de eventos ainda tinha trabalho após a parada; interrompido\n");
      io.stop();
    }
  }
  for (auto& r : loop) r->thread.join();
  spares.Quit();
  watcher.join();
  spares.JoinAll();
}

}  // namespace vx::platform::http
