/*
 * Keeps one pending callback per thread: IniciaChamadaEntregue opens the call, AoEntregarResposta
 * fills the slot, and TomaAoEntregar closes the call and hands the callback over.
 */
#include "platform/entrega_resposta.h"

#include <utility>

namespace vx::platform {

namespace {

struct TChamadaDaThread {
  bool Ativa = false;
  std::function<void(bool)> AoEntregar;
};

TChamadaDaThread& Chamada() {
  thread_local TChamadaDaThread c;
  return c;
}

}  // namespace

void AoEntregarResposta(std::function<void(bool)> pFeito) {
  if (!pFeito) return;
  auto& c = Chamada();
  if (!c.Ativa) return pFeito(true);
  // The new callback is stored before the earlier one runs.
  if (auto anterior = std::exchange(c.AoEntregar, std::move(pFeito))) anterior(false);
}

void IniciaChamadaEntregue() {
  auto& c = Chamada();
  c.Ativa = true;
  if (auto anterior = std::exchange(c.AoEntregar, nullptr)) anterior(false);
}

std::function<void(bool)> TomaAoEntregar() {
  auto& c = Chamada();
  // From here a registration on this thread runs at once with true.
  c.Ativa = false;
  return std::exchange(c.AoEntregar, nullptr);
}

}  // namespace vx::platform
