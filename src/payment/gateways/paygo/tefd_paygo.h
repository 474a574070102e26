#pragma once
// The PayGo client program, reached through intpos files like the dial client it descends
// from: it is told what the automation can do and names the acquirer of each card by a
// network code, which the network table turns into the invoice's card data.
#include "payment/gateways/tefd_troca_arquivos.h"

namespace vx::payment::gateways::paygo {

class TZUZiTEFDPayGo : public TZUZiTEFDDialScopeGetcard {
 public:
  TZUZiTEFDPayGo(TZUZiTEFD& pTEFD, const TZUZiTEFDGatewayInfo& pInfo);
  // The automation accepts an adjusted amount.
  bool SuportaReajusteValor = false;
  // The automation takes long NSUs.
  bool SuportaNSUEstendido = true;

#include "payment/gateways/paygo/tefd_paygo_sobreposicoes.inc"

 protected:
  const char* VersaoInterface() const override { return "225"; }
  int Capacidades() const override;
};

class TZUZiTEFDRespPayGo : public TZUZiTEFDRespScopeGetcard {
 public:
  void ConteudoToProperty() override;
  void ProcessarTipoInterno(const TZUZiTEFLinha& pLinha) override;
};

}  // namespace vx::payment::gateways::paygo
