// The local JSON API as the POS reaches it: ISoapAPIIIntf.Executa over SOAP on a running
// service, the answers compared with jq.
#include <gtest/gtest.h>

#include "host/service_process_support.h"
#include "platform/text_encoding.h"
#include "platform/xml_text.h"
#include "support/test_support.h"
#include "support/texto_regex.h"

using namespace std::chrono_literals;
using vx::platform::Escaped;
using vx::test::TempDir;
using vx::test::WriteFile;

namespace {

// Decodes in one pass from left to right and never reads its own output again, so "&amp;lt;" gives
// "&lt;" and not "<". The five named entities and numeric references are decoded: "&#xE7;" is read
// in base 16 as 231 and appended as UTF-8. An unknown name is put back unchanged, with its "&" and
// ";".
std::string XmlUnescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // npos stands for two cases, an ordinary character and an "&" with no ";" after it; both are
    // copied as they are.
    size_t end = text[i] == '&' ? text.find(';', i) : std::string::npos;
    if (end == std::string::npos) {
      out += text[i];
      continue;
    }
    std::string name = text.substr(i + 1, end - i - 1);
    if (name == "amp")
      out += '&';
    else if (name == "lt")
      out += '<';
    else if (name == "gt")
      out += '>';
    else if (name == "quot")
      out += '"';
    else if (name == "apos")
      out += '\'';
    else if (name.size() > 2 && name[0] == '#' && name[1] == 'x')
      vx::platform::AppendUtf8(out, static_cast<char32_t>(std::stoul(name.substr(2), nullptr, 16)));
    else if (name.size() > 1 && name[0] == '#')
      vx::platform::AppendUtf8(out, static_cast<char32_t>(std::stoul(name.substr(1))));
    else
      out += "&" + name + ";";
    // Leaves i on the ";", so the loop's own increment goes on with the character after it.
    i = end;
  }
  return out;
}

struct Service : vx::host::testing::RunningService {
  using RunningService::RunningService;

  // The raw SOAP answer of Executa.
  std::string Soap(const std::string& api, const std::string& comando, const std::string& metodo,
                   const std::string& corpo) const {
    // The four values are escaped because the JSON bodies may hold "&", "<" and quotes, which
    // would otherwise break the envelope. XmlUnescape undoes the same step on the way back.
    std::string envelope =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<e:Body><ns:Executa xmlns:ns=\"urn:VXUSoapAPIIIntf-ISoapAPIIIntf\"><pAPI>" +
        Escaped(api) + "</pAPI><pComando>" + Escaped(comando) + "</pComando><pMetodo>" + Escaped(metodo) +
        "</pMetodo><pParamIn>" + Escaped(corpo) + "</pParamIn></ns:Executa></e:Body></e:Envelope>";
    TempDir request;  // a large body does not fit a command-line argument
    WriteFile(request / "envelope.xml", envelope);
    // With "@" curl reads the body from the file, and --data-binary sends it byte for byte. -S
    // keeps curl's error text despite -s, which gives the check below something to print. curl's
    // own time limit works inside the outer one given to Run.
    auto r = vx::test::Run({"curl", "-s", "-S", "--max-time", vx::test::SegundosEscalados(10), "-H", "Content-Type: text/xml; charset=utf-8",
                            "--data-binary", "@" + (request / "envelope.xml"), Url("/soap/ISoapAPIIIntf")},
                           20s);
    // Without -f curl also exits with 0 on an HTTP error status, so a SOAP fault passes here and
    // reaches the caller as text. This must be EXPECT: ASSERT needs a function that returns void.
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    return r.Out;
  }
  // The JSON text Executa answered.
  std::string Executa(const std::string& api, const std::string& comando, const std::string& corpo,
                      const std::string& metodo = "POST") const {
    std::string xml = Soap(api, comando, metodo, corpo);
    // The return element may carry attributes. Its content can be matched up to the next "<"
    // because a "<" inside the JSON arrives escaped; that is why unescaping comes after the match.
    const auto m = vx::test::RegexBusca(xml, "<return(?:\\s[^>]*)?>([^<]*)</return>");
    // The marker is not JSON, so a jq check on it fails and shows the whole envelope in its
    // message.
    if (m.empty()) return "<no return> " + xml;
    return XmlUnescape(m[1]);
  }
};

