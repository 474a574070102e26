#pragma once
// The connections: each one's session, and what the sessions share (their registry, their
// turns to run a call, the memory budget, the server's settings).
//
// Promises to the other parts:
// - Every step of a session runs on its connection's strand and catches what it throws: a
//   failed allocation is answered 503, anything else closes the connection, and the loop's
//   thread goes on. A session unregisters itself as it goes.
// - A session's pending step holds the session, and the session's handler memory outlives its
//   stream: a step still pending when the loop shuts down is destroyed with the loop, gives its
//   block back and lets the session go, which unregisters from the Sessions that outlive it.
// - During a stop a session never waits for its peer: it serves what it has received in full
//   and closes otherwise (Stop), so every connection ends in a bounded number of steps.
// - At most kThreads calls run at once (Turns); further ones wait in their order and are
//   refused, as the service stops, when the stop's grace is nearly over (RefuseQueued).
// - While the memory reserve is given back no call starts: it waits in reserveWaiting, up to
//   kReserveWait (a second), for whoever holds the reserve again to wake it (ReserveHeld), and
//   is answered 503 for memory after that, or at once during a stop.
// The Sessions and Turns must outlive the loop; the loop's threads must have entered a Runner.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "platform/http/limits.h"
#include "platform/http/loop_types.h"
#include "platform/http/memory_budget.h"
#include "platform/http/memory_reserve.h"

namespace vx::platform::http {

class Session;

// The calls' turns: at most kThreads run at once; further ones wait here in their order.
struct Turns {
  explicit Turns(asio::io_context& loop) : io(loop) {}
  // On the session's strand, once its request is read in full.
  void Call(const std::shared_ptr<Session>& session);
  void RunCall(const std::shared_ptr<Session>& session);
  void StartQueued();
  // Refuses the calls waiting for their turn (during a stop); whether there were none.
  bool RefuseQueued();

  asio::io_context& io;
  std::atomic<uint64_t> callsStarted{0};
  std::atomic<int> running{0};
  std::mutex queueMutex;
  std::deque<std::shared_ptr<Session>> queued;  // guarded by queueMutex
  std::atomic<size_t> queuedCount{0};
};

// What the sessions share. Its registry outlives every session, which unregisters in its
// destructor.
struct Sessions {
  explicit Sessions(Turns& callTurns) : turns(callTurns) {}

  std::mutex m;
  std::condition_variable cv;
  std::unordered_set<Session*> all;  // guarded by m
  std::map<asio::ip::address, int> perPeer;  // guarded by m
  std::atomic<bool> stopping{false};
  int port = 0;  // the bound port, set before the first request can arrive
  TimeLimits limits;
  MemoryBudget budget{stopping};
  RoomWaiters reserveWaiting;  // calls read in full, waiting for the memory reserve
  GiveBack giveBack;
  Turns& turns;

  void Unregister(Session* s, const asio::ip::address& peer);
  // A session for an accepted connection, not taken in yet. It takes the socket only once it
  // is made: should that throw std::bad_alloc, the socket is still the caller's, open, for the
  // refusal to be written to it.
  std::shared_ptr<Session> Open(Socket& socket, const asio::ip::address& peer);
  // Its first step, posted to its strand (throws std::bad_alloc).
  static void Start(const std::shared_ptr<Session>& session);
  // The reserve is held again: the calls waiting for it start.
  void ReserveHeld() { reserveWaiting.WakeAll(); }
  // The sweep's: closes the connections past their step's time.
  void ExpireLate();
  // The stop's: tells every connection to stop (`force`: to close), gathering them into
  // `list`, whose room was made beforehand; nothing here allocates.
  void StopAll(bool force, std::vector<std::shared_ptr<Session>>& list);
};

}  // namespace vx::platform::http
