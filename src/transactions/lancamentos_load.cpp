/*
 * Reads one list of payment entries twice and hands the transaction two results: typed payment
 * entries and the payments for the note. LeLancamentosFinanceiros drives both passes over the same
 * element. In the first, CriaPeloTipo picks the record class of each entry, a Cria method fills
 * the details, and newLancamentosFinanceiros adds the fields common to all kinds. The second
 * builds flat payments and adds to the transaction's Valor and ValorEntrada as it goes, so it runs
 * after the first, which raises on an unrecognised kind or a negative change before the totals
 * move.
 */
#include "transactions/lancamentos_load.h"

#include <string>

#include "core/functions.h"
#include "enums/t_enum.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "transactions/docemitido_conversoes.h"

namespace vx::transactions {

using domain::TLancamentoFinanceiro;
using domain::TPagamento;
using enums::TEnum;
using platform::Currency;

namespace {

// The change given back. A negative one would lower the note's change total below zero
// and make the down payment larger than what was handed over, so the entry is refused.
Currency Troco(const std::string& pTexto) {
  const Currency troco = Moeda(pTexto);
  // Zero passes, so an entry without change is accepted. Both passes read the change through here
  // and therefore refuse the same entries.
  if (troco < Currency()) throw platform::Exception("Valor de troco negativo (" + pTexto + ") no lançamento financeiro.");
  return troco;
}

// A card key of the choice "ESCOLHA" (any letter case) is stored as "0".
std::string ChaveDoCartao(const std::string& pTexto) {
  // Upper case serves only the comparison: "Escolha" gives "0", while another key keeps its own
  // letter case and an empty key stays empty.
  return platform::UpperAscii(pTexto) == "ESCOLHA" ? std::string("0") : pTexto;
}

// A cheque number that is not a whole number: the conversion's own message would carry
// the number, which is cheque data and must not reach a message or a log.
int32_t NumeroDoCheque(const std::string& pTexto) {
  try {
    return Inteiro(pTexto);
  } catch (const platform::EConvertError&) {
    // A new exception is raised instead of rethrowing the caught one, so the text that failed to
    // convert is dropped. The type stays EConvertError for callers that catch conversion errors.
    throw platform::EConvertError("Número de cheque inválido no lançamento financeiro.");
  }
}

// Appends one instalment per row, in document order, to the list of the record being built; rows
// already there stay. Shared by the manual card and the TEF entry.
void LeParcelas(const IXMLParcelasType& pXml, core::TVexollList<domain::TParcelaLancamentoFinanceiro>& pParcelas) {
  for (const auto& X : pXml.Lista()) {
    auto p = std::make_shared<domain::TParcelaLancamentoFinanceiro>();
    p->SetVencimento(DataHora(X.Get_Vencimento()));
    p->SetValor(Moeda(X.Get_Valor()));
    p->SetValorTaxa(Moeda(X.Get_ValorTaxa()));
    pParcelas.Add(p);
  }
}

// The card data of a payment, when the card element has a key and a brand that is not
// blank: brand, acquirer, authorisation and how the payment was integrated.
template <class Cartao>
void DadosDoCartao(const Cartao& pXml, enums::TEnumTipoIntegracaoPagamento pIntegracao, TPagamento& P) {
  // Both early returns come before the first setter, so a missing card leaves P as it was. A card
  // that passes writes all five fields, even empty ones, so data of two cards never mixes in one
  // payment.
  if (pXml.Get_CartaoChave().empty()) return;
  const std::string bandeira = platform::UpperAscii(pXml.Get_Bandeira());
  if (platform::Trim(bandeira).empty()) return;
  P.SetCNPJCredenciadoraCartao(pXml.Get_DocumentoCredenciadora());
  P.SetCodigoCredenciadoraCartao(pXml.Get_CodigoCredenciadora());
  P.SetAutorizacaoCartao(pXml.Get_Autorizacao());
  P.SetTipoIntegracao(pIntegracao);
  P.SetBandeiraCartao(TEnum::BandeiraCartaoFromStr(bandeira));
}

}  // namespace

// --- payment entries -----------------------------------------------------------------------

TLancamentosFinanceirosLoadXMLDAO::TLancamentosFinanceirosLoadXMLDAO(
    std::shared_ptr<domain::TTransacao> pTransacao, IXMLLancamentosFinanceirosType pXmlLancamentosFinanceiros)
    : FXmlLancamentosFinanceiros(std::move(pXmlLancamentosFinanceiros)), FTransacao(std::move(pTransacao)) {}

// The order of the rules is their priority. With kind "R" and an OutrosMeios key, the cash record
// is built first and then replaced by the other-means one. A replaced record is still read in
// full, so a bad cheque number in a kind "H" entry raises even when a later rule would have won.
// Moving a rule changes the class of entries that satisfy several.
std::shared_ptr<TLancamentoFinanceiro> TLancamentosFinanceirosLoadXMLDAO::CriaPeloTipo(
    const IXMLLancamentoFinanceiroType& pXml) {
  const std::string tipo = pXml.Get_TipoMeio();
  const auto D = pXml.Get_Detalhamento();
  // Every rule that holds builds its record; the last one decides.
  std::shared_ptr<TLancamentoFinanceiro> E;
  if (tipo == "R") E = CriaDinheiro(pXml);
  // Here "0" means no currency, as an empty key does. The card, current-account and other-means
  // rules below test only for empty, so "0" counts as a key there.
  if (const std::string moeda = D.Get_Cambio().Get_MoedaChave(); !moeda.empty() && moeda != "0") E = CriaCambio(pXml);
  if (!D.Get_CartaoManual().Get_CartaoChave().empty()) E = CriaCartaoManual(pXml);
  if (tipo == "N") E = CriaCarne(pXml);
  // These four kinds give a current-account record even without an account key; its detail fields
  // are then empty.
  if (!D.Get_ContaCorrente().Get_ContaCorrenteChave().empty() || tipo == "F" || tipo == "3" || tipo == "5" ||
      tipo == "6")
    E = CriaContaCorrente(pXml);
  if (tipo == "H") E = CriaCheques(pXml);
  if (!D.Get_OutrosMeios().Get_OutrosMeiosChave().empty()) E = CriaOutrosMeios(pXml);
  if (!D.Get_TEF().Get_CartaoChave().empty()) E = CriaTEF(pXml);
  if (tipo == "B") E = CriaTitulos(pXml);
  // Kind "4" is a TEF entry even when its card key is empty, a case the key rule above misses.
  // Coming last, it also wins over a manual card or other-means key.
  if (tipo == "4") E = CriaTEF(pXml);
  return E;
}

// The class-specific fields are filled first by CriaPeloTipo; the loop then sets what every kind
// shares from the entry itself. An exception at any entry abandons the whole list.
std::shared_ptr<TListaLancamentosFinanceiros> TLancamentosFinanceirosLoadXMLDAO::newLancamentosFinanceiros() {
  auto lista = std::make_shared<TListaLancamentosFinanceiros>();
  std::shared_ptr<TLancamentoFinanceiro> ultimoSemTroco;
  for (const auto& X : FXmlLancamentosFinanceiros.Lista()) {
    auto E = CriaPeloTipo(X);
    if (!E)
      throw platform::Exception("Lançamento financeiro do Tipo \"" + X.Get_TipoMeio() + "\" inválido/não identificado.");
    E->SetTipoMeio(TEnum::TipoMeioFromStr(X.Get_TipoMeio()));
    E->SetPlanoChave(X.Get_PlanoChave());
    E->SetMotivoPrecoChave(X.Get_MotivoPrecoChave());
    E->SetConcorrenteChave(X.Get_ConcorrenteChave());
    E->SetValor(Moeda(X.Get_Valor()));
    E->SetValorTroco(Troco(X.Get_ValorTroco()));
    E->SetTroco(Flag(X.Get_Troco()));
    E->SetValorDesconto(Moeda(X.Get_ValorDesconto()));
    E->SetValorAcrescimo(Moeda(X.Get_ValorAcrescimo()));
    // Signed balance of the adjustments: a surcharge of 2.00 and a discount of 5.00 give -3.00. It
    // reads back the two values just set, so it must follow them.
    E->SetValorDescAcreRestante(E->ValorAcrescimo() - E->ValorDesconto());
    E->SetCRO(Inteiro(X.Get_CRO()));
    E->SetCOO(Inteiro(X.Get_COO()));
    E->SetGNF(Inteiro(X.Get_GNF()));
    E->SetCCF(Inteiro(X.Get_CCF()));
    E->SetGRG(Inteiro(X.Get_GRG()));
    E->SetCDC(Inteiro(X.Get_CDC()));
    E->SetObservacao(X.Get_Observacao());
    // The flag decides here, not the change amount: a payment that has a ValorTroco still
    // qualifies. For payment, payment, change, the second entry is remembered.
    if (!E->Troco()) ultimoSemTroco = E;
    E->SetAssinaturaOK(Flag(X.Get_AssinaturaOk()));
    lista->Add(E);
  }
  // Only after the loop is the last such entry known. With an empty list, or one holding nothing
  // but change entries, no entry is marked.
  if (ultimoSemTroco) ultimoSemTroco->SetUltimoLancamento(true);
  return lista;
}

// Cash has no details to read; its value and change come from the common fields set afterwards.
std::shared_ptr<TLancamentoFinanceiro> TLancamentosFinanceirosLoadXMLDAO::CriaDinheiro(
    const IXMLLancamentoFinanceiroType&) {
  return std::make_shared<domain::TLancamentoFinanceiroDinheiro>();
}

std::shared_ptr<TLancamentoFinanceiro> TLancamentosFinanceirosLoadXMLDAO::CriaCambio(
    const IXMLLancamentoFinanceiroType& pXml) {
  const auto X = pXml.Get_Detalhamento().Get_Cambio();
  auto E = std::make_shared<domain::TLancamentoFinanceiroCambio>();
  E->SetMoedaChave(X.Get_MoedaChave());
  E->SetValorOriginal(Moeda(X.Get_ValorOriginal()));
  E->SetCotacao(Moeda(X.Get_Cotacao()));
  // The detail's own value has its own field, apart from the entry's Valor that
  // newLancamentosFinanceiros sets later. The other kinds with a detail value or signature flag
  // keep them apart in the same way.
  E->SetValorCambio(Moeda(X.Get_Valor()));
  return E;
}

std::shared_ptr<TLancamentoFinanceiro> TLancamentosFinanceirosLoadXMLDAO::CriaCartaoManual(
    const IXMLLancamentoFinanceiroType& pXml) {
  const auto X = pXml.Get_Detalhamento().Get_CartaoManual();
  auto E = std::make_shared<domain::TLancamentoFinanceiroCartaoManual>();
  E->SetCartao(X.Get_Cartao());
  E->SetAnoValidade(X.Get_AnoValidade());
  E->SetMesValidade(X.Get_MesValidade());
  E->SetNSU(X.Get_NSU());
  E->SetAutorizacao(X.Get_Autorizacao());
  E->SetValorCartaoManual(Moeda(X.Get_Valor()));
  E->SetCartaoChave(ChaveDoCartao(X.Get_CartaoChave()));
  E->SetPortadorChave(X.Get_PortadorChave());
  LeParcelas(X.Get_Parcelas(), *E->Parcelas());
  E->SetAssinaturaOKCartaoManual(Flag(X.Get_AssinaturaOk()));
  return E;
}

// Reads its rows itself rather than through LeParcelas, because these carry a bearer and a
// signature flag and no fee.
std::shared_ptr<TLancamentoFinanceiro> TLancamentosFinanceirosLoadXMLDAO::CriaCarne(
    const IXMLLancamentoFinanceiroType& pXml) {
  const auto X = pXml.Get_Detalhamento().Get_Carne();
  auto E = std::make_shared<domain::TLancamentoFinanceiroCarne>();
  for (const auto& P : X.Lista()) {
    auto p = std::make_shared<domain::TLancamentoFinanceiroCarneParcela>();
    p->SetVencimento(DataHora(P.Get_Vencimento()));
    p->SetValor(Moeda(P.Get_Valor()));
    p->SetPortadorChave(P.Get_PortadorChave());
    p->SetAssinaturaOk(Flag(P.Get_AssinaturaOk()));
    E->Parcelas()->Add(p);
  }
  return E;
}

std::shared_ptr<TLancamentoFinanceiro> TLancamentosFinanceirosLoadXMLDAO::CriaContaCorrente(
    const IXMLLancamentoFinanceiroType& pXml) {
  const auto X = pXml.Get_Detalhamento().Get_ContaCorrente();
  auto E = std::make_shared<domain::TLancamentoFinanceiroContaCorrente>();
  E->SetTipoContaCorrente(X.Get_Tipo());
  E->SetContaCorrenteChave(X.Get_ContaCorrenteChave());
  E->SetValorContaCorrente(Moeda(X.Get_Valor()));
  E->SetComplemento(X.Get_Complemento());
  E->SetParticipanteChave(X.Get_ParticipanteChave());
  E->SetParticipanteDocumento(X.Get_ParticipanteDocumento());
  E->SetCodigoBarras(X.Get_CodigoBarras());
  E->SetCodigoBarrasManual(X.Get_CodigoBarrasManual());
  E->SetAssinaturaOKContaCorrente(Flag(X.Get_AssinaturaOk()));
  return E;
}

std::shared_ptr<TLancamentoFinanceiro> TLancamentosFinanceirosLoadXMLDAO::CriaCheques(
    const IXMLLancamentoFinanceiroType& pXml) {
  const auto X = pXml.Get_Detalhamento().Get_Cheques();
  auto E = std::make_shared<domain::TLancamentoFinanceiroCheques>();
  for (const auto& C : X.Lista()) {
    auto c = std::make_shared<domain::TLancamentoFinanceiroChequesCheque>();
    // Goes through NumeroDoCheque rather than Inteiro so that a failure does not show the number.
    c->SetNumero(NumeroDoCheque(C.Get_Numero()));
    c->SetValor(Moeda(C.Get_Valor()));
    c->SetVencimento(DataHora(C.Get_Vencimento()));
    c->SetCompensacao(Inteiro(C.Get_Compensacao()));
    // The bank code is kept as text padded with zeros on the left: "1" becomes "001".
    c->SetBanco(core::LPad(C.Get_Banco(), '0', 3));
    c->SetAgencia(C.Get_Agencia());
    c->SetC1(C.Get_C1());
    c->SetConta(C.Get_Conta());
    c->SetDigitoConta(C.Get_DigitoConta());
    c->SetC3(C.Get_C3());
    c->SetDocumento(C.Get_Documento());
    c->SetNome(C.Get_Nome());
    c->SetAutorizacao(C.Get_Autorizacao());
    c->SetCMC7(C.Get_CMC7());
    c->SetAssinaturaOk(Flag(C.Get_AssinaturaOk()));
    E->Cheques()->Add(c);
  }
  return E;
}

std::shared_ptr<TLancamentoFinanceiro> TLancamentosFinanceirosLoadXMLDAO::CriaOutrosMeios(
    const IXMLLancamentoFinanceiroType& pXml) {
  const auto X = pXml.Get_Detalhamento().Get_OutrosMeios();
  auto E = std::make_shared<domain::TLancamentoFinanceiroOutrosMeios>();
  E->SetDescOutrosMeios(X.Get_Meio());
  E->SetOutrosMeiosChave(X.Get_OutrosMeiosChave());
  E->SetValorOutrosMeios(Moeda(X.Get_Valor()));
  E->SetDocumentoOutrosMeios(X.Get_Documento());
  E->SetAssinaturaOKOutrosMeios(Flag(X.Get_AssinaturaOk()));
  return E;
}

std::shared_ptr<TLancamentoFinanceiro> TLancamentosFinanceirosLoadXMLDAO::CriaTEF(
    const IXMLLancamentoFinanceiroType& pXml) {
  const auto X = pXml.Get_Detalhamento().Get_TEF();
  auto E = std::make_shared<domain::TLancamentoFinanceiroTEF>();
  E->SetAutorizacaoTEF(X.Get_Autorizacao());
  E->SetDataHoraTEF(DataHora(X.Get_DataHora()));
  // The batch number is converted to 64 bits, while the NSU below stays text and so keeps its
  // leading zeros.
  E->SetLoteTEF(core::Str2Int64(X.Get_Lote()));
  E->SetNSUTEF(X.Get_NSU());
  E->SetValorTEF(Moeda(X.Get_Valor()));
  E->SetSaqueTEF(Moeda(X.Get_Saque()));
  E->SetPremioTEF(Moeda(X.Get_Premio()));
  E->SetSituacaoTEF(X.Get_Situacao());
  E->SetCartaoChaveTEF(ChaveDoCartao(X.Get_CartaoChave()));
  E->SetPortadorChave(X.Get_PortadorChave());
  E->SetModalidadeTEF(X.Get_Modalidade());
  LeParcelas(X.Get_Parcelas(), *E->Parcelas());
  E->SetAssinaturaOKTEF(Flag(X.Get_AssinaturaOk()));
  return E;
}

// One title per row, in document order; a kind "B" entry without rows still gives a record, with
// an empty list.
std::shared_ptr<TLancamentoFinanceiro> TLancamentosFinanceirosLoadXMLDAO::CriaTitulos(
    const IXMLLancamentoFinanceiroType& pXml) {
  const auto X = pXml.Get_Detalhamento().Get_Titulos();
  auto E = std::make_shared<domain::TLancamentoFinanceiroTitulos>();
  for (const auto& T : X.Lista()) {
    auto t = std::make_shared<domain::TLancamentoFinanceiroTitulosTitulo>();
    t->SetVencimento(DataHora(T.Get_Vencimento()));
    t->SetValor(Moeda(T.Get_Valor()));
    t->SetNossoNumero(T.Get_NossoNumero());
    t->SetPortadorChave(T.Get_PortadorChave());
    t->SetAssinaturaOk(Flag(T.Get_AssinaturaOk()));
    E->Titulos()->Add(t);
  }
  return E;
}

// --- payments ------------------------------------------------------------------------------

TPagamentosLoadXMLDAO::TPagamentosLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao,
                                             IXMLLancamentosFinanceirosType pXmlLancamentosFinanceiros)
    : FXmlLancamentosFinanceiros(std::move(pXmlLancamentosFinanceiros)), FTransacao(std::move(pTransacao)) {}

