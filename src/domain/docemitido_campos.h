// generated from tools/gen/domain_records/docemitido.tsv by tools/gen/domain_records/generate.py; edit those, not this file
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
#include "enums/enums_document_models.h"
#include "enums/enums_document_states.h"
#include "enums/enums_finance.h"
#include "enums/enums_import_codes.h"
#include "enums/enums_invoice_codes.h"
#include "enums/enums_items.h"
#include "enums/enums_partners.h"
#include "enums/enums_tax_codes.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::domain {

// Holds the stored state of an issued fiscal document and of the small records around it, as base
// classes with protected fields and inline accessors. Values enter through setters, where many of
// the document's amounts pass through ArredondaMoeda and many of its texts through
// PrimeirosCaracteres before they are stored; getters hand back what was stored and calculate
// nothing. No setter touches a second field, so totals, flags and links agree only if the caller
// sets them together. Related records are reached by shared pointers to the types declared here,
// and the document's lists exist from construction.
class TDocEmitido;
class TCupomFiscal;
class TComissaoVenda;
class TAutorizacaoXML;
class TConta;
class TFinanceiroDom;
class TCompromissoRepetitivo;
class TUnidadeDeNegocio;
class TDocumentoFiscalReferenciadoNFe;
class TDocumentoFiscalReferenciadoCF;
class TDocumentoFiscalReferenciadoNF;
class TDestinatario;
class TEndereco;
class TDocEmitidoItem;
class TTabelaDePrecos;
class TParceiro;
class TPlanoDePagamento;
class TUsuario;
class TFrete;
class TNatureza;
class TDevolucaoDom;
class TUsuarioID;
class TBonus;
class IImpostosFilial;
class IImpostosUF;
class TDocumentoFiscalReferenciadoClass;
class TListaRecebimento;
class TOrderServico;
class TSerie;

