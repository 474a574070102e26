#include "platform/http/handler_memory.h"

#include <boost/asio/detail/thread_context.hpp>
#include <boost/asio/detail/thread_info_base.hpp>

namespace vx::platform::http {

namespace {
// A plain pointer, not an object with a destructor: the first use of such a thread-local on a
// thread registers its destructor with the C library, which allocates, and a failure there
// ends the process (a spare loop thread is made when memory may have run out).
thread_local void* tSpareBlock = nullptr;
}  // namespace

void ThreadBlock::Keep() {
  namespace detail = boost::asio::detail;
  using Info = detail::thread_info_base;
  Info* thread = detail::thread_context::thread_call_stack::top();
  if (!thread) return;
  try {
    // Takes the thread's block when it is as large, or makes one; and puts it back.
    void* block = Info::allocate(Info::default_tag(), thread, kSize);
    Info::deallocate(Info::default_tag(), thread, block, kSize);
  } catch (...) {
    // The thread has no block now.
    if (void* block = std::exchange(tSpareBlock, nullptr)) Info::deallocate(Info::default_tag(), thread, block, kSize);
  }
  MakeSpare();
}

void ThreadBlock::MakeSpare() {
  if (tSpareBlock) return;
  try {
    tSpareBlock = boost::asio::detail::thread_info_base::allocate(boost::asio::detail::thread_info_base::default_tag(), nullptr, kSize);
  } catch (...) {
  }
}

void ThreadBlock::FreeSpare() { ::operator delete(std::exchange(tSpareBlock, nullptr)); }

}  // namespace vx::platform::http
