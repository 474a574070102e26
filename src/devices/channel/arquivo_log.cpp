#include "devices/channel/arquivo_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <string_view>

#include "core/settings/mascara_log.h"
#include "core/settings/paths.h"
#include "platform/text.h"

namespace vx::devices {

namespace {

constexpr mode_t kModoLog = 0640;
// Set on every log file the service creates: an existing file outside the program folder is
// written to only when it carries it.
constexpr const char* kMarcaLog = "user.vexoll-wslocal.log";

// The logs made by this run, for the file systems that keep no marks.
std::mutex gCriadosLock;
std::set<std::pair<dev_t, ino_t>> gCriados;

void RegistraCriado(const struct stat& pSt) {
  std::lock_guard lock(gCriadosLock);
  gCriados.emplace(pSt.st_dev, pSt.st_ino);
}

bool CriadoNestaExecucao(const struct stat& pSt) {
  std::lock_guard lock(gCriadosLock);
  return gCriados.count({pSt.st_dev, pSt.st_ino}) > 0;
}

std::string Tipo(mode_t modo) {
  if (S_ISLNK(modo)) return "é um link simbólico";
  if (S_ISDIR(modo)) return "é uma pasta";
  if (S_ISFIFO(modo)) return "é um FIFO";
  if (S_ISCHR(modo) || S_ISBLK(modo)) return "é um dispositivo";
  if (S_ISSOCK(modo)) return "é um socket";
  if (!S_ISREG(modo)) return "não é um arquivo comum";
  return "";
}

// The path's folder with its links resolved (the last name is never followed). A folder that
// does not exist yet is taken as written, made absolute.
std::string PastaResolvida(const std::string& pCaminho) {
  const size_t barra = pCaminho.find_last_of('/');
  const std::string pasta = barra == std::string::npos ? "." : barra == 0 ? "/" : pCaminho.substr(0, barra);
  std::unique_ptr<char, void (*)(void*)> real(::realpath(pasta.c_str(), nullptr), std::free);
  if (real) return real.get();
  std::error_code ec;
  std::string absoluta = std::filesystem::absolute(pasta, ec).lexically_normal().string();
  while (absoluta.size() > 1 && absoluta.back() == '/') absoluta.pop_back();
  return ec ? std::string() : absoluta;
}

std::string ProgramaResolvido() {
  std::unique_ptr<char, void (*)(void*)> real(::realpath(core::GetPathAtual().c_str(), nullptr), std::free);
  return real ? std::string(real.get()) : core::GetPathAtual();
}

// The part of pCaminho below pPasta ("" for pPasta itself); none when it is outside.
std::optional<std::string> Abaixo(const std::string& pCaminho, const std::string& pPasta) {
  if (pCaminho == pPasta) return std::string();
  const std::string prefixo = pPasta == "/" ? "/" : pPasta + "/";
  if (pCaminho.rfind(prefixo, 0) != 0) return std::nullopt;
  return pCaminho.substr(prefixo.size());
}

// Whether a name below the program folder is one of the files the program reads or keeps
// there: its ini and the other settings and state files, keys and certificates, the fiscal
// printers' memory files, the card payment's sale file and backups, schemas, report
// templates, vendor libraries and the executable. Its own Logs/ folder holds none of them.
bool ArquivoDoPrograma(const std::string& pRelativo) {
  const std::string rel = platform::LowerAscii(pRelativo);
  const size_t barra = rel.find('/');
  if (barra != std::string::npos) {
    const std::string primeira = rel.substr(0, barra);
    if (primeira == "logs") return false;
    if (primeira == "schemas" || primeira == "report" || primeira == "tef" || primeira == "arquivos") return true;
  }
  const std::string nome = rel.substr(rel.find_last_of('/') == std::string::npos ? 0 : rel.find_last_of('/') + 1);
  if (nome == "vexoll-wslocal" || nome.rfind("zuziecf", 0) == 0 || nome == "prgbco.txt" || nome == "formato_cheque.txt")
    return true;
  if (nome.find(".so.") != std::string::npos) return true;
  const size_t ponto = nome.find_last_of('.');
  if (ponto == std::string::npos) return false;
  const std::string_view ext = std::string_view(nome).substr(ponto);
  for (const char* e : {".ini", ".pfx", ".p12", ".pem", ".crt", ".cer", ".der", ".key", ".prv", ".pub", ".so", ".xsd",
                        ".fr3", ".tef"})
    if (ext == e) return true;
  return false;
}

bool MesmoArquivo(const struct stat& pSt, const char* pOutro) {
  struct stat o {};
  return ::stat(pOutro, &o) == 0 && o.st_dev == pSt.st_dev && o.st_ino == pSt.st_ino;
}

// Why an existing regular file may not be a log: the executable, or a file the service did not
// make as a log where that matters (outside the program folder, or with other names that
// could be one of the program's files).
std::string RecusaExistente(const struct stat& pSt, bool pMarcado, bool pFora) {
  if (std::string tipo = Tipo(pSt.st_mode); !tipo.empty()) return tipo;
  if (MesmoArquivo(pSt, "/proc/self/exe")) return "é o próprio programa";
  if (!pMarcado && pFora) return "já existe fora da pasta do programa e não foi criado como log pelo serviço";
  if (!pMarcado && pSt.st_nlink > 1) return "tem outros nomes e não foi criado como log pelo serviço";
  return "";
}

// The names' rule for a path whose folder resolved to pPasta; sets pFora.
std::string RecusaPeloNome(const std::string& pPasta, const std::string& pNome, bool& pFora) {
  const std::string programa = ProgramaResolvido();
  const auto rel = Abaixo(pPasta + (pPasta == "/" ? "" : "/") + pNome, programa);
  pFora = !rel;
  if (rel && (rel->empty() || ArquivoDoPrograma(*rel))) return "é um arquivo do programa";
  return "";
}

std::string NomeFinal(const std::string& pCaminho) {
  const size_t barra = pCaminho.find_last_of('/');
  return barra == std::string::npos ? pCaminho : pCaminho.substr(barra + 1);
}

}  // namespace

std::string RecusaArquivoLog(const std::string& caminho) {
  if (caminho.empty()) return "";
  const std::string nome = NomeFinal(caminho);
  if (nome.empty() || nome == "." || nome == "..") return Tipo(S_IFDIR);
  bool fora = true;
  if (const std::string pasta = PastaResolvida(caminho); !pasta.empty())
    if (std::string motivo = RecusaPeloNome(pasta, nome, fora); !motivo.empty()) return motivo;
  struct stat st {};
  if (::lstat(caminho.c_str(), &st) != 0) return errno == ENOENT ? "" : std::strerror(errno);
  const bool marcado = ::lgetxattr(caminho.c_str(), kMarcaLog, nullptr, 0) >= 0 || CriadoNestaExecucao(st);
  return RecusaExistente(st, marcado, fora);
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
  // open; O_NONBLOCK keeps a FIFO put there meanwhile from holding the caller. A file made
  // here is marked as the service's log.
  const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  bool criado = true;
  int fd = ::open(caminho.c_str(), flags | O_CREAT | O_EXCL, kModoLog);
  if (fd < 0 && errno == EEXIST) {
    criado = false;
    fd = ::open(caminho.c_str(), flags);
  }
  if (fd < 0) {
    if (errno == ELOOP) return recusado(Tipo(S_IFLNK));
    if (errno == EISDIR) return recusado(Tipo(S_IFDIR));
    if (errno == ENXIO) return recusado(Tipo(S_IFIFO));
    return false;
  }
  // Where the file system keeps no marks, the file is remembered by its number until the
  // service restarts. Only there: a number is given again to a new file once the old one is
  // deleted, and a remembered one would then pass another file (a link to the ini) as a log.
  const bool semMarca = criado && ::fsetxattr(fd, kMarcaLog, "1", 1, 0) != 0;
  struct stat st {};
  std::string motivo = ::fstat(fd, &st) != 0 ? "não é um arquivo comum" : "";
  if (motivo.empty() && semMarca) RegistraCriado(st);
  if (motivo.empty() && !criado) {
    bool fora = true;
    if (const std::string pasta = PastaResolvida(caminho); !pasta.empty()) RecusaPeloNome(pasta, NomeFinal(caminho), fora);
    motivo = RecusaExistente(st, ::fgetxattr(fd, kMarcaLog, nullptr, 0) >= 0 || CriadoNestaExecucao(st), fora);
  }
  if (!motivo.empty()) {
    ::close(fd);
    return recusado(motivo);
  }
  // These logs take the service log's one masking and escaping, whoever wrote the line.
  std::string texto;
  try {
    core::AnexaEntradaDeLog(texto, bytes, true);
  } catch (...) {
    ::close(fd);
    return false;  // no memory to mask it: the line is lost, never written in clear
  }
  bool gravou = true;
  for (size_t feito = 0; feito < texto.size();) {
    const ssize_t n = ::write(fd, texto.data() + feito, texto.size() - feito);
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
