// generated from tools/gen/domain_records/precos.tsv by tools/gen/domain_records/generate.py; edit those, not this file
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
#include "domain/produtos.h"
#include "enums/enums_payment.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::domain {

// Kind of a price table.
enum TEnumTipoTabelaPreco : uint8_t {
  // Value 0, and the kind a new table has. The values follow from position, so a kind inserted in
  // the middle would renumber those after it.
  TEnumTipoTabelaPreco_Varejo,
  TEnumTipoTabelaPreco_AtacadoCorporativo,
  TEnumTipoTabelaPreco_Qualquer,
  TEnumTipoTabelaPreco_Revenda,
  // Value 4, apart from the other wholesale kind, which is 1. A test for wholesale has to name
  // both, since a range would take in Qualquer and Revenda too.
  TEnumTipoTabelaPreco_AtacadoLoja,
};

// Forward declarations are enough here because the field classes hold these records only through
// shared pointers. The full record classes derive from the field classes below, so they cannot be
// defined first.
class TTabelaDePrecos;
class TPreco;
class TPlanoDePagamento;
class TPromocao;
class TEstoque;
class TLote;
class TCategoriaParceiro1;
class TCategoriaParceiro2;
class TCategoriaParceiro3;
class TMoeda;
class TGradeProduto;

// State of a price table apart from its key, which TTabelaDePrecos takes from TVexollObject.
// Setters store what they get without checks, and none of them updates the key or another field.
// Copying an object copies its shared pointers, so both copies then use the same price list and
// the same categories.
class TTabelaDePrecosCampos {
 public:
  // Makes the records and lists held from the start.
  TTabelaDePrecosCampos();
  // Returns a reference into the record: it shows later changes and must not outlive the object.
  // Copy the string if it has to be kept.
  const std::string& Descricao() const { return FDescricao; }
  // Takes the text by value and moves it in, so a caller passing a temporary or a moved string
  // pays for no extra copy. The other text setters that store their value as it comes work the
  // same way.
  void SetDescricao(std::string Value) { FDescricao = std::move(Value); }
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  // An integer here, while a payment plan keeps its code as text. Leading zeros are therefore not
  // kept: "0000012" is held as 12 and has to be padded again to build a key.
  int32_t Codigo() const { return FCodigo; }
  void SetCodigo(int32_t Value) { FCodigo = Value; }
  const std::string& CodigoExterno() const { return FCodigoExterno; }
  void SetCodigoExterno(std::string Value) { FCodigoExterno = std::move(Value); }
  platform::TDateTime DataAtualizacao() const { return FDataAtualizacao; }
  void SetDataAtualizacao(platform::TDateTime Value) { FDataAtualizacao = Value; }
  double PercentualLucro() const { return FPercentualLucro; }
  void SetPercentualLucro(double Value) { FPercentualLucro = Value; }
  const std::string& UnidadeFederativa() const { return FUnidadeFederativa; }
  void SetUnidadeFederativa(std::string Value) { FUnidadeFederativa = std::move(Value); }
  const std::string& FilialExclusivaVenda() const { return FFilialExclusivaVenda; }
  void SetFilialExclusivaVenda(std::string Value) { FFilialExclusivaVenda = std::move(Value); }
  // The sign decides whether the table is active: RegistroAtivo() is true for 0 and above, so 1
  // and 0 count as active and -1 does not.
  int32_t SigNat() const { return FSigNat; }
  void SetSigNat(int32_t Value) { FSigNat = Value; }
  platform::TDateTime DataMaxima() const { return FDataMaxima; }
  void SetDataMaxima(platform::TDateTime Value) { FDataMaxima = Value; }
  TEnumTipoTabelaPreco TipoTabelaPreco() const { return FTipoTabelaPreco; }
  void SetTipoTabelaPreco(TEnumTipoTabelaPreco Value) { FTipoTabelaPreco = Value; }
  // Branch and code of a payment plan, held as two texts. No plan object is kept here, so a caller
  // has to look the plan up by them.
  const std::string& FilialPlano() const { return FFilialPlano; }
  void SetFilialPlano(std::string Value) { FFilialPlano = std::move(Value); }
  const std::string& CodigoPlano() const { return FCodigoPlano; }
  void SetCodigoPlano(std::string Value) { FCodigoPlano = std::move(Value); }
  platform::TDateTime DataMinima() const { return FDataMinima; }
  void SetDataMinima(platform::TDateTime Value) { FDataMinima = Value; }
  const std::string& FilialDestino() const { return FFilialDestino; }
  void SetFilialDestino(std::string Value) { FFilialDestino = std::move(Value); }
  double Multiplicador() const { return FMultiplicador; }
  void SetMultiplicador(double Value) { FMultiplicador = Value; }
  // A text flag, not a bool. Compare it with the stored letter; a test for a non-empty string
  // would be true for "F" as well.
  const std::string& TotalizaQuantidade() const { return FTotalizaQuantidade; }
  void SetTotalizaQuantidade(std::string Value) { FTotalizaQuantidade = std::move(Value); }
  // The numeric category code. It is separate from CategoriaCliente1(), whose name differs by one
  // zero and which returns the category object; setting one leaves the other as it was.
  int32_t CategoriaCliente01() const { return FCategoriaCliente01; }
  void SetCategoriaCliente01(int32_t Value) { FCategoriaCliente01 = Value; }
  int32_t CategoriaCliente02() const { return FCategoriaCliente02; }
  void SetCategoriaCliente02(int32_t Value) { FCategoriaCliente02 = Value; }
  int32_t CategoriaCliente03() const { return FCategoriaCliente03; }
  void SetCategoriaCliente03(int32_t Value) { FCategoriaCliente03 = Value; }
  // Null until a category is set, even when CategoriaCliente01() already holds a code, so check
  // the pointer before using it.
  const std::shared_ptr<TCategoriaParceiro1>& CategoriaCliente1() const { return FCategoriaCliente1; }
  void SetCategoriaCliente1(std::shared_ptr<TCategoriaParceiro1> Value) { FCategoriaCliente1 = std::move(Value); }
  const std::shared_ptr<TCategoriaParceiro2>& CategoriaCliente2() const { return FCategoriaCliente2; }
  void SetCategoriaCliente2(std::shared_ptr<TCategoriaParceiro2> Value) { FCategoriaCliente2 = std::move(Value); }
  const std::shared_ptr<TCategoriaParceiro3>& CategoriaCliente3() const { return FCategoriaCliente3; }
  void SetCategoriaCliente3(std::shared_ptr<TCategoriaParceiro3> Value) { FCategoriaCliente3 = std::move(Value); }
  // Gives access to the list itself, so even a caller with a const table can add or remove prices,
  // and whoever shares the list sees the change.
  const std::shared_ptr<core::TVexollList<TPreco>>& Precos() const { return FPrecos; }
  // Replaces the whole list and shares the one passed in. Passing null ends the guarantee made by
  // the constructor, and Precos() then returns null.
  void SetPrecos(std::shared_ptr<core::TVexollList<TPreco>> Value) { FPrecos = std::move(Value); }

