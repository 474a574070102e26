/*
 * Reads one Cancelamento element either as the cancellation of a transaction or as a return of
 * goods, and turns pendency elements into pendency lists. Each dispatch step keeps its loader in
 * the area, has it build the object and stores the result in the transaction. A cancellation also
 * copies branch, terminal, partner key, user key and bonus from the transaction, so those must be
 * filled before its step runs. Both readings share the code that builds the customer's address.
 */
#include "transactions/cancelamento_load.h"

#include <string>

#include "core/functions.h"
#include "core/vexoll_exception.h"
#include "domain/frete.h"
#include "domain/parceiros.h"
#include "domain/recebimentos.h"
#include "domain/usuarios.h"
#include "enums/t_enum.h"
#include "transactions/docemitido_conversoes.h"
#include "transactions/docemitido_load.h"

namespace vx::transactions {

using domain::TEndereco;
using enums::TEnum;

namespace {

// Characters pInicio (from 1) to pFim of pTexto; what there is of them.
std::string CaracteresDaChaveDevolucao(const std::string& pTexto, size_t pInicio, size_t pFim) {
  // The test comes first because substr throws when the start lies past the end, while a length
  // that is too long is merely cut. Positions 5 to 14 become substr(4, 10). pInicio must be at
  // least 1, as 0 would wrap around to a huge offset.
  return pInicio > pTexto.size() ? std::string() : pTexto.substr(pInicio - 1, pFim - pInicio + 1);
}

// The customer's one address, appended to pCliente's addresses. A return's address also
// carries the customer's document.
void EnderecoDoCancelamento(const IXMLCancelamentoType& X, domain::TParceiro& pCliente, bool pComDocumento) {
  auto a = std::make_shared<TEndereco>(X.Get_EnderecoChave());
  a->SetDDD(X.Get_DDD());
  a->SetTelefone(X.Get_Telefone());
  if (pComDocumento) a->SetDocumento(X.Get_ParticipanteDocumento());
  auto checkout = std::make_shared<domain::TParceiroChaveCheckout>();
  // One text holds two keys: "001002" gives branch "001" and terminal "002". A shorter text leaves
  // the missing part short or empty instead of raising.
  const std::string local = X.Get_EnderecoLocalInclusao();
  checkout->SetFilial(CaracteresDaChaveDevolucao(local, 1, 3));
  checkout->SetNumeroECF(CaracteresDaChaveDevolucao(local, 4, 6));
  a->SetChaveAlternativaParceiro(checkout);
  a->SetChaveAlternativaEndereco(Inteiro(X.Get_EnderecoId()));
  pCliente.EnderecoList()->Add(a);
}

// A template because the three pendency elements are distinct types that share only a Lista() of
// TXMLPendenciaType; the public overloads below all end here.
template <class L>
std::shared_ptr<TListaPendencias> PendenciasDaLista(const L& pLista) {
  auto lista = std::make_shared<TListaPendencias>(true);
  for (const TXMLPendenciaType& x : pLista.Lista()) {
    auto p = std::make_shared<domain::TPendencia>();
    p->SetId(core::Str2Int64(x.Get_Id()));
    p->SetFinanceiroOriginalId(core::Str2Int64(x.Get_FinanceiroOriginalId()));
    p->SetTransacaoOriginalId(core::Str2Int64(x.Get_TransacaoOriginalId()));
    p->SetValor(Moeda(x.Get_Valor()));
    // An invalid code raises here, before the pendency is added; the list is still local, so the
    // caller never gets a partial one.
    p->SetSolucao(TEnum::SolucaoPendenciaFromStr(x.Get_Solucao()));
    p->SetUltimaParcela(1);
    // Nothing has been settled yet at this point, so a pendency of 50.00 starts with 50.00
    // remaining.
    p->SetValorRestante(Moeda(x.Get_Valor()));
    lista->Add(p);
  }
  return lista;
}

}  // namespace

// Fills the cancellation from two sources: the element gives what was cancelled and the
// authority's answer, the transaction gives where and by whom it was done.
std::shared_ptr<domain::TCancelamento> TCancelamentoLoadXMLDAO::newCancelamento() {
  const IXMLCancelamentoType& X = FXmlCancelamento;
  const domain::TTransacao& T = *FTransacao;
  auto C = std::make_shared<domain::TCancelamento>();
  C->SetIdTransacaoCancelada(core::Str2Int64(X.Get_IdDaTransacaoCancelada()));
  C->SetTipoDaTransacaoCancelada(TEnum::TipoTransacaoFromInt(Inteiro(X.Get_TipoDaTransacaoCancelada())));
  C->SetSituacao(TEnum::SituacaoCancelamentoFromStr(X.Get_Situacao()));
  C->SetFilial(T.Filial());
  C->SetECF(T.NumeroECF());
  C->SetNumeroInstalacao(T.NumeroInstalacao());
  C->SetSerie(X.Get_SerieChave());
  C->SetNumeroNota(X.Get_Numero());
  // The conversion runs only for series "CF"; for other series the text is not even looked at and
  // the value is 0.
  C->SetCRO(X.Get_SerieChave() == "CF" ? Inteiro(X.Get_CRO()) : 0);
  C->SetMulta(Moeda(X.Get_Multa()));
  C->SetObservacao(X.Get_Observacao());
  C->SetAssinaturaOk(Flag(X.Get_AssinaturaOk()));

  domain::TParceiro& cliente = *C->Participante();
  // The partner key comes from the transaction and may be absent; the document, name and e-mail
  // below come from the element either way, so a cancellation without a participant still names
  // its customer.
  if (T.Participante()) {
    cliente.SetFilCli(T.Participante()->FilCli());
    cliente.SetCodCli(T.Participante()->CodCli());
  }
  cliente.SetDocumento(X.Get_ParticipanteDocumento());
  cliente.SetRazaoSocial(X.Get_ParticipanteNome());
  cliente.SeteMail(X.Get_eMail());
  if (T.Usuario()) C->Usuario()->SetChave(T.Usuario()->Chave());

  const platform::Currency bonus = T.Bonus();
  // Forces the amount to zero or below, so that it takes the bonus back: 5.00 becomes -5.00, and
  // -5.00 stays -5.00 instead of turning into a new credit.
  C->Bonus()->SetValor(bonus < platform::Currency() ? bonus : -bonus);
  C->Bonus()->SetTipo(enums::tbBonusVendas);

  C->SetSefaz(TEnum::CancelamentoSefazFromStr(X.Get_Sefaz()));
  C->SetChaveAutorizacao(X.Get_ChaveAutorizacao());
  C->SetProtocoloDeCancelamento(X.Get_Protocolo());
  C->SetDataHoraDeCancelamento(DataHora(X.Get_RegistradoEm()));
  C->SetChaveAcessoCancelamento(X.Get_ChaveAcesso());
  C->SetNumeroCFeSATCancelamento(Inteiro(X.Get_NumeroCFeSAT()));
  C->SetDescontoFidelidade(Moeda(X.Get_DescontoFidelidade()));
  C->SetDescontoFidelidadePontos(Inteiro(X.Get_DescontoFidelidadePontos()));

  EnderecoDoCancelamento(X, cliente, false);
  return C;
}

std::shared_ptr<TListaDevolucoes> TDevolucaoLoadDAO::GetRemessasVinculadas(const std::string&, const std::string&) {
  throw core::TVexollException("TDevolucaoLoadDAO.GetRemessasVinculadas: a busca de devoluções não está implementada");
}

// Builds the return with a customer made from the element alone, then lets NewItemDevolucao append
// each item to it.
std::shared_ptr<domain::TDevolucao> TDevolucaoLoadXMLDAO::NewDevolucao() {
  const IXMLCancelamentoType& X = FXmlDevolucao;
  auto R = std::make_shared<domain::TDevolucao>();
  R->SetMotivoChave(Inteiro(X.Get_MotivoChave()));
  // Both commission percentages start at zero; the element is not consulted for them.
  R->SetPerComissaoParcelas(platform::Currency());
  R->SetPerComissaoEntrada(platform::Currency());
  auto cliente = std::make_shared<domain::TParceiro>();
  cliente->SetDocumento(X.Get_ParticipanteDocumento());
  cliente->SetRazaoSocial(X.Get_ParticipanteNome());
  cliente->SeteMail(X.Get_eMail());
  R->SetParceiroTrn(cliente);
  R->SetDevolverVinculos(Flag(X.Get_DevolverVinculos()));
  EnderecoDoCancelamento(X, *cliente, true);
  R->SetFrete(LeFrete(X.Get_Frete()));
  // The returned item is ignored on purpose: NewItemDevolucao has already added it to R, and
  // adding it again would duplicate the line.
  for (const auto& item : X.Get_CancelamentoDevolucaoItens().Lista()) NewItemDevolucao(item, R);
  return R;
}

std::shared_ptr<domain::TDevolucaoItem> TDevolucaoLoadXMLDAO::NewItemDevolucao(
    const IXMLCancelamentoDevolucaoItemType& pXMLItemDevolucao, const std::shared_ptr<domain::TDevolucao>& pDevolucao) {
  // The item's key is the two texts joined without a separator; Item serves only for this, while
  // the origin line number below comes from DocumentoItemId.
  const std::string documento = pXMLItemDevolucao.Get_DocumentoChave();
  auto I = std::make_shared<domain::TDevolucaoItem>(documento + pXMLItemDevolucao.Get_Item());
  I->SetFilialDocOrigem(CaracteresDaChaveDevolucao(documento, 2, 4));
  // Going through a number drops the leading zeros before padding with blanks: "0000000123"
  // becomes 123 and then seven blanks followed by "123". Padding the text directly would keep the
  // zeros and give a different key.
  I->SetSequenDocOrigem(
      core::LPad(std::to_string(core::Str2Int64(CaracteresDaChaveDevolucao(documento, 5, 14))), ' ', 10));
  I->SetNumiteDocOrigem(Inteiro(pXMLItemDevolucao.Get_DocumentoItemId()));
  I->SetQtdDevolver(Moeda(pXMLItemDevolucao.Get_Quantidade()));
  pDevolucao->Itens()->Add(I);
  return I;
}

std::shared_ptr<TListaPendencias> TPendenciasLoadXMLDAO::NewPendencias(const IXMLCaixaPendenciasType& pXml) {
  return PendenciasDaLista(pXml);
}

std::shared_ptr<TListaPendencias> TPendenciasLoadXMLDAO::NewPendencias(const IXMLRecebimentosPendenciasType& pXml) {
  return PendenciasDaLista(pXml);
}

std::shared_ptr<TListaPendencias> TPendenciasLoadXMLDAO::NewPendencias(
    const IXMLCancelamentoDevolucaoPendenciasType& pXml) {
  return PendenciasDaLista(pXml);
}

void LeCancelamento(TAreaDaTransacao& pArea) {
  auto leitor = pArea.Guarda(
      std::make_shared<TCancelamentoLoadXMLDAO>(pArea.T, pArea.Transacao.Get_Operacao().Get_Cancelamento()));
  auto cancelamento = leitor->newCancelamento();
  // Ownership is switched on before the transaction receives the cancellation.
  cancelamento->SetOwnsObjects(true);
  pArea.T->SetCancelamento(cancelamento);
}

void LeDevolucao(TAreaDaTransacao& pArea) {
  auto leitor =
      pArea.Guarda(std::make_shared<TDevolucaoLoadXMLDAO>(pArea.T, pArea.Transacao.Get_Operacao().Get_Cancelamento()));
  auto devolucao = leitor->NewDevolucao();
  // The list is created only when there is none, so returns already in the transaction are kept
  // and this one goes after them.
  if (!pArea.T->ListaDevolucao()) pArea.T->SetListaDevolucao(std::make_shared<TListaDevolucoes>(true));
  pArea.T->ListaDevolucao()->Add(devolucao);
}

void LeRecebimentoDePendencias(TAreaDaTransacao& pArea) {
  auto leitor = pArea.Guarda(std::make_shared<TPendenciasLoadXMLDAO>(pArea.T));
  // Unlike the returns above, this sets the whole list instead of appending to the one the
  // transaction may hold.
  pArea.T->SetListaPendencias(leitor->NewPendencias(pArea.Transacao.Get_Operacao().Get_RecebimentosPendencias()));
}

}  // namespace vx::transactions
