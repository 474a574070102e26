// The checks of a tax calculation and the exact texts they leave: one collector, errors
// joined in arrival order, item messages identified by "[ITEM: n]".
#include <gtest/gtest.h>

#include "support/test_support.h"
#include "core/vexoll_exception.h"
#include "tax/tax_test_support.h"

namespace vx::tax::testing {
namespace {

// Runs the calculation and hands back the text of the TVexollException it raises. A run that
// raises nothing gives "(no error)", which the classification table below compares against for the
// codes that fit.
std::string FalhaDe(TImpostos& pImpostos) {
  return test::ErrorOf<core::TVexollException>([&] { pImpostos.CalculaImpostos(); });
}

// Each row spoils one aspect of a fresh two-item sale and compares the complete text, so a
// missing, extra or reordered message fails the row. The line in the middle of a text comes from
// the part that found the problem, and the "Houve erro" line after it from the document level that
// asked for the check.
TEST(Validacao, FailingChecksEndTheCalculationWithTheirJoinedTexts) {
  StubNosSlots slots;
  struct Caso {
    const char* Nome;
    // A plain function pointer, so the lambdas in the rows can capture nothing. What a row needs
    // must be reached through the TImpostos it receives.
    void (*Prepara)(TImpostos&);
    const char* Esperado;
  } casos[] = {
      {"chave do parceiro vazia",
       [](TImpostos& i) { i.Documento->Parceiro = std::make_shared<TImpostosParceiro>(i.ImpostosValidacao); },
       "É obrigatório informar a chave do Parceiro |TImpostosParceiro.Valida|.\r\n"
       "Houve erro na validação do Parceiro |FDocumento.Parceiro.Valida|.\r\n"},
      {"servico sem impostos municipais",
       [](TImpostos& i) {
         // The service gets its state and federal taxes but no ImpostosMunicipais, so the expected
         // text can name that group alone. It replaces the product of the second item after
         // NovaVenda has built a complete document.
         auto servico = std::make_shared<TImpostosServico>(i.ImpostosValidacao);
         servico->ImpIufOrigem = std::make_shared<TImpostosEstaduais>(i.ImpostosValidacao);
         servico->ImpIufDestino = std::make_shared<TImpostosEstaduais>(i.ImpostosValidacao);
         servico->ImpostosFederais = std::make_shared<TImpostosFederais>();
         i.Documento->ItemDocumentoList[1]->ProdutoServico = servico;
       },
       "É obrigatório informar os Impostos Municipais |TImpostosServico.Valida|.\r\n"
       "Houve erro na validação do Documento |FDocumento.Valida|.\r\n"},
      {"natureza nao informada e sigla vazia",
       [](TImpostos& i) {
         // Two separate parts fail here, the nature and a destination state without an
         // abbreviation. Both pairs of messages are expected, nature first, which shows that one
         // failed check does not stop the ones after it.
         i.Documento->Natureza->TipoNatureza = enums::TEnumTipoNatureza_NaoInformado;
         i.Documento->UFDestino = std::make_shared<TImpostosUF>(i.ImpostosValidacao);
       },
       "É obrigatório informar o Tipo da Natureza |TImpostosNatureza.Valida|.\r\n"
       "Houve erro na validação da Natureza |FDocumento.Natureza.Valida|.\r\n"
       "É obrigatório informar uma sigla para o Estado |TImpostosUF.Valida|.\r\n"
       "Houve erro na validação do Estado de Destino |FDocumento.UFDestino.Valida|.\r\n"},
      {"transferencia sem filial de destino",
       [](TImpostos& i) { i.Documento->Natureza->TipoNatureza = enums::TEnumTipoNatureza_SaidaViaTransferencia; },
       "É obrigatório informar a Filial de Destino do Documento para Saída via Transferência "
       "|TImpostosDocumento.Valida|.\r\n"
       "Houve erro na validação do Documento |FDocumento.Valida|.\r\n"},
      {"desconto em documento so de promocao",
       [](TImpostos& i) {
         // All items must be in promotion for the discount to be refused, so both are marked. The
         // message comes from RateiaDescontoAcrescimo, a step of the calculation and not one of
         // the Valida checks, yet it reaches the caller through the same exception.
         for (auto& item : i.Documento->ItemDocumentoList) item->Promocao = true;
         i.Documento->DescAcres = -1;
       },
       "Não é permitido desconto para documento exclusivamente em promoção. "
       "|TCalculoImpostosClass.RateiaDescontoAcrescimo|.\r\n"},
      {"CEST ausente com ST",
       [](TImpostos& i) {
         // The CEST check is switched on by this setting. Only the item at index 1 gets CST "060",
         // and the message calls it item 2: the numbers in the texts count from one.
         i.Configuracoes->ValidaCEST = true;
         i.Documento->ItemDocumentoList[1]->CSTIcms = "060";
       },
       "[ITEM: 2] É obrigatório informar o CEST quando houver operação com ICMS-ST |TImpostos.ValidaCEST|.\r\n"},
      {"enquadramento do IPI",
       [](TImpostos& i) {
         // Code 300 lies one below the permitted 301 to 399, so the first item fails. The second
         // has blanks around its CST "50" and code 999 and must leave no message, so the padding
         // alone does not make an item fail.
         i.Configuracoes->ValidaCodEnquadramentoIPI = true;
         auto& itens = i.Documento->ItemDocumentoList;
         itens[0]->CSTIPI = "02";
         itens[0]->CodEnquadramentoIPI = 300;
         itens[1]->CSTIPI = " 50 ";
         itens[1]->CodEnquadramentoIPI = 999;
       },
       "[ITEM: 1] Código de Enquadramento do IPI incompatível com CST de Isenção (CST = 02, 52 / Cód. Enq. = 300. "
       "Faixa permitida: 301 a 399). [TImpostos.ValidaCodEnquadramentoIPI]\r\n"},
  };
  // A new sale is built for every row because Prepara changes the document in place, and a shared
  // one would carry the fault of one row into the next.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nome);
    auto impostos = NovaVenda({{10}, {20}});
    c.Prepara(*impostos);
    EXPECT_EQ(FalhaDe(*impostos), c.Esperado);
    EXPECT_FALSE(impostos->ImpostosCalculados);
  }
}

// Checks single pairs of CST and code, many of them close to a limit: "02" accepts 301 here while
// the table above refuses 300. An empty CST is reported as not informed, whatever the code.
TEST(Validacao, IPIClassificationRanges) {
  StubNosSlots slots;
  struct {
    const char* Cst;
    int Codigo;
    const char* Inicio;  // "" when the code fits
  } casos[] = {
      {"50", 999, ""},
      {"99", 605, ""},
      {"02", 301, ""},
      {"54", 99, ""},
      {"05", 101, ""},
      {"", 999, "CST de IPI não informado."},
      {"04", 0, "Código de Enquadramento do IPI incompatível com CST de Imunidade (CST = 04, 54 / Cód. Enq. = 0. "},
      {"55", 200, "Código de Enquadramento do IPI incompatível com CST de Suspensão (CST = 05, 55 / Cód. Enq. = 200. "},
      {"00", 609, "Código de Enquadramento incompatível com CST (CST = 00, 50, 01, 51, 03, 53, 49, 99 / Cód. Enq. = 609. "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.Cst) + "/" + std::to_string(c.Codigo));
    auto impostos = NovaVenda({{10}});
    impostos->Configuracoes->ValidaCodEnquadramentoIPI = true;
    impostos->Documento->ItemDocumentoList[0]->CSTIPI = c.Cst;
    impostos->Documento->ItemDocumentoList[0]->CodEnquadramentoIPI = c.Codigo;
    const std::string falha = FalhaDe(*impostos);
    // A backward search from position 0 can match only at the very start, so this tests a prefix.
    // What follows the prefix is printed on failure but not compared.
    if (*c.Inicio)
      EXPECT_EQ(falha.rfind(std::string("[ITEM: 1] ") + c.Inicio, 0), 0u) << falha;
    else
      EXPECT_EQ(falha, "(no error)");
  }
}

