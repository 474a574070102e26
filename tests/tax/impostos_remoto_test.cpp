// The wire records into the engine's model and the calculated document back: absent
// elements read as zero, the exceptions to the plain copies, and the answer's lists.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/settings/paths.h"
#include "support/test_support.h"
#include "tax/impostos_remoto_conversao.h"
#include "tax/impostos_ws.h"
#include "tax/tax_test_support.h"

namespace vx::tax::testing {
namespace {

// Converts wire records into the engine's document and a calculated document back into an answer,
// then checks which calculator slot a nature kind reaches and how one service object behaves under
// concurrent calls. The item built here feeds the conversion and service tests: the price goes
// into both price fields with quantity 1, and the other fields keep the record's defaults.
// Calculator slots are process-wide, so a test that installs its own calculators has to take them
// out again before it ends.
TImpostosItemDocumentoRemotoIn ItemRemoto(const std::string& pChave, double pPreco) {
  TImpostosItemDocumentoRemotoIn i;
  i.ChaveItem = pChave;
  i.PrecoVenda = i.PrecoUnitarioSemVariacoes = pPreco;
  i.QuantidadeVendida = 1;
  return i;
}

TEST(ImpostosRemoto, RequestValuesReplaceTheEngineDefaults) {
  auto v = std::make_shared<TImpostosValidacao>();
  TImpostosDocumentoRemotoIn remoto;
  // A zero price is refused by the engine's setter, which registers a message, yet the item is
  // still converted and reads as zero.
  remoto.ItemDocumentoList.push_back(ItemRemoto("A", 0));
  // Currency keeps four decimal places, so 1.23456 is rounded to 1.2346, raw 12346.
  remoto.ItemDocumentoList[0].ValorAntiDumping = 1.23456;
  remoto.ItemDocumentoList[0].comissao.FormulaComissao = fcPlano;
  remoto.ItemDocumentoList[0].ProdutoServico.ImpostosMunicipais = std::make_shared<TImpostosMunicipaisRemoto>();
  remoto.Parceiro.Isento = true;
  remoto.Parceiro.CodigoPais = 0;
  auto d = ConverteDocumento(remoto, v);
  // An absent element is zero: no nature kind is a purchase, no flag is false.
  EXPECT_EQ(d->Natureza->TipoNatureza, enums::TEnumTipoNatureza_Compra);
  EXPECT_FALSE(d->Natureza->CalcTribut);
  EXPECT_FALSE(d->EfetuaRateio);
  EXPECT_TRUE(d->Parceiro->ConsumidorFinal);  // from Isento
  // The zero sent for the country has to arrive as zero, without a default taking its place.
  EXPECT_EQ(d->Parceiro->CodigoPais, 0);
  EXPECT_EQ(d->Parceiro->DetalheTipoParceiro, enums::dtpNulo);
  const auto& item = *d->ItemDocumentoList[0];
  EXPECT_DOUBLE_EQ(item.PrecoVenda(), 0);
  EXPECT_EQ(item.ValorAntiDumping, platform::Currency::FromRaw(12346));
  EXPECT_EQ(item.Comissao->FormulaComissao(), fcPlano);
  // Goods ignore a municipal profile; the absent product nature and import profile are empty.
  EXPECT_FALSE(item.EhServico());
  // An absent record becomes an empty object rather than a null pointer, so the fields on the next
  // lines can be read through it.
  EXPECT_TRUE(item.ProdutoServico->NaturezaProduto);
  EXPECT_EQ(item.ProdutoServico->NaturezaProduto->CfopVendaCFDentro, "");
  EXPECT_DOUBLE_EQ(item.ProdutoServico->ImpImportacao->AliqII, 0);
  // The profile holds the same validation object that was passed in, so messages registered
  // through it gather in one place.
  EXPECT_EQ(item.ProdutoServico->ImpIufOrigem->ImpostosValidacao(), v);
  EXPECT_FALSE(item.ProdutoServico->ImpIufOrigem->UF);
  // The setters' refusals are registered, to be dropped when the calculation starts.
  EXPECT_NE(v->GetMensagens(999).find("|TImpostosItemDocumento.SetPrecoVenda|"), std::string::npos);
  // The partner key was left out of the request, and the empty key is refused in the same way as
  // the zero price.
  EXPECT_NE(v->GetMensagens(999).find("|TImpostosParceiro.SetChaveParceiro|"), std::string::npos);
}

TEST(ImpostosRemoto, EveryProductNatureTextReachesTheEngine) {
  auto v = std::make_shared<TImpostosValidacao>();
  TImpostosDocumentoRemotoIn remoto;
  remoto.ItemDocumentoList.push_back(ItemRemoto("A", 1));
  auto natureza = std::make_shared<TImpostosNaturezaProdutoRemoto>();
  const auto& tipo = platform::soap::TypeOf<TImpostosNaturezaProdutoRemoto>();
  // The loop over k below indexes the type's members and the list of texts together, so a change
  // in the number of members must stop the test here.
  ASSERT_EQ(tipo.Members.size(), 28u);
  for (size_t k = 0; k < tipo.Members.size(); ++k)
    tipo.Members[k].Set(natureza.get(), platform::soap::Value::Scalar(std::to_string(101 + k)));
  // Each member was given its own number, 101 to 128 in declaration order, so two texts swapped by
  // the conversion show up as a mismatch.
  remoto.ItemDocumentoList[0].ProdutoServico.NaturezaProduto = natureza;
  auto d = ConverteDocumento(remoto, v);
  const auto& np = *d->ItemDocumentoList[0]->ProdutoServico->NaturezaProduto;
  // The order must follow the wire type's member table, because position k is compared with 101 +
  // k.
  const std::string lidos[] = {
      np.CfopCompraCFDentro,     np.CfopCompraRevDentro,     np.CfopDevVendaCFDentro,  np.CfopDevVendaRevDentro,
      np.CfopDevCompraCFDentro,  np.CfopDevCompraRevDentro,  np.CfopEntradaTransfCFDentro,
      np.CfopEntradaTransfRevDentro, np.CfopConsumoCFDentro, np.CfopConsumoRevDentro, np.CfopSaidaTransfCFDentro,
      np.CfopSaidaTransfRevDentro, np.CfopVendaCFDentro,     np.CfopVendaRevDentro,    np.CfopCompraCFFora,
      np.CfopCompraRevFora,      np.CfopDevVendaCFFora,      np.CfopDevVendaRevFora,   np.CfopDevCompraCFFora,
      np.CfopDevCompraRevFora,   np.CfopEntrTransfCFFora,    np.CfopEntrTransfRevFora, np.CfopConsumoCFFora,
      np.CfopConsumoRevFora,     np.CfopSaidaTranfCFFora,    np.CfopSaidaTranfRevFora, np.CfopVendaCFFora,
      np.CfopVendaRevFora};
  for (size_t k = 0; k < 28; ++k) EXPECT_EQ(lidos[k], std::to_string(101 + k)) << tipo.Members[k].Name;
}

TEST(ImpostosRemoto, TheAnswerKeepsTheListsInOrder) {
  StubNosSlots slots;
  auto impostos = NovaVenda({{10}, {20}});
  auto& d = *impostos->Documento;
  // Only the second item gets notes, so the answer must keep the first item's list empty instead
  // of moving notes between items.
  d.ItemDocumentoList[1]->Observacoes = {"segunda", "terceira"};
  d.ObservacoesFiscais = {"um", "dois"};
  // Raw 12345 is 1.2345 in Currency, and the answer carries it as a double with all four places.
  d.ItemDocumentoList[0]->ValorII = platform::Currency::FromRaw(12345);
  auto resposta = MontaDocumentoRemotoOut(d);
  ASSERT_EQ(resposta->ItemDocumentoList.size(), 2u);
  EXPECT_TRUE(resposta->ItemDocumentoList[0].Observacoes.empty());
  EXPECT_EQ(resposta->ItemDocumentoList[1].Observacoes, (std::vector<std::string>{"segunda", "terceira"}));
  EXPECT_EQ(resposta->ObservacoesFiscais, (std::vector<std::string>{"um", "dois"}));
  EXPECT_DOUBLE_EQ(resposta->ItemDocumentoList[0].ValorII, 1.2345);
  EXPECT_DOUBLE_EQ(resposta->ItemDocumentoList[1].ValorBruto, 20);
  EXPECT_EQ(resposta->ItemDocumentoList[1].ChaveItem, "ITEM2");
}

TEST(ImpostosRemoto, TheNatureKindChoosesTheCalculatorSlot) {
  std::vector<std::string> chamados;
  // The lambdas stand in for both calculators and note which slot was asked. They capture a local
  // vector by reference, so both slots must be reset before this test returns.
  CalculoImpostosVenda().Set([&](TImpostos* s, PImpostosValidacao v) -> std::unique_ptr<TCalculoImpostosClass> {
    chamados.push_back("venda");
    return std::make_unique<TCalculoImpostosStub>(s, std::move(v));
  });
  CalculoImpostosImportacao().Set([&](TImpostos* s, PImpostosValidacao v) -> std::unique_ptr<TCalculoImpostosClass> {
    chamados.push_back("importacao");
    return std::make_unique<TCalculoImpostosStub>(s, std::move(v));
  });
  // Only the import kind leads to the import slot; a purchase is sent to the sale slot just as a
  // sale is.
  for (auto tipo : {enums::TEnumTipoNatureza_Compra, enums::TEnumTipoNatureza_Importacao, enums::TEnumTipoNatureza_Venda}) {
    auto impostos = NovaVenda({{10}});
    impostos->Documento->Natureza->TipoNatureza = tipo;
    impostos->CalculaImpostos();
  }
  CalculoImpostosVenda().Reset();
  CalculoImpostosImportacao().Reset();
  EXPECT_EQ(chamados, (std::vector<std::string>{"venda", "importacao", "venda"}));
}

// The last error is one text for every caller: concurrent calls and reads see whole texts.
TEST(ImpostosRemoto, TheLastErrorIsSharedWithoutTornTexts) {
  StubNosSlots slots;
  // Declared before the service and the threads, so the folder outlives everything that writes
  // logs into it.
  test::TempDir pasta;  // the program folder, where the failures are logged
  core::SetProgramFolderForTesting(pasta.Path());
  TTImpostosWS ws;
  auto falha = std::make_shared<TImpostosDocumentoRemotoIn>();
  falha->ItemDocumentoList.push_back(ItemRemoto("A", 1));
  // A failing call returns null and leaves its text behind. If the call succeeded by mistake, the
  // empty string chosen here would fail the assertion below.
  const std::string erro = ws.CalculaImpostos(nullptr, falha) ? "" : ws.getUltimoErro();
  ASSERT_NE(erro, "");
  // Copied from the failing request and completed with partner key, states and nature, so the two
  // differ only in what makes the call valid.
  auto bom = std::make_shared<TImpostosDocumentoRemotoIn>(*falha);
  bom->Parceiro.ChaveParceiro = "001";
  bom->UFOrigem.SiglaUF = bom->UFDestino.SiglaUF = "SP";
  bom->Natureza.TipoNatureza = enums::TEnumTipoNatureza_Venda;
  ASSERT_TRUE(ws.CalculaImpostos(nullptr, bom));
  // Written by several threads, hence atomic; the expectation itself runs once, after they have
  // all joined.
  std::atomic<bool> inteiro{true};
  std::vector<std::thread> threads;
  // Four threads make 200 calls each. With (k + t) % 2, neighbouring threads start on opposite
  // requests, so failures and successes overlap; t is captured by value because the loop goes on
  // changing it.
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int k = 0; k < 200; ++k) {
        ws.CalculaImpostos(nullptr, (k + t) % 2 ? falha : bom);
        // The text may come from another thread's call, so either outcome is accepted: empty or
        // the complete error. Any other text would be a mixture.
        const std::string lido = ws.getUltimoErro();
        if (lido != "" && lido != erro) inteiro = false;
      }
    });
  for (auto& t : threads) t.join();
  // Reset only after the joins, since the calls log into this folder while they run.
  core::SetProgramFolderForTesting("");
  EXPECT_TRUE(inteiro);
}

}  // namespace
}  // namespace vx::tax::testing
