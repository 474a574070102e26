#pragma once
// Validation messages: a step collects them and ends, when it failed, with one error that
// carries their joined text (GetAllMessages).
#include <cstdint>
#include <memory>
#include <string>

#include "core/vexoll_list.h"
#include "core/vexoll_object.h"
#include "platform/datetime.h"

namespace vx::core {

enum TEnumTipMsg : int32_t { tpErro = 0, tpAviso = 1, tpInfo = 2, tpDebug = 3 };

class TMensagemValidacao : public TVexollObject {
 public:
  explicit TMensagemValidacao(const std::string& pChave = "") : TVexollObject(pChave) {}

  TEnumTipMsg Tipo() const { return FTipo; }
  void SetTipo(TEnumTipMsg Value) { FTipo = Value; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& Value) { FMensagem = Value; }
  const std::string& Identificacao() const { return FIdentificacao; }
  void SetIdentificacao(const std::string& Value) { FIdentificacao = Value; }
  platform::TDateTime DataHora() const { return FDataHora; }
  void SetDataHora(platform::TDateTime Value) { FDataHora = Value; }

  // "Erro", "Aviso", "Informativo" or "Debug"; empty for any other value.
  std::string TipoToString() const { return TipoToString(FTipo); }
  static std::string TipoToString(TEnumTipMsg pTipo);

 private:
  TEnumTipMsg FTipo = tpErro;
  std::string FMensagem;
  std::string FIdentificacao;
  platform::TDateTime FDataHora;
};

class TMensagemValidacaoList : public TVexollList<TMensagemValidacao> {
 public:
  using TVexollList<TMensagemValidacao>::TVexollList;

  // Appends the message and answers its index; no message is not added (-1).
  int Add(std::shared_ptr<TMensagemValidacao> Obj);
  // A new message, not added: key GetProximoCodigo, the kind and texts given, now.
  std::shared_ptr<TMensagemValidacao> New(TEnumTipMsg pTipo, const std::string& pIdentificacao,
                                          const std::string& pMensagem) const;
  // New, then Add.
  std::shared_ptr<TMensagemValidacao> AddNew(TEnumTipMsg pTipo, const std::string& pIdentificacao,
                                             const std::string& pMensagem);
  // Number of messages + 1.
  int GetProximoCodigo() const { return Count() + 1; }
  // Appends every message of pList in order (the same message objects).
  void Merge(const TMensagemValidacaoList& pList);
  // The texts of at most pLimiteMensagens messages, errors first, then warnings, debug and
  // information, each group joined by CR LF ("Aviso: " style headings when pExibeTipo),
  // and a "Mais (n) mensagens..." line for the messages left out.
  std::string GetAllMessages(int pLimiteMensagens, bool pExibeTipo) const;
};

}  // namespace vx::core
