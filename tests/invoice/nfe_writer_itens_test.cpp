// The NF-e writer's items and product groups.
#include <gtest/gtest.h>

#include "invoice/xml/nfe_writer.h"
#include "invoice/nfe_writer_fixture.h"

namespace vx::invoice {
namespace {

using namespace test_nfe;

TEST(NFeWriterItens, HomologationDescriptionOnlyOnTheFirstNFCeItem) {
  // Model 55 is the control: with the same three items, none of its descriptions is replaced.
  for (int modelo : {65, 55}) {
    TNFe n;
    PreencherNota(n, modelo, 3);
    TNFeW w(n);
    w.GerarXml();
    const std::string xml = w.Gerador().ArquivoFormatoXML();
    for (int i = 1; i <= 3; ++i) {
      // Takes each item's own prod element first, so that the description compared belongs to item
      // i.
      const std::string prod = Entre(xml, "<det nItem=\"" + std::to_string(i) + "\"><prod>", "</prod>");
      const std::string esperado = modelo == 65 && i == 1
                                       ? "NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"
                                       : "Produto " + std::to_string(i);
      EXPECT_EQ(Entre(prod, "<xProd>", "</xProd>"), esperado) << modelo << " item " << i;
    }
  }
}

TEST(NFeWriterItens, ProductFieldsAndEmptyGtin) {
  TNFe n;
  PreencherNota(n, 65, 1);
  TNFeW w(n);
  w.GerarXml();
  const std::string prod = Entre(w.Gerador().ArquivoFormatoXML(), "<prod>", "</prod>");
  EXPECT_NE(prod.find("<cEAN>SEM GTIN</cEAN>"), std::string::npos) << prod;
  EXPECT_NE(prod.find("<cEANTrib>SEM GTIN</cEANTrib>"), std::string::npos);
  // Pins the decimals of each field: four for the quantity, ten for the unit price and two for the
  // total, where 2 x 1.50 = 3.00.
  EXPECT_NE(prod.find("<CFOP>5102</CFOP><uCom>UN</uCom><qCom>2.0000</qCom><vUnCom>1.5000000000</vUnCom>"
                      "<vProd>3.00</vProd>"),
            std::string::npos)
      << prod;
  EXPECT_EQ(prod.find("<vDesc>"), std::string::npos);
  // The replacement for the empty codes is also written back to the model, and it must not itself
  // raise an alert.
  EXPECT_EQ(n.Det.Items(0).Prod.cEAN, "SEM GTIN");
  EXPECT_EQ(n.Det.Items(0).Prod.cEANTrib, "SEM GTIN");
  for (const auto& a : w.Gerador().ListaDeAlertas()) EXPECT_EQ(a.find("cEAN"), std::string::npos) << a;
}

TEST(NFeWriterItens, FuelSharesAndOptionalFuelGroups) {
  TNFe n;
  PreencherNota(n, 55, 1);
  auto& p = n.Det.Items(0).Prod;
  p.comb.cProdANP = 210203001;
  p.comb.descANP = "GLP";
  // The decimals depend on the value here: 100 is expected as 100.00, while 98.5 is expected as
  // 98.5000.
  p.comb.pGLP = Currency::FromInt(100);
  p.comb.pGNn = Currency::FromDouble(98.5);
  p.comb.UFcons = "SP";
  TNFeW w(n);
  w.GerarXml();
  const std::string comb = Entre(w.Gerador().ArquivoFormatoXML(), "<comb>", "</comb>");
  EXPECT_NE(comb.find("<pGLP>100.00</pGLP><pGNn>98.5000</pGNn>"), std::string::npos) << comb;
  // Neither group was filled in, so neither may appear, even empty.
  EXPECT_EQ(comb.find("<encerrante>"), std::string::npos);
  EXPECT_EQ(comb.find("<CIDE>"), std::string::npos);
}

}  // namespace
}  // namespace vx::invoice
