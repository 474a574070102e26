// The invoice model: fresh state, the key read from the identifier, the collections and the
// deep copy of a tree in which every field and every collection is filled.
#include <memory>

#include "invoice/model/nfe_modelo.h"
#include "invoice/model_arvore.h"

namespace vx::invoice {
namespace {

using platform::Currency;

// Fresh does not mean zero everywhere: both addresses start in Brazil (1058), the issuer in the
// normal regime and Ide.indPag at ipVista. Code that fills an invoice relies on these values for
// whatever it leaves alone.
TEST(ModeloNFe, AFreshTreeHasEveryGroupEmptyWithItsDefaults) {
  TNFe nfe;
  EXPECT_EQ(nfe.Det.Count(), 0);
  EXPECT_EQ(nfe.Ide.NFref.Count(), 0);
  EXPECT_EQ(nfe.Emit.EnderEmit.cPais, 1058);
  EXPECT_EQ(nfe.Emit.EnderEmit.xPais, "BRASIL");
  EXPECT_EQ(nfe.Dest.EnderDest.cPais, 1058);
  EXPECT_EQ(nfe.Dest.EnderDest.xPais, "BRASIL");
  EXPECT_EQ(nfe.Emit.CRT, TdfeCRT::crtRegimeNormal);
  EXPECT_EQ(nfe.Ide.indPag, TdfeIndicadorPagamento::ipVista);
  EXPECT_EQ(nfe.Ide.modelo, 0);
  EXPECT_EQ(nfe.infNFe.Versao, 0.0);
  EXPECT_EQ(nfe.pag.Count(), 0);
  EXPECT_EQ(nfe.pag.vTroco, Currency());
  EXPECT_EQ(nfe.IBSCBSSelTot.gIBS.gIBSMunTot.vIBSMun, 0.0);
  EXPECT_EQ(nfe.agropecuario.guiaTransito.tpGuia, TtpGuia::tpgNenhum);
}

// ID() skips three characters and returns at most the next 44. The row with "99" appended
// therefore loses those two digits, while a shorter identifier gives whatever follows its prefix
// and an empty one gives an empty text.
TEST(ModeloNFe, IDReadsTheKeyFromTheFourthCharacter) {
  const std::string chave = "35240112345678000195550010000001231000001234";
  struct Caso {
    std::string guardado, lido;
  } casos[] = {
      {"NFe" + chave, chave},
      {"", ""},
      {"NFe1234567", "1234567"},
      {"NFe" + chave + "99", chave},
  };
  for (const auto& c : casos) {
    TinfNFe inf;
    inf.SetID(c.guardado);
    EXPECT_EQ(inf.ID(), c.lido) << c.guardado;
  }
}

// New and Add both append and return a reference to the item, which stays valid while the list
// grows. The steps below build on each other, so their order matters.
TEST(ModeloNFe, CollectionOperations) {
  TDetCollection det;
  auto& primeiro = det.New();
  primeiro.Prod.cProd = "A";
  auto& segundo = det.Add();
  segundo.Prod.cProd = "B";
  EXPECT_EQ(det.Count(), 2);
  EXPECT_EQ(&det.Items(1), &segundo);
  EXPECT_EQ(&det.Items(0), &primeiro);  // a grown list keeps its items where they were

  // Valid indexes run from 0 to Count() - 1. With two items both 2 and -1 throw, and a refused
  // Delete leaves the list as it was.
  EXPECT_THROW(det.Items(2), EListError);
  EXPECT_THROW(det.Items(-1), EListError);
  EXPECT_THROW(det.Delete(2), EListError);
  EXPECT_EQ(det.Count(), 2);

  auto novo = std::make_unique<TDetCollectionItem>();
  novo->Prod.cProd = "C";
  // The list takes ownership of the new item and puts it in the place of the old one without
  // changing the count. The reference primeiro is not used after this, since its item has been
  // replaced.
  det.SetItems(0, std::move(novo));
  EXPECT_EQ(det.Items(0).Prod.cProd, "C");

  // Deleting index 0 moves the later items down, so "B" goes from index 1 to index 0.
  det.Delete(0);
  ASSERT_EQ(det.Count(), 1);
  EXPECT_EQ(det.Items(0).Prod.cProd, "B");
  det.Clear();
  EXPECT_EQ(det.Count(), 0);
}

TEST(ModeloNFe, AssignGivesAnIndependentCopyOfTheWholeTree) {
  auto origem = std::make_unique<TNFe>();
  teste::PreencherTudo(*origem, 0);
  // A filler text such as "v12" has no fourth character, so ID() would read it as empty. A full
  // identifier gives the later comparison of ID() something to compare.
  origem->infNFe.SetID("NFe35240112345678000195550010000001231000001234");
  const auto antes = teste::DescreverTudo(*origem);
  const auto fresco = teste::DescreverTudo(*std::make_unique<TNFe>());
  ASSERT_GT(antes.size(), fresco.size());  // every collection got items

  TNFe copia;
  // The source has two items in Det. If Assign appended to this one, the copy would describe three
  // and the comparison would fail at the Count line.
  copia.Det.New();  // what the target held is replaced, not kept
  copia.Assign(*origem);
  EXPECT_EQ(teste::DescreverTudo(copia), antes);
  EXPECT_EQ(copia.infNFe.ID(), origem->infNFe.ID());

  // Changing every field of the copy leaves the source as it was.
  teste::PreencherTudo(copia, 1000000);
  EXPECT_EQ(teste::DescreverTudo(*origem), antes);

  // A copy made from a source that is then freed holds the source's values.
  TNFe outra;
  outra.Assign(*origem);
  origem.reset();
  EXPECT_EQ(teste::DescreverTudo(outra), antes);
  // Both trees were filled by the same walk, so a given field has the same running number n in
  // each. Here pDif is n + 0.25 in one and n + 1000000.25 in the other; quarters are exact in a
  // double, so the equality needs no tolerance.
  EXPECT_EQ(outra.Det.Items(1).Imposto.IBSCBSSel.gIBSCBS.gCBS.gDif.pDif,
            copia.Det.Items(1).Imposto.IBSCBSSel.gIBSCBS.gCBS.gDif.pDif - 1000000);
}

TEST(ModeloNFe, ANewItemHasItsGroupsInTheirFreshState) {
  TNFe nfe;
  auto& item = nfe.Det.New();
  EXPECT_EQ(item.Prod.indEscala, TdfeIndEscala::ieNenhum);
  EXPECT_EQ(item.Prod.DI.Count(), 0);
  EXPECT_EQ(item.Prod.comb.origComb.Count(), 0);
  EXPECT_EQ(item.Imposto.ICMS.indDeduzDeson, TIndicadorEx::tieNenhum);
  EXPECT_EQ(item.Imposto.vTotTrib, Currency());

  // The CBS and state IBS groups hold a gDif of the same type. Each must be an object of its own,
  // otherwise a percentage written for one tax would show up in the other.
  auto& cbs = item.Imposto.IBSCBSSel.gIBSCBS.gCBS.gDif;
  auto& uf = item.Imposto.IBSCBSSel.gIBSCBS.gIBSUF.gDif;
  EXPECT_NE(&cbs, &uf);
  cbs.pDif = 1.5;
  EXPECT_EQ(uf.pDif, 0.0);
}

// The code is matched by its number, so "2" and "02" both give "02 - GASOLINA", with the padded
// form in the result. A code that is not in the list, such as "19", "0" or "x1", comes back
// exactly as it was stored.
TEST(ModeloNFe, CombDescricaoNamesTheFuelOrKeepsTheCode) {
  struct Caso {
    const char* tpComb;
    const char* texto;
  } casos[] = {
      {"02", "02 - GASOLINA"}, {"2", "02 - GASOLINA"}, {"18", "18 - GASOLINA/ELETRICO"},
      {"01", "01 - ALCOOL"},   {"19", "19"},           {"0", "0"},
      {"", ""},                {"x1", "x1"},
  };
  for (const auto& c : casos) {
    TveicProd veiculo;
    veiculo.tpComb = c.tpComb;
    EXPECT_EQ(veiculo.CombDescricao(), c.texto) << c.tpComb;
  }
}

TEST(ModeloNFe, PaymentsStartWithoutIndicatorAndWithoutBrand) {
  TNFe nfe;
  auto& pagamento = nfe.pag.New();
  EXPECT_EQ(pagamento.indPag, TdfeIndicadorPagamento::ipNenhum);
  // The starting brand is 255, a value that converts to an empty code. It must differ from bcVisa,
  // which would otherwise be reported as "01" for payments made without a card.
  EXPECT_EQ(static_cast<int>(pagamento.tBand), 255);
  EXPECT_EQ(BandeiraCartaoToStr(pagamento.tBand), "");
  // Keeping the starting value and writing it back shows that a payment can return to having no
  // brand after one was set.
  const auto semBandeira = pagamento.tBand;
  pagamento.tBand = TdfeBandeiraCartao::bcVisa;
  EXPECT_EQ(BandeiraCartaoToStr(pagamento.tBand), "01");
  pagamento.tBand = semBandeira;
  EXPECT_EQ(BandeiraCartaoToStr(pagamento.tBand), "");
}

TEST(ModeloNFe, CopyingPaymentsCopiesTheChangeAndEveryPaymentInOrder) {
  auto origem = std::make_unique<TpagCollection>();
  // The change belongs to the collection itself and not to an item, so an Assign that only walked
  // the items would lose it.
  origem->vTroco = Currency::Parse("2.5");
  // The value 20.1234 uses all four decimals of Currency, so a copy that rounded to cents would be
  // noticed.
  for (const char* valor : {"10", "20.1234", "30"}) origem->New().vPag = Currency::Parse(valor);

  TpagCollection copia;
  // This payment of 99 must disappear: the copy ends with three payments, not four.
  copia.New().vPag = Currency::FromInt(99);
  copia.Assign(*origem);
  origem.reset();

  EXPECT_EQ(copia.vTroco, Currency::Parse("2.5"));
  ASSERT_EQ(copia.Count(), 3);
  EXPECT_EQ(copia.Items(0).vPag, Currency::FromInt(10));
  EXPECT_EQ(copia.Items(1).vPag, Currency::Parse("20.1234"));
  EXPECT_EQ(copia.Items(2).vPag, Currency::FromInt(30));
}

}  // namespace
}  // namespace vx::invoice
