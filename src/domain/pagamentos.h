#pragma once
// How a POS transaction was paid and what moved in the cash drawer: the payments of an
// electronic invoice, the financial entries per means of payment with their instalments,
// cheques and titles, the card payments received from the back office, the payment carrier,
// the cheque, the pendency, the financial movement and the cash withdrawal or supply. Card
// numbers and cheque data are kept here and never put in a message.
#include <cstdint>
#include <memory>
#include <string>

#include "core/vexoll_object.h"
#include "domain/convencoes.h"
#include "domain/docemitido.h"
#include "domain/pagamentos_campos.h"
#include "domain/parceiros.h"
#include "domain/usuarios.h"

namespace vx::domain {

class TPagamento : public TVexollObject, public TPagamentoCampos {
 public:
  TPagamento() = default;
  // ValorPagamento less the change given.
  Currency GetValorSemTroco() const { return FValorPagamento - FValorTroco; }
};

class TLancamentoFinanceiro : public TVexollObject, public TLancamentoFinanceiroCampos {
 public:
  using TVexollObject::TVexollObject;
  // Valor less the change given back.
  Currency ValorLiquido() const { return FValor - FValorTroco; }
};

// Cash in the local currency: the common fields say all.
class TLancamentoFinanceiroDinheiro : public TLancamentoFinanceiro {
 public:
  using TLancamentoFinanceiro::TLancamentoFinanceiro;
};

class TLancamentoFinanceiroCambio : public TLancamentoFinanceiro, public TLancamentoFinanceiroCambioCampos {
 public:
  using TLancamentoFinanceiro::TLancamentoFinanceiro;
};

class TLancamentoFinanceiroCartaoManual : public TLancamentoFinanceiro, public TLancamentoFinanceiroCartaoManualCampos {
 public:
  using TLancamentoFinanceiro::TLancamentoFinanceiro;
};

class TLancamentoFinanceiroCarne : public TLancamentoFinanceiro, public TLancamentoFinanceiroCarneCampos {
 public:
  using TLancamentoFinanceiro::TLancamentoFinanceiro;
};

// The customer's current account, a bank deposit or transfer, or a loyalty programme.
class TLancamentoFinanceiroContaCorrente : public TLancamentoFinanceiro,
                                           public TLancamentoFinanceiroContaCorrenteCampos {
 public:
  using TLancamentoFinanceiro::TLancamentoFinanceiro;
};

class TLancamentoFinanceiroCheques : public TLancamentoFinanceiro, public TLancamentoFinanceiroChequesCampos {
 public:
  using TLancamentoFinanceiro::TLancamentoFinanceiro;
  // The sum of the cheques' values; 0 without a cheque list.
  Currency GetValorTotalCheques() const;
};

class TLancamentoFinanceiroOutrosMeios : public TLancamentoFinanceiro, public TLancamentoFinanceiroOutrosMeiosCampos {
 public:
  using TLancamentoFinanceiro::TLancamentoFinanceiro;
};

class TLancamentoFinanceiroTEF : public TLancamentoFinanceiro, public TLancamentoFinanceiroTEFCampos {
 public:
  using TLancamentoFinanceiro::TLancamentoFinanceiro;
};

class TLancamentoFinanceiroTitulos : public TLancamentoFinanceiro, public TLancamentoFinanceiroTitulosCampos {
 public:
  using TLancamentoFinanceiro::TLancamentoFinanceiro;
};

class TParcelaLancamentoFinanceiro : public TParcelaLancamentoFinanceiroCampos {};

class TLancamentoFinanceiroCarneParcela : public TVexollObject, public TLancamentoFinanceiroCarneParcelaCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TLancamentoFinanceiroChequesCheque : public TVexollObject, public TLancamentoFinanceiroChequesChequeCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TLancamentoFinanceiroTitulosTitulo : public TVexollObject, public TLancamentoFinanceiroTitulosTituloCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TTEF : public TVexollObject, public TTEFCampos {
 public:
  using TVexollObject::TVexollObject;
};

// One instalment of a card payment; it refers to its payment without holding it.
class TItemTEF : public TVexollObject, public TItemTEFCampos {
 public:
  using TVexollObject::TVexollObject;
  std::shared_ptr<TTEF> TEF() const { return FTEF.lock(); }
  void SetTEF(const std::shared_ptr<TTEF>& Value) { FTEF = Value; }
};

class TPortador : public TVexollObject, public TPortadorCampos {
 public:
  TPortador() = default;
  explicit TPortador(int32_t pCodigo) { FCodigo = pCodigo; }
  // The keyed construction the JSON reader uses.
  explicit TPortador(const std::string& pChave) : TVexollObject(pChave) {}
};

class TCheque : public TVexollObject, public TChequeCampos {
 public:
  using TVexollObject::TVexollObject;
  // The situation's one-letter code ("A", "X", "B", "C", "U", "D", "G", "V", "I", "P", "R",
  // "S"); writing another text (a lower-case letter too) leaves the situation as it is.
  std::string SituacaoChequeStr() const;
  void SetSituacaoChequeStr(const std::string& Value);
};

class TPendencia : public TPendenciaCampos {};

// A cost centre: a keyed record without fields of its own.
class TCentroCusto : public TVexollObject {
 public:
  using TVexollObject::TVexollObject;
};

class TFinanceiro : public TVexollObject, public TFinanceiroCampos {
 public:
  explicit TFinanceiro(const core::TVexollKey& pChave = {}) : TVexollObject(pChave.ToString()) {}
};

class TSangriaOuReforco : public TVexollObject, public TSangriaOuReforcoCampos {
 public:
  using TVexollObject::TVexollObject;
};

// The carrier's JSON form: "Codigo", "TipoPortador" (its code text) and "Descricao"; the key
// is read from "Chave" and not written.
class TPortadorHelper : public TRegistroHelper<TPortador> {};

}  // namespace vx::domain
