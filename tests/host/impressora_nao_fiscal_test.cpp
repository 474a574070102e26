// IImpressoraNaoFiscal and TImpressoraNaoFiscalAPI on a running service: SOAP over loopback,
// the JSON API through ISoapAPIIIntf.Executa, the receipt printer a loopback sink that keeps
// the bytes it gets (a port nobody listens on is a printer switched off), and the WSDL read
// by python3-zeep and gSOAP. The cases are grouped in several suites (API, drawer, pages,
// print server) so that each runs on its own and stays well inside the runner's limit under
// the sanitizers on a busy machine.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <random>
#include <fstream>
#include <thread>
#include <sstream>

#include "core/functions.h"
#include "devices/cliente_zeep.h"
#include "host/service_process_support.h"
#include "platform/xml_text.h"
#include "printing/cfe_fixture.h"
#include "support/cups_falso.h"
#include "support/escala_tempo.h"
#include "support/gsoap_check.h"
#include "support/pty_peer.h"
#include "support/tcp_sink.h"
#include "support/test_support.h"
#include "support/texto_regex.h"

namespace vx::host {
namespace {

using namespace std::chrono_literals;
using Parametros = std::vector<std::pair<std::string, std::string>>;

const std::string kNaoInicializada = "Impressora não inicializada";

std::string ErroImpressora(const std::string& op, const std::string& mensagem) {
  return "ERRO [WS ImpressoraNaoFiscal " + op + "]:\r\n" + mensagem;
}

std::string TextoDoXmlImpressora(const std::string& t) {
  std::string out;
  for (size_t i = 0; i < t.size(); ++i) {
    const size_t fim = t[i] == '&' ? t.find(';', i) : std::string::npos;
    if (fim == std::string::npos) {
      out += t[i];
      continue;
    }
    const std::string nome = t.substr(i + 1, fim - i - 1);
    static const std::map<std::string, std::string> kEntidades{
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"#13", "\r"}, {"#xD", "\r"},
        {"#10", "\n"}, {"#xA", "\n"}};
    auto e = kEntidades.find(nome);
    out += e != kEntidades.end() ? e->second : "&" + nome + ";";
    i = fim;
  }
  return out;
}

std::string HexImpressora(const std::string& bytes) {
  static const char* kDigitos = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    out += kDigitos[c >> 4];
    out += kDigitos[c & 15];
    out += ' ';
  }
  return out;
}

std::string FixtureNota(const std::string& nome) { return test::ReadFile(VX_SOURCE_DIR + "/tests/fixtures/nfe/" + nome); }

struct ServicoImpressora : testing::RunningService {
  explicit ServicoImpressora(const std::string& pIni = "") : RunningService(pIni) {
    EXPECT_TRUE(test::WaitForPort(port, vx::test::kEsperaProcesso));
  }

  std::string Post(const std::string& interface, const std::string& corpo) const {
    const std::string envelope =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<e:Body>" + corpo + "</e:Body></e:Envelope>";
    test::TempDir pedido;
    test::WriteFile(pedido / "envelope.xml", envelope);
    auto r = test::Run({"curl", "-s", "-S", "--max-time", test::SegundosEscalados(60), "-H", "Content-Type: text/xml; charset=utf-8",
                        "--data-binary", "@" + (pedido / "envelope.xml"), Url("/soap/" + interface)},
                       90s);
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    return r.Out;
  }
  // The raw answer of one operation of IImpressoraNaoFiscal.
  std::string Soap(const std::string& op, const Parametros& ps = {}) const {
    std::string corpo = "<ns:" + op + " xmlns:ns=\"urn:VXUImpressoraNaoFiscalIntf-IImpressoraNaoFiscal\">";
    for (const auto& [nome, valor] : ps) corpo += "<" + nome + ">" + platform::Escaped(valor) + "</" + nome + ">";
    return Post("IImpressoraNaoFiscal", corpo + "</ns:" + op + ">");
  }
  // Its "return", or "<sem return>" and the answer.
  std::string Ret(const std::string& op, const Parametros& ps = {}) const {
    const std::string xml = Soap(op, ps);
    const auto m = test::RegexBusca(xml, "<return(?:\\s[^>]*)?>([^<]*)</return>|<return(?:\\s[^>]*)?/>");
    if (m.empty()) return "<sem return> " + xml;
    return TextoDoXmlImpressora(m[1]);
  }
  // The JSON text Executa answers for a command of TImpressoraNaoFiscalAPI.
  std::string Api(const std::string& comando, const std::string& corpo) const {
    const std::string xml = Post("ISoapAPIIIntf",
                                 "<ns:Executa xmlns:ns=\"urn:VXUSoapAPIIIntf-ISoapAPIIIntf\"><pAPI>TImpressoraNaoFiscalAPI"
                                 "</pAPI><pComando>" + platform::Escaped(comando) +
                                     "</pComando><pMetodo>POST</pMetodo><pParamIn>" + platform::Escaped(corpo) +
                                     "</pParamIn></ns:Executa>");
    const auto m = test::RegexBusca(xml, "<return(?:\\s[^>]*)?>([^<]*)</return>");
    if (m.empty()) return "<sem return> " + xml;
    return TextoDoXmlImpressora(m[1]);
  }
  void Inicializa(const std::string& modelo, const std::string& porta) const {
    const std::string raw = Soap("InicializaImpressoNaoFiscal", {{"pMarcaImpressora", modelo}, {"pPorta", porta},
                                                                {"pVelocidade", "9600"}, {"pToken", "CSC-SEGREDO-42"},
                                                                {"pIdToken", "000001"}});
    EXPECT_NE(raw.find("InicializaImpressoNaoFiscalResponse"), std::string::npos) << raw;
  }
  std::string Logs() const { return test::ReadLogs(folder.dir.Path()); }
};

// A port nobody listens on: the printer switched off.
// The printer switched off: its address refuses for the whole program, whatever runs beside it.
std::string PortaDesligada() {
  static const test::PortaRecusada desligada;
  return "TCP:127.0.0.1:" + std::to_string(desligada.Porta());
}

// The service laid out as scripts/run lays it out (the shipped report templates in place),
// its spooler a CUPS stand-in; with a receipt printer, initialised, when asked.
struct ServicoComRelatorios {
  test::CupsFalso cups;
  test::TempDir casa;
  test::ScopedEnv servidor{"CUPS_SERVER", "127.0.0.1:" + std::to_string(cups.Porta())};
  test::ScopedEnv home{"HOME", casa.Path()};
  ServicoImpressora s;
  test::TcpSink sink;
  explicit ServicoComRelatorios(bool pComBobina = true, const std::string& pIni = "") : s(pIni) {
    const auto disposto = test::Run({VX_EXECUTABLE, "/layout", "--dir", s.folder.dir.Path(), "/silent"}, 60s,
                                    {{"DISPLAY", ""}}, "/");
    EXPECT_EQ(disposto.ExitCode, 0) << disposto.Err;
    if (pComBobina) s.Inicializa("miEpson", sink.Porta());
  }
};

// An NFC-e as the POS holds it once authorised: with its QR code group.
std::string NFCeComQRCode() {
  std::string nota = FixtureNota("nfce_assinada.xml");
  nota.insert(nota.find("</infNFe>") + 9,
              "<infNFeSupl><qrCode>https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=3524011234567800019565001"
              "0000001231000001234|2|2|1|ABCDEF</qrCode><urlChave>https://www.nfce.fazenda.sp.gov.br/consulta"
              "</urlChave></infNFeSupl>");
  return nota;
}

// The same NFC-e issued off line, not yet authorised.
std::string NFCeOffLine() {
  std::string nota = NFCeComQRCode();
  nota.replace(nota.find("<tpEmis>1</tpEmis>"), 18, "<tpEmis>9</tpEmis>");
  return nota;
}

// The A4 print of each operation, as the POS asks for it, on the print server's "TM-T20".
Parametros ParametrosA4(const std::string& operacao, const std::string& xml) {
  Parametros ps{{"pXMLSefaz", xml}, {"pTextoRodape", ""}, {"pTroco", "-1"}, {"pImpressora", "TM-T20"}};
  if (operacao == "imprimeDANFENM") ps.push_back({"pVemDeImpressaoDaGuarda", "false"});
  return ps;
}

TEST(ImpressoraNaoFiscal, BeforeAnyInitialisationEveryOperationAnswersItsFailureNeverAFault) {
  ServicoImpressora s;
  struct Caso {
    std::string op;
    Parametros ps;
    std::string resposta;
  };
  const Caso casos[] = {
      {"imprimeTextoNaoFiscal", {{"pTexto", "Oi"}}, ErroImpressora("imprimeTextoNaoFiscal", kNaoInicializada)},
      {"imprimeDANFENFCe", {{"pXMLSefaz", "x"}}, ErroImpressora("imprimeDANFENFCe", kNaoInicializada)},
      {"getNumCopias", {}, "-1"},
      {"getNFeCancelada", {}, "false"},
      {"getvTroco", {}, "-1"},
      {"getMarcaImpressora", {}, "miNenhuma"},
      {"getAtivo", {}, "false"},
      {"Ativar", {}, ErroImpressora("Ativar", kNaoInicializada)},
      {"Desativar", {}, "OK"},
  };
  for (const Caso& c : casos) {
    const std::string raw = s.Soap(c.op, c.ps);
    EXPECT_EQ(raw.find("Fault"), std::string::npos) << c.op << ": " << raw;
    EXPECT_EQ(s.Ret(c.op, c.ps), c.resposta) << c.op;
  }
  // An operation without an answer only logs its failure.
  EXPECT_NE(s.Soap("setSistema", {{"Value", "X"}}).find("setSistemaResponse"), std::string::npos);
  EXPECT_NE(s.Logs().find(test::ComoNoLog(ErroImpressora("setSistema", kNaoInicializada))), std::string::npos);
}

TEST(ImpressoraNaoFiscal, TextSettingsAndTheOpenCloseRuleOnTheSink) {
  ServicoImpressora s;
  test::TcpSink sink;
  s.Inicializa("miEpson", sink.Porta());
  const std::string sistemaPadrao = s.Ret("getSistema");
  EXPECT_EQ(s.Ret("imprimeTextoNaoFiscal", {{"pTexto", "[n]Oi[/n]"}}), "OK");
  EXPECT_NE(sink.WaitQuiet().find("\x1b\x21\x08Oi"), std::string::npos) << HexImpressora(sink.Bytes());
  EXPECT_EQ(s.Ret("getAtivo"), "false");
  EXPECT_EQ(s.Ret("Ativar"), "OK");
  EXPECT_EQ(s.Ret("getAtivo"), "false");
  EXPECT_EQ(s.Ret("getMarcaImpressora"), "miEpson");
  EXPECT_EQ(s.Ret("getPorta"), sink.Porta());

  // The fixed answers, whatever was set.
  for (const char* op : {"setExibirResumoCanhoto", "setImprimeItens", "setImprimirDescPorc"})
    s.Soap(op, {{"Value", "false"}});
  s.Soap("setTamanhoFonte_DemaisCampos", {{"Value", "7"}});
  s.Soap("setSistema", {{"Value", "Outro Sistema"}});
  s.Soap("setNumCopias", {{"Value", "3"}});
  s.Soap("setNumCopias", {{"Value", "-2"}});
  s.Soap("setTributosSeparadamente", {{"Value", "false"}});
  const std::pair<const char*, std::string> lidos[] = {
      {"getTamanhoFonte_DemaisCampos", "10"}, {"getExibirResumoCanhoto", "true"}, {"getImprimeItens", "true"},
      {"getImprimirDescPorc", "true"},         {"getSistema", "Outro Sistema"},    {"getNumCopias", "3"},
      {"getTributosSeparadamente", "false"},
  };
  for (const auto& [op, valor] : lidos) EXPECT_EQ(s.Ret(op), valor) << op;
  // A new initialisation brings the defaults back.
  s.Inicializa("miEpson", sink.Porta());
  EXPECT_EQ(s.Ret("getSistema"), sistemaPadrao);
  EXPECT_EQ(s.Ret("getNumCopias"), "1");
  // The model is read back from the command set: models sharing one answer the first.
  const std::pair<const char*, const char*> marcas[] = {{"miSweda", "miEpson"}, {"miBematech", "miBematech"}};
  for (const auto& [modelo, marca] : marcas) {
    s.Inicializa(modelo, sink.Porta());
    EXPECT_EQ(s.Ret("getMarcaImpressora"), marca) << modelo;
  }

  // The printer switched off.
  s.Inicializa("miEpson", PortaDesligada());
  EXPECT_EQ(s.Ret("Ativar"), ErroImpressora("Ativar", "Impressora não ativou."));
  EXPECT_EQ(s.Ret("imprimeDANFENFCe", {{"pXMLSefaz", FixtureNota("nfce_assinada.xml")}, {"pTroco", "-1"}}),
            "Erro: Impressora não responde.");
  EXPECT_EQ(s.Ret("getNumCopias"), "-1");
  EXPECT_EQ(s.Logs().find("CSC-SEGREDO-42"), std::string::npos);
}

TEST(ImpressoraNaoFiscal, TheNfceDanfePlainOrBase64AndItsFailures) {
  ServicoImpressora s;
  test::TcpSink sink;
  s.Inicializa("miEpson", sink.Porta());
  const std::string nota = FixtureNota("nfce_assinada.xml");
  auto imprime = [&](const std::string& xml, const std::string& troco, const std::string& impressora = "") {
    sink.Clear();
    std::string r = s.Ret("imprimeDANFENFCe", {{"pXMLSefaz", xml}, {"pTribMun", "0"}, {"pTribEst", "0"},
                                               {"pTribFed", "0"}, {"pTextoRodape", ""}, {"pTroco", troco},
                                               {"pImpressora", impressora}});
    return std::make_pair(r, r == "OK" ? sink.WaitQuiet() : sink.Bytes());
  };
  const auto simples = imprime(nota, "-1");
  ASSERT_EQ(simples.first, "OK");
  ASSERT_FALSE(simples.second.empty());
  const auto base64 = imprime(core::EncodeBase64(nota), "-1");
  EXPECT_EQ(base64.first, "OK");
  EXPECT_EQ(HexImpressora(base64.second), HexImpressora(simples.second));
  EXPECT_EQ(s.Ret("getAtivo"), "false");

  // A declaration in single quotes is no declaration: the text is taken for Base64.
  std::string aspas = nota;
  aspas.replace(0, aspas.find("?>") + 2, "<?xml version='1.0' encoding='UTF-8'?>");
  EXPECT_EQ(imprime(aspas, "-1").first, ErroImpressora("imprimeDANFENFCe", "Texto Base64 inválido"));
  EXPECT_EQ(imprime(FixtureNota("nfe_2.00.xml"), "-1").first,
            "Erro ao processar impressão do DANFE da NFCe no Formato Bobina:Nota Fiscal não é do tipo NFC-e!");
  EXPECT_EQ(s.Ret("getAtivo"), "false");

  // The change: -1 keeps the one held, 0 sets none.
  s.Soap("setvTroco", {{"Value", "7.5"}});
  const auto mantido = imprime(nota, "-1");
  s.Soap("setvTroco", {{"Value", "7.5"}});
  const auto zerado = imprime(nota, "0");
  EXPECT_NE(mantido.second.find("7,50"), std::string::npos);
  EXPECT_EQ(zerado.second.find("7,50"), std::string::npos);

  // A named printer and no footer: the report engine, the receipt printer never opened.
  s.Inicializa("miEpson", PortaDesligada());
  const std::string relatorio = s.Ret("imprimeDANFENFCe", {{"pXMLSefaz", nota}, {"pTroco", "-1"},
                                                           {"pImpressora", "Impressora Inexistente"}});
  EXPECT_NE(relatorio, "Erro: Impressora não responde.");
  EXPECT_EQ(relatorio.find(kNaoInicializada), std::string::npos) << relatorio;
  EXPECT_EQ(s.Ret("imprimeDANFENFCe", {{"pXMLSefaz", nota}, {"pTroco", "-1"}, {"pTextoRodape", "rodapé"},
                                       {"pImpressora", "Impressora Inexistente"}}),
            "Erro: Impressora não responde.");
}

