#pragma once
// Fake vendor libraries: the C sources in support/fake_vendor built, by the test that needs
// them, into a shared library under the file name the product loads. The library logs each
// call with its arguments and answers from a script file (see fake_vendor/fake_vendor.h).
#include <string>
#include <vector>

namespace vx::test {

class FakeVendorLibrary {
 public:
  // Builds support/fake_vendor/<source> into `folder` as the library the program loads for
  // `windowsName`; the functions in `omit` are left out.
  FakeVendorLibrary(const std::string& windowsName, const std::string& source, const std::string& folder,
                    const std::vector<std::string>& omit = {});
  const std::string& Path() const { return path_; }
  // Replaces the script: lines "Function result [text]".
  void Script(const std::string& text) const;
  // The calls so far, "Function(arguments)" each, and forgets them.
  std::vector<std::string> TakeCalls() const;

 private:
  std::string path_;
};

}  // namespace vx::test
