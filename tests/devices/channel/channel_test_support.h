#pragma once
// Real parts for the channel tests: pseudo-terminal peers, the device log and a spooler
// stand-in. Folders, files and tools come from support/test_support.h.
#include <memory>
#include <string>
#include <vector>

#include "devices/channel/printer_spooler.h"
#include "support/test_support.h"

namespace vx::devices::testing {

// A pseudo-terminal: the channel opens `slave`, the test plays the device on the master side.
class PtyPeer {
 public:
  PtyPeer();
  ~PtyPeer();
  const std::string& slave() const { return slave_; }
  void Write(const std::string& bytes);
  // Up to `count` bytes, waiting at most timeoutMs for them.
  std::string Read(size_t count, int timeoutMs);
  // Unplugs the device: the channel's side hangs up.
  void Close();

 private:
  int master_ = -1;
  int slaveFd_ = -1;
  std::string slave_;
};

// The log lines without their "-- dd/mm hh:nn:ss:zzz " stamp.
std::vector<std::string> LogEntries(const std::string& path);

// A spooler with a fixed printer list that records the jobs it gets.
class FakeSpooler : public TPrinterSpooler {
 public:
  std::vector<std::string> printers;
  int defaultIndex = -1;
  bool failStart = false, failWrite = false;
  struct Job {
    std::string printer, docName, dataType, data;
    bool ended = false;
  };
  std::vector<Job> jobs;

  bool Printers(std::vector<std::string>& names, int& def) override;
  std::unique_ptr<TJob> OpenPrinter(const std::string& name) override;
};

// Installs a FakeSpooler for one test and puts back one that knows no printer.
class ScopedSpooler {
 public:
  ScopedSpooler();
  ~ScopedSpooler();
  FakeSpooler& operator*() const { return *fake_; }
  FakeSpooler* operator->() const { return fake_.get(); }

 private:
  std::shared_ptr<FakeSpooler> fake_;
};

}  // namespace vx::devices::testing