// A number or date of the note that does not read, or that no field of a DANFE shows, fails
// the print naming its element, on the receipt printer and through the report engine, and
// nothing is printed.
TEST(ImpressoraNaoFiscal, AValueThatDoesNotReadFailsThePrintNamingItsElement) {
  ServicoComRelatorios r;
  ServicoImpressora& s = r.s;
  test::CupsFalso& cups = r.cups;
  test::TcpSink& sink = r.sink;
  const std::string nota = NFCeComQRCode();
  auto imprime = [&](const std::string& xml, const std::string& impressora) {
    return s.Ret("imprimeDANFENFCe", {{"pXMLSefaz", xml}, {"pTroco", "-1"}, {"pImpressora", impressora}});
  };
  ASSERT_EQ(imprime(nota, ""), "OK");
  ASSERT_NE(sink.WaitQuiet().find("LOJA TESTE"), std::string::npos);
  ASSERT_EQ(imprime(nota, "TM-T20"), "OK");
  ASSERT_EQ(cups.Trabalhos().size(), 1u);
  struct Caso {
    std::string de, para, mensagem;
  };
  const Caso casos[] = {
      {"<qCom>1.0000</qCom>", "<qCom>100000000000000000000</qCom>",
       "Valor grande demais para a impressão no elemento <qCom>: 100000000000000000000"},
      {"<vProd>10.00</vProd>", "<vProd>1e300</vProd>", "Valor inválido no elemento <vProd>: 1e300"},
      {"<vNF>10.00</vNF>", "<vNF>abc</vNF>", "Valor inválido no elemento <vNF>: abc"},
      {"<vNF>10.00</vNF>", "<vNF></vNF>", "Valor inválido no elemento <vNF>: "},
      {"<vPag>10.00</vPag>", "<vPag>-50.00</vPag>", "Valor inválido no elemento <vPag>: -50.00"},
      {"<dhEmi>2024-01-15T10:29:00-03:00</dhEmi>", "<dhEmi>ontem</dhEmi>", "Data inválida no elemento <dhEmi>: ontem"},
      // An empty element as libxml2 and xmlsec1 write it, and one left out, read as the empty one.
      {"<vNF>10.00</vNF>", "<vNF/>", "Valor inválido no elemento <vNF>: "},
      {"<vPag>10.00</vPag>", "<vPag />", "Valor inválido no elemento <vPag>: "},
      {"<qCom>1.0000</qCom>", "<qCom/>", "Valor inválido no elemento <qCom>: "},
      {"<vProd>10.00</vProd>", "<vProd/>", "Valor inválido no elemento <vProd>: "},
      {"<vNF>10.00</vNF>", "", "Valor inválido no elemento <vNF>: "},
      {"<vPag>10.00</vPag>", "", "Valor inválido no elemento <vPag>: "},
      {"<qCom>1.0000</qCom>", "", "Valor inválido no elemento <qCom>: "},
  };
  for (const Caso& c : casos) {
    std::string xml = nota;
    ASSERT_NE(xml.find(c.de), std::string::npos) << c.de;
    xml.replace(xml.find(c.de), c.de.size(), c.para);
    sink.Clear();
    EXPECT_EQ(imprime(xml, ""), "Erro ao processar impressão do DANFE da NFCe no Formato Bobina:" + c.mensagem);
    EXPECT_EQ(sink.WaitQuiet(150ms, 500ms).find("LOJA TESTE"), std::string::npos) << c.para;
    EXPECT_EQ(imprime(xml, "TM-T20"), "Erro ao processar impressão do DANFE da NFCe no Formato A4:" + c.mensagem);
  }
  EXPECT_EQ(cups.Trabalhos().size(), 1u);
}

// A note that is neither plain XML nor Base64 is the operation's answer, on the receipt printer
// and on A4, never a SOAP fault.
TEST(ImpressoraNaoFiscal, ANoteThatIsNoBase64IsAnAnswerNeverAFault) {
  ServicoImpressora s;
  test::TcpSink sink;
  s.Inicializa("miEpson", sink.Porta());
  for (const std::string operacao : {"imprimeDANFENFCe", "imprimeDANFENM"})
    for (const std::string impressora : {"", "TM-T20"}) {
      SCOPED_TRACE(operacao + " \"" + impressora + "\"");
      Parametros ps = ParametrosA4(operacao, "<NFe><mod>00</mod></NFe>");
      ps[3].second = impressora;
      const std::string raw = s.Soap(operacao, ps);
      EXPECT_EQ(raw.find("Fault"), std::string::npos) << raw;
      EXPECT_EQ(s.Ret(operacao, ps), ErroImpressora(operacao, "Texto Base64 inválido"));
    }
}

// A note printed for the POS that holds groups the reader does not read prints, and the log
// names each of them: they are on no DANFE and in no note written from it.
TEST(ImpressoraNaoFiscal, APrintedNoteLogsWhatItsLoadDidNotRead) {
  ServicoImpressora s;
  test::TcpSink sink;
  s.Inicializa("miEpson", sink.Porta());
  std::string nota = FixtureNota("nfce_assinada.xml");
  nota.insert(nota.find("</imposto>"), "<IBSCBS><CST>000</CST></IBSCBS>");
  nota.insert(nota.find("</ide>"), "<gCompraGov><tpEnteGov>1</tpEnteGov></gCompraGov>");
  EXPECT_EQ(s.Ret("imprimeDANFENFCe", {{"pXMLSefaz", nota}, {"pTroco", "-1"}}), "OK");
  EXPECT_NE(sink.WaitQuiet().find("LOJA TESTE"), std::string::npos);
  const std::string log = s.Logs();
  for (const std::string elemento : {"NFe/infNFe/ide/gCompraGov", "NFe/infNFe/det/imposto/IBSCBS"})
    EXPECT_NE(log.find("TWSNFe.imprimeDANFE - Elemento não lido: " + elemento), std::string::npos)
        << elemento << "\n" << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
}

TEST(ImpressoraNaoFiscalApi, TheJsonApiThroughExecuta) {
  ServicoImpressora s;
  test::TcpSink sink;
  const std::string inicia = R"({"PORTA":")" + sink.Porta() + R"(","VELOCIDADE":9600,"TOKEN":"CSC-SEGREDO-42",)" +
                             R"("TOKENID":"000001","MODELO":)";
  struct Caso {
    std::string comando, corpo, resposta;
  };
  const Caso casos[] = {
      {"getAtivo", "{}", "DESATIVO"},
      {"InicializaImpressoraNaoFiscal", inicia + R"("bEmAtEcH"})", "OK"},
      {"InicializaImpressoraNaoFiscal", inicia + R"("Foo"})",
       "Erro ao inicializar Impressora: Modelo de impressora não tratado:Foo"},
      {"getAtivo", "{}", "DESATIVO"},
      {"Ativar", "{}", "OK"},
      {"ImprimirCupomDeDesconto", R"({"Parametros":{"Id":1,"Dados":[]},"Assinatura":""})",
       "Nenhum Cupom informado para impressão."},
      {"ImprimirCupomDeDesconto", "{}", "Erro ao imprimir cupom de desconto: Parâmetros não informados."},
      {"imprimeTextoNaoFiscal", R"({"a":1})", "OK"},
      {"SetvTroco", R"({"VALOR":2.5})", "OK"},
      {"Desativar", "{}", "OK"},
  };
  for (const Caso& c : casos) {
    const std::string json = s.Api(c.comando, c.corpo);
    EXPECT_EQ(json, R"({"result":")" + c.resposta + R"("})") << c.comando << " " << c.corpo;
  }
  // The refused model left the Bematech facade in place, with one line between receipts.
  EXPECT_EQ(s.Ret("getMarcaImpressora"), "miBematech");
  EXPECT_EQ(s.Ret("getLinhasEntreCupons"), "1");
  EXPECT_EQ(s.Ret("getAlturaCodigoBarras"), "100");
  EXPECT_EQ(s.Ret("getTributosSeparadamente"), "true");
  EXPECT_EQ(s.Ret("getvTroco"), "2.5");
  EXPECT_EQ(sink.WaitQuiet(150ms, 500ms), "");
  EXPECT_NE(s.Api("Desconhecido", "{}").find("Método não encontrado"), std::string::npos);
  EXPECT_EQ(s.Logs().find("CSC-SEGREDO-42"), std::string::npos);
}

// The API's initialisation answers "OK" only with its settings made, also while the printer
// is switched off: they are set on the facade, not through operations that open the port.
TEST(ImpressoraNaoFiscalApi, TheJsonApiInitialisationKeepsItsSettingsWhileThePrinterIsOff) {
  ServicoImpressora s;
  const int porta = test::FreePort();
  const std::string json = s.Api("InicializaImpressoraNaoFiscal", R"({"PORTA":"TCP:127.0.0.1:)" +
                                                                      std::to_string(porta) +
                                                                      R"(","MODELO":"Bematech"})");
  EXPECT_EQ(json, R"({"result":"OK"})");
  test::TcpSink ligada(porta);
  EXPECT_EQ(s.Ret("getLinhasEntreCupons"), "1");
  EXPECT_EQ(s.Ret("getAlturaCodigoBarras"), "100");
  EXPECT_EQ(s.Ret("getSistema"), "");
}

// A list of n discount coupons, numbered from 1.
std::string Cupons(int n) {
  std::string json = "[";
  for (int i = 1; i <= n; ++i)
    json += (i > 1 ? "," : "") + std::string(R"({"Numero":"CUPOM)") + std::to_string(i) + R"(","TipoDeCodigoImpresso":"B"})";
  return json + "]";
}

size_t CuponsImpressos(const std::string& bytes) {
  size_t n = 0;
  for (size_t p = bytes.find("Cupom de Desconto"); p != std::string::npos; p = bytes.find("Cupom de Desconto", p + 1)) ++n;
  return n;
}

// A discount-coupon job (half a second a coupon) leaves the service answering its state and
// settings, refuses a list no sale gives before printing anything, and a stop of the service
// ends it between two coupons, answered and logged, with the service ending normally.
TEST(ImpressoraNaoFiscalApi, ACouponJobHoldsNeitherTheServiceNorItsStop) {
  ServicoImpressora s;
  test::TcpSink sink;
  s.Inicializa("miEpson", sink.Porta());

  EXPECT_EQ(s.Ret("ImprimirCupomDeDesconto", {{"pJSONCupons", Cupons(101)}}),
            "ERRO [Imprime cupom de desconto:\r\nUma impressão leva no máximo 100 cupons de desconto; foram enviados "
            "101.");
  EXPECT_EQ(sink.WaitQuiet(150ms, 500ms), "");
  EXPECT_EQ(s.Ret("getAtivo"), "false");

  std::atomic<bool> terminou{false};
  std::string resposta;
  std::thread trabalho([&] {
    resposta = s.Ret("ImprimirCupomDeDesconto", {{"pJSONCupons", Cupons(100)}});
    terminou = true;
  });
  // Hang guard: the first coupon reaches the printer.
  test::WaitUntil([&] { return CuponsImpressos(sink.Bytes()) > 0; }, 30s);
  ASSERT_GT(CuponsImpressos(sink.Bytes()), 0u);
  // During the job: the state, a setting that opens and closes the printer, and the state
  // again, which the setting left open for the job.
  EXPECT_EQ(s.Ret("getAtivo"), "true");
  EXPECT_EQ(s.Ret("getNumCopias"), "1");
  EXPECT_EQ(s.Ret("getAtivo"), "true");
  EXPECT_FALSE(terminou);

  s.child->Signal(SIGTERM);
  EXPECT_EQ(s.child->Wait(60s), 0);  // hang guard; a stop held past its bound ends with 1
  trabalho.join();
  // The stop lands between two coupons or inside one; a coupon it cut short may have reached the
  // wire in part, and is not counted as printed.
  const size_t noFio = CuponsImpressos(sink.Bytes());
  const std::string prefixo = "ERRO [Imprime cupom de desconto:\r\nImpressão interrompida: o serviço está parando; ";
  ASSERT_EQ(resposta.rfind(prefixo, 0), 0u) << resposta;
  const size_t impressos = std::stoul(resposta.substr(prefixo.size()));
  EXPECT_EQ(resposta, prefixo + std::to_string(impressos) + " de 100 cupons impressos.");
  EXPECT_LT(impressos, 100u);
  EXPECT_TRUE(noFio == impressos || noFio == impressos + 1) << noFio << " coupons on the wire, " << impressos
                                                            << " told printed";
  EXPECT_NE(s.Logs().find("impressão abandonada após o cupom " + std::to_string(impressos) + " de 100"),
            std::string::npos);
}

TEST(ImpressoraNaoFiscalApi, ZeepAndGsoapBuildClientsFromTheWsdl) {
  ServicoImpressora s;
  test::TempDir dir;
  const std::string wsdlUrl = s.Url("/wsdl/IImpressoraNaoFiscal");
  const std::string corpo = R"PY(port_type = list(client.wsdl.port_types.values())[0]
print(" ".join(port_type.operations))
client.get_type("{urn:VXUEnumeradores}TEnumModeloImpressora")
# zeep keeps no facets: the values are read from the schema it loaded.
from lxml import etree
wsdl = etree.fromstring(client.transport.load(sys.argv[1]))
xs = {"xs": "http://www.w3.org/2001/XMLSchema"}
print(" ".join(wsdl.xpath("//xs:simpleType[@name='TEnumModeloImpressora']//xs:enumeration/@value", namespaces=xs)))
s = client.bind("IImpressoraNaoFiscalservice", "IImpressoraNaoFiscalPort")
print(repr(s.imprimeTextoNaoFiscal("Oi")))
print(s.getMarcaImpressora())
)PY";
  auto r = devices::testing::RodaClienteZeep(dir, corpo, {wsdlUrl});
  ASSERT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  std::ifstream tsv(VX_SOURCE_DIR + "/tools/gen/impressora_service/operacoes.tsv");
  std::string linha, operacoes;
  std::getline(tsv, linha);
  while (std::getline(tsv, linha)) {
    if (linha.empty()) continue;
    const size_t a = linha.find('\t') + 1;
    operacoes += (operacoes.empty() ? "" : " ") + linha.substr(a, linha.find('\t', a) - a);
  }
  std::istringstream saida(r.Out);
  std::string ops, modelos, texto, marca;
  std::getline(saida, ops);
  std::getline(saida, modelos);
  std::getline(saida, texto);
  std::getline(saida, marca);
  EXPECT_EQ(ops, operacoes);
  EXPECT_EQ(modelos,
            "miNenhuma miDaruma miEpson miBematech miSweda miEscVox miDiebold miEpsonP2 miCustomPos miPosStar "
            "miZJiang miGPrinter miDatecs miEscSunmi miExterno");
  EXPECT_EQ(texto, "'ERRO [WS ImpressoraNaoFiscal imprimeTextoNaoFiscal]:\\r\\nImpressora não inicializada'");
  EXPECT_EQ(marca, "miNenhuma");

  auto wsdl = test::Run({"curl", "-s", "-S", "--max-time", test::SegundosEscalados(10), wsdlUrl}, 20s);
  ASSERT_EQ(wsdl.ExitCode, 0) << wsdl.Err;
  test::TempDir gsoap;
  test::ExpectGsoapAccepts(wsdl.Out, gsoap);
}

