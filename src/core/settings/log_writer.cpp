#include "core/settings/log_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "core/settings/format_settings.h"
#include "core/functions.h"
#include "core/settings/paths.h"
#include "platform/datetime.h"
#include "platform/text_encoding.h"

namespace vx::core {
namespace {

// Guards the table of open files. An entry is written with one append outside the lock:
// appends to a local file do not interleave, and writers of different entries do not
// wait for each other's disk.
std::mutex g_writeMutex;

std::string DatePath(platform::TDateTime now) {
  platform::DateParts p = platform::DecodeDateTime(now);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d/", p.Year, p.Month, p.Day);
  return buf;
}

bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// The day's files stay open between entries: making the folders and opening and closing
// the file for each entry cost more than the calls being logged. A file is opened again
// when the date (so the path) changes or when it is no longer the one at its path
// (removed or rotated away). A writer holds its file while writing, so that reopening
// never closes a descriptor in use.
struct LogFile {
  explicit LogFile(int d) : fd(d) {}
  ~LogFile() { ::close(fd); }
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  const int fd;
};
struct OpenLog {
  std::string path;
  std::shared_ptr<LogFile> file;
  dev_t dev = 0;
  ino_t ino = 0;
};
std::map<std::string, OpenLog, std::less<>> g_openLogs;  // guarded by g_writeMutex

std::shared_ptr<LogFile> LogDescriptor(const std::string& folder, const std::string& name) {
  const std::string path = folder + name;
  // Looked at outside the lock: the path walk is the costly part.
  struct stat st {};
  const bool present = ::stat(path.c_str(), &st) == 0;
  std::lock_guard lock(g_writeMutex);
  OpenLog& log = g_openLogs[name];
  if (log.file && log.path == path && present && st.st_dev == log.dev && st.st_ino == log.ino) return log.file;
  // Another writer may have opened it again since the look above.
  if (log.file && log.path == path && ::stat(path.c_str(), &st) == 0 && st.st_dev == log.dev && st.st_ino == log.ino)
    return log.file;
  log = OpenLog{};
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);  // a folder that cannot be made shows when opening
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  log.file = std::make_shared<LogFile>(fd);
  if (::fstat(fd, &st) == 0) {
    log.dev = st.st_dev;
    log.ino = st.st_ino;
  }
  log.path = path;
  return log.file;
}

std::string LogFolder(const std::string& pLiteral, bool pIncludePathDate, platform::TDateTime now) {
  std::string folder = GetPathAtual() + "/Logs/";
  if (!Trim(pLiteral).empty()) folder += pLiteral + "/";
  if (pIncludePathDate) folder += DatePath(now);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);  // a folder that cannot be made shows when writing
  return folder;
}

}  // namespace

std::string GetDiretorioLogs(const std::string& pLiteral, bool pIncludePathDate) {
  return LogFolder(pLiteral, pIncludePathDate, platform::Now());
}

std::string IncludePathDate(const std::string& pDiretorio) {
  return pDiretorio + "/" + DatePath(platform::Now());
}

std::string GetFileLogName() {
  // The executable's name does not change while it runs.
  static const std::string name = [] {
    std::vector<char> buf(1024);
    std::string path;
    for (;;) {
      ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
      if (n < 0) break;
      if (static_cast<size_t>(n) < buf.size()) {
        path.assign(buf.data(), static_cast<size_t>(n));
        break;
      }
      buf.resize(static_cast<size_t>(n) + 10);
    }
    std::string base = path.substr(path.find_last_of('/') + 1);
    size_t dot = base.find_last_of('.');
    if (dot != std::string::npos) base.resize(dot);
    return base + ".log";
  }();
  return name;
}

std::string CorpoParaLog(std::string_view pCorpo) { return CorpoParaLog(pCorpo, pCorpo.size()); }

std::string CorpoParaLog(std::string_view pInicio, std::size_t pTamanho) {
  if (pTamanho <= kLimiteCorpoLog) return std::string(pInicio.substr(0, pTamanho));
  std::size_t corte = std::min(kLimiteCorpoLog, pInicio.size());
  // Back off continuation bytes so that a UTF-8 character is never split.
  while (corte > 0 && corte < pInicio.size() && (static_cast<unsigned char>(pInicio[corte]) & 0xC0) == 0x80) --corte;
  std::string texto(pInicio.substr(0, corte));
  texto += "… (" + std::to_string(pTamanho) + " bytes)";
  return texto;
}

void RegistraLog(const std::string& log, bool pGravar) { RegistraLogFile(GetFileLogName(), log, pGravar); }

void RegistraLogFile(const std::string& pFileLogName, const std::string& pLog, bool pGravar) {
  if (!pGravar) return;
  try {
    // One reading of the clock gives both the folder and the entry's date line.
    const platform::TDateTime now = platform::Now();
    std::string folder = GetPathAtual() + "/Logs/" + DatePath(now);
    const FormatSettings fs = GetProcessFormatSettings();
    const std::string entry = platform::Utf8ToAnsi(
        "\r\n" + FormatDateTime(fs.ShortDateFormat + " " + fs.LongTimeFormat, now, fs) + "\r\n" + pLog + "\r\n");
    std::shared_ptr<LogFile> file = LogDescriptor(folder, pFileLogName);
    if (!file) return;
    WriteAll(file->fd, entry);
  } catch (...) {
    // Logging never fails the caller: the entry is lost.
  }
}

}  // namespace vx::core
