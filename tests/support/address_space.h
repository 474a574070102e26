#pragma once
// What the process has mapped of its address space, for tests that cap it or watch it given back.
#include <fstream>
#include <string>

namespace vx::test {

inline long AddressSpaceKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmSize:", 0) == 0) return std::stol(line.substr(7));
  return -1;
}

}  // namespace vx::test
