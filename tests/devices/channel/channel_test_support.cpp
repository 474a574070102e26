/*
 * Keeps a print spooler in memory so that a test can read back what a device printed. OpenPrinter
 * hands out a job for a name in the printer list, and that job writes its document name, data
 * type, bytes and end mark into the newest record of the spooler. ScopedSpooler installs such a
 * spooler for its lifetime and then puts an empty one in its place.
 */
#include "devices/channel/channel_test_support.h"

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


bool FakeSpooler::Printers(std::vector<std::string>& names, int& def) {
  names = printers;
  def = defaultIndex;
  return true;
}

namespace {

class FakeJob : public TPrinterSpooler::TJob {
 public:
  FakeJob(FakeSpooler& s, std::string printer) : s_(s) {
    // The record exists from the moment the printer is opened, so a job that fails to start is
    // listed too. Later calls write to jobs.back(), so one job must end before the next is opened.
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
