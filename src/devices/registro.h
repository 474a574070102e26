#pragma once
// What the device layer fills in at program start.
namespace vx::devices {

// The receipt-printer library hooks, Elgin's before Epson's.
void RegistraDevices();

}  // namespace vx::devices
