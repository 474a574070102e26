/*
 * Asks each kind of question with no display and checks the returned answer, the exact stderr text
 * and the entry under Logs, then checks that a notice goes to stdout and a warning to stderr.
 */
#include "host/mensagem.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/settings/paths.h"
#include "platform/text_encoding.h"
#include "support/test_support.h"

namespace vx::host {
namespace {

// Without a display nobody can answer: every question gets the answer that does nothing.
TEST(MensagemSemTela, QuestionsAnswerNoOrCancelAndAreLogged) {
  test::ScopedEnv semDisplay("DISPLAY", nullptr);
  ASSERT_FALSE(DisplayDisponivel());
  test::TempDir dir;
  // Set before the first question, because the entries are looked for under this folder.
  core::SetProgramFolderForTesting(dir.Path());
  struct Case { std::string pergunta; std::function<TEnumResposta(const std::string&)> f; TEnumResposta esperada;
                std::string resposta; } cases[] = {
      {"Apagar tudo?", TMensagem::PerguntaSimOuNao, erNao, "Não"},
      {"Confirma a troca?", TMensagem::PerguntaOKOuCancela, erCancela, "Cancelar"},
      {"Salvar antes?", TMensagem::PerguntaSimOuNaoOuCancela, erCancela, "Cancelar"},
  };
  for (const auto& c : cases) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(c.esperada, c.f(c.pergunta)) << c.pergunta;
    EXPECT_EQ("Pergunta: " + c.pergunta + "\n", ::testing::internal::GetCapturedStderr());
    // The log is searched as ANSI bytes, and the doubled backslashes expect the line break written
    // out as the characters \r\n, on one line.
    const std::string linha = platform::Utf8ToAnsi("Pergunta sem tela para respondê-la: " + c.pergunta +
                                                   "\\r\\nResposta assumida: " + c.resposta + ".");
    EXPECT_NE(std::string::npos, test::ReadTree(dir / "Logs").find(linha)) << c.pergunta;
  }
  ::testing::internal::CaptureStdout();
  TMensagem::Info("Versão: 6.7r08 (254)");
  EXPECT_EQ("Versão: 6.7r08 (254)\n", ::testing::internal::GetCapturedStdout());
  ::testing::internal::CaptureStderr();
  TMensagem::Aviso("cuidado");
  EXPECT_EQ("Aviso: cuidado\n", ::testing::internal::GetCapturedStderr());
  // Reached even after a failed check, since those after the folder was set are EXPECT, not
  // ASSERT.
  core::SetProgramFolderForTesting("");
}

}  // namespace
}  // namespace vx::host
