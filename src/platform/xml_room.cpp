#include "platform/xml_room.h"

#include <libxml/xmlerror.h>
#include <libxml/xmlmemory.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <tuple>
#include <utility>

#include "platform/memoria_livre.h"
#include "platform/parada.h"
#include "platform/soap/call_memory.h"

namespace vx::platform {

// A block of the room starts with its size class. Up to 1 KiB the classes go by 16 bytes (a
// parsed node and its short texts waste little), then by powers of two. Blocks given back are
// kept in their class's list and taken again first, so work that makes and drops many small
// things runs in little room.
struct XmlRoom::Arena {
  static constexpr size_t kHeader = 16;  // keeps the blocks aligned as malloc's are
  static constexpr size_t kStep = 16;
  static constexpr unsigned kFine = 64;  // classes 0..63: (k + 1) * 16 bytes, up to 1 KiB
  static constexpr unsigned kClasses = kFine + 40;

  static size_t Bytes(unsigned k) { return k < kFine ? (k + 1) * kStep : size_t{2048} << (k - kFine); }
  static unsigned ClassFor(size_t bytes) {
    if (bytes <= kFine * kStep) return static_cast<unsigned>((bytes + kStep - 1) / kStep - 1);
    unsigned k = kFine;
    while (Bytes(k) < bytes) ++k;
    return k;
  }

  char* base = nullptr;
  size_t size = 0;    // what the work may take
  size_t mapped = 0;  // what was mapped for it (at least size); 0 for a room of the heap's
  pthread_t owner{};
  size_t used = 0;   // of the room, blocks given back included
  size_t inUse = 0;  // bytes of the blocks held now
  size_t peak = 0;
  size_t live = 0;  // blocks held now
  size_t overflows = 0;
  bool kept = false;  // ended with blocks still held: stays for good, and holds nothing up
  std::array<void*, kClasses> freed{};

  bool Owns(const void* p) const {
    const char* c = static_cast<const char*>(p);
    return c >= base && c < base + size;
  }
  static unsigned& ClassOf(void* block) { return *static_cast<unsigned*>(block); }

  void* Allocate(size_t n) {
    if (n > size) return nullptr;
    const unsigned k = ClassFor(n + kHeader);
    if (k >= kClasses) return nullptr;
    const size_t bytes = Bytes(k);
    void* block = freed[k];
    if (block) {
      freed[k] = *reinterpret_cast<void**>(static_cast<char*>(block) + kHeader);
    } else {
      if (size - used < bytes) return nullptr;
      block = base + used;
      used += bytes;
    }
    ClassOf(block) = k;
    ++live;
    inUse += bytes;
    if (inUse > peak) peak = inUse;
    return static_cast<char*>(block) + kHeader;
  }
  void Free(void* p) {
    void* block = static_cast<char*>(p) - kHeader;
    const unsigned k = ClassOf(block);
    *reinterpret_cast<void**>(p) = freed[k];
    freed[k] = block;
    --live;
    inUse -= Bytes(k);
  }
  size_t Capacity(void* p) const { return Bytes(ClassOf(static_cast<char*>(p) - kHeader)) - kHeader; }
};

namespace {

thread_local XmlRoom::Arena* tArena = nullptr;
// An allocation of libxml2 that failed on this thread since the last look: libxml2 goes on
// after many of them and reports what followed (a buffer it could not grow reads as a
// document that ends early), so its own errors cannot tell that memory ran short.
thread_local bool tFalhou = false;

thread_local size_t tDoHeap = 0;
thread_local size_t tRecusar = 0;

// The test seam's countdown, on what goes to the heap.
bool Recusada() {
  ++tDoHeap;
  return tRecusar != 0 && --tRecusar == 0;
}

template <class T>
T* Noted(T* p) {
  if (!p) tFalhou = true;
  return p;
}

// Rooms given back are kept mapped, a few, for the next work of any thread: a fresh mapping's
// pages fault in one at a time as the work first touches them, and unmapping it flushes the
// address translations, which together cost more than a short read's own work (on a
// paravirtualized machine each fault is several microseconds). Only small rooms are kept, a few
// MiB of the address space in all, and all of them are given back as soon as the address space
// runs short (a mapping, an allocation or a new thread that finds no room), so under a cap they
// hold nothing another call needs.
class IdleRooms {
 public:
  static constexpr size_t kKept = 16;
  static constexpr size_t kLargestKept = size_t{4} << 20;
  static constexpr size_t kKeptBytes = size_t{8} << 20;  // of the address space, all kept together
  static constexpr size_t kGrain = size_t{64} << 10;  // rooms of close sizes share a mapping

