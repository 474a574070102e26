// The discount-campaign engine on small sales: which campaigns apply, what each kind of
// application gives, which simulation is chosen, how the chosen discounts reach the items,
// the coupons and the withdrawal under the minimum purchase.
#include "tax/servico_calculo_campanha.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/settings/format_settings.h"
#include "core/settings/log_writer.h"
#include "core/settings/paths.h"
#include "domain/parceiros.h"
#include "domain/precos.h"
#include "domain/produtos.h"
#include "platform/text_encoding.h"
#include "support/test_support.h"

namespace vx::tax {
namespace {

using platform::Currency;
using Item = TCampanhaDeDescontoDocumentoItem;
using Documento = TCampanhaDeDescontoDocumento;
using Campanha = TCampanhaDeDesconto;
using Gatilho = TCampanhaDeDescontoGatilho;
using Aplicacao = TCampanhaDeDescontoGatilhoAplicacao;
// Runs the discount-campaign calculation on sales built in memory and checks what it writes back.
// Small builders make a document, its items and campaigns with one trigger and one application; a
// test adjusts them and hands them to Calculo, whose constructor runs the engine at once. Document
// and campaigns are shared with the engine, so results are read from the same objects that were
// passed in, mostly as short text lines of campaign key, units and discount. Adjustments therefore
// have to come before Calculo is built. The fixture sends the log to a temporary folder, where
// some tests look for messages.
constexpr auto kPercentual = enums::TEnumTipoDescontoAplicadoCampanha_Percentual;
constexpr auto kPrecoFixo = enums::TEnumTipoDescontoAplicadoCampanha_PrecoFixo;
constexpr auto kValor = enums::TEnumTipoDescontoAplicadoCampanha_Valor;
constexpr auto kTodas = enums::TEnumTipoObrigatoriedadeGatilhoCampanha_Todas;

Currency Reais(double v) { return Currency::FromDouble(v); }

// An item of product 001/12345 (grade 00112345-0-0), quantity units at the unit price.
std::shared_ptr<Item> NovoItem(int numero, double quantidade, double unitario = 50, const std::string& codmat = "12345") {
  auto i = std::make_shared<Item>();
  i->SetNumeroItem(numero);
  i->ProdutoServico()->SetFilmat("001");
  i->ProdutoServico()->SetCodmat(codmat);
  i->SetQuantidade(quantidade);
  i->SetValorUnitario(Reais(unitario));
  // The totals with and without adjustment start equal, so the item enters the calculation with no
  // earlier discount. A negative quantity gives a negative total, which the test of cancelling
  // quantities uses.
  i->SetValorTotalSemAcrescimoDesconto(Reais(unitario * quantidade));
  i->SetValorTotal(Reais(unitario * quantidade));
  i->SetPrecoDeTabela(Reais(unitario));
  return i;
}

// Branch "001", sale on 2024-03-05 at 10:00, the items' total.
std::shared_ptr<Documento> NovoDocumento(std::vector<std::shared_ptr<Item>> itens) {
  auto d = std::make_shared<Documento>();
  d->SetFilial("001");
  // A TDateTime counts days, with the time as a fraction of the day, hence 10.0 / 24 for ten
  // o'clock.
  d->SetDataVenda(platform::TDateTime(45356 + 10.0 / 24));
  Currency total;
  for (auto& i : itens) {
    // The total has to be read before the next line moves the pointer into the list and leaves i
    // empty.
    total += i->ValorTotal();
    d->Itens()->Add(std::move(i));
  }
  d->SetValorTotal(total);
  return d;
}

// Two units at 50, total 100. Most expectations follow from it: 10 percent is 10.00, written
// "100000" in ten-thousandths.
std::shared_ptr<Documento> DocumentoDeReferencia() { return NovoDocumento({NovoItem(1, 2)}); }

// A campaign with one active current-sale trigger without rules and one application
// without keys.
std::shared_ptr<Campanha> NovaCampanha(const std::string& chave, enums::TEnumTipoDescontoAplicadoCampanha tipo,
                                       double valor, double quantidadeAplicada = 0) {
  auto c = std::make_shared<Campanha>(chave);
  auto g = std::make_shared<Gatilho>();
  auto a = std::make_shared<Aplicacao>();
  a->SetTipoAplicacao(tipo);
  a->SetValorAplicado(valor);
  // Zero sets no limit on the units: 10 percent then covers both units of the reference sale,
  // while 1 covers a single unit and halves the discount.
  a->SetQuantidadeAplicada(quantidadeAplicada);
  g->Aplicacoes()->Add(a);
  c->Gatilhos()->Add(g);
  return c;
}
// Needs at least one trigger in the campaign. It returns the trigger itself and not a copy, so
// changes made through it reach the engine.
Gatilho& GatilhoDe(const Campanha& c) { return *c.Gatilhos()->First(); }
Aplicacao& AplicacaoDe(const Campanha& c) { return *GatilhoDe(c).Aplicacoes()->First(); }

std::shared_ptr<TCupomDeDesconto> NovoCupom(const std::string& chave) {
  auto c = std::make_shared<TCupomDeDesconto>(chave);
  c->SetNumero("N" + chave);
  return c;
}

// Holds the document, the campaigns and the service together, so that a test can inspect all three
// after the run.
struct Calculo {
  std::shared_ptr<Documento> documento;
  std::shared_ptr<TListaCampanhasDeDesconto> campanhas = std::make_shared<TListaCampanhasDeDesconto>();
  std::unique_ptr<TServicoCalculoDaCampanhaDeDesconto> servico;

