// The sale document of the campaign calculation: derived values, checks and JSON forms.
#include "tax/campanha_documento.h"

#include <gtest/gtest.h>

#include "core/json/json_util.h"
#include "platform/exception.h"
#include "support/test_support.h"

namespace vx::tax {
namespace {

using core::TJSONUtil;
using platform::Currency;

// Currency counts in ten-thousandths, so Reais(2.5) has a raw value of 25000.
Currency Reais(double v) { return Currency::FromDouble(v); }

// The amount is signed: below zero it is stored as a discount, above zero as a surcharge.
// ItemCampanha(-3.00, 2) is a discount of 3.00 that uses up two units of the item.
std::shared_ptr<TCampanhaDeDescontoDocumentoItemCampanha> ItemCampanha(double acrescimoDesconto, double quantidade = 1) {
  auto c = std::make_shared<TCampanhaDeDescontoDocumentoItemCampanha>();
  c->SetValorTotalAcrescimoDesconto(acrescimoDesconto);
  c->SetQuantidadeAtendida(quantidade);
  return c;
}

// An item that passes every check.
std::shared_ptr<TCampanhaDeDescontoDocumentoItem> ItemValido(int numero) {
  // Tests start from this item and spoil one or two fields, so a message they get can be traced to
  // that change. With a quantity of 1 the unit price, the totals and the table price all agree at
  // 50.
  auto i = std::make_shared<TCampanhaDeDescontoDocumentoItem>();
  i->SetNumeroItem(numero);
  i->ProdutoServico()->SetFilmat("001");
  i->ProdutoServico()->SetCodmat("12345");
  i->SetQuantidade(1);
  i->SetValorUnitario(Reais(50));
  i->SetValorTotalSemAcrescimoDesconto(Reais(50));
  i->SetValorTotal(Reais(50));
  i->SetPrecoDeTabela(Reais(50));
  return i;
}

// The texts keep the order of the list, so comparing them with an expected vector checks the order
// of the messages too.
std::vector<std::string> Mensagens(const core::TMensagemValidacaoList& lista) {
  std::vector<std::string> textos;
  for (const auto& m : lista) textos.push_back(m->Mensagem());
  return textos;
}

TEST(CampanhaDeDescontoDocumento, ItemKeysComeFromTheProductCodes) {
  TCampanhaDeDescontoDocumentoItem item;
  item.ProdutoServico()->SetFilmat("001");
  item.ProdutoServico()->SetCodmat("12345");
  item.ProdutoServico()->SetCodcor(2);
  item.ProdutoServico()->SetCodtam(40);
  item.ProdutoServico()->SetClasse3(7);
  // The branch "001" and the code "12345" are joined without a separator, while the grid key below
  // adds colour and size with hyphens.
  EXPECT_EQ(item.ProdutoServicoChave(), "00112345");
  EXPECT_EQ(item.GradeProdutoServicoChave(), "00112345-2-40");
  // The division is read from Codcor and the subdivision from Codtam, the same 2 and 40 that end
  // the grid key.
  EXPECT_EQ(item.DivisaoChave(), "2");
  EXPECT_EQ(item.SubDivisaoChave(), "40");
  // A code that was not set gives "0", whereas an item with no product at all gives an empty text,
  // as checked below.
  EXPECT_EQ(item.CodigoDepartamentoChave(), "0");
  EXPECT_EQ(item.CodigoClasse3Chave(), "7");
  item.SetProdutoServico(nullptr);
  // The four keys are joined, so the result is empty only if each of them is.
  EXPECT_EQ(item.ProdutoServicoChave() + item.GradeProdutoServicoChave() + item.DivisaoChave() + item.CodigoClasse1Chave(),
            "");
}

TEST(CampanhaDeDescontoDocumento, AmountsOfItemCampaigns) {
  TCampanhaDeDescontoDocumentoItem item;
  item.SetValorTotal(Reais(50));
  item.SetQuantidade(5);
  item.ItensCampanha()->Add(ItemCampanha(-3.00, 2));
  item.ItensCampanha()->Add(ItemCampanha(+1.00, 1));
  // The signed amounts add up to -3 + 1 = -2, which takes the total from 50 to 48. The quantities
  // count whatever the sign, so 5 - (2 + 1) leaves 2 units available.
  EXPECT_DOUBLE_EQ(item.ValorDescontoAcrescimoAplicados(), -2.00);
  EXPECT_EQ(item.ValorTotalLiquido(), Reais(48));
  EXPECT_DOUBLE_EQ(item.QuantidadeDisponivel(), 2);

  struct Caso {
    int64_t desconto, acrescimo;  // ten-thousandths
    double quantidade;
    // The unit discount is the total divided by the quantity, cut to four decimals: 10.0000 over 3
    // gives 3.3333. A quantity of 0 does not divide and gives the whole discount.
    int64_t unitarioDesconto;
    // The total is the surcharge less the discount, rounded to cents: 0.1250 becomes 0.12, 0.1350
    // becomes 0.14, and a discount of 2.3550 becomes -2.36.
    double total;
  };
  const Caso casos[] = {
      {100000, 0, 3, 33333, -10},
      {100000, 0, 0, 100000, -10},
      {0, 1250, 1, 0, 0.12},   // an exact half goes to the even cent
      {0, 1350, 1, 0, 0.14},
      {23550, 0, 1, 23550, -2.36},
  };
  for (const auto& c : casos) {
    TCampanhaDeDescontoDocumentoItemCampanha ic;
    ic.SetValorTotalDesconto(Currency::FromRaw(c.desconto));
    ic.SetValorTotalAcrescimo(Currency::FromRaw(c.acrescimo));
    ic.SetQuantidadeAtendida(c.quantidade);
    EXPECT_EQ(ic.ValorUnitarioDesconto().Raw(), c.unitarioDesconto) << c.desconto << "/" << c.quantidade;
    EXPECT_DOUBLE_EQ(ic.ValorTotalAcrescimoDesconto(), c.total) << c.desconto << " " << c.acrescimo;
  }

  // A negative amount becomes the discount and leaves the surcharge.
  TCampanhaDeDescontoDocumentoItemCampanha ic;
  ic.SetValorTotalAcrescimo(Reais(1));
  ic.SetValorTotalAcrescimoDesconto(-4.5);
  EXPECT_EQ(ic.ValorTotalDesconto(), Reais(4.5));
  EXPECT_EQ(ic.ValorTotalAcrescimo(), Reais(1));
  // The surcharge set before is still counted: 1 - 4.5 = -3.5. Reading the signed total therefore
  // need not give back the value just written to it.
  EXPECT_DOUBLE_EQ(ic.ValorTotalAcrescimoDesconto(), -3.5);
}

TEST(CampanhaDeDescontoDocumento, ValidaListsDocumentThenItemMessages) {
  TCampanhaDeDescontoDocumento vazio;
  // An empty document fails with its own three messages, and having no items adds no item message.
  EXPECT_FALSE(vazio.Valida());
  EXPECT_EQ(Mensagens(*vazio.MensagemValidacao()),
            (std::vector<std::string>{"É obrigatório informar o código da Filial do Documento.",
                                      "É obrigatório informar o Valor Total do Documento.",
                                      "É obrigatório informar os Itens do Documento."}));
  EXPECT_FALSE(vazio.TemCampanhaAplicada());
  EXPECT_EQ(vazio.ValorTotalItens(), 0);

  TCampanhaDeDescontoDocumento doc;
  doc.SetValorTotal(Reais(100));
  auto negativo = ItemValido(1);
  // A negative quantity is accepted: item 1 adds nothing to the expected messages, while the zero
  // in item 3 does.
  negativo->SetQuantidade(-1);
  auto semQuantidade = ItemValido(3);
  semQuantidade->SetQuantidade(0);
  semQuantidade->SetPrecoDeTabela(Currency());
  auto semProduto = ItemValido(4);
  semProduto->SetProdutoServico(nullptr);
  // The items are numbered 1, 3 and 4 but stand at places one to three, so the expected texts show
  // that messages quote NumeroItem and not the place in the list.
  for (const auto& i : {negativo, semQuantidade, semProduto}) doc.Itens()->Add(i);
  auto cupom = std::make_shared<TCupomDeDesconto>("C1");
  cupom->SetNumero("ABC");
  // One use against a maximum of 1 already counts as reached, so the coupon is refused on
  // equality.
  cupom->SetNumeroMaximoDeUso(1);
  cupom->Usos()->Add(std::make_shared<TCupomDeDescontoUso>());
  doc.CuponsUtilizados()->Add(cupom);
  EXPECT_FALSE(doc.Valida());
  // The order is fixed: the document's own fields, then the items in list order with quantity
  // before table price, then the coupons.
  EXPECT_EQ(Mensagens(*doc.MensagemValidacao()),
            (std::vector<std::string>{"É obrigatório informar o código da Filial do Documento.",
                                      "É obrigatório informar a Quantidade Vendida no item \"3\" do Documento.",
                                      "É obrigatório informar o Valor de Tabela no item \"3\" do Documento.",
                                      "É obrigatório informar a chave do Produto/Serviço no item \"4\" do Documento.",
                                      "Número máximo de uso do cupom \"ABC\" já atingido."}));
  EXPECT_TRUE(semQuantidade->MensagemValidacao()->IsEmpty());  // moved to the document
  EXPECT_TRUE(negativo->MensagemValidacao()->IsEmpty());

  // Debug messages are dropped.
  TCampanhaDeDescontoDocumentoItem item;
  item.RegistraMsg(core::tpDebug, "", "x");
  item.RegistraMsg(core::tpAviso, "id", "y");
  EXPECT_EQ(Mensagens(*item.MensagemValidacao()), std::vector<std::string>{"y"});
}

TEST(CampanhaDeDescontoDocumento, NewCopiesTheCampaignKeysAndCoupon) {
  auto campanha = std::make_shared<TCampanhaDeDesconto>("001000000007");
  campanha->SetFilial("001");
  campanha->SetSequen("000000007");
  // This text shows how little New takes over: the entry's campaign has the keys but an empty
  // description.
  campanha->SetDescricao("not copied");
  auto aplicacao = std::make_shared<TCampanhaDeDescontoGatilhoAplicacao>();
  aplicacao->SetTipoAplicacao(enums::TEnumTipoDescontoAplicadoCampanha_Valor);
  aplicacao->SetValorAplicado(2.5);

  // The sign of the last argument picks the field: -5 becomes a discount of 5 and leaves the
  // surcharge at zero, and the 3 passed further down becomes a surcharge.
  const auto c = TCampanhaDeDescontoDocumentoItemCampanhaHelper::New(campanha, aplicacao, 2, Reais(-5));
  // The entry gets no key of its own; the campaign's key is read through CampanhaDescontoChave.
  EXPECT_EQ(c->Chave(), "");
  EXPECT_EQ(c->CampanhaDescontoChave(), "001000000007");
  EXPECT_EQ(c->CampanhaDeDesconto()->Sequen(), "000000007");
  EXPECT_EQ(c->CampanhaDeDesconto()->Descricao(), "");
  EXPECT_EQ(c->ValorTotalDesconto(), Reais(5));
  EXPECT_EQ(c->ValorTotalAcrescimo(), Currency());
  EXPECT_EQ(c->QuantidadeAtendida(), 2);
  EXPECT_EQ(c->TipoAplicacao(), enums::TEnumTipoDescontoAplicadoCampanha_Valor);
  EXPECT_EQ(c->ValorAplicado(), 2.5);
  // The campaign had no coupon: it has an empty one now, and the entry an empty copy.
  ASSERT_TRUE(campanha->CupomDeDescontoGuardado());
  ASSERT_TRUE(c->CampanhaDeDesconto()->CupomDeDescontoGuardado());
  // The two coupons must be different objects, so that later changes to the campaign's coupon do
  // not reach an entry already made.
  EXPECT_NE(c->CampanhaDeDesconto()->CupomDeDescontoGuardado(), campanha->CupomDeDescontoGuardado());

  campanha->CupomDeDesconto()->SetChave("001000000009");
  campanha->CupomDeDesconto()->SetNumero("ABC");
  const auto comCupom = TCampanhaDeDescontoDocumentoItemCampanhaHelper::New(campanha, aplicacao, 1, Reais(3));
  EXPECT_EQ(comCupom->CupomDescontoChave(), "001000000009");
  EXPECT_EQ(comCupom->CampanhaDeDesconto()->CupomDeDesconto()->Numero(), "ABC");
  EXPECT_EQ(comCupom->ValorTotalAcrescimo(), Reais(3));

  // EXPECT_THROW checks the type alone. The inner catch compares the text and throws again, so
  // that the outer check still sees the exception.
  EXPECT_THROW(
      {
        try {
          TCampanhaDeDescontoDocumentoItemCampanhaHelper::New(nullptr, aplicacao, 1, Reais(1));
        } catch (const platform::Exception& e) {
          EXPECT_STREQ(e.what(), "Campanha de Desconto não informada!");
          throw;
        }
      },
      platform::Exception);
}

TEST(CampanhaDeDescontoDocumento, JsonFormsReadAndWritten) {
  // The text leaves out the sales channel, the client and the price table, gives the quantity five
  // decimals, and has one campaign entry whose amounts disagree and one that is nearly empty.
  const std::string texto =
      R"({"Chave":"D1","Filial":"001","ValorTotal":50,"DataVenda":"05/03/2024 10:20:30","Itens":[)"
      R"({"Chave":"I1","NumeroItem":1,"ProdutoServico":{"Filmat":"001","Codmat":"12345"},"Quantidade":2.12346,)"
      R"("ValorUnitario":25,"ValorTotalSemAcrescimoDesconto":50,"ValorTotal":50,"PrecoDeTabela":25,"ItensCampanha":[{"Chave":"X",)"
      R"("CampanhaDeDesconto":{"Chave":"001000000007","Cupom":{"Chave":"C9"}},"TipoAplicacao":"V","QuantidadeAtendida":1,)"
      R"("ValorTotalDesconto":9,"ValorTotalAcrescimoDesconto":-3},{"ValorTotalAcrescimo":7}]}],)"
      R"("CuponsUtilizados":[{"Chave":"C1","Numero":"ABC"}]})";
  const auto doc = TCampanhaDeDescontoDocumentoHelper::fromJSON(TJSONUtil::ParseJSONText(texto).get());
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->CanalVenda(), enums::TEnumCanalDeAplicacaoCampanha_Todos);  // a new one is Loja
  EXPECT_EQ(TCampanhaDeDescontoDocumento().CanalVenda(), enums::TEnumCanalDeAplicacaoCampanha_Loja);
  EXPECT_EQ(doc->Cliente(), nullptr);
  EXPECT_EQ(doc->TabelaDePrecos(), nullptr);
  const auto& item = doc->Itens()->First();
  EXPECT_DOUBLE_EQ(item->Quantidade(), 2.1235);  // four decimals
  const auto& campanhas = *item->ItensCampanha();
  // The signed total of -3 replaces the 9 read from ValorTotalDesconto.
  EXPECT_EQ(campanhas[0]->ValorTotalDesconto(), Reais(3));  // the last member wins
  // The second entry gives a surcharge of 7 but no signed total, and the 0 read in its place
  // overwrites the 7.
  EXPECT_EQ(campanhas[1]->ValorTotalAcrescimo(), Currency());  // absent: read as 0
  EXPECT_EQ(campanhas[1]->CampanhaDeDesconto(), nullptr);
  EXPECT_TRUE(doc->TemCampanhaAplicada());
  EXPECT_TRUE(doc->Valida()) << doc->MensagemValidacao()->GetAllMessages(10, false);  // no client: empty texts

