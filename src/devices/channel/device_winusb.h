#pragma once
// The USB channel of the device component: "USB" ports ("USB", "USB:<device name>" or
// "USB:<device node>") go to a USB device found by the USB device layer.
#include <memory>
#include <string>
#include <vector>

#include "devices/channel/device_class.h"
#include "devices/channel/device_types.h"

namespace vx::devices {

class TZUZiUSBWinDeviceAPI;

class TZUZiDeviceWinUSB : public TZUZiDeviceClass {
 public:
  explicit TZUZiDeviceWinUSB(TZUZiDevice* owner);
  ~TZUZiDeviceWinUSB() override;

  std::string ClassName() const override { return "TZUZiDeviceWinUSB"; }

  int32_t GetTimeOutMilissegundos() override;
  void SetTimeOutMilissegundos(int32_t value) override;
  void Conectar(const std::string& porta, int32_t timeOutMs) override;
  void Desconectar(bool ignorarErros = true) override;
  int32_t BytesParaLer() override;
  void EnviaString(const std::string& bytes) override;
  std::string LeString(int32_t timeOutMs, int32_t numBytes, const std::string& terminador) override;
  void Limpar() override;

  void SetArqLog(const std::string& arqLog);
  TZUZiUSBWinDeviceAPI& WinUSB() { return *fsWinUSB; }
  void AcharPortasUSB(std::vector<std::string>& lista);
  void DetectarTipoEProtocoloDispositivoUSB(const std::string& porta, TZUZiUSBHardwareType& tipo,
                                            int32_t& protocolo);

 private:
  // Runs f, logging and raising again what it raises.
  template <class F>
  auto Logado(F&& f) -> decltype(f());

  std::unique_ptr<TZUZiUSBWinDeviceAPI> fsWinUSB;
};

}  // namespace vx::devices
