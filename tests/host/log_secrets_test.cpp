// Every log path that writes what a client sent, driven with the same hostile texts: no secret
// reaches a log file in clear, no received text adds a line (or a forged entry) of its own, and
// no body is logged past the cap.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <regex>

#include "core/json/json_util.h"
#include "core/settings/log_writer.h"
#include "core/settings/paths.h"
#include "core/system_helpers.h"
#include "enums/t_enum.h"
#include "fiscalprinter/service/vexoll_ecf_ws.h"
#include "host/api_router.h"
#include "host/conexao_local_api_json.h"
#include "host/nfce_pedido.h"
#include "host/service_process_support.h"
#include "invoice/facade/ws_nfe.h"
#include "platform/xml_text.h"
#include "support/cartoes_teste.h"
#include "support/test_support.h"
#include "transactions/transacao_load_dao.h"

namespace vx::host {
namespace {

using core::TJSONUtil;

// What must never be found in a log, and the entry a received text tries to forge.
const char* const kSegredos[] = {"p4ssw0rd", "4111111111111111", "1111111111", "n3st3d", "987654", "ch3qu3", "t0k3n"};
const std::string kForja = "\r\n\r\n01/01/2030 00:00:00\r\nFORJADO";

// A JSON body carrying secrets everywhere the rule looks: named members of every kind, a card
// number in free text, JSON inside a string, and a forged entry in a text.
const std::string kCorpoJSON =
    R"({"SenhaCertificado":"p4ssw0rd","NumCartao":"4111111111111111","CVV":987654,)"
    R"("Obs":"cartao 4111 1111 1111 1111","Dados":"{\"Senha\":\"n3st3d\"}","apiKey":"t0k3n",)"
    R"("Texto":"a\r\n\r\n01/01/2030 00:00:00\r\nFORJADO"})";

// A transaction document with the secrets the masking used to miss.
const std::string kTransacao =
    "<Transacoes Filial=\"001\"><Transacao Id=\"1\"><Tipo>803</Tipo>"
    "<Senha> <![CDATA[p4ssw0rd]]></Senha><Nova><!-- antes -->n3st3d</Nova>"
    "<Cheque Numero=\"ch3qu3\"/><Cartao Numero=\"4111111111111111\"/><CVV>987654</CVV>"
    "<Obs>" + kForja + "</Obs><Token>t0k3n</Token>";  // cut short: it does not parse

class LogSecretsTest : public ::testing::Test {
 protected:
  void SetUp() override { antes_ = std::filesystem::current_path(); }
  void TearDown() override {
    core::SetProgramFolderForTesting("");
    std::filesystem::current_path(antes_);
  }
  // A program folder of its own for each path, with the trace on.
  std::string Pasta(int n) {
    const std::string pasta = dir_ / std::to_string(n);
    std::filesystem::create_directories(pasta);
    std::filesystem::current_path(pasta);
    core::SetProgramFolderForTesting(pasta);
    test::WriteFile(pasta + "/VexollWSLocal.ini", "[Middleware]\ngerar_trace=1\n[Geral]\ngerar_trace=1\n");
    return pasta;
  }