// The three SAT extracts and the event, read by the running service and printed on the sink.
// AbrirGaveta sends each model's drawer command (the drawer times at their defaults: 50 on,
// 200 off).
TEST(ImpressoraNaoFiscalGaveta, TheDrawerOpensOnEveryModel) {
  ServicoImpressora s;
  test::TcpSink sink;
  const std::string epson = "1B 70 00 32 C8 ";
  const std::pair<const char*, std::string> modelos[] = {
      {"miEpson", epson},           {"miSweda", epson},         {"miDiebold", epson},
      {"miCustomPos", epson},       {"miZJiang", epson},        {"miGPrinter", epson},
      {"miDatecs", epson},          {"miEscSunmi", epson},      {"miBematech", "1B 76 C8 "},
      {"miEscVox", "1B 76 6E C8 "}, {"miPosStar", "10 14 01 00 06 "},
  };
  for (const auto& [modelo, gaveta] : modelos) {
    s.Inicializa(modelo, sink.Porta());
    sink.Clear();
    EXPECT_NE(s.Soap("AbrirGaveta").find("AbrirGavetaResponse"), std::string::npos) << modelo;
    const std::string enviado = HexImpressora(sink.WaitQuiet());
    EXPECT_NE(enviado.find(gaveta), std::string::npos) << modelo << ": " << enviado;
    // The drawer's tags in a printed text.
    for (const char* tag : {"[/abre_gaveta]", "[abre_gaveta]1[/abre_gaveta]"}) {
      sink.Clear();
      EXPECT_EQ(s.Ret("imprimeTextoNaoFiscal", {{"pTexto", std::string("x") + tag}}), "OK") << modelo << tag;
      const std::string texto = HexImpressora(sink.WaitQuiet());
      EXPECT_NE(texto.find(gaveta), std::string::npos) << modelo << tag << ": " << texto;
    }
    // The same on a serial port.
    test::ScriptedPtyDevice serial(std::map<std::string, std::string>{});
    s.Inicializa(modelo, serial.slave());
    EXPECT_NE(s.Soap("AbrirGaveta").find("AbrirGavetaResponse"), std::string::npos) << modelo;
    const std::string serialHex = HexImpressora(serial.Received());
    EXPECT_NE(serialHex.find(gaveta), std::string::npos) << modelo << " serial: " << serialHex;
    // Chosen after the initialisation.
    s.Inicializa("miEpson", sink.Porta());
    s.Soap("SetMarcaImpressora", {{"Value", modelo}});
    sink.Clear();
    s.Soap("AbrirGaveta");
    const std::string depois = HexImpressora(sink.WaitQuiet());
    EXPECT_NE(depois.find(gaveta), std::string::npos) << modelo << " set: " << depois;
    // Through the JSON API, which names the model without its prefix.
    const std::string nome = std::string(modelo) == "miEscSunmi" ? "Sunmi" : std::string(modelo).substr(2);
    EXPECT_EQ(s.Api("InicializaImpressoraNaoFiscal", R"({"MODELO":")" + nome + R"(","PORTA":")" + sink.Porta() +
                                                         R"(","VELOCIDADE":9600})"),
              R"({"result":"OK"})") << nome;
    sink.Clear();
    EXPECT_EQ(s.Api("AbrirGaveta", "{}"), R"({"result":"OK"})");
    const std::string api = HexImpressora(sink.WaitQuiet());
    EXPECT_NE(api.find(gaveta), std::string::npos) << modelo << " api: " << api;
  }
}

TEST(ImpressoraNaoFiscalPaginas, SatExtractsAndEventsReachThePrinter) {
  ServicoImpressora s;
  test::TcpSink sink;
  s.Inicializa("miEpson", sink.Porta());
  printing::teste::CFeXml cfe;
  cfe.ide.replace(cfe.ide.find("<tpAmb>2"), 8, "<tpAmb>1");  // production: the extract carries its number
  cfe.itens = printing::teste::DetCFe("1", "<cProd>P1</cProd><xProd>ARROZ TIPO 1</xProd><qCom>2.0000</qCom>"
                                           "<uCom>UN</uCom><vUnCom>2.50</vUnCom><vProd>5.00</vProd>");
  const std::string venda = cfe.Texto();
  const std::string cancelamento = printing::teste::CFeCancXml();
  auto imprime = [&](const std::string& op, const Parametros& ps) {
    sink.Clear();
    const std::string r = s.Ret(op, ps);
    return std::make_pair(r, r == "OK" ? sink.WaitQuiet() : sink.Bytes());
  };
  const auto extrato = imprime("ImprimirExtratoCFeSAT", {{"pXMLVen", venda}, {"pImpressora", ""}});
  ASSERT_EQ(extrato.first, "OK");
  for (const char* parte : {"EXTRATO No. ", "000777", "ARROZ TIPO 1", "TOTAL R$", "900.001.234"})
    EXPECT_NE(extrato.second.find(parte), std::string::npos) << parte << "\n" << extrato.second;
  // Base64 and a printer name change nothing of what is printed.
  const auto base64 = imprime("ImprimirExtratoCFeSAT", {{"pXMLVen", core::EncodeBase64(venda)}, {"pImpressora", "X"}});
  EXPECT_EQ(base64.first, "OK");
  EXPECT_EQ(HexImpressora(base64.second), HexImpressora(extrato.second));
  const auto resumido = imprime("ImprimirExtratoResumidoCFeSAT", {{"pXMLVen", venda}, {"pImpressora", ""}});
  EXPECT_EQ(resumido.first, "OK");
  EXPECT_NE(resumido.second.find("000777"), std::string::npos) << resumido.second;
  EXPECT_EQ(resumido.second.find("ARROZ TIPO 1"), std::string::npos) << resumido.second;
  const auto cancelado = imprime("ImprimirExtratoCancelamento",
                                 {{"pXMLCanc", core::EncodeBase64(cancelamento)}, {"pXMLVen", venda}});
  EXPECT_EQ(cancelado.first, "OK");
  for (const char* parte : {"CANCELAMENTO", "000778"})
    EXPECT_NE(cancelado.second.find(parte), std::string::npos) << parte << "\n" << cancelado.second;
  // A failed extract leaves the printer closed.
  s.Ret("Desativar");
  for (const char* ruim : {"<CFe/>", "<CFe><infCFe><ide><dEmi>x</dEmi></ide></infCFe></CFe>"}) {
    EXPECT_NE(imprime("ImprimirExtratoCFeSAT", {{"pXMLVen", core::EncodeBase64(ruim)}}).first, "OK") << ruim;
    EXPECT_EQ(s.Ret("getAtivo"), "false") << ruim;
  }

  // The event: through SOAP, and through the API, which closes the printer after it.
  const std::string evento = FixtureNota("evento_cce.xml");
  const std::string nota = FixtureNota("nfce_assinada.xml");
  const auto soap = imprime("ImprimirEVENTO", {{"pXMLEvento", evento}, {"pXMLNota", nota}});
  EXPECT_EQ(soap.first, "OK");
  for (const char* parte : {"EVENTO", "110110", "Carta de Correcao"})
    EXPECT_NE(soap.second.find(parte), std::string::npos) << parte << "\n" << soap.second;
  EXPECT_EQ(s.Ret("getAtivo"), "true");  // a printed event leaves the printer open
  // An event that fails once the printer is open (the note's QR code needs the CSC) closes it.
  s.Soap("setToken", {{"Value", ""}});
  const std::string semCsc = s.Ret("ImprimirEVENTO", {{"pXMLEvento", evento}, {"pXMLNota", nota}});
  EXPECT_NE(semCsc.find("CSC"), std::string::npos) << semCsc;
  EXPECT_EQ(s.Ret("getAtivo"), "false");
  s.Soap("setToken", {{"Value", "CSC-SEGREDO-42"}});
  sink.Clear();
  const std::string corpo = R"({"XMLEVENTO":")" + core::EncodeBase64(evento) + R"(","XMLNOTA":")" +
                            core::EncodeBase64(nota) + R"("})";
  EXPECT_EQ(s.Api("imprimeEvento", corpo), R"({"result":"OK"})");
  EXPECT_EQ(HexImpressora(sink.WaitQuiet()), HexImpressora(soap.second));
  EXPECT_EQ(s.Api("getAtivo", "{}"), R"({"result":"DESATIVO"})");

  // The API's extracts; the printer switched off.
  sink.Clear();
  EXPECT_EQ(s.Api("ImprimirExtratoResumidoCFeSAT", R"({"XMLVEN":")" + core::EncodeBase64(venda) + R"("})"),
            R"({"result":"OK"})");
  EXPECT_EQ(HexImpressora(sink.WaitQuiet()), HexImpressora(resumido.second));
  sink.Clear();
  EXPECT_EQ(s.Api("ImprimirExtratoCancelamento", R"({"XMLVEN":")" + core::EncodeBase64(venda) +
                                                     R"(","XMLCAN":")" + core::EncodeBase64(cancelamento) + R"("})"),
            R"({"result":"OK"})");
  EXPECT_EQ(HexImpressora(sink.WaitQuiet()), HexImpressora(cancelado.second));
  s.Inicializa("miEpson", PortaDesligada());
  EXPECT_EQ(s.Api("imprimeEvento", corpo), R"({"result":"Erro: Impressora não responde."})");
  const std::string desligada = s.Ret("ImprimirExtratoCFeSAT", {{"pXMLVen", venda}});
  EXPECT_NE(desligada, "OK");
  EXPECT_NE(desligada.find("ImprimirExtratoCFeSAT"), std::string::npos) << desligada;
  EXPECT_EQ(s.Ret("getAtivo"), "false");
}

// Every money and quantity value the SAT extract prints is one the sale holds: an item's qCom,
// vUnCom and vProd, the total's vCFe and vProd, a payment's vMP. Left out, empty or blank, the
// extract and its summary are refused naming the element, as the DANFE refuses one, and nothing
// reaches the printer.
TEST(ImpressoraNaoFiscalPaginas, ASatExtractPrintsNoValueTheSaleDoesNotHold) {
  ServicoImpressora s;
  test::TcpSink sink;
  s.Inicializa("miEpson", sink.Porta());
  printing::teste::CFeXml cfe;
  cfe.itens = printing::teste::DetCFe("1", "<cProd>P1</cProd><xProd>ARROZ TIPO 1</xProd><qCom>2.0000</qCom>"
                                           "<uCom>UN</uCom><vUnCom>2.50</vUnCom><vProd>5.00</vProd>");
  cfe.total = "<ICMSTot><vICMS>0.00</vICMS><vProd>5.00</vProd><vDesc>0.00</vDesc></ICMSTot><vCFe>5.00</vCFe>";
  const std::string venda = cfe.Texto();
  struct Elemento {
    std::string nome;
    int vez;  // which of the elements of that name, from 0
  };
  const Elemento elementos[] = {{"qCom", 0}, {"vUnCom", 0}, {"vProd", 0}, {"vProd", 1}, {"vCFe", 0}, {"vMP", 0}};
  for (const std::string& op : {std::string("ImprimirExtratoCFeSAT"), std::string("ImprimirExtratoResumidoCFeSAT")}) {
    for (const Elemento& e : elementos) {
      const std::string abre = "<" + e.nome + ">", fecha = "</" + e.nome + ">";
      size_t inicio = venda.find(abre);
      for (int i = 0; i < e.vez; ++i) inicio = venda.find(abre, inicio + 1);
      ASSERT_NE(inicio, std::string::npos) << e.nome;
      const size_t fim = venda.find(fecha, inicio) + fecha.size();
      for (const std::string& forma : {std::string(), abre + fecha, "<" + e.nome + "/>", abre + " \t " + fecha}) {
        SCOPED_TRACE(op + " " + e.nome + "#" + std::to_string(e.vez) + " as \"" + forma + "\"");
        const std::string xml = venda.substr(0, inicio) + forma + venda.substr(fim);
        EXPECT_EQ(s.Ret(op, {{"pXMLVen", xml}, {"pImpressora", ""}}),
                  "[Erro " + op + "]: Valor inválido no elemento <" + e.nome + ">: ");
      }
    }
  }
  // The cancellation's extract: its own total, and the sale's values it loads.
  const std::string cancelamento = printing::teste::CFeCancXml();
  const std::string semTotal = test::RegexTroca(cancelamento, "<vCFe>[^<]*</vCFe>", "<vCFe> </vCFe>");
  const std::string vendaSemPagamento = test::RegexTroca(venda, "<vMP>[^<]*</vMP>", "");
  const struct {
    std::string cancelamento, venda, elemento;
  } cancelamentos[] = {{semTotal, venda, "vCFe"}, {cancelamento, vendaSemPagamento, "vMP"}};
  for (const auto& c : cancelamentos)
    EXPECT_EQ(s.Ret("ImprimirExtratoCancelamento", {{"pXMLCanc", core::EncodeBase64(c.cancelamento)}, {"pXMLVen", c.venda}}),
              "[Erro ImprimirExtratoCancelamento]: Valor inválido no elemento <" + c.elemento + ">: ");
  EXPECT_EQ(HexImpressora(sink.Bytes()), "");
  // The same sale whole prints.
  EXPECT_EQ(s.Ret("ImprimirExtratoCFeSAT", {{"pXMLVen", venda}, {"pImpressora", ""}}), "OK");
  const std::string impresso = sink.WaitQuiet();
  for (const char* parte : {"2,50", "5,00", "ARROZ TIPO 1"})
    EXPECT_NE(impresso.find(parte), std::string::npos) << parte << "\n" << impresso;
}

