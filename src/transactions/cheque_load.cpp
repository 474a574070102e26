/*
 * Builds the records of cheques withdrawn from the till for deposit. Values common to the
 * withdrawal come from the transaction and are repeated on each cheque; the rest comes from the
 * cheque's own element. The dispatch step at the end stores the finished list in the transaction.
 */
#include "transactions/cheque_load.h"

#include "core/functions.h"
#include "platform/exception.h"
#include "transactions/docemitido_conversoes.h"

namespace vx::transactions {

std::shared_ptr<domain::TCheque> TChequeLoadXMLDAO::NewCheque() { throw platform::Exception("Abstract Error"); }

std::shared_ptr<TListaCheques> TChequeLoadXMLDAO::NewCheques() {
  const domain::TTransacao& T = *FTransacao;
  const platform::TDateTime dataFiscal = DataFiscalOuDiaDoFim(T.DataFiscal(), T.Fim());
  // Converted once, before the loop, so a carrier key that does not read raises even when there
  // are no cheques.
  const int32_t portador = Inteiro(T.PortadorChave());
  auto lista = std::make_shared<TListaCheques>();
  for (const auto& X : FXmlCheques.Lista()) {
    auto C = std::make_shared<domain::TCheque>();
    C->SetFilial(T.Filial());
    C->SetSituacaoCheque(domain::scADepositar);
    C->SetUsuario(T.Usuario());
    C->SetCliente(T.Participante());
    C->SetDataOperacao(T.Inicio());
    C->SetAtualizadoEm(T.Fim());
    C->SetNumeroECF(T.NumeroECF());
    C->SetDataFiscal(dataFiscal);
    C->SetPortador(std::make_shared<domain::TPortador>(portador));
    // A second object with the same key, so changing the current carrier later leaves the original
    // one as it was.
    C->SetPortadorOriginal(std::make_shared<domain::TPortador>(portador));
    C->SetNumeroCheque(core::LPad(X.Get_Numero(), '0', 6));
    C->SetValorCheque(Moeda(X.Get_Valor()));
    C->SetValorOriginal(C->ValorCheque());
    C->SetVencimento(DataHora(X.Get_Vencimento()));
    C->SetCodigoBancario(core::LPad(X.Get_Banco(), '0', 3));
    C->SetAgencia(core::LPad(X.Get_Agencia(), '0', 5));
    // The check digit is joined before padding: account "1234" with digit "5" becomes
    // "0000012345".
    C->SetNumeroConta(core::LPad(X.Get_Conta() + X.Get_DigitoConta(), '0', 10));
    C->SetDocumento(X.Get_Documento());
    const std::string nome = X.Get_Nome();
    C->SetObservacaoLog(nome.empty() ? std::string() : "Nome:" + nome);
    C->SetAutorizacao(X.Get_Autorizacao());
    C->SetCMC7(X.Get_CMC7());
    lista->Add(C);
  }
  return lista;
}

void LeRetiradaDeCheques(TAreaDaTransacao& pArea) {
  auto leitor = pArea.Guarda(
      std::make_shared<TChequeLoadXMLDAO>(pArea.T, pArea.Transacao.Get_Operacao().Get_RetiradaDeCheques()));
  pArea.T->SetListaRetiradaCheques(leitor->NewCheques());
}

}  // namespace vx::transactions
