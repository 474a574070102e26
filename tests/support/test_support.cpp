#include "support/test_support.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/prctl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/text_encoding.h"

extern char** environ;

namespace vx::test {

TempDir::TempDir() {
  char tmpl[] = "/tmp/vexoll-test.XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

bool FileExists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

std::string ReadTree(const std::string& folder) {
  std::string all;
  if (std::filesystem::exists(folder))
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
      if (e.is_regular_file()) all += ReadFile(e.path().string());
  return all;
}

std::string ReadLogs(const std::string& programFolder) {
  return platform::AnsiToUtf8(ReadTree(programFolder + "/Logs"));
}

static double CpuSeconds(clockid_t clock) {
  timespec t{};
  ::clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double ThreadCpuSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }
double ProcessCpuSeconds() { return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID); }

namespace {

// Whether every thread but the caller is sleeping (or stopped, or gone): none is running, so
// none holds a lock it took while running.
bool OutrasThreadsDormem() {
  const std::string eu = std::to_string(::syscall(SYS_gettid));
  std::error_code ec;
  for (const auto& t : std::filesystem::directory_iterator("/proc/self/task", ec)) {
    const std::string tid = t.path().filename().string();
    if (tid == eu) continue;
    std::ifstream in(t.path() / "stat");
    std::string stat;
    std::getline(in, stat);
    // "<tid> (<name>) <state> ...": the name may hold anything, so the state follows the last ')'.
    const size_t fim = stat.rfind(')');
    if (fim == std::string::npos || fim + 2 >= stat.size()) continue;  // gone meanwhile
    const char estado = stat[fim + 2];
    if (estado != 'S' && estado != 'T' && estado != 't' && estado != 'Z' && estado != 'X') return false;
  }
  return true;
}

}  // namespace

bool Sanitizado() { return ::dlsym(RTLD_DEFAULT, "__asan_init") != nullptr; }

int AmbienteInt(const char* pNome, int pPadrao) {
  const char* v = std::getenv(pNome);
  return v && *v ? std::atoi(v) : pPadrao;
}

pid_t ForkTranquilo() {
  const auto limite = std::chrono::steady_clock::now() + Escalado(std::chrono::seconds(5));
  // Twice in a row a little apart: a thread between two waits is seen running by one look.
  for (int seguidas = 0; std::chrono::steady_clock::now() < limite;) {
    seguidas = OutrasThreadsDormem() ? seguidas + 1 : 0;
    if (seguidas == 2) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return ::fork();
}

ScopedEnv::ScopedEnv(std::string name, const char* value) : name_(std::move(name)) {
  if (const char* old = std::getenv(name_.c_str())) old_ = old;
  if (value)
    ::setenv(name_.c_str(), value, 1);
  else
    ::unsetenv(name_.c_str());
}

ScopedEnv::~ScopedEnv() {
  if (old_)
    ::setenv(name_.c_str(), old_->c_str(), 1);
  else
    ::unsetenv(name_.c_str());
}

ScopedCwd::ScopedCwd(const std::string& dir) : old_(std::filesystem::current_path().string()) {
  std::filesystem::current_path(dir);
}

ScopedCwd::~ScopedCwd() {
  std::error_code ec;
  std::filesystem::current_path(old_, ec);
}

namespace {

// The lowest port of the kernel's own range for port 0 and outgoing connections (32768 by
// default).
int EphemeralLow() {
  std::ifstream f("/proc/sys/net/ipv4/ip_local_port_range");
  int baixo = 32768;
  f >> baixo;
  return baixo;
}

int KernelPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

bool Bindable(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // As the listeners under test bind: a connection of an earlier test left in TIME_WAIT does not
  // keep them out.
  int um = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

namespace {

// The claims on ports: a file of each port's number, locked by the process that holds it.
const std::string& PastaDasPortas() {
  static const std::string pasta = [] {
    const std::string p = "/tmp/vexoll-test-portas";
    ::mkdir(p.c_str(), 01777);
    ::chmod(p.c_str(), 01777);
    return p;
  }();
  return pasta;
}

}  // namespace

PortaFixaReservada::PortaFixaReservada(int pPorta)
    : fd_(::open((PastaDasPortas() + "/" + std::to_string(pPorta)).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666)) {
  if (fd_ < 0 || ::flock(fd_, LOCK_EX) != 0)
    throw std::runtime_error("no claim on port " + std::to_string(pPorta) + ": " + std::strerror(errno));
}

PortaFixaReservada::~PortaFixaReservada() { ::close(fd_); }

int FreePort() {
  // A port the kernel hands out for port 0 or an outgoing connection may be taken by any suite
  // running beside this one before the test's listener binds it. Ports are taken below that
  // range instead, and claimed across the test processes by a lock on a file of the port's
  // number, held until this process ends (the last few hundred of its ports). A machine whose
  // range leaves too few below it gets the kernel's port, as before.
  static std::mutex mutex;
  static std::deque<int> claimed;
  static unsigned next = static_cast<unsigned>(::getpid()) * 7919u + static_cast<unsigned>(std::time(nullptr));
  const std::string& pasta = PastaDasPortas();
  std::lock_guard<std::mutex> lock(mutex);
  const int alto = std::min(EphemeralLow(), 65536) - 1;
  const int baixo = std::max(10000, alto - 12000);
  const int tamanho = alto - baixo + 1;
  if (tamanho < 1000) return KernelPort();
  for (int tentativa = 0; tentativa < tamanho; ++tentativa) {
    const int port = baixo + static_cast<int>(next++ % static_cast<unsigned>(tamanho));
    const int fd = ::open((pasta + "/" + std::to_string(port)).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !Bindable(port)) {
      ::close(fd);
      continue;
    }
    claimed.push_back(fd);
    if (claimed.size() > 300) {
      ::close(claimed.front());
      claimed.pop_front();
    }
    return port;
  }
  throw std::runtime_error("no free port below the kernel's ephemeral range");
}

PortaRecusada::PortaRecusada() {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
    throw std::runtime_error(std::string("no port to hold: ") + std::strerror(errno));
  socklen_t len = sizeof a;
  ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
  porta_ = ntohs(a.sin_port);
}

PortaRecusada::~PortaRecusada() {
  if (fd_ >= 0) ::close(fd_);
}

bool WaitForPort(int port, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + Escalado(timeout);
  while (std::chrono::steady_clock::now() < end) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    if (ok) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

namespace {

// The program's path as execvp would find it, looked up before forking.
std::string ResolveProgram(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/local/bin:/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return name;
}

// Everything the child needs is prepared before fork(): in a threaded process the child
// may only make async-signal-safe calls until it execs (no allocation, no setenv).
pid_t Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
            const std::string& cwd, const std::string& out, const std::string& err, const std::string& in) {
  std::map<std::string, std::string> vars;
  for (char** e = environ; *e; ++e) {
    std::string kv(*e);
    auto eq = kv.find('=');
    if (eq != std::string::npos) vars[kv.substr(0, eq)] = kv.substr(eq + 1);
  }
  // Loopback calls must never go through a proxy the machine may have configured.
  for (const char* name : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
    vars.erase(name);
  vars["NO_PROXY"] = vars["no_proxy"] = "127.0.0.1,localhost";
  for (auto& [k, v] : env) vars[k] = v;
  std::vector<std::string> envText;
  for (auto& [k, v] : vars) envText.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (auto& kv : envText) envp.push_back(kv.data());
  envp.push_back(nullptr);
  std::vector<std::string> args(argv);
  std::vector<char*> argp;
  for (auto& a : args) argp.push_back(a.data());
  argp.push_back(nullptr);
  const std::string program = ResolveProgram(argv.at(0));
  const std::string input = in.empty() ? "/dev/null" : in;
  const pid_t parent = ::getpid();

  pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::setpgid(0, 0);
  // A child outlives no test: it dies with the test program.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) ::_exit(125);
  int fi = ::open(input.c_str(), O_RDONLY);
  int fo = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  int fe = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(fi, 0);
  ::dup2(fo, 1);
  ::dup2(fe, 2);
  if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(126);
  ::execve(program.c_str(), argp.data(), envp.data());
  ::_exit(127);
}

// Waits on the child's exit itself (a pidfd becomes readable when it ends), so a busy machine
// costs the test no polling turns; kernels without pidfds fall back to a short poll. The bound
// is a hang guard of Run and Child::Wait, stretched with the time scale.
int WaitPid(pid_t pid, int& status, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + Escalado(timeout);
  const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  while (true) {
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid || r < 0) {
      if (pidfd >= 0) ::close(pidfd);
      return r == pid ? 1 : -1;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      if (pidfd >= 0) ::close(pidfd);
      return 0;
    }
    if (pidfd >= 0) {
      pollfd p{pidfd, POLLIN, 0};
      ::poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
}

}  // namespace

::testing::AssertionResult SameFileContent(const std::string& a, const std::string& b) {
  std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
  if (!fa || !fb) return ::testing::AssertionFailure() << "cannot read " << (fa ? b : a);
  std::error_code ec1, ec2;
  const auto sa = std::filesystem::file_size(a, ec1), sb = std::filesystem::file_size(b, ec2);
  if (ec1 || ec2 || sa != sb) return ::testing::AssertionFailure() << a << " and " << b << " differ in size";
  std::vector<char> ba(1 << 20), bb(1 << 20);
  for (std::uintmax_t pos = 0; fa && fb;) {
    fa.read(ba.data(), static_cast<std::streamsize>(ba.size()));
    fb.read(bb.data(), static_cast<std::streamsize>(bb.size()));
    if (fa.gcount() != fb.gcount() || std::memcmp(ba.data(), bb.data(), static_cast<size_t>(fa.gcount())) != 0)
      return ::testing::AssertionFailure() << a << " and " << b << " differ after byte " << pos;
    pos += static_cast<std::uintmax_t>(fa.gcount());
  }
  return ::testing::AssertionSuccess();
}

void LinkOrCopy(const std::string& from, const std::string& to) {
  std::error_code ec;
  std::filesystem::create_hard_link(from, to, ec);
  if (ec) std::filesystem::copy_file(from, to);
}

::testing::AssertionResult JqTrue(const std::string& json, const std::string& filter) {
  const RunResult r = Run({"jq", "-e", filter}, kLimiteFerramenta, {}, "", json);
  if (r.ExitCode == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "jq " << filter << " on " << json << " -> " << r.Out << r.Err;
}

RunResult Run(const std::vector<std::string>& argv, std::chrono::milliseconds timeout,
              const std::map<std::string, std::string>& env, const std::string& cwd, const std::string& stdinText) {
  TempDir d;
  std::string in;
  if (!stdinText.empty()) {
    in = d / "in";
    WriteFile(in, stdinText);
  }
  pid_t pid = Spawn(argv, env, cwd, d / "out", d / "err", in);
  int status = 0;
  RunResult r;
  if (WaitPid(pid, status, timeout) != 1) {
    ::kill(-pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  } else if (WIFEXITED(status)) {
    r.ExitCode = WEXITSTATUS(status);
  }
  r.Out = ReadFile(d / "out");
  r.Err = ReadFile(d / "err");
  return r;
}

Child::Child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
             const std::string& cwd)
    : outPath_(dir_ / "out"), errPath_(dir_ / "err") {
  pid_ = Spawn(argv, env, cwd, outPath_, errPath_, "");
}

Child::~Child() {
  if (!done_) {
    ::kill(-pid_, SIGKILL);
    ::waitpid(pid_, &status_, 0);
  }
}

bool Child::Running() {
  if (done_) return false;
  if (::waitpid(pid_, &status_, WNOHANG) == pid_) done_ = true;
  return !done_;
}

void Child::Signal(int sig) { ::kill(pid_, sig); }

int Child::Wait(std::chrono::milliseconds timeout) {
  if (!done_) {
    if (WaitPid(pid_, status_, timeout) != 1) {
      ::kill(-pid_, SIGKILL);
      ::waitpid(pid_, &status_, 0);
      done_ = true;
      return -1;
    }
    done_ = true;
  }
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

std::string Child::Out() const { return ReadFile(outPath_); }
std::string Child::Err() const { return ReadFile(errPath_); }

std::string Child::Ended() {
  if (Running()) return "running";
  if (WIFEXITED(status_)) return "exited with " + std::to_string(WEXITSTATUS(status_));
  if (WIFSIGNALED(status_))
    return "killed by signal " + std::to_string(WTERMSIG(status_)) + " (" + ::strsignal(WTERMSIG(status_)) + ")";
  return "ended with status " + std::to_string(status_);
}

std::vector<std::string> LogEntries(const std::string& path) {
  std::vector<std::string> out;
  const std::string all = ReadFile(path);
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find("\r\n", start);
    if (end == std::string::npos) end = all.size();
    const std::string line = all.substr(start, end - start);
    // "-- dd/mm hh:nn:ss:zzz " is 22 characters.
    out.push_back(line.size() >= 22 ? line.substr(22) : line);
    start = end + 2;
  }
  return out;
}

}  // namespace vx::test
