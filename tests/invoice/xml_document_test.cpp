// The object model over libxml2 and the typed readers of element contents.
#include "invoice/xml/xml_document.h"

#include <gtest/gtest.h>

#include "platform/datetime.h"
#include "support/test_support.h"

namespace vx::invoice {
namespace {

// Holds two infEvento elements, one inside evento in the default namespace and one prefixed ns2
// directly under the root, so lookups by plain name and by local name give different answers. The
// CNPJ is a single blank, and the Signature declares a default namespace of its own.
const std::string kEvento =
    "<procEventoNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
    "<evento><infEvento Id=\"ID1\"><xCorrecao>Correção de endereço</xCorrecao><CPF>52998224725</CPF>"
    "<CNPJ> </CNPJ><vNF>12.50</vNF><dhEvento>2024-05-06T10:20:30-03:00</dhEvento></infEvento></evento>"
    "<ns2:infEvento xmlns:ns2=\"urn:x\"><a>1</a></ns2:infEvento>"
    "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference URI=\"#ID1\">"
    "<DigestValue>ZGln</DigestValue></Reference></SignedInfo><SignatureValue>c2ln</SignatureValue>"
    "<KeyInfo><X509Data><X509Certificate>Y2VydA==</X509Certificate></X509Data></KeyInfo></Signature>"
    "</procEventoNFe>";

// Target for LerSignature: URI comes from the attribute of Reference, the other three from element
// contents.
struct Assinatura {
  std::string URI, DigestValue, SignatureValue, X509Certificate;
};

TEST(XmlDocument, FindsReadsAndKeepsAccents) {
  TZUZiXmlDocument doc;
  doc.LoadFromXml(kEvento);
  TZUZiXmlNode* raiz = doc.Root();
  ASSERT_NE(nullptr, raiz);
  TZUZiXmlNode* inf = raiz->Childrens().Find("evento")->Childrens().FindAnyNs("infEvento");
  ASSERT_NE(nullptr, inf);
  EXPECT_EQ("Correção de endereço", inf->Childrens().Find("xCorrecao")->Content());
  EXPECT_EQ("ID1", ObterConteudoTag(inf->Attributes().Items("Id")));
  // The CNPJ holds just a blank, which counts as no value, so the CPF is returned instead.
  EXPECT_EQ("52998224725", ObterConteudoTagCNPJCPF(inf));
  // Find does not match the element prefixed ns2 by its bare name. FindAnyNs does, and Name()
  // still carries the prefix.
  EXPECT_EQ(nullptr, raiz->Childrens().Find("infEvento"));
  ASSERT_NE(nullptr, raiz->Childrens().FindAnyNs("infEvento"));
  EXPECT_EQ("ns2:infEvento", raiz->Childrens().FindAnyNs("infEvento")->Name());
  EXPECT_EQ(1u, raiz->Childrens().FindAllAnyNs("infEvento").size());
  EXPECT_EQ(TZUZiXmlNodeType::ntElement, inf->NodeType());
  // An element's text is a child node of its own, here the 12.50 inside vNF.
  EXPECT_EQ(TZUZiXmlNodeType::ntText, inf->Childrens().Find("vNF")->Childrens().Items(0)->NodeType());

  Assinatura a;
  LerSignature(raiz->Childrens().FindAnyNs("Signature"), a);
  EXPECT_EQ("#ID1", a.URI);
  EXPECT_EQ("ZGln", a.DigestValue);
  EXPECT_EQ("c2ln", a.SignatureValue);
  EXPECT_EQ("Y2VydA==", a.X509Certificate);

  // The -03:00 offset does not shift the time: 10:20:30 is read as 10:20:30.
  EXPECT_EQ(platform::FormatDateTimeBR(platform::EncodeDateTime({2024, 5, 6, 10, 20, 30, 0})),
            platform::FormatDateTimeBR(std::get<platform::TDateTime>(
                ObterConteudoTag(inf->Childrens().Find("dhEvento"), TZUZiTipoCampo::tcDatHor))));
}

TEST(XmlDocument, ContentKindsTable) {
  TZUZiXmlDocument doc("r");
  // Adds a fresh child for each case, so neither content nor flag carries over from the case
  // before.
  auto valor = [&](const std::string& conteudo, TZUZiTipoCampo tipo, bool inteiro = false) {
    TZUZiXmlNode* n = doc.Root()->AddChild("v");
    n->SetContent(conteudo);
    n->SetFloatIsIntString(inteiro);
    return ObterConteudoTag(n, tipo);
  };
  using T = TZUZiTipoCampo;
  EXPECT_DOUBLE_EQ(12.5, std::get<double>(valor("12.50", T::tcDe2)));
  EXPECT_DOUBLE_EQ(12.5, std::get<double>(valor("12,50", T::tcDe2)));
  // With both separators present, the dot groups thousands and the comma marks the decimals.
  EXPECT_DOUBLE_EQ(1234.5, std::get<double>(valor("1.234,50", T::tcDe2)));
  // With the flag on, the digits of a tcDe2 count hundredths: 1250 / 100 = 12.5, and 5 / 100 =
  // 0.05 below.
  EXPECT_DOUBLE_EQ(12.5, std::get<double>(valor("1250", T::tcDe2, true)));
  EXPECT_DOUBLE_EQ(0.05, std::get<double>(valor("5", T::tcDe2, true)));
  EXPECT_DOUBLE_EQ(0, std::get<double>(valor("abc", T::tcDe2)));
  EXPECT_EQ(15, std::get<int32_t>(valor("-15", T::tcInt)));
  EXPECT_EQ(0, std::get<int32_t>(valor("abc", T::tcInt)));
  // A null node gives the empty value of the requested type, so the result of a failed Find can be
  // passed straight in.
  EXPECT_EQ(0, std::get<int32_t>(ObterConteudoTag(nullptr, T::tcInt)));
  EXPECT_EQ("", std::get<std::string>(ObterConteudoTag(nullptr, T::tcStr)));
  EXPECT_TRUE(std::get<bool>(valor("TRUE", T::tcBool)));
  EXPECT_FALSE(std::get<bool>(valor("1", T::tcBool)));
  EXPECT_EQ(platform::FormatDateTimeBR(platform::EncodeDate(2024, 5, 6)),
            platform::FormatDateTimeBR(std::get<platform::TDateTime>(valor("06/05/2024", T::tcDatVcto))));
  // A date without a day is read as the first of its month.
  EXPECT_EQ(platform::FormatDateTimeBR(platform::EncodeDate(2024, 5, 1)),
            platform::FormatDateTimeBR(std::get<platform::TDateTime>(valor("2024-05", T::tcDat))));
  EXPECT_EQ(0.0, std::get<platform::TDateTime>(valor("0000-00-00", T::tcDat)).Value);
  // Unreadable seconds count as zero under tcHorCFe, whereas an unreadable hour under tcHor raises
  // below.
  EXPECT_EQ(platform::FormatDateTimeBR(platform::EncodeTime(10, 20, 0)),
            platform::FormatDateTimeBR(std::get<platform::TDateTime>(valor("1020xx", T::tcHorCFe))));
  EXPECT_THROW(valor("aa:00:00", T::tcHor), platform::EConvertError);
  // The integer mode is stricter than the plain one: abc gives 0 above, but x5 raises here.
  EXPECT_THROW(valor("x5", T::tcDe2, true), platform::EConvertError);
}

TEST(XmlDocument, BuildsEnumeratesRemovesAndSerialises) {
  TZUZiXmlDocument doc("raiz", "", "urn:a");
  doc.SetSaveOptions(xmlNoDecl | xmlAsXml);
  TZUZiXmlNode* raiz = doc.Root();
  TZUZiXmlNode* um = raiz->AddChild("um");
  TZUZiXmlNode* dois = raiz->AddChild("dois");
  raiz->AddChild("tres")->SetAttribute("x", "1");
  // Text wrapped in CDATA marks becomes a CDATA section and keeps its bare <, while plain text is
  // escaped, as the & of um shows.
  dois->SetContent("<![CDATA[a<b]]>");
  um->SetContent("a & b");
  EXPECT_EQ("<raiz xmlns=\"urn:a\"><um>a &amp; b</um><dois><![CDATA[a<b]]></dois><tres x=\"1\"/></raiz>\n", doc.Xml());

  // The pointer is the cursor of the walk: null asks for the first child, and running off the end
  // sets it back to null, so one more call starts again at um.
  TZUZiXmlNode* n = nullptr;
  std::vector<std::string> nomes;
  while (raiz->GetNextChild(n)) nomes.push_back(n->Name());
  EXPECT_EQ((std::vector<std::string>{"um", "dois", "tres"}), nomes);
  EXPECT_EQ(nullptr, n);
  EXPECT_TRUE(raiz->GetNextChild(n));
  EXPECT_EQ("um", n->Name());

  raiz->Childrens().Remove(dois);
  EXPECT_EQ(2u, raiz->Childrens().Count());
  // Later children move down after a removal: tres goes from index 2 to 1.
  EXPECT_EQ("tres", raiz->Childrens().Items(1)->Name());
  EXPECT_EQ("<raiz xmlns=\"urn:a\"><um>a &amp; b</um><tres x=\"1\"/></raiz>\n", doc.Xml());
  // The root is not among its own children, so removing it raises instead of being ignored.
  EXPECT_EQ("Item não se encontra na lista.",
            test::ErrorOf<EZUZiXmlException>([&] { raiz->Childrens().Remove(raiz); }));
  EXPECT_EQ("O nome do nó não pode ser vazio.", test::ErrorOf<EZUZiXmlException>([&] { um->SetName(""); }));
  // Blanks alone count as an empty namespace.
  EXPECT_EQ("Erro Namespace não pode ser vazio ou nulo",
            test::ErrorOf<EZUZiXmlException>([&] { um->SetNamespace("  "); }));

  TZUZiXmlAttribute* x = raiz->Childrens().Items(1)->Attributes().Items("x");
  x->SetName("y");
  EXPECT_EQ("1", x->Content());
  // Changing the content of a namespace entry rewrites the URI declared on the root.
  raiz->Namespaces().Items(0)->SetContent("urn:b");
  // The fragment may have several top-level elements, and they are appended after the existing
  // text of um.
  um->ImportXml("<p>1</p><q/>");
  EXPECT_EQ("<raiz xmlns=\"urn:b\"><um>a &amp; b<p>1</p><q/></um><tres y=\"1\"/></raiz>\n", doc.Xml());
  EXPECT_EQ("a &amp; b<p>1</p><q/>", um->InnerXml());

  std::unique_ptr<TZUZiXmlNode> solto = doc.CreateElement("nunca");  // freed with its wrapper
  EXPECT_THROW(doc.LoadFromXml("<a><b></a>"), EZUZiXmlException);
}

TEST(XmlDocument, NoExternalEntityIsRead) {
  test::TempDir dir;
  test::WriteFile(dir / "s.txt", "SEGREDO");
  TZUZiXmlDocument doc;
  try {
    // Refusing the document and loading it without the entity's text are both accepted, hence the
    // empty catch. What matters is that the file's text turns up nowhere.
    doc.LoadFromXml("<!DOCTYPE a [<!ENTITY s SYSTEM \"file://" + dir / "s.txt" + "\">]><a>&s;</a>");
  } catch (const EZUZiXmlException&) {
  }
  EXPECT_EQ(std::string::npos, doc.Xml().find("SEGREDO"));
  // After a refused load there may be no root to look into.
  if (doc.Root()) {
    EXPECT_EQ(std::string::npos, doc.Root()->Content().find("SEGREDO"));
  }
}

TEST(XmlDocument, TextHelpers) {
  EXPECT_EQ("<a><b>x y</b></a>", RemoverIdentacao("<a>\n  <b>x y</b>\n</a>"));
  EXPECT_EQ("&lt;a&gt;", XmlToStr("<a>"));
  EXPECT_EQ("<a \"x\">", StrToXml("&lt;a &quot;x&quot;&gt;"));
  EXPECT_EQ("x", RemoverCDATA(IncluirCDATA("x")));
  EXPECT_EQ("<a><b/></a>", RemoverPrefixosDesnecessarios("<ns2:a><nfse:b/></ns2:a>"));
  // The line-break tag turns into a semicolon, while the real line break, the tab and the escaped
  // carriage return vanish.
  EXPECT_EQ("a;b", RemoverCaracteresDesnecessarios("a<br>\r\n\tb&#13;"));
  EXPECT_EQ("True", NormatizarBoolean("tRUE"));
  // Starts as true so that the false checked below must come from the call, which returns
  // taProducao for the unknown code 3.
  bool ok = true;
  EXPECT_EQ(TZUZiTipoAmbiente::taProducao, StrToTipoAmbiente(ok, "3"));
  EXPECT_FALSE(ok);
  EXPECT_EQ("2", TipoAmbienteToStr(TZUZiTipoAmbiente::taHomologacao));
}

}  // namespace
}  // namespace vx::invoice
