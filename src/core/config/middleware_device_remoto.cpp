/*
 * Copies the serial settings of a remote device record, field by field, into a newly made
 * TCfgDevice.
 */
#include "core/config/middleware_device_remoto.h"

#include "core/config/cfg_equipamentos.h"

namespace vx::core {

std::shared_ptr<TCfgDevice> TCfgDeviceRemoto::getCfgDevice() const {
  auto d = std::make_shared<TCfgDevice>("");
  d->Porta = Porta;
  d->Baud = Baud;
  d->Data = Data;
  d->Parity = Parity;
  d->Stop = Stop;
  d->MaxBandwidth = MaxBandwidth;
  d->SendBytesCount = SendBytesCount;
  d->SendBytesInterval = SendBytesInterval;
  d->HandShake = HandShake;
  d->SoftFlow = SoftFlow;
  d->HardFlow = HardFlow;
  // Goes through the setter because the record's initial 0 must not be stored as it is.
  d->SetTimeOut(TimeOut);
  d->ArqLOG = ArqLOG;
  return d;
}

}  // namespace vx::core
