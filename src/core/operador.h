#pragma once
// The person at the machine, as the program's one way to ask something: messages,
// questions, menus and fields. The host fills the seams with windows when a display
// exists; unset, nobody is taken to be present: a message just closes, a question is
// answered No (or Cancel when it has no No), a menu and a field are cancelled, a wait window
// shows nothing, and what was shown or asked goes to the service log. Tests fill the seams with their script.
#include <functional>
#include <memory>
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

// The small wait window shown while a device works (the time left, the copy being printed,
// the pause between copies). What it tells whoever opened it:
struct TEventosJanelaAguarde {
  // A key pressed in the window; false swallows it.
  std::function<bool(char& tecla)> OnKeyPress;
  // Whether the window may close now.
  std::function<bool()> OnCloseQuery;
};
class IJanelaAguarde {
 public:
  virtual ~IJanelaAguarde() = default;
  // Shows the window and runs `trabalho` once; returns after it ran. Modal: the rest of the
  // program's windows take no input meanwhile.
  virtual void Exibir(bool modal, const std::function<void()>& trabalho) = 0;
  virtual bool Visivel() const = 0;
  // Resizes the window to the text and draws it.
  virtual void Pintar(const std::string& texto) = 0;
  // Shrinks the window to nothing (a question is about to be asked).
  virtual void Encolher() = 0;
  virtual void Fechar() = 0;
};
using TOperadorJanelaAguarde = std::unique_ptr<IJanelaAguarde>(const TEventosJanelaAguarde& eventos);
// Whether the process shows a main window someone looks at (the desktop modes).
using TOperadorFormPrincipal = bool();

platform::Seam<TOperadorPergunta>& OperadorPergunta();
platform::Seam<TOperadorMenu>& OperadorMenu();
platform::Seam<TOperadorCampo>& OperadorCampo();
platform::Seam<TOperadorJanela>& OperadorJanela();
platform::Seam<TOperadorJanelaAguarde>& OperadorJanelaAguarde();
platform::Seam<TOperadorFormPrincipal>& OperadorFormPrincipal();

// The answer of nobody present, with the question written to the service log.
TOperadorResposta PerguntaSemOperador(const std::string& texto, const std::string& titulo, TOperadorBotoes botoes);

// Through the seams, or as nobody present.
TOperadorResposta Pergunta(const std::string& texto, const std::string& titulo, TOperadorBotoes botoes);
int Menu(const std::string& titulo, const std::vector<std::string>& opcoes);
bool Campo(const std::string& titulo, std::string& valor);
int Janela(IJanelaOperador& janela);
// An information box (title "Informação", OK alone).
void Informacao(const std::string& texto);
// A wait window: through the seam, or one that nobody sees, whose texts go to the log.
std::unique_ptr<IJanelaAguarde> JanelaAguarde(const TEventosJanelaAguarde& eventos);
// False unless the seam says a main window is shown.
bool ExibeFormPrincipal();
// True only when someone answered Yes.
bool PerguntaSimNao(const std::string& texto, const std::string& titulo = "Pergunta");

}  // namespace vx::core
