#pragma once
// The budget, also the DAV, the DAV of a service order, the pre-sale and the online-store
// order, with its items and what hangs off it. Items, payments, instalments, changes and
// status-log entries refer to their budget without holding it; the budget's lists hold them.
#include <cstdint>
#include <memory>
#include <string>

#include "core/vexoll_object.h"
#include "domain/convencoes.h"
#include "domain/frete.h"
#include "domain/orcamento_campos.h"

namespace vx::domain {

class TOrcamento : public TVexollObject, public TOrcamentoCampos {
 public:
  explicit TOrcamento(const core::TVexollKey& pChave = {}) : TVexollObject(pChave.ToString()) {}

  // Empty when empty, otherwise padded with "0" to 8 characters.
  std::string NumeroPedido() const;
  std::string NumeroComanda() const;
  std::string NumeroPedidoRE() const;
  // Always padded to 8 (eight zeros when empty).
  std::string NumeroPedidoPaf() const;
  // The PAF number padded to 13; writing keeps characters 4 to 13 of the text.
  std::string NumeroDAV() const;
  void SetNumeroDAV(const std::string& Value);
  // "Código: <number>" and/or "Código Externo: <external number>", joined by " - ".
  std::string CodigoIdentificacaoDoPedido() const;
  // Empty, or an integer text in the 32-bit range stored as given; any other text raises and
  // keeps the previous value.
  void SetSeqNSU(const std::string& Value);

  // Borrowing setters: the record belongs to someone else (the transaction's participant and
  // address); it stays alive with its holders and the budget's flag records the loan.
  void SetObjParceiroCliente(std::shared_ptr<TParceiro> Value) {
    SetParceiroCliente(std::move(Value));
    SetDestruirObjetoParceiro(false);
  }
  void SetObjEnderecoCobranca(std::shared_ptr<TEndereco> Value) {
    SetEnderecoCobranca(std::move(Value));
    SetDestruirObjetoEnderecoCobranca(false);
  }
  void SetObjEnderecoEntrega(std::shared_ptr<TEndereco> Value) {
    SetEnderecoEntrega(std::move(Value));
    SetDestruirObjetoEnderecoEntrega(false);
  }
  void SetObjEnderecoFatura(std::shared_ptr<TEndereco> Value) {
    SetEnderecoFatura(std::move(Value));
    SetDestruirObjetoEnderecoFatura(false);
  }
  // Both replace the seller.
  void SetObjVendedorOrc(std::shared_ptr<TUsuario> Value) { SetUsuarioVendedor(std::move(Value)); }

  Currency ValorAcrescimo() const;
  Currency ValorDesconto() const;
  // Totals over the items; 0 for a cancelled budget or one whose item list was never made.
  Currency ValorTotalProduto() const;
  Currency ValorFreteProduto() const;
  Currency ValorSeguroProduto() const;
  Currency ValorDescAcrescProduto() const;
  Currency ValorAcrescimoProduto() const;
  // Zero or negative: the items' discounts keep their sign.
  Currency ValorDescontoProduto() const;
  Currency TotalProdutoSemPromocao() const;
  Currency TotalProdutoSemPromocaoComCancelados() const;

 private:
  template <class Valor, class Filtro>
  Currency SomaItens(Valor pValor, Filtro pFiltro) const;
};

class TOrcamentoItem : public TVexollObject, public TOrcamentoItemCampos {
 public:
  // pOrcamento is the budget the item belongs to, a TOrcamento or none; any other record
  // raises and no item is made. The item is not added to the budget's list.
  explicit TOrcamentoItem(const std::shared_ptr<TVexollObject>& pOrcamento = nullptr, bool pDestruirObjetos = false,
                          bool pCriaObjetosVinculados = false);