  // Calcula runs inside the constructor, so an exception from the engine leaves no Calculo behind.
  // The failure test builds the service directly for that reason.
  Calculo(std::shared_ptr<Documento> d, std::vector<std::shared_ptr<Campanha>> cs) : documento(std::move(d)) {
    for (auto& c : cs) campanhas->Add(std::move(c));
    servico = std::make_unique<TServicoCalculoDaCampanhaDeDesconto>(documento, campanhas);
    servico->Calcula();
  }
  // Gross minus net of the items, which gives a positive number for a discount. It is the
  // independent side of the comparison with the simulation's own total.
  double Desconto() const { return -documento->ValorTotalLiquidoItens() + documento->ValorTotalItens(); }
  // Keys in the engine's order. A campaign can be listed here and still give no discount, so the
  // tests check the two separately.
  std::vector<std::string> Aplicaveis() const {
    std::vector<std::string> chaves;
    for (const auto& c : servico->CampanhasDeDescontoAplicaveis()) chaves.push_back(c->Chave());
    return chaves;
  }
  // Campaign key, units and discount of every line of item i.
  std::vector<std::string> Linhas(int i) const {
    // Here i is a list position starting at 0, although the items are numbered from 1. A line such
    // as "C 2 100000" means campaign C on 2 units with 10.0000 off; the raw integer avoids
    // comparing decimals.
    std::vector<std::string> linhas;
    for (const auto& l : *documento->Itens()->Items(i)->ItensCampanha())
      linhas.push_back(l->CampanhaDescontoChave() + " " + core::FloatToStr(l->QuantidadeAtendida()) + " " +
                       std::to_string(l->ValorTotalDesconto().Raw()));
    return linhas;
  }
};

std::vector<std::string> Chaves(const TVexollList<TCupomDeDesconto>& cupons) {
  std::vector<std::string> chaves;
  for (const auto& c : cupons) chaves.push_back(c->Chave());
  return chaves;
}

// Gtest creates a new fixture object for each test, so each gets its own folder and log. The
// program folder is a process-wide setting and is reset afterwards, or later tests would still
// point to a folder that belonged to this one.
class CampaignEngine : public ::testing::Test {
 protected:
  void SetUp() override { core::SetProgramFolderForTesting(dir_.Path()); }
  void TearDown() override { core::SetProgramFolderForTesting(""); }
  // Converts the log from ANSI to UTF-8 so that accented text can be searched for with the
  // literals of this source.
  static std::string LogGeral() {
    return platform::AnsiToUtf8(test::ReadFile(core::GetDiretorioLogs() + core::GetFileLogName()));
  }
  test::TempDir dir_;
};

// On two units at 50, a fixed price of 45 takes 5 off each unit, 10.0000 in all, the same as 10
// percent. A fixed price of 60 or -10 leaves no line, whereas a percentage of -10 gives the same
// discount as 10.
TEST_F(CampaignEngine, EachKindOfApplicationOnTheReferenceSale) {
  struct Caso {
    const char* nome;
    enums::TEnumTipoDescontoAplicadoCampanha tipo;
    double valor, quantidadeAplicada;
    const char* linha;  // units and discount in ten-thousandths; empty: no item campaign
  };
  const Caso casos[] = {
      {"Percentual 10", kPercentual, 10, 0, "C 2 100000"},
      {"PrecoFixo 45", kPrecoFixo, 45, 0, "C 2 100000"},
      {"PrecoFixo 60 would be a surcharge", kPrecoFixo, 60, 0, ""},
      {"Percentual -10 is not negated", kPercentual, -10, 0, "C 2 100000"},
      {"PrecoFixo -10 would be a surcharge", kPrecoFixo, -10, 0, ""},
      {"Valor 5 is limited to one unit's value", kValor, 5, 0, "C 2 50000"},
      {"Percentual 10 on one unit", kPercentual, 10, 1, "C 1 50000"},
  };
  for (const auto& c : casos) {
    Calculo calculo(DocumentoDeReferencia(), {NovaCampanha("C", c.tipo, c.valor, c.quantidadeAplicada)});
    const auto linhas = calculo.Linhas(0);
    EXPECT_EQ(linhas, *c.linha ? std::vector<std::string>{c.linha} : std::vector<std::string>{}) << c.nome;
    EXPECT_EQ(calculo.documento->TemCampanhaAplicada(), *c.linha != 0) << c.nome;
    // The simulation holds what the item got.
    const auto& escolhida = calculo.servico->DescontosAplicados();
    // A chosen simulation is expected even when no campaign reached the item. The check is fatal
    // because the next line dereferences it.
    ASSERT_TRUE(escolhida) << c.nome;
    EXPECT_DOUBLE_EQ(escolhida->ValorTotalDesconto().ToDouble(), calculo.Desconto()) << c.nome;
  }

  Calculo percentual(DocumentoDeReferencia(), {NovaCampanha("C", kPercentual, 10)});
  EXPECT_EQ(percentual.documento->Itens()->First()->ValorTotalLiquido(), Reais(90));
  Calculo valor(DocumentoDeReferencia(), {NovaCampanha("C", kValor, 5)});
  // The application itself also records what it granted: 5.00 in all, spread over the 2 units.
  EXPECT_EQ(AplicacaoDe(*valor.campanhas->First()).ValorAtendido(), Reais(5));
  EXPECT_DOUBLE_EQ(AplicacaoDe(*valor.campanhas->First()).QuantidadeAtendida(), 2);
}

// Five units in groups of 2 make two whole groups, so 4 units get 10 percent of 80, or 8.0000, and
// the fifth gets nothing. With a group size of zero there is no group to count and no line is
// expected.
TEST_F(CampaignEngine, MultiplesCountWholeGroupsOfTheAppliedQuantity) {
  for (double quantidadeAplicada : {2.0, 0.0}) {
    auto documento = NovoDocumento({NovoItem(1, 5, 20)});
    auto campanha = NovaCampanha("M", kPercentual, 10, quantidadeAplicada);
    AplicacaoDe(*campanha).SetAplicadaSobreMultiplos(true);
    Calculo calculo(documento, {campanha});
    if (quantidadeAplicada == 2) {
      EXPECT_EQ(calculo.Linhas(0), std::vector<std::string>{"M 4 80000"});
      EXPECT_DOUBLE_EQ(calculo.servico->QuantidadesTotaisGeral().First()->QuantidadeMultiplaAtendida(), 4);
    } else {
      EXPECT_TRUE(calculo.Linhas(0).empty());
    }
  }
}

// Each case changes the reference sale or its 10 percent campaign and states two results: whether
// the campaign is listed as applicable, and whether it really discounts. They differ when a
// campaign qualifies but has no usable trigger for the current sale.
TEST_F(CampaignEngine, WhichCampaignsApply) {
  using Ajuste = std::function<void(Documento&, Campanha&)>;
  // A maximum of 0 means no ceiling: the case with minimum 3 leaves it at 0 and still passes with
  // 3 units.
  auto regraDeProduto = [](Campanha& c, const std::string& produto, double minimo, double maximo = 0) {
    auto r = std::make_shared<TCampanhaDeDescontoGatilhoRegraProduto>();
    r->SetProdutoServicoChave(produto);
    r->SetQuantidadeMinimaDeCompra(minimo);
    r->SetQuantidadeMaximaDeCompra(maximo);
    GatilhoDe(c).RegrasProduto()->Add(r);
  };
  // A criterion left blank does not restrict the client, though the rule still needs the sale to
  // have one: the two cases with all criteria blank differ only in that.
  auto regraDeCliente = [](Campanha& c, const std::string& filCli, const std::string& codCli,
                           const std::string& numDoc, const std::string& categoria1) {
    auto r = std::make_shared<TCampanhaDeDescontoGatilhoRegraCliente>();
    r->Cliente()->SetFilCli(filCli);
    r->Cliente()->SetCodCli(codCli);
    r->Cliente()->SetDocumento(numDoc);
    r->SetCodigoCategoria1Chave(categoria1);
    GatilhoDe(c).RegrasCliente()->Add(r);
  };
  auto cliente = [](Documento& d) {
    auto p = std::make_shared<domain::TParceiro>();
    p->SetFilCli("001");
    p->SetCodCli("77");
    p->SetDocumento("12345678909");
    p->SetCategoria1(std::make_shared<domain::TCategoria>("VIP"));
    d.SetCliente(p);
  };
  // Swaps the single item for 1 unit at 50 and 2 units at 25. The sum is still 100, so the
  // document total set earlier stays right, and the units now come to 3 over two items.
  auto doisItens = [](Documento& d) {
    d.Itens()->Clear();
    d.Itens()->Add(NovoItem(1, 1, 50));
    d.Itens()->Add(NovoItem(2, 2, 25));
  };
  // Midnight at the start of the sale day. The sale is at ten, so a campaign ending at this
  // instant has already ended.
  const double dia = 45356;
  struct Caso {
    const char* nome;
    Ajuste ajuste;
    bool aplica;
    bool desconta;
  };
  const Caso casos[] = {
      {"no condition", [](Documento&, Campanha&) {}, true, true},
      {"blank branch", [](Documento&, Campanha& c) { c.SetFilialAplicacao(" "); }, true, true},
      {"other branch", [](Documento&, Campanha& c) { c.SetFilialAplicacao("002"); }, false, false},
      {"minimum reached", [](Documento&, Campanha& c) { c.SetValorMinimoCompra(Reais(100)); }, true, true},
      {"minimum missed by a cent",
       [](Documento& d, Campanha& c) {
         c.SetValorMinimoCompra(Reais(100));
         // Only the document total changes while the items still add up to 100, so the minimum has
         // to be compared with the document's total.
         d.SetValorTotal(Reais(99.99));
       },
       false, false},
      {"ends at midnight of the sale day", [=](Documento&, Campanha& c) { c.SetDataFinalVigencia(dia); }, false, false},
      {"starts a second after the sale",
       [=](Documento&, Campanha& c) { c.SetDataInicioVigencia(dia + (10 * 3600 + 1) / 86400.0); }, false, false},
      {"inactive campaign", [](Documento&, Campanha& c) { c.SetAtivo(false); }, false, false},
      {"no active trigger", [](Documento&, Campanha& c) { GatilhoDe(c).SetAtivo(false); }, false, false},
      {"no trigger", [](Documento&, Campanha& c) { c.Gatilhos()->Clear(); }, false, false},
      {"other channel",
       [](Documento&, Campanha& c) { c.SetCanalAplicacao(enums::TEnumCanalDeAplicacaoCampanha_Omnichannel); }, false,
       false},
      {"client rule without client", [&](Documento&, Campanha& c) { regraDeCliente(c, "", "", "", ""); }, false, false},
      {"client rule without criterion",
       [&](Documento& d, Campanha& c) {
         cliente(d);
         regraDeCliente(c, "", "", "", "");
       },
       true, true},
      {"client by branch and code",
       [&](Documento& d, Campanha& c) {
         cliente(d);
         regraDeCliente(c, "001", "77", "", "");
       },
       true, true},
      {"client by code and document never matches the client",
       [&](Documento& d, Campanha& c) {
         cliente(d);
         regraDeCliente(c, "001", "77", "12345678909", "");
       },
       false, false},
      {"... but any one matching category is enough",
       [&](Documento& d, Campanha& c) {
         cliente(d);
         regraDeCliente(c, "001", "77", "12345678909", "VIP");
       },
       true, true},
      {"... and with Todas it is not",
       [&](Documento& d, Campanha& c) {
         cliente(d);
         regraDeCliente(c, "001", "77", "12345678909", "VIP");
         // The rule is the same as in the case before; requiring all criteria makes the one that
         // fails enough to reject the client.
         GatilhoDe(c).SetTipoObrigatoriedade(kTodas);
       },
       false, false},
      {"product minimum 3 met by items of 1 and 2",
       [&](Documento& d, Campanha& c) {
         // Neither item reaches 3 alone; the rule has to add up the units of the same product over
         // the items, 1 + 2.
         doisItens(d);
         regraDeProduto(c, "00112345", 3);
       },
       true, true},
      {"product minimum 3 not met by one item of 2", [&](Documento&, Campanha& c) { regraDeProduto(c, "00112345", 3); },
       false, false},
      {"product maximum 2 exceeded by items of 1 and 2",
       [&](Documento& d, Campanha& c) {
         // Again 1 + 2 = 3 units, this time over the ceiling of 2, with a minimum of 0 that cannot
         // be the cause of the refusal.
         doisItens(d);
         regraDeProduto(c, "00112345", 0, 2);
       },
       false, false},
      {"rule without keys, minimum over the whole sale",
       [&](Documento& d, Campanha& c) {
         doisItens(d);
         regraDeProduto(c, "", 3);
       },
       true, true},
      {"future-sale trigger counts the quantity bought",
       [&](Documento& d, Campanha& c) {
         doisItens(d);
         regraDeProduto(c, "00112345", 3);
         // This turns the campaign's only trigger into a future-sale one, so the campaign
         // qualifies but nothing is left to discount the current sale.
         GatilhoDe(c).SetTipoGatilho(enums::TEnumTipoDeGatilhoCampanha_OpFutura);
       },
       true, false},
      {"Todas: only the first rule matches, so the engine does not use the trigger",
       [&](Documento&, Campanha& c) {
         GatilhoDe(c).SetTipoObrigatoriedade(kTodas);
         regraDeProduto(c, "00112345", 0);
         regraDeProduto(c, "00199999", 0);
       },
       true, false},
      {"Todas: only the second rule matches",
       [&](Documento&, Campanha& c) {
         // The same two rules as the case before in the other order. Now the campaign is not even
         // listed, so the order of the rules is part of what these two cases fix.
         GatilhoDe(c).SetTipoObrigatoriedade(kTodas);
         regraDeProduto(c, "00199999", 0);
         regraDeProduto(c, "00112345", 0);
       },
       false, false},
      {"plan rule, sale without plan",
       [](Documento& d, Campanha& c) {
         // The plan is removed altogether. The next case can set a key on it directly because a
         // new document already carries a plan object.
         d.SetPlanoDePagamento(nullptr);
         auto r = std::make_shared<TCampanhaDeDescontoPlano>();
         r->PlanoDePagamento()->SetChave("001P1");
         c.Planos()->Add(r);
       },
       false, false},
      {"plan rule, sale on that plan",
       [](Documento& d, Campanha& c) {
         d.PlanoDePagamento()->SetChave("001P1");
         auto r = std::make_shared<TCampanhaDeDescontoPlano>();
         r->PlanoDePagamento()->SetChave("001P1");
         c.Planos()->Add(r);
       },
       true, true},
      {"price-table rule, sale without table",
       [](Documento&, Campanha& c) {
         auto r = std::make_shared<TCampanhaDeDescontoTabelaDePreco>();
         r->TabelaDePreco()->SetChave("001T1");
         c.ListaTabelaDePreco()->Add(r);
       },
       false, false},
      {"branch rule of another branch",
       [](Documento&, Campanha& c) {
         auto r = std::make_shared<TCampanhaDeDescontoFilial>();
         // The sale is at branch 001, so a list holding only 002 excludes it. This is a separate
         // restriction from the campaign's own branch field tested above.
         r->Filial()->SetCodfil("002");
         c.Filiais()->Add(r);
       },
       false, false},
  };
  for (const auto& c : casos) {
    auto documento = DocumentoDeReferencia();
    auto campanha = NovaCampanha("C", kPercentual, 10);
    // The adjustment has to come before Calculo, which calculates as soon as it is built.
    c.ajuste(*documento, *campanha);
    Calculo calculo(documento, {campanha});
    EXPECT_EQ(calculo.Aplicaveis(), c.aplica ? std::vector<std::string>{"C"} : std::vector<std::string>{}) << c.nome;
    EXPECT_EQ(calculo.documento->TemCampanhaAplicada(), c.desconta) << c.nome;
  }
}

// The choice is made by the value of whole simulations. Of 10 and 15 percent the larger stands
// alone; at 20 percent both units are used up and the 10 percent finds none; 10 percent and a
// fixed price of 45 tie at 10.00, so the order of submission decides. Two one-unit campaigns give
// 5.00 + 2.50 = 7.50 together, in the same line order whichever came first.
TEST_F(CampaignEngine, TheLargestNetDiscountIsChosen) {
  // Returns the same campaign it was given, so it can wrap a builder call inside the table.
  auto naoCombinavel = [](std::shared_ptr<Campanha> c) {
    c->SetPermiteUsoComOutrosDescontos(false);
    return c;
  };
  struct Caso {
    const char* nome;
    std::vector<std::shared_ptr<Campanha>> campanhas;
    std::vector<std::string> linhas;
  };
  const Caso casos[] = {
      {"a larger one that does not combine stands alone",
       {NovaCampanha("DEZ", kPercentual, 10), naoCombinavel(NovaCampanha("QUINZE", kPercentual, 15))},
       {"QUINZE 2 150000"}},
      {"a combinable one finds no unit left after the larger",
       {NovaCampanha("DEZ", kPercentual, 10), NovaCampanha("VINTE", kPercentual, 20)},
       {"VINTE 2 200000"}},
      {"equal net values: the first submitted",
       {NovaCampanha("A", kPercentual, 10), NovaCampanha("B", kPrecoFixo, 45)},
       {"A 2 100000"}},
      {"equal net values, the other order",
       {NovaCampanha("B", kPrecoFixo, 45), NovaCampanha("A", kPercentual, 10)},
       {"B 2 100000"}},
      // Each simulation counts the units its own campaigns took, so both add up.
      {"one-unit campaigns combine whatever their order",
       {NovaCampanha("UM", kPercentual, 10, 1), NovaCampanha("OUTRO", kPercentual, 5, 1)},
       {"UM 1 50000", "OUTRO 1 25000"}},
      {"... the other order",
       {NovaCampanha("OUTRO", kPercentual, 5, 1), NovaCampanha("UM", kPercentual, 10, 1)},
       {"UM 1 50000", "OUTRO 1 25000"}},
  };
  for (const auto& c : casos) {
    Calculo calculo(DocumentoDeReferencia(), c.campanhas);
    EXPECT_EQ(calculo.Linhas(0), c.linhas) << c.nome;
  }
}

// Ten percent off 50 leaves 45 per unit. A cost of 46 is above that and must ask for permission; a
// cost of 44 is covered and must not.
TEST_F(CampaignEngine, ReplacementCostAboveTheDiscountedPriceAsksPermission) {
  for (double custo : {46.0, 44.0}) {
    auto documento = DocumentoDeReferencia();
    documento->Itens()->First()->ProdutoServico()->SetCustoReposicao(Reais(custo));
    auto campanha = NovaCampanha("C", kPercentual, 10);
    campanha->SetSolicitaPermissaoVendaAbaixoCustoReposicao(true);
    Calculo calculo(documento, {campanha});
    const auto& linha = *documento->Itens()->First()->ItensCampanha()->First();
    EXPECT_EQ(linha.SolicitaPermissaoDeDescontoAcimaDoPermitido(), custo == 46) << custo;
  }
}

TEST_F(CampaignEngine, SpreadLinesAddUpToTheTotalsDiscount) {
  // The 10.00 is spread by value, 50 against 100: 3.3333 and 6.6667. Rounded to four decimals they
  // still add up to exactly 10.0000.
  Calculo calculo(NovoDocumento({NovoItem(1, 1), NovoItem(2, 2)}), {NovaCampanha("V", kValor, 10)});
  EXPECT_EQ(calculo.Linhas(0), std::vector<std::string>{"V 1 33333"});
  EXPECT_EQ(calculo.Linhas(1), std::vector<std::string>{"V 2 66667"});

  // Two grades: each total's discount goes to its own items.
  auto outro = NovoItem(2, 1, 30, "999");
  // The two products are totalled apart, so each item gets 10 percent of its own value, 5.0000 and
  // 3.0000, and not a share of a joint 8.0000.
  Calculo grades(NovoDocumento({NovoItem(1, 1), outro}), {NovaCampanha("P", kPercentual, 10)});
  EXPECT_EQ(grades.Linhas(0), std::vector<std::string>{"P 1 50000"});
  EXPECT_EQ(grades.Linhas(1), std::vector<std::string>{"P 1 30000"});
}

TEST_F(CampaignEngine, AQuantityThatFindsNoItemLeftIsLoggedWithTheCampaign) {
  // The item arrives with one of its two units already under a campaign.
  auto documento = DocumentoDeReferencia();
  // This line takes one unit and carries no discount. The campaign's total still counts 2 units,
  // so when it is spread only one unit is free to receive it.
  auto recebida = std::make_shared<TCampanhaDeDescontoDocumentoItemCampanha>();
  recebida->SetQuantidadeAtendida(1);
  recebida->CampanhaDeDesconto()->SetChave("ANTERIOR");
  documento->Itens()->First()->ItensCampanha()->Add(recebida);
  Calculo calculo(documento, {NovaCampanha("C", kPercentual, 10)});
  // The line that came with the document stays first and untouched. The new campaign gets the free
  // unit, 5.0000, and the other unit is the quantity 1 reported in the log.
  EXPECT_EQ(calculo.Linhas(0), (std::vector<std::string>{"ANTERIOR 1 0", "C 1 50000"}));
  EXPECT_NE(LogGeral().find("Campanha de desconto \"C\": a quantidade 1 não encontrou item do documento"),
            std::string::npos)
      << LogGeral();
}

TEST_F(CampaignEngine, CouponsUsedAndUnusedAndTheMinimumWithdrawal) {
  for (bool ignora : {true, false}) {
    auto campanha = NovaCampanha("C", kPercentual, 10);
    // The sale of 100 reaches the minimum of 95, but the net value after 10 percent is 90. The
    // flag decides what follows: when true the discount is withdrawn, when false it stays.
    campanha->SetValorMinimoCompra(Reais(95));
    campanha->SetIgnorarValorCampanhaDescontoMinimo(ignora);
    campanha->SetCupomDeDesconto(NovoCupom("CUP1"));
    auto outra = NovaCampanha("OUTRA", kPercentual, 5);
    outra->SetFilialAplicacao("002");
    outra->SetCupomDeDesconto(NovoCupom("CUP2"));
    Calculo calculo(DocumentoDeReferencia(), {campanha, outra});
    EXPECT_EQ(calculo.documento->TemCampanhaAplicada(), !ignora) << ignora;
    // The coupon counts as used even when the discount was withdrawn, because its campaign did
    // apply. The second coupon belongs to a campaign of another branch and goes to the unused
    // list.
    EXPECT_EQ(Chaves(*calculo.documento->CuponsUtilizados()), std::vector<std::string>{"CUP1"}) << ignora;
    EXPECT_EQ(Chaves(*calculo.documento->CuponsNaoUtilizados()), std::vector<std::string>{"CUP2"}) << ignora;
  }

  auto nenhuma = NovaCampanha("C", kPercentual, 10);
  nenhuma->SetAtivo(false);
  nenhuma->SetCupomDeDesconto(NovoCupom("CUP1"));
  auto documento = DocumentoDeReferencia();
  documento->CuponsNaoUtilizados()->Add(NovoCupom("RECEBIDO"));
  Calculo calculo(documento, {nenhuma});
  // With no applicable campaign at all the coupon lists stay as they came: the received coupon is
  // still there and CUP1 is not added as unused.
  EXPECT_EQ(Chaves(*documento->CuponsNaoUtilizados()), std::vector<std::string>{"RECEBIDO"});
  EXPECT_TRUE(documento->CuponsUtilizados()->IsEmpty());
}

// Both future-sale triggers point to the campaign with key PROXIMA, yet it must be granted only
// once. The campaign's first trigger is still a current-sale one, so the usual 10 percent applies
// as well.
TEST_F(CampaignEngine, FutureSaleTriggersGrantTheirCampaignOnce) {
  auto campanha = NovaCampanha("C", kPercentual, 10);
  auto futuro = std::make_shared<Gatilho>();
  futuro->SetTipoGatilho(enums::TEnumTipoDeGatilhoCampanha_OpFutura);
  futuro->SetCampanhaCupomFuturo(std::make_shared<Campanha>("PROXIMA"));
  campanha->Gatilhos()->Add(futuro);
  campanha->Gatilhos()->Add(std::make_shared<Gatilho>(*futuro));
  Calculo calculo(DocumentoDeReferencia(), {campanha});
  ASSERT_EQ(calculo.documento->CampanhasFuturas()->Count(), 1);
  EXPECT_EQ(calculo.documento->CampanhasFuturas()->First()->Chave(), "PROXIMA");
  EXPECT_EQ(calculo.Linhas(0), std::vector<std::string>{"C 2 100000"});
}

TEST_F(CampaignEngine, FailuresAreOneLoggedErrorWithEveryMessage) {
  struct Caso {
    const char* nome;
    std::shared_ptr<Documento> documento;
    std::string erro;
  };
  auto anulado = NovoDocumento({NovoItem(1, 1), NovoItem(2, -1)});
  // Quantities of 1 and -1 bring the summed total to zero, which would stop at the missing-total
  // check. A total of 1 gets past it to the division by the product's summed quantity.
  anulado->SetValorTotal(Reais(1));
  // The document checks are gathered before failing, so a sale without items reports both the
  // missing total and the missing items, each message ending in a line break.
  const Caso casos[] = {
      {"no document", nullptr, "É obrigatório informar o Documento para calcular os descontos.\r\n"},
      {"no items", NovoDocumento({}), "É obrigatório informar o Valor Total do Documento.\r\nÉ obrigatório informar os Itens do Documento.\r\n"},
      {"a grade whose quantities cancel out", anulado,
       "Não é possível calcular o valor unitário do produto \"00112345-0-0\": a soma das quantidades dos seus itens é zero."},
  };
  for (const auto& c : casos) {
    auto campanhas = std::make_shared<TListaCampanhasDeDesconto>();
    campanhas->Add(NovaCampanha("C", kPercentual, 10));
    TServicoCalculoDaCampanhaDeDesconto servico(c.documento, campanhas);
    try {
      servico.Calcula();
      // Reached only if Calcula did not throw; without it a calculation that wrongly succeeds
      // could pass this part unnoticed.
      ADD_FAILURE() << c.nome;
    } catch (const std::exception& e) {
      EXPECT_EQ(e.what(), c.erro) << c.nome;
    }
    // A failed run must not leave the service marked as calculated.
    EXPECT_FALSE(servico.DescontosCalculados()) << c.nome;
    EXPECT_NE(LogGeral().find(test::ComoNoLog("Erro ao realizar calculo dos descontos da campanha:\r\n" + c.erro)), std::string::npos)
        << c.nome;
  }
}

// The service works once per instance. The second call has to throw before touching the items, or
// the line would appear twice or with a doubled discount.
TEST_F(CampaignEngine, ASecondCalculationIsRefusedAndChangesNothing) {
  Calculo calculo(DocumentoDeReferencia(), {NovaCampanha("C", kPercentual, 10)});
  EXPECT_TRUE(calculo.servico->DescontosCalculados());
  EXPECT_THROW(calculo.servico->Calcula(), std::exception);
  EXPECT_EQ(calculo.Linhas(0), std::vector<std::string>{"C 2 100000"});
}

}  // namespace
}  // namespace vx::tax
