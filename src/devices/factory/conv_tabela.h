#pragma once
// The pair lists behind the TConvZUZi converters: a source value with the value it becomes.
#include <array>
#include <cstddef>
#include <optional>

namespace vx::devices {

template <class De, class Para>
struct TParConversao {
  De Origem;
  Para Destino;
};

// The target of the first pair whose source equals pValor; none when no pair has it.
template <class De, class Para, std::size_t N, class V>
std::optional<Para> ProcuraConversao(const std::array<TParConversao<De, Para>, N>& pPares, const V& pValor) {
  for (const auto& par : pPares)
    if (par.Origem == pValor) return par.Destino;
  return std::nullopt;
}

}  // namespace vx::devices
