// generated from tools/gen/domain_records/docemitido_item.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#pragma once
// The records' fields in declaration order with the values of a new record, their getters
// and setters, and the declarations of the records' JSON tables (see domain/convencoes.h).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/functions.h"
#include "domain/convencoes.h"
#include "domain/impostos.h"
#include "enums/enums_budget_items.h"
#include "enums/enums_budgets.h"
#include "enums/enums_import_codes.h"
#include "enums/enums_items.h"
#include "enums/enums_service_invoice.h"
#include "enums/enums_tax_codes.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::domain {

// Forward declarations are enough here because the records are held through smart pointers, which
// accept incomplete types. TDocEmitidoItem and the two small records derive from classes in this
// header, so their own header includes this one and cannot be included back. Code that follows one
// of these pointers must include the header that defines the class.
class TDocEmitidoItem;
class TFabricacaoTinta;
class TOrcamentoItemVinculado;
class TProdutoServico;
class TEstoque;
class TUsuario;
class TPromocao;
class TMedida;
class TLote;
class TUsuarioID;
class IImpostosEstaduais;
class IImpostosFederais;
class IImpostosNaturezaProduto;
class IImpostosMunicipais;
class ICampanhaDeDescontoDocumentoItemCampanha;

// Holds the state of TDocEmitidoItem, which inherits it beside TVexollObject and computes from the
// protected fields directly. A setter acts on one field and recalculates nothing, so a caller who
// changes a base or rate must also set the amount that depends on it. Rounding, where there is
// any, happens in the setter: a derived class that writes a field directly bypasses it. Nothing
// here is virtual, so a method of the same name in a derived class hides the one here.
class TDocEmitidoItemCampos {
 public:
  // Makes the records and lists held from the start.
  TDocEmitidoItemCampos();
  // Amounts that go through ArredondaMoeda(Value, 2) are rounded to cents before they are stored,
  // so 12.347 is kept as 12.35 and the digits beyond cannot be recovered from the getter. Sums
  // over items therefore add values already rounded.
  platform::Currency SubsidioDeFrete() const { return FSubsidioDeFrete; }
  void SetSubsidioDeFrete(platform::Currency Value) { FSubsidioDeFrete = ArredondaMoeda(Value, 2); }
  // Freight enters ValorLiquidoRateado() on both of its branches, import or not, and by magnitude:
  // -8.00 raises the net value by 8.00 just as 8.00 does.
  platform::Currency ValorFrete() const { return FValorFrete; }
  void SetValorFrete(platform::Currency Value) { FValorFrete = ArredondaMoeda(Value, 2); }
  // Kept at two decimals, while AliquotaPIS below is stored as given. The two are independent
  // fields, and setting one neither clears nor converts the other.
  platform::Currency AliquotaPISPorValor() const { return FAliquotaPISPorValor; }
  void SetAliquotaPISPorValor(platform::Currency Value) { FAliquotaPISPorValor = ArredondaMoeda(Value, 2); }
  // The getter hands out a reference to the item's own pointer, not a copy. A caller that keeps
  // the reference sees the new product after SetProduto; one that needs the old product to live on
  // must copy the shared_ptr. It is null until a product is set.
  const std::shared_ptr<TProdutoServico>& Produto() const { return FProduto; }
  // Taking the pointer by value and moving it in lets a caller hand over its own pointer without
  // touching the reference count. The product replaced is released here if this was its last
  // owner.
  void SetProduto(std::shared_ptr<TProdutoServico> Value) { FProduto = std::move(Value); }
  platform::Currency AliquotaCOFINSPorValor() const { return FAliquotaCOFINSPorValor; }
  void SetAliquotaCOFINSPorValor(platform::Currency Value) { FAliquotaCOFINSPorValor = ArredondaMoeda(Value, 2); }
  // Stored exactly as passed, unlike the rounded amounts around it, so it may carry more than two
  // decimals and need not match a sum of rounded parts to the cent.
  platform::Currency ValorOriginal() const { return FValorOriginal; }
  void SetValorOriginal(platform::Currency Value) { FValorOriginal = Value; }
  // Its magnitude is added to ValorTotalSemIPI both in ValorLiquidoRateado() and in the base of
  // ValorReducaoBaseISS(), so the total without IPI must not already contain it or it counts
  // twice.
  platform::Currency ValorIPI() const { return FValorIPI; }
  void SetValorIPI(platform::Currency Value) { FValorIPI = ArredondaMoeda(Value, 2); }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(std::string Value) { FObservacao = std::move(Value); }
  // This item's share of a surcharge given on the whole document, kept apart from Acrescimo, the
  // item's own. Both are added in the net value, so moving an amount from one to the other leaves
  // the result unchanged, while entering it in both counts it twice.
  platform::Currency DocAcrescimoRateado() const { return FDocAcrescimoRateado; }
  void SetDocAcrescimoRateado(platform::Currency Value) { FDocAcrescimoRateado = ArredondaMoeda(Value, 2); }
  // Subtracted whatever its sign: -2.00 and 2.00 both take 2.00 off the net value. A negative
  // discount therefore cannot be used to raise a price.
  platform::Currency DocDescontoRateado() const { return FDocDescontoRateado; }
  void SetDocDescontoRateado(platform::Currency Value) { FDocDescontoRateado = ArredondaMoeda(Value, 2); }
  platform::Currency Acrescimo() const { return FAcrescimo; }
  void SetAcrescimo(platform::Currency Value) { FAcrescimo = ArredondaMoeda(Value, 2); }
  // DescontoAcrescimoTotal() subtracts this together with the apportioned discount: with Acrescimo
  // 5.00, DocAcrescimoRateado 2.00, Desconto 3.00 and DocDescontoRateado 1.00 it returns 3.00.
  platform::Currency Desconto() const { return FDesconto; }
  void SetDesconto(platform::Currency Value) { FDesconto = ArredondaMoeda(Value, 2); }
  // Tax situation codes are kept as text, which preserves leading zeros: "01" stays "01". The
  // setter does not check the code or tie it to the PIS rate, base or amount.
  const std::string& CST_PIS() const { return FCST_PIS; }
  void SetCST_PIS(std::string Value) { FCST_PIS = std::move(Value); }
  enums::TEnumRegraTipoTributacao TipoTributacao() const { return FTipoTributacao; }
  void SetTipoTributacao(enums::TEnumRegraTipoTributacao Value) { FTipoTributacao = Value; }
  enums::TEnumTipoEntrega TipoEntrega() const { return FTipoEntrega; }
  void SetTipoEntrega(enums::TEnumTipoEntrega Value) { FTipoEntrega = Value; }
  const std::string& CST_COFINS() const { return FCST_COFINS; }
  void SetCST_COFINS(std::string Value) { FCST_COFINS = std::move(Value); }
  // The ISS rate is rounded to two decimals on the way in, so 2.793 becomes 2.79. An amount worked
  // out later from the getter uses the shortened rate, not the one passed.
  platform::Currency AliquotaISS() const { return FAliquotaISS; }
  void SetAliquotaISS(platform::Currency Value) { FAliquotaISS = ArredondaMoeda(Value, 2); }
  // PIS and COFINS rates are stored without rounding; the rounding to cents happens when the
  // resulting amount goes through SetValorPIS or SetValorCOFINS.
  platform::Currency AliquotaPIS() const { return FAliquotaPIS; }
  void SetAliquotaPIS(platform::Currency Value) { FAliquotaPIS = Value; }
  platform::Currency AliquotaCOFINS() const { return FAliquotaCOFINS; }
  void SetAliquotaCOFINS(platform::Currency Value) { FAliquotaCOFINS = Value; }
  // The ISS base is stored, not derived: ValorReducaoBaseISS() neither reads it nor lowers it.
  platform::Currency BaseISS() const { return FBaseISS; }
  void SetBaseISS(platform::Currency Value) { FBaseISS = ArredondaMoeda(Value, 2); }
  platform::Currency BasePIS() const { return FBasePIS; }
  void SetBasePIS(platform::Currency Value) { FBasePIS = ArredondaMoeda(Value, 2); }
  platform::Currency BaseCOFINS() const { return FBaseCOFINS; }
  void SetBaseCOFINS(platform::Currency Value) { FBaseCOFINS = ArredondaMoeda(Value, 2); }
  // Kept unrounded; turning it into an amount, and rounding that amount, is left to the
  // calculation that reads it.
  platform::Currency MVA() const { return FMVA; }
  void SetMVA(platform::Currency Value) { FMVA = Value; }
  // A double, so a unit price with more decimals than money carries can be held: 0.123456 is not
  // cut to 0.12. Multiplying it by the quantity gives a binary floating-point result, which has to
  // be rounded before it is compared with a stored total.
  double ValorUnitario() const { return FValorUnitario; }
  void SetValorUnitario(double Value) { FValorUnitario = Value; }
  // Counts in ValorLiquidoRateado() when the document's nature is an import. With 18.00 here an
  // import line comes out 18.00 higher, while the same line on another kind of document does not
  // change.
  platform::Currency ValorICMS() const { return FValorICMS; }
  void SetValorICMS(platform::Currency Value) { FValorICMS = ArredondaMoeda(Value, 2); }
  // LiberaEstoque() resets this pointer, and a reference kept from the getter then reads null. The
  // stock record itself survives as long as another shared_ptr holds it.
  const std::shared_ptr<TEstoque>& Estoque() const { return FEstoque; }
  void SetEstoque(std::shared_ptr<TEstoque> Value) { FEstoque = std::move(Value); }
  enums::TEnumEntregaFutura EntregaFutura() const { return FEntregaFutura; }
  void SetEntregaFutura(enums::TEnumEntregaFutura Value) { FEntregaFutura = Value; }
  const std::string& CST_IPI() const { return FCST_IPI; }
  void SetCST_IPI(std::string Value) { FCST_IPI = std::move(Value); }
  // Null until set, and null again after LiberaVendedor(), so it has to be tested before use.
  // Releasing the seller leaves ValorComissao as it was.
  const std::shared_ptr<TUsuario>& Vendedor() const { return FVendedor; }
  void SetVendedor(std::shared_ptr<TUsuario> Value) { FVendedor = std::move(Value); }
  platform::Currency ValorSeguro() const { return FValorSeguro; }
  void SetValorSeguro(platform::Currency Value) { FValorSeguro = ArredondaMoeda(Value, 2); }
  // Set apart from Origem: replacing that record does not bring this number back to 0.
  int32_t OrigemItem() const { return FOrigemItem; }
  void SetOrigemItem(int32_t Value) { FOrigemItem = Value; }
  // A percentage, not a factor: 5 makes AliquotaIPIDecimal() return 1.05. Zero or a negative rate
  // makes it return 0, not 1, so a caller that multiplies by the factor must first treat 0 as no
  // IPI, or the price becomes 0.
  platform::Currency AliquotaIPI() const { return FAliquotaIPI; }
  void SetAliquotaIPI(platform::Currency Value) { FAliquotaIPI = Value; }
  // The starting amount of ValorLiquidoRateado(). With 100.00 here, discounts of 5.00 and 2.00, a
  // surcharge of 1.00, IPI of 10.00, freight of 8.00 and the rest zero, the net value is 100 - 7 +
  // 1 + 10 + 8 = 112.00.
  platform::Currency ValorTotalSemIPI() const { return FValorTotalSemIPI; }
  void SetValorTotalSemIPI(platform::Currency Value) { FValorTotalSemIPI = ArredondaMoeda(Value, 2); }
  const std::string& CodigoExterno() const { return FCodigoExterno; }
  void SetCodigoExterno(std::string Value) { FCodigoExterno = std::move(Value); }
  platform::Currency BaseIPI() const { return FBaseIPI; }
  void SetBaseIPI(platform::Currency Value) { FBaseIPI = ArredondaMoeda(Value, 2); }
  // Feeds Promocional() when the flag is false. The key is trimmed before it is compared, so " F "
  // counts as no promotion, while a lower-case "f" counts as one.
  const std::shared_ptr<TPromocao>& Promocao() const { return FPromocao; }
  void SetPromocao(std::shared_ptr<TPromocao> Value) { FPromocao = std::move(Value); }
  // Setting the status changes nothing else: quantities, amounts and Estornado keep their values,
  // and the value methods do not look at it. Code that must leave out items by status has to test
  // it itself.
  enums::TEnumSituacaoItem Situacao() const { return FSituacao; }
  void SetSituacao(enums::TEnumSituacaoItem Value) { FSituacao = Value; }
  // Held by shared_ptr, so the unit lives at least as long as the item refers to it, whoever
  // created it.
  const std::shared_ptr<TMedida>& Unidade() const { return FUnidade; }
  void SetUnidade(std::shared_ptr<TMedida> Value) { FUnidade = std::move(Value); }
  // Stored as given, so fractions of a unit beyond two decimals survive: 1.375 stays 1.375.
  platform::Currency Quantidade() const { return FQuantidade; }
  void SetQuantidade(platform::Currency Value) { FQuantidade = Value; }
  platform::Currency ValorISS() const { return FValorISS; }
  void SetValorISS(platform::Currency Value) { FValorISS = ArredondaMoeda(Value, 2); }
  // Independent of ValorISS: the setter neither checks that the withheld part fits within the tax
  // nor subtracts it.
  platform::Currency ValorISSRetido() const { return FValorISSRetido; }
  void SetValorISSRetido(platform::Currency Value) { FValorISSRetido = ArredondaMoeda(Value, 2); }
  enums::TEnumResponsavelRetencao ResponsavelRetencao() const { return FResponsavelRetencao; }
  void SetResponsavelRetencao(enums::TEnumResponsavelRetencao Value) { FResponsavelRetencao = Value; }
  // The total is not derived from the federal, state and municipal IBPT figures below. Each of the
  // four is rounded on its own, so three parts of 1.004 are stored as 1.00 each, while their total
  // of 3.012 is stored as 3.01.
  platform::Currency ImpostosTotaisIBPT() const { return FImpostosTotaisIBPT; }
  void SetImpostosTotaisIBPT(platform::Currency Value) { FImpostosTotaisIBPT = ArredondaMoeda(Value, 2); }
  platform::Currency ValorPIS() const { return FValorPIS; }
  void SetValorPIS(platform::Currency Value) { FValorPIS = ArredondaMoeda(Value, 2); }
  const std::string& FilReserva() const { return FFilReserva; }
  void SetFilReserva(std::string Value) { FFilReserva = std::move(Value); }
  platform::Currency ValorCOFINS() const { return FValorCOFINS; }
  void SetValorCOFINS(platform::Currency Value) { FValorCOFINS = ArredondaMoeda(Value, 2); }
  const std::string& CST_ICMS() const { return FCST_ICMS; }
  void SetCST_ICMS(std::string Value) { FCST_ICMS = std::move(Value); }
  // Reduction and ICMS rates stay unrounded, which matters for fractions such as 33.3333 %: at two
  // decimals the result on a base of 100000.00 would be off by 3.30.
  platform::Currency AliquotaReducao() const { return FAliquotaReducao; }
  void SetAliquotaReducao(platform::Currency Value) { FAliquotaReducao = Value; }
  platform::Currency AliquotaICMS() const { return FAliquotaICMS; }
  void SetAliquotaICMS(platform::Currency Value) { FAliquotaICMS = Value; }
  enums::TEnumTipoProduto TipoProduto() const { return FTipoProduto; }
  void SetTipoProduto(enums::TEnumTipoProduto Value) { FTipoProduto = Value; }
  const std::string& ReferenciaVenda() const { return FReferenciaVenda; }
  void SetReferenciaVenda(std::string Value) { FReferenciaVenda = std::move(Value); }
  enums::TEnumOrigemProduto OrigemProduto() const { return FOrigemProduto; }
  void SetOrigemProduto(enums::TEnumOrigemProduto Value) { FOrigemProduto = Value; }
  // Typed as the common base class, so the concrete record has to be reached with
  // dynamic_pointer_cast, which gives null both for no record and for one of another type.
  const std::shared_ptr<core::TVexollObject>& Origem() const { return FOrigem; }
  void SetOrigem(std::shared_ptr<core::TVexollObject> Value) { FOrigem = std::move(Value); }
  platform::Currency BaseICMS() const { return FBaseICMS; }
  void SetBaseICMS(platform::Currency Value) { FBaseICMS = ArredondaMoeda(Value, 2); }
  // The taxed unit, quantity and unit price are stored beside the commercial ones, and nothing
  // here converts between them: a line of 2 boxes at 60.00 that is taxed as 24 pieces at 5.00
  // needs both sets filled in by the caller.
  const std::shared_ptr<TMedida>& UnidadeTributada() const { return FUnidadeTributada; }
  void SetUnidadeTributada(std::shared_ptr<TMedida> Value) { FUnidadeTributada = std::move(Value); }
  platform::Currency QuantidadeTributada() const { return FQuantidadeTributada; }
  void SetQuantidadeTributada(platform::Currency Value) { FQuantidadeTributada = Value; }
  double ValorUnitarioTributado() const { return FValorUnitarioTributado; }
  void SetValorUnitarioTributado(double Value) { FValorUnitarioTributado = Value; }
  // The setter accepts any text; the check is made on reading. TDocEmitidoItem::EAN() returns an
  // empty string for an invalid code, so an empty answer does not prove that the field is empty.
  // This class declares no getter, and the public reading goes through that check.
  void SetEAN(std::string Value) { FEAN = std::move(Value); }
  const std::shared_ptr<TLote>& Lote() const { return FLote; }
  void SetLote(std::shared_ptr<TLote> Value) { FLote = std::move(Value); }
  enums::TEnumSitTributISSQN SituacaoISS() const { return FSituacaoISS; }
  void SetSituacaoISS(enums::TEnumSitTributISSQN Value) { FSituacaoISS = Value; }
  // Purchase ST amount and base are stored as given, while ValorST and BaseST are rounded to
  // cents. Comparing the two kinds can show a difference smaller than a cent.
  platform::Currency ValorStCompra() const { return FValorStCompra; }
  void SetValorStCompra(platform::Currency Value) { FValorStCompra = Value; }
  platform::Currency BaseStCompra() const { return FBaseStCompra; }
  void SetBaseStCompra(platform::Currency Value) { FBaseStCompra = Value; }
  platform::Currency ImpostosFederaisIBPT() const { return FImpostosFederaisIBPT; }
  void SetImpostosFederaisIBPT(platform::Currency Value) { FImpostosFederaisIBPT = ArredondaMoeda(Value, 2); }
  platform::Currency ImpostosMunicipaisIBPT() const { return FImpostosMunicipaisIBPT; }
  void SetImpostosMunicipaisIBPT(platform::Currency Value) { FImpostosMunicipaisIBPT = ArredondaMoeda(Value, 2); }
  platform::Currency ImpostosEstaduaisIBPT() const { return FImpostosEstaduaisIBPT; }
  void SetImpostosEstaduaisIBPT(platform::Currency Value) { FImpostosEstaduaisIBPT = ArredondaMoeda(Value, 2); }
  platform::Currency ValorComissao() const { return FValorComissao; }
  void SetValorComissao(platform::Currency Value) { FValorComissao = ArredondaMoeda(Value, 2); }
  // NumeroItem and NumeroItemFiscal are separate numbers; setting this one changes neither the
  // other nor the item's place in its document's list.
  int32_t NumeroItem() const { return FNumeroItem; }
  void SetNumeroItem(int32_t Value) { FNumeroItem = Value; }
  const std::string& Cfop() const { return FCfop; }
  void SetCfop(std::string Value) { FCfop = std::move(Value); }
  platform::Currency ValorCreditoSimples() const { return FValorCreditoSimples; }
  void SetValorCreditoSimples(platform::Currency Value) { FValorCreditoSimples = ArredondaMoeda(Value, 2); }
  // Rounded to two decimals before use, so 1.256 is stored as 1.26. On a base of 10000.00 that
  // gives 126.00, against 125.60 for the unrounded rate.
  platform::Currency AliquotaCreditoSimples() const { return FAliquotaCreditoSimples; }
  void SetAliquotaCreditoSimples(platform::Currency Value) { FAliquotaCreditoSimples = ArredondaMoeda(Value, 2); }
  enums::TEnumCalcSub CalculoST() const { return FCalculoST; }
  void SetCalculoST(enums::TEnumCalcSub Value) { FCalculoST = Value; }
  // The kit is known here by its key alone, with no pointer to keep alive; an empty key is the
  // starting value.
  const std::string& ProdutoKitChave() const { return FProdutoKitChave; }
  void SetProdutoKitChave(std::string Value) { FProdutoKitChave = std::move(Value); }
  // This key and ConcorrenteChave start at 0, and their setters take any int32_t without looking
  // up the record.
  int32_t MotivoPrecoChave() const { return FMotivoPrecoChave; }
  void SetMotivoPrecoChave(int32_t Value) { FMotivoPrecoChave = Value; }
  int32_t ConcorrenteChave() const { return FConcorrenteChave; }
  void SetConcorrenteChave(int32_t Value) { FConcorrenteChave = Value; }
  enums::TEnumLancaEstoque LancaEstoque() const { return FLancaEstoque; }
  void SetLancaEstoque(enums::TEnumLancaEstoque Value) { FLancaEstoque = Value; }
  bool DevolucaoVinculada() const { return FDevolucaoVinculada; }
  void SetDevolucaoVinculada(bool Value) { FDevolucaoVinculada = Value; }
  platform::Currency AliquotaIRRF() const { return FAliquotaIRRF; }
  void SetAliquotaIRRF(platform::Currency Value) { FAliquotaIRRF = ArredondaMoeda(Value, 2); }
  platform::Currency ValorIRRF() const { return FValorIRRF; }
  void SetValorIRRF(platform::Currency Value) { FValorIRRF = ArredondaMoeda(Value, 2); }
  bool RepasseSTInterestadual() const { return FRepasseSTInterestadual; }
  void SetRepasseSTInterestadual(bool Value) { FRepasseSTInterestadual = Value; }
  platform::Currency BaseST() const { return FBaseST; }
  void SetBaseST(platform::Currency Value) { FBaseST = ArredondaMoeda(Value, 2); }
  // Counted in ValorLiquidoRateado() when the line is not an import. With 100.00 of goods, 12.00
  // of ST and the rest zero, the line gives 112.00, but 100.00 on an import.
  platform::Currency ValorST() const { return FValorST; }
  void SetValorST(platform::Currency Value) { FValorST = ArredondaMoeda(Value, 2); }
  // Kept unrounded and apart from AliquotaReducao; changing one reduction rate does not affect the
  // other.
  platform::Currency AliquotaReducaoBaseST() const { return FAliquotaReducaoBaseST; }
  void SetAliquotaReducaoBaseST(platform::Currency Value) { FAliquotaReducaoBaseST = Value; }
  // A percentage read by AliqICMSUFDestDecimal(): 18 gives 1.18. An already converted 1.18 would
  // be read as 1.18 % and give 1.0118, so the factor must not be stored back here.
  platform::Currency AliquotaICMS_UFDestino() const { return FAliquotaICMS_UFDestino; }
  void SetAliquotaICMS_UFDestino(platform::Currency Value) { FAliquotaICMS_UFDestino = Value; }
  platform::Currency BaseIRRF() const { return FBaseIRRF; }
  void SetBaseIRRF(platform::Currency Value) { FBaseIRRF = ArredondaMoeda(Value, 2); }
  const std::string& CodEnqIPI() const { return FCodEnqIPI; }
  void SetCodEnqIPI(std::string Value) { FCodEnqIPI = std::move(Value); }
  enums::TEnumVinculoItem Vinculo() const { return FVinculo; }
  void SetVinculo(enums::TEnumVinculoItem Value) { FVinculo = Value; }
  // Independent of ExportadoFiscal further down: both start false, and each has to be set by its
  // own setter.
  bool Exportado() const { return FExportado; }
  void SetExportado(bool Value) { FExportado = Value; }
  enums::TEnumTipoProduto001 Tipo001() const { return FTipo001; }
  void SetTipo001(enums::TEnumTipoProduto001 Value) { FTipo001 = Value; }
  // Tax002 and Tax001 are rounded to two decimals, as are Vlr002 and Vlr001, while EmbQtd is
  // stored as given.
  platform::Currency Tax002() const { return FTax002; }
  void SetTax002(platform::Currency Value) { FTax002 = ArredondaMoeda(Value, 2); }
  platform::Currency Tax001() const { return FTax001; }
  void SetTax001(platform::Currency Value) { FTax001 = ArredondaMoeda(Value, 2); }
  int32_t EmbOri() const { return FEmbOri; }
  void SetEmbOri(int32_t Value) { FEmbOri = Value; }
  platform::Currency Vlr002() const { return FVlr002; }
  void SetVlr002(platform::Currency Value) { FVlr002 = ArredondaMoeda(Value, 2); }
  platform::Currency Vlr001() const { return FVlr001; }
  void SetVlr001(platform::Currency Value) { FVlr001 = ArredondaMoeda(Value, 2); }
  platform::Currency EmbQtd() const { return FEmbQtd; }
  void SetEmbQtd(platform::Currency Value) { FEmbQtd = Value; }
  enums::TEnumSitKit SitKit() const { return FSitKit; }
  void SetSitKit(enums::TEnumSitKit Value) { FSitKit = Value; }
  int32_t OrdemCM() const { return FOrdemCM; }
  void SetOrdemCM(int32_t Value) { FOrdemCM = Value; }
  // QuantidadeCM, SaldoCM, TotalCMG and TotalCM are stored as passed, so a sum built from them
  // keeps its smaller fractions until someone rounds it.
  platform::Currency QuantidadeCM() const { return FQuantidadeCM; }
  void SetQuantidadeCM(platform::Currency Value) { FQuantidadeCM = Value; }
  platform::TDateTime DataInclusao() const { return FDataInclusao; }
  void SetDataInclusao(platform::TDateTime Value) { FDataInclusao = Value; }
  platform::Currency SaldoCM() const { return FSaldoCM; }
  void SetSaldoCM(platform::Currency Value) { FSaldoCM = Value; }
  platform::Currency TotalCMG() const { return FTotalCMG; }
  void SetTotalCMG(platform::Currency Value) { FTotalCMG = Value; }
  platform::Currency TotalCM() const { return FTotalCM; }
  void SetTotalCM(platform::Currency Value) { FTotalCM = Value; }
  const std::string& CalSub() const { return FCalSub; }
  void SetCalSub(std::string Value) { FCalSub = std::move(Value); }
  int32_t SitTriChave() const { return FSitTriChave; }
  void SetSitTriChave(int32_t Value) { FSitTriChave = Value; }
  // This quantity and QuantidadePendente are plain stored values; the setters check them neither
  // against Quantidade nor against each other.
  platform::Currency QuantidadeEntregaFut() const { return FQuantidadeEntregaFut; }
  void SetQuantidadeEntregaFut(platform::Currency Value) { FQuantidadeEntregaFut = Value; }
  platform::Currency QuantidadePendente() const { return FQuantidadePendente; }
  void SetQuantidadePendente(platform::Currency Value) { FQuantidadePendente = Value; }
  bool ItemKitImpresso() const { return FItemKitImpresso; }
  void SetItemKitImpresso(bool Value) { FItemKitImpresso = Value; }
  // The exempt and other ICMS bases are rounded separately from BaseICMS. Splitting 10.00 into
  // three parts of 3.333 stores 3.33 three times and leaves 0.01 for the caller to place.
  platform::Currency BaseICMSIsento() const { return FBaseICMSIsento; }
  void SetBaseICMSIsento(platform::Currency Value) { FBaseICMSIsento = ArredondaMoeda(Value, 2); }
  platform::Currency BaseICMSOutros() const { return FBaseICMSOutros; }
  void SetBaseICMSOutros(platform::Currency Value) { FBaseICMSOutros = ArredondaMoeda(Value, 2); }
  // Passing false does not by itself make the item non-promotional: Promocional() still answers
  // true if Promocao has a key that counts. To clear it, the promotion must be removed as well.
  void SetPromocional(bool Value) { FPromocional = Value; }
  enums::TEnumPenAtu PenAtu() const { return FPenAtu; }
  void SetPenAtu(enums::TEnumPenAtu Value) { FPenAtu = Value; }
  // Rounded to two decimals, unlike Quantidade and QuantidadePendente, so 1.373 there corresponds
  // to 1.37 here.
  platform::Currency EstornoQtdPendente() const { return FEstornoQtdPendente; }
  void SetEstornoQtdPendente(platform::Currency Value) { FEstornoQtdPendente = ArredondaMoeda(Value, 2); }
  const std::string& Assinatura() const { return FAssinatura; }
  void SetAssinatura(std::string Value) { FAssinatura = std::move(Value); }
  // Null from the start and reset by LiberaUsuarioID(), so the pointer has to be tested before it
  // is followed.
  const std::shared_ptr<TUsuarioID>& UsuarioID() const { return FUsuarioID; }
  void SetUsuarioID(std::shared_ptr<TUsuarioID> Value) { FUsuarioID = std::move(Value); }
  const std::string& NumeroExternoDep() const { return FNumeroExternoDep; }
  void SetNumeroExternoDep(std::string Value) { FNumeroExternoDep = std::move(Value); }
  // Joins the net value on both branches, so it must not repeat an amount already held in freight
  // or insurance, which are added beside it.
  platform::Currency OutrasTaxas() const { return FOutrasTaxas; }
  void SetOutrasTaxas(platform::Currency Value) { FOutrasTaxas = ArredondaMoeda(Value, 2); }
  platform::Currency AliquotaBCOperProp() const { return FAliquotaBCOperProp; }
  void SetAliquotaBCOperProp(platform::Currency Value) { FAliquotaBCOperProp = ArredondaMoeda(Value, 2); }
  // A stored figure that ValorLiquidoRateado() neither reads nor writes. That method returns a
  // value at two decimals, whereas this one is kept as passed, so the two can differ.
  platform::Currency VlrLiqRatOriginal() const { return FVlrLiqRatOriginal; }
  void SetVlrLiqRatOriginal(platform::Currency Value) { FVlrLiqRatOriginal = Value; }
  platform::Currency ValorICMSIsencao() const { return FValorICMSIsencao; }
  void SetValorICMSIsencao(platform::Currency Value) { FValorICMSIsencao = ArredondaMoeda(Value, 2); }
  platform::Currency QuantidadeMPB() const { return FQuantidadeMPB; }
  void SetQuantidadeMPB(platform::Currency Value) { FQuantidadeMPB = Value; }
  // A number, while ItemHeader further down is a pointer; each is set on its own and neither
  // follows the other.
  int32_t ItemHeaderKit() const { return FItemHeaderKit; }
  void SetItemHeaderKit(int32_t Value) { FItemHeaderKit = Value; }
  enums::TEnumNatCredPISCOFINS NatCredPISCOFINS() const { return FNatCredPISCOFINS; }
  void SetNatCredPISCOFINS(enums::TEnumNatCredPISCOFINS Value) { FNatCredPISCOFINS = Value; }
  // Also typed as the base class, so the caller has to cast to reach the concrete record's
  // members. OrigemItemCompra is stored apart and keeps its value when this pointer changes.
  const std::shared_ptr<core::TVexollObject>& OrigemCompra() const { return FOrigemCompra; }
  void SetOrigemCompra(std::shared_ptr<core::TVexollObject> Value) { FOrigemCompra = std::move(Value); }
  int32_t OrigemItemCompra() const { return FOrigemItemCompra; }
  void SetOrigemItemCompra(int32_t Value) { FOrigemItemCompra = Value; }
  // Not part of ValorLiquidoRateado(), which takes its substitution tax from ValorST and
  // ValorFcpST.
  platform::Currency ValorSTVinculoFuturo() const { return FValorSTVinculoFuturo; }
  void SetValorSTVinculoFuturo(platform::Currency Value) { FValorSTVinculoFuturo = ArredondaMoeda(Value, 2); }
  // Independent of Situacao and Estornado: giving a cancellation date changes neither of them.
  platform::TDateTime DataCancelamento() const { return FDataCancelamento; }
  void SetDataCancelamento(platform::TDateTime Value) { FDataCancelamento = Value; }
  // This amount and ValorJurosFlex are outside the net value; a total that needs them has to add
  // them itself.
  platform::Currency ValorComissaoIndicador() const { return FValorComissaoIndicador; }
  void SetValorComissaoIndicador(platform::Currency Value) { FValorComissaoIndicador = ArredondaMoeda(Value, 2); }
  platform::Currency ValorJurosFlex() const { return FValorJurosFlex; }
  void SetValorJurosFlex(platform::Currency Value) { FValorJurosFlex = ArredondaMoeda(Value, 2); }
  // Unlike the linked budget item, this record is not made by the constructor, so it is null until
  // SetFabricacaoTinta supplies one.
  const std::shared_ptr<TFabricacaoTinta>& FabricacaoTinta() const { return FFabricacaoTinta; }
  void SetFabricacaoTinta(std::shared_ptr<TFabricacaoTinta> Value) { FFabricacaoTinta = std::move(Value); }
  int32_t NumeroItemFiscal() const { return FNumeroItemFiscal; }
  void SetNumeroItemFiscal(int32_t Value) { FNumeroItemFiscal = Value; }
  // Setting the flag leaves amounts and their signs alone. The value methods do not look at it, so
  // a reversed item still returns its full net value.
  bool Estornado() const { return FEstornado; }
  void SetEstornado(bool Value) { FEstornado = Value; }
  const std::string& DescricaoItem() const { return FDescricaoItem; }
  void SetDescricaoItem(std::string Value) { FDescricaoItem = std::move(Value); }
  // Not subtracted by ValorLiquidoRateado() or DescontoAcrescimoTotal(), which take their
  // discounts from Desconto and DocDescontoRateado. An allowance stored here alone does not lower
  // the line.
  platform::Currency ValorAbatimentoLote() const { return FValorAbatimentoLote; }
  void SetValorAbatimentoLote(platform::Currency Value) { FValorAbatimentoLote = ArredondaMoeda(Value, 2); }
  bool Sugerido() const { return FSugerido; }
  void SetSugerido(bool Value) { FSugerido = Value; }
  platform::Currency ValorComissaoProSug() const { return FValorComissaoProSug; }
  void SetValorComissaoProSug(platform::Currency Value) { FValorComissaoProSug = ArredondaMoeda(Value, 2); }
  // Begins a second set of IPI amount, rate and base. The net value and AliquotaIPIDecimal() read
  // ValorIPI and AliquotaIPI, so filling this set alone has no effect on them.
  platform::Currency ValorIPICalc() const { return FValorIPICalc; }
  void SetValorIPICalc(platform::Currency Value) { FValorIPICalc = ArredondaMoeda(Value, 2); }
  platform::Currency AliquotaIPICalc() const { return FAliquotaIPICalc; }
  void SetAliquotaIPICalc(platform::Currency Value) { FAliquotaIPICalc = Value; }
  platform::Currency BaseIPICalc() const { return FBaseIPICalc; }
  void SetBaseIPICalc(platform::Currency Value) { FBaseIPICalc = ArredondaMoeda(Value, 2); }
  platform::Currency ValorFilialDestino() const { return FValorFilialDestino; }
  void SetValorFilialDestino(platform::Currency Value) { FValorFilialDestino = Value; }
  platform::Currency ValorIPITransf() const { return FValorIPITransf; }
  void SetValorIPITransf(platform::Currency Value) { FValorIPITransf = ArredondaMoeda(Value, 2); }
  // The four costs from here to ValorCustoProduto are stored as passed. Rounding a unit cost of
  // 0.0467 to 0.05 would change the cost of 1000 pieces from 46.70 to 50.00.
  platform::Currency ValorCustoUltEnt() const { return FValorCustoUltEnt; }
  void SetValorCustoUltEnt(platform::Currency Value) { FValorCustoUltEnt = Value; }
  platform::Currency ValorCustoMedioFiscal() const { return FValorCustoMedioFiscal; }
  void SetValorCustoMedioFiscal(platform::Currency Value) { FValorCustoMedioFiscal = Value; }
  platform::Currency ValorCustoSimulado() const { return FValorCustoSimulado; }
  void SetValorCustoSimulado(platform::Currency Value) { FValorCustoSimulado = Value; }
  platform::Currency ValorCustoProduto() const { return FValorCustoProduto; }
  void SetValorCustoProduto(platform::Currency Value) { FValorCustoProduto = Value; }
  // Rounded to cents, unlike BaseContribuicaoSocial and AliquotaContribuicaoSocial, which are
  // stored as given, so an amount recomputed from those two can differ from this one by part of a
  // cent.
  platform::Currency ValorContribuicaoSocial() const { return FValorContribuicaoSocial; }
  void SetValorContribuicaoSocial(platform::Currency Value) { FValorContribuicaoSocial = ArredondaMoeda(Value, 2); }
  platform::Currency ValorDespesasOperFixas() const { return FValorDespesasOperFixas; }
  void SetValorDespesasOperFixas(platform::Currency Value) { FValorDespesasOperFixas = ArredondaMoeda(Value, 2); }
  platform::Currency ValorDespesasOper() const { return FValorDespesasOper; }
  void SetValorDespesasOper(platform::Currency Value) { FValorDespesasOper = ArredondaMoeda(Value, 2); }
  // Profit amount and percentage are two separate inputs; neither setter derives the other. There
  // is no lower limit, so a loss can be stored as a negative value.
  platform::Currency ValorLucro() const { return FValorLucro; }
  void SetValorLucro(platform::Currency Value) { FValorLucro = ArredondaMoeda(Value, 2); }
  platform::Currency PercentualLucro() const { return FPercentualLucro; }
  void SetPercentualLucro(platform::Currency Value) { FPercentualLucro = Value; }
  platform::Currency ValorCustoMarkup() const { return FValorCustoMarkup; }
  void SetValorCustoMarkup(platform::Currency Value) { FValorCustoMarkup = ArredondaMoeda(Value, 2); }
  const std::string& FilDevolucao() const { return FFilDevolucao; }
  void SetFilDevolucao(std::string Value) { FFilDevolucao = std::move(Value); }
  bool ExportadoFiscal() const { return FExportadoFiscal; }
  void SetExportadoFiscal(bool Value) { FExportadoFiscal = Value; }
  enums::TEnumFormadorPreco FormadorPreco() const { return FFormadorPreco; }
  void SetFormadorPreco(enums::TEnumFormadorPreco Value) { FFormadorPreco = Value; }
  // Rounded to two decimals, while PercentualFCP keeps four. The same 1.2345 % is thus 1.23 here
  // and 1.2345 there.
  platform::Currency PercentualFundoPobrezaDest() const { return FPercentualFundoPobrezaDest; }
  void SetPercentualFundoPobrezaDest(platform::Currency Value) { FPercentualFundoPobrezaDest = ArredondaMoeda(Value, 2); }
  platform::Currency ValorICMSFundoPobrezaDest() const { return FValorICMSFundoPobrezaDest; }
  void SetValorICMSFundoPobrezaDest(platform::Currency Value) { FValorICMSFundoPobrezaDest = ArredondaMoeda(Value, 2); }
  // Origin and destination amounts are rounded independently. If 10.01 is halved into 5.005 and
  // 5.005, both round the same way and their sum misses the total by a cent; deriving one share by
  // subtraction keeps the sum.
  platform::Currency ValorICMSOri() const { return FValorICMSOri; }
  void SetValorICMSOri(platform::Currency Value) { FValorICMSOri = ArredondaMoeda(Value, 2); }
  platform::Currency ValorICMSDest() const { return FValorICMSDest; }
  void SetValorICMSDest(platform::Currency Value) { FValorICMSDest = ArredondaMoeda(Value, 2); }
  const std::string& CESTChave() const { return FCESTChave; }
  void SetCESTChave(std::string Value) { FCESTChave = std::move(Value); }
  platform::Currency BaseICMSDestino() const { return FBaseICMSDestino; }
  void SetBaseICMSDestino(platform::Currency Value) { FBaseICMSDestino = ArredondaMoeda(Value, 2); }
  // This percentage is held at two decimals, and the destination and interstate rates after it as
  // passed. No setter checks that the three are consistent.
  platform::Currency PercentualPartilhaICMSDest() const { return FPercentualPartilhaICMSDest; }
  void SetPercentualPartilhaICMSDest(platform::Currency Value) { FPercentualPartilhaICMSDest = ArredondaMoeda(Value, 2); }
  platform::Currency AliquotaPartilhaICMSDest() const { return FAliquotaPartilhaICMSDest; }
  void SetAliquotaPartilhaICMSDest(platform::Currency Value) { FAliquotaPartilhaICMSDest = Value; }
  platform::Currency AliquotaPartilhaICMSInter() const { return FAliquotaPartilhaICMSInter; }
  void SetAliquotaPartilhaICMSInter(platform::Currency Value) { FAliquotaPartilhaICMSInter = Value; }
  // The tax records for the destination and origin states have one type, so passing them to the
  // wrong setter compiles and raises no error. Both stay null until set.
  const std::shared_ptr<IImpostosEstaduais>& ImpostosUFDestino() const { return FImpostosUFDestino; }
  void SetImpostosUFDestino(std::shared_ptr<IImpostosEstaduais> Value) { FImpostosUFDestino = std::move(Value); }
  const std::shared_ptr<IImpostosEstaduais>& ImpostosUFOrigem() const { return FImpostosUFOrigem; }
  void SetImpostosUFOrigem(std::shared_ptr<IImpostosEstaduais> Value) { FImpostosUFOrigem = std::move(Value); }
  // Setting a tax record copies nothing into the item: values such as AliquotaPIS or CST_PIS stay
  // as they are until their own setters run.
  const std::shared_ptr<IImpostosFederais>& ImpostosFederais() const { return FImpostosFederais; }
  void SetImpostosFederais(std::shared_ptr<IImpostosFederais> Value) { FImpostosFederais = std::move(Value); }
  const std::shared_ptr<IImpostosNaturezaProduto>& ImpostosNaturezaProduto() const { return FImpostosNaturezaProduto; }
  void SetImpostosNaturezaProduto(std::shared_ptr<IImpostosNaturezaProduto> Value) { FImpostosNaturezaProduto = std::move(Value); }
  platform::Currency OrigemQtd() const { return FOrigemQtd; }
  void SetOrigemQtd(platform::Currency Value) { FOrigemQtd = Value; }
  // The import tax is not a term of ValorLiquidoRateado(), even on an import line; a total that
  // must show it has to add ValorII separately.
  platform::Currency BaseII() const { return FBaseII; }
  void SetBaseII(platform::Currency Value) { FBaseII = ArredondaMoeda(Value, 2); }
  platform::Currency AliquotaII() const { return FAliquotaII; }
  void SetAliquotaII(platform::Currency Value) { FAliquotaII = Value; }
  platform::Currency ValorII() const { return FValorII; }
  void SetValorII(platform::Currency Value) { FValorII = ArredondaMoeda(Value, 2); }
  // The credits have their own rates and amounts: setting them leaves ValorPIS and ValorCOFINS as
  // they were, with nothing subtracted.
  platform::Currency ValorPISCredito() const { return FValorPISCredito; }
  void SetValorPISCredito(platform::Currency Value) { FValorPISCredito = ArredondaMoeda(Value, 2); }
  platform::Currency AliquotaPISCredito() const { return FAliquotaPISCredito; }
  void SetAliquotaPISCredito(platform::Currency Value) { FAliquotaPISCredito = Value; }
  platform::Currency ValorCOFINSCredito() const { return FValorCOFINSCredito; }
  void SetValorCOFINSCredito(platform::Currency Value) { FValorCOFINSCredito = ArredondaMoeda(Value, 2); }
  platform::Currency AliquotaCOFINSCredito() const { return FAliquotaCOFINSCredito; }
  void SetAliquotaCOFINSCredito(platform::Currency Value) { FAliquotaCOFINSCredito = Value; }
  // This duty, ValorDespAduaneiras and ValorAFRMM are stored apart from the net value. They reach
  // it when a caller includes them in a field it reads, such as OutrasTaxas.
  platform::Currency ValorAntiDumping() const { return FValorAntiDumping; }
  void SetValorAntiDumping(platform::Currency Value) { FValorAntiDumping = ArredondaMoeda(Value, 2); }
  platform::Currency ValorDespAduaneiras() const { return FValorDespAduaneiras; }
  void SetValorDespAduaneiras(platform::Currency Value) { FValorDespAduaneiras = ArredondaMoeda(Value, 2); }
  enums::TEnumSituacaoTransitoImportacao SituacaoTransitoImportacao() const { return FSituacaoTransitoImportacao; }
  void SetSituacaoTransitoImportacao(enums::TEnumSituacaoTransitoImportacao Value) { FSituacaoTransitoImportacao = Value; }
  const std::shared_ptr<core::TVexollObject>& MercadoriaDI() const { return FMercadoriaDI; }
  void SetMercadoriaDI(std::shared_ptr<core::TVexollObject> Value) { FMercadoriaDI = std::move(Value); }
  platform::Currency ValorAFRMM() const { return FValorAFRMM; }
  void SetValorAFRMM(platform::Currency Value) { FValorAFRMM = ArredondaMoeda(Value, 2); }
  // Made by the constructor, so a link not yet filled in shows as item 0 and type tpDAVNulo rather
  // than as a null pointer. SetOrcamentoItemVinculado(nullptr) removes that guarantee for this
  // item, and readers would then need a null test.
  const std::shared_ptr<TOrcamentoItemVinculado>& OrcamentoItemVinculado() const { return FOrcamentoItemVinculado; }
  void SetOrcamentoItemVinculado(std::shared_ptr<TOrcamentoItemVinculado> Value) { FOrcamentoItemVinculado = std::move(Value); }
  enums::TEnumModalidadeBC ModalidadeBC() const { return FModalidadeBC; }
  void SetModalidadeBC(enums::TEnumModalidadeBC Value) { FModalidadeBC = Value; }
  enums::TEnumModalidadeBCST ModalidadeBCST() const { return FModalidadeBCST; }
  void SetModalidadeBCST(enums::TEnumModalidadeBCST Value) { FModalidadeBCST = Value; }
  // ICMS before deferment, the percentage deferred and the amount deferred are stored side by
  // side. Taking 1000.00 at 33.3333 % gives 333.33 deferred and 666.67 left, and the caller has to
  // store each result.
  platform::Currency ValorICMSSemDiferimento() const { return FValorICMSSemDiferimento; }
  void SetValorICMSSemDiferimento(platform::Currency Value) { FValorICMSSemDiferimento = ArredondaMoeda(Value, 2); }
  // Held to four decimals, so 33.33333 becomes 33.3333 rather than 33.33.
  platform::Currency PercentualDiferimento() const { return FPercentualDiferimento; }
  void SetPercentualDiferimento(platform::Currency Value) { FPercentualDiferimento = ArredondaMoeda(Value, 4); }
  platform::Currency ValorICMSDiferido() const { return FValorICMSDiferido; }
  void SetValorICMSDiferido(platform::Currency Value) { FValorICMSDiferido = ArredondaMoeda(Value, 2); }
  // An integer starting at 0, so a code written with leading zeros loses them, and a fixed width
  // has to be restored on output.
  int32_t CodigoANP() const { return FCodigoANP; }
  void SetCodigoANP(int32_t Value) { FCodigoANP = Value; }
  const std::string& UFConsumoCombustivel() const { return FUFConsumoCombustivel; }
  void SetUFConsumoCombustivel(std::string Value) { FUFConsumoCombustivel = std::move(Value); }
  // A Currency, not a double like ValorUnitario, and not rounded by its setter. No exchange rate
  // is applied on storing.
  platform::Currency VlrUnitarioUSD() const { return FVlrUnitarioUSD; }
  void SetVlrUnitarioUSD(platform::Currency Value) { FVlrUnitarioUSD = Value; }
  // Net and gross weights are stored without a check that the gross one is the larger.
  platform::Currency PesoLiquido() const { return FPesoLiquido; }
  void SetPesoLiquido(platform::Currency Value) { FPesoLiquido = Value; }
  platform::Currency PesoBruto() const { return FPesoBruto; }
  void SetPesoBruto(platform::Currency Value) { FPesoBruto = Value; }
  const std::string& NumeroFCI() const { return FNumeroFCI; }
  void SetNumeroFCI(std::string Value) { FNumeroFCI = std::move(Value); }
  const std::shared_ptr<IImpostosMunicipais>& ImpostosMunicipais() const { return FImpostosMunicipais; }
  void SetImpostosMunicipais(std::shared_ptr<IImpostosMunicipais> Value) { FImpostosMunicipais = std::move(Value); }
  const std::string& Localizacao() const { return FLocalizacao; }
  void SetLocalizacao(std::string Value) { FLocalizacao = std::move(Value); }
  // The withheld amounts that follow have fields of their own, apart from ValorPIS and
  // ValorCOFINS. Storing one reduces neither the tax nor the line's net value.
  platform::Currency BaseRetencao() const { return FBaseRetencao; }
  void SetBaseRetencao(platform::Currency Value) { FBaseRetencao = ArredondaMoeda(Value, 2); }
  platform::Currency ValorCSLLRetido() const { return FValorCSLLRetido; }
  void SetValorCSLLRetido(platform::Currency Value) { FValorCSLLRetido = ArredondaMoeda(Value, 2); }
  platform::Currency ValorPISRetido() const { return FValorPISRetido; }
  void SetValorPISRetido(platform::Currency Value) { FValorPISRetido = ArredondaMoeda(Value, 2); }
  platform::Currency ValorCOFINSRetido() const { return FValorCOFINSRetido; }
  void SetValorCOFINSRetido(platform::Currency Value) { FValorCOFINSRetido = ArredondaMoeda(Value, 2); }
  // Withholding rates are rounded to two decimals: 0.65 passes unchanged, while 0.657 becomes
  // 0.66.
  platform::Currency AliquotaCSLLRetido() const { return FAliquotaCSLLRetido; }
  void SetAliquotaCSLLRetido(platform::Currency Value) { FAliquotaCSLLRetido = ArredondaMoeda(Value, 2); }
  platform::Currency AliquotaPISRetido() const { return FAliquotaPISRetido; }
  void SetAliquotaPISRetido(platform::Currency Value) { FAliquotaPISRetido = ArredondaMoeda(Value, 2); }
  platform::Currency AliquotaCOFINSRetido() const { return FAliquotaCOFINSRetido; }
  void SetAliquotaCOFINSRetido(platform::Currency Value) { FAliquotaCOFINSRetido = ArredondaMoeda(Value, 2); }
  enums::TEnumExigibilidadeISS ExigibilidadeISSQN() const { return FExigibilidadeISSQN; }
  void SetExigibilidadeISSQN(enums::TEnumExigibilidadeISS Value) { FExigibilidadeISSQN = Value; }
  // The FCP is kept in three sets, its own, Retido and ST, each with base, percentage and amount.
  // The ST amount is the one that enters the net value. The names differ little and the types are
  // the same, so the compiler does not catch a value stored in the wrong set.
  platform::Currency BaseFCP() const { return FBaseFCP; }
  void SetBaseFCP(platform::Currency Value) { FBaseFCP = ArredondaMoeda(Value, 2); }
  // Four decimals are kept, against two for the amounts; the same holds for the other FCP
  // percentages and for PercetualConsumidorST.
  platform::Currency PercentualFCP() const { return FPercentualFCP; }
  void SetPercentualFCP(platform::Currency Value) { FPercentualFCP = ArredondaMoeda(Value, 4); }
  platform::Currency ValorFCP() const { return FValorFCP; }
  void SetValorFCP(platform::Currency Value) { FValorFCP = ArredondaMoeda(Value, 2); }
  platform::Currency PercetualConsumidorST() const { return FPercetualConsumidorST; }
  void SetPercetualConsumidorST(platform::Currency Value) { FPercetualConsumidorST = ArredondaMoeda(Value, 4); }
  platform::Currency PercentualFcpRetido() const { return FPercentualFcpRetido; }
  void SetPercentualFcpRetido(platform::Currency Value) { FPercentualFcpRetido = ArredondaMoeda(Value, 4); }
  platform::Currency ValorFcpRetido() const { return FValorFcpRetido; }
  void SetValorFcpRetido(platform::Currency Value) { FValorFcpRetido = ArredondaMoeda(Value, 2); }
  platform::Currency BaseFcpRetida() const { return FBaseFcpRetida; }
  void SetBaseFcpRetida(platform::Currency Value) { FBaseFcpRetida = ArredondaMoeda(Value, 2); }
  platform::Currency PercentualFcpST() const { return FPercentualFcpST; }
  void SetPercentualFcpST(platform::Currency Value) { FPercentualFcpST = ArredondaMoeda(Value, 4); }
  // Added to the net value beside ValorST on a line that is not an import: 12.00 there and 2.00
  // here add 14.00. It must not be included in ValorST as well, or the line counts it twice.
  platform::Currency ValorFcpST() const { return FValorFcpST; }
  void SetValorFcpST(platform::Currency Value) { FValorFcpST = ArredondaMoeda(Value, 2); }
  platform::Currency BaseFcpST() const { return FBaseFcpST; }
  void SetBaseFcpST(platform::Currency Value) { FBaseFcpST = ArredondaMoeda(Value, 2); }
  // Not a term of the net value, whether the line is an import or not.
  platform::Currency ValorIOF() const { return FValorIOF; }
  void SetValorIOF(platform::Currency Value) { FValorIOF = ArredondaMoeda(Value, 2); }
  // The effective ICMS set is independent of AliquotaICMS, AliquotaReducao, BaseICMS and
  // ValorICMS. Its two rates are rounded to two decimals, while AliquotaICMS and AliquotaReducao
  // are stored as given.
  platform::Currency AliquotaICMSEfetivo() const { return FAliquotaICMSEfetivo; }
  void SetAliquotaICMSEfetivo(platform::Currency Value) { FAliquotaICMSEfetivo = ArredondaMoeda(Value, 2); }
  platform::Currency AliquotaReducaoICMSEfetivo() const { return FAliquotaReducaoICMSEfetivo; }
  void SetAliquotaReducaoICMSEfetivo(platform::Currency Value) { FAliquotaReducaoICMSEfetivo = ArredondaMoeda(Value, 2); }
  platform::Currency BaseICMSEfetivo() const { return FBaseICMSEfetivo; }
  void SetBaseICMSEfetivo(platform::Currency Value) { FBaseICMSEfetivo = ArredondaMoeda(Value, 2); }
  platform::Currency ValorICMSEfetivo() const { return FValorICMSEfetivo; }
  void SetValorICMSEfetivo(platform::Currency Value) { FValorICMSEfetivo = ArredondaMoeda(Value, 2); }
  // Purchase, credit and reversal amounts of ICMS are stored separately and do not change
  // ValorICMS, so no balance is kept here.
  platform::Currency ValorICMSCompra() const { return FValorICMSCompra; }
  void SetValorICMSCompra(platform::Currency Value) { FValorICMSCompra = ArredondaMoeda(Value, 2); }
  platform::Currency ValorICMSCredito() const { return FValorICMSCredito; }
  void SetValorICMSCredito(platform::Currency Value) { FValorICMSCredito = ArredondaMoeda(Value, 2); }
  platform::Currency ValorICMSEstorno() const { return FValorICMSEstorno; }
  void SetValorICMSEstorno(platform::Currency Value) { FValorICMSEstorno = ArredondaMoeda(Value, 2); }
  // The item's value methods do not deduct this amount; a line that must come out lower needs it
  // in one of the discounts they read. MotivoDesoneracao is set apart, so an amount can be stored
  // without a reason.
  platform::Currency ValorICMSDesonerado() const { return FValorICMSDesonerado; }
  void SetValorICMSDesonerado(platform::Currency Value) { FValorICMSDesonerado = ArredondaMoeda(Value, 2); }
  enums::TEnumMotivoDesoneracao MotivoDesoneracao() const { return FMotivoDesoneracao; }
  void SetMotivoDesoneracao(enums::TEnumMotivoDesoneracao Value) { FMotivoDesoneracao = Value; }
  const std::string& CodigoBeneficioFiscal() const { return FCodigoBeneficioFiscal; }
  void SetCodigoBeneficioFiscal(std::string Value) { FCodigoBeneficioFiscal = std::move(Value); }
  // This pointer owns a share of the header item, whereas the link to the document is weak. A
  // header holding this item strongly in return would form a cycle that is not freed until one
  // side is reset.
  const std::shared_ptr<core::TVexollObject>& ItemHeader() const { return FItemHeader; }
  void SetItemHeader(std::shared_ptr<core::TVexollObject> Value) { FItemHeader = std::move(Value); }
  // The constructor makes the list, so a new item's list can be used at once. The getter returns
  // the shared pointer: two items given the same list by the setter see each other's additions.
  const std::shared_ptr<core::TVexollList<ICampanhaDeDescontoDocumentoItemCampanha>>& ItensCampanha() const { return FItensCampanha; }
  void SetItensCampanha(std::shared_ptr<core::TVexollList<ICampanhaDeDescontoDocumentoItemCampanha>> Value) { FItensCampanha = std::move(Value); }
  const std::string& NumeroPedidoCompraCliente() const { return FNumeroPedidoCompraCliente; }
  void SetNumeroPedidoCompraCliente(std::string Value) { FNumeroPedidoCompraCliente = std::move(Value); }
  int32_t ItemPedidoCompraCliente() const { return FItemPedidoCompraCliente; }
  void SetItemPedidoCompraCliente(int32_t Value) { FItemPedidoCompraCliente = Value; }
  // Neither this nor DescontoIncondicionado is read by the net value or by
  // DescontoAcrescimoTotal(). A discount stored here alone does not lower the line; one in
  // Desconto does.
  platform::Currency DescontoCondicionado() const { return FDescontoCondicionado; }
  void SetDescontoCondicionado(platform::Currency Value) { FDescontoCondicionado = ArredondaMoeda(Value, 2); }
  platform::Currency DescontoIncondicionado() const { return FDescontoIncondicionado; }
  void SetDescontoIncondicionado(platform::Currency Value) { FDescontoIncondicionado = ArredondaMoeda(Value, 2); }
  platform::TDateTime DataEntrega() const { return FDataEntrega; }
  void SetDataEntrega(platform::TDateTime Value) { FDataEntrega = Value; }
  platform::Currency BaseContribuicaoSocial() const { return FBaseContribuicaoSocial; }
  void SetBaseContribuicaoSocial(platform::Currency Value) { FBaseContribuicaoSocial = Value; }
  platform::Currency AliquotaContribuicaoSocial() const { return FAliquotaContribuicaoSocial; }
  void SetAliquotaContribuicaoSocial(platform::Currency Value) { FAliquotaContribuicaoSocial = Value; }
  // Rounded here before ValorReducaoBaseISS() tests whether it is above zero, so 0.004 is stored
  // as 0.00 and means no reduction. A negative rate also gives 0.
  platform::Currency AliquotaReducaoISS() const { return FAliquotaReducaoISS; }
  void SetAliquotaReducaoISS(platform::Currency Value) { FAliquotaReducaoISS = ArredondaMoeda(Value, 2); }
  // 64 bits wide, unlike the int32_t codes around it, so it must not be passed through an int32_t
  // on its way in or out.
  int64_t MunicipioIncidencia() const { return FMunicipioIncidencia; }
  void SetMunicipioIncidencia(int64_t Value) { FMunicipioIncidencia = Value; }
  int32_t TipoOperacaoVeiculo() const { return FTipoOperacaoVeiculo; }
  void SetTipoOperacaoVeiculo(int32_t Value) { FTipoOperacaoVeiculo = Value; }
  int32_t RestricaoVeiculo() const { return FRestricaoVeiculo; }
  void SetRestricaoVeiculo(int32_t Value) { FRestricaoVeiculo = Value; }
  // The deduction rate and ValorDeducaoBaseISS play no part in ValorReducaoBaseISS(), which reads
  // AliquotaReducaoISS. Filling in the deduction does not change the reduction.
  platform::Currency AliquotaDeducaoISS() const { return FAliquotaDeducaoISS; }
  void SetAliquotaDeducaoISS(platform::Currency Value) { FAliquotaDeducaoISS = ArredondaMoeda(Value, 2); }
  platform::Currency ValorDeducaoBaseISS() const { return FValorDeducaoBaseISS; }
  void SetValorDeducaoBaseISS(platform::Currency Value) { FValorDeducaoBaseISS = ArredondaMoeda(Value, 2); }
  // A double, while Quantidade is a Currency: a result that mixes the two has to be converted and
  // rounded by the caller.
  double ProdutoKitQuantidade() const { return FProdutoKitQuantidade; }
  void SetProdutoKitQuantidade(double Value) { FProdutoKitQuantidade = Value; }
  int32_t ProdutoKitOrigem() const { return FProdutoKitOrigem; }
  void SetProdutoKitOrigem(int32_t Value) { FProdutoKitOrigem = Value; }
  // Code and description are stored separately; changing the code leaves the old description in
  // place until SetDescricaoCnae is called.
  const std::string& CodigoCnae() const { return FCodigoCnae; }
  void SetCodigoCnae(std::string Value) { FCodigoCnae = std::move(Value); }
  const std::string& DescricaoCnae() const { return FDescricaoCnae; }
  void SetDescricaoCnae(std::string Value) { FDescricaoCnae = std::move(Value); }
  const std::string& FilialFaturamento() const { return FFilialFaturamento; }
  void SetFilialFaturamento(std::string Value) { FFilialFaturamento = std::move(Value); }
  // A key kept beside the Produto pointer. SetProduto does not update it and SetChaveProduto does
  // not load a product, so code that changes one must bring the other into line.
  const std::string& ChaveProduto() const { return FChaveProduto; }
  void SetChaveProduto(std::string Value) { FChaveProduto = std::move(Value); }

