// generated from tools/gen/domain_records/campanha_documento.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#pragma once
// The records' fields in declaration order with the values of a new record, their getters
// and setters, and the declarations of the records' JSON tables (see domain/convencoes.h).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/functions.h"
#include "core/mensagem_validacao.h"
#include "domain/convencoes.h"
#include "platform/currency.h"
#include "platform/datetime.h"
#include "tax/campanhas.h"

namespace vx::tax {

using core::TJSONValue;
using core::TJSONValuePtr;

// Forward declarations are enough for the shared_ptr fields and the accessors below, which name
// these types without needing their size or members.
class TCampanhaDeDescontoDocumento;
class TCampanhaDeDescontoDocumentoItem;
class TCampanhaDeDescontoDocumentoItemCampanha;
class TCupomDeDesconto;
class TCampanhaDeDesconto;

// Plain storage for the document, meant as a base of the record class, which reaches the protected
// fields directly and adds the derived members that the JSON table also uses, such as
// TemCampanhaAplicada. The setters neither check nor recalculate: changing Itens, for instance,
// leaves ValorTotal as it was, and keeping the two in step is up to the caller.
class TCampanhaDeDescontoDocumentoCampos {
 public:
  // Makes the records and lists held from the start.
  TCampanhaDeDescontoDocumentoCampos();
  // The reference is to the field itself, so it shows a later SetCliente; copy the pointer to keep
  // hold of the present client. The client it points to can be changed even through a const
  // document.
  const std::shared_ptr<domain::TParceiro>& Cliente() const { return FCliente; }
  // Ownership is shared with the caller, with no deep copy. A null is stored as given, and Cliente
  // then returns null until the next set; the other pointer setters here behave alike.
  void SetCliente(std::shared_ptr<domain::TParceiro> Value) { FCliente = std::move(Value); }
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& CNPJFilial() const { return FCNPJFilial; }
  void SetCNPJFilial(std::string Value) { FCNPJFilial = std::move(Value); }
  // Held as an enum, but carried in JSON as the text that TEnum converts in each direction.
  enums::TEnumCanalDeAplicacaoCampanha CanalVenda() const { return FCanalVenda; }
  void SetCanalVenda(enums::TEnumCanalDeAplicacaoCampanha Value) { FCanalVenda = Value; }
  platform::Currency ValorTotal() const { return FValorTotal; }
  void SetValorTotal(platform::Currency Value) { FValorTotal = Value; }
  platform::TDateTime DataVenda() const { return FDataVenda; }
  void SetDataVenda(platform::TDateTime Value) { FDataVenda = Value; }
  const std::shared_ptr<domain::TTabelaDePrecos>& TabelaDePrecos() const { return FTabelaDePrecos; }
  void SetTabelaDePrecos(std::shared_ptr<domain::TTabelaDePrecos> Value) { FTabelaDePrecos = std::move(Value); }
  const std::shared_ptr<domain::TPlanoDePagamento>& PlanoDePagamento() const { return FPlanoDePagamento; }
  void SetPlanoDePagamento(std::shared_ptr<domain::TPlanoDePagamento> Value) { FPlanoDePagamento = std::move(Value); }
  const std::shared_ptr<core::TVexollList<TCampanhaDeDescontoDocumentoItem>>& Itens() const { return FItens; }
  // Replaces the whole list; to add one item, add to the list that Itens returns.
  void SetItens(std::shared_ptr<core::TVexollList<TCampanhaDeDescontoDocumentoItem>> Value) { FItens = std::move(Value); }
  const std::shared_ptr<core::TVexollList<TCupomDeDesconto>>& Cupons() const { return FCupons; }
  void SetCupons(std::shared_ptr<core::TVexollList<TCupomDeDesconto>> Value) { FCupons = std::move(Value); }
  const std::shared_ptr<core::TVexollList<TCupomDeDesconto>>& CuponsUtilizados() const { return FCuponsUtilizados; }
  void SetCuponsUtilizados(std::shared_ptr<core::TVexollList<TCupomDeDesconto>> Value) { FCuponsUtilizados = std::move(Value); }
  const std::shared_ptr<core::TVexollList<TCupomDeDesconto>>& CuponsNaoUtilizados() const { return FCuponsNaoUtilizados; }
  void SetCuponsNaoUtilizados(std::shared_ptr<core::TVexollList<TCupomDeDesconto>> Value) { FCuponsNaoUtilizados = std::move(Value); }
  const std::shared_ptr<core::TVexollList<TCampanhaDeDesconto>>& CampanhasFuturas() const { return FCampanhasFuturas; }
  void SetCampanhasFuturas(std::shared_ptr<core::TVexollList<TCampanhaDeDesconto>> Value) { FCampanhasFuturas = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<core::TMensagemValidacaoList> MensagemValidacao() const;
  // Setting null drops the list, and the next MensagemValidacao call makes a fresh empty one.
  void SetMensagemValidacao(std::shared_ptr<core::TMensagemValidacaoList> Value) { FMensagemValidacao = std::move(Value); }

 protected:
  std::shared_ptr<domain::TParceiro> FCliente;
  std::string FFilial;
  std::string FCNPJFilial;
  // A document whose JSON read does not set a channel keeps Loja.
  enums::TEnumCanalDeAplicacaoCampanha FCanalVenda = enums::TEnumCanalDeAplicacaoCampanha_Loja;
  platform::Currency FValorTotal;
  platform::TDateTime FDataVenda;
  std::shared_ptr<domain::TTabelaDePrecos> FTabelaDePrecos;
  std::shared_ptr<domain::TPlanoDePagamento> FPlanoDePagamento;
  // A copy of the document copies the pointer, not the list, so both copies would then share their
  // items; the other pointer fields act the same way.
  std::shared_ptr<core::TVexollList<TCampanhaDeDescontoDocumentoItem>> FItens;
  std::shared_ptr<core::TVexollList<TCupomDeDesconto>> FCupons;
  std::shared_ptr<core::TVexollList<TCupomDeDesconto>> FCuponsUtilizados;
  std::shared_ptr<core::TVexollList<TCupomDeDesconto>> FCuponsNaoUtilizados;
  std::shared_ptr<core::TVexollList<TCampanhaDeDesconto>> FCampanhasFuturas;
  // Mutable so that the const getter can fill it. Null means that nobody has asked for the list
  // yet, so read it through MensagemValidacao and not directly.
  mutable std::shared_ptr<core::TMensagemValidacaoList> FMensagemValidacao;
};

// Storage for one line of the document, with the same rules as the document's fields: no checks,
// no recalculation, shared pointers. Quantity, unit value, discount, increase and both totals are
// stored independently, so a change to one has to be followed by setting the others that depend on
// it.
class TCampanhaDeDescontoDocumentoItemCampos {
 public:
  // Makes the records and lists held from the start.
  TCampanhaDeDescontoDocumentoItemCampos();
  const std::shared_ptr<domain::TProdutoServico>& ProdutoServico() const { return FProdutoServico; }
  void SetProdutoServico(std::shared_ptr<domain::TProdutoServico> Value) { FProdutoServico = std::move(Value); }
  int32_t NumeroItem() const { return FNumeroItem; }
  void SetNumeroItem(int32_t Value) { FNumeroItem = Value; }
  // A double, unlike the money fields, which are Currency; the JSON table converts it to Currency
  // and back.
  double Quantidade() const { return FQuantidade; }
  void SetQuantidade(double Value) { FQuantidade = Value; }
  platform::Currency ValorUnitario() const { return FValorUnitario; }
  void SetValorUnitario(platform::Currency Value) { FValorUnitario = Value; }
  platform::Currency ValorTotalSemAcrescimoDesconto() const { return FValorTotalSemAcrescimoDesconto; }
  void SetValorTotalSemAcrescimoDesconto(platform::Currency Value) { FValorTotalSemAcrescimoDesconto = Value; }
  platform::Currency ValorTotal() const { return FValorTotal; }
  void SetValorTotal(platform::Currency Value) { FValorTotal = Value; }
  platform::Currency ValorDesconto() const { return FValorDesconto; }
  void SetValorDesconto(platform::Currency Value) { FValorDesconto = Value; }
  platform::Currency ValorAcrescimo() const { return FValorAcrescimo; }
  void SetValorAcrescimo(platform::Currency Value) { FValorAcrescimo = Value; }
  // The JSON member has this exact spelling too, so renaming it there changes the form that other
  // programs exchange.
  bool PrecoPromocinal() const { return FPrecoPromocinal; }
  void SetPrecoPromocinal(bool Value) { FPrecoPromocinal = Value; }
  platform::Currency PrecoDeTabela() const { return FPrecoDeTabela; }
  void SetPrecoDeTabela(platform::Currency Value) { FPrecoDeTabela = Value; }
  const std::string& ChaveOrigem() const { return FChaveOrigem; }
  void SetChaveOrigem(std::string Value) { FChaveOrigem = std::move(Value); }
  bool PossuiAcordoComercial() const { return FPossuiAcordoComercial; }
  void SetPossuiAcordoComercial(bool Value) { FPossuiAcordoComercial = Value; }
  const std::shared_ptr<core::TVexollList<TCampanhaDeDescontoDocumentoItemCampanha>>& ItensCampanha() const { return FItensCampanha; }
  void SetItensCampanha(std::shared_ptr<core::TVexollList<TCampanhaDeDescontoDocumentoItemCampanha>> Value) { FItensCampanha = std::move(Value); }
  // The item's JSON table has no member for this value, so it is not carried in JSON and a record
  // read from there starts with 0. It is also distinct from the QuantidadeAtendida that the table
  // writes.
  double QuantidadeMultiplaAtendida() const { return FQuantidadeMultiplaAtendida; }
  void SetQuantidadeMultiplaAtendida(double Value) { FQuantidadeMultiplaAtendida = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<core::TMensagemValidacaoList> MensagemValidacao() const;
  // Null is accepted and resets the list to being made by the next read.
  void SetMensagemValidacao(std::shared_ptr<core::TMensagemValidacaoList> Value) { FMensagemValidacao = std::move(Value); }

 protected:
  std::shared_ptr<domain::TProdutoServico> FProdutoServico;
  // Numbers and flags without a constructor of their own need these initialisers; without them a
  // new item would hold indeterminate values.
  int32_t FNumeroItem = 0;
  double FQuantidade = 0;
  platform::Currency FValorUnitario;
  platform::Currency FValorTotalSemAcrescimoDesconto;
  platform::Currency FValorTotal;
  platform::Currency FValorDesconto;
  platform::Currency FValorAcrescimo;
  bool FPrecoPromocinal = false;
  platform::Currency FPrecoDeTabela;
  std::string FChaveOrigem;
  bool FPossuiAcordoComercial = false;
  // One entry for each TCampanhaDeDescontoDocumentoItemCampanha on this item; the list itself is
  // made by the constructor and starts empty.
  std::shared_ptr<core::TVexollList<TCampanhaDeDescontoDocumentoItemCampanha>> FItensCampanha;
  double FQuantidadeMultiplaAtendida = 0;
  mutable std::shared_ptr<core::TMensagemValidacaoList> FMensagemValidacao;
};

// Storage for what one campaign did to one item. Only the totals of discount and increase are
// fields; the unit values, the combined total and the campaign and coupon keys that appear in JSON
// come from the record class.
class TCampanhaDeDescontoDocumentoItemCampanhaCampos {
 public:
  // Makes the records and lists held from the start.
  TCampanhaDeDescontoDocumentoItemCampanhaCampos();
  // The campaign object may be shared with other records, so a change made through this pointer is
  // seen by all its holders.
  const std::shared_ptr<TCampanhaDeDesconto>& CampanhaDeDesconto() const { return FCampanhaDeDesconto; }
  void SetCampanhaDeDesconto(std::shared_ptr<TCampanhaDeDesconto> Value) { FCampanhaDeDesconto = std::move(Value); }
  enums::TEnumTipoDescontoAplicadoCampanha TipoAplicacao() const { return FTipoAplicacao; }
  void SetTipoAplicacao(enums::TEnumTipoDescontoAplicadoCampanha Value) { FTipoAplicacao = Value; }
  // How to read this number depends on TipoAplicacao, so set the two together.
  double ValorAplicado() const { return FValorAplicado; }
  void SetValorAplicado(double Value) { FValorAplicado = Value; }
  double QuantidadeAtendida() const { return FQuantidadeAtendida; }
  void SetQuantidadeAtendida(double Value) { FQuantidadeAtendida = Value; }
  bool SolicitaPermissaoDeDescontoAcimaDoPermitido() const { return FSolicitaPermissaoDeDescontoAcimaDoPermitido; }
  void SetSolicitaPermissaoDeDescontoAcimaDoPermitido(bool Value) { FSolicitaPermissaoDeDescontoAcimaDoPermitido = Value; }
  // Kept apart from ValorTotalAcrescimo: setting one leaves the other unchanged.
  platform::Currency ValorTotalDesconto() const { return FValorTotalDesconto; }
  void SetValorTotalDesconto(platform::Currency Value) { FValorTotalDesconto = Value; }
  platform::Currency ValorTotalAcrescimo() const { return FValorTotalAcrescimo; }
  void SetValorTotalAcrescimo(platform::Currency Value) { FValorTotalAcrescimo = Value; }