  std::filesystem::path antes_;
  test::TempDir dir_;
};

TEST_F(LogSecretsTest, EveryLogPathMasksSecretsEscapesClientTextAndCapsBodies) {
  const std::string grande = "<Transacoes>" + std::string(2u << 20, ' ') + "<Senha>p4ssw0rd</Senha>";
  struct Caminho {
    const char* Nome;
    std::function<void()> Chama;
    const char* Esperado;  // what shows the path did write its entry
  } caminhos[] = {
      {"TestaComunicacao with the trace off: its body twice",
       [] {
         test::WriteFile(core::GetPathAtual() + "/VexollWSLocal.ini", "");
         TConexaoLocalAPIJson().TestaComunicacao(TJSONUtil::ParseJSONText(kCorpoJSON).get());
       },
       "TestaComunicacao pParametros.ToJSON="},
      {"router trace: a JSON request and its answer",
       [] { TEnderecadorDeWebServices::CallPOSTViaSoap("TConexaoLocalAPI", "TestaComunicacao", kCorpoJSON); },
       "Requisição: {"},
      {"router trace: a body that is not JSON",
       [] {
         TEnderecadorDeWebServices::CallPOSTViaSoap("TConexaoLocalAPI", "Sobre", "4111111111111111 senha=p4ssw0rd");
       },
       "corpo que não é JSON"},
      {"router: API and method names",
       [] { TEnderecadorDeWebServices::CallPOSTViaSoap("TConexaoLocalAPI" + kForja, "Sobre" + kForja, ""); },
       "API: TConexaoLocalAPI\\r\\n\\r\\n01/01/2030"},
      {"transaction reader: a document that does not parse",
       [] {
         try {
           transactions::TFabricaCheckoutDAO(enums::tcXML, kTransacao).GetTransacaoDAO();
         } catch (const std::exception&) {
         }
       },
       "ERRO Ao ler XML"},
      {"NFC-e facade with the trace on: the transaction received, capped",
       [&] {
         invoice::TWSNFe().GetXMLNFCe(grande, "", enums::TEnumER_VexollSistemas, false, true, "", 0, "", "", "", "",
                                      0, 0);
       },
       "bytes)"},
      {"fiscal printer: the port and log names of Ativar",
       [] {
         fiscalprinter::TVexollECFWS ecf;
         ecf.ECF_SetPorta("COM1" + kForja);
         ecf.ECF_Ativar();
       },
       "Porta:COM1\\r\\n"},
      {"printer names", [] { core::TServicoSO::ImpressoraValida("Fila" + kForja); }, "Fila\\r\\n"},
  };
  int n = 0;
  for (const auto& c : caminhos) {
    SCOPED_TRACE(c.Nome);
    const std::string pasta = Pasta(++n);
    c.Chama();
    const std::string logs = test::ReadLogs(pasta);
    EXPECT_NE(logs.find(c.Esperado), std::string::npos) << logs.substr(0, 3000);
    for (const char* segredo : kSegredos) EXPECT_EQ(logs.find(segredo), std::string::npos) << segredo << "\n" << logs;
    EXPECT_EQ(logs.find("\r\n01/01/2030 00:00:00\r\n"), std::string::npos) << logs;
    EXPECT_LT(logs.size(), 4 * core::kLimiteCorpoLog);
  }
}

}  // namespace
}  // namespace vx::host

