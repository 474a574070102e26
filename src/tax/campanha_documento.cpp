/*
 * Derives the values of a sale document, its items and the campaign amounts on each item, and
 * checks the document before use. Totals flow upward: an item sums the amounts and quantities of
 * its item campaigns, and the document sums its items, so the results are computed on each call
 * from the current lists and nothing is cached. The checks work through message lists: an item
 * records errors in its own list, the document gathers them into its list, and an empty list means
 * valid. Null entries in the lists are skipped throughout.
 */
#include "tax/campanha_documento.h"

#include "core/functions.h"
#include "core/vexoll_exception.h"
#include "tax/arredondamento.h"

namespace vx::tax {

using platform::Currency;

namespace {

// pValor over the units, one unit when there are none.
Currency PorUnidadeAtendida(Currency pValor, double pQuantidade) {
  // A zero or negative quantity divides by 1, which avoids a division by zero: 10.00 over 4 units
  // gives 2.50, over 0 units 10.00.
  return Currency::FromDouble(pValor.ToDouble() / (pQuantidade > 0 ? pQuantidade : 1));
}

std::string TextoDoItem(const std::string& pInicio, int32_t pNumeroItem) {
  return pInicio + " no item \"" + std::to_string(pNumeroItem) + "\" do Documento.";
}

void RegistraNaLista(std::shared_ptr<core::TMensagemValidacaoList> pLista, core::TEnumTipMsg pTipo,
                     const std::string& pIdentificacao, const std::string& pMensagem) {
  // Dropping debug messages here matters to both Valida methods: they judge by whether the list is
  // empty, so a stored debug message would turn a valid item or document into a failing one.
  if (pTipo == core::tpDebug) return;
  pLista->AddNew(pTipo, pIdentificacao, pMensagem);
}

// Text made only of whitespace counts as blank too, so such a key triggers the fallbacks below and
// fails the checks.
bool EmBrancoNoDocumento(const std::string& pTexto) { return core::Trim(pTexto).empty(); }

}  // namespace

// --- item campaign

Currency TCampanhaDeDescontoDocumentoItemCampanha::ValorUnitarioDesconto() const {
  return PorUnidadeAtendida(FValorTotalDesconto, FQuantidadeAtendida);
}

Currency TCampanhaDeDescontoDocumentoItemCampanha::ValorUnitarioAcrescimo() const {
  return PorUnidadeAtendida(FValorTotalAcrescimo, FQuantidadeAtendida);
}

double TCampanhaDeDescontoDocumentoItemCampanha::ValorTotalAcrescimoDesconto() const {
  // The sign carries the meaning: a surcharge of 2.50 with a discount of 10.00 gives -7.50.
  return round2((FValorTotalAcrescimo - FValorTotalDesconto).ToDouble());
}

void TCampanhaDeDescontoDocumentoItemCampanha::SetValorTotalAcrescimoDesconto(double Value) {
  // Zero takes the surcharge branch. Since each call writes one side only, setting -5 and then 3
  // leaves a discount of 5 and a surcharge of 3, which read back as -2.
  if (Value < 0)
    FValorTotalDesconto = Currency::FromDouble(-Value);
  else
    FValorTotalAcrescimo = Currency::FromDouble(Value);
}

std::string TCampanhaDeDescontoDocumentoItemCampanha::CampanhaDescontoChave() const {
  return FCampanhaDeDesconto ? FCampanhaDeDesconto->Chave() : std::string();
}

std::string TCampanhaDeDescontoDocumentoItemCampanha::CupomDescontoChave() const {
  // Reads the stored coupon rather than calling CupomDeDesconto(), which would give the campaign
  // an empty coupon as a side effect of asking for its key.
  if (!FCampanhaDeDesconto || !FCampanhaDeDesconto->CupomDeDescontoGuardado()) return {};
  return FCampanhaDeDesconto->CupomDeDescontoGuardado()->Chave();
}

std::shared_ptr<TCupomDeDesconto> TCampanhaDeDescontoDocumentoItemCampanhaHelper::CopiaDoCupom(
    const TCampanhaDeDesconto& pCampanha) {
  // A deep copy through the JSON form; the given campaign gets an empty coupon when it had none.
  return TCupomDeDescontoHelper::fromJSON(TCupomDeDescontoHelper::toJSON(pCampanha.CupomDeDesconto()).get());
}

std::shared_ptr<TCampanhaDeDescontoDocumentoItemCampanha> TCampanhaDeDescontoDocumentoItemCampanhaHelper::New(
    const std::shared_ptr<TCampanhaDeDesconto>& pCampanha,
    const std::shared_ptr<TCampanhaDeDescontoGatilhoAplicacao>& pAplicacao, double pQuantidade, Currency pValor) {
  // Must come before the call below, which dereferences the campaign to copy its coupon.
  if (!pCampanha) throw core::TVexollException("Campanha de Desconto não informada!");
  return New(pCampanha, CopiaDoCupom(*pCampanha), pAplicacao, pQuantidade, pValor);
}

std::shared_ptr<TCampanhaDeDescontoDocumentoItemCampanha> TCampanhaDeDescontoDocumentoItemCampanhaHelper::New(
    const std::shared_ptr<TCampanhaDeDesconto>& pCampanha, std::shared_ptr<TCupomDeDesconto> pCopiaDoCupom,
    const std::shared_ptr<TCampanhaDeDescontoGatilhoAplicacao>& pAplicacao, double pQuantidade, Currency pValor) {
  // Checked again because callers holding a ready coupon copy enter through this overload
  // directly.
  if (!pCampanha) throw core::TVexollException("Campanha de Desconto não informada!");
  auto c = std::make_shared<TCampanhaDeDescontoDocumentoItemCampanha>();
  // The item campaign holds its own campaign object, filled only with the identifying values and
  // the coupon; the caller's campaign is not linked to it.
  const auto& campanha = c->CampanhaDeDesconto();
  campanha->SetChave(pCampanha->Chave());
  campanha->SetFilial(pCampanha->Filial());
  campanha->SetSequen(pCampanha->Sequen());
  campanha->SetCupomDeDesconto(std::move(pCopiaDoCupom));
  // The object is new, so only one side gets the amount: a pValor of -5 becomes a discount of 5
  // and the surcharge keeps its initial value.
  c->SetValorTotalAcrescimoDesconto(pValor.ToDouble());
  c->SetQuantidadeAtendida(pQuantidade);
  // Without an application, the kind and value keep their initial state.
  if (pAplicacao) {
    c->SetTipoAplicacao(pAplicacao->TipoAplicacao());
    c->SetValorAplicado(pAplicacao->ValorAplicado());
  }
  return c;
}

// --- item

Currency TCampanhaDeDescontoDocumentoItem::ValorUnitarioAcordo() const {
  // The quantity test also guards the division below. With a gross total of 100, a discount of 10,
  // no surcharge and 4 units, the result is 22.50.
  if (!FPossuiAcordoComercial || FQuantidade <= 0) return {};
  return Currency::FromDouble((FValorTotalSemAcrescimoDesconto - FValorDesconto + FValorAcrescimo).ToDouble() /
                              FQuantidade);
}

// QuantidadeDisponivel subtracts this sum: 5 units sold with campaigns covering 2 and 1 leave 2.
// Units covered by two campaigns count twice.
double TCampanhaDeDescontoDocumentoItem::QuantidadeAtendida() const {
  double soma = 0;
  for (const auto& c : *FItensCampanha)
    if (c) soma += c->QuantidadeAtendida();
  return soma;
}

double TCampanhaDeDescontoDocumentoItem::ValorDescontoAcrescimoAplicados() const {
  double soma = 0;
  for (const auto& c : *FItensCampanha)
    if (c) soma += c->ValorTotalAcrescimoDesconto();
  return soma;
}

Currency TCampanhaDeDescontoDocumentoItem::ValorTotalLiquido() const {
  // Adding is right for discounts as well, since they arrive negative: a total of 90 with campaign
  // discounts of 10 and 5 gives 75.
  return FValorTotal + Currency::FromDouble(ValorDescontoAcrescimoAplicados());
}

std::string TCampanhaDeDescontoDocumentoItem::ProdutoServicoChave() const {
  if (!FProdutoServico) return {};
  const std::string chave = FProdutoServico->ProdutoServicoChave();
  // The fallback joins both codes with no separator, so "01" and "123" give "01123".
  return EmBrancoNoDocumento(chave) ? FProdutoServico->Filmat() + FProdutoServico->Codmat() : chave;
}

std::string TCampanhaDeDescontoDocumentoItem::GradeProdutoServicoChave() const {
  if (!FProdutoServico) return {};
  const auto& p = *FProdutoServico;
  const std::string chave = p.GradeProdutoServicoChave();
  if (!EmBrancoNoDocumento(chave)) return chave;
  // Extends the same joined codes with two numbers set off by hyphens: "01", "123", 4 and 2 give
  // "01123-4-2".
  return p.Filmat() + p.Codmat() + "-" + std::to_string(p.Codcor()) + "-" + std::to_string(p.Codtam());
}

std::string TCampanhaDeDescontoDocumentoItem::DivisaoChave() const {
  if (!FProdutoServico) return {};
  const std::string chave = FProdutoServico->DivisaoChave();
  return EmBrancoNoDocumento(chave) ? std::to_string(FProdutoServico->Codcor()) : chave;
}

std::string TCampanhaDeDescontoDocumentoItem::SubDivisaoChave() const {
  if (!FProdutoServico) return {};
  const std::string chave = FProdutoServico->SubDivisaoChave();
  return EmBrancoNoDocumento(chave) ? std::to_string(FProdutoServico->Codtam()) : chave;
}

// Like the class keys below, this is the number as text, so a product whose number is 0 still
// yields a non-empty key; only a missing product gives an empty one.
std::string TCampanhaDeDescontoDocumentoItem::CodigoDepartamentoChave() const {
  return FProdutoServico ? std::to_string(FProdutoServico->Departamento()) : std::string();
}
std::string TCampanhaDeDescontoDocumentoItem::CodigoClasse1Chave() const {
  return FProdutoServico ? std::to_string(FProdutoServico->Classe1()) : std::string();
}
std::string TCampanhaDeDescontoDocumentoItem::CodigoClasse2Chave() const {
  return FProdutoServico ? std::to_string(FProdutoServico->Classe2()) : std::string();
}
std::string TCampanhaDeDescontoDocumentoItem::CodigoClasse3Chave() const {
  return FProdutoServico ? std::to_string(FProdutoServico->Classe3()) : std::string();
}
std::string TCampanhaDeDescontoDocumentoItem::CodigoClasse4Chave() const {
  return FProdutoServico ? std::to_string(FProdutoServico->Classe4()) : std::string();
}

void TCampanhaDeDescontoDocumentoItem::RegistraMsg(core::TEnumTipMsg pTipo, const std::string& pIdentificacao,
                                                   const std::string& pMensagem) {
  RegistraNaLista(MensagemValidacao(), pTipo, pIdentificacao, pMensagem);
}

bool TCampanhaDeDescontoDocumentoItem::Valida() {
  auto erro = [this](const std::string& texto) { RegistraMsg(core::tpErro, "", texto); };
  if (FNumeroItem == 0) erro("É obrigatório informar o Número do Item do Documento.");
  // Any one of the three keys identifies the product; failing those, both Filmat and Codmat are
  // needed, since the fallback key is built from the pair.
  const bool semProduto =
      !FProdutoServico ||
      (EmBrancoNoDocumento(FProdutoServico->ProdutoServicoChave()) &&
       EmBrancoNoDocumento(FProdutoServico->GradeProdutoServicoChave()) &&
       EmBrancoNoDocumento(FProdutoServico->Chave()) &&
       (EmBrancoNoDocumento(FProdutoServico->Filmat()) || EmBrancoNoDocumento(FProdutoServico->Codmat())));
  if (semProduto) erro(TextoDoItem("É obrigatório informar a chave do Produto/Serviço", FNumeroItem));
  if (FQuantidade == 0) erro(TextoDoItem("É obrigatório informar a Quantidade Vendida", FNumeroItem));
  if (FValorUnitario == Currency()) erro(TextoDoItem("É obrigatório informar o Valor Unitário", FNumeroItem));
  if (FValorTotalSemAcrescimoDesconto == Currency())
    erro(TextoDoItem("É obrigatório informar o Valor Total Bruto", FNumeroItem));
  if (FValorTotal == Currency()) erro(TextoDoItem("É obrigatório informar o Valor Total", FNumeroItem));
  if (FPrecoDeTabela == Currency()) erro(TextoDoItem("É obrigatório informar o Valor de Tabela", FNumeroItem));
  // Any message already in the list before the call also makes the result false.
  return MensagemValidacao()->IsEmpty();
}

// --- document

double TCampanhaDeDescontoDocumento::ValorTotalItens() const {
  // Uses the item totals before campaign amounts; ValorTotalLiquidoItens includes them, so the
  // difference between the two is the net campaign effect.
  double soma = 0;
  for (const auto& i : *FItens)
    if (i) soma += i->ValorTotal().ToDouble();
  return soma;
}

double TCampanhaDeDescontoDocumento::ValorTotalLiquidoItens() const {
  double soma = 0;
  for (const auto& i : *FItens)
    if (i) soma += i->ValorTotalLiquido().ToDouble();
  return soma;
}

bool TCampanhaDeDescontoDocumento::TemCampanhaAplicada() const {
  // Looks for entries in the campaign lists, not at their amounts, so an item campaign worth zero
  // still counts.
  return std::any_of(FItens->begin(), FItens->end(),
                     [](const auto& i) { return i && !i->ItensCampanha()->IsEmpty(); });
}

void TCampanhaDeDescontoDocumento::RegistraMsg(core::TEnumTipMsg pTipo, const std::string& pIdentificacao,
                                               const std::string& pMensagem) {
  RegistraNaLista(MensagemValidacao(), pTipo, pIdentificacao, pMensagem);
}

bool TCampanhaDeDescontoDocumento::Valida() {
  auto erro = [this](const std::string& texto) { RegistraMsg(core::tpErro, "", texto); };
  if (EmBrancoNoDocumento(FFilial)) erro("É obrigatório informar o código da Filial do Documento.");
  if (FValorTotal == Currency()) erro("É obrigatório informar o Valor Total do Documento.");
  if (FItens->IsEmpty()) erro("É obrigatório informar os Itens do Documento.");
  // This is the same list that erro writes to, so the final emptiness test covers the header, item
  // and coupon messages alike.
  const auto mensagens = MensagemValidacao();
  for (const auto& item : *FItens) {
    if (!item || item->Valida()) continue;
    mensagens->Merge(*item->MensagemValidacao());
    // Emptied after the merge so that a later Valida on the item is judged on new messages alone,
    // and the old ones are not merged a second time.
    item->MensagemValidacao()->Clear();
  }
  const domain::TParceiro& cliente = core::Guardado(FCliente);
  for (const auto& cupom : *FCuponsUtilizados)
    if (cupom && cupom->NumeroDeUsosAtingido(cliente.Chave(), cliente.FilCli(), cliente.CodCli()))
      erro("Número máximo de uso do cupom \"" + cupom->Numero() + "\" já atingido.");
  return mensagens->IsEmpty();
}

bool TCampanhaDeDescontoDocumentoItemComparerValorUnitario::operator()(
    const std::shared_ptr<TCampanhaDeDescontoDocumentoItem>& a,
    const std::shared_ptr<TCampanhaDeDescontoDocumentoItem>& b) const {
  // Prices within the tolerance compare false in both directions, so keeping their list order
  // depends on the caller using a stable sort. Both pointers are dereferenced unchecked: remove
  // null items before sorting.
  return a->ValorUnitario().ToDouble() - b->ValorUnitario().ToDouble() > kToleranciaComparacaoCampanha;
}

}  // namespace vx::tax
