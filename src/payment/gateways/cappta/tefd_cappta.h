#pragma once
// The Cappta gateway: its own work is binding the Cappta library's entry points when it is
// initialised and releasing them when it ends; no flow calls them. Every transaction runs
// through the base's intpos file exchange, for which this gateway names no file.
#include <array>
#include <memory>
#include <string>

#include "payment/gateways/tefd_troca_arquivos.h"

namespace vx::platform {
class TVendorLibrary;
}

namespace vx::payment::gateways {

class TZUZiTEFDCappta : public TZUZiTEFDClassTXT {
 public:
  TZUZiTEFDCappta(TZUZiTEFD& pTEFD, const TZUZiTEFDGatewayInfo& pInfo);
  ~TZUZiTEFDCappta() override;

  // Folder of the library; empty: the system's library search.
  std::string PathDLL;

#include "payment/gateways/cappta/tefd_cappta_sobreposicoes.inc"

  // Binds the entry points still unbound, in their fixed order.
  void LoadDLLFunctions();
  // Releases the library and forgets every entry point.
  void UnLoadDLLFunctions();
  // Bound entry points, in binding order.
  static constexpr std::array<const char*, 9> kFuncoesCappta = {
      "AutenticarPdv",   "CancelarPagamento",   "ConfirmarPagamentos", "DesfazerPagamentos",   "EnviarParametro",
      "IniciarMultiCartoes", "PagamentoDebito", "ReimprimirCupom",     "ReimprimirUltimoCupom"};
  bool Vinculada(std::size_t pIndice) const { return FFuncoes.at(pIndice) != nullptr; }

 private:
  std::unique_ptr<platform::TVendorLibrary> FLib;
  std::array<void*, 9> FFuncoes{};
};

}  // namespace vx::payment::gateways
