#pragma once
// The memory reserve and the hand-back of what large calls freed.
//
// Promises to the other parts:
// - Install() is made once, before the server's threads: it fixes the C library's large-block
//   and heap settings, takes the reserve, and makes the first failed allocation of the C++
//   runtime give the reserve back and try again instead of ending the process.
// - Short() is true from that give-back until the reserve is held again; no new call starts
//   while it is (the session has it wait for the reserve, a second at most, then refuses it 503).
// - The reserve is taken (Take, TakeWhatFits) only where twice its size is left beside it, so
//   that holding it never leaves the calls without room; RoomFor keeps a new thread's stack
//   from taking that room as well.
// - GiveBack hands what a large call freed back to the system: at once under an address-space
//   cap or short of memory, otherwise once the calls stop for kQuiet.
// Nothing here knows the loop, the sessions or the front.
#include <atomic>
#include <chrono>
#include <cstddef>

namespace vx::platform::http {

// Room kept aside in the address space for when it runs out. Some allocations cannot fail
// without ending the process (the I/O library makes a few where it does not let an error
// through), so the first failed allocation of the C++ runtime gives this room back and is
// tried again; from then on new calls wait until the room, or a part of it, can be taken
// again, which the watcher tries at each look (and are refused 503 should that take longer
// than kReserveWait). Address space only: nothing of it is ever touched.
class MemoryReserve {
 public:
  static constexpr size_t kSize = 4u << 20;  // many times what the runtime's small allocations take
  static constexpr size_t kLeast = 256u << 10;  // the smallest reserve that still takes those

  static void Install();
  // Whether the room was given back and not taken again yet.
  static bool Short() { return short_.load(std::memory_order_relaxed); }
  // Whether the address space has room for `bytes` more and the reserve besides (a new
  // thread's stack must not take the room the reserve needs to be taken again).
  static bool RoomFor(size_t bytes);
  // Takes the room again when it was given back and the address space has it, with twice as
  // much left beside it for the calls: a reserve that took the last room there is would make
  // every call fail, give it back, and be taken again at the next look, for good. What the C
  // library keeps freed is given back first when that is what holds it. Where the whole room
  // does not fit so, the largest of its halves (down to kLeast) that does is taken, so that
  // calls start again as soon as the process has room for them.
  static void Take();
  // As Take, from any thread and without giving back what the C library keeps freed: for a
  // call that has just given back what it took, or one that finds the room given back, so
  // that the calls waiting start as soon as the room is there, not at the watcher's next look
  // (which a busy machine may delay past their wait).
  static void TakeFromCall();
  // With no call in flight the pressure is over, yet what the pressure made for good (the C
  // library's room for a thread's allocations, a heap kept by a block still in use) may hold
  // the address space the reserve had: the reserve is then as much of it as leaves the calls
  // twice as much, or none, and calls are served again rather than refused for good.
  static void TakeWhatFits();
  // The size of the room held now; 0 when it is given back. For tests and diagnostics.
  static size_t Held();

 private:
  static constexpr int kMapFrom = 1 << 20;
  static constexpr int kTrimFrom = 4 << 20;
  static constexpr int kArenas = 2;
  static void* TakeWithRoomBeside(size_t size);
  // The largest half of the reserve down to kLeast that fits with twice its size beside it.
  static bool TakeAHalf();
  static void Keep(void* p, size_t size);
  static void OnFailure();
  static inline std::atomic<bool> short_{false};
};

// What a large call freed goes back to the system once the calls stop coming for a moment
// (kQuiet, seen by the watcher): handed back after each, the next large note faulted it all
// in again, about a third of its time. Under an address-space cap, or short of memory, it goes
// back at once: the next call may need that room.
class GiveBack {
 public:
  static constexpr auto kQuiet = std::chrono::milliseconds(100);
  // After a call that took or freed much.
  void AfterLargeCall();
  // The watcher's, once no call has started or run for kQuiet: hands back what is owed.
  void Quiet();

 private:
  std::atomic<bool> owed_{false};
};

}  // namespace vx::platform::http
