// The certificate facade over OpenSSL and the libxml2 signer, checked against the openssl
// and xmlsec1 command lines and xmllint with the NF-e schemas.
#include <gtest/gtest.h>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "invoice/model/dfe_exception.h"
#include "support/test_certificates.h"
#include "invoice/xml/signing/dfe_openssl.h"
#include "invoice/xml/signing/dfe_ssl.h"
#include "invoice/xml/signing/dfe_xmlsign_libxml2.h"
#include "platform/datetime.h"
#include "platform/text.h"
#include "platform/xml_room.h"
#include "support/crypto_tools.h"
#include "support/servidor_http.h"
#include "support/test_support.h"

namespace vx::invoice {
namespace {

using test::CertificadoCN;
using test::CertificadoSAN;

constexpr const char* kChaveAssinada = "35240511222333000181650010000012341123456786";

std::unique_ptr<TDFeSSL> NovoSSL(const std::string& pfx, const std::string& senha) {
  auto ssl = std::make_unique<TDFeSSL>();
  ssl->SetSSLCryptLib(cryOpenSSL);
  ssl->SetSSLXmlSignLib(xsLibXml2);
  ssl->SetArquivoPFX(pfx);
  ssl->SetSenha(senha);
  return ssl;
}

std::string NFe(const std::string& xNome, const std::string& infCpl) {
  return std::string("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" Id=\"NFe") + kChaveAssinada +
         "\"><ide><cUF>35</cUF><nNF>1234</nNF></ide><emit><CNPJ>11222333000181</CNPJ><xNome>" + xNome +
         "</xNome></emit><infAdic><infCpl>" + infCpl + "</infCpl></infAdic></infNFe></NFe>";
}

// xmlsec1 as the independent verifier, by the certificate's public key.
test::RunResult Xmlsec1(const std::string& xml, const std::string& certPem) {
  test::TempDir dir;
  test::WriteFile(dir / "nfe.xml", xml);
  return test::Run({"xmlsec1", "--verify", "--id-attr:Id", "http://www.portalfiscal.inf.br/nfe:infNFe",
                    "--pubkey-cert-pem", certPem, dir / "nfe.xml"});
}

size_t Contar(const std::string& s, const std::string& parte) {
  size_t n = 0;
  for (size_t p = 0; (p = s.find(parte, p)) != std::string::npos; p += parte.size()) ++n;
  return n;
}

std::string Infnfe(const std::string& xml) {
  const size_t a = xml.find("<infNFe"), b = xml.find("</infNFe>");
  return xml.substr(a, b + 9 - a);
}

TEST(CertificadoOpenSSL, ReadsModernAndLegacyPfxAsOpensslShowsThem) {
  const auto& c = CertificadoSAN();
  const test::RunResult x509 = test::Openssl({"x509", "-in", c.CertPem, "-noout", "-serial", "-enddate",
                                              "-fingerprint", "-sha1", "-subject", "-issuer", "-nameopt",
                                              "sep_comma_plus_space,utf8"});
  for (const std::string& pfx : {c.Pfx, c.PfxLegacy}) {
    auto ssl = NovoSSL(pfx, c.Senha);
    ssl->CarregarCertificado();
    EXPECT_NE(x509.Out.find("serial=" + ssl->CertNumeroSerie() + "\n"), std::string::npos) << x509.Out;
    std::string thumb;
    for (size_t i = 0; i + 1 < ssl->DadosCertificado().ThumbPrint.size(); i += 2)
      thumb += (thumb.empty() ? "" : ":") + ssl->DadosCertificado().ThumbPrint.substr(i, 2);
    EXPECT_NE(x509.Out.find("Fingerprint=" + thumb + "\n"), std::string::npos) << x509.Out;
    EXPECT_NE(x509.Out.find("subject=" + ssl->CertSubjectName() + "\n"), std::string::npos) << x509.Out;
    EXPECT_NE(x509.Out.find("issuer=" + ssl->CertIssuerName() + "\n"), std::string::npos) << x509.Out;
    EXPECT_EQ("C=BR, O=ICP-Brasil, OU=Teste, CN=EMPRESA TESTE LTDA", ssl->CertSubjectName());
    EXPECT_EQ("EMPRESA TESTE LTDA", ssl->CertRazaoSocial());
    EXPECT_EQ("EMPRESA TESTE LTDA", ssl->CertCertificadora());
    EXPECT_EQ("11222333000181", ssl->CertCNPJ());
    EXPECT_EQ(tpcA1, ssl->CertTipo());
    EXPECT_FALSE(ssl->DadosCertificado().DERBase64.empty());
    // notAfter in GMT against the local time read, through the C library's zone.
    const std::string fim = x509.Out.substr(x509.Out.find("notAfter=") + 9, 24);
    std::tm tm{};
    strptime(fim.c_str(), "%b %d %H:%M:%S %Y", &tm);
    const std::time_t t = timegm(&tm);
    std::tm local{};
    localtime_r(&t, &local);
    EXPECT_EQ(platform::FormatDateTimeBR(platform::EncodeDateTime({local.tm_year + 1900, local.tm_mon + 1,
                                                                   local.tm_mday, local.tm_hour, local.tm_min,
                                                                   local.tm_sec, 0})),
              platform::FormatDateTimeBR(ssl->CertDataVenc()));
  }
  auto cn = NovoSSL(CertificadoCN().Pfx, CertificadoCN().Senha);
  EXPECT_EQ("OUTRA EMPRESA", cn->CertRazaoSocial());
  EXPECT_EQ("11222333000181", cn->CertCNPJ());
}

TEST(CertificadoOpenSSL, FailuresNameTheirCause) {
  const auto& c = CertificadoSAN();
  test::TempDir dir;
  test::WriteFile(dir / "lixo.pfx", "isto não é um PFX");
  std::string truncado = test::ReadFile(c.Pfx);
  truncado.resize(truncado.size() / 2);
  test::WriteFile(dir / "truncado.pfx", truncado);
  struct Case {
    std::string arquivo, senha, inicio;
  } casos[] = {
      {c.Pfx, "errada-123", "Erro ao ler informações do Certificado.\r\nProvavelmente a senha está errada\r\nError: "},
      {c.PfxLegacy, "", "Erro ao ler informações do Certificado.\r\nProvavelmente a senha está errada\r\nError: "},
      {dir / "lixo.pfx", c.Senha, "Erro ao ler informações do Certificado.\r\nArquivo PFX inválido ou corrompido\r\nError: "},
      {dir / "truncado.pfx", c.Senha, "Erro ao ler informações do Certificado.\r\nArquivo PFX inválido ou corrompido\r\nError: "},
      {dir / "nada.pfx", c.Senha, "Arquivo: " + dir / "nada.pfx" + " não encontrado"},
  };
  for (const auto& caso : casos) {
    auto ssl = NovoSSL(caso.arquivo, caso.senha);
    const std::string erro = test::ErrorOf<EZUZiDFeException>([&] { ssl->CarregarCertificado(); });
    EXPECT_EQ(0u, erro.rfind(caso.inicio, 0)) << erro;
    if (!caso.senha.empty()) {
      EXPECT_EQ(std::string::npos, erro.find(caso.senha)) << erro;
    }
  }
  TDFeSSL semFonte;
  semFonte.SetSSLCryptLib(cryOpenSSL);
  EXPECT_EQ("DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !",
            test::ErrorOf<EZUZiDFeException>([&] { semFonte.CarregarCertificado(); }));
  semFonte.SetNumeroSerie("ab 12 cd");
  EXPECT_EQ("AB12CD", semFonte.NumeroSerie());
  EXPECT_EQ("\"CarregarCertificadoDeNumeroSerie\" não suportado em: TDFeOpenSSL",
            test::ErrorOf<EZUZiDFeException>([&] { semFonte.CarregarCertificado(); }));
}

// A certificate whose validity is written as UTCTime (two-digit years), packed as PFX
// bytes here with the library itself.
std::string PfxComUTCTime(const char* inicio, const char* fim, const std::string& senha) {
  EVP_PKEY* chave = EVP_RSA_gen(2048);
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 7);
  ASN1_UTCTIME_set_string(X509_getm_notBefore(cert), inicio);
  ASN1_UTCTIME_set_string(X509_getm_notAfter(cert), fim);
  X509_set_pubkey(cert, chave);
  X509_NAME* nome = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("UTC"), -1, -1, 0);
  X509_set_issuer_name(cert, nome);
  X509_sign(cert, chave, EVP_sha256());
  PKCS12* p12 = PKCS12_create(senha.c_str(), nullptr, chave, cert, nullptr, 0, 0, 0, 0, 0);
  unsigned char* der = nullptr;
  const int len = i2d_PKCS12(p12, &der);
  std::string out(reinterpret_cast<const char*>(der), static_cast<size_t>(len));
  OPENSSL_free(der);
  PKCS12_free(p12);
  X509_free(cert);
  EVP_PKEY_free(chave);
  return out;
}