  // The budget; raises "Atributo FOrcamento não definido." without one.
  std::shared_ptr<TOrcamento> Orcamento() const;
  std::shared_ptr<TOrcamento> GetOrcamento() const { return Orcamento(); }
  void SetOrcamento(const std::shared_ptr<TOrcamento>& Value) { FOrcamento = Value; }
  bool TemOrcamento() const { return !FOrcamento.expired(); }
  // The budget or nothing, without raising.
  std::shared_ptr<TOrcamento> OrcamentoOuNada() const { return std::static_pointer_cast<TOrcamento>(FOrcamento.lock()); }

  Currency vAcrescimo() const;
  Currency vDesconto() const;
  // vTotalSemDesc / QtdItem at four decimals; 0 without a positive quantity.
  Currency vUnitarioSemDesc() const;
  Currency ValorReducaoBaseISS() const;

  // The sale item, made on first read with a private document of its own.
  std::shared_ptr<TDocEmitidoItem> ItemVenda() const;
  // Holds the sale item and the document that holds it.
  void SetItemVenda(const std::shared_ptr<TDocEmitidoItem>& Value);
  void SetObjItemVenda(const std::shared_ptr<TDocEmitidoItem>& Value) { SetItemVenda(Value); }
  // The origin and linked service items: made on first read only when CriaObjetosVinculados,
  // each with a private budget, owning its links and never making further linked items.
  std::shared_ptr<TOrcamentoItem> Origem() const;
  std::shared_ptr<TOrcamentoItem> ServicoVinculado() const;
  // Hold the item and its budget; an item without a budget raises.
  void SetOrigem(const std::shared_ptr<TOrcamentoItem>& Value);
  void SetServicoVinculado(const std::shared_ptr<TOrcamentoItem>& Value);
  void SetObjOrigem(const std::shared_ptr<TOrcamentoItem>& Value) { SetOrigem(Value); }
  void SetObjServicoVinculado(const std::shared_ptr<TOrcamentoItem>& Value) { SetServicoVinculado(Value); }

  // A new item of the same budget holding the part pQtd (the whole quantity when not above
  // 0) of this one, its values apportioned; against pItemRateado each value is the remainder
  // left by that part. The clone shares this item's links and owns none of them.
  std::shared_ptr<TOrcamentoItem> Clone(Currency pQtd, const TOrcamentoItem* pItemRateado,
                                        enums::TEnumSituacaoItemOrc pNewSituacao) const;

 private:
  std::shared_ptr<TOrcamentoItem> NovoVinculado(std::shared_ptr<TOrcamento>& pOrcamento) const;
};

class TLancamentoDeEstoqueHelper;

// The item's JSON form. An object read without "DestruirObjetos" gives an item that owns
// none of its links (with shared links nothing is leaked or freed twice either way).
class TOrcamentoItemHelper : public TRegistroHelper<TOrcamentoItem> {
 public:
  // A new item of pOrcamento (owning its links, making linked items) read from the object;
  // nothing for no object. Nested "Origem" and "ServicoVinculado" items belong to the same
  // budget, so reading them raises "Atributo FOrcamento não definido." only without one.
  static std::shared_ptr<TOrcamentoItem> fromJSON(const TJSONValue* pJSON,
                                                  const std::shared_ptr<TOrcamento>& pOrcamento = nullptr);
  // The items of the array member named pArrayName; nothing when there is no such member.
  static std::shared_ptr<TVexollList<TOrcamentoItem>> fromJSONList(const TJSONValue* pJSON,
                                                                   const std::shared_ptr<TOrcamento>& pOrcamento,
                                                                   const std::string& pArrayName);
  // An array of the items' objects, each wrapped in an object with the one member
  // pSubObjectName when its trimmed text is not empty; nothing for no list.
  static TJSONValuePtr ToJSONList(const TVexollList<TOrcamentoItem>* pLista, const std::string& pSubObjectName);

