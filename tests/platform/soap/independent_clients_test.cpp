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

// Run as a script with the WSDL address as its only argument. check() exits with 1 at the first
// mismatch, so "OK" is printed only after both ports pass every call. The envelope tags kept by
// HistoryPlugin show which SOAP version really travelled in each direction. Expected values follow
// from the inputs: Dobra(21, "ab") gives 21 back with 42 and "abab", and EcoAnsi keeps the ç but
// answers "?" for the check mark. Registra must come before UltimoErro, which reads back the text
// it stored.
const char* kZeepClient = R"PY(
import datetime, decimal, sys
from zeep import Client
from zeep.cache import InMemoryCache
from zeep.exceptions import Fault
from zeep.plugins import HistoryPlugin
from zeep.transports import Transport

cache = InMemoryCache()
cache.add("http://schemas.xmlsoap.org/soap/encoding/", open("soapenc.xsd", "rb").read())
history = HistoryPlugin()
client = Client(sys.argv[1], transport=Transport(cache=cache), plugins=[history])

def check(name, got, expected):
    if got != expected:
        print("MISMATCH", port, name, repr(got), "!=", repr(expected))
        sys.exit(1)

# Every call goes once through each port: SOAP 1.1, then SOAP 1.2.
for port in ("ISoapTestePort", "ISoapTesteSoap12Port"):
  s = client.bind("ISoapTesteservice", port)
  envelope = "{http://www.w3.org/2003/05/soap-envelope}Envelope" if port.endswith("Soap12Port") \
      else "{http://schemas.xmlsoap.org/soap/envelope/}Envelope"

  check("Soma", s.Soma(40, 2), 42)
  check("sent", history.last_sent["envelope"].tag, envelope)
  check("received", history.last_received["envelope"].tag, envelope)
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

// GoogleTest builds a new fixture for each test, so the two clients never share a directory.
class IndependentClientsTest : public ::testing::Test {
 protected:
  // Registration has to precede the test body, since both the bridge and Wsdl() look for
  // ISoapTeste by name. It runs again for the second test of the same process, so
  // RegisterSoapTeste must bear being repeated.
  void SetUp() override { RegisterSoapTeste(); }
  // Holds the client sources and whatever the tools generate, and is the working directory of
  // every command. As a member it outlives the bridge, which is local to the test body.
  vx::test::TempDir dir_;
};

TEST_F(IndependentClientsTest, ZeepBuildsAWorkingClientFromThePublishedWsdl) {
  // This finds the interpreter only. Without the zeep package the script stops at its import, and
  // the traceback shows in r.Err below.
  ASSERT_TRUE(std::filesystem::exists("/usr/bin/python3")) << "python3-zeep is needed (scripts/install-deps)";
  // Port 0 leaves the choice of a free port to the system, so parallel runs don't collide. The
  // real number is read through Port() after Activate.
  HttpServerBridge bridge(0);
  bridge.Activate();
  // The script opens this schema by its bare name and puts it in Zeep's cache under the encoding
  // namespace, so building the client needs no download from the network. The name here and in the
  // script must match.
  vx::test::WriteFile(dir_ / "soapenc.xsd", vx::test::kSoapEncodingSchema);
  vx::test::WriteFile(dir_ / "client.py", kZeepClient);
  std::string url = "http://127.0.0.1:" + std::to_string(bridge.Port()) + "/wsdl/ISoapTeste";
  // Both "client.py" and the script's "soapenc.xsd" are relative names, which resolve only because
  // the last argument makes dir_ the working directory.
  auto r = vx::test::Run({"/usr/bin/python3", "client.py", url}, std::chrono::seconds(60), {}, dir_.Path());
  EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  // Exit code 0 alone would also accept a script that ended before its last check.
  EXPECT_NE(r.Out.find("OK"), std::string::npos) << r.Out << r.Err;
}

