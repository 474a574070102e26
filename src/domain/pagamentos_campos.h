// generated from tools/gen/domain_records/pagamentos.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#pragma once
// The records' fields in declaration order with the values of a new record, their getters
// and setters, and the declarations of the records' JSON tables (see domain/convencoes.h).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/functions.h"
#include "domain/convencoes.h"
#include "enums/enums_invoice_codes.h"
#include "enums/enums_payment.h"
#include "enums/enums_tef.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::domain {

// Situation of a cheque.
enum TEnumSituacaoCheque : uint8_t {
  // Being first, this enumerator has the value 0, which is what the {} on
  // TChequeCampos::FSituacaoCheque gives. A new cheque therefore starts here and reads as "A";
  // another enumerator put in front would change the state of new cheques.
  scADepositar,
  scCancelado,
  scCobrado,
  scCompensado,
  scCustodiado,
  scDepositado,
  scCustArquivo,
  scDevolvido,
  scIncobravel,
  scPreDescontado,
  screservado,
  // An enumerator added after this one also needs a row in kLetras in pagamentos.cpp and a larger
  // array size there. Without the row SituacaoChequeStr() returns an empty text for it and
  // SetSituacaoChequeStr() cannot select it.
  scSubstituido,
};

// Forward declarations are enough here because the records are named only in pointers and list
// types. pagamentos.h includes this header to derive its classes from the field classes below, so
// including it from here would be circular. Code that looks inside a TCheque or a TTEF has to
// include the header that defines it.
class TPagamento;
class TLancamentoFinanceiro;
class TLancamentoFinanceiroCartaoManual;
class TLancamentoFinanceiroCambio;
class TLancamentoFinanceiroCarne;
class TLancamentoFinanceiroContaCorrente;
class TLancamentoFinanceiroCheques;
class TLancamentoFinanceiroOutrosMeios;
class TLancamentoFinanceiroTEF;
class TLancamentoFinanceiroTitulos;
class TParcelaLancamentoFinanceiro;
class TLancamentoFinanceiroCarneParcela;
class TLancamentoFinanceiroChequesCheque;
class TLancamentoFinanceiroTitulosTitulo;
class TTEF;
class TItemTEF;
class TPortador;
class TCheque;
class TPendencia;
class TFinanceiro;
class TSangriaOuReforco;
class TParceiro;
class TUsuario;
class TConta;
class TUnidadeDeNegocio;
class TCentroCusto;
class TContaCorrente;

// Base of TPagamento, which adds the arithmetic: GetValorSemTroco() reads FValorPagamento and
// FValorTroco directly, so 100.00 paid with 15.50 in change gives 84.50. The members are protected
// to allow that access. The setters store what they get, without checks and without touching other
// fields.
class TPagamentoCampos {
 public:
  enums::TEnumTipoPagamento TipoPagamento() const { return FTipoPagamento; }
  void SetTipoPagamento(enums::TEnumTipoPagamento Value) { FTipoPagamento = Value; }
  platform::Currency ValorPagamento() const { return FValorPagamento; }
  void SetValorPagamento(platform::Currency Value) { FValorPagamento = Value; }
  platform::Currency ValorTroco() const { return FValorTroco; }
  void SetValorTroco(platform::Currency Value) { FValorTroco = Value; }
  enums::TEnumBandeiraCartao BandeiraCartao() const { return FBandeiraCartao; }
  void SetBandeiraCartao(enums::TEnumBandeiraCartao Value) { FBandeiraCartao = Value; }
  // Returns a reference into the record: it costs no copy, but it is valid only while the record
  // lives, and the text behind it changes with the next SetCNPJCredenciadoraCartao().
  const std::string& CNPJCredenciadoraCartao() const { return FCNPJCredenciadoraCartao; }
  // The text is taken by value and moved in: a temporary or a moved argument is not copied, while
  // a named string is copied once and stays intact for the caller. The other text setters follow
  // the same pattern.
  void SetCNPJCredenciadoraCartao(std::string Value) { FCNPJCredenciadoraCartao = std::move(Value); }
  const std::string& AutorizacaoCartao() const { return FAutorizacaoCartao; }
  void SetAutorizacaoCartao(std::string Value) { FAutorizacaoCartao = std::move(Value); }
  enums::TEnumTipoIntegracaoPagamento TipoIntegracao() const { return FTipoIntegracao; }
  void SetTipoIntegracao(enums::TEnumTipoIntegracaoPagamento Value) { FTipoIntegracao = Value; }
  const std::string& CodigoCredenciadoraCartao() const { return FCodigoCredenciadoraCartao; }
  void SetCodigoCredenciadoraCartao(std::string Value) { FCodigoCredenciadoraCartao = std::move(Value); }
  enums::TEnumIndicadorPagamento IndicadorPagamento() const { return FIndicadorPagamento; }
  void SetIndicadorPagamento(enums::TEnumIndicadorPagamento Value) { FIndicadorPagamento = Value; }
  bool Troco() const { return FTroco; }
  // Independent of SetValorTroco(): storing a change amount does not raise the flag, and raising
  // the flag leaves the amount alone. GetValorSemTroco() looks at the amount only.
  void SetTroco(bool Value) { FTroco = Value; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(std::string Value) { FDescricao = std::move(Value); }

 protected:
  // The braces give the enum value 0, whatever its enumerator is called; without them the field
  // would be indeterminate in a new record.
  enums::TEnumTipoPagamento FTipoPagamento = {};
  platform::Currency FValorPagamento;
  platform::Currency FValorTroco;
  // A named start value instead of {}, so a new payment does not depend on which enumerator is
  // numbered 0. FTipoIntegracao and FIndicadorPagamento are set up the same way.
  enums::TEnumBandeiraCartao FBandeiraCartao = enums::bcVazio;
  std::string FCNPJCredenciadoraCartao;
  std::string FAutorizacaoCartao;
  enums::TEnumTipoIntegracaoPagamento FTipoIntegracao = enums::tiVazio;
  std::string FCodigoCredenciadoraCartao;
  enums::TEnumIndicadorPagamento FIndicadorPagamento = enums::TEnumIndicadorPagamento_NaoInformado;
  bool FTroco = false;
  std::string FDescricao;
};

// Fields common to the entry types, which derive from them through TLancamentoFinanceiro and, cash
// apart, add a second field class of their own. A name declared both here and in such a second
// class makes an unqualified call ambiguous, and the call no longer compiles; names such as
// ValorCambio and ValorTEF stay clear of Valor for that reason.
class TLancamentoFinanceiroCampos {
 public:
  const std::string& ConcorrenteChave() const { return FConcorrenteChave; }
  void SetConcorrenteChave(std::string Value) { FConcorrenteChave = std::move(Value); }
  const std::string& PlanoChave() const { return FPlanoChave; }
  void SetPlanoChave(std::string Value) { FPlanoChave = std::move(Value); }
  const std::string& MotivoPrecoChave() const { return FMotivoPrecoChave; }
  void SetMotivoPrecoChave(std::string Value) { FMotivoPrecoChave = std::move(Value); }
  // Three discounts are kept apart: ValorDesconto, DescontoPromocao and Desconto. Setting one does
  // not update another, and ValorLiquido() uses none of them, so an entry of 50.00 with
  // ValorDesconto 5.00 and ValorTroco 3.00 still has a net value of 47.00.
  platform::Currency ValorDesconto() const { return FValorDesconto; }
  void SetValorDesconto(platform::Currency Value) { FValorDesconto = Value; }
  int32_t CRO() const { return FCRO; }
  void SetCRO(int32_t Value) { FCRO = Value; }
  platform::Currency ValorAcrescimo() const { return FValorAcrescimo; }
  void SetValorAcrescimo(platform::Currency Value) { FValorAcrescimo = Value; }
  int32_t GRG() const { return FGRG; }
  void SetGRG(int32_t Value) { FGRG = Value; }
  int32_t COO() const { return FCOO; }
  void SetCOO(int32_t Value) { FCOO = Value; }
  int32_t GNF() const { return FGNF; }
  void SetGNF(int32_t Value) { FGNF = Value; }
  int32_t CCF() const { return FCCF; }
  void SetCCF(int32_t Value) { FCCF = Value; }
  int32_t CDC() const { return FCDC; }
  void SetCDC(int32_t Value) { FCDC = Value; }
  // A stored result, false until it is set. Changing Valor or another field afterwards does not
  // clear it, so code that edits an entry has to decide on the flag itself.
  bool AssinaturaOK() const { return FAssinaturaOK; }
  void SetAssinaturaOK(bool Value) { FAssinaturaOK = Value; }
  platform::Currency Valor() const { return FValor; }
  void SetValor(platform::Currency Value) { FValor = Value; }
  platform::Currency DescontoPromocao() const { return FDescontoPromocao; }
  void SetDescontoPromocao(platform::Currency Value) { FDescontoPromocao = Value; }
  bool Troco() const { return FTroco; }
  void SetTroco(bool Value) { FTroco = Value; }
  platform::Currency ValorTroco() const { return FValorTroco; }
  void SetValorTroco(platform::Currency Value) { FValorTroco = Value; }
  enums::TEnumTipoMeio TipoMeio() const { return FTipoMeio; }
  void SetTipoMeio(enums::TEnumTipoMeio Value) { FTipoMeio = Value; }
  bool UltimoLancamento() const { return FUltimoLancamento; }
  void SetUltimoLancamento(bool Value) { FUltimoLancamento = Value; }
  platform::Currency ValorDescAcreRestante() const { return FValorDescAcreRestante; }
  void SetValorDescAcreRestante(platform::Currency Value) { FValorDescAcreRestante = Value; }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(std::string Value) { FObservacao = std::move(Value); }
  platform::Currency Multa() const { return FMulta; }
  void SetMulta(platform::Currency Value) { FMulta = Value; }
  platform::Currency Juros() const { return FJuros; }
  void SetJuros(platform::Currency Value) { FJuros = Value; }
  platform::Currency Desconto() const { return FDesconto; }
  void SetDesconto(platform::Currency Value) { FDesconto = Value; }
  platform::Currency Acrescimos() const { return FAcrescimos; }
  void SetAcrescimos(platform::Currency Value) { FAcrescimos = Value; }
  platform::Currency Abatimento() const { return FAbatimento; }
  void SetAbatimento(platform::Currency Value) { FAbatimento = Value; }

