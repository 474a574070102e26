#pragma once
// The running operation's hold, shared by the service's source files and seen by nothing else.
#include <mutex>
#include <string>

#include "payment/service/vexoll_tef_ws.h"
#include "platform/exception.h"

namespace vx::payment {

inline const std::string& MensagemTEFEmAndamento() {
  static const std::string m = "Operação TEF em andamento";
  return m;
}

// Holds the service's one running operation for the scope; `Obtida` is false when another
// operation runs.
class TVexollTEFWS::TOperacao {
 public:
  explicit TOperacao(TVexollTEFWS& pServico) : FLock(pServico.FOperacaoEmCurso, std::try_to_lock) {}
  bool Obtida() const { return FLock.owns_lock(); }
  // For the operations without a result: the fault.
  void Exige() const {
    if (!Obtida()) throw platform::Exception(MensagemTEFEmAndamento());
  }

 private:
  std::unique_lock<std::mutex> FLock;
};

}  // namespace vx::payment
