/*
 * Checks how C++ methods become SOAP operations and how registries keep and serve them. Blocks of
 * operations are run into an Operations list and inspected, or registered with a factory under an
 * interface name and unit, then called through Dispatch or published as WSDL. Tests that need
 * ISoapTeste in the process-wide registry call RegisterSoapTeste first, so they do not depend on
 * each other's order. The last test covers the escaping of text written into XML.
 */
#include "platform/soap/registry.h"

#include <gtest/gtest.h>

#include "platform/soap/dispatcher.h"
#include "platform/soap/soap_test_service.h"
#include "platform/soap/wsdl_publisher.h"
#include "platform/soap/xml_probe.h"
#include "platform/xml_text.h"

namespace vx::platform::soap::soaptest {
namespace {

using T = TSoapTeste;

// Run directly by the first test and never registered. The extra spaces around out and pMsg show
// that names are trimmed.
VX_SOAP_OPERATIONS(TSoapTeste, Declaradas) {
  VX_SOAP_OP(Dobra, "pValor, pTexto");
  VX_SOAP_OP(UltimoErro, " out  pMsg ");
  VX_SOAP_OP(Registra, "pTexto");
  VX_SOAP_OP(EcoCliente, "p");
  VX_SOAP_OP(Identidade);
}

// Types and directions come from the signature, names from the string. Dobra takes two non-const
// references, so pValor is Var; Registra's const reference is In. An out parameter is also a
// non-const reference in C++, so only the word out before its name tells it from Var, as in
// UltimoErro.
TEST(SoapRegistry, OperationsAreDeducedFromTheSignature) {
  Operations<T> operations;
  Declaradas(operations);
  const std::vector<Operation>& ops = operations.List();
  ASSERT_EQ(ops.size(), 5u);
  const Operation& dobra = ops[0];
  EXPECT_EQ(dobra.Name, "Dobra");
  ASSERT_EQ(dobra.Params.size(), 2u);
  EXPECT_EQ(dobra.Params[0].Name, "pValor");
  EXPECT_EQ(dobra.Params[0].Dir, ParamDir::Var);
  EXPECT_EQ(dobra.Params[1].Type->Kind, TypeKind::String);
  EXPECT_EQ(dobra.Result->Kind, TypeKind::Int32);

  const Operation& ultimo = ops[1];
  EXPECT_EQ(ultimo.Params[0].Name, "pMsg");
  EXPECT_EQ(ultimo.Params[0].Dir, ParamDir::Out);

  const Operation& registra = ops[2];
  // A void method leaves Result null, so code that reads it has to test it first.
  EXPECT_EQ(registra.Result, nullptr);
  EXPECT_EQ(registra.Params[0].Dir, ParamDir::In);

  const Operation& cliente = ops[3];
  EXPECT_EQ(cliente.Result->Kind, TypeKind::Class);
  EXPECT_EQ(cliente.Result->Name, "TCliente");
  EXPECT_EQ(cliente.Result->Namespace, "urn:VXUSoapTesteCliente");
  // Members keep the order given to VX_SOAP_CLASS: index 9 is Endereco, 10 Notas and 11 Outros,
  // and a member added before them shifts all three. A shared_ptr is described as the class it
  // points to.
  EXPECT_EQ(cliente.Result->Members[9].Type().Name, "TEndereco");
  EXPECT_EQ(cliente.Result->Members[10].Type().Name, "ArrayOfInt");
  EXPECT_EQ(cliente.Result->Members[10].Type().Namespace, "");
  EXPECT_EQ(cliente.Result->Members[11].Type().Name, "ArrayOfTEndereco");

  EXPECT_EQ(ops[4].Name, "Identidade");
  EXPECT_TRUE(ops[4].Params.empty());
  EXPECT_EQ(ops[4].Result->Kind, TypeKind::Int64);
}

VX_SOAP_OPERATIONS(TSoapTeste, Repetidas) {
  VX_SOAP_OP(Soma, "a, b");
  VX_SOAP_OP(Soma, "a, b");
}

TEST(SoapRegistry, InconsistentDeclarationsAreRefused) {
  for (const char* names : {"a", "a, b, c", "out a, b" /* out needs a non-const reference */, "a,,b", ""}) {
    // A new list each round, so that no refusal can come from a name added in an earlier one. Soma
    // takes two parameters by value, so too few names, too many, an empty one or an out must each
    // throw.
    Operations<T> operations;
    EXPECT_THROW(operations.Add(&T::Soma, "Soma", names), Exception) << names;
  }
  Registry own;
  EXPECT_THROW(RegisterInterface<T>("IRepetida", "VXURepetida", &SoapTesteFactory, {&Repetidas}, own), Exception);
  EXPECT_THROW(RegisterInterface<T>("ISemFabrica", "VXUSemFabrica", nullptr, {&OperacoesEco}, own), Exception);
  // A refused registration leaves nothing behind in the registry.
  EXPECT_TRUE(own.List().empty());
  RegisterSoapTeste();
  EXPECT_THROW(RegisterInterface<T>("ISoapTeste", "VXUOutra", &SoapTesteFactory, {}), Exception);
}

// Interface and operation names are found in any letter case, while a namespace must match
// exactly: its lower-case form finds nothing.
TEST(SoapRegistry, InterfacesAreFoundByNameAndNamespace) {
  RegisterSoapTeste();
  Registry& r = Registry::Instance();
  auto byName = r.Find("isoapteste");
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(byName->Namespace, kTesteNs);
  EXPECT_EQ(r.FindByNamespace(kTesteNs), byName);
  EXPECT_EQ(r.FindByNamespace("urn:vxusoaptesteintf-isoapteste"), nullptr);
  EXPECT_EQ(r.Find("INada"), nullptr);
  EXPECT_NE(byName->FindOperation("Soma"), nullptr);
  EXPECT_NE(byName->FindOperation("soma"), nullptr);
  EXPECT_EQ(byName->FindOperation("Subtrai"), nullptr);
}

// The twelve operations of OperacoesEco come before the seven of OperacoesChamadas because
// RegisterInterface was given the blocks in that order.
TEST(SoapRegistry, BlocksFromSeveralFilesMakeOneInterfaceInTheirOrder) {
  RegisterSoapTeste();
  std::vector<std::string> names;
  for (const Operation& op : Registry::Instance().Find("ISoapTeste")->Operations) names.push_back(op.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"EcoTexto", "EcoAnsi", "EcoInt", "EcoInt64", "EcoDouble", "EcoMoeda",
                                             "EcoLogico", "EcoData", "EcoCor", "EcoCliente", "EcoInts", "EcoEnderecos",
                                             "Soma", "Dobra", "UltimoErro", "Registra", "Falha", "FalhaDeBiblioteca",
                                             "Identidade"}));
}

