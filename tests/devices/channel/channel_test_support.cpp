#include "devices/channel/channel_test_support.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace vx::devices::testing {

namespace {

// Every test of this program starts with a spooler that knows no printer, so no test
// depends on the printers of the machine it runs on.
const bool gNoMachinePrinters = [] {
  SetPrinterSpooler(std::make_shared<FakeSpooler>());
  return true;
}();

}  // namespace

PtyPeer::PtyPeer() {
  char name[128] = {};
  if (::openpty(&master_, &slaveFd_, name, nullptr, nullptr) < 0) throw std::runtime_error("openpty");
  slave_ = name;
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyPeer::~PtyPeer() {
  Close();
  if (slaveFd_ >= 0) ::close(slaveFd_);
}

void PtyPeer::Close() {
  if (master_ >= 0) ::close(master_);
  master_ = -1;
}

void PtyPeer::Write(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
    if (n > 0) done += static_cast<size_t>(n);
    else {
      pollfd p{master_, POLLOUT, 0};
      if (::poll(&p, 1, 1000) <= 0) throw std::runtime_error("pty write");
    }
  }
}

std::string PtyPeer::Read(size_t count, int timeoutMs) {
  std::string out;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (out.size() < count) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    pollfd p{master_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left)) <= 0) break;
    char buf[4096];
    const ssize_t n = ::read(master_, buf, std::min(sizeof buf, count - out.size()));
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  return out;
}

std::vector<std::string> LogEntries(const std::string& path) {
  std::vector<std::string> out;
  const std::string all = test::ReadFile(path);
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

bool FakeSpooler::Printers(std::vector<std::string>& names, int& def) {
  names = printers;
  def = defaultIndex;
  return true;
}

namespace {

class FakeJob : public TPrinterSpooler::TJob {
 public:
  FakeJob(FakeSpooler& s, std::string printer) : s_(s) {
    s_.jobs.push_back({});
    s_.jobs.back().printer = std::move(printer);
  }
  bool StartDoc(const std::string& docName, const std::string& dataType, std::string& error) override {
    s_.jobs.back().docName = docName;
    s_.jobs.back().dataType = dataType;
    if (s_.failStart) error = "printer stopped";
    return !s_.failStart;
  }
  bool Write(const std::string& bytes, std::string& error) override {
    if (s_.failWrite) {
      error = "connection lost";
      return false;
    }
    s_.jobs.back().data += bytes;
    return true;
  }
  bool EndDoc(std::string&) override {
    s_.jobs.back().ended = true;
    return true;
  }

 private:
  FakeSpooler& s_;
};

}  // namespace

std::unique_ptr<TPrinterSpooler::TJob> FakeSpooler::OpenPrinter(const std::string& name) {
  for (const auto& p : printers)
    if (p == name) return std::make_unique<FakeJob>(*this, name);
  return nullptr;
}

ScopedSpooler::ScopedSpooler() : fake_(std::make_shared<FakeSpooler>()) { SetPrinterSpooler(fake_); }

ScopedSpooler::~ScopedSpooler() { SetPrinterSpooler(std::make_shared<FakeSpooler>()); }

}  // namespace vx::devices::testing