// The implicit copy of this class copies pointers, not what they point at: after copying a record,
// both hold the same FItens, and an item added through one shows in the other. A deep copy has to
// build new lists itself. The destructor is not virtual, so an object must be destroyed as its own
// type and not through a pointer to this base.
class TDocEmitidoCampos {
 public:
  // Makes the records and lists held from the start.
  TDocEmitidoCampos();
  // Rounding happens on the way in, so the getter returns the rounded amount and the finer value
  // is gone: 10.004 is stored as 10.00. Code that adds up fine fractions must do so before it
  // calls the setter. The other setters that pass 2 to ArredondaMoeda follow the same rule.
  platform::Currency ComissaoIndicador() const { return FComissaoIndicador; }
  void SetComissaoIndicador(platform::Currency Value) { FComissaoIndicador = ArredondaMoeda(Value, 2); }
  enums::TEnumTipoParceiro TipoPessoa() const { return FTipoPessoa; }
  void SetTipoPessoa(enums::TEnumTipoParceiro Value) { FTipoPessoa = Value; }
  // The three addresses are separate and start null. None falls back to another, so a caller that
  // wants the billing address used for delivery must set both, and readers must test the pointer
  // before using it.
  const std::shared_ptr<TEndereco>& EnderecoDeCobranca() const { return FEnderecoDeCobranca; }
  void SetEnderecoDeCobranca(std::shared_ptr<TEndereco> Value) { FEnderecoDeCobranca = std::move(Value); }
  const std::shared_ptr<TEndereco>& EnderecoDeEntrega() const { return FEnderecoDeEntrega; }
  void SetEnderecoDeEntrega(std::shared_ptr<TEndereco> Value) { FEnderecoDeEntrega = std::move(Value); }
  const std::shared_ptr<TEndereco>& EnderecoDeFaturamento() const { return FEnderecoDeFaturamento; }
  void SetEnderecoDeFaturamento(std::shared_ptr<TEndereco> Value) { FEnderecoDeFaturamento = std::move(Value); }
  const std::string& Observacao() const { return FObservacao; }
  // The cut is not reported, as the setter returns nothing: of a text of 4,100 characters the
  // first 4,000 stay and the last 100 are lost. A caller that must know compares the getter's
  // result with what it passed.
  void SetObservacao(std::string Value) { FObservacao = PrimeirosCaracteres(Value, 4000); }
  platform::Currency Acrescimo() const { return FAcrescimo; }
  void SetAcrescimo(platform::Currency Value) { FAcrescimo = ArredondaMoeda(Value, 2); }
  // A plain flag, not worked out from Plano or PrazoMedio. Changing the payment plan leaves it as
  // it was.
  bool AVista() const { return FAVista; }
  void SetAVista(bool Value) { FAVista = Value; }
  // The getter returns a reference to the member pointer itself, so it follows a later
  // SetTabelaDePrecos and dies with the record. Copy the pointer to keep the object beyond either
  // event. This holds for the other pointer getters too.
  const std::shared_ptr<TTabelaDePrecos>& TabelaDePrecos() const { return FTabelaDePrecos; }
  void SetTabelaDePrecos(std::shared_ptr<TTabelaDePrecos> Value) { FTabelaDePrecos = std::move(Value); }
  platform::Currency ComissaoParcelas() const { return FComissaoParcelas; }
  void SetComissaoParcelas(platform::Currency Value) { FComissaoParcelas = ArredondaMoeda(Value, 2); }
  // Base and tax are stored side by side with no rate between them. Setting BaseISS does not
  // refresh ValorISS, and the same goes for BaseICMS with ValorICMS, BaseST with ValorST and
  // BaseIRR with ValorIRR.
  platform::Currency BaseISS() const { return FBaseISS; }
  void SetBaseISS(platform::Currency Value) { FBaseISS = ArredondaMoeda(Value, 2); }
  platform::Currency ValorICMS() const { return FValorICMS; }
  void SetValorICMS(platform::Currency Value) { FValorICMS = ArredondaMoeda(Value, 2); }
  platform::Currency ValorCOFINSRetido() const { return FValorCOFINSRetido; }
  void SetValorCOFINSRetido(platform::Currency Value) { FValorCOFINSRetido = ArredondaMoeda(Value, 2); }
  const std::shared_ptr<TParceiro>& Indicador() const { return FIndicador; }
  void SetIndicador(std::shared_ptr<TParceiro> Value) { FIndicador = std::move(Value); }
  const std::shared_ptr<TPlanoDePagamento>& Plano() const { return FPlano; }
  void SetPlano(std::shared_ptr<TPlanoDePagamento> Value) { FPlano = std::move(Value); }
  bool ConsumidorFinal() const { return FConsumidorFinal; }
  void SetConsumidorFinal(bool Value) { FConsumidorFinal = Value; }
  // Kept as given, with no link to the plan. Negative values are accepted, since the setter checks
  // no range.
  int32_t PrazoMedio() const { return FPrazoMedio; }
  void SetPrazoMedio(int32_t Value) { FPrazoMedio = Value; }
  // Stores a total worked out by the caller; the items in FItens are not summed here. This class
  // gives FTotalItens a setter but no getter, so a derived class reads the protected field
  // directly.
  void SetTotalItens(platform::Currency Value) { FTotalItens = ArredondaMoeda(Value, 2); }
  // Like the item total, this has no getter in this class. Later calls to SetDescontos,
  // SetAcrescimo or SetTotalItens do not change it, so it must be set again after they run.
  void SetTotalDocumento(platform::Currency Value) { FTotalDocumento = ArredondaMoeda(Value, 2); }
  platform::Currency ValorISS() const { return FValorISS; }
  void SetValorISS(platform::Currency Value) { FValorISS = ArredondaMoeda(Value, 2); }
  const std::shared_ptr<TUnidadeDeNegocio>& UnidadeDeNegocios() const { return FUnidadeDeNegocios; }
  void SetUnidadeDeNegocios(std::shared_ptr<TUnidadeDeNegocio> Value) { FUnidadeDeNegocios = std::move(Value); }
  platform::Currency ComissaoEntrada() const { return FComissaoEntrada; }
  void SetComissaoEntrada(platform::Currency Value) { FComissaoEntrada = ArredondaMoeda(Value, 2); }
  platform::Currency ValorPISRetido() const { return FValorPISRetido; }
  void SetValorPISRetido(platform::Currency Value) { FValorPISRetido = ArredondaMoeda(Value, 2); }
  bool Contribuinte() const { return FContribuinte; }
  void SetContribuinte(bool Value) { FContribuinte = Value; }
  enums::TEnumComissaoSobre ComissaoSobre() const { return FComissaoSobre; }
  void SetComissaoSobre(enums::TEnumComissaoSobre Value) { FComissaoSobre = Value; }
  // Discounts are stored under whatever sign the caller passes. Nothing here subtracts them from
  // the total or rejects a negative amount.
  platform::Currency Descontos() const { return FDescontos; }
  void SetDescontos(platform::Currency Value) { FDescontos = ArredondaMoeda(Value, 2); }
  platform::Currency BaseICMS() const { return FBaseICMS; }
  void SetBaseICMS(platform::Currency Value) { FBaseICMS = ArredondaMoeda(Value, 2); }
  // The pointer is const through this getter but the list is not, so a caller can add or remove
  // entries without SetComissoes, and the record is not told of the change.
  const std::shared_ptr<core::TVexollList<TComissaoVenda>>& Comissoes() const { return FComissoes; }
  // Replaces the whole list rather than adding to it, and anyone still holding the former pointer
  // keeps the former list. Passing null removes the list made by the constructor, after which code
  // that relies on it being present would dereference null. The other list setters behave the same
  // way.
  void SetComissoes(std::shared_ptr<core::TVexollList<TComissaoVenda>> Value) { FComissoes = std::move(Value); }
  const std::string& Filial() const { return FFilial; }
  // Two longer codes that agree in their first 4 characters become equal here: 00011 and 00012 are
  // both stored as 0001. Cut a search value the same way before comparing it with this field.
  void SetFilial(std::string Value) { FFilial = PrimeirosCaracteres(Value, 4); }
  const std::string& NumeroECF() const { return FNumeroECF; }
  // Keeps the first 3 characters, not the last: 0012 becomes 001, so a number padded with zeros to
  // a greater width loses its final digit. Pass it already at its final width.
  void SetNumeroECF(std::string Value) { FNumeroECF = PrimeirosCaracteres(Value, 3); }
  enums::TEnumSituacaoDocEmitido Situacao() const { return FSituacao; }
  // Accepts any state from any other state. It does not fill the cancellation reason, time or
  // protocol, so a caller that cancels a document sets those fields as well.
  void SetSituacao(enums::TEnumSituacaoDocEmitido Value) { FSituacao = Value; }
  const std::shared_ptr<TUsuario>& Usuario() const { return FUsuario; }
  void SetUsuario(std::shared_ptr<TUsuario> Value) { FUsuario = std::move(Value); }
  // Null until set, unlike Emitente, which the constructor fills. Test it before reading through
  // it.
  const std::shared_ptr<TParceiro>& Participante() const { return FParticipante; }
  void SetParticipante(std::shared_ptr<TParceiro> Value) { FParticipante = std::move(Value); }
  // DataHora, DataFiscal, DataSaida and AtualizadoEm are independent values. Setting one does not
  // move another, and their order in time is not checked.
  platform::TDateTime DataHora() const { return FDataHora; }
  void SetDataHora(platform::TDateTime Value) { FDataHora = Value; }
  platform::TDateTime DataFiscal() const { return FDataFiscal; }
  void SetDataFiscal(platform::TDateTime Value) { FDataFiscal = Value; }
  const std::shared_ptr<TFrete>& Frete() const { return FFrete; }
  void SetFrete(std::shared_ptr<TFrete> Value) { FFrete = std::move(Value); }
  const std::string& Sequen() const { return FSequen; }
  // Cut at 10 characters, while TCompromissoRepetitivoCampos stores its Sequen whole. The two can
  // differ for a longer value even when both came from the same text.
  void SetSequen(std::string Value) { FSequen = PrimeirosCaracteres(Value, 10); }
  // This is a number, while TDestinatarioCampos has a text field of the same name. Leading zeros
  // do not survive here. The class offers no getter for it, so derived classes read FDocumento.
  void SetDocumento(int32_t Value) { FDocumento = Value; }
  const std::string& ObservacaoFiscal() const { return FObservacaoFiscal; }
  void SetObservacaoFiscal(std::string Value) { FObservacaoFiscal = PrimeirosCaracteres(Value, 4000); }
  enums::TEnumModeloDocumento Modelo() const { return FModelo; }
  // Changes the model alone. TipoNota, VersaoSchema and the series keep their former values, so
  // switch them in the same step when they depend on the model.
  void SetModelo(enums::TEnumModeloDocumento Value) { FModelo = Value; }
  enums::TEnumTipoNota TipoNota() const { return FTipoNota; }
  void SetTipoNota(enums::TEnumTipoNota Value) { FTipoNota = Value; }
  const std::shared_ptr<TUsuario>& Vendedor() const { return FVendedor; }
  void SetVendedor(std::shared_ptr<TUsuario> Value) { FVendedor = std::move(Value); }
  platform::TDateTime AtualizadoEm() const { return FAtualizadoEm; }
  // No other setter updates this stamp. Code that changes the record and wants the time noted must
  // call this itself.
  void SetAtualizadoEm(platform::TDateTime Value) { FAtualizadoEm = Value; }
  const std::shared_ptr<TNatureza>& NaturezaFiscal() const { return FNaturezaFiscal; }
  void SetNaturezaFiscal(std::shared_ptr<TNatureza> Value) { FNaturezaFiscal = std::move(Value); }
  bool Autenticada() const { return FAutenticada; }
  void SetAutenticada(bool Value) { FAutenticada = Value; }
  // A text of its own, not read from Participante. Replacing the participant leaves the former
  // document number here until it is set too. It is stored at full length.
  const std::string& DocumentoParticipante() const { return FDocumentoParticipante; }
  void SetDocumentoParticipante(std::string Value) { FDocumentoParticipante = std::move(Value); }
  platform::Currency ValorStCompra() const { return FValorStCompra; }
  // Stored without rounding, as is BaseStCompra, unlike ValorST and BaseST. A value such as 10.004
  // keeps whatever places Currency can hold, so comparing it with a rounded amount can show a
  // small difference.
  void SetValorStCompra(platform::Currency Value) { FValorStCompra = Value; }
  platform::Currency BaseStCompra() const { return FBaseStCompra; }
  void SetBaseStCompra(platform::Currency Value) { FBaseStCompra = Value; }
  platform::Currency ImpostosFederais() const { return FImpostosFederais; }
  void SetImpostosFederais(platform::Currency Value) { FImpostosFederais = ArredondaMoeda(Value, 2); }
  platform::Currency ImpostosMunicipais() const { return FImpostosMunicipais; }
  void SetImpostosMunicipais(platform::Currency Value) { FImpostosMunicipais = ArredondaMoeda(Value, 2); }
  platform::Currency ImpostosEstaduais() const { return FImpostosEstaduais; }
  void SetImpostosEstaduais(platform::Currency Value) { FImpostosEstaduais = ArredondaMoeda(Value, 2); }
  // Held apart from the three partial amounts and not derived from them. Rounding can also make
  // them disagree: three parts of 0.004 are each stored as 0.00, while their sum of 0.012 is
  // stored here as 0.01.
  platform::Currency ImpostosTotais() const { return FImpostosTotais; }
  void SetImpostosTotais(platform::Currency Value) { FImpostosTotais = ArredondaMoeda(Value, 2); }
  bool Exportada() const { return FExportada; }
  void SetExportada(bool Value) { FExportada = Value; }
  platform::Currency BaseST() const { return FBaseST; }
  void SetBaseST(platform::Currency Value) { FBaseST = ArredondaMoeda(Value, 2); }
  platform::Currency ValorST() const { return FValorST; }
  void SetValorST(platform::Currency Value) { FValorST = ArredondaMoeda(Value, 2); }
  // The flag and MotivoDevolucao are set separately. A true flag does not promise a reason, so the
  // pointer still needs a null test.
  bool Devolucao() const { return FDevolucao; }
  void SetDevolucao(bool Value) { FDevolucao = Value; }
  const std::shared_ptr<TDevolucaoDom>& MotivoDevolucao() const { return FMotivoDevolucao; }
  void SetMotivoDevolucao(std::shared_ptr<TDevolucaoDom> Value) { FMotivoDevolucao = std::move(Value); }
  platform::Currency ValorFunRural() const { return FValorFunRural; }
  void SetValorFunRural(platform::Currency Value) { FValorFunRural = ArredondaMoeda(Value, 2); }
  const std::string& ChaveAutorizacao() const { return FChaveAutorizacao; }
  // A key of 44 characters is stored whole. One written with a blank after each group of four has
  // 54 characters and would lose its last 10, so strip separators before the call.
  void SetChaveAutorizacao(std::string Value) { FChaveAutorizacao = PrimeirosCaracteres(Value, 44); }
  platform::Currency ValorCSLLRetido() const { return FValorCSLLRetido; }
  void SetValorCSLLRetido(platform::Currency Value) { FValorCSLLRetido = ArredondaMoeda(Value, 2); }
  platform::Currency ValorIRR() const { return FValorIRR; }
  void SetValorIRR(platform::Currency Value) { FValorIRR = ArredondaMoeda(Value, 2); }
  platform::Currency BaseIRR() const { return FBaseIRR; }
  void SetBaseIRR(platform::Currency Value) { FBaseIRR = ArredondaMoeda(Value, 2); }
  bool InternoDoEstado() const { return FInternoDoEstado; }
  void SetInternoDoEstado(bool Value) { FInternoDoEstado = Value; }
  platform::TDateTime DataSaida() const { return FDataSaida; }
  void SetDataSaida(platform::TDateTime Value) { FDataSaida = Value; }
  // Not worked out from the plan or the receipts. It stays as it is until a caller moves it on.
  platform::TDateTime DataProximoVenc() const { return FDataProximoVenc; }
  void SetDataProximoVenc(platform::TDateTime Value) { FDataProximoVenc = Value; }
  // The setter overwrites the count and does not add to it. To record one more print, a caller
  // reads the value, adds 1 and stores the result.
  int32_t NrImpressoes() const { return FNrImpressoes; }
  void SetNrImpressoes(int32_t Value) { FNrImpressoes = Value; }
  int32_t SigNat() const { return FSigNat; }
  void SetSigNat(int32_t Value) { FSigNat = Value; }
  platform::Currency PercDescAcresc() const { return FPercDescAcresc; }
  // Stored as given, without the rounding to 2 places used for the amounts around it. Rounding
  // here would shift any amount later worked out from it.
  void SetPercDescAcresc(platform::Currency Value) { FPercDescAcresc = Value; }
  // Not the sum of the withheld PIS, COFINS and CSLL fields. Setting those to 6.50, 30.00 and
  // 10.00 leaves this one unchanged.
  platform::Currency ValorImpostoRetido() const { return FValorImpostoRetido; }
  void SetValorImpostoRetido(platform::Currency Value) { FValorImpostoRetido = ArredondaMoeda(Value, 2); }
  bool Vinculada() const { return FVinculada; }
  void SetVinculada(bool Value) { FVinculada = Value; }
  int32_t QtdRenegociacao() const { return FQtdRenegociacao; }
  void SetQtdRenegociacao(int32_t Value) { FQtdRenegociacao = Value; }
  // Independent of NrImpressoes: setting this flag does not raise the count, and a count above
  // zero does not set the flag.
  bool Imprim() const { return FImprim; }
  void SetImprim(bool Value) { FImprim = Value; }
  // Held as a 32-bit number, so 000123 comes back as 123 and the largest value is 2,147,483,647.
  // Zero is also the starting value, so it cannot tell a missing code from a real zero.
  int32_t CodigoNSU() const { return FCodigoNSU; }
  void SetCodigoNSU(int32_t Value) { FCodigoNSU = Value; }
  platform::Currency ValorOutrasTaxas() const { return FValorOutrasTaxas; }
  void SetValorOutrasTaxas(platform::Currency Value) { FValorOutrasTaxas = ArredondaMoeda(Value, 2); }
  bool TituloAvulso() const { return FTituloAvulso; }
  void SetTituloAvulso(bool Value) { FTituloAvulso = Value; }
  // The code can be filled while TituloAvulso is false, and the flag can be true with an empty
  // code. Nothing ties the pair, so set or clear both together.
  const std::string& CodigoTituloAvulso() const { return FCodigoTituloAvulso; }
  void SetCodigoTituloAvulso(std::string Value) { FCodigoTituloAvulso = PrimeirosCaracteres(Value, 20); }
  int32_t QtdItensDif() const { return FQtdItensDif; }
  void SetQtdItensDif(int32_t Value) { FQtdItensDif = Value; }
  const std::string& Assinatura() const { return FAssinatura; }
  // Stored whole, unlike the texts that have a length limit, because a signature that lost its
  // tail could no longer be checked.
  void SetAssinatura(std::string Value) { FAssinatura = std::move(Value); }
  const std::shared_ptr<TUsuarioID>& UsuarioID() const { return FUsuarioID; }
  void SetUsuarioID(std::shared_ptr<TUsuarioID> Value) { FUsuarioID = std::move(Value); }
  enums::TEnumVersaoNfe VersaoSchema() const { return FVersaoSchema; }
  void SetVersaoSchema(enums::TEnumVersaoNfe Value) { FVersaoSchema = Value; }
  // Rounding a share for each document can leave cents over: 10.00 split three ways gives 3.33
  // each, 9.99 in all. The caller has to place the remaining 0.01 on one share.
  platform::Currency DescAcrescRateado() const { return FDescAcrescRateado; }
  void SetDescAcrescRateado(platform::Currency Value) { FDescAcrescRateado = ArredondaMoeda(Value, 2); }
  platform::Currency ValorIsencaoICMS() const { return FValorIsencaoICMS; }
  void SetValorIsencaoICMS(platform::Currency Value) { FValorIsencaoICMS = ArredondaMoeda(Value, 2); }
  platform::Currency ValorServicoAdicional() const { return FValorServicoAdicional; }
  void SetValorServicoAdicional(platform::Currency Value) { FValorServicoAdicional = ArredondaMoeda(Value, 2); }
  // Text kept beside the real dates and not formatted from them. A value laid out as dd/mm/yyyy
  // hh:nn keeps its first 10 characters, which is dd/mm/yyyy. Setting DataHora does not refresh
  // it.
  const std::string& DataStr() const { return FDataStr; }
  void SetDataStr(std::string Value) { FDataStr = PrimeirosCaracteres(Value, 10); }
  bool Externa() const { return FExterna; }
  void SetExterna(bool Value) { FExterna = Value; }
  platform::Currency ValorJurosFlex() const { return FValorJurosFlex; }
  void SetValorJurosFlex(platform::Currency Value) { FValorJurosFlex = ArredondaMoeda(Value, 2); }
  const std::string& NrNotaManual() const { return FNrNotaManual; }
  // Keeps the first 9 characters, so a longer number loses its last digits rather than its leading
  // ones. Being text, it preserves leading zeros.
  void SetNrNotaManual(std::string Value) { FNrNotaManual = PrimeirosCaracteres(Value, 9); }
  const std::string& MotivoCancelamento() const { return FMotivoCancelamento; }
  // Takes up to 4,000 characters. Filling it does not change Situacao or OrigemCancelamento.
  void SetMotivoCancelamento(std::string Value) { FMotivoCancelamento = PrimeirosCaracteres(Value, 4000); }
  const std::string& OutrasInformacoes() const { return FOutrasInformacoes; }
  // Not cut, although Observacao, ObservacaoFiscal and MotivoCancelamento stop at 4,000
  // characters. Text copied from here into one of those can come out shorter.
  void SetOutrasInformacoes(std::string Value) { FOutrasInformacoes = std::move(Value); }
  const std::string& ChaveIBPT() const { return FChaveIBPT; }
  // ChaveIBPT and FonteIBPT describe one source and have separate limits, 6 and 34 characters.
  // Update them together, or the key of one source stays beside the name of another.
  void SetChaveIBPT(std::string Value) { FChaveIBPT = PrimeirosCaracteres(Value, 6); }
  const std::string& FonteIBPT() const { return FFonteIBPT; }
  void SetFonteIBPT(std::string Value) { FFonteIBPT = PrimeirosCaracteres(Value, 34); }
  enums::TEnumTipoVenda TipoVenda() const { return FTipoVenda; }
  void SetTipoVenda(enums::TEnumTipoVenda Value) { FTipoVenda = Value; }
  enums::TEnumFlagNfe FlagNfe() const { return FFlagNfe; }
  void SetFlagNfe(enums::TEnumFlagNfe Value) { FFlagNfe = Value; }
  enums::TEnumRegimeTributario RegimeTributario() const { return FRegimeTributario; }
  void SetRegimeTributario(enums::TEnumRegimeTributario Value) { FRegimeTributario = Value; }
  enums::TEnumDetTipoParceiro DetTipoParceiro() const { return FDetTipoParceiro; }
  void SetDetTipoParceiro(enums::TEnumDetTipoParceiro Value) { FDetTipoParceiro = Value; }
  enums::TEnumOrigemCancelamento OrigemCancelamento() const { return FOrigemCancelamento; }
  void SetOrigemCancelamento(enums::TEnumOrigemCancelamento Value) { FOrigemCancelamento = Value; }
  enums::TEnumTipoNFEspecial TipoNFEspecial() const { return FTipoNFEspecial; }
  void SetTipoNFEspecial(enums::TEnumTipoNFEspecial Value) { FTipoNFEspecial = Value; }
  const std::shared_ptr<TConta>& Conta() const { return FConta; }
  void SetConta(std::shared_ptr<TConta> Value) { FConta = std::move(Value); }
  // A single link that starts null, separate from the FaturasNFSe list. Setting it does not add
  // the document to that list, and filling the list does not set this pointer.
  const std::shared_ptr<TDocEmitido>& Fatura() const { return FFatura; }
  // This is a strong link between documents. If a chain of such links leads back to its first
  // document, the reference counts never reach zero, so reset one link before letting the chain
  // go.
  void SetFatura(std::shared_ptr<TDocEmitido> Value) { FFatura = std::move(Value); }
  const std::shared_ptr<core::TVexollList<TDocEmitido>>& FaturasNFSe() const { return FFaturasNFSe; }
  void SetFaturasNFSe(std::shared_ptr<core::TVexollList<TDocEmitido>> Value) { FFaturasNFSe = std::move(Value); }
  const std::shared_ptr<TFinanceiroDom>& FinanceiroDom() const { return FFinanceiroDom; }
  void SetFinanceiroDom(std::shared_ptr<TFinanceiroDom> Value) { FFinanceiroDom = std::move(Value); }
  const std::shared_ptr<TCompromissoRepetitivo>& CompromissoRepetitivo() const { return FCompromissoRepetitivo; }
  void SetCompromissoRepetitivo(std::shared_ptr<TCompromissoRepetitivo> Value) { FCompromissoRepetitivo = std::move(Value); }
  // Separate from Vendedor, with no fallback between them. Either may be null while the other is
  // set.
  const std::shared_ptr<TUsuario>& VendedorPrincipal() const { return FVendedorPrincipal; }
  void SetVendedorPrincipal(std::shared_ptr<TUsuario> Value) { FVendedorPrincipal = std::move(Value); }
  // Links in one direction: setting it here does not set NFOrigem or any other field on the linked
  // document. When both sides must know each other, the caller writes both.
  const std::shared_ptr<TDocEmitido>& NFEstorno() const { return FNFEstorno; }
  void SetNFEstorno(std::shared_ptr<TDocEmitido> Value) { FNFEstorno = std::move(Value); }
  enums::TEnumSitImpressaoEstorno SituacaoImpEst() const { return FSituacaoImpEst; }
  void SetSituacaoImpEst(enums::TEnumSitImpressaoEstorno Value) { FSituacaoImpEst = Value; }
  const std::shared_ptr<TDocEmitido>& NFOrigem() const { return FNFOrigem; }
  void SetNFOrigem(std::shared_ptr<TDocEmitido> Value) { FNFOrigem = std::move(Value); }
  const std::shared_ptr<core::TVexollList<TBonus>>& ListaBonus() const { return FListaBonus; }
  void SetListaBonus(std::shared_ptr<core::TVexollList<TBonus>> Value) { FListaBonus = std::move(Value); }
  // This and ImpostosFilialDestino have the same type, so the compiler will not notice them being
  // swapped. The same is true of ImpostosUFOrigem and ImpostosUFDestino. All four start null.
  const std::shared_ptr<IImpostosFilial>& ImpostosFilial() const { return FImpostosFilial; }
  void SetImpostosFilial(std::shared_ptr<IImpostosFilial> Value) { FImpostosFilial = std::move(Value); }
  const std::shared_ptr<IImpostosUF>& ImpostosUFOrigem() const { return FImpostosUFOrigem; }
  void SetImpostosUFOrigem(std::shared_ptr<IImpostosUF> Value) { FImpostosUFOrigem = std::move(Value); }
  const std::shared_ptr<IImpostosUF>& ImpostosUFDestino() const { return FImpostosUFDestino; }
  void SetImpostosUFDestino(std::shared_ptr<IImpostosUF> Value) { FImpostosUFDestino = std::move(Value); }
  platform::Currency ValorDespesasAduaneiras() const { return FValorDespesasAduaneiras; }
  void SetValorDespesasAduaneiras(platform::Currency Value) { FValorDespesasAduaneiras = ArredondaMoeda(Value, 2); }
  platform::Currency ValorAFRMM() const { return FValorAFRMM; }
  void SetValorAFRMM(platform::Currency Value) { FValorAFRMM = ArredondaMoeda(Value, 2); }
  const std::string& NumeroDocumentoImportacao() const { return FNumeroDocumentoImportacao; }
  // The limit of 12 counts separators too. A number typed with slashes or dashes may lose its last
  // digits, so remove them first if they are not meant to be kept.
  void SetNumeroDocumentoImportacao(std::string Value) { FNumeroDocumentoImportacao = PrimeirosCaracteres(Value, 12); }
  enums::TEnumTipoDocumentoImportacao TipoDocumentoImportacao() const { return FTipoDocumentoImportacao; }
  void SetTipoDocumentoImportacao(enums::TEnumTipoDocumentoImportacao Value) { FTipoDocumentoImportacao = Value; }
  const std::string& SerieInterna() const { return FSerieInterna; }
  // The internal series holds 2 characters and the fiscal series 3. Copying a three-character
  // fiscal series into this field drops its last character, so 101 would become 10.
  void SetSerieInterna(std::string Value) { FSerieInterna = PrimeirosCaracteres(Value, 2); }
  // Text here but an int32_t in TDocumentoFiscalReferenciadoNFCampos. The value 001 turns into 1
  // when carried over, so compare the two as numbers or pad them first.
  const std::string& SerieFiscal() const { return FSerieFiscal; }
  void SetSerieFiscal(std::string Value) { FSerieFiscal = PrimeirosCaracteres(Value, 3); }
  // Points at an empty record from the start, so it can be filled in place. A non-null pointer
  // therefore does not show that an issuer was chosen.
  const std::shared_ptr<TParceiro>& Emitente() const { return FEmitente; }
  void SetEmitente(std::shared_ptr<TParceiro> Value) { FEmitente = std::move(Value); }
  // Starts null, unlike Emitente. Create the record and set it before filling its fields.
  const std::shared_ptr<TDestinatario>& Destinatario() const { return FDestinatario; }
  void SetDestinatario(std::shared_ptr<TDestinatario> Value) { FDestinatario = std::move(Value); }
  enums::TEnumFinalidadeNfe FinalidadeNfe() const { return FFinalidadeNfe; }
  void SetFinalidadeNfe(enums::TEnumFinalidadeNfe Value) { FFinalidadeNfe = Value; }
  enums::TEnumIndicadorPresenca IndicadorPresenca() const { return FIndicadorPresenca; }
  void SetIndicadorPresenca(enums::TEnumIndicadorPresenca Value) { FIndicadorPresenca = Value; }
  // Empty but present after construction, so entries can be added at once through this pointer.
  // The setter is needed only to swap the entire list.
  const std::shared_ptr<core::TVexollList<TAutorizacaoXML>>& AutorizacoesXML() const { return FAutorizacoesXML; }
  void SetAutorizacoesXML(std::shared_ptr<core::TVexollList<TAutorizacaoXML>> Value) { FAutorizacoesXML = std::move(Value); }
  enums::TEnumIdDestinoOperacao IdDestinoOperacao() const { return FIdDestinoOperacao; }
  void SetIdDestinoOperacao(enums::TEnumIdDestinoOperacao Value) { FIdDestinoOperacao = Value; }
  enums::TEnumTipoDocumentoFiscal TipoDocumentoFiscal() const { return FTipoDocumentoFiscal; }
  void SetTipoDocumentoFiscal(enums::TEnumTipoDocumentoFiscal Value) { FTipoDocumentoFiscal = Value; }
  const std::shared_ptr<core::TVexollList<TDocumentoFiscalReferenciadoClass>>& ListaDocumentoFiscalReferenciado() const { return FListaDocumentoFiscalReferenciado; }
  void SetListaDocumentoFiscalReferenciado(std::shared_ptr<core::TVexollList<TDocumentoFiscalReferenciadoClass>> Value) { FListaDocumentoFiscalReferenciado = std::move(Value); }
  bool Recibo() const { return FRecibo; }
  void SetRecibo(bool Value) { FRecibo = Value; }
  // Recibo and NFSobreRecibo are two flags with no rule between them here. All four combinations
  // can be stored.
  bool NFSobreRecibo() const { return FNFSobreRecibo; }
  void SetNFSobreRecibo(bool Value) { FNFSobreRecibo = Value; }
  const std::shared_ptr<TListaRecebimento>& Recebimentos() const { return FRecebimentos; }
  void SetRecebimentos(std::shared_ptr<TListaRecebimento> Value) { FRecebimentos = std::move(Value); }
  // The fields from DolarSeguro to DolarFiscal are stored without rounding, whether the name
  // points to a rate or an amount. Rounding a rate such as 5.4321 to 5.43 would move 1,000.00
  // units from 5,432.10 to 5,430.00. Round the converted result instead, when it goes into a field
  // of 2 places.
  platform::Currency DolarSeguro() const { return FDolarSeguro; }
  void SetDolarSeguro(platform::Currency Value) { FDolarSeguro = Value; }
  platform::Currency ValorFreteUSD() const { return FValorFreteUSD; }
  void SetValorFreteUSD(platform::Currency Value) { FValorFreteUSD = Value; }
  platform::Currency DolarFornecedor() const { return FDolarFornecedor; }
  void SetDolarFornecedor(platform::Currency Value) { FDolarFornecedor = Value; }
  platform::Currency DespAduanTribBRL() const { return FDespAduanTribBRL; }
  void SetDespAduanTribBRL(platform::Currency Value) { FDespAduanTribBRL = Value; }
  platform::Currency OutDespAduanBRL() const { return FOutDespAduanBRL; }
  void SetOutDespAduanBRL(platform::Currency Value) { FOutDespAduanBRL = Value; }
  platform::Currency DolarFrete() const { return FDolarFrete; }
  void SetDolarFrete(platform::Currency Value) { FDolarFrete = Value; }
  platform::Currency ValorSeguroUSD() const { return FValorSeguroUSD; }
  void SetValorSeguroUSD(platform::Currency Value) { FValorSeguroUSD = Value; }
  platform::Currency DolarFiscal() const { return FDolarFiscal; }
  void SetDolarFiscal(platform::Currency Value) { FDolarFiscal = Value; }
  const std::string& CanhotoNFe() const { return FCanhotoNFe; }
  void SetCanhotoNFe(std::string Value) { FCanhotoNFe = std::move(Value); }
  // The authorization time and ProtocoloDeAutorizacao are filled by separate calls. If one call is
  // skipped, the record keeps a half-filled pair without any error. The cancellation pair works
  // alike.
  platform::TDateTime DataHoraDeAutorizacao() const { return FDataHoraDeAutorizacao; }
  void SetDataHoraDeAutorizacao(platform::TDateTime Value) { FDataHoraDeAutorizacao = Value; }
  platform::TDateTime DataHoraDeCancelamento() const { return FDataHoraDeCancelamento; }
  void SetDataHoraDeCancelamento(platform::TDateTime Value) { FDataHoraDeCancelamento = Value; }
  const std::string& ProtocoloDeAutorizacao() const { return FProtocoloDeAutorizacao; }
  // Moves the argument into the field at full length. Pass a temporary or a moved string to avoid
  // a copy; a named string is copied and stays usable by the caller.
  void SetProtocoloDeAutorizacao(std::string Value) { FProtocoloDeAutorizacao = std::move(Value); }
  const std::string& ProtocoloDeCancelamento() const { return FProtocoloDeCancelamento; }
  void SetProtocoloDeCancelamento(std::string Value) { FProtocoloDeCancelamento = std::move(Value); }
  const std::shared_ptr<TOrderServico>& OrderServico() const { return FOrderServico; }
  void SetOrderServico(std::shared_ptr<TOrderServico> Value) { FOrderServico = std::move(Value); }
  const std::string& NumeroNFSe() const { return FNumeroNFSe; }
  // A text of any length, so neither long numbers nor leading zeros are lost, unlike with the
  // numeric field behind SetDocumento.
  void SetNumeroNFSe(std::string Value) { FNumeroNFSe = std::move(Value); }
  // SATCFe, SATSerie and NumeroCFeSATCancelamento start at 0, which is also a value a caller can
  // store. Readers that treat 0 as not filled must make sure it is never assigned as a real
  // number.
  int32_t SATCFe() const { return FSATCFe; }
  void SetSATCFe(int32_t Value) { FSATCFe = Value; }
  int32_t SATSerie() const { return FSATSerie; }
  void SetSATSerie(int32_t Value) { FSATSerie = Value; }
  // An object of its own, not connected to the texts SerieInterna and SerieFiscal. Replacing it
  // leaves both texts as they were.
  const std::shared_ptr<TSerie>& Serie() const { return FSerie; }
  void SetSerie(std::shared_ptr<TSerie> Value) { FSerie = std::move(Value); }
  const std::shared_ptr<IImpostosFilial>& ImpostosFilialDestino() const { return FImpostosFilialDestino; }
  void SetImpostosFilialDestino(std::shared_ptr<IImpostosFilial> Value) { FImpostosFilialDestino = std::move(Value); }
  int32_t NumeroCFeSATCancelamento() const { return FNumeroCFeSATCancelamento; }
  void SetNumeroCFeSATCancelamento(int32_t Value) { FNumeroCFeSATCancelamento = Value; }
  const std::string& ChaveAcessoCancelamento() const { return FChaveAcessoCancelamento; }
  // Not limited to 44 characters like ChaveAutorizacao, so a key with separators stays whole here
  // but is cut there. Bring both to the same form before comparing them.
  void SetChaveAcessoCancelamento(std::string Value) { FChaveAcessoCancelamento = std::move(Value); }
  // A different field from ConsumidorFinal, despite the similar name. Setting one does not set the
  // other, so check which of the two a given rule reads before changing it.
  bool ClienteConsumidor() const { return FClienteConsumidor; }
  void SetClienteConsumidor(bool Value) { FClienteConsumidor = Value; }
  bool ReimpressaoCFemNF() const { return FReimpressaoCFemNF; }
  void SetReimpressaoCFemNF(bool Value) { FReimpressaoCFemNF = Value; }
  platform::Currency DescontoEspecial() const { return FDescontoEspecial; }
  void SetDescontoEspecial(platform::Currency Value) { FDescontoEspecial = ArredondaMoeda(Value, 2); }
  bool NFImportacao() const { return FNFImportacao; }
  void SetNFImportacao(bool Value) { FNFImportacao = Value; }
  bool CancelaVinculosParciais() const { return FCancelaVinculosParciais; }
  void SetCancelaVinculosParciais(bool Value) { FCancelaVinculosParciais = Value; }
  // DescontoCondicionado, DescontoIncondicionado, DescontoEspecial and DescontoFidelidade are not
  // added into Descontos. Whoever builds a total must know which of them Descontos already
  // contains, or a discount may count twice.
  platform::Currency DescontoCondicionado() const { return FDescontoCondicionado; }
  void SetDescontoCondicionado(platform::Currency Value) { FDescontoCondicionado = ArredondaMoeda(Value, 2); }
  platform::Currency DescontoIncondicionado() const { return FDescontoIncondicionado; }
  void SetDescontoIncondicionado(platform::Currency Value) { FDescontoIncondicionado = ArredondaMoeda(Value, 2); }
  platform::TDateTime DataPrevisaoEntrega() const { return FDataPrevisaoEntrega; }
  void SetDataPrevisaoEntrega(platform::TDateTime Value) { FDataPrevisaoEntrega = Value; }
  const std::string& NumeroLote() const { return FNumeroLote; }
  void SetNumeroLote(std::string Value) { FNumeroLote = std::move(Value); }
  platform::Currency DescontoFidelidade() const { return FDescontoFidelidade; }
  void SetDescontoFidelidade(platform::Currency Value) { FDescontoFidelidade = ArredondaMoeda(Value, 2); }
  platform::Currency DescontoFidelidadeFatorConversao() const { return FDescontoFidelidadeFatorConversao; }
  // Rounds to 4 places instead of 2 because a small factor needs them: 0.0125 is stored unchanged,
  // while 2 places would leave 0.01, a fifth less.
  void SetDescontoFidelidadeFatorConversao(platform::Currency Value) { FDescontoFidelidadeFatorConversao = ArredondaMoeda(Value, 4); }
  int32_t DescontoFidelidadePontos() const { return FDescontoFidelidadePontos; }
  // Points, factor and discount are three stored values. Setting 800 points with a factor of
  // 0.0125 leaves DescontoFidelidade as it was until the caller sets it.
  void SetDescontoFidelidadePontos(int32_t Value) { FDescontoFidelidadePontos = Value; }
  // The one 64-bit number in the record. Passing it through an int32_t loses values above
  // 2,147,483,647, so keep callers and stored forms at 64 bits.
  int64_t TransacaoID() const { return FTransacaoID; }
  void SetTransacaoID(int64_t Value) { FTransacaoID = Value; }
  // Points to the replaced document, which is not marked or changed by this link. Null means that
  // no replacement was recorded.
  const std::shared_ptr<TDocEmitido>& NFSeSubstituida() const { return FNFSeSubstituida; }
  void SetNFSeSubstituida(std::shared_ptr<TDocEmitido> Value) { FNFSeSubstituida = std::move(Value); }

