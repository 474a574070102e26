// generated from tools/gen/domain_records/transacao.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#pragma once
// The records' fields in declaration order with the values of a new record, their getters
// and setters, and the declarations of the records' JSON tables (see domain/convencoes.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/functions.h"
#include "domain/convencoes.h"
#include "domain/impostos.h"
#include "enums/enums_budgets.h"
#include "enums/enums_document_models.h"
#include "enums/enums_document_states.h"
#include "enums/enums_pos_transaction.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::domain {

// What a return does.
enum TEnumDevolucaoTipoOperacao : uint8_t {
  // The first enumerator is 0, the value that the empty braces on FTipoOperacao give a new return.
  // Putting another enumerator ahead of it would silently change what a new return starts as.
  dtoDevolucao,
  dtoEstorno,
  dtoDevolucaoCancelamento,
};

// Forward declarations are enough here because the classes below hold these types only through
// shared_ptr or as list arguments. Code that makes one or reaches into it must include the header
// that defines it, as the .cpp does for the constructors.
class TTransacao;
class TCancelamento;
class TDevolucao;
class TDevolucaoItem;
class TAutorizacao;
class TChaveDocEmitido;
class TBloqueio;
class TChaveOrcamento;
class TDocEmitido;
class TParceiro;
class TUsuario;
class TFechaCaixa;
class TReducaoZ;
class TSangriaOuReforco;
class TPagamento;
class TLancamentoFinanceiro;
class TRecebimentoDeCliente;
class TContaCorrente;
class TCheque;
class TRecebimentoDeTerceiro;
class TPendencia;
class TFormula;
class TSolicitaCredito;
class TBonus;
class TFinanceiro;
class TOrcamento;
class ICupomDeDesconto;
class TFrete;
class TDocEmitidoItem;
class TProdutoServico;