// The manual note prints through the report engine to a spooler printer, without a receipt
// printer and before any initialisation; any other model is ignored.
// What the A4 pages say, printed as the POS prints them: a homologation NFC-e carries the
// homologation mark; a manual note issued normally says nothing of contingency nor of a
// query address it has not; an NFC-e issued off line shows its authority message without
// tags and leaves out the protocol line it has no value for.
TEST(ImpressoraNaoFiscalPaginas, TheA4PagesSayWhatTheNoteIs) {
  ServicoComRelatorios r;
  ServicoImpressora& s = r.s;
  test::CupsFalso& cups = r.cups;
  const std::string nfce = NFCeComQRCode(), offline = NFCeOffLine();
  std::string manual = FixtureNota("nfeproc_4.00.xml");
  manual.replace(manual.find("<mod>55</mod>"), 13, "<mod>00</mod>");

  struct Caso {
    std::string operacao, xml;
    std::vector<std::string> presentes, ausentes;
  };
  const Caso casos[] = {
      {"imprimeDANFENFCe", nfce, {"EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"}, {"CONTINGÊNCIA"}},
      {"imprimeDANFENM", manual, {"SEM VALOR FISCAL", "PROTOCOLO DE AUTORIZAÇÃO DE USO: 135240000012345"},
       {"CONTINGÊNCIA", "Consulte pela Chave de Acesso em"}},
      {"imprimeDANFENFCe", offline,
       {"EMITIDA EM CONTINGÊNCIA Pendente de autorização", "EMITIDA EM CONTINGÊNCIA Pendente de Autorização"},
       {"<b>", "PROTOCOLO DE AUTORIZAÇÃO"}},
  };
  test::TempDir pdfs;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.operacao + " " + std::to_string(&c - casos));
    Parametros ps{{"pXMLSefaz", c.xml}, {"pTextoRodape", ""}, {"pTroco", "-1"}, {"pImpressora", "TM-T20"}};
    if (c.operacao == "imprimeDANFENM") ps.push_back({"pVemDeImpressaoDaGuarda", "false"});
    ASSERT_EQ(s.Ret(c.operacao, ps), "OK");
    // The fake print server notes a job as its exchange ends, which a busy machine may
    // schedule after the service's answer: hang guard only.
    const size_t esperados = static_cast<size_t>(&c - casos + 1);
    test::WaitUntil([&] { return cups.Trabalhos().size() >= esperados; }, 30s);
    const auto trabalhos = cups.Trabalhos();
    ASSERT_EQ(trabalhos.size(), esperados);
    const std::string pdf = pdfs / "pagina.pdf";
    test::WriteFile(pdf, trabalhos.back().Documento);
    const auto lido = test::Run({"pdftotext", pdf, "-"});
    ASSERT_EQ(lido.ExitCode, 0) << lido.Err;
    std::string texto;  // words joined by single blanks
    for (const char ch : lido.Out) {
      const bool branco = static_cast<unsigned char>(ch) <= ' ';
      if (!branco) texto += ch;
      else if (!texto.empty() && texto.back() != ' ') texto += ' ';
    }
    for (const auto& p : c.presentes) EXPECT_NE(texto.find(p), std::string::npos) << p << "\n" << texto;
    for (const auto& a : c.ausentes) EXPECT_EQ(texto.find(a), std::string::npos) << a << "\n" << texto;
  }
}

// As printed for the POS: the receipt DANFE of a note not yet authorised keeps the copy's
// name on one line, and an A4 NFC-e whose items run over pages heads them on each page.
TEST(ImpressoraNaoFiscalPaginas, TheCopysNameAndTheItemsHeadingAsPrinted) {
  ServicoComRelatorios r;
  ServicoImpressora& s = r.s;
  test::CupsFalso& cups = r.cups;
  test::TcpSink& sink = r.sink;
  const std::string nfce = NFCeComQRCode(), offline = NFCeOffLine();
  ASSERT_EQ(s.Ret("imprimeDANFENFCe", {{"pXMLSefaz", offline}, {"pTroco", "-1"}}), "OK");
  const std::string recibo = sink.WaitQuiet();
  EXPECT_NE(recibo.find("Via Consumidor"), std::string::npos) << HexImpressora(recibo);

  const size_t ini = nfce.find("<det nItem=\"1\">"), fim = nfce.find("</det>", ini) + 6;
  const std::string item = nfce.substr(ini, fim - ini);
  std::string itens;
  for (int i = 1; i <= 120; ++i) {
    std::string det = item;
    det.replace(0, 15, "<det nItem=\"" + std::to_string(i) + "\">");
    itens += det;
  }
  std::string longa = nfce;
  longa.replace(ini, fim - ini, itens);
  ASSERT_EQ(s.Ret("imprimeDANFENFCe", {{"pXMLSefaz", longa}, {"pTroco", "-1"}, {"pImpressora", "TM-T20"}}), "OK");
  const auto trabalhos = cups.Trabalhos();
  ASSERT_EQ(trabalhos.size(), 1u);
  test::TempDir pdfs;
  const std::string pdf = pdfs / "longa.pdf";
  test::WriteFile(pdf, trabalhos.back().Documento);
  int paginasComItens = 0;
  for (int p = 1;; ++p) {
    const auto lido = test::Run({"pdftotext", "-layout", "-f", std::to_string(p), "-l", std::to_string(p), pdf, "-"});
    if (lido.ExitCode != 0) break;
    if (lido.Out.find("PRODUTO") == std::string::npos) continue;
    ++paginasComItens;
    EXPECT_TRUE(test::RegexBusca(lido.Out, "Código +Descrição +Qtde +UN +Vl. Unit. +Vl. Total").size() > 0)
        << p << "\n" << lido.Out;
  }
  EXPECT_GE(paginasComItens, 2);
}

TEST(ImpressoraNaoFiscalPaginas, TheManualNoteGoesThroughTheReportEngine) {
  ServicoComRelatorios r(false);
  ServicoImpressora& s = r.s;
  test::CupsFalso& cups = r.cups;
  std::string manual = FixtureNota("nfeproc_4.00.xml");
  manual.replace(manual.find("<mod>55</mod>"), 13, "<mod>00</mod>");
  auto nm = [&](const std::string& xml, const std::string& rodape, const std::string& troco,
                const std::string& impressora) {
    return s.Ret("imprimeDANFENM", {{"pXMLSefaz", xml}, {"pTextoRodape", rodape}, {"pTroco", troco},
                                    {"pImpressora", impressora}, {"pVemDeImpressaoDaGuarda", "false"}});
  };
  EXPECT_EQ(nm(manual, "", "-1", "TM-T20"), "OK");
  EXPECT_EQ(nm(core::EncodeBase64(manual), "", "-1", "TM-T20"), "OK");
  EXPECT_EQ(nm(FixtureNota("nfeproc_4.00.xml"), "", "-1", "TM-T20"), "");
  EXPECT_EQ(nm(FixtureNota("nfce_assinada.xml"), "", "-1", "TM-T20"), "");
  const std::string ausente = nm(manual, "", "-1", "Ausente");
  // An unknown printer falls back to the spooler's default, and there is none.
  EXPECT_EQ(ausente, "Erro ao processar impressão do DANFE da NM no Formato A4:Nenhuma impressora padrão instalada.");
  // A footer needs the receipt printer, which prints it after the report.
  EXPECT_EQ(nm(manual, "Volte sempre", "-1", "TM-T20"), ErroImpressora("imprimeDANFENM", kNaoInicializada));
  test::TcpSink sink;
  s.Inicializa("miEpson", sink.Porta());
  EXPECT_EQ(nm(manual, "[n]Volte sempre[/n]", "2.5", "TM-T20"), "OK");
  EXPECT_NE(sink.WaitQuiet().find("\x1b\x21\x08Volte sempre"), std::string::npos) << HexImpressora(sink.Bytes());
  EXPECT_EQ(s.Ret("getAtivo"), "false");
  EXPECT_EQ(s.Ret("getvTroco"), "2.5");
  // Through the API; then from the guard, which starts a fresh facade in text mode first.
  EXPECT_EQ(s.Api("imprimeDANFENM", R"({"XML":")" + core::EncodeBase64(manual) + R"(","IMPRESSORA":"TM-T20"})"),
            R"({"result":"OK"})");
  EXPECT_EQ(s.Ret("getToken"), "CSC-SEGREDO-42");
  EXPECT_EQ(s.Ret("imprimeDANFENM", {{"pXMLSefaz", manual}, {"pTextoRodape", ""}, {"pTroco", "-1"},
                                     {"pImpressora", "TM-T20"}, {"pVemDeImpressaoDaGuarda", "true"}}),
            "OK");
  EXPECT_EQ(s.Ret("getToken"), "");

  const auto trabalhos = cups.Trabalhos();
  ASSERT_EQ(trabalhos.size(), 5u);
  for (const auto& t : trabalhos) {
    EXPECT_EQ(t.Impressora, "TM-T20");
    EXPECT_EQ(t.Documento.rfind("%PDF-", 0), 0u) << t.Documento.substr(0, 16);
    EXPECT_NE(t.Documento.find("%%EOF"), std::string::npos);
  }
}

// The words of a job's PDF joined by single blanks, for one page or all; -1 past the last page.
std::string PalavrasDoPdf(const std::string& pdf, int pagina = 0) {
  std::vector<std::string> argv{"pdftotext"};
  if (pagina > 0) argv.insert(argv.end(), {"-f", std::to_string(pagina), "-l", std::to_string(pagina)});
  argv.insert(argv.end(), {pdf, "-"});
  const auto lido = test::Run(argv);
  if (lido.ExitCode != 0) return "-1";
  std::string texto;
  for (const char ch : lido.Out) {
    const bool branco = static_cast<unsigned char>(ch) <= ' ';
    if (!branco) texto += ch;
    else if (!texto.empty() && texto.back() != ' ') texto += ' ';
  }
  return texto;
}

// The lines of a job's PDF as laid out (pdftotext -layout), each with its runs of blanks made
// one blank, so that a label and the amount beside it read "Valor a pagar R$ 10,00".
std::vector<std::string> LinhasDoPdf(const std::string& pdf) {
  const auto lido = test::Run({"pdftotext", "-layout", pdf, "-"});
  EXPECT_EQ(lido.ExitCode, 0) << lido.Err;
  std::vector<std::string> linhas;
  std::string linha;
  for (const char ch : lido.Out + "\n") {
    if (ch == '\n' || ch == '\f') {
      while (!linha.empty() && linha.back() == ' ') linha.pop_back();
      if (!linha.empty()) linhas.push_back(linha);
      linha.clear();
    } else if (static_cast<unsigned char>(ch) <= ' ') {
      if (!linha.empty() && linha.back() != ' ') linha += ' ';
    } else {
      linha += ch;
    }
  }
  return linhas;
}

std::string JuntaLinhas(const std::vector<std::string>& linhas) {
  std::string r;
  for (const auto& l : linhas) r += l + "\n";
  return r;
}

// An NFC-e as the authority answered it: in its nfeProc with the protocol's status.
std::string NFCeProcessada(const std::string& cStat) {
  const std::string nota = NFCeComQRCode();
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">" +
         nota.substr(nota.find("<NFe")) +
         "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP</verAplic><chNFe>"
         "35240112345678000195650010000001231000001234</chNFe><dhRecbto>2024-01-15T10:30:00-03:00</dhRecbto>"
         "<nProt>135240000054321</nProt><digVal>MTIz</digVal><cStat>" + cStat +
         "</cStat><xMotivo>Situacao</xMotivo></infProt></protNFe></nfeProc>";
}

// The note with its one item repeated n times.
std::string ComItens(const std::string& nota, int n) {
  const size_t ini = nota.find("<det nItem=\"1\">"), fim = nota.find("</det>", ini) + 6;
  const std::string item = nota.substr(ini, fim - ini);
  std::string itens;
  for (int i = 1; i <= n; ++i) {
    std::string det = item;
    det.replace(0, 15, "<det nItem=\"" + std::to_string(i) + "\">");
    itens += det;
  }
  std::string longa = nota;
  return longa.replace(ini, fim - ini, itens);
}

// A call made while an A4 print waits on its print server answers well within this; behind the
// print it would wait the rest of the server's 15 s. A busy machine stretches an answer made
// at once past a second.
constexpr auto kSemEsperarOA4 = 5s;

// A print server that accepts and never answers, or one that refuses: an A4 print fails
// within the bound naming that cause, and meanwhile the settings and the receipt printer
// answer at once.
TEST(ImpressoraNaoFiscalServidor, ASilentOrRefusingPrintServerHoldsNothingAndIsNamed) {
  using Relogio = std::chrono::steady_clock;
  for (const bool silencioso : {true, false}) {
    SCOPED_TRACE(silencioso ? "silent" : "refusing");
    test::TcpSink mudo;  // accepts, reads, never answers
    const test::PortaRecusada recusa;
    const int porta = silencioso ? mudo.Port() : recusa.Porta();
    test::TempDir casa;
    test::ScopedEnv servidor{"CUPS_SERVER", "127.0.0.1:" + std::to_string(porta)};
    test::ScopedEnv home{"HOME", casa.Path()};
    ServicoImpressora s;
    test::TcpSink bobina;
    s.Inicializa("miEpson", bobina.Porta());
    ASSERT_EQ(s.Ret("setSistema", {{"Value", "CAIXA 7"}}).find("ERRO"), std::string::npos);
    const auto inicio = Relogio::now();
    std::atomic<bool> terminou{false};
    std::string resposta;
    std::thread a4([&] {
      resposta = s.Ret("imprimeDANFENFCe",
                       {{"pXMLSefaz", NFCeComQRCode()}, {"pTroco", "-1"}, {"pImpressora", "TM-T20"}});
      terminou = true;
    });
    if (silencioso) {
      std::this_thread::sleep_for(700ms);
      EXPECT_FALSE(terminou);
      auto t = Relogio::now();
      EXPECT_EQ(s.Ret("getSistema"), "CAIXA 7");
      EXPECT_LT(Relogio::now() - t, kSemEsperarOA4);
      t = Relogio::now();
      EXPECT_EQ(s.Ret("imprimeTextoNaoFiscal", {{"pTexto", "Volte sempre"}}), "OK");
      EXPECT_LT(Relogio::now() - t, kSemEsperarOA4);
      EXPECT_NE(bobina.WaitQuiet().find("Volte sempre"), std::string::npos);
      EXPECT_FALSE(terminou);
    }
    a4.join();
    const auto levou = Relogio::now() - inicio;
    const std::string causa = silencioso ? "servidor de impressão não respondeu em 5 s"
                                         : "conexão recusada por 127.0.0.1:" + std::to_string(porta);
    EXPECT_EQ(resposta, "Erro ao processar impressão do DANFE da NFCe no Formato A4:" + causa);
    // The service's own 5 s bound is fixed; the rendering around it is the machine's (a second
    // plain, a few sanitized on a busy machine). Waiting out the server's exchange would take 15 s.
    EXPECT_LT(levou, silencioso ? 5s + test::Escalado(6s) : test::Escalado(3s));
  }
}

