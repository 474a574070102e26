/*
 * Finds the folder the program runs from and builds folder paths under it. The folder is worked
 * out from the executable on first use and held in one shared snapshot, which the getters read and
 * the testing setters replace. A separate default folder only decides what an empty path resets
 * to.
 */
#include "core/settings/paths.h"

#include <unistd.h>

#include <vector>

#include "core/settings/instantaneo.h"

namespace vx::core {
namespace {

std::string ExecutableFolder() {
  std::vector<char> buf(1024);
  for (;;) {
    // readlink adds no terminator and cuts a long target silently, so a completely filled buffer
    // counts as cut and is retried at double the size.
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return ".";
    if (static_cast<size_t>(n) < buf.size()) {
      std::string path(buf.data(), static_cast<size_t>(n));
      size_t slash = path.find_last_of('/');
      if (slash == std::string::npos) return ".";
      return slash == 0 ? "/" : path.substr(0, slash);
    }
    buf.resize(buf.size() * 2);
  }
}

// Text put in is not scanned again; from must not be empty, or pos would never advance.
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  std::string out;
  size_t pos = 0;
  for (size_t hit; (hit = s.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
    out.append(s, pos, hit - pos);
    out += to;
  }
  out.append(s, pos, std::string::npos);
  return out;
}

std::string& PastaPadrao() {
  static std::string pasta;
  return pasta;
}

std::string PastaInicial() { return PastaPadrao().empty() ? ExecutableFolder() : PastaPadrao(); }

// Asked on most calls (every log entry, every settings read): read without a lock.
TInstantaneo<std::string>& Pasta() {
  static TInstantaneo<std::string> pasta(ExecutableFolder());
  return pasta;
}

}  // namespace

const std::string& PastaDoPrograma() { return Pasta().Le(); }

std::uint64_t GeracaoPastaDoPrograma() { return Pasta().Geracao(); }

std::string GetPathAtual() { return PastaDoPrograma(); }

// With the folder "/opt/x", "logs" gives "/opt/x/logs/".
std::string GetPathCompleto(const std::string& pPath) {
  std::string path = AppendTrailingBackslash(GetPathAtual() + "/" + pPath);
  path = ReplaceAll(path, "//", "/");
  return ReplaceAll(path, "\\\\", "\\");
}

std::string AppendTrailingBackslash(const std::string& pPath) {
  if (!pPath.empty() && pPath.back() == '/') return pPath;
  return pPath + "/";
}

void SetDefaultProgramFolderForTesting(const std::string& pPath) {
  // Stored first, because an empty pPath makes the next call read it back.
  PastaPadrao() = pPath;
  SetProgramFolderForTesting(pPath);
}

void SetProgramFolderForTesting(const std::string& pPath) {
  std::string pasta = pPath.empty() ? PastaInicial() : pPath;
  while (pasta.size() > 1 && pasta.back() == '/') pasta.pop_back();
  Pasta().Publica(std::move(pasta));
}

}  // namespace vx::core
