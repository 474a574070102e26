// INFeWS over the running service with clients nobody here wrote: python3-zeep builds its
// client from GET /wsdl/INFeWS and turns the NFC-e transaction into a signed note (plain and
// Base64 answers agree, also for an error text and a Windows-1252 document; dates with a
// zone keep their instant), asks the state rules and names the responsible company; the
// notes of sales with a cancelled line (NF-e and NFC-e, in contingency too) add up to their
// totals; gSOAP's wsdl2h and soapcpp2 accept the document; the README's recipe (openssl and
// curl) makes a note.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "core/functions.h"
#include "core/security/config_cipher.h"
#include "host/service_process_support.h"
#include "invoice/vendas_com_linha_cancelada.h"
#include "support/test_certificates.h"
#include "support/test_support.h"
#include "support/xpath.h"

using namespace std::chrono_literals;

using vx::host::testing::RunningService;
using vx::test::TempDir;
using vx::test::WriteFile;

namespace {

const char* kCliente =
    "import sys, base64, datetime, zeep\n"
    "wsdl, transacao, pfx, senha, csrt, saida = sys.argv[1:7]\n"
    "s = zeep.Client(wsdl).service\n"
    "xml = open(transacao, encoding='utf-8').read()\n"
    "quando = datetime.datetime(2024, 5, 10, 10, 20, 30)\n"
    "args = (quando, quando, '', pfx, senha, 'CSC-DE-TESTE-0123456789', '000001', 7, csrt, True, False)\n"
    "nota = s.geraXMLNFCe(xml, *args)\n"
    "b64 = s.geraXMLBase64(xml, *args)\n"
    "open(saida, 'w', encoding='utf-8').write(nota)\n"
    "print(base64.b64decode(b64).decode('cp1252') == nota)\n"
    "print(s.ParametrosFiscais('sp', '59_cfe_sat'), s.ParametrosFiscais('MG', '65_NFCE'))\n"
    "s.SetEmpresaResponsavel('zevu')\n"
    "print('<CNPJ>11444777000161</CNPJ><xContato>' in s.geraXMLNFCe(xml, *args))\n"
    "try:\n"
    "  s.SetEmpresaResponsavel('qualquer')\n"
    "  print('aceitou')\n"
    "except zeep.exceptions.Fault:\n"
    "  print('recusou')\n";

// Dates with a zone, the Base64 answer of an error and a Windows-1252 document in Base64.
const char* kClienteFusosBase64 =
    "import sys, base64, datetime, zeep\n"
    "wsdl, transacao, pfx, senha, csrt = sys.argv[1:6]\n"
    "s = zeep.Client(wsdl).service\n"
    "xml = open(transacao, encoding='utf-8').read()\n"
    "utc = datetime.timezone.utc\n"
    "india = datetime.timezone(datetime.timedelta(hours=5, minutes=30))\n"
    "local = datetime.datetime(2026, 12, 14, 10, 20, 30)\n"
    "def gera(op, doc, atual, contingencia=local, motivo=''):\n"
    "  return getattr(s, op)(doc, contingencia, atual, motivo, pfx, senha, 'CSC-DE-TESTE-0123456789', '000001', 7,\n"
    "                        csrt, True, False)\n"
    "def entre(t, a, b):\n"
    "  i = t.find(a)\n"
    "  return '' if i < 0 else t[i + len(a):t.find(b, i + len(a))]\n"
    "nota = gera('geraXMLNFCe', xml, datetime.datetime(2026, 12, 14, 13, 20, 30, tzinfo=utc),\n"
    "            datetime.datetime(2026, 12, 14, 12, 0, 0, tzinfo=utc), 'Sem comunicacao com a SEFAZ')\n"
    "print(entre(nota, '<dhEmi>', '</dhEmi>'), entre(nota, '<dhCont>', '</dhCont>'))\n"
    "print(entre(gera('geraXMLNFCe', xml, datetime.datetime(2026, 12, 14, 13, 20, 30, tzinfo=india)),\n"
    "            '<dhEmi>', '</dhEmi>'))\n"
    "print(entre(gera('geraXMLNFCe', xml, local), '<dhEmi>', '</dhEmi>'))\n"
    "serie = xml.replace('ECF=\"001\"', 'ECF=\"A1\"', 1)\n"
    "erro = base64.b64decode(gera('geraXMLBase64', serie, local))\n"
    "print(erro == gera('geraXMLNFCe', serie, local).encode('cp1252'), b'S\\xe9rie fiscal (A1) inv\\xe1lida' in erro)\n"
    "nomeado = xml.replace('Consumidor de Teste', 'Consumidor S\\u00e3o Jo\\u00e3o', 1)\n"
    "doc = nomeado.replace('encoding=\"UTF-8\"', 'encoding=\"windows-1252\"', 1).encode('cp1252')\n"
    "nota = gera('geraXMLNFCe', base64.b64encode(doc).decode('ascii'), local)\n"
    "print(nota.startswith('<?xml'), nota == gera('geraXMLNFCe', nomeado, local))\n";

// A cancelled line, series 0 and a certificate past its validity, as the POS sends them.
const char* kClienteRecusas =
    "import sys, re, datetime, zeep\n"
    "sys.stdout.reconfigure(encoding='utf-8')\n"
    "wsdl, transacao, pfx, senha, csrt, vencido = sys.argv[1:7]\n"
    "s = zeep.Client(wsdl).service\n"
    "xml = open(transacao, encoding='utf-8').read()\n"
    "quando = datetime.datetime(2024, 5, 10, 10, 20, 30)\n"
    "def gera(doc, cert=pfx):\n"
    "  return s.geraXMLNFCe(doc, quando, quando, '', cert, senha, 'CSC-DE-TESTE-0123456789', '000001', 7, csrt,\n"
    "                       True, False)\n"
    "def cancela(doc, item):\n"
    "  m = '<DocEmitidoItem Item=\"%s\">' % item\n"
    "  return doc.replace(m, m + '<Situacao>C</Situacao>', 1)\n"
    "def vprod(t):\n"
    "  return round(float(re.search(r'<vProd>([^<]*)</vProd>', t).group(1)) * 100)\n"
    "nota = gera(cancela(xml, '2'))\n"
    "itens = re.findall(r'<det nItem=.*?</det>', nota, re.S)\n"
    "total = re.search(r'<ICMSTot>.*?</ICMSTot>', nota, re.S).group(0)\n"
    "print(len(itens), sum(vprod(d) for d in itens) == vprod(total), re.search(r'<vNF>([^<]*)<', total).group(1))\n"
    "print(gera(cancela(cancela(xml, '1'), '2')))\n"
    "print(gera(xml.replace('ECF=\"001\"', 'ECF=\"0\"', 1)))\n"
    "r = gera(xml, vencido)\n"
    "print(r.startswith('**ABORTE** Erro ao Validar/Assinar XML'), 'Certificado digital vencido em 01/01/2021' in r)\n";

// Each sale with a cancelled line, in contingency when its third argument names a reason.
const char* kClienteTotais =
    "import sys, datetime, zeep\n"
    "wsdl, fixture, pfx, senha, csrt = sys.argv[1:6]\n"
    "s = zeep.Client(wsdl).service\n"
    "quando = datetime.datetime(2024, 5, 10, 10, 20, 30)\n"
    "antes = datetime.datetime(2024, 5, 10, 9, 20, 30)\n"
    "for i in range(6, len(sys.argv), 3):\n"
    "  transacao, motivo, saida = sys.argv[i:i + 3]\n"
    "  xml = open(transacao, encoding='utf-8').read()\n"
    "  nota = s.geraXMLNFCe(xml, antes, quando, motivo, pfx, senha, 'CSC-DE-TESTE-0123456789', '000001', 7, csrt,\n"
    "                       True, False)\n"
    "  open(saida, 'w', encoding='utf-8').write(nota)\n";

// Runs a zeep client script against the service (with the NF-e and NFC-e schemas laid out beside it)
// on the sale fixture, signed with the test certificate; pMais are further arguments.
vx::test::RunResult ClienteZeep(RunningService& svc, const TempDir& d, const char* pScript,
                                std::vector<std::string> pMais = {}) {
  for (const std::string modelo : {"NFCe", "NFe"}) {
    std::filesystem::create_directories(svc.folder.dir / ("Schemas/" + modelo));
    std::filesystem::create_directory_symlink(std::string(VX_SOURCE_DIR) + "/schemas/nfe",
                                              svc.folder.dir / ("Schemas/" + modelo + "/ve400"));
  }
  if (!vx::test::WaitForPort(svc.port, vx::test::kEsperaProcesso)) return {-1, "", "the service did not listen"};
  const auto& cert = vx::test::CertificadoSAN();
  WriteFile(d / "cliente.py", pScript);
  std::vector<std::string> args{"/usr/bin/python3", d / "cliente.py", svc.Url("/wsdl/INFeWS"),
                                std::string(VX_SOURCE_DIR) + "/tests/fixtures/transactions/nfce_venda.xml", cert.Pfx,
                                cert.Senha, vx::core::CriptografaTextoSegur("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO")};
  args.insert(args.end(), pMais.begin(), pMais.end());
  return vx::test::Run(args, 120s);
}

}  // namespace

