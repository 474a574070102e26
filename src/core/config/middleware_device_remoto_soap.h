#pragma once
// The SOAP form of a serial device's settings, shared by every device service that takes
// them at activation: the record and its serial enumerations, which travel by name.
#include "core/config/middleware_device_remoto.h"
#include "platform/soap/types.h"

namespace vx::enums {

VX_SOAP_ENUM(TEnumSerialParity, "VXUEnumeradores", TEnumSerialParity_None, TEnumSerialParity_Odd,
             TEnumSerialParity_Even, TEnumSerialParity_Mark, TEnumSerialParity_Space)
VX_SOAP_ENUM(TEnumSerialStop, "VXUEnumeradores", TEnumSerialStop_1, TEnumSerialStop_1eMeio, TEnumSerialStop_2)
VX_SOAP_ENUM(TEnumHandShake, "VXUEnumeradores", TEnumHandShake_Nenhum, TEnumHandShake_XON_XOFF,
             TEnumHandShake_RTS_CTS, TEnumHandShake_DTR_DSR)

}  // namespace vx::enums

namespace vx::core {

// Members missing from a request keep the record's defaults (Baud 9600, Data 8).
VX_SOAP_CLASS(TCfgDeviceRemoto, "VXUMiddleware", Porta, Baud, Data, Parity, Stop, MaxBandwidth, SendBytesCount,
              SendBytesInterval, HandShake, SoftFlow, HardFlow, TimeOut, ArqLOG)

}  // namespace vx::core