namespace vx::host {
namespace {

using test::ComDigitoLuhn;
using test::SemSeparadores;

std::string EnvelopeDe(const std::string& pOperacao, const std::string& pNs, const std::string& pParametros) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\">"
         "<e:Body><ns:" + pOperacao + " xmlns:ns=\"" + pNs + "\">" + pParametros + "</ns:" + pOperacao +
         "></e:Body></e:Envelope>";
}

// A POS calls Executa (the router and its trace) and sets the fiscal printer's port, with card
// numbers grouped every way people and programs write them: none reaches a log in clear.
TEST(LogCartoesProcess, CardNumbersInAnyGroupingStayOutOfTheLogs) {
  const struct {
    const char* Base;  // the number without its check digit
    std::vector<int> Grupos;
    std::string Separador;
  } formas[] = {
      {"403700031415947", {4, 4, 4, 4}, "."},       {"406700031415968", {4, 4, 4, 4}, "  "},
      {"411111111111111", {4, 4, 4, 4}, "-"},       {"601100099013942", {4, 4, 4, 4}, " . "},
      {"400005665566555", {4, 4, 4, 4}, "\n"},      {"520000000000000", {4, 4, 4, 4}, "\r\n"},
      {"37828224631000", {4, 6, 5}, " - "},         {"499988887777666655", {4, 4, 4, 4, 3}, "."},
      {"650000000000000", {4, 4, 4, 4}, "\t"},      {"353000000000000", {4, 4, 4, 4}, "--"},
      {"510510510510510", {4, 4, 4, 4}, ".\r\n  "}, {"401288888888188", {4, 4, 4, 4}, ""},
  };
  std::vector<std::string> cartoes, textos;
  for (const auto& f : formas) {
    cartoes.push_back(ComDigitoLuhn(f.Base));
    std::string texto;
    size_t p = 0;
    for (int g : f.Grupos) {
      texto += (p ? f.Separador : "") + cartoes.back().substr(p, static_cast<size_t>(g));
      p += static_cast<size_t>(g);
    }
    ASSERT_EQ(p, cartoes.back().size()) << f.Base;
    textos.push_back(texto);
  }
  testing::RunningService svc("[Middleware]\ngerar_trace=1\n");
  ASSERT_TRUE(test::WaitForPort(svc.port, test::kEsperaProcesso));
  auto Chama = [&](const std::string& pCaminho, const std::string& pCorpo) {
    const std::string arquivo = svc.folder.dir / "corpo.xml";
    test::WriteFile(arquivo, pCorpo);
    return test::Run({"curl", "-s", "-S", "--max-time", test::SegundosEscalados(20), "-H", "Content-Type: text/xml; charset=utf-8",
                      "--data-binary", "@" + arquivo, svc.Url(pCaminho)});
  };
  // Executa with a JSON text whose members hold the numbers (line breaks escaped as JSON writes
  // them), then one that is no JSON (raw line breaks).
  std::string json = "{", livre;
  for (size_t i = 0; i < textos.size(); ++i) {
    std::string escapado;
    for (char c : textos[i]) escapado += c == '\n' ? std::string("\\n") : c == '\r' ? "\\r" : c == '\t' ? "\\t" : std::string(1, c);
    json += (i ? ",\"Obs" : "\"Obs") + std::to_string(i) + "\":\"pago com " + escapado + "\"";
    livre += "cartao " + textos[i] + " ; ";
  }
  json += "}";
  for (const std::string& parametro : {json, livre}) {
    const auto r = Chama("/soap/ISoapAPIIIntf",
                         EnvelopeDe("Executa", "urn:VXUSoapAPIIIntf-ISoapAPIIIntf",
                                  "<pAPI>TConexaoLocalAPI</pAPI><pComando>TestaComunicacao</pComando><pMetodo>POST"
                                  "</pMetodo><pParamIn>" + platform::Escaped(parametro) + "</pParamIn>"));
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
  }
  // The fiscal printer's port, in the line that tells its start.
  for (const std::string& texto : {textos[0], textos[5]}) {
    const auto r = Chama("/soap/IVexollECFWS", EnvelopeDe("ECF_SetPorta", "urn:VXUVexollECFWSIntf-IVexollECFWS",
                                                        "<Porta>COM1 " + platform::Escaped(texto) + "</Porta>"));
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    Chama("/soap/IVexollECFWS", EnvelopeDe("ECF_Ativar", "urn:VXUVexollECFWSIntf-IVexollECFWS", ""));
  }
  for (const char* nome : {"vexoll-wslocal.log", "TCallWebService.log"}) {
    SCOPED_TRACE(nome);
    const std::string log = svc.TodaysLog(nome);
    const std::string semSeparadores = SemSeparadores(log);
    for (size_t i = 0; i < cartoes.size(); ++i) {
      EXPECT_EQ(semSeparadores.find(cartoes[i]), std::string::npos) << textos[i] << "\n" << log;
      // Logged masked: its first six and last four digits are still there.
      EXPECT_NE(semSeparadores.find(cartoes[i].substr(0, 6) + std::string(cartoes[i].size() - 10, '*') +
                                    cartoes[i].substr(cartoes[i].size() - 4)),
                std::string::npos)
          << textos[i] << "\n" << log;
    }
  }
  EXPECT_NE(svc.TodaysLog("vexoll-wslocal.log").find("Ativar ECF. Modelo:"), std::string::npos);
}


// The paths that wrote without the masker, and the masker's own gaps, driven as a POS drives
// them with the trace on: every log file of the program folder is then read, and no card
// number is in it in clear nor any forged entry.
TEST(LogCartoesProcess, EveryLogEntryIsMaskedAndNoClientTextForgesAnEntry) {
  testing::RunningService svc("[Middleware]\ngerar_trace=1\n[Geral]\ngerar_trace=1\n");
  ASSERT_TRUE(test::WaitForPort(svc.port, test::kEsperaProcesso));
  auto Chama = [&](const std::string& pCaminho, const std::string& pCorpo) {
    const std::string arquivo = svc.folder.dir / "corpo.xml";
    test::WriteFile(arquivo, pCorpo);
    const auto r = test::Run({"curl", "-s", "-S", "--max-time", test::SegundosEscalados(20), "-H", "Content-Type: text/xml; charset=utf-8",
                              "--data-binary", "@" + arquivo, svc.Url(pCaminho)});
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    return r.Out;
  };
  const std::string forja = "x\r\n\r\n01/01/2020 00:00:00\r\nLINHA-FORJADA Servidor Desativado!";
  // The data load's participant key and document.
  Chama("/soap/ITCargaVexollPOSWS",
        EnvelopeDe("InicializaImportacao", "urn:VXUCargaVexollPOSWSIntf-ITCargaVexollPOSWS",
                   "<pUsuario>u</pUsuario><pChaveParticipante>4556737586899855</pChaveParticipante><pDocumento>" +
                       platform::Escaped(forja) + "</pDocumento>"));
  // The fiscal printer's memory export: its COO range is logged before anything else.
  Chama("/soap/IVexollECFWS", EnvelopeDe("ECF_PafMF_ArquivoMFD", "urn:VXUVexollECFWSIntf-IVexollECFWS",
                                         "<Arquivo>" + (svc.folder.dir / "mfd") +
                                             "</Arquivo><COOInicial>5105 1051 0510 5100</COOInicial><COOFinal>" +
                                             platform::Escaped(forja) + "</COOFinal>"));
  // A secret-named key's value followed by a grouped number, and JSON inside a JSON string
  // inside another, its line breaks written "\\n".
  const std::string json =
      R"({"Observacao":"Cartao=credito:4917 6100 0000 0000","Dados":"{\"E\":\"{\\\"Obs\\\":\\\"4012\\\\n8888\\\\n8888\\\\n1881\\\"}\"}"})";
  Chama("/soap/ISoapAPIIIntf",
        EnvelopeDe("Executa", "urn:VXUSoapAPIIIntf-ISoapAPIIIntf",
                   "<pAPI>TConexaoLocalAPI</pAPI><pComando>TestaComunicacao</pComando><pMetodo>POST</pMetodo><pParamIn>" +
                       platform::Escaped(json) + "</pParamIn>"));
  const std::string logs = test::ReadLogs(svc.folder.dir.Path());
  ASSERT_NE(logs.find("pChaveParticipante:"), std::string::npos) << logs;
  ASSERT_NE(logs.find("COOInicial: "), std::string::npos) << logs;
  ASSERT_NE(logs.find("Observacao"), std::string::npos) << logs;
  const std::string semSeparadores = SemSeparadores(logs);
  for (const char* cartao : {"4556737586899855", "5105105105105100", "4917610000000000", "4012888888881881"})
    EXPECT_EQ(semSeparadores.find(cartao), std::string::npos) << cartao << "\n" << logs;
  EXPECT_EQ(logs.find("\r\n\r\n01/01/2020 00:00:00\r\n"), std::string::npos) << logs;
  EXPECT_EQ(logs.find("\nLINHA-FORJADA"), std::string::npos) << logs;
}

