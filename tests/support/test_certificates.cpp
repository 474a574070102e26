/*
 * Runs openssl commands to make keys, certificates and PKCS#12 files, all in one temporary folder
 * that the functions below share. CertificadoSAN, CertificadoCN and ServidorTLS build their files
 * on the first call and then return the same object, while CertificadoComValidade builds a new set
 * each time. Each step reads files the previous one wrote, so the order of the commands matters.
 * The folder goes at program exit, and the returned paths are of no use after that.
 */
#include "support/test_certificates.h"

#include "support/crypto_tools.h"

#include <filesystem>

namespace vx::test {

namespace {

// nome is the stem of every file made: "san" gives san.key, san.pem, san.pfx and san-legacy.pfx.
// Two calls with one nome would share those paths.
CertificadoTeste Fazer(const TempDir& dir, const std::string& nome, const std::string& subj,
                       const std::string& san) {
  CertificadoTeste c;
  c.Senha = "s3nh@ forte";
  c.CertPem = dir / (nome + ".pem");
  const std::string chave = dir / (nome + ".key");
  // -nodes leaves the key unencrypted, so the exports below can read it without a passphrase.
  std::vector<std::string> req = {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", chave, "-out",
                                  c.CertPem, "-days", "400", "-subj", subj};
  if (!san.empty()) {
    req.push_back("-addext");
    req.push_back(san);
  }
  OpensslMakes(req, c.CertPem);
  c.Pfx = dir / (nome + ".pfx");
  c.PfxLegacy = dir / (nome + "-legacy.pfx");
  OpensslMakes({"pkcs12", "-export", "-inkey", chave, "-in", c.CertPem, "-out", c.Pfx, "-passout", "pass:" + c.Senha},
               c.Pfx);
  OpensslMakes({"pkcs12", "-export", "-legacy", "-inkey", chave, "-in", c.CertPem, "-out", c.PfxLegacy, "-passout",
                "pass:" + c.Senha},
               c.PfxLegacy);
  return c;
}

// First used while the callers' own statics are being initialised, so it is complete before them
// and destroyed after them.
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

const ServidorTLSTeste& ServidorTLS() {
  static const ServidorTLSTeste s = [] {
    ServidorTLSTeste t;
    const TempDir& dir = Pasta();
    t.CaPem = dir / "ca-teste.pem";
    const std::string caChave = dir / "ca-teste.key";
    OpensslMakes({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", caChave, "-out", t.CaPem, "-days",
                  "400", "-subj", "/CN=Autoridade de Teste", "-addext", "basicConstraints=critical,CA:TRUE",
                  "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
                 t.CaPem);
    t.ChavePem = dir / "servidor-tls.key";
    const std::string pedido = dir / "servidor-tls.csr";
    // Without -x509 this writes a signing request, which the authority's key turns into a
    // certificate below.
    OpensslMakes(
        {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", t.ChavePem, "-out", pedido, "-subj", "/CN=localhost"},
        pedido);
    const std::string extensoes = dir / "servidor-tls.ext";
    WriteFile(extensoes, "subjectAltName=IP:127.0.0.1,DNS:localhost\nextendedKeyUsage=serverAuth\n");
    t.CertPem = dir / "servidor-tls.pem";
    OpensslMakes({"x509", "-req", "-in", pedido, "-CA", t.CaPem, "-CAkey", caChave, "-CAcreateserial", "-out",
                  t.CertPem, "-days", "400", "-extfile", extensoes},
                 t.CertPem);
    return t;
  }();
  return s;
}

CertificadoTeste CertificadoComValidade(const std::string& pNome, const std::string& pInicio,
                                        const std::string& pFim) {
  const TempDir& dir = Pasta();
  const std::string ca = dir / (pNome + "-ca");
  std::filesystem::create_directories(ca);
  // copy_extensions carries the alternative name from the request into the certificate; without it
  // the CNPJ would be lost. The policy lists only commonName, so the issued subject drops C, O and
  // OU.
  WriteFile(ca + "/ca.cnf",
            "[ca]\ndefault_ca = local\n[local]\ndatabase = " + ca + "/index.txt\nnew_certs_dir = " + ca +
                "\nserial = " + ca + "/serial\ndefault_md = sha256\npolicy = livre\nunique_subject = no\n"
                "copy_extensions = copy\n[livre]\ncommonName = supplied\n");
  // openssl ca expects its database to exist, even empty, and a serial to start from. Rewriting
  // both lets a repeated pNome start afresh.
  WriteFile(ca + "/index.txt", "");
  WriteFile(ca + "/serial", "01\n");
  CertificadoTeste c;
  c.Senha = "s3nh@ forte";
  const std::string chave = dir / (pNome + ".key"), pedido = dir / (pNome + ".csr");
  c.CertPem = dir / (pNome + ".pem");
  OpensslMakes({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", chave, "-out", pedido, "-subj",
                "/C=BR/O=ICP-Brasil/OU=Teste/CN=EMPRESA TESTE LTDA", "-addext",
                "subjectAltName=otherName:2.16.76.1.3.3;OCTETSTRING:11222333000181"},
               pedido);
  // -batch skips the confirmation questions, which would otherwise wait for an answer.
  OpensslMakes({"ca", "-config", ca + "/ca.cnf", "-batch", "-selfsign", "-keyfile", chave, "-in", pedido, "-out",
                c.CertPem, "-startdate", pInicio, "-enddate", pFim},
               c.CertPem);
  c.Pfx = dir / (pNome + ".pfx");
  c.PfxLegacy = dir / (pNome + "-legacy.pfx");
  OpensslMakes({"pkcs12", "-export", "-inkey", chave, "-in", c.CertPem, "-out", c.Pfx, "-passout", "pass:" + c.Senha},
               c.Pfx);
  OpensslMakes({"pkcs12", "-export", "-legacy", "-inkey", chave, "-in", c.CertPem, "-out", c.PfxLegacy, "-passout",
                "pass:" + c.Senha},
               c.PfxLegacy);
  return c;
}

const CertificadoTeste& CertificadoCN() {
  static const CertificadoTeste c = Fazer(Pasta(), "cn", "/C=BR/O=ICP-Brasil/CN=OUTRA EMPRESA:11222333000181", "");
  return c;
}

}  // namespace vx::test
