/*
 * Exercises budgets, their items, payments and change records, mostly on objects built in memory,
 * and reads and writes items as JSON. An item takes its budget at construction but enters the
 * totals only once added to Itens, which the Item function below does. Several checks turn on
 * ownership: shared_ptr counts and resets show which links survive the budget, a clone or its
 * source. Expected failures are core::TVexollException, and where the exact message matters the
 * test catches it and compares the text. JSON items are read with or without a budget, and nested
 * items need one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/vexoll_exception.h"
#include "domain/docemitido.h"
#include "domain/docemitido_item.h"
#include "domain/orcamento.h"
#include "domain/tarefas.h"
#include "dominio_test_util.h"
#include "domain/precos.h"
#include "domain/produtos.h"
#include "domain/usuarios.h"

namespace vx::domain {
namespace {

using namespace enums;

Currency M(const char* pTexto) { return Currency::Parse(pTexto); }

// Builds an item on the given budget and adds it to the budget's list, since the totals are taken
// from that list. The apportioned value is fixed at 1.00 per item, so a total made from it gives
// the number of items counted, while pDescAcresc carries the signed discount or surcharge of the
// item itself.
std::shared_ptr<TOrcamentoItem> Item(const std::shared_ptr<TOrcamento>& pOrc, const char* pDescAcresc,
                                     const char* pTotal, TEnumSituacaoItemOrc pSit = soEmAberto,
                                     TEnumPromocaoItemOrc pPromo = poNaoPromocional) {
  auto i = std::make_shared<TOrcamentoItem>(pOrc, true, true);
  i->SetDescAcresc(M(pDescAcresc));
  i->SetvTotal(M(pTotal));
  i->SetVlrDescAcrescRateado(M("1.00"));
  i->SetSituacaoItemOrcamento(pSit);
  i->SetPromocao(pPromo);
  pOrc->Itens()->Add(i);
  return i;
}

// The four items are live, live, live on offer and cancelled. Discounts are -5.00 and -2.00, so
// the offer item counts there, while the -9.00 of the cancelled one does not. The live total is
// 10.00 + 20.00 + 40.00 = 70.00; without the offer it is 30.00, and with the cancelled item's
// 80.00 added back, 110.00.
TEST(OrcamentoTest, TotalsFilterLiveAndNonOfferItemsAndVanishWhenCancelled) {
  auto o = std::make_shared<TOrcamento>();
  Item(o, "-5.00", "10.00");
  Item(o, "3.00", "20.00");
  Item(o, "-2.00", "40.00", soEmAberto, poQualquer);
  Item(o, "-9.00", "80.00", soCancelado);
  EXPECT_EQ(o->ValorAcrescimoProduto(), M("3.00"));
  EXPECT_EQ(o->ValorDescontoProduto(), M("-7.00"));
  // The items' own values would net to -4.00 (-5.00 + 3.00 - 2.00). The 3.00 expected here matches
  // the apportioned 1.00 of the three live items instead.
  EXPECT_EQ(o->ValorDescAcrescProduto(), M("3.00"));
  EXPECT_EQ(o->ValorTotalProduto(), M("70.00"));
  EXPECT_EQ(o->TotalProdutoSemPromocao(), M("30.00"));
  EXPECT_EQ(o->TotalProdutoSemPromocaoComCancelados(), M("110.00"));
  // Cancelling the budget itself brings even the total that includes cancelled items to zero.
  o->SetSituacaoOrc(TEnumSituacaoOrc_Cancelado);
  EXPECT_EQ(o->ValorTotalProduto(), Currency());
  EXPECT_EQ(o->TotalProdutoSemPromocaoComCancelados(), Currency());
}

TEST(OrcamentoTest, SignedDiscountOrSurchargeOfTheWholeBudget) {
  struct Caso {
    const char* Valor;
    const char* Desconto;
    const char* Acrescimo;
  };
  // One signed field feeds both getters: -12.34 reads as a discount of 12.34, without the sign,
  // and a surcharge of 0. The side that does not apply is zero, never negative.
  for (const Caso& c : {Caso{"-12.34", "12.34", "0"}, Caso{"1.00", "0", "1.00"}, Caso{"0", "0", "0"}}) {
    TOrcamento o;
    o.SetValorDescAcresc(M(c.Valor));
    EXPECT_EQ(o.ValorDesconto(), M(c.Desconto)) << c.Valor;
    EXPECT_EQ(o.ValorAcrescimo(), M(c.Acrescimo)) << c.Valor;
  }
}

// Order numbers are filled with zeros to eight characters, but an empty NumeroPedido stays empty
// while NumeroPedidoPaf still gives eight zeros. Once a DAV number is set, NumeroPedidoPaf follows
// it instead of the order number 123. The letters of "ABC1234567890" are lost: NumeroDAV fills the
// ten digits up to thirteen with zeros.
TEST(OrcamentoTest, PaddedNumbersAndIdentification) {
  TOrcamento o;
  EXPECT_EQ(o.NumeroPedido(), "");
  EXPECT_EQ(o.NumeroPedidoPaf(), "00000000");
  o.SetNumeroPedido("123");
  EXPECT_EQ(o.NumeroPedido(), "00000123");
  o.SetNumeroDAV("ABC1234567890");
  EXPECT_EQ(o.NumeroPedidoPaf(), "1234567890");
  EXPECT_EQ(o.NumeroDAV(), "0001234567890");
  TOrcamento e;
  // With the external number alone only its own part appears; the order number, once set, goes in
  // front with " - " between them.
  e.SetNumeroPedidoRE("77");
  EXPECT_EQ(e.CodigoIdentificacaoDoPedido(), "Código Externo: 00000077");
  e.SetNumeroPedido("5");
  EXPECT_EQ(e.CodigoIdentificacaoDoPedido(), "Código: 00000005 - Código Externo: 00000077");
}

// The text is checked as an integer but stored as it came, leading blank included. A refused value
// throws before the field changes, so " 42" is still there afterwards, and an empty text is
// accepted and clears the field.
TEST(OrcamentoTest, SeqNSUAcceptsOnlyIntegerTexts) {
  TOrcamento o;
  o.SetSeqNSU(" 42");
  EXPECT_EQ(o.SeqNSU(), " 42");
  try {
    o.SetSeqNSU("12a");
    FAIL() << "no exception";
  } catch (const core::TVexollException& e) {
    EXPECT_STREQ(e.what(), "Valor atribuído a SeqNSU ('12a') não é um inteiro válido.");
  }
  EXPECT_EQ(o.SeqNSU(), " 42");
  o.SetSeqNSU("");
  EXPECT_EQ(o.SeqNSU(), "");
}

// The budget shares these addresses. Replacing a by b must drop the first link, and the end of the
// inner block must drop both links to b; a use_count of 1 then means that only the local pointer
// is left.
TEST(OrcamentoTest, BorrowedAddressesOutliveTheBudget) {
  auto a = std::make_shared<TEndereco>();
  auto b = std::make_shared<TEndereco>();
  {
    auto o = std::make_shared<TOrcamento>();
    o->SetObjEnderecoCobranca(a);
    o->SetObjEnderecoCobranca(b);
    o->SetObjEnderecoEntrega(b);
    EXPECT_FALSE(o->DestruirObjetoEnderecoCobranca());
  }
  EXPECT_EQ(a.use_count(), 1);
  EXPECT_EQ(b.use_count(), 1);
}

TEST(OrcamentoItemTest, ComputedValues) {
  TOrcamentoItem i;
  i.SetDescAcresc(M("-10.00"));
  EXPECT_EQ(i.vDesconto(), M("10.00"));
  EXPECT_EQ(i.vAcrescimo(), Currency());
  i.SetDescAcresc(M("2.50"));
  EXPECT_EQ(i.vAcrescimo(), M("2.50"));
  // With the quantity still zero the unit price is zero instead of a division by zero. With
  // quantity 3, 10.00 / 3 keeps four decimals: 3.3333.
  i.SetvTotalSemDesc(M("10.00"));
  EXPECT_EQ(i.vUnitarioSemDesc(), Currency());
  i.SetQtdItem(M("3"));
  EXPECT_EQ(i.vUnitarioSemDesc(), M("3.3333"));
  // The reduction is taken from the size of the total, not its sign: 12.50% of -200.00 gives
  // 25.00.
  i.SetvTotal(M("-200.00"));
  i.SetAliquotaReducaoISS(M("12.50"));
  EXPECT_EQ(i.ValorReducaoBaseISS(), M("25.00"));
  // vTotal is rounded to two decimals, and the half cent goes up: 10.005 reads 10.01.
  i.SetvTotal(M("10.005"));
  EXPECT_EQ(i.vTotal(), M("10.01"));
  EXPECT_EQ(TOrcamentoItemHelper::VlrRateado(2, M("5"), Currency(), M("1"), M("1")), Currency());
}

// Splits 3 units worth 10.00 into 1 and 2. The first part gets 10.00 / 3 = 3.33 and the second
// 6.67, so no cent is lost. The second call is given the first part as its second argument.
TEST(OrcamentoItemTest, SplittingApportionsAndTheTwoPartsAddUp) {
  auto o = std::make_shared<TOrcamento>();
  auto i = std::make_shared<TOrcamentoItem>(o, true, true);
  i->SetQtdItem(M("3"));
  i->SetvTotal(M("10.00"));
  i->SetCOOVenda("123");
  auto ecf = i->ECFVenda();
  auto primeira = i->Clone(M("1"), nullptr, soVendido);
  auto segunda = i->Clone(M("2"), primeira.get(), soEmAberto);
  EXPECT_EQ(primeira->vTotal(), M("3.33"));
  EXPECT_EQ(segunda->vTotal(), M("6.67"));
  // The situation passed to Clone decides what follows the part: the sold one counts as delivered
  // and keeps the sale's COO and ECF, the open one starts with neither a COO nor a delivered
  // quantity.
  EXPECT_EQ(primeira->QtdEntregue(), M("1"));
  EXPECT_EQ(primeira->COOVenda(), "123");
  EXPECT_EQ(primeira->ECFVenda(), ecf);
  EXPECT_EQ(segunda->COOVenda(), "");
  EXPECT_EQ(segunda->QtdEntregue(), Currency());
  // A quantity of zero means the whole item, so the clone keeps all 3 units.
  EXPECT_EQ(i->Clone(Currency(), nullptr, soEmAberto)->QtdItem(), M("3"));
  EXPECT_EQ(primeira->Orcamento(), o);
  EXPECT_FALSE(primeira->DestruirObjetos());
}

// Source and clone point to the same product, so destroying either must not take it from the
// other. First the clone goes and the source keeps its link; then the source and the local pointer
// go, which leaves the second clone's link to keep the product alive.
TEST(OrcamentoItemTest, ACloneKeepsSharedLinksAliveAndDestroyingItLeavesTheSourcesLinks) {
  auto o = std::make_shared<TOrcamento>();
  auto i = std::make_shared<TOrcamentoItem>(o, true, true);
  auto produto = i->ProdutoServico();
  auto clone = i->Clone(M("1"), nullptr, soEmAberto);
  EXPECT_EQ(clone->ProdutoServico(), produto);
  clone.reset();
  EXPECT_EQ(i->ProdutoServico(), produto);
  auto c2 = i->Clone(M("1"), nullptr, soEmAberto);
  i.reset();
  produto.reset();
  EXPECT_TRUE(c2->ProdutoServico());
}

// An item without a budget can exist, but asking for the budget or cloning throws, and so does
// building an item on a document that is not a budget. The two true flags make the linked items;
// the linked one has no Origem of its own, which stops the chain after one level.
TEST(OrcamentoItemTest, BudgetLinksAndLinkedItems) {
  TOrcamentoItem sem;
  try {
    (void)sem.Orcamento();
    FAIL() << "no exception";
  } catch (const core::TVexollException& e) {
    EXPECT_STREQ(e.what(), "Atributo FOrcamento não definido.");
  }
  EXPECT_THROW((void)sem.Clone(M("1"), nullptr, soEmAberto), core::TVexollException);
  EXPECT_THROW(TOrcamentoItem(std::make_shared<TDocEmitido>()), core::TVexollException);
  EXPECT_FALSE(sem.Origem());
  EXPECT_FALSE(sem.ServicoVinculado());
  TOrcamentoItem com(nullptr, true, true);
  ASSERT_TRUE(com.Origem());
  // The linked item's private budget lives as long as the link.
  EXPECT_TRUE(com.Origem()->Orcamento());
  EXPECT_FALSE(com.Origem()->Origem());
  EXPECT_THROW(com.SetOrigem(std::make_shared<TOrcamentoItem>()), core::TVexollException);
  auto venda = com.ItemVenda();
  EXPECT_TRUE(venda->DocEmitido());
}

// A payment is open through either of two fields. The Boleto receipt type alone does not open it,
// but the three telesales types do, and with that field back to undefined BoletoAPrazo does.
TEST(OrcamentoPagamentoTest, OpenPaymentsAndBudgetChecks) {
  TOrcamentoPagamento p;
  p.SetTipoDeRecebimento(TEnumRecebimentoOrc_Boleto);
  EXPECT_FALSE(p.PagamentoEmAberto());
  for (auto t : {TEnumOrcamentoTipoPagamento_Boleto, TEnumOrcamentoTipoPagamento_ContaCorrente,
                 TEnumOrcamentoTipoPagamento_ParcelaEmAberto}) {
    p.SetTipoDePagamentoTelevendas(t);
    EXPECT_TRUE(p.PagamentoEmAberto());
  }
  p.SetTipoDePagamentoTelevendas(TEnumOrcamentoTipoPagamento_NaoDefinido);
  p.SetTipoDeRecebimento(TEnumRecebimentoOrc_BoletoAPrazo);
  EXPECT_TRUE(p.PagamentoEmAberto());

  auto o = std::make_shared<TOrcamento>();
  o->SetSituacaoEcommerce(static_cast<TEnumSituacaoEcommerce>(2));
  // The log copies the situation when it is built, so the later change of the budget to 3 does not
  // reach it.
  TLogStatusEcommerce log(o);
  o->SetSituacaoEcommerce(static_cast<TEnumSituacaoEcommerce>(3));
  EXPECT_EQ(log.SituacaoEcommerce(), static_cast<TEnumSituacaoEcommerce>(2));
  EXPECT_EQ(TLogStatusEcommerce().SituacaoEcommerce(), TEnumSituacaoEcommerce_Nulo);
  TOrcamentoAlteracao alt;
  EXPECT_TRUE(alt.ProdutoServico());
  EXPECT_TRUE(alt.Usuario());
  try {
    TOrcamentoAlteracao ruim(std::make_shared<TDocEmitido>());
    FAIL() << "no exception";
  } catch (const core::TVexollException& e) {
    EXPECT_STREQ(e.what(), "TOrcamentoAlteracao.Create - Classe Inválida esperado TOrcamento");
  }
  EXPECT_THROW(TLogStatusEcommerce(std::make_shared<TDocEmitido>()), core::TVexollException);
}

// The key is the four parts joined as given, the last number unpadded: 001 + D + 00000042 + 3. An
// empty first part gives an empty key rather than a partial one.
TEST(OrcamentoItemHelperTest, KeyOfAnItem) {
  EXPECT_EQ(TOrcamentoItemHelper::MontaChave("001", "D", "00000042", 3), "001D000000423");
  EXPECT_EQ(TOrcamentoItemHelper::MontaChave("", "D", "00000042", 3), "");
}

TEST(OrcamentoItemHelperTest, StockPostingTakesTheQuantityOutAtTheUnitPrice) {
  struct Caso {
    const char* Qtd;
    const char* Unitario;
    double Quantidade;
    double Valor;
  };
  // Quantity and value are both negated, and the value is the unit price, not the line total: 2 at
  // 5.50 posts -5.5 and not -11. These amounts are exact as doubles, so EXPECT_EQ is enough, and a
  // negative zero also compares equal to 0.
  for (const Caso& c : {Caso{"2", "5.50", -2, -5.5}, Caso{"0.5", "10.00", -0.5, -10}, Caso{"0", "0", 0, 0}}) {
    TOrcamentoItem i;
    // The posting takes its Filial from the first three characters of this key, "001". The user's
    // "002" is kept apart, and the lot's "7" is filled up to "007".
    i.SetChave("001D000000423");
    i.SetQtdItem(M(c.Qtd));
    i.SetvUnitario(M(c.Unitario));
    i.Usuario()->SetFilial("002");
    i.ProdutoServico()->SetCodmat("M1");
    i.Estoque()->SetCodigo(4);
    i.Lote()->SetFilial("7");
    auto l = TOrcamentoItemHelper::toLancamentoDeEstoque(&i);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Quantidade(), c.Quantidade);
    EXPECT_EQ(l->QuantidadeCustoMedio(), c.Quantidade);
    EXPECT_EQ(l->Valor(), c.Valor);
    EXPECT_EQ(l->Filial(), "001");
    EXPECT_EQ(l->Documento(), "IMPORTACAO");
    EXPECT_EQ(l->Exportar(), "T");
    EXPECT_EQ(l->Situacao(), TEnumSituacaoLancamento_Normal);
    EXPECT_EQ(l->Tipo(), TEnumTipoLancamento_Inicial);
    EXPECT_EQ(l->FilialDoUsuario(), "002");
    EXPECT_EQ(l->CodigoProduto(), "M1");
    EXPECT_EQ(l->Estoque()->Codigo(), 4);
    EXPECT_EQ(l->Lote()->Filial(), "007");
    EXPECT_EQ(l->DataStr().size(), 10u);
  }
  EXPECT_FALSE(TOrcamentoItemHelper::toLancamentoDeEstoque(nullptr));
}

TEST(OrcamentoItemJsonTest, ValuesTravelUnderTheirNames) {
  auto i = TOrcamentoItemHelper::fromJSON(test::Json(R"({"PercICMS":18,"MVAVenda":40,"QtdItem":3,"vTotal":10})").get());
  ASSERT_TRUE(i);
  EXPECT_EQ(i->PercICMS(), M("18"));
  EXPECT_EQ(i->MVAVenda(), M("40"));
  const std::string j = test::Texto(TOrcamentoItemHelper::toJSON(i));
  EXPECT_NE(j.find(R"("PercICMS":18)"), std::string::npos) << j;
  EXPECT_NE(j.find(R"("MVAVenda":40)"), std::string::npos) << j;
  // Without "CasasDecimaisValor" the item apportions with 0 decimals, and without
  // "DestruirObjetos" it owns none of its links.
  EXPECT_EQ(i->CasasDecimaisValor(), 0);
  EXPECT_FALSE(i->DestruirObjetos());
  auto o = std::make_shared<TOrcamento>();
  // 10 / 3 rounded to 0 decimals gives 3, where the item built directly in the splitting test gave
  // 3.33.
  auto doOrc = TOrcamentoItemHelper::fromJSON(test::Json(R"({"QtdItem":3,"vTotal":10})").get(), o);
  EXPECT_EQ(doOrc->Clone(M("1"), nullptr, soEmAberto)->vTotal(), M("3"));
}

// Nested items carry no budget in the JSON, so the reader hands them the one it was given. Without
// it, the same text cannot be read and throws.
TEST(OrcamentoItemJsonTest, NestedItemsTakeTheBudgetOfTheItemBeingRead) {
  auto j = test::Json(R"({"NumeroItem":1,"Origem":{"NumeroItem":7},"ServicoVinculado":{"NumeroItem":8}})");
  auto o = std::make_shared<TOrcamento>();
  auto i = TOrcamentoItemHelper::fromJSON(j.get(), o);
  ASSERT_TRUE(i);
  EXPECT_EQ(i->Origem()->NumeroItem(), 7);
  EXPECT_EQ(i->Origem()->Orcamento(), o);
  EXPECT_EQ(i->ServicoVinculado()->NumeroItem(), 8);
  try {
    (void)TOrcamentoItemHelper::fromJSON(j.get());
    FAIL() << "no exception";
  } catch (const core::TVexollException& e) {
    EXPECT_STREQ(e.what(), "Atributo FOrcamento não definido.");
  }
}

// The ordinary links are written as objects even when nothing was filled in, while the two linked
// items are left out. The quotes in the searched names keep a longer member name from matching.
TEST(OrcamentoItemJsonTest, FreshItemWritesItsLinksButNoEmptyLinkedItems) {
  auto o = std::make_shared<TOrcamento>();
  TOrcamentoItem i(o, true, true);
  auto j = TOrcamentoItemHelper::toJSON(i);
  for (const char* m : {"ProdutoServico", "Usuario", "Fornecedor", "Estoque", "Endereco", "UsuarioID", "ECFVenda", "Lote"})
    EXPECT_TRUE(core::ObjetoExato(j.get(), m)) << m;
  const std::string t = test::Texto(j);
  EXPECT_EQ(t.find("\"Origem\""), std::string::npos);
  EXPECT_EQ(t.find("\"ServicoVinculado\""), std::string::npos);
}

// A name of one blank writes the items bare; any real name, here "Item", wraps each in an object
// under it. When reading, the 5 is skipped as no object, and the list name is matched with its
// case: "itens" gives null, not an empty list.
TEST(OrcamentoItemJsonTest, ListsBareOrWrapped) {
  TVexollList<TOrcamentoItem> lista;
  auto i = std::make_shared<TOrcamentoItem>();
  i->SetNumeroItem(4);
  lista.Add(i);
  auto nu = TOrcamentoItemHelper::ToJSONList(&lista, " ");
  EXPECT_EQ(core::TJSONUtil::GetInt(core::TJSONUtil::Item(nu.get(), 0), "NumeroItem"), 4);
  auto env = TOrcamentoItemHelper::ToJSONList(&lista, "Item");
  const auto* e = core::TJSONUtil::Item(env.get(), 0);
  EXPECT_EQ(core::TJSONUtil::GetInt(core::ObjetoExato(e, "Item"), "NumeroItem"), 4);
  auto o = std::make_shared<TOrcamento>();
  auto lidos = TOrcamentoItemHelper::fromJSONList(test::Json(R"({"Itens":[{"NumeroItem":4},5]})").get(), o, "Itens");
  ASSERT_TRUE(lidos);
  EXPECT_EQ(lidos->Count(), 1);
  EXPECT_FALSE(TOrcamentoItemHelper::fromJSONList(test::Json(R"({"itens":[]})").get(), o, "Itens"));
}

// The comparison is of whole texts, so a member newly written for this item also has to enter the
// fixture, in the writer's place for it.
TEST(OrcamentoItemJsonTest, RoundTrip) {
  test::EsperaIdaEVolta<TOrcamentoItemHelper>(test::FixtureDominio("orcamento_item.json"));
}

}  // namespace
}  // namespace vx::domain
