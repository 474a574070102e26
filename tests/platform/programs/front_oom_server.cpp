// The HTTP front as a server process whose address space is nearly used up, for the test
// that a failed allocation is answered 503 and the service goes on
// (HttpFrontOutOfMemory, which starts this program).
//
// The allocation operators are replaced by ones over malloc that throw std::bad_alloc, as
// the C++ library's do: under AddressSanitizer the sanitizer's own operator new ends the
// process when memory runs out, whatever its options say, while its malloc can return null
// (allocator_may_return_null=1). This program alone carries the replacement, so every other
// test program keeps the sanitizer's checks of new and delete.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include "platform/soap/http_server_bridge.h"
#include "platform/soap/soap_test_service.h"

void* operator new(std::size_t n) {
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

long StatusKiB(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size());
  return -1;
}

}  // namespace

// argv[1], argv[2]: the pipe to write the port to and the one to wait on before stopping.
int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const int toParent = std::atoi(argv[1]);
  const int fromParent = std::atoi(argv[2]);
  vx::platform::soap::soaptest::RegisterSoapTeste();
  vx::platform::soap::HttpServerBridge bridge(0);
  bridge.Activate();
  rlimit lim{};
  getrlimit(RLIMIT_AS, &lim);
  const rlim_t unlimited = lim.rlim_cur;
  lim.rlim_cur = static_cast<rlim_t>(StatusKiB("VmSize:") + 8 * 1024) * 1024;
  if (setrlimit(RLIMIT_AS, &lim) != 0) return 3;
  const int port = bridge.Port();
  if (write(toParent, &port, sizeof port) != static_cast<ssize_t>(sizeof port)) return 4;
  char go;
  (void)!read(fromParent, &go, 1);
  lim.rlim_cur = unlimited;
  setrlimit(RLIMIT_AS, &lim);
  bridge.Deactivate();
  return 0;
}
