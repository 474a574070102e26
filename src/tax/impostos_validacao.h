#pragma once
// The one collector of a tax calculation: every check registers its messages here and the
// calculation ends, when any is left, with one error carrying their joined text.
#include <memory>
#include <string>

#include "core/mensagem_validacao.h"

namespace vx::tax {

class TImpostosValidacao {
 public:
  core::TMensagemValidacaoList Mensagens;

  void LimpaLista() { Mensagens.Clear(); }
  bool TemMensagens() const { return Mensagens.Count() > 0; }
  // Debug messages are not kept.
  void RegistraMsg(core::TEnumTipMsg pTipo, const std::string& pIdentificacao, const std::string& pMensagem);
  void RegistraMsg(const std::shared_ptr<core::TMensagemValidacao>& pMensagem);
  void RegistraMsg(const core::TMensagemValidacaoList& pLista);
  // Errors first, each as its identification and a blank (when it has one), the text and
  // CR LF; then the other kinds.
  std::string GetMensagens(int pLimiteMensagens) const { return Mensagens.GetAllMessages(pLimiteMensagens, false); }
  // "[ITEM: n]", items counted from 1.
  static std::string GetMsgIdentItem(int pItem) { return "[ITEM: " + std::to_string(pItem) + "]"; }
};

using PImpostosValidacao = std::shared_ptr<TImpostosValidacao>;

// The text of the error a guarded operation raises without a collector, pOperacao being
// "Class.Method".
std::string MsgValidacaoNula(const std::string& pOperacao);

}  // namespace vx::tax