// The setters throw nothing on a bad value: they leave a message in the collector the objects
// share and keep what they had. The expected text lists the messages in the order of the calls,
// which therefore must not be rearranged without changing it.
TEST(Validacao, RejectedInputsKeepTheirValueAndLeaveAMessage) {
  auto validacao = std::make_shared<TImpostosValidacao>();
  TImpostosItemDocumento item(validacao);
  item.SetPrecoVenda(12.5);
  // Zero is refused, so the 12.5 set just before must still be the price when it is read below.
  item.SetPrecoVenda(0);
  item.SetQuantidadeVendida(-1);
  item.SetPrecoUnitarioSemVariacoes(0);
  TImpostosParceiro parceiro(validacao);
  // A key made only of blanks counts as empty.
  parceiro.SetChaveParceiro("  ");
  TImpostosUF uf(validacao);
  uf.SetSiglaUF("");
  TImpostosConfiguracoes configuracoes(validacao);
  configuracoes.SetChaveParceiroVendaAoConsumidor("");
  // A debug message does not show up in the joined text, which is why "não fica" is absent from
  // the expectation.
  validacao->RegistraMsg(core::tpDebug, "", "não fica");
  EXPECT_DOUBLE_EQ(item.PrecoVenda(), 12.5);
  EXPECT_EQ(validacao->GetMensagens(999),
            "É obrigatório informar o Preço de Venda. |TImpostosItemDocumento.SetPrecoVenda|.\r\n"
            "É obrigatório informar a Quantidade Vendida. |TImpostosItemDocumento.SetQuantidadeVendida|.\r\n"
            "É obrigatório informar o Preço Unitário sem Variações. "
            "|TImpostosItemDocumento.SetPrecoUnitarioSemVariacoes|.\r\n"
            "É obrigatório informar a chave do Parceiro |TImpostosParceiro.SetChaveParceiro|.\r\n"
            "É obrigatório informar uma sigla para o Estado |TImpostosUF.SetSiglaUF|.\r\n"
            "É obrigatório informar a Chave de Venda ao Consumidor "
            "|TImpostosConfiguracoes.SetChaveParceiroVendaAoConsumidor|.\r\n");
  // Without a collector the state takes any abbreviation, and guarded operations refuse.
  TImpostosUF semColetor;
  semColetor.SetSiglaUF("");
  EXPECT_TRUE(semColetor.Valida());
  EXPECT_EQ(test::ErrorOf([] { TImpostosParceiro().Valida(); }),
            "TImpostosParceiro.Valida - FImpostosValidacao nulo. Condição inválida para cálculo de impostos. "
            "Contate o suporte.");
  // The document is filled in while sender and collector are null, and the text names the
  // collector as the reason for refusing.
  TCalculoImpostosStub calculo(nullptr, nullptr);
  calculo.Documento = std::make_shared<TImpostosDocumento>();
  EXPECT_EQ(test::ErrorOf([&] { calculo.Valida(); }),
            "TCalculoImpostosClass.Valida - FImpostosValidacao nulo. Condição inválida para cálculo de impostos. "
            "Contate o suporte.");
}