TEST(NFeWSProcess, ZonedDatesKeepTheirInstantAndBase64AgreesWithThePlainRoad) {
  RunningService svc("[Sefaz]\ntpAmb=2\n");
  TempDir d;
  auto r = ClienteZeep(svc, d, kClienteFusosBase64);
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  // The emitter is in São Paulo (UTC-3).
  EXPECT_EQ(r.Out,
            "2026-12-14T10:20:30-03:00 2026-12-14T09:00:00-03:00\n"
            "2026-12-14T04:50:30-03:00\n"
            "2026-12-14T10:20:30-03:00\n"
            "True True\n"
            "True True\n");
}

TEST(NFeWSProcess, ZeepTurnsTheTransactionIntoASignedNoteAndQueriesTheRules) {
  RunningService svc("[Sefaz]\ntpAmb=2\n");
  TempDir d;
  auto r = ClienteZeep(svc, d, kCliente, {d / "nota.xml"});
  const auto& cert = vx::test::CertificadoSAN();
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Out, "True\nT F\nTrue\nrecusou\n");
  auto sig = vx::test::Run({"xmlsec1", "--verify", "--pubkey-cert-pem", cert.CertPem, "--id-attr:Id", "http://www.portalfiscal.inf.br/nfe:infNFe",
                            d / "nota.xml"});
  EXPECT_EQ(sig.ExitCode, 0) << sig.Err << vx::test::ReadFile(d / "nota.xml");
  auto xsd = vx::test::Run(
      {"xmllint", "--noout", "--schema", std::string(VX_SOURCE_DIR) + "/schemas/nfe/nfe_v4.00.xsd", d / "nota.xml"});
  EXPECT_EQ(xsd.ExitCode, 0) << xsd.Err;
  const std::string ini = vx::test::ReadFile(svc.folder.dir / "VexollWSLocal.ini");
  EXPECT_NE(ini.find("Sistema=zevu"), std::string::npos) << ini;
  // Neither the password nor the customer's document reaches the log.
  const std::string logs = vx::test::ReadLogs(svc.folder.dir.Path());
  EXPECT_EQ(logs.find(cert.Senha), std::string::npos);
  EXPECT_EQ(logs.find("<ParticipanteDocumento>12345678909"), std::string::npos);
}

