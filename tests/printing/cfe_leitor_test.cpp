// The CF-e-SAT sale read into its model: what the SAT extract prints comes from here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "invoice/xml/xml_nativo.h"
#include "platform/exception.h"
#include "platform/text_encoding.h"
#include "printing/sat/cfe_leitor.h"
#include "printing/sat/cfe_modelo.h"
#include "printing/cfe_fixture.h"

namespace vx::printing {
namespace {

using invoice::TdfeCodigoMP;
using invoice::TdfeTipoAmbiente;
using platform::Currency;
using teste::CFeXml;
using teste::DetCFe;
using teste::kChaveCFe;

// Builds a layout 0.08 sale with three items, two payments with change, and one observation
// outside infCFe. Several values are chosen to show a rule: a total with six decimals, an item
// number out of sequence, and authorisation codes that this layout must not deliver.
CFeXml Venda008() {
  CFeXml x;
  // The line break and spaces in front of the last item check that white space between elements
  // does not disturb the item list.
  x.itens = DetCFe("1", "<cProd>P1</cProd><xProd>Pão</xProd><CEST>1700100</CEST><CFOP>5102</CFOP>"
                        "<qCom>1.2345</qCom><vUnCom>3.3333333333</vUnCom><vProd>4.114567</vProd><indRegra>A</indRegra>"
                        "<obsFiscoDet xCampoDet=\"Cod.Prod\"><xTextoDet>7891</xTextoDet></obsFiscoDet>",
                   "<vItem12741>0.50</vItem12741><ICMS><ICMS00><Orig>1</Orig><CST>00</CST><pICMS>18.00</pICMS>"
                   "<vICMS>0.74</vICMS></ICMS00></ICMS><PIS><PISAliq><CST>01</CST><vBC>4.11</vBC><pPIS>0.0165</pPIS>"
                   "<vPIS>0.07</vPIS></PISAliq></PIS>") +
            DetCFe("2", "<cProd>P2</cProd><xProd>Gasolina</xProd><qCom>10.000</qCom><vUnCom>5.899</vUnCom>"
                        "<vProd>58.99</vProd><indRegra>T</indRegra>") +
            "\r\n  " + DetCFe("5", "<cProd>P5</cProd><xProd>Leite</xProd><vProd>3.00</vProd>");
  // Both payments carry cAut although the layout is 0.08, so the reader has something to ignore.
  x.pgto = "<MP><cMP>03</cMP><vMP>50.00</vMP><cAdmC>999</cAdmC><cAut>AUT1</cAut></MP>"
           "<MP><cMP>01</cMP><vMP>20.00</vMP><cAut>AUT2</cAut></MP><vTroco>3.89</vTroco>";
  x.infAdic = "<infCpl>Volte sempre</infCpl>";
  // Texto appends assinatura after closing infCFe, so putting the observation in front of it makes
  // it a child of the root and not of infAdic.
  x.assinatura = "<obsFisco xCampo=\"xCampo1\"><xTexto>texto 1</xTexto></obsFisco>" + x.assinatura;
  return x;
}

TEST(CFeLeitor, ReadsAVersion008SaleAsTheExtractPrintsIt) {
  // The prefix is removed from the key whatever its letter case, and the rest of the reading must
  // not depend on it.
  for (const std::string prefixo : {"CFe", "cfe", "CFE"}) {
    CFeXml x = Venda008();
    x.id = prefixo + kChaveCFe;
    TCFe cfe;
    cfe.SetXMLString(x.Texto());
    SCOPED_TRACE(prefixo);
    EXPECT_EQ(cfe.infCFe.ID, kChaveCFe);
    // Raw money has four decimals, so 0.08 is 800.
    EXPECT_EQ(cfe.infCFe.versao, Currency::FromRaw(800));
    // "010203" is read as a number and loses its leading zero.
    EXPECT_EQ(cfe.infCFe.versaoSB, 10203);
    // Asserted, because the indexed checks below would be meaningless with fewer items.
    ASSERT_EQ(cfe.Det.Count(), 3);
    EXPECT_EQ(cfe.Det.Items(0).nItem, 1);
    EXPECT_EQ(cfe.Det.Items(1).nItem, 2);
    // The number comes from the nItem attribute and not from the position, which would give 3.
    EXPECT_EQ(cfe.Det.Items(2).nItem, 5);
    EXPECT_EQ(cfe.Det.Items(2).Prod.cProd, "P5");
    EXPECT_FALSE(cfe.Det.Items(0).Prod.EhCombustivel);
    // No element of the item names it as fuel; the reader works the flag out from the item's other
    // data.
    EXPECT_TRUE(cfe.Det.Items(1).Prod.EhCombustivel);
  }
  TCFe cfe;
  cfe.SetXMLString(Venda008().Texto());
  const TProd& p = cfe.Det.Items(0).Prod;
  EXPECT_EQ(p.xProd, "Pão");
  EXPECT_EQ(p.CEST, "1700100");
  EXPECT_EQ(p.CFOP, "5102");
  EXPECT_EQ(p.qCom, 1.2345);
  // Quantities and unit prices are doubles and keep all the decimals written, unlike the item
  // total below.
  EXPECT_EQ(p.vUnCom, 3.3333333333);
  EXPECT_EQ(p.vProd, Currency::FromRaw(41146));  // money keeps four decimals
  ASSERT_EQ(p.obsFiscoDet.Count(), 1);
  EXPECT_EQ(p.obsFiscoDet.Items(0).xCampoDet, "Cod.Prod");
  EXPECT_EQ(p.obsFiscoDet.Items(0).xTextoDet, "7891");
  const TImposto& imp = cfe.Det.Items(0).Imposto;
  EXPECT_EQ(imp.vItem12741, Currency::FromRaw(5000));
  EXPECT_EQ(imp.ICMS.orig, invoice::TdfeOrigemMercadoria::oeEstrangeiraImportacaoDireta);
  EXPECT_EQ(imp.ICMS.pICMS, Currency::FromRaw(180000));
  // The rate 0.0165 uses all four decimals: 165 raw. Two decimals would turn it into 0.02.
  EXPECT_EQ(imp.PIS.pPIS, Currency::FromRaw(165));
  EXPECT_EQ(imp.PIS.vPIS, Currency::FromRaw(700));

  ASSERT_EQ(cfe.Pagto.Count(), 2);
  EXPECT_EQ(cfe.Pagto.Items(0).cMP, TdfeCodigoMP::mpCartaodeCredito);
  EXPECT_EQ(cfe.Pagto.Items(0).cAdmC, 999);
  EXPECT_EQ(cfe.Pagto.Items(1).vMP, Currency::FromInt(20));
  // vTroco stands beside the MP elements inside pgto and must not be counted as a payment.
  EXPECT_EQ(cfe.Pagto.vTroco, Currency::FromRaw(38900));
  EXPECT_EQ(cfe.Pagto.Items(0).cAut, "");  // authorisation codes belong to 0.09
  EXPECT_EQ(cfe.ide.nserieSAT, 900001234);
  EXPECT_EQ(cfe.ide.numeroCaixa, 7);
  EXPECT_EQ(cfe.ide.dEmi(), platform::EncodeDate(2024, 1, 15).Value);
  // The text 134501 is hour, minute and second without separators, and becomes a fraction of a
  // day, hence the tolerance.
  EXPECT_NEAR(cfe.ide.hEmi(), platform::EncodeTime(13, 45, 1).Value, 1e-9);
  EXPECT_EQ(cfe.Emit.EnderEmit.xMun, "São Paulo");
  EXPECT_EQ(cfe.Emit.cRegTrib, invoice::TdfeRegTrib::RTRegimeNormal);
  // CPF and CNPJ share one field, so the element's name is not kept.
  EXPECT_EQ(cfe.Dest.CNPJCPF, "12345678909");
  // The signature's reference keeps both "#" and "CFe", although infCFe.ID was stripped.
  EXPECT_EQ(cfe.Signature.URI, "#CFe" + kChaveCFe);
  EXPECT_EQ(cfe.Signature.X509Certificate, "CERT");
}

// Fields that only some layout versions carry.
TEST(CFeLeitor, VersionRulesForCestAuthorisationAndObservations) {
  // Two observations, so that order and count can both be checked.
  const std::string obs = "<obsFisco xCampo=\"A\"><xTexto>um</xTexto></obsFisco>"
                          "<obsFisco xCampo=\"B\"><xTexto>dois</xTexto></obsFisco>";
  // CEST is delivered from 0.08 on and cAut only in 0.09. Observations reach the root list in all
  // three layouts, and with 0.07 they are held in InfAdic as well. Every document contains all of
  // these elements, so the version alone makes the difference.
  const struct {
    std::string versao;
    std::string cest, cAut;
    int obsRaiz, obsInfAdic;
  } casos[] = {
      {"0.07", "", "", 2, 2},
      {"0.08", "1700100", "", 2, 0},
      {"0.09", "1700100", "AUT1", 2, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.versao);
    CFeXml x;
    x.versao = c.versao;
    x.itens = DetCFe("1", "<cProd>P1</cProd><CEST>1700100</CEST>");
    x.pgto = "<MP><cMP>04</cMP><vMP>5.00</vMP><cAut>AUT1</cAut></MP>";
    // The observations are written inside infAdic here, not under the root as in Venda008, and the
    // root list still receives them.
    x.infAdic = obs;
    TCFe cfe;
    cfe.SetXMLString(x.Texto());
    EXPECT_EQ(cfe.Det.Items(0).Prod.CEST, c.cest);
    EXPECT_EQ(cfe.Pagto.Items(0).cAut, c.cAut);
    // Asserted before Items(1) is used below.
    ASSERT_EQ(cfe.obsFisco.Count(), c.obsRaiz);
    ASSERT_EQ(cfe.InfAdic.obsFisco.Count(), c.obsInfAdic);
    EXPECT_EQ(cfe.obsFisco.Items(1).xCampo, "B");
    EXPECT_EQ(cfe.obsFisco.Items(1).xTexto, "dois");
    // Runs only for 0.07, where the second list must hold the same entries in the same order.
    for (int i = 0; i < c.obsInfAdic; ++i) {
      EXPECT_EQ(cfe.InfAdic.obsFisco.Items(i).xCampo, cfe.obsFisco.Items(i).xCampo);
      EXPECT_EQ(cfe.InfAdic.obsFisco.Items(i).xTexto, cfe.obsFisco.Items(i).xTexto);
    }
  }
}

// A document without a SAT serial completes the model; one with it starts from a clear one.
TEST(CFeLeitor, OnlyAnIssuedDocumentClearsTheModelFirst) {
  // One model takes three loads in a row, so each step depends on what the one before left in it.
  TCFe cfe;
  cfe.SetXMLString(CFeXml().Texto());
  ASSERT_EQ(cfe.Dest.xNome, "Maria");
  ASSERT_EQ(cfe.ide.tpAmb, TdfeTipoAmbiente::taHomologacao);

  CFeXml parcial;
  // Replacing the whole fragment drops nserieSAT, so this load adds to the model. It also drops
  // tpAmb, which is not kept from the first load but falls to the first value.
  parcial.ide = "<cNF>42</cNF>";  // no nserieSAT, no tpAmb
  // xFant is present but blank and CNPJ is absent; both keep the value from the first load.
  parcial.emit = "<xNome>Outro Nome</xNome><xFant></xFant>";
  parcial.dest.clear();
  // With no det element in the text, the item already held stays, which is why one is still
  // counted after the load.
  parcial.itens.clear();
  parcial.infAdic = "<infCpl>novo</infCpl>";
  cfe.SetXMLString(parcial.Texto());
  EXPECT_EQ(cfe.ide.cNF, 42);
  EXPECT_EQ(cfe.ide.tpAmb, TdfeTipoAmbiente::taProducao);  // the empty code is the first value
  EXPECT_EQ(cfe.Emit.xNome, "Outro Nome");
  EXPECT_EQ(cfe.Emit.xFant, "Pão Quente");  // a blank element keeps what was held
  EXPECT_EQ(cfe.Emit.CNPJ, "11222333000181");
  EXPECT_EQ(cfe.Dest.xNome, "Maria");
  EXPECT_EQ(cfe.Det.Count(), 1);
  EXPECT_EQ(cfe.InfAdic.infCpl, "novo");

  // The default ide has nserieSAT again, so this load clears the model before reading.
  CFeXml emitida;
  emitida.dest.clear();
  emitida.itens = DetCFe("3", "<cProd>X</cProd>");
  cfe.SetXMLString(emitida.Texto());
  // This document has no dest either, as the partial one had none, but now "Maria" is gone because
  // of the clearing.
  EXPECT_EQ(cfe.Dest.xNome, "");
  ASSERT_EQ(cfe.Det.Count(), 1);
  // Item 3 is the only one; without clearing, the item of the first load would still be in front
  // of it.
  EXPECT_EQ(cfe.Det.Items(0).nItem, 3);
  EXPECT_EQ(cfe.InfAdic.infCpl, "");
}

TEST(CFeLeitor, KeepsTheLoadedBytesAndRaisesConversionErrorsToTheCaller) {
  CFeXml cp1252;
  cp1252.declaracao = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>";
  // The fixture is UTF-8 text, so it is converted to match the encoding its declaration now names.
  const std::string bytes1252 = platform::Utf8ToAnsi(cp1252.Texto());
  const std::string bytesUtf8 = CFeXml().Texto();
  for (const std::string& bytes : {bytes1252, bytesUtf8}) {
    TCFe cfe;
    cfe.SetXMLString(bytes);
    // The original bytes are returned unchanged, while the fields below hold the same UTF-8 text
    // for both encodings.
    EXPECT_EQ(cfe.GetAsXMLString(), bytes);
    EXPECT_EQ(cfe.Det.Items(0).Prod.xProd, "Açúcar");
    EXPECT_EQ(cfe.Emit.xNome, "Padaria Pão Quente Ltda");
  }

  // The model is left as the reader left it: an issued document had cleared it first.
  CFeXml dataRuim;
  // This fragment has no nserieSAT, so the failing load does not clear the model first.
  dataRuim.ide = "<dEmi>2024AB01</dEmi>";
  CFeXml itemRuim;
  // The default ide stays, serial included, so the model is cleared before the item number "x"
  // fails to convert.
  itemRuim.itens = DetCFe("x", "<cProd>P</cProd>");
  // After the bad date the text of the earlier load is still held, and after the bad item there is
  // none. In neither case is the failing document kept: XMLOriginal takes the new text only when
  // the reading succeeds.
  const struct {
    CFeXml xml;
    std::string original;
  } casos[] = {{dataRuim, bytesUtf8}, {itemRuim, ""}};
  for (const auto& c : casos) {
    TCFe cfe;
    cfe.SetXMLString(bytesUtf8);
    EXPECT_THROW(cfe.SetXMLString(c.xml.Texto()), platform::EConvertError);
    EXPECT_EQ(cfe.XMLOriginal, c.original);
  }
}

// An incentive the document does not state is no incentive.
TEST(CFeLeitor, IssqnIncentiveOnlyWhenStated) {
  // The first case has no indIncFisc at all. Codes usually fall to the first value when empty, as
  // tpAmb does, so this field needs its own rule if that value is not iiNao.
  const struct {
    std::string issqn;
    invoice::TdfeindIncentivo esperado;
  } casos[] = {
      {"<vBC>1.00</vBC>", invoice::TdfeindIncentivo::iiNao},
      {"<vBC>1.00</vBC><indIncFisc>1</indIncFisc>", invoice::TdfeindIncentivo::iiSim},
      {"<vBC>1.00</vBC><indIncFisc>2</indIncFisc>", invoice::TdfeindIncentivo::iiNao},
  };
  for (const auto& c : casos) {
    CFeXml x;
    // cMunFG follows the optional element, so its value also shows that the rest of the group is
    // read when indIncFisc is absent.
    x.itens = DetCFe("1", "<cProd>S</cProd>", "<ISSQN>" + c.issqn + "<cMunFG>3550308</cMunFG></ISSQN>");
    TCFe cfe;
    cfe.SetXMLString(x.Texto());
    EXPECT_EQ(cfe.Det.Items(0).Imposto.ISSQN.indIncFisc, c.esperado) << c.issqn;
    EXPECT_EQ(cfe.Det.Items(0).Imposto.ISSQN.cMunFG, 3550308);
  }
}

TEST(CFeModelo, CreateClearAndClearSessao) {
  TCFe cfe;
  // A new model starts in homologation, though an empty code read from a document gives
  // production.
  EXPECT_EQ(cfe.ide.tpAmb, TdfeTipoAmbiente::taHomologacao);
  EXPECT_EQ(cfe.Emit.cRegTribISSQN, invoice::TdfeRegTribISSQN::RTISSNenhum);
  EXPECT_EQ(cfe.TamanhoIdentacao, 3);
  EXPECT_TRUE(cfe.RetirarAcentos && cfe.RetirarEspacos && cfe.AjustarTagNro && !cfe.IdentarXML);

  cfe.SetXMLString(Venda008().Texto());
  // Starts a new sale on the same equipment: the key, the issuer, the SAT serial and the
  // environment stay, while the sale number, date, items, payments, observations, signature and
  // original text go.
  cfe.ClearSessao();
  EXPECT_EQ(cfe.infCFe.ID, kChaveCFe);
  EXPECT_EQ(cfe.Emit.xNome, "Padaria Pão Quente Ltda");
  EXPECT_EQ(cfe.ide.nserieSAT, 900001234);
  EXPECT_EQ(cfe.ide.tpAmb, TdfeTipoAmbiente::taHomologacao);
  EXPECT_EQ(cfe.ide.nCFe, 0);
  EXPECT_EQ(cfe.ide.dhEmi.Value, 0);
  // Counts cannot be negative, so a sum of zero means that each list is empty.
  EXPECT_EQ(cfe.Det.Count() + cfe.Pagto.Count() + cfe.obsFisco.Count(), 0);
  EXPECT_EQ(cfe.Pagto.vTroco, Currency());
  EXPECT_EQ(cfe.XMLOriginal, "");
  EXPECT_EQ(cfe.Signature.DigestValue, "");
  // Clear goes further than ClearSessao and also drops the key, the issuer and the serial.
  cfe.Clear();
  EXPECT_EQ(cfe.infCFe.ID, "");
  EXPECT_EQ(cfe.Emit.xNome, "");
  EXPECT_EQ(cfe.ide.nserieSAT, 0);
}

TEST(CFeModelo, FilesKeepTheBytesAndThereIsNoWriter) {
  const std::string pasta = testing::TempDir() + "/cfe-arquivos";
  std::filesystem::create_directories(pasta);
  const std::string bytes = CFeXml().Texto();
  {
    // Binary mode keeps the bytes from being translated, which the comparisons below rely on.
    std::ofstream f(pasta + "/v.xml", std::ios::binary);
    // The file starts with a byte order mark that is not part of bytes.
    f << "\xEF\xBB\xBF" << bytes;
  }
  TCFe cfe;
  EXPECT_TRUE(cfe.LoadFromFile(pasta + "/v.xml"));
  EXPECT_EQ(cfe.NomeArquivo, pasta + "/v.xml");
  // The mark is removed on loading, so the copy saved below has none either.
  EXPECT_EQ(cfe.XMLOriginal, bytes);
  EXPECT_TRUE(cfe.SaveToFile(pasta + "/copia.xml"));
  std::ifstream g(pasta + "/copia.xml", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(g), {}), bytes);

  // A model that has loaded nothing has no original text, and the class does not build XML from
  // its fields.
  TCFe vazio;
  try {
    vazio.GetAsXMLString();
    ADD_FAILURE() << "no writer, no XML";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), kMensagemSemGeradorCFe);
  }
  std::filesystem::remove_all(pasta);
}

TEST(XmlNativo, DeclaredUtf8LosesItsDeclarationAndOtherTextStays) {
  // Only a UTF-8 declaration is removed, with either kind of quote and either letter case. A
  // Windows-1252 declaration stays, and so does the word utf-8 when it is only content, as in the
  // last case.
  const struct {
    std::string entrada, esperado;
  } casos[] = {
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>ç</a>", "<a>ç</a>"},
      {"<?xml version='1.0' encoding='utf-8'?><a>\xE7</a>", "<a>ç</a>"},  // a stray byte is Windows-1252
      {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>x</a>", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>x</a>"},
      {"<a>utf-8 encoding</a>", "<a>utf-8 encoding</a>"},
  };
  for (const auto& c : casos) EXPECT_EQ(invoice::ConverteXMLtoNativeString(c.entrada), c.esperado) << c.entrada;
}

}  // namespace
}  // namespace vx::printing
