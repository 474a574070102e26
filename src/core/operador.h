#pragma once
// The person at the machine, as the program's one way to ask something: messages,
// questions, menus and fields. The host fills the seams with windows when a display
// exists; unset, nobody is taken to be present: a message just closes, a question is
// answered No (or Cancel when it has no No), a menu and a field are cancelled, and what
// was asked goes to the service log. Tests fill the seams with their script.
#include <string>
#include <vector>

#include "platform/seam.h"

namespace vx::core {

enum class TOperadorBotoes { obOK, obSimNao, obSimNaoCancela, obOKCancela };
enum class TOperadorResposta { orOK, orSim, orNao, orCancela };

// The question's text, its title and the buttons offered; the button chosen.
using TOperadorPergunta = TOperadorResposta(const std::string& texto, const std::string& titulo, TOperadorBotoes botoes);
// The options' position chosen (from 0), or -1 when cancelled.
using TOperadorMenu = int(const std::string& titulo, const std::vector<std::string>& opcoes);
// The value typed (the field starts with `valor`); false when cancelled.
using TOperadorCampo = bool(const std::string& titulo, std::string& valor);

// A window whose behaviour is the program's own code (the card payment menus, fields and
// messages): whoever shows it only hands it the keys pressed and the clock's ticks until it
// closes itself with its modal result.
class IJanelaOperador {
 public:
  virtual ~IJanelaOperador() = default;
  // What the window asks, for the log of a question nobody answered.
  virtual std::string Descricao() const = 0;
  // The result of a window that nobody answers.
  virtual int ResultadoSemOperador() const = 0;
};
// Shows the window modally; its modal result.
using TOperadorJanela = int(IJanelaOperador& janela);

platform::Seam<TOperadorPergunta>& OperadorPergunta();
platform::Seam<TOperadorMenu>& OperadorMenu();
platform::Seam<TOperadorCampo>& OperadorCampo();
platform::Seam<TOperadorJanela>& OperadorJanela();

// The answer of nobody present, with the question written to the service log.
TOperadorResposta PerguntaSemOperador(const std::string& texto, const std::string& titulo, TOperadorBotoes botoes);

// Through the seams, or as nobody present.
TOperadorResposta Pergunta(const std::string& texto, const std::string& titulo, TOperadorBotoes botoes);
int Menu(const std::string& titulo, const std::vector<std::string>& opcoes);
bool Campo(const std::string& titulo, std::string& valor);
int Janela(IJanelaOperador& janela);
// True only when someone answered Yes.
bool PerguntaSimNao(const std::string& texto, const std::string& titulo = "Pergunta");

}  // namespace vx::core