TEST(NFeWSProcess, CancelledLinesSeriesZeroAndAnExpiredCertificateAsThePOSSendsThem) {
  RunningService svc("[Sefaz]\ntpAmb=2\n");
  TempDir d;
  const auto vencido = vx::test::CertificadoComValidade("vencido-ws", "20200101120000Z", "20210101120000Z");
  auto r = ClienteZeep(svc, d, kClienteRecusas, {vencido.Pfx});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Out,
            "1 True 18.00\n"
            "**ABORTE** Erro ao gerar XML para Sefaz: Venda sem item válido para a nota (itens cancelados não entram "
            "na nota).\n"
            "**ABORTE** Erro ao gerar XML para Sefaz: Série fiscal (0) inválida, Verifique TD_SER.SEREXT, deve conter "
            "apenas números.\n"
            "True True\n");
}

// The four kinds of sale with a cancelled line, as the POS sends them: every total of each
// note is the sum of its items, in contingency too, and the note is valid and verifiable.
TEST(NFeWSProcess, EveryTotalOfANoteWithACancelledLineIsTheSumOfItsItems) {
  RunningService svc("[Sefaz]\ntpAmb=2\n");
  TempDir d;
  const auto vendas = vx::invoice::test_nfe::VendasComLinhaCancelada();
  std::vector<std::string> args;
  for (size_t i = 0; i < vendas.size(); ++i) {
    WriteFile(d / ("venda" + std::to_string(i) + ".xml"), vendas[i].Transacao);
    args.insert(args.end(), {d / ("venda" + std::to_string(i) + ".xml"),
                             vendas[i].Contingencia ? "Sem comunicacao com a SEFAZ" : "",
                             d / ("nota" + std::to_string(i) + ".xml")});
  }
  auto r = ClienteZeep(svc, d, kClienteTotais, args);
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const auto& cert = vx::test::CertificadoSAN();
  for (size_t i = 0; i < vendas.size(); ++i) {
    SCOPED_TRACE(vendas[i].Nome);
    const std::string nota = d / ("nota" + std::to_string(i) + ".xml");
    const std::string xml = vx::test::ReadFile(nota);
    ASSERT_EQ(xml.rfind("<?xml", 0), 0u) << xml;
    EXPECT_EQ(vx::invoice::test_nfe::TotaisForaDaSomaDosItens(xml), std::vector<std::string>()) << xml;
    EXPECT_EQ(vx::test::Entre(xml, "<vNF>", "</vNF>"), vendas[i].vNF);
    EXPECT_EQ(vx::test::Entre(xml, "<tpEmis>", "</tpEmis>"), vendas[i].Contingencia ? "6" : "1");
    auto sig = vx::test::Run({"xmlsec1", "--verify", "--pubkey-cert-pem", cert.CertPem, "--id-attr:Id",
                              "http://www.portalfiscal.inf.br/nfe:infNFe", nota});
    EXPECT_EQ(sig.ExitCode, 0) << sig.Err;
    auto xsd = vx::test::Run(
        {"xmllint", "--noout", "--schema", std::string(VX_SOURCE_DIR) + "/schemas/nfe/nfe_v4.00.xsd", nota});
    EXPECT_EQ(xsd.ExitCode, 0) << xsd.Err;
  }
}

