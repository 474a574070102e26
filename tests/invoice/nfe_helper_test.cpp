/*
 * Checks how TNFeHelper classifies what the tax authority returns, given as status numbers,
 * message texts or whole XML answers, and how it derives the purpose of an invoice from its
 * operation code. The tables pair accepted values with close neighbours that must be refused, so
 * widening a range or loosening a comparison shows up. The message functions also write to the
 * log, so their tests run in a fixture that moves the program folder to a temporary one.
 */
#include "invoice/vocab/nfe_helper.h"

#include "core/settings/log_writer.h"
#include "core/settings/paths.h"
#include "platform/text_encoding.h"
#include "support/test_support.h"

namespace vx::invoice {
namespace {

using enums::fnDevolucao;
using enums::fnNormal;

TEST(NFeHelper, PurposeFromTheOperationCode) {
  for (std::string cfop : {"5202", "1201", "2919", "3553", "5921", "6921", "7201", "7556", "1410", "6556"})
    EXPECT_EQ(TNFeHelper::FinalidadeNFeFromCFOP(cfop), fnDevolucao) << cfop;
  // The code is compared exactly as given: a space, a dot or an extra digit makes "5202" an
  // unknown code, and unknown codes count as a normal invoice. Callers that hold a formatted code
  // have to strip it first.
  for (std::string cfop : {"5102", " 5202", "5.202", "5202 ", "", "52020", "1205", "7557", "3203", "x"})
    EXPECT_EQ(TNFeHelper::FinalidadeNFeFromCFOP(cfop), fnNormal) << cfop;
}

TEST(NFeHelper, StatusCodes) {
  // The accepted codes are scattered, not one range: 211 and 213 belong but 212 does not, and 288
  // and 291 belong while 289 and 290 do not.
  for (int c : {207, 209, 211, 213, 228, 235, 237, 246, 266, 270, 288, 291, 296, 301, 302, 303, 325, 482, 490, 544, 778})
    EXPECT_TRUE(TNFeHelper::RejeicaoCadastral(c)) << c;
  for (int c : {206, 212, 215, 227, 236, 243, 248, 269, 289, 290, 297, 304, 100, 779, 0})
    EXPECT_FALSE(TNFeHelper::RejeicaoCadastral(c)) << c;
  // Codes 301 to 303 also count as registration rejections above, so the two answers can both be
  // true and the order in which a caller asks matters.
  for (int c : {110, 205, 301, 302, 303}) EXPECT_TRUE(TNFeHelper::StatusDenegado(c)) << c;
  for (int c : {100, 111, 204, 304}) EXPECT_FALSE(TNFeHelper::StatusDenegado(c)) << c;
  EXPECT_TRUE(TNFeHelper::RetornoConsumoIndevido(656));
  EXPECT_FALSE(TNFeHelper::RetornoConsumoIndevido(655));
  EXPECT_TRUE(TNFeHelper::RetornoSolicitacaoDeDownloadForaDePrazo(632));
  EXPECT_FALSE(TNFeHelper::RetornoSolicitacaoDeDownloadForaDePrazo(656));
  EXPECT_EQ(TNFeHelper::SituacaoManifesto(135), enums::sgAguardandoDownloadDFe);
  EXPECT_EQ(TNFeHelper::SituacaoManifesto(573), enums::sgAguardandoDownloadDFe);
  EXPECT_EQ(TNFeHelper::SituacaoManifesto(596), enums::sgErroEnvio);
  EXPECT_EQ(TNFeHelper::SituacaoManifesto(650), enums::sgCancelada);
  // A code without a rule of its own, here 100, falls back to sgResumoDFe.
  EXPECT_EQ(TNFeHelper::SituacaoManifesto(100), enums::sgResumoDFe);
}

// Moving the program folder sends the log into dir_. TearDown restores the setting while the
// directory object still exists, so later tests don't write to a removed path.
class NFeHelperRetornos : public ::testing::Test {
 protected:
  void SetUp() override { core::SetProgramFolderForTesting(dir_.Path()); }
  void TearDown() override { core::SetProgramFolderForTesting(""); }
  // The log is stored in the ANSI code page. It is converted to UTF-8 so that accented prefixes
  // such as "não catalogado" can be found with the literals of this file.
  static std::string Log() {
    return platform::AnsiToUtf8(test::ReadFile(core::GetDiretorioLogs() + core::GetFileLogName()));
  }
  test::TempDir dir_;
};

TEST_F(NFeHelperRetornos, AnswerTextsIgnoreCaseAndLogTheMessage) {
  struct Caso {
    // The signature picks the text overload of functions that also accept a status number, such as
    // RetornoConsumoIndevido.
    bool (*funcao)(const std::string&);
    std::string mensagem;
    bool esperado;
    std::string prefixo;
  };
  // The code has to match as a whole: "108-" is recognised but "1080-" is not. An empty prefixo
  // means that the loop doesn't look for a log entry for that row.
  const std::vector<Caso> casos = {
      {&TNFeHelper::RetornoSefazOffLine, "Erro Envio Sefaz:108-Servico Paralisado", true,
       "SEFAZ off-line ou sem acesso a internet: "},
      {&TNFeHelper::RetornoSefazOffLine, "erro envio sefaz:0-sem resposta", true, ""},
      {&TNFeHelper::RetornoSefazOffLine, "ERRO ENVIO SEFAZ:1080-outro", false, ""},
      {&TNFeHelper::RetornoSefazErroNaoCatalogado, "xx Erro envio SEFAZ:999-falha", true,
       "TNFeAPIImpl.RetornoSefazErroNaoCatalogado - SEFAZ retornou erro não catalogado: "},
      {&TNFeHelper::RetornoConsumoIndevido, "Rejeição 656: Consumo Indevido", true,
       "TNFeAPIImpl.RetornoConsumoIndevido - SEFAZ retornou erro de Consumo Indevido: "},
      {&TNFeHelper::RetornoConsumoIndevido, "Consumo normal", false, ""},
      {&TNFeHelper::RetornoSolicitacaoDeDownloadForaDePrazo, "632-Solicitacao fora de prazo", true,
       "TNFeAPIImpl.RetornoSolicitacaoDeDownloadForaDePrazo - SEFAZ retornou erro de Solicitação fora de prazo: "},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(c.funcao(c.mensagem), c.esperado) << c.mensagem;
    if (!c.prefixo.empty()) {
      EXPECT_NE(Log().find(c.prefixo + c.mensagem), std::string::npos) << c.mensagem;
    }
  }
  // A message that doesn't match must leave no trace in the log, which by now holds the entries of
  // the rows before it.
  EXPECT_EQ(Log().find("Consumo normal"), std::string::npos);
}

TEST(NFeHelper, AnswerXml) {
  const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  const std::string autorizada = "<retConsSitNFe><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>";
  // Three things are needed together: the XML declaration, status 100 or 150, and the
  // authorisation text. Case is ignored in tags and text, and more words may follow the text. The
  // two refusals below each break one condition: the first has no declaration, the second has
  // status 110.
  EXPECT_TRUE(TNFeHelper::XMLComAutorizacaoDeUso(decl + autorizada));
  EXPECT_TRUE(TNFeHelper::XMLComAutorizacaoDeUso(decl + "<CSTAT>150</CSTAT><XMOTIVO>AUTORIZADO O USO DA NF-E fora"));
  EXPECT_FALSE(TNFeHelper::XMLComAutorizacaoDeUso(autorizada));
  EXPECT_FALSE(TNFeHelper::XMLComAutorizacaoDeUso(decl + "<cStat>110</cStat><xMotivo>Autorizado o uso da NF-e"));

  // Status 302 is accepted with the irregularity text, also in capitals, so "Ç" and "Ã" have to be
  // folded as well as plain letters. The same text with 301 is refused, as is "Uso Denegado" with
  // status 100: status and text must fit each other.
  EXPECT_TRUE(TNFeHelper::XMLComUsoDenegado(decl + "<cStat>302</cStat><xMotivo>Rejeição: Irregularidade fiscal do destinatário"));
  EXPECT_TRUE(TNFeHelper::XMLComUsoDenegado(decl + "<cStat>302</cStat><xMotivo>REJEIÇÃO: IRREGULARIDADE FISCAL"));
  EXPECT_TRUE(TNFeHelper::XMLComUsoDenegado(decl + "<cStat>205</cStat><xMotivo>Uso Denegado</xMotivo>"));
  EXPECT_FALSE(TNFeHelper::XMLComUsoDenegado(decl + "<cStat>301</cStat><xMotivo>Rejeição: Irregularidade fiscal"));
  EXPECT_FALSE(TNFeHelper::XMLComUsoDenegado(decl + "<cStat>100</cStat><xMotivo>Uso Denegado"));
  EXPECT_FALSE(TNFeHelper::XMLComUsoDenegado("<cStat>110</cStat><xMotivo>Uso Denegado"));
}

}  // namespace
}  // namespace vx::invoice
