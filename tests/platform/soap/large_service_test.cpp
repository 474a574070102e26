// An interface the size of the device services, registered in a registry of its own.
#include <gtest/gtest.h>

#include "platform/soap/dispatcher.h"
#include "platform/soap/large_service.h"
#include "platform/soap/wsdl_publisher.h"
#include "platform/soap/xml_probe.h"

namespace vx::platform::soap::soapgrande {
namespace {

using soaptest::XmlProbe;

// Made of urn:, the unit name, a hyphen and the interface name. Call puts it on the operation
// element, and the WSDL test expects it as the target namespace and at the front of a soapAction.
constexpr const char* kGrandeNs = "urn:VXUSoapGrandeIntf-ISoapGrande";

// Each test gets a new fixture object, so SetUp fills an empty registry_ every time and no test
// sees what another registered.
class LargeInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterSoapGrande(registry_); }

  // Wraps the call in a SOAP 1.1 envelope and hands it straight to Dispatch, with no HTTP server
  // between. params goes in as raw XML, so the caller writes well-formed elements and escapes
  // their text; an empty string makes a call without parameters.
  HttpAnswer Call(const std::string& op, const std::string& params) {
    return Dispatch(registry_, "/soap/ISoapGrande", "text/xml; charset=utf-8", "",
                    "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><g:" + op +
                        " xmlns:g=\"" + kGrandeNs + "\">" + params + "</g:" + op + "></e:Body></e:Envelope>");
  }

  Registry registry_;
};

// The block expands kind by kind, 25 operations to a kind, so an index is the kind's position * 25
// + the operation's number. Vende is the seventh kind, and Vende_24 sits at 6 * 25 + 24 = 174.
// Twelve kinds give the 300.
TEST_F(LargeInterfaceTest, EveryOperationIsRegisteredInItsLinesOrder) {
  auto intf = registry_.Find("ISoapGrande");
  ASSERT_NE(intf, nullptr);
  ASSERT_EQ(intf->Operations.size(), 300u);
  const std::pair<size_t, const char*> order[] = {
      {0, "Acao_00"}, {24, "Acao_24"}, {25, "Grava_00"}, {174, "Vende_24"}, {299, "Mensagem_24"}};
  for (const auto& [index, name] : order) EXPECT_EQ(intf->Operations[index].Name, name);
  EXPECT_EQ(Registry::Instance().Find("ISoapGrande"), nullptr);
}

// Operations of every kind, called in this order on one object: the guarded frame answers
// -1 (or the operation's own failure value) on an error and keeps its message, which a
// success leaves in place.
struct Step {
  const char* op;
  std::string params;
  // Each key is an XPath below the response element, so it can reach inside a value:
  // pRegistro/Codigo is a member, pLista/item[2] the second entry of an array. Children not listed
  // are not checked.
  std::vector<std::pair<const char*, const char*>> answer;  // child of the response -> its text
};

// Steps depend on those before them. Vende_11 gets quantity 0 and leaves its message, which
// Mensagem_24 still reads after Vende_12 succeeds. LeRegistro_05 answers -3 without touching the
// message, as Mensagem_01 shows, while LeRegistro_08, sent without pRegistro, answers -1 and
// replaces it. A failing step added in between changes the text that later Mensagem steps expect.
const Step kSteps[] = {
    {"Acao_00", "", {{"return", "1"}}},
    {"Grava_24", "<Valor>Café</Valor>", {{"return", "1"}}},
    {"LeTexto_13", "<Buffer>x</Buffer>", {{"return", "1"}, {"Buffer", "LeTexto_13 Café"}}},
    {"LeValor_07", "", {{"return", "1"}, {"Valor", "7.5"}}},
    {"LeInteiro_19", "<Valor>5</Valor>", {{"return", "1"}, {"Valor", "190"}}},
    {"LeLogico_03", "", {{"return", "1"}, {"Valor", "true"}}},
    {"Vende_11", "<pCodigo>1</pCodigo><pDescricao>Pão</pDescricao><pQtd>0</pQtd><pValor>2.5</pValor>",
     {{"return", "-1"}}},
    {"Mensagem_00", "", {{"return", "Quantidade inválida em Vende_11"}}},
    {"Vende_12", "<pCodigo>1</pCodigo><pDescricao>Pão</pDescricao><pQtd>2</pQtd><pValor>2.5</pValor>",
     {{"return", "1"}}},
    {"Mensagem_24", "", {{"return", "Quantidade inválida em Vende_11"}}},
    {"LeRegistro_05", "<pIndice>7</pIndice><pRegistro/>", {{"return", "-3"}}},
    {"LeRegistro_06", "<pIndice>2</pIndice><pRegistro><Codigo>x</Codigo><Valor>1.25</Valor></pRegistro>",
     {{"return", "1"}, {"pRegistro/Codigo", "LeRegistro_06"}, {"pRegistro/Indice", "2"}, {"pRegistro/Valor", "1.25"}}},
    {"Mensagem_01", "", {{"return", "Quantidade inválida em Vende_11"}}},
    {"LeRegistro_08", "<pIndice>1</pIndice>", {{"return", "-1"}}},
    {"Mensagem_02", "", {{"return", "Registro não informado em LeRegistro_08"}}},
    {"Paga_20", "<pForma/><pValor>10</pValor><pVinculado>true</pVinculado>", {{"return", "-1"}}},
    {"Paga_21", "<pForma>Dinheiro</pForma><pValor>10</pValor>", {{"return", "1"}}},
    {"Mensagem_03", "", {{"return", "Informe a forma de pagamento em Paga_20"}}},
    {"LeLista_16", "<pLista><item>a</item></pLista>", {{"return", "2"}, {"pLista/item[2]", "LeLista_16"}}},
    {"Estado_04", "", {{"return", "estLivre"}}},
    {"Estado_09", "", {{"return", "estDesconhecido"}}},
    {"Mensagem_23", "", {{"return", "Estado_09 sem impressora"}}},
};

