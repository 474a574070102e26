/*
 * Holds the two process-wide seams of the message window as function-local statics, each built on
 * its first call and returned by reference.
 */
#include "fiscalprinter/driver/form_msg.h"

namespace vx::fiscalprinter {

platform::Seam<bool()>& AplicacaoExibeFormPrincipal() {
  static platform::Seam<bool()> seam("Nenhuma janela principal registrada.");
  return seam;
}

platform::Seam<std::unique_ptr<IZUZiFormMsg>(const TZUZiFormMsgEventos&)>& FabricaFormMsg() {
  static platform::Seam<std::unique_ptr<IZUZiFormMsg>(const TZUZiFormMsgEventos&)> seam(
      "Nenhuma janela de mensagem registrada.");
  return seam;
}

}  // namespace vx::fiscalprinter
