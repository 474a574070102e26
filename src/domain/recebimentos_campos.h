// generated from tools/gen/domain_records/recebimentos.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#pragma once
// The records' fields in declaration order with the values of a new record, their getters
// and setters, and the declarations of the records' JSON tables (see domain/convencoes.h).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/functions.h"
#include "domain/convencoes.h"
#include "enums/enums_campaigns.h"
#include "enums/enums_finance.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::domain {

// Kind of a customer receipt (the type name is spelled so).
enum TEmunTipoRecCli : uint8_t {
  // Values run from 0 in this order. TRecebimentoDeCliente::SetTipoStr turns the digits "1" to "7"
  // into the first seven through a table of its own, so "1" gives trParcela (0) and "7" gives
  // trLimiteDeCredito (6). A kind added here gets no digit until that table and its range test are
  // extended.
  trParcela,
  trChequeProprio,
  trTitulo,
  trCorrespondenteBancario,
  trContaCorrente,
  trChequeTerceiro,
  trLimiteDeCredito,
  // Fallback of SetTipoStr: an empty text, "0", "8" and "12" end here, so the value also covers
  // codes that were not recognised.
  trOutros,
};

// Forward declarations suffice because the records below keep these classes behind shared_ptr,
// which can be stored, moved and released while the class is incomplete. TRecebimento and
// TContaCorrente could not be defined first, since each derives from a Campos class of this
// header. Code that looks inside a linked record needs that record's full definition.
class TRecebimento;
class TRecebimentoDeCliente;
class TRecebimentoDeTerceiro;
class TContaCorrente;
class TBonus;
class TUsuario;
class TItemTEF;
class TCheque;
class TPlanoDePagamento;
class TPendencia;
class TParceiro;
class TPortador;
class TDocEmitido;

