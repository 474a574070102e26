/*
 * Gives tests a scratch folder and runs outside programs in a folder they choose. RunProgram sends
 * the child's output to a log file there, polls until it exits or the deadline passes, then reads
 * the log back. With a file instead of a pipe, a child that writes a lot does not block waiting
 * for a reader.
 */
#include "platform/soap/test_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace vx::platform::soap::soaptest {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vx-soap-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so pattern holds the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error_code, a removal that fails does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempDir::Write(const std::string& name, const std::string& content) const {
  std::ofstream(File(name), std::ios::binary) << content;
}

ProgramResult RunProgram(const std::vector<std::string>& argv, const std::string& dir, int timeoutSeconds) {
  ProgramResult result;
  std::string log = dir + "/.program-output";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Must follow the open: standard error copies whatever descriptor 1 is at that moment.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);

  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (strncasecmp(*e, "http_proxy=", 11) != 0 && strncasecmp(*e, "https_proxy=", 12) != 0 &&
        strncasecmp(*e, "all_proxy=", 10) != 0)
      env.emplace_back(*e);
  env.emplace_back("NO_PROXY=127.0.0.1,localhost");
  std::vector<char*> envp, args;
  // The pointers refer into env, so env must be complete before this loop.
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> argCopy = argv;
  for (auto& a : argCopy) args.push_back(a.data());
  args.push_back(nullptr);

  pid_t pid = 0;
  // Does not search PATH, so argv[0] has to be a path to the program.
  int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    result.Output = "could not start " + argv[0];
    return result;
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  int status = 0;
  for (;;) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Reaps the killed child; the -1 below then keeps ExitCode at its default.
      waitpid(pid, &status, 0);
      result.Output = "timed out\n";
      status = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  result.Output += text.str();
  if (status != -1 && WIFEXITED(status)) result.ExitCode = WEXITSTATUS(status);
  return result;
}

}  // namespace vx::platform::soap::soaptest
