#include "host/mensagem.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_ask.H>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "core/settings/log_writer.h"

namespace vx::host {

bool DisplayDisponivel() {
  static const bool available = [] {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') return false;
    // FLTK ends the process when it cannot open the display, so ask Xlib first.
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) return false;
    XCloseDisplay(d);
    return true;
  }();
  return available;
}

namespace {

std::mutex g_boxLock;  // one modal box at a time, as the shell shows them

int Headless(const std::string& pMsg, const std::string& pTitulo, int pTipo) {
  // Information goes to standard output as the text alone, so that it can be read by a script
  // (VERSION); the title names the box only where there is one.
  FILE* out = pTipo == 2 ? stdout : stderr;
  if (pTitulo.empty() || pTipo == 2) std::fprintf(out, "%s\n", pMsg.c_str());
  else std::fprintf(out, "%s: %s\n", pTitulo.c_str(), pMsg.c_str());
  std::fflush(out);
  // Nobody is there to answer: a question gets the answer that does nothing, never a consent
  // nobody gave; the log keeps what was asked.
  const char* resposta = nullptr;
  int result = idOK;
  switch (pTipo) {
    case 3: resposta = "Não"; result = idNo; break;
    case 4: resposta = "Cancelar"; result = idCancel; break;
    case 5: resposta = "Cancelar"; result = idCancel; break;
    default: break;
  }
  if (resposta != nullptr)
    core::RegistraLog("Pergunta sem tela para respondê-la: " + pMsg + "\r\nResposta assumida: " + resposta + ".");
  return result;
}

int Dialog(const std::string& pMsg, const std::string& pTitulo, int pTipo) {
  fl_close = "OK";
  fl_message_title(pTitulo.c_str());
  switch (pTipo) {
    case 1: fl_message_icon()->label("!"); fl_message("%s", pMsg.c_str()); return idOK;
    case 2: fl_message_icon()->label("i"); fl_message("%s", pMsg.c_str()); return idOK;
    case 3: return fl_choice("%s", "Não", "Sim", nullptr, pMsg.c_str()) == 1 ? idYes : idNo;
    case 4: {
      int r = fl_choice("%s", "Cancelar", "Sim", "Não", pMsg.c_str());
      return r == 1 ? idYes : r == 2 ? idNo : idCancel;
    }
    case 5: return fl_choice("%s", "Cancelar", "OK", nullptr, pMsg.c_str()) == 1 ? idOK : idCancel;
    default: fl_alert("%s", pMsg.c_str()); return idOK;
  }
}

}  // namespace

int TMensagem::Mensagem(const std::string& pMsg, const std::string& pTitulo, const std::string& /*pDetalhesLog*/,
                        int pTipo) {
  if (pTipo == 0) core::RegistraLog(pMsg);
  std::lock_guard lock(g_boxLock);
  return DisplayDisponivel() ? Dialog(pMsg, pTitulo, pTipo) : Headless(pMsg, pTitulo, pTipo);
}

void TMensagem::Aviso(const std::string& pMsg) { Mensagem(pMsg, "Aviso", "", 1); }
void TMensagem::Erro(const std::string& pMsg, const std::string& pDetalhesLog) { Mensagem(pMsg, "Erro", pDetalhesLog, 0); }
void TMensagem::Hand(const std::string& pMsg) { Mensagem(pMsg, "", "", 6); }
void TMensagem::Info(const std::string& pMsg) { Mensagem(pMsg, "Informação", "", 2); }

TEnumResposta TMensagem::PerguntaSimOuNao(const std::string& pPergunta) {
  return Mensagem(pPergunta, "Pergunta", "", 3) == idYes ? erSim : erNao;
}

TEnumResposta TMensagem::PerguntaSimOuNaoOuCancela(const std::string& pPergunta) {
  int r = Mensagem(pPergunta, "Pergunta", "", 4);
  return r == idYes ? erSim : r == idNo ? erNao : erCancela;
}

TEnumResposta TMensagem::PerguntaOKOuCancela(const std::string& pPergunta) {
  return Mensagem(pPergunta, "Pergunta", "", 5) == idOK ? erOK : erCancela;
}

core::TOperadorResposta PerguntaAoOperador(const std::string& texto, const std::string& titulo,
                                           core::TOperadorBotoes botoes) {
  // Without a screen the boxes would cancel a Yes/No/Cancel question; nobody present says No.
  if (!DisplayDisponivel()) return core::PerguntaSemOperador(texto, titulo, botoes);
  using enum core::TOperadorResposta;
  switch (botoes) {
    case core::TOperadorBotoes::obOK: TMensagem::Mensagem(texto, titulo, "", 2); return orOK;
    case core::TOperadorBotoes::obSimNao: return TMensagem::Mensagem(texto, titulo, "", 3) == idYes ? orSim : orNao;
    case core::TOperadorBotoes::obSimNaoCancela: {
      const int r = TMensagem::Mensagem(texto, titulo, "", 4);
      return r == idYes ? orSim : r == idNo ? orNao : orCancela;
    }
    case core::TOperadorBotoes::obOKCancela: return TMensagem::Mensagem(texto, titulo, "", 5) == idOK ? orOK : orCancela;
  }
  return orCancela;
}

}  // namespace vx::host