// jq's verdict on the answer: `filter` must give true.
::testing::AssertionResult Jq(const std::string& json, const std::string& filter) {
  // With -e, jq exits with 0 only when its last output is neither false nor null. Text that does
  // not parse, or no output at all, gives another code and fails too. Filters should therefore be
  // comparisons: a bare path to a number would pass whatever the number is.
  auto r = vx::test::Run({"jq", "-e", filter}, vx::test::kEsperaProcesso, {}, "", json);
  if (r.ExitCode == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "jq " << filter << " on " << json << " -> " << r.Out << r.Err;
}

std::string ValidChars() {
  // The valid-characters text, as a JSON string.
  return R"("ÁÀÃÂÄÉÈÊËÍÌÎÏÓÒÕÔÖÚÙÛÜÝÇÑ áàãâäéèêëíìîïóòõôöúùûüýçñ'\n\rABCDEFGHIJKLMNOPQRSTUVXWYZ)"
         R"(abcdefghijklmnopqrstuvwxyz1234567890-=´~[],.;/\\\"!@#$%¨&*()_+`^{}<>:?|¹²³£¢¬§ªº\\\\fim")";
}

// The integer is passed as text and inserted without quotes. The other numbers stay within what a
// double tells apart (INT64 is far below 2^53), so jq can compare them reliably.
std::string Record(const std::string& integer = "-999999999") {
  return R"({"INTEGER":)" + integer + R"(,"INT64":-99999999999999,"CURRENCY":-999999999.9999,"BOOLEAN":true,)" +
         R"("STRING":)" + ValidChars() + R"(,"TDATETIME":"25/11/2015 07:59:59"})";
}

TEST(JsonApiProcess, TestaComunicacaoEchoesEveryJsonTypeUnchanged) {
  Service svc;
  ASSERT_TRUE(vx::test::WaitForPort(svc.port, vx::test::kEsperaProcesso));

  std::string ok = svc.Executa("TConexaoLocalAPI", "TestaComunicacao", Record());
  // The record serves as a jq literal here, and "+" merges the two objects. Object equality
  // ignores member order, so the next check compares the order with keys_unsorted.
  EXPECT_TRUE(Jq(ok, ".result == ({\"RETORNO\":\"Resultado válido.\"} + " + Record() + ")"));
  EXPECT_TRUE(Jq(ok,
                 ".result | keys_unsorted == "
                 "[\"RETORNO\",\"INTEGER\",\"INT64\",\"CURRENCY\",\"BOOLEAN\",\"STRING\",\"TDATETIME\"]"));

  // A repeated member is read as its first occurrence.
  std::string dup = Record();
  // Position 1 is just after the "{", so INTEGER now appears three times: -999999999, 1,
  // -999999999. The 1 in the middle is the value that the next request shows being refused.
  dup.insert(1, R"("INTEGER":-999999999,"INTEGER":1,)");
  // The changed case of both names also shows that the API and the command are matched without
  // regard to case.
  EXPECT_TRUE(Jq(svc.Executa("tconexaolocalapi", "TESTACOMUNICACAO", dup), ".result.RETORNO == \"Resultado válido.\""));

  // A wrong value is reported in RETORNO inside a normal result, with none of the fields echoed,
  // and not as a top-level error.
  EXPECT_TRUE(Jq(svc.Executa("TConexaoLocalAPI", "TestaComunicacao", Record("1")),
                 ".result == {\"RETORNO\":\"Erro testar comunicação: Parâmetro INTEGER incompatível.\"}"));
  EXPECT_TRUE(Jq(svc.Executa("TConexaoLocalAPI", "TestaComunicacao", ""),
                 ".result == {\"RETORNO\":\"Erro testar comunicação: Mensagem vazia.\"}"));
  // The line breaks on both sides require the message to stand on a line of its own in the log,
  // without the prefix it has in the answer.
  EXPECT_NE(svc.TodaysLog("vexoll-wslocal.log").find("\r\nMensagem vazia.\r\n"), std::string::npos);
}

