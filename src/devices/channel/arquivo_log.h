#pragma once
// The device and fiscal printer log files. Their path may come from a caller, and the
// service writes as its own user: a log is only ever a regular file, never a symbolic link,
// a device, a FIFO or a folder, and one it creates is not world-readable.
#include <string>
#include <string_view>

namespace vx::devices {

// Why the path may not be a log file ("é um link simbólico", "é uma pasta", "é um FIFO",
// "é um dispositivo", ...), or empty when it may: a regular file, or a name not in use yet.
// An empty path (no log) may.
std::string RecusaArquivoLog(const std::string& caminho);

// Appends the bytes to the log file, creating it with mode 0640 (less what the umask takes).
// The last component is never followed as a link, an existing non-regular file is not
// opened, and what was opened is checked again before writing. False when nothing was
// written; `recusa` then says why the file was refused, and stays empty when the file was
// fine but could not be written (a missing folder, a full disk).
bool AcrescentaArquivoLog(const std::string& caminho, std::string_view bytes, std::string* recusa = nullptr);

}  // namespace vx::devices
