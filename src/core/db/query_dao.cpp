/*
 * Drives a reader's query from opening to closing and treats a missing query as one with no rows.
 * List readers add a single pass over the rows.
 */
#include "core/db/query_dao.h"

namespace vx::core {

TQueryDAO::TQueryDAO(std::shared_ptr<TConexaoBancoDAO> pConn, std::string pPath)
    : FConn(std::move(pConn)), FPath(std::move(pPath)) {}

TQueryDAO::~TQueryDAO() {
  if (FQuery) {
    FQuery->Close();
    FQuery.reset();
  }
}

void TQueryDAO::Inicializa() { AbreQuery(); }

void TQueryDAO::AbreQuery() {
  if (FQuery) FQuery->Open();
}

void TQueryDAO::Next() {
  if (FQuery) FQuery->Next();
}

void TQueryDAO::First() {
  if (FQuery) FQuery->First();
}

bool TQueryDAO::Eof() { return !FQuery || FQuery->Eof(); }

void TQueryDAO::FechaQuery() {
  if (FQuery && FQuery->Active()) FQuery->Close();
}

TListDAO::~TListDAO() {
  if (FDestruirLista) FList.reset();
}

void TListDAO::Inicializa() {
  // Opening must come first, because ProcessaQuery reads rows; closing afterwards leaves List
  // filled while the query is free.
  TQueryDAO::Inicializa();
  ProcessaQuery();
  FechaQuery();
  FDestruirLista = true;
}

}  // namespace vx::core
