#pragma once
// The server: its listeners and the admission of connections, the accept loop, the watcher
// and the sweep, and the stop.
//
// Promises to the front:
// - Bind opens and binds a listener and leaves it closed when it fails; Start has the bound
//   listeners listen once every thread and the room the server keeps are made, so a client
//   that finds the port open finds a server that needs no more threads to answer it; a failed
//   Start leaves nothing running and throws the reason.
// - Admission: a connection over kMaxConnections, or over kMaxPerPeer from one peer, is closed
//   at once; one whose session cannot be made is answered 503 without allocating.
// - What a failed allocation left undone in the loop (a listener's waiting, the sweep's timer,
//   a call not handed to a thread) is tried again by the watcher.
// - Stop ends by construction, not by timing (see kStopLastResort in server.cpp): requests
//   received before it are answered within kStopGrace, and every thread is joined.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>

#include "platform/http/handler_memory.h"
#include "platform/http/limits.h"
#include "platform/http/loop_types.h"
#include "platform/http/session.h"
#include "platform/http/spare_threads.h"

namespace vx::platform::http {

// Opens and binds a listener (it listens once the threads that serve it run); a v6 one takes
// v4 clients too when `both`.
boost::system::error_code Bind(Acceptor& acceptor, const tcp::endpoint& endpoint, bool both);
// The machine has no IPv6 (or not that address): the listener is left out.
bool AddressUnavailable(const boost::system::error_code& ec);
// Enough descriptors for the connection cap: the default soft limit (1024) would refuse
// connections well below it.
void RaiseDescriptorLimit();

struct Server {
  Server() = default;
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Declared first so that it outlives every session, which unregisters in its destructor.
  Sessions sessions{turns};
  size_t listenersClosed = 0;  // guarded by sessions.m, as the one below
  size_t loopsDone = 0;        // loop threads back from run()

  asio::io_context io;
  // Keeps the threads running while nothing is pending (during a stop, once the acceptors
  // and the idle connections are closed).
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(io);
  struct Listener {
    explicit Listener(asio::io_context& io) : acceptor(asio::make_strand(io)), retry(acceptor.get_executor()) {}
    HandlerMemory memory;  // outlives the acceptor and the timer, which give back what their steps hold
    Acceptor acceptor;
    Timer retry;
    std::atomic<bool> lost{false};  // no memory was left to wait for the next connection
    // On the listener's strand: the number of the accept that waits now. One the watcher
    // replaced still takes its connection in, but leaves the waiting to the newer one.
    uint64_t turn = 0;
  };
  // An exception left one of the library's own steps, where no guard of ours sees it: the step's
  // handler is gone with it, and if that was a listener's accept, nothing waits for connections
  // any more. The watcher then has every listener wait again.
  std::atomic<bool> escaped{false};
  std::vector<std::unique_ptr<Listener>> listeners;
  // Connections past their step's time are closed by one sweep a few times a second, not by
  // a timer per read and write: arming and cancelling one for each step cost more than
  // answering a short call.
  HandlerMemory sweepMemory;
  Timer sweep{asio::make_strand(io)};
  std::chrono::milliseconds sweepEvery{1000};
  bool sweepOff = false;  // on the sweep's strand
  std::atomic<bool> sweepLost{false};  // no memory was left to arm the sweep's timer
  std::vector<std::shared_ptr<Session>> stopList;  // the stop's, with room for every connection
  std::vector<std::unique_ptr<Runner>> loop;  // the loop's own threads
  SpareThreads spares{io, escaped};
  std::thread watcher;
  Turns turns{io};

  // Starts the threads and has the bound listeners listen; throws, leaving nothing running.
  void Start(const TimeLimits& limits);
  // Answers what was received and joins every thread.
  void Stop();

 private:
  void Sweep();
  // What a failed allocation left undone in the loop, tried again from the watcher.
  void Recover();
  void RunLoop(Runner& runner);
  void Watch();
  void Accept(Listener& listener);
  void RefusePending(Listener& listener);
  // Takes an accepted connection in, or closes it when over a cap.
  void Admit(Socket socket);
  // Takes in the connections the system has already accepted for us, then stops listening:
  // their clients may have sent a whole request.
  void CloseListeners();
};

}  // namespace vx::platform::http
