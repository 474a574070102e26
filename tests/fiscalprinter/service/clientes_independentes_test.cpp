// The published WSDL of IVexollECFWS: its operations in the table's order, and clients that
// nobody here wrote built from it: python3-zeep runs the frame through both ports and a sale
// on the printer played on a pseudo-terminal; gSOAP's wsdl2h and soapcpp2 accept it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "servico_ecf.h"
#include "support/gsoap_check.h"
#include "support/soap_encoding_schema.h"

namespace vx::fiscalprinter::testing {
namespace {

// The start of every zeep client here: the WSDL's address is its first argument, the
// printer's port its second.
const std::string kClienteZeep = R"PY(import sys
from zeep import Client
from zeep.cache import InMemoryCache
from zeep.transports import Transport

sys.stdout.reconfigure(encoding="utf-8")
cache = InMemoryCache()
cache.add("http://schemas.xmlsoap.org/soap/encoding/", open("soapenc.xsd", "rb").read())
client = Client(sys.argv[1], transport=Transport(cache=cache))
)PY";

class ClientesECF : public ServicoECF {
 protected:
  // Reports a failure and returns an empty text, because the ASSERT macros of GoogleTest cannot be
  // used in a function that returns a value.
  std::string Wsdl() {
    httplib::Client cliente("127.0.0.1", servidor_->Port());
    auto r = cliente.Get("/wsdl/IVexollECFWS");
    if (!r || r->status != 200) {
      ADD_FAILURE() << "no WSDL";
      return {};
    }
    return r->body;
  }
};

TEST_F(ClientesECF, TheWsdlListsTheDeclaredOperationsInTheTablesOrder) {
  std::ifstream tabela(std::string(VX_SOURCE_DIR) + "/tools/gen/ecf_service/operacoes.tsv");
  std::vector<std::string> declaradas;
  std::string linha;
  // The first row holds the column titles and is not an operation.
  std::getline(tabela, linha);
  while (std::getline(tabela, linha)) {
    if (linha.empty()) continue;
    // The operation's name is the second column: the text between the first tab and the next one.
    // For "a\tECF_GetAtivo\tb" it gives "ECF_GetAtivo".
    const size_t inicio = linha.find('\t') + 1;
    declaradas.push_back(linha.substr(inicio, linha.find('\t', inicio) - inicio));
  }
  ASSERT_EQ(declaradas.size(), 332u);  // the whole interface
  EXPECT_EQ(declaradas.front(), "ECF_GetUltimoErro");
  EXPECT_EQ(declaradas.back(), "GetMsgErro");

  const std::string wsdl = Wsdl();
  const std::string operacoes = "//" + E("portType") + "/" + E("operation");
  // The counts must agree before names are compared one by one. XPath positions start at 1, hence
  // the i + 1 below.
  ASSERT_EQ(XPath(wsdl, "count(" + operacoes + ")"), std::to_string(declaradas.size()));
  for (size_t i = 0; i < declaradas.size(); ++i)
    EXPECT_EQ(XPath(wsdl, "(" + operacoes + ")[" + std::to_string(i + 1) + "]/@name"), declaradas[i]);
  EXPECT_EQ(XPath(wsdl, "//" + E("definitions") + "/@targetNamespace"), "urn:VXUVexollECFWSIntf-IVexollECFWS");
  EXPECT_EQ(XPath(wsdl, "count(//" + E("simpleType") + "[@name='DUVIvUZEModelo']//" + E("enumeration") + ")"), "18");
  EXPECT_EQ(XPath(wsdl, "(//" + E("simpleType") + "[@name='DUVIvUZEEstado']//" + E("enumeration") + ")[3]/@value"),
            "estLivre");
}

TEST_F(ClientesECF, ZeepRunsTheFrameOnBothPortsAndASaleOnThePrinter) {
  ASSERT_TRUE(std::filesystem::exists("/usr/bin/python3")) << "python3-zeep is needed (scripts/install-deps)";
  ImpressoraPty impressora;
  test::TempDir dir;
  // The script puts this schema into zeep's cache under its public address, so the client finds it
  // there and needs no network to load the WSDL.
  test::WriteFile(dir / "soapenc.xsd", test::kSoapEncodingSchema);
  // The loop runs before a model is chosen, so both ports must report the same inactive state and
  // refuse the item with -1. The sale that follows goes through the SOAP 1.2 port. A SOAP fault
  // would raise an exception in Python and show up as a nonzero exit code.
  test::WriteFile(dir / "client.py", kClienteZeep + R"PY(for port in ("IVexollECFWSPort", "IVexollECFWSSoap12Port"):
    s = client.bind("IVexollECFWSservice", port)
    print(port, s.ECF_GetAtivo(), s.ECF_GetModelo(), s.ECF_GetEstado(),
          s.ECF_VendeItem("1", "X", "18", 1, 1, 0, "UN", "%", "D", 0))
    r = s.ECF_GetUltimoErro("")
    print(r["return"], r["Buffer"], s.ECF_Desativar())

s = client.bind("IVexollECFWSservice", "IVexollECFWSSoap12Port")
print(s.ECF_SetModelo("ecfYanco"), s.ECF_SetPorta(sys.argv[2]), s.ECF_SetVelocidade(0), s.ECF_Ativar(),
      s.ECF_GetVelocidade(), s.ECF_GetModelo())
print(s.ECF_AbreCupom("", "", "", False),
      s.ECF_VendeItem("10", "SABAO", "18", 3, 2.5, 0, "UN", "%", "D", 0),
      s.ECF_VendeItem("11", "AGUA", "T01", 1, 1.99, 0, "UN", "%", "D", 0),
      s.ECF_SubtotalizaCupom(0, ""),
      s.ECF_EfetuaPagamento("01", 10, "", False),
      s.ECF_FechaCupom(""))
linhas = client.get_type("{urn:VXUVexollECFWSIntf-IVexollECFWS}ArrayOfString")
print(s.ECF_RelatorioGerencial(linhas(["TOTAL", "FIM"]), 1, 3))
r = s.ECF_EnviaComando("XX", 2, "como veio")
print(r["return"], r["Buffer"])
r = s.ECF_GetRespostaComando("")
print(r["return"], r["Buffer"])
)PY");
  // The length is explicit because the reply is raw bytes, control characters included: ACK, STX,
  // "OK", ETX.
  impressora.RespondeCru("XX", std::string("\x06\x02OK\x03", 5));
  // The script opens soapenc.xsd by a relative name, so it has to run inside the temporary folder.
  auto r = test::Run({"/usr/bin/python3", "client.py", Url("/wsdl/IVexollECFWS"), impressora.Porta()},
                     std::chrono::seconds(90), {}, dir.Path());
  EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  EXPECT_EQ(r.Out,
            "IVexollECFWSPort 0 ecfNenhum estDesconhecido -1\n"
            "1 Componente ZUZiECF não está Ativo 1\n"
            "IVexollECFWSSoap12Port 0 ecfNenhum estDesconhecido -1\n"
            "1 Componente ZUZiECF não está Ativo 1\n"
            "1 1 1 1 115200 ecfYanco\n"
            "1 1 1 1 1 1\n"
            "1\n"
            "1 como veio\n"
            "17 [ACK][STX]OK[ETX]\n")
      << r.Err;
  // The rates "18" and "T01" both reach the printer as index 01. The report's two lines travel in
  // one command joined by CRLF, under the report index 3 given as AR3.
  EXPECT_EQ(impressora.Comandos(),
            (std::vector<std::string>{"ES", "AC", "VI10|SABAO|01|3.00|2.50", "VI11|AGUA|01|1.00|1.99", "ST0.00",
                                      "PG01|10.00|0", "FC\n|0", "FR", "AR3", "RLTOTAL\r\nFIM|0", "FR", "XX"}));
}

TEST_F(ClientesECF, ZeepSendsTheDAVListAndTheDocumentKinds) {
  ASSERT_TRUE(std::filesystem::exists("/usr/bin/python3")) << "python3-zeep is needed (scripts/install-deps)";
  ImpressoraPty impressora;
  test::TempDir dir;
  test::WriteFile(dir / "soapenc.xsd", test::kSoapEncodingSchema);
  // The first report call passes 0 as the number of DAVs and must be refused with a message; the
  // second passes 1 and succeeds. The last call sends an array of enumeration values, and its -1
  // is an ordinary return value, so the request was accepted as well-formed.
  test::WriteFile(dir / "client.py", kClienteZeep + R"PY(s = client.bind("IVexollECFWSservice", "IVexollECFWSPort")
dav = client.get_type("ns0:TDAVsRec")(Numero="7", COO_Cupom=2, COO_Dav=1, Titulo="ORC", Valor=10.5, DtEmissao=45659)
davs = client.get_type("ns0:ArrayOfTDAVsRec")([dav])
kinds = client.get_type("ns0:ArrayOfDUVIvUZETipoDocumento")(["docCF", "docTodos"])
print(s.ECF_SetModelo("ecfYanco"), s.ECF_SetPorta(sys.argv[2]), s.ECF_Ativar())
print(s.ECF_PafMF_RelDAVEmitidos(davs, 0, "", 0), s.ECF_GetUltimoErro("")["Buffer"])
print(s.ECF_PafMF_RelDAVEmitidos(davs, 1, "", 4), s.ECF_EspelhoMFD_DLL_COO(1, 2, "x", kinds))
)PY");
  auto r = test::Run({"/usr/bin/python3", "client.py", Url("/wsdl/IVexollECFWS"), impressora.Porta()},
                     std::chrono::seconds(90), {}, dir.Path());
  EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  EXPECT_EQ(r.Out, "1 1 1\n-1 O Número de DAVs precisa ser maior que zero\n1 -1\n") << r.Err;
  const std::vector<std::string> comandos = impressora.Comandos();
  // The report index 4 from the second call arrives at the printer. The first call used index 0,
  // so it cannot account for this command.
  EXPECT_NE(std::find(comandos.begin(), comandos.end(), "AR4"), comandos.end());
}

TEST_F(ClientesECF, ZeepReadsThePrintersTablesAsRecordsAndTexts) {
  ASSERT_TRUE(std::filesystem::exists("/usr/bin/python3")) << "python3-zeep is needed (scripts/install-deps)";
  // Registered before the client activates the model, so that the driver created then is the one
  // that reads tables from the printer.
  RegistraDriverECF(kModeloPty, [](IZUZiECFComponente* owner) { return std::make_unique<DriverPtyTabelas>(owner, 0); });
  ImpressoraPty impressora;
  // Entries are separated by ";" and their fields by "|". The second one is index 02, type S, 5
  // percent, which the client later gets as a record with those values.
  impressora.Responde("LA", "01|T|18;02|S|5");
  // 0xC3 alone is "Ã" in the single-byte code page, and the client must receive "CARTÃO" as proper
  // UTF-8.
  impressora.Responde("LF", "01|DINHEIRO|0|20250102|;02|CART\xC3O|1|20250103|CC");  // single bytes
  impressora.Responde("LC", "01|SANGRIA|0|01|3");
  test::TempDir dir;
  test::WriteFile(dir / "soapenc.xsd", test::kSoapEncodingSchema);
  test::WriteFile(dir / "client.py", kClienteZeep + R"PY(s = client.bind("IVexollECFWSservice", "IVexollECFWSPort")


def vazio(nome):
    """The record a POS sends to be filled: every member at its empty value."""
    tipo = client.get_type("ns0:" + nome)
    padrao = {"string": "", "boolean": False, "double": 0.0, "int": 0}
    return tipo(**{n: padrao[e.type.name] for n, e in tipo.elements})


print(s.ECF_SetModelo("ecfYanco"), s.ECF_SetPorta(sys.argv[2]), s.ECF_Ativar())
r = s.ECF_GetAliquotasStr("")
print(r["return"], r["Buffer"])
r = s.ECF_GetFormaPagamento(vazio("TFormaPagamentoRec"), 1)
f = r["retFormaPagamento"]
print(r["return"], f.Indice, f.Descricao, f.PermiteVinculado, f.Total, f.Data, f.TipoDoc)
print(s.ECF_GetFormaPagamento(vazio("TFormaPagamentoRec"), -1)["return"],
      s.ECF_GetFormaPagamento(vazio("TFormaPagamentoRec"), 2)["return"])
r = s.ECF_AchaFPGIndice(" 01 ", vazio("TFormaPagamentoRec"))
print(r["return"], r["retFormaPagamento"].Descricao)
r = s.ECF_GetAliquota(vazio("TAliquotaRec"), 1)
a = r["retAliquota"]
print(r["return"], a.Indice, a.Aliquota, a.Tipo, a.Sequencia)
r = s.ECF_GetComprovanteNaoFiscal(vazio("TComprovanteNaoFiscalRec"), 0)
c = r["retComprovanteNaoFiscal"]
print(r["return"], c.Indice, c.Descricao, c.FormaPagamento, c.Contador)
r = s.ECF_AchaIcmsAliquota(18, "S", "")
print(r["return"], repr(r["ret_pos"]), s.ECF_Desativar())
)PY");
  auto r = test::Run({"/usr/bin/python3", "client.py", Url("/wsdl/IVexollECFWS"), impressora.Porta()},
                     std::chrono::seconds(90), {}, dir.Path());
  EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  // Positions count from zero, so 1 returns index "02", while -1 and 2 fall outside the two
  // payment forms and give -3. The index " 01 " is found despite its blanks. The search for 18
  // with type S finds nothing, as 18 exists only with type T: the call still returns 1, with "
  // -1" as the position.
  EXPECT_EQ(r.Out,
            "1 1 1\n"
            "1   01 T18,00|  02 S5,00|\n"
            "1 02 CARTÃO True 0.0 03/01/2025 CC\n"
            "-3 -3\n"
            "1 DINHEIRO\n"
            "1 02 5.0 S 2\n"
            "1 01 SANGRIA 01 3\n"
            "1 '  -1' 1\n")
      << r.Err;
}

TEST_F(ClientesECF, GsoapAcceptsTheWsdl) {
  test::TempDir dir;
  test::ExpectGsoapAccepts(Wsdl(), dir);
  // The header is left in the folder by the check above. Finding one of the longest operation
  // names in it shows that the generated interface really carries the operations.
  EXPECT_NE(test::ReadFile(dir / "service.h").find("ECF_InfoRodapeCupom_Imposto_GetValorAproximado"),
            std::string::npos);
}

}  // namespace
}  // namespace vx::fiscalprinter::testing
