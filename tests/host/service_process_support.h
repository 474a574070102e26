#pragma once
// The service as a process for the host tests: a program folder of its own (the executable
// beside its ini and Logs/), started without a display and with its own runtime folder.
#include <signal.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace vx::host::testing {

struct ProgramFolder {
  test::TempDir dir;
  test::TempDir runtime;  // isolates the single-instance lock from other tests
  std::string exe;

  explicit ProgramFolder(const std::string& ini = "") {
    exe = dir / "vexoll-wslocal";
    test::LinkOrCopy(VX_EXECUTABLE, exe);
    if (!ini.empty()) test::WriteFile(dir / "VexollWSLocal.ini", ini);
  }
  std::map<std::string, std::string> Env() const { return {{"XDG_RUNTIME_DIR", runtime.Path()}, {"DISPLAY", ""}}; }
  std::unique_ptr<test::Child> Start(const std::string& arg = "") const {
    std::vector<std::string> argv{exe};
    if (!arg.empty()) argv.push_back(arg);
    return std::make_unique<test::Child>(argv, Env(), "/");
  }
  // Today's log file of that name.
  std::string TodaysLog(const std::string& name = "vexoll-wslocal.log") const {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char rel[32];
    std::strftime(rel, sizeof rel, "Logs/%Y/%m/%d/", &tm);
    return test::ReadFile(dir / (rel + name));
  }
};

// The service on a free loopback port; asked to stop (SIGTERM) when the object goes.
struct RunningService {
  ProgramFolder folder;
  int port = test::FreePort();
  std::unique_ptr<test::Child> child;

  explicit RunningService(const std::string& extraIni = "") {
    Ini(extraIni);
    child = folder.Start();
  }
  ~RunningService() {
    child->Signal(SIGTERM);
    child->Wait(std::chrono::seconds(10));
  }
  RunningService(const RunningService&) = delete;
  RunningService& operator=(const RunningService&) = delete;

  // Rewrites the ini: the port, no beta version, then `extra`.
  void Ini(const std::string& extra) {
    test::WriteFile(folder.dir / "VexollWSLocal.ini",
                    "[WebService]\nporta=" + std::to_string(port) + "\n[Geral]\nversao_beta=0\n" + extra);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
  std::string TodaysLog(const std::string& name) const { return folder.TodaysLog(name); }
};

}  // namespace vx::host::testing
