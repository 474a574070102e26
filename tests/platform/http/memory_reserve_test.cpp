// The memory reserve is taken again only where twice its size is left beside it, and once the
// pressure is over it is as much as leaves the calls twice as much. Each case runs in a child
// of its own under a cap on the address space, since the reserve is the process's.
#include "platform/http/memory_reserve.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <new>
#include <string>

#include "support/address_space.h"
#include "support/test_support.h"

#include "platform/memoria_livre.h"
#include "platform/xml_room.h"

namespace vx::platform::http {
namespace {

constexpr size_t kKiB = 1024;

// The reserve's size as the rule gives it, for `room` bytes of free address space: the whole
// reserve where three times it fits; else the largest of its halves (down to 256 KiB) whose
// triple fits, or none, under pressure as once it is over.
size_t Expected(size_t room, bool whatFits) {
  if (!whatFits && room >= 3 * MemoryReserve::kSize) return MemoryReserve::kSize;
  for (size_t size = MemoryReserve::kSize / 2; size >= 256 * kKiB; size /= 2)
    if (room >= 3 * size) return size;
  return 0;
}

// In a child: installs the reserve, has the first failed allocation give it back, caps the
// address space at `room` above what is mapped, and takes it again. Exit 0 when the held size
// is the expected one, 1 + what went wrong otherwise.
// `fromCall`: taken as a call that ends takes it, rather than at the watcher's look; the same rule.
int Child(size_t room, bool whatFits, bool fromCall = false) {
  // The XML rooms and the C library's freed memory the tests before kept go first: they would
  // be room the cap does not count.
  XmlRoom::ReleaseIdle();
  DevolveMemoriaLivre();
  MemoryReserve::Install();
  if (MemoryReserve::Held() != MemoryReserve::kSize) return 2;
  std::get_new_handler()();  // what the runtime does on its first failed allocation
  if (!MemoryReserve::Short() || MemoryReserve::Held() != 0) return 3;
  rlimit cap{static_cast<rlim_t>(test::AddressSpaceKiB()) * kKiB + room, RLIM_INFINITY};
  if (::setrlimit(RLIMIT_AS, &cap) != 0) return 4;
  if (whatFits) MemoryReserve::TakeWhatFits();
  else if (fromCall) MemoryReserve::TakeFromCall();
  else MemoryReserve::Take();
  if (MemoryReserve::Held() != Expected(room, whatFits)) return 5;
  // Once held, or once the pressure is over with none to be had, calls are served again.
  if (MemoryReserve::Short() != (!whatFits && Expected(room, whatFits) == 0)) return 6;
  return 0;
}

TEST(HttpMemoryReserve, TakenAgainOnlyWithTwiceItsSizeBesideIt) {
  const size_t mib = kKiB * kKiB;
  struct Case {
    size_t room;
    bool whatFits;
    bool fromCall = false;
  };
  // Around three times the reserve, and the halves' thresholds, under pressure and once it is over.
  const Case cases[] = {{10 * mib, false},       {11 * mib + 512 * kKiB, false}, {12 * mib + 512 * kKiB, false},
                        {20 * mib, false},       {5 * mib + 512 * kKiB, false},  {2 * mib + 512 * kKiB, false},
                        {512 * kKiB, false},     {10 * mib, true},               {5 * mib + 512 * kKiB, true},
                        {2 * mib + 512 * kKiB, true}, {512 * kKiB, true},
                        {12 * mib + 512 * kKiB, false, true}, {5 * mib + 512 * kKiB, false, true},
                        {512 * kKiB, false, true}};
  for (const Case& c : cases) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(Child(c.room, c.whatFits, c.fromCall));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "room " << c.room / kKiB << " KiB, " << (c.whatFits ? "what fits" : c.fromCall ? "from a call" : "whole")
                                      << ": expected " << Expected(c.room, c.whatFits) / kKiB << " KiB held";
  }
}

// In a process of its own, where nothing has yet looked at the XML rooms kept: the reserve
// installed, the address space capped and the heap filled, then an allocation that fails. The
// failure handler is then the first to look at the rooms kept, with nothing to allocate from.
// Exit 0 once the handler returns or refuses.
int FirstFailureOfAProcess() {
  MemoryReserve::Install();
  if (!test::FillHeapUnderCap(2 * kKiB * kKiB, 0, 256, (size_t{16} << 20) / 256)) return 2;
  // What the runtime does on a failed allocation (the sanitizer's runtime ends the process
  // instead, so the handler is called as the C++ runtime calls it).
  try {
    std::get_new_handler()();
  } catch (const std::bad_alloc&) {
  }
  return 0;
}

// The handler a failed allocation calls must not need memory to make what it looks at: a
// first failure that found the heap full called the handler back into that making, and the
// service's call hung for good with every other call behind it.
TEST(HttpMemoryReserve, TheFirstFailedAllocationOfAProcessIsAnsweredWithTheHeapFull) {
  const char* const kFilho = "VX_TESTE_PRIMEIRA_FALHA";
  if (std::getenv(kFilho)) ::_exit(FirstFailureOfAProcess());
  const char* asan = std::getenv("ASAN_OPTIONS");
  test::Child filho({"/proc/self/exe", "--gtest_filter=HttpMemoryReserve.TheFirstFailedAllocationOfAProcess*"},
                    {{kFilho, "1"}, {"ASAN_OPTIONS", std::string(asan ? asan : "") + ":allocator_may_return_null=1"}});
  EXPECT_EQ(filho.Wait(std::chrono::seconds(20)), 0) << filho.Ended() << "\n" << filho.Err();
}

}  // namespace
}  // namespace vx::platform::http