// Holds the state of one transaction behind plain getters and setters that check nothing and keep
// no two fields in step, XML apart. Copying the record copies its shared_ptrs, so both copies then
// point at the same lists and records; a change to a list through one is seen through the other.
// The destructor is not virtual, so a derived record must not be deleted through a raw pointer to
// this class.
class TTransacaoCampos {
 public:
  // Makes the records and lists held from the start.
  TTransacaoCampos();
  const std::string& Observacao() const { return FObservacao; }
  // Text and pointer setters take their argument by value and move it in: a temporary or a moved
  // argument costs no deep copy, while a named variable is copied and stays usable by the caller.
  void SetObservacao(std::string Value) { FObservacao = std::move(Value); }
  int32_t CRO() const { return FCRO; }
  void SetCRO(int32_t Value) { FCRO = Value; }
  // Null until set, so test it before use. The getter gives a reference to the member itself,
  // which a later SetDocEmitido changes under the caller; copy the shared_ptr to keep the present
  // document alive.
  const std::shared_ptr<TDocEmitido>& DocEmitido() const { return FDocEmitido; }
  void SetDocEmitido(std::shared_ptr<TDocEmitido> Value) { FDocEmitido = std::move(Value); }
  bool AssinaturaOk() const { return FAssinaturaOk; }
  void SetAssinaturaOk(bool Value) { FAssinaturaOk = Value; }
  bool EcfAtivo() const { return FEcfAtivo; }
  void SetEcfAtivo(bool Value) { FEcfAtivo = Value; }
  int32_t MotivoFechamento() const { return FMotivoFechamento; }
  void SetMotivoFechamento(int32_t Value) { FMotivoFechamento = Value; }
  int32_t GRG() const { return FGRG; }
  void SetGRG(int32_t Value) { FGRG = Value; }
  // Inicio, Fim and DataFiscal are set one by one and never compared here, so a caller that needs
  // Fim to be no earlier than Inicio has to see to it.
  platform::TDateTime Fim() const { return FFim; }
  void SetFim(platform::TDateTime Value) { FFim = Value; }
  const std::string& VersaoSistema() const { return FVersaoSistema; }
  void SetVersaoSistema(std::string Value) { FVersaoSistema = std::move(Value); }
  // Starts null here, unlike the field of the same name in TCancelamentoCampos, which starts as a
  // blank partner. Code shared between the two cannot rely on a non-null pointer.
  const std::shared_ptr<TParceiro>& Participante() const { return FParticipante; }
  void SetParticipante(std::shared_ptr<TParceiro> Value) { FParticipante = std::move(Value); }
  const std::string& Situacao() const { return FSituacao; }
  void SetSituacao(std::string Value) { FSituacao = std::move(Value); }
  platform::TDateTime Inicio() const { return FInicio; }
  void SetInicio(platform::TDateTime Value) { FInicio = Value; }
  platform::TDateTime DataFiscal() const { return FDataFiscal; }
  void SetDataFiscal(platform::TDateTime Value) { FDataFiscal = Value; }
  int32_t GNF() const { return FGNF; }
  void SetGNF(int32_t Value) { FGNF = Value; }
  const std::shared_ptr<TUsuario>& Usuario() const { return FUsuario; }
  void SetUsuario(std::shared_ptr<TUsuario> Value) { FUsuario = std::move(Value); }
  int32_t CCF() const { return FCCF; }
  void SetCCF(int32_t Value) { FCCF = Value; }
  int32_t IdAnterior() const { return FIdAnterior; }
  void SetIdAnterior(int32_t Value) { FIdAnterior = Value; }
  // A new record holds the enum's zero value, whether or not that is a named enumerator, so a Tipo
  // that was never set cannot be told from one set to zero.
  enums::TEnumTipoTransacao Tipo() const { return FTipo; }
  void SetTipo(enums::TEnumTipoTransacao Value) { FTipo = Value; }
  int32_t CDC() const { return FCDC; }
  void SetCDC(int32_t Value) { FCDC = Value; }
  int32_t CaixaId() const { return FCaixaId; }
  void SetCaixaId(int32_t Value) { FCaixaId = Value; }
  // 64 bits wide, like IdNoServidor here, IdTransacaoCancelada in the cancellation and IdTransacao
  // in the block record. Keep it in an int64_t on the way between them, since values above
  // 2147483647 do not fit in 32 bits.
  int64_t Id() const { return FId; }
  void SetId(int64_t Value) { FId = Value; }
  int32_t COO() const { return FCOO; }
  void SetCOO(int32_t Value) { FCOO = Value; }
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& NumeroECF() const { return FNumeroECF; }
  void SetNumeroECF(std::string Value) { FNumeroECF = std::move(Value); }
  // ValorEntrada, Valor and ValorOriginal are independent amounts. Setting one recomputes none of
  // the others, so code that changes Valor must also decide what happens to the other two.
  platform::Currency ValorEntrada() const { return FValorEntrada; }
  void SetValorEntrada(platform::Currency Value) { FValorEntrada = Value; }
  platform::Currency Valor() const { return FValor; }
  void SetValor(platform::Currency Value) { FValor = Value; }
  // FechaCaixa, ReducaoZ and SangriaOuReforco all start null, and nothing here makes them exclude
  // one another or match Tipo. Test the pointer itself before reading through it.
  const std::shared_ptr<TFechaCaixa>& FechaCaixa() const { return FFechaCaixa; }
  void SetFechaCaixa(std::shared_ptr<TFechaCaixa> Value) { FFechaCaixa = std::move(Value); }
  const std::shared_ptr<TReducaoZ>& ReducaoZ() const { return FReducaoZ; }
  void SetReducaoZ(std::shared_ptr<TReducaoZ> Value) { FReducaoZ = std::move(Value); }
  const std::shared_ptr<TSangriaOuReforco>& SangriaOuReforco() const { return FSangriaOuReforco; }
  void SetSangriaOuReforco(std::shared_ptr<TSangriaOuReforco> Value) { FSangriaOuReforco = std::move(Value); }
  // Const covers only the pointer, not the list behind it, so items can be added or removed even
  // through a const record. The list starts empty, not null.
  const std::shared_ptr<core::TVexollList<TPagamento>>& ListaPagamentos() const { return FListaPagamentos; }
  // Replaces the whole list and does not merge. Anyone who copied the earlier pointer goes on
  // working with the old list, and passing null removes the guarantee that the constructor gave to
  // readers.
  void SetListaPagamentos(std::shared_ptr<core::TVexollList<TPagamento>> Value) { FListaPagamentos = std::move(Value); }
  // Made by its maker, when one was given, at the first read and kept.
  const std::string& XML() const;
  // Fixed text wins over a pending maker. After SetXMLSobDemanda(f) and then SetXML("<a/>") with
  // no read in between, XML() returns "<a/>" and f is dropped without having run.
  void SetXML(std::string Value) {
    FXML = std::move(Value);
    // Without this the next XML() would find the old maker still set, run it and overwrite the
    // text just stored.
    FXMLSobDemanda = nullptr;
  }
  // Defers the cost of building the text until someone reads it. Whatever the function captures by
  // reference or raw pointer must stay valid until the first XML() call or until another setter
  // replaces it, and the text reflects the state at that read, not at this call.
  void SetXMLSobDemanda(std::function<std::string()> Value) {
    FXMLSobDemanda = std::move(Value);
    // Drops the earlier text at once. It matters most when an empty function is passed: XML() then
    // skips the maker, and this line is why it returns an empty string and not the previous text.
    FXML = {};
  }
  const std::shared_ptr<core::TVexollList<TLancamentoFinanceiro>>& LancamentosFinanceiros() const { return FLancamentosFinanceiros; }
  void SetLancamentosFinanceiros(std::shared_ptr<core::TVexollList<TLancamentoFinanceiro>> Value) { FLancamentosFinanceiros = std::move(Value); }
  const std::string& PortadorChave() const { return FPortadorChave; }
  void SetPortadorChave(std::string Value) { FPortadorChave = std::move(Value); }
  // Starts as an empty list, so looping over it needs no null test unless some caller has passed
  // null to the setter. An empty list and an untouched one look the same.
  const std::shared_ptr<core::TVexollList<TRecebimentoDeCliente>>& ListaRecebimentos() const { return FListaRecebimentos; }
  void SetListaRecebimentos(std::shared_ptr<core::TVexollList<TRecebimentoDeCliente>> Value) { FListaRecebimentos = std::move(Value); }
  const std::shared_ptr<core::TVexollList<TBloqueio>>& ListaBloqueios() const { return FListaBloqueios; }
  void SetListaBloqueios(std::shared_ptr<core::TVexollList<TBloqueio>> Value) { FListaBloqueios = std::move(Value); }
  bool Erro() const { return FErro; }
  void SetErro(bool Value) { FErro = Value; }
  // Null until set, so the pointer tells whether a cancellation record was attached at all. Inside
  // a TCancelamentoCampos the reverse holds: its partner, user and bonus exist from the start and
  // prove nothing.
  const std::shared_ptr<TCancelamento>& Cancelamento() const { return FCancelamento; }
  void SetCancelamento(std::shared_ptr<TCancelamento> Value) { FCancelamento = std::move(Value); }
  // An amount here, while Bonus() in TCancelamentoCampos gives a TBonus record and ListaBonus
  // below gives a list of them. Setting this amount touches neither ListaBonus nor
  // BonusFinanceiro.
  platform::Currency Bonus() const { return FBonus; }
  void SetBonus(platform::Currency Value) { FBonus = Value; }
  // Separate from Erro: SetErro leaves this flag alone, and the reverse. A new record has Erro
  // false and GravaErro true, so code that wants it off must say so.
  bool GravaErro() const { return FGravaErro; }
  void SetGravaErro(bool Value) { FGravaErro = Value; }
  int32_t VersaoBancoDados() const { return FVersaoBancoDados; }
  void SetVersaoBancoDados(int32_t Value) { FVersaoBancoDados = Value; }
  const std::string& UnidadeDeNegociosChave() const { return FUnidadeDeNegociosChave; }
  void SetUnidadeDeNegociosChave(std::string Value) { FUnidadeDeNegociosChave = std::move(Value); }
  const std::shared_ptr<TContaCorrente>& ContaCorrente() const { return FContaCorrente; }
  void SetContaCorrente(std::shared_ptr<TContaCorrente> Value) { FContaCorrente = std::move(Value); }
  int32_t Release() const { return FRelease; }
  void SetRelease(int32_t Value) { FRelease = Value; }
  int64_t IdNoServidor() const { return FIdNoServidor; }
  void SetIdNoServidor(int64_t Value) { FIdNoServidor = Value; }
  int32_t NumeroInstalacao() const { return FNumeroInstalacao; }
  void SetNumeroInstalacao(int32_t Value) { FNumeroInstalacao = Value; }
  // Owns the returns through shared_ptr. Each return refers back through the weak FTransacao in
  // TDevolucaoCampos, so the two do not keep each other alive.
  const std::shared_ptr<core::TVexollList<TDevolucao>>& ListaDevolucao() const { return FListaDevolucao; }
  void SetListaDevolucao(std::shared_ptr<core::TVexollList<TDevolucao>> Value) { FListaDevolucao = std::move(Value); }
  platform::Currency ValorOriginal() const { return FValorOriginal; }
  void SetValorOriginal(platform::Currency Value) { FValorOriginal = Value; }
  // Null until set, unlike ListaPagamentos. The same goes for ListaRecebimentoDeTerceiro,
  // ListaPendencias, ListaBonus and ListaAutorizacoes: create and set the list before adding the
  // first item, and test for null before walking it.
  const std::shared_ptr<core::TVexollList<TCheque>>& ListaRetiradaCheques() const { return FListaRetiradaCheques; }
  void SetListaRetiradaCheques(std::shared_ptr<core::TVexollList<TCheque>> Value) { FListaRetiradaCheques = std::move(Value); }
  const std::shared_ptr<core::TVexollList<TRecebimentoDeTerceiro>>& ListaRecebimentoDeTerceiro() const { return FListaRecebimentoDeTerceiro; }
  void SetListaRecebimentoDeTerceiro(std::shared_ptr<core::TVexollList<TRecebimentoDeTerceiro>> Value) { FListaRecebimentoDeTerceiro = std::move(Value); }
  const std::shared_ptr<core::TVexollList<TPendencia>>& ListaPendencias() const { return FListaPendencias; }
  void SetListaPendencias(std::shared_ptr<core::TVexollList<TPendencia>> Value) { FListaPendencias = std::move(Value); }
  bool Laboratorio() const { return FLaboratorio; }
  void SetLaboratorio(bool Value) { FLaboratorio = Value; }
  // Formula and SolicitaCredito start null and are independent of the Laboratorio flag; setting
  // the flag does not create a formula, and setting a formula does not raise the flag.
  const std::shared_ptr<TFormula>& Formula() const { return FFormula; }
  void SetFormula(std::shared_ptr<TFormula> Value) { FFormula = std::move(Value); }
  const std::shared_ptr<TSolicitaCredito>& SolicitaCredito() const { return FSolicitaCredito; }
  void SetSolicitaCredito(std::shared_ptr<TSolicitaCredito> Value) { FSolicitaCredito = std::move(Value); }
  const std::shared_ptr<core::TVexollList<TBonus>>& ListaBonus() const { return FListaBonus; }
  void SetListaBonus(std::shared_ptr<core::TVexollList<TBonus>> Value) { FListaBonus = std::move(Value); }
  const std::shared_ptr<TFinanceiro>& BonusFinanceiro() const { return FBonusFinanceiro; }
  void SetBonusFinanceiro(std::shared_ptr<TFinanceiro> Value) { FBonusFinanceiro = std::move(Value); }
  // Holds a whole TOrcamento and starts null, whereas Orcamento() in TAutorizacaoCampos holds a
  // TChaveOrcamento that exists from the start. The same split applies to DocEmitido().
  const std::shared_ptr<TOrcamento>& Orcamento() const { return FOrcamento; }
  void SetOrcamento(std::shared_ptr<TOrcamento> Value) { FOrcamento = std::move(Value); }
  // A strong pointer to another transaction, which may in turn have an origin, so a whole chain
  // stays in memory while its newest member lives. The chain must not loop back: two transactions
  // naming each other as origin would never be released.
  const std::shared_ptr<TTransacao>& TransacaoOrigem() const { return FTransacaoOrigem; }
  void SetTransacaoOrigem(std::shared_ptr<TTransacao> Value) { FTransacaoOrigem = std::move(Value); }
  // Starts as an empty list made by the constructor, although it is declared after several lists
  // that start null. Position among the fields says nothing about which kind a list is; the
  // constructor does.
  const std::shared_ptr<core::TVexollList<ICupomDeDesconto>>& ListaCuponsDeDesconto() const { return FListaCuponsDeDesconto; }
  void SetListaCuponsDeDesconto(std::shared_ptr<core::TVexollList<ICupomDeDesconto>> Value) { FListaCuponsDeDesconto = std::move(Value); }
  const std::shared_ptr<core::TVexollList<TAutorizacao>>& ListaAutorizacoes() const { return FListaAutorizacoes; }
  void SetListaAutorizacoes(std::shared_ptr<core::TVexollList<TAutorizacao>> Value) { FListaAutorizacoes = std::move(Value); }