 protected:
  // Currency fields carry no initial value here and rely on the default constructor of Currency. A
  // derived class that writes to these protected fields directly bypasses the rounding in the
  // setters.
  platform::Currency FComissaoIndicador;
  // The empty braces give an enum its zero value, whichever enumerator that is, or none.
  // Renumbering the enum would thus change what a new record starts with.
  enums::TEnumTipoParceiro FTipoPessoa = {};
  // The borrowed mark is a note for people: the member is still a shared_ptr and takes part in
  // reference counting like the unmarked ones.
  std::shared_ptr<TEndereco> FEnderecoDeCobranca;  // borrowed
  std::shared_ptr<TEndereco> FEnderecoDeEntrega;  // borrowed
  std::shared_ptr<TEndereco> FEnderecoDeFaturamento;  // borrowed
  std::string FObservacao;
  platform::Currency FAcrescimo;
  bool FAVista = false;
  // Made by the constructor and given no accessor in this class, so a derived class decides how
  // items are reached. It must stay non-null for code that counts on the list.
  std::shared_ptr<core::TVexollList<TDocEmitidoItem>> FItens;
  std::shared_ptr<TTabelaDePrecos> FTabelaDePrecos;
  platform::Currency FComissaoParcelas;
  platform::Currency FBaseISS;
  platform::Currency FValorICMS;
  platform::Currency FValorCOFINSRetido;
  std::shared_ptr<TParceiro> FIndicador;  // borrowed
  std::shared_ptr<TPlanoDePagamento> FPlano;
  bool FConsumidorFinal = false;
  int32_t FPrazoMedio = 0;
  platform::Currency FTotalItens;
  platform::Currency FTotalDocumento;
  platform::Currency FValorISS;
  std::shared_ptr<TUnidadeDeNegocio> FUnidadeDeNegocios;
  platform::Currency FComissaoEntrada;
  platform::Currency FValorPISRetido;
  bool FContribuinte = false;
  enums::TEnumComissaoSobre FComissaoSobre = {};
  platform::Currency FDescontos;
  platform::Currency FBaseICMS;
  std::shared_ptr<core::TVexollList<TComissaoVenda>> FComissoes;
  std::string FFilial;
  std::string FNumeroECF;
  // A new record starts in this named state rather than at the enum's zero value, so the start
  // does not depend on how the enum is numbered.
  enums::TEnumSituacaoDocEmitido FSituacao = enums::tfAberta;
  std::shared_ptr<TUsuario> FUsuario;  // borrowed
  std::shared_ptr<TParceiro> FParticipante;
  // Date fields take their start from the default constructor of TDateTime. Find out what that
  // value is before treating a date as not filled.
  platform::TDateTime FDataHora;
  platform::TDateTime FDataFiscal;
  std::shared_ptr<TFrete> FFrete;
  std::string FSequen;
  int32_t FDocumento = 0;
  std::string FObservacaoFiscal;
  enums::TEnumModeloDocumento FModelo = {};
  enums::TEnumTipoNota FTipoNota = {};
  std::shared_ptr<TUsuario> FVendedor;  // borrowed
  platform::TDateTime FAtualizadoEm;
  std::shared_ptr<TNatureza> FNaturezaFiscal;
  bool FAutenticada = false;
  std::string FDocumentoParticipante;
  platform::Currency FValorStCompra;
  platform::Currency FBaseStCompra;
  platform::Currency FImpostosFederais;
  platform::Currency FImpostosMunicipais;
  platform::Currency FImpostosEstaduais;
  platform::Currency FImpostosTotais;
  bool FExportada = false;
  platform::Currency FBaseST;
  platform::Currency FValorST;
  bool FDevolucao = false;
  std::shared_ptr<TDevolucaoDom> FMotivoDevolucao;
  platform::Currency FValorFunRural;
  // Writing here directly skips the cut to 44 characters made by the setter. The same care applies
  // to the other texts with a limit.
  std::string FChaveAutorizacao;
  platform::Currency FValorCSLLRetido;
  platform::Currency FValorIRR;
  platform::Currency FBaseIRR;
  bool FInternoDoEstado = false;
  platform::TDateTime FDataSaida;
  platform::TDateTime FDataProximoVenc;
  int32_t FNrImpressoes = 0;
  int32_t FSigNat = 0;
  platform::Currency FPercDescAcresc;
  platform::Currency FValorImpostoRetido;
  bool FVinculada = false;
  int32_t FQtdRenegociacao = 0;
  bool FImprim = false;
  int32_t FCodigoNSU = 0;
  platform::Currency FValorOutrasTaxas;
  bool FTituloAvulso = false;
  std::string FCodigoTituloAvulso;
  int32_t FQtdItensDif = 0;
  std::string FAssinatura;
  std::shared_ptr<TUsuarioID> FUsuarioID;
  // Starts at a named not-defined value, so code that depends on the schema version can tell an
  // unset record from a chosen version.
  enums::TEnumVersaoNfe FVersaoSchema = enums::vnNaoDefinido;
  platform::Currency FDescAcrescRateado;
  platform::Currency FValorIsencaoICMS;
  platform::Currency FValorServicoAdicional;
  std::string FDataStr;
  bool FExterna = false;
  platform::Currency FValorJurosFlex;
  std::string FNrNotaManual;
  std::string FMotivoCancelamento;
  std::string FOutrasInformacoes;
  std::string FChaveIBPT;
  std::string FFonteIBPT;
  enums::TEnumTipoVenda FTipoVenda = {};
  enums::TEnumFlagNfe FFlagNfe = {};
  enums::TEnumRegimeTributario FRegimeTributario = {};
  enums::TEnumDetTipoParceiro FDetTipoParceiro = enums::dtpNulo;
  enums::TEnumOrigemCancelamento FOrigemCancelamento = {};
  enums::TEnumTipoNFEspecial FTipoNFEspecial = enums::tneNulo;
  std::shared_ptr<TConta> FConta;
  std::shared_ptr<TDocEmitido> FFatura;
  std::shared_ptr<core::TVexollList<TDocEmitido>> FFaturasNFSe;
  std::shared_ptr<TFinanceiroDom> FFinanceiroDom;
  std::shared_ptr<TCompromissoRepetitivo> FCompromissoRepetitivo;
  std::shared_ptr<TUsuario> FVendedorPrincipal;
  std::shared_ptr<TDocEmitido> FNFEstorno;
  // Starts at its null enumerator while the neighbouring links start as null pointers. Setting
  // FNFEstorno does not move this state.
  enums::TEnumSitImpressaoEstorno FSituacaoImpEst = enums::sieNulo;
  std::shared_ptr<TDocEmitido> FNFOrigem;
  std::shared_ptr<core::TVexollList<TBonus>> FListaBonus;
  std::shared_ptr<IImpostosFilial> FImpostosFilial;
  std::shared_ptr<IImpostosUF> FImpostosUFOrigem;
  std::shared_ptr<IImpostosUF> FImpostosUFDestino;
  platform::Currency FValorDespesasAduaneiras;
  platform::Currency FValorAFRMM;
  std::string FNumeroDocumentoImportacao;
  enums::TEnumTipoDocumentoImportacao FTipoDocumentoImportacao = enums::tiDeclaracaoImportacaoNulo;
  std::string FSerieInterna;
  std::string FSerieFiscal;
  std::shared_ptr<TParceiro> FEmitente;
  std::shared_ptr<TDestinatario> FDestinatario;
  enums::TEnumFinalidadeNfe FFinalidadeNfe = enums::fnNaoDefinido;
  // Starts at a real answer, not at an unknown one as FIdDestinoOperacao does. A reader cannot
  // tell a record that was never given a presence indicator from one set to this value on purpose.
  enums::TEnumIndicadorPresenca FIndicadorPresenca = enums::ipOperacaoPresencial;
  std::shared_ptr<core::TVexollList<TAutorizacaoXML>> FAutorizacoesXML;
  enums::TEnumIdDestinoOperacao FIdDestinoOperacao = enums::doNaoInformado;
  enums::TEnumTipoDocumentoFiscal FTipoDocumentoFiscal = enums::tpNaoInformado;
  std::shared_ptr<core::TVexollList<TDocumentoFiscalReferenciadoClass>> FListaDocumentoFiscalReferenciado;
  bool FRecibo = false;
  bool FNFSobreRecibo = false;
  std::shared_ptr<TListaRecebimento> FRecebimentos;
  platform::Currency FDolarSeguro;
  platform::Currency FValorFreteUSD;
  platform::Currency FDolarFornecedor;
  platform::Currency FDespAduanTribBRL;
  platform::Currency FOutDespAduanBRL;
  platform::Currency FDolarFrete;
  platform::Currency FValorSeguroUSD;
  platform::Currency FDolarFiscal;
  std::string FCanhotoNFe;
  platform::TDateTime FDataHoraDeAutorizacao;
  platform::TDateTime FDataHoraDeCancelamento;
  std::string FProtocoloDeAutorizacao;
  std::string FProtocoloDeCancelamento;
  std::shared_ptr<TOrderServico> FOrderServico;
  std::string FNumeroNFSe;
  int32_t FSATCFe = 0;
  int32_t FSATSerie = 0;
  std::shared_ptr<TSerie> FSerie;
  std::shared_ptr<IImpostosFilial> FImpostosFilialDestino;
  int32_t FNumeroCFeSATCancelamento = 0;
  std::string FChaveAcessoCancelamento;
  bool FClienteConsumidor = false;
  bool FReimpressaoCFemNF = false;
  platform::Currency FDescontoEspecial;
  bool FNFImportacao = false;
  bool FCancelaVinculosParciais = false;
  // A second list of the same item type as FItens, with its own storage. An entry put in one is
  // not in the other, so work over both kinds must walk both lists.
  std::shared_ptr<core::TVexollList<TDocEmitidoItem>> FKits;
  platform::Currency FDescontoCondicionado;
  platform::Currency FDescontoIncondicionado;
  platform::TDateTime FDataPrevisaoEntrega;
  std::string FNumeroLote;
  platform::Currency FDescontoFidelidade;
  platform::Currency FDescontoFidelidadeFatorConversao;
  int32_t FDescontoFidelidadePontos = 0;
  int64_t FTransacaoID = 0;
  std::shared_ptr<TDocEmitido> FNFSeSubstituida;
};

