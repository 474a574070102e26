// generated from the element tables tools/gen/transaction_views/*.tsv by tools/gen/transaction_views/generate.py; edit those, not this file
#pragma once
// The typed read views of the transaction document: one class per element type, over one
// element of the parsed document. Text accessors answer "" for an absent value, element
// accessors an empty view, list views count their items and walk them in one pass through
// Lista() (see transactions/xml_view.h).
#include <string>

#include "transactions/xml_view.h"

namespace vx::transactions {

class TXMLAberturaType;
class TXMLAbreCaixaType;
class TXMLAutorizacoesType;
class TXMLBloqueioType;
class TXMLBloqueiosType;
class TXMLBonusType;
class TXMLBonusDaTransacaoType;
class TXMLCaixaContagensType;
class TXMLCaixaPendenciasType;
class TXMLCambioType;
class TXMLCancelamentoType;
class TXMLCancelamentoDevolucaoBloqueiosType;
class TXMLCancelamentoDevolucaoItemType;
class TXMLCancelamentoDevolucaoItensType;
class TXMLCancelamentoDevolucaoPendenciasType;
class TXMLCarneType;
class TXMLCartaoManualType;
class TXMLChequeType;
class TXMLChequesType;
class TXMLComissaoType;
class TXMLContaCorrenteType;
class TXMLContagemType;
class TXMLCupomDescontoType;
class TXMLCuponsDescontoType;
class TXMLDestinatarioType;
class TXMLDetalhamentoType;
class TXMLDiaTotalizadoresType;
class TXMLDocEmitidoType;
class TXMLDocEmitidoBloqueiosType;
class TXMLDocEmitidoComissoesType;
class TXMLDocEmitidoItemType;
class TXMLDocEmitidoItensType;
class TXMLDocReferenciadoType;
class TXMLDocsReferenciadosType;
class TXMLEmitenteType;
class TXMLEnderecoType;
class TXMLEnderecosType;
class TXMLEntregaType;
class TXMLFechaCaixaType;
class TXMLFormulaType;
class TXMLFreteType;
class TXMLItensCampanhaType;
class TXMLItensCampanhaItemType;
class TXMLLOGType;
class TXMLLOGsType;
class TXMLLancamentoFinanceiroType;
class TXMLLancamentosFinanceirosType;
class TXMLLeituraZType;
class TXMLOSType;
class TXMLOperacaoType;
class TXMLOutrosMeiosType;
class TXMLParcelaType;
class TXMLParcelaCarneType;
class TXMLParcelasType;
class TXMLParticipanteType;
class TXMLPendenciaType;
class TXMLRecargaTelefoneType;
class TXMLRecebimentoType;
class TXMLRecebimentoDeTerceiroType;
class TXMLRecebimentosDeClientesType;
class TXMLRecebimentosPendenciasType;
class TXMLRegistroDeAutorizacaoType;
class TXMLReimpressaoType;
class TXMLResumoType;
class TXMLResumosType;
class TXMLRetiradaDeChequesType;
class TXMLSangriaOuReforcoType;
class TXMLSolicitaCreditoType;
class TXMLTEFType;
class TXMLTEFAdministrativoType;
class TXMLTEFsType;
class TXMLTituloType;
class TXMLTitulosType;
class TXMLTotalizadorType;
class TXMLTransacaoType;
class TXMLTransacoesType;
class TXMLTrocaDeSenhaType;
class TXMLValeGasType;
class TXMLValePresenteType;

class TXMLAberturaType : public TXMLView {
 public:
  TXMLAberturaType() = default;
  explicit TXMLAberturaType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Atributo("Id"); }  // not read
  std::string Get_COO() const { return Atributo("COO"); }  // K COOAbertura (integer)
  std::string Get_CRO() const { return Texto("CRO"); }  // K CRO (integer)
  std::string Get_IdNoServidor() const { return Texto("IdNoServidor"); }  // K IdInicio (64-bit integer)
  std::string Get_Inicio() const { return Texto("Inicio"); }  // not read
  std::string Get_Fim() const { return Texto("Fim"); }  // K DataAbertura (date-time), swapped with K DataFechamento when later
  std::string Get_Observacao() const { return Texto("Observacao"); }  // not read
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLAberturaType = TXMLAberturaType;

class TXMLAbreCaixaType : public TXMLView {
 public:
  TXMLAbreCaixaType() = default;
  explicit TXMLAbreCaixaType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Atributo("Id"); }  // not read
  std::string Get_UsuarioId() const { return Texto("UsuarioId"); }  // not read
  std::string Get_UsuarioChave() const { return Texto("UsuarioChave"); }  // not read
  std::string Get_SupervisorChave() const { return Texto("SupervisorChave"); }  // not read
  std::string Get_Situacao() const { return Texto("Situacao"); }  // not read
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLAbreCaixaType = TXMLAbreCaixaType;

class TXMLAutorizacoesType : public TXMLView {
 public:
  TXMLAutorizacoesType() = default;
  explicit TXMLAutorizacoesType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Qtd() const { return Atributo("Qtd"); }  // not read; the number of items is used
  int Count() const { return ContaItens("RegistroDeAutorizacao"); }
  TXMLRegistroDeAutorizacaoType Get_RegistroDeAutorizacao(int Index) const;  // one R each, unless its SupervisorChave is blank
  TListaXML<TXMLRegistroDeAutorizacaoType> Lista() const;
};
using IXMLAutorizacoesType = TXMLAutorizacoesType;

class TXMLBloqueioType : public TXMLView {
 public:
  TXMLBloqueioType() = default;
  explicit TXMLBloqueioType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Chave() const { return Texto("Chave"); }  // TBloqueio Chave (text)
  std::string Get_Liberado() const { return Texto("Liberado"); }  // not read
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLBloqueioType = TXMLBloqueioType;

class TXMLBloqueiosType : public TXMLView {
 public:
  TXMLBloqueiosType() = default;
  explicit TXMLBloqueiosType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Qtd() const { return Atributo("Qtd"); }  // not read
  int Count() const { return ContaItens("Bloqueio"); }
  TXMLBloqueioType Get_Bloqueio(int Index) const;  // one TBloqueio each, appended to T ListaBloqueios
  TListaXML<TXMLBloqueioType> Lista() const;
};
using IXMLBloqueiosType = TXMLBloqueiosType;

class TXMLBonusType : public TXMLView {
 public:
  TXMLBonusType() = default;
  explicit TXMLBonusType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_ParticipanteChave() const { return Texto("ParticipanteChave"); }  // the key of the bonus's new Parceiro (text)
  std::string Get_ParticipanteIdInclusao() const { return Texto("ParticipanteIdInclusao"); }  // Parceiro.ChaveCheckout.Chave (integer)
  std::string Get_ParticipanteLocalInclusao() const { return Texto("ParticipanteLocalInclusao"); }  // Parceiro.ChaveCheckout.Filial (characters 1 to 3) and NumeroECF (4 to 6)
  std::string Get_Quantidade() const { return Texto("Quantidade"); }  // Valor (money)
  std::string Get_Tipo() const { return Texto("Tipo"); }  // Tipo (code by TEnum.TipoBonusFromStr)
  std::string Get_Historico() const { return Texto("Historico"); }  // Historico (text)
};
using IXMLBonusType = TXMLBonusType;

class TXMLBonusDaTransacaoType : public TXMLView {
 public:
  TXMLBonusDaTransacaoType() = default;
  explicit TXMLBonusDaTransacaoType(const TXMLView& pView) : TXMLView(pView) {}
  int Count() const { return ContaItens("Bonus"); }
  TXMLBonusType Get_Bonus(int Index) const;  // one TBonus each, appended to the result list
  TListaXML<TXMLBonusType> Lista() const;
};
using IXMLBonusDaTransacaoType = TXMLBonusDaTransacaoType;

class TXMLCaixaContagensType : public TXMLView {
 public:
  TXMLCaixaContagensType() = default;
  explicit TXMLCaixaContagensType(const TXMLView& pView) : TXMLView(pView) {}
  int Count() const { return ContaItens("Contagem"); }
  TXMLContagemType Get_Contagem(int Index) const;  // one TContagem each, appended to K CaixaContagens, but for the means B, N and 9
  TListaXML<TXMLContagemType> Lista() const;
};
using IXMLCaixaContagensType = TXMLCaixaContagensType;

class TXMLCaixaPendenciasType : public TXMLView {
 public:
  TXMLCaixaPendenciasType() = default;
  explicit TXMLCaixaPendenciasType(const TXMLView& pView) : TXMLView(pView) {}
  int Count() const { return ContaItens("Pendencia"); }
  TXMLPendenciaType Get_Pendencia(int Index) const;  // one TPendencia each, in T ListaPendencias (dispatch step 5)
  TListaXML<TXMLPendenciaType> Lista() const;
};
using IXMLCaixaPendenciasType = TXMLCaixaPendenciasType;

class TXMLCambioType : public TXMLView {
 public:
  TXMLCambioType() = default;
  explicit TXMLCambioType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Moeda() const { return Atributo("Moeda"); }  // not read
  std::string Get_MoedaChave() const { return Texto("MoedaChave"); }  // MoedaChave (text); not empty and not "0" selects the kind
  std::string Get_ValorOriginal() const { return Texto("ValorOriginal"); }  // ValorOriginal (money)
  std::string Get_Cotacao() const { return Texto("Cotacao"); }  // Cotacao (money)
  std::string Get_Valor() const { return Texto("Valor"); }  // ValorCambio (money)
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLCambioType = TXMLCambioType;

class TXMLCancelamentoType : public TXMLView {
 public:
  TXMLCancelamentoType() = default;
  explicit TXMLCancelamentoType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_IdDaTransacaoCancelada() const { return Texto("IdDaTransacaoCancelada"); }  // C IdTransacaoCancelada (64-bit integer); the header reads its doubling test elsewhere
  std::string Get_TipoDaTransacaoCancelada() const { return Texto("TipoDaTransacaoCancelada"); }  // C TipoDaTransacaoCancelada through TEnum.TipoTransacaoFromInt (empty fails)
  std::string Get_DescontoFidelidade() const { return Texto("DescontoFidelidade"); }  // C DescontoFidelidade (money)
  std::string Get_DescontoFidelidadePontos() const { return Texto("DescontoFidelidadePontos"); }  // C DescontoFidelidadePontos (integer)
  std::string Get_ChaveAutorizacao() const { return Texto("ChaveAutorizacao"); }  // C ChaveAutorizacao
  std::string Get_Situacao() const { return Texto("Situacao"); }  // C Situacao through SituacaoCancelamentoFromStr (any other text scEstornado)
  std::string Get_ParticipanteDocumento() const { return Texto("ParticipanteDocumento"); }  // C Participante Documento; R ParceiroTrn Documento and A Documento
  std::string Get_ParticipanteNome() const { return Texto("ParticipanteNome"); }  // C Participante RazaoSocial; R ParceiroTrn RazaoSocial
  std::string Get_EnderecoId() const { return Texto("EnderecoId"); }  // A ChaveAlternativaEndereco (integer)
  std::string Get_EnderecoLocalInclusao() const { return Texto("EnderecoLocalInclusao"); }  // A ChaveAlternativaParceiro: characters 1-3 its Filial, 4-6 its NumeroECF
  std::string Get_EnderecoChave() const { return Texto("EnderecoChave"); }  // the key of A
  std::string Get_MotivoChave() const { return Texto("MotivoChave"); }  // R MotivoChave (integer)
  std::string Get_EstoqueChave() const { return Texto("EstoqueChave"); }  // not read
  std::string Get_Multa() const { return Texto("Multa"); }  // C Multa (money)
  std::string Get_Observacao() const { return Texto("Observacao"); }  // C Observacao
  std::string Get_DDD() const { return Texto("DDD"); }  // A DDD (the address's setter)
  std::string Get_Telefone() const { return Texto("Telefone"); }  // A Telefone (the address's setter)
  std::string Get_CRO() const { return Texto("CRO"); }  // C CRO (integer), only when SerieChave is "CF"
  std::string Get_SerieChave() const { return Texto("SerieChave"); }  // C Serie; "CF" also reads CRO
  std::string Get_Numero() const { return Texto("Numero"); }  // C NumeroNota
  std::string Get_Sefaz() const { return Texto("Sefaz"); }  // C Sefaz through CancelamentoSefazFromStr (any other text csNaoSeAplica)
  std::string Get_Protocolo() const { return Texto("Protocolo"); }  // C ProtocoloDeCancelamento
  std::string Get_RegistradoEm() const { return Texto("RegistradoEm"); }  // C DataHoraDeCancelamento (date-time)
  std::string Get_NumeroCFeSAT() const { return Texto("NumeroCFeSAT"); }  // C NumeroCFeSATCancelamento (integer)
  std::string Get_ChaveAcesso() const { return Texto("ChaveAcesso"); }  // C ChaveAcessoCancelamento
  std::string Get_eMail() const { return Texto("eMail"); }  // C Participante eMail; R ParceiroTrn eMail
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // C AssinaturaOk (boolean)
  TXMLCancelamentoDevolucaoPendenciasType Get_CancelamentoDevolucaoPendencias() const;  // not read
  TXMLCancelamentoDevolucaoBloqueiosType Get_CancelamentoDevolucaoBloqueios() const;  // not read
  TXMLCancelamentoDevolucaoItensType Get_CancelamentoDevolucaoItens() const;  // R Itens (table CancelamentoDevolucaoItens)
  std::string Get_DevolverVinculos() const { return Texto("DevolverVinculos"); }  // R DevolverVinculos (boolean)
  TXMLFreteType Get_Frete() const;  // R Frete, read as the issued document's (table Frete)
};
using IXMLCancelamentoType = TXMLCancelamentoType;

class TXMLCancelamentoDevolucaoBloqueiosType : public TXMLView {
 public:
  TXMLCancelamentoDevolucaoBloqueiosType() = default;
  explicit TXMLCancelamentoDevolucaoBloqueiosType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Qtd() const { return Atributo("Qtd"); }  // not read
  int Count() const { return ContaItens("Bloqueio"); }
  TXMLBloqueioType Get_Bloqueio(int Index) const;  // not read
  TListaXML<TXMLBloqueioType> Lista() const;
};
using IXMLCancelamentoDevolucaoBloqueiosType = TXMLCancelamentoDevolucaoBloqueiosType;

class TXMLCancelamentoDevolucaoItemType : public TXMLView {
 public:
  TXMLCancelamentoDevolucaoItemType() = default;
  explicit TXMLCancelamentoDevolucaoItemType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Item() const { return Texto("Item"); }  // the second half of the key of I
  std::string Get_DocumentoChave() const { return Texto("DocumentoChave"); }  // the first half of the key of I; characters 2-4 I FilialDocOrigem, 5-14 I SequenDocOrigem (blank-padded number)
  std::string Get_DocumentoItemId() const { return Texto("DocumentoItemId"); }  // I NumiteDocOrigem (integer)
  std::string Get_ProdutoChave() const { return Texto("ProdutoChave"); }  // not read
  std::string Get_LoteChave() const { return Texto("LoteChave"); }  // not read
  std::string Get_Quantidade() const { return Texto("Quantidade"); }  // I QtdDevolver (money)
  std::string Get_Valor() const { return Texto("Valor"); }  // not read
  std::string Get_Situacao() const { return Texto("Situacao"); }  // not read
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLCancelamentoDevolucaoItemType = TXMLCancelamentoDevolucaoItemType;

class TXMLCancelamentoDevolucaoItensType : public TXMLView {
 public:
  TXMLCancelamentoDevolucaoItensType() = default;
  explicit TXMLCancelamentoDevolucaoItensType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Qtd() const { return Atributo("Qtd"); }  // not read; the number of items is used instead
  int Count() const { return ContaItens("CancelamentoDevolucaoItem"); }
  TXMLCancelamentoDevolucaoItemType Get_CancelamentoDevolucaoItem(int Index) const;  // one TDevolucaoItem each, in R Itens, in document order
  TListaXML<TXMLCancelamentoDevolucaoItemType> Lista() const;
};
using IXMLCancelamentoDevolucaoItensType = TXMLCancelamentoDevolucaoItensType;

class TXMLCancelamentoDevolucaoPendenciasType : public TXMLView {
 public:
  TXMLCancelamentoDevolucaoPendenciasType() = default;
  explicit TXMLCancelamentoDevolucaoPendenciasType(const TXMLView& pView) : TXMLView(pView) {}
  int Count() const { return ContaItens("Pendencia"); }
  TXMLPendenciaType Get_Pendencia(int Index) const;  // not read
  TListaXML<TXMLPendenciaType> Lista() const;
};
using IXMLCancelamentoDevolucaoPendenciasType = TXMLCancelamentoDevolucaoPendenciasType;

class TXMLCarneType : public TXMLView {
 public:
  TXMLCarneType() = default;
  explicit TXMLCarneType(const TXMLView& pView) : TXMLView(pView) {}
  int Count() const { return ContaItens("ParcelaCarne"); }
  TXMLParcelaCarneType Get_ParcelaCarne(int Index) const;  // one row of Parcelas each, in document order
  TListaXML<TXMLParcelaCarneType> Lista() const;
};
using IXMLCarneType = TXMLCarneType;

class TXMLCartaoManualType : public TXMLView {
 public:
  TXMLCartaoManualType() = default;
  explicit TXMLCartaoManualType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Bandeira() const { return Atributo("Bandeira"); }  // P BandeiraCartao (TEnum.BandeiraCartaoFromStr of the upper-cased text)
  std::string Get_Cartao() const { return Texto("Cartao"); }  // Cartao (text)
  std::string Get_AnoValidade() const { return Texto("AnoValidade"); }  // AnoValidade (text)
  std::string Get_MesValidade() const { return Texto("MesValidade"); }  // MesValidade (text)
  std::string Get_NSU() const { return Texto("NSU"); }  // NSU (text)
  std::string Get_Autorizacao() const { return Texto("Autorizacao"); }  // Autorizacao (text); P AutorizacaoCartao
  std::string Get_Valor() const { return Texto("Valor"); }  // ValorCartaoManual (money)
  std::string Get_CartaoChave() const { return Texto("CartaoChave"); }  // CartaoChave (text, "0" for the choice "ESCOLHA"); not empty selects the kind
  std::string Get_PortadorChave() const { return Texto("PortadorChave"); }  // PortadorChave (text)
  std::string Get_DocumentoCredenciadora() const { return Texto("DocumentoCredenciadora"); }  // P CNPJCredenciadoraCartao (text)
  std::string Get_CodigoCredenciadora() const { return Texto("CodigoCredenciadora"); }  // P CodigoCredenciadoraCartao (text)
  TXMLParcelasType Get_Parcelas() const;  // Parcelas, one row per Parcela
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // AssinaturaOKCartaoManual (boolean)
};
using IXMLCartaoManualType = TXMLCartaoManualType;

class TXMLChequeType : public TXMLView {
 public:
  TXMLChequeType() = default;
  explicit TXMLChequeType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Atributo("Id"); }  // not read
  std::string Get_Parcela() const { return Atributo("Parcela"); }  // not read
  std::string Get_Numero() const { return Atributo("Numero"); }  // C NumeroCheque (filled to 6); R Numero (integer)
  std::string Get_Valor() const { return Texto("Valor"); }  // C ValorCheque and ValorOriginal; R Valor (money)
  std::string Get_Vencimento() const { return Texto("Vencimento"); }  // C and R Vencimento (date-time)
  std::string Get_Compensacao() const { return Texto("Compensacao"); }  // R Compensacao (integer)
  std::string Get_Banco() const { return Texto("Banco"); }  // C CodigoBancario; R Banco (filled to 3)
  std::string Get_Agencia() const { return Texto("Agencia"); }  // C Agencia (filled to 5); R Agencia
  std::string Get_C1() const { return Texto("C1"); }  // R C1
  std::string Get_Conta() const { return Texto("Conta"); }  // C NumeroConta (with DigitoConta, filled to 10); R Conta
  std::string Get_DigitoConta() const { return Texto("DigitoConta"); }  // C part of NumeroConta; R DigitoConta
  std::string Get_C3() const { return Texto("C3"); }  // R C3
  std::string Get_Documento() const { return Texto("Documento"); }  // C and R Documento
  std::string Get_Nome() const { return Texto("Nome"); }  // C ObservacaoLog ("Nome:" and the name); R Nome
  std::string Get_Autorizacao() const { return Texto("Autorizacao"); }  // C and R Autorizacao
  std::string Get_CMC7() const { return Texto("CMC7"); }  // C and R CMC7
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // R AssinaturaOk (boolean)
};
using IXMLChequeType = TXMLChequeType;

class TXMLChequesType : public TXMLView {
 public:
  TXMLChequesType() = default;
  explicit TXMLChequesType(const TXMLView& pView) : TXMLView(pView) {}
  int Count() const { return ContaItens("Cheque"); }
  TXMLChequeType Get_Cheque(int Index) const;  // one row of Cheques each, in document order
  TListaXML<TXMLChequeType> Lista() const;
};
using IXMLChequesType = TXMLChequesType;

class TXMLComissaoType : public TXMLView {
 public:
  TXMLComissaoType() = default;
  explicit TXMLComissaoType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Atributo("Id"); }  // key; read by issued document; key of the commission record
  std::string Get_VendedorChave() const { return Texto("VendedorChave"); }  // key; read by issued document; salesperson who earns the commission; an entry whose key is empty is skipped
  std::string Get_OrigemChave() const { return Texto("OrigemChave"); }  // not read; read by none; origin of the commission
  std::string Get_Valor() const { return Texto("Valor"); }  // decimal; read by issued document; commission amount
  std::string Get_AssinaturaOK() const { return Texto("AssinaturaOK"); }  // not read; read by none; signature check result
};
using IXMLComissaoType = TXMLComissaoType;

class TXMLContaCorrenteType : public TXMLView {
 public:
  TXMLContaCorrenteType() = default;
  explicit TXMLContaCorrenteType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_ContaCorrente() const { return Atributo("ContaCorrente"); }  // not read
  std::string Get_Tipo() const { return Texto("Tipo"); }  // C TipoLancamento (code by TEnum.ContaCorrenteTipoLancFromStr); L TipoContaCorrente (text)
  std::string Get_ContaCorrenteChave() const { return Texto("ContaCorrenteChave"); }  // C TipoCCC (integer); L ContaCorrenteChave (text), not empty selects the kind
  std::string Get_Valor() const { return Texto("Valor"); }  // C Valor (money, with the sign of the transaction type); L ValorContaCorrente (money)
  TXMLBonusType Get_Bonus() const;  // not read
  std::string Get_Complemento() const { return Texto("Complemento"); }  // C Complemento (and Documento for a voucher refund); L Complemento (text)
  std::string Get_ParticipanteChave() const { return Texto("ParticipanteChave"); }  // L ParticipanteChave (text)
  std::string Get_ParticipanteDocumento() const { return Texto("ParticipanteDocumento"); }  // L ParticipanteDocumento (text)
  std::string Get_ParticipanteLocalInclusao() const { return Texto("ParticipanteLocalInclusao"); }  // not read
  std::string Get_ParticipanteIdInclusao() const { return Texto("ParticipanteIdInclusao"); }  // not read
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // L AssinaturaOKContaCorrente (boolean)
  std::string Get_CodigoBarras() const { return Texto("CodigoBarras"); }  // C and L CodigoBarras (text)
  std::string Get_CodigoBarrasManual() const { return Texto("CodigoBarrasManual"); }  // C and L CodigoBarrasManual (text)
};
using IXMLContaCorrenteType = TXMLContaCorrenteType;

class TXMLContagemType : public TXMLView {
 public:
  TXMLContagemType() = default;
  explicit TXMLContagemType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Meio() const { return Atributo("Meio"); }  // the key of N and N DescricaoMeio
  std::string Get_MeioChave() const { return Texto("MeioChave"); }  // N MeioChave (integer)
  std::string Get_MeioTipo() const { return Texto("MeioTipo"); }  // N TipoMeio through TipoMeioFromStr (a text that is no code fails); B, N and 9 leave the item out
  std::string Get_ValorApurado() const { return Texto("ValorApurado"); }  // N ValorApurado (money)
  std::string Get_ValorCancelado() const { return Texto("ValorCancelado"); }  // N ValorCancelado (money)
  std::string Get_ValorContado() const { return Texto("ValorContado"); }  // N ValorContado (money, capped at 999999999.00 with a log line)
  std::string Get_QtdLancamentos() const { return Texto("QtdLancamentos"); }  // N QtdLancamentos (integer)
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLContagemType = TXMLContagemType;

class TXMLCupomDescontoType : public TXMLView {
 public:
  TXMLCupomDescontoType() = default;
  explicit TXMLCupomDescontoType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_CupomNumero() const { return Texto("CupomNumero"); }  // Numero (text)
  std::string Get_CampanhaChave() const { return Texto("CampanhaChave"); }  // the campaign's key (text), its Filial (characters 1 to 3) and Sequen (4 to 13)
  std::string Get_TipoImpressao() const { return Texto("TipoImpressao"); }  // TipoDeCodigoImpresso (code by TEnum.TipoCodigoImpressoCupomDeDescontoFromStr: "B" bar code, else QR code)
  std::string Get_Descricao() const { return Texto("Descricao"); }  // Descricao (text)
  std::string Get_DataInclusao() const { return Texto("DataInclusao"); }  // DataInclusao (date-time)
  std::string Get_UltimaAtualizacao() const { return Texto("UltimaAtualizacao"); }  // DataAtualizacao (date-time)
  std::string Get_DataInicio() const { return Texto("DataInicio"); }  // DataInicioVigencia (date-time)
  std::string Get_DataFim() const { return Texto("DataFim"); }  // DataFinalVigencia (date-time)
  std::string Get_NumeroMaximoUso() const { return Texto("NumeroMaximoUso"); }  // NumeroMaximoDeUso (integer with default 0)
  std::string Get_NumeroMaximoUsoPorCliente() const { return Texto("NumeroMaximoUsoPorCliente"); }  // NumeroMaximoDeUsoPorCliente (integer with default 0)
  std::string Get_Ativo() const { return Texto("Ativo"); }  // Ativo (boolean)
};
using IXMLCupomDescontoType = TXMLCupomDescontoType;

class TXMLCuponsDescontoType : public TXMLView {
 public:
  TXMLCuponsDescontoType() = default;
  explicit TXMLCuponsDescontoType(const TXMLView& pView) : TXMLView(pView) {}
  int Count() const { return ContaItens("CupomDesconto"); }
  TXMLCupomDescontoType Get_CupomDesconto(int Index) const;  // one discount coupon each, appended to the result list
  TListaXML<TXMLCupomDescontoType> Lista() const;
};
using IXMLCuponsDescontoType = TXMLCuponsDescontoType;

class TXMLDestinatarioType : public TXMLView {
 public:
  TXMLDestinatarioType() = default;
  explicit TXMLDestinatarioType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Nome() const { return Texto("Nome"); }  // R Nome
  std::string Get_Logradouro() const { return Texto("Logradouro"); }  // R Logradouro
  std::string Get_Numero() const { return Texto("Numero"); }  // R Numero
  std::string Get_Complemento() const { return Texto("Complemento"); }  // R Complemento
  std::string Get_Bairro() const { return Texto("Bairro"); }  // R Bairro
  std::string Get_CodigoIBGEMunicipio() const { return Texto("CodigoIBGEMunicipio"); }  // R CodigoMunicipio (integer)
  std::string Get_Municipio() const { return Texto("Municipio"); }  // R NomeMunicipio
  std::string Get_UF() const { return Texto("UF"); }  // R SiglaUF
  std::string Get_CEP() const { return Texto("CEP"); }  // R CEP
  std::string Get_CodigoIBGEPais() const { return Texto("CodigoIBGEPais"); }  // R CodigoPais (integer); 0 becomes 1058 with R NomePais "BRASIL"
  std::string Get_Pais() const { return Texto("Pais"); }  // R NomePais
  std::string Get_Telefone() const { return Texto("Telefone"); }  // R Telefone
  std::string Get_Suframa() const { return Texto("Suframa"); }  // R Suframa
  std::string Get_InscricaoMunicipal() const { return Texto("InscricaoMunicipal"); }  // R InsMun
  std::string Get_InscricaoEstadual() const { return Texto("InscricaoEstadual"); }  // R InscricaoEstadual
  std::string Get_PaisDeOrigem() const { return Texto("PaisDeOrigem"); }  // not read
  std::string Get_CodigoIBGEPaisDeOrigem() const { return Texto("CodigoIBGEPaisDeOrigem"); }  // R ClienteEstrangeiro: true when the integer is above 0 and not 1058
  std::string Get_NomeRecebedor() const { return Texto("NomeRecebedor"); }  // not read
};
using IXMLDestinatarioType = TXMLDestinatarioType;

class TXMLDetalhamentoType : public TXMLView {
 public:
  TXMLDetalhamentoType() = default;
  explicit TXMLDetalhamentoType(const TXMLView& pView) : TXMLView(pView) {}
  TXMLCambioType Get_Cambio() const;  // foreign currency; its MoedaChave selects the kind
  TXMLCartaoManualType Get_CartaoManual() const;  // card keyed by hand; its CartaoChave selects the kind
  TXMLCarneType Get_Carne() const;  // store instalment booklet
  TXMLContaCorrenteType Get_ContaCorrente() const;  // current account; its ContaCorrenteChave selects the kind
  TXMLChequesType Get_Cheques() const;  // cheques
  TXMLOutrosMeiosType Get_OutrosMeios() const;  // other means; its OutrosMeiosChave selects the kind
  TXMLTEFType Get_TEF() const;  // card through the card-payment service; its CartaoChave selects the kind
  TXMLTitulosType Get_Titulos() const;  // bank titles
};
using IXMLDetalhamentoType = TXMLDetalhamentoType;

class TXMLDiaTotalizadoresType : public TXMLView {
 public:
  TXMLDiaTotalizadoresType() = default;
  explicit TXMLDiaTotalizadoresType(const TXMLView& pView) : TXMLView(pView) {}
  int Count() const { return ContaItens("Totalizador"); }
  TXMLTotalizadorType Get_Totalizador(int Index) const;  // one TReducaoZTotalizador each, keyed 1, 2... in document order
  TListaXML<TXMLTotalizadorType> Lista() const;
};
using IXMLDiaTotalizadoresType = TXMLDiaTotalizadoresType;

class TXMLDocEmitidoType : public TXMLView {
 public:
  TXMLDocEmitidoType() = default;
  explicit TXMLDocEmitidoType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Numero() const { return Texto("Numero"); }  // the key of D and D Documento (integer); tested by the dispatcher
  std::string Get_Id() const { return Texto("Id"); }  // not read
  std::string Get_TipoOperacao() const { return Texto("TipoOperacao"); }  // D TipoDocumentoFiscal through TipoDocumentoFiscalFromStr ("+" entry, "-" exit); not read for an NFC-e, a pre-sale order or a service order
  std::string Get_SerieChave() const { return Texto("SerieChave"); }  // D SerieInterna (first 2 characters)
  std::string Get_SerieCodigo() const { return Texto("SerieCodigo"); }  // D SerieFiscal (first 3 characters); not read for an NFC-e, a pre-sale order or a service order
  std::string Get_Modelo() const { return Texto("Modelo"); }  // D Modelo through ModeloDocumentoFromCodigo ("2D" fiscal coupon, "65" NFC-e, "55" NF-e, "59" SAT receipt, "SE" NFS-e, "57" CT-e, "58" MDF-e, "NM" or "00" manual note)
  std::string Get_Situacao() const { return Texto("Situacao"); }  // D FlagNfe through FlagNfeFromStr
  std::string Get_DataHoraSefaz() const { return Texto("DataHoraSefaz"); }  // not read
  std::string Get_EnderecoDeFaturaChave() const { return Texto("EnderecoDeFaturaChave"); }  // the key of D EnderecoDeFaturamento (a new TEndereco)
  std::string Get_EnderecoDeEntregaChave() const { return Texto("EnderecoDeEntregaChave"); }  // the key of D EnderecoDeEntrega (a new TEndereco)
  std::string Get_EnderecoDeCobrancaChave() const { return Texto("EnderecoDeCobrancaChave"); }  // the key of D EnderecoDeCobranca (a new TEndereco)
  std::string Get_EnderecoDeCobrancaLocalInclusao() const { return Texto("EnderecoDeCobrancaLocalInclusao"); }  // pre-sale loader only
  std::string Get_EnderecoDeFaturaLocalInclusao() const { return Texto("EnderecoDeFaturaLocalInclusao"); }  // pre-sale loader only
  std::string Get_EnderecoDeEntregaLocalInclusao() const { return Texto("EnderecoDeEntregaLocalInclusao"); }  // pre-sale loader only
  std::string Get_EnderecoDeFaturaId() const { return Texto("EnderecoDeFaturaId"); }  // integer; above 0, the invoicing address's ChaveAlternativaEndereco with T's branch and terminal in its ChaveAlternativaParceiro
  std::string Get_EnderecoDeEntregaId() const { return Texto("EnderecoDeEntregaId"); }  // the same for the delivery address
  std::string Get_EnderecoDeCobrancaId() const { return Texto("EnderecoDeCobrancaId"); }  // the same for the billing address
  std::string Get_IndicadorChave() const { return Texto("IndicadorChave"); }  // the key of D Indicador (a new TParceiro)
  std::string Get_PlanoChave() const { return Texto("PlanoChave"); }  // the key of D Plano (a new TPlanoDePagamento), with its Filial (characters 1-3) and Codigo (characters 4-102)
  std::string Get_NaturezaChave() const { return Texto("NaturezaChave"); }  // the key of D NaturezaFiscal (a new TNatureza)
  std::string Get_NaturezaDescricao() const { return Texto("NaturezaDescricao"); }  // D NaturezaFiscal Nature
  std::string Get_ConsumoLocal() const { return Texto("ConsumoLocal"); }  // D NaturezaFiscal ConLoc (boolean)
  std::string Get_ConsumoFinal() const { return Texto("ConsumoFinal"); }  // D NaturezaFiscal Consfi (boolean)
  std::string Get_EstadualCFOP() const { return Texto("EstadualCFOP"); }  // D NaturezaFiscal NatDen
  std::string Get_InterestadualCFOP() const { return Texto("InterestadualCFOP"); }  // D NaturezaFiscal NatFor
  std::string Get_NaturezaTipo() const { return Texto("NaturezaTipo"); }  // D NaturezaFiscal TipNat through TipoNaturezaFromStr
  std::string Get_TabelaDePrecosChave() const { return Texto("TabelaDePrecosChave"); }  // the key of D TabelaDePrecos (a new TTabelaDePrecos)
  std::string Get_ParticipanteDocumento() const { return Texto("ParticipanteDocumento"); }  // D DocumentoParticipante; D Destinatario Documento and NifTomador; decides the presence indicator of an NFC-e
  std::string Get_TotalItens() const { return Texto("TotalItens"); }  // D TotalItens (money)
  std::string Get_Acrescimo() const { return Texto("Acrescimo"); }  // D Acrescimo (money)
  std::string Get_Descontos() const { return Texto("Descontos"); }  // D Descontos (money)
  std::string Get_DescontoFechamento() const { return Texto("DescontoFechamento"); }  // not read
  std::string Get_DescontoPromocoesItens() const { return Texto("DescontoPromocoesItens"); }  // not read
  std::string Get_DescontoPremioTEF() const { return Texto("DescontoPremioTEF"); }  // not read
  std::string Get_DescontoPlanos() const { return Texto("DescontoPlanos"); }  // not read
  std::string Get_DescontoEspecial() const { return Texto("DescontoEspecial"); }  // D DescontoEspecial (money)
  std::string Get_DescontoFidelidade() const { return Texto("DescontoFidelidade"); }  // D DescontoFidelidade (money)
  std::string Get_DescontoFidelidadeFatorConversao() const { return Texto("DescontoFidelidadeFatorConversao"); }  // D DescontoFidelidadeFatorConversao (money, rounded to four decimals)
  std::string Get_DescontoFidelidadePontos() const { return Texto("DescontoFidelidadePontos"); }  // D DescontoFidelidadePontos (integer)
  std::string Get_OutrasTaxas() const { return Texto("OutrasTaxas"); }  // D ValorOutrasTaxas (money)
  std::string Get_Total() const { return Texto("Total"); }  // D TotalDocumento (money)
  std::string Get_ValorPISRetido() const { return Texto("ValorPISRetido"); }  // D ValorPISRetido (money)
  std::string Get_ValorCOFINSRetido() const { return Texto("ValorCOFINSRetido"); }  // D ValorCOFINSRetido (money)
  std::string Get_ValorCSLLRetido() const { return Texto("ValorCSLLRetido"); }  // D ValorCSLLRetido (money)
  std::string Get_ValorFunRural() const { return Texto("ValorFunRural"); }  // D ValorFunRural (money)
  std::string Get_ComissaoSobre() const { return Texto("ComissaoSobre"); }  // D ComissaoSobre: the integer (0 to 8) taken as the ordinal of TEnumComissaoSobre
  std::string Get_ComissaoEntrada() const { return Texto("ComissaoEntrada"); }  // D ComissaoEntrada (money)
  std::string Get_ComissaoParcelas() const { return Texto("ComissaoParcelas"); }  // D ComissaoParcelas (money)
  std::string Get_ComissaoIndicador() const { return Texto("ComissaoIndicador"); }  // D ComissaoIndicador (money)
  std::string Get_PrazoMedio() const { return Texto("PrazoMedio"); }  // D PrazoMedio (integer)
  std::string Get_TipoPessoa() const { return Texto("TipoPessoa"); }  // D TipoPessoa and D Emitente TipoPessoa, through TipoParceiroFromInt of the integer
  std::string Get_InternoDoEstado() const { return Texto("InternoDoEstado"); }  // D InternoDoEstado (boolean)
  std::string Get_Financeiro() const { return Texto("Financeiro"); }  // D NaturezaFiscal Financ (boolean)
  std::string Get_Tributado() const { return Texto("Tributado"); }  // D NaturezaFiscal Tribut (boolean)
  std::string Get_ConsumidorFinal() const { return Texto("ConsumidorFinal"); }  // D ConsumidorFinal (boolean)
  std::string Get_AVista() const { return Texto("AVista"); }  // D AVista (boolean)
  std::string Get_SimplesNacional() const { return Texto("SimplesNacional"); }  // not read
  std::string Get_Contribuinte() const { return Texto("Contribuinte"); }  // D Contribuinte (boolean)
  std::string Get_Vinculado() const { return Texto("Vinculado"); }  // not read
  std::string Get_VendaDevolucao() const { return Texto("VendaDevolucao"); }  // D Devolucao (boolean)
  std::string Get_Observacao() const { return Texto("Observacao"); }  // D Observacao (first 4,000 characters)
  std::string Get_ObservacaoFiscal() const { return Texto("ObservacaoFiscal"); }  // D ObservacaoFiscal (first 4,000 characters)
  std::string Get_RegimeTributario() const { return Texto("RegimeTributario"); }  // D RegimeTributario through RegimeTributarioFromInt of the integer (0 to 3); 0 becomes rtRegimeNormal
  std::string Get_MotivoDevolucaoChave() const { return Texto("MotivoDevolucaoChave"); }  // the key of D MotivoDevolucao (a new TDevolucaoDom) and its Codigo (integer)
  std::string Get_ChaveAutorizacao() const { return Texto("ChaveAutorizacao"); }  // D ChaveAutorizacao (first 44 characters)
  std::string Get_ImpostosFonte() const { return Texto("ImpostosFonte"); }  // not read
  std::string Get_ImpostosVersao() const { return Texto("ImpostosVersao"); }  // not read
  std::string Get_ImpostosChave() const { return Texto("ImpostosChave"); }  // not read
  std::string Get_ImpostosFederais() const { return Texto("ImpostosFederais"); }  // D ImpostosFederais (money)
  std::string Get_ImpostosEstaduais() const { return Texto("ImpostosEstaduais"); }  // D ImpostosEstaduais (money)
  std::string Get_ImpostosMunicipais() const { return Texto("ImpostosMunicipais"); }  // D ImpostosMunicipais (money)
  std::string Get_ImpostosTotais() const { return Texto("ImpostosTotais"); }  // not read; D ImpostosTotais is the sum of the three values above
  std::string Get_AliquotaImpostosTotais() const { return Texto("AliquotaImpostosTotais"); }  // not read
  std::string Get_NumeroDoAutenticador() const { return Texto("NumeroDoAutenticador"); }  // D SATSerie (integer)
  std::string Get_CupomEletronico() const { return Texto("CupomEletronico"); }  // D SATCFe (integer)
  std::string Get_LancaComoVenda() const { return Texto("LancaComoVenda"); }  // D NaturezaFiscal LanVen (boolean)
  std::string Get_ChaveVendedor() const { return Texto("ChaveVendedor"); }  // pre-sale loader only
  std::string Get_Vendedores() const { return Texto("Vendedores"); }  // D Vendedor Nome (a new TUsuario without key)
  void Set_Vendedores(const std::string& Value) { DefineTexto("Vendedores", Value); }
  TXMLFreteType Get_Frete() const;  // D Frete
  TXMLEmitenteType Get_Emitente() const;  // D Emitente
  TXMLDestinatarioType Get_Destinatario() const;  // D Destinatario
  std::string Get_EntregaChave() const { return Texto("EntregaChave"); }  // not read
  std::string Get_TipoEntrega() const { return Texto("TipoEntrega"); }  // pre-sale loader only
  TXMLEntregaType Get_Entrega() const;  // D EnderecoDeEntrega
  TXMLOSType Get_OS() const;  // D OrderServico; also the order loader (equipment, task, accessories)
  TXMLDocsReferenciadosType Get_DocsReferenciados() const;  // D ListaDocumentoFiscalReferenciado
  std::string Get_eMails() const { return Texto("eMails"); }  // D Destinatario Email
  std::string Get_Finalidade() const { return Texto("Finalidade"); }  // D FinalidadeNfe through FinalidadeNfeFromInt of the integer (1 to 4); not read for an NFC-e, a pre-sale order or a service order
  std::string Get_IndicadorPresenca() const { return Texto("IndicadorPresenca"); }  // D IndicadorPresenca through IndicadorPresencaFromInt of the integer (the NF-e presence codes 0 to 5 and 9), then adjusted by model
  std::string Get_AutorizacoesXML() const { return Texto("AutorizacoesXML"); }  // D AutorizacoesXML: one TAutorizacaoXML per non-blank value of the ";"-separated list
  std::string Get_Protocolo() const { return Texto("Protocolo"); }  // D ProtocoloDeAutorizacao
  std::string Get_NotaManual() const { return Texto("NotaManual"); }  // D NrNotaManual: the trimmed text, "0" giving empty text (first 9 characters)
  std::string Get_Omnichannel() const { return Texto("Omnichannel"); }  // not read
  std::string Get_Reserva() const { return Texto("Reserva"); }  // pre-sale loader only
  std::string Get_Televendas() const { return Texto("Televendas"); }  // pre-sale loader only
  std::string Get_RegistradoEm() const { return Texto("RegistradoEm"); }  // D DataHoraDeAutorizacao (date-time)
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
  TXMLDocEmitidoBloqueiosType Get_DocEmitidoBloqueios() const;  // not read
  TXMLDocEmitidoItensType Get_DocEmitidoItens() const;  // D Itens, with the kit headers the item loader inserts
  TXMLDocEmitidoComissoesType Get_DocEmitidoComissoes() const;  // D Comissoes: one TComissaoVenda per Comissao with a VendedorChave
  std::string Get_CodigoIdentificacao() const { return Texto("CodigoIdentificacao"); }  // pre-sale loader only
};
using IXMLDocEmitidoType = TXMLDocEmitidoType;

class TXMLDocEmitidoBloqueiosType : public TXMLView {
 public:
  TXMLDocEmitidoBloqueiosType() = default;
  explicit TXMLDocEmitidoBloqueiosType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Qtd() const { return Atributo("Qtd"); }  // not read
  int Count() const { return ContaItens("Bloqueio"); }
  TXMLBloqueioType Get_Bloqueio(int Index) const;  // not read
  TListaXML<TXMLBloqueioType> Lista() const;
};
using IXMLDocEmitidoBloqueiosType = TXMLDocEmitidoBloqueiosType;

class TXMLDocEmitidoComissoesType : public TXMLView {
 public:
  TXMLDocEmitidoComissoesType() = default;
  explicit TXMLDocEmitidoComissoesType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Qtd() const { return Atributo("Qtd"); }  // not read; read by none; number of Comissao elements
  int Count() const { return ContaItens("Comissao"); }
  TXMLComissaoType Get_Comissao(int Index) const;  // -; read by issued document; one commission of the document
  TListaXML<TXMLComissaoType> Lista() const;
};
using IXMLDocEmitidoComissoesType = TXMLDocEmitidoComissoesType;

class TXMLDocEmitidoItemType : public TXMLView {
 public:
  TXMLDocEmitidoItemType() = default;
  explicit TXMLDocEmitidoItemType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Item() const { return Atributo("Item"); }  // not read; read by none; line number of the item
  std::string Get_ItemFiscal() const { return Texto("ItemFiscal"); }  // integer; read by items and orders; line number on the fiscal document
  std::string Get_ProdutoChave() const { return Texto("ProdutoChave"); }  // key; read by items and orders; product or service key
  std::string Get_ProdutoKitChave() const { return Texto("ProdutoKitChave"); }  // key; read by items; key of the kit product the line belongs to; empty for a plain line
  std::string Get_ProdutoKitQuantidade() const { return Texto("ProdutoKitQuantidade"); }  // decimal; read by items; quantity of kits sold
  std::string Get_ProdutoKitOrigem() const { return Texto("ProdutoKitOrigem"); }  // integer; read by items; tells apart several sales of the same kit in one document
  std::string Get_PromocaoChave() const { return Texto("PromocaoChave"); }  // key; read by items and orders; promotion that priced the line: branch (3 characters) and sequence (10)
  std::string Get_ProdutoNome() const { return Texto("ProdutoNome"); }  // text; read by items; product name
  std::string Get_ReferenciaBasica() const { return Texto("ReferenciaBasica"); }  // text; read by items; basic reference of the product
  std::string Get_Divisao() const { return Texto("Divisao"); }  // text; read by items; product division code
  std::string Get_SubDivisao() const { return Texto("SubDivisao"); }  // text; read by items; product subdivision code
  std::string Get_NomeDivisao() const { return Texto("NomeDivisao"); }  // text; read by items; division name
  std::string Get_NomeSubDivisao() const { return Texto("NomeSubDivisao"); }  // text; read by items; subdivision name
  std::string Get_PesoLiquido() const { return Texto("PesoLiquido"); }  // decimal; read by items; net weight
  std::string Get_PesoBruto() const { return Texto("PesoBruto"); }  // decimal; read by items; gross weight
  std::string Get_EstoqueChave() const { return Texto("EstoqueChave"); }  // key; read by items; stock (warehouse) the goods are taken from
  std::string Get_LoteChave() const { return Texto("LoteChave"); }  // key; read by items; lot: branch (3 characters) and lot sequence
  std::string Get_VendedorChave() const { return Texto("VendedorChave"); }  // key; read by items; salesperson of the line
  std::string Get_MotivoPrecoChave() const { return Texto("MotivoPrecoChave"); }  // integer; read by items; code of the reason for a changed price
  std::string Get_ConcorrenteChave() const { return Texto("ConcorrenteChave"); }  // integer; read by items; competitor code
  std::string Get_MVA() const { return Texto("MVA"); }  // decimal; read by items and orders; added-value margin (percent) of the ICMS substitution
  std::string Get_NCM() const { return Texto("NCM"); }  // text; read by items; NCM classification code
  std::string Get_EAN() const { return Texto("EAN"); }  // text; read by items; barcode of the sale unit
  std::string Get_EANTributado() const { return Texto("EANTributado"); }  // text; read by items; barcode of the taxable unit
  std::string Get_TipoProduto() const { return Texto("TipoProduto"); }  // integer; read by items; product kind: 0 goods, 1 service, 2 outsourced
  std::string Get_CodigoServico() const { return Texto("CodigoServico"); }  // text; read by items; service code (ISS)
  std::string Get_CodigoFiscal() const { return Texto("CodigoFiscal"); }  // text; read by items; fiscal code of the product
  std::string Get_TipoICMS() const { return Texto("TipoICMS"); }  // code; read by items; ICMS taxation kind (taxed, untaxed, exempt, substituted...)
  std::string Get_CalculoST() const { return Texto("CalculoST"); }  // code; read by items; whether the ICMS substitution is withheld or only shown
  std::string Get_Unidade() const { return Texto("Unidade"); }  // key; read by items; sale unit
  std::string Get_Quantidade() const { return Texto("Quantidade"); }  // decimal; read by items and orders; quantity in the sale unit
  std::string Get_ValorUnitario() const { return Texto("ValorUnitario"); }  // not read; read by none; unit price
  std::string Get_UnidadeTributada() const { return Texto("UnidadeTributada"); }  // key; read by items; taxable unit
  std::string Get_QuantidadeTributada() const { return Texto("QuantidadeTributada"); }  // decimal; read by items; quantity in the taxable unit
  std::string Get_ValorUnitarioTributado() const { return Texto("ValorUnitarioTributado"); }  // not read; read by none; unit price in the taxable unit
  std::string Get_Desconto() const { return Texto("Desconto"); }  // decimal; read by items and orders; discount of the line (positive amount)
  std::string Get_Acrescimo() const { return Texto("Acrescimo"); }  // decimal; read by items and orders; surcharge of the line
  std::string Get_ValorTotal() const { return Texto("ValorTotal"); }  // decimal; read by items and orders; line total before discount and surcharge
  std::string Get_ValorLiquido() const { return Texto("ValorLiquido"); }  // not read; read by none; net line total
  std::string Get_FormadorPreco() const { return Texto("FormadorPreco"); }  // code; read by items; what formed the price (table, promotion, DAV, kit, informed...)
  std::string Get_CodigoExterno() const { return Texto("CodigoExterno"); }  // text; read by items; external code of the line
  std::string Get_Situacao() const { return Texto("Situacao"); }  // code; read by items; "C" cancelled line, anything else normal
  std::string Get_LancaEstoque() const { return Texto("LancaEstoque"); }  // code; read by items; stock posting: write-off, confirm reservation, none, reserve
  std::string Get_OrigemChave() const { return Texto("OrigemChave"); }  // key; read by items; origin of the line: kind digit of TEnumOrigemTipo (1 service order, 2 DAV, 3 pre-sale, 9 sale), branch (3), number
  std::string Get_OrigemItem() const { return Texto("OrigemItem"); }  // integer; read by items; line number in the origin
  std::string Get_AliquotaReducao() const { return Texto("AliquotaReducao"); }  // decimal; read by items and orders; ICMS base reduction (percent)
  std::string Get_NaturezaFiscal() const { return Texto("NaturezaFiscal"); }  // text; read by items; CFOP of the line
  std::string Get_DevolveVinculo() const { return Texto("DevolveVinculo"); }  // boolean; read by items; the return is bound to the original sale
  std::string Get_BaseICMS() const { return Texto("BaseICMS"); }  // decimal; read by items and orders; ICMS base
  std::string Get_AliquotaICMS() const { return Texto("AliquotaICMS"); }  // decimal; read by items and orders; ICMS rate (percent)
  std::string Get_ValorICMS() const { return Texto("ValorICMS"); }  // decimal; read by items and orders; ICMS amount
  std::string Get_CST_ICMS() const { return Texto("CST_ICMS"); }  // text; read by items; ICMS tax situation code
  std::string Get_OrigemProduto() const { return Texto("OrigemProduto"); }  // integer; read by items; goods origin code 0-8
  std::string Get_BaseIPI() const { return Texto("BaseIPI"); }  // decimal; read by items and orders; IPI base
  std::string Get_AliquotaIPI() const { return Texto("AliquotaIPI"); }  // decimal; read by items and orders; IPI rate (percent)
  std::string Get_ValorIPI() const { return Texto("ValorIPI"); }  // decimal; read by items and orders; IPI amount
  std::string Get_BaseIPICalculado() const { return Texto("BaseIPICalculado"); }  // decimal; read by items; IPI base as calculated
  std::string Get_AliquotaIPICalculado() const { return Texto("AliquotaIPICalculado"); }  // decimal; read by items; IPI rate as calculated
  std::string Get_ValorIPICalculado() const { return Texto("ValorIPICalculado"); }  // decimal; read by items; IPI amount as calculated
  std::string Get_CST_IPI() const { return Texto("CST_IPI"); }  // text; read by items; IPI tax situation code
  std::string Get_BaseISS() const { return Texto("BaseISS"); }  // decimal; read by items; ISS base
  std::string Get_AliquotaISS() const { return Texto("AliquotaISS"); }  // decimal; read by items; ISS rate (percent)
  std::string Get_ValorISS() const { return Texto("ValorISS"); }  // decimal; read by items; ISS amount
  std::string Get_SituacaoISS() const { return Texto("SituacaoISS"); }  // not read; read by none; ISS tax situation
  std::string Get_AliquotaIRRF() const { return Texto("AliquotaIRRF"); }  // decimal; read by items; income tax withholding rate
  std::string Get_ValorIRRF() const { return Texto("ValorIRRF"); }  // decimal; read by items and orders; income tax withheld
  std::string Get_BasePIS() const { return Texto("BasePIS"); }  // decimal; read by items and orders; PIS base
  std::string Get_AliquotaPIS() const { return Texto("AliquotaPIS"); }  // decimal; read by items; PIS rate (percent)
  std::string Get_ValorPIS() const { return Texto("ValorPIS"); }  // decimal; read by items and orders; PIS amount
  std::string Get_CST_PIS() const { return Texto("CST_PIS"); }  // text; read by items; PIS tax situation code
  std::string Get_BaseCOFINS() const { return Texto("BaseCOFINS"); }  // decimal; read by items and orders; COFINS base
  std::string Get_AliquotaCOFINS() const { return Texto("AliquotaCOFINS"); }  // decimal; read by items; COFINS rate (percent)
  std::string Get_ValorCOFINS() const { return Texto("ValorCOFINS"); }  // decimal; read by items and orders; COFINS amount
  std::string Get_CST_COFINS() const { return Texto("CST_COFINS"); }  // text; read by items; COFINS tax situation code
  std::string Get_QtdIsentoPISeCOFINS() const { return Texto("QtdIsentoPISeCOFINS"); }  // decimal; read by items; quantity exempt from PIS and COFINS
  std::string Get_AliquotaReducaoBaseST() const { return Texto("AliquotaReducaoBaseST"); }  // decimal; read by items and orders; substitution base reduction (percent)
  std::string Get_AliquotaICMS_UFDestino() const { return Texto("AliquotaICMS_UFDestino"); }  // decimal; read by items and orders; ICMS rate of the destination state (substitution)
  std::string Get_BaseRetencao() const { return Texto("BaseRetencao"); }  // decimal; read by items; base of the withheld federal taxes
  std::string Get_AliquotaPISRetido() const { return Texto("AliquotaPISRetido"); }  // decimal; read by items; withheld PIS rate
  std::string Get_AliquotaCOFINSRetido() const { return Texto("AliquotaCOFINSRetido"); }  // decimal; read by items; withheld COFINS rate
  std::string Get_AliquotaCSLLRetido() const { return Texto("AliquotaCSLLRetido"); }  // decimal; read by items; withheld CSLL rate
  std::string Get_ValorPISRetido() const { return Texto("ValorPISRetido"); }  // decimal; read by items; withheld PIS
  std::string Get_ValorCOFINSRetido() const { return Texto("ValorCOFINSRetido"); }  // decimal; read by items; withheld COFINS
  std::string Get_ValorCSLLRetido() const { return Texto("ValorCSLLRetido"); }  // decimal; read by items; withheld CSLL
  std::string Get_BaseST() const { return Texto("BaseST"); }  // decimal; read by items and orders; ICMS substitution base
  std::string Get_ValorST() const { return Texto("ValorST"); }  // decimal; read by items and orders; ICMS substitution amount
  std::string Get_ValorFuturoST() const { return Texto("ValorFuturoST"); }  // decimal; read by items; substitution amount bound to a future delivery
  std::string Get_AliquotaCreditoSimples() const { return Texto("AliquotaCreditoSimples"); }  // decimal; read by items; ICMS credit rate of a small-business seller
  std::string Get_ValorCreditoSimples() const { return Texto("ValorCreditoSimples"); }  // decimal; read by items; ICMS credit of a small-business seller
  std::string Get_BaseSTCompra() const { return Texto("BaseSTCompra"); }  // decimal; read by items and orders; substitution base of the purchase
  std::string Get_ValorSTCompra() const { return Texto("ValorSTCompra"); }  // decimal; read by items and orders; substitution amount of the purchase
  std::string Get_BaseIPICompra() const { return Texto("BaseIPICompra"); }  // not read; read by none; IPI base of the purchase
  std::string Get_ValorIPICompra() const { return Texto("ValorIPICompra"); }  // not read; read by none; IPI amount of the purchase
  std::string Get_ValorFreteCompra() const { return Texto("ValorFreteCompra"); }  // not read; read by none; freight of the purchase
  std::string Get_ValorOutrasTaxas() const { return Texto("ValorOutrasTaxas"); }  // decimal; read by items; other charges
  std::string Get_EntregaFutura() const { return Texto("EntregaFutura"); }  // code; read by items; future delivery state: open, on order, processed
  std::string Get_QuantidadeEntregaFut() const { return Texto("QuantidadeEntregaFut"); }  // decimal; read by items; quantity for future delivery
  std::string Get_RepasseSTInterestadual() const { return Texto("RepasseSTInterestadual"); }  // boolean; read by items; interstate pass-on of withheld substitution
  std::string Get_DocDescontoRateado() const { return Texto("DocDescontoRateado"); }  // decimal; read by items and orders; share of the document discount
  std::string Get_DocAcrescimoRateado() const { return Texto("DocAcrescimoRateado"); }  // decimal; read by items and orders; share of the document surcharge
  std::string Get_ValorFrete() const { return Texto("ValorFrete"); }  // decimal; read by items; freight of the line
  std::string Get_ValorSeguro() const { return Texto("ValorSeguro"); }  // decimal; read by items; insurance of the line
  std::string Get_FilReservaChave() const { return Texto("FilReservaChave"); }  // text; read by items; branch holding the reservation
  std::string Get_TipoEntrega() const { return Texto("TipoEntrega"); }  // code; read by items and orders; delivery kind "0"-"7", "9"
  std::string Get_EntregaChave() const { return Texto("EntregaChave"); }  // not read; read by none; delivery key
  std::string Get_EntregaData() const { return Texto("EntregaData"); }  // date-time; read by items and orders; delivery date
  std::string Get_PeriodoChave() const { return Texto("PeriodoChave"); }  // not read; read by none; delivery period key
  std::string Get_EntregaCodigo() const { return Texto("EntregaCodigo"); }  // not read; read by none; delivery code
  std::string Get_Periodo() const { return Texto("Periodo"); }  // not read; read by none; delivery period
  std::string Get_SubsidioDeFrete() const { return Texto("SubsidioDeFrete"); }  // decimal; read by items; freight subsidy
  std::string Get_Observacao() const { return Texto("Observacao"); }  // text; read by items and orders; note on the line
  std::string Get_ReferenciaVenda() const { return Texto("ReferenciaVenda"); }  // text; read by items; sales reference of the product
  std::string Get_DescontoImpresso() const { return Texto("DescontoImpresso"); }  // not read; read by none; discount as printed
  std::string Get_ImpostosFederais() const { return Texto("ImpostosFederais"); }  // decimal; read by items; approximate federal taxes (consumer information)
  std::string Get_ImpostosEstaduais() const { return Texto("ImpostosEstaduais"); }  // decimal; read by items; approximate state taxes
  std::string Get_ImpostosMunicipais() const { return Texto("ImpostosMunicipais"); }  // decimal; read by items; approximate municipal taxes
  std::string Get_ImpostosTotais() const { return Texto("ImpostosTotais"); }  // not read; read by none; approximate taxes in total
  std::string Get_AliquotaFederal() const { return Texto("AliquotaFederal"); }  // not read; read by none; approximate federal tax rate
  std::string Get_AliquotaEstadual() const { return Texto("AliquotaEstadual"); }  // not read; read by none; approximate state tax rate
  std::string Get_AliquotaMunicipal() const { return Texto("AliquotaMunicipal"); }  // not read; read by none; approximate municipal tax rate
  std::string Get_AliquotaChave() const { return Texto("AliquotaChave"); }  // not read; read by none; tax rate key
  std::string Get_MedicoChave() const { return Texto("MedicoChave"); }  // not read; read by none; prescribing physician key
  std::string Get_ChaveReceita() const { return Texto("ChaveReceita"); }  // not read; read by none; prescription key
  std::string Get_QuantidadePrescrita() const { return Texto("QuantidadePrescrita"); }  // not read; read by none; prescribed quantity
  std::string Get_AliquotaECF() const { return Texto("AliquotaECF"); }  // not read; read by none; fiscal printer rate code
  std::string Get_TipoAliquota() const { return Texto("TipoAliquota"); }  // not read; read by none; kind of the rate
  std::string Get_Montagem() const { return Texto("Montagem"); }  // not read; read by none; assembly
  std::string Get_RetencaoCOFINS() const { return Texto("RetencaoCOFINS"); }  // not read; read by none; COFINS withholding
  std::string Get_CodigoExcecaoIPI() const { return Texto("CodigoExcecaoIPI"); }  // integer; read by items; IPI exception code of the NCM
  std::string Get_ValorCOFINSdoProduto() const { return Texto("ValorCOFINSdoProduto"); }  // decimal; read by items; COFINS per unit of quantity
  std::string Get_ValorPISdoProduto() const { return Texto("ValorPISdoProduto"); }  // decimal; read by items; PIS per unit of quantity
  std::string Get_IsentoPIS_COFINS() const { return Texto("IsentoPIS_COFINS"); }  // not read; read by none; exempt from PIS and COFINS
  std::string Get_SubstituidoNacionalmente() const { return Texto("SubstituidoNacionalmente"); }  // not read; read by none; substituted nationally
  std::string Get_TipoMPdoBem() const { return Texto("TipoMPdoBem"); }  // not read; read by none; kind of the PIS/COFINS exemption
  std::string Get_CustoAquisicao() const { return Texto("CustoAquisicao"); }  // decimal; read by items; acquisition cost
  std::string Get_ValorCustoMarkup() const { return Texto("ValorCustoMarkup"); }  // decimal; read by items and orders; cost used by the markup
  std::string Get_ValorContribuicaoSocial() const { return Texto("ValorContribuicaoSocial"); }  // decimal; read by items and orders; social contribution (CSLL) amount
  std::string Get_PercentualLucro() const { return Texto("PercentualLucro"); }  // decimal; read by items and orders; profit (percent)
  std::string Get_ValorLucro() const { return Texto("ValorLucro"); }  // decimal; read by items and orders; profit amount
  std::string Get_ValorComissao() const { return Texto("ValorComissao"); }  // decimal; read by items and orders; commission of the line
  std::string Get_DespesaOperacional() const { return Texto("DespesaOperacional"); }  // decimal; read by items and orders; operating expense
  std::string Get_DespesaOperacionalFixa() const { return Texto("DespesaOperacionalFixa"); }  // decimal; read by items and orders; fixed operating expense
  std::string Get_CEST() const { return Texto("CEST"); }  // text; read by items; CEST code
  std::string Get_ProdutoSugerido() const { return Texto("ProdutoSugerido"); }  // boolean; read by items; the product was a suggestion
  std::string Get_ValorComissaoSugeridos() const { return Texto("ValorComissaoSugeridos"); }  // decimal; read by items; commission on suggested products
  std::string Get_EnquadramentoIPI() const { return Texto("EnquadramentoIPI"); }  // text; read by items; IPI legal framework code
  std::string Get_ModalidadeBC() const { return Texto("ModalidadeBC"); }  // integer; read by items; ICMS base modality 0-3
  std::string Get_ModalidadeBCST() const { return Texto("ModalidadeBCST"); }  // integer; read by items; substitution base modality 0-6
  std::string Get_AliquotaICMSDiferimento() const { return Texto("AliquotaICMSDiferimento"); }  // decimal; read by items; ICMS deferral (percent)
  std::string Get_ValorICMSDiferido() const { return Texto("ValorICMSDiferido"); }  // decimal; read by items; deferred ICMS
  std::string Get_ValorICMSSemDiferimento() const { return Texto("ValorICMSSemDiferimento"); }  // decimal; read by items; ICMS before deferral
  std::string Get_BaseICMSDestino() const { return Texto("BaseICMSDestino"); }  // decimal; read by items; ICMS base in the destination state (interstate sale to a consumer)
  std::string Get_PercentualPartilhaICMSDest() const { return Texto("PercentualPartilhaICMSDest"); }  // decimal; read by items; share of the difference due to the destination (percent)
  std::string Get_AliquotaPartilhaICMSDest() const { return Texto("AliquotaPartilhaICMSDest"); }  // decimal; read by items; internal rate of the destination state
  std::string Get_AliquotaPartilhaICMSInter() const { return Texto("AliquotaPartilhaICMSInter"); }  // decimal; read by items; interstate rate
  std::string Get_ValorICMSDest() const { return Texto("ValorICMSDest"); }  // decimal; read by items; ICMS due to the destination state
  std::string Get_ValorICMSOri() const { return Texto("ValorICMSOri"); }  // decimal; read by items; ICMS due to the origin state
  std::string Get_BaseFundoPobrezaDest() const { return Texto("BaseFundoPobrezaDest"); }  // not read; read by none; poverty fund (FCP) base in the destination
  std::string Get_PercentualFundoPobrezaDest() const { return Texto("PercentualFundoPobrezaDest"); }  // decimal; read by items; FCP rate in the destination
  std::string Get_ValorICMSFundoPobrezaDest() const { return Texto("ValorICMSFundoPobrezaDest"); }  // decimal; read by items; FCP amount in the destination
  std::string Get_ExigibilidadeISSQN() const { return Texto("ExigibilidadeISSQN"); }  // code; read by items; ISS exigibility
  std::string Get_Localizacao() const { return Texto("Localizacao"); }  // text; read by items; location of the product
  std::string Get_BaseFCP() const { return Texto("BaseFCP"); }  // decimal; read by items; poverty fund (FCP) base
  std::string Get_PercentualFCP() const { return Texto("PercentualFCP"); }  // decimal; read by items; FCP rate
  std::string Get_ValorFCP() const { return Texto("ValorFCP"); }  // decimal; read by items; FCP amount
  std::string Get_BaseFcpST() const { return Texto("BaseFcpST"); }  // decimal; read by items; FCP base under substitution
  std::string Get_PercentualFCPST() const { return Texto("PercentualFCPST"); }  // decimal; read by items; FCP rate under substitution
  std::string Get_ValorFcpST() const { return Texto("ValorFcpST"); }  // decimal; read by items; FCP amount under substitution
  std::string Get_BaseFCPRetida() const { return Texto("BaseFCPRetida"); }  // decimal; read by items; FCP base withheld before
  std::string Get_PercentualFCPRetido() const { return Texto("PercentualFCPRetido"); }  // decimal; read by items; FCP rate withheld before
  std::string Get_ValorFCPRetido() const { return Texto("ValorFCPRetido"); }  // decimal; read by items; FCP withheld before
  std::string Get_AliquotaConsumidorST() const { return Texto("AliquotaConsumidorST"); }  // decimal; read by items; rate borne by the final consumer under substitution
  std::string Get_ReducaoIcmsEfetivo() const { return Texto("ReducaoIcmsEfetivo"); }  // decimal; read by items; effective ICMS base reduction
  std::string Get_BaseIcmsEfetivo() const { return Texto("BaseIcmsEfetivo"); }  // decimal; read by items; effective ICMS base
  std::string Get_AliquotaIcmsEfetivo() const { return Texto("AliquotaIcmsEfetivo"); }  // decimal; read by items; effective ICMS rate
  std::string Get_ValorIcmsEfetivo() const { return Texto("ValorIcmsEfetivo"); }  // decimal; read by items; effective ICMS amount
  std::string Get_ValorICMSUltimaCompra() const { return Texto("ValorICMSUltimaCompra"); }  // decimal; read by items; ICMS of the last purchase
  std::string Get_CodigoBeneficioFiscal() const { return Texto("CodigoBeneficioFiscal"); }  // text; read by items; fiscal benefit code
  std::string Get_ValorICMSDesonerado() const { return Texto("ValorICMSDesonerado"); }  // decimal; read by items; ICMS relieved
  std::string Get_MotivoDesoneracao() const { return Texto("MotivoDesoneracao"); }  // integer; read by items; reason of the relief 0-12
  TXMLItensCampanhaType Get_ItensCampanha() const;  // -; read by items and orders; discount campaigns applied to the line (list below)
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read; read by none; signature check result
  std::string Get_FilialFaturamento() const { return Texto("FilialFaturamento"); }  // text; read by items; billing branch
  std::string Get_ItemPedidoCompraCliente() const { return Texto("ItemPedidoCompraCliente"); }  // integer; read by items; line in the customer's purchase order
  std::string Get_NumeroPedidoCompraCliente() const { return Texto("NumeroPedidoCompraCliente"); }  // text; read by items; customer's purchase order number
};
using IXMLDocEmitidoItemType = TXMLDocEmitidoItemType;

class TXMLDocEmitidoItensType : public TXMLView {
 public:
  TXMLDocEmitidoItensType() = default;
  explicit TXMLDocEmitidoItensType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Qtd() const { return Atributo("Qtd"); }  // not read; the number of DocEmitidoItem items is used instead
  int Count() const { return ContaItens("DocEmitidoItem"); }
  TXMLDocEmitidoItemType Get_DocEmitidoItem(int Index) const;  // one item of D Itens each, in document order, and possibly a kit header before it
  TListaXML<TXMLDocEmitidoItemType> Lista() const;
};
using IXMLDocEmitidoItensType = TXMLDocEmitidoItensType;

class TXMLDocReferenciadoType : public TXMLView {
 public:
  TXMLDocReferenciadoType() = default;
  explicit TXMLDocReferenciadoType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Modelo() const { return Texto("Modelo"); }  // the kind: "55", "59" or "65" an electronic document (TDocumentoFiscalReferenciadoNFe); "CF" a fiscal coupon (TDocumentoFiscalReferenciadoCF); "01", "1" or "1A" a paper invoice of model 1 or 1A (TDocumentoFiscalReferenciadoNF); any other text no entry
  std::string Get_ChaveAutorizacao() const { return Texto("ChaveAutorizacao"); }  // electronic: ChaveAcessoNfe
  std::string Get_NumeroECF() const { return Texto("NumeroECF"); }  // coupon: NumeroECF
  std::string Get_Serie() const { return Texto("Serie"); }  // paper invoice: SerieFiscal (integer)
  std::string Get_NotaOuCOO() const { return Texto("NotaOuCOO"); }  // coupon: NumeroCOO (integer); paper invoice: NumeroNF (integer)
  std::string Get_DataEmissao() const { return Texto("DataEmissao"); }  // paper invoice: AAMM, the date (in the process's short date format) written as "YYMM"
  std::string Get_EmitenteUF() const { return Texto("EmitenteUF"); }  // paper invoice: CodigoUFIBGE, the IBGE code of the state abbreviation
  std::string Get_EmitenteCNPJ() const { return Texto("EmitenteCNPJ"); }  // paper invoice: CNPJ
};
using IXMLDocReferenciadoType = TXMLDocReferenciadoType;

class TXMLDocsReferenciadosType : public TXMLView {
 public:
  TXMLDocsReferenciadosType() = default;
  explicit TXMLDocsReferenciadosType(const TXMLView& pView) : TXMLView(pView) {}
  int Count() const { return ContaItens("DocReferenciado"); }
  TXMLDocReferenciadoType Get_DocReferenciado(int Index) const;  // at most one entry of D ListaDocumentoFiscalReferenciado each, in document order
  TListaXML<TXMLDocReferenciadoType> Lista() const;
};
using IXMLDocsReferenciadosType = TXMLDocsReferenciadosType;

class TXMLEmitenteType : public TXMLView {
 public:
  TXMLEmitenteType() = default;
  explicit TXMLEmitenteType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_CNPJ() const { return Texto("CNPJ"); }  // E Documento
  std::string Get_RazaoSocial() const { return Texto("RazaoSocial"); }  // E RazaoSocial
  std::string Get_NomeFantasia() const { return Texto("NomeFantasia"); }  // E NomeFantasia
  std::string Get_Logradouro() const { return Texto("Logradouro"); }  // the key of A (a new TEndereco) and A Logradouro
  std::string Get_Numero() const { return Texto("Numero"); }  // A Numero
  std::string Get_Complemento() const { return Texto("Complemento"); }  // A Comple
  std::string Get_Bairro() const { return Texto("Bairro"); }  // A Bairro
  std::string Get_CodigoIBGEMunicipio() const { return Texto("CodigoIBGEMunicipio"); }  // A CodIbg (integer)
  std::string Get_Municipio() const { return Texto("Municipio"); }  // A Cidade
  std::string Get_UF() const { return Texto("UF"); }  // A SiglaUF
  std::string Get_CEP() const { return Texto("CEP"); }  // A CEP
  std::string Get_CodigoIBGEPais() const { return Texto("CodigoIBGEPais"); }  // A CodPai (integer)
  std::string Get_Pais() const { return Texto("Pais"); }  // A Pais
  std::string Get_Telefone() const { return Texto("Telefone"); }  // A Telefone (trimmed by the setter)
  std::string Get_InscricaoEstadual() const { return Texto("InscricaoEstadual"); }  // E Documento2 and A Documento2
  std::string Get_InscricaoMunicipal() const { return Texto("InscricaoMunicipal"); }  // A InsMun
  std::string Get_CNAE() const { return Texto("CNAE"); }  // E CNAE
  std::string Get_DocumentoDoContador() const { return Texto("DocumentoDoContador"); }  // not read
  std::string Get_RegimeTributario() const { return Texto("RegimeTributario"); }  // E RegimeTributario: "S" rtSimplesNacional, "E" rtSimplesNacionalEx, any other text rtRegimeNormal
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLEmitenteType = TXMLEmitenteType;

class TXMLEnderecoType : public TXMLView {
 public:
  TXMLEnderecoType() = default;
  explicit TXMLEnderecoType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Texto("Id"); }  // not stored; when above 0 as an integer, the alternative key (A, ChaveAlternativaEndereco) is filled
  std::string Get_Chave() const { return Texto("Chave"); }  // the key of E (text)
  std::string Get_CEP() const { return Texto("CEP"); }  // E CEP: the element's text followed directly by the text of Logradouro
  std::string Get_Logradouro() const { return Texto("Logradouro"); }  // the end of E CEP (see CEP)
  std::string Get_TipoChave() const { return Texto("TipoChave"); }  // E Tipo (integer)
  std::string Get_NomeLogradouro() const { return Texto("NomeLogradouro"); }  // E Logradouro (text)
  std::string Get_Numero() const { return Texto("Numero"); }  // E Numero (text)
  std::string Get_Complemento() const { return Texto("Complemento"); }  // E Comple (text)
  std::string Get_Bairro() const { return Texto("Bairro"); }  // E Bairro (text)
  std::string Get_DDD() const { return Texto("DDD"); }  // E DDD (text, through its setter,
  std::string Get_Telefone() const { return Texto("Telefone"); }  // E Telefone (text, through its setter,
  std::string Get_Documento() const { return Texto("Documento"); }  // E Documento (text)
  std::string Get_Documento2() const { return Texto("Documento2"); }  // E Documento2 (text)
  std::string Get_DocumentoParticipante() const { return Texto("DocumentoParticipante"); }  // P Documento when P was not filled from Participante (text)
  std::string Get_CidadeChave() const { return Texto("CidadeChave"); }  // E CodIbg (64-bit integer)
  std::string Get_InscricaoMunicipal() const { return Texto("InscricaoMunicipal"); }  // E InsMun (text)
  std::string Get_PaisChave() const { return Texto("PaisChave"); }  // E CodPai (integer with default 1058)
  std::string Get_LocalInclusao() const { return Texto("LocalInclusao"); }  // A Filial (characters 1 to 3) and A NumeroECF (characters 4 to 6), when Id is above 0
  std::string Get_IdInclusao() const { return Texto("IdInclusao"); }  // E ChaveAlternativaEndereco (integer), when Id is above 0
  std::string Get_NomeRecebedor() const { return Texto("NomeRecebedor"); }  // E NomeRecebedor (text)
  std::string Get_PaisNome() const { return Texto("PaisNome"); }  // E Pais (text; "BRASIL" when empty)
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
  std::string Get_CidadeNome() const { return Texto("CidadeNome"); }  // E Cidade (text)
  std::string Get_SiglaUF() const { return Texto("SiglaUF"); }  // E SiglaUF (text)
};
using IXMLEnderecoType = TXMLEnderecoType;

class TXMLEnderecosType : public TXMLView {
 public:
  TXMLEnderecosType() = default;
  explicit TXMLEnderecosType(const TXMLView& pView) : TXMLView(pView) {}
  int Count() const { return ContaItens("Endereco"); }
  TXMLEnderecoType Get_Endereco(int Index) const;  // one E each, appended to P EnderecoList
  TListaXML<TXMLEnderecoType> Lista() const;
};
using IXMLEnderecosType = TXMLEnderecosType;

class TXMLEntregaType : public TXMLView {
 public:
  TXMLEntregaType() = default;
  explicit TXMLEntregaType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Documento() const { return Texto("Documento"); }  // A Documento
  std::string Get_Logradouro() const { return Texto("Logradouro"); }  // A Logradouro
  std::string Get_Numero() const { return Texto("Numero"); }  // A Numero
  std::string Get_Complemento() const { return Texto("Complemento"); }  // A Comple
  std::string Get_Bairro() const { return Texto("Bairro"); }  // A Bairro
  std::string Get_CodigoIBGEMunicipio() const { return Texto("CodigoIBGEMunicipio"); }  // A CodIbg (integer)
  std::string Get_Municipio() const { return Texto("Municipio"); }  // A Cidade
  std::string Get_UF() const { return Texto("UF"); }  // A SiglaUF
  std::string Get_NomeRecebedor() const { return Texto("NomeRecebedor"); }  // A NomeRecebedor
  std::string Get_CEP() const { return Texto("CEP"); }  // A CEP
  std::string Get_PaisChave() const { return Texto("PaisChave"); }  // A CodPai (integer; empty text gives 1058)
  std::string Get_PaisNome() const { return Texto("PaisNome"); }  // A Pais (empty text gives "BRASIL")
  std::string Get_DDD() const { return Texto("DDD"); }  // not read
  std::string Get_Telefone() const { return Texto("Telefone"); }  // A Telefone (trimmed by the setter)
  std::string Get_Documento2() const { return Texto("Documento2"); }  // A Documento2
};
using IXMLEntregaType = TXMLEntregaType;

class TXMLFechaCaixaType : public TXMLView {
 public:
  TXMLFechaCaixaType() = default;
  explicit TXMLFechaCaixaType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Atributo("Id"); }  // the key of K
  std::string Get_UsuarioId() const { return Texto("UsuarioId"); }  // not read
  std::string Get_UsuarioChave() const { return Texto("UsuarioChave"); }  // K Usuario, a new TUsuario with this key
  std::string Get_SupervisorChave() const { return Texto("SupervisorChave"); }  // not read
  std::string Get_Situacao() const { return Texto("Situacao"); }  // K Situacao: "F" fcFechado, any other text fcAberto
  TXMLAberturaType Get_Abertura() const;  // K IdInicio, COOAbertura, CRO, DataAbertura (table Abertura)
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // K AssinaturaOk (boolean)
  TXMLResumosType Get_Resumos() const;  // K Resumo (table Resumos)
  TXMLCaixaPendenciasType Get_CaixaPendencias() const;  // T ListaPendencias, by the pendency loader (table CaixaPendencias)
  TXMLCaixaContagensType Get_CaixaContagens() const;  // K CaixaContagens (table CaixaContagens)
};
using IXMLFechaCaixaType = TXMLFechaCaixaType;

class TXMLFormulaType : public TXMLView {
 public:
  TXMLFormulaType() = default;
  explicit TXMLFormulaType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Uso() const { return Texto("Uso"); }  // Uso (code by TEnum.FormulaUsoFromInt of the integer; 1 to 5, any other fails)
  std::string Get_Chave() const { return Texto("Chave"); }  // Chave (text)
  std::string Get_Descricao() const { return Texto("Descricao"); }  // Descricao (text without the upper-case bold tags, cut to 40 characters)
  std::string Get_Autorizador() const { return Texto("Autorizador"); }  // the key of Autorizador, the authorising user (text)
  std::string Get_Ativa() const { return Texto("Ativa"); }  // Ativa (boolean)
  std::string Get_Conteudo() const { return Texto("Conteudo"); }  // Conteudo (text)
  std::string Get_Validacao() const { return Texto("Validacao"); }  // Validacao (boolean)
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLFormulaType = TXMLFormulaType;

class TXMLFreteType : public TXMLView {
 public:
  TXMLFreteType() = default;
  explicit TXMLFreteType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_TransportadorChave() const { return Texto("TransportadorChave"); }  // the key of C (a new TParceiro)
  std::string Get_TransportadorDocumento() const { return Texto("TransportadorDocumento"); }  // C Documento
  std::string Get_TransportadorRazaoSocial() const { return Texto("TransportadorRazaoSocial"); }  // C RazaoSocial
  std::string Get_TransportadorInscricaoEstadual() const { return Texto("TransportadorInscricaoEstadual"); }  // C InscricaoEstadual
  std::string Get_TransportadorLogradouro() const { return Texto("TransportadorLogradouro"); }  // the key of CA (a new TEndereco) and CA Logradouro
  std::string Get_TransportadorCidade() const { return Texto("TransportadorCidade"); }  // CA Cidade
  std::string Get_VeiculoPlaca() const { return Texto("VeiculoPlaca"); }  // V Placa
  std::string Get_VeiculoPlacaUF() const { return Texto("VeiculoPlacaUF"); }  // V UF
  std::string Get_TransportadorUf() const { return Texto("TransportadorUf"); }  // CA SiglaUF
  std::string Get_TransportadorRNTC() const { return Texto("TransportadorRNTC"); }  // V RNTC
  std::string Get_ConhecimentoFrete() const { return Texto("ConhecimentoFrete"); }  // F ConhecimentoFrete
  std::string Get_QtdVolumes() const { return Texto("QtdVolumes"); }  // VO Quantidade (integer)
  std::string Get_Numero() const { return Texto("Numero"); }  // VO Numero
  std::string Get_EspecieVolumes() const { return Texto("EspecieVolumes"); }  // VO Especie Descricao
  std::string Get_Marca() const { return Texto("Marca"); }  // VO Marca
  std::string Get_ValorSeguro() const { return Texto("ValorSeguro"); }  // F ValorSeguro (money, four decimals kept)
  std::string Get_ValorFrete() const { return Texto("ValorFrete"); }  // F ValorFrete (money, four decimals kept)
  std::string Get_PesoLiquido() const { return Texto("PesoLiquido"); }  // VO PesoLiquido (decimal, four decimals kept)
  std::string Get_PesoBruto() const { return Texto("PesoBruto"); }  // VO PesoBruto (decimal, four decimals kept)
  std::string Get_FreteEmitente() const { return Texto("FreteEmitente"); }  // not read
  std::string Get_TipoDeFrete() const { return Texto("TipoDeFrete"); }  // F TipoDeFrete
  std::string Get_ModalidadeFrete() const { return Texto("ModalidadeFrete"); }  // F FreteModalidade through ModalidadeFreteFromStr ("0" to "4"; any other text tfSemFrete)
  std::string Get_AssinaturaFreteOk() const { return Texto("AssinaturaFreteOk"); }  // not read
};
using IXMLFreteType = TXMLFreteType;

class TXMLItensCampanhaType : public TXMLView {
 public:
  TXMLItensCampanhaType() = default;
  explicit TXMLItensCampanhaType(const TXMLView& pView) : TXMLView(pView) {}
  int Count() const { return ContaItens("ItensCampanhaItem"); }
  TXMLItensCampanhaItemType Get_ItensCampanhaItem(int Index) const;  // one campaign entry each; an entry with an empty CampanhaDescontoChave is skipped
  TListaXML<TXMLItensCampanhaItemType> Lista() const;
};
using IXMLItensCampanhaType = TXMLItensCampanhaType;

class TXMLItensCampanhaItemType : public TXMLView {
 public:
  TXMLItensCampanhaItemType() = default;
  explicit TXMLItensCampanhaItemType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_CampanhaDescontoChave() const { return Texto("CampanhaDescontoChave"); }  // key; read by items and orders; discount campaign: branch (3 characters) and sequence (10 characters); an entry whose key is empty is skipped by both readers
  std::string Get_SolicitaPermissaoDeDescontoAcimaDoPermitido() const { return Texto("SolicitaPermissaoDeDescontoAcimaDoPermitido"); }  // boolean; read by items and orders; the campaign discount exceeds the permitted one and asks for permission
  std::string Get_QuantidadeAtendida() const { return Texto("QuantidadeAtendida"); }  // decimal; read by items and orders; quantity of the line covered by the campaign
  std::string Get_ValorTotalDesconto() const { return Texto("ValorTotalDesconto"); }  // decimal; read by items and orders; discount the campaign grants on the line
  std::string Get_CupomDescontoChave() const { return Texto("CupomDescontoChave"); }  // key; read by items; discount coupon used: branch (3 characters) and sequence (10 characters); empty when none
  std::string Get_CupomDescontoNumero() const { return Texto("CupomDescontoNumero"); }  // text; read by items; number of that coupon
};
using IXMLItensCampanhaItemType = TXMLItensCampanhaItemType;

class TXMLLOGType : public TXMLView {
 public:
  TXMLLOGType() = default;
  explicit TXMLLOGType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Atributo("Id"); }  // not read
  std::string Get_DataHora() const { return Texto("DataHora"); }  // not read
  TXMLOperacaoType Get_Operacao() const;  // not read; an element of the type Operacao
  std::string Get_Quantidade() const { return Texto("Quantidade"); }  // not read
  std::string Get_Tempo() const { return Texto("Tempo"); }  // not read
  std::string Get_Nivel() const { return Texto("Nivel"); }  // not read
  std::string Get_Mensagem() const { return Texto("Mensagem"); }  // not read
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLLOGType = TXMLLOGType;

class TXMLLOGsType : public TXMLView {
 public:
  TXMLLOGsType() = default;
  explicit TXMLLOGsType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Qtd() const { return Atributo("Qtd"); }  // not read
  int Count() const { return ContaItens("LOG"); }
  TXMLLOGType Get_LOG(int Index) const;  // not read
  TListaXML<TXMLLOGType> Lista() const;
};
using IXMLLOGsType = TXMLLOGsType;

class TXMLLancamentoFinanceiroType : public TXMLView {
 public:
  TXMLLancamentoFinanceiroType() = default;
  explicit TXMLLancamentoFinanceiroType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Atributo("Id"); }  // not read
  std::string Get_Meio() const { return Atributo("Meio"); }  // P Descricao (text)
  std::string Get_Valor() const { return Atributo("Valor"); }  // E Valor, P ValorPagamento (money); added to T Valor, and to T ValorEntrada when AVista
  std::string Get_TipoMeio() const { return Texto("TipoMeio"); }  // the entry's kind; E TipoMeio and P TipoPagamento (code through TEnum.TipoMeioFromStr)
  std::string Get_MultiplasFiliais() const { return Texto("MultiplasFiliais"); }  // P only (boolean): true makes P TipoPagamento tfOutros and P Descricao "Outros"
  std::string Get_PlanoChave() const { return Texto("PlanoChave"); }  // E PlanoChave (text)
  std::string Get_MotivoPrecoChave() const { return Texto("MotivoPrecoChave"); }  // E MotivoPrecoChave (text)
  std::string Get_ConcorrenteChave() const { return Texto("ConcorrenteChave"); }  // E ConcorrenteChave (text)
  std::string Get_ValorDesconto() const { return Texto("ValorDesconto"); }  // E ValorDesconto (money)
  std::string Get_ValorAcrescimo() const { return Texto("ValorAcrescimo"); }  // E ValorAcrescimo (money)
  std::string Get_ValorTroco() const { return Texto("ValorTroco"); }  // E ValorTroco, P ValorTroco (money, never negative); taken from T ValorEntrada when AVista
  std::string Get_ValorSaque() const { return Texto("ValorSaque"); }  // not read
  std::string Get_ValorBonus() const { return Texto("ValorBonus"); }  // not read
  std::string Get_DescontoPromocao() const { return Texto("DescontoPromocao"); }  // not read
  std::string Get_Troco() const { return Texto("Troco"); }  // E Troco, P Troco (boolean)
  std::string Get_AVista() const { return Texto("AVista"); }  // P IndicadorPagamento (boolean: paid on the spot or on term); T ValorEntrada
  std::string Get_CRO() const { return Texto("CRO"); }  // E CRO (integer)
  std::string Get_COO() const { return Texto("COO"); }  // E COO (integer)
  std::string Get_GNF() const { return Texto("GNF"); }  // E GNF (integer)
  std::string Get_CCF() const { return Texto("CCF"); }  // E CCF (integer)
  std::string Get_GRG() const { return Texto("GRG"); }  // E GRG (integer)
  std::string Get_CDC() const { return Texto("CDC"); }  // E CDC (integer)
  std::string Get_Observacao() const { return Texto("Observacao"); }  // E Observacao (text)
  std::string Get_ValorST() const { return Texto("ValorST"); }  // not read
  std::string Get_ValorSTBruto() const { return Texto("ValorSTBruto"); }  // not read
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // E AssinaturaOK (boolean)
  TXMLDetalhamentoType Get_Detalhamento() const;  // the detail of the entry's kind
};
using IXMLLancamentoFinanceiroType = TXMLLancamentoFinanceiroType;

class TXMLLancamentosFinanceirosType : public TXMLView {
 public:
  TXMLLancamentosFinanceirosType() = default;
  explicit TXMLLancamentosFinanceirosType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Qtd() const { return Atributo("Qtd"); }  // not read; the number of LancamentoFinanceiro items is used
  int Count() const { return ContaItens("LancamentoFinanceiro"); }
  TXMLLancamentoFinanceiroType Get_LancamentoFinanceiro(int Index) const;  // one E and one P each, in document order
  TListaXML<TXMLLancamentoFinanceiroType> Lista() const;
};
using IXMLLancamentosFinanceirosType = TXMLLancamentosFinanceirosType;

class TXMLLeituraZType : public TXMLView {
 public:
  TXMLLeituraZType() = default;
  explicit TXMLLeituraZType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Data() const { return Atributo("Data"); }  // Z DataOperacao (date-time); part of the key of Z; dispatch step 6 with CRZ
  std::string Get_CRO() const { return Texto("CRO"); }  // Z CRO (integer); part of the key of Z
  std::string Get_CRZ() const { return Texto("CRZ"); }  // Z CRZ (integer); dispatch step 6 with Data
  std::string Get_CCF() const { return Texto("CCF"); }  // not read
  std::string Get_CDC() const { return Texto("CDC"); }  // not read
  std::string Get_GNF() const { return Texto("GNF"); }  // not read
  std::string Get_GRG() const { return Texto("GRG"); }  // not read
  std::string Get_CFD() const { return Texto("CFD"); }  // not read
  std::string Get_CFC() const { return Texto("CFC"); }  // not read
  std::string Get_NCN() const { return Texto("NCN"); }  // not read
  std::string Get_DataFiscal() const { return Texto("DataFiscal"); }  // not read
  std::string Get_CupomInicial() const { return Texto("CupomInicial"); }  // Z CupomInicial (integer)
  std::string Get_CupomFinal() const { return Texto("CupomFinal"); }  // Z CupomFinal (integer)
  std::string Get_GTInicial() const { return Texto("GTInicial"); }  // Z GTInicial (money)
  std::string Get_GTFinal() const { return Texto("GTFinal"); }  // Z GTFinal (money)
  std::string Get_VendaBruta() const { return Texto("VendaBruta"); }  // not read
  std::string Get_VendaLiquida() const { return Texto("VendaLiquida"); }  // not read
  std::string Get_Descontos() const { return Texto("Descontos"); }  // ValorTotal of the totaliser "DT" (money)
  std::string Get_Cancelamentos() const { return Texto("Cancelamentos"); }  // ValorTotal of the totaliser "C" (money)
  std::string Get_Acrescimos() const { return Texto("Acrescimos"); }  // ValorTotal of the totaliser "AT" (money)
  std::string Get_DescontosISS() const { return Texto("DescontosISS"); }  // not read
  std::string Get_CancelamentosISS() const { return Texto("CancelamentosISS"); }  // not read
  std::string Get_AcrescimosISS() const { return Texto("AcrescimosISS"); }  // not read
  std::string Get_NaoFiscais() const { return Texto("NaoFiscais"); }  // not read
  std::string Get_DescontosOPNF() const { return Texto("DescontosOPNF"); }  // not read
  std::string Get_CancelamentosOPNF() const { return Texto("CancelamentosOPNF"); }  // not read
  std::string Get_AcrescimosOPNF() const { return Texto("AcrescimosOPNF"); }  // not read
  std::string Get_Situacao() const { return Texto("Situacao"); }  // not read
  std::string Get_NotasFiscais() const { return Texto("NotasFiscais"); }  // Z QuantidadeNF (integer)
  std::string Get_Observacao() const { return Texto("Observacao"); }  // Z Observacao
  std::string Get_BytesTotal() const { return Texto("BytesTotal"); }  // not read
  std::string Get_BytesLivres() const { return Texto("BytesLivres"); }  // not read
  std::string Get_UsoDoDisco() const { return Texto("UsoDoDisco"); }  // not read
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
  TXMLDiaTotalizadoresType Get_DiaTotalizadores() const;  // Z Totalizadores (table DiaTotalizadores)
};
using IXMLLeituraZType = TXMLLeituraZType;

class TXMLOSType : public TXMLView {
 public:
  TXMLOSType() = default;
  explicit TXMLOSType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Marca() const { return Texto("Marca"); }  // text; read by issued document and orders; brand of the equipment, free text
  std::string Get_Modelo() const { return Texto("Modelo"); }  // text; read by issued document and orders; model of the equipment
  std::string Get_NumeroDeSerie() const { return Texto("NumeroDeSerie"); }  // text; read by issued document and orders; serial number of the equipment
  std::string Get_Acessorios() const { return Texto("Acessorios"); }  // text; read by issued document and orders; accessories handed in with the equipment
  std::string Get_Solicitacao() const { return Texto("Solicitacao"); }  // text; read by issued document and orders; what the customer asks for
  std::string Get_Solucao() const { return Texto("Solucao"); }  // text; read by issued document and orders; solution given
  std::string Get_Garantia() const { return Texto("Garantia"); }  // boolean; read by issued document and orders; the service is covered by warranty
  std::string Get_PrevisaoDeConclusao() const { return Texto("PrevisaoDeConclusao"); }  // date-time; read by issued document and orders; expected completion
  std::string Get_Situacao() const { return Texto("Situacao"); }  // text; read by issued document; name of the order's situation
  std::string Get_SituacaoChave() const { return Texto("SituacaoChave"); }  // integer; read by orders; code of the order's situation
  std::string Get_NomeClasse1() const { return Texto("NomeClasse1"); }  // text; read by issued document; label of the first classification
  std::string Get_NomeClasse2() const { return Texto("NomeClasse2"); }  // text; read by issued document; label of the second classification
  std::string Get_Classe1() const { return Texto("Classe1"); }  // text; read by issued document; value name of the first classification
  std::string Get_Classe2() const { return Texto("Classe2"); }  // text; read by issued document; value name of the second classification
  std::string Get_Classe1Chave() const { return Texto("Classe1Chave"); }  // integer; read by orders; code of the first classification (the task type)
  std::string Get_Classe2Chave() const { return Texto("Classe2Chave"); }  // integer; read by orders; code of the second classification (the task module)
  std::string Get_Responsavel() const { return Texto("Responsavel"); }  // text; read by issued document; name of the person responsible
  std::string Get_ResponsavelChave() const { return Texto("ResponsavelChave"); }  // key; read by orders; user key of the person responsible
  std::string Get_Prioridade() const { return Texto("Prioridade"); }  // integer; read by orders; priority
  std::string Get_Barras() const { return Texto("Barras"); }  // text; read by issued document; barcode of the service order
};
using IXMLOSType = TXMLOSType;

class TXMLOperacaoType : public TXMLView {
 public:
  TXMLOperacaoType() = default;
  explicit TXMLOperacaoType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Qtd() const { return Atributo("Qtd"); }  // not read
  TXMLAbreCaixaType Get_AbreCaixa() const;  // not read
  TXMLCancelamentoType Get_Cancelamento() const;  // doubling test, dispatch steps 12 and 13 (table Cancelamento)
  TXMLDocEmitidoType Get_DocEmitido() const;  // dispatch steps 1 to 4
  TXMLFechaCaixaType Get_FechaCaixa() const;  // dispatch step 5
  TXMLLeituraZType Get_LeituraZ() const;  // dispatch step 6
  TXMLRecargaTelefoneType Get_RecargaTelefone() const;  // dispatch step 16
  TXMLValeGasType Get_ValeGas() const;  // dispatch step 17
  TXMLValePresenteType Get_ValePresente() const;  // dispatch step 18
  TXMLContaCorrenteType Get_ContaCorrente() const;  // dispatch step 9
  TXMLTEFAdministrativoType Get_TEFAdministrativo() const;  // not read
  TXMLRecebimentosPendenciasType Get_RecebimentosPendencias() const;  // dispatch step 20
  TXMLRecebimentosDeClientesType Get_RecebimentosDeClientes() const;  // dispatch step 8
  TXMLRecebimentoDeTerceiroType Get_RecebimentoDeTerceiro() const;  // dispatch step 15
  TXMLRetiradaDeChequesType Get_RetiradaDeCheques() const;  // dispatch step 14
  TXMLSangriaOuReforcoType Get_SangriaOuReforco() const;  // dispatch step 7
  TXMLTrocaDeSenhaType Get_TrocaDeSenha() const;  // dispatch step 19 (Nova only)
  TXMLReimpressaoType Get_Reimpressao() const;  // not read
  TXMLFormulaType Get_Formula() const;  // dispatch step 21
  TXMLSolicitaCreditoType Get_SolicitaCredito() const;  // dispatch step 22
  TXMLBonusDaTransacaoType Get_BonusDaTransacao() const;  // dispatch step 23
};
using IXMLOperacaoType = TXMLOperacaoType;

class TXMLOutrosMeiosType : public TXMLView {
 public:
  TXMLOutrosMeiosType() = default;
  explicit TXMLOutrosMeiosType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Meio() const { return Atributo("Meio"); }  // DescOutrosMeios (text)
  std::string Get_OutrosMeiosChave() const { return Texto("OutrosMeiosChave"); }  // OutrosMeiosChave (text); not empty selects the kind
  std::string Get_Valor() const { return Texto("Valor"); }  // ValorOutrosMeios (money)
  std::string Get_Documento() const { return Texto("Documento"); }  // DocumentoOutrosMeios (text)
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // AssinaturaOKOutrosMeios (boolean)
};
using IXMLOutrosMeiosType = TXMLOutrosMeiosType;

class TXMLParcelaType : public TXMLView {
 public:
  TXMLParcelaType() = default;
  explicit TXMLParcelaType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Vencimento() const { return Texto("Vencimento"); }  // Vencimento (date-time)
  std::string Get_Valor() const { return Texto("Valor"); }  // Valor (money)
  std::string Get_ValorTaxa() const { return Texto("ValorTaxa"); }  // ValorTaxa (money)
};
using IXMLParcelaType = TXMLParcelaType;

class TXMLParcelaCarneType : public TXMLView {
 public:
  TXMLParcelaCarneType() = default;
  explicit TXMLParcelaCarneType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Atributo("Id"); }  // not read
  std::string Get_Parcela() const { return Atributo("Parcela"); }  // not read
  std::string Get_Vencimento() const { return Texto("Vencimento"); }  // Vencimento (date-time)
  std::string Get_Valor() const { return Texto("Valor"); }  // Valor (money)
  std::string Get_PortadorChave() const { return Texto("PortadorChave"); }  // PortadorChave (text)
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // AssinaturaOk (boolean)
};
using IXMLParcelaCarneType = TXMLParcelaCarneType;

class TXMLParcelasType : public TXMLView {
 public:
  TXMLParcelasType() = default;
  explicit TXMLParcelasType(const TXMLView& pView) : TXMLView(pView) {}
  int Count() const { return ContaItens("Parcela"); }
  TXMLParcelaType Get_Parcela(int Index) const;  // one TParcelaLancamentoFinanceiro each, in document order
  TListaXML<TXMLParcelaType> Lista() const;
};
using IXMLParcelasType = TXMLParcelasType;

class TXMLParticipanteType : public TXMLView {
 public:
  TXMLParticipanteType() = default;
  explicit TXMLParticipanteType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_TipoPessoa() const { return Texto("TipoPessoa"); }  // P TipoPessoa (code by TEnum.TipoParceiroFromInt: 1 TEnumTipoParceiro_Juridica, 2 TEnumTipoParceiro_Entidade, 3 TEnumTipoParceiro_Especial, 4 TEnumTipoParceiro_ME, 5 TEnumTipoParceiro_Filial, any other number TEnumTipoParceiro_Fisica)
  std::string Get_Documento() const { return Texto("Documento"); }  // P Documento (text)
  std::string Get_RazaoSocial() const { return Texto("RazaoSocial"); }  // P RazaoSocial (text)
  std::string Get_NomeFantasia() const { return Texto("NomeFantasia"); }  // P NomeFantasia (text)
  std::string Get_eMail() const { return Texto("eMail"); }  // P eMail (text)
  std::string Get_Nascimento() const { return Texto("Nascimento"); }  // P DatNas (date-time)
  std::string Get_SimplesNacional() const { return Texto("SimplesNacional"); }  // P RegimeTributario (boolean: true rtSimplesNacional, false rtRegimeNormal)
  std::string Get_OptanteMEI() const { return Texto("OptanteMEI"); }  // P OptanteMEI (boolean)
  std::string Get_Contribuinte() const { return Texto("Contribuinte"); }  // P Contribuinte (boolean) when non-empty after trimming; when empty, derives it
  std::string Get_Suframa() const { return Texto("Suframa"); }  // P Sufram (text), unless empty or "0"
  std::string Get_EsferaGoverno() const { return Texto("EsferaGoverno"); }  // P DetalheTipoParceiro (code by TEnum.DetTipoParceiroFromStr: "E" dtpGovernoEst, "F" dtpGovernoFed, "M" dtpGovernoMun, "O" dtpOutros, anything else dtpNulo)
  std::string Get_EntidadeIsenta() const { return Texto("EntidadeIsenta"); }  // P EntidadeIsenta (boolean)
  std::string Get_Sexo() const { return Texto("Sexo"); }  // P CodSex (code by TEnum.SexoFromInt: 1 sxMasculino, 2 sxFeminino, any other number sxNaoConhecido)
  std::string Get_EstadoCivil() const { return Texto("EstadoCivil"); }  // P EstadoCivil (code by TEnum.EstadoCivilFromInt: 1 ecSolteiro, 2 ecCasado, 3 ecViuvo, 4 ecDivorciado, 5 ecUniaoEstavel, 6 ecSeparado, any other number ecIndefinido)
  std::string Get_Documento2() const { return Texto("Documento2"); }  // P Documento2 (text)
  std::string Get_Documento2Orgao() const { return Texto("Documento2Orgao"); }  // P Documento2Orgao (text)
  std::string Get_Documento2Uf() const { return Texto("Documento2Uf"); }  // P Documento2Uf (text)
  std::string Get_Documento2Emissao() const { return Texto("Documento2Emissao"); }  // P Documento2Emissao (date-time)
  std::string Get_Observacao() const { return Texto("Observacao"); }  // P Observ (text, the first 254 characters)
  std::string Get_CelularDDD() const { return Texto("CelularDDD"); }  // P CelularDDD (text)
  std::string Get_Celular() const { return Texto("Celular"); }  // P Celular (text)
  std::string Get_ConsumidorFinal() const { return Texto("ConsumidorFinal"); }  // P Revenda (boolean, negated)
  std::string Get_LocalInclusao() const { return Texto("LocalInclusao"); }  // C Filial (characters 1 to 3) and C NumeroECF (characters 4 to 6)
  std::string Get_FidelizacaoChave() const { return Texto("FidelizacaoChave"); }  // P FidelizacaoChave (integer)
  std::string Get_LimiteCredito() const { return Texto("LimiteCredito"); }  // P ValorLimiteCredito (money)
  std::string Get_CNPJnoSefaz() const { return Texto("CNPJnoSefaz"); }  // P Denegado (code by TEnum.ParceiroDenegadoFromInt: 2 TEnumParceiroDenegado_Sim, 3 TEnumParceiroDenegado_PermiteVendas, any other number TEnumParceiroDenegado_Nao)
  std::string Get_PaisChave() const { return Texto("PaisChave"); }  // P CodigoPais (integer with default 1058)
  std::string Get_IdInclusao() const { return Texto("IdInclusao"); }  // C Chave (integer); also A Chave of each address whose Id is above 0, when non-empty
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLParticipanteType = TXMLParticipanteType;

class TXMLPendenciaType : public TXMLView {
 public:
  TXMLPendenciaType() = default;
  explicit TXMLPendenciaType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Texto("Id"); }  // P Id (64-bit integer)
  std::string Get_FinanceiroOriginalId() const { return Texto("FinanceiroOriginalId"); }  // P FinanceiroOriginalId (64-bit integer)
  std::string Get_TransacaoOriginalId() const { return Texto("TransacaoOriginalId"); }  // P TransacaoOriginalId (64-bit integer)
  std::string Get_Valor() const { return Texto("Valor"); }  // P Valor and P ValorRestante (money)
  std::string Get_Solucao() const { return Texto("Solucao"); }  // P Solucao through SolucaoPendenciaFromStr (another text, empty included, fails)
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLPendenciaType = TXMLPendenciaType;

class TXMLRecargaTelefoneType : public TXMLView {
 public:
  TXMLRecargaTelefoneType() = default;
  explicit TXMLRecargaTelefoneType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Operadora() const { return Texto("Operadora"); }  // not read
  std::string Get_DDD() const { return Texto("DDD"); }  // not read
  std::string Get_Telefone() const { return Texto("Telefone"); }  // not read
  std::string Get_Correspondente() const { return Texto("Correspondente"); }  // CorrespondenteBancarioChave (integer)
  std::string Get_Valor() const { return Texto("Valor"); }  // ValorDocumento and ValorCobrado (money)
  TXMLTEFsType Get_TEFs() const;  // not read
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLRecargaTelefoneType = TXMLRecargaTelefoneType;

class TXMLRecebimentoType : public TXMLView {
 public:
  TXMLRecebimentoType() = default;
  explicit TXMLRecebimentoType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Atributo("Id"); }  // not read
  std::string Get_Documento() const { return Atributo("Documento"); }  // Documento (text)
  std::string Get_Tipo() const { return Texto("Tipo"); }  // the record's kind and TipoStr (text)
  std::string Get_Chave() const { return Texto("Chave"); }  // Chave (text; layout by kind)
  std::string Get_ParcelaOriginal() const { return Texto("ParcelaOriginal"); }  // not read
  std::string Get_ValorOriginal() const { return Texto("ValorOriginal"); }  // ValorOriginal and ValorRestante (money)
  std::string Get_Desconto() const { return Texto("Desconto"); }  // Desconto and DescontoRestante (money)
  std::string Get_Multa() const { return Texto("Multa"); }  // Multa and MultaRestante (money)
  std::string Get_Juros() const { return Texto("Juros"); }  // Juros and JurosRestante (money)
  std::string Get_Abatimento() const { return Texto("Abatimento"); }  // Abatimento and AbatimentoRestante (money)
  std::string Get_Acrescimos() const { return Texto("Acrescimos"); }  // Acrescimos and AcrescimosRestante (money)
  std::string Get_ValorRecebido() const { return Texto("ValorRecebido"); }  // ValorRecebido and ValorRecebidoRestante (money)
  std::string Get_SaldoDevedor() const { return Texto("SaldoDevedor"); }  // SaldoDevedor (money)
  std::string Get_Observacao() const { return Texto("Observacao"); }  // Observacao (text)
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLRecebimentoType = TXMLRecebimentoType;

class TXMLRecebimentoDeTerceiroType : public TXMLView {
 public:
  TXMLRecebimentoDeTerceiroType() = default;
  explicit TXMLRecebimentoDeTerceiroType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Barras() const { return Texto("Barras"); }  // Barras (text: the bill's bar code)
  std::string Get_CorrespondenteBancarioChave() const { return Texto("CorrespondenteBancarioChave"); }  // CorrespondenteBancarioChave (integer)
  std::string Get_Vencimento() const { return Texto("Vencimento"); }  // DataVencimento (date-time)
  std::string Get_ValorDocumento() const { return Texto("ValorDocumento"); }  // ValorDocumento (money)
  std::string Get_ValorDesconto() const { return Texto("ValorDesconto"); }  // ValorDesconto (money)
  std::string Get_Deducoes() const { return Texto("Deducoes"); }  // ValorDeducoes (money)
  std::string Get_JurosMultas() const { return Texto("JurosMultas"); }  // ValorJurosMultas (money)
  std::string Get_Acrescimos() const { return Texto("Acrescimos"); }  // ValorAcrescimos (money)
  std::string Get_ValorCobrado() const { return Texto("ValorCobrado"); }  // ValorCobrado (money)
  std::string Get_Observacao() const { return Texto("Observacao"); }  // Observacao (text)
  TXMLTEFsType Get_TEFs() const;  // not read
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLRecebimentoDeTerceiroType = TXMLRecebimentoDeTerceiroType;

class TXMLRecebimentosDeClientesType : public TXMLView {
 public:
  TXMLRecebimentosDeClientesType() = default;
  explicit TXMLRecebimentosDeClientesType(const TXMLView& pView) : TXMLView(pView) {}
  int Count() const { return ContaItens("Recebimento"); }
  TXMLRecebimentoType Get_Recebimento(int Index) const;  // one TRecebimentoDeCliente each, appended to the result list
  TListaXML<TXMLRecebimentoType> Lista() const;
};
using IXMLRecebimentosDeClientesType = TXMLRecebimentosDeClientesType;

class TXMLRecebimentosPendenciasType : public TXMLView {
 public:
  TXMLRecebimentosPendenciasType() = default;
  explicit TXMLRecebimentosPendenciasType(const TXMLView& pView) : TXMLView(pView) {}
  int Count() const { return ContaItens("Pendencia"); }
  TXMLPendenciaType Get_Pendencia(int Index) const;  // one TPendencia each, in T ListaPendencias (dispatch step 20)
  TListaXML<TXMLPendenciaType> Lista() const;
};
using IXMLRecebimentosPendenciasType = TXMLRecebimentosPendenciasType;

class TXMLRegistroDeAutorizacaoType : public TXMLView {
 public:
  TXMLRegistroDeAutorizacaoType() = default;
  explicit TXMLRegistroDeAutorizacaoType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Atributo("Id"); }  // R IdPOS (64-bit integer)
  std::string Get_SupervisorChave() const { return Texto("SupervisorChave"); }  // the key of R Usuario (text); blank skips the item
  std::string Get_Automatica() const { return Texto("Automatica"); }  // not read
  std::string Get_Tipo() const { return Texto("Tipo"); }  // R TipoPOS (64-bit integer)
  std::string Get_DataHora() const { return Texto("DataHora"); }  // R DataOperacao (date-time)
  std::string Get_Item() const { return Texto("Item"); }  // not read
  std::string Get_Financeiro() const { return Texto("Financeiro"); }  // not read
  std::string Get_Complemento() const { return Texto("Complemento"); }  // R Mensagem when Mensagem is blank (text, "&nbsp;" replaced by a space)
  std::string Get_Mensagem() const { return Texto("Mensagem"); }  // R Mensagem (text, "&nbsp;" replaced by a space)
  std::string Get_ProdutoChave() const { return Texto("ProdutoChave"); }  // the key of R ProdutoServico (text)
  std::string Get_LoteChave() const { return Texto("LoteChave"); }  // not read
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLRegistroDeAutorizacaoType = TXMLRegistroDeAutorizacaoType;

class TXMLReimpressaoType : public TXMLView {
 public:
  TXMLReimpressaoType() = default;
  explicit TXMLReimpressaoType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_TransacaoId() const { return Texto("TransacaoId"); }  // not read
  std::string Get_FinanceiroId() const { return Texto("FinanceiroId"); }  // not read
  std::string Get_eMails() const { return Texto("eMails"); }  // not read
  std::string Get_Acao() const { return Texto("Acao"); }  // not read
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLReimpressaoType = TXMLReimpressaoType;

class TXMLResumoType : public TXMLView {
 public:
  TXMLResumoType() = default;
  explicit TXMLResumoType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Origem() const { return Texto("Origem"); }  // S Origem through CaixaOrigemFromStr (any other text coVenda)
  std::string Get_Serie() const { return Texto("Serie"); }  // S Serie
  std::string Get_Meio() const { return Texto("Meio"); }  // S TipoMeio through TipoMeioFromStr (a text that is no code fails)
  std::string Get_Condicao() const { return Texto("Condicao"); }  // S Condicao
  std::string Get_Codigo() const { return Texto("Codigo"); }  // S Codigo
  std::string Get_Valor() const { return Texto("Valor"); }  // S Valor (money)
};
using IXMLResumoType = TXMLResumoType;

class TXMLResumosType : public TXMLView {
 public:
  TXMLResumosType() = default;
  explicit TXMLResumosType(const TXMLView& pView) : TXMLView(pView) {}
  int Count() const { return ContaItens("Resumo"); }
  TXMLResumoType Get_Resumo(int Index) const;  // one TResumoCaixa each, appended to K Resumo
  TListaXML<TXMLResumoType> Lista() const;
};
using IXMLResumosType = TXMLResumosType;

class TXMLRetiradaDeChequesType : public TXMLView {
 public:
  TXMLRetiradaDeChequesType() = default;
  explicit TXMLRetiradaDeChequesType(const TXMLView& pView) : TXMLView(pView) {}
  int Count() const { return ContaItens("Cheque"); }
  TXMLChequeType Get_Cheque(int Index) const;  // one TCheque each, in document order
  TListaXML<TXMLChequeType> Lista() const;
};
using IXMLRetiradaDeChequesType = TXMLRetiradaDeChequesType;

class TXMLSangriaOuReforcoType : public TXMLView {
 public:
  TXMLSangriaOuReforcoType() = default;
  explicit TXMLSangriaOuReforcoType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Atributo("Id"); }  // the record's key (text; "CHECKOUT:ESCOLHA" gives an empty key)
  std::string Get_Documento() const { return Atributo("Documento"); }  // Documento (text)
  std::string Get_SangriaReforcoChave() const { return Texto("SangriaReforcoChave"); }  // CodigoCaixa (integer)
  std::string Get_Uso() const { return Texto("Uso"); }  // Uso (code by TEnum.UsoCaixaFromInt of the integer; 0 to 2, any other fails)
  std::string Get_Valor() const { return Texto("Valor"); }  // Valor (money)
  std::string Get_ValorOriginal() const { return Texto("ValorOriginal"); }  // ValorOriginal (money)
  std::string Get_Identificacao() const { return Texto("Identificacao"); }  // Identificacao (text)
  std::string Get_Historico() const { return Texto("Historico"); }  // Historico (text)
  std::string Get_OffLine() const { return Texto("OffLine"); }  // OffLine (boolean)
  std::string Get_MoedaChave() const { return Texto("MoedaChave"); }  // MoedaChave (integer)
  std::string Get_Identificada() const { return Texto("Identificada"); }  // Identificada (boolean)
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLSangriaOuReforcoType = TXMLSangriaOuReforcoType;

class TXMLSolicitaCreditoType : public TXMLView {
 public:
  TXMLSolicitaCreditoType() = default;
  explicit TXMLSolicitaCreditoType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Texto("Id"); }  // Id (64-bit integer)
  std::string Get_Documento() const { return Texto("Documento"); }  // Documento of the request's partner when its trimmed text is not empty (text, untrimmed)
  std::string Get_ValorSolicitado() const { return Texto("ValorSolicitado"); }  // ValorSolicitado (money)
  std::string Get_Observacao() const { return Texto("Observacao"); }  // Observacao (text)
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLSolicitaCreditoType = TXMLSolicitaCreditoType;

class TXMLTEFType : public TXMLView {
 public:
  TXMLTEFType() = default;
  explicit TXMLTEFType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Bandeira() const { return Atributo("Bandeira"); }  // P BandeiraCartao (TEnum.BandeiraCartaoFromStr of the upper-cased text)
  std::string Get_Autorizacao() const { return Texto("Autorizacao"); }  // E AutorizacaoTEF; P AutorizacaoCartao (text)
  std::string Get_DataHora() const { return Texto("DataHora"); }  // E DataHoraTEF (date-time)
  std::string Get_Lote() const { return Texto("Lote"); }  // E LoteTEF (64-bit integer)
  std::string Get_NSU() const { return Texto("NSU"); }  // E NSUTEF (text)
  std::string Get_Valor() const { return Texto("Valor"); }  // E ValorTEF (money)
  std::string Get_Saque() const { return Texto("Saque"); }  // E SaqueTEF (money)
  std::string Get_Premio() const { return Texto("Premio"); }  // E PremioTEF (money)
  std::string Get_Situacao() const { return Texto("Situacao"); }  // E SituacaoTEF (text)
  std::string Get_CartaoChave() const { return Texto("CartaoChave"); }  // E CartaoChaveTEF (text, "0" for the choice "ESCOLHA"); not empty selects the kind and lets the card data into P
  std::string Get_PortadorChave() const { return Texto("PortadorChave"); }  // E PortadorChave (text)
  std::string Get_Modalidade() const { return Texto("Modalidade"); }  // E ModalidadeTEF (text)
  std::string Get_DocumentoCredenciadora() const { return Texto("DocumentoCredenciadora"); }  // P CNPJCredenciadoraCartao (text)
  std::string Get_CodigoCredenciadora() const { return Texto("CodigoCredenciadora"); }  // P CodigoCredenciadoraCartao (text)
  TXMLParcelasType Get_Parcelas() const;  // E Parcelas, one row per Parcela
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // E AssinaturaOKTEF (boolean)
};
using IXMLTEFType = TXMLTEFType;

class TXMLTEFAdministrativoType : public TXMLView {
 public:
  TXMLTEFAdministrativoType() = default;
  explicit TXMLTEFAdministrativoType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Qtd() const { return Atributo("Qtd"); }  // not read
  TXMLTEFType Get_TEF() const;  // not read
};
using IXMLTEFAdministrativoType = TXMLTEFAdministrativoType;

class TXMLTEFsType : public TXMLView {
 public:
  TXMLTEFsType() = default;
  explicit TXMLTEFsType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Qtd() const { return Atributo("Qtd"); }  // not read
  TXMLTEFType Get_TEF() const;  // not read; the view reaches the first TEF child only
};
using IXMLTEFsType = TXMLTEFsType;

class TXMLTituloType : public TXMLView {
 public:
  TXMLTituloType() = default;
  explicit TXMLTituloType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Atributo("Id"); }  // not read
  std::string Get_Parcela() const { return Atributo("Parcela"); }  // not read
  std::string Get_Vencimento() const { return Texto("Vencimento"); }  // Vencimento (date-time)
  std::string Get_Valor() const { return Texto("Valor"); }  // Valor (money)
  std::string Get_NossoNumero() const { return Texto("NossoNumero"); }  // NossoNumero (text)
  std::string Get_PortadorChave() const { return Texto("PortadorChave"); }  // PortadorChave (text)
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // AssinaturaOk (boolean)
};
using IXMLTituloType = TXMLTituloType;

class TXMLTitulosType : public TXMLView {
 public:
  TXMLTitulosType() = default;
  explicit TXMLTitulosType(const TXMLView& pView) : TXMLView(pView) {}
  int Count() const { return ContaItens("Titulo"); }
  TXMLTituloType Get_Titulo(int Index) const;  // one row of Titulos each, in document order
  TListaXML<TXMLTituloType> Lista() const;
};
using IXMLTitulosType = TXMLTitulosType;

class TXMLTotalizadorType : public TXMLView {
 public:
  TXMLTotalizadorType() = default;
  explicit TXMLTotalizadorType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Tipo() const { return Texto("Tipo"); }  // Y Tipo; "T" (a taxed rate) reads Valor as the base
  std::string Get_Aliquota() const { return Texto("Aliquota"); }  // Y Aliquota (money, the rate in percent)
  std::string Get_Posicao() const { return Texto("Posicao"); }  // Y OrdemAliquota (integer)
  std::string Get_Valor() const { return Texto("Valor"); }  // "T": Y ValorBase, and Y ValorTotal the rate's share cut to cents; others: Y ValorTotal (money)
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLTotalizadorType = TXMLTotalizadorType;

class TXMLTransacaoType : public TXMLView {
 public:
  TXMLTransacaoType() = default;
  explicit TXMLTransacaoType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Atributo("Id"); }  // T key (text) and T Id (64-bit integer)
  std::string Get_Instalacao() const { return Atributo("Instalacao"); }  // T NumeroInstalacao (integer)
  std::string Get_COO() const { return Atributo("COO"); }  // T COO (integer)
  std::string Get_Valor() const { return Atributo("Valor"); }  // T ValorOriginal (money)
  std::string Get_Conteudo() const { return Atributo("Conteudo"); }  // not read
  std::string Get_IdNoServidor() const { return Texto("IdNoServidor"); }  // T IdNoServidor (64-bit integer)
  std::string Get_IdAnterior() const { return Texto("IdAnterior"); }  // T IdAnterior (integer)
  std::string Get_VinculoId() const { return Texto("VinculoId"); }  // not read
  std::string Get_VersaoSistema() const { return Texto("VersaoSistema"); }  // T VersaoSistema (the text before ".r") and T Release (the integer after it);
  std::string Get_VersaoBase() const { return Texto("VersaoBase"); }  // T VersaoBancoDados (integer)
  std::string Get_EcfAtivo() const { return Texto("EcfAtivo"); }  // T EcfAtivo (boolean)
  std::string Get_CRO() const { return Texto("CRO"); }  // T CRO (integer)
  std::string Get_GNF() const { return Texto("GNF"); }  // T GNF (integer)
  std::string Get_CCF() const { return Texto("CCF"); }  // T CCF (integer)
  std::string Get_GRG() const { return Texto("GRG"); }  // T GRG (integer)
  std::string Get_CDC() const { return Texto("CDC"); }  // T CDC (integer)
  std::string Get_Inicio() const { return Texto("Inicio"); }  // T Inicio (date-time)
  std::string Get_Fim() const { return Texto("Fim"); }  // T Fim (date-time); also P DataOperacao when the participant is filled
  std::string Get_CaixaId() const { return Texto("CaixaId"); }  // T CaixaId (integer)
  std::string Get_DataFiscal() const { return Texto("DataFiscal"); }  // T DataFiscal (date-time)
  std::string Get_PortadorChave() const { return Texto("PortadorChave"); }  // T PortadorChave (text)
  std::string Get_UniNegChave() const { return Texto("UniNegChave"); }  // T UnidadeDeNegociosChave (text)
  std::string Get_UsuarioChave() const { return Texto("UsuarioChave"); }  // the key of T Usuario, a new TUsuario (text)
  std::string Get_ParticipanteChave() const { return Texto("ParticipanteChave"); }  // the key of P, a new TParceiro (text)
  std::string Get_ParticipanteId() const { return Texto("ParticipanteId"); }  // A Chave of each address whose Id is above 0, when the participant's IdInclusao is empty (integer)
  std::string Get_Tipo() const { return Texto("Tipo"); }  // T Tipo (code: the integer code through TEnum.TipoTransacaoFromInt; lists the codes it dispatches)
  std::string Get_Situacao() const { return Texto("Situacao"); }  // T Situacao (text); "C" closes the detail gate for most types
  std::string Get_MotivoFechamento() const { return Texto("MotivoFechamento"); }  // T MotivoFechamento (integer)
  std::string Get_Observacao() const { return Texto("Observacao"); }  // T Observacao (text)
  std::string Get_Erro() const { return Texto("Erro"); }  // not read
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // T AssinaturaOk (boolean)
  TXMLParticipanteType Get_Participante() const;  // P (table Participante)
  TXMLBloqueiosType Get_Bloqueios() const;  // T ListaBloqueios (table Bloqueios)
  TXMLEnderecosType Get_Enderecos() const;  // P EnderecoList (table Enderecos)
  TXMLOperacaoType Get_Operacao() const;  // the records of the transaction's kind (table Operacao)
  TXMLCuponsDescontoType Get_CuponsDesconto() const;  // T ListaCuponsDeDesconto, replaced when it has items (table CuponsDesconto)
  TXMLLancamentosFinanceirosType Get_LancamentosFinanceiros() const;  // T LancamentosFinanceiros and T ListaPagamentos (table LancamentosFinanceiros)
  TXMLAutorizacoesType Get_Autorizacoes() const;  // T ListaAutorizacoes; its elements are in
  TXMLLOGsType Get_LOGs() const;  // not read; its elements are in
};
using IXMLTransacaoType = TXMLTransacaoType;

class TXMLTransacoesType : public TXMLView {
 public:
  TXMLTransacoesType() = default;
  explicit TXMLTransacoesType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_xmlns() const { return Atributo("xmlns"); }  // not read (the default namespace declaration)
  std::string Get_Empresa() const { return Atributo("Empresa"); }  // not read
  std::string Get_Filial() const { return Atributo("Filial"); }  // T Filial of every transaction (text)
  std::string Get_ECF() const { return Atributo("ECF"); }  // T NumeroECF of every transaction (text)
  std::string Get_Qtd() const { return Atributo("Qtd"); }  // not read
  std::string Get_GeradoEm() const { return Texto("GeradoEm"); }  // not read
  std::string Get_GeradoPor() const { return Texto("GeradoPor"); }  // not read
  std::string Get_NivelDeLOG() const { return Texto("NivelDeLOG"); }  // not read
  std::string Get_Laboratorio() const { return Texto("Laboratorio"); }  // T Laboratorio of every transaction (boolean)
  std::string Get_ErroDeAmbiente() const { return Texto("ErroDeAmbiente"); }  // not read
  std::string Get_Assinatura() const { return Texto("Assinatura"); }  // not read
  int Count() const { return ContaItens("Transacao"); }
  TXMLTransacaoType Get_Transacao(int Index) const;  // one transaction each
  TListaXML<TXMLTransacaoType> Lista() const;
};
using IXMLTransacoesType = TXMLTransacoesType;

class TXMLTrocaDeSenhaType : public TXMLView {
 public:
  TXMLTrocaDeSenhaType() = default;
  explicit TXMLTrocaDeSenhaType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Atual() const { return Texto("Atual"); }  // not read (the current password; masked in the failure log)
  std::string Get_Nova() const { return Texto("Nova"); }  // Senha of the transaction's Usuario (text; masked in the failure log)
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLTrocaDeSenhaType = TXMLTrocaDeSenhaType;

class TXMLValeGasType : public TXMLView {
 public:
  TXMLValeGasType() = default;
  explicit TXMLValeGasType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Operadora() const { return Texto("Operadora"); }  // not read
  std::string Get_Correspondente() const { return Texto("Correspondente"); }  // CorrespondenteBancarioChave (integer)
  std::string Get_Produto() const { return Texto("Produto"); }  // not read
  std::string Get_Numero() const { return Texto("Numero"); }  // not read
  std::string Get_Valor() const { return Texto("Valor"); }  // ValorDocumento and ValorCobrado (money)
  TXMLTEFsType Get_TEFs() const;  // not read
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLValeGasType = TXMLValeGasType;

class TXMLValePresenteType : public TXMLView {
 public:
  TXMLValePresenteType() = default;
  explicit TXMLValePresenteType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Correspondente() const { return Texto("Correspondente"); }  // CorrespondenteBancarioChave (integer)
  std::string Get_Valor() const { return Texto("Valor"); }  // ValorDocumento and ValorCobrado (money)
  TXMLTEFsType Get_TEFs() const;  // not read
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLValePresenteType = TXMLValePresenteType;

// The accessors that answer another view, once every view is complete.
inline TXMLRegistroDeAutorizacaoType TXMLAutorizacoesType::Get_RegistroDeAutorizacao(int Index) const { return TXMLRegistroDeAutorizacaoType(Item("RegistroDeAutorizacao", Index)); }
inline TListaXML<TXMLRegistroDeAutorizacaoType> TXMLAutorizacoesType::Lista() const { return TListaXML<TXMLRegistroDeAutorizacaoType>(*this, "RegistroDeAutorizacao"); }
inline TXMLBloqueioType TXMLBloqueiosType::Get_Bloqueio(int Index) const { return TXMLBloqueioType(Item("Bloqueio", Index)); }
inline TListaXML<TXMLBloqueioType> TXMLBloqueiosType::Lista() const { return TListaXML<TXMLBloqueioType>(*this, "Bloqueio"); }
inline TXMLBonusType TXMLBonusDaTransacaoType::Get_Bonus(int Index) const { return TXMLBonusType(Item("Bonus", Index)); }
inline TListaXML<TXMLBonusType> TXMLBonusDaTransacaoType::Lista() const { return TListaXML<TXMLBonusType>(*this, "Bonus"); }
inline TXMLContagemType TXMLCaixaContagensType::Get_Contagem(int Index) const { return TXMLContagemType(Item("Contagem", Index)); }
inline TListaXML<TXMLContagemType> TXMLCaixaContagensType::Lista() const { return TListaXML<TXMLContagemType>(*this, "Contagem"); }
inline TXMLPendenciaType TXMLCaixaPendenciasType::Get_Pendencia(int Index) const { return TXMLPendenciaType(Item("Pendencia", Index)); }
inline TListaXML<TXMLPendenciaType> TXMLCaixaPendenciasType::Lista() const { return TListaXML<TXMLPendenciaType>(*this, "Pendencia"); }
inline TXMLCancelamentoDevolucaoPendenciasType TXMLCancelamentoType::Get_CancelamentoDevolucaoPendencias() const { return TXMLCancelamentoDevolucaoPendenciasType(Elemento("CancelamentoDevolucaoPendencias")); }
inline TXMLCancelamentoDevolucaoBloqueiosType TXMLCancelamentoType::Get_CancelamentoDevolucaoBloqueios() const { return TXMLCancelamentoDevolucaoBloqueiosType(Elemento("CancelamentoDevolucaoBloqueios")); }
inline TXMLCancelamentoDevolucaoItensType TXMLCancelamentoType::Get_CancelamentoDevolucaoItens() const { return TXMLCancelamentoDevolucaoItensType(Elemento("CancelamentoDevolucaoItens")); }
inline TXMLFreteType TXMLCancelamentoType::Get_Frete() const { return TXMLFreteType(Elemento("Frete")); }
inline TXMLBloqueioType TXMLCancelamentoDevolucaoBloqueiosType::Get_Bloqueio(int Index) const { return TXMLBloqueioType(Item("Bloqueio", Index)); }
inline TListaXML<TXMLBloqueioType> TXMLCancelamentoDevolucaoBloqueiosType::Lista() const { return TListaXML<TXMLBloqueioType>(*this, "Bloqueio"); }
inline TXMLCancelamentoDevolucaoItemType TXMLCancelamentoDevolucaoItensType::Get_CancelamentoDevolucaoItem(int Index) const { return TXMLCancelamentoDevolucaoItemType(Item("CancelamentoDevolucaoItem", Index)); }
inline TListaXML<TXMLCancelamentoDevolucaoItemType> TXMLCancelamentoDevolucaoItensType::Lista() const { return TListaXML<TXMLCancelamentoDevolucaoItemType>(*this, "CancelamentoDevolucaoItem"); }
inline TXMLPendenciaType TXMLCancelamentoDevolucaoPendenciasType::Get_Pendencia(int Index) const { return TXMLPendenciaType(Item("Pendencia", Index)); }
inline TListaXML<TXMLPendenciaType> TXMLCancelamentoDevolucaoPendenciasType::Lista() const { return TListaXML<TXMLPendenciaType>(*this, "Pendencia"); }
inline TXMLParcelaCarneType TXMLCarneType::Get_ParcelaCarne(int Index) const { return TXMLParcelaCarneType(Item("ParcelaCarne", Index)); }
inline TListaXML<TXMLParcelaCarneType> TXMLCarneType::Lista() const { return TListaXML<TXMLParcelaCarneType>(*this, "ParcelaCarne"); }
inline TXMLParcelasType TXMLCartaoManualType::Get_Parcelas() const { return TXMLParcelasType(Elemento("Parcelas")); }
inline TXMLChequeType TXMLChequesType::Get_Cheque(int Index) const { return TXMLChequeType(Item("Cheque", Index)); }
inline TListaXML<TXMLChequeType> TXMLChequesType::Lista() const { return TListaXML<TXMLChequeType>(*this, "Cheque"); }
inline TXMLBonusType TXMLContaCorrenteType::Get_Bonus() const { return TXMLBonusType(Elemento("Bonus")); }
inline TXMLCupomDescontoType TXMLCuponsDescontoType::Get_CupomDesconto(int Index) const { return TXMLCupomDescontoType(Item("CupomDesconto", Index)); }
inline TListaXML<TXMLCupomDescontoType> TXMLCuponsDescontoType::Lista() const { return TListaXML<TXMLCupomDescontoType>(*this, "CupomDesconto"); }
inline TXMLCambioType TXMLDetalhamentoType::Get_Cambio() const { return TXMLCambioType(Elemento("Cambio")); }
inline TXMLCartaoManualType TXMLDetalhamentoType::Get_CartaoManual() const { return TXMLCartaoManualType(Elemento("CartaoManual")); }
inline TXMLCarneType TXMLDetalhamentoType::Get_Carne() const { return TXMLCarneType(Elemento("Carne")); }
inline TXMLContaCorrenteType TXMLDetalhamentoType::Get_ContaCorrente() const { return TXMLContaCorrenteType(Elemento("ContaCorrente")); }
inline TXMLChequesType TXMLDetalhamentoType::Get_Cheques() const { return TXMLChequesType(Elemento("Cheques")); }
inline TXMLOutrosMeiosType TXMLDetalhamentoType::Get_OutrosMeios() const { return TXMLOutrosMeiosType(Elemento("OutrosMeios")); }
inline TXMLTEFType TXMLDetalhamentoType::Get_TEF() const { return TXMLTEFType(Elemento("TEF")); }
inline TXMLTitulosType TXMLDetalhamentoType::Get_Titulos() const { return TXMLTitulosType(Elemento("Titulos")); }
inline TXMLTotalizadorType TXMLDiaTotalizadoresType::Get_Totalizador(int Index) const { return TXMLTotalizadorType(Item("Totalizador", Index)); }
inline TListaXML<TXMLTotalizadorType> TXMLDiaTotalizadoresType::Lista() const { return TListaXML<TXMLTotalizadorType>(*this, "Totalizador"); }
inline TXMLFreteType TXMLDocEmitidoType::Get_Frete() const { return TXMLFreteType(Elemento("Frete")); }
inline TXMLEmitenteType TXMLDocEmitidoType::Get_Emitente() const { return TXMLEmitenteType(Elemento("Emitente")); }
inline TXMLDestinatarioType TXMLDocEmitidoType::Get_Destinatario() const { return TXMLDestinatarioType(Elemento("Destinatario")); }
inline TXMLEntregaType TXMLDocEmitidoType::Get_Entrega() const { return TXMLEntregaType(Elemento("Entrega")); }
inline TXMLOSType TXMLDocEmitidoType::Get_OS() const { return TXMLOSType(Elemento("OS")); }
inline TXMLDocsReferenciadosType TXMLDocEmitidoType::Get_DocsReferenciados() const { return TXMLDocsReferenciadosType(Elemento("DocsReferenciados")); }
inline TXMLDocEmitidoBloqueiosType TXMLDocEmitidoType::Get_DocEmitidoBloqueios() const { return TXMLDocEmitidoBloqueiosType(Elemento("DocEmitidoBloqueios")); }
inline TXMLDocEmitidoItensType TXMLDocEmitidoType::Get_DocEmitidoItens() const { return TXMLDocEmitidoItensType(Elemento("DocEmitidoItens")); }
inline TXMLDocEmitidoComissoesType TXMLDocEmitidoType::Get_DocEmitidoComissoes() const { return TXMLDocEmitidoComissoesType(Elemento("DocEmitidoComissoes")); }
inline TXMLBloqueioType TXMLDocEmitidoBloqueiosType::Get_Bloqueio(int Index) const { return TXMLBloqueioType(Item("Bloqueio", Index)); }
inline TListaXML<TXMLBloqueioType> TXMLDocEmitidoBloqueiosType::Lista() const { return TListaXML<TXMLBloqueioType>(*this, "Bloqueio"); }
inline TXMLComissaoType TXMLDocEmitidoComissoesType::Get_Comissao(int Index) const { return TXMLComissaoType(Item("Comissao", Index)); }
inline TListaXML<TXMLComissaoType> TXMLDocEmitidoComissoesType::Lista() const { return TListaXML<TXMLComissaoType>(*this, "Comissao"); }
inline TXMLItensCampanhaType TXMLDocEmitidoItemType::Get_ItensCampanha() const { return TXMLItensCampanhaType(Elemento("ItensCampanha")); }
inline TXMLDocEmitidoItemType TXMLDocEmitidoItensType::Get_DocEmitidoItem(int Index) const { return TXMLDocEmitidoItemType(Item("DocEmitidoItem", Index)); }
inline TListaXML<TXMLDocEmitidoItemType> TXMLDocEmitidoItensType::Lista() const { return TListaXML<TXMLDocEmitidoItemType>(*this, "DocEmitidoItem"); }
inline TXMLDocReferenciadoType TXMLDocsReferenciadosType::Get_DocReferenciado(int Index) const { return TXMLDocReferenciadoType(Item("DocReferenciado", Index)); }
inline TListaXML<TXMLDocReferenciadoType> TXMLDocsReferenciadosType::Lista() const { return TListaXML<TXMLDocReferenciadoType>(*this, "DocReferenciado"); }
inline TXMLEnderecoType TXMLEnderecosType::Get_Endereco(int Index) const { return TXMLEnderecoType(Item("Endereco", Index)); }
inline TListaXML<TXMLEnderecoType> TXMLEnderecosType::Lista() const { return TListaXML<TXMLEnderecoType>(*this, "Endereco"); }
inline TXMLAberturaType TXMLFechaCaixaType::Get_Abertura() const { return TXMLAberturaType(Elemento("Abertura")); }
inline TXMLResumosType TXMLFechaCaixaType::Get_Resumos() const { return TXMLResumosType(Elemento("Resumos")); }
inline TXMLCaixaPendenciasType TXMLFechaCaixaType::Get_CaixaPendencias() const { return TXMLCaixaPendenciasType(Elemento("CaixaPendencias")); }
inline TXMLCaixaContagensType TXMLFechaCaixaType::Get_CaixaContagens() const { return TXMLCaixaContagensType(Elemento("CaixaContagens")); }
inline TXMLItensCampanhaItemType TXMLItensCampanhaType::Get_ItensCampanhaItem(int Index) const { return TXMLItensCampanhaItemType(Item("ItensCampanhaItem", Index)); }
inline TListaXML<TXMLItensCampanhaItemType> TXMLItensCampanhaType::Lista() const { return TListaXML<TXMLItensCampanhaItemType>(*this, "ItensCampanhaItem"); }
inline TXMLOperacaoType TXMLLOGType::Get_Operacao() const { return TXMLOperacaoType(Elemento("Operacao")); }
inline TXMLLOGType TXMLLOGsType::Get_LOG(int Index) const { return TXMLLOGType(Item("LOG", Index)); }
inline TListaXML<TXMLLOGType> TXMLLOGsType::Lista() const { return TListaXML<TXMLLOGType>(*this, "LOG"); }
inline TXMLDetalhamentoType TXMLLancamentoFinanceiroType::Get_Detalhamento() const { return TXMLDetalhamentoType(Elemento("Detalhamento")); }
inline TXMLLancamentoFinanceiroType TXMLLancamentosFinanceirosType::Get_LancamentoFinanceiro(int Index) const { return TXMLLancamentoFinanceiroType(Item("LancamentoFinanceiro", Index)); }
inline TListaXML<TXMLLancamentoFinanceiroType> TXMLLancamentosFinanceirosType::Lista() const { return TListaXML<TXMLLancamentoFinanceiroType>(*this, "LancamentoFinanceiro"); }
inline TXMLDiaTotalizadoresType TXMLLeituraZType::Get_DiaTotalizadores() const { return TXMLDiaTotalizadoresType(Elemento("DiaTotalizadores")); }
inline TXMLAbreCaixaType TXMLOperacaoType::Get_AbreCaixa() const { return TXMLAbreCaixaType(Elemento("AbreCaixa")); }
inline TXMLCancelamentoType TXMLOperacaoType::Get_Cancelamento() const { return TXMLCancelamentoType(Elemento("Cancelamento")); }
inline TXMLDocEmitidoType TXMLOperacaoType::Get_DocEmitido() const { return TXMLDocEmitidoType(Elemento("DocEmitido")); }
inline TXMLFechaCaixaType TXMLOperacaoType::Get_FechaCaixa() const { return TXMLFechaCaixaType(Elemento("FechaCaixa")); }
inline TXMLLeituraZType TXMLOperacaoType::Get_LeituraZ() const { return TXMLLeituraZType(Elemento("LeituraZ")); }
inline TXMLRecargaTelefoneType TXMLOperacaoType::Get_RecargaTelefone() const { return TXMLRecargaTelefoneType(Elemento("RecargaTelefone")); }
inline TXMLValeGasType TXMLOperacaoType::Get_ValeGas() const { return TXMLValeGasType(Elemento("ValeGas")); }
inline TXMLValePresenteType TXMLOperacaoType::Get_ValePresente() const { return TXMLValePresenteType(Elemento("ValePresente")); }
inline TXMLContaCorrenteType TXMLOperacaoType::Get_ContaCorrente() const { return TXMLContaCorrenteType(Elemento("ContaCorrente")); }
inline TXMLTEFAdministrativoType TXMLOperacaoType::Get_TEFAdministrativo() const { return TXMLTEFAdministrativoType(Elemento("TEFAdministrativo")); }
inline TXMLRecebimentosPendenciasType TXMLOperacaoType::Get_RecebimentosPendencias() const { return TXMLRecebimentosPendenciasType(Elemento("RecebimentosPendencias")); }
inline TXMLRecebimentosDeClientesType TXMLOperacaoType::Get_RecebimentosDeClientes() const { return TXMLRecebimentosDeClientesType(Elemento("RecebimentosDeClientes")); }
inline TXMLRecebimentoDeTerceiroType TXMLOperacaoType::Get_RecebimentoDeTerceiro() const { return TXMLRecebimentoDeTerceiroType(Elemento("RecebimentoDeTerceiro")); }
inline TXMLRetiradaDeChequesType TXMLOperacaoType::Get_RetiradaDeCheques() const { return TXMLRetiradaDeChequesType(Elemento("RetiradaDeCheques")); }
inline TXMLSangriaOuReforcoType TXMLOperacaoType::Get_SangriaOuReforco() const { return TXMLSangriaOuReforcoType(Elemento("SangriaOuReforco")); }
inline TXMLTrocaDeSenhaType TXMLOperacaoType::Get_TrocaDeSenha() const { return TXMLTrocaDeSenhaType(Elemento("TrocaDeSenha")); }
inline TXMLReimpressaoType TXMLOperacaoType::Get_Reimpressao() const { return TXMLReimpressaoType(Elemento("Reimpressao")); }
inline TXMLFormulaType TXMLOperacaoType::Get_Formula() const { return TXMLFormulaType(Elemento("Formula")); }
inline TXMLSolicitaCreditoType TXMLOperacaoType::Get_SolicitaCredito() const { return TXMLSolicitaCreditoType(Elemento("SolicitaCredito")); }
inline TXMLBonusDaTransacaoType TXMLOperacaoType::Get_BonusDaTransacao() const { return TXMLBonusDaTransacaoType(Elemento("BonusDaTransacao")); }
inline TXMLParcelaType TXMLParcelasType::Get_Parcela(int Index) const { return TXMLParcelaType(Item("Parcela", Index)); }
inline TListaXML<TXMLParcelaType> TXMLParcelasType::Lista() const { return TListaXML<TXMLParcelaType>(*this, "Parcela"); }
inline TXMLTEFsType TXMLRecargaTelefoneType::Get_TEFs() const { return TXMLTEFsType(Elemento("TEFs")); }
inline TXMLTEFsType TXMLRecebimentoDeTerceiroType::Get_TEFs() const { return TXMLTEFsType(Elemento("TEFs")); }
inline TXMLRecebimentoType TXMLRecebimentosDeClientesType::Get_Recebimento(int Index) const { return TXMLRecebimentoType(Item("Recebimento", Index)); }
inline TListaXML<TXMLRecebimentoType> TXMLRecebimentosDeClientesType::Lista() const { return TListaXML<TXMLRecebimentoType>(*this, "Recebimento"); }
inline TXMLPendenciaType TXMLRecebimentosPendenciasType::Get_Pendencia(int Index) const { return TXMLPendenciaType(Item("Pendencia", Index)); }
inline TListaXML<TXMLPendenciaType> TXMLRecebimentosPendenciasType::Lista() const { return TListaXML<TXMLPendenciaType>(*this, "Pendencia"); }
inline TXMLResumoType TXMLResumosType::Get_Resumo(int Index) const { return TXMLResumoType(Item("Resumo", Index)); }
inline TListaXML<TXMLResumoType> TXMLResumosType::Lista() const { return TListaXML<TXMLResumoType>(*this, "Resumo"); }
inline TXMLChequeType TXMLRetiradaDeChequesType::Get_Cheque(int Index) const { return TXMLChequeType(Item("Cheque", Index)); }
inline TListaXML<TXMLChequeType> TXMLRetiradaDeChequesType::Lista() const { return TListaXML<TXMLChequeType>(*this, "Cheque"); }
inline TXMLParcelasType TXMLTEFType::Get_Parcelas() const { return TXMLParcelasType(Elemento("Parcelas")); }
inline TXMLTEFType TXMLTEFAdministrativoType::Get_TEF() const { return TXMLTEFType(Elemento("TEF")); }
inline TXMLTEFType TXMLTEFsType::Get_TEF() const { return TXMLTEFType(Elemento("TEF")); }
inline TXMLTituloType TXMLTitulosType::Get_Titulo(int Index) const { return TXMLTituloType(Item("Titulo", Index)); }
inline TListaXML<TXMLTituloType> TXMLTitulosType::Lista() const { return TListaXML<TXMLTituloType>(*this, "Titulo"); }
inline TXMLParticipanteType TXMLTransacaoType::Get_Participante() const { return TXMLParticipanteType(Elemento("Participante")); }
inline TXMLBloqueiosType TXMLTransacaoType::Get_Bloqueios() const { return TXMLBloqueiosType(Elemento("Bloqueios")); }
inline TXMLEnderecosType TXMLTransacaoType::Get_Enderecos() const { return TXMLEnderecosType(Elemento("Enderecos")); }
inline TXMLOperacaoType TXMLTransacaoType::Get_Operacao() const { return TXMLOperacaoType(Elemento("Operacao")); }
inline TXMLCuponsDescontoType TXMLTransacaoType::Get_CuponsDesconto() const { return TXMLCuponsDescontoType(Elemento("CuponsDesconto")); }
inline TXMLLancamentosFinanceirosType TXMLTransacaoType::Get_LancamentosFinanceiros() const { return TXMLLancamentosFinanceirosType(Elemento("LancamentosFinanceiros")); }
inline TXMLAutorizacoesType TXMLTransacaoType::Get_Autorizacoes() const { return TXMLAutorizacoesType(Elemento("Autorizacoes")); }
inline TXMLLOGsType TXMLTransacaoType::Get_LOGs() const { return TXMLLOGsType(Elemento("LOGs")); }
inline TXMLTransacaoType TXMLTransacoesType::Get_Transacao(int Index) const { return TXMLTransacaoType(Item("Transacao", Index)); }
inline TListaXML<TXMLTransacaoType> TXMLTransacoesType::Lista() const { return TListaXML<TXMLTransacaoType>(*this, "Transacao"); }
inline TXMLTEFsType TXMLValeGasType::Get_TEFs() const { return TXMLTEFsType(Elemento("TEFs")); }
inline TXMLTEFsType TXMLValePresenteType::Get_TEFs() const { return TXMLTEFsType(Elemento("TEFs")); }

}  // namespace vx::transactions