// A client built by gSOAP from the WSDL: the operations of the SOAP 1.2 binding come out
// with a trailing underscore, and a WSDL with a SOAP 1.2 binding makes gSOAP speak 1.2.
// It reports the version the answer came in.
const char* kGsoapClient = R"CPP(
#include <soapH.h>  // generated beside this file, found through -I
#include <ISoapTestebinding.nsmap>
#include <cstdio>
#include <string>
int main(int, char** argv) {
  soap* s = soap_new();
  int soma = 0, falha = 0;
  std::string eco;
  if (soap_call_ns1__Soma_(s, argv[1], nullptr, 40, 2, soma) != SOAP_OK) return soap_print_fault(s, stderr), 1;
  const int versao = s->version;
  if (soap_call_ns1__EcoTexto_(s, argv[1], nullptr, "Olá <mundo> ✓", eco) != SOAP_OK)
    return soap_print_fault(s, stderr), 1;
  const bool falhou = soap_call_ns1__Falha_(s, argv[1], nullptr, "Impressora desligada", falha) != SOAP_OK;
  std::printf("%d %d|%s|%d %s|%s\n", soma, versao, eco.c_str(), falhou,
              *soap_faultcode(s), *soap_faultstring(s));
  soap_destroy(s);
  soap_end(s);
  soap_free(s);
}
)CPP";

// Takes the WSDL through gSOAP's whole chain: wsdl2h writes the header x.h, soapcpp2 turns that
// into C++ sources, g++ builds them with the client, and the program calls the live bridge. Each
// step reads the files of the one before, so a failed step ends the test with that tool's output.
TEST_F(IndependentClientsTest, GsoapBuildsAClientThatCallsOverSoap12) {
  ASSERT_TRUE(std::filesystem::exists("/usr/bin/wsdl2h")) << "gsoap is needed (scripts/install-deps)";
  ASSERT_TRUE(std::filesystem::exists("/usr/include/stdsoap2.h")) << "libgsoap-dev is needed (scripts/install-deps)";
  HttpServerBridge bridge(0);
  bridge.Activate();
  const std::string base = "http://127.0.0.1:" + std::to_string(bridge.Port());
  // The document comes straight from the publisher, not over HTTP; base carries the bridge's
  // actual port, so the bridge must already be active.
  vx::test::WriteFile(dir_ / "ISoapTeste.wsdl", Wsdl("ISoapTeste", base));
  vx::test::WriteFile(dir_ / "client.cpp", kGsoapClient);
  using std::chrono::seconds;
  auto h = vx::test::Run({"/usr/bin/wsdl2h", "-o", dir_ / "x.h", dir_ / "ISoapTeste.wsdl"}, seconds(60), {}, dir_.Path());
  ASSERT_EQ(h.ExitCode, 0) << h.Out << h.Err;
  // -C asks for client code only, -L leaves out the library wrapper files and -x the sample XML
  // messages. The -I directory holds the gSOAP files that x.h imports.
  auto c = vx::test::Run(
      {"/usr/bin/soapcpp2", "-C", "-L", "-x", "-I/usr/share/gsoap/import", "-d", dir_.Path(), dir_ / "x.h"}, seconds(60),
      {}, dir_.Path());
  ASSERT_EQ(c.ExitCode, 0) << c.Out << c.Err;
  // soapC.cpp has the serializers and soapClient.cpp the call stubs. -w silences warnings from
  // generated code, and -lgsoap++ follows the sources because the linker may resolve symbols from
  // left to right.
  auto b = vx::test::Run({"g++", "-O0", "-w", "-I", dir_.Path(), "-o", dir_ / "client", dir_ / "client.cpp", dir_ / "soapC.cpp",
                          dir_ / "soapClient.cpp", "-lgsoap++"},
                         seconds(180), {}, dir_.Path());
  ASSERT_EQ(b.ExitCode, 0) << b.Out << b.Err;
  // The client passes this endpoint to every call in place of the address in the WSDL.
  auto r = vx::test::Run({dir_ / "client", base + "/soap/ISoapTeste"}, seconds(60), {}, dir_.Path());
  // A failed Soma or EcoTexto makes the client return 1, while the fault from Falha is expected
  // and only printed. In the output below, 42 is 40 + 2, the 2 is gSOAP's number for SOAP 1.2, and
  // the 1 is falhou.
  EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  // SOAP 1.2 names the sender's and the receiver's faults its own way: an error of the service is the receiver's.
  EXPECT_EQ(r.Out, "42 2|Olá <mundo> ✓|1 SOAP-ENV:Receiver|Impressora desligada\n") << r.Err;
}

}  // namespace
}  // namespace vx::platform::soap::soaptest
