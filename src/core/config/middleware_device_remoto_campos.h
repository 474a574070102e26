// generated from tools/gen/config_records/middleware_device_remoto.tsv by tools/gen/config_records/generate.py; edit those, not this file
#pragma once
// The fields of the records in declaration order, with the values of a new record.
#include <cstdint>
#include <string>

#include "enums/enums_device_codes.h"

namespace vx::core {

class TCfgDeviceRemotoCampos {
 public:
  std::string Porta;
  int32_t Baud = 9600;
  int32_t Data = 8;
  enums::TEnumSerialParity Parity = {};
  enums::TEnumSerialStop Stop = {};
  int32_t MaxBandwidth = 0;
  int32_t SendBytesCount = 0;
  int32_t SendBytesInterval = 0;
  enums::TEnumHandShake HandShake = {};
  bool SoftFlow = false;
  bool HardFlow = false;
  int32_t TimeOut = 0;
  std::string ArqLOG;
};

}  // namespace vx::core
