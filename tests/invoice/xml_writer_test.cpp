/*
 * Checks how TGerador builds XML by appending. wGrupo opens an element, or closes it when the name
 * starts with a slash, and wCampo formats, checks and escapes one value inside it. A value that
 * breaks a length or content rule adds a line to the alert list and writing goes on, so callers
 * must look at that list; an unreadable date raises instead. TSignature fills a generator of its
 * own, whose text can then be put into another document with wTexto.
 */
#include <cmath>

#include "invoice/xml/gerador.h"
#include "platform/exception.h"
#include "support/test_support.h"

namespace vx::invoice {
namespace {

using platform::EncodeDate;
using platform::EncodeDateTime;
using platform::TDateTime;

// One call of wCampo and its outcome. min and max bound the length; ocorrencias is 1 for a
// required field and 0 for one that is left out when empty or zero.
struct CasoCampo {
  TdfeTipoCampo tipo;
  int16_t min, max, ocorrencias;
  TValorCampo valor;
  bool filtrar;
  std::string xml;     // what is written for the element named "c"
  std::string alerta;  // the one alert line's message, "" for none
};

// With no group open the alert line reads "TAG: ID:X/c() - <message>.".
std::string Alerta(const std::string& msg) { return "TAG: ID:X/c() - " + msg + "."; }

// Decimals are rounded from their shortest decimal text, not from the binary value: the double
// 2.675 lies slightly below 2.675, yet gives 2.68. A result that rounds to zero loses its minus
// sign, so -0.001 gives 0.00. The maximum counts the digits written without the point:
// 12345678901.23 has 13 and passes, while 123456789012.50 has 14 and is reported but still
// written.
TEST(XmlWriterCampo, FormatsChecksAndEscapesByKind) {
  // A single moment serves all the date and time kinds, so each row shows which parts its kind
  // keeps.
  const TDateTime quando = EncodeDateTime({2024, 5, 1, 10, 20, 30, 0});
  // Integers are padded with zeros up to min, the sign included: 7 with min 2 gives 07, and -7
  // with min 3 gives -07. Filtering trims, joins runs of blanks, strips accents, drops characters
  // such as the euro sign and escapes markup; without it the text goes out untouched. A false
  // tcBoolStr is written even when optional. The literal with \x01 is split in two because the hex
  // escape would otherwise swallow the b.
  const std::vector<CasoCampo> casos = {
      // decimals: exact decimals, halves away from zero from the value as written
      {tcDe2, 1, 15, 1, 1234.5, true, "<c>1234.50</c>", ""},
      {tcDe2, 1, 15, 1, 3.5, true, "<c>3.50</c>", ""},
      {tcDe2, 1, 15, 1, 2.675, true, "<c>2.68</c>", ""},
      {tcDe2, 1, 15, 1, -2.675, true, "<c>-2.68</c>", ""},
      {tcDe2, 1, 15, 1, 0.125, true, "<c>0.13</c>", ""},
      {tcDe2, 1, 15, 1, -0.001, true, "<c>0.00</c>", ""},
      {tcDe2, 1, 15, 1, 9.995, true, "<c>10.00</c>", ""},
      {tcDe1, 1, 15, 1, 0.05, true, "<c>0.1</c>", ""},
      {tcDe4, 1, 15, 1, platform::Currency::Parse("12.3456"), true, "<c>12.3456</c>", ""},
      {tcDe10, 1, 15, 1, 1.0 / 3, true, "<c>0.3333333333</c>", ""},
      {tcDe3, 1, 15, 1, "7,25", true, "<c>7.250</c>", ""},
      {tcDe2, 1, 15, 1, 0.0, true, "<c>0.00</c>", ""},
      {tcDe2, 1, 15, 0, 0.0, true, "", ""},
      {tcDe2, 1, 13, 1, 12345678901.23, true, "<c>12345678901.23</c>", ""},
      {tcDe2, 1, 13, 1, 123456789012.5, true, "<c>123456789012.50</c>",
       Alerta("Tamanho maior que o máximo permitido [123456789012.5]")},
      // a value that is no number is reported, never written as zero
      {tcDe2, 1, 15, 0, "abc", true, "", Alerta("Conteúdo inválido [abc]")},
      {tcInt, 0, 9, 1, "12x", true, "<c/>", Alerta("Conteúdo inválido [12x]")},
      {tcDe2, 1, 15, 0, std::nan(""), true, "", Alerta("Conteúdo inválido [NaN]")},
      {tcDe2, 1, 30, 1, 1e22, true, "<c>10000000000000000000000.00</c>", ""},
      // integers
      {tcInt, 2, 9, 1, 7, true, "<c>07</c>", ""},
      {tcInt, 3, 9, 1, -7, true, "<c>-07</c>", ""},
      {tcInt, 1, 9, 0, 0, true, "", ""},
      {tcInt, 1, 9, 1, 0, true, "<c>0</c>", ""},
      {tcInt64, 1, 20, 1, int64_t{9000000000}, true, "<c>9000000000</c>", ""},
      {tcNumStr, 3, 3, 1, "5", true, "<c>005</c>", ""},
      // texts
      {tcStr, 0, 60, 0, "", true, "", ""},
      {tcStr, 1, 60, 1, "", true, "<c/>", Alerta("Nenhum valor informado")},
      {tcStr, 3, 60, 1, "ab", true, "<c>ab</c>", Alerta("Tamanho menor que o mínimo permitido [ab]")},
      {tcStr, 1, 60, 1, "a  &  b", true, "<c>a &amp; b</c>", ""},
      {tcStr, 1, 60, 1, "<a & \"b\" 'c'>", true, "<c>&lt;a &amp; &quot;b&quot; &#39;c&#39;&gt;</c>", ""},
      {tcStr, 1, 60, 1, "<a & \"b\">", false, "<c><a & \"b\"></c>", ""},
      {tcStr, 1, 60, 1, "  Ação em São João  ", true, "<c>Acao em Sao Joao</c>", ""},
      {tcStr, 1, 60, 1, "Preço: 5€ 😀 fim", true, "<c>Preco: 5 fim</c>", ""},
      {tcStr, 1, 60, 1, "a\x01" "b\tc", true, "<c>a b c</c>", ""},
      {tcStrOrig, 1, 60, 1, " x ", false, "<c> x </c>", ""},
      {tcEsp, 0, 60, 0, "", true, "", Alerta("Conteúdo inválido")},
      {tcEsp, 1, 60, 1, "12a", true, "<c>12a</c>", Alerta("Conteúdo inválido")},
      // dates and times
      {tcDat, 10, 10, 1, quando, true, "<c>2024-05-01</c>", ""},
      {tcDatHor, 19, 19, 1, quando, true, "<c>2024-05-01T10:20:30</c>", ""},
      {tcDatHorCFe, 14, 14, 1, quando, true, "<c>20240501102030</c>", ""},
      {tcDatCFe, 8, 8, 1, quando, true, "<c>20240501</c>", ""},
      {tcHor, 8, 8, 1, quando, true, "<c>10:20:30</c>", ""},
      {tcHorCFe, 6, 6, 1, quando, true, "<c>102030</c>", ""},
      {tcDatVcto, 10, 10, 1, quando, true, "<c>01/05/2024</c>", ""},
      {tcDatBol, 8, 8, 1, quando, true, "<c>01052024</c>", ""},
      {tcDat, 10, 10, 0, TDateTime(0), true, "", ""},
      {tcDat, 10, 10, 1, "2024-02-29", true, "<c>2024-02-29</c>", ""},
      {tcBoolStr, 1, 5, 1, true, true, "<c>true</c>", ""},
      {tcBoolStr, 1, 5, 0, false, true, "<c>false</c>", ""},
  };
  // The index goes into the trace, since many rows share the same kind and value.
  for (size_t i = 0; i < casos.size(); ++i) {
    const auto& k = casos[i];
    // A new generator per row keeps text and alerts of earlier rows out of the comparison.
    TGerador g;
    g.wCampo(k.tipo, "X", "c", k.min, k.max, k.ocorrencias, k.valor, "", k.filtrar);
    SCOPED_TRACE("case " + std::to_string(i) + ": " + k.valor.AsString());
    EXPECT_EQ(g.ArquivoFormatoXML(), k.xml);
    std::vector<std::string> alertas;
    // The whole list is compared, so an unexpected alert fails the row just as a missing one does.
    if (!k.alerta.empty()) alertas.push_back(k.alerta);
    EXPECT_EQ(g.ListaDeAlertas(), alertas);
  }
}

TEST(XmlWriterCampo, OptionsChangeTheForm) {
  TGerador g;
  // CR LF, CR and LF each become one mark, so a CR LF pair does not give two.
  g.Opcoes().SetQuebraLinha("|");
  g.wCampo(tcStr, "X", "c", 0, 60, 1, "linha 1\r\nlinha 2\rlinha 3\nfim");
  // An empty mark joins the lines with nothing between them.
  g.Opcoes().SetQuebraLinha("");
  g.wCampo(tcStr, "X", "c", 0, 60, 1, "a\nb");
  // With accents kept the euro sign stays as well, while a character that cannot be kept becomes a
  // question mark instead of vanishing.
  g.Opcoes().SetRetirarAcentos(false);
  g.wCampo(tcStr, "X", "c", 0, 60, 1, "São € 中");
  // Empty elements are now written with separate opening and closing tags, and the attribute text
  // goes into the opening one.
  g.Opcoes().SetTagVaziaNoFormatoResumido(false);
  g.wCampo(tcStr, "X", "c", 0, 60, 1, "", "", true, "a=\"1\"");
  // Decimals are dropped only when they are all zero: 12.0 gives 12, but 12.5 remains 12.50.
  g.Opcoes().SetSuprimirDecimais(true);
  g.wCampo(tcDe2, "X", "c", 1, 15, 1, 12.0);
  g.wCampo(tcDe2, "X", "c", 1, 15, 1, 12.5);
  g.Opcoes().SetSuprimirDecimais(false);
  g.Opcoes().SetDecimalChar(",");
  g.wCampo(tcDe2, "X", "c", 1, 15, 1, 12.5);
  // A negative ocorrencias writes nothing and reports nothing, even though a value is given.
  g.wCampo(tcStr, "X", "c", 0, 60, -1, "skipped");
  EXPECT_EQ(g.ArquivoFormatoXML(),
            "<c>linha 1|linha 2|linha 3|fim</c><c>ab</c><c>São € ?</c><c a=\"1\"></c>"
            "<c>12</c><c>12.50</c><c>12,50</c>");
  // The empty field above raises no alert, because its minimum length is 0.
  EXPECT_TRUE(g.ListaDeAlertas().empty());
}

TEST(XmlWriterCampo, DateOfAnUnreadableValueRaises) {
  TGerador g;
  // An unreadable number becomes an alert, but an unreadable date stops the call, so callers
  // passing dates as text must expect an exception.
  EXPECT_THROW(g.wCampo(tcDat, "X", "d", 10, 10, 1, "ontem"), platform::EConvertError);
}

TEST(XmlWriterGrupo, LevelPathAlertsAndIndentation) {
  TGerador g;
  // Openings that begin with one of these texts are left out of the path shown in alerts, which is
  // why the paths below start at emit and det and not at NFe.
  g.SetIgnorarTagNivel("|?xml version|NFe xmlns|infNFe versao|obsCont|obsFisco|");
  g.Opcoes().SetIdentarXML(true);
  // Attributes are passed along with the name when opening, and the closing call gives the name
  // alone.
  g.wGrupo("NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "A01");
  g.wGrupo("infNFe versao=\"4.00\" Id=\"NFe1\"", "A01");
  g.wGrupo("emit", "C01");
  g.wCampo(tcStr, "C03", "xNome", 2, 60, 1, "", "Razão Social");
  g.wGrupo("/emit");
  g.wGrupo("det nItem=\"1\"", "H01");
  g.wGrupo("prod", "I01");
  // 1e12 is written as 1000000000000.00, which is 15 digits against a maximum of 13; it goes out
  // in full and is reported.
  g.wCampo(tcDe2, "I11", "vProd", 1, 13, 1, 1e12, "Valor do produto");
  g.wGrupo("/prod");
  g.wGrupo("/det");
  g.wGrupo("/infNFe");
  g.wGrupo("/NFe");
  // Indentation is three blanks per level with CR LF after each line, and a field stays on one
  // line with its value.
  EXPECT_EQ(g.ArquivoFormatoXML(),
            "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">\r\n"
            "   <infNFe versao=\"4.00\" Id=\"NFe1\">\r\n"
            "      <emit>\r\n"
            "         <xNome/>\r\n"
            "      </emit>\r\n"
            "      <det nItem=\"1\">\r\n"
            "         <prod>\r\n"
            "            <vProd>1000000000000.00</vProd>\r\n"
            "         </prod>\r\n"
            "      </det>\r\n"
            "   </infNFe>\r\n"
            "</NFe>\r\n");
  // Each path shows the groups open at that moment, so emit, already closed, is absent from the
  // second. The value in brackets is the one passed in, not the formatted text.
  EXPECT_EQ(g.ListaDeAlertas(),
            (std::vector<std::string>{
                "TAG:<emit> ID:C03/xNome(Razão Social) - Nenhum valor informado.",
                "TAG:<det nItem=\"1\"><prod> ID:I11/vProd(Valor do produto) - Tamanho maior que o máximo permitido "
                "[1000000000000]."}));
  // Path and depth are back at their start once every opened group has been closed; a forgotten
  // closing would show here.
  EXPECT_EQ(g.TagNivel(), "");
  EXPECT_EQ(g.NivelIdentacao(), 0);
}

TEST(XmlWriterCampo, CnpjCpfHelpers) {
  struct Caso {
    std::string doc;
    bool obrigatorio, zeros;
    std::string xml;
    std::vector<std::string> alertas;
  };
  // Punctuation is removed and the number of digits picks the element: 11 give a CPF, 14 a CNPJ.
  // The 12-digit one is padded to 14 and reported twice, once for the CNPJ and once for the pair.
  // An empty required document gives <CNPJ/> or 14 zeros, depending on the zeros flag, and no
  // alert.
  const std::vector<Caso> casos = {
      {"529.982.247-25", true, true, "<CPF>52998224725</CPF>", {}},
      {"11.222.333/0001-81", true, true, "<CNPJ>11222333000181</CNPJ>", {}},
      {"", true, false, "<CNPJ/>", {}},
      {"", true, true, "<CNPJ>00000000000000</CNPJ>", {}},
      {"", false, false, "", {}},
      {"123456789012", true, true, "<CNPJ>00123456789012</CNPJ>",
       {"TAG: ID:E02/CNPJ(CNPJ) - Conteúdo inválido.", "TAG: ID:E02-E03/CNPJ-CPF(CNPJ/CPF) - Conteúdo inválido."}},
  };
  for (const auto& k : casos) {
    TGerador g;
    g.wCampoCNPJCPF("E02", "E03", k.doc, k.obrigatorio, k.zeros);
    EXPECT_EQ(g.ArquivoFormatoXML(), k.xml) << k.doc;
    EXPECT_EQ(g.ListaDeAlertas(), k.alertas) << k.doc;
  }
  TGerador g;
  // The third argument is a country code; 1058 is the one written next to BRASIL in the schema
  // test further down.
  g.wCampoCNPJ("E02", "11222333000181", 1058, true);
  // The last digit no longer fits the check, so the number is reported but still written.
  g.wCampoCNPJ("E02", "11.222.333/0001-82", 1058, true);
  // Under another country code the number is not checked: an empty element is written and no alert
  // is added.
  g.wCampoCNPJ("E02", "99", 5869, true);
  g.wCampoCPF("E03", "", 1058, false);
  EXPECT_EQ(g.ArquivoFormatoXML(), "<CNPJ>11222333000181</CNPJ><CNPJ>11222333000182</CNPJ><CNPJ/>");
  // The last two lines both come from the single wCampoCPF call, which writes nothing for its
  // empty document.
  EXPECT_EQ(g.ListaDeAlertas(), (std::vector<std::string>{"TAG: ID:E02/CNPJ(CNPJ(MF)) - Conteúdo inválido.",
                                                          "TAG: ID:E03/CPF(CPF) - Conteúdo inválido.",
                                                          "TAG: ID:E03/CPF(CPF) - Conteúdo inválido."}));
}

TEST(XmlWriterSignature, WritesTheElementFromItsValues) {
  TSignature s;
  s.SetURI("#NFe1");
  s.SetDigestValue("ZGlnZXN0");
  s.SetSignatureValue("c2ln");
  // Returns true as long as no alert was recorded. A certificate left unset is not reported and
  // gives an empty element.
  EXPECT_TRUE(s.GerarXML());
  const std::string dsig = "http://www.w3.org/2000/09/xmldsig#";
  const std::string c14n = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
  EXPECT_EQ(s.Gerador().ArquivoFormatoXML(),
            "<Signature xmlns=\"" + dsig + "\"><SignedInfo><CanonicalizationMethod Algorithm=\"" + c14n +
                "\"/><SignatureMethod Algorithm=\"" + dsig + "rsa-sha1\"/><Reference URI=\"#NFe1\"><Transforms>"
                "<Transform Algorithm=\"" + dsig + "enveloped-signature\"/><Transform Algorithm=\"" + c14n +
                "\"/></Transforms><DigestMethod Algorithm=\"" + dsig + "sha1\"/><DigestValue>ZGlnZXN0</DigestValue>"
                "</Reference></SignedInfo><SignatureValue>c2ln</SignatureValue><KeyInfo><X509Data>"
                "<X509Certificate></X509Certificate></X509Data></KeyInfo></Signature>");
  EXPECT_TRUE(s.Gerador().ListaDeAlertas().empty());

  // Indented, the writer's compensation list brings every closing back to its opening.
  TSignature t;
  // Takes over the values of s; indentation is then switched on for the generator of t alone.
  t.Assign(s);
  t.SetX509Certificate(std::string(1000, 'A'));
  t.Gerador().Opcoes().SetIdentarXML(true);
  // The overlong certificate makes an alert, and that turns the result to false although the XML
  // is complete.
  EXPECT_FALSE(t.GerarXML());
  EXPECT_EQ(t.Gerador().NivelIdentacao(), 0);
  // The search asks for at least six blanks before the tag and for all 1000 characters, so the
  // text was not cut at the maximum.
  EXPECT_NE(t.Gerador().ArquivoFormatoXML().find("      <X509Certificate>" + std::string(1000, 'A')),
            std::string::npos);
  // Demands exactly one alert but compares just its middle, leaving out the path and the rest of
  // the message.
  EXPECT_THAT(t.Gerador().ListaDeAlertas(),
              testing::ElementsAre(testing::HasSubstr("XS21/X509Certificate(X509 Certificate) - Tamanho maior")));
}

// A small group written field by field is valid against the NF-e types and XML-DSig.
TEST(XmlWriterSchema, GroupValidatesWithXmllint) {
  TGerador g;
  g.wGrupo("teste xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
  g.wGrupo("enderEmit", "C05");
  g.wCampo(tcStr, "C06", "xLgr", 2, 60, 1, "Rua  das Flores & Cia <Matriz>", "Logradouro");
  g.wCampo(tcStr, "C07", "nro", 1, 60, 1, "1.234", "Número");
  // Optional and empty, so no element appears; an empty xCpl would break the minimum length of 1.
  g.wCampo(tcStr, "C08", "xCpl", 1, 60, 0, "", "Complemento");
  g.wCampo(tcStr, "C09", "xBairro", 2, 60, 1, "São João d'Água", "Bairro");
  g.wCampo(tcInt, "C10", "cMun", 7, 7, 1, 3550308, "Código do município");
  g.wCampo(tcStr, "C11", "xMun", 2, 60, 1, "São Paulo", "Município");
  g.wCampo(tcStr, "C12", "UF", 2, 2, 1, "SP", "UF");
  // The number has lost its leading zero, and the minimum of 8 restores it: 1310100 is written as
  // 01310100.
  g.wCampo(tcInt, "C13", "CEP", 8, 8, 1, 1310100, "CEP");
  g.wCampo(tcInt, "C14", "cPais", 4, 4, 0, 1058, "País");
  g.wCampo(tcStr, "C15", "xPais", 1, 60, 0, "BRASIL", "País");
  g.wGrupo("/enderEmit");
  g.wGrupo("IPI", "O01");
  g.wCampo(tcStr, "O06", "cEnq", 3, 3, 1, "999", "Enquadramento");
  g.wGrupo("IPITrib", "O07");
  g.wCampo(tcStr, "O09", "CST", 2, 2, 1, "50", "CST");
  g.wCampo(tcDe2, "O10", "vBC", 1, 13, 1, 1234.5, "Base");
  g.wCampo(tcDe4, "O13", "pIPI", 1, 5, 1, 7.5, "Alíquota");
  g.wCampo(tcDe2, "O14", "vIPI", 1, 13, 1, 92.5875, "Valor");
  g.wGrupo("/IPITrib");
  g.wGrupo("/IPI");
  TSignature s;
  s.SetURI("#NFe1");
  s.SetDigestValue("ZGlnZXN0");
  s.SetSignatureValue("c2ln");
  s.SetX509Certificate("Y2VydA==");
  ASSERT_TRUE(s.GerarXML());
  // Appends the finished signature as it is; going through wCampo with filtering would escape its
  // tags.
  g.wTexto(s.Gerador().ArquivoFormatoXML());
  g.wGrupo("/teste");
  // Stops here because validation is pointless after an alert. The first alert is read only when
  // the check fails, so an empty list is never indexed.
  ASSERT_TRUE(g.ListaDeAlertas().empty()) << g.ListaDeAlertas()[0];

  test::TempDir dir;
  const std::string nfe = std::string(VX_SOURCE_DIR) + "/schemas/nfe/";
  // A small schema wraps the published types, since the test element exists in none of them. The
  // NF-e file is included because it shares the target namespace, and the signature schema is
  // imported because it has another. The sequence must list the children in the order they were
  // written above.
  test::WriteFile(dir / "teste.xsd",
                  "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"http://www.portalfiscal.inf.br/nfe\""
                  " xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" targetNamespace=\"http://www.portalfiscal.inf.br/nfe\""
                  " elementFormDefault=\"qualified\">"
                  "<xs:import namespace=\"http://www.w3.org/2000/09/xmldsig#\" schemaLocation=\"" +
                      nfe + "xmldsig-core-schema_v1.01.xsd\"/>"
                      "<xs:include schemaLocation=\"" + nfe + "leiauteNFe_v4.00.xsd\"/>"
                      "<xs:element name=\"teste\"><xs:complexType><xs:sequence>"
                      "<xs:element name=\"enderEmit\" type=\"TEnderEmi\"/><xs:element name=\"IPI\" type=\"TIpi\"/>"
                      "<xs:element ref=\"ds:Signature\"/></xs:sequence></xs:complexType></xs:element></xs:schema>");
  test::WriteFile(dir / "teste.xml", g.ArquivoFormatoXML());
  // Needs xmllint on the machine; exit code 0 means the document is valid, and otherwise its error
  // output is shown with the XML.
  auto r = test::Run({"xmllint", "--noout", "--schema", dir / "teste.xsd", dir / "teste.xml"});
  EXPECT_EQ(r.ExitCode, 0) << r.Err << "\n" << g.ArquivoFormatoXML();
  // A schema cannot tell that blanks were joined or that 92.5875 was rounded to 92.59, so the text
  // itself is checked too.
  EXPECT_NE(g.ArquivoFormatoXML().find("<xLgr>Rua das Flores &amp; Cia &lt;Matriz&gt;</xLgr>"), std::string::npos);
  EXPECT_NE(g.ArquivoFormatoXML().find("<vIPI>92.59</vIPI>"), std::string::npos);
}

TEST(XmlWriterArquivo, SavesXmlAsHeldAndTxtInTheSingleBytePage) {
  test::TempDir dir;
  TGerador g;
  g.wTexto("<a>São</a>");
  // The text form is a separate buffer with direct access; the format argument of SalvarArquivo
  // chooses which of the two is saved.
  g.ArquivoFormatoTXT() = "A|São";
  EXPECT_TRUE(g.SalvarArquivo(dir / "a.xml", fgXML));
  EXPECT_TRUE(g.SalvarArquivo(dir / "a.txt", fgTXT));
  // A closing CR LF is added to both files. The XML keeps its UTF-8 bytes, while the text file
  // stores the accented letter as the single byte E3.
  EXPECT_EQ(test::ReadFile(dir / "a.xml"), "<a>São</a>\r\n");
  EXPECT_EQ(test::ReadFile(dir / "a.txt"), "A|S\xE3o\r\n");
  // A missing directory raises an exception and is not reported through the return value.
  EXPECT_THROW(g.SalvarArquivo(dir / "no/such/a.xml", fgXML), platform::Exception);
}

}  // namespace
}  // namespace vx::invoice
