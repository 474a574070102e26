// The area loaders of the dispatch table (transactions/despacho.h), one line per step. To
// plug an area in, include its loader's header here and put its TLeitorDeArea on its step's
// line in place of nullptr; the step's types and condition are already checked when it is
// called. The comment of each line says what the loader is given and where its result goes.
#include "transactions/autorizacao_load_dao.h"
#include "transactions/caixa_load.h"
#include "transactions/cheque_load.h"
#include "transactions/cancelamento_load.h"
#include "transactions/despacho.h"
#include "transactions/docemitido_load.h"
#include "transactions/lancamentos_load.h"
#include "transactions/orcamento_load.h"
#include "transactions/outros_registros_load.h"
#include "transactions/recebimentos_load.h"
#include "transactions/transacao_load_dao.h"

namespace vx::transactions {

namespace {

const TLeitorDeArea kLeitores[kPassosDeDespacho] = {
    // 1: TCupomFiscalLoadXMLDAO (T, Operacao/DocEmitido, LancamentosFinanceiros), newDocEmitido -> T DocEmitido, owned
    LeCupomFiscal,
    // 2: TDocEmitidoEletronicoLoadXMLDAO (T, DocEmitido, LancamentosFinanceiros), newDocEmitido -> T DocEmitido, owned
    LeDocEmitidoEletronico,
    // 3: TOrcamentoLoadXMLDAO (T, DocEmitido, LancamentosFinanceiros), NewOrcamentoDavOS -> T Orcamento, owned;
    //    then TDocEmitidoLoadXMLDAO (same), newDocEmitido -> the order's DocEmitido, owned
    LeOrcamentoDavOS,
    // 4: as 3 with NewOrcamentoPreVenda
    LeOrcamentoPreVenda,
    // 5: TFechaCaixaLoadXMLDAO (T, Operacao/FechaCaixa), newFechaCaixa -> T FechaCaixa; then, when
    //    FechaCaixa/CaixaPendencias has items, TPendenciasLoadXMLDAO (T), NewPendencias -> T ListaPendencias
    LeFechaCaixa,
    // 6: TReducaoZLoadXMLDAO (T, LeituraZ), newReducaoZ -> T ReducaoZ, owned
    LeReducaoZ,
    // 7: TSangriaOuReforcoLoadXMLDAO (T, Operacao/SangriaOuReforco), newSangriaOuReforco -> T SangriaOuReforco, owned
    LeSangriaOuReforco,
    // 8: TRecebimentosDeClientesLoadXMLDAO (T, Operacao/RecebimentosDeClientes), newRecebimento -> replaces T ListaRecebimentos
    LeRecebimentosDeClientes,
    // 9: TContaCorrenteLoadXMLDAO (T, Operacao/ContaCorrente), NewContaCorrente -> T ContaCorrente, owned
    LeContaCorrente,
    // 10: TLancamentosFinanceirosLoadXMLDAO (T, LancamentosFinanceiros), newLancamentosFinanceiros -> replaces
    //     T LancamentosFinanceiros; then TPagamentosLoadXMLDAO (same), newPagamentos -> replaces T ListaPagamentos
    LeLancamentosFinanceiros,
    // 11: one TBloqueio per Bloqueios item -> appended to T ListaBloqueios
    LeBloqueios,
    // 12: TCancelamentoLoadXMLDAO (T, Operacao/Cancelamento), newCancelamento -> T Cancelamento, owned
    LeCancelamento,
    // 13: TDevolucaoLoadXMLDAO (T, Operacao/Cancelamento), NewDevolucao -> appended to T ListaDevolucao
    LeDevolucao,
    // 14: TChequeLoadXMLDAO (T, RetiradaDeCheques), NewCheques -> T ListaRetiradaCheques
    LeRetiradaDeCheques,
    // 15: TRecebimentoDeTerceiroLoadXMLDAO (T), NewRecebimento (Operacao/RecebimentoDeTerceiro) -> T ListaRecebimentoDeTerceiro
    LeRecebimentoDeTerceiro,
    // 16: as 15 with Operacao/RecargaTelefone
    LeRecargaTelefone,
    // 17: as 15 with Operacao/ValeGas
    LeValeGas,
    // 18: as 15 with Operacao/ValePresente
    LeValePresente,
    // 19: Operacao/TrocaDeSenha/Nova -> T Usuario's Senha
    LeTrocaDeSenha,
    // 20: TPendenciasLoadXMLDAO (T), NewPendencias (Operacao/RecebimentosPendencias) -> T ListaPendencias
    LeRecebimentoDePendencias,
    // 21: TFormulaLoadXMLDAO (T), NewFormula (Operacao/Formula) -> T Formula
    LeFormula,
    // 22: TSolicitaCreditoLoadXMLDAO (T), NewSolicitaCredito (Operacao/SolicitaCredito) -> T SolicitaCredito
    LeSolicitaCredito,
    // 23: TBonusLoadXMLDAO (T, BonusDaTransacao), NewListaBonus -> T ListaBonus
    LeListaBonus,
    // 24: TCupomDeDescontoLoadXMLDAO (T, CuponsDesconto), NewListaCupomDeDesconto -> replaces T ListaCuponsDeDesconto
    LeCuponsDeDesconto,
    // 25: TAutorizacaoLoadXMLDAO (T, Autorizacoes), NewListaAutorizacoes -> T ListaAutorizacoes
    LeAutorizacoes,
};

}  // namespace

TLeitorDeArea LeitorDoPasso(int pPasso) {
  return pPasso >= 1 && pPasso <= kPassosDeDespacho ? kLeitores[pPasso - 1] : nullptr;
}

}  // namespace vx::transactions
