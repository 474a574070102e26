#include "support/test_certificates.h"

#include "support/crypto_tools.h"

namespace vx::test {

namespace {

CertificadoTeste Fazer(const TempDir& dir, const std::string& nome, const std::string& subj,
                       const std::string& san) {
  CertificadoTeste c;
  c.Senha = "s3nh@ forte";
  c.CertPem = dir / (nome + ".pem");
  const std::string chave = dir / (nome + ".key");
  std::vector<std::string> req = {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", chave, "-out",
                                  c.CertPem, "-days", "400", "-subj", subj};
  if (!san.empty()) {
    req.push_back("-addext");
    req.push_back(san);
  }
  Openssl(req);
  c.Pfx = dir / (nome + ".pfx");
  c.PfxLegacy = dir / (nome + "-legacy.pfx");
  Openssl({"pkcs12", "-export", "-inkey", chave, "-in", c.CertPem, "-out", c.Pfx, "-passout",
                     "pass:" + c.Senha});
  Openssl({"pkcs12", "-export", "-legacy", "-inkey", chave, "-in", c.CertPem, "-out", c.PfxLegacy,
                     "-passout", "pass:" + c.Senha});
  return c;
}

TempDir& Pasta() {
  static TempDir dir;
  return dir;
}

}  // namespace

const CertificadoTeste& CertificadoSAN() {
  static const CertificadoTeste c =
      Fazer(Pasta(), "san", "/C=BR/O=ICP-Brasil/OU=Teste/CN=EMPRESA TESTE LTDA",
            "subjectAltName=otherName:2.16.76.1.3.3;OCTETSTRING:11222333000181");
  return c;
}

const CertificadoTeste& CertificadoCN() {
  static const CertificadoTeste c = Fazer(Pasta(), "cn", "/C=BR/O=ICP-Brasil/CN=OUTRA EMPRESA:11222333000181", "");
  return c;
}

}  // namespace vx::test