std::string NotaManual(int itens = 1) {
  std::string manual = ComItens(FixtureNota("nfeproc_4.00.xml"), itens);
  return manual.replace(manual.find("<mod>55</mod>"), 13, "<mod>00</mod>");
}

std::string PrefixoA4(const std::string& operacao) {
  return operacao == "imprimeDANFENM" ? "Erro ao processar impressão do DANFE da NM no Formato A4:"
                                      : "Erro ao processar impressão do DANFE da NFCe no Formato A4:";
}

// A print server that closes while it takes the document, or before reading it, or that answers
// bytes that are no IPP: the A4 print answers that failure, naming it, and logs it; nothing
// printed is ever "OK".
TEST(ImpressoraNaoFiscalServidor, APrintServerThatDropsTheDocumentIsNamedNeverOk) {
  using Cups = test::CupsFalso;
  ServicoComRelatorios r;
  ServicoImpressora& s = r.s;
  const std::pair<std::string, std::string> notas[] = {{"imprimeDANFENFCe", ComItens(NFCeComQRCode(), 600)},
                                                       {"imprimeDANFENM", NotaManual(1000)}};
  for (const auto& [operacao, xml] : notas) {
    ASSERT_EQ(s.Ret(operacao, ParametrosA4(operacao, xml)), "OK") << operacao;
    ASSERT_GT(r.cups.Trabalhos().back().Documento.size(), 52u * 1024) << "the document must outgrow 48 kB";
  }
  struct Caso {
    Cups::Modo modo;
    int operacao;
    size_t bytes;
    std::string causa;  // a pattern
  };
  const std::string fechou = "servidor de impressão 127\\.0\\.0\\.1:[0-9]+ fechou a conexão (durante o envio|sem responder)";
  const Caso casos[] = {
      {Cups::Modo::FechaAposBytes, Cups::kComDocumento, 48 * 1024, fechou},
      {Cups::Modo::FechaAntesDoDocumento, Cups::kComDocumento, 0, fechou},
      {Cups::Modo::Aleatorio, Cups::kComDocumento, 64, "resposta ilegível do servidor de impressão 127\\.0\\.0\\.1:[0-9]+: .+"},
      {Cups::Modo::Aleatorio, 0, 64, "resposta ilegível do servidor de impressão 127\\.0\\.0\\.1:[0-9]+: .+"},
  };
  const size_t impressos = r.cups.Trabalhos().size();
  for (const Caso& c : casos) {
    r.cups.Falha(c.modo, c.operacao, c.bytes);
    for (const auto& [operacao, xml] : notas) {
      SCOPED_TRACE(operacao + " " + std::to_string(&c - casos));
      const std::string resposta = s.Ret(operacao, ParametrosA4(operacao, xml));
      if (resposta.rfind(PrefixoA4(operacao), 0) != 0) {
        ADD_FAILURE() << resposta;
        continue;
      }
      const std::string causa = resposta.substr(PrefixoA4(operacao).size());
      EXPECT_FALSE(test::RegexBusca(causa, "^(Erro ao imprimir em \"TM-T20\": )?" + c.causa + "$").empty()) << causa;
      EXPECT_EQ(causa.find("No such file"), std::string::npos) << causa;
      EXPECT_NE(s.Logs().find(causa), std::string::npos) << causa;
    }
  }
  EXPECT_EQ(r.cups.Trabalhos().size(), impressos);
  r.cups.Falha(Cups::Modo::Normal);
  EXPECT_EQ(s.Ret("imprimeDANFENFCe", ParametrosA4("imprimeDANFENFCe", NFCeComQRCode())), "OK");
  EXPECT_EQ(r.cups.Trabalhos().size(), impressos + 1);
}

// The settings file's bound on a job the print server keeps unfinished, made short for the tests.
const std::string kEsperaCurta = "[Impressao]\nEsperaConclusaoTrabalho=1\n";

// A print server that takes the document and answers successful-ok, but says it aborted or
// canceled the job (or did so at its creation): nothing came out, so the A4 print answers the
// server's state and reason, logs them, and the job is not printed. A job the server keeps
// pending, processing or stopped past the wait is answered as such and withdrawn.
TEST(ImpressoraNaoFiscalServidor, AJobThePrintServerAbortsOrCancelsIsNamedNeverOk) {
  using Cups = test::CupsFalso;
  ServicoComRelatorios r(true, kEsperaCurta);
  ServicoImpressora& s = r.s;
  const std::pair<std::string, std::string> notas[] = {{"imprimeDANFENFCe", NFCeComQRCode()},
                                                       {"imprimeDANFENM", NotaManual()}};
  struct Caso {
    int estado;
    const char* nome;
    const char* motivo;
    int operacao;
  };
  const Caso casos[] = {
      {8, "aborted", "job-canceled-by-system", Cups::kComDocumento},
      {7, "canceled", "job-canceled-by-user", Cups::kComDocumento},
      {8, "aborted", "document-format-error", Cups::kComDocumento},
      {8, "aborted", "job-aborted-by-system", Cups::kCreateJob},
      {7, "canceled", "job-canceled-by-operator", Cups::kCreateJob},
  };
  const size_t impressos = r.cups.Trabalhos().size();
  for (const Caso& c : casos) {
    r.cups.EstadoDoTrabalho(c.estado, c.motivo, c.operacao);
    for (const auto& [operacao, xml] : notas) {
      SCOPED_TRACE(operacao + " " + std::to_string(c.estado) + " " + c.motivo);
      const std::string resposta = s.Ret(operacao, ParametrosA4(operacao, xml));
      const std::string causa = "o trabalho [0-9]+ no servidor de impressão 127\\.0\\.0\\.1:" +
                                std::to_string(r.cups.Porta()) + " não foi impresso: job-state " +
                                std::to_string(c.estado) + " \\(" + c.nome + "\\), job-state-reasons " + c.motivo;
      const std::string prefixo = PrefixoA4(operacao) + "Erro ao imprimir em \"TM-T20\": ";
      ASSERT_EQ(resposta.rfind(prefixo, 0), 0u) << resposta;
      EXPECT_FALSE(test::RegexBusca(resposta.substr(prefixo.size()), "^" + causa + "$").empty()) << resposta;
      EXPECT_NE(s.Logs().find(resposta.substr(PrefixoA4(operacao).size())), std::string::npos) << resposta;
    }
  }
  EXPECT_EQ(r.cups.Trabalhos().size(), impressos);
  // The aborted jobs are the server's to clean: none was withdrawn as if left open.
  for (int op : r.cups.Operacoes()) EXPECT_NE(op, Cups::kCancelJob);
  // An answer that ends the job without its state does not say it goes on: no "OK" (RFC 8011 has
  // every answer that makes or ends a job state it).
  r.cups.EstadoDoTrabalho(-1);
  const std::string semEstado = s.Ret("imprimeDANFENFCe", ParametrosA4("imprimeDANFENFCe", NFCeComQRCode()));
  EXPECT_FALSE(test::RegexBusca(semEstado, "Erro ao imprimir em \"TM-T20\": o trabalho [0-9]+ no servidor de "
                                           "impressão 127\\.0\\.0\\.1:[0-9]+ ficou sem estado informado \\(job-state\\)$")
                   .empty())
      << semEstado;
  const size_t antes = r.cups.Trabalhos().size();
  for (const auto& [estado, nome] : {std::pair{3, "pending"}, {5, "processing"}, {6, "processing-stopped"}}) {
    r.cups.EstadoDoTrabalho(estado, "none");
    EXPECT_FALSE(test::RegexBusca(s.Ret("imprimeDANFENFCe", ParametrosA4("imprimeDANFENFCe", NFCeComQRCode())),
                                  "Erro ao imprimir em \"TM-T20\": o trabalho [0-9]+ no servidor de impressão "
                                  "127\\.0\\.0\\.1:[0-9]+ não foi concluído em 1 s: job-state " +
                                      std::to_string(estado) + " \\(" + nome + "\\), job-state-reasons none$")
                     .empty())
        << estado;
  }
  r.cups.EstadoDoTrabalho(9, "job-completed-successfully");
  EXPECT_EQ(s.Ret("imprimeDANFENFCe", ParametrosA4("imprimeDANFENFCe", NFCeComQRCode())), "OK");
  r.cups.EstadoDoTrabalho(0);
  EXPECT_EQ(s.Ret("imprimeDANFENM", ParametrosA4("imprimeDANFENM", NotaManual())), "OK");
  EXPECT_EQ(r.cups.Trabalhos().size(), antes + 2);
}

// The job the print server took is followed (Get-Job-Attributes) until the server ends it:
// "OK" only once it says completed; aborted or canceled afterwards is answered with that
// state and nothing printed; a job still pending, held or stopped when the wait runs out is
// answered as such and withdrawn (Cancel-Job), so that it does not come out after the answer.
TEST(ImpressoraNaoFiscalServidor, TheServiceFollowsTheJobUntilThePrintServerEndsIt) {
  using Cups = test::CupsFalso;
  using Estados = std::vector<Cups::Estado>;
  ServicoComRelatorios r(true, kEsperaCurta);
  ServicoImpressora& s = r.s;
  struct Caso {
    Estados progresso;
    std::string causa;  // a pattern after the job's name; empty: printed, "OK"
    bool retirado;
  };
  const Cups::Estado pendente{3, "none"}, processando{5, "job-printing"};
  const Caso casos[] = {
      {{pendente, processando, {9, "job-completed-successfully"}}, "", false},
      {{pendente, {9, "job-completed-successfully"}}, "", false},
      {{pendente, processando, {8, "job-aborted-by-system"}},
       "não foi impresso: job-state 8 \\(aborted\\), job-state-reasons job-aborted-by-system", false},
      {{pendente, {7, "job-canceled-by-operator"}},
       "não foi impresso: job-state 7 \\(canceled\\), job-state-reasons job-canceled-by-operator", false},
      {{pendente}, "não foi concluído em 1 s: job-state 3 \\(pending\\), job-state-reasons none", true},
      {{{4, "job-hold-until-specified"}},
       "não foi concluído em 1 s: job-state 4 \\(pending-held\\), job-state-reasons job-hold-until-specified", true},
      {{processando, {6, "media-empty"}},
       "não foi concluído em 1 s: job-state 6 \\(processing-stopped\\), job-state-reasons media-empty", true},
  };
  const std::pair<std::string, std::string> notas[] = {{"imprimeDANFENFCe", NFCeComQRCode()},
                                                       {"imprimeDANFENM", NotaManual()}};
  test::TempDir pdfs;
  for (const Caso& c : casos) {
    r.cups.Progresso(c.progresso);
    for (const auto& [operacao, xml] : notas) {
      SCOPED_TRACE(operacao + " " + std::to_string(&c - casos));
      const size_t impressos = r.cups.Trabalhos().size(), pedidos = r.cups.Operacoes().size();
      const std::string resposta = s.Ret(operacao, ParametrosA4(operacao, xml));
      const auto ops = r.cups.Operacoes();
      const std::vector<int> novas(ops.begin() + static_cast<std::ptrdiff_t>(pedidos), ops.end());
      const auto conta = [&](int op) { return std::count(novas.begin(), novas.end(), op); };
      // Each state after the first was asked for.
      EXPECT_GE(conta(Cups::kGetJobAttributes), static_cast<std::ptrdiff_t>(c.progresso.size()) - 1);
      EXPECT_EQ(conta(Cups::kCancelJob), c.retirado ? 1 : 0);
      if (c.causa.empty()) {
        EXPECT_EQ(resposta, "OK");
        const auto trabalhos = r.cups.Trabalhos();
        ASSERT_EQ(trabalhos.size(), impressos + 1);
        const std::string pdf = pdfs / "impresso.pdf";
        test::WriteFile(pdf, trabalhos.back().Documento);
        const auto linhas = LinhasDoPdf(pdf);
        EXPECT_NE(std::find(linhas.begin(), linhas.end(), "Valor a pagar R$ 10,00"), linhas.end()) << JuntaLinhas(linhas);
        continue;
      }
      const std::string prefixo = PrefixoA4(operacao) + "Erro ao imprimir em \"TM-T20\": ";
      ASSERT_EQ(resposta.rfind(prefixo, 0), 0u) << resposta;
      EXPECT_FALSE(test::RegexBusca(resposta.substr(prefixo.size()),
                                    "^o trabalho [0-9]+ no servidor de impressão 127\\.0\\.0\\.1:" +
                                        std::to_string(r.cups.Porta()) + " " + c.causa + "$")
                       .empty())
          << resposta;
      EXPECT_NE(s.Logs().find(resposta.substr(PrefixoA4(operacao).size())), std::string::npos) << resposta;
      EXPECT_EQ(r.cups.Trabalhos().size(), impressos);
    }
  }
}

// A print server that answers one byte a second: the whole A4 print is bounded, not each read
// of it; it answers its cause, the receipt printer answers meanwhile, and the service's stop
// does not wait for the print.
TEST(ImpressoraNaoFiscalServidor, ASlowPrintServerIsBoundedAsAWholeAndTheStopStaysPrompt) {
  using Relogio = std::chrono::steady_clock;
  ServicoComRelatorios r;
  ServicoImpressora& s = r.s;
  r.cups.Falha(test::CupsFalso::Modo::Lento);
  for (const std::string operacao : {"imprimeDANFENFCe", "imprimeDANFENM"}) {
    const auto inicio = Relogio::now();
    const std::string resposta =
        s.Ret(operacao, ParametrosA4(operacao, operacao == "imprimeDANFENM" ? NotaManual() : NFCeComQRCode()));
    const auto levou = Relogio::now() - inicio;
    EXPECT_EQ(resposta, PrefixoA4(operacao) + "servidor de impressão 127.0.0.1:" + std::to_string(r.cups.Porta()) +
                            " não concluiu a troca em 15 s");
    EXPECT_GT(levou, 14s);
    // The rendering before the exchange is the machine's; a bound per exchange rather than for
    // the whole would take 30 s or more.
    EXPECT_LT(levou, 15s + test::Escalado(8s));
  }
  EXPECT_TRUE(r.cups.Trabalhos().empty());

  std::string resposta;
  const size_t pedidos = r.cups.Operacoes().size();
  std::thread a4([&] { resposta = s.Ret("imprimeDANFENFCe", ParametrosA4("imprimeDANFENFCe", NFCeComQRCode())); });
  // The print is under way once the print server has its first request: a fixed pause let a
  // busy machine's stop come before the print's call had even connected.
  EXPECT_TRUE(test::WaitUntil([&] { return r.cups.Operacoes().size() > pedidos; }, 30s))  // hang guard
      << "the A4 print never reached the print server";
  auto t = Relogio::now();
  EXPECT_EQ(s.Ret("imprimeTextoNaoFiscal", {{"pTexto", "Volte sempre"}}), "OK");
  EXPECT_LT(Relogio::now() - t, kSemEsperarOA4);
  t = Relogio::now();
  s.child->Signal(SIGTERM);
  EXPECT_EQ(s.child->Wait(6s), 0);
  EXPECT_LT(Relogio::now() - t, test::Escalado(6s));
  a4.join();
  EXPECT_EQ(resposta, PrefixoA4("imprimeDANFENFCe") + "impressão interrompida: o serviço está parando");
}

