/*
 * Supplies the steps for replacing a file in one go: a caller creates a temporary file beside the
 * target, fills it, then renames it over the target. Sharing the folder matters because rename
 * cannot cross filesystems.
 */
#include "core/temp_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/exception.h"

namespace vx::core {

namespace {

// The process's umask without changing it (umask() would, for every thread at once).
mode_t CurrentUmask() {
  // The text after the six characters of "Umask:" is read as octal; without the file or the line,
  // 022 is assumed.
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
  return 022;
}

}  // namespace

std::string CriaArquivoTemporarioAoLado(const std::string& pDestino, const std::string& pSufixo) {
  std::string modelo = pDestino + ".XXXXXX" + pSufixo;
  // mkstemps creates the file with mode 0600, so fchmod then widens it: umask 022 gives 0666 &
  // ~022 = 0644.
  const int fd = ::mkstemps(modelo.data(), static_cast<int>(pSufixo.size()));
  if (fd < 0)
    throw platform::Exception("Não foi possível criar o arquivo \"" + modelo + "\": " + std::strerror(errno));
  ::fchmod(fd, 0666 & ~CurrentUmask());
  ::close(fd);
  return modelo;
}

void SubstituiArquivo(const std::string& pOrigem, const std::string& pDestino) {
  if (std::rename(pOrigem.c_str(), pDestino.c_str()) != 0)
    throw platform::Exception("Não foi possível gravar o arquivo \"" + pDestino + "\": " + std::strerror(errno));
}

void ApagaArquivoSeExistir(const std::string& pArquivo) {
  if (!pArquivo.empty()) ::unlink(pArquivo.c_str());
}

std::string ChangeFileExt(const std::string& pArquivo, const std::string& pExt) {
  const std::size_t barra = pArquivo.find_last_of("/\\");
  const std::size_t ponto = pArquivo.find_last_of('.');
  // A dot before the last separator belongs to a folder: "a.b/c" with ".txt" gives "a.b/c.txt".
  if (ponto == std::string::npos || (barra != std::string::npos && ponto < barra)) return pArquivo + pExt;
  return pArquivo.substr(0, ponto) + pExt;
}

}  // namespace vx::core