// Refusing the zero price leaves a message, but the item keeps the 10 given by NovaVenda and the
// document is still valid. The calculation must discard that earlier message and succeed instead
// of raising it.
TEST(Validacao, ConversionMessagesAreDroppedAndOnlyTheChecksDecide) {
  StubNosSlots slots;
  auto impostos = NovaVenda({{10}, {20}});
  impostos->Documento->ItemDocumentoList[0]->SetPrecoVenda(0);
  // Proves that there was a message to drop; without it the last expectation could pass for
  // nothing.
  ASSERT_TRUE(impostos->ImpostosValidacao->TemMensagens());
  impostos->CalculaImpostos();
  EXPECT_TRUE(impostos->ImpostosCalculados);
  EXPECT_FALSE(impostos->ImpostosValidacao->TemMensagens());
}

// An empty item list ends the calculation quietly, before the partner is looked at. With no
// exception raised, the caller can tell from ImpostosCalculados that nothing was calculated.
TEST(Validacao, ADocumentWithoutItemsIsNotCalculated) {
  auto impostos = NovaVenda({});
  impostos->Documento->Parceiro = nullptr;  // not even checked
  EXPECT_NO_THROW(impostos->CalculaImpostos());
  EXPECT_FALSE(impostos->ImpostosCalculados);
}

