#pragma once
// The cheques taken out of the till to be deposited (an Operacao's RetiradaDeCheques), read
// into TCheque records: bank, agency, number and account filled with zeros to their widths,
// the transaction's user, customer, dates and carrier. Cheque data are copied into the
// records and never put in a message.
#include <memory>
#include <string>

#include "core/db/query_dao.h"
#include "core/vexoll_list.h"
#include "domain/pagamentos.h"
#include "domain/transacao.h"
#include "transactions/despacho.h"
#include "transactions/xml_views.h"

namespace vx::transactions {

using TListaCheques = core::TVexollList<domain::TCheque>;

class TChequeLoadDAO : public core::TListDAO {
 public:
  TChequeLoadDAO(std::string pFilial = {}, std::string pSequencia = {})
      : FFilial(std::move(pFilial)), FSequencia(std::move(pSequencia)) {}
  // Loaders of the transaction document run no query.
  void ProcessaQuery() override {}
  virtual std::shared_ptr<domain::TCheque> NewCheque() = 0;
  virtual std::shared_ptr<TListaCheques> NewCheques() = 0;

 protected:
  std::string FFilial;
  std::string FSequencia;
};

class TChequeLoadXMLDAO : public TChequeLoadDAO {
 public:
  TChequeLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao, IXMLRetiradaDeChequesType pXmlCheques)
      : FXmlCheques(std::move(pXmlCheques)), FTransacao(std::move(pTransacao)) {}

  // A single cheque is not read from the document: raises "Abstract Error".
  std::shared_ptr<domain::TCheque> NewCheque() override;
  // One cheque per Cheque item, in document order, to be deposited (scADepositar), each
  // with two carriers of its own made from the transaction's PortadorChave. Raises the
  // conversion's error for a value, due date or carrier key that does not read.
  std::shared_ptr<TListaCheques> NewCheques() override;

 private:
  IXMLRetiradaDeChequesType FXmlCheques;
  std::shared_ptr<domain::TTransacao> FTransacao;  // referred to, not owned
};

// The dispatch step of a cheque withdrawal: the cheques become T ListaRetiradaCheques.
void LeRetiradaDeCheques(TAreaDaTransacao& pArea);

}  // namespace vx::transactions