 protected:
  std::string FConcorrenteChave;
  std::string FPlanoChave;
  std::string FMotivoPrecoChave;
  platform::Currency FValorDesconto;
  // Plain integers and flags have no constructor, so each needs its start value here; otherwise a
  // new entry would hold an indeterminate number. With 0 as the start, an unset number cannot be
  // told from a real 0.
  int32_t FCRO = 0;
  platform::Currency FValorAcrescimo;
  int32_t FGRG = 0;
  int32_t FCOO = 0;
  int32_t FGNF = 0;
  int32_t FCCF = 0;
  int32_t FCDC = 0;
  bool FAssinaturaOK = false;
  platform::Currency FValor;
  platform::Currency FDescontoPromocao;
  bool FTroco = false;
  platform::Currency FValorTroco;
  // Starts at the enum value 0. The constructors of the specific entry types do not set it, so the
  // code that makes an entry has to choose the means itself.
  enums::TEnumTipoMeio FTipoMeio = {};
  bool FUltimoLancamento = false;
  platform::Currency FValorDescAcreRestante;
  std::string FObservacao;
  // This amount and the four after it are only carried: ValorLiquido() leaves them out, so a
  // caller that needs them in a total has to add or deduct them itself.
  platform::Currency FMulta;
  platform::Currency FJuros;
  platform::Currency FDesconto;
  platform::Currency FAcrescimos;
  platform::Currency FAbatimento;
};

// Second base of TLancamentoFinanceiroCartaoManual, next to the common entry fields. Its amount
// and flag carry the suffix CartaoManual, which keeps them apart from Valor() and AssinaturaOK()
// of the common part. An entry thus has both amounts, and storing 80.00 in one leaves the other as
// it was.
class TLancamentoFinanceiroCartaoManualCampos {
 public:
  // Makes the records and lists held from the start.
  TLancamentoFinanceiroCartaoManualCampos();
  const std::string& Autorizacao() const { return FAutorizacao; }
  void SetAutorizacao(std::string Value) { FAutorizacao = std::move(Value); }
  platform::Currency ValorCartaoManual() const { return FValorCartaoManual; }
  void SetValorCartaoManual(platform::Currency Value) { FValorCartaoManual = Value; }
  const std::string& CartaoChave() const { return FCartaoChave; }
  void SetCartaoChave(std::string Value) { FCartaoChave = std::move(Value); }
  const std::string& PortadorChave() const { return FPortadorChave; }
  void SetPortadorChave(std::string Value) { FPortadorChave = std::move(Value); }
  bool AssinaturaOKCartaoManual() const { return FAssinaturaOKCartaoManual; }
  void SetAssinaturaOKCartaoManual(bool Value) { FAssinaturaOKCartaoManual = Value; }
  // Returns the shared pointer itself by reference. Copy it to keep the list alive beyond the
  // entry; a bound reference follows a later SetParcelas(). The constness stops at the pointer: a
  // const entry still gives access to a list that can be changed.
  const std::shared_ptr<core::TVexollList<TParcelaLancamentoFinanceiro>>& Parcelas() const { return FParcelas; }
  // Replaces the whole list and gives up this record's share of the old one. A null pointer is
  // accepted and stored, which ends what the constructor guarantees, so readers that can meet such
  // an entry test the pointer first, as GetValorTotalCheques() does for cheques.
  void SetParcelas(std::shared_ptr<core::TVexollList<TParcelaLancamentoFinanceiro>> Value) { FParcelas = std::move(Value); }
  // Month and year are separate texts, and nothing here checks their form or that they fit
  // together. A text keeps a leading zero that a number would lose: "03" stays "03".
  const std::string& MesValidade() const { return FMesValidade; }
  void SetMesValidade(std::string Value) { FMesValidade = std::move(Value); }
  const std::string& AnoValidade() const { return FAnoValidade; }
  void SetAnoValidade(std::string Value) { FAnoValidade = std::move(Value); }
  const std::string& Cartao() const { return FCartao; }
  void SetCartao(std::string Value) { FCartao = std::move(Value); }
  const std::string& NSU() const { return FNSU; }
  void SetNSU(std::string Value) { FNSU = std::move(Value); }

