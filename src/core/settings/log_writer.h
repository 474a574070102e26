#pragma once
// The daily log: Logs/YYYY/MM/DD/<name>.log below the program folder. Each entry is an
// empty line, the date-time line and the text, CR LF, in Windows-1252. The text is masked
// and escaped here, as it is written, whoever wrote it and whatever it went through before
// (AnexaEntradaDeLog): no entry holds a card number in clear, and its text is one line, its
// line breaks written escaped, so nothing a client sent can start a line or an entry of its
// own. Writing never fails the caller: an entry that cannot be written is lost.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vx::core {

// Appends an entry to the general log (named after the executable) when pGravar.
void RegistraLog(const std::string& log, bool pGravar = true);
// Appends an entry to pFileLogName in today's log folder when pGravar.
void RegistraLogFile(const std::string& pFileLogName, const std::string& pLog, bool pGravar = true);
// Appends one entry per text to the general log, as that many RegistraLog calls do, in one write.
void RegistraLogEntradas(std::initializer_list<std::string_view> pLogs);
// The log folder ("<program>/Logs/[<pLiteral>/][YYYY/MM/DD/]"), ending with '/', created on demand.
std::string GetDiretorioLogs(const std::string& pLiteral = "", bool pIncludePathDate = true);
// pDiretorio + "/YYYY/MM/DD/" for today.
std::string IncludePathDate(const std::string& pDiretorio);
// The most of a received body that one log entry carries: a client cannot fill the disk
// through the log, and the entry still says how much was received.
inline constexpr std::size_t kLimiteCorpoLog = 64 * 1024;
// pCorpo as a log entry carries it: whole up to kLimiteCorpoLog bytes; past that, its first
// bytes (cut on a character boundary) and then "… (N bytes)" with its full size.
std::string CorpoParaLog(std::string_view pCorpo);
// The same for a body of pTamanho bytes of which pInicio holds the first ones (at least
// kLimiteCorpoLog + 1 of them, or all).
std::string CorpoParaLog(std::string_view pInicio, std::size_t pTamanho);
// The general log's file name: the executable's name with ".log".
std::string GetFileLogName();
// Sets up what a thread keeps for its entries, for a thread that will log: the C library
// allocates when a thread first uses it, and a failure there ends the process, so a thread
// made while memory runs short calls this at its start, while the room it was made with is there.
void PreparaLogDaThread();

}  // namespace vx::core
