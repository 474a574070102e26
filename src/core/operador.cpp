/*
 * Puts questions to the person at the machine through six seams, with a fallback answer for each
 * when its seam is unset. Pergunta, Menu, Campo and Janela pass their fallback to CallOr, which
 * writes to the log and gives the answer that commits to nothing. Informacao and PerguntaSimNao
 * are built on Pergunta. JanelaAguarde instead asks its seam for a window factory and puts a
 * windowless object in its place when it gets none.
 */
#include "core/operador.h"

#include "core/settings/log_writer.h"

namespace vx::core {

// A static inside the function is built on the first call, so a host may fill the seam during
// start-up whatever the order in which source files are initialised. The other five seams work the
// same way.
platform::Seam<TOperadorPergunta>& OperadorPergunta() {
  static platform::Seam<TOperadorPergunta> seam("");
  return seam;
}

platform::Seam<TOperadorMenu>& OperadorMenu() {
  static platform::Seam<TOperadorMenu> seam("");
  return seam;
}

platform::Seam<TOperadorCampo>& OperadorCampo() {
  static platform::Seam<TOperadorCampo> seam("");
  return seam;
}

platform::Seam<TOperadorJanela>& OperadorJanela() {
  static platform::Seam<TOperadorJanela> seam("");
  return seam;
}

platform::Seam<TOperadorJanelaAguarde>& OperadorJanelaAguarde() {
  static platform::Seam<TOperadorJanelaAguarde> seam("");
  return seam;
}

platform::Seam<TOperadorFormPrincipal>& OperadorFormPrincipal() {
  static platform::Seam<TOperadorFormPrincipal> seam("");
  return seam;
}

// Nobody present gives no consent: the answer that does nothing, written down with the question.
TOperadorResposta PerguntaSemOperador(const std::string& texto, const std::string& titulo, TOperadorBotoes botoes) {
  TOperadorResposta resposta = TOperadorResposta::orOK;
  const char* nome = nullptr;
  switch (botoes) {
    case TOperadorBotoes::obOK:
      RegistraLog("Mensagem sem operador (" + titulo + "): " + texto);
      break;
    case TOperadorBotoes::obSimNao:
    // With three buttons the answer is still No rather than Cancel.
    case TOperadorBotoes::obSimNaoCancela: resposta = TOperadorResposta::orNao; nome = "Não"; break;
    case TOperadorBotoes::obOKCancela: resposta = TOperadorResposta::orCancela; nome = "Cancelar"; break;
  }
  if (nome != nullptr)
    RegistraLog("Pergunta sem operador (" + titulo + "): " + texto + "\r\nResposta assumida: " + nome + ".");
  return resposta;
}

TOperadorResposta Pergunta(const std::string& texto, const std::string& titulo, TOperadorBotoes botoes) {
  return OperadorPergunta().CallOr(&PerguntaSemOperador, texto, titulo, botoes);
}

int Menu(const std::string& titulo, const std::vector<std::string>& opcoes) {
  return OperadorMenu().CallOr(
      [](const std::string& t, const std::vector<std::string>&) {
        RegistraLog("Menu sem operador: " + t + "\r\nResposta assumida: Cancelar.");
        // Option positions start at 0, so -1 cannot be taken for a choice.
        return -1;
      },
      titulo, opcoes);
}

bool Campo(const std::string& titulo, std::string& valor) {
  return OperadorCampo().CallOr(
      [](const std::string& t, std::string&) {
        RegistraLog("Campo sem operador: " + t + "\r\nResposta assumida: Cancelar.");
        // valor is left as it came in, so after false it still holds the starting value.
        return false;
      },
      titulo, valor);
}

int Janela(IJanelaOperador& janela) {
  return OperadorJanela().CallOr(
      [](IJanelaOperador& j) {
        // The window itself supplies the result, and it is asked twice, for the log and for the
        // return; ResultadoSemOperador must give the same value both times for the log to be
        // right.
        RegistraLog("Janela sem operador: " + j.Descricao() + "\r\nResposta assumida: " +
                    std::to_string(j.ResultadoSemOperador()) + ".");
        return j.ResultadoSemOperador();
      },
      janela);
}

void Informacao(const std::string& texto) { Pergunta(texto, "Informação", TOperadorBotoes::obOK); }

namespace {

// Nobody sees it: the work runs at once and each new text goes to the log.
class TJanelaAguardeSemOperador : public IJanelaAguarde {
 public:
  // Runs the work before returning, as the interface requires, whether modal or not; an exception
  // from it reaches the caller.
  void Exibir(bool, const std::function<void()>& trabalho) override { trabalho(); }
  bool Visivel() const override { return true; }
  void Pintar(const std::string& texto) override {
    // Only the last text is remembered: A, A, B is logged as A, B, but A, B, A is logged in full.
    if (texto.empty() || texto == FUltimo) return;
    FUltimo = texto;
    RegistraLog("Aguarde sem operador: " + texto);
  }
  void Encolher() override {}
  void Fechar() override {}

 private:
  std::string FUltimo;
};

}  // namespace

std::unique_ptr<IJanelaAguarde> JanelaAguarde(const TEventosJanelaAguarde& eventos) {
  std::unique_ptr<IJanelaAguarde> janela;
  if (const auto fabrica = OperadorJanelaAguarde().Get()) janela = fabrica(eventos);
  // Covers both an unset seam and a factory that returned null, so the caller gets a window in
  // either case. The events are not passed on, as this one has no keys and no closing to report.
  if (!janela) janela = std::make_unique<TJanelaAguardeSemOperador>();
  return janela;
}

bool ExibeFormPrincipal() {
  return OperadorFormPrincipal().CallOr([] { return false; });
}

bool PerguntaSimNao(const std::string& texto, const std::string& titulo) {
  return Pergunta(texto, titulo, TOperadorBotoes::obSimNao) == TOperadorResposta::orSim;
}

}  // namespace vx::core
