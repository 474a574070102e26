#pragma once
// What the process has mapped of its address space, for tests that cap it or watch it given back.
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace vx::test {

inline long AddressSpaceKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmSize:", 0) == 0) return std::stol(line.substr(7));
  return -1;
}

// For a child that is about to meet memory running short: caps the address space at what is
// mapped plus pRoom, fills the heap with blocks of pBlock bytes, then frees every other one of
// the last pHoles blocks, holes that do not merge into one larger block. At most pMost blocks,
// several times what the cap leaves: the heap is full well before (the sanitizer's heap, which
// the cap does not bound the same way, stops there). The blocks, and the list of them, are never
// given back (the list's own room, freed, would be room under the cap); false when the cap could
// not be set.
inline bool FillHeapUnderCap(size_t pRoom, size_t pHoles, size_t pBlock, size_t pMost = size_t{1} << 15) {
  std::vector<void*>& blocks = *new std::vector<void*>();
  blocks.reserve(pMost);
  rlimit cap{static_cast<rlim_t>(AddressSpaceKiB()) * 1024 + pRoom, RLIM_INFINITY};
  if (::setrlimit(RLIMIT_AS, &cap) != 0) return false;
  while (blocks.size() < blocks.capacity())
    if (void* p = std::malloc(pBlock)) blocks.push_back(p);
    else break;
  for (size_t i = 0; i < pHoles && 2 * i < blocks.size(); ++i) std::free(blocks[blocks.size() - 1 - 2 * i]);
  return true;
}

}  // namespace vx::test
