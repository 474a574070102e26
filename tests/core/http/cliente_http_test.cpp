// The one client of the service's outgoing requests, against loopback servers: TLS verified
// against the trusted authorities, authentication, streaming and the total deadline.
#include "core/http/cliente_http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/exception.h"
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/crypto_tools.h"
#include "support/servidor_http.h"
#include "support/test_certificates.h"
#include "support/test_support.h"

namespace vx::core {
namespace {

using namespace std::chrono_literals;

template <class S>
using EmEscuta = test::ServidorEmEscuta<S>;

TEST(ClienteHttp, TlsPeersAreVerifiedAgainstTheTrustedAuthorities) {
  const auto& tls = test::ServidorTLS();
  EmEscuta<httplib::SSLServer> servidor(tls.CertPem.c_str(), tls.ChavePem.c_str());
  std::atomic<int> pedidos{0};
  std::string autorizacao;
  servidor->Post("/dados", [&](const httplib::Request& req, httplib::Response& res) {
    ++pedidos;
    autorizacao = req.get_header_value("Authorization");
    res.set_content("recebido:" + req.body, "text/plain");
  });
  const int porta = servidor.Inicia();
  ASSERT_GT(porta, 0);

  TPedidoHttp pedido;
  pedido.Metodo = "POST";
  pedido.Corpo = "abc";
  pedido.ContentType = "text/plain";
  pedido.Usuario = "pdv";
  pedido.Senha = "s3nha";
  // The authority is trusted where OpenSSL looks for the machine's (SSL_CERT_FILE), by address
  // and by name.
  {
    test::ScopedEnv confia("SSL_CERT_FILE", tls.CaPem);
    for (const std::string host : {"127.0.0.1", "localhost"}) {
      pedido.Url = "https://" + host + ":" + std::to_string(porta) + "/dados";
      const TRespostaHttp r = ExecutaHttp(pedido);
      EXPECT_EQ(r.Status, 200) << host;
      EXPECT_EQ(r.Corpo, "recebido:abc") << host;
    }
    EXPECT_EQ(autorizacao, "Basic cGR2OnMzbmhh");
  }
  // Not trusted: the system's authorities do not know the test one, and neither does another file.
  const int antes = pedidos.load();
  pedido.Url = "https://127.0.0.1:" + std::to_string(porta) + "/dados";
  for (const char* arquivo : {static_cast<const char*>(nullptr), "/dev/null"}) {
    test::ScopedEnv outra("SSL_CERT_FILE", arquivo);
    const std::string erro = test::ErrorOf<platform::Exception>([&] { ExecutaHttp(pedido); });
    EXPECT_NE(erro, "(no error)");
    EXPECT_NE(erro.find("SSL"), std::string::npos) << erro;
  }
  EXPECT_EQ(pedidos.load(), antes) << "the request reached an unverified peer";
}

TEST(ClienteHttp, BodiesStreamBearerTokensGoAndBadAddressesAreRefused) {
  EmEscuta<httplib::Server> servidor;
  std::string autorizacao;
  servidor->Get("/grande", [&](const httplib::Request& req, httplib::Response& res) {
    autorizacao = req.get_header_value("Authorization");
    res.set_content(std::string(300000, 'x'), "application/octet-stream");
  });
  const int porta = servidor.Inicia();
  TPedidoHttp pedido;
  pedido.Url = "http://127.0.0.1:" + std::to_string(porta) + "/grande";
  pedido.TokenBearer = "tok.en";
  size_t recebidos = 0;
  pedido.Receptor = [&](const char*, size_t n) {
    recebidos += n;
    return true;
  };
  const TRespostaHttp r = ExecutaHttp(pedido);
  EXPECT_EQ(r.Status, 200);
  EXPECT_EQ(r.Corpo, "");
  EXPECT_EQ(recebidos, 300000u);
  EXPECT_EQ(autorizacao, "Bearer tok.en");

  pedido.Receptor = [](const char*, size_t) { return false; };
  EXPECT_NE(test::ErrorOf<platform::Exception>([&] { ExecutaHttp(pedido); }), "(no error)");

  for (const std::string url : {"ftp://127.0.0.1/x", "127.0.0.1/x", "http://", ""}) {
    pedido.Url = url;
    EXPECT_EQ(test::ErrorOf<platform::Exception>([&] { ExecutaHttp(pedido); }), "Endereço inválido: " + url);
  }
}

// A refused TLS peer is told with OpenSSL's reason, not only the library's kind of error: an
// authority nobody trusts, a certificate of another name, and a peer that never ends its
// handshake.
TEST(ClienteHttp, ATlsFailureSaysWhy) {
  test::TempDir d;
  // A self-signed certificate of another name, trusted: only the name is wrong.
  ASSERT_EQ(test::Openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", d / "outro.key", "-out",
                           d / "outro.pem", "-days", "30", "-subj", "/CN=outro.exemplo", "-addext",
                           "subjectAltName=DNS:outro.exemplo"})
                .ExitCode,
            0);
  const auto& tls = test::ServidorTLS();
  EmEscuta<httplib::SSLServer> certo(tls.CertPem.c_str(), tls.ChavePem.c_str());
  EmEscuta<httplib::SSLServer> outroNome((d / "outro.pem").c_str(), (d / "outro.key").c_str());
  for (auto* s : {&certo, &outroNome}) (*s)->Get("/", [](const httplib::Request&, httplib::Response& r) { r.status = 204; });
  const int portaCerto = certo.Inicia(), portaOutro = outroNome.Inicia();

