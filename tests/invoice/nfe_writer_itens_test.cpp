// The NF-e writer's items, and whole documents checked by the published schema.
#include <gtest/gtest.h>

#include "invoice/xml/nfe_writer.h"
#include "support/test_support.h"
#include "invoice/nfe_writer_fixture.h"

namespace vx::invoice {
namespace {

using namespace test_nfe;

TEST(NFeWriterItens, HomologationDescriptionOnlyOnTheFirstNFCeItem) {
  for (int modelo : {65, 55}) {
    TNFe n;
    PreencherNota(n, modelo, 3);
    TNFeW w(n);
    w.GerarXml();
    const std::string xml = w.Gerador().ArquivoFormatoXML();
    for (int i = 1; i <= 3; ++i) {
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
  EXPECT_NE(prod.find("<CFOP>5102</CFOP><uCom>UN</uCom><qCom>2.0000</qCom><vUnCom>1.5000000000</vUnCom>"
                      "<vProd>3.00</vProd>"),
            std::string::npos)
      << prod;
  EXPECT_EQ(prod.find("<vDesc>"), std::string::npos);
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
  p.comb.pGLP = Currency::FromInt(100);
  p.comb.pGNn = Currency::FromDouble(98.5);
  p.comb.UFcons = "SP";
  TNFeW w(n);
  w.GerarXml();
  const std::string comb = Entre(w.Gerador().ArquivoFormatoXML(), "<comb>", "</comb>");
  EXPECT_NE(comb.find("<pGLP>100.00</pGLP><pGNn>98.5000</pGNn>"), std::string::npos) << comb;
  EXPECT_EQ(comb.find("<encerrante>"), std::string::npos);
  EXPECT_EQ(comb.find("<CIDE>"), std::string::npos);
}

// Fills in, by hand, the groups that come from elsewhere (item taxes, totals, transport,
// payment) so that the whole document can meet the schema.
std::string ComGruposDeOutrasPartes(std::string xml, int itens) {
  const std::string imposto =
      "<imposto><ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS>"
      "<PIS><PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS>";
  for (auto i = xml.find("<imposto>"); i != std::string::npos; i = xml.find("<imposto>", i + imposto.size()))
    xml.replace(i, 9, imposto);
  const std::string vNF = std::to_string(3 * itens) + ".00";
  const std::string fim =
      "<total><ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>0.00</vFCP>"
      "<vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet><vProd>" + vNF +
      "</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII><vIPI>0.00</vIPI>"
      "<vIPIDevol>0.00</vIPIDevol><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>" + vNF +
      "</vNF></ICMSTot></total><transp><modFrete>9</modFrete></transp><pag><detPag><tPag>01</tPag><vPag>" + vNF +
      "</vPag></detPag></pag>";
  xml.insert(xml.find("</infNFe>"), fim);
  return xml;
}

TEST(NFeWriterItens, DocumentsMeetTheSchema) {
  struct Caso {
    const char* nome;
    int modelo;
    bool partes;
  };
  for (const Caso& c : {Caso{"NFC-e without buyer", 65, false}, Caso{"NF-e with parties", 55, true}}) {
    TNFe n;
    PreencherNota(n, c.modelo, 3);
    n.Det.Items(1).Prod.xProd = "Caixa & tampa <10kg>\nverde";
    n.Det.Items(2).Prod.cEAN = "7891000315507";
    n.Det.Items(2).Prod.cEANTrib = "7891000315507";
    if (c.partes) {
      n.Dest.CNPJCPF = "11144477735";
      n.Dest.xNome = "Cliente";
      n.Dest.EnderDest.xLgr = "Rua B";
      n.Dest.EnderDest.nro = "5";
      n.Dest.EnderDest.xBairro = "Vila";
      n.Dest.EnderDest.cMun = 3550308;
      n.Dest.EnderDest.xMun = "Sao Paulo";
      n.Dest.EnderDest.UF = "SP";
      n.Dest.EnderDest.CEP = 1002000;
      n.Dest.indIEDest = TdfeindIEDest::inNaoContribuinte;
      n.Retirada.CNPJCPF = "11222333000181";
      n.Retirada.xLgr = "Rua C";
      n.Retirada.nro = "1";
      n.Retirada.xBairro = "Centro";
      n.Retirada.cMun = 3550308;
      n.Retirada.xMun = "Sao Paulo";
      n.Retirada.UF = "SP";
      n.Retirada.IE = "ISENTO";
      n.autXML.New().CNPJCPF = "11222333000181";
    }
    TNFeW w(n);
    w.Opcoes().GerarTagAssinatura = TdfeTagAssinatura::taSempre;
    n.signature.DigestValue = "ZGlnZXN0ZGlnZXN0ZGlnZXN0ZGk=";
    n.signature.SignatureValue = "c2ln";
    n.signature.X509Certificate = "Y2VydA==";
    EXPECT_TRUE(w.GerarXml()) << c.nome << testing::PrintToString(w.Gerador().ListaDeAlertas());

    test::TempDir dir;
    test::WriteFile(dir / "nfe.xml", ComGruposDeOutrasPartes(w.Gerador().ArquivoFormatoXML(), 3));
    const char* const esquema = VX_SOURCE_DIR "/schemas/nfe/nfe_v4.00.xsd";
    const std::string arquivo = dir / "nfe.xml";
    auto r = test::Run({"xmllint", "--noout", "--schema", esquema, arquivo});
    EXPECT_EQ(r.ExitCode, 0) << c.nome << "\n" << r.Err << "\n" << w.Gerador().ArquivoFormatoXML();
  }
}

}  // namespace
}  // namespace vx::invoice
