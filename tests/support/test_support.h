#pragma once
// Small helpers shared by the test programs: temporary folders, child processes,
// loopback ports and files.
#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace vx::test {

// A fresh folder under /tmp, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);
bool FileExists(const std::string& path);

// A TCP port on 127.0.0.1 that nobody listens on right now.
int FreePort();
// Waits until something accepts connections on 127.0.0.1:port.
bool WaitForPort(int port, std::chrono::milliseconds timeout);

struct RunResult {
  int ExitCode = -1;  // -1: killed by a signal or timed out
  std::string Out, Err;
};
// Runs a program without a shell and waits for it (killed after the timeout). Children
// never use a proxy, since every peer of the tests is on loopback.
RunResult Run(const std::vector<std::string>& argv, std::chrono::milliseconds timeout = std::chrono::seconds(60),
              const std::map<std::string, std::string>& env = {}, const std::string& cwd = "",
              const std::string& stdinText = "");

// A child process in the background; killed (SIGKILL) when the object goes unless waited for.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {},
        const std::string& cwd = "");
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  pid_t Pid() const { return pid_; }
  bool Running();
  void Signal(int sig);
  // Waits for the exit; returns the exit code, or -1 on a signal or time-out (then killed).
  int Wait(std::chrono::milliseconds timeout);
  std::string Out() const;
  std::string Err() const;

 private:
  TempDir dir_;  // first: the output paths below live in it
  pid_t pid_ = -1;
  int status_ = -1;
  bool done_ = false;
  std::string outPath_, errPath_;
};

}  // namespace vx::test
