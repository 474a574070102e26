#pragma once
// One POS transaction as the front end reports it (a sale, a cash opening or closing, a
// return, a cancellation, a fiscal-menu report...) and the records only it holds. Held
// records are shared: a document or budget handed to a transaction stays alive as long as
// anyone still holds it, whoever made it.
#include <cstdint>
#include <memory>
#include <string>

#include "core/functions.h"
#include "core/vexoll_object.h"
#include "domain/convencoes.h"
#include "domain/transacao_campos.h"

namespace vx::domain {

class TTransacao : public TVexollObject, public TTransacaoCampos {
 public:
  explicit TTransacao(const core::TVexollKey& pChave = {}) : TVexollObject(pChave.ToString()) {}

  // The sum of ValorLiquido over the financial entries that are not change given back.
  Currency ValorLiquidoLancamentos() const;
  // The pendencies' values; 0 without a pendency list.
  Currency ValorPendencias() const;
  // The issued document's number (a fiscal coupon's COO) left-padded with blanks to 6
  // characters; "------" without a document.
  std::string CupFis() const;
  // The short code of the transaction kind.
  std::string GetTipoTransacaoStr() const;
  // The fiscal-printer document the kind emits: "RG", "RV", "CN" or empty.
  std::string GetTipDocStr() const;
};

// The cancellation of an earlier transaction.
class TCancelamento : public TCancelamentoCampos {};

// A return of items of an issued document; it refers to its transaction without holding it.
class TDevolucao : public TVexollObject, public TDevolucaoCampos {
 public:
  using TVexollObject::TVexollObject;
  std::shared_ptr<TVexollObject> Transacao() const { return FTransacao.lock(); }
  void SetTransacao(const std::shared_ptr<TVexollObject>& Value) { FTransacao = Value; }
};

class TDevolucaoItem : public TVexollObject, public TDevolucaoItemCampos {
 public:
  using TVexollObject::TVexollObject;
  // Stores the signed net and splits it: a positive value is a surcharge, a negative one a
  // discount (stored positive), 0 clears both.
  void SetValorDescontoAcrescimoRateado(Currency Value);
};

// A supervisor's authorisation of an operation.
class TAutorizacao : public TAutorizacaoCampos {};

// An issued document identified without loading it.
class TChaveDocEmitido : public TVexollObject, public TChaveDocEmitidoCampos {
 public:
  using TVexollObject::TVexollObject;
};

// A block of the cash register.
class TBloqueio : public TBloqueioCampos {};

// The reference to a budget (kind, branch, number) other records carry.
class TChaveOrcamento : public TChaveOrcamentoCampos {
 public:
  // Empty when empty; otherwise padded with "0" to 8 characters.
  std::string NumeroPedido() const { return FNumeroPedido.empty() ? std::string() : core::LPad(FNumeroPedido, '0', 8); }
};

}  // namespace vx::domain
