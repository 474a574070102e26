#pragma once
// The Cancelamento element of a transaction read two ways: as the cancellation of an earlier
// transaction (TCancelamento, with the customer's one address and a bonus that takes the
// transaction's bonus back) or as a return of goods (TDevolucao, with its items, customer
// and freight); and the pendency lists (TPendencia) a cash closing, a pendency receipt or a
// cancellation carries.
#include <memory>
#include <string>

#include "core/db/query_dao.h"
#include "core/vexoll_list.h"
#include "domain/pagamentos.h"
#include "domain/transacao.h"
#include "transactions/despacho.h"
#include "transactions/xml_views.h"

namespace vx::transactions {

using TListaPendencias = core::TVexollList<domain::TPendencia>;
using TListaDevolucoes = core::TVexollList<domain::TDevolucao>;

class TCancelamentoLoadDAO : public core::TListDAO {
 public:
  // Loaders of the transaction document run no query.
  void ProcessaQuery() override {}
  virtual std::shared_ptr<domain::TCancelamento> newCancelamento() = 0;
};

class TCancelamentoLoadXMLDAO : public TCancelamentoLoadDAO {
 public:
  TCancelamentoLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao, IXMLCancelamentoType pXmlCancelamento)
      : FXmlCancelamento(pXmlCancelamento), FTransacao(std::move(pTransacao)) {}

  // The cancelled transaction's id and type, the printer and tax-authority data, the
  // customer (the transaction's partner key with the element's texts) and its one address,
  // the transaction's user key, and a tbBonusVendas bonus of minus the transaction's bonus,
  // whatever its sign. CRO is read only for a fiscal-printer receipt (series "CF"). Raises
  // "Tipo de transação não implementado" for a cancelled type that is empty or no code.
  std::shared_ptr<domain::TCancelamento> newCancelamento() override;

 private:
  IXMLCancelamentoType FXmlCancelamento;
  std::shared_ptr<domain::TTransacao> FTransacao;  // referred to, not owned
};

class TDevolucaoLoadDAO : public core::TListDAO {
 public:
  void ProcessaQuery() override {}
  virtual std::shared_ptr<domain::TDevolucao> NewDevolucao() = 0;
  // The returns linked to the shipment pSequen of branch pCodFil. No loader of this system
  // searches returns: this raises TVexollException rather than answer an empty list that
  // would read as "no returns".
  virtual std::shared_ptr<TListaDevolucoes> GetRemessasVinculadas(const std::string& pCodFil,
                                                                  const std::string& pSequen);
};

class TDevolucaoLoadXMLDAO : public TDevolucaoLoadDAO {
 public:
  TDevolucaoLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao, IXMLCancelamentoType pXmlDevolucao)
      : FXmlDevolucao(pXmlDevolucao), FTransacao(std::move(pTransacao)) {}

  // The reason, the customer (ParceiroTrn, with the element's texts) and its one address,
  // which carries the customer's document, the freight (always with one carrier, carrier
  // address, vehicle and volume) and one item per CancelamentoDevolucaoItem, whatever Qtd
  // says.
  std::shared_ptr<domain::TDevolucao> NewDevolucao() override;
  // One item keyed by DocumentoChave followed by Item, appended to pDevolucao's Itens: the
  // origin document's branch (characters 2-4 of DocumentoChave) and sequence (characters
  // 5-14 as a number, blank-padded on the left to 10), line and quantity.
  std::shared_ptr<domain::TDevolucaoItem> NewItemDevolucao(const IXMLCancelamentoDevolucaoItemType& pXMLItemDevolucao,
                                                           const std::shared_ptr<domain::TDevolucao>& pDevolucao);

 private:
  IXMLCancelamentoType FXmlDevolucao;
  std::shared_ptr<domain::TTransacao> FTransacao;  // referred to, not owned
};

class TPendenciasLoadDAO : public core::TListDAO {
 public:
  void ProcessaQuery() override {}
};

class TPendenciasLoadXMLDAO : public TPendenciasLoadDAO {
 public:
  explicit TPendenciasLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao)
      : FTransacao(std::move(pTransacao)) {}

  // One pendency per Pendencia item, in document order, with its whole value still open
  // (ValorRestante = Valor) and UltimaParcela 1. Raises EEnumeradorInvalido for a Solucao
  // that is no code (empty included); no list is handed back then.
  std::shared_ptr<TListaPendencias> NewPendencias(const IXMLCaixaPendenciasType& pXmlCaixaPendencias);
  std::shared_ptr<TListaPendencias> NewPendencias(const IXMLRecebimentosPendenciasType& pXmlRecebimentosPendencias);
  std::shared_ptr<TListaPendencias> NewPendencias(
      const IXMLCancelamentoDevolucaoPendenciasType& pXmlCancelamentoDevolucaoPendencias);

 private:
  // Kept with the loader as its callers give it; the pendencies need nothing of it.
  std::shared_ptr<domain::TTransacao> FTransacao;
};

// The dispatch steps: a cancellation goes to the transaction's Cancelamento (owned by it), a
// return is appended to its ListaDevolucao, the pendencies of a pendency receipt become its
// ListaPendencias.
void LeCancelamento(TAreaDaTransacao& pArea);
void LeDevolucao(TAreaDaTransacao& pArea);
void LeRecebimentoDePendencias(TAreaDaTransacao& pArea);

}  // namespace vx::transactions
