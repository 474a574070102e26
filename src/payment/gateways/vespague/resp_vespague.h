#pragma once
// The answer of the V&SPague agent: every parameter of the agent's final frame is kept as a
// content line under its own name, so the answer survives the backup file like any other.
#include <string>

#include "payment/gateways/tefd_resp.h"

namespace vx::payment::gateways {

class TZUZiTEFDRespVeSPague : public TZUZiTEFDResp {
 public:
  TZUZiTEFDRespVeSPague() { TipoGP = gpVeSPague; }
  // The agent reports failures as errors, so an answer that exists was approved.
  bool GetTransacaoAprovada() const override { return true; }
  void ConteudoToProperty() override;
  // One parameter of the agent's answer as a content line (the card number masked).
  void GravaInformacao(const std::string& pPalavraChave, const std::string& pInformacao);
};

}  // namespace vx::payment::gateways
