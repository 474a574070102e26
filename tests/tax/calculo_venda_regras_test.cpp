// The sale calculator's rules on small documents: the operation flags, the ICMS rate and
// CST choices, the CFOP tables and tails, and the nature's PIS code.
#include <gtest/gtest.h>

#include "tax/calculo_impostos_venda.h"
#include "tax/tax_test_support.h"

namespace vx::tax::testing {
namespace {

using namespace enums;

// A taxed sale of one item at 18 % inside "SP", with the sale calculator in its slot.
struct Venda {
  // The references below are bound through this pointer, and members are initialised in the order
  // they are declared, so it has to stay first.
  std::unique_ptr<TImpostos> impostos = NovaVenda({{100}});
  TImpostosDocumento& d = *impostos->Documento;
  TImpostosItemDocumento& item = *d.ItemDocumentoList[0];
  TImpostosProdutoServico& ps = *item.ProdutoServico;

  // Everything here is a starting point that a test may overwrite before it calls Calcula.
  Venda() {
    CalculoImpostosVenda().Set(&NovoCalculoImpostosVenda);
    ps.ImpIufOrigem->AliqICMS = 18;
    // The destination says nothing of its own: the origin profile decides the taxation.
    ps.ImpIufDestino->SitTrib = TEnumRegraTipoTributacao_NaoInformado;
    d.Natureza->NaturezaDentro = "510200";
    d.Natureza->NaturezaFora = "610200";
    Destino("SP");
  }
  // Replaces the destination state with a new object, so anything set on the earlier one is lost.
  // It has to be called before Calcula to have an effect.
  void Destino(const char* pUF) {
    d.UFDestino = std::make_shared<TImpostosUF>(impostos->ImpostosValidacao);
    d.UFDestino->SetSiglaUF(pUF);
  }
  // Returns the object so that a check can follow in the same expression. An exception from the
  // calculation passes through to the test.
  Venda& Calcula() {
    impostos->CalculaImpostos();
    return *this;
  }
};

TEST(CalculoVendaRegras, OperationFlags) {
  Venda exportacao;
  // The destination "EX" sets the inside-state flag, although it is not the "SP" of the default
  // sale.
  exportacao.Destino("EX");
  EXPECT_TRUE(exportacao.Calcula().d.RegraDentroEstado);

  // A person registered as exempt, written in lower case, buys as a final consumer.
  Venda isento;
  isento.d.Parceiro->Contribuinte = true;
  isento.d.Parceiro->ConsumidorFinal = false;
  isento.d.Parceiro->TipoDocumento = TEnumTipoDocumento_IE;
  // The partner is flagged as a contributor and not as a final consumer, so the flag can only turn
  // true through this text, matched without regard to case or outer blanks. The second sale
  // differs in having a real registration number and stays false.
  isento.d.Parceiro->InscEstadual = " isento ";
  EXPECT_TRUE(isento.Calcula().d.RegraConsumidorFinal);
  Venda revenda;
  revenda.d.Parceiro->Contribuinte = true;
  revenda.d.Parceiro->ConsumidorFinal = false;
  revenda.d.Parceiro->TipoDocumento = TEnumTipoDocumento_IE;
  revenda.d.Parceiro->InscEstadual = "110042490114";
  EXPECT_FALSE(revenda.Calcula().d.RegraConsumidorFinal);
}

TEST(CalculoVendaRegras, ANatureWithCST51TaxesSubstitutedGoodsNormally) {
  Venda v;
  v.ps.ImpIufOrigem->SitTrib = TEnumRegraTipoTributacao_Substituido;
  // The blanks check that the code is trimmed before it is compared. With it, goods marked as
  // substituted end with the taxed rule, and the deferral of 100 % then gives CST 051.
  v.d.Natureza->CSTProdutosST = " 51 ";
  v.ps.ImpIufOrigem->PercICMSDiferimento = 100;
  v.d.Parceiro->ConsumidorFinal = false;
  v.d.Parceiro->Contribuinte = true;
  v.d.Parceiro->TipoParceiro = TEnumTipoParceiro_Juridica;
  v.Calcula();
  EXPECT_EQ(v.item.CSTIcms, "051");  // taxed normally, with the deferral of its profile
  EXPECT_EQ(v.item.RegraTipoTributacao, TEnumRegraTipoTributacao_Tributado);
  EXPECT_EQ(v.item.RegraTipoSubstituicao, TEnumRegraTipoSubstituicao_Tributa);
}

TEST(CalculoVendaRegras, CFOPFromTheTablesAndTheProductTails) {
  struct Caso {
    const char* Nome;
    bool Propria, Decreto;
    const char* CaudaRev;
    const char* Esperado;
  };
  // The sale stays inside the state, so each row starts from the nature's 510200. Own production
  // turns 5102 into 5101 unless the decree applies. A tail of 404 is changed to 405 and put after
  // the state digit 5, giving 540500.
  const Caso casos[] = {
      {"resale", false, false, "", "510200"},
      {"own production", true, false, "", "510100"},
      {"own production under the decree takes the resale code", true, true, "", "510200"},
      {"the product's resale tail 404 becomes 405 inside the state", false, false, "404", "540500"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nome);
    Venda v;
    // The buyer contributes and is not the final consumer, which makes this a resale, and so the
    // resale tail set below is the one that counts.
    v.d.Parceiro->Contribuinte = true;
    v.d.Parceiro->ConsumidorFinal = false;
    v.d.Parceiro->TipoParceiro = TEnumTipoParceiro_Juridica;
    v.ps.ProducaoPropria = c.Propria;
    v.d.Filial->DECRETO_7212_ART_5 = c.Decreto;
    v.ps.NaturezaProduto = std::make_shared<TImpostosNaturezaProduto>();
    v.ps.NaturezaProduto->CfopVendaRevDentro = c.CaudaRev;
    EXPECT_EQ(v.Calcula().item.CFOP, c.Esperado);
  }
}

// PIS and COFINS are decided separately: the nature's 50 is passed over for the product's 01,
// while its 49 is taken as it is.
TEST(CalculoVendaRegras, ANaturePISCodeOfAnExitIsNotTakenOnASale) {
  Venda v;
  v.d.Natureza->CSTPIS = "50";
  v.d.Natureza->CSTCOFINS = "49";
  v.ps.ImpostosFederais->SitPisCof = "01";
  v.Calcula();
  EXPECT_EQ(v.item.CSTPIS, "01");
  EXPECT_EQ(v.item.CSTCOFINS, "49");
}

TEST(CalculoVendaRegras, AZeroRateFailsForTaxedGoods) {
  Venda v;
  v.ps.ImpIufOrigem->AliqICMS = 0;
  // The message quotes this key, not ChaveItem.
  v.item.ChaveParaErro = "001/123";
  try {
    v.Calcula();
    ADD_FAILURE() << "no failure";
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(),
              "[ITEM: 1] Alíquota de ICMS não pode ser igual a ZERO. Chave do Item (Filial/Código do Produto): 001/123 "
              "Informe no Cadastro de Produtos ou na Tabela de Configurações da UF. "
              "[TCalculoImpostosVenda.ValidaAliquotaICMS]\r\n");
  }
}

TEST(CalculoVendaValores, DeferralOfATransferAndARemittanceWithoutST) {
  Venda transferencia;
  auto& d = transferencia.d;
  d.Natureza->TipoNatureza = TEnumTipoNatureza_SaidaViaTransferencia;
  d.FilialDestino = std::make_shared<TImpostosFilial>();
  d.Parceiro->Contribuinte = true;
  d.Parceiro->ConsumidorFinal = false;
  d.Parceiro->TipoParceiro = TEnumTipoParceiro_Juridica;
  // The whole ICMS of 100 × 18 % = 18 is deferred: the value due is 0 and the 18 appears as
  // deferred.
  transferencia.ps.ImpIufOrigem->PercICMSDiferimento = 100;
  transferencia.Calcula();
  EXPECT_EQ(transferencia.item.CSTIcms, "051");
  EXPECT_DOUBLE_EQ(transferencia.item.ValorICMS, 0);
  EXPECT_EQ(transferencia.item.ValorICMSDiferido, platform::Currency::FromInt(18));

  Venda remessa;
  remessa.d.Natureza->TipoNatureza = TEnumTipoNatureza_NotaComVinculoAnterior;
  remessa.ps.ImpIufOrigem->SitTrib = TEnumRegraTipoTributacao_Substituido;
  remessa.ps.ImpIufOrigem->CalcSub = TEnumCalcSub_Retem;
  // With this margin and the 18 % rates, the usual ST sum would be 140 × 18 % - 18 = 7.20. The
  // zeros expected below therefore come from the nature of the remittance, not from a missing
  // rate, even though the item's rule still says that ST is calculated.
  remessa.ps.ImpIufOrigem->MVAInterno = 40;
  remessa.d.UFOrigem->AliqICMSInterno = 18;
  remessa.d.Parceiro->ConsumidorFinal = false;
  remessa.d.Parceiro->Contribuinte = true;
  remessa.d.Parceiro->TipoParceiro = TEnumTipoParceiro_Juridica;
  remessa.d.Parceiro->TipoDocumento = TEnumTipoDocumento_IE;
  remessa.d.Parceiro->InscEstadual = "110042490114";
  remessa.Calcula();
  EXPECT_EQ(remessa.item.RegraTipoSubstituicao, TEnumRegraTipoSubstituicao_CalculaST);
  EXPECT_DOUBLE_EQ(remessa.item.ValorST, 0);
  EXPECT_DOUBLE_EQ(remessa.d.ValorST, 0);
}

// The service is worth 100, so PIS at 0.65 % is 0.65. With a limit of 0 it is retained; with a
// limit of 1000 the document stays below and the retention is 0.
TEST(CalculoVendaValores, ServicesBelowTheRetentionLimitKeepNoRetention) {
  for (const char* limite : {"0", "1000"}) {
    SCOPED_TRACE(limite);
    auto impostos = NovaVenda({{100, false, false, true}});
    CalculoImpostosVenda().Set(&NovoCalculoImpostosVenda);
    auto& d = *impostos->Documento;
    d.Parceiro->TipoParceiro = TEnumTipoParceiro_Juridica;
    d.Filial->AliqPisParaRetencaoEmServico = platform::Currency::Parse("0.65");
    d.Filial->LimiteRetencao = platform::Currency::Parse(limite);
    impostos->CalculaImpostos();
    EXPECT_DOUBLE_EQ(d.ItemDocumentoList[0]->ValorPISRetidoEmServico, std::string(limite) == "0" ? 0.65 : 0);
  }
}

}  // namespace
}  // namespace vx::tax::testing
