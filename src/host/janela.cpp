#include "host/janela.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>

#include <atomic>
#include <csignal>
#include <exception>
#include <memory>

#include "core/operador.h"
#include "core/settings/log_writer.h"
#include "host/janela_aguarde.h"
#include "host/servidor.h"

namespace vx::host {
namespace {

std::atomic<bool> g_pararProcesso{false};

void AoSinal(int) { g_pararProcesso = true; }

struct TfrmDebugMiddleware {
  TdmVexollWSLocal* dm = nullptr;
  Fl_Window* janela = nullptr;
  Fl_Group* pnDebugMiddleware = nullptr;
  Fl_Button* btIniciar = nullptr;
  Fl_Button* btParar = nullptr;

  void btIniciarClick() {
    btIniciar->deactivate();
    btParar->activate();
    try {
      if (!dm->iniciaServidor()) {
        btIniciar->activate();
        btParar->deactivate();
      }
    } catch (const std::exception& e) {
      // The application's exception event: logged, no box; the buttons stay as set above.
      core::RegistraLog(std::string("TdmVexollWSLocal.ApplicationEventsException\r\n") + e.what());
    }
  }

  void btPararClick() {
    btIniciar->activate();
    btParar->deactivate();
    dm->pararServidor();
  }
};

void VerificaSinal(void* data) {
  auto* form = static_cast<TfrmDebugMiddleware*>(data);
  if (g_pararProcesso) {
    form->janela->hide();
    return;
  }
  Fl::repeat_timeout(0.2, VerificaSinal, data);
}

}  // namespace

int ExecutaJanela(TdmVexollWSLocal& dm, bool bandeja) {
  std::signal(SIGTERM, AoSinal);
  std::signal(SIGINT, AoSinal);

  TfrmDebugMiddleware form;
  form.dm = &dm;
  auto janela = std::make_unique<Fl_Window>(332, 39, "Web Service VexoliWSLocal");
  form.janela = janela.get();
  form.pnDebugMiddleware = new Fl_Group(0, 0, 332, 39);
  form.btIniciar = new Fl_Button(78, 8, 75, 25, "Iniciar");
  form.btParar = new Fl_Button(162, 8, 75, 25, "Parar");
  form.pnDebugMiddleware->end();
  form.janela->end();
  form.janela->resizable(nullptr);
  form.btIniciar->callback([](Fl_Widget*, void* f) { static_cast<TfrmDebugMiddleware*>(f)->btIniciarClick(); }, &form);
  form.btParar->callback([](Fl_Widget*, void* f) { static_cast<TfrmDebugMiddleware*>(f)->btPararClick(); }, &form);
  // FormCreate
  form.btIniciar->activate();
  form.btParar->deactivate();

  // The device's wait windows are drawn from the threads that drive the devices: FLTK's lock
  // is taken here, before the loop, so that they can take it in turn. The operator seam then
  // has a main window and those wait windows.
  Fl::lock();
  core::OperadorFormPrincipal().Set([] { return true; });
  core::OperadorJanelaAguarde().Set(&NovaJanelaAguarde);

  form.janela->show();
  if (bandeja) {
    form.btIniciarClick();
    form.pnDebugMiddleware->deactivate();
    form.janela->iconize();
  }
  Fl::add_timeout(0.2, VerificaSinal, &form);
  Fl::run();

  // No loop draws windows any more; the lock the loop held is let go, so that a device still
  // working can close its window while the server stops.
  core::OperadorJanelaAguarde().Reset();
  core::OperadorFormPrincipal().Reset();
  Fl::unlock();
  dm.pararServidor();
  // The window owns and frees its widgets.
  return 0;
}

}  // namespace vx::host
