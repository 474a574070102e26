/*
 * Runs the tax calculation of a document and holds the steps its calculators share. TImpostos
 * picks a sales or import calculator from a slot, hands it the document, the settings and a common
 * message collector, then runs the calculation and the final checks. The common start validates,
 * spreads document values over the items and loads the rules; the ST steps then read those shares
 * and rules from the same items and write their results back. Checks mostly register messages
 * instead of throwing, so several problems can surface together in one exception.
 */
#include "tax/calculo_impostos.h"

#include <cmath>

#include "core/functions.h"
#include "core/vexoll_exception.h"
#include "tax/arredondamento.h"

namespace vx::tax {

using core::tpErro;
using enums::TEnumTipoNatureza_Importacao;

// --- slots -------------------------------------------------------------------------------

platform::Seam<TFabricaCalculoImpostos>& CalculoImpostosVenda() {
  // A function-local static is built on the first call, so a calculator can be registered from
  // another file's static initialiser whatever the initialisation order.
  static platform::Seam<TFabricaCalculoImpostos> seam("Cálculo de impostos de venda não disponível.");
  return seam;
}

platform::Seam<TFabricaCalculoImpostos>& CalculoImpostosImportacao() {
  static platform::Seam<TFabricaCalculoImpostos> seam("Cálculo de impostos de importação não disponível.");
  return seam;
}

// --- TImpostos ---------------------------------------------------------------------------

TImpostos::~TImpostos() {
  Configuracoes.reset();
  Documento.reset();
  CalcImpostos.reset();
}

void TImpostos::CalculaImpostos() {
  // Cleared first, so the early return below and any exception leave the document marked as not
  // calculated.
  ImpostosCalculados = false;
  // Messages of the request's conversion are dropped: only the calculation's checks decide.
  ImpostosValidacao->LimpaLista();
  if (!TemItens()) return;
  try {
    Documento->AtualizaTotalItens();
    if (Documento->UsaPoliticaFrete) Documento->AtualizaTotalFrete();
    // The previous calculator goes before the new one is requested, so a failing slot cannot leave
    // an old result in place.
    CalcImpostos.reset();
    // A null Natureza picks the sales slot here; the common start later refuses it as an
    // incomplete document.
    const bool importacao = Documento->Natureza && Documento->Natureza->TipoNatureza == TEnumTipoNatureza_Importacao;
    // The calculator receives the same collector that is tested below, which is how its registered
    // messages reach this method.
    CalcImpostos = (importacao ? CalculoImpostosImportacao() : CalculoImpostosVenda()).Call(this, ImpostosValidacao);
    if (!CalcImpostos) throw core::TVexollException("Cálculo de impostos não disponível.");
    CalcImpostos->Documento = Documento;
    CalcImpostos->Configuracoes = Configuracoes;
    CalcImpostos->CalculaImpostos();
    // Runs after the calculation because the checks read computed values, such as ValorST in
    // ValidaCEST.
    CalcImpostos->ValidaCalculoImpostos();
    if (ImpostosValidacao->TemMensagens()) throw core::TVexollException(ImpostosValidacao->GetMensagens(999));
  } catch (const platform::Exception& e) {
    ImpostosCalculados = false;
    // Any platform::Exception leaves as a TVexollException with the same text, so callers handle
    // one type for both calculation errors and collected messages.
    throw core::TVexollException(e.Message());
  }
  ImpostosCalculados = true;
}

// --- the calculator's helpers ------------------------------------------------------------

TImpostosValidacao& TCalculoImpostosClass::Coletor(const char* pOperacao) const {
  // The operation name goes into the exception text, so a missing collector can be traced to the
  // step that needed it.
  if (!ImpostosValidacao)
    throw core::TVexollException(MsgValidacaoNula(std::string("TCalculoImpostosClass.") + pOperacao));
  return *ImpostosValidacao;
}

// Turns everything registered so far into one exception. Without a collector it does nothing,
// unlike Coletor, which throws.
void TCalculoImpostosClass::FalhaSeHouverMensagens() const {
  if (ImpostosValidacao && ImpostosValidacao->TemMensagens())
    throw core::TVexollException(ImpostosValidacao->GetMensagens(999));
}

bool TCalculoImpostosClass::IsForaEstadoEConsumidorFinalNaoContribuinte() const {
  return !Documento->RegraDentroEstado && Documento->RegraConsumidorFinal && !Documento->RegraContribuinte;
}

// Only FilialDestino may be null here; Natureza, Parceiro and Filial are read unchecked, so call
// this after the completeness test of CalculaImpostos.
bool TCalculoImpostosClass::IsTransferenciaEntreFiliaisSubstitutas() const {
  const auto& d = *Documento;
  return d.FilialDestino && d.Natureza->TipoNatureza == enums::TEnumTipoNatureza_SaidaViaTransferencia &&
         d.Parceiro->TipoParceiro == enums::TEnumTipoParceiro_Filial && d.Filial->Substituta &&
         d.FilialDestino->Substituta && d.Filial->Documento == d.Parceiro->Documento;
}

bool TCalculoImpostosClass::IsRemessa() const {
  return Documento->Natureza && Documento->Natureza->TipoNatureza == enums::TEnumTipoNatureza_NotaComVinculoAnterior;
}

// Each flag clears one independent group of results, so a caller can drop the own ICMS and keep
// the ST, as CalculaICMSST does for rtSimples. The ICMS group also takes the ISS fields with it. A
// null item is ignored.
void TCalculoImpostosClass::ZeraCalculos(TImpostosItemDocumento* pItemDocumento, bool pICMS, bool pICMSST,
                                         bool pFCPOrigem, bool pICMSDesonerado, bool pPISCOFINS) {
  if (!pItemDocumento) return;
  auto& i = *pItemDocumento;
  if (pICMS) i.BaseICMSSemReducao = i.ValorICMSSemReducao = i.BaseICMS = i.ValorICMS = i.BaseISS = i.ValorISS = 0;
  if (pICMSST) i.BaseST = i.ValorST = 0;
  if (pFCPOrigem) i.BaseICMSFundoCombatePobrezaOrigem = i.ValorICMSFundoCombatePobrezaOrigem = 0;
  if (pICMSDesonerado) i.ValorICMSDesonerado = platform::Currency();
  if (pPISCOFINS) i.BasePIS = i.BaseCOFINS = i.ValorPIS = i.ValorCOFINS = 0;
}

double TCalculoImpostosClass::CalculaLucro(TImpostosItemDocumento&) { return 0; }

// --- the common start --------------------------------------------------------------------

void TCalculoImpostosClass::CalculaImpostos() {
  // Called only for its exception: without a collector the validation below would have nowhere to
  // register its messages.
  Coletor("CalculaImpostos");
  Valida();
  // The later steps read the document's parts; without them the registered messages are
  // all there is to say.
  const auto& d = Documento;
  // The order matters: the document pointer is tested before its parts, and the item loop runs
  // only when all of these are present.
  bool partesCompletas = d && Configuracoes && d->Filial && d->Parceiro && d->Natureza && d->UFOrigem && d->UFDestino;
  if (partesCompletas)
    for (const auto& item : d->ItemDocumentoList)
      if (!item->ProdutoServico || !item->ProdutoServico->ImpIufOrigem || !item->ProdutoServico->ImpIufDestino ||
          !item->ProdutoServico->ImpostosFederais)
        partesCompletas = false;
  if (!partesCompletas) {
    // Registered messages explain the gap better, so they win; the general text below is thrown
    // only when none exists. Either way the later steps never see an incomplete document.
    FalhaSeHouverMensagens();
    throw core::TVexollException("Documento incompleto para o cálculo de impostos.");
  }
  // Messages from Valida do not stop a complete document here. They wait until the rules are
  // loaded and are thrown together with those of the steps in between.
  EfetuaRateios();
  CarregaRegrasDocumento();
  CarregaRegrasPorItem();
  FalhaSeHouverMensagens();
}

// These checks only register messages; TImpostos::CalculaImpostos turns them into an exception
// afterwards.
void TCalculoImpostosClass::ValidaCalculoImpostos() {
  ValidaCEST();
  ValidaCodEnquadramentoIPI();
  ValidaAliquotaICMS();
}

void TCalculoImpostosClass::Valida() {
  TImpostosValidacao& coletor = Coletor("Valida");
  auto erro = [&](const char* pMensagem) { coletor.RegistraMsg(tpErro, "", pMensagem); };
  if (!Documento) erro("É obrigatório informar o Documento para calcular os Impostos |TCalculoImpostosClass.Valida|.");
  if (!Configuracoes)
    erro("É obrigatório informar as configurações para calcular os Impostos |TCalculoImpostosClass.Valida|.");
  // The settings were checked first so that both absences are reported, but everything below
  // dereferences the document.
  if (!Documento) return;
  if (!Documento->Valida()) erro("Houve erro na validação do Documento |FDocumento.Valida|.");
  // Null parts are skipped here, as in the tests below; CalculaImpostos refuses them through its
  // completeness test.
  if (Documento->Filial && !Documento->Filial->Valida())
    erro("Houve erro na validação da Filial |FDocumento.Filial.Valida|.");
  if (Documento->Parceiro && !Documento->Parceiro->Valida())
    erro("Houve erro na validação do Parceiro |FDocumento.Parceiro.Valida|.");
  if (Documento->Natureza && !Documento->Natureza->Valida())
    erro("Houve erro na validação da Natureza |FDocumento.Natureza.Valida|.");
  if (Documento->UFOrigem && !Documento->UFOrigem->Valida())
    erro("Houve erro na validação do Estado de Origem |FDocumento.UFOrigem.Valida|.");
  if (Documento->UFDestino && !Documento->UFDestino->Valida())
    erro("Houve erro na validação do Estado de Destino |FDocumento.UFDestino.Valida|.");
}

void TCalculoImpostosClass::CarregaPermiteCreditoSimples() {
  const auto& d = *Documento;
  // All four conditions must hold, and the flag is rewritten on each call, so a value from an
  // earlier run does not survive.
  Documento->RegraPermiteCreditoSimples = d.Filial->RegimeTributario == enums::rtSimples &&
                                          d.Filial->PermiteCreditoSimples && !d.RegraConsumidorFinal &&
                                          !d.Parceiro->Simples;
}

// --- apportioning ------------------------------------------------------------------------

void TCalculoImpostosClass::EfetuaRateios() {
  // The flag decides the direction: when set, the document's values are the source and the item
  // shares are overwritten; otherwise the item values are the source.
  if (Documento->EfetuaRateio) {
    RateiaDescontoAcrescimo();
    RateiaOutrasTaxas();
    RateiaValorFrete();
    RateiaValorSeguro();
    RateiaDespesasAduaneiras();
  } else {
    // The values came already distributed over the items: the document's are their sums.
    Documento->AtualizaTotalFrete();
    Documento->AtualizaTotalSeguro();
    Documento->AtualizaTotalOutrasTaxas();
    Documento->AtualizaTotalDescontoAcrescimo();
    Documento->AtualizaTotalDespesasAduaneiras();
  }
}

void TCalculoImpostosClass::RateiaDescontoAcrescimo() {
  TImpostosValidacao& coletor = Coletor("RateiaDescontoAcrescimo");
  auto& d = *Documento;
  // Leaves the items' current shares untouched, rather than zeroing them.
  if (d.ValorItens == 0 || IsRemessa()) return;
  // DescAcres carries its sign: negative is a discount, positive a surcharge.
  const bool desconto = d.DescAcres < 0;
  // A discount is spread without the promotional value, a surcharge over everything. With 100 of
  // regular and 50 of excluded promotional sales, a discount of -10 uses base 100 and falls wholly
  // on the regular item.
  const double base = desconto ? d.ValorPrecoVenda() - d.ValorPromocionalSemDescAcres : d.ValorPrecoVenda();
  // Reported as an error because the shares below divide by this base.
  if (desconto && base == 0) {
    coletor.RegistraMsg(tpErro, "",
                        "Não é permitido desconto para documento exclusivamente em promoção. "
                        "|TCalculoImpostosClass.RateiaDescontoAcrescimo|.");
    return;
  }
  // A promotional item stays out only for discounts, and only if it does not itself permit one.
  auto excluido = [&](const TImpostosItemDocumento& i) { return desconto && i.Promocao && !i.PermiteDescontoPromocao; };
  double soma = 0;
  for (const auto& item : d.ItemDocumentoList) {
    item->DescAcrescRateado = excluido(*item) ? 0 : round2(d.DescAcres * item->PrecoVenda() / base);
    soma += item->DescAcrescRateado;
  }
  // Compares absolute values, so a positive rest means too little was distributed. For -10 over
  // three equal items the shares are -3.33, the sum -9.99 and the rest 0.01, which becomes -0.01
  // for a discount.
  double resto = round2(std::fabs(d.DescAcres) - std::fabs(soma));
  if (resto == 0) return;
  if (desconto) resto = -resto;
  // The rest goes whole to the first item that takes part and can absorb it, so one share becomes
  // -3.34 in the example above.
  for (const auto& item : d.ItemDocumentoList)
    if (!excluido(*item) && item->ValorProdutoAceitaDiferencaDesconto(resto)) {
      item->DescAcrescRateado += resto;
      return;
    }
}

namespace {

// Shares of a document value in proportion to the items' sale values; the rounding
// remainder goes to the first item.
void RateiaProporcional(TImpostosDocumento& d, double pValor, double TImpostosItemDocumento::* pCampo) {
  // Guards both the division by ValorItens and the call to front() on an empty list.
  if (d.ValorItens == 0 || d.ItemDocumentoList.empty()) return;
  double soma = 0;
  for (const auto& item : d.ItemDocumentoList) {
    (*item).*pCampo = round2(item->PrecoVenda() * pValor / d.ValorItens);
    soma += (*item).*pCampo;
  }
  // Rounding removes binary noise from the subtraction, so the comparison with zero is meaningful.
  // For 10 over three equal items the shares are 3.33 and the first ends at 3.34.
  const double resto = round2(pValor - soma);
  if (resto != 0) (*d.ItemDocumentoList.front()).*pCampo += resto;
}

}  // namespace

void TCalculoImpostosClass::RateiaOutrasTaxas() {
  RateiaProporcional(*Documento, Documento->OutrasTaxas, &TImpostosItemDocumento::OutrasTaxasRateado);
}

void TCalculoImpostosClass::RateiaValorSeguro() {
  RateiaProporcional(*Documento, Documento->ValorSeguro, &TImpostosItemDocumento::ValorSeguroRateado);
}

void TCalculoImpostosClass::RateiaDespesasAduaneiras() {
  auto& d = *Documento;
  if (d.ValorItens == 0 || d.ItemDocumentoList.empty()) return;
  // The same scheme as RateiaProporcional, written out because this field is a Currency and the
  // helper takes a pointer to a double member.
  platform::Currency soma;
  for (const auto& item : d.ItemDocumentoList) {
    item->ValorDespAduaneiras = MoedaDeReal(round2(item->PrecoVenda() * d.ValorDespesasAduaneiras / d.ValorItens));
    soma += item->ValorDespAduaneiras;
  }
  const double resto = round2(d.ValorDespesasAduaneiras - soma.ToDouble());
  if (resto != 0) d.ItemDocumentoList.front()->ValorDespAduaneiras += MoedaDeReal(resto);
}

void TCalculoImpostosClass::RateiaValorFrete() {
  auto& d = *Documento;
  // Under a freight policy the items' own freight is kept, since CalculaImpostos has already
  // refreshed the freight total.
  if (d.UsaPoliticaFrete || d.ValorItens <= 0 || d.ItemDocumentoList.empty()) return;
  double soma = 0;
  std::shared_ptr<TImpostosItemDocumento> recebeResto;
  if (d.PossuiItemComEntrega()) {
    // Freight is owed by the items that are delivered: the others leave the base.
    double semEntrega = 0;
    for (const auto& item : d.ItemDocumentoList)
      if (!item->EhEntrega()) semEntrega += round2(item->PrecoVenda());
    // With delivered items of 100 and 50 and an undelivered one of 50, the base is 200 - 50 = 150,
    // so a freight of 30 splits into 20, 10 and 0.
    const double base = round2(d.ValorItens - semEntrega);
    for (const auto& item : d.ItemDocumentoList) {
      item->ValorFreteRateado = item->EhEntrega() ? round2(d.ValorFrete * (item->PrecoVenda() / base)) : 0;
      soma += item->ValorFreteRateado;
      // The remainder must go to a delivered item, or an undelivered one would be charged a few
      // cents of freight.
      if (!recebeResto && item->EhEntrega()) recebeResto = item;
    }
  } else {
    for (const auto& item : d.ItemDocumentoList) {
      item->ValorFreteRateado = round2(d.ValorFrete * (item->PrecoVenda() / d.ValorItens));
      soma += item->ValorFreteRateado;
    }
    recebeResto = d.ItemDocumentoList.front();
  }
  const double resto = round2(d.ValorFrete - soma);
  if (resto != 0) recebeResto->ValorFreteRateado += resto;
}

// --- internal ST rate and reduction ------------------------------------------------------

void TCalculoImpostosClass::ReducaoBaseICMSInternoST() {
  const auto& d = *Documento;
  for (const auto& item : d.ItemDocumentoList) {
    if (item->RegraTipoTributacao != enums::TEnumRegraTipoTributacao_Substituido) continue;
    const auto& ps = *item->ProdutoServico;
    const auto& destino = *ps.ImpIufDestino;
    // The destination's profile supplies the percentage only when the setting is on and its tax
    // situation was informed; otherwise the origin's does.
    const bool usaDestino = Configuracoes->TransporteMercadoriasICMS &&
                            destino.SitTrib != enums::TEnumRegraTipoTributacao_NaoInformado;
    const TImpostosEstaduais& perfil = usaDestino ? destino : *ps.ImpIufOrigem;
    // Whether the reduction applies is read from the destination even when the percentage comes
    // from the origin.
    const auto aplicacao = destino.AplicacaoRedICMSConsumidorFinal;
    const bool aplica = aplicacao == enums::TEnumAplicacaoRedICMSConsumidorFinal_Todos ||
                        (aplicacao == enums::TEnumAplicacaoRedICMSConsumidorFinal_SomenteDentro && d.RegraDentroEstado) ||
                        (aplicacao == enums::TEnumAplicacaoRedICMSConsumidorFinal_SomenteFora && !d.RegraDentroEstado);
    // Zero is written when it does not apply, so an older percentage cannot reach the ST base in
    // CalculaICMSST.
    item->RegraAliqRedICMSInternoST = aplica ? round4(perfil.PercRedAliqICMSConsumidorFinal) : 0;
  }
}

// Sets the rate that CalculaICMSST multiplies by the ST base, so it must run first. A zero product
// rate counts as not given and falls back to the origin state's internal rate.
void TCalculoImpostosClass::AliquotaICMSInternoST() {
  const auto& d = *Documento;
  for (const auto& item : d.ItemDocumentoList) {
    if (!item->EhProduto() || item->RegraTipoTributacao != enums::TEnumRegraTipoTributacao_Substituido) continue;
    const auto& destino = *item->ProdutoServico->ImpIufDestino;
    double aliquota = d.Parceiro->TipoParceiro == enums::TEnumTipoParceiro_Especial ? destino.AliqICMSEsp
                                                                                    : destino.AliqICMS;
    if (aliquota == 0) aliquota = d.UFOrigem->AliqICMSInterno;
    item->RegraAliqICMSInternoST = aliquota;
  }
}

// --- ICMS ST -----------------------------------------------------------------------------

void TCalculoImpostosClass::CalculaICMSST() {
  const auto& d = *Documento;
  const auto& natureza = *d.Natureza;
  // A linked series allows the calculation even when CalcTribut is off, and later removes the base
  // from the result.
  const bool serieVinculada = !core::Trim(natureza.SerieVinculada).empty();
  const std::string ufDestino = d.UFDestino->SiglaUF();
  for (const auto& ptr : d.ItemDocumentoList) {
    auto& item = *ptr;
    const auto& ps = *item.ProdutoServico;
    if (item.EhProduto()) {
      // Cleared before any test, so an item that no longer qualifies keeps nothing from an earlier
      // run.
      item.BaseST = item.ValorST = item.BaseSTUltimaCompra = item.ValorSTUltimaCompra = 0;
      item.BaseICMSSTFundoCombatePobreza = item.ValorICMSSTFundoCombatePobreza = 0;
      if (item.RegraTipoTributacao == enums::TEnumRegraTipoTributacao_Substituido) {
        // Every line must hold. A positive MVA in either state is enough, while an operation with
        // a partner that shares the branch's own document is excluded except for the two natures
        // named last.
        const bool calcula =
            (natureza.CalcTribut || serieVinculada) &&
            !(d.Parceiro->TipoParceiro == enums::TEnumTipoParceiro_Especial && d.RegraDentroEstado) &&
            !((ufDestino == "PI" || ufDestino == "TO") && !d.RegraDentroEstado) &&
            (ps.ImpIufOrigem->MVAInterno > 0 || ps.ImpIufDestino->MVAInterno > 0) &&
            item.RegraTipoSubstituicao == enums::TEnumRegraTipoSubstituicao_CalculaST &&
            !(d.Parceiro->TipoParceiro == enums::TEnumTipoParceiro_Filial &&
              d.Parceiro->Documento == d.Filial->Documento &&
              natureza.TipoNatureza != enums::TEnumTipoNatureza_NotaComVinculoFuturo &&
              natureza.TipoNatureza != enums::TEnumTipoNatureza_Sobra);
        if (!calcula) {
          // Without ST the item's own ICMS is cleared too, except in out-of-state sales to
          // non-contributing final consumers, which keep it.
          if (!IsForaEstadoEConsumidorFinalNaoContribuinte()) ZeraCalculos(&item, true, true, true, false, false);
        } else {
          double base = item.ValorBruto() + item.ValorIPI + item.getDescontoItem() + item.ValorFreteRateado +
                        item.ValorSeguroRateado + item.OutrasTaxasRateado;
          // The reduction applies before the gross-up and the MVA: 10% off 1000 leaves 900 for
          // both.
          base -= round2(item.RegraAliqRedICMSInternoST / 100 * base);
          const bool baseDupla = !d.RegraDentroEstado && d.RegraConsumidorFinal && d.RegraContribuinte &&
                                 d.UFDestino->MajorarBaseICMSDestDifal;
          // Puts the tax inside its own base: 1000 with an internal rate of 18 and a fund rate of
          // 2 becomes 1000 / 0.80 = 1250.
          if (baseDupla)
            base = base / (1 - (d.UFDestino->AliqICMSInterno + item.RegraAliqFundoCombatePobrezaDestino) / 100);
          // An MVA of 40 turns 1250 into 1750.
          item.BaseST = round2(base + base * item.RegraMVAOperacao / 100);
          double proprio = 0;
          if (d.RegraSubtrairICMSProprio) {
            const bool reduzido = ps.ImpIufOrigem->ReduzBaseICMSProprio;
            // The own ICMS to subtract has to match the base used above, majorated or not, and the
            // origin's setting chooses the value with or without reduction.
            const double valor = baseDupla ? (reduzido ? item.ValorICMSMajorado : item.ValorICMSMajoradoSemReducao)
                                           : (reduzido ? item.ValorICMS : item.ValorICMSSemReducao);
            proprio = MoedaDeReal(valor).ToDouble();
          }
          // At 18% a base of 1750 gives 315; less an own ICMS of 100, 215 is due. An own ICMS
          // above 315 would go negative, so the next line stops at zero.
          item.ValorST = round2(item.RegraAliqICMSInternoST / 100 * item.BaseST - proprio);
          if (item.ValorST < 0) item.ValorST = 0;
          // Must follow ValorST, which is derived from this base.
          if (serieVinculada) item.BaseST = 0;
          item.RegraAliqSTFundoCombatePobreza = d.RegraDentroEstado ? item.RegraAliqFundoCombatePobrezaOrigem
                                                                    : item.RegraAliqFundoCombatePobrezaDestino;
          if (item.RegraAliqSTFundoCombatePobreza > 0) {
            item.BaseICMSSTFundoCombatePobreza = item.BaseST;
            item.ValorICMSSTFundoCombatePobreza = round2(item.BaseST * item.RegraAliqSTFundoCombatePobreza / 100);
          }
        }
      }
    }
    // Filled for every item, services included, and after the reset above, which would otherwise
    // erase the first two.
    item.BaseSTUltimaCompra = ps.BaseSTUltimaCompra;
    item.ValorSTUltimaCompra = ps.ValorSTUltimaCompra;
    item.ValorICMSUltimaCompra = ps.ValorICMSUltimaCompra;
    // Has to come last: the ST above subtracts the own ICMS that this clears. The ST itself is
    // kept.
    if (d.Filial->RegimeTributario == enums::rtSimples) ZeraCalculos(&item, true, false, true, true, false);
  }
}

void TCalculoImpostosClass::SomaTotais() {
  Documento->AtualizaImpostosItens();
  Documento->AtualizaTotalItens();
}

// --- final checks ------------------------------------------------------------------------

void TCalculoImpostosClass::ValidaCEST() {
  if (!Configuracoes || !Configuracoes->ValidaCEST) return;
  TImpostosValidacao& coletor = Coletor("ValidaCEST");
  int numero = 0;
  for (const auto& item : Documento->ItemDocumentoList) {
    // Counted before any item is skipped, so the number in the message is the position in the
    // document: a product after one service is item 2.
    ++numero;
    if (!item->EhProduto() || !core::Trim(item->ProdutoServico->CEST).empty()) continue;
    const std::string& cst = item->CSTIcms;
    // Codes 090 and 900 do not settle the matter by themselves, so they count only when ST was
    // actually computed.
    const bool comST = cst == "010" || cst == "030" || cst == "060" || cst == "070" || cst == "201" || cst == "202" ||
                       cst == "203" || cst == "500" || ((cst == "090" || cst == "900") && item->ValorST > 0);
    if (comST)
      coletor.RegistraMsg(tpErro, TImpostosValidacao::GetMsgIdentItem(numero),
                          "É obrigatório informar o CEST quando houver operação com ICMS-ST |TImpostos.ValidaCEST|.");
  }
}

void TCalculoImpostosClass::ValidaCodEnquadramentoIPI() {
  if (!Configuracoes || !Configuracoes->ValidaCodEnquadramentoIPI) return;
  TImpostosValidacao& coletor = Coletor("ValidaCodEnquadramentoIPI");
  int numero = 0;
  for (const auto& item : Documento->ItemDocumentoList) {
    ++numero;
    if (!item->EhProduto()) continue;
    const std::string ident = TImpostosValidacao::GetMsgIdentItem(numero);
    const std::string cst = core::Trim(item->CSTIPI);
    const int codigo = item->CodEnquadramentoIPI;
    const std::string cod = std::to_string(codigo);
    // Both ends are included: 301 and 399 pass for CST 52, while 300 and 999 fail.
    auto dentro = [&](int pDe, int pAte) { return codigo >= pDe && codigo <= pAte; };
    std::string erro;
    if (cst.empty()) {
      erro = "CST de IPI não informado.";
    } else if (cst == "02" || cst == "52") {
      if (!dentro(301, 399))
        erro = "Código de Enquadramento do IPI incompatível com CST de Isenção (CST = 02, 52 / Cód. Enq. = " + cod +
               ". Faixa permitida: 301 a 399). [TImpostos.ValidaCodEnquadramentoIPI]";
    } else if (cst == "04" || cst == "54") {
      if (!dentro(1, 99))
        erro = "Código de Enquadramento do IPI incompatível com CST de Imunidade (CST = 04, 54 / Cód. Enq. = " + cod +
               ". Faixa permitida: 001 a 099). [TImpostos.ValidaCodEnquadramentoIPI]";
    } else if (cst == "05" || cst == "55") {
      if (!dentro(101, 199))
        erro = "Código de Enquadramento do IPI incompatível com CST de Suspensão (CST = 05, 55 / Cód. Enq. = " + cod +
               ". Faixa permitida: 101 a 199). [TImpostos.ValidaCodEnquadramentoIPI]";
    } else if (!dentro(601, 608) && codigo != 999) {
      erro = "Código de Enquadramento incompatível com CST (CST = 00, 50, 01, 51, 03, 53, 49, 99 / Cód. Enq. = " + cod +
             ". Faixa permitida: 601 a 608 ou 999). [TImpostos.ValidaCodEnquadramentoIPI]";
    }
    // The branches exclude each other, so an item yields at most one message, and the loop goes on
    // to report the other items.
    if (!erro.empty()) coletor.RegistraMsg(tpErro, ident, erro);
  }
}

}  // namespace vx::tax
