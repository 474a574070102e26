// What the invoice road keeps between calls (decrypted certificates, compiled schemas, the
// parsed settings file) shared by calls running at once while those files are replaced:
// every call sees a whole file, old or new, and a key always with its own certificate; a SOAP
// call reads one version of the settings file throughout.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "core/settings/ini_compartilhado.h"
#include "devices/factory/zuzi_helper.h"
#include "invoice/xml/signing/dfe_openssl.h"
#include "invoice/xml/signing/dfe_ssl.h"
#include "platform/soap/caller_message.h"
#include "support/test_certificates.h"
#include "support/test_support.h"

namespace vx::invoice {
namespace {

namespace fs = std::filesystem;

// Replaced as installers do: written beside and renamed over, so a reader never meets half a file.
void Substituir(const std::string& destino, const std::string& conteudo) {
  test::WriteFile(destino + ".novo", conteudo);
  fs::rename(destino + ".novo", destino);
}

TEST(Caches, SettingsFileReadAgainOnlyWhenItChanges) {
  test::TempDir dir;
  const std::string ini = dir / "VexollWSLocal.ini";
  EXPECT_EQ(core::IniCompartilhado(ini)->ReadString("GuardaLocal", "Sistema", "padrao"), "padrao");
  test::WriteFile(ini, "[GuardaLocal]\nSistema=vexoll\n");
  const auto primeiro = core::IniCompartilhado(ini);
  EXPECT_EQ(primeiro->ReadString("GuardaLocal", "Sistema", ""), "vexoll");
  EXPECT_EQ(core::IniCompartilhado(ini), primeiro);
  // The same size, in place, at once: the times alone may not show it.
  test::WriteFile(ini, "[GuardaLocal]\nSistema=vexoli\n");
  EXPECT_EQ(core::IniCompartilhado(ini)->ReadString("GuardaLocal", "Sistema", ""), "vexoli");
  fs::remove(ini);
  EXPECT_EQ(core::IniCompartilhado(ini)->ReadString("GuardaLocal", "Sistema", "padrao"), "padrao");
}

// A file just written is looked at by every read outside a call, and once by each call: the
// reads of one call agree, and the next call sees the change.
TEST(Caches, ASettingsFileChangedDuringACallCountsFromTheNextCall) {
  test::TempDir dir;
  const std::string ini = dir / "VexollWSLocal.ini";
  const std::string interface = "INFeWS";
  const std::string operacao = "geraXMLNFCe";
  auto sistema = [&] { return core::IniCompartilhado(ini)->ReadString("GuardaLocal", "Sistema", ""); };
  test::WriteFile(ini, "[GuardaLocal]\nSistema=vexoll\n");
  {
    const platform::soap::CurrentOperation chamada(interface, operacao);
    EXPECT_EQ(sistema(), "vexoll");
    test::WriteFile(ini, "[GuardaLocal]\nSistema=vexoli\n");  // same size, in place
    EXPECT_EQ(sistema(), "vexoll");
  }
  {
    const platform::soap::CurrentOperation seguinte(interface, operacao);
    EXPECT_EQ(sistema(), "vexoli");
  }
  test::WriteFile(ini, "[GuardaLocal]\nSistema=vexolu\n");
  EXPECT_EQ(sistema(), "vexolu");
  test::WriteFile(ini, "[GuardaLocal]\nSistema=vexola\n");
  EXPECT_EQ(sistema(), "vexola");
}

// A file read long ago is no longer digested at every call, but each call still looks at it:
// a switch turned on between two calls (the trace, say) takes effect at the next one, however
// soon it comes after the last look.
TEST(Caches, ASettingsFileAgedPastItsWindowIsStillSeenChangedByTheNextCall) {
  test::TempDir dir;
  const std::string ini = dir / "VexollWSLocal.ini";
  auto trace = [&] { return core::IniCompartilhado(ini)->ReadBool("Middleware", "gerar_trace", false); };
  test::WriteFile(ini, "[Middleware]\ngerar_trace=0\n");
  {
    const platform::soap::CurrentOperation chamada("IConexaoLocalAPI", "Sobre");
    EXPECT_FALSE(trace());
  }
  // Past the window in which a file just read is looked at by every call (product time, not
  // the kit's: the window is the product's own).
  std::this_thread::sleep_for(std::chrono::milliseconds(2200));
  {
    const platform::soap::CurrentOperation chamada("IConexaoLocalAPI", "Sobre");
    EXPECT_FALSE(trace());
  }
  // At once: the last look was a moment ago.
  test::WriteFile(ini, "[Middleware]\ngerar_trace=1\n\n");
  {
    const platform::soap::CurrentOperation seguinte("IConexaoLocalAPI", "Sobre");
    EXPECT_TRUE(trace());
  }
  test::WriteFile(ini, "[Middleware]\ngerar_trace=0\n");
  {
    const platform::soap::CurrentOperation seguinte("IConexaoLocalAPI", "Sobre");
    EXPECT_FALSE(trace());
  }
}

TEST(Caches, CallsAtOnceWhileTheFilesAreReplaced) {
  const auto& san = test::CertificadoSAN();
  const auto& cn = test::CertificadoCN();
  test::TempDir dir;
  const std::string pfx = dir / "certificado.pfx";
  const fs::path origem = fs::path(VX_SOURCE_DIR) / "schemas" / "nfe";
  for (const char* f : {"consStatServ_v4.00.xsd", "leiauteConsStatServ_v4.00.xsd", "tiposBasico_v4.00.xsd",
                        "xmldsig-core-schema_v1.01.xsd"})
    fs::copy_file(origem / f, dir / f);
  const std::string schema = dir / "consStatServ_v4.00.xsd";
  const std::string tipos = test::ReadFile(dir / "tiposBasico_v4.00.xsd");
  const std::string ini = dir / "VexollWSLocal.ini";
  const std::string bytesSan = test::ReadFile(san.Pfx), bytesCn = test::ReadFile(cn.Pfx);
  Substituir(pfx, bytesSan);
  test::WriteFile(ini, "[Sefaz]\ntpAmb=1\n");
  const std::string doc =
      "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF>"
      "<xServ>STATUS</xServ></consStatServ>";

  std::atomic<int> falhas{0};
  std::atomic<bool> fim{false};
  std::vector<std::thread> chamadas;
  for (int t = 0; t < 4; ++t)
    chamadas.emplace_back([&, t] {
      for (int i = 0; i < 12; ++i) {
        try {
          TDFeSSL ssl;
          ssl.SetSSLCryptLib(cryOpenSSL);
          ssl.SetSSLXmlSignLib(xsLibXml2);
          ssl.SetArquivoPFX(pfx);
          ssl.SetSenha(san.Senha);
          const std::string dados = "nota " + std::to_string(t) + "-" + std::to_string(i);
          const std::string assinatura = ssl.CalcHash(dados, dgstSHA256, outBinary, true);
          const std::string razao = ssl.CertRazaoSocial();
          std::string erro;
          const int tpAmb = core::IniCompartilhado(ini)->ReadInteger("Sefaz", "tpAmb", 0);
          if (!ssl.ValidarHash(dados, dgstSHA256, assinatura, true) ||
              (razao != "EMPRESA TESTE LTDA" && razao != "OUTRA EMPRESA") || !ssl.Validar(doc, schema, erro) ||
              (tpAmb != 1 && tpAmb != 2))
            ++falhas;
        } catch (const std::exception& e) {
          ADD_FAILURE() << e.what();
          ++falhas;
        }
      }
    });
  std::thread trocas([&] {
    for (int i = 0; !fim; ++i) {
      Substituir(pfx, i % 2 ? bytesSan : bytesCn);
      Substituir(dir / "tiposBasico_v4.00.xsd", tipos);
      Substituir(ini, i % 2 ? "[Sefaz]\ntpAmb=1\n" : "[Sefaz]\ntpAmb=2\n");
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  for (auto& c : chamadas) c.join();
  fim = true;
  trocas.join();
  EXPECT_EQ(falhas, 0);
}


// The settings file is the current folder's. A call names it once, so that its reads all go to
// one file; the next call, and every read outside a call, follow the folder as it is then.
TEST(Caches, ACallNamesTheSettingsFileOfTheFolderItFoundAtItsFirstRead) {
  test::TempDir um, dois;
  const fs::path antes = fs::current_path();
  struct Volta {
    fs::path pasta;
    ~Volta() { fs::current_path(pasta); }
  } volta{antes};
  const auto arquivo = [] { return devices::TVexollZUZiHelper::ArquivoConfiguracao(); };
  const std::string deUm = (fs::canonical(um.Path()) / "VexollWSLocal.ini").string();
  const std::string deDois = (fs::canonical(dois.Path()) / "VexollWSLocal.ini").string();
  fs::current_path(um.Path());
  EXPECT_EQ(arquivo(), deUm);
  {
    const platform::soap::CurrentOperation chamada("INFeWS", "geraXMLNFCe");
    EXPECT_EQ(arquivo(), deUm);
    fs::current_path(dois.Path());
    EXPECT_EQ(arquivo(), deUm);
  }
  EXPECT_EQ(arquivo(), deDois);
  {
    const platform::soap::CurrentOperation seguinte("INFeWS", "geraXMLNFCe");
    EXPECT_EQ(arquivo(), deDois);
    fs::current_path(um.Path());
  }
  EXPECT_EQ(arquivo(), deUm);
}

}  // namespace
}  // namespace vx::invoice
