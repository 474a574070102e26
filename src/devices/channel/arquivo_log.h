#pragma once
// The log files of the devices, fiscal printers and card payments. Their path comes from a
// caller, and the service writes as its own user: a log is only ever a regular file, never
// a symbolic link, a device, a FIFO or a folder, and one it creates is not world-readable
// and is marked as the service's log. A log never names a file the program reads or keeps:
// the executable, nor, in the program folder outside Logs/, its ini and the other ".ini"
// files, keys and certificates, the fiscal printers' state and memory files ("ZUZiECF*"),
// vendor libraries, and the Schemas/, Report/, TEF/ and Arquivos/ folders. Outside the
// program folder an existing file is a log only when the service made it one (the mark), and
// inside it a file with other names only then.
#include <string>
#include <string_view>

namespace vx::devices {

// Why the path may not be a log file ("é um link simbólico", "é uma pasta", "é um FIFO",
// "é um dispositivo", "é um arquivo do programa", ...), or empty when it may. An empty path
// (no log) may. The one check of every operation that sets a log file.
std::string RecusaArquivoLog(const std::string& caminho);

// Appends the bytes to the log file, masked and escaped as every log entry is
// (core::AnexaEntradaDeLog), creating it with mode 0640 (less what the umask takes).
// The last component is never followed as a link, an existing non-regular file is not
// opened, and what was opened is checked again before writing. False when nothing was
// written; `recusa` then says why the file was refused, and stays empty when the file was
// fine but could not be written (a missing folder, a full disk).
bool AcrescentaArquivoLog(const std::string& caminho, std::string_view bytes, std::string* recusa = nullptr);

}  // namespace vx::devices