// State of a receivable, mixed into TRecebimento next to TVexollObject. Text that is cut or padded
// on entry has its getter here and its setter in TRecebimento, and the document link has both
// there. The destructor is not virtual, so a record must not be deleted through a pointer to this
// class.
class TRecebimentoCampos {
 public:
  platform::Currency ValorParcela() const { return FValorParcela; }
  // Like the other setters of this class, it assigns and does nothing more: no amount is
  // recomputed, no sign or range is tested and Update is not raised. A caller that wants the flag
  // set calls SetUpdate itself.
  void SetValorParcela(platform::Currency Value) { FValorParcela = Value; }
  enums::TEnumSituacaoRecebimento Situacao() const { return FSituacao; }
  void SetSituacao(enums::TEnumSituacaoRecebimento Value) { FSituacao = Value; }
  platform::TDateTime DataVencimento() const { return FDataVencimento; }
  // The time of day is kept as given, though TListaRecebimento::OrderByVencimento compares whole
  // days. A new date does not move the receivable within a list already sorted; the list has to be
  // sorted again.
  void SetDataVencimento(platform::TDateTime Value) { FDataVencimento = Value; }
  platform::TDateTime DataPagamento() const { return FDataPagamento; }
  void SetDataPagamento(platform::TDateTime Value) { FDataPagamento = Value; }
  platform::Currency ValorPago() const { return FValorPago; }
  void SetValorPago(platform::Currency Value) { FValorPago = Value; }
  int32_t CodigoPortador() const { return FCodigoPortador; }
  void SetCodigoPortador(int32_t Value) { FCodigoPortador = Value; }
  // Set through TRecebimento::SetCupomFiscal, which trims before it cuts: "  1234567890" is stored
  // as "12345678", so leading blanks do not use up any of the eight places.
  const std::string& CupomFiscal() const { return FCupomFiscal; }
  int32_t CodigoMoeda() const { return FCodigoMoeda; }
  void SetCodigoMoeda(int32_t Value) { FCodigoMoeda = Value; }
  // Stored apart from Desconto further down; setting one leaves the other as it was, so code that
  // reads a discount must pick the field its writer used.
  platform::Currency ValorDesconto() const { return FValorDesconto; }
  void SetValorDesconto(platform::Currency Value) { FValorDesconto = Value; }
  platform::Currency ValorTaxas() const { return FValorTaxas; }
  void SetValorTaxas(platform::Currency Value) { FValorTaxas = Value; }
  // Returns a reference to the member itself, so a later SetUsuario changes what the reference
  // shows. Copy the pointer when the earlier user is still needed after the change.
  const std::shared_ptr<TUsuario>& Usuario() const { return FUsuario; }
  // Taken by value and moved in, so a caller that passes a temporary or moves its own pointer
  // saves a reference-count change. Null clears the link.
  void SetUsuario(std::shared_ptr<TUsuario> Value) { FUsuario = std::move(Value); }
  int32_t SinalAtivo() const { return FSinalAtivo; }
  void SetSinalAtivo(int32_t Value) { FSinalAtivo = Value; }
  const std::shared_ptr<TItemTEF>& ItemTEF() const { return FItemTEF; }
  void SetItemTEF(std::shared_ptr<TItemTEF> Value) { FItemTEF = std::move(Value); }
  const std::shared_ptr<TCheque>& Cheque() const { return FCheque; }
  void SetCheque(std::shared_ptr<TCheque> Value) { FCheque = std::move(Value); }
  const std::string& CodigoOutros() const { return FCodigoOutros; }
  bool Update() const { return FUpdate; }
  void SetUpdate(bool Value) { FUpdate = Value; }
  // An untouched record gives an empty text, but once a blank has been set the result is two
  // blanks. A test for "no value" therefore has to allow for both forms.
  const std::string& SubParcelaOriginal() const { return FSubParcelaOriginal; }
  bool AVista() const { return FAVista; }
  void SetAVista(bool Value) { FAVista = Value; }
  const std::shared_ptr<core::TVexollObject>& DevolucaoVinculada() const { return FDevolucaoVinculada; }
  // Accepts a record of any class derived from TVexollObject without a check, unlike the links of
  // TBonus, which raise on a wrong class. A reader that needs a particular class has to cast and
  // handle a failed cast.
  void SetDevolucaoVinculada(std::shared_ptr<core::TVexollObject> Value) { FDevolucaoVinculada = std::move(Value); }
  const std::string& NumeroSubParcela() const { return FNumeroSubParcela; }
  // One-digit instalments come back padded: after SetNumeroParcela("3") this is " 3", so a
  // comparison with "3" fails. Compare against the padded form or trim first.
  const std::string& NumeroParcela() const { return FNumeroParcela; }
  const std::shared_ptr<TPlanoDePagamento>& Plano() const { return FPlano; }
  void SetPlano(std::shared_ptr<TPlanoDePagamento> Value) { FPlano = std::move(Value); }
  const std::shared_ptr<TPendencia>& Pendencia() const { return FPendencia; }
  void SetPendencia(std::shared_ptr<TPendencia> Value) { FPendencia = std::move(Value); }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(std::string Value) { FObservacao = std::move(Value); }
  const std::string& NossoNumero() const { return FNossoNumero; }
  void SetNossoNumero(std::string Value) { FNossoNumero = std::move(Value); }
  const std::string& SequenCCC() const { return FSequenCCC; }
  void SetSequenCCC(std::string Value) { FSequenCCC = std::move(Value); }
  const std::string& FilialCCC() const { return FFilialCCC; }
  void SetFilialCCC(std::string Value) { FFilialCCC = std::move(Value); }
  platform::Currency Multa() const { return FMulta; }
  void SetMulta(platform::Currency Value) { FMulta = Value; }
  platform::Currency Juros() const { return FJuros; }
  void SetJuros(platform::Currency Value) { FJuros = Value; }
  platform::Currency Desconto() const { return FDesconto; }
  void SetDesconto(platform::Currency Value) { FDesconto = Value; }
  platform::Currency Acrescimos() const { return FAcrescimos; }
  void SetAcrescimos(platform::Currency Value) { FAcrescimos = Value; }
  // The adjustment amounts Multa, Juros, Desconto, Acrescimos and Abatimento are held side by side
  // and are not netted into ValorParcela or ValorPago.
  platform::Currency Abatimento() const { return FAbatimento; }
  void SetAbatimento(platform::Currency Value) { FAbatimento = Value; }