// Three counters stored as plain numbers. No order or growth is enforced, and a lower value can
// replace a higher one.
class TCupomFiscalCampos {
 public:
  int32_t Coo() const { return FCoo; }
  void SetCoo(int32_t Value) { FCoo = Value; }
  int32_t Ccf() const { return FCcf; }
  void SetCcf(int32_t Value) { FCcf = Value; }
  int32_t Cro() const { return FCro; }
  void SetCro(int32_t Value) { FCro = Value; }

 protected:
  // All three start at 0, so a coupon that was never numbered reads the same as one explicitly set
  // to 0.
  int32_t FCoo = 0;
  int32_t FCcf = 0;
  int32_t FCro = 0;
};

// Pairs a seller with an amount; records of the related type TComissaoVenda fill the document's
// Comissoes list. The seller may be null, as it is until the setter runs.
class TComissaoVendaCampos {
 public:
  const std::shared_ptr<TUsuario>& Vendedor() const { return FVendedor; }
  void SetVendedor(std::shared_ptr<TUsuario> Value) { FVendedor = std::move(Value); }
  platform::Currency Valor() const { return FValor; }
  // Keeps the amount unrounded, unlike the document's own commission fields. Two shares of 0.004
  // add up to 0.008 here, while each would be 0.00 if rounded first, so the moment of rounding
  // changes the total.
  void SetValor(platform::Currency Value) { FValor = Value; }