 protected:
  // Protected so that the derived item can compute from the raw values. Currency and string
  // members rely on their default construction, whereas the numbers, flags and enums below need an
  // initialiser, or a new item would start with indeterminate values.
  platform::Currency FSubsidioDeFrete;
  platform::Currency FValorFrete;
  platform::Currency FAliquotaPISPorValor;
  std::shared_ptr<TProdutoServico> FProduto;
  platform::Currency FAliquotaCOFINSPorValor;
  platform::Currency FValorOriginal;
  platform::Currency FValorIPI;
  std::string FObservacao;
  platform::Currency FDocAcrescimoRateado;
  platform::Currency FDocDescontoRateado;
  platform::Currency FAcrescimo;
  platform::Currency FDesconto;
  std::string FCST_PIS;
  // Empty braces give the enum its zero value, whichever name that has; other enums, such as
  // FSituacao, name their starting value instead.
  enums::TEnumRegraTipoTributacao FTipoTributacao = {};
  enums::TEnumTipoEntrega FTipoEntrega = {};
  std::string FCST_COFINS;
  platform::Currency FAliquotaISS;
  platform::Currency FAliquotaPIS;
  platform::Currency FAliquotaCOFINS;
  platform::Currency FBaseISS;
  platform::Currency FBasePIS;
  platform::Currency FBaseCOFINS;
  platform::Currency FMVA;
  double FValorUnitario = 0;
  platform::Currency FValorICMS;
  std::shared_ptr<TEstoque> FEstoque;
  enums::TEnumEntregaFutura FEntregaFutura = {};
  std::string FCST_IPI;
  std::shared_ptr<TUsuario> FVendedor;
  platform::Currency FValorSeguro;
  int32_t FOrigemItem = 0;
  platform::Currency FAliquotaIPI;
  platform::Currency FValorTotalSemIPI;
  std::string FCodigoExterno;
  platform::Currency FBaseIPI;
  std::shared_ptr<TPromocao> FPromocao;
  enums::TEnumSituacaoItem FSituacao = enums::tfNormal;
  std::shared_ptr<TMedida> FUnidade;  // borrowed
  platform::Currency FQuantidade;
  platform::Currency FValorISS;
  platform::Currency FValorISSRetido;
  // Starts with the provider as the one responsible for withholding, so an item where another
  // party withholds has to say so.
  enums::TEnumResponsavelRetencao FResponsavelRetencao = enums::TEnumResponsavelRetencao_Prestador;
  platform::Currency FImpostosTotaisIBPT;
  platform::Currency FValorPIS;
  std::string FFilReserva;
  platform::Currency FValorCOFINS;
  std::string FCST_ICMS;
  platform::Currency FAliquotaReducao;
  platform::Currency FAliquotaICMS;
  enums::TEnumTipoProduto FTipoProduto = {};
  std::string FReferenciaVenda;
  enums::TEnumOrigemProduto FOrigemProduto = {};
  std::shared_ptr<core::TVexollObject> FOrigem;
  platform::Currency FBaseICMS;
  // The pointer returned by lock() must be kept in a local while the document is used, since it is
  // what keeps the document alive for that time. An expired link and one never set both give null.
  std::weak_ptr<core::TVexollObject> FDocEmitido;  // borrowed
  std::shared_ptr<TMedida> FUnidadeTributada;  // borrowed
  platform::Currency FQuantidadeTributada;
  double FValorUnitarioTributado = 0;
  // The text as set, valid or not. EAN() checks it on each call, so a corrected value takes effect
  // at once.
  std::string FEAN;
  std::shared_ptr<TLote> FLote;
  enums::TEnumSitTributISSQN FSituacaoISS = {};
  platform::Currency FValorStCompra;
  platform::Currency FBaseStCompra;
  platform::Currency FImpostosFederaisIBPT;
  platform::Currency FImpostosMunicipaisIBPT;
  platform::Currency FImpostosEstaduaisIBPT;
  platform::Currency FValorComissao;
  int32_t FNumeroItem = 0;
  std::string FCfop;
  platform::Currency FValorCreditoSimples;
  platform::Currency FAliquotaCreditoSimples;
  enums::TEnumCalcSub FCalculoST = {};
  std::string FProdutoKitChave;
  int32_t FMotivoPrecoChave = 0;
  int32_t FConcorrenteChave = 0;
  enums::TEnumLancaEstoque FLancaEstoque = {};
  bool FDevolucaoVinculada = false;
  platform::Currency FAliquotaIRRF;
  platform::Currency FValorIRRF;
  bool FRepasseSTInterestadual = false;
  platform::Currency FBaseST;
  platform::Currency FValorST;
  platform::Currency FAliquotaReducaoBaseST;
  platform::Currency FAliquotaICMS_UFDestino;
  platform::Currency FBaseIRRF;
  std::string FCodEnqIPI;
  enums::TEnumVinculoItem FVinculo = {};
  bool FExportado = false;
  enums::TEnumTipoProduto001 FTipo001 = {};
  platform::Currency FTax002;
  platform::Currency FTax001;
  int32_t FEmbOri = 0;
  platform::Currency FVlr002;
  platform::Currency FVlr001;
  platform::Currency FEmbQtd;
  enums::TEnumSitKit FSitKit = enums::skNormal;
  int32_t FOrdemCM = 0;
  platform::Currency FQuantidadeCM;
  platform::TDateTime FDataInclusao;
  platform::Currency FSaldoCM;
  platform::Currency FTotalCMG;
  platform::Currency FTotalCM;
  std::string FCalSub;
  int32_t FSitTriChave = 0;
  platform::Currency FQuantidadeEntregaFut;
  platform::Currency FQuantidadePendente;
  bool FItemKitImpresso = false;
  platform::Currency FBaseICMSIsento;
  platform::Currency FBaseICMSOutros;
  bool FPromocional = false;
  // A named starting value such as this one or ncNulo does not depend on which enumerator is
  // numbered zero, as {} does.
  enums::TEnumPenAtu FPenAtu = enums::pnNulo;
  platform::Currency FEstornoQtdPendente;
  std::string FAssinatura;
  std::shared_ptr<TUsuarioID> FUsuarioID;
  std::string FNumeroExternoDep;
  platform::Currency FOutrasTaxas;
  platform::Currency FAliquotaBCOperProp;
  platform::Currency FVlrLiqRatOriginal;
  platform::Currency FValorICMSIsencao;
  platform::Currency FQuantidadeMPB;
  int32_t FItemHeaderKit = 0;
  enums::TEnumNatCredPISCOFINS FNatCredPISCOFINS = enums::ncNulo;
  std::shared_ptr<core::TVexollObject> FOrigemCompra;
  int32_t FOrigemItemCompra = 0;
  platform::Currency FValorSTVinculoFuturo;
  platform::TDateTime FDataCancelamento;
  platform::Currency FValorComissaoIndicador;
  platform::Currency FValorJurosFlex;
  std::shared_ptr<TFabricacaoTinta> FFabricacaoTinta;
  int32_t FNumeroItemFiscal = 0;
  bool FEstornado = false;
  std::string FDescricaoItem;
  platform::Currency FValorAbatimentoLote;
  bool FSugerido = false;
  platform::Currency FValorComissaoProSug;
  platform::Currency FValorIPICalc;
  platform::Currency FAliquotaIPICalc;
  platform::Currency FBaseIPICalc;
  platform::Currency FValorFilialDestino;
  platform::Currency FValorIPITransf;
  platform::Currency FValorCustoUltEnt;
  platform::Currency FValorCustoMedioFiscal;
  platform::Currency FValorCustoSimulado;
  platform::Currency FValorCustoProduto;
  platform::Currency FValorContribuicaoSocial;
  platform::Currency FValorDespesasOperFixas;
  platform::Currency FValorDespesasOper;
  platform::Currency FValorLucro;
  platform::Currency FPercentualLucro;
  platform::Currency FValorCustoMarkup;
  std::string FFilDevolucao;
  bool FExportadoFiscal = false;
  enums::TEnumFormadorPreco FFormadorPreco = {};
  platform::Currency FPercentualFundoPobrezaDest;
  platform::Currency FValorICMSFundoPobrezaDest;
  platform::Currency FValorICMSOri;
  platform::Currency FValorICMSDest;
  std::string FCESTChave;
  platform::Currency FBaseICMSDestino;
  platform::Currency FPercentualPartilhaICMSDest;
  platform::Currency FAliquotaPartilhaICMSDest;
  platform::Currency FAliquotaPartilhaICMSInter;
  // Shared ownership lets several items refer to one set of state taxes; a change made through one
  // item's pointer is then visible through the others. The federal, municipal and product nature
  // records below work the same way.
  std::shared_ptr<IImpostosEstaduais> FImpostosUFDestino;
  std::shared_ptr<IImpostosEstaduais> FImpostosUFOrigem;
  std::shared_ptr<IImpostosFederais> FImpostosFederais;
  std::shared_ptr<IImpostosNaturezaProduto> FImpostosNaturezaProduto;
  platform::Currency FOrigemQtd;
  platform::Currency FBaseII;
  platform::Currency FAliquotaII;
  platform::Currency FValorII;
  platform::Currency FValorPISCredito;
  platform::Currency FAliquotaPISCredito;
  platform::Currency FValorCOFINSCredito;
  platform::Currency FAliquotaCOFINSCredito;
  platform::Currency FValorAntiDumping;
  platform::Currency FValorDespAduaneiras;
  enums::TEnumSituacaoTransitoImportacao FSituacaoTransitoImportacao = enums::tiTransitoImportacaoNulo;
  std::shared_ptr<core::TVexollObject> FMercadoriaDI;  // borrowed
  platform::Currency FValorAFRMM;
  // Copying these fields copies the pointer, not the record: both copies would then share one
  // linked budget item, and likewise one FItensCampanha list, until a setter replaces it.
  std::shared_ptr<TOrcamentoItemVinculado> FOrcamentoItemVinculado;
  // A new item starts with the operation value as its ICMS base mode and, for ST, the added value
  // margin. Items taxed in another way must have both modes set.
  enums::TEnumModalidadeBC FModalidadeBC = enums::mbValorOperacao;
  enums::TEnumModalidadeBCST FModalidadeBCST = enums::bsMargemValorAgregado;
  platform::Currency FValorICMSSemDiferimento;
  platform::Currency FPercentualDiferimento;
  platform::Currency FValorICMSDiferido;
  int32_t FCodigoANP = 0;
  std::string FUFConsumoCombustivel;
  platform::Currency FVlrUnitarioUSD;
  platform::Currency FPesoLiquido;
  platform::Currency FPesoBruto;
  std::string FNumeroFCI;
  std::shared_ptr<IImpostosMunicipais> FImpostosMunicipais;
  std::string FLocalizacao;
  platform::Currency FBaseRetencao;
  platform::Currency FValorCSLLRetido;
  platform::Currency FValorPISRetido;
  platform::Currency FValorCOFINSRetido;
  platform::Currency FAliquotaCSLLRetido;
  platform::Currency FAliquotaPISRetido;
  platform::Currency FAliquotaCOFINSRetido;
  enums::TEnumExigibilidadeISS FExigibilidadeISSQN = enums::TEnumExigibilidadeISS_Nulo;
  platform::Currency FBaseFCP;
  platform::Currency FPercentualFCP;
  platform::Currency FValorFCP;
  platform::Currency FPercetualConsumidorST;
  platform::Currency FPercentualFcpRetido;
  platform::Currency FValorFcpRetido;
  platform::Currency FBaseFcpRetida;
  platform::Currency FPercentualFcpST;
  platform::Currency FValorFcpST;
  platform::Currency FBaseFcpST;
  platform::Currency FValorIOF;
  platform::Currency FAliquotaICMSEfetivo;
  platform::Currency FAliquotaReducaoICMSEfetivo;
  platform::Currency FBaseICMSEfetivo;
  platform::Currency FValorICMSEfetivo;
  platform::Currency FValorICMSCompra;
  platform::Currency FValorICMSCredito;
  platform::Currency FValorICMSEstorno;
  platform::Currency FValorICMSDesonerado;
  enums::TEnumMotivoDesoneracao FMotivoDesoneracao = {};
  std::string FCodigoBeneficioFiscal;
  std::shared_ptr<core::TVexollObject> FItemHeader;  // borrowed
  std::shared_ptr<core::TVexollList<ICampanhaDeDescontoDocumentoItemCampanha>> FItensCampanha;
  std::string FNumeroPedidoCompraCliente;
  int32_t FItemPedidoCompraCliente = 0;
  platform::Currency FDescontoCondicionado;
  platform::Currency FDescontoIncondicionado;
  platform::TDateTime FDataEntrega;
  platform::Currency FBaseContribuicaoSocial;
  platform::Currency FAliquotaContribuicaoSocial;
  // Comes rounded from the setter. A derived class that assigned 0.004 here directly would pass
  // the above-zero test in ValorReducaoBaseISS(), which the setter's rounding prevents.
  platform::Currency FAliquotaReducaoISS;
  int64_t FMunicipioIncidencia = 0;
  int32_t FTipoOperacaoVeiculo = 0;
  int32_t FRestricaoVeiculo = 0;
  platform::Currency FAliquotaDeducaoISS;
  platform::Currency FValorDeducaoBaseISS;
  double FProdutoKitQuantidade = 0;
  int32_t FProdutoKitOrigem = 0;
  std::string FCodigoCnae;
  std::string FDescricaoCnae;
  std::string FFilialFaturamento;
  std::string FChaveProduto;
};