 protected:
  std::string FDescricao;
  std::string FFilial;
  int32_t FCodigo = 0;
  std::string FCodigoExterno;
  platform::TDateTime FDataAtualizacao;
  double FPercentualLucro = 0;
  std::string FUnidadeFederativa;
  std::string FFilialExclusivaVenda;
  // Starts at 1, so a new table is active until a negative value is set.
  int32_t FSigNat = 1;
  platform::TDateTime FDataMaxima;
  TEnumTipoTabelaPreco FTipoTabelaPreco = TEnumTipoTabelaPreco_Varejo;
  std::string FFilialPlano;
  std::string FCodigoPlano;
  platform::TDateTime FDataMinima;
  std::string FFilialDestino;
  // Starts at 0, not at a neutral 1, so multiplying by it in a table where it was never set gives
  // 0.
  double FMultiplicador = 0;
  // The only text field of the table with a non-empty start value, so a new table reads as "F" and
  // not as blank.
  std::string FTotalizaQuantidade = "F";
  int32_t FCategoriaCliente01 = 0;
  int32_t FCategoriaCliente02 = 0;
  int32_t FCategoriaCliente03 = 0;
  // The three categories are null in a new table. A shared pointer still keeps the object alive
  // while the table holds it, and copies of the table point to the same one.
  std::shared_ptr<TCategoriaParceiro1> FCategoriaCliente1;  // borrowed
  std::shared_ptr<TCategoriaParceiro2> FCategoriaCliente2;  // borrowed
  std::shared_ptr<TCategoriaParceiro3> FCategoriaCliente3;  // borrowed
  // Made by the constructor and not by an initializer here, so each new table gets a list of its
  // own.
  std::shared_ptr<core::TVexollList<TPreco>> FPrecos;
};

