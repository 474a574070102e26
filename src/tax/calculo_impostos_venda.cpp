/*
 * Turns the partner, the nature, the states and the product profiles into rules, and the rules
 * into rates, tax situation codes and CFOPs. The base start calls CarregaRegrasDocumento, which
 * sets flags on the document, and then CarregaRegrasPorItem, which reads them and leaves tax type,
 * substitution type, rate, margin and reduction on each item. CalculaImpostos goes on with the
 * codes, amounts and totals. Steps hand their results over through fields of the document and its
 * items, so a step moved ahead of the one that fills its input works on old values without an
 * error.
 */
#include "tax/calculo_impostos_venda.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "core/functions.h"
#include "core/vexoll_exception.h"
#include "enums/icms_csosn.h"
#include "tax/arredondamento.h"

namespace vx::tax {

using namespace enums;

namespace {

// Compares whole texts: "510200" does not match "5101" or "5102". Natures are cut with Primeiros4
// before they get here.
bool Em(std::string_view pValor, std::initializer_list<std::string_view> pLista) {
  return std::find(pLista.begin(), pLista.end(), pValor) != pLista.end();
}

bool Em(TEnumTipoNatureza pTipo, std::initializer_list<TEnumTipoNatureza> pLista) {
  return std::find(pLista.begin(), pLista.end(), pTipo) != pLista.end();
}

// Origins 1, 2 and 3 get the import rate of the destination state in AliquotaICMS. The other
// origins fall under the ordinary interstate rate.
bool EhImportado(TEnumOrigemProduto pOrigem) {
  return pOrigem == TEnumOrigemProduto_1_EstImpDir || pOrigem == TEnumOrigemProduto_2_EstMercInt ||
         pOrigem == TEnumOrigemProduto_3_NacSup40;
}

// Trims before cutting, so " 510200" gives "5102". A shorter or empty text comes back whole.
std::string Primeiros4(const std::string& pTexto) { return core::Trim(pTexto).substr(0, 4); }

}  // namespace

// Has the signature of TFabricaCalculoImpostos, so it fits the slot CalculoImpostosVenda.
std::unique_ptr<TCalculoImpostosClass> NovoCalculoImpostosVenda(TImpostos* pSender,
                                                                PImpostosValidacao pImpostosValidacao) {
  return std::make_unique<TCalculoImpostosVenda>(pSender, std::move(pImpostosValidacao));
}

// The base start loads the rules and raises when a check failed, so nothing below runs on a
// refused document. SomaTotais needs the item amounts and MontaObservacoes needs the totals, which
// fixes these two at the end.
void TCalculoImpostosVenda::CalculaImpostos() {
  TCalculoImpostosClass::CalculaImpostos();
  CalculaCSTICMS();
  CalculaCSTIPI();
  CalculaCSTPIS();
  CalculaCSTCOFINS();
  CalculaIPI();
  CalculaICMS();
  CalculaICMSPartilha();
  CalculaICMSST();
  CalculaCredEstICMS();
  CalculaCFOP();
  CalculaImpostosMunicipais();
  CalculaImpostosFederais();
  CalculaRetencaoServico();
  SomaTotais();
  MontaObservacoes();
}

// --- document rules ----------------------------------------------------------------------

void TCalculoImpostosVenda::CarregaRegrasDocumento() {
  // CarregaContribuinte must stay ahead of CarregaConsumidorFinal, which reads RegraContribuinte.
  CarregaPermiteContribuinteIsento();
  CarregaContribuinte();
  CarregaConsumidorFinal();
  CarregaOperacaoDentroEstado();
  CarregaDestacaIPI();
  CarregaSubtrairICMSProprio();
  CarregaPermiteCreditoSimples();
}

void TCalculoImpostosVenda::CarregaPermiteContribuinteIsento() {
  auto& d = *Documento;
  // A destination in the list gives false, one outside it, such as RJ, gives true, and so does a
  // document without a destination state.
  d.RegraPermiteContribuinteIsento =
      !(d.UFDestino && Em(d.UFDestino->SiglaUF(), {"AM", "BA", "CE", "GO", "MG", "MS", "MT", "PA", "PE", "RN", "SE", "SP"}));
}

void TCalculoImpostosVenda::CarregaContribuinte() {
  auto& d = *Documento;
  d.RegraContribuinte = d.RegraContribuinteIsentoIE = d.Parceiro->Contribuinte;
}

// The first test that matches decides: the forced setting, then the nature or a partner who is no
// contributor, then the partner's own data. PermiteRevendaSemIE drops the last two registration
// tests, so a contributor whose registration says ISENTO can still buy for resale.
void TCalculoImpostosVenda::CarregaConsumidorFinal() {
  auto& d = *Documento;
  const auto& p = *d.Parceiro;
  bool cf;
  if (Configuracoes->ForcaConsumidorFinal)
    cf = true;
  else if (d.Natureza->ConsumoFinal || !d.RegraContribuinte)
    cf = true;
  else if (Configuracoes->PermiteRevendaSemIE)
    cf = p.TipoParceiro == TEnumTipoParceiro_Entidade || p.ConsumidorFinal;
  else
    cf = p.TipoParceiro == TEnumTipoParceiro_Entidade ||
         core::UpperCase(core::Trim(p.InscEstadual)).find("ISENTO") != std::string::npos || p.ConsumidorFinal ||
         (p.TipoParceiro == TEnumTipoParceiro_Fisica && p.TipoDocumento != TEnumTipoDocumento_IE);
  d.RegraConsumidorFinal = cf;
}

// Equal states are just one of the ways in: ForcaDentroEstado and a nature of local consumption
// count as inside even between two different states. The flag steers rates, substitution,
// reduction and CFOP.
void TCalculoImpostosVenda::CarregaOperacaoDentroEstado() {
  auto& d = *Documento;
  // Exports count as operations inside the state.
  d.RegraDentroEstado = d.UFOrigem->SiglaUF() == d.UFDestino->SiglaUF() || d.UFDestino->SiglaUF() == "EX" ||
                        d.ForcaDentroEstado || d.Natureza->ConsumoLocal;
}

// Starts from the branch's setting, and the tests can only switch it off. A sale to another branch
// keeps the IPI only for a wholesale branch with DestacaIPITransf.
void TCalculoImpostosVenda::CarregaDestacaIPI() {
  auto& d = *Documento;
  const auto& f = *d.Filial;
  bool destaca = f.DestacaIPI;
  if (f.RegimeTributario == rtSimples || f.RegimeTributario == rtSimplesComExcesso) destaca = false;
  if (!core::Trim(d.Parceiro->Suframa).empty()) destaca = false;
  if (d.Parceiro->TipoParceiro == TEnumTipoParceiro_Filial &&
      !(f.TipoComercio == TEnumTipoComercio_Atacado && f.DestacaIPITransf))
    destaca = false;
  d.RegraDestacaIPI = destaca;
}

// Reads nothing but the nature; TEnumTipoNatureza_Sobra is the single case that gives false.
void TCalculoImpostosVenda::CarregaSubtrairICMSProprio() {
  Documento->RegraSubtrairICMSProprio = Documento->Natureza->TipoNatureza != TEnumTipoNatureza_Sobra;
}

// --- item rules --------------------------------------------------------------------------

void TCalculoImpostosVenda::CarregaRegrasPorItem() {
  // The order carries data. CarregaTipoTributacao reads RegraForcaNormal, CarregaTipoST refines
  // the tax type and AliquotaICMS tests it. CarregaMVA and ReducaoBaseICMS compare the resulting
  // rate with 4, 7 and 12, so they must follow AliquotaICMS.
  CarregaForcaNormal();
  CarregaTipoTributacao();
  CarregaTipoST();
  ReducaoBaseICMSInternoST();
  AliquotaICMSInternoST();
  AliquotaICMS();
  CarregaMVA();
  ReducaoBaseICMS();
}

// Marks items that CarregaTipoTributacao will treat as plainly taxed whatever their profile says.
// It takes an operation inside a state with NormalInterno, a buyer who is no final consumer and a
// product not marked Substituido in its federal data.
void TCalculoImpostosVenda::CarregaForcaNormal() {
  const auto& d = *Documento;
  for (const auto& item : d.ItemDocumentoList)
    item->RegraForcaNormal = d.RegraDentroEstado && d.UFOrigem->NormalInterno &&
                             !item->ProdutoServico->ImpostosFederais->Substituido && !d.RegraConsumidorFinal;
}

void TCalculoImpostosVenda::CarregaTipoTributacao() {
  const auto& d = *Documento;
  const auto tipo = d.Natureza->TipoNatureza;
  for (const auto& item : d.ItemDocumentoList) {
    auto& ps = *item->ProdutoServico;
    auto& origem = *ps.ImpIufOrigem;
    // Writes to the product's own origin profile, not to a copy, so CarregaTipoST and the
    // observations see the changed CalcSub. The nature goes first, then the product's forced 60,
    // then the substitute branch.
    if (tipo == TEnumTipoNatureza_Sobra)
      origem.CalcSub = TEnumCalcSub_Retem;
    else if (ps.ForcaSubstituido60)
      origem.CalcSub = TEnumCalcSub_Destaca;
    else if (d.Filial->Substituta)
      origem.CalcSub = TEnumCalcSub_Retem;
    // The destination state normally sets the tax type. The origin takes over when the destination
    // has none, for local consumption and for outgoing transfers.
    const bool daOrigem = ps.ImpIufDestino->SitTrib == TEnumRegraTipoTributacao_NaoInformado ||
                          d.Natureza->ConsumoLocal || tipo == TEnumTipoNatureza_SaidaViaTransferencia;
    item->RegraTipoTributacao = daOrigem ? origem.SitTrib : ps.ImpIufDestino->SitTrib;
    // Comes last so that it overrides the type just chosen from either state.
    if (item->RegraForcaNormal) item->RegraTipoTributacao = TEnumRegraTipoTributacao_Tributado;
  }
}

void TCalculoImpostosVenda::CarregaTipoST() {
  const auto& d = *Documento;
  const bool transporte = Configuracoes->TransporteMercadoriasICMS;
  for (const auto& item : d.ItemDocumentoList) {
    // Other items keep the RegraTipoSubstituicao they came with.
    if (item->RegraTipoTributacao != TEnumRegraTipoTributacao_Substituido) continue;
    const auto& ps = *item->ProdutoServico;
    // With CalcSub at Destaca the tax is normally shown as already retained. It is calculated when
    // the goods leave the state: for resale unless the product forces 60, and for a final consumer
    // who is a contributor when TransporteMercadoriasICMS is set.
    if (ps.ImpIufOrigem->CalcSub == TEnumCalcSub_Destaca) {
      if (d.RegraConsumidorFinal)
        item->RegraTipoSubstituicao = !d.RegraDentroEstado && transporte && d.RegraContribuinte
                                          ? TEnumRegraTipoSubstituicao_CalculaST
                                          : TEnumRegraTipoSubstituicao_DestacaST;
      else
        item->RegraTipoSubstituicao = d.RegraDentroEstado || ps.ForcaSubstituido60
                                          ? TEnumRegraTipoSubstituicao_DestacaST
                                          : TEnumRegraTipoSubstituicao_CalculaST;
    } else {
      // For a buyer who resells, the ST is calculated. A final consumer pays it only as a
      // contributor in another state with TransporteMercadoriasICMS; otherwise the item becomes
      // taxed, and later steps no longer see it as substituted.
      if (!d.RegraConsumidorFinal) {
        item->RegraTipoSubstituicao = TEnumRegraTipoSubstituicao_CalculaST;
      } else if (!transporte || !d.RegraContribuinte || d.RegraDentroEstado) {
        item->RegraTipoSubstituicao = TEnumRegraTipoSubstituicao_Tributa;
        item->RegraTipoTributacao = TEnumRegraTipoTributacao_Tributado;
      } else {
        item->RegraTipoSubstituicao = TEnumRegraTipoSubstituicao_CalculaST;
      }
      // Changes the substitution type alone. The tax type can stay Substituido, so code and CFOP
      // still follow the substituted path.
      if (IsTransferenciaEntreFiliaisSubstitutas()) item->RegraTipoSubstituicao = TEnumRegraTipoSubstituicao_Tributa;
    }
    // A nature that taxes and has code 51 for ST products overrides the choices above. The item
    // then counts as a normal one, also when CalculaCSTICMS picks between the nature's two codes.
    if (d.Natureza->CalcTribut && core::Trim(d.Natureza->CSTProdutosST) == "51") {
      item->RegraTipoSubstituicao = TEnumRegraTipoSubstituicao_Tributa;
      item->RegraTipoTributacao = TEnumRegraTipoTributacao_Tributado;
    }
  }
}

void TCalculoImpostosVenda::CarregaMVA() {
  const auto& d = *Documento;
  const bool transporte = Configuracoes->TransporteMercadoriasICMS;
  for (const auto& item : d.ItemDocumentoList) {
    if (item->RegraTipoTributacao != TEnumRegraTipoTributacao_Substituido) continue;
    const auto& ps = *item->ProdutoServico;
    // The profile that supplies the margin also supplies the Simples reduction further down, so
    // the two come from the same state.
    const TImpostosEstaduais* perfil = ps.ImpIufOrigem.get();
    double mva;
    if (transporte && ps.ImpIufDestino->SitTrib != TEnumRegraTipoTributacao_NaoInformado) {
      perfil = ps.ImpIufDestino.get();
      mva = perfil->MVAInterno;
      // On outgoing transfers the margin follows the item's rate, if that rate has one. With a
      // rate of 12, an MVA12 of 55 replaces an MVAInterno of 40; an MVA12 of zero leaves the 40.
      if (d.Natureza->TipoNatureza == TEnumTipoNatureza_SaidaViaTransferencia) {
        if (item->RegraAliqICMS == 4 && perfil->MVA04 > 0) mva = perfil->MVA04;
        else if (item->RegraAliqICMS == 7 && perfil->MVA07 > 0) mva = perfil->MVA07;
        else if (item->RegraAliqICMS == 12 && perfil->MVA12 > 0) mva = perfil->MVA12;
      }
    } else {
      mva = perfil->MVAInterno;
    }
    // No margin is added for a contributor in another state who consumes the goods himself.
    if (d.RegraConsumidorFinal && transporte && d.RegraContribuinte && !d.RegraDentroEstado) mva = 0;
    // A partner under Simples takes part of the margin: 40 with a percentage of 70 gives 28. A
    // percentage of zero leaves the margin whole.
    if (mva > 0 && d.Parceiro->Simples) {
      const double k = round4(perfil->PercRedAliqICMSSTSimples);
      if (k > 0) mva = mva * k / 100;
    }
    item->RegraMVAOperacao = mva;
  }
}

// A positive rate on the destination state wins over the 7 or 12 worked out below. With
// DescRegAliqICMSInter the state's rate is returned even when it is zero.
platform::Currency TCalculoImpostosVenda::GetAliquotaInterestadualICMS() const {
  const auto& d = *Documento;
  if (Configuracoes->DescRegAliqICMSInter || d.UFDestino->AliqICMS > 0) return MoedaDeReal(d.UFDestino->AliqICMS);
  const std::string& origem = d.UFOrigem->SiglaUF();
  const std::string& destino = d.UFDestino->SiglaUF();
  // ES is taken out of the origin group and stands in the destination group. SP to ES or BA
  // therefore gives 7, while SP to RJ, ES to BA and BA to SP give 12.
  const bool origemSulSudeste = Em(origem, {"PR", "RS", "SC", "ES", "MG", "RJ", "SP"}) && origem != "ES";
  const bool destinoNorteNordesteCentroOeste =
      Em(destino, {"AC", "AM", "AP", "PA", "RO", "RR", "TO", "AL", "BA", "CE", "MA", "PB", "PE", "PI", "RN", "SE",
                   "DF", "GO", "MS", "MT", "ES"});
  // The raw value is counted in units of 1/kScale, so the whole number is multiplied by the scale.
  return platform::Currency::FromRaw((origemSulSudeste && destinoNorteNordesteCentroOeste ? 7 : 12) *
                                     platform::Currency::kScale);
}

// The first matching branch sets the rate, so their order is the precedence. Items that are not
// products skip the branches and start from zero.
void TCalculoImpostosVenda::AliquotaICMS() {
  const auto& d = *Documento;
  const bool dentro = d.RegraDentroEstado, cf = d.RegraConsumidorFinal, c = d.RegraContribuinte;
  const bool t = Configuracoes->TransporteMercadoriasICMS, l = d.Natureza->ConsumoLocal;
  const auto& natureza = *d.Natureza;
  for (const auto& item : d.ItemDocumentoList) {
    item->RegraAliqICMS = 0;
    const auto& ps = *item->ProdutoServico;
    if (item->EhProduto()) {
      const bool importado = EhImportado(ps.OrigemProduto);
      // Outside the state an imported product gets the destination's import rate here or, for a
      // final consumer who is no contributor, in the fourth branch. A contributor who consumes a
      // national product and has no TransporteMercadoriasICMS matches none of the interstate
      // branches and falls through to the origin's rates.
      if (!dentro && importado && !(cf && !c))
        item->RegraAliqICMS = d.UFDestino->AliqICMSImportacao;
      else if (dentro && c && Configuracoes->AliquotaEspecialContribuinte > 0)
        item->RegraAliqICMS = Configuracoes->AliquotaEspecialContribuinte;
      else if (!dentro && (!cf || (t && c && !l)))
        item->RegraAliqICMS = GetAliquotaInterestadualICMS().ToDouble();
      else if (!dentro && cf && !c && !l)
        item->RegraAliqICMS = importado ? d.UFDestino->AliqICMSImportacao : GetAliquotaInterestadualICMS().ToDouble();
      else if (d.Parceiro->TipoParceiro == TEnumTipoParceiro_Especial ||
               (ps.ImpIufDestino->RegimeEspecialParaImportacao && c && !d.Parceiro->Simples &&
                ps.OrigemProduto != TEnumOrigemProduto_0_Nacional && ps.OrigemProduto != TEnumOrigemProduto_4_NacProcProd))
        item->RegraAliqICMS = ps.ImpIufOrigem->AliqICMSEsp;
      else
        item->RegraAliqICMS = ps.ImpIufOrigem->AliqICMS;
    }
    // Has to be stored before the rate is cleared below. An exempt item with a rate of 18 ends
    // with AliqICMS 0 and RegraAliqICMSDesonerado 18.
    item->RegraAliqICMSDesonerado = item->RegraAliqICMS != 0 ? item->RegraAliqICMS : d.UFDestino->AliqICMSInterno;
    const auto tt = item->RegraTipoTributacao;
    // A state exemption holds inside the state only; outside it the item keeps its rate.
    // ValidaAliquotaICMS expects the same split and reports a zero rate on such an item.
    const bool semICMS = (!natureza.CalcTribut && core::Trim(natureza.SerieVinculada).empty()) ||
                         tt == TEnumRegraTipoTributacao_NaoTributado || tt == TEnumRegraTipoTributacao_Isento ||
                         (tt == TEnumRegraTipoTributacao_IsentoEstado && dentro);
    if (semICMS) item->RegraAliqICMS = 0;
    item->AliqICMS = item->RegraAliqICMS;
  }
}

void TCalculoImpostosVenda::ReducaoBaseICMS() {
  const auto& d = *Documento;
  const auto& p = *d.Parceiro;
  const auto& f = *d.Filial;
  const bool especial = p.TipoParceiro == TEnumTipoParceiro_Especial;
  for (const auto& item : d.ItemDocumentoList) {
    if (!item->EhProduto()) continue;
    const auto& destino = *item->ProdutoServico->ImpIufDestino;
    const double aliq = item->RegraAliqICMS;
    double red = 0;
    // A positive interstate reduction in the destination profile wins over the cases below.
    if (destino.PercRedAliqICMSInterestadual > 0) {
      red = destino.PercRedAliqICMSInterestadual;
    } else if (((especial && f.ReducaoBaseICMSConsumidorFinal) || (!especial && !d.RegraDentroEstado)) &&
               (aliq == 4 || aliq == 7 || aliq == 12)) {
      // The reduction belongs to the rate: none at 4, PercRedAliqICMS07 at 7 and PercRedAliqICMS12
      // at 12.
      red = aliq == 4 ? 0 : aliq == 7 ? destino.PercRedAliqICMS07 : destino.PercRedAliqICMS12;
    } else {
      // AplicacaoRedAliq says which buyers get the general reduction. If the buyer is not among
      // them, the final-consumer percentage is tried, and without a match there the reduction
      // stays zero.
      const auto ap = destino.AplicacaoRedAliq;
      const bool reducaoGeral =
          (ap == TEnumAplicacaoRedAliq_SomenteContribuintes && d.RegraContribuinte) ||
          (ap == TEnumAplicacaoRedAliq_SomenteRevendas && !p.ConsumidorFinal) ||
          (ap == TEnumAplicacaoRedAliq_PessoasJuridicas && p.TipoParceiro != TEnumTipoParceiro_Fisica) ||
          (ap == TEnumAplicacaoRedAliq_PessoasJuridicasExcetoRevendas && p.TipoParceiro != TEnumTipoParceiro_Fisica &&
           p.ConsumidorFinal) ||
          IsTransferenciaEntreFiliaisSubstitutas();
      const auto apCF = destino.AplicacaoRedICMSConsumidorFinal;
      if (reducaoGeral)
        red = destino.PercRedAliqICMS;
      else if (f.ReducaoBaseICMSConsumidorFinal || apCF == TEnumAplicacaoRedICMSConsumidorFinal_Todos ||
               (apCF == TEnumAplicacaoRedICMSConsumidorFinal_SomenteDentro && d.RegraDentroEstado) ||
               (apCF == TEnumAplicacaoRedICMSConsumidorFinal_SomenteFora && !d.RegraDentroEstado))
        red = destino.PercRedAliqICMSConsumidorFinal;
    }
    item->RegraAliqRedICMS = red;
    item->PercRedICMS = red;
  }
}

// --- tax situation codes -----------------------------------------------------------------

void TCalculoImpostosVenda::CalculaCSTICMS() {
  // The code is built in stages, and a later stage may overwrite an earlier one: the item's rules,
  // the nature's own codes, 50 for transfers, the conversion by CalculaICMS_CSOSN and the padding
  // to three digits.
  const auto& d = *Documento;
  const auto& natureza = *d.Natureza;
  const auto tipo = natureza.TipoNatureza;
  const std::string n = Primeiros4(natureza.NaturezaDentro);
  // With both codes filled, one of them is sure to replace the result further down, so the
  // derivation from the rules can be skipped.
  const bool cstsDaNatureza =
      !core::Trim(natureza.CSTProdutosNormais).empty() && !core::Trim(natureza.CSTProdutosST).empty();
  const bool transferencia = Em(tipo, {TEnumTipoNatureza_EntradaViaTransferencia, TEnumTipoNatureza_SaidaViaTransferencia,
                                       TEnumTipoNatureza_DevolucaoTransferencia});
  for (const auto& item : d.ItemDocumentoList) {
    const auto& origem = *item->ProdutoServico->ImpIufOrigem;
    const auto tt = item->RegraTipoTributacao;
    const bool substituido = tt == TEnumRegraTipoTributacao_Substituido;
    std::string cst;
    if (Em(tipo, {TEnumTipoNatureza_DevolucaoCompra, TEnumTipoNatureza_DevolucaoTransferencia, TEnumTipoNatureza_Estorno})) {
      cst = item->CSTItemOriginal;
    } else if (!cstsDaNatureza) {
      const bool contribuinte = d.RegraContribuinte;
      // Operations without tax get 51 on an outgoing transfer. Otherwise a contributor gets 90 for
      // a substituted item or one of the listed natures, and the remaining cases get 41.
      if (!natureza.CalcTribut ||
          (!Configuracoes->CreditaICMSDevolucao && item->Orcamento && natureza.IndicadorOperacao() == toEntrada)) {
        if (tipo == TEnumTipoNatureza_SaidaViaTransferencia)
          cst = "51";
        else if (substituido || Em(n, {"5929", "6929", "5927", "6927", "5922", "6922"}))
          cst = contribuinte ? "90" : "41";
        else
          cst = "41";
      } else if (origem.PercICMSDiferimento > 0 && d.RegraDentroEstado && contribuinte && !d.RegraConsumidorFinal &&
                 (!d.Parceiro->Simples ||
                  (!d.Parceiro->OptanteMEI && Configuracoes->GerarDiferimentoSimplesNacional))) {
        cst = "51";
      } else if (tipo == TEnumTipoNatureza_Sobra) {
        cst = "90";
      } else if (tt == TEnumRegraTipoTributacao_NaoTributado) {
        cst = "41";
      } else if (tt == TEnumRegraTipoTributacao_Isento ||
                 (tt == TEnumRegraTipoTributacao_IsentoEstado && d.RegraDentroEstado)) {
        cst = "40";
      } else if (substituido) {
        // Retained tax gives 60, and calculated tax gives 10, or 70 with a reduced base. For a
        // final consumer in another state who is no contributor, the retained case turns into 00,
        // or 20 with a reduction.
        const bool destaca = item->RegraTipoSubstituicao == TEnumRegraTipoSubstituicao_DestacaST;
        const bool foraCF = IsForaEstadoEConsumidorFinalNaoContribuinte();
        if (item->RegraAliqRedICMS != 0)
          cst = destaca ? (foraCF ? "20" : "60") : "70";
        else
          cst = destaca ? (foraCF ? "00" : "60") : "10";
      } else if (tt == TEnumRegraTipoTributacao_Tributado) {
        cst = item->RegraAliqRedICMS != 0 ? "20" : "00";
      } else {
        cst = "00";
      }
    }
    // The nature's code also replaces the original code taken over for returns. An empty one
    // leaves the derived code alone.
    if (!substituido && !core::Trim(natureza.CSTProdutosNormais).empty()) cst = natureza.CSTProdutosNormais;
    if (substituido && !core::Trim(natureza.CSTProdutosST).empty()) cst = natureza.CSTProdutosST;
    // Tests two-digit codes, so it must run before the conversion below can change them.
    if (Configuracoes->ZerarBaseICMSTransfProdTrib && d.RegraDentroEstado &&
        (cst == "00" || cst == "20" || IsTransferenciaEntreFiliaisSubstitutas()) && transferencia)
      cst = "50";
    cst = CalculaICMS_CSOSN(cst, d.Filial->RegimeTributario, Configuracoes->AceitaCSOSN103,
                            d.RegraPermiteCreditoSimples);
    if (d.Filial->RegimeTributario == rtSimples) {
      item->CodigoBeneficioFiscal.clear();
    } else {
      // Compares the code before it is padded, as "000" would not match "00". When no entry
      // matches, the item keeps the benefit code it had.
      const std::pair<const char*, const std::string*> beneficios[] = {
          {"00", &origem.CodigoBeneficioFiscal_00}, {"10", &origem.CodigoBeneficioFiscal_10},
          {"20", &origem.CodigoBeneficioFiscal_20}, {"30", &origem.CodigoBeneficioFiscal_30},
          {"40", &origem.CodigoBeneficioFiscal_40}, {"41", &origem.CodigoBeneficioFiscal_41},
          {"50", &origem.CodigoBeneficioFiscal_50}, {"51", &origem.CodigoBeneficioFiscal_51},
          {"60", &origem.CodigoBeneficioFiscal_60}, {"70", &origem.CodigoBeneficioFiscal_70},
          {"90", &origem.CodigoBeneficioFiscal_90}};
      for (const auto& [codigo, beneficio] : beneficios)
        if (cst == codigo) item->CodigoBeneficioFiscal = *beneficio;
    }
    item->CSTIcms = core::LPad(cst, '0', 3);
  }
}

void TCalculoImpostosVenda::CalculaCSTIPI() {
  const auto& d = *Documento;
  // The natures listed here give entry codes, the others give exit codes.
  const bool entrada = Em(d.Natureza->TipoNatureza, {TEnumTipoNatureza_Compra, TEnumTipoNatureza_Devolucao,
                                                      TEnumTipoNatureza_EntradaViaTransferencia, TEnumTipoNatureza_Sobra,
                                                      TEnumTipoNatureza_Importacao});
  const bool suframa = !core::Trim(d.Parceiro->Suframa).empty();
  for (const auto& item : d.ItemDocumentoList) {
    const auto& federais = *item->ProdutoServico->ImpostosFederais;
    const std::string sit = core::Trim(federais.SitIPI);
    // A product without an IPI situation loses its code and skips the rest, including the Suframa
    // rule.
    if (sit.empty()) {
      item->CSTIPI.clear();
      continue;
    }
    // The last digit of a one- or two-digit code.
    const std::string dig(1, core::LPad(sit, 'X', 2)[1]);
    // Only the last digit comes from the product; the direction sets the first. "50" gives "00" on
    // entry and "50" on exit, "99" gives "49" and "99", and "3" gives "03" and "53".
    if (entrada)
      item->CSTIPI = (dig == "9" ? "4" : "0") + dig;
    else
      item->CSTIPI = (dig == "9" ? "9" : "5") + dig;
    item->CodEnquadramentoIPI = federais.CodEnquadramentoIPI;
    // Goods to the free-trade zone leave with the IPI suspended.
    if (suframa && !core::Trim(item->CSTIPI).empty()) {
      // A first digit of 0 or 4 marks an entry code, so the suspension keeps the direction chosen
      // above.
      item->CSTIPI = item->CSTIPI[0] == '0' || item->CSTIPI[0] == '4' ? "05" : "55";
      item->CodEnquadramentoIPI = 131;
    }
  }
}

namespace {

// The nature's PIS or COFINS code when it fits the direction of the operation, else the
// product's (or "99" for a Simples branch outside the codes without tax).
std::string CSTPisCofins(const TImpostosDocumento& d, const std::string& pCSTNatureza, const TImpostosFederais& pFederais) {
  const auto tipo = d.Natureza->TipoNatureza;
  if (!core::Trim(pCSTNatureza).empty()) {
    const bool saida = Em(tipo, {TEnumTipoNatureza_SaidaViaTransferencia, TEnumTipoNatureza_Venda,
                                 TEnumTipoNatureza_DevolucaoTransferencia});
    const bool entrada =
        Em(tipo, {TEnumTipoNatureza_Compra, TEnumTipoNatureza_EntradaViaTransferencia, TEnumTipoNatureza_Importacao});
    // Two-digit codes compare correctly as text. A nature code up to "49" is accepted in both
    // directions; "70" is accepted on a purchase, but on a sale it gives way to the product's
    // code.
    if ((saida && pCSTNatureza == "99") || pCSTNatureza <= "49" || (entrada && pCSTNatureza >= "50"))
      return pCSTNatureza;
  }
  const auto regime = d.Filial->RegimeTributario;
  // For a Simples branch a product code "01" becomes "99", while "04" is kept.
  if ((regime == rtSimples || regime == rtSimplesComExcesso) && !Em(pFederais.SitPisCof, {"02", "03", "04", "05", "08"}))
    return "99";
  return pFederais.SitPisCof;
}

}  // namespace

// MontaObservacoes looks for "06" and "49" in this result, so the codes must be set before it
// runs.
void TCalculoImpostosVenda::CalculaCSTPIS() {
  for (const auto& item : Documento->ItemDocumentoList)
    item->CSTPIS = CSTPisCofins(*Documento, Documento->Natureza->CSTPIS, *item->ProdutoServico->ImpostosFederais);
}

void TCalculoImpostosVenda::CalculaCSTCOFINS() {
  for (const auto& item : Documento->ItemDocumentoList)
    item->CSTCOFINS = CSTPisCofins(*Documento, Documento->Natureza->CSTCOFINS, *item->ProdutoServico->ImpostosFederais);
}

// --- CFOP --------------------------------------------------------------------------------

void TCalculoImpostosVenda::CalculaCFOP() {
  const auto& d = *Documento;
  const auto& natureza = *d.Natureza;
  const auto tipo = natureza.TipoNatureza;
  const std::string n = Primeiros4(natureza.NaturezaDentro);
  const std::string f = Primeiros4(natureza.NaturezaFora);
  const bool dentro = d.RegraDentroEstado;
  for (const auto& item : d.ItemDocumentoList) {
    const auto& ps = *item->ProdutoServico;
    // Picks the resale member of each CFOP pair. Goods of own production take the other member,
    // unless the branch has DECRETO_7212_ART_5 set.
    const bool rev = !ps.ProducaoPropria || d.Filial->DECRETO_7212_ART_5;
    const bool st = item->RegraTipoTributacao == TEnumRegraTipoTributacao_Substituido;
    auto escolhe = [&](const char* pRev, const char* pPropria) { return std::string(rev ? pRev : pPropria); };
    std::string cfop;
    // The nature's code names a family, and the item picks the member. Nature 5102 with a
    // substituted resale item gives 540500, and nature 5405 with a normal one gives 510200. A code
    // outside the families is used as the nature has it.
    if (dentro) {
      if (Em(n, {"5101", "5102", "5401", "5403", "5405"}))
        cfop = st ? escolhe("540500", "540100") : escolhe("510200", "510100");
      else if (Em(n, {"1201", "1202", "1410", "1411"}))
        cfop = st ? escolhe("141100", "141000") : escolhe("120200", "120100");
      else if (Em(n, {"5151", "5152", "5408", "5409"}))
        cfop = st ? escolhe("540900", "540800") : escolhe("515200", "515100");
      else if (Em(n, {"5201", "5202", "5410", "5411"}))
        cfop = st ? escolhe("541100", "541000") : escolhe("520200", "520100");
      else
        cfop = natureza.NaturezaDentro;
    } else {
      const bool c = d.RegraContribuinte;
      // 6107 and 6108 open this family only for items without substitution; a substituted item
      // under them keeps NaturezaFora. Under 6102 a resale item for a contributor gets 640400 with
      // substitution and 610200 without, and 610800 when the buyer is no contributor.
      const bool h1 = st ? Em(f, {"6101", "6102", "6401", "6403", "6404"})
                         : Em(f, {"6101", "6102", "6107", "6108", "6401", "6403", "6404"});
      if (h1)
        cfop = st ? (c ? escolhe("640400", "640100") : escolhe("610800", "610700"))
                  : (c ? escolhe("610200", "610100") : escolhe("610800", "610700"));
      else if (Em(f, {"2201", "2202", "2410", "2411"}))
        cfop = st ? escolhe("241100", "241000") : escolhe("220200", "220100");
      else if (Em(f, {"6201", "6202", "6410", "6411"}))
        cfop = st ? escolhe("641100", "641000") : escolhe("620200", "620100");
      else if (Em(f, {"6408", "6409", "6151", "6152"}))
        cfop = st ? escolhe("640900", "640800") : escolhe("615200", "615100");
      else
        cfop = natureza.NaturezaFora;
    }

    // The product's own CFOP tails for the operation, final consumer and resale.
    std::string cf, revenda;
    // Without a product nature both tails stay empty, and the CFOP chosen above stands.
    if (ps.NaturezaProduto) {
      const auto& np = *ps.NaturezaProduto;
      auto par = [&](const std::string& pCFDentro, const std::string& pRevDentro, const std::string& pCFFora,
                     const std::string& pRevFora) {
        cf = dentro ? pCFDentro : pCFFora;
        revenda = dentro ? pRevDentro : pRevFora;
      };
      switch (tipo) {
        case TEnumTipoNatureza_ConsumoInterno:
          par(np.CfopConsumoCFDentro, np.CfopConsumoRevDentro, np.CfopConsumoCFFora, np.CfopConsumoRevFora);
          break;
        case TEnumTipoNatureza_Devolucao:
          par(np.CfopDevVendaCFDentro, np.CfopDevVendaRevDentro, np.CfopDevVendaCFFora, np.CfopDevVendaRevFora);
          break;
        case TEnumTipoNatureza_DevolucaoCompra:
          par(np.CfopDevCompraCFDentro, np.CfopDevCompraRevDentro, np.CfopDevCompraCFFora, np.CfopDevCompraRevFora);
          break;
        case TEnumTipoNatureza_EntradaViaTransferencia:
          par(np.CfopEntradaTransfCFDentro, np.CfopEntradaTransfRevDentro, np.CfopEntrTransfCFFora,
              np.CfopEntrTransfRevFora);
          break;
        case TEnumTipoNatureza_SaidaViaTransferencia:
          par(np.CfopSaidaTransfCFDentro, np.CfopSaidaTransfRevDentro, np.CfopSaidaTranfCFFora,
              np.CfopSaidaTranfRevFora);
          break;
        case TEnumTipoNatureza_Venda:
          par(np.CfopVendaCFDentro, np.CfopVendaRevDentro, np.CfopVendaCFFora, np.CfopVendaRevFora);
          // For sales, tail 405 is used inside the state and 404 outside, so a tail entered for
          // the other side is swapped. The other natures take their tails as they are.
          for (std::string* cauda : {&cf, &revenda}) {
            if (dentro && *cauda == "404") *cauda = "405";
            if (!dentro && *cauda == "405") *cauda = "404";
          }
          break;
        default:
          break;
      }
    }
    // Replaces the second to fourth digits and keeps the first digit and the suffix: "510200" with
    // tail "405" gives "540500". A four-digit CFOP gets no suffix.
    auto comCauda = [&](const std::string& pCauda) {
      return cfop.substr(0, 1) + pCauda + (cfop.size() > 4 ? cfop.substr(4, 2) : "");
    };
    if (!cf.empty() && d.RegraConsumidorFinal)
      cfop = comCauda(cf);
    else if (!revenda.empty() && !d.RegraConsumidorFinal)
      cfop = comCauda(revenda);
    item->CFOP = cfop;
  }
}

// --- final check -------------------------------------------------------------------------

void TCalculoImpostosVenda::ValidaAliquotaICMS() {
  // Messages are registered in the collector, so the check cannot run without one.
  if (!ImpostosValidacao)
    throw core::TVexollException(MsgValidacaoNula("TCalculoImpostosVenda.ValidaAliquotaICMS"));
  const auto& d = *Documento;
  if (d.TipoNota == TEnumImpostosTipoNota_Recebida) return;
  const auto& natureza = *d.Natureza;
  // Skipped items are counted too, so the number in a message matches the position on the
  // document.
  int numero = 0;
  for (const auto& item : d.ItemDocumentoList) {
    ++numero;
    // Passes over the items that may have a zero rate: services, and those under a nature that
    // neither taxes nor has a linked series, the same condition under which AliquotaICMS clears
    // the rate.
    if (item->EhServico() || item->RegraAliqICMS != 0 ||
        (!natureza.CalcTribut && core::Trim(natureza.SerieVinculada).empty()))
      continue;
    const auto tt = item->RegraTipoTributacao;
    // Types without tax are not reported. The loop goes on after a message, so one run collects
    // the faulty items together.
    if (tt == TEnumRegraTipoTributacao_Tributado || tt == TEnumRegraTipoTributacao_Substituido ||
        (tt == TEnumRegraTipoTributacao_IsentoEstado && !d.RegraDentroEstado))
      ImpostosValidacao->RegistraMsg(core::tpErro, TImpostosValidacao::GetMsgIdentItem(numero),
                                     "Alíquota de ICMS não pode ser igual a ZERO. Chave do Item (Filial/Código do "
                                     "Produto): " + item->ChaveParaErro + " Informe no Cadastro " +
                                         "de Produtos ou na Tabela de Configurações da UF. "
                                         "[TCalculoImpostosVenda.ValidaAliquotaICMS]");
  }
}

}  // namespace vx::tax
