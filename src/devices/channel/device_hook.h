#pragma once
// The hook channel: every activation, send and read goes to events a caller installs
// (a vendor library behind a "DLL..." port).
#include <string>

#include "devices/channel/device_class.h"
#include "devices/channel/device_types.h"

namespace vx::devices {

class TZUZiDeviceHook : public TZUZiDeviceClass {
 public:
  using TZUZiDeviceClass::TZUZiDeviceClass;

  std::string ClassName() const override { return "TZUZiDeviceHook"; }

  void Conectar(const std::string& porta, int32_t timeOutMs) override;
  void Desconectar(bool ignorarErros = true) override;
  void EnviaString(const std::string& bytes) override;
  std::string LeString(int32_t timeOutMs, int32_t numBytes, const std::string& terminador) override;
  void Limpar() override;

  TZUZiDeviceHookAtivar fsHookAtivar;
  TZUZiDeviceHookDesativar fsHookDesativar;
  TZUZiDeviceHookEnviaString fsHookEnviaString;
  TZUZiDeviceHookLeString fsHookLeString;
};

}  // namespace vx::devices