// State of one price. TPreco adds just the construction time, and unlike the other records here it
// has no TVexollObject base, hence no key. Costs, markup, profit and price are independent stored
// numbers: setting one recalculates none of the others. A copy shares the currency and product
// objects with its source.
class TPrecoCampos {
 public:
  // Makes the records and lists held from the start.
  TPrecoCampos();
  const std::string& CodigoFilial() const { return FCodigoFilial; }
  void SetCodigoFilial(std::string Value) { FCodigoFilial = std::move(Value); }
  const std::string& Sequenciador() const { return FSequenciador; }
  void SetSequenciador(std::string Value) { FSequenciador = std::move(Value); }
  const std::string& Situacao() const { return FSituacao; }
  void SetSituacao(std::string Value) { FSituacao = std::move(Value); }
  int32_t CodigoPreco() const { return FCodigoPreco; }
  void SetCodigoPreco(int32_t Value) { FCodigoPreco = Value; }
  platform::TDateTime DataUltimoReajuste() const { return FDataUltimoReajuste; }
  void SetDataUltimoReajuste(platform::TDateTime Value) { FDataUltimoReajuste = Value; }
  double FatorDeMultiplicacao() const { return FFatorDeMultiplicacao; }
  void SetFatorDeMultiplicacao(double Value) { FFatorDeMultiplicacao = Value; }
  double DescontoMaximo() const { return FDescontoMaximo; }
  void SetDescontoMaximo(double Value) { FDescontoMaximo = Value; }
  // A double, whereas the price of a promotion is a Currency. Convert one of them before comparing
  // the two, as equal amounts may differ in binary form.
  double Preco() const { return FPreco; }
  void SetPreco(double Value) { FPreco = Value; }
  platform::TDateTime DataDeAtualizacao() const { return FDataDeAtualizacao; }
  void SetDataDeAtualizacao(platform::TDateTime Value) { FDataDeAtualizacao = Value; }
  double Markup() const { return FMarkup; }
  void SetMarkup(double Value) { FMarkup = Value; }
  const std::string& Assina_PAF_ECF() const { return FAssina_PAF_ECF; }
  void SetAssina_PAF_ECF(std::string Value) { FAssina_PAF_ECF = std::move(Value); }
  int32_t IdentificacaoDeAcesso() const { return FIdentificacaoDeAcesso; }
  void SetIdentificacaoDeAcesso(int32_t Value) { FIdentificacaoDeAcesso = Value; }
  double PercentualDeLucro() const { return FPercentualDeLucro; }
  void SetPercentualDeLucro(double Value) { FPercentualDeLucro = Value; }
  double CustoDeReposicao() const { return FCustoDeReposicao; }
  void SetCustoDeReposicao(double Value) { FCustoDeReposicao = Value; }
  double ElasticidadeUltimoPreco() const { return FElasticidadeUltimoPreco; }
  void SetElasticidadeUltimoPreco(double Value) { FElasticidadeUltimoPreco = Value; }
  int32_t NumeroDeDiasElasticidade() const { return FNumeroDeDiasElasticidade; }
  void SetNumeroDeDiasElasticidade(int32_t Value) { FNumeroDeDiasElasticidade = Value; }
  // Holds the moment of construction in a TPreco. When a stored price is loaded, its saved date
  // has to be set after the object is made, or the loading time remains.
  platform::TDateTime DataInclusao() const { return FDataInclusao; }
  void SetDataInclusao(platform::TDateTime Value) { FDataInclusao = Value; }
  double CustoTotalDeVenda() const { return FCustoTotalDeVenda; }
  void SetCustoTotalDeVenda(double Value) { FCustoTotalDeVenda = Value; }
  double DespesaOperacionalFixa() const { return FDespesaOperacionalFixa; }
  void SetDespesaOperacionalFixa(double Value) { FDespesaOperacionalFixa = Value; }
  double LucroProjetado() const { return FLucroProjetado; }
  void SetLucroProjetado(double Value) { FLucroProjetado = Value; }
  double PercentualDespesasOperacionaisFixas() const { return FPercentualDespesasOperacionaisFixas; }
  void SetPercentualDespesasOperacionaisFixas(double Value) { FPercentualDespesasOperacionaisFixas = Value; }
  double PercentualLucroFPV() const { return FPercentualLucroFPV; }
  void SetPercentualLucroFPV(double Value) { FPercentualLucroFPV = Value; }
  double PercentualDescontoIdeal() const { return FPercentualDescontoIdeal; }
  void SetPercentualDescontoIdeal(double Value) { FPercentualDescontoIdeal = Value; }
  // Never null in a new price, but an empty record at first. A non-null pointer therefore does not
  // show that a currency was chosen.
  const std::shared_ptr<TMoeda>& Moeda() const { return FMoeda; }
  void SetMoeda(std::shared_ptr<TMoeda> Value) { FMoeda = std::move(Value); }
  // Kept apart from the object in Moeda(). SetMoeda does not change this code, and SetCodigoMoeda
  // does not load a currency, so a caller that needs both must set both.
  int32_t CodigoMoeda() const { return FCodigoMoeda; }
  void SetCodigoMoeda(int32_t Value) { FCodigoMoeda = Value; }
  // The product with its grade, created empty. FilialProduto and CodigoProduto are separate fields
  // and do not follow when this object is replaced.
  const std::shared_ptr<TGradeProduto>& Produto() const { return FProduto; }
  // Shares ownership of the product passed in and drops the earlier one. Null is stored as it is,
  // so Produto() can then return null.
  void SetProduto(std::shared_ptr<TGradeProduto> Value) { FProduto = std::move(Value); }
  const std::string& FilialProduto() const { return FFilialProduto; }
  void SetFilialProduto(std::string Value) { FFilialProduto = std::move(Value); }
  const std::string& CodigoProduto() const { return FCodigoProduto; }
  void SetCodigoProduto(std::string Value) { FCodigoProduto = std::move(Value); }
  int32_t Divisao() const { return FDivisao; }
  void SetDivisao(int32_t Value) { FDivisao = Value; }
  int32_t SubDivisao() const { return FSubDivisao; }
  void SetSubDivisao(int32_t Value) { FSubDivisao = Value; }

