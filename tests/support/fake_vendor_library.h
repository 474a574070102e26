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
  // The library `pronta` built, copied into `folder` under the same file name (no new build).
  FakeVendorLibrary(const FakeVendorLibrary& pronta, const std::string& folder);
  const std::string& Path() const { return path_; }
  // From now on each script is a queue script (fake_vendor.h): its lines answer the calls
  // made after it was written.
  void Fila() const;
  // Replaces the script: lines "Function result [text]".
  void Script(const std::string& text) const;
  // The calls so far, "Function(arguments)" each, and forgets them.
  std::vector<std::string> TakeCalls() const;

 private:
  std::string path_;
};

// The arguments of one function's calls among TakeCalls()'s, oldest first.
inline std::vector<std::string> ArgumentosDe(const std::vector<std::string>& pChamadas, const std::string& pFuncao) {
  std::vector<std::string> r;
  for (const auto& c : pChamadas)
    if (c.starts_with(pFuncao + "(")) r.push_back(c.substr(pFuncao.size() + 1, c.size() - pFuncao.size() - 2));
  return r;
}

}  // namespace vx::test