// The 80 mm templates, chosen in the ini, keep every word of the page inside its right margin.
TEST(ImpressoraNaoFiscalPaginas, The80mmTemplatesKeepEveryWordInsideTheMargin) {
  ServicoComRelatorios r(true, "[Sefaz]\nFileNameReportNFCe=DANFeNFCe_Vexoli.fr3\nFileNameReportNM=DANFeNM_Vexoli.fr3\n");
  ServicoImpressora& s = r.s;
  std::string nfce = NFCeComQRCode();
  nfce.replace(nfce.find("<vProd>10.00</vProd>"), 20, "<vProd>123456.78</vProd>");
  std::string manual = FixtureNota("nfeproc_4.00.xml");
  manual.replace(manual.find("<mod>55</mod>"), 13, "<mod>00</mod>");
  ASSERT_EQ(s.Ret("imprimeDANFENFCe", {{"pXMLSefaz", nfce}, {"pTroco", "-1"}, {"pImpressora", "TM-T20"}}), "OK");
  ASSERT_EQ(s.Ret("imprimeDANFENM", {{"pXMLSefaz", manual}, {"pTextoRodape", ""}, {"pTroco", "-1"},
                                     {"pImpressora", "TM-T20"}, {"pVemDeImpressaoDaGuarda", "false"}}),
            "OK");
  const auto trabalhos = r.cups.Trabalhos();
  ASSERT_EQ(trabalhos.size(), 2u);
  test::TempDir pdfs;
  for (const auto& t : trabalhos) {
    const std::string pdf = pdfs / "recibo.pdf";
    test::WriteFile(pdf, t.Documento);
    const auto caixas = test::Run({"pdftotext", "-bbox", pdf, "-"});
    ASSERT_EQ(caixas.ExitCode, 0) << caixas.Err;
    const auto pagina = test::RegexBusca(caixas.Out, "<page width=\"([0-9.]+)\"");
    ASSERT_FALSE(pagina.empty());
    const double largura = std::stod(pagina[1]);
    EXPECT_NEAR(largura, 80 / 25.4 * 72, 0.5);
    const double margem = largura - 5.1 / 25.4 * 72;  // the DANFE's right margin
    for (const auto& m : test::RegexTodos(caixas.Out, "xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"))
      EXPECT_LE(std::stod(m[1]), margem) << m[2];
    const std::string texto = PalavrasDoPdf(pdf);
    EXPECT_NE(texto.find("Valor pago R$"), std::string::npos) << texto;
  }
  EXPECT_NE(PalavrasDoPdf(pdfs / "recibo.pdf").find("Vl. Total"), std::string::npos);
}

// A4 pages of an NFC-e say it was cancelled or denied, as the manual note's do, and every page
// of a long DANFE carries the homologation mark.
TEST(ImpressoraNaoFiscalPaginas, TheA4PagesOfACancelledDeniedOrLongNote) {
  ServicoComRelatorios r;
  ServicoImpressora& s = r.s;
  std::string manual = ComItens(FixtureNota("nfeproc_4.00.xml"), 300);
  manual.replace(manual.find("<mod>55</mod>"), 13, "<mod>00</mod>");
  struct Caso {
    std::string operacao, xml;
    std::vector<std::string> primeira, todas;
  };
  const std::string homologacao = "EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL";
  const Caso casos[] = {
      {"imprimeDANFENFCe", NFCeProcessada("101"),
       {"NFE CANCELADA", "PROTOCOLO DE HOMOLOGAÇÃO DO CANCELAMENTO: 135240000054321"}, {homologacao}},
      {"imprimeDANFENFCe", NFCeProcessada("302"),
       {"NFe DENEGADA pelo Fisco", "PROTOCOLO DE DENEGAÇÃO DE USO: 135240000054321"}, {homologacao}},
      {"imprimeDANFENFCe", ComItens(NFCeComQRCode(), 990), {}, {homologacao}},
      {"imprimeDANFENM", manual, {}, {"SEM VALOR FISCAL"}},
  };
  test::TempDir pdfs;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.operacao + " " + std::to_string(&c - casos));
    Parametros ps{{"pXMLSefaz", c.xml}, {"pTextoRodape", ""}, {"pTroco", "-1"}, {"pImpressora", "TM-T20"}};
    if (c.operacao == "imprimeDANFENM") ps.push_back({"pVemDeImpressaoDaGuarda", "false"});
    ASSERT_EQ(s.Ret(c.operacao, ps), "OK");
    const std::string pdf = pdfs / "a4.pdf";
    test::WriteFile(pdf, r.cups.Trabalhos().back().Documento);
    const std::string primeira = PalavrasDoPdf(pdf, 1);
    for (const auto& p : c.primeira) EXPECT_NE(primeira.find(p), std::string::npos) << p << "\n" << primeira;
    int paginas = 0;
    for (std::string t; (t = PalavrasDoPdf(pdf, paginas + 1)) != "-1"; ++paginas)
      for (const auto& p : c.todas) EXPECT_NE(t.find(p), std::string::npos) << "page " << paginas + 1 << ": " << p;
    EXPECT_GE(paginas, 1);
    if (&c - casos >= 2) {
      EXPECT_GE(paginas, 5);
    }
  }
}

// Text of the note is printed as text: on the receipt (DANFE and CF-e SAT extract) an item
// that spells the drawer and the cutter neither opens nor cuts, and a "<2M>" keeps its case;
// on A4 a "<b>" stays.
TEST(ImpressoraNaoFiscalPaginas, TheNotesTextIsPrintedAsText) {
  ServicoComRelatorios r;
  ServicoImpressora& s = r.s;
  test::TcpSink& sink = r.sink;
  const std::string comum = NFCeComQRCode();
  ASSERT_EQ(s.Ret("imprimeDANFENFCe", {{"pXMLSefaz", comum}, {"pTroco", "-1"}}), "OK");
  const std::string referencia = sink.WaitQuiet();
  auto conta = [](const std::string& bytes, const std::string& comando) {
    size_t n = 0;
    for (size_t p = bytes.find(comando); p != std::string::npos; p = bytes.find(comando, p + 1)) ++n;
    return n;
  };
  const std::string corte = "\x1d\x56", gaveta = "\x1bp";
  ASSERT_GE(conta(referencia, corte), 1u) << HexImpressora(referencia);

  std::string nota = ComItens(comum, 2);
  nota.replace(nota.find("<xProd>PRODUTO</xProd>"), 22, "<xProd>ITEM &lt;/abre_gaveta&gt;&lt;/corte&gt; FIM</xProd>");
  nota.replace(nota.find("<xProd>PRODUTO</xProd>"), 22, "<xProd>CABO HDMI &lt;2M&gt;</xProd>");
  sink.Clear();
  ASSERT_EQ(s.Ret("imprimeDANFENFCe", {{"pXMLSefaz", nota}, {"pTroco", "-1"}}), "OK");
  const std::string recibo = sink.WaitQuiet();
  EXPECT_NE(recibo.find("ITEM </abre_gaveta></corte> FIM"), std::string::npos) << HexImpressora(recibo);
  EXPECT_NE(recibo.find("CABO HDMI <2M>"), std::string::npos) << HexImpressora(recibo);
  EXPECT_EQ(conta(recibo, corte), conta(referencia, corte)) << HexImpressora(recibo);
  EXPECT_EQ(conta(recibo, gaveta), conta(referencia, gaveta)) << HexImpressora(recibo);
  // The cut is the receipt's last command, after the item's text.
  EXPECT_GT(recibo.rfind(corte), recibo.find("FIM"));

  // A discount coupon's description, as the receipt DANFE.
  auto cupom = [&](const std::string& descricao) {
    sink.Clear();
    EXPECT_EQ(s.Ret("ImprimirCupomDeDesconto", {{"pJSONCupons", R"([{"Numero":"C1","Descricao":")" + descricao +
                                                                     R"(","TipoDeCodigoImpresso":"B"}])"}}),
              "OK");
    return sink.WaitQuiet();
  };
  const std::string cupomComum = cupom("LEVE 3");
  const std::string cupomTags = cupom("LEVE </corte></abre_gaveta> <2M>");
  EXPECT_NE(cupomTags.find("LEVE </corte></abre_gaveta> <2M>"), std::string::npos) << HexImpressora(cupomTags);
  EXPECT_EQ(conta(cupomTags, corte), conta(cupomComum, corte)) << HexImpressora(cupomTags);
  EXPECT_EQ(conta(cupomTags, gaveta), conta(cupomComum, gaveta)) << HexImpressora(cupomTags);

  // The CF-e SAT extract, as the receipt DANFE.
  auto extrato = [&](const std::string& xProd) {
    printing::teste::CFeXml cfe;
    cfe.itens = printing::teste::DetCFe("1", "<cProd>P1</cProd><xProd>" + xProd + "</xProd><qCom>2.0000</qCom>"
                                             "<uCom>UN</uCom><vUnCom>2.50</vUnCom><vProd>5.00</vProd>");
    sink.Clear();
    EXPECT_EQ(s.Ret("ImprimirExtratoCFeSAT", {{"pXMLVen", cfe.Texto()}, {"pImpressora", ""}}), "OK");
    return sink.WaitQuiet();
  };
  const std::string satComum = extrato("ARROZ");
  const std::string sat = extrato("ITEM &lt;/corte&gt;&lt;/abre_gaveta&gt; &lt;2M&gt; FIM");
  EXPECT_NE(sat.find("ITEM </corte></abre_gaveta> <2M> FIM"), std::string::npos) << HexImpressora(sat);
  EXPECT_EQ(conta(sat, corte), conta(satComum, corte)) << HexImpressora(sat);
  EXPECT_EQ(conta(sat, gaveta), conta(satComum, gaveta)) << HexImpressora(sat);

  std::string a4 = comum;
  a4.replace(a4.find("<xProd>PRODUTO</xProd>"), 22, "<xProd>CABO &lt;b&gt;HDMI&lt;/b&gt; &lt;2M&gt;</xProd>");
  ASSERT_EQ(s.Ret("imprimeDANFENFCe", {{"pXMLSefaz", a4}, {"pTroco", "-1"}, {"pImpressora", "TM-T20"}}), "OK");
  test::TempDir pdfs;
  test::WriteFile(pdfs / "a4.pdf", r.cups.Trabalhos().back().Documento);
  const std::string texto = PalavrasDoPdf(pdfs / "a4.pdf");
  EXPECT_NE(texto.find("CABO <b>HDMI</b> <2M>"), std::string::npos) << texto;
}

}  // namespace
}  // namespace vx::host

namespace vx::host {
namespace {

// A network receipt printer that takes the connection and never reads a byte: its receive
// buffer is made small before it listens, so the service's sends soon find no room. Whether
// the bytes stopped coming is read from its queue (what arrived and was not read).
class ImpressoraQueNaoLe {
 public:
  ImpressoraQueNaoLe() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int pequeno = 2048;
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &pequeno, sizeof pequeno);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&a), n), 0);
    EXPECT_EQ(::listen(fd_, 4), 0);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
    porta_ = ntohs(a.sin_port);
  }
  ~ImpressoraQueNaoLe() {
    for (int c : conexoes_) ::close(c);
    ::close(fd_);
  }
  std::string Porta() const { return "TCP:127.0.0.1:" + std::to_string(porta_); }
  // Takes the connections waiting; answers the bytes queued on them, unread.
  int Enfileirados() {
    for (;;) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 0) <= 0) break;
      const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (c < 0) break;
      conexoes_.push_back(c);
    }
    int total = 0;
    for (int c : conexoes_) {
      int n = 0;
      if (::ioctl(c, FIONREAD, &n) == 0) total += n;
    }
    return total;
  }

 private:
  int fd_ = -1;
  int porta_ = 0;
  std::vector<int> conexoes_;
};

// The text of a long receipt: more than every buffer between the service and a printer that
// takes nothing holds. A loopback socket's send buffer grows to 4 MiB; a terminal holds tens of
// KiB, and a text no longer than it needs keeps the service's work before the first byte short
// on a busy machine (six MiB under the sanitizer there took the whole wait for the printer).
std::string TextoLongo(size_t pBytes) {
  std::string t;
  for (int i = 0; t.size() < pBytes; ++i) t += "Linha " + std::to_string(i) + " de um comprovante bem comprido\n";
  return t;
}

// The service stopped while a receipt print waits on a printer that never reads, over TCP and
// over a serial port (a pseudo-terminal nobody reads): the print is answered at once as
// interrupted by the stop, never as the printer's own failure after its time-out, and the
// service ends with 0. The wait of the send is what the stop must end: the printer is
// reached, and the bytes stopped coming, before the stop is asked.
TEST(ImpressoraNaoFiscalParada, AStopEndsAPrintWaitingOnAPrinterThatNeverReads) {
  for (const bool serial : {false, true}) {
    SCOPED_TRACE(serial ? "serial (pseudo-terminal)" : "TCP");
    ImpressoraQueNaoLe rede;
    test::PtyPeer terminal;  // never read
    ServicoImpressora s;
    ASSERT_TRUE(s.child->Running()) << s.child->Err();
    s.Inicializa("miEpson", serial ? terminal.slave() : rede.Porta());
    std::string resposta;
    std::atomic<bool> respondida{false};
    std::thread chamada([&] {
      resposta = s.Ret("imprimeTextoNaoFiscal", {{"pTexto", TextoLongo(serial ? 1024 * 1024 : 6 * 1024 * 1024)}});
      respondida = true;
    });
    // The printer has been reached and takes no more: the bytes waiting for it stop growing
    // (over TCP in its socket's queue, over the serial port in the terminal's buffer, which
    // holds a few KiB), and the service's send then waits on it.
    int antes = -1;
    const bool parado = test::WaitUntil(
        [&] {
          const int agora = serial ? terminal.Waiting() : rede.Enfileirados();
          const bool igual = agora > 0 && agora == antes;
          antes = agora;
          if (!igual) std::this_thread::sleep_for(50ms);
          return igual;
        },
        test::kEsperaProcesso);
    if (!parado) s.child->Signal(SIGTERM);
    EXPECT_TRUE(parado) << "the print never reached the printer";
    EXPECT_FALSE(respondida);
    s.child->Signal(SIGTERM);
    EXPECT_EQ(s.child->Wait(60s), 0);  // hang guard; a stop held past its bound ends with 1
    chamada.join();
    EXPECT_NE(resposta.find("Operação interrompida"), std::string::npos) << resposta;
  }
}


