// ArquivosPAFECF through the JSON bridge: the N file written, signed and answered with its
// MD5, checked with the openssl and md5sum command lines.
#include "host/paf_local_api.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/security/config_cipher.h"
#include "core/security/ead.h"
#include "core/json/json_util.h"
#include "core/settings/log_writer.h"
#include "core/settings/paths.h"
#include "core/json/soap_api.h"
#include "fiscalprinter/registro.h"
#include "host/api_router.h"
#include "host/registro.h"
#include "host/relatorio_arquivos_paf_ecf.h"
#include "platform/text_encoding.h"
#include "support/crypto_tools.h"
#include "support/test_support.h"

namespace vx::host {
namespace {

using core::TJSONUtil;

using test::Md5sum;

// Pads on the right with spaces to n bytes: Pad("2.1", 10) adds seven. s must not be longer than
// n, because the unsigned subtraction would wrap and append would throw.
std::string Pad(std::string s, size_t n) { return s.append(n - s.size(), ' '); }

// Split on CR LF; the last piece is what follows the last line break.
std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> out;
  // i is the start of the current piece and moves two past each break found. The result is never
  // empty: "a\r\nb" gives "a" and "b", and a text ending in a break gives an empty last piece.
  size_t i = 0;
  for (size_t p; (p = texto.find("\r\n", i)) != std::string::npos; i = p + 2) out.push_back(texto.substr(i, p - i));
  out.push_back(texto.substr(i));
  return out;
}

// Gives each test its own temporary folder holding a program folder with the signing key and a
// small "pdv" folder to list. Requests are built by Corpo, sent by Executa and, when they succeed,
// read by Md5Respondido.
class PafLocalApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programa_ = dir_ / "programa";
    std::filesystem::create_directories(programa_);
    core::SetProgramFolderForTesting(programa_);
    // A fatal failure here makes GoogleTest skip the test body, so no test runs with an empty key.
    ASSERT_FALSE(test::SharedRsaKeys().PrivatePem.empty());
    test::WriteFile(core::ArquivoChavePrivada(),
                    core::EncryptStream(test::SharedRsaKeys().PrivatePem) + std::string(32, '\x01'));
    fiscalprinter::RegistraFiscalPrinter();
    RegistraHost();

    std::filesystem::create_directories(dir_ / "pdv");
    // The names mix upper and lower case, and readme and notas.txt match none of the extensions
    // the tests ask for. vexoll.exe sits in the program folder, which no request names.
    for (const auto& [nome, conteudo] : std::vector<std::pair<std::string, std::string>>{
             {"pdv/app.exe", "executavel"}, {"pdv/Lib.DLL", "biblioteca"}, {"pdv/readme", "texto"},
             {"pdv/notas.txt", "notas"}, {"programa/vexoll.exe", "servico"}})
      test::WriteFile(dir_ / nome, conteudo);
  }
  void TearDown() override {
    ComandoArquivosPAFECF().Reset();
    core::FabricaZUZiEAD().Reset();
    // The override points into dir_, which is deleted with the fixture after TearDown, so it must
    // not outlive the test.
    core::SetProgramFolderForTesting("");
  }

  // The request as the POS sends it through ISoapAPIIIntf.Executa.
  std::string Executa(const std::string& corpo) {
    core::TSoapAPIImpl soap(&TEnderecadorDeWebServices::CallPOSTViaSoap);
    return soap.Executa("TPafLocalAPI", "ArquivosPAFECF", "POST", corpo);
  }
  std::string Corpo(const std::vector<std::string>& pastas, const std::vector<std::string>& extensoes,
                    const std::string& destino) {
    // A comma goes before each item except the first, and an empty vector leaves "[]". Values are
    // pasted in without JSON escaping, so they must hold no quotes or backslashes.
    std::string lp, le;
    for (const auto& p : pastas) lp += (lp.empty() ? "" : ",") + std::string(R"({"Diretorio":")") + p + "\"}";
    for (const auto& e : extensoes) le += (le.empty() ? "" : ",") + std::string(R"({"Extensao":")") + e + "\"}";
    return R"({"Parametros":{"Id":1,"Dados":{"ListaDiretorios":[)" + lp + R"(],"ListaExtensoes":[)" + le +
           R"(],"CaminhoCompletoArquivo":")" + destino +
           R"(","VersaoAplicativoPaf":"2.1","NomeAplicativoPaf":"Vexoll PDV","LaudoPaf":"ABC1234"}},"Assinatura":""})";
  }
  // "conteudo"."str" of a successful answer.
  static std::string Md5Respondido(const std::string& resposta) {
    auto json = TJSONUtil::ParseJSONText(resposta);
    // result points into the tree that json owns, so json has to stay alive until the string is
    // returned.
    const auto* result = TJSONUtil::GetObj(json.get(), "result");
    EXPECT_FALSE(TJSONUtil::GetBool(TJSONUtil::GetObj(result, "controle"), "err")) << resposta;
    return TJSONUtil::GetStr(TJSONUtil::GetObj(result, "conteudo"), "str");
  }

  test::TempDir dir_;
  std::string programa_;
};

