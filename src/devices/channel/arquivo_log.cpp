#include "devices/channel/arquivo_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vx::devices {

namespace {

constexpr mode_t kModoLog = 0640;

std::string Tipo(mode_t modo) {
  if (S_ISLNK(modo)) return "é um link simbólico";
  if (S_ISDIR(modo)) return "é uma pasta";
  if (S_ISFIFO(modo)) return "é um FIFO";
  if (S_ISCHR(modo) || S_ISBLK(modo)) return "é um dispositivo";
  if (S_ISSOCK(modo)) return "é um socket";
  if (!S_ISREG(modo)) return "não é um arquivo comum";
  return "";
}

}  // namespace

std::string RecusaArquivoLog(const std::string& caminho) {
  if (caminho.empty()) return "";
  struct stat st {};
  if (::lstat(caminho.c_str(), &st) == 0) return Tipo(st.st_mode);
  if (errno == ENOENT) return "";
  return std::strerror(errno);
}

bool AcrescentaArquivoLog(const std::string& caminho, std::string_view bytes, std::string* recusa) {
  auto recusado = [&](std::string motivo) {
    if (recusa) *recusa = std::move(motivo);
    return false;
  };
  if (caminho.empty()) return false;
  // Not even opened when it is not a regular file: opening a device or a FIFO has effects.
  if (std::string motivo = RecusaArquivoLog(caminho); !motivo.empty()) return recusado(motivo);
  // O_NOFOLLOW and the check of what was opened close the window between the look and the
  // open; O_NONBLOCK keeps a FIFO put there meanwhile from holding the caller.
  const int fd = ::open(caminho.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY,
                        kModoLog);
  if (fd < 0) {
    if (errno == ELOOP) return recusado(Tipo(S_IFLNK));
    if (errno == EISDIR) return recusado(Tipo(S_IFDIR));
    if (errno == ENXIO) return recusado(Tipo(S_IFIFO));
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return recusado(Tipo(st.st_mode).empty() ? "não é um arquivo comum" : Tipo(st.st_mode));
  }
  bool gravou = true;
  for (size_t feito = 0; feito < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + feito, bytes.size() - feito);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      gravou = false;
      break;
    }
    feito += static_cast<size_t>(n);
  }
  ::close(fd);
  return gravou;
}

}  // namespace vx::devices