 protected:
  std::string FCodigoFilial;
  std::string FSequenciador;
  std::string FSituacao;
  int32_t FCodigoPreco = 0;
  platform::TDateTime FDataUltimoReajuste;
  // Zero in a new price, so it is not a neutral factor until it has been set.
  double FFatorDeMultiplicacao = 0;
  double FDescontoMaximo = 0;
  double FPreco = 0;
  platform::TDateTime FDataDeAtualizacao;
  double FMarkup = 0;
  std::string FAssina_PAF_ECF;
  int32_t FIdentificacaoDeAcesso = 0;
  double FPercentualDeLucro = 0;
  double FCustoDeReposicao = 0;
  double FElasticidadeUltimoPreco = 0;
  int32_t FNumeroDeDiasElasticidade = 0;
  // Has only the default date while this base is being built; the TPreco constructor then
  // overwrites it with the current time.
  platform::TDateTime FDataInclusao;
  double FCustoTotalDeVenda = 0;
  double FDespesaOperacionalFixa = 0;
  double FLucroProjetado = 0;
  double FPercentualDespesasOperacionaisFixas = 0;
  double FPercentualLucroFPV = 0;
  double FPercentualDescontoIdeal = 0;
  // Filled by the constructor, as is FProduto. The code fields beside them start at 0 or empty,
  // matching records that identify nothing yet.
  std::shared_ptr<TMoeda> FMoeda;
  int32_t FCodigoMoeda = 0;
  std::shared_ptr<TGradeProduto> FProduto;
  std::string FFilialProduto;
  std::string FCodigoProduto;
  int32_t FDivisao = 0;
  int32_t FSubDivisao = 0;
};