 protected:
  // The fields are protected, so a derived class can write them past the setters. That is harmless
  // for plain values, but FXML and FXMLSobDemanda have to be changed together.
  std::string FObservacao;
  int32_t FCRO = 0;
  std::shared_ptr<TDocEmitido> FDocEmitido;
  bool FAssinaturaOk = false;
  bool FEcfAtivo = false;
  int32_t FMotivoFechamento = 0;
  int32_t FGRG = 0;
  // Dates and Currency amounts have no initializer here because their own default constructors
  // give the starting value. Integers, flags and enums do need one: without it a new record would
  // hold indeterminate values.
  platform::TDateTime FFim;
  std::string FVersaoSistema;
  std::shared_ptr<TParceiro> FParticipante;
  std::string FSituacao;
  platform::TDateTime FInicio;
  platform::TDateTime FDataFiscal;
  int32_t FGNF = 0;
  // Still a shared_ptr, so the record takes part in the reference count like the other pointers
  // do; the constructor makes no user for it.
  std::shared_ptr<TUsuario> FUsuario;  // borrowed
  int32_t FCCF = 0;
  int32_t FIdAnterior = 0;
  enums::TEnumTipoTransacao FTipo = {};
  int32_t FCDC = 0;
  int32_t FCaixaId = 0;
  int64_t FId = 0;
  int32_t FCOO = 0;
  std::string FFilial;
  std::string FNumeroECF;
  platform::Currency FValorEntrada;
  platform::Currency FValor;
  std::shared_ptr<TFechaCaixa> FFechaCaixa;
  std::shared_ptr<TReducaoZ> FReducaoZ;
  std::shared_ptr<TSangriaOuReforco> FSangriaOuReforco;
  // The constructor's initializers follow the order of these declarations, which is the order in
  // which members are built whatever the initializer list says. Keep the two in step when moving a
  // list.
  std::shared_ptr<core::TVexollList<TPagamento>> FListaPagamentos;
  // Mutable so that the const XML() can keep the text it made. While FXMLSobDemanda is set, this
  // field is not yet the answer; read it through XML() and not directly.
  mutable std::string FXML;
  // Doubles as the mark for text not made yet: set means XML() still has to run it, empty means
  // FXML is final. A copied record carries its own copy of the function, so each copy runs it
  // separately.
  mutable std::function<std::string()> FXMLSobDemanda;
  std::shared_ptr<core::TVexollList<TLancamentoFinanceiro>> FLancamentosFinanceiros;
  std::string FPortadorChave;
  std::shared_ptr<core::TVexollList<TRecebimentoDeCliente>> FListaRecebimentos;
  std::shared_ptr<core::TVexollList<TBloqueio>> FListaBloqueios;
  bool FErro = false;
  std::shared_ptr<TCancelamento> FCancelamento;
  platform::Currency FBonus;
  // Starts true, unlike the other flags in these records. Resetting a record by clearing its flags
  // to false would therefore not restore the state of a new one.
  bool FGravaErro = true;
  int32_t FVersaoBancoDados = 0;
  std::string FUnidadeDeNegociosChave;
  std::shared_ptr<TContaCorrente> FContaCorrente;
  int32_t FRelease = 0;
  int64_t FIdNoServidor = 0;
  int32_t FNumeroInstalacao = 0;
  std::shared_ptr<core::TVexollList<TDevolucao>> FListaDevolucao;
  platform::Currency FValorOriginal;
  std::shared_ptr<core::TVexollList<TCheque>> FListaRetiradaCheques;
  std::shared_ptr<core::TVexollList<TRecebimentoDeTerceiro>> FListaRecebimentoDeTerceiro;
  std::shared_ptr<core::TVexollList<TPendencia>> FListaPendencias;
  bool FLaboratorio = false;
  std::shared_ptr<TFormula> FFormula;
  std::shared_ptr<TSolicitaCredito> FSolicitaCredito;
  std::shared_ptr<core::TVexollList<TBonus>> FListaBonus;
  std::shared_ptr<TFinanceiro> FBonusFinanceiro;
  std::shared_ptr<TOrcamento> FOrcamento;
  std::shared_ptr<TTransacao> FTransacaoOrigem;
  std::shared_ptr<core::TVexollList<ICupomDeDesconto>> FListaCuponsDeDesconto;
  std::shared_ptr<core::TVexollList<TAutorizacao>> FListaAutorizacoes;
};