 protected:
  std::shared_ptr<TCampanhaDeDesconto> FCampanhaDeDesconto;
  // A new record counts as a percentage of 0 until both the type and the value are set.
  enums::TEnumTipoDescontoAplicadoCampanha FTipoAplicacao = enums::TEnumTipoDescontoAplicadoCampanha_Percentual;
  double FValorAplicado = 0;
  double FQuantidadeAtendida = 0;
  bool FSolicitaPermissaoDeDescontoAcimaDoPermitido = false;
  platform::Currency FValorTotalDesconto;
  platform::Currency FValorTotalAcrescimo;
};

}  // namespace vx::tax

namespace vx::core {

// These specialisations must be declared before any code uses TabelaJSON for the three records.
// Otherwise a source file could instantiate the general template instead, which the language
// forbids without requiring the compiler to report it.
template <> const TTabelaJSON<tax::TCampanhaDeDescontoDocumento>& TabelaJSON<tax::TCampanhaDeDescontoDocumento>();
template <> const TTabelaJSON<tax::TCampanhaDeDescontoDocumentoItem>& TabelaJSON<tax::TCampanhaDeDescontoDocumentoItem>();
template <> const TTabelaJSON<tax::TCampanhaDeDescontoDocumentoItemCampanha>& TabelaJSON<tax::TCampanhaDeDescontoDocumentoItemCampanha>();

}  // namespace vx::core