// State of a payment plan. It consists of plain values with no pointers, and
// TPlanoDePagamento::Clone depends on that: it assigns this whole part at once and passes the key
// on separately. A new value field is cloned without further work, but a shared pointer added here
// would leave the clone and its source using the same object.
class TPlanoDePagamentoCampos {
 public:
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(std::string Value) { FDescricao = std::move(Value); }
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  // Text, so leading zeros survive: "0012" stays different from "12". Comparisons with codes from
  // elsewhere need the same padding.
  const std::string& Codigo() const { return FCodigo; }
  void SetCodigo(std::string Value) { FCodigo = std::move(Value); }
  int32_t PrazoMedioIdeal() const { return FPrazoMedioIdeal; }
  void SetPrazoMedioIdeal(int32_t Value) { FPrazoMedioIdeal = Value; }
  // One of several independent flags for the means of payment. Setting one does not clear the
  // others, so a plan can allow many, and a new plan allows none.
  bool UsaCambio() const { return FUsaCambio; }
  void SetUsaCambio(bool Value) { FUsaCambio = Value; }
  int32_t DiasPrazoPrimeiroRecebimentoIdeal() const { return FDiasPrazoPrimeiroRecebimentoIdeal; }
  void SetDiasPrazoPrimeiroRecebimentoIdeal(int32_t Value) { FDiasPrazoPrimeiroRecebimentoIdeal = Value; }
  bool UsaContaCorrente() const { return FUsaContaCorrente; }
  void SetUsaContaCorrente(bool Value) { FUsaContaCorrente = Value; }
  double PercentualPrimeiroRecebimentoIdeal() const { return FPercentualPrimeiroRecebimentoIdeal; }
  void SetPercentualPrimeiroRecebimentoIdeal(double Value) { FPercentualPrimeiroRecebimentoIdeal = Value; }
  // Stored as given, with no check against the interval or the minimum instalment value. Zero is
  // what a new plan holds, so test for it before dividing an amount by it.
  int32_t NumeroDeParcelasIdeal() const { return FNumeroDeParcelasIdeal; }
  void SetNumeroDeParcelasIdeal(int32_t Value) { FNumeroDeParcelasIdeal = Value; }
  bool UsaOutros() const { return FUsaOutros; }
  void SetUsaOutros(bool Value) { FUsaOutros = Value; }
  double PercentualDescontoAcrescimoIdeal() const { return FPercentualDescontoAcrescimoIdeal; }
  void SetPercentualDescontoAcrescimoIdeal(double Value) { FPercentualDescontoAcrescimoIdeal = Value; }
  // Independent of UsaTEF and UsaCartaoProprio; a plan with this flag off may still have either of
  // those on.
  bool UsaCartao() const { return FUsaCartao; }
  void SetUsaCartao(bool Value) { FUsaCartao = Value; }
  bool UsaTEF() const { return FUsaTEF; }
  void SetUsaTEF(bool Value) { FUsaTEF = Value; }
  double ValorMinimoParcela() const { return FValorMinimoParcela; }
  void SetValorMinimoParcela(double Value) { FValorMinimoParcela = Value; }
  bool UsaCheque() const { return FUsaCheque; }
  void SetUsaCheque(bool Value) { FUsaCheque = Value; }
  bool UsaDinheiro() const { return FUsaDinheiro; }
  void SetUsaDinheiro(bool Value) { FUsaDinheiro = Value; }
  bool UsaCartaoProprio() const { return FUsaCartaoProprio; }
  void SetUsaCartaoProprio(bool Value) { FUsaCartaoProprio = Value; }
  enums::TEnumTipoPortador TipoDeCobranca() const { return FTipoDeCobranca; }
  void SetTipoDeCobranca(enums::TEnumTipoPortador Value) { FTipoDeCobranca = Value; }
  int32_t CodigoDoPortador() const { return FCodigoDoPortador; }
  void SetCodigoDoPortador(int32_t Value) { FCodigoDoPortador = Value; }
  int32_t CodigoContaCorrente() const { return FCodigoContaCorrente; }
  void SetCodigoContaCorrente(int32_t Value) { FCodigoContaCorrente = Value; }
  // The name is spelled this way in the getter, the setter and the field, so callers have to use
  // the same spelling.
  int32_t IntervalorEntreParcelas() const { return FIntervalorEntreParcelas; }
  void SetIntervalorEntreParcelas(int32_t Value) { FIntervalorEntreParcelas = Value; }
  // Says by a text code how ValorMulta is meant, and is empty in a new plan. The two are set
  // separately, so change them together.
  const std::string& TipoMulta() const { return FTipoMulta; }
  void SetTipoMulta(std::string Value) { FTipoMulta = std::move(Value); }
  double ValorMulta() const { return FValorMulta; }
  void SetValorMulta(double Value) { FValorMulta = Value; }
  double PercentualDescontoAntecipado() const { return FPercentualDescontoAntecipado; }
  void SetPercentualDescontoAntecipado(double Value) { FPercentualDescontoAntecipado = Value; }
  int32_t DiasDescontoAntecipado() const { return FDiasDescontoAntecipado; }
  void SetDiasDescontoAntecipado(int32_t Value) { FDiasDescontoAntecipado = Value; }
  // A double, while the other day counts of the plan are integers. Storing the result in an
  // int32_t would drop any fraction.
  double PlanoAcrescimoDias() const { return FPlanoAcrescimoDias; }
  void SetPlanoAcrescimoDias(double Value) { FPlanoAcrescimoDias = Value; }
  double PlanoJuros() const { return FPlanoJuros; }
  void SetPlanoJuros(double Value) { FPlanoJuros = Value; }
  int32_t CarenciaMaxima() const { return FCarenciaMaxima; }
  void SetCarenciaMaxima(int32_t Value) { FCarenciaMaxima = Value; }

