#pragma once
// The HTTP front's numbers: what every part of it is held to. The front (HttpServerBridge)
// publishes them; the parts below it take them from here, so that no part has to see the
// front to know them.
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace vx::platform::http {

using Clock = std::chrono::steady_clock;
// The deadline of a connection whose call is running.
inline constexpr int64_t kNever = INT64_MAX;

// How long a connection may take at each step before it is closed. They are kept to
// within a fraction of the shortest one, not to the millisecond.
struct TimeLimits {
  std::chrono::milliseconds Header{10000};  // to receive a new connection's first request head
  std::chrono::milliseconds Body{60000};    // to receive a body (16 MiB from a slow link), or a turn to
                                            // receive it while the memory budget is taken
  std::chrono::milliseconds Idle{15000};    // a kept connection waiting for (the head of) its next request
  std::chrono::milliseconds Write{60000};   // a client that does not read its answer
};

inline constexpr int kThreads = 32;  // calls running at once
// Larger bodies, in any transfer form, are answered 413. The largest request of the
// interfaces is a POS transaction document carried as a text parameter, which libxml2
// takes up to 10 MB: a 990-item note's document with every item field filled is 8.6 MB,
// 11 MB once escaped in the envelope. 16 MiB holds that with room, and no more.
inline constexpr size_t kMaxBody = 16u << 20;
// Larger request heads (request line and fields) are answered 431. Clients send well
// under 1 KiB.
inline constexpr size_t kMaxHeader = 8u << 10;
// What the requests in flight may take together, from the head read to the answer sent:
// each weighs kBodyWeight times its body (the body, the parse's text, the decoded value
// and the answer) and kNodeWeight for each node of its envelope, and a document the call
// parses again from its parameters adds its own weight (call_memory.h). Beyond it a request waits
// for its turn without being read (up to its body time), then is answered 503; a call
// whose nodes do not fit is answered 503 at once. Measured (bench_large_body), a call
// takes less than its weight, so eight of the largest at once stay under the budget
// above the idle service.
inline constexpr size_t kMemoryBudget = 256u << 20;
inline constexpr size_t kBodyWeight = 4;
inline constexpr size_t kNodeWeight = 384;  // a parsed node and its text take about 340 bytes
// Part of the budget only bodies under 1 MiB may take, so that a few large calls never
// hold up the everyday small ones.
inline constexpr size_t kSmallBody = 1u << 20;
inline constexpr size_t kSmallReserve = 32u << 20;
// After a refusal written before the request was read in full (413, 503 for memory), what the
// client still sends is read and dropped, so that it sees the refusal instead of a reset: for
// as long as it keeps sending, up to the body time (or this, if longer), and the connection is
// closed once it pauses this long. A large body from a slow link, or to a busy service, takes
// far longer than one pause.
inline constexpr std::chrono::seconds kDrainPause{2};
inline constexpr int kMaxConnections = 4096;  // beyond these, new connections are closed at once
inline constexpr int kMaxPerPeer = 1024;      // a POS station opens a handful; this stops one peer taking all
inline constexpr std::chrono::seconds kStopGrace{4};
// A call read in full while the memory reserve is given back waits this long for it to be held
// again (the calls running end and give back what they took, or a part of it is room enough),
// then is answered 503 for memory: a POS under pressure gets an answer it can act on at once,
// never a wait of many seconds in which no call at all is answered.
inline constexpr std::chrono::seconds kReserveWait{1};  // calls received before a stop are answered within this

}  // namespace vx::platform::http