 protected:
  platform::Currency FValorParcela;
  // Empty braces give the enumeration's zero value, so the starting status depends on which
  // enumerator is numbered 0.
  enums::TEnumSituacaoRecebimento FSituacao = {};
  platform::TDateTime FDataVencimento;
  platform::TDateTime FDataPagamento;
  platform::Currency FValorPago;
  // Weak because the document holds its receivables: a shared_ptr back to it would form a cycle
  // and neither side would be released. TRecebimento::DocEmitido locks it and returns null when it
  // was never set or the document is gone.
  std::weak_ptr<core::TVexollObject> FDocEmitido;  // borrowed
  // Zero is the starting value and is also accepted by the setter, so it cannot tell "not set"
  // from a code set to 0. The same goes for the other integers of this record.
  int32_t FCodigoPortador = 0;
  std::string FCupomFiscal;
  int32_t FCodigoMoeda = 0;
  platform::Currency FValorDesconto;
  platform::Currency FValorTaxas;
  // Kept in a shared_ptr, unlike the document link, so no lock is needed to read it; null means
  // that no user was set.
  std::shared_ptr<TUsuario> FUsuario;  // borrowed
  int32_t FSinalAtivo = 0;
  std::shared_ptr<TItemTEF> FItemTEF;  // borrowed
  std::shared_ptr<TCheque> FCheque;  // borrowed
  std::string FCodigoOutros;
  bool FUpdate = false;
  std::string FSubParcelaOriginal;
  bool FAVista = false;
  // A strong link: two records that point at each other through this field would keep each other
  // alive until one of the links is cleared.
  std::shared_ptr<core::TVexollObject> FDevolucaoVinculada;
  std::string FNumeroSubParcela;
  std::string FNumeroParcela;
  std::shared_ptr<TPlanoDePagamento> FPlano;
  std::shared_ptr<TPendencia> FPendencia;  // borrowed
  std::string FObservacao;
  std::string FNossoNumero;
  std::string FSequenCCC;
  std::string FFilialCCC;
  platform::Currency FMulta;
  platform::Currency FJuros;
  platform::Currency FDesconto;
  platform::Currency FAcrescimos;
  platform::Currency FAbatimento;
};

// State of a customer's payment of an open receivable. It does not derive from TVexollObject;
// TRecebimentoDeCliente adds the virtual destructor, the kind decoding and the net adjustment, and
// the classes below that one read branch, number and instalment out of the key. Own such records
// through TRecebimentoDeCliente or a class derived from it, not through this one.
class TRecebimentoDeClienteCampos {
 public:
  const std::string& Documento() const { return FDocumento; }
  void SetDocumento(std::string Value) { FDocumento = std::move(Value); }
  const std::string& Chave() const { return FChave; }
  // Stored exactly as given, without trimming or a length check. The derived classes cut it by
  // position, so one extra leading blank would shift each slice by a character.
  void SetChave(std::string Value) { FChave = std::move(Value); }
  const TEmunTipoRecCli& Tipo() const { return FTipo; }
  // Sets the label only. How the key is cut depends on the record's class and not on this value,
  // so changing the kind leaves the meaning of the key's positions as it was.
  void SetTipo(TEmunTipoRecCli Value) { FTipo = std::move(Value); }
  platform::Currency ValorOriginal() const { return FValorOriginal; }
  void SetValorOriginal(platform::Currency Value) { FValorOriginal = Value; }
  platform::Currency Desconto() const { return FDesconto; }
  void SetDesconto(platform::Currency Value) { FDesconto = Value; }
  // TRecebimentoDeClienteParcela declares its own Parcela(), which cuts characters 14 and 15 from
  // the key and hides this one. Neither is virtual: through a TRecebimentoDeCliente reference the
  // call returns the stored field, through the instalment class it returns the key's slice, and
  // the two can differ.
  const std::string& Parcela() const { return FParcela; }
  void SetParcela(std::string Value) { FParcela = std::move(Value); }
  platform::Currency Multa() const { return FMulta; }
  void SetMulta(platform::Currency Value) { FMulta = Value; }
  platform::Currency Juros() const { return FJuros; }
  void SetJuros(platform::Currency Value) { FJuros = Value; }
  platform::Currency Acrescimos() const { return FAcrescimos; }
  void SetAcrescimos(platform::Currency Value) { FAcrescimos = Value; }
  platform::Currency Abatimento() const { return FAbatimento; }
  void SetAbatimento(platform::Currency Value) { FAbatimento = Value; }
  // The balance is whatever was last set. Changing Juros, Desconto or ValorRecebido does not
  // update it, so the code that changes those amounts also has to set the new balance.
  platform::Currency SaldoDevedor() const { return FSaldoDevedor; }
  void SetSaldoDevedor(platform::Currency Value) { FSaldoDevedor = Value; }
  platform::Currency ValorRecebido() const { return FValorRecebido; }
  void SetValorRecebido(platform::Currency Value) { FValorRecebido = Value; }
  // An integer, whereas TRecebimento keeps its sub-instalment as text padded to two characters; 3
  // here corresponds to " 3" there, so comparing them needs a conversion.
  int32_t UltimaSubParcela() const { return FUltimaSubParcela; }
  void SetUltimaSubParcela(int32_t Value) { FUltimaSubParcela = Value; }
  platform::Currency ValorRestante() const { return FValorRestante; }
  void SetValorRestante(platform::Currency Value) { FValorRestante = Value; }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(std::string Value) { FObservacao = std::move(Value); }
  // Stored, not computed, unlike DescontoAcrescimo(), which adds up its five amounts at each call.
  // Setting MultaRestante or JurosRestante leaves this value unchanged.
  platform::Currency DescontoAcrescimoRestante() const { return FDescontoAcrescimoRestante; }
  void SetDescontoAcrescimoRestante(platform::Currency Value) { FDescontoAcrescimoRestante = Value; }
  platform::Currency MultaRestante() const { return FMultaRestante; }
  void SetMultaRestante(platform::Currency Value) { FMultaRestante = Value; }
  platform::Currency JurosRestante() const { return FJurosRestante; }
  void SetJurosRestante(platform::Currency Value) { FJurosRestante = Value; }
  platform::Currency DescontoRestante() const { return FDescontoRestante; }
  void SetDescontoRestante(platform::Currency Value) { FDescontoRestante = Value; }
  platform::Currency AcrescimosRestante() const { return FAcrescimosRestante; }
  void SetAcrescimosRestante(platform::Currency Value) { FAcrescimosRestante = Value; }
  platform::Currency AbatimentoRestante() const { return FAbatimentoRestante; }
  void SetAbatimentoRestante(platform::Currency Value) { FAbatimentoRestante = Value; }
  platform::Currency ValorRecebidoRestante() const { return FValorRecebidoRestante; }
  void SetValorRecebidoRestante(platform::Currency Value) { FValorRecebidoRestante = Value; }