 protected:
  std::string FDescricao;
  std::string FFilial;
  std::string FCodigo;
  int32_t FPrazoMedioIdeal = 0;
  bool FUsaCambio = false;
  int32_t FDiasPrazoPrimeiroRecebimentoIdeal = 0;
  bool FUsaContaCorrente = false;
  double FPercentualPrimeiroRecebimentoIdeal = 0;
  int32_t FNumeroDeParcelasIdeal = 0;
  bool FUsaOutros = false;
  double FPercentualDescontoAcrescimoIdeal = 0;
  bool FUsaCartao = false;
  bool FUsaTEF = false;
  double FValorMinimoParcela = 0;
  bool FUsaCheque = false;
  bool FUsaDinheiro = false;
  bool FUsaCartaoProprio = false;
  // Value-initialised, so it starts at the enumeration's numeric value 0. Which portador kind that
  // is depends on the order in enums_payment.h, not on a choice made here.
  enums::TEnumTipoPortador FTipoDeCobranca = {};
  int32_t FCodigoDoPortador = 0;
  int32_t FCodigoContaCorrente = 0;
  int32_t FIntervalorEntreParcelas = 0;
  std::string FTipoMulta;
  double FValorMulta = 0;
  double FPercentualDescontoAntecipado = 0;
  int32_t FDiasDescontoAntecipado = 0;
  double FPlanoAcrescimoDias = 0;
  double FPlanoJuros = 0;
  int32_t FCarenciaMaxima = 0;
};

// State of a promotion. TPromocao fills the two identifying texts from its key when constructed:
// "0010000000042" gives branch "001" and sequence "0000000042". Price and expiry do not come from
// the key and have to be set afterwards.
class TPromocaoCampos {
 public:
  // Passed as Currency, not as double, so the amount goes in and out without a conversion to
  // binary floating point.
  platform::Currency Preco() const { return FPreco; }
  void SetPreco(platform::Currency Value) { FPreco = Value; }
  platform::TDateTime Validade() const { return FValidade; }
  void SetValidade(platform::TDateTime Value) { FValidade = Value; }
  // Matches the first three characters of the key just after construction. SetFilialPromocao does
  // not rewrite the key, so the two can differ later.
  const std::string& FilialPromocao() const { return FFilialPromocao; }
  void SetFilialPromocao(std::string Value) { FFilialPromocao = std::move(Value); }
  const std::string& SequenciadorPromocao() const { return FSequenciadorPromocao; }
  // Stores the text as given, without padding it to the ten characters the constructor takes from
  // the key.
  void SetSequenciadorPromocao(std::string Value) { FSequenciadorPromocao = std::move(Value); }

 protected:
  platform::Currency FPreco;
  platform::TDateTime FValidade;
  std::string FFilialPromocao;
  std::string FSequenciadorPromocao;
};

