#pragma once
// The daily log: Logs/YYYY/MM/DD/<name>.log below the program folder. Each entry is an
// empty line, the date-time line and the text, CR LF, in Windows-1252. Writing never
// fails the caller: an entry that cannot be written is lost.
#include <string>

namespace vx::core {

// Appends an entry to the general log (named after the executable) when pGravar.
void RegistraLog(const std::string& log, bool pGravar = true);
// Appends an entry to pFileLogName in today's log folder when pGravar.
void RegistraLogFile(const std::string& pFileLogName, const std::string& pLog, bool pGravar = true);
// The log folder ("<program>/Logs/[<pLiteral>/][YYYY/MM/DD/]"), ending with '/', created on demand.
std::string GetDiretorioLogs(const std::string& pLiteral = "", bool pIncludePathDate = true);
// pDiretorio + "/YYYY/MM/DD/" for today.
std::string IncludePathDate(const std::string& pDiretorio);
// The general log's file name: the executable's name with ".log".
std::string GetFileLogName();

}  // namespace vx::core
