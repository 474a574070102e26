#include "platform/entrega_resposta.h"

#include <utility>

namespace vx::platform {

namespace {

struct TChamadaDaThread {
  bool Ativa = false;
  std::function<void()> AoEntregar;
};

TChamadaDaThread& Chamada() {
  thread_local TChamadaDaThread c;
  return c;
}

}  // namespace

void AoEntregarResposta(std::function<void()> pFeito) {
  if (!pFeito) return;
  auto& c = Chamada();
  if (!c.Ativa) return pFeito();
  c.AoEntregar = std::move(pFeito);
}

void IniciaChamadaEntregue() {
  auto& c = Chamada();
  c.Ativa = true;
  c.AoEntregar = nullptr;
}

std::function<void()> TomaAoEntregar() {
  auto& c = Chamada();
  c.Ativa = false;
  return std::exchange(c.AoEntregar, nullptr);
}

}  // namespace vx::platform
