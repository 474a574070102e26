#pragma once
// The reader of the POS transaction document (root Transacoes, one Transacao per operation):
// the loader factory, the transaction loaders and the header, participant and addresses of
// each transaction; the areas of each transaction are read by the dispatch table
// (transactions/despacho.h).
//
// Use: TFabricaCheckoutDAO(tcXML, text).GetTransacaoDAO()->newTransacoes() gives the
// transactions in document order. Only a text that does not parse and a root that is not
// Transacoes are logged (the document goes to the daily log with card numbers and
// passwords masked); every other failure (a conversion, an unknown transaction type, an
// area loader's error) leaves newTransacoes unlogged and no transaction is returned.
#include <memory>
#include <string>

#include "core/db/query_dao.h"
#include "core/vexoll_list.h"
#include "domain/transacao.h"
#include "enums/enums_database_load.h"
#include "transactions/despacho.h"
#include "transactions/xml_view.h"
#include "transactions/xml_views.h"

namespace vx::transactions {

using TListaTransacoes = core::TVexollList<domain::TTransacao>;

// The base of the loader factories.
class TFabricaDAO {};

class TTransacaoLoadDAO : public core::TListDAO {
 public:
  // The transactions of the document in document order; the list owns them.
  virtual std::shared_ptr<TListaTransacoes> newTransacoes() = 0;
  // A transaction loader walks no query.
  void ProcessaQuery() override {}
};

class TTransacaoLoadXMLDAO : public TTransacaoLoadDAO {
 public:
  // Parses the text; false (and a log entry) when it is empty, not well-formed, or carries
  // a DOCTYPE. A further call replaces the document.
  bool addXML(const std::string& pXml);
  // Inside a SOAP call the records take their share of the server's memory budget first.
  std::shared_ptr<TListaTransacoes> newTransacoes() override;
  // The most items (cancelled lines left out) one issued document of the document holds;
  // read from the parsed text, before any record is built. 0 without a document.
  int MaiorNumeroDeItens() const;
  // A new transaction with the header of pXMLTransacao; the root gives the values it keeps
  // for every transaction (Filial, ECF, Laboratorio).
  std::shared_ptr<domain::TTransacao> newTransacao(const TXMLTransacoesType& pXMLTransacoes,
                                                   const TXMLTransacaoType& pXMLTransacao);

 private:
  std::shared_ptr<TXMLDocumento> FXmlDoc;
};

class TFabricaCheckoutDAO : public TFabricaDAO {
 public:
  TFabricaCheckoutDAO(enums::TEnumTipoConexao pTipo, std::string pDados) : FTipo(pTipo), FDados(std::move(pDados)) {}

  enums::TEnumTipoConexao Tipo() const { return FTipo; }
  void SetTipo(enums::TEnumTipoConexao Value) { FTipo = Value; }
  const std::string& Dados() const { return FDados; }
  void SetDados(const std::string& Value) { FDados = Value; }

  // tcXML: a new loader holding the parsed Dados; a text that does not parse raises
  // "Formato de XML inválido". The other kinds raise "Tipo Não Implementado.(FabricaCheckoutDAO)".
  std::shared_ptr<TTransacaoLoadDAO> GetTransacaoDAO() const;

 private:
  enums::TEnumTipoConexao FTipo;
  std::string FDados;
};

// The root view; raises EXMLTransacao when the document element is not Transacoes.
TXMLTransacoesType GetTransacoes(const TXMLDocumento& pDocumento);

// Steps of the dispatch table read by the reader itself: the blocks (one TBloqueio per
// Bloqueios item) and the new password of a password change.
void LeBloqueios(TAreaDaTransacao& pArea);
void LeTrocaDeSenha(TAreaDaTransacao& pArea);

}  // namespace vx::transactions
