/*
 * Publishes the WSDL of ISoapTeste from the process-wide registry and checks it with XPath through
 * XmlProbe. The tests go from bindings and ports to message parts and schemas, then to an unknown
 * interface and to the escaping of the server's address. Expected names and counts follow the
 * declarations of the test service, so an operation, member or type added there changes numbers
 * here, such as the 19 operations.
 */
#include "platform/soap/wsdl_publisher.h"

#include <gtest/gtest.h>

#include "platform/soap/soap_test_service.h"
#include "platform/soap/xml_probe.h"

namespace vx::platform::soap::soaptest {
namespace {

class WsdlTest : public ::testing::Test {
 protected:
  // Registers only on the first call in the process, so running it before each test costs nothing
  // more.
  void SetUp() override { RegisterSoapTeste(); }
};

TEST_F(WsdlTest, DescribesTheInterfaceAsRpcEncoded) {
  XmlProbe w(Wsdl("ISoapTeste", "http://10.0.0.5:8081"));
  EXPECT_EQ(w.Text("/wsdl:definitions/@targetNamespace"), kTesteNs);
  EXPECT_EQ(w.Text("//wsdl:portType/@name"), "ISoapTeste");
  EXPECT_EQ(w.Text("//wsdl:binding/@name"), "ISoapTestebinding");
  EXPECT_EQ(w.Text("//wsdl:binding/soap:binding/@style"), "rpc");
  EXPECT_EQ(w.Text("//wsdl:binding/soap:binding/@transport"), "http://schemas.xmlsoap.org/soap/http");
  const std::string op = "//wsdl:binding/wsdl:operation[@name='Dobra']";
  // The action is the interface's namespace, a # and the operation's name; the SOAP 1.2 binding
  // carries the same one.
  EXPECT_EQ(w.Text(op + "/soap:operation/@soapAction"), "urn:VXUSoapTesteIntf-ISoapTeste#Dobra");
  EXPECT_EQ(w.Text(op + "/wsdl:input/soap:body/@use"), "encoded");
  EXPECT_EQ(w.Text(op + "/wsdl:output/soap:body/@encodingStyle"), "http://schemas.xmlsoap.org/soap/encoding/");
  EXPECT_EQ(w.Text(op + "/wsdl:output/soap:body/@namespace"), kTesteNs);
  EXPECT_EQ(w.Text("//wsdl:service/@name"), "ISoapTesteservice");
  EXPECT_EQ(w.Text("//wsdl:service/wsdl:port/@name"), "ISoapTestePort");
  EXPECT_EQ(w.Text("//wsdl:service/wsdl:port/soap:address/@location"), "http://10.0.0.5:8081/soap/ISoapTeste");
  EXPECT_EQ(w.Number("count(//wsdl:portType/wsdl:operation)"), 19);
}

TEST_F(WsdlTest, ASoap12BindingAndPortBesideTheSoap11Ones) {
  XmlProbe w(Wsdl("ISoapTeste", "http://10.0.0.5:8081"));
  const std::string binding = "//wsdl:binding[@name='ISoapTesteSoap12binding']";
  EXPECT_EQ(w.Text(binding + "/@type"), "tns:ISoapTeste");
  EXPECT_EQ(w.Text(binding + "/soap12:binding/@style"), "rpc");
  // The transport URI is the same as in the SOAP 1.1 binding, while the encoding style further
  // down differs between the two versions.
  EXPECT_EQ(w.Text(binding + "/soap12:binding/@transport"), "http://schemas.xmlsoap.org/soap/http");
  EXPECT_EQ(w.Number("count(" + binding + "/wsdl:operation)"), 19);
  const std::string op = binding + "/wsdl:operation[@name='Dobra']";
  EXPECT_EQ(w.Text(op + "/soap12:operation/@soapAction"), "urn:VXUSoapTesteIntf-ISoapTeste#Dobra");
  EXPECT_EQ(w.Text(op + "/wsdl:input/soap12:body/@use"), "encoded");
  EXPECT_EQ(w.Text(op + "/wsdl:output/soap12:body/@encodingStyle"), "http://www.w3.org/2003/05/soap-encoding");
  EXPECT_EQ(w.Text(op + "/wsdl:output/soap12:body/@namespace"), kTesteNs);
  // The soap prefix stands for the SOAP 1.1 namespace, so the soap12 binding is not counted.
  EXPECT_EQ(w.Number("count(//wsdl:binding/soap:binding)"), 1);
  const std::string port = "//wsdl:service/wsdl:port[@name='ISoapTesteSoap12Port']";
  EXPECT_EQ(w.Text(port + "/@binding"), "tns:ISoapTesteSoap12binding");
  EXPECT_EQ(w.Text(port + "/soap12:address/@location"), "http://10.0.0.5:8081/soap/ISoapTeste");
}

// A var parameter such as Dobra's pValor is in both messages, an out one such as UltimoErro's pMsg
// only in the response. The return value comes first, which makes pMsg part 2 there. Registra
// returns nothing and has only an input, so its response has no parts.
TEST_F(WsdlTest, MessagesHoldInputsAndThenReturnVarAndOutParts) {
  XmlProbe w(Wsdl("ISoapTeste", "http://h"));
  EXPECT_EQ(w.ChildNames("//wsdl:message[@name='DobraRequest']").size(), 2u);
  EXPECT_EQ(w.Text("//wsdl:message[@name='DobraRequest']/wsdl:part[1]/@name"), "pValor");
  EXPECT_EQ(w.Text("//wsdl:message[@name='DobraRequest']/wsdl:part[1]/@type"), "xs:int");
  const std::string resp = "//wsdl:message[@name='DobraResponse']/wsdl:part";
  EXPECT_EQ(w.Text(resp + "[1]/@name") + "," + w.Text(resp + "[2]/@name") + "," + w.Text(resp + "[3]/@name"),
            "return,pValor,pTexto");
  EXPECT_EQ(w.Number("count(//wsdl:message[@name='UltimoErroRequest']/wsdl:part)"), 0);
  EXPECT_EQ(w.Text("//wsdl:message[@name='UltimoErroResponse']/wsdl:part[2]/@name"), "pMsg");
  EXPECT_EQ(w.Number("count(//wsdl:message[@name='RegistraResponse']/wsdl:part)"), 0);
  // Currency has no XML type of its own and is described as a plain double.
  EXPECT_EQ(w.Text("//wsdl:message[@name='EcoMoedaResponse']/wsdl:part/@type"), "xs:double");
  EXPECT_EQ(w.Text("//wsdl:message[@name='EcoDataResponse']/wsdl:part/@type"), "xs:dateTime");
}

TEST_F(WsdlTest, TypesLiveInOneSchemaPerNamespace) {
  XmlProbe w(Wsdl("ISoapTeste", "http://h"));
  auto schema = [](std::string ns) { return "//xs:schema[@targetNamespace='" + ns + "']"; };
  const std::string cliente = schema("urn:VXUSoapTesteCliente");
  const std::string tipos = schema("urn:VXUSoapTesteTipos");
  const std::string own = schema(kTesteNs);
  // One for TCliente's unit, one for the unit of TCor and TEndereco, and one for the interface
  // itself, which takes the arrays of built-in types such as ArrayOfInt.
  EXPECT_EQ(w.Number("count(//xs:schema)"), 3);
  std::vector<std::string> members;
  // XPath positions count from 1, so element 12 is Outros, which the registry holds as
  // Members[11].
  for (int i = 1; i <= 12; ++i)
    members.push_back(w.Text(cliente + "/xs:complexType[@name='TCliente']/xs:sequence/xs:element[" +
                             std::to_string(i) + "]/@name"));
  EXPECT_EQ(members, (std::vector<std::string>{"Nome", "Apelido", "Idade", "Codigo", "Peso", "Saldo", "Ativo",
                                               "Cadastro", "Cor", "Endereco", "Notas", "Outros"}));
  // Cor, Endereco and Outros all use types of the other unit, yet its namespace is imported once.
  EXPECT_EQ(w.Number("count(" + cliente + "/xs:import[@namespace='urn:VXUSoapTesteTipos'])"), 1);
  EXPECT_EQ(w.Number("count(" + cliente + "/xs:import[@namespace='http://schemas.xmlsoap.org/soap/encoding/'])"), 1);
  EXPECT_EQ(w.Number("count(" + tipos + "/xs:simpleType[@name='TCor']/xs:restriction[@base='xs:string']/xs:enumeration)"), 3);
  // An array of a class goes in the schema of its element's unit, here beside TEndereco, and not
  // in that of TCliente, which uses it.
  EXPECT_EQ(w.Text(tipos + "/xs:complexType[@name='ArrayOfTEndereco']//xs:restriction/@base"), "soapenc:Array");
  EXPECT_EQ(w.Text(own + "/xs:complexType[@name='ArrayOfInt']//xs:attribute/@wsdl:arrayType"), "xs:int[]");
}

TEST_F(WsdlTest, UnknownInterfaceThrows) { EXPECT_THROW(Wsdl("INada", "http://h"), Exception); }

TEST_F(WsdlTest, ServiceListLinksEveryWsdlAndEscapesTheAddress) {
  std::string html = ServiceListHtml("http://h:81");
  EXPECT_NE(html.find("<a href=\"http://h:81/wsdl/ISoapTeste\">ISoapTeste</a>"), std::string::npos) << html;
  EXPECT_NE(html.find(kTesteNs), std::string::npos);
  // The address lands inside a quoted HTML attribute, so its quote and angle brackets must be
  // escaped, or the script tag would become a real element.
  std::string hostile = ServiceListHtml("http://x\"><script>alert(1)</script>");
  EXPECT_EQ(hostile.find("<script>"), std::string::npos);
  XmlProbe w(Wsdl("ISoapTeste", "http://x\"/><evil"));
  // XmlProbe gives the decoded text, so getting the address back unchanged shows that it stayed
  // within the attribute; a raw quote would have ended it early.
  EXPECT_EQ(w.Text("//soap:address/@location"), "http://x\"/><evil/soap/ISoapTeste");
}

}  // namespace
}  // namespace vx::platform::soap::soaptest
