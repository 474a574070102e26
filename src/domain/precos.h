#pragma once
// Price tables and their prices, payment plans, promotions, stock locations and lots.
#include <cstdint>
#include <memory>
#include <string>

#include "core/vexoll_object.h"
#include "domain/convencoes.h"
#include "domain/parceiros.h"
#include "domain/precos_campos.h"
#include "domain/produtos.h"

namespace vx::domain {

class TPreco : public TPrecoCampos {
 public:
  // DataInclusao is the moment of construction; Moeda and Produto are new empty records.
  TPreco();
};

class TTabelaDePrecos : public TVexollObject, public TTabelaDePrecosCampos {
 public:
  using TVexollObject::TVexollObject;
  bool RegistroAtivo() const { return FSigNat >= 0; }
};

class TPlanoDePagamento : public TVexollObject, public TPlanoDePagamentoCampos {
 public:
  using TVexollObject::TVexollObject;
  // A new plan with the same key and every field copied; it shares nothing with this one.
  std::shared_ptr<TPlanoDePagamento> Clone() const;
};

class TPromocao : public TVexollObject, public TPromocaoCampos {
 public:
  // FilialPromocao and SequenciadorPromocao are characters 1-3 and 4-13 of the key.
  explicit TPromocao(const std::string& pChave = "");
};

class TEstoque : public TVexollObject, public TEstoqueCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TLote : public TVexollObject, public TLoteCampos {
 public:
  using TVexollObject::TVexollObject;
  // The product grade the lot is of (the property Produto).
  void SetGradeProduto(std::shared_ptr<TVexollObject> Value) { SetProduto(std::move(Value)); }
};

class TTabelaDePrecosHelper : public TRegistroHelper<TTabelaDePrecos> {
 public:
  static std::string MontaChave(const std::string& pFilial, const std::string& pCodigo) {
    return domain::MontaChave(pFilial, pCodigo);
  }
  static std::string ExtraiFilialDaChave(const std::string& pChave) { return domain::ExtraiFilialDaChave(pChave); }
  // The code after the branch, trimmed: 0 when empty; a code that is no integer raises
  // an Exception with the message the back office has always shown for it.
  static int32_t ExtraiCodigoDaChave(const std::string& pChave);
};

class TPlanoDePagamentoHelper : public TRegistroHelper<TPlanoDePagamento> {
 public:
  static std::string MontaChave(const std::string& pFilial, const std::string& pCodigo) {
    return domain::MontaChave(pFilial, pCodigo);
  }
  static std::string ExtraiFilialDaChave(const std::string& pChave) { return domain::ExtraiFilialDaChave(pChave); }
  static std::string ExtraiCodigoDaChave(const std::string& pChave) { return domain::ExtraiCodigoDaChave(pChave); }
};

class TEstoqueHelper : public TRegistroHelper<TEstoque> {};

class TLoteHelper : public TRegistroHelper<TLote> {
 public:
  static std::string MontaChave(const std::string& pFilial, const std::string& pSequenciador) {
    return domain::MontaChave(pFilial, pSequenciador);
  }
  static std::shared_ptr<TVexollList<TLote>> ListFromJSON(const TJSONValue* pJSON, const std::string& pNome) {
    return ListaFromJSON(pJSON, pNome);
  }
};

}  // namespace vx::domain
