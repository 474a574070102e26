#include <cups/cups.h>

#include <mutex>

#include "devices/channel/printer_spooler.h"

namespace vx::devices {

namespace {

class TCupsJob : public TPrinterSpooler::TJob {
 public:
  explicit TCupsJob(std::string printer) : fPrinter(std::move(printer)) {}
  ~TCupsJob() override {
    // A job left open (an error between start and end) is withdrawn, not half printed.
    if (fJobId > 0 && !fFinished) cupsCancelJob2(CUPS_HTTP_DEFAULT, fPrinter.c_str(), fJobId, 0);
  }

  bool StartDoc(const std::string& docName, const std::string& dataType, std::string& error) override {
    cups_option_t* options = nullptr;
    int count = cupsAddOption("raw", "true", 0, &options);
    fJobId = cupsCreateJob(CUPS_HTTP_DEFAULT, fPrinter.c_str(), docName.c_str(), count, options);
    cupsFreeOptions(count, options);
    if (fJobId <= 0) return Fail(error);
    const char* format = dataType == "RAW" ? CUPS_FORMAT_RAW : dataType.c_str();
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, fPrinter.c_str(), fJobId, docName.c_str(), format, 1) !=
        HTTP_STATUS_CONTINUE)
      return Fail(error);
    return true;
  }

  bool Write(const std::string& bytes, std::string& error) override {
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE)
      return Fail(error);
    return true;
  }

  bool EndDoc(std::string& error) override {
    fFinished = true;
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, fPrinter.c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE) return Fail(error);
    return true;
  }

 private:
  static bool Fail(std::string& error) {
    const char* msg = cupsLastErrorString();
    error = msg != nullptr ? msg : "erro do spooler";
    return false;
  }

  std::string fPrinter;
  int fJobId = 0;
  bool fFinished = false;
};

class TCupsSpooler : public TPrinterSpooler {
 public:
  bool Printers(std::vector<std::string>& names, int& defaultIndex) override {
    names.clear();
    defaultIndex = -1;
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    for (int i = 0; i < n; ++i) {
      if (dests[i].instance != nullptr) continue;
      if (dests[i].is_default) defaultIndex = static_cast<int>(names.size());
      names.emplace_back(dests[i].name);
    }
    cupsFreeDests(n, dests);
    return n > 0 || cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
  }

  std::unique_ptr<TJob> OpenPrinter(const std::string& name) override {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr);
    if (dest == nullptr) return nullptr;
    std::string real = dest->name;
    cupsFreeDests(1, dest);
    return std::make_unique<TCupsJob>(real);
  }
};

std::mutex gMutex;
std::shared_ptr<TPrinterSpooler> gSpooler;

}  // namespace

std::shared_ptr<TPrinterSpooler> GetPrinterSpooler() {
  std::lock_guard lock(gMutex);
  if (!gSpooler) gSpooler = std::make_shared<TCupsSpooler>();
  return gSpooler;
}

void SetPrinterSpooler(std::shared_ptr<TPrinterSpooler> spooler) {
  std::lock_guard lock(gMutex);
  gSpooler = std::move(spooler);
}

}  // namespace vx::devices
