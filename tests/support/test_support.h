#pragma once
// Small helpers shared by the test programs: temporary folders, child processes,
// loopback ports, files, environment and current folder put back, and error messages.
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/exception.h"
#include "support/escala_tempo.h"

namespace vx::test {

// The text between the first `a` and the next `b`; empty when either is missing.
inline std::string Entre(const std::string& s, const std::string& a, const std::string& b) {
  auto i = s.find(a);
  if (i == std::string::npos) return {};
  i += a.size();
  const auto j = s.find(b, i);
  return j == std::string::npos ? std::string() : s.substr(i, j - i);
}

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
// The lines of a device log without their "-- dd/mm hh:nn:ss:zzz " stamp.
std::vector<std::string> LogEntries(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);
bool FileExists(const std::string& path);
// Every regular file below the folder, read and joined ("" when the folder is missing).
std::string ReadTree(const std::string& folder);
// What the program folder's Logs hold, back in UTF-8 from the log files' Windows-1252.
std::string ReadLogs(const std::string& programFolder);
// pTexto as an entry of the service log carries it: its line breaks written escaped ("\\r",
// "\\n"), the entry one line.
inline std::string ComoNoLog(std::string_view pTexto) {
  std::string s;
  for (char c : pTexto) s += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
  return s;
}

// CPU seconds spent so far by the calling thread, or by every thread of the process. A bound
// on work measured this way holds on a loaded machine, where wall-clock time does not.
double ThreadCpuSeconds();
double ProcessCpuSeconds();

// fork() once every other thread of the process is asleep (for a few seconds at most), for a
// child that goes on without exec. A thread caught in the middle of an allocation leaves the
// child's allocator locked for good: the sanitizer's allocator takes no lock around fork(), so
// a child forked while a test's server was still starting its threads hung in its first
// allocation.
pid_t ForkTranquilo();

// Whether the program carries the sanitizers' run-time (the sanitizer build: the test code is
// compiled alike in both builds, the modules and the link differ).
bool Sanitizado();

// An environment variable's number, pPadrao where it is unset or empty (a generated test's
// lengths, samples and seed).
int AmbienteInt(const char* pNome, int pPadrao);

// Sets (or, with nullptr, removes) an environment variable and puts the old state back.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, const char* value);
  ScopedEnv(std::string name, const std::string& value) : ScopedEnv(std::move(name), value.c_str()) {}
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// Makes the folder current and goes back to the previous one.
class ScopedCwd {
 public:
  explicit ScopedCwd(const std::string& dir);
  ~ScopedCwd();
  ScopedCwd(const ScopedCwd&) = delete;
  ScopedCwd& operator=(const ScopedCwd&) = delete;

 private:
  std::string old_;
};

// The message of the error f raises, or "(no error)". Only errors of class E are caught:
// any other escapes and fails the test.
template <class E = platform::Exception, class F>
std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e.what();
  }
  return "(no error)";
}

// The waits below are hang guards: each ends as soon as what it waits for happens, and its
// bound stretches with the run's time scale (escala_tempo.h), so a slow but correct run on a
// busy machine under the sanitizers is never failed by it. A caller gives the bound an idle
// machine needs, never one already stretched.

// Polls a condition every 20 ms until it holds; false when the bound passes first.
template <class F>
bool WaitUntil(F&& condition, std::chrono::milliseconds hangGuard) {
  const auto limit = std::chrono::steady_clock::now() + Escalado(hangGuard);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// A TCP port on 127.0.0.1 that nobody listens on right now, for a listener of the test's own.
// No other test process gets it while this one runs, nor does the kernel for a port 0 or an
// outgoing connection.
int FreePort();
// The claim on a fixed port (the service's default) that every test process of the machine
// shares with FreePort's, held until this goes: another run of the suite on this machine (two
// clean clones side by side) waits for its turn here rather than find this one's listener.
class PortaFixaReservada {
 public:
  explicit PortaFixaReservada(int pPorta);
  ~PortaFixaReservada();
  PortaFixaReservada(const PortaFixaReservada&) = delete;
  PortaFixaReservada& operator=(const PortaFixaReservada&) = delete;

 private:
  int fd_ = -1;
};
// A port on 127.0.0.1 that refuses every connection for as long as this lives: bound and never
// listening, so no other test running beside this one can start listening there.
class PortaRecusada {
 public:
  PortaRecusada();
  ~PortaRecusada();
  PortaRecusada(const PortaRecusada&) = delete;
  PortaRecusada& operator=(const PortaRecusada&) = delete;
  int Porta() const { return porta_; }

 private:
  int fd_ = -1;
  int porta_ = 0;
};
// Waits until something accepts connections on 127.0.0.1:port.
bool WaitForPort(int port, std::chrono::milliseconds timeout);
// How long a service process may take to start listening, to stop or to run a short command
// on a busy machine under the sanitizers; the waits end as soon as it does, and stretch it
// with the time scale.
inline constexpr std::chrono::seconds kEsperaProcesso{60};
// The bound of a tool a test runs to prepare or to check its data independently (openssl
// making keys, jq, md5sum, a Python reference model): no timing is under test there, only a
// hang is guarded against, so it allows for a machine so busy the tool gets a sliver of a core.
inline constexpr std::chrono::minutes kLimiteFerramenta{5};

struct RunResult {
  int ExitCode = -1;  // -1: killed by a signal or timed out
  std::string Out, Err;
};
// Runs a program without a shell and waits for it (killed after the stretched timeout). Children
// never use a proxy, since every peer of the tests is on loopback.
RunResult Run(const std::vector<std::string>& argv, std::chrono::milliseconds timeout = std::chrono::seconds(60),
              const std::map<std::string, std::string>& env = {}, const std::string& cwd = "",
              const std::string& stdinText = "");

// Whether two files hold the same bytes, read a piece at a time: the programs compared are
// large in the sanitizer build, and reading them whole cost the tests most of their time.
::testing::AssertionResult SameFileContent(const std::string& a, const std::string& b);

// Puts a copy of the file at `to`: a hard link where both are on one file system (the programs
// are large in the sanitizer build), a copy otherwise.
void LinkOrCopy(const std::string& from, const std::string& to);

// jq's verdict on a JSON text: success when `jq -e filter` gives true.
::testing::AssertionResult JqTrue(const std::string& json, const std::string& filter);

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
  // Waits for the exit; returns the exit code, or -1 on a signal or time-out (the stretched
  // bound; then killed).
  int Wait(std::chrono::milliseconds timeout);
  std::string Out() const;
  std::string Err() const;
  // How it ended, for a failure's reader: "running", "exited with N" or "killed by signal N (name)".
  std::string Ended();

 private:
  TempDir dir_;  // first: the output paths below live in it
  pid_t pid_ = -1;
  int status_ = -1;
  bool done_ = false;
  std::string outPath_, errPath_;
};

}  // namespace vx::test
