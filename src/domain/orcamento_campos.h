// generated from tools/gen/domain_records/orcamento.tsv by tools/gen/domain_records/generate.py; edit those, not this file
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
#include "enums/enums_database_load.h"
#include "enums/enums_ecommerce.h"
#include "enums/enums_finance.h"
#include "enums/enums_service_invoice.h"
#include "enums/enums_tax_codes.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::domain {

// Holds the state of an order and of the records around it: items, payments, instalments, changes,
// e-commerce log entries, stock entries and small coded records. Each Campos class pairs protected
// fields with accessors and leaves behaviour to the classes built on it. The order shares
// ownership of its lists, while records with a link back to their order hold it weakly, so that
// link forms no ownership cycle. Data enters through the setters, several of which round to two
// places; derived code that writes a field directly skips that step. Some related records are
// created by their first read instead of at construction.
class TOrcamento;
class TOrcamentoItem;
class TVendaPerdida;
class TAprovacaoCredito;
class TAmbiente;
class TResultadoOS;
class TTerminal;
class TListaPresenteItem;
class TOrcamentoPagamento;
class TOrcamentoParcela;
class TOrcamentoAlteracao;
class TLogStatusEcommerce;
class TLancamentoDeEstoqueHelper;
class TMotivoLancamento;
// From this name on, the types have no Campos class in this header. The classes below hold them
// through shared_ptr or lists, for which a declaration is enough, so their headers stay out of
// this one. A source file that creates such an object or reaches into it needs the full definition
// first.
class TECF;
class TTabelaDePrecos;
class TUsuarioID;
class TParceiro;
class TUsuario;
class TEndereco;
class TFinanceiroDom;
class TPlanoDePagamento;
class TPoliticaFrete;
class TVeiculo;
class TEquipamento;
class TTarefa;
class TTransacao;
class TDocEmitido;
class ICupomDeDesconto;
class TProdutoServico;
class TEstoque;
class TLote;
class TDocEmitidoItem;
class ICampanhaDeDescontoDocumentoItemCampanha;
class TGradeProduto;

