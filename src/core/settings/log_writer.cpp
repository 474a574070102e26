#include "core/settings/log_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/instantaneo.h"
#include "core/settings/mascara_log.h"
#include "core/settings/paths.h"
#include "platform/datetime.h"
#include "platform/text_encoding.h"

namespace vx::core {
namespace {

std::string DatePath(const platform::DateParts& p) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d/", p.Year, p.Month, p.Day);
  return buf;
}

std::string DatePath(platform::TDateTime now) { return DatePath(platform::DecodeDateTime(now)); }

// The log's descriptors are opened O_APPEND, where Linux's pwrite appends whatever the
// offset. write() would also take the open file's position lock, which every thread writing
// the one day's file then queued on; pwrite leaves the position alone and takes no such lock.
bool WriteAll(int fd, std::string_view data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::pwrite(fd, data.data() + done, data.size() - done, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Looking at the file's path for every entry (a path walk) cost more than the rest of the
// entry. The day's file is looked at again once a second, and on every entry for two
// seconds after it was opened, so that a file moved or removed right after opening is made
// again at once; past that, an entry may go to a file removed less than a second before
// (kIntervaloVerificacaoNs, kJanelaVerificacaoNs). The look at every entry takes no lock: it
// only asks whether the path still leads to the open file.

int Dia(const platform::DateParts& p) { return p.Year * 10000 + p.Month * 100 + p.Day; }

// A file stays open between entries and is closed once no writer holds it, so that opening
// it again never closes a descriptor in use.
struct LogFile {
  explicit LogFile(int d) : fd(d) {}
  ~LogFile() { ::close(fd); }
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  const int fd;
};

// What a writer needs, immutable once published.
struct Estado {
  std::shared_ptr<LogFile> file;  // null: the file could not be opened
  int dia = 0;                    // the day whose folder holds it
  std::uint64_t pasta = 0;        // the program folder's generation
  std::string path;               // where it was opened, and what it was then
  dev_t dev = 0;
  ino_t ino = 0;
  std::int64_t abertoEm = 0;
};

// Whether the path still leads to the file that was opened there.
bool AindaNoLugar(const Estado& e) {
  struct stat st {};
  return e.file && ::stat(e.path.c_str(), &st) == 0 && st.st_dev == e.dev && st.st_ino == e.ino;
}

// One log name. Writers keep a copy of its state per thread and compare two counters per
// entry; the state is checked (and the file opened again) under the slot's lock.
struct Slot {
  std::string Nome;  // set before the slot is counted, never changed
  std::atomic<std::uint64_t> geracao{0};
  std::atomic<std::int64_t> proximaVerificacao{0};
  std::mutex trava;
  // under trava:
  std::shared_ptr<const Estado> estado;
};

// The log names the service writes are a handful; names past these are written without
// keeping their file open.
constexpr size_t kMaxSlots = 32;
// Made at the first entry, whatever the order in which the program's statics are made.
Slot* SlotDe(const std::string& nome) {
  static TSlotsPorNome<Slot, kMaxSlots> slots;
  return slots.De(nome);
}

struct Local {
  Slot* slot = nullptr;
  std::uint64_t geracao = 0;
  std::shared_ptr<const Estado> estado;
};

// What a thread keeps for its log entries, at namespace scope so that PreparaLogDaThread can
// set it up before the thread's first entry.
thread_local std::vector<Local> tLocaisDoLog;
thread_local Local tSemSlotDoLog;
thread_local std::string tEntradaDoLog;
thread_local std::string tTextoDoLog;

Local& LocalDe(const std::string& nome) {
  for (Local& l : tLocaisDoLog)
    if (l.slot->Nome == nome) return l;
  Slot* slot = SlotDe(nome);
  if (!slot) {
    tSemSlotDoLog = {};
    return tSemSlotDoLog;
  }
  tLocaisDoLog.push_back(Local{slot, ~std::uint64_t{0}, nullptr});
  return tLocaisDoLog.back();
}

// The file for an entry of day `dia` (parts p) now: the same one unless the day or the
// program folder changed or it is no longer the one at its path.
void Verifica(Slot& s, const platform::DateParts& p, int dia, std::uint64_t pasta, std::int64_t agora) {
  std::lock_guard lock(s.trava);
  const Estado* atual = s.estado.get();
  // Another writer may have looked already.
  if (atual && atual->dia == dia && atual->pasta == pasta && agora < s.proximaVerificacao.load()) return;
  const std::string folder = PastaDoPrograma() + "/Logs/" + DatePath(p);
  const std::string path = folder + s.Nome;
  const bool mesmo = atual && atual->path == path && AindaNoLugar(*atual);
  if (!mesmo) {
    auto novo = std::make_shared<Estado>();
    novo->dia = dia;
    novo->pasta = pasta;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);  // a folder that cannot be made shows when opening
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    novo->path = path;
    if (fd >= 0) {
      novo->file = std::make_shared<LogFile>(fd);
      struct stat st {};
      if (::fstat(fd, &st) == 0) {
        novo->dev = st.st_dev;
        novo->ino = st.st_ino;
      }
    }
    novo->abertoEm = agora;
    s.estado = std::move(novo);
    s.geracao.fetch_add(1, std::memory_order_release);
  } else if (atual->dia != dia || atual->pasta != pasta) {
    auto novo = std::make_shared<Estado>(*atual);
    novo->dia = dia;
    novo->pasta = pasta;
    s.estado = std::move(novo);
    s.geracao.fetch_add(1, std::memory_order_release);
  }
  // A file that could not be opened is tried again at the next entry.
  const bool recente = !s.estado->file || agora - s.estado->abertoEm < kJanelaVerificacaoNs;
  s.proximaVerificacao.store(recente ? 0 : agora + kIntervaloVerificacaoNs, std::memory_order_release);
}

// The entry's first two lines ("\r\n<date and time>\r\n"), made once a second per thread.
struct CacheCabecalho {
  std::int64_t chave = -1;
  std::uint64_t formato = ~std::uint64_t{0};
  bool porSegundo = false;
  std::string texto;
};
thread_local CacheCabecalho tCabecalhoDoLog;

const std::string& Cabecalho(platform::TDateTime now, const platform::DateParts& p) {
  CacheCabecalho& cache = tCabecalhoDoLog;
  const std::int64_t chave =
      ((((std::int64_t{Dia(p)} * 24 + p.Hour) * 60 + p.Minute) * 60 + p.Second) * 1000) + p.Millisecond;
  const std::uint64_t formato = GeracaoProcessFormatSettings();
  if (cache.formato == formato && (cache.porSegundo ? cache.chave / 1000 == chave / 1000 : cache.chave == chave))
    return cache.texto;
  const FormatSettings& fs = ProcessFormatSettings();
  const std::string mascara = fs.ShortDateFormat + " " + fs.LongTimeFormat;
  // A format with milliseconds changes within the second.
  cache.porSegundo = mascara.find_first_of("zZ") == std::string::npos;
  cache.chave = chave;
  cache.formato = formato;
  cache.texto = "\r\n" + platform::Utf8ToAnsi(FormatDateTime(mascara, now, fs)) + "\r\n";
  return cache.texto;
}

bool Ascii(std::string_view s) {
  unsigned char acc = 0;
  for (char c : s) acc |= static_cast<unsigned char>(c);
  return acc < 0x80;
}

std::string LogFolder(const std::string& pLiteral, bool pIncludePathDate, platform::TDateTime now) {
  std::string folder = GetPathAtual() + "/Logs/";
  if (!Trim(pLiteral).empty()) folder += pLiteral + "/";
  if (pIncludePathDate) folder += DatePath(now);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);  // a folder that cannot be made shows when writing
  return folder;
}

// The entries, each with its date line, in one write: appends to a local file do not
// interleave, and a caller's entries are in the file when it goes on.
void RegistraEntradasNoLog(const std::string& pFileLogName, std::initializer_list<std::string_view> pLogs) {
  try {
    // One reading of the clock gives both the folder and the entry's date line.
    const platform::TDateTime now = platform::Now();
    const platform::DateParts p = platform::DecodeDateTime(now);
    const int dia = Dia(p);
    const std::uint64_t pasta = GeracaoPastaDoPrograma();
    Local& local = LocalDe(pFileLogName);
    std::shared_ptr<LogFile> semSlot;
    const LogFile* file = nullptr;
    if (local.slot) {
      Slot& s = *local.slot;
      const std::int64_t agora = MonotonicNs();
      const bool valido = local.estado && local.estado->dia == dia && local.estado->pasta == pasta &&
                          local.geracao == s.geracao.load(std::memory_order_acquire);
      if (!valido || agora >= s.proximaVerificacao.load(std::memory_order_acquire)) {
        // While the file is new, a path that still leads to it needs no lock; the look that
        // ends that time, or finds the file gone, is made under it.
        const bool aindaNovo = valido && agora - local.estado->abertoEm < kJanelaVerificacaoNs;
        if (!aindaNovo || !AindaNoLugar(*local.estado)) Verifica(s, p, dia, pasta, agora);
      }
      if (local.geracao != s.geracao.load(std::memory_order_acquire)) {
        std::lock_guard lock(s.trava);
        local.estado = s.estado;
        local.geracao = s.geracao.load(std::memory_order_relaxed);
      }
      file = local.estado ? local.estado->file.get() : nullptr;
    } else {
      const std::string folder = PastaDoPrograma() + "/Logs/" + DatePath(p);
      std::error_code ec;
      std::filesystem::create_directories(folder, ec);
      const int fd = ::open((folder + pFileLogName).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
      if (fd >= 0) semSlot = std::make_shared<LogFile>(fd);
      file = semSlot.get();
    }
    if (!file) return;
    std::string& entrada = tEntradaDoLog;
    entrada.clear();
    std::string& texto = tTextoDoLog;
    for (std::string_view log : pLogs) {
      entrada += Cabecalho(now, p);
      // Whatever the caller did with it, no entry reaches the file unmasked or unescaped.
      texto.clear();
      AnexaEntradaDeLog(texto, log);
      if (Ascii(texto))
        entrada += texto;
      else
        platform::AppendUtf8AsAnsi(entrada, texto);
      entrada += "\r\n";
    }
    WriteAll(file->fd, entrada);
    // A very large entry does not keep its buffers for the thread's life.
    if (entrada.capacity() > (1u << 20)) std::string().swap(entrada);
    if (texto.capacity() > (1u << 20)) std::string().swap(texto);
  } catch (...) {
    // Logging never fails the caller: the entry is lost.
  }
}

}  // namespace

void PreparaLogDaThread() {
  (void)tLocaisDoLog.size();
  (void)tSemSlotDoLog.slot;
  (void)tEntradaDoLog.size();
  (void)tTextoDoLog.size();
  (void)tCabecalhoDoLog.chave;
}

std::string GetDiretorioLogs(const std::string& pLiteral, bool pIncludePathDate) {
  return LogFolder(pLiteral, pIncludePathDate, platform::Now());
}

std::string IncludePathDate(const std::string& pDiretorio) { return pDiretorio + "/" + DatePath(platform::Now()); }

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
  if (pGravar) RegistraEntradasNoLog(pFileLogName, {pLog});
}

void RegistraLogEntradas(std::initializer_list<std::string_view> pLogs) {
  RegistraEntradasNoLog(GetFileLogName(), pLogs);
}

}  // namespace vx::core
