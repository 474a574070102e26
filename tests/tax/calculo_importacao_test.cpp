// The import calculator on small documents: the worked examples of dollar values, shares,
// customs value, duty and ICMS on import, its deferral and observation, and the codes every
// import item gets.
#include <gtest/gtest.h>

#include "tax/arredondamento.h"
#include "tax/calculo_impostos_importacao.h"
#include "tax/tax_test_support.h"

namespace vx::tax::testing {
namespace {

using platform::Currency;

Currency C(const char* pTexto) { return Currency::Parse(pTexto); }

// One item of an import case. Left as it is, it costs 10 dollars, quantity 1, net weight 1, of
// national origin; the weight is text because it goes through Currency::Parse.
struct ItemImportado {
  double UnitarioUSD = 10;
  double Quantidade = 1;
  const char* Peso = "1";
  enums::TEnumOrigemProduto Origem = enums::TEnumOrigemProduto_0_Nacional;
};

// An import document with the calculator in its slot; the caller adds what the case needs.
struct Importacao {
  // impostos owns the whole calculation; d and cfg are plain pointers into it and are valid as
  // long as this object lives.
  std::unique_ptr<TImpostos> impostos;
  TImpostosDocumento* d;
  TImpostosConfiguracoes* cfg;

  explicit Importacao(const std::vector<ItemImportado>& pItens) {
    // The slot is reached through a free function and is not part of this object, so it has to be
    // filled before CalculaImpostos runs.
    CalculoImpostosImportacao().Set(&NovoCalculoImpostosImportacao);
    // Only the number of items matters here: NovaVenda builds that many defaults and the loop
    // below overwrites them with the import values.
    std::vector<ItemTeste> itens(pItens.size());
    impostos = NovaVenda(itens);
    d = impostos->Documento.get();
    cfg = impostos->Configuracoes.get();
    d->Natureza->TipoNatureza = enums::TEnumTipoNatureza_Importacao;
    d->Natureza->NaturezaDentro = "310200";
    // At 5 per dollar, an item of 2 units at 10 dollars has a customs value of 100, which lets
    // percentages be read directly as amounts.
    d->DolarFiscal = C("5");
    for (size_t i = 0; i < pItens.size(); ++i) {
      auto& item = *d->ItemDocumentoList[i];
      item.VlrUnitarioUSD = pItens[i].UnitarioUSD;
      item.SetQuantidadeVendida(pItens[i].Quantidade);
      item.PesoLiquido = C(pItens[i].Peso);
      // The import taxes get an object of their own, through which a case can set its duty rate.
      item.ProdutoServico->ImpImportacao = std::make_shared<TImpostosImportacao>();
      item.ProdutoServico->OrigemProduto = pItens[i].Origem;
    }
  }
  TImpostosItemDocumento& Item(size_t n = 0) { return *d->ItemDocumentoList[n]; }
};

// The weights 1 and 3 add up to 4, so 100 dollars of freight split into 100 × 1/4 = 25 and 100 ×
// 3/4 = 75. The freight rate of 5.2, not the fiscal rate of 5, turns them into 130 and 390.
TEST(CalculoImportacao, FreightIsSharedByNetWeight) {
  Importacao imp({{10, 1, "1"}, {10, 1, "3"}});
  imp.d->ValorFreteUSD = C("100");
  imp.d->DolarFrete = C("5.2");
  imp.impostos->CalculaImpostos();
  EXPECT_EQ(imp.Item(0).VlrFreteUSDRateado, C("25"));
  EXPECT_EQ(imp.Item(1).VlrFreteUSDRateado, C("75"));
  EXPECT_DOUBLE_EQ(imp.Item(0).ValorFreteRateado, 130);
  EXPECT_DOUBLE_EQ(imp.Item(1).ValorFreteRateado, 390);
}

TEST(CalculoImportacao, WorkedExamples) {
  struct Caso {
    const char* Nome;
    double AliqII;
    bool CalculaICMS;
    const char* AliqICMSImportacao;
    const char* Diferimento;
    double PercRedICMS;
    enums::TEnumOrigemProduto Origem;
    // results
    double BaseIPI, BaseICMS, ValorICMS;
    const char* Diferido;
    const char* CST;
    std::vector<std::string> Observacoes;
  };
  using enum enums::TEnumOrigemProduto;
  // Each row starts from a customs value of 100. The ICMS is part of its own base: 100 / (1 -
  // 0.18) = 121.95, and 18 % of that is 21.95. A full deferral moves the 21.95 to the deferred
  // value and leaves ICMS at 0. A reduction of 10 % gives 121.95 × 0.9 = 109.76, and ICMS of
  // 19.76.
  const Caso casos[] = {
      {"duty of 10 %", 10, false, "0", "0", 0, TEnumOrigemProduto_0_Nacional, 110, 0, 0, "0", "000", {}},
      {"ICMS at 18 % inside its base", 0, true, "18", "0", 0, TEnumOrigemProduto_0_Nacional, 100, 121.95, 21.95, "0",
       "000", {}},
      {"whole ICMS deferred", 0, true, "18", "100", 0, TEnumOrigemProduto_0_Nacional, 100, 121.95, 0, "21.95", "051",
       {"ICMS Diferido."}},
      {"imported directly, deferred", 0, true, "18", "100", 0, TEnumOrigemProduto_1_EstImpDir, 100, 121.95, 0, "21.95",
       "151", {"ICMS Diferido."}},
      {"imported directly, base reduced", 0, true, "18", "0", 10, TEnumOrigemProduto_1_EstImpDir, 100, 109.76, 19.76,
       "0", "020", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nome);
    Importacao imp({{10, 2, "1", c.Origem}});
    auto& item = imp.Item();
    item.ProdutoServico->ImpImportacao->AliqII = c.AliqII;
    item.ProdutoServico->ImpIufOrigem->PercRedAliqICMS = c.PercRedICMS;
    imp.cfg->CalcularICMSNFImp = c.CalculaICMS;
    imp.cfg->AliqICMSImportacao = C(c.AliqICMSImportacao);
    imp.cfg->PercDiferimentoImportacao = C(c.Diferimento);
    imp.impostos->CalculaImpostos();
    // These hold for every row, since no row changes price, quantity, rate or freight: 2 × 10 = 20
    // dollars, and with no freight set CIF equals FOB.
    EXPECT_EQ(item.VlrFOBUSD, C("20"));
    EXPECT_EQ(item.VlrCIFUSD, C("20"));
    EXPECT_EQ(item.VlrAduaneiroBRL, C("100"));
    EXPECT_EQ(item.VlrAduaneiroUnitBRL, C("50"));
    EXPECT_DOUBLE_EQ(item.PrecoVenda(), 100);
    EXPECT_DOUBLE_EQ(item.PrecoUnitario, 50);
    // The expected duty is the rate itself because the customs value is 100: 10 % gives 10, which
    // also lifts the IPI base to 110.
    EXPECT_EQ(item.ValorII, MoedaDeReal(c.AliqII));
    EXPECT_DOUBLE_EQ(item.BaseIPI, c.BaseIPI);
    EXPECT_DOUBLE_EQ(item.BaseICMS, c.BaseICMS);
    EXPECT_DOUBLE_EQ(item.ValorICMS, c.ValorICMS);
    EXPECT_EQ(item.ValorICMSDiferido, C(c.Diferido));
    EXPECT_EQ(item.CSTIcms, c.CST);
    EXPECT_EQ(imp.d->ObservacoesFiscais, c.Observacoes);
    // Every import item gets the same codes, whatever the partner's state.
    EXPECT_EQ(item.CSTIPI, "00");
    EXPECT_EQ(item.CSTPIS, "50");
    EXPECT_EQ(item.CSTCOFINS, "50");
    EXPECT_EQ(item.CFOP, "310200");
    EXPECT_DOUBLE_EQ(item.ValorIRR, 0);
  }
}

// On a customs value of 100, the import PIS rate of 2.1 gives 2.1, while its credit uses the
// branch's 1.65. The COFINS credit of 7.6 follows the sale rate set on the product's federal
// taxes.
TEST(CalculoImportacao, CreditsTakeTheBranchRatesAndTheSpecialRegimeNumberIsQuoted) {
  Importacao imp({{10, 2, "1"}});
  auto& federais = *imp.Item().ProdutoServico->ImpostosFederais;
  federais.AliqPisImp = 2.1;
  federais.AliqCofVenda = 7.6;
  imp.d->Filial->AliqPisVenda = C("1.65");
  imp.cfg->TTD_NFImp = " 77 ";
  imp.impostos->CalculaImpostos();
  EXPECT_DOUBLE_EQ(imp.Item().ValorPIS, 2.1);
  EXPECT_DOUBLE_EQ(imp.Item().AliqPISCredito, 1.65);
  EXPECT_DOUBLE_EQ(imp.Item().ValorPISCredito, 1.65);
  EXPECT_DOUBLE_EQ(imp.Item().ValorCOFINSCredito, 7.6);
  EXPECT_DOUBLE_EQ(imp.Item().OutrasTaxasRateado, 2.1);
  // The blanks around 77 are trimmed before the number is quoted.
  EXPECT_EQ(imp.d->ObservacoesFiscais, std::vector<std::string>{"TTD nr. 77"});

  Importacao brancos({{10, 2, "1"}});
  // A number made of blanks counts as none, so no observation is written.
  brancos.cfg->TTD_NFImp = "   ";
  brancos.impostos->CalculaImpostos();
  EXPECT_TRUE(brancos.d->ObservacoesFiscais.empty());
}

TEST(CalculoImportacao, AZeroDivisorFailsNamingTheItem) {
  struct Caso {
    const char* Nome;
    std::function<void(Importacao&)> Prepara;
    const char* Mensagem;
  };
  const Caso casos[] = {
      {"no net weight",
       [](Importacao& i) {
         // Both weights have to be zero, as the divisor is their sum; one item with a weight would
         // keep it above zero.
         i.Item(0).PesoLiquido = i.Item(1).PesoLiquido = Currency();
       },
       "[ITEM: 1] Divisão por zero no cálculo de frete em dólares: soma dos pesos líquidos igual a zero. Chave do "
       "Item: ITEM1. [TCalculoImpostosImportacao.CalculaImpostos]\r\n"
       "[ITEM: 2] Divisão por zero no cálculo de frete em dólares: soma dos pesos líquidos igual a zero. Chave do "
       "Item: ITEM2. [TCalculoImpostosImportacao.CalculaImpostos]\r\n"},
      {"ICMS rate of 100 %",
       [](Importacao& i) {
         i.cfg->CalcularICMSNFImp = true;
         // The base is divided by the complement of the rate, and 100 - 100 leaves zero.
         i.cfg->AliqICMSImportacao = C("100");
         // A key of its own for the second item shows that the message quotes ChaveItem.
         i.Item(1).ChaveItem = "B";
       },
       "[ITEM: 1] Divisão por zero no cálculo de base do ICMS de importação: complemento da alíquota de ICMS de "
       "importação igual a zero. Chave do Item: ITEM1. [TCalculoImpostosImportacao.CalculaImpostos]\r\n"
       "[ITEM: 2] Divisão por zero no cálculo de base do ICMS de importação: complemento da alíquota de ICMS de "
       "importação igual a zero. Chave do Item: B. [TCalculoImpostosImportacao.CalculaImpostos]\r\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nome);
    Importacao imp({{10, 1, "1"}, {10, 1, "1"}});
    c.Prepara(imp);
    try {
      imp.impostos->CalculaImpostos();
      ADD_FAILURE() << "no failure";
    } catch (const platform::Exception& e) {
      // One exception carries the failures of both items, in item order and each closed by a line
      // break, so the first failing item does not stop the second from being checked.
      EXPECT_EQ(e.Message(), c.Mensagem);
    }
    // A failed calculation must not leave the document marked as calculated.
    EXPECT_FALSE(imp.impostos->ImpostosCalculados);
  }
}

}  // namespace
}  // namespace vx::tax::testing
