#pragma once
// The payments of a transaction, read from its LancamentosFinanceiros element twice over: as
// payment entries (TLancamentoFinanceiro of the class that fits each entry's kind, with its
// instalments, cheques or titles), and as the payments the invoice builder turns into the
// note's detPag groups (TPagamento), which also total the transaction's value and down
// payment. Card numbers and cheque data are copied into the records and never put in a
// message.
#include <memory>

#include "core/db/query_dao.h"
#include "core/vexoll_list.h"
#include "domain/pagamentos.h"
#include "domain/transacao.h"
#include "transactions/despacho.h"
#include "transactions/xml_views.h"

namespace vx::transactions {

using TListaLancamentosFinanceiros = core::TVexollList<domain::TLancamentoFinanceiro>;
using TListaPagamentos = core::TVexollList<domain::TPagamento>;

class TLancamentosFinanceirosLoadDAO : public core::TListDAO {
 public:
  // Loaders of the transaction document run no query.
  void ProcessaQuery() override {}
  virtual std::shared_ptr<TListaLancamentosFinanceiros> newLancamentosFinanceiros() = 0;
};

class TLancamentosFinanceirosLoadXMLDAO : public TLancamentosFinanceirosLoadDAO {
 public:
  TLancamentosFinanceirosLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao,
                                    IXMLLancamentosFinanceirosType pXmlLancamentosFinanceiros);

  // One entry per LancamentoFinanceiro, in document order; the last entry that is not change
  // is marked UltimoLancamento. Raises "Lançamento financeiro do Tipo "X"
  // inválido/não identificado." for an entry whose kind no rule recognises. The transaction
  // is left as it is.
  std::shared_ptr<TListaLancamentosFinanceiros> newLancamentosFinanceiros() override;

 protected:
  // A new record of each kind, filled from the entry's Detalhamento child of that kind (an
  // absent child gives empty texts, zero values and no rows).
  std::shared_ptr<domain::TLancamentoFinanceiro> CriaDinheiro(const IXMLLancamentoFinanceiroType& pXml);
  std::shared_ptr<domain::TLancamentoFinanceiro> CriaCambio(const IXMLLancamentoFinanceiroType& pXml);
  std::shared_ptr<domain::TLancamentoFinanceiro> CriaCartaoManual(const IXMLLancamentoFinanceiroType& pXml);
  std::shared_ptr<domain::TLancamentoFinanceiro> CriaCarne(const IXMLLancamentoFinanceiroType& pXml);
  std::shared_ptr<domain::TLancamentoFinanceiro> CriaContaCorrente(const IXMLLancamentoFinanceiroType& pXml);
  std::shared_ptr<domain::TLancamentoFinanceiro> CriaCheques(const IXMLLancamentoFinanceiroType& pXml);
  std::shared_ptr<domain::TLancamentoFinanceiro> CriaOutrosMeios(const IXMLLancamentoFinanceiroType& pXml);
  std::shared_ptr<domain::TLancamentoFinanceiro> CriaTEF(const IXMLLancamentoFinanceiroType& pXml);
  std::shared_ptr<domain::TLancamentoFinanceiro> CriaTitulos(const IXMLLancamentoFinanceiroType& pXml);

 private:
  IXMLLancamentosFinanceirosType FXmlLancamentosFinanceiros;
  // Kept with the loader as its callers give it; the entries need nothing of it.
  std::shared_ptr<domain::TTransacao> FTransacao;

  // The record the kind rules choose for one entry; nullptr when none holds.
  std::shared_ptr<domain::TLancamentoFinanceiro> CriaPeloTipo(const IXMLLancamentoFinanceiroType& pXml);
};

class TPagamentosLoadDAO : public core::TListDAO {
 public:
  void ProcessaQuery() override {}
  virtual std::shared_ptr<TListaPagamentos> newPagamentos() = 0;
};

class TPagamentosLoadXMLDAO : public TPagamentosLoadDAO {
 public:
  TPagamentosLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao,
                        IXMLLancamentosFinanceirosType pXmlLancamentosFinanceiros);

  // One payment per LancamentoFinanceiro, in document order, with its kind, value, change,
  // on-the-spot indicator and, for a card, brand, acquirer, authorisation and integration.
  // Adds every entry's value to the transaction's Valor, and value less change of the
  // entries paid on the spot to its ValorEntrada.
  std::shared_ptr<TListaPagamentos> newPagamentos() override;

 private:
  IXMLLancamentosFinanceirosType FXmlLancamentosFinanceiros;
  std::shared_ptr<domain::TTransacao> FTransacao;
};

// The dispatch step of the payments: the entries replace the transaction's
// LancamentosFinanceiros, then the payments its ListaPagamentos.
void LeLancamentosFinanceiros(TAreaDaTransacao& pArea);

}  // namespace vx::transactions