std::string LocalDeUTC(int ano, int mes, int dia, int h, int m, int s) {
  std::tm utc{};
  utc.tm_year = ano - 1900;
  utc.tm_mon = mes - 1;
  utc.tm_mday = dia;
  utc.tm_hour = h;
  utc.tm_min = m;
  utc.tm_sec = s;
  const std::time_t t = timegm(&utc);
  std::tm l{};
  localtime_r(&t, &l);
  return platform::FormatDateTimeBR(
      platform::EncodeDateTime({l.tm_year + 1900, l.tm_mon + 1, l.tm_mday, l.tm_hour, l.tm_min, l.tm_sec, 0}));
}

TEST(CertificadoOpenSSL, UtcTimeYearsFollowTheStandardCenturyRule) {
  {
    // In a zone west of UTC, so the shift to local time shows.
    test::ScopedEnv tz("TZ", "America/Sao_Paulo");
    tzset();
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    ssl.SetDadosPFX(PfxComUTCTime("950102030405Z", "491231235959Z", "x"));
    ssl.SetSenha("x");
    ssl.CarregarCertificado();
    EXPECT_EQ("02/01/1995 01:04:05", platform::FormatDateTimeBR(ssl.DadosCertificado().DataInicioValidade));
    EXPECT_EQ(LocalDeUTC(2049, 12, 31, 23, 59, 59), platform::FormatDateTimeBR(ssl.CertDataVenc()));
    EXPECT_EQ("07", ssl.CertNumeroSerie());
  }
  tzset();
}

