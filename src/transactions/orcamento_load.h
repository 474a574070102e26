#pragma once
// The pre-sale and service-order loader: the DocEmitido element of a pre-sale or DAV
// transaction read as an order (TOrcamento) with its lines and, for a service order, the
// customer's equipment and the work task of its OS element.
#include <memory>

#include "domain/orcamento.h"
#include "domain/transacao.h"
#include "transactions/despacho.h"
#include "transactions/xml_views.h"

namespace vx::transactions {

class TOrcamentoLoadXMLDAO {
 public:
  TOrcamentoLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao, IXMLDocEmitidoType pXmlDocEmitido,
                       TXMLView pXmlLancamentosFinanceiros);

  // A service order; raises "XML da Transação não contém tag OS." when the document has no
  // OS (no model and no situation in it).
  std::shared_ptr<domain::TOrcamento> NewOrcamentoDavOS();
  std::shared_ptr<domain::TOrcamento> NewOrcamentoPreVenda();

  std::shared_ptr<domain::TOrcamento> ProcessaDocEmitido();
  void ProcessaDocEmitidoItens(const std::shared_ptr<domain::TOrcamento>& pOrcamento);
  void ProcessaDocEmitidoItem(const std::shared_ptr<domain::TOrcamento>& pOrcamento,
                              const IXMLDocEmitidoItemType& pXmlItem, int pPosicao);
  void ProcessaEquipamento(domain::TOrcamento& pOrcamento);
  void ProcessaTarefa(domain::TOrcamento& pOrcamento);

  std::shared_ptr<domain::TTransacao> Transacao() const { return FTransacao; }
  std::shared_ptr<domain::TOrcamento> Orcamento() const { return FOrcamento; }

 private:
  std::shared_ptr<domain::TTransacao> FTransacao;
  std::shared_ptr<domain::TOrcamento> FOrcamento;
  IXMLDocEmitidoType FXmlDocEmitido;
  // Held for the loader's life; an order takes nothing from the payments.
  TXMLView FXmlLancamentosFinanceiros;

  void ProcessaVendedores(domain::TOrcamento& pOrcamento);
};

// The dispatch steps of a service order and of a pre-sale: the order goes to the
// transaction, and the same DocEmitido read as a plain issued document goes to the order;
// each owns what it is given.
void LeOrcamentoDavOS(TAreaDaTransacao& pArea);
void LeOrcamentoPreVenda(TAreaDaTransacao& pArea);

}  // namespace vx::transactions
