#pragma once
// The wait-message window of the fiscal printer driver, as a seam. The service runs without
// a desktop, so by default there is no window: the driver keeps a headless stand-in that
// runs the work at once and reports every text only to OnMsgAguarde. In the desktop modes
// the host may fill the seam with a real window (it must then drive it on its UI thread).
#include <functional>
#include <memory>
#include <string>

#include "platform/seam.h"

namespace vx::fiscalprinter {

// What the window tells its driver.
struct TZUZiFormMsgEventos {
  // A key pressed in the window; false swallows it.
  std::function<bool(char& tecla)> OnKeyPress;
  // Whether the window may close now.
  std::function<bool()> OnCloseQuery;
};

class IZUZiFormMsg {
 public:
  virtual ~IZUZiFormMsg() = default;
  // Shows the window and runs `trabalho` once: from the window's own loop when modal (the
  // call returns after the window closed), at once otherwise.
  virtual void Exibir(bool modal, const std::function<void()>& trabalho) = 0;
  virtual bool Visivel() const = 0;
  // Resizes the window to the text and draws it.
  virtual void Pintar(const std::string& texto) = 0;
  // Shrinks the window to nothing (a question is about to be asked).
  virtual void Encolher() = 0;
  virtual void Fechar() = 0;
};

// Fills: whether the process shows a main form, and a window for a driver.
platform::Seam<bool()>& AplicacaoExibeFormPrincipal();
platform::Seam<std::unique_ptr<IZUZiFormMsg>(const TZUZiFormMsgEventos&)>& FabricaFormMsg();

}  // namespace vx::fiscalprinter
