#pragma once
// The USB channel's place in the device component. Until the USB device layer is on
// this system, activating a USB port fails plainly instead of sending nowhere.
#include <string>
#include <vector>

#include "devices/channel/device_class.h"
#include "devices/channel/device_types.h"

namespace vx::devices {

class TZUZiDeviceWinUSB : public TZUZiDeviceClass {
 public:
  using TZUZiDeviceClass::TZUZiDeviceClass;

  std::string ClassName() const override { return "TZUZiDeviceWinUSB"; }

  void Conectar(const std::string& porta, int32_t timeOutMs) override;

  void SetArqLog(const std::string& arqLog) { fArqLog = arqLog; }
  void AcharPortasUSB(std::vector<std::string>& lista);
  void DetectarTipoEProtocoloDispositivoUSB(const std::string& porta, TZUZiUSBHardwareType& tipo,
                                            int32_t& protocolo);

 private:
  std::string fArqLog;
};

}  // namespace vx::devices
