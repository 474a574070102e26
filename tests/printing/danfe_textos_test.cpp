// The item and note texts every DANFE printer shares, its link to the invoice component
// and its print operations.
#include <gtest/gtest.h>

#include <functional>

#include "invoice/component/configuracoes.h"
#include "invoice/component/notas_fiscais.h"
#include "printing/danfe_fixture.h"
#include "printing/report/zuzi_nfe_danfe.h"

namespace vx::printing {
namespace {

using invoice::TdfeCRT;
using invoice::TdfeCSOSNIcms;
using invoice::TdfeCSTIcms;
using test_danfe::UmItem;
using test_danfe::Valor;

// Checks the texts and values the DANFE classes build for items, notes and payments, then the
// printer's link to a component and its print operations. The text tests need no printing: they
// fill a note in memory, set options on the printer object and compare the returned strings, line
// breaks and blanks included. Options stay set on the object between checks, so the order of the
// steps inside a test matters. The later tests use a printer that records its calls to see what
// the component and the cancelled print pass on.
TEST(DanfeItens, CodeQuantitiesCstAndDocument) {
  TZUZiNFeDANFCEClass d;
  struct CasoCodigo {
    bool ean;
    std::string cEAN, cProd, esperado;
  };
  // The bar code is used when the option is on and it is a real one. "SEM GTIN" and an empty value
  // fall back to the product code, and the chosen value is trimmed: " P1 " gives "P1".
  const CasoCodigo codigos[] = {
      {true, "SEM GTIN", " P1 ", "P1"},
      {true, " 7891234567895 ", "P1", "7891234567895"},
      {true, "", "P1", "P1"},
      {false, "7891234567895", "P1", "P1"},
  };
  for (const auto& c : codigos) {
    d.ImprimeCodigoEan = c.ean;
    EXPECT_EQ(d.ManterCodigo(c.cEAN, c.cProd), c.esperado) << c.cEAN;
  }

  // A second quantity of 0 is left out. Otherwise it goes on a line of its own, as 24 does in the
  // next check.
  EXPECT_EQ(d.ManterQuantidades(2, 0), "2,00");
  EXPECT_EQ(d.ManterQuantidades(2, 24), "2,00\r\n24,00");
  EXPECT_EQ(d.ManterValoresUnitarios(1.5, 0.25), "1,50\r\n0,25");
  // A second unit made of blanks counts as empty, so no line break is left behind it.
  EXPECT_EQ(d.ManterUnidades(" UN ", " "), "UN");
  EXPECT_EQ(d.ManterUnidades("CX", "UN"), "CX\r\nUN");

  struct CasoCst {
    TdfeCRT crt;
    TdfeCSTIcms cst;
    std::string esperado;
  };
  // Every case passes the same CSOSN, 102, so the result shows which code was chosen. Simples
  // Nacional and MEI print the CSOSN, except that CST 61 prints as itself; the normal regime and
  // Simples with excess revenue print the CST.
  const CasoCst csts[] = {
      {TdfeCRT::crtSimplesNacional, TdfeCSTIcms::cst61, "61"},
      {TdfeCRT::crtSimplesNacional, TdfeCSTIcms::cst00, "102"},
      {TdfeCRT::crtMEI, TdfeCSTIcms::cst40, "102"},
      {TdfeCRT::crtRegimeNormal, TdfeCSTIcms::cst00, "00"},
      {TdfeCRT::crtSimplesExcessoReceita, TdfeCSTIcms::cst20, "20"},
  };
  for (const auto& c : csts)
    EXPECT_EQ(d.ManterCst(c.crt, TdfeCSOSNIcms::csosn102, c.cst), c.esperado) << static_cast<int>(c.crt);

  // The length decides the kind: 14 digits are a CNPJ, 11 a CPF. The label begins with a blank so
  // that it can follow other text, and an empty document gives no label.
  EXPECT_EQ(d.TrataDocumento("12345678000195"), " CNPJ: 12.345.678/0001-95");
  EXPECT_EQ(d.TrataDocumento("12345678909"), " CPF: 123.456.789-09");
  EXPECT_EQ(d.TrataDocumento(""), "");

  // With this option the discount is taken off before formatting: 1234.5 less 34.5 prints as
  // 1.200,00.
  d.ImprimeTotalLiquido = true;
  EXPECT_EQ(d.ManterVprod(1234.5, 34.5), "1.200,00");
  EXPECT_EQ(d.ManterdvTotTrib(3.2), "0,00");
}

TEST(DanfeItens, ProductTextWithDetailsAndOrder) {
  invoice::TNFe nfe;
  UmItem(nfe, "P1", "CAFE");
  nfe.Det.Items(0).infAdProd = " moído|500 G ";
  nfe.Det.Items(0).Prod.xPed = "PED7";
  nfe.Det.Items(0).Prod.nItemPed = "3";

  TZUZiNFeDANFCEClass d;
  // The additional text is trimmed and its "|" becomes a line break, so " moído|500 G " adds two
  // lines under the name.
  EXPECT_EQ(d.ManterXProd(nfe, 0), "CAFE\r\nmoído\r\n500 G");
  d.ImprimeXPedNItemPed = true;
  EXPECT_EQ(d.ManterXProd(nfe, 0), "CAFE\r\nmoído\r\n500 G\r\nN.Pedido = PED7  N.Item = 3");
  // With line breaks off, " - " takes their place, also in front of the first detail.
  d.QuebraLinhaEmDetalhamentos = false;
  EXPECT_EQ(d.ManterXPedNItemPed(nfe, 0), " - N.Pedido = PED7  N.Item = 3");
  // When the additional information is to be shown separately, the text meant for the product's
  // own line is empty.
  d.ExibeInforAdicProduto = TinfAdcProd::infSeparadamente;
  EXPECT_EQ(d.ManterinfAdProd(nfe, 0), "");

  // An item outside the note gives nothing and never fails.
  for (int32_t fora : {-1, 1, 9}) {
    EXPECT_EQ(d.ManterXProd(nfe, fora), "") << fora;
    EXPECT_EQ(d.ManterinfAdProd(nfe, fora), "") << fora;
    EXPECT_EQ(d.ManterXPedNItemPed(nfe, fora), "") << fora;
    EXPECT_EQ(d.CalcularValorLiquidoItem(nfe, fora), 0) << fora;
    EXPECT_EQ(d.CalcularValorDescontoItem(nfe, fora), 0) << fora;
  }
}

TEST(DanfeItens, LineBreakOfTheLinkedComponent) {
  invoice::TNFe nfe;
  UmItem(nfe);
  nfe.Det.Items(0).infAdProd = "a;B|c";
  invoice::TZUZiNFe componente;
  // A letter is used as the break character to show that upper and lower case are treated alike.
  componente.Configuracoes().WebServices().QuebradeLinha = "b";
  // Owned by a shared pointer because it is linked to a component below. Without a link the break
  // character is "|".
  auto d = std::make_shared<TZUZiNFeDANFCEClass>();
  EXPECT_EQ(d->CaractereQuebraDeLinha(), "|");
  d->SetZUZiNFE(&componente);
  EXPECT_EQ(d->CaractereQuebraDeLinha(), "b");
  d->QuebraLinhaEmDetalhamentos = false;
  // Traced: " - " comes first, "a;" stays, the "B" matches the component's "b" and becomes " - ",
  // and "|c" stays because "|" is no longer the break character.
  EXPECT_EQ(d->ManterinfAdProd(nfe, 0), " - a; - |c");
}

TEST(DanfeValores, NetAndDiscountOfItems) {
  invoice::TNFe nfe;
  UmItem(nfe);
  auto& prod = nfe.Det.Items(0).Prod;
  prod.vProd = Valor(100);
  prod.vDesc = Valor(10);
  prod.vOutro = Valor(5);
  prod.vFrete = Valor(3);
  prod.vSeg = Valor(2);
  nfe.Det.Items(0).Imposto.ICMS.vICMSDeson = Valor(4);
  nfe.Total.ICMSTot.vDesc = Valor(10);
  nfe.Total.ICMSTot.vICMSDeson = Valor(4);

  TZUZiNFeDANFCEClass d;
  using enum TValorLiquido;
  // The result depends on the set of parts passed in. Left out, a default set is used; with the
  // discount alone 100 less 10 gives 90, and an empty set gives the plain product value.
  EXPECT_DOUBLE_EQ(d.CalcularValorLiquidoItem(nfe, 0), 100);
  EXPECT_DOUBLE_EQ(d.CalcularValorLiquidoItem(nfe, 0, {TVLDesconto}), 90);
  EXPECT_DOUBLE_EQ(d.CalcularValorLiquidoItem(nfe, 0, {TVLSeguros}), 105);
  EXPECT_DOUBLE_EQ(d.CalcularValorLiquidoItem(nfe, 0, {}), 100);
  EXPECT_DOUBLE_EQ(d.CalcularValorDescontoTotal(nfe), 10);
  d.ExibeICMSDesoneradoComoDesconto = true;
  // Once the exempted ICMS counts as a discount, the item's 10 and 4 make 14. The note's total
  // does the same with its own fields.
  EXPECT_DOUBLE_EQ(d.CalcularValorDescontoItem(nfe, 0), 14);
  EXPECT_DOUBLE_EQ(d.CalcularValorDescontoTotal(nfe), 14);
  // The call is the first one of this group again: the 4 of exempted ICMS now comes off, and 100
  // becomes 96.
  EXPECT_DOUBLE_EQ(d.CalcularValorLiquidoItem(nfe, 0), 96);
}

TEST(DanfeNotas, AdditionalTextsOfTheNote) {
  invoice::TNFe nfe;
  const std::pair<const char*, invoice::TdfeIndicadorProcesso> processos[] = {
      {"101", invoice::TdfeIndicadorProcesso::ipSEFAZ},
      {"202", invoice::TdfeIndicadorProcesso::ipJusticaFederal},
      {"303", invoice::TdfeIndicadorProcesso::ipOutros},
  };
  for (const auto& [numero, origem] : processos) {
    auto& p = nfe.InfAdic.procRef.New();
    p.nProc = numero;
    p.indProc = origem;
  }
  TZUZiNFeDANFEClass d;
  // Each process ends in "|", and one blank closes the list. Callers that join texts get that
  // blank at the start of the next one.
  EXPECT_EQ(d.ManterProcreferenciado(nfe),
            "PROCESSO OU ATO CONCESSÓRIO Nº: 101 - ORIGEM: SEFAZ|"
            "PROCESSO OU ATO CONCESSÓRIO Nº: 202 - ORIGEM: JUSTIÇA FEDERAL|"
            "PROCESSO OU ATO CONCESSÓRIO Nº: 303 - ORIGEM: OUTROS| ");

  auto& obs = nfe.InfAdic.obsCont.New();
  obs.xCampo = "Vendedor";
  obs.xTexto = "ANA";
  EXPECT_EQ(d.ManterInfContr(nfe), "Vendedor: ANA| ");
  d.ImprimeInfContr = false;
  EXPECT_EQ(d.ManterInfContr(nfe), "");
  // Turned on again because the full text checked below includes the contributor's notes.
  d.ImprimeInfContr = true;

  nfe.InfAdic.infAdFisco = "Fisco|linha";
  nfe.InfAdic.infCpl = "Obrigado";
  const std::string todas = d.ManterInformacoesDadosAdicionais(nfe);
  EXPECT_EQ(todas.find('|'), std::string::npos) << todas;
  // The parts come in the order tax authority, processes, contributor's notes, complement, with
  // each "|" turned into a line break. The blank before "Vendedor" and the one before "Obrigado"
  // are the closing blanks of the lists in front of them.
  EXPECT_EQ(todas,
            "Fisco\r\nlinha\r\n"
            "PROCESSO OU ATO CONCESSÓRIO Nº: 101 - ORIGEM: SEFAZ\r\n"
            "PROCESSO OU ATO CONCESSÓRIO Nº: 202 - ORIGEM: JUSTIÇA FEDERAL\r\n"
            "PROCESSO OU ATO CONCESSÓRIO Nº: 303 - ORIGEM: OUTROS\r\n "
            "Vendedor: ANA\r\n Obrigado");
}

TEST(DanfeNotas, FiscoTextEndsWithTheBreakOnlyWhenOtherNotesFollow) {
  struct Caso {
    std::string infAdFisco, infCpl, esperado;
  };
  // One line break at the end is removed, so two leave one. When other notes follow, a "|" is
  // added unless the text already ends in one, and an empty text stays empty instead of giving a
  // lone break.
  const Caso casos[] = {
      {"FISCO\r\n", "", "FISCO"},
      {"FISCO\r\n\r\n", "", "FISCO\r\n"},
      {"FISCO\r\n", "mais", "FISCO|"},
      {"FISCO|", "mais", "FISCO|"},
      {"", "mais", ""},
  };
  TZUZiNFeDANFEClass d;
  for (const auto& c : casos) {
    invoice::TNFe nfe;
    nfe.InfAdic.infAdFisco = c.infAdFisco;
    nfe.InfAdic.infCpl = c.infCpl;
    EXPECT_EQ(d.ManterInfAdFisco(nfe), c.esperado) << c.infAdFisco << "/" << c.infCpl;
  }
}

TEST(DanfeNfce, PaymentDescriptionsAndLineOptions) {
  using enum TDescricaoPagamento;
  using invoice::TdfeBandeiraCartao;
  using invoice::TdfeFormaPagamento;
  struct Caso {
    TDescricaoPagamentos descricao;
    TdfeFormaPagamento forma;
    TdfeBandeiraCartao bandeira;
    std::string cAut, esperado;
  };
  // A value outside the known brands, for payments that have none.
  const auto semBandeira = static_cast<TdfeBandeiraCartao>(255);
  // The set picks the parts. In the second case the authorisation is given but not asked for, so
  // it is left out. The blank after the brand or the form stays even when nothing follows.
  const Caso casos[] = {
      {{icaTipo, icaBandeira, icaAutorizacao}, TdfeFormaPagamento::fpCartaoCredito, TdfeBandeiraCartao::bcVisa, "123",
       "Cartão de Crédito Visa - Aut: 123"},
      {{icaTipo, icaBandeira}, TdfeFormaPagamento::fpCartaoDebito, TdfeBandeiraCartao::bcElo, "123",
       "Cartão de Débito Elo "},
      {{icaBandeira}, TdfeFormaPagamento::fpCartaoDebito, TdfeBandeiraCartao::bcElo, "", "Elo "},
      // A payment without a brand cannot be described with one: the form alone.
      {{icaTipo, icaBandeira, icaAutorizacao}, TdfeFormaPagamento::fpDinheiro, semBandeira, "9", "Dinheiro "},
      {{icaBandeira}, TdfeFormaPagamento::fpDinheiro, semBandeira, "", "Dinheiro "},
  };
  TZUZiNFeDANFCEClass d;
  for (const auto& c : casos) {
    invoice::TpagCollectionItem pag;
    pag.tPag = c.forma;
    pag.tBand = c.bandeira;
    pag.cAut = c.cAut;
    d.DescricaoPagamentos = c.descricao;
    EXPECT_EQ(d.ManterDescricaoPagamentos(pag), c.esperado);
  }

  d.SetImprimeEmUmaLinha(true);
  // The two options exclude each other: turning on two lines turns off one line. Turning two lines
  // off again does not bring the earlier choice back; it has to be set anew.
  d.SetImprimeEmDuasLinhas(true);
  EXPECT_FALSE(d.ImprimeEmUmaLinha());
  d.SetImprimeEmDuasLinhas(false);
  EXPECT_FALSE(d.ImprimeEmUmaLinha());
  d.SetImprimeEmUmaLinha(true);
  EXPECT_TRUE(d.ImprimeEmUmaLinha());
  EXPECT_FALSE(d.ImprimeEmDuasLinhas());
}

TEST(DanfeOperacoes, UnimplementedPrintsRaiseWithTheirNameAndClass) {
  // The null arguments do no harm, because these operations raise before they use the note. The
  // overloads that take a string report the same name as those that do not.
  TZUZiNFeDANFEClass d;
  std::string pdf;
  const std::pair<const char*, std::function<void()>> operacoes[] = {
      {"ImprimirDANFE", [&] { d.ImprimirDANFE(nullptr); }},
      {"ImprimirDANFEResumido", [&] { d.ImprimirDANFEResumido(nullptr); }},
      {"ImprimirDANFEPDF", [&] { d.ImprimirDANFEPDF(nullptr); }},
      {"ImprimirDANFEPDF", [&] { d.ImprimirDANFEPDF(pdf, nullptr); }},
      {"ImprimirDANFEResumidoPDF", [&] { d.ImprimirDANFEResumidoPDF(pdf, nullptr); }},
      {"ImprimirEVENTO", [&] { d.ImprimirEVENTO(nullptr); }},
      {"ImprimirEVENTOPDF", [&] { d.ImprimirEVENTOPDF(nullptr); }},
      {"ImprimirINUTILIZACAO", [&] { d.ImprimirINUTILIZACAO(nullptr); }},
      {"ImprimirINUTILIZACAOPDF", [&] { d.ImprimirINUTILIZACAOPDF(pdf, nullptr); }},
  };
  for (const auto& [nome, chamar] : operacoes)
    EXPECT_EQ(test::ErrorOf<invoice::EZUZiNFeException>(chamar),
              std::string(nome) + " não implementado em: TZUZiNFeDANFEClass");
  TZUZiNFeDANFCEClass nfce;
  // The error names ImprimirDANFE because the cancelled print hands over to it. The check after it
  // shows that the flag is cleared although the call failed.
  EXPECT_EQ(test::ErrorOf<invoice::EZUZiNFeException>([&] { nfce.ImprimirDANFECancelado(nullptr); }),
            "ImprimirDANFE não implementado em: TZUZiNFeDANFCEClass");
  EXPECT_FALSE(nfce.NFeCancelada);
}

// A printer that notes what it was asked to print, and fails when told to.
class DanfeAnotador : public TZUZiNFeDANFEClass {
 public:
  using TZUZiNFeDANFEClass::ImprimirDANFE;
  void ImprimirDANFE(invoice::TNFe* ANFe) override {
    // Noted before the failure below, so a print that throws is in the list too, with the flag as
    // it stood during the call.
    impressas.push_back({ANFe, NFeCancelada});
    if (falhar) throw invoice::EZUZiNFeException("sem papel");
  }
  struct Impressao {
    invoice::TNFe* nota;
    bool cancelada;
  };
  std::vector<Impressao> impressas;
  // Makes the next prints throw after they have been noted.
  bool falhar = false;
};

TEST(DanfeOperacoes, CancelledPrintClearsTheFlagWhateverHappens) {
  DanfeAnotador d;
  invoice::TNFe nfe;
  d.ImprimirDANFECancelado(&nfe);
  d.falhar = true;
  EXPECT_EQ(test::ErrorOf<invoice::EZUZiNFeException>([&] { d.ImprimirDANFECancelado(&nfe); }), "sem papel");
  // Both calls got as far as the print, the failing one as well, and both saw the flag set;
  // afterwards it is off again.
  ASSERT_EQ(d.impressas.size(), 2u);
  EXPECT_TRUE(d.impressas[0].cancelada);
  EXPECT_TRUE(d.impressas[1].cancelada);
  EXPECT_FALSE(d.NFeCancelada);
}

// An electronic-document component that is not an invoice component.
class OutroDFe : public invoice::TZUZiDFe {
 public:
  // Called from this constructor, where virtual calls already reach the two overrides below.
  OutroDFe() { Inicializar(); }
  std::string GetNomeModeloDFe() override { return "CTe"; }
  std::string GetNameSpaceURI() override { return ""; }
};

TEST(DanfeVinculo, TheLinkIsMutualAndOnlyToAnInvoiceComponent) {
  auto d = std::make_shared<DanfeAnotador>();
  invoice::TZUZiNFe primeiro;
  // Linking works on both sides: the component then holds the printer, and the printer knows the
  // component.
  d->SetZUZiNFE(&primeiro);
  EXPECT_EQ(primeiro.DANFE().get(), d.get());
  EXPECT_EQ(d->ZUZiNFE(), &primeiro);

  OutroDFe outro;
  EXPECT_EQ(test::ErrorOf<invoice::EZUZiNFeException>([&] { d->SetZUZiNFE(&outro); }),
            "ZUZiDANFE.NFE deve ser do tipo TZUZiNFe");
  // The refused link changes nothing; the earlier component and the printer still hold each other.
  EXPECT_EQ(d->ZUZiNFE(), &primeiro);
  EXPECT_EQ(primeiro.DANFE().get(), d.get());

  // The component prints its notes through the linked printer.
  auto& nota = primeiro.NotasFiscais().Add();
  nota.Imprimir();
  ASSERT_EQ(d->impressas.size(), 1u);
  // The component passes its own note, not a copy, so the addresses are equal.
  EXPECT_EQ(d->impressas[0].nota, &nota.NFe());

  {
    // The inner block ends this component's life while the printer lives on. Linking to it first
    // takes the printer away from the previous component.
    invoice::TZUZiNFe segundo;
    d->SetZUZiNFE(&segundo);
    EXPECT_EQ(primeiro.DANFE(), nullptr);
    EXPECT_EQ(segundo.DANFE().get(), d.get());
  }
  EXPECT_EQ(d->ZUZiNFE(), nullptr) << "a component that goes unlinks itself";

  d->SetZUZiNFE(&primeiro);
  // A null component unlinks both sides, so neither keeps a reference to the other.
  d->SetZUZiNFE(nullptr);
  EXPECT_EQ(primeiro.DANFE(), nullptr);
  EXPECT_EQ(d->ZUZiNFE(), nullptr);

  // The component could not keep a report nobody shares, nor unlink it when it goes.
  DanfeAnotador solto;
  // This object lives on the stack and has no shared owner. The link is refused before either side
  // is changed, as the two checks after it show.
  EXPECT_THROW(solto.SetZUZiNFE(&primeiro), std::logic_error);
  EXPECT_EQ(solto.ZUZiNFE(), nullptr);
  EXPECT_EQ(primeiro.DANFE(), nullptr);
}

}  // namespace
}  // namespace vx::printing
