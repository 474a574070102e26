#pragma once
// A serial device's settings in the form SOAP callers send them (scale, cheque printer,
// signal light, serial reader).
#include <memory>

#include "core/config/middleware_device_remoto_campos.h"

namespace vx::core {

class TCfgDevice;

class TCfgDeviceRemoto : public TCfgDeviceRemotoCampos {
 public:
  // A new device configuration with an empty key and every setting; a time-out that is not
  // positive becomes 30.
  std::shared_ptr<TCfgDevice> getCfgDevice() const;
};

}  // namespace vx::core
