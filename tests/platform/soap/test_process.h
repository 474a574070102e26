#pragma once
// Temporary folders and outside programs for the tests.
#include <string>
#include <vector>

namespace vx::platform::soap::soaptest {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::string& content) const;

 private:
  std::string path_;
};

struct ProgramResult {
  int ExitCode = -1;   // -1 when it could not start, was killed or timed out
  std::string Output;  // standard output and error together
};

// Runs the program directly (no shell) with the given arguments, in `dir`, without
// proxy settings in its environment; kills it after `timeoutSeconds`.
ProgramResult RunProgram(const std::vector<std::string>& argv, const std::string& dir, int timeoutSeconds = 60);

}  // namespace vx::platform::soap::soaptest
