// The API router in process: its answers, its log entries in "TCallWebService.log" and the
// connection API behind it. Each test has a program folder of its own for the ini and logs.
#include "host/api_router.h"

#include <gtest/gtest.h>

#include "core/json/json_util.h"
#include "core/settings/log_writer.h"
#include "core/settings/paths.h"
#include "enums/enumerador_invalido.h"
#include "host/conexao_local_api_json.h"
#include "host/servicos_api.h"
#include "platform/text_encoding.h"
#include "support/test_support.h"

namespace vx::host {
namespace {

using core::TJSONUtil;

// Answers are compared as whole strings, so the order of the members and the lack of spaces count
// as much as the values.
const char* kSobre =
    R"({"result":{"SistemaVersao":"6.7","SistemaRelease":8,"SistemaBuild":1617,"BancoVersao":254,"BancoRelease":8}})";
const char* kNaoEncontrado = R"({"error":"Método não encontrado"})";

// Each test calls the router directly, with no server running, and reads the logs back from the
// temporary program folder. The handlers behind some APIs are process-wide, so the fixture empties
// them on both sides of a test.
class ApiRouterTest : public ::testing::Test {
 protected:
  // The seams start unset whatever ran before in the process (the modules' registration fills them).
  void SetUp() override {
    ResetSeams();
    // The ini and the logs are both looked up under this folder, so it must be set before the
    // first call of a test.
    core::SetProgramFolderForTesting(dir_.Path());
  }
  // A handler set by a test may hold references to that test's locals, so none may stay registered
  // once the test is over. The program folder goes back to unset while dir_ still exists, as
  // members are destroyed after TearDown.
  void TearDown() override {
    ResetSeams();
    core::SetProgramFolderForTesting("");
  }
  // With these three empty, a method that depends on one answers "Método não encontrado" even
  // though its name is known. AnswersAndLogEntries relies on this for DadosCertificado, Ativar and
  // CalculaDescontoDaCampanha.
  static void ResetSeams() {
    ComandoDadosCertificado().Reset();
    ComandoCalculaDescontoDaCampanha().Reset();
    FabricaImpressoraNaoFiscalAPI().Reset();
  }
  void Trace(bool on) { test::WriteFile(dir_ / "VexollWSLocal.ini", on ? "[Middleware]\ngerar_trace=1\n" : ""); }
  // The log is stored in the ANSI code page and converted here, so that the accented UTF-8
  // literals of the tests can match it.
  static std::string Log(const std::string& name) {
    return platform::AnsiToUtf8(test::ReadFile(core::GetDiretorioLogs() + name));
  }
  static std::string RouterLog() { return Log("TCallWebService.log"); }
  // Counts the entries by their "API: " label. A body or answer containing that same text would be
  // counted too, so the test data must not have it.
  static size_t Entries(const std::string& log) {
    size_t n = 0;
    for (size_t p = log.find("API: "); p != std::string::npos; p = log.find("API: ", p + 1)) ++n;
    return n;
  }
  static std::string Call(const std::string& api, const std::string& metodo, const std::string& corpo = "") {
    return TEnderecadorDeWebServices::CallPOSTViaSoap(api, metodo, corpo).Text;
  }