// A card number as a client splits it inside a text field, from a seeded generator: 13 to 19
// digits passing the Luhn check, in groups of 3 to 8 digits (the last perhaps shorter) joined by
// short runs of blanks, tabs and line breaks of every kind (written in the transaction document
// as character references, so that the parser keeps them as sent).
struct CartaoPartido {
  std::string Numero;
  std::string Texto;  // as the transaction document writes it
};

CartaoPartido GeraCartaoPartido(std::mt19937& pGerador) {
  auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(pGerador); };
  std::string base;
  const int tamanho = entre(13, 19);
  base += static_cast<char>('1' + entre(0, 8));
  while (static_cast<int>(base.size()) < tamanho - 1) base += static_cast<char>('0' + entre(0, 9));
  CartaoPartido c{test::ComDigitoLuhn(base), ""};
  static const char* const kSeparadores[] = {"&#10;", "&#13;&#10;", "&#13;", " &#10;", "&#10; ", "  ", " ", "&#9;",
                                             " &#13;&#10; "};
  for (size_t p = 0; p < c.Numero.size();) {
    const size_t grupo = std::min(c.Numero.size() - p, static_cast<size_t>(entre(3, 8)));
    if (p) c.Texto += kSeparadores[entre(0, static_cast<int>(std::size(kSeparadores)) - 1)];
    c.Texto += c.Numero.substr(p, grupo);
    p += grupo;
  }
  return c;
}

