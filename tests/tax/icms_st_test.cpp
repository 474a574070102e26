// The shared ICMS ST step, the internal ST rate and reduction, and the observation texts,
// on documents whose rules are set as a calculator would set them.
#include <gtest/gtest.h>

#include "core/settings/format_settings.h"
#include "tax/tax_test_support.h"

namespace vx::tax::testing {
namespace {

// An item of 100.00 under ST: MVA 40 %, internal rate 18 %, own ICMS 12.00, inside SP.
struct VendaComST {
  // Must stay the first member: the calculator and both references below are initialised from it,
  // in declaration order.
  std::unique_ptr<TImpostos> impostos = NovaVenda({{100}});
  TCalculoImpostosStub calculo{impostos.get(), impostos->ImpostosValidacao};
  TImpostosDocumento& d = *impostos->Documento;
  TImpostosItemDocumento& item = *d.ItemDocumentoList[0];

  // The tests call single steps of the calculator directly, so the rule fields those steps read
  // have to be filled in here.
  VendaComST() {
    calculo.Documento = impostos->Documento;
    calculo.Configuracoes = impostos->Configuracoes;
    // Both pointers now share one state object, so a change made through UFOrigem is also seen
    // through UFDestino until a test assigns another state.
    d.UFDestino = d.UFOrigem;
    d.RegraDentroEstado = true;
    d.RegraSubtrairICMSProprio = true;
    item.ProdutoServico->ImpIufOrigem->MVAInterno = 40;
    item.RegraTipoTributacao = enums::TEnumRegraTipoTributacao_Substituido;
    item.RegraTipoSubstituicao = enums::TEnumRegraTipoSubstituicao_CalculaST;
    item.RegraMVAOperacao = 40;
    item.RegraAliqICMSInternoST = 18;
    item.BaseICMS = 100;
    item.ValorICMS = item.ValorICMSSemReducao = 12;
  }
};

TEST(ICMSST, BaseAndValueWithTheOwnICMSTakenOff) {
  VendaComST v;
  // The poverty fund takes 2 % of the same ST base, 140, giving 2.80 in its own field; ValorST
  // stays at 13.20.
  v.item.RegraAliqFundoCombatePobrezaOrigem = 2;
  v.calculo.CalculaICMSST();
  EXPECT_DOUBLE_EQ(v.item.BaseST, 140);
  EXPECT_DOUBLE_EQ(v.item.ValorST, 13.2);  // 18 % of 140 less 12
  EXPECT_DOUBLE_EQ(v.item.BaseICMSSTFundoCombatePobreza, 140);
  EXPECT_DOUBLE_EQ(v.item.ValorICMSSTFundoCombatePobreza, 2.8);
}

TEST(ICMSST, ReducedInternalBaseAndALinkedSeries) {
  VendaComST v;
  v.item.RegraAliqRedICMSInternoST = 10;
  // The spaces around the series do not stop it from counting as linked. Only the displayed base
  // is cleared; the tax is still worked out on the reduced base: 140 less 10 % is 126, 18 % of
  // that is 22.68, less 12 is 10.68.
  v.d.Natureza->SerieVinculada = " 1 ";
  v.calculo.CalculaICMSST();
  EXPECT_DOUBLE_EQ(v.item.BaseST, 0);       // 126.00 computed, not shown for a linked series
  EXPECT_DOUBLE_EQ(v.item.ValorST, 10.68);  // 18 % of 126 less 12
}

TEST(ICMSST, NoSTToPiauiFromAnotherState) {
  VendaComST v;
  auto pi = std::make_shared<TImpostosUF>(v.impostos->ImpostosValidacao);
  pi->SetSiglaUF("PI");
  // Only the destination pointer is replaced, so the origin remains the state that NovaVenda set
  // up.
  v.d.UFDestino = pi;
  v.d.RegraDentroEstado = false;
  v.calculo.CalculaICMSST();
  EXPECT_DOUBLE_EQ(v.item.BaseST, 0);
  EXPECT_DOUBLE_EQ(v.item.ValorST, 0);
  // The item's own ICMS is cleared together with the ST, although the fixture started it at 12.
  EXPECT_DOUBLE_EQ(v.item.ValorICMS, 0);
  // Sold to a final consumer who does not contribute, the item keeps its ICMS.
  VendaComST cf;
  cf.d.UFDestino = pi;
  cf.d.RegraDentroEstado = false;
  cf.d.RegraConsumidorFinal = true;
  cf.calculo.CalculaICMSST();
  EXPECT_DOUBLE_EQ(cf.item.ValorST, 0);
  EXPECT_DOUBLE_EQ(cf.item.ValorICMS, 12);
}

TEST(ICMSST, ASimplesBranchZeroesTheICMSAndLastPurchaseValuesAreCopied) {
  VendaComST v;
  // The own ICMS ends at zero, but the 12.00 is still taken off the ST first: 25.20 less 12 is
  // 13.20. Clearing it before the subtraction would give 25.20.
  v.d.Filial->RegimeTributario = enums::rtSimples;
  v.item.ProdutoServico->ValorSTUltimaCompra = 4.5;
  v.calculo.CalculaICMSST();
  EXPECT_DOUBLE_EQ(v.item.ValorICMS, 0);
  EXPECT_DOUBLE_EQ(v.item.ValorST, 13.2);
  EXPECT_DOUBLE_EQ(v.item.ValorSTUltimaCompra, 4.5);
}

TEST(ICMSST, InternalRateAndReductionFollowTheDestinationProfile) {
  VendaComST v;
  auto& destino = *v.item.ProdutoServico->ImpIufDestino;
  destino.AliqICMS = 0;
  destino.AliqICMSEsp = 25;
  destino.PercRedAliqICMSConsumidorFinal = 33.333333;
  // The reduction applies only outside the state, so the first pass, inside it, must leave the
  // reduction at zero even though a percentage is filled in.
  destino.AplicacaoRedICMSConsumidorFinal = enums::TEnumAplicacaoRedICMSConsumidorFinal_SomenteFora;
  v.d.UFOrigem->AliqICMSInterno = 17;
  v.calculo.AliquotaICMSInternoST();
  v.calculo.ReducaoBaseICMSInternoST();
  EXPECT_DOUBLE_EQ(v.item.RegraAliqICMSInternoST, 17);  // the destination has none: the origin state's
  EXPECT_DOUBLE_EQ(v.item.RegraAliqRedICMSInternoST, 0);
  // A special partner takes AliqICMSEsp, 25, instead of the ordinary rate, and leaving the state
  // lets the reduction through, rounded to four places: 33.333333 becomes 33.3333.
  v.d.Parceiro->TipoParceiro = enums::TEnumTipoParceiro_Especial;
  v.d.RegraDentroEstado = false;
  v.calculo.AliquotaICMSInternoST();
  v.calculo.ReducaoBaseICMSInternoST();
  EXPECT_DOUBLE_EQ(v.item.RegraAliqICMSInternoST, 25);
  EXPECT_DOUBLE_EQ(v.item.RegraAliqRedICMSInternoST, 33.3333);
}

TEST(Observacoes, TextsInTheirOrder) {
  // Amounts in the texts are written with process-wide separators, so these are set before
  // anything is built; the expected 7.000,00 depends on them.
  core::SetProcessFormatSettings(core::getFormatSettings());
  VendaComST v;
  auto& origem = *v.item.ProdutoServico->ImpIufOrigem;
  origem.SitTrib = enums::TEnumRegraTipoTributacao_Substituido;
  v.item.RegraTipoSubstituicao = enums::TEnumRegraTipoSubstituicao_DestacaST;
  v.item.ValorSTUltimaCompra = 1234.5;
  v.item.BaseSTUltimaCompra = 7000;
  v.d.BaseSTUltimaCompra = 7000;
  v.d.ValorSTUltimaCompra = 1234.5;
  // The outer spaces are trimmed before the text is joined to its prefix, as the expected list
  // shows.
  v.d.Filial->ObservacaoDestaqueST = " Dec. 123 ";
  v.d.Filial->RegimeTributario = enums::rtSimples;
  // Rate and credit value are both 2.56, so the Simples text shows 2,56 twice, once as an amount
  // in R$ and once as a percentage.
  v.d.Filial->AliqSimples = platform::Currency::Parse("2.56");
  v.d.RegraPermiteCreditoSimples = true;
  v.d.ValorCreditoSimples = 2.56;
  v.d.ValorICMSDesonerado = platform::Currency::Parse("1.5");
  v.d.ValorICMSFundoCombatePobrezaOrigem = 2;
  v.d.BaseICMSFundoCombatePobrezaOrigem = 100;
  v.calculo.MontaObservacoes();
  EXPECT_EQ(v.item.Observacoes, std::vector<std::string>{"Base Calc.ICMS Subst.: 7.000,00 ICMS Sub.: 1.234,50."});
  // Comparing whole vectors fixes the order as well as the wording: ST withheld, the branch's ST
  // note, Simples, relieved ICMS, then the poverty fund. An additional or missing text fails too.
  EXPECT_EQ(v.d.ObservacoesFiscais,
            (std::vector<std::string>{
                "BASE DE CALCULO DO ICMS ST = R$ 7.000,00\r\nICMS ST RETIDO = R$ 1.234,50",
                "Imposto Recolhido por Substituição - Dec. 123",
                "DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL.\r\n"
                "PERMITE O APROVEITAMENTO DO CRÉDITO DE ICMS NO VALOR DE R$ 2,56 CORRESPONDENTE À ALÍQUOTA DE 2,56%, "
                "NOS TERMOS DO ART. 23 DA LC 123/2006.\r\nNÃO GERA DIREITO A CRÉDITO FISCAL DE IPI.",
                "Valor de ICMS desonerado: R$ 1,50.",
                "Inf. Fisco: FCP: vBCFCP: R$ 100,00 vFCP: R$ 2,00",
            }));
}

}  // namespace
}  // namespace vx::tax::testing
