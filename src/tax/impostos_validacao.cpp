/*
 * Feeds the message list of a calculation, filtering single messages by kind before they are
 * added, and words the error for a missing collector.
 */
#include "tax/impostos_validacao.h"

namespace vx::tax {

void TImpostosValidacao::RegistraMsg(core::TEnumTipMsg pTipo, const std::string& pIdentificacao,
                                     const std::string& pMensagem) {
  if (pTipo != core::tpDebug) Mensagens.AddNew(pTipo, pIdentificacao, pMensagem);
}

void TImpostosValidacao::RegistraMsg(const std::shared_ptr<core::TMensagemValidacao>& pMensagem) {
  // A null message is ignored; testing the pointer first keeps Tipo() from being called through
  // null.
  if (pMensagem && pMensagem->Tipo() != core::tpDebug) Mensagens.Add(pMensagem);
}

void TImpostosValidacao::RegistraMsg(const core::TMensagemValidacaoList& pLista) { Mensagens.Merge(pLista); }

std::string MsgValidacaoNula(const std::string& pOperacao) {
  return pOperacao + " - FImpostosValidacao nulo. Condição inválida para cálculo de impostos. Contate o suporte.";
}

}  // namespace vx::tax