// Describes the cancelling of one transaction, which it names by number and type and does not
// point to. Participante, Usuario and Bonus are blank objects from construction on, so they can be
// filled in place; a non-null pointer says nothing about whether real data has been put there, so
// look at the contents.
class TCancelamentoCampos {
 public:
  // Makes the records and lists held from the start.
  TCancelamentoCampos();
  enums::TEnumSituacaoCancelamento Situacao() const { return FSituacao; }
  void SetSituacao(enums::TEnumSituacaoCancelamento Value) { FSituacao = Value; }
  // Only the number is kept, so this record does not hold the cancelled transaction in memory. It
  // stays 0 until set, and TipoDaTransacaoCancelada has to be set along with it because neither is
  // derived from the other.
  int64_t IdTransacaoCancelada() const { return FIdTransacaoCancelada; }
  void SetIdTransacaoCancelada(int64_t Value) { FIdTransacaoCancelada = Value; }
  const std::string& ECF() const { return FECF; }
  void SetECF(std::string Value) { FECF = std::move(Value); }
  int32_t CRO() const { return FCRO; }
  void SetCRO(int32_t Value) { FCRO = Value; }
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& Serie() const { return FSerie; }
  void SetSerie(std::string Value) { FSerie = std::move(Value); }
  // Text here but an int32_t in TChaveDocEmitidoCampos. Going through the number loses leading
  // zeros: "000123" becomes 123 and comes back as "123", so compare the two as numbers.
  const std::string& NumeroNota() const { return FNumeroNota; }
  void SetNumeroNota(std::string Value) { FNumeroNota = std::move(Value); }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(std::string Value) { FObservacao = std::move(Value); }
  bool AssinaturaOk() const { return FAssinaturaOk; }
  void SetAssinaturaOk(bool Value) { FAssinaturaOk = Value; }
  platform::Currency Multa() const { return FMulta; }
  void SetMulta(platform::Currency Value) { FMulta = Value; }
  const std::shared_ptr<TParceiro>& Participante() const { return FParticipante; }
  void SetParticipante(std::shared_ptr<TParceiro> Value) { FParticipante = std::move(Value); }
  const std::shared_ptr<TUsuario>& Usuario() const { return FUsuario; }
  void SetUsuario(std::shared_ptr<TUsuario> Value) { FUsuario = std::move(Value); }
  // Can be filled in place without a null test, as long as nobody has passed null to SetBonus. To
  // tell whether a bonus applies, look inside the record.
  const std::shared_ptr<TBonus>& Bonus() const { return FBonus; }
  void SetBonus(std::shared_ptr<TBonus> Value) { FBonus = std::move(Value); }
  enums::TEnumCancelamentoSefaz Sefaz() const { return FSefaz; }
  void SetSefaz(enums::TEnumCancelamentoSefaz Value) { FSefaz = Value; }
  enums::TEnumTipoTransacao TipoDaTransacaoCancelada() const { return FTipoDaTransacaoCancelada; }
  void SetTipoDaTransacaoCancelada(enums::TEnumTipoTransacao Value) { FTipoDaTransacaoCancelada = Value; }
  const std::string& ChaveAutorizacao() const { return FChaveAutorizacao; }
  void SetChaveAutorizacao(std::string Value) { FChaveAutorizacao = std::move(Value); }
  // The date, ProtocoloDeCancelamento, ChaveAcessoCancelamento and Sefaz are set separately.
  // Nothing here moves Sefaz when a protocol arrives, so the caller updates them together.
  platform::TDateTime DataHoraDeCancelamento() const { return FDataHoraDeCancelamento; }
  void SetDataHoraDeCancelamento(platform::TDateTime Value) { FDataHoraDeCancelamento = Value; }
  const std::string& ProtocoloDeCancelamento() const { return FProtocoloDeCancelamento; }
  void SetProtocoloDeCancelamento(std::string Value) { FProtocoloDeCancelamento = std::move(Value); }
  int32_t NumeroCFeSATCancelamento() const { return FNumeroCFeSATCancelamento; }
  void SetNumeroCFeSATCancelamento(int32_t Value) { FNumeroCFeSATCancelamento = Value; }
  const std::string& ChaveAcessoCancelamento() const { return FChaveAcessoCancelamento; }
  void SetChaveAcessoCancelamento(std::string Value) { FChaveAcessoCancelamento = std::move(Value); }
  int32_t NumeroInstalacao() const { return FNumeroInstalacao; }
  void SetNumeroInstalacao(int32_t Value) { FNumeroInstalacao = Value; }
  // The money amount and DescontoFidelidadePontos are two separate values with no conversion
  // between them here. Setting 10 points leaves the amount as it was.
  platform::Currency DescontoFidelidade() const { return FDescontoFidelidade; }
  void SetDescontoFidelidade(platform::Currency Value) { FDescontoFidelidade = Value; }
  int32_t DescontoFidelidadePontos() const { return FDescontoFidelidadePontos; }
  void SetDescontoFidelidadePontos(int32_t Value) { FDescontoFidelidadePontos = Value; }
  // Stored as a plain value in this class. Participante, Usuario and Bonus are released when their
  // last shared_ptr goes, whichever way the flag is set.
  bool OwnsObjects() const { return FOwnsObjects; }
  void SetOwnsObjects(bool Value) { FOwnsObjects = Value; }