TEST(NFeWSProcess, GsoapAcceptsTheWsdl) {
  RunningService svc;
  ASSERT_TRUE(vx::test::WaitForPort(svc.port, vx::test::kEsperaProcesso));
  TempDir d;
  auto get = vx::test::Run({"curl", "-s", "-S", "--max-time", vx::test::SegundosEscalados(10), "-o", d / "nfe.wsdl", svc.Url("/wsdl/INFeWS")});
  ASSERT_EQ(get.ExitCode, 0) << get.Err;
  auto h = vx::test::Run({"wsdl2h", "-o", d / "nfe.h", d / "nfe.wsdl"}, 60s, {}, d.Path());
  ASSERT_EQ(h.ExitCode, 0) << h.Out << h.Err;
  auto c = vx::test::Run({"soapcpp2", "-C", "-L", "-x", "-I/usr/share/gsoap/import", "-d", d.Path(), d / "nfe.h"},
                         60s, {}, d.Path());
  EXPECT_EQ(c.ExitCode, 0) << c.Out << c.Err;
}

// The README's recipe for a first NFC-e, run as written (on a free port instead of 8081, with
// the service laid out as scripts/run lays it out): a note signed for homologation, which an
// independent checker verifies against the recipe's own test certificate.
TEST(NFeWSProcess, TheReadmeRecipeMakesASignedHomologationNote) {
  const std::string readme = vx::test::ReadFile(std::string(VX_SOURCE_DIR) + "/README.md");
  const size_t secao = readme.find("\n## A first NFC-e");
  ASSERT_NE(secao, std::string::npos);
  const std::string texto = readme.substr(secao, readme.find("\n## ", secao + 1) - secao);
  std::vector<std::string> blocos;
  for (size_t i = texto.find("```sh\n"); i != std::string::npos; i = texto.find("```sh\n", i)) {
    const size_t fim = texto.find("```\n", i + 6);
    blocos.push_back(texto.substr(i + 6, fim - i - 6));
    i = fim + 4;
  }
  ASSERT_EQ(blocos.size(), 2u) << texto;
  const std::string porta = std::to_string(vx::test::FreePort());
  for (auto& b : blocos) {
    for (size_t i = b.find("8081"); i != std::string::npos; i = b.find("8081", i)) b.replace(i, 4, porta);
  }
  // The first block writes the ini and starts scripts/run, whose part is done here.
  const size_t run = blocos[0].find("scripts/run\n");
  ASSERT_NE(run, std::string::npos) << blocos[0];
  blocos[0].erase(run, 12);

  TempDir d, runtime;
  std::filesystem::create_directory_symlink(std::string(VX_SOURCE_DIR) + "/tests", d / "tests");
  auto bloco = [&](const std::string& b) { return vx::test::Run({"bash", "-e", "-c", b}, 120s, {}, d.Path()); };
  const auto ini = bloco(blocos[0]);
  ASSERT_EQ(ini.ExitCode, 0) << ini.Err;
  const auto dispor = vx::test::Run({VX_EXECUTABLE, "/layout", "--dir", d / "run", "/silent"}, 60s);
  ASSERT_EQ(dispor.ExitCode, 0) << dispor.Err;
  vx::test::Child svc({d / "run/vexoll-wslocal"}, {{"DISPLAY", ""}, {"XDG_RUNTIME_DIR", runtime.Path()}}, "/");
  ASSERT_TRUE(vx::test::WaitForPort(std::stoi(porta), vx::test::kEsperaProcesso)) << svc.Err();

  const auto resposta = bloco(blocos[1]);
  ASSERT_EQ(resposta.ExitCode, 0) << resposta.Err;
  const std::string nota = vx::test::XPath(resposta.Out, "//*[local-name()='return']");
  EXPECT_EQ(nota.rfind("<?xml", 0), 0u) << resposta.Out;
  EXPECT_NE(nota.find("<tpAmb>2</tpAmb>"), std::string::npos) << nota;
  WriteFile(d / "nota.xml", nota);
  const auto sig = vx::test::Run({"xmlsec1", "--verify", "--pubkey-cert-pem", d / "run/teste.crt", "--id-attr:Id",
                                  "http://www.portalfiscal.inf.br/nfe:infNFe", d / "nota.xml"});
  EXPECT_EQ(sig.ExitCode, 0) << sig.Err << nota;
  svc.Signal(SIGTERM);
  EXPECT_EQ(svc.Wait(vx::test::kEsperaProcesso), 0) << svc.Err();
}
