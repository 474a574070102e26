#pragma once
// TZUZiNFeDANFeESCPOS: the NFC-e DANFE and the other fiscal receipts (cancelled DANFE and
// event report, summary DANFE, free text, number voiding) on the receipt printer. Each
// receipt is composed as lines of the printer's formatting tags in its buffer and sent in
// one piece.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "printing/report/zuzi_dfe_report.h"

namespace vx::devices {
class TZUZiPosPrinter;
}

namespace vx::printing {

class TZUZiNFeDANFeESCPOS : public TZUZiNFeDANFCEClass {
 public:
  TZUZiNFeDANFeESCPOS();
  std::string ClassName() const override { return "TZUZiNFeDANFeESCPOS"; }

  // The receipt printer; the link is dropped when the printer goes.
  std::shared_ptr<devices::TZUZiPosPrinter> PosPrinter() const { return FPosPrinter.lock(); }
  void SetPosPrinter(const std::shared_ptr<devices::TZUZiPosPrinter>& AValue) { FPosPrinter = AValue; }
  // Whether the printer has a condensed font.
  bool SuportaCondensado = true;

  using TZUZiDFeDANFeReport::ImprimirDANFE;
  // ANFe may be none: the first note of the linked invoice component is printed.
  void ImprimirDANFE(invoice::TNFe* ANFe) override;
  void ImprimirDANFECancelado(invoice::TNFe* ANFe) override;
  void ImprimirDANFEResumido(invoice::TNFe* ANFe) override;
  void ImprimirEVENTO(invoice::TNFe* ANFe) override;
  void ImprimirINUTILIZACAO(invoice::TNFe* ANFe) override;
  // Free text: each line as it is, framed by a reset (and the stored logo) and the cut.
  void ImprimirRelatorio(const std::vector<std::string>& ATexto, int32_t AVias = 1, bool ACortaPapel = true,
                         bool ALogo = true);

 private:
  class TComposicao;
  friend class TComposicao;
  // Opens the printer, or fails when there is none.
  std::shared_ptr<devices::TZUZiPosPrinter> AtivarPosPrinter();
  std::shared_ptr<devices::TZUZiPosPrinter> PosPrinterAssociado() const;
  void MontarEnviarDANFE(invoice::TNFe* ANFe, bool AResumido);

  std::weak_ptr<devices::TZUZiPosPrinter> FPosPrinter;
};

}  // namespace vx::printing