// State of TFabricacaoTinta, which adds only the common object base and its constructors. Branch,
// ID and item number are set separately and start empty or 0, so a half-filled record can be told
// from a complete one only by testing each.
class TFabricacaoTintaCampos {
 public:
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  // 0 is the starting value, so a record not yet given an ID looks like one that was given 0.
  int32_t ID() const { return FID; }
  void SetID(int32_t Value) { FID = Value; }
  // Belongs to this record and is not linked to the NumeroItem of the document item that holds it;
  // renumbering that item does not change it.
  int32_t NumeroItem() const { return FNumeroItem; }
  void SetNumeroItem(int32_t Value) { FNumeroItem = Value; }

 protected:
  std::string FFilial;
  int32_t FID = 0;
  int32_t FNumeroItem = 0;
};

// State of TOrcamentoItemVinculado, the record the document item's constructor creates. It
// describes the linked item by branch, order type, order number and item. The setters are
// independent, so a link moved to another order must have each of the four brought up to date, or
// it mixes old and new values.
class TOrcamentoItemVinculadoCampos {
 public:
  int32_t Item() const { return FItem; }
  void SetItem(int32_t Value) { FItem = Value; }
  // Stores the number as passed. The public reading is NumeroPedido() in the derived class, which
  // pads it, so "1234" is read as "00001234" and a comparison with the unpadded text fails.
  void SetNumeroPedido(std::string Value) { FNumeroPedido = std::move(Value); }
  enums::TEnumTipoPedido TipoPedido() const { return FTipoPedido; }
  void SetTipoPedido(enums::TEnumTipoPedido Value) { FTipoPedido = Value; }
  const std::string& FilialPedido() const { return FFilialPedido; }
  void SetFilialPedido(std::string Value) { FFilialPedido = std::move(Value); }

 protected:
  int32_t FItem = 0;
  // A derived class that reads this field directly gets the unpadded text, not the eight-character
  // form.
  std::string FNumeroPedido;
  // The named null value lets a new, unfilled link be told from one whose order type has been set.
  enums::TEnumTipoPedido FTipoPedido = enums::tpDAVNulo;
  std::string FFilialPedido;
};

}  // namespace vx::domain