 protected:
  enums::TEnumSituacaoCancelamento FSituacao = {};
  int64_t FIdTransacaoCancelada = 0;
  std::string FECF;
  int32_t FCRO = 0;
  std::string FFilial;
  std::string FSerie;
  std::string FNumeroNota;
  std::string FObservacao;
  bool FAssinaturaOk = false;
  platform::Currency FMulta;
  std::shared_ptr<TParceiro> FParticipante;
  std::shared_ptr<TUsuario> FUsuario;
  std::shared_ptr<TBonus> FBonus;
  enums::TEnumCancelamentoSefaz FSefaz = {};
  enums::TEnumTipoTransacao FTipoDaTransacaoCancelada = {};
  std::string FChaveAutorizacao;
  platform::TDateTime FDataHoraDeCancelamento;
  std::string FProtocoloDeCancelamento;
  int32_t FNumeroCFeSATCancelamento = 0;
  std::string FChaveAcessoCancelamento;
  int32_t FNumeroInstalacao = 0;
  platform::Currency FDescontoFidelidade;
  int32_t FDescontoFidelidadePontos = 0;
  bool FOwnsObjects = false;
};

// Holds one return: its items, the partners and freight involved, and the reason and kind of
// operation. Only Itens exists from the start; NotaDevolucao, Parceiro, ParceiroTrn and Frete are
// null until set.
class TDevolucaoCampos {
 public:
  // Makes the records and lists held from the start.
  TDevolucaoCampos();
  const std::shared_ptr<core::TVexollList<TDevolucaoItem>>& Itens() const { return FItens; }
  void SetItens(std::shared_ptr<core::TVexollList<TDevolucaoItem>> Value) { FItens = std::move(Value); }
  platform::Currency PerComissaoParcelas() const { return FPerComissaoParcelas; }
  void SetPerComissaoParcelas(platform::Currency Value) { FPerComissaoParcelas = Value; }
  platform::Currency PerComissaoEntrada() const { return FPerComissaoEntrada; }
  void SetPerComissaoEntrada(platform::Currency Value) { FPerComissaoEntrada = Value; }
  const std::shared_ptr<TDocEmitido>& NotaDevolucao() const { return FNotaDevolucao; }
  void SetNotaDevolucao(std::shared_ptr<TDocEmitido> Value) { FNotaDevolucao = std::move(Value); }
  // Starts at 0 and is not checked against MotivoObrigatorio. The setters accept a required reason
  // with the key still 0, so the test belongs to the code that completes the return.
  int32_t MotivoChave() const { return FMotivoChave; }
  void SetMotivoChave(int32_t Value) { FMotivoChave = Value; }
  // Parceiro and ParceiroTrn are two pointers that may name the same partner or different ones.
  // Setting one never fills the other, so test each for null on its own.
  const std::shared_ptr<TParceiro>& Parceiro() const { return FParceiro; }
  void SetParceiro(std::shared_ptr<TParceiro> Value) { FParceiro = std::move(Value); }
  bool MotivoObrigatorio() const { return FMotivoObrigatorio; }
  void SetMotivoObrigatorio(bool Value) { FMotivoObrigatorio = Value; }
  TEnumDevolucaoTipoOperacao TipoOperacao() const { return FTipoOperacao; }
  void SetTipoOperacao(TEnumDevolucaoTipoOperacao Value) { FTipoOperacao = Value; }
  const std::shared_ptr<TParceiro>& ParceiroTrn() const { return FParceiroTrn; }
  void SetParceiroTrn(std::shared_ptr<TParceiro> Value) { FParceiroTrn = std::move(Value); }
  bool DevolverVinculos() const { return FDevolverVinculos; }
  void SetDevolverVinculos(bool Value) { FDevolverVinculos = Value; }
  const std::shared_ptr<TFrete>& Frete() const { return FFrete; }
  void SetFrete(std::shared_ptr<TFrete> Value) { FFrete = std::move(Value); }