  // The smallest kept mapping of at least `bytes`, taken out of the pool, or none.
  std::pair<char*, size_t> Take(size_t bytes) {
    std::lock_guard lock(mutex_);
    size_t best = kKept;
    for (size_t i = 0; i < count_; ++i)
      if (rooms_[i].second >= bytes && (best == kKept || rooms_[i].second < rooms_[best].second)) best = i;
    if (best == kKept) return {nullptr, 0};
    const auto room = rooms_[best];
    rooms_[best] = rooms_[--count_];
    kept_ -= room.second;
    return room;
  }
  // Keeps the mapping for the next work, or unmaps it (too large, or the pool is full).
  void GiveBack(char* base, size_t size) {
    {
      std::lock_guard lock(mutex_);
      if (size <= kLargestKept && count_ < kKept && kept_ + size <= kKeptBytes) {
        rooms_[count_++] = {base, size};
        kept_ += size;
        return;
      }
    }
    ::munmap(base, size);
  }
  // Unmaps every kept mapping; whether there was any.
  bool Release() {
    std::array<std::pair<char*, size_t>, kKept> rooms;
    size_t count = 0;
    {
      std::lock_guard lock(mutex_);
      rooms = rooms_;
      count = std::exchange(count_, 0);
      kept_ = 0;
    }
    for (size_t i = 0; i < count; ++i) ::munmap(rooms[i].first, rooms[i].second);
    return count > 0;
  }
  // What a new mapping for `bytes` is: rounded up when it may be kept.
  static size_t MappingFor(size_t bytes) {
    if (bytes > kLargestKept) return bytes;
    return (bytes + kGrain - 1) / kGrain * kGrain;
  }