// --- printed amounts against the note -----------------------------------------------------

// Amounts in hundredths, quantities in ten-thousandths: the note's own decimal digits.
std::string DecimalXml(int64_t v, int casas) {
  const int64_t escala = casas == 4 ? 10000 : 100;
  std::string f = std::to_string(v % escala);
  return std::to_string(v / escala) + "." + std::string(static_cast<size_t>(casas) - f.size(), '0') + f;
}

// As the pages write a number: "," for decimals, "." between thousands (unless pAgrupa is off).
std::string DecimalBr(int64_t v, int casasGuardadas, int casas, bool pAgrupa = true) {
  int64_t escala = 1;
  for (int i = 0; i < casasGuardadas - casas; ++i) escala *= 10;
  v /= escala;  // the digits dropped are zero by construction
  int64_t div = 1;
  for (int i = 0; i < casas; ++i) div *= 10;
  std::string inteiro = std::to_string(v / div);
  if (pAgrupa)
    for (int p = static_cast<int>(inteiro.size()) - 3; p > 0; p -= 3) inteiro.insert(static_cast<size_t>(p), ".");
  if (casas == 0) return inteiro;
  std::string f = std::to_string(v % div);
  return inteiro + "," + std::string(static_cast<size_t>(casas) - f.size(), '0') + f;
}
std::string Reais(int64_t centavos) { return DecimalBr(centavos, 2, 2); }

// The decimals a quantity carries (of four), at least pMinimo.
int CasasDaQuantidade(int64_t q, int pMinimo) {
  int casas = 4;
  while (casas > pMinimo && q % 10 == 0) q /= 10, --casas;
  return casas;
}

struct ItemGerado {
  std::string cProd, xProd, uCom;
  int64_t qCom = 0;  // ten-thousandths
  int64_t vUnCom = 0, vProd = 0, vDesc = 0, vFrete = 0, vSeg = 0, vOutro = 0, vIPI = 0, vST = 0;  // hundredths
};

struct NotaGerada {
  bool nfce = true;
  std::vector<ItemGerado> itens;
  int64_t Soma(int64_t ItemGerado::*campo) const {
    int64_t s = 0;
    for (const auto& i : itens) s += i.*campo;
    return s;
  }
  int64_t vNF() const {
    return Soma(&ItemGerado::vProd) - Soma(&ItemGerado::vDesc) + Soma(&ItemGerado::vFrete) + Soma(&ItemGerado::vSeg) +
           Soma(&ItemGerado::vOutro) + Soma(&ItemGerado::vIPI) + Soma(&ItemGerado::vST);
  }
  // The note as the schema has it (model 65, or 55 for a note the POS prints as manual).
  std::string Xml() const {
    std::string nota = nfce ? NFCeComQRCode() : FixtureNota("nfce_assinada.xml");
    if (nfce) nota.replace(nota.find("|ABCDEF</qrCode>"), 7, "|0123456789ABCDEF0123456789ABCDEF01234567");
    else nota.replace(nota.find("<mod>65</mod>"), 13, "<mod>55</mod>");
    std::string dets;
    int n = 0;
    for (const auto& i : itens) {
      dets += "<det nItem=\"" + std::to_string(++n) + "\"><prod><cProd>" + i.cProd + "</cProd><cEAN>SEM GTIN</cEAN><xProd>" +
              i.xProd + "</xProd><NCM>22021000</NCM><CFOP>5102</CFOP><uCom>" + i.uCom + "</uCom><qCom>" +
              DecimalXml(i.qCom, 4) + "</qCom><vUnCom>" + DecimalXml(i.vUnCom, 2) + "</vUnCom><vProd>" +
              DecimalXml(i.vProd, 2) + "</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>" + i.uCom + "</uTrib><qTrib>" +
              DecimalXml(i.qCom, 4) + "</qTrib><vUnTrib>" + DecimalXml(i.vUnCom, 2) + "</vUnTrib>";
      const std::pair<const char*, int64_t> ajustes[] = {{"vFrete", i.vFrete}, {"vSeg", i.vSeg}, {"vDesc", i.vDesc},
                                                          {"vOutro", i.vOutro}};
      for (const auto& [nome, v] : ajustes)
        if (v > 0) dets += std::string("<") + nome + ">" + DecimalXml(v, 2) + "</" + nome + ">";
      dets += "<indTot>1</indTot></prod><imposto><ICMS>";
      if (i.vST > 0)
        dets += "<ICMSSN202><orig>0</orig><CSOSN>202</CSOSN><modBCST>4</modBCST><vBCST>" + DecimalXml(i.vProd, 2) +
                "</vBCST><pICMSST>4.0000</pICMSST><vICMSST>" + DecimalXml(i.vST, 2) + "</vICMSST></ICMSSN202>";
      else
        dets += "<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>";
      dets += "</ICMS>";
      if (i.vIPI > 0)
        dets += "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>" + DecimalXml(i.vProd, 2) +
                "</vBC><pIPI>5.0000</pIPI><vIPI>" + DecimalXml(i.vIPI, 2) + "</vIPI></IPITrib></IPI>";
      dets += "<PIS><PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS></imposto></det>";
    }
    const size_t ini = nota.find("<det nItem=\"1\">"), fim = nota.find("</det>", ini) + 6;
    nota.replace(ini, fim - ini, dets);
    int64_t vBCST = 0;
    for (const auto& i : itens) vBCST += i.vST > 0 ? i.vProd : 0;
    const std::string total =
        "<total><ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>0.00</vFCP><vBCST>" +
        DecimalXml(vBCST, 2) + "</vBCST><vST>" + DecimalXml(Soma(&ItemGerado::vST), 2) +
        "</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet><vProd>" + DecimalXml(Soma(&ItemGerado::vProd), 2) +
        "</vProd><vFrete>" + DecimalXml(Soma(&ItemGerado::vFrete), 2) + "</vFrete><vSeg>" +
        DecimalXml(Soma(&ItemGerado::vSeg), 2) + "</vSeg><vDesc>" + DecimalXml(Soma(&ItemGerado::vDesc), 2) +
        "</vDesc><vII>0.00</vII><vIPI>" + DecimalXml(Soma(&ItemGerado::vIPI), 2) +
        "</vIPI><vIPIDevol>0.00</vIPIDevol><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>" +
        DecimalXml(Soma(&ItemGerado::vOutro), 2) + "</vOutro><vNF>" + DecimalXml(vNF(), 2) + "</vNF></ICMSTot></total>";
    const size_t ti = nota.find("<total>"), tf = nota.find("</total>") + 8;
    nota.replace(ti, tf - ti, total);
    const size_t pi = nota.find("<vPag>"), pf = nota.find("</vPag>") + 7;
    return nota.replace(pi, pf - pi, "<vPag>" + DecimalXml(vNF(), 2) + "</vPag>");
  }
  // As the POS sends it: a manual note carries model 00.
  std::string Enviada() const {
    std::string xml = Xml();
    if (!nfce) xml.replace(xml.find("<mod>55</mod>"), 13, "<mod>00</mod>");
    return xml;
  }
};

// The note validates against the published schema.
void ConfereEsquema(const std::string& xml) {
  test::TempDir d;
  test::WriteFile(d / "nota.xml", xml);
  const auto r = test::Run({"xmllint", "--noout", "--schema", VX_SOURCE_DIR + "/schemas/nfe/nfe_v4.00.xsd", d / "nota.xml"});
  EXPECT_EQ(r.ExitCode, 0) << r.Err << "\n" << xml;
}

// The amount of the first line that ends in "<rotulo> <amount>".
std::string ValorDaLinha(const std::vector<std::string>& linhas, const std::string& rotulo) {
  for (const auto& l : linhas) {
    const size_t p = l.rfind(rotulo + " ");
    if (p == std::string::npos || (p > 0 && l[p - 1] != ' ')) continue;
    const std::string resto = l.substr(p + rotulo.size() + 1);
    if (!test::RegexBusca(resto, "^-?[0-9.]+,[0-9]{2}$").empty()) return resto;
  }
  return "<no line \"" + rotulo + " …\">";
}

int64_t CentavosBr(const std::string& texto) {
  std::string d;
  for (char c : texto)
    if (std::isdigit(static_cast<unsigned char>(c))) d += c;
  return d.empty() ? -1 : std::stoll(d) * (texto.rfind('-', 0) == 0 ? -1 : 1);
}

// Every amount of the A4 page is the note's, each quantity has the decimals the note carries,
// and the page adds up: the items to the total less the discounts, the total and each charge to
// what is to pay.
void ConfereA4(const NotaGerada& n, const std::vector<std::string>& linhas,
               const std::string& pOutras = "Outras despesas R$") {
  const std::string todas = JuntaLinhas(linhas);
  int64_t somaItens = 0;
  for (const auto& i : n.itens) {
    // Code, description, quantity, unit, unit value and the item's net amount (the service prints
    // net item amounts).
    const std::string esperada = i.cProd + " " + i.xProd + " " + DecimalBr(i.qCom, 4, CasasDaQuantidade(i.qCom, 2)) +
                                 " " + i.uCom + " " + Reais(i.vUnCom) + " " + Reais(i.vProd - i.vDesc);
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), esperada), linhas.end()) << esperada << "\n" << todas;
    somaItens += i.vProd - i.vDesc;
  }
  const std::pair<std::string, int64_t> totais[] = {
      {"Valor total R$", n.Soma(&ItemGerado::vProd)}, {"Descontos R$", n.Soma(&ItemGerado::vDesc)},
      {"Frete R$", n.Soma(&ItemGerado::vFrete)},      {"Seguro R$", n.Soma(&ItemGerado::vSeg)},
      {pOutras, n.Soma(&ItemGerado::vOutro)},         {"IPI R$", n.Soma(&ItemGerado::vIPI)},
      {"ICMS ST R$", n.Soma(&ItemGerado::vST)},       {"Valor a pagar R$", n.vNF()}};
  std::map<std::string, int64_t> impresso;
  for (const auto& [rotulo, valor] : totais) {
    const std::string texto = ValorDaLinha(linhas, rotulo);
    EXPECT_EQ(texto, Reais(valor)) << rotulo << "\n" << todas;
    impresso[rotulo] = CentavosBr(texto);
  }
  EXPECT_EQ(somaItens, impresso["Valor total R$"] - impresso["Descontos R$"]) << todas;
  EXPECT_EQ(impresso["Valor total R$"] - impresso["Descontos R$"] + impresso["Frete R$"] + impresso["Seguro R$"] +
                impresso[pOutras] + impresso["IPI R$"] + impresso["ICMS ST R$"],
            impresso["Valor a pagar R$"])
      << todas;
  EXPECT_EQ(ValorDaLinha(linhas, "Dinheiro"), Reais(n.vNF())) << todas;
}

// Prints the note on A4 through the print server and gives the page's lines.
std::vector<std::string> LinhasA4(ServicoComRelatorios& r, const NotaGerada& n) {
  const std::string operacao = n.nfce ? "imprimeDANFENFCe" : "imprimeDANFENM";
  const size_t antes = r.cups.Trabalhos().size();
  EXPECT_EQ(r.s.Ret(operacao, ParametrosA4(operacao, n.Enviada())), "OK");
  const auto trabalhos = r.cups.Trabalhos();
  if (trabalhos.size() != antes + 1) {
    ADD_FAILURE() << "no job printed";
    return {};
  }
  test::TempDir d;
  test::WriteFile(d / "a4.pdf", trabalhos.back().Documento);
  return LinhasDoPdf(d / "a4.pdf");
}

// The A4 NFC-e with other charges, the A4 manual note with IPI, freight, insurance and other
// charges, and quantities of a thousandth and of 999.999: every printed amount is the note's,
// on the A4 templates and on the 80 mm ones.
TEST(ImpressoraNaoFiscalPaginas, TheA4PagesPrintEveryAmountOfTheNoteAndAddUp) {
  ServicoComRelatorios r;
  NotaGerada outras;  // the surcharge of a ticket: 61,18 + 0,20 = 61,38
  outras.itens = {{"1", "CAFE", "UN", 20000, 2559, 5118, 0, 0, 0, 20, 0, 0},
                  {"2", "PAO", "KG", 12500, 8000, 1000, 0, 0, 0, 0, 0, 0}};
  NotaGerada manual;
  manual.nfce = false;
  manual.itens = {{"10", "MOTOR", "UN", 10000, 10573600, 10573600, 0, 15000, 4900, 3000, 528680, 0},
                  {"11", "PARAFUSO", "KG", 10, 99900, 100, 0, 0, 0, 0, 0, 0},
                  {"12", "CABO", "M", 9999990, 50, 50000, 2000, 0, 0, 0, 0, 3100}};
  for (const NotaGerada* n : {&outras, &manual}) {
    SCOPED_TRACE(n->nfce ? "NFC-e" : "manual");
    ConfereEsquema(n->Xml());
    ConfereA4(*n, LinhasA4(r, *n));
  }
  // The 80 mm templates, chosen in the settings file, print the same amounts.
  ServicoComRelatorios estreito(true, "[Sefaz]\nFileNameReportNFCe=DANFeNFCe_Vexoli.fr3\nFileNameReportNM=DANFeNM_Vexoli.fr3\n");
  for (const NotaGerada* n : {&outras, &manual}) {
    SCOPED_TRACE(n->nfce ? "80 mm NFC-e" : "80 mm manual");
    ConfereA4(*n, LinhasA4(estreito, *n), "Outras desp. R$");
  }
}

// The receipt printer's bytes as lines of text: its ESC and GS commands left out (by their
// ESC/POS lengths), other control bytes and the printer's accented letters become blanks and
// "?", runs of blanks one blank.
std::vector<std::string> LinhasDaBobina(const std::string& bytes) {
  std::string texto;
  for (size_t k = 0; k < bytes.size(); ++k) {
    const auto c = static_cast<unsigned char>(bytes[k]);
    if ((c != 0x1b && c != 0x1d) || k + 1 >= bytes.size()) {
      texto += bytes[k];
      continue;
    }
    const char comando = bytes[k + 1];
    if (c == 0x1b && (comando == '@' || comando == '2')) {
      k += 1;
    } else if (c == 0x1d && comando == '(' && k + 4 < bytes.size()) {  // GS ( fn pL pH and pL + 256 pH bytes
      const size_t n = static_cast<unsigned char>(bytes[k + 3]) | static_cast<unsigned char>(bytes[k + 4]) << 8;
      k += 4 + n;
    } else if (c == 0x1d && comando == 'V' && k + 2 < bytes.size() && static_cast<unsigned char>(bytes[k + 2]) >= 65) {
      k += 3;
    } else {
      k += 2;
    }
    texto += ' ';
  }
  std::vector<std::string> linhas;
  std::string linha;
  for (const char ch : texto + "\n") {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\n') {
      while (!linha.empty() && linha.back() == ' ') linha.pop_back();
      if (!linha.empty()) linhas.push_back(linha);
      linha.clear();
    } else if (c <= ' ') {
      if (!linha.empty() && linha.back() != ' ') linha += ' ';
    } else {
      linha += c >= 0x80 ? '?' : ch;
    }
  }
  return linhas;
}

