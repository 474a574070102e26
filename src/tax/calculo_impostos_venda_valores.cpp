// The amounts of the sale calculator, once its rules are set: IPI, ICMS with the effective
// ICMS, relief, deferral and the Simples credit, the interstate partition (DIFAL), the
// transfer credit, ISS, PIS/COFINS with commission and profit, and the service retentions.
#include <cmath>

#include "core/functions.h"
#include "core/vexoll_exception.h"
#include "tax/arredondamento.h"
#include "tax/calculo_impostos_venda.h"
#include "tax/divisao_item.h"

namespace vx::tax {

using namespace enums;

namespace {

// Passes the value through the currency type and back, so a result held as a double keeps no more
// precision than a money field.
double Fixo(double x) { return MoedaDeReal(x).ToDouble(); }

// The comparison is exact on the whole string: a blank, short or padded code matches nothing and
// gives false.
bool CodigoEm(const std::string& pCodigo, std::initializer_list<const char*> pLista) {
  for (const char* c : pLista)
    if (pCodigo == c) return true;
  return false;
}

}  // namespace

// Both the branch and the document rule must ask for it. CalculaIPI, the effective ICMS and
// PIS/COFINS share this one answer, so they agree on whether the price holds the IPI.
bool TCalculoImpostosVenda::DestacaIPI() const { return Documento->Filial->DestacaIPI && Documento->RegraDestacaIPI; }

// --- IPI ---------------------------------------------------------------------------------

double TCalculoImpostosVenda::BaseIPI(TImpostosItemDocumento& pItem, int pNumero, bool pDestaca) {
  const auto& d = *Documento;
  // The base comes from one of three places: the item's price when the partner is not a branch,
  // the destination's sale price for a wholesale branch's outgoing transfer, and zero for other
  // dealings between branches.
  if (d.Parceiro->TipoParceiro != TEnumTipoParceiro_Filial) {
    double p = pItem.PrecoTotal();
    if (Configuracoes->BaseIPIComDesconto) {
      // A discount is a negative amount, so subtracting it gives it back to the base: 90 with a
      // discount of -10 becomes 100. Positive surcharges are left as they are in p.
      if (pItem.getDescontoItem() < 0) p -= pItem.getDescontoItem();
      if (pItem.DescAcrescRateado < 0) p -= pItem.DescAcrescRateado;
    }
    // A highlighted IPI is inside the price.
    if (pDestaca)
      return Fixo(round2(DivideDoItem(*ImpostosValidacao, pNumero, pItem, p,
                                      pItem.ProdutoServico->ImpostosFederais->AliqIPIDecimalParaAcresc(),
                                      "base do IPI", "fator da alíquota de IPI", "TCalculoImpostosVenda.CalculaIPI")));
    return Fixo(round2(p));
  }
  if (d.Natureza->TipoNatureza == TEnumTipoNatureza_SaidaViaTransferencia &&
      d.Filial->TipoComercio == TEnumTipoComercio_Atacado) {
    // The transfer is taxed on the destination's sale price, so a missing one is reported with the
    // item's key for the user to find the product.
    if (pItem.PrecoVendaDest <= 0)
      ImpostosValidacao->RegistraMsg(core::tpErro, TImpostosValidacao::GetMsgIdentItem(pNumero),
                                     "Preço de Venda não pode ser igual a ZERO na Filial de Destino. Chave do Item "
                                     "(Filial/Código do Produto): " + pItem.ChaveParaErro +
                                         " Informe no Cadastro de Produtos. [TCalculoImpostosVenda.CalculaIPI]");
    double base = round2(pItem.PrecoVendaDest);
    // The percentage depends on the destination being wholesale too. With no destination branch
    // set, the ordinary transfer percentage applies.
    const double fracao = d.FilialDestino && d.FilialDestino->TipoComercio == TEnumTipoComercio_Atacado
                              ? Configuracoes->PercIPITransfAtacadista
                              : Configuracoes->PercIPITransferencias;
    pItem.FracaoBaseIPITransf = MoedaDeReal(fracao);
    // A percentage of zero or less means no reduction, and the full price stays as base. With 50,
    // a price of 200 gives 100.
    if (fracao > 0) base = round2(fracao * base / 100);
    // Freight and insurance join after the percentage, so they enter the base whole.
    return Fixo(base + pItem.ValorFreteRateado + pItem.ValorSeguroRateado);
  }
  return 0;
}

// Fills the IPI fields that CalculaICMS, CalculaCredEstICMS and CalculaLucro read later, so it has
// to run before them.
void TCalculoImpostosVenda::CalculaIPI() {
  if (!ImpostosValidacao) throw core::TVexollException(MsgValidacaoNula("TCalculoImpostosVenda.CalculaIPI"));
  const auto& d = *Documento;
  const bool destaca = DestacaIPI();
  // Counts services as well, because the number identifies the item's position in the document in
  // error messages.
  int numero = 0;
  for (const auto& ptr : d.ItemDocumentoList) {
    ++numero;
    auto& item = *ptr;
    if (!item.EhProduto()) continue;
    const auto& federais = *item.ProdutoServico->ImpostosFederais;
    const double a = federais.AliqIPI;
    // Zeroing the charged fields here keeps a recalculation from carrying over an IPI that no
    // longer applies. The amounts for reference go to the separate Calc fields.
    if (a <= 0 || !destaca) {
      item.AliqIPI = item.BaseIPI = item.ValorIPI = item.ValorIPIFrete = 0;
      if (!destaca && a > 0) {
        // Not highlighted, but known for reference.
        item.AliqIPICalc = Fixo(a);
        // Passing false keeps the IPI from being divided out of a price that does not contain it.
        item.BaseIPICalc = BaseIPI(item, numero, false);
        item.ValorIPICalc = round2(item.AliqIPICalc / 100 * item.BaseIPICalc);
      }
      continue;
    }
    item.AliqIPI = round4(a);
    // With a factor of 1.1 for a rate of 10%, a price of 110 gives a base of 100 and an IPI of 10,
    // which add up to the price again.
    item.BaseIPI = BaseIPI(item, numero, true);
    item.ValorIPI = round2(item.AliqIPI / 100 * item.BaseIPI);
    // Depends on the IPI CST, so that must be settled first; a blank CST leaves the code at zero.
    item.CodEnquadramentoIPI = core::Trim(item.CSTIPI).empty() ? 0 : federais.CodEnquadramentoIPI;
    // The IPI on the freight is kept apart from ValorIPI, and is charged just for a final consumer
    // or an importing branch.
    item.ValorIPIFrete =
        d.RegraConsumidorFinal || d.Filial->Importadora ? round2(item.AliqIPI / 100 * item.ValorFreteRateado) : 0;
  }
}

// --- ICMS --------------------------------------------------------------------------------

void TCalculoImpostosVenda::CalculaICMSEfetivo() {
  // CalculaICMS also calls the item step by itself; this pass redoes it for the whole document
  // from the BaseICMSDesonerado already stored.
  for (const auto& item : Documento->ItemDocumentoList) CalculaICMSEfetivoItem(*item);
}

void TCalculoImpostosVenda::CalculaICMSEfetivoItem(TImpostosItemDocumento& pItem) {
  const auto& d = *Documento;
  // A cancelled item must not keep amounts from an earlier calculation.
  if (pItem.Situacao == tfCancelado) {
    pItem.RegraAliqRedICMSEfetivo = pItem.RegraAliqICMSEfetivo = {};
    pItem.BaseICMSEfetivo = pItem.ValorICMSEfetivo = {};
    return;
  }
  // Needs a product sold to a final consumer with CST 060 or 500 and a positive internal ST rate.
  // An item that fails any of these returns with its effective fields untouched.
  if (!pItem.EhProduto() || pItem.RegraAliqICMSInternoST <= 0 || !CodigoEm(pItem.CSTIcms, {"060", "500"}) ||
      !d.RegraConsumidorFinal)
    return;
  // BaseICMSDesonerado holds the full amount before reduction, as stored by CalculaICMS; a stale
  // value there would give a stale effective base.
  double b = pItem.BaseICMSDesonerado.ToDouble();
  if (d.ForcaDentroEstado && !DestacaIPI()) b += pItem.ValorIPI;
  if (!d.ForcaDentroEstado && DestacaIPI()) b -= pItem.ValorIPI;
  pItem.RegraAliqRedICMSEfetivo = MoedaDeReal(pItem.RegraAliqRedICMS);
  pItem.BaseICMSEfetivo = MoedaDeReal(round2(b));
  pItem.RegraAliqICMSEfetivo = MoedaDeReal(pItem.RegraAliqICMSInternoST);
  // Uses the rate and base just stored, so the amount agrees with the fields beside it: 18% on
  // 100.00 gives 18.00.
  pItem.ValorICMSEfetivo =
      MoedaDeReal(round2(pItem.RegraAliqICMSEfetivo.ToDouble() * pItem.BaseICMSEfetivo.ToDouble() / 100));
}

// For each product it builds the full and the reduced base, then tax and relief, deferral, and
// last the Simples credit. The exemption, poverty fund and relief reason follow. Later steps
// overwrite or read earlier ones, so their order matters.
void TCalculoImpostosVenda::CalculaICMS() {
  if (!ImpostosValidacao) throw core::TVexollException(MsgValidacaoNula("TCalculoImpostosVenda.CalculaICMS"));
  auto& coletor = *ImpostosValidacao;
  const auto& d = *Documento;
  const auto& natureza = *d.Natureza;
  const auto tipo = natureza.TipoNatureza;
  const auto& parceiro = *d.Parceiro;
  const auto& filial = *d.Filial;
  const bool dentro = d.RegraDentroEstado;
  const bool semSuframa = core::Trim(parceiro.Suframa).empty();
  // When the setting limits relief to SUFRAMA, a partner with a blank registration gets none,
  // whatever the item's CST.
  const bool desoneraPermitido = !(Configuracoes->DestacaDesoneracaoApenasSuframa && semSuframa);
  // These two natures yield neither ICMS nor relief, since both branches of the calculation below
  // test this flag.
  const bool naturezaCalcula = tipo != TEnumTipoNatureza_NotaComVinculoFuturo && tipo != TEnumTipoNatureza_Sobra;
  const bool transferencia = tipo == TEnumTipoNatureza_SaidaViaTransferencia ||
                             tipo == TEnumTipoNatureza_DevolucaoTransferencia ||
                             tipo == TEnumTipoNatureza_EntradaViaTransferencia;
  int numero = 0;
  for (const auto& ptr : d.ItemDocumentoList) {
    ++numero;
    auto& item = *ptr;
    const auto& ps = *item.ProdutoServico;
    const auto& origem = *ps.ImpIufOrigem;
    // The continue also skips the exemption, the poverty fund and the relief reason for a
    // cancelled item.
    if (item.Situacao == tfCancelado) {
      item.BaseICMSSemReducao = item.BaseICMS = item.ValorICMSSemReducao = item.ValorICMS = 0;
      item.AliqICMS = item.RegraAliqICMS = item.ValorICMSMajorado = item.ValorICMSMajoradoSemReducao = 0;
      continue;
    }
    if (item.EhProduto()) {
      const double desconto = item.getDescontoItem();
      // For a final consumer or an importing branch the IPI is part of the ICMS base, which is why
      // ValorIPI must be ready by now.
      double s = round2(d.RegraConsumidorFinal || filial.Importadora ? item.ValorBruto() + item.ValorIPI
                                                                      : item.ValorBruto());
      // The discount is added because it carries its own sign: a discount of -10 lowers the base
      // by 10.
      s = s + desconto + item.OutrasTaxasRateado + item.ValorFreteRateado + item.ValorSeguroRateado;
      // s stays the full amount and b the reduced one; both are needed to measure the relief. With
      // s at 200 and a reduction of 25%, b is 150.
      double b = s - round2(item.RegraAliqRedICMS / 100 * s);
      // Must come before the call below, which starts the effective base from this field.
      item.BaseICMSDesonerado = MoedaDeReal(s);
      CalculaICMSEfetivoItem(item);

      // The destination's rate inside its own base.
      const double fator = 1 - (d.UFDestino->AliqICMSInterno + item.RegraAliqFundoCombatePobrezaDestino) / 100;
      double bm = 0, sm = 0;
      // The factor is zero when the internal and fund rates add up to 100%. The helper is called
      // for its error message, its result is dropped, and bm and sm stay at zero.
      if (fator == 0) {
        DivideDoItem(coletor, numero, item, b, fator, "base majorada do ICMS", "complemento da alíquota interna",
                     "TCalculoImpostosVenda.CalculaICMS");
      } else {
        if (d.UFDestino->AliqICMSInterno != 0 && Configuracoes->MajorarBaseICMSProprioPart) b = b / fator;
        bm = b / fator;
        // With an internal rate of 18% and a fund rate of 2% the factor is 0.80, so an s of 80
        // becomes 100, of which 20% is again the 20 added.
        sm = s / fator;
      }
      if (parceiro.TipoParceiro == TEnumTipoParceiro_Filial && tipo == TEnumTipoNatureza_SaidaViaTransferencia &&
          filial.BaseICMSMajorada) {
        // The freight, IPI and ST of the last purchase raise both bases equally. They come in
        // after bm, sm and BaseICMSDesonerado were taken, so those do not include them.
        const double acrescimo = ps.ValorFreteUltimaCompra + ps.ValorIpiUltimaCompra + ps.ValorSTUltimaCompra;
        b += acrescimo;
        s += acrescimo;
      }
      // Drops the leading digit of the CST, so "060" gives "60". A code shorter than three
      // characters gives an empty string, which matches none of the cases below.
      const std::string c = item.CSTIcms.size() >= 3 ? item.CSTIcms.substr(1, 2) : "";
      const auto tt = item.RegraTipoTributacao;
      const bool substituido = tt == TEnumRegraTipoTributacao_Substituido;
      // Besides a positive rate and a nature that calculates, the item must be taxed, or
      // substituted without highlighting ST, or substituted in an out-of-state sale to a
      // non-contributing final consumer, or exempt within the state but leaving it.
      const bool calcula =
          item.RegraAliqICMS > 0 && naturezaCalcula &&
          (tt == TEnumRegraTipoTributacao_Tributado ||
           (substituido && item.RegraTipoSubstituicao != TEnumRegraTipoSubstituicao_DestacaST) ||
           (substituido && IsForaEstadoEConsumidorFinalNaoContribuinte()) ||
           (tt == TEnumRegraTipoTributacao_IsentoEstado && !dentro));
      if (calcula) {
        const double aliq = item.RegraAliqICMS;
        item.BaseICMSSemReducao = s;
        item.BaseICMS = b;
        item.AliqICMS = aliq;
        item.ValorICMS = round2(aliq / 100 * b);
        item.ValorICMSSemReducao = round2(aliq / 100 * s);
        // The relief is the tax on the full base less the tax on the reduced one: at 18%, 200 and
        // 150 give 36 - 27 = 9.
        if (CodigoEm(c, {"20", "30", "40", "41", "50", "70", "90"}) && desoneraPermitido)
          item.ValorICMSDesonerado = MoedaDeReal(round2(aliq / 100 * s) - round2(aliq / 100 * b));
        item.ValorICMSMajorado = round2(aliq / 100 * bm);
        item.ValorICMSMajoradoSemReducao = round2(aliq / 100 * sm);
        // Has to follow the line above, since for these CSTs it replaces the difference with the
        // whole relief, at the relief rate on the full base.
        if (CodigoEm(c, {"40", "41", "50"}) && desoneraPermitido)
          item.ValorICMSDesonerado = MoedaDeReal(round2(item.RegraAliqICMSDesonerado / 100 * s));
        // Comes after the relief, so an in-state transfer with CST 50 loses its own base, rate and
        // tax but keeps ValorICMSDesonerado.
        if (Configuracoes->ZerarBaseICMSTransfProdTrib && dentro && c == "50" && transferencia)
          item.BaseICMS = item.AliqICMS = item.ValorICMS = item.ValorICMSSemReducao = item.BaseICMSSemReducao = 0;
      } else if ((item.RegraAliqICMS == 0 || tt == TEnumRegraTipoTributacao_NaoTributado ||
                  tt == TEnumRegraTipoTributacao_Isento || (tt == TEnumRegraTipoTributacao_IsentoEstado && dentro)) &&
                 naturezaCalcula && desoneraPermitido) {
        // No tax is charged here, so the relief covers the full amount at the relief rate instead
        // of being a difference between two bases.
        item.ValorICMSDesonerado = MoedaDeReal(round2(item.RegraAliqICMSDesonerado / 100 * s));
      }

      if (c == "51") {
        double perc = origem.PercICMSDiferimento;
        // An outgoing transfer without a percentage is deferred in full. Any other nature stays at
        // zero and is reported as an error below.
        if (perc <= 0) perc = tipo == TEnumTipoNatureza_SaidaViaTransferencia ? 100 : 0;
        item.PercentualDiferimento = MoedaDeReal(perc);
        if (perc > 0) {
          item.ValorICMSDiferido = MoedaDeReal(round2(perc * item.ValorICMS / 100));
          // The full tax must be saved before the next line lowers ValorICMS. With 18.00 of tax
          // and 40% deferred, 7.20 is deferred, 18.00 is kept here and 10.80 remains due.
          item.ValorICMSSemDiferimento = MoedaDeReal(item.ValorICMS);
          item.ValorICMS = item.ValorICMS - item.ValorICMSDiferido.ToDouble();
        } else {
          coletor.RegistraMsg(core::tpErro, TImpostosValidacao::GetMsgIdentItem(numero),
                              "% de Diferimento deve ser informado para CST 51. Chave do Item (Filial/Código do "
                              "Produto): " + item.ChaveParaErro + " Informe no Cadastro " +
                                  "de Produtos -> Impostos Estaduais. [TCalculoImpostosVenda.CalculaICMS]");
        }
      }

      if (filial.RegimeTributario == rtSimples) {
        // The credit is taken from BaseICMSSemReducao before the ZeraCalculos call below: 2.5% on
        // 200 gives 5.00. It needs the document's permission and an item that does not highlight
        // ST.
        if (d.RegraPermiteCreditoSimples &&
            (tt == TEnumRegraTipoTributacao_Tributado ||
             (substituido && item.RegraTipoSubstituicao != TEnumRegraTipoSubstituicao_DestacaST)))
          item.CreditoSimples = round2(filial.AliqSimples.ToDouble() * item.BaseICMSSemReducao / 100);
        // CST 201 is the one code that skips this call in a Simples branch.
        if (item.CSTIcms != "201") ZeraCalculos(&item, true, true, false, true, false);
      }
    }

    // A state's exempt public entity: the ICMS it is spared.
    if (parceiro.TipoParceiro == TEnumTipoParceiro_Entidade && parceiro.DetalheTipoParceiro == dtpGovernoEst &&
        parceiro.EntidadeIsenta && dentro) {
      // No reduction applies unless the branch reduces the base for final consumers. Then the
      // consumer percentage is used if it covers in-state sales, and otherwise the product's
      // general one.
      double r = 0;
      if (filial.ReducaoBaseICMSConsumidorFinal) {
        const auto ap = origem.AplicacaoRedICMSConsumidorFinal;
        r = ap == TEnumAplicacaoRedICMSConsumidorFinal_Todos || ap == TEnumAplicacaoRedICMSConsumidorFinal_SomenteDentro
                ? origem.PercRedAliqICMSConsumidorFinal
                : origem.PercRedAliqICMS;
      }
      // Only the price, the shared discount or surcharge and the freight count: 100 with a
      // reduction of 10% gives a base of 90, and at 18% a spared ICMS of 16.20.
      const double base = round2((1 - r / 100) * (item.PrecoVenda() + item.DescAcrescRateado + item.ValorFreteRateado));
      item.ValorICMSIsencao = round2(origem.AliqICMS / 100 * base);
    } else {
      item.ValorICMSIsencao = 0;
    }
    // Services stop here, after the exemption field was set or cleared for them too.
    if (!item.EhProduto()) continue;

    // The product's own fund rate wins; zero there means not informed and falls back to the origin
    // state's rate.
    item.RegraAliqFundoCombatePobrezaOrigem =
        origem.AliqFundoCombatePobreza != 0 ? origem.AliqFundoCombatePobreza : d.UFOrigem->AliqFundoCombatePobreza;
    const double fcp = item.RegraAliqFundoCombatePobrezaOrigem;
    if (fcp > 0) {
      // The fund is charged on the base without reduction, so a reduced ICMS base does not lower
      // it.
      item.BaseICMSFundoCombatePobrezaOrigem = item.BaseICMSSemReducao;
      item.ValorICMSFundoCombatePobrezaOrigem = round2(item.BaseICMSSemReducao * fcp / 100);
    }
    item.RegraAliquotaSuportadaConsumidorST = item.RegraAliqICMSInternoST + fcp;

    // Keeps amount and reason in step: a relief always gets a reason, and an item without relief
    // loses any reason it had.
    if (item.ValorICMSDesonerado != platform::Currency()) {
      if (item.MotivoDesoneracao == TEnumMotivoDesoneracao_NaoDefinido)
        item.MotivoDesoneracao = TEnumMotivoDesoneracao_OUTROS;
      // Runs after the default and overrides a reason already given. The full three-digit codes
      // are compared, so a CST with a leading digit other than zero keeps its reason.
      if (!semSuframa && CodigoEm(item.CSTIcms, {"030", "040", "041", "050"}))
        item.MotivoDesoneracao = TEnumMotivoDesoneracao_SUFRAMA;
    } else {
      item.MotivoDesoneracao = TEnumMotivoDesoneracao_NaoDefinido;
    }
  }
}

void TCalculoImpostosVenda::CalculaICMSST() {
  TCalculoImpostosClass::CalculaICMSST();
  // The shared step divides by the destination's rate complement in the double base; a
  // complement of zero would leave an infinity in the item.
  int numero = 0;
  for (const auto& item : Documento->ItemDocumentoList) {
    ++numero;
    // Tests the results instead of the divisor, which catches an infinity and a NaN alike,
    // whichever of the three amounts it reached.
    if (!std::isfinite(item->BaseST) || !std::isfinite(item->ValorST) ||
        !std::isfinite(item->ValorICMSSTFundoCombatePobreza)) {
      // The zero operands are there to raise the division error for this item, under the name of
      // the shared step where it arose; the result is not used.
      DivideDoItem(*ImpostosValidacao, numero, *item, 0, 0, "base do ICMS ST", "complemento da alíquota interna",
                   "TCalculoImpostosClass.CalculaICMSST");
      item->BaseST = item->ValorST = item->BaseICMSSTFundoCombatePobreza = item->ValorICMSSTFundoCombatePobreza = 0;
    }
  }
}

// --- interstate partition ----------------------------------------------------------------

void TCalculoImpostosVenda::CalculaICMSPartilha() {
  // Splits between two states the gap between the destination's tax and the interstate one. It
  // reads BaseICMS, ValorICMS and RegraAliqICMS, so CalculaICMS must have run.
  const auto& d = *Documento;
  const auto& natureza = *d.Natureza;
  const auto tipo = natureza.TipoNatureza;
  const auto& destino = *d.UFDestino;
  const double percPartilha = Configuracoes->PercPartilhaICMSDestino;
  int numero = 0;
  for (const auto& ptr : d.ItemDocumentoList) {
    ++numero;
    auto& item = *ptr;
    if (!item.EhProduto() || item.QuantidadeVendida() == 0 || item.Situacao == tfCancelado) continue;
    const auto tt = item.RegraTipoTributacao;
    // The partition concerns an interstate sale to a final consumer who is not a contributor. Each
    // other term rules out a nature, tax type, regime or setting for which no split is made.
    const bool aplica = !d.RegraDentroEstado && d.RegraConsumidorFinal && !d.RegraContribuinte &&
                        !natureza.ConsumoLocal && natureza.CalcTribut && tipo != TEnumTipoNatureza_Compra &&
                        tipo != TEnumTipoNatureza_Devolucao && tipo != TEnumTipoNatureza_EntradaViaTransferencia &&
                        tipo != TEnumTipoNatureza_Sobra && tt != TEnumRegraTipoTributacao_NaoTributado &&
                        tt != TEnumRegraTipoTributacao_Isento && d.Filial->RegimeTributario != rtSimples &&
                        !Configuracoes->IgnorarDIFAL;
    // Clears the rates as well as the amounts, so a document changed to an in-state sale keeps no
    // partition from before.
    if (!aplica) {
      item.RegraAliqFundoCombatePobrezaDestino = item.RegraPercPartilhaICMSDestino = 0;
      item.RegraAliqPartilhaICMSDestino = item.RegraAliqPartilhaICMSInter = 0;
      item.ValorICMSOrigem = item.BaseICMSDest = item.ValorICMSDest = item.ValorICMSFundoCombatePobrezaDestino = 0;
      continue;
    }
    const double fcp = item.ProdutoServico->ImpIufDestino->AliqFundoCombatePobreza != 0
                           ? item.ProdutoServico->ImpIufDestino->AliqFundoCombatePobreza
                           : destino.AliqFundoCombatePobreza;
    item.RegraAliqFundoCombatePobrezaDestino = fcp;
    item.RegraPercPartilhaICMSDestino = percPartilha;
    item.RegraAliqPartilhaICMSDestino = destino.AliqICMSInterno;
    // The interstate rate is the one already applied to the item's own ICMS, so the difference is
    // measured against the tax really calculated.
    item.RegraAliqPartilhaICMSInter = item.RegraAliqICMS;

    // In the double base, a BaseICMS of 1000 with 120 of ICMS and a destination rate of 18% gives
    // 880 / 0.82 = 1073.17. Otherwise the partition starts from BaseICMS itself.
    double v = item.BaseICMS;
    // Double base: the destination's own rate is put inside the base freed of the origin's ICMS.
    if (Configuracoes->CalculaDIFALBaseDupla)
      v = round2(DivideDoItem(*ImpostosValidacao, numero, item, v - item.ValorICMS, 1 - destino.AliqICMSInterno / 100,
                              "base do DIFAL", "complemento da alíquota interna do destino",
                              "TCalculoImpostosVenda.CalculaICMSPartilha"));
    // The reduction applies to the base chosen above and precedes the gross-up below, so that
    // works on the reduced amount.
    const double reducao = item.ProdutoServico->ImpIufDestino->ReducaoDIFAL;
    if (reducao > 0) v -= round2(v * reducao / 100);
    // Puts the fund rate inside the base along with the internal rate: 18% and 2% divide by 0.80,
    // so 800 becomes 1000.
    if (destino.MajorarBaseICMSDestDifal)
      v = DivideDoItem(*ImpostosValidacao, numero, item, v, 1 - (destino.AliqICMSInterno + fcp) / 100,
                       "base do DIFAL", "complemento da alíquota interna do destino",
                       "TCalculoImpostosVenda.CalculaICMSPartilha");
    item.BaseICMSDest = round2(v);
    // With both bases at 1000, 18% at the destination and 12% interstate, the gap is 180 - 120 =
    // 60. A share of 100% sends the 60 to the destination.
    item.ValorICMSDest = round4((item.BaseICMSDest * item.RegraAliqPartilhaICMSDestino / 100 -
                                 item.RegraAliqPartilhaICMSInter / 100 * item.BaseICMS) *
                                percPartilha / 100);
    // The origin takes what is left of the same gap, so the two parts add up to it whatever the
    // percentage: with a share of 100% it gets zero.
    item.ValorICMSOrigem = round4(item.RegraAliqPartilhaICMSDestino / 100 * item.BaseICMSDest -
                                  item.RegraAliqPartilhaICMSInter / 100 * item.BaseICMS - item.ValorICMSDest);
    // The fund is charged on the destination base outside the split, and is not shared with the
    // origin.
    if (fcp > 0) {
      item.BaseICMSFundoCombatePobrezaDestino = round2(v);
      item.ValorICMSFundoCombatePobrezaDestino = round2(v * fcp / 100);
    }
  }
}

// --- transfer credit and reversal --------------------------------------------------------

void TCalculoImpostosVenda::CalculaCredEstICMS() {
  const auto& d = *Documento;
  const auto tipo = d.Natureza->TipoNatureza;
  if (tipo != TEnumTipoNatureza_EntradaViaTransferencia && tipo != TEnumTipoNatureza_SaidaViaTransferencia &&
      tipo != TEnumTipoNatureza_DevolucaoTransferencia)
    return;
  for (const auto& item : d.ItemDocumentoList) {
    const double ar = item->ProdutoServico->AliqICMSUltimaCompra;
    // A substituted item, or one last bought at a rate below the configured transfer rate, gets
    // neither credit nor reversal. Equal rates do pass.
    if (item->RegraTipoTributacao == TEnumRegraTipoTributacao_Substituido ||
        Configuracoes->AliqTransfEstICMS.ToDouble() > ar) {
      item->ValorICMSEstorno = item->ValorICMSCredito = {};
      continue;
    }
    const double vb = item->ValorBruto();
    const double credito = vb * ar / 100;
    // The reversal is the credit beyond a fixed 10%: a value of 100 bought at 18% gives a credit
    // of 18 and a reversal of 8. When IPI counts and is 5, the reversal is 18 - 10.50 = 7.50.
    item->ValorICMSEstorno = MoedaDeReal(Configuracoes->SomarIPINoCalcCreditoICMS ? credito - (vb + item->ValorIPI) * 0.1
                                                                                  : credito - vb * 0.1);
    item->ValorICMSCredito = MoedaDeReal(credito);
  }
}

// --- ISS ---------------------------------------------------------------------------------

void TCalculoImpostosVenda::CalculaImpostosMunicipais() {
  const auto& d = *Documento;
  // A Simples branch leaves the ISS fields as they were.
  if (d.Filial->RegimeTributario == rtSimples) return;
  for (const auto& item : d.ItemDocumentoList) {
    // The cast gives null for anything but a service, which is how products are passed over.
    const auto* servico = dynamic_cast<const TImpostosServico*>(item->ProdutoServico.get());
    if (!servico || item->QuantidadeVendida() == 0) continue;
    item->BaseISS = item->getDescontoItem() + item->ValorBruto() + item->OutrasTaxasRateado + item->ValorFreteRateado +
                    item->ValorSeguroRateado;
    // A service without municipal data still gets its base, with an ISS of zero.
    const double aliquota = servico->ImpostosMunicipais ? servico->ImpostosMunicipais->AliqISSQN : 0;
    item->ValorISS = round2(aliquota / 100 * item->BaseISS);
  }
}

// --- PIS, COFINS, commission, profit -----------------------------------------------------

void TCalculoImpostosVenda::CalculaImpostosFederais() {
  // Not const, because missing rates are written into the product's tax record below. IPI and ICMS
  // must be ready: the PIS/COFINS base and the profit read them.
  auto& d = *Documento;
  const auto& filial = *d.Filial;
  const bool destaca = DestacaIPI();
  int numero = 0;
  for (const auto& ptr : d.ItemDocumentoList) {
    ++numero;
    auto& item = *ptr;
    auto& federais = *item.ProdutoServico->ImpostosFederais;
    // Zero or less means not informed, and the branch's rate is stored in the record itself, so
    // later readers of that record see it too.
    if (federais.AliqPisVenda <= 0) federais.AliqPisVenda = filial.AliqPisVenda.ToDouble();
    if (federais.AliqCofVenda <= 0) federais.AliqCofVenda = filial.AliqCofVenda.ToDouble();
    const double p = federais.AliqPisVenda, c = federais.AliqCofVenda;
    const double total = item.PrecoTotal();

    const std::string& sit = federais.SitPisCof;
    // No PIS/COFINS for a product with neither rate nor unit value for PIS, a transfer between
    // branches, an exempt product, or a situation other than 01, 02 and 03.
    if ((p == 0 && federais.AliqPisValor == 0) || d.Parceiro->TipoParceiro == TEnumTipoParceiro_Filial ||
        federais.IsentoPisCofins || !(sit == "01" || sit == "02" || sit == "03")) {
      item.BasePIS = item.BaseCOFINS = item.AliqPIS = item.AliqCOFINS = item.ValorPIS = item.ValorCOFINS = 0;
    } else if (federais.AliqPisValor > 0 && federais.AliqCofValor > 0) {
      // Per unit sold.
      item.BasePIS = item.BaseCOFINS = item.AliqPIS = item.AliqCOFINS = 0;
      // Both unit values must be positive to get here. The tax follows the quantity, so 0.50 on 10
      // units gives 5.00 with base and rate left at zero.
      item.ValorPIS = federais.AliqPisValor * item.QuantidadeVendida();
      item.ValorCOFINS = item.QuantidadeVendida() * federais.AliqCofValor;
    } else {
      // A highlighted IPI is taken out by division, as in CalculaIPI: 110 with a factor of 1.1
      // gives 100. The product's own flag asks for the same without highlighting.
      item.BasePIS = destaca || federais.RetiraIPIDaBasePisCofinsSaidas
                         ? round2(DivideDoItem(*ImpostosValidacao, numero, item, total,
                                               federais.AliqIPIDecimalParaAcresc(), "base do PIS/COFINS",
                                               "fator da alíquota de IPI",
                                               "TCalculoImpostosVenda.CalculaImpostosFederais"))
                         : round2(total);
      // Takes out the ICMS after any deferral, before COFINS copies the base, so both taxes share
      // it: 100 less 18 of ICMS leaves 82.
      if (federais.RetiraICMSProprioDaBasePisCofins) item.BasePIS -= item.ValorICMS;
      item.BaseCOFINS = item.BasePIS;
      item.AliqPIS = p;
      item.AliqCOFINS = c;
      item.ValorPIS = round2(p / 100 * item.BasePIS);
      item.ValorCOFINS = round2(c / 100 * item.BaseCOFINS);
    }
    item.AliqPISCredito = item.ValorPISCredito = item.AliqCOFINSCredito = item.ValorCOFINSCredito = 0;

    // Guards the two divisions by ValorItens below; with no item value the commission fields are
    // not touched.
    if (d.ValorItens > 0) {
      if (item.PrecoVenda() <= 0 || total <= 0) {
        item.ValorComissao = item.ValorComissaoProSug = 0;
      } else {
        // The price is shared between instalments and down payment as the document is: in a
        // document of 400 with 300 in instalments and 100 down, an item of 100 passes 75 and 25.
        item.ValorComissao = round2(item.Comissao->CalculaComissao(
            item.PrecoVenda() * (d.ValorParcelas / d.ValorItens), item.PrecoVenda() * (d.ValorEntrada / d.ValorItens),
            item.PrecoVenda(), total, item.ValorCustoMarkup));
        if (item.ProdutoSugerido && d.Natureza->GeraFinanceiro)
          item.ValorComissaoProSug = round2(item.Comissao->CalculaComissaoProSug(total));
      }
    }

    // A negative percentage means not informed and takes the branch's; zero is a real choice and
    // gives no expense.
    const double pct = item.PercDespOperacional < 0 ? filial.PercDespOperacional : item.PercDespOperacional;
    const double pctFixa =
        item.PercDespOperacionalFixa < 0 ? filial.PercDespOperacionalFixa : item.PercDespOperacionalFixa;
    item.ValorDespOperacional = round2(total * pct / 100);
    item.ValorDespOperacionalFixa = round2(total * pctFixa / 100);

    // Must follow PIS, COFINS, the commission and both expenses, because CalculaLucro deducts the
    // amounts stored on the item.
    item.ValorLucro = CalculaLucro(item);
    if (total > 0) item.PercLucro = round4(item.ValorLucro / total * 100);

    double s = federais.AliqSOC, i = federais.AliqIRRF;
    // Under this regime the rates weigh on the profit, so they are scaled by its share of the
    // price: 9% with a profit of 20% becomes 1.8% of the total. A loss would turn them negative,
    // hence the floor at zero.
    if (filial.RegimeTributario == rtReal) {
      s = std::max(0.0, round4(federais.AliqSOC * item.PercLucro / 100));
      i = std::max(0.0, round4(federais.AliqIRRF * item.PercLucro / 100));
    }
    item.ValorSOC = round4(total * s / 100);
    item.ValorIRR = round4(total * i / 100);
  }
  // A remittance carries no ST, so amounts already set by CalculaICMSST are wiped; running that
  // step again afterwards would bring them back.
  if (IsRemessa())
    for (const auto& item : d.ItemDocumentoList) item->BaseST = item->ValorST = 0;
}

// Price less costs and the two profit taxes. It reads amounts stored on the item and stores
// nothing itself, so the caller must have them up to date.
double TCalculoImpostosVenda::CalculaLucro(TImpostosItemDocumento& pItem) {
  const auto& federais = *pItem.ProdutoServico->ImpostosFederais;
  const double t = pItem.PrecoTotal(), a = federais.AliqSOC, b = federais.AliqIRRF;
  const double k = pItem.CustoAquisicao + pItem.ValorPIS + pItem.ValorCOFINS + pItem.ValorIPI + pItem.ValorComissao +
                   pItem.ValorDespOperacional + pItem.ValorICMS + pItem.ValorDespOperacionalFixa;
  // Outside rtReal both taxes weigh on the price: 1000 at 1% and 1.2% with costs of 700 leaves
  // 1000 - (10 + 12 + 700) = 278.
  if (Documento->Filial->RegimeTributario != rtReal) return t - (round4(t * a / 100) + round4(t * b / 100) + k);
  // The item's position is not passed in, so it is found by address, for the error message alone.
  int numero = 1;
  for (const auto& item : Documento->ItemDocumentoList) {
    if (item.get() == &pItem) break;
    ++numero;
  }
  // Under rtReal the taxes weigh on the profit itself, so the margin is divided by the summed
  // rates plus one: 300 at 9% and 15% gives 300 / 1.24 = 241.9355.
  return round4(DivideDoItem(*ImpostosValidacao, numero, pItem, t - k, 1 + a / 100 + b / 100, "lucro",
                             "fator das alíquotas de CSLL e IRRF", "TCalculoImpostosVenda.CalculaLucro"));
}

// --- retentions on services --------------------------------------------------------------

void TCalculoImpostosVenda::CalculaRetencaoServico() {
  const auto& d = *Documento;
  const auto& filial = *d.Filial;
  // The limit further down is tested against the services of the whole document, not against each
  // item.
  const double v = MoedaDeReal(d.ValorPrecoVendaServicos()).ToDouble();
  for (const auto& ptr : d.ItemDocumentoList) {
    auto& item = *ptr;
    // Retention needs a company as partner, outside Simples, and a service marked for it. Other
    // items are passed over without clearing their retention fields.
    if (!item.EhServico() || d.Parceiro->TipoParceiro != TEnumTipoParceiro_Juridica || d.Parceiro->Simples ||
        !item.ProdutoServico->ImpostosFederais->RetemPisCofCSSL)
      continue;
    const double base = item.PrecoVenda();
    item.BasePisCofinsCsllRetido = base;
    item.AliqPISRetidoEmServico = filial.AliqPisParaRetencaoEmServico.ToDouble();
    item.AliqCOFINSRetidoEmServico = filial.AliqCofinsParaRetencaoEmServico.ToDouble();
    item.AliqCSLLRetidoEmServico = filial.AliqCsllParaRetencaoEmServico.ToDouble();
    item.ValorPISRetidoEmServico = round2(base * item.AliqPISRetidoEmServico / 100);
    item.ValorCOFINSRetidoEmServico = round2(base * item.AliqCOFINSRetidoEmServico / 100);
    item.ValorCSLLRetidoEmServico = round2(base * item.AliqCSLLRetidoEmServico / 100);
    // Below the limit nothing is withheld, and base, rates and amounts are all undone. Reaching it
    // exactly still withholds: with a limit of 10.00, a total of 9.99 is cleared and 10.00 is not.
    // A limit of zero turns the test off.
    if (filial.LimiteRetencao > platform::Currency() && round2(v) < round2(filial.LimiteRetencao.ToDouble())) {
      item.BasePisCofinsCsllRetido = item.AliqPISRetidoEmServico = item.ValorPISRetidoEmServico = 0;
      item.AliqCOFINSRetidoEmServico = item.ValorCOFINSRetidoEmServico = 0;
      item.AliqCSLLRetidoEmServico = item.ValorCSLLRetidoEmServico = 0;
    }
  }
}

}  // namespace vx::tax
