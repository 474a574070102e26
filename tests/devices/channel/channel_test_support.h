#pragma once
// Real parts for the channel tests: pseudo-terminal peers, the device log and a spooler
// stand-in. Folders, files and tools come from support/test_support.h.
#include <memory>
#include <string>
#include <vector>

#include "devices/channel/printer_spooler.h"
#include "support/pty_peer.h"
#include "support/test_support.h"

namespace vx::devices::testing {

using test::PtyPeer;

using test::LogEntries;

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