// The general log as the one writer lays it out: every entry is an empty line, its date and time,
// and its text on one line; no other line break of any kind, and no line of blanks alone.
void ConfereEntradas(const std::string& pLog) {
  for (size_t i = 0; i < pLog.size(); ++i) {
    const auto c = static_cast<unsigned char>(pLog[i]);
    const bool crlf = (c == '\r' && i + 1 < pLog.size() && pLog[i + 1] == '\n') || (c == '\n' && i > 0 && pLog[i - 1] == '\r');
    ASSERT_TRUE(crlf || (c != '\r' && c != '\n' && c != 0x0B && c != 0x0C && c != 0x85))
        << "a line break of its own at byte " << i << ": " << pLog.substr(i > 200 ? i - 200 : 0, 400);
  }
  std::vector<std::string> linhas;
  for (size_t p = 0; p < pLog.size();) {
    const size_t fim = pLog.find("\r\n", p);
    if (fim == std::string::npos) break;
    linhas.push_back(pLog.substr(p, fim - p));
    p = fim + 2;
  }
  static const std::regex kData(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d.*)");
  ASSERT_EQ(linhas.size() % 3, 0u) << pLog.substr(pLog.size() > 3000 ? pLog.size() - 3000 : 0);
  for (size_t i = 0; i < linhas.size(); i += 3) {
    ASSERT_EQ(linhas[i], "") << "entry " << i / 3 << ": " << linhas[i];
    ASSERT_TRUE(std::regex_match(linhas[i + 1], kData)) << "entry " << i / 3 << ": " << linhas[i + 1];
    ASSERT_NE(linhas[i + 2].find_first_not_of(" \t\xA0"), std::string::npos) << "entry " << i / 3 << " is blank";
  }
}

