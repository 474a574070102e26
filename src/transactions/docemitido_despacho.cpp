// The dispatch steps that read the issued document and the orders.
#include "transactions/docemitido_load.h"
#include "transactions/orcamento_load.h"

namespace vx::transactions {

namespace {

// Makes the loader, hands it to Guarda and reads the document with it; the result is told to own
// its objects once the reading has returned. Leitor decides the kind of document and item.
template <class Leitor>
std::shared_ptr<domain::TDocEmitido> LeDocumento(TAreaDaTransacao& pArea) {
  auto leitor = pArea.Guarda(std::make_shared<Leitor>(pArea.T, pArea.Transacao.Get_Operacao().Get_DocEmitido(),
                                                      pArea.Transacao.Get_LancamentosFinanceiros()));
  auto documento = leitor->newDocEmitido();
  documento->SetOwnsObjects(true);
  return documento;
}

// pLer chooses which order is read from the loader, so service orders and pre-sales share one
// sequence of steps.
template <class Ler>
void LeOrcamento(TAreaDaTransacao& pArea, Ler pLer) {
  auto leitor = pArea.Guarda(std::make_shared<TOrcamentoLoadXMLDAO>(
      pArea.T, pArea.Transacao.Get_Operacao().Get_DocEmitido(), pArea.Transacao.Get_LancamentosFinanceiros()));
  auto orcamento = pLer(*leitor);
  // The order is put on the transaction before its document is read, because the document loader
  // works from the same pArea.T.
  pArea.T->SetOrcamento(orcamento);
  orcamento->SetOwnsObjects(true);
  // Read after the order, so it sees the sellers' names the order loader joined.
  orcamento->SetDocEmitido(LeDocumento<TDocEmitidoLoadXMLDAO>(pArea));
}

}  // namespace

void LeCupomFiscal(TAreaDaTransacao& pArea) { pArea.T->SetDocEmitido(LeDocumento<TCupomFiscalLoadXMLDAO>(pArea)); }

void LeDocEmitidoEletronico(TAreaDaTransacao& pArea) {
  pArea.T->SetDocEmitido(LeDocumento<TDocEmitidoEletronicoLoadXMLDAO>(pArea));
}

void LeOrcamentoDavOS(TAreaDaTransacao& pArea) {
  LeOrcamento(pArea, [](TOrcamentoLoadXMLDAO& l) { return l.NewOrcamentoDavOS(); });
}

void LeOrcamentoPreVenda(TAreaDaTransacao& pArea) {
  LeOrcamento(pArea, [](TOrcamentoLoadXMLDAO& l) { return l.NewOrcamentoPreVenda(); });
}

}  // namespace vx::transactions