  const std::string escrito = TJSONUtil::ToString(TCampanhaDeDescontoDocumentoHelper::toJSON(doc).get());
  // keys_unsorted keeps the order in which members were written, so the order is part of the form.
  // The client and the price table are null and have no member, while lists that the input did not
  // have are still written.
  EXPECT_TRUE(test::JqTrue(escrito, R"(keys_unsorted == ["Chave","Filial","CNPJFilial","CanalVenda","ValorTotal",)"
                                    R"("DataVenda","Itens","Cupons","CuponsUtilizados","CuponsNaoUtilizados",)"
                                    R"("CampanhasFuturas","TemCampanhaAplicada"] and .TemCampanhaAplicada and )"
                                    R"(.CanalVenda == "T" and .DataVenda == "05/03/2024 10:20:30")"));
  // Both sums run over the two entries: quantities 1 + 0 and amounts -3 + 0.
  EXPECT_TRUE(test::JqTrue(
      escrito, R"(.Itens[0] | (keys_unsorted | .[-3:]) == ["ItensCampanha","ValorDescontoAcrescimoAplicados",)"
               R"("QuantidadeAtendida"] and .QuantidadeAtendida == 1 and .ValorDescontoAcrescimoAplicados == -3)"));
  // Without a campaign the CampanhaDeDesconto member is left out, but the two key members stay
  // with empty texts. "C9" comes from the coupon nested in the first entry's campaign.
  EXPECT_TRUE(test::JqTrue(
      escrito, R"(.Itens[0].ItensCampanha | (.[0] | keys_unsorted) == ["Chave","CampanhaDeDesconto",)"
               R"("CampanhaDescontoChave","CupomDescontoChave","TipoAplicacao","ValorAplicado","QuantidadeAtendida",)"
               R"("SolicitaPermissaoDeDescontoAcimaDoPermitido","ValorTotalDesconto","ValorUnitarioDesconto",)"
               R"("ValorTotalAcrescimo","ValorUnitarioAcrescimo","ValorTotalAcrescimoDesconto"] and )"
               R"(.[0].CampanhaDescontoChave == "001000000007" and .[0].CupomDescontoChave == "C9" and )"
               R"(.[1].CampanhaDescontoChave == "" and .[1].CupomDescontoChave == "" and )"
               R"((.[1] | has("CampanhaDeDesconto") | not) and .[0].ValorTotalAcrescimoDesconto == -3)"));
}

TEST(CampanhaDeDescontoDocumento, ItemsOrderByUnitPriceStably) {
  TVexollList<TCampanhaDeDescontoDocumentoItem> itens;
  for (const auto& [chave, preco] : {std::pair{"a", 5.0}, std::pair{"b", 9.0}, std::pair{"c", 5.0}, std::pair{"d", 9.0}}) {
    auto i = std::make_shared<TCampanhaDeDescontoDocumentoItem>(chave);
    i->SetValorUnitario(Reais(preco));
    itens.Add(i);
  }
  // The dearest items come first. The ties, b with d at 9 and a with c at 5, keep the order in
  // which they were added, which gives "bdac".
  OrdenaEstavel(itens, TCampanhaDeDescontoDocumentoItemComparerValorUnitario());
  std::string ordem;
  for (const auto& i : itens) ordem += i->Chave();
  EXPECT_EQ(ordem, "bdac");
}

}  // namespace
}  // namespace vx::tax