 protected:
  std::shared_ptr<TUsuario> FVendedor;
  platform::Currency FValor;
};

// The number is kept exactly as passed, with or without punctuation. Two entries for the same
// holder written in different forms do not compare equal, so settle on one form before adding
// them.
class TAutorizacaoXMLCampos {
 public:
  const std::string& CNPJCPF() const { return FCNPJCPF; }
  void SetCNPJCPF(std::string Value) { FCNPJCPF = std::move(Value); }

 protected:
  std::string FCNPJCPF;
};

// Refers to an account by branch and sequence texts plus a type. The three are set one by one, so
// a reader may meet a partly filled reference.
class TContaCampos {
 public:
  const std::string& Sequencia() const { return FSequencia; }
  void SetSequencia(std::string Value) { FSequencia = std::move(Value); }
  // Stored whole, while the document cuts its Filial at 4 characters. A code of 00012 stays so
  // here but is 0001 there, and a plain comparison fails.
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  enums::TEnumTipoConta Tipo() const { return FTipo; }
  void SetTipo(enums::TEnumTipoConta Value) { FTipo = Value; }

 protected:
  std::string FSequencia;
  std::string FFilial;
  enums::TEnumTipoConta FTipo = {};
};

// Carries a number alone, with 0 as its start. Test for 0 only where it cannot be a real code.
class TFinanceiroDomCampos {
 public:
  int32_t Codigo() const { return FCodigo; }
  void SetCodigo(int32_t Value) { FCodigo = Value; }