 protected:
  std::shared_ptr<core::TVexollList<TDevolucaoItem>> FItens;
  platform::Currency FPerComissaoParcelas;
  platform::Currency FPerComissaoEntrada;
  // A shared_ptr like the rest, null at first; a document set here is kept alive by this pointer
  // too.
  std::shared_ptr<TDocEmitido> FNotaDevolucao;  // borrowed
  int32_t FMotivoChave = 0;
  std::shared_ptr<TParceiro> FParceiro;
  bool FMotivoObrigatorio = false;
  // The empty braces give 0, which is dtoDevolucao. A return whose kind was never chosen is
  // therefore treated as dtoDevolucao by code that switches on it, with no separate value for
  // unset.
  TEnumDevolucaoTipoOperacao FTipoOperacao = {};
  std::shared_ptr<TParceiro> FParceiroTrn;
  // Weak because the transaction already owns the return through ListaDevolucao; a strong pointer
  // back would close a cycle and neither would be freed. Call lock() and test the result, which is
  // null once the transaction is gone or if none was set. It has the type TVexollObject, so using
  // it as a transaction takes a cast, and this class offers no getter for it.
  std::weak_ptr<core::TVexollObject> FTransacao;  // borrowed
  bool FDevolverVinculos = false;
  std::shared_ptr<TFrete> FFrete;
};

// Holds one returned item: its quantities, the document line it came from, and copies of product
// data as plain values. The copies do not follow later changes to the product or to
// DocEmitidoItem. With no constructor of its own, it starts with a null DocEmitidoItem.
class TDevolucaoItemCampos {
 public:
  const std::shared_ptr<TDocEmitidoItem>& DocEmitidoItem() const { return FDocEmitidoItem; }
  void SetDocEmitidoItem(std::shared_ptr<TDocEmitidoItem> Value) { FDocEmitidoItem = std::move(Value); }
  platform::Currency PerComissao() const { return FPerComissao; }
  void SetPerComissao(platform::Currency Value) { FPerComissao = Value; }
  platform::Currency QtdDevRemessa() const { return FQtdDevRemessa; }
  void SetQtdDevRemessa(platform::Currency Value) { FQtdDevRemessa = Value; }
  // The quantities are stored side by side and never balanced here. With QtdPendente at 5,
  // SetQtdDevolver(3) leaves QtdPendente at 5; the caller must subtract and add to QtdDevolvida
  // itself.
  platform::Currency QtdPendente() const { return FQtdPendente; }
  void SetQtdPendente(platform::Currency Value) { FQtdPendente = Value; }
  platform::Currency QtdDevolver() const { return FQtdDevolver; }
  void SetQtdDevolver(platform::Currency Value) { FQtdDevolver = Value; }
  platform::Currency QtdDevolvida() const { return FQtdDevolvida; }
  void SetQtdDevolvida(platform::Currency Value) { FQtdDevolvida = Value; }
  platform::Currency QtdRemessa() const { return FQtdRemessa; }
  void SetQtdRemessa(platform::Currency Value) { FQtdRemessa = Value; }
  // The origin is held as four separate values, SequenDocOrigem, NumiteDocOrigem, FilialDocOrigem
  // and SigNatDocOrigem. Set them together, since a change to one leaves the others pointing at
  // the earlier document, and none is taken from DocEmitidoItem.
  const std::string& SequenDocOrigem() const { return FSequenDocOrigem; }
  void SetSequenDocOrigem(std::string Value) { FSequenDocOrigem = std::move(Value); }
  int32_t NumiteDocOrigem() const { return FNumiteDocOrigem; }
  void SetNumiteDocOrigem(int32_t Value) { FNumiteDocOrigem = Value; }
  const std::string& FilialDocOrigem() const { return FFilialDocOrigem; }
  void SetFilialDocOrigem(std::string Value) { FFilialDocOrigem = std::move(Value); }
  int32_t SigNatDocOrigem() const { return FSigNatDocOrigem; }
  void SetSigNatDocOrigem(int32_t Value) { FSigNatDocOrigem = Value; }
  platform::Currency VlrFreOri() const { return FVlrFreOri; }
  void SetVlrFreOri(platform::Currency Value) { FVlrFreOri = Value; }
  platform::Currency ValorUnitario() const { return FValorUnitario; }
  void SetValorUnitario(platform::Currency Value) { FValorUnitario = Value; }
  // A whole number, while the Qtd quantities are Currency and can carry a fraction. A quantity of
  // 1.5 has to be converted by a deliberate rule before it goes in here.
  int32_t QuantidadeMov() const { return FQuantidadeMov; }
  void SetQuantidadeMov(int32_t Value) { FQuantidadeMov = Value; }
  const std::string& DescricaoProduto() const { return FDescricaoProduto; }
  void SetDescricaoProduto(std::string Value) { FDescricaoProduto = std::move(Value); }
  const std::string& EspecificacaoProduto() const { return FEspecificacaoProduto; }
  void SetEspecificacaoProduto(std::string Value) { FEspecificacaoProduto = std::move(Value); }
  const std::string& RefBasicaProduto() const { return FRefBasicaProduto; }
  void SetRefBasicaProduto(std::string Value) { FRefBasicaProduto = std::move(Value); }
  const std::string& UnidadeProduto() const { return FUnidadeProduto; }
  void SetUnidadeProduto(std::string Value) { FUnidadeProduto = std::move(Value); }
  const std::string& TipoProduto() const { return FTipoProduto; }
  void SetTipoProduto(std::string Value) { FTipoProduto = std::move(Value); }
  int32_t SituacaoProduto() const { return FSituacaoProduto; }
  void SetSituacaoProduto(int32_t Value) { FSituacaoProduto = Value; }
  // Information for callers only: the quantity setters do not consult it, so 1.5 is stored even
  // when this is false.
  bool AceitaDecimais() const { return FAceitaDecimais; }
  void SetAceitaDecimais(bool Value) { FAceitaDecimais = Value; }
  const std::string& ChaveProduto() const { return FChaveProduto; }
  void SetChaveProduto(std::string Value) { FChaveProduto = std::move(Value); }
  const std::string& ChaveItemDocumento() const { return FChaveItemDocumento; }
  void SetChaveItemDocumento(std::string Value) { FChaveItemDocumento = std::move(Value); }
  platform::Currency ValorLiquidoRateado() const { return FValorLiquidoRateado; }
  void SetValorLiquidoRateado(platform::Currency Value) { FValorLiquidoRateado = Value; }
  // Has a getter but no setter, so outside code can only read it. SetValorDescontoRateado and
  // SetValorAcrescimoRateado do not refresh it: storing a discount of 2 leaves this value as it
  // was, and a derived class has to write the field.
  platform::Currency ValorDescontoAcrescimoRateado() const { return FValorDescontoAcrescimoRateado; }
  platform::Currency ValorDescontoRateado() const { return FValorDescontoRateado; }
  void SetValorDescontoRateado(platform::Currency Value) { FValorDescontoRateado = Value; }
  platform::Currency ValorAcrescimoRateado() const { return FValorAcrescimoRateado; }
  void SetValorAcrescimoRateado(platform::Currency Value) { FValorAcrescimoRateado = Value; }
  const std::string& DivisaoNome() const { return FDivisaoNome; }
  void SetDivisaoNome(std::string Value) { FDivisaoNome = std::move(Value); }
  const std::string& SubDivisaoNome() const { return FSubDivisaoNome; }
  void SetSubDivisaoNome(std::string Value) { FSubDivisaoNome = std::move(Value); }
  const std::string& ReferenciaProduto() const { return FReferenciaProduto; }
  void SetReferenciaProduto(std::string Value) { FReferenciaProduto = std::move(Value); }

