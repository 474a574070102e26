#pragma once
// What the device layer fills in at program start.
namespace vx::devices {

// The receipt-printer library hooks, Elgin's before Epson's.
void RegistraDevices();

// The SOAP interfaces of the serial barcode reader (ILeitorSerial) and the signal light
// (ISinaleira).
void RegistraLeitorSerial();
void RegistraSinaleira();
// The scale's SOAP interface (IVexollBALWS).
void RegistraVexollBALWS();
// The cheque printer's SOAP interface (IVexollCHQWS).
void RegistraVexollCHQWS();

}  // namespace vx::devices
