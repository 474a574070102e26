/*
 * Computes the totals and formatted numbers of a budget, and creates, links, splits and converts
 * its items. The totals walk the item list through one summing routine that takes a value and a
 * filter, so they reflect the items' stored amounts at the moment of the call. An item refers to
 * its budget weakly, so whoever creates an item must keep the budget alive; the linked records an
 * item makes for itself are therefore held together with their private parent. Clone splits an
 * item in parts and relies on VlrRateado to make the parts add up. The helper methods turn items
 * into JSON, keys and stock movements, and the last constructors tie change and status records to
 * a budget.
 */
#include "domain/orcamento.h"

#include <cmath>

#include "core/functions.h"
#include "core/vexoll_exception.h"
#include "domain/docemitido.h"
#include "domain/docemitido_item.h"
#include "platform/datetime.h"

namespace vx::domain {

using namespace enums;

namespace {

// Empty text stays empty so callers can still tell an absent number from a real one; "123" becomes
// "00000123".
std::string PadSePreenchido(const std::string& pNumero) {
  return pNumero.empty() ? std::string() : core::LPad(pNumero, '0', 8);
}

// A null pointer passes, since a record may exist before it has a budget; a record of another
// class raises pMensagem. The static casts to TOrcamento further down depend on this check having
// run.
template <class R>
void ExigeOrcamento(const std::shared_ptr<TVexollObject>& pOrcamento, const char* pMensagem) {
  if (pOrcamento && !std::dynamic_pointer_cast<TOrcamento>(pOrcamento)) throw core::TVexollException(pMensagem);
}

}  // namespace

std::string TOrcamento::NumeroPedido() const { return PadSePreenchido(FNumeroPedido); }
std::string TOrcamento::NumeroComanda() const { return PadSePreenchido(FNumeroComanda); }
std::string TOrcamento::NumeroPedidoRE() const { return PadSePreenchido(FNumeroPedidoRE); }
// This number and the DAV number are two views of the same field, FNumeroPedidoPaf, padded to
// different widths, so writing one changes what the other reads.
std::string TOrcamento::NumeroPedidoPaf() const { return core::LPad(FNumeroPedidoPaf, '0', 8); }
std::string TOrcamento::NumeroDAV() const { return core::LPad(FNumeroPedidoPaf, '0', 13); }
// The text is expected in the 13-character form that NumeroDAV returns, because its first three
// characters are dropped: "0000000004567" is stored as "0000004567" and reads back as the same 13
// characters.
void TOrcamento::SetNumeroDAV(const std::string& Value) { FNumeroPedidoPaf = Copia(Value, 4, 10); }

// Reads the padded getters, so an empty number drops out with its label and no separator is left
// over. Numbers "12" and "A7" give "Código: 00000012 - Código Externo: 000000A7".
std::string TOrcamento::CodigoIdentificacaoDoPedido() const {
  std::string r;
  if (std::string n = NumeroPedido(); !n.empty()) r = "Código: " + n;
  if (std::string e = NumeroPedidoRE(); !e.empty()) {
    if (!r.empty()) r += " - ";
    r += "Código Externo: " + e;
  }
  return r;
}

void TOrcamento::SetSeqNSU(const std::string& Value) {
  int32_t n = 0;
  // The parsed integer is used just for the test and then discarded; the text itself is stored, so
  // "007" keeps its zeros. The check comes before the assignment so that a failure leaves the
  // field untouched.
  if (!Value.empty() && !core::TryStrToInt(Value, n))
    throw core::TVexollException("Valor atribuído a SeqNSU ('" + Value + "') não é um inteiro válido.");
  FSeqNSU = Value;
}

// One signed field carries both amounts: above zero it is a surcharge, below zero a discount. With
// -5.00 this returns 0 and ValorDesconto returns 5.00, so at most one of the two is non-zero.
Currency TOrcamento::ValorAcrescimo() const { return FValorDescAcresc.Raw() > 0 ? FValorDescAcresc : Currency(); }
Currency TOrcamento::ValorDesconto() const { return FValorDescAcresc.Raw() < 0 ? -FValorDescAcresc : Currency(); }

// The filter decides first and the value is read just for the items it accepts. Null entries in
// the list are skipped. The cancelled-budget test sits here so that the item totals below share
// it.
template <class Valor, class Filtro>
Currency TOrcamento::SomaItens(Valor pValor, Filtro pFiltro) const {
  Currency total;
  // The list is not made by reading a total.
  if (FSituacaoOrc == TEnumSituacaoOrc_Cancelado || !FItens) return total;
  for (const auto& i : *FItens)
    if (i && pFiltro(*i)) total += pValor(*i);
  return total;
}

namespace {
bool Vivo(const TOrcamentoItem& i) { return i.SituacaoItemOrcamento() != soCancelado; }
// Tells items sold outside an offer by excluding two promotion values; an item with a different
// value counts as outside, including one added to the enumeration later.
bool ForaDeOferta(const TOrcamentoItem& i) { return i.Promocao() != poPromocional && i.Promocao() != poQualquer; }
}  // namespace

Currency TOrcamento::ValorTotalProduto() const {
  return SomaItens([](const TOrcamentoItem& i) { return i.vTotal(); }, Vivo);
}
Currency TOrcamento::ValorFreteProduto() const {
  return SomaItens([](const TOrcamentoItem& i) { return i.VlrFrete(); }, Vivo);
}
Currency TOrcamento::ValorSeguroProduto() const {
  return SomaItens([](const TOrcamentoItem& i) { return i.VlrSeguro(); }, Vivo);
}
// Sums the share of the budget-level discount or surcharge apportioned to the items, which is a
// different field from the items' own DescAcresc used by the two totals below.
Currency TOrcamento::ValorDescAcrescProduto() const {
  return SomaItens([](const TOrcamentoItem& i) { return i.VlrDescAcrescRateado(); }, Vivo);
}
// Together with ValorDescontoProduto this splits DescAcresc by sign instead of netting it. Items
// with 3.00, -2.00 and -1.00 give 3.00 here and -3.00 there.
Currency TOrcamento::ValorAcrescimoProduto() const {
  return SomaItens([](const TOrcamentoItem& i) { return i.DescAcresc(); },
                   [](const TOrcamentoItem& i) { return Vivo(i) && i.DescAcresc().Raw() > 0; });
}
Currency TOrcamento::ValorDescontoProduto() const {
  return SomaItens([](const TOrcamentoItem& i) { return i.DescAcresc(); },
                   [](const TOrcamentoItem& i) { return Vivo(i) && i.DescAcresc().Raw() < 0; });
}
Currency TOrcamento::TotalProdutoSemPromocao() const {
  return SomaItens([](const TOrcamentoItem& i) { return i.vTotal(); },
                   [](const TOrcamentoItem& i) { return Vivo(i) && ForaDeOferta(i); });
}
// Leaves out the Vivo test, so cancelled items count too. A cancelled budget still gives 0,
// because SomaItens returns before it looks at the items.
Currency TOrcamento::TotalProdutoSemPromocaoComCancelados() const {
  return SomaItens([](const TOrcamentoItem& i) { return i.vTotal(); }, ForaDeOferta);
}

TOrcamentoItem::TOrcamentoItem(const std::shared_ptr<TVexollObject>& pOrcamento, bool pDestruirObjetos,
                               bool pCriaObjetosVinculados) {
  // The check runs before any field is set. The static cast in Orcamento is valid because of it
  // and because SetOrcamento accepts nothing but a TOrcamento.
  ExigeOrcamento<TOrcamentoItem>(pOrcamento, "TOrcamentoItem.Create - Classe Inválida esperado TOrcamento");
  FOrcamento = pOrcamento;
  FDestruirObjetos = pDestruirObjetos;
  FCriaObjetosVinculados = pCriaObjetosVinculados;
}

// The weak reference fails to lock both when no budget was set and when the budget has since been
// destroyed, so the same message covers the two cases. The returned pointer keeps the budget alive
// while the caller uses it.
std::shared_ptr<TOrcamento> TOrcamentoItem::Orcamento() const {
  auto o = std::static_pointer_cast<TOrcamento>(FOrcamento.lock());
  if (!o) throw core::TVexollException("Atributo FOrcamento não definido.");
  return o;
}

Currency TOrcamentoItem::vAcrescimo() const { return FDescAcresc.Raw() > 0 ? FDescAcresc : Currency(); }
Currency TOrcamentoItem::vDesconto() const { return FDescAcresc.Raw() < 0 ? -FDescAcresc : Currency(); }

// Dividing one raw count by another cancels their scale, so the factor 10000 restores it. A total
// of 10.00 (raw 100000) over a quantity of 3 (raw 30000) gives 33333.33, rounded to raw 33333, or
// 3.3333. The product is formed in long double because it could overflow 64 bits as an integer.
Currency TOrcamentoItem::vUnitarioSemDesc() const {
  if (FQtdItem.Raw() <= 0) return Currency();
  // Both counts are in ten-thousandths: total * 10000 / quantity, to the nearest.
  const long double q = static_cast<long double>(FvTotalSemDesc.Raw()) * 10000.0L / FQtdItem.Raw();
  return Currency::FromRaw(static_cast<int64_t>(std::llround(q)));
}

Currency TOrcamentoItem::ValorReducaoBaseISS() const {
  if (FAliquotaReducaoISS.Raw() <= 0) return Currency();
  // The total enters without its sign, so a negative item gives the same reduction as a positive
  // one of equal size.
  return PercentualDe(Abs(FVTotal), FAliquotaReducaoISS, 2);
}

// A read can change the item: the first call on an item without a sale item creates and stores
// one. Code that must not create anything has to use the field, as Clone does.
std::shared_ptr<TDocEmitidoItem> TOrcamentoItem::ItemVenda() const {
  auto* eu = const_cast<TOrcamentoItem*>(this);
  if (!FItemVenda) {
    // The document is made first because the new item is built on it, and it is kept in its own
    // field so that it lives as long as this item does.
    eu->FDocEmitidoItemVenda = std::make_shared<TDocEmitido>();
    eu->FItemVenda = std::make_shared<TDocEmitidoItem>("", FDocEmitidoItemVenda);
  }
  return FItemVenda;
}

void TOrcamentoItem::SetItemVenda(const std::shared_ptr<TDocEmitidoItem>& Value) {
  // If the sale item's document is absent or not a TDocEmitido, the item is still stored but no
  // document is held with it. Passing null clears both fields, and the next ItemVenda call makes a
  // new pair.
  FDocEmitidoItemVenda = Value ? std::dynamic_pointer_cast<TDocEmitido>(Value->DocEmitido()) : nullptr;
  FItemVenda = Value;
}

// The budget is handed back through the reference so that the calling getter stores it in a
// member. Were it local, it would die on return and the new item's Orcamento would raise.
std::shared_ptr<TOrcamentoItem> TOrcamentoItem::NovoVinculado(std::shared_ptr<TOrcamento>& pOrcamento) const {
  // The private budget is held by the caller; the item only refers to it.
  pOrcamento = std::make_shared<TOrcamento>();
  // The final false ends the chain: Origem()->Origem() gives null instead of creating one more
  // item on each read.
  return std::make_shared<TOrcamentoItem>(pOrcamento, true, false);
}

// Returns null when nothing is set and the item was built without pCriaObjetosVinculados, so
// callers must test the result unless they know that flag.
std::shared_ptr<TOrcamentoItem> TOrcamentoItem::Origem() const {
  if (!FOrigem && FCriaObjetosVinculados) {
    auto* eu = const_cast<TOrcamentoItem*>(this);
    eu->FOrigem = NovoVinculado(eu->FOrcamentoOrigem);
  }
  return FOrigem;
}

std::shared_ptr<TOrcamentoItem> TOrcamentoItem::ServicoVinculado() const {
  if (!FServicoVinculado && FCriaObjetosVinculados) {
    auto* eu = const_cast<TOrcamentoItem*>(this);
    eu->FServicoVinculado = NovoVinculado(eu->FOrcamentoServicoVinculado);
  }
  return FServicoVinculado;
}

// Value's budget is fetched before either field changes, so when it raises, the previous origin
// and its budget stay in place as a pair.
void TOrcamentoItem::SetOrigem(const std::shared_ptr<TOrcamentoItem>& Value) {
  // The item's budget is only referred to by it, so the holder keeps it alive.
  FOrcamentoOrigem = Value ? Value->Orcamento() : nullptr;
  FOrigem = Value;
}

void TOrcamentoItem::SetServicoVinculado(const std::shared_ptr<TOrcamentoItem>& Value) {
  // Same order as in SetOrigem: the call that may raise comes first, and the item and its budget
  // are replaced together.
  FOrcamentoServicoVinculado = Value ? Value->Orcamento() : nullptr;
  FServicoVinculado = Value;
}

// Splitting 10.00 over a quantity of 3 at two decimals, the part of 1 gets 3.33. The other part is
// then called with pVlrRateado 3.33 and gets 10.00 - 3.33 = 6.67, so the two add up to the
// original with no rounding left over.
Currency TOrcamentoItemHelper::VlrRateado(int32_t pDecimais, Currency pValor, Currency pQtdTotal, Currency pQtdRateio,
                                          Currency pVlrRateado) {
  if (pQtdTotal.Raw() <= 0) return Currency();
  // In this branch the quantity and the decimals play no role. A zero here means there is no other
  // part, or that its amount was zero, and the proportional share below is used instead.
  if (pVlrRateado.Raw() != 0) return pValor - pVlrRateado;
  const double parte = pValor.ToDouble() / pQtdTotal.ToDouble() * pQtdRateio.ToDouble();
  // Rounded once, in floating point on the amounts, half away from zero.
  const double escala = std::pow(10.0, pDecimais);
  const double r = std::round(parte * escala) / escala;
  return Currency::FromDouble(r);
}

// Copies identity, rates and settings unchanged, shares the links, and then apportions the money
// amounts by quantity. To split an item in two, make the first part with no pItemRateado and pass
// that part when making the second. The source item itself is not changed.
std::shared_ptr<TOrcamentoItem> TOrcamentoItem::Clone(Currency pQtd, const TOrcamentoItem* pItemRateado,
                                                      TEnumSituacaoItemOrc pNewSituacao) const {
  // With the whole quantity the apportioning yields the full amounts, rounded. If the source's own
  // quantity is not above 0, VlrRateado returns 0 for the amounts it handles.
  const Currency q = pQtd.Raw() > 0 ? pQtd : FQtdItem;
  // Orcamento() raises here when the source has no budget, before anything is copied. The true
  // flag lets the clone create its own origin or linked service on first read if the source had
  // none.
  auto n = std::make_shared<TOrcamentoItem>(Orcamento(), false, true);
  // The unit price is copied whole, since it does not depend on how much of the item the clone
  // holds.
  n->FVUnitario = FVUnitario;
  n->FNumeroItem = FNumeroItem;
  n->FQtdItem = q;
  n->FSituacaoItemOrcamento = pNewSituacao;
  n->FOrdemItem = FOrdemItem;
  n->FEncomendado = FEncomendado;
  n->FPromocao = FPromocao;
  n->FFilialReserva = FFilialReserva;
  // Update and inclusion times are both set to the moment of cloning, not taken from the source.
  n->FAtualizadoEm = platform::Now();
  n->FMontagem = FMontagem;
  n->FDataEntrega = FDataEntrega;
  n->FNumeroExterno = FNumeroExterno;
  n->FDummy = FDummy;
  n->FObservacao = FObservacao;
  n->FTipoPagamento = FTipoPagamento;
  n->FDataInclusao = platform::Now();
  n->SetPercIPI(FPercIPI);
  n->FTipoEntrega = FTipoEntrega;
  n->FConcluido = FConcluido;
  n->FNumeroItemPAF = FNumeroItemPAF;
  n->FMVAVenda = FMVAVenda;
  n->FPercICMS = FPercICMS;
  n->FPercST = FPercST;
  n->FRedBaseICMS = FRedBaseICMS;
  n->FRedBaseICMSST = FRedBaseICMSST;
  // The PAF status starts open whatever pNewSituacao is; the requested status goes to
  // FSituacaoItemOrcamento alone.
  n->FSituacaoItemOrcamentoPAF = soEmAberto;
  n->SetVlrSubsidioFrete(FVlrSubsidioFrete);
  n->FTipoTributacao = FTipoTributacao;
  n->FProdutoSugerido = FProdutoSugerido;
  n->FCustoProduto = FCustoProduto;
  n->FPercLucro = FPercLucro;
  n->SetCustoMarkup(FCustoMarkup);
  n->FTipoDetalhe = FTipoDetalhe;
  n->SetSubsidioTabelaFrete(FSubsidioTabelaFrete);
  n->FPercDespOperFixa = FPercDespOperFixa;
  n->FPercMargemContribPro = FPercMargemContribPro;
  n->FPercMargemContribOrc = FPercMargemContribOrc;
  n->FAssinatura = FAssinatura;
  n->FQtdOrigem = FQtdOrigem;
  n->FPeriodoEntrega = FPeriodoEntrega;
  n->FCasasDecimaisValor = FCasasDecimaisValor;
  n->FCasasDecimaisQuantidade = FCasasDecimaisQuantidade;
  n->FRegistroValido = FRegistroValido;

  // Links are shared as they are held: absent ones stay absent, nothing is made.
  n->FProdutoServico = FProdutoServico;
  n->FUsuario = FUsuario;
  n->FResultado = FResultado;
  n->FEstoque = FEstoque;
  n->FAmbiente = FAmbiente;
  n->FTerminal = FTerminal;
  n->FEquipamento = FEquipamento;
  n->FUsuarioID = FUsuarioID;
  n->FEndereco = FEndereco;
  n->FLote = FLote;
  n->FItemListaPresente = FItemListaPresente;
  n->FFornecedor = FFornecedor;
  // Linked items are copied along with the budgets that back them. Copying the item alone would
  // leave its weak budget reference dangling once the source item is gone.
  n->FOrigem = FOrigem;
  n->FOrcamentoOrigem = FOrcamentoOrigem;
  n->FServicoVinculado = FServicoVinculado;
  n->FOrcamentoServicoVinculado = FOrcamentoServicoVinculado;

  // A clone that is no longer open counts its whole part as delivered and carries the sale
  // references. An open clone gets none of them, so ItemVenda on it would make a separate sale
  // item.
  if (pNewSituacao != soEmAberto) {
    n->FQtdEntregue = q;
    n->FCOOVenda = FCOOVenda;
    n->FECFVenda = FECFVenda;
    n->FItemVenda = FItemVenda;
    n->FDocEmitidoItemVenda = FDocEmitidoItemVenda;
  }

  using Getter = Currency (TOrcamentoItemCampos::*)() const;
  using Setter = void (TOrcamentoItemCampos::*)(Currency);
  // Pairs the reader and writer of one amount so that a single loop can apportion them all. A new
  // amount that depends on quantity belongs in the table below; otherwise it keeps its default
  // value in clones.
  struct Rateio {
    Getter Ler;
    Setter Gravar;
  };
  using C = TOrcamentoItemCampos;
  static const Rateio kRateios[] = {
      {&C::vTotal, &C::SetvTotal},
      {&C::DescAcresc, &C::SetDescAcresc},
      {&C::vTotalSemDesc, &C::SetvTotalSemDesc},
      {&C::VlrAbatimentoLote, &C::SetVlrAbatimentoLote},
      {&C::VlrIsencaoICMS, &C::SetVlrIsencaoICMS},
      {&C::BaseICMS, &C::SetBaseICMS},
      {&C::VlrICMS, &C::SetVlrICMS},
      {&C::BaseST, &C::SetBaseST},
      {&C::VlrST, &C::SetVlrST},
      {&C::BaseSTCompra, &C::SetBaseSTCompra},
      {&C::VlrSTCompra, &C::SetVlrSTCompra},
      {&C::VlrICMSIsento, &C::SetVlrICMSIsento},
      {&C::VlrFrete, &C::SetVlrFrete},
      {&C::VlrDescAcrescRateado, &C::SetVlrDescAcrescRateado},
      {&C::VlrSeguro, &C::SetVlrSeguro},
      {&C::BaseIPI, &C::SetBaseIPI},
      {&C::VlrIPI, &C::SetVlrIPI},
      {&C::VlrIPIFrete, &C::SetVlrIPIFrete},
      {&C::VlrFreteOriginal, &C::SetVlrFreteOriginal},
      {&C::BasePIS, &C::SetBasePIS},
      {&C::BaseCOFINS, &C::SetBaseCOFINS},
      {&C::VlrPIS, &C::SetVlrPIS},
      {&C::VlrCOFINS, &C::SetVlrCOFINS},
      {&C::VlrIRRF, &C::SetVlrIRRF},
      {&C::VlrCSLL, &C::SetVlrCSLL},
      {&C::VlrComissao, &C::SetVlrComissao},
      {&C::VlrDespesaOperacional, &C::SetVlrDespesaOperacional},
      {&C::VlrDespOperFixa, &C::SetVlrDespOperFixa},
      {&C::VlrLucro, &C::SetVlrLucro},
  };
  // The same reader is applied to this item and to pItemRateado, so each amount is set against its
  // own counterpart. The remainder is right only if pItemRateado is a part cloned from this same
  // item.
  auto rateia = [&](const Rateio& r, int32_t pDecimais) {
    const Currency outro = pItemRateado ? (pItemRateado->*r.Ler)() : Currency();
    ((*n).*r.Gravar)(TOrcamentoItemHelper::VlrRateado(pDecimais, (this->*r.Ler)(), FQtdItem, q, outro));
  };
  for (const Rateio& r : kRateios) rateia(r, FCasasDecimaisValor);
  // The two contribution margins are kept at four decimals whatever FCasasDecimaisValor says,
  // which is why they stay out of the table.
  rateia({&C::VlrMargemContribPro, &C::SetVlrMargemContribPro}, 4);
  rateia({&C::VlrMargemContribOrc, &C::SetVlrMargemContribOrc}, 4);
  return n;
}

std::shared_ptr<TOrcamentoItem> TOrcamentoItemHelper::fromJSON(const TJSONValue* pJSON,
                                                              const std::shared_ptr<TOrcamento>& pOrcamento) {
  // A JSON null, array or plain value is treated like a missing object and gives no item.
  if (!pJSON || !TJSONUtil::IsObject(pJSON)) return nullptr;
  // The new item does not keep pOrcamento alive and is not added to its list; the caller does
  // both.
  auto r = std::make_shared<TOrcamentoItem>(pOrcamento, true, true);
  core::TabelaJSON<TOrcamentoItem>().Ler(*r, pJSON);
  return r;
}

std::shared_ptr<TVexollList<TOrcamentoItem>> TOrcamentoItemHelper::fromJSONList(
    const TJSONValue* pJSON, const std::shared_ptr<TOrcamento>& pOrcamento, const std::string& pArrayName) {
  const TJSONValue* a = core::ListaExata(pJSON, pArrayName.c_str());
  if (!a) return nullptr;
  auto lista = std::make_shared<TVexollList<TOrcamentoItem>>();
  // Elements that are not objects are skipped, so the list can be shorter than the array and
  // positions need not match. An empty array gives an empty list, not null.
  for (size_t i = 0; i < TJSONUtil::Count(a); ++i)
    if (auto item = fromJSON(TJSONUtil::Item(a, i), pOrcamento)) lista->Add(std::move(item));
  return lista;
}

TJSONValuePtr TOrcamentoItemHelper::ToJSONList(const TVexollList<TOrcamentoItem>* pLista,
                                               const std::string& pSubObjectName) {
  if (!pLista) return nullptr;
  // Trimming serves just to decide whether to wrap; the member is written under the name as
  // passed, including its spaces.
  const std::string nome = core::Trim(pSubObjectName);
  TJSONValuePtr a = TJSONUtil::NewJSONObjetList();
  for (const auto& item : *pLista) {
    TJSONValuePtr o = toJSON(item.get());
    if (!nome.empty()) {
      TJSONValuePtr envelope = TJSONUtil::NewJSONObjet();
      // The item's object moves into the envelope, which then takes its place, so the array below
      // receives one owner in either case.
      TJSONUtil::Add(envelope.get(), pSubObjectName, std::move(o));
      o = std::move(envelope);
    }
    TJSONUtil::Add(a.get(), std::move(o));
  }
  return a;
}

// The parts are joined as they come, with no separator or padding: "001", "V", "123" and 4 give
// "001V1234". The branch leads, and toLancamentoDeEstoque reads it back from there.
std::string TOrcamentoItemHelper::MontaChave(const std::string& pFilial, const std::string& pTipped,
                                             const std::string& pNumped, int32_t pNumite) {
  if (pFilial.empty()) return {};
  return pFilial + pTipped + pNumped + std::to_string(pNumite);
}

std::shared_ptr<TLancamentoDeEstoqueHelper> TOrcamentoItemHelper::toLancamentoDeEstoque(const TOrcamentoItem* pItem) {
  if (!pItem) return nullptr;
  auto l = std::make_shared<TLancamentoDeEstoqueHelper>();
  const auto usuario = pItem->Usuario();
  const auto produto = pItem->ProdutoServico();
  // The branch comes from the first three characters of the item's key, so the key must begin with
  // a three-character branch code.
  l->SetFilial(Copia(pItem->Chave(), 1, 3));
  l->SetSequenciador("");
  l->SetSituacao(TEnumSituacaoLancamento_Normal);
  l->SetTipo(TEnumTipoLancamento_Inicial);
  l->SetCodigoUsuario(usuario->CodigoExterno());
  l->SetFilialProduto(produto->Filmat());
  l->SetFilialDoUsuario(usuario->Filial());
  l->SetCodigoProduto(produto->Codmat());
  l->SetDocumento("IMPORTACAO");
  l->SetAtualizadoEm(pItem->AtualizadoEm());
  // The movement is dated by the item's inclusion, whereas the text date set further down is that
  // of the day this runs.
  l->SetDataMovimento(pItem->DataInclusao());
  l->SetDivisao(produto->Codcor());
  l->SetSubDivisao(produto->Codtam());
  l->SetTipoDeLancamento(0);
  // Stock going out is written as a negative: an item of 2 units records -2 here and in the
  // average-cost quantity. The unit price is negated as well.
  l->SetQuantidade(-pItem->QtdItem().ToDouble());
  l->SetValor(-pItem->vUnitario().ToDouble());
  // The code is copied into the movement's own stock record, so later changes to the item's stock
  // do not reach the movement. The lot below is handled likewise.
  l->Estoque()->SetCodigo(pItem->Estoque()->Codigo());
  l->SetDataInclusao(pItem->DataInclusao());
  l->SetExportar("T");
  l->SetQuantidadeCustoMedio(-pItem->QtdItem().ToDouble());
  // The short date of the Brazilian locale the system runs in.
  l->SetDataStr(Copia(platform::FormatDateTimeBR(platform::Now()), 1, 10));
  l->Lote()->SetFilial(pItem->Lote()->Filial());
  l->Lote()->SetSequenciador(pItem->Lote()->Sequenciador());
  return l;
}

// Two independent fields are consulted and one match is enough, so a payment can be open through
// its telesales type whatever its receipt type.
bool TOrcamentoPagamento::PagamentoEmAberto() const {
  return FTipoDeRecebimento == TEnumRecebimentoOrc_BoletoAPrazo ||
         FTipoDePagamentoTelevendas == TEnumOrcamentoTipoPagamento_Boleto ||
         FTipoDePagamentoTelevendas == TEnumOrcamentoTipoPagamento_ContaCorrente ||
         FTipoDePagamentoTelevendas == TEnumOrcamentoTipoPagamento_ParcelaEmAberto;
}

TOrcamentoAlteracao::TOrcamentoAlteracao(const std::shared_ptr<TVexollObject>& pOrcamento) {
  // SetOrcamento in this class accepts any record, so this constructor is where a wrong class is
  // caught; a budget set later is not checked.
  ExigeOrcamento<TOrcamentoAlteracao>(pOrcamento, "TOrcamentoAlteracao.Create - Classe Inválida esperado TOrcamento");
  SetOrcamento(pOrcamento);
}

TLogStatusEcommerce::TLogStatusEcommerce(const std::shared_ptr<TVexollObject>& pOrcamento) {
  ExigeOrcamento<TLogStatusEcommerce>(pOrcamento, "TOrcamentoStatus.Create - Classe Inválida esperado TOrcamento");
  SetOrcamento(pOrcamento);
  // The status is copied by value, so later changes in the budget do not alter this entry. Without
  // a budget the status keeps its default, and the entry is still dated.
  if (auto o = std::static_pointer_cast<TOrcamento>(pOrcamento)) FSituacaoEcommerce = o->SituacaoEcommerce();
  FData = platform::Now();
}

}  // namespace vx::domain
