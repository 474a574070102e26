/*
 * Derives an issued document's totals from its item list on every call, keeping no result, so a
 * changed item shows in the next read. Most totals go through Soma, which takes a filter choosing
 * the items and a getter choosing the value. The document totals prefer the stored fields on
 * returns, reprints and imports, and fall back to them when there are no items. The remaining
 * methods derive texts, codes and flags from the same fields and items.
 */
#include "domain/docemitido.h"

#include <algorithm>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "enums/t_enum.h"

namespace vx::domain {

namespace {

bool Valido(const TDocEmitidoItem& i) { return i.Situacao() == enums::tfNormal && i.SitKit() != enums::skHeader; }
bool Produto(const TDocEmitidoItem& i) { return i.TipoProduto() == enums::tfMaterial; }
bool Servico(const TDocEmitidoItem& i) { return i.TipoProduto() == enums::tfServico; }
// Wider than Servico: it takes every item type other than tfMaterial, so the sums using it can
// include items that the Servico sums leave out.
bool NaoProduto(const TDocEmitidoItem& i) { return !Produto(i); }
bool Todos(const TDocEmitidoItem&) { return true; }
bool ProdutoValido(const TDocEmitidoItem& i) { return Produto(i) && Valido(i); }

// The exact sum of pValor over the items pFiltro takes, in list order.
template <class Filtro, class Valor>
Currency Soma(const TVexollList<TDocEmitidoItem>* pItens, Filtro pFiltro, Valor pValor) {
  // Starts at zero, so a missing list, an empty one or one where no item passes the filter all
  // give zero.
  Currency total;
  if (!pItens) return total;
  for (const auto& item : *pItens)
    if (item && pFiltro(*item)) total += pValor(*item);
  return total;
}

std::string Valor(Currency pValor) { return core::FormatFloat(",0.00", pValor.ToDouble()); }

}  // namespace

// Campo is called on the item and Nome is defined on the document, so both may carry the same
// name, as in ValorFCP. With ZeroSeCancelado false, a cancelled document still gives its items'
// sum.
#define VX_SOMA(Nome, Filtro, Campo, ZeroSeCancelado)                                        \
  Currency TDocEmitido::Nome() const {                                                     \
    if (ZeroSeCancelado && Cancelado()) return {};                                         \
    return Soma(FItens.get(), Filtro, [](const TDocEmitidoItem& i) { return i.Campo(); }); \
  }

VX_SOMA(BaseIIProduto, Produto, BaseII, false)
VX_SOMA(ValorIIProduto, Produto, ValorII, false)
VX_SOMA(ValorPisProduto, Produto, ValorPIS, false)
VX_SOMA(ValorCofinsProduto, Produto, ValorCOFINS, false)
VX_SOMA(ValorPISCreditoProduto, Produto, ValorPISCredito, false)
VX_SOMA(ValorCOFINSCreditoProduto, Produto, ValorCOFINSCredito, false)
VX_SOMA(ValorAntiDumpingProduto, Produto, ValorAntiDumping, false)
VX_SOMA(ValorDespesasAduaneirasProduto, Produto, ValorDespAduaneiras, false)
VX_SOMA(ValorAFRMMProduto, Produto, ValorAFRMM, false)
VX_SOMA(ValorPisServico, NaoProduto, ValorPIS, false)
VX_SOMA(ValorCofinsServico, NaoProduto, ValorCOFINS, false)
VX_SOMA(ValorServico, NaoProduto, ValorTotalSemIPI, false)
VX_SOMA(ValorContribuicaoSocialServico, Servico, ValorContribuicaoSocial, false)
VX_SOMA(ValorDeducaoBaseISSServico, Servico, ValorDeducaoBaseISS, false)
VX_SOMA(ValorISSRetidoServico, Servico, ValorISSRetido, false)
VX_SOMA(ValorReducaoBaseISSServico, Servico, ValorReducaoBaseISS, false)
VX_SOMA(ValorFCP, Todos, ValorFCP, false)
VX_SOMA(ValorICMSDesonerado, Todos, ValorICMSDesonerado, false)
VX_SOMA(ValorICMSDiferido, Todos, ValorICMSDiferido, false)
VX_SOMA(ImpostosTotaisIBPTProduto, Todos, ImpostosTotaisIBPT, false)
VX_SOMA(ImpostosFederaisIBPTProduto, Todos, ImpostosFederaisIBPT, false)
VX_SOMA(ImpostosEstaduaisIBPTProduto, Todos, ImpostosEstaduaisIBPT, false)
VX_SOMA(ImpostosMunicipaisIBPTProduto, Todos, ImpostosMunicipaisIBPT, false)
VX_SOMA(ValorIPI, ProdutoValido, ValorIPI, true)
VX_SOMA(GetTotalFreteItens, Valido, ValorFrete, true)
VX_SOMA(ValorSeguroItens, Valido, ValorSeguro, true)
VX_SOMA(BaseICMSItens, Valido, BaseICMS, true)
VX_SOMA(ValorICMSItens, Valido, ValorICMS, true)
VX_SOMA(BaseSTItens, Valido, BaseST, true)
VX_SOMA(ValorSTItens, Valido, ValorST, true)
VX_SOMA(BaseISSItens, Valido, BaseISS, true)
VX_SOMA(ValorISSItens, Valido, ValorISS, true)

#undef VX_SOMA

Currency TDocEmitido::TotalProdutoSemIPI() const {
  if (Cancelado()) return {};
  // The absolute value is taken item by item, so lines of opposite sign don't offset each other:
  // 10.00 and -4.00 give 14.00.
  return Soma(FItens.get(), ProdutoValido, [](const TDocEmitidoItem& i) { return Abs(i.ValorTotalSemIPI()); });
}

Currency TDocEmitido::TotalItensSemIPI() const {
  if (Cancelado()) return {};
  return Soma(FItens.get(), Valido, [](const TDocEmitidoItem& i) { return Abs(i.ValorTotalSemIPI()); });
}

// Rounded once, after adding: 0.0030 of IPI and 10.0020 of products make 10.0050 and give 10.01,
// where rounding each part first would give 10.00.
Currency TDocEmitido::TotalProduto() const { return ArredondaMoeda(Abs(ValorIPI()) + TotalProdutoSemIPI(), 2); }

bool TDocEmitido::ComplementarOuAjuste() const {
  return FNaturezaFiscal && FNaturezaFiscal->TipNat() == enums::TEnumTipoNatureza_ComplementarAjuste &&
         (FFinalidadeNfe == enums::fnComplementar || FFinalidadeNfe == enums::fnAjuste);
}

bool TDocEmitido::NotaFiscalEletronica() const { return FModelo == enums::mdNFCe || FModelo == enums::mdNFe; }

Currency TDocEmitido::TotalItens() const {
  // The sign comes from FDevolucao alone, whatever sign was stored. Cancellation isn't tested
  // here, so a cancelled return still answers its stored total.
  if (TotalGuardado()) return FDevolucao ? -Abs(FTotalItens) : Abs(FTotalItens);
  if (!FItens || FItens->IsEmpty()) return FTotalItens;
  // The IPI part covers valid products only, while the other part covers valid items of every
  // type.
  const Currency total = ArredondaMoeda(Abs(ValorIPI()) + TotalItensSemIPI(), 2);
  return total == Currency() && ComplementarOuAjuste() ? FTotalItens : total;
}

Currency TDocEmitido::TotalDocumento() const {
  // Must precede the stored total, so that a cancelled return, reprint or import gives 0.
  if (Cancelado()) return {};
  if (TotalGuardado()) return FDevolucao ? -Abs(FTotalDocumento) : Abs(FTotalDocumento);
  if (!FItens || FItens->IsEmpty()) return FTotalDocumento;
  // Items are added with their own signs and the sum isn't rounded here, unlike in TotalItens.
  const Currency total =
      Soma(FItens.get(), Valido, [](const TDocEmitidoItem& i) { return i.ValorLiquidoRateado(); });
  return total == Currency() && ComplementarOuAjuste() ? FTotalDocumento : total;
}

Currency TDocEmitido::DescontoAcrescimoTotal() const {
  if (Cancelado()) return {};
  // Positive means a net surcharge and negative a net discount: a surcharge of 2.00 and a discount
  // of 5.00 give -3.00.
  if (!FItens || FItens->IsEmpty()) return Abs(FAcrescimo) - Abs(FDescontos);
  return Soma(FItens.get(), Valido, [](const TDocEmitidoItem& i) { return i.DescontoAcrescimoTotal(); });
}

Currency TDocEmitido::ValorDescontoProduto() const {
  const bool soRateado = FDevolucao || FReimpressaoCFemNF;
  const bool eletronica = NotaFiscalEletronica();
  return Soma(FItens.get(), Produto, [&](const TDocEmitidoItem& i) {
    // The item's own discount is left out in this case; only its share of the document's discount
    // counts.
    if (soRateado) return i.DocDescontoRateado();
    const Currency desconto = i.Desconto() + i.DocDescontoRateado();
    Currency valor = desconto;
    // With a value of 10.00, discounts of 12.00 and surcharges of 3.00, the item gives a discount
    // of 9.00 here and no other charges in ValorOutrasTaxasProduto. Discounts equal to the value
    // are not netted.
    if (eletronica && i.ValorTotalSemIPI() < desconto) {
      const Currency acrescimos = Abs(i.DocAcrescimoRateado()) + Abs(i.OutrasTaxas()) + Abs(i.Acrescimo());
      if (acrescimos > Currency()) valor -= acrescimos;
    }
    return valor;
  });
}

Currency TDocEmitido::ValorOutrasTaxasProduto() const {
  const bool soRateado = FDevolucao || FReimpressaoCFemNF;
  const bool eletronica = NotaFiscalEletronica();
  return Soma(FItens.get(), Produto, [&](const TDocEmitidoItem& i) {
    if (soRateado) return i.DocAcrescimoRateado() + i.OutrasTaxas();
    // Has to stay the same test as in ValorDescontoProduto, which has already taken these
    // surcharges off the discount; if the two differed, surcharges would be counted twice or lost.
    if (eletronica && i.ValorTotalSemIPI() < i.Desconto() + i.DocDescontoRateado()) return Currency();
    return i.DocAcrescimoRateado() + i.OutrasTaxas() + i.Acrescimo();
  });
}

Currency TDocEmitido::ValorDescontoServico() const {
  const bool soRateado = FDevolucao || FReimpressaoCFemNF;
  return Soma(FItens.get(), Servico, [&](const TDocEmitidoItem& i) {
    // Services are never netted against their surcharges, whatever the document's model.
    return soRateado ? i.DocDescontoRateado() : i.DocDescontoRateado() + i.Desconto();
  });
}

Currency TDocEmitido::ValorOutrasTaxasServico() const {
  const bool soRateado = FDevolucao || FReimpressaoCFemNF;
  return Soma(FItens.get(), Servico, [&](const TDocEmitidoItem& i) {
    const Currency valor = i.DocAcrescimoRateado() + i.OutrasTaxas();
    return soRateado ? valor : valor + i.Acrescimo();
  });
}

bool TDocEmitido::TemVeiculo() const {
  // Neither the document's nor the item's situation matters: a vehicle on a cancelled line still
  // counts.
  if (!FItens) return false;
  return std::any_of(FItens->begin(), FItens->end(),
                     [](const auto& i) { return i && i->Produto() && i->Produto()->ItemEhVeiculo(); });
}

std::vector<std::string> TDocEmitido::GetListaCFOPs() const {
  std::vector<std::string> lista;
  if (Cancelado() || !FItens) return lista;
  // The search through the list built so far keeps the order: 5102, 5405, 5102 gives 5102, 5405.
  for (const auto& item : *FItens)
    if (item && Valido(*item) && std::find(lista.begin(), lista.end(), item->Cfop()) == lista.end())
      lista.push_back(item->Cfop());
  return lista;
}

std::string TDocEmitido::GetSituacaoDocStr() const {
  switch (FSituacao) {
    case enums::tfCancelada: return "C";
    case enums::tfAberta: return "A";
    case enums::tfQuitada: return "Q";
    case enums::tfIncompleta: return "I";
  }
  // Reached by any situation without a letter above.
  return {};
}

int32_t TDocEmitido::GetComissaoSobreInt() const { return enums::TEnum::ComisaoSobreToInt(FComissaoSobre); }

// The old list is replaced, not emptied, so anyone still holding it keeps its entries.
void TDocEmitido::LimpaBonus() { FListaBonus = std::make_shared<TVexollList<TBonus>>(); }

std::string TDocEmitido::ObsFiscalValorAproximadoImposto() const {
  const Currency zero;
  const Currency f = FImpostosFederais, e = FImpostosEstaduais, m = FImpostosMunicipais;
  if (f <= zero && e <= zero && m <= zero) return {};
  std::string texto = "Trib aprox R$:" + Valor(f);
  // All three amounts appear only when the state and municipal ones are both above zero. Otherwise
  // a single one follows the federal amount: the state's if above zero, else the municipal one,
  // even at zero.
  if (e > zero && m > zero)
    texto += " Fed, " + Valor(e) + " Est e " + Valor(m) + " Mun";
  else
    texto += " Federal e " + (e > zero ? Valor(e) + " Estadual" : Valor(m) + " Municipal");
  // Trimming serves only the test; the source is written as stored, and the key appears only along
  // with it.
  if (!core::Trim(FFonteIBPT).empty()) texto += " Fonte: " + FFonteIBPT + " " + FChaveIBPT;
  return texto + ".";
}

}  // namespace vx::domain
