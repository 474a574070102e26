// ITCargaVexollPOSWS in the running service: clients built from its WSDL by zeep and gSOAP,
// the status before any load, a load followed while it runs, and a load asked for.
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/config/cfg_banco_de_dados.h"
#include "core/db_fixture.h"
#include "core/functions.h"
#include "core/security/config_cipher.h"
#include "dataload/middleware_falso.h"
#include "host/service_process_support.h"
#include "support/gsoap_check.h"
#include "support/soap_encoding_schema.h"
#include "support/test_support.h"
#include "support/texto_regex.h"

namespace vx::host {
namespace {

using namespace std::chrono_literals;
using testing::RunningService;

std::string ClienteCargaWs() { return VX_SOURCE_DIR + "/tests/fixtures/dataload/carga_ws_cliente.py"; }

// The SOAP-encoding schema the zeep client is handed, in a folder of its own.
const std::map<std::string, std::string>& AmbienteClienteCargaWs() {
  static const test::TempDir pasta;
  static const std::map<std::string, std::string> ambiente = [] {
    test::WriteFile(pasta / "soapenc.xsd", test::kSoapEncodingSchema);
    return std::map<std::string, std::string>{{"SOAPENC", pasta / "soapenc.xsd"}};
  }();
  return ambiente;
}

test::RunResult ChamaCargaWs(const RunningService& pServico, const std::vector<std::string>& pArgumentos,
                             std::chrono::seconds pLimite = 60s) {
  std::vector<std::string> argv{"/usr/bin/python3", ClienteCargaWs(), pServico.Url("/wsdl/ITCargaVexollPOSWS")};
  argv.insert(argv.end(), pArgumentos.begin(), pArgumentos.end());
  return test::Run(argv, pLimite, AmbienteClienteCargaWs());
}

TEST(CargaWsClientes, ZeepSeesNoLoadBeforeAnyAndGsoapAcceptsTheWsdl) {
  RunningService svc;
  ASSERT_TRUE(test::WaitForPort(svc.port, vx::test::kEsperaProcesso));
  const auto r = ChamaCargaWs(svc, {"vazio"});
  EXPECT_EQ(0, r.ExitCode) << r.Err;
  EXPECT_EQ("['', '', '', '', '', False, False, False, 0, 0, 0]\nnil\n", r.Out) << r.Err;

  test::TempDir d;
  const auto wsdl = test::Run({"curl", "-s", "-S", "--max-time", "10", svc.Url("/wsdl/ITCargaVexollPOSWS")});
  ASSERT_EQ(0, wsdl.ExitCode) << wsdl.Err;
  test::ExpectGsoapAccepts(wsdl.Out, d);
}

// The service on an older-schema database whose terminal is set up and paired with the
// scripted middleware: its first load brings pLinhas categories.
class CargaWsProcessoTest : public test::DbTest {
 protected:
  void SetUp() override {
    test::DbTest::SetUp();
    if (HasFatalFailure()) return;
    db = NewDatabase(false);
    const std::string porta = test::RegexTroca(mw.Endereco(), R"(.*:(\d+)/vx)", "$1");
    db->Exec("INSERT INTO ambiente (amb_id, amb_cnpjdainstalacao, amb_servidornome, amb_servidorporta, "
             "amb_servidortimeoutcarga, amb_numeroserie, amb_chavedobanco) VALUES (1, '11222333000181', '127.0.0.1', '" +
             porta + "', 3600, 'SERIE1', '" + core::TCfgBancodeDadosHelper::getChave("retaguarda", "matriz", "vx") +
             "');"
             "INSERT INTO filial (fil_id, fil_chave) VALUES (2, 'F1');"
             "INSERT INTO estoque (est_id, est_chave) VALUES (2, 'E1');"
             "INSERT INTO ecf (ecf_id, fil_id, ecf_estid, ecf_chave, ecf_numeroserie, ecf_nomecomputador) VALUES "
             "(2, 2, 2, 'ECF1', 'SERIE1', 'SERIE1')");
    mw.RespondeCom("TConexaoAPI/ConectaMiddleware", [](const std::string& corpo) {
      if (corpo.find(R"("TipoRetorno":"C")") == std::string::npos)
        return test::RespostaFalsa{R"({"result":{"SessaoID":7}})"};
      return test::RespostaFalsa{
          R"({"result":{"conteudo":{"livre":"{\"Config\":{\"BancodeDados\":{\"Host\":\"retaguarda\",\"Database\":\"matriz\",\"Usuario\":\"vx\"}}}"}}})"};
    });
  }
  void TearDown() override {
    svc.reset();
    db.reset();
    test::DbTest::TearDown();
  }
  std::string Zip(const std::string& pJSON) {
    test::TempDir pasta;
    test::WriteFile(pasta / "t.json", pJSON);
    const auto r = test::Run({"zip", "-q", "-j", pasta / "t.zip", pasta / "t.json"});
    EXPECT_EQ(0, r.ExitCode) << r.Err;
    return core::EncodeBase64(test::ReadFile(pasta / "t.zip"));
  }
  static std::string ComArquivo(int pQuantidade, const std::string& pBase64) {
    return R"({"result":{"controle":{"err":false,"cod":"","msg":""},"conteudo":{"livre":{"QtdeRegistros":)" +
           std::to_string(pQuantidade) + R"(,"Arquivo":{"Nome":"t.zip","Base64":")" + pBase64 + R"("}}}}})";
  }
  void Inicia() {
    svc = std::make_unique<RunningService>(
        "[BancoDados]\nhost=" + test::ScratchDatabase::Host() + "\nportabanco=" + test::ScratchDatabase::Port() +
        "\ndatabase=" + db->Name() + "\nusuario=" + test::ScratchDatabase::User() +
        "\nsenha=" + core::CriptografaTextoSegur("irrelevante") + "\n");
    ASSERT_TRUE(test::WaitForPort(svc->port, vx::test::kEsperaProcesso));
  }
  size_t Sessoes() const { return mw.Pedidos("TConexaoAPI/ConectaMiddleware").size(); }
  // The data queries' "Tipo", in the order asked, from the pDesde-th on.
  std::string Tipos(size_t pDesde = 0) const {
    std::string t;
    const auto pedidos = mw.Pedidos(test::kConsulta);
    for (size_t i = pDesde; i < pedidos.size(); ++i) {
      const auto m = test::RegexBusca(pedidos[i].Corpo, R"re("Tipo":(\d+))re");
      if (!m.empty()) t += (t.empty() ? "" : " ") + m[1];
    }
    return t;
  }

