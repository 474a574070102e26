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

// Sets up the starting state of four records and describes how one of them, the quote item, maps
// to and from JSON. The two larger records build their lists at construction, but the single links
// shown here are created when an accessor first finds the field empty, and are then kept for later
// calls. The two smaller records build their links at once. The JSON half is one static table
// whose entries pair a key with functions that read or write an item, followed by a list of
// positions for reading. Its writing hooks reach linked objects through the item's accessors.
TOrcamentoCampos::TOrcamentoCampos() : FItens(std::make_shared<core::TVexollList<TOrcamentoItem>>()), FAlteracoes(std::make_shared<core::TVexollList<TOrcamentoAlteracao>>()), FPagamentos(std::make_shared<core::TVexollList<TOrcamentoPagamento>>()), FLogStatusEcommerce(std::make_shared<core::TVexollList<TLogStatusEcommerce>>()), FParcelas(std::make_shared<core::TVexollList<TOrcamentoParcela>>()), FVendedores(std::make_shared<core::TVexollList<TUsuario>>()) {}

// Although const, this method writes FECFImpressao on the first call, so the field has to be
// mutable in the header. The accessors below follow the same pattern, and threads sharing one
// record need their own locking even if they only read it.
std::shared_ptr<TECF> TOrcamentoCampos::ECFImpressao() const {
  // The test protects a link that was assigned or created earlier. Without it each call would
  // replace the object, and values written through a previous result would vanish from the record.
  if (!FECFImpressao) FECFImpressao = NovoVinculo<TECF>();
  // Returns a copy of the shared pointer, so the caller becomes a co-owner and the object stays
  // valid for that caller even if the record is destroyed or the field is later replaced.
  return FECFImpressao;
}

// Two calls in a row give the same price table: the first fills the empty field, the second skips
// the creation. A change made through one result is therefore visible through the other.
std::shared_ptr<TTabelaDePrecos> TOrcamentoCampos::TabelaDePrecosOrc() const {
  if (!FTabelaDePrecosOrc) FTabelaDePrecosOrc = NovoVinculo<TTabelaDePrecos>();
  return FTabelaDePrecosOrc;
}

// Kept apart from the user link in FUsuarioOrc. Creating or filling one of the two does nothing to
// the other here, so code that needs them to agree must set both.
std::shared_ptr<TUsuarioID> TOrcamentoCampos::UsuarioIDOrc() const {
  if (!FUsuarioIDOrc) FUsuarioIDOrc = NovoVinculo<TUsuarioID>();
  return FUsuarioIDOrc;
}

// Do not use this accessor to find out whether a customer was ever set. The call itself fills an
// empty field, so the result looks the same for a link created just now and one assigned earlier.
std::shared_ptr<TParceiro> TOrcamentoCampos::ParceiroCliente() const {
  if (!FParceiroCliente) FParceiroCliente = NovoVinculo<TParceiro>();
  return FParceiroCliente;
}

// A memberwise copy of the record shares this user only if the link already existed when the copy
// was made. If the field was still empty, the original and the copy each create their own object
// on first access.
std::shared_ptr<TUsuario> TOrcamentoCampos::UsuarioOrc() const {
  if (!FUsuarioOrc) FUsuarioOrc = NovoVinculo<TUsuario>();
  return FUsuarioOrc;
}

// There is no fallback between the three address links: an empty delivery address yields a new
// TEndereco, not the billing or invoice one.
std::shared_ptr<TEndereco> TOrcamentoCampos::EnderecoEntrega() const {
  if (!FEnderecoEntrega) FEnderecoEntrega = NovoVinculo<TEndereco>();
  return FEnderecoEntrega;
}

// Lives in its own field, so editing the result leaves the delivery and invoice addresses alone
// unless a caller has assigned the same object to more than one of them.
std::shared_ptr<TEndereco> TOrcamentoCampos::EnderecoCobranca() const {
  if (!FEnderecoCobranca) FEnderecoCobranca = NovoVinculo<TEndereco>();
  return FEnderecoCobranca;
}

// A field that has gone back to null is treated like one never used: the next call creates a fresh
// address, while holders of the earlier pointer keep the old object.
std::shared_ptr<TEndereco> TOrcamentoCampos::EnderecoFatura() const {
  if (!FEnderecoFatura) FEnderecoFatura = NovoVinculo<TEndereco>();
  return FEnderecoFatura;
}

// Creation waits for the first call, so a quote whose financial data is never asked for does not
// pay for building it. The price is that the first read does more work than later ones.
std::shared_ptr<TFinanceiroDom> TOrcamentoCampos::FinanceiroDom() const {
  if (!FFinanceiroDom) FFinanceiroDom = NovoVinculo<TFinanceiroDom>();
  return FFinanceiroDom;
}

// The new object comes from NovoVinculo and not from a direct make_shared, as in the other
// on-demand links. Keep a new accessor on the same route so that all of them are created alike.
std::shared_ptr<TPlanoDePagamento> TOrcamentoCampos::PlanoDePagamento() const {
  if (!FPlanoDePagamento) FPlanoDePagamento = NovoVinculo<TPlanoDePagamento>();
  return FPlanoDePagamento;
}

