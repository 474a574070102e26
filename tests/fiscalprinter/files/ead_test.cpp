#include "fiscalprinter/files/ead.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/functions.h"
#include "core/security/security.h"
#include "platform/text.h"
#include "support/crypto_tools.h"
#include "support/test_support.h"

namespace vx::fiscalprinter {
namespace {

using test::ErrorOf;
using test::SharedRsaKeys;

constexpr const char* kFalhaVerificacao = "Não foi possível verificar a assinatura do arquivo:";

class EadTest : public ::testing::Test {
 protected:
  EadTest() {
    ead_.SetOnGetChavePrivada([](std::string& c) { c = SharedRsaKeys().PrivatePem; });
    ead_.SetOnGetChavePublica([](std::string& c) { c = SharedRsaKeys().PublicPem; });
  }
  // What the EAD line of a signed file signs: everything before it.
  static std::string Conteudo(const std::string& assinado) { return assinado.substr(0, assinado.size() - 259); }

  test::TempDir dir_;
  TZUZiEAD ead_;
};

TEST_F(EadTest, SigningAppendsALineBreakWhenNeededAndTheEadLine) {
  const struct {
    std::string conteudo, assinado;
  } casos[] = {
      {"", "\r\n"},
      {"N1 dados", "N1 dados\r\n"},
      {"N1 dados\r\n", "N1 dados\r\n"},
      {"N1 dados\n", "N1 dados\n"},
      {"a\r\nb", "a\r\nb\r\n"},
  };
  for (const auto& c : casos) {
    const std::string arquivo = dir_ / "arquivo.txt";
    test::WriteFile(arquivo, c.conteudo);
    const std::string linha = ead_.AssinarArquivoComEAD(arquivo, false);
    ASSERT_EQ(259u, linha.size());
    EXPECT_EQ(0u, linha.rfind("EAD", 0));
    EXPECT_EQ(std::string::npos, linha.find_first_not_of("0123456789ABCDEF", 3)) << linha;
    EXPECT_EQ(c.assinado + linha, test::ReadFile(arquivo));
    EXPECT_TRUE(test::OpensslAcceptsEad(arquivo)) << c.conteudo;
    EXPECT_TRUE(ead_.VerificarEADArquivo(arquivo));
    EXPECT_EQ(linha.substr(3), ead_.CalcularEAD(c.assinado));
  }
}

TEST_F(EadTest, SigningAgainReplacesOrKeepsTheOldLine) {
  const std::string arquivo = dir_ / "arquivo.txt";
  test::WriteFile(arquivo, "linha\r\n");
  ead_.AssinarArquivoComEAD(arquivo, true);
  const std::string umaVez = test::ReadFile(arquivo);
  ead_.AssinarArquivoComEAD(arquivo, true);
  EXPECT_EQ(umaVez, test::ReadFile(arquivo));

  ead_.AssinarArquivoComEAD(arquivo, false);
  const std::string duasVezes = test::ReadFile(arquivo);
  EXPECT_EQ(umaVez + "\r\n", Conteudo(duasVezes));
  EXPECT_TRUE(test::OpensslAcceptsEad(arquivo));
}

TEST_F(EadTest, ReadingAndRemovingTheEadLine) {
  const std::string arquivo = dir_ / "arquivo.txt";
  test::WriteFile(arquivo, "dados\r\n");
  const std::string linha = ead_.AssinarArquivoComEAD(arquivo);
  test::WriteFile(arquivo, test::ReadFile(arquivo) + "\r\n");
  EXPECT_EQ(linha + "\r\n", ead_.LeEADArquivo(arquivo));
  std::istringstream stream(test::ReadFile(arquivo));
  EXPECT_EQ(linha + "\r\n", ead_.LeEAD(stream));
  EXPECT_EQ(linha + "\r\n", ead_.RemoveEADArquivo(arquivo));
  EXPECT_EQ("dados\r\n", test::ReadFile(arquivo));
  EXPECT_EQ("", ead_.RemoveEADArquivo(arquivo));

  std::string minusculo = "dados\r\nead" + core::LowerCase(linha.substr(3));
  EXPECT_EQ(linha, ead_.RemoveEAD(minusculo));  // any case counts, the answer is upper case
  EXPECT_EQ("dados\r\n", minusculo);
  for (std::string semEAD : {std::string("curto\r\nEAD12"), "X" + linha.substr(1), std::string(300, 'a')})
    EXPECT_EQ("", ead_.RemoveEAD(semEAD));
}

TEST_F(EadTest, VerificationFailures) {
  const std::string arquivo = dir_ / "arquivo.txt";
  test::WriteFile(arquivo, "dados\r\n");
  const std::string linha = ead_.AssinarArquivoComEAD(arquivo);
  const std::string assinado = test::ReadFile(arquivo);
  TZUZiEAD semChave;

  const struct {
    std::string conteudo, erro;
    TZUZiEAD* ead;
  } casos[] = {
      {"dados\r\n", "Registro EAD não informado ou não existe no final do Arquivo", &ead_},
      {"dados\r\n" + linha.substr(0, 258), "EAD deve conter 256 caracteres", &ead_},
      {"dados\r\ndados\r\n" + linha + "0", "Registro EAD não informado ou não existe no final do Arquivo", &ead_},
      {"Dados\r\n" + linha, kFalhaVerificacao, &ead_},
      {"dados\r\n" + linha.substr(0, 200) + "ZZ" + linha.substr(202), kFalhaVerificacao, &ead_},
      {assinado, "Chave RSA Publica não especificada no evento: \"OnGetChavePublica\"", &semChave},
  };
  for (const auto& c : casos) {
    test::WriteFile(arquivo, c.conteudo);
    EXPECT_EQ(0u, ErrorOf<std::exception>([&] { c.ead->VerificarEADArquivo(arquivo); }).rfind(c.erro, 0)) << c.conteudo;
  }
  for (const std::string& texto : {linha.substr(0, 258), linha + "0", linha.substr(3, 255), linha.substr(3) + "A"}) {
    std::istringstream stream("dados\r\n");
    EXPECT_EQ("EAD deve conter 256 caracteres", ErrorOf<std::exception>([&] { ead_.VerificarEAD(stream, texto); }));
  }
  std::istringstream stream("dados\r\n");
  EXPECT_TRUE(ead_.VerificarEAD(stream, " " + linha.substr(3) + " "));
  EXPECT_EQ("Nome do arquivo não informado!", ErrorOf<std::exception>([&] { ead_.VerificarEADArquivo(" "); }));
  EXPECT_EQ("Arquivo: " + dir_ / "falta.txt" + " não encontrado!",
            ErrorOf<std::exception>([&] { ead_.CalcularEADArquivo(dir_ / "falta.txt"); }));
}

TEST_F(EadTest, StringAndListForms) {
  std::vector<std::string> linhas{"N1 ação", "N9"};
  const std::string ead = "EAD" + ead_.CalcularEAD(linhas);
  EXPECT_EQ(ead.substr(3), ead_.CalcularEAD(std::string("N1 a\xE7\xE3o\r\nN9\r\n")));
  EXPECT_TRUE(ead_.VerificarEAD(std::string("N1 a\xE7\xE3o\r\nN9\r\n") + ead));
  linhas.push_back(ead);
  EXPECT_TRUE(ead_.VerificarEAD(linhas));
  EXPECT_EQ(2u, linhas.size());  // the EAD line was taken out
  std::vector<std::string> vazia;
  EXPECT_EQ("Conteudo Informado é vazio", ErrorOf<std::exception>([&] { ead_.VerificarEAD(vazia); }));
}

TEST_F(EadTest, MakersFormIsAcceptedThroughTheRawFallback) {
  // A block that carries the MD5 of the content, enciphered raw with the private key.
  const std::string conteudo = "registro do fabricante\r\n";
  std::string bloco(128, '\x33');
  bloco[0] = '\0';
  bloco.replace(100, 16, test::HexToBytes(core::MD5Hex(conteudo)));
  test::WriteFile(dir_ / "bloco", bloco);
  test::Openssl({"rsautl", "-sign", "-raw", "-inkey", SharedRsaKeys().PrivateFile, "-in", dir_ / "bloco", "-out",
                 dir_ / "assinatura"});
  const std::string sig = test::ReadFile(dir_ / "assinatura");
  test::WriteFile(dir_ / "arquivo.txt", conteudo + "EAD" + platform::BytesToHex(sig.data(), sig.size()));
  EXPECT_TRUE(ead_.VerificarEADArquivo(dir_ / "arquivo.txt"));
  test::WriteFile(dir_ / "arquivo.txt", "outro\r\nEAD" + platform::BytesToHex(sig.data(), sig.size()));
  EXPECT_EQ(
      0u, ErrorOf<std::exception>([&] { ead_.VerificarEADArquivo(dir_ / "arquivo.txt"); }).rfind(kFalhaVerificacao, 0));
}

TEST_F(EadTest, WithoutAPrivateKeyTheDefaultKeySigns) {
  test::WriteFile(dir_ / "padrao.pem", ChavePrivadaPadraoEAD());
  EXPECT_NE(std::string::npos, ChavePrivadaPadraoEAD().find("BEGIN RSA PRIVATE KEY"));
  test::Openssl({"rsa", "-in", dir_ / "padrao.pem", "-pubout", "-out", dir_ / "padrao.pub"});
  const std::string conteudo = "dados\r\n";
  test::WriteFile(dir_ / "dados", conteudo);

  TZUZiEAD semEvento;
  const std::string ead = semEvento.CalcularEAD(conteudo);
  EXPECT_TRUE(test::OpensslVerifies(dir_ / "padrao.pub", dir_ / "dados", test::HexToBytes(ead)));
  TZUZiEAD eventoVazio;
  eventoVazio.SetOnGetChavePrivada([](std::string& c) { c.clear(); });
  EXPECT_EQ(ead, eventoVazio.CalcularEAD(conteudo));

  // The default key is a setting.
  setenv(kVarChavePrivadaPadraoEAD, SharedRsaKeys().PrivatePem.c_str(), 1);
  const std::string outro = semEvento.CalcularEAD(conteudo);
  unsetenv(kVarChavePrivadaPadraoEAD);
  EXPECT_TRUE(test::OpensslVerifies(SharedRsaKeys().PublicFile, dir_ / "dados", test::HexToBytes(outro)));
}

TEST_F(EadTest, DigestsAndSignatures) {
  std::string conteudo;
  for (int i = 0; i < 100000; ++i) conteudo += static_cast<char>(i % 251);
  const std::string arquivo = dir_ / "dados.bin";
  test::WriteFile(arquivo, conteudo);
  EXPECT_EQ(test::Md5sum(arquivo), ead_.MD5FromFile(arquivo));
  EXPECT_EQ(core::MD5Hex("a\xE7\xE3o"), ead_.MD5FromString("ação"));

  const struct {
    TZUZiEADDgst dgst;
    const char* nome;
  } digests[] = {{TZUZiEADDgst::dgstMD5, "md5"},
                 {TZUZiEADDgst::dgstSHA1, "sha1"},
                 {TZUZiEADDgst::dgstSHA256, "sha256"},
                 {TZUZiEADDgst::dgstSHA512, "sha512"}};
  for (const auto& d : digests) {
    const test::RunResult r = test::Openssl({"dgst", std::string("-") + d.nome, "-r", arquivo});
    EXPECT_EQ(core::UpperCase(r.Out.substr(0, r.Out.find(' '))),
              ead_.CalcularHashArquivo(arquivo, d.dgst, TZUZiEADDgstOutput::outHexa))
        << d.nome;
    const std::string binario = ead_.CalcularHash(conteudo, d.dgst, TZUZiEADDgstOutput::outBinary);
    EXPECT_EQ(core::EncodeBase64(binario), ead_.CalcularHash(conteudo, d.dgst, TZUZiEADDgstOutput::outBase64));

    const std::string assinatura = ead_.CalcularAssinaturaArquivo(arquivo, d.dgst, TZUZiEADDgstOutput::outBinary);
    EXPECT_TRUE(test::OpensslVerifies(SharedRsaKeys().PublicFile, arquivo, assinatura, d.nome)) << d.nome;
    EXPECT_TRUE(ead_.VerificarAssinatura(conteudo, assinatura, d.dgst));
    EXPECT_FALSE(ead_.VerificarAssinatura(conteudo + "x", assinatura, d.dgst));
  }
  EXPECT_EQ("Erro ao carregar Digest: sha",
            ErrorOf<std::exception>([&] { ead_.CalcularHash(conteudo, TZUZiEADDgst::dgstSHA); }));

  std::vector<std::pair<std::int64_t, std::int64_t>> progresso;
  ead_.SetOnProgress([&](std::int64_t p, std::int64_t t) { progresso.emplace_back(p, t); });
  ead_.SetBufferSize(10);
  EXPECT_EQ(1024, ead_.BufferSize());
  std::istringstream stream(conteudo);
  EXPECT_EQ(test::Md5sum(arquivo), ead_.CalcularHash(stream));
  ASSERT_EQ(1u + (100000 + 1023) / 1024, progresso.size());
  using Par = std::pair<std::int64_t, std::int64_t>;
  EXPECT_EQ(Par(0, 100000), progresso.front());
  EXPECT_EQ(Par(100000, 100000), progresso.back());
}

TEST_F(EadTest, KeyGenerationAndPkcs12) {
  TZUZiEAD gerador;
  std::string pub, priv;
  gerador.GerarChaves(pub, priv);
  EXPECT_EQ(0u, priv.rfind("-----BEGIN RSA PRIVATE KEY-----", 0));
  test::WriteFile(dir_ / "gerada.pem", priv);
  EXPECT_NE(std::string::npos,
            test::Openssl({"rsa", "-in", dir_ / "gerada.pem", "-noout", "-text"}).Out.find("1024 bit"));
  EXPECT_EQ(pub, test::Openssl({"rsa", "-in", dir_ / "gerada.pem", "-pubout"}).Out);

  test::Openssl({"req", "-x509", "-new", "-key", SharedRsaKeys().PrivateFile, "-subj", "/CN=teste", "-days", "1",
                 "-out", dir_ / "cert.pem"});
  std::string pfxPriv, pfxPub;
  test::Openssl({"pkcs12", "-export", "-inkey", SharedRsaKeys().PrivateFile, "-in", dir_ / "cert.pem", "-passout",
                 "pass:senha", "-out", dir_ / "ascii.pfx"});
  ead_.LerChavesArquivoPFX(dir_ / "ascii.pfx", "senha", pfxPriv, pfxPub);
  EXPECT_EQ(SharedRsaKeys().PublicPem, pfxPub);
  EXPECT_EQ(0u, pfxPriv.rfind("-----BEGIN RSA PRIVATE KEY-----", 0));
  EXPECT_EQ("Erro ao interpretar PFX",
            ErrorOf<std::exception>([&] { ead_.LerChavesArquivoPFX(dir_ / "ascii.pfx", "x", pfxPriv, pfxPub); }));
  EXPECT_EQ("Erro ao ler PFX",
            ErrorOf<std::exception>([&] { ead_.LerChavesPFX(std::string("lixo"), "senha", pfxPriv, pfxPub); }));
}

TEST_F(EadTest, PublicKeyForms) {
  std::string modulo, expoente;
  ead_.CalcularModuloeExpoente(modulo, expoente);
  EXPECT_EQ("Modulus=" + modulo + "\n",
            test::Openssl({"rsa", "-pubin", "-in", SharedRsaKeys().PublicFile, "-modulus", "-noout"}).Out);
  EXPECT_EQ("10001", expoente);
  EXPECT_EQ(SharedRsaKeys().PublicPem, ead_.CalcularChavePublica());

  const std::string xml = ead_.GerarXMLeECFc("Vexoll & Cia");
  EXPECT_EQ("<?xml version=\"1.0\"?>\r\n\r\n<empresa_desenvolvedora>\r\n  <nome>Vexoll &amp; Cia</nome>\r\n  <chave>\r\n"
            "    <modulo>" + modulo + "</modulo>\r\n    <expoente_publico>10001</expoente_publico>\r\n"
            "  </chave>\r\n</empresa_desenvolvedora>\r\n",
            xml);
  EXPECT_TRUE(ead_.GerarXMLeECFc("Vexoll", dir_ / "nova/pasta"));
  EXPECT_EQ(ead_.GerarXMLeECFc("Vexoll"), test::ReadFile(dir_ / "nova/pasta/Vexoll.xml"));
  EXPECT_EQ(SharedRsaKeys().PublicPem, ead_.ConverteXMLeECFcParaOpenSSL(dir_ / "nova/pasta/Vexoll.xml"));
  EXPECT_EQ("Nome inválido para o arquivo: \"../fora\"",
            ErrorOf<std::exception>([&] { ead_.GerarXMLeECFc("../fora", dir_ / "nova/pasta"); }));
  EXPECT_FALSE(test::FileExists(dir_ / "nova/fora.xml"));

  // The developer XML serves as the public key for verification.
  test::WriteFile(dir_ / "arquivo.txt", "dados\r\n");
  ead_.AssinarArquivoComEAD(dir_ / "arquivo.txt");
  TZUZiEAD porXML;
  porXML.SetOnGetChavePublica([&](std::string& c) { c = xml; });
  EXPECT_TRUE(porXML.VerificarEADArquivo(dir_ / "arquivo.txt"));

  const std::string ssh = ead_.ConverteChavePublicaParaOpenSSH();
  const test::RunResult r = test::Run({"ssh-keygen", "-i", "-m", "PKCS8", "-f", SharedRsaKeys().PublicFile});
  ASSERT_EQ(0, r.ExitCode) << r.Err;
  EXPECT_EQ(core::Trim(r.Out), ssh);
  EXPECT_EQ(SharedRsaKeys().PublicPem, ead_.ConverterChavePublicaDeOpenSSH(ssh + " comentario"));
  EXPECT_EQ("Conteudo de chave Publica de OpenSSH inválido",
            ErrorOf<std::exception>([&] { ead_.ConverterChavePublicaDeOpenSSH("ssh-rsa AAAAB3NzaC1kc3MAAAA="); }));
}

}  // namespace
}  // namespace vx::fiscalprinter
