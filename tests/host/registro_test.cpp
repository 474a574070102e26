// The list of registrations, in process: after it the modules reach each other as the
// service needs them.
#include "host/registro.h"

#include <gtest/gtest.h>

#include "core/security/ead.h"
#include "core/settings/paths.h"
#include "host/servidor.h"
#include "platform/soap/dispatcher.h"
#include "platform/text.h"
#include "support/test_support.h"

namespace vx::host {
namespace {

std::string Envelope(const std::string& operacao, const std::string& ns, const std::string& parametros) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><e:Envelope "
         "xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><ns:" +
         operacao + " xmlns:ns=\"" + ns + "\">" + parametros + "</ns:" + operacao + "></e:Body></e:Envelope>";
}

TEST(Registro, RegistraModulosWiresTheModulesOnceWhateverTheCalls) {
  test::TempDir programa;
  core::SetProgramFolderForTesting(programa.Path());
  RegistraModulos();
  RegistraModulos();

  // Core's interfaces are served; the JSON bridge goes through the host's router to the
  // host's PAF API, which answers its own error for a body without parameters.
  const auto sobre = platform::soap::Dispatch(
      "/soap/IConexaoLocalAPI", "text/xml", "", Envelope("Sobre", "urn:VXUConexaoLocalAPIIntf-IConexaoLocalAPI", ""));
  EXPECT_EQ(sobre.Status, 200) << sobre.Body;
  EXPECT_NE(sobre.Body.find("SistemaVersao"), std::string::npos) << sobre.Body;
  const auto paf = platform::soap::Dispatch(
      "/soap/ISoapAPIIIntf", "text/xml", "",
      Envelope("Executa", "urn:VXUSoapAPIIIntf-ISoapAPIIIntf",
               "<pAPI>TPafLocalAPI</pAPI><pComando>ArquivosPAFECF</pComando><pMetodo>POST</pMetodo>"
               "<pParamIn>{}</pParamIn>"));
  EXPECT_EQ(paf.Status, 200) << paf.Body;
  EXPECT_NE(paf.Body.find("Erro ao executar servi"), std::string::npos) << paf.Body;

  // The fiscal printer service is served, with no printer active yet.
  const auto ecf = platform::soap::Dispatch("/soap/IVexollECFWS", "text/xml", "",
                                            Envelope("ECF_GetAtivo", "urn:VXUVexollECFWSIntf-IVexollECFWS", ""));
  EXPECT_EQ(ecf.Status, 200) << ecf.Body;
  EXPECT_NE(ecf.Body.find(">0</return>"), std::string::npos) << ecf.Body;

  // The fiscal printer subsystem signs for core; the server starts the data-load thread.
  EXPECT_EQ(platform::UpperAscii(core::NovoZUZiEAD()->MD5FromString("abc")), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_TRUE(FabricaThreadCarga().IsSet());
  core::SetProgramFolderForTesting("");
}

}  // namespace
}  // namespace vx::host