// Nothing is copied into the new object from the quote here; the accessor only guarantees that the
// field has been through NovoVinculo before it is returned.
std::shared_ptr<TPoliticaFrete> TOrcamentoCampos::PoliticaFrete() const {
  if (!FPoliticaFrete) FPoliticaFrete = NovoVinculo<TPoliticaFrete>();
  return FPoliticaFrete;
}

// Chained use such as Veiculo()->... works because the returned temporary owns the object until
// the full expression ends. A raw pointer kept beyond that depends on the record still holding the
// link.
std::shared_ptr<TVeiculo> TOrcamentoCampos::Veiculo() const {
  if (!FVeiculo) FVeiculo = NovoVinculo<TVeiculo>();
  return FVeiculo;
}

// Separate from UsuarioOrc although both are TUsuario, and separate from the FVendedores list,
// which the constructor creates empty. Setting the user here adds nothing to that list.
std::shared_ptr<TUsuario> TOrcamentoCampos::UsuarioVendedor() const {
  if (!FUsuarioVendedor) FUsuarioVendedor = NovoVinculo<TUsuario>();
  return FUsuarioVendedor;
}

// One of three TParceiro links in this record, each with its own field. Passing the wrong one
// compiles without complaint because the types are identical, so check the accessor name when
// editing calls.
std::shared_ptr<TParceiro> TOrcamentoCampos::ParceiroTransportadora() const {
  if (!FParceiroTransportadora) FParceiroTransportadora = NovoVinculo<TParceiro>();
  return FParceiroTransportadora;
}

// Reading this link on a quote without a referrer still leaves a TParceiro object behind in the
// field, so code that inspects the field afterwards will find it filled.
std::shared_ptr<TParceiro> TOrcamentoCampos::ParceiroIndicador() const {
  if (!FParceiroIndicador) FParceiroIndicador = NovoVinculo<TParceiro>();
  return FParceiroIndicador;
}

// The presence of an object here is no sign that a credit approval took place, since merely asking
// for it creates one. Decide from the contents of the object instead.
std::shared_ptr<TAprovacaoCredito> TOrcamentoCampos::AprovacaoCredito() const {
  if (!FAprovacaoCredito) FAprovacaoCredito = NovoVinculo<TAprovacaoCredito>();
  return FAprovacaoCredito;
}

// The same caution applies to a lost sale: a filled FVendaPerdida can come from a plain read, so
// it must not be taken as proof that the quote was lost.
std::shared_ptr<TVendaPerdida> TOrcamentoCampos::VendaPerdida() const {
  // If creation throws, the assignment does not happen and the field stays null, so a later call
  // simply tries again.
  if (!FVendaPerdida) FVendaPerdida = NovoVinculo<TVendaPerdida>();
  return FVendaPerdida;
}

// Belongs to the quote as a whole. The item record has an accessor with the same name and type but
// its own field, and neither looks at the other.
std::shared_ptr<TEquipamento> TOrcamentoCampos::Equipamento() const {
  if (!FEquipamento) FEquipamento = NovoVinculo<TEquipamento>();
  return FEquipamento;
}

// The record holds this task by a strong pointer. Should the task ever hold a strong pointer back
// to the same record, the two would keep each other alive until one side is reset.
std::shared_ptr<TTarefa> TOrcamentoCampos::Tarefa() const {
  if (!FTarefa) FTarefa = NovoVinculo<TTarefa>();
  return FTarefa;
}

// Ownership is strong here as well, so dropping the quote releases only its own share; a
// transaction that other code still holds lives on.
std::shared_ptr<TTransacao> TOrcamentoCampos::Transacao() const {
  if (!FTransacao) FTransacao = NovoVinculo<TTransacao>();
  return FTransacao;
}

// Only the campaign list is built with the item, so it can be walked straight away and is empty at
// first. Links from one item to another must not be built in an item's constructor: each new item
// would then construct a further one without end. That is also why code such as the Origem and
// ServicoVinculado hooks tests those pointers before using them.
TOrcamentoItemCampos::TOrcamentoItemCampos() : FItensCampanha(std::make_shared<core::TVexollList<ICampanhaDeDescontoDocumentoItemCampanha>>()) {}

// The JSON table's hook for this key asks the item for ProdutoServico() and hands the raw pointer
// to the helper. The temporary shared pointer lasts until that call returns, so the object cannot
// disappear while it is being written.
std::shared_ptr<TProdutoServico> TOrcamentoItemCampos::ProdutoServico() const {
  if (!FProdutoServico) FProdutoServico = NovoVinculo<TProdutoServico>();
  return FProdutoServico;
}

// The JSON table has no Equipamento key, so whatever is stored in this link does not travel with
// an item through that table and has to be restored by other means.
std::shared_ptr<TEquipamento> TOrcamentoItemCampos::Equipamento() const {
  if (!FEquipamento) FEquipamento = NovoVinculo<TEquipamento>();
  return FEquipamento;
}

