// generated from tools/gen/domain_records/transacao.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#include "domain/transacao_campos.h"

#include "domain/caixa.h"
#include "domain/docemitido.h"
#include "domain/docemitido_item.h"
#include "domain/frete.h"
#include "domain/pagamentos.h"
#include "domain/parceiros.h"
#include "domain/produtos.h"
#include "domain/recebimentos.h"
#include "domain/transacao.h"
#include "domain/usuarios.h"
#include "enums/t_enum.h"

namespace vx::domain {

// Makes six empty lists, so callers can walk or add to them at once. The other five lists and the
// single records stay null until a setter fills them.
TTransacaoCampos::TTransacaoCampos() : FListaPagamentos(std::make_shared<core::TVexollList<TPagamento>>()), FLancamentosFinanceiros(std::make_shared<core::TVexollList<TLancamentoFinanceiro>>()), FListaRecebimentos(std::make_shared<core::TVexollList<TRecebimentoDeCliente>>()), FListaBloqueios(std::make_shared<core::TVexollList<TBloqueio>>()), FListaDevolucao(std::make_shared<core::TVexollList<TDevolucao>>()), FListaCuponsDeDesconto(std::make_shared<core::TVexollList<ICupomDeDesconto>>()) {}

// Const, yet the first read may store the text through mutable members. The maker must not read
// XML() on the same record: it is still set while it runs, so the call would recurse.
const std::string& TTransacaoCampos::XML() const {
  if (FXMLSobDemanda) {
    FXML = FXMLSobDemanda();
    // Cleared only after the call returns, so a maker that throws is tried again at the next read,
    // while one that gives empty text is not.
    FXMLSobDemanda = nullptr;
  }
  return FXML;
}

// Each record gets its own blank objects.
TCancelamentoCampos::TCancelamentoCampos() : FParticipante(std::make_shared<TParceiro>()), FUsuario(std::make_shared<TUsuario>()), FBonus(std::make_shared<TBonus>()) {}

TDevolucaoCampos::TDevolucaoCampos() : FItens(std::make_shared<core::TVexollList<TDevolucaoItem>>()) {}

TAutorizacaoCampos::TAutorizacaoCampos() : FProdutoServico(std::make_shared<TProdutoServico>()), FParceiro(std::make_shared<TParceiro>()), FUsuario(std::make_shared<TUsuario>()), FDocEmitido(std::make_shared<TChaveDocEmitido>()), FOrcamento(std::make_shared<TChaveOrcamento>()) {}

}  // namespace vx::domain
