// The issued document and its items read through the transaction reader: the unit values,
// kit headers and numbering, the presence rule and the direction of the document.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "domain/docemitido.h"
#include "domain/orcamento.h"
#include "domain/transacao.h"
#include "enums/t_enum.h"
#include "support/test_support.h"
#include "transactions/teste_transacoes.h"

namespace vx::transactions {
namespace {

using teste::DocEmitido;
using teste::UmaTransacao;

using domain::TDocEmitidoItem;

// Both parameters go into the XML as they stand, without escaping, so pCampos must already be
// well-formed elements; a caller can leave a field out by not passing it, which is how the tests
// build a line without quantity.
std::string Item(const std::string& pItemFiscal, const std::string& pCampos) {
  return "<DocEmitidoItem><ItemFiscal>" + pItemFiscal + "</ItemFiscal>" + pCampos + "</DocEmitidoItem>";
}

// The same line is loaded under two models. With a total of 10.00, an IPI of 1.00 and a quantity
// of 3, model 65 divides the whole total, 10 / 3 = 3.3333333333, while model 55 takes the tax off
// first, (10 - 1) / 3 = 3.
TEST(DocEmitidoLoad, UnitValuesOfAConsumerDocumentCarryTheIPIAndTheOthersDoNot) {
  const std::string item = Item("1",
                                "<ValorTotal>10.00</ValorTotal><ValorIPI>1.00</ValorIPI><Quantidade>3</Quantidade>"
                                "<QuantidadeTributada>3</QuantidadeTributada>");
  struct Caso {
    int tipo;
    const char* modelo;
    double unitario;
  };
  // Transaction type and model change together: 104 carries the consumer document, 103 the
  // ordinary invoice.
  for (const Caso c : {Caso{104, "65", 3.3333333333}, Caso{103, "55", 3.0}}) {
    SCOPED_TRACE(c.modelo);
    auto T = UmaTransacao(c.tipo, DocEmitido(std::string("<Modelo>") + c.modelo +
                                                 "</Modelo><TipoOperacao>-</TipoOperacao><Finalidade>1</Finalidade>",
                                             item));
    const auto& D = *T->DocEmitido();
    EXPECT_EQ(D.VersaoSchema(), enums::vn400);
    const auto& I = *D.Itens()->First();
    // EXPECT_DOUBLE_EQ allows a difference of only a few units in the last place, so the loader
    // has to round to ten decimals: an unrounded 10.0 / 3 would not match 3.3333333333.
    EXPECT_DOUBLE_EQ(I.ValorUnitario(), c.unitario);
    EXPECT_DOUBLE_EQ(I.ValorUnitarioTributado(), c.unitario);
    // These two amounts leave the IPI out under both models: 10 - 1 = 9 for the line and 9 / 3 = 3
    // for each unit. Only the unit values above depend on the model.
    EXPECT_EQ(I.ValorOriginal(), platform::Currency::Parse("3"));
    EXPECT_EQ(I.ValorTotalSemIPI(), platform::Currency::Parse("9"));
  }
}

// The first case has no Quantidade at all; the second has one, but its taxable quantity is 0.0000.
// Both must end in the same error, so a zero counts as missing and either quantity alone is enough
// to stop the load.
TEST(DocEmitidoLoad, ALineWithoutQuantityStopsTheLoadNamingTheLine) {
  for (const char* campos : {"<ValorTotal>10.00</ValorTotal><QuantidadeTributada>1</QuantidadeTributada>",
                             "<ValorTotal>10.00</ValorTotal><Quantidade>1</Quantidade><QuantidadeTributada>0.0000"
                             "</QuantidadeTributada>"}) {
    SCOPED_TRACE(campos);
    const std::string itens = Item("1", "<Quantidade>1</Quantidade><QuantidadeTributada>1</QuantidadeTributada>") +
                              Item("2", std::string("<ProdutoChave>001ABC</ProdutoChave>") + campos);
    EXPECT_THAT([&] { UmaTransacao(104, DocEmitido("<Modelo>65</Modelo>", itens)); },
                ::testing::ThrowsMessage<platform::Exception>(::testing::AllOf(
                    ::testing::HasSubstr("Item 2 (produto 001ABC)"), ::testing::HasSubstr("sem Quantidade"))));
  }
}

// Two components of kit K and one plain line go in, and four lines come out: the loader puts a
// header before the first component. The header takes a place in the numbering, so fiscal items 1,
// 2 and 3 become 2, 3 and 4.
TEST(DocEmitidoLoad, KitComponentsGetTheirHeaderAndTheFiscalNumbersMoveOn) {
  auto componente = [](const char* itemFiscal, const char* kit, const char* origem, const char* qtd,
                       const char* total) {
    return Item(itemFiscal, std::string("<ProdutoKitChave>") + kit + "</ProdutoKitChave><ProdutoKitOrigem>" + origem +
                                "</ProdutoKitOrigem><ProdutoKitQuantidade>1</ProdutoKitQuantidade><Quantidade>" + qtd +
                                "</Quantidade><QuantidadeTributada>" + qtd + "</QuantidadeTributada><ValorTotal>" +
                                total + "</ValorTotal><Unidade>UN</Unidade>");
  };
  // The components have different quantities, 2 and 1, and totals of 10.00 and 3.00, so a header
  // that copied one component or added up the quantities would show in the checks below.
  const std::string itens = componente("1", "K", "1", "2", "10.00") + componente("2", "K", "1", "1", "3.00") +
                            Item("3",
                                 "<Quantidade>1</Quantidade><QuantidadeTributada>1</QuantidadeTributada>"
                                 "<ValorTotal>1</ValorTotal>");
  auto T = UmaTransacao(
      103, DocEmitido("<Modelo>55</Modelo><TipoOperacao>-</TipoOperacao><Finalidade>1</Finalidade>", itens));
  const auto& lista = *T->DocEmitido()->Itens();
  // An ASSERT, because the checks that follow index the list up to position 3.
  ASSERT_EQ(lista.Count(), 4);
  const auto& H = *lista[0];
  // The header's key joins the kit's product key and its ProdutoKitOrigem: "K" and "1" give "K1".
  EXPECT_EQ(H.Chave(), "K1");
  EXPECT_EQ(H.SitKit(), enums::skHeader);
  EXPECT_EQ(H.Produto()->Chave(), "K");
  EXPECT_EQ(H.Unidade()->Chave(), "UN");
  // The header counts kits, not pieces: it stays at 1 although the components add up to 3. Its
  // unit value is therefore the full sum of the components, 10 + 3 = 13.
  EXPECT_EQ(H.Quantidade(), platform::Currency::Parse("1"));
  EXPECT_DOUBLE_EQ(H.ValorUnitario(), 13.0);
  EXPECT_EQ(H.ValorTotalSemIPI(), platform::Currency::Parse("13"));
  // Zero marks the header as having no fiscal number of its own, even though the lines after it
  // are moved on by one.
  EXPECT_EQ(H.NumeroItemFiscal(), 0);
  struct Esperado {
    const char* chave;
    enums::TEnumSitKit sit;
    int numero;
    bool ligado;
  };
  const Esperado esperados[] = {
      {"1", enums::skItemKit, 2, true}, {"2", enums::skItemKit, 3, true}, {"3", enums::skNormal, 4, false}};
  // The table leaves the header out, so row i is compared with list position i + 1. The key keeps
  // the number read from the XML while NumeroItemFiscal moves on: the first component has key "1"
  // and number 2.
  for (int i = 0; i < 3; ++i) {
    const auto& I = *lista[i + 1];
    EXPECT_EQ(I.Chave(), esperados[i].chave);
    EXPECT_EQ(I.SitKit(), esperados[i].sit);
    EXPECT_EQ(I.NumeroItemFiscal(), esperados[i].numero);
    // This compares identity, not content: a component must point to the very header object in the
    // list, and the plain line must not.
    EXPECT_EQ(I.ItemHeader() == lista[0], esperados[i].ligado);
  }
}

TEST(DocEmitidoLoad, KitsOfTheSameProductSoldTwiceKeepTheirOwnHeaders) {
  auto componente = [](const char* itemFiscal, const char* origem, const char* total) {
    return Item(itemFiscal, std::string("<ProdutoKitChave>K</ProdutoKitChave><ProdutoKitOrigem>") + origem +
                                "</ProdutoKitOrigem><Quantidade>1</Quantidade><QuantidadeTributada>1"
                                "</QuantidadeTributada><ValorTotal>" +
                                total + "</ValorTotal>");
  };
  const std::string itens =
      componente("1", "1", "1") + componente("2", "2", "20") + componente("3", "1", "3") + componente("4", "2", "40");
  auto T = UmaTransacao(104, DocEmitido("<Modelo>65</Modelo>", itens));
  const auto& lista = *T->DocEmitido()->Itens();
  ASSERT_EQ(lista.Count(), 6);
  EXPECT_EQ(lista[0]->Chave(), "K1");
  EXPECT_EQ(lista[2]->Chave(), "K2");
  // Each header goes on adding up components that arrive after another kit has started: 1 + 3 = 4
  // for K1 and 20 + 40 = 60 for K2.
  EXPECT_EQ(lista[0]->ValorTotalSemIPI(), platform::Currency::Parse("4"));
  EXPECT_EQ(lista[2]->ValorTotalSemIPI(), platform::Currency::Parse("60"));
  EXPECT_EQ(lista[4]->ItemHeader(), lista[0]);
  EXPECT_EQ(lista[5]->ItemHeader(), lista[2]);
  // Fiscal item 4 has two headers before it, so its number is 4 + 2 = 6.
  EXPECT_EQ(lista[5]->NumeroItemFiscal(), 6);
}

// For models 55 and 59 the code in the XML decides, and an unknown one such as 7 gives "not
// informed". Model 65 comes out as in person whatever the code, except for code 4 with a
// participant document, which means home delivery.
TEST(DocEmitidoLoad, PresenceFollowsTheModel) {
  struct Caso {
    const char* modelo;
    const char* codigo;
    const char* participante;
    enums::TEnumIndicadorPresenca esperado;
  };
  // The same code 4 reads as in person under model 55. Under model 65 a participant document made
  // only of blanks counts as absent, so that case falls back to in person.
  const Caso casos[] = {
      {"55", "4", "", enums::ipOperacaoPresencial},
      {"55", "2", "", enums::ipOperacaoPelaInternet},
      {"55", "9", "", enums::ipOperacaoNaoPresencial},
      {"55", "7", "", enums::ipNaoInformado},
      {"65", "4", "12345678901", enums::ipNFCeEmOperacaoEntregaADomicilio},
      {"65", "4", "  ", enums::ipOperacaoPresencial},
      {"65", "2", "12345678901", enums::ipOperacaoPresencial},
      {"65", "9", "", enums::ipOperacaoPresencial},
      {"65", "7", "", enums::ipOperacaoPresencial},
      {"59", "2", "", enums::ipOperacaoPelaInternet},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.modelo) + " " + c.codigo);
    const int tipo = std::string(c.modelo) == "65" ? 104 : 103;
    auto T = UmaTransacao(tipo, DocEmitido(std::string("<Modelo>") + c.modelo +
                                               "</Modelo><TipoOperacao>-</TipoOperacao>"
                                               "<Finalidade>1</Finalidade><IndicadorPresenca>" +
                                               c.codigo + "</IndicadorPresenca><ParticipanteDocumento>" +
                                               c.participante + "</ParticipanteDocumento>",
                                           ""));
    EXPECT_EQ(T->DocEmitido()->IndicadorPresenca(), c.esperado);
  }
}

