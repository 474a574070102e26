#pragma once
// Settings files that many calls read, parsed once and shared read-only until the file
// changes: whoever edits or replaces the file (an installer, SetEmpresaResponsavel, the
// first-use write of the environment) is read within a second (at the next call while the
// file was read or changed less than two seconds before). Reading takes no process-wide lock.
#include <memory>
#include <string>

#include "core/settings/ini_file.h"

namespace vx::core {

// The file parsed as it is now (an empty ini when it is missing or unreadable).
std::shared_ptr<const TIniFile> IniCompartilhado(const std::string& fileName);
// One key of it, read without taking a reference every thread shares (for a key asked on
// every call).
bool IniCompartilhadoLeBool(const std::string& fileName, const std::string& section, const std::string& key,
                            bool pDefault);
// Sets up the thread's copies, for a thread that will read these files, at its start (see
// PreparaLogDaThread).
void PreparaIniDaThread();

}  // namespace vx::core