  test::TempDir dir_;
};

TEST_F(ApiRouterTest, AnswersAndLogEntries) {
  struct Case {
    core::TArguments args;
    std::string body;
    std::string answer;
    size_t entries;
  };
  const std::string refused = R"({"error":"API não disponível para o WSLocal."})";
  // The API and method names match in any letter case, but a space before or after one makes it
  // unknown. A successful call logs nothing, a name or path that is not found logs one entry, and
  // an API or method refused for the WSLocal logs two. The broken body {"a": has five characters
  // and the error gives position 5, its end.
  const Case cases[] = {
      {{"middleware", "rest", "tconexaolocalapi", "SOBRE"}, "", kSobre, 0},
      {{"DataSnap", "REST", "TConexaoLocalAPI", "Sobre"}, "{}", kSobre, 0},
      {{"middleware", "rest", " TConexaoLocalAPI", "Sobre"}, "", kNaoEncontrado, 1},
      {{"middleware", "rest", "TConexaoLocalAPI", "Sobre "}, "", kNaoEncontrado, 1},
      {{"middleware", "rest", "TConexaoLocalAPI", "Outro"}, "", kNaoEncontrado, 1},
      {{"middleware", "soap", "TConexaoLocalAPI", "Sobre"}, "", kNaoEncontrado, 1},
      {{"outra", "rest", "TConexaoLocalAPI", "Sobre"}, "", kNaoEncontrado, 1},
      {{"middleware", "rest", "TOutraAPI", "Sobre"}, "", kNaoEncontrado, 1},
      {{"middleware", "rest", "TSSLLocalAPI", "DadosCertificado"}, "{}", kNaoEncontrado, 1},
      {{"middleware", "rest", "TImpressoraNaoFiscalAPI", "Ativar"}, "", kNaoEncontrado, 1},
      {{"middleware", "rest", "TNFeAPI", "AutenticaSEFAZ"}, "", refused, 2},
      {{"middleware", "rest", "TNFeAPI", "qualquer"}, "", refused, 2},
      {{"middleware", "rest", "TMDFeAPI", "x"}, "", refused, 2},
      {{"middleware", "rest", "TFidelidadeAPI", "Login"},
       "",
       R"({"error":" FidelidadeAPI - API não disponível para o WSLocal."})",
       2},
      {{"middleware", "rest", "TVeiculoAPI", "Login"},
       "",
       R"({"error":" VeiculoAPI - API não disponível para o WSLocal."})",
       2},
      {{"middleware", "rest", "TVendaroLocalAPI", "imprimedav"},
       "",
       R"({"error":"Método \"ImprimeDAV\" da API não disponível para o WSLocal."})",
       2},
      {{"middleware", "rest", "TVendaroLocalAPI", "Nada"},
       "",
       R"({"error":"Método \"\" da API não disponível para o WSLocal."})",
       2},
      {{"middleware", "rest", "TVendaroLocalAPI", "CalculaDescontoDaCampanha"}, "{}", kNaoEncontrado, 1},
      {{"middleware", "rest", "TConexaoLocalAPI", "Sobre"}, "{\"a\":", R"({"error":"JSON inválido na posição 5."})", 2},
      {{"middleware", "rest", "TConexaoLocalAPI"}, "", R"({"error":"Total de argumentos menor que o esperado"})", 1},
  };
  for (const auto& c : cases) {
    // The log grows through the whole loop, so each case is measured by the difference: with 3
    // entries before and 5 after, the case wrote 2.
    const std::string before = RouterLog();
    EXPECT_EQ(TEnderecadorDeWebServices::CallPOSTServerMethod(c.args, c.body).Text, c.answer) << c.args[2];
    // The last case has only three arguments, so the method is shown with back() rather than by a
    // fixed index.
    EXPECT_EQ(Entries(RouterLog()) - Entries(before), c.entries) << c.args[2] << " / " << c.args.back();
  }
  EXPECT_EQ(TEnderecadorDeWebServices::CallGETServerMethod({"datasnap", "rest", "TConexaoLocalAPI", "Sobre"}).Text,
            kSobre);
  // PUT answers an empty text even for a method that POST and GET both serve.
  EXPECT_EQ(TEnderecadorDeWebServices::CallPUTServerMethod({"datasnap", "rest", "TConexaoLocalAPI", "Sobre"}).Text, "");
}

