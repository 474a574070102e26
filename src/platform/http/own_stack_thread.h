#pragma once
// A thread on a stack of its own.
//
// Promises to the other parts: the stack is mapped when the thread starts and unmapped when it
// is joined, so a thread's address space goes back to the system with it (the C library would
// keep it for the next thread); a thread is never left running unowned (destroying a joinable
// one ends the process, as std::thread does). ThreadStackSize() is what a new thread's stack
// takes, for whoever must know whether one fits.
#include <pthread.h>

#include <cstddef>
#include <functional>

namespace vx::platform::http {

// What a new thread's stack takes of the address space.
size_t ThreadStackSize();

// A thread on a stack of its own, given back to the system when the thread is joined. The C
// library keeps the stacks of ended threads for new ones (up to 40 MiB of them), which under a
// cap on the address space is room the calls after a burst of long ones could not have.
class OwnStackThread {
 public:
  OwnStackThread() = default;
  OwnStackThread(const OwnStackThread&) = delete;
  OwnStackThread& operator=(const OwnStackThread&) = delete;
  ~OwnStackThread();
  // Throws std::system_error when the stack or the thread cannot be had.
  void Start(std::function<void()> body);
  void Join();
  // Whether a stack is mapped now (from Start until Join). For tests and diagnostics.
  bool Mapped() const { return map_ != nullptr; }

 private:
  static void* Run(void* self);
  void Unmap();
  std::function<void()> body_;
  pthread_t id_{};
  void* map_ = nullptr;
  size_t size_ = 0;
  bool joinable_ = false;
};

}  // namespace vx::platform::http
