/*
 * Builds receipt and current-account records from XML elements and stores them in the transaction.
 * Each Le step at the end makes a loader over the area's transaction, keeps it with Guarda, calls
 * it and passes the result to a setter of the transaction. The loaders take the element's texts
 * through Moeda, Inteiro and DataHora and complete them with what the transaction already holds,
 * such as its branch, end time, user and type. Those header values must therefore be in place
 * before a step runs. The setter comes last, so a loader that throws leaves the transaction's
 * earlier value as it was.
 */
#include "transactions/recebimentos_load.h"

#include <string>

#include "domain/pagamentos.h"
#include "enums/enums_pos_transaction.h"
#include "enums/t_enum.h"
#include "platform/exception.h"
#include "transactions/docemitido_conversoes.h"

namespace vx::transactions {

using domain::TRecebimentoDeCliente;
using domain::TRecebimentoDeTerceiro;
using platform::Currency;

namespace {

// The record of a customer receipt's kind, by its Tipo as exact text; none for another text.
std::shared_ptr<TRecebimentoDeCliente> ReceitaDoTipo(const std::string& pTipo) {
  // Kinds that share a class stay distinguishable because the caller stores the text itself with
  // SetTipoStr. The match is on whole text, so "01" or " 1" finds no record.
  if (pTipo == "1" || pTipo == "3") return std::make_shared<domain::TRecebimentoDeClienteParcela>();
  if (pTipo == "2" || pTipo == "6") return std::make_shared<domain::TRecebimentoDeClienteCheque>();
  if (pTipo == "5") return std::make_shared<domain::TRecebimentoDeClienteCC>();
  if (pTipo == "7") return std::make_shared<domain::TRecebimentoDeClienteLimiteDeCredito>();
  // "4" ends here too; the caller turns the null into an exception.
  return nullptr;
}

}  // namespace

// --- customer receipts ---------------------------------------------------------------------

std::shared_ptr<TListaRecebimentosDeClientes> TRecebimentosDeClientesLoadXMLDAO::newRecebimento() {
  // With no Recebimento elements this stays an empty list, never a null one.
  auto lista = std::make_shared<TListaRecebimentosDeClientes>();
  for (const auto& X : FXmlRecebimentosDeClientes.Lista()) {
    const std::string tipo = X.Get_Tipo();
    auto R = ReceitaDoTipo(tipo);
    // Must come before the first setter, since R is null here. One unknown kind abandons the whole
    // list, including receipts already read.
    if (!R) throw platform::Exception("Tipo de Recebimento não implementado.");
    R->SetDocumento(X.Get_Documento());
    R->SetTipoStr(tipo);
    R->SetChave(X.Get_Chave());
    R->SetValorOriginal(Moeda(X.Get_ValorOriginal()));
    R->SetDesconto(Moeda(X.Get_Desconto()));
    R->SetMulta(Moeda(X.Get_Multa()));
    R->SetJuros(Moeda(X.Get_Juros()));
    R->SetAbatimento(Moeda(X.Get_Abatimento()));
    R->SetAcrescimos(Moeda(X.Get_Acrescimos()));
    R->SetValorRecebido(Moeda(X.Get_ValorRecebido()));
    R->SetSaldoDevedor(Moeda(X.Get_SaldoDevedor()));
    // Read back from R, so it has to follow SetValorOriginal: an original value of 100.00 starts
    // with 100.00 remaining. The other remaining amounts below depend on their own setters in the
    // same way.
    R->SetValorRestante(R->ValorOriginal());
    R->SetObservacao(X.Get_Observacao());
    // Nothing of the debt is settled yet: what remains is what was received.
    R->SetValorRecebidoRestante(R->ValorRecebido());
    R->SetDescontoRestante(R->Desconto());
    R->SetMultaRestante(R->Multa());
    R->SetJurosRestante(R->Juros());
    R->SetAbatimentoRestante(R->Abatimento());
    R->SetAcrescimosRestante(R->Acrescimos());
    // DescontoAcrescimo is not read from the element; the value copied is what the receipt answers
    // once the amounts above are set.
    R->SetDescontoAcrescimoRestante(R->DescontoAcrescimo());
    lista->Add(R);
  }
  return lista;
}

// --- correspondent receipts ----------------------------------------------------------------

std::shared_ptr<TListaRecebimentosDeTerceiro> TRecebimentoDeTerceiroLoadXMLDAO::NewRecebimento() {
  // Implements the base's pure virtual so that the class can be instantiated; the reading is done
  // by the overloads that take an element.
  throw platform::Exception("Abstract Error");
}

// Common last step of every overload that reads an element. R must not be null. It is moved into
// the list, so the caller gets the receipt back only through the list.
std::shared_ptr<TListaRecebimentosDeTerceiro> TRecebimentoDeTerceiroLoadXMLDAO::Lista(
    std::shared_ptr<TRecebimentoDeTerceiro> R) const {
  R->SetFilial(FTransacao->Filial());
  R->SetSituacao(enums::rtPago);
  R->SetDataPagamento(FTransacao->Fim());
  auto lista = std::make_shared<TListaRecebimentosDeTerceiro>();
  lista->Add(std::move(R));
  return lista;
}

std::shared_ptr<TListaRecebimentosDeTerceiro> TRecebimentoDeTerceiroLoadXMLDAO::NewRecebimento(
    const IXMLRecebimentoDeTerceiroType& pXmlRecebimentoDeTerceiro) {
  const auto& X = pXmlRecebimentoDeTerceiro;
  auto R = std::make_shared<TRecebimentoDeTerceiro>();
  R->SetValorDocumento(Moeda(X.Get_ValorDocumento()));
  R->SetCorrespondenteBancarioChave(Inteiro(X.Get_CorrespondenteBancarioChave()));
  R->SetDataVencimento(DataHora(X.Get_Vencimento()));
  R->SetValorDesconto(Moeda(X.Get_ValorDesconto()));
  R->SetValorDeducoes(Moeda(X.Get_Deducoes()));
  R->SetValorJurosMultas(Moeda(X.Get_JurosMultas()));
  R->SetValorAcrescimos(Moeda(X.Get_Acrescimos()));
  // Taken as the document gives it, not recomputed from the document value, discount, deductions,
  // interest and additions, so the amounts may disagree if the document does.
  R->SetValorCobrado(Moeda(X.Get_ValorCobrado()));
  R->SetBarras(X.Get_Barras());
  R->SetObservacao(X.Get_Observacao());
  return Lista(R);
}

// R is the receipt class to create and X any element type with Get_Valor and Get_Correspondente.
// The definition can stay in this source file because it is private and instantiated only by the
// overloads below. A value of 20.00 gives both a document value and a charged value of 20.00; the
// discount, interest and due date are not touched.
template <class R, class X>
std::shared_ptr<TListaRecebimentosDeTerceiro> TRecebimentoDeTerceiroLoadXMLDAO::DeValor(const X& pXml) {
  auto r = std::make_shared<R>();
  const Currency valor = Moeda(pXml.Get_Valor());
  r->SetValorDocumento(valor);
  r->SetValorCobrado(valor);
  r->SetCorrespondenteBancarioChave(Inteiro(pXml.Get_Correspondente()));
  return Lista(r);
}

std::shared_ptr<TListaRecebimentosDeTerceiro> TRecebimentoDeTerceiroLoadXMLDAO::NewRecebimento(
    const IXMLRecargaTelefoneType& pXmlRecargaTelefone) {
  return DeValor<TRecebimentoDeTerceiroRecarga>(pXmlRecargaTelefone);
}

std::shared_ptr<TListaRecebimentosDeTerceiro> TRecebimentoDeTerceiroLoadXMLDAO::NewRecebimento(
    const IXMLValeGasType& pXmlValeGas) {
  return DeValor<TRecebimentoDeTerceiroValeGas>(pXmlValeGas);
}

std::shared_ptr<TListaRecebimentosDeTerceiro> TRecebimentoDeTerceiroLoadXMLDAO::NewRecebimento(
    const IXMLValePresenteType& pXmlValePresente) {
  return DeValor<TRecebimentoDeTerceiroValeGas>(pXmlValePresente);
}

// --- current account -----------------------------------------------------------------------

std::shared_ptr<domain::TContaCorrente> TContaCorrenteLoadXMLDAO::NewContaCorrente() {
  // Fills what does not depend on the operation first; the switch at the end then sets the text
  // and the signed value. C stays local until the return, so an unsupported type leaves no
  // half-filled entry behind.
  const domain::TTransacao& T = *FTransacao;
  const auto& X = FXmlContaCorrente;
  auto C = std::make_shared<domain::TContaCorrente>();
  C->SetUpdate(false);
  C->SetFilial(T.Filial());
  C->SetSequen("");
  C->SetStatus(enums::ccsPagamento);
  C->SetUsuario(T.Usuario());
  C->SetCliente(T.Participante());
  C->SetDataOperacao(T.Fim());
  C->SetTipoLancamento(enums::TEnum::ContaCorrenteTipoLancFromStr(X.Get_Tipo()));
  C->SetTipoCCC(Inteiro(X.Get_ContaCorrenteChave()));
  C->SetComplemento(X.Get_Complemento());
  C->SetCodigoBarras(X.Get_CodigoBarras());
  C->SetCodigoBarrasManual(X.Get_CodigoBarrasManual());
  C->SetDataFiscal(DataFiscalOuDiaDoFim(T.DataFiscal(), T.Fim()));
  C->SetNumeroECF(T.NumeroECF());
  C->SetPortador(std::make_shared<domain::TPortador>(Inteiro(T.PortadorChave())));
  C->SetRecebimento(nullptr);
  const Currency valor = Moeda(X.Get_Valor());
  // The type alone decides the sign, so the element is expected to carry a positive amount: 50.00
  // becomes 50.00 for a deposit and -50.00 for a withdrawal. A new current-account type needs a
  // case here, or it ends in the exception.
  switch (T.Tipo()) {
    case enums::ttDepositoCCC:
      C->SetDocumento("DEPOSITO C/C");
      C->SetValor(valor);
      break;
    case enums::ttRetiradaCCC:
      C->SetDocumento("RETIRADA C/C");
      C->SetValor(-valor);
      break;
    case enums::ttResgateBonus:
      C->SetDocumento("RESGATE BÔNUS");
      C->SetValor(valor);
      break;
    case enums::ttRessarcimentoDeVale:
      // The only case whose text comes from the element, so Documento and Complemento hold the
      // same text.
      C->SetDocumento(X.Get_Complemento());
      C->SetValor(-valor);
      break;
    case enums::ttValePresenteNativo:
      C->SetDocumento("VALE PRESENTE NATIVO");
      C->SetValor(valor);
      break;
    default:
      throw platform::Exception("Tipo de operação para C/C inválido [NewContaCorrente] ");
  }
  return C;
}

// --- dispatch steps ------------------------------------------------------------------------

void LeRecebimentosDeClientes(TAreaDaTransacao& pArea) {
  // Guarda gives the reader back with its own type, so it can be called directly.
  auto leitor = pArea.Guarda(std::make_shared<TRecebimentosDeClientesLoadXMLDAO>(
      pArea.T, pArea.Transacao.Get_Operacao().Get_RecebimentosDeClientes()));
  pArea.T->SetListaRecebimentos(leitor->newRecebimento());
}

void LeContaCorrente(TAreaDaTransacao& pArea) {
  auto leitor = pArea.Guarda(
      std::make_shared<TContaCorrenteLoadXMLDAO>(pArea.T, pArea.Transacao.Get_Operacao().Get_ContaCorrente()));
  auto C = leitor->NewContaCorrente();
  // Set here and not in NewContaCorrente, so a direct user of the loader receives the entry
  // without this setting.
  C->SetOwnsObjects(true);
  pArea.T->SetContaCorrente(C);
}

namespace {

// The static type of pXml selects the NewRecebimento overload at compile time. A new correspondent
// element needs an overload there and a step below.
template <class X>
void LeCorrespondente(TAreaDaTransacao& pArea, const X& pXml) {
  auto leitor = pArea.Guarda(std::make_shared<TRecebimentoDeTerceiroLoadXMLDAO>(pArea.T));
  pArea.T->SetListaRecebimentoDeTerceiro(leitor->NewRecebimento(pXml));
}

}  // namespace

// This step and the three after it differ only in the element they pass on.
void LeRecebimentoDeTerceiro(TAreaDaTransacao& pArea) {
  LeCorrespondente(pArea, pArea.Transacao.Get_Operacao().Get_RecebimentoDeTerceiro());
}
void LeRecargaTelefone(TAreaDaTransacao& pArea) {
  LeCorrespondente(pArea, pArea.Transacao.Get_Operacao().Get_RecargaTelefone());
}
void LeValeGas(TAreaDaTransacao& pArea) { LeCorrespondente(pArea, pArea.Transacao.Get_Operacao().Get_ValeGas()); }
// The gift voucher's element type leads to the overload that builds a
// TRecebimentoDeTerceiroValeGas.
void LeValePresente(TAreaDaTransacao& pArea) {
  LeCorrespondente(pArea, pArea.Transacao.Get_Operacao().Get_ValePresente());
}

}  // namespace vx::transactions