 protected:
  // Null until set, so test it before going through to the document line; the product fields below
  // can be read without it.
  std::shared_ptr<TDocEmitidoItem> FDocEmitidoItem;  // borrowed
  platform::Currency FPerComissao;
  platform::Currency FQtdDevRemessa;
  platform::Currency FQtdPendente;
  platform::Currency FQtdDevolver;
  platform::Currency FQtdDevolvida;
  platform::Currency FQtdRemessa;
  std::string FSequenDocOrigem;
  int32_t FNumiteDocOrigem = 0;
  std::string FFilialDocOrigem;
  int32_t FSigNatDocOrigem = 0;
  platform::Currency FVlrFreOri;
  platform::Currency FValorUnitario;
  int32_t FQuantidadeMov = 0;
  std::string FDescricaoProduto;
  std::string FEspecificacaoProduto;
  std::string FRefBasicaProduto;
  std::string FUnidadeProduto;
  std::string FTipoProduto;
  int32_t FSituacaoProduto = 0;
  bool FAceitaDecimais = false;
  std::string FChaveProduto;
  std::string FChaveItemDocumento;
  platform::Currency FValorLiquidoRateado;
  platform::Currency FValorDescontoAcrescimoRateado;
  platform::Currency FValorDescontoRateado;
  platform::Currency FValorAcrescimoRateado;
  std::string FDivisaoNome;
  std::string FSubDivisaoNome;
  std::string FReferenciaProduto;
};