// An allocation that fails while OpenSSL reads the certificate is memory running short, never
// a PFX called invalid or corrupt. In a child whose every allocation takes address space of
// its own (each block mapped by itself), the address space is capped a little higher at each
// try, so that the failure lands on each of the read's allocations in turn: every try either
// reads the certificate or is told that memory ran short (std::bad_alloc).
TEST(CertificadoOpenSSL, AnAllocationThatFailsReadingThePfxIsMemoryNotABadFile) {
  const std::string pfx = PfxComUTCTime("240102030405Z", "491231235959Z", "s3nha");
  test::TempDir dir;
  const std::string relato = dir / "relato";
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    int codigo = 2;  // never read
    std::string veredictos;
    for (int passo = 0; passo < 4096 && codigo == 2; ++passo) {
      TDFeSSL ssl;
      ssl.SetSSLCryptLib(cryOpenSSL);
      ssl.SetDadosPFX(pfx);
      ssl.SetSenha("s3nha");
      std::string erro;
      erro.reserve(4096);
      long kib = -1;
      {
        std::ifstream status("/proc/self/status");
        for (std::string linha; kib < 0 && std::getline(status, linha);)
          if (linha.rfind("VmSize:", 0) == 0) kib = std::stol(linha.substr(7));
      }
      ::mallopt(M_MMAP_THRESHOLD, 0);
      rlimit teto{static_cast<rlim_t>(kib * 1024 + passo * 8192), RLIM_INFINITY};
      ::setrlimit(RLIMIT_AS, &teto);
      try {
        ssl.CarregarCertificado();
        codigo = 0;
      } catch (const std::bad_alloc&) {
      } catch (const std::exception& e) {
        erro = e.what();
      }
      teto.rlim_cur = RLIM_INFINITY;
      ::setrlimit(RLIMIT_AS, &teto);
      ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
      if (!erro.empty() && veredictos.size() < 2000) veredictos += erro + "\n";
    }
    if (!veredictos.empty()) codigo = 1;
    test::WriteFile(relato, veredictos);
    ::_exit(codigo);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(filho, &status, 0), filho);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0) << test::ReadFile(relato);
}

TEST(CertificadoOpenSSL, CnpjOfTheDocumentAgainstTheCertificate) {
  auto ssl = NovoSSL(CertificadoSAN().Pfx, CertificadoSAN().Senha);
  EXPECT_NO_THROW(ssl->ValidarCNPJCertificado("11.222.333/0001-81"));
  EXPECT_NO_THROW(ssl->ValidarCNPJCertificado("11222333000262"));  // another branch
  EXPECT_NO_THROW(ssl->ValidarCNPJCertificado("52998224725"));     // not 14 digits: not compared
  EXPECT_EQ("O CNPJ do Documento é diferente do CNPJ do Certificado Digital",
            test::ErrorOf<EZUZiDFeException>([&] { ssl->ValidarCNPJCertificado("11444777000161"); }));
  EXPECT_EQ(0u, test::ErrorOf<EZUZiDFeException>([&] { ssl->ValidarCNPJCertificado("11222333000182"); })
                    .rfind("Erro CNPJ Documento: ", 0));
}

TEST(CertificadoOpenSSL, DigestsSignaturesAndHmacAgreeWithOpenssl) {
  const auto& c = CertificadoSAN();
  auto ssl = NovoSSL(c.Pfx, c.Senha);
  const std::string dados = "conteúdo do arquivo\r\n";
  test::TempDir dir;
  test::WriteFile(dir / "dados", dados);
  const std::string hex = ssl->CalcHash(dados, dgstSHA1, outHexa);
  EXPECT_EQ(40u, hex.size());
  EXPECT_NE(test::Openssl({"dgst", "-sha1", dir / "dados"}).Out.find(platform::LowerAscii(hex)), std::string::npos);
  const std::string b64 = ssl->CalcHash(dados, dgstSHA1, outBase64);
  EXPECT_EQ(28u, b64.size());
  EXPECT_EQ('=', b64.back());
  EXPECT_EQ(20u, ssl->CalcHash(dados, dgstSHA1, outBinary).size());
  EXPECT_TRUE(ssl->ValidarHash(dados, dgstSHA1, ssl->CalcHash(dados, dgstSHA1, outBinary)));
  // The whole value must match, not a digest found somewhere inside it.
  EXPECT_FALSE(ssl->ValidarHash(dados, dgstSHA1, "x" + ssl->CalcHash(dados, dgstSHA1, outBinary)));

  const std::string assinatura = ssl->CalcHash(dados, dgstSHA256, outBinary, true);
  EXPECT_EQ(256u, assinatura.size());
  test::Openssl({"x509", "-in", c.CertPem, "-pubkey", "-noout", "-out", dir / "pub.pem"});
  EXPECT_TRUE(test::OpensslVerifies(dir / "pub.pem", dir / "dados", assinatura, "sha256"));
  EXPECT_TRUE(ssl->ValidarHash(dados, dgstSHA256, assinatura, true));
  EXPECT_FALSE(ssl->ValidarHash(dados + "x", dgstSHA256, assinatura, true));

  for (const std::string& chave : {std::string("chave"), std::string(200, 'k')}) {
    const std::string hmac = platform::BytesToHex(ssl->CalcHMAC(dados, chave, dgstSHA256), false);
    EXPECT_NE(test::Openssl({"dgst", "-sha256", "-hmac", chave, dir / "dados"}).Out.find(hmac), std::string::npos);
  }
  EXPECT_EQ("Stream vazio", test::ErrorOf<EZUZiDFeException>([&] { ssl->CalcHash("", dgstSHA1); }));
  EXPECT_EQ("Hash vazio", test::ErrorOf<EZUZiDFeException>([&] { ssl->ValidarHash("a", dgstSHA1, ""); }));
}

