/*
 * Turns the dollar values of an import into customs values in reais and derives the item taxes
 * from these. CalculaImpostos fixes the document rules and runs the base start, then spreads
 * freight and insurance over the items and converts each CIF value. Only then does CalculaItem
 * run, since it reads the customs value of its own item and the sum over the document. Divisions
 * go through DivideDoItem with the shared collector, and FalhaSeHouverMensagens stops the run
 * before the item chain if that holds messages. ICMS ST, totals and observations come last.
 */
#include "tax/calculo_impostos_importacao.h"

#include <cmath>

#include "core/functions.h"
#include "tax/arredondamento.h"
#include "tax/divisao_item.h"

namespace vx::tax {

using namespace enums;
using platform::Currency;

namespace {

// Passed to the divisions of both CalculaImpostos and CalculaItem, so they carry one operation
// name.
constexpr const char* kOperacao = "TCalculoImpostosImportacao.CalculaImpostos";

// ABNT rounding to ten decimals: a discarded exact half goes to the even digit. Ten digits
// do not fit the integer arithmetic of RoundABNT, so the digits are read in long double.
double Round10(double x) {
  // Works on the magnitude and puts the sign back at the end, so negatives round like positives.
  // 0.00000000015 scales to 1.5; k is 1, odd, and goes up to 2, while a scaled 2.5 stays at 2.
  const long double escalado = std::fabs(static_cast<long double>(x)) * 1e10L;
  long double k = std::floor(escalado);
  const long double resto = escalado - k;
  const long double meio = 0.5L, tolerancia = static_cast<long double>(kToleranciaABNT) / 10;
  // A remainder within the tolerance of 0.5 counts as an exact half, because a decimal half is
  // seldom exact in binary.
  if (resto > meio + tolerancia || (std::fabs(resto - meio) <= tolerancia && std::fmod(k, 2.0L) != 0)) k += 1;
  const double r = static_cast<double>(k / 1e10L);
  return x < 0 ? -r : r;
}

}  // namespace

// Has the signature of TFabricaCalculoImpostos, which is what the import slot takes.
std::unique_ptr<TCalculoImpostosClass> NovoCalculoImpostosImportacao(TImpostos* pSender,
                                                                     PImpostosValidacao pImpostosValidacao) {
  return std::make_unique<TCalculoImpostosImportacao>(pSender, std::move(pImpostosValidacao));
}

// Gives the same answer before and after CarregaTipoST: items that fail are turned into plain
// taxed ones, and items that pass keep their type. CalculaCSTICMSItem relies on this.
bool TCalculoImpostosImportacao::ComST(const TImpostosItemDocumento& pItem) const {
  return pItem.RegraTipoTributacao == TEnumRegraTipoTributacao_Substituido &&
         pItem.ProdutoServico->ImpIufOrigem->CalcSub == TEnumCalcSub_Destaca && !Documento->Filial->Substituta &&
         Configuracoes->CalcularSTNFImp;
}

// Both fields change together. An item that fails ComST ends as taxed whatever its profile said,
// so an exempt one becomes Tributado too.
void TCalculoImpostosImportacao::CarregaTipoST() {
  for (const auto& item : Documento->ItemDocumentoList) {
    if (ComST(*item)) {
      item->RegraTipoSubstituicao = TEnumRegraTipoSubstituicao_CalculaST;
    } else {
      item->RegraTipoSubstituicao = TEnumRegraTipoSubstituicao_Tributa;
      item->RegraTipoTributacao = TEnumRegraTipoTributacao_Tributado;
    }
  }
}

// CarregaTipoST needs the RegraTipoTributacao that CalculaImpostos stored before the base start.
// CarregaForcaNormal, CarregaTipoTributacao and CarregaMVA are empty for this calculator; the
// margin is written in CalculaItem.
void TCalculoImpostosImportacao::CarregaRegrasPorItem() {
  TCalculoImpostosClass::CarregaRegrasPorItem();
  CarregaForcaNormal();
  CarregaTipoTributacao();
  CarregaTipoST();
  CarregaMVA();
  ReducaoBaseICMSInternoST();
  AliquotaICMSInternoST();
}

void TCalculoImpostosImportacao::CalculaImpostos() {
  // Must come before the base start, which runs CarregaRegrasPorItem on these rules. The pointers
  // are tested here because Valida has not run yet.
  if (Documento) {
    auto& d = *Documento;
    d.RegraSubtrairICMSProprio = true;
    d.RegraConsumidorFinal = false;
    d.RegraContribuinte = true;
    d.RegraDentroEstado = true;
    for (const auto& item : d.ItemDocumentoList)
      if (item->ProdutoServico && item->ProdutoServico->ImpIufOrigem)
        item->RegraTipoTributacao = item->ProdutoServico->ImpIufOrigem->SitTrib;
  }
  TCalculoImpostosClass::CalculaImpostos();

  auto& d = *Documento;
  auto& coletor = *ImpostosValidacao;
  // Needs its own loop: the FOB sum below has to find the value of each item already stored.
  for (const auto& item : d.ItemDocumentoList)
    item->VlrFOBUSD = MoedaDeReal(item->VlrUnitarioUSD * item->QuantidadeVendida());

  const double somaPeso = d.GetSomaPesoLiquido().ToDouble();
  const double somaFOB = d.GetSomaVlrFOBUSD().ToDouble();
  // Counts from 1 and restarts for each loop, so a number stands for the item's position on the
  // document.
  int numero = 0;
  for (const auto& item : d.ItemDocumentoList) {
    ++numero;
    // Freight follows weight: 100 dollars over 50 kg in total is 2 per kg, so an item of 15 kg
    // takes 30.
    item->VlrFreteUSDRateado = MoedaDeReal(
        DivideDoItem(coletor, numero, *item, d.ValorFreteUSD.ToDouble(), somaPeso, "frete em dólares",
                     "soma dos pesos líquidos", kOperacao) *
        item->PesoLiquido.ToDouble());
    // Insurance follows value: 50 dollars over a FOB sum of 1000 is 0.05, so an item of 200 takes
    // 10.
    item->VlrSeguroUSDRateado = MoedaDeReal(
        DivideDoItem(coletor, numero, *item, d.ValorSeguroUSD.ToDouble(), somaFOB, "seguro em dólares",
                     "soma dos valores FOB", kOperacao) *
        item->VlrFOBUSD.ToDouble());
  }
  numero = 0;
  for (const auto& item : d.ItemDocumentoList) {
    ++numero;
    item->VlrCIFUSD = item->VlrFOBUSD + item->VlrFreteUSDRateado + item->VlrSeguroUSDRateado;
    // ValorAcrescimoAdicao is added after the conversion, so it counts as reais. A CIF of 240 at a
    // rate of 5 plus 50 gives 1250, or 125 a unit for ten units.
    item->VlrAduaneiroBRL =
        MoedaDeReal(item->VlrCIFUSD.ToDouble() * d.DolarFiscal.ToDouble() + item->ValorAcrescimoAdicao.ToDouble());
    item->VlrAduaneiroUnitBRL =
        MoedaDeReal(DivideDoItem(coletor, numero, *item, item->VlrAduaneiroBRL.ToDouble(), item->QuantidadeVendida(),
                                 "valor aduaneiro unitário", "quantidade", kOperacao));
  }
  // The chain below divides by the same sums: with one of them zero there is nothing left to
  // compute that could be answered.
  FalhaSeHouverMensagens();

  numero = 0;
  for (const auto& item : d.ItemDocumentoList) CalculaItem(*item, ++numero);

  // The totals and observations need the item values, so these steps stay behind the item loop.
  CalculaICMSST();
  SomaTotais();
  MontaObservacoes();
}

void TCalculoImpostosImportacao::CalculaItem(TImpostosItemDocumento& pItem, int pNumero) {
  const auto& d = *Documento;
  const auto& cfg = *Configuracoes;
  auto& coletor = *ImpostosValidacao;
  const auto& ps = *pItem.ProdutoServico;
  const auto& origem = *ps.ImpIufOrigem;
  const auto& federais = *ps.ImpostosFederais;
  const double quantidade = pItem.QuantidadeVendida();
  const double aduaneiro = pItem.VlrAduaneiroBRL.ToDouble();
  const double somaAduaneiro = d.GetSomaVlrAduaneiroBRL().ToDouble();

  // Freight and insurance use their own dollar rates here, while the customs value converts the
  // whole CIF at DolarFiscal. The sale price can therefore differ from VlrAduaneiroBRL.
  pItem.ValorFreteRateado = pItem.VlrFreteUSDRateado.ToDouble() * d.DolarFrete.ToDouble();
  pItem.ValorSeguroRateado = pItem.VlrSeguroUSDRateado.ToDouble() * d.DolarSeguro.ToDouble();
  pItem.SetPrecoVenda(pItem.VlrUnitarioUSD * d.DolarFiscal.ToDouble() * quantidade +
                      pItem.ValorAcrescimoAdicao.ToDouble() + pItem.ValorFreteRateado + pItem.ValorSeguroRateado);
  // PrecoVenda is the amount of the whole line. 100 for 3 units gives 33.3333333333.
  pItem.PrecoUnitario = Round10(
      DivideDoItem(coletor, pNumero, pItem, pItem.PrecoVenda(), quantidade, "preço unitário", "quantidade", kOperacao));
  pItem.SetPrecoUnitarioSemVariacoes(pItem.PrecoUnitario);

  // A product without an import profile pays no duty.
  pItem.AliqII = MoedaDeReal(ps.ImpImportacao ? ps.ImpImportacao->AliqII : 0);
  pItem.BaseII = pItem.VlrAduaneiroBRL;
  pItem.ValorII = MoedaDeReal(pItem.BaseII.ToDouble() * pItem.AliqII.ToDouble() / 100);
  const double ii = pItem.ValorII.ToDouble();
  pItem.AliqIPI = federais.AliqIPI;
  // The duty enters the IPI base but not those of PIS and COFINS. With a customs value of 1000 and
  // a duty of 100, IPI at 5% is 55.
  pItem.BaseIPI = aduaneiro + ii;
  pItem.ValorIPI = round4(pItem.BaseIPI * pItem.AliqIPI / 100);
  pItem.AliqPIS = federais.AliqPisImp;
  pItem.BasePIS = aduaneiro;
  pItem.ValorPIS = round4(pItem.BasePIS * pItem.AliqPIS / 100);
  pItem.AliqCOFINS = federais.AliqCofImp;
  pItem.BaseCOFINS = aduaneiro;
  pItem.ValorCOFINS = round4(pItem.BaseCOFINS * pItem.AliqCOFINS / 100);
  // Shared by customs value: 1000 out of 4000 takes 50 of an expense of 200. This share enters the
  // ICMS base below; OutrasDespAduaneiras does not.
  pItem.ValorDespAduaneiras =
      MoedaDeReal(DivideDoItem(coletor, pNumero, pItem, aduaneiro * d.DespAduanTribBRL.ToDouble(), somaAduaneiro,
                               "despesas aduaneiras", "soma dos valores aduaneiros", kOperacao));
  pItem.OutrasDespAduaneiras =
      MoedaDeReal(round4(DivideDoItem(coletor, pNumero, pItem, aduaneiro * d.OutDespAduanBRL.ToDouble(), somaAduaneiro,
                                      "outras despesas aduaneiras", "soma dos valores aduaneiros", kOperacao)));

  const double aliqImportacao = cfg.AliqICMSImportacao.ToDouble();
  // A positive import rate in the configuration wins over the product's rate for the origin state.
  pItem.AliqICMS = cfg.CalcularICMSNFImp ? (aliqImportacao > 0 ? aliqImportacao : origem.AliqICMS) : 0;
  pItem.PercRedICMS = origem.PercRedAliqICMS;
  if (cfg.CalcularICMSNFImp) {
    // The ICMS is inside its own base, at the configuration's import rate.
    const double soma = aduaneiro + ii + pItem.ValorIPI + pItem.ValorPIS + pItem.ValorCOFINS +
                        pItem.ValorDespAduaneiras.ToDouble();
    // A sum of 820 at 18% gives 820 / 0.82 = 1000. The ICMS is then 180, and 1000 less 180 is the
    // 820 again.
    pItem.BaseICMS = round2(DivideDoItem(coletor, pNumero, pItem, soma * (1 - pItem.PercRedICMS / 100),
                                         1 - aliqImportacao / 100, "base do ICMS de importação",
                                         "complemento da alíquota de ICMS de importação", kOperacao));
    pItem.PercentualDiferimento = cfg.PercDiferimentoImportacao;
    pItem.ValorICMS = round2(pItem.BaseICMS * pItem.AliqICMS / 100);
    pItem.ValorICMSSemReducao = pItem.ValorICMS;
    const double diferimento = pItem.PercentualDiferimento.ToDouble();
    // The full value must be saved before it is reduced. An ICMS of 180 with 75% deferred leaves
    // 135 deferred, 180 in ValorICMSSemDiferimento and 45 in ValorICMS.
    if (diferimento > 0) {
      pItem.ValorICMSDiferido = MoedaDeReal(round2(diferimento / 100 * pItem.ValorICMS));
      pItem.ValorICMSSemDiferimento = MoedaDeReal(pItem.ValorICMS);
      pItem.ValorICMS = pItem.ValorICMS - pItem.ValorICMSDiferido.ToDouble();
    }
  } else {
    pItem.BaseICMS = pItem.ValorICMS = pItem.ValorICMSSemReducao = 0;
  }
  pItem.VlrFornecedorBRL = MoedaDeReal(pItem.VlrFOBUSD.ToDouble() * d.DolarFornecedor.ToDouble());
  pItem.OutrasTaxasRateado = pItem.ValorPIS + ii + pItem.ValorCOFINS + pItem.ValorDespAduaneiras.ToDouble() +
                             pItem.OutrasDespAduaneiras.ToDouble();
  // The credits use the sale rates on the import bases; the branch's rate steps in when the
  // product has none above zero.
  pItem.AliqPISCredito = federais.AliqPisVenda > 0 ? federais.AliqPisVenda : d.Filial->AliqPisVenda.ToDouble();
  pItem.ValorPISCredito = round4(pItem.BasePIS * pItem.AliqPISCredito / 100);
  pItem.AliqCOFINSCredito = federais.AliqCofVenda > 0 ? federais.AliqCofVenda : d.Filial->AliqCofVenda.ToDouble();
  pItem.ValorCOFINSCredito = round4(pItem.BaseCOFINS * pItem.AliqCOFINSCredito / 100);
  // Has to follow PercRedICMS, which decides between codes 20 and 00.
  CalculaCSTICMSItem(pItem);
  // These values replace what the rule steps left and are in place before CalculaICMSST runs.
  pItem.RegraAliqRedICMSInternoST = 0;
  pItem.RegraMVAOperacao = origem.MVAInterno;
  pItem.CSTIPI = "00";
  pItem.ValorIRR = 0;
  pItem.CSTPIS = "50";
  pItem.CSTCOFINS = "50";
  pItem.CFOP = d.Natureza->NaturezaDentro;
}

void TCalculoImpostosImportacao::CalculaCSTICMSItem(TImpostosItemDocumento& pItem) {
  // Deferral goes before substitution, and substitution before reduction. Under deferral an origin
  // outside the switch keeps the code the item came with.
  std::string cst = pItem.CSTIcms;
  if (Configuracoes->PercDiferimentoImportacao > Currency()) {
    // The origin digit goes before the deferral code for imported goods.
    switch (pItem.ProdutoServico->OrigemProduto) {
      case TEnumOrigemProduto_0_Nacional: cst = "51"; break;
      case TEnumOrigemProduto_1_EstImpDir: cst = "151"; break;
      case TEnumOrigemProduto_2_EstMercInt: cst = "251"; break;
      default: break;
    }
  } else if (ComST(pItem)) {
    cst = "10";
  } else {
    cst = pItem.PercRedICMS != 0 ? "20" : "00";
  }
  // "51" becomes "051", while "151" already has its origin digit and stays.
  pItem.CSTIcms = core::LPad(cst, '0', 3);
}

// Replaces the base list instead of adding to it. Both parts share one entry, such as "ICMS
// Diferido. TTD nr. 5", and with neither present nothing is written.
void TCalculoImpostosImportacao::MontaObservacoes() {
  std::string texto = Configuracoes->PercDiferimentoImportacao > Currency() ? "ICMS Diferido." : "";
  const std::string ttd = core::Trim(Configuracoes->TTD_NFImp);
  if (!ttd.empty()) {
    if (!core::Trim(texto).empty()) texto += " ";
    texto += "TTD nr. " + ttd;
  }
  if (!core::Trim(texto).empty()) Documento->ObservacoesFiscais.push_back(texto);
}

}  // namespace vx::tax
