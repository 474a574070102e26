/*
 * Reads the smaller records of a transaction: cash withdrawal or supply, formula, credit request,
 * bonuses and discount coupons. Each has a loader that converts the text of its XML view, and all
 * but the formula also take data from the transaction. A dispatch function builds the loader,
 * passes it through pArea.Guarda, runs it and stores the result on pArea.T. The transaction is
 * thus both source and destination, so what a loader takes from it, such as participant, user or
 * issued document, must be there beforehand.
 */
#include "transactions/outros_registros_load.h"

#include <string>

#include "core/functions.h"
#include "domain/convencoes.h"
#include "domain/parceiros.h"
#include "domain/usuarios.h"
#include "enums/t_enum.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "transactions/campanha_item.h"
#include "transactions/docemitido_conversoes.h"

namespace vx::transactions {

using domain::Copia;

namespace {

// The formula's description as the POS shows it: its upper-case bold tags taken out (every
// "<B>", then every "</B>"), then its first 40 characters.
std::string DescricaoDaFormula(std::string pTexto) {
  for (const std::string tag : {"<B>", "</B>"}) {
    // The search resumes at p itself because the erase moved the following text there, so both
    // tags of "<B><B>" go. With the tags removed first, they use up none of the 40 characters.
    for (size_t p = pTexto.find(tag); p != std::string::npos; p = pTexto.find(tag, p)) pTexto.erase(p, tag.size());
  }
  return domain::PrimeirosCaracteres(pTexto, 40);
}

}  // namespace

// --- cash withdrawal or supply -------------------------------------------------------------

std::shared_ptr<domain::TSangriaOuReforco> TSangriaOuReforcoLoadXMLDAO::newSangriaOuReforco() {
  const domain::TTransacao& T = *FTransacao;
  const auto& X = FXmlSangriaOuReforco;
  auto S = std::make_shared<domain::TSangriaOuReforco>(X.Get_Id());
  // Branch, ECF number, user, dates and business unit come from the transaction; the element
  // supplies the remaining fields.
  S->SetFilial(T.Filial());
  S->SetNumeroECF(T.NumeroECF());
  S->SetCodigoCaixa(Inteiro(X.Get_SangriaReforcoChave()));
  S->SetDocumento(X.Get_Documento());
  S->SetUso(enums::TEnum::UsoCaixaFromInt(Inteiro(X.Get_Uso())));
  S->SetValor(Moeda(X.Get_Valor()));
  S->SetValorOriginal(Moeda(X.Get_ValorOriginal()));
  S->SetIdentificacao(X.Get_Identificacao());
  S->SetHistorico(X.Get_Historico());
  S->SetOffLine(Flag(X.Get_OffLine()));
  S->SetMoedaChave(Inteiro(X.Get_MoedaChave()));
  S->SetUsuario(T.Usuario());
  S->SetData(T.Inicio());
  S->SetDataFiscal(T.DataFiscal());
  S->SetUnidadeDeNegociosChave(Inteiro(T.UnidadeDeNegociosChave()));
  S->SetIdentificada(Flag(X.Get_Identificada()));
  return S;
}

// --- formula -------------------------------------------------------------------------------

std::shared_ptr<domain::TFormula> TFormulaLoadXMLDAO::NewFormula() { throw platform::Exception("Abstract Error"); }

// The element comes as a parameter because the loader is built from the transaction alone;
// LeFormula calls this overload, and the one without parameters raises.
std::shared_ptr<domain::TFormula> TFormulaLoadXMLDAO::NewFormula(const IXMLFormulaType& pXmlFormula) {
  const auto& X = pXmlFormula;
  auto F = std::make_shared<domain::TFormula>();
  F->SetUso(enums::TEnum::FormulaUsoFromInt(Inteiro(X.Get_Uso())));
  F->SetChave(X.Get_Chave());
  F->SetDescricao(DescricaoDaFormula(X.Get_Descricao()));
  F->Autorizador()->SetChave(X.Get_Autorizador());
  F->SetAtiva(Flag(X.Get_Ativa()));
  F->SetConteudo(X.Get_Conteudo());
  F->SetValidacao(Flag(X.Get_Validacao()));
  return F;
}

// --- credit request ------------------------------------------------------------------------

std::shared_ptr<domain::TSolicitaCredito> TSolicitaCreditoLoadXMLDAO::NewSolicitaCredito() {
  throw platform::Exception("Abstract Error");
}

std::shared_ptr<domain::TSolicitaCredito> TSolicitaCreditoLoadXMLDAO::NewSolicitaCredito(
    const IXMLSolicitaCreditoType& pXmlSolicitaCredito) {
  const auto& X = pXmlSolicitaCredito;
  auto S = std::make_shared<domain::TSolicitaCredito>();
  S->SetId(core::Str2Int64(X.Get_Id()));
  S->SetValorSolicitado(Moeda(X.Get_ValorSolicitado()));
  S->SetObservacao(X.Get_Observacao());
  const auto& participante = FTransacao->Participante();
  // Without a participant the request is returned with its id, amount and note but no customer.
  if (!participante) return S;
  auto P = std::make_shared<domain::TParceiro>();
  P->SetFilCli(participante->FilCli());
  P->SetCodCli(participante->CodCli());
  const std::string documento = X.Get_Documento();
  // The request's own document number wins; the participant's is used only when that one is blank.
  P->SetDocumento(platform::Trim(documento).empty() ? participante->Documento() : documento);
  S->SetParceiro(std::move(P));
  return S;
}

// --- bonuses -------------------------------------------------------------------------------

std::shared_ptr<TListaBonus> TBonusLoadXMLDAO::NewListaBonus() {
  const domain::TTransacao& T = *FTransacao;
  auto lista = std::make_shared<TListaBonus>();
  for (const auto& X : FXmlListaBonus.Lista()) {
    auto B = std::make_shared<domain::TBonus>(FTransacao);
    B->SetFilial(T.Filial());
    // The operation is dated by the transaction's end, not its start; the redemption and inclusion
    // dates get a default TDateTime.
    B->SetDataOperacao(T.Fim());
    B->SetDataResgate(platform::TDateTime());
    B->SetDataInclusao(platform::TDateTime());
    B->SetValor(Moeda(X.Get_Quantidade()));
    B->SetTipo(enums::TEnum::TipoBonusFromStr(X.Get_Tipo()));
    B->SetHistorico(X.Get_Historico());
    auto P = std::make_shared<domain::TParceiro>(X.Get_ParticipanteChave());
    const std::string local = X.Get_ParticipanteLocalInclusao();
    P->ChaveCheckout()->SetFilial(Copia(local, 1, 3));
    P->ChaveCheckout()->SetNumeroECF(Copia(local, 4, 3));
    P->ChaveCheckout()->SetChave(Inteiro(X.Get_ParticipanteIdInclusao()));
    B->SetParceiro(std::move(P));
    // The bonus is linked to the issued document and the current account only if those are already
    // on the transaction, so their loading has to precede this one.
    if (T.DocEmitido()) B->SetDocEmitido(T.DocEmitido());
    if (T.ContaCorrente()) B->SetContaCorrente(T.ContaCorrente());
    // Checked inside the loop, so a transaction without a user fails only when it has at least one
    // bonus.
    if (!T.Usuario()) throw platform::Exception("Usuário do bônus não informado.");
    // The user's key is the branch followed by the code: "001" and "000012" give "001000012".
    B->SetUsuario(std::make_shared<domain::TUsuario>(T.Usuario()->GetFilial() + T.Usuario()->GetCodigo()));
    lista->Add(std::move(B));
  }
  return lista;
}

// --- discount coupons ----------------------------------------------------------------------

std::shared_ptr<TListaCuponsDeDesconto> TCupomDeDescontoLoadXMLDAO::NewListaCupomDeDesconto() {
  auto lista = std::make_shared<TListaCuponsDeDesconto>();
  for (const auto& X : FXmlListaCuponsDesconto.Lista()) {
    TCupomDeDescontoLido c;
    c.Filial = FTransacao->Filial();
    const std::string campanha = X.Get_CampanhaChave();
    c.CampanhaChave = core::TVexollObject::ChaveArmazenada(campanha);
    // Branch and sequence are cut from the key as read, not from the stored form kept in
    // CampanhaChave: three characters from position 1, then up to ten from position 4.
    c.CampanhaFilial = Copia(campanha, 1, 3);
    c.CampanhaSequen = Copia(campanha, 4, 10);
    c.Descricao = X.Get_Descricao();
    c.Numero = X.Get_CupomNumero();
    c.DataInclusao = DataHora(X.Get_DataInclusao());
    c.DataAtualizacao = DataHora(X.Get_UltimaAtualizacao());
    c.DataInicioVigencia = DataHora(X.Get_DataInicio());
    c.DataFinalVigencia = DataHora(X.Get_DataFim());
    c.TipoDeCodigoImpresso = enums::TEnum::TipoCodigoImpressoCupomDeDescontoFromStr(X.Get_TipoImpressao());
    c.Ativo = Flag(X.Get_Ativo());
    // A limit that is empty or not a number becomes 0 instead of stopping the load.
    c.NumeroMaximoDeUso = core::Str2IntDef(X.Get_NumeroMaximoUso(), 0);
    c.NumeroMaximoDeUsoPorCliente = core::Str2IntDef(X.Get_NumeroMaximoUsoPorCliente(), 0);
    lista->Add(NovoCupomDeDesconto(c));
  }
  return lista;
}

// --- dispatch steps ------------------------------------------------------------------------

void LeSangriaOuReforco(TAreaDaTransacao& pArea) {
  auto leitor = pArea.Guarda(
      std::make_shared<TSangriaOuReforcoLoadXMLDAO>(pArea.T, pArea.Transacao.Get_Operacao().Get_SangriaOuReforco()));
  auto S = leitor->newSangriaOuReforco();
  // Ownership has to be set before the move on the next line, which leaves S empty.
  S->SetOwnsObjects(true);
  pArea.T->SetSangriaOuReforco(std::move(S));
}

void LeFormula(TAreaDaTransacao& pArea) {
  auto leitor = pArea.Guarda(std::make_shared<TFormulaLoadXMLDAO>(pArea.T));
  pArea.T->SetFormula(leitor->NewFormula(pArea.Transacao.Get_Operacao().Get_Formula()));
}

void LeSolicitaCredito(TAreaDaTransacao& pArea) {
  auto leitor = pArea.Guarda(std::make_shared<TSolicitaCreditoLoadXMLDAO>(pArea.T));
  pArea.T->SetSolicitaCredito(leitor->NewSolicitaCredito(pArea.Transacao.Get_Operacao().Get_SolicitaCredito()));
}

void LeListaBonus(TAreaDaTransacao& pArea) {
  auto leitor = pArea.Guarda(
      std::make_shared<TBonusLoadXMLDAO>(pArea.T, pArea.Transacao.Get_Operacao().Get_BonusDaTransacao()));
  pArea.T->SetListaBonus(leitor->NewListaBonus());
}

// Coupons hang directly from the transaction element, unlike the other records here, which are
// read under Operacao.
void LeCuponsDeDesconto(TAreaDaTransacao& pArea) {
  auto leitor =
      pArea.Guarda(std::make_shared<TCupomDeDescontoLoadXMLDAO>(pArea.T, pArea.Transacao.Get_CuponsDesconto()));
  pArea.T->SetListaCuponsDeDesconto(leitor->NewListaCupomDeDesconto());
}

}  // namespace vx::transactions
