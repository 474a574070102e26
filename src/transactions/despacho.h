#pragma once
// The dispatch table of the transaction reader: after a transaction's header, participant
// and addresses are read, its steps run in order, each for the transaction types and under
// the condition it names, and each calls the loader of one area of the document.
//
// An area loader is a function TLeitorDeArea registered for its step in
// transactions/leitores_de_area.cpp. It creates its loader object (keeping it with Guarda,
// so it lives until the transaction is finished), calls it once and stores the result in
// the transaction as the step's row in that file says. A step whose loader is not
// registered yet leaves its area unread.
#include <memory>
#include <vector>

#include "domain/transacao.h"
#include "transactions/xml_views.h"

namespace vx::transactions {

// What an area loader is given: the transaction being read and its element.
struct TAreaDaTransacao {
  std::shared_ptr<domain::TTransacao> T;
  TXMLTransacaoType Transacao;
  // The loader objects made for this transaction; released when it is finished, also when
  // reading it fails.
  std::vector<std::shared_ptr<void>> Leitores;

  template <class L>
  std::shared_ptr<L> Guarda(std::shared_ptr<L> pLeitor) {
    Leitores.push_back(pLeitor);
    return pLeitor;
  }
};

using TLeitorDeArea = void (*)(TAreaDaTransacao&);

// The number of steps of the dispatch table.
inline constexpr int kPassosDeDespacho = 25;

// The loader registered for step pPasso (1 to kPassosDeDespacho); nullptr when that area is
// not read yet.
TLeitorDeArea LeitorDoPasso(int pPasso);

// Runs the steps of the dispatch table for the transaction whose detail gate is open, with
// the loaders pLeitores gives for each step (the registered ones unless a test says so).
using TRegistroDeLeitores = TLeitorDeArea (*)(int pPasso);
void DespachaAreas(TAreaDaTransacao& pArea, TRegistroDeLeitores pLeitores = &LeitorDoPasso);

}  // namespace vx::transactions