TEST(Validacao, TheDestinationStateDefaultsToTheOriginAndEmptySlotsFail) {
  {
    StubNosSlots slots;
    auto impostos = NovaVenda({{10}});
    impostos->CalculaImpostos();
    EXPECT_EQ(impostos->Documento->UFDestino, impostos->Documento->UFOrigem);
  }
  // Other tests of the program leave their calculators in the slots: empty them for this
  // check, and give them back afterwards.
  const TFabricaCalculoImpostos venda = CalculoImpostosVenda().Get();
  const TFabricaCalculoImpostos importacao = CalculoImpostosImportacao().Get();
  CalculoImpostosVenda().Reset();
  CalculoImpostosImportacao().Reset();
  auto impostos = NovaVenda({{10}});
  EXPECT_EQ(FalhaDe(*impostos), "Cálculo de impostos de venda não disponível.");
  // The same document is used again with only its nature changed, which is enough to make the
  // calculation look in the import slot instead of the sale slot.
  impostos->Documento->Natureza->TipoNatureza = enums::TEnumTipoNatureza_Importacao;
  EXPECT_EQ(FalhaDe(*impostos), "Cálculo de impostos de importação não disponível.");
  // EXPECT records a failure and goes on, so a wrong text above still reaches these lines. An
  // ASSERT in its place would leave the test early and the slots empty for later tests.
  CalculoImpostosVenda().Set(venda);
  CalculoImpostosImportacao().Set(importacao);
}

TEST(Validacao, ItemDerivedValues) {
  auto validacao = std::make_shared<TImpostosValidacao>();
  TImpostosItemDocumento item(validacao);
  item.SetPrecoVenda(9.90);
  item.SetQuantidadeVendida(3);
  item.SetPrecoUnitarioSemVariacoes(3.333);
  // The discount is derived as price less quantity times unit price, rounded to cents: 9.90 - 3 x
  // 3.333 = -0.099, which gives -0.10.
  EXPECT_NEAR(item.getDescontoItem(), -0.10, 1e-9);
  // A discount set on the item takes precedence over the derived one.
  item.DescontoItem = -0.5;
  EXPECT_DOUBLE_EQ(item.getDescontoItem(), -0.5);
  // Having "Entrega" in the name is not enough: tfDepositoEntrega is not a delivery for EhEntrega,
  // while tfEntregaFutura is.
  item.TipoEntrega = enums::tfDepositoEntrega;
  EXPECT_FALSE(item.EhEntrega());
  item.TipoEntrega = enums::tfEntregaFutura;
  EXPECT_TRUE(item.EhEntrega());
}

// Calls the document's own totalling methods directly, so no calculator is needed in the slots.
// The negative PIS base is skipped and not netted: -5 and 7 give 7, not 2.
TEST(Validacao, OnlyPositiveItemValuesEnterTheTaxTotals) {
  auto impostos = NovaVenda({{10}, {20}, {30, false, false, true}});
  auto& d = *impostos->Documento;
  d.ItemDocumentoList[0]->BasePIS = -5;
  d.ItemDocumentoList[1]->BasePIS = 7;
  d.ItemDocumentoList[0]->ValorICMS = 1.5;
  d.ItemDocumentoList[2]->ValorICMS = 9;  // a service's ICMS is not a goods total
  d.ItemDocumentoList[2]->ValorISS = 0.6;
  d.AtualizaImpostosItens();
  EXPECT_DOUBLE_EQ(d.BasePIS, 7);
  EXPECT_DOUBLE_EQ(d.ValorICMS, 1.5);
  EXPECT_DOUBLE_EQ(d.ValorISS, 0.6);
  // The two totals of 30 come from different items: the products add 10 + 20, the service brings
  // 30 alone.
  d.AtualizaTotalItens();
  EXPECT_DOUBLE_EQ(d.ValorItensProdutos, 30);
  EXPECT_DOUBLE_EQ(d.ValorItensServicos, 30);
}

}  // namespace
}  // namespace vx::tax::testing
