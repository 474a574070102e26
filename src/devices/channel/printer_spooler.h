#pragma once
// The system's printer spooler as the RAW channel sees it: the installed printers with
// the default one, and raw jobs. Process-wide; CUPS unless replaced (tests do).
#include <memory>
#include <string>
#include <vector>

namespace vx::devices {

class TPrinterSpooler {
 public:
  virtual ~TPrinterSpooler() = default;

  // The installed printers in the spooler's order; defaultIndex -1 when there is none.
  // False when the spooler cannot be asked at all.
  virtual bool Printers(std::vector<std::string>& names, int& defaultIndex) = 0;

  // One raw job. Each step answers false with the spooler's reason in `error`.
  class TJob {
   public:
    virtual ~TJob() = default;
    virtual bool StartDoc(const std::string& docName, const std::string& dataType, std::string& error) = 0;
    virtual bool Write(const std::string& bytes, std::string& error) = 0;
    virtual bool EndDoc(std::string& error) = 0;
  };
  // Opens a printer by name; nullptr when there is no such printer.
  virtual std::unique_ptr<TJob> OpenPrinter(const std::string& name) = 0;
  // Why this thread's last Printers or OpenPrinter could not ask the spooler (a server that
  // refused or did not answer); empty when it answered.
  virtual std::string LastError() const { return {}; }
};

std::shared_ptr<TPrinterSpooler> GetPrinterSpooler();
// nullptr restores the CUPS spooler.
void SetPrinterSpooler(std::shared_ptr<TPrinterSpooler> spooler);

}  // namespace vx::devices