// Records one authorisation together with the product, partner, user, document and budget it
// concerns. All five are blank objects from construction on and can be filled without a null test,
// but their presence does not mean the authorisation refers to them; inspect their fields.
class TAutorizacaoCampos {
 public:
  // Makes the records and lists held from the start.
  TAutorizacaoCampos();
  platform::TDateTime DataOperacao() const { return FDataOperacao; }
  void SetDataOperacao(platform::TDateTime Value) { FDataOperacao = Value; }
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::shared_ptr<TProdutoServico>& ProdutoServico() const { return FProdutoServico; }
  void SetProdutoServico(std::shared_ptr<TProdutoServico> Value) { FProdutoServico = std::move(Value); }
  const std::string& Sequenciador() const { return FSequenciador; }
  void SetSequenciador(std::string Value) { FSequenciador = std::move(Value); }
  const std::shared_ptr<TParceiro>& Parceiro() const { return FParceiro; }
  void SetParceiro(std::shared_ptr<TParceiro> Value) { FParceiro = std::move(Value); }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(std::string Value) { FMensagem = std::move(Value); }
  const std::shared_ptr<TUsuario>& Usuario() const { return FUsuario; }
  void SetUsuario(std::shared_ptr<TUsuario> Value) { FUsuario = std::move(Value); }
  // A plain int32_t, not the TEnumTipoTransacao that Tipo() returns in TTransacaoCampos, so the
  // compiler will not catch a value outside the expected set. TipoPOS is a separate 64-bit value.
  int32_t Tipo() const { return FTipo; }
  void SetTipo(int32_t Value) { FTipo = Value; }
  const std::string& Modulo() const { return FModulo; }
  void SetModulo(std::string Value) { FModulo = std::move(Value); }
  // Gives a TChaveDocEmitido, where DocEmitido() in TTransacaoCampos gives a TDocEmitido. Copy the
  // needed values across field by field.
  const std::shared_ptr<TChaveDocEmitido>& DocEmitido() const { return FDocEmitido; }
  void SetDocEmitido(std::shared_ptr<TChaveDocEmitido> Value) { FDocEmitido = std::move(Value); }
  const std::string& NumeroECF() const { return FNumeroECF; }
  void SetNumeroECF(std::string Value) { FNumeroECF = std::move(Value); }
  const std::shared_ptr<TChaveOrcamento>& Orcamento() const { return FOrcamento; }
  void SetOrcamento(std::shared_ptr<TChaveOrcamento> Value) { FOrcamento = std::move(Value); }
  int64_t IdPOS() const { return FIdPOS; }
  void SetIdPOS(int64_t Value) { FIdPOS = Value; }
  int64_t TipoPOS() const { return FTipoPOS; }
  void SetTipoPOS(int64_t Value) { FTipoPOS = Value; }

 protected:
  platform::TDateTime FDataOperacao;
  std::string FFilial;
  std::shared_ptr<TProdutoServico> FProdutoServico;
  std::string FSequenciador;
  std::shared_ptr<TParceiro> FParceiro;
  std::string FMensagem;
  std::shared_ptr<TUsuario> FUsuario;
  int32_t FTipo = 0;
  std::string FModulo;
  std::shared_ptr<TChaveDocEmitido> FDocEmitido;
  std::string FNumeroECF;
  std::shared_ptr<TChaveOrcamento> FOrcamento;
  int64_t FIdPOS = 0;
  int64_t FTipoPOS = 0;
};

// Holds the values that identify an issued document, with no pointers, so a copy is fully
// independent of its source. Nothing checks that the values agree with each other; when a key is
// reused for another document, every field has to be set again or old parts remain.
class TChaveDocEmitidoCampos {
 public:
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }
  const std::string& NumeroECF() const { return FNumeroECF; }
  void SetNumeroECF(std::string Value) { FNumeroECF = std::move(Value); }
  const std::string& SerieInterna() const { return FSerieInterna; }
  void SetSerieInterna(std::string Value) { FSerieInterna = std::move(Value); }
  int32_t NumeroNota() const { return FNumeroNota; }
  void SetNumeroNota(int32_t Value) { FNumeroNota = Value; }
  int32_t SerieFiscal() const { return FSerieFiscal; }
  void SetSerieFiscal(int32_t Value) { FSerieFiscal = Value; }
  // Starts at the enum's zero value, not at a named model, so code should not take a new key's
  // model as a real choice.
  enums::TEnumModeloDocumento ModeloFiscal() const { return FModeloFiscal; }
  void SetModeloFiscal(enums::TEnumModeloDocumento Value) { FModeloFiscal = Value; }
  const std::string& ChaveAcesso() const { return FChaveAcesso; }
  void SetChaveAcesso(std::string Value) { FChaveAcesso = std::move(Value); }

 protected:
  std::string FFilial;
  std::string FSequen;
  std::string FNumeroECF;
  std::string FSerieInterna;
  int32_t FNumeroNota = 0;
  int32_t FSerieFiscal = 0;
  enums::TEnumModeloDocumento FModeloFiscal = {};
  std::string FChaveAcesso;
};

// Describes one block as plain values, with the transaction given by number and the user by name.
// It keeps neither of them alive, and being placed in a transaction's ListaBloqueios does not fill
// IdTransacao.
class TBloqueioCampos {
 public:
  const std::string& Chave() const { return FChave; }
  void SetChave(std::string Value) { FChave = std::move(Value); }
  const std::string& ECF() const { return FECF; }
  void SetECF(std::string Value) { FECF = std::move(Value); }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(std::string Value) { FObservacao = std::move(Value); }
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  // Stays 0 until set. If the transaction receives its Id after the block is created, the caller
  // has to copy it here again.
  int64_t IdTransacao() const { return FIdTransacao; }
  void SetIdTransacao(int64_t Value) { FIdTransacao = Value; }
  const std::string& UsuarioNome() const { return FUsuarioNome; }
  void SetUsuarioNome(std::string Value) { FUsuarioNome = std::move(Value); }
  platform::TDateTime Data() const { return FData; }
  void SetData(platform::TDateTime Value) { FData = Value; }

 protected:
  std::string FChave;
  std::string FECF;
  std::string FObservacao;
  std::string FFilial;
  int64_t FIdTransacao = 0;
  std::string FUsuarioNome;
  platform::TDateTime FData;
};

// Holds the kind, branch and number that point to a budget without loading it. All are plain
// values, so copies are independent.
class TChaveOrcamentoCampos {
 public:
  enums::TEnumTipoPedido TipoPedido() const { return FTipoPedido; }
  void SetTipoPedido(enums::TEnumTipoPedido Value) { FTipoPedido = Value; }
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  // There is no matching getter: the number can be set from outside, but only a derived class can
  // read it, through FNumeroPedido.
  void SetNumeroPedido(std::string Value) { FNumeroPedido = std::move(Value); }

 protected:
  // Starts from a named enumerator and not from empty braces, so the starting kind stays tpDAVNulo
  // even if the enum is renumbered. Compare with that name, not with 0.
  enums::TEnumTipoPedido FTipoPedido = enums::tpDAVNulo;
  std::string FFilial;
  std::string FNumeroPedido;
};

}  // namespace vx::domain
