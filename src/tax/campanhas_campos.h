// generated from tools/gen/domain_records/campanhas.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#pragma once
// The records' fields in declaration order with the values of a new record, their getters
// and setters, and the declarations of the records' JSON tables (see domain/convencoes.h).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/functions.h"
#include "domain/convencoes.h"
#include "domain/parceiros.h"
#include "domain/precos.h"
#include "domain/produtos.h"
#include "domain/usuarios.h"
#include "enums/enums_campaigns.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::tax {

using core::TJSONValue;
using core::TJSONValuePtr;

// These forward declarations are needed because the records refer to one another in loops: a
// campaign holds triggers and a trigger holds a campaign, a campaign holds a coupon and a coupon a
// campaign. No order of full definitions could satisfy that. A shared_ptr member accepts an
// incomplete type, but code that makes or looks into these records needs tax/campanhas.h.
class TCampanhaDeDesconto;
class TCampanhaDeDescontoPlano;
class TCampanhaDeDescontoTabelaDePreco;
class TCampanhaDeDescontoFilial;
class TCampanhaDeDescontoGatilho;
class TCampanhaDeDescontoGatilhoRegraCliente;
class TCampanhaDeDescontoGatilhoRegraProduto;
class TCampanhaDeDescontoGatilhoAplicacao;
class TCupomDeDesconto;
class TCupomDeDescontoUso;

