#include "host/janela_aguarde.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <cstdlib>
#include <string>

namespace vx::host {
namespace {

// Every FLTK call of a device's thread holds FLTK's lock; the event loop is woken after it so
// that the change is drawn.
class TTravaFLTK {
 public:
  TTravaFLTK() { Fl::lock(); }
  ~TTravaFLTK() {
    Fl::unlock();
    Fl::awake();
  }
  TTravaFLTK(const TTravaFLTK&) = delete;
  TTravaFLTK& operator=(const TTravaFLTK&) = delete;
};

class TfrmMsg : public Fl_Window {
 public:
  explicit TfrmMsg(core::TEventosJanelaAguarde eventos) : Fl_Window(1, 1), FEventos(std::move(eventos)) {
    end();
    label("Aguarde");  // its name among the display's windows; no border shows it
    border(0);
    color(fl_rgb_color(255, 255, 225));
    // Closed by the window manager or Escape: only when its owner lets it.
    callback([](Fl_Widget* w, void*) {
      auto* form = static_cast<TfrmMsg*>(w);
      if (!form->FEventos.OnCloseQuery || form->FEventos.OnCloseQuery()) form->hide();
    });
  }

  int handle(int evento) override {
    if (evento == FL_KEYBOARD && Fl::event_length() > 0) {
      char tecla = Fl::event_text()[0];
      if (FEventos.OnKeyPress) FEventos.OnKeyPress(tecla);
      return 1;  // every key stays in the window
    }
    return Fl_Window::handle(evento);
  }

  void draw() override {
    fl_color(color());
    fl_rectf(0, 0, w(), h());
    fl_color(FL_BLACK);
    fl_rect(0, 0, w(), h());
    fl_font(FL_HELVETICA, 14);
    fl_draw(FTexto.c_str(), 10, 5, w() - 20, h() - 10, FL_ALIGN_TOP_LEFT | FL_ALIGN_CLIP, nullptr, 0);
  }

  std::string FTexto;

 private:
  core::TEventosJanelaAguarde FEventos;
};

class TJanelaAguardeFLTK : public core::IJanelaAguarde {
 public:
  explicit TJanelaAguardeFLTK(const core::TEventosJanelaAguarde& eventos) {
    TTravaFLTK trava;
    FForm = new TfrmMsg(eventos);
  }
  ~TJanelaAguardeFLTK() override {
    TTravaFLTK trava;
    delete FForm;  // NOLINT(cppcoreguidelines-owning-memory): FLTK's window, freed under its lock
  }
  TJanelaAguardeFLTK(const TJanelaAguardeFLTK&) = delete;
  TJanelaAguardeFLTK& operator=(const TJanelaAguardeFLTK&) = delete;

  void Exibir(bool modal, const std::function<void()>& trabalho) override {
    {
      TTravaFLTK trava;
      if (modal)
        FForm->set_modal();
      else
        FForm->set_non_modal();
      FForm->position((Fl::w() - FForm->w()) / 2, (Fl::h() - FForm->h()) / 2);
      FForm->show();
    }
    // The event loop keeps running on its own thread, so the work runs here at once.
    trabalho();
  }

  bool Visivel() const override {
    TTravaFLTK trava;
    return FForm->shown() && FForm->visible();
  }

  void Pintar(const std::string& texto) override {
    TTravaFLTK trava;
    FForm->FTexto = texto;
    fl_font(FL_HELVETICA, 14);
    int largura = 0, altura = 0;
    fl_measure(texto.c_str(), largura, altura, 0);
    largura += 20;
    altura += 10;
    if (std::abs(largura - FForm->w()) > 4 || std::abs(altura - FForm->h()) > 4)
      FForm->resize((Fl::w() - largura) / 2, (Fl::h() - altura) / 2, largura, altura);
    FForm->redraw();
  }

  void Encolher() override {
    TTravaFLTK trava;
    FForm->size(1, 1);
  }

  void Fechar() override {
    TTravaFLTK trava;
    FForm->hide();
  }

 private:
  TfrmMsg* FForm = nullptr;
};

}  // namespace

std::unique_ptr<core::IJanelaAguarde> NovaJanelaAguarde(const core::TEventosJanelaAguarde& eventos) {
  return std::make_unique<TJanelaAguardeFLTK>(eventos);
}

}  // namespace vx::host
