#pragma once
// A value many threads read on every call and that hardly ever changes (the program folder,
// the format settings): a read is one atomic load, without a lock, a copy or a write to a
// shared cache line. A change publishes a new immutable value. Every value published stays
// alive as long as the holder, so a reference read once stays valid however the value
// changes afterwards: the memory kept grows only with the number of changes, which is a
// handful in a service's life (tests change them more, still by the hundred at most).
#include <time.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vx::core {

template <class T>
class TInstantaneo {
 public:
  explicit TInstantaneo(T pValor) { Publica(std::move(pValor)); }
  TInstantaneo(const TInstantaneo&) = delete;
  TInstantaneo& operator=(const TInstantaneo&) = delete;

  void Publica(T pValor) {
    std::lock_guard lock(FTrava);
    FValores.push_back(std::make_unique<const T>(std::move(pValor)));
    FAtual.store(FValores.back().get(), std::memory_order_release);
    FGeracao.fetch_add(1, std::memory_order_release);
  }

  const T& Le() const { return *FAtual.load(std::memory_order_acquire); }
  // Changes with every publication.
  std::uint64_t Geracao() const { return FGeracao.load(std::memory_order_acquire); }

 private:
  std::mutex FTrava;
  std::vector<std::unique_ptr<const T>> FValores;
  std::atomic<const T*> FAtual{nullptr};
  std::atomic<std::uint64_t> FGeracao{0};
};

// Files read or written on every call (the settings copy, the day's log) are looked at
// again once a second, and at every use for two seconds after they were opened or found
// changed, since a file just made or edited tends to change again at once.
inline constexpr std::int64_t kIntervaloVerificacaoNs = 1'000'000'000;
inline constexpr std::int64_t kJanelaVerificacaoNs = 2'000'000'000;

inline std::int64_t MonotonicNs() {
  timespec ts{};
  ::clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
  return std::int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

// A fixed table of slots found by name (each slot has a `Nome`): a look-up of a known name
// takes no lock, a new name takes the next free slot under one. Slots never move, so a
// pointer to one stays valid; names past N get none, and their callers work without one.
template <class TSlot, std::size_t N>
class TSlotsPorNome {
 public:
  TSlot* De(const std::string& pNome) {
    const std::size_t usados = FUsados.load(std::memory_order_acquire);
    for (std::size_t i = 0; i < usados; ++i)
      if (FSlots[i].Nome == pNome) return &FSlots[i];
    std::lock_guard lock(FNovo);
    const std::size_t agora = FUsados.load(std::memory_order_relaxed);
    for (std::size_t i = usados; i < agora; ++i)
      if (FSlots[i].Nome == pNome) return &FSlots[i];
    if (agora == N) return nullptr;
    FSlots[agora].Nome = pNome;  // set before the slot is counted, never changed
    FUsados.store(agora + 1, std::memory_order_release);
    return &FSlots[agora];
  }

 private:
  std::array<TSlot, N> FSlots;
  std::atomic<std::size_t> FUsados{0};
  std::mutex FNovo;
};

}  // namespace vx::core
