/*
 * Decides which areas of a transaction document are read, and in what order. A fixed table gives
 * each step a number, the transaction types it serves and a condition on the transaction or its
 * element; DespachaAreas walks it and calls the loader registered under that number. Steps do not
 * exclude one another, so one transaction can pass through several.
 */
#include "transactions/despacho.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "enums/enums_pos_transaction.h"

namespace vx::transactions {

namespace {

using namespace vx::enums;
using domain::TTransacao;

// Neither empty nor "0".
bool Preenchido(const std::string& pTexto) { return !pTexto.empty() && pTexto != "0"; }

std::string NumeroDoDocEmitido(const TXMLTransacaoType& x) {
  return x.Get_Operacao().Get_DocEmitido().Texto("Numero");
}

bool Sempre(const TTransacao&, const TXMLTransacaoType&) { return true; }

// One row of the table. Condicao is a plain function pointer, so the lambdas used for it cannot
// capture anything.
struct TPasso {
  int Numero;
  // The types the step runs for; none: any type.
  std::vector<TEnumTipoTransacao> Tipos;
  bool (*Condicao)(const TTransacao&, const TXMLTransacaoType&);
};

// Built on first use and then shared. Rows run in the order written, while Numero only selects the
// loader, so both must be kept in step with kPassosDeDespacho and the registry.
const std::vector<TPasso>& Tabela() {
  static const std::vector<TPasso> tabela = {
      {1, {ttCupomFiscal}, [](const TTransacao&, const TXMLTransacaoType& x) { return Preenchido(NumeroDoDocEmitido(x)); }},
      {2, {ttNotaFiscal, ttNFCe, ttSAT, ttRecibo, ttRPS, ttRecebePendencia},
       [](const TTransacao& t, const TXMLTransacaoType& x) {
         const std::string numero = NumeroDoDocEmitido(x);
         // A number "0" counts as a document only for ttRecebePendencia; the other types skip the
         // step. An empty number skips it for all of them.
         return !numero.empty() && (numero != "0" || t.Tipo() == ttRecebePendencia);
       }},
      {3, {ttDAVOS}, Sempre},
      // The version is compared character code by character code: "X5" > "X4", "X10" < "X4".
      {4, {ttPreVenda},
       [](const TTransacao& t, const TXMLTransacaoType& x) {
         // At "X4" or below, a pre-sale is read only when it has a document number other than "0";
         // above that, the number is not checked.
         return t.VersaoSistema().compare("X4") > 0 || Preenchido(NumeroDoDocEmitido(x));
       }},
      {5, {ttFechaCaixa}, Sempre},
      {6, {},
       [](const TTransacao&, const TXMLTransacaoType& x) {
         const TXMLView z = x.Get_Operacao().Get_LeituraZ();
         // Both texts must be present; a reading with only one of them is passed over.
         return !z.Texto("CRZ").empty() && !z.Atributo("Data").empty();
       }},
      {7, {ttReforco, ttSangria}, Sempre},
      {8, {ttRecebimentoDeClientes}, Sempre},
      {9, {ttValePresenteNativo, ttDepositoCCC, ttRetiradaCCC, ttResgateBonus, ttRessarcimentoDeVale}, Sempre},
      {10, {},
       [](const TTransacao&, const TXMLTransacaoType& x) {
         return x.Get_LancamentosFinanceiros().ContaItens("LancamentoFinanceiro") > 0;
       }},
      {11, {}, Sempre},
      {12, {ttCancelaPreVenda, ttEstornoDeTransacao, ttCancelamentoUltimoCF}, Sempre},
      {13, {ttDevolucao}, Sempre},
      {14, {},
       [](const TTransacao&, const TXMLTransacaoType& x) {
         return x.Get_Operacao().Get_RetiradaDeCheques().ContaItens("Cheque") > 0;
       }},
      {15, {ttRecebimentoTerceiros}, Sempre},
      {16, {ttRecargaTelefone}, Sempre},
      {17, {ttValeGas}, Sempre},
      {18, {ttValePresente, ttRecargaValePresente}, Sempre},
      {19, {ttTrocaSenha}, Sempre},
      {20, {ttRecebePendencia}, Sempre},
      {21, {ttFormula}, Sempre},
      {22, {ttSolicitaCredito}, Sempre},
      {23, {},
       [](const TTransacao&, const TXMLTransacaoType& x) {
         return x.Get_Operacao().Get_BonusDaTransacao().ContaItens("Bonus") > 0;
       }},
      {24, {},
       [](const TTransacao&, const TXMLTransacaoType& x) {
         return x.Get_CuponsDesconto().ContaItens("CupomDesconto") > 0;
       }},
      {25, {}, [](const TTransacao&, const TXMLTransacaoType& x) { return x.Get_Autorizacoes().Count() > 0; }},
  };
  return tabela;
}

bool ValeParaOTipo(const TPasso& p, TEnumTipoTransacao pTipo) {
  // An empty type list means the step is open to any type, not to none.
  if (p.Tipos.empty()) return true;
  for (TEnumTipoTransacao t : p.Tipos)
    if (t == pTipo) return true;
  return false;
}

}  // namespace

void DespachaAreas(TAreaDaTransacao& pArea, TRegistroDeLeitores pLeitores) {
  for (const TPasso& p : Tabela()) {
    TLeitorDeArea leitor = pLeitores(p.Numero);
    // The tests go from cheap to costly: the condition, which may search the document, runs only
    // once a loader exists and the type fits. A null loader must be caught here, before the call
    // below.
    if (!leitor || !ValeParaOTipo(p, pArea.T->Tipo()) || !p.Condicao(*pArea.T, pArea.Transacao)) continue;
    // An exception from a loader is not caught, so it ends the dispatch and the remaining steps do
    // not run.
    leitor(pArea);
  }
}

}  // namespace vx::transactions
