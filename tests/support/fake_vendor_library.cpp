#include "support/fake_vendor_library.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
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
  // Each name becomes a define for both C sources: "Abre" gives -DFV_OMIT_Abre.
  for (const auto& f : omit) argv.push_back("-DFV_OMIT_" + f);
  const RunResult r = Run(argv);
  if (r.ExitCode != 0) throw std::runtime_error("building " + path_ + " failed:\n" + r.Err);
}

FakeVendorLibrary::FakeVendorLibrary(const FakeVendorLibrary& pronta, const std::string& folder)
    : path_(folder + "/" + pronta.path_.substr(pronta.path_.rfind('/') + 1)) {
  // Only the library file is copied, not the script or call log beside it. The folder must differ
  // from that of pronta, because copy_file throws when both paths are the same file.
  std::filesystem::copy_file(pronta.path_, path_, std::filesystem::copy_options::overwrite_existing);
}

void FakeVendorLibrary::Fila() const { WriteFile(path_ + ".fila", ""); }

void FakeVendorLibrary::Script(const std::string& text) const { WriteFile(path_ + ".script", text); }

std::vector<std::string> FakeVendorLibrary::TakeCalls() const {
  std::vector<std::string> calls;
  // Read and emptied under the lock the library takes to log a call: a call made meanwhile is
  // logged after it, for the next take.
  const int fd = ::open((path_ + ".calls").c_str(), O_RDWR | O_CLOEXEC);
  // A log that cannot be opened, such as one not created yet, counts as no calls.
  if (fd < 0) return calls;
  ::flock(fd, LOCK_EX);
  std::string text;
  char buf[8192];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
  // When the file cannot be emptied its lines stay there, so they are dropped here; otherwise the
  // next take would return them a second time.
  if (::ftruncate(fd, 0) != 0) text.clear();
  ::flock(fd, LOCK_UN);
  ::close(fd);
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) calls.push_back(line);
  return calls;
}

}  // namespace vx::test
