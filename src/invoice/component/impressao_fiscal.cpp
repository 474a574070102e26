/*
 * Holds the one printing seam every caller shares.
 */
#include "invoice/component/impressao_fiscal.h"

namespace vx::invoice {

platform::Seam<std::shared_ptr<IImpressaoFiscal>()>& ImpressaoFiscal() {
  // Built on first call, so it exists even during static initialization.
  static platform::Seam<std::shared_ptr<IImpressaoFiscal>()> seam(kImpressaoFiscalIndisponivel);
  return seam;
}

}  // namespace vx::invoice