 private:
  std::mutex mutex_;
  std::array<std::pair<char*, size_t>, kKept> rooms_{};
  size_t count_ = 0;
  size_t kept_ = 0;  // bytes mapped by the rooms kept
};

// Made before any code runs and never destroyed: a room may be given back by a thread that
// ends after the process's static objects, and the handler of a failed allocation gives the
// rooms kept back, so their first use must not allocate (under a cap with the heap full it
// called that handler back into its own making, and the call hung).
union IdleHolder {
  constexpr IdleHolder() : rooms() {}
  ~IdleHolder() {}
  IdleRooms rooms;
};
constinit IdleHolder gIdle;

IdleRooms& Idle() { return gIdle.rooms; }

// Every room alive, of any thread, and those kept for good: a pointer of one is never handed
// to the C library's free; it goes back to its room when the room's thread lets it go.
// A slot holds the room's bounds beside it: another thread's room is looked at through them,
// and reached only when the block is its own (a room with a block held is never given back).
struct Slot {
  std::atomic<char*> base{nullptr};
  std::atomic<size_t> size{0};
  std::atomic<XmlRoom::Arena*> arena{nullptr};
};
constexpr size_t kSlots = 256;
std::array<Slot, kSlots> gSlots;
std::atomic<size_t> gSlotsUsed{0};  // slots looked at: those below it
std::mutex gSlotsMutex;

XmlRoom::Arena* RoomOf(const void* p) {
  if (XmlRoom::Arena* a = tArena; a && a->Owns(p)) return a;
  const char* c = static_cast<const char*>(p);
  const size_t n = gSlotsUsed.load(std::memory_order_acquire);
  for (size_t i = 0; i < n; ++i) {
    Slot& s = gSlots[i];
    char* base = s.base.load(std::memory_order_acquire);
    if (!base) continue;
    const size_t size = s.size.load(std::memory_order_acquire);
    XmlRoom::Arena* a = s.arena.load(std::memory_order_acquire);
    // Read again: the slot was not given to another room meanwhile.
    if (s.base.load(std::memory_order_acquire) != base) continue;
    if (c >= base && c < base + size) return a;
  }
  return nullptr;
}

bool Mine(const XmlRoom::Arena* a) { return pthread_equal(a->owner, pthread_self()); }

// The address space left under a cap is shared by the calls in turn: a room that finds none
// waits for one to be given back (or for what other work frees), within a bound, rather than
// being refused while the calls beside it are about to end. A thread that holds a room already
// never waits for another: two such threads could each hold what the other waits for.
constexpr auto kOlhaDeNovo = std::chrono::milliseconds(20);  // what other work frees wakes no one
std::mutex gEsperaMutex;
std::condition_variable gEspera;

// Whether a room made on this thread is alive (its slot still held).
bool TemSalaNaThread() {
  std::lock_guard lock(gSlotsMutex);
  const size_t n = gSlotsUsed.load(std::memory_order_acquire);
  for (size_t i = 0; i < n; ++i) {
    XmlRoom::Arena* a = gSlots[i].arena.load(std::memory_order_acquire);
    // A room kept for good (what it made outlived its work, as a compiled schema) is given back
    // to no one: its thread waits for others' rooms as one without it.
    if (a && gSlots[i].base.load(std::memory_order_acquire) && Mine(a) && !a->kept) return true;
  }
  return false;
}

// What the C library keeps freed at its heap's top holds address space a room cannot take:
// given back before a room waits for it, at most every so often (it walks the whole heap).
bool DevolveMemoriaDoHeap() {
  static std::atomic<std::int64_t> ultima{0};
  const std::int64_t agora = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count();
  std::int64_t antes = ultima.load(std::memory_order_relaxed);
  if (agora - antes < 100 || !ultima.compare_exchange_strong(antes, agora)) return false;
  DevolveMemoriaLivre();
  return true;
}

void SalaDevolvida() {
  { std::lock_guard lock(gEsperaMutex); }
  gEspera.notify_all();
}

void* Malloc(size_t n) {
  if (XmlRoom::Arena* a = tArena) {
    if (void* p = a->Allocate(n)) return p;
    ++a->overflows;
  }
  if (Recusada()) return Noted<void>(nullptr);
  void* p = std::malloc(n);
  if (!p && Idle().Release()) p = std::malloc(n);
  return Noted(p);
}

void Free(void* p) {
  if (!p) return;
  if (XmlRoom::Arena* a = RoomOf(p)) {
    // Another thread's block is left where it is: the room then stays for good.
    if (Mine(a)) a->Free(p);
    return;
  }
  std::free(p);
}

void* Realloc(void* p, size_t n) {
  if (!p) return Malloc(n);
  if (XmlRoom::Arena* a = RoomOf(p)) {
    if (!Mine(a)) return Noted<void>(nullptr);  // not this thread's to grow
    const size_t had = a->Capacity(p);
    if (n <= had) return p;
    void* q = Malloc(n);
    if (!q) return nullptr;  // the old block stays, as realloc leaves it (the failure is noted)
    std::memcpy(q, p, had);
    a->Free(p);
    return q;
  }
  void* q = Recusada() ? nullptr : std::realloc(p, n);
  // The failure stands (noted); what follows finds the rooms kept given back.
  if (!q && n) Idle().Release();
  return Noted(q);
}

char* Strdup(const char* s) {
  const size_t n = std::strlen(s) + 1;
  auto* p = static_cast<char*>(Malloc(n));
  if (p) std::memcpy(p, s, n);
  return p;
}

}  // namespace

bool XmlRoom::ReleaseIdle() { return Idle().Release(); }

bool EsperaPorMemoriaXml(std::chrono::steady_clock::time_point pAte) {
  if (std::chrono::steady_clock::now() >= pAte || ParadaPedida() || TemSalaNaThread()) return false;
  rlimit teto{};
  if (::getrlimit(RLIMIT_AS, &teto) != 0 || teto.rlim_cur == RLIM_INFINITY) return false;
  Idle().Release();
  if (!DevolveMemoriaDoHeap()) {
    std::unique_lock lock(gEsperaMutex);
    gEspera.wait_for(lock, kOlhaDeNovo);
  }
  return true;
}

size_t RefuseXmlAllocationForTesting(size_t pNth) {
  tRecusar = pNth;
  return std::exchange(tDoHeap, 0);
}

bool XmlAllocationFailed() { return tFalhou; }
void ForgetXmlAllocationFailure() { tFalhou = false; }

void XmlRoom::Install() {
  static std::once_flag once;
  std::call_once(once, [] { xmlMemSetup(Free, Malloc, Realloc, Strdup); });
}

XmlRoom::XmlRoom(size_t pBytes) : FArena(nullptr) {
  Install();
  auto sem = [] {
    return soap::ECallMemory("Memória insuficiente no serviço para executar a operação; tente novamente.");
  };
  auto arena = std::make_unique<Arena>();
  auto [base, mapped] = Idle().Take(pBytes);
  if (!base) {
    // Address space only: the pages are touched as the work uses them. Where no mapping is to
    // be had, the room is taken from what the heap holds free: under a cap that is address
    // space already taken (a heap that cannot shrink, or one of those reserved whole for the
    // threads' allocations), which no mapping could use.
    const auto take = [&] {
      mapped = IdleRooms::MappingFor(pBytes);
      void* p = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
      if (p == MAP_FAILED && Idle().Release())
        p = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
      if (p != MAP_FAILED) return static_cast<char*>(p);
      mapped = 0;
      return HeapDaBibliotecaC() ? static_cast<char*>(std::malloc(pBytes)) : nullptr;
    };
    base = take();
    if (!base && DevolveMemoriaDoHeap()) base = take();
    if (!base && !TemSalaNaThread()) {
      const auto fim = std::chrono::steady_clock::now() + kEsperaPorMemoriaXml;
      std::unique_lock lock(gEsperaMutex);
      while (!base && std::chrono::steady_clock::now() < fim && !ParadaPedida()) {
        gEspera.wait_for(lock, kOlhaDeNovo);
        lock.unlock();
        std::tie(base, mapped) = Idle().Take(pBytes);
        if (!base) base = take();
        if (!base && DevolveMemoriaDoHeap()) base = take();
        lock.lock();
      }
    }
    if (!base) throw sem();
  }
  arena->base = base;
  arena->size = pBytes;
  arena->mapped = mapped;
  arena->owner = pthread_self();
  std::lock_guard lock(gSlotsMutex);
  size_t i = 0;
  while (i < kSlots && gSlots[i].base.load()) ++i;
  if (i == kSlots) {
    if (mapped) Idle().GiveBack(base, mapped);
    else std::free(base);
    throw sem();
  }
  FArena = arena.release();
  gSlots[i].arena.store(FArena, std::memory_order_release);
  gSlots[i].size.store(pBytes, std::memory_order_release);
  gSlots[i].base.store(FArena->base, std::memory_order_release);
  if (gSlotsUsed.load() <= i) gSlotsUsed.store(i + 1, std::memory_order_release);
}

XmlRoom::~XmlRoom() {
  if (FArena->live != 0) {  // something made here outlived the work: the room stays (and so does its slot)
    FArena->kept = true;
    return;
  }
  {
    std::lock_guard lock(gSlotsMutex);
    for (auto& s : gSlots)
      if (s.arena.load() == FArena && s.base.load() == FArena->base) {
        s.base.store(nullptr, std::memory_order_release);
        s.arena.store(nullptr, std::memory_order_release);
      }
  }
  if (FArena->mapped) Idle().GiveBack(FArena->base, FArena->mapped);
  else std::free(FArena->base);
  delete FArena;
  SalaDevolvida();
}

size_t XmlRoom::Peak() const { return FArena->peak; }
size_t XmlRoom::Overflows() const { return FArena->overflows; }

XmlRoom::Inside::Inside(XmlRoom& pRoom) : FBefore(tArena) { tArena = pRoom.FArena; }

XmlRoom::Inside::~Inside() {
  // The thread's last error may have been written in the room: it goes before the room may.
  xmlResetLastError();
  tArena = FBefore;
}

}  // namespace vx::platform
