#include "support/fake_vendor_library.h"

#include <unistd.h>

#include <sstream>
#include <stdexcept>

#include "platform/vendor_library.h"
#include "support/paths.h"
#include "support/test_support.h"

namespace vx::test {

FakeVendorLibrary::FakeVendorLibrary(const std::string& windowsName, const std::string& source,
                                     const std::string& folder, const std::vector<std::string>& omit)
    : path_(folder + "/" + platform::VendorLibraryFileName(windowsName)) {
  const std::string dir = VX_SOURCE_DIR + "/tests/support/fake_vendor/";
  std::vector<std::string> argv = {"cc", "-shared", "-fPIC", "-O0", "-pthread", "-Wall", "-o", path_,
                                   dir + "fake_vendor.c", dir + source};
  for (const auto& f : omit) argv.push_back("-DFV_OMIT_" + f);
  const RunResult r = Run(argv);
  if (r.ExitCode != 0) throw std::runtime_error("building " + path_ + " failed:\n" + r.Err);
}

void FakeVendorLibrary::Script(const std::string& text) const { WriteFile(path_ + ".script", text); }

std::vector<std::string> FakeVendorLibrary::TakeCalls() const {
  std::vector<std::string> calls;
  const std::string log = path_ + ".calls";
  if (!FileExists(log)) return calls;
  std::istringstream in(ReadFile(log));
  for (std::string line; std::getline(in, line);) calls.push_back(line);
  ::unlink(log.c_str());
  return calls;
}

}  // namespace vx::test