// This class stores a campaign's values and checks none of them: the setters do not compare the
// validity dates, limit the minimum purchase or stamp DataAtualizacao. It declares no copy
// constructor, so copying it copies the pointers, and both copies then share the same lists and
// linked records. Links made by the constructor stay null if a setter is given null; the coupon
// link is filled again on the next read.
class TCampanhaDeDescontoCampos {
 public:
  // Makes the records and lists held from the start.
  TCampanhaDeDescontoCampos();
  // The reference points at the record's own string, so it shows later changes and must not
  // outlive the record. Copy the text to keep it.
  const std::string& Filial() const { return FFilial; }
  // The text is taken by value and moved in, so a caller that passes a temporary or uses std::move
  // avoids a second copy. The other text setters that do not build a key work the same way.
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(std::string Value) { FDescricao = std::move(Value); }
  // The campaign's JSON table has no entry for this date or for DataAtualizacao, whereas the
  // coupon's table carries its own two.
  platform::TDateTime DataInclusao() const { return FDataInclusao; }
  void SetDataInclusao(platform::TDateTime Value) { FDataInclusao = Value; }
  platform::TDateTime DataAtualizacao() const { return FDataAtualizacao; }
  void SetDataAtualizacao(platform::TDateTime Value) { FDataAtualizacao = Value; }
  bool Ativo() const { return FAtivo; }
  void SetAtivo(bool Value) { FAtivo = Value; }
  platform::TDateTime DataInicioVigencia() const { return FDataInicioVigencia; }
  void SetDataInicioVigencia(platform::TDateTime Value) { FDataInicioVigencia = Value; }
  platform::TDateTime DataFinalVigencia() const { return FDataFinalVigencia; }
  // An end earlier than the start is stored as given; the caller has to keep the two dates in
  // order.
  void SetDataFinalVigencia(platform::TDateTime Value) { FDataFinalVigencia = Value; }
  enums::TEnumTipoAplicacaoCampanha TipoAplicacao() const { return FTipoAplicacao; }
  void SetTipoAplicacao(enums::TEnumTipoAplicacaoCampanha Value) { FTipoAplicacao = Value; }
  enums::TEnumCanalDeAplicacaoCampanha CanalAplicacao() const { return FCanalAplicacao; }
  void SetCanalAplicacao(enums::TEnumCanalDeAplicacaoCampanha Value) { FCanalAplicacao = Value; }
  const std::string& FilialAplicacao() const { return FFilialAplicacao; }
  void SetFilialAplicacao(std::string Value) { FFilialAplicacao = std::move(Value); }
  // The reference is to the stored pointer itself, so it follows a later SetTabelaDePrecos. Copy
  // the shared_ptr to hold on to the present table. This link is separate from the list given by
  // ListaTabelaDePreco().
  const std::shared_ptr<domain::TTabelaDePrecos>& TabelaDePrecos() const { return FTabelaDePrecos; }
  // The old table is released unless someone else still holds it. After a null value the getter
  // returns null, as no later read makes a new table.
  void SetTabelaDePrecos(std::shared_ptr<domain::TTabelaDePrecos> Value) { FTabelaDePrecos = std::move(Value); }
  bool PermiteUsoComOutrosDescontos() const { return FPermiteUsoComOutrosDescontos; }
  void SetPermiteUsoComOutrosDescontos(bool Value) { FPermiteUsoComOutrosDescontos = Value; }
  platform::Currency ValorMinimoCompra() const { return FValorMinimoCompra; }
  void SetValorMinimoCompra(platform::Currency Value) { FValorMinimoCompra = Value; }
  bool SolicitaPermissaoVendaAbaixoCustoReposicao() const { return FSolicitaPermissaoVendaAbaixoCustoReposicao; }
  void SetSolicitaPermissaoVendaAbaixoCustoReposicao(bool Value) { FSolicitaPermissaoVendaAbaixoCustoReposicao = Value; }
  bool IgnorarValorCampanhaDescontoMinimo() const { return FIgnorarValorCampanhaDescontoMinimo; }
  void SetIgnorarValorCampanhaDescontoMinimo(bool Value) { FIgnorarValorCampanhaDescontoMinimo = Value; }
  enums::TEnumRegraAcordoComercialCampanha RegraAcordoComercial() const { return FRegraAcordoComercial; }
  void SetRegraAcordoComercial(enums::TEnumRegraAcordoComercialCampanha Value) { FRegraAcordoComercial = Value; }
  // The list is shared, not copied, so adding a trigger through this pointer changes the campaign
  // at once without a call to SetGatilhos.
  const std::shared_ptr<core::TVexollList<TCampanhaDeDescontoGatilho>>& Gatilhos() const { return FGatilhos; }
  // It replaces the whole list. The JSON hook hands the present list and the array to AnexaDoJSON
  // and stores the result here. Passing null leaves the getter returning null, and later code that
  // follows the pointer would break.
  void SetGatilhos(std::shared_ptr<core::TVexollList<TCampanhaDeDescontoGatilho>> Value) { FGatilhos = std::move(Value); }
  // The plans have no entry in the campaign's JSON table, so a campaign read from JSON keeps the
  // list it had before, which is empty in a new record.
  const std::shared_ptr<core::TVexollList<TCampanhaDeDescontoPlano>>& Planos() const { return FPlanos; }
  void SetPlanos(std::shared_ptr<core::TVexollList<TCampanhaDeDescontoPlano>> Value) { FPlanos = std::move(Value); }
  const std::shared_ptr<core::TVexollList<TCampanhaDeDescontoTabelaDePreco>>& ListaTabelaDePreco() const { return FListaTabelaDePreco; }
  void SetListaTabelaDePreco(std::shared_ptr<core::TVexollList<TCampanhaDeDescontoTabelaDePreco>> Value) { FListaTabelaDePreco = std::move(Value); }
  // Like the plans, this list is outside the JSON form. It is also unrelated to Filial() and
  // FilialAplicacao(), which are plain texts of the campaign.
  const std::shared_ptr<core::TVexollList<TCampanhaDeDescontoFilial>>& Filiais() const { return FFiliais; }
  void SetFiliais(std::shared_ptr<core::TVexollList<TCampanhaDeDescontoFilial>> Value) { FFiliais = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<TCupomDeDesconto> CupomDeDesconto() const;
  // Null is a way to drop the coupon: the next CupomDeDesconto() then makes a new one. The coupon
  // given here is not linked back, so a caller that needs both directions must also call its
  // SetCampanhaDeDesconto.
  void SetCupomDeDesconto(std::shared_ptr<TCupomDeDesconto> Value) { FCupomDeDesconto = std::move(Value); }

 protected:
  std::string FFilial;
  std::string FSequen;
  std::string FDescricao;
  platform::TDateTime FDataInclusao;
  platform::TDateTime FDataAtualizacao;
  // A new campaign is active without a call to SetAtivo, while a new coupon is not.
  bool FAtivo = true;
  platform::TDateTime FDataInicioVigencia;
  platform::TDateTime FDataFinalVigencia;
  // This and the other in-class values are what a new campaign holds until a setter is called.
  // Changing one alters the campaigns built without setting that field.
  enums::TEnumTipoAplicacaoCampanha FTipoAplicacao = enums::TEnumTipoAplicacaoCampanha_Livre;
  enums::TEnumCanalDeAplicacaoCampanha FCanalAplicacao = enums::TEnumCanalDeAplicacaoCampanha_Todos;
  std::string FFilialAplicacao;
  std::shared_ptr<domain::TTabelaDePrecos> FTabelaDePrecos;
  // It starts as true, so a campaign that must stand alone has to say so explicitly.
  bool FPermiteUsoComOutrosDescontos = true;
  platform::Currency FValorMinimoCompra;
  bool FSolicitaPermissaoVendaAbaixoCustoReposicao = false;
  bool FIgnorarValorCampanhaDescontoMinimo = false;
  enums::TEnumRegraAcordoComercialCampanha FRegraAcordoComercial = enums::TEnumRegraAcordoComercialCampanha_AplicaMelhorPreco;
  // The constructor fills this pointer and the three list pointers after it with empty lists, so
  // code can loop over a new campaign's lists without testing for null.
  std::shared_ptr<core::TVexollList<TCampanhaDeDescontoGatilho>> FGatilhos;
  std::shared_ptr<core::TVexollList<TCampanhaDeDescontoPlano>> FPlanos;
  std::shared_ptr<core::TVexollList<TCampanhaDeDescontoTabelaDePreco>> FListaTabelaDePreco;
  std::shared_ptr<core::TVexollList<TCampanhaDeDescontoFilial>> FFiliais;
  // It is mutable because the const getter CupomDeDesconto() stores the coupon it makes. Code in
  // derived classes that reads the field directly must expect null.
  mutable std::shared_ptr<TCupomDeDesconto> FCupomDeDesconto;
};

// One entry of the campaign's list of plans. It keeps its own sequence text and date of inclusion
// next to the linked plan, so the same payment plan can be set in entries of several campaigns.
class TCampanhaDeDescontoPlanoCampos {
 public:
  // Makes the records and lists held from the start.
  TCampanhaDeDescontoPlanoCampos();
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }
  platform::TDateTime DataInclusao() const { return FDataInclusao; }
  void SetDataInclusao(platform::TDateTime Value) { FDataInclusao = Value; }
  // It returns the plan without making one. This differs from the coupon getter, which never
  // leaves its field null after a read.
  const std::shared_ptr<domain::TPlanoDePagamento>& PlanoDePagamento() const { return FPlanoDePagamento; }
  void SetPlanoDePagamento(std::shared_ptr<domain::TPlanoDePagamento> Value) { FPlanoDePagamento = std::move(Value); }

