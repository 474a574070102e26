#include "core/settings/ini_compartilhado.h"

#include <time.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "core/settings/instantaneo.h"
#include "platform/file_stamp.h"
#include "platform/soap/caller_message.h"

namespace vx::core {

namespace {

// Read on every call (the trace switch), so the file is not looked at on every read: at each
// SOAP call's first read of it, and outside a call once a second, or at every read for two
// seconds after it was read or found changed (a file being edited tends to change again at
// once). A call reads a score of settings: each look of a file that new digests its content,
// and a call whose reads saw two versions of the file would mix them. Once the file has aged
// a look is one stat of it. A change is thus seen by the next call, outside calls within a
// second, and a write by this process itself (TIniFile::UpdateFile) at the next read.
//
// One file. Readers keep a reference to its parsed copy per thread and compare two counters
// per read; the file is read again under the slot's lock. The looks at every read while the
// copy is new take no lock: each reader compares the file with its own copy of the stamp.
struct TSlot {
  std::string Nome;  // set before the slot is counted, never changed
  std::atomic<std::uint64_t> Geracao{0};
  std::atomic<std::int64_t> ProximaVerificacao{0};
  std::atomic<std::uint64_t> Escritas{0};  // TIniFile::Escritas at the last look
  std::mutex Trava;
  // under Trava:
  platform::FileStamp Carimbo;
  std::shared_ptr<const TIniFile> Ini;
  bool Falhou = false;
  std::int64_t MudouEm = 0;
};

// The service reads a handful of files; a stray caller naming many cannot make it grow:
// files past these are read on every call.
constexpr size_t kMaxArquivos = 64;
// Made at the first read, whatever the order in which the program's statics are made.
TSlot* SlotIniDe(const std::string& nome) {
  static TSlotsPorNome<TSlot, kMaxArquivos> slots;
  return slots.De(nome);
}

struct TLocal {
  TSlot* Slot = nullptr;
  std::uint64_t Geracao = ~std::uint64_t{0};
  std::shared_ptr<const TIniFile> Ini{};
  platform::FileStamp Carimbo{};
  bool Falhou = false;
  std::int64_t MudouEm = 0;
  // The call that last looked at the file from this thread, and when.
  std::uint64_t ChamadaQueOlhou = 0;
  std::int64_t OlhouEm = 0;
};

// Each thread's copies, at namespace scope so that PreparaIniDaThread can set them up first.
thread_local std::vector<TLocal> tLocaisDoIni;
thread_local std::shared_ptr<const TIniFile> tAvulsoDoIni;

TLocal* LocalIniDe(const std::string& nome) {
  for (TLocal& l : tLocaisDoIni)
    if (l.Slot->Nome == nome) return &l;
  TSlot* slot = SlotIniDe(nome);
  if (!slot) return nullptr;
  tLocaisDoIni.push_back(TLocal{slot});
  return &tLocaisDoIni.back();
}

// pForcada: a call's first read found the file changed since this thread's copy; the look
// is made even though the next one is not yet due.
void Verifica(TSlot& s, std::int64_t agora, std::uint64_t escritas, bool pForcada = false) {
  std::lock_guard lock(s.Trava);
  // Another reader may have looked.
  if (!pForcada && agora < s.ProximaVerificacao.load(std::memory_order_relaxed) && escritas == s.Escritas.load())
    return;
  s.Escritas.store(escritas);
  if (!s.Ini || s.Falhou || !s.Carimbo.Unchanged(s.Nome)) {
    // Stamped before reading: a change made while reading is seen by the next look.
    s.Carimbo = platform::FileStamp::Of(s.Nome);
    try {
      s.Ini = std::make_shared<const TIniFile>(s.Nome);
      s.Falhou = false;
    } catch (const std::exception&) {
      // Read as empty; the next read tries the file again.
      s.Ini = std::make_shared<const TIniFile>("");
      s.Falhou = true;
    }
    s.MudouEm = agora;
    s.Geracao.fetch_add(1, std::memory_order_release);
  }
  const bool recente = s.Falhou || agora - s.MudouEm < kJanelaVerificacaoNs;
  s.ProximaVerificacao.store(recente ? 0 : agora + kIntervaloVerificacaoNs, std::memory_order_release);
}

// This thread's copy, brought up to date. Held by the thread until its next read of the file.
const std::shared_ptr<const TIniFile>& IniDaThread(const std::string& fileName) {
  TLocal* local = LocalIniDe(fileName);
  if (!local) {
    std::shared_ptr<const TIniFile>& avulso = tAvulsoDoIni;
    try {
      avulso = std::make_shared<const TIniFile>(fileName);
    } catch (const std::exception&) {
      avulso = std::make_shared<const TIniFile>("");
    }
    return avulso;
  }
  TSlot& s = *local->Slot;
  const std::int64_t agora = MonotonicNs();
  // A file this process wrote is looked at by the next read.
  const std::uint64_t escritas = TIniFile::Escritas();
  const std::uint64_t chamada = platform::soap::CurrentCallNumber();
  const bool devida = agora >= s.ProximaVerificacao.load(std::memory_order_acquire) || escritas != s.Escritas.load();
  // A setting switched between two calls (the trace) counts from the next call, however soon
  // after the last look it comes.
  const bool primeiraDaChamada = chamada != 0 && local->ChamadaQueOlhou != chamada;
  if (devida) {
    const bool aindaNova = local->Ini && !local->Falhou && escritas == s.Escritas.load() &&
                           local->Geracao == s.Geracao.load(std::memory_order_acquire) &&
                           agora - local->MudouEm < kJanelaVerificacaoNs;
    // A long call (a card payment's wait) still looks once a second.
    const bool olhadaNestaChamada =
        aindaNova && chamada != 0 && local->ChamadaQueOlhou == chamada && agora - local->OlhouEm < kIntervaloVerificacaoNs;
    if (!olhadaNestaChamada) {
      if (!aindaNova || !local->Carimbo.Unchanged(s.Nome)) Verifica(s, agora, escritas);
      local->ChamadaQueOlhou = chamada;
      local->OlhouEm = agora;
    }
  } else if (primeiraDaChamada) {
    // The thread's own stamp, without the slot's lock: a change takes it, the same file does not.
    if (!local->Ini || !local->Carimbo.Unchanged(s.Nome)) Verifica(s, agora, escritas, true);
    local->ChamadaQueOlhou = chamada;
    local->OlhouEm = agora;
  }
  if (local->Geracao != s.Geracao.load(std::memory_order_acquire)) {
    std::lock_guard lock(s.Trava);
    local->Ini = s.Ini;
    local->Carimbo = s.Carimbo;
    local->Falhou = s.Falhou;
    local->MudouEm = s.MudouEm;
    local->Geracao = s.Geracao.load(std::memory_order_relaxed);
  }
  return local->Ini;
}

}  // namespace

void PreparaIniDaThread() {
  (void)tLocaisDoIni.size();
  (void)tAvulsoDoIni.get();
}

std::shared_ptr<const TIniFile> IniCompartilhado(const std::string& fileName) { return IniDaThread(fileName); }

bool IniCompartilhadoLeBool(const std::string& fileName, const std::string& section, const std::string& key,
                            bool pDefault) {
  return IniDaThread(fileName)->ReadBool(section, key, pDefault);
}

}  // namespace vx::core
