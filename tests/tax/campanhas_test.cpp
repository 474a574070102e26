// Discount campaigns, coupons and their JSON forms, as the POS and the back office send them.
#include "tax/campanhas.h"

#include <gtest/gtest.h>

#include "core/json/json_util.h"
#include "support/test_support.h"

namespace vx::tax {
namespace {

using core::TJSONUtil;
using platform::Currency;

// A typing error in a test's JSON stops here with the text in the message, instead of reaching a
// reader as a null value.
core::TJSONValuePtr Json(const std::string& texto) {
  auto j = TJSONUtil::ParseJSONText(texto);
  if (!j) throw std::runtime_error("not JSON: " + texto);
  return j;
}

// The parsed tree lives until fromJSON returns, and the campaign is used after the tree is gone.
std::shared_ptr<TCampanhaDeDesconto> Campanha(const std::string& texto) {
  return TCampanhaDeDescontoHelper::fromJSON(Json(texto).get());
}

std::string Texto(const core::TJSONValuePtr& j) { return TJSONUtil::ToString(j.get()); }

// Line ends at the end of the file are dropped, because the text it is compared with has none.
std::string Fixture(const std::string& nome) {
  std::string t = test::ReadFile(VX_SOURCE_DIR + "/tests/fixtures/tax/" + nome);
  while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
  return t;
}

TEST(CampanhaDeDesconto, ReferenceAndAvailableValuesOfAnApplication) {
  using enums::TEnumTipoDescontoAplicadoCampanha;
  struct Caso {
    TEnumTipoDescontoAplicadoCampanha tipo;
    double valor, quantidadeAtendida;
    // A raw amount in ten-thousandths, like the two results below, while valor is in whole units.
    int64_t valorAtendido;
    int64_t referencia, disponivel;  // ten-thousandths
  };
  // A fixed price of 79.90 has a reference of 100 - 79.90 = 20.10 but offers the price itself. For
  // amounts the reference drops the sign, so -5 gives 5, while the available value keeps it. What
  // was already granted is taken off: 10 - 4 = 6, and with 3 units attended 3 x 10 - 4 = 26. A
  // quantity of 0 counts as one unit.
  const Caso casos[] = {
      {enums::TEnumTipoDescontoAplicadoCampanha_PrecoFixo, 79.90, 0, 0, 201000, 799000},
      {enums::TEnumTipoDescontoAplicadoCampanha_Percentual, 15, 0, 0, 150000, 150000},
      {enums::TEnumTipoDescontoAplicadoCampanha_Valor, 5, 0, 0, 50000, 50000},
      {enums::TEnumTipoDescontoAplicadoCampanha_Valor, -5, 0, 0, 50000, -50000},
      {enums::TEnumTipoDescontoAplicadoCampanha_PrecoFixo, -10, 0, 0, -1100000, -100000},
      {enums::TEnumTipoDescontoAplicadoCampanha_Valor, 10, 0, 40000, 100000, 60000},
      {enums::TEnumTipoDescontoAplicadoCampanha_Valor, 10, 3, 40000, 100000, 260000},
  };
  for (const auto& c : casos) {
    TCampanhaDeDescontoGatilhoAplicacao a;
    a.SetTipoAplicacao(c.tipo);
    a.SetValorAplicado(c.valor);
    a.SetQuantidadeAtendida(c.quantidadeAtendida);
    a.SetValorAtendido(Currency::FromRaw(c.valorAtendido));
    EXPECT_EQ(a.ValorDeReferenciaAplicado().Raw(), c.referencia) << c.tipo << " " << c.valor;
    EXPECT_EQ(a.ValorDisponivelParaAplicacao().Raw(), c.disponivel) << c.tipo << " " << c.valor;
  }
}

TEST(CampanhaDeDesconto, ReadingFillsTheDefaultsAndRulesOfEachForm) {
  // New records are active; read ones without "Ativo" are not.
  EXPECT_TRUE(TCampanhaDeDesconto().Ativo());
  EXPECT_TRUE(TCampanhaDeDescontoGatilho().Ativo());
  const auto campanha = Campanha(
      R"({"Chave":"001X","Gatilhos":[{"Chave":"G1","CampanhaCupomFuturoChave":"001000123",)"
      R"("RegrasProduto":[{"ProdutoServicoChave":" CHECKOUT:ESCOLHA ","CodigoClasse2Chave":" CHECKOUT:ESCOLHA ",)"
      R"("DivisaoChave":" 7 "}],"Aplicacoes":[{"TipoAplicacao":"p","CodigoClasse1Chave":" CHECKOUT:ESCOLHA ",)"
      R"("ProdutoServicoChave":"CHECKOUT:ESCOLHA"},{"TipoAplicacao":"V"}]}]})");
  ASSERT_TRUE(campanha);
  EXPECT_FALSE(campanha->Ativo());
  ASSERT_EQ(campanha->Gatilhos()->Count(), 1);
  const auto& gatilho = campanha->Gatilhos()->First();
  EXPECT_FALSE(gatilho->Ativo());
  // The key alone is enough to create the future campaign, but it is not split, so the branch
  // stays empty.
  EXPECT_EQ(gatilho->CampanhaCupomFuturo()->Chave(), "001000123");
  EXPECT_EQ(gatilho->CampanhaCupomFuturo()->Filial(), "");
  EXPECT_EQ(gatilho->Campanha(), nullptr);  // read children have no parent

  const auto& regra = gatilho->RegrasProduto()->First();
  // In a product rule the marker text is kept in the product key and cleared in the class key.
  // Other texts keep their blanks, as " 7 " shows, so the blanks are ignored for the comparison
  // alone.
  EXPECT_EQ(regra->ProdutoServicoChave(), " CHECKOUT:ESCOLHA ");
  EXPECT_EQ(regra->CodigoClasse2Chave(), "");
  EXPECT_EQ(regra->DivisaoChave(), " 7 ");
  const auto& aplicacoes = *gatilho->Aplicacoes();
  // The letter is read without regard to case: "p" is the fixed price.
  EXPECT_EQ(aplicacoes[0]->TipoAplicacao(), enums::TEnumTipoDescontoAplicadoCampanha_PrecoFixo);
  EXPECT_EQ(aplicacoes[0]->CodigoClasse1Chave(), "");
  // In an application the product key is cleared too, unlike in a product rule.
  EXPECT_EQ(aplicacoes[0]->ProdutoServicoChave(), "");
  EXPECT_EQ(aplicacoes[1]->TipoAplicacao(), enums::TEnumTipoDescontoAplicadoCampanha_Valor);

  // A future campaign with a key of its own keeps it.
  const auto outro = TCampanhaDeDescontoGatilhoHelper::fromJSON(
      Json(R"({"CampanhaCupomFuturo":{"Chave":"002A"},"CampanhaCupomFuturoChave":"001000123"})").get());
  EXPECT_EQ(outro->CampanhaCupomFuturo()->Chave(), "002A");

  // A use's sale key fills both parts when either came empty.
  struct CasoUso {
    std::string json, filial, sequen;
  };
  // The key splits into three characters of branch and up to ten of sequence, so
  // "0031234567890123" gives "003" and "1234567890" and drops the final "123". In the second row
  // both parts are present, and the key is ignored although it names another sale.
  const CasoUso usos[] = {
      {R"({"FilialVenda":"001","SequenVenda":"","ChaveVenda":"002123"})", "002", "123"},
      {R"({"FilialVenda":"001","SequenVenda":"9","ChaveVenda":"002123"})", "001", "9"},
      {R"({"ChaveVenda":"0031234567890123"})", "003", "1234567890"},
  };
  for (const auto& c : usos) {
    const auto uso = TCupomDeDescontoUsoHelper::fromJSON(Json(c.json).get());
    EXPECT_EQ(uso->FilialVenda(), c.filial) << c.json;
    EXPECT_EQ(uso->SequenVenda(), c.sequen) << c.json;
  }

  // The coupon number falls back to "CupomNumero", and is written back under both names.
  const auto cupom = TCupomDeDescontoHelper::fromJSON(Json(R"({"Chave":"C1","Numero":"","CupomNumero":"XYZ"})").get());
  EXPECT_EQ(cupom->Numero(), "XYZ");
  EXPECT_EQ(cupom->TipoDeCodigoImpresso(), enums::TEnumTipoCodigoImpressoCupomDeDesconto_QRCode);
  const auto escrito = TCupomDeDescontoHelper::toJSON(cupom);
  EXPECT_EQ(TJSONUtil::GetStr(escrito.get(), "Numero"), "XYZ");
  EXPECT_EQ(TJSONUtil::GetStr(escrito.get(), "CupomNumero"), "XYZ");
  // With both names filled, "Numero" wins.
  EXPECT_EQ(TCupomDeDescontoHelper::fromJSON(Json(R"({"Numero":"A","CupomNumero":"B"})").get())->Numero(), "A");

  // A client rule's client without a key takes the rule's key and document.
  const auto regraCliente = TCampanhaDeDescontoGatilhoRegraClienteHelper::fromJSON(
      Json(R"({"ClienteChave":"001000123","ClienteDocumento":"12345678909","CodigoCategoria1Chave":" CHECKOUT:ESCOLHA "})")
          .get());
  // The rule's key and document create the client, while the marker text in its category key is
  // cleared as in the other rules.
  EXPECT_EQ(regraCliente->Cliente()->Chave(), "001000123");
  EXPECT_EQ(regraCliente->Cliente()->Documento(), "12345678909");
  EXPECT_EQ(regraCliente->CodigoCategoria1Chave(), "");
}

// A campaign with one of everything: a trigger with a client rule, a product rule and an
// application, and a coupon with one use.
std::shared_ptr<TCampanhaDeDesconto> CampanhaCompleta() {
  auto c = std::make_shared<TCampanhaDeDesconto>("001000000007");
  c->SetFilial("001");
  c->SetSequen("000000007");
  c->SetDescricao("Promoção de verão");
  c->SetDataInicioVigencia(platform::TDateTime(45292.5));  // 01/01/2024 12:00
  c->SetCanalAplicacao(enums::TEnumCanalDeAplicacaoCampanha_Loja);
  c->SetValorMinimoCompra(Currency::FromRaw(1000000));
  c->SetRegraAcordoComercial(enums::TEnumRegraAcordoComercialCampanha_MantemAcordo);
  // The parent given to the constructor sets the link upwards, and the Add calls below put the
  // children in the lists. The last test of the file relies on both.
  auto g = std::make_shared<TCampanhaDeDescontoGatilho>("G1", c);
  g->SetSequen("1");
  g->SetTipoObrigatoriedade(enums::TEnumTipoObrigatoriedadeGatilhoCampanha_Todas);
  auto rc = std::make_shared<TCampanhaDeDescontoGatilhoRegraCliente>("RC1", g);
  rc->SetCodigoCategoria1(4);
  rc->SetCodigoCategoria1Chave("0014");
  g->RegrasCliente()->Add(rc);
  auto rp = std::make_shared<TCampanhaDeDescontoGatilhoRegraProduto>("RP1", g);
  rp->SetProdutoServicoChave("00112345");
  rp->SetQuantidadeMinimaDeCompra(2);
  g->RegrasProduto()->Add(rp);
  auto a = std::make_shared<TCampanhaDeDescontoGatilhoAplicacao>("A1", g);
  a->SetTipoAplicacao(enums::TEnumTipoDescontoAplicadoCampanha_Percentual);
  a->SetValorAplicado(12.5);
  a->SetQuantidadeAplicada(1);
  g->Aplicacoes()->Add(a);
  c->Gatilhos()->Add(g);
  auto cupom = std::make_shared<TCupomDeDesconto>("001000000009");
  cupom->SetNumero("ABC");
  cupom->SetNumeroMaximoDeUso(3);
  auto uso = std::make_shared<TCupomDeDescontoUso>("U1", cupom);
  // Setting the sale key also fills its parts: "002" as the branch and "000000123" as the
  // sequence, which the writing test checks.
  uso->SetChaveVenda("002000000123");
  cupom->Usos()->Add(uso);
  c->SetCupomDeDesconto(cupom);
  return c;
}

TEST(CampanhaDeDesconto, WritesItsMembersInTheFormsOrder) {
  const auto escrito = Texto(TCampanhaDeDescontoHelper::toJSON(CampanhaCompleta()));
  // The comparison is of the exact text, so a new member, another order or another number format
  // means updating the fixture as well.
  EXPECT_EQ(escrito, Fixture("campanha_completa.json"));
  // Read back, it writes the same text.
  EXPECT_EQ(Texto(TCampanhaDeDescontoHelper::toJSON(Campanha(escrito))), escrito);
  // The future campaign is written although the trigger was given none, with an empty list of
  // triggers of its own.
  EXPECT_TRUE(test::JqTrue(escrito, R"(.Gatilhos[0].CampanhaCupomFuturo.Gatilhos == [] and .Cupom.Usos[0].SequenVenda == "000000123")"));
}

TEST(CampanhaDeDesconto, DatesCouponsAndListsLeftEmpty) {
  auto c = std::make_shared<TCampanhaDeDesconto>("001A");
  // The getter creates the coupon when there is none, so a plain read changes the campaign. The
  // writer goes by the key, which keeps such a coupon out of the text.
  c->CupomDeDesconto();  // made empty by the read: no key, so not written
  const auto escrito = Texto(TCampanhaDeDescontoHelper::toJSON(c));
  // A date that was not set has the value 0, which is written as 30/12/1899 and must come back as
  // 0.
  EXPECT_TRUE(test::JqTrue(escrito, R"(.DataInicioVigencia == "30/12/1899 00:00:00" and )"
                                    R"(.DataFinalVigencia == "30/12/1899 00:00:00" and (has("Cupom") | not))"));
  const auto lido = Campanha(escrito);
  EXPECT_EQ(lido->DataInicioVigencia().Value, 0);
  EXPECT_EQ(lido->DataFinalVigencia().Value, 0);
  // CupomDeDescontoGuardado does not create a coupon, so it can show that the reading left none.
  EXPECT_EQ(lido->CupomDeDescontoGuardado(), nullptr);

  EXPECT_EQ(Texto(TCampanhaDeDescontoHelper::ListToJSON(std::make_shared<TVexollList<TCampanhaDeDesconto>>())), "[]");
  const auto duas = TCampanhaDeDescontoHelper::ListaFromJSON(Json(R"({"L":[{"Chave":"1"},{"Chave":"2"}]})").get(), "L");
  ASSERT_EQ(duas->Count(), 2);
  EXPECT_EQ((*duas)[0]->Chave() + (*duas)[1]->Chave(), "12");
}

TEST(CupomDeDesconto, UseLimitsPerClientAndInTotal) {
  auto cliente = std::make_shared<domain::TParceiro>("001000123");
  cliente->SetChave("001000123");
  struct Caso {
    int porCliente, total, usos;
    std::string chave, filCli, codCli;
    bool atingido;
  };
  // A limit of 0 means no limit, as the last row shows with five uses. A client matches by key or
  // by branch and code together, so the second row is reached with an empty key. The limit per
  // client ignores the uses of others, but the total counts them: two uses by 001000123 stop
  // 002000999 at a total of 2.
  const Caso casos[] = {
      {1, 0, 1, "001000123", "", "", true},
      {1, 0, 1, "", "001", "000123", true},
      {1, 0, 1, "002000999", "002", "000999", false},
      {2, 0, 1, "001000123", "001", "000123", false},
      {0, 2, 1, "002000999", "002", "000999", false},
      {0, 2, 2, "002000999", "002", "000999", true},
      {0, 0, 5, "001000123", "001", "000123", false},
  };
  for (const auto& c : casos) {
    TCupomDeDesconto cupom("C");
    cupom.SetNumeroMaximoDeUsoPorCliente(c.porCliente);
    cupom.SetNumeroMaximoDeUso(c.total);
    for (int i = 0; i < c.usos; ++i) {
      auto uso = std::make_shared<TCupomDeDescontoUso>();
      uso->SetCliente(cliente);
      cupom.Usos()->Add(uso);
    }
    EXPECT_EQ(cupom.NumeroDeUsosAtingido(c.chave, c.filCli, c.codCli), c.atingido)
        << c.porCliente << "/" << c.total << " " << c.usos << " " << c.chave << " " << c.filCli << c.codCli;
  }
  // A use without a client counts for the client with empty texts.
  TCupomDeDesconto cupom("C");
  cupom.SetNumeroMaximoDeUsoPorCliente(1);
  cupom.Usos()->Add(std::make_shared<TCupomDeDescontoUso>());
  EXPECT_TRUE(cupom.NumeroDeUsosAtingido("X", "", ""));
  // Counting must not create the client as a side effect, so the use still has none.
  EXPECT_EQ(cupom.Usos()->First()->ClienteGuardado(), nullptr);
}

TEST(CupomDeDesconto, ListReadFromTextKeepsAccents) {
  const std::string cupons = R"([{"Chave":"1","Descricao":"Promoção"},{"Chave":"2"}])";
  const struct {
    std::string texto;
    // Valid JSON without coupons gives an empty list, be it an object with another member or a
    // bare number. Null is kept for text that does not parse, as the last check shows.
    int quantos;
  } casos[] = {{cupons, 2}, {" {\"Cupons\":" + cupons + "}", 2}, {"{\"Outros\":[]}", 0}, {"5", 0}};
  for (const auto& c : casos) {
    const auto lista = TCupomDeDescontoHelper::fromJSON(c.texto);
    ASSERT_TRUE(lista) << c.texto;
    ASSERT_EQ(lista->Count(), c.quantos) << c.texto;
    // First is asked for when the list has entries, since two of the cases give an empty one.
    if (c.quantos) {
      EXPECT_EQ(lista->First()->Descricao(), "Promoção");
    }
  }
  EXPECT_EQ(TCupomDeDescontoHelper::fromJSON(std::string("[{\"Chave\":")), nullptr);
}

TEST(CampanhaDeDesconto, OrderingsAreStable) {
  TVexollList<TCampanhaDeDescontoGatilho> gatilhos;
  // 5.00000001 equals 5 at four decimals, so it ties with entries 0 and 4. The two 20s come first
  // and the ties keep their order, giving "13024"; comparing the raw doubles would put entry 2
  // ahead of entry 0.
  const double valores[] = {5, 20, 5.00000001, 20, 5};
  for (size_t i = 0; i < std::size(valores); ++i) {
    auto g = std::make_shared<TCampanhaDeDescontoGatilho>(std::to_string(i));
    auto a = std::make_shared<TCampanhaDeDescontoGatilhoAplicacao>("", g);
    a->SetTipoAplicacao(enums::TEnumTipoDescontoAplicadoCampanha_Valor);
    a->SetValorAplicado(valores[i]);
    g->Aplicacoes()->Add(a);
    gatilhos.Add(g);
  }
  OrdenaEstavel(gatilhos, TCampanhaDeDescontoGatilhoComparerValorAplicado());
  std::string ordem;
  for (const auto& g : gatilhos) ordem += g->Chave();
  EXPECT_EQ(ordem, "13024");

  TVexollList<TCampanhaDeDescontoGatilhoAplicacao> aplicacoes;
  for (const auto& [chave, tipo, valor] :
       {std::tuple{"a", enums::TEnumTipoDescontoAplicadoCampanha_Percentual, 10.0},
        std::tuple{"b", enums::TEnumTipoDescontoAplicadoCampanha_PrecoFixo, 90.0},
        std::tuple{"c", enums::TEnumTipoDescontoAplicadoCampanha_Valor, 15.0}}) {
    auto a = std::make_shared<TCampanhaDeDescontoGatilhoAplicacao>(chave);
    a->SetTipoAplicacao(tipo);
    a->SetValorAplicado(valor);
    aplicacoes.Add(a);
  }
  // The order follows the reference value, not the number entered: the fixed price of 90 counts as
  // 100 - 90 = 10, ties with the 10 % and stays behind it, and 15 comes first. By the entered
  // number, b would lead.
  OrdenaEstavel(aplicacoes, TCampanhaDeDescontoGatilhoAplicacaoComparerValorReferencia());
  EXPECT_EQ(aplicacoes[0]->Chave() + aplicacoes[1]->Chave() + aplicacoes[2]->Chave(), "cab");
}

TEST(CampanhaDeDesconto, ReleasingACampaignReleasesItsTree) {
  std::weak_ptr<TCampanhaDeDesconto> campanha;
  std::weak_ptr<TCampanhaDeDescontoGatilhoAplicacao> aplicacao;
  std::weak_ptr<TCupomDeDescontoUso> uso;
  {
    // This is the one owner of the campaign in the test, so the end of the block must release the
    // whole tree.
    const auto c = CampanhaCompleta();
    // The links upwards work while the campaign lives.
    EXPECT_EQ(c->Gatilhos()->First()->Campanha(), c);
    EXPECT_EQ(c->Gatilhos()->First()->Aplicacoes()->First()->Gatilho(), c->Gatilhos()->First());
    campanha = c;
    aplicacao = c->Gatilhos()->First()->Aplicacoes()->First();
    uso = c->CupomDeDesconto()->Usos()->First();
  }
  // If a child owned its parent, the two would keep each other alive and these pointers would not
  // expire. Links upwards must therefore stay weak.
  EXPECT_TRUE(campanha.expired());
  EXPECT_TRUE(aplicacao.expired());
  EXPECT_TRUE(uso.expired());
}

}  // namespace
}  // namespace vx::tax
