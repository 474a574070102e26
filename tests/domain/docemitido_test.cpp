/*
 * Checks how an issued document and its items work out net values, taxes and totals. Items are
 * created for a document and added to its list; the document sums them when a total is read, or
 * falls back on stored totals in the cases tested here. Cancellation, kit headers, returns and the
 * document model change which items or values count. The expected amounts also pin down the
 * rounding done by the setters.
 */
#include <gtest/gtest.h>

#include "domain/docemitido.h"
#include "dominio_test_util.h"

namespace vx::domain {
namespace {

// A document with one item already in its list.
struct DocComItem {
  // Doc has to stay declared before Item: members are initialised in this order, and Novo()
  // already uses Doc.
  std::shared_ptr<TDocEmitido> Doc = std::make_shared<TDocEmitido>("001");
  std::shared_ptr<TDocEmitidoItem> Item = Novo();

  std::shared_ptr<TDocEmitidoItem> Novo() {
    // Passing the document to the constructor does not list the item; without the Add below, the
    // totals would not see it.
    auto item = std::make_shared<TDocEmitidoItem>("", Doc);
    Doc->Itens()->Add(item);
    return item;
  }
};

TEST(DocEmitidoItemTest, NetValueOfSaleAndImport) {
  for (bool importacao : {false, true}) {
    DocComItem d;
    d.Item->SetValorTotalSemIPI(C("100.00"));
    d.Item->SetDesconto(C("10.00"));
    d.Item->SetValorIPI(C("5.00"));
    d.Item->SetValorST(C("3.00"));
    d.Item->SetValorFrete(C("2.00"));
    if (importacao) {
      d.Item->SetValorICMS(C("18.00"));
      d.Doc->SetNaturezaFiscal(std::make_shared<TNatureza>());
      d.Doc->NaturezaFiscal()->SetTipNat(enums::TEnumTipoNatureza_Importacao);
    }
    // A sale gives 100.00 - 10.00 + 5.00 + 3.00 + 2.00 = 100.00. An import adds the ICMS of 18.00
    // and leaves out the ST of 3.00, which gives 115.00.
    EXPECT_EQ(d.Item->ValorLiquidoRateado(), C(importacao ? "115.00" : "100.00"));
    EXPECT_EQ(d.Doc->TotalDocumento(), d.Item->ValorLiquidoRateado());
  }
}

TEST(DocEmitidoItemTest, MoneySettersRoundToTwoAndRatesToFourDecimals) {
  TDocEmitidoItem item;
  item.SetValorICMS(C("1.005"));
  EXPECT_EQ(item.ValorICMS(), C("1.01"));
  item.SetValorICMS(C("1.2345"));
  EXPECT_EQ(item.ValorICMS(), C("1.23"));
  item.SetPercentualFCP(C("1.2345"));
  EXPECT_EQ(item.PercentualFCP(), C("1.2345"));
  item.SetAliquotaICMS(C("1.2345"));  // no rounding rule: stored as given
  EXPECT_EQ(item.AliquotaICMS(), C("1.2345"));
  TDocEmitido doc;
  // The conversion factor has a four-decimal rule as well, so 0.12345 is stored as 0.1235.
  doc.SetDescontoFidelidadeFatorConversao(C("0.12345"));
  EXPECT_EQ(doc.DescontoFidelidadeFatorConversao(), C("0.1235"));
}

TEST(DocEmitidoItemTest, EveryRateIsAPercentage) {
  // The factor is 1 plus the rate over 100, so 18.00 gives 1.18. A zero or negative rate gives 0
  // and not 1, so a caller must not divide by the factor unchecked.
  const struct {
    const char* Aliquota;
    const char* Fator;
  } casos[] = {{"18.00", "1.18"}, {"1.5", "1.015"}, {"2.00", "1.02"}, {"0", "0"}, {"-3", "0"}};
  for (const auto& c : casos) {
    TDocEmitidoItem item;
    item.SetAliquotaICMS_UFDestino(C(c.Aliquota));
    item.SetAliquotaIPI(C(c.Aliquota));
    EXPECT_EQ(item.AliqICMSUFDestDecimal(), C(c.Fator)) << c.Aliquota;
    EXPECT_EQ(item.AliquotaIPIDecimal(), C(c.Fator)) << c.Aliquota;
  }
}

TEST(DocEmitidoItemTest, SignedTotalsReductionEanAndPromotion) {
  TDocEmitidoItem item;
  item.SetAcrescimo(C("-1.00"));
  item.SetDocAcrescimoRateado(C("0.50"));
  item.SetDesconto(C("2.00"));
  item.SetDocDescontoRateado(C("-0.25"));
  // The signs given to the setters do not count: (1.00 + 0.50) - (2.00 + 0.25) = -0.75. Adding the
  // values as given would make -2.25.
  EXPECT_EQ(item.DescontoAcrescimoTotal(), C("-0.75"));

  item.SetValorTotalSemIPI(C("100.00"));
  item.SetValorIPI(C("5.00"));
  EXPECT_EQ(item.ValorReducaoBaseISS(), Currency());
  item.SetAliquotaReducaoISS(C("3.333"));  // stored 3.33: 105.00 x 3.33 % = 3.4965
  EXPECT_EQ(item.ValorReducaoBaseISS(), C("3.50"));

  // The first code has a wrong check digit: its first twelve digits weigh 22 + 3 x 17 = 73, which
  // needs a 7 to reach 80. An invalid or blank code is stored empty.
  for (const char* ean : {"7891000315508", "   ", ""}) {
    item.SetEAN(ean);
    EXPECT_EQ(item.EAN(), "") << ean;
  }
  item.SetEAN("7891000315507");
  EXPECT_EQ(item.EAN(), "7891000315507");

  // A promotion with the key F does not make the item promotional, though the flag still can. With
  // a real key the item is promotional even when the flag is off.
  item.SetPromocao(std::make_shared<TPromocao>("F"));
  EXPECT_FALSE(item.Promocional());
  item.SetPromocional(true);
  EXPECT_TRUE(item.Promocional());
  item.SetPromocional(false);
  item.SetPromocao(std::make_shared<TPromocao>("0010000000001"));
  EXPECT_TRUE(item.Promocional());
}

TEST(DocEmitidoItemTest, ItemOfAnotherRecordIsRefused) {
  try {
    TDocEmitidoItem item("1", std::make_shared<TUsuario>("001"));
    FAIL() << "no exception";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "Classe Inválida esperado TDocEmitido");
  }
  // A coupon is accepted because its class derives from TDocEmitido; the check is on the kind of
  // record, not on the exact class.
  auto cupom = std::make_shared<TCupomFiscal>();
  TDocEmitidoItem item("1", cupom);
  EXPECT_EQ(item.DocEmitido(), cupom);
  EXPECT_EQ(item.Situacao(), enums::tfNormal);
  EXPECT_EQ(item.SitKit(), enums::skNormal);
  EXPECT_EQ(item.ModalidadeBCST(), enums::bsMargemValorAgregado);
  // The linked order item exists from the start, with a null order type, so callers can read it
  // without a null check.
  EXPECT_TRUE(item.OrcamentoItemVinculado());
  EXPECT_EQ(item.OrcamentoItemVinculado()->TipoPedido(), enums::tpDAVNulo);
  EXPECT_TRUE(item.ItensCampanha());
}

TEST(DocEmitidoTest, SurchargesOfAnOverDiscountedItemAreNettedOnElectronicNotesOnly) {
  // The discount of 12.00 exceeds the goods value of 10.00. Electronic notes take the surcharge
  // off it, 12.00 - 1.00 = 11.00, and report no other charges; the coupon keeps 12.00 and 1.00
  // apart.
  const struct {
    enums::TEnumModeloDocumento Modelo;
    const char* Desconto;
    const char* Outras;
  } casos[] = {{enums::mdNFe, "11.00", "0"}, {enums::mdNFCe, "11.00", "0"}, {enums::mdCupomFiscal, "12.00", "1.00"}};
  for (const auto& c : casos) {
    DocComItem d;
    d.Doc->SetModelo(c.Modelo);
    d.Item->SetValorTotalSemIPI(C("10.00"));
    d.Item->SetDesconto(C("12.00"));
    d.Item->SetAcrescimo(C("1.00"));
    EXPECT_EQ(d.Doc->ValorDescontoProduto(), C(c.Desconto)) << c.Modelo;
    EXPECT_EQ(d.Doc->ValorOutrasTaxasProduto(), C(c.Outras)) << c.Modelo;
    EXPECT_EQ(d.Doc->ValorDescontoTotal(), C(c.Desconto));
  }
}

TEST(DocEmitidoTest, StoredTotalsOfReturnsDocumentsWithoutItemsAndComplementaryNotes) {
  // A return uses its stored total instead of the 30.00 of its item, and reports it as negative
  // whichever sign was stored.
  for (const char* guardado : {"100.00", "-100.00"}) {
    DocComItem d;
    d.Item->SetValorTotalSemIPI(C("30.00"));
    d.Doc->SetDevolucao(true);
    d.Doc->SetTotalDocumento(C(guardado));
    d.Doc->SetTotalItens(C(guardado));
    EXPECT_EQ(d.Doc->TotalDocumento(), C("-100.00")) << guardado;
    EXPECT_EQ(d.Doc->TotalItens(), C("-100.00")) << guardado;
  }

  TDocEmitido vazio;
  // With no items to sum, the stored total is what is read back, rounded to cents by the setter.
  vazio.SetTotalDocumento(C("80.005"));
  vazio.SetTotalItens(C("70.00"));
  vazio.SetAcrescimo(C("-2.00"));
  vazio.SetDescontos(C("5.00"));
  EXPECT_EQ(vazio.TotalDocumento(), C("80.01"));
  EXPECT_EQ(vazio.TotalItens(), C("70.00"));
  // As with items, the surcharge counts by its size: 2.00 - 5.00 = -3.00.
  EXPECT_EQ(vazio.DescontoAcrescimoTotal(), C("-3.00"));

  DocComItem complementar;
  complementar.Doc->SetNaturezaFiscal(std::make_shared<TNatureza>());
  complementar.Doc->NaturezaFiscal()->SetTipNat(enums::TEnumTipoNatureza_ComplementarAjuste);
  complementar.Doc->SetFinalidadeNfe(enums::fnComplementar);
  complementar.Doc->SetTotalDocumento(C("12.34"));
  complementar.Doc->SetTotalItens(C("12.00"));
  EXPECT_EQ(complementar.Doc->TotalDocumento(), C("12.34"));
  EXPECT_EQ(complementar.Doc->TotalItens(), C("12.00"));
  // The stored total counts only while the purpose is complementary. Back to normal, the total
  // comes from the item, which has no values, and so is zero.
  complementar.Doc->SetFinalidadeNfe(enums::fnNormal);
  EXPECT_EQ(complementar.Doc->TotalDocumento(), Currency());
}

TEST(DocEmitidoTest, CancelledDocumentsAndLeftOutItems) {
  DocComItem d;
  d.Item->SetTipoProduto(enums::tfMaterial);
  d.Item->SetValorTotalSemIPI(C("50.00"));
  d.Item->SetValorIPI(C("2.50"));
  d.Item->SetValorPIS(C("0.80"));
  d.Item->SetValorFrete(C("4.00"));
  d.Item->SetDesconto(C("1.00"));
  // The cancelled item and the kit header carry amounts of their own, so a total that wrongly
  // includes them shows at once.
  auto cancelado = d.Novo();
  cancelado->SetSituacao(enums::tfCancelado);
  auto cabecalho = d.Novo();
  cabecalho->SetSitKit(enums::skHeader);
  for (const auto& i : {cancelado, cabecalho}) {
    i->SetValorTotalSemIPI(C("100.00"));
    i->SetValorPIS(C("1.00"));
    i->SetDesconto(C("3.00"));
  }
  EXPECT_EQ(d.Doc->TotalItensSemIPI(), C("50.00"));
  EXPECT_EQ(d.Doc->TotalItens(), C("52.50"));
  EXPECT_EQ(d.Doc->TotalProduto(), C("52.50"));
  // Goods 50.00 + IPI 2.50 + freight 4.00 - discount 1.00 = 55.50, from the one valid item.
  EXPECT_EQ(d.Doc->TotalDocumento(), C("55.50"));
  // This sum and the next take in all three items: 0.80 + 1.00 + 1.00 = 2.80 and 1.00 + 3.00 +
  // 3.00 = 7.00. The net discount after them uses the valid item only, hence -1.00.
  EXPECT_EQ(d.Doc->ValorPisProduto(), C("2.80"));
  EXPECT_EQ(d.Doc->ValorDescontoProduto(), C("7.00"));
  EXPECT_EQ(d.Doc->DescontoAcrescimoTotal(), C("-1.00"));
  EXPECT_EQ(d.Doc->GetTotalFreteItens(), C("4.00"));
  // Each sum of the valid items: the value of the one valid item, 1.00, beside 9.00 on the
  // others.
  using Soma = Currency (TDocEmitido::*)() const;
  // Pairs each item setter with the document total it feeds, so a new total of this kind needs
  // just one more row.
  const struct {
    void (TDocEmitidoItem::*Poe)(Currency);
    Soma Total;
  } somas[] = {{&TDocEmitidoItem::SetBaseICMS, &TDocEmitido::BaseICMSItens},
               {&TDocEmitidoItem::SetValorICMS, &TDocEmitido::ValorICMSItens},
               {&TDocEmitidoItem::SetBaseST, &TDocEmitido::BaseSTItens},
               {&TDocEmitidoItem::SetValorST, &TDocEmitido::ValorSTItens},
               {&TDocEmitidoItem::SetBaseISS, &TDocEmitido::BaseISSItens},
               {&TDocEmitidoItem::SetValorISS, &TDocEmitido::ValorISSItens},
               {&TDocEmitidoItem::SetValorSeguro, &TDocEmitido::ValorSeguroItens}};
  for (const auto& s : somas) {
    ((*d.Item).*s.Poe)(C("1.00"));
    for (const auto& i : {cancelado, cabecalho}) ((*i).*s.Poe)(C("9.00"));
    EXPECT_EQ(((*d.Doc).*s.Total)(), C("1.00"));
  }

  d.Doc->SetSituacao(enums::tfCancelada);
  for (Currency zero : {d.Doc->TotalDocumento(), d.Doc->ValorIPI(), d.Doc->TotalProdutoSemIPI(),
                        d.Doc->TotalItensSemIPI(), d.Doc->DescontoAcrescimoTotal(), d.Doc->GetTotalFreteItens()})
    EXPECT_EQ(zero, Currency());
  for (const auto& s : somas) EXPECT_EQ(((*d.Doc).*s.Total)(), Currency());
  // The PIS sum does not look at the cancellation and keeps its 2.80, unlike the totals above.
  EXPECT_EQ(d.Doc->ValorPisProduto(), C("2.80"));
  EXPECT_TRUE(d.Doc->GetListaCFOPs().empty());
  EXPECT_EQ(d.Doc->GetSituacaoDocStr(), "C");
}

TEST(DocEmitidoTest, ApproximateTaxNote) {
  // Federal is named in each non-empty note. Short labels appear when state and municipal amounts
  // are both present; otherwise the note names the state, or the municipality if the state amount
  // is zero. A blank source drops the source and its key, and three zeros give no note even with a
  // source.
  const struct {
    const char *F, *E, *M, *Fonte;
    const char* Texto;
  } casos[] = {
      {"1.50", "2.00", "0.30", "IBPT", "Trib aprox R$:1,50 Fed, 2,00 Est e 0,30 Mun Fonte: IBPT CA7GI3."},
      {"1.00", "0", "0", "", "Trib aprox R$:1,00 Federal e 0,00 Municipal."},
      {"1234.50", "2.50", "0", "", "Trib aprox R$:1.234,50 Federal e 2,50 Estadual."},
      {"0", "0", "0.75", " ", "Trib aprox R$:0,00 Federal e 0,75 Municipal."},
      {"0", "0", "0", "IBPT", ""},
  };
  for (const auto& c : casos) {
    TDocEmitido doc;
    doc.SetImpostosFederais(C(c.F));
    doc.SetImpostosEstaduais(C(c.E));
    doc.SetImpostosMunicipais(C(c.M));
    doc.SetFonteIBPT(c.Fonte);
    doc.SetChaveIBPT("CA7GI3");
    EXPECT_EQ(doc.ObsFiscalValorAproximadoImposto(), c.Texto);
  }
}

TEST(DocEmitidoTest, CouponNumberIsTheCooAndTheStoredNumberStays) {
  TCupomFiscal cupom;
  cupom.SetDocumento(7);
  cupom.SetCoo(321);
  // Read twice to show that returning the COO does not overwrite the stored number.
  EXPECT_EQ(cupom.Documento(), 321);
  EXPECT_EQ(cupom.Documento(), 321);
  // The qualified call goes past the coupon's own version and reaches the stored 7.
  EXPECT_EQ(cupom.TDocEmitido::GetDocumento(), 7);
}

TEST(DocEmitidoTest, DefaultsTextCutsAndCfopList) {
  DocComItem d;
  EXPECT_EQ(d.Doc->Chave(), "001");
  EXPECT_EQ(d.Doc->Situacao(), enums::tfAberta);
  EXPECT_EQ(d.Doc->IndicadorPresenca(), enums::ipOperacaoPresencial);
  EXPECT_EQ(d.Doc->VersaoSchema(), enums::vnNaoDefinido);
  EXPECT_TRUE(d.Doc->Emitente());
  EXPECT_FALSE(d.Doc->Participante());
  EXPECT_FALSE(d.Doc->Serie());
  EXPECT_TRUE(d.Doc->Kits() && d.Doc->ListaBonus() && d.Doc->FaturasNFSe() && d.Doc->AutorizacoesXML());
  EXPECT_EQ(TDocEmitido(15).Chave(), "15");

  // Overlong texts are cut without an error: four characters for the branch, three for the ECF
  // number and 44 for the authorisation key.
  d.Doc->SetFilial("00123");
  d.Doc->SetNumeroECF("0045");
  d.Doc->SetChaveAutorizacao(std::string(50, '3'));
  EXPECT_EQ(d.Doc->Filial(), "0012");
  EXPECT_EQ(d.Doc->NumeroECF(), "004");
  EXPECT_EQ(d.Doc->ChaveAutorizacao(), std::string(44, '3'));

  d.Item->SetCfop("5102");
  d.Novo()->SetCfop("5405");
  d.Novo()->SetCfop("5102");
  // Each code is listed once, in the order of first use, although 5102 is on two items.
  EXPECT_EQ(d.Doc->GetListaCFOPs(), (std::vector<std::string>{"5102", "5405"}));

  EXPECT_FALSE(d.Doc->TemVeiculo());
  d.Item->SetProduto(std::make_shared<TProdutoServico>());
  // A product with this code set is what makes the document count as having a vehicle.
  d.Item->Produto()->SetCodMdv(3);
  EXPECT_TRUE(d.Doc->TemVeiculo());

  // The weak pointer does not keep the item alive, so it expires only if document and item do not
  // own each other in a circle.
  std::weak_ptr<TDocEmitidoItem> item = d.Item;
  d.Item.reset();
  d.Doc.reset();
  EXPECT_TRUE(item.expired());  // the document and its items go together
}

}  // namespace
}  // namespace vx::domain