// The same three fields are read under both models, each holding a value that model 65 must
// ignore: it gives an exit, normal purpose and series "003" instead of 999. Under model 55 the
// direction "x" is converted, and the conversion fails.
TEST(DocEmitidoLoad, AConsumerInvoiceIsAnExitWhateverItSaysAndAnInvoiceMustSayIt) {
  const std::string campos = "<TipoOperacao>x</TipoOperacao><Finalidade>0</Finalidade><SerieCodigo>999</SerieCodigo>";
  auto T = UmaTransacao(104, DocEmitido("<Modelo>65</Modelo>" + campos, ""));
  EXPECT_EQ(T->DocEmitido()->TipoDocumentoFiscal(), enums::tpSaida);
  EXPECT_EQ(T->DocEmitido()->FinalidadeNfe(), enums::fnNormal);
  EXPECT_EQ(T->DocEmitido()->SerieFiscal(), "003");
  // The transaction type stays 104, so it is the model alone that makes TipoOperacao binding. The
  // message must give both the bad value and the enumeration it was meant for.
  EXPECT_THAT([&] { UmaTransacao(104, DocEmitido("<Modelo>55</Modelo>" + campos, "")); },
              ::testing::ThrowsMessage<platform::Exception>(
                  ::testing::AllOf(::testing::HasSubstr("\"x\""), ::testing::HasSubstr("TEnumTipoDocumentoFiscal"))));
}

