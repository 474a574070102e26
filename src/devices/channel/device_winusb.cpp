#include "devices/channel/device_winusb.h"

namespace vx::devices {

void TZUZiDeviceWinUSB::Conectar(const std::string& porta, int32_t timeOutMs) {
  TZUZiDeviceClass::Conectar(porta, timeOutMs);
  DoException(platform::Exception("Porta USB não disponível neste sistema: " + porta));
}

void TZUZiDeviceWinUSB::AcharPortasUSB(std::vector<std::string>&) { GravaLog("AcharPortasUSB"); }

void TZUZiDeviceWinUSB::DetectarTipoEProtocoloDispositivoUSB(const std::string&, TZUZiUSBHardwareType&,
                                                             int32_t&) {}

}  // namespace vx::devices
