#pragma once
// The spooler channel: bytes printed unchanged, as one RAW job, on an installed printer
// ("RAW:<name>", "*" for the default printer, or a printer's plain name).
#include <string>
#include <vector>

#include "devices/channel/device_class.h"

namespace vx::devices {

class TZUZiDeviceRaw : public TZUZiDeviceClass {
 public:
  using TZUZiDeviceClass::TZUZiDeviceClass;

  std::string ClassName() const override { return "TZUZiDeviceRaw"; }

  void Conectar(const std::string& porta, int32_t timeOutMs) override;
  void EnviaString(const std::string& bytes) override;

  // Position of the port's printer in the list; fails when there is none.
  int GetPrinterIndex(const std::vector<std::string>& printers, int defaultIndex);
  // "RAW:" + name of every installed printer.
  void AcharPortasRAW(std::vector<std::string>& lista);

 private:
  std::string NomeImpressora() const;
};

}  // namespace vx::devices
