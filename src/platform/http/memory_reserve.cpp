#include "platform/http/memory_reserve.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <cstdlib>
#include <mutex>
#include <new>

#include "platform/http/limits.h"
#include "platform/memoria_livre.h"
#include "platform/xml_room.h"

namespace vx::platform::http {

namespace {

std::mutex& ReserveMutex() {
  static std::mutex m;
  return m;
}
std::atomic<void*> reserveBlock{nullptr};
std::atomic<size_t> reserveSize{0};
std::atomic<bool> reserveInstalled{false};
Clock::time_point reserveLastTrim{};  // the watcher's alone
// The block and its size change together: calls that end take the reserve again from many
// threads at once, and a size stored by one beside the block another kept would have the
// give-back unmap the wrong length (another mapping's pages with it).
std::mutex& KeepMutex() {
  static std::mutex m;
  return m;
}

}  // namespace

void MemoryReserve::Install() {
  std::lock_guard lock(ReserveMutex());
  if (reserveInstalled) return;
  reserveInstalled = true;
  // Fixed, so that the C library does not raise them on its own: once a large block (a body
  // of many MiB) was freed, it would serve blocks below that size from its heap and keep up
  // to twice as much freed at the heap's top, where the reserve could never be taken again
  // under a cap on the address space, and the server would refuse every call for good.
  // Large blocks are mapped, and given back when freed; the heap's freed top goes back soon.
  mallopt(M_MMAP_THRESHOLD, kMapFrom);
  mallopt(M_TRIM_THRESHOLD, kTrimFrom);
  // Two heaps for every thread: the main one and one more, both made before any cap. The C
  // library otherwise makes a heap of its own for each new thread (up to eight per core),
  // each reserving 64 MiB of the address space that it keeps for the process's life: the
  // server's threads made under a cap, or the spares a held loop is lent, would take all of a
  // cap's room for good, and no note would fit again once the pressure was over. The main
  // heap alone is worse under a cap: what it maps when its break cannot grow is never given
  // back. Each thread keeps its own cache of small blocks, so the heaps' locks are taken for
  // the larger ones only. An operator's MALLOC_ARENA_MAX stands.
  if (!std::getenv("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, kArenas);
  Take();
  std::set_new_handler(&OnFailure);
}

bool MemoryReserve::RoomFor(size_t bytes) {
  const size_t probe = bytes + 2 * kSize;
  void* p = ::mmap(nullptr, probe, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED && XmlRoom::ReleaseIdle())
    p = ::mmap(nullptr, probe, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) return false;
  ::munmap(p, probe);
  return true;
}

void MemoryReserve::Take() {
  if (reserveBlock.load()) return;
  void* p = TakeWithRoomBeside(kSize);
  if (!p && XmlRoom::ReleaseIdle()) p = TakeWithRoomBeside(kSize);
  if (!p && Clock::now() - reserveLastTrim >= std::chrono::milliseconds(100)) {
    reserveLastTrim = Clock::now();
    DevolveMemoriaLivre();
    p = TakeWithRoomBeside(kSize);
  }
  if (p) return Keep(p, kSize);
  // Under a cap a few MiB above the service, the whole reserve with its room beside it may not
  // be there again for as long as calls keep coming, and no call would start meanwhile: a
  // smaller one, with twice its size beside it too, ends the shortage as soon as that room is.
  TakeAHalf();
}

void MemoryReserve::TakeFromCall() {
  if (!Short() || reserveBlock.load()) return;
  if (void* p = TakeWithRoomBeside(kSize)) return Keep(p, kSize);
  TakeAHalf();
}

bool MemoryReserve::TakeAHalf() {
  for (size_t size = kSize / 2; size >= kLeast; size /= 2) {
    if (void* p = TakeWithRoomBeside(size)) {
      Keep(p, size);
      return true;
    }
  }
  return false;
}

void MemoryReserve::TakeWhatFits() {
  if (reserveBlock.load()) return;
  XmlRoom::ReleaseIdle();  // the XML rooms kept for the next work go first
  if (!TakeAHalf()) short_ = false;
}

size_t MemoryReserve::Held() { return reserveBlock.load() ? reserveSize.load() : 0; }

// `size` of address space, taken only when twice as much more is there too.
void* MemoryReserve::TakeWithRoomBeside(size_t size) {
  void* p = ::mmap(nullptr, 3 * size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  ::munmap(static_cast<char*>(p) + size, 2 * size);
  return p;
}

void MemoryReserve::Keep(void* p, size_t size) {
  {
    std::lock_guard lock(KeepMutex());
    if (!reserveBlock.load()) {
      reserveSize.store(size);
      reserveBlock.store(p);
      short_ = false;
      return;
    }
  }
  ::munmap(p, size);  // another took it meanwhile
}

void MemoryReserve::OnFailure() {
  if (XmlRoom::ReleaseIdle()) return;  // the allocation is tried again
  void* p = nullptr;
  size_t size = 0;
  {
    std::lock_guard lock(KeepMutex());  // allocates nothing
    p = reserveBlock.exchange(nullptr);
    size = reserveSize.load();
    if (p) short_ = true;
  }
  if (p) {
    ::munmap(p, size);
    return;  // the allocation is tried again
  }
  throw std::bad_alloc();
}

void GiveBack::AfterLargeCall() {
  rlimit cap{};
  if (MemoryReserve::Short() || ::getrlimit(RLIMIT_AS, &cap) != 0 || cap.rlim_cur != RLIM_INFINITY)
    return DevolveMemoriaLivre();
  owed_.store(true, std::memory_order_relaxed);
}

void GiveBack::Quiet() {
  if (owed_.exchange(false)) DevolveMemoriaLivre();
}

}  // namespace vx::platform::http
