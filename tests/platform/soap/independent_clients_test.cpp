// Clients that share no code with ours build themselves from the published WSDL.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/soap/http_server_bridge.h"
#include "platform/soap/soap_test_service.h"
#include "support/soap_encoding_schema.h"
#include "support/test_support.h"
#include "platform/soap/wsdl_publisher.h"

namespace vx::platform::soap::soaptest {
namespace {

const char* kZeepClient = R"PY(
import datetime, decimal, sys
from zeep import Client
from zeep.cache import InMemoryCache
from zeep.exceptions import Fault
from zeep.transports import Transport

cache = InMemoryCache()
cache.add("http://schemas.xmlsoap.org/soap/encoding/", open("soapenc.xsd", "rb").read())
client = Client(sys.argv[1], transport=Transport(cache=cache))
s = client.service

def check(name, got, expected):
    if got != expected:
        print("MISMATCH", name, repr(got), "!=", repr(expected))
        sys.exit(1)

check("Soma", s.Soma(40, 2), 42)
check("EcoTexto", s.EcoTexto("Olá <mundo> ✓"), "Olá <mundo> ✓")
check("EcoAnsi", s.EcoAnsi("Preço ✓"), "Preço ?")
check("EcoInt64", s.EcoInt64(-99999999999999), -99999999999999)
check("EcoDouble", s.EcoDouble(0.1), 0.1)
check("EcoMoeda", s.EcoMoeda(-999999999.9999), -999999999.9999)
check("EcoLogico", s.EcoLogico(True), True)
when = datetime.datetime(2015, 11, 25, 7, 59, 59)
check("EcoData", s.EcoData(when), when)
check("EcoCor", s.EcoCor("corVermelho"), "corVermelho")

dobra = s.Dobra(21, "ab")
check("Dobra", (dobra["return"], dobra["pValor"], dobra["pTexto"]), (21, 42, "abab"))
s.Registra("erro 42")
ultimo = s.UltimoErro()
check("UltimoErro", (ultimo["return"], ultimo["pMsg"]), (True, "erro 42"))

ints = client.get_type("{urn:VXUSoapTesteIntf-ISoapTeste}ArrayOfInt")
endereco = client.get_type("{urn:VXUSoapTesteTipos}TEndereco")
enderecos = client.get_type("{urn:VXUSoapTesteTipos}ArrayOfTEndereco")
check("EcoInts", list(s.EcoInts(ints([7, 8, 9]))), [7, 8, 9])
back = s.EcoEnderecos(enderecos([endereco(Rua="A", Numero=1), endereco(Rua="B", Numero=2)]))
check("EcoEnderecos", [(e.Rua, e.Numero) for e in back], [("A", 1), ("B", 2)])

cliente = s.EcoCliente({"Nome": "Ana", "Apelido": "Ñá", "Idade": 41, "Codigo": 12345678901, "Peso": 61.5,
                        "Saldo": -1234.5678, "Ativo": True, "Cadastro": when, "Cor": "corVerde",
                        "Endereco": endereco(Rua="Rua A", Numero=10), "Notas": ints([1, 2]), "Outros": None})
check("EcoCliente", (cliente.Nome, cliente.Apelido, cliente.Idade, cliente.Codigo, cliente.Peso, cliente.Saldo,
                     cliente.Ativo, cliente.Cadastro, cliente.Cor, cliente.Endereco.Rua, cliente.Endereco.Numero,
                     list(cliente.Notas)),
      ("Ana", "Ñá", 41, 12345678901, 61.5, -1234.5678, True, when, "corVerde", "Rua A", 10, [1, 2]))

try:
    s.Falha("Impressora desligada")
    print("NO FAULT")
    sys.exit(1)
except Fault as f:
    check("Falha", f.message, "Impressora desligada")
print("OK")
)PY";

class IndependentClientsTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterSoapTeste(); }
  vx::test::TempDir dir_;
};

TEST_F(IndependentClientsTest, ZeepBuildsAWorkingClientFromThePublishedWsdl) {
  ASSERT_TRUE(std::filesystem::exists("/usr/bin/python3")) << "python3-zeep is needed (scripts/install-deps)";
  HttpServerBridge bridge(0);
  bridge.Activate();
  vx::test::WriteFile(dir_ / "soapenc.xsd", vx::test::kSoapEncodingSchema);
  vx::test::WriteFile(dir_ / "client.py", kZeepClient);
  std::string url = "http://127.0.0.1:" + std::to_string(bridge.Port()) + "/wsdl/ISoapTeste";
  auto r = vx::test::Run({"/usr/bin/python3", "client.py", url}, std::chrono::seconds(60), {}, dir_.Path());
  EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  EXPECT_NE(r.Out.find("OK"), std::string::npos) << r.Out << r.Err;
}

TEST_F(IndependentClientsTest, GsoapAcceptsTheWsdlAndGeneratesAClient) {
  ASSERT_TRUE(std::filesystem::exists("/usr/bin/wsdl2h")) << "gsoap is needed (scripts/install-deps)";
  vx::test::WriteFile(dir_ / "ISoapTeste.wsdl", Wsdl("ISoapTeste", "http://127.0.0.1:8081"));
  auto h = vx::test::Run({"/usr/bin/wsdl2h", "-o", dir_ / "x.h", dir_ / "ISoapTeste.wsdl"}, std::chrono::seconds(60), {},
                         dir_.Path());
  ASSERT_EQ(h.ExitCode, 0) << h.Out << h.Err;
  auto c = vx::test::Run(
      {"/usr/bin/soapcpp2", "-C", "-L", "-x", "-I/usr/share/gsoap/import", "-d", dir_.Path(), dir_ / "x.h"},
      std::chrono::seconds(60), {}, dir_.Path());
  ASSERT_EQ(c.ExitCode, 0) << c.Out << c.Err;
  EXPECT_TRUE(std::filesystem::exists(dir_ / "soapClient.cpp"));
}

}  // namespace
}  // namespace vx::platform::soap::soaptest
