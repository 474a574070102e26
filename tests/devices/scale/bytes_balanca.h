#pragma once
// The control bytes of the scales' frames, as the scale tests write them on the wire.
#include <string>

namespace vx::devices {

inline const std::string STX = "\x02", ETX = "\x03", CR = "\r", ENQ = "\x05";

}  // namespace vx::devices