 protected:
  std::string FDocumento;
  // Positions count from 1. For an instalment, 1 to 3 are the branch, 4 to 13 the sequencer and 14
  // to 15 the instalment: "001000000012303" gives "001", "0000000123" and "03". For a credit
  // limit, 4 to 9 are the customer and the type starts at 10. A short key such as "0010000" gives
  // the sequencer "0000" and an empty instalment.
  std::string FChave;
  TEmunTipoRecCli FTipo;
  platform::Currency FValorOriginal;
  // Enters DescontoAcrescimo() with a minus sign, as Abatimento does, so a discount is stored as a
  // positive amount. With Acrescimos 5, Juros 2, Multa 1, Desconto 3 and Abatimento 1 the result
  // is 4.
  platform::Currency FDesconto;
  std::string FParcela;
  platform::Currency FMulta;
  platform::Currency FJuros;
  platform::Currency FAcrescimos;
  platform::Currency FAbatimento;
  platform::Currency FSaldoDevedor;
  platform::Currency FValorRecebido;
  // Starts at 0, which reads the same as a sub-instalment explicitly set to 0.
  int32_t FUltimaSubParcela = 0;
  platform::Currency FValorRestante;
  std::string FObservacao;
  // This and the Restante amounts that follow are separate storage from the full amounts above;
  // writing Multa does not initialise MultaRestante, so both have to be filled in.
  platform::Currency FDescontoAcrescimoRestante;
  platform::Currency FMultaRestante;
  platform::Currency FJurosRestante;
  platform::Currency FDescontoRestante;
  platform::Currency FAcrescimosRestante;
  platform::Currency FAbatimentoRestante;
  platform::Currency FValorRecebidoRestante;
};