TEST_F(ApiRouterTest, EntryTextsNameTheApiTheMethodAndWhatHappened) {
  Call("TConexaoLocalAPI", "Nada");
  // Line breaks inside an entry are written as the four characters \r\n, which keeps the entry on
  // one line; only its end is a real line break. The doubled backslashes here stand for the
  // former.
  EXPECT_NE(RouterLog().find("API: TConexaoLocalAPI\\r\\nMétodo: Nada\\r\\nResposta: Método não encontrado\r\n"),
            std::string::npos)
      << RouterLog();
  Call("TVendaroLocalAPI", "ImprimeDAV");
  EXPECT_NE(RouterLog().find("Resposta: Método não encontrado\r\n\r\n"), std::string::npos);
  // The second entry of a refused call has no "Resposta" part: the real line break comes straight
  // after the method.
  EXPECT_NE(RouterLog().find("API: TVendaroLocalAPI\\r\\nMétodo: ImprimeDAV\\r\\n\r\n"), std::string::npos) << RouterLog();
}

TEST_F(ApiRouterTest, TraceLogsRequestAndAnswerWithSecretsMasked) {
  Call("TConexaoLocalAPI", "Sobre");
  // Without the ini there is no trace, and a call that succeeds leaves no entry.
  EXPECT_EQ(Entries(RouterLog()), 0u);

  Trace(true);
  // A body of nothing but spaces is still answered as an empty one, and the trace says that no
  // JSON was given.
  Call("TConexaoLocalAPI", "Sobre", "  ");
  std::string log = RouterLog();
  EXPECT_EQ(Entries(log), 2u);
  EXPECT_NE(log.find("Método: Sobre\\r\\nRequisição: JSON não informado!\\r\\n"), std::string::npos) << log;
  EXPECT_NE(log.find(std::string("Método: Sobre\\r\\nResposta: ") + kSobre + "\\r\\n"), std::string::npos) << log;

  // The handler sends the received password back, so the secret passes through both traced
  // entries, the request and the answer. The caller must get it intact while neither entry may
  // show it.
  ComandoDadosCertificado().Set([](const core::TJSONValue* p) {
    core::TJSONValuePtr r = TJSONUtil::NewJSONObjet();
    TJSONUtil::Add(r.get(), "senha",
                   TJSONUtil::SetStr(TJSONUtil::GetStr(TJSONUtil::GetObj(p, "Dados"), "SenhaCertificado")));
    return r;
  });
  EXPECT_EQ(Call("TSSLLocalAPI", "DadosCertificado", R"({"Dados":{"SenhaCertificado":"p4ss"}})"),
            R"({"result":{"senha":"p4ss"}})");
  log = RouterLog();
  EXPECT_EQ(log.find("p4ss"), std::string::npos) << log;
  EXPECT_NE(log.find(R"(Requisição: {"Dados":{"SenhaCertificado":"***"}})"), std::string::npos) << log;
}

