#pragma once
// The program's folder and paths below it. The program folder is the folder of the
// running executable; tests point it elsewhere.
#include <cstdint>
#include <string>

namespace vx::core {

// The program folder, without a trailing '/'.
std::string GetPathAtual();
// The same without a copy or a lock.
const std::string& PastaDoPrograma();
// Changes whenever the program folder does (tests point it elsewhere).
std::uint64_t GeracaoPastaDoPrograma();
// GetPathAtual + "/" + pPath + a trailing '/', then "//" made "/" and "\\" made "\".
std::string GetPathCompleto(const std::string& pPath);
// Appends '/' unless the text already ends with a path delimiter.
std::string AppendTrailingBackslash(const std::string& pPath);

// Makes GetPathAtual answer pPath; an empty text restores the default folder.
void SetProgramFolderForTesting(const std::string& pPath);
// Makes pPath the default folder (the executable's until then) and the current one: a test
// program logs into a folder of its own rather than beside itself in the build.
void SetDefaultProgramFolderForTesting(const std::string& pPath);

}  // namespace vx::core
