/*
 * Runs a function on a pthread whose stack the object maps itself. Start maps the stack and
 * creates the thread, which enters through Run; Join waits for it to end and only then unmaps. The
 * object must stay alive meanwhile, since the thread reaches body_ through its address.
 */
#include "platform/http/own_stack_thread.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <system_error>
#include <utility>

namespace vx::platform::http {

size_t ThreadStackSize() {
  static const size_t size = [] {
    rlimit lim{};
    if (getrlimit(RLIMIT_STACK, &lim) != 0 || lim.rlim_cur == RLIM_INFINITY) return size_t{8} << 20;
    return static_cast<size_t>(lim.rlim_cur);
  }();
  return size;
}

OwnStackThread::~OwnStackThread() {
  if (joinable_) std::terminate();  // as std::thread: never left running unowned
  Unmap();
}

void OwnStackThread::Start(std::function<void()> body) {
  body_ = std::move(body);
  const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  // One page more than the stack, for the guard: 8 MiB with 4 KiB pages maps 8196 KiB.
  size_ = ThreadStackSize() + page;
  void* p = ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (p == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "thread stack");
  map_ = p;
  ::mprotect(map_, page, PROT_NONE);  // the guard below the stack
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstack(&attr, static_cast<char*>(map_) + page, size_ - page);
  const int rc = ::pthread_create(&id_, &attr, &OwnStackThread::Run, this);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    Unmap();
    throw std::system_error(rc, std::generic_category(), "thread");
  }
  // Set only once the thread exists, so after a failed first Start the destructor does not end the
  // process.
  joinable_ = true;
}

void OwnStackThread::Join() {
  if (!joinable_) return;
  ::pthread_join(id_, nullptr);
  joinable_ = false;
  Unmap();
}

void* OwnStackThread::Run(void* self) {
  static_cast<OwnStackThread*>(self)->body_();
  return nullptr;
}

void OwnStackThread::Unmap() {
  // Cleared as it is unmapped, so the destructor's call after Join does nothing.
  if (map_) ::munmap(std::exchange(map_, nullptr), size_);
}

}  // namespace vx::platform::http