// State of a stock location: an integer code and two texts, none of them shared, so a copy is
// independent of its source.
class TEstoqueCampos {
 public:
  int32_t Codigo() const { return FCodigo; }
  void SetCodigo(int32_t Value) { FCodigo = Value; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(std::string Value) { FDescricao = std::move(Value); }
  // Not a member of the location's JSON table, so reading a location from JSON leaves it as it
  // was, which is empty in a new object.
  const std::string& CodigoExterno() const { return FCodigoExterno; }
  void SetCodigoExterno(std::string Value) { FCodigoExterno = std::move(Value); }

 protected:
  int32_t FCodigo = 0;
  std::string FDescricao;
  std::string FCodigoExterno;
};

// State of a lot, including the details used when the lot is a vehicle. Product and supplier each
// exist twice, as an object and as branch and code texts, and no setter keeps the two forms in
// step. Quantities and balance are stored as given and not derived from one another.
class TLoteCampos {
 public:
  // Makes the records and lists held from the start.
  TLoteCampos();
  const std::string& Filial() const { return FFilial; }
  // The one setter in these classes that changes its value: it pads with zeros on the left to
  // three characters, so "7" is stored as "007". Keys and comparisons can then use a branch of
  // fixed width.
  void SetFilial(std::string Value) { FFilial = core::LPad(Value, '0', 3); }
  const std::string& Sequenciador() const { return FSequenciador; }
  void SetSequenciador(std::string Value) { FSequenciador = std::move(Value); }
  const std::string& Numero() const { return FNumero; }
  void SetNumero(std::string Value) { FNumero = std::move(Value); }
  // Held as a double, but the JSON form carries it as Currency, so a quantity with very fine
  // fractions may not come back exactly the same.
  double Quantidade() const { return FQuantidade; }
  void SetQuantidade(double Value) { FQuantidade = Value; }
  const std::string& CodigoExterno() const { return FCodigoExterno; }
  void SetCodigoExterno(std::string Value) { FCodigoExterno = std::move(Value); }
  platform::TDateTime DataInclusao() const { return FDataInclusao; }
  void SetDataInclusao(platform::TDateTime Value) { FDataInclusao = Value; }
  platform::TDateTime DataAtualizacao() const { return FDataAtualizacao; }
  void SetDataAtualizacao(platform::TDateTime Value) { FDataAtualizacao = Value; }
  double QuantidadeComprada() const { return FQuantidadeComprada; }
  void SetQuantidadeComprada(double Value) { FQuantidadeComprada = Value; }
  // A stored balance; SetQuantidade and SetQuantidadeComprada do not adjust it.
  double SaldoDoLote() const { return FSaldoDoLote; }
  void SetSaldoDoLote(double Value) { FSaldoDoLote = Value; }
  bool PontaEstoque() const { return FPontaEstoque; }
  void SetPontaEstoque(bool Value) { FPontaEstoque = Value; }
  // Not part of the JSON table, so a lot read from JSON into a new object still returns false
  // until SetAtivo is called.
  bool Ativo() const { return FAtivo; }
  void SetAtivo(bool Value) { FAtivo = Value; }
  const std::string& Tonalidade() const { return FTonalidade; }
  void SetTonalidade(std::string Value) { FTonalidade = std::move(Value); }
  // The size as text. CodigoTamanho is a separate number, and neither is looked up from the other.
  const std::string& Tamanho() const { return FTamanho; }
  void SetTamanho(std::string Value) { FTamanho = std::move(Value); }
  platform::TDateTime DataValidade() const { return FDataValidade; }
  void SetDataValidade(platform::TDateTime Value) { FDataValidade = Value; }
  double PercentualAbatimento() const { return FPercentualAbatimento; }
  void SetPercentualAbatimento(double Value) { FPercentualAbatimento = Value; }
  const std::string& CodigoAlternativo() const { return FCodigoAlternativo; }
  void SetCodigoAlternativo(std::string Value) { FCodigoAlternativo = std::move(Value); }
  // Typed as the common base, so only what TVexollObject offers can be used without a cast.
  // TLote::SetGradeProduto stores into this same field.
  const std::shared_ptr<core::TVexollObject>& Produto() const { return FProduto; }
  void SetProduto(std::shared_ptr<core::TVexollObject> Value) { FProduto = std::move(Value); }
  const std::string& FilialProduto() const { return FFilialProduto; }
  // Stored without padding, unlike the lot's own branch. A product branch given as "7" does not
  // equal a lot branch held as "007".
  void SetFilialProduto(std::string Value) { FFilialProduto = std::move(Value); }
  const std::string& CodigoProduto() const { return FCodigoProduto; }
  void SetCodigoProduto(std::string Value) { FCodigoProduto = std::move(Value); }
  // The colour code of the lot, distinct from CodigoCorVeiculo, which is a field of its own in the
  // vehicle group.
  int32_t CodigoCor() const { return FCodigoCor; }
  void SetCodigoCor(int32_t Value) { FCodigoCor = Value; }
  int32_t CodigoTamanho() const { return FCodigoTamanho; }
  void SetCodigoTamanho(int32_t Value) { FCodigoTamanho = Value; }
  // The supplier object, empty in a new lot. Reading JSON fills FilialFornecedor and
  // CodigoFornecedor but not this object, so use those two to identify the supplier after a read.
  const std::shared_ptr<core::TVexollObject>& Fornecedor() const { return FFornecedor; }
  void SetFornecedor(std::shared_ptr<core::TVexollObject> Value) { FFornecedor = std::move(Value); }
  const std::string& FilialFornecedor() const { return FFilialFornecedor; }
  void SetFilialFornecedor(std::string Value) { FFilialFornecedor = std::move(Value); }
  const std::string& CodigoFornecedor() const { return FCodigoFornecedor; }
  void SetCodigoFornecedor(std::string Value) { FCodigoFornecedor = std::move(Value); }
  // Year of manufacture, kept apart from AnoModeloVeiculo because the two may differ. Both are 0
  // until set, which also is what a lot that is no vehicle holds.
  int32_t AnoFabricacaoVeiculo() const { return FAnoFabricacaoVeiculo; }
  void SetAnoFabricacaoVeiculo(int32_t Value) { FAnoFabricacaoVeiculo = Value; }
  const std::string& TipoPinturaVeiculo() const { return FTipoPinturaVeiculo; }
  void SetTipoPinturaVeiculo(std::string Value) { FTipoPinturaVeiculo = std::move(Value); }
  const std::string& ChassiVeiculo() const { return FChassiVeiculo; }
  void SetChassiVeiculo(std::string Value) { FChassiVeiculo = std::move(Value); }
  const std::string& CondicaoVINVeiculo() const { return FCondicaoVINVeiculo; }
  void SetCondicaoVINVeiculo(std::string Value) { FCondicaoVINVeiculo = std::move(Value); }
  int32_t AnoModeloVeiculo() const { return FAnoModeloVeiculo; }
  void SetAnoModeloVeiculo(int32_t Value) { FAnoModeloVeiculo = Value; }
  const std::string& SerialVeiculo() const { return FSerialVeiculo; }
  void SetSerialVeiculo(std::string Value) { FSerialVeiculo = std::move(Value); }
  const std::string& NumeroMotorVeiculo() const { return FNumeroMotorVeiculo; }
  void SetNumeroMotorVeiculo(std::string Value) { FNumeroMotorVeiculo = std::move(Value); }
  int32_t CodigoCorVeiculo() const { return FCodigoCorVeiculo; }
  void SetCodigoCorVeiculo(int32_t Value) { FCodigoCorVeiculo = Value; }