TEST_F(LargeInterfaceTest, OperationsOfEveryKindAnswerThroughTheGuardedFrame) {
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.op);
    HttpAnswer a = Call(s.op, s.params);
    // An operation that fails still answers 200, as its failure travels in the return value and
    // not in a SOAP fault. Any other status ends the test here, since later steps rely on this
    // one.
    ASSERT_EQ(a.Status, 200) << a.Body;
    XmlProbe x(a.Body);
    EXPECT_EQ(x.Text("local-name(/*/*/*)"), std::string(s.op) + "Response");
    for (const auto& [child, text] : s.answer) EXPECT_EQ(x.Text(std::string("/*/*/*/") + child), text) << child;
  }
}

TEST_F(LargeInterfaceTest, WsdlDescribesEveryOperation) {
  XmlProbe w(Wsdl(registry_, "ISoapGrande", "http://h"));
  EXPECT_EQ(w.Text("/wsdl:definitions/@targetNamespace"), kGrandeNs);
  EXPECT_EQ(w.Number("count(//wsdl:portType/wsdl:operation)"), 300);
  EXPECT_EQ(w.Number("count(//wsdl:binding[soap:binding]/wsdl:operation)"), 300);
  EXPECT_EQ(w.Number("count(//wsdl:binding[soap12:binding]/wsdl:operation)"), 300);
  EXPECT_EQ(w.Number("count(//wsdl:message)"), 600);
  EXPECT_EQ(w.Text("//wsdl:portType/wsdl:operation[1]/@name"), "Acao_00");
  EXPECT_EQ(w.Text("//wsdl:portType/wsdl:operation[300]/@name"), "Mensagem_24");
  EXPECT_EQ(w.Text("//wsdl:binding/wsdl:operation[@name='Vende_17']/soap:operation/@soapAction"),
            std::string(kGrandeNs) + "#Vende_17");
  const std::string vende = "//wsdl:message[@name='Vende_17Request']/wsdl:part";
  std::string parts;
  for (int i = 1; i <= 4; ++i)
    parts += w.Text(vende + "[" + std::to_string(i) + "]/@name") + ":" + w.Text(vende + "[" + std::to_string(i) + "]/@type") + " ";
  EXPECT_EQ(parts, "pCodigo:xs:string pDescricao:xs:string pQtd:xs:double pValor:xs:double ");
  const std::string registro = "//wsdl:message[@name='LeRegistro_06Response']/wsdl:part";
  EXPECT_EQ(w.Text(registro + "[1]/@name") + "," + w.Text(registro + "[2]/@name"), "return,pRegistro");
  // Drops the prefix so that the checks do not depend on it. Without a colon find gives npos, and
  // npos + 1 wraps to 0, so the whole name is kept.
  auto localName = [](const std::string& qname) { return qname.substr(qname.find(':') + 1); };
  EXPECT_EQ(localName(w.Text(registro + "[2]/@type")), "TRegistroGrande");
  // The types belong to the unit's namespace alone, without the interface name that kGrandeNs
  // adds.
  const std::string schema = "//xs:schema[@targetNamespace='urn:VXUSoapGrandeIntf']";
  EXPECT_EQ(w.Number("count(" + schema + "/xs:complexType[@name='TRegistroGrande']/xs:sequence/xs:element)"), 3);
  EXPECT_EQ(w.Number("count(" + schema + "/xs:simpleType[@name='TEstadoGrande']//xs:enumeration)"), 3);
  EXPECT_EQ(localName(w.Text("//wsdl:message[@name='Estado_00Response']/wsdl:part/@type")), "TEstadoGrande");
}

}  // namespace
}  // namespace vx::platform::soap::soapgrande