 protected:
  std::string FAutorizacao;
  platform::Currency FValorCartaoManual;
  std::string FCartaoChave;
  std::string FPortadorChave;
  bool FAssinaturaOKCartaoManual = false;
  // Shared ownership: a copy of this field class copies the pointer and not the instalments, so
  // both records then work on the same list. An independent copy needs a new list given to
  // SetParcelas().
  std::shared_ptr<core::TVexollList<TParcelaLancamentoFinanceiro>> FParcelas;
  std::string FMesValidade;
  std::string FAnoValidade;
  std::string FCartao;
  std::string FNSU;
};

// Second base of TLancamentoFinanceiroCambio. The original amount, the rate and the exchanged
// amount are three independent fields and no setter multiplies: a new Cotacao leaves ValorCambio
// at its former amount until the caller stores another.
class TLancamentoFinanceiroCambioCampos {
 public:
  const std::string& MoedaChave() const { return FMoedaChave; }
  void SetMoedaChave(std::string Value) { FMoedaChave = std::move(Value); }
  platform::Currency ValorOriginal() const { return FValorOriginal; }
  void SetValorOriginal(platform::Currency Value) { FValorOriginal = Value; }
  platform::Currency Cotacao() const { return FCotacao; }
  void SetCotacao(platform::Currency Value) { FCotacao = Value; }
  platform::Currency ValorCambio() const { return FValorCambio; }
  void SetValorCambio(platform::Currency Value) { FValorCambio = Value; }
  bool AssinaturaOKCambio() const { return FAssinaturaOKCambio; }
  void SetAssinaturaOKCambio(bool Value) { FAssinaturaOKCambio = Value; }

 protected:
  // A text here, while TSangriaOuReforcoCampos keeps its MoedaChave as an int32_t. Passing one to
  // the other needs a conversion, and the empty text of a new entry has no number to convert to.
  std::string FMoedaChave;
  platform::Currency FValorOriginal;
  platform::Currency FCotacao;
  platform::Currency FValorCambio;
  bool FAssinaturaOKCambio = false;
};

// Adds only a list: the amount of the entry is Valor() of the common fields, and each instalment
// has a Valor() of its own. Nothing here compares the two, so instalments of 30.00, 30.00 and
// 40.00 neither set nor check an entry value of 100.00.
class TLancamentoFinanceiroCarneCampos {
 public:
  // Makes the records and lists held from the start.
  TLancamentoFinanceiroCarneCampos();
  const std::shared_ptr<core::TVexollList<TLancamentoFinanceiroCarneParcela>>& Parcelas() const { return FParcelas; }
  void SetParcelas(std::shared_ptr<core::TVexollList<TLancamentoFinanceiroCarneParcela>> Value) { FParcelas = std::move(Value); }

 protected:
  std::shared_ptr<core::TVexollList<TLancamentoFinanceiroCarneParcela>> FParcelas;
};

// Second base of TLancamentoFinanceiroContaCorrente. TipoContaCorrente is free text here and not
// an enum, so this class accepts any value and does not tell which other fields go with it. No
// constructor is written because, unlike in the entries with lists, there is no object to create.
class TLancamentoFinanceiroContaCorrenteCampos {
 public:
  const std::string& TipoContaCorrente() const { return FTipoContaCorrente; }
  void SetTipoContaCorrente(std::string Value) { FTipoContaCorrente = std::move(Value); }
  const std::string& ContaCorrenteChave() const { return FContaCorrenteChave; }
  void SetContaCorrenteChave(std::string Value) { FContaCorrenteChave = std::move(Value); }
  const std::string& ParticipanteChave() const { return FParticipanteChave; }
  void SetParticipanteChave(std::string Value) { FParticipanteChave = std::move(Value); }
  const std::string& Complemento() const { return FComplemento; }
  void SetComplemento(std::string Value) { FComplemento = std::move(Value); }
  const std::string& ParticipanteDocumento() const { return FParticipanteDocumento; }
  void SetParticipanteDocumento(std::string Value) { FParticipanteDocumento = std::move(Value); }
  const std::string& CodigoBarras() const { return FCodigoBarras; }
  void SetCodigoBarras(std::string Value) { FCodigoBarras = std::move(Value); }
  // Kept beside CodigoBarras and not in place of it: setting one leaves the other, so a reader has
  // to decide which of the two counts.
  const std::string& CodigoBarrasManual() const { return FCodigoBarrasManual; }
  void SetCodigoBarrasManual(std::string Value) { FCodigoBarrasManual = std::move(Value); }
  platform::Currency ValorContaCorrente() const { return FValorContaCorrente; }
  void SetValorContaCorrente(platform::Currency Value) { FValorContaCorrente = Value; }
  bool AssinaturaOKContaCorrente() const { return FAssinaturaOKContaCorrente; }
  void SetAssinaturaOKContaCorrente(bool Value) { FAssinaturaOKContaCorrente = Value; }
  platform::Currency BonusContaCorrente() const { return FBonusContaCorrente; }
  void SetBonusContaCorrente(platform::Currency Value) { FBonusContaCorrente = Value; }

 protected:
  std::string FTipoContaCorrente;
  std::string FContaCorrenteChave;
  std::string FParticipanteChave;
  std::string FComplemento;
  std::string FParticipanteDocumento;
  std::string FCodigoBarras;
  std::string FCodigoBarrasManual;
  platform::Currency FValorContaCorrente;
  bool FAssinaturaOKContaCorrente = false;
  platform::Currency FBonusContaCorrente;
};

// Second base of TLancamentoFinanceiroCheques, which sums this list in GetValorTotalCheques(). The
// elements are the cheques as parts of a payment; the TCheque record is a different type and is
// reached through ChequeGerado() of an element.
class TLancamentoFinanceiroChequesCampos {
 public:
  // Makes the records and lists held from the start.
  TLancamentoFinanceiroChequesCampos();
  const std::shared_ptr<core::TVexollList<TLancamentoFinanceiroChequesCheque>>& Cheques() const { return FCheques; }
  // Null is a valid argument: GetValorTotalCheques() then returns 0. The total is calculated on
  // each call and not stored, so replacing or editing the list needs no further update.
  void SetCheques(std::shared_ptr<core::TVexollList<TLancamentoFinanceiroChequesCheque>> Value) { FCheques = std::move(Value); }

 protected:
  std::shared_ptr<core::TVexollList<TLancamentoFinanceiroChequesCheque>> FCheques;
};

// Second base of TLancamentoFinanceiroOutrosMeios. The members carry OutrosMeios in their names,
// which keeps the amount and the flag apart from Valor() and AssinaturaOK() of the common fields.
// The description is stored beside the key and not looked up from it, so a new key leaves the old
// description in place.
class TLancamentoFinanceiroOutrosMeiosCampos {
 public:
  const std::string& OutrosMeiosChave() const { return FOutrosMeiosChave; }
  void SetOutrosMeiosChave(std::string Value) { FOutrosMeiosChave = std::move(Value); }
  const std::string& DescOutrosMeios() const { return FDescOutrosMeios; }
  void SetDescOutrosMeios(std::string Value) { FDescOutrosMeios = std::move(Value); }
  const std::string& DocumentoOutrosMeios() const { return FDocumentoOutrosMeios; }
  void SetDocumentoOutrosMeios(std::string Value) { FDocumentoOutrosMeios = std::move(Value); }
  platform::Currency ValorOutrosMeios() const { return FValorOutrosMeios; }
  void SetValorOutrosMeios(platform::Currency Value) { FValorOutrosMeios = Value; }
  bool AssinaturaOKOutrosMeios() const { return FAssinaturaOKOutrosMeios; }
  void SetAssinaturaOKOutrosMeios(bool Value) { FAssinaturaOKOutrosMeios = Value; }

