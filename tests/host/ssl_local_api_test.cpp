// DadosCertificado through the JSON bridge, against what openssl x509 shows of the test
// certificate; the password never reaches the log or the answer.
#include "host/ssl_local_api.h"

#include <gtest/gtest.h>

#include <ctime>

#include "core/json/json_util.h"
#include "core/json/soap_api.h"
#include "core/settings/paths.h"
#include "host/api_router.h"
#include "host/registro.h"
#include "support/crypto_tools.h"
#include "support/test_certificates.h"
#include "support/test_support.h"

namespace vx::host {
namespace {

using core::TJSONUtil;

// Each test runs against its own temporary program folder and goes through the whole JSON bridge,
// so what is checked is the text a caller would receive.
class SslLocalApiTest : public ::testing::Test {
 protected:
  // The folder is set before registration and before any call, so the log written by the calls
  // lands in dir_, where the failure test reads it back.
  void SetUp() override {
    core::SetProgramFolderForTesting(dir_.Path());
    RegistraHost();
  }
  // The command and the program folder outlive the test object, so both are put back here, while
  // dir_ still exists; the next test must not inherit a path to a deleted folder.
  void TearDown() override {
    ComandoDadosCertificado().Reset();
    core::SetProgramFolderForTesting("");
  }
  // dados is spliced in unquoted as the value of "Dados", so it must already be valid JSON, such
  // as the object built by Dados().
  std::string Executa(const std::string& dados) {
    core::TSoapAPIImpl soap(&TEnderecadorDeWebServices::CallPOSTViaSoap);
    return soap.Executa("TSSLLocalAPI", "DadosCertificado", "POST",
                        R"({"Parametros":{"Id":1,"Dados":)" + dados + R"(},"Assinatura":""})");
  }
  // Nothing is escaped, so a quote or backslash in an argument would break the JSON. chave lets a
  // test vary the spelling of the path's key.
  static std::string Dados(const std::string& path, const std::string& senha, const std::string& chave = "PathCertificado") {
    return "{\"" + chave + "\":\"" + path + "\",\"SenhaCertificado\":\"" + senha + "\"}";
  }
  test::TempDir dir_;
};

TEST_F(SslLocalApiTest, AnswersTheCertificateAsOpensslShowsIt) {
  const auto& c = test::CertificadoSAN();
  const test::RunResult x509 = test::Openssl({"x509", "-in", c.CertPem, "-noout", "-serial", "-enddate", "-issuer",
                                              "-subject", "-nameopt", "sep_comma_plus_space,utf8"});
  // Returns the rest of the line after "chave=". With "serial=0A\n" at p = 0, the value starts at
  // 7 and its length is 9 - 0 - 6 - 1 = 2, giving "0A". The key must be present in the output.
  auto linha = [&](const std::string& chave) {
    const size_t p = x509.Out.find(chave + "=");
    return x509.Out.substr(p + chave.size() + 1, x509.Out.find('\n', p) - p - chave.size() - 1);
  };
  std::tm tm{};
  // openssl prints the end date in GMT, hence timegm; the expected text is then the local day, so
  // 01:00 GMT on the 2nd is the 1st at UTC-3.
  strptime(linha("notAfter").c_str(), "%b %d %H:%M:%S %Y", &tm);
  const std::time_t t = timegm(&tm);
  std::tm local{};
  localtime_r(&t, &local);
  char vencimento[16];
  std::strftime(vencimento, sizeof vencimento, "%d/%m/%Y", &local);

  // The key must be accepted whatever its letter case, with the same answer each time.
  for (const char* chave : {"PathCertificado", "pathcertificado", "PATHCERTIFICADO"}) {
    auto json = TJSONUtil::ParseJSONText(Executa(Dados(c.Pfx, c.Senha, chave)));
    const auto* result = TJSONUtil::GetObj(json.get(), "result");
    const auto* controle = TJSONUtil::GetObj(result, "controle");
    EXPECT_FALSE(TJSONUtil::GetBool(controle, "err"));
    EXPECT_EQ("OK", TJSONUtil::GetStr(controle, "msg"));
    const auto* livre = TJSONUtil::GetObj(TJSONUtil::GetObj(result, "conteudo"), "livre");
    ASSERT_NE(nullptr, livre) << TJSONUtil::ToJSON(json.get());
    EXPECT_EQ(linha("serial"), TJSONUtil::GetStr(livre, "NumeroSerie"));
    EXPECT_EQ(vencimento, TJSONUtil::GetStr(livre, "DataVencimento"));
    EXPECT_EQ(linha("issuer"), TJSONUtil::GetStr(livre, "Emissor"));
    EXPECT_EQ(linha("subject"), TJSONUtil::GetStr(livre, "SubjectName"));
    EXPECT_EQ("11222333000181", TJSONUtil::GetStr(livre, "CNPJ"));
    EXPECT_EQ("EMPRESA TESTE LTDA", TJSONUtil::GetStr(livre, "RazaoSocial"));
    EXPECT_EQ("A1", TJSONUtil::GetStr(livre, "Tipo"));
  }
}

TEST_F(SslLocalApiTest, FailuresAnswerErrTrueAndNeverShowThePassword) {
  const auto& c = test::CertificadoSAN();
  struct Case {
    std::string dados, msg;
  } casos[] = {
      {Dados("   ", "x"), "Path do certificado não informado"},
      {Dados(c.Pfx, "  "), "Senha do certificado não informada"},
      {Dados(dir_ / "nada.pfx", "x"), "Arquivo do certificado não encontrado"},
      {Dados(c.Pfx, "SenhaErrada987"), "Erro ao ler informações do Certificado.\r\nProvavelmente a senha está errada"},
  };
  for (const auto& caso : casos) {
    const std::string resposta = Executa(caso.dados);
    auto json = TJSONUtil::ParseJSONText(resposta);
    const auto* result = TJSONUtil::GetObj(json.get(), "result");
    const auto* controle = TJSONUtil::GetObj(result, "controle");
    EXPECT_TRUE(TJSONUtil::GetBool(controle, "err")) << resposta;
    EXPECT_EQ("", TJSONUtil::GetStr(controle, "cod"));
    // rfind at position 0 matches only a prefix, so the answer may carry more detail after the
    // expected message.
    EXPECT_EQ(0u, TJSONUtil::GetStr(controle, "msg").rfind(caso.msg, 0)) << resposta;
    EXPECT_EQ(nullptr, TJSONUtil::GetObj(result, "conteudo"));
    EXPECT_EQ(std::string::npos, resposta.find("SenhaErrada987"));
  }
  const std::string logs = test::ReadLogs(dir_.Path());
  // Finding this entry proves the log was written and read, so the absence checks below cannot
  // pass on an empty log.
  EXPECT_NE(logs.find("TSSLLocalAPIImpl.DadosCertificado - Path do certificado não informado"), std::string::npos)
      << logs;
  EXPECT_EQ(std::string::npos, logs.find("SenhaErrada987"));
  EXPECT_EQ(std::string::npos, logs.find(c.Senha));

  // With "Dados" a plain string instead of an object, the failure comes back as a top-level
  // "error", not as a "controle" with err set.
  const std::string semDados = [&] {
    core::TSoapAPIImpl soap(&TEnderecadorDeWebServices::CallPOSTViaSoap);
    return soap.Executa("TSSLLocalAPI", "DadosCertificado", "POST", R"({"Parametros":{"Id":1,"Dados":"x"}})");
  }();
  EXPECT_NE(semDados.find("{\"error\":\"TSSLLocalAPI.DadosCertificado - Erro ao executar serviço: "),
            std::string::npos)
      << semDados;
}

}  // namespace
}  // namespace vx::host
