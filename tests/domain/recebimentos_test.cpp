/*
 * Tests receivables and the objects around them: fixed-width instalment texts, ordering by due
 * day, customer receipts that decode their key by position, and bonuses linked to documents.
 * Setters carry most of the rules, so cases usually set a raw value and read back the normalised
 * one. The last test also covers ownership, since documents, receivables and bonuses point at one
 * another and must still be freed together.
 */
#include <gtest/gtest.h>

#include "domain/recebimentos.h"
#include "platform/datetime.h"

namespace vx::domain {
namespace {

TEST(RecebimentosTest, InstalmentNumbersAndTrimmedTexts) {
  // The instalment fields are two characters wide: the value is trimmed, cut to its first two
  // characters and padded on the left with a space, so "123" gives "12" and " 7 " gives " 7".
  // Blank input becomes empty in the first two fields but two spaces in SubParcelaOriginal.
  const struct {
    const char* Valor;
    const char* Parcela;
    const char* Original;
  } casos[] = {{"3", " 3", " 3"}, {"123", "12", "12"}, {" 7 ", " 7", " 7"}, {"  ", "", "  "}, {"", "", "  "}};
  for (const auto& c : casos) {
    TRecebimento r;
    r.SetNumeroParcela(c.Valor);
    r.SetNumeroSubParcela(c.Valor);
    r.SetSubParcelaOriginal(c.Valor);
    EXPECT_EQ(r.NumeroParcela(), c.Parcela) << "[" << c.Valor << "]";
    EXPECT_EQ(r.NumeroSubParcela(), c.Parcela) << "[" << c.Valor << "]";
    EXPECT_EQ(r.SubParcelaOriginal(), c.Original) << "[" << c.Valor << "]";
  }
  TRecebimento r;
  // Trimming comes before the cut, so the leading blanks do not use up any of the eight characters
  // kept. CodigoOutros follows the same order with five.
  r.SetCupomFiscal("  1234567890 ");
  r.SetCodigoOutros(" ABCDEFG");
  EXPECT_EQ(r.CupomFiscal(), "12345678");
  EXPECT_EQ(r.CodigoOutros(), "ABCDE");
  EXPECT_EQ(r.NossoNumero(), "");
}

TEST(RecebimentosTest, OrderByDueDayIsStable) {
  TListaRecebimento lista;
  const struct {
    int Dia;
    double Hora;
    const char* Chave;
  } recebimentos[] = {{10, 0.75, "a"}, {5, 0.9, "b"}, {20, 0, "c"}, {10, 0.1, "d"}, {5, 0.2, "e"}, {10, 0.5, "f"}};
  for (const auto& r : recebimentos) {
    auto recebimento = std::make_shared<TRecebimento>(r.Chave);
    // The integer part of the value is the day and the fraction is the time, so receivables due on
    // one day still hold different values.
    recebimento->SetDataVencimento(platform::EncodeDate(2026, 3, r.Dia).Value + r.Hora);
    lista.Add(recebimento);
  }
  lista.OrderByVencimento();
  std::string ordem;
  for (const auto& r : lista) ordem += r->Chave();
  // Day 5 gives b, e, day 10 gives a, d, f, and day 20 gives c, each day in insertion order.
  // Sorting on the full value would give "ebdfac" instead.
  EXPECT_EQ(ordem, "bea" "dfc");
}

TEST(RecebimentosTest, CustomerReceiptKindsReadTheirKey) {
  TRecebimentoDeClienteParcela parcela;
  // Cut by position: 3 characters of branch, up to 10 of sequence, and the rest is the instalment.
  // The short key below runs out within the sequence, which leaves the instalment empty.
  parcela.SetChave("001000012345607");
  EXPECT_EQ(parcela.Filial(), "001");
  EXPECT_EQ(parcela.Sequenciador(), "0000123456");
  EXPECT_EQ(parcela.Parcela(), "07");
  parcela.SetChave("00200001");
  EXPECT_EQ(parcela.Filial(), "002");
  EXPECT_EQ(parcela.Sequenciador(), "00001");
  EXPECT_EQ(parcela.Parcela(), "");

  TRecebimentoDeClienteLimiteDeCredito limite;
  // Here the split is 3, 6 and the rest: 003, 123456 and 42.
  limite.SetChave("00312345642");
  EXPECT_EQ(limite.FilialCliente(), "003");
  EXPECT_EQ(limite.CodidoCliente(), "123456");
  EXPECT_EQ(limite.TipoCCC(), 42);
  // Setting a bad key raises nothing. The conversion fails only when TipoCCC is read.
  limite.SetChave("003123456X");
  EXPECT_THROW(limite.TipoCCC(), platform::EConvertError);

  // The text is matched whole: "11" is not taken as "1" but falls to trOutros, like every other
  // unlisted text here.
  const struct {
    const char* Texto;
    TEmunTipoRecCli Tipo;
  } tipos[] = {{"1", trParcela},        {"2", trChequeProprio},   {"3", trTitulo},  {"4", trCorrespondenteBancario},
               {"5", trContaCorrente}, {"6", trChequeTerceiro}, {"7", trLimiteDeCredito}, {"0", trOutros},
               {"8", trOutros},         {"", trOutros},           {"11", trOutros}};
  for (const auto& t : tipos) {
    TRecebimentoDeCliente rc;
    rc.SetTipoStr(t.Texto);
    EXPECT_EQ(rc.Tipo(), t.Tipo) << t.Texto;
  }

  TRecebimentoDeCliente rc;
  rc.SetAcrescimos(Currency::Parse("1.50"));
  rc.SetJuros(Currency::Parse("0.25"));
  rc.SetMulta(Currency::Parse("2.00"));
  rc.SetDesconto(Currency::Parse("3.00"));
  rc.SetAbatimento(Currency::Parse("0.10"));
  // Surcharges less reductions: 1.50 + 0.25 + 2.00 - 3.00 - 0.10 = 0.65.
  EXPECT_EQ(rc.DescontoAcrescimo(), Currency::Parse("0.65"));
}

TEST(RecebimentosTest, BonusLinksCheckTheirClass) {
  auto doc = std::make_shared<TDocEmitido>();
  auto recebimento = std::make_shared<TRecebimento>();
  auto conta = std::make_shared<TContaCorrente>();
  auto bonus = std::make_shared<TBonus>(doc);
  EXPECT_EQ(bonus->Owner(), doc);
  bonus->SetDocEmitido(doc);
  bonus->SetRecebimento(recebimento);
  bonus->SetContaCorrente(conta);

  // The setters accept the common base class, so a wrong class compiles and is refused only at run
  // time. Member pointers let one loop try all three.
  const struct {
    void (TBonus::*Set)(std::shared_ptr<TVexollObject>);
    const char* Mensagem;
  } casos[] = {
      {&TBonus::SetDocEmitido, "Documento do bônus não é um objeto do tipo TDocEmitido."},
      {&TBonus::SetRecebimento, "Recebimento do bônus não é um objeto do tipo TRecebimento."},
      {&TBonus::SetContaCorrente, "Conta Corrente do bônus não é um objeto do tipo TContaCorrente."},
  };
  for (const auto& c : casos) {
    try {
      (bonus.get()->*c.Set)(std::make_shared<TPortador>(1));
      ADD_FAILURE() << "no exception";
    } catch (const platform::Exception& e) {
      EXPECT_STREQ(e.what(), c.Mensagem);
    }
  }
  // The refused calls must leave the earlier links in place, so the class check has to come before
  // the assignment.
  EXPECT_EQ(bonus->DocEmitido(), doc);
  EXPECT_EQ(bonus->Recebimento(), recebimento);
  EXPECT_EQ(bonus->ContaCorrente(), conta);
  bonus->SetDocEmitido(std::make_shared<TCupomFiscal>());  // a descendant is taken
  bonus->SetRecebimento(nullptr);
  EXPECT_FALSE(bonus->Recebimento());

  // A document and the bonus and receivables that point back at it go together.
  doc->SetRecebimentos(std::make_shared<TListaRecebimento>());
  recebimento->SetDocEmitido(doc);
  doc->Recebimentos()->Add(recebimento);
  // The bonus was pointing at the coupon, so it is linked back to doc to close the cycle that is
  // about to be tested.
  bonus->SetDocEmitido(doc);
  doc->ListaBonus()->Add(bonus);
  // A weak pointer observes the document without keeping it alive.
  std::weak_ptr<TDocEmitido> vivo = doc;
  doc.reset();
  recebimento.reset();
  bonus.reset();
  // If the back links held strong references, the document and its list entries would keep one
  // another alive after the three local handles are gone.
  EXPECT_TRUE(vivo.expired());
}

}  // namespace
}  // namespace vx::domain