 protected:
  std::string FOutrosMeiosChave;
  std::string FDescOutrosMeios;
  std::string FDocumentoOutrosMeios;
  platform::Currency FValorOutrosMeios;
  bool FAssinaturaOKOutrosMeios = false;
};

// Second base of TLancamentoFinanceiroTEF. This is the card payment as an entry of a transaction;
// TTEF, further down, is a separate record with items of its own, and neither field class holds a
// pointer to the other.
class TLancamentoFinanceiroTEFCampos {
 public:
  // Makes the records and lists held from the start.
  TLancamentoFinanceiroTEFCampos();
  // PremioTEF, ValorTEF and SaqueTEF are stored separately and nothing here totals them. Code that
  // adds them up has to know from whoever fills the entry whether one amount already includes
  // another.
  platform::Currency PremioTEF() const { return FPremioTEF; }
  void SetPremioTEF(platform::Currency Value) { FPremioTEF = Value; }
  const std::string& CartaoChaveTEF() const { return FCartaoChaveTEF; }
  void SetCartaoChaveTEF(std::string Value) { FCartaoChaveTEF = std::move(Value); }
  const std::string& AutorizacaoTEF() const { return FAutorizacaoTEF; }
  void SetAutorizacaoTEF(std::string Value) { FAutorizacaoTEF = std::move(Value); }
  int64_t LoteTEF() const { return FLoteTEF; }
  void SetLoteTEF(int64_t Value) { FLoteTEF = Value; }
  const std::string& SituacaoTEF() const { return FSituacaoTEF; }
  void SetSituacaoTEF(std::string Value) { FSituacaoTEF = std::move(Value); }
  const std::string& NSUTEF() const { return FNSUTEF; }
  void SetNSUTEF(std::string Value) { FNSUTEF = std::move(Value); }
  const std::string& ModalidadeTEF() const { return FModalidadeTEF; }
  void SetModalidadeTEF(std::string Value) { FModalidadeTEF = std::move(Value); }
  platform::TDateTime DataHoraTEF() const { return FDataHoraTEF; }
  void SetDataHoraTEF(platform::TDateTime Value) { FDataHoraTEF = Value; }
  platform::Currency ValorTEF() const { return FValorTEF; }
  void SetValorTEF(platform::Currency Value) { FValorTEF = Value; }
  platform::Currency SaqueTEF() const { return FSaqueTEF; }
  void SetSaqueTEF(platform::Currency Value) { FSaqueTEF = Value; }
  bool AssinaturaOKTEF() const { return FAssinaturaOKTEF; }
  void SetAssinaturaOKTEF(bool Value) { FAssinaturaOKTEF = Value; }
  const std::shared_ptr<core::TVexollList<TParcelaLancamentoFinanceiro>>& Parcelas() const { return FParcelas; }
  void SetParcelas(std::shared_ptr<core::TVexollList<TParcelaLancamentoFinanceiro>> Value) { FParcelas = std::move(Value); }
  const std::string& PortadorChave() const { return FPortadorChave; }
  void SetPortadorChave(std::string Value) { FPortadorChave = std::move(Value); }

 protected:
  platform::Currency FPremioTEF;
  std::string FCartaoChaveTEF;
  std::string FAutorizacaoTEF;
  int64_t FLoteTEF = 0;
  std::string FSituacaoTEF;
  std::string FNSUTEF;
  std::string FModalidadeTEF;
  platform::TDateTime FDataHoraTEF;
  platform::Currency FValorTEF;
  platform::Currency FSaqueTEF;
  bool FAssinaturaOKTEF = false;
  std::shared_ptr<core::TVexollList<TParcelaLancamentoFinanceiro>> FParcelas;
  std::string FPortadorChave;
};

// Adds only the list of titles; each title has its own amount, due date and bearer key. The common
// Valor() is not derived from them, and there is no summing method as there is for cheques, so a
// caller needing the total walks the list.
class TLancamentoFinanceiroTitulosCampos {
 public:
  // Makes the records and lists held from the start.
  TLancamentoFinanceiroTitulosCampos();
  const std::shared_ptr<core::TVexollList<TLancamentoFinanceiroTitulosTitulo>>& Titulos() const { return FTitulos; }
  void SetTitulos(std::shared_ptr<core::TVexollList<TLancamentoFinanceiroTitulosTitulo>> Value) { FTitulos = std::move(Value); }

 protected:
  std::shared_ptr<core::TVexollList<TLancamentoFinanceiroTitulosTitulo>> FTitulos;
};

// Instalment type of both the manual card entry and the TEF entry. TParcelaLancamentoFinanceiro
// derives from these fields alone, without TVexollObject, so it has no record key and is told
// apart by its place in the list.
class TParcelaLancamentoFinanceiroCampos {
 public:
  platform::TDateTime Vencimento() const { return FVencimento; }
  void SetVencimento(platform::TDateTime Value) { FVencimento = Value; }
  platform::Currency Valor() const { return FValor; }
  void SetValor(platform::Currency Value) { FValor = Value; }
  platform::Currency ValorTaxa() const { return FValorTaxa; }
  void SetValorTaxa(platform::Currency Value) { FValorTaxa = Value; }

 protected:
  platform::TDateTime FVencimento;
  platform::Currency FValor;
  platform::Currency FValorTaxa;
};

// The instalment of a TLancamentoFinanceiroCarne is a keyed record, since its class also derives
// from TVexollObject. The flag and the bearer key are stored per instalment, so those of one entry
// can differ in both.
class TLancamentoFinanceiroCarneParcelaCampos {
 public:
  platform::Currency Valor() const { return FValor; }
  void SetValor(platform::Currency Value) { FValor = Value; }
  // Written with a lower-case k here and in the cheque and title elements, while the entries write
  // AssinaturaOK. The flags are separate, and setting the one of an entry does not reach its
  // instalments.
  bool AssinaturaOk() const { return FAssinaturaOk; }
  void SetAssinaturaOk(bool Value) { FAssinaturaOk = Value; }
  platform::TDateTime Vencimento() const { return FVencimento; }
  void SetVencimento(platform::TDateTime Value) { FVencimento = Value; }
  const std::string& PortadorChave() const { return FPortadorChave; }
  void SetPortadorChave(std::string Value) { FPortadorChave = std::move(Value); }

 protected:
  platform::Currency FValor;
  bool FAssinaturaOk = false;
  platform::TDateTime FVencimento;
  std::string FPortadorChave;
};

// One cheque inside a payment entry. Its Valor is what GetValorTotalCheques() adds up, even when
// ChequeGerado points to a TCheque with a ValorCheque of its own; a corrected amount has to be
// stored in both to keep them equal.
class TLancamentoFinanceiroChequesChequeCampos {
 public:
  platform::Currency Valor() const { return FValor; }
  void SetValor(platform::Currency Value) { FValor = Value; }
  bool AssinaturaOk() const { return FAssinaturaOk; }
  void SetAssinaturaOk(bool Value) { FAssinaturaOk = Value; }
  platform::TDateTime Vencimento() const { return FVencimento; }
  void SetVencimento(platform::TDateTime Value) { FVencimento = Value; }
  // A number here but a text in TChequeCampos::NumeroCheque(): a text "000123" turned into a
  // number is 123, and the zeros cannot be recovered from it.
  int32_t Numero() const { return FNumero; }
  void SetNumero(int32_t Value) { FNumero = Value; }
  int32_t Compensacao() const { return FCompensacao; }
  void SetCompensacao(int32_t Value) { FCompensacao = Value; }
  const std::string& Agencia() const { return FAgencia; }
  void SetAgencia(std::string Value) { FAgencia = std::move(Value); }
  const std::string& DigitoAgencia() const { return FDigitoAgencia; }
  void SetDigitoAgencia(std::string Value) { FDigitoAgencia = std::move(Value); }
  const std::string& C1() const { return FC1; }
  void SetC1(std::string Value) { FC1 = std::move(Value); }
  const std::string& Conta() const { return FConta; }
  void SetConta(std::string Value) { FConta = std::move(Value); }
  const std::string& DigitoConta() const { return FDigitoConta; }
  void SetDigitoConta(std::string Value) { FDigitoConta = std::move(Value); }
  const std::string& C3() const { return FC3; }
  void SetC3(std::string Value) { FC3 = std::move(Value); }
  const std::string& Documento() const { return FDocumento; }
  void SetDocumento(std::string Value) { FDocumento = std::move(Value); }
  const std::string& Autorizacao() const { return FAutorizacao; }
  void SetAutorizacao(std::string Value) { FAutorizacao = std::move(Value); }
  const std::string& CMC7() const { return FCMC7; }
  void SetCMC7(std::string Value) { FCMC7 = std::move(Value); }
  // Null until SetChequeGerado() is called, so test it before use. Nothing here creates the record
  // or copies the data above into it.
  const std::shared_ptr<TCheque>& ChequeGerado() const { return FChequeGerado; }
  void SetChequeGerado(std::shared_ptr<TCheque> Value) { FChequeGerado = std::move(Value); }
  const std::string& Banco() const { return FBanco; }
  void SetBanco(std::string Value) { FBanco = std::move(Value); }
  const std::string& Nome() const { return FNome; }
  void SetNome(std::string Value) { FNome = std::move(Value); }