TEST(Assinatura, SignedNFeVerifiesWithXmlsec1WhateverTheValues) {
  const auto& c = CertificadoSAN();
  struct Case {
    std::string xNome, infCpl, quebra;
  } casos[] = {
      {"EMPRESA TESTE", "simples", ""},
      {"Açúcar &amp; Café Ltda", "Observação: ãõç ÁÉÍ &lt;b&gt; &quot;x&quot;", ""},
      {"A &amp; B", "linha 1\r\nlinha 2\nlinha 3", ""},
      {"A  B   C", "linha 1\nlinha 2", "\n"},
      {"x", "linha 1\nlinha 2", "|"},
  };
  for (const auto& caso : casos) {
    auto ssl = NovoSSL(c.Pfx, c.Senha);
    ssl->QuebradeLinha = caso.quebra;
    const std::string assinado = ssl->Assinar(NFe(caso.xNome, caso.infCpl), "NFe", "infNFe");
    if (caso.quebra.empty()) {
      EXPECT_EQ(std::string::npos, assinado.find_first_of("\r\n")) << assinado;
    }
    EXPECT_EQ(1u, Contar(assinado, "<Signature "));
    EXPECT_NE(assinado.find("</infNFe><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"), std::string::npos);
    EXPECT_NE(assinado.find("<Reference URI=\"#NFe" + std::string(kChaveAssinada) + "\">"), std::string::npos);
    const test::RunResult r = Xmlsec1(assinado, c.CertPem);
    EXPECT_EQ(0, r.ExitCode) << caso.infCpl << "\n" << r.Err << "\n" << assinado;
    std::string msg;
    EXPECT_TRUE(ssl->VerificarAssinatura(assinado, msg, "infNFe")) << msg;
  }
}