 protected:
  std::string FSequen;
  platform::TDateTime FDataInclusao;
  // It is set by the constructor, before a caller can see the record.
  std::shared_ptr<domain::TPlanoDePagamento> FPlanoDePagamento;
};

// One entry of the campaign's list of price tables. The campaign also has a single table of its
// own in FTabelaDePrecos, and setting one does not change the other.
class TCampanhaDeDescontoTabelaDePrecoCampos {
 public:
  // Makes the records and lists held from the start.
  TCampanhaDeDescontoTabelaDePrecoCampos();
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }
  platform::TDateTime DataInclusao() const { return FDataInclusao; }
  void SetDataInclusao(platform::TDateTime Value) { FDataInclusao = Value; }
  const std::shared_ptr<domain::TTabelaDePrecos>& TabelaDePreco() const { return FTabelaDePreco; }
  // The entry shares the table with the caller, so later edits of that table show here too.
  void SetTabelaDePreco(std::shared_ptr<domain::TTabelaDePrecos> Value) { FTabelaDePreco = std::move(Value); }

 protected:
  std::string FSequen;
  platform::TDateTime FDataInclusao;
  std::shared_ptr<domain::TTabelaDePrecos> FTabelaDePreco;
};

// One entry of the campaign's list of branches. Here Filial() is a linked record, whereas in the
// campaign, the coupon and the coupon's use a method of the same name returns a text.
class TCampanhaDeDescontoFilialCampos {
 public:
  // Makes the records and lists held from the start.
  TCampanhaDeDescontoFilialCampos();
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }
  platform::TDateTime DataInclusao() const { return FDataInclusao; }
  void SetDataInclusao(platform::TDateTime Value) { FDataInclusao = Value; }
  const std::shared_ptr<domain::TFilial>& Filial() const { return FFilial; }
  // It replaces the branch made by the constructor. Null is stored as it is and is not filled
  // again by the getter.
  void SetFilial(std::shared_ptr<domain::TFilial> Value) { FFilial = std::move(Value); }

 protected:
  std::string FSequen;
  platform::TDateTime FDataInclusao;
  std::shared_ptr<domain::TFilial> FFilial;
};

// A trigger gathers client rules, product rules and the applications that go with them, each in a
// list made empty at the start. It also carries a campaign of its own, which is distinct from the
// campaign whose list holds the trigger; the class has no link back to that owner.
class TCampanhaDeDescontoGatilhoCampos {
 public:
  // Makes the records and lists held from the start.
  TCampanhaDeDescontoGatilhoCampos();
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }
  platform::TDateTime DataInclusao() const { return FDataInclusao; }
  void SetDataInclusao(platform::TDateTime Value) { FDataInclusao = Value; }
  platform::TDateTime DataAtualizacao() const { return FDataAtualizacao; }
  void SetDataAtualizacao(platform::TDateTime Value) { FDataAtualizacao = Value; }
  bool Ativo() const { return FAtivo; }
  void SetAtivo(bool Value) { FAtivo = Value; }
  enums::TEnumTipoDeGatilhoCampanha TipoGatilho() const { return FTipoGatilho; }
  void SetTipoGatilho(enums::TEnumTipoDeGatilhoCampanha Value) { FTipoGatilho = Value; }
  enums::TEnumTipoObrigatoriedadeGatilhoCampanha TipoObrigatoriedade() const { return FTipoObrigatoriedade; }
  void SetTipoObrigatoriedade(enums::TEnumTipoObrigatoriedadeGatilhoCampanha Value) { FTipoObrigatoriedade = Value; }
  // In a new trigger this is a newly made campaign, not null. A test for null therefore does not
  // tell whether somebody chose a campaign; look at the campaign's contents instead.
  const std::shared_ptr<TCampanhaDeDesconto>& CampanhaCupomFuturo() const { return FCampanhaCupomFuturo; }
  // It swaps the whole campaign, so values set earlier on the old one are gone from the trigger.
  // That is why the JSON order reads the campaign's key after its object.
  void SetCampanhaCupomFuturo(std::shared_ptr<TCampanhaDeDesconto> Value) { FCampanhaCupomFuturo = std::move(Value); }
  const std::shared_ptr<core::TVexollList<TCampanhaDeDescontoGatilhoRegraCliente>>& RegrasCliente() const { return FRegrasCliente; }
  // Both the pointer and the list change hands here. Holders of the old list keep it, but what
  // they add to it no longer reaches this trigger.
  void SetRegrasCliente(std::shared_ptr<core::TVexollList<TCampanhaDeDescontoGatilhoRegraCliente>> Value) { FRegrasCliente = std::move(Value); }
  const std::shared_ptr<core::TVexollList<TCampanhaDeDescontoGatilhoRegraProduto>>& RegrasProduto() const { return FRegrasProduto; }
  void SetRegrasProduto(std::shared_ptr<core::TVexollList<TCampanhaDeDescontoGatilhoRegraProduto>> Value) { FRegrasProduto = std::move(Value); }
  const std::shared_ptr<core::TVexollList<TCampanhaDeDescontoGatilhoAplicacao>>& Aplicacoes() const { return FAplicacoes; }
  void SetAplicacoes(std::shared_ptr<core::TVexollList<TCampanhaDeDescontoGatilhoAplicacao>> Value) { FAplicacoes = std::move(Value); }

 protected:
  std::string FSequen;
  platform::TDateTime FDataInclusao;
  platform::TDateTime FDataAtualizacao;
  // A trigger is active from the start and has its own flag; switching off the campaign does not
  // change it.
  bool FAtivo = true;
  enums::TEnumTipoDeGatilhoCampanha FTipoGatilho = enums::TEnumTipoDeGatilhoCampanha_OpAtual;
  // A new trigger starts as _ApenasUm, so another kind of obligation must be set explicitly or
  // come in through the JSON text.
  enums::TEnumTipoObrigatoriedadeGatilhoCampanha FTipoObrigatoriedade = enums::TEnumTipoObrigatoriedadeGatilhoCampanha_ApenasUm;
  // Each trigger owns or shares a full campaign here, so building a trigger also builds that
  // campaign with its lists and price table.
  std::shared_ptr<TCampanhaDeDesconto> FCampanhaCupomFuturo;
  std::shared_ptr<core::TVexollList<TCampanhaDeDescontoGatilhoRegraCliente>> FRegrasCliente;
  std::shared_ptr<core::TVexollList<TCampanhaDeDescontoGatilhoRegraProduto>> FRegrasProduto;
  std::shared_ptr<core::TVexollList<TCampanhaDeDescontoGatilhoAplicacao>> FAplicacoes;
};