 protected:
  int32_t FCodigo = 0;
};

// Uses a branch and a sequence as a pair. Change both when pointing at another entry; changing one
// leaves a mixture of two references.
class TCompromissoRepetitivoCampos {
 public:
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }

 protected:
  std::string FFilial;
  std::string FSequen;
};

// An empty description is the starting state and is accepted by the setter too, so emptiness does
// not show whether it was ever set.
class TUnidadeDeNegocioCampos {
 public:
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(std::string Value) { FDescricao = std::move(Value); }

 protected:
  std::string FDescricao;
};

// The access key is neither cut nor checked, so its length and digits must be right before it is
// stored.
class TDocumentoFiscalReferenciadoNFeCampos {
 public:
  const std::string& ChaveAcessoNfe() const { return FChaveAcessoNfe; }
  void SetChaveAcessoNfe(std::string Value) { FChaveAcessoNfe = std::move(Value); }

 protected:
  std::string FChaveAcessoNfe;
};

// Refers to a coupon by model, machine and counter. NumeroECF is stored whole here but cut to 3
// characters in the document, so a machine number of 0012 would be 001 there and not match.
class TDocumentoFiscalReferenciadoCFCampos {
 public:
  enums::TEnumModeloFiscalCFRef ModeloFiscalCFRef() const { return FModeloFiscalCFRef; }
  void SetModeloFiscalCFRef(enums::TEnumModeloFiscalCFRef Value) { FModeloFiscalCFRef = Value; }
  const std::string& NumeroECF() const { return FNumeroECF; }
  void SetNumeroECF(std::string Value) { FNumeroECF = std::move(Value); }
  // Numeric, so 000045 is held as 45. Pad it again where a fixed width is expected in the output.
  int32_t NumeroCOO() const { return FNumeroCOO; }
  void SetNumeroCOO(int32_t Value) { FNumeroCOO = Value; }