// A registry of its own is served apart from the process-wide one, even where they hold
// interfaces of the same name: each gets its own answers and its own WSDL.
TEST(SoapRegistry, ARegistryOfItsOwnIsServedApart) {
  RegisterSoapTeste();
  Registry own;
  // Same name and namespace as in the process-wide registry but only one block, so 7 operations
  // against 19: the counts below tell the two documents apart.
  RegisterInterface<T>("ISoapTeste", "VXUSoapTesteIntf", &SoapTesteFactory, {&OperacoesChamadas}, own);
  RegisterInterface<T>("ISoapSo", "VXUSoapSoIntf", &SoapTesteFactory, {&OperacoesEco}, own);
  EXPECT_EQ(Registry::Instance().Find("ISoapSo"), nullptr);

  std::string soma = "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><s:Soma "
                     "xmlns:s=\"urn:VXUSoapTesteIntf-ISoapTeste\"><a>1</a><b>2</b></s:Soma></e:Body></e:Envelope>";
  // The path names no interface, so the namespace of the operation element picks it.
  EXPECT_EQ(XmlProbe(Dispatch(own, "/soap", "text/xml", "", soma).Body).Text("//return"), "3");
  std::string eco = "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><s:EcoInt "
                    "xmlns:s=\"urn:VXUSoapSoIntf-ISoapSo\"><p>5</p></s:EcoInt></e:Body></e:Envelope>";
  EXPECT_EQ(XmlProbe(Dispatch(own, "/soap", "text/xml", "", eco).Body).Text("//return"), "5");
  EXPECT_EQ(Dispatch("/soap", "text/xml", "", eco).Status, 500);

  for (int round = 0; round < 2; ++round) {  // the second round reads the cached documents
    EXPECT_EQ(XmlProbe(Wsdl(own, "ISoapTeste", "http://h")).Number("count(//wsdl:portType/wsdl:operation)"), 7);
    EXPECT_EQ(XmlProbe(Wsdl("ISoapTeste", "http://h")).Number("count(//wsdl:portType/wsdl:operation)"), 19);
  }
  std::string list = ServiceListHtml(own, "http://h");
  EXPECT_NE(list.find("/wsdl/ISoapSo\""), std::string::npos);
  EXPECT_EQ(ServiceListHtml("http://h").find("/wsdl/ISoapSo\""), std::string::npos);
}