  // The branch, the order kind, the order number and the item number; nothing when the
  // branch is empty.
  static std::string MontaChave(const std::string& pFilial, const std::string& pTipped, const std::string& pNumped,
                                int32_t pNumite);
  // The item's quantity leaving its stock at the unit price; nothing for no item. The item's
  // user, product, stock and lot are made when it has none.
  static std::shared_ptr<TLancamentoDeEstoqueHelper> toLancamentoDeEstoque(const TOrcamentoItem* pItem);
  // The share pQtdRateio of pQtdTotal of the value at pDecimais decimals; the remainder
  // value - pVlrRateado when the other part's value is not 0; 0 without a positive total.
  static Currency VlrRateado(int32_t pDecimais, Currency pValor, Currency pQtdTotal, Currency pQtdRateio,
                             Currency pVlrRateado);
};

// The budget's vehicle code. Written here because the freight's vehicle (frete::TVeiculo)
// already has the generated fields of that name.
class TVeiculo : public TVexollObject {
 public:
  using TVexollObject::TVexollObject;
  int32_t Codigo() const { return FCodigo; }
  void SetCodigo(int32_t Value) { FCodigo = Value; }

 private:
  int32_t FCodigo = 0;
};

#define VX_REGISTRO_CODIGO(Nome)                               \
  class Nome : public TVexollObject, public Nome##Campos {     \
   public:                                                     \
    using TVexollObject::TVexollObject;                        \
  };
VX_REGISTRO_CODIGO(TVendaPerdida)
VX_REGISTRO_CODIGO(TAprovacaoCredito)
VX_REGISTRO_CODIGO(TAmbiente)
VX_REGISTRO_CODIGO(TResultadoOS)
VX_REGISTRO_CODIGO(TTerminal)
VX_REGISTRO_CODIGO(TListaPresenteItem)
#undef VX_REGISTRO_CODIGO

// The records of the budget's lists refer back to it without holding it.
template <class Campos>
class TRegistroDoOrcamento : public TVexollObject, public Campos {
 public:
  std::shared_ptr<TVexollObject> Orcamento() const { return this->FOrcamento.lock(); }
  std::shared_ptr<TVexollObject> GetOrcamento() const { return Orcamento(); }
  void SetOrcamento(const std::shared_ptr<TVexollObject>& Value) { this->FOrcamento = Value; }
};

// A payment of the budget. The card number is kept as received; its member names are
// masked in logs and faults.
class TOrcamentoPagamento : public TRegistroDoOrcamento<TOrcamentoPagamentoCampos> {
 public:
  explicit TOrcamentoPagamento(const std::shared_ptr<TVexollObject>& pOrcamento = nullptr) { SetOrcamento(pOrcamento); }
  // The payment stays open after the sale: a term boleto, or a telesales boleto, current
  // account or open instalment.
  bool PagamentoEmAberto() const;
  bool GetPagamentoEmAberto() const { return PagamentoEmAberto(); }
};

class TOrcamentoParcela : public TRegistroDoOrcamento<TOrcamentoParcelaCampos> {
 public:
  explicit TOrcamentoParcela(const std::shared_ptr<TVexollObject>& pOrcamento = nullptr) { SetOrcamento(pOrcamento); }
};

class TOrcamentoAlteracao : public TRegistroDoOrcamento<TOrcamentoAlteracaoCampos> {
 public:
  // Raises "TOrcamentoAlteracao.Create - Classe Inválida esperado TOrcamento" for a record
  // that is not a budget.
  explicit TOrcamentoAlteracao(const std::shared_ptr<TVexollObject>& pOrcamento = nullptr);
};

class TLogStatusEcommerce : public TRegistroDoOrcamento<TLogStatusEcommerceCampos> {
 public:
  // Snapshots the budget's online-store status, dated now. Raises "TOrcamentoStatus.Create -
  // Classe Inválida esperado TOrcamento" for a record that is not a budget.
  explicit TLogStatusEcommerce(const std::shared_ptr<TVexollObject>& pOrcamento = nullptr);
};

// A stock movement; it holds its product, user, stock, lot and reason from the start.
class TLancamentoDeEstoqueHelper : public TLancamentoDeEstoqueHelperCampos {};

class TMotivoLancamento : public TMotivoLancamentoCampos {};

}  // namespace vx::domain