  // A peer that takes the connection and never answers.
  const int mudo = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(mudo, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(mudo, 4), 0);
  socklen_t n = sizeof a;
  ::getsockname(mudo, reinterpret_cast<sockaddr*>(&a), &n);
  const int portaMudo = ntohs(a.sin_port);

  struct Caso {
    int porta;
    std::string confia, motivo;
  };
  for (const Caso& c : {Caso{portaCerto, "/dev/null", "SSLServerVerification: unable to get local issuer certificate"},
                        Caso{portaOutro, d / "outro.pem",
                             "SSLServerVerification: o certificado do servidor não é do nome ou endereço pedido"},
                        Caso{portaMudo, tls.CaPem, "SSLConnection: o servidor não concluiu o handshake TLS em 1000 ms"}}) {
    SCOPED_TRACE(c.motivo);
    test::ScopedEnv confia("SSL_CERT_FILE", c.confia);
    TPedidoHttp pedido;
    pedido.Url = "https://127.0.0.1:" + std::to_string(c.porta) + "/";
    pedido.Leitura = 1s;
    EXPECT_EQ(test::ErrorOf<platform::Exception>([&] { ExecutaHttp(pedido); }), c.motivo);
  }
  ::close(mudo);
}

TEST(ClienteHttp, APeerThatAnswersDropByDropIsEndedByTheTotalDeadline) {
  EmEscuta<httplib::Server> servidor;
  std::atomic<bool> fim{false};
  servidor->Get("/gotas", [&](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [&](size_t, httplib::DataSink& sink) {
      // A byte every 200 ms for a minute: each read is quick, the whole is not.
      for (int i = 0; i < 300 && !fim; ++i) {
        if (!sink.write("x", 1)) return false;
        std::this_thread::sleep_for(200ms);
      }
      sink.done();
      return true;
    });
  });
  const int porta = servidor.Inicia();
  TPedidoHttp pedido;
  pedido.Url = "http://127.0.0.1:" + std::to_string(porta) + "/gotas";
  pedido.Leitura = 5s;
  pedido.Total = 1s;
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_NE(test::ErrorOf<platform::Exception>([&] { ExecutaHttp(pedido); }), "(no error)");
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, 30s);  // hang guard: the peer drips for a minute
  fim = true;
}

// A group ended from another thread: its request waiting on a silent peer ends at once, the
// ones sent while it stays ended fail without being sent, another group's go on, and once the
// group is opened again its requests go as before.
TEST(ClienteHttp, AnEndedGroupsRequestsEndAtOnceUntilItIsOpenedAgain) {
  EmEscuta<httplib::Server> servidor;
  std::atomic<bool> fim{false};
  std::atomic<int> pedidos{0};
  servidor->Get("/lento", [&](const httplib::Request&, httplib::Response& res) {
    ++pedidos;
    for (int i = 0; i < 600 && !fim; ++i) std::this_thread::sleep_for(100ms);  // a minute
    res.set_content("tarde", "text/plain");
  });
  servidor->Get("/ja", [&](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  const int porta = servidor.Inicia();
  const auto pedido = [&](const char* caminho, int grupo) {
    TPedidoHttp p;
    p.Url = "http://127.0.0.1:" + std::to_string(porta) + caminho;
    p.Leitura = 120s;
    p.Grupo = grupo;
    return p;
  };
  struct Abre {
    ~Abre() { EncerraGrupoHttp(7, false); }
  } abre;
  const auto inicio = std::chrono::steady_clock::now();
  std::thread encerra([&] {
    test::WaitUntil([&] { return pedidos > 0; }, 30s);
    EncerraGrupoHttp(7);
  });
  THttpFalha falha = THttpFalha::hfOutra;
  try {
    ExecutaHttp(pedido("/lento", 7));
    ADD_FAILURE() << "the request of the ended group was answered";
  } catch (const EHttpTransporte& e) {
    falha = e.Falha();
  }
  encerra.join();
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, 30s);  // hang guard: the peer takes a minute
  EXPECT_NE(THttpFalha::hfOutra, falha);
  const int antes = pedidos;
  try {
    ExecutaHttp(pedido("/lento", 7));
    ADD_FAILURE() << "a request of the ended group was sent";
  } catch (const EHttpTransporte& e) {
    EXPECT_EQ(THttpFalha::hfCancelada, e.Falha());
  }
  EXPECT_EQ(antes, pedidos.load());
  EXPECT_EQ("ok", ExecutaHttp(pedido("/ja", 8)).Corpo);
  EncerraGrupoHttp(7, false);
  EXPECT_EQ("ok", ExecutaHttp(pedido("/ja", 7)).Corpo);
  fim = true;
}

}  // namespace
}  // namespace vx::core