// The operations of a class may be inherited, from any of its bases.
class TBaseA {
 public:
  virtual ~TBaseA() = default;
  int32_t Versao() { return 7; }
  int32_t a = 1;
};
class TBaseB {
 public:
  std::string Origem() { return b; }
  std::string b = "base B";
};
// TBaseB is the second base and does not start at the object's own address, so Origem reads b only
// if the call converts the TDerivada pointer to its TBaseB part.
class TDerivada : public TBaseA, public TBaseB {
 public:
  std::string Nome() { return "derivada"; }
};
std::shared_ptr<TDerivada> DerivadaFactory() { return ProcessWide<TDerivada>(); }

VX_SOAP_OPERATIONS(TDerivada, OperacoesDerivada) {
  VX_SOAP_OP(Versao);
  VX_SOAP_OP(Origem);
  VX_SOAP_OP(Nome);
}

TEST(SoapRegistry, OperationsMayComeFromABaseClass) {
  Registry own;
  RegisterInterface<TDerivada>("IDerivada", "VXUDerivadaIntf", &DerivadaFactory, {&OperacoesDerivada}, own);
  const std::pair<const char*, const char*> cases[] = {{"Versao", "7"}, {"Origem", "base B"}, {"Nome", "derivada"}};
  for (const auto& [op, answer] : cases) {
    std::string body = std::string("<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><d:") +
                       op + " xmlns:d=\"urn:VXUDerivadaIntf-IDerivada\"/></e:Body></e:Envelope>";
    HttpAnswer a = Dispatch(own, "/soap", "text/xml", "", body);
    EXPECT_EQ(a.Status, 200) << a.Body;
    EXPECT_EQ(XmlProbe(a.Body).Text("//return"), answer) << op;
  }
}

TEST(SoapRegistry, ProcessWideObjectIsMadeOnce) {
  auto a = SoapTesteFactory();
  auto b = SoapTesteFactory();
  EXPECT_EQ(a, b);
  // Holds only while the whole test program makes TSoapTeste through the factory; one built
  // directly would raise the count.
  EXPECT_EQ(TSoapTeste::Instances.load(), 1);
}

TEST(SoapXmlText, OutputStaysWellFormed) {
  // A carriage return becomes a reference because XML parsers turn a raw one into a line feed.
  // Characters XML forbids, such as NUL, ESC and U+FFFE, become a question mark. The length 8 is
  // given because the literal's NUL would otherwise end the string after "nul". A byte that is not
  // part of valid UTF-8 is taken as one character: a lone C3 becomes C3 83.
  const std::pair<std::string, std::string> cases[] = {
      {"a<b>&\"c\"", "a&lt;b&gt;&amp;&quot;c&quot;"},
      {"CR\r LF\n TAB\t", "CR&#13; LF\n TAB\t"},
      {std::string("nul\0esc\x1b", 8), "nul?esc?"},
      {"latin1 \xE9 stray", "latin1 é stray"},
      {"ok ✓ 中", "ok ✓ 中"},
      {"\xEF\xBF\xBE", "?"},
      {"~\x7F plain run&", "~\x7F plain run&amp;"},
      {"a\xC3\xA7\xC3\xA3o\xC2\x80\"\xDF\xBF", "a\xC3\xA7\xC3\xA3o\xC2\x80&quot;\xDF\xBF"},
      {"\xC3(\xC1\xBF x\xC3", "\xC3\x83(\xC3\x81\xC2\xBF x\xC3\x83"},  // not UTF-8: as the page reads it
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Escaped(in), out);
}

}  // namespace
}  // namespace vx::platform::soap::soaptest