 protected:
  enums::TEnumModeloFiscalCFRef FModeloFiscalCFRef = {};
  std::string FNumeroECF;
  int32_t FNumeroCOO = 0;
};

// Refers to an invoice through six separate parts instead of one key. They are not checked against
// each other, so fill all of them before the record is used as a reference.
class TDocumentoFiscalReferenciadoNFCampos {
 public:
  int32_t CodigoUFIBGE() const { return FCodigoUFIBGE; }
  void SetCodigoUFIBGE(int32_t Value) { FCodigoUFIBGE = Value; }
  // Kept as text so that a leading zero survives: 0901 stays 0901, where a number would become
  // 901. The setter accepts any text, so the four-character form is up to the caller.
  const std::string& AAMM() const { return FAAMM; }
  void SetAAMM(std::string Value) { FAAMM = std::move(Value); }
  const std::string& CNPJ() const { return FCNPJ; }
  void SetCNPJ(std::string Value) { FCNPJ = std::move(Value); }
  enums::TEnumModeloFiscalNFRef ModeloFiscalNFRef() const { return FModeloFiscalNFRef; }
  void SetModeloFiscalNFRef(enums::TEnumModeloFiscalNFRef Value) { FModeloFiscalNFRef = Value; }
  // A number, although the document keeps its own SerieFiscal as text. Text that holds letters or
  // is empty has no direct value here, so the caller must handle it before converting.
  int32_t SerieFiscal() const { return FSerieFiscal; }
  void SetSerieFiscal(int32_t Value) { FSerieFiscal = Value; }
  int32_t NumeroNF() const { return FNumeroNF; }
  void SetNumeroNF(int32_t Value) { FNumeroNF = Value; }

