/*
 * Calls RegisterHook once for each USB printer type, in a fixed order.
 */
#include "devices/registro.h"

#include "devices/channel/pos_printer_vendor_hooks.h"

namespace vx::devices {

void RegistraDevices() {
  RegisterHook<TElginUSBPrinter>();
  RegisterHook<TEpsonUSBPrinter>();
}

}  // namespace vx::devices
