#pragma once
// Loaded records written as JSON text for the golden-file comparisons: every value the
// loaders set, record by record, one member per line, enumerations by name, money in its
// exact decimal form and date-times as "dd/mm/yyyy hh:nn:ss".
#include <string>

#include "core/vexoll_list.h"
#include "domain/docemitido.h"
#include "domain/transacao.h"

namespace vx::transactions::teste {

// The issued document.
std::string DocEmitidoComoJSON(const domain::TDocEmitido& D);
// Per transaction, its key, type and user, then every record and list of the areas other
// than the issued document and the payments (cancellations and returns, pendencies, cash
// closing and Z reduction, receipts, current account, cheques, withdrawal or supply,
// formula, credit request, bonuses and coupons); the bonuses' links to their transaction's
// own records are named beside them.
std::string TransacoesComoJSON(const core::TVexollList<domain::TTransacao>& pTransacoes);

}  // namespace vx::transactions::teste
