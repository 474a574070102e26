/*
 * Builds the default log path inside the configured log directory.
 */
#include "core/settings/log_writer.h"
#include "devices/channel/device.h"

namespace vx::devices {

std::string TZUZiDevice::ArqLogPadrao() { return core::GetDiretorioLogs() + "ZUZiDevice.log"; }

}  // namespace vx::devices
