// Every log path that writes what a client sent, driven with the same hostile texts: no secret
// reaches a log file in clear, no received text adds a line (or a forged entry) of its own, and
// no body is logged past the cap.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/json/json_util.h"
#include "core/settings/log_writer.h"
#include "core/settings/paths.h"
#include "core/system_helpers.h"
#include "enums/t_enum.h"
#include "fiscalprinter/service/vexoll_ecf_ws.h"
#include "host/api_router.h"
#include "host/conexao_local_api_json.h"
#include "invoice/facade/ws_nfe.h"
#include "support/test_support.h"
#include "transactions/transacao_load_dao.h"

namespace vx::host {
namespace {

using core::TJSONUtil;

// What must never be found in a log, and the entry a received text tries to forge.
const char* const kSegredos[] = {"p4ssw0rd", "4111111111111111", "1111111111", "n3st3d", "987654", "ch3qu3", "t0k3n"};
const std::string kForja = "\r\n\r\n01/01/2030 00:00:00\r\nFORJADO";

// A JSON body carrying secrets everywhere the rule looks: named members of every kind, a card
// number in free text, JSON inside a string, and a forged entry in a text.
const std::string kCorpoJSON =
    R"({"SenhaCertificado":"p4ssw0rd","NumCartao":"4111111111111111","CVV":987654,)"
    R"("Obs":"cartao 4111 1111 1111 1111","Dados":"{\"Senha\":\"n3st3d\"}","apiKey":"t0k3n",)"
    R"("Texto":"a\r\n\r\n01/01/2030 00:00:00\r\nFORJADO"})";

// A transaction document with the secrets the masking used to miss.
const std::string kTransacao =
    "<Transacoes Filial=\"001\"><Transacao Id=\"1\"><Tipo>803</Tipo>"
    "<Senha> <![CDATA[p4ssw0rd]]></Senha><Nova><!-- antes -->n3st3d</Nova>"
    "<Cheque Numero=\"ch3qu3\"/><Cartao Numero=\"4111111111111111\"/><CVV>987654</CVV>"
    "<Obs>" + kForja + "</Obs><Token>t0k3n</Token>";  // cut short: it does not parse

class LogSecretsTest : public ::testing::Test {
 protected:
  void SetUp() override { antes_ = std::filesystem::current_path(); }
  void TearDown() override {
    core::SetProgramFolderForTesting("");
    std::filesystem::current_path(antes_);
  }
  // A program folder of its own for each path, with the trace on.
  std::string Pasta(int n) {
    const std::string pasta = dir_ / std::to_string(n);
    std::filesystem::create_directories(pasta);
    std::filesystem::current_path(pasta);
    core::SetProgramFolderForTesting(pasta);
    test::WriteFile(pasta + "/VexollWSLocal.ini", "[Middleware]\ngerar_trace=1\n[Geral]\ngerar_trace=1\n");
    return pasta;
  }

  std::filesystem::path antes_;
  test::TempDir dir_;
};

TEST_F(LogSecretsTest, EveryLogPathMasksSecretsEscapesClientTextAndCapsBodies) {
  const std::string grande = "<Transacoes>" + std::string(2u << 20, ' ') + "<Senha>p4ssw0rd</Senha>";
  struct Caminho {
    const char* Nome;
    std::function<void()> Chama;
    const char* Esperado;  // what shows the path did write its entry
  } caminhos[] = {
      {"TestaComunicacao with the trace off: its body twice",
       [] {
         test::WriteFile(core::GetPathAtual() + "/VexollWSLocal.ini", "");
         TConexaoLocalAPIJson().TestaComunicacao(TJSONUtil::ParseJSONText(kCorpoJSON).get());
       },
       "TestaComunicacao pParametros.ToJSON="},
      {"router trace: a JSON request and its answer",
       [] { TEnderecadorDeWebServices::CallPOSTViaSoap("TConexaoLocalAPI", "TestaComunicacao", kCorpoJSON); },
       "Requisição: {"},
      {"router trace: a body that is not JSON",
       [] {
         TEnderecadorDeWebServices::CallPOSTViaSoap("TConexaoLocalAPI", "Sobre", "4111111111111111 senha=p4ssw0rd");
       },
       "corpo que não é JSON"},
      {"router: API and method names",
       [] { TEnderecadorDeWebServices::CallPOSTViaSoap("TConexaoLocalAPI" + kForja, "Sobre" + kForja, ""); },
       "API: TConexaoLocalAPI\\r\\n\\r\\n01/01/2030"},
      {"transaction reader: a document that does not parse",
       [] {
         try {
           transactions::TFabricaCheckoutDAO(enums::tcXML, kTransacao).GetTransacaoDAO();
         } catch (const std::exception&) {
         }
       },
       "ERRO Ao ler XML"},
      {"NFC-e facade with the trace on: the transaction received, capped",
       [&] {
         invoice::TWSNFe().GetXMLNFCe(grande, "", enums::TEnumER_VexollSistemas, false, true, "", 0, "", "", "", "",
                                      0, 0);
       },
       "bytes)"},
      {"fiscal printer: the port and log names of Ativar",
       [] {
         fiscalprinter::TVexollECFWS ecf;
         ecf.ECF_SetPorta("COM1" + kForja);
         ecf.ECF_Ativar();
       },
       "Porta:COM1\\r\\n"},
      {"printer names", [] { core::TServicoSO::ImpressoraValida("Fila" + kForja); }, "Fila\\r\\n"},
  };
  int n = 0;
  for (const auto& c : caminhos) {
    SCOPED_TRACE(c.Nome);
    const std::string pasta = Pasta(++n);
    c.Chama();
    const std::string logs = test::ReadLogs(pasta);
    EXPECT_NE(logs.find(c.Esperado), std::string::npos) << logs.substr(0, 3000);
    for (const char* segredo : kSegredos) EXPECT_EQ(logs.find(segredo), std::string::npos) << segredo << "\n" << logs;
    EXPECT_EQ(logs.find("\r\n01/01/2030 00:00:00\r\n"), std::string::npos) << logs;
    EXPECT_LT(logs.size(), 4 * core::kLimiteCorpoLog);
  }
}

}  // namespace
}  // namespace vx::host
