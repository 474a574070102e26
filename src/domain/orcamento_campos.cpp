// generated from tools/gen/domain_records/orcamento.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#include "domain/orcamento_campos.h"

#include "domain/docemitido.h"
#include "domain/docemitido_item.h"
#include "domain/frete.h"
#include "domain/orcamento.h"
#include "domain/parceiros.h"
#include "domain/precos.h"
#include "domain/produtos.h"
#include "domain/tarefas.h"
#include "domain/transacao.h"
#include "domain/usuarios.h"
#include "enums/t_enum.h"

namespace vx::domain {

TOrcamentoCampos::TOrcamentoCampos() : FItens(std::make_shared<core::TVexollList<TOrcamentoItem>>()), FAlteracoes(std::make_shared<core::TVexollList<TOrcamentoAlteracao>>()), FPagamentos(std::make_shared<core::TVexollList<TOrcamentoPagamento>>()), FLogStatusEcommerce(std::make_shared<core::TVexollList<TLogStatusEcommerce>>()), FParcelas(std::make_shared<core::TVexollList<TOrcamentoParcela>>()), FVendedores(std::make_shared<core::TVexollList<TUsuario>>()) {}

std::shared_ptr<TECF> TOrcamentoCampos::ECFImpressao() const {
  if (!FECFImpressao) FECFImpressao = NovoVinculo<TECF>();
  return FECFImpressao;
}

std::shared_ptr<TTabelaDePrecos> TOrcamentoCampos::TabelaDePrecosOrc() const {
  if (!FTabelaDePrecosOrc) FTabelaDePrecosOrc = NovoVinculo<TTabelaDePrecos>();
  return FTabelaDePrecosOrc;
}

std::shared_ptr<TUsuarioID> TOrcamentoCampos::UsuarioIDOrc() const {
  if (!FUsuarioIDOrc) FUsuarioIDOrc = NovoVinculo<TUsuarioID>();
  return FUsuarioIDOrc;
}

std::shared_ptr<TParceiro> TOrcamentoCampos::ParceiroCliente() const {
  if (!FParceiroCliente) FParceiroCliente = NovoVinculo<TParceiro>();
  return FParceiroCliente;
}

std::shared_ptr<TUsuario> TOrcamentoCampos::UsuarioOrc() const {
  if (!FUsuarioOrc) FUsuarioOrc = NovoVinculo<TUsuario>();
  return FUsuarioOrc;
}

std::shared_ptr<TEndereco> TOrcamentoCampos::EnderecoEntrega() const {
  if (!FEnderecoEntrega) FEnderecoEntrega = NovoVinculo<TEndereco>();
  return FEnderecoEntrega;
}

std::shared_ptr<TEndereco> TOrcamentoCampos::EnderecoCobranca() const {
  if (!FEnderecoCobranca) FEnderecoCobranca = NovoVinculo<TEndereco>();
  return FEnderecoCobranca;
}

std::shared_ptr<TEndereco> TOrcamentoCampos::EnderecoFatura() const {
  if (!FEnderecoFatura) FEnderecoFatura = NovoVinculo<TEndereco>();
  return FEnderecoFatura;
}

std::shared_ptr<TFinanceiroDom> TOrcamentoCampos::FinanceiroDom() const {
  if (!FFinanceiroDom) FFinanceiroDom = NovoVinculo<TFinanceiroDom>();
  return FFinanceiroDom;
}

std::shared_ptr<TPlanoDePagamento> TOrcamentoCampos::PlanoDePagamento() const {
  if (!FPlanoDePagamento) FPlanoDePagamento = NovoVinculo<TPlanoDePagamento>();
  return FPlanoDePagamento;
}

std::shared_ptr<TPoliticaFrete> TOrcamentoCampos::PoliticaFrete() const {
  if (!FPoliticaFrete) FPoliticaFrete = NovoVinculo<TPoliticaFrete>();
  return FPoliticaFrete;
}

std::shared_ptr<TVeiculo> TOrcamentoCampos::Veiculo() const {
  if (!FVeiculo) FVeiculo = NovoVinculo<TVeiculo>();
  return FVeiculo;
}

std::shared_ptr<TUsuario> TOrcamentoCampos::UsuarioVendedor() const {
  if (!FUsuarioVendedor) FUsuarioVendedor = NovoVinculo<TUsuario>();
  return FUsuarioVendedor;
}

std::shared_ptr<TParceiro> TOrcamentoCampos::ParceiroTransportadora() const {
  if (!FParceiroTransportadora) FParceiroTransportadora = NovoVinculo<TParceiro>();
  return FParceiroTransportadora;
}

std::shared_ptr<TParceiro> TOrcamentoCampos::ParceiroIndicador() const {
  if (!FParceiroIndicador) FParceiroIndicador = NovoVinculo<TParceiro>();
  return FParceiroIndicador;
}

std::shared_ptr<TAprovacaoCredito> TOrcamentoCampos::AprovacaoCredito() const {
  if (!FAprovacaoCredito) FAprovacaoCredito = NovoVinculo<TAprovacaoCredito>();
  return FAprovacaoCredito;
}

std::shared_ptr<TVendaPerdida> TOrcamentoCampos::VendaPerdida() const {
  if (!FVendaPerdida) FVendaPerdida = NovoVinculo<TVendaPerdida>();
  return FVendaPerdida;
}

std::shared_ptr<TEquipamento> TOrcamentoCampos::Equipamento() const {
  if (!FEquipamento) FEquipamento = NovoVinculo<TEquipamento>();
  return FEquipamento;
}

std::shared_ptr<TTarefa> TOrcamentoCampos::Tarefa() const {
  if (!FTarefa) FTarefa = NovoVinculo<TTarefa>();
  return FTarefa;
}

std::shared_ptr<TTransacao> TOrcamentoCampos::Transacao() const {
  if (!FTransacao) FTransacao = NovoVinculo<TTransacao>();
  return FTransacao;
}

TOrcamentoItemCampos::TOrcamentoItemCampos() : FItensCampanha(std::make_shared<core::TVexollList<ICampanhaDeDescontoDocumentoItemCampanha>>()) {}

std::shared_ptr<TProdutoServico> TOrcamentoItemCampos::ProdutoServico() const {
  if (!FProdutoServico) FProdutoServico = NovoVinculo<TProdutoServico>();
  return FProdutoServico;
}

std::shared_ptr<TEquipamento> TOrcamentoItemCampos::Equipamento() const {
  if (!FEquipamento) FEquipamento = NovoVinculo<TEquipamento>();
  return FEquipamento;
}

std::shared_ptr<TECF> TOrcamentoItemCampos::ECFVenda() const {
  if (!FECFVenda) FECFVenda = NovoVinculo<TECF>();
  return FECFVenda;
}

std::shared_ptr<TUsuarioID> TOrcamentoItemCampos::UsuarioID() const {
  if (!FUsuarioID) FUsuarioID = NovoVinculo<TUsuarioID>();
  return FUsuarioID;
}

std::shared_ptr<TListaPresenteItem> TOrcamentoItemCampos::ItemListaPresente() const {
  if (!FItemListaPresente) FItemListaPresente = NovoVinculo<TListaPresenteItem>();
  return FItemListaPresente;
}

std::shared_ptr<TEstoque> TOrcamentoItemCampos::Estoque() const {
  if (!FEstoque) FEstoque = NovoVinculo<TEstoque>();
  return FEstoque;
}

std::shared_ptr<TLote> TOrcamentoItemCampos::Lote() const {
  if (!FLote) FLote = NovoVinculo<TLote>();
  return FLote;
}

std::shared_ptr<TAmbiente> TOrcamentoItemCampos::Ambiente() const {
  if (!FAmbiente) FAmbiente = NovoVinculo<TAmbiente>();
  return FAmbiente;
}

std::shared_ptr<TParceiro> TOrcamentoItemCampos::Fornecedor() const {
  if (!FFornecedor) FFornecedor = NovoVinculo<TParceiro>();
  return FFornecedor;
}

std::shared_ptr<TResultadoOS> TOrcamentoItemCampos::Resultado() const {
  if (!FResultado) FResultado = NovoVinculo<TResultadoOS>();
  return FResultado;
}

std::shared_ptr<TUsuario> TOrcamentoItemCampos::Usuario() const {
  if (!FUsuario) FUsuario = NovoVinculo<TUsuario>();
  return FUsuario;
}

std::shared_ptr<TTerminal> TOrcamentoItemCampos::Terminal() const {
  if (!FTerminal) FTerminal = NovoVinculo<TTerminal>();
  return FTerminal;
}

std::shared_ptr<TEndereco> TOrcamentoItemCampos::Endereco() const {
  if (!FEndereco) FEndereco = NovoVinculo<TEndereco>();
  return FEndereco;
}

TOrcamentoAlteracaoCampos::TOrcamentoAlteracaoCampos() : FProdutoServico(std::make_shared<TProdutoServico>()), FUsuario(std::make_shared<TUsuario>()) {}

TLancamentoDeEstoqueHelperCampos::TLancamentoDeEstoqueHelperCampos() : FProduto(std::make_shared<TGradeProduto>()), FUsuario(std::make_shared<TUsuario>()), FEstoque(std::make_shared<TEstoque>()), FLote(std::make_shared<TLote>()), FMotivoLancamento(std::make_shared<TMotivoLancamento>()) {}

}  // namespace vx::domain