// A client rule names clients either by the linked record or by three categories, each as a number
// and a key. The class has no constructor of its own: numbers start at 0, keys are empty and the
// client link is null until first read.
class TCampanhaDeDescontoGatilhoRegraClienteCampos {
 public:
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }
  platform::TDateTime DataInclusao() const { return FDataInclusao; }
  void SetDataInclusao(platform::TDateTime Value) { FDataInclusao = Value; }
  platform::TDateTime DataAtualizacao() const { return FDataAtualizacao; }
  void SetDataAtualizacao(platform::TDateTime Value) { FDataAtualizacao = Value; }
  int32_t CodigoCategoria1() const { return FCodigoCategoria1; }
  // Only the number is stored. CodigoCategoria1Chave keeps its former value, so a caller that
  // changes the category must set both.
  void SetCodigoCategoria1(int32_t Value) { FCodigoCategoria1 = Value; }
  int32_t CodigoCategoria2() const { return FCodigoCategoria2; }
  void SetCodigoCategoria2(int32_t Value) { FCodigoCategoria2 = Value; }
  int32_t CodigoCategoria3() const { return FCodigoCategoria3; }
  void SetCodigoCategoria3(int32_t Value) { FCodigoCategoria3 = Value; }
  const std::string& CodigoCategoria1Chave() const { return FCodigoCategoria1Chave; }
  // The key goes through ChaveArmazenada, and its result is what the getter returns. Compare a key
  // with the getter's value only after passing it through the same function. The other category
  // keys follow this rule.
  void SetCodigoCategoria1Chave(std::string Value) { FCodigoCategoria1Chave = core::TVexollObject::ChaveArmazenada(Value); }
  const std::string& CodigoCategoria2Chave() const { return FCodigoCategoria2Chave; }
  void SetCodigoCategoria2Chave(std::string Value) { FCodigoCategoria2Chave = core::TVexollObject::ChaveArmazenada(Value); }
  const std::string& CodigoCategoria3Chave() const { return FCodigoCategoria3Chave; }
  void SetCodigoCategoria3Chave(std::string Value) { FCodigoCategoria3Chave = core::TVexollObject::ChaveArmazenada(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<domain::TParceiro> Cliente() const;
  // A null value clears the client, and the next Cliente() makes a new one. The category fields
  // are left as they are.
  void SetCliente(std::shared_ptr<domain::TParceiro> Value) { FCliente = std::move(Value); }
  bool RegraAtendida() const { return FRegraAtendida; }
  // The flag is simply stored: changing the client or a category does not reset it, so code that
  // evaluates the rule again has to set it for each run.
  void SetRegraAtendida(bool Value) { FRegraAtendida = Value; }

 protected:
  std::string FSequen;
  platform::TDateTime FDataInclusao;
  platform::TDateTime FDataAtualizacao;
  int32_t FCodigoCategoria1 = 0;
  int32_t FCodigoCategoria2 = 0;
  int32_t FCodigoCategoria3 = 0;
  std::string FCodigoCategoria1Chave;
  std::string FCodigoCategoria2Chave;
  std::string FCodigoCategoria3Chave;
  // Null here means that no client has been set or asked for yet. The getter hides that
  // difference, because asking makes one.
  mutable std::shared_ptr<domain::TParceiro> FCliente;
  // It starts as false and has no JSON entry, so a newly made rule counts as not met until code
  // says otherwise.
  bool FRegraAtendida = false;
};

// A product rule joins a target, given as a product, a grid, division or subdivision key, or
// department and class codes, with a minimum and a maximum quantity. The setters do not clear one
// kind of target when another is set, so old values remain until they are overwritten.
class TCampanhaDeDescontoGatilhoRegraProdutoCampos {
 public:
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }
  platform::TDateTime DataInclusao() const { return FDataInclusao; }
  void SetDataInclusao(platform::TDateTime Value) { FDataInclusao = Value; }
  platform::TDateTime DataAtualizacao() const { return FDataAtualizacao; }
  void SetDataAtualizacao(platform::TDateTime Value) { FDataAtualizacao = Value; }
  double QuantidadeMinimaDeCompra() const { return FQuantidadeMinimaDeCompra; }
  // The quantity is a plain double with no check against the maximum. On its way to and from JSON
  // it passes through platform::Currency, so more decimals than that type keeps do not come back.
  void SetQuantidadeMinimaDeCompra(double Value) { FQuantidadeMinimaDeCompra = Value; }
  double QuantidadeMaximaDeCompra() const { return FQuantidadeMaximaDeCompra; }
  void SetQuantidadeMaximaDeCompra(double Value) { FQuantidadeMaximaDeCompra = Value; }
  int32_t CodigoDepartamento() const { return FCodigoDepartamento; }
  // It leaves CodigoDepartamentoChave untouched; number and key are set separately, as they are
  // for the four classes.
  void SetCodigoDepartamento(int32_t Value) { FCodigoDepartamento = Value; }
  int32_t CodigoClasse1() const { return FCodigoClasse1; }
  void SetCodigoClasse1(int32_t Value) { FCodigoClasse1 = Value; }
  int32_t CodigoClasse2() const { return FCodigoClasse2; }
  void SetCodigoClasse2(int32_t Value) { FCodigoClasse2 = Value; }
  int32_t CodigoClasse3() const { return FCodigoClasse3; }
  void SetCodigoClasse3(int32_t Value) { FCodigoClasse3 = Value; }
  int32_t CodigoClasse4() const { return FCodigoClasse4; }
  void SetCodigoClasse4(int32_t Value) { FCodigoClasse4 = Value; }
  const std::string& CodigoDepartamentoChave() const { return FCodigoDepartamentoChave; }
  // What is kept is the result of ChaveArmazenada, not necessarily the text passed in. The class
  // keys below are stored in the same way.
  void SetCodigoDepartamentoChave(std::string Value) { FCodigoDepartamentoChave = core::TVexollObject::ChaveArmazenada(Value); }
  const std::string& CodigoClasse1Chave() const { return FCodigoClasse1Chave; }
  void SetCodigoClasse1Chave(std::string Value) { FCodigoClasse1Chave = core::TVexollObject::ChaveArmazenada(Value); }
  const std::string& CodigoClasse2Chave() const { return FCodigoClasse2Chave; }
  void SetCodigoClasse2Chave(std::string Value) { FCodigoClasse2Chave = core::TVexollObject::ChaveArmazenada(Value); }
  const std::string& CodigoClasse3Chave() const { return FCodigoClasse3Chave; }
  void SetCodigoClasse3Chave(std::string Value) { FCodigoClasse3Chave = core::TVexollObject::ChaveArmazenada(Value); }
  const std::string& CodigoClasse4Chave() const { return FCodigoClasse4Chave; }
  void SetCodigoClasse4Chave(std::string Value) { FCodigoClasse4Chave = core::TVexollObject::ChaveArmazenada(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<domain::TProdutoServico> ProdutoServico() const;
  // It stores the record only. ProdutoServicoChave() does not follow the new product, so the key
  // has to be set as well where it is used.
  void SetProdutoServico(std::shared_ptr<domain::TProdutoServico> Value) { FProdutoServico = std::move(Value); }
  const std::string& ProdutoServicoChave() const { return FProdutoServicoChave; }
  // The text is kept exactly as passed, whereas the other key setters of this class send theirs
  // through ChaveArmazenada.
  void SetProdutoServicoChave(std::string Value) { FProdutoServicoChave = std::move(Value); }
  const std::string& GradeProdutoServicoChave() const { return FGradeProdutoServicoChave; }
  void SetGradeProdutoServicoChave(std::string Value) { FGradeProdutoServicoChave = core::TVexollObject::ChaveArmazenada(Value); }
  const std::string& DivisaoChave() const { return FDivisaoChave; }
  void SetDivisaoChave(std::string Value) { FDivisaoChave = core::TVexollObject::ChaveArmazenada(Value); }
  const std::string& SubDivisaoChave() const { return FSubDivisaoChave; }
  void SetSubDivisaoChave(std::string Value) { FSubDivisaoChave = core::TVexollObject::ChaveArmazenada(Value); }
  bool RegraAtendida() const { return FRegraAtendida; }
  // Nothing in this class turns the flag back to false, so a rule used for a second evaluation
  // still shows the first result until it is set again.
  void SetRegraAtendida(bool Value) { FRegraAtendida = Value; }

 protected:
  std::string FSequen;
  platform::TDateTime FDataInclusao;
  platform::TDateTime FDataAtualizacao;
  double FQuantidadeMinimaDeCompra = 0;
  // Both quantities start at 0, so in a new rule the minimum and the maximum are equal.
  double FQuantidadeMaximaDeCompra = 0;
  int32_t FCodigoDepartamento = 0;
  int32_t FCodigoClasse1 = 0;
  int32_t FCodigoClasse2 = 0;
  int32_t FCodigoClasse3 = 0;
  int32_t FCodigoClasse4 = 0;
  std::string FCodigoDepartamentoChave;
  std::string FCodigoClasse1Chave;
  std::string FCodigoClasse2Chave;
  std::string FCodigoClasse3Chave;
  std::string FCodigoClasse4Chave;
  // It is filled by the const getter or by SetProdutoServico, and it may be null when a derived
  // class reads it directly.
  mutable std::shared_ptr<domain::TProdutoServico> FProdutoServico;
  std::string FProdutoServicoChave;
  std::string FGradeProdutoServicoChave;
  std::string FDivisaoChave;
  std::string FSubDivisaoChave;
  bool FRegraAtendida = false;
};

// An application pairs a target, described with the same fields as in a product rule, with the
// discount to give there. It also holds two running values, QuantidadeAtendida and ValorAtendido,
// which stay in memory since the JSON table does not list them.
class TCampanhaDeDescontoGatilhoAplicacaoCampos {
 public:
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }
  platform::TDateTime DataInclusao() const { return FDataInclusao; }
  void SetDataInclusao(platform::TDateTime Value) { FDataInclusao = Value; }
  platform::TDateTime DataAtualizacao() const { return FDataAtualizacao; }
  void SetDataAtualizacao(platform::TDateTime Value) { FDataAtualizacao = Value; }
  enums::TEnumTipoDescontoAplicadoCampanha TipoAplicacao() const { return FTipoAplicacao; }
  // This enum is a different type from the one behind the campaign's TipoAplicacao, so the
  // compiler does not let a value of one stand for the other without a cast if they are distinct
  // enums.
  void SetTipoAplicacao(enums::TEnumTipoDescontoAplicadoCampanha Value) { FTipoAplicacao = Value; }
  double ValorAplicado() const { return FValorAplicado; }
  // The value is a double with no unit attached; how it is to be taken depends on TipoAplicacao,
  // so set the two together.
  void SetValorAplicado(double Value) { FValorAplicado = Value; }
  double QuantidadeAplicada() const { return FQuantidadeAplicada; }
  void SetQuantidadeAplicada(double Value) { FQuantidadeAplicada = Value; }
  bool AplicadaSobreMultiplos() const { return FAplicadaSobreMultiplos; }
  void SetAplicadaSobreMultiplos(bool Value) { FAplicadaSobreMultiplos = Value; }
  int32_t CodigoDepartamento() const { return FCodigoDepartamento; }
  void SetCodigoDepartamento(int32_t Value) { FCodigoDepartamento = Value; }
  int32_t CodigoClasse1() const { return FCodigoClasse1; }
  void SetCodigoClasse1(int32_t Value) { FCodigoClasse1 = Value; }
  int32_t CodigoClasse2() const { return FCodigoClasse2; }
  void SetCodigoClasse2(int32_t Value) { FCodigoClasse2 = Value; }
  int32_t CodigoClasse3() const { return FCodigoClasse3; }
  void SetCodigoClasse3(int32_t Value) { FCodigoClasse3 = Value; }
  int32_t CodigoClasse4() const { return FCodigoClasse4; }
  void SetCodigoClasse4(int32_t Value) { FCodigoClasse4 = Value; }
  const std::string& CodigoDepartamentoChave() const { return FCodigoDepartamentoChave; }
  void SetCodigoDepartamentoChave(std::string Value) { FCodigoDepartamentoChave = core::TVexollObject::ChaveArmazenada(Value); }
  const std::string& CodigoClasse1Chave() const { return FCodigoClasse1Chave; }
  void SetCodigoClasse1Chave(std::string Value) { FCodigoClasse1Chave = core::TVexollObject::ChaveArmazenada(Value); }
  const std::string& CodigoClasse2Chave() const { return FCodigoClasse2Chave; }
  void SetCodigoClasse2Chave(std::string Value) { FCodigoClasse2Chave = core::TVexollObject::ChaveArmazenada(Value); }
  const std::string& CodigoClasse3Chave() const { return FCodigoClasse3Chave; }
  void SetCodigoClasse3Chave(std::string Value) { FCodigoClasse3Chave = core::TVexollObject::ChaveArmazenada(Value); }
  const std::string& CodigoClasse4Chave() const { return FCodigoClasse4Chave; }
  void SetCodigoClasse4Chave(std::string Value) { FCodigoClasse4Chave = core::TVexollObject::ChaveArmazenada(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<domain::TProdutoServico> ProdutoServico() const;
  // It replaces the linked product and leaves the keys and codes alone.
  void SetProdutoServico(std::shared_ptr<domain::TProdutoServico> Value) { FProdutoServico = std::move(Value); }
  const std::string& ProdutoServicoChave() const { return FProdutoServicoChave; }
  // In this class the product key goes through ChaveArmazenada like the other keys, so the getter
  // returns the stored form.
  void SetProdutoServicoChave(std::string Value) { FProdutoServicoChave = core::TVexollObject::ChaveArmazenada(Value); }
  const std::string& GradeProdutoServicoChave() const { return FGradeProdutoServicoChave; }
  void SetGradeProdutoServicoChave(std::string Value) { FGradeProdutoServicoChave = core::TVexollObject::ChaveArmazenada(Value); }
  const std::string& DivisaoChave() const { return FDivisaoChave; }
  void SetDivisaoChave(std::string Value) { FDivisaoChave = core::TVexollObject::ChaveArmazenada(Value); }
  const std::string& SubDivisaoChave() const { return FSubDivisaoChave; }
  void SetSubDivisaoChave(std::string Value) { FSubDivisaoChave = core::TVexollObject::ChaveArmazenada(Value); }
  double QuantidadeAtendida() const { return FQuantidadeAtendida; }
  // It overwrites the amount and does not add to it; a caller that accumulates must read the old
  // amount, add and store the sum. Going from 2 by 3 more means passing 5.
  void SetQuantidadeAtendida(double Value) { FQuantidadeAtendida = Value; }
  platform::Currency ValorAtendido() const { return FValorAtendido; }
  void SetValorAtendido(platform::Currency Value) { FValorAtendido = Value; }

 protected:
  std::string FSequen;
  platform::TDateTime FDataInclusao;
  platform::TDateTime FDataAtualizacao;
  // A new application starts as _PrecoFixo with a value of 0, so both fields need setting before
  // it describes a real discount.
  enums::TEnumTipoDescontoAplicadoCampanha FTipoAplicacao = enums::TEnumTipoDescontoAplicadoCampanha_PrecoFixo;
  double FValorAplicado = 0;
  double FQuantidadeAplicada = 0;
  // It starts as false, so applying over multiples has to be asked for.
  bool FAplicadaSobreMultiplos = false;
  int32_t FCodigoDepartamento = 0;
  int32_t FCodigoClasse1 = 0;
  int32_t FCodigoClasse2 = 0;
  int32_t FCodigoClasse3 = 0;
  int32_t FCodigoClasse4 = 0;
  std::string FCodigoDepartamentoChave;
  std::string FCodigoClasse1Chave;
  std::string FCodigoClasse2Chave;
  std::string FCodigoClasse3Chave;
  std::string FCodigoClasse4Chave;
  mutable std::shared_ptr<domain::TProdutoServico> FProdutoServico;
  std::string FProdutoServicoChave;
  std::string FGradeProdutoServicoChave;
  std::string FDivisaoChave;
  std::string FSubDivisaoChave;
  // It starts at 0 in a new object, but an application that is used again keeps the last amount
  // until it is reset.
  double FQuantidadeAtendida = 0;
  platform::Currency FValorAtendido;
};

// This class stores a coupon with its number, validity dates, limits of use, campaign and list of
// uses. The limits are only stored: adding to Usos() neither compares the count with them nor
// changes them. The list is made by the constructor, while the campaign is made on first read so
// that the campaign and coupon can refer to each other.
class TCupomDeDescontoCampos {
 public:
  // Makes the records and lists held from the start.
  TCupomDeDescontoCampos();
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(std::string Value) { FDescricao = std::move(Value); }
  platform::TDateTime DataInclusao() const { return FDataInclusao; }
  void SetDataInclusao(platform::TDateTime Value) { FDataInclusao = Value; }
  platform::TDateTime DataAtualizacao() const { return FDataAtualizacao; }
  void SetDataAtualizacao(platform::TDateTime Value) { FDataAtualizacao = Value; }
  bool Ativo() const { return FAtivo; }
  void SetAtivo(bool Value) { FAtivo = Value; }
  const std::string& Numero() const { return FNumero; }
  // It overwrites the number without a test. The rule that a second JSON member may only fill an
  // empty number is kept in the JSON table, not here.
  void SetNumero(std::string Value) { FNumero = std::move(Value); }
  enums::TEnumTipoCodigoImpressoCupomDeDesconto TipoDeCodigoImpresso() const { return FTipoDeCodigoImpresso; }
  void SetTipoDeCodigoImpresso(enums::TEnumTipoCodigoImpressoCupomDeDesconto Value) { FTipoDeCodigoImpresso = Value; }
  platform::TDateTime DataInicioVigencia() const { return FDataInicioVigencia; }
  void SetDataInicioVigencia(platform::TDateTime Value) { FDataInicioVigencia = Value; }
  platform::TDateTime DataFinalVigencia() const { return FDataFinalVigencia; }
  // The coupon's dates are its own; setting them does not read or change those of the campaign.
  void SetDataFinalVigencia(platform::TDateTime Value) { FDataFinalVigencia = Value; }
  int32_t NumeroMaximoDeUso() const { return FNumeroMaximoDeUso; }
  // The limit is not checked against NumeroMaximoDeUsoPorCliente, and a negative number is
  // accepted as it is.
  void SetNumeroMaximoDeUso(int32_t Value) { FNumeroMaximoDeUso = Value; }
  int32_t NumeroMaximoDeUsoPorCliente() const { return FNumeroMaximoDeUsoPorCliente; }
  void SetNumeroMaximoDeUsoPorCliente(int32_t Value) { FNumeroMaximoDeUsoPorCliente = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TCampanhaDeDesconto> CampanhaDeDesconto() const;
  // Only this side of the link is set. The campaign given here still has whatever coupon it had,
  // or none.
  void SetCampanhaDeDesconto(std::shared_ptr<TCampanhaDeDesconto> Value) { FCampanhaDeDesconto = std::move(Value); }
  const std::shared_ptr<core::TVexollList<TCupomDeDescontoUso>>& Usos() const { return FUsos; }
  // It replaces the list of uses. A null value stays null, since Usos() returns the field as it is
  // and does not make a list.
  void SetUsos(std::shared_ptr<core::TVexollList<TCupomDeDescontoUso>> Value) { FUsos = std::move(Value); }

 protected:
  std::string FFilial;
  std::string FSequen;
  std::string FDescricao;
  platform::TDateTime FDataInclusao;
  platform::TDateTime FDataAtualizacao;
  // A new coupon is inactive, so code that creates one must call SetAtivo(true) before Ativo()
  // answers true.
  bool FAtivo = false;
  std::string FNumero;
  enums::TEnumTipoCodigoImpressoCupomDeDesconto FTipoDeCodigoImpresso = enums::TEnumTipoCodigoImpressoCupomDeDesconto_Barras;
  platform::TDateTime FDataInicioVigencia;
  platform::TDateTime FDataFinalVigencia;
  int32_t FNumeroMaximoDeUso = 0;
  int32_t FNumeroMaximoDeUsoPorCliente = 0;
  // It is mutable for the const getter and is left null by the constructor, which is what stops a
  // coupon and a campaign from building each other endlessly.
  mutable std::shared_ptr<TCampanhaDeDesconto> FCampanhaDeDesconto;
  std::shared_ptr<core::TVexollList<TCupomDeDescontoUso>> FUsos;
};

// One use of a coupon, with its client and the sale it belongs to. The sale is kept as two texts,
// branch and sequence, and the class has no field for a joined key; the JSON member ChaveVenda
// goes through SetChaveVenda of the record instead. There is no link back to the coupon.
class TCupomDeDescontoUsoCampos {
 public:
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }
  platform::TDateTime DataInclusao() const { return FDataInclusao; }
  void SetDataInclusao(platform::TDateTime Value) { FDataInclusao = Value; }
  platform::TDateTime DataAtualizacao() const { return FDataAtualizacao; }
  void SetDataAtualizacao(platform::TDateTime Value) { FDataAtualizacao = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<domain::TParceiro> Cliente() const;
  void SetCliente(std::shared_ptr<domain::TParceiro> Value) { FCliente = std::move(Value); }
  const std::string& FilialVenda() const { return FFilialVenda; }
  // FilialVenda is the sale's branch and is separate from Filial(), the use's own. Set it together
  // with SequenVenda, because the JSON reader takes the sale as given only when both are filled.
  void SetFilialVenda(std::string Value) { FFilialVenda = std::move(Value); }
  const std::string& SequenVenda() const { return FSequenVenda; }
  void SetSequenVenda(std::string Value) { FSequenVenda = std::move(Value); }

 protected:
  std::string FFilial;
  std::string FSequen;
  platform::TDateTime FDataInclusao;
  platform::TDateTime FDataAtualizacao;
  // It stays null until a client is set or first asked for, so building a use does not also build
  // a client.
  mutable std::shared_ptr<domain::TParceiro> FCliente;
  std::string FFilialVenda;
  std::string FSequenVenda;
};

// Members of the JSON forms written by hand.
void LerCampanhaCupomFuturoChave(TCampanhaDeDescontoGatilho& r, const TJSONValue* pJSON);
// The JSON tables name this hook and the one above as store functions, so both must keep the
// signature of a record reference and a JSON pointer. Each runs just after the nested object it
// belongs with has been stored.
void LerClienteDaRegra(TCampanhaDeDescontoGatilhoRegraCliente& r, const TJSONValue* pJSON);

}  // namespace vx::tax

namespace vx::core {

// A specialization has to be declared before code uses it. Without these lines, another source
// file could instantiate the general template for the same record, which breaks the language rule
// on specializations, and the compiler need not report it. Each declaration needs its definition
// in the source file.
template <> const TTabelaJSON<tax::TCampanhaDeDesconto>& TabelaJSON<tax::TCampanhaDeDesconto>();
template <> const TTabelaJSON<tax::TCampanhaDeDescontoGatilho>& TabelaJSON<tax::TCampanhaDeDescontoGatilho>();
template <> const TTabelaJSON<tax::TCampanhaDeDescontoGatilhoRegraCliente>& TabelaJSON<tax::TCampanhaDeDescontoGatilhoRegraCliente>();
template <> const TTabelaJSON<tax::TCampanhaDeDescontoGatilhoRegraProduto>& TabelaJSON<tax::TCampanhaDeDescontoGatilhoRegraProduto>();
template <> const TTabelaJSON<tax::TCampanhaDeDescontoGatilhoAplicacao>& TabelaJSON<tax::TCampanhaDeDescontoGatilhoAplicacao>();
// The coupon and the campaign each have their own table, although either can appear nested in the
// other's JSON.
template <> const TTabelaJSON<tax::TCupomDeDesconto>& TabelaJSON<tax::TCupomDeDesconto>();
// The list ends here: the campaign's entries for plans, price tables and branches have no table
// declared beside these.
template <> const TTabelaJSON<tax::TCupomDeDescontoUso>& TabelaJSON<tax::TCupomDeDescontoUso>();

}  // namespace vx::core