// The item's own link, unrelated to ECFImpressao on the quote even though both are TECF. The JSON
// table carries this one under the key ECFVenda.
std::shared_ptr<TECF> TOrcamentoItemCampos::ECFVenda() const {
  if (!FECFVenda) FECFVenda = NovoVinculo<TECF>();
  return FECFVenda;
}

// Distinct from Usuario() on the same item; the JSON table has a key for each, and reading one key
// does not fill the other link.
std::shared_ptr<TUsuarioID> TOrcamentoItemCampos::UsuarioID() const {
  if (!FUsuarioID) FUsuarioID = NovoVinculo<TUsuarioID>();
  return FUsuarioID;
}

// This link also has no key in the JSON table, so an item rebuilt from that table alone gets a
// newly created object here on first access.
std::shared_ptr<TListaPresenteItem> TOrcamentoItemCampos::ItemListaPresente() const {
  if (!FItemListaPresente) FItemListaPresente = NovoVinculo<TListaPresenteItem>();
  return FItemListaPresente;
}

// Replacing the stock link affects this item only, whereas changing the object through the
// returned pointer affects every holder of the same object, including other items it was assigned
// to.
std::shared_ptr<TEstoque> TOrcamentoItemCampos::Estoque() const {
  if (!FEstoque) FEstoque = NovoVinculo<TEstoque>();
  return FEstoque;
}

// A lot object exists after the first call whether or not the item is tracked by lot, so test its
// contents, not the pointer, before acting on it.
std::shared_ptr<TLote> TOrcamentoItemCampos::Lote() const {
  if (!FLote) FLote = NovoVinculo<TLote>();
  return FLote;
}

// Available on demand but missing from the JSON table, like the equipment and gift list links.
std::shared_ptr<TAmbiente> TOrcamentoItemCampos::Ambiente() const {
  if (!FAmbiente) FAmbiente = NovoVinculo<TAmbiente>();
  return FAmbiente;
}

// A TParceiro, the same type the quote uses for its customer, carrier and referrer. It is stored
// per item, so two items can have different suppliers.
std::shared_ptr<TParceiro> TOrcamentoItemCampos::Fornecedor() const {
  if (!FFornecedor) FFornecedor = NovoVinculo<TParceiro>();
  return FFornecedor;
}

// The accessor name is shorter than the type name: the link is a TResultadoOS. It has no entry in
// the JSON table either.
std::shared_ptr<TResultadoOS> TOrcamentoItemCampos::Resultado() const {
  if (!FResultado) FResultado = NovoVinculo<TResultadoOS>();
  return FResultado;
}

// When the JSON reader runs its Usuario hook it replaces the link by calling SetUsuario, so a
// pointer obtained before reading may no longer be the item's current user.
std::shared_ptr<TUsuario> TOrcamentoItemCampos::Usuario() const {
  if (!FUsuario) FUsuario = NovoVinculo<TUsuario>();
  return FUsuario;
}

// Terminal is the last of the item links without a JSON key; the others are Equipamento,
// ItemListaPresente, Ambiente and Resultado. Giving one of them a key means adding a table entry
// and its position in the reading list.
std::shared_ptr<TTerminal> TOrcamentoItemCampos::Terminal() const {
  if (!FTerminal) FTerminal = NovoVinculo<TTerminal>();
  return FTerminal;
}

// The item's own address. An empty one is not filled from the quote's delivery address; the two
// records do not consult each other in these accessors.
std::shared_ptr<TEndereco> TOrcamentoItemCampos::Endereco() const {
  if (!FEndereco) FEndereco = NovoVinculo<TEndereco>();
  return FEndereco;
}

// Both links are built at once, so they are non-null from the start and need no creation on read,
// at the cost of two objects for every change record. They come from make_shared directly and so
// bypass whatever NovoVinculo does. make_shared also needs the complete types, which the includes
// at the top must keep providing.
TOrcamentoAlteracaoCampos::TOrcamentoAlteracaoCampos() : FProdutoServico(std::make_shared<TProdutoServico>()), FUsuario(std::make_shared<TUsuario>()) {}

// Builds its five links up front in the same way. Members are initialized in the order the header
// declares them, not in the order written here; that is harmless while no initializer uses another
// member, and should stay so.
TLancamentoDeEstoqueHelperCampos::TLancamentoDeEstoqueHelperCampos() : FProduto(std::make_shared<TGradeProduto>()), FUsuario(std::make_shared<TUsuario>()), FEstoque(std::make_shared<TEstoque>()), FLote(std::make_shared<TLote>()), FMotivoLancamento(std::make_shared<TMotivoLancamento>()) {}

}  // namespace vx::domain

