#include "core/operador.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/settings/paths.h"
#include "support/test_support.h"

namespace vx::core {
namespace {

// Everything the service logged under the program folder.
std::string LogDaPasta(const std::string& pasta) {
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
  SetProgramFolderForTesting("");
  EXPECT_NE(log.find("Imprimir a segunda via?"), std::string::npos) << log;
  EXPECT_NE(log.find("Parcelas"), std::string::npos) << log;
}

TEST(Operador, AFilledSeamAnswersInsteadOfNobody) {
  OperadorPergunta().Set([](const std::string& texto, const std::string&, TOperadorBotoes) {
    return texto == "Sim?" ? TOperadorResposta::orSim : TOperadorResposta::orCancela;
  });
  OperadorMenu().Set([](const std::string&, const std::vector<std::string>& opcoes) {
    return static_cast<int>(opcoes.size()) - 1;
  });
  OperadorCampo().Set([](const std::string&, std::string& valor) {
    valor += "0";
    return true;
  });
  EXPECT_TRUE(PerguntaSimNao("Sim?"));
  EXPECT_EQ(Pergunta("Outra", "", TOperadorBotoes::obOKCancela), TOperadorResposta::orCancela);
  EXPECT_EQ(Menu("Parcelas", {"1x", "2x", "3x"}), 2);
  std::string valor = "10";
  EXPECT_TRUE(Campo("Valor", valor));
  EXPECT_EQ(valor, "100");
  OperadorPergunta().Reset();
  OperadorMenu().Reset();
  OperadorCampo().Reset();
  EXPECT_FALSE(PerguntaSimNao("Sim?"));
}

}  // namespace
}  // namespace vx::core