// State of a bill paid for a third party. TRecebimentoDeTerceiro adds no behaviour to it, so what
// the setters receive is what is read back; texts are not trimmed, cut or padded as some of
// TRecebimento's are. Consistency between the fields is up to the code that fills the record.
class TRecebimentoDeTerceiroCampos {
 public:
  platform::Currency ValorAcrescimos() const { return FValorAcrescimos; }
  void SetValorAcrescimos(platform::Currency Value) { FValorAcrescimos = Value; }
  const std::string& Barras() const { return FBarras; }
  // Held as text, so leading zeros and the full length survive; nothing here checks the length or
  // any check digit.
  void SetBarras(std::string Value) { FBarras = std::move(Value); }
  platform::Currency ValorDocumento() const { return FValorDocumento; }
  void SetValorDocumento(platform::Currency Value) { FValorDocumento = Value; }
  platform::Currency ValorDesconto() const { return FValorDesconto; }
  void SetValorDesconto(platform::Currency Value) { FValorDesconto = Value; }
  int32_t CorrespondenteBancarioChave() const { return FCorrespondenteBancarioChave; }
  void SetCorrespondenteBancarioChave(int32_t Value) { FCorrespondenteBancarioChave = Value; }
  platform::Currency ValorCobrado() const { return FValorCobrado; }
  // Set on its own and not worked out from ValorDocumento, ValorDesconto, ValorDeducoes,
  // ValorJurosMultas and ValorAcrescimos. After a change to one of those, the charged amount stays
  // as it was until it is set again.
  void SetValorCobrado(platform::Currency Value) { FValorCobrado = Value; }
  platform::TDateTime DataVencimento() const { return FDataVencimento; }
  void SetDataVencimento(platform::TDateTime Value) { FDataVencimento = Value; }
  // One amount for interest and fines together, where a receivable and a customer's payment keep
  // Juros and Multa apart; copying from those means adding the two.
  platform::Currency ValorJurosMultas() const { return FValorJurosMultas; }
  void SetValorJurosMultas(platform::Currency Value) { FValorJurosMultas = Value; }
  platform::Currency ValorDeducoes() const { return FValorDeducoes; }
  void SetValorDeducoes(platform::Currency Value) { FValorDeducoes = Value; }
  // A field of its own, as is Sequenciador; a customer's payment has no such fields and reads both
  // from its key.
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& CodigoAvulso() const { return FCodigoAvulso; }
  void SetCodigoAvulso(std::string Value) { FCodigoAvulso = std::move(Value); }
  const std::string& NrContrato() const { return FNrContrato; }
  void SetNrContrato(std::string Value) { FNrContrato = std::move(Value); }
  const std::string& Parcela() const { return FParcela; }
  void SetParcela(std::string Value) { FParcela = std::move(Value); }
  platform::TDateTime DataPagamento() const { return FDataPagamento; }
  void SetDataPagamento(platform::TDateTime Value) { FDataPagamento = Value; }
  const std::string& NrAutorizacao() const { return FNrAutorizacao; }
  void SetNrAutorizacao(std::string Value) { FNrAutorizacao = std::move(Value); }
  const std::string& Documento() const { return FDocumento; }
  void SetDocumento(std::string Value) { FDocumento = std::move(Value); }
  const std::string& CodigoBanco() const { return FCodigoBanco; }
  void SetCodigoBanco(std::string Value) { FCodigoBanco = std::move(Value); }
  enums::TEnumStatusRecebimentoTerceiro Situacao() const { return FSituacao; }
  void SetSituacao(enums::TEnumStatusRecebimentoTerceiro Value) { FSituacao = Value; }
  const std::string& Sequenciador() const { return FSequenciador; }
  void SetSequenciador(std::string Value) { FSequenciador = std::move(Value); }
  bool Estorno() const { return FEstorno; }
  // Changes the flag only: Situacao and the amounts keep their values, so a reversal that must
  // show in the status has to set that too.
  void SetEstorno(bool Value) { FEstorno = Value; }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(std::string Value) { FObservacao = std::move(Value); }

 protected:
  platform::Currency FValorAcrescimos;
  std::string FBarras;
  platform::Currency FValorDocumento;
  platform::Currency FValorDesconto;
  // 0 until set, and 0 can also be stored, so the value alone does not show whether a key was
  // assigned.
  int32_t FCorrespondenteBancarioChave = 0;
  platform::Currency FValorCobrado;
  platform::TDateTime FDataVencimento;
  platform::Currency FValorJurosMultas;
  platform::Currency FValorDeducoes;
  std::string FFilial;
  std::string FCodigoAvulso;
  std::string FNrContrato;
  std::string FParcela;
  platform::TDateTime FDataPagamento;
  std::string FNrAutorizacao;
  std::string FDocumento;
  std::string FCodigoBanco;
  // Starts from a named status instead of the enumeration's zero value, so a new bill is rtAberto
  // whatever number that enumerator has.
  enums::TEnumStatusRecebimentoTerceiro FSituacao = enums::rtAberto;
  std::string FSequenciador;
  bool FEstorno = false;
  std::string FObservacao;
};

