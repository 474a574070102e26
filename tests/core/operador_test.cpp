/*
 * Checks how questions, menus, input fields, information boxes and wait windows behave with and
 * without a handler to answer them. Each kind of request goes through a replaceable handler: with
 * none set, the call returns a fixed negative or closing answer and its text goes to the log under
 * the program folder. The tests therefore point that folder at a temporary one first, and handlers
 * they set must be reset because they are shared by the whole process.
 */
#include "core/operador.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/settings/paths.h"
#include "support/test_support.h"

namespace vx::core {
namespace {

// Everything the service logged under the program folder.
std::string LogDaPasta(const std::string& pasta) {
  // The iteration order of the files is unspecified, so the joined text suits searches for a
  // phrase but not checks of order between files.
  std::string tudo;
  for (const auto& f : std::filesystem::recursive_directory_iterator(pasta))
    if (f.is_regular_file()) tudo += test::ReadFile(f.path().string());
  return tudo;
}

TEST(Operador, NobodyPresentClosesMessagesSaysNoAndCancelsAndLogsTheQuestion) {
  test::TempDir pasta;
  SetProgramFolderForTesting(pasta.Path());
  struct Caso {
    TOperadorBotoes botoes;
    TOperadorResposta resposta;
  };
  // A question with both No and Cancel gets No; Cancel is the answer only where No is not offered.
  const Caso casos[] = {{TOperadorBotoes::obOK, TOperadorResposta::orOK},
                        {TOperadorBotoes::obSimNao, TOperadorResposta::orNao},
                        {TOperadorBotoes::obSimNaoCancela, TOperadorResposta::orNao},
                        {TOperadorBotoes::obOKCancela, TOperadorResposta::orCancela}};
  for (const auto& c : casos)
    EXPECT_EQ(Pergunta("Imprimir a segunda via?", "Cupom", c.botoes), c.resposta) << static_cast<int>(c.botoes);
  EXPECT_FALSE(PerguntaSimNao("Deseja tentar novamente ?"));
  EXPECT_EQ(Menu("Parcelas", {"1x", "2x"}), -1);
  std::string valor = "10";
  EXPECT_FALSE(Campo("Valor", valor));
  const std::string log = LogDaPasta(pasta.Path());
  // The log is already copied into a string, so the folder can be given back before the checks.
  SetProgramFolderForTesting("");
  EXPECT_NE(log.find("Imprimir a segunda via?"), std::string::npos) << log;
  EXPECT_NE(log.find("Parcelas"), std::string::npos) << log;
}

// An information box and a wait window that nobody sees leave what they showed in the log
// (each new text of the window once); no main window is taken to be shown.
TEST(Operador, NobodyPresentLogsInformationAndWaitTexts) {
  test::TempDir pasta;
  SetProgramFolderForTesting(pasta.Path());
  EXPECT_FALSE(ExibeFormPrincipal());
  Informacao("Impressora: Teste");
  bool rodou = false;
  auto janela = JanelaAguarde({});
  janela->Exibir(true, [&] {
    rodou = true;
    // Four paints leave two log entries: the repeated "Aguarde 2" is logged once, then "Aguarde
    // 1".
    for (const char* t : {"Aguarde 2", "Aguarde 2", "Aguarde 1", ""}) janela->Pintar(t);
  });
  janela->Fechar();
  const std::string log = test::ReadLogs(pasta.Path());
  SetProgramFolderForTesting("");
  EXPECT_TRUE(rodou);
  EXPECT_NE(log.find("Mensagem sem operador (Informação): Impressora: Teste"), std::string::npos) << log;
  const auto vezes = [&](const std::string& t) {
    size_t n = 0;
    // The search resumes one character after each hit, so a second entry would be counted and fail
    // the check for exactly one.
    for (size_t p = log.find(t); p != std::string::npos; p = log.find(t, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(vezes("Aguarde sem operador: Aguarde 2"), 1u) << log;
  EXPECT_EQ(vezes("Aguarde sem operador: Aguarde 1"), 1u) << log;
  OperadorFormPrincipal().Set([] { return true; });
  EXPECT_TRUE(ExibeFormPrincipal());
  OperadorFormPrincipal().Reset();
}

TEST(Operador, AFilledSeamAnswersInsteadOfNobody) {
  OperadorPergunta().Set([](const std::string& texto, const std::string&, TOperadorBotoes) {
    return texto == "Sim?" ? TOperadorResposta::orSim : TOperadorResposta::orCancela;
  });
  OperadorMenu().Set([](const std::string&, const std::vector<std::string>& opcoes) {
    return static_cast<int>(opcoes.size()) - 1;
  });
  // The handler edits the caller's string through the reference, which turns "10" into "100"
  // below.
  OperadorCampo().Set([](const std::string&, std::string& valor) {
    valor += "0";
    return true;
  });
  EXPECT_TRUE(PerguntaSimNao("Sim?"));
  EXPECT_EQ(Pergunta("Outra", "", TOperadorBotoes::obOKCancela), TOperadorResposta::orCancela);
  // Three options make the handler return 3 - 1 = 2, the zero-based index of the last one.
  EXPECT_EQ(Menu("Parcelas", {"1x", "2x", "3x"}), 2);
  std::string valor = "10";
  EXPECT_TRUE(Campo("Valor", valor));
  EXPECT_EQ(valor, "100");
  OperadorPergunta().Reset();
  OperadorMenu().Reset();
  OperadorCampo().Reset();
  // With the handler removed, the same question that got yes above falls back to no.
  EXPECT_FALSE(PerguntaSimNao("Sim?"));
}

}  // namespace
}  // namespace vx::core