namespace vx::core {

using domain::kFormatoDataHora;

// An explicit specialization has to be declared before the first use that would instantiate the
// general template, so callers need the header's declaration. The lambdas capture nothing and work
// on the item passed in, which lets one table serve all items. The entry kind fixes the value
// type: Moeda covers amounts, quantities and percentages alike, while enums travel as text through
// a matching ToStr and FromStr pair. SituacaoItemOrcamento and SituacaoItemOrcamentoPAF share one
// pair, so a change to its texts affects both keys.
template <>
const TTabelaJSON<domain::TOrcamentoItem>& TabelaJSON<domain::TOrcamentoItem>() {
  using R = domain::TOrcamentoItem;
  using C = TCampoJSON<R>;
  using namespace domain;  // the Helpers and the record's hooks
  // Most link hooks call their setter on every read, whatever ObjetoExato returned.
  // ServicoVinculado and Origem set the link only when an object was obtained, and pass on the
  // item's quote, so that must be attached beforehand for nested items to receive it. Their
  // writers return null for blank links. ServicoVinculado is written if its number is at least 1
  // or its total is positive; Origem looks at the number alone. With number 0 and a positive
  // total, ServicoVinculado is written and Origem is not.
  static const TTabelaJSON<R> tabela(
      {
          C::Inteiro("NumeroItem", {[](const R& r) { return int32_t(r.NumeroItem()); }, [](R& r, int32_t v) { r.SetNumeroItem(std::move(v)); }}),
          C::Inteiro("OrdemItem", {[](const R& r) { return int32_t(r.OrdemItem()); }, [](R& r, int32_t v) { r.SetOrdemItem(std::move(v)); }}),
          C::Moeda("QtdItem", {[](const R& r) { return platform::Currency(r.QtdItem()); }, [](R& r, platform::Currency v) { r.SetQtdItem(std::move(v)); }}),
          C::Moeda("vUnitario", {[](const R& r) { return platform::Currency(r.vUnitario()); }, [](R& r, platform::Currency v) { r.SetvUnitario(std::move(v)); }}),
          C::Moeda("vTotal", {[](const R& r) { return platform::Currency(r.vTotal()); }, [](R& r, platform::Currency v) { r.SetvTotal(std::move(v)); }}),
          C::Moeda("vDesconto", {[](const R& r) { return platform::Currency(r.vDesconto()); }, nullptr}),
          C::Moeda("vAcrescimo", {[](const R& r) { return platform::Currency(r.vAcrescimo()); }, nullptr}),
          C::Texto("SituacaoItemOrcamento", {[](const R& r) { return std::string(enums::TEnum::SituacaoItemOrcamentoToStr(r.SituacaoItemOrcamento())); }, [](R& r, std::string v) { r.SetSituacaoItemOrcamento(enums::TEnum::SituacaoItemOrcamentoFromStr(v)); }}),
          C::Moeda("QtdEntregue", {[](const R& r) { return platform::Currency(r.QtdEntregue()); }, [](R& r, platform::Currency v) { r.SetQtdEntregue(std::move(v)); }}),
          C::Moeda("vTotalSemDesc", {[](const R& r) { return platform::Currency(r.vTotalSemDesc()); }, [](R& r, platform::Currency v) { r.SetvTotalSemDesc(std::move(v)); }}),
          C::Texto("SituacaoSeparacao", {[](const R& r) { return std::string(enums::TEnum::SituacaoSeparacaoOrcToStr(r.SituacaoSeparacao())); }, [](R& r, std::string v) { r.SetSituacaoSeparacao(enums::TEnum::SituacaoSeparacaoOrcFromStr(v)); }}),
          C::Flag("Encomendado", {[](const R& r) { return bool(r.Encomendado()); }, [](R& r, bool v) { r.SetEncomendado(std::move(v)); }}),
          C::Texto("Promocao", {[](const R& r) { return std::string(enums::TEnum::PromocaoItemOrcToStr(r.Promocao())); }, [](R& r, std::string v) { r.SetPromocao(enums::TEnum::PromocaoItemOrcFromStr(v)); }}),
          C::Gancho("ProdutoServico", [](R& r, const TJSONValue* j) { r.SetProdutoServico(TProdutoServicoHelper::fromJSON(core::ObjetoExato(j, "ProdutoServico"))); }, [](const R& r) { return TProdutoServicoHelper::toJSON(r.ProdutoServico().get()); }),
          C::Texto("FilialReserva", {[](const R& r) { return std::string(r.FilialReserva()); }, [](R& r, std::string v) { r.SetFilialReserva(std::move(v)); }}),
          C::DataHora("AtualizadoEm", {[](const R& r) { return platform::TDateTime(r.AtualizadoEm()); }, [](R& r, platform::TDateTime v) { r.SetAtualizadoEm(std::move(v)); }}, kFormatoDataHora),
          C::Texto("Montagem", {[](const R& r) { return std::string(enums::TEnum::MontagemItemOrcToStr(r.Montagem())); }, [](R& r, std::string v) { r.SetMontagem(enums::TEnum::MontagemItemOrcFromStr(v)); }}),
          C::Gancho("Usuario", [](R& r, const TJSONValue* j) { r.SetUsuario(TUsuarioHelper::fromJSON(core::ObjetoExato(j, "Usuario"))); }, [](const R& r) { return TUsuarioHelper::toJSON(r.Usuario().get()); }),
          C::Gancho("Fornecedor", [](R& r, const TJSONValue* j) { r.SetFornecedor(TParceiroHelper::fromJSON(core::ObjetoExato(j, "Fornecedor"))); }, [](const R& r) { return TParceiroHelper::toJSON(r.Fornecedor().get()); }),
          C::DataHora("DataEntrega", {[](const R& r) { return platform::TDateTime(r.DataEntrega()); }, [](R& r, platform::TDateTime v) { r.SetDataEntrega(std::move(v)); }}, kFormatoDataHora),
          C::Texto("NumeroExterno", {[](const R& r) { return std::string(r.NumeroExterno()); }, [](R& r, std::string v) { r.SetNumeroExterno(std::move(v)); }}),
          C::Gancho("Estoque", [](R& r, const TJSONValue* j) { r.SetEstoque(TEstoqueHelper::fromJSON(core::ObjetoExato(j, "Estoque"))); }, [](const R& r) { return TEstoqueHelper::toJSON(r.Estoque().get()); }),
          C::Texto("Dummy", {[](const R& r) { return std::string(r.Dummy()); }, [](R& r, std::string v) { r.SetDummy(std::move(v)); }}),
          C::Gancho("ServicoVinculado", [](R& r, const TJSONValue* j) { if (auto o = core::ObjetoExato(j, "ServicoVinculado")) r.SetServicoVinculado(TOrcamentoItemHelper::fromJSON(o, r.OrcamentoOuNada())); }, [](const R& r) { return r.ServicoVinculado() && (r.ServicoVinculado()->NumeroItem() >= 1 || r.ServicoVinculado()->vTotal().Raw() > 0) ? TOrcamentoItemHelper::toJSON(r.ServicoVinculado().get()) : nullptr; }),
          C::Gancho("Origem", [](R& r, const TJSONValue* j) { if (auto o = core::ObjetoExato(j, "Origem")) r.SetOrigem(TOrcamentoItemHelper::fromJSON(o, r.OrcamentoOuNada())); }, [](const R& r) { return r.Origem() && (r.Origem()->NumeroItem() > 0) ? TOrcamentoItemHelper::toJSON(r.Origem().get()) : nullptr; }),
          C::Texto("Observacao", {[](const R& r) { return std::string(r.Observacao()); }, [](R& r, std::string v) { r.SetObservacao(std::move(v)); }}),
          C::Texto("TipoPagamento", {[](const R& r) { return std::string(enums::TEnum::TipoPagamentoItemOrcToStr(r.TipoPagamento())); }, [](R& r, std::string v) { r.SetTipoPagamento(enums::TEnum::TipoPagamentoItemOrcFromStr(v)); }}),
          C::DataHora("DataInclusao", {[](const R& r) { return platform::TDateTime(r.DataInclusao()); }, [](R& r, platform::TDateTime v) { r.SetDataInclusao(std::move(v)); }}, kFormatoDataHora),
          C::Moeda("PercIPI", {[](const R& r) { return platform::Currency(r.PercIPI()); }, [](R& r, platform::Currency v) { r.SetPercIPI(std::move(v)); }}),
          C::Texto("TipoEntrega", {[](const R& r) { return std::string(enums::TEnum::TipoEntregaItemOrcToStr(r.TipoEntrega())); }, [](R& r, std::string v) { r.SetTipoEntrega(enums::TEnum::TipoEntregaItemOrcFromStr(v)); }}),
          C::Gancho("Endereco", [](R& r, const TJSONValue* j) { r.SetEndereco(TEnderecoHelper::fromJSON(core::ObjetoExato(j, "Endereco"))); }, [](const R& r) { return TEnderecoHelper::toJSON(r.Endereco().get()); }),
          C::Texto("COOVenda", {[](const R& r) { return std::string(r.COOVenda()); }, [](R& r, std::string v) { r.SetCOOVenda(std::move(v)); }}),
          C::Moeda("QtdOrigem", {[](const R& r) { return platform::Currency(r.QtdOrigem()); }, [](R& r, platform::Currency v) { r.SetQtdOrigem(std::move(v)); }}),
          C::Flag("Concluido", {[](const R& r) { return bool(r.Concluido()); }, [](R& r, bool v) { r.SetConcluido(std::move(v)); }}),
          C::Texto("Assinatura", {[](const R& r) { return std::string(r.Assinatura()); }, [](R& r, std::string v) { r.SetAssinatura(std::move(v)); }}),
          C::Gancho("UsuarioID", [](R& r, const TJSONValue* j) { r.SetUsuarioID(TUsuarioIDHelper::fromJSON(core::ObjetoExato(j, "UsuarioID"))); }, [](const R& r) { return TUsuarioIDHelper::toJSON(r.UsuarioID().get()); }),
          C::Moeda("VlrIsencaoICMS", {[](const R& r) { return platform::Currency(r.VlrIsencaoICMS()); }, [](R& r, platform::Currency v) { r.SetVlrIsencaoICMS(std::move(v)); }}),
          C::Moeda("DescAcresc", {[](const R& r) { return platform::Currency(r.DescAcresc()); }, [](R& r, platform::Currency v) { r.SetDescAcresc(std::move(v)); }}),
          C::Gancho("ECFVenda", [](R& r, const TJSONValue* j) { r.SetECFVenda(TECFHelper::fromJSON(core::ObjetoExato(j, "ECFVenda"))); }, [](const R& r) { return TECFHelper::toJSON(r.ECFVenda().get()); }),
          C::Inteiro("NumeroItemPAF", {[](const R& r) { return int32_t(r.NumeroItemPAF()); }, [](R& r, int32_t v) { r.SetNumeroItemPAF(std::move(v)); }}),
          C::Moeda("BaseICMS", {[](const R& r) { return platform::Currency(r.BaseICMS()); }, [](R& r, platform::Currency v) { r.SetBaseICMS(std::move(v)); }}),
          C::Moeda("VlrICMS", {[](const R& r) { return platform::Currency(r.VlrICMS()); }, [](R& r, platform::Currency v) { r.SetVlrICMS(std::move(v)); }}),
          C::Moeda("BaseST", {[](const R& r) { return platform::Currency(r.BaseST()); }, [](R& r, platform::Currency v) { r.SetBaseST(std::move(v)); }}),
          C::Moeda("VlrST", {[](const R& r) { return platform::Currency(r.VlrST()); }, [](R& r, platform::Currency v) { r.SetVlrST(std::move(v)); }}),
          C::Moeda("BaseSTCompra", {[](const R& r) { return platform::Currency(r.BaseSTCompra()); }, [](R& r, platform::Currency v) { r.SetBaseSTCompra(std::move(v)); }}),
          C::Moeda("VlrSTCompra", {[](const R& r) { return platform::Currency(r.VlrSTCompra()); }, [](R& r, platform::Currency v) { r.SetVlrSTCompra(std::move(v)); }}),
          C::Moeda("MVAVenda", {[](const R& r) { return platform::Currency(r.MVAVenda()); }, [](R& r, platform::Currency v) { r.SetMVAVenda(std::move(v)); }}),
          C::Moeda("PercICMS", {[](const R& r) { return platform::Currency(r.PercICMS()); }, [](R& r, platform::Currency v) { r.SetPercICMS(std::move(v)); }}),
          C::Moeda("PercST", {[](const R& r) { return platform::Currency(r.PercST()); }, [](R& r, platform::Currency v) { r.SetPercST(std::move(v)); }}),
          C::Moeda("RedBaseICMS", {[](const R& r) { return platform::Currency(r.RedBaseICMS()); }, [](R& r, platform::Currency v) { r.SetRedBaseICMS(std::move(v)); }}),
          C::Moeda("RedBaseICMSST", {[](const R& r) { return platform::Currency(r.RedBaseICMSST()); }, [](R& r, platform::Currency v) { r.SetRedBaseICMSST(std::move(v)); }}),
          C::Moeda("VlrICMSIsento", {[](const R& r) { return platform::Currency(r.VlrICMSIsento()); }, [](R& r, platform::Currency v) { r.SetVlrICMSIsento(std::move(v)); }}),
          C::Texto("SituacaoItemOrcamentoPAF", {[](const R& r) { return std::string(enums::TEnum::SituacaoItemOrcamentoToStr(r.SituacaoItemOrcamentoPAF())); }, [](R& r, std::string v) { r.SetSituacaoItemOrcamentoPAF(enums::TEnum::SituacaoItemOrcamentoFromStr(v)); }}),
          C::Gancho("Lote", [](R& r, const TJSONValue* j) { r.SetLote(TLoteHelper::fromJSON(core::ObjetoExato(j, "Lote"))); }, [](const R& r) { return TLoteHelper::toJSON(r.Lote().get()); }),
          C::Moeda("VlrFrete", {[](const R& r) { return platform::Currency(r.VlrFrete()); }, [](R& r, platform::Currency v) { r.SetVlrFrete(std::move(v)); }}),
          C::Moeda("VlrSubsidioFrete", {[](const R& r) { return platform::Currency(r.VlrSubsidioFrete()); }, [](R& r, platform::Currency v) { r.SetVlrSubsidioFrete(std::move(v)); }}),
          C::Texto("TipoTributacao", {[](const R& r) { return std::string(enums::TEnum::TipoTributacaoToStr(r.TipoTributacao())); }, [](R& r, std::string v) { r.SetTipoTributacao(enums::TEnum::TipoTributacaoFromStr(v)); }}),
          C::Moeda("VlrDescAcrescRateado", {[](const R& r) { return platform::Currency(r.VlrDescAcrescRateado()); }, [](R& r, platform::Currency v) { r.SetVlrDescAcrescRateado(std::move(v)); }}),
          C::Moeda("VlrSeguro", {[](const R& r) { return platform::Currency(r.VlrSeguro()); }, [](R& r, platform::Currency v) { r.SetVlrSeguro(std::move(v)); }}),
          C::Moeda("BaseIPI", {[](const R& r) { return platform::Currency(r.BaseIPI()); }, [](R& r, platform::Currency v) { r.SetBaseIPI(std::move(v)); }}),
          C::Moeda("VlrIPI", {[](const R& r) { return platform::Currency(r.VlrIPI()); }, [](R& r, platform::Currency v) { r.SetVlrIPI(std::move(v)); }}),
          C::Moeda("VlrIPIFrete", {[](const R& r) { return platform::Currency(r.VlrIPIFrete()); }, [](R& r, platform::Currency v) { r.SetVlrIPIFrete(std::move(v)); }}),
          C::Moeda("VlrFreteOriginal", {[](const R& r) { return platform::Currency(r.VlrFreteOriginal()); }, [](R& r, platform::Currency v) { r.SetVlrFreteOriginal(std::move(v)); }}),
          C::Moeda("VlrAbatimentoLote", {[](const R& r) { return platform::Currency(r.VlrAbatimentoLote()); }, [](R& r, platform::Currency v) { r.SetVlrAbatimentoLote(std::move(v)); }}),
          C::Flag("ProdutoSugerido", {[](const R& r) { return bool(r.ProdutoSugerido()); }, [](R& r, bool v) { r.SetProdutoSugerido(std::move(v)); }}),
          C::Moeda("CustoProduto", {[](const R& r) { return platform::Currency(r.CustoProduto()); }, [](R& r, platform::Currency v) { r.SetCustoProduto(std::move(v)); }}),
          C::Moeda("BasePIS", {[](const R& r) { return platform::Currency(r.BasePIS()); }, [](R& r, platform::Currency v) { r.SetBasePIS(std::move(v)); }}),
          C::Moeda("BaseCOFINS", {[](const R& r) { return platform::Currency(r.BaseCOFINS()); }, [](R& r, platform::Currency v) { r.SetBaseCOFINS(std::move(v)); }}),
          C::Moeda("VlrPIS", {[](const R& r) { return platform::Currency(r.VlrPIS()); }, [](R& r, platform::Currency v) { r.SetVlrPIS(std::move(v)); }}),
          C::Moeda("VlrCOFINS", {[](const R& r) { return platform::Currency(r.VlrCOFINS()); }, [](R& r, platform::Currency v) { r.SetVlrCOFINS(std::move(v)); }}),
          C::Moeda("VlrIRRF", {[](const R& r) { return platform::Currency(r.VlrIRRF()); }, [](R& r, platform::Currency v) { r.SetVlrIRRF(std::move(v)); }}),
          C::Moeda("VlrCSLL", {[](const R& r) { return platform::Currency(r.VlrCSLL()); }, [](R& r, platform::Currency v) { r.SetVlrCSLL(std::move(v)); }}),
          C::Moeda("VlrComissao", {[](const R& r) { return platform::Currency(r.VlrComissao()); }, [](R& r, platform::Currency v) { r.SetVlrComissao(std::move(v)); }}),
          C::Moeda("VlrDespesaOperacional", {[](const R& r) { return platform::Currency(r.VlrDespesaOperacional()); }, [](R& r, platform::Currency v) { r.SetVlrDespesaOperacional(std::move(v)); }}),
          C::Moeda("VlrDespOperFixa", {[](const R& r) { return platform::Currency(r.VlrDespOperFixa()); }, [](R& r, platform::Currency v) { r.SetVlrDespOperFixa(std::move(v)); }}),
          C::Moeda("VlrLucro", {[](const R& r) { return platform::Currency(r.VlrLucro()); }, [](R& r, platform::Currency v) { r.SetVlrLucro(std::move(v)); }}),
          C::Moeda("PercLucro", {[](const R& r) { return platform::Currency(r.PercLucro()); }, [](R& r, platform::Currency v) { r.SetPercLucro(std::move(v)); }}),
          C::Moeda("CustoMarkup", {[](const R& r) { return platform::Currency(r.CustoMarkup()); }, [](R& r, platform::Currency v) { r.SetCustoMarkup(std::move(v)); }}),
          C::Texto("TipoDetalhe", {[](const R& r) { return std::string(enums::TEnum::TipoDetalheItemOrcToStr(r.TipoDetalhe())); }, [](R& r, std::string v) { r.SetTipoDetalhe(enums::TEnum::TipoDetalheItemOrcFromStr(v)); }}),
          C::Moeda("SubsidioTabelaFrete", {[](const R& r) { return platform::Currency(r.SubsidioTabelaFrete()); }, [](R& r, platform::Currency v) { r.SetSubsidioTabelaFrete(std::move(v)); }}),
          C::Moeda("PercDespOperFixa", {[](const R& r) { return platform::Currency(r.PercDespOperFixa()); }, [](R& r, platform::Currency v) { r.SetPercDespOperFixa(std::move(v)); }}),
          C::Moeda("PercMargemContribPro", {[](const R& r) { return platform::Currency(r.PercMargemContribPro()); }, [](R& r, platform::Currency v) { r.SetPercMargemContribPro(std::move(v)); }}),
          C::Moeda("VlrMargemContribPro", {[](const R& r) { return platform::Currency(r.VlrMargemContribPro()); }, [](R& r, platform::Currency v) { r.SetVlrMargemContribPro(std::move(v)); }}),
          C::Moeda("PercMargemContribOrc", {[](const R& r) { return platform::Currency(r.PercMargemContribOrc()); }, [](R& r, platform::Currency v) { r.SetPercMargemContribOrc(std::move(v)); }}),
          C::Moeda("VlrMargemContribOrc", {[](const R& r) { return platform::Currency(r.VlrMargemContribOrc()); }, [](R& r, platform::Currency v) { r.SetVlrMargemContribOrc(std::move(v)); }}),
          C::Texto("PeriodoEntrega", {[](const R& r) { return std::string(enums::TEnum::PeriodoEntregaToStr(r.PeriodoEntrega())); }, [](R& r, std::string v) { r.SetPeriodoEntrega(enums::TEnum::PeriodoEntregaFromStr(v)); }}),
          C::Flag("DestruirObjetos", {[](const R& r) { return bool(r.DestruirObjetos()); }, [](R& r, bool v) { r.SetDestruirObjetos(std::move(v)); }}),
          C::Inteiro("CasasDecimaisValor", {[](const R& r) { return int32_t(r.CasasDecimaisValor()); }, [](R& r, int32_t v) { r.SetCasasDecimaisValor(std::move(v)); }}),
          C::Inteiro("CasasDecimaisQuantidade", {[](const R& r) { return int32_t(r.CasasDecimaisQuantidade()); }, [](R& r, int32_t v) { r.SetCasasDecimaisQuantidade(std::move(v)); }}),
          C::Flag("RegistroValido", {[](const R& r) { return bool(r.RegistroValido()); }, [](R& r, bool v) { r.SetRegistroValido(std::move(v)); }}),
          C::Texto("ContadorRequisicaoExterna", {[](const R& r) { return std::string(r.ContadorRequisicaoExterna()); }, [](R& r, std::string v) { r.SetContadorRequisicaoExterna(std::move(v)); }}),
          C::Texto("OrigemRequisicaoExterna", {[](const R& r) { return std::string(enums::TEnum::OrigemRequisicaoExternaToStr(r.OrigemRequisicaoExterna())); }, [](R& r, std::string v) { r.SetOrigemRequisicaoExterna(enums::TEnum::OrigemRequisicaoExternaFromStr(v)); }}),
          C::Texto("NumeroPedidoCompraCliente", {[](const R& r) { return std::string(r.NumeroPedidoCompraCliente()); }, [](R& r, std::string v) { r.SetNumeroPedidoCompraCliente(std::move(v)); }}),
          C::Inteiro("ItemPedidoCompraCliente", {[](const R& r) { return int32_t(r.ItemPedidoCompraCliente()); }, [](R& r, int32_t v) { r.SetItemPedidoCompraCliente(std::move(v)); }}),
          C::Moeda("AliquotaReducaoISS", {[](const R& r) { return platform::Currency(r.AliquotaReducaoISS()); }, [](R& r, platform::Currency v) { r.SetAliquotaReducaoISS(std::move(v)); }}),
          C::Moeda("BaseISS", {[](const R& r) { return platform::Currency(r.BaseISS()); }, [](R& r, platform::Currency v) { r.SetBaseISS(std::move(v)); }}),
          C::Moeda("AliquotaISS", {[](const R& r) { return platform::Currency(r.AliquotaISS()); }, [](R& r, platform::Currency v) { r.SetAliquotaISS(std::move(v)); }}),
          C::Moeda("ValorISS", {[](const R& r) { return platform::Currency(r.ValorISS()); }, [](R& r, platform::Currency v) { r.SetValorISS(std::move(v)); }}),
          C::Moeda("ValorISSRetido", {[](const R& r) { return platform::Currency(r.ValorISSRetido()); }, [](R& r, platform::Currency v) { r.SetValorISSRetido(std::move(v)); }}),
          C::Texto("SituacaoISS", {[](const R& r) { return std::string(enums::TEnum::SitTributISSQNToStr(r.SituacaoISS())); }, [](R& r, std::string v) { r.SetSituacaoISS(enums::TEnum::SitTributISSQNFromStr(v)); }}),
          C::Moeda("BaseINSS", {[](const R& r) { return platform::Currency(r.BaseINSS()); }, [](R& r, platform::Currency v) { r.SetBaseINSS(std::move(v)); }}),
          C::Moeda("AliquotaINSS", {[](const R& r) { return platform::Currency(r.AliquotaINSS()); }, [](R& r, platform::Currency v) { r.SetAliquotaINSS(std::move(v)); }}),
          C::Moeda("ValorINSS", {[](const R& r) { return platform::Currency(r.ValorINSS()); }, [](R& r, platform::Currency v) { r.SetValorINSS(std::move(v)); }}),
          C::Inteiro64("MunicipioIncidencia", {[](const R& r) { return int64_t(r.MunicipioIncidencia()); }, [](R& r, int64_t v) { r.SetMunicipioIncidencia(std::move(v)); }}),
      },
      // the reader's order
      {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103});
  // The list above holds zero-based positions in the entry list, not keys. It jumps from 4 to 7
  // because positions 5 and 6, vDesconto and vAcrescimo, have a null setter and can only be
  // written out. The table thus has 104 entries, 0 to 103, of which 102 are read. Inserting an
  // entry in the middle shifts every later position, so both lists must change together. The
  // static table is built once, on the first call, with initialization guarded by the language
  // against concurrent callers, and the returned reference stays valid until static objects are
  // destroyed at exit.
  return tabela;
}

}  // namespace vx::core