 protected:
  platform::Currency FValor;
  bool FAssinaturaOk = false;
  platform::TDateTime FVencimento;
  int32_t FNumero = 0;
  int32_t FCompensacao = 0;
  std::string FAgencia;
  std::string FDigitoAgencia;
  std::string FC1;
  std::string FConta;
  std::string FDigitoConta;
  std::string FC3;
  std::string FDocumento;
  std::string FAutorizacao;
  std::string FCMC7;
  // The constructor makes no TCheque for this field, but the pointer counts as an owner: while
  // this element lives and keeps it, the cheque lives too. TChequeCampos holds no pointer back to
  // the element.
  std::shared_ptr<TCheque> FChequeGerado;  // borrowed
  std::string FBanco;
  std::string FNome;
};

// A keyed element of the list in TLancamentoFinanceiroTitulos. The bearer is held as a text key
// and not as a pointer, so reading it needs no null test, but finding the matching TPortador is
// left to the caller.
class TLancamentoFinanceiroTitulosTituloCampos {
 public:
  const std::string& PortadorChave() const { return FPortadorChave; }
  void SetPortadorChave(std::string Value) { FPortadorChave = std::move(Value); }
  platform::Currency Valor() const { return FValor; }
  void SetValor(platform::Currency Value) { FValor = Value; }
  bool AssinaturaOk() const { return FAssinaturaOk; }
  void SetAssinaturaOk(bool Value) { FAssinaturaOk = Value; }
  const std::string& NossoNumero() const { return FNossoNumero; }
  void SetNossoNumero(std::string Value) { FNossoNumero = std::move(Value); }
  platform::TDateTime Vencimento() const { return FVencimento; }
  void SetVencimento(platform::TDateTime Value) { FVencimento = Value; }

 protected:
  std::string FPortadorChave;
  platform::Currency FValor;
  bool FAssinaturaOk = false;
  std::string FNossoNumero;
  platform::TDateTime FVencimento;
};

// Base of TTEF, a card payment together with its items. The items hang in FItensTEF, and each can
// point back through TItemTEF::SetTEF(). This class does not set that link when a list is stored,
// so the code that fills the list has to see to it.
class TTEFCampos {
 public:
  // Makes the records and lists held from the start.
  TTEFCampos();
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& NumeroECF() const { return FNumeroECF; }
  void SetNumeroECF(std::string Value) { FNumeroECF = std::move(Value); }
  int64_t Trn_id() const { return FTrn_id; }
  void SetTrn_id(int64_t Value) { FTrn_id = Value; }
  const std::string& ValidadeCartao() const { return FValidadeCartao; }
  void SetValidadeCartao(std::string Value) { FValidadeCartao = std::move(Value); }
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }
  const std::string& NumeroCartao() const { return FNumeroCartao; }
  void SetNumeroCartao(std::string Value) { FNumeroCartao = std::move(Value); }
  const std::string& NSU() const { return FNSU; }
  void SetNSU(std::string Value) { FNSU = std::move(Value); }
  enums::TEnumTipoOperacaoTEF TipoOperacao() const { return FTipoOperacao; }
  void SetTipoOperacao(enums::TEnumTipoOperacaoTEF Value) { FTipoOperacao = Value; }
  platform::TDateTime DataTransacao() const { return FDataTransacao; }
  void SetDataTransacao(platform::TDateTime Value) { FDataTransacao = Value; }
  bool Manual() const { return FManual; }
  void SetManual(bool Value) { FManual = Value; }
  platform::Currency ValorOperacao() const { return FValorOperacao; }
  void SetValorOperacao(platform::Currency Value) { FValorOperacao = Value; }
  // Is 0 until set, with no separate mark for a missing key. The payment entries keep
  // PortadorChave and CartaoChave as texts, so comparing them with the numbers here needs a
  // conversion.
  int32_t PortadorChave() const { return FPortadorChave; }
  void SetPortadorChave(int32_t Value) { FPortadorChave = Value; }
  enums::TEnumTipoCobrancaTEF TipoCobranca() const { return FTipoCobranca; }
  void SetTipoCobranca(enums::TEnumTipoCobrancaTEF Value) { FTipoCobranca = Value; }
  int32_t CartaoChave() const { return FCartaoChave; }
  void SetCartaoChave(int32_t Value) { FCartaoChave = Value; }
  const std::shared_ptr<TParceiro>& Cliente() const { return FCliente; }
  void SetCliente(std::shared_ptr<TParceiro> Value) { FCliente = std::move(Value); }
  const std::shared_ptr<TUsuario>& Usuario() const { return FUsuario; }
  void SetUsuario(std::shared_ptr<TUsuario> Value) { FUsuario = std::move(Value); }
  platform::TDateTime DataFiscal() const { return FDataFiscal; }
  void SetDataFiscal(platform::TDateTime Value) { FDataFiscal = Value; }
  int64_t NumeroLote() const { return FNumeroLote; }
  void SetNumeroLote(int64_t Value) { FNumeroLote = Value; }
  const std::shared_ptr<core::TVexollList<TItemTEF>>& ItensTEF() const { return FItensTEF; }
  void SetItensTEF(std::shared_ptr<core::TVexollList<TItemTEF>> Value) { FItensTEF = std::move(Value); }
  const std::string& NumeroAutorizacao() const { return FNumeroAutorizacao; }
  void SetNumeroAutorizacao(std::string Value) { FNumeroAutorizacao = std::move(Value); }
  // The other setters leave this flag alone: a changed amount or item list does not raise it, so
  // code that modifies a payment sets it separately where it is needed.
  bool Update() const { return FUpdate; }
  void SetUpdate(bool Value) { FUpdate = Value; }
  // Not tied to the item list: three items in ItensTEF() leave this at 0 until
  // SetNumeroParcelas(3) is called, so count the list when the real number of items matters.
  int32_t NumeroParcelas() const { return FNumeroParcelas; }
  void SetNumeroParcelas(int32_t Value) { FNumeroParcelas = Value; }
  const std::string& BandeiraCartao() const { return FBandeiraCartao; }
  void SetBandeiraCartao(std::string Value) { FBandeiraCartao = std::move(Value); }
  const std::string& RedeAutorizacao() const { return FRedeAutorizacao; }
  void SetRedeAutorizacao(std::string Value) { FRedeAutorizacao = std::move(Value); }