 protected:
  // Empty in a new lot, not "000", because the padding happens only in SetFilial. Code that writes
  // this field directly has to pad the value itself.
  std::string FFilial;
  std::string FSequenciador;
  std::string FNumero;
  double FQuantidade = 0;
  std::string FCodigoExterno;
  platform::TDateTime FDataInclusao;
  platform::TDateTime FDataAtualizacao;
  double FQuantidadeComprada = 0;
  double FSaldoDoLote = 0;
  bool FPontaEstoque = false;
  // False at the start, in contrast to a price table, which starts active. Code that creates a lot
  // for use has to switch it on.
  bool FAtivo = false;
  std::string FTonalidade;
  std::string FTamanho;
  platform::TDateTime FDataValidade;
  double FPercentualAbatimento = 0;
  std::string FCodigoAlternativo;
  // Built by the constructor as an empty object, and so is FFornecedor. Copying a lot copies the
  // pointers, so a change to either object shows in both lots.
  std::shared_ptr<core::TVexollObject> FProduto;
  std::string FFilialProduto;
  std::string FCodigoProduto;
  int32_t FCodigoCor = 0;
  int32_t FCodigoTamanho = 0;
  std::shared_ptr<core::TVexollObject> FFornecedor;
  std::string FFilialFornecedor;
  std::string FCodigoFornecedor;
  int32_t FAnoFabricacaoVeiculo = 0;
  std::string FTipoPinturaVeiculo;
  std::string FChassiVeiculo;
  std::string FCondicaoVINVeiculo;
  int32_t FAnoModeloVeiculo = 0;
  std::string FSerialVeiculo;
  std::string FNumeroMotorVeiculo;
  int32_t FCodigoCorVeiculo = 0;
};

// Members of the JSON forms written by hand.
void LerFilialECodigo(TTabelaDePrecos& r, const TJSONValue* pJSON);

}  // namespace vx::domain

namespace vx::core {

// These declarations have to be visible before the tables are used. Otherwise the compiler could
// instantiate the general template for the record, and the specialisation defined in
// precos_campos.cpp would conflict with that.
template <> const TTabelaJSON<domain::TTabelaDePrecos>& TabelaJSON<domain::TTabelaDePrecos>();
// The plan's table covers key, branch, code and description; its payment terms and flags stay at
// their current values when JSON is read.
template <> const TTabelaJSON<domain::TPlanoDePagamento>& TabelaJSON<domain::TPlanoDePagamento>();
template <> const TTabelaJSON<domain::TEstoque>& TabelaJSON<domain::TEstoque>();
// Covers seven members of the lot. TPreco and TPromocao have no table declared here, so this
// header offers no JSON form for them.
template <> const TTabelaJSON<domain::TLote>& TabelaJSON<domain::TLote>();

}  // namespace vx::core
