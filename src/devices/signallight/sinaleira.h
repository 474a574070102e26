#pragma once
// TSinaleira, the ISinaleira SOAP service: switches the lamps of a signal light by sending
// one digit per lamp ("0" all off) to its port. One lock per service object: the device
// is shared by every connection thread.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "devices/servico_dispositivo.h"
#include "enums/enums_device_codes.h"

namespace vx::core {
class TCfgDevice;
class TCfgDeviceRemoto;
}  // namespace vx::core

namespace vx::devices {

class TZUZiDevice;

// The command for the lamps in order: each lamp's digit unless already there; "all off"
// drops what came before it.
std::string ComandoSinaleira(const std::vector<enums::TEnumLampadaSinaleira>& pLampadas);

class TSinaleira : public TServicoDispositivo {
 public:
  TSinaleira();
  ~TSinaleira();

  int32_t SIN_Ativar(const std::shared_ptr<core::TCfgDeviceRemoto>& CfgDeviceRemoto);
  int32_t SIN_Sinaleira(const std::vector<enums::TEnumLampadaSinaleira>& pSinaleira);
  int32_t SIN_Desativar();
  std::string SIN_GetUltimoErro();

 private:
  void Libera();

  std::mutex fLock;
  std::shared_ptr<core::TCfgDevice> FCfgDevice;
  std::unique_ptr<TZUZiDevice> FZUZiDevice;
};

}  // namespace vx::devices