 protected:
  std::string FFilial;
  std::string FNumeroECF;
  int64_t FTrn_id = 0;
  std::string FValidadeCartao;
  std::string FSequen;
  std::string FNumeroCartao;
  std::string FNSU;
  enums::TEnumTipoOperacaoTEF FTipoOperacao = {};
  platform::TDateTime FDataTransacao;
  bool FManual = false;
  platform::Currency FValorOperacao;
  int32_t FPortadorChave = 0;
  enums::TEnumTipoCobrancaTEF FTipoCobranca = {};
  int32_t FCartaoChave = 0;
  // The record does not create this object and starts with null, so callers test the pointer. Once
  // set, the shared_ptr adds to the use count and the partner cannot go away while this payment
  // refers to it; the same holds for the other shared pointers marked borrowed.
  std::shared_ptr<TParceiro> FCliente;  // borrowed
  std::shared_ptr<TUsuario> FUsuario;  // borrowed
  platform::TDateTime FDataFiscal;
  int64_t FNumeroLote = 0;
  std::shared_ptr<core::TVexollList<TItemTEF>> FItensTEF;
  std::string FNumeroAutorizacao;
  bool FUpdate = false;
  int32_t FNumeroParcelas = 0;
  std::string FBandeiraCartao;
  std::string FRedeAutorizacao;
};

// Base of TItemTEF. The link to the payment has no accessor here because TItemTEF provides TEF()
// and SetTEF() itself, turning the weak pointer into a shared one on reading. ValorTaxa and
// ValorTaxaRestante are stored separately, and setting one does not adjust the other.
class TItemTEFCampos {
 public:
  int32_t NumeroItem() const { return FNumeroItem; }
  void SetNumeroItem(int32_t Value) { FNumeroItem = Value; }
  platform::Currency ValorItem() const { return FValorItem; }
  void SetValorItem(platform::Currency Value) { FValorItem = Value; }
  platform::Currency ValorTaxa() const { return FValorTaxa; }
  void SetValorTaxa(platform::Currency Value) { FValorTaxa = Value; }
  enums::TEnumSituacaoItemTEF Situacao() const { return FSituacao; }
  void SetSituacao(enums::TEnumSituacaoItemTEF Value) { FSituacao = Value; }
  platform::TDateTime DataVencimento() const { return FDataVencimento; }
  void SetDataVencimento(platform::TDateTime Value) { FDataVencimento = Value; }
  platform::TDateTime DataPagamento() const { return FDataPagamento; }
  void SetDataPagamento(platform::TDateTime Value) { FDataPagamento = Value; }
  bool Update() const { return FUpdate; }
  void SetUpdate(bool Value) { FUpdate = Value; }
  platform::Currency ValorTaxaRestante() const { return FValorTaxaRestante; }
  void SetValorTaxaRestante(platform::Currency Value) { FValorTaxaRestante = Value; }

 protected:
  int32_t FNumeroItem = 0;
  platform::Currency FValorItem;
  platform::Currency FValorTaxa;
  enums::TEnumSituacaoItemTEF FSituacao = {};
  platform::TDateTime FDataVencimento;
  platform::TDateTime FDataPagamento;
  // Weak, so that a payment and its items do not keep each other alive. TItemTEF::TEF() returns
  // null when no payment was set or when its last owner has gone; a caller holds on to the
  // returned shared_ptr while it works with the payment.
  std::weak_ptr<TTEF> FTEF;  // borrowed
  bool FUpdate = false;
  platform::Currency FValorTaxaRestante;
};

class TPortadorCampos {
 public:
  int32_t Codigo() const { return FCodigo; }
  void SetCodigo(int32_t Value) { FCodigo = Value; }
  enums::TEnumTipoPortador TipoPortador() const { return FTipoPortador; }
  void SetTipoPortador(enums::TEnumTipoPortador Value) { FTipoPortador = Value; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(std::string Value) { FDescricao = std::move(Value); }

 protected:
  // Set by the TPortador constructor that takes a number, and by the JSON table through
  // SetCodigo(). The constructor that takes a text passes it on as the record key and leaves this
  // at 0.
  int32_t FCodigo = 0;
  enums::TEnumTipoPortador FTipoPortador = {};
  std::string FDescricao;
};

// Base of TCheque, the cheque as a record of its own, with bearers, client and user as pointers
// that start as null. TCheque adds the letter form of the situation, which reads and writes the
// same FSituacaoCheque as the enum accessors, so the two views cannot drift apart.
class TChequeCampos {
 public:
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }
  TEnumSituacaoCheque SituacaoCheque() const { return FSituacaoCheque; }
  void SetSituacaoCheque(TEnumSituacaoCheque Value) { FSituacaoCheque = Value; }
  const std::shared_ptr<TPortador>& Portador() const { return FPortador; }
  void SetPortador(std::shared_ptr<TPortador> Value) { FPortador = std::move(Value); }
  const std::shared_ptr<TParceiro>& Cliente() const { return FCliente; }
  void SetCliente(std::shared_ptr<TParceiro> Value) { FCliente = std::move(Value); }
  const std::string& NumeroCheque() const { return FNumeroCheque; }
  void SetNumeroCheque(std::string Value) { FNumeroCheque = std::move(Value); }
  const std::string& CodigoBancario() const { return FCodigoBancario; }
  void SetCodigoBancario(std::string Value) { FCodigoBancario = std::move(Value); }
  const std::string& Agencia() const { return FAgencia; }
  void SetAgencia(std::string Value) { FAgencia = std::move(Value); }
  const std::shared_ptr<TUsuario>& Usuario() const { return FUsuario; }
  void SetUsuario(std::shared_ptr<TUsuario> Value) { FUsuario = std::move(Value); }
  const std::string& ObservacaoLog() const { return FObservacaoLog; }
  void SetObservacaoLog(std::string Value) { FObservacaoLog = std::move(Value); }
  platform::TDateTime DataOperacao() const { return FDataOperacao; }
  void SetDataOperacao(platform::TDateTime Value) { FDataOperacao = Value; }
  // ValorOriginal, ValorCheque and ValorDiferenca are three stored amounts. The difference is not
  // calculated: with 100.00 and 98.00 in the first two, ValorDiferenca stays as it was until it is
  // set.
  platform::Currency ValorOriginal() const { return FValorOriginal; }
  void SetValorOriginal(platform::Currency Value) { FValorOriginal = Value; }
  platform::Currency ValorCheque() const { return FValorCheque; }
  void SetValorCheque(platform::Currency Value) { FValorCheque = Value; }
  int32_t NumeroDeposito() const { return FNumeroDeposito; }
  void SetNumeroDeposito(int32_t Value) { FNumeroDeposito = Value; }
  const std::string& NumeroConta() const { return FNumeroConta; }
  void SetNumeroConta(std::string Value) { FNumeroConta = std::move(Value); }
  platform::Currency ValorDiferenca() const { return FValorDiferenca; }
  void SetValorDiferenca(platform::Currency Value) { FValorDiferenca = Value; }
  const std::string& Dummy() const { return FDummy; }
  void SetDummy(std::string Value) { FDummy = std::move(Value); }
  int32_t Alinea() const { return FAlinea; }
  void SetAlinea(int32_t Value) { FAlinea = Value; }
  platform::TDateTime Vencimento() const { return FVencimento; }
  void SetVencimento(platform::TDateTime Value) { FVencimento = Value; }
  const std::string& Documento() const { return FDocumento; }
  void SetDocumento(std::string Value) { FDocumento = std::move(Value); }
  const std::string& Autorizacao() const { return FAutorizacao; }
  void SetAutorizacao(std::string Value) { FAutorizacao = std::move(Value); }
  platform::TDateTime Pagamento() const { return FPagamento; }
  void SetPagamento(platform::TDateTime Value) { FPagamento = Value; }
  const std::string& NumeroECF() const { return FNumeroECF; }
  void SetNumeroECF(std::string Value) { FNumeroECF = std::move(Value); }
  const std::string& Placas() const { return FPlacas; }
  void SetPlacas(std::string Value) { FPlacas = std::move(Value); }
  const std::string& CMC7() const { return FCMC7; }
  void SetCMC7(std::string Value) { FCMC7 = std::move(Value); }
  platform::TDateTime AtualizadoEm() const { return FAtualizadoEm; }
  void SetAtualizadoEm(platform::TDateTime Value) { FAtualizadoEm = Value; }
  const std::string& SerieCheque() const { return FSerieCheque; }
  void SetSerieCheque(std::string Value) { FSerieCheque = std::move(Value); }
  const std::string& SeqCancelamento() const { return FSeqCancelamento; }
  void SetSeqCancelamento(std::string Value) { FSeqCancelamento = std::move(Value); }
  platform::TDateTime DataFiscal() const { return FDataFiscal; }
  void SetDataFiscal(platform::TDateTime Value) { FDataFiscal = Value; }
  // Not filled from Portador(): SetPortador() replaces the bearer, and this record keeps no trace
  // of the former one unless it was stored here.
  const std::shared_ptr<TPortador>& PortadorOriginal() const { return FPortadorOriginal; }
  void SetPortadorOriginal(std::shared_ptr<TPortador> Value) { FPortadorOriginal = std::move(Value); }
  platform::Currency ValorTroco() const { return FValorTroco; }
  void SetValorTroco(platform::Currency Value) { FValorTroco = Value; }
  bool Update() const { return FUpdate; }
  void SetUpdate(bool Value) { FUpdate = Value; }

