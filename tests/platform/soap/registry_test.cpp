#include "platform/soap/registry.h"

#include <gtest/gtest.h>

#include <mutex>

#include "platform/soap/dispatcher.h"
#include "platform/soap/soap_test_service.h"
#include "platform/soap/xml_probe.h"
#include "platform/xml_text.h"

namespace vx::platform::soap::soaptest {
namespace {

using I = ISoapTeste;

TEST(SoapRegistry, OperationsAreDeducedFromTheSignature) {
  auto dobra = Op("Dobra", &I::Dobra, "pValor, pTexto").Op;
  ASSERT_EQ(dobra.Params.size(), 2u);
  EXPECT_EQ(dobra.Params[0].Name, "pValor");
  EXPECT_EQ(dobra.Params[0].Dir, ParamDir::Var);
  EXPECT_EQ(dobra.Params[1].Type->Kind, TypeKind::String);
  EXPECT_EQ(dobra.Result->Kind, TypeKind::Int32);

  auto ultimo = Op("UltimoErro", &I::UltimoErro, " out  pMsg ").Op;
  EXPECT_EQ(ultimo.Params[0].Name, "pMsg");
  EXPECT_EQ(ultimo.Params[0].Dir, ParamDir::Out);

  auto registra = Op("Registra", &I::Registra, "pTexto").Op;
  EXPECT_EQ(registra.Result, nullptr);
  EXPECT_EQ(registra.Params[0].Dir, ParamDir::In);

  auto cliente = Op("EcoCliente", &I::EcoCliente, "p").Op;
  EXPECT_EQ(cliente.Result->Kind, TypeKind::Class);
  EXPECT_EQ(cliente.Result->Name, "TCliente");
  EXPECT_EQ(cliente.Result->Namespace, "urn:VXUSoapTesteCliente");
  EXPECT_EQ(cliente.Result->Members[9].Type().Name, "TEndereco");
  EXPECT_EQ(cliente.Result->Members[10].Type().Name, "ArrayOfInt");
  EXPECT_EQ(cliente.Result->Members[10].Type().Namespace, "");
  EXPECT_EQ(cliente.Result->Members[11].Type().Name, "ArrayOfTEndereco");
}

TEST(SoapRegistry, InconsistentDeclarationsAreRefused) {
  EXPECT_THROW(Op("Soma", &I::Soma, "a"), Exception);
  EXPECT_THROW(Op("Soma", &I::Soma, "a, b, c"), Exception);
  EXPECT_THROW(Op("Soma", &I::Soma, "out a, b"), Exception);  // out needs a non-const reference
  EXPECT_THROW(Op("Soma", &I::Soma, "a,,b"), Exception);
  EXPECT_THROW(RegisterInterface<I>("IRepetida", "VXURepetida", &SoapTesteFactory,
                                    {Op("Soma", &I::Soma, "a, b"), Op("Soma", &I::Soma, "a, b")}),
               Exception);
  RegisterSoapTeste();
  EXPECT_THROW(RegisterInterface<I>("ISoapTeste", "VXUOutra", &SoapTesteFactory, {}), Exception);
}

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

class IBase {
 public:
  virtual ~IBase() = default;
  virtual int32_t Versao() { return 7; }
};
class IDerivada : public IBase {
 public:
  virtual std::string Nome() { return "derivada"; }
};
std::shared_ptr<IDerivada> DerivadaFactory() { return ProcessWide<IDerivada, IDerivada>(); }

TEST(SoapRegistry, OperationsMayComeFromABaseInterface) {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterInterface<IDerivada>("IDerivada", "VXUDerivadaIntf", &DerivadaFactory,
                                 {Op("Versao", &IBase::Versao), Op("Nome", &IDerivada::Nome)});
  });
  for (const char* op : {"Versao", "Nome"}) {
    std::string body = std::string("<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><d:") +
                       op + " xmlns:d=\"urn:VXUDerivadaIntf-IDerivada\"/></e:Body></e:Envelope>";
    HttpAnswer a = Dispatch("/soap", "text/xml", "", body);
    EXPECT_EQ(a.Status, 200) << a.Body;
    EXPECT_EQ(XmlProbe(a.Body).Text("//return"), std::string(op) == "Versao" ? "7" : "derivada");
  }
}

TEST(SoapRegistry, ProcessWideObjectIsMadeOnce) {
  auto a = SoapTesteFactory();
  auto b = SoapTesteFactory();
  EXPECT_EQ(a, b);
  EXPECT_EQ(TSoapTeste::Instances.load(), 1);
}

TEST(SoapXmlText, OutputStaysWellFormed) {
  const std::pair<std::string, std::string> cases[] = {
      {"a<b>&\"c\"", "a&lt;b&gt;&amp;&quot;c&quot;"},
      {"CR\r LF\n TAB\t", "CR&#13; LF\n TAB\t"},
      {std::string("nul\0esc\x1b", 8), "nul?esc?"},
      {"latin1 \xE9 stray", "latin1 é stray"},
      {"ok ✓ 中", "ok ✓ 中"},
      {"\xEF\xBF\xBE", "?"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Escaped(in), out);
}

}  // namespace
}  // namespace vx::platform::soap::soaptest