// Base for the order record. It has no virtual members, so a derived order must not be deleted
// through a plain pointer to this class. The implicit copy is shallow: both copies then hold the
// same item list, partner and addresses, and a change made to an item through one order shows in
// the other.
class TOrcamentoCampos {
 public:
  // Makes the records and lists held from the start.
  TOrcamentoCampos();
  platform::Currency ValorFrete() const { return FValorFrete; }
  // Rounds on the way in, so 15.1234 is kept as 15.12 and the other digits are lost to later sums.
  // A derived class that assigns FValorFrete itself has to call ArredondaMoeda first to keep the
  // same rule. The other amounts that go through ArredondaMoeda in this class work alike.
  void SetValorFrete(platform::Currency Value) { FValorFrete = ArredondaMoeda(Value, 2); }
  enums::TEnumTipoPedido TipoPedido() const { return FTipoPedido; }
  void SetTipoPedido(enums::TEnumTipoPedido Value) { FTipoPedido = Value; }
  // The reference points at the stored text: it is valid while the order lives and shows the new
  // text after a later SetFilial. Copy it into a separate string if the old value is still needed
  // after a set.
  const std::string& Filial() const { return FFilial; }
  // Taking the text by value and moving it in hands a temporary over without a copy, and leaves a
  // caller's named string unchanged. Passing the result of Filial() back in works too, because the
  // copy is complete before the field is touched.
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  // A const order protects which list is held, not what is in it: callers can still add, remove or
  // edit items through this pointer. Those edits run no code here, so the order's total and
  // weights stay as they were until they are set again.
  const std::shared_ptr<core::TVexollList<TOrcamentoItem>>& Itens() const { return FItens; }
  // Shares the caller's list instead of copying its items, so later changes to that list show in
  // the order. The items' own weak link to an order is not touched here; items taken over from
  // another order go on pointing at that one until the link is changed.
  void SetItens(std::shared_ptr<core::TVexollList<TOrcamentoItem>> Value) { FItens = std::move(Value); }
  platform::Currency ValorSeguro() const { return FValorSeguro; }
  void SetValorSeguro(platform::Currency Value) { FValorSeguro = ArredondaMoeda(Value, 2); }
  // This value has a setter but no getter in this class, so derived code reads it through the
  // protected FNumeroPedido. The same holds for the comanda number, the PAF order number and the
  // RE order number below.
  void SetNumeroPedido(std::string Value) { FNumeroPedido = std::move(Value); }
  const std::string& COOVendaDAV() const { return FCOOVendaDAV; }
  void SetCOOVendaDAV(std::string Value) { FCOOVendaDAV = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<TECF> ECFImpressao() const;
  // Replaces the held record. The getter returns its shared_ptr by value, so a caller that read
  // the earlier record keeps that one alive and goes on editing it, without effect on the order.
  // Read the getter again after a set.
  void SetECFImpressao(std::shared_ptr<TECF> Value) { FECFImpressao = std::move(Value); }
  bool RegistroValido() const { return FRegistroValido; }
  void SetRegistroValido(bool Value) { FRegistroValido = Value; }
  const std::string& NumeroECFVendaDAV() const { return FNumeroECFVendaDAV; }
  void SetNumeroECFVendaDAV(std::string Value) { FNumeroECFVendaDAV = std::move(Value); }
  const std::shared_ptr<core::TVexollList<TOrcamentoAlteracao>>& Alteracoes() const { return FAlteracoes; }
  void SetAlteracoes(std::shared_ptr<core::TVexollList<TOrcamentoAlteracao>> Value) { FAlteracoes = std::move(Value); }
  void SetNumeroComanda(std::string Value) { FNumeroComanda = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<TTabelaDePrecos> TabelaDePrecosOrc() const;
  void SetTabelaDePrecosOrc(std::shared_ptr<TTabelaDePrecos> Value) { FTabelaDePrecosOrc = std::move(Value); }
  enums::TEnumSituacaoOrc SituacaoOrc() const { return FSituacaoOrc; }
  void SetSituacaoOrc(enums::TEnumSituacaoOrc Value) { FSituacaoOrc = Value; }
  platform::TDateTime PedidoEm() const { return FPedidoEm; }
  void SetPedidoEm(platform::TDateTime Value) { FPedidoEm = Value; }
  platform::TDateTime DataValidade() const { return FDataValidade; }
  // Stored as given. Nothing compares it with PedidoEm, so a validity date earlier than the order
  // date is accepted and has to be caught by the caller.
  void SetDataValidade(platform::TDateTime Value) { FDataValidade = Value; }
  const std::string& DocNfp() const { return FDocNfp; }
  void SetDocNfp(std::string Value) { FDocNfp = std::move(Value); }
  const std::string& NumeroCOO() const { return FNumeroCOO; }
  void SetNumeroCOO(std::string Value) { FNumeroCOO = std::move(Value); }
  void SetNumeroPedidoPaf(std::string Value) { FNumeroPedidoPaf = std::move(Value); }
  const std::string& AssinaturaOrc() const { return FAssinaturaOrc; }
  void SetAssinaturaOrc(std::string Value) { FAssinaturaOrc = std::move(Value); }
  const std::string& NomeClienteOrc() const { return FNomeClienteOrc; }
  void SetNomeClienteOrc(std::string Value) { FNomeClienteOrc = std::move(Value); }
  const std::string& KmVeiculoCliente() const { return FKmVeiculoCliente; }
  void SetKmVeiculoCliente(std::string Value) { FKmVeiculoCliente = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<TUsuarioID> UsuarioIDOrc() const;
  void SetUsuarioIDOrc(std::shared_ptr<TUsuarioID> Value) { FUsuarioIDOrc = std::move(Value); }
  int32_t SigNat() const { return FSigNat; }
  void SetSigNat(int32_t Value) { FSigNat = Value; }
  const std::string& EmailClienteOrc() const { return FEmailClienteOrc; }
  void SetEmailClienteOrc(std::string Value) { FEmailClienteOrc = std::move(Value); }
  platform::TDateTime AtualizadoEm() const { return FAtualizadoEm; }
  void SetAtualizadoEm(platform::TDateTime Value) { FAtualizadoEm = Value; }
  const std::string& NumFoneClienteOrc() const { return FNumFoneClienteOrc; }
  // Number and area code are kept apart, and neither setter removes punctuation or moves digits
  // from one to the other. Code that needs the full number joins this field with DDDFoneClienteOrc
  // itself.
  void SetNumFoneClienteOrc(std::string Value) { FNumFoneClienteOrc = std::move(Value); }
  const std::string& DDDFoneClienteOrc() const { return FDDDFoneClienteOrc; }
  void SetDDDFoneClienteOrc(std::string Value) { FDDDFoneClienteOrc = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<TParceiro> ParceiroCliente() const;
  // Attaching a partner does not fill the customer name, e-mail, phone or vehicle fields of the
  // order, which are separate values. Whoever changes the customer has to set those as well, or
  // the order will carry the new partner beside the old contact data.
  void SetParceiroCliente(std::shared_ptr<TParceiro> Value) { FParceiroCliente = std::move(Value); }
  // Read side without a setter: the value gets in through FSeqNSU, which derived code can reach.
  // It is text, so leading zeros survive.
  const std::string& SeqNSU() const { return FSeqNSU; }
  bool OrcImpresso() const { return FOrcImpresso; }
  void SetOrcImpresso(bool Value) { FOrcImpresso = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TUsuario> UsuarioOrc() const;
  void SetUsuarioOrc(std::shared_ptr<TUsuario> Value) { FUsuarioOrc = std::move(Value); }
  const std::string& PlacaVeiculoCliente() const { return FPlacaVeiculoCliente; }
  void SetPlacaVeiculoCliente(std::string Value) { FPlacaVeiculoCliente = std::move(Value); }
  int32_t CodigoEmpresa() const { return FCodigoEmpresa; }
  // A plain number next to the text fields Filial and FilialAlocada. The three are stored
  // independently, and setting one leaves the others alone.
  void SetCodigoEmpresa(int32_t Value) { FCodigoEmpresa = Value; }
  const std::string& FilialAlocada() const { return FFilialAlocada; }
  void SetFilialAlocada(std::string Value) { FFilialAlocada = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<TEndereco> EnderecoEntrega() const;
  // The order shares the given address object and does not clone it. If one object is passed here
  // and also to SetEnderecoCobranca, an edit of the delivery address changes the billing address
  // too; pass separate objects where the two may differ.
  void SetEnderecoEntrega(std::shared_ptr<TEndereco> Value) { FEnderecoEntrega = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<TEndereco> EnderecoCobranca() const;
  void SetEnderecoCobranca(std::shared_ptr<TEndereco> Value) { FEnderecoCobranca = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<TEndereco> EnderecoFatura() const;
  void SetEnderecoFatura(std::shared_ptr<TEndereco> Value) { FEnderecoFatura = std::move(Value); }
  platform::Currency ValorAdiantamento() const { return FValorAdiantamento; }
  void SetValorAdiantamento(platform::Currency Value) { FValorAdiantamento = ArredondaMoeda(Value, 2); }
  platform::Currency ValorTotalOrc() const { return FValorTotalOrc; }
  // Stores the total it is given; no setter in this class works it out from items, freight,
  // insurance or the discount field. After changing one of those, the caller must compute the
  // total again and set it. Example: with a total of 100.00, SetValorFrete(15) leaves
  // ValorTotalOrc at 100.00.
  void SetValorTotalOrc(platform::Currency Value) { FValorTotalOrc = ArredondaMoeda(Value, 2); }
  platform::Currency ValorDescAcresc() const { return FValorDescAcresc; }
  // One field serves both discount and surcharge, and the setter checks neither sign nor size.
  // Code that uses the value has to agree on the meaning of the sign with the code that writes it.
  void SetValorDescAcresc(platform::Currency Value) { FValorDescAcresc = ArredondaMoeda(Value, 2); }
  platform::Currency ValorServicosAdicionais() const { return FValorServicosAdicionais; }
  void SetValorServicosAdicionais(platform::Currency Value) { FValorServicosAdicionais = ArredondaMoeda(Value, 2); }
  platform::Currency ValorDemaisParcelas() const { return FValorDemaisParcelas; }
  void SetValorDemaisParcelas(platform::Currency Value) { FValorDemaisParcelas = ArredondaMoeda(Value, 2); }
  int32_t NumeroParcelas() const { return FNumeroParcelas; }
  // This count is independent of the Parcelas list. Setting it to 3 creates no instalments, and
  // adding to the list does not raise it, so both have to be updated together. Zero and negative
  // numbers are accepted as they come.
  void SetNumeroParcelas(int32_t Value) { FNumeroParcelas = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TFinanceiroDom> FinanceiroDom() const;
  void SetFinanceiroDom(std::shared_ptr<TFinanceiroDom> Value) { FFinanceiroDom = std::move(Value); }
  platform::Currency ValorEntrada() const { return FValorEntrada; }
  void SetValorEntrada(platform::Currency Value) { FValorEntrada = ArredondaMoeda(Value, 2); }
  platform::Currency ValorJurosAbatimParcelas() const { return FValorJurosAbatimParcelas; }
  void SetValorJurosAbatimParcelas(platform::Currency Value) { FValorJurosAbatimParcelas = ArredondaMoeda(Value, 2); }
  platform::TDateTime DataPrimeiroVencimento() const { return FDataPrimeiroVencimento; }
  void SetDataPrimeiroVencimento(platform::TDateTime Value) { FDataPrimeiroVencimento = Value; }
  platform::TDateTime DataSegundoVencimento() const { return FDataSegundoVencimento; }
  // The second due date is not derived from the first. Moving DataPrimeiroVencimento leaves this
  // one where it was, so a change of payment terms has to set both.
  void SetDataSegundoVencimento(platform::TDateTime Value) { FDataSegundoVencimento = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TPlanoDePagamento> PlanoDePagamento() const;
  void SetPlanoDePagamento(std::shared_ptr<TPlanoDePagamento> Value) { FPlanoDePagamento = std::move(Value); }
  platform::Currency PesoBrutoOrc() const { return FPesoBrutoOrc; }
  // Weight goes through the same two-place rounding as money: 0.1234 is kept as 0.12, and 0.0012
  // becomes 0.00. Add up the unrounded weights first and set the sum once; rounding light items
  // one by one would lose their weight altogether.
  void SetPesoBrutoOrc(platform::Currency Value) { FPesoBrutoOrc = ArredondaMoeda(Value, 2); }
  enums::TEnumTipoEntrega TipoEntrega() const { return FTipoEntrega; }
  void SetTipoEntrega(enums::TEnumTipoEntrega Value) { FTipoEntrega = Value; }
  platform::TDateTime DataPrevisaoEntrega() const { return FDataPrevisaoEntrega; }
  void SetDataPrevisaoEntrega(platform::TDateTime Value) { FDataPrevisaoEntrega = Value; }
  bool FretePorContaDestinatario() const { return FFretePorContaDestinatario; }
  // Changing who pays the freight leaves ValorFrete as it is. If the amount should drop out of the
  // order, the caller sets it and the total too.
  void SetFretePorContaDestinatario(bool Value) { FFretePorContaDestinatario = Value; }
  platform::Currency PesoBrutoEntrega() const { return FPesoBrutoEntrega; }
  void SetPesoBrutoEntrega(platform::Currency Value) { FPesoBrutoEntrega = ArredondaMoeda(Value, 2); }
  bool ReservaOrc() const { return FReservaOrc; }
  // The flag and NumeroReserva are set separately. Turning the reservation off keeps the old
  // number, so test this flag and not whether a number is present.
  void SetReservaOrc(bool Value) { FReservaOrc = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TPoliticaFrete> PoliticaFrete() const;
  void SetPoliticaFrete(std::shared_ptr<TPoliticaFrete> Value) { FPoliticaFrete = std::move(Value); }
  const std::string& NumeroReserva() const { return FNumeroReserva; }
  void SetNumeroReserva(std::string Value) { FNumeroReserva = std::move(Value); }
  platform::Currency PesoLiquidoOrc() const { return FPesoLiquidoOrc; }
  void SetPesoLiquidoOrc(platform::Currency Value) { FPesoLiquidoOrc = ArredondaMoeda(Value, 2); }
  bool Televendas() const { return FTelevendas; }
  void SetTelevendas(bool Value) { FTelevendas = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TVeiculo> Veiculo() const;
  void SetVeiculo(std::shared_ptr<TVeiculo> Value) { FVeiculo = std::move(Value); }
  const std::string& NumeracaoVolumesTransportadora() const { return FNumeracaoVolumesTransportadora; }
  void SetNumeracaoVolumesTransportadora(std::string Value) { FNumeracaoVolumesTransportadora = std::move(Value); }
  platform::Currency PerLucroTot() const { return FPerLucroTot; }
  // Kept as passed, without the two-place rounding of the order's other amounts: 12.3456 stays
  // 12.3456. The same goes for the rest of the Per and Vlr totals in this class. Round at display
  // or comparison time, not before further arithmetic, or the extra digits that are kept here are
  // wasted.
  void SetPerLucroTot(platform::Currency Value) { FPerLucroTot = Value; }
  platform::Currency PerMcpTot() const { return FPerMcpTot; }
  void SetPerMcpTot(platform::Currency Value) { FPerMcpTot = Value; }
  platform::Currency VlrMcoTot() const { return FVlrMcoTot; }
  void SetVlrMcoTot(platform::Currency Value) { FVlrMcoTot = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TUsuario> UsuarioVendedor() const;
  // The order holds this seller, the user in UsuarioOrc and the Vendedores list as three separate
  // values. Setting the seller neither adds it to the list nor replaces the user of the order.
  void SetUsuarioVendedor(std::shared_ptr<TUsuario> Value) { FUsuarioVendedor = std::move(Value); }
  platform::Currency PerMcoTot() const { return FPerMcoTot; }
  void SetPerMcoTot(platform::Currency Value) { FPerMcoTot = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TParceiro> ParceiroTransportadora() const;
  void SetParceiroTransportadora(std::shared_ptr<TParceiro> Value) { FParceiroTransportadora = std::move(Value); }
  const std::string& QtdVolumesTransportadora() const { return FQtdVolumesTransportadora; }
  // The number of volumes is text, so it can hold something that is not a number. Convert and
  // check it before doing arithmetic, and expect it to be empty on a new order.
  void SetQtdVolumesTransportadora(std::string Value) { FQtdVolumesTransportadora = std::move(Value); }
  const std::string& EspecieVolumesTransportadora() const { return FEspecieVolumesTransportadora; }
  void SetEspecieVolumesTransportadora(std::string Value) { FEspecieVolumesTransportadora = std::move(Value); }
  const std::string& PlacaVeiculoTransportadora() const { return FPlacaVeiculoTransportadora; }
  // Separate from the plate in PlacaVeiculoCliente and from the TVeiculo record. Attaching a
  // vehicle with SetVeiculo does not fill this text.
  void SetPlacaVeiculoTransportadora(std::string Value) { FPlacaVeiculoTransportadora = std::move(Value); }
  platform::Currency VlrLucroTot() const { return FVlrLucroTot; }
  void SetVlrLucroTot(platform::Currency Value) { FVlrLucroTot = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TParceiro> ParceiroIndicador() const;
  void SetParceiroIndicador(std::shared_ptr<TParceiro> Value) { FParceiroIndicador = std::move(Value); }
  platform::Currency VlrMcpTot() const { return FVlrMcpTot; }
  void SetVlrMcpTot(platform::Currency Value) { FVlrMcpTot = Value; }
  const std::string& MarcaTransportadora() const { return FMarcaTransportadora; }
  void SetMarcaTransportadora(std::string Value) { FMarcaTransportadora = std::move(Value); }
  bool NecessitaSeparacao() const { return FNecessitaSeparacao; }
  void SetNecessitaSeparacao(bool Value) { FNecessitaSeparacao = Value; }
  const std::string& SerieInterna() const { return FSerieInterna; }
  void SetSerieInterna(std::string Value) { FSerieInterna = std::move(Value); }
  const std::string& ObservacaoOrc() const { return FObservacaoOrc; }
  void SetObservacaoOrc(std::string Value) { FObservacaoOrc = std::move(Value); }
  const std::string& ObservacaoVenda() const { return FObservacaoVenda; }
  void SetObservacaoVenda(std::string Value) { FObservacaoVenda = std::move(Value); }
  enums::TEnumSituacaoAprovacaoCredito SituacaoAprovacaoCredito() const { return FSituacaoAprovacaoCredito; }
  // Changes the status alone. The AprovacaoCredito record and DataAprovacao keep their earlier
  // contents, so code that approves or refuses credit has to bring all three into line.
  void SetSituacaoAprovacaoCredito(enums::TEnumSituacaoAprovacaoCredito Value) { FSituacaoAprovacaoCredito = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TAprovacaoCredito> AprovacaoCredito() const;
  void SetAprovacaoCredito(std::shared_ptr<TAprovacaoCredito> Value) { FAprovacaoCredito = std::move(Value); }
  platform::TDateTime DataAprovacao() const { return FDataAprovacao; }
  void SetDataAprovacao(platform::TDateTime Value) { FDataAprovacao = Value; }
  enums::TEnumAprovacaoOrcPeloCliente AprovacaoOrcPeloCliente() const { return FAprovacaoOrcPeloCliente; }
  // The customer's answer to the order, kept apart from the credit status above. One can be
  // approved while the other is still open, and neither setter looks at the other field.
  void SetAprovacaoOrcPeloCliente(enums::TEnumAprovacaoOrcPeloCliente Value) { FAprovacaoOrcPeloCliente = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TVendaPerdida> VendaPerdida() const;
  // Since reading VendaPerdida() makes an empty record, a non-null result does not show that a
  // lost sale was recorded. Look at the contents, such as a Codigo other than the starting 0, or
  // test the protected field before the first read.
  void SetVendaPerdida(std::shared_ptr<TVendaPerdida> Value) { FVendaPerdida = std::move(Value); }
  const std::string& ObservacaoVendaPerdida() const { return FObservacaoVendaPerdida; }
  void SetObservacaoVendaPerdida(std::string Value) { FObservacaoVendaPerdida = std::move(Value); }
  bool DavCriadoPelaTelaBonus() const { return FDavCriadoPelaTelaBonus; }
  void SetDavCriadoPelaTelaBonus(bool Value) { FDavCriadoPelaTelaBonus = Value; }
  bool PendenteEnvioEcommerce() const { return FPendenteEnvioEcommerce; }
  // Changing the e-commerce status or the tracking code does not raise this flag. Code that alters
  // something the shop has to hear about sets it itself, and whoever sends the change clears it.
  void SetPendenteEnvioEcommerce(bool Value) { FPendenteEnvioEcommerce = Value; }
  const std::string& CodigoRastreio() const { return FCodigoRastreio; }
  void SetCodigoRastreio(std::string Value) { FCodigoRastreio = std::move(Value); }
  enums::TEnumSituacaoEcommerce SituacaoEcommerce() const { return FSituacaoEcommerce; }
  // Overwrites the status without saving the earlier one to Old_SituacaoEcommerce and without
  // adding to LogStatusEcommerce. To detect or log the change, keep the old value before calling
  // this.
  void SetSituacaoEcommerce(enums::TEnumSituacaoEcommerce Value) { FSituacaoEcommerce = Value; }
  platform::TDateTime DataEnviadoParaCliente() const { return FDataEnviadoParaCliente; }
  void SetDataEnviadoParaCliente(platform::TDateTime Value) { FDataEnviadoParaCliente = Value; }
  int32_t CodigoServicoCorreios() const { return FCodigoServicoCorreios; }
  void SetCodigoServicoCorreios(int32_t Value) { FCodigoServicoCorreios = Value; }
  const std::string& PrazoEntregaEmDias() const { return FPrazoEntregaEmDias; }
  // The delivery time in days is held as text and is not checked. Code that adds it to a date must
  // convert it and handle an empty or non-numeric value.
  void SetPrazoEntregaEmDias(std::string Value) { FPrazoEntregaEmDias = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<TEquipamento> Equipamento() const;
  void SetEquipamento(std::shared_ptr<TEquipamento> Value) { FEquipamento = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<TTarefa> Tarefa() const;
  void SetTarefa(std::shared_ptr<TTarefa> Value) { FTarefa = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<TTransacao> Transacao() const;
  void SetTransacao(std::shared_ptr<TTransacao> Value) { FTransacao = std::move(Value); }
  // Unlike the getters that make a record on first read, this one returns what is held, null
  // included, so test it before use. The reference follows the field: after SetDocEmitido it shows
  // the new document. Copy the pointer to keep the old one.
  const std::shared_ptr<TDocEmitido>& DocEmitido() const { return FDocEmitido; }
  void SetDocEmitido(std::shared_ptr<TDocEmitido> Value) { FDocEmitido = std::move(Value); }
  void SetNumeroPedidoRE(std::string Value) { FNumeroPedidoRE = std::move(Value); }
  bool DestruirObjetoParceiro() const { return FDestruirObjetoParceiro; }
  // This flag and the three for the addresses are stored and handed back; no other accessor in
  // this class looks at them. The lifetime of the partner and the addresses follows from the
  // shared_ptr counts, so setting a flag frees nothing by itself.
  void SetDestruirObjetoParceiro(bool Value) { FDestruirObjetoParceiro = Value; }
  bool DestruirObjetoEnderecoCobranca() const { return FDestruirObjetoEnderecoCobranca; }
  void SetDestruirObjetoEnderecoCobranca(bool Value) { FDestruirObjetoEnderecoCobranca = Value; }
  bool DestruirObjetoEnderecoFatura() const { return FDestruirObjetoEnderecoFatura; }
  void SetDestruirObjetoEnderecoFatura(bool Value) { FDestruirObjetoEnderecoFatura = Value; }
  bool DestruirObjetoEnderecoEntrega() const { return FDestruirObjetoEnderecoEntrega; }
  void SetDestruirObjetoEnderecoEntrega(bool Value) { FDestruirObjetoEnderecoEntrega = Value; }
  const std::shared_ptr<core::TVexollList<TOrcamentoPagamento>>& Pagamentos() const { return FPagamentos; }
  void SetPagamentos(std::shared_ptr<core::TVexollList<TOrcamentoPagamento>> Value) { FPagamentos = std::move(Value); }
  const std::shared_ptr<core::TVexollList<TLogStatusEcommerce>>& LogStatusEcommerce() const { return FLogStatusEcommerce; }
  void SetLogStatusEcommerce(std::shared_ptr<core::TVexollList<TLogStatusEcommerce>> Value) { FLogStatusEcommerce = std::move(Value); }
  enums::TEnumSituacaoEcommerce Old_SituacaoEcommerce() const { return FOld_SituacaoEcommerce; }
  // Holds an earlier status for comparison with SituacaoEcommerce. It has to be set by hand, and
  // before the current status is overwritten. If the status goes from A to B, store A here first,
  // then set B; in the other order both fields would end up as B.
  void SetOld_SituacaoEcommerce(enums::TEnumSituacaoEcommerce Value) { FOld_SituacaoEcommerce = Value; }
  const std::string& MetodoEntrega() const { return FMetodoEntrega; }
  void SetMetodoEntrega(std::string Value) { FMetodoEntrega = std::move(Value); }
  const std::string& URLEntrega() const { return FURLEntrega; }
  void SetURLEntrega(std::string Value) { FURLEntrega = std::move(Value); }
  const std::string& SequenciaVenda() const { return FSequenciaVenda; }
  // FilialVenda and this sequence are two halves that are set one at a time. Between the two calls
  // the pair mixes an old and a new value, so finish both before passing the order on.
  void SetSequenciaVenda(std::string Value) { FSequenciaVenda = std::move(Value); }
  const std::string& FilialVenda() const { return FFilialVenda; }
  void SetFilialVenda(std::string Value) { FFilialVenda = std::move(Value); }
  enums::TEnumOrcamentoTipoPagamento TipoPagamentoTelevendas() const { return FTipoPagamentoTelevendas; }
  void SetTipoPagamentoTelevendas(enums::TEnumOrcamentoTipoPagamento Value) { FTipoPagamentoTelevendas = Value; }
  int32_t CodigoContaCorrente() const { return FCodigoContaCorrente; }
  void SetCodigoContaCorrente(int32_t Value) { FCodigoContaCorrente = Value; }
  const std::shared_ptr<ICupomDeDesconto>& CupomDesconto() const { return FCupomDesconto; }
  // The coupon is not made by reading it, so the getter can hand out null. Setting a coupon leaves
  // ValorDescAcresc and the total unchanged; applying the discount is up to the caller.
  void SetCupomDesconto(std::shared_ptr<ICupomDeDesconto> Value) { FCupomDesconto = std::move(Value); }
  const std::string& FilialRetirada() const { return FFilialRetirada; }
  void SetFilialRetirada(std::string Value) { FFilialRetirada = std::move(Value); }
  const std::string& NumeroPedidoCompraCliente() const { return FNumeroPedidoCompraCliente; }
  void SetNumeroPedidoCompraCliente(std::string Value) { FNumeroPedidoCompraCliente = std::move(Value); }
  const std::shared_ptr<core::TVexollList<TOrcamentoParcela>>& Parcelas() const { return FParcelas; }
  // Shares the given list. NumeroParcelas, ValorEntrada and ValorDemaisParcelas are not worked out
  // from it, so replacing the instalments means setting those fields as well.
  void SetParcelas(std::shared_ptr<core::TVexollList<TOrcamentoParcela>> Value) { FParcelas = std::move(Value); }
  const std::string& JsonOriginal() const { return FJsonOriginal; }
  // Text kept beside the fields, not a view of them. Setters do not update it, so after an edit it
  // still shows whatever was stored last, and the fields are what hold the current state.
  void SetJsonOriginal(std::string Value) { FJsonOriginal = std::move(Value); }
  enums::TEnumSistemaOrigem SistemaOrigem() const { return FSistemaOrigem; }
  void SetSistemaOrigem(enums::TEnumSistemaOrigem Value) { FSistemaOrigem = Value; }
  const std::shared_ptr<core::TVexollList<TUsuario>>& Vendedores() const { return FVendedores; }
  // Sharing applies here too: the list and the users in it stay common to the order and the
  // caller. An edit of a user made through this list is seen wherever the same TUsuario object is
  // held.
  void SetVendedores(std::shared_ptr<core::TVexollList<TUsuario>> Value) { FVendedores = std::move(Value); }
  const std::string& CodigoIdentificacao() const { return FCodigoIdentificacao; }
  void SetCodigoIdentificacao(std::string Value) { FCodigoIdentificacao = std::move(Value); }

 protected:
  // The Currency, TDateTime and string fields have no initialiser, so a new order gets whatever
  // their types give by default. Plain numbers, flags and enums have one written out, because
  // without it a default-constructed order would hold indeterminate values in them. Keep this up
  // when a field of such a type is added.
  platform::Currency FValorFrete;
  enums::TEnumTipoPedido FTipoPedido = enums::tpDAVNulo;
  std::string FFilial;
  std::shared_ptr<core::TVexollList<TOrcamentoItem>> FItens;
  platform::Currency FValorSeguro;
  std::string FNumeroPedido;
  std::string FCOOVendaDAV;
  // Mutable because its getter is const and yet stores the record it makes on first read. The
  // fields marked this way are the ones that can still be null before that read, so derived code
  // that uses the field directly must allow for null or go through the getter.
  mutable std::shared_ptr<TECF> FECFImpressao;
  // A new order starts as not valid, while an item and a change record start as valid. Code that
  // builds an order has to set the flag once the order is complete, if later steps depend on it.
  bool FRegistroValido = false;
  std::string FNumeroECFVendaDAV;
  std::shared_ptr<core::TVexollList<TOrcamentoAlteracao>> FAlteracoes;
  std::string FNumeroComanda;
  mutable std::shared_ptr<TTabelaDePrecos> FTabelaDePrecosOrc;
  // A new order starts open. Loading a stored order therefore has to set its status, or a closed
  // or cancelled one would look open.
  enums::TEnumSituacaoOrc FSituacaoOrc = enums::TEnumSituacaoOrc_EmAberto;
  platform::TDateTime FPedidoEm;
  platform::TDateTime FDataValidade;
  std::string FDocNfp;
  std::string FNumeroCOO;
  std::string FNumeroPedidoPaf;
  std::string FAssinaturaOrc;
  std::string FNomeClienteOrc;
  std::string FKmVeiculoCliente;
  mutable std::shared_ptr<TUsuarioID> FUsuarioIDOrc;
  int32_t FSigNat = 0;
  std::string FEmailClienteOrc;
  platform::TDateTime FAtualizadoEm;
  std::string FNumFoneClienteOrc;
  std::string FDDDFoneClienteOrc;
  mutable std::shared_ptr<TParceiro> FParceiroCliente;
  std::string FSeqNSU;
  bool FOrcImpresso = false;
  mutable std::shared_ptr<TUsuario> FUsuarioOrc;
  std::string FPlacaVeiculoCliente;
  int32_t FCodigoEmpresa = 0;
  std::string FFilialAlocada;
  mutable std::shared_ptr<TEndereco> FEnderecoEntrega;
  mutable std::shared_ptr<TEndereco> FEnderecoCobranca;
  mutable std::shared_ptr<TEndereco> FEnderecoFatura;
  platform::Currency FValorAdiantamento;
  platform::Currency FValorTotalOrc;
  platform::Currency FValorDescAcresc;
  platform::Currency FValorServicosAdicionais;
  platform::Currency FValorDemaisParcelas;
  int32_t FNumeroParcelas = 0;
  mutable std::shared_ptr<TFinanceiroDom> FFinanceiroDom;
  platform::Currency FValorEntrada;
  platform::Currency FValorJurosAbatimParcelas;
  platform::TDateTime FDataPrimeiroVencimento;
  platform::TDateTime FDataSegundoVencimento;
  mutable std::shared_ptr<TPlanoDePagamento> FPlanoDePagamento;
  platform::Currency FPesoBrutoOrc;
  // A new order starts as a bare estimate with no delivery chosen. The items carry a delivery type
  // of their own, of a different enum with a different start value, so the two have to be set
  // separately.
  enums::TEnumTipoEntrega FTipoEntrega = enums::tfApenasOrcamento;
  platform::TDateTime FDataPrevisaoEntrega;
  bool FFretePorContaDestinatario = false;
  platform::Currency FPesoBrutoEntrega;
  bool FReservaOrc = false;
  mutable std::shared_ptr<TPoliticaFrete> FPoliticaFrete;
  std::string FNumeroReserva;
  platform::Currency FPesoLiquidoOrc;
  bool FTelevendas = false;
  mutable std::shared_ptr<TVeiculo> FVeiculo;
  std::string FNumeracaoVolumesTransportadora;
  platform::Currency FPerLucroTot;
  platform::Currency FPerMcpTot;
  platform::Currency FVlrMcoTot;
  mutable std::shared_ptr<TUsuario> FUsuarioVendedor;
  platform::Currency FPerMcoTot;
  mutable std::shared_ptr<TParceiro> FParceiroTransportadora;
  std::string FQtdVolumesTransportadora;
  std::string FEspecieVolumesTransportadora;
  std::string FPlacaVeiculoTransportadora;
  platform::Currency FVlrLucroTot;
  mutable std::shared_ptr<TParceiro> FParceiroIndicador;
  platform::Currency FVlrMcpTot;
  std::string FMarcaTransportadora;
  bool FNecessitaSeparacao = false;
  std::string FSerieInterna;
  std::string FObservacaoOrc;
  std::string FObservacaoVenda;
  // Credit starts as under approval, not as approved. An order whose status was not set will
  // therefore not pass a test for approved credit.
  enums::TEnumSituacaoAprovacaoCredito FSituacaoAprovacaoCredito = enums::TEnumAprovacaoCredito_EmAprovacao;
  mutable std::shared_ptr<TAprovacaoCredito> FAprovacaoCredito;
  platform::TDateTime FDataAprovacao;
  enums::TEnumAprovacaoOrcPeloCliente FAprovacaoOrcPeloCliente = enums::TEnumAprovacaoOrcPeloCliente_EmAberto;
  mutable std::shared_ptr<TVendaPerdida> FVendaPerdida;
  std::string FObservacaoVendaPerdida;
  bool FDavCriadoPelaTelaBonus = false;
  bool FPendenteEnvioEcommerce = false;
  std::string FCodigoRastreio;
  enums::TEnumSituacaoEcommerce FSituacaoEcommerce = enums::TEnumSituacaoEcommerce_Nulo;
  platform::TDateTime FDataEnviadoParaCliente;
  int32_t FCodigoServicoCorreios = 0;
  std::string FPrazoEntregaEmDias;
  mutable std::shared_ptr<TEquipamento> FEquipamento;
  mutable std::shared_ptr<TTarefa> FTarefa;
  mutable std::shared_ptr<TTransacao> FTransacao;
  // Not mutable, in contrast to the records made on first read: the const getter hands this
  // pointer out and cannot fill it.
  std::shared_ptr<TDocEmitido> FDocEmitido;
  std::string FNumeroPedidoRE;
  // The four flags of this group start as true, whereas the similar FDestruirObjetos of an item
  // starts as false. Do not carry the default of one class over to the other.
  bool FDestruirObjetoParceiro = true;
  bool FDestruirObjetoEnderecoCobranca = true;
  bool FDestruirObjetoEnderecoFatura = true;
  bool FDestruirObjetoEnderecoEntrega = true;
  std::shared_ptr<core::TVexollList<TOrcamentoPagamento>> FPagamentos;
  std::shared_ptr<core::TVexollList<TLogStatusEcommerce>> FLogStatusEcommerce;
  // The empty braces give the enumerator with value zero, whichever that is, while
  // FSituacaoEcommerce names its start value. Comparing the two on a new order tells nothing about
  // a change unless the old status was set first.
  enums::TEnumSituacaoEcommerce FOld_SituacaoEcommerce = {};
  std::string FMetodoEntrega;
  std::string FURLEntrega;
  std::string FSequenciaVenda;
  std::string FFilialVenda;
  enums::TEnumOrcamentoTipoPagamento FTipoPagamentoTelevendas = {};
  int32_t FCodigoContaCorrente = 0;
  std::shared_ptr<ICupomDeDesconto> FCupomDesconto;
  std::string FFilialRetirada;
  std::string FNumeroPedidoCompraCliente;
  std::shared_ptr<core::TVexollList<TOrcamentoParcela>> FParcelas;
  std::string FJsonOriginal;
  // Also starts at the zero value of its enum and not at a named one. Set it when the order is
  // created, since code that reads it cannot tell an unset origin from the enumerator that has the
  // value zero.
  enums::TEnumSistemaOrigem FSistemaOrigem = {};
  std::shared_ptr<core::TVexollList<TUsuario>> FVendedores;
  std::string FCodigoIdentificacao;
};

// Base for an order line. Amounts, taxes, quantities and states are stored separately, and no
// setter recomputes another field, so a change of price or quantity has to be followed by setting
// the totals and tax values that depend on it. A copy shares the product, stock, batch and other
// linked records, and also keeps the weak link to the original order.
class TOrcamentoItemCampos {
 public:
  // Makes the records and lists held from the start.
  TOrcamentoItemCampos();
  platform::Currency vUnitario() const { return FVUnitario; }
  // Keeps the price as passed so that small unit prices do not lose digits before they are
  // multiplied. With 1.2345 and a quantity of 3 the product is 3.7035; rounding the price to 1.23
  // first would give 3.69.
  void SetvUnitario(platform::Currency Value) { FVUnitario = Value; }
  int32_t NumeroItem() const { return FNumeroItem; }
  void SetNumeroItem(int32_t Value) { FNumeroItem = Value; }
  platform::Currency vTotal() const { return FVTotal; }
  // The line total is rounded here, after the multiplication: 3.7035 is kept as 3.70. Order totals
  // should be summed from these rounded values if they have to match the lines that are shown.
  void SetvTotal(platform::Currency Value) { FVTotal = ArredondaMoeda(Value, 2); }
  platform::Currency QtdItem() const { return FQtdItem; }
  // Quantities are stored without rounding, which allows fractions such as 1.255 for goods sold by
  // weight or length. CasasDecimaisQuantidade is not consulted here; a caller that wants that
  // precision rounds first.
  void SetQtdItem(platform::Currency Value) { FQtdItem = Value; }
  platform::Currency QtdEntregue() const { return FQtdEntregue; }
  // No check against QtdItem: a delivered quantity above the ordered one, or below zero, is stored
  // as it comes. The caller keeps the limits.
  void SetQtdEntregue(platform::Currency Value) { FQtdEntregue = Value; }
  int32_t OrdemItem() const { return FOrdemItem; }
  void SetOrdemItem(int32_t Value) { FOrdemItem = Value; }
  platform::Currency vTotalSemDesc() const { return FvTotalSemDesc; }
  // A total of its own, not derived from vTotal and DescAcresc. After a new discount, set the
  // totals that change; this one is left as it was, so the amount before the discount is still
  // known.
  void SetvTotalSemDesc(platform::Currency Value) { FvTotalSemDesc = ArredondaMoeda(Value, 2); }
  enums::TEnumSituacaoSeparacaoOrc SituacaoSeparacao() const { return FSituacaoSeparacao; }
  void SetSituacaoSeparacao(enums::TEnumSituacaoSeparacaoOrc Value) { FSituacaoSeparacao = Value; }
  enums::TEnumSituacaoItemOrc SituacaoItemOrcamento() const { return FSituacaoItemOrcamento; }
  // Changes the item's state and leaves SituacaoItemOrcamentoPAF alone, although both use the same
  // enum. When an item is cancelled, decide for each of the two whether it should follow.
  void SetSituacaoItemOrcamento(enums::TEnumSituacaoItemOrc Value) { FSituacaoItemOrcamento = Value; }
  bool Encomendado() const { return FEncomendado; }
  void SetEncomendado(bool Value) { FEncomendado = Value; }
  platform::Currency VlrIsencaoICMS() const { return FVlrIsencaoICMS; }
  void SetVlrIsencaoICMS(platform::Currency Value) { FVlrIsencaoICMS = ArredondaMoeda(Value, 2); }
  // Made empty by the first read and kept.
  std::shared_ptr<TProdutoServico> ProdutoServico() const;
  void SetProdutoServico(std::shared_ptr<TProdutoServico> Value) { FProdutoServico = std::move(Value); }
  platform::Currency VlrCSLL() const { return FVlrCSLL; }
  void SetVlrCSLL(platform::Currency Value) { FVlrCSLL = ArredondaMoeda(Value, 2); }
  platform::Currency QtdOrigem() const { return FQtdOrigem; }
  void SetQtdOrigem(platform::Currency Value) { FQtdOrigem = Value; }
  platform::Currency VlrSeguro() const { return FVlrSeguro; }
  void SetVlrSeguro(platform::Currency Value) { FVlrSeguro = ArredondaMoeda(Value, 2); }
  platform::Currency PercIPI() const { return FPercIPI; }
  // Rounds this rate to two places, which SetPercICMS and SetPercST do not do: 6.1234 becomes 6.12
  // here and stays 6.1234 there. A tax recomputed from the stored rate can thus differ slightly
  // from one worked out before the set.
  void SetPercIPI(platform::Currency Value) { FPercIPI = ArredondaMoeda(Value, 2); }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(std::string Value) { FObservacao = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<TEquipamento> Equipamento() const;
  void SetEquipamento(std::shared_ptr<TEquipamento> Value) { FEquipamento = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<TECF> ECFVenda() const;
  void SetECFVenda(std::shared_ptr<TECF> Value) { FECFVenda = std::move(Value); }
  const std::string& Assinatura() const { return FAssinatura; }
  void SetAssinatura(std::string Value) { FAssinatura = std::move(Value); }
  enums::TEnumTipoEntregaItemOrc TipoEntrega() const { return FTipoEntrega; }
  void SetTipoEntrega(enums::TEnumTipoEntregaItemOrc Value) { FTipoEntrega = Value; }
  platform::Currency RedBaseICMSST() const { return FRedBaseICMSST; }
  // Kept unrounded, like RedBaseICMS. A reduction such as 33.3333 has to keep its digits: on a
  // base of 100000.00 it takes off 33333.30, while 33.33 would take off 33330.00.
  void SetRedBaseICMSST(platform::Currency Value) { FRedBaseICMSST = Value; }
  platform::TDateTime DataEntrega() const { return FDataEntrega; }
  void SetDataEntrega(platform::TDateTime Value) { FDataEntrega = Value; }
  platform::Currency VlrComissao() const { return FVlrComissao; }
  void SetVlrComissao(platform::Currency Value) { FVlrComissao = ArredondaMoeda(Value, 2); }
  const std::string& Dummy() const { return FDummy; }
  void SetDummy(std::string Value) { FDummy = std::move(Value); }
  platform::Currency VlrPIS() const { return FVlrPIS; }
  // Value and base of PIS are rounded and stored independently, and the same pattern holds for
  // COFINS, ST, IPI and ICMS. Setting a base does not recompute the tax, so a caller that changes
  // a base sets the value too.
  void SetVlrPIS(platform::Currency Value) { FVlrPIS = ArredondaMoeda(Value, 2); }
  platform::Currency BasePIS() const { return FBasePIS; }
  void SetBasePIS(platform::Currency Value) { FBasePIS = ArredondaMoeda(Value, 2); }
  // Made empty by the first read and kept.
  std::shared_ptr<TUsuarioID> UsuarioID() const;
  void SetUsuarioID(std::shared_ptr<TUsuarioID> Value) { FUsuarioID = std::move(Value); }
  const std::string& FilialReserva() const { return FFilialReserva; }
  void SetFilialReserva(std::string Value) { FFilialReserva = std::move(Value); }
  platform::Currency VlrCOFINS() const { return FVlrCOFINS; }
  void SetVlrCOFINS(platform::Currency Value) { FVlrCOFINS = ArredondaMoeda(Value, 2); }
  platform::Currency BaseCOFINS() const { return FBaseCOFINS; }
  void SetBaseCOFINS(platform::Currency Value) { FBaseCOFINS = ArredondaMoeda(Value, 2); }
  // Made empty by the first read and kept.
  std::shared_ptr<TListaPresenteItem> ItemListaPresente() const;
  void SetItemListaPresente(std::shared_ptr<TListaPresenteItem> Value) { FItemListaPresente = std::move(Value); }
  platform::Currency VlrICMSIsento() const { return FVlrICMSIsento; }
  void SetVlrICMSIsento(platform::Currency Value) { FVlrICMSIsento = ArredondaMoeda(Value, 2); }
  platform::Currency PercLucro() const { return FPercLucro; }
  // The percentage keeps its digits while VlrLucro is rounded: 12.3412 stays here, and an amount
  // of 2.3412 becomes 2.34 there. Do not expect one to reproduce the other exactly.
  void SetPercLucro(platform::Currency Value) { FPercLucro = Value; }
  platform::Currency VlrST() const { return FVlrST; }
  void SetVlrST(platform::Currency Value) { FVlrST = ArredondaMoeda(Value, 2); }
  platform::Currency BaseST() const { return FBaseST; }
  void SetBaseST(platform::Currency Value) { FBaseST = ArredondaMoeda(Value, 2); }
  platform::Currency VlrMargemContribOrc() const { return FVlrMargemContribOrc; }
  // Stored as passed although it is an amount, as is VlrMargemContribPro. Code that adds these
  // margins up works on unrounded figures and rounds the result.
  void SetVlrMargemContribOrc(platform::Currency Value) { FVlrMargemContribOrc = Value; }
  platform::Currency PercMargemContribPro() const { return FPercMargemContribPro; }
  void SetPercMargemContribPro(platform::Currency Value) { FPercMargemContribPro = Value; }
  platform::Currency VlrDespOperFixa() const { return FVlrDespOperFixa; }
  void SetVlrDespOperFixa(platform::Currency Value) { FVlrDespOperFixa = ArredondaMoeda(Value, 2); }
  bool Concluido() const { return FConcluido; }
  void SetConcluido(bool Value) { FConcluido = Value; }
  enums::TEnumTipoPagamentoItemOrc TipoPagamento() const { return FTipoPagamento; }
  void SetTipoPagamento(enums::TEnumTipoPagamentoItemOrc Value) { FTipoPagamento = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TEstoque> Estoque() const;
  // Attaching a stock record neither changes its balance nor sets FilialReserva. The object is
  // shared, so another item that holds the same one sees its changes.
  void SetEstoque(std::shared_ptr<TEstoque> Value) { FEstoque = std::move(Value); }
  platform::Currency PercICMS() const { return FPercICMS; }
  void SetPercICMS(platform::Currency Value) { FPercICMS = Value; }
  platform::Currency MVAVenda() const { return FMVAVenda; }
  void SetMVAVenda(platform::Currency Value) { FMVAVenda = Value; }
  platform::Currency VlrFreteOriginal() const { return FVlrFreteOriginal; }
  // Kept apart from VlrFrete so that the first amount is still known after the freight is changed.
  // Neither setter writes the other field; store this one before altering VlrFrete.
  void SetVlrFreteOriginal(platform::Currency Value) { FVlrFreteOriginal = ArredondaMoeda(Value, 2); }
  platform::Currency VlrIPIFrete() const { return FVlrIPIFrete; }
  void SetVlrIPIFrete(platform::Currency Value) { FVlrIPIFrete = ArredondaMoeda(Value, 2); }
  platform::Currency SubsidioTabelaFrete() const { return FSubsidioTabelaFrete; }
  void SetSubsidioTabelaFrete(platform::Currency Value) { FSubsidioTabelaFrete = ArredondaMoeda(Value, 2); }
  platform::Currency VlrDescAcrescRateado() const { return FVlrDescAcrescRateado; }
  // A share is rounded on its own, so the shares may not add up to the whole. If 10.00 is split
  // over three items, 3.3333 is kept as 3.33 three times, which makes 9.99. Whoever splits the
  // amount has to put the missing 0.01 on one of the items.
  void SetVlrDescAcrescRateado(platform::Currency Value) { FVlrDescAcrescRateado = ArredondaMoeda(Value, 2); }
  platform::Currency RedBaseICMS() const { return FRedBaseICMS; }
  void SetRedBaseICMS(platform::Currency Value) { FRedBaseICMS = Value; }
  int32_t NumeroItemPAF() const { return FNumeroItemPAF; }
  void SetNumeroItemPAF(int32_t Value) { FNumeroItemPAF = Value; }
  enums::TEnumTipoDetalheItemOrc TipoDetalhe() const { return FTipoDetalhe; }
  void SetTipoDetalhe(enums::TEnumTipoDetalheItemOrc Value) { FTipoDetalhe = Value; }
  platform::Currency VlrIRRF() const { return FVlrIRRF; }
  void SetVlrIRRF(platform::Currency Value) { FVlrIRRF = ArredondaMoeda(Value, 2); }
  platform::Currency VlrFrete() const { return FVlrFrete; }
  void SetVlrFrete(platform::Currency Value) { FVlrFrete = ArredondaMoeda(Value, 2); }
  platform::Currency DescAcresc() const { return FDescAcresc; }
  // The item's own discount or surcharge, separate from its share of the order's in
  // VlrDescAcrescRateado. Nothing here adds the two or checks the sign.
  void SetDescAcresc(platform::Currency Value) { FDescAcresc = ArredondaMoeda(Value, 2); }
  const std::string& COOVenda() const { return FCOOVenda; }
  void SetCOOVenda(std::string Value) { FCOOVenda = std::move(Value); }
  platform::Currency VlrIPI() const { return FVlrIPI; }
  void SetVlrIPI(platform::Currency Value) { FVlrIPI = ArredondaMoeda(Value, 2); }
  platform::Currency BaseIPI() const { return FBaseIPI; }
  void SetBaseIPI(platform::Currency Value) { FBaseIPI = ArredondaMoeda(Value, 2); }
  enums::TEnumRegraTipoTributacao TipoTributacao() const { return FTipoTributacao; }
  void SetTipoTributacao(enums::TEnumRegraTipoTributacao Value) { FTipoTributacao = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TLote> Lote() const;
  void SetLote(std::shared_ptr<TLote> Value) { FLote = std::move(Value); }
  platform::TDateTime DataInclusao() const { return FDataInclusao; }
  void SetDataInclusao(platform::TDateTime Value) { FDataInclusao = Value; }
  enums::TEnumMontagemItemOrc Montagem() const { return FMontagem; }
  void SetMontagem(enums::TEnumMontagemItemOrc Value) { FMontagem = Value; }
  platform::TDateTime AtualizadoEm() const { return FAtualizadoEm; }
  void SetAtualizadoEm(platform::TDateTime Value) { FAtualizadoEm = Value; }
  enums::TEnumPromocaoItemOrc Promocao() const { return FPromocao; }
  void SetPromocao(enums::TEnumPromocaoItemOrc Value) { FPromocao = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TAmbiente> Ambiente() const;
  void SetAmbiente(std::shared_ptr<TAmbiente> Value) { FAmbiente = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<TParceiro> Fornecedor() const;
  void SetFornecedor(std::shared_ptr<TParceiro> Value) { FFornecedor = std::move(Value); }
  platform::Currency VlrSTCompra() const { return FVlrSTCompra; }
  // The purchase-side ST value and base are stored unrounded, while VlrST and BaseST on the sales
  // side are rounded to two places. Round before comparing one side with the other, or equal
  // amounts may seem to differ.
  void SetVlrSTCompra(platform::Currency Value) { FVlrSTCompra = Value; }
  platform::Currency BaseSTCompra() const { return FBaseSTCompra; }
  void SetBaseSTCompra(platform::Currency Value) { FBaseSTCompra = Value; }
  const std::string& NumeroExterno() const { return FNumeroExterno; }
  void SetNumeroExterno(std::string Value) { FNumeroExterno = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<TResultadoOS> Resultado() const;
  void SetResultado(std::shared_ptr<TResultadoOS> Value) { FResultado = std::move(Value); }
  bool ProdutoSugerido() const { return FProdutoSugerido; }
  void SetProdutoSugerido(bool Value) { FProdutoSugerido = Value; }
  enums::TEnumSituacaoItemOrc SituacaoItemOrcamentoPAF() const { return FSituacaoItemOrcamentoPAF; }
  void SetSituacaoItemOrcamentoPAF(enums::TEnumSituacaoItemOrc Value) { FSituacaoItemOrcamentoPAF = Value; }
  platform::Currency PercST() const { return FPercST; }
  void SetPercST(platform::Currency Value) { FPercST = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TUsuario> Usuario() const;
  void SetUsuario(std::shared_ptr<TUsuario> Value) { FUsuario = std::move(Value); }
  platform::Currency PercDespOperFixa() const { return FPercDespOperFixa; }
  void SetPercDespOperFixa(platform::Currency Value) { FPercDespOperFixa = Value; }
  platform::Currency VlrSubsidioFrete() const { return FVlrSubsidioFrete; }
  void SetVlrSubsidioFrete(platform::Currency Value) { FVlrSubsidioFrete = ArredondaMoeda(Value, 2); }
  // Made empty by the first read and kept.
  std::shared_ptr<TTerminal> Terminal() const;
  void SetTerminal(std::shared_ptr<TTerminal> Value) { FTerminal = std::move(Value); }
  platform::Currency CustoMarkup() const { return FCustoMarkup; }
  void SetCustoMarkup(platform::Currency Value) { FCustoMarkup = ArredondaMoeda(Value, 2); }
  platform::Currency VlrLucro() const { return FVlrLucro; }
  void SetVlrLucro(platform::Currency Value) { FVlrLucro = ArredondaMoeda(Value, 2); }
  platform::Currency VlrAbatimentoLote() const { return FVlrAbatimentoLote; }
  void SetVlrAbatimentoLote(platform::Currency Value) { FVlrAbatimentoLote = ArredondaMoeda(Value, 2); }
  // Made empty by the first read and kept.
  std::shared_ptr<TEndereco> Endereco() const;
  void SetEndereco(std::shared_ptr<TEndereco> Value) { FEndereco = std::move(Value); }
  platform::Currency VlrMargemContribPro() const { return FVlrMargemContribPro; }
  void SetVlrMargemContribPro(platform::Currency Value) { FVlrMargemContribPro = Value; }
  platform::Currency VlrDespesaOperacional() const { return FVlrDespesaOperacional; }
  void SetVlrDespesaOperacional(platform::Currency Value) { FVlrDespesaOperacional = ArredondaMoeda(Value, 2); }
  platform::Currency CustoProduto() const { return FCustoProduto; }
  // Cost keeps the digits it is given, in contrast to CustoMarkup, which is rounded. Multiply by
  // the quantity first and round the result, for the same reason as with the unit price.
  void SetCustoProduto(platform::Currency Value) { FCustoProduto = Value; }
  platform::Currency VlrICMS() const { return FVlrICMS; }
  void SetVlrICMS(platform::Currency Value) { FVlrICMS = ArredondaMoeda(Value, 2); }
  platform::Currency BaseICMS() const { return FBaseICMS; }
  void SetBaseICMS(platform::Currency Value) { FBaseICMS = ArredondaMoeda(Value, 2); }
  platform::Currency PercMargemContribOrc() const { return FPercMargemContribOrc; }
  void SetPercMargemContribOrc(platform::Currency Value) { FPercMargemContribOrc = Value; }
  enums::TEnumTipoOperacaoDAO TipoOperacao() const { return FTipoOperacao; }
  // No other setter changes this, so editing an item does not mark it as updated. Whoever loads or
  // edits an item has to set the operation that is meant for it.
  void SetTipoOperacao(enums::TEnumTipoOperacaoDAO Value) { FTipoOperacao = Value; }
  bool DestruirObjetos() const { return FDestruirObjetos; }
  void SetDestruirObjetos(bool Value) { FDestruirObjetos = Value; }
  bool CriaObjetosVinculados() const { return FCriaObjetosVinculados; }
  // Stored for other code to act on. The getters above that make a record on first read are const
  // members without a word here about this flag, so do not rely on it alone to keep linked records
  // from being created.
  void SetCriaObjetosVinculados(bool Value) { FCriaObjetosVinculados = Value; }
  enums::TEnumPeriodoEntrega PeriodoEntrega() const { return FPeriodoEntrega; }
  void SetPeriodoEntrega(enums::TEnumPeriodoEntrega Value) { FPeriodoEntrega = Value; }
  int32_t CasasDecimaisValor() const { return FCasasDecimaisValor; }
  // A setting, not an action: changing it does not round amounts already stored, and the setters
  // here pass a fixed 2 to ArredondaMoeda whatever this holds. Setting 3 does not make vTotal keep
  // a third place.
  void SetCasasDecimaisValor(int32_t Value) { FCasasDecimaisValor = Value; }
  int32_t CasasDecimaisQuantidade() const { return FCasasDecimaisQuantidade; }
  void SetCasasDecimaisQuantidade(int32_t Value) { FCasasDecimaisQuantidade = Value; }
  bool RegistroValido() const { return FRegistroValido; }
  void SetRegistroValido(bool Value) { FRegistroValido = Value; }
  const std::shared_ptr<TDocEmitido>& DocEmitidoItemVenda() const { return FDocEmitidoItemVenda; }
  void SetDocEmitidoItemVenda(std::shared_ptr<TDocEmitido> Value) { FDocEmitidoItemVenda = std::move(Value); }
  const std::shared_ptr<TOrcamento>& OrcamentoOrigem() const { return FOrcamentoOrigem; }
  // This link shares ownership. An item that named its own containing order here would keep that
  // order alive through the order's item list, and neither would be freed; use it for another
  // order, or clear it before letting go. OrcamentoServicoVinculado follows the same rule.
  void SetOrcamentoOrigem(std::shared_ptr<TOrcamento> Value) { FOrcamentoOrigem = std::move(Value); }
  const std::shared_ptr<TOrcamento>& OrcamentoServicoVinculado() const { return FOrcamentoServicoVinculado; }
  void SetOrcamentoServicoVinculado(std::shared_ptr<TOrcamento> Value) { FOrcamentoServicoVinculado = std::move(Value); }
  bool CobertoPelaGarantia() const { return FCobertoPelaGarantia; }
  void SetCobertoPelaGarantia(bool Value) { FCobertoPelaGarantia = Value; }
  enums::TEnumOrigemRequisicaoExterna OrigemRequisicaoExterna() const { return FOrigemRequisicaoExterna; }
  void SetOrigemRequisicaoExterna(enums::TEnumOrigemRequisicaoExterna Value) { FOrigemRequisicaoExterna = Value; }
  const std::string& ContadorRequisicaoExterna() const { return FContadorRequisicaoExterna; }
  void SetContadorRequisicaoExterna(std::string Value) { FContadorRequisicaoExterna = std::move(Value); }
  platform::Currency QtdSeparada() const { return FQtdSeparada; }
  void SetQtdSeparada(platform::Currency Value) { FQtdSeparada = Value; }
  platform::Currency QtdFaltas() const { return FQtdFaltas; }
  // QtdSeparada, QtdFaltas and QtdSeparar are stored apart. If 10 are to be picked and 7 are
  // found, the caller writes the 7 and the 3; no setter subtracts one from another.
  void SetQtdFaltas(platform::Currency Value) { FQtdFaltas = Value; }
  platform::Currency QtdSeparar() const { return FQtdSeparar; }
  void SetQtdSeparar(platform::Currency Value) { FQtdSeparar = Value; }
  enums::TEnumSituacaoSeparacao SituacaoSeparacaoIVO() const { return FSituacaoSeparacaoIVO; }
  // A different enum type from SituacaoSeparacao, with its own values. Updating one picking status
  // leaves the other as it is, and their numeric values should not be compared.
  void SetSituacaoSeparacaoIVO(enums::TEnumSituacaoSeparacao Value) { FSituacaoSeparacaoIVO = Value; }
  const std::shared_ptr<core::TVexollList<ICampanhaDeDescontoDocumentoItemCampanha>>& ItensCampanha() const { return FItensCampanha; }
  // Shares the given list of campaign entries. Replacing it does not alter DescAcresc or the
  // totals, so a discount that came from the old entries stays in the amounts until the caller
  // sets them again.
  void SetItensCampanha(std::shared_ptr<core::TVexollList<ICampanhaDeDescontoDocumentoItemCampanha>> Value) { FItensCampanha = std::move(Value); }
  const std::string& NumeroPedidoCompraCliente() const { return FNumeroPedidoCompraCliente; }
  void SetNumeroPedidoCompraCliente(std::string Value) { FNumeroPedidoCompraCliente = std::move(Value); }
  int32_t ItemPedidoCompraCliente() const { return FItemPedidoCompraCliente; }
  // Line number within the customer's purchase order, and so of use together with
  // NumeroPedidoCompraCliente. It starts at 0 and is not taken from NumeroItem.
  void SetItemPedidoCompraCliente(int32_t Value) { FItemPedidoCompraCliente = Value; }
  platform::Currency AliquotaINSS() const { return FAliquotaINSS; }
  // Rates of INSS, ISS and IRRF in this group are rounded to two places like amounts. A rate of
  // 2.7925 is kept as 2.79, which on a base of 10000.00 gives 279.00 and not 279.25. Compute the
  // tax from the full rate before storing it if those digits matter.
  void SetAliquotaINSS(platform::Currency Value) { FAliquotaINSS = ArredondaMoeda(Value, 2); }
  platform::Currency BaseINSS() const { return FBaseINSS; }
  void SetBaseINSS(platform::Currency Value) { FBaseINSS = ArredondaMoeda(Value, 2); }
  platform::Currency ValorINSS() const { return FValorINSS; }
  void SetValorINSS(platform::Currency Value) { FValorINSS = ArredondaMoeda(Value, 2); }
  platform::Currency AliquotaISS() const { return FAliquotaISS; }
  void SetAliquotaISS(platform::Currency Value) { FAliquotaISS = ArredondaMoeda(Value, 2); }
  enums::TEnumSitTributISSQN SituacaoISS() const { return FSituacaoISS; }
  void SetSituacaoISS(enums::TEnumSitTributISSQN Value) { FSituacaoISS = Value; }
  platform::Currency BaseISS() const { return FBaseISS; }
  void SetBaseISS(platform::Currency Value) { FBaseISS = ArredondaMoeda(Value, 2); }
  platform::Currency ValorISSRetido() const { return FValorISSRetido; }
  // The withheld ISS is independent of ValorISS and SituacaoISS. Changing the tax status does not
  // clear it, so an item that is no longer subject to withholding needs an explicit zero.
  void SetValorISSRetido(platform::Currency Value) { FValorISSRetido = ArredondaMoeda(Value, 2); }
  platform::Currency AliquotaReducaoISS() const { return FAliquotaReducaoISS; }
  void SetAliquotaReducaoISS(platform::Currency Value) { FAliquotaReducaoISS = ArredondaMoeda(Value, 2); }
  platform::Currency ValorISS() const { return FValorISS; }
  void SetValorISS(platform::Currency Value) { FValorISS = ArredondaMoeda(Value, 2); }
  int64_t MunicipioIncidencia() const { return FMunicipioIncidencia; }
  void SetMunicipioIncidencia(int64_t Value) { FMunicipioIncidencia = Value; }
  platform::Currency AliquotaDeducaoISS() const { return FAliquotaDeducaoISS; }
  void SetAliquotaDeducaoISS(platform::Currency Value) { FAliquotaDeducaoISS = ArredondaMoeda(Value, 2); }
  platform::Currency ValorDeducaoBaseISS() const { return FValorDeducaoBaseISS; }
  // Setting the deduction leaves BaseISS as it is. The order of work is up to the caller: find the
  // deduction, take it from the base, set the base, then set the tax that follows from it.
  void SetValorDeducaoBaseISS(platform::Currency Value) { FValorDeducaoBaseISS = ArredondaMoeda(Value, 2); }
  platform::Currency AliquotaIRRFISS() const { return FAliquotaIRRFISS; }
  void SetAliquotaIRRFISS(platform::Currency Value) { FAliquotaIRRFISS = ArredondaMoeda(Value, 2); }
  platform::Currency BaseIRRFISS() const { return FBaseIRRFISS; }
  void SetBaseIRRFISS(platform::Currency Value) { FBaseIRRFISS = ArredondaMoeda(Value, 2); }
  platform::Currency ValorIRRFISS() const { return FValorIRRFISS; }
  void SetValorIRRFISS(platform::Currency Value) { FValorIRRFISS = ArredondaMoeda(Value, 2); }
  platform::Currency AliquotaIRRF() const { return FAliquotaIRRF; }
  // Distinct from AliquotaIRRFISS, just as VlrIRRF is distinct from ValorIRRFISS. Pair each rate
  // with the value of its own group.
  void SetAliquotaIRRF(platform::Currency Value) { FAliquotaIRRF = ArredondaMoeda(Value, 2); }

 protected:
  platform::Currency FVUnitario;
  int32_t FNumeroItem = 0;
  platform::Currency FVTotal;
  platform::Currency FQtdItem;
  platform::Currency FQtdEntregue;
  int32_t FOrdemItem = 0;
  // Mind the spelling: this field has a small v after the F, while FVUnitario and FVTotal have a
  // capital one. Derived code must use the exact names.
  platform::Currency FvTotalSemDesc;
  // Weak, because the order owns the item through its list and a strong link back would keep both
  // alive for good. Lock it before use and handle null, which is the result when the order is gone
  // or was not set. It is typed as the general TVexollObject, so using it as an order takes a
  // cast. No accessor for it is declared in this class.
  std::weak_ptr<core::TVexollObject> FOrcamento;
  enums::TEnumSituacaoSeparacaoOrc FSituacaoSeparacao = enums::ssNulo;
  enums::TEnumSituacaoItemOrc FSituacaoItemOrcamento = enums::soEmAberto;
  bool FEncomendado = false;
  platform::Currency FVlrIsencaoICMS;
  mutable std::shared_ptr<TProdutoServico> FProdutoServico;
  platform::Currency FVlrCSLL;
  platform::Currency FQtdOrigem;
  platform::Currency FVlrSeguro;
  platform::Currency FPercIPI;
  std::string FObservacao;
  mutable std::shared_ptr<TEquipamento> FEquipamento;
  mutable std::shared_ptr<TECF> FECFVenda;
  std::string FAssinatura;
  enums::TEnumTipoEntregaItemOrc FTipoEntrega = enums::teClienteLeva;
  platform::Currency FRedBaseICMSST;
  platform::TDateTime FDataEntrega;
  platform::Currency FVlrComissao;
  std::string FDummy;
  platform::Currency FVlrPIS;
  platform::Currency FBasePIS;
  mutable std::shared_ptr<TUsuarioID> FUsuarioID;
  std::string FFilialReserva;
  platform::Currency FVlrCOFINS;
  platform::Currency FBaseCOFINS;
  mutable std::shared_ptr<TListaPresenteItem> FItemListaPresente;
  platform::Currency FVlrICMSIsento;
  platform::Currency FPercLucro;
  platform::Currency FVlrST;
  platform::Currency FBaseST;
  // Shares ownership of another item and has no accessor in this class. Two items that hold each
  // other through this field or FOrigem would form a cycle and not be freed, so let the link run
  // one way or reset it when the items are dropped.
  std::shared_ptr<TOrcamentoItem> FServicoVinculado;
  platform::Currency FVlrMargemContribOrc;
  platform::Currency FPercMargemContribPro;
  platform::Currency FVlrDespOperFixa;
  bool FConcluido = false;
  enums::TEnumTipoPagamentoItemOrc FTipoPagamento = enums::tpNulo;
  mutable std::shared_ptr<TEstoque> FEstoque;
  platform::Currency FPercICMS;
  platform::Currency FMVAVenda;
  platform::Currency FVlrFreteOriginal;
  platform::Currency FVlrIPIFrete;
  platform::Currency FSubsidioTabelaFrete;
  platform::Currency FVlrDescAcrescRateado;
  platform::Currency FRedBaseICMS;
  int32_t FNumeroItemPAF = 0;
  enums::TEnumTipoDetalheItemOrc FTipoDetalhe = enums::tdNulo;
  platform::Currency FVlrIRRF;
  platform::Currency FVlrFrete;
  platform::Currency FDescAcresc;
  std::string FCOOVenda;
  platform::Currency FVlrIPI;
  platform::Currency FBaseIPI;
  enums::TEnumRegraTipoTributacao FTipoTributacao = enums::TEnumRegraTipoTributacao_Tributado;
  mutable std::shared_ptr<TLote> FLote;
  platform::TDateTime FDataInclusao;
  enums::TEnumMontagemItemOrc FMontagem = enums::moNenhuma;
  platform::TDateTime FAtualizadoEm;
  enums::TEnumPromocaoItemOrc FPromocao = enums::poNaoPromocional;
  mutable std::shared_ptr<TAmbiente> FAmbiente;
  mutable std::shared_ptr<TParceiro> FFornecedor;
  // The issued document's line, reachable for derived code alone. It is not mutable, so a const
  // member cannot create it on demand, and code that uses it must allow for null.
  std::shared_ptr<TDocEmitidoItem> FItemVenda;
  platform::Currency FVlrSTCompra;
  platform::Currency FBaseSTCompra;
  std::string FNumeroExterno;
  mutable std::shared_ptr<TResultadoOS> FResultado;
  bool FProdutoSugerido = false;
  enums::TEnumSituacaoItemOrc FSituacaoItemOrcamentoPAF = enums::soEmAberto;
  platform::Currency FPercST;
  mutable std::shared_ptr<TUsuario> FUsuario;
  platform::Currency FPercDespOperFixa;
  platform::Currency FVlrSubsidioFrete;
  mutable std::shared_ptr<TTerminal> FTerminal;
  platform::Currency FCustoMarkup;
  platform::Currency FVlrLucro;
  platform::Currency FVlrAbatimentoLote;
  mutable std::shared_ptr<TEndereco> FEndereco;
  std::shared_ptr<TOrcamentoItem> FOrigem;
  platform::Currency FVlrMargemContribPro;
  platform::Currency FVlrDespesaOperacional;
  platform::Currency FCustoProduto;
  platform::Currency FVlrICMS;
  platform::Currency FBaseICMS;
  platform::Currency FPercMargemContribOrc;
  // A new item starts as an insert. An item read back from storage starts the same way until the
  // loading code sets another value; left alone, it would still be marked as new.
  enums::TEnumTipoOperacaoDAO FTipoOperacao = enums::todInsert;
  bool FDestruirObjetos = false;
  bool FCriaObjetosVinculados = false;
  enums::TEnumPeriodoEntrega FPeriodoEntrega = enums::peNulo;
  // Starting precision is two places for values and, in the next field, four for quantities. So a
  // quantity such as 1.2345 fits the default, while a unit price like that goes beyond it and has
  // to be allowed for by whoever formats or rounds it.
  int32_t FCasasDecimaisValor = 2;
  int32_t FCasasDecimaisQuantidade = 4;
  // An item is valid from the start, unlike the order that holds it. Code that rejects an item
  // must clear the flag itself.
  bool FRegistroValido = true;
  std::shared_ptr<TDocEmitido> FDocEmitidoItemVenda;
  std::shared_ptr<TOrcamento> FOrcamentoOrigem;
  std::shared_ptr<TOrcamento> FOrcamentoServicoVinculado;
  bool FCobertoPelaGarantia = false;
  // Starts at a named value for not defined, so an item without an external request can be told
  // apart from the others without looking at the request counter.
  enums::TEnumOrigemRequisicaoExterna FOrigemRequisicaoExterna = enums::TEnumOrigemRequisicaoExterna_NaoDefinido;
  std::string FContadorRequisicaoExterna;
  platform::Currency FQtdSeparada;
  platform::Currency FQtdFaltas;
  platform::Currency FQtdSeparar;
  enums::TEnumSituacaoSeparacao FSituacaoSeparacaoIVO = {};
  std::shared_ptr<core::TVexollList<ICampanhaDeDescontoDocumentoItemCampanha>> FItensCampanha;
  std::string FNumeroPedidoCompraCliente;
  int32_t FItemPedidoCompraCliente = 0;
  platform::Currency FAliquotaINSS;
  platform::Currency FBaseINSS;
  platform::Currency FValorINSS;
  platform::Currency FAliquotaISS;
  enums::TEnumSitTributISSQN FSituacaoISS = {};
  platform::Currency FBaseISS;
  platform::Currency FValorISSRetido;
  platform::Currency FAliquotaReducaoISS;
  platform::Currency FValorISS;
  int64_t FMunicipioIncidencia = 0;
  platform::Currency FAliquotaDeducaoISS;
  platform::Currency FValorDeducaoBaseISS;
  platform::Currency FAliquotaIRRFISS;
  platform::Currency FBaseIRRFISS;
  platform::Currency FValorIRRFISS;
  platform::Currency FAliquotaIRRF;
};

// This class and the four after it hold a bare integer code and declare no constructor, so
// creating one costs next to nothing. That suits the records the order and its items make on first
// read: such an empty record has Codigo 0 until it is set.
class TVendaPerdidaCampos {
 public:
  int32_t Codigo() const { return FCodigo; }
  void SetCodigo(int32_t Value) { FCodigo = Value; }

 protected:
  // The initialiser matters here, since the class has no constructor: without it a
  // default-constructed record would hold an indeterminate code, and an empty record could not be
  // told from a real one.
  int32_t FCodigo = 0;
};

class TAprovacaoCreditoCampos {
 public:
  int32_t Codigo() const { return FCodigo; }
  void SetCodigo(int32_t Value) { FCodigo = Value; }

 protected:
  int32_t FCodigo = 0;
};

class TAmbienteCampos {
 public:
  int32_t Codigo() const { return FCodigo; }
  void SetCodigo(int32_t Value) { FCodigo = Value; }

 protected:
  int32_t FCodigo = 0;
};

class TResultadoOSCampos {
 public:
  int32_t Codigo() const { return FCodigo; }
  void SetCodigo(int32_t Value) { FCodigo = Value; }

 protected:
  int32_t FCodigo = 0;
};

// Reading an item's Terminal() also yields a record of this family, so test for a Codigo other
// than 0 and not for a null pointer when asking whether a terminal was given.
class TTerminalCampos {
 public:
  int32_t Codigo() const { return FCodigo; }
  void SetCodigo(int32_t Value) { FCodigo = Value; }

 protected:
  int32_t FCodigo = 0;
};

// An entry of a gift list, identified by three parts: Filial, Sequen and NumeroItem. They are set
// one by one, so a lookup should wait until the three are filled; a new record has empty texts and
// item 0.
class TListaPresenteItemCampos {
 public:
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }
  int32_t NumeroItem() const { return FNumeroItem; }
  void SetNumeroItem(int32_t Value) { FNumeroItem = Value; }

 protected:
  std::string FFilial;
  std::string FSequen;
  int32_t FNumeroItem = 0;
};

// A payment of an order. It declares no constructor, and its amounts are stored without rounding,
// unlike the order's own ValorEntrada and ValorTotalOrc. Which fields carry data depends on the
// kind of payment, but no setter checks that, so a card payment with a boleto number is accepted.
class TOrcamentoPagamentoCampos {
 public:
  const std::string& NumeroDaTransacao() const { return FNumeroDaTransacao; }
  void SetNumeroDaTransacao(std::string Value) { FNumeroDaTransacao = std::move(Value); }
  const std::string& CepDoTitular() const { return FCepDoTitular; }
  // Kept as text so that a postal code with a leading zero stays whole: 01000000 would shrink to
  // 1000000 as a number. Punctuation is not removed, so the same code with and without a hyphen
  // compares as different.
  void SetCepDoTitular(std::string Value) { FCepDoTitular = std::move(Value); }
  int32_t NumeroDeParcelas() const { return FNumeroDeParcelas; }
  // Instalments of this payment, separate from the order's NumeroParcelas. With two payments of 2
  // and 3 instalments, neither figure is written to the order.
  void SetNumeroDeParcelas(int32_t Value) { FNumeroDeParcelas = Value; }
  const std::string& NumeroCartao() const { return FNumeroCartao; }
  void SetNumeroCartao(std::string Value) { FNumeroCartao = std::move(Value); }
  const std::string& CodigoExternoCartao() const { return FCodigoExternoCartao; }
  void SetCodigoExternoCartao(std::string Value) { FCodigoExternoCartao = std::move(Value); }
  platform::TDateTime DataDeVencimento() const { return FDataDeVencimento; }
  void SetDataDeVencimento(platform::TDateTime Value) { FDataDeVencimento = Value; }
  const std::string& CodigoDeIdentificacaoDaTransacao() const { return FCodigoDeIdentificacaoDaTransacao; }
  void SetCodigoDeIdentificacaoDaTransacao(std::string Value) { FCodigoDeIdentificacaoDaTransacao = std::move(Value); }
  const std::string& NossoNumeroBoleto() const { return FNossoNumeroBoleto; }
  void SetNossoNumeroBoleto(std::string Value) { FNossoNumeroBoleto = std::move(Value); }
  platform::TDateTime DataDePagamento() const { return FDataDePagamento; }
  // The payment date has no effect on other fields. A payment counts as paid by whatever test the
  // reading code applies, so set the date together with the fields that test looks at.
  void SetDataDePagamento(platform::TDateTime Value) { FDataDePagamento = Value; }
  const std::string& CidadeDoTitular() const { return FCidadeDoTitular; }
  void SetCidadeDoTitular(std::string Value) { FCidadeDoTitular = std::move(Value); }
  const std::string& EnderecoDoTitular() const { return FEnderecoDoTitular; }
  void SetEnderecoDoTitular(std::string Value) { FEnderecoDoTitular = std::move(Value); }
  const std::string& EstadoDoTitular() const { return FEstadoDoTitular; }
  void SetEstadoDoTitular(std::string Value) { FEstadoDoTitular = std::move(Value); }
  const std::string& ValidadeCartao() const { return FValidadeCartao; }
  void SetValidadeCartao(std::string Value) { FValidadeCartao = std::move(Value); }
  enums::TEnumRecebimentoOrc TipoDeRecebimento() const { return FTipoDeRecebimento; }
  void SetTipoDeRecebimento(enums::TEnumRecebimentoOrc Value) { FTipoDeRecebimento = Value; }
  platform::Currency ValorDocumento() const { return FValorDocumento; }
  // Not rounded on the way in: 33.3333 stays 33.3333. A caller that splits an order total over
  // payments has to round the parts and place the remainder, or the sum will not match the order's
  // two-place total.
  void SetValorDocumento(platform::Currency Value) { FValorDocumento = Value; }
  const std::string& CodigoDaNacionalidadeDoEmissor() const { return FCodigoDaNacionalidadeDoEmissor; }
  void SetCodigoDaNacionalidadeDoEmissor(std::string Value) { FCodigoDaNacionalidadeDoEmissor = std::move(Value); }
  platform::Currency ValorJuros() const { return FValorJuros; }
  void SetValorJuros(platform::Currency Value) { FValorJuros = Value; }
  int32_t NumeroDoComprovanteDeVenda() const { return FNumeroDoComprovanteDeVenda; }
  // The receipt number is an integer, so leading zeros are lost: 000123 comes back as 123. The TEF
  // authorisation below is text and keeps them. Pad this one again when a fixed width is needed.
  void SetNumeroDoComprovanteDeVenda(int32_t Value) { FNumeroDoComprovanteDeVenda = Value; }
  const std::string& NumeroDeAutorizacaoTEF() const { return FNumeroDeAutorizacaoTEF; }
  void SetNumeroDeAutorizacaoTEF(std::string Value) { FNumeroDeAutorizacaoTEF = std::move(Value); }
  const std::string& CodigoDoBancoEmissor() const { return FCodigoDoBancoEmissor; }
  void SetCodigoDoBancoEmissor(std::string Value) { FCodigoDoBancoEmissor = std::move(Value); }
  enums::TEnumOrcamentoTipoPagamento TipoDePagamentoTelevendas() const { return FTipoDePagamentoTelevendas; }
  // Applies to this payment. The order has a TipoPagamentoTelevendas of the same enum, and the two
  // are not kept in step.
  void SetTipoDePagamentoTelevendas(enums::TEnumOrcamentoTipoPagamento Value) { FTipoDePagamentoTelevendas = Value; }

 protected:
  std::string FNumeroDaTransacao;
  std::string FCepDoTitular;
  int32_t FNumeroDeParcelas = 0;
  std::string FNumeroCartao;
  std::string FCodigoExternoCartao;
  platform::TDateTime FDataDeVencimento;
  std::string FCodigoDeIdentificacaoDaTransacao;
  std::string FNossoNumeroBoleto;
  platform::TDateTime FDataDePagamento;
  std::string FCidadeDoTitular;
  std::string FEnderecoDoTitular;
  std::string FEstadoDoTitular;
  std::string FValidadeCartao;
  enums::TEnumRecebimentoOrc FTipoDeRecebimento = {};
  platform::Currency FValorDocumento;
  std::string FCodigoDaNacionalidadeDoEmissor;
  platform::Currency FValorJuros;
  int32_t FNumeroDoComprovanteDeVenda = 0;
  std::string FNumeroDeAutorizacaoTEF;
  std::string FCodigoDoBancoEmissor;
  // The order owns the payment through its Pagamentos list, hence the weak link back. Adding a
  // payment to that list does not show here by itself; the link has to be set by the code that
  // adds it, and it reads as null once the order is gone.
  std::weak_ptr<core::TVexollObject> FOrcamento;  // borrowed
  enums::TEnumOrcamentoTipoPagamento FTipoDePagamentoTelevendas = {};
};

// One instalment of an order. Number, due date and amount are set independently, and nothing
// checks for duplicate numbers or for dates that run backwards. Code that walks the list in due
// order should sort it or make sure it was built that way.
class TOrcamentoParcelaCampos {
 public:
  int32_t NumeroDaParcela() const { return FNumeroDaParcela; }
  void SetNumeroDaParcela(int32_t Value) { FNumeroDaParcela = Value; }
  platform::TDateTime DataDeVencimento() const { return FDataDeVencimento; }
  void SetDataDeVencimento(platform::TDateTime Value) { FDataDeVencimento = Value; }
  platform::Currency ValorDocumento() const { return FValorDocumento; }
  // Stored unrounded, and interest goes to ValorJuros without being added here. For 100.00 in
  // three parts, a caller would set 33.33, 33.33 and 33.34 so that the sum is exact.
  void SetValorDocumento(platform::Currency Value) { FValorDocumento = Value; }
  platform::Currency ValorJuros() const { return FValorJuros; }
  void SetValorJuros(platform::Currency Value) { FValorJuros = Value; }
  platform::TDateTime DataInclusao() const { return FDataInclusao; }
  void SetDataInclusao(platform::TDateTime Value) { FDataInclusao = Value; }

 protected:
  std::weak_ptr<core::TVexollObject> FOrcamento;  // borrowed
  int32_t FNumeroDaParcela = 0;
  platform::TDateTime FDataDeVencimento;
  platform::Currency FValorDocumento;
  platform::Currency FValorJuros;
  // Has no initialiser that reads the clock, so the inclusion date must be set when the instalment
  // is created.
  platform::TDateTime FDataInclusao;
};

// One logged change of an order, holding its own copy of the amounts and quantities at that
// moment. Since they are plain values, later edits of the item do not alter the log. The product
// and the user are shared objects, though, and edits to those do show through it.
class TOrcamentoAlteracaoCampos {
 public:
  // Makes the records and lists held from the start.
  TOrcamentoAlteracaoCampos();
  bool RegistroValido() const { return FRegistroValido; }
  void SetRegistroValido(bool Value) { FRegistroValido = Value; }
  int32_t CasasDecimaisValor() const { return FCasasDecimaisValor; }
  void SetCasasDecimaisValor(int32_t Value) { FCasasDecimaisValor = Value; }
  // Returns the held pointer without making a record, unlike the getter of the same name on an
  // item. A caller used to the item's behaviour must test for null here, for instance after a null
  // was set.
  const std::shared_ptr<TProdutoServico>& ProdutoServico() const { return FProdutoServico; }
  void SetProdutoServico(std::shared_ptr<TProdutoServico> Value) { FProdutoServico = std::move(Value); }
  platform::Currency ValorAcrescimo() const { return FValorAcrescimo; }
  void SetValorAcrescimo(platform::Currency Value) { FValorAcrescimo = Value; }
  platform::Currency ValorDesconto() const { return FValorDesconto; }
  void SetValorDesconto(platform::Currency Value) { FValorDesconto = Value; }
  platform::Currency ValorUnitario() const { return FValorUnitario; }
  void SetValorUnitario(platform::Currency Value) { FValorUnitario = Value; }
  int32_t CasasDecimaisQuantidade() const { return FCasasDecimaisQuantidade; }
  void SetCasasDecimaisQuantidade(int32_t Value) { FCasasDecimaisQuantidade = Value; }
  platform::Currency ValorTotal() const { return FValorTotal; }
  // Amounts and quantity are taken as given, and the total is not derived from them. For 2 units
  // at 10.00 with a discount of 1.50, the caller works out 18.50 and sets it here.
  void SetValorTotal(platform::Currency Value) { FValorTotal = Value; }
  platform::Currency Quantidade() const { return FQuantidade; }
  void SetQuantidade(platform::Currency Value) { FQuantidade = Value; }
  enums::TEnumTipoLogDAV TipoLog() const { return FTipoLog; }
  void SetTipoLog(enums::TEnumTipoLogDAV Value) { FTipoLog = Value; }
  platform::TDateTime Data() const { return FData; }
  void SetData(platform::TDateTime Value) { FData = Value; }
  int32_t NumeroItem() const { return FNumeroItem; }
  void SetNumeroItem(int32_t Value) { FNumeroItem = Value; }
  bool Cancelado() const { return FCancelado; }
  // Marks this entry alone. The order's item keeps its own state, so a cancellation has to be
  // written both there and in the log.
  void SetCancelado(bool Value) { FCancelado = Value; }
  const std::shared_ptr<TUsuario>& Usuario() const { return FUsuario; }
  void SetUsuario(std::shared_ptr<TUsuario> Value) { FUsuario = std::move(Value); }
  const std::string& Assinatura() const { return FAssinatura; }
  void SetAssinatura(std::string Value) { FAssinatura = std::move(Value); }
  enums::TEnumOrigemRequisicaoExterna OrigemRequisicaoExterna() const { return FOrigemRequisicaoExterna; }
  void SetOrigemRequisicaoExterna(enums::TEnumOrigemRequisicaoExterna Value) { FOrigemRequisicaoExterna = Value; }
  const std::string& ContadorRequisicaoExterna() const { return FContadorRequisicaoExterna; }
  void SetContadorRequisicaoExterna(std::string Value) { FContadorRequisicaoExterna = std::move(Value); }

 protected:
  bool FRegistroValido = true;
  // The same starting precision as on an item: two places for values, four for quantities. If an
  // item uses other settings, copy them over so that the logged figures are shown in the same way.
  int32_t FCasasDecimaisValor = 2;
  std::weak_ptr<core::TVexollObject> FOrcamento;  // borrowed
  std::shared_ptr<TProdutoServico> FProdutoServico;
  platform::Currency FValorAcrescimo;
  platform::Currency FValorDesconto;
  platform::Currency FValorUnitario;
  int32_t FCasasDecimaisQuantidade = 4;
  platform::Currency FValorTotal;
  platform::Currency FQuantidade;
  // Starts at the zero value of the enum, not a named one, so set the kind of change when the
  // entry is made.
  enums::TEnumTipoLogDAV FTipoLog = {};
  platform::TDateTime FData;
  int32_t FNumeroItem = 0;
  bool FCancelado = false;
  std::shared_ptr<TUsuario> FUsuario;
  std::string FAssinatura;
  enums::TEnumOrigemRequisicaoExterna FOrigemRequisicaoExterna = enums::TEnumOrigemRequisicaoExterna_NaoDefinido;
  std::string FContadorRequisicaoExterna;
};

// One step in the e-commerce history of an order. Adding an entry does not change the order's
// current status, and changing that status adds no entry; the caller does both. With no
// constructor declared, a new entry has no sale document and Venda() returns null until one is
// set.
class TLogStatusEcommerceCampos {
 public:
  bool Exportado() const { return FExportado; }
  // New entries start as not exported. Set this after the export has succeeded; set earlier, a
  // failed export would leave an entry that looks sent.
  void SetExportado(bool Value) { FExportado = Value; }
  int64_t Id() const { return FId; }
  void SetId(int64_t Value) { FId = Value; }
  enums::TEnumSituacaoEcommerce SituacaoEcommerce() const { return FSituacaoEcommerce; }
  void SetSituacaoEcommerce(enums::TEnumSituacaoEcommerce Value) { FSituacaoEcommerce = Value; }
  platform::TDateTime Data() const { return FData; }
  void SetData(platform::TDateTime Value) { FData = Value; }
  platform::TDateTime DataInclusao() const { return FDataInclusao; }
  // The date of inclusion and Data are two separate values, and neither is filled from the clock
  // here. Set both, as code that sorts by one gains nothing from the other.
  void SetDataInclusao(platform::TDateTime Value) { FDataInclusao = Value; }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(std::string Value) { FObservacao = std::move(Value); }
  const std::shared_ptr<TDocEmitido>& Venda() const { return FVenda; }
  void SetVenda(std::shared_ptr<TDocEmitido> Value) { FVenda = std::move(Value); }

 protected:
  std::weak_ptr<core::TVexollObject> FOrcamento;  // borrowed
  bool FExportado = false;
  int64_t FId = 0;
  enums::TEnumSituacaoEcommerce FSituacaoEcommerce = {};
  platform::TDateTime FData;
  platform::TDateTime FDataInclusao;
  std::string FObservacao;
  // A shared_ptr, so the entry takes part in keeping the sale document alive for as long as it
  // holds it. Reset it if the document should be released before the log entry.
  std::shared_ptr<TDocEmitido> FVenda;  // borrowed
};

// A stock entry under construction. It carries linked records and, beside them, the branch and
// code texts that identify such records. The two forms are independent, so the caller must keep
// them in agreement. Its amounts are double, in contrast to the Currency of the order classes.
class TLancamentoDeEstoqueHelperCampos {
 public:
  // Makes the records and lists held from the start.
  TLancamentoDeEstoqueHelperCampos();
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& Sequenciador() const { return FSequenciador; }
  void SetSequenciador(std::string Value) { FSequenciador = std::move(Value); }
  enums::TEnumSituacaoLancamento Situacao() const { return FSituacao; }
  void SetSituacao(enums::TEnumSituacaoLancamento Value) { FSituacao = Value; }
  enums::TEnumTipoLancamento Tipo() const { return FTipo; }
  void SetTipo(enums::TEnumTipoLancamento Value) { FTipo = Value; }
  const std::string& Documento() const { return FDocumento; }
  void SetDocumento(std::string Value) { FDocumento = std::move(Value); }
  platform::TDateTime AtualizadoEm() const { return FAtualizadoEm; }
  void SetAtualizadoEm(platform::TDateTime Value) { FAtualizadoEm = Value; }
  platform::TDateTime DataMovimento() const { return FDataMovimento; }
  void SetDataMovimento(platform::TDateTime Value) { FDataMovimento = Value; }
  double Quantidade() const { return FQuantidade; }
  // A binary floating-point number, stored without rounding. Adding 0.1 ten times gives slightly
  // less than 1, so compare quantities with a tolerance and round before handing them to a
  // Currency field.
  void SetQuantidade(double Value) { FQuantidade = Value; }
  double Valor() const { return FValor; }
  void SetValor(double Value) { FValor = Value; }
  int32_t EmbalagemOriginal() const { return FEmbalagemOriginal; }
  void SetEmbalagemOriginal(int32_t Value) { FEmbalagemOriginal = Value; }
  double QuantidadeOriginal() const { return FQuantidadeOriginal; }
  // The quantity and package before conversion, kept next to Quantidade. No setter multiplies
  // them: for 3 packages of 12, the caller sets 3 and 12 here and 36 as the quantity.
  void SetQuantidadeOriginal(double Value) { FQuantidadeOriginal = Value; }
  const std::string& CodigoLancamento() const { return FCodigoLancamento; }
  void SetCodigoLancamento(std::string Value) { FCodigoLancamento = std::move(Value); }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(std::string Value) { FObservacao = std::move(Value); }
  int32_t SubEstoque() const { return FSubEstoque; }
  void SetSubEstoque(int32_t Value) { FSubEstoque = Value; }
  platform::TDateTime DataInclusao() const { return FDataInclusao; }
  void SetDataInclusao(platform::TDateTime Value) { FDataInclusao = Value; }
  const std::string& FilialVenda() const { return FFilialVenda; }
  void SetFilialVenda(std::string Value) { FFilialVenda = std::move(Value); }
  const std::string& SequencialVenda() const { return FSequencialVenda; }
  // Branch, sequence and number of the sale are three separate fields. Fill or clear them
  // together, since a sequence left over from an earlier use would point the entry at the wrong
  // sale.
  void SetSequencialVenda(std::string Value) { FSequencialVenda = std::move(Value); }
  int32_t NumeroVenda() const { return FNumeroVenda; }
  void SetNumeroVenda(int32_t Value) { FNumeroVenda = Value; }
  const std::string& Exportar() const { return FExportar; }
  void SetExportar(std::string Value) { FExportar = std::move(Value); }
  const std::string& FilialOrigem() const { return FFilialOrigem; }
  void SetFilialOrigem(std::string Value) { FFilialOrigem = std::move(Value); }
  const std::string& CodUsuarioOrigem() const { return FCodUsuarioOrigem; }
  void SetCodUsuarioOrigem(std::string Value) { FCodUsuarioOrigem = std::move(Value); }
  int32_t OrdemCustoMedio() const { return FOrdemCustoMedio; }
  void SetOrdemCustoMedio(int32_t Value) { FOrdemCustoMedio = Value; }
  double QuantidadeCustoMedio() const { return FQuantidadeCustoMedio; }
  void SetQuantidadeCustoMedio(double Value) { FQuantidadeCustoMedio = Value; }
  double TotalCustoMedio() const { return FTotalCustoMedio; }
  // Average-cost figures are stored as passed, and none is derived from another. An entry that is
  // placed earlier in the cost order affects the running figures of those after it, so the code
  // that recomputes them has to go through the entries in order.
  void SetTotalCustoMedio(double Value) { FTotalCustoMedio = Value; }
  double TotalCustoMedioLanc() const { return FTotalCustoMedioLanc; }
  void SetTotalCustoMedioLanc(double Value) { FTotalCustoMedioLanc = Value; }
  double SaldoCustoMedioLanc() const { return FSaldoCustoMedioLanc; }
  void SetSaldoCustoMedioLanc(double Value) { FSaldoCustoMedioLanc = Value; }
  const std::string& FilialProducaoPropria() const { return FFilialProducaoPropria; }
  void SetFilialProducaoPropria(std::string Value) { FFilialProducaoPropria = std::move(Value); }
  const std::string& SequenciaProducaoPropria() const { return FSequenciaProducaoPropria; }
  void SetSequenciaProducaoPropria(std::string Value) { FSequenciaProducaoPropria = std::move(Value); }
  const std::string& DataStr() const { return FDataStr; }
  // A text form of a date, not tied to DataMovimento or DataInclusao. Changing one of those leaves
  // this text as it was.
  void SetDataStr(std::string Value) { FDataStr = std::move(Value); }
  const std::shared_ptr<TGradeProduto>& Produto() const { return FProduto; }
  // Does not copy the product's branch, code or divisions into FilialProduto, CodigoProduto,
  // Divisao and SubDivisao. Set them along with the product, or code that reads the flat fields
  // will see the previous one.
  void SetProduto(std::shared_ptr<TGradeProduto> Value) { FProduto = std::move(Value); }
  const std::string& FilialProduto() const { return FFilialProduto; }
  void SetFilialProduto(std::string Value) { FFilialProduto = std::move(Value); }
  const std::string& CodigoProduto() const { return FCodigoProduto; }
  void SetCodigoProduto(std::string Value) { FCodigoProduto = std::move(Value); }
  int32_t Divisao() const { return FDivisao; }
  void SetDivisao(int32_t Value) { FDivisao = Value; }
  int32_t SubDivisao() const { return FSubDivisao; }
  void SetSubDivisao(int32_t Value) { FSubDivisao = Value; }
  const std::shared_ptr<TUsuario>& Usuario() const { return FUsuario; }
  // FilialDoUsuario and CodigoUsuario are not filled from the user given here, so set them in the
  // same step. CodUsuarioOrigem is a further field and stays as it is.
  void SetUsuario(std::shared_ptr<TUsuario> Value) { FUsuario = std::move(Value); }
  const std::string& FilialDoUsuario() const { return FFilialDoUsuario; }
  void SetFilialDoUsuario(std::string Value) { FFilialDoUsuario = std::move(Value); }
  const std::string& CodigoUsuario() const { return FCodigoUsuario; }
  void SetCodigoUsuario(std::string Value) { FCodigoUsuario = std::move(Value); }
  const std::shared_ptr<TEstoque>& Estoque() const { return FEstoque; }
  void SetEstoque(std::shared_ptr<TEstoque> Value) { FEstoque = std::move(Value); }
  const std::shared_ptr<TLote>& Lote() const { return FLote; }
  // Like the product and the user, the batch has flat counterparts, FilialLote and CodigoLote,
  // which this setter leaves alone. When an entry has no batch, clear all three.
  void SetLote(std::shared_ptr<TLote> Value) { FLote = std::move(Value); }
  const std::string& FilialLote() const { return FFilialLote; }
  void SetFilialLote(std::string Value) { FFilialLote = std::move(Value); }
  const std::string& CodigoLote() const { return FCodigoLote; }
  void SetCodigoLote(std::string Value) { FCodigoLote = std::move(Value); }
  const std::shared_ptr<TMotivoLancamento>& MotivoLancamento() const { return FMotivoLancamento; }
  void SetMotivoLancamento(std::shared_ptr<TMotivoLancamento> Value) { FMotivoLancamento = std::move(Value); }
  int32_t TipoDeLancamento() const { return FTipoDeLancamento; }
  // An integer kept beside the enum in Tipo. Setting one does not convert or update the other, so
  // check which of them the reading code uses.
  void SetTipoDeLancamento(int32_t Value) { FTipoDeLancamento = Value; }

 protected:
  std::string FFilial;
  std::string FSequenciador;
  enums::TEnumSituacaoLancamento FSituacao = {};
  enums::TEnumTipoLancamento FTipo = {};
  std::string FDocumento;
  // Takes the time at which this helper object is made, once for each object, unlike the
  // AtualizadoEm of the order and its items, which do not read the clock here. Loading a stored
  // entry must overwrite it, or the load time would pass for the time of the last update.
  platform::TDateTime FAtualizadoEm = platform::Now();
  platform::TDateTime FDataMovimento;
  double FQuantidade = 0;
  double FValor = 0;
  int32_t FEmbalagemOriginal = 0;
  double FQuantidadeOriginal = 0;
  std::string FCodigoLancamento;
  std::string FObservacao;
  int32_t FSubEstoque = 0;
  platform::TDateTime FDataInclusao;
  std::string FFilialVenda;
  std::string FSequencialVenda;
  int32_t FNumeroVenda = 0;
  std::string FExportar;
  std::string FFilialOrigem;
  std::string FCodUsuarioOrigem;
  int32_t FOrdemCustoMedio = 0;
  // The double fields get an explicit 0, without which a default-constructed entry would start
  // with indeterminate values and spoil the first sum they are used in.
  double FQuantidadeCustoMedio = 0;
  double FTotalCustoMedio = 0;
  double FTotalCustoMedioLanc = 0;
  double FSaldoCustoMedioLanc = 0;
  std::string FFilialProducaoPropria;
  std::string FSequenciaProducaoPropria;
  std::string FDataStr;
  std::shared_ptr<TGradeProduto> FProduto;
  std::string FFilialProduto;
  std::string FCodigoProduto;
  int32_t FDivisao = 0;
  int32_t FSubDivisao = 0;
  std::shared_ptr<TUsuario> FUsuario;
  std::string FFilialDoUsuario;
  std::string FCodigoUsuario;
  std::shared_ptr<TEstoque> FEstoque;
  std::shared_ptr<TLote> FLote;
  std::string FFilialLote;
  std::string FCodigoLote;
  std::shared_ptr<TMotivoLancamento> FMotivoLancamento;
  int32_t FTipoDeLancamento = 0;
};

// The reason for a stock entry, held as a description and no code. Two reasons can thus be
// compared by text alone, where case and spacing count.
class TMotivoLancamentoCampos {
 public:
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(std::string Value) { FDescricao = std::move(Value); }

 protected:
  std::string FDescricao;
};

}  // namespace vx::domain

namespace vx::core {

// Declares that the item's JSON table has its own definition elsewhere. The declaration must be
// visible before the first use of TabelaJSON for TOrcamentoItem; otherwise the general template
// could be instantiated instead, which C++ does not allow beside a later specialisation. It stands
// in vx::core because a specialisation has to be declared in a namespace that encloses its
// template. The forward declaration of the item is enough, as the type is used here as a template
// argument.
template <> const TTabelaJSON<domain::TOrcamentoItem>& TabelaJSON<domain::TOrcamentoItem>();

}  // namespace vx::core
