#pragma once
// The issued-document loaders: they turn the DocEmitido element of a transaction into the
// document record (plain, fiscal coupon or electronic) with its parties, freight, referenced
// documents, service-order data, commissions and items. The invoice builder takes the
// electronic one, so every value read here can end up in a signed invoice.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/db/query_dao.h"
#include "domain/docemitido.h"
#include "domain/transacao.h"
#include "transactions/despacho.h"
#include "transactions/xml_views.h"

namespace vx::transactions {

class TDocEmitidoLoadDAO : public core::TListDAO {
 public:
  explicit TDocEmitidoLoadDAO(std::shared_ptr<domain::TTransacao> pTransacao) : FTransacao(std::move(pTransacao)) {}
  // Loaders of the transaction document run no query.
  void ProcessaQuery() override {}
  virtual std::shared_ptr<domain::TDocEmitido> newDocEmitido() = 0;

 protected:
  std::shared_ptr<domain::TTransacao> FTransacao;
  std::shared_ptr<domain::TDocEmitido> FDocEmitido;
};

class TDocEmitidoLoadXMLDAO : public TDocEmitidoLoadDAO {
 public:
  TDocEmitidoLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao, IXMLDocEmitidoType pXmlDocEmitido,
                        TXMLView pXmlLancamentosFinanceiros);

  // The whole load; the document is also left in FDocEmitido.
  std::shared_ptr<domain::TDocEmitido> newDocEmitido() override;
  virtual std::shared_ptr<domain::TDocEmitido> DocEmitidoNew(const std::string& pChave);
  // A new item of the loader's class belonging to pDocEmitido, not yet in its list.
  virtual std::shared_ptr<domain::TDocEmitidoItem> DocEmitidoItemNew(
      const std::string& pChave, const std::shared_ptr<domain::TDocEmitido>& pDocEmitido);

 protected:
  IXMLDocEmitidoType FXmlDocEmitido;
  TXMLView FXmlLancamentosFinanceiros;

 private:
  // The kit headers inserted so far in the load, and each by its kit product and origin.
  int FKitsInseridos = 0;
  std::map<std::pair<std::string, int32_t>, std::shared_ptr<domain::TDocEmitidoItem>> FCabecalhosDeKit;

  void CarregaItem(const IXMLDocEmitidoItemType& pXml, int pPosicao);
  void addHeader(const std::shared_ptr<domain::TDocEmitidoItem>& pItem);
};

class TCupomFiscalLoadXMLDAO : public TDocEmitidoLoadXMLDAO {
 public:
  using TDocEmitidoLoadXMLDAO::TDocEmitidoLoadXMLDAO;
  // The common load, then the coupon's printer counters from the transaction.
  std::shared_ptr<domain::TDocEmitido> newDocEmitido() override;
  std::shared_ptr<domain::TDocEmitido> DocEmitidoNew(const std::string& pChave) override;
  std::shared_ptr<domain::TDocEmitidoItem> DocEmitidoItemNew(
      const std::string& pChave, const std::shared_ptr<domain::TDocEmitido>& pDocEmitido) override;
};

class TDocEmitidoEletronicoLoadXMLDAO : public TDocEmitidoLoadXMLDAO {
 public:
  using TDocEmitidoLoadXMLDAO::TDocEmitidoLoadXMLDAO;
  // The common load, then the NF-e layout 4.00.
  std::shared_ptr<domain::TDocEmitido> newDocEmitido() override;
  std::shared_ptr<domain::TDocEmitido> DocEmitidoNew(const std::string& pChave) override;
  std::shared_ptr<domain::TDocEmitidoItem> DocEmitidoItemNew(
      const std::string& pChave, const std::shared_ptr<domain::TDocEmitido>& pDocEmitido) override;
};

// The freight an issued document or a return carries, with its carrier and the carrier's
// one address, its vehicle and one volume: all exist whatever the element holds (an absent
// element gives empty texts, zero values and tfSemFrete).
std::shared_ptr<domain::TFrete> LeFrete(const IXMLFreteType& pXmlFrete);

// The dispatch steps of the issued document: a fiscal coupon, and the electronic document of
// the invoice, consumer invoice, SAT, receipt, service-invoice and pendency transactions; the
// document goes to the transaction, which owns it.
void LeCupomFiscal(TAreaDaTransacao& pArea);
void LeDocEmitidoEletronico(TAreaDaTransacao& pArea);

}  // namespace vx::transactions