// The kind digit of an origin follows the origin kinds: 1 a service order, 2 a DAV, 3 a
// pre-sale, 9 an earlier sale; only an open document links its lines.
TEST(DocEmitidoLoad, TheOriginOfALineFollowsItsKindDigit) {
  struct Caso {
    const char* origem;
    const char* situacao;
    enums::TEnumTipoPedido pedido;
    const char* numeroPedido;
    const char* sequenVenda;  // nullptr: no origin document
  };
  // A key is one kind digit, three digits of branch and six of sequence: "2001000457" is kind 2,
  // branch 001, number 000457. Kind 5 is accepted but links nothing, and the last row repeats the
  // DAV key on a cancelled transaction, where the link must disappear.
  const Caso casos[] = {
      {"1001000457", "F", enums::tpDAVOS, "00000457", nullptr}, {"2001000457", "F", enums::tpDAV, "00000457", nullptr},
      {"3001000457", "F", enums::tpDAV, "00000457", nullptr},   {"9001000457", "F", enums::tpDAVNulo, "", "       457"},
      {"5001000457", "F", enums::tpDAVNulo, "", nullptr},       {"2001000457", "C", enums::tpDAVNulo, "", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.origem) + " " + c.situacao);
    // A cancelled transaction still has its invoice read, as a cancelled document.
    auto T = UmaTransacao(103,
                          "<DocEmitido><Numero>5</Numero><Modelo>55</Modelo><TipoOperacao>-</TipoOperacao>"
                          "<Finalidade>1</Finalidade><DocEmitidoItens>" +
                              Item("1", std::string("<Quantidade>1</Quantidade><QuantidadeTributada>1"
                                                    "</QuantidadeTributada><OrigemItem>3</OrigemItem><OrigemChave>") +
                                            c.origem + "</OrigemChave>") +
                              "</DocEmitidoItens></DocEmitido>",
                          c.situacao);
    const auto& I = *T->DocEmitido()->Itens()->First();
    // The linked item is dereferenced in every case, so it must exist even for a line without an
    // order; it then has the null kind and a number of eight zeros.
    const auto& v = *I.OrcamentoItemVinculado();
    EXPECT_EQ(v.TipoPedido(), c.pedido);
    // An empty number in the table stands for those eight zeros.
    EXPECT_EQ(v.NumeroPedido(), std::string(c.numeroPedido).empty() ? "00000000" : c.numeroPedido);
    if (c.sequenVenda) {
      // Only an earlier sale leaves an origin document. The cast and the ASSERT come first because
      // the fields below are read through the pointer.
      const auto o = std::dynamic_pointer_cast<domain::TDocEmitido>(I.Origem());
      ASSERT_TRUE(o);
      EXPECT_EQ(o->Chave(), c.origem);
      EXPECT_EQ(o->Filial(), "001");
      // The sequence is padded with blanks to ten characters, unlike the order number, which is
      // filled with zeros to eight.
      EXPECT_EQ(o->Sequen(), c.sequenVenda);
      EXPECT_EQ(I.OrigemItem(), 3);
    } else {
      EXPECT_FALSE(I.Origem());
    }
  }
  // Digit 0 is no origin kind, so it stops the load, whereas kind 5 above is a known kind that
  // merely links nothing.
  EXPECT_THAT(
      [] {
        UmaTransacao(104, DocEmitido("<Modelo>65</Modelo>",
                                     Item("1",
                                          "<Quantidade>1</Quantidade><QuantidadeTributada>1</QuantidadeTributada>"
                                          "<OrigemChave>0001000457</OrigemChave>")));
      },
      ::testing::ThrowsMessage<platform::Exception>(::testing::HasSubstr("TEnumOrigemTipo")));
}

