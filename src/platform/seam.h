#pragma once
// A seam: the slot through which a module reaches work that a module at its own level or
// above provides. The providing module fills it when the modules are registered at start;
// a test fills it with a stand-in. Any thread may call through a seam while another fills
// it: a call runs on the filling it found, kept alive by the call, so a filling that is
// slow, or that itself uses the seam, never holds it. Calls take no lock: seams sit on every
// call's path (the clock, the router), and a process-wide lock there serialised the calls.
//
//   Seam<std::unique_ptr<IZUZiEAD>()> fabrica("Assinador EAD não disponível.");
//   fabrica.Set([] { return std::make_unique<TZUZiEADCore>(); });  // the provider
//   auto ead = fabrica.Call();                 // raises the message while unset
//   relogio.CallOr(&SystemNow);                // the caller's own answer while unset
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/exception.h"

namespace vx::platform {

template <class Signature>
class Seam;

template <class R, class... Args>
class Seam<R(Args...)> {
 public:
  using Function = std::function<R(Args...)>;

  // pSemPreenchimento: the message Call raises while the seam is unset.
  explicit Seam(std::string pSemPreenchimento) : FSemPreenchimento(std::move(pSemPreenchimento)) {}
  Seam(const Seam&) = delete;
  Seam& operator=(const Seam&) = delete;

  // An empty function unsets the seam, as Reset does.
  void Set(Function pFuncao) {
    std::shared_ptr<const Function> nova;
    if (pFuncao) nova = std::make_shared<const Function>(std::move(pFuncao));
    std::shared_ptr<const Function> anterior;  // let go outside the guard
    std::lock_guard lock(FLock);
    FPreenchido.store(static_cast<bool>(nova), std::memory_order_release);
    anterior = FFuncao.exchange(std::move(nova));
  }
  void Reset() { Set(nullptr); }
  bool IsSet() const { return FPreenchido.load(std::memory_order_acquire); }
  // A copy of the filling, empty while unset; later changes to the seam do not reach it.
  Function Get() const {
    const auto funcao = Atual();
    return funcao ? *funcao : Function();
  }

  // Calls the filling; raises Exception with the seam's message while unset.
  R Call(Args... pArgs) const {
    const auto funcao = Atual();
    if (!funcao) throw Exception(FSemPreenchimento);
    return (*funcao)(std::forward<Args>(pArgs)...);
  }
  // Calls the filling, or pSemPreenchimento with the same arguments while unset.
  template <class F>
  R CallOr(F&& pSemPreenchimento, Args... pArgs) const {
    const auto funcao = Atual();
    if (!funcao) return std::invoke(std::forward<F>(pSemPreenchimento), std::forward<Args>(pArgs)...);
    return (*funcao)(std::forward<Args>(pArgs)...);
  }

 private:
  // An unset seam (the clock outside tests) is told by the flag alone.
  std::shared_ptr<const Function> Atual() const {
    if (!FPreenchido.load(std::memory_order_acquire)) return nullptr;
    return FFuncao.load(std::memory_order_acquire);
  }

  std::mutex FLock;  // between fillings only
  std::atomic<bool> FPreenchido{false};
  std::atomic<std::shared_ptr<const Function>> FFuncao;
  const std::string FSemPreenchimento;
};

// A seam named by the function type its modules already use (Seam<TFabricaZUZiEAD>).
template <class R, class... Args>
class Seam<std::function<R(Args...)>> : public Seam<R(Args...)> {
 public:
  using Seam<R(Args...)>::Seam;
};

}  // namespace vx::platform
