#pragma once
// The printer-port and file channel: a file port collects everything sent since the
// last activation; a printer port ("LPTn" is /dev/lp{n-1}) is opened and closed around
// each send.
#include <string>

#include "devices/channel/device_class.h"
#include "platform/exception.h"

namespace vx::devices {

// A file or printer port that cannot be opened or written.
class EInOutError : public platform::Exception {
 public:
  using Exception::Exception;
  std::string ClassName() const override { return "EInOutError"; }
};

class TZUZiDeviceLPT : public TZUZiDeviceClass {
 public:
  using TZUZiDeviceClass::TZUZiDeviceClass;
  ~TZUZiDeviceLPT() override;

  std::string ClassName() const override { return "TZUZiDeviceLPT"; }

  void Conectar(const std::string& porta, int32_t timeOutMs) override;
  void Desconectar(bool ignorarErros = true) override;
  void EnviaString(const std::string& bytes) override;

  // The file or device written: the port without a "FILE:" prefix, "LPTn" mapped.
  std::string NomeArq() const;

 private:
  void Fechar();

  int fsArqPrn = -1;  // open only during a send
};

}  // namespace vx::devices
