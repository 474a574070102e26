#pragma once
// The end of a cash period and of the fiscal day as the POS reports them: the cash closing
// (TFechaCaixa) with its counts per means of payment and its summary lines, and the fiscal
// printer's Z reduction (TReducaoZ) with the day's totalisers and the three the closing
// adds for discounts, surcharges and cancellations.
#include <memory>
#include <string>

#include "core/db/query_dao.h"
#include "domain/caixa.h"
#include "domain/transacao.h"
#include "transactions/despacho.h"
#include "transactions/xml_views.h"

namespace vx::transactions {

class TFechaCaixaLoadDAO : public core::TListDAO {
 public:
  // Loaders of the transaction document run no query.
  void ProcessaQuery() override {}
  virtual std::shared_ptr<domain::TFechaCaixa> newFechaCaixa() = 0;
};

class TFechaCaixaLoadXMLDAO : public TFechaCaixaLoadDAO {
 public:
  TFechaCaixaLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao, IXMLFechaCaixaType pXmlFechaCaixa)
      : FXmlFechaCaixa(pXmlFechaCaixa), FTransacao(std::move(pTransacao)) {}

  // The closing keyed by its Id, with the opening's ids and times (the earlier of the
  // opening's end and the transaction's end is the opening), its user (held by the
  // closing), one count per means but bank titles, booklets and pendencies, and one summary
  // line per Resumo. A counted value above 999999999.00 is kept at that cap and logged.
  // Raises EEnumeradorInvalido for a means that is no code.
  std::shared_ptr<domain::TFechaCaixa> newFechaCaixa() override;

 private:
  IXMLFechaCaixaType FXmlFechaCaixa;
  std::shared_ptr<domain::TTransacao> FTransacao;  // referred to, not owned
};

class TReducaoZLoadDAO : public core::TListDAO {
 public:
  void ProcessaQuery() override {}
  virtual std::string GetChaveAtual() = 0;
  virtual std::shared_ptr<domain::TReducaoZ> newReducaoZ() = 0;
};

class TReducaoZLoadXMLDAO : public TReducaoZLoadDAO {
 public:
  TReducaoZLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao, IXMLLeituraZType pXmlReducaoZ)
      : FXmlLeituraZ(pXmlReducaoZ), FTransacao(std::move(pTransacao)) {}

  // The transaction's branch and terminal, the Data attribute and the CRO text joined as
  // they stand: the back office stores the key so.
  std::string GetChaveAtual() override;
  // The reduction with one totaliser per Totalizador, keyed 1, 2... in document order, then
  // "DT", "AT" and "C" with the day's discounts, surcharges and cancellations. A taxed rate
  // ("T") reads its value as the base and gets the rate's share of it cut to cents.
  std::shared_ptr<domain::TReducaoZ> newReducaoZ() override;

 private:
  IXMLLeituraZType FXmlLeituraZ;
  std::shared_ptr<domain::TTransacao> FTransacao;  // referred to, not owned
};

// pAliquota percent of pBase cut (not rounded) to cents, worked out on the exact amounts.
platform::Currency ValorDaAliquota(platform::Currency pAliquota, platform::Currency pBase);

// The dispatch steps: the closing goes to the transaction's FechaCaixa and, when its
// CaixaPendencias has items, their pendencies to its ListaPendencias; the Z reduction to
// its ReducaoZ, owned by it.
void LeFechaCaixa(TAreaDaTransacao& pArea);
void LeReducaoZ(TAreaDaTransacao& pArea);

}  // namespace vx::transactions
