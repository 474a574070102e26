#include <cups/cups.h>

#include <mutex>

#include "core/servidor_impressao.h"
#include "devices/channel/printer_spooler.h"

namespace vx::devices {

namespace {

// Why the last spooler call of this thread failed; the spooler is shared by the threads.
thread_local std::string gUltimaFalha;

// Each job has a connection of its own, so that a server that stops answering ends the job
// within the bound, with the cause, and never holds another.
class TCupsJob : public TPrinterSpooler::TJob {
 public:
  explicit TCupsJob(std::string printer) : fPrinter(std::move(printer)) {}
  ~TCupsJob() override {
    // A job left open (an error between start and end) is withdrawn, not half printed.
    if (fJobId > 0 && !fFinished && fConexao.Http())
      cupsCancelJob2(fConexao.Http(), fPrinter.c_str(), fJobId, 0);
  }

  bool StartDoc(const std::string& docName, const std::string& dataType, std::string& error) override {
    if (!fConexao.Http()) return Fail(error);
    cups_option_t* options = nullptr;
    int count = cupsAddOption("raw", "true", 0, &options);
    fJobId = cupsCreateJob(fConexao.Http(), fPrinter.c_str(), docName.c_str(), count, options);
    cupsFreeOptions(count, options);
    if (fJobId <= 0) return Fail(error);
    const char* format = dataType == "RAW" ? CUPS_FORMAT_RAW : dataType.c_str();
    if (cupsStartDocument(fConexao.Http(), fPrinter.c_str(), fJobId, docName.c_str(), format, 1) !=
        HTTP_STATUS_CONTINUE)
      return Fail(error);
    return true;
  }

  bool Write(const std::string& bytes, std::string& error) override {
    if (cupsWriteRequestData(fConexao.Http(), bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE)
      return Fail(error);
    return true;
  }

  bool EndDoc(std::string& error) override {
    fFinished = true;
    if (cupsFinishDocument(fConexao.Http(), fPrinter.c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE) return Fail(error);
    return true;
  }

 private:
  bool Fail(std::string& error) const {
    error = fConexao.Falha();
    if (error.empty()) error = "erro do spooler";
    return false;
  }

  std::string fPrinter;
  core::TConexaoImpressao fConexao;
  int fJobId = 0;
  bool fFinished = false;
};

class TCupsSpooler : public TPrinterSpooler {
 public:
  bool Printers(std::vector<std::string>& names, int& defaultIndex) override {
    names.clear();
    defaultIndex = -1;
    core::TConexaoImpressao conexao;
    gUltimaFalha.clear();
    if (!conexao.Http()) {
      gUltimaFalha = conexao.Falha();
      return false;
    }
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(conexao.Http(), &dests);
    for (int i = 0; i < n; ++i) {
      if (dests[i].instance != nullptr) continue;
      if (dests[i].is_default) defaultIndex = static_cast<int>(names.size());
      names.emplace_back(dests[i].name);
    }
    cupsFreeDests(n, dests);
    if (n == 0) gUltimaFalha = conexao.Falha();
    return gUltimaFalha.empty();
  }

  std::unique_ptr<TJob> OpenPrinter(const std::string& name) override {
    core::TConexaoImpressao conexao;
    gUltimaFalha.clear();
    cups_dest_t* dest = conexao.Http() ? cupsGetNamedDest(conexao.Http(), name.c_str(), nullptr) : nullptr;
    if (dest == nullptr) {
      // A printer the server does not know is no failure of the server.
      if (conexao.ServidorFalhou()) gUltimaFalha = conexao.Falha();
      return nullptr;
    }
    std::string real = dest->name;
    cupsFreeDests(1, dest);
    return std::make_unique<TCupsJob>(real);
  }

  std::string LastError() const override { return gUltimaFalha; }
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