TEST(DocEmitidoLoad, AFiscalCouponTakesThePrintersCountersFromTheTransaction) {
  // Numero is 77 on purpose: the coupon must report 55, the transaction's counter, both as its COO
  // and as its document number.
  auto T = UmaTransacao(102, DocEmitido("<Numero>77</Numero><Modelo>2D</Modelo><TipoOperacao>-</TipoOperacao>"
                                        "<Finalidade>1</Finalidade>",
                                        ""));
  // The cast proves that model 2D builds the coupon class. The raw pointer is only borrowed, so T
  // has to stay alive while it is used.
  const auto* cupom = dynamic_cast<const domain::TCupomFiscal*>(T->DocEmitido().get());
  ASSERT_TRUE(cupom);
  EXPECT_EQ(cupom->Coo(), 55);
  EXPECT_EQ(cupom->Cro(), 9);
  EXPECT_EQ(cupom->Ccf(), 0);
  EXPECT_EQ(cupom->GetDocumento(), 55);
  EXPECT_EQ(cupom->VersaoSchema(), enums::vnNaoDefinido);
  EXPECT_TRUE(T->DocEmitido()->OwnsObjects());
}

// Items and payment entries are read in one pass over their lists, and a kit line finds its
// header by key: eight times the lines take about eight times as long (a walk from the first
// child or line for each line made it sixty-four).
TEST(DocEmitidoLoad, ReadingGrowsLinearlyWithItemsAndPaymentEntries) {
  struct Caso {
    const char* Nome;
    int Tipo;
    const char* Cabecalho;
    // Each line a component of a kit of its own, which gets a header line.
    bool Kits;
  } casos[] = {{"NFC-e", 104, "<Modelo>65</Modelo>", false},
               {"pre-sale", 50, "<Numero>12</Numero>", false},
               {"NFC-e of kits", 104, "<Modelo>65</Modelo>", true}};
  // Builds one XML text with pLinhas items and as many payment entries, reads it pVezes times and
  // returns the shortest time in seconds. The text is built before the clock starts, so only the
  // reading is measured.
  auto leitura = [](const Caso& c, int pLinhas, int pVezes) {
    std::string itens, pagamentos;
    for (int i = 1; i <= pLinhas; ++i) {
      const std::string n = std::to_string(i);
      // Using the line number as the kit origin makes every kit key different, so the number of
      // headers to search grows with the number of lines.
      const std::string kit =
          c.Kits ? "\n   <ProdutoKitChave>001K</ProdutoKitChave>\n   <ProdutoKitOrigem>" + n + "</ProdutoKitOrigem>"
                 : std::string();
      itens += "\n  " + Item(n,
                             "\n   <ProdutoChave>001P" + n + "</ProdutoChave>" + kit +
                                 "\n   <Quantidade>1</Quantidade>\n   <QuantidadeTributada>1</QuantidadeTributada>"
                                 "\n   <ValorTotal>2.00</ValorTotal>\n   <Unidade>UN</Unidade>"
                                 "\n   <CST_ICMS>102</CST_ICMS>\n");
      pagamentos += "\n  <LancamentoFinanceiro Valor=\"2.00\">\n   <TipoMeio>R</TipoMeio>\n   <AVista>true"
                    "</AVista>\n  </LancamentoFinanceiro>";
    }
    const std::string filhos = "<Operacao>" + DocEmitido(c.Cabecalho, itens) +
                               "</Operacao><LancamentosFinanceiros>" + pagamentos + "</LancamentosFinanceiros>";
    // Larger than any real reading, so the first measurement always replaces it.
    double melhor = 1e9;
    for (int vez = 0; vez < pVezes; ++vez) {
      // The reading's own CPU time: the ratio must not follow what else the machine runs.
      const double inicio = vx::test::ThreadCpuSeconds();
      auto T = teste::TransacaoCom(c.Tipo, filhos);
      melhor = std::min(melhor, vx::test::ThreadCpuSeconds() - inicio);
      // A pre-sale keeps its document under the budget, not directly on the transaction. These
      // counts come after the clock has been read and make sure that a fast result is not an
      // incomplete one.
      const auto& D = T->DocEmitido() ? T->DocEmitido() : T->Orcamento()->DocEmitido();
      EXPECT_EQ(D->Itens()->Count(), c.Kits ? 2 * pLinhas : pLinhas);
      EXPECT_EQ(T->LancamentosFinanceiros()->Count(), pLinhas);
    }
    return melhor;
  };
  // The bound leaves room for a busy machine, whose caches slow the larger reading more. The
  // best of several readings is taken; the larger one, eight times the work, needs fewer of
  // them to shed the noise (the sanitizer build makes each reading tens of times slower).
  constexpr int kLinhas = 1000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nome);
    const double pequeno = leitura(c, kLinhas, 3);
    const double grande = leitura(c, 8 * kLinhas, 2);
    // With eight times the lines, linear work gives a ratio near 8 and quadratic work one near 64;
    // a bound of 32 lies between the two.
    EXPECT_LT(grande, 32 * pequeno) << pequeno << " s for " << kLinhas << " lines, " << grande << " s for "
                                    << 8 * kLinhas;
  }
}

}  // namespace
}  // namespace vx::transactions