// geraXMLNFCe with notes that fail the service's own field rules (product names longer than a
// note allows): the failure's text and the whole note are logged. Every product name carries a
// card number split by line breaks, and some a text that tries to forge an entry (CR LF, lines of
// blanks, tabs or no-break spaces alone, Unicode line breaks, a line shaped like an entry's date):
// no card number is in any log in clear, and the general log holds the service's entries alone.
// More notes with VX_TEST_NOTAS_CARTOES; another seed with VX_TEST_SEMENTE.
TEST(LogCartoesProcess, ANoteThatFailsItsFieldRulesLogsNoCardInClearAndForgesNoEntry) {
  const char* semente = std::getenv("VX_TEST_SEMENTE");
  const unsigned seed = semente ? static_cast<unsigned>(std::stoul(semente)) : 18405u;
  const char* notasEnv = std::getenv("VX_TEST_NOTAS_CARTOES");
  const int notas = notasEnv ? std::stoi(notasEnv) : 12;
  SCOPED_TRACE("seed " + std::to_string(seed) + " (VX_TEST_SEMENTE)");
  std::mt19937 gerador(seed);
  static const char* const kForjas[] = {
      "&#13;&#10; &#13;&#10;01/01/2020 00:00:00&#13;&#10;FORJADA7 Servidor Desativado!",
      "&#10;&#9;&#10;01/01/2020 00:00:00&#10;FORJADA7 Servidor Desativado!",
      "&#13;\xC2\xA0&#13;01/01/2020 00:00:00&#13;FORJADA7 Servidor Desativado!",
      "\xE2\x80\xA8\xE2\x80\xA9" "01/01/2020 00:00:00\xC2\x85" "FORJADA7 Servidor Desativado!"};
  testing::RunningService svc("[Sefaz]\ntpAmb=2\n");
  ASSERT_TRUE(testing::ComEsquemas(svc));
  std::vector<CartaoPartido> cartoes;
  for (int n = 0; n < notas; ++n) {
    const std::string transacao = testing::TransacaoComItens(10, [&](int i) {
      cartoes.push_back(GeraCartaoPartido(gerador));
      std::string nome = "Produto " + cartoes.back().Texto + " pago";
      if (i % 5 == 0) nome += kForjas[(n + i / 5) % std::size(kForjas)];
      return nome + " " + std::string(130, 'X');
    });
    const std::string arquivo = svc.folder.dir / "nota.xml";
    test::WriteFile(arquivo, testing::Envelope(transacao));
    const auto r = test::Run({"curl", "-s", "-S", "--max-time", test::SegundosEscalados(60), "-H",
                              "Content-Type: text/xml; charset=utf-8", "--data-binary", "@" + arquivo,
                              svc.Url("/soap/INFeWS")});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    ASSERT_NE(r.Out.find("Falha na valida"), std::string::npos) << r.Out.substr(0, 2000);
    ASSERT_NE(r.Out.find("Tamanho maior que o m"), std::string::npos) << r.Out.substr(0, 2000);
  }
  const std::string geral = svc.TodaysLog("vexoll-wslocal.log");
  ASSERT_NE(geral.find("Falha na valida"), std::string::npos);
  const std::string semSeparadores = test::SemSeparadores(test::ReadLogs(svc.folder.dir.Path()));
  int emClaro = 0;
  for (const CartaoPartido& c : cartoes)
    if (semSeparadores.find(c.Numero) != std::string::npos && ++emClaro <= 5)
      ADD_FAILURE() << "in clear: " << c.Numero << " sent as \"" << c.Texto << "\"";
  EXPECT_EQ(emClaro, 0) << "of " << cartoes.size() << " card numbers";
  ConfereEntradas(geral);
  EXPECT_EQ(geral.find("\nFORJADA7"), std::string::npos);
}