TEST_F(ApiRouterTest, TraceOfABodyThatIsNotJsonShowsItsSizeAndStartWithoutSecrets) {
  Trace(true);
  // The text is masked from the name of the secret to the end, so "&x=1" after the password
  // disappears as well. A line break in the body is shown as a dot. The size is that of the whole
  // body: 50 x's plus the 7 letters of "segredo" give 57 bytes, while only the first 40 are shown,
  // followed by "...".
  struct Case { std::string corpo, registro, segredo; } cases[] = {
      {"senha=abc123&x=1", R"(16 bytes, início: "***")", "abc123"},
      {"usuario=joao&Senha=s3gr3d0", R"(26 bytes, início: "usuario=joao&***")", "s3gr3d0"},
      {"{\"Dados\":{\"CSC\":\"99887766\"", R"(início: "{"Dados":{"***")", "99887766"},
      {"cliente=1\nPIN:4321", R"(início: "cliente=1.***")", "4321"},
      {"xml <a>1</a>", R"(12 bytes, início: "xml <a>1</a>")", ""},
      {std::string(50, 'x') + "segredo", "57 bytes, início: \"" + std::string(40, 'x') + "...\"", "segredo"},
  };
  for (const auto& c : cases) {
    Call("TConexaoLocalAPI", "Sobre", c.corpo);
    const std::string log = RouterLog();
    // Entries of the earlier cases are still in the log, so the search goes backwards to reach the
    // one this case wrote.
    const std::size_t entrada = log.rfind("Requisição: corpo que não é JSON, ");
    ASSERT_NE(entrada, std::string::npos) << c.corpo << "\n" << log;
    EXPECT_NE(log.find(c.registro + "\\r\\n", entrada), std::string::npos) << c.corpo << "\n" << log;
    if (!c.segredo.empty()) {
      // This looks through the whole log, not just the request's entry, so the secret may not show
      // up in the answer's entry either.
      EXPECT_EQ(log.find(c.segredo), std::string::npos) << c.corpo;
    }
  }
}

// Stands in for the receipt printer by noting each command with its parameters as "Name(json)".
// The router receives the printer as a unique_ptr, so the notes are kept in a vector owned by the
// test, which must outlive the printer.
class FakePrinter : public printing::IImpressoraNaoFiscalAPI {
 public:
  explicit FakePrinter(std::vector<std::string>* calls) : calls_(calls) {}
  // A command without parameters passes null, which is expected to give empty parentheses, as in
  // "Ativar()".
  std::string Call(const std::string& name, const core::TJSONValue* p = nullptr) {
    calls_->push_back(name + "(" + TJSONUtil::ToString(p) + ")");
    return "OK";
  }
  std::string InicializaImpressoraNaoFiscal(const core::TJSONValue* p) override { return Call("Inicializa", p); }
  std::string Ativar() override { return Call("Ativar"); }
  std::string Desativar() override { return Call("Desativar"); }
  std::string imprimeTextoNaoFiscal(const std::string& t) override {
    calls_->push_back("texto(" + t + ")");
    // An error reported by the printer is plain text to the router: the test expects it under
    // "result", not under "error".
    return "Erro ao imprimir texto não fiscal: sem papel";
  }
  std::string imprimeDANFENFCe(const core::TJSONValue* p) override { return Call("NFCe", p); }
  std::string imprimeDANFENM(const core::TJSONValue* p) override { return Call("NM", p); }
  std::string imprimeEvento(const core::TJSONValue* p) override { return Call("Evento", p); }
  std::string CortarPapel() override { return Call("Cortar"); }
  // Not noted in calls_, which is why the getAtivo case below has no call to compare.
  std::string getAtivo() override { return "DESATIVO"; }
  std::string SetvTroco(const core::TJSONValue* p) override { return Call("Troco", p); }
  std::string ImprimirExtratoCFeSAT(const core::TJSONValue* p) override { return Call("Extrato", p); }
  std::string ImprimirExtratoResumidoCFeSAT(const core::TJSONValue* p) override { return Call("Resumido", p); }
  std::string ImprimirExtratoCancelamento(const core::TJSONValue* p) override { return Call("Cancelamento", p); }
  std::string AbrirGaveta() override { return Call("Gaveta"); }
  std::string SetUsaCodigoEanImpressao(const core::TJSONValue* p) override { return Call("Ean", p); }
  std::string ImprimirCupomDeDesconto(const core::TJSONValue* p) override { return Call("Cupom", p); }

 private:
  std::vector<std::string>* calls_;
};

TEST_F(ApiRouterTest, ReceiptPrinterCommandsReachTheRegisteredApiAndAnswerTexts) {
  std::vector<std::string> calls;
  FabricaImpressoraNaoFiscalAPI().Set([&] { return std::make_unique<FakePrinter>(&calls); });
  struct Case {
    // A null answer or call means that the case does not check it.
    const char *metodo, *corpo, *answer, *call;
  };
  // The text to print is the body's JSON value: a string arrives without its quotes, the number 12
  // as its digits, and an object as an empty text.
  const Case cases[] = {
      {"ativar", "", R"({"result":"OK"})", "Ativar()"},
      {"SetvTroco", R"({"VALOR":1.5})", R"({"result":"OK"})", R"(Troco({"VALOR":1.5}))"},
      {"imprimeTextoNaoFiscal", R"("linha ação")", R"({"result":"Erro ao imprimir texto não fiscal: sem papel"})",
       "texto(linha ação)"},
      {"imprimeTextoNaoFiscal", "12", nullptr, "texto(12)"},
      {"imprimeTextoNaoFiscal", "{}", nullptr, "texto()"},
      {"getAtivo", "", R"({"result":"DESATIVO"})", nullptr},
  };
  for (const auto& c : cases) {
    // The comparison below is with the full list, so it also proves that the command reached the
    // printer exactly once.
    calls.clear();
    std::string answer = Call("TImpressoraNaoFiscalAPI", c.metodo, c.corpo);
    if (c.answer) {
      EXPECT_EQ(answer, c.answer) << c.metodo;
    }
    if (c.call) {
      EXPECT_EQ(calls, std::vector<std::string>{c.call}) << c.metodo;
    }
  }
  // With a printer registered, the refusal can only come from the method's name being unknown.
  EXPECT_EQ(Call("TImpressoraNaoFiscalAPI", "Imprimir"), kNaoEncontrado);
}

// The test record of TestaComunicacao, with one member replaced (or removed with null).
std::string Registro(const std::string& membro = "", core::TJSONValuePtr valor = nullptr, bool remove = false) {
  core::TJSONValuePtr json = TJSONUtil::NewJSONObjet();
  // Adds the members in a fixed order, so a replaced one keeps its place. With the default empty
  // membro no name matches and the record is complete; with remove set, neither branch adds the
  // member. The replacement is moved out, which is sound because each name is put once.
  auto put = [&](const std::string& nome, core::TJSONValuePtr v) {
    if (nome != membro)
      TJSONUtil::Add(json.get(), nome, std::move(v));
    else if (!remove)
      TJSONUtil::Add(json.get(), nome, std::move(valor));
  };
  put("INTEGER", TJSONUtil::SetInt(-999999999));
  put("INT64", TJSONUtil::SetInt64(-99999999999999));
  put("CURRENCY", TJSONUtil::SetCurr(platform::Currency::FromRaw(-9999999999999)));
  put("BOOLEAN", TJSONUtil::SetBool(true));
  put("STRING", TJSONUtil::NewJSONString(TJSONUtil::GetCaracteresValidos()));
  put("TDATETIME", TJSONUtil::NewJSONString("25/11/2015 07:59:59"));
  return TJSONUtil::ToString(json.get());
}

// Takes the verdict text out of an answer shaped as {"result":{"RETORNO":...}}.
std::string Retorno(const std::string& answer) {
  core::TJSONValuePtr json = TJSONUtil::ParseJSONText(answer);
  return TJSONUtil::GetStr(TJSONUtil::GetObj(json.get(), "result"), "RETORNO");
}

TEST_F(ApiRouterTest, TestaComunicacaoEchoesTheTestRecord) {
  core::TJSONValuePtr record = TJSONUtil::ParseJSONText(Registro());
  // The answer puts RETORNO and INTEGER ahead of the other members, so INTEGER is written by hand
  // in the expected text and must not appear again in the rest.
  TJSONUtil::RemovePair(record.get(), "INTEGER");
  std::string answer = Call("TConexaoLocalAPI", "testacomunicacao", Registro());
  // Dropping the first character removes the opening brace, so the remaining members can follow
  // the hand-written ones. The record's own closing brace then closes "result", and the added one
  // closes the answer.
  const std::string rest = TJSONUtil::ToString(record.get()).substr(1);
  EXPECT_EQ(answer, R"({"result":{"RETORNO":"Resultado válido.","INTEGER":-999999999,)" + rest + "}");
}

TEST_F(ApiRouterTest, TestaComunicacaoNamesTheFirstFailure) {
  struct Case {
    std::string body;
    std::string message;
  };
  // Values must match exactly: a CURRENCY of -999999999.9998 or a time one second early is
  // refused. An INTEGER sent as a string is a mismatch, but 1.5 is a reading error. The array [1]
  // has none of the members, and the message names INTEGER, the first of them. An empty body and a
  // JSON null both count as an empty message.
  const Case cases[] = {
      {Registro("INTEGER", TJSONUtil::SetInt(1)), "Parâmetro INTEGER incompatível."},
      {Registro("INTEGER", TJSONUtil::NewJSONString("-999999999")), "Parâmetro INTEGER incompatível."},
      {Registro("INTEGER", TJSONUtil::SetDoub(1.5)), "Erro ao ler parâmetro INTEGER."},
      {Registro("INT64", TJSONUtil::SetInt64(1)), "Parâmetro INT64 incompatível."},
      {Registro("CURRENCY", TJSONUtil::SetDoub(-999999999.9998)), "Parâmetro CURRENCY incompatível."},
      {Registro("BOOLEAN", nullptr, true), "Parâmetro BOOLEAN incompatível."},
      {Registro("STRING", TJSONUtil::NewJSONString("abc")), "Parâmetro STRING incompatível."},
      {Registro("TDATETIME", TJSONUtil::NewJSONString("25/11/2015 07:59:58")), "Parâmetro TDATETIME incompatível."},
      {"[1]", "Erro ao ler parâmetro INTEGER."},
      {"", "Mensagem vazia."},
      {"null", "Mensagem vazia."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Retorno(Call("TConexaoLocalAPI", "TestaComunicacao", c.body)), "Erro testar comunicação: " + c.message)
        << c.body;
  // Read after the loop, this one log holds the lines of all the cases.
  const std::string general = Log(core::GetFileLogName());
  EXPECT_NE(general.find("\r\nMensagem vazia.\r\n"), std::string::npos) << general;
  EXPECT_NE(general.find("TestaComunicacao pParametros.ToJSON=[1]"), std::string::npos) << general;
}

TEST_F(ApiRouterTest, LoggedBodiesAreCappedAndSayTheirSize) {
  // The trace makes the router's log carry the body too, next to the copies in the general log.
  Trace(true);
  // A test record whose STRING is far past the cap: answered as any wrong record, logged cut.
  const std::string grande(1 << 20, 'x');
  // Replacing STRING also removes the record's special characters, so the body is plain ASCII and
  // its byte counts are not changed by the conversion in Log.
  const std::string corpo = Registro("STRING", TJSONUtil::NewJSONString(grande));
  EXPECT_EQ(Retorno(Call("TConexaoLocalAPI", "TestaComunicacao", corpo)),
            "Erro testar comunicação: Parâmetro STRING incompatível.");
  // This mark closes a cut body and gives the size before the cut.
  const std::string tamanho = "… (" + std::to_string(corpo.size()) + " bytes)\r\n";
  const std::string general = Log(core::GetFileLogName());
  for (const char* entrada : {"TestaComunicacao pParametros.ToString=", "TestaComunicacao pParametros.ToJSON="}) {
    const std::size_t inicio = general.find(entrada);
    ASSERT_NE(inicio, std::string::npos) << entrada;
    const std::size_t fim = general.find(tamanho, inicio);
    ASSERT_NE(fim, std::string::npos) << entrada;
    // What lies between the entry's label and the mark is the part of the body that was kept, and
    // it must be exactly the cap, neither shorter nor longer.
    EXPECT_EQ(fim - inicio - std::string(entrada).size(), core::kLimiteCorpoLog) << entrada;
  }
  const std::string router = RouterLog();
  // There the body is followed by the answer, on the entry's one line.
  EXPECT_NE(router.find(tamanho.substr(0, tamanho.size() - 2) + "\\r\\n"), std::string::npos);
  // The two copies in the general log already take two caps, so less than two remain for the
  // router's log and all other text.
  EXPECT_LT(router.size() + general.size(), 4 * core::kLimiteCorpoLog);
}

TEST(ServicosAPITest, MethodTables) {
  using E = EnumsServicosAPI;
  // The method tables answer an unknown name with their NaoEncontrado value instead of throwing.
  EXPECT_EQ(E::ServicosFidelidadeAPIFromStr("desconhecido"), TFidelidadeAPI_NaoEncontrado);
  // The numbers pin the position of values in their enums, so inserting or removing one before
  // them fails here.
  EXPECT_EQ(static_cast<int>(TFidelidadeAPI_NaoEncontrado), 9);
  EXPECT_EQ(E::ServicosVeiculoAPIFromStr("LOGIN"), TVeiculoAPI_Login);
  EXPECT_EQ(E::ServicosConexaoLocalAPIFromStr(" Sobre"), TConexaoLocalAPI_NaoEncontrado);
  // Two names lead to the same value, so turning a name into a value and back need not return the
  // name that came in.
  EXPECT_EQ(E::ServicosVendaroAPIFromStr("importaxmlnfe"), TVendaroAPI_ImportaXMLDFe);
  EXPECT_EQ(E::ServicosVendaroAPIFromStr("ImportaXMLDFe"), TVendaroAPI_ImportaXMLDFe);
  EXPECT_EQ(E::ServicosVendaroAPIFromStr("ConsultaContasAReceber"), TVendaroAPI_ConsultaRecebimentosDebito);
  EXPECT_EQ(static_cast<int>(TVendaroAPI_ImprimeComprovanteDeposito), 84);
  // The way back gives the table's own spelling, whatever the enumerator's letter case: "usuarios"
  // here and "MDFeOnLine" below.
  EXPECT_EQ(E::ServicosVendaroAPIToStr(TVendaroAPI_Usuarios), "usuarios");
  EXPECT_EQ(E::ServicosMDFeAPIToStr(TMDFeAPI_MDFeOnline), "MDFeOnLine");
  EXPECT_EQ(E::ServicosConexaoAPIToStr(TConexaoAPI_Token), "token");
  EXPECT_EQ(static_cast<int>(TNFeAPI_ConsultarAutenticacaoSAT), 59);
  EXPECT_EQ(static_cast<int>(TPAFAPI_GeraArquivoRequisicaoExterna), 34);
  EXPECT_EQ(E::ServicosPAFAPIFromStr("inclusaofiscoestoque_2"), TPAFAPI_InclusaoFiscoEstoque_2);
  // This empty name is what leaves the quotes empty in the router's answer to the unknown
  // TVendaroLocalAPI method "Nada".
  EXPECT_EQ(E::ServicosVendaroLocalAPIToStr(TVendaroLocalAPI_NaoEncontrado), "");
  EXPECT_EQ(E::ServicosImpressoraNaoFiscalAPIFromStr("IMPRIMIRCUPOMDEDESCONTO"),
            TImpressoraNaoFiscalAPI_ImprimirCupomDeDesconto);

  EXPECT_EQ(E::ServicosAPIToStr(TEnumServicosAPI_TMiddlewareAPI), "TMiddlewareAPI");
  EXPECT_EQ(E::ServicosAPIFromStr("TConexaoLocalAPI"), TEnumServicosAPI_TConexaoLocalAPI);
  // Unlike the method tables, the table of APIs throws for a name it does not accept, and this
  // lower-case one is refused although the router itself answers "tconexaolocalapi".
  try {
    E::ServicosAPIFromStr("tconexaoapi");
    // Reached only if nothing was thrown; without it the test would pass in that case.
    FAIL();
  } catch (const enums::EEnumeradorInvalido& e) {
    EXPECT_EQ(e.Message(), "Valor de enumerador \"tconexaoapi\" inválido para TEnumServicos.");
  }
  try {
    // Here NaoEncontrado has no text and throws, where the method tables give an empty string.
    E::ServicosAPIToStr(TEnumServicosAPI_NaoEncontrado);
    FAIL();
  } catch (const enums::EEnumeradorInvalido& e) {
    EXPECT_EQ(e.Message(), "Enumerador inválido para TEnumServicos.");
  }
}

}  // namespace
}  // namespace vx::host