// State of an entry in the customer's current account, the record class that
// TBonus::SetContaCorrente requires. TContaCorrente adds only the TVexollObject base, so the
// fields are written directly through these setters with no check between them.
class TContaCorrenteCampos {
 public:
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  // Independent of DataFiscal below; setting one date does not fill in the other, and their order
  // is not checked.
  platform::TDateTime DataOperacao() const { return FDataOperacao; }
  void SetDataOperacao(platform::TDateTime Value) { FDataOperacao = Value; }
  platform::Currency Valor() const { return FValor; }
  void SetValor(platform::Currency Value) { FValor = Value; }
  const std::shared_ptr<TParceiro>& Cliente() const { return FCliente; }
  void SetCliente(std::shared_ptr<TParceiro> Value) { FCliente = std::move(Value); }
  const std::string& Documento() const { return FDocumento; }
  void SetDocumento(std::string Value) { FDocumento = std::move(Value); }
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }
  enums::TEnumContaCorrenteStatus Status() const { return FStatus; }
  void SetStatus(enums::TEnumContaCorrenteStatus Value) { FStatus = Value; }
  // A stored number here, whereas TRecebimentoDeClienteLimiteDeCredito::TipoCCC parses its value
  // from the key at each call and raises when the text is not a number.
  int32_t TipoCCC() const { return FTipoCCC; }
  void SetTipoCCC(int32_t Value) { FTipoCCC = Value; }
  const std::string& Complemento() const { return FComplemento; }
  void SetComplemento(std::string Value) { FComplemento = std::move(Value); }
  platform::TDateTime DataFiscal() const { return FDataFiscal; }
  void SetDataFiscal(platform::TDateTime Value) { FDataFiscal = Value; }
  const std::shared_ptr<TUsuario>& Usuario() const { return FUsuario; }
  void SetUsuario(std::shared_ptr<TUsuario> Value) { FUsuario = std::move(Value); }
  const std::string& NumeroECF() const { return FNumeroECF; }
  void SetNumeroECF(std::string Value) { FNumeroECF = std::move(Value); }
  const std::shared_ptr<TRecebimento>& Recebimento() const { return FRecebimento; }
  // The parameter type already limits this link to receivables at compile time, so no run-time
  // class check is needed as in TBonus::SetRecebimento, which takes any TVexollObject.
  void SetRecebimento(std::shared_ptr<TRecebimento> Value) { FRecebimento = std::move(Value); }
  bool Update() const { return FUpdate; }
  void SetUpdate(bool Value) { FUpdate = Value; }
  enums::TEnumContaCorrenteTipoLanc TipoLancamento() const { return FTipoLancamento; }
  void SetTipoLancamento(enums::TEnumContaCorrenteTipoLanc Value) { FTipoLancamento = Value; }
  const std::shared_ptr<TPortador>& Portador() const { return FPortador; }
  void SetPortador(std::shared_ptr<TPortador> Value) { FPortador = std::move(Value); }
  const std::shared_ptr<TDocEmitido>& Fatura() const { return FFatura; }
  void SetFatura(std::shared_ptr<TDocEmitido> Value) { FFatura = std::move(Value); }
  const std::string& CodigoBarras() const { return FCodigoBarras; }
  void SetCodigoBarras(std::string Value) { FCodigoBarras = std::move(Value); }
  // Kept beside CodigoBarras and not merged with it: setting one does not clear the other, so both
  // can hold a text at once.
  const std::string& CodigoBarrasManual() const { return FCodigoBarrasManual; }
  void SetCodigoBarrasManual(std::string Value) { FCodigoBarrasManual = std::move(Value); }

 protected:
  std::string FFilial;
  platform::TDateTime FDataOperacao;
  platform::Currency FValor;
  std::shared_ptr<TParceiro> FCliente;  // borrowed
  std::string FDocumento;
  std::string FSequen;
  // Starts at the enumeration's zero value, as FTipoLancamento does; renumbering either
  // enumeration would change what a new entry means.
  enums::TEnumContaCorrenteStatus FStatus = {};
  int32_t FTipoCCC = 0;
  std::string FComplemento;
  platform::TDateTime FDataFiscal;
  std::shared_ptr<TUsuario> FUsuario;  // borrowed
  std::string FNumeroECF;
  // A strong pointer to the receivable, whereas TBonus refers to its receivable weakly: this one
  // can be used without a lock, but it keeps the receivable alive as long as the entry has it set.
  std::shared_ptr<TRecebimento> FRecebimento;  // borrowed
  bool FUpdate = false;
  enums::TEnumContaCorrenteTipoLanc FTipoLancamento = {};
  std::shared_ptr<TPortador> FPortador;
  std::shared_ptr<TDocEmitido> FFatura;  // borrowed
  std::string FCodigoBarras;
  std::string FCodigoBarrasManual;
};