// The signed amount of the first line that ends in "<rotulo> <amount>", or none.
std::optional<int64_t> ValorAssinado(const std::vector<std::string>& linhas, const std::string& rotulo) {
  for (const auto& l : linhas) {
    const size_t p = l.rfind(rotulo + " ");
    if (p == std::string::npos || (p > 0 && l[p - 1] != ' ')) continue;
    const std::string resto = l.substr(p + rotulo.size() + 1);
    if (!test::RegexBusca(resto, "^[-+]?[0-9.]+,[0-9]{2}$").empty()) return CentavosBr(resto);
  }
  return std::nullopt;
}

// Whether some line ends in the given text after a blank (or is it).
bool TerminaEm(const std::vector<std::string>& linhas, const std::string& fim) {
  for (const auto& l : linhas)
    if (l.size() >= fim.size() && l.compare(l.size() - fim.size(), fim.size(), fim) == 0 &&
        (l.size() == fim.size() || l[l.size() - fim.size() - 1] == ' '))
      return true;
  return false;
}

// The quantity as the receipts write it: a whole one bare, a fraction with two to four decimals.
std::string QuantidadeBobina(int64_t q, bool pAgrupa) {
  return q % 10000 == 0 ? std::to_string(q / 10000) : DecimalBr(q, 4, CasasDaQuantidade(q, 2), pAgrupa);
}

// The 80 mm DANFE: each item's quantity, unit value and amount, each adjustment and total the
// note's, and the totals add up to what is to pay.
void Confere80mm(const NotaGerada& n, const std::vector<std::string>& linhas) {
  const std::string todas = JuntaLinhas(linhas);
  for (const auto& i : n.itens)
    EXPECT_TRUE(TerminaEm(linhas, QuantidadeBobina(i.qCom, true) + " " + i.uCom + " X " + Reais(i.vUnCom) + " " +
                                      Reais(i.vProd)))
        << i.cProd << "\n" << todas;
  const int64_t desconto = n.Soma(&ItemGerado::vDesc), acrescimo = n.Soma(&ItemGerado::vSeg) + n.Soma(&ItemGerado::vOutro),
                frete = n.Soma(&ItemGerado::vFrete), ipi = n.Soma(&ItemGerado::vIPI), st = n.Soma(&ItemGerado::vST);
  const std::pair<std::string, int64_t> linhasTotais[] = {{"Desconto total", -desconto}, {"Acr?scimo total", acrescimo},
                                                          {"Frete total", frete},        {"IPI total", ipi},
                                                          {"ICMS ST total", st}};
  int64_t soma = n.Soma(&ItemGerado::vProd);
  EXPECT_EQ(ValorAssinado(linhas, "Valor total R$"), soma) << todas;
  for (const auto& [rotulo, valor] : linhasTotais) {
    const auto impresso = ValorAssinado(linhas, rotulo);
    // A total line is printed when it has something to add.
    if (valor == 0) {
      EXPECT_FALSE(impresso) << rotulo << "\n" << todas;
      continue;
    }
    EXPECT_EQ(impresso, valor) << rotulo << "\n" << todas;
    soma += impresso.value_or(0);
  }
  if (desconto + acrescimo + frete + ipi + st > 0) {
    EXPECT_EQ(ValorAssinado(linhas, "Valor a Pagar R$"), soma) << todas;
  }
  EXPECT_EQ(soma, n.vNF()) << todas;
}

// The sale of the same items as a CF-e: item discounts and surcharges, and one on the subtotal.
struct CFeGerado {
  const NotaGerada& nota;
  int64_t descontoSubtotal = 0, acrescimoSubtotal = 0;
  int64_t vCFe() const {
    return nota.Soma(&ItemGerado::vProd) - nota.Soma(&ItemGerado::vDesc) + nota.Soma(&ItemGerado::vOutro) -
           descontoSubtotal + acrescimoSubtotal;
  }
  std::string Xml() const {
    printing::teste::CFeXml cfe;
    cfe.itens.clear();
    int n = 0;
    for (const auto& i : nota.itens) {
      std::string prod = "<cProd>" + i.cProd + "</cProd><xProd>" + i.xProd + "</xProd><CFOP>5102</CFOP><uCom>" + i.uCom +
                         "</uCom><qCom>" + DecimalXml(i.qCom, 4) + "</qCom><vUnCom>" + DecimalXml(i.vUnCom, 2) +
                         "</vUnCom><vProd>" + DecimalXml(i.vProd, 2) + "</vProd><indRegra>A</indRegra>";
      if (i.vDesc > 0) prod += "<vDesc>" + DecimalXml(i.vDesc, 2) + "</vDesc>";
      if (i.vOutro > 0) prod += "<vOutro>" + DecimalXml(i.vOutro, 2) + "</vOutro>";
      prod += "<vItem>" + DecimalXml(i.vProd - i.vDesc + i.vOutro, 2) + "</vItem>";
      cfe.itens += printing::teste::DetCFe(std::to_string(++n), prod);
    }
    cfe.total = "<ICMSTot><vICMS>0.00</vICMS><vProd>" + DecimalXml(nota.Soma(&ItemGerado::vProd), 2) + "</vProd><vDesc>" +
                DecimalXml(nota.Soma(&ItemGerado::vDesc), 2) + "</vDesc><vOutro>" +
                DecimalXml(nota.Soma(&ItemGerado::vOutro), 2) + "</vOutro></ICMSTot><vCFe>" + DecimalXml(vCFe(), 2) +
                "</vCFe>";
    if (descontoSubtotal > 0)
      cfe.total += "<DescAcrEntr><vDescSubtot>" + DecimalXml(descontoSubtotal, 2) + "</vDescSubtot></DescAcrEntr>";
    if (acrescimoSubtotal > 0)
      cfe.total += "<DescAcrEntr><vAcresSubtot>" + DecimalXml(acrescimoSubtotal, 2) + "</vAcresSubtot></DescAcrEntr>";
    cfe.pgto = "<MP><cMP>01</cMP><vMP>" + DecimalXml(vCFe(), 2) + "</vMP></MP>";
    return cfe.Texto();
  }
};

void ConfereExtrato(const CFeGerado& c, const std::vector<std::string>& linhas) {
  const std::string todas = JuntaLinhas(linhas);
  const NotaGerada& n = c.nota;
  for (const auto& i : n.itens) {
    // The extract writes quantities and unit values without thousands points.
    EXPECT_TRUE(TerminaEm(linhas, QuantidadeBobina(i.qCom, false) + " " + i.uCom + " X " +
                                      DecimalBr(i.vUnCom, 2, 2, false) + " " + Reais(i.vProd)))
        << i.cProd << "\n" << todas;
    if (i.vDesc > 0) {
      EXPECT_TRUE(TerminaEm(linhas, "desconto sobre item -" + Reais(i.vDesc))) << todas;
    }
    if (i.vOutro > 0) {
      EXPECT_TRUE(TerminaEm(linhas, "acr?scimo sobre item +" + Reais(i.vOutro))) << todas;
    }
  }
  const int64_t ajusteItens = n.Soma(&ItemGerado::vOutro) - n.Soma(&ItemGerado::vDesc);
  int64_t soma = n.Soma(&ItemGerado::vProd);
  const bool bruto = ajusteItens != 0 || c.descontoSubtotal > 0 || c.acrescimoSubtotal > 0;
  EXPECT_EQ(ValorAssinado(linhas, "Total Bruto de Itens"), bruto ? std::optional<int64_t>(soma) : std::nullopt) << todas;
  const std::pair<std::string, int64_t> ajustes[] = {{"Total de descontos/acr?scimos sobre item", ajusteItens},
                                                     {"Desconto sobre subtotal", -c.descontoSubtotal},
                                                     {"Acr?scimo sobre subtotal", c.acrescimoSubtotal}};
  for (const auto& [rotulo, valor] : ajustes) {
    const auto impresso = ValorAssinado(linhas, rotulo);
    EXPECT_EQ(impresso, valor == 0 ? std::nullopt : std::optional<int64_t>(valor)) << rotulo << "\n" << todas;
    soma += impresso.value_or(0);
  }
  EXPECT_EQ(ValorAssinado(linhas, "TOTAL R$"), soma) << todas;
  EXPECT_EQ(soma, c.vCFe()) << todas;
  EXPECT_EQ(ValorAssinado(linhas, "Dinheiro"), c.vCFe()) << todas;
}

// A note of a few items drawn from the generator: weighed quantities (down to a thousandth and up
// to 999.999), discounts, freight, insurance, other charges, IPI and ST, each alone or together.
NotaGerada GeraNota(std::mt19937_64& g, bool pNFCe) {
  auto sorteia = [&g](int64_t de, int64_t ate) { return std::uniform_int_distribution<int64_t>(de, ate)(g); };
  auto talvez = [&](int porCento) { return sorteia(1, 100) <= porCento; };
  NotaGerada n;
  n.nfce = pNFCe;
  const int itens = static_cast<int>(sorteia(1, 6));
  for (int k = 1; k <= itens; ++k) {
    ItemGerado i;
    i.cProd = std::to_string(100 + k);
    i.xProd = "ITEM" + std::to_string(k);
    if (talvez(50)) {
      i.uCom = "KG";
      const int64_t extremos[] = {10, 9999990, 1250, 5};
      i.qCom = talvez(30) ? extremos[sorteia(0, 3)] : sorteia(1, 99999) * 10;
    } else {
      i.uCom = "UN";
      i.qCom = sorteia(1, 24) * 10000;
    }
    i.vUnCom = sorteia(1, 250000);
    i.vProd = std::max<int64_t>(1, (i.qCom * i.vUnCom + 5000) / 10000);
    if (talvez(40)) i.vDesc = sorteia(1, std::max<int64_t>(1, i.vProd / 3));
    if (talvez(30)) i.vFrete = sorteia(1, 5000);
    if (talvez(25)) i.vSeg = sorteia(1, 3000);
    if (talvez(30)) i.vOutro = sorteia(1, 2000);
    if (talvez(30)) i.vIPI = (i.vProd * 5 + 50) / 100;
    if (talvez(30)) i.vST = (i.vProd * 4 + 50) / 100;
    n.itens.push_back(i);
  }
  return n;
}

// Every kind of amount alone on a one-item NFC-e (none, a discount, freight, insurance, other
// charges, IPI, ST), and the weighed quantities at both ends (a thousandth, 999.999).
std::vector<NotaGerada> NotasPequenas() {
  std::vector<NotaGerada> notas;
  int64_t ItemGerado::*const ajustes[] = {nullptr,          &ItemGerado::vDesc, &ItemGerado::vFrete, &ItemGerado::vSeg,
                                          &ItemGerado::vOutro, &ItemGerado::vIPI, &ItemGerado::vST};
  for (const auto ajuste : ajustes) {
    NotaGerada n;
    n.itens = {{"1", "ITEM1", "UN", 30000, 1999, 5997, 0, 0, 0, 0, 0, 0}};
    if (ajuste) n.itens[0].*ajuste = 123;
    notas.push_back(n);
  }
  for (const int64_t q : {int64_t{10}, int64_t{9999990}}) {
    NotaGerada n;
    n.itens = {{"1", "ITEM1", "KG", q, 1999, (q * 1999 + 5000) / 10000, 0, 0, 0, 0, 0, 0}};
    notas.push_back(n);
  }
  return notas;
}

// Generated notes printed as the POS prints them: the A4 DANFE of the NFC-e and of the manual
// note, the 80 mm DANFE of the NFC-e and the SAT extract of the same sale, with its
// cancellation. Every printed amount is the note's and the printed totals add up. First the
// small notes, then a seeded sample (VX_NOTAS_GERADAS sets how many, VX_SEMENTE_NOTAS the seed).
TEST(ImpressoraNaoFiscalSomas, GeneratedNotesPrintTheirOwnAmountsOnEveryDocument) {
  const char* quantas = std::getenv("VX_NOTAS_GERADAS");
  const char* semente = std::getenv("VX_SEMENTE_NOTAS");
  const int total = quantas ? std::max(1, std::atoi(quantas)) : 4;
  const uint64_t base = semente ? std::strtoull(semente, nullptr, 10) : std::random_device{}();
  ServicoComRelatorios r;
  ServicoImpressora& s = r.s;
  auto confere = [&](const NotaGerada& n, const CFeGerado& cfe) {
    ConfereEsquema(n.Xml());
    ConfereA4(n, LinhasA4(r, n));
    if (n.nfce) {
      r.sink.Clear();
      ASSERT_EQ(s.Ret("imprimeDANFENFCe", {{"pXMLSefaz", n.Enviada()}, {"pTroco", "-1"}}), "OK");
      Confere80mm(n, LinhasDaBobina(r.sink.WaitQuiet()));
    }
    const std::string venda = cfe.Xml();
    r.sink.Clear();
    ASSERT_EQ(s.Ret("ImprimirExtratoCFeSAT", {{"pXMLVen", venda}, {"pImpressora", ""}}), "OK");
    ConfereExtrato(cfe, LinhasDaBobina(r.sink.WaitQuiet()));
    // The cancellation's extract states the sale's total.
    std::string cancelamento = printing::teste::CFeCancXml();
    cancelamento.replace(cancelamento.find("<vCFe>12.34</vCFe>"), 18, "<vCFe>" + DecimalXml(cfe.vCFe(), 2) + "</vCFe>");
    r.sink.Clear();
    ASSERT_EQ(s.Ret("ImprimirExtratoCancelamento", {{"pXMLCanc", cancelamento}, {"pXMLVen", venda}}), "OK");
    EXPECT_EQ(ValorAssinado(LinhasDaBobina(r.sink.WaitQuiet()), "TOTAL R$"), cfe.vCFe());
  };
  const auto pequenas = NotasPequenas();
  for (size_t k = 0; k < pequenas.size(); ++k) {
    SCOPED_TRACE("small note " + std::to_string(k));
    CFeGerado cfe{pequenas[k]};
    // The subtotal's discount and surcharge, each on one small sale.
    if (k == 1) cfe.descontoSubtotal = 37;
    if (k == 2) cfe.acrescimoSubtotal = 45;
    confere(pequenas[k], cfe);
  }
  for (int k = 0; k < total; ++k) {
    std::mt19937_64 g(base + static_cast<uint64_t>(k));
    SCOPED_TRACE("VX_SEMENTE_NOTAS=" + std::to_string(base) + " note " + std::to_string(k));
    const NotaGerada n = GeraNota(g, k % 2 == 0);
    CFeGerado cfe{n};
    if (g() % 3 == 0) cfe.descontoSubtotal = std::min<int64_t>(n.Soma(&ItemGerado::vProd) / 4, 123);
    else if (g() % 2 == 0) cfe.acrescimoSubtotal = 45;
    confere(n, cfe);
  }
}

}  // namespace
}  // namespace vx::host
