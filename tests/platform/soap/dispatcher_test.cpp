/*
 * Sends SOAP requests straight to the dispatcher, with no socket, and reads the answers by XPath.
 * RegisterSoapTeste must run before the first call; then Envelope, RawEnvelope or Call builds the
 * XML, Post or Dispatch turns it into an HttpAnswer, and XmlProbe looks inside the body. The
 * parameterised tests run under SOAP 1.1 and 1.2, while the DispatcherFaults ones choose their
 * versions themselves. Some state outlives a call: the text Registra leaves for UltimoErro, and
 * libxml2's allocation functions, which the memory tests replace and must put back.
 */
#include "platform/soap/dispatcher.h"

#include <gtest/gtest.h>
#include <libxml/xmlmemory.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/parada.h"
#include "platform/soap/envelope.h"
#include "platform/soap/xml_probe.h"
#include "support/address_space.h"
#include "support/falha_libxml.h"

namespace vx::platform::soap::soaptest {
namespace {

// Gives each parameterised test its SOAP version through V(). The service is registered in SetUp,
// before each test, so one picked out by a filter still finds it; registering it again in the same
// process has to stay harmless.
class DispatcherTest : public ::testing::TestWithParam<Soap> {
 protected:
  void SetUp() override { RegisterSoapTeste(); }
  Soap V() const { return GetParam(); }
  std::string Enc() const { return V() == Soap::V11 ? "enc11" : "enc12"; }
};

// The lambda supplies the suffix of each test's name. GoogleTest takes only letters, digits and
// underscores there and refuses duplicates, so Name must give a distinct plain word for each
// version.
INSTANTIATE_TEST_SUITE_P(Versions, DispatcherTest, ::testing::Values(Soap::V11, Soap::V12),
                         [](const auto& info) { return std::string(Name(info.param)); });

// --- one value of each kind travels there and back --------------------------------------

struct ScalarCase {
  const char* op;
  const char* sent;      // element content as written in the request
  const char* answered;  // text of "return"
  const char* type;      // its xsi:type ("*:TCor": any prefix bound to the enumeration)
};

// Text keeps its spaces, while " +42 " is read as 42. The reference &#13; keeps a carriage return
// that XML would fold into the line feed if it were written raw. EcoAnsi keeps € but turns ✓ into
// a question mark. The largest amount, 922337203685477.5807, is 2^63 - 1 ten-thousandths; its 19
// digits would not survive a trip through a double. A date is answered with milliseconds and
// without its offset.
const ScalarCase kScalars[] = {
    {"EcoTexto", "Olá &lt;mundo&gt; &amp; ✓ 中", "Olá <mundo> & ✓ 中", "xsd:string"},
    {"EcoTexto", "  dois  espaços  ", "  dois  espaços  ", "xsd:string"},
    {"EcoTexto", "<![CDATA[a<b]]>", "a<b", "xsd:string"},
    {"EcoTexto", "linha1&#13;\nlinha2", "linha1\r\nlinha2", "xsd:string"},
    {"EcoAnsi", "Preço € ✓ ok", "Preço € ? ok", "xsd:string"},
    {"EcoInt", "-2147483648", "-2147483648", "xsd:int"},
    {"EcoInt", " +42 ", "42", "xsd:int"},
    {"EcoInt64", "-99999999999999", "-99999999999999", "xsd:long"},
    {"EcoInt64", "9223372036854775807", "9223372036854775807", "xsd:long"},
    {"EcoDouble", "0.1", "0.1", "xsd:double"},
    {"EcoDouble", "-1.5E300", "-1.5e+300", "xsd:double"},
    {"EcoDouble", "INF", "INF", "xsd:double"},
    {"EcoDouble", "-INF", "-INF", "xsd:double"},
    {"EcoDouble", "NaN", "NaN", "xsd:double"},
    {"EcoMoeda", "-999999999.9999", "-999999999.9999", "xsd:double"},
    {"EcoMoeda", "12.50", "12.5", "xsd:double"},
    {"EcoMoeda", "922337203685477.5807", "922337203685477.5807", "xsd:double"},
    {"EcoLogico", "true", "true", "xsd:boolean"},
    {"EcoLogico", "1", "true", "xsd:boolean"},
    {"EcoLogico", "0", "false", "xsd:boolean"},
    {"EcoData", "2015-11-25T07:59:59.123", "2015-11-25T07:59:59.123", "xsd:dateTime"},
    {"EcoData", "2015-11-25T07:59:59-03:00", "2015-11-25T07:59:59.000", "xsd:dateTime"},
    {"EcoCor", "corVerde", "corVerde", "*:TCor"},
};

TEST_P(DispatcherTest, ScalarsRoundTripWithAndWithoutXsiType) {
  for (const ScalarCase& c : kScalars) {
    for (bool typed : {false, true}) {
      SCOPED_TRACE(std::string(c.op) + " " + c.sent + (typed ? " typed" : ""));
      // Only the xsd types are declared in the request. "*:TCor" is a pattern for the check below
      // and not a name that can be sent, so the enumeration's typed round sends the same request
      // as its untyped one.
      std::string attr = typed && std::string(c.type).rfind("xsd:", 0) == 0 ? " xsi:type=\"" + std::string(c.type) + "\"" : "";
      HttpAnswer a = Post(V(), Envelope(V(), c.op, "<p" + attr + ">" + c.sent + "</p>"));
      ASSERT_EQ(a.Status, 200) << a.Body;
      EXPECT_EQ(a.ContentType, ContentType(V()));
      XmlProbe x(a.Body);
      EXPECT_EQ(x.Text(Answer(c.op, "return")), c.answered);
      std::string type = x.Text(Answer(c.op, "return/@xsi:type"));
      // For the enumeration only what follows the prefix is compared: "NS1:TCor" gives ":TCor",
      // which is "*:TCor" without its star. More than five characters means something stands
      // before ":TCor", and an empty type stops at that check, before substr could throw on a
      // colon not found.
      if (c.type[0] == '*')
        EXPECT_TRUE(type.size() > 5 && type.substr(type.find(':')) == std::string(c.type).substr(1)) << type;
      else
        EXPECT_EQ(type, c.type);
    }
  }
}

TEST_P(DispatcherTest, AnswerIsRpcEncodedInTheRequestVersion) {
  HttpAnswer a = Post(V(), Envelope(V(), "Soma", "<a>40</a><b>2</b>"));
  ASSERT_EQ(a.Status, 200);
  XmlProbe x(a.Body);
  std::string env = V() == Soap::V11 ? "env11" : "env12";
  // In XPath a name without a prefix matches only an element in no namespace. The count is
  // therefore 1 only if SomaResponse is in the service's namespace and its return element is in
  // none.
  EXPECT_EQ(x.Number("count(/" + env + ":Envelope/" + env + ":Body/t:SomaResponse/return)"), 1);
  EXPECT_EQ(x.Text(Answer("Soma", "@" + env + ":encodingStyle")), EncNs(V()));
}

TEST_P(DispatcherTest, ParametersMatchByNameAndMissingOnesTakeTheDefault) {
  XmlProbe byName(Post(V(), Envelope(V(), "Soma", "<b>2</b><a>40</a>")).Body);
  EXPECT_EQ(byName.Text(Answer("Soma", "return")), "42");
  // With no element for a, the sum is 0 + 5 = 5, and the unknown element is passed over instead of
  // being refused.
  XmlProbe missing(Post(V(), Envelope(V(), "Soma", "<b>5</b><extra>x</extra>")).Body);
  EXPECT_EQ(missing.Text(Answer("Soma", "return")), "5");
  XmlProbe nil(Post(V(), Envelope(V(), "EcoTexto", "<p xsi:nil=\"true\"/>")).Body);
  EXPECT_EQ(nil.Text(Answer("EcoTexto", "return")), "");
}

// One value for each member, sent unchanged under both versions. Codigo is too large for 32 bits.
// Notas declares its size with arrayType, the SOAP 1.1 attribute, and its items must be read under
// 1.2 as well. Outros mixes a partly filled item, a null one and one without Rua, so that a null
// in the middle must keep its place.
const char* kCliente =
    "<p><Nome>Ana</Nome><Apelido>Ñá € ✓</Apelido><Idade>41</Idade><Codigo>12345678901</Codigo><Peso>61.5</Peso>"
    "<Saldo>-1234.5678</Saldo><Ativo>true</Ativo><Cadastro>2015-11-25T07:59:59.000</Cadastro><Cor>corVermelho</Cor>"
    "<Endereco><Rua>Rua A</Rua><Numero>10</Numero></Endereco>"
    "<Notas enc:arrayType=\"xsd:int[3]\"><item>7</item><item>8</item><item>9</item></Notas>"
    "<Outros><item><Rua>B</Rua></item><item xsi:nil=\"true\"/><item><Numero>3</Numero></item></Outros></p>";

TEST_P(DispatcherTest, ClassesTravelAsStructsWithMembersInDeclarationOrder) {
  HttpAnswer a = Post(V(), Envelope(V(), "EcoCliente", kCliente));
  ASSERT_EQ(a.Status, 200) << a.Body;
  XmlProbe x(a.Body);
  const std::string r = Answer("EcoCliente", "return");
  EXPECT_EQ(x.ChildNames(r), (std::vector<std::string>{"Nome", "Apelido", "Idade", "Codigo", "Peso", "Saldo", "Ativo",
                                                       "Cadastro", "Cor", "Endereco", "Notas", "Outros"}));
  EXPECT_EQ(x.Text(r + "/Nome"), "Ana");
  // This member goes the way of EcoAnsi: € survives and ✓ comes back as a question mark.
  EXPECT_EQ(x.Text(r + "/Apelido"), "Ñá € ?");
  EXPECT_EQ(x.Text(r + "/Idade"), "41");
  EXPECT_EQ(x.Text(r + "/Codigo"), "12345678901");
  EXPECT_EQ(x.Text(r + "/Peso"), "61.5");
  EXPECT_EQ(x.Text(r + "/Saldo"), "-1234.5678");
  EXPECT_EQ(x.Text(r + "/Ativo"), "true");
  EXPECT_EQ(x.Text(r + "/Cadastro"), "2015-11-25T07:59:59.000");
  EXPECT_EQ(x.Text(r + "/Cor"), "corVermelho");
  EXPECT_EQ(x.Text(r + "/Endereco/Rua"), "Rua A");
  EXPECT_EQ(x.Text(r + "/Endereco/Numero"), "10");
  EXPECT_EQ(x.Text(r + "/Notas/item[3]"), "9");
  EXPECT_EQ(x.Number("count(" + r + "/Notas/item)"), 3);
  EXPECT_EQ(x.Text(r + "/Outros/item[1]/Rua"), "B");
  EXPECT_EQ(x.Text(r + "/Outros/item[2]/@xsi:nil"), "true");
  EXPECT_EQ(x.Text(r + "/Outros/item[3]/Numero"), "3");
  EXPECT_EQ(x.Text(r + "/Outros/item[3]/Rua"), "");
  // Every class and enumeration is typed with a prefix bound to its own namespace.
  for (const char* path : {"", "/Endereco", "/Cor"}) {
    std::string type = x.Text(r + path + "/@xsi:type");
    std::string prefix = type.substr(0, type.find(':'));
    EXPECT_FALSE(prefix.empty()) << path;
    // The namespace axis lists the bindings in scope at the element and name() gives their
    // prefixes, so this resolves the prefix the answer chose, whatever it is. The empty path
    // stands for the client itself, whose class has a namespace different from that of the address
    // and the enumeration.
    std::string ns = x.Text(r + path + "/namespace::*[name()='" + prefix + "']");
    EXPECT_EQ(ns, *path == 0 ? "urn:VXUSoapTesteCliente" : "urn:VXUSoapTesteTipos") << path;
  }
  if (V() == Soap::V11) {
    EXPECT_EQ(x.Text(r + "/Notas/@xsi:type"), "SOAP-ENC:Array");
    EXPECT_EQ(x.Text(r + "/Notas/@enc11:arrayType"), "xsd:int[3]");
    // The prefix is the dispatcher's choice, so the comparison starts at the colon. The size of 3
    // counts the null item too.
    std::string outros = x.Text(r + "/Outros/@enc11:arrayType");
    EXPECT_EQ(outros.substr(outros.find(':')), ":TEndereco[3]");
  } else {
    // SOAP 1.2 splits what 1.1 writes as "xsd:int[3]" into two attributes, one for the type and
    // one for the size.
    EXPECT_EQ(x.Text(r + "/Notas/@enc12:itemType"), "xsd:int");
    EXPECT_EQ(x.Text(r + "/Notas/@enc12:arraySize"), "3");
  }
  EXPECT_EQ(x.Text(r + "/Notas/item[1]/@xsi:type"), "xsd:int");
}

// Null and empty are kept apart. A parameter marked nil is answered nil, while a bare <p/> is an
// object with its members at their defaults: 0 for Idade, null for Endereco, no items in Notas.
// For an array, <p/> means no items, which 1.1 declares as "xsd:int[0]".
TEST_P(DispatcherTest, NullAndEmptyObjectsAndArrays) {
  XmlProbe nil(Post(V(), Envelope(V(), "EcoCliente", "<p xsi:nil=\"true\"/>")).Body);
  EXPECT_EQ(nil.Text(Answer("EcoCliente", "return/@xsi:nil")), "true");
  XmlProbe empty(Post(V(), Envelope(V(), "EcoCliente", "<p/>")).Body);
  EXPECT_EQ(empty.Text(Answer("EcoCliente", "return/Idade")), "0");
  EXPECT_EQ(empty.Text(Answer("EcoCliente", "return/Endereco/@xsi:nil")), "true");
  EXPECT_EQ(empty.Number("count(" + Answer("EcoCliente", "return/Notas/item") + ")"), 0);
  XmlProbe ints(Post(V(), Envelope(V(), "EcoInts", "<p/>")).Body);
  EXPECT_EQ(ints.Number("count(" + Answer("EcoInts", "return/item") + ")"), 0);
  if (V() == Soap::V11) {
    EXPECT_EQ(ints.Text(Answer("EcoInts", "return/@enc11:arrayType")), "xsd:int[0]");
  }
}

// Items are taken by position and their element names do not matter: x and y go in, and both come
// back as item.
TEST_P(DispatcherTest, ArraysOfClassesRoundTrip) {
  HttpAnswer a = Post(V(), Envelope(V(), "EcoEnderecos",
                                    "<p><x><Rua>A</Rua><Numero>1</Numero></x><y><Numero>2</Numero></y></p>"));
  XmlProbe x(a.Body);
  EXPECT_EQ(x.Text(Answer("EcoEnderecos", "return/item[1]/Rua")), "A");
  EXPECT_EQ(x.Text(Answer("EcoEnderecos", "return/item[2]/Numero")), "2");
}

TEST_P(DispatcherTest, VarAndOutParametersAreAnsweredAfterReturnInDeclarationOrder) {
  XmlProbe dobra(Post(V(), Envelope(V(), "Dobra", "<pTexto>ab</pTexto><pValor>21</pValor>")).Body);
  // The request sends pTexto first, but the answer follows the declaration, with pValor ahead of
  // it. The function returns the 21 it was given, and the doubled 42 comes back in pValor.
  EXPECT_EQ(dobra.ChildNames(Answer("Dobra")), (std::vector<std::string>{"return", "pValor", "pTexto"}));
  EXPECT_EQ(dobra.Text(Answer("Dobra", "return")), "21");
  EXPECT_EQ(dobra.Text(Answer("Dobra", "pValor")), "42");
  EXPECT_EQ(dobra.Text(Answer("Dobra", "pValor/@xsi:type")), "xsd:int");
  EXPECT_EQ(dobra.Text(Answer("Dobra", "pTexto")), "abab");

  // A procedure answers an empty response element.
  XmlProbe registra(Post(V(), Envelope(V(), "Registra", "<pTexto>erro 42</pTexto>")).Body);
  EXPECT_EQ(registra.Number("count(" + Answer("Registra") + ")"), 1);
  EXPECT_TRUE(registra.ChildNames(Answer("Registra")).empty());

  // An out parameter is never read from the request.
  XmlProbe ultimo(Post(V(), Envelope(V(), "UltimoErro", "<pMsg>ignorado</pMsg>")).Body);
  EXPECT_EQ(ultimo.ChildNames(Answer("UltimoErro")), (std::vector<std::string>{"return", "pMsg"}));
  EXPECT_EQ(ultimo.Text(Answer("UltimoErro", "return")), "true");
  // "erro 42" is what the Registra call above left behind, so the two calls must stay in this
  // order. Had the parameter been read from the request, "ignorado" could show up here.
  EXPECT_EQ(ultimo.Text(Answer("UltimoErro", "pMsg")), "erro 42");
}

// Values standing beside the operation are reached by reference, here in two hops: p leads to c1,
// whose Endereco leads to e1. SOAP 1.1 writes href="#c1" against a plain id, and 1.2 writes
// enc:ref="c1" without the hash against enc:id. The name of the element referred to plays no part
// in finding it.
TEST_P(DispatcherTest, MultiRefValuesAreFollowed) {
  std::string body;
  if (V() == Soap::V11)
    body = Envelope(V(), "EcoCliente", "<p href=\"#c1\"/>",
                    "<m:TCliente xmlns:m=\"urn:x\" id=\"c1\" enc:root=\"0\"><Nome>Ana</Nome><Endereco href=\"#e1\"/>"
                    "</m:TCliente><e id=\"e1\"><Rua>R</Rua></e>");
  else
    body = Envelope(V(), "EcoCliente", "<p enc:ref=\"c1\"/>",
                    "<c enc:id=\"c1\"><Nome>Ana</Nome><Endereco enc:ref=\"e1\"/></c><e enc:id=\"e1\"><Rua>R</Rua></e>");
  XmlProbe x(Post(V(), body).Body);
  EXPECT_EQ(x.Text(Answer("EcoCliente", "return/Nome")), "Ana");
  EXPECT_EQ(x.Text(Answer("EcoCliente", "return/Endereco/Rua")), "R");
}

// Character references mean the same wherever they stand: in text, beside comments,
// character-data sections and instructions (which keep theirs as written), and in attribute
// values, also those holding a quote or a '>'.
TEST_P(DispatcherTest, ReferencesReadTheSameWhereverTheyStand) {
  const std::string idAttr = V() == Soap::V11 ? "id" : "enc:id";
  // Each form ends just inside the opening quote, so the case that uses it must supply the
  // identifier and the closing quote.
  const std::string refAttr = V() == Soap::V11 ? "href=\"#" : "enc:ref=\"";
  struct Case {
    std::string params, after, answered;
  };
  // A reference is decoded once only: &amp;quot; must come out as &quot; and not as a quote. In
  // the second case the comment and the instruction vanish and the character data stays raw, which
  // leaves x"&quot;&gt;'. In the fourth, both attributes must decode to q">1 for the reference to
  // find its value.
  const Case cases[] = {
      {"<p>&quot;a&quot; &apos;b&apos; c&gt;d ]]&gt; &amp;quot;</p>", "", "\"a\" 'b' c>d ]]> &quot;"},
      {"<p>x<!-- &quot; -->&quot;<![CDATA[&quot;&gt;]]><?pi &quot; ?>&apos;</p>", "", "x\"&quot;&gt;'"},
      {"<p t=\"a&quot;>'\" u='&apos;\"'>&quot;</p>", "", "\""},
      {"<p " + refAttr + "q&quot;&gt;1\"/>", "<v " + idAttr + "=\"q&quot;&gt;1\">&quot;v&gt;</v>", "\"v>"},
      {"<p>]]&gt;</p>", "<!-- &quot; -->", "]]>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.params + c.after);
    HttpAnswer a = Post(V(), Envelope(V(), "EcoTexto", c.params, c.after));
    ASSERT_EQ(a.Status, 200) << a.Body;
    EXPECT_EQ(XmlProbe(a.Body).Text(Answer("EcoTexto", "return")), c.answered);
  }
  // References at every distance from the text's start and from each other.
  for (size_t k = 0; k < 17; ++k) {
    // x and y add up to 16 characters, so k moves the first reference from offset 0 to offset 16.
    // With k = 3 the text is three x, a quote, thirteen y, "&<", three x, ">" and thirteen y. A
    // scanner that reads several bytes at a time thus meets references at each position of a
    // 16-byte block, at the very start of the text and side by side.
    const std::string x(k, 'x'), y(16 - k, 'y');
    HttpAnswer a = Post(V(), Envelope(V(), "EcoTexto", "<p>" + x + "&quot;" + y + "&amp;&lt;" + x + "&gt;" + y + "</p>"));
    ASSERT_EQ(a.Status, 200) << a.Body;
    EXPECT_EQ(XmlProbe(a.Body).Text(Answer("EcoTexto", "return")), x + "\"" + y + "&<" + x + ">" + y) << k;
  }
}

TEST_P(DispatcherTest, InterfaceFoundByNamespaceThenPathThenAction) {
  // No namespace on the operation: the path names the interface.
  std::string bare = RawEnvelope(V(), "<Soma><a>1</a><b>2</b></Soma>");
  XmlProbe byPath(Dispatch("/soap/ISoapTeste", ContentType(V()), "", bare).Body);
  EXPECT_EQ(byPath.Text("//return"), "3");
  // The path names no interface here, so only the action can. SOAP 1.1 carries it in a header of
  // its own, passed quoted as the third argument; 1.2 carries it as a parameter of the content
  // type, and the third argument stays empty.
  HttpAnswer byAction = V() == Soap::V11
                            ? Dispatch("/soap", ContentType(V()), "\"urn:VXUSoapTesteIntf-ISoapTeste#Soma\"", bare)
                            : Dispatch("/soap", std::string(ContentType(V())) +
                                                    "; action=\"urn:VXUSoapTesteIntf-ISoapTeste#Soma\"", "", bare);
  EXPECT_EQ(XmlProbe(byAction.Body).Text("//return"), "3");
  // The namespace wins over the path.
  XmlProbe byNs(Post(V(), Envelope(V(), "Soma", "<a>2</a><b>2</b>"), "/soap/OutraCoisa").Body);
  EXPECT_EQ(byNs.Text(Answer("Soma", "return")), "4");
}

// --- faults ----------------------------------------------------------------------------

struct FaultCase {
  const char* name;
  std::string body;  // {ENV}/{ENC} stand for the version's namespaces
  // Decides both the fault code and, under SOAP 1.2, the HTTP status.
  bool client;       // Client/Sender, else Server/Receiver
  // Looked for inside the answered text, so a part of the message is enough.
  const char* message;
  // Names the test interface by default. A row that needs the lookup to fail must give another
  // path, as UnknownInterface does, or the path would still find the service.
  const char* path = "/soap/ISoapTeste";
};

// Puts the version's namespaces in place of the marks. Each search starts again from the beginning
// of the text, which ends only because neither namespace contains a mark.
std::string Fill(std::string s, Soap v) {
  for (auto [key, value] : {std::pair<std::string, std::string>{"{ENV}", EnvNs(v)}, {"{ENC}", EncNs(v)}})
    for (size_t p; (p = s.find(key)) != std::string::npos;) s.replace(p, key.size(), value);
  return s;
}

// Builds a request that still holds the marks Fill replaces, so one table of faults serves both
// versions. What is passed in after goes into the Body beside the operation, where values reached
// by reference stand.
std::string Call(const std::string& op, const std::string& params, const std::string& after = "") {
  return "<e:Envelope xmlns:e=\"{ENV}\" xmlns:enc=\"{ENC}\"><e:Body><t:" + op + " xmlns:t=\"" + kTesteNs + "\">" +
         params + "</t:" + op + ">" + after + "</e:Body></e:Envelope>";
}

// OutOfRange is one past the largest int, 2147483647. Messages name the place of the bad value:
// members are joined by dots and items count from 0, so p[1] is the second one. In ReferenceCycle
// x refers to itself, and the limit on nesting is what ends the walk. The rows with href are sent
// under 1.2 too, so that version must also follow the 1.1 form of a reference.
const FaultCase kFaults[] = {
    {"Malformed", "<e:Envelope xmlns:e=\"{ENV}\"><e:Body><x>", true, "XML malformado"},
    {"Empty", "", true, "XML malformado"},
    {"NotAnEnvelope", "<Mensagem/>", true, "não é um Envelope"},
    {"NoBody", "<e:Envelope xmlns:e=\"{ENV}\"><e:Header/></e:Envelope>", true, "sem Body"},
    {"EmptyBody", "<e:Envelope xmlns:e=\"{ENV}\"><e:Body> </e:Body></e:Envelope>", true, "Body vazio"},
    {"UnknownInterface",
     "<e:Envelope xmlns:e=\"{ENV}\"><e:Body><n:Sobre xmlns:n=\"urn:Nada-INada\"/></e:Body></e:Envelope>", true,
     "urn:Nada-INada", "/soap"},
    {"UnknownOperation", Call("Inexistente", ""), true, "\"Inexistente\" não encontrada na interface ISoapTeste"},
    {"WrongType", Call("EcoInt", "<p>abc</p>"), true, "Parâmetro \"p\" inválido: 'abc' não é um valor inteiro válido"},
    {"OutOfRange", Call("EcoInt", "<p>2147483648</p>"), true, "Parâmetro \"p\" inválido: '2147483648' está fora da faixa"},
    {"WrongNestedType", Call("EcoCliente", "<p><Endereco><Numero>x</Numero></Endereco></p>"), true,
     "Parâmetro \"p.Endereco.Numero\" inválido"},
    {"WrongArrayItem", Call("EcoInts", "<p><item>1</item><item>x</item></p>"), true, "Parâmetro \"p[1]\" inválido"},
    {"WrongBoolean", Call("EcoLogico", "<p>sim</p>"), true, "'sim' não é um valor lógico válido"},
    {"WrongDate", Call("EcoData", "<p>25/11/2015</p>"), true, "'25/11/2015' não é uma data e hora válida"},
    {"WrongMoney", Call("EcoMoeda", "<p>1,50</p>"), true, "'1,50' não é um valor monetário válido"},
    // A double may be NaN or infinite; money, a count of ten-thousandths, may not.
    {"MoneyNaN", Call("EcoMoeda", "<p>NaN</p>"), true, "'NaN' não é um valor monetário válido"},
    {"MoneyInfinite", Call("EcoMoeda", "<p>INF</p>"), true, "'INF' não é um valor monetário válido"},
    {"MoneyMinusInfinite", Call("EcoMoeda", "<p>-INF</p>"), true, "'-INF' não é um valor monetário válido"},
    {"MoneyBeyondRange", Call("EcoMoeda", "<p>1E400</p>"), true, "Valor fora da faixa de moeda"},
    {"UnknownIdentifier", Call("EcoCor", "<p>corRoxo</p>"), true, "'corRoxo' não é um valor válido de TCor"},
    {"CompoundForScalar", Call("EcoInt", "<p><x>1</x></p>"), true, "Parâmetro \"p\" inválido"},
    {"ExternalEntity",
     "<!DOCTYPE e:Envelope [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" + Call("EcoTexto", "<p>&x;</p>"), true,
     "DTD não é permitido"},
    {"EntityExpansion",
     "<!DOCTYPE e [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
     "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>" + Call("EcoTexto", "<p>&c;</p>"),
     true, "DTD não é permitido"},
    {"ReferenceCycle", Call("EcoCliente", "<p href=\"#a\"/>", "<x id=\"a\" href=\"#a\"/>"), true, "aninhada demais"},
    {"MissingReference", Call("EcoCliente", "<p href=\"#nada\"/>"), true, "referência \"nada\" não encontrada"},
    {"ServiceError", Call("Falha", "<pMsg>Impressora desligada</pMsg>"), false, "Impressora desligada"},
    // A library's error text never reaches the caller: the operation's message does.
    {"LibraryError", Call("FalhaDeBiblioteca", "<pMsg>vector::_M_range_check: __n (which is 2)</pMsg>"), false,
     "Erro interno ao executar FalhaDeBiblioteca; os detalhes foram registrados no log."},
};

TEST_P(DispatcherTest, FaultsCarryTheMessageAndTheNextCallIsServed) {
  for (const FaultCase& c : kFaults) {
    SCOPED_TRACE(c.name);
    HttpAnswer a = Dispatch(c.path, ContentType(V()), "", Fill(c.body, V()));
    // Only a caller's error under SOAP 1.2 is answered 400; the rest are 500. WrongType is thus
    // 500 in 1.1 and 400 in 1.2, and ServiceError is 500 in both.
    EXPECT_EQ(a.Status, V() == Soap::V12 && c.client ? 400 : 500);
    EXPECT_EQ(a.ContentType, ContentType(V()));
    XmlProbe x(a.Body);
    std::string text, code;
    if (V() == Soap::V11) {
      code = x.Text("/env11:Envelope/env11:Body/env11:Fault/faultcode");
      text = x.Text("/env11:Envelope/env11:Body/env11:Fault/faultstring");
      EXPECT_EQ(code, c.client ? "SOAP-ENV:Client" : "SOAP-ENV:Server");
    } else {
      code = x.Text("/env12:Envelope/env12:Body/env12:Fault/env12:Code/env12:Value");
      text = x.Text("/env12:Envelope/env12:Body/env12:Fault/env12:Reason/env12:Text");
      EXPECT_EQ(code, c.client ? "SOAP-ENV:Sender" : "SOAP-ENV:Receiver");
      EXPECT_EQ(x.Text("//env12:Text/@xml:lang"), "pt-BR");
    }
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
    // The ExternalEntity row points at a system file whose lines would carry this text if the
    // entity were expanded into the message.
    EXPECT_EQ(text.find("root:"), std::string::npos) << "file content leaked";

    // Comes after each fault on the same thread, so a refused request that left the parser or the
    // service in a bad state shows up in the row that caused it.
    XmlProbe next(Post(V(), Envelope(V(), "Soma", "<a>3</a><b>4</b>")).Body);
    EXPECT_EQ(next.Text(Answer("Soma", "return")), "7");
  }
}

TEST(DispatcherFaults, AHeaderThatMustBeUnderstoodGetsTheMustUnderstandFault) {
  RegisterSoapTeste();
  for (Soap v : {Soap::V11, Soap::V12}) {
    SCOPED_TRACE(Name(v));
    auto withHeader = [v](const std::string& attrs) {
      std::string env = Envelope(v, "Soma", "<a>1</a><b>2</b>");
      // Replacing zero characters inserts the header just before the Body, where SOAP requires it.
      // The attributes use the prefix e, which Envelope has to bind to the version's own namespace
      // for mustUnderstand to be recognised.
      return env.replace(env.find("<e:Body>"), 0, "<e:Header><h:Sessao xmlns:h=\"urn:h\"" + attrs + ">x</h:Sessao></e:Header>");
    };
    HttpAnswer refused = Post(v, withHeader(" e:mustUnderstand=\"1\""));
    // This fault is 500 under 1.2 as well, unlike the Sender faults, which are 400 there.
    EXPECT_EQ(refused.Status, 500);
    XmlProbe x(refused.Body);
    if (v == Soap::V11) EXPECT_EQ(x.Text("//faultcode"), "SOAP-ENV:MustUnderstand");
    else EXPECT_EQ(x.Text("//env12:Code/env12:Value"), "SOAP-ENV:MustUnderstand");
    EXPECT_NE(refused.Body.find("{urn:h}Sessao"), std::string::npos) << refused.Body;
    // Optional entries, and entries for another role, are ignored.
    const std::string other = v == Soap::V11 ? " e:actor=\"urn:outro\"" : " e:role=\"urn:outro\"";
    // The last entry must be understood, but only by the role it names. That attribute is called
    // actor in 1.1 and role in 1.2, so the wrong name would leave the entry addressed to this
    // service and refused.
    for (const std::string& attrs : {std::string(" e:mustUnderstand=\"0\""), std::string(), " e:mustUnderstand=\"1\"" + other}) {
      HttpAnswer served = Post(v, withHeader(attrs));
      EXPECT_EQ(XmlProbe(served.Body).Text(Answer("Soma", "return")), "3") << attrs << " -> " << served.Body;
    }
  }
}

TEST(DispatcherFaults, ATextPastTheParsersLimitIsRefusedNotCut) {
  RegisterSoapTeste();
  // libxml2 takes no single text node over 10 MB; the same text in two nodes is read whole.
  const std::string half(6u << 20, 'x');
  // Each half is 6,291,456 bytes, so the two together make 12,582,912 in one node, past the limit,
  // while either half alone is within it.
  HttpAnswer refused = Post(Soap::V11, Envelope(Soap::V11, "EcoTexto", "<p>" + half + half + "</p>"));
  EXPECT_EQ(refused.Status, 500);
  EXPECT_EQ(XmlProbe(refused.Body).Text("//faultcode"), "SOAP-ENV:Client");
  EXPECT_NE(XmlProbe(refused.Body).Text("//faultstring").find("huge text node"), std::string::npos) << XmlProbe(refused.Body).Text("//faultstring");
  // The empty comment splits the text into two nodes for the parser. The service must still
  // receive both halves joined, with nothing between them.
  HttpAnswer served = Post(Soap::V12, Envelope(Soap::V12, "EcoTexto", "<p>" + half + "<!-- -->" + half + "</p>"));
  EXPECT_EQ(served.Status, 200);
  EXPECT_EQ(XmlProbe(served.Body).Text(Answer("EcoTexto", "return")), half + half);
}

// A request the parser could not read for want of memory is refused as the server refuses
// for memory (503), never told that its XML is malformed.
TEST(DispatcherFaults, AParseThatRunsOutOfMemoryIsA503NeverMalformedXml) {
  RegisterSoapTeste();
  const std::string corpo = Envelope(Soap::V11, "EcoTexto", "<p>" + std::string(300, 'x') + "</p><q>1</q><r>2</r>");
  // libxml2 and the thread's parser set up first, with memory.
  EXPECT_EQ(Post(Soap::V11, corpo).Status, 200);
  int recusadas = 0;
  for (long n = 0; n < 120; ++n) {
    SCOPED_TRACE(n);
    HttpAnswer a;
    {
      // The failure is in force only inside this block. The posts that follow need libxml2 to have
      // its memory again, so the object must not outlive it.
      vx::test::FalhaDoLibxml falha(n);
      a = Post(Soap::V11, corpo);
    }
    // Some values of n may leave the parse unharmed, and a request served in full is a good
    // outcome too. The count of refusals, checked after the loop, keeps the test from passing
    // without one failure having been met.
    if (a.Status == 200) continue;
    ++recusadas;
    EXPECT_EQ(a.Status, 503) << a.Body;
    EXPECT_NE(a.Body.find("Memória insuficiente"), std::string::npos) << a.Body;
    EXPECT_EQ(a.Body.find("malformado"), std::string::npos) << a.Body;
  }
  EXPECT_GT(recusadas, 0);
  // Memory back, the same request is served.
  EXPECT_EQ(Post(Soap::V11, corpo).Status, 200);
}

// Under a cap on the address space, a parse that finds memory short waits for it (what the
// calls beside give back) and is served once it is there, rather than refused at once. Every
// allocation of libxml2 fails for a third of a second, in a child whose address space is
// capped (far above its use: the cap only says the memory is shared).
TEST(DispatcherFaults, UnderACapAParseThatFindsMemoryShortWaitsForItAndIsServed) {
  RegisterSoapTeste();
  const std::string corpo = Envelope(Soap::V11, "EcoTexto", "<p>" + std::string(300, 'x') + "</p><q>1</q><r>2</r>");
  EXPECT_EQ(Post(Soap::V11, corpo).Status, 200);  // libxml2 and the thread's parser set up first
  // A child process keeps the replaced allocation functions and the cap on the address space away
  // from the tests that run after this one.
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    // xmlMemSetup takes plain function pointers, so the lambdas given to it cannot capture. The
    // flag and the original functions are static for that reason, and the flag is atomic because
    // another thread clears it while the parse reads it.
    static std::atomic<bool> semMemoria{true};
    xmlFreeFunc livra;
    xmlMallocFunc aloca;
    xmlReallocFunc realoca;
    xmlStrdupFunc duplica;
    xmlMemGet(&livra, &aloca, &realoca, &duplica);
    static xmlMallocFunc sAloca = aloca;
    static xmlReallocFunc sRealoca = realoca;
    static xmlStrdupFunc sDuplica = duplica;
    // Freeing keeps its original function throughout, since blocks handed out before the switch
    // must still go back to the allocator they came from. Once the flag is cleared, the other
    // three pass straight through to the originals.
    xmlMemSetup(
        livra, [](size_t n) { return semMemoria ? nullptr : sAloca(n); },
        [](void* p, size_t n) { return semMemoria ? nullptr : sRealoca(p, n); },
        [](const char* t) { return semMemoria ? nullptr : sDuplica(t); });
    rlimit teto{RLIM_INFINITY, RLIM_INFINITY};
    ::getrlimit(RLIMIT_AS, &teto);
    // The cap is what is mapped now plus 1 GiB. AddressSpaceKiB counts in KiB, hence the factor of
    // 1024.
    teto.rlim_cur = static_cast<rlim_t>(vx::test::AddressSpaceKiB()) * 1024 + (rlim_t{1} << 30);
    ::setrlimit(RLIMIT_AS, &teto);
    // Started before the call, so that memory returns while the parse is waiting. Without this
    // thread the allocations would go on failing and the request could not be served.
    std::thread volta([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      semMemoria = false;
    });
    // On a thread of its own, as a call runs: this one may hold a room kept for good by an
    // earlier test; and no stop pending from one.
    vx::platform::PedeParada(false);
    HttpAnswer a;
    std::thread([&] { a = Post(Soap::V11, corpo); }).join();
    volta.join();
    // Both threads are joined first, so none is inside libxml2 while its functions are changed
    // back. The probe below parses the answer with the originals.
    xmlMemSetup(livra, aloca, realoca, duplica);
    // A failed expectation in the child would not reach the parent's report, so the outcome
    // travels in the exit code and the detail goes to the error output.
    if (a.Status != 200) std::fprintf(stderr, "%d %s\n", a.Status, a.Body.c_str());
    ::_exit(a.Status == 200 && XmlProbe(a.Body).Text(Answer("EcoTexto", "return")) == std::string(300, 'x') ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(filho, &status, 0), filho);
  // A child ended by a signal has no exit code to read, so that is ruled out before the code is
  // looked at.
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(DispatcherFaults, UnknownEnvelopeVersionIsAVersionMismatch) {
  RegisterSoapTeste();
  // The root has the right name but a namespace of neither version, which sets it apart from a
  // root that is no Envelope at all and gets a client fault. With no known version to answer in,
  // the fault takes the 1.1 form.
  HttpAnswer a = Dispatch("/soap", "text/xml", "", "<e:Envelope xmlns:e=\"urn:outro\"><e:Body/></e:Envelope>");
  EXPECT_EQ(a.Status, 500);
  EXPECT_EQ(XmlProbe(a.Body).Text("//faultcode"), "SOAP-ENV:VersionMismatch");
}

TEST(DispatcherFaults, ReferencesSharedManyTimesCannotMultiplyTheRequest) {
  RegisterSoapTeste();
  // Each level refers ten times to the next: decoded naively, 10^6 values from 60 elements.
  std::string after;
  // The items of l0 point to l1, those of l1 to l2, and so on until l5 points to l6, added after
  // the loop to end the chain.
  for (int level = 0; level < 6; ++level) {
    after += "<l" + std::to_string(level) + " id=\"l" + std::to_string(level) + "\">";
    for (int i = 0; i < 10; ++i) after += "<item href=\"#l" + std::to_string(level + 1) + "\"/>";
    after += "</l" + std::to_string(level) + ">";
  }
  after += "<l6 id=\"l6\">x</l6>";
  HttpAnswer a = Post(Soap::V11, Envelope(Soap::V11, "EcoInts", "<p href=\"#l0\"/>", after));
  EXPECT_EQ(a.Status, 500);
  // The plural matters: the message for a reference not found says "referência", so this tells the
  // limit on references from a broken chain.
  EXPECT_NE(XmlProbe(a.Body).Text("//faultstring").find("referências"), std::string::npos);
}

TEST(DispatcherFaults, ContentTypeCharsetIsHonoured) {
  RegisterSoapTeste();
  std::string body = Envelope(Soap::V11, "EcoTexto", "<p>Preço</p>");
  // The same text in Windows-1252, declared by the content type only.
  std::string latin = body;
  // The word takes 6 bytes in UTF-8, where ç needs two, and 5 in Windows-1252, where it is the
  // single byte E7.
  latin.replace(latin.find("Preço"), 6, "Pre\xE7o");
  // Drops the 17 characters of the encoding declaration, which would otherwise contradict the
  // content type. If Envelope stopped writing it in just this form, find would fail and replace
  // would throw.
  latin.replace(latin.find(" encoding=\"utf-8\""), 17, "");
  HttpAnswer a = Dispatch("/soap/ISoapTeste", "text/xml; charset=windows-1252", "", latin);
  EXPECT_EQ(XmlProbe(a.Body).Text("//return"), "Preço");
}

}  // namespace
}  // namespace vx::platform::soap::soaptest