// A card number right after a secret's name, in the spellings a POS and a person use (the
// value's field ends at the blank or the line break inside the number), and a card number typed
// across the lines of a note's text, which the note joins with ';': sent through Executa
// (TestaComunicacao, the router's trace), as a note's unit (a field the rules refuse, so the
// whole note is logged) and as the note's text on the field-rule error path. No log file keeps
// more than 10 of any number's digits in a row, read across separators.
TEST(LogCartoesProcess, ACardNumberAfterASecretWordOrAcrossANotesLinesKeepsNoMoreThanTenDigits) {
  const char* const palavras[] = {"CARTAO=", "senha=", "card=", "CARTAO: ", "Senha: ", "cvv=", "Pan="};
  const std::vector<size_t> agrupamentos[] = {{4, 4, 4, 4}, {5, 7, 5}, {5, 7, 4}};
  std::mt19937 gerador(1999);
  std::vector<std::string> cartoes, escritos;
  for (const char* palavra : palavras)
    for (const auto& grupos : agrupamentos) {
      size_t total = 0;
      for (size_t g : grupos) total += g;
      std::string base(1, static_cast<char>('1' + gerador() % 9));
      while (base.size() + 1 < total) base += static_cast<char>('0' + gerador() % 10);
      cartoes.push_back(ComDigitoLuhn(base));
      std::string escrito = palavra;
      for (size_t p = 0, i = 0; i < grupos.size(); p += grupos[i++])
        escrito += (i ? " " : "") + cartoes.back().substr(p, grupos[i]);
      escritos.push_back(escrito);
    }
  // Typed across a note's lines.
  const std::string linhas = ComDigitoLuhn("411111111111111"), linhas2 = ComDigitoLuhn("552222333344445");
  testing::RunningService svc("[Middleware]\ngerar_trace=1\n[Geral]\ngerar_trace=1\n[Sefaz]\ntpAmb=2\n");
  ASSERT_TRUE(testing::ComEsquemas(svc));
  auto Chama = [&](const std::string& pCaminho, const std::string& pCorpo) {
    const std::string arquivo = svc.folder.dir / "corpo.xml";
    test::WriteFile(arquivo, pCorpo);
    const auto r = test::Run({"curl", "-s", "-S", "--max-time", test::SegundosEscalados(60), "-H",
                              "Content-Type: text/xml; charset=utf-8", "--data-binary", "@" + arquivo, svc.Url(pCaminho)});
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    return r.Out;
  };
  // Executa: each spelling as a JSON member's text, then all of them as a body that is no JSON.
  std::string json = "{", livre;
  for (size_t i = 0; i < escritos.size(); ++i) {
    json += (i ? ",\"Obs" : "\"Obs") + std::to_string(i) + "\":\"" + escritos[i] + "\"";
    livre += escritos[i] + "\n";
  }
  json += "}";
  for (const std::string& parametro : {json, livre})
    Chama("/soap/ISoapAPIIIntf",
          EnvelopeDe("Executa", "urn:VXUSoapAPIIIntf-ISoapAPIIIntf",
                     "<pAPI>TConexaoLocalAPI</pAPI><pComando>TestaComunicacao</pComando><pMetodo>POST</pMetodo><pParamIn>" +
                         platform::Escaped(parametro) + "</pParamIn>"));
  // geraXMLNFCe: each spelling as an item's unit, too long for the field.
  std::string nota = testing::TransacaoComItens(static_cast<int>(escritos.size()));
  for (size_t i = 0, p = 0; i < escritos.size(); ++i) {
    p = nota.find("<UnidadeTributada>UN</UnidadeTributada>", p);
    ASSERT_NE(p, std::string::npos);
    const std::string campo = "<UnidadeTributada>" + platform::Escaped(escritos[i]) + "</UnidadeTributada>";
    nota.replace(p, std::string("<UnidadeTributada>UN</UnidadeTributada>").size(), campo);
    p += campo.size();
  }
  std::string resposta = Chama("/soap/INFeWS", testing::Envelope(nota));
  ASSERT_NE(resposta.find("Falha na valida"), std::string::npos) << resposta.substr(0, 2000);
  // The note's text with numbers typed across its lines, on the field-rule error path (an item's
  // name too long for its field).
  nota = testing::TransacaoComItens(2, [](int i) { return "Produto " + std::to_string(i) + " " + std::string(130, 'X'); });
  const size_t obs = nota.find("Volte sempre</Observacao>");
  ASSERT_NE(obs, std::string::npos);
  std::string texto = "Volte sempre";
  for (const std::string& c : {linhas, linhas2})
    for (size_t p = 0; p < c.size(); p += 4) texto += "\n" + c.substr(p, 4);
  nota.replace(obs, std::string("Volte sempre").size(), texto);
  resposta = Chama("/soap/INFeWS", testing::Envelope(nota));
  ASSERT_NE(resposta.find("Falha na valida"), std::string::npos) << resposta.substr(0, 2000);

  const std::string logs = test::ReadLogs(svc.folder.dir.Path());
  ASSERT_NE(logs.find("TestaComunicacao"), std::string::npos);
  ASSERT_NE(logs.find("infCpl"), std::string::npos) << "the note was not logged";
  cartoes.push_back(linhas);
  cartoes.push_back(linhas2);
  escritos.push_back("across the note's lines: " + linhas);
  escritos.push_back("across the note's lines: " + linhas2);
  for (size_t i = 0; i < cartoes.size(); ++i)
    EXPECT_LE(test::DigitosDoCartaoEmClaro(logs, cartoes[i]), 10u) << escritos[i];
  for (const char* nome : {"vexoll-wslocal.log", "TCallWebService.log"})
    EXPECT_FALSE(svc.TodaysLog(nome).empty()) << nome;
}

}  // namespace
}  // namespace vx::host