 protected:
  std::string FFilial;
  std::string FSequen;
  TEnumSituacaoCheque FSituacaoCheque = {};
  std::shared_ptr<TPortador> FPortador;  // borrowed
  std::shared_ptr<TParceiro> FCliente;  // borrowed
  std::string FNumeroCheque;
  std::string FCodigoBancario;
  std::string FAgencia;
  std::shared_ptr<TUsuario> FUsuario;  // borrowed
  std::string FObservacaoLog;
  platform::TDateTime FDataOperacao;
  platform::Currency FValorOriginal;
  platform::Currency FValorCheque;
  int32_t FNumeroDeposito = 0;
  std::string FNumeroConta;
  platform::Currency FValorDiferenca;
  std::string FDummy;
  int32_t FAlinea = 0;
  platform::TDateTime FVencimento;
  std::string FDocumento;
  std::string FAutorizacao;
  platform::TDateTime FPagamento;
  std::string FNumeroECF;
  std::string FPlacas;
  std::string FCMC7;
  platform::TDateTime FAtualizadoEm;
  std::string FSerieCheque;
  std::string FSeqCancelamento;
  platform::TDateTime FDataFiscal;
  std::shared_ptr<TPortador> FPortadorOriginal;  // borrowed
  platform::Currency FValorTroco;
  bool FUpdate = false;
};

// Base of TPendencia, which has no TVexollObject part and so no record key. The original
// transaction and the original financial movement are referred to by number and not by pointer, so
// nothing is kept alive and finding them is left to the caller.
class TPendenciaCampos {
 public:
  platform::Currency Valor() const { return FValor; }
  void SetValor(platform::Currency Value) { FValor = Value; }
  int64_t TransacaoOriginalId() const { return FTransacaoOriginalId; }
  void SetTransacaoOriginalId(int64_t Value) { FTransacaoOriginalId = Value; }
  int64_t Id() const { return FId; }
  void SetId(int64_t Value) { FId = Value; }
  enums::TEnumSolucaoPendencia Solucao() const { return FSolucao; }
  void SetSolucao(enums::TEnumSolucaoPendencia Value) { FSolucao = Value; }
  int64_t FinanceiroOriginalId() const { return FFinanceiroOriginalId; }
  void SetFinanceiroOriginalId(int64_t Value) { FFinanceiroOriginalId = Value; }
  // Stored as given: after 20.00 of 50.00 is settled, 30.00 appears here only if the caller stores
  // it. Reaching zero does not change Solucao() either.
  platform::Currency ValorRestante() const { return FValorRestante; }
  void SetValorRestante(platform::Currency Value) { FValorRestante = Value; }
  int32_t UltimaParcela() const { return FUltimaParcela; }
  void SetUltimaParcela(int32_t Value) { FUltimaParcela = Value; }

 protected:
  platform::Currency FValor;
  int64_t FTransacaoOriginalId = 0;
  int64_t FId = 0;
  enums::TEnumSolucaoPendencia FSolucao = enums::spNaoDefinida;
  int64_t FFinanceiroOriginalId = 0;
  platform::Currency FValorRestante;
  int32_t FUltimaParcela = 0;
};

