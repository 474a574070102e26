// Every parse of outside XML is guarded the same way: a POS transaction document and a note
// loaded from its XML are refused, at once, when an element carries an attribute flood; and
// a certificate file far larger than any PFX is refused unread.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>

#include "invoice/component/notas_fiscais.h"
#include "invoice/component/zuzi_nfe.h"
#include "invoice/xml/signing/dfe_ssl.h"
#include "support/test_certificates.h"
#include "support/test_support.h"
#include "transactions/xml_view.h"

namespace {

std::string Flood(const std::string& root, const std::string& element) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + root + "><" + element;
  for (int i = 0; i < 120000; ++i) xml += " a" + std::to_string(i) + "=\"1\"";
  return xml + "/></" + root + ">";
}

TEST(XmlIntakeServico, EveryOutsideDocumentIsRefusedBeforeItsParse) {
  const std::string refusal = "XML com mais de 256 atributos num elemento";
  struct Case {
    const char* what;
    std::function<void()> load;
  };
  const std::string transacao = Flood("Transacoes", "Transacao");
  const std::string nota = Flood("NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "infNFe");
  const Case cases[] = {
      {"POS transaction document", [&] { vx::transactions::TXMLDocumento doc(transacao); }},
      {"note loaded from its XML", [&] {
         vx::invoice::TZUZiNFe componente;
         componente.NotasFiscais().LoadFromString(nota, false);
       }},
  };
  for (const Case& c : cases) {
    // CPU time, as the refusal's cost is the point, and a busy machine stretches the wall clock.
    const double start = vx::test::ThreadCpuSeconds();
    EXPECT_EQ(vx::test::ErrorOf<std::exception>(c.load), refusal) << c.what;
    EXPECT_LT(vx::test::ThreadCpuSeconds() - start, 0.3) << c.what;
  }
}

TEST(XmlIntakeServico, ACertificateFileLargerThanAnyPfxIsNotRead) {
  vx::test::TempDir dir;
  const std::string grande = dir / "grande.pfx";
  std::string bytes = vx::test::ReadFile(vx::test::CertificadoSAN().Pfx);
  bytes.resize((1u << 20) + 1, '\0');  // a real PFX, padded past 1 MiB
  vx::test::WriteFile(grande, bytes);
  for (const auto& [arquivo, erro] : {std::pair{grande, "Arquivo: " + grande + " grande demais para um certificado (mais de 1 MiB)"},
                                      std::pair{vx::test::CertificadoSAN().Pfx, std::string("(no error)")}}) {
    vx::invoice::TDFeSSL ssl;
    ssl.SetSSLCryptLib(vx::invoice::cryOpenSSL);
    ssl.SetArquivoPFX(arquivo);
    ssl.SetSenha(vx::test::CertificadoSAN().Senha);
    EXPECT_EQ(vx::test::ErrorOf<std::exception>([&] { (void)ssl.CertRazaoSocial(); }), erro) << arquivo;
  }
}

}  // namespace