TEST(JsonApiProcess, SobreAnswersTheSoapVersionNumbers) {
  Service svc;
  ASSERT_TRUE(vx::test::WaitForPort(svc.port, vx::test::kEsperaProcesso));
  std::string json = svc.Executa("TConexaoLocalAPI", "Sobre", "{}");
  EXPECT_TRUE(Jq(json,
                 ".result == {\"SistemaVersao\":\"6.7\",\"SistemaRelease\":8,\"SistemaBuild\":1617,"
                 "\"BancoVersao\":254,\"BancoRelease\":8}"));

  auto soap =
      vx::test::Run({"curl", "-s", "-S", "--max-time", vx::test::SegundosEscalados(10), "-H", "Content-Type: text/xml", "--data-binary",
                     "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
                     "<ns:Sobre xmlns:ns=\"urn:VXUConexaoLocalAPIIntf-IConexaoLocalAPI\"/></e:Body></e:Envelope>",
                     svc.Url("/soap/IConexaoLocalAPI")},
                    20s);
  // SistemaVersao is left out because it is a JSON string. The others are numbers, so the SOAP
  // text can go into the filter unquoted, as in ".result.SistemaBuild == 1617".
  for (const char* element : {"SistemaRelease", "SistemaBuild", "BancoVersao", "BancoRelease"}) {
    const auto m = vx::test::RegexBusca(soap.Out, std::string("<") + element + "[^>]*>([^<]*)<");
    // Stops the test before m[1] is read from an empty match.
    ASSERT_FALSE(m.empty()) << soap.Out;
    EXPECT_TRUE(Jq(json, std::string(".result.") + element + " == " + m[1]));
  }
  auto wsdl = vx::test::Run({"curl", "-s", "--max-time", vx::test::SegundosEscalados(10), svc.Url("/wsdl/ISoapAPIIIntf")}, 20s);
  EXPECT_NE(wsdl.Out.find("urn:VXUSoapAPIIIntf-ISoapAPIIIntf"), std::string::npos);
}

TEST(JsonApiProcess, RefusalsAndBadBodiesAreJsonErrorsNeverFaults) {
  Service svc;
  ASSERT_TRUE(vx::test::WaitForPort(svc.port, vx::test::kEsperaProcesso));
  struct Case {
    std::string api, comando, metodo, corpo, error;
  };
  // The order of the checks shows in the cases: a missing pAPI is reported although the method is
  // empty too, and an unavailable API although its command is unknown. Lower-case "post" is
  // accepted. In {"a":[1,} the offending "}" is at index 8, counting from zero. The 200000
  // brackets go far beyond the limit of 512 levels.
  const Case cases[] = {
      {"", "", "", "", "Informe pAPI."},
      {"TConexaoLocalAPI", "Sobre", "GET", "{}", "Método GET não suportado."},
      {"TNFeAPI", "AutenticaSEFAZ", "POST", "{}", "API não disponível para o WSLocal."},
      {"TCTeAPI", "Nada", "post", "", "API não disponível para o WSLocal."},
      {"TConexaoLocalAPI", "Desconhecido", "POST", "{}", "Método não encontrado"},
      {"TConexaoLocalAPI", "Sobre", "POST", "{\"a\":[1,}", "JSON inválido na posição 8."},
      {"TConexaoLocalAPI", "TestaComunicacao", "POST", std::string(200000, '['),
       "JSON inválido: mais de 512 níveis de aninhamento."},
  };
  for (const auto& c : cases) {
    // Each case is sent twice, first for the raw envelope and then for the decoded JSON, so a
    // refused request must also leave the service able to answer the next one.
    std::string raw = svc.Soap(c.api, c.comando, c.metodo, c.corpo);
    EXPECT_EQ(raw.find("Fault"), std::string::npos) << raw;
    std::string json = svc.Executa(c.api, c.comando, c.corpo, c.metodo);
    EXPECT_TRUE(Jq(json, ". == {\"error\":\"" + c.error + "\"}")) << c.api << "/" << c.comando;
  }
  // The same process must have survived every case, the deeply nested body included.
  EXPECT_TRUE(svc.child->Running());
  std::string log = svc.TodaysLog("TCallWebService.log");
  // The log holds single-byte accented letters, \xE9 for "é", while the answers are UTF-8, so the
  // bytes are spelled out. The doubled backslashes look for a literal \r\n written as four
  // characters, not for a line break.
  EXPECT_NE(log.find("API: TConexaoLocalAPI\\r\\nM\xE9todo: Desconhecido\\r\\nResposta: M\xE9todo n\xE3o encontrado"),
            std::string::npos)
      << log;
}

