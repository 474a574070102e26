#pragma once
// The supervisor authorisations of a transaction: one TAutorizacao per RegistroDeAutorizacao
// item of its Autorizacoes element, skipping the items without a supervisor.
#include <memory>

#include "core/db/query_dao.h"
#include "core/vexoll_list.h"
#include "domain/transacao.h"
#include "transactions/despacho.h"
#include "transactions/xml_views.h"

namespace vx::transactions {

using TListaAutorizacoes = core::TVexollList<domain::TAutorizacao>;

class TAutorizacaoLoadDAO : public core::TListDAO {
 public:
  virtual std::shared_ptr<TListaAutorizacoes> NewListaAutorizacoes() = 0;
  // An authorisation loader walks no query.
  void ProcessaQuery() override {}
};

class TAutorizacaoLoadXMLDAO : public TAutorizacaoLoadDAO {
 public:
  TAutorizacaoLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao, TXMLAutorizacoesType pXmlListaAutorizacoes)
      : FXmlListaAutorizacoes(pXmlListaAutorizacoes), FTransacao(std::move(pTransacao)) {}

  // The records in document order. Mensagem is the item's Mensagem, or its Complemento
  // when Mensagem is blank, with every "&nbsp;" made a blank.
  std::shared_ptr<TListaAutorizacoes> NewListaAutorizacoes() override;

 private:
  TXMLAutorizacoesType FXmlListaAutorizacoes;
  std::shared_ptr<domain::TTransacao> FTransacao;  // referred to, not owned
};

// The dispatch step: the list goes to the transaction's ListaAutorizacoes.
void LeAutorizacoes(TAreaDaTransacao& pArea);

}  // namespace vx::transactions