 protected:
  int32_t FCodigoUFIBGE = 0;
  std::string FAAMM;
  std::string FCNPJ;
  enums::TEnumModeloFiscalNFRef FModeloFiscalNFRef = {};
  int32_t FSerieFiscal = 0;
  int32_t FNumeroNF = 0;
};

// Keeps the recipient's data as its own texts and numbers, with no pointer to a TParceiro or
// TEndereco. A later change to those objects does not reach it, so refresh the fields here if they
// must follow.
class TDestinatarioCampos {
 public:
  // Text, so leading zeros and any punctuation are kept as passed. Do not mix it up with the
  // numeric document number set through SetDocumento on the document record.
  const std::string& Documento() const { return FDocumento; }
  void SetDocumento(std::string Value) { FDocumento = std::move(Value); }
  const std::string& Logradouro() const { return FLogradouro; }
  void SetLogradouro(std::string Value) { FLogradouro = std::move(Value); }
  const std::string& Numero() const { return FNumero; }
  void SetNumero(std::string Value) { FNumero = std::move(Value); }
  const std::string& Nome() const { return FNome; }
  void SetNome(std::string Value) { FNome = std::move(Value); }
  const std::string& Bairro() const { return FBairro; }
  void SetBairro(std::string Value) { FBairro = std::move(Value); }
  const std::string& Complemento() const { return FComplemento; }
  void SetComplemento(std::string Value) { FComplemento = std::move(Value); }
  const std::string& NomeMunicipio() const { return FNomeMunicipio; }
  void SetNomeMunicipio(std::string Value) { FNomeMunicipio = std::move(Value); }
  // Text rather than a number because a postal code may begin with zero: 01234567 would shrink to
  // 1234567. Punctuation is not removed.
  const std::string& CEP() const { return FCEP; }
  void SetCEP(std::string Value) { FCEP = std::move(Value); }
  // The city's code and its name are stored apart, as are the country's. Changing CodigoMunicipio
  // does not change NomeMunicipio, so set code and name together.
  int32_t CodigoMunicipio() const { return FCodigoMunicipio; }
  void SetCodigoMunicipio(int32_t Value) { FCodigoMunicipio = Value; }
  const std::string& SiglaUF() const { return FSiglaUF; }
  void SetSiglaUF(std::string Value) { FSiglaUF = std::move(Value); }
  int32_t CodigoPais() const { return FCodigoPais; }
  void SetCodigoPais(int32_t Value) { FCodigoPais = Value; }
  const std::string& NomePais() const { return FNomePais; }
  void SetNomePais(std::string Value) { FNomePais = std::move(Value); }
  const std::string& Email() const { return FEmail; }
  void SetEmail(std::string Value) { FEmail = std::move(Value); }
  const std::string& Suframa() const { return FSuframa; }
  void SetSuframa(std::string Value) { FSuframa = std::move(Value); }
  const std::string& InscricaoEstadual() const { return FInscricaoEstadual; }
  void SetInscricaoEstadual(std::string Value) { FInscricaoEstadual = std::move(Value); }
  const std::string& Telefone() const { return FTelefone; }
  void SetTelefone(std::string Value) { FTelefone = std::move(Value); }
  const std::string& InsMun() const { return FInsMun; }
  void SetInsMun(std::string Value) { FInsMun = std::move(Value); }
  // Not derived from CodigoPais or NifTomador. Setting a foreign country leaves the flag false
  // until the caller raises it.
  bool ClienteEstrangeiro() const { return FClienteEstrangeiro; }
  void SetClienteEstrangeiro(bool Value) { FClienteEstrangeiro = Value; }
  const std::string& TipoLogradouro() const { return FTipoLogradouro; }
  void SetTipoLogradouro(std::string Value) { FTipoLogradouro = std::move(Value); }
  const std::string& NifTomador() const { return FNifTomador; }
  void SetNifTomador(std::string Value) { FNifTomador = std::move(Value); }

 protected:
  std::string FDocumento;
  std::string FLogradouro;
  std::string FNumero;
  std::string FNome;
  std::string FBairro;
  std::string FComplemento;
  std::string FNomeMunicipio;
  std::string FCEP;
  // Zero until set, and so is FCodigoPais. No default country is filled in, so output that
  // requires a code must test for 0 first.
  int32_t FCodigoMunicipio = 0;
  std::string FSiglaUF;
  int32_t FCodigoPais = 0;
  std::string FNomePais;
  std::string FEmail;
  std::string FSuframa;
  std::string FInscricaoEstadual;
  std::string FTelefone;
  std::string FInsMun;
  bool FClienteEstrangeiro = false;
  std::string FTipoLogradouro;
  std::string FNifTomador;
};

}  // namespace vx::domain