TEST(JsonApiProcess, TraceSwitchTakesEffectAtTheNextRequest) {
  Service svc;
  ASSERT_TRUE(vx::test::WaitForPort(svc.port, vx::test::kEsperaProcesso));
  // The settings file as a store has it: read by the service's start more than two seconds
  // ago, so no longer looked at closely (the product's own window, not the kit's time).
  std::this_thread::sleep_for(std::chrono::milliseconds(2200));
  svc.Executa("TConexaoLocalAPI", "Sobre", R"({"antes":1})");
  // The file changes while the service runs, with no restart in between; the request before it and
  // the one after it differ only in their bodies and in this setting.
  svc.Ini("[Middleware]\ngerar_trace=1\n");
  svc.Executa("TConexaoLocalAPI", "Sobre", R"({"depois":1,"Senha":"xyz"})");
  std::string log = svc.TodaysLog("TCallWebService.log");
  // Shows that the first request was not traced, so the later entries come from the switch and not
  // from a default.
  EXPECT_EQ(log.find("antes"), std::string::npos) << log;
  EXPECT_EQ(log.find("xyz"), std::string::npos) << log;
  // The literal is split because \x escapes have no effect inside a raw string. Only the value of
  // Senha is masked; the rest of the request is logged as sent.
  EXPECT_NE(log.find(R"(Requisi)"
                     "\xE7\xE3o"
                     R"(: {"depois":1,"Senha":"***"})"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(R"(Resposta: {"result":{"SistemaVersao":"6.7")"), std::string::npos) << log;
}

// The discount campaign command on the reference sale: branch "001", total 100, one item of
// 2 units at 50.
std::string ItemDeReferencia() {
  // The figures must agree with each other and with the document: 2 units at 50 make the 100 that
  // DocumentoDeVenda also gives as its total.
  return R"({"NumeroItem":1,"ProdutoServico":{"Filmat":"001","Codmat":"12345","Desmat":"Pão de açúcar"},)"
         R"("Quantidade":2,"ValorUnitario":50,"ValorTotalSemAcrescimoDesconto":100,"ValorTotal":100,"PrecoDeTabela":50})";
}
// The items are pasted between the brackets as they come, so an empty string gives a valid empty
// list, which the failure test relies on.
std::string DocumentoDeVenda(const std::string& itens) {
  return R"({"Filial":"001","ValorTotal":100,"DataVenda":"05/03/2024 10:00:00","Itens":[)" + itens + "]}";
}
std::string CampanhaPercentual(int percentual) {
  return R"({"Chave":"0010000000001","Filial":"001","Sequen":"0000000001","Descricao":"Promoção de março","Ativo":true,)"
         R"("Cupom":{"Chave":"001C1","Numero":"C1","Descricao":"Cupom de ação"},"Gatilhos":[{"Ativo":true,)"
         R"("TipoGatilho":"O","TipoObrigatoriedade":"U","Aplicacoes":[{"TipoAplicacao":"P","ValorAplicado":)" +
         std::to_string(percentual) + "}]}]}";
}
// Dados takes any JSON value and not just an object, which lets a test send a plain string there.
std::string Pedido(const std::string& dados) { return R"({"Parametros":{"Id":1,"Dados":)" + dados + "}}"; }

TEST(JsonApiProcess, DiscountCampaignAppliedToTheOpenSale) {
  Service svc;
  ASSERT_TRUE(vx::test::WaitForPort(svc.port, vx::test::kEsperaProcesso));
  const std::string json =
      svc.Executa("TVendaroLocalAPI", "calculadescontodacampanha",
                  Pedido(R"({"Documento":)" + DocumentoDeVenda(ItemDeReferencia()) + R"(,"Campanhas":[)" +
                         CampanhaPercentual(10) + "]}"));
  // A campaign of 10 percent on the total of 100 must give a discount of 10 covering both units.
  // The accented descriptions must come back intact through the XML and JSON layers.
  EXPECT_TRUE(Jq(json,
                 ".result.controle == {\"err\":false,\"cod\":\"\",\"msg\":\"\"} and (.result.conteudo | keys == "
                 "[\"livre\"]) and (.result.conteudo.livre | .TemCampanhaAplicada == true and "
                 "(.Itens[0].ItensCampanha[0] | .ValorTotalDesconto == 10 and .QuantidadeAtendida == 2) and "
                 ".Itens[0].ProdutoServico.Desmat == \"Pão de açúcar\" and "
                 ".CuponsUtilizados[0].Descricao == \"Cupom de ação\")"));
}

TEST(JsonApiProcess, DiscountCampaignRequestsThatFail) {
  Service svc;
  ASSERT_TRUE(vx::test::WaitForPort(svc.port, vx::test::kEsperaProcesso));
  struct Case {
    std::string dados, filter;
  };
  // The doubled backslashes leave \r\n for jq to decode, so the filter expects a real line break
  // at the end of the message.
  const std::string semDocumento =
      "É obrigatório informar o Documento para calcular os descontos.\\r\\n";
  // Two forms of failure are told apart: missing sale data comes back inside result.controle with
  // err true and no conteudo, while a value of the wrong type gives a top-level error. Leaving
  // Campanhas out is no failure; the sale returns with an empty ItensCampanha.
  const Case cases[] = {
      {R"({"Campanhas":[]})",
       ".result == {\"controle\":{\"err\":true,\"cod\":\"\",\"msg\":\"" + semDocumento + "\"}}"},
      {R"({"Documento":)" + DocumentoDeVenda("") + "}",
       ".result == {\"controle\":{\"err\":true,\"cod\":\"\",\"msg\":\"É obrigatório informar os Itens do "
       "Documento.\\r\\n\"}}"},
      {R"("texto")", ". == {\"error\":\"Erro ao executar serviço: Parâmetro Dados inválido.\"}"},
      {R"({"Documento":)" + DocumentoDeVenda(ItemDeReferencia()) + R"(,"Campanhas":{}})",
       ". == {\"error\":\"Erro ao executar serviço: Parâmetro Campanhas inválido: não é uma lista.\"}"},
      {R"({"Documento":)" + DocumentoDeVenda(ItemDeReferencia()) + "}",
       ".result.controle.err == false and .result.conteudo.livre.TemCampanhaAplicada == false and "
       ".result.conteudo.livre.Itens[0].ItensCampanha == []"},
  };
  for (const auto& c : cases) EXPECT_TRUE(Jq(svc.Executa("TVendaroLocalAPI", "CalculaDescontoDaCampanha", Pedido(c.dados)), c.filter));
  const std::string log = svc.TodaysLog("vexoll-wslocal.log");
  // The one refusal for missing items must be logged under both headings, so each is searched
  // together with the message that follows it.
  for (const char* entry : {"Erro ao realizar calculo dos descontos da campanha:\\r\\n",
                            "Erro ao realizar calculo dos descontos da campanha para o documento informado: \\r\\nErro: "})
    EXPECT_NE(log.find(std::string(entry) + "\xC9 obrigat\xF3rio informar os Itens do Documento.\\r\\n"), std::string::npos)
        << log;
}

}  // namespace