TEST(Assinatura, SameBytesTwiceOldSignatureReplacedAndTamperingCaught) {
  const auto& c = CertificadoSAN();
  auto ssl = NovoSSL(c.PfxLegacy, c.Senha);
  const std::string original = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + NFe("Loja Ação", "a &amp; b");
  const std::string primeira = ssl->Assinar(original, "NFe", "infNFe");
  EXPECT_EQ(0u, primeira.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe", 0)) << primeira;
  const std::string segunda = ssl->Assinar(original, "NFe", "infNFe");
  EXPECT_EQ(Infnfe(primeira), Infnfe(segunda));
  EXPECT_EQ(primeira, segunda);  // PKCS#1 v1.5 signatures are deterministic too
  const std::string reassinada = ssl->Assinar(primeira, "NFe", "infNFe");
  EXPECT_EQ(1u, Contar(reassinada, "<Signature "));
  EXPECT_EQ(primeira, reassinada);

  // A handler that changes the text answers instead of the signer.
  ssl->AntesDeAssinar = [](std::string& xml, const std::string&, const std::string&, const std::string&,
                           const std::string&, const std::string&) { xml = "<feito/>"; };
  EXPECT_EQ("<feito/>", ssl->Assinar(original, "NFe", "infNFe"));
  ssl->AntesDeAssinar = nullptr;

  // Without a declaration none is added; an ISO-8859-1 one is not kept.
  EXPECT_EQ(0u, ssl->Assinar(NFe("a", "b"), "NFe", "infNFe").rfind("<NFe ", 0));
  EXPECT_EQ(0u, ssl->Assinar("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + NFe("a", "b"), "NFe", "infNFe")
                    .rfind("<NFe ", 0));

  std::string alterado = primeira;
  const size_t p = alterado.find("<nNF>1234<");
  alterado[p + 8] = '5';
  EXPECT_NE(0, Xmlsec1(alterado, c.CertPem).ExitCode);
  std::string msg;
  EXPECT_FALSE(ssl->VerificarAssinatura(alterado, msg, "infNFe"));
  EXPECT_EQ("DigestValue não confere. Conteúdo de \"infNFe\" foi alterado", msg);

  // A signature value that is not this certificate's.
  auto outro = NovoSSL(CertificadoCN().Pfx, CertificadoCN().Senha);
  std::string trocado = primeira;
  const std::string certOutro = [&] {
    outro->CarregarCertificado();
    return outro->DadosCertificado().DERBase64;
  }();
  const size_t ini = trocado.find("<X509Certificate>") + 17;
  trocado.replace(ini, trocado.find("</X509Certificate>") - ini, certOutro);
  EXPECT_FALSE(ssl->VerificarAssinatura(trocado, msg, "infNFe"));
  EXPECT_EQ(0u, msg.rfind("SignatureValue não confere", 0)) << msg;
}

// The signer inserts the signature into a text that libxml2 would write back unchanged
// instead of writing the document again; libxml2's own writing is the judge here.
TEST(Assinatura, TextTakenAsWrittenOnlyWhereLibxml2WritesItTheSame) {
  const auto escritaLibXml = [](const std::string& xml) {
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc(LibXmlParseSeguro(xml), xmlFreeDoc);
    if (!doc) return std::string("(não lido)");
    std::unique_ptr<xmlBuffer, void (*)(xmlBuffer*)> buf(xmlBufferCreate(), xmlBufferFree);
    xmlSaveCtxt* ctx = xmlSaveToBuffer(buf.get(), "UTF-8", XML_SAVE_NO_EMPTY);
    xmlSaveDoc(ctx, doc.get());
    xmlSaveClose(ctx);
    std::string out(reinterpret_cast<const char*>(xmlBufferContent(buf.get())), xmlBufferLength(buf.get()));
    for (size_t p; (p = out.find(">\n<")) != std::string::npos;) out.erase(p + 1, 1);
    return platform::Trim(out);
  };
  const std::string d = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  const std::string ns = "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">";
  struct {
    std::string xml;
    bool comoEscrito;
  } casos[] = {
      {d + ns + "<infNFe versao=\"4.00\" Id=\"NFe1\"><a>x</a><b></b></infNFe></NFe>", true},
      {d + ns + "<a>Açúcar &amp; Café &lt;b&gt; 'x' \"y\"</a></NFe>", true},
      {d + ns + "<a v=\"&amp;&lt;&gt;&quot;'\">x</a></NFe>", true},
      {d + ns + "<a>&quot;x&quot;</a></NFe>", false},       // written back as "x"
      {d + ns + "<a>D&#39;AGUA</a></NFe>", false},           // written back as '
      {d + ns + "<a>x > y</a></NFe>", false},                // written back as &gt;
      {d + ns + "<a v='1'>x</a></NFe>", false},             // double quotes
      {d + ns + "<a v=\"Ação\">x</a></NFe>", false},       // letters of a value left to libxml2
      {d + ns + "<a/></NFe>", false},                        // an end tag
      {d + ns + "<a>1\n2</a></NFe>", false},
      {d + ns + "<a>1\r2</a></NFe>", false},
      {d + ns + "<a>1\t2</a></NFe>", false},
      {d + ns + "\n<a>1</a></NFe>", false},
      {d + ns + "<!-- c --><a>1</a></NFe>", false},
      {d + ns + "<a><![CDATA[x]]></a></NFe>", false},
      {d + ns + "<a >1</a></NFe>", false},
      {d + ns + "<a  v=\"1\">1</a></NFe>", false},
      {d + "<NFe a=\"1\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><a>1</a></NFe>", false},  // reordered
      {d + ns + "<a>1</a></NFe>\n", false},
      {d + ns + "<a>1</b></NFe>", false},
      {d + ns + "<a>1</a></NFe><b></b>", false},
      {"<?xml version='1.0' encoding='UTF-8'?>" + ns + "<a>1</a></NFe>", false},
      {ns + "<a>1</a></NFe>", false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(c.comoEscrito, TextoComoSerializado(c.xml)) << c.xml;
    if (c.comoEscrito) {
      EXPECT_EQ(c.xml, escritaLibXml(c.xml));
    }
  }
  // The signer gives the same bytes both ways: a note in a text libxml2 writes differently
  // (an apostrophe as a reference) is written again, and its signature verifies.
  const auto& cert = CertificadoSAN();
  auto ssl = NovoSSL(cert.Pfx, cert.Senha);
  for (const std::string& nome : {std::string("LOJA"), std::string("D&#39;AGUA &quot;X&quot;")}) {
    const std::string nota = d + NFe(nome, "obs");
    const std::string assinado = ssl->Assinar(nota, "NFe", "infNFe");
    EXPECT_EQ(TextoComoSerializado(nota), nome == "LOJA");
    EXPECT_EQ(escritaLibXml(assinado), assinado);
    EXPECT_EQ(0, Xmlsec1(assinado, cert.CertPem).ExitCode) << assinado;
  }
}

// A note the program wrote is signed without a tree: its canonical form is read from the
// text. libxml2's canonical form of the parsed text is the judge, and anything the reading
// does not know goes to the tree.
TEST(Assinatura, CanonicalFormReadFromTheTextIsLibxml2s) {
  const std::string d = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  const std::string ns = "http://www.portalfiscal.inf.br/nfe";
  struct {
    std::string xml;
    bool lido;
  } casos[] = {
      {d + "<NFe xmlns=\"" + ns + "\"><infNFe versao=\"4.00\" Id=\"NFe1\"><a>x</a><b></b></infNFe></NFe>", true},
      {d + "<NFe xmlns=\"" + ns + "\"><infNFe Id=\"NFe1\" b=\"2\" a=\"1\"><det nItem=\"1\" c=\"z\" b=\"y\">"
               "<x>Açúcar &amp; Café &lt;b&gt; 'x' \"y\"</x></det> <y> </y></infNFe><infNFeSupl><q>1</q></infNFeSupl></NFe>",
       true},
      {d + "<NFe xmlns=\"" + ns + "\"><infNFe Id=\"NFe1\" v=\"&amp;&lt;&gt;&quot;'\"><a>1</a></infNFe></NFe>", true},
      {d + "<NFe><infNFe Id=\"NFe1\"><a>1</a></infNFe></NFe>", true},
      {d + "<NFe xmlns=\"" + ns + "\"><infNFe xmlns=\"urn:outro\" Id=\"NFe1\"><a>1</a></infNFe></NFe>", true},
      {d + "<NFe xmlns=\"" + ns + "\"><x><infNFe Id=\"NFe1\"><a>1</a></infNFe></x></NFe>", true},
      {d + "<NFe xmlns=\"" + ns + "\"><infNFe Id=\"NFe1\"><a xmlns=\"" + ns + "\">1</a></infNFe></NFe>", false},
      {d + "<NFe xmlns=\"" + ns + "\" xmlns:p=\"urn:p\"><infNFe Id=\"NFe1\"><a>1</a></infNFe></NFe>", false},
      {d + "<NFe xmlns=\"" + ns + "\"><infNFe Id=\"NFe1\"><p:a xmlns:p=\"urn:p\">1</p:a></infNFe></NFe>", false},
      {d + "<NFe xmlns=\"" + ns + "\"><infNFe Id=\"NFe1\"><a>D&#39;AGUA</a></infNFe></NFe>", false},
      {d + "<NFe xmlns=\"" + ns + "\"><infNFe Id=\"NFe1\"><a/></infNFe></NFe>", false},
      {d + "<NFe xmlns=\"" + ns + "\"><infNFe Id=\"NFe2\"><a>1</a></infNFe></NFe>", false},
      {d + "<NFe xmlns=\"" + ns + "\"><infNFe Id=\"NFe1\"></infNFe><x Id=\"NFe1\"></x></NFe>", false},
  };
  for (const auto& c : casos) {
    std::string lido;
    EXPECT_EQ(c.lido, CanonC14nTextual(c.xml, "Id", "NFe1", lido)) << c.xml;
    if (!c.lido) continue;
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc(LibXmlParseSeguro(c.xml), xmlFreeDoc);
    ASSERT_TRUE(doc) << c.xml;
    EXPECT_EQ(CanonC14n(doc.get(), LibXmlLookUpNode(xmlDocGetRootElement(doc.get()), "infNFe")), lido) << c.xml;
  }
}

TEST(Assinatura, EntitiesAndExternalDtdsAreNeverLoaded) {
  const auto& c = CertificadoSAN();
  test::TempDir dir;
  test::WriteFile(dir / "segredo.txt", "SEGREDO-LOCAL");
  auto ssl = NovoSSL(c.Pfx, c.Senha);
  const std::string xxe = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE NFe [<!ENTITY s SYSTEM \"file://" +
                          dir / "segredo.txt" + "\">]>" + NFe("&s;", "x");
  std::string resultado;
  try {
    resultado = ssl->Assinar(xxe, "NFe", "infNFe");
  } catch (const EZUZiDFeException&) {
  }
  EXPECT_EQ(std::string::npos, resultado.find("SEGREDO-LOCAL"));
}

TEST(FacadeSSL, ChoicesSettingsAndSharedHelpers) {
  TDFeSSL ssl;
  EXPECT_EQ("Suporte a libCapicom foi desativado por compilação {$DEFINE DFE_SEM_CAPICOM}",
            test::ErrorOf<EZUZiDFeException>([&] { ssl.SetSSLCryptLib(cryCapicom); }));
  EXPECT_EQ(cryNone, ssl.SSLCryptLib());
  ssl.SetSSLCryptLib(cryWinCrypt);
  EXPECT_EQ("TDFeOpenSSL", ssl.SSLCryptClass().ClassName());
  ssl.SetSSLXmlSignLib(xsMsXml);
  EXPECT_EQ("TDFeSSLXmlSignLibXml2", ssl.SSLXmlSignClass()->ClassName());
  EXPECT_EQ(0u, test::ErrorOf<EZUZiDFeException>([&] { ssl.SetSSLXmlSignLib(xsXmlSec); })
                    .rfind("Suporte a \"xsXmlSec\" foi desativado por compilação", 0));
  EXPECT_EQ(nullptr, ssl.SSLXmlSignClass());
  EXPECT_EQ(xsMsXml, ssl.SSLXmlSignLib());
  std::string msg;
  EXPECT_THROW(ssl.VerificarAssinatura("<a/>", msg), EZUZiDFeException);

  // The same password twice keeps the loaded certificate.
  ssl.SetArquivoPFX(CertificadoSAN().Pfx);
  ssl.SetSenha(CertificadoSAN().Senha);
  ssl.CarregarCertificado();
  ssl.SetSenha(CertificadoSAN().Senha);
  EXPECT_TRUE(ssl.CertificadoLido());
  EXPECT_EQ(CertificadoSAN().Senha, ssl.GetSenha());
  ssl.SetSenha("outra");
  EXPECT_FALSE(ssl.CertificadoLido());

  EXPECT_EQ(dgstSHA256, TDFeSSL::GetSignDigestAlgorithm(
                            "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\" />"));
  EXPECT_EQ(dgstSHA1, TDFeSSL::GetSignDigestAlgorithm(
                          "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\" />"));
  EXPECT_EQ("Digest Algorithm \"dsa-sha1\" não suportado",
            test::ErrorOf<EZUZiDFeException>([] {
              TDFeSSL::GetSignDigestAlgorithm("<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#dsa-sha1\"");
            }));

  const std::string tres =
      "<X><SignatureValue>AB CD</SignatureValue><KeyInfo><X509Data><X509Certificate>1</X509Certificate>"
      "<X509Certificate>2</X509Certificate><X509Certificate>3</X509Certificate></X509Data></KeyInfo></X>";
  EXPECT_EQ("<X><SignatureValue>ABCD</SignatureValue><KeyInfo><X509Data><X509Certificate>3</X509Certificate>"
            "</X509Data></KeyInfo></X>",
            ssl.AjustarXMLAssinado(tres));
  EXPECT_EQ("<X><SignatureValue>ABCD</SignatureValue><KeyInfo><X509Data><X509Certificate>Z</X509Certificate>"
            "</X509Data></KeyInfo></X>",
            ssl.AjustarXMLAssinado(tres, "Z"));
  const std::string comTemplate = ssl.AdicionarSignatureElement(NFe("a", "b"), false, "NFe");
  EXPECT_NE(comTemplate.find("</infNFe><Signature "), std::string::npos);
  EXPECT_NE(comTemplate.find("</Signature></NFe>"), std::string::npos);
  EXPECT_EQ("Não encontrei final do elemento: </CTe>",
            test::ErrorOf<EZUZiDFeException>([&] { ssl.AdicionarSignatureElement(NFe("a", "b"), false, "CTe"); }));

  TDadosCertificado d;
  d.SetSubjectName("C=BR, CN=EMPRESA X:11222333000181, OU=y");
  EXPECT_EQ("EMPRESA X", d.RazaoSocial());
  EXPECT_EQ("11222333000181", d.CNPJ);
  d.SetSubjectName("C=BR, CN=SEM CNPJ, OU=y");
  EXPECT_EQ("SEM CNPJ", d.RazaoSocial());
  EXPECT_EQ("", d.CNPJ);
  d.SetIssuerName("C=BR, CN=AC SOLUTI Multipla v5 RFB, O=ICP");
  EXPECT_EQ("AC SOLUTI Multipla v5", d.Certificadora());
}

TEST(CertificadoOpenSSL, DownloadsThePfxFromAnUrlAndKeepsALocalCopy) {
  const auto& c = CertificadoSAN();
  const std::string pfx = test::ReadFile(c.Pfx);
  test::ServidorEmEscuta<httplib::Server> servidor;
  servidor->Get("/cert.pfx", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(pfx, "application/x-pkcs12");
  });
  const std::string base = "http://127.0.0.1:" + std::to_string(servidor.Inicia());
  test::TempDir dir;
  {
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    ssl.SetSSLHttpLib(httpWinHttp);
    ssl.SetArquivoPFX(dir / "local.pfx");
    ssl.SetURLPFX(base + "/cert.pfx");
    ssl.SetSenha(c.Senha);
    ssl.CarregarCertificado();
    EXPECT_EQ("11222333000181", ssl.CertCNPJ());
    EXPECT_EQ(pfx, test::ReadFile(dir / "local.pfx"));

    ssl.SetURLPFX(base + "/nada.pfx");
    EXPECT_EQ("Http erro 404, baixando Certificado de " + base + "/nada.pfx",
              test::ErrorOf<EZUZiDFeException>([&] { ssl.CarregarCertificado(); }));
  }
}

// The NF-e status request's schema and the parts it includes, copied into `dir`; its path.
std::string SchemaDoStatus(const test::TempDir& dir) {
  const std::string origem = std::string(VX_SOURCE_DIR) + "/schemas/nfe";
  for (const char* f : {"consStatServ_v4.00.xsd", "leiauteConsStatServ_v4.00.xsd", "tiposBasico_v4.00.xsd",
                        "xmldsig-core-schema_v1.01.xsd"})
    std::filesystem::copy_file(origem + "/" + f, dir / f);
  return dir / "consStatServ_v4.00.xsd";
}

// A schema compiled while memory runs short is no invalid schema: the compiling waits for
// memory, as the XML work's rooms do, and the note is judged once it is there. In a child whose
// every allocation takes address space of its own, the address space is capped at what is
// mapped for half a second; the status request is validated meanwhile, and is valid. Under
// AddressSanitizer the heap is the sanitizer's, which ends the process on a cap rather than
// fail an allocation: there the child only validates, uncapped.
TEST(ValidacaoSchema, ASchemaCompiledWhileMemoryRunsShortWaitsForItAndIsNeverCalledInvalid) {
  const bool teto = !test::Sanitizado();
  test::TempDir dir;
  const std::string schema = SchemaDoStatus(dir);
  const std::string valido = "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                             "<cUF>35</cUF><xServ>STATUS</xServ></consStatServ>";
  const std::string relato = dir / "relato";
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    TDFeSSL ssl;
    ssl.SetSSLXmlSignLib(xsLibXml2);
    std::string msg;
    msg.reserve(4096);
    std::string falha;
    falha.reserve(4096);
    // The signer and the library made first, uncapped (against another schema): what is left
    // to allocate under the cap is the compiling and the validation.
    ssl.Validar(valido, dir / "xmldsig-core-schema_v1.01.xsd", msg);
    msg.clear();
    long kib = -1;
    {
      std::ifstream status("/proc/self/status");
      for (std::string linha; kib < 0 && std::getline(status, linha);)
        if (linha.rfind("VmSize:", 0) == 0) kib = std::stol(linha.substr(7));
    }
    rlimit limite{static_cast<rlim_t>(kib * 1024 + (256 << 10)), RLIM_INFINITY};
    std::thread solta([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      rlimit livre{RLIM_INFINITY, RLIM_INFINITY};
      ::setrlimit(RLIMIT_AS, &livre);
    });
    ::mallopt(M_MMAP_THRESHOLD, 0);
    if (teto) ::setrlimit(RLIMIT_AS, &limite);
    bool valida = false;
    try {
      valida = ssl.Validar(valido, schema, msg);
    } catch (const std::bad_alloc&) {
      falha = "refused for memory while memory came back";
    } catch (const std::exception& e) {
      falha = e.what();
    }
    solta.join();
    ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    if (falha.empty() && !valida) falha = "judged invalid: " + msg;
    test::WriteFile(relato, falha);
    ::_exit(falha.empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(filho, &status, 0), filho);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0) << test::ReadFile(relato);
}

// The status request's schema compiled in a child with the pNth allocation of libxml2 that goes
// to the heap refused (0: none), as a cap refuses one; how many went to the heap is written to
// pContagem. Exit 0 when the request was judged valid or the call refused for memory, 3 when
// it was judged invalid; a signal when the compiling ended the process.
int CompilaComUmaRecusa(const std::string& pSchema, size_t pNth, const std::string& pContagem) {
  const pid_t filho = ::fork();
  if (filho == 0) {
    const std::string valido = "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                               "<cUF>35</cUF><xServ>STATUS</xServ></consStatServ>";
    TDFeSSL ssl;
    ssl.SetSSLXmlSignLib(xsLibXml2);
    std::string msg;
    int fim = 0;
    platform::RefuseXmlAllocationForTesting(pNth);
    try {
      if (!ssl.Validar(valido, pSchema, msg)) fim = 3;
    } catch (const std::bad_alloc&) {
    } catch (const std::exception&) {  // the service's own refusal for memory
    }
    const size_t feitas = platform::RefuseXmlAllocationForTesting(0);
    if (!pContagem.empty()) test::WriteFile(pContagem, std::to_string(feitas));
    ::_exit(fim);
  }
  int status = 0;
  ::waitpid(filho, &status, 0);
  return status;
}

// Any one allocation of a schema's compiling refused: the process lives (libxml2's compiling
// crashed, or broke the heap, where one failed inside it), and the request is judged valid or
// the call refused for memory, never judged invalid. Every allocation the compiling makes with
// VX_XSD_FALHAS_TODAS=1, else a sample of VX_XSD_AMOSTRAS (800) drawn with VX_XSD_SEMENTE (7).
TEST(ValidacaoSchema, AnAllocationRefusedWhileASchemaIsCompiledNeverEndsTheProcess) {
  test::TempDir dir;
  const std::string schema = SchemaDoStatus(dir);
  ASSERT_EQ(CompilaComUmaRecusa(schema, 0, dir / "contagem"), 0);
  const size_t total = std::stoul(test::ReadFile(dir / "contagem"));
  std::vector<size_t> casos;
  for (size_t n = 1; n <= total; ++n) casos.push_back(n);
  const unsigned semente = static_cast<unsigned>(test::AmbienteInt("VX_XSD_SEMENTE", 7));
  const size_t amostras = static_cast<size_t>(test::AmbienteInt("VX_XSD_AMOSTRAS", 800));
  if (!test::AmbienteInt("VX_XSD_FALHAS_TODAS", 0) && casos.size() > amostras) {
    std::mt19937 gerador(semente);
    std::shuffle(casos.begin(), casos.end(), gerador);
    casos.resize(amostras);
    std::sort(casos.begin(), casos.end());
  }
  std::string falhas;
  for (const size_t n : casos)
    if (const int status = CompilaComUmaRecusa(schema, n, ""); status != 0)
      falhas += " " + std::to_string(n) + (WIFSIGNALED(status) ? ":signal " + std::to_string(WTERMSIG(status))
                                                                : ":exit " + std::to_string(WEXITSTATUS(status)));
  EXPECT_TRUE(falhas.empty()) << "of " << total << " allocations to the heap, " << casos.size()
                              << " tried (seed " << semente << "); refused at:" << falhas;
}

// The NF-e status request, small enough to write here, validated by the signer and by xmllint.
TEST(ValidacaoSchema, AgreesWithXmllintCompilesOnceAndSeesAReplacedPart) {
  test::TempDir dir;
  const std::string schema = SchemaDoStatus(dir);
  const std::string ns = "xmlns=\"http://www.portalfiscal.inf.br/nfe\"";
  const std::string valido =
      "<consStatServ " + ns + " versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServ>";
  const std::string invalido =
      "<consStatServ " + ns + " versao=\"4.00\"><tpAmb>3</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServ>";
  TDFeSSL ssl;
  ssl.SetSSLXmlSignLib(xsLibXml2);
  // The validator reads while it validates, without a tree: what a tree would hold besides
  // the elements (comments, instructions, character sections, a declared entity) is judged
  // as xmllint judges it from the tree; an entity is refused with a reason of its own.
  const std::string comOutros = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- nota --><consStatServ " + ns +
                                " versao=\"4.00\"><?pi x?><tpAmb>2</tpAmb><!-- c --><cUF>35</cUF><xServ><![CDATA[STA]]>"
                                "TUS</xServ></consStatServ>";
  const std::string comEntidade = "<!DOCTYPE consStatServ [<!ENTITY s \"STATUS\">]><consStatServ " + ns +
                                  " versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF><xServ>&s;</xServ></consStatServ>";
  const std::string elementoAMais = "<consStatServ " + ns +
                                    " versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ><x/></consStatServ>";
  const uint64_t antes = SchemasCompilados();
  for (const auto& [xml, esperado] : {std::pair{valido, true}, std::pair{invalido, false}, std::pair{comOutros, true},
                                      std::pair{comEntidade, false}, std::pair{elementoAMais, false}}) {
    test::WriteFile(dir / "doc.xml", xml);
    const test::RunResult lint = test::Run({"xmllint", "--noout", "--schema", schema, dir / "doc.xml"});
    EXPECT_EQ(esperado, lint.ExitCode == 0) << lint.Err;
    std::string msg;
    EXPECT_EQ(esperado, ssl.Validar(xml, schema, msg)) << msg;
    EXPECT_EQ(esperado, msg.empty()) << msg;
  }
  EXPECT_EQ(antes + 1, SchemasCompilados());

  // An included part rewritten in place with the same size (environment 2 no longer
  // allowed) is read by the next validation; a broken one is reported, never the old schema.
  const std::string tipos = test::ReadFile(dir / "tiposBasico_v4.00.xsd");
  const std::string dois = "<xs:enumeration value=\"2\"/>";
  ASSERT_NE(tipos.find(dois), std::string::npos);
  std::string semDois = tipos;
  semDois.replace(semDois.find(dois), dois.size(), "<xs:enumeration value=\"1\"/>");
  test::WriteFile(dir / "tiposBasico_v4.00.xsd", semDois);
  std::string msg;
  EXPECT_FALSE(ssl.Validar(valido, schema, msg));
  EXPECT_NE(msg.find("tpAmb"), std::string::npos) << msg;
  EXPECT_EQ(antes + 2, SchemasCompilados());
  test::WriteFile(dir / "tiposBasico_v4.00.xsd", "quebrado");
  EXPECT_FALSE(ssl.Validar(valido, schema, msg));
  EXPECT_EQ(0u, msg.rfind("Erro: Schema inválido", 0)) << msg;
  test::WriteFile(dir / "tiposBasico_v4.00.xsd", tipos);
  EXPECT_TRUE(ssl.Validar(valido, schema, msg)) << msg;

  EXPECT_FALSE(ssl.Validar(comEntidade, schema, msg));
  EXPECT_EQ("Erro: o XML usa a entidade \"s\", que a validação não aceita: o texto deve vir no lugar da referência",
            msg);
  EXPECT_FALSE(ssl.Validar("<a", schema, msg));
  EXPECT_EQ(0u, msg.rfind("Erro: Falha ao interpretar o XML \"xmlParseDoc\" --> ", 0)) << msg;
  EXPECT_EQ("Arquivo de Schema não especificado",
            test::ErrorOf<EZUZiDFeException>([&] { ssl.Validar(valido, "", msg); }));
  EXPECT_EQ("Arquivo \r\n" + dir / "x.xsd" + "\r\nNão encontrado",
            test::ErrorOf<EZUZiDFeException>([&] { ssl.Validar(valido, dir / "x.xsd", msg); }));
}

}  // namespace
}  // namespace vx::invoice
