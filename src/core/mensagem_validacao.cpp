/*
 * Builds validation messages, keeps them in a list and joins them into one text. New makes a
 * message without storing it, AddNew also stores it, and Merge brings in those of another list.
 * GetAllMessages sorts what was collected into four groups by kind and ends with a count of those
 * beyond its limit.
 */
#include "core/mensagem_validacao.h"

#include <vector>

namespace vx::core {

std::string TMensagemValidacao::TipoToString(TEnumTipMsg pTipo) {
  switch (pTipo) {
    case tpErro: return "Erro";
    case tpAviso: return "Aviso";
    case tpInfo: return "Informativo";
    case tpDebug: return "Debug";
  }
  return "";
}

int TMensagemValidacaoList::Add(std::shared_ptr<TMensagemValidacao> Obj) {
  if (!Obj) return -1;
  return TVexollList<TMensagemValidacao>::Add(std::move(Obj));
}

std::shared_ptr<TMensagemValidacao> TMensagemValidacaoList::New(TEnumTipMsg pTipo, const std::string& pIdentificacao,
                                                                const std::string& pMensagem) const {
  // The key depends on the count alone, so two calls of New without an Add between them give the
  // same key.
  auto msg = std::make_shared<TMensagemValidacao>(std::to_string(GetProximoCodigo()));
  msg->SetTipo(pTipo);
  msg->SetIdentificacao(pIdentificacao);
  msg->SetMensagem(pMensagem);
  msg->SetDataHora(platform::Now());
  return msg;
}

std::shared_ptr<TMensagemValidacao> TMensagemValidacaoList::AddNew(TEnumTipMsg pTipo,
                                                                   const std::string& pIdentificacao,
                                                                   const std::string& pMensagem) {
  auto msg = New(pTipo, pIdentificacao, pMensagem);
  Add(msg);
  return msg;
}

void TMensagemValidacaoList::Merge(const TMensagemValidacaoList& pList) {
  const std::vector<std::shared_ptr<TMensagemValidacao>> items(pList.begin(), pList.end());  // pList may be this list
  for (const auto& item : items) Add(item);
}

std::string TMensagemValidacaoList::GetAllMessages(int pLimiteMensagens, bool pExibeTipo) const {
  std::string erros, avisos, debug, informacoes;
  int used = 0;
  for (const auto& msg : FItems) {
    // The limit cuts in list order, before the grouping, so an error that comes after it is left
    // out. Null entries use it up too, and a negative limit is never reached.
    if (used == pLimiteMensagens) break;
    ++used;
    if (!msg) continue;
    std::string* group = nullptr;
    switch (msg->Tipo()) {
      case tpErro: group = &erros; break;
      case tpAviso: group = &avisos; break;
      case tpDebug: group = &debug; break;
      case tpInfo: group = &informacoes; break;
    }
    if (!group) continue;
    // Without headings each text ends in CR LF and is led by its identification; with headings the
    // identification is dropped and CR LF only separates the texts.
    if (!pExibeTipo) {
      if (!msg->Identificacao().empty()) *group += msg->Identificacao() + " ";
      *group += msg->Mensagem() + "\r\n";
    } else if (group->empty()) {
      *group = msg->TipoToString() + ": \r\n" + msg->Mensagem();
    } else {
      *group += "\r\n" + msg->Mensagem();
    }
  }
  std::string result = erros;
  for (const std::string* group : {&avisos, &debug, &informacoes})
    if (!group->empty()) result += "\r\n" + *group;
  // With 5 messages and a limit of 3, used stops at 3 and the line reports 2.
  const int leftOut = Count() - used;
  if (leftOut > 0) result += "\r\nMais (" + std::to_string(leftOut) + ") mensagens...";
  return result;
}

}  // namespace vx::core

