#pragma once
// The money a store takes in or moves for a customer or for another company, read from the
// transaction's Operacao: the customer debts paid at the desk (TRecebimentoDeCliente of
// four kinds), a bill, phone top-up, gas or gift voucher paid as a banking correspondent
// (TRecebimentoDeTerceiro), and a current-account entry (TContaCorrente) signed by the
// transaction's type.
#include <memory>

#include "core/db/query_dao.h"
#include "core/vexoll_list.h"
#include "domain/recebimentos.h"
#include "domain/transacao.h"
#include "transactions/despacho.h"
#include "transactions/xml_views.h"

namespace vx::transactions {

// The correspondent receipts that only tell their origin: a phone top-up, and a gas voucher,
// which gift vouchers are read as too (the transaction's type tells those apart).
class TRecebimentoDeTerceiroRecarga : public domain::TRecebimentoDeTerceiro {
 public:
  using domain::TRecebimentoDeTerceiro::TRecebimentoDeTerceiro;
};
class TRecebimentoDeTerceiroValeGas : public domain::TRecebimentoDeTerceiro {
 public:
  using domain::TRecebimentoDeTerceiro::TRecebimentoDeTerceiro;
};

using TListaRecebimentosDeClientes = core::TVexollList<domain::TRecebimentoDeCliente>;
using TListaRecebimentosDeTerceiro = core::TVexollList<domain::TRecebimentoDeTerceiro>;

class TRecebimentosDeClientesLoadDAO : public core::TListDAO {
 public:
  // Loaders of the transaction document run no query.
  void ProcessaQuery() override {}
  virtual std::shared_ptr<TListaRecebimentosDeClientes> newRecebimento() = 0;
};

class TRecebimentosDeClientesLoadXMLDAO : public TRecebimentosDeClientesLoadDAO {
 public:
  TRecebimentosDeClientesLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao,
                                    IXMLRecebimentosDeClientesType pXMLRecebimentosDeClientes)
      : FTransacao(std::move(pTransacao)), FXmlRecebimentosDeClientes(std::move(pXMLRecebimentosDeClientes)) {}

  // One receipt per Recebimento, in document order, of the kind its Tipo gives ("1" to "7"
  // but "4", as exact text), its remaining amounts equal to the received ones. Raises
  // "Tipo de Recebimento não implementado." for any other Tipo; nothing is returned then.
  std::shared_ptr<TListaRecebimentosDeClientes> newRecebimento() override;

 private:
  std::shared_ptr<domain::TTransacao> FTransacao;  // referred to, not owned
  IXMLRecebimentosDeClientesType FXmlRecebimentosDeClientes;
};

class TRecebimentoDeTerceiroLoadDAO : public core::TListDAO {
 public:
  void ProcessaQuery() override {}
  virtual std::shared_ptr<TListaRecebimentosDeTerceiro> NewRecebimento() = 0;
};

class TRecebimentoDeTerceiroLoadXMLDAO : public TRecebimentoDeTerceiroLoadDAO {
 public:
  explicit TRecebimentoDeTerceiroLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao)
      : FTransacao(std::move(pTransacao)) {}

  // Without an element there is nothing to read: raises "Abstract Error".
  std::shared_ptr<TListaRecebimentosDeTerceiro> NewRecebimento() override;
  // Each gives a list of one paid receipt (rtPago) of the transaction's branch, paid when
  // the transaction ended: a bill with its bar code, due date and amounts; a top-up, a gas
  // or a gift voucher with its value as both the document's and the charged value.
  std::shared_ptr<TListaRecebimentosDeTerceiro> NewRecebimento(const IXMLRecebimentoDeTerceiroType& pXmlRecebimentoDeTerceiro);
  std::shared_ptr<TListaRecebimentosDeTerceiro> NewRecebimento(const IXMLRecargaTelefoneType& pXmlRecargaTelefone);
  std::shared_ptr<TListaRecebimentosDeTerceiro> NewRecebimento(const IXMLValeGasType& pXmlValeGas);
  std::shared_ptr<TListaRecebimentosDeTerceiro> NewRecebimento(const IXMLValePresenteType& pXmlValePresente);

 private:
  std::shared_ptr<domain::TTransacao> FTransacao;  // referred to, not owned

  // The list of one receipt R, with what every kind takes from the transaction.
  std::shared_ptr<TListaRecebimentosDeTerceiro> Lista(std::shared_ptr<domain::TRecebimentoDeTerceiro> R) const;
  // A receipt of class R read from a top-up or voucher element: its provider and value.
  template <class R, class X>
  std::shared_ptr<TListaRecebimentosDeTerceiro> DeValor(const X& pXml);
};

class TContaCorrenteLoadDAO : public core::TListDAO {
 public:
  void ProcessaQuery() override {}
  virtual std::shared_ptr<domain::TContaCorrente> NewContaCorrente() = 0;
};

class TContaCorrenteLoadXMLDAO : public TContaCorrenteLoadDAO {
 public:
  TContaCorrenteLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao, IXMLContaCorrenteType pXmlContaCorrente)
      : FTransacao(std::move(pTransacao)), FXmlContaCorrente(std::move(pXmlContaCorrente)) {}

  // The entry being paid (ccsPagamento) for the transaction's customer, by its user, with a
  // carrier of its own; its text and sign come from the transaction's type. Raises
  // "Tipo de operação para C/C inválido [NewContaCorrente] " for a type that is not one of
  // the five current-account types.
  std::shared_ptr<domain::TContaCorrente> NewContaCorrente() override;

 private:
  std::shared_ptr<domain::TTransacao> FTransacao;  // referred to, not owned
  IXMLContaCorrenteType FXmlContaCorrente;
};

// The dispatch steps: customer receipts replace T ListaRecebimentos; the current-account
// entry becomes T ContaCorrente, owned; a correspondent receipt of each element becomes
// T ListaRecebimentoDeTerceiro.
void LeRecebimentosDeClientes(TAreaDaTransacao& pArea);
void LeContaCorrente(TAreaDaTransacao& pArea);
void LeRecebimentoDeTerceiro(TAreaDaTransacao& pArea);
void LeRecargaTelefone(TAreaDaTransacao& pArea);
void LeValeGas(TAreaDaTransacao& pArea);
void LeValePresente(TAreaDaTransacao& pArea);

}  // namespace vx::transactions
