#pragma once
// The control bytes of the scales' frames, as the scale tests write them on the wire.
#include <string>

namespace vx::devices {

inline const std::string SOH = "\x01", STX = "\x02", ETX = "\x03", EOT = "\x04", ENQ = "\x05", CR = "\r", LF = "\n";

}  // namespace vx::devices