  std::unique_ptr<test::ScratchDatabase> db;
  test::MiddlewareFalso mw;
  std::unique_ptr<RunningService> svc;
};

TEST_F(CargaWsProcessoTest, ALoadIsFollowedWhileItRunsAndALoadAskedForRunsForTheParticipant) {
  constexpr int kLinhas = 100000;
  std::string linhas = "[";
  for (int i = 0; i < kLinhas; ++i)
    linhas += std::string(i ? "," : "") + R"({"Ct1_Chave":"K)" + std::to_string(i) + R"(","Ct1_Nome":"Categoria )" +
              std::to_string(i) + R"(","Ct1_Ativa":true})";
  const std::string categorias = ComArquivo(kLinhas, Zip(linhas + "]"));
  const std::string hora = ComArquivo(1, Zip(R"([{"HoraDoServidor":"15-12-2026 10.00.00"}])"));
  mw.RespondeCom(test::kConsulta, [&](const std::string& corpo) {
    if (corpo.find("\"Tipo\":1,") != std::string::npos) return test::RespostaFalsa{hora};
    // The categories come after a pause, so that a request finds the load under way.
    if (corpo.find("\"Tipo\":4,") != std::string::npos) return test::RespostaFalsa{categorias, 200, 1500ms};
    return test::RespostaFalsa{R"({"result":{"controle":{"err":true,"cod":"","msg":"Consulta sem dados"}}})"};
  });
  Inicia();
  test::Child acompanha({"/usr/bin/python3", ClienteCargaWs(), svc->Url("/wsdl/ITCargaVexollPOSWS"), "acompanha",
                         "categoria1", "240"},
                        AmbienteClienteCargaWs());
  for (int i = 0; i < 500 && Tipos().find("4") == std::string::npos; ++i) std::this_thread::sleep_for(20ms);
  ASSERT_NE(std::string::npos, Tipos().find("4"))
      << Tipos() << svc->TodaysLog("vexoll-wslocal.log") << svc->TodaysLog("TServicoCarga.log");
  const size_t sessoes = Sessoes();
  const auto durante = ChamaCargaWs(*svc, {"inicia", "u", "", ""});
  EXPECT_EQ("True\n", durante.Out) << durante.Err;
  ASSERT_EQ(0, acompanha.Wait(300s)) << acompanha.Err();
  EXPECT_EQ("True True 0 100000\n", acompanha.Out());
  EXPECT_EQ(sessoes, Sessoes());  // the load asked for during the other ran none of its own
  EXPECT_EQ(std::to_string(kLinhas), db->Scalar("SELECT count(*) FROM categoria1 WHERE ct1_chave LIKE 'K%'"));

  const size_t antes = mw.Pedidos(test::kConsulta).size();
  const auto pedido = ChamaCargaWs(*svc, {"inicia", " u ", " K1 ", " 123 "});
  EXPECT_EQ("True\n", pedido.Out) << pedido.Err;
  for (int i = 0; i < 500 && mw.Pedidos(test::kConsulta).size() == antes; ++i) std::this_thread::sleep_for(20ms);
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ("34", Tipos(antes));  // only the participant, asked for by its key
  const auto consulta = mw.Pedidos(test::kConsulta).back().Corpo;
  EXPECT_NE(std::string::npos, consulta.find(R"("Nome":"set_Clientes","Valor":"K1")")) << consulta;
}

}  // namespace
}  // namespace vx::host
