#pragma once
// The smaller records a transaction may carry in its Operacao: a cash withdrawal or supply
// (TSangriaOuReforco), a formula (TFormula), a customer's credit request (TSolicitaCredito)
// and the bonuses it grants (TBonus); and, beside Operacao, the discount coupons that go with
// it, made by the campaign engine through transactions/campanha_item.h.
#include <memory>

#include "core/db/query_dao.h"
#include "core/vexoll_list.h"
#include "domain/impostos.h"
#include "domain/pagamentos.h"
#include "domain/recebimentos.h"
#include "domain/tarefas.h"
#include "domain/transacao.h"
#include "transactions/despacho.h"
#include "transactions/xml_views.h"

namespace vx::transactions {

using TListaBonus = core::TVexollList<domain::TBonus>;
using TListaCuponsDeDesconto = core::TVexollList<domain::ICupomDeDesconto>;

class TSangriaOuReforcoLoadDAO : public core::TListDAO {
 public:
  // Loaders of the transaction document run no query.
  void ProcessaQuery() override {}
  virtual std::shared_ptr<domain::TSangriaOuReforco> newSangriaOuReforco() = 0;
};

class TSangriaOuReforcoLoadXMLDAO : public TSangriaOuReforcoLoadDAO {
 public:
  TSangriaOuReforcoLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao,
                              IXMLSangriaOuReforcoType pXmlSangriaOuReforco)
      : FTransacao(std::move(pTransacao)), FXmlSangriaOuReforco(std::move(pXmlSangriaOuReforco)) {}

  // The withdrawal or supply of the transaction's branch, terminal and user, dated when the
  // transaction started. Raises EEnumeradorInvalido for a Uso other than 0, 1 or 2.
  std::shared_ptr<domain::TSangriaOuReforco> newSangriaOuReforco() override;

 private:
  std::shared_ptr<domain::TTransacao> FTransacao;  // referred to, not owned
  IXMLSangriaOuReforcoType FXmlSangriaOuReforco;
};

class TFormulaLoadDAO : public core::TListDAO {
 public:
  void ProcessaQuery() override {}
  virtual std::shared_ptr<domain::TFormula> NewFormula() = 0;
};

class TFormulaLoadXMLDAO : public TFormulaLoadDAO {
 public:
  explicit TFormulaLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao) : FTransacao(std::move(pTransacao)) {}

  // Without an element there is nothing to read: raises "Abstract Error".
  std::shared_ptr<domain::TFormula> NewFormula() override;
  // The formula with its authorising user's key; its description loses the upper-case bold
  // tags and keeps 40 characters. Raises EEnumeradorInvalido for a Uso outside 1 to 5.
  std::shared_ptr<domain::TFormula> NewFormula(const IXMLFormulaType& pXmlFormula);

 private:
  std::shared_ptr<domain::TTransacao> FTransacao;  // referred to, not owned
};

class TSolicitaCreditoLoadDAO : public core::TListDAO {
 public:
  void ProcessaQuery() override {}
  virtual std::shared_ptr<domain::TSolicitaCredito> NewSolicitaCredito() = 0;
};

class TSolicitaCreditoLoadXMLDAO : public TSolicitaCreditoLoadDAO {
 public:
  explicit TSolicitaCreditoLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao)
      : FTransacao(std::move(pTransacao)) {}

  // Without an element there is nothing to read: raises "Abstract Error".
  std::shared_ptr<domain::TSolicitaCredito> NewSolicitaCredito() override;
  // The request, with a partner of its own for the transaction's participant (when there is
  // one) whose document is the one asked for, or the participant's when that is blank.
  std::shared_ptr<domain::TSolicitaCredito> NewSolicitaCredito(const IXMLSolicitaCreditoType& pXmlSolicitaCredito);

 private:
  std::shared_ptr<domain::TTransacao> FTransacao;  // referred to, not owned
};

class TBonusLoadDAO : public core::TListDAO {
 public:
  void ProcessaQuery() override {}
  virtual std::shared_ptr<TListaBonus> NewListaBonus() = 0;
};

class TBonusLoadXMLDAO : public TBonusLoadDAO {
 public:
  TBonusLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao, IXMLBonusDaTransacaoType pXmlListaBonus)
      : FTransacao(std::move(pTransacao)), FXmlListaBonus(std::move(pXmlListaBonus)) {}

  // One bonus per Bonus, in document order, owned by the transaction and linked to its issued
  // document and current-account entry; each holds its own partner and a copy of the
  // transaction's user. Raises "Usuário do bônus não informado." when the transaction has no
  // user.
  std::shared_ptr<TListaBonus> NewListaBonus() override;

 private:
  std::shared_ptr<domain::TTransacao> FTransacao;  // referred to, not owned
  IXMLBonusDaTransacaoType FXmlListaBonus;
};

class TCupomDeDescontoLoadDAO : public core::TListDAO {
 public:
  TCupomDeDescontoLoadDAO(std::shared_ptr<domain::TTransacao> pTransacao, IXMLCuponsDescontoType pXmlListaCuponsDesconto)
      : FTransacao(std::move(pTransacao)), FXmlListaCuponsDesconto(std::move(pXmlListaCuponsDesconto)) {}
  void ProcessaQuery() override {}
  virtual std::shared_ptr<TListaCuponsDeDesconto> NewListaCupomDeDesconto() = 0;

 protected:
  std::shared_ptr<domain::TTransacao> FTransacao;  // referred to, not owned
  IXMLCuponsDescontoType FXmlListaCuponsDesconto;
};

class TCupomDeDescontoLoadXMLDAO : public TCupomDeDescontoLoadDAO {
 public:
  using TCupomDeDescontoLoadDAO::TCupomDeDescontoLoadDAO;

  // One coupon of the transaction's branch per CupomDesconto, in document order.
  std::shared_ptr<TListaCuponsDeDesconto> NewListaCupomDeDesconto() override;
};

// The dispatch steps: the withdrawal or supply becomes T SangriaOuReforco, owned; the
// formula T Formula; the credit request T SolicitaCredito; the bonuses T ListaBonus; the
// coupons replace T ListaCuponsDeDesconto.
void LeSangriaOuReforco(TAreaDaTransacao& pArea);
void LeFormula(TAreaDaTransacao& pArea);
void LeSolicitaCredito(TAreaDaTransacao& pArea);
void LeListaBonus(TAreaDaTransacao& pArea);
void LeCuponsDeDesconto(TAreaDaTransacao& pArea);

}  // namespace vx::transactions