// State of a loyalty bonus. The three links to other records have storage here but neither getter
// nor setter; TBonus supplies them, because writing needs a class check and reading needs a lock.
// The owner is kept in TBonus as well. The destructor here is not virtual while that of TBonus is,
// so delete a bonus through TBonus.
class TBonusCampos {
 public:
  platform::Currency Valor() const { return FValor; }
  void SetValor(platform::Currency Value) { FValor = Value; }
  enums::TEnumTipoBonus Tipo() const { return FTipo; }
  void SetTipo(enums::TEnumTipoBonus Value) { FTipo = Value; }
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  platform::TDateTime DataOperacao() const { return FDataOperacao; }
  void SetDataOperacao(platform::TDateTime Value) { FDataOperacao = Value; }
  const std::string& Historico() const { return FHistorico; }
  void SetHistorico(std::string Value) { FHistorico = std::move(Value); }
  const std::string& Sequenciador() const { return FSequenciador; }
  void SetSequenciador(std::string Value) { FSequenciador = std::move(Value); }
  const std::shared_ptr<TParceiro>& Parceiro() const { return FParceiro; }
  void SetParceiro(std::shared_ptr<TParceiro> Value) { FParceiro = std::move(Value); }
  platform::TDateTime DataInclusao() const { return FDataInclusao; }
  void SetDataInclusao(platform::TDateTime Value) { FDataInclusao = Value; }
  const std::shared_ptr<TUsuario>& Usuario() const { return FUsuario; }
  void SetUsuario(std::shared_ptr<TUsuario> Value) { FUsuario = std::move(Value); }
  platform::TDateTime DataResgate() const { return FDataResgate; }
  // The redemption date is not compared with DataOperacao or DataInclusao, and setting it changes
  // neither Valor nor Tipo.
  void SetDataResgate(platform::TDateTime Value) { FDataResgate = Value; }
  const std::string& Dummy() const { return FDummy; }
  void SetDummy(std::string Value) { FDummy = std::move(Value); }
  bool Update() const { return FUpdate; }
  // Not raised by the other setters, nor by the link setters of TBonus; whoever changes the bonus
  // sets it explicitly.
  void SetUpdate(bool Value) { FUpdate = Value; }

 protected:
  platform::Currency FValor;
  enums::TEnumTipoBonus FTipo = {};
  std::string FFilial;
  platform::TDateTime FDataOperacao;
  std::string FHistorico;
  std::string FSequenciador;
  // TBonus::SetContaCorrente stores null or a TContaCorrente here and refuses any other class. A
  // write from a derived class straight into this protected member would bypass that check.
  std::weak_ptr<core::TVexollObject> FContaCorrente;  // borrowed
  // Held strongly, as the user is, so the partner stays available for as long as the bonus refers
  // to it, unlike the three weak links.
  std::shared_ptr<TParceiro> FParceiro;
  platform::TDateTime FDataInclusao;
  std::shared_ptr<TUsuario> FUsuario;
  // Reading it through TBonus::Recebimento() gives null when the link was never set, was cleared
  // or the receivable is gone; the three cases look alike, so test the result before each use.
  std::weak_ptr<core::TVexollObject> FRecebimento;  // borrowed
  platform::TDateTime FDataResgate;
  // Weak because a document holds its bonuses; a strong pointer back would keep document and bonus
  // alive through each other. Keep the pointer returned by TBonus::DocEmitido() while working with
  // the document, since the link itself does not hold it.
  std::weak_ptr<core::TVexollObject> FDocEmitido;  // borrowed
  std::string FDummy;
  bool FUpdate = false;
};

}  // namespace vx::domain
