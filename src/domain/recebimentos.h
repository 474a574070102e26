#pragma once
// Money owed to the store and its collection at the POS: an issued document's receivables and
// their list in due-date order, a customer's payment of open receivables (four kinds whose key
// carries branch, sequencer and instalment), bills paid for third parties, the customer's
// current-account entry and the loyalty bonus.
#include <cstdint>
#include <memory>
#include <string>

#include "core/vexoll_list.h"
#include "core/vexoll_object.h"
#include "domain/convencoes.h"
#include "domain/docemitido.h"
#include "domain/pagamentos.h"
#include "domain/recebimentos_campos.h"

namespace vx::domain {

class TRecebimento : public TVexollObject, public TRecebimentoCampos {
 public:
  using TVexollObject::TVexollObject;
  // The issued document, none when it is gone (the document holds its receivables).
  std::shared_ptr<TVexollObject> DocEmitido() const { return FDocEmitido.lock(); }
  void SetDocEmitido(const std::shared_ptr<TVexollObject>& Value) { FDocEmitido = Value; }
  // The trimmed value, its first 8 characters.
  void SetCupomFiscal(const std::string& Value);
  // The trimmed value, its first 5 characters.
  void SetCodigoOutros(const std::string& Value);
  // Empty for a blank value; otherwise the first 2 characters of the trimmed value, padded
  // on the left with blanks to 2 ("3" gives " 3", "123" gives "12").
  void SetNumeroParcela(const std::string& Value);
  void SetNumeroSubParcela(const std::string& Value);
  // As NumeroParcela, but a blank value gives two blanks.
  void SetSubParcelaOriginal(const std::string& Value);
};

class TListaRecebimento : public TVexollList<TRecebimento> {
 public:
  using TVexollList<TRecebimento>::TVexollList;
  // Sorts by the day the receivables fall due, earliest first; receivables due on the same
  // day keep the order they had.
  void OrderByVencimento();
};

// Orders receivables by the date part of their due date.
struct TRecebimentoComparerVencimento {
  bool operator()(const std::shared_ptr<TRecebimento>& a, const std::shared_ptr<TRecebimento>& b) const;
};

class TRecebimentoDeCliente : public TRecebimentoDeClienteCampos {
 public:
  virtual ~TRecebimentoDeCliente() = default;
  // "1" to "7" give the kinds from trParcela to trLimiteDeCredito; any other text trOutros.
  void SetTipoStr(const std::string& Value);
  // Acrescimos + Juros + Multa - Desconto - Abatimento.
  Currency DescontoAcrescimo() const { return FAcrescimos + FJuros + FMulta - FDesconto - FAbatimento; }
};

// The kinds read their identification from the key, by position; a slice past the key's end
// is shortened to what is there.
class TRecebimentoDeClienteParcela : public TRecebimentoDeCliente {
 public:
  std::string Filial() const { return Copia(FChave, 1, 3); }
  std::string Sequenciador() const { return Copia(FChave, 4, 10); }
  std::string Parcela() const { return Copia(FChave, 14, 2); }
};

class TRecebimentoDeClienteCheque : public TRecebimentoDeCliente {
 public:
  std::string Filial() const { return Copia(FChave, 1, 3); }
  std::string Sequenciador() const { return Copia(FChave, 4, 10); }
};

class TRecebimentoDeClienteCC : public TRecebimentoDeCliente {
 public:
  std::string Filial() const { return Copia(FChave, 1, 3); }
  std::string Sequenciador() const { return Copia(FChave, 4, 10); }
};

class TRecebimentoDeClienteLimiteDeCredito : public TRecebimentoDeCliente {
 public:
  std::string FilialCliente() const { return Copia(FChave, 1, 3); }
  std::string CodidoCliente() const { return Copia(FChave, 4, 6); }
  // Characters 10 onward as a decimal integer; raises EConvertError when they are not one.
  int32_t TipoCCC() const;
};

class TRecebimentoDeTerceiro : public TVexollObject, public TRecebimentoDeTerceiroCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TContaCorrente : public TVexollObject, public TContaCorrenteCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TBonus : public TBonusCampos {
 public:
  // pOwner is the record that made the bonus; it is only referred to.
  explicit TBonus(const std::shared_ptr<TVexollObject>& pOwner = nullptr) : FOwner(pOwner) {}
  virtual ~TBonus() = default;
  std::shared_ptr<TVexollObject> Owner() const { return FOwner.lock(); }

  // Links of the required class (or none) are referred to without being held (a document
  // holds its bonuses); a record of another class raises and the link keeps its value.
  std::shared_ptr<TVexollObject> ContaCorrente() const { return FContaCorrente.lock(); }
  std::shared_ptr<TVexollObject> DocEmitido() const { return FDocEmitido.lock(); }
  std::shared_ptr<TVexollObject> Recebimento() const { return FRecebimento.lock(); }
  void SetContaCorrente(std::shared_ptr<TVexollObject> Value);
  void SetDocEmitido(std::shared_ptr<TVexollObject> Value);
  void SetRecebimento(std::shared_ptr<TVexollObject> Value);

 private:
  std::weak_ptr<TVexollObject> FOwner;
};

}  // namespace vx::domain
