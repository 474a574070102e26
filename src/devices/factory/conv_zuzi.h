// generated from tools/gen/zuzi_factory data (conversores.tsv, conversoes.tsv); edit the data and run tools/gen/zuzi_factory/generate.py, not this file
#pragma once
// TConvZUZi: the program's enumerations and codes translated for the components.
// Each converter answers the value paired with its argument or raises a plain
// vx::platform::Exception with its message; none keeps state.
#include <cstdint>
#include <string>

#include "enums/t_enum.h"
#include "devices/channel/device_types.h"

namespace vx::devices {

class TConvZUZi {
 public:
  static TZUZiSerialParity ConverteSerialParity(enums::TEnumSerialParity pValor);
  static TZUZiSerialStop ConverteSerialStop(enums::TEnumSerialStop pValor);
  static TZUZiHandShake ConverteHandShake(enums::TEnumHandShake pValor);
};

}  // namespace vx::devices