TEST_F(PafLocalApiTest, WritesSignsAndAnswersTheFileList) {
  const std::string destino = dir_ / "saida.txt";
  // The old content must be gone afterwards: the comparison below covers every line of the new
  // file.
  test::WriteFile(destino, "lista anterior");
  // The extensions differ in case from app.exe and Lib.DLL on disk, yet both files must be listed.
  const std::string resposta = Executa(Corpo({dir_ / "pdv", dir_ / "pdv"}, {".EXE", ".dll"}, destino));
  EXPECT_EQ(Md5sum(destino), Md5Respondido(resposta));
  EXPECT_TRUE(test::OpensslAcceptsEad(destino));

  const std::vector<std::string> linhas = Linhas(test::ReadFile(destino));
  const std::string n1 = "N1" + std::string(TDesenvolvedorPAF::CNPJ);
  // Names come out in upper case while each MD5 is that of the file on disk. The total in N9
  // counts N3 lines: two files listed twice plus vexoll.exe from the program folder, 2 * 2 + 1 =
  // 5.
  const std::vector<std::string> esperado = {
      n1 + Pad(TDesenvolvedorPAF::IE, 14) + Pad(TDesenvolvedorPAF::IM, 14) + Pad(TDesenvolvedorPAF::RazaoSocial, 50),
      "N2" + Pad("ABC1234", 10) + Pad("VEXOLL PDV", 50) + Pad("2.1", 10),
      // Sorted by name; the folder listed twice lists its files twice.
      "N3" + Pad("APP.EXE", 50) + Md5sum(dir_ / "pdv/app.exe"),
      "N3" + Pad("APP.EXE", 50) + Md5sum(dir_ / "pdv/app.exe"),
      "N3" + Pad("LIB.DLL", 50) + Md5sum(dir_ / "pdv/Lib.DLL"),
      "N3" + Pad("LIB.DLL", 50) + Md5sum(dir_ / "pdv/Lib.DLL"),
      "N3" + Pad("VEXOLL.EXE", 50) + Md5sum(programa_ + "/vexoll.exe"),
      "N9" + std::string(TDesenvolvedorPAF::CNPJ) + Pad(TDesenvolvedorPAF::IE, 14) + "000005",
  };
  // Fatal, since the loop below indexes linhas by the size of esperado. The extra piece is the
  // signature, which has no line break after it.
  ASSERT_EQ(esperado.size() + 1, linhas.size());
  for (size_t i = 0; i < esperado.size(); ++i) EXPECT_EQ(esperado[i], linhas[i]) << i;
  EXPECT_EQ(259u, linhas.back().size());
  // Nothing is left beside the target but the target itself.
  EXPECT_EQ(0, std::count_if(std::filesystem::directory_iterator(dir_.Path()), {}, [](const auto& e) {
              // rfind with position 0 tests only for a prefix. The final dot leaves saida.txt
              // itself out of the count.
              return e.path().filename().string().rfind("saida.txt.", 0) == 0;
            }));
}

