/*
 * Drives TClientWS against a fake HTTP middleware that hands out scripted session ids and replies
 * and records the requests it gets. A test scripts replies first, then calls the client, then
 * reads back the recorded requests along with the returned text or error. The session id travels
 * by reference: 0 makes the client open a session before the service call, another value is used
 * as it is, and a renewal overwrites it. Signatures are checked against the openssl program, so
 * the client's digest is not compared with itself. URL building and client settings are tested
 * without a server.
 */
#include "dataload/client_ws.h"
#include "core/json_test_util.h"

#include <cctype>

#include "core/config/cfg_equipamentos.h"
#include "core/functions.h"
#include "core/json/json_util.h"
#include "core/settings/paths.h"
#include "dataload/middleware_falso.h"
#include "dataload/registros_retorno.h"
#include "support/crypto_tools.h"
#include "support/test_support.h"
#include "support/texto_regex.h"

namespace vx::dataload {
namespace {

using core::TJSONUtil;
using test::MiddlewareFalso;
using test::RespostaFalsa;

constexpr const char* kConexao = "TConexaoAPI/ConectaMiddleware";
using test::kConsulta;
// Built from the client's own constant, so the fake's reply keeps matching the text the client
// looks for if that wording changes.
const std::string kExpirado = std::string("{\"error\":\"") + kSessaoExpirada + "\"}";

using test::Json;

// Shared surroundings of the tests that talk to the fake. Members are destroyed in reverse order
// and only after TearDown, so the program folder is reset while the temporary folder still exists,
// and the fake goes before the environment settings do.
class ClientWSTest : public ::testing::Test {
 protected:
  void SetUp() override { core::SetProgramFolderForTesting(dir.Path()); }  // the general log goes there
  void TearDown() override { core::SetProgramFolderForTesting(""); }
  test::TempDir dir;
  // AssinaturaOpenssl appends this same phrase by hand; changing one without the other breaks the
  // signature test.
  test::ScopedEnv frase{"VEXOLL_SENHA_INTERNA", "frase-de-teste"};
  // Given no value here and for the password, so that settings on the developer's machine don't
  // change the Authorization header the tests expect.
  test::ScopedEnv usuario{kVarUsuarioMiddleware, nullptr};
  test::ScopedEnv senha{kVarSenhaMiddleware, nullptr};
  MiddlewareFalso mw;
};

// The last argument of Conecta is the session already held: 0 asks for a new one and gets 77,
// while 5 comes straight back. The single recorded request proves the second call never reached
// the middleware.
TEST_F(ClientWSTest, OpensASessionWithBasicAuthenticationAndTheRequestInItsOrder) {
  mw.Sessoes({77});
  EXPECT_EQ(77, TClientWS::Conecta(mw.Endereco(), false, nullptr, 5, 0));
  EXPECT_EQ(5, TClientWS::Conecta(mw.Endereco(), false, nullptr, 5, 5));  // a held session is kept
  const auto pedidos = mw.Pedidos();
  ASSERT_EQ(1u, pedidos.size());
  EXPECT_EQ(kConexao, pedidos[0].Caminho);
  EXPECT_EQ("Basic dmV4b2xsOjkwNTcxOA==", pedidos[0].Cabecalho("Authorization"));
  EXPECT_EQ("application/json;charset=UTF-8", pedidos[0].Cabecalho("Content-Type"));
  // The pattern must match the whole body, so it fixes the order of the fields and rejects extra
  // ones; only values that depend on the machine, the clock or the build are left loose.
  EXPECT_FALSE(test::RegexInteiro(
      pedidos[0].Corpo,
      std::string(R"(\{"VersaoLayout":2,"CodigoEmpresa":0,"UserOS":"[^"]*","DataSolicitacao":"\d\d/\d\d/\d{4} )"
                 R"(\d\d:\d\d:\d\d","NomeMaquina":"[^"]*","VersaoBase":\d+,"NomeSistema":"Vexoli Middleware",)"
                 R"("VersaoSistema":"[^"]*","TipoRetorno":"S"\})"))
                   .empty())
      << pedidos[0].Corpo;
}

TEST_F(ClientWSTest, TheMiddlewareUserAndPasswordAreSettings) {
  // These hide the fixture's settings until the test body ends; they are destroyed before the
  // fixture's own.
  test::ScopedEnv u{kVarUsuarioMiddleware, "loja"};
  test::ScopedEnv s{kVarSenhaMiddleware, "s3gredo"};
  mw.Sessoes({9});
  TClientWS::Conecta(mw.Endereco(), true, nullptr, 5, 0);
  EXPECT_EQ("Basic bG9qYTpzM2dyZWRv", mw.Pedidos()[0].Cabecalho("Authorization"));  // base64 "loja:s3gredo"
}

// Each case breaks one condition for a usable session: a good id under HTTP 500, a 200 with no
// body, and a 200 whose id is 0. The error must carry the matching status text and the caller's
// session must stay 0.
TEST_F(ClientWSTest, ASessionThatDoesNotOpenFailsAndNoRequestGoesOut) {
  struct Caso {
    RespostaFalsa resposta;
    std::string status;
  } casos[] = {
      {{"{\"result\":{\"SessaoID\":77}}", 500}, "(HTTP 500)"},
      {{"", 200}, "(HTTP 200, resposta vazia)"},
      {{"{\"result\":{\"SessaoID\":0}}", 200}, "(HTTP 200)"},
  };
  for (const auto& c : casos) {
    mw.Responde(kConexao, {c.resposta});
    // Scripted although it must not be used: the service would answer if the client went on
    // without a session.
    mw.Responde(kConsulta, {{"{}"}});
    int64_t sessao = 0;
    const std::string erro = test::ErrorOf(
        [&] { TClientWS::_ExecutaServico(mw.Endereco(), kConsulta, nullptr, 5, false, nullptr, sessao); });
    EXPECT_EQ("Erro ao executar serviço [TVendaroAPI/ConsultaDadosRetaguarda] : Erro ao realizar conexão com o "
              "Middleware: sessão não aberta " + c.status + " [TClientWS.Conecta]. Endereço WS: " + mw.Endereco(),
              erro);
    EXPECT_EQ(0, sessao);
  }
  // The fake keeps its requests from one case to the next, so one check after the loop covers all
  // three.
  EXPECT_TRUE(mw.Pedidos(kConsulta).empty());
}

// The independent digest: openssl over the letters and digits of the text and the pass phrase.
std::string AssinaturaOpenssl(const std::string& parametros, const test::TempDir& dir) {
  std::string texto;
  // Bytes from 0x80 up are dropped before isalnum sees them, so accented UTF-8 text adds nothing
  // whatever the locale. The unsigned type keeps the isalnum argument in its valid range.
  for (unsigned char c : parametros)
    if (c < 0x80 && std::isalnum(c)) texto += static_cast<char>(c);
  test::WriteFile(dir / "assinar.txt", texto + "frase-de-teste");
  // With -r the digest comes first on the line, ahead of the file name, so the first 32 characters
  // are the whole MD5 in hex.
  const std::string saida = test::Openssl({"dgst", "-md5", "-r", dir / "assinar.txt"}).Out;
  std::string hex = saida.substr(0, 32);
  // openssl prints lower-case hex, while the request carries upper case.
  for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return hex;
}

// The signature covers the inner object, session id included: the signed text here begins
// Id77DadosOrigemPTipo41Versao1, and "R$ 1" adds just R1.
TEST_F(ClientWSTest, SignsTheRequestParametersAsOpensslDoes) {
  mw.Sessoes({77});
  mw.Responde(kConsulta, {{"{\"result\":{}}"}});
  const auto dados = Json(R"({"Origem":"P","Tipo":41,"Versao":1,"TamanhoBloco":1000,"Parametros":{"str_Moeda":"R$ 1"}})");
  int64_t sessao = 0;
  EXPECT_EQ("{\"result\":{}}",
            TClientWS::_ExecutaServico(mw.Endereco(), kConsulta, nullptr, 5, false, dados.get(), sessao));
  EXPECT_EQ(77, sessao);
  const auto pedidos = mw.Pedidos(kConsulta);
  ASSERT_EQ(1u, pedidos.size());
  EXPECT_EQ("Basic dmV4b2xsOjkwNTcxOA==", pedidos[0].Cabecalho("Authorization"));
  const std::string parametros = "{\"Id\":77,\"Dados\":" + TJSONUtil::ToString(dados.get()) + "}";
  EXPECT_EQ("{\"Parametros\":" + parametros + ",\"Assinatura\":\"" + AssinaturaOpenssl(parametros, dir) + "\"}",
            pedidos[0].Corpo);

  // Only letters and digits are signed: other blanks and punctuation sign the same.
  const auto assinatura = [](const std::string& texto) {
    return TJSONUtil::ValueText(TJSONUtil::GetValue(TClientWS::GetJParam(Json(texto).get(), 5).get(), "Assinatura"));
  };
  // Both sides reduce to axyb12 for the data, even though b is an array on one side and a string
  // on the other.
  EXPECT_EQ(assinatura(R"({"a":"x y","b":[1, 2]})"), assinatura(R"({ "a" : "xy", "b" : "12" })"));
  EXPECT_NE(assinatura(R"({"a":"xy"})"), assinatura(R"({"a":"xz"})"));
}

// The Id is part of the signed parameters, so a renewal can't resend the old body: the first send
// carries 77, the second is built again with 78.
TEST_F(ClientWSTest, AnExpiredSessionIsRenewedOnceAndTheRequestSentAgain) {
  mw.Sessoes({78});
  mw.Responde(kConsulta, {{kExpirado}, {"{\"result\":{\"controle\":{\"msg\":\"ok\"}}}"}});
  int64_t sessao = 77;
  const auto dados = Json(R"({"Tipo":1})");
  TClientWS::_ExecutaServico(mw.Endereco(), kConsulta, nullptr, 5, false, dados.get(), sessao);
  EXPECT_EQ(78, sessao);
  const auto pedidos = mw.Pedidos(kConsulta);
  ASSERT_EQ(2u, pedidos.size());
  EXPECT_EQ(0u, pedidos[0].Corpo.find("{\"Parametros\":{\"Id\":77,"));
  EXPECT_EQ(0u, pedidos[1].Corpo.find("{\"Parametros\":{\"Id\":78,"));
}

TEST_F(ClientWSTest, AReplyWrittenToAFileArrivesWholeAndAnExpiredSessionIsRenewedToo) {
  std::string grande;
  // The numbers keep changing, so a lost, repeated or swapped piece of the 3 MiB shows in the
  // comparison.
  for (int64_t i = 0; grande.size() < 3 * 1024 * 1024; ++i) grande += std::to_string(i * 7919) + ",";
  // The expired-session text across the first two pieces the reply is looked through in.
  const std::string prefixo = "{\"pad\":\"", meio = "\",\"error\":\"";
  // The filler makes everything before the expired text 65526 bytes long, so that text starts 10
  // bytes before the 65536 boundary and ends beyond it.
  const std::string expirado =
      prefixo + std::string(65536 - 10 - prefixo.size() - meio.size(), 'x') + meio + kSessaoExpirada + "\"}";
  struct Caso {
    std::vector<RespostaFalsa> respostas;
    int64_t sessao;  // after the request
    size_t envios;
  } casos[] = {{{{grande}}, 77, 1}, {{{expirado}, {grande}}, 78, 2}, {{{kExpirado}, {grande}}, 79, 2}};
  // Set once for all cases: the first renewal takes 78 and the second 79, which is why the order
  // of the cases matters.
  mw.Sessoes({78, 79});
  size_t antes = 0;
  for (const auto& c : casos) {
    mw.Responde(kConsulta, c.respostas);
    int64_t sessao = 77;
    const std::string arquivo = dir.Path() + "/resposta";
    // Old content shows that the reply replaces the file instead of being added to it; after a
    // renewal, the expired reply must be gone as well.
    test::WriteFile(arquivo, "o que havia antes");
    TClientWS::_ExecutaServicoArquivo(mw.Endereco(), kConsulta, nullptr, 5, false, nullptr, sessao, arquivo);
    EXPECT_EQ(c.sessao, sessao);
    EXPECT_EQ(c.envios, mw.Pedidos(kConsulta).size() - antes);
    antes = mw.Pedidos(kConsulta).size();
    // Compared inside EXPECT_TRUE so that a failure doesn't print megabytes of text.
    EXPECT_TRUE(test::ReadFile(arquivo) == grande);
  }
}

// Renewal stops after one retry, so a middleware stuck on this answer can't loop the client. The
// raw call returns the second expired reply as text; ExecutaServico, after two more sends, turns
// it into an envelope with Err set.
TEST_F(ClientWSTest, AMiddlewareThatAlwaysSaysExpiredGetsTwoSends) {
  const auto dados = Json(R"({"Tipo":1})");
  mw.Sessoes({10, 11, 12, 13});
  mw.Responde(kConsulta, {{kExpirado}});
  int64_t sessao = 5;
  EXPECT_EQ(kExpirado, TClientWS::_ExecutaServico(mw.Endereco(), kConsulta, nullptr, 5, false, dados.get(), sessao));
  EXPECT_EQ(2u, mw.Pedidos(kConsulta).size());

  mw.Responde(kConsulta, {{kExpirado}});
  const auto resultado = TClientWS::ExecutaServico(mw.Endereco(), kConsulta, nullptr, false, dados.get(), sessao);
  EXPECT_EQ(4u, mw.Pedidos(kConsulta).size());
  EXPECT_TRUE(resultado->Controle()->Err);
  EXPECT_EQ(kSessaoExpirada, resultado->Controle()->Msg);
}

// An error member, broken JSON and an empty reply all give an envelope with Err set, whereas valid
// JSON that is not an object, such as [1,2], throws.
TEST_F(ClientWSTest, RepliesBecomeEnvelopes) {
  struct Caso {
    std::string retorno;
    bool erro;
    std::string mensagem;
  } casos[] = {
      {R"({"error":"x"})", true, "x"},
      {"abc", true, "Retorno não é um JSON válido. [TClientWS.TrataRetorno]."},
      {"", true, "Retorno não é um JSON válido. [TClientWS.TrataRetorno]."},
      {R"({"result":{"controle":{"err":false,"cod":"","msg":"ok"},"conteudo":{"int":5}}})", false, "ok"},
  };
  for (const auto& c : casos) {
    const auto resultado = TClientWS::TrataRetorno(c.retorno, true);
    EXPECT_EQ(c.erro, resultado->Controle()->Err) << c.retorno;
    EXPECT_EQ(c.mensagem, resultado->Controle()->Msg) << c.retorno;
  }
  EXPECT_EQ("O retorno não é um objeto JSON. [TClientWS.TrataRetorno]",
            test::ErrorOf([] { TClientWS::TrataRetorno("[1,2]", true); }));
}

TEST_F(ClientWSTest, ATableQueryAnswerIsReadFromTheFreeContent) {
  const auto resultado = TClientWS::TrataRetorno(
      R"({"result":{"controle":{"err":false,"cod":"","msg":""},"conteudo":{"livre":{"Chave":"k","QtdeRegistros":3,)"
      R"("Arquivo":{"Nome":"moeda.zip","MD5":"AB","Base64":"UEsDBA=="}}}}})",
      true);
  // The free content is held through a more general type, so the cast must succeed before its JSON
  // can be read as table data.
  const auto livre = std::dynamic_pointer_cast<core::TJSONLivre>(resultado->Conteudo()->Livre);
  ASSERT_TRUE(livre);
  const auto dados = TDadosConsultaRetaguardaHelper::fromJSON(livre->JSON());
  ASSERT_TRUE(dados && dados->Arquivo);
  EXPECT_EQ(3, dados->QtdeRegistros);
  EXPECT_EQ("moeda.zip", dados->Arquivo->Nome);
  EXPECT_EQ("AB", dados->Arquivo->MD5);
  EXPECT_EQ("UEsDBA==", dados->Arquivo->Base64);
}

TEST_F(ClientWSTest, NothingListeningFailsTheService) {
  // Must outlive the call below, since it supplies the port that refuses connections.
  const test::PortaRecusada ninguem;
  const std::string endereco = "http://127.0.0.1:" + std::to_string(ninguem.Porta());
  int64_t sessao = 0;
  const std::string erro = test::ErrorOf([&] {
    TClientWS::ExecutaServico(endereco, "TVendaroAPI/ConsultaDadosRetaguarda", nullptr, false, nullptr, sessao);
  });
  EXPECT_EQ(0u, erro.find("Erro ao executar serviço [TVendaroAPI/ConsultaDadosRetaguarda] : Erro ao realizar "
                          "conexão com o Middleware: "))
      << erro;
  // The failure comes from opening the session, as the held id is 0; the service itself is never
  // reached.
  EXPECT_NE(std::string::npos, erro.find("[TClientWS.ConectaMiddleware]. Endereço WS: " + endereco)) << erro;
  const std::string logs = test::ReadLogs(dir.Path());
  EXPECT_NE(std::string::npos, logs.find(erro));
  EXPECT_EQ(std::string::npos, logs.find("905718"));
}

// Address and parameter are trimmed, exactly one slash joins the parts, and a blank parameter adds
// no trailing slash.
TEST(ClientWSEnderecoTest, Addresses) {
  struct Caso {
    std::string endereco, metodo, parametro, url;
  } casos[] = {
      {"http://h:1/x", "TConexaoAPI/Sobre", "", "http://h:1/x/TConexaoAPI/Sobre"},
      {"http://h:1/x/", "TConexaoAPI/Sobre", "", "http://h:1/x/TConexaoAPI/Sobre"},
      {"  http://h:1  ", "TConexaoAPI/Sobre", "  ", "http://h:1/TConexaoAPI/Sobre"},
      {"http://h:1", "TVendaroAPI/ListaNossoNumero", "7", "http://h:1/TVendaroAPI/ListaNossoNumero/7"},
      {"http://h:1", "TVendaroAPI/", "7", "http://h:1/TVendaroAPI/7"},
  };
  for (const auto& c : casos) EXPECT_EQ(c.url, TClientWS::GetURL(c.endereco, c.metodo, c.parametro)) << c.endereco;
}

// The argument is in seconds and the client holds milliseconds: 45 gives 45000, while 0 and
// negative values fall back to 600000, ten minutes. The connect limit stays at 30000 throughout.
TEST(ClientWSTimeOutTest, ClientSettings) {
  struct Caso {
    int32_t timeOut;
    int64_t leituraMs;
  } casos[] = {{0, 600000}, {-1, 600000}, {45, 45000}, {1, 1000}};
  for (const auto& c : casos) {
    const auto ws = TClientWS::GetWS(true, "", nullptr, c.timeOut);
    EXPECT_EQ(c.leituraMs, ws->ReadTimeOutMs) << c.timeOut;
    EXPECT_EQ(30000, ws->ConnectTimeOutMs);
  }
  core::TCfgProxy proxy;
  proxy.Host = "proxy.loja";
  proxy.Porta = 3128;
  const auto ws = TClientWS::GetWS(false, "", &proxy, 0);
  EXPECT_EQ("proxy.loja", ws->ProxyHost);
  EXPECT_EQ(3128, ws->ProxyPort);
  EXPECT_EQ("", ws->Senha);
}

TEST_F(ClientWSTest, AReplySlowerThanTheReadTimeOutFailsAtTheTimeOut) {
  mw.Sessoes({77});
  mw.Responde(kConsulta, {{"{}", 200, std::chrono::seconds(60)}});
  int64_t sessao = 0;
  const auto inicio = std::chrono::steady_clock::now();
  const std::string erro =
      test::ErrorOf([&] { TClientWS::_ExecutaServico(mw.Endereco(), kConsulta, nullptr, 1, false, nullptr, sessao); });
  const auto decorrido = std::chrono::steady_clock::now() - inicio;
  EXPECT_EQ(0u, erro.find("Erro ao executar serviço [TVendaroAPI/ConsultaDadosRetaguarda] : ")) << erro;
  // The lower bound shows that the client really waited; it sits a little under the 1 s limit to
  // allow for timer slack.
  EXPECT_GE(decorrido, std::chrono::milliseconds(900));
  EXPECT_LT(decorrido, std::chrono::seconds(30));  // hang guard: the reply takes a minute
}

// Every way a request can get no whole reply fails the request with a text the load takes as
// the middleware being unreachable, for the reply read into memory and the one written to a
// file alike; a refused connection says so in the load's words for it.
TEST_F(ClientWSTest, EveryTransportFailureIsAConnectionFailure) {
  using test::FalhaTransporte;
  // A complete, valid reply, so only the transport fault can make the request fail.
  const std::string corpo = R"({"result":{"controle":{"err":false,"cod":"","msg":""},"conteudo":{"livre":{}}}})";
  struct Caso {
    const char* nome;
    FalhaTransporte falha;
    bool recusa;
  } casos[] = {
      {"reset", FalhaTransporte::Reinicia, false},
      {"closed inside the headers", FalhaTransporte::FechaNoCabecalho, false},
      {"closed inside a chunk", FalhaTransporte::FechaNoCorpo, false},
      {"shorter than its length", FalhaTransporte::CorpoCurto, false},
      {"no answer within the read time-out of 1 s", FalhaTransporte::Silencio, false},
      {"refused", FalhaTransporte::Nenhuma, true},
  };
  for (const auto& c : casos) {
    for (bool arquivo : {false, true}) {
      SCOPED_TRACE(std::string(c.nome) + (arquivo ? " (to a file)" : ""));
      // The refused case leaves the fake closed, so it is reopened before each run, and its
      // address is read afresh afterwards.
      mw.Reabre();
      mw.Sessoes({77});
      RespostaFalsa r{corpo};
      r.Falha = c.falha;
      mw.Responde(kConsulta, {r});
      int64_t sessao = 0;
      // The session is opened while the fake still listens. Otherwise the refusal would strike in
      // Conecta, whose error starts with other words than the ones checked below.
      if (c.recusa) {
        TClientWS::Conecta(mw.Endereco(), true, nullptr, 1, 0);
        sessao = 77;
        mw.Recusa();
      }
      const std::string erro = test::ErrorOf([&] {
        if (arquivo)
          TClientWS::_ExecutaServicoArquivo(mw.Endereco(), kConsulta, nullptr, 1, false, nullptr, sessao,
                                            dir.Path() + "/resposta");
        else
          TClientWS::_ExecutaServico(mw.Endereco(), kConsulta, nullptr, 1, false, nullptr, sessao);
      });
      EXPECT_EQ(0u, erro.find("Erro ao executar serviço [TVendaroAPI/ConsultaDadosRetaguarda] : Connection ")) << erro;
      // Compares two booleans: the refused case must mention the refusal, and the other faults
      // must not.
      EXPECT_EQ(c.recusa, core::LowerCase(erro).find("connection refused") != std::string::npos) << erro;
    }
  }
}

}  // namespace
}  // namespace vx::dataload
