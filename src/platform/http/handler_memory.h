#pragma once
// The memory of a connection's (or a listener's, or the sweep's) asynchronous steps, and the
// block each loop thread keeps for its strands.
//
// Promises to the other parts:
// - A step whose handler is wrapped by InMemory takes its operation, and the hand-over of its
//   finished handler to the strand, from the owner's HandlerMemory, so that hand-over never
//   fails for want of memory; larger or further steps fall back to the heap, where a failure
//   reaches the caller that starts the step.
// - The owner declares its HandlerMemory before the I/O objects whose steps use it: a step
//   still pending when the object closes, or when the loop shuts down, gives its block back
//   to memory that is still there. HandlerMemory never frees what it does not hold.
// - ThreadBlock::Keep, called at the end of each step, leaves the loop thread the block the
//   I/O library takes for a strand's own scheduling; MakeSpare and FreeSpare bracket a loop
//   thread's life.
#include <array>
#include <atomic>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace vx::platform::http {

// Room for the asynchronous steps of one connection (or listener, or the sweep). The library
// makes an operation for each step, and another to hand its finished handler to the strand;
// made on the heap, a failure of the second could reach no one: it would leave the library's
// loop with the handler, and the connection would close without an answer (or the listener
// would stop taking connections). Taken from here, the hand-over takes the block the step's
// operation has just given back. Steps larger than a block, or more than the blocks at once,
// fall back to the heap (a failure when a step starts reaches its caller, which refuses).
class HandlerMemory {
 public:
  static constexpr size_t kBlock = 1024;  // a step's operation with its handlers, several times over
  static constexpr size_t kBlocks = 4;    // a step, its hand-over, a refusal's write and a hand-over from a call

  void* Allocate(size_t size) {
    if (size <= kBlock)
      for (Block& b : blocks_) {
        bool free = false;
        if (b.used.compare_exchange_strong(free, true, std::memory_order_acquire)) return b.data;
      }
    return ::operator new(size);
  }
  void Deallocate(void* p) {
    for (Block& b : blocks_)
      if (p == b.data) return b.used.store(false, std::memory_order_release);
    ::operator delete(p);
  }
  // The blocks taken now. For tests and diagnostics.
  size_t InUse() const {
    size_t n = 0;
    for (const Block& b : blocks_) n += b.used.load() ? 1 : 0;
    return n;
  }

 private:
  struct Block {
    alignas(std::max_align_t) unsigned char data[kBlock];
    std::atomic<bool> used{false};
  };
  std::array<Block, kBlocks> blocks_;
};

template <class T>
struct HandlerAllocator {
  using value_type = T;
  HandlerMemory* memory;
  explicit HandlerAllocator(HandlerMemory& m) noexcept : memory(&m) {}
  template <class U>
  HandlerAllocator(const HandlerAllocator<U>& other) noexcept : memory(other.memory) {}
  T* allocate(size_t n) { return static_cast<T*>(memory->Allocate(n * sizeof(T))); }
  void deallocate(T* p, size_t) noexcept { memory->Deallocate(p); }
  template <class U>
  bool operator==(const HandlerAllocator<U>& other) const noexcept {
    return memory == other.memory;
  }
};

// A handler whose steps take their memory from a HandlerMemory.
template <class F>
class WithMemory {
 public:
  using allocator_type = HandlerAllocator<char>;
  WithMemory(HandlerMemory& memory, F f) : memory_(&memory), f_(std::move(f)) {}
  allocator_type get_allocator() const noexcept { return allocator_type(*memory_); }
  template <class... Args>
  void operator()(Args&&... args) {
    f_(std::forward<Args>(args)...);
  }

 private:
  HandlerMemory* memory_;
  F f_;
};

template <class F>
WithMemory<std::decay_t<F>> InMemory(HandlerMemory& memory, F&& f) {
  return WithMemory<std::decay_t<F>>(memory, std::forward<F>(f));
}

// A strand schedules itself on the loop again after running its handlers, from a destructor,
// and when it takes a handler in while idle: the operation for that comes from the block each
// loop thread keeps for reuse, or from the heap when the thread has none, where a failure ends
// the process (in the destructor) or leaves the strand locked with its handlers (a connection
// that never hears from the server again). So a block is left there after each of our steps:
// one made now, or, when memory has run out, the spare the thread made while it was there.
class ThreadBlock {
 public:
  static void Keep();
  // Made as a loop thread starts, let go as it ends.
  static void MakeSpare();
  static void FreeSpare();

 private:
  static constexpr size_t kSize = 1020;  // the largest block a thread keeps; many times what is asked
};

}  // namespace vx::platform::http