// Changes the transaction while it builds the list. The totals are added to and never reset here,
// so a second call on the same transaction would count every entry twice.
std::shared_ptr<TListaPagamentos> TPagamentosLoadXMLDAO::newPagamentos() {
  auto lista = std::make_shared<TListaPagamentos>();
  domain::TTransacao& T = *FTransacao;
  for (const auto& X : FXmlLancamentosFinanceiros.Lista()) {
    const bool aVista = Flag(X.Get_AVista());
    const Currency valor = Moeda(X.Get_Valor());
    const Currency troco = Troco(X.Get_ValorTroco());
    // Change is taken off the down payment but not off Valor. An on-the-spot entry of 100.00 with
    // 20.00 change and a deferred one of 50.00 add 80.00 to ValorEntrada and 150.00 to Valor.
    if (aVista) T.SetValorEntrada(T.ValorEntrada() + valor - troco);
    T.SetValor(T.Valor() + valor);

    auto P = std::make_shared<TPagamento>();
    P->SetDescricao(X.Get_Meio());
    P->SetValorPagamento(valor);
    P->SetValorTroco(troco);
    P->SetTroco(Flag(X.Get_Troco()));
    // An entry flagged MultiplasFiliais is reported as "Outros" whatever its kind, replacing the
    // description set above. Card data found below is still added to it.
    if (Flag(X.Get_MultiplasFiliais())) {
      P->SetTipoPagamento(enums::tfOutros);
      P->SetDescricao("Outros");
    } else {
      P->SetTipoPagamento(TEnum::TipoPagamentoFromTipoMeio(TEnum::TipoMeioFromStr(X.Get_TipoMeio())));
    }
    P->SetIndicadorPagamento(aVista ? enums::TEnumIndicadorPagamento_AVista : enums::TEnumIndicadorPagamento_APrazo);
    // A card keyed by hand, read second, overrides a card of the payment service.
    const auto D = X.Get_Detalhamento();
    // The calls do not look at the entry's kind: a card element with a key and a brand is enough.
    // Their order matters, since the later one overwrites.
    DadosDoCartao(D.Get_TEF(), enums::tiIntegradoTEF, *P);
    DadosDoCartao(D.Get_CartaoManual(), enums::tiNaoIntegradoPOS, *P);
    lista->Add(P);
  }
  return lista;
}

// Both loaders get the same element. The entries must be loaded first: their checks stop a refused
// document before newPagamentos touches the totals.
void LeLancamentosFinanceiros(TAreaDaTransacao& pArea) {
  const auto X = pArea.Transacao.Get_LancamentosFinanceiros();
  auto lancamentos = pArea.Guarda(std::make_shared<TLancamentosFinanceirosLoadXMLDAO>(pArea.T, X));
  pArea.T->SetLancamentosFinanceiros(lancamentos->newLancamentosFinanceiros());
  auto pagamentos = pArea.Guarda(std::make_shared<TPagamentosLoadXMLDAO>(pArea.T, X));
  pArea.T->SetListaPagamentos(pagamentos->newPagamentos());
}

}  // namespace vx::transactions