TEST_F(PafLocalApiTest, NothingListedAndAPafTarget) {
  const std::string destino = dir_ / "lista.paf";
  const std::string resposta = Executa(Corpo({}, {}, destino));
  EXPECT_EQ(Md5sum(destino), Md5Respondido(resposta));
  const std::vector<std::string> linhas = Linhas(test::ReadFile(destino));
  // N1, N2, N9 and the signature: with no extension asked for, not even vexoll.exe gets an N3
  // line.
  ASSERT_EQ(4u, linhas.size());
  // The total follows "N9", the 14 characters of the CNPJ and the IE padded to 14: 2 + 14 + 14 =
  // 30.
  EXPECT_EQ("000000", linhas[2].substr(30));
  EXPECT_TRUE(test::OpensslAcceptsEad(destino));
}

TEST_F(PafLocalApiTest, FailedSignatureKeepsTheOldFileAndAnswersTheFailure) {
  // SetUp wrote this key, so taking it away makes the signing step fail while the rest of the
  // request stays valid.
  std::filesystem::remove(core::ArquivoChavePrivada());
  const std::string destino = dir_ / "saida.txt";
  test::WriteFile(destino, "lista anterior");
  const std::string resposta = Executa(Corpo({dir_ / "pdv"}, {".exe"}, destino));
  // A failure of the operation still comes as a "result", with err true and conteudo at its
  // default values. The whole text is compared, so field order counts too.
  EXPECT_EQ(
      R"({"result":{"controle":{"err":true,"cod":"","msg":"Arquivo de chave privada não encontrado."},)"
      R"("conteudo":{"int":0,"str":"","curr":0,"bool":false,"date":"30/12/1899 00:00:00"}}})",
      resposta);
  EXPECT_EQ("lista anterior", test::ReadFile(destino));
  // The log is converted to UTF-8 before the search. The doubled backslashes match a line break
  // written in the log as the visible characters \r\n.
  EXPECT_NE(std::string::npos, platform::AnsiToUtf8(test::ReadFile(core::GetDiretorioLogs() + core::GetFileLogName()))
                                   .find("Erro ao gerar arquivo de MD5 do PAF-ECF: \\r\\nErro: Arquivo de chave"));
}

TEST_F(PafLocalApiTest, RequestsThatCannotBeRead) {
  // Each body gets one step further than the one before: no body, no Dados, Dados of the wrong
  // type, a list that is not a list, a list item that is not an object. The last one omits
  // ListaDiretorios, and the error is still about ListaExtensoes.
  const struct {
    std::string corpo, erro;
  } casos[] = {
      {"", "Erro ao executar serviço: Parâmetros não informados."},
      {R"({"Parametros":{"Id":1}})", "Erro ao executar serviço: Parâmetro Dados inválido."},
      {R"({"Parametros":{"Id":1,"Dados":[]}})", "Erro ao executar serviço: Parâmetro Dados inválido."},
      {R"({"Parametros":{"Id":1,"Dados":{"ListaDiretorios":"x"}}})",
       "Erro ao executar serviço: Parâmetro \"ListaDiretorios\" deve ser uma lista."},
      {R"({"Parametros":{"Id":1,"Dados":{"ListaExtensoes":[1]}}})",
       "Erro ao executar serviço: Item de \"ListaExtensoes\" deve ser um objeto com \"Extensao\"."},
  };
  for (const auto& c : casos) {
    auto json = TJSONUtil::ParseJSONText(Executa(c.corpo));
    // These errors arrive in a top-level "error", unlike a failed signature, which is reported
    // inside "result".
    EXPECT_EQ(c.erro, TJSONUtil::GetStr(json.get(), "error")) << c.corpo;
  }
}

}  // namespace
}  // namespace vx::host