// Base of TFinanceiro. Where the other constructors in this header make a list, this one makes two
// whole records, a TCheque and a TContaCorrente, for each movement. The accounts, users, business
// unit and cost centre start as null and have to be tested before use.
class TFinanceiroCampos {
 public:
  // Makes the records and lists held from the start.
  TFinanceiroCampos();
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }
  platform::Currency Valor() const { return FValor; }
  void SetValor(platform::Currency Value) { FValor = Value; }
  const std::string& SequenciaAnterior() const { return FSequenciaAnterior; }
  void SetSequenciaAnterior(std::string Value) { FSequenciaAnterior = std::move(Value); }
  const std::shared_ptr<TConta>& ContaDestino() const { return FContaDestino; }
  void SetContaDestino(std::shared_ptr<TConta> Value) { FContaDestino = std::move(Value); }
  const std::shared_ptr<TConta>& ContaOrigem() const { return FContaOrigem; }
  void SetContaOrigem(std::shared_ptr<TConta> Value) { FContaOrigem = std::move(Value); }
  const std::shared_ptr<TUsuario>& Usuario() const { return FUsuario; }
  void SetUsuario(std::shared_ptr<TUsuario> Value) { FUsuario = std::move(Value); }
  platform::TDateTime Data() const { return FData; }
  void SetData(platform::TDateTime Value) { FData = Value; }
  const std::shared_ptr<TUnidadeDeNegocio>& UnidadeDeNegocio() const { return FUnidadeDeNegocio; }
  void SetUnidadeDeNegocio(std::shared_ptr<TUnidadeDeNegocio> Value) { FUnidadeDeNegocio = std::move(Value); }
  const std::shared_ptr<TCentroCusto>& CentroCusto() const { return FCentroCusto; }
  void SetCentroCusto(std::shared_ptr<TCentroCusto> Value) { FCentroCusto = std::move(Value); }
  const std::string& Documento() const { return FDocumento; }
  void SetDocumento(std::string Value) { FDocumento = std::move(Value); }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(std::string Value) { FObservacao = std::move(Value); }
  enums::TEnumFlagFinanceiro FlagFinanceiro() const { return FFlagFinanceiro; }
  void SetFlagFinanceiro(enums::TEnumFlagFinanceiro Value) { FFlagFinanceiro = Value; }
  const std::string& ChaveTransacao() const { return FChaveTransacao; }
  void SetChaveTransacao(std::string Value) { FChaveTransacao = std::move(Value); }
  platform::TDateTime DataFiscal() const { return FDataFiscal; }
  void SetDataFiscal(platform::TDateTime Value) { FDataFiscal = Value; }
  // Non-null in a new movement, so look at the content of the cheque and not at the pointer to
  // learn whether one is involved. After SetCheque() it is whatever the caller gave, null
  // included.
  const std::shared_ptr<TCheque>& Cheque() const { return FCheque; }
  void SetCheque(std::shared_ptr<TCheque> Value) { FCheque = std::move(Value); }
  const std::shared_ptr<TContaCorrente>& ContaCorrente() const { return FContaCorrente; }
  void SetContaCorrente(std::shared_ptr<TContaCorrente> Value) { FContaCorrente = std::move(Value); }
  bool Update() const { return FUpdate; }
  void SetUpdate(bool Value) { FUpdate = Value; }
  const std::shared_ptr<TUsuario>& UsuarioRecebimento() const { return FUsuarioRecebimento; }
  void SetUsuarioRecebimento(std::shared_ptr<TUsuario> Value) { FUsuarioRecebimento = std::move(Value); }
  platform::TDateTime DataRecebimento() const { return FDataRecebimento; }
  void SetDataRecebimento(platform::TDateTime Value) { FDataRecebimento = Value; }
  const std::string& DocumentoID() const { return FDocumentoID; }
  void SetDocumentoID(std::string Value) { FDocumentoID = std::move(Value); }

 protected:
  std::string FFilial;
  std::string FSequen;
  platform::Currency FValor;
  std::string FSequenciaAnterior;
  std::shared_ptr<TConta> FContaDestino;  // borrowed
  std::shared_ptr<TConta> FContaOrigem;  // borrowed
  std::shared_ptr<TUsuario> FUsuario;  // borrowed
  platform::TDateTime FData;
  std::shared_ptr<TUnidadeDeNegocio> FUnidadeDeNegocio;  // borrowed
  std::shared_ptr<TCentroCusto> FCentroCusto;  // borrowed
  std::string FDocumento;
  std::string FObservacao;
  enums::TEnumFlagFinanceiro FFlagFinanceiro = {};
  std::string FChaveTransacao;
  platform::TDateTime FDataFiscal;
  // Made by this record itself, unlike the borrowed pointers around it. A plain copy of the fields
  // shares the object, so filling in the cheque of one copy shows in the other; SetCheque() with a
  // new record separates them.
  std::shared_ptr<TCheque> FCheque;
  std::shared_ptr<TContaCorrente> FContaCorrente;
  bool FUpdate = false;
  std::shared_ptr<TUsuario> FUsuarioRecebimento;  // borrowed
  platform::TDateTime FDataRecebimento;
  std::string FDocumentoID;
};

// Base of TSangriaOuReforco. Its members are held by value except the two users and the financial
// movement, which start as null. The link to the movement runs one way: TFinanceiroCampos has no
// pointer back, so finding the withdrawal or supply from a movement takes a separate search.
class TSangriaOuReforcoCampos {
 public:
  const std::string& Historico() const { return FHistorico; }
  void SetHistorico(std::string Value) { FHistorico = std::move(Value); }
  platform::Currency ValorOriginal() const { return FValorOriginal; }
  void SetValorOriginal(platform::Currency Value) { FValorOriginal = Value; }
  platform::Currency Valor() const { return FValor; }
  void SetValor(platform::Currency Value) { FValor = Value; }
  int32_t MoedaChave() const { return FMoedaChave; }
  void SetMoedaChave(int32_t Value) { FMoedaChave = Value; }
  bool OffLine() const { return FOffLine; }
  void SetOffLine(bool Value) { FOffLine = Value; }
  const std::string& Identificacao() const { return FIdentificacao; }
  void SetIdentificacao(std::string Value) { FIdentificacao = std::move(Value); }
  enums::TEnumUsoCaixa Uso() const { return FUso; }
  void SetUso(enums::TEnumUsoCaixa Value) { FUso = Value; }
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& NumeroECF() const { return FNumeroECF; }
  void SetNumeroECF(std::string Value) { FNumeroECF = std::move(Value); }
  const std::shared_ptr<TUsuario>& Usuario() const { return FUsuario; }
  void SetUsuario(std::shared_ptr<TUsuario> Value) { FUsuario = std::move(Value); }
  platform::TDateTime Data() const { return FData; }
  void SetData(platform::TDateTime Value) { FData = Value; }
  platform::TDateTime DataFiscal() const { return FDataFiscal; }
  void SetDataFiscal(platform::TDateTime Value) { FDataFiscal = Value; }
  int32_t CodigoCaixa() const { return FCodigoCaixa; }
  void SetCodigoCaixa(int32_t Value) { FCodigoCaixa = Value; }
  const std::string& Documento() const { return FDocumento; }
  void SetDocumento(std::string Value) { FDocumento = std::move(Value); }
  // Null until a movement is assigned. Valor, Documento and Usuario exist in both records and are
  // not kept in step, so a change in one has to be repeated in the other where they should agree.
  const std::shared_ptr<TFinanceiro>& Financeiro() const { return FFinanceiro; }
  void SetFinanceiro(std::shared_ptr<TFinanceiro> Value) { FFinanceiro = std::move(Value); }
  int32_t UnidadeDeNegociosChave() const { return FUnidadeDeNegociosChave; }
  void SetUnidadeDeNegociosChave(int32_t Value) { FUnidadeDeNegociosChave = Value; }
  const std::string& Sequenciador() const { return FSequenciador; }
  void SetSequenciador(std::string Value) { FSequenciador = std::move(Value); }
  const std::shared_ptr<TUsuario>& UsuarioRecebimento() const { return FUsuarioRecebimento; }
  void SetUsuarioRecebimento(std::shared_ptr<TUsuario> Value) { FUsuarioRecebimento = std::move(Value); }
  platform::TDateTime DataRecebimento() const { return FDataRecebimento; }
  void SetDataRecebimento(platform::TDateTime Value) { FDataRecebimento = Value; }
  // Not derived from Identificacao(): storing a text there leaves the flag false until
  // SetIdentificada(true) is called, and clearing the text leaves it true.
  bool Identificada() const { return FIdentificada; }
  void SetIdentificada(bool Value) { FIdentificada = Value; }

 protected:
  std::string FHistorico;
  platform::Currency FValorOriginal;
  platform::Currency FValor;
  int32_t FMoedaChave = 0;
  bool FOffLine = false;
  std::string FIdentificacao;
  // A named start value, so a new record reads as having no use stored, whichever enumerator is
  // numbered 0.
  enums::TEnumUsoCaixa FUso = enums::ucNaoInformado;
  std::string FFilial;
  std::string FNumeroECF;
  std::shared_ptr<TUsuario> FUsuario;  // borrowed
  platform::TDateTime FData;
  platform::TDateTime FDataFiscal;
  int32_t FCodigoCaixa = 0;
  std::string FDocumento;
  std::shared_ptr<TFinanceiro> FFinanceiro;  // borrowed
  int32_t FUnidadeDeNegociosChave = 0;
  std::string FSequenciador;
  std::shared_ptr<TUsuario> FUsuarioRecebimento;  // borrowed
  platform::TDateTime FDataRecebimento;
  bool FIdentificada = false;
};

}  // namespace vx::domain

namespace vx::core {

// An explicit specialisation must be declared before the first use that would otherwise
// instantiate the general template. Including this header gives its users that declaration, and
// they all share the one definition in pagamentos_campos.cpp.
template <> const TTabelaJSON<domain::TPortador>& TabelaJSON<domain::TPortador>();

}  // namespace vx::core
