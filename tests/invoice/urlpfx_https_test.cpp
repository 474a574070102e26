// The certificate download from URLPFX over https, the form a certificate download usually
// takes: the server is verified against the trusted authorities before the PFX is taken.
#include <gtest/gtest.h>

#include <filesystem>

#include "invoice/model/dfe_exception.h"
#include "invoice/xml/signing/dfe_ssl.h"
#include "support/servidor_http.h"
#include "support/test_certificates.h"
#include "support/test_support.h"

namespace vx::invoice {
namespace {

TEST(CertificadoURLPFX, DownloadsOverHttpsOnlyFromATrustedServer) {
  const auto& c = test::CertificadoSAN();
  const auto& tls = test::ServidorTLS();
  const std::string pfx = test::ReadFile(c.Pfx);
  test::ServidorEmEscuta<httplib::SSLServer> servidor(tls.CertPem.c_str(), tls.ChavePem.c_str());
  servidor->Get("/cert.pfx", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(pfx, "application/x-pkcs12");
  });
  const std::string url = "https://localhost:" + std::to_string(servidor.Inicia()) + "/cert.pfx";
  test::TempDir dir;
  // Builds a new TDFeSSL for each call, so the second attempt cannot reuse a certificate loaded by
  // the first.
  auto carrega = [&] {
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    ssl.SetSSLHttpLib(httpOpenSSL);
    ssl.SetArquivoPFX(dir / "local.pfx");
    ssl.SetURLPFX(url);
    ssl.SetSenha(c.Senha);
    ssl.CarregarCertificado();
    return ssl.CertCNPJ();
  };
  {
    // The test authority is trusted just inside this block; once the variable is restored, the
    // same server and URL must be refused.
    test::ScopedEnv confia("SSL_CERT_FILE", tls.CaPem);
    EXPECT_EQ(carrega(), "11222333000181");
    EXPECT_EQ(test::ReadFile(dir / "local.pfx"), pfx);
  }
  // Without this removal the second call would find the first download on disk, and the final
  // check that no file exists would fail.
  std::filesystem::remove(dir / "local.pfx");
  const std::string erro = test::ErrorOf<EZUZiDFeException>(carrega);
  // rfind with position 0 tests for a prefix: the message must begin with the URL and "SSL",
  // whatever detail follows.
  EXPECT_EQ(erro.rfind("Erro ao baixar " + url + ": SSL", 0), 0u) << erro;
  EXPECT_FALSE(std::filesystem::exists(dir / "local.pfx"));
}

}  // namespace
}  // namespace vx::invoice
