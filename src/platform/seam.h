#pragma once
// A seam: the slot through which a module reaches work that a module at its own level or
// above provides. The providing module fills it when the modules are registered at start;
// a test fills it with a stand-in. Any thread may call through a seam while another fills
// it: the slot is guarded, and a call runs on a copy taken under the guard, so a filling
// that is slow, or that itself uses the seam, never holds it.
//
//   Seam<std::unique_ptr<IZUZiEAD>()> fabrica("Assinador EAD não disponível.");
//   fabrica.Set([] { return std::make_unique<TZUZiEADCore>(); });  // the provider
//   auto ead = fabrica.Call();                 // raises the message while unset
//   relogio.CallOr(&SystemNow);                // the caller's own answer while unset
#include <functional>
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
    std::lock_guard lock(FLock);
    FFuncao = std::move(pFuncao);
  }
  void Reset() { Set(nullptr); }
  bool IsSet() const {
    std::lock_guard lock(FLock);
    return static_cast<bool>(FFuncao);
  }
  // A copy of the filling, empty while unset; later changes to the seam do not reach it.
  Function Get() const {
    std::lock_guard lock(FLock);
    return FFuncao;
  }

  // Calls the filling; raises Exception with the seam's message while unset.
  R Call(Args... pArgs) const {
    const Function funcao = Get();
    if (!funcao) throw Exception(FSemPreenchimento);
    return funcao(std::forward<Args>(pArgs)...);
  }
  // Calls the filling, or pSemPreenchimento with the same arguments while unset.
  template <class F>
  R CallOr(F&& pSemPreenchimento, Args... pArgs) const {
    const Function funcao = Get();
    if (!funcao) return std::invoke(std::forward<F>(pSemPreenchimento), std::forward<Args>(pArgs)...);
    return funcao(std::forward<Args>(pArgs)...);
  }

 private:
  mutable std::mutex FLock;
  Function FFuncao;
  const std::string FSemPreenchimento;
};

// A seam named by the function type its modules already use (Seam<TFabricaZUZiEAD>).
template <class R, class... Args>
class Seam<std::function<R(Args...)>> : public Seam<R(Args...)> {
 public:
  using Seam<R(Args...)>::Seam;
};

}  // namespace vx::platform
