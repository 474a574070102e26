#pragma once
// Message boxes of the process shell. With a display they are FLTK dialogs; headless,
// the text goes to standard output (information) or standard error (everything else)
// and the answer is the box's default button.
#include <string>

#include "core/operador.h"

namespace vx::host {

enum TEnumResposta { erSim = 0, erNao = 1, erOK = 2, erCancela = 3 };

// Button codes the dialogs answer with (the values of the Windows message-box API).
enum : int { idOK = 1, idCancel = 2, idYes = 6, idNo = 7 };

class TMensagem {
 public:
  static int Mensagem(const std::string& pMsg, const std::string& pTitulo, const std::string& pDetalhesLog, int pTipo);
  static void Aviso(const std::string& pMsg);
  static void Erro(const std::string& pMsg, const std::string& pDetalhesLog = "");
  static void Hand(const std::string& pMsg);
  static void Info(const std::string& pMsg);
  static TEnumResposta PerguntaSimOuNao(const std::string& pPergunta);
  static TEnumResposta PerguntaSimOuNaoOuCancela(const std::string& pPergunta);
  static TEnumResposta PerguntaOKOuCancela(const std::string& pPergunta);
};

// The operator's questions (core/operador.h) as message boxes.
core::TOperadorResposta PerguntaAoOperador(const std::string& texto, const std::string& titulo,
                                           core::TOperadorBotoes botoes);

// True when a graphical display can be opened; decided once per process.
bool DisplayDisponivel();

}  // namespace vx::host
